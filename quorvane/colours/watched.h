#pragma once
// A member of the window that a look can be drawn from: a colour, a text
// style, a sheet fragment, a stop, a width, a gradient type, a rainbow mode
// (every theme line's text, number and flag, the colour regions' fields,
// the shadow groups' colours, and the colours of a press on the highlighted
// key). It holds its value as a plain member would, and converts to it, so
// that code reads it as before; but while a colour dialog of its window is
// open, the window's watch (tried_colours.cpp) sees every write of a text,
// and every read made while a look is drawn:
//
// - a text written takes the worlds of what is written (ghosts of a colour
//   being tried, worlds.h): a copy of another member carries its worlds,
//   and anything else (a literal, a line of a file, a plain string, even
//   one just read from a member) is the same in every world; a text moved
//   through a local is moved as a member (`std::swap`). A write during a
//   dialog's pointing never happened in the worlds without that pointing.
// - a number or a flag is the same in every world: a pointing writes only
//   texts (a type written as it builds a region's sheets is the one its
//   slider already shows), so the window keeps no worlds of them.
// - a read made while a look is drawn tells the watch which dialogs the
//   look depends on, and gives the member as it is in the world being
//   drawn. So the watch draws a look once for each world it can differ in,
//   and no more, however many dialogs are open.
//
// Whatever changes the value goes through an assignment: there is no
// mutable access. `member->isEmpty()` reads through the member.

#include "worlds.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace strovic {

template <class T>
class Watched;

// Reads of members while a look is drawn in one world: the dialogs `fixed`
// are known to be left out (those in `leftOut`) or kept, and every other
// dialog is kept. A member that is tested on a dialog not fixed adds it to
// `pending`: the drawing is drawn again with it answered.
class WorldReader
{
public:
    colours::Dialogs fixed = 0;
    colours::Dialogs leftOut = 0;
    colours::Dialogs pending = 0;
    // Where given, the text of each text member read (the tests' check uses
    // it).
    std::vector<QString> *texts = nullptr;

    template <class T>
    const T &read(const Watched<T> &member);
};

// The reader of the drawing under way, if any.
inline WorldReader *worldReader = nullptr;

// The window's side of a text member: told of every write while a colour
// dialog of the window is open.
class MemberWatch
{
public:
    // The member lies in the watched window.
    virtual bool holds(const void *member) const = 0;
    // `member` takes `value`, whose worlds are `worlds`; with none, it is
    // the same in every world.
    virtual void write(Watched<QString> &member, const QString &value,
                       const typename colours::Worlds<QString>::Ref *worlds) = 0;
    // A member with worlds goes away (its window is being taken down).
    virtual void forget(const void *member) = 0;

protected:
    ~MemberWatch() = default;
};

// The watches of the windows that have a colour dialog open.
inline std::vector<MemberWatch *> memberWatches;

inline MemberWatch *memberWatchOf(const void *member)
{
    for (MemberWatch *watch : memberWatches)
        if (watch->holds(member))
            return watch;
    return nullptr;
}

template <class T>
class Watched
{
public:
    using Ref = typename colours::Worlds<T>::Ref;

    Watched() = default;
    Watched(const T &value) : m_value(value) {}
    template <class U, class = std::enable_if_t<std::is_constructible_v<T, U &&>
                                                && !std::is_same_v<std::decay_t<U>, Watched>
                                                && !std::is_same_v<std::decay_t<U>, T>>>
    Watched(U &&value) : m_value(std::forward<U>(value))
    {
    }
    // A copy carries the worlds along.
    Watched(const Watched &other) : m_value(other.m_value), m_worlds(other.m_worlds) {}
    ~Watched()
    {
        if (m_worlds)
            if (MemberWatch *watch = memberWatchOf(this))
                watch->forget(this);
    }

