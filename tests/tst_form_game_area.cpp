// The game area and central controls as the form builds them: 135
// widgets, their places and settings, the stacking of each group, and their
// texts and tool tips.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

// Pairs an object name with the exact class name that the widget's meta-object must report. The
// compare is by string, so a subclass of QLabel declaring its own Q_OBJECT would report its own
// name and not match "QLabel".
struct NameClass {
    const char *name;
    const char *className;
};
// Lists every widget the tests expect in the game area, each with its class.
// oneHundredThirtyFiveWidgets walks it to check existence, class and visibility, and
// buttonsTakeNoFocus walks it again, picking entries by their class string.
const NameClass kGameArea[] = {
    {"demo1", "QLabel"}, {"forward", "QLabel"}, {"circleOne", "QLabel"}, {"reverse", "QLabel"},
    {"pbRandomVowels_2", "QPushButton"}, {"reverse_2", "QLabel"}, {"pbReverseVowels_2", "QPushButton"},
    {"pbForwardVowels_2", "QPushButton"}, {"Games", "QLabel"}, {"Games_2", "QLabel"}, {"Games_3", "QLabel"},
    {"shieldStart", "QLabel"}, {"demo2", "QLabel"}, {"stop", "QPushButton"}, {"startGame", "QLabel"},
    {"start", "QPushButton"}, {"circleTwo", "QLabel"}, {"demo3", "QLabel"}, {"displaySoft", "QLabel"},
    {"strict", "QPushButton"}, {"startGame_2", "QLabel"}, {"circleThree", "QLabel"}, {"soft", "QPushButton"},
    {"displayStrict", "QLabel"}, {"demo4", "QLabel"}, {"arrow6", "QLabel"}, {"startGame_3", "QLabel"},
    {"circleFour", "QLabel"}, {"goldenHighlight", "QPushButton"}, {"lineHighlight", "QPushButton"},
    {"lineHighOptions", "QPushButton"}, {"arrow2", "QLabel"}, {"arrow1", "QLabel"}, {"shieldEverything", "QLabel"},
    {"rEverything", "QLabel"}, {"arrow3", "QLabel"}, {"pbRandomAll", "QPushButton"}, {"pbForwardAll", "QPushButton"},
    {"pbReverseAll", "QPushButton"}, {"shieldConsonants", "QLabel"}, {"pbRandomConsonants", "QPushButton"},
    {"pbForwardConsonants", "QPushButton"}, {"pbReverseConsonants", "QPushButton"}, {"rUppercase", "QLabel"},
    {"shieldVarious", "QLabel"}, {"pbReverseVarious", "QPushButton"}, {"rLowercase", "QLabel"},
    {"pbRandomVarious", "QPushButton"}, {"pbForwardVarious", "QPushButton"}, {"pbReverseNumberLine", "QPushButton"},
    {"pbRandomNumberLine", "QPushButton"}, {"pbForwardNumberLine", "QPushButton"}, {"shieldNumberLine", "QLabel"},
    {"rNumberLinePlus", "QLabel"}, {"labelScoreboard", "QLabel"}, {"lcd", "QLCDNumber"},
    {"labelIncorrect", "QLabel"}, {"labelCorrect", "QLabel"}, {"correct", "QLabel"}, {"scoreboard", "QLabel"},
    {"incorrect", "QLabel"}, {"frame_7", "QFrame"}, {"off", "QRadioButton"}, {"on", "QRadioButton"},
    {"currentGame", "QLabel"}, {"type", "QLabel"}, {"direction", "QLabel"}, {"typeOfGame", "QLabel"},
    {"startGame_4", "QLabel"}, {"circleFour_2", "QLabel"}, {"animationOn", "QPushButton"},
    {"animationOff", "QPushButton"}, {"gamePlayBg", "QLabel"}, {"yourEntryBg", "QLabel"},
    {"GamePlayLabel", "QLabel"}, {"matchThisBg", "QLabel"}, {"leUserBg", "QLabel"}, {"leMatchBg", "QLabel"},
    {"leUser", "QLineEdit"}, {"leMatch", "QLineEdit"}, {"matchThis", "QLabel"}, {"yourEntry", "QLabel"},
    {"piclabel1", "QLabel"}, {"letterOfAlphabet2", "QLabel"}, {"instructor", "QLabel"}, {"display2", "QLabel"},
    {"display3", "QLabel"}, {"labelOptions", "QLabel"}, {"rc11", "QLabel"}, {"rcBoth", "QLabel"},
    {"checkRussian", "QLabel"}, {"none", "QLabel"}, {"rcNone", "QLabel"}, {"checkNone", "QLabel"},
    {"options", "QPushButton"}, {"labelKeyboardOptions", "QLabel"}, {"lettersDisplayed", "QLabel"},
    {"checkBoth", "QLabel"}, {"rcRussian", "QLabel"}, {"rcEnglish", "QLabel"}, {"russian2", "QLabel"},
    {"both", "QLabel"}, {"english", "QLabel"}, {"checkEnglish", "QLabel"}, {"keyShape", "QLabel"},
    {"frameKeyShape", "QFrame"}, {"label_271", "QLabel"}, {"label_270", "QLabel"}, {"sliderKeyShape", "QSlider"},
    {"lettersDisplayed_10", "QLabel"}, {"lettersDisplayed_11", "QLabel"}, {"lettersDisplayed_12", "QLabel"},
    {"lettersDisplayed_13", "QLabel"}, {"frame_37", "QFrame"}, {"keyConstant", "QRadioButton"},
    {"keyFlash", "QRadioButton"}, {"aKeysMap", "QPushButton"}, {"aKeysMap5", "QLabel"}, {"aKeysMap2", "QLabel"},
    {"aKeysMap3", "QLabel"}, {"aKeysMap4", "QLabel"}, {"aKeysMapShift", "QLabel"}, {"aKeysMapNormal", "QLabel"},
    {"aKeysMapText", "QLabel"}, {"buttonInstructionsLeft", "QPushButton"}, {"labelInstructionsLeft", "QLabel"},
    {"buttonInstructionsRight", "QPushButton"}, {"labelInstructionsRight", "QLabel"}, {"label_84", "QLabel"},
    {"hideNonVitals", "QPushButton"}, {"helpButton", "QPushButton"}, {"pbQuit", "QPushButton"},
    {"wallpaper", "QLabel"}, {"bridge1", "QLabel"}, {"bridge2", "QLabel"},
};

} // namespace

