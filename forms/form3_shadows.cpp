/*
 * Builds form III's Shadows panel and its three game play panels from constant tables. Each widget
 * is a Row handed to buildRow; shadow groups are kept apart in kShadowGroups, and buildGroupFrame
 * resolves each name of a frame's order list there first, then in an extra row table, adding a
 * corner frame's eight widgets right after it. A container's member is read only after its own row
 * has been built, so statement order matters. Afterwards raiseInOrder and raiseOutlineFirst
 * restack siblings, the last raised ending on top.
 */
#include "form3.h"
#include "form_regions.h"
#include "gradient_block.h"
#include "styles_form3.h"
#include "ui_quorvane.h"

#include <QByteArray>
#include <QFrame>
#include <QSlider>

#include <cstring>
#include <iterator>

// The Shadows panel and the three game play panels. Both are made of shadow
// groups: a switch, a colour swatch, a corner frame with four corner radios and
// four corner pictures, a distance slider and its two scale digits "5" and "1".

namespace qvform {
namespace f3 {

namespace {

// Neither range names a minimum. A distance slider ends at 4 and starts at value 2; a tricks
// slider ends at 2 and starts at 0, with its slider position also 0. Both are vertical, where
// TicksAbove is the same value as TicksLeft, and both page steps of 5 exceed their maximums.
constexpr Range kDistanceSlider = Range().max(4).page(5).val(2).orient(Qt::Vertical).ticks(QSlider::TicksAbove);
constexpr Range kTricksSlider = Range().max(2).page(5).val(0).pos(0).orient(Qt::Vertical).ticks(QSlider::TicksAbove);

// ---------------------------------------------------------------- corner frames

// The corner frame of a shadow group, in creation order: the radio of each
// corner at the frame's edge, the corner's picture beside it, so that each
// row reads radio, picture, picture, radio.
struct CornerPart {
    Kind kind;
    const char *word;
    QRect geometry;
    const char *pixmap;
    bool checked; // bottom-right is every group's start corner
};
// Radios in one parent exclude each other by Qt default, so the checked bottom-right radio is the
// single chosen corner of its frame. Each picture sits beside its corner's radio: bottomLeft's
// radio at x 2 and picture at 18, bottomRight's picture at 40 and radio at 62, in a frame 77 wide.
const CornerPart kCornerParts[] = {
    {Kind::Radio, "bottomRight", {62, 30, 15, 17}, nullptr, true},
    {Kind::Radio, "topLeft", {2, 6, 15, 17}, nullptr, false},
    {Kind::Radio, "topRight", {62, 6, 15, 17}, nullptr, false},
    {Kind::Radio, "bottomLeft", {2, 30, 15, 17}, nullptr, false},
    {Kind::Label, "bottomLeftLab", {18, 30, 19, 19}, ":/new/prefix1/bottomLeftPix.png", false},
    {Kind::Label, "topLeftLab", {18, 5, 19, 19}, ":/new/prefix1/topLeftPix.png", false},
    {Kind::Label, "bottomRightLab", {40, 30, 19, 19}, ":/new/prefix1/bottomRightPix.png", false},
    {Kind::Label, "topRightLab", {40, 5, 19, 19}, ":/new/prefix1/topRightPix.png", false},
};

// A corner frame's eight widgets: the radios of the four corners (bottom-right
// checked) and the four corner pictures between them, named with `suffix`.
void buildCorners(Ui::quorvane &ui, QWidget *frame, const char *suffix)
{
    for (const CornerPart &part : kCornerParts) {
        // Suffix QrvKey gives bottomRightQrvKey and topLeftLabQrvKey. The bytes live in name only
        // until this iteration ends, which is why the row is built inside it.
        const QByteArray name = QByteArray(part.word) + suffix;
        Row row{part.kind, name.constData(), part.geometry};
        if (part.kind == Kind::Radio) {
            if (part.checked)
                row.look = row.look.check(true);
        } else {
            // Pictures share the corner picture sheet and take their own pixmap; radios keep a
            // default look apart from the one checked.
            row.look = row.look.sheet(kCornerPicture).pix(part.pixmap);
        }
        buildRow(ui, frame, row);
    }
}

// ---------------------------------------------------------------- shadow groups

struct GroupPart {
    const char *name;
    QRect geometry;
    const char *sheet;
};
// One shadow group's six widgets, with geometry relative to the frame that holds them. The toggle
// becomes a check box, the corner a frame, the slider a distance slider and the other three
// labels. The first digit sits above the slider's top (y 6 against 14) and the second near its
// foot (y 84, the slider ending at 99).
struct ShadowGroup {
    GroupPart toggle; // QCheckBox
    GroupPart swatch; // QLabel
    GroupPart corner; // QFrame holding the corner radios and pictures
    const char *suffix;
    GroupPart slider;
    GroupPart digit5;
    GroupPart digit1;
};

// The nine groups of the Shadows panel, then the four of the game play panels.
const ShadowGroup kShadowGroups[] = {
    {{"textShadowEnglish", {8, 12, 62, 19}, kTransparent},
     {"textShadowEnglishDisplay", {68, 8, 26, 26}, kSwatchA},
     {"frame_13", {4, 44, 77, 52}, nullptr}, "Eng",
     {"sliderTextShadowEng", {108, 14, 27, 85}, nullptr},
     {"label_207", {98, 6, 8, 16}, kScaleDigit}, {"label_208", {98, 84, 8, 16}, kScaleDigit}},
    {{"textShadowQuorvane", {154, 12, 62, 32}, kTransparent},
     {"textShadowQuorvaneDisplay", {216, 8, 26, 26}, kSwatchB},
     {"frame_11", {154, 44, 77, 52}, kCornerWhite}, "QrvKey",
     {"sliderTextShadowQrvKey", {254, 14, 27, 85}, nullptr},
     {"label_209", {246, 6, 10, 16}, kScaleDigit}, {"label_210", {246, 84, 8, 16}, kScaleDigit}},
    {{"textShadowQuorvaneLow", {286, 12, 62, 32}, kTransparent},
     {"textShadowQuorvaneLowDisplay", {348, 8, 26, 26}, kSwatchB},
     {"frame_14", {286, 44, 77, 52}, kCornerWhite}, "QrvLowKey",
     {"sliderTextShadowQrvLowKey", {386, 14, 27, 85}, nullptr},
     {"label_213", {378, 6, 8, 16}, kScaleDigit}, {"label_214", {378, 84, 8, 16}, kScaleDigit}},
    {{"textShadowQuorvaneAbc", {8, 8, 62, 32}, kTransparent},
     {"textShadowQuorvaneAbcDisplay", {66, 8, 26, 26}, kSwatchB},
     {"frame_12", {8, 44, 77, 52}, kCornerWhite}, "QrvAbc",
     {"sliderTextShadowQrvAbc", {110, 14, 27, 85}, nullptr},
     {"label_211", {100, 6, 6, 16}, kScaleDigit}, {"label_212", {100, 84, 6, 16}, kScaleDigit}},
    {{"textShadowQuorvaneLowAbc", {160, 8, 62, 32}, kSheet_textShadowQuorvaneLowAbc},
     {"textShadowQuorvaneLowAbcDisplay", {220, 8, 26, 26}, kSwatchB},
     {"frame_15", {160, 44, 77, 52}, kCornerWhite}, "QrvLowAbc",
     {"sliderTextShadowQrvLowAbc", {258, 14, 27, 85}, nullptr},
     {"label_216", {252, 6, 8, 16}, kScaleDigit}, {"label_215", {252, 84, 8, 16}, kScaleDigit}},
    {{"textShadowQuorvaneAbcBg", {8, 12, 62, 19}, kTransparent},
     {"textShadowQuorvaneAbcBgDisplay", {66, 8, 26, 26}, kSwatchA},
     {"frame_10hkfjftjf", {8, 44, 77, 52}, kCornerWhite}, "Abc",
     {"sliderTextShadowAbcBg", {110, 14, 27, 85}, nullptr},
     {"label_205", {102, 6, 8, 16}, kScaleDigit}, {"label_206", {102, 84, 8, 16}, kScaleDigit}},
    {{"textShadowQuorvaneLowAbcBg", {160, 12, 48, 32}, kTransparent},
     {"textShadowQuorvaneLowAbcBgDisplay", {220, 8, 26, 26}, kSwatchB},
     {"frame_23", {160, 44, 77, 52}, kCornerWhite}, "LowAbc",
     {"sliderTextShadowLowAbcBg", {258, 14, 27, 85}, nullptr},
     {"label_239", {252, 6, 8, 16}, kScaleDigit}, {"label_240", {252, 84, 8, 16}, kScaleDigit}},
    {{"shadowKeys", {8, 12, 44, 19}, kTransparent},
     {"textShadowEnglishBgDisplay", {68, 8, 26, 26}, kSwatchA},
     {"frame_9", {8, 44, 77, 52}, kCornerWhite}, "",
     {"sliderTextShadowKeyboardBg", {108, 14, 27, 85}, nullptr},
     {"label_204", {98, 6, 8, 16}, kScaleDigit}, {"label_203", {98, 84, 8, 16}, kScaleDigit}},
    {{"shadowKeys_2", {154, 12, 48, 19}, kTransparent},
     {"textShadowEnglishBgDisplay_2", {216, 8, 26, 26}, kSwatchA},
     {"frame_31", {154, 44, 77, 52}, kCornerWhite}, "_2",
     {"sliderTextShadowKeyboardBg_2", {254, 14, 27, 85}, nullptr},
     {"label_274", {246, 7, 8, 16}, kScaleDigit}, {"label_273", {246, 84, 8, 16}, kScaleDigit}},
    {{"tsGamePlayText", {16, 39, 62, 19}, kTransparent},
     {"tsDisplayGpText", {80, 34, 26, 26}, kSwatchA},
     {"frame_20", {16, 70, 77, 52}, kCornerWhite}, "GpText",
     {"sliderTsGpText", {120, 40, 27, 85}, nullptr},
     {"label_248", {110, 32, 16, 16}, kScaleDigit}, {"label_238", {110, 110, 16, 16}, kScaleDigit}},
    {{"tsGamePlayBg", {166, 34, 62, 32}, kTransparent},
     {"tsDisplayGpBg", {230, 34, 26, 26}, kSwatchB},
     {"frame_24", {166, 70, 77, 52}, kCornerWhite}, "GpBg",
     {"sliderTsGpBg", {270, 40, 27, 85}, nullptr},
     {"label_249", {260, 32, 16, 16}, kScaleDigit}, {"label_247", {260, 110, 16, 16}, kScaleDigit}},
    {{"tsGamePlayText_2", {16, 39, 62, 19}, kTransparent},
     {"tsDisplayGpText_2", {80, 34, 26, 26}, kSwatchA},
     {"frame_25", {16, 70, 77, 52}, kCornerWhite}, "GpText_2",
     {"sliderTsGpText_2", {120, 40, 27, 85}, nullptr},
     {"label_261", {110, 32, 16, 16}, kScaleDigit}, {"label_263", {110, 110, 16, 16}, kScaleDigit}},
    {{"tsGamePlayBg_2", {166, 34, 62, 32}, kTransparent},
     {"tsDisplayGpBg_2", {230, 34, 26, 26}, kSwatchB},
     {"frame_26", {166, 70, 77, 52}, kCornerWhite}, "GpBg_2",
     {"sliderTsGpBg_2", {270, 40, 27, 85}, nullptr},
     {"label_262", {260, 32, 16, 16}, kScaleDigit}, {"label_265", {260, 110, 16, 16}, kScaleDigit}},
};

// A group's widget of the given name as a row, or false when no group has it.
// For a corner frame, `corners` is set to the suffix of its corner widgets.
bool groupRow(const char *name, Row &row, const char *&corners)
{
    // Searches the groups in table order and stops at the first matching part. For example,
    // frame_11 gives a Frame row with corners QrvKey, sliderTextShadowEng a Slider with
    // kDistanceSlider, and label_209 a plain label with the scale digit sheet.
    for (const ShadowGroup &g : kShadowGroups) {
        const GroupPart *p = nullptr;
        Kind kind = Kind::Label;
        Range range;
        // Reset on each pass, so a failed search leaves corners null, which buildGroupFrame reads
        // as "no corner widgets".
        corners = nullptr;
        if (!std::strcmp(name, g.toggle.name)) { p = &g.toggle; kind = Kind::CheckBox; }
        else if (!std::strcmp(name, g.swatch.name)) { p = &g.swatch; }
        else if (!std::strcmp(name, g.corner.name)) { p = &g.corner; kind = Kind::Frame; corners = g.suffix; }
        else if (!std::strcmp(name, g.slider.name)) { p = &g.slider; kind = Kind::Slider; range = kDistanceSlider; }
        else if (!std::strcmp(name, g.digit5.name)) { p = &g.digit5; }
        else if (!std::strcmp(name, g.digit1.name)) { p = &g.digit1; }
        if (p) {
            // The look carries only the part's sheet, which is null for frame_13 and for every
            // slider.
            row = Row{kind, p->name, p->geometry, Look().sheet(p->sheet), range};
            return true;
        }
    }
    return false;
}

// Builds a frame's children in the order of `order`: the parts of shadow groups
// (a corner frame with its corner widgets) and, for the names that belong to no
// group, the rows of `others`.
void buildGroupFrame(Ui::quorvane &ui, QWidget *frame, const char *const *order, std::size_t n,
                     const Row *others = nullptr, std::size_t otherCount = 0)
{
    // Each name is resolved on its own: a group part through groupRow, otherwise the last row of
    // others with that name, since the inner loop does not stop at a match. A name found in
    // neither leaves row.name null, and nothing is built for it.
    for (std::size_t i = 0; i < n; ++i) {
        Row row{Kind::Label, nullptr, QRect()};
        const char *corners = nullptr;
        if (!groupRow(order[i], row, corners)) {
            for (std::size_t j = 0; j < otherCount; ++j)
                if (!std::strcmp(others[j].name, order[i]))
                    row = others[j];
        }
        if (!row.name)
            continue;
        QWidget *w = buildRow(ui, frame, row);
        // The corner widgets go under the frame just built, before the next ordered name, so they
        // are its children rather than siblings in the order.
        if (corners)
            buildCorners(ui, w, corners);
    }
}
// For frames whose order lists name only group parts, so no extra rows are passed.
template <std::size_t N>
void buildGroupFrame(Ui::quorvane &ui, QWidget *frame, const char *const (&order)[N])
{
    buildGroupFrame(ui, frame, order, N);
}

// Creation orders of the group frames (their stacking, as none is raised).
const char *const kFrame29Order[] = {
    "label_208", "frame_13", "textShadowEnglish", "textShadowEnglishDisplay",
    "sliderTextShadowEng", "label_207", "textShadowQuorvaneDisplay", "label_214",
    "textShadowQuorvane", "frame_14", "frame_11", "sliderTextShadowQrvKey",
    "label_210", "textShadowQuorvaneLowDisplay", "textShadowQuorvaneLow", "label_213",
    "sliderTextShadowQrvLowKey", "label_209",
};
// The QrvAbc and QrvLowAbc groups, six names each. frame_29's list holds the first three groups
// (18 names), and this list and the next two hold two groups each (12 names).
const char *const kFrame33Order[] = {
    "frame_15", "label_216", "textShadowQuorvaneAbcDisplay", "sliderTextShadowQrvLowAbc",
    "textShadowQuorvaneLowAbc", "label_211", "label_212", "textShadowQuorvaneAbc",
    "sliderTextShadowQrvAbc", "label_215", "textShadowQuorvaneLowAbcDisplay", "frame_12",
};
// The Abc and LowAbc groups; their corner widgets end in Abc and LowAbc.
const char *const kFrame35Order[] = {
    "label_240", "textShadowQuorvaneLowAbcBgDisplay", "textShadowQuorvaneAbcBg", "label_239",
    "sliderTextShadowLowAbcBg", "frame_10hkfjftjf", "textShadowQuorvaneLowAbcBg", "sliderTextShadowAbcBg",
    "textShadowQuorvaneAbcBgDisplay", "label_205", "label_206", "frame_23",
};
// The shadowKeys and shadowKeys_2 groups, whose corner frames are frame_9 and frame_31.
const char *const kFrame30Order[] = {
    "frame_9", "sliderTextShadowKeyboardBg", "label_203", "shadowKeys",
    "textShadowEnglishBgDisplay", "label_204", "sliderTextShadowKeyboardBg_2", "label_273",
    "frame_31", "shadowKeys_2", "textShadowEnglishBgDisplay_2", "label_274",
};

// ---------------------------------------------------------------- Shadows panel

const Row kShadowsFrame{Kind::Frame, "frameShadows", {1386, 2, 1210, 262},
                        Look().sheet(kWhite).shape(QFrame::StyledPanel).shadow(QFrame::Raised)};

// Positions are relative to frameShadows, 1210 by 262; frame_29 ends at x 1206. The six inner
// frames are empty in this table and are filled afterwards by buildShadowsPanel.
const Row kShadowsChildren[] = {
    {Kind::Label, "textShadowColorBox", {580, 62, 45, 45}, Look().sheet(kTransparent).pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "label_199", {464, 108, 288, 20}, Look().sheet(kGreyNote)},
    {Kind::Label, "label_241", {10, 134, 279, 16}, Look().sheet(kBoldCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_242", {12, 2, 281, 16}, Look().sheet(kSheet_label_242).align(Qt::AlignCenter)},
    {Kind::Label, "imgStrovicKeyboard_2", {440, 0, 328, 72}, Look().sheet(kShadowTitle).pix(":/new/prefix1/Shadows2.png").scaled().align(Qt::AlignCenter)},
    {Kind::Label, "label_243", {782, 2, 426, 18}, Look().sheet(kBoldCaption2).align(Qt::AlignCenter)},
    {Kind::Label, "label_244", {786, 134, 292, 16}, Look().sheet(kBoldCaption2).align(Qt::AlignCenter)},
    {Kind::Frame, "frame_29", {786, 20, 420, 106}, Look().sheet(kSheet_frame_29).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frame_30", {786, 153, 292, 106}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frame_32", {1080, 152, 127, 107}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frame_34", {657, 153, 127, 106}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frame_33", {3, 20, 292, 106}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frame_35", {3, 154, 292, 106}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Label, "label_200", {458, 194, 198, 70}, Look().sheet(kSheet_label_200)},
    {Kind::Label, "label_201", {302, 194, 143, 70}, Look().sheet(kSteps)},
    {Kind::Label, "label_256", {302, 138, 147, 16}, Look().sheet(kGreyNote).align(Qt::AlignCenter)},
    {Kind::Label, "shadowTheme1", {302, 158, 26, 26}, Look().sheet(kSheet_shadowTheme1)},
    {Kind::Label, "shadowTheme3", {364, 158, 26, 26}, Look().sheet(kSheet_shadowTheme3)},
    {Kind::Label, "shadowTheme2", {334, 158, 26, 26}, Look().sheet(kSheet_shadowTheme2)},
    {Kind::Label, "label_278", {657, 134, 127, 16}, Look().sheet(kBoldCaption2).align(Qt::AlignCenter)},
    {Kind::Label, "label_279", {1080, 134, 127, 16}, Look().sheet(kBoldCaption2).align(Qt::AlignCenter)},
    {Kind::Label, "shadowTheme4", {396, 158, 50, 27}, Look().sheet(kSheet_shadowTheme4).pix(":/new/prefix1/glasses.png").scaled()},
    {Kind::Label, "label_283", {458, 140, 177, 43}, Look().sheet(kSteps)},

};

// Final stacking of the panel's children, bottom to top: the colour picker lies
// over the lower right part of the title picture.
const char *const kShadowsRaise[] = {
    "imgStrovicKeyboard_2", "label_199", "label_241", "label_242",
    "label_243", "label_244", "frame_29", "frame_30",
    "frame_32", "frame_34", "frame_33", "frame_35",
    "label_200", "label_201", "label_256", "shadowTheme1",
    "shadowTheme3", "shadowTheme2", "textShadowColorBox", "label_278",
    "label_279", "shadowTheme4", "label_283",
};

// The two tricks frames: a three-step slider with its captions, nicknames and
// four corner pictures that show the mirrored patterns.
const Row kTricksOdd[] = {
    {Kind::Label, "bottomLeftLabQrvKey_3", {6, 64, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomLeftPix.png")},
    {Kind::Label, "bottomRightLabQrvKey_4", {23, 64, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomRightPix.png")},
    {Kind::Label, "topRightLabQrvKey_3", {6, 6, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/topRightPix.png")},
    {Kind::Label, "bottomRightLabQrvKey_5", {6, 24, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomRightPix.png")},
    {Kind::Label, "upAndDown1_2", {28, 10, 64, 16}, Look().sheet(kTricksCaption)},
    {Kind::Label, "label_276", {18, 46, 80, 16}, Look().sheet(kTricksCaption)},
    {Kind::Label, "label_277", {58, 84, 36, 16}, Look().sheet(kTricksCaption)},
    {Kind::Slider, "sliderTricks", {94, 14, 27, 85}, Look(), kTricksSlider},
    {Kind::Label, "label_291", {44, 66, 54, 13}, Look().sheet(kTricksItalic)},
    {Kind::Label, "label_292", {62, 26, 32, 13}, Look().sheet(kTricksItalic2)},

};
// frame_34 takes kTricksOdd and frame_32 this table. The two differ in names, small offsets and
// the order of the two italic labels. The frames are 127 wide, so the 27-wide slider at x 93 ends
// at 120.
const Row kTricksEven[] = {
    {Kind::Label, "bottomLeftLabQrvKey_2", {6, 64, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomLeftPix.png")},
    {Kind::Label, "bottomRightLabQrvKey_2", {23, 64, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomRightPix.png")},
    {Kind::Label, "topRightLabQrvKey_2", {6, 6, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/topRightPix.png")},
    {Kind::Label, "bottomRightLabQrvKey_3", {6, 24, 19, 19}, Look().sheet(kCornerPicture).pix(":/new/prefix1/bottomRightPix.png")},
    {Kind::Label, "upAndDown1", {28, 10, 64, 16}, Look().sheet(kTricksCaption)},
    {Kind::Label, "label_269", {18, 46, 80, 16}, Look().sheet(kTricksCaption)},
    {Kind::Label, "label_275", {58, 84, 36, 16}, Look().sheet(kTricksCaption)},
    {Kind::Slider, "sliderTricks_2", {93, 14, 27, 85}, Look(), kTricksSlider},
    {Kind::Label, "label_293", {64, 26, 32, 13}, Look().sheet(kTricksItalic2)},
    {Kind::Label, "label_294", {42, 66, 54, 13}, Look().sheet(kTricksItalic)},

};

// ---------------------------------------------------------------- game play panels

const Row kGamePlayFrames[] = {
    {Kind::Frame, "frameGamePlayS", {1372, 374, 444, 352}, Look().sheet(kGamePanel).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frameGamePlayS_2", {1746, 372, 444, 352}, Look().sheet(kGamePanel).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "frameGamePlayCM", {4010, 4, 979, 271}, Look().sheet(kSheet_frameGamePlayCM).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
};

// Children of frameGamePlayS. frame_21 is the white box that buildGroupFrame later fills with the
// GpText and GpBg groups. The title's y of -4 puts its top four pixels outside the panel, where Qt
// clips them.
const Row kGamePlaySChildren[] = {
    {Kind::Label, "imgStrovicKeyboard_3", {60, -4, 328, 72}, Look().sheet(kShadowTitle).pix(":/new/prefix1/Shadows2.png").scaled().align(Qt::AlignCenter)},
    {Kind::Frame, "frame_21", {68, 110, 312, 144}, Look().sheet(kWhite).shape(QFrame::NoFrame).shadow(QFrame::Plain).lineW(0)},
    {Kind::Label, "colorPicker30", {202, 66, 45, 45}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "label_335", {76, 74, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled()},
    {Kind::Label, "colorPickerD_18", {36, 72, 30, 30}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "label_255", {12, 266, 293, 70}, Look().sheet(kInstructions)},
    {Kind::Label, "label_336", {2, 68, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_337", {16, 80, 6, 4}, Look().sheet(kDot)},
    {Kind::CheckBox, "matchThisCb", {86, 254, 94, 17}, Look().check(false)},
};

// frame_22 takes the same place as frame_21 (68, 110, 312 by 144), so the two panels match.
const Row kGamePlayS2Children[] = {
    {Kind::Label, "imgStrovicKeyboard_5", {60, -2, 328, 72}, Look().sheet(kShadowTitle).pix(":/new/prefix1/Shadows2.png").scaled().align(Qt::AlignCenter)},
    {Kind::Label, "label_280", {80, 80, 286, 16}, Look().sheet(kGreyNote)},
    {Kind::Label, "label_281", {234, 266, 204, 70}, Look().sheet(kInstructions)},
    {Kind::Frame, "frame_22", {68, 110, 312, 144}, Look().sheet(kWhite).shape(QFrame::NoFrame).shadow(QFrame::Plain).lineW(0)},
    {Kind::CheckBox, "yourEntryCb", {86, 254, 94, 17}, Look().check(false)},
};

// frame_21 and frame_22 are twins: the caption and the grey outline besides
// their two shadow groups.
const Row kGamePlayGroupExtras[] = {
    {Kind::Label, "label_246", {14, 8, 283, 16}, Look().sheet(kBoldCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_264", {14, 8, 283, 16}, Look().sheet(kBoldCaption).align(Qt::AlignCenter)},
    {Kind::Label, "shadow1_2", {8, 26, 294, 112}, Look().sheet(kGreyOutline)},
    {Kind::Label, "shadow1_3", {8, 26, 294, 112}, Look().sheet(kGreyOutline)},
};
// label_246 and shadow1_2 come from kGamePlayGroupExtras; the other twelve names are parts of the
// GpText and GpBg groups.
const char *const kFrame21Order[] = {
    "tsDisplayGpBg", "label_248", "sliderTsGpBg", "label_249",
    "label_238", "sliderTsGpText", "frame_20", "label_246",
    "shadow1_2", "tsGamePlayBg", "tsDisplayGpText", "frame_24",
    "tsGamePlayText", "label_247",
};
// The twin of kFrame21Order, name for name, with the _2 groups, label_264 and shadow1_3.
const char *const kFrame22Order[] = {
    "tsDisplayGpBg_2", "label_261", "sliderTsGpBg_2", "label_262",
    "label_263", "sliderTsGpText_2", "frame_25", "label_264",
    "shadow1_3", "tsGamePlayBg_2", "tsDisplayGpText_2", "frame_26",
    "tsGamePlayText_2", "label_265",
};

// Children of frameGamePlayCM. frameWallpaper_2, 605 by 258, is the container the gradient block
// and kWallpaper2Children fill later; the vertical line at x 356 to 359 stands just left of its x
// of 366.
const Row kGamePlayCMChildren[] = {
    {Kind::Frame, "frameWallpaper_2", {366, 8, 605, 258}, Look().sheet(kSheet_frameWallpaper_2).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Label, "colorPickerD_8", {164, 231, 30, 30}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "label_118", {130, 226, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_252", {100, 108, 152, 37}, Look().sheet(kWordPicture).pix(":/new/prefix1/gamePlay3.png").scaled()},
    {Kind::Label, "label_253", {202, 229, 55, 31}, Look().pix(":/new/prefix1/cp.png").scaled()},
    {Kind::Label, "label_254", {144, 238, 6, 4}, Look().sheet(kDot)},
    {Kind::Label, "colorMadness_15", {10, 8, 333, 59}, Look().sheet(kPageTitle).pix(":/new/prefix1/transparent_text_effectCov.png").scaled()},
    {Kind::Frame, "line_21", {356, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_257", {180, 180, 20, 23}, Look().sheet(kRoundedBox)},
    {Kind::Label, "label_258", {156, 180, 20, 23}, Look().sheet(kRoundedBox)},
};
// frameWallpaper_2, created first, is raised eighth: it ends above the seven widgets named before
// it and below the two rounded boxes.
const char *const kGamePlayCMRaise[] = {
    "colorPickerD_8", "label_118", "label_252", "label_253",
    "label_254", "colorMadness_15", "line_21", "frameWallpaper_2",
    "label_257", "label_258",
};

// The colour controls of the game play region.
// The gradient controls of the game play region, laid out like those of the
// wallpaper region.
const GradientBlock kGamePlayBlock = {
    {"grad270", "grad271", "grad272", "grad273", "grad274", "grad275"},
    "label_324", "hoSlider27",
    "label_308", {"label_334", "label_327", "label_325"}, "slider27",
    "label_323", {"label_307", "label_330", "label_332"}, "sliderBorderWidth27",
    "spinBox27", "label_326",
    "label_331", "colorPicker27", "label_333", "colorPickerGradBottom27",
    "label_329", "frame_19", "backgroundGamePlay", "borderGamePlay",
    91, QRect(94, 126, 87, 16), QRect(188, 174, 108, 58), 10, 36, 42, 199, "Range: 0-199",
};

// The rest of frameWallpaper_2: the character colour, the pulse box, the
// target fields, "Include Header" and the note.
const Row kWallpaper2Children[] = {
    {Kind::Label, "label_328", {2, 180, 37, 49}, Look().sheet(kSmallCaption)},
    {Kind::Frame, "frame_10", {248, 16, 357, 30}, Look().sheet(kSheet_frame_10).shape(QFrame::Box).shadow(QFrame::Sunken).lineW(2)},
    {Kind::Label, "label_245", {0, 6, 179, 20}, Look().sheet(kSheet_label_245).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "colorPicker29", {112, 2, 45, 45}, Look().pix(":/new/prefix1/colorPicker.png").scaled()},
    {Kind::Label, "imgRussianGp", {178, 10, 36, 25}, Look().sheet(kFlag).pix(":/new/prefix1/russianFlag.gif").scaled().align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Frame, "frame_27", {48, 166, 112, 77}, Look().sheet(kSheet_frame_27).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Frame, "line_31", {172, 174, 3, 68}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_197", {2, 236, 362, 28}, Look().sheet(kItalicNote)},
    {Kind::CheckBox, "gamePlayCb", {126, 150, 94, 17}, Look().check(false)},
    {Kind::Label, "label_296", {252, -4, 147, 21}, Look().sheet(kSheet_label_296)},
};

// Children of frame_10. pulsateOffGamePlay starts checked, and because both radios share a parent,
// pulsateOnGamePlay starts off; the check box is independent of them.
const Row kPulseBox[] = {
    {Kind::Radio, "pulsateOnGamePlay", {12, 6, 36, 17}, Look().sheet(kPlain10)},
    {Kind::Radio, "pulsateOffGamePlay", {68, 6, 37, 17}, Look().sheet(kPlain10).check(true)},
    {Kind::CheckBox, "animateGradientBothGamePlay", {164, 6, 181, 17}, Look().sheet(kPlain10)},
};
// Children of frame_27: the three radios exclude each other, and only yourEntryCm_2 starts
// checked.
const Row kTargetFieldBox[] = {
    {Kind::Radio, "matchThisCm", {9, 4, 128, 17}, Look().check(false)},
    {Kind::Radio, "yourEntryCm", {9, 32, 100, 17}, Look().check(false)},
    {Kind::Radio, "yourEntryCm_2", {9, 58, 82, 17}, Look().check(true)},
};

// A twin frame raises its outline first and then the others in creation
// order, so that the outline lies beneath all of them.
void raiseOutlineFirst(const Ui::quorvane &ui, const char *outline, const char *const *order, std::size_t n)
{
    // The braced single name binds to the array overload with N of 1. Raising the outline first
    // and skipping it below keeps it beneath all the rest: in kFrame21Order shadow1_2 is ninth,
    // and raising it there would put it above the eight names before it.
    raiseInOrder(ui, {outline});
    for (std::size_t i = 0; i < n; ++i)
        if (std::strcmp(order[i], outline))
            raiseInOrder(ui, {order[i]});
}

} // namespace

void buildShadowsPanel(Ui::quorvane &ui, QWidget *central)
{
    // The panel goes under central at (1386, 2). Its member is read on the next line, so this row
    // must come first.
    buildRow(ui, central, kShadowsFrame);
    buildRows(ui, ui.frameShadows, kShadowsChildren);
    // Each inner frame's member exists only after kShadowsChildren is built, so the group frames
    // and tricks rows follow it.
    buildGroupFrame(ui, ui.frame_29, kFrame29Order);
    buildGroupFrame(ui, ui.frame_33, kFrame33Order);
    buildGroupFrame(ui, ui.frame_35, kFrame35Order);
    buildGroupFrame(ui, ui.frame_30, kFrame30Order);
    buildRows(ui, ui.frame_34, kTricksOdd);
    buildRows(ui, ui.frame_32, kTricksEven);
    // Runs last, once every listed name has a widget. The list names only direct children of
    // frameShadows, so the widgets inside the inner frames keep their creation order.
    raiseInOrder(ui, kShadowsRaise);
}

void buildGamePlayPanels(Ui::quorvane &ui, QWidget *central)
{
    // Each later statement reads the member of a frame that an earlier one created: frame_21 from
    // kGamePlaySChildren, frame_22 from kGamePlayS2Children, and frame_10 and frame_27 from
    // kWallpaper2Children.
    buildRows(ui, central, kGamePlayFrames);

    buildRows(ui, ui.frameGamePlayS, kGamePlaySChildren);
    // Both twin frames receive the whole extras table. Only the names in each order list are built
    // from it, so label_264 and shadow1_3 are built only under frame_22.
    buildGroupFrame(ui, ui.frame_21, kFrame21Order, std::size(kFrame21Order), kGamePlayGroupExtras, std::size(kGamePlayGroupExtras));
    raiseOutlineFirst(ui, "shadow1_2", kFrame21Order, std::size(kFrame21Order));

    buildRows(ui, ui.frameGamePlayS_2, kGamePlayS2Children);
    buildGroupFrame(ui, ui.frame_22, kFrame22Order, std::size(kFrame22Order), kGamePlayGroupExtras, std::size(kGamePlayGroupExtras));
    raiseOutlineFirst(ui, "shadow1_3", kFrame22Order, std::size(kFrame22Order));

    buildRows(ui, ui.frameGamePlayCM, kGamePlayCMChildren);
    // The gradient block goes into frameWallpaper_2 before the rest of its children, so those rows
    // are created later and stack above it unless raised.
    buildGradientBlock(ui, ui.frameWallpaper_2, kGamePlayBlock);
    buildRows(ui, ui.frameWallpaper_2, kWallpaper2Children);
    buildRows(ui, ui.frame_10, kPulseBox);
    buildRows(ui, ui.frame_27, kTargetFieldBox);
    // Restacks only frameGamePlayCM's direct children, once all of them exist.
    raiseInOrder(ui, kGamePlayCMRaise);
}

// Uses the same kGamePlayBlock table that buildGradientBlock was given, so the texts go to the
// widgets that table names.
void retranslateGamePlayBlock(Ui::quorvane &ui)
{
    retranslateGradientBlock(ui, kGamePlayBlock);
}

} // namespace f3

// The three regions are built in this order under central. Since none of them is raised here, a
// region created later stacks above an earlier one wherever they overlap.
void buildFormIII(Ui::quorvane &ui, QWidget *central)
{
    f3::buildShadowsPanel(ui, central);
    f3::buildGamePlayPanels(ui, central);
    f3::buildColourTabs(ui, central);
}

} // namespace qvform
