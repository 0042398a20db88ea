#include "tried_members.h"

#include <QSet>

namespace strovic::colours {

template <class T>
void TriedMembers::keep(std::set<Watched<T> *> &held, Watched<T> &member, const Worlds<T> &worlds)
{
    member.put(worlds.real(), worlds.plain() ? typename Worlds<T>::Ref() : worlds.ref());
    if (worlds.plain())
        held.erase(&member);
    else
        held.insert(&member);
}

void TriedMembers::put(Watched<QString> &member, const Worlds<QString> &worlds)
{
    keep(m_texts, member, worlds);
    // The string is claimed where it lies in the member: a copy of its own
    // may replace it, the same text.
    QString text = member.unwatched();
    m_strings.claim(text, member.worlds());
    member.put(text, member.worlds());
    if (m_strings.full(int(m_texts.size()))) {
        QSet<const void *> held;
        for (const Watched<QString> *t : m_texts)
            held.insert(StringsByData::dataOf(t->unwatched()));
        m_strings.dropUnheld(held);
    }
}

void TriedMembers::put(Watched<int> &member, const Worlds<int> &worlds)
{
    keep(m_numbers, member, worlds);
}

void TriedMembers::put(Watched<bool> &member, const Worlds<bool> &worlds)
{
    keep(m_flags, member, worlds);
}

void TriedMembers::forget(const void *member)
{
    m_texts.erase(static_cast<Watched<QString> *>(const_cast<void *>(member)));
    m_numbers.erase(static_cast<Watched<int> *>(const_cast<void *>(member)));
    m_flags.erase(static_cast<Watched<bool> *>(const_cast<void *>(member)));
}

// Every member with worlds takes `change` of them. The strings are known
// anew afterwards: what no member holds now cannot come back, as nothing
// runs between.
template <class F>
void TriedMembers::eachAnew(F &&change)
{
    const auto each = [&](auto &held) {
        const auto members = held;
        for (auto *member : members)
            keep(held, *member, change(worldsOf(*member)));
    };
    each(m_numbers);
    each(m_flags);
    each(m_texts);
    m_strings.clear();
    for (Watched<QString> *member : m_texts) {
        QString text = member->unwatched();
        m_strings.claim(text, member->worlds());
        member->put(text, member->worlds());
    }
}

void TriedMembers::takeBack(int n)
{
    eachAnew([n](const auto &worlds) { return worlds.takenBack(n); });
}

void TriedMembers::settle(int n)
{
    eachAnew([n](const auto &worlds) { return worlds.settled(n); });
}

bool TriedMembers::reaches(int n) const
{
    const Dialogs bit = dialogBit(n);
    const auto any = [bit](const auto &held) {
        for (const auto *member : held)
            if (worldsOf(*member).dialogs() & bit)
                return true;
        return false;
    };
    return any(m_texts) || any(m_numbers) || any(m_flags);
}

void TriedMembers::clear()
{
    m_texts.clear();
    m_numbers.clear();
    m_flags.clear();
    m_strings.clear();
}

} // namespace strovic::colours
