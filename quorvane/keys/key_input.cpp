// The physical keyboard and the on-screen answer to a key press: a key
// selects one of the 94 characters by where it sits on the keyboard, its
// character is pressed on screen (readout, keypress look, keypress image,
// golden re-highlight, flash restore, key sound), and in the "Constant" key
// light mode the release of the key puts both its characters back at rest.

#include "flag_text.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "sounds.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace layout = strovic::layout;
using strovic::layout::isCharacterIndex;
using strovic::chosen;
using strovic::setMovieOn;
using strovic::setSheet;

namespace {

constexpr int kLowercaseLetters = 33;

QByteArray restoreSlotName(int index)
{
    return QByteArrayLiteral("changeColorBack") + QByteArray::number(index + 1);
}

} // namespace

// The event's text is never read: with a Russian system layout it would be
// the Cyrillic letter, and the key is found by position instead.
void quorvane::keyPressEvent(QKeyEvent *event)
{
    const int index = layout::characterIndexForKey(event->key(), event->modifiers(), event->nativeScanCode());
    if (isCharacterIndex(index)) {
        // The entry field takes the font of the character's case before the
        // character is echoed into it.
        if (layout::isUnshifted(index))
            set_User_StyleSheet_Lowercase();
        else
            set_User_StyleSheet_Uppercase();
        currentCharIndex = index;
        pressCharacter(index);
        if (gameRunning && isCharacterIndex(currentCharIndex)) {
            ui->leUser->setText(letters.at(currentCharIndex));
            entryStage = EntryStage::Unjudged;
        }
    }
    // Every key press, also one that types no character (Space, Shift), may
    // judge an entry not judged yet: the difficulty decides which.
    judgeEntry(event->key());
}

// Both characters of the released key go back to rest: the one the key gives
// in this Shift state first, its case partner second, except on 9, 0, minus
// and equals, where the partner goes first.
void quorvane::keyReleaseEvent(QKeyEvent *event)
{
    if (!ui->keyConstant->isChecked())
        return;
    const int index = layout::characterIndexForKey(event->key(), event->modifiers(), event->nativeScanCode());
    if (!isCharacterIndex(index))
        return;
    const int twin = layout::twinIndex(index);
    const int key = layout::keyNumberForCharacter(index);
    const bool twinFirst = key >= layout::Key9 && key <= layout::KeyEquals;
    restoreCharacter(twinFirst ? twin : index);
    restoreCharacter(twinFirst ? index : twin);
}

void quorvane::pressCharacter(int index)
{
    const int key = layout::keyNumberForCharacter(index);
    if (key == 0)
        return;
    const std::size_t i = std::size_t(index);
    const QString font = caseFontOf(index);

    // Letter-number readout. A lower-case letter shows the index last stored
    // (a press from the hint leaves it as it was); an upper-case one its own.
    if (index < kLowercaseLetters) {
        numToString();
    } else if (index < 2 * kLowercaseLetters) {
        letterNumberText = QString::number(layout::alphabetNumber(index));
        letterOAlphabet();
    }

    setSheet(abcCellBackgrounds.at(index),
             [&] { return abcCellRadiusPrefix + (isKeyPressed[i] ? finishedColours.bg.sheet : keyPressColours.bg.sheet); });
    setSheet(abcCells.at(index), [&] { return keyPressRussianTextStyle + font; });
    setSheet(russianLegends.at(index), [&] { return keyPressRussianTextStyle + font; });
    setSheet(englishLegends.at(key - 1), [&] { return keyPressEnglishTextStyle + englishFontFamily; });
    setSheet(keyBackgrounds.at(key - 1), [&] { return keyRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });

    if (chosen(keyPressImage.chosen)) {
        QLabel *image = keyImages.at(key - 1);
        strovic::setShown(image, true);
        setMovieOn(image, &keyPressImage.movie);
    }

    if (goldenHighlightOn)
        reHighlightPressedKey(index);

    if (ui->keyFlash->isChecked())
        strovic::scheduleSlot(keyFlashDuration, this, restoreSlotName(index).constData());

    // The explosion or fade of a correct entry brings its own sound, so the
    // key stays silent where one of them will play.
    const bool matchedStrict = targetCharIndex() == index && explosionEffectOn
        && ui->strict->isChecked();
    bool silent = matchedStrict;
    if (!silent && isKeyPressed[i])
        silent = explosionEffectOn || !ui->effectNone->isChecked();
    strovic::playSound(silent ? silenceSound : keySound);
}

void quorvane::reHighlightPressedKey(int index)
{
    const int key = layout::keyNumberForCharacter(index);
    if (key == 0)
        return;
    const int target = targetCharIndex();
    if (target != index && target != layout::twinIndex(index))
        return;
    const QString font = caseFontOf(index);
    QLabel *image = keyImages.at(key - 1);

    setSheet(russianLegends.at(index), [&] { return goldKeyPressRussianTextStyle + font; });
    setSheet(englishLegends.at(key - 1), [&] { return goldKeyPressEnglishTextStyle + englishFontFamily; });
    setSheet(keyBackgrounds.at(key - 1), [&] { return keyRadiusPrefix + highlightColours.bg.sheet; });
    // The highlight image wins over the keypress image unless "Keypress
    // overrides highlight" is checked. The label is neither shown nor hidden.
    if (!ui->checkBox->isChecked())
        setMovieOn(image, &highlightImage.movie);
    else if (chosen(keyPressImage.chosen))
        setMovieOn(image, &keyPressImage.movie);

    // The ABC bar cell joins in when the character last typed is the target.
    // The "*" cell compares its own text instead. The typed index can run
    // past the last character after a forward pass, and is then no match.
    constexpr int kAsterisk = layout::characterIndexOf(u'*');
    const bool typedIsTarget = index == kAsterisk
        ? ui->leMatch->text() == abcCells.at(kAsterisk)->text()
        : isCharacterIndex(currentCharIndex) && target == currentCharIndex;
    if (typedIsTarget) {
        setSheet(abcCellBackgrounds.at(index), [&] { return abcCellRadiusPrefix + highlightColours.bg.sheet; });
        setSheet(abcCells.at(index), [&] { return goldKeyPressRussianTextStyle + font; });
    }
}
