// The four shadow presets of the Shadows panel. Each preset is a fixed list
// of steps; one routine runs any of the lists. A preset sets all thirteen
// shadow groups, the key text colours and the colour regions of the key
// backgrounds, wallpaper, game boxes, keypress, finished keys, mouseover and
// highlight, then restyles the keys, the ABC bar and the previews.
//
// Widgets are set with their own setters and the connections decide what
// else runs: a checked box sends no click, so the preset runs the group
// slots itself; a moved gradient type, stop or border width slider runs its
// region's handler through valueChanged at that point, and the sheet the
// preset writes right after replaces what the handler built.

#include "form_lookup.h"
#include "gradient_styles.h"
#include "quorvane.h"
#include "restyle.h"
#include "shadow_table.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>
#include <vector>

namespace shadows = strovic::shadows;
using shadows::Corner;
using shadows::Group;
using shadows::GroupStep;

namespace {

enum class Op {
    RainbowOff,   // the five rainbow flags off
    Check,        // a check box or radio set, no click sent
    Slider,       // a slider moved to a position
    Distance,     // a shadow distance slider moved without re-applying its group
    Shadow,       // one shadow group set and re-applied, then its swatch
    TextColours,  // the English, upper-case and lower-case key text styles
    Text,         // a text member
    Number,       // a number member
    TypeSlider,   // a gradient type slider moved to its paired type member
    Sheet,        // a sheet member built from a style text
    Restyle,      // one of the restyle sets below
    Call,         // a slot of the window
    FieldColours, // both game field text styles, then the chosen fields restyled
    Style,        // a widget given a member and/or a fixed text
    Closing,      // keys, ABC bar, legends, home-row marks, done marks, highlight
};

// The six style texts a preset builds a region's sheet from.
enum class Look { Solid, Vertical, Diagonal, Radial, VerticalBorder, DiagonalBorder };

enum class RestyleSet {
    Wallpaper,
    KeyPreviews,
    KeyPreviewsNoBorder, // the key map preview without the key border
    KeypressPreview,
    MouseoverPreviews,
    HighlightPreviews,
    GameBoxes,
};

using Text = QString quorvane::*;
using Number = int quorvane::*;

struct Step {
    explicit Step(Op kind) : op(kind) {}
    Op op;
    const char *widget = nullptr;
    int value = 0;        // check state, slider position, number, look, restyle set, closing order
    QString text;         // a text, or the fixed text that follows `member`
    Text member = nullptr;
    Number number = nullptr;
    std::array<Text, 4> parts{}; // a style text's gradient colour, stop, colour, border width
    Group group = Group::UppercaseCells;
    GroupStep shadow;
    void (quorvane::*slot)() = nullptr;
};

Step rainbowOff()
{
    return Step(Op::RainbowOff);
}

Step check(const char *widget, bool on = true)
{
    Step s(Op::Check);
    s.widget = widget;
    s.value = on ? 1 : 0;
    return s;
}

Step uncheck(const char *widget)
{
    return check(widget, false);
}

Step slider(const char *widget, int position)
{
    Step s(Op::Slider);
    s.widget = widget;
    s.value = position;
    return s;
}

// The group steps that follow make the shadows, once, with every setting
// in place.
Step distance(const char *widget, int position)
{
    Step s(Op::Distance);
    s.widget = widget;
    s.value = position;
    return s;
}

Step shadow(Group group, std::optional<bool> on, std::optional<int> distance, const char *colour, const char *swatch,
            std::optional<Corner> corner = {}, std::optional<int> tricks = {})
{
    Step s(Op::Shadow);
    s.group = group;
    s.shadow.on = on;
    s.shadow.corner = corner;
    s.shadow.distance = distance;
    s.shadow.tricks = tricks;
    s.shadow.color = QString::fromLatin1(colour);
    s.shadow.swatch = QString::fromLatin1(swatch);
    return s;
}

Step textColours(const char *text)
{
    Step s(Op::TextColours);
    s.text = QString::fromLatin1(text);
    return s;
}

Step text(Text member, const char *value)
{
    Step s(Op::Text);
    s.member = member;
    s.text = QString::fromLatin1(value);
    return s;
}

Step number(Number member, int value)
{
    Step s(Op::Number);
    s.number = member;
    s.value = value;
    return s;
}

Step typeSlider(const char *widget, Number pairedType)
{
    Step s(Op::TypeSlider);
    s.widget = widget;
    s.number = pairedType;
    return s;
}

// G, S, C for the backgrounds; W as well for the borders.
Step sheet(Text target, Look look, Text gradColour, Text stop, Text colour, Text width = nullptr)
{
    Step s(Op::Sheet);
    s.member = target;
    s.value = int(look);
    s.parts = {gradColour, stop, colour, width};
    return s;
}

Step solid(Text target, Text colour)
{
    return sheet(target, Look::Solid, nullptr, nullptr, colour);
}

Step restyle(RestyleSet set)
{
    Step s(Op::Restyle);
    s.value = int(set);
    return s;
}

Step call(void (quorvane::*slot)())
{
    Step s(Op::Call);
    s.slot = slot;
    return s;
}

Step fieldColours(const char *text)
{
    Step s(Op::FieldColours);
    s.text = QString::fromLatin1(text);
    return s;
}

// `widget` takes `member` (when given) followed by `text`.
Step style(const char *widget, Text member, const char *text = "")
{
    Step s(Op::Style);
    s.widget = widget;
    s.member = member;
    s.text = QString::fromLatin1(text);
    return s;
}

Step style(const char *widget, const char *text)
{
    return style(widget, nullptr, text);
}

// Themes 1 and 3 put the done marks and the golden highlight back before the
// home-row marks; themes 2 and 4 after them.
enum ClosingOrder { MarksLast, MarksFirst };

Step closing(ClosingOrder order)
{
    Step s(Op::Closing);
    s.value = order;
    return s;
}

using Q = quorvane;

const char kCaptionFont[] = " background-color: transparent; font: 12pt 'MS Shell Dlg 2';";

// Every bottom-right radio of the nine groups of the Shadows panel.
#define PANEL_CORNERS                                                                                         \
    check("bottomRightQrvAbc"), check("bottomRightQrvLowAbc"), check("bottomRightAbc"),                      \
        check("bottomRightLowAbc"), check("bottomRightQrvKey"), check("bottomRightQrvLowKey"),               \
        check("bottomRightEng"), check("bottomRight"), check("bottomRight_2")

// clang-format off
const std::vector<Step> &theme1()
{
    static const std::vector<Step> steps{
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
        text(&Q::wallpaperBgGradColor, "#ffff00"), text(&Q::wallpaperBgColor, "#ffff00"),
        number(&Q::wallpaperBgGradType, 1), typeSlider("hoSlider7", &Q::wallpaperBgGradType),
        sheet(&Q::wallpaperBgSheet, Look::Vertical, &Q::wallpaperBgGradColor, &Q::wallpaperGradStop, &Q::wallpaperBgColor),
        text(&Q::wallpaperBorderGradColor, "#ffff00"), text(&Q::wallpaperBorderColor, "#ffff00"),
        number(&Q::wallpaperBorderGradType, 1),
        sheet(&Q::wallpaperBorderSheet, Look::VerticalBorder, &Q::wallpaperBorderGradColor, &Q::wallpaperGradStop,
              &Q::wallpaperBorderColor, &Q::wallpaperBorderWidth),
        restyle(RestyleSet::Wallpaper),
        // key background
        text(&Q::keyBgSheet, "background-color: #ffff00;"), restyle(RestyleSet::KeyPreviews),
        text(&Q::keyBorderSheet, "border: none;"),
        // game play
        text(&Q::gamePlayBgSheet, "background-color: #ffff00;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: #ffff00;"), text(&Q::keyPressRussianTextStyle, "color: #ffff00;"),
        text(&Q::keyPressBgGradColor, "#ffff00"), text(&Q::keyPressBgColor, "#ffff00"),
        number(&Q::keyPressBgGradType, 1), typeSlider("hoSlider2", &Q::keyPressBgGradType),
        sheet(&Q::keyPressBgSheet, Look::Vertical, &Q::keyPressBgGradColor, &Q::keyPressGradStop, &Q::keyPressBgColor),
        restyle(RestyleSet::KeypressPreview),
        // finished
        text(&Q::finishedTextStyle, "color: #ffff00;"),
        text(&Q::finishedBgGradColor, "#550000"), text(&Q::finishedBgColor, "#550000"),
        slider("hoSlider5", 1),
        sheet(&Q::finishedBgSheet, Look::Vertical, &Q::finishedBgGradColor, &Q::finishedGradStop, &Q::finishedBgColor),
        call(&Q::set_dem_StyleSheet),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: blue;"), text(&Q::mouseoverRussianTextStyle, "color: blue;"),
        text(&Q::mouseoverBgGradColor, "gold"), text(&Q::mouseoverBgColor, "gold"), text(&Q::mouseoverGradStop, ".5"),
        number(&Q::mouseoverBgGradType, 1), typeSlider("hoSlider3", &Q::mouseoverBgGradType),
        sheet(&Q::mouseoverBgSheet, Look::Vertical, &Q::mouseoverBgGradColor, &Q::mouseoverGradStop, &Q::mouseoverBgColor),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #005500;"), text(&Q::highlightRussianTextStyle, "color: #005500;"),
        text(&Q::highlightBorderWidth, "4"), text(&Q::highlightBorderGradColor, "#ffff00"),
        text(&Q::highlightBorderColor, "#aa0000"), text(&Q::highlightGradStop, ".8"),
        number(&Q::highlightBorderGradType, 3), typeSlider("hoSlider4", &Q::highlightBorderGradType),
        number(&Q::highlightBgGradType, 0), typeSlider("hoSlider4", &Q::highlightBgGradType),
        text(&Q::highlightBgColor, "#ffff00"),
        solid(&Q::highlightBgSheet, &Q::highlightBgColor),
        sheet(&Q::highlightBorderSheet, Look::DiagonalBorder, &Q::highlightBorderGradColor, &Q::highlightGradStop,
              &Q::highlightBorderColor, &Q::highlightBorderWidth),
        restyle(RestyleSet::HighlightPreviews),
        check("gamePlayCb"),
        fieldColours("color: #aa0000;"),
        // game boxes
        text(&Q::gamePlayBorderSheet, "border: none;"), restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("matchThisBg", &Q::gamePlayBgSheet), style("yourEntryBg", &Q::gamePlayBgSheet),
        closing(MarksFirst),
    };
    return steps;
}

const std::vector<Step> &theme2()
{
    static const std::vector<Step> steps{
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
        text(&Q::keyBgGradColor, "#aa0000"), text(&Q::keyBgColor, "black"),
        text(&Q::keyBgRadialGradColor, "#aa0000"), text(&Q::keyBgRadialColor, "black"),
        number(&Q::keyBgGradType, 4), text(&Q::keyGradStop, "1"), typeSlider("hoSlider1", &Q::keyBgGradType),
        sheet(&Q::keyBgSheet, Look::Radial, &Q::keyBgRadialGradColor, &Q::keyGradStop, &Q::keyBgRadialColor),
        text(&Q::keyBorderSheet, "border: none;"),
        // wallpaper
        text(&Q::wallpaperBgGradColor, "#aa0000"), text(&Q::wallpaperBgColor, "black"),
        number(&Q::wallpaperBgGradType, 3), text(&Q::wallpaperGradStop, ".5"),
        typeSlider("hoSlider7", &Q::wallpaperBgGradType),
        sheet(&Q::wallpaperBgSheet, Look::Diagonal, &Q::wallpaperBgGradColor, &Q::wallpaperGradStop, &Q::wallpaperBgColor),
        text(&Q::wallpaperBorderGradColor, "#aa0000"), text(&Q::wallpaperBorderColor, "black"),
        number(&Q::wallpaperBorderGradType, 1),
        sheet(&Q::wallpaperBorderSheet, Look::VerticalBorder, &Q::wallpaperBorderGradColor, &Q::wallpaperGradStop,
              &Q::wallpaperBorderColor, &Q::wallpaperBorderWidth),
        restyle(RestyleSet::Wallpaper), restyle(RestyleSet::KeyPreviews),
        // game play
        text(&Q::gamePlayBgGradColor, "#aa0000"), text(&Q::gamePlayBgColor, "black"),
        text(&Q::gamePlayBgRadialGradColor, "#aa0000"), text(&Q::gamePlayBgRadialColor, "black"),
        text(&Q::gamePlayGradStop, "1"),
        number(&Q::gamePlayBgGradType, 4), typeSlider("hoSlider27", &Q::gamePlayBgGradType),
        sheet(&Q::gamePlayBgSheet, Look::Radial, &Q::gamePlayBgRadialGradColor, &Q::gamePlayGradStop,
              &Q::gamePlayBgRadialColor),
        text(&Q::gamePlayBorderSheet, "border: none;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: black;"), text(&Q::keyPressRussianTextStyle, "color: black;"),
        text(&Q::keyPressBgGradColor, "#aa0000"), text(&Q::keyPressBgColor, "black"),
        text(&Q::keyPressGradStop, ".5"),
        number(&Q::keyPressBgGradType, 4), typeSlider("hoSlider2", &Q::keyPressBgGradType),
        sheet(&Q::keyPressBgSheet, Look::Vertical, &Q::keyPressBgGradColor, &Q::keyPressGradStop, &Q::keyPressBgColor),
        restyle(RestyleSet::KeypressPreview),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: #aa0000;"), text(&Q::mouseoverRussianTextStyle, "color: #aa0000;"),
        text(&Q::mouseoverBgGradColor, "black"), text(&Q::mouseoverBgColor, "black"), text(&Q::mouseoverGradStop, ".5"),
        number(&Q::mouseoverBgGradType, 1), typeSlider("hoSlider3", &Q::mouseoverBgGradType),
        sheet(&Q::mouseoverBgSheet, Look::Vertical, &Q::mouseoverBgGradColor, &Q::mouseoverGradStop, &Q::mouseoverBgColor),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #ffd700;"), text(&Q::highlightRussianTextStyle, "color: #ffd700;"),
        text(&Q::highlightBgGradColor, "#ffd700"), text(&Q::highlightBgColor, "black"),
        text(&Q::highlightBgRadialGradColor, "#ffd700"), text(&Q::highlightBgRadialColor, "black"),
        text(&Q::highlightGradStop, ".7"), text(&Q::highlightBorderSheet, "border: none;"),
        number(&Q::highlightBgGradType, 4), typeSlider("hoSlider4", &Q::highlightBgGradType),
        sheet(&Q::highlightBgSheet, Look::Radial, &Q::highlightBgRadialGradColor, &Q::highlightGradStop,
              &Q::highlightBgRadialColor),
        restyle(RestyleSet::HighlightPreviews),
        // finished
        text(&Q::finishedTextStyle, "color: black;"),
        text(&Q::finishedBgGradColor, "black"), text(&Q::finishedBgColor, "#aa0000"), text(&Q::finishedGradStop, ".8"),
        slider("hoSlider5", 4),
        sheet(&Q::finishedBgSheet, Look::Vertical, &Q::finishedBgGradColor, &Q::finishedGradStop, &Q::finishedBgColor),
        call(&Q::set_dem_StyleSheet),
        fieldColours("color: #aa0000;"),
        // game boxes
        uncheck("gamePlayCb"),
        style("matchThisBg", "background-color: black;"), style("yourEntryBg", "background-color: black;"),
        restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000;  background-color: transparent; font: 12pt 'MS Shell Dlg 2';"),
        closing(MarksLast),
    };
    return steps;
}

const std::vector<Step> &theme3()
{
    static const std::vector<Step> steps{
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
        text(&Q::wallpaperBgGradColor, "#3e3e3e"), text(&Q::wallpaperBgColor, "#3e3e3e"),
        number(&Q::wallpaperBgGradType, 1), typeSlider("hoSlider7", &Q::wallpaperBgGradType),
        sheet(&Q::wallpaperBgSheet, Look::Vertical, &Q::wallpaperBgGradColor, &Q::wallpaperGradStop, &Q::wallpaperBgColor),
        text(&Q::wallpaperBorderGradColor, "#3e3e3e"), text(&Q::wallpaperBorderColor, "#3e3e3e"),
        number(&Q::wallpaperBorderGradType, 1),
        sheet(&Q::wallpaperBorderSheet, Look::VerticalBorder, &Q::wallpaperBorderGradColor, &Q::wallpaperGradStop,
              &Q::wallpaperBorderColor, &Q::wallpaperBorderWidth),
        restyle(RestyleSet::Wallpaper),
        // key background
        text(&Q::keyBgSheet, "background-color: black;"), restyle(RestyleSet::KeyPreviews),
        text(&Q::keyBorderSheet, "border: none;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: blue;"), text(&Q::keyPressRussianTextStyle, "color: blue;"),
        text(&Q::keyPressBgGradColor, "black"), text(&Q::keyPressBgColor, "black"),
        number(&Q::keyPressBgGradType, 1), typeSlider("hoSlider2", &Q::keyPressBgGradType),
        sheet(&Q::keyPressBgSheet, Look::Vertical, &Q::keyPressBgGradColor, &Q::keyPressGradStop, &Q::keyPressBgColor),
        text(&Q::keyPressBorderSheet, "border: none;"),
        restyle(RestyleSet::KeypressPreview),
        // finished
        text(&Q::finishedTextStyle, "color: black;"),
        text(&Q::finishedBgGradColor, "#fefefe"), text(&Q::finishedBgColor, "#3e3e3e"),
        text(&Q::finishedBgRadialGradColor, "#fefefe"), text(&Q::finishedBgRadialColor, "#3e3e3e"),
        slider("hoSlider5", 4), text(&Q::finishedGradStop, ".5"), slider("slider5", 5),
        sheet(&Q::finishedBgSheet, Look::Radial, &Q::finishedBgRadialGradColor, &Q::finishedGradStop,
              &Q::finishedBgRadialColor),
        call(&Q::set_dem_StyleSheet),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: black;"), text(&Q::mouseoverRussianTextStyle, "color: black;"),
        text(&Q::mouseoverBgGradColor, "white"), text(&Q::mouseoverBgColor, "white"), text(&Q::mouseoverGradStop, ".5"),
        number(&Q::mouseoverBgGradType, 1), typeSlider("hoSlider3", &Q::mouseoverBgGradType),
        sheet(&Q::mouseoverBgSheet, Look::Vertical, &Q::mouseoverBgGradColor, &Q::mouseoverGradStop, &Q::mouseoverBgColor),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightRussianTextStyle, "color: black;"), text(&Q::highlightEnglishTextStyle, "color: black;"),
        text(&Q::highlightBorderWidth, "0"), text(&Q::highlightBorderGradColor, "yellow"),
        text(&Q::highlightBorderColor, "yellow"), text(&Q::highlightGradStop, ".5"),
        number(&Q::highlightBorderGradType, 1), typeSlider("hoSlider4", &Q::highlightBorderGradType),
        number(&Q::highlightBgGradType, 1), typeSlider("hoSlider4", &Q::highlightBgGradType),
        text(&Q::highlightBgColor, "yellow"),
        solid(&Q::highlightBgSheet, &Q::highlightBgColor),
        sheet(&Q::highlightBorderSheet, Look::DiagonalBorder, &Q::highlightBorderGradColor, &Q::highlightGradStop,
              &Q::highlightBorderColor, &Q::highlightBorderWidth),
        restyle(RestyleSet::HighlightPreviews),
        // game play
        text(&Q::gamePlayBgGradColor, "#3e3e3e"), text(&Q::gamePlayBgColor, "#3e3e3e"), text(&Q::gamePlayGradStop, "0"),
        number(&Q::gamePlayBgGradType, 1), typeSlider("hoSlider27", &Q::gamePlayBgGradType),
        sheet(&Q::gamePlayBgSheet, Look::Vertical, &Q::gamePlayBgGradColor, &Q::gamePlayGradStop, &Q::gamePlayBgColor),
        slider("sliderBorderWidth27", 1), text(&Q::gamePlayBorderWidth, "1"),
        text(&Q::gamePlayBorderGradColor, "white"), text(&Q::gamePlayBorderColor, "white"),
        number(&Q::gamePlayBorderGradType, 1), typeSlider("hoSlider27", &Q::gamePlayBorderGradType),
        sheet(&Q::gamePlayBorderSheet, Look::VerticalBorder, &Q::gamePlayBorderGradColor, &Q::gamePlayGradStop,
              &Q::gamePlayBorderColor, &Q::gamePlayBorderWidth),
        uncheck("gamePlayCb"),
        fieldColours("color: black;"),
        // game boxes
        restyle(RestyleSet::GameBoxes),
        style("matchThis", &Q::matchFieldTextStyle, kCaptionFont),
        style("yourEntry", &Q::matchFieldTextStyle, kCaptionFont),
        style("matchThisBg", &Q::gamePlayBgSheet), style("yourEntryBg", &Q::gamePlayBgSheet),
        closing(MarksFirst),
    };
    return steps;
}

