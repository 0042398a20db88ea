#pragma once
// The counts that every subsystem's state starts from. The main window
// repeats them under its own name (quorvane::characterCount).

#include "layout.h"

namespace strovic {

// Characters by index 0..93, keys by number 1..54 stored at 0..53.
inline constexpr int characterCount = layout::characterCount;
inline constexpr int keyCount = layout::keyCount;
inline constexpr int colorDialogCount = 30;
inline constexpr int colorTabCount = 10;
inline constexpr const char *silencePath = ":/new/prefix1/silence.wav";

} // namespace strovic
