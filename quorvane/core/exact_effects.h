#pragma once
// Graphics effects that paint only where the window is being repainted.
//
// The toolkit draws a widget that carries an effect (a drop shadow, an
// opacity fade) over the bounding rectangle of the part of it that needs
// repainting, but repaints the widgets stacked above it only in that part
// itself. When several widgets change at once (a game started restyles every
// legend), the part of a key's background that needs repainting is a thin
// strip along its shadow, the background is drawn over its whole rectangle,
// and the key's label above it, outside the strip, is never drawn again: the
// Enter key lost its caption that way. Where a shadow's half-transparent
// edge is drawn over itself it also comes out darker than a fresh drawing.
//
// So every effect the window puts on a widget is one of these: it remembers
// the region its widget's parent was painted in during this pass and clips
// its drawing to it. Where that region cannot be known for sure, it draws as
// the toolkit does.
//
// The toolkit repaints every child of the parent in that same region as
// long as no widget hides what lies beneath it in the toolkit's eyes (one
// with autoFillBackground and an opaque background brush, or
// WA_OpaquePaintEvent): such a widget is left out of its parent's paint and
// of the siblings beneath it, though a shadow is drawn over it. No widget of
// the window is one, in any state a learner reaches (none has
// WA_OpaquePaintEvent; autoFillBackground is on only for the window itself
// and for the insides of the word table, never shown, and of the font boxes'
// lists, windows of their own; a style sheet makes no widget opaque), and
// tst_screen_exact checks that after every step of its scripts.

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <type_traits>

namespace strovic {

// What the parent of a widget with an effect was painted in, pass by pass:
// a child object of the parent, which watches its paint events. The toolkit
// paints a parent, then its children, in one go, so a child's effect drawn
// after the parent's paint event reads the region of this pass.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // In the parent's coordinates.
    QRegion region;
};

// The part of `widget` (in its own coordinates) that the paint pass under
// way repaints, given the effect's `effective` rectangle; `known` is false
// where it cannot be told, and then the effect draws as the toolkit does.
QRegion exactRegionFor(const QWidget &widget, const PaintedRegion &painted, const QRect &effective,
                       QPainter &painter, bool *known);
// The recorder of `parent`'s paints, made the first time it is asked for.
PaintedRegion *paintedRegionOf(QWidget *parent);

template <class Base>
class ExactEffect : public Base
{
public:
    using Base::Base;

    // Puts the effect on `widget`, which then owns it.
    void putOn(QWidget *widget)
    {
        m_widget = widget;
        m_painted = widget->parentWidget() && !widget->isWindow() ? paintedRegionOf(widget->parentWidget()) : nullptr;
        widget->setGraphicsEffect(this);
    }

protected:
    void draw(QPainter *painter) override
    {
        const QWidget *widget = m_widget;
        bool known = false;
        QRegion exact;
        if (widget && m_painted && widget->graphicsEffect() == this && widget->parentWidget() == m_painted->parent())
            exact = exactRegionFor(*widget, *m_painted, this->boundingRectFor(widget->rect()).toAlignedRect(),
                                   *painter, &known);
        if (!known) {
            Base::draw(painter);
            return;
        }
        painter->save();
        painter->setClipRegion(exact, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        if constexpr (std::is_base_of_v<QGraphicsOpacityEffect, Base>)
            drawThroughPicture(painter);
        else
            Base::draw(painter);
        painter->restore();
    }

private:
    // A fully opaque fade lets the toolkit draw the widget straight into the
    // window, over the whole rectangle it clips effects to, whatever clip
    // the painter holds: a round key, faded back in, drew its edge over
    // itself that way when a game started. Through a picture of the widget the clip holds, at any
    // opacity, as the toolkit draws a fade that is not fully opaque.
    void drawThroughPicture(QPainter *painter)
    {
        if (this->opacity() <= 0.0)
            return;
        QPoint offset;
        const QPixmap picture = this->sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        if (picture.isNull())
            return;
        painter->setOpacity(this->opacity());
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, picture);
    }

    QPointer<const QWidget> m_widget;
    QPointer<PaintedRegion> m_painted;
};

using DropShadowEffect = ExactEffect<QGraphicsDropShadowEffect>;
using OpacityEffect = ExactEffect<QGraphicsOpacityEffect>;

} // namespace strovic
