// Putting an opened theme on screen. The keyboard theme restyles every
// widget its members style; the paint theme restyles the keys, legends,
// ABC bar, previews and special keys from the per-key and per-character
// paint, in three stages.
//
// A load puts its numbers on the colour sliders and the border width
// controls without running their slots: those slots rebuild the region
// from the slider, so they would store a position in the target the radios
// happen to choose, copy the key look over every key's paint and repaint
// the text colours with the brush, overwriting what the file just brought.
// The file's fragments are the look; the controls only have to show the
// numbers the fragments were made from, read from the fragments themselves
// where the file has no line for them. The font
// boxes are moved the ordinary way, so their slots build the font fragments
// from the family the box really selects.

#include "colour_regions.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "theme_lines.h"
#include "ui_quorvane.h"

#include <QAbstractSlider>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

using strovic::setSheet;
namespace colours = strovic::colours;
namespace layout = strovic::layout;
namespace th = strovic::themes;

// The letters of the previews sit on their key's background.
using strovic::kTransparent;

namespace {

// Moves a control without running its slots; true when its value changed.
// A control already there is left alone.
template <class Control>
bool placeQuietly(Control *control, int value)
{
    const int before = control->value();
    if (qBound(control->minimum(), value, control->maximum()) == before)
        return false;
    const QSignalBlocker quiet(control);
    control->setValue(value);
    return control->value() != before;
}

// The type and stop the region's sliders show: those of the target the
// region's radios choose, the background unless its border radio is
// checked. The rainbow brush remembers no stop of a target: its stop
// slider shows the background's. True when a slider moved.
bool placeRegionSliders(quorvane &w, int number)
{
    Ui::quorvane &f = *w.ui;
    const colours::Region &r = colours::region(number);
    const bool border = (f.*r.targets[0].radio)->isChecked();
    const colours::Target &t = r.targets[border ? 0 : 1];
    const bool typeMoved = placeQuietly(f.*r.typeSlider, t.of(w).type);
    const bool stopMoved =
        placeQuietly(f.*r.stopSlider, t.remembersStop ? t.of(w).stopSlider : w.rainbowColours.bg.stopSlider);
    return typeMoved || stopMoved;
}

// A border width on its region's slider (0..10) and spin box, each
// bounding it, as the width slot leaves them.
void placeBorderWidth(Ui::quorvane &f, int controls, const QString &width)
{
    const colours::BorderWidthControls &c = colours::borderWidthControls(controls);
    placeQuietly(f.*c.slider, width.toInt());
    placeQuietly(f.*c.spinBox, width.toInt());
}

// The keyboard theme keeps no type for the finished keys, the wallpaper and
// the game boxes, and no border width for the highlight, the wallpaper and
// the game boxes: only their fragments hold them. Each target takes the
// type (with `types`), and a border the width, that build its fragment
// again from either pair of the target's colours and the region's stop (a
// preset may build a fragment from the pair the builder would not take for
// its type). A fragment that no type builds, such as a preset's own text
// or one of colours the file does not carry, leaves them as they are; but
// the border taken off and the game boxes' resting border are widths of
// their own, 0 and 1 px. A type builds in the region's own texts.
void readNumbersOfFragments(quorvane &w, int number, bool types)
{
    static const QRegularExpression widthOfBorder(QStringLiteral("^border-style:solid; border-width: ?([0-9]+)px;"));
    const colours::Region &r = colours::region(number);
    for (const colours::Target &t : r.targets) {
        if (!t.exists())
            continue;
        GradientTarget &g = t.of(w);
        QString width;
        if (t.surface == colours::Surface::Border && r.borderWidth) {
            if (g.sheet == QLatin1String(strovic::kNoBorder)) {
                r.borderWidth.of(w) = QStringLiteral("0");
                continue;
            }
            if (g.sheet == QLatin1String(strovic::kGameBoxRestingBorder)) {
                r.borderWidth.of(w) = QLatin1String(strovic::kGameBoxRestingBorderWidth);
                continue;
            }
        }
        if (t.surface == colours::Surface::Border) {
            const QRegularExpressionMatch m = widthOfBorder.match(g.sheet);
            if (!r.borderWidth || !m.hasMatch())
                continue;
            width = m.captured(1);
        }
        const auto builds = [&](int type) {
            const QString &stop = r.stop.of(w);
            return colours::gradientSheet(r.texts, t.surface, type, g.colour, g.gradColour, stop, width) == g.sheet
                || colours::gradientSheet(r.texts, t.surface, type, g.radialColour, g.radialGradColour, stop, width)
                == g.sheet;
        };
        for (int type = 0; type < colours::kGradientTypeCount; ++type) {
            if (!builds(type))
                continue;
            if (types && t.keepsType)
                g.type = type;
            else if (types)
                placeQuietly(w.ui->*r.typeSlider, type);
            if (!width.isEmpty())
                r.borderWidth.of(w) = QString::number(width.toInt());
            break;
        }
    }
}

// The special keys in the order their paint goes on: background, then
// caption, key after key.
struct SpecialKey {
    int key;
    QLabel *Ui::quorvane::*background;
    QLabel *Ui::quorvane::*caption;
};
const SpecialKey kSpecialKeys[] = {
    {layout::BackSpace, &Ui::quorvane::bgBackSpace, &Ui::quorvane::labelBackSpace},
    {layout::Tab, &Ui::quorvane::bgTab, &Ui::quorvane::labelTab},
    {layout::CapsLock, &Ui::quorvane::bgCapsLock, &Ui::quorvane::labelCapsLock},
    {layout::Enter, &Ui::quorvane::bgEnter, &Ui::quorvane::labelEnter},
    {layout::ShiftLeft, &Ui::quorvane::bgShiftLeft, &Ui::quorvane::labelShiftLeft},
    {layout::ShiftRight, &Ui::quorvane::bgShiftRight, &Ui::quorvane::labelShiftRight},
    {layout::Spacebar, &Ui::quorvane::bgSpacebar, &Ui::quorvane::labelSpacebar},
};

} // namespace

