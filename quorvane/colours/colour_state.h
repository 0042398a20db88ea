#pragma once
// The colour regions and the other colours of the keyboard's looks.

#include <QString>

#include <array>

#include "window_constants.h"

// Each region has a background and, most of them, a border target. A target's
// look is a gradient from `...GradColor` (stop 0) to `...Color` (from the stop
// `...GradStop` on), or the radial pair `...RadialGradColor`/`...RadialColor`
// for the radial types; `...GradType` is its gradient type 0..5 (the type
// slider), `...StopSlider` the stop slider's remembered position, `...Sheet`
// the style fragment built from them. `...GradSwapped` and
// `...GradColorChosen` record a swap and a chosen gradient colour. The members
// keep the names the theme files and the region table reach them by.
struct ColourState
{
    // The text colours of the key looks.
    QString uppercaseTextStyle = "color: white;";
    QString lowercaseTextStyle = "color: white;";
    QString englishTextStyle = "color: white;";
    QString keyPressRussianTextStyle = "color: blue;";
    QString keyPressEnglishTextStyle = "color: blue;";
    // A press on the highlighted key.
    QString goldKeyPressRussianTextStyle = "color: blue;";
    QString goldKeyPressEnglishTextStyle = "color: blue;";
    QString mouseoverRussianTextStyle = " color: blue; ";
    QString mouseoverEnglishTextStyle = " color: blue; ";
    QString highlightRussianTextStyle = "color: black;";
    QString highlightEnglishTextStyle = "color: black;";
    QString finishedTextStyle = " color: white; ";

    // Region 1: the keys at rest.
    QString keyGradStop = ".5";
    bool keyGradSwapped = false;
    bool keyGradColorChosen = false;
    QString keyBgColor = "black";
    QString keyBgGradColor = "black";
    QString keyBgRadialColor = "black";
    QString keyBgRadialGradColor = "black";
    int keyBgGradType = 1;
    int keyBgStopSlider = 5;
    QString keyBgSheet = strovic::verticalGradientSheet("black", ".5", "black");
    QString keyBorderColor = "black";
    QString keyBorderGradColor = "black";
    QString keyBorderRadialColor = "black";
    QString keyBorderRadialGradColor = "black";
    int keyBorderGradType = 1;
    int keyBorderStopSlider = 5;
    QString keyBorderWidth = "0";
    QString keyBorderSheet;

    // Region 2: a pressed key.
    QString keyPressGradStop = ".5";
    bool keyPressGradSwapped = false;
    bool keyPressGradColorChosen = false;
    QString keyPressBgColor = "black";
    QString keyPressBgGradColor = "black";
    QString keyPressBgRadialColor = "black";
    QString keyPressBgRadialGradColor = "black";
    int keyPressBgGradType = 1;
    int keyPressBgStopSlider = 5;
    QString keyPressBgSheet = strovic::verticalGradientSheet("black", ".5", "black");
    QString keyPressBorderColor = "black";
    QString keyPressBorderGradColor = "black";
    QString keyPressBorderRadialColor = "black";
    QString keyPressBorderRadialGradColor = "black";
    int keyPressBorderGradType = 1;
    int keyPressBorderStopSlider = 5;
    QString keyPressBorderWidth = "0";
    QString keyPressBorderSheet = "border-style:none; border-width:0px;  border-color: transparent;";

    // Region 3: the key under the pointer.
    QString mouseoverGradStop = ".5";
    bool mouseoverGradSwapped = false;
    bool mouseoverGradColorChosen = false;
    QString mouseoverBgColor = "gold";
    QString mouseoverBgGradColor = "gold";
    QString mouseoverBgRadialColor = "gold";
    QString mouseoverBgRadialGradColor = "gold";
    int mouseoverBgGradType = 1;
    int mouseoverBgStopSlider = 5;
    QString mouseoverBgSheet = strovic::verticalGradientSheet("gold", ".5", "gold");
    QString mouseoverBorderColor = "gold";
    QString mouseoverBorderGradColor = "gold";
    QString mouseoverBorderRadialColor = "gold";
    QString mouseoverBorderRadialGradColor = "gold";
    int mouseoverBorderGradType = 1;
    int mouseoverBorderStopSlider = 5;
    QString mouseoverBorderWidth = "0";
    QString mouseoverBorderSheet;

    // Region 4: the golden highlight.
    QString highlightGradStop = ".5";
    bool highlightGradSwapped = false;
    bool highlightGradColorChosen = false;
    QString highlightBgColor = "gold";
    QString highlightBgGradColor = "gold";
    QString highlightBgRadialColor = "gold";
    QString highlightBgRadialGradColor = "gold";
    int highlightBgGradType = 1;
    int highlightBgStopSlider = 5;
    QString highlightBgSheet = strovic::verticalGradientSheet("gold", ".5", "gold");
    QString highlightBorderColor = "gold";
    QString highlightBorderGradColor = "gold";
    QString highlightBorderRadialColor = "gold";
    QString highlightBorderRadialGradColor = "gold";
    int highlightBorderGradType = 1;
    int highlightBorderStopSlider = 5;
    QString highlightBorderWidth = "0";
    QString highlightBorderSheet;

