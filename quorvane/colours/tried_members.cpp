/*
 * Keeps the set of text members whose worlds are not plain. put writes a member's real value and
 * its decision and adds the member to the set or removes it. takeBack, settle and reaches walk
 * only that set, and forget drops a member that goes away.
 */
#include "tried_members.h"

namespace strovic::colours {

void TriedMembers::put(Watched<QString> &member, const Worlds<QString> &worlds)
{
    member.put(worlds.real(), worlds.plain() ? Worlds<QString>::Ref() : worlds.ref());
    if (worlds.plain())
        m_texts.erase(&member);
    else
        m_texts.insert(&member);
}

void TriedMembers::forget(const void *member)
{
    m_texts.erase(static_cast<Watched<QString> *>(const_cast<void *>(member)));
}

// Every member with worlds takes `change` of them.
template <class F>
void TriedMembers::eachAnew(F &&change)
{
    // This is a copy because put erases members whose new worlds are plain while the loop runs.
    const auto members = m_texts;
    for (Watched<QString> *member : members)
        put(*member, change(worldsOf(*member)));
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
    for (const Watched<QString> *member : m_texts)
        if (worldsOf(*member).dialogs() & bit)
            return true;
    return false;
}

} // namespace strovic::colours
