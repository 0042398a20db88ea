// The border widths of seven colour regions: a slider for 0..10 and a spin
// box for the whole range, kept in step by one slot that writes the width
// text and rebuilds the region.

#include "harness.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using Text = Ref<strovic::WatchedText>;

struct WidthControls {
    int number;
    Text width;
};

const WidthControls kControls[] = {
    {1, REF(keyColours.borderWidth)},       {2, REF(keyPressColours.borderWidth)}, {3, REF(mouseoverColours.borderWidth)},
    {4, REF(highlightColours.borderWidth)}, {5, REF(wallpaperColours.borderWidth)}, {8, REF(rainbowColours.borderWidth)},
    {27, REF(gamePlayColours.borderWidth)},
};

Text widthOf(int number)
{
    for (const WidthControls &c : kControls)
        if (c.number == number)
            return c.width;
    return nullptr;
}

QSlider *widthSlider(quorvane *w, int number)
{
    return th::find<QSlider>(w, QStringLiteral("sliderBorderWidth%1").arg(number));
}

QSpinBox *widthSpinBox(quorvane *w, int number)
{
    return th::find<QSpinBox>(w, QStringLiteral("spinBox%1").arg(number));
}

const QString kKeyBorder45 = QStringLiteral(
    "border-style:solid; border-width:45px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, "
    "stop: .5  black);");

} // namespace

