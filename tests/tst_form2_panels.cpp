// The option panels of the main window form as the form leaves them: the
// options menu column, the fonts, audio, key effect, line highlight, tab
// shield, photos and wallpaper panels and the controls parked beside them.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using formtest::childNames;

namespace {

// The window area in central-widget coordinates: x runs from 0 to 1210 and y from 0 to 694, since
// QRect right = x + width - 1. parkedGeometry requires each parked widget to miss this rectangle
// entirely.
const QRect kWindow(0, 0, 1211, 695);

// "QFrame 6, QLabel 22" for the direct child widgets of `w`.
QString countsByClass(const QWidget *w)
{
    return formtest::classCounts(w, QStringLiteral("%1 %2"), QStringLiteral(", "));
}

// Splits a space-separated list of object names. SkipEmptyParts drops empty pieces, so the doubled
// or trailing blanks where the long literals below are joined add no empty names: "a  b " gives
// {"a", "b"}.
QStringList split(const char *names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Checks the state in which the generated main-window form leaves the option panels, each as a
// data-driven Qt Test slot. Every slot reads the same window built once in initTestCase, so a test
// that changes a control affects the slots that run after it.
class TestForm2Panels : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Generated form class. setupUi fills its pointer members, such as centralWidget, which
    // parkedGeometry compares parents against.
    Ui::quorvane ui;

    // Every lookup by object name goes through th::find, with the window as the root of the
    // search. Slots that need a concrete class call th::find with that type directly.
    QWidget *widget(const QString &name)
    {
        return th::find<QWidget>(window.get(), name);
    }

private slots:
    // Qt Test calls this once, before the first test slot. One window and one set of form widgets
    // are therefore shared by every slot, and any state a slot changes stays changed for the slots
    // declared after it.
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        ui.setupUi(window.get());
    }

