/*
 * Lays out the keyboard and paint theme files as compile-time tables of Line entries. Each entry
 * ties a 1-based line number to one text member of the window and to the Use its text is checked
 * against; the member is a plain field, a colour-region field, or one entry of a per-character or
 * per-key array. The keyboard table is written out line by line, while makePaintLines assembles
 * the paint table from four array runs and a fixed tail. The static_asserts refuse either table
 * unless its numbers run 1, 2, 3.. and each field appears once. Line::of resolves an entry against
 * a window object, so anything that walks a table reaches the same members in the same order. The
 * number and flag tables pair a setting with the text member that carries it in the file:
 * writeText fills the text from the setting, readText turns the text back, and the mirror lists
 * name those text members.
 */
#include "theme_lines.h"

#include "restyle.h"

namespace strovic::themes {
namespace {

using Q = quorvane;
using R = ColourRegion;
using G = GradientTarget;

// Builds a Line for a single text field; perCharacter and perKey stay null and entry stays 0, so
// Line::of takes its last branch and returns the field itself.
constexpr Line line(int number, Field<WatchedText> member, Use use)
{
    Line line;
    line.number = number;
    line.text = member;
    line.use = use;
    return line;
}

// Each of the wrappers from here on fixes one Use, so a table entry names its check without
// spelling out the enum.
constexpr Line colourLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Colour);
}

constexpr Line stopLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Stop);
}

constexpr Line widthLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Width);
}

constexpr Line numberLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Number);
}

constexpr Line backgroundLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Background);
}

constexpr Line borderLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::Border);
}

constexpr Line textColourLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::TextColour);
}

constexpr Line familyLine(int number, Field<WatchedText> member)
{
    return line(number, member, Use::FontFamily);
}

// FontBox is the one use whose text may hold any family name, so only the two font box mirrors are
// given it.
constexpr Line fontBox(int number, Field<WatchedText> member)
{
    return line(number, member, Use::FontBox);
}

