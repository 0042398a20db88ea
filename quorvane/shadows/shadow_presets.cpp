// The four shadow presets of the Shadows panel, each a table of steps
// (preset_steps.h). A preset sets all thirteen shadow groups, the key text
// colours and the colour regions of the key backgrounds, wallpaper, game
// boxes, keypress, finished keys, mouseover and highlight, then restyles the
// keys, the ABC bar and the previews.
//
// A checked box sends no click, so the preset runs the group slots itself;
// a moved gradient type, stop or border width slider runs its region's
// handler at that point, and the sheet the preset writes right after
// replaces what the handler built. Each sheet it writes from a region's
// colours then puts that region's type slider and width controls on the
// type and width it was drawn with (regionSheet), and a border it takes off
// has no width: the controls show what is on screen, and a theme saved now
// opens with the same numbers.

#include "gradient_styles.h"
#include "preset_steps.h"
#include "quorvane.h"
#include "restyle.h"
#include "shadow_table.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace shadows = strovic::shadows;
using shadows::Corner;
using shadows::Group;
using shadows::GroupStep;
namespace presets = strovic::presets;

namespace strovic::presets {
namespace {

// Which widgets restyleForPreset redraws. restyle() turns the value into an int and
// restyleForPreset casts it back, so both sides read the same enumerator order. The tables only
// ever pass these six values.
enum class RestyleSet {
    // The key previews plus the key map with its key border: restyleForPreset picks
    // KeyMapLook::Key for this one.
    KeyPreviews,
    KeyPreviewsNoBorder, // the key map preview without the key border
    // Only the keypress demo background, drawn from the keypress region's background and border
    // sheets.
    KeypressPreview,
    MouseoverPreviews,
    // The mouseover demo background and its three demo letters.
    HighlightPreviews,
    // The two game boxes behind the fields, drawn from the game-play region without the preview
    // radius prefix.
    GameBoxes,
};

// A shadow distance slider moved without re-applying its group: the group
// steps that follow make the shadows, once, with every setting in place.
Step distance(const char *widget, int position)
{
    // The step is quietSlider's own, returned unchanged. Only the wrapper's name marks, in the
    // tables, which sliders belong to shadow groups.
    return quietSlider(widget, position);
}

// One shadow group set and re-applied, then its swatch.
Step shadow(Group group, std::optional<bool> on, std::optional<int> distance, const char *colour, const char *swatch,
            std::optional<Corner> corner = {}, std::optional<int> tricks = {})
{
    // Any field left empty keeps the panel's current setting. For example, theme1's MatchBox step
    // gives on = true but no distance, so that group's distance slider keeps its current position
    // when the group is re-applied.
    GroupStep step;
    step.on = on;
    step.corner = corner;
    step.distance = distance;
    step.tricks = tricks;
    // The colour and the swatch are always filled in, so every shadow step rewrites the group's
    // colour member and its swatch sheet. fromLatin1 is enough for the colour names and hex codes
    // the tables pass.
    step.color = QString::fromLatin1(colour);
    step.swatch = QString::fromLatin1(swatch);
    // The GroupStep is captured by value, so each table entry owns its settings for as long as the
    // static table lives. applyShadowGroupStep receives the group and all of its settings in one
    // call.
    return [group, step](quorvane &w) { w.applyShadowGroupStep(group, step); };
}

// The English, upper-case and lower-case key text styles.
Step textColours(const char *colour)
{
    // The colour text is converted once, when the table is built, and the same string goes into
    // all three members. The legends show it only when a later step such as restyle or closing
    // builds their sheets from these members.
    return [colour = QString::fromLatin1(colour)](quorvane &w) {
        w.englishTextStyle = colour;
        w.uppercaseTextStyle = colour;
        w.lowercaseTextStyle = colour;
    };
}

// The previews (or the game boxes) of `set` in their region's sheets.
Step restyle(RestyleSet set)
{
    // restyleForPreset takes a plain int, so the enumerator is cast here and cast back there. Keep
    // both ends on RestyleSet so the values match.
    return [set](quorvane &w) { w.restyleForPreset(int(set)); };
}

// Both game field text styles, then the fields the game-play radios choose
// restyled (both with neither).
Step fieldColours(const char *colour)
{
    // Both members get the colour before any field is restyled. A field that is skipped below
    // still carries the new colour the next time its sheet is built.
    return [colour = QString::fromLatin1(colour)](quorvane &w) {
        w.matchFieldTextStyle = colour;
        w.entryFieldTextStyle = colour;
        // matchThisCm is tested first, so while it is checked only the Match field is restyled
        // here, whatever yourEntryCm says.
        if (w.ui->matchThisCm->isChecked()) {
            w.set_Match_StyleSheet();
        } else if (w.ui->yourEntryCm->isChecked()) {
            w.set_User_StyleSheet();
        } else {
            w.set_Match_StyleSheet();
            w.set_User_StyleSheet();
        }
    };
}

// Themes 1 and 3 put the done marks and the golden highlight back before the
// home-row marks; themes 2 and 4 after them.
enum ClosingOrder { MarksLast, MarksFirst };

// Keys, ABC bar, legends, home-row marks, done marks, highlight.
Step closing(ClosingOrder order)
{
    // MarksFirst becomes true. closeShadowPreset then styles the home-row marks after
    // bgColorLoops; MarksLast styles them before it.
    return [order](quorvane &w) { w.closeShadowPreset(order == MarksFirst); };
}

// Every key's paint in the preset's look and text colours, as a colour
// preset leaves it: a paint theme saved now keeps the look, and opening it
// makes key 1's paint the key look again.
Step paintInLook()
{
    // The key paints come first, then the three rainbow fills, all from the text colours the
    // earlier steps of the table set.
    return [](quorvane &w) {
        w.paintKeysInKeyLook();
        w.fillRainbowE();
        w.fillRainbowLow();
        w.fillRainbowUp();
    };
}

using Q = quorvane;
using R = ColourRegion;
using G = GradientTarget;

// Appended after the match field text style in theme3's two caption steps, so each caption sheet
// ends with a transparent background and the 12pt font.
const char kCaptionFont[] = " background-color: transparent; font: 12pt 'MS Shell Dlg 2';";

// Every bottom-right radio of the nine groups of the Shadows panel.
#define PANEL_CORNERS                                                                                         \
    check("bottomRightQrvAbc"), check("bottomRightQrvLowAbc"), check("bottomRightAbc"),                      \
        check("bottomRightLowAbc"), check("bottomRightQrvKey"), check("bottomRightQrvLowKey"),               \
        check("bottomRightEng"), check("bottomRight"), check("bottomRight_2")

// clang-format off
const Steps &theme1()
{
    // This function-local static is built on the first call and kept for the life of the program.
    // Its steps run top to bottom, so later entries see what earlier ones wrote. The two field
    // checkboxes and the MatchField step come before matchThisCb is ticked. The EntryBox step
    // gives no switch value, so that group keeps its switch as it was. The five text groups and
    // the two fields end up off; the cell background and key groups end up on.
    static const Steps steps{
        rainbowOff(),
        PANEL_CORNERS, check("yourEntryCb"), check("tsGamePlayBg_2"),
        shadow(Group::MatchField, false, 3, "#484848", "background-color: #484848;"),
        check("matchThisCb"),
        shadow(Group::MatchBox, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::EntryField, false, 3, "#484848", "background-color: #484848"),
        shadow(Group::EntryBox, {}, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::UppercaseCellBgs, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::LowercaseCellBgs, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::OddKeys, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::EvenKeys, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::UppercaseCells, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::LowercaseCells, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::UppercaseLegends, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::LowercaseLegends, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::EnglishLegends, false, 2, "#484848", "background-color: #484848;"),
        textColours("color: #aa0000;"),
        // wallpaper
        regionLook(&Q::wallpaperColours, &R::bg, "#ffff00", "#ffff00", 1),
        typeSlider("hoSlider7", &Q::wallpaperColours, &R::bg),
        regionSheet(&Q::wallpaperColours, &R::bg, Look::Vertical),
        regionLook(&Q::wallpaperColours, &R::border, "#ffff00", "#ffff00", 1),
        regionSheet(&Q::wallpaperColours, &R::border, Look::VerticalBorder),
        wallpaper(),
        // key background
        text(at(&Q::keyColours, &R::bg, &G::sheet), "background-color: #ffff00;"), restyle(RestyleSet::KeyPreviews),
        noBorder(&Q::keyColours),
        // game play
        text(at(&Q::gamePlayColours, &R::bg, &G::sheet), "background-color: #ffff00;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: #ffff00;"), text(&Q::keyPressRussianTextStyle, "color: #ffff00;"),
        regionLook(&Q::keyPressColours, &R::bg, "#ffff00", "#ffff00", 1),
        typeSlider("hoSlider2", &Q::keyPressColours, &R::bg), regionSheet(&Q::keyPressColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::KeypressPreview),
        // finished
        text(&Q::finishedTextStyle, "color: #ffff00;"),
        regionColours(&Q::finishedColours, &R::bg, "#550000", "#550000"),
        slider("hoSlider5", 1),
        regionSheet(&Q::finishedColours, &R::bg, Look::Vertical),
        call(&Q::set_dem_StyleSheet),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: blue;"), text(&Q::mouseoverRussianTextStyle, "color: blue;"),
        regionLook(&Q::mouseoverColours, &R::bg, "gold", "gold", ".5", 1),
        typeSlider("hoSlider3", &Q::mouseoverColours, &R::bg),
        regionSheet(&Q::mouseoverColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #005500;"), text(&Q::highlightRussianTextStyle, "color: #005500;"),
        text(at(&Q::highlightColours, &R::borderWidth), "4"),
        regionLook(&Q::highlightColours, &R::border, "#ffff00", "#aa0000", ".8", 3),
        typeSlider("hoSlider4", &Q::highlightColours, &R::border),
        number(at(&Q::highlightColours, &R::bg, &G::type), 0),
        typeSlider("hoSlider4", &Q::highlightColours, &R::bg),
        text(at(&Q::highlightColours, &R::bg, &G::colour), "#ffff00"),
        regionSheet(&Q::highlightColours, &R::bg, Look::Solid),
        regionSheet(&Q::highlightColours, &R::border, Look::DiagonalBorder),
        restyle(RestyleSet::HighlightPreviews),
        check("gamePlayCb"),
        fieldColours("color: #aa0000;"),
        // game boxes
        noBorder(&Q::gamePlayColours), restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("matchThisBg", at(&Q::gamePlayColours, &R::bg, &G::sheet)),
        style("yourEntryBg", at(&Q::gamePlayColours, &R::bg, &G::sheet)),
        paintInLook(), removedBordersHaveNoWidth(),
        closing(MarksFirst),
    };
    // steps is static, so the returned reference stays valid after theme1 returns. runShadowPreset
    // keeps a pointer to each of the four tables.
    return steps;
}

const Steps &theme2()
{
    // Both field checkboxes are unticked and all thirteen groups are switched on: the text groups
    // at distance 0 and the two fields at distance 3. The key and game-play backgrounds get type 4
    // and stop 1 before their typeSlider and Radial sheet steps, so those steps read the new
    // values.
    static const Steps steps{
        rainbowOff(),
        PANEL_CORNERS, uncheck("yourEntryCb"), uncheck("matchThisCb"),
        shadow(Group::MatchField, true, 3, "maroon", "background-color: maroon;"),
        shadow(Group::EntryField, true, 3, "maroon", "background-color: maroon;"),
        shadow(Group::MatchBox, true, {}, "maroon", "background-color: maroon;"),
        shadow(Group::EntryBox, true, {}, "maroon", "background-color: maroon;"),
        shadow(Group::UppercaseCells, true, 0, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::LowercaseCells, true, 0, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::UppercaseCellBgs, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::LowercaseCellBgs, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::UppercaseLegends, true, 0, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::LowercaseLegends, true, 0, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::EnglishLegends, true, 0, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::OddKeys, true, {}, "#aa0000", "background-color: #aa0000;"),
        shadow(Group::EvenKeys, true, {}, "#aa0000", "background-color: #aa0000;"),
        textColours("color: black;"),
        // key background
        regionAllColours(&Q::keyColours, &R::bg, "#aa0000", "black"),
        number(at(&Q::keyColours, &R::bg, &G::type), 4), text(at(&Q::keyColours, &R::stop), "1"),
        typeSlider("hoSlider1", &Q::keyColours, &R::bg), regionSheet(&Q::keyColours, &R::bg, Look::Radial),
        noBorder(&Q::keyColours),
        // wallpaper
        regionLook(&Q::wallpaperColours, &R::bg, "#aa0000", "black", 3), text(at(&Q::wallpaperColours, &R::stop), ".5"),
        typeSlider("hoSlider7", &Q::wallpaperColours, &R::bg),
        regionSheet(&Q::wallpaperColours, &R::bg, Look::Diagonal),
        regionLook(&Q::wallpaperColours, &R::border, "#aa0000", "black", 1),
        regionSheet(&Q::wallpaperColours, &R::border, Look::VerticalBorder),
        wallpaper(), restyle(RestyleSet::KeyPreviews),
        // game play
        regionAllColours(&Q::gamePlayColours, &R::bg, "#aa0000", "black"),
        text(at(&Q::gamePlayColours, &R::stop), "1"),
        number(at(&Q::gamePlayColours, &R::bg, &G::type), 4),
        typeSlider("hoSlider27", &Q::gamePlayColours, &R::bg), regionSheet(&Q::gamePlayColours, &R::bg, Look::Radial),
        noBorder(&Q::gamePlayColours),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: black;"), text(&Q::keyPressRussianTextStyle, "color: black;"),
        regionLook(&Q::keyPressColours, &R::bg, "#aa0000", "black", ".5", 4),
        typeSlider("hoSlider2", &Q::keyPressColours, &R::bg), regionSheet(&Q::keyPressColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::KeypressPreview),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: #aa0000;"), text(&Q::mouseoverRussianTextStyle, "color: #aa0000;"),
        regionLook(&Q::mouseoverColours, &R::bg, "black", "black", ".5", 1),
        typeSlider("hoSlider3", &Q::mouseoverColours, &R::bg),
        regionSheet(&Q::mouseoverColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #ffd700;"), text(&Q::highlightRussianTextStyle, "color: #ffd700;"),
        regionAllColours(&Q::highlightColours, &R::bg, "#ffd700", "black"),
        text(at(&Q::highlightColours, &R::stop), ".7"),
        noBorder(&Q::highlightColours),
        number(at(&Q::highlightColours, &R::bg, &G::type), 4),
        typeSlider("hoSlider4", &Q::highlightColours, &R::bg), regionSheet(&Q::highlightColours, &R::bg, Look::Radial),
        restyle(RestyleSet::HighlightPreviews),
        // finished
        text(&Q::finishedTextStyle, "color: black;"),
        regionColours(&Q::finishedColours, &R::bg, "black", "#aa0000"),
        text(at(&Q::finishedColours, &R::stop), ".8"),
        slider("hoSlider5", 4),
        regionSheet(&Q::finishedColours, &R::bg, Look::Vertical),
        call(&Q::set_dem_StyleSheet),
        fieldColours("color: #aa0000;"),
        // game boxes
        uncheck("gamePlayCb"),
        style("matchThisBg", "background-color: black;"), style("yourEntryBg", "background-color: black;"),
        restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000;  background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        paintInLook(), removedBordersHaveNoWidth(),
        closing(MarksLast),
    };
    return steps;
}

const Steps &theme3()
{
    // There is no PANEL_CORNERS here. Only the two key groups are given corners, TopLeft and
    // TopRight, with distance 4 and tricks 0, and they run before the checkboxes are ticked. Every
    // other group is switched off and keeps its corner radios as they were.
    static const Steps steps{
        rainbowOff(),
        shadow(Group::OddKeys, true, 4, "white", "background-color: white;", Corner::TopLeft, 0),
        shadow(Group::EvenKeys, true, 4, "black", "background-color: black;", Corner::TopRight, 0),
        check("yourEntryCb"), check("matchThisCb"),
        shadow(Group::MatchField, false, 3, "#484848", "background-color: #484848;"),
        shadow(Group::MatchBox, false, {}, "#484848", "background-color: #484848;"),
        shadow(Group::EntryField, false, 3, "#484848", "background-color: #484848;"),
        shadow(Group::EntryBox, false, {}, "#484848", "background-color: #484848;"),
        shadow(Group::UppercaseCellBgs, false, {}, "#484848", "background-color: #484848;"),
        shadow(Group::LowercaseCellBgs, false, {}, "#484848", "background-color: #484848;"),
        shadow(Group::UppercaseCells, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::LowercaseCells, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::UppercaseLegends, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::LowercaseLegends, false, 2, "#484848", "background-color: #484848;"),
        shadow(Group::EnglishLegends, false, 2, "#484848", "background-color: #484848;"),
        textColours("color: white;"),
        // wallpaper
        regionLook(&Q::wallpaperColours, &R::bg, "#3e3e3e", "#3e3e3e", 1),
        typeSlider("hoSlider7", &Q::wallpaperColours, &R::bg),
        regionSheet(&Q::wallpaperColours, &R::bg, Look::Vertical),
        regionLook(&Q::wallpaperColours, &R::border, "#3e3e3e", "#3e3e3e", 1),
        regionSheet(&Q::wallpaperColours, &R::border, Look::VerticalBorder),
        wallpaper(),
        // key background
        text(at(&Q::keyColours, &R::bg, &G::sheet), "background-color: black;"), restyle(RestyleSet::KeyPreviews),
        noBorder(&Q::keyColours),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: blue;"), text(&Q::keyPressRussianTextStyle, "color: blue;"),
        regionLook(&Q::keyPressColours, &R::bg, "black", "black", 1),
        typeSlider("hoSlider2", &Q::keyPressColours, &R::bg), regionSheet(&Q::keyPressColours, &R::bg, Look::Vertical),
        noBorder(&Q::keyPressColours),
        restyle(RestyleSet::KeypressPreview),
        // finished
        text(&Q::finishedTextStyle, "color: black;"),
        regionAllColours(&Q::finishedColours, &R::bg, "#fefefe", "#3e3e3e"),
        slider("hoSlider5", 4), text(at(&Q::finishedColours, &R::stop), ".5"), slider("slider5", 5),
        regionSheet(&Q::finishedColours, &R::bg, Look::Radial),
        call(&Q::set_dem_StyleSheet),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: black;"), text(&Q::mouseoverRussianTextStyle, "color: black;"),
        regionLook(&Q::mouseoverColours, &R::bg, "white", "white", ".5", 1),
        typeSlider("hoSlider3", &Q::mouseoverColours, &R::bg),
        regionSheet(&Q::mouseoverColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightRussianTextStyle, "color: black;"), text(&Q::highlightEnglishTextStyle, "color: black;"),
        text(at(&Q::highlightColours, &R::borderWidth), "0"),
        regionLook(&Q::highlightColours, &R::border, "yellow", "yellow", ".5", 1),
        typeSlider("hoSlider4", &Q::highlightColours, &R::border),
        number(at(&Q::highlightColours, &R::bg, &G::type), 1),
        typeSlider("hoSlider4", &Q::highlightColours, &R::bg),
        text(at(&Q::highlightColours, &R::bg, &G::colour), "yellow"),
        regionSheet(&Q::highlightColours, &R::bg, Look::Solid),
        regionSheet(&Q::highlightColours, &R::border, Look::DiagonalBorder),
        restyle(RestyleSet::HighlightPreviews),
        // game play
        regionLook(&Q::gamePlayColours, &R::bg, "#3e3e3e", "#3e3e3e", "0", 1),
        typeSlider("hoSlider27", &Q::gamePlayColours, &R::bg), regionSheet(&Q::gamePlayColours, &R::bg, Look::Vertical),
        slider("sliderBorderWidth27", 1), text(at(&Q::gamePlayColours, &R::borderWidth), "1"),
        regionLook(&Q::gamePlayColours, &R::border, "white", "white", 1),
        typeSlider("hoSlider27", &Q::gamePlayColours, &R::border),
        regionSheet(&Q::gamePlayColours, &R::border, Look::VerticalBorder),
        uncheck("gamePlayCb"),
        fieldColours("color: black;"),
        // game boxes
        restyle(RestyleSet::GameBoxes),
        style("matchThis", &Q::matchFieldTextStyle, kCaptionFont),
        style("yourEntry", &Q::matchFieldTextStyle, kCaptionFont),
        style("matchThisBg", at(&Q::gamePlayColours, &R::bg, &G::sheet)),
        style("yourEntryBg", at(&Q::gamePlayColours, &R::bg, &G::sheet)),
        paintInLook(), removedBordersHaveNoWidth(),
        closing(MarksFirst),
    };
    // As in the other themes, the static table outlives the call, so the reference stays valid.
    return steps;
}

const Steps &theme4()
{
    // Besides the nine panel corners, the four game-play groups go to bottom-right as well. Their
    // distances, and those of the cell background and key groups, are moved with distance() before
    // their shadow steps, which then pass no distance of their own. The text groups pass 0
    // directly instead. All thirteen groups are switched on in #e60000.
    static const Steps steps{
        rainbowOff(),
        PANEL_CORNERS, check("bottomRightGpText"), check("bottomRightGpBg"), check("bottomRightGpText_2"),
        check("bottomRightGpBg_2"), uncheck("yourEntryCb"), uncheck("matchThisCb"),
        distance("sliderTsGpText", 0), distance("sliderTsGpBg", 2), distance("sliderTsGpText_2", 0),
        distance("sliderTsGpBg_2", 2),
        shadow(Group::MatchField, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::EntryField, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::MatchBox, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::EntryBox, true, {}, "#e60000", "background-color: #e60000;"),
        distance("sliderTextShadowAbcBg", 1), distance("sliderTextShadowLowAbcBg", 1),
        shadow(Group::UppercaseCellBgs, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::LowercaseCellBgs, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::UppercaseCells, true, 0, "#e60000", "background-color: #e60000;"),
        shadow(Group::LowercaseCells, true, 0, "#e60000", "background-color: #e60000;"),
        shadow(Group::UppercaseLegends, true, 0, "#e60000", "background-color: #e60000;"),
        shadow(Group::LowercaseLegends, true, 0, "#e60000", "background-color: #e60000;"),
        shadow(Group::EnglishLegends, true, 0, "#e60000", "background-color: #e60000;"),
        distance("sliderTextShadowKeyboardBg", 4), distance("sliderTextShadowKeyboardBg_2", 4),
        shadow(Group::OddKeys, true, {}, "#e60000", "background-color: #e60000;"),
        shadow(Group::EvenKeys, true, {}, "#e60000", "background-color: #e60000;"),
        textColours("color: #00d3d3;"),
        // key background
        regionAllColours(&Q::keyColours, &R::bg, "#00d3d3", "#00d3d3"),
        number(at(&Q::keyColours, &R::bg, &G::type), 0), text(at(&Q::keyColours, &R::stop), "0"),
        typeSlider("hoSlider1", &Q::keyColours, &R::bg), regionSheet(&Q::keyColours, &R::bg, Look::Radial),
        noBorder(&Q::keyColours),
        // wallpaper
        regionAllColours(&Q::wallpaperColours, &R::bg, "#00d3d3", "#00d3d3"),
        number(at(&Q::wallpaperColours, &R::bg, &G::type), 0), text(at(&Q::wallpaperColours, &R::stop), "0"),
        typeSlider("hoSlider7", &Q::wallpaperColours, &R::bg),
        regionSheet(&Q::wallpaperColours, &R::bg, Look::Diagonal),
        regionLook(&Q::wallpaperColours, &R::border, "#00d3d3", "#00d3d3", 1),
        regionSheet(&Q::wallpaperColours, &R::border, Look::VerticalBorder),
        wallpaper(), restyle(RestyleSet::KeyPreviewsNoBorder),
        // game play
        regionAllColours(&Q::gamePlayColours, &R::bg, "#00d3d3", "#00d3d3"),
        text(at(&Q::gamePlayColours, &R::stop), "0"),
        number(at(&Q::gamePlayColours, &R::bg, &G::type), 0),
        typeSlider("hoSlider27", &Q::gamePlayColours, &R::bg), regionSheet(&Q::gamePlayColours, &R::bg, Look::Radial),
        noBorder(&Q::gamePlayColours),
        fieldColours("color: #00d3d3;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: #00d3d3;"), text(&Q::keyPressRussianTextStyle, "color: #00d3d3;"),
        regionLook(&Q::keyPressColours, &R::bg, "#e60000", "#00d3d3", "1", 5),
        typeSlider("hoSlider2", &Q::keyPressColours, &R::bg), regionSheet(&Q::keyPressColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::KeypressPreview),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: #e60000;"), text(&Q::mouseoverRussianTextStyle, "color: #e60000;"),
        regionLook(&Q::mouseoverColours, &R::bg, "#00d3d3", "#00d3d3", ".5", 0),
        typeSlider("hoSlider3", &Q::mouseoverColours, &R::bg),
        regionSheet(&Q::mouseoverColours, &R::bg, Look::Vertical),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #00d3d3;"), text(&Q::highlightRussianTextStyle, "color: #00d3d3;"),
        regionAllColours(&Q::highlightColours, &R::bg, "#00d3d3", "#e60000"),
        text(at(&Q::highlightColours, &R::stop), "1"),
        noBorder(&Q::highlightColours),
        number(at(&Q::highlightColours, &R::bg, &G::type), 4),
        typeSlider("hoSlider4", &Q::highlightColours, &R::bg), regionSheet(&Q::highlightColours, &R::bg, Look::Radial),
        restyle(RestyleSet::HighlightPreviews),
        // finished
        text(&Q::finishedTextStyle, "color: #00d3d3;"),
        regionColours(&Q::finishedColours, &R::bg, "#00ffff", "#00ffff"),
        text(at(&Q::finishedColours, &R::stop), ".8"),
        slider("hoSlider5", 0),
        regionSheet(&Q::finishedColours, &R::bg, Look::Vertical),
        call(&Q::set_dem_StyleSheet), call(&Q::set_Match_StyleSheet),
        // game boxes
        uncheck("gamePlayCb"),
        style("matchThisBg", "background-color: #00d3d3;"), style("yourEntryBg", "background-color: #00d3d3;"),
        restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"),
        paintInLook(), removedBordersHaveNoWidth(),
        closing(MarksLast),
    };
    return steps;
}
// clang-format on

#undef PANEL_CORNERS

} // namespace
} // namespace strovic::presets

// Slot of the first preset button. Each of the four slots only forwards its 1-based number to
// runShadowPreset.
void quorvane::shadowTh1()
{
    runShadowPreset(1);
}

void quorvane::shadowTh2()
{
    runShadowPreset(2);
}

void quorvane::shadowTh3()
{
    runShadowPreset(3);
}

void quorvane::shadowTh4()
{
    runShadowPreset(4);
}

void quorvane::runShadowPreset(int preset)
{
    // The array initialiser calls all four theme functions, so the first run of any preset builds
    // all four static tables. Later runs only take their addresses.
    const presets::Steps *const themes[] = {&presets::theme1(), &presets::theme2(), &presets::theme3(),
                                            &presets::theme4()};
    // Numbers outside 1..4 do nothing, which keeps themes[preset - 1] inside the array. A 0 would
    // otherwise read index -1.
    if (preset < 1 || preset > 4)
        return;
    // The chosen table is handed to presets::run together with this window, whose members and
    // widgets its steps change.
    presets::run(*this, *themes[preset - 1]);
}

void quorvane::restyleForPreset(int set)
{
    using presets::RestyleSet;
    using strovic::setSheet;
    // A short alias so each case below can name its widgets briefly.
    Ui::quorvane &f = *ui;
    const QString &clear = strovic::kTransparent;
    // A value outside RestyleSet matches no case, and nothing is restyled.
    switch (RestyleSet(set)) {
    case RestyleSet::KeyPreviews:
    case RestyleSet::KeyPreviewsNoBorder:
        // Both key cases draw the key preview without a border. They differ only in the key map
        // look chosen below.
        drawKeyPreviewLook(KeyBorder::Without);
        // Map 4 takes the English style. Map 3 takes the lower-case colour and map 2 the
        // upper-case colour, and both of those use the upper-case font family.
        setSheet(f.aKeysMap4, [&] { return clear + englishTextStyle + englishFontFamily; });
        setSheet(f.aKeysMap3, [&] { return clear + lowercaseTextStyle + uppercaseFontFamily; });
        setSheet(f.aKeysMap2, [&] { return clear + uppercaseTextStyle + uppercaseFontFamily; });
        // KeyPreviewsNoBorder, used only by theme4, picks KeyWithoutBorder; themes 1 to 3 pass
        // KeyPreviews and get Key.
        drawKeyMapLook(RestyleSet(set) == RestyleSet::KeyPreviews ? KeyMapLook::Key : KeyMapLook::KeyWithoutBorder);
        break;
    case RestyleSet::KeypressPreview:
        // The radius prefix comes first, then the region's background sheet and its border sheet,
        // so the preview shows both parts as the preset just wrote them.
        setSheet(f.demoLetterCenterBG, [&] { return previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });
        break;
    case RestyleSet::MouseoverPreviews:
        setSheet(f.demoLetterRightBg, [&] { return previewRadiusPrefix + mouseoverColours.bg.sheet + mouseoverColours.border.sheet; });
        // The English demo letter uses the English preview font. The two Russian demo letters
        // below share one sheet built from the Russian style and font.
        setSheet(f.demoLetter1_3, [&] { return clear + mouseoverEnglishTextStyle + previewEnglishFont + englishFontFamily; });
        setSheet(f.demoLetter2_3, [&] { return clear + mouseoverRussianTextStyle + previewRussianFont + uppercaseFontFamily; });
        setSheet(f.demoLetter3_3, [&] { return clear + mouseoverRussianTextStyle + previewRussianFont + uppercaseFontFamily; });
        break;
    case RestyleSet::HighlightPreviews:
        // The background is drawn before drawHighlightSwitchLook and the three letters, which take
        // the highlight text styles with the highlight preview font for the Russian pair.
        setSheet(f.demoLetterHiBg, [&] { return previewRadiusPrefix + highlightColours.bg.sheet + highlightColours.border.sheet; });
        drawHighlightSwitchLook();
        setSheet(f.demoLetterHiE, [&] { return clear + highlightEnglishTextStyle + previewEnglishFont + englishFontFamily; });
        setSheet(f.demoLetterHiUpD, [&] { return clear + highlightRussianTextStyle + previewHighlightFont + uppercaseFontFamily; });
        setSheet(f.demoLetterHiLowD, [&] { return clear + highlightRussianTextStyle + previewHighlightFont + uppercaseFontFamily; });
        break;
    case RestyleSet::GameBoxes:
        // No radius prefix: the boxes stay square until the game-play
        // gradient restyles them.
        setSheet(f.leUserBg, [&] { return gamePlayColours.bg.sheet + gamePlayColours.border.sheet; });
        // The same sheet as the user box, so the two boxes match after any preset.
        setSheet(f.leMatchBg, [&] { return gamePlayColours.bg.sheet + gamePlayColours.border.sheet; });
        break;
    }
}

// The keys and the ABC bar in the preset's look; every character, the
// lower-case ones too, takes the upper-case text colour and font.
void quorvane::closeShadowPreset(bool marksFirst)
{
    using strovic::setSheet;
    // Passed by reference into the lambdas below, which use it while this call runs.
    const QString &clear = strovic::kTransparent;
    // The key look is drawn first. Then each ABC cell background takes the key background sheet
    // behind the cell radius prefix, so the bar cells match the keys.
    drawKeyLook();
    // qAsConst keeps the range-for from detaching the container.
    for (QLabel *cell : qAsConst(abcCellBackgrounds))
        setSheet(cell, [&] { return abcCellRadiusPrefix + keyColours.bg.sheet; });
    for (QLabel *legend : qAsConst(englishLegends))
        setSheet(legend, [&] { return clear + englishTextStyle + englishFontFamily; });
    // One lambda serves legends and cells alike, so lower-case characters also take the upper-case
    // style and font. Unlike the English legends, these sheets have no transparent prefix.
    const auto character = [&] { return uppercaseTextStyle + uppercaseFontFamily; };
    // The loop stops at the shorter list. Legend i and cell i get the same sheet, and any extra
    // entries of the longer list keep their sheets.
    for (int i = 0; i < russianLegends.size() && i < abcCells.size(); ++i) {
        setSheet(russianLegends.at(i), character);
        setSheet(abcCells.at(i), character);
    }
    // The lambda is called exactly once, on one side of bgColorLoops, as the flag chooses.
    const auto homeRowMarks = [this, &clear] {
        setSheet(ui->underscore_right, [&] { return clear + englishTextStyle + englishFontFamily; });
        setSheet(ui->underscore_left, [&] { return clear + englishTextStyle + englishFontFamily; });
    };
    // MarksLast (themes 2 and 4): the marks are styled before bgColorLoops runs.
    if (!marksFirst)
        homeRowMarks();
    bgColorLoops();
    // MarksFirst (themes 1 and 3): the marks are styled after bgColorLoops, so they are the last
    // sheets written.
    if (marksFirst)
        homeRowMarks();
}

// "Include Header" of the game-play colours: ticked, the captions take the
// game-play look again; unticked, they go back to plain black on white.
void quorvane::gamePlayCb_function()
{
    // Ticked: grad27 alone decides the look, and the early return skips the plain captions and
    // boxes.
    if (ui->gamePlayCb->isChecked()) {
        grad27();
        return;
    }
    // This fixed sheet reads neither field text style, so unticking turns both captions black
    // whatever colour a preset gave them.
    const QString caption = QStringLiteral("background-color: transparent;  color: black;  font: 12pt 'MS Shell Dlg 2';");
    strovic::setSheet(ui->matchThis, [&] { return caption; });
    strovic::setSheet(ui->yourEntry, [&] { return caption; });
    // The boxes keep gameBoxRadiusPrefix but get a white fill and no border, without reading
    // gamePlayColours.
    const QString box = gameBoxRadiusPrefix + QStringLiteral("background-color: rgb(255, 255, 255); border: none;");
    strovic::setSheet(ui->yourEntryBg, [&] { return box; });
    strovic::setSheet(ui->matchThisBg, [&] { return box; });
}
