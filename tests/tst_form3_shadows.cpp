// The Shadows panel and the game play panels as the form builds them: what
// each container holds, how its children stack, the shadow groups with their
// corner radios, the sliders, the swatches and the texts.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace formtest;

namespace {

// The documented tool tip forms besides the pickers'.
QString calibriTip(const QString &paragraph)
{
    // Wraps the given paragraph in the document tip with the body style written here; the rows
    // that use it differ only in that paragraph.
    return documentTip(" font-family:'Calibri'; font-weight:400; font-style:normal;", paragraph);
}

} // namespace

// Most slots only read from one shared Form. Slots that click radios build a Form of their own, so
// the shared one keeps its start state, which shadowGroup and gamePlayRadioGroups rely on.
class TestForm3Shadows : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and destroyed in cleanupTestCase, so it lives from before the first
    // slot until after the last.
    std::unique_ptr<Form> form;

private slots:
    // QtTest calls this once, before the first test slot and before any _data slot.
    void initTestCase() { form = std::make_unique<Form>(); }
    void cleanupTestCase() { form.reset(); }

    // QtTest pairs each slot with the slot of the same name plus "_data", and runs the plain slot
    // once for each row that the _data slot adds.
    void panels_data();
    void panels();
    void childClasses_data();
    void childClasses();
    void stackingOrder_data();
    void stackingOrder();
    void colourControlsOverlap_data();
    void colourControlsOverlap();
    void shadowGroup_data();
    void shadowGroup();
    void cornerRadiosAreExclusivePerGroup();
    void gamePlayRadioGroups_data();
    void gamePlayRadioGroups();
    void sliders_data();
    void sliders();
    void gamePlaySpinBox();
    void places_data();
    void places();
    void sheets_data();
    void sheets();
    void texts_data();
    void texts();
    void toolTips_data();
    void toolTips();
    void noControlTakesFocusByTab();
};

// The geometry is in parent coordinates. The shape is stored as an int so that it can be compared
// with int(frameShape()).
void TestForm3Shadows::panels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("shape");

    // x 1386, 1372, 1746 and 4010 lie beyond the 1211-wide window used in the screens test, so at
    // rest these panels are out of view.
    QTest::newRow("frameShadows") << "frameShadows" << "centralWidget" << QRect(1386, 2, 1210, 262) << int(QFrame::StyledPanel);
    QTest::newRow("frameGamePlayS") << "frameGamePlayS" << "centralWidget" << QRect(1372, 374, 444, 352) << int(QFrame::StyledPanel);
    QTest::newRow("frameGamePlayS_2") << "frameGamePlayS_2" << "centralWidget" << QRect(1746, 372, 444, 352) << int(QFrame::StyledPanel);
    QTest::newRow("frameGamePlayCM") << "frameGamePlayCM" << "centralWidget" << QRect(4010, 4, 979, 271) << int(QFrame::StyledPanel);
    QTest::newRow("frame_29") << "frame_29" << "frameShadows" << QRect(786, 20, 420, 106) << int(QFrame::StyledPanel);
    // The tag notes that this frame has no style sheet, which the sheets table checks as well;
    // here its frame shape is NoFrame.
    QTest::newRow("frame_13 (no sheet)") << "frame_13" << "frame_29" << QRect(4, 44, 77, 52) << int(QFrame::NoFrame);
    QTest::newRow("frame_10hkfjftjf") << "frame_10hkfjftjf" << "frame_35" << QRect(8, 44, 77, 52) << int(QFrame::NoFrame);
    QTest::newRow("frame_21") << "frame_21" << "frameGamePlayS" << QRect(68, 110, 312, 144) << int(QFrame::NoFrame);
    QTest::newRow("frame_22") << "frame_22" << "frameGamePlayS_2" << QRect(68, 110, 312, 144) << int(QFrame::NoFrame);
    QTest::newRow("frame_26") << "frame_26" << "frame_22" << QRect(166, 70, 77, 52) << int(QFrame::NoFrame);
    QTest::newRow("frameWallpaper_2") << "frameWallpaper_2" << "frameGamePlayCM" << QRect(366, 8, 605, 258) << int(QFrame::StyledPanel);
    QTest::newRow("frame_10") << "frame_10" << "frameWallpaper_2" << QRect(248, 16, 357, 30) << int(QFrame::Box);
    QTest::newRow("line_21") << "line_21" << "frameGamePlayCM" << QRect(356, 6, 3, 250) << int(QFrame::VLine);
}

// If the widget is not a QFrame, the cast gives null and QVERIFY ends the row before anything is
// dereferenced.
void TestForm3Shadows::panels()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(int, shape);
    auto *frame = qobject_cast<QFrame *>(widget(form->ui, name));
    QVERIFY(frame);
    // Every row names a parent, so parentWidget() is not expected to be null here.
    QCOMPARE(frame->parentWidget()->objectName(), parent);
    QCOMPARE(frame->geometry(), geometry);
    QCOMPARE(int(frame->frameShape()), shape);
}

