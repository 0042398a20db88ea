// OK, Cancel and closing of the thirty colour dialogs.
//
// While a dialog is open its live slot repaints the screen with every colour
// the learner points at. Cancel must give back exactly the look the dialog
// found when it opened: putting the dialog's own colour back is not enough,
// because the look may have come from a preset or a theme (a gradient the
// dialog's colour knows nothing of), and because the learner may have
// switched the region's Background / Border radio meanwhile, so the live
// slot would write the old colour into the other target. So the opening
// slot also keeps the members and direct styles the dialog can change
// (saveDialogState), and Cancel puts those back and repaints from them.

#include "colour_regions.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "shadow_table.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using strovic::setSheet;
namespace colours = strovic::colours;
namespace shadows = strovic::shadows;

namespace {

using Q = quorvane;
using TextMember = QString quorvane::*;

enum Rainbow : bool { NoRainbowArrays = false, RainbowArrays = true };

// One dialog: the region it colours (0: none), whether OK and Cancel take the
// keyboard focus away a second later, the members and the directly styled
// widgets (by object name) it can change, and whether it can change the
// per-key rainbow paint.
struct DialogRow {
    int number;
    int region;
    bool focusAfterAccept;
    bool focusAfterCancel;
    std::vector<TextMember> texts;
    std::vector<const char *> widgets;
    Rainbow rainbow;
};

const std::vector<const char *> kKeyPreviews{"demoLetter1Bg", "aKeysMap5", "demoLetter1_2", "aKeysMap4",
                                             "demoLetter4Bg"};
const std::vector<const char *> kKeyPressPreviews{"demoLetterCenterBG", "demoLetter1", "demoLetter2", "demoLetter3"};
const std::vector<const char *> kMouseoverPreviews{"demoLetterRightBg", "demoLetter1_3", "demoLetter2_3",
                                                   "demoLetter3_3"};
const std::vector<const char *> kRainbowPreviews{"demoLetter4Bg", "demoLetter4English", "demoLetter4UpperCase",
                                                 "demoLetter4LowerCase"};

// clang-format off
const DialogRow kDialogRows[Q::colorDialogCount] = {
    { 1, 0,  true,  true,  {&Q::englishTextStyle}, kKeyPreviews, RainbowArrays},
    { 2, 0,  true,  true,  {&Q::uppercaseTextStyle, &Q::lowercaseTextStyle}, {}, RainbowArrays},
    { 3, 1,  true,  true,  {&Q::rainbowBgColor, &Q::rainbowBgGradColor, &Q::rainbowGradStop, &Q::rainbowBgSheet,
                            &Q::rainbowBorderSheet}, kKeyPreviews, RainbowArrays},
    { 4, 0,  true,  true,  {&Q::keyPressEnglishTextStyle, &Q::goldKeyPressEnglishTextStyle}, kKeyPressPreviews, NoRainbowArrays},
    { 5, 0,  true,  true,  {&Q::keyPressRussianTextStyle, &Q::goldKeyPressRussianTextStyle}, kKeyPressPreviews, NoRainbowArrays},
    { 6, 2,  true,  true,  {}, kKeyPressPreviews, NoRainbowArrays},
    { 7, 0,  true,  true,  {&Q::mouseoverEnglishTextStyle}, kMouseoverPreviews, NoRainbowArrays},
    { 8, 0,  true,  true,  {&Q::mouseoverRussianTextStyle}, kMouseoverPreviews, NoRainbowArrays},
    { 9, 3,  true,  true,  {}, kMouseoverPreviews, NoRainbowArrays},
    {10, 0,  true,  true,  {&Q::finishedTextStyle}, {}, NoRainbowArrays},
    {11, 5,  true,  true,  {}, {}, NoRainbowArrays},
    {12, 6,  true,  true,  {}, {"imgBack"}, NoRainbowArrays},
    {13, 7,  true,  true,  {}, {"wallpaper", "pbQuit", "hideNonVitals"}, NoRainbowArrays},
    {14, 1,  false, false, {&Q::rainbowBgSheet, &Q::rainbowBorderSheet}, kKeyPreviews, RainbowArrays},
    {15, 0,  false, false, {&Q::highlightRussianTextStyle}, {"goldenHighlight"}, NoRainbowArrays},
    {16, 4,  false, false, {}, {"goldenHighlight"}, NoRainbowArrays},
    {17, 2,  false, false, {}, kKeyPressPreviews, NoRainbowArrays},
    {18, 3,  true,  false, {}, kMouseoverPreviews, NoRainbowArrays},
    {19, 4,  false, false, {}, {"goldenHighlight"}, NoRainbowArrays},
    {20, 5,  true,  false, {}, {}, NoRainbowArrays},
    {21, 6,  false, false, {}, {"imgBack"}, NoRainbowArrays},
    {22, 7,  false, false, {}, {"wallpaper", "pbQuit", "hideNonVitals"}, NoRainbowArrays},
    {23, 8,  false, true,  {&Q::englishTextStyle, &Q::uppercaseTextStyle, &Q::lowercaseTextStyle}, kRainbowPreviews, RainbowArrays},
    {24, 8,  false, false, {&Q::englishTextStyle, &Q::uppercaseTextStyle, &Q::lowercaseTextStyle}, kRainbowPreviews, RainbowArrays},
    {25, 0,  true,  false, {&Q::highlightEnglishTextStyle}, {"goldenHighlight"}, NoRainbowArrays},
    {26, 0,  false, false, {&Q::englishLegendShadowColor, &Q::uppercaseLegendShadowColor, &Q::lowercaseLegendShadowColor,
                            &Q::uppercaseCellShadowColor, &Q::lowercaseCellShadowColor, &Q::oddKeyShadowColor,
                            &Q::evenKeyShadowColor, &Q::uppercaseCellBgShadowColor, &Q::lowercaseCellBgShadowColor},
                           {"textShadowEnglishDisplay", "textShadowQuorvaneDisplay", "textShadowQuorvaneLowDisplay",
                            "textShadowQuorvaneAbcDisplay", "textShadowQuorvaneLowAbcDisplay", "textShadowEnglishBgDisplay",
                            "textShadowEnglishBgDisplay_2", "textShadowQuorvaneAbcBgDisplay",
                            "textShadowQuorvaneLowAbcBgDisplay"}, NoRainbowArrays},
    {27, 27, false, false, {}, {}, NoRainbowArrays},
    {28, 27, false, false, {}, {}, NoRainbowArrays},
    {29, 0,  false, false, {&Q::matchFieldTextStyle, &Q::entryFieldTextStyle}, {"matchThis", "yourEntry"}, NoRainbowArrays},
    {30, 0,  false, false, {&Q::matchFieldShadowColor, &Q::matchBoxShadowColor, &Q::entryFieldShadowColor,
                            &Q::entryBoxShadowColor},
                           {"tsDisplayGpText", "tsDisplayGpBg", "tsDisplayGpText_2", "tsDisplayGpBg_2"}, NoRainbowArrays},
};
// clang-format on

// The shadow groups whose colours dialogs 26 and 30 set, in their order.
const shadows::Group kAllShadowGroups[] = {
    shadows::Group::EnglishLegends,   shadows::Group::UppercaseLegends, shadows::Group::LowercaseLegends,
    shadows::Group::UppercaseCells,   shadows::Group::LowercaseCells,   shadows::Group::OddKeys,
    shadows::Group::EvenKeys,         shadows::Group::UppercaseCellBgs, shadows::Group::LowercaseCellBgs,
};
const shadows::Group kGamePlayShadowGroups[] = {
    shadows::Group::MatchField,
    shadows::Group::MatchBox,
    shadows::Group::EntryField,
    shadows::Group::EntryBox,
};

const DialogRow &rowOf(int n)
{
    return kDialogRows[qBound(1, n, Q::colorDialogCount) - 1];
}

// Every member of the region's targets that a colour or a builder writes.
std::vector<TextMember> regionTexts(int region)
{
    std::vector<TextMember> texts;
    if (region == 0)
        return texts;
    for (const colours::Target &t : colours::region(region).targets) {
        if (!t.exists())
            continue;
        texts.insert(texts.end(), {t.colour, t.gradColour, t.radialColour, t.radialGradColour, t.sheet});
    }
    return texts;
}

std::vector<TextMember> textsOf(const DialogRow &row)
{
    std::vector<TextMember> texts = regionTexts(row.region);
    texts.insert(texts.end(), row.texts.begin(), row.texts.end());
    return texts;
}

// The dialogs whose Cancel could reach one of the same members.
bool overlap(const DialogRow &a, const DialogRow &b)
{
    if (a.region != 0 && a.region == b.region)
        return true;
    const std::vector<TextMember> ta = textsOf(a);
    const std::vector<TextMember> tb = textsOf(b);
    for (TextMember m : ta)
        if (std::find(tb.begin(), tb.end(), m) != tb.end())
            return true;
    return false;
}

} // namespace

