// The four shadow presets on a fresh window: the swatches, switches,
// corners, slider positions, drop shadows and style texts they leave on a
// set of representative widgets; the settings each preset leaves alone, the
// border widths it does not take among them; the game field restyle
// following the target radios; the colour sliders a preset moves running
// their handlers; the presets' labels; "Include Header" of the game-play
// colours; and many preset switches making nothing that stays behind.

#include "harness.h"
#include "member_names.h"
#include "quorvane.h"
#include "region_looks.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <vector>

namespace {

// One style check: the objectName of a widget and the whole style sheet it must carry after the
// preset. presetLooks compares the texts with plain QString equality, so every space and semicolon
// in the expected text counts.
struct Look {
    const char *widget;
    QString style;
};

// One check state: presetLooks looks the name up as a QAbstractButton, so one list covers both the
// shadow check boxes and the corner radio buttons.
struct Switch {
    const char *widget;
    bool checked;
};

// One slider name and the value presetLooks expects it to hold after the preset has run.
struct Position {
    const char *slider;
    int value;
};

// One expected drop shadow: the widget's name and its offset in x and y. presetLooks always
// expects a blur radius of 1.0, so that is not stored here.
struct Shadow {
    const char *widget;
    int x;
    int y;
    // Parsed with QColor(QString), so any colour name Qt accepts works. "transparent" becomes
    // "#00000000" in the HexArgb text that presetLooks compares.
    const char *color; // "transparent" for a group that is off
};

// Everything presetLooks checks for one preset. The brace-initialised tables below must list their
// parts in this field order: looks, switches, positions, shadows, members. Each member entry is
// called with the window to read a member's current text, and is paired with the text expected.
struct Expected {
    std::vector<Look> looks;
    std::vector<Switch> switches;
    std::vector<Position> positions;
    std::vector<Shadow> shadows;
    std::vector<std::pair<Ref<strovic::WatchedText>, const char *>> members;
};

// Fragments that recur in the expected texts.
#define ROUND "border-radius: 10px;"
// Starts with a space, so "color: #aa0000;" CAPTION joins into "color: #aa0000; background-color:
// transparent; ...", which is exactly the caption sheet the presets are expected to write.
#define CAPTION " background-color: transparent; font: 12pt 'MS Shell Dlg 2';"
// Literal concatenation, so g, s and c must be string literals. VERTICAL("#ffff00", ".5",
// "#ffff00") expands to "...stop: 0 #ffff00, stop: .5  #ffff00);", with two spaces before the last
// colour. The exact comparison relies on those two spaces.
#define VERTICAL(g, s, c) "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " g ", stop: " s "  " c ");"
// The same text as VERTICAL, except that the gradient runs from (.8, .8) back to (0, 0).
#define DIAGONAL(g, s, c) "background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 " g ", stop: " s "  " c ");"
// A centred radial gradient with the same two-stop layout and the same double space before the
// last colour.
#define RADIAL(g, s, c)                                                                                 \
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 " g ", stop: " s \
    "  " c ");"
// A solid border of width w pixels whose colour is the vertical gradient. w is a literal too, for
// example "0" for the wallpaper's border in every preset.
#define VERTICAL_BORDER(w, g, s, c)                                                                      \
    "border-style:solid; border-width:" w "px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " g \
    ", stop: " s "  " c ");"

// The thirteen swatches and switches, for the presets that treat all alike.
const char *const kSwatches[] = {
    "textShadowEnglishDisplay",         "textShadowQuorvaneDisplay",       "textShadowQuorvaneLowDisplay",
    "textShadowEnglishBgDisplay",       "textShadowEnglishBgDisplay_2",    "tsDisplayGpText",
    "tsDisplayGpBg",                    "tsDisplayGpText_2",               "tsDisplayGpBg_2",
    "textShadowQuorvaneAbcDisplay",     "textShadowQuorvaneLowAbcDisplay", "textShadowQuorvaneAbcBgDisplay",
    "textShadowQuorvaneLowAbcBgDisplay"};
// The thirteen group switches. preset4 expects every one of them ticked. The order is not the
// order of kSwatches, and the code never pairs the two lists by index.
const char *const kBoxes[] = {"textShadowEnglish", "textShadowQuorvane", "textShadowQuorvaneLow", "shadowKeys",
                              "shadowKeys_2", "tsGamePlayText", "tsGamePlayBg", "tsGamePlayText_2", "tsGamePlayBg_2",
                              "textShadowQuorvaneAbc", "textShadowQuorvaneLowAbc", "textShadowQuorvaneAbcBg",
                              "textShadowQuorvaneLowAbcBg"};
