// The match game played through key events: every letter set in every order
// under both rules, from Start through wrong and correct entries to the end
// of the pass, then Stop and a new Start.

#include "harness.h"
#include "layout.h"
#include "lessons_kit.h"
#include "looks_fixture.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QAbstractEventDispatcher>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct SetInfo {
    const char *button; // tutorial button suffix
    int first;
    int last;
};

const SetInfo kSets[] = {
    {"Various", 0, 32},
    {"Consonants", 33, 65},
    {"NumberLine", 66, 93},
    {"All", 0, 93},
};

bool runsTimer(QObject *owner, int id)
{
    if (id == 0)
        return false;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
    for (const auto &timer : timers) {
        if (timer.timerId == id)
            return true;
    }
    return false;
}

bool scheduled(const char *slot, int delayMs)
{
    const auto all = strovic::recordedSchedule();
    for (const auto &entry : all) {
        if (entry.slot == slot && entry.delayMs == delayMs)
            return true;
    }
    return false;
}

// Any character other than `target`: its case partner, or "а" for a
// character without one.
QString wrongFor(const quorvane &w, const QString &target)
{
    const int index = w.letters.indexOf(target);
    const int twin = strovic::layout::twinIndex(index);
    return w.letters.at(twin >= 0 && twin != index ? twin : (index == 0 ? 1 : 0));
}

} // namespace

