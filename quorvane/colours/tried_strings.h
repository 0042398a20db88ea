#pragma once
// Strings told by their data. A member's text may leave it as a plain
// string and come back, as in a swap through a local:
//
//     const QString first = t.colour;
//     t.colour = t.gradColour;
//     t.gradColour = first;
//
// The local is a plain QString: it carries no worlds, but it shares its
// data with the member it was copied from. So while a dialog is open, each
// string a member with worlds holds is known by its data, and a member that
// takes such a string takes its worlds. A string is given the worlds of one
// member only: a member whose worlds differ from those its string is known
// by takes a copy of its own.

#include "worlds.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace strovic::colours {

class StringsByData
{
public:
    using Ref = Worlds<QString>::Ref;

    // The worlds of `text`, if a member held it with worlds; else none.
    Ref worldsOf(const QString &text) const;
    // `text`, held by a member whose worlds are `worlds` (none: the same in
    // every world), becomes known by them; it is replaced by a copy of its
    // own where its data is known by other worlds, or by none where it must
    // be.
    void claim(QString &text, const Ref &worlds);
    // Strings no member holds any more are kept a while, for a member that
    // takes one back (the swap above): until they are `full` for that many
    // members with worlds; then only those `held` stay.
    bool full(int members) const;
    void dropUnheld(const QSet<const void *> &held);
    void clear() { m_byData.clear(); }

    static const void *dataOf(const QString &text);

private:
    // The string is held too: its data stays, and no other string is
    // made at its address while the entry lasts.
    struct Known {
        QString text;
        Ref worlds;
    };
    QHash<const void *, Known> m_byData;
};

} // namespace strovic::colours
