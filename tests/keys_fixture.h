#pragma once
// Shared by the key tests: how each of the 47 character keys is typed on a
// pc105 keyboard (its X keycode and the key codes Qt reports for it with the
// US and with the Russian layout active, taken from real presses on Xvfb),
// and a main window whose style fragments are all told apart, so that every
// look can be recognised by its text.

#include "harness.h"
#include "quorvane.h"
#include "scheduler.h"
#include "sounds.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace keys {

struct KeyRow {
    int key;          // key number 1..47
    const char *name; // the US key cap
    quint32 xKeycode;
    int unshifted;    // character numbers 1..94
    int shifted;
    int usCode;       // Qt key code with the US layout, unshifted and shifted
    int usShiftedCode;
    int ruCode;       // the same with the Russian layout
    int ruShiftedCode;
};

// clang-format off
const KeyRow kKeys[] = {
    { 1, "A", 38, 22, 55, 0x41, 0x41, 0x424, 0x424}, { 2, "B", 56, 10, 43, 0x42, 0x42, 0x418, 0x418},
    { 3, "C", 54, 19, 52, 0x43, 0x43, 0x421, 0x421}, { 4, "D", 40,  3, 36, 0x44, 0x44, 0x412, 0x412},
    { 5, "E", 26, 21, 54, 0x45, 0x45, 0x423, 0x423}, { 6, "F", 41,  1, 34, 0x46, 0x46, 0x410, 0x410},
    { 7, "G", 42, 17, 50, 0x47, 0x47, 0x41F, 0x41F}, { 8, "H", 43, 18, 51, 0x48, 0x48, 0x420, 0x420},
    { 9, "I", 31, 26, 59, 0x49, 0x49, 0x428, 0x428}, {10, "J", 44, 16, 49, 0x4A, 0x4A, 0x41E, 0x41E},
    {11, "K", 45, 13, 46, 0x4B, 0x4B, 0x41B, 0x41B}, {12, "L", 46,  5, 38, 0x4C, 0x4C, 0x414, 0x414},
    {13, "M", 58, 30, 63, 0x4D, 0x4D, 0x42C, 0x42C}, {14, "N", 57, 20, 53, 0x4E, 0x4E, 0x422, 0x422},
    {15, "O", 32, 27, 60, 0x4F, 0x4F, 0x429, 0x429}, {16, "P", 33,  9, 42, 0x50, 0x50, 0x417, 0x417},
    {17, "Q", 24, 11, 44, 0x51, 0x51, 0x419, 0x419}, {18, "R", 27, 12, 45, 0x52, 0x52, 0x41A, 0x41A},
    {19, "S", 39, 29, 62, 0x53, 0x53, 0x42B, 0x42B}, {20, "T", 28,  6, 39, 0x54, 0x54, 0x415, 0x415},
    {21, "U", 30,  4, 37, 0x55, 0x55, 0x413, 0x413}, {22, "V", 55, 14, 47, 0x56, 0x56, 0x41C, 0x41C},
    {23, "W", 25, 24, 57, 0x57, 0x57, 0x426, 0x426}, {24, "X", 53, 25, 58, 0x58, 0x58, 0x427, 0x427},
    {25, "Y", 29, 15, 48, 0x59, 0x59, 0x41D, 0x41D}, {26, "Z", 52, 33, 66, 0x5A, 0x5A, 0x42F, 0x42F},
    {27, "grave",     49,  7, 40, 0x60, 0x7E, 0x401, 0x401},
    {28, "1",         10, 67, 79, 0x31, 0x21, 0x31, 0x21},
    {29, "2",         11, 68, 80, 0x32, 0x40, 0x32, 0x22},
    {30, "3",         12, 69, 81, 0x33, 0x23, 0x33, 0x2116},
    {31, "4",         13, 70, 82, 0x34, 0x24, 0x34, 0x3B},
    {32, "5",         14, 71, 83, 0x35, 0x25, 0x35, 0x25},
    {33, "6",         15, 72, 84, 0x36, 0x5E, 0x36, 0x3A},
    {34, "7",         16, 73, 85, 0x37, 0x26, 0x37, 0x3F},
    {35, "8",         17, 74, 86, 0x38, 0x2A, 0x38, 0x2A},
    {36, "9",         18, 75, 87, 0x39, 0x28, 0x39, 0x28},
    {37, "0",         19, 76, 88, 0x30, 0x29, 0x30, 0x29},
    {38, "minus",     20, 77, 89, 0x2D, 0x5F, 0x2D, 0x5F},
    {39, "equal",     21, 78, 90, 0x3D, 0x2B, 0x3D, 0x2B},
    {40, "bracketleft",  34, 23, 56, 0x5B, 0x7B, 0x425, 0x425},
    {41, "bracketright", 35, 28, 61, 0x5D, 0x7D, 0x42A, 0x42A},
    {42, "backslash", 51, 92, 94, 0x5C, 0x7C, 0x5C, 0x2F},
    {43, "semicolon", 47,  8, 41, 0x3B, 0x3A, 0x416, 0x416},
    {44, "apostrophe", 48, 31, 64, 0x27, 0x22, 0x42D, 0x42D},
    {45, "comma",     59,  2, 35, 0x2C, 0x3C, 0x411, 0x411},
    {46, "period",    60, 32, 65, 0x2E, 0x3E, 0x42E, 0x42E},
    {47, "slash",     61, 91, 93, 0x2F, 0x3F, 0x2E, 0x2C},
};
// clang-format on

