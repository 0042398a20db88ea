#pragma once
// The rainbow paint: the style of each character and key the brush has
// painted, and which surfaces paint.

#include <QString>

#include "watched.h"

#include <array>

#include "window_constants.h"

struct RainbowState
{
    // Per character (index 0..93) and per key (1..54 at 0..53).
    std::array<strovic::Watched<QString>, strovic::characterCount> rainbowLetterTextStyles;
    std::array<strovic::Watched<QString>, strovic::keyCount> rainbowEnglishTextStyles;
    std::array<strovic::Watched<QString>, strovic::keyCount> rainbowKeyBgSheets;
    std::array<strovic::Watched<QString>, strovic::keyCount> rainbowKeyBorderSheets;
    // The home-row marks of keys F and J (underscore_left, underscore_right).
    strovic::Watched<QString> rainbowUnderscoreLeftTextStyle;
    strovic::Watched<QString> rainbowUnderscoreRightTextStyle;

    // The surfaces that paint, and the border width the brush paints with.
    strovic::Watched<bool> rainbowUppercaseOn = false;
    strovic::Watched<bool> rainbowLowercaseOn = false;
    strovic::Watched<bool> rainbowEnglishOn = false;
    strovic::Watched<bool> rainbowBackgroundOn = false;
    strovic::Watched<bool> rainbowBorderOn = false;
    int rainbowBorderWidthValue = 0;

    // Rainbow dialog 23 (the brush colour) or 24 (its gradient colour) open.
    bool rainbowPickerOpen = false;
    bool rainbowGradPickerOpen = false;
};
