#pragma once
// The members of a window that hold worlds while its colour dialogs are
// open (watched.h): every text member whose value the open dialogs'
// pointing reached, found by itself when it takes worlds, so that no list
// of members has to be kept complete. Cancel and OK go through them.

#include "watched.h"

#include <set>

namespace strovic::colours {

class TriedMembers
{
public:
    // What `member` would hold in each world: its worlds, or its value in
    // every world.
    template <class T>
    static Worlds<T> worldsOf(const Watched<T> &member)
    {
        return member.worlds() ? Worlds<T>(member.worlds()) : Worlds<T>(member.unwatched());
    }

    // `member` takes `worlds`; its value is what they hold in the world of
    // every pointing.
    void put(Watched<QString> &member, const Worlds<QString> &worlds);

    // A member that goes away.
    void forget(const void *member);

    // Cancel of dialog n: every member takes what it holds without n's
    // pointing. OK: n's pointing stands in every world.
    void takeBack(int n);
    void settle(int n);
    bool empty() const { return m_texts.empty(); }
    // Whether dialog n's pointing changed any member.
    bool reaches(int n) const;
    void clear() { m_texts.clear(); }

    // The texts with worlds, for the tests' checks.
    const std::set<Watched<QString> *> &texts() const { return m_texts; }

private:
    template <class F>
    void eachAnew(F &&change);

    std::set<Watched<QString> *> m_texts;
};

} // namespace strovic::colours