// clang-format off
constexpr KeyboardLines kKeyboardLines = {{
    // The kind and the language marker.
    numberLine(1, &Q::keyboardThemeMarker), numberLine(2, &Q::themeLanguageMarker),
    // Background gradient and base colours of the regions.
    colourLine(3, at(&Q::keyColours, &R::bg, &G::gradColour)), colourLine(4, at(&Q::keyColours, &R::bg, &G::colour)),
    colourLine(5, at(&Q::keyPressColours, &R::bg, &G::gradColour)),
    colourLine(6, at(&Q::keyPressColours, &R::bg, &G::colour)),
    colourLine(7, at(&Q::mouseoverColours, &R::bg, &G::gradColour)),
    colourLine(8, at(&Q::mouseoverColours, &R::bg, &G::colour)),
    colourLine(9, at(&Q::highlightColours, &R::bg, &G::gradColour)),
    colourLine(10, at(&Q::highlightColours, &R::bg, &G::colour)),
    colourLine(11, at(&Q::finishedColours, &R::bg, &G::gradColour)),
    colourLine(12, at(&Q::finishedColours, &R::bg, &G::colour)),
    colourLine(13, at(&Q::lineHighHBg, &G::gradColour)), colourLine(14, at(&Q::lineHighHBg, &G::colour)),
    colourLine(15, at(&Q::wallpaperColours, &R::bg, &G::gradColour)),
    colourLine(16, at(&Q::wallpaperColours, &R::bg, &G::colour)),
    colourLine(17, at(&Q::rainbowColours, &R::bg, &G::gradColour)),
    colourLine(18, at(&Q::rainbowColours, &R::bg, &G::colour)),
    colourLine(19, at(&Q::gamePlayColours, &R::bg, &G::gradColour)),
    colourLine(20, at(&Q::gamePlayColours, &R::bg, &G::colour)),
    // Border base colours, then border gradient colours.
    colourLine(21, at(&Q::keyColours, &R::border, &G::colour)),
    colourLine(22, at(&Q::keyPressColours, &R::border, &G::colour)),
    colourLine(23, at(&Q::mouseoverColours, &R::border, &G::colour)),
    colourLine(24, at(&Q::highlightColours, &R::border, &G::colour)),
    colourLine(25, at(&Q::rainbowColours, &R::border, &G::colour)),
    colourLine(26, at(&Q::gamePlayColours, &R::border, &G::colour)),
    colourLine(27, at(&Q::keyColours, &R::border, &G::gradColour)),
    colourLine(28, at(&Q::keyPressColours, &R::border, &G::gradColour)),
    colourLine(29, at(&Q::mouseoverColours, &R::border, &G::gradColour)),
    colourLine(30, at(&Q::highlightColours, &R::border, &G::gradColour)),
    colourLine(31, at(&Q::rainbowColours, &R::border, &G::gradColour)),
    colourLine(32, at(&Q::gamePlayColours, &R::border, &G::gradColour)),
    // Stop texts.
    stopLine(33, at(&Q::keyColours, &R::stop)), stopLine(34, at(&Q::keyPressColours, &R::stop)),
    stopLine(35, at(&Q::mouseoverColours, &R::stop)),
    stopLine(36, at(&Q::highlightColours, &R::stop)), stopLine(37, at(&Q::finishedColours, &R::stop)),
    stopLine(38, &Q::lineHighGradStop),
    stopLine(39, at(&Q::wallpaperColours, &R::stop)), stopLine(40, at(&Q::rainbowColours, &R::stop)),
    stopLine(41, at(&Q::gamePlayColours, &R::stop)),
    // Background fragments.
    backgroundLine(42, at(&Q::keyColours, &R::bg, &G::sheet)),
    backgroundLine(43, at(&Q::keyPressColours, &R::bg, &G::sheet)),
    backgroundLine(44, at(&Q::mouseoverColours, &R::bg, &G::sheet)),
    backgroundLine(45, at(&Q::highlightColours, &R::bg, &G::sheet)),
    backgroundLine(46, at(&Q::finishedColours, &R::bg, &G::sheet)),
    // Border widths.
    widthLine(47, at(&Q::keyColours, &R::borderWidth)), widthLine(48, at(&Q::keyPressColours, &R::borderWidth)),
    widthLine(49, at(&Q::mouseoverColours, &R::borderWidth)),
    widthLine(50, at(&Q::rainbowColours, &R::borderWidth)),
    // Text colours of the looks.
    textColourLine(51, &Q::englishTextStyle),
    textColourLine(52, &Q::lowercaseTextStyle),
    textColourLine(53, &Q::uppercaseTextStyle),
    textColourLine(54, &Q::keyPressEnglishTextStyle), textColourLine(55, &Q::keyPressRussianTextStyle),
    textColourLine(56, &Q::mouseoverEnglishTextStyle), textColourLine(57, &Q::mouseoverRussianTextStyle),
    textColourLine(58, &Q::finishedTextStyle),
    textColourLine(59, &Q::highlightRussianTextStyle),
    textColourLine(60, &Q::highlightEnglishTextStyle),
    // Border fragments and the wallpaper's background.
    borderLine(61, at(&Q::keyColours, &R::border, &G::sheet)),
    borderLine(62, at(&Q::keyPressColours, &R::border, &G::sheet)),
    borderLine(63, at(&Q::mouseoverColours, &R::border, &G::sheet)),
    borderLine(64, at(&Q::highlightColours, &R::border, &G::sheet)),
    borderLine(65, at(&Q::wallpaperColours, &R::border, &G::sheet)),
    backgroundLine(66, at(&Q::wallpaperColours, &R::bg, &G::sheet)),
    // The numbers of the four key regions, as text.
    numberLine(67, &Q::keyBorderGradTypeText), numberLine(68, &Q::keyPressBorderGradTypeText),
    numberLine(69, &Q::mouseoverBorderGradTypeText), numberLine(70, &Q::highlightBorderGradTypeText),
    numberLine(71, &Q::keyBgGradTypeText), numberLine(72, &Q::keyPressBgGradTypeText),
    numberLine(73, &Q::mouseoverBgGradTypeText), numberLine(74, &Q::highlightBgGradTypeText),
    numberLine(75, &Q::keyBgStopSliderText), numberLine(76, &Q::keyPressBgStopSliderText),
    numberLine(77, &Q::mouseoverBgStopSliderText), numberLine(78, &Q::highlightBgStopSliderText),
    numberLine(79, &Q::keyBorderStopSliderText), numberLine(80, &Q::keyPressBorderStopSliderText),
    numberLine(81, &Q::mouseoverBorderStopSliderText), numberLine(82, &Q::highlightBorderStopSliderText),
    // The colour pairs of the centred radial gradient.
    colourLine(83, at(&Q::keyColours, &R::bg, &G::radialColour)),
    colourLine(84, at(&Q::keyColours, &R::bg, &G::radialGradColour)),
    colourLine(85, at(&Q::keyColours, &R::border, &G::radialColour)),
    colourLine(86, at(&Q::keyColours, &R::border, &G::radialGradColour)),
    colourLine(87, at(&Q::keyPressColours, &R::bg, &G::radialColour)),
    colourLine(88, at(&Q::keyPressColours, &R::bg, &G::radialGradColour)),
    colourLine(89, at(&Q::keyPressColours, &R::border, &G::radialColour)),
    colourLine(90, at(&Q::keyPressColours, &R::border, &G::radialGradColour)),
    colourLine(91, at(&Q::mouseoverColours, &R::bg, &G::radialColour)),
    colourLine(92, at(&Q::mouseoverColours, &R::bg, &G::radialGradColour)),
    colourLine(93, at(&Q::mouseoverColours, &R::border, &G::radialColour)),
    colourLine(94, at(&Q::mouseoverColours, &R::border, &G::radialGradColour)),
    colourLine(95, at(&Q::highlightColours, &R::bg, &G::radialColour)),
    colourLine(96, at(&Q::highlightColours, &R::bg, &G::radialGradColour)),
    colourLine(97, at(&Q::highlightColours, &R::border, &G::radialColour)),
    colourLine(98, at(&Q::highlightColours, &R::border, &G::radialGradColour)),
    colourLine(99, at(&Q::finishedColours, &R::bg, &G::radialColour)),
    colourLine(100, at(&Q::finishedColours, &R::bg, &G::radialGradColour)),
    colourLine(101, at(&Q::wallpaperColours, &R::border, &G::radialColour)),
    colourLine(102, at(&Q::wallpaperColours, &R::border, &G::radialGradColour)),
    colourLine(103, at(&Q::lineHighHBg, &G::radialColour)), colourLine(104, at(&Q::lineHighHBg, &G::radialGradColour)),
    colourLine(105, at(&Q::lineHighVBg, &G::radialColour)), colourLine(106, at(&Q::lineHighVBg, &G::radialGradColour)),
    colourLine(107, at(&Q::wallpaperColours, &R::bg, &G::radialColour)),
    colourLine(108, at(&Q::wallpaperColours, &R::bg, &G::radialGradColour)),
    colourLine(109, &Q::wallpaperSpareRadialColor), colourLine(110, &Q::wallpaperSpareRadialGradColor),
    colourLine(111, at(&Q::rainbowColours, &R::bg, &G::radialColour)),
    colourLine(112, at(&Q::rainbowColours, &R::bg, &G::radialGradColour)),
    colourLine(113, at(&Q::rainbowColours, &R::border, &G::radialColour)),
    colourLine(114, at(&Q::rainbowColours, &R::border, &G::radialGradColour)),
    colourLine(115, at(&Q::gamePlayColours, &R::bg, &G::radialColour)),
    colourLine(116, at(&Q::gamePlayColours, &R::bg, &G::radialGradColour)),
    colourLine(117, at(&Q::gamePlayColours, &R::border, &G::radialColour)),
    colourLine(118, at(&Q::gamePlayColours, &R::border, &G::radialGradColour)),
    // The game fields and the fonts.
    textColourLine(119, &Q::matchFieldTextStyle), borderLine(120, at(&Q::gamePlayColours, &R::border, &G::sheet)),
    backgroundLine(121, at(&Q::gamePlayColours, &R::bg, &G::sheet)),
    familyLine(122, &Q::englishFontFamily), familyLine(123, &Q::uppercaseFontFamily),
    fontBox(124, &Q::englishFontComboText), fontBox(125, &Q::uppercaseFontComboText),
    textColourLine(126, &Q::entryFieldTextStyle),
}};
// clang-format on