// Each expected string lists class:count pairs, separated by blanks and in alphabetical order of
// class name, and it must match the string the kit builds exactly.
void TestForm3Shadows::childClasses_data()
{
    addShownColumns(RowNames::One, kClassCounts);
    QTest::newRow("frameShadows") << "frameShadows" << "QFrame:6 QLabel:17";
    QTest::newRow("frame_29") << "frame_29" << "QCheckBox:3 QFrame:3 QLabel:9 QSlider:3";
    QTest::newRow("frame_33") << "frame_33" << "QCheckBox:2 QFrame:2 QLabel:6 QSlider:2";
    QTest::newRow("frame_35") << "frame_35" << "QCheckBox:2 QFrame:2 QLabel:6 QSlider:2";
    QTest::newRow("frame_30") << "frame_30" << "QCheckBox:2 QFrame:2 QLabel:6 QSlider:2";
    QTest::newRow("frame_34") << "frame_34" << "QLabel:9 QSlider:1";
    QTest::newRow("frame_32") << "frame_32" << "QLabel:9 QSlider:1";
    QTest::newRow("frameGamePlayS") << "frameGamePlayS" << "QCheckBox:1 QFrame:1 QLabel:7";
    QTest::newRow("frameGamePlayS_2") << "frameGamePlayS_2" << "QCheckBox:1 QFrame:1 QLabel:3";
    QTest::newRow("frameGamePlayCM") << "frameGamePlayCM" << "QFrame:2 QLabel:8";
    // The busiest container: 27 labels alone, plus the only spin box in these panels.
    QTest::newRow("frameWallpaper_2") << "frameWallpaper_2" << "QCheckBox:1 QFrame:4 QLabel:27 QSlider:3 QSpinBox:1";
    QTest::newRow("frame_10") << "frame_10" << "QCheckBox:1 QRadioButton:2";
    QTest::newRow("frame_19") << "frame_19" << "QRadioButton:2";
    QTest::newRow("frame_27") << "frame_27" << "QRadioButton:3";
    QTest::newRow("frame_21") << "frame_21" << "QCheckBox:2 QFrame:2 QLabel:8 QSlider:2";
    QTest::newRow("frame_22") << "frame_22" << "QCheckBox:2 QFrame:2 QLabel:8 QSlider:2";
}

// This slot and its _data slot pass the same RowNames and kind, so the columns read here are the
// ones declared there.
void TestForm3Shadows::childClasses()
{
    compareShown(form->ui, RowNames::One, kClassCounts);
}

void TestForm3Shadows::stackingOrder_data()
{
    // Each row lists one container's children in a fixed sequence; swapping two names fails the
    // row even though both are present.
    addShownColumns(RowNames::One, kStacking);
    QTest::newRow("frameShadows") << "frameShadows"
        << QStringList{"imgStrovicKeyboard_2", "label_199", "label_241", "label_242", "label_243",
          "label_244", "frame_29", "frame_30", "frame_32", "frame_34", "frame_33", "frame_35",
          "label_200", "label_201", "label_256", "shadowTheme1", "shadowTheme3", "shadowTheme2",
          "textShadowColorBox", "label_278", "label_279", "shadowTheme4", "label_283"};
    QTest::newRow("frameGamePlayCM") << "frameGamePlayCM"
        << QStringList{"colorPickerD_8", "label_118", "label_252", "label_253", "label_254",
          "colorMadness_15", "line_21", "frameWallpaper_2", "label_257", "label_258"};
    QTest::newRow("frame_21") << "frame_21"
        << QStringList{"shadow1_2", "tsDisplayGpBg", "label_248", "sliderTsGpBg", "label_249", "label_238",
          "sliderTsGpText", "frame_20", "label_246", "tsGamePlayBg", "tsDisplayGpText",
          "frame_24", "tsGamePlayText", "label_247"};
    QTest::newRow("frame_22") << "frame_22"
        << QStringList{"shadow1_3", "tsDisplayGpBg_2", "label_261", "sliderTsGpBg_2", "label_262",
          "label_263", "sliderTsGpText_2", "frame_25", "label_264", "tsGamePlayBg_2",
          "tsDisplayGpText_2", "frame_26", "tsGamePlayText_2", "label_265"};
    QTest::newRow("frame_29") << "frame_29"
        << QStringList{"label_208", "frame_13", "textShadowEnglish", "textShadowEnglishDisplay",
          "sliderTextShadowEng", "label_207", "textShadowQuorvaneDisplay", "label_214",
          "textShadowQuorvane", "frame_14", "frame_11", "sliderTextShadowQrvKey", "label_210",
          "textShadowQuorvaneLowDisplay", "textShadowQuorvaneLow", "label_213",
          "sliderTextShadowQrvLowKey", "label_209"};
    QTest::newRow("frame_33") << "frame_33"
        << QStringList{"frame_15", "label_216", "textShadowQuorvaneAbcDisplay", "sliderTextShadowQrvLowAbc",
          "textShadowQuorvaneLowAbc", "label_211", "label_212", "textShadowQuorvaneAbc",
          "sliderTextShadowQrvAbc", "label_215", "textShadowQuorvaneLowAbcDisplay", "frame_12"};
    QTest::newRow("frame_35") << "frame_35"
        << QStringList{"label_240", "textShadowQuorvaneLowAbcBgDisplay", "textShadowQuorvaneAbcBg",
          "label_239", "sliderTextShadowLowAbcBg", "frame_10hkfjftjf",
          "textShadowQuorvaneLowAbcBg", "sliderTextShadowAbcBg",
          "textShadowQuorvaneAbcBgDisplay", "label_205", "label_206", "frame_23"};
    QTest::newRow("frame_30") << "frame_30"
        << QStringList{"frame_9", "sliderTextShadowKeyboardBg", "label_203", "shadowKeys",
          "textShadowEnglishBgDisplay", "label_204", "sliderTextShadowKeyboardBg_2",
          "label_273", "frame_31", "shadowKeys_2", "textShadowEnglishBgDisplay_2", "label_274"};
    QTest::newRow("frame_34") << "frame_34"
        << QStringList{"bottomLeftLabQrvKey_3", "bottomRightLabQrvKey_4", "topRightLabQrvKey_3",
          "bottomRightLabQrvKey_5", "upAndDown1_2", "label_276", "label_277", "sliderTricks",
          "label_291", "label_292"};
    QTest::newRow("frame_32") << "frame_32"
        << QStringList{"bottomLeftLabQrvKey_2", "bottomRightLabQrvKey_2", "topRightLabQrvKey_2",
          "bottomRightLabQrvKey_3", "upAndDown1", "label_269", "label_275", "sliderTricks_2",
          "label_293", "label_294"};
    QTest::newRow("frameGamePlayS") << "frameGamePlayS"
        << QStringList{"imgStrovicKeyboard_3", "frame_21", "colorPicker30", "label_335", "colorPickerD_18",
          "label_255", "label_336", "label_337", "matchThisCb"};
    QTest::newRow("frameGamePlayS_2") << "frameGamePlayS_2"
        << QStringList{"imgStrovicKeyboard_5", "label_280", "label_281", "frame_22", "yourEntryCb"};
    QTest::newRow("frame_10") << "frame_10"
        << QStringList{"pulsateOnGamePlay", "pulsateOffGamePlay", "animateGradientBothGamePlay"};
    QTest::newRow("frame_27") << "frame_27"
        << QStringList{"matchThisCm", "yourEntryCm", "yourEntryCm_2"};
}

