// The burst of the key of a correctly typed character. In an ordered pass
// the key stays empty after its 900 ms of animation, and the characters that
// close a pass or a group of keys bring keys back or set off the pass-end
// wave; in a random pass the key comes back whole after its 900 ms. Once
// scheduled, an end step always runs: a stop or a new game cancels nothing,
// and the end steps read the letter set and direction as they are then.

#include "key_homes.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "sounds.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QRadioButton>

#include <initializer_list>

namespace layout = strovic::layout;
using strovic::layout::isCharacterIndex;
namespace explosions = strovic::explosions;

namespace {

const int kExplosionMs = 900;
const int kWaveAfterMs = 2000;
// The full stop's key, the other one of the two punctuation keys.
constexpr int kFullStopKey = 47;

// The parts of character key 1..47 that an explosion hides, in the order it
// hides them; the Russian legends are the typed character's and then its
// twin's.
void hideKeyParts(quorvane &w, int index, int key)
{
    strovic::setShown(w.keyBackgrounds.at(key - 1), false);
    strovic::setShown(w.englishLegends.at(key - 1), false);
    strovic::setShown(w.keyShields.at(key - 1), false);
    strovic::setShown(w.russianLegends.at(index), false);
    strovic::setShown(w.russianLegends.at(layout::twinIndex(index)), false);
    if (QLabel *mark = w.homeRowMark(key))
        strovic::setShown(mark, false);
}

// The pulse label over the key plays `movie` from wherever it stands.
void showPulse(quorvane &w, int key, QMovie &movie)
{
    QLabel *pulse = w.pulseLabels.at(key - 1);
    pulse->raise();
    strovic::setShown(pulse, true);
    strovic::setMovieOn(pulse, &movie);
    movie.start();
}

// Background, Latin legend and shield of each key, one key after another.
void putBackKeys(quorvane &w, std::initializer_list<int> keys)
{
    for (int key : keys) {
        strovic::setShown(w.keyBackgrounds.at(key - 1), true);
        strovic::setShown(w.englishLegends.at(key - 1), true);
        strovic::setShown(w.keyShields.at(key - 1), true);
    }
}

void putBackKeyRange(quorvane &w, int first, int last)
{
    for (int key = first; key <= last; ++key)
        putBackKeys(w, {key});
}

// The Russian legends of characters `first`..`last` (numbers 1..94).
void showRussianLegends(quorvane &w, int first, int last)
{
    for (int n = first; n <= last; ++n)
        strovic::setShown(w.russianLegends.at(n - 1), true);
}

// Keys 42 and 47 with the four characters they carry.
void putBackPunctuationKeys(quorvane &w)
{
    const Ui::quorvane &f = *w.ui;
    for (QWidget *part : {static_cast<QWidget *>(f.r91_2), static_cast<QWidget *>(f.r92_2),
                          static_cast<QWidget *>(f.r93_2), static_cast<QWidget *>(f.r94_2),
                          static_cast<QWidget *>(f.bg42), static_cast<QWidget *>(f.bg47),
                          static_cast<QWidget *>(f.shield42), static_cast<QWidget *>(f.shield47),
                          static_cast<QWidget *>(f.r42_3), static_cast<QWidget *>(f.r47_3)})
        strovic::setShown(part, true);
    w.move_42_47_back();
}

void moveHome(quorvane &w, int key)
{
    w.keyImages.at(key - 1)->move(explosions::homeOfKeyImage(key));
}

} // namespace

// The match field still shows the character just matched; the caller has
// cleared `explosionDone` just before.
void quorvane::gameOn()
{
    const int index = targetCharIndex();
    if (!isCharacterIndex(index) || explosionDone)
        return;
    const int n = index + 1;
    const int key = layout::keyNumberForCharacter(index);
    hideKeyParts(*this, index, key);
    // The character's own movie, so that the twin exploding on the same key
    // later in the pass starts a movie of its own.
    showPulse(*this, key, pulseMovieArray[index]);
    strovic::scheduleSlot(kExplosionMs, this, QByteArray("explosionHidePulse" + QByteArray::number(n)).constData());
    strovic::playSound(pulseSound);
    // Moved rather than hidden: the key press, restore and highlight looks
    // show image labels again, but out of the window none of them is seen.
    keyImages.at(key - 1)->move(explosions::offScreenOfKeyImage(key));
}