// Lines `first`.. of one per-character or per-key member, entry by entry,
// each holding `use`.
// `Owner` is the state type that declares the member.
template <std::size_t Size, class Owner>
constexpr void run(PaintLines &lines, int first, std::array<WatchedText, Size> Owner::*member, Use use)
{
    // Writes Size consecutive lines starting at file line `first`, one per array entry, in entry
    // order.
    for (int entry = 0; entry < int(Size); ++entry) {
        Line &line = lines[std::size_t(first + entry - 1)];
        line.number = first + entry;
        // The array length alone picks the pointer: a length equal to characterCount fills
        // perCharacter, and any other length fills perKey.
        if constexpr (Size == quorvane::characterCount)
            line.perCharacter = member;
        else
            line.perKey = member;
        line.entry = entry;
        line.use = use;
    }
}

// Each line goes to the place its number names: a number given twice
// leaves a place empty, which the checks below refuse.
constexpr PaintLines makePaintLines()
{
    // Value-initialised, so every place starts with number 0 and no field; a place that nothing
    // fills keeps number 0 and fails numberedInOrder.
    PaintLines lines{};
    // A later put with the same number overwrites the earlier one rather than shifting it, which
    // leaves some other place empty.
    auto put = [&lines](const Line &l) { lines[std::size_t(l.number - 1)] = l; };
    put(numberLine(1, &Q::paintThemeMarker));
    put(numberLine(2, &Q::themeLanguageMarker));
    run(lines, 3, &Q::rainbowLetterTextStyles, Use::TextColour);
    run(lines, 97, &Q::rainbowEnglishTextStyles, Use::TextColour);
    run(lines, 151, &Q::rainbowKeyBgSheets, Use::Background);
    run(lines, 205, &Q::rainbowKeyBorderSheets, Use::Border);
    for (const Line &l : {
             numberLine(259, &Q::rainbowEnglishOnText),
             numberLine(260, &Q::rainbowUppercaseOnText),
             numberLine(261, &Q::rainbowLowercaseOnText),
             numberLine(262, &Q::rainbowBackgroundOnText),
             numberLine(263, &Q::rainbowBorderOnText),
             numberLine(264, &Q::rainbowBorderGradTypeText),
             numberLine(265, &Q::rainbowBgGradTypeText),
             widthLine(266, at(&Q::keyColours, &R::borderWidth)),
             numberLine(267, &Q::rainbowGradColorChosenText),
             numberLine(268, &Q::rainbowBgStopSliderText),
             numberLine(269, &Q::rainbowBorderStopSliderText),
             textColourLine(270, &Q::englishTextStyle),
             textColourLine(271, &Q::uppercaseTextStyle),
             textColourLine(272, &Q::lowercaseTextStyle),
             widthLine(273, at(&Q::rainbowColours, &R::borderWidth)),
             textColourLine(274, &Q::rainbowUnderscoreLeftTextStyle),
             textColourLine(275, &Q::rainbowUnderscoreRightTextStyle),
             familyLine(276, &Q::englishFontFamily),
             familyLine(277, &Q::uppercaseFontFamily),
             fontBox(278, &Q::englishFontComboText),
             fontBox(279, &Q::uppercaseFontComboText),
         })
        put(l);
    return lines;
}

