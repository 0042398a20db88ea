/*
 * Writes form III's captions, tool tips and tab titles from constant tables keyed by widget object
 * names. setText looks each name up through member and writes the translated text, or an empty
 * string when the row's text is null. kRegionTexts spreads one text over up to six region pages,
 * and the PageText tables each set one widget per row. The corner loop joins two word lists into
 * names and clears them. Tool tips are turned into HTML by toolTipHtml, and each tab title is
 * placed by finding its page widget in tabWidget.
 */
#include "form3.h"
#include "form_regions.h"
#include "form_kit.h"
#include "ui_quorvane.h"

#include <QTabWidget>

// Texts, tool tips and tab titles of form III: the Shadows panel (with the key
// shape control, the Hint button and the options arrows at its resting place),
// the game play panels and the colour pages (with the swap buttons of colour
// regions 6, 7 and 27). The gradient block of the game play region sets its own
// texts (retranslateGradientBlock).

namespace qvform {

namespace {

// The region pages' texts by role, one name per page: Keys, Keypress,
// Mouseover, Highlight, ABC Bar, Paint (nullptr: no such widget on the page).
// A null text sets the empty string.
struct RoleText {
    // Shared by every widget in names. setText passes it through tr once per widget, and a null
    // here empties each of them.
    const char *text;
    // The slot index is the page role, in the order given above, so slot 4 is the ABC Bar page on
    // every row. A null slot is skipped by the loop in retranslateFormIII and is never looked up.
    const char *names[6];
};
// Example: the "Border" row reaches borderLeft, borderCenter, borderRight, borderHi and
// rainbowBorder, which is five widgets, because its ABC Bar slot is null. The " Off" row reaches
// all six of grad10 through grad80.
const RoleText kRegionTexts[] = {
    {"Character", {"label_28", "label_29", "label_34", "label_89", "label_121", "label_35"}},
    {nullptr, {"colorPickerE", "colorPickerKpE", "colorPickerMoE", "colorPickerHiE", nullptr, nullptr}},
    {nullptr, {"colorPickerD", "colorPickerKpD", "colorPickerMoD", "colorPickerHiD", "colorPickerF", nullptr}},
    {nullptr, {"imgEnglish", "imgEnglish_2", "imgEnglish_3", "imgEnglishHighlight", nullptr, "imgEnglishRainbow"}},
    {nullptr, {"imgRussian", "imgRussian_2", "imgRussian_3", "imgRussianHighlight", "imgRussianAbc", "imgRussianRainbow"}},
    {"Gradient\nShape", {"label_141", "label_154", "label_162", "label_169", "label_182", "label_189"}},
    {" Off", {"grad10", "grad20", "grad30", "grad40", "grad50", "grad80"}},
    {nullptr, {"grad11", "grad21", "grad31", "grad41", "grad51", "grad81"}},
    {nullptr, {"grad12", "grad22", "grad32", "grad42", "grad52", "grad82"}},
    {nullptr, {"grad13", "grad23", "grad33", "grad43", "grad53", "grad83"}},
    {nullptr, {"grad14", "grad24", "grad34", "grad44", "grad54", "grad84"}},
    {nullptr, {"grad15", "grad25", "grad35", "grad45", "grad55", "grad85"}},
    {"Gradient 1", {"label_21", "label_22", "label_33", "label_111", "label_122", "label_44"}},
    {"Gradient 2", {"label_46", "label_52", "label_53", "label_112", "label_139", "label_54"}},
    {nullptr, {"colorPickerBg", "colorPickerKpBg", "colorPickerMoBg", "colorPickerHiBg", "colorPickerFBg", "colorPickerRainbowBg"}},
    {nullptr, {"colorPickerGradBottom1", "colorPickerGradBottom2", "colorPickerGradBottom3", "colorPickerGradBottom4", "colorPickerGradBottom5", "colorPickerGradBottom8"}},
    {"Gradient\nWidth", {"label_60", "label_155", "label_161", "label_171", "label_178", "label_191"}},
    {"0", {"label_146", "label_151", "label_165", "label_173", "label_176", "label_185"}},
    {"5", {"label_145", "label_150", "label_166", "label_175", "label_184", "label_195"}},
    {"10", {"label_144", "label_153", "label_163", "label_174", "label_179", "label_187"}},
    {"D", {"swapGradient1", "swapGradient2", "swapGradient3", "swapGradient4", "swapGradient5", "swapGradient8"}},
    {"Swap Gradients", {"label_142", "label_149", "label_158", "label_167", "label_177", "label_194"}},
    {"Target\n    to \nAffect", {"label_143", "label_157", "label_159", "label_168", "label_183", "label_192"}},
    {"Background", {"backgroundLeft", "backgroundCenter", "backgroundRight", "backgroundHi", "backgroundHi_2", "rainbowBackground"}},
    {"Border", {"borderLeft", "borderCenter", "borderRight", "borderHi", nullptr, "rainbowBorder"}},
    {"Border\nWidth", {"label_62", "label_156", "label_160", "label_170", nullptr, "label_193"}},
    {"0", {"label_11", "label_19", "label_27", "label_40", nullptr, "label_30"}},
    {"5", {"label_120", "label_152", "label_164", "label_172", nullptr, "label_188"}},
    {"10", {"label_13", "label_18", "label_32", "label_42", nullptr, "label_45"}},
    {"Range: 0-99", {"label_17", "label_51", "label_70", "label_126", nullptr, "label_71"}},
    {nullptr, {"demoLetter1Bg", "demoLetterCenterBG", "demoLetterRightBg", "demoLetterHiBg", nullptr, "demoLetter4Bg"}},
    {"Ф ", {"demoLetter3_2", "demoLetter2", "demoLetter2_3", "demoLetterHiUpD", nullptr, "demoLetter4UpperCase"}},
    {"ф ", {"demoLetter2_2", "demoLetter3", "demoLetter3_3", "demoLetterHiLowD", nullptr, "demoLetter4LowerCase"}},
    {" A", {"demoLetter1_2", "demoLetter1", "demoLetter1_3", "demoLetterHiE", nullptr, "demoLetter4English"}},
};

// One widget and one text per row. setTexts applies the rows in table order, so if a name appeared
// twice in a table, its last row would decide the text.
struct PageText {
    const char *name;
    const char *text; // nullptr: the empty string
};

// Rows are grouped by colour page, and many labels are cleared to the empty string. The label_85
// row is a literal style sheet written into a label as text and handed to tr like any other
// caption. The last three rows give the swap buttons of regions 6, 7 and 27 the same "D" caption
// that kRegionTexts gives swapGradient1 through swapGradient8.
const PageText kColourPageTexts[] = {
    {"colorMadness_7", nullptr},
    {"label_55", "TextLabel"},
    {"label_36", nullptr},
    {"colorMadness_8", nullptr},
    {"label_43", "TextLabel"},
    {"label_147", nullptr},
    {"label_148", nullptr},
    {"colorMadness_9", nullptr},
    {"label_56", "TextLabel"},
    {"label_39", nullptr},
    {"colorMadness_10", nullptr},
    {"label_57", "TextLabel"},
    {"label_47", nullptr},
    {"colorMadness_11", nullptr},
    {"label_24", "TextLabel"},
    {"label_48", nullptr},
    {"colorMadness_18", nullptr},
    {"label_65", "TextLabel"},
    {"label_26", nullptr},
    {"colorMadness_12", nullptr},
    {"label_64", "TextLabel"},
    {"label_98", nullptr},
    {"label_284", nullptr},
    {"label_285", nullptr},
    {"colorMadness_19", nullptr},
    {"label_63", nullptr},
    {"label_101", nullptr},
    {"label_31", nullptr},
    {"colorMadness_13", nullptr},
    {"label_81", "TextLabel"},
    {"label_50", nullptr},
    {"label_61", nullptr},
    {"label_286", nullptr},
    {"label_288", nullptr},
    {"colorMadness_14", nullptr},
    {"label_59", "TextLabel"},
    {"label_83", nullptr},
    {"label_86", nullptr},
    {"label_115", "8"},
    {"label_128", "8"},
    {"label_134", "8"},
    {"label_135", "8"},
    {"label_138", "8"},
    {"label_310", "8"},
    {"label_190", "8"},
    {"label_96", "8"},
    {"label_114", nullptr},
    {"label_132", nullptr},
    {"label_133", nullptr},
    {"label_136", nullptr},
    {"label_140", nullptr},
    {"label_317", nullptr},
    {"label_186", nullptr},
    {"label_108", nullptr},
    {"label_3", nullptr},
    {"label_20", nullptr},
    {"label_37", nullptr},
    {"label_38", nullptr},
    {"label_49", nullptr},
    {"label_311", nullptr},
    {"label_41", nullptr},
    {"label_104", nullptr},
    {"colorPickerD_2", nullptr},
    {"colorPickerD_3", nullptr},
    {"colorPickerD_4", nullptr},
    {"colorPickerD_6", nullptr},
    {"colorPickerD_7", nullptr},
    {"colorPickerD_16", nullptr},
    {"colorPickerD_5", nullptr},
    {"mouse_7", "="},
    {"mouse_12", "="},
    {"mouse_16", nullptr},
    {"mouse_4", "f"},
    {"mouse_10", nullptr},
    {"rainbowEnglish_3", "English"},
    {"label_260", "*"},
    {"label_297", "*"},
    {"label_259", "Gradient 4 does not work with Alpha Channel"},
    {"dem1", "А"},
    {"dem6", "Б"},
    {"dem2", "В"},
    {"rainbowEnglish", "English"},
    {"rainbowUppercase", "Uppercase"},
    {"rainbowLowercase", "Lowercase"},
    {"rainbowBoth", "Both"},
    {"label_196", "Both targets\naffected when\nmousing over"},
    {"bridgeTop", "Use the top bridge"},
    {"bridgeBottom", "Use the bottom bridge"},
    {"label_287", "Use the bridges to aid in coloring the keys"},
    {"label_290", "Color Picker box must be open to paint"},
    {"label_116", "How to use:"},
    {"label_289", "Color Picker box must be open to paint"},
    {"label_93", "1. Select key part"},
    {"label_94", "2. Color Picker box will open"},
    {"label_97", "3. Choose color"},
    {"label_99", "4. Move mouse over keyboard to color that part"},
    {"label_100", "5. Repeat often"},
    {"label_103", "6. Closing Color Picker will turn off\n     that feature"},
    {"label_105", "7. Select Background, then Gradient 1 or 2.\n    Do same with Border"},
    {"label_109", "8. Check Both to paint keyboard with\n    Background and Border"},
    {"openKeyboard", "Open Keyboard"},
    {"saveKeyboard", "Save Keyboard"},
    {"keyboardTheme_3", "Not a Keyboard theme"},
    {"keyboardTheme_2", "Current Theme"},
    {"keyboardTheme", nullptr},
    {"openPaint", "Open Paint"},
    {"savePaint", "Save Paint"},
    {"paintTheme_3", "Not a Paint theme"},
    {"paintTheme_2", "Current Theme"},
    {"paintTheme", nullptr},
    {"openFolderHighlight_2", nullptr},
    {"openFolderHighlight_3", nullptr},
    {"openFolderHighlight_4", nullptr},
    {"openFolderHighlight_5", nullptr},
    {"openFolderHighlight_6", nullptr},
    {"openFolderHighlight_7", nullptr},
    {"radioLineKeys_3", nullptr},
    {"radioLineKeys_4", nullptr},
    {"radioLineKeys_5", nullptr},
    {"radioLineKeys_6", nullptr},
    {"label_85", "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\n\nborder-width:10px;\nborder-style: solid;\nborder-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\nborder-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);"},
    {"theme1Bg", nullptr},
    {"theme1", "ф "},
    {"theme3_5", "Ф "},
    {"theme2_2", " A"},
    {"theme2Bg", nullptr},
    {"theme3_6", "ф "},
    {"theme2", "Ф "},
    {"theme2_3", " A"},
    {"theme3Bg", nullptr},
    {"theme3", "ф "},
    {"theme3_8", "Ф "},
    {"theme3_4", " A"},
    {"theme3_7", nullptr},
    {"label_66", "Background"},
    {"label_77", "Border"},
    {"label_91", "Background"},
    {"label_82", "Border"},
    {"label_123", "Background"},
    {"label_107", "Wallpaper Bakground"},
    {"label_67", "gradient 1: black"},
    {"label_76", "gradient 1: black"},
    {"label_73", "gradient 1: black"},
    {"label_90", "gradient 1: black"},
    {"label_113", "gradient 1: black"},
    {"label_119", "gradient 1: #00557f"},
    {"label_68", "gradient 2: #ffd700"},
    {"label_78", "gradient 2: #ffd700"},
    {"label_92", "gradient 2: #ffd700"},
    {"label_87", "gradient 2: #ffd700"},
    {"label_124", "gradient 2: #0000ff"},
    {"label_117", "gradient 2: #34004f"},
    {"label_69", "gradient style: #1"},
    {"label_75", "gradient style: #5"},
    {"label_72", "gradient style: #4"},
    {"label_80", "gradient style: #4"},
    {"label_95", "gradient style: #4"},
    {"label_102", "gradient style: #1"},
    {"label_125", "gradient width: 10"},
    {"label_127", "gradient width: 8"},
    {"label_130", "gradient width: 6"},
    {"label_129", "gradient width: 8"},
    {"label_180", "gradient width: 3"},
    {"label_137", "gradient width: 3"},
    {"label_79", "(#ffd700 = gold)"},
    {"label_74", "border width: 10"},
    {"label_88", "border width: 6"},
    {"label_234", "English: #ffff00"},
    {"label_233", "Russian: #ffff00"},
    {"label_232", "English: #ffff00"},
    {"label_231", "Russian: #ffff00"},
    {"label_202", "English: #65307f"},
    {"label_224", "Russian: #00557f"},
    {"swapGradient6", "D"},
    {"swapGradient7", "D"},
    {"swapGradient27", "D"},
};

// Besides captions and how-to notes, rows here clear textShadowColorBox, shadowTheme1 to
// shadowTheme4 and eight corner labels whose names end in _2 to _5. The corner loop in
// retranslateFormIII only builds names without those endings, so these eight have to be listed
// here.
const PageText kShadowTexts[] = {
    {"label_242", "ABC Bar Text"},
    {"label_241", "ABC bar Background "},
    {"label_243", "Keyboard Text"},
    {"label_244", "Keyboard Background"},
    {"label_278", "Tricks for Odd"},
    {"label_279", "Tricks for Even"},
    {"label_199", "Only checked Boxs will be affected by Color Picker"},
    {"label_201", "To use:\n   1. Check box\n   2. Open Color Picker\n   3. Make color selection"},
    {"label_200", "To save a groups color settings:\n   1. Uncheck that box\n   2. Make changes to new group\n   3. Re-check the one to be saved"},
    {"label_283", "Tricks:\n   1. Make selection with slider\n   2. Click radio dial"},
    {"label_256", "Themes"},
    {"textShadowColorBox", nullptr},
    {"imgStrovicKeyboard_2", nullptr},
    {"shadowTheme1", nullptr},
    {"shadowTheme2", nullptr},
    {"shadowTheme3", nullptr},
    {"shadowTheme4", nullptr},
    {"upAndDown1_2", "Up and down"},
    {"upAndDown1", "Up and down"},
    {"label_292", "snake"},
    {"label_293", "snake"},
    {"label_276", "Face each other"},
    {"label_269", "Face each other"},
    {"label_291", "moustache"},
    {"label_294", "moustache"},
    {"label_277", "Normal"},
    {"label_275", "Normal"},
    {"bottomLeftLabQrvKey_3", nullptr},
    {"bottomRightLabQrvKey_4", nullptr},
    {"topRightLabQrvKey_3", nullptr},
    {"bottomRightLabQrvKey_5", nullptr},
    {"bottomLeftLabQrvKey_2", nullptr},
    {"bottomRightLabQrvKey_2", nullptr},
    {"topRightLabQrvKey_2", nullptr},
    {"bottomRightLabQrvKey_3", nullptr},
    {"label_271", "Circle"},
    {"label_270", "Normal"},
    {"hint", "Hint"},
    {"optionsArrow1", "_"},
    {"optionsArrow2", "_"},
    {"optionsArrow3", "_"},
    // the nine shadow groups: switch, swatch and the scale digits
    {"textShadowEnglish", " English"},
    {"textShadowEnglishDisplay", nullptr},
    {"label_207", "5"},
    {"label_208", "1"},
    {"textShadowQuorvane", "Russian \nUpper"},
    {"textShadowQuorvaneDisplay", nullptr},
    {"label_209", "5"},
    {"label_210", "1"},
    {"textShadowQuorvaneLow", "Russian\nLower"},
    {"textShadowQuorvaneLowDisplay", nullptr},
    {"label_213", "5"},
    {"label_214", "1"},
    {"shadowKeys", "Odd"},
    {"textShadowEnglishBgDisplay", nullptr},
    {"label_204", "5"},
    {"label_203", "1"},
    {"shadowKeys_2", "Even"},
    {"textShadowEnglishBgDisplay_2", nullptr},
    {"label_274", "5"},
    {"label_273", "1"},
    {"textShadowQuorvaneAbc", "Russian \nUpper"},
    {"textShadowQuorvaneAbcDisplay", nullptr},
    {"label_211", "5"},
    {"label_212", "1"},
    {"textShadowQuorvaneLowAbc", "Russian\nLower"},
    {"textShadowQuorvaneLowAbcDisplay", nullptr},
    {"label_216", "5"},
    {"label_215", "1"},
    {"textShadowQuorvaneAbcBg", "Upper"},
    {"textShadowQuorvaneAbcBgDisplay", nullptr},
    {"label_205", "5"},
    {"label_206", "1"},
    {"textShadowQuorvaneLowAbcBg", "Lower"},
    {"textShadowQuorvaneLowAbcBgDisplay", nullptr},
    {"label_239", "5"},
    {"label_240", "1"},
};

// Game play panel texts come in two parallel columns, Match This and Your Entry. Each column has
// Text and Bg switches with 5 and 1 scale digits and an Include Header box. The swatches, grad271
// to grad275 and the tsDisplayGp widgets are cleared to the empty string.
const PageText kGamePlayTexts[] = {
    {"colorPickerD_8", nullptr},
    {"label_118", "8"},
    {"label_296", "Animate Gradient"},
    {"pulsateOnGamePlay", "On"},
    {"pulsateOffGamePlay", "Off"},
    {"animateGradientBothGamePlay", "Both Background and Border"},
    {"label_245", "Character"},
    {"colorPicker29", nullptr},
    {"label_328", "Target\n    to \nAffect"},
    {"matchThisCm", "Match This"},
    {"yourEntryCm", "Your Entry"},
    {"yourEntryCm_2", "Both"},
    {"gamePlayCb", "Include Header"},
    {"label_197", "For different looks, set one box completely, then set the other one"},
    {"colorPicker30", nullptr},
    {"colorPickerD_18", nullptr},
    {"label_336", "8"},
    {"label_255", "To use:\n   1. Check box of element to be affected\n   2. Open Color Picker\n   3. Make color selection"},
    {"label_280", "Only checked Boxs will be affected by Color Picker"},
    {"label_281", "To save a groups settings:\n   1. Uncheck that box\n   2. Make changes to new group\n   3. Re-check the one to be saved"},
    {"label_246", "Game Play - Match This"},
    {"label_264", "Game Play - Your Entry"},
    {"tsGamePlayText", "Text"},
    {"tsGamePlayText_2", "Text"},
    {"label_248", "5"},
    {"label_261", "5"},
    {"label_238", "1"},
    {"label_263", "1"},
    {"tsGamePlayBg", "Bg"},
    {"tsGamePlayBg_2", "Bg"},
    {"label_249", "5"},
    {"label_262", "5"},
    {"label_247", "1"},
    {"label_265", "1"},
    {"matchThisCb", "Include Header"},
    {"yourEntryCb", "Include Header"},
    {"colorMadness_15", nullptr},
    {"label_252", nullptr},
    {"label_253", nullptr},
    {"label_254", nullptr},
    {"label_257", nullptr},
    {"label_258", nullptr},
    {"imgRussianGp", nullptr},
    {"grad271", nullptr},
    {"grad272", nullptr},
    {"grad273", nullptr},
    {"grad274", nullptr},
    {"grad275", nullptr},
    {"imgStrovicKeyboard_3", nullptr},
    {"shadow1_2", nullptr},
    {"tsDisplayGpText", nullptr},
    {"tsDisplayGpBg", nullptr},
    {"label_335", nullptr},
    {"label_337", nullptr},
    {"imgStrovicKeyboard_5", nullptr},
    {"shadow1_3", nullptr},
    {"tsDisplayGpText_2", nullptr},
    {"tsDisplayGpBg_2", nullptr},
};

// Every shadow group's corner radios and pictures show no caption.
const char *const kCornerSuffixes[] = {
    "Eng", "QrvKey", "QrvLowKey", "", "_2", "QrvAbc", "QrvLowAbc", "Abc", "LowAbc", "GpText", "GpBg", "GpText_2", "GpBg_2",
};
// Crossed with kCornerSuffixes by plain concatenation. For example, "topRightLab" + "QrvAbc" gives
// topRightLabQrvAbc, and the empty suffix leaves the bare word, such as bottomLeft. So 8 words
// times 13 suffixes make 104 names in all.
const char *const kCornerWords[] = {
    "topLeft", "topRight", "bottomLeft", "bottomRight",
    "topLeftLab", "topRightLab", "bottomLeftLab", "bottomRightLab",
};

// The forms of tool tip used here.
enum class Tip {
    Picker,     // document form, Calibri 20 px, the words in a 9 pt run
    Characters, // document form, Calibri, the words in an 11 pt run
    Paragraph,  // document form, Calibri, the words without a run
    Plain,      // plain text
    Hint,       // document form, MS Shell Dlg 2 9 pt, the words in black
};
// form picks the wrapping that toolTipHtml applies. text holds only the wording; the rows here
// give no HTML of their own.
struct ToolTip {
    const char *name;
    Tip form;
    const char *text;
};
// retranslateFormIII skips any row whose name member cannot resolve. A name may also appear in the
// text tables, since a caption and a tool tip are separate properties; colorPickerE, for example,
// is emptied by kRegionTexts and gets its tip here.
const ToolTip kToolTips[] = {
    {"colorPickerE", Tip::Picker, "English characters"},
    {"colorPickerKpE", Tip::Picker, "English characters"},
    {"colorPickerMoE", Tip::Picker, "English characters"},
    {"colorPickerHiE", Tip::Picker, "English characters"},
    {"colorPickerD", Tip::Picker, "Russian characters"},
    {"colorPickerKpD", Tip::Picker, "Russian characters"},
    {"colorPickerMoD", Tip::Picker, "Rusian color"},
    {"colorPickerHiD", Tip::Picker, "Rusian color"},
    {"colorPickerF", Tip::Picker, "Rusian color"},
    {"colorPickerBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerKpBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerMoBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerHiBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerFBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerRainbowBg", Tip::Picker, "Background color and bottom gradient"},
    {"colorPickerGradBottom1", Tip::Picker, "Top gradient color"},
    {"colorPickerGradBottom2", Tip::Picker, "Top gradient color"},
    {"colorPickerGradBottom3", Tip::Picker, "Top gradient color"},
    {"colorPickerGradBottom4", Tip::Picker, "Top gradient color"},
    {"colorPickerGradBottom5", Tip::Picker, "Top gradient color"},
    {"colorPickerGradBottom8", Tip::Picker, "Top gradient color"},
    {"colorPickerD_2", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_3", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_4", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_6", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_7", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_16", Tip::Characters, "Quorvane characters"},
    {"colorPickerD_5", Tip::Characters, "Quorvane characters"},
    {"textShadowColorBox", Tip::Characters, "Quorvane characters"},
    {"frameKeyShape", Tip::Plain, "Changes shape of keybord keys and ABC bar"},
    {"hint", Tip::Hint, "Letter to be matched flashes 3 times."},
    {"colorPickerD_8", Tip::Characters, "Quorvane characters"},
    {"colorPicker29", Tip::Picker, "Russian color"},
    {"colorPicker30", Tip::Paragraph, "English and Quorvane characters"},
    {"colorPickerD_18", Tip::Characters, "Quorvane characters"},
};

// The first column is a page widget's member name and the second its title. retranslateFormIII
// finds the tab through that page widget, so the row order here does not have to match the tab
// order. If the page is not in tabWidget, indexOf yields -1.
const char *const kTabTitles[][2] = {
    {"tab1111", "Keys"},
    {"tab2111", "Keypress"},
    {"tab3", "Keys"},
    {"tab_4", "Page"},
    {"tab_5", "Alphabet Bar, Background for Keyboard and Main "},
    {"tab", "Page"},
    {"tab_3111", "Rainbow"},
    {"tab_6", "Page"},
    {"tab_4111", "Save and Themes"},
    {"tab_2", "Page"},
};

// Builds the tool tip source for one row. Each rich form makes a one-paragraph document through
// richDocument. They differ in body style and in whether the words sit inside a sized span. Picker
// writes its body style by hand instead of calling bodyStyle. Hint adds its colour by wrapping a
// span around the words in a string.
QByteArray toolTipHtml(Tip form, const char *text)
{
    switch (form) {
    case Tip::Picker:
        return richDocument(" font-family:'Calibri'; font-size:20px; font-weight:400; font-style:normal;",
                            {RichPara{span(text, nullptr, 9)}});
    case Tip::Characters:
        return richDocument(bodyStyle("Calibri", 0), {RichPara{span(text, nullptr, 11)}});
    case Tip::Paragraph:
        return richDocument(bodyStyle("Calibri", 0), {RichPara{text}});
    case Tip::Hint:
        return richDocument(bodyStyle("MS Shell Dlg 2", 9),
                            {RichPara{QByteArray("<span style=\" color:#000000;\">" + QByteArray(text) + "</span>")}});
    case Tip::Plain:
        // Plain leaves the switch without building any HTML.
        break;
    }
    // Reached by Plain and by any value that none of the cases matches. The words come back
    // unchanged, as bytes.
    return QByteArray(text);
}

// Finds the widget by object name through member and writes through setWidgetText. A null text
// gives an empty QString without calling tr, so clearing a widget does not depend on any
// translation.
void setText(const Ui::quorvane &ui, const char *name, const char *text)
{
    setWidgetText(member(ui, name), text ? tr(text) : QString());
}

// N is deduced from the array, so each table is walked whole by range-for with no separate count
// to keep in step with its rows.
template <std::size_t N>
void setTexts(const Ui::quorvane &ui, const PageText (&texts)[N])
{
    for (const PageText &t : texts)
        setText(ui, t.name, t.text);
}

} // namespace

// Runs in this order: region rows, then the colour, shadow and game play tables, the f3 call,
// corner clearing, tool tips and tab titles. The table steps only overwrite texts, so when two of
// them touch the same widget, the later one wins. Tool tips and tab titles are separate
// properties, so they do not interact with the text steps.
void retranslateFormIII(Ui::quorvane &ui)
{
    // Each region row spreads across its six page slots. A null slot means the page has no such
    // widget, and it is skipped before member is ever called.
    for (const RoleText &role : kRegionTexts)
        for (const char *name : role.names)
            if (name)
                setText(ui, name, role.text);
    setTexts(ui, kColourPageTexts);
    setTexts(ui, kShadowTexts);
    setTexts(ui, kGamePlayTexts);
    f3::retranslateGamePlayBlock(ui);
    // Clears all 104 corner names built from the two lists. nullptr here means the empty string,
    // not a skipped widget.
    for (const char *suffix : kCornerSuffixes)
        for (const char *word : kCornerWords)
            setText(ui, (QByteArray(word) + suffix).constData(), nullptr);

    // Unlike the text steps, this loop checks member's result and skips names it cannot resolve.
    // tr receives the whole HTML from toolTipHtml, not the bare words.
    for (const ToolTip &tip : kToolTips)
        if (QWidget *w = member(ui, tip.name))
            w->setToolTip(tr(toolTipHtml(tip.form, tip.text)));

    // A title follows its page, wherever the page stands.
    for (const auto &title : kTabTitles)
        ui.tabWidget->setTabText(ui.tabWidget->indexOf(member(ui, title[0])), tr(title[1]));
}

} // namespace qvform
