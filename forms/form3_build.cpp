/*
 * Turns form III's row tables into widgets. buildRow creates one widget by its kind under a
 * parent, fills in a missing focus policy and applies any slider or spin settings; for a corner
 * frame it then adds the frame's eight corner widgets. buildRows walks a table under one parent,
 * buildCorners names each corner widget from a fixed part table plus a suffix, and raiseInOrder
 * restacks named members. buildFormIII builds the three regions in turn under the central widget.
 */
#include "form3_rows.h"
#include "form_regions.h"
#include "styles_form3.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace qvform {
namespace f3 {

namespace {

// Gives the policy a row gets when its look names none: buttons, check boxes and sliders none,
// spin boxes click. Labels and frames fall to -1, so their look still names no policy after
// buildRow fills it in.
Qt::FocusPolicy defaultFocus(K kind)
{
    switch (kind) {
    case K::Radio:
    case K::Check:
    case K::Slider:
    case K::Push:
        return Qt::NoFocus;
    case K::Spin:
        return Qt::ClickFocus;
    default:
        return Qt::FocusPolicy(-1);
    }
}

void applySlider(QSlider *s, const SliderSpec &spec)
{
    // INT_MIN marks a field the spec leaves unnamed, so no bound, step or value can be set to
    // INT_MIN itself.
    constexpr int Unset = SliderSpec::Unset;
    if (spec.minimum != Unset)
        s->setMinimum(spec.minimum);
    if (spec.maximum != Unset)
        s->setMaximum(spec.maximum);
    if (spec.singleStep != Unset)
        s->setSingleStep(spec.singleStep);
    if (spec.pageStep != Unset)
        s->setPageStep(spec.pageStep);
    if (spec.value != Unset)
        s->setValue(spec.value);
    if (spec.position != Unset)
        s->setSliderPosition(spec.position);
    // Orientation 0 means unset, since Qt::Horizontal is 1 and Qt::Vertical 2; the three flags
    // below use -1 instead, so 0 there turns a setting off or picks the first tick position.
    if (spec.orientation)
        s->setOrientation(Qt::Orientation(spec.orientation));
    if (spec.invertedAppearance >= 0)
        s->setInvertedAppearance(spec.invertedAppearance);
    if (spec.invertedControls >= 0)
        s->setInvertedControls(spec.invertedControls);
    if (spec.tickPosition >= 0)
        s->setTickPosition(QSlider::TickPosition(spec.tickPosition));
    if (spec.tickInterval != Unset)
        s->setTickInterval(spec.tickInterval);
}

void applySpin(QSpinBox *s, const SpinSpec &spec)
{
    // Spin specs share the slider's INT_MIN marker; readOnly, like the slider flags, is unset at
    // -1.
    constexpr int Unset = SliderSpec::Unset;
    if (spec.readOnly >= 0)
        s->setReadOnly(spec.readOnly);
    if (spec.minimum != Unset)
        s->setMinimum(spec.minimum);
    if (spec.maximum != Unset)
        s->setMaximum(spec.maximum);
    if (spec.value != Unset)
        s->setValue(spec.value);
}

// The corner frame of a shadow group, in creation order: the radio of each
// corner at the frame's edge, the corner's picture beside it, so that each
// row reads radio, picture, picture, radio.
struct CornerPart {
    K kind;
    const char *word;
    QRect geometry;
    const char *pixmap;
    bool checked; // bottom-right is every group's start corner
};
const CornerPart kCornerParts[] = {
    {K::Radio, "bottomRight", {62, 30, 15, 17}, nullptr, true},
    {K::Radio, "topLeft", {2, 6, 15, 17}, nullptr, false},
    {K::Radio, "topRight", {62, 6, 15, 17}, nullptr, false},
    {K::Radio, "bottomLeft", {2, 30, 15, 17}, nullptr, false},
    {K::Label, "bottomLeftLab", {18, 30, 19, 19}, ":/new/prefix1/bottomLeftPix.png", false},
    {K::Label, "topLeftLab", {18, 5, 19, 19}, ":/new/prefix1/topLeftPix.png", false},
    {K::Label, "bottomRightLab", {40, 30, 19, 19}, ":/new/prefix1/bottomRightPix.png", false},
    {K::Label, "topRightLab", {40, 5, 19, 19}, ":/new/prefix1/topRightPix.png", false},
};

} // namespace

QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row)
{
    // A copy, so the constant table row stays untouched while a missing focus policy is filled in
    // by kind.
    Look look = row.look;
    if (look.focusPolicy < 0)
        look.focusPolicy = defaultFocus(row.kind);

    QWidget *w = nullptr;
    switch (row.kind) {
    case K::Label: w = create<QLabel>(ui, parent, row.name, row.geometry, look); break;
    case K::Frame: w = create<QFrame>(ui, parent, row.name, row.geometry, look); break;
    case K::Radio: w = create<QRadioButton>(ui, parent, row.name, row.geometry, look); break;
    case K::Check: w = create<QCheckBox>(ui, parent, row.name, row.geometry, look); break;
    case K::Push: w = create<QPushButton>(ui, parent, row.name, row.geometry, look); break;
    case K::Slider: {
        auto *s = create<QSlider>(ui, parent, row.name, row.geometry, look);
        if (row.slider)
            applySlider(s, *row.slider);
        w = s;
        break;
    }
    case K::Spin: {
        auto *s = create<QSpinBox>(ui, parent, row.name, row.geometry, look);
        if (row.spin)
            applySpin(s, *row.spin);
        w = s;
        break;
    }
    }
    // The corner widgets are made after their frame and take it as parent. Every K has a case
    // above, so w is set here.
    if (row.corners)
        buildCorners(ui, w, row.corners);
    return w;
}

void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        buildRow(ui, parent, rows[i]);
}

void buildCorners(Ui::quorvane &ui, QWidget *frame, const char *suffix)
{
    for (const CornerPart &part : kCornerParts) {
        // Suffix Eng gives bottomRightEng or topLeftLabEng. The name's bytes live only until this
        // iteration ends, so the row is built here and not kept.
        const QByteArray name = QByteArray(part.word) + suffix;
        Row row{part.kind, name.constData(), part.geometry, Look()};
        // Only bottomRight is checked; radios sharing a parent exclude each other by Qt default,
        // so each frame starts with one corner chosen.
        if (part.kind == K::Radio) {
            if (part.checked)
                row.look = row.look.check(true);
        } else {
            row.look = row.look.sheet(kCornerPicture).pix(part.pixmap);
        }
        buildRow(ui, frame, row);
    }
}

void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n)
{
    // Each raise lifts a widget above its siblings, so the last name ends on top; a name for which
    // member gives no widget is passed over.
    for (std::size_t i = 0; i < n; ++i)
        if (QWidget *w = member(ui, names[i]))
            w->raise();
}

} // namespace f3

void buildFormIII(Ui::quorvane &ui, QWidget *central)
{
    f3::buildShadowsPanel(ui, central);
    f3::buildGamePlayPanels(ui, central);
    f3::buildColourTabs(ui, central);
}

} // namespace qvform
