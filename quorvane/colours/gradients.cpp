// The builders of the nine colour regions (grad1 .. grad27): the region's
// chosen targets are built from its record by the one gradient style
// builder, then each region restyles what shows it directly. The key,
// key-press and mouse-over looks reach the keys the next time a key's look
// is applied; the entries grad1Main, grad2Main, grad4Main and grad5Main
// bring them on screen at once. Also the game boxes' pulsating gradient.

#include "colour_regions.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "timers.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using strovic::setSheet;
namespace colours = strovic::colours;

namespace {

constexpr int kPulsateIntervalMs = 100;

// The letters of the previews sit on their key's background.
using strovic::kTransparent;
using strovic::kTransparentBlank;

} // namespace

void quorvane::buildRegionSheets(int number)
{
    const colours::Region &r = colours::region(number);
    const int type = (ui->*r.typeSlider)->value();
    if (!colours::isGradientType(type))
        return;
    for (const colours::Target &t : r.targets) {
        if (!t.exists() || !t.build.holds(*ui))
            continue;
        GradientTarget &g = t.of(*this);
        if (t.keepsType)
            g.type = type;
        strovic::drawText(g.sheet, [&] {
            return colours::targetSheet(r.texts, t.surface, type, g, r.stop.of(*this),
                                        r.borderWidth ? r.borderWidth.of(*this).get() : QString(), t.radialTypes);
        });
    }
}

void quorvane::rebuildRegion(int number)
{
    buildRegionSheets(number);
    restyleRegion(number);
}

void quorvane::restyleRegion(int number)
{
    Ui::quorvane &f = *ui;
    switch (number) {
    case 1:
        paintKeysInKeyLook();
        if (rainbowBackgroundOn) {
            // The brush's preview shows the key look while the keys are
            // painted.
            setSheet(f.demoLetter4Bg, [&] { return keyPreviewLook(KeyBorder::With); });
        } else {
            restyleKeyPreviewBackgrounds();
        }
        break;
    case 2:
        setSheet(f.demoLetterCenterBG, [&] { return previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });
        break;
    case 3:
        restyleMouseoverPreview();
        break;
    case 4:
        setSheet(f.demoLetterHiBg, [&] { return previewRadiusPrefix + highlightColours.bg.sheet + highlightColours.border.sheet; });
        // The highlight switch shows the highlight background and its Latin
        // text colour, without the border.
        drawHighlightSwitchLook();
        if (goldenHighlightOn)
            goldHighOn();
        break;
    case 5:
        set_dem_StyleSheet();
        break;
    case 6:
        restyleLineBars();
        break;
    case 7:
        // The colours alone: the picture's repeat or alignment part comes
        // back when the repeat option is applied again.
        setSheet(f.wallpaper, [&] { return wallpaperColours.bg.sheet + wallpaperColours.border.sheet; });
        setSheet(f.pbQuit, QStringLiteral(
                               "font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: transparent; "));
        setSheet(f.hideNonVitals, QStringLiteral(
                                      "font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); background-color: transparent;"));
        break;
    case 8: {
        // The letter brush is the plain background colour.
        const auto brush = [&] { return QStringLiteral("color: ") + rainbowColours.bg.colour + QStringLiteral(";"); };
        if (f.rainbowEnglish->isChecked())
            strovic::drawText(englishTextStyle, brush);
        if (f.rainbowUppercase->isChecked())
            strovic::drawText(uppercaseTextStyle, brush);
        if (f.rainbowLowercase->isChecked())
            strovic::drawText(lowercaseTextStyle, brush);
        restyleRainbowPreviews();
        break;
    }
    case 27:
        restyleGameBoxes();
        break;
    default:
        break;
    }
}

