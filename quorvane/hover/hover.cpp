// The window's answers to the pointer passing over its widgets. The main
// window watches the ABC bar cells, the key shields, the special-key
// captions, the sound samples, the tab labels, six border-width spin boxes,
// the display-mode boxes and a few click targets (which answer clicks only),
// and reacts here when the pointer enters or leaves one of them:
//   - a key or an ABC bar cell shows the mouseover look and gives it back on
//     leaving, or, while a rainbow colour dialog is open, takes the rainbow
//     brush (the paint stays: leaving does nothing then);
//   - a sound sample plays its sound, an unselected tab label lights up, a
//     spin box takes the keyboard focus, a display-mode box turns its word
//     blue.
// No event is ever consumed: clicks on watched labels still reach the click
// routing. Every other event type returns at once, because the watched
// widgets get all their paint and mouse-move events through here.

#include "flag_text.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace layout = strovic::layout;
using strovic::chosen;
using strovic::kTransparent;
using strovic::setMovieOn;
using strovic::setSheet;

namespace {

// Key 26 (я, Я) is also shown on its own by the "A key's map" panel, and its
// sample follows every paint of the key.
constexpr int kSampleKey = 26;
constexpr int kSampleLower = 32; // я
constexpr int kSampleUpper = 65; // Я
// Ъ alone among the cells also paints its key's Latin legend.
constexpr int kHardSignUpper = 60;
constexpr int kHardSignKey = 41;
// The T key gives its two characters back in the other order; both orders
// end in the same looks.
constexpr int kLowerRestoredFirst = 20;

template <class T>
int indexIn(const QList<T *> &list, const QObject *object)
{
    const auto it = std::find(list.cbegin(), list.cend(), object);
    return it == list.cend() ? -1 : int(it - list.cbegin());
}

// ---- which widget is it --------------------------------------------------

enum class Role { None, Cell, Shield, Caption, Preview, Tab, SpinBox, ModeBox };

struct Target {
    Role role = Role::None;
    int number = 0; // character index, key number or row of its table
};

struct Preview {
    QLabel *Ui::quorvane::*label;
    void (quorvane::*play)();
};

const Preview kPreviews[] = {
    {&Ui::quorvane::playBark, &quorvane::audioPlayBark},
    {&Ui::quorvane::playBubble, &quorvane::audioPlayBubble},
    {&Ui::quorvane::playChime1, &quorvane::audioPlayChime1},
    {&Ui::quorvane::playExplosion, &quorvane::audioPlayExplosion},
    {&Ui::quorvane::playMeow, &quorvane::audioPlayMeow},
    {&Ui::quorvane::playPhoton, &quorvane::audioPlayPhoton},
    {&Ui::quorvane::playPhoton2, &quorvane::audioPlayPhoton2},
    {&Ui::quorvane::playQuack, &quorvane::audioPlayQuack},
    {&Ui::quorvane::playTypewriter, &quorvane::audioPlayTypewriter},
    {&Ui::quorvane::playUploadedAudio, &quorvane::audioUploadedAudio},
    {&Ui::quorvane::playUploadedAudioPulse, &quorvane::audioUploadedAudioPulse},
    {&Ui::quorvane::playWhistle, &quorvane::audioPlayWhistle},
    {&Ui::quorvane::playMinigun, &quorvane::audioPlayMinigun},
};

QLabel *Ui::quorvane::*const kTabs[] = {
    &Ui::quorvane::labelTab1, &Ui::quorvane::labelTab2, &Ui::quorvane::labelTab3, &Ui::quorvane::labelTab4,
    &Ui::quorvane::labelTab5, &Ui::quorvane::labelTab6, &Ui::quorvane::labelTab7, &Ui::quorvane::labelTab8,
    &Ui::quorvane::labelTab9, &Ui::quorvane::labelTab10,
};

// The border widths of colour regions 1..5 and 27 take the keyboard focus
// under the pointer, so the wheel and the arrow keys reach them at once.
QSpinBox *Ui::quorvane::*const kFocusSpinBoxes[] = {
    &Ui::quorvane::spinBox1, &Ui::quorvane::spinBox2, &Ui::quorvane::spinBox3,
    &Ui::quorvane::spinBox4, &Ui::quorvane::spinBox5, &Ui::quorvane::spinBox27,
};

// The pointer over a display-mode box turns the word under it blue. The
// blanks differ from word to word.
struct ModeWord {
    QLabel *Ui::quorvane::*box;
    QLabel *Ui::quorvane::*word;
    const char *over;
    const char *away;
};

const ModeWord kModeWords[] = {
    {&Ui::quorvane::rcNone, &Ui::quorvane::none, " color:blue; font: 9pt 'MS Shell Dlg 2' ; ",
     " color:black;  font: 9pt 'MS Shell Dlg 2' ; "},
    {&Ui::quorvane::rcRussian, &Ui::quorvane::russian2, " color:blue; font: 9pt 'MS Shell Dlg 2' ; ",
     " color:black; font: 9pt 'MS Shell Dlg 2' ; "},
    {&Ui::quorvane::rcEnglish, &Ui::quorvane::english, " color:blue; font: 9pt 'MS Shell Dlg 2' ; ",
     " color:black; font: 9pt 'MS Shell Dlg 2' ; "},
    {&Ui::quorvane::rcBoth, &Ui::quorvane::both, " color:blue;  font: 9pt 'MS Shell Dlg 2' ; ",
     " color:black; font: 9pt 'MS Shell Dlg 2' ; "},
};

template <class T, std::size_t N>
int rowOf(T *Ui::quorvane::*const (&table)[N], const Ui::quorvane &ui, const QObject *object)
{
    for (std::size_t row = 0; row < N; ++row)
        if (ui.*table[row] == object)
            return int(row);
    return -1;
}

// A chain of pointer comparisons, made only for Enter and Leave.
Target targetOf(const quorvane &w, const QObject *watched)
{
    const Ui::quorvane &ui = *w.ui;
    if (const int index = indexIn(w.abcCells, watched); index >= 0)
        return {Role::Cell, index};
    if (const int index = indexIn(w.keyShields, watched); index >= 0)
        return {Role::Shield, index + 1};
    for (int key = layout::BackSpace; key <= layout::Spacebar; ++key)
        if (w.englishLegends.at(layout::keyListPosition(key)) == watched)
            return {Role::Caption, key};
    for (std::size_t row = 0; row < std::size(kPreviews); ++row)
        if (ui.*kPreviews[row].label == watched)
            return {Role::Preview, int(row)};
    if (const int row = rowOf(kTabs, ui, watched); row >= 0)
        return {Role::Tab, row};
    if (const int row = rowOf(kFocusSpinBoxes, ui, watched); row >= 0)
        return {Role::SpinBox, row};
    for (std::size_t row = 0; row < std::size(kModeWords); ++row)
        if (ui.*kModeWords[row].box == watched)
            return {Role::ModeBox, int(row)};
    return {};
}

// ---- mouseover look ------------------------------------------------------

// The Latin legend, background and image of a character key (1..47), shared
// by the key and the cell routes.
void showKeyFaceMouseover(quorvane &w, int key)
{
    setSheet(w.englishLegends.at(key - 1), [&] { return w.mouseoverEnglishTextStyle + w.englishFontFamily; });
    setSheet(w.keyBackgrounds.at(key - 1),
             [&] { return w.keyRadiusPrefix + w.mouseoverColours.bg.sheet + w.mouseoverColours.border.sheet; });
    QLabel *image = w.keyImages.at(key - 1);
    if (chosen(w.mouseoverImage.chosen)) {
        strovic::setShown(image, true);
        setMovieOn(image, &w.mouseoverImage.movie);
    } else {
        strovic::setShown(image, false);
    }
}

// The readout of a letter's place in the alphabet; other characters clear it.
void showLetterNumber(quorvane &w, int index)
{
    const int letter = layout::alphabetNumber(index);
    if (letter > 0) {
        w.letterNumberText = QString::number(letter);
        w.letterOAlphabet();
    } else {
        w.letterOAlphabetNone();
    }
}

// The whole key: both characters, their cells, and the home-row mark.
void showKeyMouseover(quorvane &w, int key)
{
    const int lower = layout::unshiftedIndexOnKey(key);
    const int upper = layout::shiftedIndexOnKey(key);
    if (lower < 0 || upper < 0)
        return;
    showLetterNumber(w, lower);
    for (int index : {upper, lower}) {
        setSheet(w.abcCellBackgrounds.at(index), [&] { return w.abcCellRadiusPrefix + w.mouseoverColours.bg.sheet; });
        setSheet(w.abcCells.at(index), [&] { return w.mouseoverRussianTextStyle + w.caseFontOf(index); });
    }
    for (int index : {upper, lower})
        setSheet(w.russianLegends.at(index), [&] { return w.mouseoverRussianTextStyle + w.caseFontOf(index); });
    showKeyFaceMouseover(w, key);
    if (QLabel *mark = w.homeRowMark(key))
        setSheet(mark, [&] { return w.mouseoverEnglishTextStyle + w.englishFontFamily; });
}

void clearKeyMouseover(quorvane &w, int key)
{
    const int lower = layout::unshiftedIndexOnKey(key);
    const int upper = layout::shiftedIndexOnKey(key);
    if (lower < 0 || upper < 0)
        return;
    const bool lowerFirst = key == kLowerRestoredFirst;
    w.restoreCharacter(lowerFirst ? lower : upper);
    w.restoreCharacter(lowerFirst ? upper : lower);
}

// One character through its cell: it becomes the current character, and
// its cell and legend show it a little larger.
void showCharacterMouseover(quorvane &w, int index)
{
    const int key = layout::keyNumberForCharacter(index);
    if (key == 0)
        return;
    const QString font = w.caseFontOf(index);
    w.currentCharIndex = index;
    showLetterNumber(w, index);
    setSheet(w.abcCellBackgrounds.at(index), [&] { return w.abcCellRadiusPrefix + w.mouseoverColours.bg.sheet; });
    setSheet(w.abcCells.at(index), [&] { return w.mouseoverRussianTextStyle + w.mouseoverCellFont + font; });
    setSheet(w.russianLegends.at(index), [&] { return w.mouseoverRussianTextStyle + w.mouseoverLegendFont + font; });
    showKeyFaceMouseover(w, key);
}

// ---- rainbow painting ----------------------------------------------------

bool rainbowPaintMode(const quorvane &w)
{
    return w.rainbowPickerOpen || w.rainbowGradPickerOpen;
}

// Background and border of a key (1..54) by the checked paint target; the
// ABC bar cells of both characters show the key's background entry.
void paintKeyBackground(quorvane &w, int key)
{
    const Ui::quorvane &ui = *w.ui;
    const std::size_t k = std::size_t(key - 1);
    bool cells = true;
    if (ui.rainbowBoth->isChecked()) {
        strovic::paint(w.rainbowKeyBorderSheets[k], w.rainbowColours.border.sheet);
        strovic::paint(w.rainbowKeyBgSheets[k], w.rainbowColours.bg.sheet);
    } else if (ui.rainbowBorder->isChecked()) {
        strovic::paint(w.rainbowKeyBorderSheets[k], w.rainbowColours.border.sheet);
        cells = false;
    } else if (ui.rainbowBackground->isChecked()) {
        strovic::paint(w.rainbowKeyBgSheets[k], w.rainbowColours.bg.sheet);
    } else {
        return;
    }
    const auto keySheet = [&] { return w.paintedKeyLook(k); };
    setSheet(w.keyBackgrounds.at(layout::keyListPosition(key)), keySheet);
    const int lower = layout::unshiftedIndexOnKey(key);
    const int upper = layout::shiftedIndexOnKey(key);
    if (cells && lower >= 0 && upper >= 0) {
        const auto cellSheet = [&] { return w.abcCellRadiusPrefix + w.rainbowKeyBgSheets[k]; };
        setSheet(w.abcCellBackgrounds.at(lower), cellSheet);
        setSheet(w.abcCellBackgrounds.at(upper), cellSheet);
    }
    if (key == kSampleKey)
        w.drawKeyMapLook(quorvane::KeyMapLook::Paint);
}

// The Latin legend or caption of a key (1..54), with the home-row marks and
// the sample key.
void paintKeyLegend(quorvane &w, int key)
{
    const Ui::quorvane &ui = *w.ui;
    if (!ui.rainbowEnglish->isChecked())
        return;
    const std::size_t k = std::size_t(key - 1);
    strovic::paint(w.rainbowEnglishTextStyles[k], w.englishTextStyle);
    setSheet(w.englishLegends.at(layout::keyListPosition(key)), [&] { return w.rainbowEnglishTextStyles[k] + w.englishFontFamily; });
    if (key == layout::HomeKeyLeft) {
        strovic::paint(w.rainbowUnderscoreLeftTextStyle, w.englishTextStyle);
        setSheet(ui.underscore_left, [&] { return w.rainbowUnderscoreLeftTextStyle + w.englishFontFamily; });
    } else if (key == layout::HomeKeyRight) {
        strovic::paint(w.rainbowUnderscoreRightTextStyle, w.englishTextStyle);
        setSheet(ui.underscore_right, [&] { return w.rainbowUnderscoreRightTextStyle + w.englishFontFamily; });
    } else if (key == kSampleKey) {
        setSheet(ui.aKeysMap4, [&] { return kTransparent + w.rainbowEnglishTextStyles[k] + w.englishFontFamily; });
    }
}

// One character (0..93) in the text colour of its case, when the target of
// its case is checked.
void paintCharacter(quorvane &w, int index)
{
    const Ui::quorvane &ui = *w.ui;
    const bool lower = layout::isUnshifted(index);
    if (!(lower ? ui.rainbowLowercase : ui.rainbowUppercase)->isChecked())
        return;
    strovic::WatchedText &style = w.rainbowLetterTextStyles[std::size_t(index)];
    strovic::paint(style, lower ? w.lowercaseTextStyle : w.uppercaseTextStyle);
    const auto sheet = [&] { return style + w.caseFontOf(index); };
    setSheet(w.russianLegends.at(index), sheet);
    setSheet(w.abcCells.at(index), sheet);
    if (index == kSampleLower)
        setSheet(ui.aKeysMap3, [&] { return kTransparent + style + w.lowercaseFontFamily; });
    else if (index == kSampleUpper)
        setSheet(ui.aKeysMap2, [&] { return kTransparent + style + w.uppercaseFontFamily; });
}

void paintKey(quorvane &w, int key)
{
    paintKeyBackground(w, key);
    paintKeyLegend(w, key);
    const int lower = layout::unshiftedIndexOnKey(key);
    const int upper = layout::shiftedIndexOnKey(key);
    if (lower >= 0 && upper >= 0) {
        paintCharacter(w, lower);
        paintCharacter(w, upper);
    }
}

// Through a cell: the key of the character and the character itself, but
// not its case twin and (Ъ apart) not the key's Latin legend.
void paintThroughCell(quorvane &w, int index)
{
    const int key = layout::keyNumberForCharacter(index);
    if (key == 0)
        return;
    paintKeyBackground(w, key);
    if (index == kHardSignUpper)
        paintKeyLegend(w, kHardSignKey);
    paintCharacter(w, index);
}

} // namespace

