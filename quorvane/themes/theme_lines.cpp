#include "theme_lines.h"

namespace strovic::themes {
namespace {

using Q = quorvane;

constexpr Line text(QString Q::*member)
{
    Line line;
    line.text = member;
    return line;
}

// clang-format off
constexpr KeyboardLines kKeyboardLines = {{
    // 1, 2: the kind and the language marker.
    text(&Q::keyboardThemeMarker), text(&Q::themeLanguageMarker),
    // 3..20: background gradient and base colours of the regions.
    text(&Q::keyBgGradColor), text(&Q::keyBgColor),
    text(&Q::keyPressBgGradColor), text(&Q::keyPressBgColor),
    text(&Q::mouseoverBgGradColor), text(&Q::mouseoverBgColor),
    text(&Q::highlightBgGradColor), text(&Q::highlightBgColor),
    text(&Q::finishedBgGradColor), text(&Q::finishedBgColor),
    text(&Q::lineHighHBgGradColor), text(&Q::lineHighHBgColor),
    text(&Q::wallpaperBgGradColor), text(&Q::wallpaperBgColor),
    text(&Q::rainbowBgGradColor), text(&Q::rainbowBgColor),
    text(&Q::gamePlayBgGradColor), text(&Q::gamePlayBgColor),
    // 21..32: border base colours, then border gradient colours.
    text(&Q::keyBorderColor), text(&Q::keyPressBorderColor), text(&Q::mouseoverBorderColor),
    text(&Q::highlightBorderColor), text(&Q::rainbowBorderColor), text(&Q::gamePlayBorderColor),
    text(&Q::keyBorderGradColor), text(&Q::keyPressBorderGradColor), text(&Q::mouseoverBorderGradColor),
    text(&Q::highlightBorderGradColor), text(&Q::rainbowBorderGradColor), text(&Q::gamePlayBorderGradColor),
    // 33..41: stop texts.
    text(&Q::keyGradStop), text(&Q::keyPressGradStop), text(&Q::mouseoverGradStop),
    text(&Q::highlightGradStop), text(&Q::finishedGradStop), text(&Q::lineHighGradStop),
    text(&Q::wallpaperGradStop), text(&Q::rainbowGradStop), text(&Q::gamePlayGradStop),
    // 42..46: background fragments.
    text(&Q::keyBgSheet), text(&Q::keyPressBgSheet), text(&Q::mouseoverBgSheet),
    text(&Q::highlightBgSheet), text(&Q::finishedBgSheet),
    // 47..50: border widths.
    text(&Q::keyBorderWidth), text(&Q::keyPressBorderWidth), text(&Q::mouseoverBorderWidth),
    text(&Q::rainbowBorderWidth),
    // 51..60: text colours of the looks.
    text(&Q::englishTextStyle), text(&Q::lowercaseTextStyle), text(&Q::uppercaseTextStyle),
    text(&Q::keyPressEnglishTextStyle), text(&Q::keyPressRussianTextStyle),
    text(&Q::mouseoverEnglishTextStyle), text(&Q::mouseoverRussianTextStyle),
    text(&Q::finishedTextStyle), text(&Q::highlightRussianTextStyle), text(&Q::highlightEnglishTextStyle),
    // 61..66: border fragments and the wallpaper's background.
    text(&Q::keyBorderSheet), text(&Q::keyPressBorderSheet), text(&Q::mouseoverBorderSheet),
    text(&Q::highlightBorderSheet), text(&Q::wallpaperBorderSheet), text(&Q::wallpaperBgSheet),
    // 67..82: the numbers of the four key regions, as text.
    text(&Q::keyBorderGradTypeText), text(&Q::keyPressBorderGradTypeText),
    text(&Q::mouseoverBorderGradTypeText), text(&Q::highlightBorderGradTypeText),
    text(&Q::keyBgGradTypeText), text(&Q::keyPressBgGradTypeText),
    text(&Q::mouseoverBgGradTypeText), text(&Q::highlightBgGradTypeText),
    text(&Q::keyBgStopSliderText), text(&Q::keyPressBgStopSliderText),
    text(&Q::mouseoverBgStopSliderText), text(&Q::highlightBgStopSliderText),
    text(&Q::keyBorderStopSliderText), text(&Q::keyPressBorderStopSliderText),
    text(&Q::mouseoverBorderStopSliderText), text(&Q::highlightBorderStopSliderText),
    // 83..118: the colour pairs of the centred radial gradient.
    text(&Q::keyBgRadialColor), text(&Q::keyBgRadialGradColor),
    text(&Q::keyBorderRadialColor), text(&Q::keyBorderRadialGradColor),
    text(&Q::keyPressBgRadialColor), text(&Q::keyPressBgRadialGradColor),
    text(&Q::keyPressBorderRadialColor), text(&Q::keyPressBorderRadialGradColor),
    text(&Q::mouseoverBgRadialColor), text(&Q::mouseoverBgRadialGradColor),
    text(&Q::mouseoverBorderRadialColor), text(&Q::mouseoverBorderRadialGradColor),
    text(&Q::highlightBgRadialColor), text(&Q::highlightBgRadialGradColor),
    text(&Q::highlightBorderRadialColor), text(&Q::highlightBorderRadialGradColor),
    text(&Q::finishedBgRadialColor), text(&Q::finishedBgRadialGradColor),
    text(&Q::wallpaperBorderRadialColor), text(&Q::wallpaperBorderRadialGradColor),
    text(&Q::lineHighHBgRadialColor), text(&Q::lineHighHBgRadialGradColor),
    text(&Q::lineHighVBgRadialColor), text(&Q::lineHighVBgRadialGradColor),
    text(&Q::wallpaperBgRadialColor), text(&Q::wallpaperBgRadialGradColor),
    text(&Q::wallpaperSpareRadialColor), text(&Q::wallpaperSpareRadialGradColor),
    text(&Q::rainbowBgRadialColor), text(&Q::rainbowBgRadialGradColor),
    text(&Q::rainbowBorderRadialColor), text(&Q::rainbowBorderRadialGradColor),
    text(&Q::gamePlayBgRadialColor), text(&Q::gamePlayBgRadialGradColor),
    text(&Q::gamePlayBorderRadialColor), text(&Q::gamePlayBorderRadialGradColor),
    // 119..126: the game fields and the fonts.
    text(&Q::matchFieldTextStyle), text(&Q::gamePlayBorderSheet), text(&Q::gamePlayBgSheet),
    text(&Q::englishFontFamily), text(&Q::uppercaseFontFamily),
    text(&Q::englishFontComboText), text(&Q::uppercaseFontComboText),
    text(&Q::entryFieldTextStyle),
}};
// clang-format on

constexpr PaintLines makePaintLines()
{
    PaintLines lines{};
    int n = 0;
    lines[n++] = text(&Q::paintThemeMarker);
    lines[n++] = text(&Q::themeLanguageMarker);
    // 3..96 by character number, 97..258 three runs by key number.
    for (int c = 0; c < quorvane::characterCount; ++c) {
        lines[n].perCharacter = &Q::rainbowLetterTextStyles;
        lines[n++].entry = c;
    }
    for (auto run : {&Q::rainbowEnglishTextStyles, &Q::rainbowKeyBgSheets, &Q::rainbowKeyBorderSheets}) {
        for (int k = 0; k < quorvane::keyCount; ++k) {
            lines[n].perKey = run;
            lines[n++].entry = k;
        }
    }
    // The members sit in several state types: the list names its type.
    for (auto member : std::initializer_list<QString Q::*>{
             &Q::rainbowEnglishOnText, &Q::rainbowUppercaseOnText, &Q::rainbowLowercaseOnText,
                        &Q::rainbowBackgroundOnText, &Q::rainbowBorderOnText, &Q::rainbowBorderGradTypeText,
                        &Q::rainbowBgGradTypeText, &Q::keyBorderWidth, &Q::rainbowGradColorChosenText,
                        &Q::rainbowBgStopSliderText, &Q::rainbowBorderStopSliderText, &Q::englishTextStyle,
                        &Q::uppercaseTextStyle, &Q::lowercaseTextStyle, &Q::rainbowBorderWidth,
                        &Q::rainbowUnderscoreLeftTextStyle, &Q::rainbowUnderscoreRightTextStyle,
                        &Q::englishFontFamily, &Q::uppercaseFontFamily, &Q::englishFontComboText,
                        &Q::uppercaseFontComboText})
        lines[n++] = text(member);
    return lines;
}

constexpr PaintLines kPaintLines = makePaintLines();

constexpr bool same(const Line &a, const Line &b)
{
    return a.text == b.text && a.perCharacter == b.perCharacter && a.perKey == b.perKey && a.entry == b.entry;
}

// Every line names a member, and no member is on two lines.
template <std::size_t N>
constexpr bool eachMemberOnce(const std::array<Line, N> &lines)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!lines[i].text && !lines[i].perCharacter && !lines[i].perKey)
            return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (same(lines[i], lines[j]))
                return false;
    }
    return true;
}

