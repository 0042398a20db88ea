#include "tried_strings.h"

namespace strovic::colours {
namespace {

bool isStatic(const QString &text)
{
    return const_cast<QString &>(text).data_ptr()->ref.isStatic();
}

// The same text in a string of its own, which no one else holds: it can be
// known by worlds of its own.
QString ownCopy(const QString &text)
{
    QString copy;
    copy.reserve(qMax(1, text.size()));
    copy.append(text);
    return copy;
}

bool sameWorlds(const StringsByData::Ref &a, const StringsByData::Ref &b)
{
    if (!a || !b)
        return !a && !b;
    return Worlds<QString>(a) == Worlds<QString>(b);
}

} // namespace

const void *StringsByData::dataOf(const QString &text)
{
    return const_cast<QString &>(text).data_ptr();
}

StringsByData::Ref StringsByData::worldsOf(const QString &text) const
{
    if (isStatic(text))
        return {};
    const auto known = m_byData.constFind(dataOf(text));
    return known == m_byData.constEnd() ? Ref() : known->worlds;
}

void StringsByData::claim(QString &text, const Ref &worlds)
{
    const auto known = isStatic(text) ? m_byData.constEnd() : m_byData.constFind(dataOf(text));
    if (!worlds) {
        // A string known by worlds would give them to whoever takes it from
        // this member.
        if (known != m_byData.constEnd())
            text = ownCopy(text);
        return;
    }
    if (known != m_byData.constEnd() && sameWorlds(known->worlds, worlds))
        return;
    // A literal's data is shared by every use of it, and another member may
    // hold the same string in worlds of its own.
    text = ownCopy(text);
    m_byData.insert(dataOf(text), Known{text, worlds});
}

void StringsByData::dropUnheld(const QSet<const void *> &held)
{
    for (auto it = m_byData.begin(); it != m_byData.end();)
        it = held.contains(it.key()) ? std::next(it) : m_byData.erase(it);
}

bool StringsByData::full(int members) const
{
    // A dialog left open while the game boxes pulsate would otherwise keep
    // every string they were drawn in.
    constexpr int kSpare = 256;
    return m_byData.size() >= 2 * members + kSpare;
}

} // namespace strovic::colours
