#pragma once
// The table rows every region of the main window form is written in, and the
// routines that turn them into widgets. A row names the widget's class, object
// name, geometry and settings; a table holds the rows of one container (or,
// with `in`, of several) in creation order, which is also their stacking order
// until a raise list says otherwise.

#include "form_kit.h"

#include <QRect>
#include <QStringList>

#include <climits>
#include <cstddef>
#include <initializer_list>

namespace Ui { class quorvane; }
class QWidget;

namespace qvform {

// The classes a form row can create.
enum class Kind : unsigned char {
    Widget, Label, PushButton, Radio, CheckBox, LineEdit, Frame, GroupBox, Lcd, Slider, SpinBox, FontCombo
};

// A slider's or spin box's own settings, applied after the look. Only what is
// named is applied; the toolkit's defaults (0..99, single step 1, page step
// 10, value 0, no ticks) hold elsewhere.
//   slider:   minimum, maximum, single step, page step, value, slider
//             position, orientation, inverted appearance, inverted controls,
//             tick position, tick interval;
//   spin box: read-only, minimum, maximum, single step, value.
struct Range {
    static constexpr int Unset = INT_MIN;
    int minimum = Unset;
    int maximum = Unset;
    int singleStep = Unset;
    int pageStep = Unset;
    int value = Unset;
    int position = Unset;
    int orientation = 0;         // Qt::Orientation, 0: not set
    int invertedAppearance = -1;
    int invertedControls = -1;
    int tickPosition = -1;       // QSlider::TickPosition
    int tickInterval = Unset;
    int readOnly = -1;

    constexpr Range min(int v) const { Range r = *this; r.minimum = v; return r; }
    constexpr Range max(int v) const { Range r = *this; r.maximum = v; return r; }
    constexpr Range single(int v) const { Range r = *this; r.singleStep = v; return r; }
    constexpr Range page(int v) const { Range r = *this; r.pageStep = v; return r; }
    constexpr Range val(int v) const { Range r = *this; r.value = v; return r; }
    constexpr Range pos(int v) const { Range r = *this; r.position = v; return r; }
    constexpr Range orient(Qt::Orientation o) const { Range r = *this; r.orientation = o; return r; }
    constexpr Range invApp(bool on) const { Range r = *this; r.invertedAppearance = on; return r; }
    constexpr Range invCtl(bool on) const { Range r = *this; r.invertedControls = on; return r; }
    constexpr Range ticks(int p) const { Range r = *this; r.tickPosition = p; return r; }
    constexpr Range interval(int v) const { Range r = *this; r.tickInterval = v; return r; }
    constexpr Range readOnlyOn(bool on) const { Range r = *this; r.readOnly = on; return r; }
};

// A step of a row that no look or range expresses.
using RowStep = void (*)(QWidget *);

// One widget of a region table.
struct Row {
    Kind kind;
    const char *name;
    QRect geometry;
    Look look = {};
    Range range = {};            // sliders and spin boxes
    RowStep before = nullptr;    // before the look: size policy, size limits, palette
    RowStep after = nullptr;     // after look and range: the class's other settings
    const char *parent = nullptr; // an already built container; nullptr: the table's parent
};

// A row built in the named container instead of the table's parent, for tables
// that hold a container's children right after it.
constexpr Row in(const char *parent, Row row)
{
    row.parent = parent;
    return row;
}

// Creates the widget of one row under `parent` (or the row's own container),
// binds it to its member and applies before, look, range and after. Buttons
// and sliders take no focus and spin boxes take it by click, unless the look
// names a focus policy.
QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row);
// All rows, in table order.
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n);
template <std::size_t N>
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row (&rows)[N]) { buildRows(ui, parent, rows, N); }

// Raises the named widgets in list order, skipping names not built: their
// final stacking, bottom to top.
void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n);
template <std::size_t N>
void raiseInOrder(const Ui::quorvane &ui, const char *const (&names)[N]) { raiseInOrder(ui, names, N); }
void raiseInOrder(const Ui::quorvane &ui, std::initializer_list<const char *> names);
void raiseInOrder(const Ui::quorvane &ui, const QStringList &names);
// Raises the widgets of a table in table order.
void raiseRows(const Ui::quorvane &ui, const Row *rows, std::size_t n);
template <std::size_t N>
void raiseRows(const Ui::quorvane &ui, const Row (&rows)[N]) { raiseRows(ui, rows, N); }

} // namespace qvform
