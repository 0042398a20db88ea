#pragma once
// Small helpers shared by the lesson tests: typing a character the way the
// physical keyboard does, pressing Space, and choosing a game by its
// tutorial button.

#include "harness.h"
#include "keys_fixture.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QPushButton>
#include <QRadioButton>

namespace lk {

// The main window as the program builds it, with whatever its construction
// scheduled left out of the recorded schedule.
inline std::unique_ptr<quorvane> makeWindow()
{
    auto w = th::makeMainWindow();
    strovic::clearRecordedSchedule();
    return w;
}

// A press and release of the key that carries the character, as the US
// layout reports it: its X keycode and key code, with Shift for the shifted
// half. The keys come from the fixed key table, not from the window's own.
// `press` and `release` choose the halves: a key held down is a press
// alone, its release later.
inline void typeIndex(quorvane *w, int index, bool press = true, bool release = true)
{
    for (const keys::KeyRow &k : keys::kKeys) {
        if (k.unshifted == index + 1 || k.shifted == index + 1) {
            const bool shift = k.shifted == index + 1;
            const int code = shift ? k.usShiftedCode : k.usCode;
            if (press)
                th::sendKeyPress(w, code, keys::shiftIf(shift), QString(), k.xKeycode);
            if (release)
                th::sendKeyRelease(w, code, keys::shiftIf(shift), QString(), k.xKeycode);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no key types character index %1").arg(index)));
}

inline void typeText(quorvane *w, const QString &character)
{
    const int index = w->letters.indexOf(character);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no key types ") + character));
    typeIndex(w, index);
}

// The spacebar's X keycode.
constexpr quint32 kSpaceXKeycode = 65;

inline void pressSpace(quorvane *w)
{
    th::sendKey(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), kSpaceXKeycode);
}

// One entry under the rule in force: Soft judges on Space, Strict on the
// key press itself.
inline void enter(quorvane *w, const QString &character)
{
    typeText(w, character);
    if (w->ui->soft->isChecked())
        pressSpace(w);
}

// Enters the target shown, again and again, until the pass ends: at most
// `maxEntries` entries (the longest pass has 200), and none after the test
// has failed. Empty once the pass has ended; else what was last seen.
inline QString playToEnd(quorvane *w, int maxEntries = 400)
{
    return th::stepUntil(
        QStringLiteral("the pass to end"), maxEntries, [w] { return !w->gameRunning; },
        [w] { enter(w, w->ui->leMatch->text()); },
        [w] {
            return QStringLiteral("the pass still on, the target \"%1\", %2 correct and %3 incorrect entries")
                .arg(w->ui->leMatch->text())
                .arg(w->correctCount)
                .arg(w->incorrectCount);
        });
}

// The tutorial button of a direction ("Forward", "Reverse", "Random") and a
// letter set ("Various", "Consonants", "NumberLine", "All").
inline QPushButton *tutorialButton(quorvane *w, const QString &direction, const QString &set)
{
    return th::find<QPushButton>(w, QStringLiteral("pb") + direction + set);
}

// Chooses the game by its tutorial button (with the tutorial animation off,
// so nothing is scheduled), the rule by its button, then starts.
inline void startGame(quorvane *w, const QString &direction, const QString &set, bool strict)
{
    w->ui->animationOff->click();
    tutorialButton(w, direction, set)->click();
    (strict ? w->ui->strict : w->ui->soft)->click();
    w->ui->start->click();
}

} // namespace lk
