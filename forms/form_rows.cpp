/*
 * Turns form rows into widgets. buildRow picks the parent, which is either the table's parent or a
 * named container that is already built. It creates the widget of the row's kind and binds it to
 * its form member. It then runs the row's before step, its look with the class focus defaults, any
 * slider or spin box range, and its after step, in that order. buildRows walks a table in order,
 * so a row can use as its container any row built before it. The raise functions restore a
 * stacking order afterwards, looking widgets up by name and skipping names that were never built.
 */
#include "form_rows.h"

#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtDebug>

namespace qvform {

namespace {

// Creates the widget as class W through make, binds it to the form member of the row's name, and
// returns it as a plain QWidget so that every kind yields the same type to buildRow.
template <class W>
QWidget *makeBound(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    W *w = make<W>(parent, row.name, row.geometry);
    bind(ui, row.name, w);
    return w;
}

// Maps each of the twelve kinds to its Qt class; the switch has no default, so adding an
// enumerator without a case here falls through to the final return.
QWidget *makeOfKind(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    switch (row.kind) {
    case Kind::Widget: return makeBound<QWidget>(ui, parent, row);
    case Kind::Label: return makeBound<QLabel>(ui, parent, row);
    case Kind::PushButton: return makeBound<QPushButton>(ui, parent, row);
    case Kind::Radio: return makeBound<QRadioButton>(ui, parent, row);
    case Kind::CheckBox: return makeBound<QCheckBox>(ui, parent, row);
    case Kind::LineEdit: return makeBound<QLineEdit>(ui, parent, row);
    case Kind::Frame: return makeBound<QFrame>(ui, parent, row);
    case Kind::GroupBox: return makeBound<QGroupBox>(ui, parent, row);
    case Kind::Lcd: return makeBound<QLCDNumber>(ui, parent, row);
    case Kind::Slider: return makeBound<QSlider>(ui, parent, row);
    case Kind::SpinBox: return makeBound<QSpinBox>(ui, parent, row);
    case Kind::FontCombo: return makeBound<QFontComboBox>(ui, parent, row);
    }
    // Reached only when row.kind holds a value outside the enumerators; the caller then receives
    // nullptr.
    return nullptr;
}

// Buttons and sliders are driven by the mouse only; spin boxes take the focus
// by click so that a typed number reaches them.
Look withClassFocus(Kind kind, Look look)
{
    // A non-negative focusPolicy means the look names a policy, and that policy wins over the
    // class defaults below. For example, a push button whose look asks for strong focus keeps it.
    if (look.focusPolicy >= 0)
        return look;
    switch (kind) {
    case Kind::PushButton:
    case Kind::Radio:
    case Kind::CheckBox:
    case Kind::Slider:
        return look.noFocus();
    case Kind::SpinBox:
        return look.focus(Qt::ClickFocus);
    default:
        return look;
    }
}

// Minimum, maximum and single step, which sliders and spin boxes share.
template <class W>
void applyBounds(W *w, const Range &r)
{
    // Unset is INT_MIN, so a row can still set 0 or any negative bound; only INT_MIN itself cannot
    // be requested.
    if (r.minimum != Range::Unset)
        w->setMinimum(r.minimum);
    if (r.maximum != Range::Unset)
        w->setMaximum(r.maximum);
    if (r.singleStep != Range::Unset)
        w->setSingleStep(r.singleStep);
}

// Bounds are applied before value and position because QSlider clamps to its current range. For
// example, max(150).val(120) applied in the other order would clamp the value to 99 under the
// default 0..99.
void applyRange(QSlider *s, const Range &r)
{
    constexpr int Unset = Range::Unset;
    applyBounds(s, r);
    if (r.pageStep != Unset)
        s->setPageStep(r.pageStep);
    if (r.value != Unset)
        s->setValue(r.value);
    if (r.position != Unset)
        s->setSliderPosition(r.position);
    // An orientation of 0 means not set; any other value is cast to Qt::Orientation.
    if (r.orientation)
        s->setOrientation(Qt::Orientation(r.orientation));
    // The three-state ints use -1 for not set and 0 or 1 from the bool given to invApp or invCtl.
    if (r.invertedAppearance >= 0)
        s->setInvertedAppearance(r.invertedAppearance);
    if (r.invertedControls >= 0)
        s->setInvertedControls(r.invertedControls);
    // Since -1 means not set, ticks(0) still reaches setTickPosition and sets QSlider::NoTicks
    // explicitly.
    if (r.tickPosition >= 0)
        s->setTickPosition(QSlider::TickPosition(r.tickPosition));
    if (r.tickInterval != Unset)
        s->setTickInterval(r.tickInterval);
}

// The value is applied after the bounds for the same clamping reason as for sliders; read-only
// comes first and is independent of the bounds.
void applyRange(QSpinBox *s, const Range &r)
{
    if (r.readOnly >= 0)
        s->setReadOnly(r.readOnly);
    applyBounds(s, r);
    if (r.value != Range::Unset)
        s->setValue(r.value);
}

// member returns no widget for a name that was never built, and such names are skipped.
void raiseNamed(const Ui::quorvane &ui, const char *name)
{
    if (QWidget *w = member(ui, name))
        w->raise();
}

} // namespace

// If the named container is missing, a warning is printed and the widget is still built under the
// table's parent, so a table never loses a row to a bad container name.
QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    if (row.parent) {
        QWidget *container = member(ui, row.parent);
        if (container)
            parent = container;
        else
            qWarning("form: parent %s of %s is not built", row.parent, row.name);
    }
    QWidget *w = makeOfKind(ui, parent, row);
    // The before step runs ahead of the look, so a look can still override the size policy, size
    // limits or palette that it sets.
    if (row.before)
        row.before(w);
    applyLook(w, withClassFocus(row.kind, row.look));
    // Only sliders and spin boxes read row.range. The kind tells which class makeOfKind created,
    // which is what the static_cast relies on.
    if (row.kind == Kind::Slider)
        applyRange(static_cast<QSlider *>(w), row.range);
    else if (row.kind == Kind::SpinBox)
        applyRange(static_cast<QSpinBox *>(w), row.range);
    // The after step runs last, so it can overwrite anything the look or range set.
    if (row.after)
        row.after(w);
    // The returned widget lets callers build child rows inside it, as the gradient block does with
    // its target box.
    return w;
}

// The widgets are created in table order, which is their stacking order among siblings; the
// returned pointers are discarded.
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        buildRow(ui, parent, rows[i]);
}

// Each raise moves its widget above all siblings, so the last name in the list ends on top.
void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        raiseNamed(ui, names[i]);
}

// Forwards the list's contiguous array and its size to the pointer form.
void raiseInOrder(const Ui::quorvane &ui, std::initializer_list<const char *> names)
{
    raiseInOrder(ui, names.begin(), names.size());
}

// Looks names up through member's QString form instead of going through raiseNamed, which takes a
// const char *.
void raiseInOrder(const Ui::quorvane &ui, const QStringList &names)
{
    for (const QString &name : names)
        if (QWidget *w = member(ui, name))
            w->raise();
}

// Raises by each row's name, which re-applies table order after other widgets have been raised
// over these.
void raiseRows(const Ui::quorvane &ui, const Row *rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        raiseNamed(ui, rows[i].name);
}

} // namespace qvform
