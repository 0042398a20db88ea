// The secondary windows the main window creates, the way from the start
// screen to the main window and back, and the wiring of the form's controls.

#include "form_lookup.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "wiring.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"
#include "ui_openingwindow.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QVector>

#include <algorithm>

namespace {

QList<QMainWindow *> informationWindows(quorvane &w)
{
    return {w.instructionsWin, w.selfExploreWin, w.exploreWorldWin, w.aboutWin};
}

// The test screen is 800 x 600, smaller both ways than the main window
// (1211 x 695): centred, the window would begin off the screen's top-left
// corner, so it keeps its corner on the screen's.
const QRect kTestScreen(0, 0, 800, 600);
const QPoint kMainWindowCorner(0, 0);

bool placedOnScreen(const QWidget &window)
{
    return QGuiApplication::primaryScreen()->availableGeometry() == kTestScreen
        && window.frameGeometry().topLeft() == kMainWindowCorner;
}

// Where a window's inside is when it is shown.
class ShowRecorder : public QObject
{
public:
    QList<QPoint> shownAt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shownAt.append(static_cast<QWidget *>(watched)->geometry().topLeft());
        return false;
    }
};

bool slotExists(const char *slot)
{
    return quorvane::staticMetaObject.indexOfSlot(QMetaObject::normalizedSignature(slot)) >= 0;
}

// One connection of the form's controls to the main window, with its number:
// the connections are made in number order.
struct Connection {
    int number;
    QByteArray sender, signal, slot;
};