// One bottom-right corner radio for each of the thirteen groups. Only preset4 uses this list, and
// it expects all thirteen checked.
const char *const kBottomRights[] = {"bottomRightEng", "bottomRightQrvKey", "bottomRightQrvLowKey", "bottomRight",
                                     "bottomRight_2", "bottomRightGpText", "bottomRightGpBg", "bottomRightGpText_2",
                                     "bottomRightGpBg_2", "bottomRightQrvAbc", "bottomRightQrvLowAbc",
                                     "bottomRightAbc", "bottomRightLowAbc"};

// Preset 1's table. Its English switch is off, but r1_3 still has a shadow: the colour is
// transparent and the offset is 4,4. That is slider value 2 plus 2, the same value-plus-two rule
// that sliderMovedAnyWay checks for the English group.
Expected preset1()
{
    // Aggregate initialisation of Expected, so the five inner lists must stay in field order. A
    // missing list is left empty, and presetLooks then checks nothing of that kind.
    return {
        {
            {"tsDisplayGpText", "background-color: #484848;"},
            {"tsDisplayGpText_2", "background-color: #484848"},
            {"tsDisplayGpBg", "background-color: #aa0000;"},
            {"tsDisplayGpBg_2", "background-color: #aa0000;"},
            {"textShadowQuorvaneAbcBgDisplay", "background-color: #aa0000;"},
            {"textShadowEnglishBgDisplay_2", "background-color: #aa0000;"},
            {"textShadowEnglishDisplay", "background-color: #484848;"},
            {"textShadowQuorvaneAbcDisplay", "background-color: #484848;"},
            {"wallpaper", VERTICAL("#ffff00", ".5", "#ffff00") VERTICAL_BORDER("0", "#ffff00", ".5", "#ffff00")},
            {"bg1", ROUND "background-color: #ffff00;border: none;"},
            {"bgSpacebar", ROUND "background-color: #ffff00;border: none;"},
            {"r1bg", ROUND "background-color: #ffff00;"},
            {"r94bg", ROUND "background-color: #ffff00;"},
            {"r1_3", "background-color: transparent;color: #aa0000;font-family: Calibri;"},
            {"labelEnter", "background-color: transparent;color: #aa0000;font-family: Calibri;"},
            {"r1_2", "color: #aa0000;font-family: Arial Unicode MS;"},
            {"r94_2", "color: #aa0000;font-family: Arial Unicode MS;"},
            {"r1", "color: #aa0000;font-family: Arial Unicode MS;"},
            {"underscore_left", "background-color: transparent;color: #aa0000;font-family: Calibri;"},
            {"demoLetter1Bg", ROUND "background-color: #ffff00;"},
            {"aKeysMap2", "background-color: transparent;color: #aa0000;font-family: Arial Unicode MS;"},
            {"demoLetter1_3", "background-color: transparent;color: blue;font-size: 20pt; font-family: Calibri;"
                              "font-family: Calibri;"},
            {"demoLetterHiBg", ROUND "background-color: #ffff00; border-style:solid; border-width:4px; border-color: "
                               "qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 #ffff00, stop: .8  #aa0000);"},
            {"goldenHighlight", ROUND "background-color: #ffff00; color: #005500;"},
            // The game boxes lose their round corners.
            {"leMatchBg", "background-color: #ffff00;border: none;"},
            {"leUserBg", "background-color: #ffff00;border: none;"},
            {"matchThis", "color: #aa0000;" CAPTION},
            {"yourEntry", "color: #aa0000;" CAPTION},
            {"matchThisBg", "background-color: #ffff00;"},
            {"yourEntryBg", "background-color: #ffff00;"},
        },
        {
            {"textShadowEnglish", false}, {"textShadowQuorvaneAbc", false}, {"tsGamePlayText", false},
            {"tsGamePlayText_2", false},  {"tsGamePlayBg", true},           {"tsGamePlayBg_2", true},
            {"shadowKeys", true},         {"shadowKeys_2", true},           {"textShadowQuorvaneLowAbcBg", true},
            {"matchThisCb", true},        {"yourEntryCb", true},            {"gamePlayCb", true},
            {"bottomRightQrvKey", true},  {"bottomRight_2", true},
        },
        {
            {"sliderTsGpText", 3}, {"sliderTsGpText_2", 3}, {"sliderTextShadowEng", 2}, {"sliderTextShadowQrvAbc", 2},
            {"hoSlider7", 1},      {"hoSlider2", 1},        {"hoSlider5", 1},           {"hoSlider3", 1},
            {"hoSlider4", 0},
        },
        {
            {"bg27", 4, 4, "#aa0000"},
            {"r1_3", 4, 4, "transparent"},
        },
        {
            {REF(finishedColours.bg.sheet), VERTICAL("#550000", ".5", "#550000")},
            {REF(keyPressColours.bg.sheet), VERTICAL("#ffff00", ".5", "#ffff00")},
            {REF(highlightColours.bg.sheet), "background-color: #ffff00; "},
        },
    };
}

