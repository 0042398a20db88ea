#pragma once
// Style sheet texts of form I, byte for byte as the widgets receive them.

#include "sheet_texts.h"

namespace qvform {

// ---------------------------------------------------------------- window style sheet rules
inline const char kWinPanelFrame[] = "border-radius:  15px;  border:1px solid black;";
// No border-style is declared; the text is kept exactly as received.
inline const char kWinLabel[] = "\nfont-size: 20px;\nbackground-color: transparent;\ncolor: white;\nborder-width:  1px;\nborder-color: black; \nborder-radius: 10px; \nfont-family: Calibri;\n";
// The radius and border are both cleared, so the wallpaper draws as a plain square.
inline const char kWinWallpaper[] = "     border:none;   border-radius: 0px; ";
inline const char kWinRowCaption[] = "color: blue;\nfont: 10.5pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
inline const char kWinArrowButton[] = "  font: 18pt \"Wingdings 3\";      ";
inline const char kWinRandomButton[] = "  font: 16pt \"Webdings \";      ";
// The font and alignment are declared in one rule, so every push button with this sheet shares
// them.
inline const char kWinPushButton[] = " text-align: center; font: 9pt \"MS Shell Dlg 2\"; ";
inline const char kWinLineEdit[] = " border: 2px solid grey; background-color: white; color: black;";
// This differs from kWinLineEdit only by its trailing blank.
inline const char kWinCount[] = " border: 2px solid grey; background-color: white; color: black; ";
inline const char kWinKeyBackground[] = " background-color:  black; ";
// A key sample combines the black key face with the legend font; kWinSampleBoth carries the font
// alone.
inline const char kWinSampleKey[] = " background-color: black;                font: 10pt \"arial unicode ms\"; ";
inline const char kWinSampleBoth[] = "font: 10pt \"arial unicode ms\";";
inline const char kWinAbcCell[] = " background-color: transparent;   color: rgb(255, 255, 255);    font: 13.5pt \"arial unicode ms\"; ";
// The three legend sheets differ only in point size.
inline const char kWinLegend14[] = " background-color: transparent;     font: 14pt \"arial unicode ms\";    ";
inline const char kWinLegend135[] = " background-color: transparent;     font: 13.5pt \"arial unicode ms\";    ";
inline const char kWinLegend16[] = " background-color: transparent;     font: 16pt \"arial unicode ms\";    ";
// This is a pointer to the shared text rather than a copy, and it has the same target as
// kSheetTransparent below.
inline constexpr const char *kWinLatinLegend = strovic::kTransparentSheet;
inline const char kWinGreyCaption[] = " color:#6e6e6e;";

// ---------------------------------------------------------------- game area and central controls
inline const char kSheetWallpaper[] = "background-color:   white;\nborder-radius: 0px;\nborder: none;\n \n ";
// An alpha of 0.6 makes the blue background 60 percent opaque, so whatever lies under it shows
// through.
inline const char kSheetBridge[] = "color: red;\n\nbackground-color:      rgba(0,0,255,      0.6      );\n\n \n\n ";
// This differs from kSheetStepBox only by the trailing newline and blank.
inline const char kSheetStepBoxDemo1[] = "border: 1px solid gray;\n ";
inline const char kSheetStepBox[] = "border: 1px solid gray;";
// A border radius of 25 px rounds a 50 by 50 widget into a full circle.
inline const char kSheetStepCircle[] = "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\nborder-radius: 25px; \n\n\n \n\n \n\n ";
inline const char kSheetStepDiscTail[] = "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\nborder-radius: 25px; \n\n";
// This has the same declarations as kSheetDirectionPill in another order; with no property
// repeated, both render alike.
inline const char kSheetDirectionPillReverse[] = "font: 11pt \"MS Shell Dlg 2\";\n\nbackground-color: rgb(243, 243, 243);\nborder-radius: 8px;\nborder: 1px solid gray;\ncolor: black;";
inline const char kSheetDirectionPill[] = "font: 11pt \"MS Shell Dlg 2\";\n\nbackground-color: rgb(243, 243, 243);\ncolor: black;\nborder-radius: 8px;\nborder: 1px solid gray;";
// This differs from kSheetStepDiscTail only by the trailing blank lines.
inline const char kSheetStepDisc[] = "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\nborder-radius: 25px; ";
inline const char kSheetStart[] = "font: 16pt \"MS Shell Dlg 2\";\n \n\ncolor: rgb(0, 94, 0);\n";
inline const char kSheetStop[] = "font: 16pt \"MS Shell Dlg 2\";\ncolor: maroon;\n\n";
inline const char kSheetDisplaySoft[] = "color: rgb(0, 0, 0);\nbackground-color: rgb(255, 255, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
// This matches kSheetDisplaySoft apart from its leading blank and an empty line.
inline const char kSheetDisplayStrict[] = " color: rgb(0, 0, 0);\n\nbackground-color: rgb(255, 255, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
inline const char kSheetArrow6[] = "font: 58pt \"Wingdings 3\";\ncolor: red;";
// Both border-radius and background-color appear twice; the later 10 px radius and the transparent
// background win over the 1 px radius and the gradient.
inline const char kSheetRoundedBox[] = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder: 1px solid gray;\nborder-radius: 1px;\n \n\nborder-width:1px;\n \nborder-radius: 10px; \nbackground-color:   transparent;";
inline const char kSheetTitleBar[] = "background-color: rgb(0, 0, 127);\nfont: 13pt \"MS Shell Dlg 2\";";
inline const char kSheetLcd[] = " \n \nborder-color: rgb(0, 0, 255);";
inline const char kSheetFont10Shell[] = "font: 10pt \"MS Shell Dlg 2\";";
inline const char kSheetCorrect[] = " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";";
// This differs from kSheetCorrect only by its trailing newline.
inline const char kSheetIncorrect[] = " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\n";
inline const char kSheetCount[] = "font: 14pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
// The later rgb background overrides the hex one given before it.
inline const char kSheetBluePill[] = "font: 11pt \"MS Shell Dlg 2\";\nbackground-color: #1589FF;  \nbackground-color:   rgb(0, 85, 255);\nborder-radius: 8px; ";
inline const char kSheetTypeOfGame[] = "font: 15pt \"arial unicode ms\"; \n \nbackground-color: blue;\n \ncolor: rgb(255, 255, 255);\nborder-width:  1px;\n\nborder-color: black; \n\nborder-radius: 8px; \n\n \n\n";
// The later font shorthand resets the size set by font-size, so this text shows at 10 pt.
inline const char kSheetCircleFour2[] = "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\nborder-radius: 25px; \nfont: 10pt \"MS Shell Dlg 2\";\n\n \n\n \n\n ";
// This differs from kSheetRoundedBox only in blank lines, so the same later declarations win.
inline const char kSheetRoundedBoxGamePlay[] = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder: 1px solid gray;\nborder-radius: 1px;\n \n\nborder-width:1px;\n \nborder-radius: 10px; \n\n\nbackground-color:   transparent;";
inline const char kSheetGamePlayLabel[] = "background-color: rgb(0, 0, 127);\nfont: 14pt \"MS Shell Dlg 2\";";
inline const char kSheetMatchThisBg[] = "\nbackground-color: rgb(255, 255, 255);\n ";
inline const char kSheetMatchThis[] = "color: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
inline const char kSheetYourEntryBg[] = "\nbackground-color: rgb(255, 255, 255);\n";
inline const char kSheetYourEntry[] = "color: rgb(0, 0, 0);\n \nfont: 12pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
inline const char kSheetFieldFrame[] = "border: 1px solid #6e6e6e;\nbackground-color: rgb(255, 255, 255);";
inline const char kSheetField[] = " font: 24pt \"arial unicode ms\";\nbackground-color: transparent;\nborder: none;";
inline const char kSheetInstructor[] = "font: 11pt \"MS Shell Dlg 2\";\n \ncolor: black;\n\n\n\n ";
inline const char kSheetMessage[] = "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n \n \nbackground-color: rgb(255, 255, 255);";
inline const char kSheetLetterOfAlphabet2[] = "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n\n\n ";
inline const char kSheetLabelKeyboardOptions[] = "background-color: rgb(0, 0, 127);\n \nfont: 13pt \"MS Shell Dlg 2\";";
// The bold weight comes after the italic font shorthand, so it is added on top of it.
inline const char kSheetKeyShape[] = "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
inline const char kSheetLabel271[] = "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
inline const char kSheetCaption9[] = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
inline const char kSheetTick[] = "color: rgb(0, 0, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
// This is a black background with a 12 pt font.
inline const char kSheetRcNone[] = "background-color: black;\n\nfont: 12pt \"MS Shell Dlg 2\";";
inline const char kSheetLettersDisplayed13[] = "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";";
// The font family and size come from the single font declaration; the blank lines carry no rules.
inline const char kSheetLettersDisplayed10[] = "color: rgb(0, 0, 0);\n\n\n\nfont: 24pt \"Wingdings\";";
inline const char kSheetAKeysMap5[] = "background-color:  black;\n\n ";
inline const char kSheetAKeysMap2[] = "background-color:  transparent;\ncolor: white;\n\n  font: 13.5pt \"arial unicode ms\"; ";
inline const char kSheetAKeysMap4[] = "background-color:  transparent;\ncolor: white;\n\n\nfont: 20px \"Calibri\";";
inline const char kSheetCaption8[] = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";";
inline const char kSheetLabel84[] = "color: black;\n\nfont: 9pt \"MS Shell Dlg 2\";";
inline const char kSheetHelpButton[] = "font: 12pt \"MS Shell Dlg 2\";";
inline const char kSheetPbQuit[] = "font: 16pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);\n\n\n  \n\n";
inline const char kSheetBlackText[] = "color: rgb(0, 0, 0);";
// Two font declarations are present and the later one wins; it matches the font of kCloseXSheet in
// form II.
inline const char kSheetOptions[] = "color: rgb(0, 0, 127);\nfont: 13pt \"Calibri\";\n\nfont: 25 italic 14pt \"Chaparral Pro Light\";\n";
// Only the second 24 pt font takes effect, since it overrides the first.
inline const char kSheetLettersDisplayed11[] = "color: rgb(0, 0, 0);\nfont: 24pt \"MS Shell Dlg 2\";\n\nfont: 24pt \"Wingdings\";";
inline const char kSheetAKeysMap3[] = "background-color:  transparent;\ncolor: white;\n  font: 14pt \"arial unicode ms\"; ";

// ---------------------------------------------------------------- hidden holders below the window
inline const char kSheetGroupBox[] = " \ncolor: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";";
inline const char kSheetDirectionRadio[] = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
inline const char kSheetLetterSetRadio[] = "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
inline const char kSheetAlignmentFrame[] = "background-color: rgb(248, 255, 196);";
inline const char kSheetAlignmentCaption[] = "color: rgb(0, 0, 0);\nfont-size: 11pt;";
inline const char kSheetWordList[] = "color: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";";
inline const char kSheetMes1[] = "\nfont: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
// The background is declared three times; the final white overrides both the red and the gradient.
inline const char kSheetTipBox[] = "font: 10pt \"MS Shell Dlg 2\";\nbackground-color: red; \ncolor:  #6e6e6e;\n\n\nborder-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\nbackground-color:  qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0,                    stop: 1 #FFFFFF);\nbackground-color: rgb(255, 255, 255);";
inline const char kSheetRVowels[] = "color: blue;\nfont: 11pt \"MS Shell Dlg 2\";\nfont-weight: bold;\n\n ";
// The second background-color replaces the first, so only the pink shows.
inline const char kSheetShieldVowels[] = "background-color: rgb(85, 255, 255);\nbackground-color: rgb(255, 170, 255);";
inline const char kSheetCake2[] = "border-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\n\n\n\n ";
inline const char kSheetLabel25[] = "font: 13pt \"Calibri\";font-weight: bold;";
inline const char kSheetMouse13[] = "background-color: transparent;\nfont: 50pt \"Wingdings\";\n \ncolor: rgb(0, 0, 0);\n\n";
// The text colour is a repeating radial gradient: with radius .1, the rings from the centre colour
// to the edge colour repeat every tenth of the box.
inline const char kSheetLabel10[] = "background-color: rgb(0, 0, 0);\nfont: 45pt \"MS Shell Dlg 2\";\n\ncolor:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n";
inline const char kSheetImgBack[] = "background-repeat: repeat;\nbackground-color: rgb(255, 85, 0);";

// ---------------------------------------------------------------- on-screen keyboard
inline const char kSheetShield[] = "background-color:  transparent;";                              // S1
// This points to the shared transparent text, unlike kSheetShield, which keeps its own array.
inline constexpr const char *kSheetTransparent = strovic::kTransparentSheet;                    // S2
inline const char kSheetHomeMark[] = "background-color:  transparent;\n \ncolor: rgb(255, 255, 255);"; // S3
inline const char kSheetPulsate6[] = "background-color: transparent;\n \n\nborder-radius: 20px;";    // S4
inline const char kSheetCover[] = "background-color: rgb(0, 0, 0);";                              // S5
// Backspace, Tab and Enter carry the same two declarations in different orders; Shift sets only
// the background.
inline const char kSheetBgBackSpace[] = "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n"; // S6
inline const char kSheetBgTab[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(0, 0, 0);";  // S7
inline const char kSheetBgEnter[] = "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);"; // S8
inline const char kSheetBgShift[] = "background-color: rgb(0, 0, 0);\n";                          // S9
inline const char kSheetCaptionTab[] = "color: rgb(255, 255, 255);\n ";                           // S10
inline const char kSheetCaptionEnter[] = "\ncolor: rgb(255, 255, 255);";                          // S11
inline const char kSheetCaptionSpacebar[] = " \ncolor: rgb(255, 255, 255);";                      // S12
inline const char kSheetCaptionShiftLeft[] = "color: rgb(255, 255, 255);\nbackground-color: transparent;\n "; // S13
inline const char kSheetCaptionShiftRight[] = "\nbackground-color:   transparent;\ncolor: rgb(255, 255, 255);\n "; // S14

// ---------------------------------------------------------------- ABC bar
inline const char kSheetAbcTile[] = "background-color: black;";
// This is the same colour as kSheetAbcTile, written as rgb instead of a name.
inline const char kSheetAbcBlackCell[] = "background-color: rgb(0, 0, 0);";

// ---------------------------------------------------------------- line bars and screen lines
inline const char kSheetBlueBar[] = "background-color: rgb(0, 0, 255);";
// Each row bar first declares solid blue and then a gradient that overrides it. This one shades
// left to right, the same gradient as swatch type 2 in form II.
inline const char kSheetRowBar1[] = "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);";
// This runs diagonally from the point (.8, .8) back to the top-left corner, the same gradient as
// swatch type 3.
inline const char kSheetRowBar2[] = "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);";
// This shades top to bottom, the same gradient as swatch type 1.
inline const char kSheetRowBar3[] = "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);";
// This is a radial gradient from the centre to the edge, the same gradient as swatch type 4.
inline const char kSheetRowBar4[] = "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    black          );";

} // namespace qvform
