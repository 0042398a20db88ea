#pragma once
// What the screen shows of a window, pixel for pixel, for the tests that
// hold the screen to the window's state: a drawing that lags what its widgets
// hold (a key background drawn over its caption, a shadow's edge drawn over
// itself, a cached picture) passes every test that compares sheets, texts
// and effects.
//
// The window is shown on the offscreen platform, whose screen hands back
// what the window's backing store holds: what the toolkit's paint passes
// left there, pass after pass, as a learner's screen shows it. That is held
// against the same window drawn anew, every cached drawing dropped and the
// whole window repainted at once, and two windows that hold the same are
// held against each other. A difference names the widgets under the pixels
// that differ.

#include "harness.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QMap>
#include <QPixmapCache>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace sk {

// Shows `window` and waits for its first paint, as a learner's window is.
// The line edits' cursors stop blinking, so that two pictures of the same
// state are the same.
inline bool showForPixels(QWidget &window)
{
    QApplication::setCursorFlashTime(0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, th::kEventPatienceMs))
        return false;
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return true;
}

// The paint passes the toolkit has asked for, run now, as the event loop
// runs them between two events: the widgets' polish and layout, the
// repaints a widget shown asks for (posted to the widget), then the window's
// paint pass.
inline void paintPending(QWidget &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

// What the screen shows of the window now.
inline QImage onScreen(QWidget &window)
{
    paintPending(window);
    QScreen *screen = window.windowHandle() ? window.windowHandle()->screen() : nullptr;
    if (!screen)
        return {};
    return screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The window drawn anew: the pictures the toolkit keeps dropped, and the
// whole window repainted in one pass (which leaves the screen right).
inline QImage drawnAnew(QWidget &window)
{
    QPixmapCache::clear();
    window.update();
    window.repaint();
    return onScreen(window);
}

inline QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

inline QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How far two drawings of the same state may differ in a channel. The
// raster engine works a gradient, and a picture drawn scaled, out along each
// painted span from where the span starts, so what is repainted in other
// pieces comes out a level or a few off here and there (a dotted pattern
// over a gradient wallpaper after a preset, up to 4 levels along the edges
// of the options' scaled arrows); no learner can see that. What the check
// is for differs by tens of levels (a shadow's edge drawn over itself, a
// slider's marks in another colour) or by a whole caption.
constexpr int kLevelsOff = 8;

// The widget a learner sees at every pixel of a picture of `window`
// (`size`), row by row: the topmost visible one there, the deepest of its
// kind. Every visible widget's rectangle, cut to its ancestors', is laid
// down in the toolkit's stacking order (a parent under its children, a
// child under the siblings after it), so that the last laid at a pixel is
// the one a walk down from the window would find, taking the topmost child
// under the pixel at each level.
inline std::vector<QWidget *> topmostMap(QWidget &window, const QSize &size)
{
    std::vector<QWidget *> map(std::size_t(size.width()) * std::size_t(size.height()), &window);
    // Depth first, with the part of the picture the ancestors leave.
    std::vector<std::pair<QWidget *, QRect>> toVisit;
    const auto pushChildren = [&](QWidget *parent, const QRect &within) {
        const QObjectList &children = parent->children();
        // Pushed from the top down, so that they are taken from the bottom up.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            if (child && !child->isWindow() && child->isVisible())
                toVisit.emplace_back(child, QRect(child->mapTo(&window, QPoint()), child->size()) & within);
        }
    };
    pushChildren(&window, QRect(QPoint(), size));
    while (!toVisit.empty()) {
        const auto [widget, area] = toVisit.back();
        toVisit.pop_back();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QWidget **row = map.data() + std::size_t(y) * std::size_t(size.width());
            std::fill(row + area.left(), row + area.right() + 1, widget);
        }
        if (!area.isEmpty())
            pushChildren(widget, area);
    }
    return map;
}