// Preset 2's table. sliderTextShadowEng is 0 and the English switch is on, so r1_3's shadow is
// expected at 0 + 2 = 2,2 in #aa0000. The game boxes' sheet is built with regionLooks::background
// rather than a macro.
Expected preset2()
{
    return {
        {
            {"tsDisplayGpText", "background-color: maroon;"},
            {"tsDisplayGpBg_2", "background-color: maroon;"},
            {"textShadowEnglishDisplay", "background-color: #aa0000;"},
            {"textShadowQuorvaneLowAbcBgDisplay", "background-color: #aa0000;"},
            {"textShadowEnglishBgDisplay", "background-color: #aa0000;"},
            {"wallpaper", DIAGONAL("#aa0000", ".5", "black") VERTICAL_BORDER("0", "#aa0000", ".5", "black")},
            {"bg1", ROUND RADIAL("#aa0000", "1", "black") "border: none;"},
            {"r1bg", ROUND RADIAL("#aa0000", "1", "black")},
            {"aKeysMap5", ROUND RADIAL("#aa0000", "1", "black") "border: none;"},
            {"r1_2", "color: black;font-family: Arial Unicode MS;"},
            {"underscore_right", "background-color: transparent;color: black;font-family: Calibri;"},
            {"demoLetterHiBg", ROUND RADIAL("#ffd700", ".7", "black") "border: none;"},
            {"demoLetterHiUpD", "background-color: transparent;color: #ffd700;font-size: 20pt; font-family: 'Arial "
                                "Unicode MS'; font-family: Arial Unicode MS;"},
            {"leMatchBg", regionLooks::background(27, 4, "black", "#aa0000", "1") + "border: none;"},
            {"matchThisBg", "background-color: black;"},
            {"yourEntryBg", "background-color: black;"},
            {"matchThis", "color: #aa0000;" CAPTION},
            {"yourEntry", "color: #aa0000; " CAPTION},
        },
        {
            {"textShadowEnglish", true}, {"tsGamePlayText", true}, {"tsGamePlayBg_2", true},
            {"shadowKeys_2", true},      {"matchThisCb", false},   {"yourEntryCb", false},
            {"gamePlayCb", false},       {"bottomRightEng", true},
        },
        {
            {"sliderTextShadowEng", 0}, {"sliderTextShadowQrvAbc", 0}, {"sliderTsGpText", 3}, {"hoSlider1", 4},
            {"hoSlider7", 3},           {"hoSlider27", 4},             {"hoSlider2", 1},      {"hoSlider3", 1},
            {"hoSlider4", 4},           {"hoSlider5", 1},
        },
        {
            {"r1_3", 2, 2, "#aa0000"},
            {"bg27", 4, 4, "#aa0000"},
        },
        {
            {REF(keyPressColours.bg.sheet), VERTICAL("#aa0000", ".5", "black")},
            {REF(finishedColours.bg.sheet), VERTICAL("black", ".8", "#aa0000")},
        },
    };
}

