// The per-key rainbow arrays set whole to one plain value: the start of
// painting, and the way a plain colour change drops the painted colours.
// Nothing is restyled here; the caller restyles.

#include "quorvane.h"

void quorvane::fillRainbowE()
{
    rainbowEnglishTextStyles.fill(englishTextStyle);
    rainbowUnderscoreLeftTextStyle = englishTextStyle;
    rainbowUnderscoreRightTextStyle = englishTextStyle;
}

// The 47 shifted characters: upper-case letters, the shifted digit row, ","
// and "/".
void quorvane::fillRainbowUp()
{
    for (int index = 0; index < characterCount; ++index)
        if (!isLowercaseIndex(index))
            rainbowLetterTextStyles[std::size_t(index)] = uppercaseTextStyle;
}

// The 47 unshifted characters: lower-case letters, the digit row, "." and
// "\".
void quorvane::fillRainbowLow()
{
    for (int index = 0; index < characterCount; ++index)
        if (isLowercaseIndex(index))
            rainbowLetterTextStyles[std::size_t(index)] = lowercaseTextStyle;
}

void quorvane::fillRainbowBg()
{
    rainbowKeyBgSheets.fill(rainbowColours.bg.sheet);
}

void quorvane::fillRainbowBorder()
{
    rainbowKeyBorderSheets.fill(rainbowColours.border.sheet);
}

// Whenever the key look changes as a whole: the brush starts again from it,
// and so does every key's paint, which is what a paint theme saves and
// what opening one makes the key look again.
void quorvane::paintKeysInKeyLook()
{
    rainbowColours.bg.sheet = keyColours.bg.sheet;
    fillRainbowBg();
    rainbowColours.border.sheet = keyColours.border.sheet;
    fillRainbowBorder();
}