// Keys the on-screen keyboard does not have, which type by the key code
// they report: the numeric keypad (with Num Lock on) and the extra key
// beside the left Shift of a pc105 keyboard. The codes are those Qt reports
// with the US and with the Russian layout active (real presses on Xvfb); the
// character is the one that code selects in the character table ("ю" for the
// period code, "б" for the comma code, "." for the slash code, "Б" and "Ю"
// for the less and greater codes).
struct OffKeyRow {
    const char *name;  // the X key name
    quint32 xKeycode;
    bool shift;
    bool keypad;       // Qt reports the keypad modifier
    int usCode;
    const char *usText; // the character typed, and its number and key
    int usNumber;
    int usKey;
    int ruCode;
    const char *ruText;
    int ruNumber;
    int ruKey;
};

// clang-format off
const OffKeyRow kOffKeys[] = {
    {"KP_0",        90, false, true,  0x30, "0", 76, 37, 0x30, "0", 76, 37},
    {"KP_1",        87, false, true,  0x31, "1", 67, 28, 0x31, "1", 67, 28},
    {"KP_2",        88, false, true,  0x32, "2", 68, 29, 0x32, "2", 68, 29},
    {"KP_3",        89, false, true,  0x33, "3", 69, 30, 0x33, "3", 69, 30},
    {"KP_4",        83, false, true,  0x34, "4", 70, 31, 0x34, "4", 70, 31},
    {"KP_5",        84, false, true,  0x35, "5", 71, 32, 0x35, "5", 71, 32},
    {"KP_6",        85, false, true,  0x36, "6", 72, 33, 0x36, "6", 72, 33},
    {"KP_7",        79, false, true,  0x37, "7", 73, 34, 0x37, "7", 73, 34},
    {"KP_8",        80, false, true,  0x38, "8", 74, 35, 0x38, "8", 74, 35},
    {"KP_9",        81, false, true,  0x39, "9", 75, 36, 0x39, "9", 75, 36},
    {"KP_Multiply", 63, false, true,  0x2A, "*", 86, 35, 0x2A, "*", 86, 35},
    {"KP_Subtract", 82, false, true,  0x2D, "-", 77, 38, 0x2D, "-", 77, 38},
    {"KP_Add",      86, false, true,  0x2B, "+", 90, 39, 0x2B, "+", 90, 39},
    {"KP_Divide",  106, false, true,  0x2F, ".", 91, 47, 0x2F, ".", 91, 47},
    {"KP_Decimal",  91, false, true,  0x2E, "ю", 32, 46, 0x2C, "б",  2, 45},
    {"less",        94, false, false, 0x3C, "Б", 35, 45, 0x2F, ".", 91, 47},
    {"Shift+less",  94, true,  false, 0x3E, "Ю", 65, 46, 0x7C, "/", 94, 42},
};
// clang-format on

