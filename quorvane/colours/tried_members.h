#pragma once
// The members of a window that hold worlds while its colour dialogs are
// open (watched.h): every Watched member whose value the open dialogs'
// pointing reached, found by itself when it takes worlds, so that no list
// of members has to be kept complete. Cancel and OK go through them.

#include "tried_strings.h"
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
    void put(Watched<int> &member, const Worlds<int> &worlds);
    void put(Watched<bool> &member, const Worlds<bool> &worlds);

    // The worlds of a string a member held, known by its data.
    StringsByData::Ref worldsOfString(const QString &text) const { return m_strings.worldsOf(text); }

    // A member that goes away.
    void forget(const void *member);

    // Cancel of dialog n: every member takes what it holds without n's
    // pointing. OK: n's pointing stands in every world.
    void takeBack(int n);
    void settle(int n);
    bool empty() const { return m_texts.empty() && m_numbers.empty() && m_flags.empty(); }
    // Whether dialog n's pointing changed any member.
    bool reaches(int n) const;
    void clear();

    // The texts with worlds, for the tests' checks.
    const std::set<Watched<QString> *> &texts() const { return m_texts; }

private:
    template <class T>
    void keep(std::set<Watched<T> *> &held, Watched<T> &member, const Worlds<T> &worlds);
    template <class F>
    void eachAnew(F &&change);

    std::set<Watched<QString> *> m_texts;
    std::set<Watched<int> *> m_numbers;
    std::set<Watched<bool> *> m_flags;
    StringsByData m_strings;
};

} // namespace strovic::colours
