#include "exact_effects.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>

namespace strovic {
namespace {

constexpr char kRecorderName[] = "strovicPaintedRegion";

// A widget the toolkit treats as hiding what lies beneath it: the toolkit's
// own rule, as far as it can be read from outside.
bool hidesBeneath(const QWidget &w)
{
    if (w.graphicsEffect())
        return false;
    if (w.testAttribute(Qt::WA_OpaquePaintEvent) || w.testAttribute(Qt::WA_PaintOnScreen))
        return true;
    if (!w.autoFillBackground())
        return false;
    const QBrush &brush = w.palette().brush(w.backgroundRole());
    return brush.style() != Qt::NoBrush && brush.isOpaque();
}

} // namespace

PaintedRegion::PaintedRegion(QWidget *parent) : QObject(parent)
{
    setObjectName(QLatin1String(kRecorderName));
    parent->installEventFilter(this);
}

bool PaintedRegion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == parent()) {
        region = static_cast<QPaintEvent *>(event)->region();
        opaqueChildren.clear();
        for (QObject *child : watched->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isHidden() && !w->isWindow() && hidesBeneath(*w))
                opaqueChildren.push_back(w);
    }
    return false;
}

PaintedRegion *paintedRegionOf(QWidget *parent)
{
    for (QObject *child : parent->children())
        if (child->objectName() == QLatin1String(kRecorderName))
            if (auto *painted = dynamic_cast<PaintedRegion *>(child))
                return painted;
    return new PaintedRegion(parent);
}

QRegion exactRegionFor(const QWidget &widget, const PaintedRegion &painted, const QRect &effective,
                       QPainter &painter, bool *known)
{
    *known = false;
    if (!painter.paintEngine())
        return {};
    const QPoint at = widget.pos();
    QRegion exact = painted.region.translated(-at) & effective;
    if (!painted.opaqueChildren.isEmpty()) {
        const QObjectList &siblings = widget.parentWidget()->children();
        const int self = siblings.indexOf(const_cast<QWidget *>(&widget));
        for (const QWidget *opaque : painted.opaqueChildren) {
            const QRect covered = opaque->geometry().translated(-at);
            if (!covered.intersects(effective))
                continue;
            // Beneath the widget it was left out of the parent's region,
            // though the widget's effect is drawn over it: not known.
            if (siblings.indexOf(const_cast<QWidget *>(opaque)) < self)
                return {};
            exact -= covered;
        }
    }
    // The toolkit clips the effect to the bounding rectangle of the part it
    // repaints: where that is not the bounding rectangle of what the
    // parent's paint says, the region is from another pass (the widget drawn
    // on its own, say), and is not used.
    const QRect clip = painter.paintEngine()->systemClip().boundingRect();
    if (clip.isEmpty() || painter.worldTransform().mapRect(exact.boundingRect()) != clip)
        return {};
    *known = true;
    return exact;
}

} // namespace strovic
