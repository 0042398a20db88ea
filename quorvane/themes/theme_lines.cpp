#include "theme_lines.h"

namespace strovic::themes {
namespace {

using Q = quorvane;
using R = ColourRegion;
using G = GradientTarget;

constexpr Line line(int number, Field<QString> member, Use use = Use::Sheet)
{
    Line line;
    line.number = number;
    line.text = member;
    line.use = use;
    return line;
}

constexpr Line valueLine(int number, Field<QString> member)
{
    return line(number, member, Use::Value);
}

constexpr Line familyLine(int number, Field<QString> member)
{
    return line(number, member, Use::FontFamily);
}

constexpr Line fontBox(int number, Field<QString> member)
{
    return line(number, member, Use::FontBox);
}

// clang-format off
constexpr KeyboardLines kKeyboardLines = {{
    // The kind and the language marker.
    valueLine(1, &Q::keyboardThemeMarker), valueLine(2, &Q::themeLanguageMarker),
    // Background gradient and base colours of the regions.
    valueLine(3, at(&Q::keyColours, &R::bg, &G::gradColour)), valueLine(4, at(&Q::keyColours, &R::bg, &G::colour)),
    valueLine(5, at(&Q::keyPressColours, &R::bg, &G::gradColour)), valueLine(6, at(&Q::keyPressColours, &R::bg, &G::colour)),
    valueLine(7, at(&Q::mouseoverColours, &R::bg, &G::gradColour)), valueLine(8, at(&Q::mouseoverColours, &R::bg, &G::colour)),
    valueLine(9, at(&Q::highlightColours, &R::bg, &G::gradColour)), valueLine(10, at(&Q::highlightColours, &R::bg, &G::colour)),
    valueLine(11, at(&Q::finishedColours, &R::bg, &G::gradColour)), valueLine(12, at(&Q::finishedColours, &R::bg, &G::colour)),
    valueLine(13, at(&Q::lineHighHBg, &G::gradColour)), valueLine(14, at(&Q::lineHighHBg, &G::colour)),
    valueLine(15, at(&Q::wallpaperColours, &R::bg, &G::gradColour)), valueLine(16, at(&Q::wallpaperColours, &R::bg, &G::colour)),
    valueLine(17, at(&Q::rainbowColours, &R::bg, &G::gradColour)), valueLine(18, at(&Q::rainbowColours, &R::bg, &G::colour)),
    valueLine(19, at(&Q::gamePlayColours, &R::bg, &G::gradColour)), valueLine(20, at(&Q::gamePlayColours, &R::bg, &G::colour)),
    // Border base colours, then border gradient colours.
    valueLine(21, at(&Q::keyColours, &R::border, &G::colour)), valueLine(22, at(&Q::keyPressColours, &R::border, &G::colour)),
    valueLine(23, at(&Q::mouseoverColours, &R::border, &G::colour)),
    valueLine(24, at(&Q::highlightColours, &R::border, &G::colour)),
    valueLine(25, at(&Q::rainbowColours, &R::border, &G::colour)), valueLine(26, at(&Q::gamePlayColours, &R::border, &G::colour)),
    valueLine(27, at(&Q::keyColours, &R::border, &G::gradColour)),
    valueLine(28, at(&Q::keyPressColours, &R::border, &G::gradColour)),
    valueLine(29, at(&Q::mouseoverColours, &R::border, &G::gradColour)),
    valueLine(30, at(&Q::highlightColours, &R::border, &G::gradColour)),
    valueLine(31, at(&Q::rainbowColours, &R::border, &G::gradColour)),
    valueLine(32, at(&Q::gamePlayColours, &R::border, &G::gradColour)),
    // Stop texts.
    valueLine(33, at(&Q::keyColours, &R::stop)), valueLine(34, at(&Q::keyPressColours, &R::stop)),
    valueLine(35, at(&Q::mouseoverColours, &R::stop)),
    valueLine(36, at(&Q::highlightColours, &R::stop)), valueLine(37, at(&Q::finishedColours, &R::stop)),
    valueLine(38, &Q::lineHighGradStop),
    valueLine(39, at(&Q::wallpaperColours, &R::stop)), valueLine(40, at(&Q::rainbowColours, &R::stop)),
    valueLine(41, at(&Q::gamePlayColours, &R::stop)),
    // Background fragments.
    line(42, at(&Q::keyColours, &R::bg, &G::sheet)), line(43, at(&Q::keyPressColours, &R::bg, &G::sheet)),
    line(44, at(&Q::mouseoverColours, &R::bg, &G::sheet)),
    line(45, at(&Q::highlightColours, &R::bg, &G::sheet)), line(46, at(&Q::finishedColours, &R::bg, &G::sheet)),
    // Border widths.
    valueLine(47, at(&Q::keyColours, &R::borderWidth)), valueLine(48, at(&Q::keyPressColours, &R::borderWidth)),
    valueLine(49, at(&Q::mouseoverColours, &R::borderWidth)),
    valueLine(50, at(&Q::rainbowColours, &R::borderWidth)),
    // Text colours of the looks.
    line(51, &Q::englishTextStyle), line(52, &Q::lowercaseTextStyle), line(53, &Q::uppercaseTextStyle),
    line(54, &Q::keyPressEnglishTextStyle), line(55, &Q::keyPressRussianTextStyle),
    line(56, &Q::mouseoverEnglishTextStyle), line(57, &Q::mouseoverRussianTextStyle),
    line(58, &Q::finishedTextStyle), line(59, &Q::highlightRussianTextStyle), line(60, &Q::highlightEnglishTextStyle),
    // Border fragments and the wallpaper's background.
    line(61, at(&Q::keyColours, &R::border, &G::sheet)), line(62, at(&Q::keyPressColours, &R::border, &G::sheet)),
    line(63, at(&Q::mouseoverColours, &R::border, &G::sheet)),
    line(64, at(&Q::highlightColours, &R::border, &G::sheet)),
    line(65, at(&Q::wallpaperColours, &R::border, &G::sheet)), line(66, at(&Q::wallpaperColours, &R::bg, &G::sheet)),
    // The numbers of the four key regions, as text.
    valueLine(67, &Q::keyBorderGradTypeText), valueLine(68, &Q::keyPressBorderGradTypeText),
    valueLine(69, &Q::mouseoverBorderGradTypeText), valueLine(70, &Q::highlightBorderGradTypeText),
    valueLine(71, &Q::keyBgGradTypeText), valueLine(72, &Q::keyPressBgGradTypeText),
    valueLine(73, &Q::mouseoverBgGradTypeText), valueLine(74, &Q::highlightBgGradTypeText),
    valueLine(75, &Q::keyBgStopSliderText), valueLine(76, &Q::keyPressBgStopSliderText),
    valueLine(77, &Q::mouseoverBgStopSliderText), valueLine(78, &Q::highlightBgStopSliderText),
    valueLine(79, &Q::keyBorderStopSliderText), valueLine(80, &Q::keyPressBorderStopSliderText),
    valueLine(81, &Q::mouseoverBorderStopSliderText), valueLine(82, &Q::highlightBorderStopSliderText),
    // The colour pairs of the centred radial gradient.
    valueLine(83, at(&Q::keyColours, &R::bg, &G::radialColour)), valueLine(84, at(&Q::keyColours, &R::bg, &G::radialGradColour)),
    valueLine(85, at(&Q::keyColours, &R::border, &G::radialColour)),
    valueLine(86, at(&Q::keyColours, &R::border, &G::radialGradColour)),
    valueLine(87, at(&Q::keyPressColours, &R::bg, &G::radialColour)),
    valueLine(88, at(&Q::keyPressColours, &R::bg, &G::radialGradColour)),
    valueLine(89, at(&Q::keyPressColours, &R::border, &G::radialColour)),
    valueLine(90, at(&Q::keyPressColours, &R::border, &G::radialGradColour)),
    valueLine(91, at(&Q::mouseoverColours, &R::bg, &G::radialColour)),
    valueLine(92, at(&Q::mouseoverColours, &R::bg, &G::radialGradColour)),
    valueLine(93, at(&Q::mouseoverColours, &R::border, &G::radialColour)),
    valueLine(94, at(&Q::mouseoverColours, &R::border, &G::radialGradColour)),
    valueLine(95, at(&Q::highlightColours, &R::bg, &G::radialColour)),
    valueLine(96, at(&Q::highlightColours, &R::bg, &G::radialGradColour)),
    valueLine(97, at(&Q::highlightColours, &R::border, &G::radialColour)),
    valueLine(98, at(&Q::highlightColours, &R::border, &G::radialGradColour)),
    valueLine(99, at(&Q::finishedColours, &R::bg, &G::radialColour)),
    valueLine(100, at(&Q::finishedColours, &R::bg, &G::radialGradColour)),
    valueLine(101, at(&Q::wallpaperColours, &R::border, &G::radialColour)),
    valueLine(102, at(&Q::wallpaperColours, &R::border, &G::radialGradColour)),
    valueLine(103, at(&Q::lineHighHBg, &G::radialColour)), valueLine(104, at(&Q::lineHighHBg, &G::radialGradColour)),
    valueLine(105, at(&Q::lineHighVBg, &G::radialColour)), valueLine(106, at(&Q::lineHighVBg, &G::radialGradColour)),
    valueLine(107, at(&Q::wallpaperColours, &R::bg, &G::radialColour)),
    valueLine(108, at(&Q::wallpaperColours, &R::bg, &G::radialGradColour)),
    valueLine(109, &Q::wallpaperSpareRadialColor), valueLine(110, &Q::wallpaperSpareRadialGradColor),
    valueLine(111, at(&Q::rainbowColours, &R::bg, &G::radialColour)),
    valueLine(112, at(&Q::rainbowColours, &R::bg, &G::radialGradColour)),
    valueLine(113, at(&Q::rainbowColours, &R::border, &G::radialColour)),
    valueLine(114, at(&Q::rainbowColours, &R::border, &G::radialGradColour)),
    valueLine(115, at(&Q::gamePlayColours, &R::bg, &G::radialColour)),
    valueLine(116, at(&Q::gamePlayColours, &R::bg, &G::radialGradColour)),
    valueLine(117, at(&Q::gamePlayColours, &R::border, &G::radialColour)),
    valueLine(118, at(&Q::gamePlayColours, &R::border, &G::radialGradColour)),
    // The game fields and the fonts.
    line(119, &Q::matchFieldTextStyle), line(120, at(&Q::gamePlayColours, &R::border, &G::sheet)),
    line(121, at(&Q::gamePlayColours, &R::bg, &G::sheet)),
    familyLine(122, &Q::englishFontFamily), familyLine(123, &Q::uppercaseFontFamily),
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
    put(valueLine(1, &Q::paintThemeMarker));
    put(valueLine(2, &Q::themeLanguageMarker));
    run(lines, 3, &Q::rainbowLetterTextStyles);
    run(lines, 97, &Q::rainbowEnglishTextStyles);
    run(lines, 151, &Q::rainbowKeyBgSheets);
    run(lines, 205, &Q::rainbowKeyBorderSheets);
    for (const Line &l : {
             valueLine(259, &Q::rainbowEnglishOnText),
             valueLine(260, &Q::rainbowUppercaseOnText),
             valueLine(261, &Q::rainbowLowercaseOnText),
             valueLine(262, &Q::rainbowBackgroundOnText),
             valueLine(263, &Q::rainbowBorderOnText),
             valueLine(264, &Q::rainbowBorderGradTypeText),
             valueLine(265, &Q::rainbowBgGradTypeText),
             valueLine(266, at(&Q::keyColours, &R::borderWidth)),
             valueLine(267, &Q::rainbowGradColorChosenText),
             valueLine(268, &Q::rainbowBgStopSliderText),
             valueLine(269, &Q::rainbowBorderStopSliderText),
             line(270, &Q::englishTextStyle),
             line(271, &Q::uppercaseTextStyle),
             line(272, &Q::lowercaseTextStyle),
             valueLine(273, at(&Q::rainbowColours, &R::borderWidth)),
             line(274, &Q::rainbowUnderscoreLeftTextStyle),
             line(275, &Q::rainbowUnderscoreRightTextStyle),
             familyLine(276, &Q::englishFontFamily),
             familyLine(277, &Q::uppercaseFontFamily),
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

// Every line names a field, and no field is on two lines.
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
    {at(&Q::keyColours, &R::border, &G::type), &Q::keyBorderGradTypeText, 5},
    {at(&Q::keyPressColours, &R::border, &G::type), &Q::keyPressBorderGradTypeText, 5},
    {at(&Q::mouseoverColours, &R::border, &G::type), &Q::mouseoverBorderGradTypeText, 5},
    {at(&Q::highlightColours, &R::border, &G::type), &Q::highlightBorderGradTypeText, 5},
    {at(&Q::keyColours, &R::bg, &G::type), &Q::keyBgGradTypeText, 5},
    {at(&Q::keyPressColours, &R::bg, &G::type), &Q::keyPressBgGradTypeText, 5},
    {at(&Q::mouseoverColours, &R::bg, &G::type), &Q::mouseoverBgGradTypeText, 5},
    {at(&Q::highlightColours, &R::bg, &G::type), &Q::highlightBgGradTypeText, 5},
    {at(&Q::keyColours, &R::bg, &G::stopSlider), &Q::keyBgStopSliderText, 10},
    {at(&Q::keyPressColours, &R::bg, &G::stopSlider), &Q::keyPressBgStopSliderText, 10},
    {at(&Q::mouseoverColours, &R::bg, &G::stopSlider), &Q::mouseoverBgStopSliderText, 10},
    {at(&Q::highlightColours, &R::bg, &G::stopSlider), &Q::highlightBgStopSliderText, 10},
    {at(&Q::keyColours, &R::border, &G::stopSlider), &Q::keyBorderStopSliderText, 10},
    {at(&Q::keyPressColours, &R::border, &G::stopSlider), &Q::keyPressBorderStopSliderText, 10},
    {at(&Q::mouseoverColours, &R::border, &G::stopSlider), &Q::mouseoverBorderStopSliderText, 10},
    {at(&Q::highlightColours, &R::border, &G::stopSlider), &Q::highlightBorderStopSliderText, 10},
}};

constexpr std::array<FlagText, 5> kPaintTargetFlags = {{
    {&Q::rainbowEnglishOn, &Q::rainbowEnglishOnText, false},
    {&Q::rainbowUppercaseOn, &Q::rainbowUppercaseOnText, false},
    {&Q::rainbowLowercaseOn, &Q::rainbowLowercaseOnText, false},
    {&Q::rainbowBackgroundOn, &Q::rainbowBackgroundOnText, false},
    {&Q::rainbowBorderOn, &Q::rainbowBorderOnText, false},
}};
constexpr std::array<NumberText, 2> kPaintTypes = {{
    {at(&Q::rainbowColours, &R::border, &G::type), &Q::rainbowBorderGradTypeText, 5},
    {at(&Q::rainbowColours, &R::bg, &G::type), &Q::rainbowBgGradTypeText, 5},
}};
constexpr FlagText kPaintSecondColorChosen = {at(&Q::rainbowColours,
                                                 &R::colourChosen), &Q::rainbowGradColorChosenText, true};
constexpr std::array<NumberText, 2> kPaintStops = {{
    {at(&Q::rainbowColours, &R::bg, &G::stopSlider), &Q::rainbowBgStopSliderText, 10},
    {at(&Q::rainbowColours, &R::border, &G::stopSlider), &Q::rainbowBorderStopSliderText, 10},
}};

} // namespace

QString &Line::of(quorvane &w) const
{
    if (perCharacter)
        return (w.*perCharacter)[std::size_t(entry)];
    if (perKey)
        return (w.*perKey)[std::size_t(entry)];
    return text.of(w);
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
    const int value = n.number.of(w);
    if (value >= 0 && value <= n.highest)
        w.*n.text = QString::number(value);
}

// Only the exact digits count: " 1", "01" and "1.0" are no number.
void readText(quorvane &w, const NumberText &n)
{
    const QString &text = w.*n.text;
    for (int value = 0; value <= n.highest; ++value) {
        if (text == QString::number(value)) {
            n.number.of(w) = value;
            return;
        }
    }
}

void writeText(quorvane &w, const FlagText &f)
{
    w.*f.text = QLatin1String(f.flag.of(w) ? "1" : "0");
}

void readText(quorvane &w, const FlagText &f)
{
    const QString &text = w.*f.text;
    f.flag.of(w) = f.setUnlessZero ? text != QLatin1String("0") : text == QLatin1String("1");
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