inline Qt::KeyboardModifiers modifiersOf(const OffKeyRow &k)
{
    Qt::KeyboardModifiers mods;
    if (k.shift)
        mods |= Qt::ShiftModifier;
    if (k.keypad)
        mods |= Qt::KeypadModifier;
    return mods;
}

// One way of typing one character.
struct Typed {
    int number;  // character 1..94
    int key;     // key 1..47
    int twin;    // the other character on the key
    bool shift;
    quint32 xKeycode;
    int usCode;
    int ruCode;
};

inline QList<Typed> allTyped()
{
    QList<Typed> list;
    for (const KeyRow &k : kKeys) {
        list.append({k.unshifted, k.key, k.shifted, false, k.xKeycode, k.usCode, k.ruCode});
        list.append({k.shifted, k.key, k.unshifted, true, k.xKeycode, k.usShiftedCode, k.ruShiftedCode});
    }
    std::sort(list.begin(), list.end(), [](const Typed &a, const Typed &b) { return a.number < b.number; });
    return list;
}

inline Qt::KeyboardModifiers shiftIf(bool shift)
{
    return shift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::NoModifier;
}

// Characters typed without Shift: а..я, the digit row, "." and "\".
inline bool isLower(int number)
{
    return number <= 33 || (number >= 67 && number <= 78) || number == 91 || number == 92;
}

// Fragments that tell every look apart.
namespace frag {
const QString lowerFont = QStringLiteral("font-family: Carlito;");
const QString upperFont = QStringLiteral("font-family: DejaVu Sans;");
const QString englishFont = QStringLiteral("font-family: DejaVu Serif;");
const QString keyRadius = QStringLiteral("border-radius: 10px;");
const QString cellRadius = QStringLiteral("border-radius: 12px;");
const QString keyBg = QStringLiteral("background-color: black;");
const QString keyBorder = QStringLiteral("border: 1px solid gray;");
const QString pressBg = QStringLiteral("background-color: red;");
const QString pressBorder = QStringLiteral("border: 2px solid red;");
const QString pressRussian = QStringLiteral("color: blue;");
const QString pressEnglish = QStringLiteral("color: navy;");
const QString goldRussian = QStringLiteral("color: purple;");
const QString goldEnglish = QStringLiteral("color: maroon;");
const QString finishedBg = QStringLiteral("background-color: gray;");
const QString finishedText = QStringLiteral(" color: green; ");
const QString highlightBg = QStringLiteral("background-color: gold;");
const QString highlightBorder = QStringLiteral("border: 3px solid orange;");
const QString highlightRussian = QStringLiteral("color: black;");
const QString highlightEnglish = QStringLiteral("color: brown;");
const QString lowerText = QStringLiteral("color: white;");
const QString upperText = QStringLiteral("color: silver;");
const QString englishText = QStringLiteral("color: ivory;");
} // namespace frag

inline QString fontOf(int number)
{
    return isLower(number) ? frag::lowerFont : frag::upperFont;
}

// The looks by their texts, from the fragments above.
inline QString restingLetter(int n) { return (isLower(n) ? frag::lowerText : frag::upperText) + fontOf(n); }
inline QString restingCell() { return frag::cellRadius + frag::keyBg; }
inline QString restingLegend() { return frag::englishText + frag::englishFont; }
inline QString restingKey() { return frag::keyRadius + frag::keyBg + frag::keyBorder; }
inline QString pressLetter(int n) { return frag::pressRussian + fontOf(n); }
inline QString pressCell() { return frag::cellRadius + frag::pressBg; }
inline QString pressLegend() { return frag::pressEnglish + frag::englishFont; }
inline QString pressKey() { return frag::keyRadius + frag::pressBg + frag::pressBorder; }
inline QString finishedCell() { return frag::cellRadius + frag::finishedBg; }
inline QString finishedLetter(int n) { return frag::finishedText + fontOf(n); }
inline QString highlightLetter(int n) { return frag::highlightRussian + fontOf(n); }
inline QString highlightLegend() { return frag::highlightEnglish + frag::englishFont; }
inline QString highlightKey() { return frag::keyRadius + frag::highlightBg + frag::highlightBorder; }
inline QString highlightCell() { return frag::cellRadius + frag::highlightBg; }

