#pragma once
// Writing a look: every style sheet, drop shadow or member text that is made
// from the window's members goes through its *drawing*, a lambda that makes
// it from the members, handed to the write:
//
//     setSheet(key, [&] { return keyRadiusPrefix + keyColours.bg.sheet; });
//     drawText(g.sheet, [&] { return colours::targetSheet(...); });
//     setDropShadow(widget, &w, offset, [&] { return QColor(g.colour); });
//
// With no colour dialog open the drawing is simply called and its result
// written, only when that changes something: setting a style sheet
// re-polishes the widget even when the text is the same, and a key press
// restyles a handful of labels. While a dialog of the window is open, the
// window's watch (colours/tried_colours.cpp) calls the drawing once for each
// world without the open dialogs' pointing that the members it reads differ
// in, so that a dialog's Cancel can take back whatever its pointing reached,
// whoever drew from it. A drawing therefore reads the members itself, and
// only reads. A finished text (a literal, a font, a file's line) is written
// as a text; where it holds a colour being tried, the tests name the file
// and line that wrote it.

#include "unseen_rest.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMovie>
#include <QPointF>
#include <QString>

#include <type_traits>
#include <vector>

#include "exact_effects.h"
#include "sheet_texts.h"
#include "watched.h"

namespace strovic {

// The sheet of a label that shows what lies beneath it, and the same with a
// blank after it.
inline const QString kTransparent = QLatin1String(kTransparentSheet);
inline const QString kTransparentBlank = QLatin1String(kTransparentSheetBlank);

// A drawing: how a look is made from the window's members, called where it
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

// Where a look is written from, for the tests' messages.
struct WrittenAt {
    const char *file = __builtin_FILE();
    int line = __builtin_LINE();
};

// The window's side of the looks: while a colour dialog of a window is
// open, every look written into it, and every write of its members
// (watched.h), goes through its watch.
class DrawingWatch : public MemberWatch
{
public:
    virtual bool watches(const QWidget *widget) const = 0;
    // `force`: the sheet is set even when the same, which polishes again.
    virtual void drawSheet(QWidget *widget, Drawing<QString> draw, bool force, WrittenAt at) = 0;
    virtual void drawText(Watched<QString> &member, Drawing<QString> draw, WrittenAt at) = 0;
    // `member` takes the rainbow brush `brush` as a key is painted.
    virtual void paint(Watched<QString> &member, const Watched<QString> &brush) = 0;
    // A drop shadow made anew on `widget`, owned by `owner`.
    virtual void drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour,
                            WrittenAt at) = 0;
    // `widget` shown or hidden; `label` given `movie`. Writes the watch sees
    // even where they change nothing as the window is.
    virtual void putShown(QWidget *widget, bool shown) = 0;
    virtual void putMovie(QLabel *label, QMovie *movie) = 0;
    // The colours the open dialogs' pointing put into the members, as the
    // dialogs write them ("rgba(r, g, b, a )", or a name "#rrggbb" for the
    // radial pair and the shadows: colours/colour_texts.h), for the tests'
    // checks.
    virtual QStringList triedColours() const = 0;

protected:
    ~DrawingWatch() = default;
};
// The watches of the windows that have a colour dialog open.
inline std::vector<DrawingWatch *> drawingWatches;

inline DrawingWatch *watchOf(const QWidget *widget)
{
    for (DrawingWatch *watch : drawingWatches)
        if (watch->watches(widget))
            return watch;
    return nullptr;
}

inline DrawingWatch *watchOf(const Watched<QString> &member)
{
    for (DrawingWatch *watch : drawingWatches)
        if (watch->holds(&member))
            return watch;
    return nullptr;
}

// Tests set this: told of a look written at `at` that shows `tried`, the
// text of a colour being tried, which it did not draw from a member that
// holds it (a finished text, or a drawing that read a copy made beforehand):
// Cancel could not take it back.
inline void (*untracedTriedColour)(const QWidget *widget, const QString &look, const QString &tried,
                                   WrittenAt at) = nullptr;

