#pragma once
// The rainbow paint: the style of each character and key the brush has
// painted, and which surfaces paint.

#include <QString>

#include <array>

#include "window_constants.h"

struct RainbowState
{
    // Per character (index 0..93) and per key (1..54 at 0..53).
    std::array<QString, strovic::characterCount> rainbowLetterTextStyles;
    std::array<QString, strovic::keyCount> rainbowEnglishTextStyles;
    std::array<QString, strovic::keyCount> rainbowKeyBgSheets;
    std::array<QString, strovic::keyCount> rainbowKeyBorderSheets;
    // The home-row marks of keys F and J (underscore_left, underscore_right).
    QString rainbowUnderscoreLeftTextStyle;
    QString rainbowUnderscoreRightTextStyle;

    // The surfaces that paint, and the border width the brush paints with.
    bool rainbowUppercaseOn = false;
    bool rainbowLowercaseOn = false;
    bool rainbowEnglishOn = false;
    bool rainbowBackgroundOn = false;
    bool rainbowBorderOn = false;
    int rainbowBorderWidthValue = 0;

    // Rainbow dialog 23 (the brush colour) or 24 (its gradient colour) open.
    bool rainbowPickerOpen = false;
    bool rainbowGradPickerOpen = false;
};
