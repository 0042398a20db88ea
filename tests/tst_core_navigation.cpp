// The secondary windows the main window creates, the way from the start
// screen to the main window and back, and the wiring of the form's controls.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "window_steps.h"
#include "wiring.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"
#include "ui_openingwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The information windows there are, by name, sorted: those of every main
// window alive, made or not by it.
QString informationWindowsMade()
{
    QStringList made;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<instructions *>(window) || qobject_cast<selfExplore *>(window)
            || qobject_cast<exploreWorld *>(window) || qobject_cast<aboutWindow *>(window))
            made << window->objectName();
    made.sort();
    return made.join(QLatin1Char(' '));
}

// The member that holds an information window, by the window's name.
QMainWindow *member(quorvane &w, const QString &window)
{
    if (window == QLatin1String("instructions"))
        return w.instructionsWin;
    if (window == QLatin1String("selfExplore"))
        return w.selfExploreWin;
    if (window == QLatin1String("exploreWorld"))
        return w.exploreWorldWin;
    return w.aboutWin;
}

QAbstractButton *startScreenButton(quorvane &w, const char *name)
{
    return th::find<QAbstractButton>(w.openingWin, QString::fromLatin1(name));
}

// The test screen is 800 x 600, smaller both ways than the main window
// (1211 x 695): centred, the window would begin off the screen's top-left
// corner, so it keeps its corner on the screen's.
const QRect kTestScreen(0, 0, 800, 600);
const QPoint kMainWindowCorner(0, 0);

bool placedOnScreen(const QWidget &window)
{
    return QGuiApplication::primaryScreen()->availableGeometry() == kTestScreen
        && window.frameGeometry().topLeft() == kMainWindowCorner;
}

// Where a window's inside is when it is shown.
class ShowRecorder : public QObject
{
public:
    QList<QPoint> shownAt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shownAt.append(static_cast<QWidget *>(watched)->geometry().topLeft());
        return false;
    }
};

bool slotExists(const char *slot)
{
    return quorvane::staticMetaObject.indexOfSlot(QMetaObject::normalizedSignature(slot)) >= 0;
}

// One row of the wiring table as this test expects it. Its label names the
// row in a failure and when people talk about it; it is not its place: a
// row keeps its label for good, and a new row takes a number no other row
// has. (The labels are the rows' numbers from when they were counted; the
// gaps 11..35 and 158..264 were the secondary windows' buttons and the
// colour dialogs, which are wired where those are made.)
struct Connection {
    int label;
    const char *sender, *signal, *slot;
};

QString describe(const Connection &c)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(c.sender), QLatin1String(c.signal), QLatin1String(c.slot));
}

QString describe(const strovic::Wire &w)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(w.sender), QLatin1String(w.signal), QLatin1String(w.slot));
}

