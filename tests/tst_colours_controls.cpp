// The gradient controls of the colour panel: the stop sliders and their
// texts, the swap buttons, the background/border radios that put each
// target's own type and stop back on the sliders, and the gradient samples.

#include "harness.h"
#include "quorvane.h"
#include "region_looks.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using Text = Ref<strovic::WatchedText>;
using Number = Ref<strovic::WatchedNumber>;

QSlider *slider(quorvane *w, const QString &name)
{
    return th::find<QSlider>(w, name);
}

QRadioButton *radio(quorvane *w, const QString &name)
{
    return th::find<QRadioButton>(w, name);
}

// The four colours of one target, in the order base, gradient, radial,
// radial gradient.
struct Quad {
    GradientTarget &(*target)(quorvane &);
};

#define QUAD(target) Quad{[](quorvane &m) -> GradientTarget & { return m.target; }}

void paint(quorvane *w, const Quad &q)
{
    GradientTarget &t = q.target(*w);
    t.colour = QStringLiteral("C");
    t.gradColour = QStringLiteral("G");
    t.radialColour = QStringLiteral("RC");
    t.radialGradColour = QStringLiteral("RG");
}

QStringList colours(quorvane *w, const Quad &q)
{
    const GradientTarget &t = q.target(*w);
    return {t.colour, t.gradColour, t.radialColour, t.radialGradColour};
}

const QStringList kPainted{"C", "G", "RC", "RG"};
const QStringList kSwapped{"G", "C", "RG", "RC"};

} // namespace