// Preset 3's table. The key distance slider is 4, so the key shadows are 6 pixels long, and bg27
// and bg5 differ only in the sign of x. It also expects the game-play border-width member to read
// "1", agreeing with sliderBorderWidth27 and hoSlider27.
Expected preset3()
{
    return {
        {
            {"textShadowEnglishBgDisplay", "background-color: white;"},
            {"textShadowEnglishBgDisplay_2", "background-color: black;"},
            {"tsDisplayGpBg_2", "background-color: #484848;"},
            {"textShadowQuorvaneLowDisplay", "background-color: #484848;"},
            {"wallpaper", VERTICAL("#3e3e3e", ".5", "#3e3e3e") VERTICAL_BORDER("0", "#3e3e3e", ".5", "#3e3e3e")},
            {"bg1", ROUND "background-color: black;border: none;"},
            {"r1_3", "background-color: transparent;color: white;font-family: Calibri;"},
            {"labelShiftLeft", "background-color: transparent;color: white;font-family: Calibri;"},
            {"underscore_left", "background-color: transparent;color: white;font-family: Calibri;"},
            {"demoLetterCenterBG", ROUND VERTICAL("black", ".5", "black") "border: none;"},
            {"goldenHighlight", ROUND "background-color: yellow; color: black;"},
            {"leMatchBg", regionLooks::background(27, 1, "#3e3e3e", "#3e3e3e", "0")
                              + regionLooks::border(27, 1, "white", "white", "0", "1")},
            {"matchThis", "color: black;" CAPTION},
            {"yourEntry", "color: black;" CAPTION},
            {"yourEntryBg", regionLooks::background(27, 1, "#3e3e3e", "#3e3e3e", "0")},
        },
        {
            {"shadowKeys", true},           {"shadowKeys_2", true},       {"topLeft", true},
            {"topRight_2", true},           {"textShadowEnglish", false}, {"tsGamePlayBg", false},
            {"textShadowQuorvaneAbcBg", false}, {"matchThisCb", true},    {"yourEntryCb", true},
            {"gamePlayCb", false},
        },
        {
            {"sliderTextShadowKeyboardBg", 4}, {"sliderTextShadowKeyboardBg_2", 4}, {"sliderTricks", 0},
            {"sliderTricks_2", 0},             {"slider5", 5},                      {"hoSlider5", 4},
            {"sliderBorderWidth27", 1},        {"hoSlider27", 1},
        },
        {
            {"bg27", -6, -6, "white"},
            {"bg5", 6, -6, "black"},
            {"r1_3", 4, 4, "transparent"},
        },
        {
            {REF(finishedColours.bg.sheet), RADIAL("#fefefe", ".5", "#3e3e3e")},
            {REF(gamePlayColours.borderWidth), "1"},
        },
    };
}

// Preset 4 is built in a named variable so that the loops below can append to its lists before it
// is returned. The switch list starts with only the three header boxes.
Expected preset4()
{
    Expected e{
        {
            {"wallpaper", DIAGONAL("#00d3d3", "0", "#00d3d3") VERTICAL_BORDER("0", "#00d3d3", "0", "#00d3d3")},
            // The key map's preview without the key border.
            {"aKeysMap5", ROUND RADIAL("#00d3d3", "0", "#00d3d3")},
            {"bg1", ROUND RADIAL("#00d3d3", "0", "#00d3d3") "border: none;"},
            {"leMatchBg", regionLooks::background(27, 4, "#00d3d3", "#00d3d3", "0") + "border: none;"},
            {"demoLetterHiBg", ROUND RADIAL("#00d3d3", "1", "#e60000") "border: none;"},
            {"demoLetter1_3", "background-color: transparent;color: #e60000;font-size: 20pt; font-family: Calibri;"
                              "font-family: Calibri;"},
            {"r1_2", "color: #00d3d3;font-family: Arial Unicode MS;"},
            {"matchThisBg", "background-color: #00d3d3;"},
            {"yourEntryBg", "background-color: #00d3d3;"},
            {"matchThis", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"},
            {"yourEntry", "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';"},
        },
        {{"gamePlayCb", false}, {"matchThisCb", false}, {"yourEntryCb", false}},
        {
            {"sliderTsGpText", 0}, {"sliderTsGpBg", 2}, {"sliderTsGpText_2", 0}, {"sliderTsGpBg_2", 2},
            {"sliderTextShadowAbcBg", 1}, {"sliderTextShadowLowAbcBg", 1}, {"sliderTextShadowKeyboardBg", 4},
            {"sliderTextShadowKeyboardBg_2", 4}, {"sliderTextShadowEng", 0}, {"hoSlider1", 4}, {"hoSlider3", 1},
            {"hoSlider5", 1}, {"hoSlider7", 3}, {"hoSlider27", 4}, {"hoSlider2", 1}, {"hoSlider4", 4},
        },
        {
            {"r1_3", 2, 2, "#e60000"},
            {"bg27", 6, 6, "#e60000"},
        },
        {
            {REF(keyPressColours.bg.sheet), VERTICAL("#e60000", "1", "#00d3d3")},
            {REF(finishedColours.bg.sheet), VERTICAL("#00ffff", ".8", "#00ffff")},
        },
    };
    // All thirteen swatches take the same #e60000 sheet in this preset, so they are added here
    // rather than written out thirteen times.
    for (const char *swatch : kSwatches)
        e.looks.push_back({swatch, "background-color: #e60000;"});
    // Every group switch is expected ticked.
    for (const char *box : kBoxes)
        e.switches.push_back({box, true});
    // Every group's bottom-right corner is expected selected. This adds thirteen more Switch
    // entries after the thirteen boxes.
    for (const char *corner : kBottomRights)
        e.switches.push_back({corner, true});
    return e;
}

// Maps a preset number to its slot. Only 1, 2 and 3 are matched exactly; any other number, 0 and 5
// included, runs shadowTh4.
void runPreset(quorvane &w, int preset)
{
    switch (preset) {
    case 1:
        w.shadowTh1();
        break;
    case 2:
        w.shadowTh2();
        break;
    case 3:
        w.shadowTh3();
        break;
    default:
        w.shadowTh4();
        break;
    }
}

// Null when the widget has no effect, or when its effect is of another kind, such as an opacity
// fade.
QGraphicsDropShadowEffect *shadowOf(QWidget *widget)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
}

} // namespace

