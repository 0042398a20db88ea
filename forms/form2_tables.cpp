// Form II data: one row per widget, one table per container.

#include "form2.h"
#include "form_regions.h"
#include "gradient_block.h"
#include "ui_quorvane.h"

#include <QFont>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>

namespace qvform {
namespace f2 {

namespace {

// A font chooser: not editable, 15 visible items, an index into the installed
// families and, for one of them, a family selected afterwards. The indexes
// name different families on different systems; the main window selects its
// starting fonts by name afterwards.
void setUpFontBox(QWidget *w, int index, const char *family)
{
    // The cast relies on every caller passing a QFontComboBox. The index is applied first; when a
    // family is given, setCurrentFont then moves the selection to it, so the index only stands
    // when no family follows.
    auto *box = static_cast<QFontComboBox *>(w);
    box->setEditable(false);
    box->setMaxVisibleItems(15);
    box->setCurrentIndex(index);
    if (family)
        box->setCurrentFont(QFont(QString::fromLatin1(family)));
}
// The English and lowercase boxes start from the same index, 55. Only the lowercase one then moves
// to Calibri by name; the uppercase box uses index 28 and no family.
void englishFontBox(QWidget *w) { setUpFontBox(w, 55, nullptr); }
void uppercaseFontBox(QWidget *w) { setUpFontBox(w, 28, nullptr); }
void lowercaseFontBox(QWidget *w) { setUpFontBox(w, 55, "Calibri"); }

// ------------------------------------------------------------ options menu

const Row kMenuColumn[] = {
    {Kind::Frame, "tableOfContents", {1215, 0, 142, 695}, Look().shape(QFrame::WinPanel).shadow(QFrame::Raised).sheet(kTableOfContentsSheet)},
};

// Never raised: a later row lies above an earlier one where they overlap.
const Row kMenuEntries[] = {
    {Kind::Label, "label_16", {2, 98, 138, 38}, kPictureLook.pix(":/new/prefix1/strovic1.png").sheet(kTransparent)},
    {Kind::Label, "label_5", {-4, 36, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_12", {-2, 132, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "colorMadness_2", {2, 2, 138, 31}, kPictureLook.pix(":/new/prefix1/transparent_text_effectCov.png").sheet(kMenuTitle)},
    {Kind::PushButton, "menuColorMadness", {34, 56, 74, 22}, {}},
    {Kind::PushButton, "menuStrovicKeyboard", {34, 152, 74, 22}, {}},
    {Kind::Frame, "line_6", {14, 92, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::Frame, "line_7", {14, 200, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::Frame, "line_8", {14, 504, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::PushButton, "menuFonts", {34, 266, 74, 22}, {}},
    {Kind::Label, "label_217", {-2, 246, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_218", {34, 208, 77, 35}, kPictureLook.pix(":/new/prefix1/fonts3.png").sheet(kTransparent)},
    {Kind::Frame, "line_26", {14, 302, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::PushButton, "menuShadows", {34, 468, 74, 22}, {}},
    {Kind::Label, "label_219", {-2, 448, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_220", {10, 414, 124, 36}, kPictureLook.pix(":/new/prefix1/Shadows2.png").sheet(kTransparent)},
    {Kind::Frame, "line_27", {14, 404, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::PushButton, "menuGamePlay", {34, 666, 74, 22}, {}},
    {Kind::Label, "label_250", {2, 646, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "label_251", {8, 612, 124, 36}, kPictureLook.pix(":/new/prefix1/extra1.png").sheet(kTransparent)},
    {Kind::Frame, "line_28", {14, 602, 118, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::Label, "mustStopGameToAccess", {6, 172, 130, 20}, Look().sheet(kMustStopGameToAccessSheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "markerShadows", {4, 472, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "markerStk", {4, 156, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "markerExtra", {4, 668, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "markerFonts", {4, 270, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "markerCm", {4, 60, 32, 22}, kPanelMarkerLook},
    {Kind::PushButton, "menuAudio", {34, 568, 74, 22}, {}},
    {Kind::Label, "label_298", {2, 512, 138, 32}, kPictureLook.pix(":/new/prefix1/soundEffects1.png").sheet(kLabel298Sheet)},
    {Kind::Label, "markerAudio", {4, 570, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "label_299", {8, 548, 142, 16}, Look().sheet(kMenuCaption).align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_17", {-2, 348, 142, 16}, Look().sheet(kMenuCaption).scaled().align(Qt::AlignCenter)},
    {Kind::Label, "markerPictures", {4, 372, 32, 22}, kPanelMarkerLook},
    {Kind::Label, "strovicKeyboard_2", {0, 312, 140, 35}, kPictureLook.pix(":/new/prefix1/pictures.png").sheet(kMenuTitle)},
    {Kind::PushButton, "menuPhotos", {34, 368, 74, 22}, {}},
};

// ------------------------------------------------------------ fonts panel

const Row kFontsFrame[] = {
    {Kind::Frame, "frameFonts", {2600, 8, 858, 262}, Look().shape(QFrame::WinPanel).shadow(QFrame::Raised).sheet(kFrameFontsSheet)},
};

// The title, the collage of "Fonts" words in many faces, the three captions and two flags.
const Row kFontsChildren[] = {
    {Kind::Label, "label_15", {348, 4, 163, 51}, kPictureLook.pix(":/new/prefix1/fonts3.png").sheet(kLabel15Sheet)},
    {Kind::Label, "f2", {6, 116, 63, 19}, Look().sheet(kF2Sheet)},
    {Kind::Label, "f4", {316, 176, 37, 25}, Look().sheet(kF4Sheet)},
    {Kind::Label, "f5", {384, 226, 59, 25}, Look().sheet(kF5Sheet)},
    {Kind::Label, "f6", {294, 112, 59, 25}, Look().sheet(kF6Sheet)},
    {Kind::Label, "f7", {526, 232, 59, 25}, Look().sheet(kF7Sheet)},
    {Kind::Label, "f1", {600, 218, 59, 25}, Look().sheet(kF1Sheet)},
    {Kind::Label, "f3", {96, 220, 59, 25}, Look().sheet(kF3Sheet)},
    {Kind::Label, "f11", {378, 170, 59, 25}, Look().sheet(kF11Sheet)},
    {Kind::Label, "f16", {184, 176, 49, 25}, Look().sheet(kF16Sheet)},
    {Kind::Label, "f15", {226, 220, 83, 25}, Look().sheet(kF15Sheet)},
    {Kind::Label, "f12", {458, 156, 59, 25}, Look().sheet(kF12Sheet)},
    {Kind::Label, "f13", {528, 126, 59, 25}, Look().sheet(kF13Sheet)},
    {Kind::Label, "f14", {64, 150, 59, 25}, Look().sheet(kF14Sheet)},
    {Kind::Label, "f10", {14, 196, 59, 25}, Look().sheet(kF10Sheet)},
    {Kind::Label, "f8", {174, 128, 59, 25}, Look().sheet(kF8Sheet)},
    {Kind::Label, "f18", {574, 172, 59, 25}, Look().sheet(kF18Sheet)},
    {Kind::Label, "f19", {418, 106, 59, 25}, Look().sheet(kF19Sheet)},
    {Kind::Label, "f17", {620, 116, 39, 25}, Look().sheet(kF17Sheet)},
    {Kind::Label, "f9", {104, 114, 59, 25}, Look().sheet(kF9Sheet)},
    {Kind::Label, "label_300", {283, 58, 292, 16}, Look().sheet(kPanelHeading).align(Qt::AlignCenter)},
    {Kind::Label, "label_338", {300, 82, 141, 16}, Look().sheet(kBoldPanelHeading).align(Qt::AlignCenter)},
    {Kind::Label, "label_340", {602, 82, 131, 16}, Look().sheet(kBoldPanelHeading).align(Qt::AlignCenter)},
    {Kind::Label, "uniFonts", {10, 82, 49, 16}, Look().sheet(kBoldPanelHeading).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "f15_2", {724, 172, 83, 25}, Look().sheet(kF15Sheet)},
    {Kind::Label, "f12_2", {246, 144, 59, 31}, Look().sheet(kF122Sheet)},
    {Kind::Label, "f12_3", {748, 226, 89, 31}, Look().sheet(kF123Sheet)},
    {Kind::Label, "f12_4", {758, 142, 71, 31}, Look().sheet(kF124Sheet)},
    {Kind::Label, "f12_5", {694, 180, 77, 31}, Look().sheet(kF125Sheet)},
    {Kind::Label, "imgEnglish_5", {60, 64, 31, 29}, kPictureLook.pix(":/new/prefix1/english.gif")},
    {Kind::Label, "imgRussian_4", {736, 64, 31, 29}, kPictureLook.pix(":/new/prefix1/russianFlag.gif")},
};

// ------------------------------------------------------------ audio panel

const Row kAudioFrame[] = {
    {Kind::Frame, "frameAudio", {3872, 460, 426, 262}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).sheet(kWhiteRgb)},
};

// Children of frameAudio, created in this order and then restacked by kAudioStacking. frame_28
// must stay in this table, because buildSoundGrid and kAudioSoundExtras read ui.frame_28 right
// after this table is built.
const Row kAudioChildren[] = {
    {Kind::Label, "openFolderAudio", {300, 118, 25, 25}, kFolderIconLook},
    {Kind::Label, "mouse_11", {354, 238, 35, 21}, kPictureLook.pix(":/new/prefix1/mouse2.png").withFont(FontSpec("Calibri")).tracking().sheet(kMouse11Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "label_266", {82, 0, 278, 50}, kPictureLook.pix(":/new/prefix1/soundEffects1.png").sheet(kTransparent).align(Qt::AlignCenter)},
    {Kind::Label, "playChime1_2", {324, 236, 22, 22}, kSoundPreviewLook},
    {Kind::Label, "playUploadedAudio", {392, 123, 22, 22}, kSoundPreviewLook},
    {Kind::Label, "label_267", {4, 52, 408, 16}, Look().sheet(kPanelHeading).align(Qt::AlignCenter)},
    {Kind::Frame, "frame_28", {12, 78, 254, 182}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).sheet(kFrame28Sheet)},
    {Kind::Label, "mouse_5", {298, 238, 19, 16}, Look().withFont(FontSpec("Wingdings 3", 16).plainWeight()).tracking().sheet(kMouse5Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "radioLineMain_3", {310, 132, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "label_268", {316, 147, 86, 16}, Look().sheet(kGreyNote)},
    {Kind::Frame, "line_36", {282, 111, 3, 114}, kSeparatorLook.shape(QFrame::VLine)},
};

// The built-in key sounds in two columns of six: a radio and, right of it,
// the play icon that sounds it when the pointer enters.
struct SoundChoice {
    // Must be 0 or 1, since it indexes the two-entry arrays kSoundRadioX and kSoundPlayX.
    int column;
    // Place in the column, 0 at the top; each step moves the radio 26 px down.
    int row;
    const char *radio;
    // Width of the radio in pixels; buildSoundGrid gives every radio a height of 17.
    int radioWidth;
    // Object name of the play icon built to the right of the radio.
    const char *play;
};
// Left edge of the radio in column 0 and in column 1.
constexpr int kSoundRadioX[2] = {2, 135};
// Left edge of the play icon in each column, 84 px and 91 px right of its radio's edge.
constexpr int kSoundPlayX[2] = {86, 226};
// Vertical distance between places; row r starts at y = 4 + 26 r.
constexpr int kSoundRowStep = 26;

// Eleven entries fill six places in column 0 and five in column 1. The sixth place of column 1
// (row 5, y = 4 + 26 × 5 = 134, x = 135) is taken by useUploadedAudio in kAudioSoundExtras.
const SoundChoice kSoundGrid[] = {
    {0, 0, "audioBark", 66, "playBark"},
    {0, 1, "audioMeow", 76, "playMeow"},
    {0, 2, "audioQuack", 60, "playQuack"},
    {0, 3, "audioPhoton", 60, "playPhoton"},
    {0, 4, "audioPhoton2", 58, "playPhoton2"},
    {0, 5, "audioWhistle", 62, "playWhistle"},
    {1, 0, "audioBubble", 62, "playBubble"},
    {1, 1, "audioChime1", 72, "playChime1"},
    {1, 2, "audioExplosion", 72, "playExplosion"},
    {1, 3, "audioMinigun", 74, "playMinigun"},
    {1, 4, "audioTypewriter", 74, "playTypewriter"},
};

// Built after the grid: the learner's own sound in the grid's last place,
// "None" under both columns, the "II" after the second "Photon" (over the
// end of its caption) and the separators.
const Row kAudioSoundExtras[] = {
    {Kind::Radio, "useUploadedAudio", {135, 134, 68, 17}, Look().disabled()},
    {Kind::Radio, "audioNone", {116, 162, 48, 17}, Look().check(true)},
    {Kind::Label, "label_9", {56, 104, 16, 18}, Look().sheet(kBlackItalic8)},
    {Kind::Frame, "line_33", {121, 16, 3, 128}, kSeparatorLook.shape(QFrame::VLine)},
    {Kind::Frame, "line_34", {16, 78, 40, 3}, kSeparatorLook.shape(QFrame::HLine)},
    {Kind::Frame, "line_32", {6, 158, 236, 3}, kSeparatorLook.shape(QFrame::HLine)},
};

// Turns each entry into two rows built straight into the box: the radio first, then its play icon,
// so the icon lies above the radio where they meet. For audioMinigun (column 1, row 3), y = 4 + 26
// × 3 = 82, the radio is at (135, 82, 74, 17) and the icon at (226, 80, 22, 22).
void buildSoundGrid(Ui::quorvane &ui, QWidget *box)
{
    for (const SoundChoice &c : kSoundGrid) {
        // For row 0 the radio starts 4 px below the box's top edge.
        const int y = 4 + kSoundRowStep * c.row;
        buildRow(ui, box, Row{Kind::Radio, c.radio, {kSoundRadioX[c.column], y, c.radioWidth, 17}, {}});
        // Two pixels higher, so the 22 px icon and the 17 px radio share nearly the same centre (y
        // + 9 against y + 8.5).
        buildRow(ui, box, Row{Kind::Label, c.play, {kSoundPlayX[c.column], y - 2, 22, 22}, kSoundPreviewLook});
    }
}

// ------------------------------------------------------------ key effects panel

const Row kEffectsFrame[] = {
    {Kind::Frame, "frameStrovicKeyboard", {3306, 6, 683, 262}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).sheet(kWhiteRgb)},
};

// Children of frameStrovicKeyboard. frameFade and frameFinishedImages are the boxes the fade and
// explosion tables fill, so they must be built here first. tnFadeExample and tnFadeExample_2 share
// one rectangle with opposite alignments, and kEffectsStacking decides which lies on top.
const Row kEffectsChildren[] = {
    {Kind::Frame, "frameFade", {474, 94, 206, 165}, Look().sheet(kWhiteRgb)},
    {Kind::Label, "label_221", {154, 58, 216, 16}, Look().sheet(kLabel221Sheet)},
    {Kind::Frame, "frameFinishedImages", {3, 94, 470, 165}, Look().sheet(kWhite)},
    {Kind::Label, "imgStrovicKeyboard", {151, -2, 381, 65}, kPictureLook.pix(":/new/prefix1/strovic1.png").sheet(kPanelTitlePicture)},
    {Kind::Label, "label_225", {14, 76, 284, 16}, Look().sheet(kBoxHeading).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "label_226", {482, 76, 64, 16}, Look().sheet(kBoxHeading).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "tnFadeExample", {610, 112, 54, 54}, Look().sheet(kBlackFill).scaled().align(Qt::AlignLeft | Qt::AlignTop)},
    {Kind::Label, "tnFadeExample_2", {610, 112, 54, 54}, Look().sheet(kTnFadeExample2Sheet).scaled().align(Qt::AlignRight | Qt::AlignBottom)},
    {Kind::Label, "labQuack", {950, 22, 16, 18}, Look().sheet(kSoundPreview)},
    {Kind::Label, "label_282", {138, 100, 8, 15}, kPictureLook.pix(":/new/prefix1/smallNote.png")},
    {Kind::Label, "label_237", {400, 58, 154, 16}, Look().sheet(kLabel237Sheet)},
};

// Children of frameFade. The three radios share this parent, so as auto-exclusive siblings they
// form one group, with effectNone checked. The check box shadow3dOn stands apart from that group.
const Row kFadeBox[] = {
    {Kind::Radio, "fadeOut", {6, 6, 83, 17}, {}},
    {Kind::Radio, "fadeOutIn", {6, 32, 83, 17}, {}},
    {Kind::Radio, "effectNone", {6, 130, 51, 16}, Look().check(true)},
    {Kind::CheckBox, "shadow3dOn", {32, 76, 110, 16}, Look().check(true)},
    {Kind::Label, "label_228", {48, 92, 111, 38}, Look().sheet(kLabel228Sheet)},
    {Kind::Label, "label_227", {28, 52, 102, 16}, Look().sheet(kLabel227Sheet)},
    {Kind::Label, "label_198", {96, 34, 23, 16}, Look().sheet(kLabel198Sheet)},
    {Kind::Label, "label_236", {16, 148, 192, 14}, Look().sheet(kDarkNote)},
};

// Children of frameFinishedImages. frame_16, frame_18 and frame_17 are the boxes for the speed,
// GIF and size radios, which are built into them afterwards. The four thumbnails at x 7 are 28 px
// apart (y 4, 32, 60, 88), matching the GIF radios in frame_18 (frame at y 8, radios at 0, 28, 56,
// 84), so each thumbnail starts 4 px above its radio.
const Row kExplosionBox[] = {
    {Kind::Label, "tnExplode", {7, 88, 25, 25}, kPictureLook.pix(":/new/prefix1/explodeAll.gif").sheet(kBorderless)},
    {Kind::Label, "radioLineMain_2", {170, 48, 31, 1}, Look().sheet(kConnector)},
    {Kind::Label, "openFolderMain_2", {154, 33, 25, 25}, kFolderIconLook},
    {Kind::Frame, "frame_16", {256, 90, 97, 58}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Label, "label_222", {260, 74, 62, 16}, Look().sheet(kGroupCaption)},
    {Kind::Frame, "line_29", {146, 30, 3, 120}, kSeparatorLook.shape(QFrame::VLine)},
    {Kind::Label, "label_223", {150, 74, 101, 18}, Look().sheet(kGroupCaption)},
    {Kind::Label, "tnCurrentImage", {172, 92, 54, 54}, Look().sheet(kTnCurrentImageSheet)},
    {Kind::Frame, "frame_18", {34, 8, 106, 152}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).sheet(kWhite)},
    {Kind::Label, "label_229", {150, 148, 133, 16}, Look().sheet(kDarkNote)},
    {Kind::Label, "tnButterfly", {7, 60, 25, 25}, Look().scaled()},
    {Kind::Frame, "frame_17", {362, 92, 94, 48}, Look().shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Label, "label_235", {366, 74, 62, 16}, Look().sheet(kGroupCaption)},
    {Kind::Label, "tnBirdsDancing", {7, 32, 25, 25}, Look().scaled()},
    {Kind::Label, "tnAngryE", {7, 4, 25, 25}, Look().scaled()},
    {Kind::Frame, "line_35", {304, 12, 3, 61}, kSeparatorLook.shape(QFrame::VLine)},
    {Kind::Label, "radioLineMain_4", {334, 22, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "label_272", {350, 37, 86, 16}, Look().sheet(kGreyNote)},
    {Kind::Label, "playUploadedAudioPulse", {426, 13, 22, 22}, kSoundPreviewLook},
    {Kind::Label, "openFolderAudio_2", {334, 6, 25, 25}, kFolderIconLook},
    {Kind::CheckBox, "applyAudioToPulse", {352, 56, 85, 17}, Look().disabled()},
    {Kind::Label, "label_321", {154, 8, 149, 16}, Look().sheet(kLabel321Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "label_322", {192, 60, 86, 16}, Look().sheet(kGreyNote)},
};

// Children of frame_16. No other radio shares this frame, so the three speeds form a group of
// their own, with speed1 checked. The table is not in top-to-bottom order (y 2, 40, 20), and
// creation stacking follows the table.
const Row kSpeedRadios[] = {
    {Kind::Radio, "speed1", {4, 2, 90, 20}, Look().check(true)},
    {Kind::Radio, "speed3", {4, 40, 86, 18}, {}},
    {Kind::Radio, "speed2", {4, 20, 98, 20}, {}},
};

// Children of frame_18: six radios about 26 to 28 px apart, with finishedNone checked and
// useUploaded disabled. The note icon label_295 comes last, so it lies over the right end of the
// explosion radio, which spans x 4 to 66.
const Row kGifRadios[] = {
    {Kind::Radio, "finishedNone", {4, 134, 45, 17}, Look().check(true)},
    {Kind::Radio, "useUploaded", {4, 110, 90, 17}, Look().disabled()},
    {Kind::Radio, "explosion", {4, 84, 62, 17}, {}},
    {Kind::Radio, "butterfly", {4, 56, 71, 17}, {}},
    {Kind::Radio, "birdsdancing", {4, 28, 88, 17}, {}},
    {Kind::Radio, "angryE", {4, 0, 103, 17}, {}},
    {Kind::Label, "label_295", {64, 82, 8, 15}, kPictureLook.pix(":/new/prefix1/smallNote.png")},
};

// Children of frame_17, with setToFitStK checked. These two radios are exclusive only with each
// other, not with the speed or GIF radios in the neighbouring frames.
const Row kSizeRadios[] = {
    {Kind::Radio, "normalSizeStK", {10, 4, 77, 17}, {}},
    {Kind::Radio, "setToFitStK", {10, 26, 75, 17}, Look().check(true)},
};

// ------------------------------------------------------------ line highlight panel

const Row kLineFrame[] = {
    {Kind::Frame, "frameLinehighlight", {5044, 0, 876, 271}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).sheet(kFrameLinehighlightSheet)},
};

// In stacking order, bottom to top.
const Row kLineChildren[] = {
    {Kind::Label, "linePosition2BG", {798, 206, 54, 54}, Look().sheet(kPreviewFace)},
    {Kind::Label, "linePosition1BG", {714, 206, 54, 54}, Look().sheet(kPreviewFace)},
    {Kind::Slider, "slider6", {716, 142, 141, 27}, {}, kPanelSlider.min(0).max(10).single(1).page(10).val(5).interval(1)},
    {Kind::Label, "grad63", {786, 50, 25, 25}, Look().sheet(kSwatch3)},
    {Kind::Label, "grad62", {760, 50, 25, 25}, Look().sheet(kSwatch2)},
    {Kind::Label, "colorPickerGradBottom6", {534, 112, 45, 45}, kColorPickerLook},
    {Kind::Label, "colorPickerKeyboard", {390, 112, 45, 45}, kColorPickerLook},
    {Kind::Label, "grad61", {734, 50, 25, 25}, Look().sheet(kSwatch1)},
    {Kind::Label, "grad60", {708, 50, 25, 25}, Look().sheet(kSwatch0)},
    {Kind::Label, "grad65", {838, 50, 25, 25}, Look().sheet(kSwatch5)},
    {Kind::Slider, "hoSlider6", {716, 82, 141, 27}, {}, kPanelSlider.max(5).val(1)},
    {Kind::Label, "grad64", {812, 50, 25, 25}, Look().sheet(kSwatch4)},
    {Kind::Label, "colorPickerD_10", {156, 231, 30, 30}, kPictureLook.pix(":/new/prefix1/colorPicker.png")},
    {Kind::Label, "label_377", {122, 226, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "label_379", {194, 229, 55, 31}, kPictureLook.pix(":/new/prefix1/cp.png")},
    {Kind::Label, "label_380", {136, 238, 6, 4}, Look().sheet(kRedDot)},
    {Kind::Label, "colorMadness_17", {6, 8, 333, 59}, kPictureLook.pix(":/new/prefix1/transparent_text_effectCov.png").sheet(kTitle16)},
    {Kind::Frame, "line_41", {344, 6, 3, 250}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_381", {172, 180, 4, 28}, Look().sheet(kBlackStroke)},
    {Kind::Label, "label_382", {166, 186, 28, 4}, Look().sheet(kBlackStroke)},
    {Kind::Label, "label_378", {136, 108, 70, 30}, kPictureLook.pix(":/new/prefix1/Lines.png")},
    {Kind::Label, "label_372", {540, 88, 79, 20}, Look().sheet(kCaption13)},
    {Kind::Frame, "frame_40", {472, 190, 102, 76}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {Kind::Label, "label_362", {646, 74, 53, 35}, Look().sheet(kCaption10)},
    {Kind::Label, "label_364", {846, 126, 17, 17}, Look().sheet(kScaleMark)},
    {Kind::Label, "label_367", {416, 204, 37, 49}, Look().sheet(kCaption10)},
    {Kind::Label, "label_339", {742, 175, 94, 16}, Look().sheet(kCaption13)},
    {Kind::Label, "label_363", {646, 136, 49, 35}, Look().sheet(kCaption10)},
    {Kind::Label, "label_366", {784, 126, 12, 17}, Look().sheet(kScaleMark)},
    {Kind::Label, "label_370", {350, 88, 84, 20}, Look().sheet(kCaption13)},
    {Kind::Label, "liHordisplay", {428, 58, 108, 5}, Look().sheet(kBlueBar)},
    {Kind::Label, "label_368", {436, 147, 87, 16}, Look().sheet(kCaption10)},
    {Kind::Label, "label_373", {718, 126, 12, 17}, Look().sheet(kScaleMark)},
    {Kind::Label, "lhVertDisplay", {480, 6, 5, 108}, Look().sheet(kBlueBar)},
    {Kind::Label, "linePosition2English", {798, 206, 54, 54}, Look().sheet(kPreviewLegend2).align(Qt::AlignLeft | Qt::AlignTop)},
    {Kind::Label, "linePosition1Lowercase", {714, 206, 54, 54}, Look().sheet(kPreviewLegend1).align(Qt::AlignRight | Qt::AlignBottom)},
    {Kind::Label, "linePosition1Uppercase", {714, 206, 54, 54}, Look().sheet(kPreviewLegend1).align(Qt::AlignRight | Qt::AlignTop)},
    {Kind::Label, "linePosition2Uppercase", {798, 206, 54, 54}, Look().sheet(kPreviewLegend2).align(Qt::AlignRight | Qt::AlignTop)},
    {Kind::Label, "liHordisplay_2", {708, 248, 66, 5}, Look().sheet(kBlueBar)},
    {Kind::Label, "liHordisplay_3", {794, 248, 66, 5}, Look().sheet(kBlueBar)},
    {Kind::Label, "lhVertDisplay_2", {838, 200, 5, 66}, Look().sheet(kBlueBar)},
    {Kind::Label, "lhVertDisplay_3", {754, 200, 5, 66}, Look().sheet(kBlueBar)},
    {Kind::Label, "linePosition1English", {714, 206, 54, 54}, Look().sheet(kPreviewLegend1).align(Qt::AlignLeft | Qt::AlignTop)},
    {Kind::Label, "linePosition2Lowercase", {798, 206, 54, 54}, Look().sheet(kPreviewLegend2).align(Qt::AlignRight | Qt::AlignBottom)},
};

// Children of frame_40, which kLineChildren creates inside frameLinehighlight, so that table must
// be built first. The three radios form their own group, with lhBothRadio checked.
const Row kLineTargets[] = {
    {Kind::Radio, "lhHorizontalRadio", {4, 6, 105, 17}, Look().sheet(kCaption13)},
    {Kind::Radio, "lhVerticalRadio", {4, 30, 81, 17}, Look().sheet(kCaption13)},
    {Kind::Radio, "lhBothRadio", {4, 54, 68, 17}, Look().sheet(kCaption13).check(true)},
};

// ------------------------------------------------------------ tab shield

const Row kShieldFrame[] = {
    {Kind::Frame, "frameTabShield", {4900, 340, 105, 266}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).lineW(0).sheet(kFrameTabShieldSheet)},
};

// In stacking order, bottom to top.
const Row kShieldChildren[] = {
    {Kind::Label, "tabShield", {27, 2, 34, 271}, Look().sheet(kTabShieldSheet)},
    {Kind::Label, "labelTab9", {8, 212, 94, 22}, Look().sheet(kTabOdd)},
    {Kind::Label, "labelTab5", {8, 108, 94, 22}, Look().sheet(kTabOdd)},
    {Kind::Label, "labelTab3", {8, 56, 94, 22}, Look().sheet(kTabOdd)},
    {Kind::Label, "labelTab8", {8, 186, 94, 22}, Look().sheet(kTabEven)},
    {Kind::Label, "labelTab7", {8, 160, 94, 22}, Look().sheet(kTabOdd)},
    {Kind::Label, "labelTab1", {8, 6, 94, 22}, Look().sheet(kTabSelected)},
    {Kind::Label, "labelTab4", {8, 82, 94, 22}, Look().sheet(kTabEven)},
    {Kind::Label, "labelTab6", {8, 134, 94, 22}, Look().sheet(kTabEven)},
    {Kind::Label, "labelTab10", {8, 238, 94, 22}, Look().sheet(kTabEven)},
    {Kind::Label, "labelTab2", {8, 30, 94, 22}, Look().sheet(kTabEven)},
};

// ------------------------------------------------------------ photos and wallpaper

const Row kPhotoFrames[] = {
    {Kind::Frame, "framePhotos", {2226, 428, 1068, 262}, Look().sheet(kFramePhotosSheet).shape(QFrame::WinPanel).shadow(QFrame::Raised).lineW(1)},
    {Kind::Frame, "framePhotosMain", {3310, 488, 301, 186}, Look().sheet(kFramePhotosMainSheet).shape(QFrame::NoFrame).shadow(QFrame::Plain).lineW(0)},
    {Kind::Frame, "frameWallpaper", {3244, 198, 616, 247}, Look().sheet(kFrameWallpaperSheet).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
};

// Children of framePhotos. frameGifs, frame_5 and frame_6 are the boxes filled afterwards by the
// GIF grid and the two size tables. The four role previews sit 74 px apart at y 190. Each
// connector (x 36, 110, 184, 258, from y 170 to 190) runs down to the top edge of the preview
// below it. kPhotosStacking gives the final stacking, not this order.
const Row kPhotosChildren[] = {
    {Kind::Label, "frameStrovicKeyboard_2", {425, -2, 260, 67}, Look().sheet(kPanelTitlePicture).pix(":/new/prefix1/pictures.png").scaled()},
    {Kind::CheckBox, "checkBox", {430, 163, 154, 18}, Look().sheet(kCheckBoxSheet)},
    {Kind::Label, "displayKeys", {10, 190, 54, 54}, Look().sheet(kDisplayKeysSheet).align(Qt::AlignCenter)},
    {Kind::Label, "displayKeypress", {84, 190, 54, 54}, Look().sheet(kRolePreview).align(Qt::AlignCenter)},
    {Kind::Label, "displayMouseover", {232, 190, 54, 54}, Look().sheet(kRolePreview).align(Qt::AlignCenter)},
    {Kind::Label, "displayHighlight", {158, 190, 54, 54}, Look().sheet(kRolePreview).align(Qt::AlignCenter)},
    {Kind::Frame, "frameGifs", {8, 26, 284, 144}, Look().sheet(kFrameGifsSheet)},
    {Kind::Radio, "radioKeys", {162, 382, 12, 17}, Look().check(true)},
    {Kind::Radio, "radioKeypress", {162, 454, 12, 17}, {}},
    {Kind::Radio, "radioHighlight", {162, 526, 12, 17}, {}},
    {Kind::Radio, "radioMouseover", {162, 598, 12, 17}, {}},
    {Kind::Label, "radioLineKeys", {36, 170, 1, 20}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeypress", {110, 170, 1, 20}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineHighlight", {184, 170, 1, 20}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineMouseover", {258, 170, 1, 20}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeys_2", {371, 108, 31, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineKeypress_2", {371, 147, 31, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineHighlight_2", {371, 198, 31, 1}, Look().sheet(kConnector)},
    {Kind::Label, "radioLineMouseover_2", {371, 234, 31, 1}, Look().sheet(kConnector)},
    {Kind::Label, "openFolderKeys", {359, 94, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "openFolderKeypress", {359, 133, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "openFolderHighlight", {359, 184, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "openFolderMouseover", {359, 220, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Frame, "line_3", {743, 112, 5, 114}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Frame, "line_4", {610, 112, 5, 114}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "label_110", {306, 206, 5, 4}, Look().sheet(kRedDot)},
    {Kind::Label, "label_106", {291, 194, 31, 35}, Look().sheet(kGlyph)},
    {Kind::Label, "frameStrovicKeyboard_9", {632, 190, 95, 19}, Look().sheet(kPlain10).scaled()},
    {Kind::Frame, "frame_5", {632, 210, 94, 48}, Look().shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Frame, "frame_6", {632, 114, 94, 48}, Look().shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Label, "frameStrovicKeyboard_10", {632, 94, 55, 19}, Look().sheet(kPlain10).scaled()},
    {Kind::Label, "frameStrovicKeyboard_7", {12, 245, 53, 13}, Look().sheet(kRoleCaption).scaled().align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_11", {84, 245, 53, 13}, Look().sheet(kRoleCaption).scaled().align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_12", {160, 245, 53, 13}, Look().sheet(kRoleCaption).scaled().align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_13", {232, 245, 53, 13}, Look().sheet(kRoleCaption).scaled().align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_16", {632, 74, 83, 19}, Look().sheet(kBold10).scaled()},
    {Kind::Label, "label_230", {398, 244, 133, 16}, Look().sheet(kLabel230Sheet)},
    {Kind::Frame, "line_30", {158, 36, 3, 110}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
    {Kind::Label, "frameStrovicKeyboard_5", {9, 6, 133, 19}, Look().sheet(kFrameStrovicKeyboard5Sheet).scaled().align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "middleBottom_4", {290, 222, 31, 27}, Look().sheet(kMiddleBottom4Sheet).align(Qt::AlignCenter)},
    {Kind::Label, "frameStrovicKeyboard_6", {398, 74, 115, 19}, Look().sheet(kBold10).scaled()},
    {Kind::Frame, "line_37", {336, 113, 5, 114}, Look().shape(QFrame::VLine).shadow(QFrame::Sunken)},
};

// The eight built-in GIFs in two columns of four: a thumbnail (a click on it
// chooses the GIF too) left of its radio. All but the snowfall thumbnail are
// borderless; it takes the blue border of the box around it.
struct GifChoice {
    // Column 0 or 1; indexes kGifThumbnailX and kGifRadioX.
    int column;
    // Row 0 to 3; indexes kGifRowY.
    int row;
    const char *thumbnail;
    // Resource path shown, scaled, in the thumbnail.
    const char *picture;
    const char *radio;
    // Radio width in pixels; buildGifGrid gives every radio a height of 17.
    int radioWidth;
    QRect thumbnailGeometry;    // empty: 25 x 25 in the column, 6 px above the radio
    const char *thumbnailSheet;
};
// Default thumbnail left edges per column. In both columns the radio starts 48 px to the right (66
// − 18, 212 − 164).
constexpr int kGifThumbnailX[2] = {18, 164};
constexpr int kGifRadioX[2] = {66, 212};
// Top of each row's radio. The default thumbnail starts 6 px above it, at 6, 36, 66 and 96.
constexpr int kGifRowY[4] = {12, 42, 72, 102};

// The first two entries carry their own rectangles (53 × 23 and 25 × 30); the other six take the
// computed 25 × 25 place. For tnSnow (column 1, row 1), y = 42, so the thumbnail is at (164, 36,
// 25, 25) and the radio at (212, 42, 65, 17).
const GifChoice kGifGrid[] = {
    {0, 0, "tnKittyWalk", ":/new/prefix1/kittyWalk.gif", "radioKittyWalk", 67, {6, 4, 53, 23}, kBorderless},
    {1, 0, "tnSheep", ":/new/prefix1/bouncingSheepSmall.gif", "radioSheep", 53, {164, 4, 25, 30}, kBorderless},
    {0, 1, "tnMarbleTransparent", ":/new/prefix1/marbleTransparentSmall.gif", "radioMarbleTransparent", 57, {}, kBorderless},
    {1, 1, "tnSnow", ":/new/prefix1/snow.gif", "radioSnow", 65, {}, kBorderless},
    {0, 2, "tnPulsingLight", ":/new/prefix1/pulsingLightSmall.gif", "radioPulsingLight", 59, {}, kBorderless},
    {1, 2, "tnSnowFall", ":/new/prefix1/snowfall.gif", "radioSnowFall", 65, {}, kTnSnowFallSheet},
    {0, 3, "tnRain", ":/new/prefix1/rain.gif", "radioRain", 53, {}, kBorderless},
    {1, 3, "tnSwirl1", ":/new/prefix1/swirl1Small.gif", "radioSwirl", 51, {}, kBorderless},
};

// Built after the grid, so the two notes lie over the radios they touch.
const Row kGifExtras[] = {
    {Kind::Label, "frameStrovicKeyboard_14", {227, 90, 61, 13}, Look().sheet(kFrameStrovicKeyboard14Sheet).scaled()},
    {Kind::Label, "frameStrovicKeyboard_15", {81, 56, 61, 13}, Look().sheet(kFrameStrovicKeyboard15Sheet).scaled()},
    {Kind::Radio, "radioNone", {122, 124, 51, 17}, Look().sheet(kBorderless).check(true)},
};

// Builds each entry straight into the box, thumbnail before radio, so a radio lies above its
// thumbnail where they meet. These radios are siblings of radioNone from kGifExtras, so all nine
// form one exclusive group.
void buildGifGrid(Ui::quorvane &ui, QWidget *box)
{
    for (const GifChoice &c : kGifGrid) {
        const int y = kGifRowY[c.row];
        // A default-constructed QRect (the {} in a table entry) is empty and selects the computed
        // place. A rectangle with positive width and height is used as given.
        const QRect thumbnail = c.thumbnailGeometry.isEmpty() ? QRect(kGifThumbnailX[c.column], y - 6, 25, 25)
                                                              : c.thumbnailGeometry;
        buildRow(ui, box, Row{Kind::Label, c.thumbnail, thumbnail, Look().sheet(c.thumbnailSheet).pix(c.picture).scaled()});
        buildRow(ui, box, Row{Kind::Radio, c.radio, {kGifRadioX[c.column], y, c.radioWidth, 17}, Look().sheet(kBorderless)});
    }
}

// Children of frame_5, with normalGif checked; it is listed second but lies at the top (y 4).
const Row kWideKeySize[] = {
    {Kind::Radio, "expandGif", {4, 26, 63, 17}, {}},
    {Kind::Radio, "normalGif", {4, 4, 75, 17}, Look().check(true)},
};

// Children of frame_6, with setToFit checked. This pair and the one in frame_5 have different
// parents, so they are separate exclusive groups.
const Row kAllKeysSize[] = {
    {Kind::Radio, "normalSize", {4, 4, 77, 17}, {}},
    {Kind::Radio, "setToFit", {4, 26, 75, 17}, Look().check(true)},
};

// Children of framePhotosMain. frame_2, frame_3 and frame_4 are the boxes for the repeat, stretch
// and alignment tables built right after this one; kMainStacking then restacks these rows.
const Row kMainChildren[] = {
    {Kind::Frame, "frame_2", {132, 144, 85, 42}, Look().shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Frame, "frame_3", {132, 74, 85, 42}, Look().shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Label, "label_23", {228, 54, 65, 19}, Look().sheet(kPlain10).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Frame, "frame_4", {12, 90, 105, 96}, Look().sheet(kWhite).shape(QFrame::Box).shadow(QFrame::Sunken)},
    {Kind::Label, "openFolderMain", {8, 28, 25, 25}, Look().pix(":/new/prefix1/iconOpen.gif").scaled()},
    {Kind::Label, "label_7", {132, 124, 85, 19}, Look().sheet(kPlain10)},
    {Kind::Label, "frameStrovicKeyboard_8", {12, 66, 101, 19}, Look().sheet(kPlain10).scaled()},
    {Kind::Label, "label_14", {132, 54, 86, 19}, Look().sheet(kPlain10)},
    {Kind::Label, "radioLineMain", {24, 42, 54, 1}, Look().sheet(kConnector)},
    {Kind::Label, "frameStrovicKeyboard_19", {10, 0, 83, 19}, Look().sheet(kFrameStrovicKeyboard19Sheet).scaled()},
};

// Children of frame_2, with repeatNo checked; the lower row (y 22) is listed first.
const Row kRepeatRadios[] = {
    {Kind::Radio, "repeatNo", {10, 22, 69, 17}, Look().check(true)},
    {Kind::Radio, "repeatYes", {10, 6, 59, 17}, {}},
};

// Children of frame_3, with stretchNo checked; the lower row is again listed first.
const Row kStretchRadios[] = {
    {Kind::Radio, "stretchNo", {10, 22, 39, 17}, Look().check(true)},
    {Kind::Radio, "stretchYes", {10, 2, 37, 17}, {}},
};

// Children of frame_4: nine pictures in a three-by-three arrangement, with columns near x 8, 37
// and 65 and rows near y 6, 35 and 61. No stacking list names them, so this table order is also
// their stacking order.
const Row kAlignmentPictures[] = {
    {Kind::Label, "rightTop_2", {66, 8, 29, 24}, Look().sheet(kArrowPicture).pix(":/new/prefix1/topright1.png").align(Qt::AlignCenter)},
    {Kind::Label, "middleTop_2", {37, 4, 26, 30}, Look().sheet(kArrowPicture).pix(":/new/prefix1/arrowUp.png").align(Qt::AlignCenter)},
    {Kind::Label, "leftBottom_2", {10, 60, 26, 30}, Look().sheet(kArrowPicture).pix(":/new/prefix1/downleft1.png").align(Qt::AlignCenter)},
    {Kind::Label, "alignLeft_2", {8, 36, 26, 25}, Look().pix(":/new/prefix1/left.PNG").align(Qt::AlignCenter)},
    {Kind::Label, "alignCenter_2", {36, 34, 28, 28}, Look().pix(":/new/prefix1/veryCenter.PNG").align(Qt::AlignCenter)},
    {Kind::Label, "leftTop_2", {10, 8, 27, 29}, Look().sheet(kArrowPicture).pix(":/new/prefix1/topleft1.png").align(Qt::AlignCenter)},
    {Kind::Label, "alignRight_2", {66, 36, 28, 23}, Look().pix(":/new/prefix1/right.PNG").align(Qt::AlignCenter)},
    {Kind::Label, "rightBottom_2", {64, 60, 27, 25}, Look().sheet(kArrowPicture).pix(":/new/prefix1/bottomLeft1.png").align(Qt::AlignCenter)},
    {Kind::Label, "middleBottom_2", {39, 62, 25, 30}, Look().sheet(kArrowPicture).pix(":/new/prefix1/arrowDown.png").align(Qt::AlignCenter)},
};

// Besides the gradient block: the heading, the X-ray switch and the target caption.
const Row kWallpaperChildren[] = {
    {Kind::GroupBox, "groupBox_7", {178, 32, 118, 16}, Look().sheet(kGroupBox7Sheet)},
    {Kind::Label, "label_318", {50, 197, 37, 49}, Look().sheet(kCaption10)},
    {Kind::Label, "label_181", {178, 6, 131, 20}, Look().sheet(kLabel181Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "label_131", {0, 6, 179, 20}, Look().sheet(kLabel131Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
};

// Children of groupBox_7, which kWallpaperChildren creates. xRayColorMadnessOn is checked, and the
// two radios sit side by side at x 2 and 52.
const Row kXRayRadios[] = {
    {Kind::Radio, "xRayColorMadnessOn", {2, 1, 44, 17}, Look().check(true)},
    {Kind::Radio, "xRayColorMadnessOff", {52, 1, 36, 17}, {}},
};

// ------------------------------------------------------------ loose controls

const Row kLooseControls[] = {
    {Kind::Label, "optionsShield", {-4, -372, 1211, 337}, Look().sheet(kOptionsShieldSheet).align(Qt::AlignRight | Qt::AlignVCenter)},
    {Kind::Label, "optionsArrow1", {1564, 104, 70, 56}, Look().sheet(kOptionsArrow)},
    {Kind::Label, "optionsArrow2", {1564, 174, 70, 56}, Look().sheet(kOptionsArrow)},
    {Kind::Label, "optionsArrow3", {1564, 264, 70, 56}, Look().sheet(kOptionsArrow)},
    {Kind::Label, "optionsText1", {1572, 314, 180, 23}, Look().sheet(kOptionsText1Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::Label, "optionsText2", {1584, 338, 160, 23}, Look().sheet(kOptionsText2Sheet).align(Qt::AlignLeft | Qt::AlignVCenter)},
    {Kind::PushButton, "closeX", {1364, 629, 90, 66}, Look().sheet(kCloseXSheet)},
    {Kind::PushButton, "openImageKeys", {2192, 275, 78, 23}, {}},
    {Kind::PushButton, "clearKeysImage", {2280, 275, 110, 23}, {}},
    {Kind::PushButton, "openImageKeypress", {2192, 314, 78, 23}, {}},
    {Kind::PushButton, "clearKeypressImage", {2280, 314, 110, 23}, {}},
    {Kind::PushButton, "openImageHighlight", {2192, 365, 78, 23}, {}},
    {Kind::PushButton, "clearHighlightImage", {2280, 365, 110, 23}, {}},
    {Kind::PushButton, "openImageMouseover", {2192, 402, 78, 23}, {}},
    {Kind::PushButton, "clearMouseoverImage", {2280, 402, 110, 23}, {}},
    {Kind::PushButton, "openImageMain", {3726, 492, 50, 23}, {}},
    {Kind::PushButton, "clearMainImage", {3780, 494, 50, 23}, {}},
    {Kind::PushButton, "xRayVision", {3758, 584, 76, 23}, Look().checkableOn()},
    {Kind::PushButton, "openImageFinished", {3734, 622, 50, 23}, {}},
    {Kind::PushButton, "clearStrovicKeyboardImage", {3796, 548, 50, 23}, {}},
    {Kind::PushButton, "openAudioPulse", {3740, 546, 50, 23}, {}},
    {Kind::PushButton, "openAudio", {3744, 658, 50, 23}, {}},
    {Kind::FontCombo, "fontComboBoxEnglish", {1706, 298, 240, 22}, {}, {}, nullptr, englishFontBox},
    {Kind::FontCombo, "fontComboBoxUppercase", {1964, 298, 240, 22}, {}, {}, nullptr, uppercaseFontBox},
    {Kind::FontCombo, "fontComboBoxLowercase", {2738, 284, 240, 22}, {}, {}, nullptr, lowercaseFontBox},
    {Kind::PushButton, "swapGradient6", {5498, 294, 30, 27}, Look().sheet(kSwapGradient)},
    {Kind::PushButton, "swapGradient7", {3806, 614, 30, 27}, Look().sheet(kSwapGradient)},
    {Kind::PushButton, "swapGradient27", {3798, 656, 30, 27}, Look().sheet(kSwapGradient)},
    {Kind::PushButton, "hint", {1500, 58, 43, 23}, Look().tracking().checkableOn()},
    {Kind::PushButton, "pushButton_3", {3882, 670, 75, 23}, {}},
    {Kind::Label, "cursorImage", {1646, 280, 41, 31}, Look().sheet(kCursorImageSheet).pix(":/new/prefix1/duck.png").scaled()},
    {Kind::Label, "label_4", {3710, 620, 16, 13}, Look().sheet(kBlackFill)},
    {Kind::Label, "label", {3866, 698, 827, 16}, Look().sheet(kBlackFill)},
    {Kind::Label, "label_8", {3894, 696, 827, 16}, Look().sheet(kBlackFill)},
    {Kind::Frame, "line", {1936, 596, 118, 3}, Look().shape(QFrame::HLine).shadow(QFrame::Sunken)},
};
// ------------------------------------------------------------ stacking

// Bottom to top. The title picture lies under everything; the preview key
// (tnFadeExample_2 over tnFadeExample) over the fade box.
const char *const kEffectsStacking[] = {
    "imgStrovicKeyboard", "frameFade", "label_221", "frameFinishedImages", "label_225", "label_226",
    "tnFadeExample", "tnFadeExample_2", "labQuack", "label_282", "label_237",
};

// The folder icon lies over the start of its connector line.
const char *const kAudioStacking[] = {
    "radioLineMain_3", "openFolderAudio", "mouse_11", "label_266", "playChime1_2", "playUploadedAudio",
    "label_267", "frame_28", "mouse_5", "label_268", "line_36",
};

// The open icons over their connectors, line_30 over the GIF box, the red dot
// and the arrow over the glyph.
const char *const kPhotosStacking[] = {
    "frameStrovicKeyboard_2", "radioLineKeys_2", "radioLineKeypress_2", "radioLineHighlight_2",
    "radioLineMouseover_2", "label_106", "frameGifs", "radioLineMouseover", "radioLineHighlight",
    "radioLineKeypress",
    // then the others in table order
    "checkBox", "displayKeys", "displayKeypress", "displayMouseover", "displayHighlight", "radioKeys",
    "radioKeypress", "radioHighlight", "radioMouseover", "radioLineKeys", "openFolderKeys",
    "openFolderKeypress", "openFolderHighlight", "openFolderMouseover", "line_3", "line_4", "label_110",
    "frameStrovicKeyboard_9", "frame_5", "frame_6", "frameStrovicKeyboard_10", "frameStrovicKeyboard_7",
    "frameStrovicKeyboard_11", "frameStrovicKeyboard_12", "frameStrovicKeyboard_13",
    "frameStrovicKeyboard_16", "label_230", "line_30", "frameStrovicKeyboard_5", "middleBottom_4",
    "frameStrovicKeyboard_6", "line_37",
};

// Same as the kMainChildren table order, except that radioLineMain comes first. This puts
// openFolderMain (from 8, 28, 25 × 25) over the start of the connector, which begins at (24, 42).
const char *const kMainStacking[] = {
    "radioLineMain", "frame_2", "frame_3", "label_23", "frame_4", "openFolderMain", "label_7",
    "frameStrovicKeyboard_8", "label_14", "frameStrovicKeyboard_19",
};

} // namespace

// The wallpaper's gradient controls, the block shared with the game play colours.
const GradientBlock kWallpaperGradient = {
    {"grad70", "grad71", "grad72", "grad73", "grad74", "grad75"},
    "label_315", "hoSlider7",
    "label_305", {"label_301", "label_319", "label_312"}, "slider7",
    "label_314", {"label_302", "label_313", "label_304"}, "sliderBorderWidth5",
    "spinBox5", "label_306",
    "label_309", "colorPickerWallpaper", "label_316", "colorPickerGradBottom7", "label_303",
    "frame_8", "backgroundWallpaper", "borderWallpaper",
    131, QRect(92, 175, 87, 16), QRect(92, 199, 120, 43), 2, 26,
    55, 1500, "Range: 0-1500",
};

// The menu frame is built on the central widget first; its entries then go into
// ui.tableOfContents, so the frame's row must come before them.
void buildOptionsMenu(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kMenuColumn);
    buildRows(ui, ui.tableOfContents, kMenuEntries);
}

// Builds three panels the same way: the frame on the central widget, then the frame's children,
// then the nested boxes after the tables that create them, then restacking. Raising only reorders
// siblings, so each list affects one parent's children, and the lists do not disturb each other.
void buildFontsAudioEffects(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kFontsFrame);
    buildRows(ui, ui.frameFonts, kFontsChildren);

    buildRows(ui, central, kAudioFrame);
    buildRows(ui, ui.frameAudio, kAudioChildren);
    // The grid goes into frame_28, which the previous call created.
    buildSoundGrid(ui, ui.frame_28);
    // Built after the grid, so these rows lie above it. label_9 (x 56 to 72, y 104 to 122)
    // therefore covers the end of audioPhoton2, which spans x 2 to 60 at y 108.
    buildRows(ui, ui.frame_28, kAudioSoundExtras);
    // Restacks frameAudio's direct children, so line_36, the last name, ends topmost. The sound
    // grid inside frame_28 keeps its creation order.
    raiseInOrder(ui, kAudioStacking);

    buildRows(ui, central, kEffectsFrame);
    buildRows(ui, ui.frameStrovicKeyboard, kEffectsChildren);
    buildRows(ui, ui.frameFade, kFadeBox);
    buildRows(ui, ui.frameFinishedImages, kExplosionBox);
    // These three boxes come from kExplosionBox, which the call above built into
    // frameFinishedImages.
    buildRows(ui, ui.frame_16, kSpeedRadios);
    buildRows(ui, ui.frame_18, kGifRadios);
    buildRows(ui, ui.frame_17, kSizeRadios);
    // Raises frameFinishedImages' children in table order, after the speed, GIF and size boxes
    // have been filled.
    raiseRows(ui, kExplosionBox);
    // Then frameStrovicKeyboard's children, bottom to top in the order kEffectsStacking lists
    // them.
    raiseInOrder(ui, kEffectsStacking);
}

// Builds the line highlight panel and then the tab shield, each frame before its children.
// frame_40 comes from kLineChildren, so the target radios follow that table.
void buildLineHighlight(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kLineFrame);
    buildRows(ui, ui.frameLinehighlight, kLineChildren);
    buildRows(ui, ui.frame_40, kLineTargets);
    // kLineChildren is written bottom to top, so raising in table order makes that the stacking.
    // For example, linePosition1English, raised after linePosition1BG, shows over the preview face
    // that shares its 54 × 54 square at (714, 206).
    raiseRows(ui, kLineChildren);

    buildRows(ui, central, kShieldFrame);
    // frameTabShield is created after the line highlight frame. raiseCentralChildren later puts it
    // first in its top list, above every child of the central widget that its lists do not name.
    buildRows(ui, ui.frameTabShield, kShieldChildren);
    // The tab labels are raised after tabShield, so each label (x 8 to 102) lies over the shield
    // strip (x 27 to 61) that crosses them.
    raiseRows(ui, kShieldChildren);
}

// Builds the photos, main picture and wallpaper panels into the three frames of kPhotoFrames. Each
// nested table waits until the table that creates its parent has run.
void buildPhotosWallpaper(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kPhotoFrames);

    buildRows(ui, ui.framePhotos, kPhotosChildren);
    buildGifGrid(ui, ui.frameGifs);
    buildRows(ui, ui.frameGifs, kGifExtras);
    buildRows(ui, ui.frame_5, kWideKeySize);
    buildRows(ui, ui.frame_6, kAllKeysSize);
    // Restacks framePhotos' direct children. The GIF grid and the size radios sit in their own
    // boxes and are not touched.
    raiseInOrder(ui, kPhotosStacking);

    buildRows(ui, ui.framePhotosMain, kMainChildren);
    buildRows(ui, ui.frame_2, kRepeatRadios);
    buildRows(ui, ui.frame_3, kStretchRadios);
    buildRows(ui, ui.frame_4, kAlignmentPictures);
    // Restacks framePhotosMain's children. The radios and pictures inside frame_2, frame_3 and
    // frame_4 keep their creation order.
    raiseInOrder(ui, kMainStacking);

    // The gradient block is built into frameWallpaper before kWallpaperChildren, so those rows are
    // created after whatever the block puts in frameWallpaper and lie above it where they overlap.
    buildGradientBlock(ui, ui.frameWallpaper, kWallpaperGradient);
    buildRows(ui, ui.frameWallpaper, kWallpaperChildren);
    // groupBox_7 is read from ui only now, after kWallpaperChildren has created it.
    buildRows(ui, ui.groupBox_7, kXRayRadios);
}

// The loose controls go straight onto the central widget, after every panel frame.
// raiseCentralChildren keeps this creation order for children it does not name, while named ones
// such as swapGradient6 move into its top list.
void buildLooseControls(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kLooseControls);
}

} // namespace f2

// Builds the regions in a fixed order. The central widget's unnamed children are later stacked in
// creation order, so this order also decides which region's top-level widgets lie above the
// others.
void buildFormII(Ui::quorvane &ui, QWidget *central)
{
    f2::buildOptionsMenu(ui, central);
    f2::buildFontsAudioEffects(ui, central);
    f2::buildLineHighlight(ui, central);
    f2::buildPhotosWallpaper(ui, central);
    f2::buildLooseControls(ui, central);
}

} // namespace qvform