static_assert(eachMemberOnce(kKeyboardLines));
static_assert(eachMemberOnce(kPaintLines));
static_assert(kKeyboardLines[0].text == &Q::keyboardThemeMarker && kKeyboardLines[1].text == &Q::themeLanguageMarker);
static_assert(kKeyboardLines[66].text == &Q::keyBorderGradTypeText);
static_assert(kKeyboardLines[125].text == &Q::entryFieldTextStyle);
static_assert(kPaintLines[0].text == &Q::paintThemeMarker && kPaintLines[1].text == &Q::themeLanguageMarker);
static_assert(kPaintLines[2].perCharacter == &Q::rainbowLetterTextStyles && kPaintLines[2].entry == 0);
static_assert(kPaintLines[96].perKey == &Q::rainbowEnglishTextStyles && kPaintLines[96].entry == 0);
static_assert(kPaintLines[150].perKey == &Q::rainbowKeyBgSheets && kPaintLines[150].entry == 0);
static_assert(kPaintLines[204].perKey == &Q::rainbowKeyBorderSheets && kPaintLines[204].entry == 0);
static_assert(kPaintLines[258].text == &Q::rainbowEnglishOnText);
static_assert(kPaintLines[278].text == &Q::uppercaseFontComboText);

constexpr KeyboardNumbers kKeyboardNumbers = {{
    {&Q::keyBorderGradType, &Q::keyBorderGradTypeText, 5},
    {&Q::keyPressBorderGradType, &Q::keyPressBorderGradTypeText, 5},
    {&Q::mouseoverBorderGradType, &Q::mouseoverBorderGradTypeText, 5},
    {&Q::highlightBorderGradType, &Q::highlightBorderGradTypeText, 5},
    {&Q::keyBgGradType, &Q::keyBgGradTypeText, 5},
    {&Q::keyPressBgGradType, &Q::keyPressBgGradTypeText, 5},
    {&Q::mouseoverBgGradType, &Q::mouseoverBgGradTypeText, 5},
    {&Q::highlightBgGradType, &Q::highlightBgGradTypeText, 5},
    {&Q::keyBgStopSlider, &Q::keyBgStopSliderText, 10},
    {&Q::keyPressBgStopSlider, &Q::keyPressBgStopSliderText, 10},
    {&Q::mouseoverBgStopSlider, &Q::mouseoverBgStopSliderText, 10},
    {&Q::highlightBgStopSlider, &Q::highlightBgStopSliderText, 10},
    {&Q::keyBorderStopSlider, &Q::keyBorderStopSliderText, 10},
    {&Q::keyPressBorderStopSlider, &Q::keyPressBorderStopSliderText, 10},
    {&Q::mouseoverBorderStopSlider, &Q::mouseoverBorderStopSliderText, 10},
    {&Q::highlightBorderStopSlider, &Q::highlightBorderStopSliderText, 10},
}};

