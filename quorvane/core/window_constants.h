#pragma once
// The counts that every subsystem's state starts from, and the vertical
// gradient of the texts every colour region draws unless its row gives its
// own. The main window repeats them under its own name
// (quorvane::characterCount, quorvane::verticalGradientSheet).

#include <QString>

#include "gradient_styles.h"
#include "layout.h"

namespace strovic {

// Characters by index 0..93, keys by number 1..54 stored at 0..53.
inline constexpr int characterCount = layout::characterCount;
inline constexpr int keyCount = layout::keyCount;
inline constexpr int colorDialogCount = 30;
inline constexpr int colorTabCount = 10;
inline constexpr const char *silencePath = ":/new/prefix1/silence.wav";

// A background: a vertical gradient from `gradColor` at the top to
// `baseColor` from `stop` down, the text of type 1 in kGradientTexts. A
// region's own background comes from its row (colours::regionTexts).
inline QString verticalGradientSheet(const QString &gradColor, const QString &stop, const QString &baseColor)
{
    return colours::gradientSheet(colours::kGradientTexts, colours::Surface::Background, 1, baseColor, gradColor,
                                  stop);
}

} // namespace strovic