// The widgets of a region that show nothing but the region's colours.
namespace {
QList<QWidget *> regionWidgets(const quorvane &w, int region)
{
    Ui::quorvane &f = *w.ui;
    QList<QWidget *> widgets;
    switch (region) {
    case 6:
        for (QLabel *bar : w.verticalLineBars)
            widgets.append(bar);
        for (QLabel *bar : w.horizontalLineBars)
            widgets.append(bar);
        widgets << f.lhVertDisplay << f.liHordisplay << f.lineScreen1 << f.lineScreen2;
        break;
    case 27:
        widgets << f.leMatchBg << f.leUserBg << f.matchThisBg << f.yourEntryBg;
        break;
    default:
        break;
    }
    return widgets;
}
} // namespace

void quorvane::saveDialogState(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    savedColors[n - 1] = colorDialogs[n - 1].currentColor();
    const DialogRow &row = rowOf(n);
    ColourDialogSnapshot &snap = colourDialogSnapshots[n - 1];
    snap.texts.clear();
    for (TextMember m : textsOf(row))
        snap.texts.push_back(this->*m);
    snap.sheets.clear();
    for (const char *name : row.widgets) {
        QWidget *widget = findChild<QWidget *>(QLatin1String(name));
        snap.sheets.push_back(widget ? widget->styleSheet() : QString());
    }
    // After them, the region's own widgets.
    for (QWidget *widget : regionWidgets(*this, row.region))
        snap.sheets.push_back(widget->styleSheet());
    if (row.rainbow) {
        snap.rainbowLetters = rainbowLetterTextStyles;
        snap.rainbowEnglish = rainbowEnglishTextStyles;
        snap.rainbowBackgrounds = rainbowKeyBgSheets;
        snap.rainbowBorders = rainbowKeyBorderSheets;
    }
    snap.taken = true;
}

