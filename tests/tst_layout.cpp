// The layout table and the physical-key lookup. The key events are built
// from the standard pc105 keymap (X keycodes as xkb's evdev rules give them,
// and the key codes Qt reports for them under `setxkbmap us` and
// `setxkbmap ru`, as seen from real key presses on Xvfb), written out here
// independently of the table under test.

#include "harness.h"
#include "keys_fixture.h"
#include "layout.h"
#include "quorvane.h"

#include <QLabel>
#include <QSet>
#include <QTest>

namespace L = strovic::layout;

namespace {

// How each character is typed on a pc105 keyboard. `xKeycode` is the X11
// keycode of the physical key; `usCode` what Qt reports for it with the US
// layout active, `ruCode` with the Russian layout active (Qt reports the
// upper-case Cyrillic code for a Cyrillic letter, with or without Shift).
struct Typing {
    // One-based character number as the table under test counts it; the expected character index
    // is always number - 1, so "a" (1) is index 0 and "/" (94) is index 93.
    int number;
    const char *name;
    // X11 keycode of the physical key; a character and its case partner share it, and only `shift`
    // tells them apart, as with 41 for both "a" and "A".
    int xKeycode;
    // Whether Shift is held; false rows are the table's unshifted side and true rows its shifted
    // side, which everyCharacterIsSelectedByExactlyOnePosition checks through isShifted.
    bool shift;
    int usCode;
    int ruCode;
};

// clang-format off
const Typing typing[] = {
    { 1, "a",        41, false, 0x46, 0x410}, { 2, "be",       59, false, 0x2C, 0x411},
    { 3, "ve",       40, false, 0x44, 0x412}, { 4, "ge",       30, false, 0x55, 0x413},
    { 5, "de",       46, false, 0x4C, 0x414}, { 6, "ie",       28, false, 0x54, 0x415},
    { 7, "io",       49, false, 0x60, 0x401}, { 8, "zhe",      47, false, 0x3B, 0x416},
    { 9, "ze",       33, false, 0x50, 0x417}, {10, "i",        56, false, 0x42, 0x418},
    {11, "short i",  24, false, 0x51, 0x419}, {12, "ka",       27, false, 0x52, 0x41A},
    {13, "el",       45, false, 0x4B, 0x41B}, {14, "em",       55, false, 0x56, 0x41C},
    {15, "en",       29, false, 0x59, 0x41D}, {16, "o",        44, false, 0x4A, 0x41E},
    {17, "pe",       42, false, 0x47, 0x41F}, {18, "er",       43, false, 0x48, 0x420},
    {19, "es",       54, false, 0x43, 0x421}, {20, "te",       57, false, 0x4E, 0x422},
    {21, "u",        26, false, 0x45, 0x423}, {22, "ef",       38, false, 0x41, 0x424},
    {23, "ha",       34, false, 0x5B, 0x425}, {24, "tse",      25, false, 0x57, 0x426},
    {25, "che",      53, false, 0x58, 0x427}, {26, "sha",      31, false, 0x49, 0x428},
    {27, "shcha",    32, false, 0x4F, 0x429}, {28, "hard",     35, false, 0x5D, 0x42A},
    {29, "yeru",     39, false, 0x53, 0x42B}, {30, "soft",     58, false, 0x4D, 0x42C},
    {31, "e",        48, false, 0x27, 0x42D}, {32, "yu",       60, false, 0x2E, 0x42E},
    {33, "ya",       52, false, 0x5A, 0x42F},
    {34, "A",        41, true,  0x46, 0x410}, {35, "BE",       59, true,  0x3C, 0x411},
    {36, "VE",       40, true,  0x44, 0x412}, {37, "GE",       30, true,  0x55, 0x413},
    {38, "DE",       46, true,  0x4C, 0x414}, {39, "IE",       28, true,  0x54, 0x415},
    {40, "IO",       49, true,  0x7E, 0x401}, {41, "ZHE",      47, true,  0x3A, 0x416},
    {42, "ZE",       33, true,  0x50, 0x417}, {43, "I",        56, true,  0x42, 0x418},
    {44, "SHORT I",  24, true,  0x51, 0x419}, {45, "KA",       27, true,  0x52, 0x41A},
    {46, "EL",       45, true,  0x4B, 0x41B}, {47, "EM",       55, true,  0x56, 0x41C},
    {48, "EN",       29, true,  0x59, 0x41D}, {49, "O",        44, true,  0x4A, 0x41E},
    {50, "PE",       42, true,  0x47, 0x41F}, {51, "ER",       43, true,  0x48, 0x420},
    {52, "ES",       54, true,  0x43, 0x421}, {53, "TE",       57, true,  0x4E, 0x422},
    {54, "U",        26, true,  0x45, 0x423}, {55, "EF",       38, true,  0x41, 0x424},
    {56, "HA",       34, true,  0x7B, 0x425}, {57, "TSE",      25, true,  0x57, 0x426},
    {58, "CHE",      53, true,  0x58, 0x427}, {59, "SHA",      31, true,  0x49, 0x428},
    {60, "SHCHA",    32, true,  0x4F, 0x429}, {61, "HARD",     35, true,  0x7D, 0x42A},
    {62, "YERU",     39, true,  0x53, 0x42B}, {63, "SOFT",     58, true,  0x4D, 0x42C},
    {64, "E",        48, true,  0x22, 0x42D}, {65, "YU",       60, true,  0x3E, 0x42E},
    {66, "YA",       52, true,  0x5A, 0x42F},
    {67, "1",        10, false, 0x31, 0x31}, {68, "2",        11, false, 0x32, 0x32},
    {69, "3",        12, false, 0x33, 0x33}, {70, "4",        13, false, 0x34, 0x34},
    {71, "5",        14, false, 0x35, 0x35}, {72, "6",        15, false, 0x36, 0x36},
    {73, "7",        16, false, 0x37, 0x37}, {74, "8",        17, false, 0x38, 0x38},
    {75, "9",        18, false, 0x39, 0x39}, {76, "0",        19, false, 0x30, 0x30},
    {77, "minus",    20, false, 0x2D, 0x2D}, {78, "equal",    21, false, 0x3D, 0x3D},
    {79, "exclam",   10, true,  0x21, 0x21}, {80, "quotedbl", 11, true,  0x40, 0x22},
    {81, "numero",   12, true,  0x23, 0x2116}, {82, "semicolon", 13, true, 0x24, 0x3B},
    {83, "percent",  14, true,  0x25, 0x25}, {84, "colon",    15, true,  0x5E, 0x3A},
    {85, "question", 16, true,  0x26, 0x3F}, {86, "asterisk", 17, true,  0x2A, 0x2A},
    {87, "parenleft", 18, true, 0x28, 0x28}, {88, "parenright", 19, true, 0x29, 0x29},
    {89, "underscore", 20, true, 0x5F, 0x5F}, {90, "plus",    21, true,  0x2B, 0x2B},
    {91, "period",   61, false, 0x2F, 0x2E}, {92, "backslash", 51, false, 0x5C, 0x5C},
    {93, "comma",    61, true,  0x3F, 0x2C}, {94, "slash",    51, true,  0x7C, 0x2F},
};
// clang-format on

// The five rows of the on-screen keyboard, left to right, by key number.
const QVector<QVector<int>> keyboardRows = {
    {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, L::BackSpace},
    {L::Tab, 17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42},
    {L::CapsLock, 1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44, L::Enter},
    {L::ShiftLeft, 26, 24, 3, 22, 2, 14, 13, 45, 46, 47, L::ShiftRight},
    {L::Spacebar},
};

// Turns a row's shift flag into the modifier set that goes with the key event, so the data rows
// can store plain bools and ints.
Qt::KeyboardModifiers shiftIf(bool shift)
{
    return shift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::NoModifier;
}

} // namespace