// Tests set this as well: whether `colour`, a colour text as the dialogs
// write it, is one the program writes in fixed texts of its own (a form's
// sheet, a literal). A look may show such a colour whatever is tried, so a
// pointing at it cannot be told from the program's own.
inline bool (*ownColourText)(const QString &colour) = nullptr;

// Set while a look is put on a widget by the writers below, so that the
// tests can tell a look written past them.
inline int lookWritesUnderWay = 0;

inline void putSheet(QWidget *widget, const QString &sheet, bool force)
{
    if (force || widget->styleSheet() != sheet) {
        ++lookWritesUnderWay;
        widget->setStyleSheet(sheet);
        --lookWritesUnderWay;
    }
}

inline void putDropShadow(QWidget *widget, QObject *owner, const QPointF &offset, const QColor &colour)
{
    ++lookWritesUnderWay;
    auto *effect = new DropShadowEffect(owner);
    effect->setOffset(offset);
    effect->setColor(colour);
    effect->putOn(widget);
    --lookWritesUnderWay;
}

inline void writeSheet(QWidget *widget, Drawing<QString> draw, bool force, WrittenAt at)
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->drawSheet(widget, draw, force, at);
    else
        putSheet(widget, draw(), force);
}

// A sheet made from members is written through its drawing,
// `setSheet(w, [&] { return prefix + keyColours.bg.sheet; })`. A text goes
// as it is only where no member colours it, or Cancel could not take back
// what it holds.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void setSheet(QWidget *widget, const F &draw, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>(draw), false, at);
}

inline void setSheet(QWidget *widget, const QString &sheet, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>([&sheet] { return sheet; }), false, at);
}

// A member given as it is is read where it is written.
template <class M, std::enable_if_t<std::is_same_v<M, Watched<QString>>, bool> = true>
void setSheet(QWidget *widget, const M &member, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>([&member] { return QString(member); }), false, at);
}

// The same, setting the sheet even when it is the same text, which
// polishes the widget again.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void restyle(QWidget *widget, const F &draw, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>(draw), true, at);
}

inline void restyle(QWidget *widget, const QString &sheet, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>([&sheet] { return sheet; }), true, at);
}

template <class M, std::enable_if_t<std::is_same_v<M, Watched<QString>>, bool> = true>
void restyle(QWidget *widget, const M &member, WrittenAt at = {})
{
    writeSheet(widget, Drawing<QString>([&member] { return QString(member); }), true, at);
}

// A drop shadow whose colour is drawn from the members: `colour` gives it.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QColor, const F &>>>
void setDropShadow(QWidget *widget, QObject *owner, const QPointF &offset, const F &colour, WrittenAt at = {})
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->drawShadow(widget, owner, offset, Drawing<QColor>(colour), at);
    else
        putDropShadow(widget, owner, offset, colour());
}

// A member text made from other members: `drawText(w.englishTextStyle,
// [&] { return QStringLiteral("color: ") + w.rainbowColours.bg.colour; })`.
// A member that takes another as it is (`a = b`) needs no drawing: the copy
// carries what the other would be in each world.
template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, const F &>>>
void drawText(Watched<QString> &member, const F &draw, WrittenAt at = {})
{
    if (DrawingWatch *watch = watchOf(member))
        watch->drawText(member, Drawing<QString>(draw), at);
    else
        member = draw();
}

// Gives `label` the movie unless it already shows it; the movie is neither
// started nor stopped.
inline void putMovieOn(QLabel *label, QMovie *movie)
{
    if (label->movie() != movie)
        showMovie(label, movie);
}

// The same, as a write the window's watch sees while a colour dialog is
// open.
inline void setMovieOn(QLabel *label, QMovie *movie)
{
    if (DrawingWatch *watch = watchOf(label))
        watch->putMovie(label, movie);
    else
        putMovieOn(label, movie);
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
inline void paint(Watched<QString> &member, const Watched<QString> &brush)
{
    if (DrawingWatch *watch = watchOf(member))
        watch->paint(member, brush);
    else
        member = brush;
}

} // namespace strovic