// The widgets of character N on key K.
struct Look {
    QString cellBg, cell, russian, english, key;
    bool operator==(const Look &o) const
    {
        return cellBg == o.cellBg && cell == o.cell && russian == o.russian && english == o.english && key == o.key;
    }
};

inline Look lookOf(quorvane &w, int number, int key)
{
    const int i = number - 1;
    return {w.abcCellBackgrounds.at(i)->styleSheet(), w.abcCells.at(i)->styleSheet(),
            w.russianLegends.at(i)->styleSheet(), w.englishLegends.at(key - 1)->styleSheet(),
            w.keyBackgrounds.at(key - 1)->styleSheet()};
}

inline Look restingLook(int n) { return {restingCell(), restingLetter(n), restingLetter(n), restingLegend(), restingKey()}; }
inline Look pressedLook(int n) { return {pressCell(), pressLetter(n), pressLetter(n), pressLegend(), pressKey()}; }

// Puts the window into a known state: every fragment told apart, Constant
// mode, no game, no highlight, no images, every character at rest.
inline void reset(quorvane &w)
{
    w.lowercaseFontFamily = frag::lowerFont;
    w.uppercaseFontFamily = frag::upperFont;
    w.englishFontFamily = frag::englishFont;
    w.keyRadiusPrefix = frag::keyRadius;
    w.abcCellRadiusPrefix = frag::cellRadius;
    w.keyColours.bg.sheet = frag::keyBg;
    w.keyColours.border.sheet = frag::keyBorder;
    w.keyPressColours.bg.sheet = frag::pressBg;
    w.keyPressColours.border.sheet = frag::pressBorder;
    w.keyPressRussianTextStyle = frag::pressRussian;
    w.keyPressEnglishTextStyle = frag::pressEnglish;
    w.goldKeyPressRussianTextStyle = frag::goldRussian;
    w.goldKeyPressEnglishTextStyle = frag::goldEnglish;
    w.finishedColours.bg.sheet = frag::finishedBg;
    w.finishedTextStyle = frag::finishedText;
    w.highlightColours.bg.sheet = frag::highlightBg;
    w.highlightColours.border.sheet = frag::highlightBorder;
    w.highlightRussianTextStyle = frag::highlightRussian;
    w.highlightEnglishTextStyle = frag::highlightEnglish;
    w.lowercaseTextStyle = frag::lowerText;
    w.uppercaseTextStyle = frag::upperText;
    w.englishTextStyle = frag::englishText;
    w.rainbowLowercaseOn = w.rainbowUppercaseOn = w.rainbowEnglishOn = false;
    w.rainbowBackgroundOn = w.rainbowBorderOn = false;

    w.ui->keyConstant->setChecked(true);
    w.ui->soft->setChecked(true);
    w.ui->strict->setChecked(false);
    w.ui->effectNone->setChecked(true);
    w.ui->checkBox->setChecked(false);
    w.gameRunning = false;
    w.goldenHighlightOn = false;
    w.explosionEffectOn = false;
    w.isKeyPressed.fill(false);
    w.characterExploding.fill(false);
    w.keyPressImage.chosen = w.keysImage.chosen = w.mouseoverImage.chosen = w.highlightImage.chosen = QStringLiteral("0");
    w.keySound = QStringLiteral(":/new/prefix1/bark.wav");
    w.currentCharIndex = 0;
    w.ui->leMatch->clear();
    w.ui->leUser->clear();
    w.ui->letterOfAlphabet2->clear();
    for (QLabel *image : qAsConst(w.keyImages)) {
        image->setMovie(nullptr);
        image->hide();
    }
    w.allChangeColorBack();
    strovic::clearRecordedSchedule();
}

inline QByteArray slotName(const char *family, int number, const char *suffix = "")
{
    return QByteArray(family) + QByteArray::number(number) + suffix;
}

inline bool invoke(quorvane &w, const QByteArray &slot)
{
    return QMetaObject::invokeMethod(&w, slot.constData());
}

} // namespace keys