// A Qt Test object whose private slots are run as tests; each slot with a `_data` twin runs once
// per row that twin adds, reading its values by column name with QFETCH.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void characterForKey_data();
    void characterForKey();
    void modifierRule_data();
    void modifierRule();
    void russianLayoutNeedsTheScanCode_data();
    void russianLayoutNeedsTheScanCode();
    void keysOffTheKeyboardTypeByTheirCode_data();
    void keysOffTheKeyboardTypeByTheirCode();
    void keysOffTheKeyboardByCodeRules_data();
    void keysOffTheKeyboardByCodeRules();
    void selectsNothing_data();
    void selectsNothing();
    void characterTexts();
    void everyCharacterKeyCarriesItsCasePair();
    void everyCharacterIsSelectedByExactlyOnePosition();
    void sideAgreesWithTheWindowsLowercaseRule();
    void alphabetNumbers();
    void keyboardRowsAndPlaces();
    void legendsAndSpecialKeys_data();
    void legendsAndSpecialKeys();
    void widgetListPositions();
    void outOfRangeAnswersNothing_data();
    void outOfRangeAnswersNothing();
    void formAgreesWithTheTable();
};

// Every character by three routes: by position with the US and with the
// Russian layout active, and by the US key code where no scan code is given.
void TestLayout::characterForKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("expected");

    // Three rows per character: 94 characters give 282 rows, and all three must select the same
    // index.
    for (const Typing &t : typing) {
        // Stored as int because the column is int; characterForKey casts it back to
        // KeyboardModifiers.
        const int mods = int(shiftIf(t.shift));
        const int expected = t.number - 1;
        QTest::addRow("%d %s / us scan", t.number, t.name)
            << t.usCode << mods << quint32(t.xKeycode) << expected;
        QTest::addRow("%d %s / ru scan", t.number, t.name)
            << t.ruCode << mods << quint32(t.xKeycode) << expected;
        // Scan code 0 stands for "no position", so the lookup must go by the US key code alone;
        // there is no Russian code-only row because a Cyrillic code without a position selects
        // nothing (see selectsNothing).
        QTest::addRow("%d %s / us code", t.number, t.name) << t.usCode << mods << 0u << expected;
    }
}

void TestLayout::characterForKey()
{
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(quint32, scanCode);
    QFETCH(int, expected);

    // characterIndexForKey answers a character index, or -1 when the event selects no character.
    QCOMPARE(L::characterIndexForKey(qtKey, Qt::KeyboardModifiers(mods), scanCode), expected);
}

