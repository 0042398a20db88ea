// The three colour presets of the keyboard. A preset moves the keys' stop,
// type and border-width sliders as a drag would: each move runs the slider's
// handler at once, and what that handler writes into a member the preset
// writes afterwards is overwritten. Presets 1 and 2 come in two halves,
// border then background; the click on the preset also leaves a marker that
// the next click on the keys' border radio consumes.

#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

using strovic::kTransparent;
using strovic::setSheet;

namespace {

// A repeating radial gradient from the gradient colour at 0 to the base
// colour at .8, whatever the stop.
QString repeatingRadialBorder(const quorvane &w)
{
    return "border-style:solid; border-width:" + w.keyBorderWidth +
           "px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   "
           "stop : 0 " +
           w.keyBorderRadialGradColor + ", stop: .8 " + w.keyBorderRadialColor + ");";
}

QString radialBorder(const quorvane &w)
{
    return "border-style:solid; border-width:" + w.keyBorderWidth +
           "px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 " +
           w.keyBorderRadialGradColor + ", stop: " + w.keyGradStop + "  " + w.keyBorderRadialColor + ");";
}

QString verticalBackground(const quorvane &w)
{
    return "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + w.keyBgGradColor +
           ", stop: 1  " + w.keyBgColor + ");";
}

QString radialBackground(const quorvane &w)
{
    return "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 " +
           w.keyBgRadialGradColor + ", stop: " + w.keyGradStop + "  " + w.keyBgRadialColor + ");";
}

QString verticalFill(const QString &top, const QString &stop, const QString &bottom)
{
    return "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + top + ", stop: " + stop +
           "  " + bottom + ");";
}

// Gold over black, the two presets' border colours; preset 3 has its own.
void setKeyBorderColours(quorvane &w, const QString &gradient)
{
    w.keyBorderGradColor = gradient;
    w.keyBorderColor = QStringLiteral("black");
    w.keyBorderRadialGradColor = gradient;
    w.keyBorderRadialColor = QStringLiteral("black");
}

void setKeyBackgroundColours(quorvane &w, const QString &gradient)
{
    w.keyBgColor = QStringLiteral("black");
    w.keyBgGradColor = gradient;
    w.keyBgRadialColor = QStringLiteral("black");
    w.keyBgRadialGradColor = gradient;
}

} // namespace

void quorvane::applyPresetBorder(int preset)
{
    Ui::quorvane &f = *ui;
    shadowThClear();
    rainbowBorderOn = false;
    setKeyBorderColours(*this, QStringLiteral("#ffd700"));
    if (preset == 1) {
        keyBorderWidth = QStringLiteral("10");
    } else {
        // Preset 2's width reaches keyBorderWidth only through the width
        // slider's handler: standing at 6 already, the width stays as it is.
        f.sliderBorderWidth1->setValue(6);
    }
    f.slider1->setValue(8);
    keyGradStop = QStringLiteral(".8");
    keyBorderGradType = preset == 1 ? 5 : 4;
    f.hoSlider1->setValue(keyBorderGradType);
    if (preset == 1) {
        f.sliderBorderWidth1->setValue(10);
        keyBorderSheet = repeatingRadialBorder(*this);
    } else {
        keyBorderSheet = radialBorder(*this);
    }
    rainbowBorderSheet = keyBorderSheet;
    fillRainbowBorder();
}

void quorvane::applyPresetBackground(int preset)
{
    Ui::quorvane &f = *ui;
    rainbowBackgroundOn = false;
    rainbowEnglishOn = false;
    rainbowLowercaseOn = false;
    rainbowUppercaseOn = false;
    f.slider1->setValue(preset == 1 ? 10 : 6);
    keyGradStop = preset == 1 ? QStringLiteral("1") : QStringLiteral(".6");
    keyBgGradType = preset == 1 ? 1 : 4;
    // Preset 1 leaves the type slider on its border half's type.
    if (preset == 2)
        f.hoSlider1->setValue(4);
    setKeyBackgroundColours(*this, QStringLiteral("#ffd700"));
    keyBgSheet = preset == 1 ? verticalBackground(*this) : radialBackground(*this);
    englishTextStyle = preset == 1 ? QStringLiteral(" color: white;") : QStringLiteral(" color: yellow;");
    restylePresetLooks(preset == 1 ? QStringLiteral("color: white;") : QStringLiteral("color: yellow;"), false);
    reapplyPresetMarks();
    fillRainbowBg();
    fillRainbowE();
    fillRainbowLow();
    fillRainbowUp();
}

void quorvane::theme3_Background_function()
{
    Ui::quorvane &f = *ui;
    shadowThClear();
    rainbowBackgroundOn = false;
    rainbowEnglishOn = false;
    rainbowLowercaseOn = false;
    rainbowBorderOn = false;
    rainbowUppercaseOn = false;
    f.slider1->setValue(3);
    keyGradStop = QStringLiteral(".3");
    keyBgGradType = 4;
    f.hoSlider1->setValue(4);
    setKeyBackgroundColours(*this, QStringLiteral("blue"));
    setKeyBorderColours(*this, QStringLiteral("black"));
    f.sliderBorderWidth1->setValue(0);
    keyBorderWidth = QStringLiteral("0");
    keyBgSheet = radialBackground(*this);
    keyBorderSheet = radialBorder(*this);
    englishTextStyle = QStringLiteral(" color: #65307f;");
    restylePresetLooks(QStringLiteral("color: #00557f;"), true);

    wallpaperBgGradColor = QStringLiteral("#00557f");
    wallpaperBgColor = QStringLiteral("#34004f");
    wallpaperBgRadialGradColor = QStringLiteral("#00557f");
    wallpaperBgRadialColor = QStringLiteral("#34004f");
    wallpaperGradStop = QStringLiteral(".3");
    wallpaperBgGradType = 1;
    f.hoSlider7->setValue(1);
    wallpaperBgSheet = verticalFill(wallpaperBgGradColor, wallpaperGradStop, wallpaperBgColor);
    setSheet(f.wallpaper, wallpaperBgSheet + wallpaperBorderSheet);

    reapplyPresetMarks();
    rainbowBorderSheet = keyBorderSheet;
    fillRainbowBg();
    fillRainbowBorder();
    fillRainbowE();
    fillRainbowLow();
    fillRainbowUp();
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
    gamePlayBgSheet = verticalFill(gamePlayBgGradColor, gamePlayGradStop, gamePlayBgColor);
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
