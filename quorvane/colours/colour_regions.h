#pragma once
// The colour regions as data: for each region its controls on the colour
// panel, for each of its targets (background, border, or the two kinds
// of line bars) the GradientTarget that holds its colours, type,
// remembered stop position and style fragment, and the texts the region
// draws its types in. The builders, the stop sliders, the swap buttons, the
// target radios and the gradient samples all read this one table, and every
// text of a region is made from its texts: the fresh window's, the
// builder's, the pulse's, the presets' and those an opened theme is read
// by. What a region restyles afterwards is its own.

#include "gradient_styles.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "window_field.h"

#include <array>

class QRadioButton;
class QSlider;
class QSpinBox;

namespace strovic::colours {

using FormRadio = QRadioButton *Ui::quorvane::*;
using FormSlider = QSlider *Ui::quorvane::*;
using FormSpinBox = QSpinBox *Ui::quorvane::*;

// A condition on radio buttons of the form: any of `radios` checked, or,
// with `unless`, none of them. With no radio it always holds.
struct Choice {
    std::array<FormRadio, 2> radios{};
    bool unless = false;

    bool holds(const Ui::quorvane &form) const;
};

struct Target {
    Surface surface = Surface::Background;
    // Its own radio button of the region's target pair (nullptr for the
    // finished keys and the line bars): a gradient sample writes the type
    // of, and the stop slider remembers its position for, the target whose
    // radio is checked.
    FormRadio radio = nullptr;
    Choice build; // the builder builds this target while it holds
    Choice swap;  // the swap button exchanges this target's colours while it holds
    Field<GradientTarget> colours;  // none: the region has no such target
    bool keepsType = false;         // its type is kept in `type`
    bool remembersStop = false;     // its stop position is kept in `stopSlider`
    unsigned radialTypes = kRadialPairTypes; // bit t set: type t takes the radial pair

    GradientTarget &of(quorvane &w) const { return colours.of(w); }
    bool exists() const { return bool(colours); }
};

struct Region {
    int number = 0; // 1..8, 27: the number in the names of its controls
    FormSlider typeSlider = nullptr;
    FormSlider stopSlider = nullptr;
    Field<WatchedText> stop;
    Field<WatchedText> borderWidth; // none: no border
    // Built in this order: the border before the background.
    std::array<Target, 2> targets{};
    // The texts of its six types: kGradientTexts, or those of a region that
    // draws a type its own way (kGradientTexts.with(type, ...)).
    GradientTexts texts = kGradientTexts;
};

// The region with controls numbered `number`; region 1 for any other
// number (the slots pass only the nine numbers).
const Region &region(int number);

// The region's border width controls: `sliderBorderWidthN` and `spinBoxN`.
// The wallpaper's carry the number 5, not 7.
struct BorderWidthControls {
    int number = 0;
    int region = 0;
    FormSlider slider = nullptr;
    FormSpinBox spinBox = nullptr;
    int largest = 0; // the spin box's maximum, the largest width
};

const BorderWidthControls &borderWidthControls(int number);

} // namespace strovic::colours
