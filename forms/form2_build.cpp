// Form II: the row builder and the order in which the regions are built.

#include "form2_rows.h"
#include "form_regions.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace qvform {
namespace f2 {

namespace {

// Creates the widget through make with the row's name and geometry, then passes the same name and
// widget to bind. The pointer keeps its concrete type, so buildRow can hand it to applyLook and to
// the class's own setters without casting back.
template <class W>
W *makeBound(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    W *w = make<W>(parent, row.name, row.geometry);
    bind(ui, row.name, w);
    return w;
}

// A field holding Range::Unset (INT_MIN) is skipped, so the slider keeps its own default;
// max(5).val(1) sets only the maximum and the value, and the minimum stays 0. The value comes
// after both bounds because a slider clamps it to the range it has at that moment.
void applyRange(QSlider *s, const Range &r)
{
    if (r.minimum != Range::Unset)
        s->setMinimum(r.minimum);
    if (r.maximum != Range::Unset)
        s->setMaximum(r.maximum);
    if (r.singleStep != Range::Unset)
        s->setSingleStep(r.singleStep);
    if (r.pageStep != Range::Unset)
        s->setPageStep(r.pageStep);
    if (r.value != Range::Unset)
        s->setValue(r.value);
    s->setOrientation(Qt::Horizontal);
    s->setTickPosition(QSlider::TicksAbove);
    if (r.tickInterval != Range::Unset)
        s->setTickInterval(r.tickInterval);
}

// A spin box gets only its bounds and its value, with the value last for the same clamping reason.
// The step and tick fields of its Range are not read.
void applyRange(QSpinBox *s, const Range &r)
{
    if (r.minimum != Range::Unset)
        s->setMinimum(r.minimum);
    if (r.maximum != Range::Unset)
        s->setMaximum(r.maximum);
    if (r.value != Range::Unset)
        s->setValue(r.value);
}

void applyFontBox(QFontComboBox *box, const FontBox &f)
{
    box->setEditable(false);
    box->setMaxVisibleItems(15);
    box->setCurrentIndex(f.index);
    if (f.family)
        box->setCurrentFont(QFont(QString::fromLatin1(f.family)));
}

// A focusPolicy of zero or more is kept as given. A negative one counts as unset, and then the
// widget's kind decides the policy.
Look withClassFocus(K kind, Look look)
{
    if (look.focusPolicy >= 0)
        return look;
    switch (kind) {
    case K::Radio:
    case K::Check:
    case K::Push:
    case K::Slider:
        return look.noFocus();
    case K::Spin:
        return look.focus(Qt::ClickFocus);
    default:
        return look;
    }
}

} // namespace

QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    QWidget *w = nullptr;
    switch (row.kind) {
    case K::Label: w = makeBound<QLabel>(ui, parent, row); break;
    case K::Frame: w = makeBound<QFrame>(ui, parent, row); break;
    case K::Radio: w = makeBound<QRadioButton>(ui, parent, row); break;
    case K::Check: w = makeBound<QCheckBox>(ui, parent, row); break;
    case K::Push: w = makeBound<QPushButton>(ui, parent, row); break;
    case K::Slider: w = makeBound<QSlider>(ui, parent, row); break;
    case K::Spin: w = makeBound<QSpinBox>(ui, parent, row); break;
    case K::GroupBox: w = makeBound<QGroupBox>(ui, parent, row); break;
    case K::FontCombo: w = makeBound<QFontComboBox>(ui, parent, row); break;
    }
    applyLook(w, withClassFocus(row.kind, row.look));
    if (row.kind == K::Slider)
        applyRange(static_cast<QSlider *>(w), row.range);
    else if (row.kind == K::Spin)
        applyRange(static_cast<QSpinBox *>(w), row.range);
    else if (row.kind == K::FontCombo && row.fontBox)
        applyFontBox(static_cast<QFontComboBox *>(w), *row.fontBox);
    return w;
}

void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        buildRow(ui, parent, rows[i]);
}

// A name that member does not resolve is skipped. Each raise moves a widget above its siblings, so
// the last name ends topmost.
void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (QWidget *w = member(ui, names[i]))
            w->raise();
}

void raiseRows(const Ui::quorvane &ui, const Row *rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (QWidget *w = member(ui, rows[i].name))
            w->raise();
}

} // namespace f2

void buildFormII(Ui::quorvane &ui, QWidget *central)
{
    f2::buildOptionsMenu(ui, central);
    f2::buildFontsAudioEffects(ui, central);
    f2::buildLineHighlight(ui, central);
    f2::buildPhotosWallpaper(ui, central);
    f2::buildLooseControls(ui, central);
}

} // namespace qvform
