#pragma once
// The style texts of a colour region: one background text and one border
// text for each of the six gradient types (0 solid, 1 vertical, 2
// horizontal, 3 diagonal from (.8, .8), 4 centred radial, 5 repeating
// radial). Every region, the pulsating game-play gradient included, builds
// its fragments here, so the texts exist once.

#include <QColor>
#include <QString>

struct GradientTarget;

namespace strovic::colours {

enum class Surface { Background, Border };

constexpr int kGradientTypeCount = 6;

inline bool isGradientType(int type)
{
    return type >= 0 && type < kGradientTypeCount;
}

// The blanks between the stop position and its colour: two in every text
// but the repeating radial border of the first colour preset, which has one
// and which the theme files keep as it is.
enum class StopGap { Double, Single };

// The text of `type` for `surface`: `colour` stands at the stop position
// (and alone for type 0), `gradColour` at stop 0. `width` is the border
// width in px as text; a background ignores it. Empty for a type outside
// 0..5.
QString gradientSheet(Surface surface, int type, const QString &colour, const QString &gradColour,
                      const QString &stop, const QString &width = QString(), StopGap gap = StopGap::Double);

// A target keeps two colour pairs, the plain one and the radial one, and a
// type draws from one of them: bit t set, type t takes the radial pair.
// Every target takes it for the centred radial type alone, save the
// highlight's border, whose row in colour_regions.cpp adds the diagonal type.
inline constexpr unsigned kRadialPairTypes = 1u << 4;

inline bool takesRadialPair(int type, unsigned radialTypes = kRadialPairTypes)
{
    return isGradientType(type) && ((radialTypes >> type) & 1u);
}

// One colour pair: `colour` at the stop position, `gradColour` at stop 0.
struct ColourPair {
    const QString &colour;
    const QString &gradColour;
};

// The text of `type` for `surface` from the pair the type takes.
QString pairedGradientSheet(Surface surface, int type, ColourPair plain, ColourPair radial, const QString &stop,
                            const QString &width = QString(), unsigned radialTypes = kRadialPairTypes);
// The same from a target's own two pairs.
QString targetSheet(Surface surface, int type, const GradientTarget &target, const QString &stop,
                    const QString &width = QString(), unsigned radialTypes = kRadialPairTypes);

// The stop text of stop-slider position 0..10: "0", ".1" .. ".9", "1".
QString stopText(int position);

// A border that is not drawn at all.
inline QString noBorderSheet()
{
    return QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");
}

// A colour in the rgba form the fragments are made of, up to `close`.
inline QString rgbaText(const QColor &c, const char *close = " ) ")
{
    return QStringLiteral("rgba(") + QString::number(c.red()) + QStringLiteral(", ") + QString::number(c.green())
        + QStringLiteral(", ") + QString::number(c.blue()) + QStringLiteral(", ") + QString::number(c.alpha())
        + QLatin1String(close);
}

} // namespace strovic::colours
