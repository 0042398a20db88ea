#include "colour_regions.h"

#include <QRadioButton>

namespace strovic::colours {

bool Choice::holds(const Ui::quorvane &form) const
{
    bool any = false;
    for (FormRadio radio : radios)
        if (radio && (form.*radio)->isChecked())
            any = true;
    if (!radios[0])
        return true;
    return unless ? !any : any;
}

namespace {

using F = Ui::quorvane;
using Q = quorvane;

constexpr Choice when(FormRadio a, FormRadio b = nullptr)
{
    return Choice{{a, b}, false};
}

constexpr Choice unless(FormRadio a)
{
    return Choice{{a, nullptr}, true};
}

constexpr unsigned kRadial = 1u << 4;

// The members of one target, named by the region's prefix and the target's
// role (Bg or Border).
#define STROVIC_TARGET_COLOURS(prefix, Role)                                                                 \
    &Q::prefix##Role##Color, &Q::prefix##Role##GradColor, &Q::prefix##Role##RadialColor,                    \
        &Q::prefix##Role##RadialGradColor, &Q::prefix##Role##Sheet

// A region with a background/border radio pair: the border is built while
// its radio is checked, the background while its own is; the swap button
// exchanges the background's colours while the background radio is checked
// and the border's otherwise.
#define STROVIC_PAIRED_TARGETS(prefix, bgRadio, borderRadio, memoryOf)                                        \
    {                                                                                                        \
        Target{Surface::Border, &F::borderRadio, when(&F::borderRadio), unless(&F::bgRadio),                 \
               STROVIC_TARGET_COLOURS(prefix, Border), &Q::prefix##BorderGradType, memoryOf(prefix, Border),  \
               kRadial},                                                                                     \
            Target{Surface::Background, &F::bgRadio, when(&F::bgRadio), when(&F::bgRadio),                   \
                   STROVIC_TARGET_COLOURS(prefix, Bg), &Q::prefix##BgGradType, memoryOf(prefix, Bg), kRadial} \
    }
#define STROVIC_REMEMBERED(prefix, Role) &Q::prefix##Role##StopSlider
#define STROVIC_NOT_REMEMBERED(prefix, Role) nullptr

// clang-format off
const Region kRegions[] = {
    {1, &F::hoSlider1, &F::slider1, &Q::keyGradStop, &Q::keyBorderWidth,
     STROVIC_PAIRED_TARGETS(key, backgroundLeft, borderLeft, STROVIC_REMEMBERED)},
    {2, &F::hoSlider2, &F::slider2, &Q::keyPressGradStop, &Q::keyPressBorderWidth,
     STROVIC_PAIRED_TARGETS(keyPress, backgroundCenter, borderCenter, STROVIC_REMEMBERED)},
    {3, &F::hoSlider3, &F::slider3, &Q::mouseoverGradStop, &Q::mouseoverBorderWidth,
     STROVIC_PAIRED_TARGETS(mouseover, backgroundRight, borderRight, STROVIC_REMEMBERED)},
    // The highlight builds its background whenever the border radio is not
    // checked, and its border of the diagonal type takes the radial pair.
    {4, &F::hoSlider4, &F::slider4, &Q::highlightGradStop, &Q::highlightBorderWidth,
     {Target{Surface::Border, &F::borderHi, when(&F::borderHi), unless(&F::backgroundHi),
             STROVIC_TARGET_COLOURS(highlight, Border), &Q::highlightBorderGradType,
             &Q::highlightBorderStopSlider, (1u << 3) | kRadial},
      Target{Surface::Background, &F::backgroundHi, unless(&F::borderHi), when(&F::backgroundHi),
             STROVIC_TARGET_COLOURS(highlight, Bg), &Q::highlightBgGradType, &Q::highlightBgStopSlider, kRadial}}},
    // The finished keys: a background only, whose type is the slider's
    // position and nothing else.
    {5, &F::hoSlider5, &F::slider5, &Q::finishedGradStop, nullptr,
     {Target{Surface::Background, nullptr, Choice{}, Choice{}, STROVIC_TARGET_COLOURS(finished, Bg), nullptr,
             nullptr, kRadial},
      Target{}}},
    // The line bars: the vertical bars' background for "Vertical" and
    // "Both", the horizontal bars' for "Horizontal"; no type is kept.
    {6, &F::hoSlider6, &F::slider6, &Q::lineHighGradStop, nullptr,
     {Target{Surface::Background, nullptr, when(&F::lhVerticalRadio, &F::lhBothRadio),
             when(&F::lhVerticalRadio, &F::lhBothRadio), STROVIC_TARGET_COLOURS(lineHighVBg, ), nullptr, nullptr,
             kRadial},
      Target{Surface::Background, nullptr, when(&F::lhHorizontalRadio), when(&F::lhHorizontalRadio),
             STROVIC_TARGET_COLOURS(lineHighHBg, ), nullptr, nullptr, kRadial}}},
    {7, &F::hoSlider7, &F::slider7, &Q::wallpaperGradStop, &Q::wallpaperBorderWidth,
     STROVIC_PAIRED_TARGETS(wallpaper, backgroundWallpaper, borderWallpaper, STROVIC_REMEMBERED)},
    // The rainbow brush's targets are two of the rainbow radios; with a
    // letter radio checked neither is built, and the swap takes the border.
    // Its stop slider remembers nothing.
    {8, &F::hoSlider8, &F::slider8, &Q::rainbowGradStop, &Q::rainbowBorderWidth,
     STROVIC_PAIRED_TARGETS(rainbow, rainbowBackground, rainbowBorder, STROVIC_NOT_REMEMBERED)},
    {27, &F::hoSlider27, &F::slider27, &Q::gamePlayGradStop, &Q::gamePlayBorderWidth,
     STROVIC_PAIRED_TARGETS(gamePlay, backgroundGamePlay, borderGamePlay, STROVIC_REMEMBERED)},
};

const BorderWidthControls kBorderWidths[] = {
    {1,  1,  &F::sliderBorderWidth1,  &F::spinBox1,  99},
    {2,  2,  &F::sliderBorderWidth2,  &F::spinBox2,  99},
    {3,  3,  &F::sliderBorderWidth3,  &F::spinBox3,  99},
    {4,  4,  &F::sliderBorderWidth4,  &F::spinBox4,  99},
    {5,  7,  &F::sliderBorderWidth5,  &F::spinBox5,  1500},
    {8,  8,  &F::sliderBorderWidth8,  &F::spinBox8,  99},
    {27, 27, &F::sliderBorderWidth27, &F::spinBox27, 199},
};
// clang-format on

#undef STROVIC_NOT_REMEMBERED
#undef STROVIC_REMEMBERED
#undef STROVIC_PAIRED_TARGETS
#undef STROVIC_TARGET_COLOURS

} // namespace

const Region &region(int number)
{
    for (const Region &r : kRegions)
        if (r.number == number)
            return r;
    return kRegions[0];
}

const BorderWidthControls &borderWidthControls(int number)
{
    for (const BorderWidthControls &c : kBorderWidths)
        if (c.number == number)
            return c;
    return kBorderWidths[0];
}

} // namespace strovic::colours
