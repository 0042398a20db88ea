// The colour regions' gradient styles: the texts of the six gradient types
// for backgrounds and borders (region_looks.h), built into each region's
// own members for its checked target, and what each region's builder
// restyles.

#include "harness.h"
#include "quorvane.h"
#include "region_looks.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimerEvent>

namespace {

// The keys' background fragment in a fresh window: a vertical linear gradient with black at both
// stops. startSheets checks it, and borderTargetLeavesBackground checks that building the border
// leaves it as it was.
const QString kKeyStart =
    QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");

using Text = Ref<strovic::WatchedText>;
using Number = Ref<strovic::WatchedNumber>;

// One target of a region as the test knows it.
struct TargetFixture {
    // The base colour member; paint writes "C" here so that the expected text shows whether the
    // builder used this member.
    Text colour;
    Text gradColour;
    // The radial pair; paint writes "RC" and "RG" here, and only the centred radial type, plus the
    // highlight's diagonal border, should read them.
    Text radialColour;
    Text radialGradColour;
    // The fragment the region's builder writes for this target; regionSheets compares it with
    // regionLooks' text.
    Text sheet;
    // When set, regionSheets also checks that the builder stored the slider's position here.
    Number type; // nullptr: none kept
};

// One row per colour region. The number is the one passed to regionLooks, and the names locate the
// region's slider, builder slot and target radios in the window by object name.
struct RegionFixture {
    int region;
    // Object name of the QSlider whose value becomes the gradient type, from 0 to 5.
    const char *typeSlider;
    // Name of the builder slot. It is called through QMetaObject::invokeMethod, which returns
    // false when no slot of that name exists.
    const char *builder;
    // The region's stop text; regionSheets sets it to ".3" before building.
    Text stop;
    Text width; // nullptr: no border
    // Radio to check before building the background; nullptr means none is checked, so the
    // window's starting target is relied on.
    const char *backgroundRadio;
    const char *borderRadio;
    TargetFixture background;
    // Region 5's border is left empty. Its rows only build the background, so this target only
    // ever serves as `other`, and its sheet check is skipped when the Ref is unset.
    TargetFixture border;
};

// Expands a member path into a TargetFixture with REF taken of all six members. Regions 5 and 6
// spell out their targets instead, because those keep no type.
#define TARGET(target)                                                                                       \
    TargetFixture                                                                                            \
    {                                                                                                        \
        REF(target.colour), REF(target.gradColour), REF(target.radialColour), REF(target.radialGradColour),  \
            REF(target.sheet), REF(target.type)                                                              \
    }

// clang-format off
const RegionFixture kRegions[] = {
    {1, "hoSlider1", "grad1", REF(keyColours.stop), REF(keyColours.borderWidth), "backgroundLeft", "borderLeft",
     TARGET(keyColours.bg), TARGET(keyColours.border)},
    {2, "hoSlider2", "grad2", REF(keyPressColours.stop), REF(keyPressColours.borderWidth), "backgroundCenter",
     "borderCenter", TARGET(keyPressColours.bg), TARGET(keyPressColours.border)},
    {3, "hoSlider3", "grad3", REF(mouseoverColours.stop), REF(mouseoverColours.borderWidth), "backgroundRight",
     "borderRight", TARGET(mouseoverColours.bg), TARGET(mouseoverColours.border)},
    {4, "hoSlider4", "grad4", REF(highlightColours.stop), REF(highlightColours.borderWidth), "backgroundHi",
     "borderHi", TARGET(highlightColours.bg), TARGET(highlightColours.border)},
    {7, "hoSlider7", "grad7", REF(wallpaperColours.stop), REF(wallpaperColours.borderWidth), "backgroundWallpaper",
     "borderWallpaper", TARGET(wallpaperColours.bg), TARGET(wallpaperColours.border)},
    {8, "hoSlider8", "grad8", REF(rainbowColours.stop), REF(rainbowColours.borderWidth), "rainbowBackground",
     "rainbowBorder", TARGET(rainbowColours.bg), TARGET(rainbowColours.border)},
    {27, "hoSlider27", "grad27", REF(gamePlayColours.stop), REF(gamePlayColours.borderWidth), "backgroundGamePlay",
     "borderGamePlay", TARGET(gamePlayColours.bg), TARGET(gamePlayColours.border)},
    {5, "hoSlider5", "grad5", REF(finishedColours.stop), nullptr, nullptr, nullptr,
     {REF(finishedColours.bg.colour), REF(finishedColours.bg.gradColour), REF(finishedColours.bg.radialColour),
      REF(finishedColours.bg.radialGradColour), REF(finishedColours.bg.sheet), nullptr},
     {}},
    // The line bars: "Both" builds the vertical bars' fragment, "Horizontal"
    // the horizontal one.
    {6, "hoSlider6", "grad6", REF(lineHighGradStop), nullptr, "lhBothRadio", "lhHorizontalRadio",
     {REF(lineHighVBg.colour), REF(lineHighVBg.gradColour), REF(lineHighVBg.radialColour),
      REF(lineHighVBg.radialGradColour), REF(lineHighVBg.sheet), nullptr},
     {REF(lineHighHBg.colour), REF(lineHighHBg.gradColour), REF(lineHighHBg.radialColour),
      REF(lineHighHBg.radialGradColour), REF(lineHighHBg.sheet), nullptr}},
};
// clang-format on
#undef TARGET

// Finds a region's row by linear search; a number with no row gives back region 1's row rather
// than failing.
const RegionFixture &fixture(int region)
{
    for (const RegionFixture &r : kRegions)
        if (r.region == region)
            return r;
    return kRegions[0];
}

// Gives the four colour members distinct marker texts. The expected sheet then shows which pair
// went into it: type 4 should read "RC"/"RG", and the other types "C"/"G".
void paint(quorvane *w, const TargetFixture &t)
{
    t.colour(*w) = QStringLiteral("C");
    t.gradColour(*w) = QStringLiteral("G");
    t.radialColour(*w) = QStringLiteral("RC");
    t.radialGradColour(*w) = QStringLiteral("RG");
}

// Finds a slider by object name through the harness's th::find.
QSlider *slider(quorvane *w, const char *name)
{
    return th::find<QSlider>(w, QLatin1String(name));
}

// Style sheet of any widget found by object name; rainbowLetterBrush uses it to compare the two
// previews.
QString sheetOf(quorvane *w, const char *name)
{
    return th::find<QWidget>(w, QLatin1String(name))->styleSheet();
}

// Ids of the timers registered on `owner` with the current thread's event dispatcher.
// pulsateOnAndOff uses these to count how many pulsate timers are running.
QList<int> runningTimers(QObject *owner)
{
    QList<int> ids;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
    for (const auto &timer : timers)
        ids.append(timer.timerId);
    return ids;
}

} // namespace