// Letter keys take the shifted character only under Shift alone; the other
// keys follow Shift (by position) or their own code (by key code), whatever
// else is held.
void TestLayout::modifierRule_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("expected");

    // Plain ints so the modifiers can be OR-ed into the int `mods` column without going through
    // the flags type.
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int meta = Qt::MetaModifier;
    const int altGr = Qt::GroupSwitchModifier;

    // 41 is the F key's X keycode (the "a" row of the table), and 0 sends the same events down the
    // key-code route; every row in the loop must give the same answer both ways.
    for (quint32 scan : {41u, 0u}) {
        const QByteArray route = scan ? "scan" : "code";
        // F with no modifier gives the unshifted "а", index 0.
        QTest::addRow("F %s", route.constData()) << int(Qt::Key_F) << 0 << scan << "а";
        QTest::addRow("Shift+F %s", route.constData()) << int(Qt::Key_F) << shift << scan << "А";
        // Any modifier besides Shift makes the letter fall back to lower case, so Ctrl+Shift+F,
        // Alt+Shift+F, Meta+Shift+F and AltGr+Shift+F all give "а", not "А".
        QTest::addRow("Ctrl+Shift+F %s", route.constData())
            << int(Qt::Key_F) << (ctrl | shift) << scan << "а";
        QTest::addRow("Alt+Shift+F %s", route.constData())
            << int(Qt::Key_F) << (alt | shift) << scan << "а";
        QTest::addRow("Meta+Shift+F %s", route.constData())
            << int(Qt::Key_F) << (meta | shift) << scan << "а";
        QTest::addRow("AltGr+Shift+F %s", route.constData())
            << int(Qt::Key_F) << (altGr | shift) << scan << "а";
        QTest::addRow("Ctrl+F %s", route.constData()) << int(Qt::Key_F) << ctrl << scan << "а";
    }
    // With Control held the US layout still reports the shifted code.
    QTest::newRow("Ctrl+Shift+2 scan") << int(Qt::Key_At) << (ctrl | shift) << 11u << "\"";
    // Key_At is 0x40, the US code listed for "quotedbl" (row 80), so by code alone it selects '"'
    // even though the F-key letter rule would have dropped Shift.
    QTest::newRow("Ctrl+Shift+2 code") << int(Qt::Key_At) << (ctrl | shift) << 0u << "\"";
    // Without Shift the 2 key stays "2" under Control, by position (X keycode 11) and by its code.
    QTest::newRow("Ctrl+2 scan") << int(Qt::Key_2) << ctrl << 11u << "2";
    QTest::newRow("Ctrl+2 code") << int(Qt::Key_2) << ctrl << 0u << "2";
    // Key_AsciiTilde is 0x7E, the US code for "IO" (row 40); the grave key carries ё but is not
    // under the Latin letters' rule, so Alt+Shift still gives the shifted "Ё".
    QTest::newRow("Alt+Shift+grave scan") << int(Qt::Key_AsciiTilde) << (alt | shift) << 49u << "Ё";
    QTest::newRow("Alt+Shift+grave code") << int(Qt::Key_AsciiTilde) << (alt | shift) << 0u << "Ё";
    // Key_Question 0x3F is the US code of "comma" (row 93), which sits on X keycode 61 with ".";
    // Ctrl+Shift keeps the shifted ",".
    QTest::newRow("Ctrl+Shift+slash scan") << int(Qt::Key_Question) << (ctrl | shift) << 61u << ",";
    QTest::newRow("Ctrl+Shift+slash code") << int(Qt::Key_Question) << (ctrl | shift) << 0u << ",";
    // Russian layout, Control and Shift with the ' key: by position, "Э".
    QTest::newRow("ru Ctrl+Shift+apostrophe scan") << 0x42D << (ctrl | shift) << 48u << "Э";
}

void TestLayout::modifierRule()
{
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(quint32, scanCode);
    QFETCH(QString, expected);

    // The index is turned into text so a wrong answer shows as a readable character; an index of
    // -1 would show as an empty string.
    const int index = L::characterIndexForKey(qtKey, Qt::KeyboardModifiers(mods), scanCode);
    QCOMPARE(L::characterText(index), expected);
}

// Where the Russian layout reports a code that the US layout gives another
// key, only the position tells the keys apart.
void TestLayout::russianLayoutNeedsTheScanCode_data()
{
    // Each row runs one event twice: with its real position and with scan code 0, where only the
    // code can decide.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("byPosition");
    QTest::addColumn<QString>("byCodeAlone");

    // The Russian layout reports '"' (0x22) for Shift+2, but 0x22 is the US code of
    // Shift+apostrophe, so by code alone it selects "Э".
    QTest::newRow("Shift+2") << int(Qt::Key_QuoteDbl) << true << 11u << "\"" << "Э";
    // The numero sign has no US key code, so by code alone nothing is selected and the text is
    // empty.
    QTest::newRow("Shift+3") << 0x2116 << true << 12u << "№" << "";
    QTest::newRow("Shift+4") << int(Qt::Key_Semicolon) << true << 13u << ";" << "ж";
    QTest::newRow("Shift+6") << int(Qt::Key_Colon) << true << 15u << ":" << "Ж";
    QTest::newRow("Shift+7") << int(Qt::Key_Question) << true << 16u << "?" << ",";
    // Under the Russian layout the key at X keycode 61 reports '.', which the US layout puts on
    // the ю key (US code 0x2E), so the code alone gives "ю".
    QTest::newRow("slash key") << int(Qt::Key_Period) << false << 61u << "." << "ю";
    QTest::newRow("Shift+slash key") << int(Qt::Key_Comma) << true << 61u << "," << "б";
    QTest::newRow("Shift+backslash key") << int(Qt::Key_Slash) << true << 51u << "/" << ".";
    // Cyrillic codes select nothing by code alone, so ё and А (next row) are found only by their
    // position.
    QTest::newRow("grave key") << 0x401 << false << 49u << "ё" << "";
    QTest::newRow("Shift+F") << 0x410 << true << 41u << "А" << "";
}

