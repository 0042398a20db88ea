// What the open colour dialogs try out, and Cancel.
//
// While a dialog is open, every colour the learner points at runs its live
// handler, which writes the colour into members and redraws what they
// colour at once: that run is the dialog's *pointing*. Cancel takes back
// what the dialog's pointing did, and nothing else: whatever happened
// meanwhile (a game, a preset, a theme opened, another dialog's colour)
// stays, as if the dialog had been opened and cancelled without a colour
// pointed at, whoever drew from the colour it tried.
//
// No list of who draws from which colour can be trusted to stay complete,
// so while a dialog is open the window keeps each item it changes in the
// *worlds* without the open dialogs' pointing (worlds.h holds the rules):
//
// - An item is a text member a look is drawn from (watched.h: the theme
//   files' texts, the colour regions' colours and fragments, the shadow
//   groups' colours, ...), or a widget's style sheet, drop shadow, picture
//   or visibility (tried_widgets.h).
// - A look is written through its *drawing*, the code that makes it from
//   the members, handed to the write (restyle.h). The watch calls the
//   drawing with the members as each world has them; the members read tell
//   which dialogs the look can differ by, and the drawing is called once
//   for each answer of those dialogs alone. So a look drawn from one tried
//   colour is drawn twice, however many dialogs are open.
// - A member written takes the worlds of what it is given: a copy of
//   another member carries that member's worlds, and anything else (a
//   plain string, even one read from a member) is the same in every world.
// - The pointing itself: in a world without the dialog that points, what
//   its live handler writes was never written, so the item keeps what it
//   had there. A picture or a visibility the run sets goes through the
//   watch too (`putMovie`, `putShown`).
// - Cancel of a dialog puts every item as its world without that dialog
//   holds it; OK lets its pointing stand in every world
//   (tried_cancel_ok.cpp).
//
// The rainbow brush's dialogs keep what the learner painted with them:
// painting takes the brush as it is with their pointing (`paint`).

#include "tried_colours.h"

#include "colour_texts.h"
#include "quorvane.h"
#include "visibility.h"

#include <QColor>
#include <QScopedValueRollback>

#include <algorithm>

namespace strovic::colours {

TriedColours::TriedColours(quorvane &w) : w(w), m_widgets(w) {}

TriedColours::~TriedColours()
{
    drawingWatches.erase(std::remove(drawingWatches.begin(), drawingWatches.end(), this), drawingWatches.end());
    memberWatches.erase(std::remove(memberWatches.begin(), memberWatches.end(), this), memberWatches.end());
}

void TriedColours::open(int n)
{
    const Dialogs bit = dialogBit(n);
    if (m_open & bit)
        return;
    if (m_open == 0) {
        drawingWatches.push_back(this);
        memberWatches.push_back(this);
    }
    m_open |= bit;
}

bool TriedColours::watches(const QWidget *widget) const
{
    return m_open != 0 && (widget == &w || w.isAncestorOf(widget));
}

bool TriedColours::holds(const void *member) const
{
    const auto *at = static_cast<const char *>(member);
    const auto *window = reinterpret_cast<const char *>(&w);
    return m_open != 0 && at >= window && at < window + sizeof(quorvane);
}

// ---- Drawings -----------------------------------------------------------------

template <class T>
Worlds<T> TriedColours::drawn(const Drawing<T> &draw, const QWidget *widget, WrittenAt at)
{
    // A drawing only reads: one that writes would write in every world.
    const QScopedValueRollback<bool> drawing(m_drawing, true);
    if (!untracedTriedColour)
        return drawnInEveryWorld<T>(draw);
    std::vector<QString> reads;
    const Worlds<T> worlds = drawnInEveryWorld<T>(draw, &reads);
    if constexpr (std::is_same_v<T, QString>)
        checkTraced(widget, worlds.real(), reads, at);
    else
        checkTraced(widget, worlds.real().colour, reads, at);
    return worlds;
}

template <class T, class Before>
Worlds<T> TriedColours::written(const Before &before, const Worlds<T> &worlds) const
{
    return m_pointing ? Worlds<T>::choice(m_pointing, before(), worlds) : worlds;
}

void TriedColours::drawSheet(QWidget *widget, Drawing<QString> draw, bool force, WrittenAt at)
{
    // A drawing only reads: one that writes would write in every world.
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    const Worlds<QString> sheet = written([&] { return m_widgets.sheetOf(widget); }, drawn(draw, widget, at));
    putSheet(widget, sheet.real(), force);
    m_widgets.keepSheet(widget, sheet);
}

void TriedColours::drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour,
                              WrittenAt at)
{
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    const auto look = [&] { return ShadowLook{ShadowLook::DropShadow, colour(), offset}; };
    const Worlds<ShadowLook> shadow =
        written([&] { return m_widgets.shadowOf(widget); }, drawn(Drawing<ShadowLook>(look), widget, at));
    putDropShadow(widget, owner, offset, shadow.real().colour);
    m_widgets.keepShadow(widget, shadow);
}

void TriedColours::drawText(Watched<QString> &member, Drawing<QString> draw, WrittenAt at)
{
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    const Worlds<QString> text = drawn(draw, nullptr, at);
    if (m_pointing && untracedTriedColour && (text.dialogs() & dialogBit(m_pointing)))
        notePointed(text.real(), text.in(dialogBit(m_pointing)));
    m_members.put(member, written([&] { return TriedMembers::worldsOf(member); }, text));
}

