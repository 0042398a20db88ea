// One key fading: which widgets take opacity effects, how far the fade has
// come at given times of its animation, the shield, the drop shadows that
// follow a fade-in while "Show Box Shadow" is ticked, the special keys, the
// clearing of the effects, and the key fade choice with its preview.

#include "harness.h"
#include "lessons_kit.h"
#include "options_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSlider>

namespace {

QLabel *label(quorvane &w, const QString &name)
{
    return th::find<QLabel>(&w, name);
}

QGraphicsOpacityEffect *opacityOf(quorvane &w, const QString &name)
{
    return qobject_cast<QGraphicsOpacityEffect *>(label(w, name)->graphicsEffect());
}

QGraphicsDropShadowEffect *shadowOf(quorvane &w, const QString &name)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(label(w, name)->graphicsEffect());
}

// The running animation that drives the widget's effect.
QPropertyAnimation *animationOf(quorvane &w, const QString &name)
{
    QGraphicsEffect *effect = label(w, name)->graphicsEffect();
    const auto animations = w.findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly);
    for (QPropertyAnimation *a : animations) {
        if (a->targetObject() == effect && a->state() == QAbstractAnimation::Running)
            return a;
    }
    return nullptr;
}

// The opacity of the widget's fade after `ms` of its animation.
qreal opacityAt(quorvane &w, const QString &name, int ms)
{
    QPropertyAnimation *a = animationOf(w, name);
    if (!a)
        return -1;
    a->setCurrentTime(ms);
    return opacityOf(w, name)->opacity();
}

// Every label of the key layers that carries an effect of this class. The
// tab labels of the colour panel (labelTab1..labelTab10, not the Tab key's
// caption labelTab) carry their own shadow from the start.
QStringList withEffect(quorvane &w, const char *className)
{
    static const QRegularExpression colourTab(QStringLiteral("^labelTab\\d+$"));
    QStringList names;
    const auto labels = w.findChildren<QLabel *>();
    for (QLabel *l : labels) {
        if (colourTab.match(l->objectName()).hasMatch())
            continue;
        if (l->graphicsEffect() && QByteArray(l->graphicsEffect()->metaObject()->className()) == className)
            names << l->objectName();
    }
    names.sort();
    return names;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

bool scheduled(const char *slot, int delayMs)
{
    for (const auto &entry : strovic::recordedSchedule()) {
        if (entry.slot == slot && entry.delayMs == delayMs)
            return true;
    }
    return false;
}

int countScheduled(const char *slot)
{
    int n = 0;
    for (const auto &entry : strovic::recordedSchedule())
        n += entry.slot == slot;
    return n;
}

bool runsTimer(QObject *owner, int id)
{
    if (id == 0)
        return false;
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(owner)) {
        if (timer.timerId == id)
            return true;
    }
    return false;
}

} // namespace