void TestForm3Shadows::stackingOrder()
{
    compareShown(form->ui, RowNames::One, kStacking);
}

void TestForm3Shadows::colourControlsOverlap_data()
{
    // frameWallpaper_2 has no raise list: where two of its children overlap,
    // the one created later lies above.
    QTest::addColumn<QString>("lower");
    // Each row names two children of frameWallpaper_2 whose rectangles overlap; the first must lie
    // lower in the stack than the second.
    QTest::addColumn<QString>("upper");

    // The border slider lies under its three digit labels, while slider27 lies above its own
    // three; the two sliders therefore stand in opposite order to their scale labels.
    QTest::newRow("border width slider under its 0") << "sliderBorderWidth27" << "label_307";
    QTest::newRow("border width slider under its 5") << "sliderBorderWidth27" << "label_330";
    QTest::newRow("border width slider under its 10") << "sliderBorderWidth27" << "label_332";
    QTest::newRow("stop slider over its 0") << "label_334" << "slider27";
    QTest::newRow("stop slider over its 5") << "label_327" << "slider27";
    QTest::newRow("stop slider over its 10") << "label_325" << "slider27";
    QTest::newRow("Animate Gradient over the pulse box") << "frame_10" << "label_296";
    QTest::newRow("character picker over Character") << "label_245" << "colorPicker29";
    QTest::newRow("flag over Character") << "label_245" << "imgRussianGp";
    QTest::newRow("note over the target-field box") << "frame_27" << "label_197";
    QTest::newRow("note over the rule") << "line_31" << "label_197";
    QTest::newRow("Include Header over the target-field box") << "frame_27" << "gamePlayCb";
}

// Checking the overlap keeps every row meaningful: for widgets that do not overlap, their stack
// order would not be visible.
void TestForm3Shadows::colourControlsOverlap()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QWidget *below = widget(form->ui, lower);
    QWidget *above = widget(form->ui, upper);
    QVERIFY(below && above);
    // Both must be direct children of the one container, since stack order is only compared among
    // siblings.
    QCOMPARE(below->parentWidget(), form->ui.frameWallpaper_2);
    QCOMPARE(above->parentWidget(), form->ui.frameWallpaper_2);
    QVERIFY(below->geometry().intersects(above->geometry()));
    // A smaller stackIndex is taken to mean lower in the stack.
    QVERIFY(stackIndex(below) < stackIndex(above));
}