// Each slot builds its own window through th::makeMainWindow, so no preset's leftovers reach the
// next slot.
class TestShadowsPresets : public QObject
{
    Q_OBJECT

private slots:
    // Four rows, named "preset 1" to "preset 4", each carrying its number into presetLooks.
    void presetLooks_data()
    {
        QTest::addColumn<int>("preset");
        for (int p = 1; p <= 4; ++p)
            QTest::newRow(qPrintable(QStringLiteral("preset %1").arg(p))) << p;
    }

    // Rainbow paint that was on is off afterwards, and every widget of the
    // table shows the preset's look. The whole table is compared at once, so
    // that a failure names every widget that differs.
    void presetLooks()
    {
        QFETCH(int, preset);
        // The same mapping as runPreset: any number other than 1, 2 or 3 falls through to
        // preset4().
        const Expected expected = preset == 1 ? preset1() : preset == 2 ? preset2() : preset == 3 ? preset3() : preset4();
        auto w = th::makeMainWindow();
        // All five rainbow flags are turned on directly before the preset runs, so the first five
        // checks below prove that the preset turns them off.
        w->rainbowBackgroundOn = w->rainbowEnglishOn = w->rainbowLowercaseOn = true;
        w->rainbowBorderOn = w->rainbowUppercaseOn = true;
        runPreset(*w, preset);

        // Both maps are keyed by a readable description such as "sheet of bg1". The expected text
        // goes into want and the real one into got, so one comparison of the two maps can report
        // every difference.
        QMap<QString, QString> want;
        QMap<QString, QString> got;
        QStringList clashes;
        // Records one check. If a key comes up twice with different expected values, the key is
        // listed as a clash, and the later pair replaces the earlier one in both maps. A repeat
        // with the same expected value is harmless.
        const auto compare = [&](const QString &key, const QString &expectedValue, const QString &actualValue) {
            if (want.contains(key) && want.value(key) != expectedValue)
                clashes << key;
            want.insert(key, expectedValue);
            got.insert(key, actualValue);
        };
        // Turns booleans into "on" and "off", so switch states sit in the same text maps as the
        // style sheets.
        const auto flag = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
        // Stands in for the actual value when no child has that name. A misspelt name then shows
        // up as a mismatch instead of a null dereference.
        const auto missing = [](const char *className) { return QStringLiteral("(no %1 of that name)").arg(QLatin1String(className)); };
        // Expected off for every preset, whatever the table says.
        compare(QStringLiteral("rainbow background"), flag(false), flag(w->rainbowBackgroundOn));
        compare(QStringLiteral("rainbow English"), flag(false), flag(w->rainbowEnglishOn));
        compare(QStringLiteral("rainbow lowercase"), flag(false), flag(w->rainbowLowercaseOn));
        compare(QStringLiteral("rainbow border"), flag(false), flag(w->rainbowBorderOn));
        compare(QStringLiteral("rainbow uppercase"), flag(false), flag(w->rainbowUppercaseOn));
        for (const Look &look : expected.looks) {
            // findChild searches recursively by objectName and returns the first match. The same
            // search is used for the buttons and sliders below.
            const auto *widget = w->findChild<QWidget *>(QLatin1String(look.widget));
            compare(QStringLiteral("sheet of %1").arg(QLatin1String(look.widget)), look.style,
                    widget ? widget->styleSheet() : missing("widget"));
        }
        for (const Switch &s : expected.switches) {
            // QAbstractButton matches both the QCheckBox switches and the QRadioButton corners.
            const auto *button = w->findChild<QAbstractButton *>(QLatin1String(s.widget));
            compare(QStringLiteral("check of %1").arg(QLatin1String(s.widget)), flag(s.checked),
                    button ? flag(button->isChecked()) : missing("button"));
        }
        for (const Position &p : expected.positions) {
            // The value is compared as a decimal string, for example "4".
            const auto *slider = w->findChild<QSlider *>(QLatin1String(p.slider));
            compare(QStringLiteral("value of %1").arg(QLatin1String(p.slider)), QString::number(p.value),
                    slider ? QString::number(slider->value()) : missing("slider"));
        }
        // One text holds offset, colour and blur. HexArgb keeps alpha visible, so a transparent
        // shadow ("#00000000") cannot pass for an opaque one such as "#ffaa0000".
        const auto shadowText = [](const QPointF &offset, const QColor &colour, qreal blur) {
            return QStringLiteral("offset %1,%2 colour %3 blur %4")
                .arg(offset.x())
                .arg(offset.y())
                .arg(colour.name(QColor::HexArgb))
                .arg(blur);
        };
        for (const Shadow &s : expected.shadows) {
            auto *widget = w->findChild<QWidget *>(QLatin1String(s.widget));
            // Null both when the widget is missing and when it carries no drop shadow. The actual
            // value below tells the two cases apart.
            const QGraphicsDropShadowEffect *effect = widget ? shadowOf(widget) : nullptr;
            // The expected blur is always 1.0, so a preset that changes a table widget's blur
            // fails here.
            compare(QStringLiteral("shadow of %1").arg(QLatin1String(s.widget)),
                    shadowText(QPointF(s.x, s.y), QColor(QString::fromLatin1(s.color)), 1.0),
                    effect ? shadowText(effect->offset(), effect->color(), effect->blurRadius())
                           : widget ? QStringLiteral("(no drop shadow)") : missing("widget"));
        }
        // The members have no names of their own here: by their place in
        // the preset's list.
        for (std::size_t i = 0; i < expected.members.size(); ++i)
            compare(QStringLiteral("member %1 of the list").arg(i + 1), QString::fromLatin1(expected.members[i].second),
                    expected.members[i].first(*w));
        // Runs before the map comparison, so an inconsistent table is reported as a table fault
        // rather than as a widget mismatch.
        TH_VERIFY2(clashes.isEmpty(), "the table gives these more than one look: " + clashes.join(QLatin1String(", ")));
        // Given the full maps, so a single run of the macro covers every key collected above.
        TH_COMPARE_EACH(got, want);
    }

