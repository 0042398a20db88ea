// The line highlight: a horizontal and a vertical bar that cross the whole
// window and meet on the key of the character to type. Each key row has two
// horizontal bars (the plain one through the lower half of the keys for the
// unshifted character, the "_2" one through the upper half for the shifted
// one); the digit and home rows share the plain vertical bars, the top and
// bottom rows the "_2" ones.

#include "form_lookup.h"
#include "layout.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <iterator>

namespace {

// The list orders: the colour options restyle the bars through these lists
// and the stacking follows them.
constexpr const char *kHorizontalBarNames[] = {"h1", "h2", "h3", "h4", "h1_2", "h2_2", "h3_2", "h4_2"};
constexpr const char *kVerticalBarNames[] = {
    "v1",   "v2",   "v3",   "v4",   "v5",   "v6",    "v7",    "v8",    "v9",    "v10",
    "v11",  "v12",  "v13",  "v14",  "v15",  "v1_2",  "v2_2",  "v3_2",  "v4_2",  "v5_2",
    "v6_2", "v7_2", "v8_2", "v9_2", "v10_2", "v11_2", "v12_2", "v14_2", "v15_2"};
constexpr int kHorizontalBarCount = int(std::size(kHorizontalBarNames));
constexpr int kVerticalBarCount = int(std::size(kVerticalBarNames));
static_assert(kHorizontalBarCount == 8 && kVerticalBarCount == 29, "the colour options rely on these sizes");

// Positions in verticalLineBars.
constexpr int plainColumn(int n) { return n - 1; }   // vN
constexpr int secondColumn(int n) { return n + 14; } // vN_2, N 1..12

// One key row: its keys left to right and the vertical bar of each. Row r
// (0 digit .. 3 bottom) uses horizontalLineBars r for the unshifted
// character and r + 4 for the shifted one.
struct KeyRowBars {
    std::array<int, 13> keys;
    std::array<int, 13> columns;
    int size;
};

constexpr KeyRowBars kRows[] = {
    // Digit row: ` 1 2 3 4 5 6 7 8 9 0 - =
    {{27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
     {plainColumn(1), plainColumn(2), plainColumn(3), plainColumn(4), plainColumn(5), plainColumn(6),
      plainColumn(7), plainColumn(8), plainColumn(9), plainColumn(10), plainColumn(11), plainColumn(12),
      plainColumn(13)},
     13},
    // Top row: Q W E R T Y U I O P [ ] and the wide \ key under v15.
    {{17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42},
     {secondColumn(1), secondColumn(2), secondColumn(3), secondColumn(4), secondColumn(5), secondColumn(6),
      secondColumn(7), secondColumn(8), secondColumn(9), secondColumn(10), secondColumn(11), secondColumn(12),
      plainColumn(15)},
     13},
    // Home row: A S D F G H J K L ; '
    {{1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44},
     {plainColumn(3), plainColumn(4), plainColumn(5), plainColumn(6), plainColumn(7), plainColumn(8),
      plainColumn(9), plainColumn(10), plainColumn(11), plainColumn(12), plainColumn(13)},
     11},
    // Bottom row: Z X C V B N M , . /
    {{26, 24, 3, 22, 2, 14, 13, 45, 46, 47},
     {secondColumn(2), secondColumn(3), secondColumn(4), secondColumn(5), secondColumn(6), secondColumn(7),
      secondColumn(8), secondColumn(9), secondColumn(10), secondColumn(11)},
     10},
};

struct KeyBars {
    int row = -1;
    int column = -1;
};

// By key number 1..47 at 1..47; entry 0 is unused.
constexpr std::array<KeyBars, 48> makeKeyBars()
{
    std::array<KeyBars, 48> bars{};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < kRows[r].size; ++i)
            bars[kRows[r].keys[i]] = KeyBars{r, kRows[r].columns[i]};
    return bars;
}
constexpr std::array<KeyBars, 48> kKeyBars = makeKeyBars();

// Shows or hides the two bars of character `index`. Nothing happens before
// the lists are filled.
void showBarsOf(quorvane &w, int index, bool shown)
{
    const int key = strovic::layout::keyNumberForCharacter(index);
    if (key < 1 || key > 47)
        return;
    const KeyBars &bars = kKeyBars[key];
    const int horizontal = bars.row + (quorvane::isLowercaseIndex(index) ? 0 : 4);
    if (horizontal >= w.horizontalLineBars.size() || bars.column >= w.verticalLineBars.size())
        return;
    strovic::setShown(w.horizontalLineBars.at(horizontal), shown);
    strovic::setShown(w.verticalLineBars.at(bars.column), shown);
}

// The bars of the character in the match field: every entry of `letters`
// is compared, so at most one character (they are all different) matches.
void showBarsOfMatchField(quorvane &w, const QString &match, bool shown)
{
    for (int i = 0; i < w.letters.size() && i < quorvane::characterCount; ++i)
        if (match == w.letters.at(i))
            showBarsOf(w, i, shown);
}

template <std::size_t N>
void fillBars(const Ui::quorvane &ui, const char *const (&names)[N], QList<QLabel *> &list, const QString &sheet)
{
    if (!list.isEmpty())
        return;
    for (const char *name : names)
        list.append(static_cast<QLabel *>(strovic::formWidget(ui, name)));
    for (QLabel *bar : qAsConst(list)) {
        bar->hide();
        bar->setStyleSheet(sheet);
    }
}

// Works on the form's bars by name, since the constructor stacks them before
// the lists are filled.
template <typename Op>
void forEachBar(const Ui::quorvane &ui, Op op)
{
    for (const char *name : kHorizontalBarNames)
        op(strovic::formWidget(ui, name));
    for (const char *name : kVerticalBarNames)
        op(strovic::formWidget(ui, name));
}

} // namespace

