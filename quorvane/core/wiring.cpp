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
    // Options menu entries.
    {"menuColorMadness",        "clicked()", "showColorMadness()"},
    {"menuPhotos",              "clicked()", "showPhotos()"},
    {"menuShadows",             "clicked()", "showShadows()"},
    {"menuGamePlay",            "clicked()", "showGamePlay()"},
    {"menuFonts",               "clicked()", "showFonts()"},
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
    {"radioKeys",               "clicked()", "radioKeys_function()"},
    {"radioKeypress",           "clicked()", "radioKeypress_function()"},
    {"radioHighlight",          "clicked()", "radioHighlight_function()"},
    {"radioMouseover",          "clicked()", "radioMouseover_function()"},
    {"setToFit",                "clicked()", "setToFit_function()"},
    {"normalSize",              "clicked()", "normalSize_function()"},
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
    // The instructor picture's turn (its button lies outside the window).
    {"pushButton_3",            "clicked()", "startRotate()"},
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
    {"applyAudioToPulse",       "clicked()", "applyAudioToPulse_function()"},
    // The line highlight switch and its options frame.
    {"lineHighlight",           "clicked()", "setLineHigh()"},
    {"lineHighOptions",         "clicked()", "lineHighOptions_function()"},
};
// clang-format on

} // namespace

const Wire *wiringTable()
{
    return kWiring;
}

std::size_t wiringTableSize()
{
    return sizeof kWiring / sizeof kWiring[0];
}

} // namespace strovic

// Made once, after every value the construction sequence gives a control has
// been set, so that no slot runs while the window is being built.
void quorvane::connectWiring()
{
    for (const strovic::Wire &wire : strovic::kWiring) {
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + wire.signal;
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + wire.slot;
        connect(strovic::formWidget(*ui, wire.sender), signal.constData(), this, slot.constData());
    }
}
