#pragma once
// The looks the three colour presets give the keys, their legends and the
// wallpaper, written out in full: the unit tests (tst_colours_presets) and
// the end-to-end tests (tst_colours_dialogs_e2e) take them from here, so a
// preset's look is written once in the tests, as it is once in the program
// (colours/colour_presets.cpp). A test that only needs a preset applied
// reads what the preset put on screen instead.
//
// A preset changed on purpose also changes what no test compares: the
// preset's swatch on the colour panel and the README's screenshots
// (CONTRIBUTING.md, "A look of one region, a look of one preset").

#include <QString>
#include <QStringList>

namespace presetLooks {

struct Look {
    const char *label; // the preset's swatch on the colour panel's "Themes" page
    // The keys' colours: the background's colour, gradient colour, radial
    // colour and radial gradient colour, then the border's four.
    QStringList keyColours;
    QString keyBackground;
    QString keyBorder;
    QString english; // the Latin legends' text colour
    QString russian; // the Russian legends' and the ABC bar's
    QString wallpaper; // empty: the preset leaves the wallpaper as it is
};

// Colour preset `number` (1..3) applied to a fresh window.
inline const Look &colourPreset(int number)
{
    // clang-format off
    static const Look looks[] = {
        {"theme1",
         {"black", "#ffd700", "black", "#ffd700", "black", "#ffd700", "black", "#ffd700"},
         "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffd700, stop: 1  black);",
         "border-style:solid; border-width:10px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, "
         "radius: .1,fx:0.5, fy:0.5,   stop : 0 #ffd700, stop: .8 black);",
         " color: white;", "color: white;", QString()},
        {"theme2",
         {"black", "#ffd700", "black", "#ffd700", "black", "#ffd700", "black", "#ffd700"},
         "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #ffd700, "
         "stop: .6  black);",
         "border-style:solid; border-width:6px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
         "fx:0.5, fy:0.5, stop : 0 #ffd700, stop: .8  black);",
         " color: yellow;", "color: yellow;", QString()},
        {"theme3",
         {"black", "blue", "black", "blue", "black", "black", "black", "black"},
         "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 blue, "
         "stop: .3  black);",
         "border-style:solid; border-width:0px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
         "fx:0.5, fy:0.5, stop : 0 black, stop: .3  black);",
         " color: #65307f;", "color: #00557f;",
         "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #00557f, stop: .3  #34004f);"},
    };
    // clang-format on
    return looks[qBound(1, number, 3) - 1];
}

} // namespace presetLooks