// One row per shadow group. Each row gives the frame that holds the group, its check box, the
// colour swatch with its exact sheet, the corner frame, the suffix of the corner widgets' names,
// the slider, and the labels at the slider's two ends.
void TestForm3Shadows::shadowGroup_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("swatchSheet");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("digit5");
    QTest::addColumn<QString>("digit1");

    // a and b differ only in the blanks after the colon, two against three; sheets are compared
    // exactly, so each swatch has to be given the right one.
    const QString a = "background-color:  #484848;";
    const QString b = "background-color:   #484848;";
    QTest::newRow("English legends") << "frame_29" << "textShadowEnglish" << "textShadowEnglishDisplay" << a << "frame_13" << "Eng" << "sliderTextShadowEng" << "label_207" << "label_208";
    QTest::newRow("upper-case legends") << "frame_29" << "textShadowQuorvane" << "textShadowQuorvaneDisplay" << b << "frame_11" << "QrvKey" << "sliderTextShadowQrvKey" << "label_209" << "label_210";
    QTest::newRow("lower-case legends") << "frame_29" << "textShadowQuorvaneLow" << "textShadowQuorvaneLowDisplay" << b << "frame_14" << "QrvLowKey" << "sliderTextShadowQrvLowKey" << "label_213" << "label_214";
    QTest::newRow("upper-case ABC letters") << "frame_33" << "textShadowQuorvaneAbc" << "textShadowQuorvaneAbcDisplay" << b << "frame_12" << "QrvAbc" << "sliderTextShadowQrvAbc" << "label_211" << "label_212";
    QTest::newRow("lower-case ABC letters") << "frame_33" << "textShadowQuorvaneLowAbc" << "textShadowQuorvaneLowAbcDisplay" << b << "frame_15" << "QrvLowAbc" << "sliderTextShadowQrvLowAbc" << "label_216" << "label_215";
    QTest::newRow("upper-case ABC tiles") << "frame_35" << "textShadowQuorvaneAbcBg" << "textShadowQuorvaneAbcBgDisplay" << a << "frame_10hkfjftjf" << "Abc" << "sliderTextShadowAbcBg" << "label_205" << "label_206";
    QTest::newRow("lower-case ABC tiles") << "frame_35" << "textShadowQuorvaneLowAbcBg" << "textShadowQuorvaneLowAbcBgDisplay" << b << "frame_23" << "LowAbc" << "sliderTextShadowLowAbcBg" << "label_239" << "label_240";
    // The suffix is empty, so this group's corner widgets are named topLeft, topLeftLab and so on,
    // without a tag; the even-keys group that follows uses "_2".
    QTest::newRow("odd keys") << "frame_30" << "shadowKeys" << "textShadowEnglishBgDisplay" << a << "frame_9" << "" << "sliderTextShadowKeyboardBg" << "label_204" << "label_203";
    QTest::newRow("even keys") << "frame_30" << "shadowKeys_2" << "textShadowEnglishBgDisplay_2" << a << "frame_31" << "_2" << "sliderTextShadowKeyboardBg_2" << "label_274" << "label_273";
    QTest::newRow("Match This text") << "frame_21" << "tsGamePlayText" << "tsDisplayGpText" << a << "frame_20" << "GpText" << "sliderTsGpText" << "label_248" << "label_238";
    QTest::newRow("Match This box") << "frame_21" << "tsGamePlayBg" << "tsDisplayGpBg" << b << "frame_24" << "GpBg" << "sliderTsGpBg" << "label_249" << "label_247";
    QTest::newRow("Your Entry text") << "frame_22" << "tsGamePlayText_2" << "tsDisplayGpText_2" << a << "frame_25" << "GpText_2" << "sliderTsGpText_2" << "label_261" << "label_263";
    QTest::newRow("Your Entry box") << "frame_22" << "tsGamePlayBg_2" << "tsDisplayGpBg_2" << b << "frame_26" << "GpBg_2" << "sliderTsGpBg_2" << "label_262" << "label_265";
}

void TestForm3Shadows::shadowGroup()
{
    QFETCH(QString, frame);
    QFETCH(QString, toggle);
    QFETCH(QString, swatch);
    QFETCH(QString, swatchSheet);
    QFETCH(QString, corner);
    QFETCH(QString, suffix);
    QFETCH(QString, slider);
    QFETCH(QString, digit5);
    QFETCH(QString, digit1);
    const Ui::quorvane &ui = form->ui;

    auto *box = qobject_cast<QCheckBox *>(widget(ui, toggle));
    QVERIFY(box);
    QCOMPARE(box->parentWidget()->objectName(), frame);
    // Unchecked at start; this holds because the slots that click anything work on a Form of their
    // own.
    QVERIFY(!box->isChecked());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);

    auto *sw = qobject_cast<QLabel *>(widget(ui, swatch));
    QVERIFY(sw);
    QCOMPARE(sw->size(), QSize(26, 26));
    QCOMPARE(sw->styleSheet(), swatchSheet);
    QCOMPARE(sw->text(), QString());

    auto *s = qobject_cast<QSlider *>(widget(ui, slider));
    QVERIFY(s);
    QCOMPARE(s->parentWidget()->objectName(), frame);
    QCOMPARE(s->orientation(), Qt::Vertical);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), 4);
    // Range 0..4 with the value at 2, the middle. A page step of 5 is wider than the range, so one
    // page step from 2 is clamped to 4 or 0.
    QCOMPARE(s->value(), 2);
    QCOMPARE(s->pageStep(), 5);
    QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(s->size(), QSize(27, 85));
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);

    // The labels read "5" and "1" while the range is 0..4; only their text and their order from
    // top to bottom are pinned.
    QCOMPARE(qobject_cast<QLabel *>(widget(ui, digit5))->text(), QString("5"));
    QCOMPARE(qobject_cast<QLabel *>(widget(ui, digit1))->text(), QString("1"));
    // The top digit stands above the slider's top end, the bottom one at its foot.
    QVERIFY(widget(ui, digit5)->y() < widget(ui, digit1)->y());

    // The corner frame: four radios at its edges, four pictures between them,
    // bottom-right checked.
    QWidget *cf = widget(ui, corner);
    QVERIFY(cf);
    QCOMPARE(cf->parentWidget()->objectName(), frame);
    QCOMPARE(cf->size(), QSize(77, 52));
    // Exactly four labels and four radios, with nothing else inside the corner frame.
    QCOMPARE(classCounts(cf), QString("QLabel:4 QRadioButton:4"));
    // Radios sit at x 2 and x 62, the pictures between them at x 18 and x 40, all at y 6/5 on top
    // and y 30 below; every picture is 19x19.
    const struct { const char *word; QPoint radio; QPoint picture; } corners[] = {
        {"topLeft", {2, 6}, {18, 5}}, {"topRight", {62, 6}, {40, 5}},
        {"bottomLeft", {2, 30}, {18, 30}}, {"bottomRight", {62, 30}, {40, 30}},
    };
    for (const auto &c : corners) {
        const QString word = QString::fromLatin1(c.word);
        // Names are built from the corner word and the suffix: "bottomRight" + "QrvKey" gives
        // "bottomRightQrvKey", and the picture is "bottomRightLabQrvKey".
        auto *radio = qobject_cast<QRadioButton *>(widget(ui, word + suffix));
        auto *picture = qobject_cast<QLabel *>(widget(ui, word + "Lab" + suffix));
        QVERIFY2(radio && picture, qPrintable(word + suffix));
        QCOMPARE(radio->parentWidget(), cf);
        QCOMPARE(picture->parentWidget(), cf);
        QCOMPARE(radio->pos(), c.radio);
        QCOMPARE(picture->geometry(), QRect(c.picture, QSize(19, 19)));
        // Only bottomRight starts checked; the other three must be off.
        QCOMPARE(radio->isChecked(), word == "bottomRight");
        QCOMPARE(radio->text(), QString());
        QCOMPARE(radio->focusPolicy(), Qt::NoFocus);
        QCOMPARE(picture->styleSheet(), QString("color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";"));
        QVERIFY(!picture->hasScaledContents());
    }
}

// Clicking changes check state, so a Form of its own is used; the shared form would otherwise keep
// topLeftEng checked, and shadowGroup expects bottomRight.
void TestForm3Shadows::cornerRadiosAreExclusivePerGroup()
{
    Form fresh;
    const Ui::quorvane &ui = fresh.ui;
    // Auto-exclusive radio buttons are exclusive only among siblings with the same parent, so this
    // click may uncheck only bottomRightEng in frame_13.
    ui.topLeftEng->click();
    QVERIFY(ui.topLeftEng->isChecked());
    QVERIFY(!ui.bottomRightEng->isChecked());
    // Other groups keep their own corner, also the one next door in frame_29.
    QVERIFY(ui.bottomRightQrvKey->isChecked());
    QVERIFY(ui.bottomRight->isChecked());
    QVERIFY(ui.bottomRightGpText->isChecked());

    // topRight_2 and bottomRight_2 live in frame_31 (suffix "_2"), bottomRight in frame_9 (empty
    // suffix), so the click must leave frame_9 alone.
    ui.topRight_2->click();
    QVERIFY(!ui.bottomRight_2->isChecked());
    QVERIFY(ui.bottomRight->isChecked());
}

void TestForm3Shadows::gamePlayRadioGroups_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QString>("checked");

    // The radios of each box, and the one that starts checked.
    QTest::newRow("pulse") << "frame_10" << QStringList{"pulsateOnGamePlay", "pulsateOffGamePlay"} << "pulsateOffGamePlay";
    QTest::newRow("target part") << "frame_19" << QStringList{"borderGamePlay", "backgroundGamePlay"} << "backgroundGamePlay";
    QTest::newRow("target fields") << "frame_27" << QStringList{"matchThisCm", "yourEntryCm", "yourEntryCm_2"} << "yourEntryCm_2";
}