void TestLayout::russianLayoutNeedsTheScanCode()
{
    QFETCH(int, qtKey);
    QFETCH(bool, shift);
    QFETCH(quint32, scanCode);
    QFETCH(QString, byPosition);
    QFETCH(QString, byCodeAlone);

    const Qt::KeyboardModifiers mods = shiftIf(shift);
    // Same key code and modifiers, once with the scan code and once with 0, so the difference
    // between the two columns can only come from the position.
    const QString position = L::characterText(L::characterIndexForKey(qtKey, mods, scanCode));
    const QString codeAlone = L::characterText(L::characterIndexForKey(qtKey, mods, 0));
    QCOMPARE(position, byPosition);
    QCOMPARE(codeAlone, byCodeAlone);
}

// The keypad and the extra ISO key have no place on the on-screen keyboard:
// their scan codes name no key, and they type what their key code selects,
// with either system layout and where no scan code is given.
void TestLayout::keysOffTheKeyboardTypeByTheirCode_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("expected");

    // The off-keyboard rows come from the key fixture; each gives a US-position, a
    // Russian-position and a code-only row, with the text each is expected to type.
    for (const keys::OffKeyRow &k : keys::kOffKeys) {
        const int mods = int(keys::modifiersOf(k));
        QTest::addRow("%s / us scan", k.name) << k.usCode << mods << k.xKeycode << QString::fromUtf8(k.usText);
        QTest::addRow("%s / ru scan", k.name) << k.ruCode << mods << k.xKeycode << QString::fromUtf8(k.ruText);
        QTest::addRow("%s / us code", k.name) << k.usCode << mods << 0u << QString::fromUtf8(k.usText);
    }
}

void TestLayout::keysOffTheKeyboardTypeByTheirCode()
{
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(quint32, scanCode);
    QFETCH(QString, expected);

    // A real scan code from these keys must map to key number 0, which shows the result comes from
    // the key-code fallback and not from a position.
    if (scanCode != 0)
        QCOMPARE(L::keyNumberForScanCode(scanCode), 0);
    // The cast back to KeyboardModifiers mirrors characterForKey; the text comparison checks the
    // same fallback for both layouts.
    QCOMPARE(L::characterText(L::characterIndexForKey(qtKey, Qt::KeyboardModifiers(mods), scanCode)), expected);
}

// Their codes select whatever the modifiers, like every key code that is not
// a letter's; any other position no key has goes by its code the same way,
// a letter code with the letters' Shift rule.
void TestLayout::keysOffTheKeyboardByCodeRules_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("expected");

    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    // Control on a keypad digit still gives the digit: non-letter codes select their own row
    // whatever the modifiers.
    QTest::newRow("Ctrl+keypad 1") << int(Qt::Key_1) << (ctrl | keypad) << 87u << "1";
    QTest::newRow("Shift+keypad *") << int(Qt::Key_Asterisk) << (shift | keypad) << 63u << "*";
    // Key_Slash 0x2F is the US code the table gives to "period" (row 91), so keypad "/" types ".".
    QTest::newRow("Shift+keypad /") << int(Qt::Key_Slash) << (shift | keypad) << 106u << ".";
    QTest::newRow("Alt+keypad -") << int(Qt::Key_Minus) << (alt | keypad) << 82u << "-";
    QTest::newRow("Ctrl+Shift+keypad +") << int(Qt::Key_Plus) << (ctrl | shift | keypad) << 86u << "+";
    // 94 is the extra ISO key, which has no place on the keyboard; Key_Less 0x3C is the US code of
    // "BE" (row 35), so even without Shift it selects "Б".
    QTest::newRow("Ctrl+less") << int(Qt::Key_Less) << ctrl << 94u << "Б";
    QTest::newRow("Ctrl+Shift+less") << int(Qt::Key_Greater) << (ctrl | shift) << 94u << "Ю";
    // With the Russian layout this key reports '|' (0x7C), the US code of "slash" (row 94), giving
    // "/".
    QTest::newRow("ru Ctrl+Shift+less") << int(Qt::Key_Bar) << (ctrl | shift) << 94u << "/";
    // 255 is a scan code no key has; the event then goes by Key_F with the letters' rule: plain
    // gives "а", Shift alone "А", Ctrl+Shift "а".
    QTest::newRow("unknown scan code, F") << int(Qt::Key_F) << 0 << 255u << "а";
    QTest::newRow("unknown scan code, Shift+F") << int(Qt::Key_F) << shift << 255u << "А";
    QTest::newRow("huge scan code, Ctrl+Shift+F") << int(Qt::Key_F) << (ctrl | shift) << 0xFFFFFFFFu << "а";
    // By code, Key_At selects '"' just as in modifierRule, even with an unknown position.
    QTest::newRow("unknown scan code, at") << int(Qt::Key_At) << 0 << 255u << "\"";
}

