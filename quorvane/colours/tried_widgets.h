#pragma once
// The widgets' items that the worlds reach: a widget's sheet, drop shadow,
// key picture movie and visibility. Each is written through the window's
// watch (restyle.h, visibility.h), which gives it its worlds: a sheet or a
// shadow by its drawing, a movie or a visibility by the pointing that set
// it; a pointing changes nothing else of a widget.

#include "worlds.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>

class QMovie;

namespace strovic::colours {

// A widget's graphics effect as far as a colour reaches it.
struct ShadowLook {
    enum Kind { None, DropShadow, Other };
    Kind kind = None;
    QColor colour;
    QPointF offset;

    friend bool operator==(const ShadowLook &a, const ShadowLook &b)
    {
        return a.kind == b.kind && (a.kind != DropShadow || (a.colour == b.colour && a.offset == b.offset));
    }
};

ShadowLook shadowLookOf(const QWidget *widget);

class TriedWidgets
{
public:
    // `owner` owns the drop shadows Cancel makes.
    explicit TriedWidgets(QObject &owner) : m_owner(owner) {}

    // The worlds of a widget's sheet, shadow, movie or visibility; where it
    // has none, what it shows in every world.
    Worlds<QString> sheetOf(const QWidget *widget) const;
    Worlds<ShadowLook> shadowOf(const QWidget *widget) const;
    Worlds<QMovie *> movieOf(const QWidget *widget) const;
    Worlds<bool> hiddenOf(const QWidget *widget) const;
    // The widget shows what `worlds` hold as it is, written by the window.
    void keepSheet(QWidget *widget, const Worlds<QString> &worlds);
    void keepShadow(QWidget *widget, const Worlds<ShadowLook> &worlds);
    void keepMovie(QWidget *widget, const Worlds<QMovie *> &worlds);
    void keepHidden(QWidget *widget, const Worlds<bool> &worlds);

    // Cancel of dialog n: every item takes what it holds without n's
    // pointing. OK: n's pointing stands in every world.
    void takeBack(int n);
    void settle(int n);
    bool reaches(int n) const;
    bool empty() const { return m_items.empty(); }
    void clear();

    // One widget's items that hold worlds.
    struct Items {
        QPointer<QWidget> widget;
        std::optional<Worlds<QString>> sheet;
        std::optional<Worlds<ShadowLook>> shadow;
        std::optional<Worlds<QMovie *>> movie;
        std::optional<Worlds<bool>> hidden;

        bool empty() const { return !sheet && !shadow && !movie && !hidden; }
    };

private:
    Items &itemsOf(QWidget *widget);
    template <class T>
    void keep(std::optional<Worlds<T>> Items::*slot, QWidget *widget, const Worlds<T> &worlds);
    template <class F>
    void eachAnew(F &&change);

    QObject &m_owner;
    std::map<const QWidget *, Items> m_items;
};

} // namespace strovic::colours