void quorvane::loadKeyboard()
{
    Ui::quorvane &f = *ui;
    shadowThClear();
    for (const th::NumberText &number : th::keyboardNumbers())
        th::readText(*this, number);
    setSheet(f.wallpaper, [&] { return wallpaperColours.bg.sheet + wallpaperColours.border.sheet; });
    readNumbersOfFragments(*this, 4, false);
    for (int region : {5, 7, 27})
        readNumbersOfFragments(*this, region, true);
    for (int region : {1, 2, 3, 4, 7, 27})
        placeRegionSliders(*this, region);
    // The wallpaper's width controls carry the number 5.
    placeBorderWidth(f, 1, keyColours.borderWidth);
    placeBorderWidth(f, 2, keyPressColours.borderWidth);
    placeBorderWidth(f, 3, mouseoverColours.borderWidth);
    placeBorderWidth(f, 4, highlightColours.borderWidth);
    placeBorderWidth(f, 5, wallpaperColours.borderWidth);
    placeBorderWidth(f, 8, rainbowColours.borderWidth);
    placeBorderWidth(f, 27, gamePlayColours.borderWidth);
    rainbowBorderWidthValue = f.spinBox8->value();
    // The brush takes the settings now on its controls, as a move of them
    // would have it.
    if (placeRegionSliders(*this, 8))
        buildRegionSheets(8);

    drawKeyLook();
    for (int i = 0; i < keyCount; ++i)
        setSheet(englishLegends.at(i), [&] { return englishTextStyle; });
    // Every character takes the upper-case colour and font here, the
    // lower-case ones too.
    const auto cell = [&] { return abcCellRadiusPrefix + keyColours.bg.sheet; };
    for (int i = 0; i < characterCount; ++i) {
        setSheet(abcCellBackgrounds.at(i), cell);
        setSheet(abcCells.at(i), [&] { return uppercaseTextStyle; });
        setSheet(russianLegends.at(i), [&] { return uppercaseTextStyle + uppercaseFontFamily; });
    }

    // The previews show key 1 (A, ф and Ф) in each look.
    const QString previewEnglish = previewEnglishFont + englishFontFamily;
    const QString previewRussian = previewRussianFont + uppercaseFontFamily;
    const QString highlightRussian = previewHighlightFont + uppercaseFontFamily;
    restyleKeyPreviewBackgrounds();
    setSheet(f.demoLetter1_2, [&] { return kTransparent + englishTextStyle + previewEnglish; });
    setSheet(f.aKeysMap4, [&] { return kTransparent + englishTextStyle + englishFontFamily; });
    setSheet(f.demoLetter2_2, [&] { return kTransparent + uppercaseTextStyle + previewRussian; });
    setSheet(f.aKeysMap3, [&] { return kTransparent + uppercaseTextStyle + uppercaseFontFamily; });
    setSheet(f.demoLetter3_2, [&] { return kTransparent + uppercaseTextStyle + previewRussian; });
    setSheet(f.aKeysMap2, [&] { return kTransparent + lowercaseTextStyle + uppercaseFontFamily; });
    restyleKeyPressPreview();
    setSheet(f.demoLetter2, [&] { return kTransparent + keyPressRussianTextStyle + previewRussian; });
    setSheet(f.demoLetter3, [&] { return kTransparent + keyPressRussianTextStyle + previewRussian; });
    restyleMouseoverPreview();
    setSheet(f.demoLetter2_3, [&] { return kTransparent + mouseoverRussianTextStyle + previewRussian; });
    setSheet(f.demoLetter3_3, [&] { return kTransparent + mouseoverRussianTextStyle + previewRussian; });
    set_dem_StyleSheet();
    // The rainbow key shows key 1's paint inside the brush's border.
    restylePaintedPreview();
    setSheet(f.demoLetterHiBg, [&] { return previewRadiusPrefix + highlightColours.bg.sheet + highlightColours.border.sheet; });
    drawHighlightSwitchLook();
    setSheet(f.demoLetterHiE, [&] { return kTransparent + highlightEnglishTextStyle + previewEnglish; });
    setSheet(f.demoLetterHiUpD, [&] { return kTransparent + highlightRussianTextStyle + highlightRussian; });
    setSheet(f.demoLetterHiLowD, [&] { return kTransparent + highlightRussianTextStyle + highlightRussian; });

    restyleChosenGameFields();
    restyleGameBoxes();

    setSheet(f.underscore_right, [&] { return englishTextStyle + englishFontFamily; });
    setSheet(f.underscore_left, [&] { return englishTextStyle + englishFontFamily; });
    f.fontComboBoxEnglish->setCurrentText(englishFontComboText);
    f.fontComboBoxUppercase->setCurrentText(uppercaseFontComboText);
    bgColorLoops();
    // The wallpaper again as above, then the quit and hide buttons in their
    // fixed looks.
    restyleRegion(7);
}

