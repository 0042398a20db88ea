#pragma once
// The drop-shadow groups and the key shape.

#include <QString>

#include "watched.h"

// One shadow group's colour, distance and offset. The key background
// groups also keep the mirrored offsets of their trick keys (tricks
// position 1 "Face each other" and 2 "Up and down"); the other groups
// leave them alone.
struct ShadowGroupState
{
    strovic::Watched<QString> colour = "#484848";
    int distance = 4;
    int x = 4;
    int y = 4;
    int trick1X = 4;
    int trick1Y = 4;
    int trick2X = 4;
    int trick2Y = 4;

    static ShadowGroupState of(int distance, int x, int y)
    {
        ShadowGroupState g;
        g.distance = distance;
        g.x = x;
        g.y = y;
        return g;
    }
};

// The thirteen shadow groups (shadow_groups.h, in that order); the shadow
// table reaches each by its member.
struct ShadowState
{
    // ABC bar letters typed with Shift.
    ShadowGroupState uppercaseCellShadow = ShadowGroupState::of(2, 2, 2);
    // ABC bar letters typed without Shift.
    ShadowGroupState lowercaseCellShadow = ShadowGroupState::of(2, 2, 2);
    // The shifted Russian character on each key.
    ShadowGroupState uppercaseLegendShadow = ShadowGroupState::of(4, 4, 4);
    // The unshifted Russian character on each key.
    ShadowGroupState lowercaseLegendShadow = ShadowGroupState::of(4, 2, 2);
    // The Latin legends and the special keys' captions.
    ShadowGroupState englishLegendShadow = ShadowGroupState::of(4, 4, 4);
    // ABC bar cell backgrounds, shifted characters.
    ShadowGroupState uppercaseCellBgShadow = ShadowGroupState::of(2, 2, 2);
    // ABC bar cell backgrounds, unshifted characters.
    ShadowGroupState lowercaseCellBgShadow = ShadowGroupState::of(2, 4, 4);
    // Key backgrounds of the digit, home and space rows.
    ShadowGroupState oddKeyShadow = ShadowGroupState::of(4, 4, 4);
    // Key backgrounds of the top and bottom rows.
    ShadowGroupState evenKeyShadow = ShadowGroupState::of(0, 4, 4);
    // "Match This": the field's text.
    ShadowGroupState matchFieldShadow = ShadowGroupState::of(4, 4, 4);
    // "Match This": the box behind the field.
    ShadowGroupState matchBoxShadow = ShadowGroupState::of(4, 4, 4);
    // "Your Entry": the field's text.
    ShadowGroupState entryFieldShadow = ShadowGroupState::of(4, 4, 4);
    // "Your Entry": the box behind the field.
    ShadowGroupState entryBoxShadow = ShadowGroupState::of(4, 4, 4);

    // The key shape: the corner radius fragment of each kind of label.
    QString keyRadiusPrefix = "border-radius: 10px;";
    QString abcCellRadiusPrefix = "border-radius: 10px;";
    QString previewRadiusPrefix = "border-radius: 10px;";
    QString drillLetterRadiusPrefix = "border-radius: 10px;";
    QString gameBoxRadiusPrefix = "border-radius: 10px;";
};
