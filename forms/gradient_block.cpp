/*
 * Builds and labels the gradient controls of one colour region from a GradientBlock that names
 * each widget. buildGradientBlock creates them through buildRow at positions shared by every frame
 * that holds a block, taking from the block only what differs between frames. It must run before
 * retranslateGradientBlock, which finds each widget again by name through member. Build order also
 * decides stacking: where a scale's marks share a pixel row with their slider, whichever is built
 * later lies on top.
 */
#include "gradient_block.h"

#include "form2.h"
#include "form_rows.h"
#include "ui_quorvane.h"


namespace qvform {

namespace {

// Where the right part stands; the same in every frame that holds a block.
constexpr int kSwatchX = 372, kSwatchY = 47, kSwatchStep = 26, kSwatchSize = 25;
// All three sliders share x, width and height and differ only in y.
constexpr int kSliderX = 380, kSliderW = 141, kSliderH = 27;
constexpr int kShapeSliderY = 79, kStopSliderY = 139, kWidthSliderY = 209;
constexpr int kCaptionX = 309;
// Scale marks 0, 5 and 10 over a slider: x positions and widths.
constexpr int kMarkX[3] = {382, 447, 510};
// The "10" mark is wider than the one-digit marks to fit its second digit.
constexpr int kMarkW[3] = {12, 12, 17};
constexpr int kMarkH = 17;

// These are indexed like kMarkX and used by both scales.
constexpr const char *kMarkTexts[3] = {"0", "5", "10"};

// Wraps the text in a single rich-text paragraph through span and richDocument, under a fixed body
// style, so the tool tip shows as formatted text.
QByteArray pickerTip(const char *text)
{
    return richDocument(" font-family:'Calibri'; font-size:20px; font-weight:400; font-style:normal;",
                        {RichPara{span(text, nullptr, 9)}});
}

// Looks the widget up by its member name and hands it the translated text.
void setBlockText(Ui::quorvane &ui, const char *name, const char *text)
{
    setWidgetText(member(ui, name), tr(text));
}

} // namespace

void buildGradientBlock(Ui::quorvane &ui, QWidget *frame, const GradientBlock &b)
{
    // These three looks are built once and reused for every caption and mark row below.
    const Look caption10 = Look().sheet(f2::kCaption10);
    const Look caption13 = Look().sheet(f2::kCaption13);
    const Look mark = Look().sheet(f2::kScaleMark);

    // The border width slider lies under its marks, the stop slider over its
    // marks (they share one pixel row with the slider).
    buildRow(ui, frame, Row{Kind::Slider, b.widthSlider, {kSliderX, kWidthSliderY, kSliderW, kSliderH}, {},
                            f2::kPanelSlider.min(0).max(10).single(1).page(10).val(0).interval(1)});
    // Swatch k sits at x 372 + 26 k with a 25 px side, which leaves a 1 px gap between swatches.
    // For example, k = 5 gives x 502.
    for (int k = 0; k < 6; ++k)
        buildRow(ui, frame, Row{Kind::Label, b.swatches[k],
                                {kSwatchX + kSwatchStep * k, kSwatchY, kSwatchSize, kSwatchSize},
                                Look().sheet(f2::kSwatchSheets[k])});
    // The width marks span y 193 to 209 and the width slider starts at 209, so they share row 209;
    // the slider was built first and lies under them.
    for (int i = 0; i < 3; ++i)
        buildRow(ui, frame, Row{Kind::Label, b.widthMarks[i], {kMarkX[i], 193, kMarkW[i], kMarkH}, mark});
    buildRow(ui, frame, Row{Kind::Label, b.widthCaption, {kCaptionX, 201, 45, 35}, caption10});
    buildRow(ui, frame, Row{Kind::Label, b.shapeCaption, {kCaptionX, 71, 53, 35}, caption10});
    buildRow(ui, frame, Row{Kind::Label, b.stopCaption, {kCaptionX, 133, 49, 35}, caption10});
    // The stop marks span y 123 to 139 and the stop slider starts at 139; the slider is built
    // after them, so it lies over them.
    for (int i = 0; i < 3; ++i)
        buildRow(ui, frame, Row{Kind::Label, b.stopMarks[i], {kMarkX[i], 123, kMarkW[i], kMarkH}, mark});
    buildRow(ui, frame, Row{Kind::Slider, b.stopSlider, {kSliderX, kStopSliderY, kSliderW, kSliderH}, {},
                            f2::kPanelSlider.min(0).max(10).single(1).page(10).val(5).interval(1)});
    // Only the maximum and value are set here; the minimum and steps come from kPanelSlider or the
    // toolkit defaults.
    buildRow(ui, frame, Row{Kind::Slider, b.shapeSlider, {kSliderX, kShapeSliderY, kSliderW, kSliderH}, {},
                            f2::kPanelSlider.max(5).val(1)});
    // The width and maximum come from the block, since they differ between the two frames.
    buildRow(ui, frame, Row{Kind::SpinBox, b.widthSpin, {541, 207, b.spinWidth, 22}, {},
                            Range().min(0).max(b.spinMaximum)});
    buildRow(ui, frame, Row{Kind::Label, b.rangeNote, {522, 231, 79, 16}, Look().sheet(f2::kBlackItalic8)});

    // Each picker caption stands 24 px above its picker and is 20 px tall, leaving a 4 px gap.
    buildRow(ui, frame, Row{Kind::Label, b.picker1Caption, {0, b.pickerY - 24, 84, 20}, caption13});
    buildRow(ui, frame, Row{Kind::Label, b.picker1, {42, b.pickerY, 45, 45}, f2::kColorPickerLook});
    buildRow(ui, frame, Row{Kind::Label, b.picker2Caption, {192, b.pickerY - 24, 79, 20}, caption13});
    buildRow(ui, frame, Row{Kind::Label, b.picker2, {186, b.pickerY, 45, 45}, f2::kColorPickerLook});
    buildRow(ui, frame, Row{Kind::Label, b.swapCaption, b.swapCaptionGeometry, caption10});

    // The box is kept so that the two radios are built inside it, with coordinates relative to the
    // box.
    QWidget *box = buildRow(ui, frame, Row{Kind::Frame, b.targetBox, b.targetBoxGeometry,
                                           Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)});
    buildRow(ui, box, Row{Kind::Radio, b.borderRadio, {4, b.borderRadioY, 93, 17}, caption13});
    // Only the background radio is checked, through its look.
    buildRow(ui, box, Row{Kind::Radio, b.backgroundRadio, {4, b.backgroundRadioY, 105, 17}, caption13.check(true)});
}