// QtTest runs the private slots in declaration order, with initTestCase first. So every other slot
// can rely on ui having been filled by setupUi, and the window and ui are shared by all slots for
// the whole run.
class TestFormGameArea : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Holds pointers into the widget tree that setupUi builds under window. That tree belongs to
    // window, so these pointers are usable only after initTestCase and only while window lives.
    Ui::quorvane ui;

    // Looks up a widget by object name, starting from the central widget, and returns it as T,
    // which defaults to QWidget. The tests also reach children of frames through it, such as "on"
    // inside frame_7.
    template <class T = QWidget>
    T *w(const QString &name) { return th::find<T>(ui.centralWidget, name); }
    // Gives a widget's stacking position as formtest::stackIndex reports it. stackingGroups only
    // compares these values with <, so a smaller value must mean lower in the stack, matching the
    // bottom-to-top order its comment describes.
    int z(const QString &name) { return formtest::stackIndex(w(name)); }

private slots:
    // Runs once, before any other slot, and is the only place the window is created.
    void initTestCase()
    {
        // The window is never shown; the tests only read the properties the form set on each
        // widget.
        window = std::make_unique<QMainWindow>();
        // setupUi must run before any lookup, because it creates ui.centralWidget and every named
        // child, and w searches from ui.centralWidget.
        ui.setupUi(window.get());
    }

    // Checks each entry of kGameArea in turn: the widget found by that name must report the listed
    // class and must not be hidden. The loop count is then compared with 135. Last, a few widgets
    // are checked to sit inside their frames rather than directly under the central widget.
    void oneHundredThirtyFiveWidgets()
    {
        // n counts the entries actually walked, so the 135 check fails if the table grows or
        // shrinks without that number being changed too.
        int n = 0;
        // Each lookup yields a plain QWidget here, so the class is checked by its meta-object name
        // rather than by a cast.
        for (const NameClass &nc : kGameArea) {
            QWidget *widget = w(QString::fromLatin1(nc.name));
            // QCOMPARE on two C strings compares their contents, not the pointers.
            QCOMPARE(widget->metaObject()->className(), nc.className);
            // A widget the form marks as hidden fails here, even though the window itself is never
            // shown.
            QVERIFY(!widget->isHidden());
            ++n;
        }
        QCOMPARE(n, 135);
        // The radio pair on/off belongs to frame_7, so the geometry spotRows expects for "on",
        // (80, 1), is relative to that frame and not to the central widget.
        for (const char *child : {"off", "on"})
            QCOMPARE(w(QString::fromLatin1(child))->parentWidget()->objectName(), QStringLiteral("frame_7"));
        // Likewise, label_270 at (6, 31) and the slider are placed in frameKeyShape's coordinates.
        for (const char *child : {"label_271", "label_270", "sliderKeyShape"})
            QCOMPARE(w(QString::fromLatin1(child))->parentWidget()->objectName(), QStringLiteral("frameKeyShape"));
        // keyConstant and keyFlash share frame_37. controls() expects keyConstant checked and
        // keyFlash unchecked within that pair.
        for (const char *child : {"keyConstant", "keyFlash"})
            QCOMPARE(w(QString::fromLatin1(child))->parentWidget()->objectName(), QStringLiteral("frame_37"));
    }

    // Selects widgets by the class string in the table rather than by casting, so only the four
    // listed kinds are checked. Labels, frames and the LCD are not checked. leUser and leMatch are
    // included as QLineEdit, so the entry fields must not take keyboard focus either.
    void buttonsTakeNoFocus()
    {
        for (const NameClass &nc : kGameArea) {
            // Wrapping the name in a QByteArray lets == compare its contents with the literals
            // below.
            const QByteArray cls(nc.className);
            if (cls == "QPushButton" || cls == "QRadioButton" || cls == "QLineEdit" || cls == "QSlider")
                QCOMPARE(w(QString::fromLatin1(nc.name))->focusPolicy(), Qt::NoFocus);
        }
    }

    // Each row gives a widget's geometry relative to its parent and its exact style sheet text.
    // The string compare is exact, so spaces and newlines count: demo1 must end with "\n " while
    // demo4 ends right after the semicolon, and Games_3 differs from startGame_3 only by a
    // trailing "\n\n".
    void spotRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("sheet");
        // wallpaper is the largest rectangle checked, 1211 by 695 starting at the origin.
        QTest::newRow("wallpaper") << "wallpaper" << QRect(0, 0, 1211, 695)
                                   << "background-color:   white;\nborder-radius: 0px;\nborder: none;\n \n ";
        // bridge2's background uses rgba with alpha 0.6, so it is partly see-through. The odd
        // spacing inside rgba( ) is pinned as written.
        QTest::newRow("bridge2") << "bridge2" << QRect(130, 511, 942, 60)
                                 << "color: red;\n\nbackground-color:      rgba(0,0,255,      0.6      );\n\n \n\n ";
        QTest::newRow("demo1 step box variant") << "demo1" << QRect(192, 2, 215, 108) << "border: 1px solid gray;\n ";
        QTest::newRow("demo4 step box") << "demo4" << QRect(868, 2, 127, 108) << "border: 1px solid gray;";
        QTest::newRow("circleThree step circle")
            << "circleThree" << QRect(662, 5, 51, 51)
            << "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\nborder-radius: 25px; \n\n\n \n\n \n\n ";
        QTest::newRow("Games_3 step disc variant")
            << "Games_3" << QRect(324, 5, 51, 51)
            << "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\nborder-radius: 25px; \n\n";
        QTest::newRow("startGame_3 step disc")
            << "startGame_3" << QRect(924, 5, 51, 51)
            << "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\nborder-radius: 25px; ";
        QTest::newRow("forward direction pill")
            << "forward" << QRect(324, 59, 64, 18)
            << "font: 11pt \"MS Shell Dlg 2\";\n\nbackground-color: rgb(243, 243, 243);\ncolor: black;\nborder-radius: "
               "8px;\nborder: 1px solid gray;";
        // A QString() row expects the widget to have no style sheet. QString equality treats null
        // and empty as equal, so either one passes.
        QTest::newRow("pbRandomVowels_2 no sheet") << "pbRandomVowels_2" << QRect(268, 82, 50, 25) << QString();
        QTest::newRow("start") << "start" << QRect(444, 72, 71, 35)
                               << "font: 16pt \"MS Shell Dlg 2\";\n \n\ncolor: rgb(0, 94, 0);\n";
        // Only the geometry and sheet of displayStrict are checked here. Its place above
        // displaySoft is checked in the start guide group of stackingGroups.
        QTest::newRow("displayStrict over displaySoft")
            << "displayStrict" << QRect(653, 60, 175, 43)
            << " color: rgb(0, 0, 0);\n\nbackground-color: rgb(255, 255, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
        QTest::newRow("arrow6") << "arrow6" << QRect(938, 42, 69, 59) << "font: 58pt \"Wingdings 3\";\ncolor: red;";
        QTest::newRow("arrow3") << "arrow3" << QRect(96, 178, 55, 63) << QString();
        // lcd's 71 by 41 size here matches the fixed minimum and maximum that controls() checks,
        // so changing one without the other fails a test.
        QTest::newRow("lcd") << "lcd" << QRect(52, 40, 71, 41) << " \n \nborder-color: rgb(0, 0, 255);";
        QTest::newRow("on") << "on" << QRect(80, 1, 43, 17) << "font: 10pt \"MS Shell Dlg 2\";";
        QTest::newRow("incorrect") << "incorrect" << QRect(100, 124, 71, 16)
                                   << " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\n";
        QTest::newRow("shieldNumberLine") << "shieldNumberLine" << QRect(16, 470, 123, 34) << QString();
        QTest::newRow("rNumberLinePlus") << "rNumberLinePlus" << QRect(4, 454, 143, 18) << "color: rgb(0, 0, 0);";
        // direction sets background-color twice; because the sheet text is compared rather than
        // the resulting colour, both declarations must stay as written.
        QTest::newRow("direction blue pill")
            << "direction" << QRect(202, 192, 107, 18)
            << "font: 11pt \"MS Shell Dlg 2\";\nbackground-color: #1589FF;  \nbackground-color:   rgb(0, 85, 255);\nborder-radius: 8px; ";
        QTest::newRow("typeOfGame") << "typeOfGame" << QRect(202, 216, 85, 28)
                                    << "font: 15pt \"arial unicode ms\"; \n \nbackground-color: blue;\n \ncolor: rgb(255, 255, "
                                       "255);\nborder-width:  1px;\n\nborder-color: black; \n\nborder-radius: 8px; \n\n \n\n";
        QTest::newRow("leMatch field") << "leMatch" << QRect(496, 174, 61, 61)
                                       << " font: 24pt \"arial unicode ms\";\nbackground-color: transparent;\nborder: none;";
        QTest::newRow("leUserBg field frame") << "leUserBg" << QRect(620, 174, 61, 61)
                                              << "border: 1px solid #6e6e6e;\nbackground-color: rgb(255, 255, 255);";
        QTest::newRow("display3 message") << "display3" << QRect(712, 140, 134, 86)
                                          << "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n \n \nbackground-color: rgb(255, "
                                             "255, 255);";
        // options likewise carries two font declarations, and the row pins both in order.
        QTest::newRow("options") << "options" << QRect(1006, 40, 90, 70)
                                 << "color: rgb(0, 0, 127);\nfont: 13pt \"Calibri\";\n\nfont: 25 italic 14pt \"Chaparral Pro Light\";\n";
        QTest::newRow("label_270") << "label_270" << QRect(6, 31, 45, 16)
                                   << "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
        QTest::newRow("rcBoth no sheet") << "rcBoth" << QRect(1172, 158, 28, 28) << QString();
        QTest::newRow("rcNone") << "rcNone" << QRect(1006, 158, 28, 28)
                                << "background-color: black;\n\nfont: 12pt \"MS Shell Dlg 2\";";
        QTest::newRow("lettersDisplayed_11") << "lettersDisplayed_11" << QRect(1166, 210, 27, 31)
                                             << "color: rgb(0, 0, 0);\nfont: 24pt \"MS Shell Dlg 2\";\n\nfont: 24pt \"Wingdings\";";
        QTest::newRow("keyFlash") << "keyFlash" << QRect(124, 2, 68, 17) << QString();
        QTest::newRow("aKeysMap3") << "aKeysMap3" << QRect(1111, 404, 54, 54)
                                   << "background-color:  transparent;\ncolor: white;\n  font: 14pt \"arial unicode ms\"; ";
        // aKeysMap4 shares aKeysMap3's x and size but sits at y 402 instead of 404, the two pixels
        // the row name refers to.
        QTest::newRow("aKeysMap4 two px higher")
            << "aKeysMap4" << QRect(1111, 402, 54, 54)
            << "background-color:  transparent;\ncolor: white;\n\n\nfont: 20px \"Calibri\";";
        QTest::newRow("labelInstructionsRight caption 9") << "labelInstructionsRight" << QRect(1110, 528, 95, 117)
                                                          << "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
        QTest::newRow("hideNonVitals") << "hideNonVitals" << QRect(1004, 674, 44, 18) << "font: 10pt \"MS Shell Dlg 2\";";
        QTest::newRow("pbQuit") << "pbQuit" << QRect(2, 662, 46, 30)
                                << "font: 16pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);\n\n\n  \n\n";
        // gamePlayBg's sheet repeats border-radius and background-color, and the row pins every
        // repeat in its order.
        QTest::newRow("gamePlayBg rounded box variant")
            << "gamePlayBg" << QRect(472, 136, 228, 114)
            << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder: "
               "1px solid gray;\nborder-radius: 1px;\n \n\nborder-width:1px;\n \nborder-radius: 10px; \n\n\nbackground-color:   "
               "transparent;";
    }

    // Compares the geometry first; QCOMPARE leaves the slot on its first failure, so a misplaced
    // widget is reported without its sheet being checked.
    void spotRows()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, sheet);
        QCOMPARE(w(name)->geometry(), geometry);
        QCOMPARE(w(name)->styleSheet(), sheet);
    }

    // Spot-checks label properties the style sheets do not cover: text format, alignment, frame,
    // mouse tracking, font, indent, links and scaling.
    void labelSettings()
    {
        auto *rcNone = w<QLabel>(QStringLiteral("rcNone"));
        QCOMPARE(rcNone->textFormat(), Qt::PlainText);
        QCOMPARE(rcNone->alignment(), Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(rcNone->frameShape(), QFrame::Box);
        QVERIFY(rcNone->hasMouseTracking());
        QCOMPARE(rcNone->font().family(), QStringLiteral("MS Shell Dlg 2"));
        auto *rcEnglish = w<QLabel>(QStringLiteral("rcEnglish"));
        QCOMPARE(rcEnglish->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // pointSizeF must be 10.0; a font given in pixels would report -1 here and fail.
        QCOMPARE(rcEnglish->font().pointSizeF(), 10.0);
        QCOMPARE(w<QLabel>(QStringLiteral("rcBoth"))->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(w<QLabel>(QStringLiteral("rc11"))->alignment(), Qt::AlignRight | Qt::AlignBottom);
        // rc11 and rcBoth occupy one geometry, (1172, 158, 28, 28) per spotRows, while the
        // alignments above place their contents in opposite corners.
        QCOMPARE(w(QStringLiteral("rc11"))->geometry(), w(QStringLiteral("rcBoth"))->geometry());
        auto *map2 = w<QLabel>(QStringLiteral("aKeysMap2"));
        QCOMPARE(map2->alignment(), Qt::AlignRight | Qt::AlignTop);
        // An indent of -1 is QLabel's default, so the form must leave aKeysMap2's indent unset.
        QCOMPARE(map2->indent(), -1);
        QCOMPARE(map2->font().weight(), 50);
        QCOMPARE(w<QLabel>(QStringLiteral("aKeysMap3"))->alignment(), Qt::AlignRight | Qt::AlignBottom);
        auto *correct = w<QLabel>(QStringLiteral("labelCorrect"));
        QCOMPARE(correct->frameShape(), QFrame::Box);
        QCOMPARE(correct->frameShadow(), QFrame::Sunken);
        // labelCorrect is a sunken box with line width 5; its text "0" is checked in texts.
        QCOMPARE(correct->lineWidth(), 5);
        QCOMPARE(w<QLabel>(QStringLiteral("bridge1"))->alignment(), Qt::AlignLeft | Qt::AlignBottom);
        QCOMPARE(w<QLabel>(QStringLiteral("startGame_4"))->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(w<QLabel>(QStringLiteral("shieldStart"))->frameShape(), QFrame::NoFrame);
        QCOMPARE(w<QLabel>(QStringLiteral("display3"))->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!w<QLabel>(QStringLiteral("yourEntry"))->openExternalLinks());
        QVERIFY(!w<QLabel>(QStringLiteral("piclabel1"))->hasScaledContents());
    }

    // Loads reference pictures from the resource bundle and compares each label's pixmap with one
    // of them as a QImage, which compares pixel content.
    void pictures()
    {
        // The three arrows show the one arrow picture of the bundle, the
        // instructor's label its first picture.
        const QImage arrow = QPixmap(QStringLiteral(":/new/prefix1/arrow2.png")).toImage();
        // Checking the reference first stops the compare from passing when a missing resource and
        // a label without a pixmap both give null images.
        QVERIFY(!arrow.isNull());
        for (const char *name : {"arrow1", "arrow2", "arrow3"})
            QCOMPARE(w<QLabel>(QString::fromLatin1(name))->pixmap(Qt::ReturnByValue).toImage(), arrow);
        const QImage instructor = QPixmap(QStringLiteral(":/new/prefix1/chdown.png")).toImage();
        QVERIFY(!instructor.isNull());
        // piclabel1 must show chdown.png exactly; labelSettings also requires its scaled-contents
        // flag to be off.
        QCOMPARE(w<QLabel>(QStringLiteral("piclabel1"))->pixmap(Qt::ReturnByValue).toImage(), instructor);
    }

    // Covers controls other than labels: the LCD, the key-shape slider, the two entry fields, and
    // the initial state of checkable buttons.
    void controls()
    {
        auto *lcd = w<QLCDNumber>(QStringLiteral("lcd"));
        QCOMPARE(lcd->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(lcd->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Equal minimum and maximum sizes, together with the Fixed policy above, keep the LCD at
        // the 71 by 41 that spotRows expects.
        QCOMPARE(lcd->minimumSize(), QSize(71, 41));
        QCOMPARE(lcd->maximumSize(), QSize(71, 41));
        QCOMPARE(lcd->digitCount(), 3);
        QCOMPARE(lcd->segmentStyle(), QLCDNumber::Filled);
        QVERIFY(!lcd->smallDecimalPoint());
        QCOMPARE(lcd->frameShadow(), QFrame::Sunken);
        // The blue text colour must be set in all three colour groups, so the LCD keeps it when
        // the window is inactive or the widget is disabled.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(lcd->palette().color(g, QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(lcd->hasMouseTracking());

        auto *slider = w<QSlider>(QStringLiteral("sliderKeyShape"));
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), 0);
        // With the range 0 to 1 the slider has just two positions, and it starts at 0.
        QCOMPARE(slider->maximum(), 1);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);

        for (const char *name : {"leMatch", "leUser"}) {
            auto *field = w<QLineEdit>(QString::fromLatin1(name));
            // Both fields start disabled and empty; buttonsTakeNoFocus also requires them to
            // refuse keyboard focus.
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->alignment(), Qt::AlignCenter);
            QVERIFY(field->text().isEmpty());
        }
        QVERIFY(w<QPushButton>(QStringLiteral("soft"))->isCheckable());
        QVERIFY(w<QPushButton>(QStringLiteral("strict"))->isCheckable());
        QVERIFY(w<QPushButton>(QStringLiteral("hideNonVitals"))->isCheckable());
        QVERIFY(!w<QPushButton>(QStringLiteral("soft"))->isChecked());
        // keyConstant starts checked and keyFlash does not, while neither on nor off in frame_7 is
        // checked at the start.
        QVERIFY(w<QRadioButton>(QStringLiteral("keyConstant"))->isChecked());
        QVERIFY(!w<QRadioButton>(QStringLiteral("keyFlash"))->isChecked());
        QVERIFY(!w<QRadioButton>(QStringLiteral("on"))->isChecked());
        QVERIFY(!w<QRadioButton>(QStringLiteral("off"))->isChecked());
    }

    // Each group's bottom-to-top order (widgets the central raise list puts
    // at the very bottom may sit lower still).
    void stackingGroups_data()
    {
        // Each row lists one group from bottom to top. Widgets in different rows are never
        // compared, so only the order inside each group is fixed.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start guide") << QStringList{"demo1", "forward", "circleOne", "reverse", "reverse_2", "Games", "Games_3",
                                                    "stop", "startGame", "start", "circleTwo", "displaySoft", "strict",
                                                    "soft", "displayStrict", "arrow6", "circleFour", "goldenHighlight"};
        QTest::newRow("scoreboard") << QStringList{"labelScoreboard", "lcd", "labelIncorrect", "labelCorrect", "correct",
                                                   "scoreboard", "incorrect", "frame_7"};
        QTest::newRow("tutorial rows") << QStringList{"arrow2", "arrow1", "rEverything", "arrow3", "pbRandomAll",
                                                      "pbForwardAll", "pbReverseAll", "pbForwardConsonants",
                                                      "pbReverseConsonants", "rUppercase", "shieldVarious",
                                                      "pbReverseVarious", "rLowercase", "pbRandomVarious",
                                                      "pbForwardVarious", "rNumberLinePlus"};
        QTest::newRow("game play") << QStringList{"gamePlayBg", "yourEntryBg", "GamePlayLabel", "matchThisBg", "leUserBg",
                                                  "leMatchBg", "leUser", "leMatch", "matchThis", "yourEntry"};
        QTest::newRow("instructor") << QStringList{"piclabel1", "letterOfAlphabet2", "instructor", "display2", "display3"};
        // Some widgets of the options box, such as lettersDisplayed_11, both and russian2, are not
        // listed, so their place in the stack is left free.
        QTest::newRow("options box") << QStringList{"labelOptions", "rc11", "rcBoth", "checkRussian", "none", "rcNone",
                                                    "checkNone", "options", "checkBoth", "rcRussian", "rcEnglish",
                                                    "english", "checkEnglish", "keyShape", "frameKeyShape",
                                                    "lettersDisplayed_10", "lettersDisplayed_12", "lettersDisplayed_13",
                                                    "frame_37"};
        QTest::newRow("key map") << QStringList{"aKeysMap5", "aKeysMap2", "aKeysMap3", "aKeysMap4", "aKeysMapText"};
        // A two-widget row yields a single comparison: startGame_4 must lie below circleFour_2.
        QTest::newRow("current game") << QStringList{"startGame_4", "circleFour_2"};
    }

    // Walks adjacent pairs and requires each position to be strictly greater than the one before.
    // Since < is transitive, this fixes the whole chain with one comparison fewer than the row's
    // length; for the key map row that is four checks, from aKeysMap5 < aKeysMap2 to aKeysMap4 <
    // aKeysMapText. A failure message names the pair, for example "lcd < labelIncorrect".
    void stackingGroups()
    {
        QFETCH(QStringList, order);
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(z(order[i - 1]) < z(order[i]), qPrintable(order[i - 1] + QStringLiteral(" < ") + order[i]));
    }

    // Expects exact plain texts, leading spaces and line breaks included. A QString() row expects
    // no text, as for rcNone, whose tool tip is checked in richTexts instead.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Games_3") << "Games_3" << QStringLiteral(" on the\nleft");
        QTest::newRow("startGame_3") << "startGame_3" << QStringLiteral("Can't\nfind\nit?");
        QTest::newRow("arrow6") << "arrow6" << QStringLiteral("_");
        QTest::newRow("pbRandomVowels_2") << "pbRandomVowels_2" << QStringLiteral("sq");
        QTest::newRow("displaySoft") << "displaySoft" << QStringLiteral("  Soft difficulty:\n     Use your computer's\n     spacebar for entry.");
        QTest::newRow("displayStrict") << "displayStrict"
                                       << QStringLiteral("  Strict difficulty:\n     Entry made afer any \n     key is pressed. Be careful.");
        QTest::newRow("options") << "options" << QStringLiteral("Show\nAdvanced\nOptions");
        // Checks the text the form sets, which is what the row name calls a placeholder, not any
        // value set later.
        QTest::newRow("typeOfGame placeholder") << "typeOfGame" << QStringLiteral("A - Я");
        QTest::newRow("circleFour_2") << "circleFour_2" << QStringLiteral("     Animation");
        QTest::newRow("lettersDisplayed") << "lettersDisplayed" << QStringLiteral(" Letters Displayed");
        QTest::newRow("checkBoth") << "checkBoth" << QStringLiteral("√");
        QTest::newRow("rcRussian") << "rcRussian" << QStringLiteral("Я ");
        QTest::newRow("rcBoth") << "rcBoth" << QStringLiteral(" Z");
        QTest::newRow("rcNone empty") << "rcNone" << QString();
        QTest::newRow("aKeysMap3") << "aKeysMap3" << QStringLiteral("я ");
        QTest::newRow("aKeysMap5 empty") << "aKeysMap5" << QString();
        QTest::newRow("bridge1") << "bridge1" << QStringLiteral("    Bridge");
        QTest::newRow("rEverything") << "rEverything" << QStringLiteral("Everything !!");
        QTest::newRow("keyConstant") << "keyConstant" << QStringLiteral("Constant");
        QTest::newRow("labelCorrect") << "labelCorrect" << QStringLiteral("0");
        QTest::newRow("wallpaper empty") << "wallpaper" << QString();
        QTest::newRow("display2 empty") << "display2" << QString();
    }

    // Reads a label's text through QLabel. Every other row must name a button, since the else
    // branch casts to QAbstractButton; that branch covers QPushButton and QRadioButton rows such
    // as options and keyConstant.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *widget = w(name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(widget)->text(), text);
    }

    // Rich texts by their plain text, plus a few facts of their form.
    void richTexts_data()
    {
        // Each row names a widget, chooses with toolTip between that widget's tool tip and a
        // label's own text, and gives the expected plain text plus a fact. The fact is a substring
        // the raw HTML must contain, pinning formatting the plain text loses, such as a font
        // family or margins.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toolTip");
        QTest::addColumn<QString>("plainText");
        QTest::addColumn<QString>("fact");
        // Paragraph breaks in display3's HTML must come out as "\n" in its plain text, so the
        // three lines stay separate.
        QTest::newRow("display3") << "display3" << false << QStringLiteral("Привет. Hello. \nI am your \ninstructor.")
                                  << QStringLiteral("<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px;");
        QTest::newRow("labelInstructionsLeft") << "labelInstructionsLeft" << false
                                               << QStringLiteral("Keyboard entry \nlights up \nkeyboard & \nAlphabet Bar. ")
                                               << QStringLiteral("font-family:'KaiTi'; font-size:12pt;\"> </span>");
        QTest::newRow("labelInstructionsRight") << "labelInstructionsRight" << false
                                                << QStringLiteral("Mouse over \nRussian \nAlphabet Bar \nor keyboard to\n find its match")
                                                << QStringLiteral("margin-top:12px; margin-bottom:0px;");
        // rcNone has no text of its own but carries a tool tip, whose HTML must keep a 9pt span.
        QTest::newRow("rcNone tip") << "rcNone" << true << QStringLiteral("Hides English and Russian characters")
                                    << QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">");
        QTest::newRow("aKeysMap tip") << "aKeysMap" << true << QStringLiteral("Hides \"A key's map\"")
                                      << QStringLiteral("<html><head/><body><p>Hides &quot;");
        QTest::newRow("pbReverseAll tip") << "pbReverseAll" << true
                                          << QStringLiteral("Number Line Plus+,  Uppercase, then Lowercase\nReverse direction")
                                          << QStringLiteral("<body style=\" font-family:'Wingdings 3'; font-size:18pt; font-weight:400; font-style:normal;\">");
        QTest::newRow("pbRandomAll tip") << "pbRandomAll" << true
                                         << QStringLiteral("Random order\nStops when there are 200 correct entries ")
                                         << QStringLiteral("font-family:'Webdings '; font-size:16pt;");
        QTest::newRow("pbRandomNumberLine tip") << "pbRandomNumberLine" << true
                                                << QStringLiteral("Number line plus special characters\nRandom order\nStops when there are 200 correct entries ")
                                                << QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px;");
        // The start tip's HTML must contain the HTML 4.0 doctype line named as its fact.
        QTest::newRow("start tip") << "start" << true << QStringLiteral("Starts game\nDisables animation")
                                   << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"");
        QTest::newRow("options tip") << "options" << true
                                     << QStringLiteral("Modifies display with colors, audio, pictures, shadow boxes, and games ")
                                     << QStringLiteral("p, li { white-space: pre-wrap; }");
        QTest::newRow("piclabel1 tip") << "piclabel1" << true << QStringLiteral("Virtual instructor")
                                       << QStringLiteral("font-family:'MS Shell Dlg 2'; font-size:9pt;");
        QTest::newRow("helpButton tip") << "helpButton" << true << QStringLiteral("Opens main window")
                                        << QStringLiteral("margin-top:12px; margin-bottom:12px;");
        QTest::newRow("buttonInstructionsRight tip") << "buttonInstructionsRight" << true
                                                     << QStringLiteral("Hides insturctions") << QStringLiteral("<html><head/>");
        QTest::newRow("shieldNumberLine tip") << "shieldNumberLine" << true
                                              << QStringLiteral("Numberline plus special characters") << QStringLiteral("<p><span");
    }

    // Checks the selected HTML three ways: its plain text from formtest::plainText, whether it
    // contains the row's fact, and whether it ends with "</body></html>". Rows with toolTip false
    // must name QLabels, since their text is read through w<QLabel>.
    void richTexts()
    {
        QFETCH(QString, name);
        QFETCH(bool, toolTip);
        QFETCH(QString, plainText);
        QFETCH(QString, fact);
        const QString html = toolTip ? w(name)->toolTip() : w<QLabel>(name)->text();
        QCOMPARE(formtest::plainText(html), plainText);
        // On failure the message prints the whole HTML, so the missing fact can be looked for in
        // it.
        QVERIFY2(html.contains(fact), qPrintable(html));
        // This check fails if anything, even whitespace, follows the closing tags.
        QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
    }

    // These three widgets must carry no tool tip at all.
    void fieldsHaveNoToolTip()
    {
        QVERIFY(w(QStringLiteral("leMatch"))->toolTip().isEmpty());
        QVERIFY(w(QStringLiteral("leUser"))->toolTip().isEmpty());
        QVERIFY(w(QStringLiteral("lineHighOptions"))->toolTip().isEmpty());
    }
};

// TestFormGameArea is declared in this .cpp, so the meta-object code Q_OBJECT needs comes from the
// tst_form_game_area.moc include after this line.
STROVIC_TEST_MAIN(TestFormGameArea)
#include "tst_form_game_area.moc"