void quorvane::loadPaint1()
{
    Ui::quorvane &f = *ui;
    // Key 1's paint is the key look from now on.
    keyColours.bg.sheet = rainbowKeyBgSheets[0];
    keyColours.border.sheet = rainbowKeyBorderSheets[0];
    shadowThClear();

    // The brush's width on its slider and spin box, each bounding it to its
    // range. The width itself stays as the file gives it.
    const int width = rainbowColours.borderWidth->toInt();
    const bool sliderMoved = placeQuietly(f.sliderBorderWidth8, width);
    const bool spinBoxMoved = placeQuietly(f.spinBox8, width);
    rainbowBorderWidthValue = f.spinBox8->value();
    placeBorderWidth(f, 1, keyColours.borderWidth);

    for (const th::FlagText &flag : th::paintTargetFlags())
        th::readText(*this, flag);
    for (const th::NumberText &type : th::paintTypes())
        th::readText(*this, type);
    th::readText(*this, th::paintSecondColorChosen());
    for (const th::NumberText &stop : th::paintStops())
        th::readText(*this, stop);

    const int stopBefore = f.slider8->value();
    const bool brushMoved = placeRegionSliders(*this, 8);
    // The brush's stop is the one its slider shows.
    if (f.slider8->value() != stopBefore)
        rainbowColours.stop = colours::stopText(f.slider8->value());
    // The brush takes the settings now on its controls, as a move of them
    // would have it; the looks below come from the paint itself.
    if (sliderMoved || spinBoxMoved || brushMoved)
        buildRegionSheets(8);

    const std::size_t upperA = std::size_t(layout::shiftedIndexOnKey(1));
    const std::size_t lowerA = std::size_t(layout::unshiftedIndexOnKey(1));
    const std::size_t upperZ = std::size_t(layout::shiftedIndexOnKey(26));
    const std::size_t lowerZ = std::size_t(layout::unshiftedIndexOnKey(26));
    const QString previewEnglish = previewEnglishFont + englishFontFamily;
    const QString previewRussian = previewRussianFont + uppercaseFontFamily;
    const auto keyA = [&] { return previewRadiusPrefix + rainbowKeyBgSheets[0] + rainbowKeyBorderSheets[0]; };
    setSheet(f.demoLetter4Bg, keyA);
    setSheet(f.demoLetter4English, [&] { return kTransparent + rainbowEnglishTextStyles[0] + previewEnglish; });
    setSheet(f.demoLetter4UpperCase, [&] { return kTransparent + rainbowLetterTextStyles[upperA] + previewRussian; });
    setSheet(f.demoLetter4LowerCase, [&] { return kTransparent + rainbowLetterTextStyles[lowerA] + previewRussian; });
    // Key 1's paint is the key look now (above).
    drawKeyPreviewLook();
    drawKeyMapLook(KeyMapLook::Paint);
    setSheet(f.demoLetter1_2, [&] { return kTransparent + rainbowEnglishTextStyles[0] + previewEnglish; });
    setSheet(f.aKeysMap4, [&] { return kTransparent + rainbowEnglishTextStyles[25] + englishFontFamily; });
    setSheet(f.demoLetter2_2, [&] { return kTransparent + rainbowLetterTextStyles[lowerA] + previewRussian; });
    setSheet(f.aKeysMap2, [&] { return kTransparent + rainbowLetterTextStyles[upperZ] + uppercaseFontFamily; });
    setSheet(f.demoLetter3_2, [&] { return kTransparent + rainbowLetterTextStyles[upperA] + previewRussian; });
    setSheet(f.aKeysMap3, [&] { return kTransparent + rainbowLetterTextStyles[lowerZ] + uppercaseFontFamily; });

    for (const SpecialKey &special : kSpecialKeys) {
        const std::size_t p = std::size_t(special.key - 1);
        setSheet(f.*special.background, [&] { return paintedKeyLook(p); });
        setSheet(f.*special.caption, [&] { return rainbowEnglishTextStyles[p] + englishFontFamily; });
    }
}

