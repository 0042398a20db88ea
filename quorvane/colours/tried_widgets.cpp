#include "tried_widgets.h"

#include "restyle.h"
#include "visibility.h"

#include <QAbstractSlider>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <type_traits>

namespace strovic::colours {

ShadowLook shadowLookOf(const QWidget *widget)
{
    ShadowLook look;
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
using Seen = TriedWidgets::Seen;

QString sheetOfWidget(const QWidget *widget)
{
    return widget->styleSheet();
}

int valueOf(const QWidget *widget)
{
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return slider->value();
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    return 0;
}

void putValue(QObject &, QWidget *widget, const int &value)
{
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget); slider && slider->value() != value) {
        // Quietly: its signal would draw the looks again from the members.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget); spin && spin->value() != value) {
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    }
}

QMovie *movieOfWidget(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label ? label->movie() : nullptr;
}

void putMovie(QObject &, QWidget *widget, QMovie *const &movie)
{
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
    if (now == wanted || now.kind == ShadowLook::Other || wanted.kind == ShadowLook::Other)
        return;
    if (wanted.kind == ShadowLook::None) {
        ++lookWritesUnderWay;
        widget->setGraphicsEffect(nullptr);
        --lookWritesUnderWay;
    } else if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        ++lookWritesUnderWay;
        shadow->setColor(wanted.colour);
        shadow->setOffset(wanted.offset);
        --lookWritesUnderWay;
    } else {
        putDropShadow(widget, &owner, wanted.offset, wanted.colour);
    }
}

// One kind of item of a widget: where its worlds are kept, how it is read,
// where a pointing's start keeps it, and how it is put.
template <class T>
struct Kind {
    std::optional<Worlds<T>> Items::*slot;
    T (*read)(const QWidget *);
    T Seen::*seen;
    void (*put)(QObject &owner, QWidget *, const T &);
    unsigned bit; // in m_writtenInPointing
};

// clang-format off
const Kind<QString> kSheets{&Items::sheet, sheetOfWidget, &Seen::sheet, putSheetOf, 1};
const Kind<ShadowLook> kShadows{&Items::shadow, shadowLookOf, &Seen::shadow, putShadow, 2};
const Kind<int> kValues{&Items::value, valueOf, &Seen::value, putValue, 4};
const Kind<QMovie *> kMovies{&Items::movie, movieOfWidget, &Seen::movie, putMovie, 8};
const Kind<bool> kHidden{&Items::hidden, hiddenOfWidget, &Seen::hidden, putHidden, 16};
// clang-format on

template <class F>
void forEachKind(F &&f)
{
    f(kSheets);
    f(kShadows);
    f(kValues);
    f(kMovies);
    f(kHidden);
}

// The item's worlds while they still hold: nothing else wrote it since.
template <class T>
const Worlds<T> *validWorlds(const Items &items, const Kind<T> &kind)
{
    const auto &slot = items.*kind.slot;
    if (!slot || !items.widget || !(kind.read(items.widget) == slot->real()))
        return nullptr;
    return &*slot;
}

template <class T>
Worlds<T> worldsOfItem(const std::map<const QWidget *, Items> &items, const QWidget *widget, const Kind<T> &kind)
{
    if (const auto it = items.find(widget); it != items.end())
        if (const Worlds<T> *valid = validWorlds(it->second, kind))
            return *valid;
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
    Items &items = m_items[widget];
    items.widget = widget;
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
void TriedWidgets::keep(std::optional<Worlds<T>> Items::*slot, unsigned item, QWidget *widget,
                        const Worlds<T> &worlds, bool inPointing)
{
    if (inPointing)
        m_writtenInPointing[widget] |= item;
    if (worlds.plain() && !m_items.count(widget))
        return;
    Items &items = itemsOf(widget);
    keepIn(items.*slot, worlds);
    if (items.empty())
        m_items.erase(widget);
}

void TriedWidgets::keepSheet(QWidget *widget, const Worlds<QString> &worlds, bool inPointing)
{
    keep(kSheets.slot, kSheets.bit, widget, worlds, inPointing);
}

void TriedWidgets::keepShadow(QWidget *widget, const Worlds<ShadowLook> &worlds, bool inPointing)
{
    keep(kShadows.slot, kShadows.bit, widget, worlds, inPointing);
}

void TriedWidgets::keepMovie(QWidget *widget, const Worlds<QMovie *> &worlds, bool inPointing)
{
    keep(kMovies.slot, kMovies.bit, widget, worlds, inPointing);
}

void TriedWidgets::keepHidden(QWidget *widget, const Worlds<bool> &worlds, bool inPointing)
{
    keep(kHidden.slot, kHidden.bit, widget, worlds, inPointing);
}

void TriedWidgets::beginPointing(QWidget &window)
{
    m_before.clear();
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    m_before.reserve(std::size_t(children.size()) + 1);
    const auto add = [this](QWidget *widget) {
        m_before.push_back(
            {widget, widget->styleSheet(), shadowLookOf(widget), valueOf(widget), movieOfWidget(widget), widget->isHidden()});
    };
    add(&window);
    for (QWidget *child : children)
        add(child);
}

void TriedWidgets::endPointing(int n)
{
    for (const Seen &entry : m_before) {
        QWidget *widget = entry.widget;
        if (!widget)
            continue;
        forEachKind([&](const auto &kind) {
            using T = std::decay_t<decltype(kind.read(widget))>;
            const T current = kind.read(widget);
            const T &was = entry.*kind.seen;
            if (current == was)
                return;
            // The window wrote it during the run and gave it its worlds.
            if (m_writtenInPointing.value(widget) & kind.bit)
                return;
            Items &items = itemsOf(widget);
            auto &slot = items.*kind.slot;
            // What an earlier run left of it still holds if the item showed
            // it when this run began.
            const Worlds<T> before = slot && slot->real() == was ? *slot : Worlds<T>(was);
            keepIn(slot, Worlds<T>::choice(n, before, Worlds<T>(current)));
            if (items.empty())
                m_items.erase(widget);
        });
    }
    m_before.clear();
    m_writtenInPointing.clear();
}

template <class F>
void TriedWidgets::eachAnew(F &&change)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        Items &items = it->second;
        forEachKind([&](const auto &kind) {
            auto &slot = items.*kind.slot;
            if (!slot)
                return;
            if (!validWorlds(items, kind)) {
                slot.reset();
                return;
            }
            const auto changed = change(*slot);
            if (!(changed.real() == slot->real()))
                kind.put(m_owner, items.widget, changed.real());
            keepIn(slot, changed);
        });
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
    m_before.clear();
    m_writtenInPointing.clear();
}

} // namespace strovic::colours
