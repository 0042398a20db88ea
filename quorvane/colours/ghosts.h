#pragma once
// What one item of the window (a member a look is drawn from, or a widget's
// sheet, shadow, value, picture or visibility) would hold had some of the
// open colour dialogs never been pointed at. The words are those of
// tried_colours.cpp, whose header comment tells how the window keeps them;
// this file holds the rules alone, on plain values, so that they can be
// tried out on small cases without a window.
//
// A *world* is named by the set of open dialogs whose pointing it leaves
// out: {} is the window as it is, {3} the window had dialog 3 never been
// pointed at, {3, 14} had neither 3 nor 14. An item keeps its value in the
// worlds where it differs from what it holds.

#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <vector>

namespace strovic::colours {

// A set of colour dialogs: bit n-1 for dialog n (1..30).
using Dialogs = quint32;

constexpr Dialogs dialogBit(int n)
{
    return n >= 1 && n <= 32 ? Dialogs(1) << (n - 1) : 0;
}

// Past this many dialogs tried at once, only the worlds without one or two
// of them are worked out: each world is one more drawing of every write.
constexpr int kMostWorldsDialogs = 8;

// Calls `f` with every non-empty subset of `set` that the worlds are worked
// out for.
template <class F>
void forEachWorld(Dialogs set, F &&f)
{
    const bool all = __builtin_popcount(set) <= kMostWorldsDialogs;
    for (Dialogs world = set; world != 0; world = (world - 1) & set)
        if (all || __builtin_popcount(world) <= 2)
            f(world);
}

template <class T>
struct Ghosts {
    T real{};              // what the item held when its worlds were worked out
    Dialogs tried = 0;     // the dialogs tried then: no other dialog changes it
    std::vector<std::pair<Dialogs, T>> worlds; // by world, where it differs from `real`

    // The item in the world that leaves out `without`.
    const T &in(Dialogs without) const
    {
        const Dialogs world = without & tried;
        if (world == 0)
            return real;
        for (const auto &[w, value] : worlds)
            if (w == world)
                return value;
        return real;
    }
    // The same in every world.
    bool plain() const { return worlds.empty(); }
};

// An item that holds `value` in every world.
template <class T>
Ghosts<T> plainGhosts(const T &value)
{
    Ghosts<T> g;
    g.real = value;
    return g;
}

// The item is written `real`, while the dialogs `tried` are being tried and
// during the pointing of dialog `pointing` (0: none). `before` is the item
// as it was. In a world that leaves out the pointing the write never
// happened: the item keeps what it had there. In any other world the write
// happened, from the members as that world holds them: `draw(world)`.
template <class T, class Draw>
Ghosts<T> written(const T &real, Dialogs tried, int pointing, const Ghosts<T> &before, Draw &&draw)
{
    Ghosts<T> g;
    g.real = real;
    g.tried = tried | before.tried;
    const Dialogs pointed = dialogBit(pointing);
    forEachWorld(g.tried, [&](Dialogs world) {
        T value = (world & pointed) ? before.in(world) : T(draw(world));
        if (!(value == real))
            g.worlds.emplace_back(world, std::move(value));
    });
    return g;
}

// Cancel of dialog `n`: the item takes what it holds in the world without
// n, and its other worlds are those that also leave n out.
template <class T>
Ghosts<T> takenBack(const Ghosts<T> &g, int n)
{
    const Dialogs bit = dialogBit(n);
    Ghosts<T> back;
    back.real = g.in(bit);
    back.tried = g.tried & ~bit;
    forEachWorld(back.tried, [&](Dialogs world) {
        const T &value = g.in(world | bit);
        if (!(value == back.real))
            back.worlds.emplace_back(world, value);
    });
    return back;
}

// OK of dialog `n`: its pointing stands in every world.
template <class T>
Ghosts<T> settled(const Ghosts<T> &g, int n)
{
    const Dialogs bit = dialogBit(n);
    Ghosts<T> kept;
    kept.real = g.real;
    kept.tried = g.tried & ~bit;
    for (const auto &[world, value] : g.worlds)
        if (!(world & bit) && !(value == g.real))
            kept.worlds.emplace_back(world, value);
    return kept;
}

// The item as the dialogs `kept` leave it in every world: what they did to
// it stands, whatever their Cancel.
template <class T>
Ghosts<T> keeping(const Ghosts<T> &g, Dialogs kept)
{
    Ghosts<T> k;
    k.real = g.real;
    k.tried = g.tried & ~kept;
    forEachWorld(k.tried, [&](Dialogs world) {
        const T &value = g.in(world);
        if (!(value == k.real))
            k.worlds.emplace_back(world, value);
    });
    return k;
}

} // namespace strovic::colours
