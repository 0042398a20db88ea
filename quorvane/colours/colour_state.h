#pragma once
// The colour regions and the other colours of the keyboard's looks.

#include <QString>

#include <array>

#include "gradient_styles.h"
#include "watched.h"
#include "window_constants.h"

namespace strovic {

// The game boxes' border at rest, a thin grey line: their first look, and
// what the colour presets put back; and its width, which the game boxes'
// width controls show while it is on.
inline constexpr char kGameBoxRestingBorder[] = "border: 1px solid #6e6e6e;";
inline constexpr char kGameBoxRestingBorderWidth[] = "1";

// A border taken off, as the shadow presets do: no border, of no width.
inline constexpr char kNoBorder[] = "border: none;";

} // namespace strovic

// A target of a region: its background or its border. Its look is a
// gradient from `gradColour` (stop 0) to `colour` (from the region's stop
// on), or the radial pair `radialGradColour`/`radialColour` for the radial
// types; `type` is its gradient type 0..5 (the type slider), `stopSlider`
// the stop slider's remembered position, `sheet` the style fragment built
// from them. The finished keys and the line bars keep no type or position.
struct GradientTarget
{
    strovic::Watched<QString> colour = "black";
    strovic::Watched<QString> gradColour = "black";
    strovic::Watched<QString> radialColour = "black";
    strovic::Watched<QString> radialGradColour = "black";
    strovic::Watched<int> type = 1;
    strovic::Watched<int> stopSlider = 5;
    strovic::Watched<QString> sheet;

    // A background of colour region `region` in one colour, its radial pair
    // `radial`: the region's own text of its first type, the vertical one,
    // at the first stop of every region, .5.
    static GradientTarget background(int region, const QString &colour, const QString &radial)
    {
        GradientTarget t;
        t.colour = t.gradColour = colour;
        t.radialColour = t.radialGradColour = radial;
        t.sheet = strovic::colours::gradientSheet(strovic::colours::regionTexts(region),
                                                  strovic::colours::Surface::Background, t.type, colour, colour,
                                                  QStringLiteral(".5"));
        return t;
    }
    static GradientTarget background(int region, const QString &colour) { return background(region, colour, colour); }
    // A border of one colour, its radial pair `radial`, and its fragment.
    static GradientTarget border(const QString &colour, const QString &radial, const QString &sheet = QString())
    {
        GradientTarget t;
        t.colour = t.gradColour = colour;
        t.radialColour = t.radialGradColour = radial;
        t.sheet = sheet;
        return t;
    }
};

// A colour region: the stop both its targets share, whether its colours
// were swapped and its gradient colour chosen, its background and border,
// and the border's width. The finished keys have no border.
struct ColourRegion
{
    strovic::Watched<QString> stop = ".5";
    strovic::Watched<bool> swapped = false;
    strovic::Watched<bool> colourChosen = false;
    GradientTarget bg;
    GradientTarget border;
    strovic::Watched<QString> borderWidth = "0";

    static ColourRegion of(const GradientTarget &bg, const GradientTarget &border = GradientTarget(),
                           const QString &borderWidth = "0")
    {
        ColourRegion r;
        r.bg = bg;
        r.border = border;
        r.borderWidth = borderWidth;
        return r;
    }
};

struct ColourState
{
    // The text colours of the key looks.
    strovic::Watched<QString> uppercaseTextStyle = "color: white;";
    strovic::Watched<QString> lowercaseTextStyle = "color: white;";
    strovic::Watched<QString> englishTextStyle = "color: white;";
    strovic::Watched<QString> keyPressRussianTextStyle = "color: blue;";
    strovic::Watched<QString> keyPressEnglishTextStyle = "color: blue;";
    // A press on the highlighted key.
    strovic::Watched<QString> goldKeyPressRussianTextStyle = "color: blue;";
    strovic::Watched<QString> goldKeyPressEnglishTextStyle = "color: blue;";
    strovic::Watched<QString> mouseoverRussianTextStyle = " color: blue; ";
    strovic::Watched<QString> mouseoverEnglishTextStyle = " color: blue; ";
    strovic::Watched<QString> highlightRussianTextStyle = "color: black;";
    strovic::Watched<QString> highlightEnglishTextStyle = "color: black;";
    strovic::Watched<QString> finishedTextStyle = " color: white; ";

