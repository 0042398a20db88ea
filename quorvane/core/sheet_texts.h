#pragma once
// Style-sheet texts that the form's tables and the window's code both give
// their widgets, each written once. Byte for byte: the same text with a
// blank after it is another text, and has its own name.

namespace strovic {

// A widget that shows what lies beneath it.
inline constexpr char kTransparentSheet[] = "background-color: transparent;";
// The same followed by one blank, which some previews are built on.
inline constexpr char kTransparentSheetBlank[] = "background-color: transparent; ";

} // namespace strovic
