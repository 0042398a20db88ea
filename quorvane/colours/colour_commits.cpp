// The colour a dialog reports, turned into the texts of the look it colours
// and shown. The rgba texts keep the blank before the closing parenthesis
// that saved themes carry; four text colours end in " );" and so give
// fragments with two semicolons, which are kept as they are.

#include "gradient_styles.h"
#include "quorvane.h"
#include "restyle.h"
#include "shadow_table.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using strovic::setSheet;
namespace shadows = strovic::shadows;

namespace {

using strovic::colours::rgbaText;

// Which of a target's gradient pair follows its colours while the region's
// gradient dialog was never opened.
enum class Follows { Neither, Plain, Both };

// One target's colours: the base (rgba) and radial (name) colours, and the
// gradient pair as far as it follows them.
void writeTarget(GradientTarget &t, const QColor &c, Follows follows, bool gradientChosen)
{
    // QColor::name() gives "#rrggbb" without alpha, so the radial colours lose transparency while
    // the rgba texts keep it.
    const QString name = c.name();
    const QString rgba = rgbaText(c);
    t.radialColour = name;
    // With Follows::Both and gradientChosen false, both gradient colours copy the new colour.
    // Dialog 6, with keyPressColours.colourChosen false, is one such case. Once gradientChosen is
    // true, only radialColour and colour change and the gradient pair keeps its own colours.
    if (follows == Follows::Both && !gradientChosen)
        t.radialGradColour = name;
    t.colour = rgba;
    // Follows::Plain (the wallpaper) takes only gradColour, so radialGradColour keeps its old
    // value.
    if (follows != Follows::Neither && !gradientChosen)
        t.gradColour = rgba;
}

using Q = quorvane;

} // namespace

// ---- region colours ----------------------------------------------------

void quorvane::newColor3(const QColor &color)
{
    // The key colour alone; the keys are rebuilt by whoever called.
    Ui::quorvane &f = *ui;
    // Two independent ifs: with both radios checked, the background and the border both take the
    // colour. With Follows::Neither and gradientChosen true, only radialColour and colour are
    // written.
    if (f.backgroundLeft->isChecked())
        writeTarget(keyColours.bg, color, Follows::Neither, true);
    if (f.borderLeft->isChecked())
        writeTarget(keyColours.border, color, Follows::Neither, true);
}

void quorvane::newColor6(const QColor &color)
{
    // Exactly one target takes the colour: the background while its radio is checked, otherwise
    // the border.
    if (ui->backgroundCenter->isChecked())
        writeTarget(keyPressColours.bg, color, Follows::Both, keyPressColours.colourChosen);
    else
        writeTarget(keyPressColours.border, color, Follows::Both, keyPressColours.colourChosen);
    showDialogColour(6);
}

void quorvane::newColor9(const QColor &color)
{
    Ui::quorvane &f = *ui;
    const QString name = color.name();
    const QString rgba = rgbaText(color);
    if (f.backgroundRight->isChecked()) {
        mouseoverColours.bg.radialColour = name;
        mouseoverColours.bg.colour = rgba;
    }
    if (f.borderRight->isChecked()) {
        mouseoverColours.border.radialColour = name;
        mouseoverColours.border.colour = rgba;
    }
    // Only backgroundRight decides where the gradient colour goes: to the background when it is
    // checked, otherwise to the border. radialGradColour is never written here.
    if (!mouseoverColours.colourChosen)
        (f.backgroundRight->isChecked() ? mouseoverColours.bg.gradColour : mouseoverColours.border.gradColour) = rgba;
    showDialogColour(9);
}

void quorvane::newColor11(const QColor &color)
{
    // The colour is stored before grad5 and bgColorLoops run, so both read the new values.
    writeTarget(finishedColours.bg, color, Follows::Both, finishedColours.colourChosen);
    grad5();
    bgColorLoops();
}

void quorvane::newColor12(const QColor &color)
{
    Ui::quorvane &f = *ui;
    // Vertical and Both write lineHighVBg, and horizontal writes lineHighHBg. With none of the
    // three radios checked nothing is stored, but the dialog colour is still shown.
    if (f.lhVerticalRadio->isChecked() || f.lhBothRadio->isChecked())
        writeTarget(lineHighVBg, color, Follows::Both, lineHighGradColorChosen);
    else if (f.lhHorizontalRadio->isChecked())
        writeTarget(lineHighHBg, color, Follows::Both, lineHighGradColorChosen);
    showDialogColour(12);
}