    Watched &operator=(const T &value)
    {
        if constexpr (std::is_same_v<T, QString>)
            if (Q_UNLIKELY(!memberWatches.empty()))
                if (MemberWatch *watch = memberWatchOf(this)) {
                    watch->write(*this, value, nullptr);
                    return *this;
                }
        m_value = value;
        m_worlds.reset();
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_constructible_v<T, U &&>
                                                && !std::is_same_v<std::decay_t<U>, Watched>
                                                && !std::is_same_v<std::decay_t<U>, T>>>
    Watched &operator=(U &&value)
    {
        return *this = T(std::forward<U>(value));
    }
    Watched &operator=(const Watched &other)
    {
        if (this == &other)
            return *this;
        if constexpr (std::is_same_v<T, QString>)
            if (Q_UNLIKELY(!memberWatches.empty()))
                if (MemberWatch *watch = memberWatchOf(this)) {
                    const Ref worlds = other.m_worlds;
                    const T value = other.m_value;
                    watch->write(*this, value, &worlds);
                    return *this;
                }
        m_value = other.m_value;
        m_worlds = other.m_worlds;
        return *this;
    }

    operator const T &() const { return get(); }
    const T &get() const
    {
        if (Q_UNLIKELY(worldReader != nullptr))
            return worldReader->read(*this);
        return m_value;
    }
    const T *operator->() const { return &get(); }

    // The watch's own access: the value as it is and its worlds (null: the
    // same in every world), neither read nor written as a member.
    const T &unwatched() const { return m_value; }
    const Ref &worlds() const { return m_worlds; }
    void put(const T &value, Ref worlds)
    {
        m_value = value;
        m_worlds = std::move(worlds);
    }

private:
    T m_value{};
    Ref m_worlds;
};

template <class T>
const T &WorldReader::read(const Watched<T> &member)
{
    if constexpr (std::is_same_v<T, QString>)
        if (texts)
            texts->push_back(member.unwatched());
    using Node = typename colours::Worlds<T>::Node;
    const Node *n = member.worlds().get();
    if (!n)
        return member.unwatched();
    while (n->dialog) {
        const colours::Dialogs bit = colours::dialogBit(n->dialog);
        if (fixed & bit) {
            n = (leftOut & bit) ? n->without.get() : n->with.get();
        } else {
            // Kept, as every dialog not fixed; the tests on the way are
            // those a world that keeps it meets too.
            pending |= bit;
            n = n->with.get();
        }
    }
    return n->value;
}

// What `draw` gives in every world: it is called with the members read as
// each world has them, once for each answer of the dialogs those members
// differ by, and for no other dialog. `texts`, where given, gets the texts
// of the text members read as they are (the tests' check of a look uses
// them); `calls` counts the calls.
template <class T, class Draw>
colours::Worlds<T> drawnInEveryWorld(const Draw &draw, std::vector<QString> *texts = nullptr, int *calls = nullptr)
{
    // The drawing in the world that fixes `fixed` (`leftOut` of them left
    // out) and keeps every other dialog.
    struct Drawn {
        T value;
        colours::Dialogs pending;
    };
    const auto drawIn = [&](colours::Dialogs fixed, colours::Dialogs leftOut, std::vector<QString> *seen) {
        WorldReader reader;
        reader.fixed = fixed;
        reader.leftOut = leftOut;
        reader.texts = seen;
        WorldReader *const outer = worldReader;
        worldReader = &reader;
        Drawn drawn{draw(), 0};
        worldReader = outer;
        drawn.pending = reader.pending;
        if (calls)
            ++*calls;
        return drawn;
    };
    // Each dialog a member read depends on is answered in turn. The world
    // that keeps it is the one just drawn, so only the world that leaves it
    // out is drawn anew.
    const std::function<colours::Worlds<T>(colours::Dialogs, colours::Dialogs, const Drawn &)> answer =
        [&](colours::Dialogs fixed, colours::Dialogs leftOut, const Drawn &drawn) {
            const colours::Dialogs open = drawn.pending & ~fixed;
            if (open == 0)
                return colours::Worlds<T>(drawn.value);
            const int n = __builtin_ctz(open) + 1;
            const colours::Dialogs bit = colours::dialogBit(n);
            const auto without = answer(fixed | bit, leftOut | bit, drawIn(fixed | bit, leftOut | bit, nullptr));
            const auto with = answer(fixed | bit, leftOut, drawn);
            return colours::Worlds<T>::choice(n, without, with);
        };
    return answer(0, 0, drawIn(0, 0, texts));
}

// Comparisons read the member, so that a drawing that compares also says
// what it depends on.
template <class T, class U>
auto operator==(const Watched<T> &a, const U &b) -> decltype(std::declval<const T &>() == b)
{
    return a.get() == b;
}
template <class T, class U, class = std::enable_if_t<!std::is_same_v<std::decay_t<U>, Watched<T>>>>
auto operator==(const U &a, const Watched<T> &b) -> decltype(a == std::declval<const T &>())
{
    return a == b.get();
}
template <class T, class U>
auto operator!=(const Watched<T> &a, const U &b) -> decltype(std::declval<const T &>() != b)
{
    return a.get() != b;
}
template <class T, class U, class = std::enable_if_t<!std::is_same_v<std::decay_t<U>, Watched<T>>>>
auto operator!=(const U &a, const Watched<T> &b) -> decltype(a != std::declval<const T &>())
{
    return a != b.get();
}
template <class T>
bool operator==(const Watched<T> &a, const Watched<T> &b)
{
    return a.get() == b.get();
}
template <class T>
bool operator!=(const Watched<T> &a, const Watched<T> &b)
{
    return a.get() != b.get();
}

// The members as the tables name them.
using WatchedText = Watched<QString>;
using WatchedNumber = Watched<int>;
using WatchedFlag = Watched<bool>;

} // namespace strovic