// Every text goes through tr, so calling this again after a language change relabels the block.
// Only swatch 0 receives a caption; the other swatches show only their sheets.
void retranslateGradientBlock(Ui::quorvane &ui, const GradientBlock &b)
{
    setBlockText(ui, b.shapeCaption, "Gradient\nShape");
    setBlockText(ui, b.swatches[0], " Off");
    setBlockText(ui, b.stopCaption, "Gradient\nWidth");
    setBlockText(ui, b.widthCaption, "Border\nWidth");
    for (int i = 0; i < 3; ++i) {
        setBlockText(ui, b.stopMarks[i], kMarkTexts[i]);
        setBlockText(ui, b.widthMarks[i], kMarkTexts[i]);
    }
    setBlockText(ui, b.rangeNote, b.rangeNoteText);
    setBlockText(ui, b.picker1Caption, "Gradient 1");
    setBlockText(ui, b.picker2Caption, "Gradient 2");
    setBlockText(ui, b.swapCaption, "Swap Gradients");
    setBlockText(ui, b.backgroundRadio, "Background");
    setBlockText(ui, b.borderRadio, "Border");
    // Tool tips are set only on pickers that member finds.
    if (QWidget *picker = member(ui, b.picker1))
        picker->setToolTip(tr(pickerTip("Background color and bottom gradient")));
    if (QWidget *picker = member(ui, b.picker2))
        picker->setToolTip(tr(pickerTip("Top gradient color")));
}

} // namespace qvform
