// The key effect of a correct entry under "Fade Out" or "Fade Out/In", and
// the sequences that bring faded keys back: the sweeps of "Fade Out", the
// waves of "Fade Out/In", the column waves over the whole keyboard and the
// fade-back after a stopped game. Every sequence is a table of keys and
// delays handed to the one scheduler; nothing scheduled is ever cancelled,
// so a fade pending from one entry still runs while the learner types on,
// and a key shows whichever fade started last.

#include "key_fades.h"

#include "layout.h"
#include "lessons_sets.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace layout = strovic::layout;

namespace {

// The 33 letter keys column by column from the left, top to bottom within
// a column.
const int kLetterKeys[] = {27, 17, 1, 26, 23, 19, 24, 5, 4, 3, 18, 6, 22, 20, 7, 2, 25,
                           8, 14, 21, 10, 13, 9, 11, 45, 15, 12, 46, 16, 43, 40, 44, 41};
// The Number Line set's keys in character order.
const int kNumberKeys[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 47, 42};
const int kDigitKeys[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
// The reverse number-line sweep brings the punctuation pair back first; it
// is not the number-key order turned round.
const int kReverseNumberSweepKeys[] = {47, 42, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28};
// The reverse number wave, on the other hand, starts with 42 and then 47.
const int kReverseNumberWaveKeys[] = {42, 47, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28};
const int kPunctuationPair[] = {47, 42};

const int kSweepStepMs = 50;
const int kTypedKeyBackMs = 1100;
const int kShadowStepMs = 2300;
const int kWaveOutMs = 2450;
const int kWaveInMs = 3450;
const int kShadowBoxOnMs = 7500;

// The one-by-one sweep across the keyboard from the backquote key to the
// equals key, with each key's start in `allFadeIn` and in
// `allFadeInReverse` (which walks it from the end). The delays are not
// evenly spaced: nothing starts at 2000 ms going forward, nor at 1250, 2400,
// 2450 or 2650 ms going back, where keys 23 and 29 start together.
struct SweepEntry {
    int key;
    int forwardMs;
    int reverseMs;
};
const SweepEntry kSweep[] = {
    {27, 500, 2900},  {28, 550, 2850},  {17, 600, 2800},  {1, 650, 2750},   {26, 700, 2700},  {29, 750, 2600},
    {23, 800, 2600},  {19, 850, 2550},  {24, 900, 2500},  {5, 950, 2350},   {4, 1000, 2300},  {30, 1050, 2250},
    {3, 1100, 2200},  {18, 1150, 2150}, {6, 1200, 2100},  {31, 1250, 2050}, {22, 1300, 2000}, {20, 1350, 1950},
    {7, 1400, 1900},  {32, 1450, 1850}, {2, 1500, 1800},  {25, 1550, 1750}, {8, 1600, 1700},  {33, 1650, 1650},
    {14, 1700, 1600}, {21, 1750, 1550}, {10, 1800, 1500}, {34, 1850, 1450}, {13, 1900, 1400}, {9, 1950, 1350},
    {11, 2050, 1300}, {35, 2100, 1200}, {45, 2150, 1150}, {15, 2200, 1100}, {12, 2250, 1050}, {36, 2300, 1000},
    {46, 2350, 950},  {16, 2400, 900},  {43, 2450, 850},  {37, 2500, 800},  {47, 2550, 750},  {40, 2600, 700},
    {44, 2650, 650},  {38, 2700, 600},  {41, 2750, 550},  {42, 2800, 500},  {39, 2850, 450},
};
constexpr int kSweepLength = int(sizeof kSweep / sizeof kSweep[0]);
static_assert(kSweepLength == 47, "the sweep covers every character key once");

// The keyboard in 14 slanted columns, each from the top row down; the
// special keys stand in the columns their left edges fall in.
const std::initializer_list<int> kColumns[] = {
    {27, layout::Tab, layout::CapsLock, layout::ShiftLeft},
    {28, 17, 1, 26},
    {29, 23, 19, 24},
    {30, 5, 4, 3, layout::Spacebar},
    {31, 18, 6, 22},
    {32, 20, 7, 2},
    {33, 25, 8, 14},
    {34, 21, 10, 13},
    {35, 9, 11, 45},
    {36, 15, 12, 46},
    {37, 16, 43, 47},
    {38, 40, 44, layout::ShiftRight},
    {39, 41, layout::Enter},
    {layout::BackSpace, 42},
};
const int kColumnCount = int(sizeof kColumns / sizeof kColumns[0]);
const int kColumnOutMs = 2000;
const int kColumnInMs = 3000;
const int kColumnStepMs = 100;

// The letter keys and key 42, left to right; reached by name only.
struct TestLettersStep {
    int outMs;
    std::initializer_list<int> keys;
};
const TestLettersStep kTestLetters[] = {
    {2000, {27}},        {2100, {17, 1, 26}}, {2200, {23, 19, 24}}, {2300, {5, 4, 3}},  {2400, {18, 6, 22}},
    {2500, {20, 7, 2}},  {2600, {25, 8, 14}}, {2700, {21, 10, 13}}, {2800, {9, 11, 45}}, {2900, {15, 12, 46}},
    {3000, {16, 43}},    {3100, {40, 44}},    {3200, {41, 42}},
};

template <class Keys>
void sweep(quorvane &w, const Keys &keys, int firstMs)
{
    int delay = firstMs;
    for (int key : keys) {
        strovic::scheduleSlot(delay, &w, strovic::effects::fadeInSlot(key).constData());
        delay += kSweepStepMs;
    }
}

template <std::size_t N>
void reverseSweep(quorvane &w, const int (&keys)[N], int firstMs)
{
    int delay = firstMs;
    for (std::size_t i = N; i-- > 0;) {
        strovic::scheduleSlot(delay, &w, strovic::effects::fadeInSlot(keys[i]).constData());
        delay += kSweepStepMs;
    }
}

// Every fade-out of a wave is scheduled before its first fade-in; each key
// comes back 1000 ms after it started to go.
template <class Keys>
void wave(quorvane &w, const Keys &keys)
{
    int step = 0;
    for (int key : keys)
        strovic::scheduleSlot(kWaveOutMs + kSweepStepMs * step++, &w, strovic::effects::fadeOutSlot(key).constData());
    step = 0;
    for (int key : keys)
        strovic::scheduleSlot(kWaveInMs + kSweepStepMs * step++, &w, strovic::effects::fadeInSlot(key).constData());
}

template <std::size_t N>
std::vector<int> reversed(const int (&keys)[N])
{
    return std::vector<int>(std::rbegin(keys), std::rend(keys));
}

// The box shadows of the keys that come back in a pass-end show: a box that
// is not ticked is ticked for a while before the first fade-in.
void shadowStep(quorvane &w)
{
    if (!w.ui->shadow3dOn->isChecked())
        strovic::scheduleSlot(kShadowStepMs, &w, "shadow3dpart2");
}

void columnWave(quorvane &w, bool rightToLeft)
{
    for (int phase = 0; phase < 2; ++phase) {
        for (int i = 0; i < kColumnCount; ++i) {
            const int column = rightToLeft ? kColumnCount - 1 - i : i;
            const int delay = (phase == 0 ? kColumnOutMs : kColumnInMs) + kColumnStepMs * i;
            for (int key : kColumns[column]) {
                const QByteArray slot =
                    phase == 0 ? strovic::effects::fadeOutSlot(key) : strovic::effects::fadeInSlot(key);
                strovic::scheduleSlot(delay, &w, slot.constData());
            }
        }
    }
}

} // namespace

// Called by the match game's turns after a correct entry while a key fade is
// chosen, with the match field still showing the character just typed. Under
// "Fade Out" the keys come back where the pass moves on to characters whose
// keys are already faded, and at the pass end; random order fades nothing.
// Under "Fade Out/In" every typed key comes back 1100 ms later, in every
// order, and the last character of an ordered pass sets off a wave.
void quorvane::startGraphicsEffects()
{
    const Ui::quorvane &f = *ui;
    explosionEffectOn = false;
    if (!keyFadeStarted) {
        fadedDirection = f.rbReverse_2->isChecked()  ? Direction::Reverse
                         : f.rbRandom_2->isChecked() ? Direction::Random
                                                     : Direction::Forward;
        const strovic::lessons::LetterSet *set = strovic::lessons::checkedLetterSet(f);
        fadedSet = set ? int(set - std::begin(strovic::lessons::kLetterSets)) : -1;
    }
    keyFadeStarted = true;

    const int index = targetCharIndex();
    if (index < 0)
        return;
    const int n = index + 1;
    const int key = layout::keyNumberForCharacter(index);
    const bool forward = f.rbForward_2->isChecked();
    const bool reverse = f.rbReverse_2->isChecked();
    const bool lowercase = f.rbVarious->isChecked();
    const bool uppercase = f.rbConsonants->isChecked();
    const bool numberLine = f.rbNumberLine->isChecked();
    const bool everything = f.rbAll->isChecked();

    if (f.fadeOut->isChecked() && !f.rbRandom_2->isChecked()) {
        fadeOutKey(key);
        switch (n) {
        case 1:
            if (reverse && everything)
                allFadeInReverse();
            else if (reverse && lowercase)
                reverseSweep(*this, kLetterKeys, 450);
            break;
        case 33:
            if (forward)
                sweep(*this, kLetterKeys, 450);
            break;
        case 34:
            if (reverse)
                reverseSweep(*this, kLetterKeys, 450);
            break;
        case 66:
            if (uppercase && forward)
                sweep(*this, kLetterKeys, 450);
            break;
        case 67:
            if (numberLine && reverse)
                sweep(*this, kReverseNumberSweepKeys, 500);
            break;
        case 78:
            if (forward)
                sweep(*this, kDigitKeys, 500);
            break;
        case 79:
            if (reverse)
                reverseSweep(*this, kDigitKeys, 500);
            break;
        case 92:
            if (forward)
                sweep(*this, kPunctuationPair, 1100);
            break;
        case 93:
            if (reverse)
                sweep(*this, kPunctuationPair, 1100);
            break;
        case 94:
            if (everything && forward)
                allFadeIn();
            else if (forward)
                sweep(*this, kNumberKeys, 500);
            break;
        default:
            break;
        }
    }

    if (f.fadeOutIn->isChecked()) {
        fadeOutKey(key);
        strovic::scheduleSlot(kTypedKeyBackMs, this, strovic::effects::fadeInSlot(key).constData());
        switch (n) {
        case 1:
            if (everything && reverse) {
                shadowStep(*this);
                fadeAllReverse();
            } else if (lowercase && reverse) {
                shadowStep(*this);
                wave(*this, reversed(kLetterKeys));
            }
            break;
        case 33:
            if (lowercase && forward) {
                shadowStep(*this);
                wave(*this, kLetterKeys);
            }
            break;
        case 34:
            if (uppercase && reverse) {
                shadowStep(*this);
                wave(*this, reversed(kLetterKeys));
            }
            break;
        case 66:
            if (uppercase && forward) {
                shadowStep(*this);
                wave(*this, kLetterKeys);
            }
            break;
        case 67:
            if (reverse && numberLine) {
                shadowStep(*this);
                wave(*this, kReverseNumberWaveKeys);
            }
            break;
        case 94:
            if (everything && forward) {
                shadowStep(*this);
                fadeAll();
            } else if (forward) {
                shadowStep(*this);
                wave(*this, kNumberKeys);
            }
            break;
        default:
            break;
        }
    }
}

void quorvane::allFadeIn()
{
    for (const SweepEntry &entry : kSweep)
        strovic::scheduleSlot(entry.forwardMs, this, strovic::effects::fadeInSlot(entry.key).constData());
}

void quorvane::allFadeInReverse()
{
    for (int n = kSweepLength; n-- > 0;)
        strovic::scheduleSlot(kSweep[n].reverseMs, this, strovic::effects::fadeInSlot(kSweep[n].key).constData());
}

void quorvane::fadeAll()
{
    columnWave(*this, false);
}

void quorvane::fadeAllReverse()
{
    columnWave(*this, true);
}

void quorvane::testLetters()
{
    for (const TestLettersStep &step : kTestLetters)
        for (int key : step.keys)
            strovic::scheduleSlot(step.outMs, this, strovic::effects::fadeOutSlot(key).constData());
    for (const TestLettersStep &step : kTestLetters)
        for (int key : step.keys)
            strovic::scheduleSlot(step.outMs + 1000, this, strovic::effects::fadeInSlot(key).constData());
}

void quorvane::shadow3dpart2()
{
    ui->shadow3dOn->setChecked(true);
    strovic::scheduleSlot(kShadowBoxOnMs, this, "shadow3dOnFalse_function");
}

void quorvane::shadow3dOnFalse_function()
{
    ui->shadow3dOn->setChecked(false);
}

// Run when a game that started a key fade stops before its pass is
// complete: every key of which the game finished a character comes back,
// in the order of the game's direction, with the box shadows ticked on. The
// branches are independent (Random runs three of them); a key that is not
// brought back leaves its time slot empty.
void quorvane::fadeOutReset()
{
    const Ui::quorvane &f = *ui;
    if (!f.shadow3dOn->isChecked())
        shadow3dpart2();

    const auto finished = [this](int characterNumber) { return isKeyPressed[std::size_t(characterNumber - 1)]; };
    const auto keyUsed = [this](int key) {
        return isKeyPressed[std::size_t(layout::unshiftedIndexOnKey(key))]
               || isKeyPressed[std::size_t(layout::shiftedIndexOnKey(key))];
    };
    const auto bringBack = [this](int delay, int key) {
        strovic::scheduleSlot(delay, this, strovic::effects::fadeInSlot(key).constData());
    };

    namespace sets = strovic::lessons;
    const bool forward = fadedDirection == Direction::Forward;
    const bool reverse = fadedDirection == Direction::Reverse;
    const bool random = fadedDirection == Direction::Random;
    const bool letters = fadedSet == sets::Uppercase || fadedSet == sets::Lowercase;
    const bool numberLine = fadedSet == sets::NumberLine;
    const bool everything = fadedSet == sets::Everything;

    // The reverse sweep order, running 100 ms ahead of allFadeInReverse from
    // its 39th key on; its 42nd key starts together with its 41st.
    if (reverse && everything) {
        for (int m = 1; m <= kSweepLength; ++m) {
            const int key = kSweep[kSweepLength - m].key;
            const int delay = m <= 16 ? 400 + 50 * m : m == 42 ? 2500 : 450 + 50 * m;
            if (keyUsed(key))
                bringBack(delay, key);
        }
    }
    if ((everything && forward) || random) {
        for (const SweepEntry &entry : kSweep)
            if (keyUsed(entry.key))
                bringBack(entry.forwardMs, entry.key);
    }
    if (reverse && letters) {
        int m = 0;
        for (int key : reversed(kLetterKeys)) {
            ++m;
            if (keyUsed(key))
                bringBack(400 + 50 * m, key);
        }
    }
    if ((forward && letters) || random) {
        int n = 0;
        for (int key : kLetterKeys) {
            ++n;
            if (keyUsed(key))
                bringBack(400 + 50 * n, key);
        }
    }
    // The number line by character. A guard skips a group that the pass
    // already brought back at the character it tests.
    if (numberLine && reverse) {
        if (!finished(93) && !finished(90) && finished(94))
            bringBack(550, 42);
        if (finished(92))
            bringBack(550, 42);
        if (finished(91))
            bringBack(500, 47);
        if (!finished(79)) {
            for (int c = 90; c >= 80; --c)
                if (finished(c))
                    bringBack(600 + 50 * (90 - c), c - 51);
        }
        for (int c = 78; c >= 67; --c)
            if (finished(c))
                bringBack(600 + 50 * (78 - c), c - 39);
    }
    if ((numberLine && forward) || random) {
        if (!finished(78)) {
            for (int c = 67; c <= 77; ++c)
                if (finished(c))
                    bringBack(500 + 50 * (c - 67), c - 39);
        }
        for (int c = 79; c <= 90; ++c)
            if (finished(c))
                bringBack(500 + 50 * (c - 79), c - 51);
        if (!finished(92) && finished(91))
            bringBack(500, 47);
        if (finished(93))
            bringBack(500, 47);
        if (finished(94))
            bringBack(550, 42);
    }
}
