// The shared helpers every subsystem relies on: slot scheduling by name,
// timer ids, the sound seam, and the harness's own traps.

#include "harness.h"
#include "scheduler.h"
#include "sounds.h"
#include "timers.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimerEvent>

namespace {
class Target : public QObject
{
    Q_OBJECT
public:
    int runs = 0;
    QList<int> timerEvents;
    // What the slots below ran, in order.
    QStringList log;
public slots:
    void ping() { ++runs; }
    void first() { log << QStringLiteral("first"); }
    void second() { log << QStringLiteral("second"); }
    // Asks for `second` 100 ms later, as the program's chains do.
    void chain()
    {
        log << QStringLiteral("chain");
        strovic::scheduleSlot(100, this, "second");
    }

protected:
    void timerEvent(QTimerEvent *e) override { timerEvents.append(e->timerId()); }
};

class PressWindow : public QMainWindow
{
public:
    QLabel *a = new QLabel(this);
    QLabel *b = new QLabel(this);
    QStringList pressed;
    PressWindow()
    {
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        a->setGeometry(0, 0, 50, 50);
        b->setGeometry(60, 0, 50, 50);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        for (QLabel *l : {a, b}) {
            if (l->underMouse())
                pressed.append(l->objectName());
        }
    }
};
} // namespace

class TestFoundation : public QObject
{
    Q_OBJECT
private slots:
    void scheduledSlotRunsOnceAfterItsDelay()
    {
        Target t;
        strovic::scheduleSlot(30, &t, "ping");
        QCOMPARE(t.runs, 0);
        TH_TRY_COMPARE(t.runs, 1);
        QTest::qWait(80);
        QCOMPARE(t.runs, 1);
    }

    void scheduleIsRecordedForTests()
    {
        Target t;
        strovic::clearRecordedSchedule();
        strovic::setScheduleRecording(true);
        strovic::scheduleSlot(300, &t, "ping");
        strovic::scheduleSlot(0, &t, "ping");
        strovic::setScheduleRecording(false);
        const auto schedule = strovic::recordedSchedule();
        QCOMPARE(schedule.size(), 2);
        QCOMPARE(schedule[0].delayMs, 300);
        QCOMPARE(schedule[0].slot, QByteArray("ping"));
        QCOMPARE(schedule[0].receiver.data(), &t);
        QCOMPARE(schedule[1].delayMs, 0);
        strovic::clearRecordedSchedule();
    }

    void unknownSlotIsReportedAndNeverRun()
    {
        Target t;
        QByteArray reported;
        strovic::setUnknownSlotHandler([&](const QByteArray &slot) { reported = slot; });
        strovic::scheduleSlot(0, &t, "pong");
        QCOMPARE(reported, QByteArray("pong"));
        QTest::qWait(20);
        QCOMPARE(t.runs, 0);
    }

    void unknownSlotFailsTheRunningTest()
    {
        Target t;
        th::failOnUnknownSlots();
        QEXPECT_FAIL("", "a misspelt slot fails the running test", Continue);
        strovic::scheduleSlot(0, &t, "pong");
    }

    void scheduledSlotOfADeadReceiverNeverRuns()
    {
        auto *t = new Target;
        strovic::scheduleSlot(20, t, "ping");
        delete t;
        QTest::qWait(60); // would crash or touch freed memory if the timer fired
    }

    // On the virtual clock a slot runs only once the clock has been advanced
    // to its time; slots run earliest first, in the order asked among equal
    // times, and a slot's own schedule comes due within the same advance.
    void virtualClockRunsDueSlotsInTimeOrder()
    {
        Target t;
        strovic::setVirtualClock(true);
        strovic::scheduleSlot(300, &t, "first");
        strovic::scheduleSlot(50, &t, "chain");
        strovic::scheduleSlot(300, &t, "second");
        strovic::scheduleSlot(0, &t, "first");
        QCoreApplication::processEvents();
        QVERIFY(t.log.isEmpty());
        QCOMPARE(strovic::virtualClockPending(), 4);

        strovic::advanceVirtualClock(49);
        QCOMPARE(t.log, QStringList({"first"}));
        strovic::advanceVirtualClock(200); // now 249: chain at 50 asked for second at 150
        QCOMPARE(t.log, QStringList({"first", "chain", "second"}));
        strovic::advanceVirtualClock(51); // now 300
        QCOMPARE(t.log, QStringList({"first", "chain", "second", "first", "second"}));
        QCOMPARE(strovic::virtualClockPending(), 0);
        strovic::setVirtualClock(false);
    }

    // A receiver that dies while its slot waits is skipped; what is still
    // queued when the clock is turned off runs on real timers after all.
    void virtualClockDropsDeadReceiversAndHandsBackTheRest()
    {
        auto *dead = new Target;
        Target alive;
        strovic::setVirtualClock(true);
        strovic::scheduleSlot(10, dead, "ping");
        strovic::scheduleSlot(20, &alive, "ping");
        delete dead;
        strovic::advanceVirtualClock(10); // would touch freed memory if run
        QCOMPARE(strovic::virtualClockPending(), 1);
        strovic::setVirtualClock(false);
        QCOMPARE(strovic::virtualClockPending(), 0);
        TH_TRY_COMPARE(alive.runs, 1);
    }

