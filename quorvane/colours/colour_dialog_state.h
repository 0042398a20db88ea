#pragma once
// The thirty colour dialogs, by dialog number 1..30 at 0..29, and what the
// learner's pointing in each has changed, for its Cancel to take back.

#include <QColor>
#include <QColorDialog>

#include <array>
#include <memory>

#include "colour_dialog_set.h"
#include "window_constants.h"

namespace strovic::colours {
class TriedColours;
} // namespace strovic::colours

struct ColourDialogState
{
    // Made on first use, after the start screen is up (colour_dialog_set.h).
    ColourDialogSet<strovic::colorDialogCount> colorDialogs;
    // The colour a dialog showed when it opened.
    std::array<QColor, strovic::colorDialogCount> savedColors{};
    // The dialog has once been closed with OK.
    std::array<bool, strovic::colorDialogCount> colorDialogAccepted{};

    // What the open dialogs' pointing changed, and what each Cancel gives
    // back (tried_colours.h); made when a dialog first opens.
    std::unique_ptr<strovic::colours::TriedColours> triedColours;
};
