// Cancel and OK of a colour dialog, as far as the worlds go: Cancel makes
// the world without the dialog's pointing the window as it is, item by item;
// OK lets its pointing stand in every world. Nothing is drawn again at
// Cancel: each item is put as its world holds it, so that no picture or
// movie changes on the way, and the cost is that of the items the dialog's
// pointing reached.

#include "tried_colours.h"

#include <algorithm>

namespace strovic::colours {

bool TriedColours::takeBack(int n)
{
    if (!isOpen(n))
        return false;
    const bool changed = m_members.reaches(n) || m_widgets.reaches(n);
    // The members first, then the widgets, which show them.
    m_members.takeBack(n);
    m_widgets.takeBack(n);
    m_pointed.erase(n);
    m_open &= ~dialogBit(n);
    finishIfNoneOpen();
    return changed;
}

void TriedColours::settle(int n)
{
    if (!isOpen(n))
        return;
    m_members.settle(n);
    m_widgets.settle(n);
    m_pointed.erase(n);
    m_open &= ~dialogBit(n);
    finishIfNoneOpen();
}

// With no dialog open, every world is the window as it is: each dialog was
// answered by its Cancel or OK, so no item holds worlds any more.
void TriedColours::finishIfNoneOpen()
{
    if (m_open != 0)
        return;
    Q_ASSERT(m_members.empty() && m_widgets.empty());
    m_members.clear();
    m_widgets.clear();
    drawingWatches.erase(std::remove(drawingWatches.begin(), drawingWatches.end(), this), drawingWatches.end());
    memberWatches.erase(std::remove(memberWatches.begin(), memberWatches.end(), this), memberWatches.end());
}

} // namespace strovic::colours