void quorvane::newColor13(const QColor &color)
{
    if (ui->backgroundWallpaper->isChecked())
        writeTarget(wallpaperColours.bg, color, Follows::Plain, wallpaperColours.colourChosen);
    else
        writeTarget(wallpaperColours.border, color, Follows::Plain, wallpaperColours.colourChosen);
    showDialogColour(13);
}

void quorvane::newColor16(const QColor &color)
{
    // Neither with gradientChosen true leaves both gradient colours of the highlight untouched.
    if (ui->backgroundHi->isChecked())
        writeTarget(highlightColours.bg, color, Follows::Neither, true);
    else
        writeTarget(highlightColours.border, color, Follows::Neither, true);
    grad4();
}

// The letter modes paint with the background colour, which the builder
// turns into their text colour.
void quorvane::newColor23(const QColor &color)
{
    Ui::quorvane &f = *ui;
    // Any of the four letter modes sends the colour to the background. The border test is
    // separate, so both targets can take one colour.
    if (f.rainbowBackground->isChecked() || f.rainbowEnglish->isChecked() || f.rainbowLowercase->isChecked()
        || f.rainbowUppercase->isChecked())
        writeTarget(rainbowColours.bg, color, Follows::Neither, true);
    if (f.rainbowBorder->isChecked())
        writeTarget(rainbowColours.border, color, Follows::Neither, true);
    // The rainbow region is rebuilt only after the colours are stored.
    grad8();
}

void quorvane::newColor27(const QColor &color)
{
    if (ui->backgroundGamePlay->isChecked())
        writeTarget(gamePlayColours.bg, color, Follows::Both, gamePlayColours.colourChosen);
    else
        writeTarget(gamePlayColours.border, color, Follows::Both, gamePlayColours.colourChosen);
    showDialogColour(27);
}

// ---- text colours ------------------------------------------------------

void quorvane::commitTextColour(int dialog, const QColor &c)
{
    // All three shapes are built on every call, but each case stores only one of them. Plain and
    // padded differ only in the blanks around the fragment.
    const QString doubled = QStringLiteral("color: ") + rgbaText(c, " );") + QStringLiteral(";");
    const QString plain = QStringLiteral("color: ") + rgbaText(c) + QStringLiteral(";");
    const QString padded = QStringLiteral(" color: ") + rgbaText(c) + QStringLiteral("; ");
    // Dialog numbers without a case fall to default and change nothing here.
    switch (dialog) {
    case 1:
        englishTextStyle = doubled;
        fillRainbowE();
        break;
    case 2:
        // One dialog colours both Russian cases, so both fills run again.
        uppercaseTextStyle = doubled;
        lowercaseTextStyle = doubled;
        fillRainbowUp();
        fillRainbowLow();
        break;
    // The key-press and mouse-over colours are live handlers too.
    case 4:
        keyPressEnglishTextStyle = doubled;
        showDialogColour(4);
        break;
    case 5:
        keyPressRussianTextStyle = doubled;
        showDialogColour(5);
        break;
    case 7:
        mouseoverEnglishTextStyle = plain;
        showDialogColour(7);
        break;
    case 8:
        mouseoverRussianTextStyle = plain;
        showDialogColour(8);
        break;
    case 10:
        finishedTextStyle = padded;
        bgColorLoops();
        break;
    case 15:
        // Shown at the highlight's next paint.
        highlightRussianTextStyle = padded;
        break;
    // Like case 15, nothing is repainted now.
    case 25:
        highlightEnglishTextStyle = plain;
        break;
    default:
        break;
    }
}

// One slot per dialog, because the handler table names slots by string, for example "newColor10",
// and connect looks them up by that signature.
void quorvane::newColor1(const QColor &color) { commitTextColour(1, color); }
void quorvane::newColor2(const QColor &color) { commitTextColour(2, color); }
void quorvane::newColor4(const QColor &color) { commitTextColour(4, color); }
void quorvane::newColor5(const QColor &color) { commitTextColour(5, color); }
void quorvane::newColor7(const QColor &color) { commitTextColour(7, color); }
void quorvane::newColor8(const QColor &color) { commitTextColour(8, color); }
void quorvane::newColor10(const QColor &color) { commitTextColour(10, color); }
void quorvane::newColor15(const QColor &color) { commitTextColour(15, color); }
void quorvane::newColor25(const QColor &color) { commitTextColour(25, color); }