const std::vector<Step> &theme4()
{
    static const std::vector<Step> steps{
        rainbowOff(),
        PANEL_CORNERS, check("bottomRightGpText"), check("bottomRightGpBg"), check("bottomRightGpText_2"),
        check("bottomRightGpBg_2"), uncheck("yourEntryCb"), uncheck("matchThisCb"),
        distance("sliderTsGpText", 0), distance("sliderTsGpBg", 2), distance("sliderTsGpText_2", 0), distance("sliderTsGpBg_2", 2),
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
        text(&Q::keyBgGradColor, "#00d3d3"), text(&Q::keyBgColor, "#00d3d3"),
        text(&Q::keyBgRadialGradColor, "#00d3d3"), text(&Q::keyBgRadialColor, "#00d3d3"),
        number(&Q::keyBgGradType, 0), text(&Q::keyGradStop, "0"), typeSlider("hoSlider1", &Q::keyBgGradType),
        sheet(&Q::keyBgSheet, Look::Radial, &Q::keyBgRadialGradColor, &Q::keyGradStop, &Q::keyBgRadialColor),
        text(&Q::keyBorderSheet, "border: none;"),
        // wallpaper
        text(&Q::wallpaperBgGradColor, "#00d3d3"), text(&Q::wallpaperBgColor, "#00d3d3"),
        text(&Q::wallpaperBgRadialGradColor, "#00d3d3"), text(&Q::wallpaperBgRadialColor, "#00d3d3"),
        number(&Q::wallpaperBgGradType, 0), text(&Q::wallpaperGradStop, "0"),
        typeSlider("hoSlider7", &Q::wallpaperBgGradType),
        sheet(&Q::wallpaperBgSheet, Look::Diagonal, &Q::wallpaperBgGradColor, &Q::wallpaperGradStop, &Q::wallpaperBgColor),
        text(&Q::wallpaperBorderGradColor, "#00d3d3"), text(&Q::wallpaperBorderColor, "#00d3d3"),
        number(&Q::wallpaperBorderGradType, 1),
        sheet(&Q::wallpaperBorderSheet, Look::VerticalBorder, &Q::wallpaperBorderGradColor, &Q::wallpaperGradStop,
              &Q::wallpaperBorderColor, &Q::wallpaperBorderWidth),
        restyle(RestyleSet::Wallpaper), restyle(RestyleSet::KeyPreviewsNoBorder),
        // game play
        text(&Q::gamePlayBgGradColor, "#00d3d3"), text(&Q::gamePlayBgColor, "#00d3d3"),
        text(&Q::gamePlayBgRadialGradColor, "#00d3d3"), text(&Q::gamePlayBgRadialColor, "#00d3d3"),
        text(&Q::gamePlayGradStop, "0"),
        number(&Q::gamePlayBgGradType, 0), typeSlider("hoSlider27", &Q::gamePlayBgGradType),
        sheet(&Q::gamePlayBgSheet, Look::Radial, &Q::gamePlayBgRadialGradColor, &Q::gamePlayGradStop,
              &Q::gamePlayBgRadialColor),
        text(&Q::gamePlayBorderSheet, "border: none;"),
        fieldColours("color: #00d3d3;"),
        // keypress
        text(&Q::keyPressEnglishTextStyle, "color: #00d3d3;"), text(&Q::keyPressRussianTextStyle, "color: #00d3d3;"),
        text(&Q::keyPressBgGradColor, "#e60000"), text(&Q::keyPressBgColor, "#00d3d3"),
        text(&Q::keyPressGradStop, "1"),
        number(&Q::keyPressBgGradType, 5), typeSlider("hoSlider2", &Q::keyPressBgGradType),
        sheet(&Q::keyPressBgSheet, Look::Vertical, &Q::keyPressBgGradColor, &Q::keyPressGradStop, &Q::keyPressBgColor),
        restyle(RestyleSet::KeypressPreview),
        // mouseover
        text(&Q::mouseoverEnglishTextStyle, "color: #e60000;"), text(&Q::mouseoverRussianTextStyle, "color: #e60000;"),
        text(&Q::mouseoverBgGradColor, "#00d3d3"), text(&Q::mouseoverBgColor, "#00d3d3"),
        text(&Q::mouseoverGradStop, ".5"),
        number(&Q::mouseoverBgGradType, 0), typeSlider("hoSlider3", &Q::mouseoverBgGradType),
        sheet(&Q::mouseoverBgSheet, Look::Vertical, &Q::mouseoverBgGradColor, &Q::mouseoverGradStop, &Q::mouseoverBgColor),
        restyle(RestyleSet::MouseoverPreviews),
        // highlight
        text(&Q::highlightEnglishTextStyle, "color: #00d3d3;"), text(&Q::highlightRussianTextStyle, "color: #00d3d3;"),
        text(&Q::highlightBgGradColor, "#00d3d3"), text(&Q::highlightBgColor, "#e60000"),
        text(&Q::highlightBgRadialGradColor, "#00d3d3"), text(&Q::highlightBgRadialColor, "#e60000"),
        text(&Q::highlightGradStop, "1"), text(&Q::highlightBorderSheet, "border: none;"),
        number(&Q::highlightBgGradType, 4), typeSlider("hoSlider4", &Q::highlightBgGradType),
        sheet(&Q::highlightBgSheet, Look::Radial, &Q::highlightBgRadialGradColor, &Q::highlightGradStop,
              &Q::highlightBgRadialColor),
        restyle(RestyleSet::HighlightPreviews),
        // finished
        text(&Q::finishedTextStyle, "color: #00d3d3;"),
        text(&Q::finishedBgGradColor, "#00ffff"), text(&Q::finishedBgColor, "#00ffff"), text(&Q::finishedGradStop, ".8"),
        slider("hoSlider5", 0),
        sheet(&Q::finishedBgSheet, Look::Vertical, &Q::finishedBgGradColor, &Q::finishedGradStop, &Q::finishedBgColor),
        call(&Q::set_dem_StyleSheet), call(&Q::set_Match_StyleSheet),
        // game boxes
        uncheck("gamePlayCb"),
        style("matchThisBg", "background-color: #00d3d3;"), style("yourEntryBg", "background-color: #00d3d3;"),
        restyle(RestyleSet::GameBoxes),
        style("matchThis", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"),
        style("yourEntry", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"),
        closing(MarksLast),
    };
    return steps;
}
// clang-format on

#undef PANEL_CORNERS

QString lookText(const quorvane &w, const Step &s)
{
    using strovic::colours::Surface;
    const auto part = [&w](Text member) { return member ? w.*member : QString(); };
    const QString g = part(s.parts[0]);
    const QString stop = part(s.parts[1]);
    const QString c = part(s.parts[2]);
    const QString width = part(s.parts[3]);
    switch (Look(s.value)) {
    case Look::Solid:
        return strovic::colours::gradientSheet(Surface::Background, 0, c, g, stop);
    case Look::Vertical:
        return strovic::colours::gradientSheet(Surface::Background, 1, c, g, stop);
    case Look::Diagonal:
        return strovic::colours::gradientSheet(Surface::Background, 3, c, g, stop);
    case Look::Radial:
        return strovic::colours::gradientSheet(Surface::Background, 4, c, g, stop);
    case Look::VerticalBorder:
        return strovic::colours::gradientSheet(Surface::Border, 1, c, g, stop, width);
    case Look::DiagonalBorder:
        return strovic::colours::gradientSheet(Surface::Border, 3, c, g, stop, width);
    }
    return QString();
}

} // namespace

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
    const std::vector<Step> *const presets[] = {&theme1(), &theme2(), &theme3(), &theme4()};
    if (preset < 1 || preset > 4)
        return;
    Ui::quorvane &f = *ui;
    const auto widget = [&f](const char *name) {
        QWidget *found = strovic::formWidget(f, name);
        Q_ASSERT_X(found, "shadow preset", name);
        return found;
    };

    for (const Step &s : *presets[preset - 1]) {
        switch (s.op) {
        case Op::RainbowOff:
            rainbowBackgroundOn = false;
            rainbowEnglishOn = false;
            rainbowLowercaseOn = false;
            rainbowBorderOn = false;
            rainbowUppercaseOn = false;
            break;
        case Op::Check:
            static_cast<QAbstractButton *>(widget(s.widget))->setChecked(s.value != 0);
            break;
        case Op::Slider:
            static_cast<QAbstractSlider *>(widget(s.widget))->setSliderPosition(s.value);
            break;
        case Op::Distance: {
            auto *slider = static_cast<QAbstractSlider *>(widget(s.widget));
            const QSignalBlocker quiet(slider);
            slider->setSliderPosition(s.value);
            break;
        }
        case Op::TypeSlider:
            static_cast<QAbstractSlider *>(widget(s.widget))->setSliderPosition(this->*s.number);
            break;
        case Op::Shadow:
            applyShadowGroupStep(s.group, s.shadow);
            break;
        case Op::TextColours:
            englishTextStyle = s.text;
            uppercaseTextStyle = s.text;
            lowercaseTextStyle = s.text;
            break;
        case Op::Text:
            this->*s.member = s.text;
            break;
        case Op::Number:
            this->*s.number = s.value;
            break;
        case Op::Sheet:
            this->*s.member = lookText(*this, s);
            break;
        case Op::Restyle:
            restyleForPreset(s.value);
            break;
        case Op::Call:
            (this->*s.slot)();
            break;
        case Op::FieldColours:
            matchFieldTextStyle = s.text;
            entryFieldTextStyle = s.text;
            if (f.matchThisCm->isChecked()) {
                set_Match_StyleSheet();
            } else if (f.yourEntryCm->isChecked()) {
                set_User_StyleSheet();
            } else {
                set_Match_StyleSheet();
                set_User_StyleSheet();
            }
            break;
        case Op::Style:
            strovic::setSheet(widget(s.widget), (s.member ? this->*s.member : QString()) + s.text);
            break;
        case Op::Closing:
            closeShadowPreset(s.value == MarksFirst);
            break;
        }
    }
}

