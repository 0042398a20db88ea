// The way between the start screen and the main window in the real program,
// with real pointer clicks: "Start" shows the main window centred on the
// screen and closes every other window; "Help" brings the start screen back
// over the main window.

#include "e2e.h"
#include "harness.h"


namespace {

const QString kStart = QStringLiteral("openingWindow/centralwidget/startLearnRussianTyping");
const QString kHelp = QStringLiteral("quorvane/centralWidget/helpButton");
const QSize kScreen(1600, 1000);

// The windows (paths without a '/') that are visible, by object name.
QStringList visibleWindows(e2e::Session &s)
{
    QStringList names;
    for (const e2e::WidgetInfo &w : s.tree())
        if (!w.path.contains(QLatin1Char('/')) && w.visible && w.className != QLatin1String("QSplashScreen"))
            names << w.path;
    names.sort();
    return names;
}

e2e::WidgetInfo infoOf(e2e::Session &s, const QString &path)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.path == path)
            return w;
    return {};
}

bool clickWidget(e2e::Session &s, const QString &path)
{
    e2e::WidgetInfo info;
    return s.waitForWidget(path, &info) && s.click(info.geometry);
}

bool splashGone(e2e::Session &s)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.className == QLatin1String("QSplashScreen") && w.visible)
            return false;
    return true;
}

bool launchToStartScreen(e2e::Session &s)
{
    if (!s.ok() || !s.launch() || !s.waitForWidget(kStart, nullptr, true, 15000))
        return false;
    for (int i = 0; i < 200 && !splashGone(s); ++i)
        QTest::qWait(50);
    return splashGone(s);
}

// There is no window manager on the test display, so the window's frame is
// the window itself and the available area is the whole screen.
bool centred(const QRect &window)
{
    const QPoint offset = window.center() - QRect(QPoint(0, 0), kScreen).center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

} // namespace

class TestCoreE2E : public QObject
{
    Q_OBJECT

private slots:
    // An information window left open on the start screen goes with it.
    void startShowsTheMainWindowCentred_data()
    {
        QTest::addColumn<QString>("openFirst");
        QTest::addColumn<QString>("window");
        QTest::newRow("start screen alone") << QString() << QString();
        QTest::newRow("with the credits window") << "owAboutButton" << "aboutWindow";
        QTest::newRow("with the self-explore window") << "owInstructionsForSE" << "selfExplore";
    }

    void startShowsTheMainWindowCentred()
    {
        QFETCH(QString, openFirst);
        QFETCH(QString, window);
        e2e::Session s(kScreen.width(), kScreen.height());
        QVERIFY(launchToStartScreen(s));
        QCOMPARE(visibleWindows(s), QStringList{"openingWindow"});
        if (!openFirst.isEmpty()) {
            QVERIFY(clickWidget(s, "openingWindow/centralwidget/" + openFirst));
            QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(s).contains(window), 5000);
            // It opens over the start button: move it out of the way to reach
            // "Start" with it still open. The windows share one title, so
            // the X window is found by where it is.
            const QRect where = infoOf(s, window).geometry;
            QString id;
            for (const QString &candidate : s.windows())
                if (s.windowGeometry(candidate) == where)
                    id = candidate;
            QVERIFY2(!id.isEmpty(), "no X window where the information window is");
            QVERIFY(s.xdotool({"windowmove", id, QString::number(kScreen.width() - 40),
                               QString::number(kScreen.height() - 40)}));
            QTRY_VERIFY_WITH_TIMEOUT(!infoOf(s, window).geometry.intersects(infoOf(s, kStart).geometry), 5000);
            QVERIFY(visibleWindows(s).contains(window));
        }
        QVERIFY(clickWidget(s, kStart));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(s), QStringList{"quorvane"}, 5000);
        const QRect main = infoOf(s, "quorvane").geometry;
        QCOMPARE(main.size(), QSize(1211, 695));
        QVERIFY2(centred(main), qPrintable(QStringLiteral("main window at %1,%2").arg(main.x()).arg(main.y())));
        QVERIFY(s.running());
    }

    void helpBringsTheStartScreenBack()
    {
        e2e::Session s(kScreen.width(), kScreen.height());
        QVERIFY(launchToStartScreen(s));
        QVERIFY(clickWidget(s, kStart));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(s), QStringList{"quorvane"}, 5000);
        QVERIFY(clickWidget(s, kHelp));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(s), (QStringList{"openingWindow", "quorvane"}), 5000);

        // And "Start" once more leaves the main window alone on the screen.
        QVERIFY(clickWidget(s, kStart));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(s), QStringList{"quorvane"}, 5000);
        QVERIFY(centred(infoOf(s, "quorvane").geometry));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestCoreE2E)
#include "tst_core_e2e.moc"
