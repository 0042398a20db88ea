#pragma once
// The match game, its aids and the tutorials: the state of a pass and of the
// timers that drive it.

#include <QList>
#include <QPixmap>
#include <QString>

#include <array>

#include "window_constants.h"

struct LessonState
{
    // The pass in play.
    bool gameRunning = false;
    bool passCompleted = false;
    int correctCount = 0;
    int incorrectCount = 0;
    int currentCharIndex = 0;
    // Characters in the chosen letter set; a Forward or Reverse pass ends after
    // so many correct entries, a Random pass after randomPassLength.
    int letterSetSize = 94;
    int randomPassLength = 200;
    int forwardIndex = 0;
    int reverseIndex = 93;
    int randomIndex = 0;
    // By character index: finished in this pass.
    std::array<bool, strovic::characterCount> isKeyPressed{};
    // The alphabet number of the last pressed character, for the readout.
    QString letterNumberText;

    // The entry field between an entry's judging and its clear. The clear
    // comes a moment after each judged entry, and a fast learner types the
    // next character before it: that character must not be wiped by a clear
    // meant for the entry before, and a key that types nothing (Shift for a
    // capital, a second Space) must not judge an entry once more.
    enum class EntryStage {
        Unjudged,      // typed, or the field emptied: the next judging takes it
        JudgedToClear, // judged; the clear scheduled then takes it
        JudgedToKeep,  // judged with no clear of its own: the last of a pass
    };
    EntryStage entryStage = EntryStage::Unjudged;
    // Clears scheduled and not yet run.
    int clearsPending = 0;

    // The game clock and the blinking hint.
    int gameClockSeconds = 0;
    int gameClockTimerId = 0;
    int blinkTimerId = 0;
    int blinkTicks = 0;
    bool hintReady = true;

    // The instructor picture.
    QList<QPixmap> instructorPictures;

    // The tutorials: milliseconds between the steps of each order.
    bool animationEnabled = true;
    int animationInterval = 50;
    int randomAnimationInterval = 100;

    // Only startAnimation reads it; ready until a run of it is scheduled.
    bool startAnimationReady = true;

protected:
    enum class Direction { Forward, Reverse, Random };
    // The order and letter set (an index of the letter set table; -1: none)
    // of the game whose keys the fades took, read at its first fade: a
    // stopped game brings back its own keys, whatever game the buttons show
    // by the time it stops.
    Direction fadedDirection = Direction::Forward;
    int fadedSet = -1;
};
