#pragma once
// The theme files: the markers and names of the last theme saved or opened,
// and the text mirrors the saves fill from the number and flag settings.

#include <QString>

#include "watched.h"

struct ThemeState
{
    // The markers the theme files carry, and the theme's name.
    strovic::Watched<QString> keyboardThemeMarker = "0";
    strovic::Watched<QString> paintThemeMarker = "1";
    strovic::Watched<QString> themeLanguageMarker = "1";
    strovic::Watched<QString> themeName;
    strovic::Watched<QString> lastThemeName;

    // Filled by the theme saves from the int settings of ColourState.
    strovic::Watched<QString> keyBgGradTypeText;
    strovic::Watched<QString> keyBorderGradTypeText;
    strovic::Watched<QString> keyPressBgGradTypeText;
    strovic::Watched<QString> keyPressBorderGradTypeText;
    strovic::Watched<QString> mouseoverBgGradTypeText;
    strovic::Watched<QString> mouseoverBorderGradTypeText;
    strovic::Watched<QString> highlightBgGradTypeText;
    strovic::Watched<QString> highlightBorderGradTypeText;
    strovic::Watched<QString> rainbowBgGradTypeText;
    strovic::Watched<QString> rainbowBorderGradTypeText;
    strovic::Watched<QString> keyBgStopSliderText;
    strovic::Watched<QString> keyBorderStopSliderText;
    strovic::Watched<QString> keyPressBgStopSliderText;
    strovic::Watched<QString> keyPressBorderStopSliderText;
    strovic::Watched<QString> mouseoverBgStopSliderText;
    strovic::Watched<QString> mouseoverBorderStopSliderText;
    strovic::Watched<QString> highlightBgStopSliderText;
    strovic::Watched<QString> highlightBorderStopSliderText;
    strovic::Watched<QString> rainbowBgStopSliderText;
    strovic::Watched<QString> rainbowBorderStopSliderText;

    // The rainbow switches of RainbowState and region 8's chosen gradient
    // colour, as the paint theme writes them.
    strovic::Watched<QString> rainbowUppercaseOnText = "0";
    strovic::Watched<QString> rainbowLowercaseOnText = "0";
    strovic::Watched<QString> rainbowEnglishOnText = "0";
    strovic::Watched<QString> rainbowBackgroundOnText = "0";
    strovic::Watched<QString> rainbowBorderOnText = "0";
    strovic::Watched<QString> rainbowGradColorChosenText;
};
