/*
 * Builds the Color Madness tab widget and its ten pages, in tab order, from constant tables.
 * buildColourTabs adds each page with addPage and fills it from its own tables. It then calls
 * raiseInOrder with that page's stacking list, so each list runs after every widget it names has
 * been created. The first five pages come from kRegionRoles, one name column per page, patched by
 * name through kRegionPageOverrides. Four of those five also get a preview key and a table of
 * extras. The other five pages are built straight from their own Row tables, with a preview key on
 * the Paint page and three preset keys on the Themes page. The same ui object is passed through
 * every builder.
 */
#include "form3.h"
#include "styles_form3.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

#include <cstring>

// The Color Madness panel: the tab widget and its ten pages. The first five
// pages edit one colour region each and share one layout (kRegionRoles); the
// other five are tables of their own.

namespace qvform {
namespace f3 {

namespace {

// Shape slider used by the Keys and Highlight pages through overrides. Compared with
// kShapeSliderShort, it adds page(1), val(1) and invApp(false); settings not named in a chain are
// left as Range() has them.
constexpr Range kShapeSliderFull = Range().max(5).page(1).val(1).pos(1).orient(Qt::Horizontal).invApp(false).ticks(QSlider::TicksAbove);
// Default shape slider for all five region pages (hoSlider1 to hoSlider5). It sets only max, pos,
// orientation and ticks, so pages keep the other Range() settings unless an override swaps in
// kShapeSliderFull.
constexpr Range kShapeSliderShort = Range().max(5).pos(1).orient(Qt::Horizontal).ticks(QSlider::TicksAbove);
// Shape slider of the Paint page (hoSlider8). Unlike the region-page variants, it sets min(0)
// explicitly and uses page(2) instead of page(1).
constexpr Range kShapeSliderPaint = Range().min(0).max(5).page(2).val(1).pos(1).orient(Qt::Horizontal).invApp(false).ticks(QSlider::TicksAbove);
// Gradient-stop slider of the five region pages (slider1 to slider5). It runs to 10, has single
// step 1, page step 10 and a start value of 5, with a tick at every step.
constexpr Range kStopSlider = Range().max(10).single(1).page(10).val(5).orient(Qt::Horizontal).invCtl(false).ticks(QSlider::TicksAbove).interval(1);
// Same as kStopSlider but with min(0) set explicitly; only slider8 on the Paint page uses it.
constexpr Range kStopSliderFull = Range().min(0).max(10).single(1).page(10).val(5).orient(Qt::Horizontal).invCtl(false).ticks(QSlider::TicksAbove).interval(1);
// Border-width slider of the first four region pages (sliderBorderWidth1 to 4). It starts at value
// 0, with range and steps as for kStopSlider. The ABC Bar page has no width row, so it has no such
// slider.
constexpr Range kWidthSlider = Range().max(10).single(1).page(10).val(0).orient(Qt::Horizontal).invApp(false).invCtl(false).ticks(QSlider::TicksAbove).interval(1);
// Border-width slider of the Paint page. It adds min(0) and pos(0) to kWidthSlider, so position
// and value both start at 0.
constexpr Range kWidthSliderFull = Range().min(0).max(10).single(1).page(10).val(0).pos(0).orient(Qt::Horizontal).invApp(false).invCtl(false).ticks(QSlider::TicksAbove).interval(1);
// The width spin boxes keep the default maximum, 99.
constexpr Range kWidthSpin99 = Range().readOnlyOn(false).min(0);

// Colour-picker icon shared by the picker rows of the region layout. It scales one resource
// picture to each row's own geometry, from the 30 x 30 legend picker to the 45 x 45 pickers.
constexpr Look kPicker = Look().pix(":/new/prefix1/colorPicker.png").scaled();
// Base look of the flag labels. Each flag row adds its own picture with .pix, keeping this sheet,
// scaling and left, vertically centred alignment.
constexpr Look kFlagLook = Look().sheet(kFlag).scaled().align(Qt::AlignLeft | Qt::AlignVCenter);
// Base look of the three ABC Bar drill cells. Each cell adds its own sheet, and dem1 also sets
// shadow, line widths and text format on top of it.
constexpr Look kDrillCell = Look().enable(true).withFont(FontSpec("Arial Unicode MS", 20)).tracking().drops().shape(QFrame::Box).align(Qt::AlignHCenter | Qt::AlignBottom).withMargin(1);

// ---------------------------------------------------------------- region pages

constexpr int kRegionPages = 5; // tab1111, tab2111, tab3, tab_4, tab_5

// One row per role of the region-page layout, one name per page (nullptr: the
// page has no widget in that role).
struct Role {
    // Widget class the row is created as; buildRegionPage copies it unchanged into the Row.
    Kind kind;
    // Default place on every page; kRegionPageOverrides can replace it for one named widget.
    QRect geometry;
    // Default look, which an override with restyles set replaces as a whole rather than merging.
    Look look;
    // Slider or spin box set-up. It is empty ({}) for labels, frames and buttons, and an
    // override's slider pointer replaces it.
    Range range;
    // Object names indexed by page: 0 Keys (tab1111), 1 Keypress, 2 Mouseover, 3 Highlight, 4 ABC
    // Bar, matching the index buildColourTabs passes. A nullptr skips the role on that page; for
    // example, ABC Bar has no border-width group and no Latin flag.
    const char *names[kRegionPages];
};

// Rows are created in table order on each page; the final stacking comes from the kStack lists,
// not from this order. Every object name appears in only one column, so an override named after it
// affects exactly one page.
const Role kRegionRoles[] = {
    // page sheet: each page places it at its own corner (kRegionPageOverrides)
    {Kind::Label, {0, 0, 1006, 271}, Look().sheet(kPageSheet), {}, {"label_55", "label_43", "label_56", "label_57", "label_24"}},
    {Kind::Label, {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled(), {}, {"colorMadness_7", "colorMadness_8", "colorMadness_9", "colorMadness_10", "colorMadness_11"}},
    {Kind::Frame, {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken), {}, {"line_9", "line_10", "line_11", "line_12", "line_13"}},
    // the legend: a mouse glyph with a red dot on its button, a picker icon and the dialog picture
    {Kind::Label, {116, 218, 31, 35}, Look().sheet(kGlyph), {}, {"label_115", "label_128", "label_134", "label_135", "label_138"}},
    {Kind::Label, {130, 230, 6, 4}, Look().sheet(kDot), {}, {"label_114", "label_132", "label_133", "label_136", "label_140"}},
    {Kind::Label, {150, 223, 30, 30}, kPicker, {}, {"colorPickerD_2", "colorPickerD_3", "colorPickerD_4", "colorPickerD_6", "colorPickerD_7"}},
    {Kind::Label, {190, 221, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled(), {}, {"label_3", "label_20", "label_37", "label_38", "label_49"}},
    // "Character" with the Latin and Russian flags and pickers
    {Kind::Label, {382, 6, 70, 20}, Look().sheet(kHeading), {}, {"label_28", "label_29", "label_34", "label_89", "label_121"}},
    {Kind::Label, {382, 40, 35, 25}, kFlagLook.pix(":/new/prefix1/english.gif"), {}, {"imgEnglish", "imgEnglish_2", "imgEnglish_3", "imgEnglishHighlight", nullptr}},
    {Kind::Label, {624, 40, 35, 25}, kFlagLook.pix(":/new/prefix1/russianFlag.gif"), {}, {"imgRussian", "imgRussian_2", "imgRussian_3", "imgRussianHighlight", "imgRussianAbc"}},
    {Kind::Label, {424, 29, 45, 45}, kPicker, {}, {"colorPickerE", "colorPickerKpE", "colorPickerMoE", "colorPickerHiE", nullptr}},
    {Kind::Label, {568, 29, 45, 45}, kPicker, {}, {"colorPickerD", "colorPickerKpD", "colorPickerMoD", "colorPickerHiD", "colorPickerF"}},
    // the two gradient colours and the swap button between them
    {Kind::Label, {382, 106, 84, 20}, Look().sheet(kCaption), {}, {"label_21", "label_22", "label_33", "label_111", "label_122"}},
    {Kind::Label, {574, 106, 97, 20}, Look().sheet(kCaption), {}, {"label_46", "label_52", "label_53", "label_112", "label_139"}},
    {Kind::Label, {424, 130, 45, 45}, kPicker, {}, {"colorPickerBg", "colorPickerKpBg", "colorPickerMoBg", "colorPickerHiBg", "colorPickerFBg"}},
    {Kind::Label, {568, 130, 45, 45}, kPicker, {}, {"colorPickerGradBottom1", "colorPickerGradBottom2", "colorPickerGradBottom3", "colorPickerGradBottom4", "colorPickerGradBottom5"}},
    {Kind::PushButton, {502, 144, 30, 27}, Look().sheet(kSwap), {}, {"swapGradient1", "swapGradient2", "swapGradient3", "swapGradient4", "swapGradient5"}},
    {Kind::Label, {474, 174, 87, 16}, Look().sheet(kSmallCaption), {}, {"label_142", "label_149", "label_158", "label_167", "label_177"}},
    // the target: Background or Border
    {Kind::Label, {432, 196, 37, 49}, Look().sheet(kSmallCaption), {}, {"label_143", "label_157", "label_159", "label_168", "label_183"}},
    {Kind::Radio, {478, 200, 105, 17}, Look().sheet(kCaption).check(true), {}, {"backgroundLeft", "backgroundCenter", "backgroundRight", "backgroundHi", "backgroundHi_2"}},
    {Kind::Radio, {478, 224, 93, 17}, Look().sheet(kCaption).check(false), {}, {"borderLeft", "borderCenter", "borderRight", "borderHi", nullptr}},
    // the gradient shape: six swatches and the shape slider
    {Kind::Label, {691, 70, 53, 35}, Look().sheet(kSmallCaption), {}, {"label_141", "label_154", "label_162", "label_169", "label_182"}},
    {Kind::Label, {754, 46, 25, 25}, Look().sheet(kGradSwatch0), {}, {"grad10", "grad20", "grad30", "grad40", "grad50"}},
    {Kind::Label, {780, 46, 25, 25}, Look().sheet(kGradSwatch1), {}, {"grad11", "grad21", "grad31", "grad41", "grad51"}},
    {Kind::Label, {806, 46, 25, 25}, Look().sheet(kGradSwatch2), {}, {"grad12", "grad22", "grad32", "grad42", "grad52"}},
    {Kind::Label, {832, 46, 25, 25}, Look().sheet(kGradSwatch3), {}, {"grad13", "grad23", "grad33", "grad43", "grad53"}},
    {Kind::Label, {858, 46, 25, 25}, Look().sheet(kGradSwatch4), {}, {"grad14", "grad24", "grad34", "grad44", "grad54"}},
    {Kind::Label, {884, 46, 25, 25}, Look().sheet(kGradSwatch5), {}, {"grad15", "grad25", "grad35", "grad45", "grad55"}},
    {Kind::Slider, {762, 78, 141, 27}, Look(), kShapeSliderShort, {"hoSlider1", "hoSlider2", "hoSlider3", "hoSlider4", "hoSlider5"}},
    // the gradient stop: scale and slider
    {Kind::Label, {691, 132, 49, 35}, Look().sheet(kSmallCaption), {}, {"label_60", "label_155", "label_161", "label_171", "label_178"}},
    {Kind::Label, {764, 122, 12, 17}, Look().sheet(kScale), {}, {"label_146", "label_151", "label_165", "label_173", "label_176"}},
    {Kind::Label, {829, 122, 12, 17}, Look().sheet(kScale), {}, {"label_145", "label_150", "label_166", "label_175", "label_184"}},
    {Kind::Label, {892, 122, 17, 17}, Look().sheet(kScale), {}, {"label_144", "label_153", "label_163", "label_174", "label_179"}},
    {Kind::Slider, {762, 138, 141, 27}, Look(), kStopSlider, {"slider1", "slider2", "slider3", "slider4", "slider5"}},
    // the border width: scale, slider and spin box
    {Kind::Label, {691, 200, 45, 35}, Look().sheet(kSmallCaption), {}, {"label_62", "label_156", "label_160", "label_170", nullptr}},
    {Kind::Label, {764, 192, 12, 17}, Look().sheet(kScale), {}, {"label_11", "label_19", "label_27", "label_40", nullptr}},
    {Kind::Label, {829, 192, 12, 17}, Look().sheet(kScale), {}, {"label_120", "label_152", "label_164", "label_172", nullptr}},
    {Kind::Label, {892, 192, 17, 17}, Look().sheet(kScale), {}, {"label_13", "label_18", "label_32", "label_42", nullptr}},
    {Kind::Slider, {762, 208, 141, 27}, Look(), kWidthSlider, {"sliderBorderWidth1", "sliderBorderWidth2", "sliderBorderWidth3", "sliderBorderWidth4", nullptr}},
    {Kind::SpinBox, {936, 206, 42, 22}, Look(), kWidthSpin99, {"spinBox1", "spinBox2", "spinBox3", "spinBox4", nullptr}},
    {Kind::Label, {916, 230, 65, 16}, Look().sheet(kRange), {}, {"label_17", "label_51", "label_70", "label_126", nullptr}},
};

// Where one page departs from the layout: another place, other settings or
// another slider set-up.
struct RoleOverride {
    // Object name matched with strcmp against a role's name for the page being built.
    const char *name;
    // New geometry; it is used only when moves is true, because a default QRect() cannot mean
    // "keep the layout's place".
    QRect geometry;
    // Set only by at(), so that with() entries leave the role's geometry alone.
    bool moves = false;
    // Replacement look; it is applied only when restyles is set, since Look() is also a valid
    // look.
    Look look;
    bool restyles = false;
    // Replacement slider set-up; nullptr keeps the role's range. It points at one of the constexpr
    // ranges in this file.
    const Range *slider = nullptr;

    // Returns a patched copy so entries can be chained in a constant expression; the override
    // itself is never changed.
    constexpr RoleOverride restyle(const Look &l) const { RoleOverride o = *this; o.look = l; o.restyles = true; return o; }
    // Patched copy with another slider range; geometry and look flags stay as they were.
    constexpr RoleOverride slide(const Range *s) const { RoleOverride o = *this; o.slider = s; return o; }
};
// Starts an override that keeps the role's place; chain restyle or slide onto it.
constexpr RoleOverride with(const char *name) { return RoleOverride{name, QRect(), false, Look(), false, nullptr}; }
// Starts an override that moves the widget to geometry. For example, at("label_46", {574, 106, 79,
// 20}) narrows the Keys caption from width 97 to 79.
constexpr RoleOverride at(const char *name, QRect geometry) { return RoleOverride{name, geometry, true, Look(), false, nullptr}; }

// buildRegionPage scans this whole table for each role. Every entry whose name matches is applied
// in table order, so if a name appeared twice, the later entry would win for the fields it sets.
// label_55 shows one entry both moving and restyling: {0, -2} with kSheet_label_55.
const RoleOverride kRegionPageOverrides[] = {
    // where each page sheet lies (it always covers the whole page)
    at("label_55", {0, -2, 1006, 271}).restyle(Look().sheet(kSheet_label_55)),
    at("label_43", {0, -4, 1006, 271}),
    at("label_56", {-4, -2, 1006, 271}),
    at("label_57", {-2, -4, 1006, 271}),
    at("label_24", {0, -6, 1006, 271}),
    // the heading of the Mouseover page has its declarations in another order
    with("label_34").restyle(Look().sheet(kSheet_label_34)),
    // Keys and Highlight have the wider Russian flag; the ABC Bar page, without
    // Latin flag and picker, has its Russian flag and picker higher and further left
    at("imgRussian", {624, 40, 36, 25}),
    at("imgRussianHighlight", {624, 40, 36, 25}),
    at("imgRussianAbc", {552, 20, 36, 25}),
    at("colorPickerF", {494, 12, 45, 45}),
    // "Gradient 2" is narrower on Keys, Highlight and ABC Bar
    at("label_46", {574, 106, 79, 20}),
    at("label_112", {574, 106, 79, 20}),
    at("label_139", {574, 106, 79, 20}),
    // on the Keys page neither target is checked in the form
    with("backgroundLeft").restyle(Look().sheet(kCaption).check(false)),
    with("borderLeft").restyle(Look().sheet(kCaption)),
    // the Keys page has its own radial swatches
    with("grad14").restyle(Look().sheet(kSheet_grad14)),
    with("grad15").restyle(Look().sheet(kSheet_grad15)),
    // Keys and Highlight step the shape slider by one per page step
    with("hoSlider1").slide(&kShapeSliderFull),
    with("hoSlider4").slide(&kShapeSliderFull),
};

// The preview key of a page: four labels on one spot, the background at the
// bottom and the Latin, upper-case and lower-case letters over it.
struct PreviewLabel {
    // Object name under which the label is created and later found by the page's stacking list.
    const char *name;
    // Font passed to Look().withFont by buildPreviewKey.
    FontSpec font;
    // Style sheet of the label. Entries may share one; for example, demoLetter2, demoLetter3 and
    // demoLetter2_3 all use kSheet_demoLetter2.
    const char *sheet;
};
// The order of labels matters: buildPreviewKey pairs labels[i] with kPreviewAlign[i] and creates
// them from background to lower case.
struct PreviewKey {
    PreviewLabel labels[4]; // background, Latin, upper case, lower case
};
// Alignment for each label slot. Background and Latin sit top-left, upper case top-right and lower
// case bottom-right, so the three letters share one 80 x 80 box without overlapping.
// buildPresetKey reuses slots 1 to 3 and leaves slot 0 alone.
const int kPreviewAlign[4] = {
    Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom,
};
// Keys, Keypress, Mouseover, Highlight, then the rainbow brush of the Paint page.
const PreviewKey kPreviewKeys[] = {
    {{{"demoLetter1Bg", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter1Bg}, {"demoLetter1_2", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter1_2}, {"demoLetter3_2", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter3_2}, {"demoLetter2_2", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2_2}}},
    {{{"demoLetterCenterBG", FontSpec("Calibri"), kSheet_demoLetterCenterBG}, {"demoLetter1", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter1}, {"demoLetter2", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2}, {"demoLetter3", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2}}},
    {{{"demoLetterRightBg", FontSpec("Calibri"), kSheet_demoLetterRightBg}, {"demoLetter1_3", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter1_3}, {"demoLetter2_3", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2}, {"demoLetter3_3", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2}}},
    {{{"demoLetterHiBg", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetterHiBg}, {"demoLetterHiE", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetterHiE}, {"demoLetterHiUpD", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetterHiUpD}, {"demoLetterHiLowD", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetterHiLowD}}},
    {{{"demoLetter4Bg", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter1Bg}, {"demoLetter4English", FontSpec("Calibri", 20).plainWeight(), kSheet_demoLetter4English}, {"demoLetter4UpperCase", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter3_2}, {"demoLetter4LowerCase", FontSpec("Arial Unicode MS", 20).plainWeight(), kSheet_demoLetter2_2}}},
};

// What only one region page has: its region picture and decorations, the
// notes of the Keys page and the drill cells of the ABC Bar page.
const Row kKeysExtras[] = {
    {Kind::Label, "label_36", {138, 108, 63, 37}, Look().sheet(kWordPicture).pix(":/new/prefix1/key.png").scaled()},
    {Kind::Label, "mouse_7", {154, 194, 25, 2}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheet_mouse_7).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "label_259", {658, 240, 248, 16}, Look().sheet(kItalicNote)},
    {Kind::Label, "label_297", {652, 238, 16, 14}, Look().sheet(kAsterisk)},
    {Kind::Label, "label_260", {868, 36, 16, 14}, Look().sheet(kAsterisk)},
};
// Keypress extras: the page picture and the push picture under it. The push picture is centred,
// not scaled.
const Row kKeypressExtras[] = {
    {Kind::Label, "label_148", {106, 108, 131, 37}, Look().sheet(kSheet_label_148).pix(":/new/prefix1/keyPress.png").scaled()},
    {Kind::Label, "label_147", {129, 147, 80, 53}, Look().sheet(kSheet_label_147).pix(":/new/prefix1/push.png").align(Qt::AlignCenter)},
};
// Mouseover extras: the page picture and three mouse decorations next to the legend glyph.
// mouse_12 reuses the Keys page's kSheet_mouse_7.
const Row kMouseoverExtras[] = {
    {Kind::Label, "label_39", {102, 108, 147, 32}, Look().sheet(kSheet_label_148).pix(":/new/prefix1/mouseOver.png").scaled()},
    {Kind::Label, "mouse_12", {156, 194, 25, 2}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheet_mouse_7).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "mouse_4", {144, 178, 19, 16}, Look().withFont(FontSpec("Wingdings 3", 16).plainWeight()).tracking().sheet(kSheet_mouse_4).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "mouse_10", {172, 174, 35, 21}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheet_mouse_10).pix(":/new/prefix1/mouse2.png").scaled().align(Qt::AlignLeft | Qt::AlignVCenter)},
};
// Highlight extras: the centred page picture and one underline-sized label (25 x 2).
const Row kHighlightExtras[] = {
    {Kind::Label, "label_47", {96, 108, 160, 36}, Look().sheet(kWordPicture).pix(":/new/prefix1/highlight.png").scaled().align(Qt::AlignCenter)},
    {Kind::Label, "mouse_16", {154, 194, 25, 2}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheet_mouse_16).align(Qt::AlignLeft | Qt::AlignVCenter)},
};
// ABC Bar extras: the alphabet-bar picture and three 35 x 35 drill cells at x 462, 500 and 538.
// Each step is 38, so the cells are 3 px apart.
const Row kAbcBarExtras[] = {
    {Kind::Label, "label_48", {24, 108, 292, 36}, Look().sheet(kSheet_label_48).pix(":/new/prefix1/AlphabetBarFinished.png").scaled()},
    {Kind::Label, "dem1", {462, 82, 35, 35}, kDrillCell.sheet(kSheet_dem1).shadow(QFrame::Plain).lineW(1).midLineW(0).format(Qt::AutoText)},
    {Kind::Label, "dem6", {500, 82, 35, 35}, kDrillCell.sheet(kSheet_dem6)},
    {Kind::Label, "dem2", {538, 82, 35, 35}, kDrillCell.sheet(kSheet_dem2)},
};

// ---------------------------------------------------------------- pages 6 to 10

const Row kWallpaperPage[] = {
    {Kind::Label, "colorMadness_18", {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Label, "label_310", {116, 218, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_311", {190, 221, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled()},
    {Kind::Frame, "line_19", {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_317", {130, 230, 6, 4}, Look().sheet(kDot)},
    {Kind::Label, "colorPickerD_16", {150, 223, 30, 30}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "label_26", {94, 108, 151, 37}, Look().sheet(kPagePicture).pix(":/new/prefix1/wallpaper.png").scaled()},
    {Kind::Label, "label_65", {-2, -6, 1006, 271}, Look().sheet(kPageSheet)},
};

// The preview key of the brush is kPreviewKeys[4].
const Row kPaintPage[] = {
    {Kind::Label, "label_191", {691, 132, 49, 35}, Look().sheet(kSmallCaption)},
    {Kind::Label, "label_30", {764, 192, 12, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_45", {892, 192, 17, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_71", {916, 230, 65, 16}, Look().sheet(kTricksItalic)},
    {Kind::Label, "label_54", {574, 106, 97, 20}, Look().sheet(kCaption)},
    {Kind::Label, "label_194", {474, 174, 87, 16}, Look().sheet(kSmallCaption)},
    {Kind::Label, "label_186", {22, 230, 6, 4}, Look().sheet(kDot)},
    {Kind::Label, "colorPickerD_5", {42, 223, 30, 30}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "colorMadness_12", {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Label, "label_189", {691, 70, 53, 35}, Look().sheet(kSmallCaption)},
    {Kind::Label, "label_195", {829, 122, 12, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_185", {764, 122, 12, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_98", {114, 74, 112, 37}, Look().sheet(kWordPicture).pix(":/new/prefix1/paint.png").scaled()},
    {Kind::Label, "label_35", {382, 6, 70, 20}, Look().sheet(kSheet_label_34)},
    {Kind::Label, "label_44", {382, 106, 84, 20}, Look().sheet(kCaption)},
    {Kind::Label, "label_190", {8, 218, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_192", {432, 196, 37, 49}, Look().sheet(kSmallCaption)},
    {Kind::Frame, "line_14", {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_41", {82, 221, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled()},
    {Kind::Label, "label_193", {691, 200, 45, 35}, Look().sheet(kSmallCaption)},
    {Kind::Label, "label_188", {829, 192, 12, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_187", {892, 122, 17, 17}, Look().sheet(kScale)},
    {Kind::Label, "label_104", {252, 222, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled()},
    {Kind::Radio, "rainbowEnglish_3", {228, 230, 17, 17}, Look()},
    {Kind::Label, "imgEnglishRainbow", {382, 40, 35, 25}, Look().sheet(kFlag).pix(":/new/prefix1/english.gif").scaled().align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Radio, "rainbowEnglish", {408, 67, 57, 17}, Look()},
    {Kind::Label, "imgRussianRainbow", {624, 40, 36, 25}, Look().sheet(kFlag).pix(":/new/prefix1/russianFlag.gif").scaled().align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Radio, "rainbowUppercase", {576, 67, 72, 17}, Look()},
    {Kind::Radio, "rainbowLowercase", {576, 88, 72, 17}, Look()},
    {Kind::Label, "label_96", {192, 218, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_108", {206, 230, 6, 4}, Look().sheet(kDot)},
    {Kind::Radio, "rainbowBorder", {478, 224, 93, 17}, Look().sheet(kRadioCaption)},
    {Kind::Radio, "rainbowBackground", {478, 200, 107, 17}, Look().sheet(kRadioCaption).check(true)},
    {Kind::Label, "colorPickerGradBottom8", {568, 130, 45, 45}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "colorPickerRainbowBg", {424, 130, 45, 45}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::PushButton, "swapGradient8", {502, 144, 30, 27}, Look().sheet(kSwap)},
    {Kind::Label, "grad81", {780, 46, 25, 25}, Look().sheet(kGradSwatch1)},
    {Kind::Label, "grad83", {832, 46, 25, 25}, Look().sheet(kGradSwatch3)},
    {Kind::Slider, "hoSlider8", {762, 78, 141, 27}, Look(), kShapeSliderPaint},
    {Kind::Label, "grad84", {858, 46, 25, 25}, Look().sheet(kGradSwatch4)},
    {Kind::Label, "grad85", {884, 46, 25, 25}, Look().sheet(kGradSwatch5)},
    {Kind::Label, "grad82", {806, 46, 25, 25}, Look().sheet(kGradSwatch2)},
    {Kind::Label, "grad80", {754, 46, 25, 25}, Look().sheet(kGradSwatch0)},
    {Kind::Slider, "sliderBorderWidth8", {762, 208, 141, 27}, Look(), kWidthSliderFull},
    {Kind::Slider, "slider8", {762, 138, 141, 27}, Look(), kStopSliderFull},
    {Kind::SpinBox, "spinBox8", {936, 206, 42, 22}, Look(), kWidthSpin99},
    {Kind::Label, "label_64", {-2, -6, 1006, 271}, Look().sheet(kPageSheet)},
    {Kind::CheckBox, "rainbowBoth", {608, 236, 53, 17}, Look().sheet(kRadioCaption)},
    {Kind::Label, "label_196", {596, 189, 85, 43}, Look().sheet(kSmallCaption)},
    {Kind::Frame, "line_17", {588, 190, 3, 60}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Frame, "line_18", {682, 190, 3, 60}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_284", {224, 145, 73, 44}, Look().sheet(kBridge).pix(":/new/prefix1/bridge2.png").scaled()},
    {Kind::CheckBox, "bridgeTop", {36, 195, 110, 17}, Look()},
    {Kind::Label, "label_285", {38, 145, 73, 44}, Look().sheet(kBridge).pix(":/new/prefix1/bridge2.png").scaled()},
    {Kind::CheckBox, "bridgeBottom", {222, 195, 128, 17}, Look()},
    {Kind::Label, "label_287", {1, 118, 353, 20}, Look().sheet(kSheet_label_287).align(Qt::AlignCenter)},
    {Kind::Label, "label_290", {724, 6, 258, 18}, Look().sheet(kNote)},
};

// Instructions page: step labels in two columns left and right of line_16 at x 688, plus the page
// title, picture and sheet.
const Row kInstructionsPage[] = {
    {Kind::Label, "label_99", {370, 200, 313, 20}, Look().sheet(kStep)},
    {Kind::Label, "label_94", {370, 110, 221, 20}, Look().sheet(kStep)},
    {Kind::Label, "label_103", {702, 102, 316, 35}, Look().sheet(kStep)},
    {Kind::Label, "label_116", {365, 26, 141, 20}, Look().sheet(kHeading)},
    {Kind::Label, "label_93", {370, 66, 141, 20}, Look().sheet(kStep)},
    {Kind::Label, "label_100", {702, 66, 110, 20}, Look().sheet(kStep)},
    {Kind::Label, "label_97", {370, 154, 157, 20}, Look().sheet(kStep)},
    {Kind::Label, "colorMadness_19", {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Frame, "line_20", {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_31", {84, 168, 173, 30}, Look().sheet(kPagePicture).pix(":/new/prefix1/Instructions.png").scaled()},
    {Kind::Label, "label_63", {-2, -4, 1006, 271}, Look().sheet(kPageSheet)},
    {Kind::Frame, "line_16", {688, 62, 3, 174}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_105", {702, 150, 281, 39}, Look().sheet(kStep)},
    {Kind::Label, "label_109", {702, 204, 250, 38}, Look().sheet(kStep)},
    {Kind::Label, "label_289", {562, 26, 258, 18}, Look().sheet(kNote)},
    {Kind::Label, "label_101", {114, 108, 112, 37}, Look().sheet(kWordPicture).pix(":/new/prefix1/paint.png").scaled()},
};

// Save and Open page: two Open/Save button pairs, for keyboard at x 474 and for paint at x 797.
// Each has an icon and a connector label, and theme-name labels sit under each column.
const Row kSaveOpenPage[] = {
    {Kind::PushButton, "openKeyboard", {474, 92, 101, 23}, Look()},
    {Kind::PushButton, "saveKeyboard", {474, 158, 101, 23}, Look()},
    {Kind::PushButton, "openPaint", {797, 90, 101, 23}, Look()},
    {Kind::PushButton, "savePaint", {797, 158, 101, 23}, Look()},
    {Kind::Label, "label_50", {440, 30, 140, 36}, Look().sheet(kSheet_label_50).pix(":/new/prefix1/keyboard.png").scaled()},
    {Kind::Label, "label_61", {798, 30, 84, 29}, Look().sheet(kHeadingPicture).pix(":/new/prefix1/paint.png").scaled()},
    {Kind::Label, "openFolderHighlight_2", {440, 86, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "openFolderHighlight_3", {762, 86, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "openFolderHighlight_4", {762, 154, 25, 25}, Look().pix(":/new/prefix1/saveFile.png").scaled()},
    {Kind::Label, "openFolderHighlight_5", {440, 154, 25, 25}, Look().pix(":/new/prefix1/saveFile.png").scaled()},
    {Kind::Label, "radioLineKeys_3", {444, 168, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeys_4", {768, 168, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeys_5", {446, 102, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeys_6", {770, 100, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "label_81", {0, -2, 1025, 359}, Look().sheet(kPageSheet)},
    {Kind::Label, "label_85", {438, 264, 719, 217}, Look().sheet(kSheet_label_85)},
    {Kind::Frame, "line_15", {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "colorMadness_13", {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Frame, "line_22", {676, 54, 3, 174}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_286", {226, 108, 90, 33}, Look().pix(":/new/prefix1/save.png").scaled()},
    {Kind::Label, "label_288", {24, 108, 86, 42}, Look().pix(":/new/prefix1/open.png").scaled()},
    {Kind::Label, "openFolderHighlight_6", {176, 170, 25, 25}, Look().pix(":/new/prefix1/saveFile.png").scaled()},
    {Kind::Label, "openFolderHighlight_7", {134, 170, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "keyboardTheme", {374, 236, 298, 20}, Look().sheet(kSheet_keyboardTheme).align(Qt::AlignCenter)},
    {Kind::Label, "paintTheme", {698, 236, 298, 20}, Look().sheet(kSheet_paintTheme).align(Qt::AlignCenter)},
    {Kind::Label, "keyboardTheme_3", {374, 192, 298, 20}, Look().sheet(kSheet_keyboardTheme_3).align(Qt::AlignCenter)},
    {Kind::Label, "paintTheme_3", {698, 192, 298, 20}, Look().sheet(kSheet_paintTheme_3).align(Qt::AlignCenter)},
    {Kind::Label, "paintTheme_2", {797, 216, 101, 16}, Look().sheet(kSheet_paintTheme_2)},
    {Kind::Label, "keyboardTheme_2", {474, 216, 101, 16}, Look().sheet(kSheet_keyboardTheme_2)},
};

// The three colour presets, each a stack of 54 x 54 labels whose topmost
// (lower-case) label is the click target.
struct PresetKey {
    // Left edge of all four labels of the key. buildPresetKey fixes y at 70 and the size at 54 x
    // 54.
    int x;
    struct {
        // Object name of one label of the stack; the order is background, Latin, upper case, lower
        // case.
        const char *name;
        // Style sheet for that label; the alignment comes from kPreviewAlign, not from here.
        const char *sheet;
    } labels[4]; // background, Latin, upper case, lower case
};
// Presets sit 322 px apart (124, 446, 768). The lower-case names are not in numeric order: the
// second preset's lower-case label is theme3_6, which kStack_tab_2 raises after theme2, so it
// stays the topmost of that stack.
const PresetKey kPresetKeys[] = {
    {124, {{"theme1Bg", kSheet_theme1Bg}, {"theme2_2", kSheet_theme2_2}, {"theme3_5", kSheet_theme3_5}, {"theme1", kSheet_theme1}}},
    {446, {{"theme2Bg", kSheet_theme2Bg}, {"theme2_3", kSheet_theme2_3}, {"theme2", kSheet_theme2}, {"theme3_6", kSheet_theme3_6}}},
    {768, {{"theme3Bg", kSheet_theme3Bg}, {"theme3_4", kSheet_theme3_4}, {"theme3_8", kSheet_theme3_8}, {"theme3", kSheet_theme3}}},
};

// Themes page rows: the sheet, headings, the lines describing each preset, dividers and theme3_7.
// theme3_7 spans 760..830 by 62..132, around the third preset. It is raised before theme3Bg and
// that stack's other labels, so it stays beneath them.
const Row kThemesPage[] = {
    {Kind::Label, "label_59", {0, 0, 1006, 271}, Look().sheet(kPageSheet)},
    {Kind::Label, "label_86", {728, 30, 134, 29}, Look().sheet(kSheet_label_86).pix(":/new/prefix1/clickKeyToSet.png").scaled()},
    {Kind::Label, "label_83", {402, 24, 200, 34}, Look().sheet(kHeadingPicture).pix(":/new/prefix1/installedThemes.png").scaled()},
    {Kind::Label, "colorMadness_14", {6, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Label, "label_66", {36, 126, 89, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_67", {36, 142, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_68", {36, 162, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_69", {36, 182, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_74", {182, 222, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_75", {182, 182, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_76", {182, 142, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_77", {182, 126, 89, 19}, Look().sheet(kSheet_label_77)},
    {Kind::Label, "label_78", {182, 162, 119, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_79", {36, 222, 95, 17}, Look().sheet(kPresetLine)},
    {Kind::Frame, "line_23", {324, 136, 3, 115}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_72", {354, 182, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_80", {500, 182, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_82", {500, 126, 89, 19}, Look().sheet(kPresetHeading)},
    {Kind::Frame, "line_24", {642, 136, 3, 115}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_73", {354, 142, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_87", {500, 162, 119, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_88", {500, 222, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_90", {500, 142, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_91", {354, 126, 89, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_92", {354, 162, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_95", {672, 190, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_102", {818, 190, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_107", {818, 126, 142, 19}, Look().sheet(kPresetHeading)},
    {Kind::Frame, "line_25", {1004, 113, 3, 134}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_113", {672, 146, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_117", {818, 168, 119, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_119", {818, 146, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_123", {672, 126, 89, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_124", {672, 168, 117, 19}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_125", {36, 202, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_127", {182, 202, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_129", {500, 202, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_130", {354, 202, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_137", {818, 212, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_180", {672, 212, 117, 17}, Look().sheet(kPresetLine)},
    {Kind::Label, "label_202", {672, 238, 108, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_224", {818, 238, 126, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_231", {500, 238, 112, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_232", {354, 238, 110, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_233", {182, 238, 116, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "label_234", {36, 238, 102, 19}, Look().sheet(kPresetHeading)},
    {Kind::Label, "theme3_7", {760, 62, 70, 70}, Look().sheet(kSheet_theme3_7).align(Qt::AlignRight | Qt::AlignBottom)},
};

// ---------------------------------------------------------------- stacking

// Every page raises all its children once; these are their final stackings,
// bottom to top.
const char *const kStack_tab1111[] = {
    "label_55", "demoLetter1Bg", "label_28", "mouse_7", "colorPickerBg",
    "label_62", "colorPickerE", "swapGradient1", "demoLetter2_2", "imgEnglish",
    "label_36", "borderLeft", "label_60", "colorPickerD", "imgRussian",
    "label_21", "colorMadness_7", "demoLetter3_2", "demoLetter1_2", "grad11",
    "grad12", "grad14", "label_46", "grad10", "grad13",
    "hoSlider1", "grad15", "label_141", "label_11", "colorPickerGradBottom1",
    "label_17", "sliderBorderWidth1", "label_13", "label_120", "slider1",
    "spinBox1", "backgroundLeft", "label_142", "label_143", "label_144",
    "label_145", "label_146", "line_9", "label_3", "colorPickerD_2",
    "label_115", "label_114", "label_259", "label_260", "label_297",
};

// Keypress page, sheet label_43 lowest; label_132, the dot of the mouse glyph, ends on top.
const char *const kStack_tab2111[] = {
    "label_43", "demoLetterCenterBG", "demoLetter1", "demoLetter2", "label_147",
    "label_148", "colorMadness_8", "line_10", "colorPickerKpE", "colorPickerKpD",
    "imgRussian_2", "imgEnglish_2", "label_22", "label_29", "demoLetter3",
    "swapGradient2", "sliderBorderWidth2", "label_52", "colorPickerKpBg", "slider2",
    "colorPickerGradBottom2", "borderCenter", "backgroundCenter", "label_149", "label_150",
    "label_18", "label_151", "label_152", "label_19", "label_153",
    "label_154", "label_155", "label_156", "spinBox2", "label_51",
    "grad23", "grad20", "grad21", "hoSlider2", "grad22",
    "grad25", "grad24", "label_157", "colorPickerD_3", "label_128",
    "label_20", "label_132",
};

// Mouseover page. Its sheet label_56 is first, and the glyph label_134 comes right after it,
// before the preview background.
const char *const kStack_tab3[] = {
    "label_56", "label_134", "demoLetterRightBg", "grad31", "imgEnglish_3",
    "colorPickerMoD", "colorPickerGradBottom3", "demoLetter2_3", "colorPickerMoBg", "grad30",
    "demoLetter3_3", "grad32", "label_39", "grad35", "grad33",
    "mouse_12", "label_34", "swapGradient3", "backgroundRight", "colorPickerMoE",
    "colorMadness_9", "imgRussian_3", "grad34", "borderRight", "label_53",
    "mouse_4", "demoLetter1_3", "mouse_10", "hoSlider3", "label_133",
    "label_37", "colorPickerD_4", "line_11", "label_70", "slider3",
    "spinBox3", "sliderBorderWidth3", "label_158", "label_159", "label_160",
    "label_161", "label_162", "label_163", "label_27", "label_164",
    "label_165", "label_32", "label_166", "label_33",
};

// Highlight page. The sheet is lowest, then the preview background demoLetterHiBg; label_175 ends
// on top.
const char *const kStack_tab_4[] = {
    "label_57", "demoLetterHiBg", "colorPickerD_6", "colorMadness_10", "line_12",
    "label_38", "label_135", "label_136", "label_47", "mouse_16",
    "label_111", "colorPickerHiE", "colorPickerHiBg", "colorPickerHiD", "demoLetterHiUpD",
    "imgRussianHighlight", "imgEnglishHighlight", "swapGradient4", "demoLetterHiE", "backgroundHi",
    "borderHi", "demoLetterHiLowD", "colorPickerGradBottom4", "label_112", "label_89",
    "label_167", "label_168", "grad45", "grad44", "slider4",
    "grad41", "label_126", "hoSlider4", "grad40", "grad43",
    "sliderBorderWidth4", "spinBox4", "grad42", "label_169", "label_170",
    "label_171", "label_172", "label_40", "label_173", "label_174",
    "label_42", "label_175",
};

// ABC Bar page. Its list has no preview labels, since buildColourTabs builds no preview key for
// it. imgRussianAbc is raised last.
const char *const kStack_tab_5[] = {
    "label_24", "label_176", "label_177", "label_178", "colorMadness_11",
    "label_121", "label_122", "label_138", "label_49", "label_179",
    "label_182", "line_13", "label_139", "label_140", "label_183",
    "colorPickerD_7", "label_184", "label_48", "colorPickerF", "dem1",
    "swapGradient5", "dem6", "colorPickerGradBottom5", "dem2", "colorPickerFBg",
    "hoSlider5", "grad51", "grad52", "grad54", "grad55",
    "grad53", "grad50", "slider5", "backgroundHi_2", "imgRussianAbc",
};

// Wallpaper page, one name for each row of kWallpaperPage. Its sheet label_65 is placed lowest
// even though the table lists it last.
const char *const kStack_tab[] = {
    "label_65", "colorMadness_18", "label_310", "label_311", "line_19",
    "label_317", "colorPickerD_16", "label_26",
};

// Paint page. The sheet label_64 is lowest, and the legend glyph label_190 sits below the brush
// preview key, whose background is raised before its letters.
const char *const kStack_tab_3111[] = {
    "label_64", "label_190", "demoLetter4Bg", "demoLetter4UpperCase", "demoLetter4LowerCase",
    "demoLetter4English", "label_191", "label_30", "label_45", "label_71",
    "label_54", "label_194", "label_186", "colorPickerD_5", "colorMadness_12",
    "label_189", "label_195", "label_185", "label_98", "label_35",
    "label_44", "label_192", "line_14", "label_41", "label_193",
    "label_188", "label_187", "label_104", "rainbowEnglish_3", "imgEnglishRainbow",
    "rainbowEnglish", "imgRussianRainbow", "rainbowUppercase", "rainbowLowercase", "label_96",
    "label_108", "rainbowBorder", "rainbowBackground", "colorPickerGradBottom8", "colorPickerRainbowBg",
    "swapGradient8", "grad81", "grad83", "hoSlider8", "grad84",
    "grad85", "grad82", "grad80", "sliderBorderWidth8", "slider8",
    "spinBox8", "rainbowBoth", "label_196", "line_17", "line_18",
    "label_284", "bridgeTop", "label_285", "bridgeBottom", "label_287",
    "label_290",
};

// Instructions page; sheet label_63 first, the paint picture label_101 last.
const char *const kStack_tab_6[] = {
    "label_63", "label_99", "label_94", "label_103", "label_116",
    "label_93", "label_100", "label_97", "colorMadness_19", "line_20",
    "label_31", "line_16", "label_105", "label_109", "label_289",
    "label_101",
};

// Save and Open page. The connector labels are raised right after the sheet, so the buttons and
// icons created near them come out above them.
const char *const kStack_tab_4111[] = {
    "label_81", "radioLineKeys_6", "radioLineKeys_4", "radioLineKeys_3", "radioLineKeys_5",
    "openKeyboard", "saveKeyboard", "openPaint", "savePaint", "label_50",
    "label_61", "openFolderHighlight_2", "openFolderHighlight_3", "openFolderHighlight_4", "openFolderHighlight_5",
    "label_85", "line_15", "colorMadness_13", "line_22", "label_286",
    "label_288", "openFolderHighlight_6", "openFolderHighlight_7", "keyboardTheme", "paintTheme",
    "keyboardTheme_3", "paintTheme_3", "paintTheme_2", "keyboardTheme_2",
};

// Themes page. Each preset's four labels appear bottom to top, with the lower-case one last.
// Presets one and two are raised in the middle of the list, while the third preset's labels close
// it, above theme3_7.
const char *const kStack_tab_2[] = {
    "label_59", "colorMadness_14", "label_86", "theme2Bg", "label_83",
    "theme1Bg", "label_66", "label_67", "label_68", "label_69",
    "label_74", "label_75", "label_76", "label_77", "label_78",
    "label_79", "line_23", "label_72", "label_80", "label_82",
    "line_24", "label_73", "label_87", "label_88", "label_90",
    "label_91", "label_92", "label_95", "label_102", "label_107",
    "line_25", "label_113", "label_117", "label_119", "label_123",
    "label_124", "label_125", "label_127", "label_129", "label_130",
    "label_137", "label_180", "label_202", "label_224", "theme2_3",
    "theme3_6", "theme2", "theme2_2", "theme3_5", "theme1",
    "label_231", "label_232", "label_233", "label_234", "theme3_7",
    "theme3Bg", "theme3_4", "theme3_8", "theme3",
};

// ---------------------------------------------------------------- builders

void buildRegionPage(Ui::quorvane &ui, QWidget *page, int index)
{
    // index must be 0..4, the bound of Role::names. Roles whose entry for this page is nullptr
    // create nothing.
    for (const Role &role : kRegionRoles) {
        const char *name = role.names[index];
        if (!name)
            continue;
        // Starts from the shared layout. Range is copied too, so non-slider roles pass an empty {}
        // range through to buildRow.
        Row row{role.kind, name, role.geometry, role.look, role.range};
        // Linear scan of all overrides for each role, without stopping at the first match.
        // Example: page 0, role with kShapeSliderShort, name hoSlider1; the entry
        // with("hoSlider1").slide(&kShapeSliderFull) matches, and the slider is built with the
        // Full range at the layout's place.
        for (const RoleOverride &o : kRegionPageOverrides) {
            // strcmp returns nonzero when the names differ, so only exact matches pass; object
            // names from the other pages never match.
            if (std::strcmp(o.name, name))
                continue;
            // Each flag is checked separately, so one entry can move and restyle at once. For
            // label_55, the sheet lands at {0, -2, 1006, 271} with kSheet_label_55.
            if (o.moves)
                row.geometry = o.geometry;
            if (o.restyles)
                row.look = o.look;
            if (o.slider)
                row.range = *o.slider;
        }
        // The row is created only after every override is applied, so buildRow sees the final
        // geometry, look and range.
        buildRow(ui, page, row);
    }
}

// All four labels share the rect (478, 60, 80, 80) and are created background first. The Paint
// page also calls this for its brush key, which therefore sits at the same place.
void buildPreviewKey(Ui::quorvane &ui, QWidget *page, const PreviewKey &key)
{
    // The bound 4 matches both PreviewKey::labels and kPreviewAlign.
    for (int i = 0; i < 4; ++i) {
        const PreviewLabel &l = key.labels[i];
        // The look is built from scratch for each label: font from the table, boxed frame, margin
        // 0 and indent -1. The slot alignment is the only thing that differs by position.
        const Look look = Look().withFont(l.font).tracking().sheet(l.sheet).shape(QFrame::Box)
                              .align(kPreviewAlign[i]).withMargin(0).withIndent(-1);
        buildRow(ui, page, Row{Kind::Label, l.name, QRect(478, 60, 80, 80), look});
    }
}

// Lays the four labels of one preset on the same 54 x 54 square at (key.x, 70). For x = 446, every
// label of the second preset gets QRect(446, 70, 54, 54).
void buildPresetKey(Ui::quorvane &ui, QWidget *page, const PresetKey &key)
{
    for (int i = 0; i < 4; ++i) {
        Look look = Look().sheet(key.labels[i].sheet);
        // Slot 0, the background, keeps the Look's default alignment; slots 1 to 3 take top-left,
        // top-right and bottom-right from kPreviewAlign.
        if (i > 0)
            look = look.align(kPreviewAlign[i]);
        buildRow(ui, page, Row{Kind::Label, key.labels[i].name, QRect(key.x, 70, 54, 54), look});
    }
}

// Creates an empty page under name, registers it with bind and appends it as a tab with no text.
// The tab index is therefore the call order in buildColourTabs.
QWidget *addPage(Ui::quorvane &ui, QTabWidget *tabs, const char *name)
{
    // Created without a parent; QTabWidget::addTab below reparents it into the tab widget's stack,
    // which then owns it.
    auto *page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    bind(ui, name, page);
    // An empty label; the call order alone decides where the page sits among the tabs.
    tabs->addTab(page, QString());
    return page;
}

} // namespace

// Fills ui with the tab widget and every page under central. Each page's build is followed by its
// raiseInOrder call, because that list names widgets created by the calls just before it.
void buildColourTabs(Ui::quorvane &ui, QWidget *central)
{
    // The tab widget is created as a child of central under "tabWidget", with no focus and its own
    // sheet; the pages are added to it below.
    auto *tabs = create<QTabWidget>(ui, central, "tabWidget", QRect(3828, 342, 1019, 262),
                                    Look().noFocus().sheet(kSheet_tabWidget));
    // Tabs run down the east side, with triangular shape and left-side elision for long tab text.
    tabs->setTabPosition(QTabWidget::East);
    tabs->setTabShape(QTabWidget::Triangular);
    tabs->setElideMode(Qt::ElideLeft);

    // Keys page, region index 0. The order is layout roles, preview key, page extras, then
    // stacking; stacking must come last.
    QWidget *page = addPage(ui, tabs, "tab1111");
    buildRegionPage(ui, page, 0);
    buildPreviewKey(ui, page, kPreviewKeys[0]);
    buildRows(ui, page, kKeysExtras);
    raiseInOrder(ui, kStack_tab1111);

    // Keypress page, region index 1. The same sequence, with its own preview key and extras.
    page = addPage(ui, tabs, "tab2111");
    buildRegionPage(ui, page, 1);
    buildPreviewKey(ui, page, kPreviewKeys[1]);
    buildRows(ui, page, kKeypressExtras);
    raiseInOrder(ui, kStack_tab2111);

    // Mouseover page, region index 2.
    page = addPage(ui, tabs, "tab3");
    buildRegionPage(ui, page, 2);
    buildPreviewKey(ui, page, kPreviewKeys[2]);
    buildRows(ui, page, kMouseoverExtras);
    raiseInOrder(ui, kStack_tab3);

    // Highlight page, region index 3.
    page = addPage(ui, tabs, "tab_4");
    buildRegionPage(ui, page, 3);
    buildPreviewKey(ui, page, kPreviewKeys[3]);
    buildRows(ui, page, kHighlightExtras);
    raiseInOrder(ui, kStack_tab_4);

    // ABC Bar page, region index 4. There is no preview key here; its drill cells in kAbcBarExtras
    // take that place.
    page = addPage(ui, tabs, "tab_5");
    buildRegionPage(ui, page, 4);
    buildRows(ui, page, kAbcBarExtras);
    raiseInOrder(ui, kStack_tab_5);

    // Wallpaper page, built only from its Row table.
    page = addPage(ui, tabs, "tab");
    buildRows(ui, page, kWallpaperPage);
    raiseInOrder(ui, kStack_tab);

    // Paint page. The brush preview key is created before the page rows, but kStack_tab_3111 still
    // places the sheet label_64 beneath it.
    page = addPage(ui, tabs, "tab_3111");
    buildPreviewKey(ui, page, kPreviewKeys[4]);
    buildRows(ui, page, kPaintPage);
    raiseInOrder(ui, kStack_tab_3111);

    // Instructions page, built only from its Row table.
    page = addPage(ui, tabs, "tab_6");
    buildRows(ui, page, kInstructionsPage);
    raiseInOrder(ui, kStack_tab_6);

    // Save and Open page, built only from its Row table.
    page = addPage(ui, tabs, "tab_4111");
    buildRows(ui, page, kSaveOpenPage);
    raiseInOrder(ui, kStack_tab_4111);

    // Themes page. The three preset stacks are created before the page rows, and kStack_tab_2 then
    // fixes the order of both groups.
    page = addPage(ui, tabs, "tab_2");
    for (const PresetKey &key : kPresetKeys)
        buildPresetKey(ui, page, key);
    buildRows(ui, page, kThemesPage);
    // The Themes page comes last, so it is the tenth tab.
    raiseInOrder(ui, kStack_tab_2);
}

} // namespace f3
} // namespace qvform