class TestColoursBorders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }

    void controlRanges()
    {
        auto w = th::makeMainWindow();
        for (const WidthControls &c : kControls) {
            QCOMPARE(widthSlider(w.get(), c.number)->maximum(), 10);
            QCOMPARE(widthSpinBox(w.get(), c.number)->maximum(), c.number == 5 ? 1500 : c.number == 27 ? 199 : 99);
            // The game boxes' resting border is 1 px wide; no other region
            // has a border at start.
            QCOMPARE(c.width(*w), QString::fromLatin1(c.number == 27 ? "1" : "0"));
        }
    }

    // A value from the spin box: the text, the slider at the value or at 10,
    // the spin box at the value.
    void spinBoxValues_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sliderValue");
        QTest::newRow("keys 0") << 1 << 0 << "0" << 0;
        QTest::newRow("keys 5") << 1 << 5 << "5" << 5;
        QTest::newRow("keys 10") << 1 << 10 << "10" << 10;
        QTest::newRow("keys 15") << 1 << 15 << "15" << 10;
        QTest::newRow("keys 99") << 1 << 99 << "99" << 10;
        QTest::newRow("key press 12") << 2 << 12 << "12" << 10;
        QTest::newRow("mouse-over 3") << 3 << 3 << "3" << 3;
        QTest::newRow("highlight 10") << 4 << 10 << "10" << 10;
        QTest::newRow("wallpaper 1000") << 5 << 1000 << "1000" << 10;
        QTest::newRow("wallpaper 1300") << 5 << 1300 << "1300" << 10;
        QTest::newRow("wallpaper 1500") << 5 << 1500 << "1500" << 10;
        QTest::newRow("rainbow 7") << 8 << 7 << "7" << 7;
        QTest::newRow("game play 199") << 27 << 199 << "199" << 10;
    }

    void spinBoxValues()
    {
        QFETCH(int, number);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, sliderValue);
        auto w = th::makeMainWindow();
        widthSlider(w.get(), number)->setValue(3);
        widthSpinBox(w.get(), number)->setValue(value);
        QCOMPARE(widthOf(number)(*w), text);
        QCOMPARE(widthSlider(w.get(), number)->value(), sliderValue);
        QCOMPARE(widthSpinBox(w.get(), number)->value(), value);
    }

    // A value from the slider moves the spin box with it, also down from a
    // spin box value above 10.
    void sliderValues_data()
    {
        QTest::addColumn<int>("number");
        for (const WidthControls &c : kControls)
            QTest::addRow("%d", c.number) << c.number;
    }

    void sliderValues()
    {
        QFETCH(int, number);
        auto w = th::makeMainWindow();
        widthSlider(w.get(), number)->setValue(6);
        QCOMPARE(widthSpinBox(w.get(), number)->value(), 6);
        QCOMPARE(widthOf(number)(*w), QStringLiteral("6"));
        widthSpinBox(w.get(), number)->setValue(45);
        QCOMPARE(widthSlider(w.get(), number)->value(), 10);
        widthSlider(w.get(), number)->setValue(9);
        QCOMPARE(widthSpinBox(w.get(), number)->value(), 9);
        QCOMPARE(widthOf(number)(*w), QStringLiteral("9"));
    }

    // The slot given a value beyond its controls: the largest width's text
    // and the controls at their ends; below zero "0" and the controls stay.
    void outOfRange_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spinValue");
        QTest::newRow("keys 100") << "sliderBorderWidth1_function" << 1 << 100 << "99" << 99;
        QTest::newRow("game play 200") << "sliderBorderWidth27_function" << 27 << 200 << "199" << 199;
        QTest::newRow("wallpaper 1501") << "sliderBorderWidth5_function" << 5 << 1501 << "1500" << 1500;
        QTest::newRow("keys -1") << "sliderBorderWidth1_function" << 1 << -1 << "0" << 4;
        QTest::newRow("rainbow -1") << "sliderBorderWidth8_function" << 8 << -1 << "0" << 4;
    }

    void outOfRange()
    {
        QFETCH(QString, slot);
        QFETCH(int, number);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, spinValue);
        auto w = th::makeMainWindow();
        widthSlider(w.get(), number)->setValue(4);
        QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData(), Q_ARG(int, value)));
        QCOMPARE(widthOf(number)(*w), text);
        QCOMPARE(widthSpinBox(w.get(), number)->value(), spinValue);
        QCOMPARE(widthSlider(w.get(), number)->value(), value < 0 ? 4 : 10);
        if (number == 8)
            QCOMPARE(w->rainbowBorderWidthValue, value);
    }

    // The keys' spin box above 10 with the border chosen: the border is built
    // last with the spin box's value, and every key shows it.
    void keysBorderFollowsSpinBox()
    {
        auto w = th::makeMainWindow();
        w->ui->borderLeft->click();
        w->ui->sliderBorderWidth1->setValue(3);
        w->ui->spinBox1->setValue(45);
        QCOMPARE(w->keyColours.borderWidth, QStringLiteral("45"));
        QCOMPARE(w->keyColours.border.sheet, kKeyBorder45);
        const QString key = QStringLiteral("border-radius: 10px;") + w->keyColours.bg.sheet + kKeyBorder45;
        for (QLabel *background : qAsConst(w->keyBackgrounds))
            QCOMPARE(background->styleSheet(), key);
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(), key);
        QCOMPARE(w->ui->aKeysMap5->styleSheet(), key);
        QCOMPARE(w->ui->demoLetter1_2->styleSheet(),
                 QStringLiteral("background-color: transparent; color: white;font-size: 20pt; font-family: "
                                "Calibri;font-family: Calibri;"));
        QCOMPARE(w->ui->aKeysMap4->styleSheet(),
                 QStringLiteral("background-color: transparent;color: white;font-family: Calibri;"));
    }

    // With the background chosen the width waits in its text; the border
    // takes it the next time it is built.
    void widthWaitsForTheBorder()
    {
        auto w = th::makeMainWindow();
        w->ui->spinBox1->setValue(45);
        QCOMPARE(w->keyColours.borderWidth, QStringLiteral("45"));
        QCOMPARE(w->keyColours.border.sheet, QString());
        w->ui->borderLeft->click();
        w->ui->hoSlider1->setValue(2);
        w->ui->hoSlider1->setValue(1);
        QCOMPARE(w->keyColours.border.sheet, kKeyBorder45);
    }

    // Letting go of the keys' width slider restyles every key once more,
    // painted keys included; the golden highlight comes back on top.
    void keysReleaseRestylesKeys()
    {
        auto w = th::makeMainWindow();
        for (QLabel *background : qAsConst(w->keyBackgrounds))
            background->setStyleSheet("painted");
        w->goldenHighlightOn = true;
        w->ui->leMatch->setText(w->letters.at(0));
        emit w->ui->sliderBorderWidth1->sliderReleased();
        const QString key = QStringLiteral("border-radius: 10px;") + w->keyColours.bg.sheet;
        const QString highlight = QStringLiteral("border-radius: 10px;") + w->highlightColours.bg.sheet;
        int highlighted = 0;
        for (QLabel *background : qAsConst(w->keyBackgrounds)) {
            if (background->styleSheet() == highlight)
                ++highlighted;
            else
                QCOMPARE(background->styleSheet(), key);
        }
        QCOMPARE(highlighted, 1);
    }

    // The rainbow brush's width: its own border, and the keys' previews in
    // the keys' own fragments.
    void rainbowWidth()
    {
        auto w = th::makeMainWindow();
        w->ui->rainbowBorder->setChecked(true);
        w->ui->spinBox8->setValue(7);
        QCOMPARE(w->rainbowBorderWidthValue, 7);
        QCOMPARE(w->rainbowColours.border.sheet,
                 QStringLiteral("border-style:solid; border-width:7px; border-color: qlineargradient(x1: 0, y1: 0, "
                                "x2: 0, y2: 1, stop: 0 black, stop: .5  black);"));
        QCOMPARE(w->ui->demoLetter1Bg->styleSheet(), QStringLiteral("border-radius: 10px;") + w->keyColours.bg.sheet);
        QCOMPARE(w->ui->demoLetter4Bg->styleSheet(),
                 QStringLiteral("border-radius: 10px;") + w->rainbowColours.bg.sheet + w->rainbowColours.border.sheet);
    }

    void keyPressAndMouseoverPreviews()
    {
        auto w = th::makeMainWindow();
        w->ui->borderCenter->click();
        w->ui->sliderBorderWidth2->setValue(2);
        QCOMPARE(w->ui->demoLetterCenterBG->styleSheet(),
                 QStringLiteral("border-radius: 10px;") + w->keyPressColours.bg.sheet
                     + "border-style:solid; border-width:2px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
                       "1, stop: 0 black, stop: .5  black);");
        QCOMPARE(w->ui->demoLetter1->styleSheet(),
                 QStringLiteral("background-color: transparent; color: blue;font-size: 20pt; font-family: "
                                "Calibri;font-family: Calibri;"));
        w->ui->borderRight->click();
        w->ui->sliderBorderWidth3->setValue(1);
        QCOMPARE(w->ui->demoLetterRightBg->styleSheet(),
                 QStringLiteral("border-radius: 10px;") + w->mouseoverColours.bg.sheet
                     + "border-style:solid; border-width:1px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
                       "1, stop: 0 gold, stop: .5  gold);");
    }

    // The wallpaper's controls carry the number 5 and build the wallpaper.
    void wallpaperWidth()
    {
        auto w = th::makeMainWindow();
        w->ui->borderWallpaper->click();
        w->ui->spinBox5->setValue(1300);
        const QString border = QStringLiteral(
            "border-style:solid; border-width:1300px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
            "0 transparent, stop: .5  transparent);");
        QCOMPARE(w->wallpaperColours.border.sheet, border);
        QCOMPARE(w->ui->wallpaper->styleSheet(), w->wallpaperColours.bg.sheet + border);
    }
};

STROVIC_TEST_MAIN(TestColoursBorders)
#include "tst_colours_borders.moc"
