// The turns of the match game: judging one entry against the character to
// type, counting it, moving on to the next character and ending a pass.

#include "layout.h"
#include "lessons_sets.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using strovic::lessons::LetterSet;
using strovic::layout::isCharacterIndex;

const int kPlayAgainDelayMs = 2000;
constexpr int kLastIndex = quorvane::characterCount - 1;

} // namespace

// Soft: an entry is judged when Space is pressed; Strict: on every key
// press, whether or not the key types a character; either way once. The
// selection is read afresh each time, since the tutorial buttons may change
// it during a game.
void quorvane::judgeEntry(int qtKey)
{
    const Ui::quorvane &f = *ui;
    if (!f.strict->isChecked() && !(f.soft->isChecked() && qtKey == Qt::Key_Space))
        return;
    // An entry is judged once: a key that types nothing, pressed while the
    // entry still stands, leaves it be.
    if (entryStage != EntryStage::Unjudged)
        return;
    const auto hasEntry = [&f] { return !f.leUser->text().isEmpty(); };
    if (hasEntry() && correctCount <= randomPassLength && f.rbRandom_2->isChecked())
        randomMG();
    if (hasEntry() && correctCount <= letterSetSize && f.rbForward_2->isChecked())
        forwardMG();
    if (hasEntry() && correctCount <= letterSetSize && f.rbReverse_2->isChecked())
        reverseMG();
}

void quorvane::forwardMG()
{
    playTurn(Direction::Forward);
}

void quorvane::reverseMG()
{
    playTurn(Direction::Reverse);
}

void quorvane::randomMG()
{
    playTurn(Direction::Random);
}

// An entry counts only while a game runs and the match field still shows the
// character of this direction's index (it does not after the direction was
// changed under a running game). A wrong entry only raises its count.
void quorvane::playTurn(Direction direction)
{
    Ui::quorvane &f = *ui;
    entryStage = EntryStage::JudgedToKeep;
    const int index = direction == Direction::Forward   ? forwardIndex
                      : direction == Direction::Reverse ? reverseIndex
                                                        : randomIndex;
    if (gameRunning && isCharacterIndex(index) && targetCharIndex() == index) {
        if (f.leUser->text() != f.leMatch->text()) {
            ++incorrectCount;
        } else if (direction != Direction::Random) {
            // The effects act on the character just typed, so they run while
            // the match field still shows it. The target stays on the last
            // character of the layout: a letter set widened during the game
            // may ask for more characters than lie ahead.
            const bool forward = direction == Direction::Forward;
            const int before = correctCount;
            const bool lastOfSet = before >= letterSetSize - 1;
            // The last character of a forward pass keeps its explosion and
            // fade for the pass end; a reverse pass explodes it here as well.
            if (!(forward && lastOfSet)) {
                explodeTargetIfChosen();
                startKeyFadeIfChosen();
                if (goldenHighlightOn)
                    goldHighOff();
                if (lineHighlightOn)
                    lineHighOff();
                if (forward && forwardIndex < kLastIndex) {
                    ++forwardIndex;
                    f.leMatch->setText(letters.at(forwardIndex));
                    if (currentCharIndex < kLastIndex)
                        ++currentCharIndex;
                } else if (!forward && !lastOfSet && reverseIndex > 0) {
                    --reverseIndex;
                    f.leMatch->setText(letters.at(reverseIndex));
                }
                set_Match_StyleSheet();
            }
            correctCount = before + 1;
            if (forward)
                forwardIsKeyPressed();
            else
                reverseIsKeyPressed();
            if (goldenHighlightOn)
                goldHighOn();
            if (lineHighlightOn)
                lineHighOn();
            showLetterTip();
        } else {
            if (goldenHighlightOn)
                goldHighOff();
            if (lineHighlightOn)
                lineHighOff();
            if (explosionEffectOn) {
                explosionDone = false;
                gameOnRandom();
            }
            startKeyFadeIfChosen();
            // The character just typed may come up again. If no draw falls in
            // the set, the character just typed stays the target.
            drawRandomTarget(900001, 900000);
            if (goldenHighlightOn)
                goldHighOn();
            if (lineHighlightOn)
                lineHighOn();
            set_Match_StyleSheet();
            ++correctCount;
            showLetterTip();
        }
    }

    const int length = direction == Direction::Random ? randomPassLength : letterSetSize;
    if (correctCount == length && gameRunning) {
        endPass(direction);
        return;
    }
    if (correctCount != length) {
        strovic::scheduleSlot(explosionSpeed, this, "clearUser");
        ++clearsPending;
        entryStage = EntryStage::JudgedToClear;
        showCounts();
    }
}

