/*
 * Builds each preset step as a closure over member pointers, widget names and values, and run()
 * applies a table of them to a window in order. Widgets are found by their form name only when a
 * step runs. Sheets are built through the region table (locate finds the region's row, kMade turns
 * a Look into a surface and type number). After a sheet is drawn, showDrawn brings the region's
 * type slider and width controls in line with their signals blocked, so that their handlers do not
 * build the sheet again.
 */
#include "preset_steps.h"

#include "colour_regions.h"
#include "families.h"
#include "form_lookup.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace strovic::presets {

namespace {

using colours::StopGap;
using colours::Surface;

// The widget is looked up by name each time a step runs. The cast does not check the type, so
// `Widget` must be a class the named widget really is.
template <class Widget>
Widget *named(quorvane &w, const char *name)
{
    QWidget *found = formWidget(*w.ui, name);
    Q_ASSERT_X(found, "preset step", name);
    return static_cast<Widget *>(found);
}

// An empty Text gives an empty string, so a style with no member writes its fixed text alone.
QString valueOf(const quorvane &w, Text member)
{
    return member ? member.of(w).get() : QString();
}

// The surface and gradient type number that a Look stands for.
struct Made {
    Surface surface;
    int type;
};

// By Look.
constexpr Made kMade[] = {
    {Surface::Background, 0}, {Surface::Background, 1}, {Surface::Background, 3}, {Surface::Background, 4},
    {Surface::Border, 1},     {Surface::Border, 3},     {Surface::Border, 4},     {Surface::Border, 5},
};
// Ties the table's length to the last enumerator: RepeatingRadialBorder is 7, so there must be 8
// rows, indexed by int(look).
static_assert(std::size(kMade) == std::size_t(Look::RepeatingRadialBorder) + 1, "one row a look");

// Each number the region macros list expands to "n,", which gives a plain array of region numbers
// and one of border-width numbers.
#define STROVIC_PRESET_NUMBER(n) n,
constexpr int kRegionNumbers[] = {STROVIC_EACH_COLOUR_REGION(STROVIC_PRESET_NUMBER)};
constexpr int kBorderWidthNumbers[] = {STROVIC_EACH_BORDER_WIDTH(STROVIC_PRESET_NUMBER)};
#undef STROVIC_PRESET_NUMBER

// The row of the region table that holds `target` of `region`, and the
// target's entry in it.
struct Located {
    const colours::Region *region = nullptr;
    const colours::Target *target = nullptr;
};

// A linear search over every region's targets. The first target whose colours field equals the
// wanted region/target pair wins; no match gives both pointers null.
Located locate(Region region, Target target)
{
    const Field<GradientTarget> wanted(region, target);
    for (int number : kRegionNumbers) {
        const colours::Region &r = colours::region(number);
        for (const colours::Target &t : r.targets)
            if (t.exists() && t.colours == wanted)
                return {&r, &t};
    }
    return {};
}

// The target whose numbers the region's type slider shows: the border
// while the region's border radio is checked, else the background (the
// finished keys have no radio: their background).
bool shownOnSlider(const Ui::quorvane &f, const colours::Region &r, const colours::Target &t)
{
    // Only the region's first target decides, and only when it is a border with a radio that is
    // checked.
    const colours::Target &first = r.targets[0];
    const bool borderChosen = first.surface == Surface::Border && first.radio && (f.*first.radio)->isChecked();
    // For example, with the border radio checked a background target gives false, so its type is
    // not put on the slider.
    return (t.surface == Surface::Border) == borderChosen;
}

// The texts of the region that holds `target` of `region`.
const colours::GradientTexts &textsOf(Region region, Target target)
{
    // When assertions are compiled out, a target of no region falls back to the shared
    // kGradientTexts instead of failing.
    const Located found = locate(region, target);
    Q_ASSERT_X(found.region, "preset step", "a target of no colour region");
    return found.region ? found.region->texts : colours::kGradientTexts;
}

// A border is drawn with the region's width; a background has none.
QString widthFor(const ColourRegion &r, Surface surface)
{
    return surface == Surface::Border ? r.borderWidth.get() : QString();
}

template <class Control>
void setQuietly(Control *control, int value)
{
    // The blocker lifts when it goes out of scope, after setValue has run.
    const QSignalBlocker quiet(control);
    control->setValue(value);
}

void showRegionWidth(quorvane &w, const colours::Region &r)
{
    // A region with no width member has no width controls to set.
    if (!r.borderWidth)
        return;
    for (int number : kBorderWidthNumbers) {
        const colours::BorderWidthControls &c = colours::borderWidthControls(number);
        // Each width-controls entry that belongs to this region is set, so a region with several
        // pairs has all of them moved.
        if (c.region != r.number)
            continue;
        // A width above the slider's 10 leaves the slider at 10, as the width
        // handler does; a width that is no number counts as 0.
        const int width = r.borderWidth.of(w)->toInt();
        // The width is read from the member's text when the step runs, e.g. "3" puts both controls
        // at 3.
        setQuietly(w.ui->*c.slider, width);
        setQuietly(w.ui->*c.spinBox, width);
    }
}

} // namespace

