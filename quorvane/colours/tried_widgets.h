#pragma once
// The widgets' items that the worlds reach: a widget's sheet, drop shadow,
// slider or spin box value, key picture movie and visibility. A drawing
// gives a sheet or a shadow its worlds; what a pointing changes that no
// drawing writes (a key picture shown, a slider moved) is found by comparing
// the window before and after the pointing's run. An item's worlds hold
// only while the widget still shows what they hold: a widget written
// another way since holds that in every world.

#include "worlds.h"

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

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

    // The worlds of a widget's sheet, shadow, movie or visibility where they
    // still hold, else what it shows in every world.
    Worlds<QString> sheetOf(const QWidget *widget) const;
    Worlds<ShadowLook> shadowOf(const QWidget *widget) const;
    Worlds<QMovie *> movieOf(const QWidget *widget) const;
    Worlds<bool> hiddenOf(const QWidget *widget) const;
    // The widget shows what `worlds` hold as it is, written by the window;
    // `inPointing`: during a pointing, whose comparison then leaves the
    // item alone.
    void keepSheet(QWidget *widget, const Worlds<QString> &worlds, bool inPointing);
    void keepShadow(QWidget *widget, const Worlds<ShadowLook> &worlds, bool inPointing);
    void keepMovie(QWidget *widget, const Worlds<QMovie *> &worlds, bool inPointing);
    void keepHidden(QWidget *widget, const Worlds<bool> &worlds, bool inPointing);

    // Around the run of dialog n's pointing: `window` and its widgets as
    // they were before, then what the run changed that no drawing wrote.
    void beginPointing(QWidget &window);
    void endPointing(int n);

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
        std::optional<Worlds<int>> value;
        std::optional<Worlds<QMovie *>> movie;
        std::optional<Worlds<bool>> hidden;

        bool empty() const { return !sheet && !shadow && !value && !movie && !hidden; }
    };
    // A widget's items as they were when a pointing began.
    struct Seen {
        QPointer<QWidget> widget;
        QString sheet;
        ShadowLook shadow;
        int value = 0;
        QMovie *movie = nullptr;
        bool hidden = false;
    };

private:
    Items &itemsOf(QWidget *widget);
    template <class T>
    void keep(std::optional<Worlds<T>> Items::*slot, unsigned item, QWidget *widget, const Worlds<T> &worlds,
              bool inPointing);
    template <class F>
    void eachAnew(F &&change);

    QObject &m_owner;
    std::map<const QWidget *, Items> m_items;
    std::vector<Seen> m_before;
    // The items the window wrote during the pointing under way, a bit each
    // (the kinds' `bit`): their worlds are known, whatever the comparison
    // after the run would make of them.
    QHash<const QWidget *, unsigned> m_writtenInPointing;
};

} // namespace strovic::colours