// Every connection of the form's controls to the main window, one row for
// each row of the table in quorvane/core/wiring.cpp and in its order, which
// is the order they are made: the slots of one signal run in it (Start:
// matchGameEnable, matchGameChooser, startCounter). A row added to the
// table anywhere is one row here, at the same place.
// clang-format off
const Connection kExpectedWiring[] = {
    // Game buttons; the blank in the first signatures is the table's own.
    {1, "pbQuit",                     "clicked( )", "close()"},
    {2, "start",                      "clicked( )", "matchGameEnable()"},
    {3, "start",                      "clicked( )", "matchGameChooser()"},
    {4, "stop",                       "clicked( )", "matchGameDisable()"},
    {5, "soft",                       "clicked()", "changeDifficultySoft()"},
    {6, "strict",                     "clicked()", "changeDifficultyStrict()"},
    {7, "start",                      "clicked()", "startCounter()"},
    {8, "stop",                       "clicked()", "stopCounter()"},
    {9, "helpButton",                 "clicked()", "showOW()"},
    {10, "hint",                      "clicked()", "hint2()"},
    // Instruction panels.
    {36, "buttonInstructionsRight",   "clicked()", "hideInsRight()"},
    {37, "buttonInstructionsLeft",    "clicked()", "hideInsLeft()"},
    // Directions, then the twelve tutorial buttons.
    {38, "rbReverse_2",               "clicked()", "makeReverse()"},
    {39, "rbForward_2",               "clicked()", "makeForward()"},
    {40, "pbForwardConsonants",       "clicked()", "forwardConsonants()"},
    {41, "pbForwardVarious",          "clicked()", "forwardVarious()"},
    {42, "pbForwardNumberLine",       "clicked()", "forwardNumberLine()"},
    {43, "pbForwardAll",              "clicked()", "forwardAll()"},
    {44, "pbReverseConsonants",       "clicked()", "reverseConsonants()"},
    {45, "pbReverseVarious",          "clicked()", "reverseVarious()"},
    {46, "pbReverseNumberLine",       "clicked()", "reverseNumberLine()"},
    {47, "pbReverseAll",              "clicked()", "reverseAll()"},
    {48, "pbRandomConsonants",        "clicked()", "randomConsonants()"},
    {49, "pbRandomVarious",           "clicked()", "randomVarious()"},
    {50, "pbRandomNumberLine",        "clicked()", "randomNumberLine()"},
    {51, "pbRandomAll",               "clicked()", "randomAll()"},
    // Each button then shows the demo letters of the letter set its
    // tutorial slot has just chosen.
    {52, "pbForwardConsonants",       "clicked()", "set_dem_Text()"},
    {53, "pbForwardVarious",          "clicked()", "set_dem_Text()"},
    {54, "pbForwardNumberLine",       "clicked()", "set_dem_Text()"},
    {55, "pbForwardAll",              "clicked()", "set_dem_Text()"},
    {56, "pbReverseConsonants",       "clicked()", "set_dem_Text()"},
    {57, "pbReverseVarious",          "clicked()", "set_dem_Text()"},
    {58, "pbReverseNumberLine",       "clicked()", "set_dem_Text()"},
    {59, "pbReverseAll",              "clicked()", "set_dem_Text()"},
    {60, "pbRandomConsonants",        "clicked()", "set_dem_Text()"},
    {61, "pbRandomVarious",           "clicked()", "set_dem_Text()"},
    {62, "pbRandomNumberLine",        "clicked()", "set_dem_Text()"},
    {63, "pbRandomAll",               "clicked()", "set_dem_Text()"},
    {64, "pbForwardConsonants",       "clicked()", "set_dem_StyleSheet()"},
    {65, "pbForwardVarious",          "clicked()", "set_dem_StyleSheet()"},
    {66, "pbForwardNumberLine",       "clicked()", "set_dem_StyleSheet()"},
    {67, "pbForwardAll",              "clicked()", "set_dem_StyleSheet()"},
    {68, "pbReverseConsonants",       "clicked()", "set_dem_StyleSheet()"},
    {69, "pbReverseVarious",          "clicked()", "set_dem_StyleSheet()"},
    {70, "pbReverseNumberLine",       "clicked()", "set_dem_StyleSheet()"},
    {71, "pbReverseAll",              "clicked()", "set_dem_StyleSheet()"},
    {72, "pbRandomConsonants",        "clicked()", "set_dem_StyleSheet()"},
    {73, "pbRandomVarious",           "clicked()", "set_dem_StyleSheet()"},
    {74, "pbRandomNumberLine",        "clicked()", "set_dem_StyleSheet()"},
    {75, "pbRandomAll",               "clicked()", "set_dem_StyleSheet()"},
    // Game aids and the tutorial switch.
    {76, "goldenHighlight",           "clicked()", "setGoldHigh()"},
    {77, "animationOff",              "clicked()", "animationOff_function()"},
    {78, "animationOn",               "clicked()", "animationOn_function()"},
    // Opening and closing the options menu.
    {79, "options",                   "clicked()", "showFrame()"},
    {80, "closeX",                    "clicked()", "hideFrame()"},
    // The built-in GIFs for the key pictures, the wide keys' fill and the
    // "A key's map" legend.
    {81, "radioSwirl",                "clicked(bool)", "movie1()"},
    {82, "radioKittyWalk",            "clicked(bool)", "movie2()"},
    {83, "radioPulsingLight",         "clicked(bool)", "movie3()"},
    {84, "radioSnow",                 "clicked(bool)", "movie4()"},
    {85, "radioRain",                 "clicked(bool)", "movie5()"},
    {86, "radioSheep",                "clicked(bool)", "movie6()"},
    {87, "radioMarbleTransparent",    "clicked(bool)", "movie7()"},
    {88, "radioSnowFall",             "clicked(bool)", "movie8()"},
    {89, "normalGif",                 "clicked()", "stfOff()"},
    {90, "expandGif",                 "clicked()", "stfOn()"},
    {91, "aKeysMap",                  "clicked()", "aKeysMap_function()"},
    // The font boxes, after their start-up fonts are set.
    {92, "fontComboBoxEnglish",       "currentIndexChanged(QString)", "newFontEnglish()"},
    {93, "fontComboBoxUppercase",     "currentIndexChanged(QString)", "newFontUppercase()"},
    {94, "fontComboBoxLowercase",     "currentIndexChanged(QString)", "newFontLowercase()"},
    // The colour regions: swap buttons, stop sliders and type sliders.
    {95, "swapGradient1",             "clicked()", "swapFlag1_function()"},
    {96, "swapGradient2",             "clicked()", "swapFlag2_function()"},
    {97, "swapGradient3",             "clicked()", "swapFlag3_function()"},
    {98, "swapGradient4",             "clicked()", "swapFlag4_function()"},
    {99, "swapGradient5",             "clicked()", "swapFlag5_function()"},
    {100, "swapGradient6",            "clicked()", "swapFlag6_function()"},
    {101, "swapGradient7",            "clicked()", "swapFlag7_function()"},
    {102, "swapGradient8",            "clicked()", "swapFlag8_function()"},
    {103, "swapGradient27",           "clicked()", "swapFlag27_function()"},
    {104, "slider1",                  "valueChanged(int)", "slider1_function(int)"},
    {105, "slider1",                  "sliderReleased()", "bgColorLoops2()"},
    {106, "slider2",                  "valueChanged(int)", "slider2_function(int)"},
    {107, "slider3",                  "valueChanged(int)", "slider3_function(int)"},
    {108, "slider4",                  "valueChanged(int)", "slider4_function(int)"},
    {109, "slider5",                  "valueChanged(int)", "slider5_function(int)"},
    {110, "slider5",                  "sliderReleased()", "bgColorLoops5()"},
    {111, "slider6",                  "valueChanged(int)", "slider6_function(int)"},
    {112, "slider7",                  "valueChanged(int)", "slider7_function(int)"},
    {113, "slider8",                  "valueChanged(int)", "slider8_function(int)"},
    {114, "slider27",                 "valueChanged(int)", "slider27_function(int)"},
    {115, "hoSlider1",                "valueChanged(int)", "grad1Main()"},
    {116, "hoSlider2",                "valueChanged(int)", "grad2Main()"},
    {117, "hoSlider3",                "valueChanged(int)", "grad3()"},
    {118, "hoSlider4",                "valueChanged(int)", "grad4Main()"},
    {119, "hoSlider5",                "valueChanged(int)", "grad5Main()"},
    {120, "hoSlider6",                "valueChanged(int)", "grad6()"},
    {121, "hoSlider7",                "valueChanged(int)", "grad7()"},
    {122, "hoSlider8",                "valueChanged(int)", "grad8()"},
    {123, "hoSlider27",               "valueChanged(int)", "grad27()"},
    // Options menu entries.
    {124, "menuColorMadness",         "clicked()", "showColorMadness()"},
    {125, "menuPhotos",               "clicked()", "showPhotos()"},
    {126, "menuShadows",              "clicked()", "showShadows()"},
    {127, "menuGamePlay",             "clicked()", "showGamePlay()"},
    {128, "menuFonts",                "clicked()", "showFonts()"},
    // The game boxes' pulsating gradient.
    {129, "pulsateOnGamePlay",        "clicked()", "startPulsate()"},
    {130, "pulsateOffGamePlay",       "clicked()", "stopPulsate()"},
    // The rainbow targets.
    {131, "rainbowLowercase",         "clicked()", "rainbowLowercase()"},
    {132, "rainbowUppercase",         "clicked()", "rainbowUppercase()"},
    {133, "rainbowBackground",        "clicked()", "rainbowBackground()"},
    {134, "rainbowBorder",            "clicked()", "rainbowBorder_function()"},
    {135, "rainbowEnglish",           "clicked()", "rainbowEnglish()"},
    // The target radios of the keys, key-press and mouse-over pages.
    {136, "backgroundLeft",           "clicked()", "backgroundLeft_function()"},
    {137, "borderLeft",               "clicked()", "borderLeft_function()"},
    {138, "backgroundCenter",         "clicked()", "backgroundCenter_function()"},
    {139, "borderCenter",             "clicked()", "borderCenter_function()"},
    {140, "backgroundRight",          "clicked()", "backgroundRight_function()"},
    {141, "borderRight",              "clicked()", "borderRight_function()"},
    // The border widths: the keys' slider also restyles the keys on
    // release, their spin box on every change, after the width slot.
    {142, "sliderBorderWidth1",       "valueChanged(int)", "sliderBorderWidth1_function(int)"},
    {143, "sliderBorderWidth1",       "sliderReleased()", "sliderBorderWidth1_loops()"},
    {144, "spinBox1",                 "valueChanged(int)", "sliderBorderWidth1_function(int)"},
    {145, "spinBox1",                 "valueChanged(int)", "sliderBorderWidth1_loops()"},
    {146, "sliderBorderWidth2",       "valueChanged(int)", "sliderBorderWidth2_function(int)"},
    {147, "spinBox2",                 "valueChanged(int)", "sliderBorderWidth2_function(int)"},
    {148, "sliderBorderWidth3",       "valueChanged(int)", "sliderBorderWidth3_function(int)"},
    {149, "spinBox3",                 "valueChanged(int)", "sliderBorderWidth3_function(int)"},
    {150, "sliderBorderWidth4",       "valueChanged(int)", "sliderBorderWidth4_function(int)"},
    {151, "spinBox4",                 "valueChanged(int)", "sliderBorderWidth4_function(int)"},
    {152, "sliderBorderWidth5",       "valueChanged(int)", "sliderBorderWidth5_function(int)"},
    {153, "spinBox5",                 "valueChanged(int)", "sliderBorderWidth5_function(int)"},
    {154, "sliderBorderWidth8",       "valueChanged(int)", "sliderBorderWidth8_function(int)"},
    {155, "spinBox8",                 "valueChanged(int)", "sliderBorderWidth8_function(int)"},
    {156, "sliderBorderWidth27",      "valueChanged(int)", "sliderBorderWidth27_function(int)"},
    {157, "spinBox27",                "valueChanged(int)", "sliderBorderWidth27_function(int)"},
    // The theme files.
    {265, "savePaint",                "clicked()", "savePaint_Function()"},
    {266, "openPaint",                "clicked()", "openPaint_Function()"},
    {267, "saveKeyboard",             "clicked()", "saveKeyboard_Function()"},
    {268, "openKeyboard",             "clicked()", "openKeyboard_Function()"},
    // Key pictures and the wallpaper: the learner's files, clearing, the
    // role selection and sizes, the wallpaper's place, tiles and stretch,
    // then the GIF box's "None", the bridges and the non-essential widgets.
    {269, "openImageKeys",            "clicked()", "openImageKeys_Function()"},
    {270, "openImageKeypress",        "clicked()", "openImageKeypress_Function()"},
    {271, "openImageHighlight",       "clicked()", "openImageHighlight_Function()"},
    {272, "openImageMouseover",       "clicked()", "openImageMouseover_Function()"},
    {273, "openImageMain",            "clicked()", "openImageMain_Function()"},
    {274, "clearKeypressImage",       "clicked()", "clearKeypressImage_function()"},
    {275, "clearHighlightImage",      "clicked()", "clearHighlightImage_function()"},
    {276, "clearMouseoverImage",      "clicked()", "clearMouseoverImage_function()"},
    {277, "clearKeysImage",           "clicked()", "clearKeysImage_function()"},
    {278, "clearMainImage",           "clicked()", "clearMainImage_function()"},
    {279, "clearStrovicKeyboardImage", "clicked()", "clearStrovicKeyboardImage_function()"},
    {280, "radioKeys",                "clicked()", "radioKeys_function()"},
    {281, "radioKeypress",            "clicked()", "radioKeypress_function()"},
    {282, "radioHighlight",           "clicked()", "radioHighlight_function()"},
    {283, "radioMouseover",           "clicked()", "radioMouseover_function()"},
    {284, "setToFit",                 "clicked()", "setToFit_function()"},
    {285, "normalSize",               "clicked()", "normalSize_function()"},
    {286, "setToFitStK",              "clicked()", "setToFitStK_function()"},
    {287, "normalSizeStK",            "clicked()", "normalSizeStK_function()"},
    {288, "alignLeft",                "clicked()", "mainAlign()"},
    {289, "alignCenter",              "clicked()", "mainAlign()"},
    {290, "alignRight",               "clicked()", "mainAlign()"},
    {291, "rightTop",                 "clicked()", "mainAlign()"},
    {292, "middleTop",                "clicked()", "mainAlign()"},
    {293, "leftTop",                  "clicked()", "mainAlign()"},
    {294, "rightBottom",              "clicked()", "mainAlign()"},
    {295, "middleBottom",             "clicked()", "mainAlign()"},
    {296, "leftBottom",               "clicked()", "mainAlign()"},
    {297, "repeatYes",                "clicked()", "mainRepeat()"},
    {298, "repeatNo",                 "clicked()", "mainRepeat()"},
    {299, "stretchYes",               "clicked()", "mainStretchToFit()"},
    {300, "stretchNo",                "clicked()", "mainStretchToFit()"},
    {301, "xRayVision",               "clicked()", "xRayVisionPhotos()"},
    {302, "radioNone",                "clicked()", "movieNone_function()"},
    {303, "bridgeTop",                "clicked()", "bridgeTop_function()"},
    {304, "bridgeBottom",             "clicked()", "bridgeBottom_function()"},
    {305, "xRayColorMadnessOn",       "clicked()", "xNonVitalsOn2_function()"},
    {306, "xRayColorMadnessOff",      "clicked()", "xNonVitalsOff2_function()"},
    {307, "hideNonVitals",            "clicked()", "hideNonVitals_function()"},
    // The game clock switch.
    {308, "on",                       "clicked()", "startCounter()"},
    {309, "off",                      "clicked()", "stopCounter()"},
    // The target radios of the wallpaper and game-play pages.
    {310, "backgroundWallpaper",      "clicked()", "backgroundWallpaper_function()"},
    {311, "borderWallpaper",          "clicked()", "borderWallpaper_function()"},
    {312, "backgroundGamePlay",       "clicked()", "backgroundGamePlay_function()"},
    {313, "borderGamePlay",           "clicked()", "borderGamePlay_function()"},
    // The shadow groups: switches, distance sliders, then corner radios.
    // Every change of a slider's value, not only a drag, re-applies the
    // group: a click on the groove, a key or the wheel moves the shadow too.
    {314, "textShadowEnglish",        "clicked()", "textShadowEnglish_function()"},
    {315, "textShadowQuorvane",       "clicked()", "textShadowQuorvane_function()"},
    {316, "textShadowQuorvaneLow",    "clicked()", "textShadowQuorvaneLow_function()"},
    {317, "textShadowQuorvaneAbc",    "clicked()", "textShadowQuorvaneAbc_function()"},
    {318, "textShadowQuorvaneLowAbc", "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {319, "shadowKeys",               "clicked()", "shadowKeys_function()"},
    {320, "shadowKeys_2",             "clicked()", "shadowKeys_2_function()"},
    {321, "textShadowQuorvaneAbcBg",  "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {322, "textShadowQuorvaneLowAbcBg", "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {323, "tsGamePlayText",           "clicked()", "tsGamePlayText_function()"},
    {324, "tsGamePlayBg",             "clicked()", "tsGamePlayBg_function()"},
    {325, "tsGamePlayText_2",         "clicked()", "tsGamePlayText_2_function()"},
    {326, "tsGamePlayBg_2",           "clicked()", "tsGamePlayBg_2_function()"},
    {327, "sliderTextShadowAbcBg",    "valueChanged(int)", "textShadowQuorvaneAbcBg_function()"},
    {328, "sliderTextShadowKeyboardBg", "valueChanged(int)", "shadowKeys_function()"},
    {329, "sliderTextShadowKeyboardBg_2", "valueChanged(int)", "shadowKeys_2_function()"},
    {330, "sliderTextShadowEng",      "valueChanged(int)", "textShadowEnglish_function()"},
    {331, "sliderTextShadowQrvKey",   "valueChanged(int)", "textShadowQuorvane_function()"},
    {332, "sliderTextShadowQrvLowKey", "valueChanged(int)", "textShadowQuorvaneLow_function()"},
    {333, "sliderTextShadowQrvAbc",   "valueChanged(int)", "textShadowQuorvaneAbc_function()"},
    {334, "sliderTextShadowQrvLowAbc", "valueChanged(int)", "textShadowQuorvaneLowAbc_function()"},
    {335, "sliderTextShadowLowAbcBg", "valueChanged(int)", "textShadowQuorvaneLowAbcBg_function()"},
    {336, "sliderTsGpText",           "valueChanged(int)", "tsGamePlayText_function()"},
    {337, "sliderTsGpBg",             "valueChanged(int)", "tsGamePlayBg_function()"},
    {338, "sliderTsGpText_2",         "valueChanged(int)", "tsGamePlayText_2_function()"},
    {339, "sliderTsGpBg_2",           "valueChanged(int)", "tsGamePlayBg_2_function()"},
    {340, "topLeftAbc",               "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {341, "topRightAbc",              "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {342, "bottomLeftAbc",            "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {343, "bottomRightAbc",           "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {344, "topLeft",                  "clicked()", "shadowKeys_function()"},
    {345, "topRight",                 "clicked()", "shadowKeys_function()"},
    {346, "bottomLeft",               "clicked()", "shadowKeys_function()"},
    {347, "bottomRight",              "clicked()", "shadowKeys_function()"},
    {348, "topLeft_2",                "clicked()", "shadowKeys_2_function()"},
    {349, "topRight_2",               "clicked()", "shadowKeys_2_function()"},
    {350, "bottomLeft_2",             "clicked()", "shadowKeys_2_function()"},
    {351, "bottomRight_2",            "clicked()", "shadowKeys_2_function()"},
    {352, "topLeftEng",               "clicked()", "textShadowEnglish_function()"},
    {353, "topRightEng",              "clicked()", "textShadowEnglish_function()"},
    {354, "bottomLeftEng",            "clicked()", "textShadowEnglish_function()"},
    {355, "bottomRightEng",           "clicked()", "textShadowEnglish_function()"},
    {356, "topLeftQrvKey",            "clicked()", "textShadowQuorvane_function()"},
    {357, "topRightQrvKey",           "clicked()", "textShadowQuorvane_function()"},
    {358, "bottomLeftQrvKey",         "clicked()", "textShadowQuorvane_function()"},
    {359, "bottomRightQrvKey",        "clicked()", "textShadowQuorvane_function()"},
    {360, "topLeftQrvLowKey",         "clicked()", "textShadowQuorvaneLow_function()"},
    {361, "topRightQrvLowKey",        "clicked()", "textShadowQuorvaneLow_function()"},
    {362, "bottomLeftQrvLowKey",      "clicked()", "textShadowQuorvaneLow_function()"},
    {363, "bottomRightQrvLowKey",     "clicked()", "textShadowQuorvaneLow_function()"},
    {364, "topLeftQrvAbc",            "clicked()", "textShadowQuorvaneAbc_function()"},
    {365, "topRightQrvAbc",           "clicked()", "textShadowQuorvaneAbc_function()"},
    {366, "bottomLeftQrvAbc",         "clicked()", "textShadowQuorvaneAbc_function()"},
    {367, "bottomRightQrvAbc",        "clicked()", "textShadowQuorvaneAbc_function()"},
    {368, "topLeftQrvLowAbc",         "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {369, "topRightQrvLowAbc",        "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {370, "bottomLeftQrvLowAbc",      "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {371, "bottomRightQrvLowAbc",     "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {372, "topLeftLowAbc",            "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {373, "topRightLowAbc",           "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {374, "bottomLeftLowAbc",         "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {375, "bottomRightLowAbc",        "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {376, "topLeftGpText",            "clicked()", "tsGamePlayText_function()"},
    {377, "topRightGpText",           "clicked()", "tsGamePlayText_function()"},
    {378, "bottomLeftGpText",         "clicked()", "tsGamePlayText_function()"},
    {379, "bottomRightGpText",        "clicked()", "tsGamePlayText_function()"},
    {380, "topLeftGpBg",              "clicked()", "tsGamePlayBg_function()"},
    {381, "topRightGpBg",             "clicked()", "tsGamePlayBg_function()"},
    {382, "bottomLeftGpBg",           "clicked()", "tsGamePlayBg_function()"},
    {383, "bottomRightGpBg",          "clicked()", "tsGamePlayBg_function()"},
    {384, "topLeftGpText_2",          "clicked()", "tsGamePlayText_2_function()"},
    {385, "topRightGpText_2",         "clicked()", "tsGamePlayText_2_function()"},
    {386, "bottomLeftGpText_2",       "clicked()", "tsGamePlayText_2_function()"},
    {387, "bottomRightGpText_2",      "clicked()", "tsGamePlayText_2_function()"},
    {388, "topLeftGpBg_2",            "clicked()", "tsGamePlayBg_2_function()"},
    {389, "topRightGpBg_2",           "clicked()", "tsGamePlayBg_2_function()"},
    {390, "bottomLeftGpBg_2",         "clicked()", "tsGamePlayBg_2_function()"},
    {391, "bottomRightGpBg_2",        "clicked()", "tsGamePlayBg_2_function()"},
    // The instructor picture's turn (its button lies outside the window).
    {392, "pushButton_3",             "clicked()", "startRotate()"},
    // The key explosion: the learner's GIF, the speed and the choices.
    {393, "openImageFinished",        "clicked()", "openImageFinished_Function()"},
    {394, "speed1",                   "clicked()", "setMovieSpeed()"},
    {395, "speed2",                   "clicked()", "setMovieSpeed()"},
    {396, "speed3",                   "clicked()", "setMovieSpeed()"},
    {397, "finishedNone",             "clicked()", "clearMovies()"},
    {398, "explosion",                "clicked()", "finishedExplosion()"},
    {399, "useUploaded",              "clicked()", "finishedUploaded()"},
    {400, "butterfly",                "clicked()", "finishedButterfly()"},
    {401, "angryE",                   "clicked()", "finishedAngryE()"},
    {402, "birdsdancing",             "clicked()", "finishedBirdsDancing()"},
    // The options menu entries of the key effects and the sounds.
    {403, "menuStrovicKeyboard",      "clicked()", "showStrovicKeyboard()"},
    {404, "menuAudio",                "clicked()", "showAudio()"},
    // The key fade choice.
    {405, "fadeOut",                  "clicked()", "fadeOut_function()"},
    {406, "fadeOutIn",                "clicked()", "fadeInOut_function()"},
    {407, "effectNone",               "clicked()", "clearFade()"},
    // The key sound radios ("Photon II" twice: its click runs audio() twice),
    // the learner's own sounds and "Apply audio".
    {408, "audioTypewriter",          "clicked()", "audio()"},
    {409, "audioQuack",               "clicked()", "audio()"},
    {410, "audioBark",                "clicked()", "audio()"},
    {411, "audioMeow",                "clicked()", "audio()"},
    {412, "audioExplosion",           "clicked()", "audio()"},
    {413, "audioPhoton",              "clicked()", "audio()"},
    {414, "audioPhoton2",             "clicked()", "audio()"},
    {415, "audioPhoton2",             "clicked()", "audio()"},
    {416, "audioWhistle",             "clicked()", "audio()"},
    {417, "audioBubble",              "clicked()", "audio()"},
    {418, "audioChime1",              "clicked()", "audio()"},
    {419, "audioMinigun",             "clicked()", "audio()"},
    {420, "audioNone",                "clicked()", "audio()"},
    {421, "useUploadedAudio",         "clicked()", "audio()"},
    {422, "openAudio",                "clicked()", "openAudio_Function()"},
    {423, "openAudioPulse",           "clicked()", "openAudioPulse_Function()"},
    {424, "sliderKeyShape",           "valueChanged(int)", "makeCircle(int)"},
    {425, "applyAudioToPulse",        "clicked()", "applyAudioToPulse_function()"},
    // The tricks sliders of the key background shadows, and "Include Header"
    // of the game-play colours and of the two game-play shadow panels.
    {426, "sliderTricks",             "valueChanged(int)", "sliderTicks_function(int)"},
    {427, "sliderTricks_2",           "valueChanged(int)", "sliderTicks_2_function(int)"},
    {428, "gamePlayCb",               "clicked()", "gamePlayCb_function()"},
    {429, "yourEntryCb",              "clicked()", "yourEntryCb_function()"},
    {430, "matchThisCb",              "clicked()", "matchThisCb_function()"},
    // The line highlight switch and its options frame.
    {431, "lineHighlight",            "clicked()", "setLineHigh()"},
    {432, "lineHighOptions",          "clicked()", "lineHighOptions_function()"},
    // The highlight page's target radios come last.
    {433, "backgroundHi",             "clicked()", "backgroundHi_function()"},
    {434, "borderHi",                 "clicked()", "borderHi_function()"},
};
// clang-format on

// How many rows of kExpectedWiring make this connection (a click on
// "Photon II" runs audio() twice).
int rowsWith(const Connection &c)
{
    return int(std::count_if(std::begin(kExpectedWiring), std::end(kExpectedWiring), [&c](const Connection &other) {
        return describe(other) == describe(c);
    }));
}

// QObject::receivers is protected; a pointer to it named through a class
// derived from QObject may be called on any object.
struct ReceiverCount : QObject {
    static int of(const QObject *sender, const char *signal)
    {
        return (sender->*(&ReceiverCount::receivers))(signal);
    }
};

// Where the wiring table and kExpectedWiring part, row by row: a table row
// without its test row (with where its test row goes), a test row the table
// lacks, and a row that both have in different places. Empty when the two
// are the same rows in the same order. Rows are matched in order (the
// longest run common to both), so one row out of place is named alone.
QString wiringDifferences()
{
    QStringList table;
    for (std::size_t i = 0; i < strovic::wiringTableSize(); ++i)
        table << describe(strovic::wiringTable()[i]);
    QStringList list;
    for (const Connection &c : kExpectedWiring)
        list << describe(c);
    const int t = table.size();
    const int l = list.size();
    const std::vector<int> testRowOf = th::matchedInOrder(table, list); // the test row matched with each table row
    std::vector<bool> listMatched(l, false);
    for (int j : testRowOf)
        if (j >= 0)
            listMatched[j] = true;
    const auto label = [](int j) { return QString::number(kExpectedWiring[j].label); };
    QStringList report;
    for (int i = 0; i < t; ++i) {
        if (testRowOf[i] >= 0)
            continue;
        int before = i - 1;
        while (before >= 0 && testRowOf[before] < 0)
            --before;
        const QString place = before < 0 ? QStringLiteral("at the start")
                                         : QStringLiteral("after the row labelled %1").arg(label(testRowOf[before]));
        const int elsewhere = [&] {
            for (int j = 0; j < l; ++j)
                if (!listMatched[j] && list[j] == table[i])
                    return j;
            return -1;
        }();
        if (elsewhere >= 0) {
            listMatched[elsewhere] = true;
            report << QStringLiteral("the row labelled %1 (%2) is out of the table's order: in the table it comes %3")
                          .arg(label(elsewhere), table[i], place);
        } else {
            report << QStringLiteral("table row %1 (%2) has no test row: add one %3")
                          .arg(i + 1)
                          .arg(table[i], place);
        }
    }
    for (int j = 0; j < l; ++j)
        if (!listMatched[j])
            report << QStringLiteral("the row labelled %1 (%2) is not in the table").arg(label(j), list[j]);
    if (report.isEmpty())
        return QString();
    return QStringLiteral("The wiring table (%1 rows) and the test's rows (%2) part:\n").arg(t).arg(l)
        + report.join(QLatin1Char('\n'));
}

} // namespace

class TestCoreNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> wiringWindow;

private slots:
    void cleanupTestCase() { wiringWindow.reset(); }

    // Only the start screen is made with the window: the information
    // windows wait for their buttons, and many learners never press them.
    void secondaryWindowsAfterConstruction()
    {
        auto w = th::makeMainWindow();
        QVERIFY(w->openingWin);
        QCOMPARE(w->openingWin->parent(), w.get());
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(!w->isVisible());
        QVERIFY(!w->openingWin->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!w->openingWin->windowIcon().isNull());
        QCOMPARE(informationWindowsMade(), QString());
        for (const char *window : {"instructions", "selfExplore", "exploreWorld", "aboutWindow"})
            QVERIFY2(!member(*w, QLatin1String(window)), window);

        // Start closes the windows made, and makes none.
        startScreenButton(*w, "startLearnRussianTyping")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(informationWindowsMade(), QString());
    }

    // A button of the start screen makes its window the first time it is
    // pressed, as it was made with the main window before: its size, title,
    // title bar without a close button, icon and place; then shows it, lowers
    // the start screen and raises the window. A second press finds the same
    // window, its "Close Window" hides it, and Start closes it.
    void buttonMakesItsWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("ownIcon");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("exit");

        // The help window is larger than the 800 x 600 test screen and keeps
        // its corner on it; the others are centred.
        QTest::newRow("Instructions")
            << "openInstructions" << "instructions" << QSize(950, 687) << QPoint(0, 0) << true
            << QStringList{"instructions show", "openingWindow z", "instructions z"} << "mgExitButton";
        QTest::newRow("Self-Explore")
            << "owInstructionsForSE" << "selfExplore" << QSize(702, 536) << QPoint(49, 32) << false
            << QStringList{"selfExplore show", "openingWindow z", "selfExplore z"} << "seExitbutton";
        // Out of the learner's reach (disabled, beyond the right edge), but
        // wired all the same.
        QTest::newRow("Explore the World")
            << "owExploreTheWorld" << "exploreWorld" << QSize(639, 368) << QPoint(80, 116) << false
            << QStringList{"exploreWorld show", "openingWindow z", "exploreWorld z"} << "etwExitButton";
        QTest::newRow("About")
            << "owAboutButton" << "aboutWindow" << QSize(543, 331) << QPoint(128, 134) << false
            << QStringList{"aboutWindow show", "openingWindow z", "aboutWindow z"} << "awExitButton";
    }

    void buttonMakesItsWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QFETCH(bool, ownIcon);
        QFETCH(QStringList, steps);
        QFETCH(QString, exit);

        auto w = th::makeMainWindow();
        QCOMPARE(informationWindowsMade(), QString());
        auto *open = th::find<QAbstractButton>(w->openingWin, button);
        open->setEnabled(true);
        {
            wsteps::WindowSteps seen;
            open->click();
            QCOMPARE(seen.steps, steps);
        }
        QCOMPARE(informationWindowsMade(), window);
        QMainWindow *made = member(*w, window);
        QVERIFY(made);
        QCOMPARE(made->objectName(), window);
        QCOMPARE(made->parentWidget(), w.get());
        QVERIFY(made->isVisible());
        QVERIFY(w->openingWin->isVisible());
        QCOMPARE(made->windowTitle(), QStringLiteral("MainWindow"));
        QCOMPARE(made->size(), size);
        QCOMPARE(made->minimumSize(), size);
        QCOMPARE(made->maximumSize(), size);
        QCOMPARE(made->pos(), place);
        QCOMPARE(made->windowFlags(), Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        // Closing it leaves the program to the start screen and the main window.
        QVERIFY(!made->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(made->testAttribute(Qt::WA_SetWindowIcon), ownIcon);
        QVERIFY(!made->windowIcon().isNull());

        th::find<QAbstractButton>(made, exit)->click();
        QVERIFY(!made->isVisible());
        QVERIFY(w->openingWin->isVisible());
        open->click();
        QCOMPARE(member(*w, window), made);
        QCOMPARE(informationWindowsMade(), window);
        QVERIFY(made->isVisible());

        startScreenButton(*w, "startLearnRussianTyping")->click();
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
        QVERIFY(!made->isVisible());
        QCOMPARE(informationWindowsMade(), window);
    }

    // "Start" shows the main window before it closes the start screen, so the
    // program never finds itself without a window.
    void startShowsTheMainWindowOnScreen()
    {
        auto w = th::makeMainWindow();
        const char *const buttons[] = {"openInstructions", "owInstructionsForSE", "owExploreTheWorld",
                                       "owAboutButton"};
        for (const char *button : buttons) {
            startScreenButton(*w, button)->setEnabled(true);
            startScreenButton(*w, button)->click();
        }
        QCOMPARE(informationWindowsMade(), QStringLiteral("aboutWindow exploreWorld instructions selfExplore"));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        startScreenButton(*w, "startLearnRussianTyping")->click();
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
        for (const char *window : {"instructions", "selfExplore", "exploreWorld", "aboutWindow"})
            QVERIFY2(!member(*w, QLatin1String(window))->isVisible(), window);
        QVERIFY(placedOnScreen(*w));
        QCOMPARE(lastClosed.count(), 0);
    }

    void helpBringsTheStartScreenBack()
    {
        auto w = th::makeMainWindow();
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(!w->openingWin->isVisible());
        w->ui->helpButton->click();
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(w->isVisible());

        // Start again: placed anew, start screen gone.
        w->move(w->pos() + QPoint(37, 41));
        QVERIFY(!placedOnScreen(*w));
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(placedOnScreen(*w));
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
    }

    // The window is in its place when it first shows, not moved there from
    // the screen's corner after: a pointer resting where the window first
    // appeared would leave a key in its mouse-over look. Made smaller than
    // the test screen, the main window shows centred at once.
    void mainWindowShowsInItsPlace()
    {
        auto w = th::makeMainWindow();
        w->setFixedSize(400, 300);
        ShowRecorder recorder;
        w->installEventFilter(&recorder);
        w->openingWin->ui->startLearnRussianTyping->click();
        QCOMPARE(recorder.shownAt, QList<QPoint>{QPoint(200, 150)});
        QCOMPARE(w->geometry().topLeft(), QPoint(200, 150));
        w->removeEventFilter(&recorder);
    }

    void quitClosesTheMainWindow()
    {
        auto w = th::makeMainWindow();
        w->openQuorvane();
        QVERIFY(w->isVisible());
        w->ui->pbQuit->click();
        QVERIFY(!w->isVisible());
    }

    // Every row names a control of the form, one of its signals and a slot of
    // the main window, and is connected to that slot once (as many times as
    // it has rows); a row that could not be connected would have failed the
    // construction through the connect-warning trap.
    void wiringRows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kExpectedWiring)); ++i) {
            const Connection &c = kExpectedWiring[i];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c.label).arg(describe(c)))) << i;
        }
    }

    void wiringRows()
    {
        QFETCH(int, row);
        const Connection &wire = kExpectedWiring[row];
        // One window serves every row: each row puts back the connections
        // it takes away.
        if (!wiringWindow)
            wiringWindow = th::makeMainWindow();
        quorvane *w = wiringWindow.get();
        QObject *sender = th::find<QWidget>(w->centralWidget(), QLatin1String(wire.sender));
        QVERIFY(sender);
        const int signal = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(wire.signal));
        QVERIFY2(signal >= 0, wire.signal);
        QVERIFY2(slotExists(wire.slot), wire.slot);
        // Disconnecting takes away every connection of this signal to this
        // slot, and only those.
        const QByteArray signalCode = QByteArray::number(QSIGNAL_CODE) + wire.signal;
        const QByteArray slotCode = QByteArray::number(QSLOT_CODE) + wire.slot;
        const int receiversBefore = ReceiverCount::of(sender, signalCode.constData());
        QVERIFY2(QObject::disconnect(sender, signalCode.constData(), w, slotCode.constData()), "not connected");
        const int made = receiversBefore - ReceiverCount::of(sender, signalCode.constData());
        for (int i = 0; i < made; ++i)
            QVERIFY(QObject::connect(sender, signalCode.constData(), w, slotCode.constData()));
        QCOMPARE(made, rowsWith(wire));
        QVERIFY(th::connectWarnings().isEmpty());
    }

    // The form connects slots named on_<object>_<signal> by itself; the main
    // window has none, so the table's are its only connections.
    void noSlotIsConnectedByName()
    {
        const QMetaObject &meta = quorvane::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            QVERIFY2(!meta.method(i).name().startsWith("on_"), meta.method(i).methodSignature().constData());
    }

    // Each row has a label of its own.
    void wiringLabelsAreUnique()
    {
        QMap<int, QStringList> rowsByLabel;
        for (const Connection &c : kExpectedWiring)
            rowsByLabel[c.label] << describe(c);
        QStringList clashes;
        for (auto it = rowsByLabel.cbegin(); it != rowsByLabel.cend(); ++it)
            if (it.value().size() > 1)
                clashes << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(QLatin1String("; ")));
        TH_VERIFY2(clashes.isEmpty(),
                   "labels given to more than one row (a new row takes a number no row has; the highest now is "
                       + QString::number(rowsByLabel.lastKey()) + "):\n" + clashes.join(QLatin1Char('\n')));
    }

    // The window has the slot of every connection.
    void everySlotExists()
    {
        QSet<QByteArray> wiredSlots;
        for (const Connection &row : kExpectedWiring)
            wiredSlots << row.slot;
        QStringList missing;
        for (const QByteArray &slot : qAsConst(wiredSlots))
            if (!slotExists(slot.constData()))
                missing << QString::fromLatin1(slot);
        missing.sort();
        TH_VERIFY2(missing.isEmpty(), "the window lacks these: " + missing.join(' '));
    }

    // The table holds these rows and no others, in this order: every row of
    // the table has its test row, and the table is connected in its order.
    void wiringTableFollowsTheList()
    {
        TH_VERIFY_NO_REPORT(wiringDifferences());
    }
};

STROVIC_TEST_MAIN(TestCoreNavigation)
#include "tst_core_navigation.moc"
