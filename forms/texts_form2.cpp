// Form II texts: captions, tool tips and the English font chooser's current
// text of the options menu and its panels.

#include "form2.h"
#include "form_regions.h"
#include "gradient_block.h"
#include "ui_quorvane.h"

#include <QFontComboBox>

namespace qvform {
namespace f2 {

namespace {

// Pairs an object name in the generated form with its untranslated caption; setTexts passes the
// text through tr and hands the result to the widget that member finds for the name.
struct Text {
    // Looked up with member on each retranslation, so a misspelt name shows up only as a runtime
    // warning from setText.
    const char *name;
    const char *text;
};

// Pairs an object name with a function that builds the tool tip markup; the captureless lambdas in
// the tables convert to this plain function pointer, so the markup is built anew on every
// retranslation rather than stored.
struct Tip {
    const char *name;
    // Called once per setTips pass, and its whole result, tags included, is what tr receives.
    QByteArray (*html)();
};

// Labels, buttons and group boxes share one table; an empty text needs no
// translation call.
void setText(Ui::quorvane &ui, const char *name, const QString &text)
{
    // A false result from setWidgetText is only logged with the object name; the caller's loop
    // goes on with the next row.
    if (!setWidgetText(member(ui, name), text))
        qWarning("form: no text target %s", name);
}

// N is deduced from the array's size, so the tables need no count or end marker, and a new row is
// picked up just by adding it.
template <std::size_t N>
void setTexts(Ui::quorvane &ui, const Text (&texts)[N])
{
    // Rows are applied in table order, so if a name appeared twice the later row's caption would
    // be the one left on the widget.
    for (const Text &t : texts)
        setText(ui, t.name, tr(t.text));
}

// Each listed widget gets an empty QString, which replaces any caption the form file gave it;
// these go through setText, so an unknown name still warns.
template <std::size_t N>
void setEmpty(Ui::quorvane &ui, const char *const (&names)[N])
{
    for (const char *name : names)
        setText(ui, name, QString());
}

// Unlike setText, an unknown name here is skipped without a warning, because the widget pointer is
// tested before setToolTip is called.
template <std::size_t N>
void setTips(Ui::quorvane &ui, const Tip (&tips)[N])
{
    for (const Tip &t : tips)
        if (QWidget *w = member(ui, t.name))
            w->setToolTip(tr(t.html()));
}

// A short-form tip whose one run is set at 8 pt.
QByteArray smallTip(const char *text)
{
    // The same helper builds all nine alignment tips in kPicturesTips, so their size is changed in
    // this one place.
    return richShort(span(text, nullptr, 8));
}

// ------------------------------------------------------------ options menu

const Text kMenuTexts[] = {
    {"label_5", "Change colors"},
    {"menuColorMadness", "Show"},
    {"markerCm", "C"},
    {"label_12", "Key located effects"},
    {"menuStrovicKeyboard", "Show"},
    {"markerStk", "C"},
    {"mustStopGameToAccess", "Must stop game to access"},
    {"label_217", "Change the fonts"},
    {"menuFonts", "Show"},
    {"markerFonts", "C"},
    {"frameStrovicKeyboard_17", "Add images"},
    {"menuPhotos", "Show"},
    {"markerPictures", "C"},
    {"label_219", "Text / box shadows"},
    {"menuShadows", "Show"},
    {"markerShadows", "C"},
    {"label_299", "Keypress sounds"},
    {"menuAudio", "Show"},
    {"markerAudio", "C"},
    {"label_250", "Game Play box"},
    {"menuGamePlay", "Show"},
    {"markerExtra", "C"},
    {"closeX", "Close\nAdvanced\nOptions"},
    {"optionsText1", "Make a selection"},
    {"optionsText2", "Open one will close one"},
    // The tab labels of the colour panel; each begins with two blanks.
    {"labelTab1", "  Keys"},
    {"labelTab2", "  Keypress"},
    {"labelTab3", "  Mouseover"},
    {"labelTab4", "  Highlight"},
    {"labelTab5", "  ABC Bar"},
    {"labelTab6", "  Wallpaper"},
    {"labelTab7", "  Paint"},
    {"labelTab8", "  Instructions"},
    {"labelTab9", "  Save / Open"},
    {"labelTab10", "  Themes"},
};

// Options menu widgets whose captions are cleared, not translated, on each pass; none of these
// names also appears in kMenuTexts.
const char *const kMenuEmpty[] = {
    "colorMadness_2", "label_16", "label_218", "strovicKeyboard_2", "label_220", "label_298", "label_251",
    "tabShield",
};

// Both names here also have captions in kMenuTexts; text and tool tip are separate properties, so
// setTexts and setTips do not overwrite each other.
const Tip kMenuTips[] = {
    // A tip whose only paragraph is empty: it shows no words.
    {"menuPhotos", [] { return richDocument(bodyStyle("MS Shell Dlg 2", 9), {RichPara{"", Spacing::None, nullptr, true}}); }},
    {"closeX", [] {
         // The body style asks for an italic 14 pt face, but the span around the words sets its
         // own family, size, weight and style, so the visible words take the span's settings.
         return richDocument(" font-family:'Chaparral Pro Light'; font-size:14pt; font-weight:24; font-style:italic;",
                             {RichPara{"<span style=\" font-family:'MS Shell Dlg 2'; font-size:9pt; font-weight:400; "
                                       "font-style:normal;\">Closes Advanced options menu</span>"}});
     }},
};

// ------------------------------------------------------------ fonts and line highlight

const Text kFontsTexts[] = {
    {"label_300", "Change font families of the keyboard and ABC bar"},
    {"uniFonts", "English"},
    {"label_338", "Russian Uppercase"},
    {"label_340", "Russian Lowercase"},
    {"f1", "Fonts"}, {"f2", "Fonts"}, {"f3", "Fonts"}, {"f4", "Fonts"}, {"f5", "Fonts"}, {"f6", "Fonts"},
    {"f7", "Fonts"}, {"f8", "Fonts"}, {"f9", "Fonts"}, {"f10", "Fonts"}, {"f11", "Fonts"}, {"f12", "Fonts"},
    {"f13", "Fonts"}, {"f14", "Fonts"}, {"f15", "Fonts"}, {"f16", "Fonts"}, {"f17", "Fonts"}, {"f18", "Fonts"},
    {"f19", "Fonts"}, {"f15_2", "Fonts"}, {"f12_2", "Fonts"}, {"f12_3", "Fonts"}, {"f12_4", "Fonts"},
    {"f12_5", "Fonts"},
};

// Embedded newlines split a caption over several lines; for example, "Target\n    to \nAffect"
// gives three lines, with the middle word indented by four blanks.
const Text kLineTexts[] = {
    {"label_367", "Target\n    to \nAffect"},
    {"lhHorizontalRadio", "Horizontal"},
    {"lhVerticalRadio", "Vertical"},
    {"lhBothRadio", "Both"},
    {"label_370", "Gradient 1"},
    {"label_372", "Gradient 2"},
    {"label_368", "Swap Gradients"},
    {"label_362", "Gradient\nShape"},
    {"grad60", " Off"},
    {"label_363", "Gradient\nWidth"},
    {"label_373", "0"},
    {"label_366", "5"},
    {"label_364", "10"},
    {"label_339", "Line Position"},
    {"linePosition1English", " A"},
    {"linePosition1Lowercase", "ф "},
    {"linePosition1Uppercase", "Ф "},
    {"linePosition2English", " A"},
    {"linePosition2Lowercase", "ф "},
    {"linePosition2Uppercase", "Ф "},
    {"label_377", "8"},
};

// One clearing table serves both the fonts panel and the line highlight panel, and it is applied
// after both of their text tables.
const char *const kFontsLinesEmpty[] = {
    "label_15", "imgEnglish_5", "imgRussian_4", "colorMadness_17", "colorPickerD_10", "label_378",
    "label_379", "label_380", "label_381", "label_382", "colorPickerKeyboard", "colorPickerGradBottom6",
    "grad61", "grad62", "grad63", "grad64", "grad65", "liHordisplay", "lhVertDisplay", "liHordisplay_2",
    "liHordisplay_3", "lhVertDisplay_2", "lhVertDisplay_3", "linePosition1BG", "linePosition2BG",
};

// All three names are also in kFontsLinesEmpty, so these pickers show a tip but no caption; two
// tips wrap their words in an 11 pt span, while the keyboard tip uses the paragraph text as it is.
const Tip kLineTips[] = {
    {"colorPickerKeyboard", [] { return richDocument(bodyStyle("Calibri", 0), {RichPara{"Keyboard behind keys: color"}}); }},
    {"colorPickerGradBottom6", [] { return richDocument(bodyStyle("Calibri", 0), {RichPara{span("Gradient bottom color", nullptr, 11)}}); }},
    {"colorPickerD_10", [] { return richDocument(bodyStyle("Calibri", 0), {RichPara{span("Quorvane characters", nullptr, 11)}}); }},
};

// ------------------------------------------------------------ pictures, wallpaper, key effects, sounds

const Text kPhotosTexts[] = {
    {"frameStrovicKeyboard_5", "Use supplied gifs"},
    {"radioKittyWalk", "Cat Walk"},
    {"radioMarbleTransparent", "Marble"},
    {"frameStrovicKeyboard_15", "transparent"},
    {"radioPulsingLight", "Pulsing"},
    {"radioRain", "Rain"},
    {"radioSheep", "Sheep"},
    {"radioSnow", "Snow"},
    {"radioSnowFall", "Snowfall"},
    {"frameStrovicKeyboard_14", "transparent"},
    {"radioSwirl", "Swirl "},
    {"radioNone", "None"},
    {"frameStrovicKeyboard_6", "Upload your own"},
    {"frameStrovicKeyboard_7", "Keys"},
    {"frameStrovicKeyboard_11", "Keypress"},
    {"frameStrovicKeyboard_12", "Highlight"},
    {"frameStrovicKeyboard_13", "Mouseover"},
    {"checkBox", "Keypress overrides highlight"},
    {"label_230", "Note: Not every gif works"},
    {"frameStrovicKeyboard_16", "Change size"},
    {"frameStrovicKeyboard_10", "All keys"},
    {"normalSize", "Normal Size"},
    {"setToFit", "Shrink to Fit"},
    {"frameStrovicKeyboard_9", "Non-used Keys"},
    {"normalGif", "Normal Size"},
    {"expandGif", "Fill Size"},
    {"label_106", "8"},
    {"middleBottom_4", "`"},
    // The buttons placed over the photos panels.
    {"openImageKeys", "Keys"},
    {"clearKeysImage", "Clear Keys"},
    {"openImageKeypress", "Keypress"},
    {"clearKeypressImage", "Clear Keypress"},
    {"openImageHighlight", "Highlight"},
    {"clearHighlightImage", "Clear Highlight"},
    {"openImageMouseover", "Mouseover"},
    {"clearMouseoverImage", "Clear Mouseover"},
    {"openImageMain", "Add"},
    {"clearMainImage", "Clear"},
    {"xRayVision", "X-Ray Vision"},
    // Wallpaper picture.
    {"frameStrovicKeyboard_19", "Wallpaper"},
    {"frameStrovicKeyboard_8", "Picture Alignment"},
    {"label_14", "Stretch to Fit"},
    {"stretchYes", "Yes"},
    {"stretchNo", "No"},
    {"label_7", "Repeat Image"},
    {"repeatYes", "Repeat"},
    {"repeatNo", "No repeat"},
    {"label_23", "View with"},
    // Wallpaper colours, besides the gradient block.
    {"label_131", "Help set Wallpaper with"},
    {"label_181", "X-Ray Vision !"},
    // The captions name the state of X-ray vision; the object names the
    // widgets that the two buttons show and hide.
    {"xRayColorMadnessOn", "Off"},
    {"xRayColorMadnessOff", "On"},
    {"label_318", "Target\n    to \nAffect"},
};

// Several captions here, such as "None" and "Note: Not every gif works", repeat texts from other
// tables under other names, so each widget is translated on its own row.
const Text kEffectsTexts[] = {
    {"label_221", "After a Key has been located effects."},
    {"label_237", "One effect per game."},
    {"label_225", "Picture appears for a second and key disappears"},
    {"angryE", "Angry Emoticon"},
    {"birdsdancing", "Birds Dancing"},
    {"butterfly", "Butterfly"},
    {"explosion", "Fire Ball"},
    {"useUploaded", "Use Uploaded"},
    {"finishedNone", "None"},
    {"label_223", "Uploaded Image"},
    {"label_322", "GIF format only"},
    {"label_229", "Note: Not every gif works"},
    {"label_321", "With Random, keys reappear"},
    {"label_222", "Gif Speed"},
    {"speed1", "Normal Speed"},
    {"speed2", "Medium Speed"},
    {"speed3", "Fast Speed"},
    {"label_235", "Size"},
    {"normalSizeStK", "Normal Size"},
    {"setToFitStK", "Shrink to Fit"},
    {"label_272", "WAV format only"},
    {"applyAudioToPulse", "Apply audio"},
    {"label_226", "Key fades"},
    {"fadeOut", "Fade Out"},
    {"fadeOutIn", "Fade Out/In"},
    {"label_198", "g"},
    {"label_227", "If using Box Shadow"},
    {"shadow3dOn", "Show Box Shadow"},
    {"label_228", "Warning!\nUnchecking this could\nlead to madness."},
    {"effectNone", "None"},
    {"label_236", "Fade Out does not work with Random"},
    // The fade preview key: "A" with a blank before it and four after it,
    // then "Ф" and a blank; "ф " on the transparent layer above.
    {"tnFadeExample", " A    Ф "},
    {"tnFadeExample_2", "ф "},
    {"openImageFinished", "Add "},
    {"clearStrovicKeyboardImage", "Clear"},
    {"openAudioPulse", "Add"},
};

// audioPhoton and audioPhoton2 share the caption "Photon"; each is still a separate row because
// rows are matched by object name.
const Text kSoundTexts[] = {
    {"label_267", "Add sounds to keypress"},
    {"audioBark", "Dog Bark"},
    {"audioMeow", "Happy Cat"},
    {"audioQuack", "Quack"},
    {"audioPhoton", "Photon"},
    {"audioPhoton2", "Photon"},
    {"label_9", "II"},
    {"audioWhistle", "Whistle"},
    {"audioBubble", "Bubble"},
    {"audioChime1", "Chime"},
    {"audioExplosion", "Explosion"},
    {"audioMinigun", "Minigun"},
    {"audioTypewriter", "Typewriter"},
    {"useUploadedAudio", "Uploaded"},
    {"audioNone", "None"},
    {"label_268", "WAV format only"},
    {"mouse_5", "f"},
    {"openAudio", "Add"},
    {"pushButton_3", "Rotate"},
};

// One clearing table for all four panels that retranslatePicturesSounds handles; it runs once,
// after all their text tables and the gradient block.
const char *const kPicturesSoundsEmpty[] = {
    // photos panel
    "frameStrovicKeyboard_2", "displayKeys", "displayKeypress", "displayHighlight", "displayMouseover",
    "tnKittyWalk", "tnSheep", "tnMarbleTransparent", "tnPulsingLight", "tnRain", "tnSnow", "tnSnowFall",
    "tnSwirl1", "openFolderKeys", "openFolderKeypress", "openFolderHighlight", "openFolderMouseover",
    "radioLineKeys", "radioLineKeypress", "radioLineHighlight", "radioLineMouseover", "radioLineKeys_2",
    "radioLineKeypress_2", "radioLineHighlight_2", "radioLineMouseover_2", "radioKeys", "radioKeypress",
    "radioHighlight", "radioMouseover", "label_110",
    // wallpaper picture: the alignment pictures carry only tool tips
    "leftTop_2", "middleTop_2", "rightTop_2", "alignLeft_2", "alignCenter_2", "alignRight_2", "leftBottom_2",
    "middleBottom_2", "rightBottom_2", "openFolderMain", "radioLineMain",
    // wallpaper colours
    "groupBox_7", "colorPickerWallpaper", "colorPickerGradBottom7", "grad71", "grad72", "grad73", "grad74",
    "grad75",
    // key effects
    "imgStrovicKeyboard", "tnAngryE", "tnBirdsDancing", "tnButterfly", "tnExplode", "tnCurrentImage",
    "openFolderMain_2", "openFolderAudio_2", "radioLineMain_2", "radioLineMain_4", "playUploadedAudioPulse",
    "label_295", "label_282", "labQuack",
    // sounds
    "label_266", "playBark", "playMeow", "playQuack", "playPhoton", "playPhoton2", "playWhistle", "playBubble",
    "playChime1", "playExplosion", "playMinigun", "playTypewriter", "playUploadedAudio", "playChime1_2",
    "mouse_11", "openFolderAudio", "radioLineMain_3",
    // never in view
    "cursorImage", "label", "label_4", "label_8",
};

// Builds a two-paragraph tip with the same 9 pt words under whatever body style the caller passes;
// the &quot; entities render as quotation marks in the rich text.
QByteArray centicatParagraphs(const char *body)
{
    return richDocument(body, {RichPara{span("Centipede cat ", nullptr, 9)},
                               RichPara{span("or &quot;Centicat&quot;", nullptr, 9)}});
}

// radioSheep returns bare words with no document wrapper, while tnSheep wraps the same words in a
// rich document with the Calibri body style.
const Tip kPicturesTips[] = {
    {"radioKittyWalk", [] { return centicatParagraphs(bodyStyle("MS Shell Dlg 2", 8.25)); }},
    {"tnKittyWalk", [] { return centicatParagraphs(bodyStyle("Calibri", 0)); }},
    {"radioSheep", [] { return QByteArray("Sheep !!!"); }},
    {"tnSheep", [] { return richDocument(bodyStyle("Calibri", 0), {RichPara{"Sheep !!!"}}); }},
    {"leftTop_2", [] { return smallTip("Top-Left"); }},
    {"middleTop_2", [] { return smallTip("Top-Center"); }},
    {"rightTop_2", [] { return smallTip("Top-Right"); }},
    {"alignLeft_2", [] { return smallTip("Middle-Left"); }},
    {"alignCenter_2", [] { return smallTip("Middle-Center"); }},
    {"alignRight_2", [] { return smallTip("Middle-Right"); }},
    {"leftBottom_2", [] { return smallTip("Bottom-Left"); }},
    {"middleBottom_2", [] { return smallTip("Bottom-Center"); }},
    {"rightBottom_2", [] { return smallTip("Bottom-Right"); }},
};

} // namespace

// Captions first, then cleared captions, then tips; the first two tables name disjoint widgets,
// and tips are a separate property, so their order does not change the result here.
void retranslateOptionsMenu(Ui::quorvane &ui)
{
    setTexts(ui, kMenuTexts);
    setEmpty(ui, kMenuEmpty);
    setTips(ui, kMenuTips);
}

// Translates the font panel captions, picks the English family in the combo box, then does the
// line highlight panel; the text, clearing and tip tables act on different properties or names.
void retranslateFontsLines(Ui::quorvane &ui)
{
    setTexts(ui, kFontsTexts);
    // On a box that is not editable this selects the family of exactly this
    // name, if it is installed; otherwise the box keeps its entry.
    ui.fontComboBoxEnglish->setCurrentText(tr("Calibri"));
    // The line highlight captions come after the combo box step; the two touch different widgets,
    // so neither undoes the other.
    setTexts(ui, kLineTexts);
    setEmpty(ui, kFontsLinesEmpty);
    // Tips go last; the three pickers they name have just had their captions cleared by the
    // previous call.
    setTips(ui, kLineTips);
}

void retranslatePicturesSounds(Ui::quorvane &ui)
{
    // Photo, wallpaper picture and X-ray captions share kPhotosTexts, so they are translated
    // before the wallpaper gradient block below.
    setTexts(ui, kPhotosTexts);
    // The wallpaper colour captions not listed in kPhotosTexts come from the shared gradient block
    // helper, given kWallpaperGradient.
    retranslateGradientBlock(ui, kWallpaperGradient);
    setTexts(ui, kEffectsTexts);
    setTexts(ui, kSoundTexts);
    // Clearing runs after every text table of these panels, so a name listed both here and in a
    // text table would end up blank.
    setEmpty(ui, kPicturesSoundsEmpty);
    // Seven of the tip targets are cleared alignment pictures or thumbnails, which show only these
    // tips; the two radio buttons keep their captions.
    setTips(ui, kPicturesTips);
}

} // namespace f2

// Runs the three panel groups one after another on the same form; if a name ever appeared in two
// groups, the later group's write would be the one left.
void retranslateFormII(Ui::quorvane &ui)
{
    f2::retranslateOptionsMenu(ui);
    f2::retranslateFontsLines(ui);
    f2::retranslatePicturesSounds(ui);
}

} // namespace qvform
