// The three colour presets, applied by a press on their preview labels:
// the members they write, the sliders they move (whose handlers run), a few
// of the labels they restyle, and that switching presets builds up nothing.

#include "form_lookup.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

QString sheetOf(quorvane &w, const char *name)
{
    QWidget *found = strovic::formWidget(*w.ui, name);
    if (!found)
        QTest::qFail(name, __FILE__, __LINE__);
    return found ? found->styleSheet() : QString();
}

void pressPreset(quorvane &w, const char *label)
{
    th::pressAt(&w, strovic::formWidget(*w.ui, label));
}

const QString kPreset1Border = QStringLiteral(
    "border-style:solid; border-width:10px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, "
    "radius: .1,fx:0.5, fy:0.5,   stop : 0 #ffd700, stop: .8 black);");
const QString kPreset1Background = QStringLiteral(
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffd700, stop: 1  black);");
const QString kPreset2Border = QStringLiteral(
    "border-style:solid; border-width:6px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
    "fx:0.5, fy:0.5, stop : 0 #ffd700, stop: .8  black);");
const QString kPreset2Background = QStringLiteral(
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #ffd700, "
    "stop: .6  black);");
const QString kPreset3Border = QStringLiteral(
    "border-style:solid; border-width:0px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
    "fx:0.5, fy:0.5, stop : 0 black, stop: .3  black);");
const QString kPreset3Background = QStringLiteral(
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 blue, "
    "stop: .3  black);");

} // namespace