void TestLayout::keysOffTheKeyboardByCodeRules()
{
    // The two tests share columns, so the body of keysOffTheKeyboardTypeByTheirCode runs here; its
    // QFETCH reads the current row of this test's own data.
    keysOffTheKeyboardTypeByTheirCode();
}

void TestLayout::selectsNothing_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scanCode");

    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    // Keys off the 47 character keys, by position and by code.
    const struct {
        const char *name;
        int qtKey;
        // X11 keycode of the key; none of these names one of the 47 character keys.
        quint32 xKeycode;
        int mods;
    } others[] = {
        {"Space", Qt::Key_Space, 65, 0},
        {"Shift left", Qt::Key_Shift, 50, shift},
        {"Shift right", Qt::Key_Shift, 62, shift},
        {"Control", Qt::Key_Control, 37, 0},
        {"Alt", Qt::Key_Alt, 64, 0},
        {"Caps Lock", Qt::Key_CapsLock, 66, 0},
        {"Tab", Qt::Key_Tab, 23, 0},
        {"Shift+Tab", Qt::Key_Backtab, 23, shift},
        {"Return", Qt::Key_Return, 36, 0},
        {"Backspace", Qt::Key_Backspace, 22, 0},
        {"Escape", Qt::Key_Escape, 9, 0},
        {"F1", Qt::Key_F1, 67, 0},
        {"Left", Qt::Key_Left, 113, 0},
        {"Delete", Qt::Key_Delete, 119, 0},
        // The keypad with Num Lock off, or with Shift undoing Num Lock,
        // reports editing keys; its Enter is Enter.
        {"keypad 1, Num Lock off", Qt::Key_End, 87, keypad},
        {"keypad 5, Num Lock off", Qt::Key_Clear, 84, keypad},
        {"keypad period, Num Lock off", Qt::Key_Delete, 91, keypad},
        {"Shift+keypad 1", Qt::Key_End, 87, keypad | shift},
        {"keypad Enter", Qt::Key_Enter, 104, keypad},
    };
    // Each non-character key is checked by its position; special keys must never select a
    // character, whatever their code.
    for (const auto &o : others) {
        QTest::addRow("%s scan", o.name) << o.qtKey << o.mods << o.xKeycode;
        // A code-only row is added only for codes outside 0x00..0x7E, plus Space (0x20); a
        // printable code at scan 0 could be a US key code the table holds and select a character.
        if (o.qtKey > 0x7E || o.qtKey == Qt::Key_Space)
            QTest::addRow("%s code", o.name) << o.qtKey << o.mods << 0u;
    }
    // Codes that the key-code route refuses.
    QTest::newRow("lower-case a code") << 0x61 << 0 << 0u;
    QTest::newRow("lower-case z code") << 0x7A << shift << 0u;
    // Cyrillic codes and the numero sign have no US key code; without a position they select
    // nothing, with or without Shift.
    QTest::newRow("Cyrillic A code") << 0x410 << 0 << 0u;
    QTest::newRow("Cyrillic io code") << 0x401 << shift << 0u;
    QTest::newRow("numero sign code") << 0x2116 << shift << 0u;
    // DEL, 0 and Key_unknown are not US key codes of any character.
    QTest::newRow("DEL code") << 0x7F << 0 << 0u;
    QTest::newRow("zero code") << 0 << 0 << 0u;
    QTest::newRow("unknown code") << int(Qt::Key_unknown) << 0 << 0u;
    // A position no key has, with a code that selects nothing.
    QTest::newRow("unknown scan code, Cyrillic code") << 0x410 << 0 << 255u;
    // A huge scan code must not index past the table; F13 has no US code, so the answer is -1.
    QTest::newRow("huge scan code, F13") << int(Qt::Key_F13) << 0 << 0xFFFFFFFFu;
}

void TestLayout::selectsNothing()
{
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(quint32, scanCode);

    // -1 is the "no character" answer.
    QCOMPARE(L::characterIndexForKey(qtKey, Qt::KeyboardModifiers(mods), scanCode), -1);
}

void TestLayout::characterTexts()
{
    // Collects each text to prove all 94 are distinct.
    QSet<QString> seen;
    for (const Typing &t : typing) {
        const int index = t.number - 1;
        const QString text = L::characterText(index);
        // Every character is exactly one QChar, Cyrillic letters and the numero sign included.
        QCOMPARE(text.size(), 1);
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        // indexOfCharacter must invert characterText for every index.
        QCOMPARE(L::indexOfCharacter(text), index);
        // With the Russian layout each key reports its character's own code
        // (upper case for the letters), which pins down every text.
        QCOMPARE(int(text.at(0).toUpper().unicode()), t.ruCode);
    }
    // 94 distinct one-character texts, one per index, so none of them can repeat.
    QCOMPARE(seen.size(), L::characterCount);
    // The Cyrillic letters, not their Latin look-alikes; ё in its place.
    QCOMPARE(L::characterText(0), QString(QChar(0x430)));
    // Index 6 is ё (U+0451) and index 39 is Ё (U+0401), in their alphabet places after е and Е.
    QCOMPARE(L::characterText(6), QString(QChar(0x451)));
    QCOMPARE(L::characterText(39), QString(QChar(0x401)));
    // Index 79 is '"' (number 80, "quotedbl") and index 91 is '\' (number 92, "backslash").
    QCOMPARE(L::characterText(79), QStringLiteral("\""));
    QCOMPARE(L::characterText(91), QStringLiteral("\\"));
    // The Latin "a" is not in the table even though it looks like "а".
    QCOMPARE(L::indexOfCharacter(QStringLiteral("a")), -1);
    // Text of more than one character, and empty text, match no index.
    QCOMPARE(L::indexOfCharacter(QStringLiteral("аб")), -1);
    QCOMPARE(L::indexOfCharacter(QString()), -1);
}