void TestForm3Shadows::gamePlayRadioGroups()
{
    QFETCH(QString, box);
    QFETCH(QStringList, radios);
    QFETCH(QString, checked);
    // A Form per row, because the click below would change the start state for the next row.
    Form fresh;
    for (const QString &name : radios) {
        auto *r = qobject_cast<QRadioButton *>(widget(fresh.ui, name));
        QVERIFY(r);
        QCOMPARE(r->parentWidget()->objectName(), box);
        QCOMPARE(r->isChecked(), name == checked);
    }
    // Checking another radio of the box unchecks the start one, and nothing
    // outside the box.
    const QString other = radios.first() == checked ? radios.last() : radios.first();
    // The cast is not checked here, because the loop above has already verified every name in the
    // row as a QRadioButton.
    qobject_cast<QRadioButton *>(widget(fresh.ui, other))->click();
    QVERIFY(!qobject_cast<QRadioButton *>(widget(fresh.ui, checked))->isChecked());
    // Radios in other parents keep their start checks.
    QVERIFY(fresh.ui.bottomRightGpBg->isChecked());
    QVERIFY(fresh.ui.backgroundCenter->isChecked());
    // The check box beside the pulse radios is not part of their group.
    QVERIFY(!fresh.ui.animateGradientBothGamePlay->isChecked());
}

void TestForm3Shadows::sliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("tickInterval");
    QTest::addColumn<QRect>("geometry");

    // The two tricks sliders differ only by one pixel in x; both run 0..2 and start at 0.
    QTest::newRow("sliderTricks") << "sliderTricks" << int(Qt::Vertical) << 0 << 2 << 0 << 5 << 0 << QRect(94, 14, 27, 85);
    QTest::newRow("sliderTricks_2") << "sliderTricks_2" << int(Qt::Vertical) << 0 << 2 << 0 << 5 << 0 << QRect(93, 14, 27, 85);
    QTest::newRow("hoSlider27") << "hoSlider27" << int(Qt::Horizontal) << 0 << 5 << 1 << 10 << 0 << QRect(380, 79, 141, 27);
    // hoSlider27 (0..5, starting at 1) has a tick interval of 0, while slider27 and the border
    // slider (0..10) draw a tick at every step.
    QTest::newRow("slider27") << "slider27" << int(Qt::Horizontal) << 0 << 10 << 5 << 10 << 1 << QRect(380, 139, 141, 27);
    QTest::newRow("sliderBorderWidth27") << "sliderBorderWidth27" << int(Qt::Horizontal) << 0 << 10 << 0 << 10 << 1 << QRect(380, 209, 141, 27);
    QTest::newRow("sliderTsGpBg_2") << "sliderTsGpBg_2" << int(Qt::Vertical) << 0 << 4 << 2 << 5 << 0 << QRect(270, 40, 27, 85);
}