class TestColoursPresets : public QObject
{
    Q_OBJECT

private slots:
    void presetWritesItsLook_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("keyColours"); // bg, bg grad, bg radial, bg radial grad, then the border's
        QTest::addColumn<QList<int>>("types");       // keyBgGradType, keyBorderGradType
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QList<int>>("sliders"); // slider1, hoSlider1, sliderBorderWidth1
        QTest::addColumn<QString>("bg");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QStringList>("pending");
        QTest::newRow("preset 1") << "theme1"
                                  << QStringList{"black", "#ffd700", "black", "#ffd700", "black", "#ffd700", "black",
                                                 "#ffd700"}
                                  << QList<int>{1, 5} << "10" << "1" << " color: white;" << "color: white;"
                                  << QList<int>{10, 5, 10} << kPreset1Background << kPreset1Border
                                  << QStringList{"0", "2"};
        QTest::newRow("preset 2") << "theme2"
                                  << QStringList{"black", "#ffd700", "black", "#ffd700", "black", "#ffd700", "black",
                                                 "#ffd700"}
                                  << QList<int>{4, 4} << "6" << ".6" << " color: yellow;" << "color: yellow;"
                                  << QList<int>{6, 4, 6} << kPreset2Background << kPreset2Border
                                  << QStringList{"2", "0"};
        QTest::newRow("preset 3") << "theme3"
                                  << QStringList{"black", "blue", "black", "blue", "black", "black", "black", "black"}
                                  << QList<int>{4, 1} << "0" << ".3" << " color: #65307f;" << "color: #00557f;"
                                  << QList<int>{3, 4, 0} << kPreset3Background << kPreset3Border
                                  << QStringList{"2", "2"};
    }

    void presetWritesItsLook()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, keyColours);
        QFETCH(QList<int>, types);
        QFETCH(QString, width);
        QFETCH(QString, stop);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QFETCH(QList<int>, sliders);
        QFETCH(QString, bg);
        QFETCH(QString, border);
        QFETCH(QStringList, pending);
        auto w = th::makeMainWindow();
        // Painted surfaces before the preset: every mode goes off.
        w->rainbowBorderOn = w->rainbowBackgroundOn = w->rainbowEnglishOn = true;
        w->rainbowLowercaseOn = w->rainbowUppercaseOn = true;
        w->rainbowKeyBorderSheets.fill(QStringLiteral("border: 3px dotted red;"));
        pressPreset(*w, label.toLatin1().constData());

        QCOMPARE((QStringList{w->keyBgColor, w->keyBgGradColor, w->keyBgRadialColor, w->keyBgRadialGradColor,
                              w->keyBorderColor, w->keyBorderGradColor, w->keyBorderRadialColor,
                              w->keyBorderRadialGradColor}),
                 keyColours);
        QCOMPARE((QList<int>{w->keyBgGradType, w->keyBorderGradType}), types);
        QCOMPARE(w->keyBorderWidth, width);
        QCOMPARE(w->keyGradStop, stop);
        QCOMPARE(w->englishTextStyle, english);
        QCOMPARE(w->uppercaseTextStyle, russian);
        QCOMPARE(w->lowercaseTextStyle, russian);
        QCOMPARE(w->matchFieldTextStyle, QStringLiteral("color: black;"));
        QCOMPARE(w->entryFieldTextStyle, QStringLiteral("color: black;"));
        QCOMPARE(w->gamePlayBgColor, QStringLiteral("transparent"));
        QCOMPARE(w->gamePlayBgGradColor, QStringLiteral("transparent"));
        QCOMPARE(w->gamePlayBgSheet,
                 QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 transparent, "
                                "stop: .5  transparent);"));
        QCOMPARE(w->gamePlayBorderSheet, QStringLiteral("border: 1px solid #6e6e6e;"));
        QCOMPARE((QList<int>{w->ui->slider1->value(), w->ui->hoSlider1->value(), w->ui->sliderBorderWidth1->value()}),
                 sliders);
        QCOMPARE(w->ui->spinBox1->value(), sliders[2]);
        QCOMPARE(w->keyBgSheet, bg);
        QCOMPARE(w->keyBorderSheet, border);
        QCOMPARE((QStringList{w->theme1BorderPending, w->theme2BorderPending}), pending);
        QVERIFY(!w->rainbowBorderOn && !w->rainbowBackgroundOn && !w->rainbowEnglishOn);
        QVERIFY(!w->rainbowLowercaseOn && !w->rainbowUppercaseOn);
        // The painted borders give way to the preset's.
        QCOMPARE(w->rainbowBorderSheet, border);
        QCOMPARE(w->rainbowKeyBorderSheets[53], border);
        QCOMPARE(w->rainbowEnglishTextStyles[0], english);
        QCOMPARE(w->rainbowLetterTextStyles[21], russian);

        // Key A, its Latin legend, its characters and the previews.
        const QString key = "border-radius: 10px;" + bg + border;
        QCOMPARE(sheetOf(*w, "bg1"), key);
        QCOMPARE(sheetOf(*w, "aKeysMap5"), key);
        QCOMPARE(sheetOf(*w, "demoLetter1Bg"), key);
        QCOMPARE(sheetOf(*w, "r1_3"), "background-color: transparent;" + english + "font-family: Calibri;");
        QCOMPARE(sheetOf(*w, "r22bg"), "border-radius: 10px;" + bg + (label == "theme3" ? border : QString()));
        QCOMPARE(sheetOf(*w, "r22_2"), russian + "font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "r22"), russian + "font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "underscore_left"), english + "font-family: Calibri;");
        QCOMPARE(sheetOf(*w, "demoLetter4LowerCase"),
                 "background-color: transparent;" + russian +
                     "font-size: 20pt; font-family: 'Arial Unicode MS'; font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "aKeysMap2"), "background-color: transparent;" + russian + "font-family: Arial Unicode MS;");
    }

    // Preset 3 also gives the wallpaper a gradient of its own.
    void thirdPresetPaintsTheWallpaper()
    {
        auto w = th::makeMainWindow();
        const QString sheet = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #00557f, stop: .3  #34004f);");
        pressPreset(*w, "theme1");
        QVERIFY(sheetOf(*w, "wallpaper") != sheet);
        pressPreset(*w, "theme3");
        QCOMPARE(w->wallpaperBgSheet, sheet);
        QCOMPARE(w->wallpaperBgGradType, 1);
        QCOMPARE(w->ui->hoSlider7->value(), 1);
        QCOMPARE(sheetOf(*w, "wallpaper"), sheet);
    }

    // With the keys' border target chosen, the background half's stop
    // reaches the border through the stop slider's handler; the next click
    // on the border radio puts the border half's stop and type back.
    void borderTargetTakesTheBackgroundStopUntilBorderIsClicked()
    {
        auto w = th::makeMainWindow();
        w->ui->borderLeft->click();
        pressPreset(*w, "theme1");
        QCOMPARE(w->theme1BorderPending, QStringLiteral("0"));
        QCOMPARE(w->ui->slider1->value(), 10);
        w->ui->borderLeft->click();
        QCOMPARE(w->theme1BorderPending, QStringLiteral("1"));
        QCOMPARE(w->ui->slider1->value(), 8);
        QCOMPARE(w->keyGradStop, QStringLiteral(".8"));
        QCOMPARE(w->keyBorderGradType, 5);
        QCOMPARE(w->ui->hoSlider1->value(), 5);
    }

    // Switching presets a thousand times leaves as many objects under the
    // main window as there were: the shadows a preset clears are replaced,
    // not added.
    void switchingPresetsBuildsNothingUp()
    {
        auto w = th::makeMainWindow();
        const char *presets[] = {"theme1", "theme2", "theme3"};
        pressPreset(*w, "theme3");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int before = w->findChildren<QObject *>().size();
        for (int i = 0; i < 1000; ++i)
            pressPreset(*w, presets[i % 3]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->findChildren<QObject *>().size(), before);
    }
};

STROVIC_TEST_MAIN(TestColoursPresets)
#include "tst_colours_presets.moc"