void TestLayout::everyCharacterKeyCarriesItsCasePair()
{
    QSet<int> carried;
    // Keys 1..characterKeyCount (47) are the character keys; each carries one unshifted and one
    // shifted character.
    for (int key = 1; key <= L::characterKeyCount; ++key) {
        QVERIFY(L::isCharacterKey(key));
        const int lower = L::unshiftedIndexOnKey(key);
        const int upper = L::shiftedIndexOnKey(key);
        // The key's lower index is on the unshifted side and its upper index on the shifted side;
        // a failure names the key.
        QVERIFY2(L::isUnshifted(lower) && L::isShifted(upper), qPrintable(QString::number(key)));
        // keyNumberForCharacter maps both characters back to the key that carries them.
        QCOMPARE(L::keyNumberForCharacter(lower), key);
        QCOMPARE(L::keyNumberForCharacter(upper), key);
        // twinIndex swaps a character with its case partner on the same key.
        QCOMPARE(L::twinIndex(lower), upper);
        QCOMPARE(L::twinIndex(upper), lower);
        // The case pairs: letters N and N + 33, the digit row 67 + j and
        // 79 + j, then "." with "," and "\" with "/".
        const int number = lower + 1;
        // Letters pair N with N + 33 (а 1, А 34); digits pair 67 + j with 79 + j (1 with !); 91
        // pairs with 93 and 92 with 94; any other pairing fails the test.
        if (number <= 33)
            QCOMPARE(upper + 1, number + 33);
        else if (number >= 67 && number <= 78)
            QCOMPARE(upper + 1, number + 12);
        else if (number == 91)
            QCOMPARE(upper + 1, 93);
        else if (number == 92)
            QCOMPARE(upper + 1, 94);
        else
            QFAIL(qPrintable(QStringLiteral("key %1 carries %2").arg(key).arg(number)));
        // Both indexes are gathered so the total can show that the keys carry every character
        // exactly once.
        carried << lower << upper;
    }
    // 47 keys times 2 characters gives 94, the whole character count.
    QCOMPARE(carried.size(), L::characterCount);
    // Index 90 (".") and index 92 (",") share key 47; index 91 ("\") and index 93 ("/") share key
    // 42.
    QCOMPARE(L::keyNumberForCharacter(90), 47);
    QCOMPARE(L::keyNumberForCharacter(92), 47);
    QCOMPARE(L::keyNumberForCharacter(91), 42);
    QCOMPARE(L::keyNumberForCharacter(93), 42);
    // Key numbers BackSpace through Spacebar (48..54) follow the character keys and carry no
    // characters, so both lookups answer -1.
    for (int key = L::BackSpace; key <= L::Spacebar; ++key) {
        QVERIFY(!L::isCharacterKey(key));
        QCOMPARE(L::unshiftedIndexOnKey(key), -1);
        QCOMPARE(L::shiftedIndexOnKey(key), -1);
    }
    // Every index sits on a character key, and twinIndex is its own inverse with no fixed point.
    for (int index = 0; index < L::characterCount; ++index) {
        const int key = L::keyNumberForCharacter(index);
        QVERIFY(key >= 1 && key <= L::characterKeyCount);
        QCOMPARE(L::twinIndex(L::twinIndex(index)), index);
        QVERIFY(L::twinIndex(index) != index);
    }
}

// Each (position, Shift) pair gives one character, and the table's own
// scan codes and US key codes agree with the pc105 keymap above.
void TestLayout::everyCharacterIsSelectedByExactlyOnePosition()
{
    // (X keycode, Shift) pairs; if two characters shared one, the set would hold fewer than 94
    // entries.
    QSet<QPair<int, bool>> positions;
    QSet<quint32> scanCodes;
    for (const Typing &t : typing) {
        positions.insert(qMakePair(t.xKeycode, t.shift));
        const int key = L::keyNumberForCharacter(t.number - 1);
        // The table's scan code for each key must equal the pc105 keycode listed above, and the
        // reverse lookup must give back the same key.
        QCOMPARE(L::nativeScanCodeForKey(key), quint32(t.xKeycode));
        QCOMPARE(L::keyNumberForScanCode(quint32(t.xKeycode)), key);
        // The table's US key code and Shift side must match the hand-written row, e.g. "BE" has
        // 0x2C unshifted and "BE" shifted 0x3C.
        QCOMPARE(L::usKeyCode(t.number - 1), t.usCode);
        QCOMPARE(L::isShifted(t.number - 1), t.shift);
    }
    QCOMPARE(positions.size(), L::characterCount);
    // All 54 keys, special keys included, have a nonzero scan code, and no two share one; a
    // failure names the key.
    for (int key = 1; key <= L::keyCount; ++key) {
        const quint32 scan = L::nativeScanCodeForKey(key);
        QVERIFY(scan != 0);
        QVERIFY2(!scanCodes.contains(scan), qPrintable(QString::number(key)));
        scanCodes.insert(scan);
    }
    // The special keys by their X keycodes.
    QCOMPARE(L::keyNumberForScanCode(22), int(L::BackSpace));
    QCOMPARE(L::keyNumberForScanCode(23), int(L::Tab));
    QCOMPARE(L::keyNumberForScanCode(66), int(L::CapsLock));
    QCOMPARE(L::keyNumberForScanCode(36), int(L::Enter));
    QCOMPARE(L::keyNumberForScanCode(50), int(L::ShiftLeft));
    QCOMPARE(L::keyNumberForScanCode(62), int(L::ShiftRight));
    QCOMPARE(L::keyNumberForScanCode(65), int(L::Spacebar));
    // Scan code 0 and an unused code such as 8 map to key number 0, meaning no key.
    QCOMPARE(L::keyNumberForScanCode(0), 0);
    QCOMPARE(L::keyNumberForScanCode(8), 0);
}

