#pragma once
// The thirty colour dialogs, by dialog number 1..30 at 0..29, and what each
// puts back on Cancel.

#include <QColor>
#include <QColorDialog>
#include <QString>

#include <array>
#include <vector>

#include "window_constants.h"

struct ColourDialogState
{
    QColorDialog colorDialogs[strovic::colorDialogCount];
    // The colour a dialog showed when it opened.
    std::array<QColor, strovic::colorDialogCount> savedColors{};
    // The dialog has once been closed with OK.
    std::array<bool, strovic::colorDialogCount> colorDialogAccepted{};

    // The look one colour dialog may change, as it was when the dialog opened.
    struct ColourDialogSnapshot {
        bool taken = false;
        std::vector<QString> texts;  // the dialog's members, in the order of its row
        std::vector<QString> sheets; // the widgets it styles directly, in the order of its row
        std::array<QString, strovic::characterCount> rainbowLetters;
        std::array<QString, strovic::keyCount> rainbowEnglish;
        std::array<QString, strovic::keyCount> rainbowBackgrounds;
        std::array<QString, strovic::keyCount> rainbowBorders;
    };
    std::array<ColourDialogSnapshot, strovic::colorDialogCount> colourDialogSnapshots;
};
