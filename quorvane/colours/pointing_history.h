#pragma once
// The history of one item (a widget's look, or a member a look is built
// from) while colour dialogs are open, and the rules by which Cancel of a
// dialog decides what the item goes back to. The words are those of
// dialog_accept_cancel.cpp, whose header comment defines them; this file
// holds the rules alone, on plain values, so that they can be tried out on
// small cases without a window.
//
// An item's history is a start and a list of steps:
// - the start is what the item showed before the open dialogs' pointing
//   changed it. A start can be *drawn* by a look: when something else last
//   wrote the item, it gave it what that look gives it from the members as
//   they stood, tried colours included. The value kept is then only what
//   the item showed; what it goes back to is that look drawn again from the
//   members as a Cancel leaves them.
// - a step is a dialog's number and what that dialog's pointing last made
//   the item, in the order of those last changes: one step per dialog. A
//   dialog accepted (OK) keeps its step with its number negated: it is
//   *settled*, no one takes it back, but another dialog's Cancel may have
//   to draw again what it showed.
// Looks are named by numbers: 1..30 a colour dialog's look, larger numbers
// the looks of the whole window; 0 is none.

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace strovic::colours {

template <class T>
struct History {
    T start{};
    int drawnBy = 0; // the look that drew the start; 0: the start is kept as it is
    std::vector<std::pair<int, T>> steps;

    // What the history says the item shows now.
    const T &last() const { return steps.empty() ? start : steps.back().second; }
    // Worth keeping while dialogs are open: an open dialog's step, or a
    // drawn start that a Cancel draws again.
    bool isOpen() const
    {
        return drawnBy != 0
            || std::any_of(steps.begin(), steps.end(), [](const auto &step) { return step.first > 0; });
    }
};

// Dialog `n`'s pointing changed the item from `before` to `after`, or wrote
// it again as it was. Where the history does not end in `before` (`known`:
// the item has a history at all), it starts again from `before`.
template <class T>
void noteStep(History<T> &history, bool known, int n, const T &before, const T &after)
{
    if (!known || !(history.last() == before)) {
        history.start = before;
        history.drawnBy = 0;
        history.steps.clear();
    }
    auto &steps = history.steps;
    steps.erase(std::remove_if(steps.begin(), steps.end(), [n](const auto &step) { return step.first == n; }),
                steps.end());
    steps.emplace_back(n, after);
}

// Something other than the open dialogs' pointing wrote the item, which now
// shows `shown`: what the pointing did to it is buried. `drawnBy`: the look
// that gives the item `shown` from the members as they stand (0: none).
// Returns whether the history is still worth keeping.
template <class T>
bool bury(History<T> &history, const T &shown, int drawnBy)
{
    history.start = shown;
    history.drawnBy = drawnBy;
    history.steps.clear();
    return history.isOpen();
}

// Dialog `n` was accepted: its step is settled. An earlier opening's settled
// step of the same dialog gives way to this one.
template <class T>
void settle(History<T> &history, int n)
{
    auto &steps = history.steps;
    std::ptrdiff_t latest = -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].first == n)
            steps[i].first = -n;
        if (steps[i].first == -n)
            latest = std::ptrdiff_t(i);
    }
    std::vector<std::pair<int, T>> kept;
    kept.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].first != -n || std::ptrdiff_t(i) == latest)
            kept.push_back(std::move(steps[i]));
    steps = std::move(kept);
}

// How Cancel of a dialog treats one item.
enum class Back {
    Keep,   // it stays as it is
    Start,  // it goes back to its start, to the letter
    Redraw, // a look draws it again from the members as Cancel leaves them
};

struct Plan {
    Back back = Back::Keep;
    int look = 0; // Redraw: the look
};

// The plan for an item whose value before Cancel is `now`; takes dialog
// `n`'s step out of the history.
// - The step of another dialog is on top: that dialog's look draws it
//   again, with n's members put back (where it does not reach the item, the
//   item keeps what that dialog's step left).
// - No step is left and the start is drawn: the look that drew it draws it
//   again.
// - No step is left, the start is kept as it is, and n's step was the last:
//   the start.
// An item that no longer shows what its history ends in keeps what it
// shows: something this history did not see changed it.
template <class T>
Plan planBack(History<T> &history, int n, const T &now)
{
    const bool intact = now == history.last();
    auto &steps = history.steps;
    const auto own = std::find_if(steps.begin(), steps.end(), [n](const auto &step) { return step.first == n; });
    const bool changed = own != steps.end();
    if (changed)
        steps.erase(own);
    if (!intact)
        return {};
    if (!steps.empty())
        return {Back::Redraw, std::abs(steps.back().first)};
    if (history.drawnBy != 0)
        return {Back::Redraw, history.drawnBy};
    return changed ? Plan{Back::Start, 0} : Plan{};
}

// What the item holds while the looks are drawn again: where it is drawn
// again, what its history holds below the cancelled step, which a look that
// does not reach it leaves.
template <class T>
const T &valueWhileRedrawing(const Plan &plan, const History<T> &history, const T &now)
{
    return plan.back == Back::Keep ? now : history.last();
}

// What the item holds after Cancel. `now`: before it; `drawn`: what the
// plan's look drew it (null: the look did not reach it).
template <class T>
T valueAfter(const Plan &plan, const History<T> &history, const T &now, const T *drawn)
{
    switch (plan.back) {
    case Back::Keep:
        break;
    case Back::Start:
        return history.start;
    case Back::Redraw:
        return drawn ? *drawn : history.last();
    }
    return now;
}

// The *carry on*: the history goes on from what the item holds after Cancel
// (`after`), which counts as no "something else" to the dialogs still open:
// the step now on top, or a drawn start, takes that value. Returns whether
// the history is still worth keeping.
template <class T>
bool carryOn(History<T> &history, const Plan &plan, const T &after)
{
    if (plan.back == Back::Redraw) {
        if (history.steps.empty())
            history.start = after;
        else
            history.steps.back().second = after;
    }
    return history.isOpen();
}

} // namespace strovic::colours