// Being constexpr, the whole table is built while compiling, which lets the static_asserts below
// inspect its contents.
constexpr PaintLines kPaintLines = makePaintLines();

// Compares only the field a line names, not its number or use, so one member placed on two lines
// counts as a duplicate even under different numbers and uses.
constexpr bool same(const Line &a, const Line &b)
{
    return a.text == b.text && a.perCharacter == b.perCharacter && a.perKey == b.perKey && a.entry == b.entry;
}

// Every line names a field, and no field is on two lines.
template <std::size_t N>
constexpr bool eachMemberOnce(const std::array<Line, N> &lines)
{
    // Refuses a line that names no field at all, which is how an empty place in the paint table
    // shows up; then checks every pair, about 39,000 comparisons for the 279 paint lines, all at
    // compile time.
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
    // Catches a hand-typed gap or repeat in the keyboard table, and a place in the paint table
    // left at number 0.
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

// With setUnlessZero false, each target is set only by the text "1" and cleared by any other text,
// an empty line included.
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
// The one flag with setUnlessZero true: any text but "0", an empty line included, marks the second
// colour as chosen.
constexpr FlagText kPaintSecondColorChosen = {at(&Q::rainbowColours,
                                                 &R::colourChosen), &Q::rainbowGradColorChosenText, true};
constexpr std::array<NumberText, 2> kPaintStops = {{
    {at(&Q::rainbowColours, &R::bg, &G::stopSlider), &Q::rainbowBgStopSliderText, 10},
    {at(&Q::rainbowColours, &R::border, &G::stopSlider), &Q::rainbowBorderStopSliderText, 10},
}};

} // namespace

