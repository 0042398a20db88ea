// What the shadow groups must get right beyond their offsets: a distance
// slider moved any way re-applies its group once; a shadow that replaces a
// key fade's effect leaves no running fade behind and shows the legend
// whole; every effect made is installed, however often the groups run; and
// the box shadow option that a fade-back ticks is unticked 7500 ms later.

#include "harness.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QChildEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMetaObject>
#include <QSet>
#include <QSlider>
#include <QWheelEvent>

namespace {

// Counts the objects made under the window while it is installed: one run
// of the English legend group makes its 55 drop shadows and nothing else.
class ShadowBirths : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && !static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++count;
        return false;
    }
};

constexpr int kEnglishGroupSize = 55;

QGraphicsDropShadowEffect *shadowOf(QWidget *widget)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
}

int liveAnimations(const quorvane &w)
{
    return w.findChildren<QAbstractAnimation *>().size();
}

// The effects that live under the window, and those its widgets carry.
QSet<QGraphicsEffect *> effectChildren(quorvane &w)
{
    const auto list = w.findChildren<QGraphicsEffect *>(QString(), Qt::FindDirectChildrenOnly);
    return QSet<QGraphicsEffect *>(list.begin(), list.end());
}

QSet<QGraphicsEffect *> installedEffects(quorvane &w)
{
    QSet<QGraphicsEffect *> found;
    for (QWidget *each : w.findChildren<QWidget *>())
        if (each->graphicsEffect())
            found << each->graphicsEffect();
    return found;
}

QList<strovic::ScheduledSlot> scheduleOf(const QByteArray &slot)
{
    QList<strovic::ScheduledSlot> found;
    for (const strovic::ScheduledSlot &entry : strovic::recordedSchedule())
        if (entry.slot == slot)
            found << entry;
    return found;
}

// Runs a recorded slot now, by its name, as its timer would.
void runRecorded(const strovic::ScheduledSlot &entry)
{
    QVERIFY(entry.receiver);
    QVERIFY(QMetaObject::invokeMethod(entry.receiver.data(), entry.slot.constData()));
}

} // namespace

