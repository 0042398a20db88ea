/*
 * Keeps, by widget address, the worlds of a widget's sheet, shadow, movie and visibility, and
 * writes the real value back to the widget when Cancel or OK changes them. The four Kind records
 * pair each Items slot with its read and put functions, so one template path serves every item.
 * keep records the worlds the window writes and drops entries that end up empty. eachAnew applies
 * a change to every held slot, writes the widget only where the real value moves, and removes
 * entries whose widget went away.
 */
#include "tried_widgets.h"

#include "restyle.h"
#include "visibility.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace strovic::colours {

ShadowLook shadowLookOf(const QWidget *widget)
{
    ShadowLook look;
    // A drop shadow keeps its colour and offset. Any other effect counts as Other, and a widget
    // with no effect stays None.
    if (const auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        look.kind = ShadowLook::DropShadow;
        look.colour = shadow->color();
        look.offset = shadow->offset();
    } else if (widget->graphicsEffect()) {
        look.kind = ShadowLook::Other;
    }
    return look;
}

namespace {

using Items = TriedWidgets::Items;

QString sheetOfWidget(const QWidget *widget)
{
    return widget->styleSheet();
}

QMovie *movieOfWidget(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label ? label->movie() : nullptr;
}

void putMovie(QObject &, QWidget *widget, QMovie *const &movie)
{
    // A movie is put only on a label and only when one is given, so a null movie leaves the label
    // as it is.
    if (auto *label = qobject_cast<QLabel *>(widget); label && movie)
        putMovieOn(label, movie);
}

bool hiddenOfWidget(const QWidget *widget)
{
    return widget->isHidden();
}

void putHidden(QObject &, QWidget *widget, const bool &hidden)
{
    putShown(widget, !hidden);
}

void putSheetOf(QObject &, QWidget *widget, const QString &sheet)
{
    putSheet(widget, sheet, false);
}

void putShadow(QObject &owner, QWidget *widget, const ShadowLook &wanted)
{
    const ShadowLook now = shadowLookOf(widget);
    // An Other effect on either side is left untouched, because only a drop shadow or no effect
    // can be written. Equal looks need no write.
    if (now == wanted || now.kind == ShadowLook::Other || wanted.kind == ShadowLook::Other)
        return;
    if (wanted.kind == ShadowLook::None) {
        // The counter is raised only while the effect itself changes and is lowered right after.
        ++lookWritesUnderWay;
        widget->setGraphicsEffect(nullptr);
        --lookWritesUnderWay;
    } else if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        ++lookWritesUnderWay;
        shadow->setColor(wanted.colour);
        shadow->setOffset(wanted.offset);
        --lookWritesUnderWay;
    } else {
        // Here the widget has no effect, since Other returned above, so a new drop shadow is made
        // and given `owner`.
        putDropShadow(widget, &owner, wanted.offset, wanted.colour);
    }
}

// One kind of item of a widget: where its worlds are kept, how it is read,
// and how it is put.
template <class T>
struct Kind {
    std::optional<Worlds<T>> Items::*slot;
    T (*read)(const QWidget *);
    void (*put)(QObject &owner, QWidget *, const T &);
};

const Kind<QString> kSheets{&Items::sheet, sheetOfWidget, putSheetOf};
const Kind<ShadowLook> kShadows{&Items::shadow, shadowLookOf, putShadow};
const Kind<QMovie *> kMovies{&Items::movie, movieOfWidget, putMovie};
const Kind<bool> kHidden{&Items::hidden, hiddenOfWidget, putHidden};

template <class F>
void forEachKind(F &&f)
{
    f(kSheets);
    f(kShadows);
    f(kMovies);
    f(kHidden);
}

// The entries are found by the widget's address: one that went away, and
// whose address another widget may have taken since, has no worlds.
template <class T>
Worlds<T> worldsOfItem(const std::map<const QWidget *, Items> &items, const QWidget *widget, const Kind<T> &kind)
{
    // An entry whose QPointer went null belongs to a widget that went away. Its slots are ignored,
    // and the widget is read as it is now.
    if (const auto it = items.find(widget); it != items.end() && it->second.widget)
        if (const auto &slot = it->second.*kind.slot)
            return *slot;
    return Worlds<T>(kind.read(widget));
}