// Both characters of a key show the key's painted background in the ABC
// bar, without its border.
void quorvane::loadPaint2()
{
    for (int i = 0; i < characterCount; ++i)
        setSheet(abcCells.at(i), [&] { return rainbowLetterTextStyles[std::size_t(i)] + uppercaseFontFamily; });
    for (int k = 1; k <= layout::characterKeyCount; ++k)
        setSheet(englishLegends.at(k - 1), [&] { return rainbowEnglishTextStyles[std::size_t(k - 1)] + englishFontFamily; });
    for (int k = 1; k <= layout::characterKeyCount; ++k) {
        const auto cell = [&] { return abcCellRadiusPrefix + rainbowKeyBgSheets[std::size_t(k - 1)]; };
        for (int i : {layout::unshiftedIndexOnKey(k), layout::shiftedIndexOnKey(k)})
            setSheet(abcCellBackgrounds.at(i), cell);
    }
}

void quorvane::loadPaint3()
{
    Ui::quorvane &f = *ui;
    for (int k = 1; k <= layout::characterKeyCount; ++k) {
        const std::size_t p = std::size_t(k - 1);
        setSheet(keyBackgrounds.at(k - 1), [&] { return paintedKeyLook(p); });
    }
    for (int i = 0; i < characterCount; ++i)
        setSheet(russianLegends.at(i), [&] { return rainbowLetterTextStyles[std::size_t(i)] + uppercaseFontFamily; });
    setSheet(f.underscore_left, [&] { return rainbowUnderscoreLeftTextStyle + englishFontFamily; });
    setSheet(f.underscore_right, [&] { return rainbowUnderscoreRightTextStyle + englishFontFamily; });
    drawHighlightSwitchLook();
    bgColorLoops();
    f.fontComboBoxEnglish->setCurrentText(englishFontComboText);
    f.fontComboBoxUppercase->setCurrentText(uppercaseFontComboText);
}
