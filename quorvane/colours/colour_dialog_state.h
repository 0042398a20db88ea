#pragma once
// The thirty colour dialogs, by dialog number 1..30 at 0..29, and what the
// learner's pointing in each has changed, for its Cancel to take back.

#include <QColor>
#include <QColorDialog>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <vector>

#include "colour_dialog_set.h"
#include "window_constants.h"

namespace strovic::colours {

// What a colour dialog's live handler can change of one widget.
struct WidgetLook {
    QString sheet;
    int value = 0;       // a slider's or spin box's
    bool effect = false; // any graphics effect
    QColor shadow;       // invalid: no drop shadow
    QPointF shadowOffset;

    friend bool operator==(const WidgetLook &a, const WidgetLook &b)
    {
        return a.sheet == b.sheet && a.value == b.value && a.effect == b.effect && a.shadow == b.shadow
            && a.shadowOffset == b.shadowOffset;
    }
    friend bool operator!=(const WidgetLook &a, const WidgetLook &b) { return !(a == b); }
};

// The look of the window at one moment: every widget (the window first) and
// the members the looks are built from, in the order of the lists in
// dialog_accept_cancel.cpp.
struct Look {
    std::vector<QWidget *> widgets;
    std::vector<WidgetLook> widgetLooks;
    std::vector<QString> texts;
    std::vector<int> numbers;
    std::vector<bool> flags;
};

// What the open dialogs' pointing did to one item since anything else last
// changed it: what it held before, and for each dialog the value its latest
// change left, in the order of those latest changes. A dialog's earlier
// changes count as its latest: taking back a dialog's pointing asks only
// which changes are left and whose came last, and the list stays one entry
// per dialog. An accepted dialog's entry stays, with its number negated: no
// one takes it back, but another dialog's Cancel may have to work out again
// what it showed.
template <class T>
struct History {
    T start{};
    std::vector<std::pair<int, T>> steps; // never empty while the item is kept

    const T &last() const { return steps.back().second; }
};

// A widget's, which notices that the widget went, and when its sheet was
// last written by a dialog's pointing or Cancel (`strovic::sheetWrites`): a
// write since by anything else, of the same text or not, takes it out of
// the pointing's hands.
struct WidgetHistory : History<WidgetLook> {
    QPointer<QWidget> widget;
    quint64 writtenAt = 0;
    bool overwritten = false;
};

// Items are members by their place in the lists, widgets by their address.
struct PointingHistories {
    std::map<std::size_t, History<QString>> texts;
    std::map<std::size_t, History<int>> numbers;
    std::map<std::size_t, History<bool>> flags;
    std::map<const QWidget *, WidgetHistory> widgets;
};

// Keeps `strovic::sheetWrites` counting while a window has a colour dialog
// open.
class SheetWriteWatch
{
public:
    SheetWriteWatch() = default;
    SheetWriteWatch(const SheetWriteWatch &) = delete;
    SheetWriteWatch &operator=(const SheetWriteWatch &) = delete;
    ~SheetWriteWatch() { stop(); }
    void start();
    void stop();

private:
    bool m_on = false;
};

} // namespace strovic::colours

struct ColourDialogState
{
    // Made on first use, after the start screen is up (colour_dialog_set.h).
    ColourDialogSet<strovic::colorDialogCount> colorDialogs;
    // The colour a dialog showed when it opened.
    std::array<QColor, strovic::colorDialogCount> savedColors{};
    // The dialog has once been closed with OK.
    std::array<bool, strovic::colorDialogCount> colorDialogAccepted{};

    // The dialog is open and the learner's pointing in it is noted.
    std::array<bool, strovic::colorDialogCount> pointingNoted{};
    // What that pointing changed, item by item, for Cancel to take back.
    strovic::colours::PointingHistories pointingHistories;
    // The dialog whose live handler is running for the learner's pointing
    // (0: none), and the look just before it started.
    int pointedDialog = 0;
    strovic::colours::Look lookBeforePointing;
    quint64 writesBeforePointing = 0;
    strovic::colours::SheetWriteWatch sheetWriteWatch;
};
