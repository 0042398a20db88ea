#pragma once
// The thirty colour dialogs, by dialog number 1..30 at 0..29, and what each
// puts back on Cancel.

#include <QColor>
#include <QColorDialog>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

#include "colour_dialog_set.h"
#include "window_constants.h"

struct ColourDialogState
{
    // Made on first use, after the start screen is up (colour_dialog_set.h).
    ColourDialogSet<strovic::colorDialogCount> colorDialogs;
    // The colour a dialog showed when it opened.
    std::array<QColor, strovic::colorDialogCount> savedColors{};
    // The dialog has once been closed with OK.
    std::array<bool, strovic::colorDialogCount> colorDialogAccepted{};

    // The look as it stood when a colour dialog opened: every widget of the
    // window (the window first) with its style sheet, its value if it is a
    // slider or spin box, and its drop shadow; and the members the looks are
    // built from, in the order of the lists in dialog_accept_cancel.cpp.
    struct ColourDialogSnapshot {
        struct WidgetState {
            QPointer<QWidget> widget;
            QString sheet;
            int value = 0;
            bool effect = false; // any graphics effect
            QColor shadow;       // invalid: no drop shadow
            QPointF shadowOffset;
        };
        bool taken = false;
        quint64 opening = 0; // later openings have larger numbers
        std::vector<WidgetState> widgets;
        std::vector<QString> texts;
        std::vector<int> numbers;
        std::vector<bool> flags;
    };
    std::array<ColourDialogSnapshot, strovic::colorDialogCount> colourDialogSnapshots;
};
