#pragma once

// The windows are laid out, to the pixel, for the fonts of a Windows desktop:
// the form names "MS Shell Dlg 2", "Calibri", "Arial Unicode MS", a few
// decorative faces, and the symbol fonts whose letters stand for arrows and
// pictograms ("Z" is a left arrow in "Wingdings 3"). Where a machine lacks
// them, the toolkit would fall back to its default face, which is wider (texts
// get cut off) and shows the symbol captions as letters. The stand-ins below
// are free faces with the same widths (or, where the rooms are tighter than
// those widths allow, the program's own narrowed copies of them), and the
// program's own symbol fonts that draw, at each character code the form
// uses, the symbol the named font has there.

#include <QString>
#include <vector>

namespace strovic {

struct FontStandIn {
    const char *family;  // as the form names it
    const char *standIn; // the free family that takes its place where it is missing
};

// Every family the form names that has a stand-in, with that stand-in.
const std::vector<FontStandIn> &fontStandIns();

// Resource paths of the program's own fonts: the narrowed text faces and the
// symbol fonts.
const std::vector<const char *> &bundledFontFiles();

// Registers the program's own fonts and puts in the stand-in of every
// named family this machine does not have; a family it has is left alone, so
// a user's real fonts win; makes the form's default, "MS Shell Dlg 2" at
// 8.25 pt, the application's font. Call once the application object exists and the
// resources are registered; later calls do nothing.
void installFontStandIns();

} // namespace strovic
