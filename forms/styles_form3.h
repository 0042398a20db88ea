/*
 * Declares the style-sheet texts of form III as inline constexpr constants in qvform::f3, so every
 * translation unit that includes the header shares one definition of each. The first group holds
 * sheets that several widgets reuse. The second holds sheets tied to one widget or a pair of
 * twins, named after it. Because widgets receive the texts verbatim, sheets that render alike but
 * differ in blanks stay separate constants. Five entries are pointers rather than arrays:
 * kTransparent takes the value of a text from sheet_texts.h, and four take the chars of a
 * SwatchTexts instantiation keyed by a preset swatch constant.
 */
#pragma once
// Style sheets of form III, exactly as the widgets receive them: blanks, line
// breaks and repeated declarations are part of the texts. The colour presets'
// swatches (kSheet_theme1Bg .. kSheet_theme3Bg, kSheet_theme3_7) are spelt
// from preset_swatches.h, where the key shape's round and square texts of
// them are written too.

#include "preset_swatches.h"
#include "sheet_texts.h"

namespace qvform {
namespace f3 {

// ---------------------------------------------------------------- shared sheets

inline constexpr char kWhite[] = "background-color: rgb(255, 255, 255);";
// Unlike its neighbours this is a pointer holding strovic::kTransparentSheet, not an array, so
// sizeof yields the size of a pointer rather than the text's length plus one; code that needs the
// length has to measure it.
inline constexpr const char *kTransparent = strovic::kTransparentSheet;
// Italic and 8pt come from the font shorthand, while bold comes from the separate font-weight
// declaration after it; the line holding a single blank between the colour and the font is kept as
// written.
inline constexpr char kGreyNote[] = "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
// kBoldCaption and kBoldCaption2 carry the same four declarations in the same order and differ
// only in the empty lines of the second, so they render alike while staying distinct texts.
inline constexpr char kBoldCaption[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\nbackground-color: transparent;";
inline constexpr char kBoldCaption2[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nfont-weight:  bold;\n\nbackground-color: transparent;";
inline constexpr char kShadowTitle[] = "color: rgb(0, 0, 0);\nfont: 36pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;";
inline constexpr char kSteps[] = "color: rgb(0, 0, 0);\nfont:9pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
inline constexpr char kScaleDigit[] = "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";\n\nbackground-color:  transparent;";
inline constexpr char kCornerPicture[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
inline constexpr char kCornerWhite[] = "background-color:white;";
// kSwatchA and kSwatchB set the same #484848 fill and differ only in the number of blanks after
// the colon.
inline constexpr char kSwatchA[] = "background-color:  #484848;";
inline constexpr char kSwatchB[] = "background-color:   #484848;";
inline constexpr char kTricksCaption[] = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";";
inline constexpr char kTricksItalic[] = "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
inline constexpr char kTricksItalic2[] = "color: rgb(0, 0, 0);\n \n\nfont: italic 8pt \"MS Shell Dlg 2\";";
// Holds two background-color declarations; under the usual rule that the later declaration of a
// property wins, the white one shows and the dark green one has no visible effect.
inline constexpr char kGamePanel[] = "background-color: rgb(0, 85, 0);\nbackground-color: rgb(255, 255, 255);";
inline constexpr char kInstructions[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
inline constexpr char kGreyOutline[] = "border: 1px solid #6e6e6e;";
inline constexpr char kGlyph[] = "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n";
inline constexpr char kDot[] = "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
inline constexpr char kRoundedBox[] = "border: 2px solid black;\nborder-radius: 7px;";
inline constexpr char kScale[] = "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";";
// font-weight and color share one line, separated only by the semicolon, which is all the parser
// needs between declarations; kCaption on the next line is the same sheet at 13pt.
inline constexpr char kSmallCaption[] = "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline constexpr char kCaption[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline constexpr char kPlain10[] = "font: 10pt \"MS Shell Dlg 2\";";
inline constexpr char kPageSheet[] = "background-color: rgb(255, 255, 255);";
inline constexpr char kPageTitle[] = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";";
inline constexpr char kHeading[] = "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;";
inline constexpr char kRange[] = "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
inline constexpr char kFlag[] = " \nfont: 9pt \"MS Shell Dlg 2\";\n\ncolor: black;";
inline constexpr char kSwap[] = "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
inline constexpr char kAsterisk[] = "color: rgb(0, 0, 0);\nfont:  10pt \"MS Shell Dlg 2\";";
inline constexpr char kPagePicture[] = "font: 13pt \"Calibri\";font-weight: bold;\nbackground-color: transparent;";
inline constexpr char kWordPicture[] = " \nfont: 16pt \"Covington\";\n ";
inline constexpr char kRadioCaption[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;\n\n\n\n\ncolor: rgb(0, 0, 0);";
inline constexpr char kBridge[] = "\nborder: 1px solid black;\nborder-radius: none;\n ";
inline constexpr char kNote[] = " \ncolor: rgb(0, 0, 255);\nfont: 12pt \"Calibri\";";
inline constexpr char kStep[] = "color: rgb(0, 0, 0);\nfont: 12pt \"Calibri\";";
inline constexpr char kHeadingPicture[] = "color: rgb(0, 0, 0);\n\nfont: 12pt \"MS Shell Dlg 2\";";
inline constexpr char kConnector[] = "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
inline constexpr char kPresetHeading[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n ";
inline constexpr char kPresetLine[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n ";
inline constexpr char kItalicNote[] = " \nfont: italic 10pt \"Calibri\";\nbackground-color: transparent;\n\n\ncolor: rgb(0, 0, 0);";
// kGradSwatch0 is a plain gold fill in 10pt bold; kGradSwatch1 to kGradSwatch5 paint gold-to-black
// gradients in 13pt bold. Qt places gradient coordinates in the widget's box, 0 to 1 on each axis,
// so swatch 1 runs top to bottom (y 0 to 1), swatch 2 runs left to right (x 0 to 1), and swatch 3
// runs from the point 80% across and down toward the top-left corner.
inline constexpr char kGradSwatch0[] = "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;";
inline constexpr char kGradSwatch1[] = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
inline constexpr char kGradSwatch2[] = "background-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
inline constexpr char kGradSwatch3[] = "background-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// Radial gradient centred in the box with radius .5, so the gold at the centre has turned fully
// black at the middle of each side.
inline constexpr char kGradSwatch4[] = " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// With spread:repeat and radius .1, the gold-to-black ramp restarts every tenth of the box, giving
// about five rings between the centre and the middle of a side (.5 / .1 = 5).
inline constexpr char kGradSwatch5[] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";

// ---------------------------------------------------------------- sheets of one widget (or of twins)

inline constexpr char kSheet_dem1[] = "background-color:  rgb(115, 115, 115);\ncolor: white;\nfont-size: 20pt; \nfont-family: 'Arial Unicode MS'; \nborder-radius:10px; \n\n\n\n\n\n\n";
inline constexpr char kSheet_dem2[] = "background-color:  rgb(115, 115, 115);\ncolor: white;\nfont-size: 20pt; \nfont-family: 'Arial Unicode MS'; \nborder-radius:10px; ";
inline constexpr char kSheet_dem6[] = "background-color:  rgb(115, 115, 115);\ncolor: white;\nfont-size: 20pt;\n font-family: 'Arial Unicode MS'; \nborder-radius:10px; ";
// Demo letter sheets pair a 20pt font with either a transparent background and coloured text or a
// filled background; kSheet_demoLetter1 and kSheet_demoLetter1_3 differ only in the blanks after
// color:.
inline constexpr char kSheet_demoLetter1[] = "background-color: transparent;\ncolor:   blue;\nfont: 20pt \"Calibri\";";
inline constexpr char kSheet_demoLetter1Bg[] = "background-color:  black;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
inline constexpr char kSheet_demoLetter1_2[] = "background-color:  transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
inline constexpr char kSheet_demoLetter1_3[] = "background-color: transparent;\ncolor:  blue;\nfont: 20pt \"Calibri\";";
inline constexpr char kSheet_demoLetter2[] = "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Arial Unicode MS\";";
inline constexpr char kSheet_demoLetter2_2[] = "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\n";
inline constexpr char kSheet_demoLetter3_2[] = "background-color: transparent;\ncolor: white;\nfont: 20pt \"Arial Unicode MS\";";
inline constexpr char kSheet_demoLetter4English[] = "background-color: transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
inline constexpr char kSheet_demoLetterCenterBG[] = "background-color: black; \n ";
inline constexpr char kSheet_demoLetterHiBg[] = "background-color:  gold;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
inline constexpr char kSheet_demoLetterHiE[] = "background-color:  transparent;\ncolor: black;\nfont: 20pt \"Calibri\";\n";
inline constexpr char kSheet_demoLetterHiLowD[] = "background-color: transparent;\ncolor: black;\n \nfont: 20pt \"Arial Unicode MS\";\n";
inline constexpr char kSheet_demoLetterHiUpD[] = "background-color: transparent;\ncolor:  black;\nfont: 20pt \"Arial Unicode MS\";";
inline constexpr char kSheet_demoLetterRightBg[] = "background-color: gold;\n ";
// As in kGamePanel, the second background-color declaration, white, is the one that takes effect.
inline constexpr char kSheet_frameGamePlayCM[] = "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);";
inline constexpr char kSheet_frameWallpaper_2[] = "background-color:   transparent;\nbackground-color: rgb(255, 255, 255);";
inline constexpr char kSheet_frame_10[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\nfont-weight: bold;\n\ncolor: rgb(0, 0, 0);\n ";
// Holds three background-color declarations in a row: white, green, then transparent. The last
// one, transparent, is what the widget ends with.
inline constexpr char kSheet_frame_27[] = "background-color: rgb(255, 255, 255);\nbackground-color: rgb(0, 255, 0);\n\n\nfont: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline constexpr char kSheet_frame_29[] = "\nbackground-color: rgb(255, 255, 255);";
// Holds the same radial gradient as kGradSwatch4 without any font declarations; kSheet_grad15
// below does the same for kGradSwatch5's repeating rings.
inline constexpr char kSheet_grad14[] = " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    black          );\n\n\n";
inline constexpr char kSheet_grad15[] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n";
// Colour is declared twice, black first and then rgb(85, 85, 255), which wins.
// kSheet_keyboardTheme_2 sets that colour alone, and kSheet_keyboardTheme_3 uses dark red rgb(85,
// 0, 0); all three are 11pt.
inline constexpr char kSheet_keyboardTheme[] = "color: rgb(0, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\ncolor: rgb(85, 85, 255);\n\n\n\n  ";
inline constexpr char kSheet_keyboardTheme_2[] = "color: rgb(85, 85, 255);\n\nfont: 11pt \"MS Shell Dlg 2\";\n\n";
inline constexpr char kSheet_keyboardTheme_3[] = "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\n\n\n\n\n  ";
inline constexpr char kSheet_label_147[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;";
// Two font shorthands follow each other. The later 16pt one is in force, with bold added by the
// font-weight declaration after it.
inline constexpr char kSheet_label_148[] = " font: 13pt \"Copperplate Gothic Bold\";\n\n\nfont: 16pt \"SF Covington\";\n \nfont-weight: bold;\n";
inline constexpr char kSheet_label_200[] = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
inline constexpr char kSheet_label_242[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: transparent;\n\nfont-weight:  bold;";
inline constexpr char kSheet_label_245[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\n\nfont-weight: bold;\n\ncolor: rgb(0, 0, 0);";
inline constexpr char kSheet_label_287[] = "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";\nfont-weight: bold;\n ";
inline constexpr char kSheet_label_296[] = "color: rgb(0, 0, 0);font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline constexpr char kSheet_label_34[] = "font: 13pt \"Calibri\";font-weight: bold;color: rgb(0, 0, 0);";
inline constexpr char kSheet_label_48[] = "font: 13pt \"Calibri\";font-weight: bold;\n ";
inline constexpr char kSheet_label_50[] = "color: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";";
inline constexpr char kSheet_label_55[] = "background-color: rgb(255, 255, 255);\n\n ";
inline constexpr char kSheet_label_77[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n font-weight:  bold;";
inline constexpr char kSheet_label_85[] = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
inline constexpr char kSheet_label_86[] = "color: rgb(0, 0, 0);\n\nfont: 10pt \"MS Shell Dlg 2\";";
inline constexpr char kSheet_mouse_10[] = "background-color: transparent;\n \n";
inline constexpr char kSheet_mouse_16[] = "background-color: gold;\n \n\n\n";
// Holds three color declarations. The last, black, is in force, so the orange one before it does
// not show.
inline constexpr char kSheet_mouse_4[] = "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\ncolor: black;\nbackground-color: transparent;\n";
inline constexpr char kSheet_mouse_7[] = "color: rgb(0, 0, 0);\nbackground-color: rgb(0, 0, 0);\n \n\n\n";
// Follows the kSheet_keyboardTheme pattern, with rgb(255, 85, 255) as the colour that wins; _2
// sets it alone and _3 uses rgb(85, 0, 0).
inline constexpr char kSheet_paintTheme[] = "color: rgb(0, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\ncolor: rgb(255, 85, 255);\n\n\n\n  ";
inline constexpr char kSheet_paintTheme_2[] = "color: rgb(255, 85, 255);\n\nfont: 11pt \"MS Shell Dlg 2\";";
inline constexpr char kSheet_paintTheme_3[] = "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\n\n\n  ";
inline constexpr char kSheet_shadowTheme1[] = "background-color: rgb(255, 255, 0);";
// Yellow is declared and then replaced by rgb(170, 0, 0), so this shadow theme shows dark red
// while kSheet_shadowTheme1 shows yellow.
inline constexpr char kSheet_shadowTheme2[] = "background-color: rgb(255, 255, 0);\nbackground-color: rgb(170, 0, 0);";
inline constexpr char kSheet_shadowTheme3[] = "background-color: #3e3e3e;";
inline constexpr char kSheet_shadowTheme4[] = " \nbackground-color: rgb(0, 0, 255);";
// Unlike the other sheets, this one holds three selector rules. The tab widget's pane gets a 1px
// black border, its tab bar is placed 10px from the left, and each tab is 25px high. The inline
// comments are part of the text the widget parses.
inline constexpr char kSheet_tabWidget[] = " \n \n QTabWidget::pane { /* The tab widget frame */   \n\nborder:1px solid black;\n \n }\n\n\n\n QTabWidget::tab-bar {\n     left:    10px;      /* move to the right by 5px */\n\n \n\n }\n\n \n \n QTabBar::tab {\n\n    height:  25px;\n }\n\n\n ";
inline constexpr char kSheet_textShadowQuorvaneLowAbc[] = "background-color: transparent;\n\n ";
inline constexpr char kSheet_theme1[] = " background-color: transparent;\n\ncolor:  #ffffff;";
// Points at the chars of the form member of the SwatchTexts instantiation for kSwatchTheme1Bg.
// Each swatch key used below selects its own instantiation, and as a pointer the constant carries
// no length.
inline constexpr const char *kSheet_theme1Bg = strovic::SwatchTexts<strovic::kSwatchTheme1Bg>::form.chars;
inline constexpr char kSheet_theme2[] = " background-color: transparent;\ncolor: #ffff00;";
inline constexpr const char *kSheet_theme2Bg = strovic::SwatchTexts<strovic::kSwatchTheme2Bg>::form.chars;
inline constexpr char kSheet_theme2_2[] = "background-color: transparent;\n\ncolor: white;";
inline constexpr char kSheet_theme2_3[] = "background-color: transparent;\n\ncolor: yellow;";
inline constexpr char kSheet_theme3[] = " background-color: transparent;\n\ncolor: #00557f;";
inline constexpr const char *kSheet_theme3Bg = strovic::SwatchTexts<strovic::kSwatchTheme3Bg>::form.chars;
inline constexpr char kSheet_theme3_4[] = " background-color: transparent;\ncolor: #65307f;";
inline constexpr char kSheet_theme3_5[] = " background-color: transparent;\ncolor: white;";
inline constexpr char kSheet_theme3_6[] = " background-color: transparent;\n\ncolor:  yellow;";
inline constexpr const char *kSheet_theme3_7 = strovic::SwatchTexts<strovic::kSwatchTheme3_7>::form.chars;
inline constexpr char kSheet_theme3_8[] = " background-color: transparent;\ncolor: #00557f;";

} // namespace f3
} // namespace qvform