void quorvane::restyleForPreset(int set)
{
    using strovic::setSheet;
    Ui::quorvane &f = *ui;
    const QString clear = QStringLiteral("background-color: transparent;");
    switch (RestyleSet(set)) {
    case RestyleSet::Wallpaper:
        setSheet(f.wallpaper, wallpaperBgSheet + wallpaperBorderSheet);
        break;
    case RestyleSet::KeyPreviews:
    case RestyleSet::KeyPreviewsNoBorder:
        setSheet(f.demoLetter1Bg, previewRadiusPrefix + keyBgSheet);
        setSheet(f.aKeysMap4, clear + englishTextStyle + englishFontFamily);
        setSheet(f.aKeysMap3, clear + lowercaseTextStyle + uppercaseFontFamily);
        setSheet(f.aKeysMap2, clear + uppercaseTextStyle + uppercaseFontFamily);
        setSheet(f.aKeysMap5, keyRadiusPrefix + keyBgSheet
                                  + (RestyleSet(set) == RestyleSet::KeyPreviews ? keyBorderSheet : QString()));
        break;
    case RestyleSet::KeypressPreview:
        setSheet(f.demoLetterCenterBG, previewRadiusPrefix + keyPressBgSheet + keyPressBorderSheet);
        break;
    case RestyleSet::MouseoverPreviews:
        setSheet(f.demoLetterRightBg, previewRadiusPrefix + mouseoverBgSheet + mouseoverBorderSheet);
        setSheet(f.demoLetter1_3, clear + mouseoverEnglishTextStyle + previewEnglishFont + englishFontFamily);
        setSheet(f.demoLetter2_3, clear + mouseoverRussianTextStyle + previewRussianFont + uppercaseFontFamily);
        setSheet(f.demoLetter3_3, clear + mouseoverRussianTextStyle + previewRussianFont + uppercaseFontFamily);
        break;
    case RestyleSet::HighlightPreviews:
        setSheet(f.demoLetterHiBg, previewRadiusPrefix + highlightBgSheet + highlightBorderSheet);
        setSheet(f.goldenHighlight, keyRadiusPrefix + highlightBgSheet + highlightEnglishTextStyle);
        setSheet(f.demoLetterHiE, clear + highlightEnglishTextStyle + previewEnglishFont + englishFontFamily);
        setSheet(f.demoLetterHiUpD, clear + highlightRussianTextStyle + previewHighlightFont + uppercaseFontFamily);
        setSheet(f.demoLetterHiLowD, clear + highlightRussianTextStyle + previewHighlightFont + uppercaseFontFamily);
        break;
    case RestyleSet::GameBoxes:
        // No radius prefix: the boxes stay square until the game-play
        // gradient restyles them.
        setSheet(f.leUserBg, gamePlayBgSheet + gamePlayBorderSheet);
        setSheet(f.leMatchBg, gamePlayBgSheet + gamePlayBorderSheet);
        break;
    }
}