// Both preview keys show the brush; the Russian letters both take the
// upper-case family. The brush is not the key look: the key preview takes
// it here alone, and the key look back through drawKeyPreviewLook.
void quorvane::restyleRainbowPreviews()
{
    Ui::quorvane &f = *ui;
    const auto background = [&] { return previewRadiusPrefix + rainbowColours.bg.sheet + rainbowColours.border.sheet; };
    const auto english = [&] { return latinPreviewStyle(englishTextStyle); };
    const auto upper = [&] { return kTransparent + uppercaseTextStyle + previewRussianFont + uppercaseFontFamily; };
    const auto lower = [&] { return kTransparent + lowercaseTextStyle + previewRussianFont + uppercaseFontFamily; };
    setSheet(f.demoLetter4Bg, background);
    setSheet(f.demoLetter4English, english);
    setSheet(f.demoLetter4UpperCase, upper);
    setSheet(f.demoLetter4LowerCase, lower);
    setSheet(f.demoLetter1Bg, background);
    setSheet(f.demoLetter1_2, english);
    setSheet(f.demoLetter3_2, upper);
    setSheet(f.demoLetter2_2, lower);
}

// Key 1's paint inside the brush's border; the Russian letters both take the
// upper-case family.
void quorvane::restylePaintedPreview()
{
    Ui::quorvane &f = *ui;
    const QString russian = previewRussianFont + uppercaseFontFamily;
    setSheet(f.demoLetter4Bg, [&] { return previewRadiusPrefix + rainbowKeyBgSheets[0] + rainbowColours.border.sheet; });
    setSheet(f.demoLetter4English, [&] { return latinPreviewStyle(rainbowEnglishTextStyles[0]); });
    setSheet(f.demoLetter4UpperCase,
             [&] { return kTransparent + rainbowLetterTextStyles[std::size_t(strovic::layout::shiftedIndexOnKey(1))] + russian; });
    setSheet(f.demoLetter4LowerCase,
             [&] { return kTransparent + rainbowLetterTextStyles[std::size_t(strovic::layout::unshiftedIndexOnKey(1))] + russian; });
}

// The box radios choose which boxes take the fragments now; both boxes share
// them, so two looks are made one box at a time. The headers take the
// background alone, and only with "Include Header".
void quorvane::restyleGameBoxes()
{
    Ui::quorvane &f = *ui;
    const auto box = [&] { return gameBoxRadiusPrefix + gamePlayColours.bg.sheet + gamePlayColours.border.sheet; };
    const bool headers = f.gamePlayCb->isChecked();
    if (f.matchThisCm->isChecked()) {
        setSheet(f.leMatchBg, box);
        if (headers)
            setSheet(f.matchThisBg, [&] { return gamePlayColours.bg.sheet; });
    } else if (f.yourEntryCm->isChecked()) {
        setSheet(f.leUserBg, box);
        if (headers)
            setSheet(f.yourEntryBg, [&] { return gamePlayColours.bg.sheet; });
    } else {
        setSheet(f.leUserBg, box);
        setSheet(f.leMatchBg, box);
        if (headers) {
            setSheet(f.matchThisBg, [&] { return gamePlayColours.bg.sheet; });
            setSheet(f.yourEntryBg, [&] { return gamePlayColours.bg.sheet; });
        }
    }
}

// The first checked bar radio decides. With "Both" every bar and preview
// shows the vertical fragment, and the horizontal one becomes its copy.
void quorvane::restyleLineBars()
{
    Ui::quorvane &f = *ui;
    if (f.lhHorizontalRadio->isChecked()) {
        for (QLabel *bar : qAsConst(horizontalLineBars))
            setSheet(bar, [&] { return lineHighHBg.sheet; });
        setSheet(f.liHordisplay, [&] { return lineHighHBg.sheet; });
        setSheet(f.lineScreen1, [&] { return lineHighHBg.sheet; });
    } else if (f.lhVerticalRadio->isChecked()) {
        for (QLabel *bar : qAsConst(verticalLineBars))
            setSheet(bar, [&] { return lineHighVBg.sheet; });
        setSheet(f.lhVertDisplay, [&] { return lineHighVBg.sheet; });
        setSheet(f.lineScreen2, [&] { return lineHighVBg.sheet; });
    } else if (f.lhBothRadio->isChecked()) {
        for (QLabel *bar : qAsConst(horizontalLineBars))
            setSheet(bar, [&] { return lineHighVBg.sheet; });
        for (QLabel *bar : qAsConst(verticalLineBars))
            setSheet(bar, [&] { return lineHighVBg.sheet; });
        lineHighHBg.sheet = lineHighVBg.sheet;
        for (QLabel *preview : {f.liHordisplay, f.lhVertDisplay, f.lineScreen1, f.lineScreen2})
            setSheet(preview, [&] { return lineHighVBg.sheet; });
    }
}

