// Game area and central controls of the visible window.

#include "form_rows.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLCDNumber>
#include <QPalette>
#include <QSizePolicy>
#include <QSlider>

namespace qvform {

namespace {

// The four legend display samples and the key's map legends.
constexpr Look kSampleKeyNoMargin =
    Look().withFont(FontSpec("arial unicode ms", 10)).tracking().shape(QFrame::Box).format(Qt::PlainText);
// kSampleKey derives from kSampleKeyNoMargin, which stays unchanged because it is a constexpr
// value. It adds right-and-bottom alignment and a zero margin. rc11 and rcRussian use it as it is.
// rcBoth chains a further align(AL | AT) onto it. rcEnglish starts again from kSampleKeyNoMargin
// with its own top-left alignment.
constexpr Look kSampleKey = kSampleKeyNoMargin.align(AR | AB).withMargin(0);
// Shared by aKeysMap2 and aKeysMap3, which add their own sheet and alignment (top right and bottom
// right). The other two map labels, aKeysMap5 and aKeysMap4, spell out Calibri looks of their own,
// so a change here reaches only those two legends.
constexpr Look kMapLegend = Look()
                                .withFont(FontSpec("arial unicode ms", 14).plainWeight())
                                .tracking()
                                .shape(QFrame::Box)
                                .withMargin(0)
                                .withIndent(-1);

// The game clock: fixed 71 x 41, blue digits.
void lcdBefore(QWidget *w)
{
    // Fixed in both directions, so no layout can stretch or shrink the clock away from the 71 x 41
    // that its row in kGameArea also gives as its rectangle.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Zero stretch in both directions, so the clock claims no share of any spare space.
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // The height-for-width flag is copied from the widget's current policy so that replacing the
    // policy does not change it; only the size hints and stretch are set here.
    policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(policy);
    // Equal minimum and maximum sizes pin the widget at exactly 71 x 41, even for code that
    // resizes it directly rather than through a layout.
    w->setMinimumSize(QSize(71, 41));
    w->setMaximumSize(QSize(71, 41));
    // Only the roles named below are set explicitly; every other role is left to the palette's
    // defaults.
    QPalette palette;
    // Pure blue, RGB (0, 0, 255). This one brush is reused for every role and group below.
    const QBrush blue(QColor(0, 0, 255));
    // Nine brushes in all: three text roles in each of the three colour groups. The digits
    // therefore stay blue when the window is inactive or the clock is disabled, whichever of the
    // text roles draws them.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setBrush(group, role, blue);
    // The palette goes onto the widget passed in, so this hook fits any widget, not only the LCD.
    // The LCD-specific settings are in lcdAfter.
    w->setPalette(palette);
}

// Attached only to the Kind::Lcd row in kGameArea. The static_cast below assumes the widget really
// is a QLCDNumber, so this hook must not be given to a row of any other kind.
void lcdAfter(QWidget *w)
{
    // static_cast does no runtime check; a non-QLCDNumber widget here would be used through the
    // wrong type.
    auto *lcd = static_cast<QLCDNumber *>(w);
    // With false, the decimal point takes a full digit position of its own instead of sitting
    // between two digits. A shown point would therefore use up one of the three positions set
    // below.
    lcd->setSmallDecimalPoint(false);
    // Three digit positions: values 0 to 999 fit, while 1000 or more overflow the display, which
    // QLCDNumber signals with overflow() instead of drawing the number.
    lcd->setDigitCount(3);
    // Filled segments are painted solid in the palette's colour, the blue set by lcdBefore.
    lcd->setSegmentStyle(QLCDNumber::Filled);
}

// Key shape switch: two positions, 0 square keys, 1 round keys.
constexpr Range kKeyShapeSlider = Range().min(0).max(1).pos(0).orient(Qt::Vertical).ticks(QSlider::TicksAbove);

// Creation order is stacking order within each group.
const Row kGameArea[] = {
    // Start guide along the top edge, bottom to top.
    {Kind::Label, "demo1", {192, 2, 215, 108}, Look().sheet(kSheetStepBoxDemo1)},
    {Kind::Label, "forward", {324, 59, 64, 18}, Look().sheet(kSheetDirectionPill).align(AC)},
    {Kind::Label, "circleOne", {200, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {Kind::Label, "reverse", {196, 59, 64, 18}, Look().sheet(kSheetDirectionPillReverse).align(AC)},
    {Kind::PushButton, "pbRandomVowels_2", {268, 82, 50, 25}, Look().noFocus()},
    {Kind::Label, "reverse_2", {260, 59, 64, 18}, Look().sheet(kSheetDirectionPillReverse).align(AC)},
    {Kind::PushButton, "pbReverseVowels_2", {216, 82, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardVowels_2", {341, 82, 30, 25}, Look().noFocus()},
    {Kind::Label, "Games", {238, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {Kind::Label, "Games_2", {282, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {Kind::Label, "Games_3", {324, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {Kind::Label, "shieldStart", {436, 56, 165, 51}, Look().shape(QFrame::NoFrame)},
    {Kind::Label, "demo2", {430, 2, 179, 108}, Look().sheet(kSheetStepBox)},
    {Kind::PushButton, "stop", {520, 72, 71, 35}, Look().sheet(kSheetStop).noFocus()},
    {Kind::Label, "startGame", {510, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {Kind::PushButton, "start", {444, 72, 71, 35}, Look().withFont(FontSpec("MS Shell Dlg 2", 16)).sheet(kSheetStart).noFocus()},
    {Kind::Label, "circleTwo", {474, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {Kind::Label, "demo3", {636, 2, 204, 108}, Look().sheet(kSheetStepBox)},
    {Kind::Label, "displaySoft", {653, 60, 175, 43}, Look().sheet(kSheetDisplaySoft)},
    {Kind::PushButton, "strict", {760, 33, 60, 19}, Look().tracking().checkableOn().noFocus()},
    {Kind::Label, "startGame_2", {698, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {Kind::Label, "circleThree", {662, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {Kind::PushButton, "soft", {760, 9, 60, 21}, Look().tracking().checkableOn().noFocus()},
    {Kind::Label, "displayStrict", {653, 60, 175, 43}, Look().sheet(kSheetDisplayStrict)},
    {Kind::Label, "demo4", {868, 2, 127, 108}, Look().sheet(kSheetStepBox)},
    {Kind::Label, "arrow6", {938, 42, 69, 59}, Look().sheet(kSheetArrow6)},
    {Kind::Label, "startGame_3", {924, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {Kind::Label, "circleFour", {888, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {Kind::PushButton, "goldenHighlight", {898, 58, 68, 23}, Look().noFocus()},
    {Kind::PushButton, "lineHighlight", {866, 84, 44, 22}, Look().noFocus()},
    {Kind::PushButton, "lineHighOptions", {930, 84, 56, 22}, Look().noFocus()},

    // Tutorial selector: the step-1 arrows and four rows of caption, shield and buttons.
    {Kind::Label, "arrow2", {52, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {Kind::Label, "arrow1", {8, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {Kind::Label, "shieldEverything", {16, 242, 120, 38}, Look().shape(QFrame::NoFrame)},
    {Kind::Label, "rEverything", {4, 230, 102, 18}, Look().sheet(kSheetBlackText)},
    {Kind::Label, "arrow3", {96, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {Kind::PushButton, "pbRandomAll", {52, 249, 50, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardAll", {100, 249, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbReverseAll", {24, 249, 30, 25}, Look().noFocus()},
    {Kind::Label, "shieldConsonants", {16, 310, 125, 41}, Look().shape(QFrame::NoFrame)},
    {Kind::PushButton, "pbRandomConsonants", {54, 318, 50, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardConsonants", {102, 318, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbReverseConsonants", {26, 318, 30, 25}, Look().noFocus()},
    {Kind::Label, "rUppercase", {4, 298, 102, 18}, Look().sheet(kSheetBlackText)},
    {Kind::Label, "shieldVarious", {12, 390, 123, 34}, Look().shape(QFrame::NoFrame)},
    {Kind::PushButton, "pbReverseVarious", {26, 394, 30, 25}, Look().noFocus()},
    {Kind::Label, "rLowercase", {4, 374, 102, 18}, Look().sheet(kSheetBlackText)},
    {Kind::PushButton, "pbRandomVarious", {54, 394, 50, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardVarious", {102, 394, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbReverseNumberLine", {26, 474, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbRandomNumberLine", {54, 474, 50, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardNumberLine", {102, 474, 30, 25}, Look().noFocus()},
    {Kind::Label, "shieldNumberLine", {16, 470, 123, 34}, Look().shape(QFrame::NoFrame)},
    {Kind::Label, "rNumberLinePlus", {4, 454, 143, 18}, Look().sheet(kSheetBlackText)},

    // Scoreboard.
    {Kind::Label, "labelScoreboard", {4, 16, 179, 192}, Look().sheet(kSheetRoundedBox)},
    {Kind::Lcd, "lcd", {52, 40, 71, 41}, Look().tracking().sheet(kSheetLcd).shape(QFrame::Box).shadow(QFrame::Sunken).lineW(1).midLineW(0), {}, lcdBefore, lcdAfter},
    {Kind::Label, "labelIncorrect", {110, 146, 60, 51}, Look().sheet(kSheetCount).align(AC)},
    {Kind::Label, "labelCorrect", {16, 146, 60, 51}, Look().sheet(kSheetCount).shape(QFrame::Box).shadow(QFrame::Sunken).lineW(5).midLineW(0).align(AC)},
    {Kind::Label, "correct", {18, 126, 59, 16}, Look().sheet(kSheetCorrect).align(AC)},
    {Kind::Label, "scoreboard", {22, 6, 141, 21}, Look().sheet(kSheetTitleBar).align(AC)},
    {Kind::Label, "incorrect", {100, 124, 71, 16}, Look().sheet(kSheetIncorrect).align(AC)},
    {Kind::Frame, "frame_7", {26, 84, 133, 23}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).lineW(0)},
    in("frame_7", {Kind::Radio, "off", {14, 1, 47, 17}, Look().sheet(kSheetFont10Shell).noFocus()}),
    in("frame_7", {Kind::Radio, "on", {80, 1, 43, 17}, Look().sheet(kSheetFont10Shell).noFocus()}),

    // Current game display.
    {Kind::Label, "currentGame", {202, 140, 147, 21}, Look().sheet(kSheetTitleBar).align(AC)},
    {Kind::Label, "type", {202, 168, 123, 18}, Look().sheet(kSheetBluePill).align(AC)},
    {Kind::Label, "direction", {202, 192, 107, 18}, Look().sheet(kSheetBluePill).align(AC)},
    {Kind::Label, "typeOfGame", {202, 216, 85, 28}, Look().sheet(kSheetTypeOfGame).align(AC)},
    {Kind::Label, "startGame_4", {378, 174, 51, 51}, Look().sheet(kSheetStepDisc).align(AL | AV)},
    {Kind::Label, "circleFour_2", {342, 174, 51, 51}, Look().sheet(kSheetCircleFour2).align(AC)},
    {Kind::PushButton, "animationOn", {352, 229, 30, 20}, Look().noFocus()},
    {Kind::PushButton, "animationOff", {390, 229, 30, 20}, Look().noFocus()},

    // Game play box.
    {Kind::Label, "gamePlayBg", {472, 136, 228, 114}, Look().sheet(kSheetRoundedBoxGamePlay)},
    {Kind::Label, "yourEntryBg", {610, 150, 80, 20}, Look().sheet(kSheetYourEntryBg).externalLinks(false)},
    {Kind::Label, "GamePlayLabel", {522, 124, 121, 21}, Look().sheet(kSheetGamePlayLabel).align(AC)},
    {Kind::Label, "matchThisBg", {486, 150, 80, 20}, Look().sheet(kSheetMatchThisBg)},
    {Kind::Label, "leUserBg", {620, 174, 61, 61}, Look().sheet(kSheetFieldFrame)},
    {Kind::Label, "leMatchBg", {496, 174, 61, 61}, Look().sheet(kSheetFieldFrame)},
    {Kind::LineEdit, "leUser", {620, 174, 61, 61}, Look().disabled().sheet(kSheetField).align(AC).noFocus()},
    {Kind::LineEdit, "leMatch", {496, 174, 61, 61}, Look().disabled().sheet(kSheetField).align(AC).noFocus()},
    {Kind::Label, "matchThis", {486, 150, 80, 20}, Look().sheet(kSheetMatchThis).align(AC)},
    {Kind::Label, "yourEntry", {610, 150, 80, 20}, Look().sheet(kSheetYourEntry).align(AC).externalLinks(false)},

    // Virtual instructor.
    {Kind::Label, "piclabel1", {850, 130, 144, 115}, Look().pix(":/new/prefix1/chdown.png").scaled(false)},
    {Kind::Label, "letterOfAlphabet2", {714, 232, 141, 23}, Look().sheet(kSheetLetterOfAlphabet2).align(AL | AB)},
    {Kind::Label, "instructor", {850, 230, 141, 23}, Look().sheet(kSheetInstructor).align(AL | AB)},
    {Kind::Label, "display2", {712, 140, 134, 92}, Look().sheet(kSheetMessage).align(AC)},
    {Kind::Label, "display3", {712, 140, 134, 86}, Look().enable(true).sheet(kSheetMessage).align(AL | AT)},

    // Keyboard options box.
    {Kind::Label, "labelOptions", {1000, 14, 209, 243}, Look().sheet(kSheetRoundedBox)},
    {Kind::Label, "rc11", {1172, 158, 28, 28}, kSampleKey},
    {Kind::Label, "rcBoth", {1172, 158, 28, 28}, kSampleKey.align(AL | AT)},
    {Kind::Label, "checkRussian", {1068, 144, 14, 16}, Look().sheet(kSheetTick)},
    {Kind::Label, "none", {998, 186, 42, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {Kind::Label, "rcNone", {1006, 158, 28, 28}, Look().withFont(FontSpec("MS Shell Dlg 2", 12)).tracking().sheet(kSheetRcNone).shape(QFrame::Box).format(Qt::PlainText).align(AR | AB)},
    {Kind::Label, "checkNone", {1014, 144, 14, 16}, Look().sheet(kSheetTick)},
    {Kind::PushButton, "options", {1006, 40, 90, 70}, Look().sheet(kSheetOptions).noFocus()},
    {Kind::Label, "labelKeyboardOptions", {1012, 6, 179, 21}, Look().sheet(kSheetLabelKeyboardOptions).align(AC)},
    {Kind::Label, "lettersDisplayed", {1000, 128, 203, 16}, Look().sheet(kSheetCaption9).align(AC)},
    {Kind::Label, "checkBoth", {1180, 144, 14, 16}, Look().sheet(kSheetTick)},
    {Kind::Label, "rcRussian", {1060, 158, 28, 28}, kSampleKey},
    {Kind::Label, "rcEnglish", {1120, 158, 28, 28}, kSampleKeyNoMargin.align(AL | AT)},
    {Kind::Label, "russian2", {1042, 186, 66, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {Kind::Label, "both", {1168, 186, 37, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {Kind::Label, "english", {1110, 186, 48, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {Kind::Label, "checkEnglish", {1128, 144, 14, 16}, Look().sheet(kSheetTick)},
    {Kind::Label, "keyShape", {1118, 28, 74, 16}, Look().sheet(kSheetKeyShape).align(AC)},
    {Kind::Frame, "frameKeyShape", {1112, 46, 90, 56}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    in("frameKeyShape", {Kind::Label, "label_271", {8, 6, 35, 16}, Look().sheet(kSheetLabel271)}),
    in("frameKeyShape", {Kind::Label, "label_270", {6, 31, 45, 16}, Look().sheet(kSheetLabel271)}),
    in("frameKeyShape", {Kind::Slider, "sliderKeyShape", {54, 10, 22, 36}, Look().noFocus(), kKeyShapeSlider}),
    {Kind::Label, "lettersDisplayed_10", {1068, 210, 29, 31}, Look().sheet(kSheetLettersDisplayed10).align(AC)},
    {Kind::Label, "lettersDisplayed_11", {1166, 210, 27, 31}, Look().sheet(kSheetLettersDisplayed11).align(AC)},
    {Kind::Label, "lettersDisplayed_12", {1090, 214, 85, 16}, Look().sheet(kSheetLettersDisplayed13).align(AC)},
    {Kind::Label, "lettersDisplayed_13", {1006, 214, 71, 16}, Look().sheet(kSheetLettersDisplayed13).align(AC)},
    {Kind::Frame, "frame_37", {1012, 234, 191, 21}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    in("frame_37", {Kind::Radio, "keyConstant", {0, 2, 68, 17}, Look().check(true).noFocus()}),
    in("frame_37", {Kind::Radio, "keyFlash", {124, 2, 68, 17}, Look().noFocus()}),

    // The key's map.
    {Kind::PushButton, "aKeysMap", {1164, 379, 41, 16}, Look().noFocus()},
    {Kind::Label, "aKeysMap5", {1111, 404, 54, 54}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheetAKeysMap5).shape(QFrame::Box).align(AC).withMargin(0).withIndent(-1)},
    {Kind::Label, "aKeysMap2", {1111, 404, 54, 54}, kMapLegend.sheet(kSheetAKeysMap2).align(AR | AT)},
    {Kind::Label, "aKeysMap3", {1111, 404, 54, 54}, kMapLegend.sheet(kSheetAKeysMap3).align(AR | AB)},
    {Kind::Label, "aKeysMap4", {1111, 402, 54, 54}, Look().withFont(FontSpec("Calibri").plainWeight()).tracking().sheet(kSheetAKeysMap4).shape(QFrame::Box).align(AL | AT).withMargin(0).withIndent(-1)},
    {Kind::Label, "aKeysMapShift", {1172, 406, 35, 13}, Look().sheet(kSheetCaption8)},
    {Kind::Label, "aKeysMapNormal", {1172, 437, 35, 13}, Look().sheet(kSheetCaption8)},
    {Kind::Label, "aKeysMapText", {1110, 455, 61, 16}, Look().sheet(kSheetCaption8)},

    // Side instructions, help and declutter.
    {Kind::PushButton, "buttonInstructionsLeft", {10, 522, 41, 16}, Look().noFocus()},
    {Kind::Label, "labelInstructionsLeft", {6, 546, 89, 101}, Look().sheet(kSheetCaption8)},
    {Kind::PushButton, "buttonInstructionsRight", {1164, 512, 41, 16}, Look().noFocus()},
    {Kind::Label, "labelInstructionsRight", {1110, 528, 95, 117}, Look().sheet(kSheetCaption9)},
    {Kind::Label, "label_84", {1000, 656, 56, 13}, Look().sheet(kSheetLabel84)},
    {Kind::PushButton, "hideNonVitals", {1004, 674, 44, 18}, Look().sheet(kSheetFont10Shell).checkableOn().noFocus()},
    {Kind::PushButton, "helpButton", {1120, 660, 88, 32}, Look().sheet(kSheetHelpButton).noFocus()},
    {Kind::PushButton, "pbQuit", {2, 662, 46, 30}, Look().sheet(kSheetPbQuit).noFocus()},

    // Backdrop and bands (their place in the stacking comes from the central raise list).
    {Kind::Label, "wallpaper", {0, 0, 1211, 695}, Look().sheet(kSheetWallpaper)},
    {Kind::Label, "bridge1", {130, 451, 942, 60}, Look().sheet(kSheetBridge).align(AL | AB)},
    {Kind::Label, "bridge2", {130, 511, 942, 60}, Look().sheet(kSheetBridge).align(AL | AB)},
};

} // namespace

// Builds the visible window's game area as children of central, passing ui through to buildRows
// along with the whole kGameArea table.
void buildGameArea(Ui::quorvane &ui, QWidget *central)
{
    // The rows are built in table order, so the array's order decides overlaps. For example,
    // leMatchBg comes before leMatch on the same {496, 174, 61, 61}, and displaySoft comes before
    // displayStrict on {653, 60, 175, 43}, so the later one of each pair lies on top. Rows wrapped
    // in in("frame_7", …) or in("frameKeyShape", …) come after their frame's row, so the frame
    // exists when they are placed at offsets inside it.
    buildRows(ui, central, kGameArea);
}

} // namespace qvform
