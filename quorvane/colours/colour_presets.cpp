// The three colour presets of the keyboard, each a table of steps
// (preset_steps.h). Presets 1 and 2 come in two halves, border then
// background; the click on the preset also leaves a marker that the next
// click on the keys' border radio consumes.
//
// A preset moves the keys' stop, type and border-width sliders as a drag
// would: each move runs the slider's handler at once, and what that handler
// writes into a member the steps after it overwrite.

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
using strovic::colours::gradientSheet;
using strovic::colours::StopGap;
using strovic::colours::Surface;
namespace presets = strovic::presets;

namespace strovic::presets {
namespace {

using Q = quorvane;

// The restyle every preset ends with, in the Russian colour.
Step looks(const char *russian, bool bordersOnAbcCells)
{
    return [colour = QString::fromLatin1(russian), bordersOnAbcCells](quorvane &w) {
        w.restylePresetLooks(colour, bordersOnAbcCells);
    };
}

// The centred radial key looks of presets 2 and 3, at the keys' stop.
Step radialKeyBorder()
{
    return sheet(&Q::keyBorderSheet, Look::RadialBorder, &Q::keyBorderRadialGradColor, &Q::keyGradStop,
                 &Q::keyBorderRadialColor, &Q::keyBorderWidth);
}

Step radialKeyBackground()
{
    return sheet(&Q::keyBgSheet, Look::Radial, &Q::keyBgRadialGradColor, &Q::keyGradStop, &Q::keyBgRadialColor);
}

// The border halves of presets 1 and 2, then their background halves.
// clang-format off
const Steps &border1()
{
    static const Steps steps{
        call(&Q::shadowThClear), off(&Q::rainbowBorderOn),
        STROVIC_REGION_COLOURS(keyBorder, "#ffd700", "black"),
        text(&Q::keyBorderWidth, "10"),
        slider("slider1", 8), text(&Q::keyGradStop, ".8"),
        number(&Q::keyBorderGradType, 5), typeSlider("hoSlider1", &Q::keyBorderGradType),
        slider("sliderBorderWidth1", 10),
        sheet(&Q::keyBorderSheet, Look::RepeatingRadialBorder, &Q::keyBorderRadialGradColor, ".8",
              &Q::keyBorderRadialColor, &Q::keyBorderWidth, StopGap::Single),
        copy(&Q::rainbowBorderSheet, &Q::keyBorderSheet), call(&Q::fillRainbowBorder),
    };
    return steps;
}

const Steps &border2()
{
    static const Steps steps{
        call(&Q::shadowThClear), off(&Q::rainbowBorderOn),
        STROVIC_REGION_COLOURS(keyBorder, "#ffd700", "black"),
        // The width reaches keyBorderWidth only through the width slider's
        // handler: standing at 6 already, the width stays as it is.
        slider("sliderBorderWidth1", 6),
        slider("slider1", 8), text(&Q::keyGradStop, ".8"),
        number(&Q::keyBorderGradType, 4), typeSlider("hoSlider1", &Q::keyBorderGradType),
        radialKeyBorder(),
        copy(&Q::rainbowBorderSheet, &Q::keyBorderSheet), call(&Q::fillRainbowBorder),
    };
    return steps;
}

const Steps &background1()
{
    static const Steps steps{
        off(&Q::rainbowBackgroundOn), off(&Q::rainbowEnglishOn), off(&Q::rainbowLowercaseOn),
        off(&Q::rainbowUppercaseOn),
        // The type slider stays on the border half's type.
        slider("slider1", 10), text(&Q::keyGradStop, "1"), number(&Q::keyBgGradType, 1),
        STROVIC_REGION_COLOURS(keyBg, "#ffd700", "black"),
        sheet(&Q::keyBgSheet, Look::Vertical, &Q::keyBgGradColor, &Q::keyGradStop, &Q::keyBgColor),
        text(&Q::englishTextStyle, " color: white;"), looks("color: white;", false), call(&Q::reapplyPresetMarks),
        call(&Q::fillRainbowBg), call(&Q::fillRainbowE), call(&Q::fillRainbowLow), call(&Q::fillRainbowUp),
    };
    return steps;
}

const Steps &background2()
{
    static const Steps steps{
        off(&Q::rainbowBackgroundOn), off(&Q::rainbowEnglishOn), off(&Q::rainbowLowercaseOn),
        off(&Q::rainbowUppercaseOn),
        slider("slider1", 6), text(&Q::keyGradStop, ".6"),
        number(&Q::keyBgGradType, 4), typeSlider("hoSlider1", &Q::keyBgGradType),
        STROVIC_REGION_COLOURS(keyBg, "#ffd700", "black"),
        radialKeyBackground(),
        text(&Q::englishTextStyle, " color: yellow;"), looks("color: yellow;", false), call(&Q::reapplyPresetMarks),
        call(&Q::fillRainbowBg), call(&Q::fillRainbowE), call(&Q::fillRainbowLow), call(&Q::fillRainbowUp),
    };
    return steps;
}

// Preset 3 is one whole: its own border colours, the key border on the ABC
// bar cells, and a wallpaper gradient of its own.
const Steps &preset3()
{
    static const Steps steps{
        call(&Q::shadowThClear), rainbowOff(),
        slider("slider1", 3), text(&Q::keyGradStop, ".3"),
        number(&Q::keyBgGradType, 4), typeSlider("hoSlider1", &Q::keyBgGradType),
        STROVIC_REGION_COLOURS(keyBg, "blue", "black"), STROVIC_REGION_COLOURS(keyBorder, "black", "black"),
        slider("sliderBorderWidth1", 0), text(&Q::keyBorderWidth, "0"),
        radialKeyBackground(), radialKeyBorder(),
        text(&Q::englishTextStyle, " color: #65307f;"), looks("color: #00557f;", true),
        // wallpaper
        STROVIC_REGION_COLOURS(wallpaperBg, "#00557f", "#34004f"),
        text(&Q::wallpaperGradStop, ".3"),
        number(&Q::wallpaperBgGradType, 1), typeSlider("hoSlider7", &Q::wallpaperBgGradType),
        sheet(&Q::wallpaperBgSheet, Look::Vertical, &Q::wallpaperBgGradColor, &Q::wallpaperGradStop,
              &Q::wallpaperBgColor),
        wallpaper(),
        call(&Q::reapplyPresetMarks),
        copy(&Q::rainbowBorderSheet, &Q::keyBorderSheet),
        call(&Q::fillRainbowBg), call(&Q::fillRainbowBorder), call(&Q::fillRainbowE), call(&Q::fillRainbowLow),
        call(&Q::fillRainbowUp),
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
    const QString english = englishTextStyle + englishFontFamily;
    setSheet(f.underscore_right, english);
    setSheet(f.underscore_left, english);
    setSheet(f.demoLetter1_2, kTransparent + englishTextStyle + previewEnglishFont + englishFontFamily);
    setSheet(f.aKeysMap4, kTransparent + english);
    uppercaseTextStyle = russian;
    lowercaseTextStyle = russian;
    gamePlayBgGradColor = QStringLiteral("transparent");
    gamePlayBgColor = QStringLiteral("transparent");
    gamePlayBgSheet = gradientSheet(Surface::Background, 1, gamePlayBgColor, gamePlayBgGradColor, gamePlayGradStop);
    matchFieldTextStyle = QStringLiteral("color: black;");
    entryFieldTextStyle = QStringLiteral("color: black;");

    restyleChosenGameFields();
    gamePlayBorderSheet = QStringLiteral("border: 1px solid #6e6e6e;");

    const QString previewRussian = kTransparent + russian + previewRussianFont + uppercaseFontFamily;
    const QString mapRussian = kTransparent + russian + uppercaseFontFamily;
    setSheet(f.demoLetter2_2, previewRussian);
    setSheet(f.aKeysMap3, mapRussian);
    setSheet(f.demoLetter3_2, previewRussian);
    setSheet(f.aKeysMap2, mapRussian);
    setSheet(f.demoLetter4UpperCase, previewRussian);
    setSheet(f.demoLetter4LowerCase, previewRussian);
    setSheet(f.demoLetter1Bg, previewRadiusPrefix + keyBgSheet + keyBorderSheet);
    setSheet(f.aKeysMap5, keyRadiusPrefix + keyBgSheet + keyBorderSheet);

    const QString key = keyRadiusPrefix + keyBgSheet + keyBorderSheet;
    const QString legend = kTransparent + englishTextStyle + englishFontFamily;
    for (int k = 0; k < keyBackgrounds.size(); ++k) {
        setSheet(keyBackgrounds.at(k), key);
        setSheet(englishLegends.at(k), legend);
    }
    // The lower-case characters take the upper-case font family here too.
    const QString cell = abcCellRadiusPrefix + keyBgSheet + (bordersOnAbcCells ? keyBorderSheet : QString());
    const QString letter = uppercaseTextStyle + uppercaseFontFamily;
    for (int i = 0; i < abcCellBackgrounds.size(); ++i) {
        setSheet(abcCellBackgrounds.at(i), cell);
        setSheet(russianLegends.at(i), letter);
        setSheet(abcCells.at(i), letter);
    }
    if (goldenHighlightOn)
        goldHighOn();
}

// The restyle above wiped the finished marks of the pass.
void quorvane::reapplyPresetMarks()
{
    if (correctCount == 0)
        return;
    if (ui->rbForward_2->isChecked())
        forwardIsKeyPressed_CSS();
    if (ui->rbReverse_2->isChecked())
        reverseIsKeyPressed_CSS();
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
                     QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';") + matchFieldTextStyle);
        return;
    }
    const QString caption =
        QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';") + matchFieldTextStyle;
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