// The members first, then everything that shows them repainted from them,
// then the directly styled widgets as they were.
void quorvane::restoreDialogState(int n)
{
    ColourDialogSnapshot &snap = colourDialogSnapshots[n - 1];
    if (!snap.taken)
        return;
    const DialogRow &row = rowOf(n);
    const std::vector<TextMember> texts = textsOf(row);
    const auto putMembersBack = [&] {
        for (std::size_t i = 0; i < texts.size() && i < snap.texts.size(); ++i)
            this->*texts[i] = snap.texts[i];
        if (row.rainbow) {
            rainbowLetterTextStyles = snap.rainbowLetters;
            rainbowEnglishTextStyles = snap.rainbowEnglish;
            rainbowKeyBgSheets = snap.rainbowBackgrounds;
            rainbowKeyBorderSheets = snap.rainbowBorders;
        }
    };
    putMembersBack();
    if (row.region != 0) {
        // The keys' and the brush's restyles refill the rainbow paint from
        // the plain look; the paint the keys had comes back after them.
        restyleRegion(row.region);
        putMembersBack();
    }
    switch (n) {
    case 3:
    case 14:
        // The live repaint reached all 54 keys and every ABC bar cell; the
        // characters' own restore below leaves out the special keys, which
        // would keep the last colour pointed at.
        restyleKeysFromKeySheets();
        allChangeColorBack();
        break;
    case 1:
    case 2:
    case 23:
    case 24:
        allChangeColorBack();
        break;
    case 10:
        set_dem_StyleSheet();
        break;
    case 26:
    case 30: {
        const auto &groups = n == 26 ? std::vector<shadows::Group>(std::begin(kAllShadowGroups), std::end(kAllShadowGroups))
                                     : std::vector<shadows::Group>(std::begin(kGamePlayShadowGroups),
                                                                   std::end(kGamePlayShadowGroups));
        for (shadows::Group group : groups)
            if (((*ui).*shadows::controls(group).box)->isChecked())
                applyShadowGroup(group);
        break;
    }
    case 29:
        set_Match_StyleSheet();
        set_User_StyleSheet();
        break;
    default:
        break;
    }
    // The form's own first look of these is not built from the members.
    const QList<QWidget *> shown = regionWidgets(*this, row.region);
    for (int i = 0; i < shown.size() && row.widgets.size() + std::size_t(i) < snap.sheets.size(); ++i)
        setSheet(shown[i], snap.sheets[row.widgets.size() + std::size_t(i)]);
    for (std::size_t i = 0; i < row.widgets.size() && i < snap.sheets.size(); ++i)
        if (QWidget *widget = findChild<QWidget *>(QLatin1String(row.widgets[i])))
            setSheet(widget, snap.sheets[i]);
    switch (n) {
    case 1: case 2: case 3: case 10: case 11: case 14: case 15: case 16: case 19: case 20: case 25:
        bgColorLoops();
        break;
    default:
        break;
    }
    snap.taken = false;
}

// The order in which the open dialogs are stacked: the one raised last ends
// on top. Dialogs 12 and 21 stay where they are.
void quorvane::allRise()
{
    static const int kOrder[] = {1, 2, 3, 14, 4, 5, 6, 17, 7, 8, 9, 18, 25, 15, 16, 19, 10, 11, 20, 13, 22, 23, 24, 30, 29, 27, 28, 26};
    for (int n : kOrder)
        colorDialogs[n - 1].raise();
}