void TriedColours::paint(Watched<QString> &member, const Watched<QString> &brush)
{
    Q_ASSERT(!m_drawing);
    const Worlds<QString> paint = TriedMembers::worldsOf(brush).keeping(dialogBit(23) | dialogBit(24));
    m_members.put(member, written([&] { return TriedMembers::worldsOf(member); }, paint));
}

// A widget shown or hidden, or a key picture's movie set: the same in every
// world, but where a pointing does it.
void TriedColours::putShown(QWidget *widget, bool shown)
{
    const Worlds<bool> hidden = written([&] { return m_widgets.hiddenOf(widget); }, Worlds<bool>(!shown));
    strovic::putShown(widget, shown);
    m_widgets.keepHidden(widget, hidden);
}

void TriedColours::putMovie(QLabel *label, QMovie *movie)
{
    const Worlds<QMovie *> movies = written([&] { return m_widgets.movieOf(label); }, Worlds<QMovie *>(movie));
    putMovieOn(label, movie);
    m_widgets.keepMovie(label, movies);
}

// ---- Members written ----------------------------------------------------------

void TriedColours::write(Watched<QString> &member, const QString &value, const Worlds<QString>::Ref *worlds)
{
    // A drawing only reads.
    Q_ASSERT(!m_drawing);
    const Worlds<QString> given = worlds && *worlds ? Worlds<QString>(*worlds) : Worlds<QString>(value);
    if (m_pointing && untracedTriedColour) {
        const Dialogs bit = dialogBit(m_pointing);
        // A value taken from members differs from its own world without
        // the pointing by what the pointing gave them; a value given as it
        // is, the pointing wrote over what the member held.
        if (given.dialogs() & bit)
            notePointed(given.real(), given.in(bit));
        else if (!worlds && given.plain())
            notePointed(given.real(), TriedMembers::worldsOf(member).in(bit));
    }
    m_members.put(member, written([&] { return TriedMembers::worldsOf(member); }, given));
}

void TriedColours::forget(const void *member)
{
    m_members.forget(member);
}

// ---- Pointings ----------------------------------------------------------------

void TriedColours::beginPointing(int n)
{
    if (m_pointingDepth++ > 0 || !isOpen(n))
        return;
    m_pointing = n;
}

void TriedColours::endPointing(int n)
{
    if (m_pointingDepth > 0)
        --m_pointingDepth;
    if (m_pointingDepth > 0 || m_pointing != n)
        return;
    m_pointing = 0;
}

// ---- The tests' check ---------------------------------------------------------

namespace {

// A colour text that tells a colour being tried from the program's own.
bool tellsTried(const QString &colour)
{
    return !ownColourText || !ownColourText(colour);
}

} // namespace

void TriedColours::notePointed(const QString &written, const QString &without)
{
    const QStringList had = colourTextsIn(without);
    for (const QString &colour : colourTextsIn(written))
        if (!had.contains(colour) && tellsTried(colour))
            m_pointed[m_pointing].insert(colour);
}

QStringList TriedColours::triedColours() const
{
    QStringList tried;
    for (const Watched<QString> *member : m_members.texts()) {
        const QString &text = member->unwatched();
        for (const QString &colour : colourTextsIn(text))
            if (colour.startsWith(QLatin1String("rgba(")))
                tried << colour;
        // The shadow groups' colours are names, "#rrggbb".
        if (text.startsWith(QLatin1Char('#')) && QColor(text).isValid() && tellsTried(text))
            tried << text;
    }
    // What the pointing wrote, in whichever form: the names of the radial
    // pair and of the shadows too, wherever they went since.
    for (const auto &pointed : m_pointed)
        for (const QString &colour : pointed.second)
            tried << colour;
    tried.removeDuplicates();
    return tried;
}

void TriedColours::checkTraced(const QWidget *widget, const QString &look,
                               const std::vector<QString> &reads, WrittenAt at) const
{
    if (!look.contains(QLatin1String("rgba(")) && !look.contains(QLatin1Char('#')))
        return;
    for (const QString &tried : triedColours()) {
        if (!showsColourText(look, tried))
            continue;
        // Drawn from a member that holds it: the one being tried, or one
        // that holds the same colour (accepted in another dialog, say).
        const bool traced = std::any_of(reads.begin(), reads.end(), [&](const QString &read) {
            return showsColourText(read, tried);
        });
        if (!traced) {
            untracedTriedColour(widget, look, tried, at);
            return;
        }
    }
}

void TriedColours::checkTraced(const QWidget *widget, const QColor &look,
                               const std::vector<QString> &reads, WrittenAt at) const
{
    if (!look.isValid())
        return;
    for (const QString &tried : triedColours()) {
        if (colourOfText(tried) != look)
            continue;
        const bool traced = std::any_of(reads.begin(), reads.end(), [&](const QString &read) {
            return colourOfText(read) == look || showsColourText(read, tried);
        });
        if (!traced) {
            untracedTriedColour(widget, look.name(QColor::HexArgb), tried, at);
            return;
        }
    }
}

} // namespace strovic::colours
