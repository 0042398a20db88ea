#pragma once
// The Russian layout on the positions of the US keyboard: the 94 characters
// the on-screen keyboard produces, the 54 keys that carry them, and the rule
// that turns a physical key press into one of the characters. Held once, as
// constant data; every part of the window that needs to know which key a
// character sits on, or which character a key gives, asks here.
//
// Numbering used throughout:
//   character index 0..93 (character number = index + 1): 0..32 а..я,
//     33..65 А..Я, 66..77 the digit row "1".."0" "-" "=", 78..89 the same
//     keys with Shift, 90 ".", 91 "\", 92 ",", 93 "/";
//   key number 1..54: 1..26 the Latin letter positions A..Z, 27 the grave
//     accent key, 28..39 the digit row, 40..47 [ ] \ ; ' , . / and 48..54
//     the special keys (see SpecialKey).
// Every function accepts any int and answers "nothing" (-1, 0 or an empty
// text) outside these ranges, so callers never index out of bounds.

#include <QString>
#include <Qt>

namespace strovic::layout {

constexpr int characterCount = 94;
constexpr int keyCount = 54;
constexpr int characterKeyCount = 47;

// The special keys carry no character.
enum SpecialKey : int {
    BackSpace = 48,
    Tab = 49,
    CapsLock = 50,
    Enter = 51,
    ShiftLeft = 52,
    ShiftRight = 53,
    Spacebar = 54,
};

// Character keys that the window treats on their own, by name.
enum NamedKey : int {
    // The home-row keys of the index fingers, which carry the home-row
    // marks underscore_left and underscore_right.
    HomeKeyLeft = 6,  // F
    HomeKeyRight = 10, // J
    // The digit row, grave accent to equals.
    KeyGrave = 27,
    Key1 = 28,
    Key9 = 36,
    Key0 = 37,
    KeyMinus = 38,
    KeyEquals = 39,
    // The one wide character key, at the end of the top row.
    KeyBackslash = 42,
};

// The rows of the on-screen keyboard, top to bottom.
enum class Row { None, Number, Top, Home, Bottom, Space };

// ---- characters ----------------------------------------------------------

// The 94 characters in index order, one UTF-16 code unit each.
inline constexpr char16_t characterTable[] =
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"1234567890-="
    u"!\"№;%:?*()_+"
    u".\\,/";
static_assert(sizeof(characterTable) / sizeof(characterTable[0]) == characterCount + 1,
              "one code unit per character plus the terminator");

// The index of a character by itself, for naming one in code
// (characterIndexOf(u'*') rather than 85); -1 when it is none of the 94.
constexpr int characterIndexOf(char16_t character)
{
    for (int i = 0; i < characterCount; ++i)
        if (characterTable[i] == character)
            return i;
    return -1;
}

// Whether `index` is one of the 94 character indexes.
constexpr bool isCharacterIndex(int index)
{
    return index >= 0 && index < characterCount;
}
// The character itself ("а", "Ё", "№", "\"), empty outside 0..93.
QString characterText(int index);
// The index of a one-character text, or -1 when it is none of the 94.
int indexOfCharacter(const QString &text);
// The key (1..47) the character is typed on, 0 outside 0..93.
int keyNumberForCharacter(int index);
// The other character on the same key (its case pair), -1 outside 0..93.
int twinIndex(int index);
// Typed without Shift: the lower-case letters, the unshifted digit row and
// "." "\". These take the lower-case font, the others the upper-case font.
// False outside 0..93.
bool isUnshifted(int index);
bool isShifted(int index);
// The 1-based place of a letter in the alphabet, the same for both cases
// (а and А are 1, ё and Ё are 7, я and Я are 33); 0 for the other characters.
int alphabetNumber(int index);

// ---- keys ----------------------------------------------------------------

// The characters on a character key (1..47); -1 for the special keys and
// outside 1..54.
int unshiftedIndexOnKey(int key);
int shiftedIndexOnKey(int key);
bool isCharacterKey(int key);
// What the US layout prints on the key: "A".."Z", "`", "1".."0", "-", "=",
// "[", "]", "\", ";", "'", ",", ".", "/"; for a special key its caption
// ("Backspace", "Tab", "Caps Lock", "Enter", "Shift", "Shift", "Spacebar").
// Empty outside 1..54.
QString latinLegend(int key);
// The name part of a special key's widgets ("BackSpace" in bgBackSpace,
// labelBackSpace, imgBackSpace); empty for the character keys.
QString specialKeyName(int key);
// The row of the on-screen keyboard and the place in it, counted from the
// left with the special keys included (Row::None and 0 outside 1..54).
Row keyRow(int key);
int keyPlace(int key);
// Where the key stands in the window's per-key widget lists (englishLegends,
// keyBackgrounds, keyImages): keys 1..47 at key - 1, the special keys at
// 47..53 in the order CapsLock, Spacebar, Enter, ShiftRight, ShiftLeft,
// BackSpace, Tab. -1 outside 1..54. (The per-key style arrays keep plain
// key-number order, key - 1, for all 54 keys.)
int keyListPosition(int key);

// ---- physical keys -------------------------------------------------------

// The character a physical key press selects, 0..93, or -1 for a key that
// selects none (Space, Shift, Tab, Enter, arrows, ...).
//
// A key is found by where it sits, never by what the active system layout
// prints on it: with a Russian system layout the F key still types "а" and
// Shift with the 2 key still types the quotation mark. Where the platform
// reports a native scan code of one of the 54 keys, the key is found from
// it; a letter key then gives its shifted character only when Shift is the
// only modifier, any other key whenever Shift is held. Where there is no
// scan code, or it is the code of a key off the on-screen keyboard (the
// numeric keypad, the extra ISO key), the Qt key code is read as the US
// layout names it: the letter codes 0x41..0x5A with the same Shift rule,
// the other 42 codes of the character keys whatever the modifiers; every
// other code selects nothing. So keypad 0..9 type the digits (with Num Lock
// on; off, they report arrows and the like and type nothing), keypad * - +
// type "*" "-" "+", keypad / types "." like the US slash code, and keypad .
// types what its code names ("ю" for the US period code, "б" for the comma
// code a Russian system layout reports).
int characterIndexForKey(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode);

// The key (1..54) a native scan code stands for on this platform, 0 when it
// is none of them or the platform gives no usable scan codes.
int keyNumberForScanCode(quint32 nativeScanCode);
// The native scan code of a key on this platform (the X11 keycode on Linux),
// 0 where scan codes are not used. Tests use it to build key events.
quint32 nativeScanCodeForKey(int key);
// The Qt key code with which the US layout reports the character (for a
// letter, the upper-case Latin letter's code, with or without Shift), 0
// outside 0..93.
int usKeyCode(int index);

} // namespace strovic::layout