void quorvane::restyleMouseoverPreview()
{
    Ui::quorvane &f = *ui;
    setSheet(f.demoLetterRightBg, [&] { return previewRadiusPrefix + mouseoverColours.bg.sheet + mouseoverColours.border.sheet; });
    setSheet(f.demoLetter1_3, [&] { return latinPreviewStyle(mouseoverEnglishTextStyle); });
}

// The key-press preview's letter text opens with a blank after the
// transparent background, unlike the mouse-over one.
void quorvane::restyleKeyPressPreview()
{
    Ui::quorvane &f = *ui;
    setSheet(f.demoLetterCenterBG, [&] { return previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });
    setSheet(f.demoLetter1, [&] { return kTransparentBlank + keyPressEnglishTextStyle + previewEnglishFont + englishFontFamily; });
}

void quorvane::restyleKeyPreviewBackgrounds()
{
    drawKeyPreviewLook();
    drawKeyMapLook();
}

// The key previews of the colour panel and of the "A key's map" panel in the
// plain key look.
void quorvane::restyleKeyPreviews()
{
    Ui::quorvane &f = *ui;
    restyleKeyPreviewBackgrounds();
    setSheet(f.demoLetter1_2, [&] { return kTransparentBlank + englishTextStyle + previewEnglishFont + englishFontFamily; });
    setSheet(f.aKeysMap4, [&] { return kTransparent + englishTextStyle + englishFontFamily; });
}

// Whatever rainbow paint the keys showed: the key sheets are what the
// per-key entries hold after the key builder's rainbow reset.
void quorvane::restyleKeysFromKeySheets()
{
    drawKeyLook();
    const auto cell = [&] { return abcCellRadiusPrefix + keyColours.bg.sheet; };
    for (QLabel *background : qAsConst(abcCellBackgrounds))
        setSheet(background, cell);
}

void quorvane::grad1Main()
{
    grad1();
    restyleKeyPreviewBackgrounds();
    restyleKeysFromKeySheets();
    bgColorLoops();
}

void quorvane::grad2Main()
{
    grad2();
    bgColorLoops();
}

void quorvane::grad4Main()
{
    grad4();
    if (goldenHighlightOn)
        goldHighOn();
}

void quorvane::grad5Main()
{
    grad5();
    bgColorLoops();
}

// A restyle of the keys and cells paints over the finished marks of a
// forward or reverse pass and over the golden highlight; this puts them
// back, the highlight last so that it stays on top of a mark. Every restyle
// that needs both calls this one.
void quorvane::bgColorLoops()
{
    reapplyFinishedMarks();
    if (goldenHighlightOn)
        goldHighOn();
}

// The learner let go of the keys' stop slider.
void quorvane::bgColorLoops2()
{
    restyleKeysFromKeySheets();
    bgColorLoops();
}

// The learner let go of the finished keys' stop slider.
void quorvane::bgColorLoops5()
{
    bgColorLoops();
}

// A second "On" while running keeps one timer: one step per 100 ms. Phase
// and direction go on from where the last run stopped.
void quorvane::startPulsate()
{
    strovic::restartTimer(this, pulsateTimerId, kPulsateIntervalMs);
    ui->pulsateOnGamePlay->setChecked(true);
}

void quorvane::stopPulsate()
{
    strovic::stopTimer(this, pulsateTimerId);
    ui->pulsateOffGamePlay->setChecked(true);
}