    // What a preset leaves as it was: presets 1 and 2 the distances of the
    // key, ABC cell and game box groups, the tricks and the game-play
    // corners; preset 3 every corner but the two key groups'; preset 4 the
    // tricks. Running the same preset twice gives the same look.
    void leftAlone()
    {
        // Each preset gets a fresh window, so one preset's settings cannot hide another's.
        for (int preset = 1; preset <= 4; ++preset) {
            auto w = th::makeMainWindow();
            Ui::quorvane &f = *w->ui;
            // With the slider's default tracking, setSliderPosition also sets the value. These
            // starting values (0, 0, 0 and tricks 1) differ from what the presets set, so any
            // change a preset makes is visible.
            f.sliderTsGpBg->setSliderPosition(0);
            f.sliderTextShadowAbcBg->setSliderPosition(0);
            f.sliderTextShadowKeyboardBg->setSliderPosition(0);
            f.sliderTricks->setSliderPosition(1);
            f.topLeftGpText->setChecked(true);
            f.topLeftEng->setChecked(true);
            runPreset(*w, preset);
            // Presets 3 and 4 both set the key distance slider to 4, while presets 1 and 2 leave
            // it at the 0 set above.
            const bool keysMoved = preset >= 3;
            QCOMPARE(f.sliderTextShadowKeyboardBg->value(), keysMoved ? 4 : 0);
            QCOMPARE(f.sliderTsGpBg->value(), preset == 4 ? 2 : 0);
            QCOMPARE(f.sliderTextShadowAbcBg->value(), preset == 4 ? 1 : 0);
            // Only preset 3 sets tricks, to 0; every other preset keeps the 1 set above.
            QCOMPARE(f.sliderTricks->value(), preset == 3 ? 0 : 1);
            // Preset 4 selects every bottom-right corner, and only after it does the game-play
            // text group's top-left corner end up unchecked.
            QCOMPARE(f.topLeftGpText->isChecked(), preset != 4);
            QCOMPARE(f.topLeftEng->isChecked(), preset == 3);

            // Snapshots taken after the first run. The second run of the same preset must
            // reproduce them exactly: key sheet, wallpaper sheet and bg27's shadow offset.
            const QString keys = f.bg1->styleSheet();
            const QString wallpaper = f.wallpaper->styleSheet();
            const QPointF offset = shadowOf(f.bg27)->offset();
            runPreset(*w, preset);
            QCOMPARE(f.bg1->styleSheet(), keys);
            QCOMPARE(f.wallpaper->styleSheet(), wallpaper);
            QCOMPARE(shadowOf(f.bg27)->offset(), offset);
        }
    }

