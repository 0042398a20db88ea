#pragma once
// The style texts of a colour region: one background text and one border
// text for each of the six gradient types (0 solid, 1 vertical, 2
// horizontal, 3 diagonal from (.8, .8), 4 centred radial, 5 repeating
// radial). Every region builds its fragments here, from the texts its row
// of the region table gives (colour_regions.cpp): the fresh window, the
// builder, the pulsating game-play gradient, the presets and the reading of
// an opened theme alike, so a region that draws a type its own way says so
// in one cell of its row.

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

// How the texts of one type open: a background's text up to its first
// colour, a border's text after its width up to its first colour. The
// texts differ from type to type in their blanks ("stop: 0" of the linear
// ones, "stop : 0" of the radial ones), and the theme files store them as
// they are. Type 0 has no gradient opening: a background's is the colour's
// property, a border's is what comes before the width.
struct GradientOpening {
    const char *background;
    const char *border;
};

// The openings of the six types a region draws.
struct GradientTexts {
    GradientOpening types[kGradientTypeCount];

    // The same texts but for `type`, which opens with `opening`: a region
    // that draws one type its own way.
    constexpr GradientTexts with(int type, GradientOpening opening) const
    {
        GradientTexts own = *this;
        own.types[type] = opening;
        return own;
    }
};

// The texts every region draws unless its row gives its own.
// clang-format off
inline constexpr GradientTexts kGradientTexts{{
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
}};
// clang-format on

// The texts of the colour region numbered `number` (1..8, 27): those of
// its row in the region table.
const GradientTexts &regionTexts(int number);

// The text of `type` for `surface` in `texts`: `colour` stands at the stop
// position (and alone for type 0), `gradColour` at stop 0. `width` is the
// border width in px as text; a background ignores it. Empty for a type
// outside 0..5.
QString gradientSheet(const GradientTexts &texts, Surface surface, int type, const QString &colour,
                      const QString &gradColour, const QString &stop, const QString &width = QString(),
                      StopGap gap = StopGap::Double);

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

// The text of `type` for `surface` in `texts` from the pair the type takes.
QString pairedGradientSheet(const GradientTexts &texts, Surface surface, int type, ColourPair plain,
                            ColourPair radial, const QString &stop, const QString &width = QString(),
                            unsigned radialTypes = kRadialPairTypes);
// The same from a target's own two pairs.
QString targetSheet(const GradientTexts &texts, Surface surface, int type, const GradientTarget &target,
                    const QString &stop, const QString &width = QString(), unsigned radialTypes = kRadialPairTypes);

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
