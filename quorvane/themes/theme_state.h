#pragma once
// The theme files: the markers and names of the last theme saved or opened,
// and the text mirrors the saves fill from the number and flag settings.

#include <QString>

struct ThemeState
{
    // The markers the theme files carry, and the theme's name.
    QString keyboardThemeMarker = "0";
    QString paintThemeMarker = "1";
    QString themeLanguageMarker = "1";
    QString themeName;
    QString lastThemeName;

    // Filled by the theme saves from the int settings of ColourState.
    QString keyBgGradTypeText;
    QString keyBorderGradTypeText;
    QString keyPressBgGradTypeText;
    QString keyPressBorderGradTypeText;
    QString mouseoverBgGradTypeText;
    QString mouseoverBorderGradTypeText;
    QString highlightBgGradTypeText;
    QString highlightBorderGradTypeText;
    QString rainbowBgGradTypeText;
    QString rainbowBorderGradTypeText;
    QString keyBgStopSliderText;
    QString keyBorderStopSliderText;
    QString keyPressBgStopSliderText;
    QString keyPressBorderStopSliderText;
    QString mouseoverBgStopSliderText;
    QString mouseoverBorderStopSliderText;
    QString highlightBgStopSliderText;
    QString highlightBorderStopSliderText;
    QString rainbowBgStopSliderText;
    QString rainbowBorderStopSliderText;

    // The rainbow switches of RainbowState and region 8's chosen gradient
    // colour, as the paint theme writes them.
    QString rainbowUppercaseOnText = "0";
    QString rainbowLowercaseOnText = "0";
    QString rainbowEnglishOnText = "0";
    QString rainbowBackgroundOnText = "0";
    QString rainbowBorderOnText = "0";
    QString rainbowGradColorChosenText;
};
