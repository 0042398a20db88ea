// The border widths of seven colour regions: a slider for 0..10 and a spin
// box for the region's whole range, both feeding the region's width slot,
// which keeps the two in step and rebuilds the region.

#include "colour_regions.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QSlider>
#include <QSpinBox>

namespace colours = strovic::colours;

// Setting a control to a new value runs this slot again, nested, through
// the control's own change report; the nested call finds the controls in
// step and the chain ends. Above 10 the slider goes first, so that the
// last nested call leaves the spin box, and the width, at the value given.
void quorvane::borderWidthChanged(int control, int value)
{
    Ui::quorvane &f = *ui;
    const colours::BorderWidthControls &c = colours::borderWidthControls(control);
    const colours::Region &r = colours::region(c.region);
    if (c.region == 8)
        rainbowBorderWidthValue = value;
    r.borderWidth.of(*this) = QString::number(qBound(0, value, c.largest));

    QSlider *slider = f.*c.slider;
    QSpinBox *spinBox = f.*c.spinBox;
    if (value >= 0 && value <= 10) {
        spinBox->setValue(value);
        slider->setValue(value);
    } else if (value > 10) {
        slider->setValue(10);
        spinBox->setValue(value);
    }

    rebuildRegion(c.region);
    if (c.region == 1 || c.region == 8) {
        // The brush's width shows on the keys' own preview, in the keys'
        // fragments.
        restyleKeyPreviews();
    } else {
        restyleRegionPreview(c.region);
    }
}

// Every key in the key look, painted or highlighted before or not; then the
// golden highlight back on the key of the character to type.
void quorvane::sliderBorderWidth1_loops()
{
    drawKeyLook();
    if (goldenHighlightOn)
        goldHighOn();
}
