// The way between the start screen and the main window in the real program,
// with real pointer clicks: "Start" shows the main window centred on the
// screen and closes every other window; "Help" brings the start screen back
// over the main window. The display modes' words and ticks, and what of them
// Non-Vitals "Hide" and "Show" give back.

#include "e2e.h"
#include "harness.h"

#include <QHash>
#include <QImage>
#include <QPair>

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

// What one display mode shows on the keyboard: the 54 black covers, the 94
// Russian legends, the 47 Latin legends, the 7 special-key captions, and
// which of the four ticks.
struct Shown {
    int covers = 0, russian = 0, latin = 0, captions = 0;
    QString tick;
    bool operator==(const Shown &o) const
    {
        return covers == o.covers && russian == o.russian && latin == o.latin && captions == o.captions
               && tick == o.tick;
    }
};

QString describe(const Shown &s)
{
    return QStringLiteral("covers %1, Russian %2, Latin %3, captions %4, tick %5")
        .arg(s.covers)
        .arg(s.russian)
        .arg(s.latin)
        .arg(s.captions)
        .arg(s.tick);
}

Shown keyboardShown(e2e::Session &s)
{
    QHash<QString, bool> visible;
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.path.startsWith(e2e::kMainWindow + QLatin1Char('/')))
            visible.insert(w.path.section(QLatin1Char('/'), -1), w.visible);
    auto count = [&visible](const QString &pattern, int last) {
        int n = 0;
        for (int i = 1; i <= last; ++i)
            n += visible.value(pattern.arg(i)) ? 1 : 0;
        return n;
    };
    Shown shown;
    shown.covers = count(QStringLiteral("displayNone%1"), 54);
    shown.russian = count(QStringLiteral("r%1_2"), 94);
    shown.latin = count(QStringLiteral("r%1_3"), 47);
    for (const char *caption : {"labelCapsLock", "labelSpacebar", "labelEnter", "labelShiftRight", "labelShiftLeft",
                                "labelBackSpace", "labelTab"})
        shown.captions += visible.value(QLatin1String(caption)) ? 1 : 0;
    for (const char *tick : {"checkNone", "checkRussian", "checkEnglish", "checkBoth"})
        if (visible.value(QLatin1String(tick)))
            shown.tick += QLatin1String(tick);
    return shown;
}

// Where the four ticks lie in the central widget, and the blue of their
// "√"; the words and the wallpaper around them hold no such blue.
const QList<QPair<QString, QRect>> kTickSpots{{"checkNone", {1014, 144, 14, 16}},
                                              {"checkRussian", {1068, 144, 14, 16}},
                                              {"checkEnglish", {1128, 144, 14, 16}},
                                              {"checkBoth", {1180, 144, 14, 16}}};

bool tickInk(QRgb pixel)
{
    return qBlue(pixel) >= 160 && qRed(pixel) <= 96 && qGreen(pixel) <= 96;
}

