#pragma once
// The counts and the one style-sheet builder that every subsystem's state
// starts from. The main window repeats them under its own name
// (quorvane::characterCount, quorvane::verticalGradientSheet).

#include <QString>

#include "layout.h"

namespace strovic {

// Characters by index 0..93, keys by number 1..54 stored at 0..53.
inline constexpr int characterCount = layout::characterCount;
inline constexpr int keyCount = layout::keyCount;
inline constexpr int colorDialogCount = 30;
inline constexpr int colorTabCount = 10;
inline constexpr const char *silencePath = ":/new/prefix1/silence.wav";

// A region's background: a vertical gradient from `gradColor` at the top
// to `baseColor` from `stop` down. The two blanks before the base colour
// are part of the text the theme files and looks compare against.
inline QString verticalGradientSheet(const QString &gradColor, const QString &stop, const QString &baseColor)
{
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ") + gradColor
        + QStringLiteral(", stop: ") + stop + QStringLiteral("  ") + baseColor + QStringLiteral(");");
}

} // namespace strovic