constexpr std::array<FlagText, 5> kPaintTargetFlags = {{
    {&Q::rainbowEnglishOn, &Q::rainbowEnglishOnText, false},
    {&Q::rainbowUppercaseOn, &Q::rainbowUppercaseOnText, false},
    {&Q::rainbowLowercaseOn, &Q::rainbowLowercaseOnText, false},
    {&Q::rainbowBackgroundOn, &Q::rainbowBackgroundOnText, false},
    {&Q::rainbowBorderOn, &Q::rainbowBorderOnText, false},
}};
constexpr std::array<NumberText, 2> kPaintTypes = {{
    {&Q::rainbowBorderGradType, &Q::rainbowBorderGradTypeText, 5},
    {&Q::rainbowBgGradType, &Q::rainbowBgGradTypeText, 5},
}};
constexpr FlagText kPaintSecondColorChosen = {&Q::rainbowGradColorChosen, &Q::rainbowGradColorChosenText, true};
constexpr std::array<NumberText, 2> kPaintStops = {{
    {&Q::rainbowBgStopSlider, &Q::rainbowBgStopSliderText, 10},
    {&Q::rainbowBorderStopSlider, &Q::rainbowBorderStopSliderText, 10},
}};

} // namespace

QString &Line::of(quorvane &w) const
{
    if (perCharacter)
        return (w.*perCharacter)[std::size_t(entry)];
    if (perKey)
        return (w.*perKey)[std::size_t(entry)];
    return w.*text;
}

