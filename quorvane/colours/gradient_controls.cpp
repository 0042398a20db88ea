// The controls that feed the region builders: the stop sliders, the swap
// buttons, the background/border target radios and the gradient samples.
// Each only sets the builder's inputs and runs it; some then bring the new
// look to the keys and previews at once.

#include "colour_regions.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <utility>

namespace colours = strovic::colours;

namespace {

// A colour region with a background/border radio pair keeps its border at
// target 0 and its background at target 1.
const colours::Target &pairedTarget(const colours::Region &r, bool border)
{
    return r.targets[border ? 0 : 1];
}

} // namespace

void quorvane::stopSliderMoved(int number, int position)
{
    Ui::quorvane &f = *ui;
    const colours::Region &r = colours::region(number);
    // Position 0 is not remembered: the target keeps its last stop.
    if (position >= 1 && position <= 10) {
        for (const colours::Target &t : r.targets)
            if (t.remembersStop && t.radio && (f.*t.radio)->isChecked())
                t.of(*this).stopSlider = position;
    }
    r.stop.of(*this) = colours::stopText(position);
    rebuildRegion(number);

    switch (number) {
    case 1:
        restyleKeyPreviewBackgrounds();
        restyleKeysFromKeySheets();
        break;
    case 5:
        set_dem_StyleSheet();
        // The finished marks follow every step only at the keys' stops "1"
        // and ".1"; otherwise they wait for the release of the slider.
        if (keyColours.stop == QLatin1String("1") || keyColours.stop == QLatin1String(".1"))
            reapplyFinishedMarks();
        break;
    default:
        restyleRegionPreview(number);
        break;
    }
}

// The preview of the key-press (2) or the mouse-over (3) region; the
// controls of the other regions restyle what shows those themselves.
void quorvane::restyleRegionPreview(int region)
{
    if (region == 2)
        restyleKeyPressPreview();
    else if (region == 3)
        restyleMouseoverPreview();
}

// The swap flags are left alone: a press would flip them twice, once per
// colour pair, and nothing reads them.
void quorvane::swapRegionColours(int number)
{
    const colours::Region &r = colours::region(number);
    for (const colours::Target &t : r.targets) {
        if (!t.exists() || !t.swap.holds(*ui))
            continue;
        GradientTarget &g = t.of(*this);
        std::swap(g.colour, g.gradColour);
        std::swap(g.radialColour, g.radialGradColour);
    }
    rebuildRegion(number);

    switch (number) {
    case 1:
        swapGradient1_function();
        break;
    case 2:
        swapGradient2_function();
        break;
    case 3:
        swapGradient3_function();
        break;
    case 5:
        swapGradient5_function();
        break;
    default:
        break;
    }
}

void quorvane::swapGradient1_function()
{
    restyleKeysFromKeySheets();
    bgColorLoops();
}

void quorvane::swapGradient2_function()
{
    restyleKeyPressPreview();
}

void quorvane::swapGradient3_function()
{
    restyleMouseoverPreview();
}

void quorvane::swapGradient5_function()
{
    set_dem_StyleSheet();
    bgColorLoops5();
}

// The newly chosen target's own type and stop go back on the two sliders;
// each move runs its slider's slot with the new target already checked, so
// the type slider's entry rebuilds the new target with its own type. A
// slider already at the value runs nothing.
void quorvane::chooseColourTarget(int number, bool border)
{
    Ui::quorvane &f = *ui;
    const colours::Region &r = colours::region(number);
    const colours::Target &t = pairedTarget(r, border);
    (f.*t.radio)->setChecked(true);
    (f.*r.typeSlider)->setValue(t.of(*this).type);
    (f.*r.stopSlider)->setValue(t.of(*this).stopSlider);
    if (number != 1)
        return;

    if (!border) {
        // While the keys show the rainbow paint, the keys' type slider takes
        // the brush's background type.
        if (rainbowBackgroundOn)
            f.hoSlider1->setValue(rainbowColours.bg.type);
        return;
    }
    // The keys' border takes the rainbow brush's width while the rainbow
    // border is on.
    if (rainbowBorderOn) {
        f.sliderBorderWidth1->setValue(rainbowBorderWidthValue);
        f.spinBox1->setValue(rainbowBorderWidthValue);
    }
    // A colour preset just clicked finishes its key border here: stop .8
    // and the repeating radial (preset 1) or the centred radial (preset 2).
    for (const auto &[pending, borderType] : {std::pair<QString *, int>{&theme1BorderPending, 5},
                                              std::pair<QString *, int>{&theme2BorderPending, 4}}) {
        if (*pending != QLatin1String("0"))
            continue;
        *pending = QStringLiteral("1");
        f.slider1->setValue(8);
        keyColours.stop = QStringLiteral(".8");
        keyColours.border.type = borderType;
        f.hoSlider1->setValue(keyColours.border.type);
    }
}

void quorvane::chooseGradientSample(int number, int type, void (quorvane::*entry)())
{
    Ui::quorvane &f = *ui;
    const colours::Region &r = colours::region(number);
    QSlider *typeSlider = f.*r.typeSlider;
    // The finished keys and the line bars keep no type: the builder runs
    // first, then the slider's move runs it again with the new type.
    if (!r.targets[0].keepsType) {
        (this->*entry)();
        typeSlider->setSliderPosition(type);
        return;
    }
    for (const colours::Target &t : r.targets)
        if (t.radio && (f.*t.radio)->isChecked())
            t.of(*this).type = type;
    typeSlider->setSliderPosition(type);
    (this->*entry)();
}
