#include "exact_effects.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>

namespace strovic {
namespace {

constexpr char kRecorderName[] = "strovicPaintedRegion";

} // namespace

PaintedRegion::PaintedRegion(QWidget *parent) : QObject(parent)
{
    setObjectName(QLatin1String(kRecorderName));
    parent->installEventFilter(this);
}

bool PaintedRegion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == parent())
        region = static_cast<QPaintEvent *>(event)->region();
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
    const QRegion exact = painted.region.translated(-widget.pos()) & effective;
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