// The keys and the ABC bar in the preset's look; every character, the
// lower-case ones too, takes the upper-case text colour and font.
void quorvane::closeShadowPreset(bool marksFirst)
{
    using strovic::setSheet;
    const QString clear = QStringLiteral("background-color: transparent;");
    for (QLabel *key : qAsConst(keyBackgrounds))
        setSheet(key, keyRadiusPrefix + keyBgSheet + keyBorderSheet);
    for (QLabel *cell : qAsConst(abcCellBackgrounds))
        setSheet(cell, abcCellRadiusPrefix + keyBgSheet);
    for (QLabel *legend : qAsConst(englishLegends))
        setSheet(legend, clear + englishTextStyle + englishFontFamily);
    const QString character = uppercaseTextStyle + uppercaseFontFamily;
    for (int i = 0; i < russianLegends.size() && i < abcCells.size(); ++i) {
        setSheet(russianLegends.at(i), character);
        setSheet(abcCells.at(i), character);
    }
    const auto homeRowMarks = [this, &clear] {
        setSheet(ui->underscore_right, clear + englishTextStyle + englishFontFamily);
        setSheet(ui->underscore_left, clear + englishTextStyle + englishFontFamily);
    };
    if (!marksFirst)
        homeRowMarks();
    if (correctCount != 0) {
        if (ui->rbForward_2->isChecked())
            forwardIsKeyPressed_CSS();
        if (ui->rbReverse_2->isChecked())
            reverseIsKeyPressed_CSS();
    }
    if (goldenHighlightOn)
        goldHighOn();
    if (marksFirst)
        homeRowMarks();
}

// "Include Header" of the game-play colours: ticked, the captions take the
// game-play look again; unticked, they go back to plain black on white.
void quorvane::gamePlayCb_function()
{
    if (ui->gamePlayCb->isChecked()) {
        grad27();
        return;
    }
    const QString caption = QStringLiteral("background-color: transparent;  color: black;  font: 12pt 'MS Shell Dlg 2';");
    strovic::setSheet(ui->matchThis, caption);
    strovic::setSheet(ui->yourEntry, caption);
    const QString box = gameBoxRadiusPrefix + QStringLiteral("background-color: rgb(255, 255, 255); border: none;");
    strovic::setSheet(ui->yourEntryBg, box);
    strovic::setSheet(ui->matchThisBg, box);
}
