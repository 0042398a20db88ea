// The selection of letter set and direction, the tutorial switch and
// shields, and the twelve tutorial buttons with their timed demonstrations
// over the ABC bar.

#include "lessons_sets.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include <initializer_list>
#include <vector>

namespace {

using strovic::lessons::kLetterSets;
using strovic::lessons::LetterSet;
using strovic::lessons::SetId;

using Slot = void (quorvane::*)();
using FormRadio = QRadioButton *Ui::quorvane::*;

QLabel *Ui::quorvane::*const kShields[] = {&Ui::quorvane::shieldConsonants, &Ui::quorvane::shieldVarious,
                                           &Ui::quorvane::shieldNumberLine, &Ui::quorvane::shieldEverything,
                                           &Ui::quorvane::shieldStart};

struct DirectionChoice {
    FormRadio radio;
    const char *name;
};
const DirectionChoice kForward = {&Ui::quorvane::rbForward_2, "Forward"};
const DirectionChoice kReverse = {&Ui::quorvane::rbReverse_2, "Reverse"};
const DirectionChoice kRandom = {&Ui::quorvane::rbRandom_2, "Random"};

// An ordered tutorial lights its whole set one cell per step in its order,
// then gives the cells back their looks in the same order.
struct OrderedTutorial {
    Slot direction;
    Slot letterSet;
    FormRadio tutorialRadio;
    int captionRow;
    SetId set;
    bool reverse;
};

// clang-format off
const OrderedTutorial kForwardConsonants = {&quorvane::makeForward, &quorvane::gameisConsonants, &Ui::quorvane::forCon, 1, strovic::lessons::Uppercase,  false};
const OrderedTutorial kForwardVarious    = {&quorvane::makeForward, &quorvane::gameisVarious,    &Ui::quorvane::forVar, 2, strovic::lessons::Lowercase,  false};
const OrderedTutorial kForwardNumberLine = {&quorvane::makeForward, &quorvane::gameisNumberLine, &Ui::quorvane::forNum, 3, strovic::lessons::NumberLine, false};
const OrderedTutorial kForwardAll        = {&quorvane::makeForward, &quorvane::gameisAll,        &Ui::quorvane::forAll, 4, strovic::lessons::Everything, false};
const OrderedTutorial kReverseConsonants = {&quorvane::makeReverse, &quorvane::gameisConsonants, &Ui::quorvane::revCon, 6, strovic::lessons::Uppercase,  true};
const OrderedTutorial kReverseVarious    = {&quorvane::makeReverse, &quorvane::gameisVarious,    &Ui::quorvane::revVar, 7, strovic::lessons::Lowercase,  true};
const OrderedTutorial kReverseNumberLine = {&quorvane::makeReverse, &quorvane::gameisNumberLine, &Ui::quorvane::revNum, 8, strovic::lessons::NumberLine, true};
const OrderedTutorial kReverseAll        = {&quorvane::makeReverse, &quorvane::gameisAll,        &Ui::quorvane::revAll, 9, strovic::lessons::Everything, true};
// clang-format on

// A random tutorial plays a fixed sequence of character numbers, each cell
// lit for one step and given back its look at the next. Step k lights at
// (k + startStep - 1) steps after the click; a pause of one step may precede
// the last character; the shields go after `shieldSteps` steps.
struct RandomTutorial {
    Slot letterSet;
    FormRadio tutorialRadio;
    int captionRow;
    std::vector<int> sequence;
    int startStep;
    bool pauseBeforeLast;
    int shieldSteps;
};

// clang-format off
const RandomTutorial kRandomAll = {&quorvane::gameisAll, &Ui::quorvane::ranAll, 14,
    {70, 23, 51, 29, 38, 55, 53, 25,  6, 14,
     54, 71, 42,  1,  3,  5, 17, 30, 74, 22,
     86, 58, 67, 85, 47, 59, 77, 80, 48, 72,
     65, 44, 31, 46,  2, 34, 10, 60,  7,  4,
     94, 35, 28,  9, 37, 12, 11, 26, 78, 73,
     81, 57, 13, 27, 76, 18, 45, 63, 69, 66,
     24, 50, 68, 43, 49, 64, 84, 33, 56, 15,
     82, 79, 83, 32, 36, 52, 40, 39, 19, 20,
     61, 16, 62, 41},
    1, false, 85};
const RandomTutorial kRandomConsonants = {&quorvane::gameisConsonants, &Ui::quorvane::ranCon, 11,
    {38, 34, 39, 60, 35, 62, 42, 66, 37, 47,
     55, 50, 58, 44, 53, 64, 45, 63, 65, 41,
     46, 64, 51, 52, 61, 48, 49, 54, 56, 57,
     43, 59, 36, 40},
    1, false, 35};
const RandomTutorial kRandomVarious = {&quorvane::gameisVarious, &Ui::quorvane::ranVar, 12,
    {20, 11, 28, 12, 27, 13,  1, 16, 33, 23,
      5, 29, 32, 10, 18, 26, 31, 19, 22,  2,
     14, 17,  3,  9, 25, 24, 30, 15,  8, 26},
    2, false, 32};
const RandomTutorial kRandomNumberLine = {&quorvane::gameisNumberLine, &Ui::quorvane::ranNum, 13,
    {87, 92, 83, 80, 94, 79, 85, 91, 90, 69,
     84, 82, 77, 89, 72, 81, 70, 88, 74, 73,
     67, 90, 71, 75, 68, 93, 78, 76, 86},
    1, true, 32};
// clang-format on

QByteArray numberedSlot(const char *prefix, int number, const char *suffix = "")
{
    return QByteArray(prefix) + QByteArray::number(number) + suffix;
}

void scheduleHighlight(quorvane *window, int delayMs, int number)
{
    strovic::scheduleSlot(delayMs, window, numberedSlot("label", number, "Animate").constData());
}

void scheduleRestore(quorvane *window, int delayMs, int number)
{
    strovic::scheduleSlot(delayMs, window, numberedSlot("changeColorBack", number).constData());
}

// The radio buttons of one group exclude each other, so checking one
// unchecks the one checked before.
void selectDirection(Ui::quorvane &ui, const DirectionChoice &direction)
{
    (ui.*direction.radio)->setChecked(true);
    ui.direction->setText(QLatin1String(direction.name));
}

void selectLetterSet(quorvane &window, SetId id)
{
    const LetterSet &set = kLetterSets[id];
    window.letterSetSize = set.size;
    (window.ui->*set.radio)->setChecked(true);
    window.ui->type->setText(QLatin1String(set.name));
}

// The selection takes effect at once; the animation only shows it, and
// the shields keep the tutorial buttons, Start and Stop from being clicked
// until it is over. Nothing withdraws a started animation. True when the
// animation is to play.
bool selectForTutorial(quorvane &window, Slot direction, Slot letterSet, FormRadio tutorialRadio, int captionRow)
{
    (window.*direction)();
    (window.*letterSet)();
    (window.ui->*tutorialRadio)->setChecked(true);
    const QTableWidgetItem *caption = window.ui->table->item(captionRow, 0);
    window.ui->typeOfGame->setText(caption ? caption->text() : QString());
    if (!window.animationEnabled)
        return false;
    window.showShields();
    return true;
}

void playOrderedTutorial(quorvane &window, const OrderedTutorial &tutorial)
{
    if (!selectForTutorial(window, tutorial.direction, tutorial.letterSet, tutorial.tutorialRadio,
                           tutorial.captionRow))
        return;
    const LetterSet &set = kLetterSets[tutorial.set];
    const int step = window.animationInterval;
    const int count = set.size;
    // The character number of the i-th cell (1..count) in the tutorial's order.
    const auto numberAt = [&](int i) { return tutorial.reverse ? set.last + 2 - i : set.first + i; };
    for (int i = 1; i <= count; ++i)
        scheduleHighlight(&window, i * step, numberAt(i));
    for (int i = 1; i <= count; ++i)
        scheduleRestore(&window, (count + i) * step, numberAt(i));
    strovic::scheduleSlot((2 * count + 1) * step, &window, "hideShields");
}

void playRandomTutorial(quorvane &window, const RandomTutorial &tutorial)
{
    if (!selectForTutorial(window, &quorvane::makeRandom, tutorial.letterSet, tutorial.tutorialRadio,
                           tutorial.captionRow))
        return;
    const int step = window.randomAnimationInterval;
    const int count = int(tutorial.sequence.size());
    for (int k = 1; k <= count; ++k) {
        const int lit = k + tutorial.startStep - 1 + (tutorial.pauseBeforeLast && k == count ? 1 : 0);
        const int number = tutorial.sequence[std::size_t(k - 1)];
        scheduleHighlight(&window, lit * step, number);
        scheduleRestore(&window, (lit + 1) * step, number);
    }
    strovic::scheduleSlot(tutorial.shieldSteps * step, &window, "hideShields");
}

} // namespace

