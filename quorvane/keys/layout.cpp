#include "layout.h"

#include <QtGlobal>

#include <array>

namespace strovic::layout {

namespace {

// One line per key. Characters are given by number (index + 1) as the
// keyboard's users count them; 0 means none. A letter key reports the same
// code with and without Shift, so its shifted code is 0. `evdev` is the
// Linux input code of the key's position (the same number as the PC set-1
// scan code for all of these keys).
struct KeyData {
    const char16_t *legend;
    const char16_t *specialName;
    Row row;
    int place;
    int unshifted;
    int shifted;
    int unshiftedCode;
    int shiftedCode;
    int evdev;
    int listPosition;
};

constexpr std::array<KeyData, keyCount> keys{{
    // clang-format off
    {u"A", u"", Row::Home,    2, 22, 55, 0x41, 0, 30,  0},
    {u"B", u"", Row::Bottom,  6, 10, 43, 0x42, 0, 48,  1},
    {u"C", u"", Row::Bottom,  4, 19, 52, 0x43, 0, 46,  2},
    {u"D", u"", Row::Home,    4,  3, 36, 0x44, 0, 32,  3},
    {u"E", u"", Row::Top,     4, 21, 54, 0x45, 0, 18,  4},
    {u"F", u"", Row::Home,    5,  1, 34, 0x46, 0, 33,  5},
    {u"G", u"", Row::Home,    6, 17, 50, 0x47, 0, 34,  6},
    {u"H", u"", Row::Home,    7, 18, 51, 0x48, 0, 35,  7},
    {u"I", u"", Row::Top,     9, 26, 59, 0x49, 0, 23,  8},
    {u"J", u"", Row::Home,    8, 16, 49, 0x4A, 0, 36,  9},
    {u"K", u"", Row::Home,    9, 13, 46, 0x4B, 0, 37, 10},
    {u"L", u"", Row::Home,   10,  5, 38, 0x4C, 0, 38, 11},
    {u"M", u"", Row::Bottom,  8, 30, 63, 0x4D, 0, 50, 12},
    {u"N", u"", Row::Bottom,  7, 20, 53, 0x4E, 0, 49, 13},
    {u"O", u"", Row::Top,    10, 27, 60, 0x4F, 0, 24, 14},
    {u"P", u"", Row::Top,    11,  9, 42, 0x50, 0, 25, 15},
    {u"Q", u"", Row::Top,     2, 11, 44, 0x51, 0, 16, 16},
    {u"R", u"", Row::Top,     5, 12, 45, 0x52, 0, 19, 17},
    {u"S", u"", Row::Home,    3, 29, 62, 0x53, 0, 31, 18},
    {u"T", u"", Row::Top,     6,  6, 39, 0x54, 0, 20, 19},
    {u"U", u"", Row::Top,     8,  4, 37, 0x55, 0, 22, 20},
    {u"V", u"", Row::Bottom,  5, 14, 47, 0x56, 0, 47, 21},
    {u"W", u"", Row::Top,     3, 24, 57, 0x57, 0, 17, 22},
    {u"X", u"", Row::Bottom,  3, 25, 58, 0x58, 0, 45, 23},
    {u"Y", u"", Row::Top,     7, 15, 48, 0x59, 0, 21, 24},
    {u"Z", u"", Row::Bottom,  2, 33, 66, 0x5A, 0, 44, 25},
    {u"`", u"", Row::Number,  1,  7, 40, 0x60, 0x7E, 41, 26},
    {u"1", u"", Row::Number,  2, 67, 79, 0x31, 0x21,  2, 27},
    {u"2", u"", Row::Number,  3, 68, 80, 0x32, 0x40,  3, 28},
    {u"3", u"", Row::Number,  4, 69, 81, 0x33, 0x23,  4, 29},
    {u"4", u"", Row::Number,  5, 70, 82, 0x34, 0x24,  5, 30},
    {u"5", u"", Row::Number,  6, 71, 83, 0x35, 0x25,  6, 31},
    {u"6", u"", Row::Number,  7, 72, 84, 0x36, 0x5E,  7, 32},
    {u"7", u"", Row::Number,  8, 73, 85, 0x37, 0x26,  8, 33},
    {u"8", u"", Row::Number,  9, 74, 86, 0x38, 0x2A,  9, 34},
    {u"9", u"", Row::Number, 10, 75, 87, 0x39, 0x28, 10, 35},
    {u"0", u"", Row::Number, 11, 76, 88, 0x30, 0x29, 11, 36},
    {u"-", u"", Row::Number, 12, 77, 89, 0x2D, 0x5F, 12, 37},
    {u"=", u"", Row::Number, 13, 78, 90, 0x3D, 0x2B, 13, 38},
    {u"[", u"", Row::Top,    12, 23, 56, 0x5B, 0x7B, 26, 39},
    {u"]", u"", Row::Top,    13, 28, 61, 0x5D, 0x7D, 27, 40},
    {u"\\", u"", Row::Top,   14, 92, 94, 0x5C, 0x7C, 43, 41},
    {u";", u"", Row::Home,   11,  8, 41, 0x3B, 0x3A, 39, 42},
    {u"'", u"", Row::Home,   12, 31, 64, 0x27, 0x22, 40, 43},
    {u",", u"", Row::Bottom,  9,  2, 35, 0x2C, 0x3C, 51, 44},
    {u".", u"", Row::Bottom, 10, 32, 65, 0x2E, 0x3E, 52, 45},
    {u"/", u"", Row::Bottom, 11, 91, 93, 0x2F, 0x3F, 53, 46},
    {u"Backspace", u"BackSpace",  Row::Number, 14, 0, 0, 0, 0, 14, 52},
    {u"Tab",       u"Tab",        Row::Top,     1, 0, 0, 0, 0, 15, 53},
    {u"Caps Lock", u"CapsLock",   Row::Home,    1, 0, 0, 0, 0, 58, 47},
    {u"Enter",     u"Enter",      Row::Home,   13, 0, 0, 0, 0, 28, 49},
    {u"Shift",     u"ShiftLeft",  Row::Bottom,  1, 0, 0, 0, 0, 42, 51},
    {u"Shift",     u"ShiftRight", Row::Bottom, 12, 0, 0, 0, 0, 54, 50},
    {u"Spacebar",  u"Spacebar",   Row::Space,   1, 0, 0, 0, 0, 57, 48},
    // clang-format on
}};

constexpr int letterKeyCount = 26;

// Character index -> key number, derived from the key table so that the two
// directions cannot disagree.
constexpr std::array<int, characterCount> makeKeyOfCharacter()
{
    std::array<int, characterCount> keyOf{};
    for (int k = 0; k < characterKeyCount; ++k) {
        keyOf[keys[k].unshifted - 1] = k + 1;
        keyOf[keys[k].shifted - 1] = k + 1;
    }
    return keyOf;
}
constexpr std::array<int, characterCount> keyOfCharacter = makeKeyOfCharacter();

constexpr bool everyCharacterHasAKey()
{
    for (int key : keyOfCharacter)
        if (key == 0)
            return false;
    return true;
}
static_assert(everyCharacterHasAKey(), "the key table must place all 94 characters");

constexpr bool legendIs(int key, char16_t legend)
{
    return keys[std::size_t(key - 1)].legend[0] == legend && keys[std::size_t(key - 1)].legend[1] == u'\0';
}
static_assert(legendIs(HomeKeyLeft, u'F') && legendIs(HomeKeyRight, u'J') && legendIs(KeyGrave, u'`')
                  && legendIs(Key1, u'1') && legendIs(Key9, u'9') && legendIs(Key0, u'0')
                  && legendIs(KeyMinus, u'-') && legendIs(KeyEquals, u'=') && legendIs(KeyBackslash, u'\\'),
              "the named keys must be the keys their names say");

// Native scan codes: X11 and the other xkb-based platforms report the evdev
// code + 8 (the X keycode), Windows the set-1 scan code itself. On macOS Qt
// has no scan code to give (it reports 1 or 0), so the key code is used.
#if defined(Q_OS_DARWIN)
constexpr bool scanCodesUsable = false;
constexpr int scanCodeOffset = 0;
#elif defined(Q_OS_WIN)
constexpr bool scanCodesUsable = true;
constexpr int scanCodeOffset = 0;
#else
constexpr bool scanCodesUsable = true;
constexpr int scanCodeOffset = 8;
#endif

bool validIndex(int index)
{
    return index >= 0 && index < characterCount;
}

bool validKey(int key)
{
    return key >= 1 && key <= keyCount;
}

const KeyData &keyData(int key)
{
    return keys[std::size_t(key - 1)];
}

bool isLetterKey(int key)
{
    return key >= 1 && key <= letterKeyCount;
}

int characterOnKey(int key, bool shifted)
{
    if (!isCharacterKey(key))
        return -1;
    const KeyData &k = keyData(key);
    return (shifted ? k.shifted : k.unshifted) - 1;
}

bool onlyShift(Qt::KeyboardModifiers mods)
{
    return mods == Qt::KeyboardModifiers(Qt::ShiftModifier);
}

} // namespace

QString characterText(int index)
{
    return validIndex(index) ? QString(QChar(characterTable[index])) : QString();
}

int indexOfCharacter(const QString &text)
{
    if (text.size() != 1)
        return -1;
    for (int i = 0; i < characterCount; ++i)
        if (text.at(0).unicode() == characterTable[i])
            return i;
    return -1;
}

int keyNumberForCharacter(int index)
{
    return validIndex(index) ? keyOfCharacter[std::size_t(index)] : 0;
}

int twinIndex(int index)
{
    if (!validIndex(index))
        return -1;
    const KeyData &k = keyData(keyOfCharacter[std::size_t(index)]);
    return index == k.unshifted - 1 ? k.shifted - 1 : k.unshifted - 1;
}

bool isUnshifted(int index)
{
    return validIndex(index) && keyData(keyOfCharacter[std::size_t(index)]).unshifted - 1 == index;
}

bool isShifted(int index)
{
    return validIndex(index) && !isUnshifted(index);
}

int alphabetNumber(int index)
{
    constexpr int letterCount = 33;
    if (index >= 0 && index < letterCount)
        return index + 1;
    if (index >= letterCount && index < 2 * letterCount)
        return index - letterCount + 1;
    return 0;
}

int unshiftedIndexOnKey(int key)
{
    return characterOnKey(key, false);
}

int shiftedIndexOnKey(int key)
{
    return characterOnKey(key, true);
}

bool isCharacterKey(int key)
{
    return key >= 1 && key <= characterKeyCount;
}

QString latinLegend(int key)
{
    return validKey(key) ? QString::fromUtf16(keyData(key).legend) : QString();
}

QString specialKeyName(int key)
{
    return validKey(key) ? QString::fromUtf16(keyData(key).specialName) : QString();
}

Row keyRow(int key)
{
    return validKey(key) ? keyData(key).row : Row::None;
}

int keyPlace(int key)
{
    return validKey(key) ? keyData(key).place : 0;
}

int keyListPosition(int key)
{
    return validKey(key) ? keyData(key).listPosition : -1;
}

int keyNumberForScanCode(quint32 nativeScanCode)
{
    if (!scanCodesUsable || nativeScanCode <= quint32(scanCodeOffset))
        return 0;
    const int evdev = int(nativeScanCode - quint32(scanCodeOffset));
    for (int key = 1; key <= keyCount; ++key)
        if (keyData(key).evdev == evdev)
            return key;
    return 0;
}

quint32 nativeScanCodeForKey(int key)
{
    if (!scanCodesUsable || !validKey(key))
        return 0;
    return quint32(keyData(key).evdev + scanCodeOffset);
}

int usKeyCode(int index)
{
    if (!validIndex(index))
        return 0;
    const int key = keyOfCharacter[std::size_t(index)];
    const KeyData &k = keyData(key);
    return isUnshifted(index) || isLetterKey(key) ? k.unshiftedCode : k.shiftedCode;
}

int characterIndexForKey(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode)
{
    if (scanCodesUsable && nativeScanCode != 0) {
        // By position: the key code is whatever the active layout prints
        // and is not read at all.
        const int key = keyNumberForScanCode(nativeScanCode);
        if (key != 0) {
            const bool shifted = isLetterKey(key) ? onlyShift(mods) : mods.testFlag(Qt::ShiftModifier);
            return characterOnKey(key, shifted);
        }
        // A key the on-screen keyboard does not have (the numeric keypad,
        // the extra key beside the left Shift of an ISO keyboard) has no
        // position to go by, so it types what its key code names.
    }

    // By the US layout's key code. Letter keys report the upper-case code
    // with and without Shift; the lower-case codes 0x61..0x7A select nothing.
    if (qtKey >= 0x41 && qtKey <= 0x5A)
        return characterOnKey(qtKey - 0x40, onlyShift(mods));
    if (qtKey < 0x21 || qtKey > 0x7E)
        return -1;
    for (int key = letterKeyCount + 1; key <= characterKeyCount; ++key) {
        const KeyData &k = keyData(key);
        if (qtKey == k.unshiftedCode)
            return k.unshifted - 1;
        if (qtKey == k.shiftedCode)
            return k.shifted - 1;
    }
    return -1;
}

} // namespace strovic::layout
