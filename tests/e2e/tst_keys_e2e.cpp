// Typing on the keyboard of the real program: physical key presses sent as
// raw X keycodes light the key, the legends and the ABC bar cell of the
// character on that key position, with the US and with the Russian system
// layout alike, and the key goes back to rest when it is released (the
// window starts in the "Constant" key-light mode). The keypad and the extra
// ISO key, which have no place on the on-screen keyboard, light the
// character their key code names.

#include "../keys_fixture.h"
#include "../region_looks.h"
#include "e2e.h"
#include "harness.h"
#include "quorvane.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

namespace {

const QString kShiftLeft = QStringLiteral("50");
const QString kNumLock = QStringLiteral("77");

// The keys typed: the X keycode of the key (pc105), with or without Shift,
// and the character and key it must light.
struct Press {
    const char *name;
    const char *keycode;
    bool shift;
    int number;
    int key;
};

const Press kPresses[] = {
    {"F", "41", false, 1, 6},
    {"Shift+F", "41", true, 34, 6},
    {"grave", "49", false, 7, 27},
    {"Shift+grave", "49", true, 40, 27},
    {"Shift+2", "11", true, 80, 29},
    {"apostrophe", "48", false, 31, 44},
    {"Shift+apostrophe", "48", true, 64, 44},
    {"bracketleft", "34", false, 23, 40},
    {"9", "18", false, 75, 36},
    {"Shift+9", "18", true, 87, 36},
    {"slash", "61", false, 91, 47},
    {"Shift+slash", "61", true, 93, 47},
    {"backslash", "51", false, 92, 42},
    {"Shift+backslash", "51", true, 94, 42},
    {"Shift+6", "15", true, 84, 33},
};

bool isLower(int n)
{
    return n <= 33 || (n >= 67 && n <= 78) || n == 91 || n == 92;
}

// The looks with the values the window starts with.
QString fontOf(int n)
{
    return isLower(n) ? QString() : QStringLiteral("font-family: Arial Unicode MS;");
}
const QString kBlack = regionLooks::background(1, 1, "black", "black", ".5");
const QString kRadius = QStringLiteral("border-radius: 10px;");
const QString kPressBorder = QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");

struct Names {
    QString cell, cellBg, russian, english, key;
};

Names namesOf(int number, int key)
{
    return {QStringLiteral("r%1").arg(number), QStringLiteral("r%1bg").arg(number), QStringLiteral("r%1_2").arg(number),
            QStringLiteral("r%1_3").arg(key), QStringLiteral("bg%1").arg(key)};
}

// The style sheets of the main window's character and key labels, by
// object name.
QHash<QString, QString> keyboardSheets(e2e::Session &s)
{
    QHash<QString, QString> sheets;
    for (const e2e::WidgetInfo &w : s.tree()) {
        if (!w.path.startsWith(QLatin1String("quorvane/")))
            continue;
        const QString name = w.path.section(QLatin1Char('/'), -1);
        if (name.startsWith(QLatin1Char('r')) || name.startsWith(QLatin1String("bg")))
            sheets.insert(name, w.styleSheet);
    }
    return sheets;
}

// The main window's widgets of these names, polled until `name` shows
// `sheet` (or the program stalls: the caller's checks then report it).
QHash<QString, e2e::WidgetInfo> waitForSheet(e2e::Session &s, const QString &name, const QString &sheet,
                                             const QStringList &names)
{
    QHash<QString, e2e::WidgetInfo> found;
    s.waitUntil(name + QStringLiteral(" to show \"") + sheet + QLatin1Char('"'), [&](QString &seen) {
        const QList<e2e::WidgetInfo> tree = s.tree();
        for (const QString &n : names)
            found.insert(n, e2e::mainWindowWidget(tree, n));
        seen = found.value(name).styleSheet;
        return seen == sheet;
    });
    return found;
}

// The keyboard's style sheets, polled until `name` shows `sheet` (or the
// program stalls: the caller's checks then report it).
QHash<QString, QString> waitForKeyboardSheet(e2e::Session &s, const QString &name, const QString &sheet)
{
    QHash<QString, QString> sheets;
    s.waitUntil(name + QStringLiteral(" to show \"") + sheet + QLatin1Char('"'), [&](QString &seen) {
        sheets = keyboardSheets(s);
        seen = sheets.value(name);
        return seen == sheet;
    });
    return sheets;
}

QSet<QString> changedNames(const QHash<QString, QString> &before, const QHash<QString, QString> &after)
{
    QSet<QString> changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key());
    return changed;
}

