// Hiding what game play does not need: the scoreboard, the numbered steps,
// the game and letter-set buttons, the display-mode words, the help, the
// readouts and the options button. The same sets serve X-ray vision, which
// also takes the options frame's own pieces away so the keyboard shows
// through. Also the small switches of the panels: the "A key's map" legend,
// the two bridges of the colour panel, and the instructor picture's turn.

#include "form_lookup.h"
#include "quorvane.h"
#include "timers.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <iterator>

namespace {

// clang-format off
const char *const kBaseSet[] = {
    "shieldStart", "demo2", "scoreboard", "labelScoreboard", "lcd", "correct", "incorrect", "labelIncorrect",
    "labelCorrect", "demo1", "circleOne", "Games", "Games_2", "Games_3", "reverse", "reverse_2", "forward",
    "pbReverseVowels_2", "pbRandomVowels_2", "pbForwardVowels_2", "vl1_8", "circleTwo", "startGame", "start",
    "lineHighlight", "lineHighOptions", "lineScreen1", "lineScreen2", "stop", "vl1_9", "demo3", "circleThree",
    "startGame_2", "soft", "strict", "displayStrict", "displaySoft", "vl1_10", "demo4", "circleFour",
    "startGame_3", "hint", "goldenHighlight", "labelOptions", "labelKeyboardOptions", "options", "frameKeyShape",
    "keyShape", "vl1_13", "checkNone", "checkRussian", "checkEnglish", "checkBoth", "rcNone", "rcRussian",
    "rcEnglish", "rcBoth", "rc11", "none", "russian2", "english", "both", "aKeysMap3", "aKeysMap2", "aKeysMap5",
    "aKeysMap4", "aKeysMap", "aKeysMapShift", "aKeysMapNormal", "aKeysMapText", "buttonInstructionsRight",
    "labelInstructionsRight", "helpButton", "labelInstructionsLeft", "buttonInstructionsLeft", "shieldNumberLine",
    "pbForwardNumberLine", "pbRandomNumberLine", "pbReverseNumberLine", "rNumberLinePlus", "rLowercase",
    "pbForwardVarious", "pbRandomVarious", "pbReverseVarious", "shieldVarious", "rUppercase", "shieldConsonants",
    "pbForwardConsonants", "pbRandomConsonants", "pbReverseConsonants", "rEverything", "shieldEverything",
    "pbForwardAll", "pbRandomAll", "pbReverseAll", "arrow1", "arrow2", "arrow3", "arrow6", "currentGame", "type",
    "direction", "typeOfGame", "circleFour_2", "startGame_4", "animationOn", "animationOff", "display3",
    "display2", "piclabel1", "vl1_11", "lettersDisplayed", "lettersDisplayed_13", "lettersDisplayed_10",
    "lettersDisplayed_12", "lettersDisplayed_11", "frame_37", "vl1_14", "on", "off", "letterOfAlphabet2",
    "instructor", "GamePlayLabel", "gamePlayBg",
};
// The options frame's pieces that X-ray vision takes away with the base set.
const char *const kColourExtras[] = {
    "tabWidget", "frameTabShield", "optionsShield", "optionsArrow1", "optionsArrow2", "optionsArrow3",
    "optionsText1", "optionsText2",
};
const char *const kImageExtras[] = {
    "optionsShield", "optionsArrow1", "optionsArrow2", "optionsArrow3", "optionsText1", "optionsText2",
};
// clang-format on

template <std::size_t N>
void showNamed(const Ui::quorvane &ui, const char *const (&names)[N], bool shown)
{
    for (const char *name : names)
        strovic::setShown(strovic::formWidget(ui, name), shown);
}

// The hidden widgets take the start guide with them, for the rest of the run.
void hideSet(quorvane &w, const char *const *extras, std::size_t extraCount)
{
    showNamed(*w.ui, kBaseSet, false);
    for (std::size_t i = 0; i < extraCount; ++i)
        strovic::setShown(strovic::formWidget(*w.ui, extras[i]), false);
    w.demoStopped = true;
    w.hideDemo();
}

// Every member comes back, whatever it was before; the click-blocking
// shields of the letter sets go again. Of the two difficulty captions only
// the chosen difficulty's: they lie on one spot, and the Strict caption
// would cover the Soft one. Of the four display-mode ticks only the mode in
// force's: one tick stands over a choice of one. The panels the learner
// folded away behind their buttons stay folded.
void showSet(quorvane &w, const char *const *extras, std::size_t extraCount)
{
    showNamed(*w.ui, kBaseSet, true);
    for (std::size_t i = 0; i < extraCount; ++i)
        strovic::setShown(strovic::formWidget(*w.ui, extras[i]), true);
    w.hideShields();
    strovic::setShown(w.ui->displaySoft, w.ui->soft->isChecked());
    strovic::setShown(w.ui->displayStrict, w.ui->strict->isChecked());
    w.showOnlyTick();
    w.showFoldingPanels();
}

const char *const *const kNoExtras = nullptr;

} // namespace