    // Each row names a container and the exact string countsByClass should produce for its direct
    // children. The rows list classes alphabetically, and QCOMPARE checks the whole string, so the
    // expected text must use that order and those separators exactly.
    void classCounts_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("counts");
        // The options menu: seven entries, six separators.
        QTest::newRow("tableOfContents") << "tableOfContents" << "QFrame 6, QLabel 22, QPushButton 7";
        QTest::newRow("frameFonts") << "frameFonts" << "QLabel 31";
        QTest::newRow("frameAudio") << "frameAudio" << "QFrame 2, QLabel 9";
        QTest::newRow("frame_28") << "frame_28" << "QFrame 3, QLabel 12, QRadioButton 13";
        QTest::newRow("frameStrovicKeyboard") << "frameStrovicKeyboard" << "QFrame 2, QLabel 9";
        QTest::newRow("frameFade") << "frameFade" << "QCheckBox 1, QLabel 4, QRadioButton 3";
        QTest::newRow("frameFinishedImages") << "frameFinishedImages" << "QCheckBox 1, QFrame 5, QLabel 17";
        QTest::newRow("frame_16") << "frame_16" << "QRadioButton 3";
        QTest::newRow("frame_18") << "frame_18" << "QLabel 1, QRadioButton 6";
        QTest::newRow("frame_17") << "frame_17" << "QRadioButton 2";
        QTest::newRow("frameLinehighlight") << "frameLinehighlight" << "QFrame 2, QLabel 40, QSlider 2";
        QTest::newRow("frame_40") << "frame_40" << "QRadioButton 3";
        QTest::newRow("frameTabShield") << "frameTabShield" << "QLabel 11";
        QTest::newRow("framePhotos") << "framePhotos" << "QCheckBox 1, QFrame 7, QLabel 30, QRadioButton 4";
        QTest::newRow("frameGifs") << "frameGifs" << "QLabel 10, QRadioButton 9";
        QTest::newRow("frame_5") << "frame_5" << "QRadioButton 2";
        QTest::newRow("frame_6") << "frame_6" << "QRadioButton 2";
        QTest::newRow("framePhotosMain") << "framePhotosMain" << "QFrame 3, QLabel 7";
        QTest::newRow("frame_2") << "frame_2" << "QRadioButton 2";
        QTest::newRow("frame_3") << "frame_3" << "QRadioButton 2";
        QTest::newRow("frame_4") << "frame_4" << "QLabel 9";
        QTest::newRow("frameWallpaper") << "frameWallpaper" << "QFrame 1, QGroupBox 1, QLabel 24, QSlider 3, QSpinBox 1";
        QTest::newRow("groupBox_7") << "groupBox_7" << "QRadioButton 2";
        QTest::newRow("frame_8") << "frame_8" << "QRadioButton 2";
    }
    // Builds the summary string for the named container and compares it in full. A different
    // class, a different count, or an extra class in the summary fails the row.
    void classCounts()
    {
        QFETCH(QString, container);
        QFETCH(QString, counts);
        QCOMPARE(countsByClass(widget(container)), counts);
    }

    // Each row lists a container's direct children by name, bottom to top. A nested frame such as
    // frameFade or frame_28 appears as one entry in its parent's list, and its own children are
    // checked in a row of their own or not at all.
    void stacking_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("bottomToTop");
        // frameFade and frameFinishedImages sit inside this panel, and frameFinishedImages also
        // has a row of its own further down.
        QTest::newRow("frameStrovicKeyboard")
            << "frameStrovicKeyboard"
            << split("imgStrovicKeyboard frameFade label_221 frameFinishedImages label_225 label_226 tnFadeExample "
                     "tnFadeExample_2 labQuack label_282 label_237");
        // frame_28, the key sound radio box, is one entry here. classCounts and radioGroups check
        // its contents separately.
        QTest::newRow("frameAudio")
            << "frameAudio"
            << split("radioLineMain_3 openFolderAudio mouse_11 label_266 playChime1_2 playUploadedAudio label_267 "
                     "frame_28 mouse_5 label_268 line_36");
        QTest::newRow("frameLinehighlight")
            << "frameLinehighlight"
            << split("linePosition2BG linePosition1BG slider6 grad63 grad62 colorPickerGradBottom6 "
                     "colorPickerKeyboard grad61 grad60 grad65 hoSlider6 grad64 colorPickerD_10 label_377 label_379 "
                     "label_380 colorMadness_17 line_41 label_381 label_382 label_378 label_372 frame_40 label_362 "
                     "label_364 label_367 label_339 label_363 label_366 label_370 liHordisplay label_368 label_373 "
                     "lhVertDisplay linePosition2English linePosition1Lowercase linePosition1Uppercase "
                     "linePosition2Uppercase liHordisplay_2 liHordisplay_3 lhVertDisplay_2 lhVertDisplay_3 "
                     "linePosition1English linePosition2Lowercase");
        QTest::newRow("frameTabShield")
            << "frameTabShield"
            << split("tabShield labelTab9 labelTab5 labelTab3 labelTab8 labelTab7 labelTab1 labelTab4 labelTab6 "
                     "labelTab10 labelTab2");
        QTest::newRow("framePhotos")
            << "framePhotos"
            << split("frameStrovicKeyboard_2 radioLineKeys_2 radioLineKeypress_2 radioLineHighlight_2 "
                     "radioLineMouseover_2 label_106 frameGifs radioLineMouseover radioLineHighlight "
                     "radioLineKeypress checkBox displayKeys displayKeypress displayMouseover displayHighlight "
                     "radioKeys radioKeypress radioHighlight radioMouseover radioLineKeys openFolderKeys "
                     "openFolderKeypress openFolderHighlight openFolderMouseover line_3 line_4 label_110 "
                     "frameStrovicKeyboard_9 frame_5 frame_6 frameStrovicKeyboard_10 frameStrovicKeyboard_7 "
                     "frameStrovicKeyboard_11 frameStrovicKeyboard_12 frameStrovicKeyboard_13 "
                     "frameStrovicKeyboard_16 label_230 line_30 frameStrovicKeyboard_5 middleBottom_4 "
                     "frameStrovicKeyboard_6 line_37");
        QTest::newRow("framePhotosMain")
            << "framePhotosMain"
            << split("radioLineMain frame_2 frame_3 label_23 frame_4 openFolderMain label_7 "
                     "frameStrovicKeyboard_8 label_14 frameStrovicKeyboard_19");
        QTest::newRow("frameFinishedImages")
            << "frameFinishedImages"
            << split("tnExplode radioLineMain_2 openFolderMain_2 frame_16 label_222 line_29 label_223 "
                     "tnCurrentImage frame_18 label_229 tnButterfly frame_17 label_235 tnBirdsDancing tnAngryE "
                     "line_35 radioLineMain_4 label_272 playUploadedAudioPulse openFolderAudio_2 "
                     "applyAudioToPulse label_321 label_322");
        // Menu entries overlap a little; creation order decides.
        QTest::newRow("tableOfContents")
            << "tableOfContents"
            << split("label_16 label_5 label_12 colorMadness_2 menuColorMadness menuStrovicKeyboard line_6 line_7 "
                     "line_8 menuFonts label_217 label_218 line_26 menuShadows label_219 label_220 line_27 "
                     "menuGamePlay label_250 label_251 line_28 mustStopGameToAccess markerShadows markerStk "
                     "markerExtra markerFonts markerCm menuAudio label_298 markerAudio label_299 "
                     "frameStrovicKeyboard_17 markerPictures strovicKeyboard_2 menuPhotos");
    }
    // Compares the whole ordered list that childNames returns for the container. Moving any widget
    // up or down in the form's creation order, adding one, or removing one changes the list and
    // fails the row.
    void stacking()
    {
        QFETCH(QString, container);
        QFETCH(QStringList, bottomToTop);
        QCOMPARE(childNames(widget(container)), bottomToTop);
    }

    // Where the form leaves the panels and the controls that work on them:
    // all of them out of sight of the 1211 x 695 window.
    void parkedGeometry_data()
    {
        // Name and geometry columns. The geometry is relative to the parent, which the test
        // requires to be the central widget.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Every panel and loose control appears here with its full rectangle. For example,
        // frameFonts at x = 2600 lies far to the right of x = 1210, and optionsShield spans y =
        // -372 to -36, above y = 0.
        const struct { const char *name; QRect geometry; } rows[] = {
            {"tableOfContents", {1215, 0, 142, 695}},
            {"frameFonts", {2600, 8, 858, 262}},
            {"frameAudio", {3872, 460, 426, 262}},
            {"frameStrovicKeyboard", {3306, 6, 683, 262}},
            {"frameLinehighlight", {5044, 0, 876, 271}},
            {"frameTabShield", {4900, 340, 105, 266}},
            {"framePhotos", {2226, 428, 1068, 262}},
            {"frameWallpaper", {3244, 198, 616, 247}},
            {"framePhotosMain", {3310, 488, 301, 186}},
            {"optionsShield", {-4, -372, 1211, 337}},
            {"optionsArrow1", {1564, 104, 70, 56}},
            {"optionsArrow2", {1564, 174, 70, 56}},
            {"optionsArrow3", {1564, 264, 70, 56}},
            {"optionsText1", {1572, 314, 180, 23}},
            {"optionsText2", {1584, 338, 160, 23}},
            {"closeX", {1364, 629, 90, 66}},
            {"openImageKeys", {2192, 275, 78, 23}},
            {"clearKeysImage", {2280, 275, 110, 23}},
            {"openImageKeypress", {2192, 314, 78, 23}},
            {"clearKeypressImage", {2280, 314, 110, 23}},
            {"openImageHighlight", {2192, 365, 78, 23}},
            {"clearHighlightImage", {2280, 365, 110, 23}},
            {"openImageMouseover", {2192, 402, 78, 23}},
            {"clearMouseoverImage", {2280, 402, 110, 23}},
            {"openImageMain", {3726, 492, 50, 23}},
            {"clearMainImage", {3780, 494, 50, 23}},
            {"xRayVision", {3758, 584, 76, 23}},
            {"openImageFinished", {3734, 622, 50, 23}},
            {"clearStrovicKeyboardImage", {3796, 548, 50, 23}},
            {"openAudioPulse", {3740, 546, 50, 23}},
            {"openAudio", {3744, 658, 50, 23}},
            {"fontComboBoxEnglish", {1706, 298, 240, 22}},
            {"fontComboBoxUppercase", {1964, 298, 240, 22}},
            {"fontComboBoxLowercase", {2738, 284, 240, 22}},
            {"swapGradient6", {5498, 294, 30, 27}},
            {"swapGradient7", {3806, 614, 30, 27}},
            {"swapGradient27", {3798, 656, 30, 27}},
            {"hint", {1500, 58, 43, 23}},
            {"pushButton_3", {3882, 670, 75, 23}},
            {"cursorImage", {1646, 280, 41, 31}},
            {"label_4", {3710, 620, 16, 13}},
            {"label", {3866, 698, 827, 16}},
            {"label_8", {3894, 696, 827, 16}},
            {"line", {1936, 596, 118, 3}},
        };
        // Each row is named after its widget, so a failure report names the widget directly.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.geometry;
    }
    // Three checks apply to each listed widget: its parent is the central widget, its geometry
    // matches the row, and it is not hidden. These widgets are therefore kept out of view by their
    // position alone, not by visibility.
    void parkedGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QWidget *w = widget(name);
        // The parent check makes the rows' coordinates and kWindow use the same frame of
        // reference. A widget moved into a panel would fail here, even if its rectangle were
        // unchanged.
        QCOMPARE(w->parentWidget(), ui.centralWidget);
        QCOMPARE(w->geometry(), geometry);
        // QRect::intersects is false only when the rectangles share no pixel. A parked rectangle
        // that touches even the last column x = 1210 or the last row y = 694 fails.
        QVERIFY(!w->geometry().intersects(kWindow));
        // isHidden reports an explicit hide, so this fails if the form hides the widget rather
        // than leaving it merely out of view.
        QVERIFY(!w->isHidden());
    }

    // Each qobject_cast yields null for a widget of a different class. The plain QVERIFY lines
    // fail on that null, and the lines that call a member through the cast assume the class is
    // right.
    void looseControlClasses()
    {
        // The loose controls keep their classes (members are typed by them).
        QVERIFY(qobject_cast<QFontComboBox *>(widget("fontComboBoxLowercase")));
        QVERIFY(qobject_cast<QPushButton *>(widget("closeX")));
        QVERIFY(qobject_cast<QLabel *>(widget("optionsShield")));
        // The widget named line must be a QFrame drawn as a horizontal rule.
        QCOMPARE(qobject_cast<QFrame *>(widget("line"))->frameShape(), QFrame::HLine);
        // xRayVision and hint are toggle buttons. openImageKeys below is a plain push button.
        QVERIFY(qobject_cast<QPushButton *>(widget("xRayVision"))->isCheckable());
        QVERIFY(qobject_cast<QPushButton *>(widget("hint"))->isCheckable());
        // Mouse tracking lets hint receive move events without a button held.
        QVERIFY(widget("hint")->hasMouseTracking());
        QVERIFY(!qobject_cast<QPushButton *>(widget("openImageKeys"))->isCheckable());
        // the banner lies wholly above the window: its bottom edge is at y = -35
        QCOMPARE(widget("optionsShield")->geometry().bottom() + 1, -35);
    }

    // Checked and enabled state of every radio group (one group per parent).
    void radioGroups_data()
    {
        // One row per parent widget: the number of radio buttons among its direct children, then
        // the names of those that are checked and those that are disabled.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("radios");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("disabled");
        // Thirteen sound radios in frame_28. Only audioNone starts checked, and only
        // useUploadedAudio starts disabled.
        QTest::newRow("key sound") << "frame_28" << 13 << QStringList{"audioNone"} << QStringList{"useUploadedAudio"};
        QTest::newRow("explosion gif") << "frame_18" << 6 << QStringList{"finishedNone"} << QStringList{"useUploaded"};
        // An empty disabled list means every radio in the group must be enabled.
        QTest::newRow("gif speed") << "frame_16" << 3 << QStringList{"speed1"} << QStringList();
        QTest::newRow("gif size") << "frame_17" << 2 << QStringList{"setToFitStK"} << QStringList();
        QTest::newRow("key fade") << "frameFade" << 3 << QStringList{"effectNone"} << QStringList();
        QTest::newRow("line targets") << "frame_40" << 3 << QStringList{"lhBothRadio"} << QStringList();
        QTest::newRow("picture role") << "framePhotos" << 4 << QStringList{"radioKeys"} << QStringList();
        QTest::newRow("built-in gifs") << "frameGifs" << 9 << QStringList{"radioNone"} << QStringList();
        QTest::newRow("wide keys") << "frame_5" << 2 << QStringList{"normalGif"} << QStringList();
        QTest::newRow("all keys") << "frame_6" << 2 << QStringList{"setToFit"} << QStringList();
        QTest::newRow("repeat") << "frame_2" << 2 << QStringList{"repeatNo"} << QStringList();
        QTest::newRow("stretch") << "frame_3" << 2 << QStringList{"stretchNo"} << QStringList();
        QTest::newRow("x-ray") << "groupBox_7" << 2 << QStringList{"xRayColorMadnessOn"} << QStringList();
        QTest::newRow("wallpaper target") << "frame_8" << 2 << QStringList{"backgroundWallpaper"} << QStringList();
    }
    // Walks the direct children of the parent, so radios nested one level deeper belong to another
    // row. Non-radio children are skipped. Each radio must be auto-exclusive and unfocusable, and
    // its name is collected if it is checked or disabled.
    void radioGroups()
    {
        QFETCH(QString, parent);
        QFETCH(int, radios);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, disabled);
        QStringList seenChecked, seenDisabled;
        int n = 0;
        // QObject::children returns direct children only, in creation order. The collected name
        // lists therefore follow that order, and the expected lists must too.
        for (QObject *o : widget(parent)->children()) {
            auto *radio = qobject_cast<QRadioButton *>(o);
            if (!radio)
                continue;
            ++n;
            // The object name is passed as the failure message, so a failure points at the radio
            // that is not auto-exclusive.
            QVERIFY2(radio->autoExclusive(), qPrintable(radio->objectName()));
            QCOMPARE(radio->focusPolicy(), Qt::NoFocus);
            if (radio->isChecked())
                seenChecked << radio->objectName();
            if (!radio->isEnabled())
                seenDisabled << radio->objectName();
        }
        // The count check catches a radio added to or removed from the group, even when the
        // checked and disabled lists still match.
        QCOMPARE(n, radios);
        // The lists are compared in full. For example, frame_18 must report exactly
        // {"finishedNone"} as checked and {"useUploadedAudio"} as disabled... rather,
        // {"useUploaded"} as disabled. Two checked radios, or none, both fail.
        QCOMPARE(seenChecked, checked);
        QCOMPARE(seenDisabled, disabled);
    }

    // Checked and enabled state for three check boxes. applyAudioToPulse starts both unchecked and
    // disabled.
    void checkBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("shadow3dOn") << "shadow3dOn" << true << true;
        QTest::newRow("applyAudioToPulse") << "applyAudioToPulse" << false << false;
        QTest::newRow("checkBox") << "checkBox" << false << true;
    }
    // The check box is looked up with its concrete class. Its checked and enabled state must match
    // the row, and it must not take keyboard focus.
    void checkBoxes()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        auto *box = th::find<QCheckBox>(window.get(), name);
        QCOMPARE(box->isChecked(), checked);
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    }

    // A radio checked later in a group unchecks the one the form checked;
    // groups with different parents never affect each other.
    void radiosExclusiveOnlyWithinParent()
    {
        // These three radios come from two groups: audioQuack and audioNone share frame_28, and
        // finishedNone belongs to frame_18.
        auto *quack = th::find<QRadioButton>(window.get(), "audioQuack");
        auto *none = th::find<QRadioButton>(window.get(), "audioNone");
        auto *finishedNone = th::find<QRadioButton>(window.get(), "finishedNone");
        // Checking audioQuack in frame_28 must clear audioNone through auto-exclusivity.
        // finishedNone in frame_18 must remain checked.
        quack->setChecked(true);
        QVERIFY(!none->isChecked());
        QVERIFY(finishedNone->isChecked());
        // Checking audioNone again clears audioQuack, which puts frame_28 back in the state the
        // form left it in. The window is shared, so this matters for any later slot that reads
        // these radios.
        none->setChecked(true);
        QVERIFY(!quack->isChecked());
    }

    // Range, steps, value and tick interval of the five horizontal sliders in the line highlight
    // and wallpaper panels.
    void sliders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("singleStep");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("tickInterval");
        // slider6 runs 0 to 10 and starts at 5, the middle. hoSlider6 runs 0 to 5 and starts at 1,
        // with a tick interval of 0.
        QTest::newRow("slider6") << "slider6" << 0 << 10 << 1 << 10 << 5 << 1;
        QTest::newRow("hoSlider6") << "hoSlider6" << 0 << 5 << 1 << 10 << 1 << 0;
        QTest::newRow("slider7") << "slider7" << 0 << 10 << 1 << 10 << 5 << 1;
        QTest::newRow("hoSlider7") << "hoSlider7" << 0 << 5 << 1 << 10 << 1 << 0;
        QTest::newRow("sliderBorderWidth5") << "sliderBorderWidth5" << 0 << 10 << 1 << 10 << 0 << 1;
    }
    // Besides the row's numbers, every slider must be horizontal, have ticks above, have neither
    // appearance nor controls inverted, and take no keyboard focus.
    void sliders()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, singleStep);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(int, tickInterval);
        auto *s = th::find<QSlider>(window.get(), name);
        QCOMPARE(s->minimum(), minimum);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->singleStep(), singleStep);
        QCOMPARE(s->pageStep(), pageStep);
        QCOMPARE(s->value(), value);
        // The slider position must equal the value as well, so the handle and the stored value
        // agree when the form finishes.
        QCOMPARE(s->sliderPosition(), value);
        QCOMPARE(s->tickInterval(), tickInterval);
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
        QVERIFY(!s->invertedAppearance());
        QVERIFY(!s->invertedControls());
        QCOMPARE(s->focusPolicy(), Qt::NoFocus);
    }

    // spinBox5 in the wallpaper panel accepts values from 0 to 1500 and starts at 0.
    void spinBox()
    {
        auto *spin = th::find<QSpinBox>(window.get(), "spinBox5");
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 1500);
        QCOMPARE(spin->value(), 0);
        QVERIFY(!spin->isReadOnly());
        // Unlike the buttons, sliders and check boxes, the spin box can be focused by a mouse
        // click, which lets it take typed input.
        QCOMPARE(spin->focusPolicy(), Qt::ClickFocus);
        // The same rectangle appears in wallpaperGradientBlock, so moving the spin box means
        // updating both places.
        QCOMPARE(spin->geometry(), QRect(541, 207, 55, 22));
    }

    // No button of these regions takes the keyboard focus.
    void buttonsTakeNoFocus_data()
    {
        // One row per panel whose buttons are all checked for focus policy.
        QTest::addColumn<QString>("container");
        for (const char *c : {"tableOfContents", "frameAudio", "frameStrovicKeyboard", "frameLinehighlight",
                              "framePhotos", "framePhotosMain", "frameWallpaper"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    // findChildren searches recursively by default, so push buttons, radios and check boxes in
    // nested frames of the panel are all included.
    void buttonsTakeNoFocus()
    {
        QFETCH(QString, container);
        const auto buttons = widget(container)->findChildren<QAbstractButton *>();
        // Fails a panel that has no buttons at all, so the loop below can never pass without
        // checking anything.
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton *b : buttons)
            QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
    }

    void looseButtonsTakeNoFocus()
    {
        // Loose controls parked on the central widget are not inside any panel, so they are listed
        // by name. Each name doubles as the failure message.
        for (const char *name : {"closeX", "openImageKeys", "clearMouseoverImage", "openImageMain", "xRayVision",
                                 "openImageFinished", "openAudioPulse", "openAudio", "swapGradient6",
                                 "swapGradient7", "swapGradient27", "hint", "pushButton_3"})
            QVERIFY2(widget(name)->focusPolicy() == Qt::NoFocus, name);
    }

    // One row for each of the three font choosers.
    void fontChoosers_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"fontComboBoxEnglish", "fontComboBoxUppercase", "fontComboBoxLowercase"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    // Each chooser must be a non-editable QFontComboBox with 15 visible items, enabled, and
    // holding at least one family.
    void fontChoosers()
    {
        QFETCH(QString, name);
        auto *box = th::find<QFontComboBox>(window.get(), name);
        QVERIFY(!box->isEditable());
        // QComboBox returns no line edit when the box is not editable, so this agrees with the
        // check above.
        QVERIFY(!box->lineEdit());
        QCOMPARE(box->maxVisibleItems(), 15);
        QVERIFY(box->isEnabled());
        // they keep the toolkit's focus policy
        QCOMPARE(box->focusPolicy(), QFontComboBox().focusPolicy());
        // Requires at least one installed font family.
        QVERIFY(box->count() > 0);
    }

    // The boxes start at positions in the list of installed families (a
    // position past its end leaves a box empty); the lower-case box then asks
    // for Calibri, and the English box is given the text "Calibri", which
    // selects only an entry of exactly that name. So the test reads what the
    // boxes show on this system.
    void fontChooserSelections()
    {
        // The three choosers are looked up with their concrete class, which gives access to
        // findText and the current index and text.
        auto *english = th::find<QFontComboBox>(window.get(), "fontComboBoxEnglish");
        auto *upper = th::find<QFontComboBox>(window.get(), "fontComboBoxUppercase");
        auto *lower = th::find<QFontComboBox>(window.get(), "fontComboBoxLowercase");

        // The flags restrict the search to an entry spelled exactly Calibri, case included, and
        // the result decides which check applies. On a system that lists Calibri, the English box
        // must show it.
        const int calibri = english->findText(QStringLiteral("Calibri"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // When Calibri is listed, only the shown text is checked, whatever its index.
        if (calibri >= 0)
            QCOMPARE(english->currentText(), QStringLiteral("Calibri"));
        else
            QCOMPARE(english->currentIndex(), english->count() > 55 ? 55 : -1);
        // The upper-case box keeps its start position 28 when the list is long enough. With 20
        // families, for example, the expected index is -1, meaning an empty box.
        QCOMPARE(upper->currentIndex(), upper->count() > 28 ? 28 : -1);
        // Calibri or the family it resolves to here (Carlito)
        QCOMPARE(lower->currentText(), QFontInfo(QFont(QStringLiteral("Calibri"))).family());
        // The lower-case box must show some entry, so it is never left empty.
        QVERIFY(lower->currentIndex() >= 0);
    }

    // The three gradient block parts of the wallpaper frame stand where the
    // matching controls of the rainbow page stand once the frame is at (383, 0).
    void wallpaperGradientBlock_data()
    {
        // The rectangles are relative to each widget's own parent, so members of frame_8 or
        // groupBox_7, such as xRayColorMadnessOn at (2, 1), are measured inside that box.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The rows cover sliders, swatches, scale marks, color pickers, radio boxes and their
        // captions in the wallpaper frame.
        const struct { const char *name; QRect geometry; } rows[] = {
            {"sliderBorderWidth5", {380, 209, 141, 27}}, {"grad70", {372, 47, 25, 25}},
            {"grad71", {398, 47, 25, 25}}, {"grad72", {424, 47, 25, 25}}, {"grad73", {450, 47, 25, 25}},
            {"grad74", {476, 47, 25, 25}}, {"grad75", {502, 47, 25, 25}}, {"label_302", {382, 193, 12, 17}},
            {"label_313", {447, 193, 12, 17}}, {"label_304", {510, 193, 17, 17}},
            {"label_314", {309, 201, 45, 35}}, {"label_315", {309, 71, 53, 35}},
            {"label_305", {309, 133, 49, 35}}, {"label_301", {382, 123, 12, 17}},
            {"label_319", {447, 123, 12, 17}}, {"label_312", {510, 123, 17, 17}},
            {"slider7", {380, 139, 141, 27}}, {"hoSlider7", {380, 79, 141, 27}},
            {"spinBox5", {541, 207, 55, 22}}, {"label_306", {522, 231, 79, 16}},
            {"label_309", {0, 107, 84, 20}}, {"colorPickerWallpaper", {42, 131, 45, 45}},
            {"label_316", {192, 107, 79, 20}}, {"colorPickerGradBottom7", {186, 131, 45, 45}},
            {"label_303", {92, 175, 87, 16}}, {"frame_8", {92, 199, 120, 43}},
            {"borderWallpaper", {4, 26, 93, 17}}, {"backgroundWallpaper", {4, 2, 105, 17}},
            {"label_318", {50, 197, 37, 49}}, {"groupBox_7", {178, 32, 118, 16}},
            {"label_181", {178, 6, 131, 20}}, {"label_131", {0, 6, 179, 20}},
            {"xRayColorMadnessOn", {2, 1, 44, 17}}, {"xRayColorMadnessOff", {52, 1, 36, 17}},
        };
        // Each row is named after its widget.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.geometry;
    }
    // Compares only the geometry. Parentage and stacking are checked elsewhere.
    void wallpaperGradientBlock()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(widget(name)->geometry(), geometry);
    }

    // Where two scale marks share a pixel row with their slider, the stop
    // slider lies over its marks and the border width slider under its marks.
    void wallpaperScaleStacking()
    {
        // Order of the wallpaper frame's direct children, bottom to top. A lower index means the
        // widget lies further down the stack.
        const QStringList order = childNames(widget("frameWallpaper"));
        // label_312 and label_301 come before slider7, so they lie under it. The border-width
        // slider comes before label_302 and label_304, so those marks lie over it.
        QVERIFY(order.indexOf("label_312") < order.indexOf("slider7"));
        QVERIFY(order.indexOf("label_301") < order.indexOf("slider7"));
        QVERIFY(order.indexOf("sliderBorderWidth5") < order.indexOf("label_302"));
        QVERIFY(order.indexOf("sliderBorderWidth5") < order.indexOf("label_304"));
    }

    // Where a note or mark touches a radio, it lies above it.
    void overlapsInRadioBoxes()
    {
        // Each pair requires the first name to come earlier among its box's children, so the
        // second widget is drawn on top.
        const QStringList sounds = childNames(widget("frame_28"));
        // audioPhoton2 at (2, 108, 58, 17) and label_9 at (56, 104, 16, 18) share x = 56 to 59,
        // and label_9 lies above.
        QVERIFY(sounds.indexOf("audioPhoton2") < sounds.indexOf("label_9"));
        const QStringList gifs = childNames(widget("frameGifs"));
        QVERIFY(gifs.indexOf("radioMarbleTransparent") < gifs.indexOf("frameStrovicKeyboard_15"));
        QVERIFY(gifs.indexOf("radioSwirl") < gifs.indexOf("frameStrovicKeyboard_14"));
        const QStringList gifRadios = childNames(widget("frame_18"));
        // In frame_18, label_295 must lie over the explosion radio.
        QVERIFY(gifRadios.indexOf("explosion") < gifRadios.indexOf("label_295"));
    }

    // Rectangles for widget families whose positions follow a fixed pitch, plus two grids of the
    // sound and GIF radio boxes.
    void family_data()
    {
        // Shape families laid out by rule.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The six swatches step 26 pixels apart: grad60 sits at x = 708 and grad65 at 708 + 26 × 5
        // = 838. Each is 25 wide, which leaves a one-pixel gap.
        for (int k = 0; k <= 5; ++k)
            QTest::addRow("grad6%d", k) << QStringLiteral("grad6%1").arg(k) << QRect(708 + 26 * k, 50, 25, 25);
        // The first two tabs step 24 pixels: y = 6, then y = 30.
        QTest::newRow("labelTab1") << "labelTab1" << QRect(8, 6, 94, 22);
        QTest::newRow("labelTab2") << "labelTab2" << QRect(8, 30, 94, 22);
        // From the third tab the pitch is 26 pixels: labelTab3 sits at y = 56 and labelTab10 at 56
        // + 26 × 7 = 238.
        for (int i = 3; i <= 10; ++i)
            QTest::addRow("labelTab%d", i) << QStringLiteral("labelTab%1").arg(i) << QRect(8, 56 + 26 * (i - 3), 94, 22);
        // the panel markers: 32 x 22, overlapping their buttons by 2 pixels
        QTest::newRow("markerCm") << "markerCm" << QRect(4, 60, 32, 22);
        QTest::newRow("markerPictures") << "markerPictures" << QRect(4, 372, 32, 22);
        // the key sounds of frame_28 and the built-in GIFs of frameGifs
        const struct { const char *name; QRect geometry; } grid[] = {
            {"audioNone", {116, 162, 48, 17}}, {"useUploadedAudio", {135, 134, 68, 17}},
            {"audioQuack", {2, 56, 60, 17}}, {"audioExplosion", {135, 56, 72, 17}}, {"audioBark", {2, 4, 66, 17}},
            {"audioMeow", {2, 30, 76, 17}}, {"line_33", {121, 16, 3, 128}}, {"audioPhoton", {2, 82, 60, 17}},
            {"audioPhoton2", {2, 108, 58, 17}}, {"label_9", {56, 104, 16, 18}}, {"audioWhistle", {2, 134, 62, 17}},
            {"audioBubble", {135, 4, 62, 17}}, {"line_34", {16, 78, 40, 3}}, {"playMeow", {86, 28, 22, 22}},
            {"playQuack", {86, 54, 22, 22}}, {"playBark", {86, 2, 22, 22}}, {"audioChime1", {135, 30, 72, 17}},
            {"playPhoton", {86, 80, 22, 22}}, {"playPhoton2", {86, 106, 22, 22}}, {"playWhistle", {86, 132, 22, 22}},
            {"playTypewriter", {226, 106, 22, 22}}, {"playExplosion", {226, 54, 22, 22}},
            {"playChime1", {226, 28, 22, 22}}, {"playBubble", {226, 2, 22, 22}},
            {"audioTypewriter", {135, 108, 74, 17}}, {"playMinigun", {226, 80, 22, 22}},
            {"audioMinigun", {135, 82, 74, 17}}, {"line_32", {6, 158, 236, 3}},
            {"radioSwirl", {212, 102, 51, 17}}, {"radioRain", {66, 102, 53, 17}}, {"radioSnow", {212, 42, 65, 17}},
            {"tnSheep", {164, 4, 25, 30}}, {"tnPulsingLight", {18, 66, 25, 25}},
            {"radioPulsingLight", {66, 72, 59, 17}}, {"tnSnow", {164, 36, 25, 25}},
            {"tnMarbleTransparent", {18, 36, 25, 25}}, {"radioSheep", {212, 12, 53, 17}},
            {"tnSwirl1", {164, 96, 25, 25}}, {"tnSnowFall", {164, 66, 25, 25}}, {"tnRain", {18, 96, 25, 25}},
            {"radioKittyWalk", {66, 12, 67, 17}}, {"radioMarbleTransparent", {66, 42, 57, 17}},
            {"radioSnowFall", {212, 72, 65, 17}}, {"tnKittyWalk", {6, 4, 53, 23}},
            {"frameStrovicKeyboard_14", {227, 90, 61, 13}}, {"frameStrovicKeyboard_15", {81, 56, 61, 13}},
            {"radioNone", {122, 124, 51, 17}},
        };
        // Each grid entry is checked against its widget's geometry within its own parent frame.
        for (const auto &r : grid)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.geometry;
    }
    // Compares only the widget's geometry with the row.
    void family()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(widget(name)->geometry(), geometry);
    }

    // Frame shape, shadow and line width for the panels, radio boxes and separator lines.
    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("shadow");
        QTest::addColumn<int>("lineWidth");
        // The table holds the enums, and they are stored as int in the data columns, so frames()
        // compares them as int too.
        const struct { const char *name; QFrame::Shape shape; QFrame::Shadow shadow; int lineWidth; } rows[] = {
            // the panels
            {"tableOfContents", QFrame::WinPanel, QFrame::Raised, 1},
            {"frameFonts", QFrame::WinPanel, QFrame::Raised, 1},
            {"framePhotos", QFrame::WinPanel, QFrame::Raised, 1},
            {"frameAudio", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frameStrovicKeyboard", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frameLinehighlight", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frameWallpaper", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frameTabShield", QFrame::StyledPanel, QFrame::Raised, 0},
            {"framePhotosMain", QFrame::NoFrame, QFrame::Plain, 0},
            // boxes drawn by the window style sheet or their own border only
            {"frameFade", QFrame::NoFrame, QFrame::Plain, 1},
            {"frameFinishedImages", QFrame::NoFrame, QFrame::Plain, 1},
            {"frameGifs", QFrame::NoFrame, QFrame::Plain, 1},
            // raised radio boxes
            {"frame_28", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frame_16", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frame_18", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frame_40", QFrame::StyledPanel, QFrame::Raised, 1},
            {"frame_8", QFrame::StyledPanel, QFrame::Raised, 1},
            // sunken boxes
            {"frame_17", QFrame::Box, QFrame::Sunken, 1},
            {"frame_2", QFrame::Box, QFrame::Sunken, 1},
            {"frame_3", QFrame::Box, QFrame::Sunken, 1},
            {"frame_4", QFrame::Box, QFrame::Sunken, 1},
            {"frame_5", QFrame::Box, QFrame::Sunken, 1},
            {"frame_6", QFrame::Box, QFrame::Sunken, 1},
            // separators
            {"line_6", QFrame::HLine, QFrame::Sunken, 1},
            {"line_28", QFrame::HLine, QFrame::Sunken, 1},
            {"line_34", QFrame::HLine, QFrame::Sunken, 1},
            {"line_32", QFrame::HLine, QFrame::Sunken, 1},
            {"line", QFrame::HLine, QFrame::Sunken, 1},
            {"line_33", QFrame::VLine, QFrame::Sunken, 1},
            {"line_36", QFrame::VLine, QFrame::Sunken, 1},
            {"line_29", QFrame::VLine, QFrame::Sunken, 1},
            {"line_35", QFrame::VLine, QFrame::Sunken, 1},
            {"line_41", QFrame::VLine, QFrame::Sunken, 1},
            {"line_3", QFrame::VLine, QFrame::Sunken, 1},
            {"line_30", QFrame::VLine, QFrame::Sunken, 1},
            {"line_37", QFrame::VLine, QFrame::Sunken, 1},
        };
        // Both enums are cast to int to match the int columns declared above.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << int(r.shape) << int(r.shadow) << r.lineWidth;
    }
    // Looks the widget up as a QFrame and compares shape, shadow and line width, each converted
    // the same way the rows were.
    void frames()
    {
        QFETCH(QString, name);
        QFETCH(int, shape);
        QFETCH(int, shadow);
        QFETCH(int, lineWidth);
        auto *f = th::find<QFrame>(window.get(), name);
        // The cast on this side matches the row's int, so equal enums compare equal.
        QCOMPARE(int(f->frameShape()), shape);
        QCOMPARE(int(f->frameShadow()), shadow);
        QCOMPARE(f->lineWidth(), lineWidth);
    }

    // Labels with a picture of the bundle, and whether it is stretched.
    void pictures_data()
    {
        // For each label, whether it must hold a pixmap and whether that pixmap is stretched to
        // the label.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("scaled");
        // Most pictures are scaled. playChime1_2, playMeow, playUploadedAudioPulse, rightTop_2 and
        // alignCenter_2 are not.
        const struct { const char *name; bool scaled; } rows[] = {
            {"colorMadness_2", true}, {"label_16", true}, {"label_218", true}, {"strovicKeyboard_2", true},
            {"label_220", true}, {"label_298", true}, {"label_251", true}, {"label_15", true},
            {"imgEnglish_5", true}, {"imgRussian_4", true}, {"openFolderAudio", true}, {"mouse_11", true},
            {"label_266", true}, {"playChime1_2", false}, {"playMeow", false}, {"playUploadedAudioPulse", false},
            {"imgStrovicKeyboard", true}, {"tnExplode", true}, {"label_282", true}, {"label_295", true},
            {"colorPickerKeyboard", true}, {"colorPickerD_10", true}, {"label_378", true}, {"label_379", true},
            {"frameStrovicKeyboard_2", true}, {"openFolderKeys", true}, {"tnSheep", true}, {"tnSwirl1", true},
            {"tnKittyWalk", true}, {"openFolderMain", true}, {"rightTop_2", false}, {"alignCenter_2", false},
            {"colorPickerWallpaper", true}, {"colorPickerGradBottom7", true}, {"cursorImage", true},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.scaled;
    }
    // A label passes only if it holds a non-null pixmap and its scaled-contents flag matches the
    // row.
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, scaled);
        auto *label = th::find<QLabel>(window.get(), name);
        // The ReturnByValue overload returns a QPixmap copy, and it is null when the form set no
        // picture.
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(label->hasScaledContents(), scaled);
    }

    // Labels that the form leaves without a picture: the thumbnails that get
    // their animation from the main window, and the parked play mark.
    void noPicture_data()
    {
        // Labels that must start with no pixmap.
        QTest::addColumn<QString>("name");
        for (const char *n : {"tnButterfly", "tnBirdsDancing", "tnAngryE", "labQuack", "tnCurrentImage",
                              "displayKeys", "tnFadeExample"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    // Reverse of pictures(): a pixmap set by the form fails the row.
    void noPicture()
    {
        QFETCH(QString, name);
        auto *label = th::find<QLabel>(window.get(), name);
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    }

    // Style sheets byte for byte, one or two rows per shape of sheet.
    void styleSheets_data()
    {
        // Each row holds the exact sheet text, including the blanks and line breaks inside it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        // The literals are read as UTF-8 and compared character for character. Reformatting a
        // sheet in the form, even by removing one blank line, fails its row.
        const struct { const char *name; const char *sheet; } rows[] = {
            {"tableOfContents", "background-color:     #E0E0E0; \n \n \n \n \n \nbackground-color: rgb(174, 213, 254);\n \nbackground-color: rgb(204, 188, 255);\n \n  \n\n\n\n\n\n\n\n\n"},
            {"label_5", "color: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";\n\nbackground-color:   transparent;\n \n"},
            {"markerPictures", "font: 24pt \"Wingdings 2\";\nbackground-color: transparent;\ncolor: rgb(255, 255, 0);\n\ncolor:tan;\ncolor: rgb(170, 113, 0);\n"},
            {"strovicKeyboard_2", "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\nbackground-color: transparent;"},
            {"mustStopGameToAccess", "background-color: transparent;\nfont: italic 8pt \"MS Shell Dlg 2\";\n\n \n \ncolor:  #6e6e6e;\n"},
            {"menuFonts", ""},
            {"menuPhotos", ""},
            {"frameFonts", "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);\n "},
            {"f2", " \n \nfont: 25 12pt \"Perpetua Titling MT\";\n\n "},
            {"f12_3", " \nfont: 12pt \"Century Gothic\";\n \ncolor:  #E0E0E0; \n\ncolor: #6e6e6e;\n"},
            {"f15_2", " \n \nfont: 12pt \"Webdings\";"},
            {"label_338", "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;"},
            {"mouse_5", "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\ncolor: black;\nbackground-color: transparent;\n"},
            {"playWhistle", "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n"},
            {"labQuack", "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n"},
            {"radioLineMain_3", "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);"},
            {"label_268", "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";"},
            {"label_236", "color:  #4e4e4e;\nbackground-color: transparent;\n \n \nfont: italic 8pt \"MS Shell Dlg 2\";\n "},
            {"label_228", "color: rgba(170, 0, 0, .7);\n \n \n\nfont: italic 8pt \"MS Shell Dlg 2\";\n "},
            {"label_321", "color: rgb(0, 0, 0);\n \nfont: italic 8pt \"MS Shell Dlg 2\";\n\ncolor: 36e6e6e;\n"},
            {"tnFadeExample_2", "\nbackground-color:  transparent;"},
            {"frame_16", ""},
            {"labelTab1", "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nborder: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,                  \n stop: 0 gold,      stop: 1  black);\n  \n\n "},
            {"labelTab2", "background-color:   blue;\nfont: 10pt \"MS Shell Dlg 2\";"},
            {"labelTab9", "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";"},
            {"tabShield", "background-color:   transparent;\n\nbackground-color: rgb(255, 255, 255);\n\n \n"},
            {"grad60", "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;"},
            {"grad64", " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;"},
            {"grad75", "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n "},
            {"linePosition1English", "\nbackground-color: transparent;\ncolor: rgb(255, 255, 255);\n "},
            {"linePosition2Lowercase", "background-color:   transparent;\ncolor: white;\n\n "},
            {"lhBothRadio", "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);"},
            {"label_380", "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n"},
            {"colorPickerKeyboard", ""},
            // the Keys preview differs from the other three by one blank
            {"displayKeys", "background-color:   transparent;\nborder: 1px solid black;"},
            {"displayMouseover", "background-color:    transparent;\nborder: 1px solid black;"},
            {"tnSnowFall", "\nborder-radius: none;\n \n\n "},
            {"radioSwirl", "border:   none;"},
            {"frameStrovicKeyboard_14", "color:      rgba(0,0,255,      0.6      ); \nfont: italic 7.5pt \"MS Shell Dlg 2\";\nbackground-color: transparent;\nborder: none;\n"},
            {"rightBottom_2", "background-color:   transparent;\n "},
            {"alignRight_2", ""},
            {"label_306", "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";"},
            {"label_181", " font: italic 11pt \"Jokerman\";\n \n\n\nbackground-color: transparent;\nfont-weight: bold;\n\ncolor: rgb(0, 0, 0);"},
            {"groupBox_7", "border: none;\n \n\n "},
            {"optionsShield", "background-color: rgb(255, 255, 255);\n\n\n \ncolor: rgb(0, 0, 0);\n\n\n \n\n\n"},
            {"closeX", "color: rgb(85, 0, 0);\n \nfont: 25 italic 14pt \"Chaparral Pro Light\";\n\nbackground-color: rgb(204, 188, 255);\n"},
            {"swapGradient27", "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n"},
            {"label_8", "background-color: rgb(0, 0, 0);"},
            {"openAudio", ""},
        };
        // Each row is named after its widget, and its sheet text is converted from UTF-8.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.sheet);
    }
    // Compares the widget's whole style sheet string with the row.
    void styleSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        // An equal match is required. A sheet that is only equivalent in effect still fails.
        QCOMPARE(widget(name)->styleSheet(), sheet);
    }

    // Every label of these regions whose alignment differs from the toolkit's
    // default (left, vertically centred).
    void alignments_data()
    {
        // The alignment is stored as int, converted from Qt::Alignment.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("alignment");
        // Each group shares one alignment across a space-separated list of label names.
        // Qt::AlignCenter covers both horizontal and vertical centering.
        const struct { Qt::Alignment alignment; const char *names; } groups[] = {
            {Qt::AlignCenter,
             "label_5 label_12 label_217 frameStrovicKeyboard_17 label_219 label_299 label_250 label_300 "
             "label_338 label_340 label_266 label_267 displayKeys displayKeypress displayHighlight displayMouseover "
             "frameStrovicKeyboard_7 frameStrovicKeyboard_11 frameStrovicKeyboard_12 frameStrovicKeyboard_13 "
             "middleBottom_4 leftTop_2 middleTop_2 rightTop_2 alignLeft_2 alignCenter_2 alignRight_2 leftBottom_2 "
             "middleBottom_2 rightBottom_2"},
            {Qt::AlignLeft | Qt::AlignTop, "tnFadeExample linePosition1English linePosition2English"},
            {Qt::AlignRight | Qt::AlignTop, "linePosition1Uppercase linePosition2Uppercase"},
            {Qt::AlignRight | Qt::AlignBottom, "tnFadeExample_2 linePosition1Lowercase linePosition2Lowercase"},
            {Qt::AlignRight | Qt::AlignVCenter, "optionsShield"},
        };
        // split yields the names, and each becomes one row named after its label, carrying its
        // group's alignment as int.
        for (const auto &g : groups)
            for (const QString &name : split(g.names))
                QTest::newRow(qPrintable(name)) << name << int(g.alignment);
    }
    // The label is looked up with its concrete class, and its alignment is compared as int, the
    // same way it was stored.
    void alignments()
    {
        QFETCH(QString, name);
        QFETCH(int, alignment);
        // An exact flag match is required, so AlignRight | AlignTop does not pass for a label that
        // is also vertically centred.
        QCOMPARE(int(th::find<QLabel>(window.get(), name)->alignment()), alignment);
    }

    // Mouse tracking on two labels, and spot checks of alignments that also appear in the
    // alignments rows.
    void labelSettings()
    {
        // Tracking gives these labels move events without a button held.
        QVERIFY(widget("mouse_11")->hasMouseTracking());
        QVERIFY(widget("mouse_5")->hasMouseTracking());
        QCOMPARE(th::find<QLabel>(window.get(), "tnFadeExample")->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(th::find<QLabel>(window.get(), "tnFadeExample_2")->alignment(), Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(th::find<QLabel>(window.get(), "linePosition1Uppercase")->alignment(), Qt::AlignRight | Qt::AlignTop);
        QCOMPARE(th::find<QLabel>(window.get(), "optionsShield")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(th::find<QLabel>(window.get(), "label_5")->alignment(), Qt::Alignment(Qt::AlignCenter));
        // Both fade examples occupy the same rectangle. With one aligned to the top left and the
        // other to the bottom right, their contents sit in opposite corners of it.
        QCOMPARE(widget("tnFadeExample")->geometry(), widget("tnFadeExample_2")->geometry());
    }
};

// Expands to the test program's entry point for this class.
STROVIC_TEST_MAIN(TestForm2Panels)
#include "tst_form2_panels.moc"