// ---- The selection ------------------------------------------------------

void quorvane::gameisConsonants()
{
    selectLetterSet(*this, strovic::lessons::Uppercase);
}

void quorvane::gameisVarious()
{
    selectLetterSet(*this, strovic::lessons::Lowercase);
}

void quorvane::gameisNumberLine()
{
    selectLetterSet(*this, strovic::lessons::NumberLine);
}

void quorvane::gameisAll()
{
    selectLetterSet(*this, strovic::lessons::Everything);
}

void quorvane::makeForward()
{
    selectDirection(*ui, kForward);
}

void quorvane::makeReverse()
{
    selectDirection(*ui, kReverse);
}

void quorvane::makeRandom()
{
    selectDirection(*ui, kRandom);
}

// A shield is raised as it is shown, so that it lies above the buttons it
// covers whatever was stacked since.
void quorvane::showShields()
{
    for (QLabel *Ui::quorvane::*shield : kShields) {
        (ui->*shield)->raise();
        strovic::setShown(ui->*shield, true);
    }
}

void quorvane::hideShields()
{
    for (QLabel *Ui::quorvane::*shield : kShields)
        strovic::setShown(ui->*shield, false);
}

// The switch shows its state only by the colours of its two buttons.
void quorvane::animationOn_function()
{
    animationEnabled = true;
    strovic::restyle(ui->animationOn, QStringLiteral("color:  blue;"));
    strovic::restyle(ui->animationOff, QStringLiteral("color: black;"));
}

