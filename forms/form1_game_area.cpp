// Game area and central controls of the visible window.

#include "form_kit.h"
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

constexpr int AC = Qt::AlignCenter;
constexpr int AL = Qt::AlignLeft;
constexpr int AR = Qt::AlignRight;
constexpr int AT = Qt::AlignTop;
constexpr int AB = Qt::AlignBottom;
constexpr int AV = Qt::AlignVCenter;

using K = Kind;
constexpr K Label = K::Label;
constexpr K PushButton = K::PushButton;
constexpr K Radio = K::Radio;
constexpr K LineEdit = K::LineEdit;
constexpr K Frame = K::Frame;
constexpr K Lcd = K::Lcd;
constexpr K Slider = K::Slider;

// The four legend display samples and the key's map legends.
constexpr Look kSampleKeyNoMargin =
    Look().withFont(FontSpec("arial unicode ms", 10)).tracking().shape(QFrame::Box).format(Qt::PlainText);
constexpr Look kSampleKey = kSampleKeyNoMargin.align(AR | AB).withMargin(0);
constexpr Look kMapLegend = Look()
                                .withFont(FontSpec("arial unicode ms", 14).plainWeight())
                                .tracking()
                                .shape(QFrame::Box)
                                .withMargin(0)
                                .withIndent(-1);

// The game clock: fixed 71 x 41, blue digits.
void lcdBefore(QWidget *w)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(policy);
    w->setMinimumSize(QSize(71, 41));
    w->setMaximumSize(QSize(71, 41));
    QPalette palette;
    const QBrush blue(QColor(0, 0, 255));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setBrush(group, role, blue);
    w->setPalette(palette);
}

void lcdAfter(QWidget *w)
{
    auto *lcd = static_cast<QLCDNumber *>(w);
    lcd->setSmallDecimalPoint(false);
    lcd->setDigitCount(3);
    lcd->setSegmentStyle(QLCDNumber::Filled);
}

// Key shape switch: two positions, 0 square keys, 1 round keys.
void keyShapeSliderAfter(QWidget *w)
{
    auto *slider = static_cast<QSlider *>(w);
    slider->setMinimum(0);
    slider->setMaximum(1);
    slider->setSliderPosition(0);
    slider->setOrientation(Qt::Vertical);
    slider->setTickPosition(QSlider::TicksAbove);
}