class TestShadowsMends : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    // However the learner moves the English legends' distance slider, the
    // shadows move with it, made once per step.
    void sliderMovedAnyWay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("drag") << "drag";
        QTest::newRow("arrow key") << "key";
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("click on the groove") << "groove";
    }
    void sliderMovedAnyWay()
    {
        QFETCH(QString, how);
        auto w = th::makeMainWindow();
        QSlider *slider = w->ui->sliderTextShadowEng;
        QCheckBox *box = w->ui->textShadowEnglish;
        box->click();
        QCOMPARE(shadowOf(w->ui->r1_3)->offset(), QPointF(4, 4));
        slider->resize(20, 100);

        ShadowBirths births;
        w->installEventFilter(&births);
        if (how == "drag") {
            slider->setSliderDown(true);
            slider->setSliderPosition(3);
            slider->setSliderDown(false);
        } else if (how == "key") {
            QTest::keyClick(slider, Qt::Key_Up);
        } else if (how == "wheel") {
            QWheelEvent wheel(QPointF(10, 50), slider->mapToGlobal(QPoint(10, 50)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
        } else {
            // The top end of a vertical slider is its maximum.
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
        }
        w->removeEventFilter(&births);

        QVERIFY2(slider->value() > 2, qPrintable(QString::number(slider->value())));
        const int d = slider->value() + 2;
        for (QLabel *legend : {w->ui->r1_3, w->ui->aKeysMap4, w->ui->labelShiftLeft}) {
            QCOMPARE(shadowOf(legend)->offset(), QPointF(d, d));
            QCOMPARE(shadowOf(legend)->color(), QColor("#484848"));
        }
        QCOMPARE(w->englishLegendShadow.distance, d);
        QCOMPARE(births.count, kEnglishGroupSize);
    }

    // A shadow group that runs while keys fade takes the legends over: the
    // fades' animations end with their effects, and the legends show whole.
    void shadowReplacesAFade()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        w->fadeOut1();
        w->fadeOut6();
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(f.r22_2->graphicsEffect()));
        QVERIFY(liveAnimations(*w) > 0);

        f.textShadowQuorvaneLow->click(); // r22_2 (ф on key 1), r1_2 (а on key 6)
        f.textShadowEnglish->click();     // r1_3, r6_3
        f.shadowKeys->click();            // bg1, bg6
        for (QLabel *layer : {f.r22_2, f.r1_2, f.r1_3, f.r6_3, f.bg1, f.bg6}) {
            QVERIFY2(shadowOf(layer), qPrintable(layer->objectName()));
            QCOMPARE(shadowOf(layer)->color(), QColor("#484848"));
        }
        // The key images, the upper legends and the home-row mark keep
        // fading; every animation ends and goes.
        TH_TRY_COMPARE(liveAnimations(*w), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QLabel *layer : {f.r22_2, f.r1_2, f.r1_3, f.r6_3, f.bg1, f.bg6})
            QVERIFY(shadowOf(layer));
        auto *image = qobject_cast<QGraphicsOpacityEffect *>(f.img1->graphicsEffect());
        QVERIFY(image);
        QCOMPARE(image->opacity(), 0.0);
        QCOMPARE(effectChildren(*w), installedEffects(*w));

        // And a fade after a shadow takes the legend back.
        w->fadeIn1();
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(f.r22_2->graphicsEffect()));
        TH_TRY_COMPARE(liveAnimations(*w), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(effectChildren(*w), installedEffects(*w));
    }

    // Every effect the groups make is on a widget, whatever the switches
    // and "Include Header" say (a game-play group with both off makes no
    // caption shadow), and many runs leave as many as one.
    void everyEffectIsInstalled()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        const auto runAll = [&w, &f](bool on, bool header) {
            for (QCheckBox *box : {f.textShadowQuorvaneAbc, f.textShadowQuorvaneLowAbc, f.textShadowQuorvane,
                                   f.textShadowQuorvaneLow, f.textShadowEnglish, f.textShadowQuorvaneAbcBg,
                                   f.textShadowQuorvaneLowAbcBg, f.shadowKeys, f.shadowKeys_2, f.tsGamePlayText,
                                   f.tsGamePlayBg, f.tsGamePlayText_2, f.tsGamePlayBg_2})
                box->setChecked(on);
            f.matchThisCb->setChecked(header);
            f.yourEntryCb->setChecked(header);
            w->textShadowQuorvaneAbc_function();
            w->textShadowQuorvaneLowAbc_function();
            w->textShadowQuorvane_function();
            w->textShadowQuorvaneLow_function();
            w->textShadowEnglish_function();
            w->textShadowQuorvaneAbcBg_function();
            w->textShadowQuorvaneLowAbcBg_function();
            w->shadowKeys_function();
            w->shadowKeys_2_function();
            w->tsGamePlayText_function();
            w->tsGamePlayBg_function();
            w->tsGamePlayText_2_function();
            w->tsGamePlayBg_2_function();
        };
        // Both off first: the captions get nothing.
        runAll(false, false);
        QCOMPARE(effectChildren(*w), installedEffects(*w));
        QVERIFY(!f.matchThis->graphicsEffect());
        QVERIFY(!f.yourEntryBg->graphicsEffect());

        for (int round = 0; round < 4; ++round) {
            runAll(round & 1, round & 2);
            QCOMPARE(effectChildren(*w), installedEffects(*w));
        }
        // Ten tab labels, 13 groups' widgets (55 + 48 + 48 + 47 * 4 + 28 +
        // 27 + 4 fields) and the four captions.
        const int expected = 10 + 55 + 48 + 48 + 4 * 47 + 28 + 27 + 4 + 4;
        QCOMPARE(effectChildren(*w).size(), expected);
        for (int round = 0; round < 100; ++round) {
            runAll(round & 1, round & 2);
            w->shadowThClear();
        }
        QCOMPARE(effectChildren(*w).size(), expected);
        QCOMPARE(effectChildren(*w), installedEffects(*w));
    }

    // A preset's step for a group sets what it is given and makes the
    // group's shadows once, with every setting in place, then its swatch.
    void presetStepMakesTheShadowsOnce()
    {
        auto w = th::makeMainWindow();
        ShadowBirths births;
        w->installEventFilter(&births);
        strovic::shadows::GroupStep step;
        step.on = true;
        step.corner = strovic::shadows::Corner::TopRight;
        step.distance = 0;
        step.tricks = 2;
        step.color = QStringLiteral("maroon");
        step.swatch = QStringLiteral("background-color: maroon;");
        w->applyShadowGroupStep(strovic::shadows::Group::OddKeys, step);
        w->removeEventFilter(&births);
        QCOMPARE(births.count, 28);
        Ui::quorvane &f = *w->ui;
        QVERIFY(f.shadowKeys->isChecked());
        QVERIFY(f.topRight->isChecked());
        QCOMPARE(f.sliderTextShadowKeyboardBg->value(), 0);
        QCOMPARE(f.sliderTricks->value(), 2);
        QCOMPARE(f.textShadowEnglishBgDisplay->styleSheet(), QStringLiteral("background-color: maroon;"));
        QCOMPARE(shadowOf(f.bg28)->offset(), QPointF(2, -2));
        QCOMPARE(shadowOf(f.bg27)->offset(), QPointF(2, 2));
        QCOMPARE(shadowOf(f.bg27)->color(), QColor(128, 0, 0));
    }

    // A fade-back ticks "Show Box Shadow" and unticks it 7500 ms later,
    // whatever the learner did with it in between.
    void boxShadowSwitchOff()
    {
        auto w = th::makeMainWindow();
        QCheckBox *box = w->ui->shadow3dOn;
        box->setChecked(false);
        w->shadow3dpart2();
        QVERIFY(box->isChecked());
        QList<strovic::ScheduledSlot> offs = scheduleOf("shadow3dOnFalse_function");
        QCOMPARE(offs.size(), 1);
        QCOMPARE(offs[0].delayMs, 7500);

        // While it is ticked a key coming back gets its box shadows.
        w->fadeIn1();
        QCOMPARE(scheduleOf("fadeInShadow1").size(), 1);
        QCOMPARE(scheduleOf("fadeInShadow1")[0].delayMs, 1100);

        // The learner unticks and ticks it again: the switch-off still
        // unticks it, and takes no shadow away.
        box->click();
        box->click();
        w->ui->shadowKeys->click();
        QGraphicsEffect *keyShadow = w->ui->bg1->graphicsEffect();
        runRecorded(offs[0]);
        QVERIFY(!box->isChecked());
        QCOMPARE(w->ui->bg1->graphicsEffect(), keyShadow);

        // A key coming back now gets none.
        strovic::clearRecordedSchedule();
        w->fadeIn1();
        QVERIFY(scheduleOf("fadeInShadow1").isEmpty());
    }

    // Two fade-backs within the 7500 ms: two switch-offs, the second finds
    // the box unticked and leaves it so.
    void twoSwitchOffs()
    {
        auto w = th::makeMainWindow();
        QCheckBox *box = w->ui->shadow3dOn;
        box->setChecked(false);
        w->shadow3dpart2();
        w->shadow3dpart2();
        const QList<strovic::ScheduledSlot> offs = scheduleOf("shadow3dOnFalse_function");
        QCOMPARE(offs.size(), 2);
        QCOMPARE(offs[0].delayMs, 7500);
        QCOMPARE(offs[1].delayMs, 7500);
        runRecorded(offs[0]);
        QVERIFY(!box->isChecked());
        runRecorded(offs[1]);
        QVERIFY(!box->isChecked());
    }
};

STROVIC_TEST_MAIN(TestShadowsMends)
#include "tst_shadows_mends.moc"