template <class T>
void keepIn(std::optional<Worlds<T>> &slot, const Worlds<T> &worlds)
{
    if (worlds.plain())
        slot.reset();
    else
        slot = worlds;
}

} // namespace

Items &TriedWidgets::itemsOf(QWidget *widget)
{
    // operator[] makes an empty Items where none existed, and its null widget pointer marks the
    // entry as fresh.
    Items &items = m_items[widget];
    // What a widget gone from this address held is no one's.
    if (!items.widget) {
        items = Items();
        items.widget = widget;
    }
    return items;
}

Worlds<QString> TriedWidgets::sheetOf(const QWidget *widget) const
{
    return worldsOfItem(m_items, widget, kSheets);
}

Worlds<ShadowLook> TriedWidgets::shadowOf(const QWidget *widget) const
{
    return worldsOfItem(m_items, widget, kShadows);
}

Worlds<QMovie *> TriedWidgets::movieOf(const QWidget *widget) const
{
    return worldsOfItem(m_items, widget, kMovies);
}

Worlds<bool> TriedWidgets::hiddenOf(const QWidget *widget) const
{
    return worldsOfItem(m_items, widget, kHidden);
}

template <class T>
void TriedWidgets::keep(std::optional<Worlds<T>> Items::*slot, QWidget *widget, const Worlds<T> &worlds)
{
    // Plain worlds for a widget with no entry change nothing, so no entry is made for it.
    if (worlds.plain() && !m_items.count(widget))
        return;
    Items &items = itemsOf(widget);
    keepIn(items.*slot, worlds);
    // An entry whose every slot is plain is dropped, so m_items holds only widgets with worlds.
    if (items.empty())
        m_items.erase(widget);
}

void TriedWidgets::keepSheet(QWidget *widget, const Worlds<QString> &worlds)
{
    keep(kSheets.slot, widget, worlds);
}

void TriedWidgets::keepShadow(QWidget *widget, const Worlds<ShadowLook> &worlds)
{
    keep(kShadows.slot, widget, worlds);
}

void TriedWidgets::keepMovie(QWidget *widget, const Worlds<QMovie *> &worlds)
{
    keep(kMovies.slot, widget, worlds);
}

void TriedWidgets::keepHidden(QWidget *widget, const Worlds<bool> &worlds)
{
    keep(kHidden.slot, widget, worlds);
}

template <class F>
void TriedWidgets::eachAnew(F &&change)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        Items &items = it->second;
        if (!items.widget) {
            it = m_items.erase(it);
            continue;
        }
        forEachKind([&](const auto &kind) {
            auto &slot = items.*kind.slot;
            if (!slot)
                return;
            const auto changed = change(*slot);
            // The widget is written only when the real value moves. A change that touches only
            // other worlds just updates the slot.
            if (!(changed.real() == slot->real()))
                kind.put(m_owner, items.widget, changed.real());
            keepIn(slot, changed);
        });
        // An entry whose slots all became plain, as after OK of the only dialog it depended on, is
        // erased here.
        it = items.empty() ? m_items.erase(it) : std::next(it);
    }
}

void TriedWidgets::takeBack(int n)
{
    eachAnew([n](const auto &worlds) { return worlds.takenBack(n); });
}

void TriedWidgets::settle(int n)
{
    eachAnew([n](const auto &worlds) { return worlds.settled(n); });
}

bool TriedWidgets::reaches(int n) const
{
    const Dialogs bit = dialogBit(n);
    for (const auto &[widget, items] : m_items) {
        bool found = false;
        forEachKind([&](const auto &kind) {
            const auto &slot = items.*kind.slot;
            found = found || (slot && (slot->dialogs() & bit));
        });
        if (found)
            return true;
    }
    return false;
}

void TriedWidgets::clear()
{
    m_items.clear();
}

} // namespace strovic::colours