    // The field colours follow the target radios: "Match This" restyles the
    // match field only, "Your Entry" the entry field only.
    void fieldRestyleFollowsTheTarget()
    {
        // One pass for each target radio, each on a fresh window.
        for (const bool matchOnly : {true, false}) {
            auto w = th::makeMainWindow();
            Ui::quorvane &f = *w->ui;
            (matchOnly ? f.matchThisCm : f.yourEntryCm)->setChecked(true);
            // The fields take the case font of the character in play.
            f.leMatch->setText(f.r1->text());
            // Both fields hold the same character, so only the target radio decides which one is
            // restyled.
            f.leUser->setText(f.r1->text());
            // A sheet that no preset writes. A field the preset skips keeps exactly this text.
            const QString sentinel = QStringLiteral("color: pink;");
            f.leMatch->setStyleSheet(sentinel);
            f.leUser->setStyleSheet(sentinel);
            w->shadowTh1();
            // Traced for matchOnly true: leMatch must differ from the sentinel and leUser must
            // still equal it. The false pass expects the reverse.
            QCOMPARE(f.leMatch->styleSheet() == sentinel, !matchOnly);
            QCOMPARE(f.leUser->styleSheet() == sentinel, matchOnly);
            // The field that was restyled carries preset 1's text colour, #aa0000, the colour its
            // table gives the legends.
            QVERIFY((matchOnly ? f.leMatch : f.leUser)->styleSheet().contains(QStringLiteral("color: #aa0000;")));
        }
    }

    // A colour slider a preset moves runs its handler, as the learner's
    // move does: the game boxes' border width reaches its spin box.
    void movedColourSlidersRunTheirHandlers()
    {
        // Checks first that the spin box drives the slider, then that preset 3's move of the
        // slider drives the spin box back.
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // 5 differs from the 1 that preset 3 gives, so the spin box's change can be seen.
        f.spinBox27->setValue(5);
        QCOMPARE(f.sliderBorderWidth27->value(), 5);
        w->shadowTh3();
        QCOMPARE(f.spinBox27->value(), 1);
        QCOMPARE(f.sliderBorderWidth27->value(), 1);
    }

    // The border widths a preset does not take: the rainbow brush's (the
    // brush is the learner's own tool; no preset paints with it), the
    // wallpaper's (the preset draws the wallpaper's border at that width),
    // the mouseover's, and the keypress's, whose border only preset 3 takes
    // off, and its width with it. Given on the slider, the width stays on the
    // member and on both controls.
    void keptBorderWidths_data()
    {
        // Each row names a preset, a control number and the member whose width the preset must
        // keep.
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("control"); // sliderBorderWidthN, spinBoxN
        QTest::addColumn<QString>("member");
        // Local table. keyPressBorderWidth leaves out preset 3, so there are 4 + 4 + 4 + 3 = 15
        // rows, such as "preset 2, wallpaperBorderWidth".
        const struct {
            int control;
            const char *member;
            QList<int> presets;
        } kept[] = {
            {8, "rainbowBorderWidth", {1, 2, 3, 4}},
            {5, "wallpaperBorderWidth", {1, 2, 3, 4}},
            {3, "mouseoverBorderWidth", {1, 2, 3, 4}},
            {2, "keyPressBorderWidth", {1, 2, 4}},
        };
        // Crosses each width with each of its presets.
        for (const auto &width : kept) {
            for (const int preset : width.presets) {
                QTest::addRow("preset %d, %s", preset, width.member)
                    << preset << width.control << QString::fromLatin1(width.member);
            }
        }
    }

    void keptBorderWidths()
    {
        QFETCH(int, preset);
        QFETCH(int, control);
        QFETCH(QString, member);
        auto w = th::makeMainWindow();
        // The control number builds both names. Control 8, for example, looks up
        // "sliderBorderWidth8" and "spinBox8".
        auto *slider = th::find<QSlider>(w.get(), QStringLiteral("sliderBorderWidth%1").arg(control));
        auto *spinBox = th::find<QSpinBox>(w.get(), QStringLiteral("spinBox%1").arg(control));
        // Reads all three values again on every call. The member is found by its name through
        // named::field, so the same lambda serves every row.
        const auto width = [&] {
            return QStringLiteral("member %1, slider %2, spin box %3")
                .arg(named::field<strovic::WatchedText>(*w, member.toLatin1().constData()))
                .arg(slider->value())
                .arg(spinBox->value());
        };
        // Set on the slider only. The first comparison proves that the member and the spin box
        // follow it, before the preset is blamed for any difference.
        slider->setValue(5);
        const QString five = QStringLiteral("member 5, slider 5, spin box 5");
        QCOMPARE(width(), five);
        runPreset(*w, preset);
        QCOMPARE(width(), five);
    }

