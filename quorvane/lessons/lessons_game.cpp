// Starting and stopping a match game: the reset, the first character to
// type, the game clock, the difficulty, and the looks of the game controls
// while a game runs and after it stops.

#include "layout.h"
#include "lessons_sets.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "timers.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace {

using strovic::lessons::LetterSet;

const char kUprightCounts[] = "background-color: transparent; font-style:normal;";
const char kFadeWithRandom[] = "Fade Out does not\nwork with Random.";
const char kPlayAgain[] = "Would you like\nto play again?";

// The looks of Start, Stop and the note "Must stop game to access" while a
// game runs and after it stops.
struct ControlLooks {
    const char *start;
    const char *stop;
    const char *mustStop;
};
const ControlLooks kRunningLooks = {
    "font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: rgb(0, 94, 0);",
    "font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: black;",
    "background-color: transparent; font: italic 8pt 'MS Shell Dlg 2'; color:  red;",
};
const ControlLooks kStoppedLooks = {
    "font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: black;",
    "font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: maroon;",
    "background-color: transparent;font: italic 8pt 'MS Shell Dlg 2'; color:  #6e6e6e",
};

void applyLooks(Ui::quorvane &ui, const ControlLooks &looks)
{
    strovic::restyle(ui.start, QLatin1String(looks.start));
    strovic::restyle(ui.stop, QLatin1String(looks.stop));
    strovic::restyle(ui.mustStopGameToAccess, QLatin1String(looks.mustStop));
}

const int kClockIntervalMs = 1000;
const int kBlinkIntervalMs = 1000;
const int kFadeWarningMs = 7000;

} // namespace

void quorvane::matchGameEnable()
{
    Ui::quorvane &f = *ui;
    matchGameDisable();
    passCompleted = false;
    set_Match_StyleSheet();
    gameRunning = true;
    setCountsItalic(false);
    clears();
    f.leMatch->setEnabled(true);
    f.leUser->setEnabled(true);
    animationOff_function();
    isKeyPressedAll();
    strovic::restartTimer(this, blinkTimerId, kBlinkIntervalMs);
    displayBoth();

    f.hint->setEnabled(true);
    strovic::restyle(f.hint, QStringLiteral(" color: blue;  "));
    goldenHighlightOn = false;
    lineHighlightOn = false;
    f.goldenHighlight->setEnabled(true);
    f.lineHighlight->setEnabled(true);
    drawHighlightSwitchLook(HighlightSwitchLook::Ready, Polish::Again);
    lineHighOff();

    f.display3->clear();
    strovic::setShown(f.display3, false);
    applyLooks(f, kRunningLooks);

    animationEnabled = false;
    for (QPushButton *button : {f.animationOff, f.animationOn}) {
        button->setEnabled(false);
        strovic::restyle(button, QStringLiteral("color: #6e6e6e;"));
    }
    // The guided demo of the options button stays stopped for good once a
    // game has been started.
    demoStopped = true;
    hideDemo();
    demo();

    f.menuStrovicKeyboard->setEnabled(false);
    showLetterTip();
    if (f.fadeOut->isChecked() && f.rbRandom_2->isChecked()) {
        f.display2->clear();
        f.display2->setText(QLatin1String(kFadeWithRandom));
        strovic::scheduleSlot(kFadeWarningMs, this, "clearGoodJob");
    }
    strovic::setShown(f.underscore_left, true);
    strovic::setShown(f.underscore_right, true);
}

void quorvane::clears()
{
    Ui::quorvane &f = *ui;
    f.leMatch->clear();
    f.leUser->clear();
    entryStage = EntryStage::Unjudged;
    f.leMatch->setEnabled(false);
    f.labelCorrect->clear();
    f.labelIncorrect->clear();
    correctCount = 0;
    incorrectCount = 0;
    forwardIndex = 0;
    reverseIndex = characterCount - 1;
    gameClockSeconds = 0;
    stopCounter();
    f.lcd->display(0);
    f.display2->clear();
    setCountsItalic(false);
    f.animationOff->setEnabled(true);
    f.animationOn->setEnabled(true);
    animationEnabled = true;
}

// The first character of the chosen set in the chosen order. A Random start
// draws until a character of the set comes up; if none does within its
// draws, the match field stays empty and nothing is accepted until the next
// start.
void quorvane::matchGameChooser()
{
    Ui::quorvane &f = *ui;
    if (const LetterSet *set = strovic::lessons::checkedLetterSet(f)) {
        if (f.rbForward_2->isChecked()) {
            forwardIndex = set->first;
            f.leMatch->setText(letters.at(forwardIndex));
        }
        if (f.rbReverse_2->isChecked()) {
            reverseIndex = set->last;
            f.leMatch->setText(letters.at(reverseIndex));
        }
        if (f.rbRandom_2->isChecked())
            drawRandomTarget(100001, 100000);
    }
    f.display3->clear();
    set_Match_StyleSheet();
    set_dem_Text();
}

