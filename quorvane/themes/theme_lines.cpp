#include "theme_lines.h"

namespace strovic::themes {
namespace {

using Q = quorvane;

constexpr Line line(int number, QString Q::*member, Use use = Use::Sheet)
{
    Line line;
    line.number = number;
    line.text = member;
    line.use = use;
    return line;
}

constexpr Line fontBox(int number, QString Q::*member)
{
    return line(number, member, Use::FontBox);
}

// clang-format off
constexpr KeyboardLines kKeyboardLines = {{
    // The kind and the language marker.
    line(1, &Q::keyboardThemeMarker), line(2, &Q::themeLanguageMarker),
    // Background gradient and base colours of the regions.
    line(3, &Q::keyBgGradColor), line(4, &Q::keyBgColor),
    line(5, &Q::keyPressBgGradColor), line(6, &Q::keyPressBgColor),
    line(7, &Q::mouseoverBgGradColor), line(8, &Q::mouseoverBgColor),
    line(9, &Q::highlightBgGradColor), line(10, &Q::highlightBgColor),
    line(11, &Q::finishedBgGradColor), line(12, &Q::finishedBgColor),
    line(13, &Q::lineHighHBgGradColor), line(14, &Q::lineHighHBgColor),
    line(15, &Q::wallpaperBgGradColor), line(16, &Q::wallpaperBgColor),
    line(17, &Q::rainbowBgGradColor), line(18, &Q::rainbowBgColor),
    line(19, &Q::gamePlayBgGradColor), line(20, &Q::gamePlayBgColor),
    // Border base colours, then border gradient colours.
    line(21, &Q::keyBorderColor), line(22, &Q::keyPressBorderColor), line(23, &Q::mouseoverBorderColor),
    line(24, &Q::highlightBorderColor), line(25, &Q::rainbowBorderColor), line(26, &Q::gamePlayBorderColor),
    line(27, &Q::keyBorderGradColor), line(28, &Q::keyPressBorderGradColor), line(29, &Q::mouseoverBorderGradColor),
    line(30, &Q::highlightBorderGradColor), line(31, &Q::rainbowBorderGradColor), line(32, &Q::gamePlayBorderGradColor),
    // Stop texts.
    line(33, &Q::keyGradStop), line(34, &Q::keyPressGradStop), line(35, &Q::mouseoverGradStop),
    line(36, &Q::highlightGradStop), line(37, &Q::finishedGradStop), line(38, &Q::lineHighGradStop),
    line(39, &Q::wallpaperGradStop), line(40, &Q::rainbowGradStop), line(41, &Q::gamePlayGradStop),
    // Background fragments.
    line(42, &Q::keyBgSheet), line(43, &Q::keyPressBgSheet), line(44, &Q::mouseoverBgSheet),
    line(45, &Q::highlightBgSheet), line(46, &Q::finishedBgSheet),
    // Border widths.
    line(47, &Q::keyBorderWidth), line(48, &Q::keyPressBorderWidth), line(49, &Q::mouseoverBorderWidth),
    line(50, &Q::rainbowBorderWidth),
    // Text colours of the looks.
    line(51, &Q::englishTextStyle), line(52, &Q::lowercaseTextStyle), line(53, &Q::uppercaseTextStyle),
    line(54, &Q::keyPressEnglishTextStyle), line(55, &Q::keyPressRussianTextStyle),
    line(56, &Q::mouseoverEnglishTextStyle), line(57, &Q::mouseoverRussianTextStyle),
    line(58, &Q::finishedTextStyle), line(59, &Q::highlightRussianTextStyle), line(60, &Q::highlightEnglishTextStyle),
    // Border fragments and the wallpaper's background.
    line(61, &Q::keyBorderSheet), line(62, &Q::keyPressBorderSheet), line(63, &Q::mouseoverBorderSheet),
    line(64, &Q::highlightBorderSheet), line(65, &Q::wallpaperBorderSheet), line(66, &Q::wallpaperBgSheet),
    // The numbers of the four key regions, as text.
    line(67, &Q::keyBorderGradTypeText), line(68, &Q::keyPressBorderGradTypeText),
    line(69, &Q::mouseoverBorderGradTypeText), line(70, &Q::highlightBorderGradTypeText),
    line(71, &Q::keyBgGradTypeText), line(72, &Q::keyPressBgGradTypeText),
    line(73, &Q::mouseoverBgGradTypeText), line(74, &Q::highlightBgGradTypeText),
    line(75, &Q::keyBgStopSliderText), line(76, &Q::keyPressBgStopSliderText),
    line(77, &Q::mouseoverBgStopSliderText), line(78, &Q::highlightBgStopSliderText),
    line(79, &Q::keyBorderStopSliderText), line(80, &Q::keyPressBorderStopSliderText),
    line(81, &Q::mouseoverBorderStopSliderText), line(82, &Q::highlightBorderStopSliderText),
    // The colour pairs of the centred radial gradient.
    line(83, &Q::keyBgRadialColor), line(84, &Q::keyBgRadialGradColor),
    line(85, &Q::keyBorderRadialColor), line(86, &Q::keyBorderRadialGradColor),
    line(87, &Q::keyPressBgRadialColor), line(88, &Q::keyPressBgRadialGradColor),
    line(89, &Q::keyPressBorderRadialColor), line(90, &Q::keyPressBorderRadialGradColor),
    line(91, &Q::mouseoverBgRadialColor), line(92, &Q::mouseoverBgRadialGradColor),
    line(93, &Q::mouseoverBorderRadialColor), line(94, &Q::mouseoverBorderRadialGradColor),
    line(95, &Q::highlightBgRadialColor), line(96, &Q::highlightBgRadialGradColor),
    line(97, &Q::highlightBorderRadialColor), line(98, &Q::highlightBorderRadialGradColor),
    line(99, &Q::finishedBgRadialColor), line(100, &Q::finishedBgRadialGradColor),
    line(101, &Q::wallpaperBorderRadialColor), line(102, &Q::wallpaperBorderRadialGradColor),
    line(103, &Q::lineHighHBgRadialColor), line(104, &Q::lineHighHBgRadialGradColor),
    line(105, &Q::lineHighVBgRadialColor), line(106, &Q::lineHighVBgRadialGradColor),
    line(107, &Q::wallpaperBgRadialColor), line(108, &Q::wallpaperBgRadialGradColor),
    line(109, &Q::wallpaperSpareRadialColor), line(110, &Q::wallpaperSpareRadialGradColor),
    line(111, &Q::rainbowBgRadialColor), line(112, &Q::rainbowBgRadialGradColor),
    line(113, &Q::rainbowBorderRadialColor), line(114, &Q::rainbowBorderRadialGradColor),
    line(115, &Q::gamePlayBgRadialColor), line(116, &Q::gamePlayBgRadialGradColor),
    line(117, &Q::gamePlayBorderRadialColor), line(118, &Q::gamePlayBorderRadialGradColor),
    // The game fields and the fonts.
    line(119, &Q::matchFieldTextStyle), line(120, &Q::gamePlayBorderSheet), line(121, &Q::gamePlayBgSheet),
    line(122, &Q::englishFontFamily), line(123, &Q::uppercaseFontFamily),
    fontBox(124, &Q::englishFontComboText), fontBox(125, &Q::uppercaseFontComboText),
    line(126, &Q::entryFieldTextStyle),
}};
// clang-format on

// Lines `first`.. of one per-character or per-key member, entry by entry.
// `Owner` is the state type that declares the member.
template <std::size_t Size, class Owner>
constexpr void run(PaintLines &lines, int first, std::array<QString, Size> Owner::*member)
{
    for (int entry = 0; entry < int(Size); ++entry) {
        Line &line = lines[std::size_t(first + entry - 1)];
        line.number = first + entry;
        if constexpr (Size == quorvane::characterCount)
            line.perCharacter = member;
        else
            line.perKey = member;
        line.entry = entry;
    }
}

// Each line goes to the place its number names: a number given twice
// leaves a place empty, which the checks below refuse.
constexpr PaintLines makePaintLines()
{
    PaintLines lines{};
    auto put = [&lines](const Line &l) { lines[std::size_t(l.number - 1)] = l; };
    put(line(1, &Q::paintThemeMarker));
    put(line(2, &Q::themeLanguageMarker));
    run(lines, 3, &Q::rainbowLetterTextStyles);
    run(lines, 97, &Q::rainbowEnglishTextStyles);
    run(lines, 151, &Q::rainbowKeyBgSheets);
    run(lines, 205, &Q::rainbowKeyBorderSheets);
    for (const Line &l : {
             line(259, &Q::rainbowEnglishOnText),
             line(260, &Q::rainbowUppercaseOnText),
             line(261, &Q::rainbowLowercaseOnText),
             line(262, &Q::rainbowBackgroundOnText),
             line(263, &Q::rainbowBorderOnText),
             line(264, &Q::rainbowBorderGradTypeText),
             line(265, &Q::rainbowBgGradTypeText),
             line(266, &Q::keyBorderWidth),
             line(267, &Q::rainbowGradColorChosenText),
             line(268, &Q::rainbowBgStopSliderText),
             line(269, &Q::rainbowBorderStopSliderText),
             line(270, &Q::englishTextStyle),
             line(271, &Q::uppercaseTextStyle),
             line(272, &Q::lowercaseTextStyle),
             line(273, &Q::rainbowBorderWidth),
             line(274, &Q::rainbowUnderscoreLeftTextStyle),
             line(275, &Q::rainbowUnderscoreRightTextStyle),
             line(276, &Q::englishFontFamily),
             line(277, &Q::uppercaseFontFamily),
             fontBox(278, &Q::englishFontComboText),
             fontBox(279, &Q::uppercaseFontComboText),
         })
        put(l);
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

// Line i of the table is numbered i: the numbers run from 1 to the last
// line without a gap or a repeat.
template <std::size_t N>
constexpr bool numberedInOrder(const std::array<Line, N> &lines)
{
    for (std::size_t i = 0; i < N; ++i)
        if (lines[i].number != int(i) + 1)
            return false;
    return true;
}

static_assert(numberedInOrder(kKeyboardLines));
static_assert(numberedInOrder(kPaintLines));
static_assert(eachMemberOnce(kKeyboardLines));
static_assert(eachMemberOnce(kPaintLines));
static_assert(kPaintLines[2].perCharacter == &Q::rainbowLetterTextStyles && kPaintLines[2].entry == 0);
static_assert(kPaintLines[95].perCharacter == &Q::rainbowLetterTextStyles && kPaintLines[95].entry == 93);
static_assert(kPaintLines[96].perKey == &Q::rainbowEnglishTextStyles && kPaintLines[96].entry == 0);
static_assert(kPaintLines[150].perKey == &Q::rainbowKeyBgSheets && kPaintLines[150].entry == 0);
static_assert(kPaintLines[204].perKey == &Q::rainbowKeyBorderSheets && kPaintLines[204].entry == 0);
static_assert(kPaintLines[257].perKey == &Q::rainbowKeyBorderSheets && kPaintLines[257].entry == 53);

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