// The game fields' text: "Match This", "Your Entry" or "Both", with their
// captions while "Include Header" is checked.
void quorvane::newColor29(const QColor &color)
{
    Ui::quorvane &f = *ui;
    const QString fragment = QStringLiteral(" color: ") + rgbaText(color) + QStringLiteral(";");
    const QString caption = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
    // The radios choose the match field, the entry field, or otherwise both. Each chosen style is
    // stored before its set_ function reads it.
    if (f.matchThisCm->isChecked()) {
        matchFieldTextStyle = fragment;
        set_Match_StyleSheet();
        // Two blanks here, one in the other captions.
        if (f.gamePlayCb->isChecked())
            strovic::restyle(f.matchThis, [&] { return QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';")
                                       + matchFieldTextStyle; });
    } else if (f.yourEntryCm->isChecked()) {
        entryFieldTextStyle = fragment;
        set_User_StyleSheet();
        // Captions are restyled only while gamePlayCb is checked. Otherwise only the field
        // stylesheets change.
        if (f.gamePlayCb->isChecked())
            strovic::restyle(f.yourEntry, [&] { return caption + entryFieldTextStyle; });
    } else {
        matchFieldTextStyle = fragment;
        entryFieldTextStyle = fragment;
        set_Match_StyleSheet();
        set_User_StyleSheet();
        if (f.gamePlayCb->isChecked()) {
            strovic::restyle(f.matchThis, [&] { return caption + matchFieldTextStyle; });
            strovic::restyle(f.yourEntry, [&] { return caption + entryFieldTextStyle; });
        }
    }
}

// ---- re-applying -------------------------------------------------------

void quorvane::newColor14(const QColor &) { grad1(); }

// The colour argument is unused: this only rebuilds and repaints. The handler table connects it to
// dialog 17's colorSelected, after the live handler akoKeysBg_4.
void quorvane::newColor17(const QColor &)
{
    grad2();
    restyleKeyPressPreview();
}

// The colour is ignored here too. The table connects this to dialog 18's colorSelected after
// akoKeysBg_5.
void quorvane::newColor18(const QColor &)
{
    grad3();
    restyleMouseoverPreview();
}

void quorvane::newColor19(const QColor &) { bgColorLoops(); }

// Connected to dialog 20's colorSelected. The rebuild comes first, then the demo sheet and the
// background loops.
void quorvane::newColor20(const QColor &)
{
    grad5();
    set_dem_StyleSheet();
    bgColorLoops();
}

// ---- shadow colours ----------------------------------------------------

namespace {

// Only the groups whose box is checked take the colour; the others keep
// theirs, their swatch and their shadows.
void colourShadowGroups(quorvane &w, std::initializer_list<shadows::Group> groups, const QColor &color)
{
    Ui::quorvane &f = *w.ui;
    for (shadows::Group group : groups) {
        const shadows::GroupControls &c = shadows::controls(group);
        // A group whose box is unchecked is skipped entirely, so its colour, swatch and shadows
        // stay as they are.
        if (!(f.*c.box)->isChecked())
            continue;
        (w.*c.state).colour = color.name();
        // The state is written before the swatch and applyShadowGroup run, so both read the new
        // colour.
        strovic::restyle((f.*c.swatch), [&] { return QStringLiteral("background-color: ") + (w.*c.state).colour + QStringLiteral(";"); });
        w.applyShadowGroup(group);
    }
}

} // namespace

void quorvane::newColor26(const QColor &color)
{
    using G = shadows::Group;
    // The nine keyboard groups. Each one changes only if its box is checked.
    colourShadowGroups(*this,
                       {G::EnglishLegends, G::UppercaseLegends, G::LowercaseLegends, G::UppercaseCells,
                        G::LowercaseCells, G::OddKeys, G::EvenKeys, G::UppercaseCellBgs, G::LowercaseCellBgs},
                       color);
}

void quorvane::newColor30(const QColor &color)
{
    using G = shadows::Group;
    // The four game-field groups, for the game-play shadow dialog.
    colourShadowGroups(*this, {G::MatchField, G::MatchBox, G::EntryField, G::EntryBox}, color);
}

// ---- the special keys --------------------------------------------------

void quorvane::otherKeys()
{
    Ui::quorvane &f = *ui;
    // Each of the nine special keys takes englishTextStyle alone, with no font family added.
    for (QWidget *w : std::initializer_list<QWidget *>{f.labelCapsLock, f.labelSpacebar, f.labelEnter,
                                                       f.labelBackSpace, f.labelTab, f.underscore_left,
                                                       f.underscore_right, f.labelShiftLeft, f.labelShiftRight})
        strovic::restyle(w, [&] { return englishTextStyle; });
}