// Checks the array pointers first: a line that names an array uses entry as its index, and entry
// is set only by run, within 0..Size-1. Otherwise the single field is resolved against `w`.
WatchedText &Line::of(quorvane &w) const
{
    if (perCharacter)
        return (w.*perCharacter)[std::size_t(entry)];
    if (perKey)
        return (w.*perKey)[std::size_t(entry)];
    return text.of(w);
}

// Each accessor returns a reference to a namespace-scope constexpr table, so the reference stays
// valid for the whole run.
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
    WatchedText &text = w.*n.text;
    drawText(text, [&] {
        // For example, a gradient type of 3 gives "3", while a stop slider at 11 with highest 10
        // returns the current text, so the line is left as it was.
        const int value = n.number.of(w);
        return value >= 0 && value <= n.highest ? QString::number(value) : text.get();
    });
}

// Only the exact digits count: " 1", "01" and "1.0" are no number.
void readText(quorvane &w, const NumberText &n)
{
    const QString &text = w.*n.text;
    // Builds the text of each value from 0 up to highest and compares it with the line, at most 11
    // comparisons. A line "7" with highest 5, or an empty line, matches nothing and leaves the
    // number as it was.
    for (int value = 0; value <= n.highest; ++value) {
        if (text == QString::number(value)) {
            n.number.of(w) = value;
            return;
        }
    }
}

void writeText(quorvane &w, const FlagText &f)
{
    // Always writes one of the two digit texts, so after a save the line can be read back exactly.
    drawText(w.*f.text, [&] { return QString::fromLatin1(f.flag.of(w) ? "1" : "0"); });
}

void readText(quorvane &w, const FlagText &f)
{
    const QString &text = w.*f.text;
    // Unlike readText for numbers, this always assigns the flag: with setUnlessZero false, a text
    // "yes" clears it; with true, the same text sets it.
    f.flag.of(w) = f.setUnlessZero ? text != QLatin1String("0") : text == QLatin1String("1");
}

QList<WatchedText quorvane::*> keyboardMirrors()
{
    // The sixteen number texts in table order, then the two font box texts, 18 members in all.
    QList<WatchedText quorvane::*> mirrors;
    for (const NumberText &n : kKeyboardNumbers)
        mirrors << n.text;
    mirrors << &Q::englishFontComboText << &Q::uppercaseFontComboText;
    return mirrors;
}

QList<WatchedText quorvane::*> paintMirrors()
{
    // Five target flags, two types, the chosen flag and two stops, in the order of the header's
    // list, then the two font box texts, 12 members in all.
    QList<WatchedText quorvane::*> mirrors;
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