// The key's pulse stops; the key stays empty unless the character closes a
// pass or a group of keys.
void quorvane::endCharacterExplosion(int index)
{
    if (!isCharacterIndex(index))
        return;
    const Ui::quorvane &f = *ui;
    const int n = index + 1;
    const int key = layout::keyNumberForCharacter(index);
    strovic::setShown(pulseLabels.at(key - 1), false);
    explosionDone = true;
    pulseMovieArray[index].stop();

    const bool forward = f.rbForward_2->isChecked();
    const bool reverse = f.rbReverse_2->isChecked();
    const bool lowercase = f.rbVarious->isChecked();
    const bool uppercase = f.rbConsonants->isChecked();
    const bool numberLine = f.rbNumberLine->isChecked();
    const bool everything = f.rbAll->isChecked();
    switch (n) {
    case 1: // а ends a reverse lowercase pass
        if (reverse && lowercase)
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame1_66");
        break;
    case 33: // я ends a forward lowercase pass, or its letters in a longer one
        if (forward && lowercase) {
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame1_66");
        } else if (forward) {
            putBackKeyRange(*this, 1, layout::characterKeyCount);
            move_1_33_back();
            showRussianLegends(*this, 1, 66);
        }
        break;
    case 34: // А ends a reverse uppercase pass, or the letters of a reverse Everything pass
        if (reverse && uppercase)
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame1_66");
        if (reverse && everything) {
            putBackKeyRange(*this, 1, 27);
            move_1_33_back();
            putBackKeys(*this, {46, 45, 44, 43, 41, 40});
            showRussianLegends(*this, 1, 66);
        }
        break;
    case 66: // Я ends a forward uppercase pass
        if (forward && uppercase)
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame1_66");
        break;
    case 67: // the digit 1 ends a reverse number-line pass
        if (reverse && numberLine)
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame94_67");
        break;
    case 78: // "=" closes the unshifted digit row going forward
        if (forward) {
            putBackKeyRange(*this, layout::Key1, layout::KeyEquals);
            move_numberline_back();
            showRussianLegends(*this, 67, 94);
        }
        break;
    case 79: // "!" closes the shifted digit row going backward
        if (reverse) {
            putBackKeyRange(*this, layout::Key1, layout::KeyEquals);
            move_numberline_back();
            showRussianLegends(*this, 67, 90);
        }
        break;
    case 92: // the backslash, then the comma: the two punctuation keys are
    case 93: // needed again for the other two characters they carry
        if ((n == 92 && forward) || (n == 93 && reverse))
            putBackPunctuationKeys(*this);
        break;
    case 94: // "/" ends a forward number-line pass
        if (forward && numberLine)
            strovic::scheduleSlot(kWaveAfterMs, this, "endGame67_94");
        break;
    default:
        break;
    }
}

// Random order: the typed character's key hides its image too, plays the
// key's movie and comes back whole 900 ms later.
void quorvane::gameOnRandom()
{
    const int index = targetCharIndex();
    if (!isCharacterIndex(index) || explosionDone)
        return;
    const int key = layout::keyNumberForCharacter(index);
    characterExploding[std::size_t(index)] = true;
    strovic::setShown(keyImages.at(key - 1), false);
    hideKeyParts(*this, index, key);
    // A movie still running from an earlier explosion of the key runs on.
    showPulse(*this, key, pulseMovieArray[key - 1]);
    strovic::scheduleSlot(kExplosionMs, this,
                          QByteArray("hidePulseShowKey_Ran_" + QByteArray::number(key)).constData());
    strovic::playSound(pulseSound);
}

// Ends whatever explosion of the key is showing, whether or not a game
// still runs.
void quorvane::endRandomExplosion(int key)
{
    if (!layout::isCharacterKey(key))
        return;
    const int lower = layout::unshiftedIndexOnKey(key);
    const int upper = layout::shiftedIndexOnKey(key);
    characterExploding[std::size_t(lower)] = false;
    characterExploding[std::size_t(upper)] = false;
    strovic::setShown(pulseLabels.at(key - 1), false);
    strovic::setShown(keyBackgrounds.at(key - 1), true);
    strovic::setShown(englishLegends.at(key - 1), true);
    strovic::setShown(keyShields.at(key - 1), true);
    strovic::setShown(russianLegends.at(lower), true);
    strovic::setShown(russianLegends.at(upper), true);
    if (QLabel *mark = homeRowMark(key))
        strovic::setShown(mark, true);
    pulseMovieArray[key - 1].stop();
    strovic::setShown(keyImages.at(key - 1), true);
}

void quorvane::randomFlags()
{
    characterExploding.fill(false);
}

// A highlight picture left on the keys where passes end would stay in view
// on a keyboard without key pictures.
void quorvane::killGoldHighForGoodAtEnd()
{
    if (goldenHighlightOn)
        return;
    if (keysImage.chosen != QLatin1String("0") && !keysImage.chosen.isEmpty())
        return;
    if (highlightImage.chosen != QLatin1String("1"))
        return;
    const Ui::quorvane &f = *ui;
    for (QLabel *image : {f.img26, f.img47, f.img6, f.img28})
        strovic::setShown(image, false);
}

// The move-backs only move; whether an image shows is someone else's call.
void quorvane::move_1_33_back()
{
    for (int key : explosions::kLetterKeysInMoveOrder)
        moveHome(*this, key);
}

void quorvane::move_numberline_back()
{
    for (int key = layout::Key1; key <= layout::KeyEquals; ++key)
        moveHome(*this, key);
}

void quorvane::move_42_47_back()
{
    moveHome(*this, layout::KeyBackslash);
    moveHome(*this, kFullStopKey);
}
