// OK, Cancel and closing of the thirty colour dialogs. What a dialog's
// pointing changed, and what Cancel gives back for it, is kept by the
// window's tried colours (tried_colours.cpp).

#include "quorvane.h"
#include "scheduler.h"
#include "tried_colours.h"
#include "ui_quorvane.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QSignalBlocker>
#include <QSlider>

namespace {

using Q = quorvane;

// Whether OK and Cancel of a dialog take the keyboard focus away a second
// later.
struct DialogRow {
    int number;
    bool focusAfterAccept;
    bool focusAfterCancel;
};

// clang-format off
const DialogRow kDialogRows[Q::colorDialogCount] = {
    { 1, true,  true }, { 2, true,  true }, { 3, true,  true }, { 4, true,  true }, { 5, true,  true },
    { 6, true,  true }, { 7, true,  true }, { 8, true,  true }, { 9, true,  true }, {10, true,  true },
    {11, true,  true }, {12, true,  true }, {13, true,  true }, {14, false, false}, {15, false, false},
    {16, false, false}, {17, false, false}, {18, true,  false}, {19, false, false}, {20, true,  false},
    {21, false, false}, {22, false, false}, {23, false, true }, {24, false, false}, {25, true,  false},
    {26, false, false}, {27, false, false}, {28, false, false}, {29, false, false}, {30, false, false},
};
// clang-format on

const DialogRow &rowOf(int n)
{
    return kDialogRows[qBound(1, n, Q::colorDialogCount) - 1];
}

} // namespace

strovic::colours::TriedColours &quorvane::tried()
{
    if (!triedColours)
        triedColours = std::make_unique<strovic::colours::TriedColours>(*this);
    return *triedColours;
}

void quorvane::saveDialogState(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    savedColors[n - 1] = colorDialogs[n - 1].currentColor();
    tried().open(n);
}

bool quorvane::isPointingNoted(int n) const
{
    return triedColours && triedColours->isOpen(n);
}

// Around every run of a dialog's live handler; the run is the learner's
// pointing while the dialog is open for it.
void quorvane::beginPointing(int n)
{
    tried().beginPointing(n);
}

void quorvane::endPointing(int n)
{
    tried().endPointing(n);
}

// The order in which the open dialogs are stacked: the one raised last ends
// on top. Dialogs 12 and 21 stay where they are.
void quorvane::allRise()
{
    static const int kOrder[] = {1, 2, 3, 14, 4, 5, 6, 17, 7, 8, 9, 18, 25, 15, 16, 19, 10, 11, 20, 13, 22, 23, 24, 30, 29, 27, 28, 26};
    for (int n : kOrder)
        colorDialogs[n - 1].raise();
}

void quorvane::acceptColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    Ui::quorvane &f = *ui;
    colorDialogAccepted[n - 1] = true;
    allRise();
    const auto restyleHighlightButton = [&] {
        drawHighlightSwitchLook();
        if (goldenHighlightOn)
            goldHighOn();
    };
    switch (n) {
    case 1:
        rainbowEnglishOn = false;
        rainbowEnglishOnText = QStringLiteral("0");
        break;
    case 2:
        rainbowUppercaseOn = false;
        rainbowLowercaseOn = false;
        rainbowUppercaseOnText = QStringLiteral("0");
        rainbowLowercaseOnText = QStringLiteral("0");
        break;
    case 3:
        rainbowBackgroundOn = false;
        rainbowBorderOn = false;
        rainbowBackgroundOnText = QStringLiteral("0");
        rainbowBorderOnText = QStringLiteral("0");
        // The brush starts from the key colours, the radial pair for the
        // radial type.
        if (f.hoSlider1->sliderPosition() == 4) {
            rainbowColours.bg.colour = keyColours.bg.radialColour;
            rainbowColours.bg.gradColour = keyColours.bg.radialGradColour;
        } else {
            rainbowColours.bg.colour = keyColours.bg.colour;
            rainbowColours.bg.gradColour = keyColours.bg.gradColour;
        }
        rainbowColours.stop = keyColours.stop;
        rainbowColours.bg.sheet = keyColours.bg.sheet;
        break;
    case 6:
        if (colorDialogs[5].currentColor() == QColor(QStringLiteral("white"))) {
            grad2();
            restyleKeyPressPreview();
        }
        break;
    case 15:
    case 16:
    case 19:
    case 25:
        restyleHighlightButton();
        break;
    case 23:
        rainbowPickerOpen = false;
        switchOnCheckedRainbowTargets(true);
        colorDialogs[22].close();
        break;
    case 24:
        // The border brush keeps its mode here: only dialog 23 turns it on.
        rainbowGradPickerOpen = false;
        switchOnCheckedRainbowTargets(false);
        break;
    default:
        break;
    }
    // The pointing stands.
    if (triedColours)
        triedColours->settle(n);
    const DialogRow &row = rowOf(n);
    if (row.focusAfterAccept)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}


void quorvane::cancelColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    allRise();
    // Cancel of the brush's dialogs ends painting; what was painted stays.
    if (n == 23)
        rainbowPickerOpen = false;
    if (n == 24)
        rainbowGradPickerOpen = false;
    // The dialog shows its colour from the opening again, quietly: its live
    // handler would repaint with that colour alone, into whichever target
    // radio is checked now. The brush's dialog 23 too: left at the cancelled
    // colour, an OK without pointing would paint with it. A dialog that was
    // never opened has no colour to give back.
    if (savedColors[n - 1].isValid()) {
        const QSignalBlocker quiet(&colorDialogs[n - 1]);
        colorDialogs[n - 1].setCurrentColor(savedColors[n - 1]);
    }
    if (triedColours)
        triedColours->takeBack(n);
    if (rowOf(n).focusAfterCancel)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

void quorvane::closeOther()
{
    for (QColorDialog &dialog : colorDialogs)
        dialog.close();
}

// An open dialog is rejected by its close, so its Cancel takes back its
// pointing; every colour accepted before stays.
void quorvane::closeEvent(QCloseEvent *event)
{
    closeOther();
    event->accept();
}