void quorvane::acceptColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    Ui::quorvane &f = *ui;
    colorDialogAccepted[n - 1] = true;
    allRise();
    const auto restyleHighlightButton = [&] {
        setSheet(f.goldenHighlight, keyRadiusPrefix + highlightBgSheet + highlightEnglishTextStyle);
        if (goldenHighlightOn)
            goldHighOn();
    };
    switch (n) {
    case 1:
        rainbowEnglishOn = false;
        rainbowEnglishOnText = QStringLiteral("0");
        break;
    case 2:
        rainbowUppercaseOn = false;
        rainbowLowercaseOn = false;
        rainbowUppercaseOnText = QStringLiteral("0");
        rainbowLowercaseOnText = QStringLiteral("0");
        break;
    case 3:
        rainbowBackgroundOn = false;
        rainbowBorderOn = false;
        rainbowBackgroundOnText = QStringLiteral("0");
        rainbowBorderOnText = QStringLiteral("0");
        // The brush starts from the key colours, the radial pair for the
        // radial type.
        if (f.hoSlider1->sliderPosition() == 4) {
            rainbowBgColor = keyBgRadialColor;
            rainbowBgGradColor = keyBgRadialGradColor;
        } else {
            rainbowBgColor = keyBgColor;
            rainbowBgGradColor = keyBgGradColor;
        }
        rainbowGradStop = keyGradStop;
        rainbowBgSheet = keyBgSheet;
        break;
    case 6:
        if (colorDialogs[5].currentColor() == QColor(QStringLiteral("white"))) {
            grad2();
            restyleKeyPressPreview();
        }
        break;
    case 15:
    case 16:
    case 19:
    case 25:
        restyleHighlightButton();
        break;
    case 23:
        rainbowPickerOpen = false;
        switchOnCheckedRainbowTargets(true);
        colorDialogs[22].close();
        break;
    case 24:
        // The border brush keeps its mode here: only dialog 23 turns it on.
        rainbowGradPickerOpen = false;
        switchOnCheckedRainbowTargets(false);
        break;
    default:
        break;
    }
    // The accepted look is now what the other open dialogs of the same look
    // go back to on their Cancel.
    colourDialogSnapshots[n - 1].taken = false;
    const DialogRow &row = rowOf(n);
    for (int other = 1; other <= colorDialogCount; ++other) {
        if (other == n || !colourDialogSnapshots[other - 1].taken || !colorDialogs[other - 1].isVisible())
            continue;
        if (overlap(row, rowOf(other))) {
            const QColor saved = savedColors[other - 1];
            saveDialogState(other);
            savedColors[other - 1] = saved;
        }
    }
    if (row.focusAfterAccept)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

void quorvane::cancelColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    if (n == 23) {
        // The rainbow brush's strokes are the learner's painting, not a
        // colour to take back: Cancel only ends the painting.
        allRise();
        rainbowPickerOpen = false;
        colourDialogSnapshots[n - 1].taken = false;
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
        return;
    }
    // The dialog shows its colour from the opening again; its live slot,
    // run inside this call when the colour differs, repaints with it.
    // A dialog that was never opened has no colour to give back; an
    // invalid one would paint the region black.
    if (savedColors[n - 1].isValid())
        colorDialogs[n - 1].setCurrentColor(savedColors[n - 1]);
    switch (n) {
    case 1:
        allRise();
        bgColorLoops();
        allChangeColorBack();
        break;
    case 2:
        allRise();
        allChangeColorBack();
        break;
    case 3:
        bgColorLoops();
        restyleKeyPreviews();
        allRise();
        allChangeColorBack();
        break;
    case 6:
        restyleKeyPressPreview();
        allRise();
        break;
    case 7:
    case 9:
        restyleMouseoverPreview();
        allRise();
        break;
    case 11:
        set_dem_StyleSheet();
        allRise();
        break;
    case 24:
        allRise();
        rainbowGradPickerOpen = false;
        break;
    default:
        allRise();
        break;
    }
    // What was on screen when the dialog opened, whatever the live slot
    // wrote meanwhile and whichever target radio is checked now. No region
    // is made flat and no colour lands in a target it was not taken from.
    restoreDialogState(n);
    if (rowOf(n).focusAfterCancel)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

void quorvane::closeOther()
{
    for (QColorDialog &dialog : colorDialogs)
        dialog.close();
}

// An open dialog is rejected by its close, so its Cancel gives back the
// look it found; every colour accepted before stays.
void quorvane::closeEvent(QCloseEvent *event)
{
    closeOther();
    event->accept();
}
