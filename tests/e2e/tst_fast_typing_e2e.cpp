// A learner who types faster than the entry field is cleared after each
// entry (100 ms; 300 ms with the "Fire Ball" explosion chosen) plays a whole
// forward pass blind in the real program: every key of the pass goes out in
// one run of real X key presses at a steady pace, letter then Space in Soft,
// the capital with Shift held in Strict. Every entry counts once, in its
// place: the pass ends with as many right as the set has letters, and a
// wrong letter typed on the way counts once.

#include "e2e.h"
#include "harness.h"
#include "layout.h"

namespace {

using e2e::keycodeOf;

namespace layout = strovic::layout;

const QString kSpace = QString::number(layout::nativeScanCodeForKey(layout::Spacebar));
const QString kShiftLeft = QStringLiteral("50");

// The keystrokes, as xdotool takes them, that type character `index`.
QString keystroke(int index)
{
    return layout::isUnshifted(index) ? keycodeOf(index) : kShiftLeft + QLatin1Char('+') + keycodeOf(index);
}

// Options, the Strovic Keyboard panel, "Fire Ball", and the options closed
// again, which loads the GIF into the key movies.
bool chooseFireBall(e2e::Session &s, const QPoint &origin)
{
    if (!e2e::openOptions(s, origin) || !clickWhenShown(s, QStringLiteral("menuStrovicKeyboard")))
        return false;
    if (!s.waitUntil(QStringLiteral("the Strovic Keyboard panel to open"), [&](QString &seen) {
            seen = textOf(s, QStringLiteral("menuStrovicKeyboard"));
            return seen == QLatin1String("Close");
        }))
        return false;
    const e2e::WidgetInfo radio = named(s, QStringLiteral("explosion"));
    const e2e::WidgetInfo closeX = named(s, QStringLiteral("closeX"));
    if (!radio.visible || !closeX.visible)
        return false;
    if (!s.click(radio.geometry.left() + 7, radio.geometry.center().y())
        || !s.click(closeX.geometry.x() + 55, closeX.geometry.y() + 33))
        return false;
    return s.waitUntil(QStringLiteral("the options strip back at its place"), [&](QString &seen) {
        const QPoint at = named(s, QStringLiteral("tableOfContents")).geometry.topLeft();
        seen = e2e::describe(at);
        return at == origin + QPoint(1215, 0);
    });
}

} // namespace

class TestFastTypingE2E : public QObject
{
    Q_OBJECT

private slots:
    void wholePassAtSpeed_data()
    {
        QTest::addColumn<QString>("set");   // tutorial button suffix
        QTest::addColumn<QString>("type");  // the set's name as the window shows it
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("fireBall");
        QTest::addColumn<int>("delayMs");   // between key presses
        QTest::addColumn<int>("wrongAt");   // the entry typed wrong first; -1: none

        QTest::newRow("Soft Lowercase, 90 ms") << "Various" << "Lowercase" << 0 << 32 << false << false << 90 << -1;
        QTest::newRow("Soft Lowercase, 90 ms, Fire Ball")
            << "Various" << "Lowercase" << 0 << 32 << false << true << 90 << -1;
        QTest::newRow("Soft Lowercase, 150 ms, Fire Ball")
            << "Various" << "Lowercase" << 0 << 32 << false << true << 150 << -1;
        QTest::newRow("Strict Uppercase, 90 ms, Fire Ball")
            << "Consonants" << "Uppercase" << 33 << 65 << true << true << 90 << -1;
        QTest::newRow("Strict Uppercase, 150 ms, Fire Ball")
            << "Consonants" << "Uppercase" << 33 << 65 << true << true << 150 << -1;
        QTest::newRow("Soft Lowercase, 90 ms, a wrong letter")
            << "Various" << "Lowercase" << 0 << 32 << false << false << 90 << 10;
        QTest::newRow("Strict Uppercase, 90 ms, Fire Ball, a wrong letter")
            << "Consonants" << "Uppercase" << 33 << 65 << true << true << 90 << 10;
    }

    void wholePassAtSpeed()
    {
        QFETCH(QString, set);
        QFETCH(QString, type);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, strict);
        QFETCH(bool, fireBall);
        QFETCH(int, delayMs);
        QFETCH(int, wrongAt);

        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        if (fireBall)
            TH_VERIFY2(chooseFireBall(s, origin), s.stallReport());

        // The tutorial of the set plays; its shields keep Start from being
        // clicked until it is over.
        TH_VERIFY2(clickWhenShown(s, QStringLiteral("pbForward") + set), s.stallReport());
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("type")), type);
        E2E_TRY_VERIFY(s, !named(s, QStringLiteral("shieldStart")).visible);
        if (strict) {
            TH_VERIFY2(clickWhenShown(s, QStringLiteral("strict")), s.stallReport());
            E2E_TRY_COMPARE(s, named(s, QStringLiteral("strict")).styleSheet, QStringLiteral("color: blue;"));
        }
        TH_VERIFY2(clickWhenShown(s, QStringLiteral("start")), s.stallReport());
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leMatch")), layout::characterText(first));
        E2E_TRY_COMPARE(s, s.windows(e2e::kMainWindowTitlePattern).size(), 1);
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           s.windows(e2e::kMainWindowTitlePattern).first()}));

        // The whole pass in one run of xdotool, so that nothing between the
        // presses slows the pace: each entry (a wrong one first where the
        // row asks), in Soft entered with Space.
        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)};
        for (int index = first; index <= last; ++index) {
            QList<int> typed{index};
            if (index == first + wrongAt)
                typed.prepend(index + 1);
            for (int character : typed) {
                keys << keystroke(character);
                if (!strict)
                    keys << kSpace;
            }
        }
        QVERIFY(s.xdotool(keys));

        // The counts the program shows once it has handled every press.
        const QString expected = QStringLiteral("%1 right, %2 wrong").arg(last - first + 1).arg(wrongAt < 0 ? 0 : 1);
        QString counts;
        const bool ended = s.waitUntil(QStringLiteral("the pass to end with ") + expected, [&](QString &seen) {
            const QList<e2e::WidgetInfo> tree = s.tree();
            counts = QStringLiteral("%1 right, %2 wrong")
                         .arg(e2e::mainWindowWidget(tree, QStringLiteral("labelCorrect")).text,
                              e2e::mainWindowWidget(tree, QStringLiteral("labelIncorrect")).text);
            seen = counts + QStringLiteral(", the target \"%1\", the entry \"%2\"")
                                .arg(e2e::mainWindowWidget(tree, QStringLiteral("leMatch")).text,
                                     e2e::mainWindowWidget(tree, QStringLiteral("leUser")).text);
            return counts == expected
                && e2e::mainWindowWidget(tree, QStringLiteral("labelCorrect")).styleSheet.contains(
                    QLatin1String("italic"));
        });
        TH_VERIFY2(ended, s.stallReport());
        qInfo("%s", qPrintable(counts));
        // The last entry stays in its field at the end of the pass.
        QCOMPARE(textOf(s, QStringLiteral("leUser")), layout::characterText(last));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestFastTypingE2E)
#include "tst_fast_typing_e2e.moc"