const KeyboardLines &keyboardLines()
{
    return kKeyboardLines;
}

const PaintLines &paintLines()
{
    return kPaintLines;
}

const KeyboardNumbers &keyboardNumbers()
{
    return kKeyboardNumbers;
}

const std::array<FlagText, 5> &paintTargetFlags()
{
    return kPaintTargetFlags;
}

const std::array<NumberText, 2> &paintTypes()
{
    return kPaintTypes;
}

const FlagText &paintSecondColorChosen()
{
    return kPaintSecondColorChosen;
}

const std::array<NumberText, 2> &paintStops()
{
    return kPaintStops;
}

// A number out of its range has no text: the line keeps what it held.
void writeText(quorvane &w, const NumberText &n)
{
    const int value = w.*n.number;
    if (value >= 0 && value <= n.highest)
        w.*n.text = QString::number(value);
}

// Only the exact digits count: " 1", "01" and "1.0" are no number.
void readText(quorvane &w, const NumberText &n)
{
    const QString &text = w.*n.text;
    for (int value = 0; value <= n.highest; ++value) {
        if (text == QString::number(value)) {
            w.*n.number = value;
            return;
        }
    }
}

void writeText(quorvane &w, const FlagText &f)
{
    w.*f.text = QLatin1String(w.*f.flag ? "1" : "0");
}

void readText(quorvane &w, const FlagText &f)
{
    const QString &text = w.*f.text;
    w.*f.flag = f.setUnlessZero ? text != QLatin1String("0") : text == QLatin1String("1");
}

QList<QString quorvane::*> keyboardMirrors()
{
    QList<QString quorvane::*> mirrors;
    for (const NumberText &n : kKeyboardNumbers)
        mirrors << n.text;
    mirrors << &Q::englishFontComboText << &Q::uppercaseFontComboText;
    return mirrors;
}

QList<QString quorvane::*> paintMirrors()
{
    QList<QString quorvane::*> mirrors;
    for (const FlagText &f : kPaintTargetFlags)
        mirrors << f.text;
    for (const NumberText &n : kPaintTypes)
        mirrors << n.text;
    mirrors << kPaintSecondColorChosen.text;
    for (const NumberText &n : kPaintStops)
        mirrors << n.text;
    mirrors << &Q::englishFontComboText << &Q::uppercaseFontComboText;
    return mirrors;
}

} // namespace strovic::themes