// Where `shown` and `expected` (pictures of `window`) differ by more than
// kLevelsOff: how many pixels, by how much at most, where, one of them, and
// the widgets under them (the topmost widget at each pixel, and the widgets
// whose effect, a shadow outside their own rectangle, reaches it). Empty
// when they are the same. A stale key can leave thousands of pixels that
// differ: who lies where is worked out once for the whole picture, not pixel
// by pixel, so that a failing search spends its time on its streams.
inline QString differences(QWidget &window, const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("the pictures differ in size: %1x%2 shown, %3x%4 expected")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    const int width = shown.width();
    const int height = shown.height();
    int count = 0;
    int most = 0;
    QRect bounds;
    QString example;
    // How many pixels differ above and to the left of each point (a summed
    // area table, one row and column larger than the picture).
    std::vector<int> differing(std::size_t(width + 1) * std::size_t(height + 1), 0);
    const auto differingAt = [&](int x, int y) -> int & {
        return differing[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)];
    };
    std::vector<QPoint> points;
    for (int y = 0; y < height; ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        int inRow = 0;
        for (int x = 0; x < width; ++x) {
            const int off = a[x] == b[x] ? 0
                                         : std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                                     std::abs(qGreen(a[x]) - qGreen(b[x])),
                                                     std::abs(qBlue(a[x]) - qBlue(b[x])),
                                                     std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
            if (off > kLevelsOff) {
                ++count;
                ++inRow;
                most = std::max(most, off);
                bounds |= QRect(x, y, 1, 1);
                points.emplace_back(x, y);
                if (example.isEmpty())
                    example = QStringLiteral("at (%1,%2) %3 shown, %4 expected")
                                  .arg(x)
                                  .arg(y)
                                  .arg(QColor::fromRgba(a[x]).name(QColor::HexArgb),
                                       QColor::fromRgba(b[x]).name(QColor::HexArgb));
            }
            differingAt(x + 1, y + 1) = differingAt(x + 1, y) + inRow;
        }
    }
    if (count == 0)
        return {};

    QMap<QString, int> under;
    const std::vector<QWidget *> topmost = topmostMap(window, shown.size());
    for (const QPoint &p : points)
        ++under[nameOf(topmost[std::size_t(p.y()) * std::size_t(width) + std::size_t(p.x())])];
    QMap<QString, int> effects;
    const QRect picture(0, 0, width, height);
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->graphicsEffect() || !w->isVisible())
            continue;
        const QRect reach = w->graphicsEffect()->boundingRectFor(w->rect()).toAlignedRect().translated(
                                w->mapTo(&window, QPoint()))
                            & picture;
        if (reach.isEmpty())
            continue;
        const int inReach = differingAt(reach.right() + 1, reach.bottom() + 1) - differingAt(reach.left(), reach.bottom() + 1)
                            - differingAt(reach.right() + 1, reach.top()) + differingAt(reach.left(), reach.top());
        if (inReach > 0)
            effects[nameOf(w)] += inReach;
    }

    const auto listed = [](const QMap<QString, int> &counts) {
        QList<QPair<int, QString>> byCount;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            byCount << qMakePair(it.value(), it.key());
        std::sort(byCount.begin(), byCount.end(), [](const auto &l, const auto &r) {
            return l.first != r.first ? l.first > r.first : l.second < r.second;
        });
        QStringList out;
        for (int i = 0; i < byCount.size() && i < 24; ++i)
            out << QStringLiteral("%1 (%2)").arg(byCount[i].second).arg(byCount[i].first);
        if (byCount.size() > 24)
            out << QStringLiteral("... %1 more").arg(byCount.size() - 24);
        return out.join(QStringLiteral(", "));
    };
    QString text = QStringLiteral("%1 pixels differ, by up to %2 in a channel, within %3, %5\n"
                                  "    under: %4")
                       .arg(count)
                       .arg(most)
                       .arg(rectText(bounds), listed(under), example);
    if (!effects.isEmpty())
        text += QStringLiteral("\n    in the effects of: %1").arg(listed(effects));
    return text;
}

// Whether the screen shows what the window holds: empty when it does, else
// the differences against the window drawn anew (after which the screen is
// right).
inline QString staleness(QWidget &window)
{
    const QImage shown = onScreen(window);
    const QImage anew = drawnAnew(window);
    return differences(window, shown, anew);
}

// Widgets that hide what lies beneath them. The toolkit paints a parent
// without the rectangles of the children it takes as opaque
// (autoFillBackground with an opaque brush of the background role, or
// WA_OpaquePaintEvent; never a widget with a graphics effect; a style sheet
// makes none opaque, and one with a background turns autoFillBackground
// off), and the siblings beneath such a child without it too, while a drop
// shadow is drawn over the siblings beneath its widget. The window's effects
// clip to the region their widget's parent was painted in, which is the
// region every child of the parent is painted in only while no widget is
// opaque.
//
// This is read from what the toolkit says it paints, not from that rule: a
// widget's visibleRegion() is where its paint events can occur, and the
// window's leaves out every opaque widget that shows. A child of `parent`
// whose paint takes in a part of `lacking` (window coordinates, a part
// `parent` is left without) hides that part, and the children beneath it
// are left without it too; where a child is left without a part, an opaque
// widget inside it may hide it. Adds a line to `found` for each widget that
// hides a part, and returns the parts hidden.
inline QRegion hiddenBy(QWidget &window, QWidget &parent, const QRegion &lacking, QStringList &found)
{
    QRegion hidden;
    for (QObject *child : parent.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || !w->isVisible() || w->isWindow())
            continue;
        const QPoint at = w->mapTo(&window, QPoint());
        const QRegion here = (lacking & QRect(at, w->size())) - hidden;
        if (here.isEmpty())
            continue;
        const QRegion leftWithout = here - w->visibleRegion().translated(at);
        const QRegion painted = here - leftWithout;
        if (!painted.isEmpty()) {
            found << QStringLiteral("%1 (%2) hides what lies beneath it at %3")
                         .arg(nameOf(w), QLatin1String(w->metaObject()->className()),
                              rectText(painted.boundingRect()));
            hidden += painted;
        }
        hidden += hiddenBy(window, *w, leftWithout, found);
    }
    return hidden;
}

// The widgets of the window that the toolkit takes as hiding what lies
// beneath them, one line each; empty when none does.
inline QString hidingWidgets(QWidget &window)
{
    const QRegion lacking = QRegion(window.rect()) - window.visibleRegion();
    if (lacking.isEmpty())
        return {};
    QStringList found;
    const QRegion unnamed = lacking - hiddenBy(window, window, lacking, found);
    if (!unnamed.isEmpty())
        found << QStringLiteral("the window is painted without %1 under no widget named above")
                     .arg(rectText(unnamed.boundingRect()));
    return found.join(QStringLiteral("\n    "));
}

} // namespace sk