    // With the golden highlight on, the target character's cell ends in the
    // preset's highlight colours and its neighbour in the key colours; with
    // it off, both in the key colours.
    void goldenHighlightComesBack()
    {
        // Preset 2's highlight and key cell sheets. Both are ROUND plus a radial gradient with no
        // border part.
        const QString highlight = QStringLiteral(ROUND RADIAL("#ffd700", ".7", "black"));
        const QString key = QStringLiteral(ROUND RADIAL("#aa0000", "1", "black"));
        for (const bool on : {true, false}) {
            auto w = th::makeMainWindow();
            Ui::quorvane &f = *w->ui;
            // Putting r1's character in the match field makes r1's cell the target; r2bg is its
            // neighbour.
            f.leMatch->setText(f.r1->text());
            // Set directly, without the control, before the preset runs.
            w->goldenHighlightOn = on;
            w->shadowTh2();
            QCOMPARE(f.r1bg->styleSheet(), on ? highlight : key);
            QCOMPARE(f.r2bg->styleSheet(), key);
        }
    }

    // A left press on a preset's picture runs that preset; any other button
    // runs none.
    void pressOnThePicture()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // A right press comes first. Neither the tick nor preset 2's maroon swatch may appear
        // after it.
        th::pressAt(w.get(), f.shadowTheme2, Qt::RightButton);
        QVERIFY(!f.tsGamePlayText->isChecked());
        QCOMPARE(f.tsDisplayGpText->styleSheet() == QStringLiteral("background-color: maroon;"), false);
        // The helper's default button. This press must run preset 2.
        th::pressAt(w.get(), f.shadowTheme2);
        QVERIFY(f.tsGamePlayText->isChecked());
        QCOMPARE(f.tsDisplayGpText->styleSheet(), QStringLiteral("background-color: maroon;"));
        // Preset 4 then replaces preset 2's swatch with its own #e60000.
        th::pressAt(w.get(), f.shadowTheme4);
        QCOMPARE(f.tsDisplayGpText->styleSheet(), QStringLiteral("background-color: #e60000;"));
    }

    // "Include Header" unticked: plain captions and white caption boxes;
    // ticked: the caption boxes take the game-play background again.
    void includeHeaderOfTheGamePlayColours()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // The first click ticks the box, as checked; the caption boxes then share the game-play
        // background sheet.
        f.gamePlayCb->click();
        QVERIFY(f.gamePlayCb->isChecked());
        QCOMPARE(f.matchThisBg->styleSheet(), w->gamePlayColours.bg.sheet);
        QCOMPARE(f.yourEntryBg->styleSheet(), w->gamePlayColours.bg.sheet);
        // The second click unticks it, and the plain captions and white boxes below are expected
        // word for word, double spaces included.
        f.gamePlayCb->click();
        const QString caption = QStringLiteral("background-color: transparent;  color: black;  font: 12pt 'MS Shell Dlg 2';");
        QCOMPARE(f.matchThis->styleSheet(), caption);
        QCOMPARE(f.yourEntry->styleSheet(), caption);
        const QString box = QStringLiteral("border-radius: 10px;background-color: rgb(255, 255, 255); border: none;");
        QCOMPARE(f.matchThisBg->styleSheet(), box);
        QCOMPARE(f.yourEntryBg->styleSheet(), box);
    }

    // A thousand preset switches leave as many objects under the window and
    // as many effects as there were.
    void boundedGrowth()
    {
        // Each preset runs once before counting, so anything a preset makes on its first run is
        // already in the baseline.
        auto w = th::makeMainWindow();
        for (int preset = 1; preset <= 4; ++preset)
            runPreset(*w, preset);
        const int children = w->findChildren<QObject *>().size();
        const int effects = w->findChildren<QGraphicsEffect *>().size();
        // i % 4 + 1 cycles 1, 2, 3, 4, so each preset runs 250 times.
        for (int i = 0; i < 1000; ++i)
            runPreset(*w, i % 4 + 1);
        // findChildren is recursive, so an object left anywhere under the window raises the count.
        QCOMPARE(w->findChildren<QObject *>().size(), children);
        QCOMPARE(w->findChildren<QGraphicsEffect *>().size(), effects);
    }
};

STROVIC_TEST_MAIN(TestShadowsPresets)
#include "tst_shadows_presets.moc"
