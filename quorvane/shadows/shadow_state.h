#pragma once
// The drop-shadow groups and the key shape.

#include <QString>

// Each of the thirteen shadow groups (shadow_groups.h, in that order) keeps its
// colour, its distance and its offset; the shadow table reaches them by these
// names, as the theme files do.
struct ShadowState
{
    // ABC bar letters typed with Shift.
    QString uppercaseCellShadowColor = "#484848";
    int uppercaseCellShadowDistance = 2;
    int uppercaseCellShadowX = 2;
    int uppercaseCellShadowY = 2;

    // ABC bar letters typed without Shift.
    QString lowercaseCellShadowColor = "#484848";
    int lowercaseCellShadowDistance = 2;
    int lowercaseCellShadowX = 2;
    int lowercaseCellShadowY = 2;

    // The shifted Russian character on each key.
    QString uppercaseLegendShadowColor = "#484848";
    int uppercaseLegendShadowDistance = 4;
    int uppercaseLegendShadowX = 4;
    int uppercaseLegendShadowY = 4;

    // The unshifted Russian character on each key.
    QString lowercaseLegendShadowColor = "#484848";
    int lowercaseLegendShadowDistance = 4;
    int lowercaseLegendShadowX = 2;
    int lowercaseLegendShadowY = 2;

    // The Latin legends and the special keys' captions.
    QString englishLegendShadowColor = "#484848";
    int englishLegendShadowDistance = 4;
    int englishLegendShadowX = 4;
    int englishLegendShadowY = 4;

    // ABC bar cell backgrounds, shifted characters.
    QString uppercaseCellBgShadowColor = "#484848";
    int uppercaseCellBgShadowDistance = 2;
    int uppercaseCellBgShadowX = 2;
    int uppercaseCellBgShadowY = 2;

    // ABC bar cell backgrounds, unshifted characters.
    QString lowercaseCellBgShadowColor = "#484848";
    int lowercaseCellBgShadowDistance = 2;
    int lowercaseCellBgShadowX = 4;
    int lowercaseCellBgShadowY = 4;

    // Key backgrounds of the digit, home and space rows, with the mirrored
    // offsets of their trick keys (tricks position 1 and 2).
    QString oddKeyShadowColor = "#484848";
    int oddKeyShadowDistance = 4;
    int oddKeyShadowX = 4;
    int oddKeyShadowY = 4;
    int oddKeyShadowTrick1X = 4;
    int oddKeyShadowTrick1Y = 4;
    int oddKeyShadowTrick2X = 4;
    int oddKeyShadowTrick2Y = 4;

    // Key backgrounds of the top and bottom rows, likewise.
    QString evenKeyShadowColor = "#484848";
    int evenKeyShadowDistance = 0;
    int evenKeyShadowX = 4;
    int evenKeyShadowY = 4;
    int evenKeyShadowTrick1X = 4;
    int evenKeyShadowTrick1Y = 4;
    int evenKeyShadowTrick2X = 4;
    int evenKeyShadowTrick2Y = 4;

    // "Match This": the field's text.
    QString matchFieldShadowColor = "#484848";
    int matchFieldShadowDistance = 4;
    int matchFieldShadowX = 4;
    int matchFieldShadowY = 4;

    // "Match This": the box behind the field.
    QString matchBoxShadowColor = "#484848";
    int matchBoxShadowDistance = 4;
    int matchBoxShadowX = 4;
    int matchBoxShadowY = 4;

    // "Your Entry": the field's text.
    QString entryFieldShadowColor = "#484848";
    int entryFieldShadowDistance = 4;
    int entryFieldShadowX = 4;
    int entryFieldShadowY = 4;

    // "Your Entry": the box behind the field.
    QString entryBoxShadowColor = "#484848";
    int entryBoxShadowDistance = 4;
    int entryBoxShadowX = 4;
    int entryBoxShadowY = 4;

    // The key shape: the corner radius fragment of each kind of label.
    QString keyRadiusPrefix = "border-radius: 10px;";
    QString abcCellRadiusPrefix = "border-radius: 10px;";
    QString previewRadiusPrefix = "border-radius: 10px;";
    QString drillLetterRadiusPrefix = "border-radius: 10px;";
    QString gameBoxRadiusPrefix = "border-radius: 10px;";
};
