// Where the real program's windows come up on a real screen: the start
// screen that Help brings back lies on top of the main window, also after an
// information window has been visited, and a screen smaller than the main
// window (or one scaled up) still shows the window's top-left corner and the
// controls along its left edge.

#include "e2e.h"
#include "harness.h"

#include <QElapsedTimer>

namespace {

// Deadlines a sanitizer build on two busy cores keeps: they bound a stall,
// they do not time the program.
constexpr int kDeadlineMs = 60000;
constexpr int kStartUpDeadlineMs = 180000;

const QString kStartScreenButtons = QStringLiteral("openingWindow/centralwidget/");


bool onlyWindowShown(e2e::Session &s, const QString &window)
{
    return s.visibleWindowPaths() == QStringList{window};
}

} // namespace

class TestNavigationE2E : public QObject
{
    Q_OBJECT

private slots:
    // The information windows lower the start screen while they are open;
    // Help later shows it over the main window, where the learner's click
    // on "Start" reaches it.
    void helpShowsTheStartScreenOnTop_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("close");
        QTest::newRow("nothing visited") << QString() << QString() << QString();
        QTest::newRow("Instructions") << "openInstructions" << "instructions" << "mgExitButton";
        QTest::newRow("Self-Explore the Keyboard") << "owInstructionsForSE" << "selfExplore" << "seExitbutton";
        QTest::newRow("About") << "owAboutButton" << "aboutWindow" << "awExitButton";
    }
    void helpShowsTheStartScreenOnTop()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, close);

        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.launch());
        QVERIFY2(s.waitForWidget(e2e::kStartButton, nullptr, true, kStartUpDeadlineMs), qPrintable(s.log()));
        QVERIFY(s.waitForSplashToGo(kStartUpDeadlineMs));
        if (!button.isEmpty()) {
            QVERIFY(s.clickWidget(kStartScreenButtons + button));
            QVERIFY(s.waitForWidget(window, nullptr, true, kDeadlineMs));
            QVERIFY(s.clickWidget(window + QStringLiteral("/centralwidget/") + close));
            QVERIFY(e2e::pollUntil([&] { return onlyWindowShown(s, e2e::kStartScreen); }));
        }

        QVERIFY(s.clickWidget(e2e::kStartButton));
        QVERIFY(e2e::pollUntil([&] { return onlyWindowShown(s, e2e::kMainWindow); }));
        e2e::WidgetInfo help;
        QVERIFY(e2e::pollUntil([&] {
            help = e2e::mainWindowWidget(s.tree(), QStringLiteral("helpButton"));
            return help.visible;
        }));
        QVERIFY(s.click(help.geometry));
        e2e::WidgetInfo start;
        QVERIFY(s.waitForWidget(e2e::kStartButton, &start, true, kDeadlineMs));
        // The start screen lies inside the main window's area: a click on
        // its "Start" reaches it only when it is on top.
        const e2e::WidgetInfo main = s.widget(e2e::kMainWindow);
        QVERIFY(main.geometry.contains(start.geometry));
        QVERIFY(s.click(start.geometry));
        QVERIFY2(e2e::pollUntil([&] { return onlyWindowShown(s, e2e::kMainWindow); }),
                 qPrintable(s.visibleWindowPaths().join(QLatin1Char(' '))));
        QVERIFY(s.running());
    }

    // On a screen smaller than the main window, or one scaled up so that
    // the window is larger than the screen, the window keeps its top-left
    // corner on the screen: the controls along its left edge can be reached.
    void mainWindowStaysOnSmallScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QStringList>("controls");
        // 1211 x 695 centred on 1024 x 768: too wide, so the left edge stays
        // at 0; it fits the height, so it stays centred that way. The
        // controls along the left edge are on the screen, the quit button
        // at the bottom too.
        const QStringList tutorials{"pbReverseAll", "pbRandomAll", "pbForwardAll", "start", "stop"};
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QString() << QPoint(0, 36)
                                    << tutorials + QStringList{"pbQuit"};
        // Scaled by 2, the 1600 x 1000 screen is 800 x 500 of the window's
        // units: too small both ways; the upper-left part stays on it.
        QTest::newRow("scale factor 2") << QSize(1600, 1000) << QStringLiteral("2") << QPoint(0, 0) << tutorials;
    }
    void mainWindowStaysOnSmallScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QFETCH(QPoint, corner);
        QFETCH(QStringList, controls);

        e2e::Session s(screen.width(), screen.height());
        QVERIFY(s.ok());
        if (scale.isEmpty())
            QVERIFY(s.launch());
        else
            QVERIFY(s.launch({QStringLiteral("QT_SCALE_FACTOR=") + scale, QStringLiteral(STROVIC_PROBE_PROGRAM)},
                             QStringLiteral("env")));
        e2e::WidgetInfo start;
        QVERIFY2(s.waitForWidget(e2e::kStartButton, &start, true, kStartUpDeadlineMs), qPrintable(s.log()));
        QVERIFY(s.waitForSplashToGo(kStartUpDeadlineMs));
        // The tree speaks in the window's units, the pointer in the screen's.
        const int factor = scale.isEmpty() ? 1 : scale.toInt();
        QVERIFY(s.click(start.geometry.center().x() * factor, start.geometry.center().y() * factor));
        QVERIFY(e2e::pollUntil([&] { return onlyWindowShown(s, e2e::kMainWindow); }));

        const QList<e2e::WidgetInfo> tree = s.tree();
        const QRect logicalScreen(QPoint(0, 0), screen / factor);
        QRect window;
        for (const e2e::WidgetInfo &w : tree)
            if (w.path == e2e::kMainWindow)
                window = w.geometry;
        QCOMPARE(window.topLeft(), corner);
        for (const QString &control : controls) {
            const e2e::WidgetInfo w = e2e::mainWindowWidget(tree, control);
            QVERIFY2(w.visible, qPrintable(control));
            QVERIFY2(logicalScreen.contains(w.geometry),
                     qPrintable(QStringLiteral("%1 at %2,%3")
                                    .arg(control)
                                    .arg(w.geometry.center().x())
                                    .arg(w.geometry.center().y())));
        }
    }
};

STROVIC_TEST_MAIN(TestNavigationE2E)
#include "tst_navigation_e2e.moc"