void TestLayout::sideAgreesWithTheWindowsLowercaseRule()
{
    // The table's shift side must agree, index by index, with quorvane::isLowercaseIndex.
    for (int index = 0; index < L::characterCount; ++index) {
        QCOMPARE(L::isUnshifted(index), quorvane::isLowercaseIndex(index));
        QCOMPARE(L::isShifted(index), !quorvane::isLowercaseIndex(index));
    }
}

void TestLayout::alphabetNumbers()
{
    // Letters number 1..33 in alphabet order on both sides: index 0 is 1, 6 (ё) is 7, 33 (А) is 1
    // again, 65 (Я) is 33.
    QCOMPARE(L::alphabetNumber(0), 1);
    QCOMPARE(L::alphabetNumber(6), 7);
    QCOMPARE(L::alphabetNumber(32), 33);
    QCOMPARE(L::alphabetNumber(33), 1);
    QCOMPARE(L::alphabetNumber(39), 7);
    QCOMPARE(L::alphabetNumber(65), 33);
    // Digits and punctuation (index 66 up to 93) and negative indexes have alphabet number 0.
    QCOMPARE(L::alphabetNumber(66), 0);
    QCOMPARE(L::alphabetNumber(93), 0);
    QCOMPARE(L::alphabetNumber(-1), 0);
    // A letter and its case partner always share one alphabet number.
    for (int index = 0; index < 33; ++index)
        QCOMPARE(L::alphabetNumber(L::twinIndex(index)), L::alphabetNumber(index));
}

void TestLayout::keyboardRowsAndPlaces()
{
    // Parallel to keyboardRows: the r-th row of key numbers must report rows[r].
    const L::Row rows[] = {L::Row::Number, L::Row::Top, L::Row::Home, L::Row::Bottom,
                           L::Row::Space};
    QSet<int> placed;
    for (int r = 0; r < keyboardRows.size(); ++r) {
        for (int i = 0; i < keyboardRows[r].size(); ++i) {
            const int key = keyboardRows[r][i];
            QVERIFY2(L::keyRow(key) == rows[r], qPrintable(QString::number(key)));
            // keyPlace counts from 1 at the left end of each row, e.g. Tab is place 1 of the top
            // row and key 17 place 2.
            QCOMPARE(L::keyPlace(key), i + 1);
            placed.insert(key);
        }
    }
    // Each of the 54 keys appears in exactly one row.
    QCOMPARE(placed.size(), L::keyCount);
}

void TestLayout::legendsAndSpecialKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("specialName");

    // Key numbers run in Latin alphabet order for the letter keys (1 is A, 6 is F, 26 is Z),
    // followed by the punctuation keys 27..47.
    QTest::newRow("A") << 1 << "A" << "";
    QTest::newRow("F") << 6 << "F" << "";
    QTest::newRow("Z") << 26 << "Z" << "";
    QTest::newRow("grave") << 27 << "`" << "";
    QTest::newRow("1") << 28 << "1" << "";
    QTest::newRow("0") << 37 << "0" << "";
    QTest::newRow("equals") << 39 << "=" << "";
    QTest::newRow("left bracket") << 40 << "[" << "";
    QTest::newRow("backslash") << 42 << "\\" << "";
    QTest::newRow("apostrophe") << 44 << "'" << "";
    QTest::newRow("slash") << 47 << "/" << "";
    // Special keys get a readable legend and a name, which keyWidgetName uses for their widgets;
    // character keys have an empty name.
    QTest::newRow("BackSpace") << 48 << "Backspace" << "BackSpace";
    QTest::newRow("Tab") << 49 << "Tab" << "Tab";
    QTest::newRow("CapsLock") << 50 << "Caps Lock" << "CapsLock";
    QTest::newRow("Enter") << 51 << "Enter" << "Enter";
    QTest::newRow("ShiftLeft") << 52 << "Shift" << "ShiftLeft";
    QTest::newRow("ShiftRight") << 53 << "Shift" << "ShiftRight";
    QTest::newRow("Spacebar") << 54 << "Spacebar" << "Spacebar";
}

void TestLayout::legendsAndSpecialKeys()
{
    QFETCH(int, key);
    QFETCH(QString, legend);
    QFETCH(QString, specialName);

    QCOMPARE(L::latinLegend(key), legend);
    QCOMPARE(L::specialKeyName(key), specialName);
}

