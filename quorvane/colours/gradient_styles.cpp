/*
 * Builds the style-sheet text of a region's background or border from the opening texts of a
 * gradient type, a colour pair, a stop and a width. targetSheet hands a target's two colour pairs
 * to pairedGradientSheet, which picks one by the type's bit and passes it to gradientSheet to
 * join. stopText turns a stop-slider position into the stop text used here.
 */
#include "gradient_styles.h"

#include "colour_state.h"

namespace strovic::colours {
namespace {

// The gradient colour at stop 0, the colour at the stop; nothing at stop 1.
QString stops(const QString &gradColour, const QString &stop, const QString &colour, StopGap gap)
{
    // The opening already ends in "stop: 0 ", so gradColour comes first: "A", ".5", "B" gives "A,
    // stop: .5  B);" with two blanks.
    return gradColour + QStringLiteral(", stop: ") + stop
        + (gap == StopGap::Double ? QLatin1String("  ") : QLatin1String(" ")) + colour + QStringLiteral(");");
}

} // namespace

QString gradientSheet(const GradientTexts &texts, Surface surface, int type, const QString &colour,
                      const QString &gradColour, const QString &stop, const QString &width, StopGap gap)
{
    if (!isGradientType(type))
        return QString();
    const GradientOpening &t = texts.types[type];
    if (surface == Surface::Background) {
        if (type == 0)
            return QLatin1String(t.background) + colour + QStringLiteral("; ");
        return QLatin1String(t.background) + stops(gradColour, stop, colour, gap);
    }
    if (type == 0)
        return QLatin1String(t.border) + width + QStringLiteral("px; border-color: ") + colour + QStringLiteral(";");
    // A gradient border's opening starts with "px; border-color:", so the style and width must
    // come before it.
    return QStringLiteral("border-style:solid; border-width:") + width + QLatin1String(t.border)
        + stops(gradColour, stop, colour, gap);
}

QString pairedGradientSheet(const GradientTexts &texts, Surface surface, int type, ColourPair plain,
                            ColourPair radial, const QString &stop, const QString &width, unsigned radialTypes)
{
    // With the default mask 1u << 4, type 4 gives (16 >> 4) & 1 = 1 and takes the radial pair.
    // Type 3 gives 0 and takes the plain pair.
    const ColourPair pair = takesRadialPair(type, radialTypes) ? radial : plain;
    // No gap is passed, so these sheets always use the double blank.
    return gradientSheet(texts, surface, type, pair.colour, pair.gradColour, stop, width);
}

QString targetSheet(const GradientTexts &texts, Surface surface, int type, const GradientTarget &target,
                    const QString &stop, const QString &width, unsigned radialTypes)
{
    return pairedGradientSheet(texts, surface, type, {target.colour, target.gradColour},
                               {target.radialColour, target.radialGradColour}, stop, width, radialTypes);
}

QString stopText(int position)
{
    if (position <= 0)
        return QStringLiteral("0");
    if (position >= 10)
        return QStringLiteral("1");
    // Position 5 gives ".5". Positions below 1 or above 9 are clamped to "0" or "1".
    return QStringLiteral(".") + QString::number(position);
}

} // namespace strovic::colours