class TestEffectsKeyFade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    void fadeOutLayers_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<QString>("shield");
        QTest::newRow("key 1") << "fadeOut1" << QStringList{"r22_2", "r55_2", "r1_3", "img1", "bg1"} << "shield1";
        QTest::newRow("key 6 with its home-row mark")
            << "fadeOut6" << QStringList{"r1_2", "r34_2", "r6_3", "img6", "bg6", "underscore_left"} << "shield6";
        QTest::newRow("key 10 with its home-row mark")
            << "fadeOut10" << QStringList{"r16_2", "r49_2", "r10_3", "img10", "bg10", "underscore_right"}
            << "shield10";
        QTest::newRow("key 28") << "fadeOut28" << QStringList{"r67_2", "r79_2", "r28_3", "img28", "bg28"} << "shield28";
        QTest::newRow("key 42") << "fadeOut42" << QStringList{"r92_2", "r94_2", "r42_3", "img42", "bg42"} << "shield42";
        QTest::newRow("key 47") << "fadeOut47" << QStringList{"r91_2", "r93_2", "r47_3", "img47", "bg47"} << "shield47";
        QTest::newRow("Tab") << "fadeOutTab" << QStringList{"labelTab", "bgTab", "imgTab"} << QString();
        QTest::newRow("Spacebar") << "fadeOutSpaceBar" << QStringList{"labelSpacebar", "bgSpacebar", "imgSpacebar"}
                                  << QString();
        QTest::newRow("BackSpace") << "fadeOutBackSpace"
                                   << QStringList{"labelBackSpace", "bgBackSpace", "imgBackSpace"} << QString();
    }
    // A fade-out puts opacity effects on exactly the key's layers, hides a
    // character key's shield and fades over 1000 ms along the in-circular
    // curve: 0.87 at 500 ms, 0.44 at 900 ms, 0 at the end, after which its
    // animations are gone.
    void fadeOutLayers()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, layers);
        QFETCH(QString, shield);
        auto w = lk::makeWindow();
        const int shieldsShown = [&w] {
            int n = 0;
            for (QLabel *s : w->keyShields)
                n += !s->isHidden();
            return n;
        }();
        QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData()));

        QCOMPARE(withEffect(*w, "QGraphicsOpacityEffect"), sorted(layers));
        for (const QString &layer : layers) {
            QCOMPARE(opacityOf(*w, layer)->opacity(), 1.0);
            QCOMPARE(animationOf(*w, layer)->duration(), 1000);
            QCOMPARE(animationOf(*w, layer)->easingCurve().type(), QEasingCurve::InCirc);
        }
        QVERIFY(qAbs(opacityAt(*w, layers.first(), 500) - 0.866) < 0.01);
        QVERIFY(qAbs(opacityAt(*w, layers.last(), 900) - 0.436) < 0.01);
        if (!shield.isEmpty())
            QVERIFY(label(*w, shield)->isHidden());
        int shown = 0;
        for (QLabel *s : w->keyShields)
            shown += !s->isHidden();
        QCOMPARE(shown, shieldsShown - (shield.isEmpty() ? 0 : 1));

        for (const QString &layer : layers)
            animationOf(*w, layer)->setCurrentTime(1000);
        for (const QString &layer : layers)
            QCOMPARE(opacityOf(*w, layer)->opacity(), 0.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
        QCOMPARE(strovic::recordedSchedule().size(), 0);
    }

    // The fade-in: transparent at once, 0.134 half-way and 0.564 at nine
    // tenths of fadeInDuration, the shield back, and the key's shadow slot
    // 1100 ms later (1000 ms for a special key) only while the box is ticked.
    void fadeInLayers_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("shadowSlot");
        QTest::addColumn<int>("shadowDelay");
        QTest::newRow("key 6") << "fadeIn6" << QStringList{"r1_2", "r34_2", "r6_3", "img6", "bg6", "underscore_left"}
                               << 1000 << "fadeInShadow6" << 1100;
        QTest::newRow("key 26") << "fadeIn26" << QStringList{"r33_2", "r66_2", "r26_3", "img26", "bg26"} << 1000
                                << "fadeInShadow26" << 1100;
        QTest::newRow("ShiftRight") << "fadeInShiftRight"
                                    << QStringList{"labelShiftRight", "bgShiftRight", "imgShiftRight"} << 1000
                                    << "fadeInShadowShiftRight" << 1000;
        QTest::newRow("BackSpace") << "fadeInBackSpace"
                                   << QStringList{"labelBackSpace", "bgBackSpace", "imgBackSpace"} << 1000
                                   << "fadeInShadowBackspace" << 1000;
        QTest::newRow("Spacebar") << "fadeInSpaceBar" << QStringList{"labelSpacebar", "bgSpacebar", "imgSpacebar"}
                                  << 1000 << "fadeInShadowSpaceBar" << 1000;
    }
    void fadeInLayers()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, layers);
        QFETCH(int, duration);
        QFETCH(QString, shadowSlot);
        QFETCH(int, shadowDelay);
        for (bool ticked : {true, false}) {
            auto w = lk::makeWindow();
            w->ui->shadow3dOn->setChecked(ticked);
            w->fadeOut6();
            QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData()));
            for (const QString &layer : layers) {
                QCOMPARE(opacityOf(*w, layer)->opacity(), 0.0);
                QCOMPARE(animationOf(*w, layer)->duration(), duration);
            }
            QVERIFY(qAbs(opacityAt(*w, layers.first(), 500) - 0.134) < 0.01);
            QVERIFY(qAbs(opacityAt(*w, layers.last(), 900) - 0.564) < 0.01);
            if (slot == QLatin1String("fadeIn6"))
                QVERIFY(!w->ui->shield6->isHidden());
            QCOMPARE(scheduled(shadowSlot.toLatin1().constData(), shadowDelay), ticked);
            QCOMPARE(strovic::recordedSchedule().size(), ticked ? 1 : 0);
        }
    }

    // The drop shadows after a character key's fade-in: the shadow settings
    // of each layer, the colour only while its box is ticked, the mirrored
    // offsets of a trick key by its group's slider; image and home-row mark
    // keep the fade-in's opacity.
    void characterKeyShadows()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        w->uppercaseLegendShadow.x = 3;
        w->uppercaseLegendShadow.y = -3;
        w->uppercaseLegendShadow.colour = "#112233";
        w->lowercaseLegendShadow.x = -5;
        w->lowercaseLegendShadow.y = 5;
        w->lowercaseLegendShadow.colour = "#445566";
        w->englishLegendShadow.x = 6;
        w->englishLegendShadow.y = 6;
        w->englishLegendShadow.colour = "#778899";
        w->oddKeyShadow.x = 2;
        w->oddKeyShadow.y = 2;
        w->oddKeyShadow.trick1X = -2;
        w->oddKeyShadow.trick1Y = 2;
        w->oddKeyShadow.colour = "#aa0000";
        w->evenKeyShadow.x = 4;
        w->evenKeyShadow.y = -4;
        w->evenKeyShadow.trick2X = -4;
        w->evenKeyShadow.trick2Y = -4;
        w->evenKeyShadow.colour = "#00aa00";
        f.textShadowQuorvane->setChecked(true);
        f.textShadowQuorvaneLow->setChecked(false);
        f.textShadowEnglish->setChecked(true);
        f.shadowKeys->setChecked(true);
        f.shadowKeys_2->setChecked(false);
        {
            const QSignalBlocker b1(f.sliderTricks), b2(f.sliderTricks_2);
            f.sliderTricks->setSliderPosition(1);
            f.sliderTricks_2->setSliderPosition(2);
        }

        w->fadeIn6();
        w->fadeInShadow6();
        QCOMPARE(shadowOf(*w, "r34_2")->offset(), QPointF(3, -3));
        QCOMPARE(shadowOf(*w, "r34_2")->color(), QColor("#112233"));
        QCOMPARE(shadowOf(*w, "r1_2")->offset(), QPointF(-5, 5));
        QCOMPARE(shadowOf(*w, "r1_2")->color(), QColor(Qt::transparent));
        QCOMPARE(shadowOf(*w, "r6_3")->offset(), QPointF(6, 6));
        QCOMPARE(shadowOf(*w, "r6_3")->color(), QColor("#778899"));
        // Key 6 is a trick key of the odd group.
        QCOMPARE(shadowOf(*w, "bg6")->offset(), QPointF(-2, 2));
        QCOMPARE(shadowOf(*w, "bg6")->color(), QColor("#aa0000"));
        QCOMPARE(opacityOf(*w, "img6") != nullptr, true);
        QCOMPARE(opacityOf(*w, "underscore_left") != nullptr, true);

        // Key 7 is in the odd group but no trick key; key 9 an even trick
        // key, key 2 an even key that is none.
        w->fadeInShadow7();
        QCOMPARE(shadowOf(*w, "bg7")->offset(), QPointF(2, 2));
        w->fadeInShadow9();
        QCOMPARE(shadowOf(*w, "bg9")->offset(), QPointF(-4, -4));
        QCOMPARE(shadowOf(*w, "bg9")->color(), QColor(Qt::transparent));
        w->fadeInShadow2();
        QCOMPARE(shadowOf(*w, "bg2")->offset(), QPointF(4, -4));
        QCOMPARE(shadowOf(*w, "r43_2")->offset(), QPointF(3, -3));
        QCOMPARE(shadowOf(*w, "r10_2")->offset(), QPointF(-5, 5));
    }

    // A special key's caption takes the lower-case legend settings (not the
    // Latin ones), its background the plain group offset whatever the
    // tricks sliders say; only BackSpace is in the odd group.
    void specialKeyShadows()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        w->lowercaseLegendShadow.x = -3;
        w->lowercaseLegendShadow.y = 3;
        w->lowercaseLegendShadow.colour = "#123456";
        w->englishLegendShadow.x = 9;
        w->oddKeyShadow.x = 5;
        w->oddKeyShadow.y = 5;
        w->oddKeyShadow.colour = "#aa0000";
        w->evenKeyShadow.x = -6;
        w->evenKeyShadow.y = 6;
        w->evenKeyShadow.trick1X = 1;
        w->evenKeyShadow.colour = "#00aa00";
        f.textShadowQuorvaneLow->setChecked(true);
        f.textShadowEnglish->setChecked(true);
        f.shadowKeys->setChecked(false);
        f.shadowKeys_2->setChecked(true);
        {
            const QSignalBlocker b(f.sliderTricks_2);
            f.sliderTricks_2->setSliderPosition(1);
        }
        w->fadeInCapsLock();
        w->fadeInShadowCapsLock();
        QCOMPARE(shadowOf(*w, "labelCapsLock")->offset(), QPointF(-3, 3));
        QCOMPARE(shadowOf(*w, "labelCapsLock")->color(), QColor("#123456"));
        QCOMPARE(shadowOf(*w, "bgCapsLock")->offset(), QPointF(-6, 6));
        QCOMPARE(shadowOf(*w, "bgCapsLock")->color(), QColor("#00aa00"));
        QVERIFY(opacityOf(*w, "imgCapsLock"));

        w->fadeInShadowBackspace();
        QCOMPARE(shadowOf(*w, "bgBackSpace")->offset(), QPointF(5, 5));
        QCOMPARE(shadowOf(*w, "bgBackSpace")->color(), QColor(Qt::transparent));
        QCOMPARE(shadowOf(*w, "labelBackSpace")->offset(), QPointF(-3, 3));
    }

    // One correct entry under Fade Out/In, played with key events: the key
    // fades out, comes back by its scheduled slot, and takes its drop
    // shadows with the default settings when the box is ticked.
    void oneKeyUnderFadeOutIn()
    {
        for (bool ticked : {true, false}) {
            auto w = lk::makeWindow();
            w->ui->fadeOutIn->click();
            w->ui->shadow3dOn->setChecked(ticked);
            lk::startGame(w.get(), "Forward", "Various", true);
            strovic::clearRecordedSchedule();
            lk::typeText(w.get(), "а");
            QCOMPARE(w->ui->labelCorrect->text(), QString("1"));

            QCOMPARE(withEffect(*w, "QGraphicsOpacityEffect"),
                     sorted({"r1_2", "r34_2", "r6_3", "img6", "bg6", "underscore_left"}));
            QVERIFY(w->ui->shield6->isHidden());
            QVERIFY(qAbs(opacityAt(*w, "bg6", 250) - 0.968) < 0.01);
            QVERIFY(scheduled("fadeIn6", 1100));
            QCOMPARE(countScheduled("fadeIn6"), 1);

            strovic::clearRecordedSchedule();
            w->fadeIn6();
            QVERIFY(!w->ui->shield6->isHidden());
            QCOMPARE(scheduled("fadeInShadow6", 1100), ticked);
            if (!ticked) {
                QVERIFY(withEffect(*w, "QGraphicsDropShadowEffect").isEmpty());
                continue;
            }
            w->fadeInShadow6();
            QCOMPARE(withEffect(*w, "QGraphicsDropShadowEffect"), sorted({"r1_2", "r34_2", "r6_3", "bg6"}));
            QCOMPARE(withEffect(*w, "QGraphicsOpacityEffect"), sorted({"img6", "underscore_left"}));
            QCOMPARE(shadowOf(*w, "r34_2")->offset(), QPointF(4, 4));
            QCOMPARE(shadowOf(*w, "r1_2")->offset(), QPointF(2, 2));
            QCOMPARE(shadowOf(*w, "r6_3")->offset(), QPointF(4, 4));
            QCOMPARE(shadowOf(*w, "bg6")->offset(), QPointF(4, 4));
            // The shadow boxes are all unticked when the window is built.
            for (const char *name : {"r1_2", "r34_2", "r6_3", "bg6"})
                QCOMPARE(shadowOf(*w, name)->color(), QColor(Qt::transparent));
        }
    }

    // A fade-in of a key whose fade-out still runs takes over; the fade-out's
    // animations stop and go as soon as they next step.
    void fadeInReplacesARunningFadeOut()
    {
        auto w = lk::makeWindow();
        w->fadeOut12();
        const QPointer<QPropertyAnimation> out = animationOf(*w, "bg12");
        QVERIFY(out);
        w->fadeIn12();
        QVERIFY(animationOf(*w, "bg12") != out.data());
        out->setCurrentTime(600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(out.isNull());
        QCOMPARE(opacityOf(*w, "bg12")->opacity(), 0.0);
    }

    void clearGraphicsEffectsLeavesImagesAndSpecialKeys()
    {
        auto w = lk::makeWindow();
        w->fadeOut6();
        w->fadeOutTab();
        w->clearGraphicsEffects();
        QCOMPARE(withEffect(*w, "QGraphicsOpacityEffect"), sorted({"img6", "labelTab", "bgTab", "imgTab"}));
        QVERIFY(w->ui->shield6->isHidden());
    }

    // The idle animations of the pulse label go with its effect.
    void animationFadeOutInDoesNotPileUp()
    {
        auto w = lk::makeWindow();
        const int before = w->findChildren<QPropertyAnimation *>().size();
        for (int i = 0; i < 20; ++i)
            w->animationFadeOutIn();
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(w->ui->pulsate6->graphicsEffect()));
        QCOMPARE(w->ui->pulsate6->graphicsEffect()->findChildren<QPropertyAnimation *>().size(), 2);
        QCOMPARE(w->findChildren<QPropertyAnimation *>().size(), before + 2);
    }

    // The three radios of the key fade keep exactly one checked.
    void fadeChoice()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        QVERIFY(f.effectNone->isChecked());
        const struct {
            QRadioButton *clicked;
            bool out, outIn, none;
        } steps[] = {{f.fadeOut, true, false, false},
                     {f.fadeOutIn, false, true, false},
                     {f.effectNone, false, false, true},
                     {f.fadeOutIn, false, true, false}};
        for (const auto &step : steps) {
            step.clicked->click();
            QCOMPARE(f.fadeOut->isChecked(), step.out);
            QCOMPARE(f.fadeOutIn->isChecked(), step.outIn);
            QCOMPARE(f.effectNone->isChecked(), step.none);
        }
    }

    // The preview runs while the Strovic Keyboard panel is open and stops
    // when it closes; opening Audio starts and stops it again.
    void previewTimer()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        QCOMPARE(w->fadeExampleTimerId, 0);
        f.menuStrovicKeyboard->click();
        QVERIFY(runsTimer(w.get(), w->fadeExampleTimerId));
        const int first = w->fadeExampleTimerId;
        w->startFade();
        QVERIFY(!runsTimer(w.get(), first) || first == w->fadeExampleTimerId);
        QVERIFY(runsTimer(w.get(), w->fadeExampleTimerId));
        f.menuStrovicKeyboard->click();
        QCOMPARE(w->fadeExampleTimerId, 0);
        f.menuAudio->click();
        QCOMPARE(w->fadeExampleTimerId, 0);
    }

    // The hidden Rotate button turns the instructor picture five times and
    // stops its timer; with no picture on the label there is nothing to turn
    // and the timer stops all the same.
    void rotateStopsAfterFiveTurns_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("a picture") << true;
        QTest::newRow("label without a picture") << false;
    }

    void rotateStopsAfterFiveTurns()
    {
        QFETCH(bool, picture);
        auto w = lk::makeWindow();
        QLabel *instructor = w->ui->piclabel1;
        if (picture) {
            QPixmap still(40, 20);
            still.fill(Qt::darkGreen);
            instructor->setPixmap(still);
        } else {
            instructor->clear();
        }
        const QSize before = instructor->pixmap(Qt::ReturnByValue).size();
        th::find<QPushButton>(w.get(), "pushButton_3")->click();
        QVERIFY(runsTimer(w.get(), w->rotateTimerId));
        for (int turn = 1; turn <= 4; ++turn) {
            w->rotateTick();
            QCOMPARE(w->rotateTicks, turn);
        }
        const int id = w->rotateTimerId;
        w->rotateTick();
        QCOMPARE(w->rotateTimerId, 0);
        QCOMPARE(w->rotateTicks, 0);
        QVERIFY(!runsTimer(w.get(), id));

        // Each turn of 45 degrees grows the bounding box of the picture
        // turned before; an empty label stays empty.
        const QPixmap turned = instructor->pixmap(Qt::ReturnByValue);
        QCOMPARE(turned.isNull(), !picture);
        if (picture)
            QVERIFY(turned.width() > before.width() && turned.height() > before.height());
    }

    // Rotation after rotation without a picture slot in between: each new
    // rotation turns what the label shows of the picture, so the picture
    // stays as large as five turns of a label-sized picture make it (the
    // 144 x 115 label: under 800 pixels square), where turning the whole of
    // the last rotation's picture would make it 4000 pixels square at the
    // second rotation and run out of memory at the third. What is in view
    // does not change as a rotation starts.
    void rotationsInARowStayBounded_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("the form's picture") << QSize();
        QTest::newRow("smaller than the label") << QSize(40, 20);
        QTest::newRow("wider and taller than the label") << QSize(300, 200);
    }

    void rotationsInARowStayBounded()
    {
        QFETCH(QSize, picture);
        auto w = lk::makeWindow();
        QLabel *instructor = w->ui->piclabel1;
        if (picture.isValid()) {
            QImage still(picture, QImage::Format_ARGB32);
            // Stripes, so that a turned or shifted picture looks different.
            for (int y = 0; y < still.height(); ++y)
                for (int x = 0; x < still.width(); ++x)
                    still.setPixelColor(x, y, (x / 7 + y / 5) % 2 ? Qt::darkGreen : Qt::yellow);
            instructor->setPixmap(QPixmap::fromImage(still));
        }
        QPushButton *rotate = th::find<QPushButton>(w.get(), "pushButton_3");
        for (int rotation = 1; rotation <= 4; ++rotation) {
            const QImage inView = instructor->grab().toImage();
            rotate->click();
            QCOMPARE(instructor->grab().toImage(), inView);
            for (int turn = 1; turn <= 5; ++turn)
                w->rotateTick();
            QCOMPARE(w->rotateTimerId, 0);
            const QSize turned = instructor->pixmap(Qt::ReturnByValue).size();
            QVERIFY2(turned.width() < 800 && turned.height() < 800,
                     qPrintable(QStringLiteral("rotation %1: %2 x %3").arg(rotation).arg(turned.width()).arg(turned.height())));
        }
    }

    // A "Fade Out" game stopped before its pass is complete brings back the
    // keys it faded, also when the learner has meanwhile picked another game
    // by its button, whether the stop comes from Stop or from starting that
    // game: the keys come back by the game that faded them. Here a forward
    // Number Line game fades the keys of 1, 2 and 3; going by the game
    // buttons' choice at the stop would leave them faded for good once a
    // letter game was picked.
    void stoppedGameBringsBackItsFadedKeys_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("startIt");
        QTest::newRow("stopped") << "Forward" << "NumberLine" << false;
        QTest::newRow("Forward Lowercase picked, then stopped") << "Forward" << "Various" << false;
        QTest::newRow("Reverse Uppercase started") << "Reverse" << "Consonants" << true;
        QTest::newRow("Reverse Number Line started") << "Reverse" << "NumberLine" << true;
        QTest::newRow("Random Everything started") << "Random" << "All" << true;
    }

    void stoppedGameBringsBackItsFadedKeys()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(bool, startIt);
        auto w = lk::makeWindow();
        w->ui->fadeOut->click();
        lk::startGame(w.get(), "Forward", "NumberLine", true);
        for (const char *digit : {"1", "2", "3"})
            lk::enter(w.get(), QString::fromLatin1(digit));
        ok::settle(w.get());
        for (const char *key : {"bg28", "bg29", "bg30"})
            QVERIFY2(opacityOf(*w, key) && opacityOf(*w, key)->opacity() == 0.0, key);

        lk::tutorialButton(w.get(), direction, set)->click();
        (startIt ? w->ui->start : w->ui->stop)->click();
        ok::settle(w.get());
        for (const char *key : {"bg28", "bg29", "bg30", "r67_2", "r79_2", "r28_3"}) {
            const QGraphicsOpacityEffect *fade = opacityOf(*w, key);
            QVERIFY2(!fade || fade->opacity() == 1.0, key);
        }
    }

    void previewFades()
    {
        auto w = lk::makeWindow();
        w->fadeOutExample();
        for (const char *name : {"tnFadeExample", "tnFadeExample_2"}) {
            QCOMPARE(opacityOf(*w, name)->opacity(), 1.0);
            QVERIFY(qAbs(opacityAt(*w, name, 500) - 0.866) < 0.01);
        }
        QVERIFY(scheduled("fadeInExample", 1100));
        w->fadeInExample();
        for (const char *name : {"tnFadeExample", "tnFadeExample_2"}) {
            QCOMPARE(opacityOf(*w, name)->opacity(), 0.0);
            QCOMPARE(animationOf(*w, name)->duration(), w->fadeInDuration);
        }
    }
};

STROVIC_TEST_MAIN(TestEffectsKeyFade)
#include "tst_effects_key_fade.moc"