void TestLayout::widgetListPositions()
{
    // The character keys occupy list positions 0..46, one below their key number.
    for (int key = 1; key <= L::characterKeyCount; ++key)
        QCOMPARE(L::keyListPosition(key), key - 1);
    // After them the special keys follow in this order at positions 47..53, which is not the order
    // of their key numbers.
    const int specialsInListOrder[] = {L::CapsLock, L::Spacebar, L::Enter, L::ShiftRight,
                                       L::ShiftLeft, L::BackSpace, L::Tab};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(L::keyListPosition(specialsInListOrder[i]), 47 + i);
}

void TestLayout::outOfRangeAnswersNothing_data()
{
    QTest::addColumn<int>("value");
    // -1 lies below every range, 94 is one past the last index, and 1000 and the most negative int
    // are far outside.
    for (int v : {-1, 94, 1000, int(0x80000000)})
        QTest::addRow("%d", v) << v;
}

// Character indexes past 93 do occur (the forward game raises its index
// without bound); every answer must be "nothing" rather than a stray read.
void TestLayout::outOfRangeAnswersNothing()
{
    QFETCH(int, value);

    // Each lookup by character index must answer its "nothing" value: empty text, key 0, -1, false
    // or 0.
    QVERIFY(L::characterText(value).isEmpty());
    QCOMPARE(L::keyNumberForCharacter(value), 0);
    QCOMPARE(L::twinIndex(value), -1);
    QVERIFY(!L::isUnshifted(value));
    QVERIFY(!L::isShifted(value));
    QCOMPARE(L::usKeyCode(value), 0);
    QCOMPARE(L::alphabetNumber(value), 0);
    // As a key number (0 and 55 and beyond are none).
    for (int key : {value, 0, 55}) {
        QVERIFY(L::latinLegend(key).isEmpty());
        QVERIFY(L::specialKeyName(key).isEmpty());
        QVERIFY(L::keyRow(key) == L::Row::None);
        QCOMPARE(L::keyPlace(key), 0);
        QCOMPARE(L::keyListPosition(key), -1);
        QCOMPARE(L::nativeScanCodeForKey(key), 0u);
        QCOMPARE(L::unshiftedIndexOnKey(key), -1);
        QCOMPARE(L::shiftedIndexOnKey(key), -1);
    }
}

namespace {
// Gives the widget's rectangle in window coordinates, so a legend's and a key cap's positions can
// be compared whatever their parents are.
QRect rectIn(QWidget *window, QWidget *w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Builds a widget object name: character keys use their number, special keys their name, e.g.
// "bg6" or "labelCapsLock".
QString keyWidgetName(const char *prefix, int key, const char *suffix = "")
{
    return QLatin1String(prefix)
        + (L::isCharacterKey(key) ? QString::number(key) : L::specialKeyName(key))
        + QLatin1String(suffix);
}
} // namespace

// The window's own widgets tell the same story as the table: the ABC bar
// holds the characters in index order, each Russian legend sits on the key
// the table names, each key shows its Latin legend, and the per-key widget
// lists keep the special keys where the table says.
void TestLayout::formAgreesWithTheTable()
{
    // A full main window is built so the form's widgets can be checked against the table.
    const auto w = th::makeMainWindow();
    QWidget *window = w.get();

    // The window's letter list must hold all 94 characters in index order.
    QCOMPARE(w->letters.size(), L::characterCount);
    for (int index = 0; index < L::characterCount; ++index) {
        const int number = index + 1;
        const int key = L::keyNumberForCharacter(index);
        QCOMPARE(w->letters.at(index), L::characterText(index));
        // Each character's Russian legend is the label "r<number>_2" and its key cap "bg<key>";
        // both must exist.
        auto *legend = th::find<QLabel>(window, QStringLiteral("r%1_2").arg(number));
        auto *keyCap = th::find<QLabel>(window, keyWidgetName("bg", key));
        QVERIFY(legend && keyCap);
        QCOMPARE(legend->text().trimmed(), L::characterText(index));
        // The legend's center must lie inside its key's cap, so a legend placed on the wrong key
        // fails with both names.
        QVERIFY2(rectIn(window, keyCap).contains(rectIn(window, legend).center()),
                 qPrintable(QStringLiteral("r%1_2 is not on bg%2").arg(number).arg(key)));
    }
    for (int key = 1; key <= L::keyCount; ++key) {
        // Latin legends are "r<key>_3" for character keys and "label<Name>" for special keys.
        const QString legendName = L::isCharacterKey(key) ? QStringLiteral("r%1_3").arg(key)
                                                         : keyWidgetName("label", key);
        auto *legend = th::find<QLabel>(window, legendName);
        auto *keyCap = th::find<QLabel>(window, keyWidgetName("bg", key));
        QVERIFY(legend && keyCap);
        QCOMPARE(legend->text().trimmed(), L::latinLegend(key));
        QVERIFY2(rectIn(window, keyCap).contains(rectIn(window, legend).center()),
                 qPrintable(legendName));
        // The window's per-key lists are indexed by keyListPosition; value() answers null for a
        // position outside the list, so a mismatch fails the compare instead of reading past the
        // end.
        const int position = L::keyListPosition(key);
        QCOMPARE(w->keyBackgrounds.value(position), keyCap);
        QCOMPARE(w->englishLegends.value(position), legend);
    }
}

STROVIC_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
