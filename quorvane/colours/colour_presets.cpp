// The three colour presets of the keyboard, each a table of steps
// (preset_steps.h). Presets 1 and 2 come in two halves, border then
// background; the click on the preset also leaves a marker that the next
// click on the keys' border radio consumes.
//
// A preset moves the keys' stop, type and border-width sliders as a drag
// would: each move runs the slider's handler at once, and what that handler
// writes into a member the steps after it overwrite. The type slider ends
// on the type the keys are drawn in, for the target the keys' radios
// choose (regionSheet): after preset 1 the background's vertical type, not
// the border's repeating radial one.

#include "gradient_styles.h"
#include "preset_steps.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using strovic::kTransparent;
using strovic::setSheet;
using strovic::colours::StopGap;
namespace presets = strovic::presets;

namespace strovic::presets {
namespace {

using Q = quorvane;
using R = ColourRegion;
using G = GradientTarget;

// The restyle every preset ends with, in the Russian colour.
Step looks(const char *russian, bool bordersOnAbcCells)
{
    return [colour = QString::fromLatin1(russian), bordersOnAbcCells](quorvane &w) {
        w.restylePresetLooks(colour, bordersOnAbcCells);
    };
}

// The border halves of presets 1 and 2, then their background halves.
// clang-format off
const Steps &border1()
{
    static const Steps steps{
        call(&Q::shadowThClear), off(&Q::rainbowBorderOn),
        regionAllColours(&Q::keyColours, &R::border, "#ffd700", "black"),
        text(at(&Q::keyColours, &R::borderWidth), "10"),
        slider("slider1", 8), text(at(&Q::keyColours, &R::stop), ".8"),
        number(at(&Q::keyColours, &R::border, &G::type), 5),
        typeSlider("hoSlider1", &Q::keyColours, &R::border),
        slider("sliderBorderWidth1", 10),
        sheet(&Q::keyColours, &R::border, Look::RepeatingRadialBorder, &G::radialGradColour, ".8", &G::radialColour,
              StopGap::Single),
        copy(at(&Q::rainbowColours, &R::border, &G::sheet), at(&Q::keyColours, &R::border, &G::sheet)),
        call(&Q::fillRainbowBorder),
    };
    return steps;
}

const Steps &border2()
{
    static const Steps steps{
        call(&Q::shadowThClear), off(&Q::rainbowBorderOn),
        regionAllColours(&Q::keyColours, &R::border, "#ffd700", "black"),
        // The width reaches keyColours.borderWidth only through the width slider's
        // handler: standing at 6 already, the width stays as it is.
        slider("sliderBorderWidth1", 6),
        slider("slider1", 8), text(at(&Q::keyColours, &R::stop), ".8"),
        number(at(&Q::keyColours, &R::border, &G::type), 4),
        typeSlider("hoSlider1", &Q::keyColours, &R::border),
        regionSheet(&Q::keyColours, &R::border, Look::RadialBorder),
        copy(at(&Q::rainbowColours, &R::border, &G::sheet), at(&Q::keyColours, &R::border, &G::sheet)),
        call(&Q::fillRainbowBorder),
    };
    return steps;
}

const Steps &background1()
{
    static const Steps steps{
        off(&Q::rainbowBackgroundOn), off(&Q::rainbowEnglishOn), off(&Q::rainbowLowercaseOn),
        off(&Q::rainbowUppercaseOn),
        // No move of the type slider: the stop slider's handler builds the
        // target the radios choose with the border half's type, and the
        // vertical background drawn after it puts the type slider on its own
        // type, while the background radio is checked.
        slider("slider1", 10), text(at(&Q::keyColours, &R::stop), "1"), number(at(&Q::keyColours, &R::bg, &G::type), 1),
        regionAllColours(&Q::keyColours, &R::bg, "#ffd700", "black"),
        regionSheet(&Q::keyColours, &R::bg, Look::Vertical),
        text(&Q::englishTextStyle, " color: white;"), looks("color: white;", false), call(&Q::reapplyFinishedMarks),
        call(&Q::paintKeysInKeyLook), call(&Q::fillRainbowE), call(&Q::fillRainbowLow), call(&Q::fillRainbowUp),
    };
    return steps;
}

const Steps &background2()
{
    static const Steps steps{
        off(&Q::rainbowBackgroundOn), off(&Q::rainbowEnglishOn), off(&Q::rainbowLowercaseOn),
        off(&Q::rainbowUppercaseOn),
        slider("slider1", 6), text(at(&Q::keyColours, &R::stop), ".6"),
        number(at(&Q::keyColours, &R::bg, &G::type), 4), typeSlider("hoSlider1", &Q::keyColours, &R::bg),
        regionAllColours(&Q::keyColours, &R::bg, "#ffd700", "black"),
        regionSheet(&Q::keyColours, &R::bg, Look::Radial),
        text(&Q::englishTextStyle, " color: yellow;"), looks("color: yellow;", false), call(&Q::reapplyFinishedMarks),
        call(&Q::paintKeysInKeyLook), call(&Q::fillRainbowE), call(&Q::fillRainbowLow), call(&Q::fillRainbowUp),
    };
    return steps;
}

// Preset 3 is one whole: its own border colours, the key border on the ABC
// bar cells, and a wallpaper gradient of its own.
const Steps &preset3()
{
    static const Steps steps{
        call(&Q::shadowThClear), rainbowOff(),
        slider("slider1", 3), text(at(&Q::keyColours, &R::stop), ".3"),
        number(at(&Q::keyColours, &R::bg, &G::type), 4), typeSlider("hoSlider1", &Q::keyColours, &R::bg),
        regionAllColours(&Q::keyColours, &R::bg, "blue", "black"),
        regionAllColours(&Q::keyColours, &R::border, "black", "black"),
        slider("sliderBorderWidth1", 0), text(at(&Q::keyColours, &R::borderWidth), "0"),
        regionSheet(&Q::keyColours, &R::bg, Look::Radial), regionSheet(&Q::keyColours, &R::border, Look::RadialBorder),
        text(&Q::englishTextStyle, " color: #65307f;"), looks("color: #00557f;", true),
        // wallpaper
        regionAllColours(&Q::wallpaperColours, &R::bg, "#00557f", "#34004f"),
        text(at(&Q::wallpaperColours, &R::stop), ".3"),
        number(at(&Q::wallpaperColours, &R::bg, &G::type), 1),
        typeSlider("hoSlider7", &Q::wallpaperColours, &R::bg),
        regionSheet(&Q::wallpaperColours, &R::bg, Look::Vertical),
        wallpaper(),
        call(&Q::reapplyFinishedMarks),
        call(&Q::paintKeysInKeyLook), call(&Q::fillRainbowE), call(&Q::fillRainbowLow), call(&Q::fillRainbowUp),
    };
    return steps;
}
// clang-format on

// The lists by what the window runs: the border and background halves of
// presets 1 and 2, then preset 3.
enum List { Border1, Background1, Border2, Background2, Preset3 };

const Steps &colourPresetSteps(int list)
{
    const Steps *const lists[] = {&border1(), &background1(), &border2(), &background2(), &preset3()};
    return *lists[list];
}

} // namespace
} // namespace strovic::presets