// The ticks the screen shows: those of the four spots with the tick's blue
// in them, the central widget's top-left corner at `origin` on the screen.
QString ticksOnScreen(e2e::Session &s, const QPoint &origin)
{
    const QImage screen = s.screenshot().convertToFormat(QImage::Format_RGB32);
    QString drawn;
    for (const auto &spot : kTickSpots) {
        const QRect area = spot.second.translated(origin);
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += tickInk(screen.pixel(x, y)) ? 1 : 0;
        if (ink >= 4)
            drawn += spot.first;
    }
    return drawn;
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
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QCOMPARE(s.visibleWindowPaths(), QStringList{"openingWindow"});
        if (!openFirst.isEmpty()) {
            QVERIFY(s.clickWidget("openingWindow/centralwidget/" + openFirst));
            E2E_TRY_VERIFY(s, s.visibleWindowPaths().contains(window));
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
            E2E_TRY_VERIFY(s, !s.widget(window).geometry.intersects(s.widget(e2e::kStartButton).geometry));
            QVERIFY(s.visibleWindowPaths().contains(window));
        }
        QVERIFY(s.clickWidget(e2e::kStartButton));
        E2E_TRY_COMPARE(s, s.visibleWindowPaths(), QStringList{"quorvane"});
        const QRect main = s.widget(e2e::kMainWindow).geometry;
        QCOMPARE(main.size(), QSize(1211, 695));
        QVERIFY2(centred(main), qPrintable(QStringLiteral("main window at %1,%2").arg(main.x()).arg(main.y())));
        QVERIFY(s.running());
    }

    void helpBringsTheStartScreenBack()
    {
        e2e::Session s(kScreen.width(), kScreen.height());
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QVERIFY(s.clickWidget(e2e::kStartButton));
        E2E_TRY_COMPARE(s, s.visibleWindowPaths(), QStringList{"quorvane"});
        QVERIFY(s.clickWidget(kHelp));
        E2E_TRY_COMPARE(s, s.visibleWindowPaths(), (QStringList{"openingWindow", "quorvane"}));

        // And "Start" once more leaves the main window alone on the screen.
        QVERIFY(s.clickWidget(e2e::kStartButton));
        E2E_TRY_COMPARE(s, s.visibleWindowPaths(), QStringList{"quorvane"});
        QVERIFY(centred(s.widget(e2e::kMainWindow).geometry));
        QVERIFY(s.running());
    }

    // Real clicks on the mode words and on the boxes beside them, one after
    // another in one run: each mode shows exactly its widgets, "None" covers
    // the keys and leaves the legends beneath as they were, and the captions
    // of the special keys stay in every mode.
    void displayModes()
    {
        struct Step {
            const char *label;
            Shown shown;
        };
        const Step steps[] = {
            {"rcNone", {54, 94, 47, 7, "checkNone"}},
            {"russian2", {0, 94, 0, 7, "checkRussian"}},
            {"none", {54, 94, 0, 7, "checkNone"}},
            {"english", {0, 0, 47, 7, "checkEnglish"}},
            {"rcRussian", {0, 94, 0, 7, "checkRussian"}},
            {"rcEnglish", {0, 0, 47, 7, "checkEnglish"}},
            {"rcBoth", {0, 94, 47, 7, "checkBoth"}},
            {"both", {0, 94, 47, 7, "checkBoth"}},
        };
        e2e::Session s(kScreen.width(), kScreen.height());
        TH_VERIFY2(s.openMainWindow(), s.stallReport());
        const Shown atStart{0, 94, 47, 7, "checkBoth"};
        QCOMPARE(describe(keyboardShown(s)), describe(atStart));
        for (const Step &step : steps) {
            QVERIFY(s.clickWidget(e2e::kMainCentral + QLatin1Char('/') + QLatin1String(step.label)));
            // The label goes into what is compared, so a failure names it.
            const QString after = QStringLiteral("after ") + QLatin1String(step.label) + QStringLiteral(": ");
            E2E_TRY_COMPARE(s, after + describe(keyboardShown(s)), after + describe(step.shown));
        }
        QVERIFY(s.running());
    }

    // Non-Vitals "Hide" and then "Show" bring back only the tick of the mode
    // in force, and leave an instruction panel folded away behind its button.
    void hideAndShowKeepTheModeAndTheFold()
    {
        e2e::Session s(kScreen.width(), kScreen.height());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        const QString central = e2e::kMainCentral + QLatin1Char('/');
        QVERIFY(s.clickWidget(central + QStringLiteral("english")));
        E2E_TRY_COMPARE(s, keyboardShown(s).tick, QStringLiteral("checkEnglish"));
        QVERIFY(s.clickWidget(central + QStringLiteral("buttonInstructionsLeft")));
        E2E_TRY_COMPARE(s, e2e::textOf(s, QStringLiteral("buttonInstructionsLeft")), QStringLiteral(">>>"));

        QVERIFY(s.clickWidget(central + QStringLiteral("hideNonVitals")));
        E2E_TRY_COMPARE(s, e2e::textOf(s, QStringLiteral("hideNonVitals")), QStringLiteral("Show"));
        E2E_TRY_COMPARE(s, keyboardShown(s).tick, QString());
        QVERIFY(s.clickWidget(central + QStringLiteral("hideNonVitals")));
        E2E_TRY_COMPARE(s, e2e::textOf(s, QStringLiteral("hideNonVitals")), QStringLiteral("Hide"));
        E2E_TRY_VERIFY(s, e2e::named(s, QStringLiteral("lettersDisplayed")).visible);

        QCOMPARE(keyboardShown(s).tick, QStringLiteral("checkEnglish"));
        const e2e::WidgetInfo button = e2e::named(s, QStringLiteral("buttonInstructionsLeft"));
        QVERIFY(button.visible);
        QCOMPARE(button.text, QStringLiteral(">>>"));
        QVERIFY(!e2e::named(s, QStringLiteral("labelInstructionsLeft")).visible);
        E2E_TRY_COMPARE(s, ticksOnScreen(s, origin), QStringLiteral("checkEnglish"));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestCoreE2E)
#include "tst_core_e2e.moc"