void quorvane::fillLinehighlightV()
{
    fillBars(*ui, kVerticalBarNames, verticalLineBars, lineHighVBgSheet);
}

void quorvane::fillLinehighlightH()
{
    fillBars(*ui, kHorizontalBarNames, horizontalLineBars, lineHighHBgSheet);
}

void quorvane::lineHighOn()
{
    showBarsOfMatchField(*this, ui->leMatch->text(), true);
}

void quorvane::lineHighOff()
{
    showBarsOfMatchField(*this, ui->leMatch->text(), false);
}

void quorvane::setLineHigh()
{
    if (!lineHighlightOn) {
        lineHighOn();
        lineHighlightOn = true;
        strovic::scheduleSlot(5000, this, "clearGoodJob");
    } else {
        lineHighlightOn = false;
        lineHighOff();
    }
}

// The frame is parked right of the window while closed; the swap button is
// not the frame's child, so it travels with it.
void quorvane::lineHighOptions_function()
{
    Ui::quorvane &f = *ui;
    if (!lineHighOptionsShown) {
        f.frameLinehighlight->show();
        lineHighOptionsShown = true;
        f.frameLinehighlight->move(0, 0);
        f.swapGradient6->move(466, 118);
        f.frameLinehighlight->raise();
        f.swapGradient6->raise();
    } else {
        f.frameLinehighlight->hide();
        lineHighOptionsShown = false;
        f.frameLinehighlight->move(1500, 0);
        f.swapGradient6->move(1464, 103);
    }
}

// Behind the keys: the bars just above the backdrop, the horizontal ones over
// the vertical ones where they cross.
void quorvane::lineHighlightLower()
{
    forEachBar(*ui, [](QWidget *bar) { bar->lower(); });
    ui->wallpaper->lower();
}

// In front of everything; the vertical bars, raised last, cross over the
// horizontal ones.
void quorvane::lineHighlightRaise()
{
    forEachBar(*ui, [](QWidget *bar) { bar->raise(); });
}