void TestForm3Shadows::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(int, tickInterval);
    QFETCH(QRect, geometry);
    auto *s = qobject_cast<QSlider *>(widget(form->ui, name));
    QVERIFY(s);
    QCOMPARE(int(s->orientation()), orientation);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    // The position must equal the value, so the form leaves no slider position apart from its
    // value.
    QCOMPARE(s->sliderPosition(), value);
    QCOMPARE(s->singleStep(), 1);
    QCOMPARE(s->pageStep(), pageStep);
    // Every slider in the table draws its ticks above, whatever its orientation.
    QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(s->tickInterval(), tickInterval);
    QVERIFY(!s->invertedAppearance());
    QCOMPARE(s->geometry(), geometry);
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);
}

void TestForm3Shadows::gamePlaySpinBox()
{
    // The one control in these panels that takes focus by click. Its range 0..199 matches the
    // "Range: 0-199" caption that the texts table pins on label_326.
    QSpinBox *spin = form->ui.spinBox27;
    QCOMPARE(spin->parentWidget(), form->ui.frameWallpaper_2);
    QCOMPARE(spin->geometry(), QRect(541, 207, 42, 22));
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 199);
    QCOMPARE(spin->value(), 0);
    QVERIFY(spin->isEnabled());
    QVERIFY(!spin->isReadOnly());
    QCOMPARE(spin->focusPolicy(), Qt::ClickFocus);
}

void TestForm3Shadows::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("textShadowColorBox") << "textShadowColorBox" << "frameShadows" << QRect(580, 62, 45, 45);
    QTest::newRow("shadowTheme4") << "shadowTheme4" << "frameShadows" << QRect(396, 158, 50, 27);
    // The row tags name the detail that sets a widget apart from its look-alikes: label_209 is 10
    // wide where label_211 is 6.
    QTest::newRow("label_209 is 10 wide") << "label_209" << "frame_29" << QRect(246, 6, 10, 16);
    QTest::newRow("label_274 at y 7") << "label_274" << "frame_30" << QRect(246, 7, 8, 16);
    QTest::newRow("label_211 is 6 wide") << "label_211" << "frame_33" << QRect(100, 6, 6, 16);
    QTest::newRow("textShadowQuorvaneLowAbcBg") << "textShadowQuorvaneLowAbcBg" << "frame_35" << QRect(160, 12, 48, 32);
    QTest::newRow("bottomRightLabQrvKey_4") << "bottomRightLabQrvKey_4" << "frame_34" << QRect(23, 64, 19, 19);
    QTest::newRow("label_293") << "label_293" << "frame_32" << QRect(64, 26, 32, 13);
    QTest::newRow("colorPicker30") << "colorPicker30" << "frameGamePlayS" << QRect(202, 66, 45, 45);
    QTest::newRow("imgStrovicKeyboard_5") << "imgStrovicKeyboard_5" << "frameGamePlayS_2" << QRect(60, -2, 328, 72);
    // A 6x4 label, given a red background and no border radius in the sheets table.
    QTest::newRow("label_337") << "label_337" << "frameGamePlayS" << QRect(16, 80, 6, 4);
    QTest::newRow("shadow1_3") << "shadow1_3" << "frame_22" << QRect(8, 26, 294, 112);
    QTest::newRow("label_252") << "label_252" << "frameGamePlayCM" << QRect(100, 108, 152, 37);
    QTest::newRow("label_331") << "label_331" << "frameWallpaper_2" << QRect(0, 67, 84, 20);
    QTest::newRow("colorPicker27") << "colorPicker27" << "frameWallpaper_2" << QRect(42, 91, 45, 45);
    QTest::newRow("label_333") << "label_333" << "frameWallpaper_2" << QRect(192, 67, 79, 20);
    QTest::newRow("colorPickerGradBottom27") << "colorPickerGradBottom27" << "frameWallpaper_2" << QRect(186, 91, 45, 45);
    QTest::newRow("label_329") << "label_329" << "frameWallpaper_2" << QRect(94, 126, 87, 16);
    QTest::newRow("frame_19") << "frame_19" << "frameWallpaper_2" << QRect(188, 174, 108, 58);
    QTest::newRow("borderGamePlay") << "borderGamePlay" << "frame_19" << QRect(4, 36, 93, 17);
    QTest::newRow("grad275") << "grad275" << "frameWallpaper_2" << QRect(502, 47, 25, 25);
    QTest::newRow("label_325") << "label_325" << "frameWallpaper_2" << QRect(510, 123, 17, 17);
    QTest::newRow("label_326") << "label_326" << "frameWallpaper_2" << QRect(522, 231, 79, 16);
    QTest::newRow("imgRussianGp") << "imgRussianGp" << "frameWallpaper_2" << QRect(178, 10, 36, 25);
    // y -4 puts this label partly above its parent's top edge; geometry keeps the negative value
    // as it is.
    QTest::newRow("label_296") << "label_296" << "frameWallpaper_2" << QRect(252, -4, 147, 21);
    QTest::newRow("animateGradientBothGamePlay") << "animateGradientBothGamePlay" << "frame_10" << QRect(164, 6, 181, 17);
    QTest::newRow("yourEntryCm_2") << "yourEntryCm_2" << "frame_27" << QRect(9, 58, 82, 17);
}

void TestForm3Shadows::places()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QWidget *w = widget(form->ui, name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
}

