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

using R = ColourRegion;

constexpr Field<GradientTarget> bgOf(ColourRegion ColourState::*region)
{
    return at(region, &R::bg);
}
constexpr Field<GradientTarget> borderOf(ColourRegion ColourState::*region)
{
    return at(region, &R::border);
}

// A region with a background/border radio pair: the border is built while
// its radio is checked, the background while its own is; the swap button
// exchanges the background's colours while the background radio is checked
// and the border's otherwise. Both keep their type.
constexpr std::array<Target, 2> pairedTargets(ColourRegion ColourState::*region, FormRadio bgRadio,
                                              FormRadio borderRadio, bool remembersStop)
{
    return {Target{Surface::Border, borderRadio, when(borderRadio), unless(bgRadio), borderOf(region), true,
                   remembersStop},
            Target{Surface::Background, bgRadio, when(bgRadio), when(bgRadio), bgOf(region), true, remembersStop}};
}

// clang-format off
constexpr Region kRegions[] = {
    {1, &F::hoSlider1, &F::slider1, at(&Q::keyColours, &R::stop), at(&Q::keyColours, &R::borderWidth),
     pairedTargets(&Q::keyColours, &F::backgroundLeft, &F::borderLeft, true), kGradientTexts},
    {2, &F::hoSlider2, &F::slider2, at(&Q::keyPressColours, &R::stop), at(&Q::keyPressColours, &R::borderWidth),
     pairedTargets(&Q::keyPressColours, &F::backgroundCenter, &F::borderCenter, true), kGradientTexts},
    {3, &F::hoSlider3, &F::slider3, at(&Q::mouseoverColours, &R::stop), at(&Q::mouseoverColours, &R::borderWidth),
     pairedTargets(&Q::mouseoverColours, &F::backgroundRight, &F::borderRight, true), kGradientTexts},
    // The highlight builds its background whenever the border radio is not
    // checked, and its border of the diagonal type takes the radial pair
    // too: the one target whose pairs differ from kRadialPairTypes, since
    // the highlight's diagonal border has always been drawn that way.
    {4, &F::hoSlider4, &F::slider4, at(&Q::highlightColours, &R::stop), at(&Q::highlightColours, &R::borderWidth),
     {Target{Surface::Border, &F::borderHi, when(&F::borderHi), unless(&F::backgroundHi),
             borderOf(&Q::highlightColours), true, true, (1u << 3) | kRadialPairTypes},
      Target{Surface::Background, &F::backgroundHi, unless(&F::borderHi), when(&F::backgroundHi),
             bgOf(&Q::highlightColours), true, true}},
     kGradientTexts},
    // The finished keys: a background only, whose type is the slider's
    // position and nothing else.
    {5, &F::hoSlider5, &F::slider5, at(&Q::finishedColours, &R::stop), nullptr,
     {Target{Surface::Background, nullptr, Choice{}, Choice{}, bgOf(&Q::finishedColours), false, false},
      Target{}},
     kGradientTexts},
    // The line bars: the vertical bars' background for "Vertical" and
    // "Both", the horizontal bars' for "Horizontal"; no type is kept.
    {6, &F::hoSlider6, &F::slider6, &Q::lineHighGradStop, nullptr,
     {Target{Surface::Background, nullptr, when(&F::lhVerticalRadio, &F::lhBothRadio),
             when(&F::lhVerticalRadio, &F::lhBothRadio), &Q::lineHighVBg, false, false},
      Target{Surface::Background, nullptr, when(&F::lhHorizontalRadio), when(&F::lhHorizontalRadio),
             &Q::lineHighHBg, false, false}},
     kGradientTexts},
    {7, &F::hoSlider7, &F::slider7, at(&Q::wallpaperColours, &R::stop), at(&Q::wallpaperColours, &R::borderWidth),
     pairedTargets(&Q::wallpaperColours, &F::backgroundWallpaper, &F::borderWallpaper, true), kGradientTexts},
    // The rainbow brush's targets are two of the rainbow radios; with a
    // letter radio checked neither is built, and the swap takes the border.
    // Its stop slider remembers nothing.
    {8, &F::hoSlider8, &F::slider8, at(&Q::rainbowColours, &R::stop), at(&Q::rainbowColours, &R::borderWidth),
     pairedTargets(&Q::rainbowColours, &F::rainbowBackground, &F::rainbowBorder, false), kGradientTexts},
    {27, &F::hoSlider27, &F::slider27, at(&Q::gamePlayColours, &R::stop), at(&Q::gamePlayColours, &R::borderWidth),
     pairedTargets(&Q::gamePlayColours, &F::backgroundGamePlay, &F::borderGamePlay, true), kGradientTexts},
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

} // namespace

const GradientTexts &regionTexts(int number)
{
    return region(number).texts;
}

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
