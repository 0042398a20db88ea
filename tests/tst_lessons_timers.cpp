// The periodic timers of the main window: which start and stop operation
// owns which id, and one tick of each, delivered as a timer event.

#include "harness.h"
#include "lessons_gradient.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "region_looks.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimerEvent>

namespace {

QList<int> runningTimers(QObject *owner)
{
    QList<int> ids;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
    for (const auto &timer : timers)
        ids.append(timer.timerId);
    return ids;
}

int intervalOf(QObject *owner, int id)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
    for (const auto &timer : timers) {
        if (timer.timerId == id)
            return timer.interval;
    }
    return -1;
}

void tick(quorvane *w, int id)
{
    QTimerEvent event(id);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestLessonsTimers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    void noTimerAtStartUp()
    {
        auto w = lk::makeWindow();
        QVERIFY(runningTimers(w.get()).isEmpty());
        for (int id : {w->blinkTimerId, w->gameClockTimerId, w->fadeExampleTimerId, w->rotateTimerId,
                       w->pulsateTimerId})
            QCOMPARE(id, 0);
        QVERIFY(w->startAnimationReady);
    }

    // A game runs the blink timer and the clock, each a 1000 ms timer; a
    // stop kills both and zeroes their ids; a second stop, or a new start,
    // never kills a timer that is not its own.
    void gameTimers()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        QCOMPARE(runningTimers(w.get()).size(), 2);
        QCOMPARE(intervalOf(w.get(), w->blinkTimerId), 1000);
        QCOMPARE(intervalOf(w.get(), w->gameClockTimerId), 1000);

        // A restart replaces both timers rather than adding to them.
        f.start->click();
        QCOMPARE(runningTimers(w.get()).size(), 2);

        f.stop->click();
        QCOMPARE(w->blinkTimerId, 0);
        QCOMPARE(w->gameClockTimerId, 0);
        QVERIFY(runningTimers(w.get()).isEmpty());

        const int other = w->startTimer(500);
        f.stop->click();
        f.off->click();
        w->killChebTimer();
        QCOMPARE(runningTimers(w.get()), QList<int>{other});
        w->killTimer(other);
    }

    // "Off" pauses the clock, "On" goes on from the value shown, also
    // without a game.
    void clockSwitch()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.on->click();
        QVERIFY(f.on->isChecked());
        QCOMPARE(intervalOf(w.get(), w->gameClockTimerId), 1000);
        tick(w.get(), w->gameClockTimerId);
        tick(w.get(), w->gameClockTimerId);
        QCOMPARE(f.lcd->intValue(), 2);
        f.off->click();
        QVERIFY(f.off->isChecked());
        QCOMPARE(w->gameClockTimerId, 0);
        f.on->click();
        tick(w.get(), w->gameClockTimerId);
        QCOMPARE(f.lcd->intValue(), 3);
        QCOMPARE(runningTimers(w.get()).size(), 1);
    }

    // Three digits: from the 1000th second on the display keeps 999.
    void clockOverflow()
    {
        auto w = lk::makeWindow();
        w->startCounter();
        w->gameClockSeconds = 998;
        tick(w.get(), w->gameClockTimerId);
        QCOMPARE(w->ui->lcd->intValue(), 999);
        const QImage shown = w->ui->lcd->grab().toImage();
        QSignalSpy overflow(w->ui->lcd, &QLCDNumber::overflow);
        tick(w.get(), w->gameClockTimerId);
        tick(w.get(), w->gameClockTimerId);
        QCOMPARE(w->gameClockSeconds, 1001);
        QCOMPARE(overflow.count(), 2);
        QCOMPARE(w->ui->lcd->grab().toImage(), shown);
        // The picture does tell numbers apart.
        w->ui->lcd->display(998);
        QVERIFY(w->ui->lcd->grab().toImage() != shown);
    }

    // Every 20th blink tick schedules six picture changes, later as the
    // count grows; a stop starts the count again.
    void blink()
    {
        auto w = lk::makeWindow();
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        strovic::clearRecordedSchedule();
        for (int i = 0; i < 19; ++i)
            tick(w.get(), w->blinkTimerId);
        QVERIFY(strovic::recordedSchedule().isEmpty());
        tick(w.get(), w->blinkTimerId);
        QList<QPair<QByteArray, int>> expected{{"cheb0", 20},   {"cheb1", 220},  {"cheb2", 270},
                                               {"cheb1", 2020}, {"cheb2", 4020}, {"cheb0", 6020}};
        QList<QPair<QByteArray, int>> got;
        for (const auto &entry : strovic::recordedSchedule())
            got.append({entry.slot, entry.delayMs});
        QCOMPARE(got, expected);
        w->ui->stop->click();
        QCOMPARE(w->blinkTicks, 0);
    }

    // The instructor looks up only while the match field is enabled.
    void instructorPictures()
    {
        auto w = lk::makeWindow();
        const auto shows = [&](int picture) {
            return w->ui->piclabel1->pixmap(Qt::ReturnByValue).toImage() == w->instructorPictures.at(picture).toImage();
        };
        QVERIFY(shows(0));
        w->cheb2();
        QVERIFY(shows(0));
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        w->cheb1();
        QVERIFY(shows(1));
        w->cheb2();
        QVERIFY(shows(2));
        w->cheb0();
        QVERIFY(shows(0));
    }

    // Five turns of 45 degrees, then the rotation stops itself.
    void rotate()
    {
        auto w = lk::makeWindow();
        const QSize start = w->ui->piclabel1->pixmap(Qt::ReturnByValue).size();
        w->rotateTimerId = w->startTimer(50);
        for (int i = 1; i <= 4; ++i) {
            tick(w.get(), w->rotateTimerId);
            QCOMPARE(w->rotateTicks, i);
        }
        const int id = w->rotateTimerId;
        tick(w.get(), id);
        QCOMPARE(w->rotateTicks, 0);
        QCOMPARE(w->rotateTimerId, 0);
        QVERIFY(!runningTimers(w.get()).contains(id));
        const QSize turned = w->ui->piclabel1->pixmap(Qt::ReturnByValue).size();
        QVERIFY(turned.width() > start.width() && turned.height() > start.height());
    }

    // The stop texts of the pulsating gradient, by tick from start-up.
    void pulsateStops_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("stop");
        QTest::newRow("1") << 1 << "0";
        QTest::newRow("2") << 2 << "0.01";
        QTest::newRow("84") << 84 << "0.83";
        QTest::newRow("85") << 85 << "0.839999";
        QTest::newRow("91") << 91 << "0.899999";
        QTest::newRow("92") << 92 << "0.909999";
        QTest::newRow("93") << 93 << "0.899999";
        QTest::newRow("173") << 173 << "0.1";
        QTest::newRow("174") << 174 << "0.09";
        QTest::newRow("175") << 175 << "0.1";
    }

    void pulsateStops()
    {
        QFETCH(int, tick);
        QFETCH(QString, stop);
        auto w = lk::makeWindow();
        w->pulsateTimerId = w->startTimer(100);
        for (int i = 0; i < tick; ++i)
            ::tick(w.get(), w->pulsateTimerId);
        QCOMPARE(w->gamePlayColours.stop, stop);
        w->killTimer(w->pulsateTimerId);
    }

    // Which box a tick restyles, and with what: background + border with no
    // radius in front.
    void pulsateTargets_data()
    {
        QTest::addColumn<QString>("boxChoice");
        QTest::addColumn<bool>("match");
        QTest::addColumn<bool>("entry");
        QTest::newRow("Both") << "yourEntryCm_2" << true << true;
        QTest::newRow("Match This") << "matchThisCm" << true << false;
        QTest::newRow("Your Entry") << "yourEntryCm" << false << true;
    }

    void pulsateTargets()
    {
        QFETCH(QString, boxChoice);
        QFETCH(bool, match);
        QFETCH(bool, entry);
        auto w = lk::makeWindow();
        th::find<QRadioButton>(w.get(), boxChoice)->setChecked(true);
        const QString matchBefore = w->ui->leMatchBg->styleSheet();
        const QString entryBefore = w->ui->leUserBg->styleSheet();
        // The border the boxes start with, which a background-only pulse keeps.
        const QString border = QStringLiteral("border: 1px solid #6e6e6e;");
        QCOMPARE(w->gamePlayColours.border.sheet, border);
        w->pulsateTimerId = w->startTimer(100);
        tick(w.get(), w->pulsateTimerId);
        const QString sheet = regionLooks::background(27, 1, "white", "white", "0") + border;
        QCOMPARE(w->gamePlayColours.border.sheet, border);
        QCOMPARE(w->ui->leMatchBg->styleSheet(), match ? sheet : matchBefore);
        QCOMPARE(w->ui->leUserBg->styleSheet(), entry ? sheet : entryBefore);
        w->killTimer(w->pulsateTimerId);
    }

    // "Both Background and Border" with a solid border: the border goes.
    void pulsateBothSolidBorder()
    {
        auto w = lk::makeWindow();
        w->ui->animateGradientBothGamePlay->setChecked(true);
        w->gamePlayColours.border.type = 0;
        w->pulsateTimerId = w->startTimer(100);
        tick(w.get(), w->pulsateTimerId);
        QCOMPARE(w->gamePlayColours.border.sheet, QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;"));
        w->killTimer(w->pulsateTimerId);
    }

    // The pulse's texts are the game boxes' own (region_looks.h): with
    // colours BG and BGG (at stop 0), the radial pair RBG and RBGG for the
    // centred radial type, the same for the border (BO), stop ".4" and
    // width "3".
    void gradientTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        namespace rl = regionLooks;
        for (int type = 0; type < 6; ++type) {
            const QString radial = type == 4 ? QStringLiteral("R") : QString();
            QTest::addRow("%d", type) << type << rl::background(27, type, radial + "BG", radial + "BGG", ".4")
                                      << rl::border(27, type, radial + "BO", radial + "BOG", ".4", "3");
        }
        QTest::newRow("6") << 6 << "" << "";
    }

    void gradientTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, background);
        QFETCH(QString, border);
        namespace g = strovic::gamePlayGradient;
        const g::Colors colors{"BG", "BGG", "BO", "BOG", "RBG", "RBGG", "RBO", "RBOG"};
        QCOMPARE(g::backgroundText(type, colors, ".4"), background);
        QCOMPARE(g::borderText(type, g::BorderForm::Plain, colors, "3", ".4"), border);
        if (type != 0)
            QCOMPARE(g::borderText(type, g::BorderForm::Both, colors, "3", ".4"), border);
    }
};

STROVIC_TEST_MAIN(TestLessonsTimers)
#include "tst_lessons_timers.moc"