void quorvane::hideNonVitals_function()
{
    if (!nonVitalsHidden) {
        xNonVitalsOff_function();
        nonVitalsHidden = true;
        ui->hideNonVitals->setText(QStringLiteral("Show"));
    } else {
        xNonVitalsOn_function();
        nonVitalsHidden = false;
        ui->hideNonVitals->setText(QStringLiteral("Hide"));
    }
}

void quorvane::xNonVitalsOff_function() { hideSet(*this, kNoExtras, 0); }
void quorvane::xNonVitalsOn_function() { showSet(*this, kNoExtras, 0); }
void quorvane::xNonVitalsOff2_function() { hideSet(*this, kColourExtras, std::size(kColourExtras)); }
void quorvane::xNonVitalsOn2_function() { showSet(*this, kColourExtras, std::size(kColourExtras)); }
void quorvane::xNonVitalsOffPhotos_function() { hideSet(*this, kImageExtras, std::size(kImageExtras)); }
void quorvane::xNonVitalsOnPhotos_function() { showSet(*this, kImageExtras, std::size(kImageExtras)); }

void quorvane::aKeysMap_function()
{
    aKeysMapShown = !aKeysMapShown;
    showFoldingPanels();
}

// A bridge lies over its row of keys while shown.
void quorvane::bridgeTop_function()
{
    strovic::setShown(ui->bridge1, ui->bridgeTop->isChecked());
    if (ui->bridgeTop->isChecked())
        ui->bridge1->raise();
}

void quorvane::bridgeBottom_function()
{
    strovic::setShown(ui->bridge2, ui->bridgeBottom->isChecked());
    if (ui->bridgeBottom->isChecked())
        ui->bridge2->raise();
}

void quorvane::raiseTabFingers()
{
    strovic::setShown(ui->frameTabShield, true);
    ui->frameTabShield->raise();
}

// Five turns of 45 degrees, 50 ms apart; the tick stops the timer after the
// fifth. Each turn grows the picture by its bounding box, four times over in
// area in one rotation, so a new rotation starts from the part of the picture
// the label shows, not from all of the last rotation's picture: otherwise a
// few presses in a row without a game would grow it beyond any memory. What
// is in view does not change when the rotation starts.
void quorvane::startRotate()
{
    QLabel *label = ui->piclabel1;
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (!shown.isNull()) {
        // Where the label draws the picture and how much of it it shows, as
        // QLabel itself works it out; in the picture's own pixels.
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const qreal ratio = shown.devicePixelRatio();
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                (QSizeF(shown.size()) / ratio).toSize(), area);
        const QRect inView = drawn.intersected(area).translated(-drawn.topLeft());
        const QRect pixels = QRectF(QPointF(inView.topLeft()) * ratio, QSizeF(inView.size()) * ratio).toRect();
        if (pixels != shown.rect())
            label->setPixmap(shown.copy(pixels));
    }
    strovic::restartTimer(this, rotateTimerId, 50);
}

void quorvane::stopRotate()
{
    strovic::stopTimer(this, rotateTimerId);
    rotateTicks = 0;
}