void showDrawn(quorvane &w, Region region, Target target, Look look)
{
    const Located found = locate(region, target);
    Q_ASSERT_X(found.region, "preset step", "a target of no colour region");
    // Reached only when assertions are off; nothing is touched.
    if (!found.region)
        return;
    const colours::Region &r = *found.region;
    const colours::Target &t = *found.target;
    // For example, Look::Radial gives type 4 on the background.
    const int type = kMade[int(look)].type;
    // Only targets whose region keeps a type member take the look's type; for the others only the
    // controls change.
    if (t.keepsType)
        t.of(w).type = type;
    if (shownOnSlider(*w.ui, r, t))
        setQuietly(w.ui->*r.typeSlider, type);
    if (t.surface == Surface::Border)
        showRegionWidth(w, r);
}

// Finds the region through its border target, so a region with no border row in the table is left
// alone.
void showWidth(quorvane &w, Region region)
{
    const Located found = locate(region, &ColourRegion::border);
    if (found.region)
        showRegionWidth(w, *found.region);
}

void run(quorvane &w, const Steps &steps)
{
    // Steps run in table order, so each step sees what earlier steps, and any handlers they set
    // off, wrote.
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
    // All five flags are written directly, with no handler run for any of them.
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
    // The name is kept as a pointer, not copied, so it must outlive the step.
    return [widget, on](quorvane &w) { named<QAbstractButton>(w, widget)->setChecked(on); };
}

Step uncheck(const char *widget)
{
    return check(widget, false);
}

Step slider(const char *widget, int position)
{
    // Signals are not blocked here: with tracking on, the value changes at once and its handlers
    // run before the next step.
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
        // The type member is read when the step runs, so it follows anything that was written to
        // it earlier in the table.
        named<QAbstractSlider>(w, widget)->setSliderPosition(pairedType.of(w));
    };
}

Step text(Text member, const char *value)
{
    // The Latin-1 text is converted once, when the step is built.
    return [member, written = QString::fromLatin1(value)](quorvane &w) { member.of(w) = written; };
}

Step number(Number member, int value)
{
    return [member, value](quorvane &w) { member.of(w) = value; };
}

Step regionColours(Region region, Target target, const char *gradientText, const char *colourText)
{
    // Made of two text steps; the stop-0 text is written before the colour.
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
    // The stop is written after the colours and before the type, the order the header promises.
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
    // The source is read when the step runs, not when it is built.
    return [target, source](quorvane &w) { target.of(w) = source.of(w); };
}

Step sheet(Region region, Target target, Look look, TargetText gradColour, const char *stop, TargetText colour,
           StopGap gap)
{
    // The stop is fixed when the step is built and never read from the region's stop member. `[=]`
    // copies the region, target, look, both fields and the gap.
    return [=, fixedStop = QString::fromLatin1(stop)](quorvane &w) {
        const Made made = kMade[int(look)];
        const ColourRegion &r = w.*region;
        GradientTarget &g = (w.*region).*target;
        // The builder reads g's two chosen fields, the region's texts and, for a border, the
        // region's width.
        drawText(g.sheet, [&] {
            return colours::gradientSheet(textsOf(region, target), made.surface, made.type, g.*colour, g.*gradColour,
                                          fixedStop, widthFor(r, made.surface), gap);
        });
    };
}

// The texts are the region's own; the pair is the one kRadialPairTypes
// gives the look's type, whatever the region's own row says: the shadow
// preset writes the highlight's diagonal border from the plain pair it has
// just set, where the region's builder would take the radial pair.
Step regionSheet(Region region, Target target, Look look)
{
    return [region, target, look](quorvane &w) {
        const Made made = kMade[int(look)];
        const ColourRegion &r = w.*region;
        GradientTarget &g = (w.*region).*target;
        drawText(g.sheet, [&] {
            return colours::targetSheet(textsOf(region, target), made.surface, made.type, g, r.stop,
                                        widthFor(r, made.surface));
        });
        // The controls are set only after the sheet is written.
        showDrawn(w, region, target, look);
    };
}

Step noBorder(Region region)
{
    // Only the sheet changes; the width text stays until removedBordersHaveNoWidth runs.
    return [region](quorvane &w) { (w.*region).border.sheet = QLatin1String(kNoBorder); };
}

// The rainbow brush is left out: its border is the keys' look copied for
// painting, and its width controls are the brush's own.
Step removedBordersHaveNoWidth()
{
    return [](quorvane &w) {
        for (int number : kBorderWidthNumbers) {
            const colours::Region &r = colours::region(colours::borderWidthControls(number).region);
            const colours::Target &border = r.targets[0];
            // Regions whose first target is not a border, or whose border sheet is anything other
            // than kNoBorder, keep their width.
            if (r.number == 8 || border.surface != Surface::Border || border.of(w).sheet != QLatin1String(kNoBorder))
                continue;
            // The width is written as text and then shown on its controls with their signals
            // blocked.
            r.borderWidth.of(w) = QStringLiteral("0");
            showRegionWidth(w, r);
        }
    };
}

Step style(const char *widget, Text member, const char *text)
{
    return [widget, member, after = QString::fromLatin1(text)](quorvane &w) {
        // The member is read when the step runs; for example, a member holding "a;" with text "b;"
        // gives "a;b;".
        setSheet(named<QWidget>(w, widget), [&] { return valueOf(w, member) + after; });
    };
}

Step style(const char *widget, const char *text)
{
    return style(widget, Text{}, text);
}

Step wallpaper()
{
    // The background sheet comes first, then the border sheet.
    return [](quorvane &w) { setSheet(w.ui->wallpaper, [&] { return w.wallpaperColours.bg.sheet + w.wallpaperColours.border.sheet; }); };
}

} // namespace strovic::presets
