// The drop shadows of the shadow groups, the fixed shadows of the colour
// panel's tabs, and switching every group off at once.
//
// A group's run throws its old shadows away and installs new ones: each
// widget owns the effect set on it, and setting the next one deletes it,
// whether it was this group's shadow or a key fade's opacity effect (the
// fade's animation stops and deletes itself with its effect). Every effect
// made here is installed at once, so none is left over under the window.

#include "quorvane.h"
#include "restyle.h"
#include "shadow_table.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace shadows = strovic::shadows;
using shadows::Corner;
using shadows::Group;

namespace {

constexpr int kLowestPosition = 0;
constexpr int kHighestPosition = 4;
constexpr int kFaceEachOther = 1;
constexpr int kUpAndDown = 2;

struct Offset {
    int x;
    int y;
};

// `color` draws the shadow's colour from the group's members.
template <class Color>
void installShadow(quorvane &w, QWidget *widget, Offset offset, const Color &color)
{
    strovic::setDropShadow(widget, &w, QPointF(qreal(offset.x), qreal(offset.y)), color);
}

} // namespace

void quorvane::applyShadowGroup(Group group)
{
    const shadows::GroupControls &c = shadows::controls(group);
    const Ui::quorvane &f = *ui;

    // Distance: a position outside the slider's range keeps the last one.
    ShadowGroupState &g = this->*c.state;
    const int position = (f.*c.slider)->sliderPosition();
    if (position >= kLowestPosition && position <= kHighestPosition)
        g.distance = position + c.distanceConstant;
    const int d = g.distance;

    // The corner, each radio tested on its own; with none checked the
    // offset stays as it was.
    const auto checked = [&](Corner corner) { return (f.*c.corners[int(corner)])->isChecked(); };
    const auto setPair = [](int &x, int &y, int xValue, int yValue) {
        x = xValue;
        y = yValue;
    };
    if (checked(Corner::TopRight))
        setPair(g.x, g.y, d, -d);
    if (checked(Corner::TopLeft))
        setPair(g.x, g.y, -d, -d);
    if (checked(Corner::BottomRight))
        setPair(g.x, g.y, d, d);
    if (checked(Corner::BottomLeft))
        setPair(g.x, g.y, -d, d);
    const Offset normal{g.x, g.y};

    // The trick keys of a key background group: at "Face each other" the
    // normal pair with x mirrored; at "Up and down" the top corners with y
    // mirrored and the bottom corners with both. Only the pair of the
    // current position is computed; the other keeps its last value.
    Offset trick = normal;
    const int tricks = c.tricks ? (f.*c.tricks)->sliderPosition() : 0;
    if (tricks == kFaceEachOther) {
        if (checked(Corner::TopRight))
            setPair(g.trick1X, g.trick1Y, -d, -d);
        if (checked(Corner::TopLeft))
            setPair(g.trick1X, g.trick1Y, d, -d);
        if (checked(Corner::BottomRight))
            setPair(g.trick1X, g.trick1Y, -d, d);
        if (checked(Corner::BottomLeft))
            setPair(g.trick1X, g.trick1Y, d, d);
        trick = {g.trick1X, g.trick1Y};
    } else if (tricks == kUpAndDown) {
        if (checked(Corner::TopRight))
            setPair(g.trick2X, g.trick2Y, d, d);
        if (checked(Corner::TopLeft))
            setPair(g.trick2X, g.trick2Y, -d, d);
        if (checked(Corner::BottomRight))
            setPair(g.trick2X, g.trick2Y, -d, -d);
        if (checked(Corner::BottomLeft))
            setPair(g.trick2X, g.trick2Y, d, -d);
        trick = {g.trick2X, g.trick2Y};
    }

    // An unchecked group keeps its offset but draws in no colour.
    const bool on = (f.*c.box)->isChecked();
    const auto transparent = [] { return QColor(QStringLiteral("transparent")); };
    const auto color = [&] { return on ? QColor(g.colour) : transparent(); };
    for (const shadows::Target &target : shadows::targets(f, group))
        installShadow(*this, target.widget, target.trick ? trick : normal, color);

    // "Include Header": the caption takes the group's shadow while the box
    // is ticked. Without it, a group that is on clears the caption's shadow;
    // with both off the caption keeps whatever it has.
    if (!c.caption)
        return;
    if ((f.*c.headerBox)->isChecked())
        installShadow(*this, f.*c.caption, normal, color);
    else if (on)
        installShadow(*this, f.*c.caption, normal, transparent);
}

// The distance and tricks sliders are set without their signals, so that
// the group is re-applied once, with every setting of the step in place.
void quorvane::applyShadowGroupStep(Group group, const shadows::GroupStep &step)
{
    const shadows::GroupControls &c = shadows::controls(group);
    const Ui::quorvane &f = *ui;
    if (step.on)
        (f.*c.box)->setChecked(*step.on);
    if (step.corner)
        (f.*c.corners[int(*step.corner)])->setChecked(true);
    if (step.distance) {
        const QSignalBlocker quiet(f.*c.slider);
        (f.*c.slider)->setSliderPosition(*step.distance);
    }
    if (step.tricks && c.tricks) {
        const QSignalBlocker quiet(f.*c.tricks);
        (f.*c.tricks)->setSliderPosition(*step.tricks);
    }
    if (step.color)
        (this->*c.state).colour = *step.color;
    applyShadowGroup(group);
    if (step.swatch)
        strovic::restyle((f.*c.swatch), [&] { return *step.swatch; });
}

// The tab labels keep this shadow, in the effect's own colour and blur, for
// the whole run: their restyles change only their style sheets.
void quorvane::colorMadnessTabsShadow()
{
    for (QLabel *tab : {ui->labelTab1, ui->labelTab2, ui->labelTab3, ui->labelTab4, ui->labelTab5, ui->labelTab6,
                        ui->labelTab7, ui->labelTab8, ui->labelTab9, ui->labelTab10}) {
        auto *effect = new strovic::DropShadowEffect(this);
        effect->setOffset(4.0, 4.0);
        effect->putOn(tab);
    }
}

// Every group off, settings kept: ticking a group's box again brings its
// shadow back as it was.
void quorvane::shadowThClear()
{
    for (int g = 0; g < shadows::groupCount; ++g)
        (ui->*shadows::controls(Group(g)).box)->setChecked(false);
    for (int g = 0; g < shadows::groupCount; ++g)
        applyShadowGroup(Group(g));
}

void quorvane::turnOffShadow()
{
    ui->frameShadows->setEnabled(false);
}

void quorvane::turnOnShadow()
{
    ui->frameShadows->setEnabled(true);
}

// "Include Header" re-applies only the groups of its panel that are on.
void quorvane::matchThisCb_function()
{
    if (ui->tsGamePlayText->isChecked())
        tsGamePlayText_function();
    if (ui->tsGamePlayBg->isChecked())
        tsGamePlayBg_function();
}

void quorvane::yourEntryCb_function()
{
    if (ui->tsGamePlayText_2->isChecked())
        tsGamePlayText_2_function();
    if (ui->tsGamePlayBg_2->isChecked())
        tsGamePlayBg_2_function();
}
