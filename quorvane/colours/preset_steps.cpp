#include "preset_steps.h"

#include "form_lookup.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QSignalBlocker>

namespace strovic::presets {

namespace {

using colours::StopGap;
using colours::Surface;

template <class Widget>
Widget *named(quorvane &w, const char *name)
{
    QWidget *found = formWidget(*w.ui, name);
    Q_ASSERT_X(found, "preset step", name);
    return static_cast<Widget *>(found);
}

QString valueOf(const quorvane &w, Text member)
{
    return member ? member.of(w) : QString();
}

struct Made {
    Surface surface;
    int type;
};

// By Look.
constexpr Made kMade[] = {
    {Surface::Background, 0}, {Surface::Background, 1}, {Surface::Background, 3}, {Surface::Background, 4},
    {Surface::Border, 1},     {Surface::Border, 3},     {Surface::Border, 4},     {Surface::Border, 5},
};
static_assert(std::size(kMade) == std::size_t(Look::RepeatingRadialBorder) + 1, "one row a look");

QString lookSheet(const quorvane &w, Look look, Text gradColour, const QString &stop, Text colour, Text width,
                  StopGap gap)
{
    const Made made = kMade[int(look)];
    return colours::gradientSheet(made.surface, made.type, valueOf(w, colour), valueOf(w, gradColour), stop,
                                  valueOf(w, width), gap);
}

} // namespace

void run(quorvane &w, const Steps &steps)
{
    for (const Step &step : steps)
        step(w);
}

Step call(Slot slot)
{
    return [slot](quorvane &w) { (w.*slot)(); };
}

Step off(Flag mode)
{
    return [mode](quorvane &w) { w.*mode = false; };
}

Step rainbowOff()
{
    return [](quorvane &w) {
        w.rainbowBackgroundOn = false;
        w.rainbowEnglishOn = false;
        w.rainbowLowercaseOn = false;
        w.rainbowBorderOn = false;
        w.rainbowUppercaseOn = false;
    };
}

Step check(const char *widget, bool on)
{
    return [widget, on](quorvane &w) { named<QAbstractButton>(w, widget)->setChecked(on); };
}

Step uncheck(const char *widget)
{
    return check(widget, false);
}

Step slider(const char *widget, int position)
{
    return [widget, position](quorvane &w) { named<QAbstractSlider>(w, widget)->setSliderPosition(position); };
}

Step quietSlider(const char *widget, int position)
{
    return [widget, position](quorvane &w) {
        auto *moved = named<QAbstractSlider>(w, widget);
        const QSignalBlocker quiet(moved);
        moved->setSliderPosition(position);
    };
}

Step typeSlider(const char *widget, Number pairedType)
{
    return [widget, pairedType](quorvane &w) {
        named<QAbstractSlider>(w, widget)->setSliderPosition(pairedType.of(w));
    };
}

Step text(Text member, const char *value)
{
    return [member, written = QString::fromLatin1(value)](quorvane &w) { member.of(w) = written; };
}

Step number(Number member, int value)
{
    return [member, value](quorvane &w) { member.of(w) = value; };
}

Step regionColours(Region region, Target target, const char *gradientText, const char *colourText)
{
    return [gradient = text(Text(region, target, &GradientTarget::gradColour), gradientText),
            colour = text(Text(region, target, &GradientTarget::colour), colourText)](quorvane &w) {
        gradient(w);
        colour(w);
    };
}

Step regionAllColours(Region region, Target target, const char *gradientText, const char *colourText)
{
    return [plain = regionColours(region, target, gradientText, colourText),
            radialGradient = text(Text(region, target, &GradientTarget::radialGradColour), gradientText),
            radial = text(Text(region, target, &GradientTarget::radialColour), colourText)](quorvane &w) {
        plain(w);
        radialGradient(w);
        radial(w);
    };
}

Step regionLook(Region region, Target target, const char *gradientText, const char *colourText, int type)
{
    return [colours = regionColours(region, target, gradientText, colourText),
            typed = number(Number(region, target, &GradientTarget::type), type)](quorvane &w) {
        colours(w);
        typed(w);
    };
}

Step regionLook(Region region, Target target, const char *gradientText, const char *colourText, const char *stop,
                int type)
{
    return [colours = regionColours(region, target, gradientText, colourText),
            stopped = text(Text(region, &ColourRegion::stop), stop),
            typed = number(Number(region, target, &GradientTarget::type), type)](quorvane &w) {
        colours(w);
        stopped(w);
        typed(w);
    };
}

Step typeSlider(const char *widget, Region region, Target target)
{
    return typeSlider(widget, Number(region, target, &GradientTarget::type));
}

Step copy(Text target, Text source)
{
    return [target, source](quorvane &w) { target.of(w) = source.of(w); };
}

Step sheet(Text target, Look look, Text gradColour, Text stop, Text colour, Text width)
{
    return [=](quorvane &w) {
        target.of(w) = lookSheet(w, look, gradColour, valueOf(w, stop), colour, width, StopGap::Double);
    };
}

Step sheet(Text target, Look look, Text gradColour, const char *stop, Text colour, Text width, StopGap gap)
{
    return [=, fixedStop = QString::fromLatin1(stop)](quorvane &w) {
        target.of(w) = lookSheet(w, look, gradColour, fixedStop, colour, width, gap);
    };
}

// The pair is the one kRadialPairTypes gives the look's type, whatever the
// region's own row says: the shadow preset writes the highlight's diagonal
// border from the plain pair it has just set, where the region's builder
// would take the radial pair.
Step regionSheet(Region region, Target target, Look look)
{
    return [region, target, made = kMade[int(look)]](quorvane &w) {
        const ColourRegion &r = w.*region;
        GradientTarget &g = (w.*region).*target;
        g.sheet = colours::targetSheet(made.surface, made.type, g, r.stop,
                                       made.surface == Surface::Border ? r.borderWidth : QString());
    };
}

Step solid(Text target, Text colour)
{
    return sheet(target, Look::Solid, Text{}, Text{}, colour);
}

Step style(const char *widget, Text member, const char *text)
{
    return [widget, member, after = QString::fromLatin1(text)](quorvane &w) {
        setSheet(named<QWidget>(w, widget), valueOf(w, member) + after);
    };
}

Step style(const char *widget, const char *text)
{
    return style(widget, Text{}, text);
}

Step wallpaper()
{
    return [](quorvane &w) { setSheet(w.ui->wallpaper, w.wallpaperColours.bg.sheet + w.wallpaperColours.border.sheet); };
}

} // namespace strovic::presets