void quorvane::applyPresetBorder(int preset)
{
    runColourPreset(preset == 1 ? presets::Border1 : presets::Border2);
}

void quorvane::applyPresetBackground(int preset)
{
    runColourPreset(preset == 1 ? presets::Background1 : presets::Background2);
}

void quorvane::theme3_Background_function()
{
    runColourPreset(presets::Preset3);
}

void quorvane::runColourPreset(int list)
{
    presets::run(*this, presets::colourPresetSteps(list));
}

// `russian` is the preset's colour of the Russian characters; preset 3 also
// puts the key border on the ABC bar cells.
void quorvane::restylePresetLooks(const QString &russian, bool bordersOnAbcCells)
{
    Ui::quorvane &f = *ui;
    const auto english = [&] { return englishTextStyle + englishFontFamily; };
    setSheet(f.underscore_right, english);
    setSheet(f.underscore_left, english);
    setSheet(f.demoLetter1_2, [&] { return kTransparent + englishTextStyle + previewEnglishFont + englishFontFamily; });
    setSheet(f.aKeysMap4, [&] { return kTransparent + english(); });
    uppercaseTextStyle = russian;
    lowercaseTextStyle = russian;
    gamePlayColours.bg.gradColour = QStringLiteral("transparent");
    gamePlayColours.bg.colour = QStringLiteral("transparent");
    presets::regionSheet(&quorvane::gamePlayColours, &ColourRegion::bg, presets::Look::Vertical)(*this);
    matchFieldTextStyle = QStringLiteral("color: black;");
    entryFieldTextStyle = QStringLiteral("color: black;");

    restyleChosenGameFields();
    gamePlayColours.border.sheet = QLatin1String(strovic::kGameBoxRestingBorder);
    gamePlayColours.borderWidth = QLatin1String(strovic::kGameBoxRestingBorderWidth);
    presets::showWidth(*this, &quorvane::gamePlayColours);

    const auto previewRussian = [&] { return kTransparent + russian + previewRussianFont + uppercaseFontFamily; };
    const auto mapRussian = [&] { return kTransparent + russian + uppercaseFontFamily; };
    setSheet(f.demoLetter2_2, previewRussian);
    setSheet(f.aKeysMap3, mapRussian);
    setSheet(f.demoLetter3_2, previewRussian);
    setSheet(f.aKeysMap2, mapRussian);
    setSheet(f.demoLetter4UpperCase, previewRussian);
    setSheet(f.demoLetter4LowerCase, previewRussian);
    restyleKeyPreviewBackgrounds();

    drawKeyLook();
    const auto legend = [&] { return kTransparent + englishTextStyle + englishFontFamily; };
    for (QLabel *english : qAsConst(englishLegends))
        setSheet(english, legend);
    // The lower-case characters take the upper-case font family here too.
    const auto cell = [&] {
        return abcCellRadiusPrefix + keyColours.bg.sheet + (bordersOnAbcCells ? keyColours.border.sheet.get() : QString());
    };
    const auto letter = [&] { return uppercaseTextStyle + uppercaseFontFamily; };
    for (int i = 0; i < abcCellBackgrounds.size(); ++i) {
        setSheet(abcCellBackgrounds.at(i), cell);
        setSheet(russianLegends.at(i), letter);
        setSheet(abcCells.at(i), letter);
    }
    // The highlight comes back here and the finished marks only in a later
    // step of the preset (reapplyFinishedMarks), the other order from
    // bgColorLoops: where a mark falls on the highlighted character (a
    // finished Number Line pass), a preset leaves the mark on top.
    if (goldenHighlightOn)
        goldHighOn();
}

// The game fields the game-play radios choose (both with neither), and their
// captions while "Include Header" is checked; both captions take the match
// field's colour. Two blanks in the "Match This" caption, one in the others.
void quorvane::restyleChosenGameFields()
{
    const Ui::quorvane &f = *ui;
    const bool header = f.gamePlayCb->isChecked();
    if (f.matchThisCm->isChecked()) {
        set_Match_StyleSheet();
        if (header)
            setSheet(f.matchThis,
                     [&] { return QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';") + matchFieldTextStyle; });
        return;
    }
    const auto caption = [&] {
        return QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';") + matchFieldTextStyle;
    };
    if (f.yourEntryCm->isChecked()) {
        set_User_StyleSheet();
        if (header)
            setSheet(f.yourEntry, caption);
        return;
    }
    set_Match_StyleSheet();
    set_User_StyleSheet();
    if (header) {
        setSheet(f.matchThis, caption);
        setSheet(f.yourEntry, caption);
    }
}