bool quorvane::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    const bool enter = type == QEvent::Enter;
    const Target target = targetOf(*this, watched);
    const int n = target.number;

    switch (target.role) {
    case Role::Cell:
        if (rainbowPaintMode(*this)) {
            if (enter)
                paintThroughCell(*this, n);
        } else if (enter) {
            showCharacterMouseover(*this, n);
        } else {
            restoreCharacter(n);
        }
        break;
    case Role::Shield:
        if (rainbowPaintMode(*this)) {
            if (enter)
                paintKey(*this, n);
        } else if (enter) {
            showKeyMouseover(*this, n);
        } else {
            clearKeyMouseover(*this, n);
        }
        break;
    case Role::Caption:
        if (enter && rainbowPaintMode(*this))
            paintKey(*this, n);
        break;
    case Role::Preview:
        if (enter)
            (this->*kPreviews[n].play)();
        break;
    case Role::Tab:
        // The selected tab keeps its look; the click that selects a tab
        // restyles all ten.
        if (tabSelected[std::size_t(n)] == QLatin1String("0")) {
            const bool odd = n % 2 == 0; // tab n + 1
            setSheet(ui->*kTabs[n], [&] { return enter ? (odd ? oddTabHoverSheet : evenTabHoverSheet)
                                          : (odd ? oddTabSheet : evenTabSheet); });
        }
        break;
    case Role::SpinBox:
        if (enter)
            (ui->*kFocusSpinBoxes[n])->setFocus(Qt::MouseFocusReason);
        else
            (ui->*kFocusSpinBoxes[n])->clearFocus();
        break;
    case Role::ModeBox:
        setSheet(ui->*kModeWords[n].word,
                 QString::fromLatin1(enter ? kModeWords[n].over : kModeWords[n].away));
        break;
    case Role::None:
        break;
    }
    return false;
}