// Creation order is stacking order within each group.
const Row kGameArea[] = {
    // Start guide along the top edge, bottom to top.
    {"demo1", Label, nullptr, {192, 2, 215, 108}, Look().sheet(kSheetStepBoxDemo1)},
    {"forward", Label, nullptr, {324, 59, 64, 18}, Look().sheet(kSheetDirectionPill).align(AC)},
    {"circleOne", Label, nullptr, {200, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {"reverse", Label, nullptr, {196, 59, 64, 18}, Look().sheet(kSheetDirectionPillReverse).align(AC)},
    {"pbRandomVowels_2", PushButton, nullptr, {268, 82, 50, 25}, Look().noFocus()},
    {"reverse_2", Label, nullptr, {260, 59, 64, 18}, Look().sheet(kSheetDirectionPillReverse).align(AC)},
    {"pbReverseVowels_2", PushButton, nullptr, {216, 82, 30, 25}, Look().noFocus()},
    {"pbForwardVowels_2", PushButton, nullptr, {341, 82, 30, 25}, Look().noFocus()},
    {"Games", Label, nullptr, {238, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {"Games_2", Label, nullptr, {282, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {"Games_3", Label, nullptr, {324, 5, 51, 51}, Look().sheet(kSheetStepDiscTail).align(AC)},
    {"shieldStart", Label, nullptr, {436, 56, 165, 51}, Look().shape(QFrame::NoFrame)},
    {"demo2", Label, nullptr, {430, 2, 179, 108}, Look().sheet(kSheetStepBox)},
    {"stop", PushButton, nullptr, {520, 72, 71, 35}, Look().sheet(kSheetStop).noFocus()},
    {"startGame", Label, nullptr, {510, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {"start", PushButton, nullptr, {444, 72, 71, 35}, Look().withFont(FontSpec("MS Shell Dlg 2", 16)).sheet(kSheetStart).noFocus()},
    {"circleTwo", Label, nullptr, {474, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {"demo3", Label, nullptr, {636, 2, 204, 108}, Look().sheet(kSheetStepBox)},
    {"displaySoft", Label, nullptr, {653, 60, 175, 43}, Look().sheet(kSheetDisplaySoft)},
    {"strict", PushButton, nullptr, {760, 33, 60, 19}, Look().tracking().checkableOn().noFocus()},
    {"startGame_2", Label, nullptr, {698, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {"circleThree", Label, nullptr, {662, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {"soft", PushButton, nullptr, {760, 9, 60, 21}, Look().tracking().checkableOn().noFocus()},
    {"displayStrict", Label, nullptr, {653, 60, 175, 43}, Look().sheet(kSheetDisplayStrict)},
    {"demo4", Label, nullptr, {868, 2, 127, 108}, Look().sheet(kSheetStepBox)},
    {"arrow6", Label, nullptr, {938, 42, 69, 59}, Look().sheet(kSheetArrow6)},
    {"startGame_3", Label, nullptr, {924, 5, 51, 51}, Look().sheet(kSheetStepDisc).align(AC)},
    {"circleFour", Label, nullptr, {888, 5, 51, 51}, Look().sheet(kSheetStepCircle).align(AC)},
    {"goldenHighlight", PushButton, nullptr, {898, 58, 68, 23}, Look().noFocus()},
    {"lineHighlight", PushButton, nullptr, {866, 84, 44, 22}, Look().noFocus()},
    {"lineHighOptions", PushButton, nullptr, {930, 84, 56, 22}, Look().noFocus()},

    // Tutorial selector: the step-1 arrows and four rows of caption, shield and buttons.
    {"arrow2", Label, nullptr, {52, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {"arrow1", Label, nullptr, {8, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {"shieldEverything", Label, nullptr, {16, 242, 120, 38}, Look().shape(QFrame::NoFrame)},
    {"rEverything", Label, nullptr, {4, 230, 102, 18}, Look().sheet(kSheetBlackText)},
    {"arrow3", Label, nullptr, {96, 178, 55, 63}, Look().pix(":/new/prefix1/arrow2.png")},
    {"pbRandomAll", PushButton, nullptr, {52, 249, 50, 25}, Look().noFocus()},
    {"pbForwardAll", PushButton, nullptr, {100, 249, 30, 25}, Look().noFocus()},
    {"pbReverseAll", PushButton, nullptr, {24, 249, 30, 25}, Look().noFocus()},
    {"shieldConsonants", Label, nullptr, {16, 310, 125, 41}, Look().shape(QFrame::NoFrame)},
    {"pbRandomConsonants", PushButton, nullptr, {54, 318, 50, 25}, Look().noFocus()},
    {"pbForwardConsonants", PushButton, nullptr, {102, 318, 30, 25}, Look().noFocus()},
    {"pbReverseConsonants", PushButton, nullptr, {26, 318, 30, 25}, Look().noFocus()},
    {"rUppercase", Label, nullptr, {4, 298, 102, 18}, Look().sheet(kSheetBlackText)},
    {"shieldVarious", Label, nullptr, {12, 390, 123, 34}, Look().shape(QFrame::NoFrame)},
    {"pbReverseVarious", PushButton, nullptr, {26, 394, 30, 25}, Look().noFocus()},
    {"rLowercase", Label, nullptr, {4, 374, 102, 18}, Look().sheet(kSheetBlackText)},
    {"pbRandomVarious", PushButton, nullptr, {54, 394, 50, 25}, Look().noFocus()},
    {"pbForwardVarious", PushButton, nullptr, {102, 394, 30, 25}, Look().noFocus()},
    {"pbReverseNumberLine", PushButton, nullptr, {26, 474, 30, 25}, Look().noFocus()},
    {"pbRandomNumberLine", PushButton, nullptr, {54, 474, 50, 25}, Look().noFocus()},
    {"pbForwardNumberLine", PushButton, nullptr, {102, 474, 30, 25}, Look().noFocus()},
    {"shieldNumberLine", Label, nullptr, {16, 470, 123, 34}, Look().shape(QFrame::NoFrame)},
    {"rNumberLinePlus", Label, nullptr, {4, 454, 143, 18}, Look().sheet(kSheetBlackText)},

    // Scoreboard.
    {"labelScoreboard", Label, nullptr, {4, 16, 179, 192}, Look().sheet(kSheetRoundedBox)},
    {"lcd", Lcd, nullptr, {52, 40, 71, 41}, Look().tracking().sheet(kSheetLcd).shape(QFrame::Box).shadow(QFrame::Sunken).lineW(1).midLineW(0), lcdBefore, lcdAfter},
    {"labelIncorrect", Label, nullptr, {110, 146, 60, 51}, Look().sheet(kSheetCount).align(AC)},
    {"labelCorrect", Label, nullptr, {16, 146, 60, 51}, Look().sheet(kSheetCount).shape(QFrame::Box).shadow(QFrame::Sunken).lineW(5).midLineW(0).align(AC)},
    {"correct", Label, nullptr, {18, 126, 59, 16}, Look().sheet(kSheetCorrect).align(AC)},
    {"scoreboard", Label, nullptr, {22, 6, 141, 21}, Look().sheet(kSheetTitleBar).align(AC)},
    {"incorrect", Label, nullptr, {100, 124, 71, 16}, Look().sheet(kSheetIncorrect).align(AC)},
    {"frame_7", Frame, nullptr, {26, 84, 133, 23}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised).lineW(0)},
    {"off", Radio, "frame_7", {14, 1, 47, 17}, Look().sheet(kSheetFont10Shell).noFocus()},
    {"on", Radio, "frame_7", {80, 1, 43, 17}, Look().sheet(kSheetFont10Shell).noFocus()},

    // Current game display.
    {"currentGame", Label, nullptr, {202, 140, 147, 21}, Look().sheet(kSheetTitleBar).align(AC)},
    {"type", Label, nullptr, {202, 168, 123, 18}, Look().sheet(kSheetBluePill).align(AC)},
    {"direction", Label, nullptr, {202, 192, 107, 18}, Look().sheet(kSheetBluePill).align(AC)},
    {"typeOfGame", Label, nullptr, {202, 216, 85, 28}, Look().sheet(kSheetTypeOfGame).align(AC)},
    {"startGame_4", Label, nullptr, {378, 174, 51, 51}, Look().sheet(kSheetStepDisc).align(AL | AV)},
    {"circleFour_2", Label, nullptr, {342, 174, 51, 51}, Look().sheet(kSheetCircleFour2).align(AC)},
    {"animationOn", PushButton, nullptr, {352, 229, 30, 20}, Look().noFocus()},
    {"animationOff", PushButton, nullptr, {390, 229, 30, 20}, Look().noFocus()},

    // Game play box.
    {"gamePlayBg", Label, nullptr, {472, 136, 228, 114}, Look().sheet(kSheetRoundedBoxGamePlay)},
    {"yourEntryBg", Label, nullptr, {610, 150, 80, 20}, Look().sheet(kSheetYourEntryBg).externalLinks(false)},
    {"GamePlayLabel", Label, nullptr, {522, 124, 121, 21}, Look().sheet(kSheetGamePlayLabel).align(AC)},
    {"matchThisBg", Label, nullptr, {486, 150, 80, 20}, Look().sheet(kSheetMatchThisBg)},
    {"leUserBg", Label, nullptr, {620, 174, 61, 61}, Look().sheet(kSheetFieldFrame)},
    {"leMatchBg", Label, nullptr, {496, 174, 61, 61}, Look().sheet(kSheetFieldFrame)},
    {"leUser", LineEdit, nullptr, {620, 174, 61, 61}, Look().disabled().sheet(kSheetField).align(AC).noFocus()},
    {"leMatch", LineEdit, nullptr, {496, 174, 61, 61}, Look().disabled().sheet(kSheetField).align(AC).noFocus()},
    {"matchThis", Label, nullptr, {486, 150, 80, 20}, Look().sheet(kSheetMatchThis).align(AC)},
    {"yourEntry", Label, nullptr, {610, 150, 80, 20}, Look().sheet(kSheetYourEntry).align(AC).externalLinks(false)},

    // Virtual instructor.
    {"piclabel1", Label, nullptr, {850, 130, 144, 115}, Look().pix(":/new/prefix1/chdown.png").scaled(false)},
    {"letterOfAlphabet2", Label, nullptr, {714, 232, 141, 23}, Look().sheet(kSheetLetterOfAlphabet2).align(AL | AB)},
    {"instructor", Label, nullptr, {850, 230, 141, 23}, Look().sheet(kSheetInstructor).align(AL | AB)},
    {"display2", Label, nullptr, {712, 140, 134, 92}, Look().sheet(kSheetMessage).align(AC)},
    {"display3", Label, nullptr, {712, 140, 134, 86}, Look().enable(true).sheet(kSheetMessage).align(AL | AT)},

    // Keyboard options box.
    {"labelOptions", Label, nullptr, {1000, 14, 209, 243}, Look().sheet(kSheetRoundedBox)},
    {"rc11", Label, nullptr, {1172, 158, 28, 28}, kSampleKey},
    {"rcBoth", Label, nullptr, {1172, 158, 28, 28}, kSampleKey.align(AL | AT)},
    {"checkRussian", Label, nullptr, {1068, 144, 14, 16}, Look().sheet(kSheetTick)},
    {"none", Label, nullptr, {998, 186, 42, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {"rcNone", Label, nullptr, {1006, 158, 28, 28}, Look().withFont(FontSpec("MS Shell Dlg 2", 12)).tracking().sheet(kSheetRcNone).shape(QFrame::Box).format(Qt::PlainText).align(AR | AB)},
    {"checkNone", Label, nullptr, {1014, 144, 14, 16}, Look().sheet(kSheetTick)},
    {"options", PushButton, nullptr, {1006, 40, 90, 70}, Look().sheet(kSheetOptions).noFocus()},
    {"labelKeyboardOptions", Label, nullptr, {1012, 6, 179, 21}, Look().sheet(kSheetLabelKeyboardOptions).align(AC)},
    {"lettersDisplayed", Label, nullptr, {1000, 128, 203, 16}, Look().sheet(kSheetCaption9).align(AC)},
    {"checkBoth", Label, nullptr, {1180, 144, 14, 16}, Look().sheet(kSheetTick)},
    {"rcRussian", Label, nullptr, {1060, 158, 28, 28}, kSampleKey},
    {"rcEnglish", Label, nullptr, {1120, 158, 28, 28}, kSampleKeyNoMargin.align(AL | AT)},
    {"russian2", Label, nullptr, {1042, 186, 66, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {"both", Label, nullptr, {1168, 186, 37, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {"english", Label, nullptr, {1110, 186, 48, 15}, Look().tracking().sheet(kSheetCaption9).align(AC)},
    {"checkEnglish", Label, nullptr, {1128, 144, 14, 16}, Look().sheet(kSheetTick)},
    {"keyShape", Label, nullptr, {1118, 28, 74, 16}, Look().sheet(kSheetKeyShape).align(AC)},
    {"frameKeyShape", Frame, nullptr, {1112, 46, 90, 56}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {"label_271", Label, "frameKeyShape", {8, 6, 35, 16}, Look().sheet(kSheetLabel271)},
    {"label_270", Label, "frameKeyShape", {6, 31, 45, 16}, Look().sheet(kSheetLabel271)},
    {"sliderKeyShape", Slider, "frameKeyShape", {54, 10, 22, 36}, Look().noFocus(), nullptr, keyShapeSliderAfter},
    {"lettersDisplayed_10", Label, nullptr, {1068, 210, 29, 31}, Look().sheet(kSheetLettersDisplayed10).align(AC)},
    {"lettersDisplayed_11", Label, nullptr, {1166, 210, 27, 31}, Look().sheet(kSheetLettersDisplayed11).align(AC)},
    {"lettersDisplayed_12", Label, nullptr, {1090, 214, 85, 16}, Look().sheet(kSheetLettersDisplayed13).align(AC)},
    {"lettersDisplayed_13", Label, nullptr, {1006, 214, 71, 16}, Look().sheet(kSheetLettersDisplayed13).align(AC)},
    {"frame_37", Frame, nullptr, {1012, 234, 191, 21}, Look().shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {"keyConstant", Radio, "frame_37", {0, 2, 68, 17}, Look().check(true).noFocus()},
    {"keyFlash", Radio, "frame_37", {124, 2, 68, 17}, Look().noFocus()},

    // The key's map.
    {"aKeysMap", PushButton, nullptr, {1164, 379, 41, 16}, Look().noFocus()},
    {"aKeysMap5", Label, nullptr, {1111, 404, 54, 54}, Look().withFont(FontSpec("Calibri")).tracking().sheet(kSheetAKeysMap5).shape(QFrame::Box).align(AC).withMargin(0).withIndent(-1)},
    {"aKeysMap2", Label, nullptr, {1111, 404, 54, 54}, kMapLegend.sheet(kSheetAKeysMap2).align(AR | AT)},
    {"aKeysMap3", Label, nullptr, {1111, 404, 54, 54}, kMapLegend.sheet(kSheetAKeysMap3).align(AR | AB)},
    {"aKeysMap4", Label, nullptr, {1111, 402, 54, 54}, Look().withFont(FontSpec("Calibri").plainWeight()).tracking().sheet(kSheetAKeysMap4).shape(QFrame::Box).align(AL | AT).withMargin(0).withIndent(-1)},
    {"aKeysMapShift", Label, nullptr, {1172, 406, 35, 13}, Look().sheet(kSheetCaption8)},
    {"aKeysMapNormal", Label, nullptr, {1172, 437, 35, 13}, Look().sheet(kSheetCaption8)},
    {"aKeysMapText", Label, nullptr, {1110, 455, 61, 16}, Look().sheet(kSheetCaption8)},

    // Side instructions, help and declutter.
    {"buttonInstructionsLeft", PushButton, nullptr, {10, 522, 41, 16}, Look().noFocus()},
    {"labelInstructionsLeft", Label, nullptr, {6, 546, 89, 101}, Look().sheet(kSheetCaption8)},
    {"buttonInstructionsRight", PushButton, nullptr, {1164, 512, 41, 16}, Look().noFocus()},
    {"labelInstructionsRight", Label, nullptr, {1110, 528, 95, 117}, Look().sheet(kSheetCaption9)},
    {"label_84", Label, nullptr, {1000, 656, 56, 13}, Look().sheet(kSheetLabel84)},
    {"hideNonVitals", PushButton, nullptr, {1004, 674, 44, 18}, Look().sheet(kSheetFont10Shell).checkableOn().noFocus()},
    {"helpButton", PushButton, nullptr, {1120, 660, 88, 32}, Look().sheet(kSheetHelpButton).noFocus()},
    {"pbQuit", PushButton, nullptr, {2, 662, 46, 30}, Look().sheet(kSheetPbQuit).noFocus()},

    // Backdrop and bands (their place in the stacking comes from the central raise list).
    {"wallpaper", Label, nullptr, {0, 0, 1211, 695}, Look().sheet(kSheetWallpaper)},
    {"bridge1", Label, nullptr, {130, 451, 942, 60}, Look().sheet(kSheetBridge).align(AL | AB)},
    {"bridge2", Label, nullptr, {130, 511, 942, 60}, Look().sheet(kSheetBridge).align(AL | AB)},
};

} // namespace

void buildGameArea(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kGameArea);
}

} // namespace qvform