// Each test function builds its own main window with th::makeMainWindow, so no state carries over
// from one function to the next.
class TestColoursGradients : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function, so each one starts with schedule recording on
    // and with nothing recorded earlier.
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }

    // Each region builds the checked target, from the type slider's
    // position, with its own colours, stop and width; the other target's
    // fragment stays as it was.
    // With base colour C, gradient colour G, radial pair RC (at the stop)
    // and RG (at stop 0), stop ".3" and border width "2". The centred radial
    // type takes the radial pair, and so does the highlight's diagonal
    // border.
    void regionSheets_data()
    {
        // Columns: region number, whether the border (or, for region 6, the "Horizontal" target)
        // is built, the slider's type, and the expected fragment.
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        namespace rl = regionLooks;
        // Picks the marker texts that paint wrote: the radial pair when `radial` is true, else the
        // base and gradient colours.
        const auto pair = [](bool radial) { return radial ? QStringList{"RC", "RG"} : QStringList{"C", "G"}; };
        // The regions that have both a background and a border target, each tried with all six
        // types.
        for (int region : {1, 2, 3, 4, 7, 8, 27}) {
            for (int type = 0; type < 6; ++type) {
                // Only type 4, the centred radial type, draws the background from "RC"/"RG". For
                // example, region 1 type 4 expects rl::background(1, 4, "RC", "RG", ".3").
                const QStringList bg = pair(type == 4);
                QTest::addRow("region %d background type %d", region, type)
                    << region << false << type << rl::background(region, type, bg[0], bg[1], ".3");
                // Borders take the radial pair at type 4, and also for region 4 at type 3. So
                // region 4 type 3 expects rl::border(4, 3, "RC", "RG", ".3", "2").
                const QStringList border = pair(type == 4 || (region == 4 && type == 3));
                QTest::addRow("region %d border type %d", region, type)
                    << region << true << type << rl::border(region, type, border[0], border[1], ".3", "2");
            }
        }
        // Regions 5 and 6 keep only background fragments. Region 6's horizontal rows expect the
        // same regionLooks::background(6, ...) text as its vertical rows, only written to
        // lineHighHBg.
        for (int type = 0; type < 6; ++type) {
            const QStringList bg = pair(type == 4);
            QTest::addRow("region 5 type %d", type) << 5 << false << type << rl::background(5, type, bg[0], bg[1], ".3");
            QTest::addRow("region 6 vertical type %d", type)
                << 6 << false << type << rl::background(6, type, bg[0], bg[1], ".3");
            QTest::addRow("region 6 horizontal type %d", type)
                << 6 << true << type << rl::background(6, type, bg[0], bg[1], ".3");
        }
    }

    void regionSheets()
    {
        QFETCH(int, region);
        QFETCH(bool, border);
        QFETCH(int, type);
        QFETCH(QString, expected);
        auto w = th::makeMainWindow();
        const RegionFixture &r = fixture(region);
        // The `border` column picks which target is built and which radio selects it; the other
        // target is watched to make sure it stays put.
        const TargetFixture &chosen = border ? r.border : r.background;
        const TargetFixture &other = border ? r.background : r.border;
        const char *radio = border ? r.borderRadio : r.backgroundRadio;
        // Region 5 has no radio, so its background is built from the window's default target.
        if (radio)
            th::find<QRadioButton>(w.get(), QLatin1String(radio))->setChecked(true);
        // Only the chosen target is painted, so a builder that read the other target's colours
        // would miss the expected text.
        paint(w.get(), chosen);
        r.stop(*w) = QStringLiteral(".3");
        if (r.width)
            r.width(*w) = QStringLiteral("2");
        // Snapshot of the other target's fragment, taken before the slider moves, so any later
        // change to it is caught.
        const QString otherBefore = other.sheet ? other.sheet(*w).get() : QString();

        // The builder reads the type from the slider, so the value must be set before the call.
        // Calling the builder by name then confirms that the fixture's slot exists and that its
        // result is the one compared.
        slider(w.get(), r.typeSlider)->setValue(type);
        QVERIFY(QMetaObject::invokeMethod(w.get(), r.builder));

        QCOMPARE(chosen.sheet(*w), expected);
        // Only targets that keep a type are checked for it; region 5's and region 6's hold none.
        if (chosen.type)
            QCOMPARE(chosen.type(*w), type);
        // "Both" makes the horizontal fragment a copy of the vertical one.
        if (other.sheet && !(region == 6 && !border))
            QCOMPARE(other.sheet(*w), otherBefore);
    }

    // Fragments of a new window before any slider or colour changes. The keys' border starts
    // empty, while the key-press and game-play borders start with fixed texts.
    void startSheets()
    {
        auto w = th::makeMainWindow();
        QCOMPARE(w->keyColours.bg.sheet, kKeyStart);
        QCOMPARE(w->keyColours.border.sheet, QString());
        QCOMPARE(w->keyPressColours.border.sheet, QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;"));
        QCOMPARE(w->gamePlayColours.border.sheet, QStringLiteral("border: 1px solid #6e6e6e;"));
        QCOMPARE(w->finishedColours.bg.sheet,
                 QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, 115, "
                                "115), stop: .5  rgb(115, 115, 115));"));
    }

    // Type 4 takes the radial pair, and moving back to type 1 brings the
    // base and gradient colours back: both pairs stay stored.
    void radialPairIsKeptBeside()
    {
        // Only the base pair is set, to red and blue; the radial pair keeps its starting value,
        // which shows as black in the type-4 sheet.
        auto w = th::makeMainWindow();
        w->keyColours.bg.colour = "red";
        w->keyColours.bg.gradColour = "blue";
        w->ui->hoSlider1->setValue(4);
        QCOMPARE(w->keyColours.bg.sheet, QStringLiteral("background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
                                               "fx:0.5, fy:0.5, stop : 0 black, stop: .5  black);"));
        // Back at type 1, the linear gradient puts the gradient colour (blue) at stop 0 and the
        // base colour (red) at the stop (.5). This shows that the base pair survived the radial
        // build.
        w->ui->hoSlider1->setValue(1);
        QCOMPARE(w->keyColours.bg.sheet, QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
                                               "0 blue, stop: .5  red);"));
    }

    // The keys' type slider restyles every key and ABC bar cell, and the
    // previews; every per-key rainbow entry is reset to the key sheets.
    void keysTypeSliderRestylesEveryKey()
    {
        auto w = th::makeMainWindow();
        // Two per-key rainbow entries are given a marker, so the loops below can prove that every
        // entry is reset, these two included.
        w->rainbowKeyBgSheets[5] = "painted";
        w->rainbowKeyBorderSheets[9] = "painted";
        w->keyColours.border.sheet = "border: 1px solid red;";
        // Type 0 is a plain fill, "background-color: black; ", built from the starting black base
        // colour.
        w->ui->hoSlider1->setValue(0);
        const QString bg = QStringLiteral("background-color: black; ");
        QCOMPARE(w->keyColours.bg.sheet, bg);
        // The background is the target in a fresh window, so only its type becomes 0 and the
        // border's stays at 1.
        QCOMPARE(w->keyColours.bg.type, 0);
        QCOMPARE(w->keyColours.border.type, 1);
        QCOMPARE(w->keyBackgrounds.size(), 54);
        // Each of the 54 key labels gets the rounded-corner prefix, then the background fragment,
        // then the border fragment.
        for (QLabel *key : qAsConst(w->keyBackgrounds))
            QCOMPARE(key->styleSheet(), QStringLiteral("border-radius: 10px;background-color: black; border: 1px solid red;"));
        QCOMPARE(w->abcCellBackgrounds.size(), 94);
        // The 94 ABC bar cells take the background fragment without the key border.
        for (QLabel *cell : qAsConst(w->abcCellBackgrounds))
            QCOMPARE(cell->styleSheet(), QStringLiteral("border-radius: 10px;background-color: black; "));
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(),
                 QStringLiteral("border-radius: 10px;background-color: black; border: 1px solid red;"));
        QCOMPARE(w->ui->aKeysMap5->styleSheet(),
                 QStringLiteral("border-radius: 10px;background-color: black; border: 1px solid red;"));
        QCOMPARE(w->rainbowColours.bg.sheet, bg);
        QCOMPARE(w->rainbowColours.border.sheet, QStringLiteral("border: 1px solid red;"));
        // After the restyle, the rainbow background and border fragments equal the key fragments,
        // and so does each per-key entry.
        for (const QString &entry : w->rainbowKeyBgSheets)
            QCOMPARE(entry, bg);
        for (const QString &entry : w->rainbowKeyBorderSheets)
            QCOMPARE(entry, QStringLiteral("border: 1px solid red;"));
    }

    // While the rainbow background is on, grad1 shows the key look on the
    // rainbow tab's preview and leaves the keys tab's alone.
    void keysPreviewWithRainbowBackground()
    {
        auto w = th::makeMainWindow();
        // Type 0 is set with the rainbow flag still off, so the call to grad1 below is the only
        // build made with the flag on.
        w->ui->hoSlider1->setValue(0);
        // A green border marks the keys tab's previews, so it shows whether grad1 touched them.
        w->ui->demoLetter1Bg->setStyleSheet("border: 1px solid green;");
        w->ui->aKeysMap5->setStyleSheet("border: 1px solid green;");
        w->rainbowBackgroundOn = true;
        w->keyColours.bg.colour = "red";
        w->grad1();
        // The rainbow tab's preview shows the key look; no border is added, because the keys'
        // border fragment starts empty.
        QCOMPARE(w->ui->demoLetter4Bg->styleSheet(), QStringLiteral("border-radius: 10px;background-color: red; "));
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(), QStringLiteral("border: 1px solid green;"));
        QCOMPARE(w->ui->aKeysMap5->styleSheet(), QStringLiteral("border: 1px solid green;"));
    }

    // With the border radio checked, moving the type slider builds only the
    // border.
    void borderTargetLeavesBackground()
    {
        auto w = th::makeMainWindow();
        // With the border radio checked, the type slider builds the border from borderWidth and
        // the border colour.
        w->ui->borderLeft->setChecked(true);
        w->keyColours.borderWidth = "3";
        w->keyColours.border.colour = "gold";
        w->ui->hoSlider1->setValue(0);
        QCOMPARE(w->keyColours.border.sheet, QStringLiteral("border-style:solid; border-width: 3px; border-color: gold;"));
        QCOMPARE(w->keyColours.border.type, 0);
        QCOMPARE(w->keyColours.bg.type, 1);
        QCOMPARE(w->keyColours.bg.sheet, kKeyStart);
        // The key labels combine the unchanged starting background with the new border: prefix,
        // then kKeyStart, then the solid gold border.
        QCOMPARE(w->keyBackgrounds.first()->styleSheet(),
                 QStringLiteral("border-radius: 10px;") + kKeyStart
                     + "border-style:solid; border-width: 3px; border-color: gold;");
    }

    void keyPressAndMouseoverPreviews()
    {
        auto w = th::makeMainWindow();
        w->keyPressColours.bg.colour = "red";
        w->ui->hoSlider2->setValue(0);
        // The key-press preview carries the key-press region's starting border text after its red
        // fill.
        QCOMPARE(w->ui->demoLetterCenterBG->styleSheet(),
                 QStringLiteral("border-radius: 10px;background-color: red; border-style:none; border-width:0px;  "
                                "border-color: transparent;"));
        w->mouseoverColours.bg.colour = "green";
        w->ui->hoSlider3->setValue(0);
        // The mouseover preview gets no border fragment; the letter label over it is checked to
        // keep its own transparent text style.
        QCOMPARE(w->ui->demoLetterRightBg->styleSheet(), QStringLiteral("border-radius: 10px;background-color: green; "));
        QCOMPARE(w->ui->demoLetter1_3->styleSheet(),
                 QStringLiteral("background-color: transparent; color: blue; font-size: 20pt; font-family: "
                                "Calibri;font-family: Calibri;"));
    }

    // The highlight preview, and the highlight switch with the background
    // and the Latin text colour but no border.
    void highlightPreviewAndSwitch()
    {
        auto w = th::makeMainWindow();
        // The border target is checked, so only the highlight border is rebuilt; the gold gradient
        // background is the highlight's starting one.
        w->ui->borderHi->setChecked(true);
        w->highlightColours.borderWidth = "4";
        w->ui->hoSlider4->setValue(0);
        const QString border = QStringLiteral("border-style:solid; border-width: 4px; border-color: gold;");
        const QString bg = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);");
        QCOMPARE(w->highlightColours.border.sheet, border);
        QCOMPARE(w->ui->demoLetterHiBg->styleSheet(), "border-radius: 10px;" + bg + border);
        // The golden highlight switch takes the background and the Latin text colour "color:
        // black;", never the border fragment.
        QCOMPARE(w->ui->goldenHighlight->styleSheet(), "border-radius: 10px;" + bg + "color: black;");
    }

    // The finished keys restyle the three drill letters.
    void finishedRestylesDrillLetters()
    {
        auto w = th::makeMainWindow();
        w->finishedColours.bg.colour = "pink";
        w->ui->hoSlider5->setValue(0);
        // All three drill letters get one and the same sheet: the finished background followed by
        // white 20pt text in a fixed font.
        const QString drill = QStringLiteral("border-radius: 10px;background-color: pink;  color: white; font-size: "
                                             "20pt; font-family: 'Arial Unicode MS'; ");
        QCOMPARE(w->ui->dem1->styleSheet(), drill);
        QCOMPARE(w->ui->dem2->styleSheet(), drill);
        QCOMPARE(w->ui->dem6->styleSheet(), drill);
    }

    // "Horizontal": the eight row bars and their two previews only.
    void lineBarsHorizontal()
    {
        auto w = th::makeMainWindow();
        w->ui->lhHorizontalRadio->setChecked(true);
        // Snapshot of a vertical bar, used to prove that "Horizontal" leaves every vertical bar
        // alone.
        const QString verticalBefore = w->verticalLineBars.first()->styleSheet();
        w->lineHighHBg.colour = "red";
        w->ui->hoSlider6->setValue(0);
        for (QLabel *bar : qAsConst(w->horizontalLineBars))
            QCOMPARE(bar->styleSheet(), QStringLiteral("background-color: red; "));
        // The two horizontal previews are liHordisplay and lineScreen1.
        QCOMPARE(w->ui->liHordisplay->styleSheet(), QStringLiteral("background-color: red; "));
        QCOMPARE(w->ui->lineScreen1->styleSheet(), QStringLiteral("background-color: red; "));
        for (QLabel *bar : qAsConst(w->verticalLineBars))
            QCOMPARE(bar->styleSheet(), verticalBefore);
    }

    // "Both": all 37 bars and the four previews take the vertical fragment,
    // and the horizontal one becomes its copy.
    void lineBarsBoth()
    {
        auto w = th::makeMainWindow();
        // "Both" is the line bars' starting target, so no radio needs checking here.
        QVERIFY(w->ui->lhBothRadio->isChecked());
        w->lineHighVBg.colour = "green";
        w->lineHighHBg.colour = "red";
        w->ui->hoSlider6->setValue(0);
        const QString green = QStringLiteral("background-color: green; ");
        // The two bar lists together hold 37 labels, and with "Both" every one of them gets the
        // vertical fragment.
        QCOMPARE(w->horizontalLineBars.size() + w->verticalLineBars.size(), 37);
        for (QLabel *bar : w->horizontalLineBars + w->verticalLineBars)
            QCOMPARE(bar->styleSheet(), green);
        for (QWidget *preview : {w->ui->liHordisplay, w->ui->lhVertDisplay, w->ui->lineScreen1, w->ui->lineScreen2})
            QCOMPARE(preview->styleSheet(), green);
        // The horizontal colour was set to red, yet the horizontal fragment ends up green, a copy
        // of the vertical one.
        QCOMPARE(w->lineHighHBg.sheet, green);
    }

    // The wallpaper label takes the two colour fragments alone; the quit and
    // hide buttons their fixed looks, and they still show as buttons: the
    // quit button draws as before, its dark red "X" on the button face (the
    // see-through background once filled both buttons black).
    void wallpaperLabelAndButtons()
    {
        auto w = th::makeMainWindow();
        // Within the button's rounded corners, which show what lies beneath.
        const auto face = [&w] {
            QPushButton *quit = w->ui->pbQuit;
            return quit->grab().toImage().copy(quit->rect().adjusted(2, 2, -2, -2));
        };
        const QImage quitBefore = face();
        w->wallpaperColours.bg.colour = "navy";
        w->ui->hoSlider7->setValue(0);
        // The button face must draw pixel for pixel as it did before the wallpaper restyle.
        QCOMPARE(face(), quitBefore);
        const QImage hide = w->ui->hideNonVitals->grab().toImage();
        // A pixel at the hide button's left edge, half-way down, must be light (lightness above
        // 200) rather than filled dark.
        QCOMPARE(QColor(hide.pixel(2, hide.height() / 2)).lightness() > 200, true);
        QCOMPARE(w->ui->wallpaper->styleSheet(), QStringLiteral("background-color: navy; "));
        QCOMPARE(w->ui->pbQuit->styleSheet(),
                 QStringLiteral("font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: transparent; "));
        QCOMPARE(w->ui->hideNonVitals->styleSheet(),
                 QStringLiteral("font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); background-color: transparent;"));
    }

    // The rainbow brush: its background on both preview keys.
    void rainbowBackgroundBrush()
    {
        auto w = th::makeMainWindow();
        // The colour text, with its odd spacing, is carried verbatim into the fragment, as the
        // expected sheets show.
        w->rainbowColours.bg.colour = "rgba(1, 2, 3, 255 ) ";
        w->ui->hoSlider8->setValue(0);
        const QString bg = QStringLiteral("border-radius: 10px;background-color: rgba(1, 2, 3, 255 ) ; ");
        QCOMPARE(w->rainbowColours.bg.sheet, QStringLiteral("background-color: rgba(1, 2, 3, 255 ) ; "));
        QCOMPARE(w->ui->demoLetter4Bg->styleSheet(), bg);
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(), bg);
        // The letter labels over the preview keep their transparent background and white text
        // after the rainbow background restyle.
        QCOMPARE(w->ui->demoLetter4English->styleSheet(),
                 QStringLiteral("background-color: transparent;color: white;font-size: 20pt; font-family: "
                                "Calibri;font-family: Calibri;"));
        QCOMPARE(w->ui->demoLetter2_2->styleSheet(),
                 QStringLiteral("background-color: transparent;color: white;font-size: 20pt; font-family: 'Arial "
                                "Unicode MS'; font-family: Arial Unicode MS;"));
    }

    // A letter radio: no fragment changes, only that letter group's colour,
    // and both previews show it.
    void rainbowLetterBrush_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("keysTabPreview");
        // Each row pairs a rainbow letter radio with its preview on the rainbow tab and its
        // preview on the keys tab.
        QTest::newRow("English") << "rainbowEnglish" << "demoLetter4English" << "demoLetter1_2";
        QTest::newRow("Uppercase") << "rainbowUppercase" << "demoLetter4UpperCase" << "demoLetter3_2";
        QTest::newRow("Lowercase") << "rainbowLowercase" << "demoLetter4LowerCase" << "demoLetter2_2";
    }

    void rainbowLetterBrush()
    {
        QFETCH(QString, radio);
        QFETCH(QString, preview);
        QFETCH(QString, keysTabPreview);
        auto w = th::makeMainWindow();
        th::find<QRadioButton>(w.get(), radio)->setChecked(true);
        const QString bgBefore = w->rainbowColours.bg.sheet;
        w->rainbowColours.bg.colour = "red";
        // With a letter radio checked, type 3 leaves both rainbow fragments as they were and only
        // sets the chosen group's text colour.
        w->ui->hoSlider8->setValue(3);
        QCOMPARE(w->rainbowColours.bg.sheet, bgBefore);
        QCOMPARE(w->rainbowColours.border.sheet, QString());
        const QString brush = QStringLiteral("color: red;");
        // The chosen letter group takes "color: red;", while the other two keep "color: white;".
        QCOMPARE(w->englishTextStyle, radio == "rainbowEnglish" ? brush : QStringLiteral("color: white;"));
        QCOMPARE(w->uppercaseTextStyle, radio == "rainbowUppercase" ? brush : QStringLiteral("color: white;"));
        QCOMPARE(w->lowercaseTextStyle, radio == "rainbowLowercase" ? brush : QStringLiteral("color: white;"));
        // Object names are converted to Latin-1 for sheetOf's char name. Both previews must then
        // carry the same sheet.
        QVERIFY(sheetOf(w.get(), preview.toLatin1()).contains("color: red;"));
        QCOMPARE(sheetOf(w.get(), keysTabPreview.toLatin1()), sheetOf(w.get(), preview.toLatin1()));
    }

    // The box radios choose the boxes; the headers take the background
    // alone with "Include Header".
    void gameBoxes_data()
    {
        QTest::addColumn<QString>("boxRadio");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("match");
        QTest::addColumn<bool>("entry");
        // "yourEntryCm_2" is the "Both" radio; the `header` column checks gamePlayCb, the "Include
        // Header" box.
        QTest::newRow("Both") << "yourEntryCm_2" << false << true << true;
        QTest::newRow("Both, headers") << "yourEntryCm_2" << true << true << true;
        QTest::newRow("Match This") << "matchThisCm" << false << true << false;
        QTest::newRow("Match This, header") << "matchThisCm" << true << true << false;
        QTest::newRow("Your Entry, header") << "yourEntryCm" << true << false << true;
    }

    void gameBoxes()
    {
        QFETCH(QString, boxRadio);
        QFETCH(bool, header);
        QFETCH(bool, match);
        QFETCH(bool, entry);
        auto w = th::makeMainWindow();
        th::find<QRadioButton>(w.get(), boxRadio)->setChecked(true);
        w->ui->gamePlayCb->setChecked(header);
        Ui::quorvane &f = *w->ui;
        // Starting sheets of the two game boxes and their two headers, so that any box not chosen
        // can be shown unchanged.
        const QString before[4] = {f.leMatchBg->styleSheet(), f.leUserBg->styleSheet(), f.matchThisBg->styleSheet(),
                                   f.yourEntryBg->styleSheet()};
        w->gamePlayColours.bg.colour = "teal";
        f.hoSlider27->setValue(0);
        // A chosen box gets the prefix, then the new background, then the game-play starting
        // border.
        const QString box = QStringLiteral("border-radius: 10px;background-color: teal; border: 1px solid #6e6e6e;");
        // A header takes only the background fragment, with no prefix or border, and only while
        // "Include Header" is checked.
        const QString head = QStringLiteral("background-color: teal; ");
        QCOMPARE(f.leMatchBg->styleSheet(), match ? box : before[0]);
        QCOMPARE(f.leUserBg->styleSheet(), entry ? box : before[1]);
        QCOMPARE(f.matchThisBg->styleSheet(), match && header ? head : before[2]);
        QCOMPARE(f.yourEntryBg->styleSheet(), entry && header ? head : before[3]);
    }

    // "On" keeps one 100 ms timer however often it is pressed; "Off" stops
    // it; the phase goes on where it stopped.
    void pulsateOnAndOff()
    {
        auto w = th::makeMainWindow();
        // A pulsateTimerId of 0 means that no pulsate timer is running.
        QCOMPARE(w->pulsateTimerId, 0);
        w->ui->pulsateOnGamePlay->click();
        QVERIFY(w->pulsateTimerId != 0);
        QVERIFY(w->ui->pulsateOnGamePlay->isChecked());
        // After "On", the dispatcher holds exactly one timer with this id.
        QCOMPARE(runningTimers(w.get()).count(w->pulsateTimerId), 1);
        const int runningBefore = runningTimers(w.get()).size();
        // Starting again while the timer runs must not register another timer; the count of
        // running timers stays the same.
        w->startPulsate();
        QCOMPARE(runningTimers(w.get()).size(), runningBefore);
        // The ticks are sent straight to the window with sendEvent, which runs its timer handler
        // without waiting the 100 ms. After two ticks the game-play stop reads "0.01".
        QTimerEvent tick(w->pulsateTimerId);
        QCoreApplication::sendEvent(w.get(), &tick);
        QCoreApplication::sendEvent(w.get(), &tick);
        QCOMPARE(w->gamePlayColours.stop, QStringLiteral("0.01"));
        const int id = w->pulsateTimerId;
        w->ui->pulsateOffGamePlay->click();
        QVERIFY(w->ui->pulsateOffGamePlay->isChecked());
        QCOMPARE(w->pulsateTimerId, 0);
        QVERIFY(!runningTimers(w.get()).contains(id));
        // "Off" removes the timer and leaves the stop where the last tick put it.
        QCOMPARE(w->gamePlayColours.stop, QStringLiteral("0.01"));
        w->startPulsate();
        QTimerEvent next(w->pulsateTimerId);
        QCoreApplication::sendEvent(w.get(), &next);
        // One more tick after the restart moves the stop on from "0.01" to "0.02", so the phase
        // resumes rather than starting over.
        QCOMPARE(w->gamePlayColours.stop, QStringLiteral("0.02"));
        // A second stop, with nothing running, leaves the id at 0.
        w->stopPulsate();
        w->stopPulsate();
        QCOMPARE(w->pulsateTimerId, 0);
    }

    // A type slider's move during a forward game puts the finished marks
    // and the golden highlight back over the restyled cells.
    void keysRestyleKeepsFinishedMarksAndHighlight()
    {
        auto w = th::makeMainWindow();
        // A forward game with two letters finished: the match box shows letter 2, and the golden
        // highlight is on.
        w->ui->rbVarious->setChecked(true);
        w->ui->rbForward_2->setChecked(true);
        w->forwardIndex = 2;
        w->correctCount = 2;
        w->ui->leMatch->setText(w->letters.at(2));
        w->goldenHighlightOn = true;
        w->keyColours.bg.colour = "red";
        w->ui->hoSlider1->setValue(0);
        // The finished cells are expected to hold the finished background fragment rather than the
        // new red key look.
        const QString finished = QStringLiteral("border-radius: 10px;") + w->finishedColours.bg.sheet;
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), finished);
        QCOMPARE(w->abcCellBackgrounds.at(1)->styleSheet(), finished);
        // Cell 2, the letter being matched, shows the highlight background. Cell 3, still ahead,
        // shows the new red key fill without a border.
        QCOMPARE(w->abcCellBackgrounds.at(2)->styleSheet(), QStringLiteral("border-radius: 10px;") + w->highlightColours.bg.sheet);
        QCOMPARE(w->abcCellBackgrounds.at(3)->styleSheet(), QStringLiteral("border-radius: 10px;background-color: red; "));
    }
};

STROVIC_TEST_MAIN(TestColoursGradients)
#include "tst_colours_gradients.moc"
