// The way between the start screen and the main window in the real program,
// with real pointer clicks: "Start" shows the main window centred on the
// screen and closes every other window; "Help" brings the start screen back
// over the main window.

#include "e2e.h"
#include "harness.h"

namespace {

const QString kHelp = QStringLiteral("quorvane/centralWidget/helpButton");
const QSize kScreen(1600, 1000);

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
        QVERIFY(s.launchToStartScreen());
        QCOMPARE(s.visibleWindowPaths(), QStringList{"openingWindow"});
        if (!openFirst.isEmpty()) {
            QVERIFY(s.clickWidget("openingWindow/centralwidget/" + openFirst));
            QTRY_VERIFY_WITH_TIMEOUT(s.visibleWindowPaths().contains(window), 5000);
            // It opens over the start button: move it out of the way to reach
            // "Start" with it still open. The windows share one title, so
            // the X window is found by where it is.
            const QRect where = s.widget(window).geometry;
            QString id;
            for (const QString &candidate : s.windows())
                if (s.windowGeometry(candidate) == where)
                    id = candidate;
            QVERIFY2(!id.isEmpty(), "no X window where the information window is");
            QVERIFY(s.xdotool({"windowmove", id, QString::number(kScreen.width() - 40),
                               QString::number(kScreen.height() - 40)}));
            QTRY_VERIFY_WITH_TIMEOUT(!s.widget(window).geometry.intersects(s.widget(e2e::kStartButton).geometry), 5000);
            QVERIFY(s.visibleWindowPaths().contains(window));
        }
        QVERIFY(s.clickWidget(e2e::kStartButton));
        QTRY_COMPARE_WITH_TIMEOUT(s.visibleWindowPaths(), QStringList{"quorvane"}, 5000);
        const QRect main = s.widget(e2e::kMainWindow).geometry;
        QCOMPARE(main.size(), QSize(1211, 695));
        QVERIFY2(centred(main), qPrintable(QStringLiteral("main window at %1,%2").arg(main.x()).arg(main.y())));
        QVERIFY(s.running());
    }

    void helpBringsTheStartScreenBack()
    {
        e2e::Session s(kScreen.width(), kScreen.height());
        QVERIFY(s.launchToStartScreen());
        QVERIFY(s.clickWidget(e2e::kStartButton));
        QTRY_COMPARE_WITH_TIMEOUT(s.visibleWindowPaths(), QStringList{"quorvane"}, 5000);
        QVERIFY(s.clickWidget(kHelp));
        QTRY_COMPARE_WITH_TIMEOUT(s.visibleWindowPaths(), (QStringList{"openingWindow", "quorvane"}), 5000);

        // And "Start" once more leaves the main window alone on the screen.
        QVERIFY(s.clickWidget(e2e::kStartButton));
        QTRY_COMPARE_WITH_TIMEOUT(s.visibleWindowPaths(), QStringList{"quorvane"}, 5000);
        QVERIFY(centred(s.widget(e2e::kMainWindow).geometry));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestCoreE2E)
#include "tst_core_e2e.moc"
