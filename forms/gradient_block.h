#pragma once
// The gradient controls of one colour region, laid out the same way in the
// wallpaper colour frame (frameWallpaper) and in the game play colour frame
// (frameWallpaper_2):
//
//   left part   "Gradient 1" / "Gradient 2" over two colour pickers (45 x 45 at
//               x 42 and x 186), the "Swap Gradients" caption under the place
//               of the swap button, and a box with the Background (checked) /
//               Border target radios;
//   right part  six shape swatches (types 0..5) in a row at y 47 with the shape
//               slider (0..5, at 1) under them, the stop slider (0..10, at 5)
//               and the border width slider (0..10, at 0) with their two-line
//               captions and "0", "5", "10" scale marks, and the border width
//               spin box with its range note.
//
// The caller names the widgets (they are form members) and places the parts
// that differ between the two frames.

#include <QRect>

namespace Ui { class quorvane; }
class QWidget;

namespace qvform {

struct GradientBlock {
    // Right part.
    const char *swatches[6];       // gradient types 0..5, at (372 + 26 k, 47)
    const char *shapeCaption;      // "Gradient\nShape"
    const char *shapeSlider;       // 0..5
    const char *stopCaption;       // "Gradient\nWidth"
    const char *stopMarks[3];      // "0", "5", "10"
    const char *stopSlider;        // 0..10
    const char *widthCaption;      // "Border\nWidth"
    const char *widthMarks[3];     // "0", "5", "10"
    const char *widthSlider;       // 0..10
    const char *widthSpin;         // 0..spinMaximum
    const char *rangeNote;         // rangeNoteText
    // Left part.
    const char *picker1Caption;    // "Gradient 1"
    const char *picker1;           // first colour (background, bottom of the gradient)
    const char *picker2Caption;    // "Gradient 2"
    const char *picker2;           // second colour (top of the gradient)
    const char *swapCaption;       // "Swap Gradients"
    const char *targetBox;
    const char *backgroundRadio;   // "Background", checked
    const char *borderRadio;       // "Border"

    // What differs between the regions.
    int pickerY;                   // top of the two pickers; their captions stand 24 px higher
    QRect swapCaptionGeometry;
    QRect targetBoxGeometry;
    int backgroundRadioY;          // inside the target box
    int borderRadioY;
    int spinWidth;
    int spinMaximum;
    const char *rangeNoteText;     // e.g. "Range: 0-1500"
};

// Creates the block's widgets under `frame` (in an order that keeps each
// scale's marks on the right side of its slider) and binds them to their members.
void buildGradientBlock(Ui::quorvane &ui, QWidget *frame, const GradientBlock &block);

// Sets the block's captions, marks, radio texts and the pickers' tool tips.
void retranslateGradientBlock(Ui::quorvane &ui, const GradientBlock &block);

} // namespace qvform