    // Region 1: the keys at rest.
    ColourRegion keyColours = ColourRegion::of(GradientTarget::background(1, "black"),
                                               GradientTarget::border("black", "black"));
    // Region 2: a pressed key.
    ColourRegion keyPressColours =
        ColourRegion::of(GradientTarget::background(2, "black"),
                         GradientTarget::border("black", "black", strovic::colours::noBorderSheet()));
    // Region 3: the key under the pointer.
    ColourRegion mouseoverColours = ColourRegion::of(GradientTarget::background(3, "gold"),
                                                     GradientTarget::border("gold", "gold"));
    // Region 4: the golden highlight.
    ColourRegion highlightColours = ColourRegion::of(GradientTarget::background(4, "gold"),
                                                     GradientTarget::border("gold", "gold"));
    // Region 5: the finished characters; a background only.
    ColourRegion finishedColours = ColourRegion::of(GradientTarget::background(5, "rgb(115, 115, 115)"));

    // Region 6: the line highlight, its horizontal (H) and vertical (V)
    // bars, which share the region's stop.
    strovic::Watched<QString> lineHighGradStop = ".5";
    strovic::Watched<bool> lineHighGradSwapped = false;
    strovic::Watched<bool> lineHighGradColorChosen = false;
    GradientTarget lineHighHBg = GradientTarget::background(6, "blue", "transparent");
    GradientTarget lineHighVBg = GradientTarget::background(6, "blue", "transparent");

    // Region 7: the wallpaper.
    ColourRegion wallpaperColours =
        ColourRegion::of(GradientTarget::background(7, "white"),
                         GradientTarget::border("transparent", "rgb(115, 115, 115)"));
    strovic::Watched<QString> wallpaperSpareRadialColor = "white";
    strovic::Watched<QString> wallpaperSpareRadialGradColor = "white";

    // Region 8: the rainbow brush; the per-key paint is in RainbowState.
    ColourRegion rainbowColours = ColourRegion::of(GradientTarget::background(8, "black"),
                                                   GradientTarget::border("black", "black"));

    // Region 27: the game boxes, in their resting border.
    ColourRegion gamePlayColours = ColourRegion::of(GradientTarget::background(27, "white"),
                                                    GradientTarget::border("black", "white",
                                                                           strovic::kGameBoxRestingBorder),
                                                    strovic::kGameBoxRestingBorderWidth);

    // The colour panel's ten tabs.
    // By tab number 1..10 at 0..9: "1" for the selected page.
    std::array<QString, strovic::colorTabCount> tabSelected = {"1", "0", "0", "0", "0",
        "0", "0", "0", "0", "0"};
    QString selectedTabSheet =
        "border: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     "
        "fy:0.5,stop: 0 gold,      stop: 1 black);background-color: qlineargradient(x1: 0, y1: 0, "
        "x2: 0, y2: 1,stop: 0 gold,      stop: 1  black);font: 10pt 'MS Shell Dlg 2';";
    QString oddTabSheet = "border: none; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';";
    QString evenTabSheet = "border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';";
    QString oddTabHoverSheet =
        "border: 3px solid purple; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';";
    QString evenTabHoverSheet = "border: 3px solid purple; background-color: blue;  font: 10pt 'MS Shell Dlg 2';";

    // The colour presets 1 and 2: "0" while the preset's key border is still
    // to be finished by the next build of region 1.
    QString theme1BorderPending = "2";
    QString theme2BorderPending = "2";

    // The game boxes' pulsating gradient ("Animate Gradient").
    // 0, not a running timer: a stale non-zero id could stop someone else's timer.
    int pulsateTimerId = 0;
    float pulsatePhase = 0.0f;
    bool pulsateFalling = false;
};
