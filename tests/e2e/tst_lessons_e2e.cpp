// A learner plays a whole Lowercase game in the real program: real clicks
// on the tutorial button and on Start, the 33 letters typed as real X key
// presses by key position, each entered with Space, up to the end of the
// pass.

#include "e2e.h"
#include "harness.h"
#include "layout.h"

namespace {

namespace layout = strovic::layout;

QString textOf(e2e::Session &s, const QString &name)
{
    return e2e::mainWindowWidget(s.tree(), name).text;
}

// Clicks near the top of the widget: a guide line of the line highlight may
// cross the middle of a tutorial button.
bool clickNamed(e2e::Session &s, const QString &name)
{
    for (int i = 0; i < 100; ++i) {
        const e2e::WidgetInfo w = e2e::mainWindowWidget(s.tree(), name);
        if (w.visible && !w.geometry.isEmpty())
            return s.click(w.geometry.center().x(), w.geometry.top() + 4);
        QTest::qWait(50);
    }
    return false;
}

// The X keycode of the physical key that carries the character.
QString keycodeOf(int index)
{
    return QString::number(layout::nativeScanCodeForKey(layout::keyNumberForCharacter(index)));
}

} // namespace

class TestLessonsE2E : public QObject
{
    Q_OBJECT

private slots:
    void lowercaseForwardSoftGame()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.launchToStartScreen());
        QVERIFY(s.clickWidget(e2e::kStartButton));
        QVERIFY(s.waitForWidget(e2e::kMainWindow));

        // The Lowercase Forward tutorial plays; its shields keep Start from
        // being clicked until it is over.
        QVERIFY(clickNamed(s, QStringLiteral("pbForwardVarious")));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("type")), QStringLiteral("Lowercase"), 5000);
        QCOMPARE(textOf(s, QStringLiteral("direction")), QStringLiteral("Forward"));
        QTRY_VERIFY_WITH_TIMEOUT(!e2e::mainWindowWidget(s.tree(), QStringLiteral("shieldStart")).visible, 10000);

        QVERIFY(clickNamed(s, QStringLiteral("start")));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("leMatch")), QStringLiteral("а"), 5000);
        // No window manager: the window takes the keyboard focus by request,
        // and the pointer stays over it after the click on Start.
        QTRY_COMPARE_WITH_TIMEOUT(s.windows(e2e::kMainWindowTitlePattern).size(), 1, 5000);
        const QString window = s.windows(e2e::kMainWindowTitlePattern).first();
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));

        const QString space = QString::number(layout::nativeScanCodeForKey(layout::Spacebar));
        for (int index = 0; index < 33; ++index) {
            const QList<e2e::WidgetInfo> tree = s.tree();
            const QString target = e2e::mainWindowWidget(tree, QStringLiteral("leMatch")).text;
            QCOMPARE(target, layout::characterText(index));
            QVERIFY(s.key(keycodeOf(index)));
            QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("leUser")), target, 5000);
            QVERIFY(s.key(space));
            QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("labelCorrect")), QString::number(index + 1), 5000);
            // The entry field is cleared a moment after each entry but the
            // last, which stays.
            if (index < 32)
                QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("leUser")), QString(), 5000);
        }

        // The pass end: the last letter stays, and the learner is asked to
        // play again.
        QCOMPARE(textOf(s, QStringLiteral("leMatch")), QStringLiteral("я"));
        QCOMPARE(textOf(s, QStringLiteral("leUser")), QStringLiteral("я"));
        QCOMPARE(textOf(s, QStringLiteral("labelIncorrect")), QStringLiteral("0"));
        // Both fields and both counts turn italic.
        const QList<e2e::WidgetInfo> end = s.tree();
        for (const char *field : {"leMatch", "leUser"}) {
            const QString sheet = e2e::mainWindowWidget(end, QLatin1String(field)).styleSheet;
            QVERIFY2(sheet.contains(QLatin1String("font-style: italic;")), qPrintable(field + (": " + sheet)));
        }
        for (const char *count : {"labelCorrect", "labelIncorrect"})
            QCOMPARE(e2e::mainWindowWidget(end, QLatin1String(count)).styleSheet,
                     QStringLiteral("background-color: transparent; font-style:italic;"));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(s, QStringLiteral("display2")), QStringLiteral("Would you like\nto play again?"),
                                  10000);
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestLessonsE2E)
#include "tst_lessons_e2e.moc"