    // Region 5: the finished characters.
    QString finishedGradStop = ".5";
    bool finishedGradSwapped = false;
    bool finishedGradColorChosen = false;
    QString finishedBgColor = "rgb(115, 115, 115)";
    QString finishedBgGradColor = "rgb(115, 115, 115)";
    QString finishedBgRadialColor = "rgb(115, 115, 115)";
    QString finishedBgRadialGradColor = "rgb(115, 115, 115)";
    QString finishedBgSheet = strovic::verticalGradientSheet("rgb(115, 115, 115)", ".5", "rgb(115, 115, 115)");

    // Region 6: the line highlight, its horizontal (H) and vertical (V) bar.
    QString lineHighGradStop = ".5";
    bool lineHighGradSwapped = false;
    bool lineHighGradColorChosen = false;
    QString lineHighHBgColor = "blue";
    QString lineHighHBgGradColor = "blue";
    QString lineHighHBgRadialColor = "transparent";
    QString lineHighHBgRadialGradColor = "transparent";
    QString lineHighHBgSheet = strovic::verticalGradientSheet("blue", ".5", "blue");
    QString lineHighVBgColor = "blue";
    QString lineHighVBgGradColor = "blue";
    QString lineHighVBgRadialColor = "transparent";
    QString lineHighVBgRadialGradColor = "transparent";
    QString lineHighVBgSheet = strovic::verticalGradientSheet("blue", ".5", "blue");

    // Region 7: the wallpaper.
    QString wallpaperGradStop = ".5";
    bool wallpaperGradSwapped = false;
    bool wallpaperGradColorChosen = false;
    QString wallpaperBgColor = "white";
    QString wallpaperBgGradColor = "white";
    QString wallpaperBgRadialColor = "white";
    QString wallpaperBgRadialGradColor = "white";
    int wallpaperBgGradType = 1;
    int wallpaperBgStopSlider = 5;
    QString wallpaperBgSheet = strovic::verticalGradientSheet("white", ".5", "white");
    QString wallpaperBorderColor = "transparent";
    QString wallpaperBorderGradColor = "transparent";
    QString wallpaperBorderRadialColor = "rgb(115, 115, 115)";
    QString wallpaperBorderRadialGradColor = "rgb(115, 115, 115)";
    int wallpaperBorderGradType = 1;
    int wallpaperBorderStopSlider = 5;
    QString wallpaperBorderWidth = "0";
    QString wallpaperBorderSheet;
    QString wallpaperSpareRadialColor = "white";
    QString wallpaperSpareRadialGradColor = "white";

    // Region 8: the rainbow brush; the per-key paint is in RainbowState.
    QString rainbowGradStop = ".5";
    bool rainbowGradSwapped = false;
    bool rainbowGradColorChosen = false;
    QString rainbowBgColor = "black";
    QString rainbowBgGradColor = "black";
    QString rainbowBgRadialColor = "black";
    QString rainbowBgRadialGradColor = "black";
    int rainbowBgGradType = 1;
    int rainbowBgStopSlider = 5;
    QString rainbowBgSheet = strovic::verticalGradientSheet("black", ".5", "black");
    QString rainbowBorderColor = "black";
    QString rainbowBorderGradColor = "black";
    QString rainbowBorderRadialColor = "black";
    QString rainbowBorderRadialGradColor = "black";
    int rainbowBorderGradType = 1;
    int rainbowBorderStopSlider = 5;
    QString rainbowBorderWidth = "0";
    QString rainbowBorderSheet;

    // Region 27: the game boxes.
    QString gamePlayGradStop = ".5";
    bool gamePlayGradSwapped = false;
    bool gamePlayGradColorChosen = false;
    QString gamePlayBgColor = "white";
    QString gamePlayBgGradColor = "white";
    QString gamePlayBgRadialColor = "white";
    QString gamePlayBgRadialGradColor = "white";
    int gamePlayBgGradType = 1;
    int gamePlayBgStopSlider = 5;
    QString gamePlayBgSheet = strovic::verticalGradientSheet("white", ".5", "white");
    QString gamePlayBorderColor = "black";
    QString gamePlayBorderGradColor = "black";
    QString gamePlayBorderRadialColor = "white";
    QString gamePlayBorderRadialGradColor = "white";
    int gamePlayBorderGradType = 1;
    int gamePlayBorderStopSlider = 5;
    QString gamePlayBorderWidth = "0";
    QString gamePlayBorderSheet = "border: 1px solid #6e6e6e;";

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
