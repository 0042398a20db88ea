#pragma once
// The steps the colour and the shadow presets are made of. A preset is a
// table of steps that reads like its description, one routine runs any
// table, and a step is what it does to the window. What a preset does that
// no other does is a step of its own, written beside its table.
//
// Widgets are named as in the form and set with their own setters, so the
// connections decide what else runs: a moved slider runs its handler at
// once, and what that handler writes into a member the steps after it
// overwrite; a checked box sends no click.

#include "gradient_styles.h"
#include "quorvane.h"
#include "window_field.h"

#include <functional>
#include <vector>

namespace strovic::presets {

using Step = std::function<void(quorvane &)>;
using Steps = std::vector<Step>;
using Text = Field<WatchedText>;
using Number = Field<WatchedNumber>;
using Flag = WatchedFlag quorvane::*;
using Slot = void (quorvane::*)();

void run(quorvane &w, const Steps &steps);

Step call(Slot slot);
// A rainbow mode off; all five of them.
Step off(Flag mode);
Step rainbowOff();

// A check box or radio button set, no click sent.
Step check(const char *widget, bool on = true);
Step uncheck(const char *widget);
Step slider(const char *widget, int position);
// A slider moved with its signals blocked: its handler does not run.
Step quietSlider(const char *widget, int position);
// A gradient type slider moved to the type member it shows.
Step typeSlider(const char *widget, Number pairedType);

Step text(Text member, const char *value);
Step number(Number member, int value);

// A colour region's target, e.g. (&quorvane::keyPressColours, &ColourRegion::bg).
using Region = ColourRegion quorvane::*;
using Target = GradientTarget ColourRegion::*;
// A text field of a target, e.g. &GradientTarget::radialColour.
using TargetText = WatchedText GradientTarget::*;
// The target's plain pair: `gradientText` at stop 0, `colourText` at the stop.
Step regionColours(Region region, Target target, const char *gradientText, const char *colourText);
// The plain pair, then the radial pair with the same two colours.
Step regionAllColours(Region region, Target target, const char *gradientText, const char *colourText);
// The plain pair, then the region's stop (when given), then the target's
// gradient type, one step after the other in that order.
Step regionLook(Region region, Target target, const char *gradientText, const char *colourText, int type);
Step regionLook(Region region, Target target, const char *gradientText, const char *colourText, const char *stop,
                int type);
// A gradient type slider moved to the target's type.
Step typeSlider(const char *widget, Region region, Target target);
// `target` takes the text `source` holds when the step runs.
Step copy(Text target, Text source);

// The gradient builder's texts a preset writes, by surface and type.
enum class Look {
    Solid,
    Vertical,
    Diagonal,
    Radial,
    VerticalBorder,
    DiagonalBorder,
    RadialBorder,
    RepeatingRadialBorder,
};

// The target's sheet in `look`, in the region's own texts (its row of the
// region table): the target's field `gradColour` at stop 0, its field
// `colour` at `stop`, written as it stands whatever the stop member holds
// after the slider handlers that ran since it was set, with `gap` before
// the colour, and for a border the region's width.
Step sheet(Region region, Target target, Look look, TargetText gradColour, const char *stop, TargetText colour,
           colours::StopGap gap);
// The target's sheet in `look`, in the region's own texts, from its own
// colours (the pair the look's type takes by colours::kRadialPairTypes),
// the region's stop and, for a border, the region's width; then the
// region's controls show it (showDrawn).
Step regionSheet(Region region, Target target, Look look);
// The region's border taken off: "border: none;".
Step noBorder(Region region);
// Every border of the keyboard's looks that is off ("border: none;") has no
// width, on its region's controls too. The last step of a preset that takes
// borders off, not a part of noBorder: a type slider moved later in the
// preset builds the border again while the region's border radio is
// checked, with the width the region had, and that border stays.
Step removedBordersHaveNoWidth();

// The target is drawn in `look` now. Where its region keeps the target's
// type, the target takes the look's type; the region's type slider shows
// it while the region's radios choose this target (the finished keys'
// slider is their type itself), and a border's width controls show the
// region's width. The controls are set with their signals blocked: what
// they stand for is on screen already, and their handlers would build it
// again, from whatever the region holds.
void showDrawn(quorvane &w, Region region, Target target, Look look);
// The region's width controls show its width text (signals blocked).
void showWidth(quorvane &w, Region region);

// `widget` takes `member` (when given) followed by `text`.
Step style(const char *widget, Text member, const char *text = "");
Step style(const char *widget, const char *text);
// The wallpaper shown in its colours.
Step wallpaper();

} // namespace strovic::presets
