/*
 * Holds form II's style sheets as constexpr character arrays in namespace f2, grouped by the panel
 * they dress. Each is inline, so all including files share one array. kTransparent aliases the
 * shared transparent text instead of copying it. kSwatchSheets gathers the six swatch sheets in
 * gradient-type order for the gradient block builder. As in CSS, a repeated property keeps its
 * last value, so sheets with several backgrounds or colours show only the final one.
 */
#pragma once
// Style sheets of the options menu, its panels (fonts, audio, key effects,
// line highlight, tab shield, photos, wallpaper colours) and the loose
// controls that the panels bring into the window. Kept byte for byte as the
// widgets receive them: blanks, empty lines and repeated declarations included.

#include "sheet_texts.h"

namespace qvform {
namespace f2 {

// Options menu (tableOfContents) and the controls that slide in with it
// captions of the options menu entries
inline constexpr char kMenuCaption[] = "color: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";\n\nbackground-color:   transparent;\n \n";
// the amber "C" glyph that marks the open panel
inline constexpr char kPanelMarker[] = "font: 24pt \"Wingdings 2\";\nbackground-color: transparent;\ncolor: rgb(255, 255, 0);\n\ncolor:tan;\ncolor: rgb(170, 113, 0);\n";
inline constexpr const char *kTransparent = strovic::kTransparentSheet;
// title pictures of the options menu
inline constexpr char kMenuTitle[] = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
// Of the three background colours, the last one, rgb(204, 188, 255), wins; kCloseXSheet repeats
// that colour for its own background.
inline constexpr char kTableOfContentsSheet[] = "background-color:     #E0E0E0; \n \n \n \n \n \nbackground-color: rgb(174, 213, 254);\n \nbackground-color: rgb(204, 188, 255);\n \n  \n\n\n\n\n\n\n\n\n";
// This is italic 8 pt grey on a transparent background.
inline constexpr char kMustStopGameToAccessSheet[] = "background-color: transparent;\nfont: italic 8pt \"MS Shell Dlg 2\";\n\n \n \ncolor:  #6e6e6e;\n";
inline constexpr char kLabel298Sheet[] = "background-color: transparent;\ncolor: rgb(0, 0, 0);";
inline constexpr char kOptionsShieldSheet[] = "background-color: rgb(255, 255, 255);\n\n\n \ncolor: rgb(0, 0, 0);\n\n\n \n\n\n";
// This matches form I's kSheetArrow6 apart from the blue colour.
inline constexpr char kOptionsArrow[] = "font: 58pt \"Wingdings 3\";\ncolor: blue;";
inline constexpr char kOptionsText1Sheet[] = "background-color: transparent;\nfont: 13pt \"MS Shell Dlg 2\"; \n \n \ncolor: rgb(0, 0, 0);\n";
inline constexpr char kOptionsText2Sheet[] = "background-color: transparent;\nfont: 11pt \"MS Shell Dlg 2\";\n\n \n \ncolor: rgb(170, 0, 0);\n";
// The font declaration is identical to the one that wins in form I's kSheetOptions.
inline constexpr char kCloseXSheet[] = "color: rgb(85, 0, 0);\n \nfont: 25 italic 14pt \"Chaparral Pro Light\";\n\nbackground-color: rgb(204, 188, 255);\n";

// Shared by the panels
inline constexpr char kWhiteRgb[] = "background-color: rgb(255, 255, 255);";
// This is the same white as kWhiteRgb, written as a name; the two are kept apart because widgets
// receive different texts.
inline constexpr char kWhite[] = "background-color: white;";
// The gradient block uses this for its range note under the width spin box.
inline constexpr char kBlackItalic8[] = "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
inline constexpr char kBlackFill[] = "background-color: rgb(0, 0, 0);";
// 1-pixel lines joining a folder icon to its button
inline constexpr char kConnector[] = "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
// play icons that sound a sample when the pointer enters them
inline constexpr char kSoundPreview[] = "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n";
// kGreyNote and kDarkNote differ in shade, #6e6e6e against #4e4e4e, and only kDarkNote clears the
// background.
inline constexpr char kGreyNote[] = "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";";
inline constexpr char kDarkNote[] = "color:  #4e4e4e;\nbackground-color: transparent;\n \n \nfont: italic 8pt \"MS Shell Dlg 2\";\n ";
inline constexpr char kPanelHeading[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";";
// the captions over the three font boxes
inline constexpr char kBoldPanelHeading[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
// This is plain 10 pt black with no background declared.
inline constexpr char kGroupCaption[] = "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
// This has the same declarations as kMenuTitle, apart from one extra blank line.
inline constexpr char kPanelTitlePicture[] = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;";
inline constexpr char kSwapGradient[] = "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";

// Fonts panel
inline constexpr char kFrameFontsSheet[] = "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);\n ";
// This clears the background so the panel's white shows through.
inline constexpr char kLabel15Sheet[] = "background-color:  transparent;";
inline constexpr char kF2Sheet[] = " \n \nfont: 25 12pt \"Perpetua Titling MT\";\n\n ";
inline constexpr char kF4Sheet[] = " \n \nfont: 11pt \"Agency FB\";";
inline constexpr char kF5Sheet[] = " \n \n \nfont: 8pt \"Wide Latin\";";
// kF6Sheet and kF17Sheet name the same font and differ only in blanks.
inline constexpr char kF6Sheet[] = " \n \nfont: 12pt \"Poor Richard\";";
inline constexpr char kF7Sheet[] = " \n \n \nfont: italic 16pt \"Monotype Corsiva\";";
inline constexpr char kF1Sheet[] = " \n \n \n \nfont: 19pt \"Rage Italic\";";
inline constexpr char kF3Sheet[] = " \n \n \n \nfont: 12pt \"Old English Text MT\";";
inline constexpr char kF11Sheet[] = "  \n \n \nfont: italic 22pt \"Palace Script MT\";";
inline constexpr char kF16Sheet[] = " \n \n \nfont: 12pt \"Elephant\";";
inline constexpr char kF15Sheet[] = " \n \nfont: 12pt \"Webdings\";";
inline constexpr char kF12Sheet[] = " \n \n \nfont: 87 12pt \"Rockwell Extra Bold\";";
inline constexpr char kF13Sheet[] = " \n \nfont: 75 12pt \"Adobe Garamond Pro Bold\";";
inline constexpr char kF14Sheet[] = " \n \n \n \nfont: 75 12pt \"Minion Pro Med\";";
inline constexpr char kF10Sheet[] = " \n \n \nfont: 12pt \"MS UI Gothic\";";
inline constexpr char kF8Sheet[] = " \n \n \nfont: 75 18pt \"Chiller\";";
inline constexpr char kF18Sheet[] = " \n \nfont: 12pt \"MS Shell Dlg 2\";";
inline constexpr char kF19Sheet[] = " \n \nfont: 12pt \"Courier New\";";
inline constexpr char kF17Sheet[] = " \n \n \nfont: 12pt \"Poor Richard\";";
inline constexpr char kF9Sheet[] = " \n \nfont: 12pt \"Gill Sans MT\";";
// This adds a light grey colour, rgb(166, 166, 166), after its font.
inline constexpr char kF122Sheet[] = " \nfont: 14pt \"Bauhaus 93\";\n \ncolor: rgb(166, 166, 166);";
// Of the two colours, the later #6e6e6e wins over #E0E0E0.
inline constexpr char kF123Sheet[] = " \nfont: 12pt \"Century Gothic\";\n \ncolor:  #E0E0E0; \n\ncolor: #6e6e6e;\n";
inline constexpr char kF124Sheet[] = "font: 12pt \"Castellar\";\n\ncolor: #6e6e6e;\n";
// The font comes last here, after the colour, and is bold.
inline constexpr char kF125Sheet[] = "\n\n\n \ncolor: rgb(166, 166, 166);\n\n\n\nfont: bold 12pt \"Charlemagne Std\";";

// Audio panel
inline constexpr char kMouse11Sheet[] = "background-color: transparent;\n \n";
// This is a white background, matching kWhite apart from the trailing blank.
inline constexpr char kFrame28Sheet[] = "background-color: white;\n ";
// Three colours are declared, and the final black overrides the first black and the orange.
inline constexpr char kMouse5Sheet[] = "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\ncolor: black;\nbackground-color: transparent;\n";

// Key effects panel (frameStrovicKeyboard)
inline constexpr char kLabel221Sheet[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\n \n\nbackground-color: transparent;";
// This is italic 10 pt black, the same font as kPanelHeading, with no background declared.
inline constexpr char kBoxHeading[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\n";
inline constexpr char kTnFadeExample2Sheet[] = "\nbackground-color:  transparent;";
// This has the same declarations as kLabel221Sheet and differs only in blank lines.
inline constexpr char kLabel237Sheet[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\n\n\nbackground-color: transparent;";
// An alpha of .7 draws this red at 70 percent opacity.
inline constexpr char kLabel228Sheet[] = "color: rgba(170, 0, 0, .7);\n \n \n\nfont: italic 8pt \"MS Shell Dlg 2\";\n ";
inline constexpr char kLabel227Sheet[] = "color: rgb(0, 0, 0);\n \n \nfont: 8pt \"MS Shell Dlg 2\";\n ";
inline constexpr char kLabel198Sheet[] = "color:    #4e4e4e;\nfont: 15pt \"Wingdings 3\";";
// A 1 px grey border on white frames the current image preview.
inline constexpr char kTnCurrentImageSheet[] = "border:   1px solid #6e6e6e;\nbackground-color: white;";
inline constexpr char kLabel321Sheet[] = "color: rgb(0, 0, 0);\n \nfont: italic 8pt \"MS Shell Dlg 2\";\n\ncolor: 36e6e6e;\n";

// Gradient controls: captions, scale marks and the six shape swatches (types 0..5)
// "Gradient 1" / "Gradient 2" captions and target radios
inline constexpr char kCaption13[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
// two-line captions beside the sliders
inline constexpr char kCaption10[] = "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
// the "0", "5", "10" marks over a slider
inline constexpr char kScaleMark[] = "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";";
// This is the solid swatch, type 0, which retranslateGradientBlock captions " Off"; it alone uses
// a 10 pt font.
inline constexpr char kSwatch0[] = "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;";
// This shades top to bottom, gold at the top to black at the bottom.
inline constexpr char kSwatch1[] = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// This shades left to right.
inline constexpr char kSwatch2[] = "background-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// This shades diagonally, from gold near the bottom-right at (.8, .8) to black at the top-left.
inline constexpr char kSwatch3[] = "background-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// This is radial, with gold at the centre fading to black at the edge.
inline constexpr char kSwatch4[] = " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
// With spread:repeat and radius .1, the gold-to-black ring repeats outwards; this swatch declares
// no font.
inline constexpr char kSwatch5[] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n ";

// Line highlight panel and tab shield
inline constexpr char kFrameLinehighlightSheet[] = "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);";
// a line bar in the line highlight previews
inline constexpr char kBlueBar[] = "background-color: rgb(0, 0, 255);";
// This is plain 16 pt black text with no background declared.
inline constexpr char kTitle16[] = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";";
// the "8" glyph of the picker legend
inline constexpr char kGlyph[] = "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n";
inline constexpr char kRedDot[] = "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
// black face of a preview key
inline constexpr char kPreviewFace[] = "background-color: rgb(0, 0, 0);\n ";
// Both preview legends draw white text on a transparent background over the black face.
inline constexpr char kPreviewLegend1[] = "\nbackground-color: transparent;\ncolor: rgb(255, 255, 255);\n ";
inline constexpr char kPreviewLegend2[] = "background-color:   transparent;\ncolor: white;\n\n ";
inline constexpr char kBlackStroke[] = "background-color: black;";
inline constexpr char kFrameTabShieldSheet[] = "background-color: transparent;\nborder: none;\n";
// The later white background overrides the transparent one.
inline constexpr char kTabShieldSheet[] = "background-color:   transparent;\n\nbackground-color: rgb(255, 255, 255);\n\n \n";
// kTabOdd is dark red and kTabEven is blue, both with a 10 pt font.
inline constexpr char kTabOdd[] = "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
inline constexpr char kTabEven[] = "background-color:   blue;\nfont: 10pt \"MS Shell Dlg 2\";";
// The second background-color, a top-to-bottom gold-to-black gradient, overrides the red; the 3 px
// border is painted with a radial gradient brush.
inline constexpr char kTabSelected[] = "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nborder: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,                  \n stop: 0 gold,      stop: 1  black);\n  \n\n ";

// Photos panels and wallpaper colours
inline constexpr char kFramePhotosSheet[] = "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);\n\n\n\n\n\n\n\n\n";
// This is a white background followed only by blank lines.
inline constexpr char kFramePhotosMainSheet[] = "background-color:  white;\n \n \n\n ";
inline constexpr char kFrameWallpaperSheet[] = "background-color:   transparent;";
// the four key picture previews
inline constexpr char kRolePreview[] = "background-color:    transparent;\nborder: 1px solid black;";
// This has the same text as kRolePreview, kept as its own array.
inline constexpr char kDisplayKeysSheet[] = "background-color:   transparent;\nborder: 1px solid black;";
inline constexpr char kBorderless[] = "border:   none;";
inline constexpr char kPlain10[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
inline constexpr char kRoleCaption[] = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;";
// font-weight follows the font shorthand, so the bold survives it.
inline constexpr char kBold10[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n font-weight:  bold;\n\nbackground-color: transparent;";
// alignment pictures with arrows
inline constexpr char kArrowPicture[] = "background-color:   transparent;\n ";
// This is 8 pt dark grey, rgb(63, 63, 63), for check box captions.
inline constexpr char kCheckBoxSheet[] = "font:  8pt \"MS Shell Dlg 2\";\n\n \n \ncolor: rgb(63, 63, 63);\n \n\n ";
inline constexpr char kFrameGifsSheet[] = "border: 1px solid blue;\n ";
inline constexpr char kLabel230Sheet[] = "color:  #4e4e4e;\n \n \nfont: italic 8pt \"MS Shell Dlg 2\";\n ";
// This matches kFrameStrovicKeyboard19Sheet apart from also declaring a transparent background.
inline constexpr char kFrameStrovicKeyboard5Sheet[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;\n\nfont-weight:  bold;";
inline constexpr char kMiddleBottom4Sheet[] = "background-color:   transparent;\n\nfont: 20pt \"Wingdings 3\";\ncolor: rgb(0, 0, 0);\n ";
inline constexpr char kTnSnowFallSheet[] = "\nborder-radius: none;\n \n\n ";
// This has the same four declarations as kFrameStrovicKeyboard15Sheet in another order, with blue
// at 60 percent opacity.
inline constexpr char kFrameStrovicKeyboard14Sheet[] = "color:      rgba(0,0,255,      0.6      ); \nfont: italic 7.5pt \"MS Shell Dlg 2\";\nbackground-color: transparent;\nborder: none;\n";
inline constexpr char kFrameStrovicKeyboard15Sheet[] = "font: italic 7.5pt \"MS Shell Dlg 2\";\ncolor:      rgba(0,0,255,      0.6      );\nborder: none;\nbackground-color: transparent;\n\n \n";
inline constexpr char kFrameStrovicKeyboard19Sheet[] = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n font-weight:  bold;";
inline constexpr char kGroupBox7Sheet[] = "border: none;\n \n\n ";
// As in kBold10, bold is declared after the font shorthand and is added to the italic.
inline constexpr char kLabel181Sheet[] = " font: italic 11pt \"Jokerman\";\n \n\n\nbackground-color: transparent;\nfont-weight: bold;\n\ncolor: rgb(0, 0, 0);";
// This has the same declarations as kCaption13, with blank lines between them.
inline constexpr char kLabel131Sheet[] = "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\n\nfont-weight: bold;\n\ncolor: rgb(0, 0, 0);";

// Never brought into view
inline constexpr char kCursorImageSheet[] = "color: rgb(0, 0, 0);";

// Entry k is the sheet of gradient type k. buildGradientBlock gives swatch k the entry
// kSwatchSheets[k], so this order must follow the swatch order.
inline constexpr const char *kSwatchSheets[6] = {kSwatch0, kSwatch1, kSwatch2, kSwatch3, kSwatch4, kSwatch5};

} // namespace f2
} // namespace qvform
