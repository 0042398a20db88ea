// The start screen and the information windows in the real program, driven
// with real pointer clicks: what shows at launch, moving between the windows,
// leaving the program, and the link handed to the desktop's web browser.

#include "e2e.h"
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

const QStringList kInformationWindows{QStringLiteral("instructions"), QStringLiteral("selfExplore"),
                                      QStringLiteral("exploreWorld"), QStringLiteral("aboutWindow")};

// The windows (paths without a '/') that are visible, by object name.
QStringList visibleWindows(e2e::Session &s)
{
    QStringList names;
    for (const e2e::WidgetInfo &w : s.tree())
        if (!w.path.contains(QLatin1Char('/')) && w.visible)
            names << w.path;
    names.sort();
    return names;
}

bool isVisible(e2e::Session &s, const QString &path)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.path == path)
            return w.visible;
    return false;
}

QString textOf(e2e::Session &s, const QString &path)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.path == path)
            return w.text;
    return QString();
}

// Clicks the centre of a visible widget, found by its path.
bool clickWidget(e2e::Session &s, const QString &path)
{
    e2e::WidgetInfo info;
    if (!s.waitForWidget(path, &info))
        return false;
    return s.click(info.geometry);
}

// The splash screen lies over the middle of the start screen until it goes.
bool waitForSplashToGo(e2e::Session &s)
{
    for (int i = 0; i < 200; ++i) {
        bool splash = false;
        for (const e2e::WidgetInfo &w : s.tree())
            if (w.className == QLatin1String("QSplashScreen") && w.visible && !w.path.contains(QLatin1Char('/')))
                splash = true;
        if (!splash)
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool launchToStartScreen(e2e::Session &s)
{
    return s.ok() && s.launch() && s.waitForWidget(QStringLiteral("openingWindow"), nullptr, true, 15000)
           && waitForSplashToGo(s);
}

} // namespace

class TestWindowsE2E : public QObject
{
    Q_OBJECT

private slots:
    void startScreenAloneAtLaunch()
    {
        e2e::Session s;
        QVERIFY(launchToStartScreen(s));
        QCOMPARE(visibleWindows(s), QStringList{QStringLiteral("openingWindow")});
        e2e::WidgetInfo window;
        QVERIFY(s.waitForWidget(QStringLiteral("openingWindow"), &window));
        QCOMPARE(window.text, QStringLiteral("Strovic-Typing: Russian"));
        QCOMPARE(window.geometry.size(), QSize(700, 551));
    }

    void openAndCloseInformationWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("close");

        QTest::newRow("Instructions") << "openInstructions" << "instructions" << "mgExitButton";
        QTest::newRow("Self-Explore the Keyboard") << "owInstructionsForSE" << "selfExplore" << "seExitbutton";
        QTest::newRow("About") << "owAboutButton" << "aboutWindow" << "awExitButton";
    }

    void openAndCloseInformationWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, close);

        e2e::Session s;
        QVERIFY(launchToStartScreen(s));
        QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/") + button));
        QVERIFY(s.waitForWidget(window));
        QVERIFY(isVisible(s, QStringLiteral("openingWindow")));

        QVERIFY(clickWidget(s, window + QStringLiteral("/centralwidget/") + close));
        QTRY_VERIFY_WITH_TIMEOUT(!isVisible(s, window), 5000);
        QCOMPARE(visibleWindows(s), QStringList{QStringLiteral("openingWindow")});
        QVERIFY(s.running());
    }

    void helpMapHotSpotExplains()
    {
        e2e::Session s;
        QVERIFY(launchToStartScreen(s));
        QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/openInstructions")));
        const QString page = QStringLiteral("instructions/centralwidget/tabWidget/qt_tabwidget_stackedwidget/tab_5/");
        QVERIFY(s.waitForWidget(page + QStringLiteral("mgDisplay")));
        // Let the pointer settle inside the window before the press, so that
        // the frame under it is known to be under the mouse.
        e2e::WidgetInfo spot;
        QVERIFY(s.waitForWidget(page + QStringLiteral("hideNonVitals"), &spot));
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(spot.geometry.center().x()),
                           QString::number(spot.geometry.center().y())}));
        QVERIFY(s.click(spot.geometry));
        QTRY_VERIFY_WITH_TIMEOUT(textOf(s, page + QStringLiteral("mgDisplay")).startsWith(QStringLiteral("<b>Hide Non-Vitals </b>")), 5000);
    }

    void startShowsTheTypingWindow()
    {
        e2e::Session s;
        QVERIFY(launchToStartScreen(s));
        QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/startLearnRussianTyping")));
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(s), QStringList{QStringLiteral("quorvane")}, 5000);
        QVERIFY(s.running());
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QString>("openFirst");
        QTest::newRow("as soon as the start screen shows") << true << QString();
        QTest::newRow("after the splash") << false << QString();
        QTest::newRow("with the credits window open") << false << QStringLiteral("owAboutButton");
    }

    void exitEndsTheProgram()
    {
        QFETCH(bool, atOnce);
        QFETCH(QString, openFirst);

        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.launch());
        QVERIFY(s.waitForWidget(QStringLiteral("openingWindow/centralwidget/owExitPushButton"), nullptr, true, 15000));
        if (!atOnce)
            QVERIFY(waitForSplashToGo(s));
        if (!openFirst.isEmpty()) {
            QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/") + openFirst));
            QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(s).size() == 2, 5000);
        }
        // The credits window opens in the middle of the screen; "Exit" sits
        // in the start screen's bottom row, outside it.
        QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/owExitPushButton")));
        QCOMPARE(s.waitForExit(10000), 0);
    }

    void demonstrationVideosHandsOneAddressToTheDesktop()
    {
        QTemporaryDir stubDir;
        QVERIFY(stubDir.isValid());
        const QString record = stubDir.path() + QStringLiteral("/opened.txt");
        QFile stub(stubDir.path() + QStringLiteral("/xdg-open"));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + record.toUtf8() + "'\n");
        stub.close();
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(stubDir.path()) + ':' + oldPath);
        e2e::Session s;
        const bool launched = launchToStartScreen(s);
        qputenv("PATH", oldPath);
        QVERIFY(launched);

        QVERIFY(clickWidget(s, QStringLiteral("openingWindow/centralwidget/label")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("1"));
        const QUrl url(lines.at(1));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(url.host().endsWith(QLatin1String(".example")));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestWindowsE2E)
#include "tst_windows_e2e.moc"