// Presses the key (X keycode, with the left Shift held when `shift`) and
// checks that exactly character `number` on key `key` lights, then releases
// it and checks that they are back at rest.
void pressAndRelease(e2e::Session &s, const QString &row, const QString &keycode, bool shift, int number, int key)
{
    const Names n = namesOf(number, key);
    const QHash<QString, QString> before = keyboardSheets(s);
    QVERIFY2(before.contains(n.cell) && before.contains(n.key), qPrintable(row));

    if (shift)
        QVERIFY(s.keyDown(kShiftLeft));
    QVERIFY(s.keyDown(keycode));
    const QString lit = QStringLiteral("color: blue;") + fontOf(number);
    const QSet<QString> expectedLit{n.cell, n.cellBg, n.russian, n.english, n.key};
    const QHash<QString, QString> pressed = waitForKeyboardSheet(s, n.russian, lit);
    // Unlit: the key event went to a control holding the keyboard focus (an
    // enabled font box) instead of the window, or the key typed another
    // character.
    QVERIFY2(pressed.value(n.russian) == lit,
             qPrintable(row + ": not lit, " + n.russian + " is \"" + pressed.value(n.russian) + "\", lit: "
                        + QStringList(changedNames(before, pressed).values()).join(QLatin1Char(' '))));
    QCOMPARE(pressed.value(n.cell), lit);
    QCOMPARE(pressed.value(n.cellBg), kRadius + kBlack);
    QCOMPARE(pressed.value(n.english), QStringLiteral("color: blue;font-family: Calibri;"));
    QCOMPARE(pressed.value(n.key), kRadius + kBlack + kPressBorder);
    // Nothing else of the keyboard and the ABC bar lit up.
    const QSet<QString> changed = changedNames(before, pressed);
    QVERIFY2(changed.isEmpty() || (changed - expectedLit).isEmpty(),
             qPrintable(row + ": " + QStringList(changed.values()).join(QLatin1Char(' '))));

    QVERIFY(s.keyUp(keycode));
    if (shift)
        QVERIFY(s.keyUp(kShiftLeft));
    const QString resting = QStringLiteral("color: white;") + fontOf(number);
    const QHash<QString, QString> released = waitForKeyboardSheet(s, n.russian, resting);
    QVERIFY2(released.value(n.russian) == resting, qPrintable(row + ": " + released.value(n.russian)));
    QCOMPARE(released.value(n.cell), resting);
    QCOMPARE(released.value(n.english), QStringLiteral("color: white;font-family: Calibri;"));
    QCOMPARE(released.value(n.key), kRadius + kBlack);
}

} // namespace

