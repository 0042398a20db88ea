#pragma once

// Whether a window draws its symbol captions in the program's own symbol
// fonts. The help pictures show the arrows and pictograms those captions
// stand for; taken from a build that puts in another face, they would show
// the captions' letters ("Z" for a left arrow), so strovic-screens refuses
// such a build.

#include <QStringList>

class QWidget;

namespace strovic::screens {

struct SymbolFaceCheck {
    int captions = 0;  // symbol captions looked at
    QStringList faults; // one line for each caption not drawn in its symbol font
};

// Looks at every plain-text label and button of `window` (and the window
// itself) whose font is one of the symbol families the form names: each must
// resolve to the program's own font for that family, and that font must hold
// every character of the caption. A window with no symbol caption at all
// counts as a fault too.
SymbolFaceCheck checkSymbolFaces(QWidget *window);

} // namespace strovic::screens
