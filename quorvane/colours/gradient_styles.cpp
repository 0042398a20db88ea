#include "gradient_styles.h"

#include "colour_state.h"

namespace strovic::colours {
namespace {

// The twelve templates: by type, what opens the background text and what
// follows the border width. The texts differ from type to type in their
// blanks ("stop: 0" of the linear ones, "stop : 0" of the radial ones), and
// the theme files store them as they are. Type 0 has no gradient opening.
struct Template {
    const char *background;
    const char *border;
};

// clang-format off
constexpr Template kTemplates[kGradientTypeCount] = {
    {"background-color: ",
     "border-style:solid; border-width: "},
    {"background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ",
     "px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "},
    {"background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 ",
     "px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 "},
    {"background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 ",
     "px; border-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 "},
    {"background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 ",
     "px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "},
    {"background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 ",
     "px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 "},
};
// clang-format on

// The gradient colour at stop 0, the colour at the stop; nothing at stop 1.
QString stops(const QString &gradColour, const QString &stop, const QString &colour, StopGap gap)
{
    return gradColour + QStringLiteral(", stop: ") + stop
        + (gap == StopGap::Double ? QLatin1String("  ") : QLatin1String(" ")) + colour + QStringLiteral(");");
}

} // namespace

QString gradientSheet(Surface surface, int type, const QString &colour, const QString &gradColour,
                      const QString &stop, const QString &width, StopGap gap)
{
    if (!isGradientType(type))
        return QString();
    const Template &t = kTemplates[type];
    if (surface == Surface::Background) {
        if (type == 0)
            return QLatin1String(t.background) + colour + QStringLiteral("; ");
        return QLatin1String(t.background) + stops(gradColour, stop, colour, gap);
    }
    if (type == 0)
        return QLatin1String(t.border) + width + QStringLiteral("px; border-color: ") + colour + QStringLiteral(";");
    return QStringLiteral("border-style:solid; border-width:") + width + QLatin1String(t.border)
        + stops(gradColour, stop, colour, gap);
}

QString pairedGradientSheet(Surface surface, int type, ColourPair plain, ColourPair radial, const QString &stop,
                            const QString &width, unsigned radialTypes)
{
    const ColourPair pair = takesRadialPair(type, radialTypes) ? radial : plain;
    return gradientSheet(surface, type, pair.colour, pair.gradColour, stop, width);
}

QString targetSheet(Surface surface, int type, const GradientTarget &target, const QString &stop,
                    const QString &width, unsigned radialTypes)
{
    return pairedGradientSheet(surface, type, {target.colour, target.gradColour},
                               {target.radialColour, target.radialGradColour}, stop, width, radialTypes);
}

QString stopText(int position)
{
    if (position <= 0)
        return QStringLiteral("0");
    if (position >= 10)
        return QStringLiteral("1");
    return QStringLiteral(".") + QString::number(position);
}

} // namespace strovic::colours
