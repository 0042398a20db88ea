#pragma once
// The colour presets' swatches on the colour panel's Themes page: each a
// picture of its preset (the keys' background and border; preset 3's
// wallpaper in the frame behind its key) drawn in a text of its own. A
// swatch has three texts: the form's, and the ones the key shape gives it
// round and square (after the shape's radius). They say the same and part
// only in blanks and line breaks, at a few places, byte for byte as the
// widgets have always received them. So each swatch is written once here,
// with a '|' at each place where its texts part and that place's three
// spellings beside it, and its three texts are spelt from that when the
// program is compiled: a change to a swatch's look is one edit, here.

#include <cstddef>

namespace strovic {

// One place where a swatch's texts part: what stands there in each.
struct SwatchGap {
    const char *form;
    const char *round;
    const char *square;
};

template <std::size_t GapCount>
struct Swatch {
    const char *words; // the text, with a '|' for each gap in order
    SwatchGap gaps[GapCount];
};

// Preset 1: gold down to black, in a border of repeated gold rings.
inline constexpr Swatch<6> kSwatchTheme1Bg{
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,|stop: 0 gold,|stop: 1 black);|"
    "border-width:10px;|border-style: solid;|"
    "border-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,|"
    "fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);",
    {{"\n", "", ""},
     {"      ", " ", " "},
     {"\n\n\n", "", ""},
     {"\n", "  ", "  "},
     {"\n\n\n", "", ""},
     {"     ", "", ""}}};

// Preset 2: a gold centre going black, in a border from gold to black.
// (The round and square texts part after the border's radius too.)
inline constexpr Swatch<6> kSwatchTheme2Bg{
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,|stop: 0  gold, stop: .6  black);|"
    "border-width: 6px;|border-style: solid;|"
    "border-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,|fx:0.5,     fy:0.5,|"
    "stop: 0 gold,      stop: 1 black);",
    {{"\n                    ", "", ""},
     {"\n\n", "", ""},
     {"\n", " ", " "},
     {"\n", "", ""},
     {"     ", " ", "     "},
     {"      \n", "  ", "  "}}};

// Preset 3: a blue centre going black.
inline constexpr Swatch<1> kSwatchTheme3Bg{
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5|stop : 0 blue, stop: .3  black);",
    {{"\n                         ", " ", " "}}};

// Preset 3's wallpaper, the frame behind its key.
inline constexpr Swatch<2> kSwatchTheme3_7{
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,|stop: 0 #00557f,  stop:  .3 #34004f );|"
    "color: #00557f;",
    {{" \n                          ", "", ""}, {"\n\n\n", "  ", "  "}}};

namespace swatch_spelling {

enum Spelling {
    Form,
    Round,
    Square
};

constexpr const char *gapText(const SwatchGap &gap, Spelling spelling)
{
    if (spelling == Form)
        return gap.form;
    return spelling == Round ? gap.round : gap.square;
}

constexpr std::size_t length(const char *text)
{
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

constexpr std::size_t marks(const char *words)
{
    std::size_t n = 0;
    for (const char *c = words; *c != '\0'; ++c)
        n += *c == '|' ? 1 : 0;
    return n;
}

template <std::size_t GapCount>
constexpr std::size_t spelledLength(const Swatch<GapCount> &swatch, Spelling spelling)
{
    std::size_t n = length(swatch.words) - GapCount;
    for (const SwatchGap &gap : swatch.gaps)
        n += length(gapText(gap, spelling));
    return n;
}

template <std::size_t Size>
struct Text {
    char chars[Size];
};

template <std::size_t Size, std::size_t GapCount>
constexpr Text<Size> spell(const Swatch<GapCount> &swatch, Spelling spelling)
{
    Text<Size> text{};
    std::size_t at = 0;
    std::size_t gap = 0;
    for (const char *c = swatch.words; *c != '\0'; ++c) {
        if (*c != '|') {
            text.chars[at++] = *c;
            continue;
        }
        for (const char *g = gapText(swatch.gaps[gap++], spelling); *g != '\0'; ++g)
            text.chars[at++] = *g;
    }
    return text;
}

} // namespace swatch_spelling

// A swatch's three texts, as constants of the program.
template <const auto &S>
struct SwatchTexts {
    static_assert(swatch_spelling::marks(S.words) == sizeof(S.gaps) / sizeof(S.gaps[0]),
                  "a swatch gives each '|' its spellings, and has no spellings without a '|'");
    static constexpr auto form =
        swatch_spelling::spell<swatch_spelling::spelledLength(S, swatch_spelling::Form) + 1>(S, swatch_spelling::Form);
    static constexpr auto round =
        swatch_spelling::spell<swatch_spelling::spelledLength(S, swatch_spelling::Round) + 1>(S, swatch_spelling::Round);
    static constexpr auto square = swatch_spelling::spell<swatch_spelling::spelledLength(S, swatch_spelling::Square) + 1>(
        S, swatch_spelling::Square);
};

} // namespace strovic