class TestColoursControls : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }

    void stopTexts_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << ".1";
        QTest::newRow("4") << 4 << ".4";
        QTest::newRow("9") << 9 << ".9";
        QTest::newRow("10") << 10 << "1";
    }

    // The stop text goes into the region's stop and the checked target is
    // built with it; all three are compared at once, so that a failure
    // names each that differs.
    void stopTexts()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        auto w = th::makeMainWindow();
        w->ui->slider27->setValue(position);
        const QMap<QString, QString> got{
            {QStringLiteral("gamePlayColours.stop"), w->gamePlayColours.stop},
            {QStringLiteral("gamePlayColours.bg.sheet"), w->gamePlayColours.bg.sheet},
            {QStringLiteral("leMatchBg's sheet"), w->ui->leMatchBg->styleSheet()},
        };
        const QMap<QString, QString> want{
            {QStringLiteral("gamePlayColours.stop"), text},
            {QStringLiteral("gamePlayColours.bg.sheet"), regionLooks::background(27, 1, "white", "white", text)},
            {QStringLiteral("leMatchBg's sheet"), "border-radius: 10px;"
                                                       + regionLooks::background(27, 1, "white", "white", text)
                                                       + "border: 1px solid #6e6e6e;"},
        };
        TH_COMPARE_EACH(got, want);
    }

    // Position 0 is not remembered: the target keeps its last stop.
    void stopZeroIsNotRemembered()
    {
        auto w = th::makeMainWindow();
        for (int p = 4; p >= 0; --p)
            w->ui->slider1->setValue(p);
        QCOMPARE(w->keyColours.stop, QStringLiteral("0"));
        QCOMPARE(w->keyColours.bg.stopSlider, 1);
        w->ui->borderLeft->click();
        QCOMPARE(w->ui->slider1->value(), 5);
        w->ui->backgroundLeft->click();
        QCOMPARE(w->ui->slider1->value(), 1);
        QCOMPARE(w->keyColours.stop, QStringLiteral(".1"));
    }

    // Each target keeps its own type and stop; choosing it puts them back on
    // the region's sliders, and the other target keeps what it had.
    void targetsKeepTypeAndStop_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("typeSlider");
        QTest::addColumn<QString>("stopSlider");
        QTest::newRow("keys") << "backgroundLeft" << "borderLeft" << "hoSlider1" << "slider1";
        QTest::newRow("key press") << "backgroundCenter" << "borderCenter" << "hoSlider2" << "slider2";
        QTest::newRow("mouse-over") << "backgroundRight" << "borderRight" << "hoSlider3" << "slider3";
        QTest::newRow("highlight") << "backgroundHi" << "borderHi" << "hoSlider4" << "slider4";
        QTest::newRow("wallpaper") << "backgroundWallpaper" << "borderWallpaper" << "hoSlider7" << "slider7";
        QTest::newRow("game play") << "backgroundGamePlay" << "borderGamePlay" << "hoSlider27" << "slider27";
    }

    void targetsKeepTypeAndStop()
    {
        QFETCH(QString, background);
        QFETCH(QString, border);
        QFETCH(QString, typeSlider);
        QFETCH(QString, stopSlider);
        auto w = th::makeMainWindow();
        QSlider *type = slider(w.get(), typeSlider);
        QSlider *stop = slider(w.get(), stopSlider);
        radio(w.get(), background)->click();
        type->setValue(2);
        stop->setValue(3);
        radio(w.get(), border)->click();
        QVERIFY(radio(w.get(), border)->isChecked());
        QVERIFY(!radio(w.get(), background)->isChecked());
        QCOMPARE(type->value(), 1);
        QCOMPARE(stop->value(), 5);
        type->setValue(4);
        stop->setValue(7);
        radio(w.get(), background)->click();
        QVERIFY(radio(w.get(), background)->isChecked());
        QCOMPARE(type->value(), 2);
        QCOMPARE(stop->value(), 3);
        radio(w.get(), border)->click();
        QCOMPARE(type->value(), 4);
        QCOMPARE(stop->value(), 7);
    }

    // The members behind it, for the keys: the border target's type and
    // stop, and its sheet rebuilt with its own type.
    void keysTargetMembers()
    {
        auto w = th::makeMainWindow();
        w->ui->hoSlider1->setValue(2);
        w->ui->slider1->setValue(3);
        w->ui->borderLeft->click();
        QCOMPARE(w->keyColours.bg.type, 2);
        QCOMPARE(w->keyColours.bg.stopSlider, 3);
        QCOMPARE(w->keyColours.border.type, 1);
        QCOMPARE(w->keyColours.border.stopSlider, 5);
        QCOMPARE(w->keyColours.border.sheet,
                 QStringLiteral("border-style:solid; border-width:0px; border-color: qlineargradient(x1: 0, y1: 0, "
                                "x2: 0, y2: 1, stop: 0 black, stop: .5  black);"));
        QCOMPARE(w->keyColours.bg.sheet,
                 QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 black, stop: "
                                ".3  black);"));
    }

    // Clicking the radio already checked, with the sliders where they
    // belong, builds nothing.
    void sameTargetAgainBuildsNothing()
    {
        auto w = th::makeMainWindow();
        w->gamePlayColours.bg.sheet = "unchanged";
        w->ui->backgroundGamePlay->click();
        QCOMPARE(w->gamePlayColours.bg.sheet, QStringLiteral("unchanged"));
    }

    // A colour preset clicked before: the keys' border finishes at stop .8
    // with the repeating (preset 1) or centred (preset 2) radial; both
    // pending, the second wins.
    void keysBorderAfterPresets()
    {
        auto w = th::makeMainWindow();
        w->theme1BorderPending = "0";
        w->theme2BorderPending = "0";
        w->ui->borderLeft->click();
        QCOMPARE(w->ui->slider1->value(), 8);
        QCOMPARE(w->keyColours.stop, QStringLiteral(".8"));
        QCOMPARE(w->keyColours.border.type, 4);
        QCOMPARE(w->ui->hoSlider1->value(), 4);
        QCOMPARE(w->theme1BorderPending, QStringLiteral("1"));
        QCOMPARE(w->theme2BorderPending, QStringLiteral("1"));
        QCOMPARE(w->keyColours.border.sheet,
                 QStringLiteral("border-style:solid; border-width:0px; border-color: qradialgradient( cx: .5,  cy: "
                                ".5, radius: .5, fx:0.5, fy:0.5, stop : 0 black, stop: .8  black);"));
        // A marker already "1" does nothing more: the border keeps the stop
        // the learner gives it.
        w->ui->slider1->setValue(2);
        w->ui->borderLeft->click();
        QCOMPARE(w->ui->slider1->value(), 2);
        QCOMPARE(w->keyColours.stop, QStringLiteral(".2"));
        QCOMPARE(w->theme1BorderPending, QStringLiteral("1"));
    }

    void keysBorderTakesRainbowWidth()
    {
        auto w = th::makeMainWindow();
        w->ui->spinBox8->setValue(7);
        QCOMPARE(w->rainbowBorderWidthValue, 7);
        w->rainbowBorderOn = true;
        w->ui->borderLeft->click();
        QCOMPARE(w->ui->sliderBorderWidth1->value(), 7);
        QCOMPARE(w->ui->spinBox1->value(), 7);
        QCOMPARE(w->keyColours.borderWidth, QStringLiteral("7"));
    }

    // While the keys show the rainbow background, choosing the keys'
    // background puts the brush's background type on the keys' type slider;
    // the stop slider keeps the keys' own stop.
    void keysBackgroundTakesRainbowType()
    {
        auto w = th::makeMainWindow();
        w->ui->slider1->setValue(6);
        w->ui->borderLeft->click();
        w->rainbowBackgroundOn = true;
        w->rainbowColours.bg.type = 3;
        w->ui->backgroundLeft->click();
        QCOMPARE(w->ui->hoSlider1->value(), 3);
        QCOMPARE(w->keyColours.bg.type, 3);
        QCOMPARE(w->ui->slider1->value(), 6);
        QCOMPARE(w->keyColours.bg.stopSlider, 6);
        QCOMPARE(w->keyColours.stop, QStringLiteral(".6"));
    }

    // A swap exchanges the chosen target's two colour pairs; a second press
    // puts them back.
    void swapTwiceRestores_data()
    {
        QTest::addColumn<int>("region");
        for (int region : {1, 2, 3, 4, 5, 6, 7, 8, 27})
            QTest::addRow("%d", region) << region;
    }

    void swapTwiceRestores()
    {
        QFETCH(int, region);
        auto w = th::makeMainWindow();
        const Quad quads[] = {QUAD(keyColours.bg), QUAD(keyPressColours.bg), QUAD(mouseoverColours.bg), QUAD(highlightColours.bg),
                              QUAD(finishedColours.bg), QUAD(lineHighVBg), QUAD(wallpaperColours.bg), QUAD(rainbowColours.bg),
                              QUAD(gamePlayColours.bg)};
        const int at = region == 27 ? 8 : region - 1;
        paint(w.get(), quads[at]);
        QPushButton *swap = th::find<QPushButton>(w.get(), QStringLiteral("swapGradient%1").arg(region));
        swap->click();
        QCOMPARE(colours(w.get(), quads[at]), kSwapped);
        swap->click();
        QCOMPARE(colours(w.get(), quads[at]), kPainted);
    }

    void swapChoosesTarget_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("borderSwapped");
        QTest::newRow("key press border") << "borderCenter" << 2 << true;
        QTest::newRow("key press background") << "backgroundCenter" << 2 << false;
        QTest::newRow("highlight border") << "borderHi" << 4 << true;
        QTest::newRow("rainbow English takes the border") << "rainbowEnglish" << 8 << true;
        QTest::newRow("rainbow background") << "rainbowBackground" << 8 << false;
        QTest::newRow("game play border") << "borderGamePlay" << 27 << true;
    }

    void swapChoosesTarget()
    {
        QFETCH(QString, check);
        QFETCH(int, region);
        QFETCH(bool, borderSwapped);
        auto w = th::makeMainWindow();
        const Quad bg = region == 2 ? QUAD(keyPressColours.bg) : region == 4 ? QUAD(highlightColours.bg)
                      : region == 8 ? QUAD(rainbowColours.bg) : QUAD(gamePlayColours.bg);
        const Quad border = region == 2 ? QUAD(keyPressColours.border) : region == 4 ? QUAD(highlightColours.border)
                          : region == 8 ? QUAD(rainbowColours.border) : QUAD(gamePlayColours.border);
        paint(w.get(), bg);
        paint(w.get(), border);
        radio(w.get(), check)->setChecked(true);
        th::find<QPushButton>(w.get(), QStringLiteral("swapGradient%1").arg(region))->click();
        QCOMPARE(colours(w.get(), border), borderSwapped ? kSwapped : kPainted);
        QCOMPARE(colours(w.get(), bg), borderSwapped ? kPainted : kSwapped);
    }

    // "Both" swaps the vertical bars' colours only; "Horizontal" the
    // horizontal ones.
    void swapLineBars()
    {
        auto w = th::makeMainWindow();
        paint(w.get(), QUAD(lineHighVBg));
        paint(w.get(), QUAD(lineHighHBg));
        w->ui->swapGradient6->click();
        QCOMPARE(colours(w.get(), QUAD(lineHighVBg)), kSwapped);
        QCOMPARE(colours(w.get(), QUAD(lineHighHBg)), kPainted);
        w->ui->lhHorizontalRadio->setChecked(true);
        w->ui->swapGradient6->click();
        QCOMPARE(colours(w.get(), QUAD(lineHighVBg)), kSwapped);
        QCOMPARE(colours(w.get(), QUAD(lineHighHBg)), kSwapped);
    }

    // The keys' swap rebuilds the key sheet and restyles every key and cell.
    void swapKeysRestylesKeys()
    {
        auto w = th::makeMainWindow();
        w->keyColours.bg.colour = "red";
        w->ui->swapGradient1->click();
        const QString sheet = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 red, stop: .5  black);");
        QCOMPARE(w->keyColours.bg.sheet, sheet);
        QCOMPARE(w->keyBackgrounds.at(53)->styleSheet(), "border-radius: 10px;" + sheet);
        QCOMPARE(w->abcCellBackgrounds.at(93)->styleSheet(), "border-radius: 10px;" + sheet);
    }

    // The key-press swap restyles its preview and its letter, whose text
    // opens with a blank after the transparent background.
    void swapKeyPressPreview()
    {
        auto w = th::makeMainWindow();
        w->keyPressColours.bg.colour = "red";
        w->ui->swapGradient2->click();
        QCOMPARE(w->ui->demoLetterCenterBG->styleSheet(),
                 QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                "stop: 0 red, stop: .5  black);border-style:none; border-width:0px;  border-color: "
                                "transparent;"));
        QCOMPARE(w->ui->demoLetter1->styleSheet(),
                 QStringLiteral("background-color: transparent; color: blue;font-size: 20pt; font-family: "
                                "Calibri;font-family: Calibri;"));
    }

    // A click on sample k gives the checked target type k, moves the type
    // slider there and builds.
    void gradientSamples_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("typeSlider");
        QTest::addColumn<int>("type");
        QTest::newRow("keys background") << "backgroundLeft" << "grad13" << "hoSlider1" << 3;
        QTest::newRow("mouse-over border") << "borderRight" << "grad35" << "hoSlider3" << 5;
        QTest::newRow("highlight border") << "borderHi" << "grad40" << "hoSlider4" << 0;
        QTest::newRow("rainbow border") << "rainbowBorder" << "grad82" << "hoSlider8" << 2;
        QTest::newRow("game play background") << "backgroundGamePlay" << "grad274" << "hoSlider27" << 4;
        QTest::newRow("wallpaper border") << "borderWallpaper" << "grad71" << "hoSlider7" << 1;
        QTest::newRow("finished keys") << "" << "grad52" << "hoSlider5" << 2;
        QTest::newRow("line bars") << "" << "grad60" << "hoSlider6" << 0;
    }

    void gradientSamples()
    {
        QFETCH(QString, check);
        QFETCH(QString, sample);
        QFETCH(QString, typeSlider);
        QFETCH(int, type);
        auto w = th::makeMainWindow();
        if (!check.isEmpty())
            radio(w.get(), check)->setChecked(true);
        th::pressAt(w.get(), th::find<QLabel>(w.get(), sample));
        QCOMPARE(slider(w.get(), typeSlider)->value(), type);
        struct Expect {
            const char *check;
            Number member;
        };
        const Expect members[] = {{"backgroundLeft", REF(keyColours.bg.type)},
                                  {"borderRight", REF(mouseoverColours.border.type)},
                                  {"borderHi", REF(highlightColours.border.type)},
                                  {"rainbowBorder", REF(rainbowColours.border.type)},
                                  {"backgroundGamePlay", REF(gamePlayColours.bg.type)},
                                  {"borderWallpaper", REF(wallpaperColours.border.type)}};
        for (const Expect &e : members)
            if (check == QLatin1String(e.check))
                QCOMPARE(e.member(*w), type);
    }

    // The samples' builds show: the keys and cells take the sample's type.
    void keysSampleRestylesKeys()
    {
        auto w = th::makeMainWindow();
        th::pressAt(w.get(), w->ui->grad10);
        QCOMPARE(w->keyColours.bg.sheet, QStringLiteral("background-color: black; "));
        QCOMPARE(w->keyBackgrounds.at(0)->styleSheet(), QStringLiteral("border-radius: 10px;background-color: black; "));
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), QStringLiteral("border-radius: 10px;background-color: black; "));
    }

    // With a letter radio of the rainbow tab checked no type member is
    // written, but the slider still moves.
    void rainbowSampleWithLetterRadio()
    {
        auto w = th::makeMainWindow();
        w->ui->rainbowEnglish->setChecked(true);
        th::pressAt(w.get(), w->ui->grad83);
        QCOMPARE(w->ui->hoSlider8->value(), 3);
        QCOMPARE(w->rainbowColours.bg.type, 1);
        QCOMPARE(w->rainbowColours.border.type, 1);
    }

    // The keys' stop slider restyles the keys at every step; its release
    // puts the finished marks back on top.
    void keysStopSliderAndRelease()
    {
        auto w = th::makeMainWindow();
        w->ui->rbVarious->setChecked(true);
        w->ui->rbForward_2->setChecked(true);
        w->forwardIndex = 1;
        w->correctCount = 1;
        w->ui->slider1->setValue(2);
        const QString plain = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, "
                                             "x2: 0, y2: 1, stop: 0 black, stop: .2  black);");
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), plain);
        QCOMPARE(w->keyBackgrounds.at(0)->styleSheet(), plain);
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(), plain);
        emit w->ui->slider1->sliderReleased();
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), "border-radius: 10px;" + w->finishedColours.bg.sheet);
        QCOMPARE(w->abcCellBackgrounds.at(1)->styleSheet(), plain);
    }

    // The finished keys' stop slider re-marks the done cells at every step
    // only while the keys' stop is "1" or ".1".
    void finishedStopSliderMarks_data()
    {
        QTest::addColumn<QString>("keyStop");
        QTest::addColumn<bool>("marked");
        QTest::newRow(".5") << ".5" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow(".1") << ".1" << true;
    }

    void finishedStopSliderMarks()
    {
        QFETCH(QString, keyStop);
        QFETCH(bool, marked);
        auto w = th::makeMainWindow();
        w->ui->rbVarious->setChecked(true);
        w->ui->rbForward_2->setChecked(true);
        w->forwardIndex = 1;
        w->correctCount = 1;
        w->keyColours.stop = keyStop;
        w->abcCellBackgrounds.at(0)->setStyleSheet("old");
        w->ui->slider5->setValue(3);
        const QString finished = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, "
                                                "x2: 0, y2: 1, stop: 0 rgb(115, 115, 115), stop: .3  rgb(115, 115, "
                                                "115));");
        QCOMPARE(w->finishedColours.bg.sheet, finished.mid(int(qstrlen("border-radius: 10px;"))));
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), marked ? finished : QStringLiteral("old"));
        emit w->ui->slider5->sliderReleased();
        QCOMPARE(w->abcCellBackgrounds.at(0)->styleSheet(), finished);
    }
};

STROVIC_TEST_MAIN(TestColoursControls)
#include "tst_colours_controls.moc"
