// The looks of the "Match This" field and the "Your Entry" field. Each field's
// whole look is one style sheet: a fixed head, the font of the character's
// case, the field's own text colour and a fixed tail, joined with nothing in
// between (every fragment carries its own separators).

#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QLineEdit>
#include <QRadioButton>

using strovic::setSheet;

namespace {

const QString &kPlainHead = strovic::kTransparent;
const QString kItalicHead = QStringLiteral("background-color: transparent; font-style: italic; ");
const QString kTail = QStringLiteral(" font-size: 24pt; border: none;");

QString fieldSheet(const QString &head, const QString &font, const QString &colour)
{
    return head + font + colour + kTail;
}

} // namespace

// An empty match field, or one showing none of the 94 characters, keeps its
// look.
void quorvane::set_Match_StyleSheet()
{
    const int index = targetCharIndex();
    if (index < 0)
        return;
    setSheet(ui->leMatch, [&] { return fieldSheet(kPlainHead, caseFontOf(index), matchFieldTextStyle); });
}

// The end of a pass: both fields in italics, in the case font of the last
// target still in the match field, whatever the entry field shows itself.
void quorvane::set_Match_StyleSheet_italic()
{
    const int index = targetCharIndex();
    if (index < 0)
        return;
    const QString font = caseFontOf(index);
    setSheet(ui->leMatch, [&] { return fieldSheet(kItalicHead, font, matchFieldTextStyle); });
    setSheet(ui->leUser, [&] { return fieldSheet(kItalicHead, font, entryFieldTextStyle); });
}

// Run on every character key press, before the character is echoed: the
// sheet is only set when it changes, so a run of presses in one case costs
// no re-polish of the field.
void quorvane::set_User_StyleSheet_Uppercase()
{
    if (gameRunning)
        setSheet(ui->leUser, [&] { return fieldSheet(kPlainHead, uppercaseFontFamily, entryFieldTextStyle); });
}

void quorvane::set_User_StyleSheet_Lowercase()
{
    if (gameRunning)
        setSheet(ui->leUser, [&] { return fieldSheet(kPlainHead, lowercaseFontFamily, entryFieldTextStyle); });
}

// The entry field after its colour has changed, in the font the chosen order
// and letter set lead it to expect: a forward pass over Everything or the
// Number Line ends on shifted characters, a reverse pass on unshifted ones.
// In random order over a mixed set no one case fits, so the field keeps the
// font of the character it shows (or, while empty, of the target), which is
// the font the last key press gave it. With no order or no set chosen the
// field keeps its sheet.
void quorvane::set_User_StyleSheet()
{
    const Ui::quorvane &f = *ui;
    const bool mixedSet = f.rbAll->isChecked() || f.rbNumberLine->isChecked();
    const strovic::WatchedText *font = nullptr;
    if (f.rbForward_2->isChecked()) {
        if (mixedSet || f.rbConsonants->isChecked())
            font = &uppercaseFontFamily;
        if (f.rbVarious->isChecked())
            font = &lowercaseFontFamily;
    }
    if (f.rbReverse_2->isChecked()) {
        if (mixedSet || f.rbVarious->isChecked())
            font = &lowercaseFontFamily;
        if (f.rbConsonants->isChecked())
            font = &uppercaseFontFamily;
    }
    strovic::WatchedText shownFont;
    if (f.rbRandom_2->isChecked()) {
        if (f.rbVarious->isChecked())
            font = &lowercaseFontFamily;
        if (f.rbConsonants->isChecked())
            font = &uppercaseFontFamily;
        if (mixedSet) {
            int index = letters.indexOf(f.leUser->text());
            if (index < 0)
                index = targetCharIndex();
            shownFont = index < 0 ? lowercaseFontFamily.get() : caseFontOf(index);
            font = &shownFont;
        }
    }
    if (font)
        setSheet(f.leUser, [&] { return fieldSheet(kPlainHead, *font, entryFieldTextStyle); });
}
