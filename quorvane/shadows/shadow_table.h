#pragma once
// What each shadow group is made of: its controls in the form, the member of
// the main window that holds its colour and offset, and the widgets that take
// its shadows. The shadow routine, the presets and the tests read the groups
// from here.

#include "shadow_groups.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;
class QString;
class QWidget;
class quorvane;
struct ShadowGroupState;

namespace Ui {
class quorvane;
struct ShadowGroupState;
}

namespace strovic::shadows {

struct GroupControls {
    const char *slot; // the group's slot, without parentheses
    QCheckBox *Ui::quorvane::*box;
    QLabel *Ui::quorvane::*swatch;
    QSlider *Ui::quorvane::*slider;
    std::array<QRadioButton *Ui::quorvane::*, 4> corners; // by Corner
    std::array<QLabel *Ui::quorvane::*, 4> cornerLabels;  // by Corner
    // Distance = slider position + this (1 or 2 px at position 0).
    int distanceConstant;
    ShadowGroupState quorvane::*state; // its colour, distance and offsets
    // Game-play groups: the "Include Header" box and the caption (or the
    // caption's box) the group's shadow extends to. Null elsewhere.
    QCheckBox *Ui::quorvane::*headerBox;
    QLabel *Ui::quorvane::*caption;
    // Key background groups only: the tricks slider, whose positions 1 and 2
    // give the trick keys the mirrored offsets. Null elsewhere.
    QSlider *Ui::quorvane::*tricks;
};

const GroupControls &controls(Group group);

// A widget that takes a group's shadow; a trick key takes the mirrored
// offset while its group's tricks slider is at 1 or 2.
struct Target {
    QWidget *widget;
    bool trick;
};

// The group's widgets in the order its shadows are made and installed. For a
// game-play group, the field or the field's box alone (the caption follows
// the "Include Header" rule).
std::vector<Target> targets(const Ui::quorvane &form, Group group);

// The key background rows: a key (1..54) of the odd group's rows (digit, home
// and space) or of the even group's (top and bottom), and whether it is one
// of the keys that take the mirrored trick offset: the first of its row and
// every second one after it.
bool isOddRowKey(int key);
bool isTrickKey(int key);

} // namespace strovic::shadows
