// Every connection from a control of the main window's form to a slot of the
// main window, as one table made in order. The secondary windows' buttons are
// wired by wireSecondaryWindows.

#include "wiring.h"

#include "form_lookup.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QByteArray>

namespace strovic {
namespace {

// clang-format off
const Wire kWiring[] = {
    // Game buttons. The blank in the first signatures is harmless: connect
    // normalises a signature it does not find as written.
    {"pbQuit",                  "clicked( )", "close()"},
    {"start",                   "clicked( )", "matchGameEnable()"},
    {"start",                   "clicked( )", "matchGameChooser()"},
    {"stop",                    "clicked( )", "matchGameDisable()"},
    {"soft",                    "clicked()", "changeDifficultySoft()"},
    {"strict",                  "clicked()", "changeDifficultyStrict()"},
    {"start",                   "clicked()", "startCounter()"},
    {"stop",                    "clicked()", "stopCounter()"},
    {"helpButton",              "clicked()", "showOW()"},
    {"hint",                    "clicked()", "hint2()"},
    // Instruction panels.
    {"buttonInstructionsRight", "clicked()", "hideInsRight()"},
    {"buttonInstructionsLeft",  "clicked()", "hideInsLeft()"},
    // Directions, then the twelve tutorial buttons.
    {"rbReverse_2",             "clicked()", "makeReverse()"},
    {"rbForward_2",             "clicked()", "makeForward()"},
    {"pbForwardConsonants",     "clicked()", "forwardConsonants()"},
    {"pbForwardVarious",        "clicked()", "forwardVarious()"},
    {"pbForwardNumberLine",     "clicked()", "forwardNumberLine()"},
    {"pbForwardAll",            "clicked()", "forwardAll()"},
    {"pbReverseConsonants",     "clicked()", "reverseConsonants()"},
    {"pbReverseVarious",        "clicked()", "reverseVarious()"},
    {"pbReverseNumberLine",     "clicked()", "reverseNumberLine()"},
    {"pbReverseAll",            "clicked()", "reverseAll()"},
    {"pbRandomConsonants",      "clicked()", "randomConsonants()"},
    {"pbRandomVarious",         "clicked()", "randomVarious()"},
    {"pbRandomNumberLine",      "clicked()", "randomNumberLine()"},
    {"pbRandomAll",             "clicked()", "randomAll()"},
    // Each button then shows the demo letters of the letter set its
    // tutorial slot has just chosen.
    {"pbForwardConsonants",     "clicked()", "set_dem_Text()"},
    {"pbForwardVarious",        "clicked()", "set_dem_Text()"},
    {"pbForwardNumberLine",     "clicked()", "set_dem_Text()"},
    {"pbForwardAll",            "clicked()", "set_dem_Text()"},
    {"pbReverseConsonants",     "clicked()", "set_dem_Text()"},
    {"pbReverseVarious",        "clicked()", "set_dem_Text()"},
    {"pbReverseNumberLine",     "clicked()", "set_dem_Text()"},
    {"pbReverseAll",            "clicked()", "set_dem_Text()"},
    {"pbRandomConsonants",      "clicked()", "set_dem_Text()"},
    {"pbRandomVarious",         "clicked()", "set_dem_Text()"},
    {"pbRandomNumberLine",      "clicked()", "set_dem_Text()"},
    {"pbRandomAll",             "clicked()", "set_dem_Text()"},
    {"pbForwardConsonants",     "clicked()", "set_dem_StyleSheet()"},
    {"pbForwardVarious",        "clicked()", "set_dem_StyleSheet()"},
    {"pbForwardNumberLine",     "clicked()", "set_dem_StyleSheet()"},
    {"pbForwardAll",            "clicked()", "set_dem_StyleSheet()"},
    {"pbReverseConsonants",     "clicked()", "set_dem_StyleSheet()"},
    {"pbReverseVarious",        "clicked()", "set_dem_StyleSheet()"},
    {"pbReverseNumberLine",     "clicked()", "set_dem_StyleSheet()"},
    {"pbReverseAll",            "clicked()", "set_dem_StyleSheet()"},
    {"pbRandomConsonants",      "clicked()", "set_dem_StyleSheet()"},
    {"pbRandomVarious",         "clicked()", "set_dem_StyleSheet()"},
    {"pbRandomNumberLine",      "clicked()", "set_dem_StyleSheet()"},
    {"pbRandomAll",             "clicked()", "set_dem_StyleSheet()"},
    // Game aids and the tutorial switch.
    {"goldenHighlight",         "clicked()", "setGoldHigh()"},
    {"animationOff",            "clicked()", "animationOff_function()"},
    {"animationOn",             "clicked()", "animationOn_function()"},
    // Opening and closing the options menu.
    {"options",                 "clicked()", "showFrame()"},
    {"closeX",                  "clicked()", "hideFrame()"},
    // The built-in GIFs for the key pictures, the wide keys' fill and the
    // "A key's map" legend.
    {"radioSwirl",              "clicked(bool)", "movie1()"},
    {"radioKittyWalk",          "clicked(bool)", "movie2()"},
    {"radioPulsingLight",       "clicked(bool)", "movie3()"},
    {"radioSnow",               "clicked(bool)", "movie4()"},
    {"radioRain",               "clicked(bool)", "movie5()"},
    {"radioSheep",              "clicked(bool)", "movie6()"},
    {"radioMarbleTransparent",  "clicked(bool)", "movie7()"},
    {"radioSnowFall",           "clicked(bool)", "movie8()"},
    {"normalGif",               "clicked()", "stfOff()"},
    {"expandGif",               "clicked()", "stfOn()"},
    {"aKeysMap",                "clicked()", "aKeysMap_function()"},
    // The font boxes, after their start-up fonts are set.
    {"fontComboBoxEnglish",     "currentIndexChanged(QString)", "newFontEnglish()"},
    {"fontComboBoxUppercase",   "currentIndexChanged(QString)", "newFontUppercase()"},
    {"fontComboBoxLowercase",   "currentIndexChanged(QString)", "newFontLowercase()"},
    // The colour regions: swap buttons, stop sliders and type sliders.
    {"swapGradient1",           "clicked()", "swapFlag1_function()"},
    {"swapGradient2",           "clicked()", "swapFlag2_function()"},
    {"swapGradient3",           "clicked()", "swapFlag3_function()"},
    {"swapGradient4",           "clicked()", "swapFlag4_function()"},
    {"swapGradient5",           "clicked()", "swapFlag5_function()"},
    {"swapGradient6",           "clicked()", "swapFlag6_function()"},
    {"swapGradient7",           "clicked()", "swapFlag7_function()"},
    {"swapGradient8",           "clicked()", "swapFlag8_function()"},
    {"swapGradient27",          "clicked()", "swapFlag27_function()"},
    {"slider1",                 "valueChanged(int)", "slider1_function(int)"},
    {"slider1",                 "sliderReleased()", "bgColorLoops2()"},
    {"slider2",                 "valueChanged(int)", "slider2_function(int)"},
    {"slider3",                 "valueChanged(int)", "slider3_function(int)"},
    {"slider4",                 "valueChanged(int)", "slider4_function(int)"},
    {"slider5",                 "valueChanged(int)", "slider5_function(int)"},
    {"slider5",                 "sliderReleased()", "bgColorLoops5()"},
    {"slider6",                 "valueChanged(int)", "slider6_function(int)"},
    {"slider7",                 "valueChanged(int)", "slider7_function(int)"},
    {"slider8",                 "valueChanged(int)", "slider8_function(int)"},
    {"slider27",                "valueChanged(int)", "slider27_function(int)"},
    {"hoSlider1",               "valueChanged(int)", "grad1Main()"},
    {"hoSlider2",               "valueChanged(int)", "grad2Main()"},
    {"hoSlider3",               "valueChanged(int)", "grad3()"},
    {"hoSlider4",               "valueChanged(int)", "grad4Main()"},
    {"hoSlider5",               "valueChanged(int)", "grad5Main()"},
    {"hoSlider6",               "valueChanged(int)", "grad6()"},
    {"hoSlider7",               "valueChanged(int)", "grad7()"},
    {"hoSlider8",               "valueChanged(int)", "grad8()"},
    {"hoSlider27",              "valueChanged(int)", "grad27()"},
    // Options menu entries.
    {"menuColorMadness",        "clicked()", "showColorMadness()"},
    {"menuPhotos",              "clicked()", "showPhotos()"},
    {"menuShadows",             "clicked()", "showShadows()"},
    {"menuGamePlay",            "clicked()", "showGamePlay()"},
    {"menuFonts",               "clicked()", "showFonts()"},
    // The game boxes' pulsating gradient.
    {"pulsateOnGamePlay",       "clicked()", "startPulsate()"},
    {"pulsateOffGamePlay",      "clicked()", "stopPulsate()"},
    // The rainbow targets.
    {"rainbowLowercase",        "clicked()", "rainbowLowercase()"},
    {"rainbowUppercase",        "clicked()", "rainbowUppercase()"},
    {"rainbowBackground",       "clicked()", "rainbowBackground()"},
    {"rainbowBorder",           "clicked()", "rainbowBorder_function()"},
    {"rainbowEnglish",          "clicked()", "rainbowEnglish()"},
    // The target radios of the keys, key-press and mouse-over pages.
    {"backgroundLeft",          "clicked()", "backgroundLeft_function()"},
    {"borderLeft",              "clicked()", "borderLeft_function()"},
    {"backgroundCenter",        "clicked()", "backgroundCenter_function()"},
    {"borderCenter",            "clicked()", "borderCenter_function()"},
    {"backgroundRight",         "clicked()", "backgroundRight_function()"},
    {"borderRight",             "clicked()", "borderRight_function()"},
    // The border widths: the keys' slider also restyles the keys on
    // release, their spin box on every change, after the width slot.
    {"sliderBorderWidth1",      "valueChanged(int)", "sliderBorderWidth1_function(int)"},
    {"sliderBorderWidth1",      "sliderReleased()", "sliderBorderWidth1_loops()"},
    {"spinBox1",                "valueChanged(int)", "sliderBorderWidth1_function(int)"},
    {"spinBox1",                "valueChanged(int)", "sliderBorderWidth1_loops()"},
    {"sliderBorderWidth2",      "valueChanged(int)", "sliderBorderWidth2_function(int)"},
    {"spinBox2",                "valueChanged(int)", "sliderBorderWidth2_function(int)"},
    {"sliderBorderWidth3",      "valueChanged(int)", "sliderBorderWidth3_function(int)"},
    {"spinBox3",                "valueChanged(int)", "sliderBorderWidth3_function(int)"},
    {"sliderBorderWidth4",      "valueChanged(int)", "sliderBorderWidth4_function(int)"},
    {"spinBox4",                "valueChanged(int)", "sliderBorderWidth4_function(int)"},
    {"sliderBorderWidth5",      "valueChanged(int)", "sliderBorderWidth5_function(int)"},
    {"spinBox5",                "valueChanged(int)", "sliderBorderWidth5_function(int)"},
    {"sliderBorderWidth8",      "valueChanged(int)", "sliderBorderWidth8_function(int)"},
    {"spinBox8",                "valueChanged(int)", "sliderBorderWidth8_function(int)"},
    {"sliderBorderWidth27",     "valueChanged(int)", "sliderBorderWidth27_function(int)"},
    {"spinBox27",               "valueChanged(int)", "sliderBorderWidth27_function(int)"},
    // The theme files.
    {"savePaint",               "clicked()", "savePaint_Function()"},
    {"openPaint",               "clicked()", "openPaint_Function()"},
    {"saveKeyboard",            "clicked()", "saveKeyboard_Function()"},
    {"openKeyboard",            "clicked()", "openKeyboard_Function()"},
    // Key pictures and the wallpaper: the learner's files, clearing, the
    // role selection and sizes, the wallpaper's place, tiles and stretch,
    // then the GIF box's "None", the bridges and the non-essential widgets.
    {"openImageKeys",           "clicked()", "openImageKeys_Function()"},
    {"openImageKeypress",       "clicked()", "openImageKeypress_Function()"},
    {"openImageHighlight",      "clicked()", "openImageHighlight_Function()"},
    {"openImageMouseover",      "clicked()", "openImageMouseover_Function()"},
    {"openImageMain",           "clicked()", "openImageMain_Function()"},
    {"clearKeypressImage",      "clicked()", "clearKeypressImage_function()"},
    {"clearHighlightImage",     "clicked()", "clearHighlightImage_function()"},
    {"clearMouseoverImage",     "clicked()", "clearMouseoverImage_function()"},
    {"clearKeysImage",          "clicked()", "clearKeysImage_function()"},
    {"clearMainImage",          "clicked()", "clearMainImage_function()"},
    {"clearStrovicKeyboardImage", "clicked()", "clearStrovicKeyboardImage_function()"},
    {"radioKeys",               "clicked()", "radioKeys_function()"},
    {"radioKeypress",           "clicked()", "radioKeypress_function()"},
    {"radioHighlight",          "clicked()", "radioHighlight_function()"},
    {"radioMouseover",          "clicked()", "radioMouseover_function()"},
    {"setToFit",                "clicked()", "setToFit_function()"},
    {"normalSize",              "clicked()", "normalSize_function()"},
    {"setToFitStK",             "clicked()", "setToFitStK_function()"},
    {"normalSizeStK",           "clicked()", "normalSizeStK_function()"},
    {"alignLeft",               "clicked()", "mainAlign()"},
    {"alignCenter",             "clicked()", "mainAlign()"},
    {"alignRight",              "clicked()", "mainAlign()"},
    {"rightTop",                "clicked()", "mainAlign()"},
    {"middleTop",               "clicked()", "mainAlign()"},
    {"leftTop",                 "clicked()", "mainAlign()"},
    {"rightBottom",             "clicked()", "mainAlign()"},
    {"middleBottom",            "clicked()", "mainAlign()"},
    {"leftBottom",              "clicked()", "mainAlign()"},
    {"repeatYes",               "clicked()", "mainRepeat()"},
    {"repeatNo",                "clicked()", "mainRepeat()"},
    {"stretchYes",              "clicked()", "mainStretchToFit()"},
    {"stretchNo",               "clicked()", "mainStretchToFit()"},
    {"xRayVision",              "clicked()", "xRayVisionPhotos()"},
    {"radioNone",               "clicked()", "movieNone_function()"},
    {"bridgeTop",               "clicked()", "bridgeTop_function()"},
    {"bridgeBottom",            "clicked()", "bridgeBottom_function()"},
    {"xRayColorMadnessOn",      "clicked()", "xNonVitalsOn2_function()"},
    {"xRayColorMadnessOff",     "clicked()", "xNonVitalsOff2_function()"},
    {"hideNonVitals",           "clicked()", "hideNonVitals_function()"},
    // The game clock switch.
    {"on",                      "clicked()", "startCounter()"},
    {"off",                     "clicked()", "stopCounter()"},
    // The target radios of the wallpaper and game-play pages.
    {"backgroundWallpaper",     "clicked()", "backgroundWallpaper_function()"},
    {"borderWallpaper",         "clicked()", "borderWallpaper_function()"},
    {"backgroundGamePlay",      "clicked()", "backgroundGamePlay_function()"},
    {"borderGamePlay",          "clicked()", "borderGamePlay_function()"},
    // The shadow groups: switches, distance sliders, then corner radios.
    // A slider re-applies its group on every change of its value, so that a
    // click on the groove, a key or the wheel moves the shadow as a drag does.
    {"textShadowEnglish",       "clicked()", "textShadowEnglish_function()"},
    {"textShadowQuorvane",      "clicked()", "textShadowQuorvane_function()"},
    {"textShadowQuorvaneLow",   "clicked()", "textShadowQuorvaneLow_function()"},
    {"textShadowQuorvaneAbc",   "clicked()", "textShadowQuorvaneAbc_function()"},
    {"textShadowQuorvaneLowAbc", "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {"shadowKeys",              "clicked()", "shadowKeys_function()"},
    {"shadowKeys_2",            "clicked()", "shadowKeys_2_function()"},
    {"textShadowQuorvaneAbcBg", "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {"textShadowQuorvaneLowAbcBg", "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {"tsGamePlayText",          "clicked()", "tsGamePlayText_function()"},
    {"tsGamePlayBg",            "clicked()", "tsGamePlayBg_function()"},
    {"tsGamePlayText_2",        "clicked()", "tsGamePlayText_2_function()"},
    {"tsGamePlayBg_2",          "clicked()", "tsGamePlayBg_2_function()"},
    {"sliderTextShadowAbcBg",   "valueChanged(int)", "textShadowQuorvaneAbcBg_function()"},
    {"sliderTextShadowKeyboardBg", "valueChanged(int)", "shadowKeys_function()"},
    {"sliderTextShadowKeyboardBg_2", "valueChanged(int)", "shadowKeys_2_function()"},
    {"sliderTextShadowEng",     "valueChanged(int)", "textShadowEnglish_function()"},
    {"sliderTextShadowQrvKey",  "valueChanged(int)", "textShadowQuorvane_function()"},
    {"sliderTextShadowQrvLowKey", "valueChanged(int)", "textShadowQuorvaneLow_function()"},
    {"sliderTextShadowQrvAbc",  "valueChanged(int)", "textShadowQuorvaneAbc_function()"},
    {"sliderTextShadowQrvLowAbc", "valueChanged(int)", "textShadowQuorvaneLowAbc_function()"},
    {"sliderTextShadowLowAbcBg", "valueChanged(int)", "textShadowQuorvaneLowAbcBg_function()"},
    {"sliderTsGpText",          "valueChanged(int)", "tsGamePlayText_function()"},
    {"sliderTsGpBg",            "valueChanged(int)", "tsGamePlayBg_function()"},
    {"sliderTsGpText_2",        "valueChanged(int)", "tsGamePlayText_2_function()"},
    {"sliderTsGpBg_2",          "valueChanged(int)", "tsGamePlayBg_2_function()"},
    {"topLeftAbc",              "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {"topRightAbc",             "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {"bottomLeftAbc",           "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {"bottomRightAbc",          "clicked()", "textShadowQuorvaneAbcBg_function()"},
    {"topLeft",                 "clicked()", "shadowKeys_function()"},
    {"topRight",                "clicked()", "shadowKeys_function()"},
    {"bottomLeft",              "clicked()", "shadowKeys_function()"},
    {"bottomRight",             "clicked()", "shadowKeys_function()"},
    {"topLeft_2",               "clicked()", "shadowKeys_2_function()"},
    {"topRight_2",              "clicked()", "shadowKeys_2_function()"},
    {"bottomLeft_2",            "clicked()", "shadowKeys_2_function()"},
    {"bottomRight_2",           "clicked()", "shadowKeys_2_function()"},
    {"topLeftEng",              "clicked()", "textShadowEnglish_function()"},
    {"topRightEng",             "clicked()", "textShadowEnglish_function()"},
    {"bottomLeftEng",           "clicked()", "textShadowEnglish_function()"},
    {"bottomRightEng",          "clicked()", "textShadowEnglish_function()"},
    {"topLeftQrvKey",           "clicked()", "textShadowQuorvane_function()"},
    {"topRightQrvKey",          "clicked()", "textShadowQuorvane_function()"},
    {"bottomLeftQrvKey",        "clicked()", "textShadowQuorvane_function()"},
    {"bottomRightQrvKey",       "clicked()", "textShadowQuorvane_function()"},
    {"topLeftQrvLowKey",        "clicked()", "textShadowQuorvaneLow_function()"},
    {"topRightQrvLowKey",       "clicked()", "textShadowQuorvaneLow_function()"},
    {"bottomLeftQrvLowKey",     "clicked()", "textShadowQuorvaneLow_function()"},
    {"bottomRightQrvLowKey",    "clicked()", "textShadowQuorvaneLow_function()"},
    {"topLeftQrvAbc",           "clicked()", "textShadowQuorvaneAbc_function()"},
    {"topRightQrvAbc",          "clicked()", "textShadowQuorvaneAbc_function()"},
    {"bottomLeftQrvAbc",        "clicked()", "textShadowQuorvaneAbc_function()"},
    {"bottomRightQrvAbc",       "clicked()", "textShadowQuorvaneAbc_function()"},
    {"topLeftQrvLowAbc",        "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {"topRightQrvLowAbc",       "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {"bottomLeftQrvLowAbc",     "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {"bottomRightQrvLowAbc",    "clicked()", "textShadowQuorvaneLowAbc_function()"},
    {"topLeftLowAbc",           "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {"topRightLowAbc",          "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {"bottomLeftLowAbc",        "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {"bottomRightLowAbc",       "clicked()", "textShadowQuorvaneLowAbcBg_function()"},
    {"topLeftGpText",           "clicked()", "tsGamePlayText_function()"},
    {"topRightGpText",          "clicked()", "tsGamePlayText_function()"},
    {"bottomLeftGpText",        "clicked()", "tsGamePlayText_function()"},
    {"bottomRightGpText",       "clicked()", "tsGamePlayText_function()"},
    {"topLeftGpBg",             "clicked()", "tsGamePlayBg_function()"},
    {"topRightGpBg",            "clicked()", "tsGamePlayBg_function()"},
    {"bottomLeftGpBg",          "clicked()", "tsGamePlayBg_function()"},
    {"bottomRightGpBg",         "clicked()", "tsGamePlayBg_function()"},
    {"topLeftGpText_2",         "clicked()", "tsGamePlayText_2_function()"},
    {"topRightGpText_2",        "clicked()", "tsGamePlayText_2_function()"},
    {"bottomLeftGpText_2",      "clicked()", "tsGamePlayText_2_function()"},
    {"bottomRightGpText_2",     "clicked()", "tsGamePlayText_2_function()"},
    {"topLeftGpBg_2",           "clicked()", "tsGamePlayBg_2_function()"},
    {"topRightGpBg_2",          "clicked()", "tsGamePlayBg_2_function()"},
    {"bottomLeftGpBg_2",        "clicked()", "tsGamePlayBg_2_function()"},
    {"bottomRightGpBg_2",       "clicked()", "tsGamePlayBg_2_function()"},
    // The instructor picture's turn (its button lies outside the window).
    {"pushButton_3",            "clicked()", "startRotate()"},
    // The key explosion: the learner's GIF, the speed and the choices.
    {"openImageFinished",       "clicked()", "openImageFinished_Function()"},
    {"speed1",                  "clicked()", "setMovieSpeed()"},
    {"speed2",                  "clicked()", "setMovieSpeed()"},
    {"speed3",                  "clicked()", "setMovieSpeed()"},
    {"finishedNone",            "clicked()", "clearMovies()"},
    {"explosion",               "clicked()", "finishedExplosion()"},
    {"useUploaded",             "clicked()", "finishedUploaded()"},
    {"butterfly",               "clicked()", "finishedButterfly()"},
    {"angryE",                  "clicked()", "finishedAngryE()"},
    {"birdsdancing",            "clicked()", "finishedBirdsDancing()"},
    // The options menu entries of the key effects and the sounds.
    {"menuStrovicKeyboard",     "clicked()", "showStrovicKeyboard()"},
    {"menuAudio",               "clicked()", "showAudio()"},
    // The key fade choice.
    {"fadeOut",                 "clicked()", "fadeOut_function()"},
    {"fadeOutIn",               "clicked()", "fadeInOut_function()"},
    {"effectNone",              "clicked()", "clearFade()"},
    // The key sound radios ("Photon II" twice: its click runs audio() twice),
    // the learner's own sounds and "Apply audio".
    {"audioTypewriter",         "clicked()", "audio()"},
    {"audioQuack",              "clicked()", "audio()"},
    {"audioBark",               "clicked()", "audio()"},
    {"audioMeow",               "clicked()", "audio()"},
    {"audioExplosion",          "clicked()", "audio()"},
    {"audioPhoton",             "clicked()", "audio()"},
    {"audioPhoton2",            "clicked()", "audio()"},
    {"audioPhoton2",            "clicked()", "audio()"},
    {"audioWhistle",            "clicked()", "audio()"},
    {"audioBubble",             "clicked()", "audio()"},
    {"audioChime1",             "clicked()", "audio()"},
    {"audioMinigun",            "clicked()", "audio()"},
    {"audioNone",               "clicked()", "audio()"},
    {"useUploadedAudio",        "clicked()", "audio()"},
    {"openAudio",               "clicked()", "openAudio_Function()"},
    {"openAudioPulse",          "clicked()", "openAudioPulse_Function()"},
    {"sliderKeyShape",          "valueChanged(int)", "makeCircle(int)"}, // the key shape switch
    {"applyAudioToPulse",       "clicked()", "applyAudioToPulse_function()"},
    // The tricks sliders of the key background shadows, and "Include Header"
    // of the game-play colours and of the two game-play shadow panels.
    {"sliderTricks",            "valueChanged(int)", "sliderTicks_function(int)"},
    {"sliderTricks_2",          "valueChanged(int)", "sliderTicks_2_function(int)"},
    {"gamePlayCb",              "clicked()", "gamePlayCb_function()"},
    {"yourEntryCb",             "clicked()", "yourEntryCb_function()"},
    {"matchThisCb",             "clicked()", "matchThisCb_function()"},
    // The line highlight switch and its options frame.
    {"lineHighlight",           "clicked()", "setLineHigh()"},
    {"lineHighOptions",         "clicked()", "lineHighOptions_function()"},
    // The highlight page's target radios come last.
    {"backgroundHi",            "clicked()", "backgroundHi_function()"},
    {"borderHi",                "clicked()", "borderHi_function()"},
};
// clang-format on

} // namespace

// Hands out the table that connectWiring walks, for callers that cannot name kWiring: the array
// lives in an unnamed namespace, so only this file sees it by name. A caller reading the rows
// through this pointer gets the same rows, in the same order, that the connections are made in, so
// a check of the rows against the form sees exactly what the window connects. Pair it with
// wiringTableSize, because the pointer alone carries no length.
const Wire *wiringTable()
{
    // The array decays to a pointer to its first row. The table is a const array with static
    // storage, so the pointer stays valid for the whole run of the program and a caller may keep
    // it. Nothing can change a row through it, since the pointer is to const Wire, so every reader
    // gets the same table that the window connects from.
    return kWiring;
}

// Gives the number of rows. It counts every row, including rows that repeat a sender or repeat a
// whole row, so it equals the number of connect calls that connectWiring makes. A caller walking
// wiringTable must stop below this count, because reading at this index is already past the end.
std::size_t wiringTableSize()
{
    // Whole array size over one row's size, worked out at compile time: N rows of Wire give N *
    // sizeof(Wire) / sizeof(Wire) = N. Because it is taken from kWiring itself, adding, removing
    // or repeating a row changes the count with no second place to edit. It only works on the
    // array itself, not on a pointer to it, which is why it is written here, where kWiring is in
    // scope, rather than through wiringTable().
    return sizeof kWiring / sizeof kWiring[0];
}

} // namespace strovic

// Made once, after every value the construction sequence gives a control has
// been set, so that no slot runs while the window is being built.
void quorvane::connectWiring()
{
    // Connects the rows strictly in table order. Qt calls the slots of one signal in the order
    // they were connected, so row order is behaviour: a click on start runs matchGameEnable, then
    // matchGameChooser, then startCounter, because their rows come in that order. Moving a row
    // changes which slot sees the shared state first. A row repeated word for word makes a second
    // connection, since a plain connect keeps duplicates, and its slot then runs once for each
    // copy.
    for (const strovic::Wire &wire : strovic::kWiring) {
        // Builds at run time the string that the SIGNAL() macro would build at compile time: Qt's
        // string-based connect expects the signature with its kind code in front, so "clicked()"
        // becomes "2clicked()" here. Without that prefix, connect rejects the string as neither a
        // signal nor a slot. The text after the prefix reaches connect exactly as the row spells
        // it.
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + wire.signal;
        // The slot gets its code in the same way, for example "1close()". Qt matches a slot to the
        // signal by its arguments, and a slot may take fewer arguments than the signal sends:
        // "valueChanged(int)" feeding "grad3()" drops the value, while feeding
        // "slider1_function(int)" passes it on. A slot that asks for an argument the signal does
        // not send, or one of another type, makes that connect fail.
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + wire.slot;
        // Each row's sender name is turned into a widget of the form by formWidget, and the
        // receiver is always this window, so every slot named in the table must be a slot of
        // quorvane that the meta-object system knows; a plain member function is not found by
        // name. Nothing here is checked at compile time. A misspelled name or signature is
        // reported by Qt only when this line runs, as a warning; that row stays unconnected and
        // the loop goes on to the next. Each connection ends when the window or its sender is
        // destroyed.
        connect(strovic::formWidget(*ui, wire.sender), signal.constData(), this, slot.constData());
    }
}
