// The start screen and the information windows in the real program, driven
// with real pointer clicks: what shows at launch, moving between the windows,
// leaving the program, and the link handed to the desktop's web browser.

#include "e2e.h"
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QUrl>

// Each test function makes its own e2e::Session and launches the program through it, so every
// check below starts from a fresh launch.
class TestWindowsE2E : public QObject
{
    Q_OBJECT

private slots:
    void startScreenAloneAtLaunch()
    {
        e2e::Session s;
        // TH_VERIFY2 takes s.stallReport() as its message, so a launch that never reaches the
        // start screen fails with that report instead of a bare false.
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        // The list must hold exactly one path: the information windows and the typing window stay
        // hidden until one of the start screen's buttons is clicked.
        QCOMPARE(s.visibleWindowPaths(), QStringList{QStringLiteral("openingWindow")});
        e2e::WidgetInfo window;
        QVERIFY(s.waitForWidget(QStringLiteral("openingWindow"), &window));
        QCOMPARE(window.text, QStringLiteral("Strovic-Typing: Russian"));
        // The size is compared exactly, so any change to the start screen's form geometry fails
        // here.
        QCOMPARE(window.geometry.size(), QSize(700, 551));
    }

    // Each row gives a button on the start screen's central widget, the object name of the window
    // that button opens, and the close button inside that window's central widget.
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
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/") + button));
        QVERIFY(s.waitForWidget(window));
        // Opening an information window leaves the start screen visible behind it.
        QVERIFY(s.widget(QStringLiteral("openingWindow")).visible);

        QVERIFY(s.clickWidget(window + QStringLiteral("/centralwidget/") + close));
        // Closing hides the information window but does not end the program: afterwards the start
        // screen is the only visible window, and the process still runs.
        E2E_TRY_VERIFY(s, !s.widget(window).visible);
        QCOMPARE(s.visibleWindowPaths(), QStringList{QStringLiteral("openingWindow")});
        QVERIFY(s.running());
    }

    void helpMapHotSpotExplains()
    {
        e2e::Session s;
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/openInstructions")));
        // The help map sits on tab_5 of the instructions window's tab widget;
        // qt_tabwidget_stackedwidget is the stack that QTabWidget keeps its pages in, so the
        // page's widgets are found under it.
        const QString page = QStringLiteral("instructions/centralwidget/tabWidget/qt_tabwidget_stackedwidget/tab_5/");
        QVERIFY(s.waitForWidget(page + QStringLiteral("mgDisplay")));
        // Let the pointer settle inside the window before the press, so that
        // the frame under it is known to be under the mouse.
        e2e::WidgetInfo spot;
        QVERIFY(s.waitForWidget(page + QStringLiteral("hideNonVitals"), &spot));
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(spot.geometry.center().x()),
                           QString::number(spot.geometry.center().y())}));
        QVERIFY(s.click(spot.geometry));
        // Only the bold heading that the hot spot's explanation starts with is checked, so the
        // rest of the explanation may change without failing this test.
        E2E_TRY_VERIFY(s, s.widget(page + QStringLiteral("mgDisplay")).text.startsWith(QStringLiteral("<b>Hide Non-Vitals </b>")));
    }

    void startShowsTheTypingWindow()
    {
        e2e::Session s;
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QVERIFY(s.clickWidget(e2e::kStartButton));
        // Start swaps the start screen for the typing window: quorvane must end up the only
        // visible window, with the program still running.
        E2E_TRY_COMPARE(s, s.visibleWindowPaths(), QStringList{QStringLiteral("quorvane")});
        QVERIFY(s.running());
    }

    void exitEndsTheProgram_data()
    {
        // atOnce clicks Exit as soon as the button exists, without waiting for the splash to go;
        // openFirst names a start-screen button clicked before Exit, and an empty string means
        // none.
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
        TH_VERIFY2(s.waitForWidget(QStringLiteral("openingWindow/centralwidget/owExitPushButton")),
                 s.stallReport());
        if (!atOnce)
            TH_VERIFY2(s.waitForSplashToGo(), s.stallReport());
        if (!openFirst.isEmpty()) {
            QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/") + openFirst));
            // Two visible windows: the start screen and the window just opened.
            E2E_TRY_COMPARE(s, s.visibleWindowPaths().size(), 2);
        }
        // The credits window opens in the middle of the screen; "Exit" sits
        // in the start screen's bottom row, outside it.
        QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/owExitPushButton")));
        // The program must end by itself, and with exit code 0.
        QCOMPARE(s.waitForExit(), 0);
    }

    void demonstrationVideosHandsOneAddressToTheDesktop()
    {
        // A stub xdg-open is written into a temporary folder; each time it runs it appends its
        // argument count and then each argument, one per line, to opened.txt, and opens nothing.
        QTemporaryDir stubDir;
        QVERIFY(stubDir.isValid());
        const QString record = stubDir.path() + QStringLiteral("/opened.txt");
        QFile stub(stubDir.path() + QStringLiteral("/xdg-open"));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // printf '%s\n' writes every word given to it on its own line, so a call with one address
        // appends "1" and then the address.
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + record.toUtf8() + "'\n");
        stub.close();
        // The stub must be executable for the owner, or the launched program cannot run it.
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QByteArray oldPath = qgetenv("PATH");
        // The stub's folder goes first on PATH, so the launched program finds this xdg-open before
        // any other.
        qputenv("PATH", QFile::encodeName(stubDir.path()) + ':' + oldPath);
        e2e::Session s;
        const bool launched = s.launchToStartScreen();
        const QString report = s.stallReport();
        // PATH is put back before the launch is checked: a failing QVERIFY2 returns at once, and
        // would leave the stub on PATH for the rest of the test process.
        qputenv("PATH", oldPath);
        QVERIFY2(launched, qPrintable(report));

        QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/label")));
        E2E_TRY_VERIFY(s, QFile::exists(record));
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly two lines means one call with one argument; a second call, or a second argument,
        // would add more lines.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("1"));
        const QUrl url(lines.at(1));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // The address must use https, and its host must end in .example.
        QVERIFY(url.host().endsWith(QLatin1String(".example")));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestWindowsE2E)
#include "tst_windows_e2e.moc"
