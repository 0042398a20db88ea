// The line highlight: a horizontal and a vertical bar that cross the whole
// window and meet on the key of the character to type. Each key row has two
// horizontal bars (the plain one through the lower half of the keys for the
// unshifted character, the "_2" one through the upper half for the shifted
// one); the digit and home rows share the plain vertical bars, the top and
// bottom rows the "_2" ones.

#include "form_lookup.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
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

namespace layout = strovic::layout;

// The bars of a character key: the key row's horizontal bar (0 digit .. 3
// bottom; the shifted character's bar is 4 rows further on) and the vertical
// bar through the key. The rows are staggered, so the column follows the
// key's place in its row (the special keys that start the lower rows
// counted): the digit row's keys stand under v1..v13, the home row's one
// column to the right, the top row's under v1_2..v12_2 and the bottom row's
// one column to the right of those; the wide backslash key, which ends the
// top row, under v15.
struct KeyBars {
    int row = -1;
    int column = -1;
};

KeyBars barsOfKey(int key)
{
    if (!layout::isCharacterKey(key))
        return {};
    const int place = layout::keyPlace(key);
    switch (layout::keyRow(key)) {
    case layout::Row::Number:
        return {0, plainColumn(place)};
    case layout::Row::Top:
        return {1, key == layout::KeyBackslash ? plainColumn(15) : secondColumn(place - 1)};
    case layout::Row::Home:
        return {2, plainColumn(place + 1)};
    case layout::Row::Bottom:
        return {3, secondColumn(place)};
    case layout::Row::Space:
    case layout::Row::None:
        break;
    }
    return {};
}

// Shows or hides the two bars of character `index`. Nothing happens before
// the lists are filled, nor for an index that is no character.
void showBarsOf(quorvane &w, int index, bool shown)
{
    const KeyBars bars = barsOfKey(layout::keyNumberForCharacter(index));
    if (bars.row < 0)
        return;
    const int horizontal = bars.row + (quorvane::isLowercaseIndex(index) ? 0 : 4);
    if (horizontal >= w.horizontalLineBars.size() || bars.column >= w.verticalLineBars.size())
        return;
    strovic::setShown(w.horizontalLineBars.at(horizontal), shown);
    strovic::setShown(w.verticalLineBars.at(bars.column), shown);
}

template <std::size_t N>
void fillBars(const Ui::quorvane &ui, const char *const (&names)[N], QList<QLabel *> &list, const strovic::WatchedText &sheet)
{
    if (!list.isEmpty())
        return;
    for (const char *name : names)
        list.append(static_cast<QLabel *>(strovic::formWidget(ui, name)));
    for (QLabel *bar : qAsConst(list)) {
        bar->hide();
        strovic::restyle(bar, [&] { return sheet; });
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
    fillBars(*ui, kVerticalBarNames, verticalLineBars, lineHighVBg.sheet);
}

void quorvane::fillLinehighlightH()
{
    fillBars(*ui, kHorizontalBarNames, horizontalLineBars, lineHighHBg.sheet);
}

void quorvane::lineHighOn()
{
    showBarsOf(*this, targetCharIndex(), true);
}

void quorvane::lineHighOff()
{
    showBarsOf(*this, targetCharIndex(), false);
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