class TestLessonsGame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup()
    {
        strovic::setScheduleRecording(false);
        strovic::setVirtualClock(false);
    }

    void wholeGame_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("strict");
        const char *const directions[] = {"Forward", "Reverse", "Random"};
        for (const char *direction : directions) {
            for (int set = 0; set < 4; ++set) {
                for (bool strict : {false, true}) {
                    QTest::addRow("%s %s %s", direction, kSets[set].button, strict ? "strict" : "soft")
                        << QString::fromLatin1(direction) << set << strict;
                }
            }
        }
    }

    void wholeGame()
    {
        QFETCH(QString, direction);
        QFETCH(int, set);
        QFETCH(bool, strict);
        const SetInfo &info = kSets[set];
        const bool forward = direction == QLatin1String("Forward");
        const bool reverse = direction == QLatin1String("Reverse");
        const bool random = !forward && !reverse;
        const int passLength = random ? 200 : info.last - info.first + 1;

        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), direction, QString::fromLatin1(info.button), strict);

        // The first target.
        QVERIFY(w->gameRunning);
        const QString first = f.leMatch->text();
        const int firstIndex = w->letters.indexOf(first);
        if (forward)
            QCOMPARE(firstIndex, info.first);
        else if (reverse)
            QCOMPARE(firstIndex, info.last);
        else
            QVERIFY2(firstIndex >= info.first && firstIndex <= info.last, qPrintable(first));
        QCOMPARE(w->correctCount, 0);
        QCOMPARE(w->incorrectCount, 0);
        QCOMPARE(f.lcd->intValue(), 0);
        QVERIFY(runsTimer(w.get(), w->gameClockTimerId));
        QVERIFY(f.on->isChecked());

        // A wrong entry counts and leaves the target.
        lk::enter(w.get(), wrongFor(*w, first));
        QCOMPARE(w->incorrectCount, 1);
        QCOMPARE(w->correctCount, 0);
        QCOMPARE(f.labelIncorrect->text(), QStringLiteral("1"));
        QCOMPARE(f.leMatch->text(), first);
        QVERIFY(scheduled("clearUser", 100));

        // A correct entry counts, marks and moves on.
        lk::enter(w.get(), first);
        QCOMPARE(w->correctCount, 1);
        QCOMPARE(f.labelCorrect->text(), QStringLiteral("1"));
        const int next = w->letters.indexOf(f.leMatch->text());
        if (forward) {
            QCOMPARE(next, info.first + 1);
            QVERIFY(w->isKeyPressed[std::size_t(info.first)]);
            QCOMPARE(w->abcCellBackgrounds.at(info.first)->styleSheet(), looks::kFinishedCell);
            QCOMPARE(w->abcCells.at(info.first)->styleSheet(), looks::finishedLetter(info.first));
        } else if (reverse) {
            QCOMPARE(next, info.last - 1);
            QVERIFY(w->isKeyPressed[std::size_t(info.last)]);
            // The reverse mark puts tile and letter into the cell's one
            // sheet; under Strict the key's release has already restored the
            // cell, in the finished look.
            QCOMPARE(w->abcCells.at(info.last)->styleSheet(),
                     strict ? looks::finishedLetter(info.last) : looks::finishedCellAndLetter(info.last));
        } else {
            QVERIFY(next >= info.first && next <= info.last);
            QCOMPARE(w->randomIndex, next);
            QVERIFY(std::none_of(w->isKeyPressed.begin(), w->isKeyPressed.end(), [](bool b) { return b; }));
        }

        // Type the rest of the pass. In order, every correct entry but the
        // last marks exactly the characters typed so far, from the set's
        // first character up (Forward) or its last down (Reverse), and each
        // one's cell shows the finished look; Random marks none.
        int typed = 1;
        while (w->gameRunning && typed < passLength + 5) {
            const int typedIndex = w->letters.indexOf(f.leMatch->text());
            lk::enter(w.get(), f.leMatch->text());
            ++typed;
            if (!w->gameRunning)
                break;
            for (int i = 0; i < quorvane::characterCount; ++i) {
                const bool marked = forward ? i >= info.first && i < info.first + typed
                                   : reverse ? i <= info.last && i > info.last - typed
                                             : false;
                QVERIFY2(w->isKeyPressed[std::size_t(i)] == marked,
                         qPrintable(QStringLiteral("after %1 entries, index %2").arg(typed).arg(i)));
            }
            const QString cell = w->abcCells.at(typedIndex)->styleSheet();
            if (random)
                QCOMPARE(cell, looks::restingLetter(typedIndex));
            else if (forward || strict)
                QCOMPARE(cell, looks::finishedLetter(typedIndex));
            else
                QCOMPARE(cell, looks::finishedCellAndLetter(typedIndex));
        }
        QCOMPARE(typed, passLength);
        QCOMPARE(w->correctCount, passLength);
        QCOMPARE(w->incorrectCount, 1);

        // The end of the pass.
        QVERIFY(!w->gameRunning);
        QVERIFY(w->passCompleted);
        QCOMPARE(f.labelCorrect->text(), QString::number(passLength));
        QCOMPARE(f.labelIncorrect->text(), QStringLiteral("1"));
        const QString italicCount = QStringLiteral("background-color: transparent; font-style:italic;");
        QCOMPARE(f.labelCorrect->styleSheet(), italicCount);
        QCOMPARE(f.labelIncorrect->styleSheet(), italicCount);
        QCOMPARE(f.leMatch->styleSheet(), looks::italicField(f.leMatch->text()));
        QCOMPARE(f.leUser->styleSheet(), looks::italicField(f.leMatch->text()));
        QCOMPARE(f.leUser->text(), f.leMatch->text());
        if (forward)
            QCOMPARE(f.leMatch->text(), w->letters.at(info.last));
        if (reverse)
            QCOMPARE(f.leMatch->text(), w->letters.at(info.first));
        for (int i = 0; i < quorvane::characterCount; ++i)
            QCOMPARE(w->isKeyPressed[std::size_t(i)], !random && i >= info.first && i <= info.last);
        QCOMPARE(w->gameClockTimerId, 0);
        QCOMPARE(w->blinkTimerId, 0);
        QVERIFY(f.off->isChecked());
        QVERIFY(scheduled("wouldYouLikeToPlayAgain", 2000));
        QVERIFY(!f.goldenHighlight->isEnabled());

        // A key after the end judges nothing.
        lk::enter(w.get(), f.leMatch->text());
        lk::enter(w.get(), wrongFor(*w, f.leMatch->text()));
        QCOMPARE(w->correctCount, passLength);
        QCOMPARE(w->incorrectCount, 1);

        // Stop keeps what is shown; Start begins afresh.
        f.stop->click();
        QCOMPARE(f.labelCorrect->text(), QString::number(passLength));
        f.start->click();
        QVERIFY(w->gameRunning);
        QVERIFY(!w->passCompleted);
        QCOMPARE(w->correctCount, 0);
        QCOMPARE(w->incorrectCount, 0);
        QCOMPARE(f.labelCorrect->text(), QString());
        QCOMPARE(f.labelCorrect->styleSheet(), QStringLiteral("background-color: transparent; font-style:normal;"));
        QVERIFY(!f.leMatch->styleSheet().contains(QLatin1String("italic")));
        QVERIFY(std::none_of(w->isKeyPressed.begin(), w->isKeyPressed.end(), [](bool b) { return b; }));
        // The finished looks of the last pass are gone.
        for (int i = info.first; i <= info.last; ++i) {
            QCOMPARE(w->abcCells.at(i)->styleSheet(), looks::restingLetter(i));
            QCOMPARE(w->abcCellBackgrounds.at(i)->styleSheet(), looks::kRestingCell);
        }
        if (!random)
            QCOMPARE(f.leMatch->text(), first);
        QVERIFY(runsTimer(w.get(), w->gameClockTimerId));
    }

    // Stopping during a game: counts and clock value stay, the aids are
    // greyed, the controls take their stopped looks.
    void stopDuringGame()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        QCOMPARE(f.start->styleSheet(), QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: rgb(0, 94, 0);"));
        QCOMPARE(f.stop->styleSheet(), QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: black;"));
        QVERIFY(!f.menuStrovicKeyboard->isEnabled());
        QVERIFY(!f.animationOn->isEnabled());
        QCOMPARE(f.mustStopGameToAccess->styleSheet(),
                 QStringLiteral("background-color: transparent; font: italic 8pt 'MS Shell Dlg 2'; color:  red;"));
        QVERIFY(f.hint->isEnabled());
        lk::enter(w.get(), QStringLiteral("а"));
        lk::enter(w.get(), QStringLiteral("А"));
        w->gameClockSeconds = 7;
        f.stop->click();
        QVERIFY(!w->gameRunning);
        QCOMPARE(f.labelCorrect->text(), QStringLiteral("1"));
        QCOMPARE(f.labelIncorrect->text(), QStringLiteral("1"));
        QCOMPARE(f.leMatch->text(), QStringLiteral("б"));
        QCOMPARE(w->gameClockSeconds, 7);
        QVERIFY(!runsTimer(w.get(), w->gameClockTimerId));
        QVERIFY(f.off->isChecked());
        QCOMPARE(f.start->styleSheet(), QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: black;"));
        QCOMPARE(f.stop->styleSheet(), QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: maroon;"));
        QVERIFY(!f.goldenHighlight->isEnabled());
        QVERIFY(!f.lineHighlight->isEnabled());
        QCOMPARE(f.goldenHighlight->styleSheet(), looks::kHighlightButtonStopped);
        QVERIFY(f.hint->isEnabled());
        QVERIFY(f.menuStrovicKeyboard->isEnabled());
        QVERIFY(f.animationOn->isEnabled());
        QCOMPARE(f.mustStopGameToAccess->styleSheet(),
                 QStringLiteral("background-color: transparent;font: italic 8pt 'MS Shell Dlg 2'; color:  #6e6e6e"));
        QVERIFY(w->animationEnabled);
        QCOMPARE(f.animationOn->styleSheet(), QStringLiteral("color: blue;"));
        QCOMPARE(f.animationOff->styleSheet(), QStringLiteral("color: black;"));
        QVERIFY(w->isKeyPressed[0]);
        // A key after Stop judges nothing.
        lk::enter(w.get(), QStringLiteral("б"));
        QCOMPARE(w->correctCount, 1);
    }

    // Soft judges only on Space; Strict on every key, also one that types
    // nothing, but never an entry already judged that is still in the field.
    void rules()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        lk::typeText(w.get(), QStringLiteral("а"));
        QCOMPARE(w->correctCount, 0);
        QCOMPARE(f.leUser->text(), QStringLiteral("а"));
        lk::pressSpace(w.get());
        QCOMPARE(w->correctCount, 1);

        f.strict->click();
        QVERIFY(f.strict->isChecked());
        QVERIFY(!f.soft->isChecked());
        // "а" is still in the field, judged: Shift alone leaves it be.
        QCOMPARE(f.leUser->text(), QStringLiteral("а"));
        th::sendKey(w.get(), Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(w->correctCount, 1);
        QCOMPARE(w->incorrectCount, 0);
        lk::typeText(w.get(), QStringLiteral("б"));
        QCOMPARE(w->correctCount, 2);
        QCOMPARE(f.leMatch->text(), QStringLiteral("в"));
    }

    void difficulty_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("strict");
        QTest::newRow("start-up") << QStringList{} << false;
        QTest::newRow("Soft again") << QStringList{"soft"} << false;
        QTest::newRow("Strict") << QStringList{"strict"} << true;
        QTest::newRow("Strict again") << QStringList{"strict", "strict"} << true;
        QTest::newRow("Strict, Soft") << QStringList{"strict", "soft"} << false;
    }

    void difficulty()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, strict);
        auto w = lk::makeWindow();
        for (const QString &name : clicks)
            th::find<QPushButton>(w.get(), name)->click();
        Ui::quorvane &f = *w->ui;
        QCOMPARE(f.strict->isChecked(), strict);
        QCOMPARE(f.soft->isChecked(), !strict);
        QCOMPARE(f.strict->styleSheet(), strict ? QStringLiteral("color: blue;") : QStringLiteral("color: black;"));
        QCOMPARE(f.soft->styleSheet(), strict ? QStringLiteral("color: black;") : QStringLiteral("color: blue;"));
        QCOMPARE(f.displayStrict->isHidden(), !strict);
        QCOMPARE(f.displaySoft->isHidden(), strict);
    }

    // The letter set or direction changed during a game never moves an
    // index outside the 94 characters: the target stays on the last one.
    void widenedSetKeepsTarget_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("startSet");
        QTest::addColumn<QString>("endCharacter");
        QTest::newRow("Forward Number Line, then Everything") << "Forward" << "NumberLine" << "/";
        QTest::newRow("Forward Uppercase, then Everything") << "Forward" << "Consonants" << "/";
        QTest::newRow("Reverse Lowercase, then Everything") << "Reverse" << "Various" << "а";
        QTest::newRow("Reverse Uppercase, then Everything") << "Reverse" << "Consonants" << "а";
    }

    void widenedSetKeepsTarget()
    {
        QFETCH(QString, direction);
        QFETCH(QString, startSet);
        QFETCH(QString, endCharacter);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), direction, startSet, false);
        lk::tutorialButton(w.get(), direction, QStringLiteral("All"))->click();
        QCOMPARE(w->letterSetSize, 94);
        int entries = 0;
        while (w->gameRunning && entries < 200) {
            lk::enter(w.get(), f.leMatch->text());
            ++entries;
            QVERIFY(w->forwardIndex >= 0 && w->forwardIndex < 94);
            QVERIFY(w->reverseIndex >= 0 && w->reverseIndex < 94);
            QVERIFY(w->letters.contains(f.leMatch->text()));
        }
        QCOMPARE(entries, 94);
        QVERIFY(w->passCompleted);
        QCOMPARE(f.leMatch->text(), endCharacter);
        QCOMPARE(f.labelCorrect->text(), QStringLiteral("94"));
    }

    // A smaller set during a game stops the judging once the count passes
    // its size; a changed direction makes every entry count as neither.
    void narrowedSetAndChangedDirection()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("All"), false);
        for (int i = 0; i < 40; ++i)
            lk::enter(w.get(), f.leMatch->text());
        QCOMPARE(w->correctCount, 40);
        lk::tutorialButton(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"))->click();
        lk::enter(w.get(), f.leMatch->text());
        QCOMPARE(w->correctCount, 40);
        QVERIFY(w->gameRunning);

        lk::tutorialButton(w.get(), QStringLiteral("Reverse"), QStringLiteral("All"))->click();
        const QString target = f.leMatch->text();
        lk::enter(w.get(), target);
        QCOMPARE(w->correctCount, 40);
        QCOMPARE(w->incorrectCount, 0);
        QCOMPARE(f.leMatch->text(), target);
        QVERIFY(w->reverseIndex >= 0 && w->reverseIndex < 94);
    }

    // A pass over, another letter set chosen by its tutorial button (whose
    // animation plays: a stopped game turns it on), then the key that judges
    // under the rule in force, Space (Soft) or Shift alone (Strict): the
    // last entry stays in its field and the counts stay, on screen and
    // behind it, however long one waits. The new set is larger than the
    // count (which lets the judging checks through), smaller, or as large.
    void newSetAfterThePassKeepsEntryAndCounts_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("passSet");
        QTest::addColumn<QString>("newSet");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("lastEntry");
        QTest::addColumn<int>("passLength");

        const struct {
            const char *passSet;
            const char *newSet;
            int newSize;
            const char *forwardLast;
            const char *reverseLast;
            int passLength;
        } changes[] = {
            {"Various", "All", 94, "я", "а", 33},
            {"NumberLine", "Consonants", 33, "/", "1", 28},
            {"All", "NumberLine", 28, "/", "а", 94},
            {"Consonants", "Various", 33, "Я", "А", 33},
        };
        for (const char *direction : {"Forward", "Reverse"}) {
            const bool forward = qstrcmp(direction, "Forward") == 0;
            for (const auto &change : changes) {
                for (const bool strict : {false, true}) {
                    QTest::addRow("%s %s, then %s, %s", direction, change.passSet, change.newSet,
                                  strict ? "Strict, Shift" : "Soft, Space")
                        << QString::fromLatin1(direction) << QString::fromLatin1(change.passSet)
                        << QString::fromLatin1(change.newSet) << change.newSize << strict
                        << QString::fromUtf8(forward ? change.forwardLast : change.reverseLast) << change.passLength;
                }
            }
        }
    }

    void newSetAfterThePassKeepsEntryAndCounts()
    {
        QFETCH(QString, direction);
        QFETCH(QString, passSet);
        QFETCH(QString, newSet);
        QFETCH(int, newSize);
        QFETCH(bool, strict);
        QFETCH(QString, lastEntry);
        QFETCH(int, passLength);

        strovic::setVirtualClock(true);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), direction, passSet, strict);
        lk::enter(w.get(), wrongFor(*w, f.leMatch->text()));
        TH_VERIFY_NO_REPORT(lk::playToEnd(w.get()));
        // The clears the entries of the pass scheduled have all come.
        strovic::advanceVirtualClock(1000);

        // What a learner reads of the last entry and the counts, and the
        // members behind the counts, in one line.
        const QString italic = QStringLiteral("background-color: transparent; font-style:italic;");
        const auto entryAndCounts = [&] {
            const bool italics = f.labelCorrect->styleSheet() == italic && f.labelIncorrect->styleSheet() == italic;
            return QStringLiteral("entry \"%1\", counts %2/%3, shown %4/%5 %6")
                .arg(f.leUser->text())
                .arg(w->correctCount)
                .arg(w->incorrectCount)
                .arg(f.labelCorrect->text(), f.labelIncorrect->text(),
                     italics ? QStringLiteral("in italics") : QStringLiteral("upright"));
        };
        const QString atTheEnd =
            QStringLiteral("entry \"%1\", counts %2/1, shown %2/1 in italics").arg(lastEntry).arg(passLength);
        QCOMPARE(entryAndCounts(), atTheEnd);
        QVERIFY(!w->gameRunning);

        lk::tutorialButton(w.get(), direction, newSet)->click();
        QCOMPARE(w->letterSetSize, newSize);
        if (strict)
            th::sendKey(w.get(), Qt::Key_Shift, Qt::ShiftModifier);
        else
            lk::pressSpace(w.get());
        QCOMPARE(entryAndCounts(), atTheEnd);
        // Long enough for a clear at any delay and for the whole tutorial
        // animation of the largest set.
        strovic::advanceVirtualClock(12000);
        QCOMPARE(entryAndCounts(), atTheEnd);
        QCOMPARE(strovic::virtualClockPending(), 0);
    }

    // The end of an ordered pass marks its final character and shows the
    // key picture on its key while one is chosen.
    void finalKeyPicture_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("image");
        QTest::newRow("Forward Lowercase") << "Forward" << "Various" << "img26";
        QTest::newRow("Forward Uppercase") << "Forward" << "Consonants" << "img26";
        QTest::newRow("Forward Number Line") << "Forward" << "NumberLine" << "img42";
        QTest::newRow("Forward Everything") << "Forward" << "All" << "img42";
        QTest::newRow("Reverse Lowercase") << "Reverse" << "Various" << "img6";
        QTest::newRow("Reverse Uppercase") << "Reverse" << "Consonants" << "img6";
        QTest::newRow("Reverse Number Line") << "Reverse" << "NumberLine" << "img28";
        QTest::newRow("Reverse Everything") << "Reverse" << "All" << "img6";
    }

    void finalKeyPicture()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QString, image);
        auto w = lk::makeWindow();
        w->keysImage.chosen = QStringLiteral("1");
        lk::startGame(w.get(), direction, set, true);
        TH_VERIFY_NO_REPORT(lk::playToEnd(w.get()));
        QLabel *label = th::find<QLabel>(w.get(), image);
        QVERIFY(!label->isHidden());
        QCOMPARE(label->movie(), &w->keysImage.movie);
    }

    // The message centre asks to play again two seconds after the end.
    void playAgainPrompt()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Reverse"), QStringLiteral("NumberLine"), false);
        TH_VERIFY_NO_REPORT(lk::playToEnd(w.get()));
        TH_TRY_COMPARE(f.display2->text(), QStringLiteral("Would you like\nto play again?"));
    }
};

STROVIC_TEST_MAIN(TestLessonsGame)
#include "tst_lessons_game.moc"