// Draws r = rand() % modulus up to `draws` times until r is a character of
// the chosen set, which becomes the target. The generator is never seeded,
// so every run of the program draws the same targets.
void quorvane::drawRandomTarget(int draws, int modulus)
{
    const LetterSet *set = strovic::lessons::checkedLetterSet(*ui);
    if (!set)
        return;
    for (int draw = 0; draw < draws; ++draw) {
        const int r = std::rand() % modulus;
        if (set->contains(r)) {
            randomIndex = r;
            ui->leMatch->setText(letters.at(r));
            return;
        }
    }
}

// Switches the game off and the aids with it. Only a game that is being
// stopped gets its keyboard put back in view: at the end of a pass the
// turns have already cleared `gameRunning`, and the keyboard is left to the
// end-of-pass show. The fields, counts, clock value and finished looks stay.
void quorvane::matchGameDisable()
{
    Ui::quorvane &f = *ui;
    // A game stopped before its pass is complete would leave the keys of its
    // finished characters faded.
    if (keyFadeStarted && !passCompleted)
        fadeOutReset();
    // Its exploded keys' images stand outside the window.
    if (explosionEffectOn && !passCompleted) {
        move_1_33_back();
        move_numberline_back();
        move_42_47_back();
    }
    keyFadeStarted = false;
    if (gameRunning) {
        for (QLabel *pulse : qAsConst(pulseLabels))
            strovic::setShown(pulse, false);
        for (QLabel *legend : qAsConst(englishLegends))
            strovic::setShown(legend, true);
        for (QLabel *image : qAsConst(keyImages))
            strovic::setShown(image, true);
        for (QLabel *legend : qAsConst(russianLegends))
            strovic::setShown(legend, true);
        for (int key = 0; key < strovic::layout::characterKeyCount; ++key) {
            strovic::setShown(keyShields.at(key), true);
            strovic::setShown(keyBackgrounds.at(key), true);
        }
    }
    if (keysImage.chosen == QLatin1String("0") || keysImage.chosen.isEmpty()) {
        for (QLabel *image : qAsConst(keyImages))
            strovic::setShown(image, false);
    }
    for (QMovie *movie : qAsConst(pulseMovies))
        movie->stop();

    f.menuStrovicKeyboard->setEnabled(true);
    gameRunning = false;
    f.animationOff->setEnabled(true);
    f.animationOn->setEnabled(true);
    animationEnabled = true;
    strovic::restyle(f.animationOff, QStringLiteral("color: black;"));
    strovic::restyle(f.animationOn, QStringLiteral("color: blue;"));
    killChebTimer();

    goldenHighlightOn = false;
    lineHighlightOn = false;
    f.goldenHighlight->setEnabled(false);
    f.lineHighlight->setEnabled(false);
    lineHighOff();
    drawHighlightSwitchLook(HighlightSwitchLook::GreyWithoutGame, Polish::Again);
    applyLooks(f, kStoppedLooks);
}

// The clock goes on from the value it shows; only a new game sets it to 0.
void quorvane::startCounter()
{
    stopCounter();
    strovic::restartTimer(this, gameClockTimerId, kClockIntervalMs);
    ui->on->setChecked(true);
}

void quorvane::stopCounter()
{
    strovic::stopTimer(this, gameClockTimerId);
    ui->off->setChecked(true);
}

// Picture changes already scheduled by the last blink still run.
void quorvane::killChebTimer()
{
    strovic::stopTimer(this, blinkTimerId);
    blinkTicks = 0;
}

// The two difficulty buttons act as a pair with exactly one checked, also
// when the checked one is clicked again.
void quorvane::changeDifficultySoft()
{
    Ui::quorvane &f = *ui;
    f.soft->setChecked(true);
    strovic::restyle(f.soft, QStringLiteral("color: blue;"));
    f.strict->setChecked(false);
    strovic::restyle(f.strict, QStringLiteral("color: black;"));
    strovic::setShown(f.displaySoft, true);
    strovic::setShown(f.displayStrict, false);
}

void quorvane::changeDifficultyStrict()
{
    Ui::quorvane &f = *ui;
    f.soft->setChecked(false);
    strovic::restyle(f.soft, QStringLiteral("color: black;"));
    f.strict->setChecked(true);
    strovic::restyle(f.strict, QStringLiteral("color: blue;"));
    strovic::setShown(f.displaySoft, false);
    strovic::setShown(f.displayStrict, true);
}

// Clears run in the order they were scheduled (a game has one delay for
// all), so the last one pending is the one scheduled for the entry judged
// last; only that one may empty the field, and only while that entry is
// still in it. An earlier clear would take a character typed since, which
// has yet to be judged. With unequal delays (the delay changed between two
// games) a clear can only come late, never early.
void quorvane::clearUser()
{
    if (clearsPending > 0)
        --clearsPending;
    if (clearsPending == 0 && entryStage == EntryStage::JudgedToClear)
        ui->leUser->clear();
}

void quorvane::wouldYouLikeToPlayAgain()
{
    ui->display2->setText(QLatin1String(kPlayAgain));
}

void quorvane::setCountsItalic(bool italic)
{
    const QString sheet = italic ? QStringLiteral("background-color: transparent; font-style:italic;")
                                 : QString::fromLatin1(kUprightCounts);
    strovic::restyle(ui->labelCorrect, [&] { return sheet; });
    strovic::restyle(ui->labelIncorrect, [&] { return sheet; });
}
