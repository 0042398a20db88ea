// The end-of-pass show of the key explosions: after a Lowercase, Uppercase
// or Number Line pass a wave of pulses brings the pass's keys back one after
// another; after an Everything pass the special keys explode around the edge
// of the keyboard, a message appears and a wave sweeps all 54 keys back,
// column by column. Everything here is a chain of scheduled slots; nothing
// cancels it and none of it asks whether a game is running. The pulses play
// no sound; the special keys' explosions do.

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
#include <QMovie>

#include <array>
#include <initializer_list>

namespace layout = strovic::layout;

namespace {

const int kPulseMs = 900;

bool isKey(int key)
{
    return key >= 1 && key <= layout::keyCount;
}

bool isSpecialKey(int key)
{
    return key > layout::characterKeyCount && key <= layout::keyCount;
}

struct Pulse {
    int step; // times the wave step
    int key;
};

void schedulePulse(quorvane &w, int delayMs, int key)
{
    strovic::scheduleSlot(delayMs, &w, QByteArray("playPulse" + QByteArray::number(key)).constData());
}

void scheduleWave(quorvane &w, std::initializer_list<Pulse> pulses, int stopStep)
{
    for (const Pulse &pulse : pulses)
        schedulePulse(w, pulse.step * w.endGamePulseStep, pulse.key);
    strovic::scheduleSlot(stopStep * w.endGamePulseStep, &w, "stopAllMovies");
}

// The key's pulse label shows above the key and plays the key's movie; the
// slot `endSlot` followed by the key number ends it kPulseMs later.
void startKeyPulse(quorvane &w, int key, const char *endSlot)
{
    QLabel *pulse = w.pulseLabels.at(key - 1);
    strovic::setShown(pulse, true);
    pulse->raise();
    QMovie &movie = w.pulseMovieArray[key - 1];
    strovic::setMovieOn(pulse, &movie);
    movie.start();
    strovic::scheduleSlot(kPulseMs, &w, QByteArray(endSlot + QByteArray::number(key)).constData());
}

// The finale's sweep: the keyboard's fourteen columns from left to right,
// each from the top row down.
struct SweepColumn {
    int delayMs;
    std::array<int, 5> keys; // 0 past the column's last key
};

// clang-format off
const SweepColumn kFinaleSweep[] = {
    {2000, {27, layout::Tab, layout::CapsLock, layout::ShiftLeft}},
    {2100, {28, 17, 1, 26}},
    {2200, {29, 23, 19, 24}},
    {2300, {30, 5, 4, 3, layout::Spacebar}},
    {2400, {31, 18, 6, 22}},
    {2500, {32, 20, 7, 2}},
    {2600, {33, 25, 8, 14}},
    {2700, {34, 21, 10, 13}},
    {2800, {35, 9, 11, 45}},
    {2900, {36, 15, 12, 46}},
    {3000, {37, 16, 43, 47}},
    {3100, {38, 40, 44, layout::ShiftRight}},
    {3200, {39, 41, layout::Enter}},
    {3300, {layout::BackSpace, 42}},
};
// clang-format on
const int kSweepStopMs = 4000;

} // namespace

// The letter keys in the order of their lower-case letters, а first.
void quorvane::endGame1_66()
{
    const int letterCount = 33;
    for (int n = 1; n <= letterCount; ++n)
        schedulePulse(*this, n * endGamePulseStep, layout::keyNumberForCharacter(n - 1));
    strovic::scheduleSlot(50 * endGamePulseStep, this, "stopAllMovies");
}

// Steps 13 and 15 stay empty.
void quorvane::endGame67_94()
{
    scheduleWave(*this,
                 {{1, 28}, {2, 29}, {3, 30}, {4, 31}, {5, 32}, {6, 33}, {7, 34}, {8, 35}, {9, 36}, {10, 37},
                  {11, 38}, {12, 39}, {14, 47}, {16, 42}},
                 30);
}

void quorvane::endGame94_67()
{
    scheduleWave(*this,
                 {{1, 42}, {2, 47}, {3, 39}, {4, 38}, {5, 37}, {6, 36}, {7, 35}, {8, 34}, {9, 33}, {10, 32},
                  {11, 31}, {12, 30}, {13, 29}, {14, 28}},
                 25);
}

// The movies stop before the last two columns' pulses end; those pulse
// labels are hidden later by their own end steps.
void quorvane::gameAllIn()
{
    for (const SweepColumn &column : kFinaleSweep)
        for (int key : column.keys)
            if (key != 0)
                schedulePulse(*this, column.delayMs, key);
    strovic::scheduleSlot(kSweepStopMs, this, "stopAllMovies");
}

void quorvane::whatAMess()
{
    ui->display2->clear();
    ui->display2->setText(QStringLiteral("\n\"What a Mess.\n\nWait for it.\""));
}

// The first 33 pulse labels by key number, which are not the letter keys.
void quorvane::hidePulse()
{
    for (int k = 0; k < 33; ++k)
        strovic::setShown(pulseLabels.at(k), false);
}

// The waves number the movies by key, so keys of one column play at once.
void quorvane::pulseKey(int key)
{
    if (!isKey(key))
        return;
    startKeyPulse(*this, key, "hidePulseShowKey");
}

// The key stands whole again. A character key's image goes home but keeps
// whatever visibility it had; a special key's image is shown.
void quorvane::endKeyPulse(int key)
{
    if (!isKey(key))
        return;
    const int position = layout::keyListPosition(key);
    strovic::setShown(pulseLabels.at(key - 1), false);
    if (isSpecialKey(key)) {
        strovic::setShown(keyBackgrounds.at(position), true);
        strovic::setShown(englishLegends.at(position), true);
        pulseMovieArray[key - 1].stop();
        strovic::setShown(keyImages.at(position), true);
        return;
    }
    strovic::setShown(keyBackgrounds.at(position), true);
    strovic::setShown(englishLegends.at(position), true);
    strovic::setShown(keyShields.at(key - 1), true);
    strovic::setShown(russianLegends.at(layout::unshiftedIndexOnKey(key)), true);
    strovic::setShown(russianLegends.at(layout::shiftedIndexOnKey(key)), true);
    if (QLabel *mark = homeRowMark(key))
        strovic::setShown(mark, true);
    pulseMovieArray[key - 1].stop();
    keyImages.at(position)->move(strovic::explosions::homeOfKeyImage(key));
}

void quorvane::explodeSpecialKey(int key)
{
    if (!isSpecialKey(key))
        return;
    const int position = layout::keyListPosition(key);
    strovic::setShown(keyBackgrounds.at(position), false);
    strovic::setShown(englishLegends.at(position), false);
    startKeyPulse(*this, key, "explosionHidePulseOther");
    strovic::playSound(pulseSound);
    strovic::setShown(keyImages.at(position), false);
}

// The key stays away until the finale's sweep brings it back.
void quorvane::endSpecialKeyExplosion(int key)
{
    if (!isSpecialKey(key))
        return;
    strovic::setShown(pulseLabels.at(key - 1), false);
    pulseMovieArray[key - 1].stop();
}
