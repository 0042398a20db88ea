// Opening the colour dialogs and their live colours: while the learner
// points at colours in a dialog, what the dialog colours follows at once.
// Each live handler takes the colour into members (the region dialogs into
// the colour members of their region's chosen target, the text dialogs into
// a text colour fragment, the shadow dialogs into the shadow groups that are
// on), then shows what those members colour (showDialogColour). Cancel puts
// back the members the pointing changed and runs the second half alone.

#include "colour_regions.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>

using strovic::kTransparent;
using strovic::setSheet;
namespace colours = strovic::colours;

namespace {

using Q = quorvane;
using R = ColourRegion;
using G = GradientTarget;
using F = Ui::quorvane;
using FlagMember = strovic::Field<strovic::WatchedFlag>;

// Colour as text: the rgba form the fragments are made of, and the #rrggbb
// name (alpha dropped) of the radial colours and the shadows.
using strovic::colours::rgbaText;

QString nameText(const QColor &c)
{
    return c.name();
}

// The dialog that picks a region's gradient colour, and the flag its opening
// sets: from then on the region's base colour dialog no longer copies its
// colour into the gradient colour.
struct GradientDialog {
    int dialog;
    int region;
    FlagMember chosen;
};

// clang-format off
const GradientDialog kGradientDialogs[] = {
    {14, 1,  strovic::at(&Q::keyColours, &R::colourChosen)},
    {17, 2,  strovic::at(&Q::keyPressColours, &R::colourChosen)},
    {18, 3,  strovic::at(&Q::mouseoverColours, &R::colourChosen)},
    {19, 4,  strovic::at(&Q::highlightColours, &R::colourChosen)},
    {20, 5,  strovic::at(&Q::finishedColours, &R::colourChosen)},
    {21, 6,  &Q::lineHighGradColorChosen},
    {22, 7,  strovic::at(&Q::wallpaperColours, &R::colourChosen)},
    {24, 8,  strovic::at(&Q::rainbowColours, &R::colourChosen)},
    {28, 27, strovic::at(&Q::gamePlayColours, &R::colourChosen)},
};
// clang-format on

const GradientDialog *gradientDialog(int dialog)
{
    for (const GradientDialog &row : kGradientDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}

// The base colour dialogs of the regions whose live handler is here.
enum class BaseForms {
    ByType, // the name form at the centred radial type, else the rgba form; one form only
    Both,   // both forms into the base colours
};

struct BaseDialog {
    int dialog;
    int region;
    FlagMember gradientChosen; // while false, the colour goes into the gradient colours too
    BaseForms forms;
    bool copiesRadialGradient; // the copy takes the name form too (region 4's does not)
};

// clang-format off
const BaseDialog kBaseDialogs[] = {
    { 3, 1, strovic::at(&Q::keyColours, &R::colourChosen),       BaseForms::ByType, true},
    {11, 5, strovic::at(&Q::finishedColours, &R::colourChosen),  BaseForms::Both,   true},
    {16, 4, strovic::at(&Q::highlightColours, &R::colourChosen), BaseForms::Both,   false},
    {23, 8, strovic::at(&Q::rainbowColours, &R::colourChosen),   BaseForms::Both,   true},
};
// clang-format on

const BaseDialog &baseDialog(int dialog)
{
    for (const BaseDialog &row : kBaseDialogs)
        if (row.dialog == dialog)
            return row;
    return kBaseDialogs[0];
}

// Whether a live colour goes into this target of the region now. The
// rainbow brush's letter targets count as its background; the targets
// without a radio of their own (finished keys, line bars) follow the
// choice they are built by.
bool targetChosen(const F &f, int region, const colours::Target &t)
{
    if (region == 8) {
        if (t.surface == colours::Surface::Border)
            return f.rainbowBorder->isChecked();
        return f.rainbowBackground->isChecked() || f.rainbowEnglish->isChecked() || f.rainbowLowercase->isChecked()
            || f.rainbowUppercase->isChecked();
    }
    if (t.radio)
        return (f.*t.radio)->isChecked();
    return t.build.holds(f);
}

// One shadow group's colour: its switch, its group, its swatch and,
// for the game fields, the slot that puts its shadow on again.
struct ShadowColour {
    int dialog;
    QCheckBox *F::*box;
    ShadowGroupState Q::*group;
    QLabel *F::*swatch;
    void (Q::*reapply)();
};

// clang-format off
const ShadowColour kShadowColours[] = {
    {26, &F::textShadowEnglish,         &Q::englishLegendShadow,   &F::textShadowEnglishDisplay,           nullptr},
    {26, &F::textShadowQuorvane,        &Q::uppercaseLegendShadow, &F::textShadowQuorvaneDisplay,          nullptr},
    {26, &F::textShadowQuorvaneLow,     &Q::lowercaseLegendShadow, &F::textShadowQuorvaneLowDisplay,       nullptr},
    {26, &F::textShadowQuorvaneAbc,     &Q::uppercaseCellShadow,   &F::textShadowQuorvaneAbcDisplay,       nullptr},
    {26, &F::textShadowQuorvaneLowAbc,  &Q::lowercaseCellShadow,   &F::textShadowQuorvaneLowAbcDisplay,    nullptr},
    {26, &F::shadowKeys,                &Q::oddKeyShadow,          &F::textShadowEnglishBgDisplay,         nullptr},
    {26, &F::shadowKeys_2,              &Q::evenKeyShadow,         &F::textShadowEnglishBgDisplay_2,       nullptr},
    {26, &F::textShadowQuorvaneAbcBg,   &Q::uppercaseCellBgShadow, &F::textShadowQuorvaneAbcBgDisplay,     nullptr},
    {26, &F::textShadowQuorvaneLowAbcBg, &Q::lowercaseCellBgShadow, &F::textShadowQuorvaneLowAbcBgDisplay,  nullptr},
    {30, &F::tsGamePlayText,            &Q::matchFieldShadow,      &F::tsDisplayGpText,                    &Q::tsGamePlayText_function},
    {30, &F::tsGamePlayBg,              &Q::matchBoxShadow,        &F::tsDisplayGpBg,                      &Q::tsGamePlayBg_function},
    {30, &F::tsGamePlayText_2,          &Q::entryFieldShadow,      &F::tsDisplayGpText_2,                  &Q::tsGamePlayText_2_function},
    {30, &F::tsGamePlayBg_2,            &Q::entryBoxShadow,        &F::tsDisplayGpBg_2,                    &Q::tsGamePlayBg_2_function},
};
// clang-format on

} // namespace

void quorvane::openColorDialog(int dialog)
{
    QColorDialog &d = colorDialogs[dialog - 1];
    // A click on the swatch of a dialog that is open already must not take
    // the colour being tried out for the one to go back to.
    const bool opening = !d.isVisible() || !isPointingNoted(dialog);
    // Every shown dialog comes to the front before this one opens.
    allRise();
    // Never exec(): the window must go on taking the pointer (the rainbow
    // brush paints keys while its dialogs are open).
    d.open();
    if (dialog == 24) {
        if (ui->rainbowBackground->isChecked())
            d.setWindowTitle(QStringLiteral("Rainbow Background Gradient 2"));
        if (ui->rainbowBorder->isChecked())
            d.setWindowTitle(QStringLiteral("Rainbow Border Gradient 2"));
    }
    if (const GradientDialog *gradient = gradientDialog(dialog))
        gradient->chosen.of(*this) = true;
    if (dialog == 23)
        rainbowPickerOpen = true;
    if (dialog == 24)
        rainbowGradPickerOpen = true;
    // From now on the learner's pointing is noted, for Cancel.
    if (opening)
        saveDialogState(dialog);
}

void quorvane::liveBaseColour(int dialog, const QColor &color)
{
    const BaseDialog &row = baseDialog(dialog);
    const colours::Region &r = colours::region(row.region);
    const QString rgba = rgbaText(color);
    const QString name = nameText(color);
    const bool copy = !row.gradientChosen.of(*this);
    const bool radialOnly = row.forms == BaseForms::ByType && (ui->*r.typeSlider)->value() == 4;
    for (const colours::Target &t : r.targets) {
        if (!t.exists() || !targetChosen(*ui, row.region, t))
            continue;
        GradientTarget &g = t.of(*this);
        if (row.forms == BaseForms::Both || radialOnly) {
            g.radialColour = name;
            if (copy && row.copiesRadialGradient)
                g.radialGradColour = name;
        }
        if (row.forms == BaseForms::Both || !radialOnly) {
            g.colour = rgba;
            if (copy)
                g.gradColour = rgba;
        }
    }
    showDialogColour(dialog);
}

void quorvane::liveGradientColour(int dialog, const QColor &color)
{
    const GradientDialog *row = gradientDialog(dialog);
    if (!row)
        return;
    const colours::Region &r = colours::region(row->region);
    const QString rgba = rgbaText(color);
    const QString name = nameText(color);
    for (const colours::Target &t : r.targets) {
        if (!t.exists() || !targetChosen(*ui, row->region, t))
            continue;
        GradientTarget &g = t.of(*this);
        g.radialGradColour = name;
        g.gradColour = rgba;
    }
    showDialogColour(dialog);
}

// The legend colours close their rgba text with " );", so the fragments
// built from them end in two semicolons; the keyboard theme keeps them so.
void quorvane::akoKeysEng_2(const QColor &color)
{
    englishTextStyle = QStringLiteral("color: ") + rgbaText(color, " );") + QStringLiteral(";");
    showDialogColour(1);
}

// Every Russian character, lower case too, takes the upper-case fragment.
void quorvane::akoKeysQrv_2(const QColor &color)
{
    uppercaseTextStyle = QStringLiteral("color: ") + rgbaText(color, " );") + QStringLiteral(";");
    lowercaseTextStyle = uppercaseTextStyle;
    showDialogColour(2);
}

void quorvane::akoFinishedKeysColor(const QColor &color)
{
    finishedTextStyle = QStringLiteral(" color: ") + rgbaText(color) + QStringLiteral("; ");
    showDialogColour(10);
}

void quorvane::akoKeysQrv_3(const QColor &color)
{
    highlightRussianTextStyle = QStringLiteral("color: ") + rgbaText(color) + QStringLiteral(";");
    showDialogColour(15);
}

void quorvane::akoKeysEng_25(const QColor &color)
{
    highlightEnglishTextStyle = QStringLiteral("color: ") + rgbaText(color) + QStringLiteral(";");
    showDialogColour(25);
}

// "Match This", "Your Entry" or, with neither checked, "Both".
void quorvane::ako29(const QColor &color)
{
    Ui::quorvane &f = *ui;
    const QString style = QStringLiteral("color: ") + rgbaText(color) + QStringLiteral(";");
    const bool match = f.matchThisCm->isChecked();
    const bool entry = !match && f.yourEntryCm->isChecked();
    if (!entry)
        matchFieldTextStyle = style;
    if (!match)
        entryFieldTextStyle = style;
    showDialogColour(29);
}

void quorvane::liveShadowColours(int dialog, const QColor &color)
{
    for (const ShadowColour &row : kShadowColours)
        if (row.dialog == dialog && (ui->*row.box)->isChecked())
            (this->*row.group).colour = nameText(color);
    showDialogColour(dialog);
}

void quorvane::showDialogColour(int dialog)
{
    Ui::quorvane &f = *ui;
    // A look's two Russian preview letters, both in the upper-case family.
    const auto russianPreviews = [&](QLabel *upper, QLabel *lower, const strovic::WatchedText &colour) {
        const auto preview = [&] { return kTransparent + colour + previewRussianFont + uppercaseFontFamily; };
        setSheet(upper, preview);
        setSheet(lower, preview);
    };
    if (const GradientDialog *gradient = gradientDialog(dialog)) {
        rebuildRegion(gradient->region);
        // The gradient of the keys repaints them all, without the golden
        // highlight, which comes back when it is next applied.
        if (gradient->region == 1)
            restyleKeysFromKeySheets();
        return;
    }
    switch (dialog) {
    case 1: {
        setSheet(f.demoLetter1_2, [&] { return latinPreviewStyle(englishTextStyle); });
        const auto legend = [&] { return kTransparent + englishTextStyle + englishFontFamily; };
        setSheet(f.aKeysMap4, legend);
        for (QLabel *label : qAsConst(englishLegends))
            setSheet(label, legend);
        for (QLabel *mark : {f.underscore_right, f.underscore_left})
            setSheet(mark, [&] { return englishTextStyle + englishFontFamily; });
        fillRainbowE();
        break;
    }
    case 2: {
        // Every Russian character takes the upper-case family here.
        setSheet(f.demoLetter2_2, [&] { return kTransparent + uppercaseTextStyle + previewRussianFont + uppercaseFontFamily; });
        setSheet(f.aKeysMap2, [&] { return kTransparent + uppercaseTextStyle + uppercaseFontFamily; });
        setSheet(f.demoLetter3_2, [&] { return kTransparent + lowercaseTextStyle + previewRussianFont + uppercaseFontFamily; });
        setSheet(f.aKeysMap3, [&] { return kTransparent + lowercaseTextStyle + uppercaseFontFamily; });
        setSheet(f.demoLetter4UpperCase, [&] { return kTransparent + uppercaseTextStyle + previewRussianFont + uppercaseFontFamily; });
        setSheet(f.demoLetter4LowerCase, [&] { return kTransparent + lowercaseTextStyle + previewRussianFont + uppercaseFontFamily; });
        const auto letter = [&] { return uppercaseTextStyle + uppercaseFontFamily; };
        for (int i = 0; i < russianLegends.size() && i < abcCells.size(); ++i) {
            setSheet(russianLegends[i], letter);
            setSheet(abcCells[i], letter);
        }
        bgColorLoops();
        fillRainbowUp();
        fillRainbowLow();
        break;
    }
    case 3:
    case 11:
    case 16:
    case 23: {
        const int region = baseDialog(dialog).region;
        rebuildRegion(region);
        if (region == 1) {
            // The builder of the keys restyles only its previews.
            restyleKeysFromKeySheets();
            if (goldenHighlightOn)
                goldHighOn();
        }
        break;
    }
    case 4:
        goldKeyPressEnglishTextStyle = keyPressEnglishTextStyle;
        restyleKeyPressPreview();
        break;
    case 5:
        goldKeyPressRussianTextStyle = keyPressRussianTextStyle;
        russianPreviews(f.demoLetter2, f.demoLetter3, keyPressRussianTextStyle);
        break;
    case 6:
        grad2();
        break;
    case 7:
        restyleMouseoverPreview();
        break;
    case 8:
        russianPreviews(f.demoLetter2_3, f.demoLetter3_3, mouseoverRussianTextStyle);
        break;
    case 9:
        grad3();
        break;
    case 10:
        // The ABC bar letters already finished take the colour when they are
        // next restyled; the drill letters show it at once.
        set_dem_StyleSheet();
        break;
    case 12:
        grad6();
        break;
    case 13:
        grad7();
        break;
    case 15: {
        // The lower-case preview too takes the upper-case family.
        const auto preview = [&] {
            return kTransparent + highlightRussianTextStyle + previewHighlightFont + uppercaseFontFamily;
        };
        setSheet(f.demoLetterHiUpD, preview);
        setSheet(f.demoLetterHiLowD, preview);
        break;
    }
    case 25:
        setSheet(f.demoLetterHiE, [&] { return latinPreviewStyle(highlightEnglishTextStyle); });
        break;
    case 26:
    case 30:
        // The groups that are on show their colour; the others keep theirs,
        // their swatch and their shadows.
        for (const ShadowColour &row : kShadowColours) {
            if (row.dialog != dialog || !(f.*row.box)->isChecked())
                continue;
            setSheet(f.*row.swatch, [&] { return QStringLiteral("background-color: ") + (this->*row.group).colour + QStringLiteral(";"); });
            if (row.reapply)
                (this->*row.reapply)();
        }
        break;
    case 27:
        grad27();
        break;
    case 29: {
        // The captions above the fields always show the match field's colour.
        const QString caption = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
        const bool match = f.matchThisCm->isChecked();
        const bool entry = !match && f.yourEntryCm->isChecked();
        if (!entry)
            set_Match_StyleSheet();
        if (!match)
            set_User_StyleSheet();
        if (f.gamePlayCb->isChecked()) {
            if (!entry)
                setSheet(f.matchThis, [&] { return caption + matchFieldTextStyle; });
            if (!match)
                setSheet(f.yourEntry, [&] { return caption + matchFieldTextStyle; });
        }
        break;
    }
    default:
        break;
    }
}
