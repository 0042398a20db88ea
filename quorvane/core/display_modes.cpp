// The legend display modes of the on-screen keyboard, the letter-number
// readout, the panels that fold away behind a button (the "A key's map"
// legend and the two instruction panels) and the way between the start
// screen and this window.

#include "quorvane.h"
#include "secondary_windows.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <iterator>

namespace {

// Latin legends 0..46 belong to the character keys; 47..53 are the captions
// of the special keys, which every display mode leaves visible.
constexpr int kLatinLegends = 47;

const QString kReadoutPrefix = QStringLiteral("Letter-number: ");

// Shows a folding panel's widgets or folds them away; its button reads "<"
// while the panel is out and ">>>" while it is folded away.
void showFolding(std::initializer_list<QWidget *> panel, QPushButton *button, bool shown)
{
    for (QWidget *widget : panel)
        strovic::setShown(widget, shown);
    button->setText(shown ? QStringLiteral("<") : QStringLiteral(">>>"));
}

} // namespace

void quorvane::phantomLablesShow()
{
    for (QLabel *cover : qAsConst(phantomLabels))
        strovic::setShown(cover, true);
}

void quorvane::phantomLablesHide()
{
    for (QLabel *cover : qAsConst(phantomLabels))
        strovic::setShown(cover, false);
}

void quorvane::setLegendsVisible(bool russian, bool latin)
{
    for (QLabel *legend : qAsConst(russianLegends))
        strovic::setShown(legend, russian);
    for (int i = 0; i < kLatinLegends; ++i)
        strovic::setShown(englishLegends.at(i), latin);
}

// Every key and ABC bar cell back at its resting, finished or rainbow look,
// with the key of the next character kept gold while the highlight is on.
void quorvane::restoreLooks()
{
    allChangeColorBack();
    if (goldenHighlightOn)
        goldHighOn();
}

void quorvane::showOnlyTick()
{
    QLabel *const ticks[] = {ui->checkNone, ui->checkRussian, ui->checkEnglish, ui->checkBoth};
    for (int mode = 0; mode < int(std::size(ticks)); ++mode)
        strovic::setShown(ticks[mode], mode == int(legendMode));
}

// The legends stay as they are beneath the covers.
void quorvane::displayNone()
{
    phantomLablesShow();
    legendMode = LegendMode::None;
    showOnlyTick();
}

void quorvane::displayQuorvane()
{
    phantomLablesHide();
    setLegendsVisible(true, false);
    restoreLooks();
    legendMode = LegendMode::Russian;
    showOnlyTick();
}

void quorvane::displayEnglish()
{
    phantomLablesHide();
    setLegendsVisible(false, true);
    restoreLooks();
    legendMode = LegendMode::English;
    showOnlyTick();
}

void quorvane::displayBoth()
{
    phantomLablesHide();
    if (goldenHighlightOn)
        goldHighOn();
    allChangeColorBack();
    setLegendsVisible(true, true);
    legendMode = LegendMode::Both;
    showOnlyTick();
}

void quorvane::letterOAlphabetNone()
{
    ui->letterOfAlphabet2->clear();
}

void quorvane::letterOAlphabet()
{
    ui->letterOfAlphabet2->setText(kReadoutPrefix + letterNumberText);
}

// A lower-case letter's index is its place in the alphabet less one.
void quorvane::numToString()
{
    ui->letterOfAlphabet2->setText(kReadoutPrefix + QString::number(currentCharIndex + 1));
}

// Each panel out or folded away as its flag says. A fold button flips its
// own flag and lays out all three here: the other two are as their flags say
// already while the button can be clicked, since the buttons go and come
// with the panels.
void quorvane::showFoldingPanels()
{
    showFolding({ui->aKeysMapNormal, ui->aKeysMapShift, ui->aKeysMapText, ui->aKeysMap2, ui->aKeysMap3,
                 ui->aKeysMap4, ui->aKeysMap5},
                ui->aKeysMap, aKeysMapShown);
    showFolding({ui->labelInstructionsLeft}, ui->buttonInstructionsLeft, instructionsLeftShown);
    showFolding({ui->labelInstructionsRight}, ui->buttonInstructionsRight, instructionsRightShown);
}

void quorvane::hideInsLeft()
{
    instructionsLeftShown = !instructionsLeftShown;
    showFoldingPanels();
}

void quorvane::hideInsRight()
{
    instructionsRightShown = !instructionsRightShown;
    showFoldingPanels();
}

// Help: the start screen may still be open beneath this window (after an
// information window handed the screen back to it), where showing it alone
// changes nothing the learner sees; it comes to the top and takes the keys.
void quorvane::showOW()
{
    openingWin->show();
    openingWin->raise();
    openingWin->activateWindow();
}

// "Start" on the start screen: its next connection closes the start screen,
// so this window has to be on screen first, or closing the start screen would
// end the program. It is centred anew on every press (the start screen can be
// brought back with "Help"), and placed before it is first shown: shown where
// it was built, at the screen's corner, it would be moved under a resting
// pointer and leave a key in its mouse-over look.
void quorvane::openQuorvane()
{
    centerOnScreen();
    show();
    // Once shown, the window's frame is known and may shift the centre.
    centerOnScreen();
    // Only the information windows the learner has opened are made.
    for (QWidget *made :
         std::initializer_list<QWidget *>{instructionsWin, selfExploreWin, exploreWorldWin, aboutWin})
        if (made)
            made->close();
    // Start again after Help finds the guide's cycle still going.
    if (!demoCycleRunning)
        demo();
}

void quorvane::centerOnScreen()
{
    strovic::centerOnScreen(this);
}