    void restartingATimerKillsTheRunningOne()
    {
        Target t;
        int id = 0;
        strovic::restartTimer(&t, id, 10);
        const int first = id;
        QVERIFY(first != 0);
        strovic::restartTimer(&t, id, 10);
        QVERIFY(id != 0);
        QTest::qWait(60);
        t.timerEvents.removeAll(id);
        QVERIFY2(t.timerEvents.isEmpty(), "the first timer was still running");
        strovic::stopTimer(&t, id);
        QCOMPARE(id, 0);
    }

    void stoppingTwiceNeverStopsAnotherTimer()
    {
        Target t;
        int mine = 0;
        int other = 0;
        strovic::restartTimer(&t, mine, 10);
        strovic::stopTimer(&t, mine);
        strovic::restartTimer(&t, other, 10); // may reuse the freed id
        strovic::stopTimer(&t, mine);         // must not kill `other`
        t.timerEvents.clear();
        TH_TRY_VERIFY(t.timerEvents.contains(other));
        strovic::stopTimer(&t, other);
    }

    void soundSeamSkipsEmptyPathsAndKeepsOnePlayerPerPath()
    {
        QStringList played;
        strovic::setSoundRecorder([&](const QString &p) { played.append(p); });
        strovic::playSound(QString());
        strovic::playSound(QStringLiteral(":/new/prefix1/silence.wav"));
        QCOMPARE(played, QStringList{QStringLiteral(":/new/prefix1/silence.wav")});
        strovic::setSoundRecorder({});

        const int before = strovic::soundPlayerCount();
        strovic::playSound(QStringLiteral(":/new/prefix1/silence.wav"));
        strovic::playSound(QStringLiteral(":/new/prefix1/silence.wav"));
        strovic::playSound(QString());
        QCOMPARE(strovic::soundPlayerCount(), before + 1);
        th::recordSounds();
    }

    void connectWarningFailsTheTest()
    {
        Target t;
        th::trapConnects();
        QEXPECT_FAIL("", "a connect to a missing slot fails the running test", Continue);
        QObject::connect(&t, SIGNAL(destroyed()), &t, SLOT(noSuchSlot()));
        QVERIFY(!th::connectWarnings().isEmpty());
    }

    void pressAtMarksOnlyTheLabelUnderTheMouse()
    {
        PressWindow w;
        th::pressAt(&w, w.b);
        th::pressAt(&w, w.a, Qt::RightButton);
        QCOMPARE(w.pressed, QStringList{QStringLiteral("b")});
        QVERIFY(!w.b->underMouse());
    }

    void findByPathTellsWindowsApart()
    {
        QMainWindow one;
        QMainWindow two;
        one.setObjectName(QStringLiteral("one"));
        two.setObjectName(QStringLiteral("two"));
        auto *l1 = new QLabel(&one);
        auto *l2 = new QLabel(&two);
        l1->setObjectName(QStringLiteral("closeButton"));
        l2->setObjectName(QStringLiteral("closeButton"));
        QCOMPARE(th::findByPath(QStringLiteral("two/closeButton")), l2);
        QCOMPARE(th::findByPath(QStringLiteral("one/closeButton")), l1);
        QCOMPARE(th::findByPath(QStringLiteral("one")), &one);
    }

    // A comparison of two texts names every line that differs, with both,
    // and a last line end that only one of them has.
    void differencesNameEveryLine_data()
    {
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QString>("report");
        QTest::newRow("the same") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << QString();
        QTest::newRow("two lines apart") << QByteArray("a\nb\nc\nd\n") << QByteArray("a\nB\nc\nD\n")
                                         << "2 of 4 lines differ:\n"
                                            "line 2\n  expected: \"b\"\n  actual:   \"B\"\n"
                                            "line 4\n  expected: \"d\"\n  actual:   \"D\"";
        QTest::newRow("a line more, a blank and a carriage return shown")
            << QByteArray("a \nb\n") << QByteArray("a\r\nb\nc\n")
            << "2 of 3 lines differ:\n"
               "line 1\n  expected: \"a \"\n  actual:   \"a\\r\"\n"
               "line 3\n  expected: (none)\n  actual:   \"c\"";
        QTest::newRow("no last line end") << QByteArray("a\nb\n") << QByteArray("a\nb")
                                          << "The lines are the same. The expected last line ends with a "
                                             "line end, the actual one does not.";
    }
    void differencesNameEveryLine()
    {
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, actual);
        QFETCH(QString, report);
        QCOMPARE(th::differences(expected, actual), report);
    }

    // A step repeated until something holds stops at its bound, and at once
    // when the test has failed meanwhile, saying what it last saw.
    void stepUntilIsBounded()
    {
        int steps = 0;
        const auto step = [&steps] { ++steps; };
        const auto seen = [&steps] { return QStringLiteral("%1 steps").arg(steps); };
        QCOMPARE(th::stepUntil(QStringLiteral("three"), 10, [&steps] { return steps == 3; }, step, seen), QString());
        QCOMPARE(steps, 3);
        steps = 0;
        QCOMPARE(th::stepUntil(QStringLiteral("never"), 5, [] { return false; }, step, seen),
                 QStringLiteral("Waited for never through 5 steps, and gave up. Last seen: 5 steps"));
        QCOMPARE(steps, 5);
    }
};

STROVIC_TEST_MAIN(TestFoundation)
#include "tst_foundation.moc"