void TestForm3Shadows::sheets_data()
{
    // Sheets are compared as whole strings, blank lines and blanks included.
    addShownColumns(RowNames::One, kSheet);

    QTest::newRow("frameShadows") << "frameShadows" << "background-color: rgb(255, 255, 255);";
    QTest::newRow("frame_29") << "frame_29" << "\nbackground-color: rgb(255, 255, 255);";
    // A widget with no sheet is expected to read "".
    QTest::newRow("frame_30 has none") << "frame_30" << "";
    QTest::newRow("frame_13 has none") << "frame_13" << "";
    QTest::newRow("frame_11") << "frame_11" << "background-color:white;";
    // Both background colours are present, in this order; the check is on the text alone, so both
    // lines and their order must stay.
    QTest::newRow("shadowTheme2") << "shadowTheme2" << "background-color: rgb(255, 255, 0);\nbackground-color: rgb(170, 0, 0);";
    QTest::newRow("shadowTheme4") << "shadowTheme4" << " \nbackground-color: rgb(0, 0, 255);";
    QTest::newRow("label_242") << "label_242" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: transparent;\n\nfont-weight:  bold;";
    QTest::newRow("label_241 (Bold caption)") << "label_241" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\nbackground-color: transparent;";
    QTest::newRow("label_243 (Bold caption 2)") << "label_243" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nfont-weight:  bold;\n\nbackground-color: transparent;";
    QTest::newRow("textShadowQuorvaneLowAbc") << "textShadowQuorvaneLowAbc" << "background-color: transparent;\n\n ";
    QTest::newRow("label_209 (Scale digit)") << "label_209" << "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";\n\nbackground-color:  transparent;";
    QTest::newRow("label_292 (Tricks italic 2)") << "label_292" << "color: rgb(0, 0, 0);\n \n\nfont: italic 8pt \"MS Shell Dlg 2\";";
    QTest::newRow("label_291 (Tricks italic)") << "label_291" << "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
    QTest::newRow("frameGamePlayS") << "frameGamePlayS" << "background-color: rgb(0, 85, 0);\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("frameGamePlayCM") << "frameGamePlayCM" << "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("frameWallpaper_2") << "frameWallpaper_2" << "background-color:   transparent;\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("shadow1_3") << "shadow1_3" << "border: 1px solid #6e6e6e;";
    QTest::newRow("label_337") << "label_337" << "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
    QTest::newRow("label_257") << "label_257" << "border: 2px solid black;\nborder-radius: 7px;";
    // Even the padding blanks inside the gradient and the trailing "\n\n " count in the
    // comparison.
    QTest::newRow("grad275") << "grad275" << "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n ";
    QTest::newRow("grad270") << "grad270" << "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;";
    QTest::newRow("grad274") << "grad274" << " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    QTest::newRow("label_331 (Bold label 13)") << "label_331" << "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
    QTest::newRow("label_323 (Bold label)") << "label_323" << "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
    QTest::newRow("label_307 (Slider digit)") << "label_307" << "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";";
    QTest::newRow("label_326 (Tricks italic)") << "label_326" << "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
    QTest::newRow("backgroundGamePlay") << "backgroundGamePlay" << "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
    // The longest sheet: three background colours and two font lines, compared as they stand.
    QTest::newRow("frame_27") << "frame_27" << "background-color: rgb(255, 255, 255);\nbackground-color: rgb(0, 255, 0);\n\n\nfont: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
    QTest::newRow("label_296") << "label_296" << "color: rgb(0, 0, 0);font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
    QTest::newRow("pulsateOnGamePlay") << "pulsateOnGamePlay" << "font: 10pt \"MS Shell Dlg 2\";";
    QTest::newRow("matchThisCm has none") << "matchThisCm" << "";
    QTest::newRow("colorPicker30 has none") << "colorPicker30" << "";
}

void TestForm3Shadows::sheets()
{
    compareShown(form->ui, RowNames::One, kSheet);
}