// The key explosion of a correct entry in an ordered pass while it is
// chosen; the match field still shows the character just typed.
void quorvane::explodeTargetIfChosen()
{
    if (!explosionEffectOn)
        return;
    explosionDone = false;
    gameOn();
}

// The key effect of a correct entry while one of the key fades is chosen;
// the match field still shows the character just typed.
void quorvane::startKeyFadeIfChosen()
{
    if (ui->fadeOut->isChecked() || ui->fadeOutIn->isChecked())
        startGraphicsEffects();
}

void quorvane::showCounts()
{
    ui->labelCorrect->setText(QString::number(correctCount));
    ui->labelIncorrect->setText(QString::number(incorrectCount));
}

// The last entry stays in its field, both fields and both counts turn
// italic, the clock stops and the learner is asked to play again. An ordered
// pass marks its final character finished; a Random pass shows the character
// just typed instead of the one drawn after it and puts every character back.
void quorvane::endPass(Direction direction)
{
    Ui::quorvane &f = *ui;
    if (direction == Direction::Random) {
        // The lines stand on the target drawn after the last entry; they go
        // before the match field gives that target up, or the stop below
        // would hide the wrong pair and leave them across the window.
        if (lineHighlightOn)
            lineHighOff();
        f.leMatch->setText(f.leUser->text());
        goldHighOff();
        allChangeColorBack();
    }
    passCompleted = true;
    gameRunning = false;
    // Also stops the instructor picture timer.
    matchGameDisable();
    set_Match_StyleSheet_italic();
    strovic::scheduleSlot(kPlayAgainDelayMs, this, "wouldYouLikeToPlayAgain");
    // A forward pass fades its last key here, with the game already stopped,
    // so that the stop above does not take the fade for an unfinished pass.
    if (direction == Direction::Forward)
        startKeyFadeIfChosen();
    // The last key explodes here; in a reverse pass for the second time,
    // its turn having exploded it already.
    if (direction != Direction::Random)
        explodeTargetIfChosen();

    if (direction == Direction::Random) {
        f.labelCorrect->setText(QString::number(randomPassLength));
    } else if (const LetterSet *set = strovic::lessons::checkedLetterSet(f)) {
        f.labelCorrect->setText(QString::number(set->size));
        if (f.rbAll->isChecked() && explosionEffectOn)
            scheduleFinale();
        const int final = direction == Direction::Forward ? set->last : set->first;
        isKeyPressed[std::size_t(final)] = true;
        restoreCharacter(final);
        if (keysImage.chosen == QLatin1String("1")) {
            QLabel *image = keyImages.at(strovic::layout::keyNumberForCharacter(final) - 1);
            strovic::setShown(image, true);
            strovic::showMovie(image, &keysImage.movie);
        }
    }
    stopCounter();
    setCountsItalic(true);
    if (direction != Direction::Random)
        killGoldHighForGoodAtEnd();
}

// The finale of an Everything pass with the explosion chosen, counted from
// the last entry: the special keys explode around the keyboard's edge, a
// message, then the sweep that brings every key back.
void quorvane::scheduleFinale()
{
    static const struct {
        int delayMs;
        const char *slot;
    } kFinale[] = {
        {3000, "explosionOther49"}, {3200, "explosionOther50"}, {3400, "explosionOther52"},
        {3600, "explosionOther54"}, {3800, "explosionOther53"}, {4000, "explosionOther51"},
        {4200, "explosionOther48"}, {7000, "whatAMess"},        {8000, "gameAllIn"},
    };
    for (const auto &step : kFinale)
        strovic::scheduleSlot(step.delayMs, this, step.slot);
}