// Every connection of the form's controls to the main window. The buttons of
// the secondary windows (11..35) and the colour dialogs (158..264) are wired
// where those are made.
QVector<Connection> expectedWiring()
{
    QVector<Connection> rows;
    auto add = [&rows](int number, const QByteArray &sender, const QByteArray &signal, const QByteArray &slot) {
        rows.append({number, sender, signal, slot});
    };
    auto clicked = [&add](int number, const QByteArray &sender, const QByteArray &slot) {
        add(number, sender, "clicked()", slot);
    };
    auto valueChanged = [&add](int number, const QByteArray &sender, const QByteArray &slot) {
        add(number, sender, "valueChanged(int)", slot);
    };
    auto clickedEach = [&clicked](int first, const QList<QByteArray> &senders, const QByteArray &slot) {
        for (const QByteArray &sender : senders)
            clicked(first++, sender, slot);
    };

    add(1, "pbQuit", "clicked( )", "close()");
    add(2, "start", "clicked( )", "matchGameEnable()");
    add(3, "start", "clicked( )", "matchGameChooser()");
    add(4, "stop", "clicked( )", "matchGameDisable()");
    clicked(5, "soft", "changeDifficultySoft()");
    clicked(6, "strict", "changeDifficultyStrict()");
    clicked(7, "start", "startCounter()");
    clicked(8, "stop", "stopCounter()");
    clicked(9, "helpButton", "showOW()");
    clicked(10, "hint", "hint2()");
    clicked(36, "buttonInstructionsRight", "hideInsRight()");
    clicked(37, "buttonInstructionsLeft", "hideInsLeft()");
    clicked(38, "rbReverse_2", "makeReverse()");
    clicked(39, "rbForward_2", "makeForward()");
    const QList<QByteArray> tutorials{"forwardConsonants", "forwardVarious", "forwardNumberLine", "forwardAll",
                                      "reverseConsonants", "reverseVarious", "reverseNumberLine", "reverseAll",
                                      "randomConsonants",  "randomVarious",  "randomNumberLine",  "randomAll"};
    for (int i = 0; i < tutorials.size(); ++i) {
        const QByteArray button = "pb" + tutorials[i].left(1).toUpper() + tutorials[i].mid(1);
        clicked(40 + i, button, tutorials[i] + "()");
        clicked(52 + i, button, "set_dem_Text()");
        clicked(64 + i, button, "set_dem_StyleSheet()");
    }
    clicked(76, "goldenHighlight", "setGoldHigh()");
    clicked(77, "animationOff", "animationOff_function()");
    clicked(78, "animationOn", "animationOn_function()");
    clicked(79, "options", "showFrame()");
    clicked(80, "closeX", "hideFrame()");
    const QList<QByteArray> thumbnails{"radioSwirl", "radioKittyWalk", "radioPulsingLight", "radioSnow",
                                       "radioRain",  "radioSheep",     "radioMarbleTransparent", "radioSnowFall"};
    for (int i = 0; i < thumbnails.size(); ++i)
        add(81 + i, thumbnails[i], "clicked(bool)", "movie" + QByteArray::number(i + 1) + "()");
    clicked(89, "normalGif", "stfOff()");
    clicked(90, "expandGif", "stfOn()");
    clicked(91, "aKeysMap", "aKeysMap_function()");
    add(92, "fontComboBoxEnglish", "currentIndexChanged(QString)", "newFontEnglish()");
    add(93, "fontComboBoxUppercase", "currentIndexChanged(QString)", "newFontUppercase()");
    add(94, "fontComboBoxLowercase", "currentIndexChanged(QString)", "newFontLowercase()");

    // Colour regions, numbered by their controls 1..8 and 27.
    const QList<QByteArray> regions{"1", "2", "3", "4", "5", "6", "7", "8", "27"};
    for (int i = 0; i < regions.size(); ++i)
        clicked(95 + i, "swapGradient" + regions[i], "swapFlag" + regions[i] + "_function()");
    valueChanged(104, "slider1", "slider1_function(int)");
    add(105, "slider1", "sliderReleased()", "bgColorLoops2()");
    valueChanged(106, "slider2", "slider2_function(int)");
    valueChanged(107, "slider3", "slider3_function(int)");
    valueChanged(108, "slider4", "slider4_function(int)");
    valueChanged(109, "slider5", "slider5_function(int)");
    add(110, "slider5", "sliderReleased()", "bgColorLoops5()");
    valueChanged(111, "slider6", "slider6_function(int)");
    valueChanged(112, "slider7", "slider7_function(int)");
    valueChanged(113, "slider8", "slider8_function(int)");
    valueChanged(114, "slider27", "slider27_function(int)");
    const QList<QByteArray> shapes{"grad1Main()", "grad2Main()", "grad3()", "grad4Main()", "grad5Main()",
                                   "grad6()",     "grad7()",     "grad8()", "grad27()"};
    for (int i = 0; i < regions.size(); ++i)
        valueChanged(115 + i, "hoSlider" + regions[i], shapes[i]);
    clicked(124, "menuColorMadness", "showColorMadness()");
    clicked(125, "menuPhotos", "showPhotos()");
    clicked(126, "menuShadows", "showShadows()");
    clicked(127, "menuGamePlay", "showGamePlay()");
    clicked(128, "menuFonts", "showFonts()");
    clicked(129, "pulsateOnGamePlay", "startPulsate()");
    clicked(130, "pulsateOffGamePlay", "stopPulsate()");
    clicked(131, "rainbowLowercase", "rainbowLowercase()");
    clicked(132, "rainbowUppercase", "rainbowUppercase()");
    clicked(133, "rainbowBackground", "rainbowBackground()");
    clicked(134, "rainbowBorder", "rainbowBorder_function()");
    clicked(135, "rainbowEnglish", "rainbowEnglish()");
    const QList<QByteArray> targets{"backgroundLeft", "borderLeft",      "backgroundCenter",
                                    "borderCenter",   "backgroundRight", "borderRight"};
    for (int i = 0; i < targets.size(); ++i)
        clicked(136 + i, targets[i], targets[i] + "_function()");
    valueChanged(142, "sliderBorderWidth1", "sliderBorderWidth1_function(int)");
    add(143, "sliderBorderWidth1", "sliderReleased()", "sliderBorderWidth1_loops()");
    valueChanged(144, "spinBox1", "sliderBorderWidth1_function(int)");
    valueChanged(145, "spinBox1", "sliderBorderWidth1_loops()");
    int number = 146;
    for (const QByteArray region : {"2", "3", "4", "5", "8", "27"}) {
        valueChanged(number++, "sliderBorderWidth" + region, "sliderBorderWidth" + region + "_function(int)");
        valueChanged(number++, "spinBox" + region, "sliderBorderWidth" + region + "_function(int)");
    }

    // Themes, pictures and wallpaper.
    clicked(265, "savePaint", "savePaint_Function()");
    clicked(266, "openPaint", "openPaint_Function()");
    clicked(267, "saveKeyboard", "saveKeyboard_Function()");
    clicked(268, "openKeyboard", "openKeyboard_Function()");
    number = 269;
    for (const QByteArray role : {"Keys", "Keypress", "Highlight", "Mouseover", "Main"})
        clicked(number++, "openImage" + role, "openImage" + role + "_Function()");
    for (const QByteArray role : {"Keypress", "Highlight", "Mouseover", "Keys", "Main", "StrovicKeyboard"})
        clicked(number++, "clear" + role + "Image", "clear" + role + "Image_function()");
    for (const QByteArray role : {"Keys", "Keypress", "Highlight", "Mouseover"})
        clicked(number++, "radio" + role, "radio" + role + "_function()");
    for (const QByteArray size : {"setToFit", "normalSize", "setToFitStK", "normalSizeStK"})
        clicked(number++, size, size + "_function()");
    clickedEach(288, {"alignLeft", "alignCenter", "alignRight", "rightTop", "middleTop", "leftTop", "rightBottom",
                      "middleBottom", "leftBottom"},
                "mainAlign()");
    clickedEach(297, {"repeatYes", "repeatNo"}, "mainRepeat()");
    clickedEach(299, {"stretchYes", "stretchNo"}, "mainStretchToFit()");
    clicked(301, "xRayVision", "xRayVisionPhotos()");
    clicked(302, "radioNone", "movieNone_function()");
    clicked(303, "bridgeTop", "bridgeTop_function()");
    clicked(304, "bridgeBottom", "bridgeBottom_function()");
    clicked(305, "xRayColorMadnessOn", "xNonVitalsOn2_function()");
    clicked(306, "xRayColorMadnessOff", "xNonVitalsOff2_function()");
    clicked(307, "hideNonVitals", "hideNonVitals_function()");
    clicked(308, "on", "startCounter()");
    clicked(309, "off", "stopCounter()");
    number = 310;
    for (const QByteArray target : {"backgroundWallpaper", "borderWallpaper", "backgroundGamePlay", "borderGamePlay"})
        clicked(number++, target, target + "_function()");

    // Shadow groups: switch (314..326 in this order), distance slider and
    // four corner radios, all to the group's slot.
    struct Group {
        QByteArray slotName, slider;
        int sliderNumber;
        QByteArray suffix;
        int firstCorner;
    };
    const Group groups[] = {
        {"textShadowEnglish", "sliderTextShadowEng", 330, "Eng", 352},
        {"textShadowQuorvane", "sliderTextShadowQrvKey", 331, "QrvKey", 356},
        {"textShadowQuorvaneLow", "sliderTextShadowQrvLowKey", 332, "QrvLowKey", 360},
        {"textShadowQuorvaneAbc", "sliderTextShadowQrvAbc", 333, "QrvAbc", 364},
        {"textShadowQuorvaneLowAbc", "sliderTextShadowQrvLowAbc", 334, "QrvLowAbc", 368},
        {"shadowKeys", "sliderTextShadowKeyboardBg", 328, "", 344},
        {"shadowKeys_2", "sliderTextShadowKeyboardBg_2", 329, "_2", 348},
        {"textShadowQuorvaneAbcBg", "sliderTextShadowAbcBg", 327, "Abc", 340},
        {"textShadowQuorvaneLowAbcBg", "sliderTextShadowLowAbcBg", 335, "LowAbc", 372},
        {"tsGamePlayText", "sliderTsGpText", 336, "GpText", 376},
        {"tsGamePlayBg", "sliderTsGpBg", 337, "GpBg", 380},
        {"tsGamePlayText_2", "sliderTsGpText_2", 338, "GpText_2", 384},
        {"tsGamePlayBg_2", "sliderTsGpBg_2", 339, "GpBg_2", 388},
    };
    number = 314;
    for (const Group &g : groups) {
        const QByteArray slot = g.slotName + "_function()";
        clicked(number++, g.slotName, slot);
        // Every change of the slider's value, not only a drag, re-applies
        // the group: a click on the groove, a key or the wheel moves the
        // shadow too.
        add(g.sliderNumber, g.slider, "valueChanged(int)", slot);
        int corner = g.firstCorner;
        for (const QByteArray word : {"topLeft", "topRight", "bottomLeft", "bottomRight"})
            clicked(corner++, word + g.suffix, slot);
    }

    // Effects, sounds and game-play options.
    clicked(392, "pushButton_3", "startRotate()");
    clicked(393, "openImageFinished", "openImageFinished_Function()");
    clickedEach(394, {"speed1", "speed2", "speed3"}, "setMovieSpeed()");
    clicked(397, "finishedNone", "clearMovies()");
    clicked(398, "explosion", "finishedExplosion()");
    clicked(399, "useUploaded", "finishedUploaded()");
    clicked(400, "butterfly", "finishedButterfly()");
    clicked(401, "angryE", "finishedAngryE()");
    clicked(402, "birdsdancing", "finishedBirdsDancing()");
    clicked(403, "menuStrovicKeyboard", "showStrovicKeyboard()");
    clicked(404, "menuAudio", "showAudio()");
    clicked(405, "fadeOut", "fadeOut_function()");
    clicked(406, "fadeOutIn", "fadeInOut_function()");
    clicked(407, "effectNone", "clearFade()");
    // audioPhoton2 twice: a click on it runs audio() twice.
    clickedEach(408, {"audioTypewriter", "audioQuack", "audioBark", "audioMeow", "audioExplosion", "audioPhoton",
                      "audioPhoton2", "audioPhoton2", "audioWhistle", "audioBubble", "audioChime1", "audioMinigun",
                      "audioNone", "useUploadedAudio"},
                "audio()");
    clicked(422, "openAudio", "openAudio_Function()");
    clicked(423, "openAudioPulse", "openAudioPulse_Function()");
    valueChanged(424, "sliderKeyShape", "makeCircle(int)");
    clicked(425, "applyAudioToPulse", "applyAudioToPulse_function()");
    valueChanged(426, "sliderTricks", "sliderTicks_function(int)");
    valueChanged(427, "sliderTricks_2", "sliderTicks_2_function(int)");
    clicked(428, "gamePlayCb", "gamePlayCb_function()");
    clicked(429, "yourEntryCb", "yourEntryCb_function()");
    clicked(430, "matchThisCb", "matchThisCb_function()");
    clicked(431, "lineHighlight", "setLineHigh()");
    clicked(432, "lineHighOptions", "lineHighOptions_function()");
    // The highlight page's target radios come last.
    clicked(433, "backgroundHi", "backgroundHi_function()");
    clicked(434, "borderHi", "borderHi_function()");

    std::sort(rows.begin(), rows.end(), [](const Connection &a, const Connection &b) { return a.number < b.number; });
    return rows;
}

} // namespace

class TestCoreNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> wiringWindow;

private slots:
    void cleanupTestCase() { wiringWindow.reset(); }

    void secondaryWindowsAfterConstruction()
    {
        auto w = th::makeMainWindow();
        QVERIFY(w->openingWin);
        QCOMPARE(w->openingWin->parent(), w.get());
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(!w->isVisible());
        for (QMainWindow *info : informationWindows(*w)) {
            QVERIFY(info);
            QCOMPARE(info->parent(), w.get());
            QVERIFY(!info->isVisible());
            // A title bar without a close button.
            const Qt::WindowFlags flags = info->windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        }
        QVERIFY(!w->openingWin->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!w->openingWin->windowIcon().isNull());
        QVERIFY(!w->instructionsWin->windowIcon().isNull());
    }

    // "Start" shows the main window before it closes the start screen, so the
    // program never finds itself without a window.
    void startShowsTheMainWindowOnScreen()
    {
        auto w = th::makeMainWindow();
        for (QMainWindow *info : informationWindows(*w))
            info->show();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
        for (QMainWindow *info : informationWindows(*w))
            QVERIFY2(!info->isVisible(), qPrintable(info->objectName()));
        QVERIFY(placedOnScreen(*w));
        QCOMPARE(lastClosed.count(), 0);
    }

    void helpBringsTheStartScreenBack()
    {
        auto w = th::makeMainWindow();
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(!w->openingWin->isVisible());
        w->ui->helpButton->click();
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(w->isVisible());

        // Start again: placed anew, start screen gone.
        w->move(w->pos() + QPoint(37, 41));
        QVERIFY(!placedOnScreen(*w));
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(placedOnScreen(*w));
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
    }

    // The window is in its place when it first shows, not moved there from
    // the screen's corner after: a pointer resting where the window first
    // appeared would leave a key in its mouse-over look. Made smaller than
    // the test screen, the main window shows centred at once.
    void mainWindowShowsInItsPlace()
    {
        auto w = th::makeMainWindow();
        w->setFixedSize(400, 300);
        ShowRecorder recorder;
        w->installEventFilter(&recorder);
        w->openingWin->ui->startLearnRussianTyping->click();
        QCOMPARE(recorder.shownAt, QList<QPoint>{QPoint(200, 150)});
        QCOMPARE(w->geometry().topLeft(), QPoint(200, 150));
        w->removeEventFilter(&recorder);
    }

    void quitClosesTheMainWindow()
    {
        auto w = th::makeMainWindow();
        w->openQuorvane();
        QVERIFY(w->isVisible());
        w->ui->pbQuit->click();
        QVERIFY(!w->isVisible());
    }

    // Every row names a control of the form, one of its signals and a slot of
    // the main window, and is connected to that slot; a row that could not be connected
    // would have failed the construction through the connect-warning trap.
    void wiringRows_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < strovic::wiringTableSize(); ++i) {
            const strovic::Wire &wire = strovic::wiringTable()[i];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(wire.sender, wire.signal, wire.slot)))
                << int(i);
        }
    }

    void wiringRows()
    {
        QFETCH(int, row);
        const strovic::Wire &wire = strovic::wiringTable()[row];
        // One window serves every row: each row puts back the connection it
        // takes away.
        if (!wiringWindow)
            wiringWindow = th::makeMainWindow();
        quorvane *w = wiringWindow.get();
        QObject *sender = th::find<QWidget>(w->centralWidget(), wire.sender);
        QVERIFY(sender);
        const int signal = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(wire.signal));
        QVERIFY2(signal >= 0, wire.signal);
        QVERIFY2(slotExists(wire.slot), wire.slot);
        // Disconnecting succeeds only where this very connection was made.
        const QByteArray signalCode = QByteArray::number(QSIGNAL_CODE) + wire.signal;
        const QByteArray slotCode = QByteArray::number(QSLOT_CODE) + wire.slot;
        QVERIFY(QObject::disconnect(sender, signalCode.constData(), w, slotCode.constData()));
        QVERIFY(QObject::connect(sender, signalCode.constData(), w, slotCode.constData()));
        QVERIFY(th::connectWarnings().isEmpty());
    }

    // The form connects slots named on_<object>_<signal> by itself; the main
    // window has none, so the table's are its only connections.
    void noSlotIsConnectedByName()
    {
        const QMetaObject &meta = quorvane::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            QVERIFY2(!meta.method(i).name().startsWith("on_"), meta.method(i).methodSignature().constData());
    }

    // The connections themselves: numbers 1..434 less the secondary windows' and the
    // colour dialogs', each once.
    void expectedWiringIsComplete()
    {
        const QVector<Connection> connections = expectedWiring();
        QCOMPARE(connections.size(), 434 - 25 - 107);
        for (int i = 0; i < connections.size(); ++i)
            QVERIFY(i == 0 || connections[i].number > connections[i - 1].number);
        QCOMPARE(connections.first().number, 1);
        QCOMPARE(connections.last().number, 434);
        // Every sender is a control of the form with that signal.
        auto w = th::makeMainWindow();
        for (const Connection &row : connections) {
            const QWidget *sender = strovic::formWidget(*w->ui, row.sender.constData());
            QVERIFY2(sender, row.sender.constData());
            QVERIFY2(sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(row.signal.constData())) >= 0,
                     (row.sender + " " + row.signal).constData());
        }
    }

    // The window has the slot of every connection.
    void everySlotExists()
    {
        QSet<QByteArray> wiredSlots;
        for (const Connection &row : expectedWiring())
            wiredSlots << row.slot;
        QStringList missing;
        for (const QByteArray &slot : qAsConst(wiredSlots))
            if (!slotExists(slot.constData()))
                missing << QString::fromLatin1(slot);
        missing.sort();
        TH_VERIFY2(missing.isEmpty(), "the window lacks these: " + missing.join(' '));
    }

    // The table holds, in number order and with the signatures above,
    // every connection. The table is connected
    // in its order, so the slots of one signal run in number order
    // (Start: matchGameEnable, matchGameChooser, startCounter).
    void wiringTableFollowsTheList()
    {
        QVector<Connection> expected;
        for (const Connection &row : expectedWiring())
            expected.append(row);
        const std::size_t size = strovic::wiringTableSize();
        for (int i = 0; i < expected.size(); ++i) {
            const Connection &want = expected[i];
            QVERIFY2(std::size_t(i) < size,
                     qPrintable(QStringLiteral("connection %1 (%2 %3 %4) is missing")
                                    .arg(want.number)
                                    .arg(QString::fromLatin1(want.sender), QString::fromLatin1(want.signal),
                                         QString::fromLatin1(want.slot))));
            const strovic::Wire &got = strovic::wiringTable()[i];
            QVERIFY2(want.sender == got.sender && want.signal == got.signal && want.slot == got.slot,
                     qPrintable(QStringLiteral("connection %1: expected %2 %3 %4, the table has %5 %6 %7")
                                    .arg(want.number)
                                    .arg(QString::fromLatin1(want.sender), QString::fromLatin1(want.signal),
                                         QString::fromLatin1(want.slot), QString::fromLatin1(got.sender),
                                         QString::fromLatin1(got.signal), QString::fromLatin1(got.slot))));
        }
        QCOMPARE(size, std::size_t(expected.size()));
    }
};

STROVIC_TEST_MAIN(TestCoreNavigation)
#include "tst_core_navigation.moc"