void TestForm3Shadows::texts_data()
{
    // Each row is an object name and the exact text it shows.
    addShownColumns(RowNames::One, kText);

    QTest::newRow("English switch") << "textShadowEnglish" << " English";
    // "Russian \nUpper" has a blank before the break and "Russian\nLower" has none; the comparison
    // tells them apart.
    QTest::newRow("upper-case switch") << "textShadowQuorvane" << "Russian \nUpper";
    QTest::newRow("lower-case switch") << "textShadowQuorvaneLow" << "Russian\nLower";
    QTest::newRow("upper ABC switch") << "textShadowQuorvaneAbc" << "Russian \nUpper";
    QTest::newRow("odd switch") << "shadowKeys" << "Odd";
    QTest::newRow("lower tiles switch") << "textShadowQuorvaneLowAbcBg" << "Lower";
    QTest::newRow("label_241") << "label_241" << "ABC bar Background ";
    QTest::newRow("label_242") << "label_242" << "ABC Bar Text";
    QTest::newRow("label_199") << "label_199" << "Only checked Boxs will be affected by Color Picker";
    QTest::newRow("label_201") << "label_201" << "To use:\n   1. Check box\n   2. Open Color Picker\n   3. Make color selection";
    QTest::newRow("label_200") << "label_200" << "To save a groups color settings:\n   1. Uncheck that box\n   2. Make changes to new group\n   3. Re-check the one to be saved";
    QTest::newRow("label_283") << "label_283" << "Tricks:\n   1. Make selection with slider\n   2. Click radio dial";
    QTest::newRow("upAndDown1_2") << "upAndDown1_2" << "Up and down";
    QTest::newRow("label_294") << "label_294" << "moustache";
    QTest::newRow("label_277") << "label_277" << "Normal";
    // Swatches and pictures show no text at all, so each is pinned to "".
    QTest::newRow("swatch") << "textShadowEnglishBgDisplay_2" << "";
    QTest::newRow("corner picture") << "topRightLabQrvLowAbc" << "";
    QTest::newRow("tricks picture") << "bottomRightLabQrvKey_5" << "";
    QTest::newRow("label_246") << "label_246" << "Game Play - Match This";
    QTest::newRow("label_264") << "label_264" << "Game Play - Your Entry";
    QTest::newRow("tsGamePlayBg_2") << "tsGamePlayBg_2" << "Bg";
    QTest::newRow("tsGamePlayText") << "tsGamePlayText" << "Text";
    QTest::newRow("matchThisCb") << "matchThisCb" << "Include Header";
    QTest::newRow("gamePlayCb") << "gamePlayCb" << "Include Header";
    QTest::newRow("label_255") << "label_255" << "To use:\n   1. Check box of element to be affected\n   2. Open Color Picker\n   3. Make color selection";
    QTest::newRow("label_281") << "label_281" << "To save a groups settings:\n   1. Uncheck that box\n   2. Make changes to new group\n   3. Re-check the one to be saved";
    QTest::newRow("label_336") << "label_336" << "8";
    QTest::newRow("grad270") << "grad270" << " Off";
    // grad273 is empty, whereas its neighbour grad270 reads " Off" with a leading blank.
    QTest::newRow("grad273") << "grad273" << "";
    QTest::newRow("pulsateOffGamePlay") << "pulsateOffGamePlay" << "Off";
    QTest::newRow("animateGradientBothGamePlay") << "animateGradientBothGamePlay" << "Both Background and Border";
    QTest::newRow("label_328") << "label_328" << "Target\n    to \nAffect";
    QTest::newRow("label_326") << "label_326" << "Range: 0-199";
    QTest::newRow("yourEntryCm_2") << "yourEntryCm_2" << "Both";
    QTest::newRow("label_197") << "label_197" << "For different looks, set one box completely, then set the other one";
    QTest::newRow("label_245") << "label_245" << "Character";
    QTest::newRow("label_296") << "label_296" << "Animate Gradient";
    // Widgets at the panel's resting place and the key shape control.
    QTest::newRow("hint") << "hint" << "Hint";
    QTest::newRow("optionsArrow2") << "optionsArrow2" << "_";
    QTest::newRow("label_271") << "label_271" << "Circle";
    QTest::newRow("label_270") << "label_270" << "Normal";
}

void TestForm3Shadows::texts()
{
    compareShown(form->ui, RowNames::One, kText);
}

void TestForm3Shadows::toolTips_data()
{
    addShownColumns(RowNames::One, kToolTip);

    // Three pickers share one tip, built once here.
    const QString characters = calibriTip("<span style=\" font-size:11pt;\">Quorvane characters</span>");
    QTest::newRow("textShadowColorBox") << "textShadowColorBox" << characters;
    QTest::newRow("colorPickerD_8") << "colorPickerD_8" << characters;
    QTest::newRow("colorPickerD_18") << "colorPickerD_18" << characters;
    // The paragraph is bare text, with no span around it.
    QTest::newRow("colorPicker30") << "colorPicker30" << calibriTip("English and Quorvane characters");
    QTest::newRow("colorPicker29") << "colorPicker29" << pickerTip("Russian color");
    QTest::newRow("colorPicker27") << "colorPicker27" << pickerTip("Background color and bottom gradient");
    QTest::newRow("colorPickerGradBottom27") << "colorPickerGradBottom27" << pickerTip("Top gradient color");
    // An empty expected tip means the widget has none.
    QTest::newRow("no tip on the swatch") << "textShadowEnglishDisplay" << "";
    // A plain string tip, with no markup to strip.
    QTest::newRow("frameKeyShape, plain text") << "frameKeyShape" << "Changes shape of keybord keys and ABC bar";
    QTest::newRow("no tip on the key shape slider") << "sliderKeyShape" << "";
    // Pinned in full: its header, its body style, the paragraph style and the coloured span must
    // all match exactly.
    QTest::newRow("hint") << "hint"
        << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                          "p, li { white-space: pre-wrap; }\n"
                          "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:9pt; font-weight:400; font-style:normal;\">\n"
                          "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
                          "<span style=\" color:#000000;\">Letter to be matched flashes 3 times.</span></p></body></html>");
}

void TestForm3Shadows::toolTips()
{
    compareShown(form->ui, RowNames::One, kToolTip);
}

void TestForm3Shadows::noControlTakesFocusByTab()
{
    // findChildren searches all descendants, so controls in nested frames such as frame_29 or
    // frame_10 are checked as well.
    for (const char *panel : {"frameShadows", "frameGamePlayS", "frameGamePlayS_2", "frameGamePlayCM"}) {
        const QList<QWidget *> all = widget(form->ui, panel)->findChildren<QWidget *>();
        for (QWidget *w : all) {
            // Spin boxes must take focus by click; every other button or slider must take none.
            // This value is used only for those three kinds.
            const Qt::FocusPolicy expected = qobject_cast<QSpinBox *>(w) ? Qt::ClickFocus : Qt::NoFocus;
            // QAbstractButton covers check boxes, radio buttons and push buttons alike; labels and
            // frames are skipped.
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QSpinBox *>(w))
                QVERIFY2(w->focusPolicy() == expected, qPrintable(w->objectName()));
        }
    }
}

// The moc output for this file's Q_OBJECT class follows the macro.
STROVIC_TEST_MAIN(TestForm3Shadows)
#include "tst_form3_shadows.moc"