class TestKeysE2E : public QObject
{
    Q_OBJECT

private slots:
    void keysLightByPosition_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("us") << "us";
        QTest::newRow("ru") << "ru";
    }

    void keysLightByPosition()
    {
        QFETCH(QString, layout);
        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.setKeyboardLayout(layout));
        TH_VERIFY2(s.openMainWindow(), s.stallReport());

        for (const Press &p : kPresses) {
            pressAndRelease(s, QString::fromLatin1(p.name), QString::fromLatin1(p.keycode), p.shift, p.number, p.key);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(s.running());
    }

    // The numeric keypad (Num Lock switched on with its own key) and the
    // extra key beside the left Shift type the character their key code
    // names, with the US and with the Russian system layout.
    void keysOffTheKeyboardTypeByCode_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("us") << "us";
        QTest::newRow("ru") << "ru";
    }

    void keysOffTheKeyboardTypeByCode()
    {
        QFETCH(QString, layout);
        const bool ru = layout == QLatin1String("ru");
        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.setKeyboardLayout(layout));
        TH_VERIFY2(s.openMainWindow(), s.stallReport());
        QVERIFY(s.keyDown(kNumLock));
        QVERIFY(s.keyUp(kNumLock));

        for (const keys::OffKeyRow &k : keys::kOffKeys) {
            pressAndRelease(s, QString::fromLatin1(k.name), QString::number(k.xKeycode), k.shift,
                            ru ? k.ruNumber : k.usNumber, ru ? k.ruKey : k.usKey);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(s.running());
    }

    // The real pointer over the F key gives the key, both its characters and
    // their ABC bar cells the mouseover look; moving on to the cell of Л
    // gives F back its resting look and shows Л; moving away rests Л.
    void pointerOverKeyShowsMouseoverLook()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        const QStringList names{"shield6", "r46", "r1", "r1_2", "r1bg", "r34", "r34_2", "r34bg", "r6_3", "bg6",
                                "underscore_left", "letterOfAlphabet2", "r46_2", "r11_3", "bg11"};
        const QString gold = kRadius + regionLooks::background(3, 1, "gold", "gold", ".5");
        const QString blue = QStringLiteral(" color: blue; ");
        const QString upper = QStringLiteral("font-family: Arial Unicode MS;");
        const QString calibri = QStringLiteral("font-family: Calibri;");

        QHash<QString, e2e::WidgetInfo> at =
            waitForSheet(s, QStringLiteral("r1_2"), QStringLiteral("color: white;"), names);
        QCOMPARE(at.value("r1_2").styleSheet, QStringLiteral("color: white;"));
        const QPoint key = at.value("shield6").geometry.center();
        const QPoint cell = at.value("r46").geometry.center();
        QVERIFY(at.value("shield6").visible && at.value("r46").visible);

        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(key.x()), QString::number(key.y())}));
        at = waitForSheet(s, QStringLiteral("r1_2"), blue, names);
        QCOMPARE(at.value("r1_2").styleSheet, blue);
        QCOMPARE(at.value("r1").styleSheet, blue);
        QCOMPARE(at.value("r34").styleSheet, blue + upper);
        QCOMPARE(at.value("r34_2").styleSheet, blue + upper);
        QCOMPARE(at.value("r1bg").styleSheet, gold);
        QCOMPARE(at.value("r34bg").styleSheet, gold);
        QCOMPARE(at.value("bg6").styleSheet, gold);
        QCOMPARE(at.value("r6_3").styleSheet, blue + calibri);
        QCOMPARE(at.value("underscore_left").styleSheet, blue + calibri);
        QCOMPARE(at.value("letterOfAlphabet2").text, QStringLiteral("Letter-number: 1"));

        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(cell.x()), QString::number(cell.y())}));
        const QString cellLook = blue + QStringLiteral(" font: 13.5pt; ") + upper;
        at = waitForSheet(s, QStringLiteral("r46"), cellLook, names);
        QCOMPARE(at.value("r46").styleSheet, cellLook);
        QCOMPARE(at.value("r46_2").styleSheet, blue + QStringLiteral(" font: 13.25pt 'arial unicode ms'; ") + upper);
        QCOMPARE(at.value("r11_3").styleSheet, blue + calibri);
        QCOMPARE(at.value("bg11").styleSheet, gold);
        QCOMPARE(at.value("letterOfAlphabet2").text, QStringLiteral("Letter-number: 13"));
        QCOMPARE(at.value("r1_2").styleSheet, QStringLiteral("color: white;"));
        QCOMPARE(at.value("r34").styleSheet, QStringLiteral("color: white;") + upper);
        QCOMPARE(at.value("bg6").styleSheet, kRadius + kBlack);
        QCOMPARE(at.value("underscore_left").styleSheet, QStringLiteral("color: white;") + calibri);

        // Back to where the window was opened: nothing of the keyboard is
        // under the pointer there.
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(origin.x() + 605),
                           QString::number(origin.y() + 20)}));
        const QString resting = QStringLiteral("color: white;") + upper;
        at = waitForSheet(s, QStringLiteral("r46"), resting, names);
        QCOMPARE(at.value("r46").styleSheet, resting);
        QCOMPARE(at.value("bg11").styleSheet, kRadius + kBlack);
        QCOMPARE(at.value("letterOfAlphabet2").text, QStringLiteral("Letter-number: 13"));
        QVERIFY(s.running());
    }

    // Keys that give no character light nothing.
    void otherKeysLightNothing()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY(s.setKeyboardLayout(QStringLiteral("ru")));
        TH_VERIFY2(s.openMainWindow(), s.stallReport());
        // Space, Tab, Return, Left, F1, keypad 5 (Num Lock is off), Escape.
        const QHash<QString, QString> before = keyboardSheets(s);
        for (const char *keycode : {"65", "23", "36", "113", "67", "84", "9"}) {
            QVERIFY(s.keyDown(QString::fromLatin1(keycode)));
            QVERIFY(s.keyUp(QString::fromLatin1(keycode)));
        }
        // A character key afterwards shows the events arrive at all.
        QVERIFY(s.keyDown(QStringLiteral("41")));
        const QHash<QString, QString> after =
            waitForKeyboardSheet(s, QStringLiteral("r1_2"), QStringLiteral("color: blue;"));
        QVERIFY(s.keyUp(QStringLiteral("41")));
        const QSet<QString> changed = changedNames(before, after);
        QVERIFY(changed.contains(QStringLiteral("r1_2")));
        QVERIFY2((changed - QSet<QString>{"r1", "r1bg", "r1_2", "r6_3", "bg6"}).isEmpty(),
                 qPrintable(QStringList(changed.values()).join(QLatin1Char(' '))));
    }
};

STROVIC_TEST_MAIN(TestKeysE2E)
#include "tst_keys_e2e.moc"
