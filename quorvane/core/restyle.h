#pragma once
// Restyling a label only when that changes something. Setting a style sheet
// re-polishes the widget even when the text is the same, and a key press
// restyles a handful of labels, so the comparison keeps presses cheap.

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QPointF>
#include <QString>

#include <type_traits>
#include <vector>

#include "sheet_texts.h"

namespace strovic {

// The sheet of a label that shows what lies beneath it, and the same with a
// blank after it.
inline const QString kTransparent = QLatin1String(kTransparentSheet);
inline const QString kTransparentBlank = QLatin1String(kTransparentSheetBlank);

// A drawing: how a text is made from the window's members, called where it
// is written. Not owned: it lives no longer than the call it is passed to.
template <class T>
class Drawing
{
public:
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<T, const F &>>>
    Drawing(const F &draw) // NOLINT: a lambda passed where a drawing is wanted
        : m_draw(&draw), m_call([](const void *d) { return T((*static_cast<const F *>(d))()); })
    {
    }
    T operator()() const { return m_call(m_draw); }

private:
    const void *m_draw;
    T (*m_call)(const void *);
};

// While a colour dialog of a window is open, every write of a look from the
// members goes through the window's watch, which draws it also as it would
// be had the open dialogs never been pointed at, so that a dialog's Cancel
// can take back what its pointing reached, whoever drew from it
// (colours/tried_colours.cpp). A write of a fixed text is a drawing that
// reads no member.
class DrawingWatch
{
public:
    virtual bool watches(const QWidget *widget) const = 0;
    virtual bool watches(const QString &member) const = 0;
    // `force`: the sheet is set even when the same, which polishes again.
    virtual void drawSheet(QWidget *widget, Drawing<QString> draw, bool force) = 0;
    // A sheet given as a finished text, the same in every world.
    virtual void putFixedSheet(QWidget *widget, const QString &sheet, bool force) = 0;
    virtual void drawText(QString &member, Drawing<QString> draw) = 0;
    // `member` takes the rainbow brush's `brush` as a key is painted.
    virtual void paint(QString &member, const QString &brush) = 0;
    // A drop shadow made anew on `widget`, owned by `owner`.
    virtual void drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour) = 0;

protected:
    ~DrawingWatch() = default;
};
// The watches of the windows that have a colour dialog open.
inline std::vector<DrawingWatch *> drawingWatches;

// Tests set this: it is told of a sheet written as a finished text that
// holds the text of a colour being tried, which a drawing should have made
// (`tried` is that text).
inline void (*fixedSheetHoldsTriedColour)(const QWidget *widget, const QString &sheet, const QString &tried) = nullptr;

template <class Item>
DrawingWatch *watchOf(const Item &item)
{
    for (DrawingWatch *watch : drawingWatches)
        if (watch->watches(item))
            return watch;
    return nullptr;
}

inline void putSheet(QWidget *widget, const QString &sheet, bool force)
{
    if (force || widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

inline void writeSheet(QWidget *widget, Drawing<QString> draw, bool force)
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->drawSheet(widget, draw, force);
    else
        putSheet(widget, draw(), force);
}

inline void writeFixedSheet(QWidget *widget, const QString &sheet, bool force)
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->putFixedSheet(widget, sheet, force);
    else
        putSheet(widget, sheet, force);
}

// A sheet made from members is written through its drawing,
// `setSheet(w, [&] { return prefix + keyColours.bg.sheet; })`. A text goes
// as it is only where no member colours it, or Cancel could not take back
// what it holds.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void setSheet(QWidget *widget, const F &draw)
{
    writeSheet(widget, Drawing<QString>(draw), false);
}

inline void setSheet(QWidget *widget, const QString &sheet)
{
    writeFixedSheet(widget, sheet, false);
}

// The same, setting the sheet even when it is the same text, which
// polishes the widget again.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void restyle(QWidget *widget, const F &draw)
{
    writeSheet(widget, Drawing<QString>(draw), true);
}

inline void restyle(QWidget *widget, const QString &sheet)
{
    writeFixedSheet(widget, sheet, true);
}

inline void putDropShadow(QWidget *widget, QObject *owner, const QPointF &offset, const QColor &colour)
{
    auto *effect = new QGraphicsDropShadowEffect(owner);
    effect->setOffset(offset);
    effect->setColor(colour);
    widget->setGraphicsEffect(effect);
}

// A drop shadow whose colour is drawn from the members: `colour` gives it.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QColor, const F &>>>
void setDropShadow(QWidget *widget, QObject *owner, const QPointF &offset, const F &colour)
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->drawShadow(widget, owner, offset, Drawing<QColor>(colour));
    else
        putDropShadow(widget, owner, offset, colour());
}

// A member text made from other members: `drawText(w.englishTextStyle,
// [&] { return QStringLiteral("color: ") + w.rainbowColours.bg.colour; })`.
// A member that takes another's text as it is needs no drawing: the watch
// knows a copy.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void drawText(QString &member, const F &draw)
{
    if (DrawingWatch *watch = watchOf(member))
        watch->drawText(member, Drawing<QString>(draw));
    else
        member = draw();
}

// Gives `label` the movie unless it already shows it; the movie is neither
// started nor stopped.
inline void setMovieOn(QLabel *label, QMovie *movie)
{
    if (label->movie() != movie)
        label->setMovie(movie);
}

// A movie without a file has nothing to play: started, it would only report
// an error (the toolkit warns that no file name was given) and finish at
// once.
inline void startIfItHasAFile(QMovie &movie)
{
    if (!movie.fileName().isEmpty())
        movie.start();
}

// A key painted with the rainbow brush keeps its paint when the brush's
// dialogs are cancelled: painting is what they are for.
inline void paint(QString &member, const QString &brush)
{
    if (DrawingWatch *watch = watchOf(member))
        watch->paint(member, brush);
    else
        member = brush;
}

} // namespace strovic
