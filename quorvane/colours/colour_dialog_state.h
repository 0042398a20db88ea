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
#include "pointing_history.h"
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

// The window at one moment: every widget's look (the window first) and the
// members the looks are drawn from, in the order of the lists in
// dialog_accept_cancel.cpp.
struct Snapshot {
    std::vector<QWidget *> widgets;
    std::vector<WidgetLook> widgetLooks;
    std::vector<QString> texts;
    std::vector<int> numbers;
    std::vector<bool> flags;
};

// A widget's history, which notices that the widget went.
struct WidgetHistory : History<WidgetLook> {
    QPointer<QWidget> widget;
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
    // Its pointing wrote something since it opened: its Cancel has
    // something to take back, and the members may hold its tried colour.
    std::array<bool, strovic::colorDialogCount> pointingChanged{};
    // What that pointing changed, item by item, for Cancel to take back.
    strovic::colours::PointingHistories pointingHistories;
    // The dialog whose live handler is running for the learner's pointing
    // (0: none), and the window just before it started.
    int pointedDialog = 0;
    strovic::colours::Snapshot beforePointing;
    // The last check: the count of sheet writes (`strovic::sheetWrites`)
    // and the members as they stood then. Anything written since, other
    // than by a pointing or a Cancel, is an overwrite.
    quint64 checkedUpTo = 0;
    strovic::colours::Snapshot membersAtCheck;
    strovic::colours::SheetWriteWatch sheetWriteWatch;
};