void quorvane::animationOff_function()
{
    animationEnabled = false;
    strovic::restyle(ui->animationOn, QStringLiteral("color: black;"));
    strovic::restyle(ui->animationOff, QStringLiteral("color: blue;"));
}

// ---- The tutorials ------------------------------------------------------

void quorvane::forwardConsonants() { playOrderedTutorial(*this, kForwardConsonants); }
void quorvane::forwardVarious() { playOrderedTutorial(*this, kForwardVarious); }
void quorvane::forwardNumberLine() { playOrderedTutorial(*this, kForwardNumberLine); }
void quorvane::forwardAll() { playOrderedTutorial(*this, kForwardAll); }
void quorvane::reverseConsonants() { playOrderedTutorial(*this, kReverseConsonants); }
void quorvane::reverseVarious() { playOrderedTutorial(*this, kReverseVarious); }
void quorvane::reverseNumberLine() { playOrderedTutorial(*this, kReverseNumberLine); }
void quorvane::reverseAll() { playOrderedTutorial(*this, kReverseAll); }
void quorvane::randomConsonants() { playRandomTutorial(*this, kRandomConsonants); }
void quorvane::randomVarious() { playRandomTutorial(*this, kRandomVarious); }
void quorvane::randomNumberLine() { playRandomTutorial(*this, kRandomNumberLine); }
void quorvane::randomAll() { playRandomTutorial(*this, kRandomAll); }

// Nothing calls it. Each run slows the ordered tutorials by a millisecond a
// step and, once the last run is over, presses the 33 lower-case letters on
// screen in alphabet order (slider at 0) or backwards (slider at 1).
void quorvane::startAnimation()
{
    ++animationInterval;
    if (!startAnimationReady)
        return;
    const int position = ui->demoSlider->value();
    if (position != 0 && position != 1)
        return;
    startAnimationReady = false;
    const int lowercaseLetters = 33;
    for (int i = 1; i <= lowercaseLetters; ++i) {
        const int number = position == 0 ? i : lowercaseLetters + 1 - i;
        strovic::scheduleSlot(i * animationInterval, this, numberedSlot("key", number).constData());
    }
    strovic::scheduleSlot((lowercaseLetters + 1) * animationInterval, this, "boolFlag");
}

void quorvane::boolFlag()
{
    startAnimationReady = true;
}
