// The colour tab widget and its ten pages as the form builds them: the pages
// in order, what each holds and how it stacks, the region-page controls with
// their radios, sliders and spin boxes, the preview keys, the presets, and
// the texts, tab titles and picker tool tips.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace formtest;

namespace {

// Object names of the ten tab pages, in the index order the tab widget must hold them.
// pagesInOrder requires indexOf(page) == i for each entry, so reordering this array changes what
// is expected. tabTitlesFollowTheirPages keeps its own copy of this list, so a renamed page must
// be updated in both places.
const char *const kPages[] = {"tab1111", "tab2111", "tab3", "tab_4", "tab_5",
                              "tab", "tab_3111", "tab_6", "tab_4111", "tab_2"};

// Expected style sheets of the six shape swatches, indexed by the digit that ends each swatch name
// (prefix + k). They are compared character for character, blank lines and double spaces included,
// so any edit to a swatch in the form has to be mirrored here exactly. On the Keys page only
// entries 0 to 3 are used; grad14 and grad15 are checked separately.
const QString kSwatch[6] = {
    "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
};

} // namespace

// Qt Test runs the private slots in declaration order. Each foo_data slot fills a table that QTest
// hands row by row to the slot foo. Read-only checks share one Form. Every test that clicks a
// radio, moves a tab or clears titles builds its own Form, so the shared one keeps the state the
// form builds.
class TestForm3Tabs : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and destroyed in cleanupTestCase. Every test that reads it
    // relies on no earlier test having changed it.
    std::unique_ptr<Form> form;

private slots:
    // Runs before the first test function, so every test sees the same freshly built form.
    void initTestCase() { form = std::make_unique<Form>(); }
    // Destroys the shared form after the last test function, so its widgets do not outlive the
    // run.
    void cleanupTestCase() { form.reset(); }

    // Each *_data slot declared below has a partner of the same name without the suffix; QTest
    // calls the data slot first, then runs the partner once per row.
    void tabWidget();
    void pagesInOrder();
    void pageClasses_data();
    void pageClasses();
    void pageStacking_data();
    void pageStacking();
    void regionPageLayout_data();
    void regionPageLayout();
    void shapeSwatches_data();
    void shapeSwatches();
    void sliders_data();
    void sliders();
    void spinBoxes_data();
    void spinBoxes();
    void radios_data();
    void radios();
    void radiosStayOnTheirPage();
    void paintTargetsFormOneGroup();
    void previewKeys_data();
    void previewKeys();
    void presetKeys_data();
    void presetKeys();
    void drillCells();
    void sheets_data();
    void sheets();
    void tabTitles();
    void tabTitlesFollowTheirPages_data();
    void tabTitlesFollowTheirPages();
    void texts_data();
    void texts();
    void toolTips_data();
    void toolTips();
};

void TestForm3Tabs::tabWidget()
{
    // The tab widget is read through its generated ui member, so renaming it in the form breaks
    // the build rather than this test.
    QTabWidget *tabs = form->ui.tabWidget;
    QCOMPARE(tabs->parentWidget(), form->ui.centralWidget);
    // Geometry is in the parent's coordinates, so this rectangle holds only while the tab widget
    // stays a direct child of centralWidget, which the line before checks.
    QCOMPARE(tabs->geometry(), QRect(3828, 342, 1019, 262));
    QCOMPARE(tabs->focusPolicy(), Qt::NoFocus);
    QCOMPARE(tabs->tabPosition(), QTabWidget::East);
    QCOMPARE(tabs->tabShape(), QTabWidget::Triangular);
    QCOMPARE(tabs->elideMode(), Qt::ElideLeft);
    // Index 0 is tab1111, the first entry of kPages, so that page is the one shown when the form
    // opens.
    QCOMPARE(tabs->currentIndex(), 0);
    // Compared verbatim: the CSS comments, the stray spaces and the runs of blank lines are all
    // part of the expected sheet.
    QCOMPARE(tabs->styleSheet(),
             QString(" \n \n QTabWidget::pane { /* The tab widget frame */   \n\nborder:1px solid black;\n \n }\n\n\n\n"
                     " QTabWidget::tab-bar {\n     left:    10px;      /* move to the right by 5px */\n\n \n\n }\n\n \n \n"
                     " QTabBar::tab {\n\n    height:  25px;\n }\n\n\n "));
}

void TestForm3Tabs::pagesInOrder()
{
    QTabWidget *tabs = form->ui.tabWidget;
    // The loop below hard-codes ten, matching both this count and the length of kPages.
    QCOMPARE(tabs->count(), 10);
    for (int i = 0; i < 10; ++i) {
        // widget() looks a child up by object name and can return null; the QVERIFY stops the test
        // there instead of dereferencing null.
        QWidget *page = widget(form->ui, kPages[i]);
        QVERIFY(page);
        // The pages must be plain QWidget instances, not a subclass or a promoted widget.
        QCOMPARE(QString(page->metaObject()->className()), QString("QWidget"));
        // indexOf gives -1 for a widget that is not a page of this tab widget, so a page that has
        // been moved elsewhere fails here as well as a misplaced one.
        QCOMPARE(tabs->indexOf(page), i);
    }
}

// Each row gives one page name and the expected tally of widget classes on it, written as
// space-separated "Class:count" pairs in alphabetical order. For example, tab_5 has QSlider:2
// (hoSlider5 and slider5, with no border-width slider) and no QSpinBox entry, which agrees with
// the slider and spin-box rows further down.
void TestForm3Tabs::pageClasses_data()
{
    addShownColumns(RowNames::One, kClassCounts);
    QTest::newRow("tab1111") << "tab1111" << "QFrame:1 QLabel:42 QPushButton:1 QRadioButton:2 QSlider:3 QSpinBox:1";
    QTest::newRow("tab2111") << "tab2111" << "QFrame:1 QLabel:39 QPushButton:1 QRadioButton:2 QSlider:3 QSpinBox:1";
    QTest::newRow("tab3") << "tab3" << "QFrame:1 QLabel:41 QPushButton:1 QRadioButton:2 QSlider:3 QSpinBox:1";
    QTest::newRow("tab_4") << "tab_4" << "QFrame:1 QLabel:39 QPushButton:1 QRadioButton:2 QSlider:3 QSpinBox:1";
    QTest::newRow("tab_5") << "tab_5" << "QFrame:1 QLabel:30 QPushButton:1 QRadioButton:1 QSlider:2";
    QTest::newRow("tab") << "tab" << "QFrame:1 QLabel:7";
    // The Paint page's six radios here match the six names listed in its radios_data row.
    QTest::newRow("tab_3111") << "tab_3111" << "QCheckBox:3 QFrame:3 QLabel:44 QPushButton:1 QRadioButton:6 QSlider:3 QSpinBox:1";
    QTest::newRow("tab_6") << "tab_6" << "QFrame:2 QLabel:14";
    QTest::newRow("tab_4111") << "tab_4111" << "QFrame:2 QLabel:23 QPushButton:4";
    QTest::newRow("tab_2") << "tab_2" << "QFrame:3 QLabel:56";
}

// The column layout set up by addShownColumns in the data slot must be the same as the one
// compareShown reads, which is why both calls pass RowNames::One and kClassCounts.
void TestForm3Tabs::pageClasses()
{
    compareShown(form->ui, RowNames::One, kClassCounts);
}

// Each row lists a page's child names in stacking order. The tests further down treat a lower
// index from childNames as lying under a higher one. For example, tab1111 begins with label_55,
// its white page sheet, so every other control on that page paints over it.
void TestForm3Tabs::pageStacking_data()
{
    addShownColumns(RowNames::One, kStacking);
    QTest::newRow("tab1111") << "tab1111"
        << QStringList{"label_55", "demoLetter1Bg", "label_28", "mouse_7", "colorPickerBg", "label_62",
          "colorPickerE", "swapGradient1", "demoLetter2_2", "imgEnglish", "label_36",
          "borderLeft", "label_60", "colorPickerD", "imgRussian", "label_21", "colorMadness_7",
          "demoLetter3_2", "demoLetter1_2", "grad11", "grad12", "grad14", "label_46", "grad10",
          "grad13", "hoSlider1", "grad15", "label_141", "label_11", "colorPickerGradBottom1",
          "label_17", "sliderBorderWidth1", "label_13", "label_120", "slider1", "spinBox1",
          "backgroundLeft", "label_142", "label_143", "label_144", "label_145", "label_146",
          "line_9", "label_3", "colorPickerD_2", "label_115", "label_114", "label_259",
          "label_260", "label_297"};
    QTest::newRow("tab2111") << "tab2111"
        << QStringList{"label_43", "demoLetterCenterBG", "demoLetter1", "demoLetter2", "label_147",
          "label_148", "colorMadness_8", "line_10", "colorPickerKpE", "colorPickerKpD",
          "imgRussian_2", "imgEnglish_2", "label_22", "label_29", "demoLetter3",
          "swapGradient2", "sliderBorderWidth2", "label_52", "colorPickerKpBg", "slider2",
          "colorPickerGradBottom2", "borderCenter", "backgroundCenter", "label_149",
          "label_150", "label_18", "label_151", "label_152", "label_19", "label_153",
          "label_154", "label_155", "label_156", "spinBox2", "label_51", "grad23", "grad20",
          "grad21", "hoSlider2", "grad22", "grad25", "grad24", "label_157", "colorPickerD_3",
          "label_128", "label_20", "label_132"};
    QTest::newRow("tab3") << "tab3"
        << QStringList{"label_56", "label_134", "demoLetterRightBg", "grad31", "imgEnglish_3",
          "colorPickerMoD", "colorPickerGradBottom3", "demoLetter2_3", "colorPickerMoBg",
          "grad30", "demoLetter3_3", "grad32", "label_39", "grad35", "grad33", "mouse_12",
          "label_34", "swapGradient3", "backgroundRight", "colorPickerMoE", "colorMadness_9",
          "imgRussian_3", "grad34", "borderRight", "label_53", "mouse_4", "demoLetter1_3",
          "mouse_10", "hoSlider3", "label_133", "label_37", "colorPickerD_4", "line_11",
          "label_70", "slider3", "spinBox3", "sliderBorderWidth3", "label_158", "label_159",
          "label_160", "label_161", "label_162", "label_163", "label_27", "label_164",
          "label_165", "label_32", "label_166", "label_33"};
    QTest::newRow("tab_4") << "tab_4"
        << QStringList{"label_57", "demoLetterHiBg", "colorPickerD_6", "colorMadness_10", "line_12",
          "label_38", "label_135", "label_136", "label_47", "mouse_16", "label_111",
          "colorPickerHiE", "colorPickerHiBg", "colorPickerHiD", "demoLetterHiUpD",
          "imgRussianHighlight", "imgEnglishHighlight", "swapGradient4", "demoLetterHiE",
          "backgroundHi", "borderHi", "demoLetterHiLowD", "colorPickerGradBottom4", "label_112",
          "label_89", "label_167", "label_168", "grad45", "grad44", "slider4", "grad41",
          "label_126", "hoSlider4", "grad40", "grad43", "sliderBorderWidth4", "spinBox4",
          "grad42", "label_169", "label_170", "label_171", "label_172", "label_40", "label_173",
          "label_174", "label_42", "label_175"};
    QTest::newRow("tab_5") << "tab_5"
        << QStringList{"label_24", "label_176", "label_177", "label_178", "colorMadness_11", "label_121",
          "label_122", "label_138", "label_49", "label_179", "label_182", "line_13",
          "label_139", "label_140", "label_183", "colorPickerD_7", "label_184", "label_48",
          "colorPickerF", "dem1", "swapGradient5", "dem6", "colorPickerGradBottom5", "dem2",
          "colorPickerFBg", "hoSlider5", "grad51", "grad52", "grad54", "grad55", "grad53",
          "grad50", "slider5", "backgroundHi_2", "imgRussianAbc"};
    QTest::newRow("tab") << "tab"
        << QStringList{"label_65", "colorMadness_18", "label_310", "label_311", "line_19", "label_317",
          "colorPickerD_16", "label_26"};
    QTest::newRow("tab_3111") << "tab_3111"
        << QStringList{"label_64", "label_190", "demoLetter4Bg", "demoLetter4UpperCase",
          "demoLetter4LowerCase", "demoLetter4English", "label_191", "label_30", "label_45",
          "label_71", "label_54", "label_194", "label_186", "colorPickerD_5", "colorMadness_12",
          "label_189", "label_195", "label_185", "label_98", "label_35", "label_44",
          "label_192", "line_14", "label_41", "label_193", "label_188", "label_187",
          "label_104", "rainbowEnglish_3", "imgEnglishRainbow", "rainbowEnglish",
          "imgRussianRainbow", "rainbowUppercase", "rainbowLowercase", "label_96", "label_108",
          "rainbowBorder", "rainbowBackground", "colorPickerGradBottom8",
          "colorPickerRainbowBg", "swapGradient8", "grad81", "grad83", "hoSlider8", "grad84",
          "grad85", "grad82", "grad80", "sliderBorderWidth8", "slider8", "spinBox8",
          "rainbowBoth", "label_196", "line_17", "line_18", "label_284", "bridgeTop",
          "label_285", "bridgeBottom", "label_287", "label_290"};
    QTest::newRow("tab_6") << "tab_6"
        << QStringList{"label_63", "label_99", "label_94", "label_103", "label_116", "label_93", "label_100",
          "label_97", "colorMadness_19", "line_20", "label_31", "line_16", "label_105",
          "label_109", "label_289", "label_101"};
    QTest::newRow("tab_4111") << "tab_4111"
        << QStringList{"label_81", "radioLineKeys_6", "radioLineKeys_4", "radioLineKeys_3",
          "radioLineKeys_5", "openKeyboard", "saveKeyboard", "openPaint", "savePaint",
          "label_50", "label_61", "openFolderHighlight_2", "openFolderHighlight_3",
          "openFolderHighlight_4", "openFolderHighlight_5", "label_85", "line_15",
          "colorMadness_13", "line_22", "label_286", "label_288", "openFolderHighlight_6",
          "openFolderHighlight_7", "keyboardTheme", "paintTheme", "keyboardTheme_3",
          "paintTheme_3", "paintTheme_2", "keyboardTheme_2"};
    // The three preset keys at the end of this list (theme1, theme2, theme3) come after their
    // backgrounds, which presetKeys relies on to find which label is on top.
    QTest::newRow("tab_2") << "tab_2"
        << QStringList{"label_59", "colorMadness_14", "label_86", "theme2Bg", "label_83", "theme1Bg",
          "label_66", "label_67", "label_68", "label_69", "label_74", "label_75", "label_76",
          "label_77", "label_78", "label_79", "line_23", "label_72", "label_80", "label_82",
          "line_24", "label_73", "label_87", "label_88", "label_90", "label_91", "label_92",
          "label_95", "label_102", "label_107", "line_25", "label_113", "label_117",
          "label_119", "label_123", "label_124", "label_125", "label_127", "label_129",
          "label_130", "label_137", "label_180", "label_202", "label_224", "theme2_3",
          "theme3_6", "theme2", "theme2_2", "theme3_5", "theme1", "label_231", "label_232",
          "label_233", "label_234", "theme3_7", "theme3Bg", "theme3_4", "theme3_8", "theme3"};
}

// Any child added, removed or restacked on a page in the form changes this list and must be copied
// into the row for that page.
void TestForm3Tabs::pageStacking()
{
    compareShown(form->ui, RowNames::One, kStacking);
}

// The shared layout of the region pages: one role, the same place on every
// page that has it.
void TestForm3Tabs::regionPageLayout_data()
{
    // Each row names the widgets that fill one role on the region pages, plus the single geometry
    // all of them share. The lists are of different lengths because not every page has every role.
    // For example, the ABC Bar page (tab_5) has its own flag and picker at other positions, so
    // those get rows of their own.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QRect>("geometry");

    // One title per region page, in page order: colorMadness_7 is on tab1111 and colorMadness_11
    // is on tab_5, as in the stacking lists.
    QTest::newRow("title") << QStringList{"colorMadness_7", "colorMadness_8", "colorMadness_9", "colorMadness_10", "colorMadness_11"} << QRect(6, 8, 333, 59);
    QTest::newRow("divider") << QStringList{"line_9", "line_10", "line_11", "line_12", "line_13"} << QRect(356, 6, 3, 250);
    QTest::newRow("legend dot") << QStringList{"label_114", "label_132", "label_133", "label_136", "label_140"} << QRect(130, 230, 6, 4);
    // Only four pages are listed; tab_5 uses imgRussianAbc at the place given in the ABC Bar row,
    // and the Paint page's flags are not part of this row.
    QTest::newRow("Latin flag") << QStringList{"imgEnglish", "imgEnglish_2", "imgEnglish_3", "imgEnglishHighlight"} << QRect(382, 40, 35, 25);
    // The Russian flags are split over two rows because they share one position but are 36 or 35
    // pixels wide.
    QTest::newRow("Russian flag 36") << QStringList{"imgRussian", "imgRussianHighlight"} << QRect(624, 40, 36, 25);
    QTest::newRow("Russian flag 35") << QStringList{"imgRussian_2", "imgRussian_3"} << QRect(624, 40, 35, 25);
    QTest::newRow("ABC Bar flag") << QStringList{"imgRussianAbc"} << QRect(552, 20, 36, 25);
    QTest::newRow("Latin picker") << QStringList{"colorPickerE", "colorPickerKpE", "colorPickerMoE", "colorPickerHiE"} << QRect(424, 29, 45, 45);
    QTest::newRow("Russian picker") << QStringList{"colorPickerD", "colorPickerKpD", "colorPickerMoD", "colorPickerHiD"} << QRect(568, 29, 45, 45);
    QTest::newRow("ABC Bar picker") << QStringList{"colorPickerF"} << QRect(494, 12, 45, 45);
    QTest::newRow("Gradient 2, 79 wide") << QStringList{"label_46", "label_112", "label_139"} << QRect(574, 106, 79, 20);
    QTest::newRow("Gradient 2, 97 wide") << QStringList{"label_52", "label_53", "label_54"} << QRect(574, 106, 97, 20);
    QTest::newRow("swap") << QStringList{"swapGradient1", "swapGradient2", "swapGradient3", "swapGradient4", "swapGradient5", "swapGradient8"} << QRect(502, 144, 30, 27);
    // The five page sheets have the same 1006 by 271 size, but each starts a few pixels above or
    // to the left of its page, so each needs its own row.
    QTest::newRow("page sheet 1") << QStringList{"label_55"} << QRect(0, -2, 1006, 271);
    QTest::newRow("page sheet 2") << QStringList{"label_43"} << QRect(0, -4, 1006, 271);
    QTest::newRow("page sheet 3") << QStringList{"label_56"} << QRect(-4, -2, 1006, 271);
    QTest::newRow("page sheet 4") << QStringList{"label_57"} << QRect(-2, -4, 1006, 271);
    QTest::newRow("page sheet 5") << QStringList{"label_24"} << QRect(0, -6, 1006, 271);
    // There are five spin boxes and no spinBox5: the ABC Bar page has no QSpinBox in its class
    // tally.
    QTest::newRow("width spin") << QStringList{"spinBox1", "spinBox2", "spinBox3", "spinBox4", "spinBox8"} << QRect(936, 206, 42, 22);
    QTest::newRow("range note") << QStringList{"label_17", "label_51", "label_70", "label_126", "label_71"} << QRect(916, 230, 65, 16);
}

void TestForm3Tabs::regionPageLayout()
{
    QFETCH(QStringList, names);
    QFETCH(QRect, geometry);
    // Geometry is relative to each widget's own parent page, so the same rectangle means the same
    // place on every page.
    for (const QString &name : names) {
        QWidget *w = widget(form->ui, name);
        // The message names the widget that could not be found, because one row checks several
        // widgets.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), geometry);
    }
}

void TestForm3Tabs::shapeSwatches_data()
{
    // prefix plus a digit from 0 to 5 names the swatches, for example grad1 gives grad10 to
    // grad15. keysPage marks the one row whose last two sheets differ from kSwatch.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("keysPage");

    QTest::newRow("Keys") << "grad1" << "tab1111" << true;
    QTest::newRow("Keypress") << "grad2" << "tab2111" << false;
    QTest::newRow("Mouseover") << "grad3" << "tab3" << false;
    QTest::newRow("Highlight") << "grad4" << "tab_4" << false;
    QTest::newRow("ABC Bar") << "grad5" << "tab_5" << false;
    QTest::newRow("Paint") << "grad8" << "tab_3111" << false;
}

void TestForm3Tabs::shapeSwatches()
{
    QFETCH(QString, prefix);
    QFETCH(QString, page);
    QFETCH(bool, keysPage);
    // Six swatches per page, one for each index of kSwatch.
    for (int k = 0; k < 6; ++k) {
        auto *swatch = qobject_cast<QLabel *>(widget(form->ui, prefix + QString::number(k)));
        QVERIFY(swatch);
        // The swatch must be a direct child of the page named in the row, not merely somewhere in
        // the form.
        QCOMPARE(swatch->parentWidget()->objectName(), page);
        // The swatches sit side by side 26 pixels apart with a width of 25, leaving one pixel
        // between them: k = 0 is at x 754 and k = 5 is at x 884.
        QCOMPARE(swatch->geometry(), QRect(754 + 26 * k, 46, 25, 25));
        // Only the first swatch carries a caption, " Off", with a leading space; the other five
        // have empty text.
        QCOMPARE(swatch->text(), k == 0 ? QString(" Off") : QString());
        // On the Keys page, swatches 4 and 5 skip the shared check and are compared against their
        // own sheets below.
        if (!keysPage || k < 4)
            QCOMPARE(swatch->styleSheet(), kSwatch[k]);
    }
    // Only the Keys row reaches this branch. It reads grad14 and grad15 through their ui members,
    // so these checks are tied to the Keys page whatever the prefix is.
    if (keysPage) {
        // The Keys page keeps its own radial swatches: no font, other blanks.
        QCOMPARE(form->ui.grad14->styleSheet(),
                 QString(" background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \n"
                         "stop: 0 gold,      stop: 1    black          );\n\n\n"));
        QCOMPARE(form->ui.grad15->styleSheet(),
                 QString("\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     "
                         "fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n"));
    }
}

void TestForm3Tabs::sliders_data()
{
    // The columns hold only what differs between sliders; orientation, minimum, single step, tick
    // position and focus policy are fixed and checked directly in sliders().
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("tickInterval");
    QTest::addColumn<QRect>("geometry");

    // A page step of 1 moves the Keys and Highlight shape sliders by one type;
    // the others jump to an end of their range.
    QTest::newRow("hoSlider1") << "hoSlider1" << 5 << 1 << 1 << 0 << QRect(762, 78, 141, 27);
    // With a maximum of 5, a page step of 10 clamps: one page step from value 1 lands on 5 and the
    // next one back lands on 0.
    QTest::newRow("hoSlider2") << "hoSlider2" << 5 << 1 << 10 << 0 << QRect(762, 78, 141, 27);
    QTest::newRow("hoSlider3") << "hoSlider3" << 5 << 1 << 10 << 0 << QRect(762, 78, 141, 27);
    QTest::newRow("hoSlider4") << "hoSlider4" << 5 << 1 << 1 << 0 << QRect(762, 78, 141, 27);
    QTest::newRow("hoSlider5") << "hoSlider5" << 5 << 1 << 10 << 0 << QRect(762, 78, 141, 27);
    // The Paint shape slider steps by two: one page step from its starting value 1 reaches 3.
    QTest::newRow("hoSlider8") << "hoSlider8" << 5 << 1 << 2 << 0 << QRect(762, 78, 141, 27);
    // The same name is used as the row tag and as the name column. These sliders start at 5, the
    // middle of 0 to 10, with a tick at every step.
    for (const char *name : {"slider1", "slider2", "slider3", "slider4", "slider5", "slider8"})
        QTest::newRow(name) << name << 10 << 5 << 10 << 1 << QRect(762, 138, 141, 27);
    // There is no border-width slider on the ABC Bar page, which matches its tally of two sliders.
    // These start at 0.
    for (const char *name : {"sliderBorderWidth1", "sliderBorderWidth2", "sliderBorderWidth3", "sliderBorderWidth4", "sliderBorderWidth8"})
        QTest::newRow(name) << name << 10 << 0 << 10 << 1 << QRect(762, 208, 141, 27);
}

void TestForm3Tabs::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(int, tickInterval);
    QFETCH(QRect, geometry);
    // qobject_cast gives null when the widget is missing or is not a QSlider, so the QVERIFY
    // catches both cases.
    auto *s = qobject_cast<QSlider *>(widget(form->ui, name));
    QVERIFY(s);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->singleStep(), 1);
    QCOMPARE(s->pageStep(), pageStep);
    QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(s->tickInterval(), tickInterval);
    QVERIFY(!s->invertedAppearance());
    QVERIFY(!s->invertedControls());
    // With NoFocus the sliders cannot be given keyboard focus, so they are not reached by tabbing.
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);
    QCOMPARE(s->geometry(), geometry);
}

void TestForm3Tabs::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    // The same five pages as the border-width sliders, which end at 10.
    for (const char *name : {"spinBox1", "spinBox2", "spinBox3", "spinBox4", "spinBox8"})
        QTest::newRow(name) << name;
}

void TestForm3Tabs::spinBoxes()
{
    QFETCH(QString, name);
    auto *spin = qobject_cast<QSpinBox *>(widget(form->ui, name));
    QVERIFY(spin);
    // The form sets only the minimum: the width can be typed up to 99 while
    // the slider beside it ends at 10.
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 99);
    QCOMPARE(spin->value(), 0);
    QVERIFY(!spin->isReadOnly());
    // ClickFocus lets a click focus the box for typing, while Tab never moves into it.
    QCOMPARE(spin->focusPolicy(), Qt::ClickFocus);
}

void TestForm3Tabs::radios_data()
{
    // checked names the one radio expected to be on, or is empty when none is.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QString>("checked");

    // No radio name is empty, so with an empty checked column each comparison in radios() expects
    // false and the Keys page starts with nothing selected.
    QTest::newRow("Keys: none checked") << "tab1111" << QStringList{"backgroundLeft", "borderLeft"} << "";
    QTest::newRow("Keypress") << "tab2111" << QStringList{"backgroundCenter", "borderCenter"} << "backgroundCenter";
    QTest::newRow("Mouseover") << "tab3" << QStringList{"backgroundRight", "borderRight"} << "backgroundRight";
    QTest::newRow("Highlight") << "tab_4" << QStringList{"backgroundHi", "borderHi"} << "backgroundHi";
    QTest::newRow("ABC Bar") << "tab_5" << QStringList{"backgroundHi_2"} << "backgroundHi_2";
    QTest::newRow("Paint") << "tab_3111"
                           << QStringList{"rainbowEnglish_3", "rainbowEnglish", "rainbowUppercase", "rainbowLowercase", "rainbowBorder", "rainbowBackground"}
                           << "rainbowBackground";
}

void TestForm3Tabs::radios()
{
    QFETCH(QString, page);
    QFETCH(QStringList, radios);
    QFETCH(QString, checked);
    // The page is fetched through the same name lookup as the radios, so the parent comparison
    // below is against the very widget named in the row.
    QWidget *p = widget(form->ui, page);
    // Only direct children are counted, so this catches a radio added to the page but left out of
    // the row; a radio nested inside a frame on the page is not counted.
    QCOMPARE(p->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly).size(), radios.size());
    for (const QString &name : radios) {
        auto *r = qobject_cast<QRadioButton *>(widget(form->ui, name));
        QVERIFY2(r, qPrintable(name));
        QCOMPARE(r->parentWidget(), p);
        // Exactly the named radio is checked and every other one is unchecked.
        QCOMPARE(r->isChecked(), name == checked);
        // None of the radios can take focus.
        QCOMPARE(r->focusPolicy(), Qt::NoFocus);
    }
}

void TestForm3Tabs::radiosStayOnTheirPage()
{
    // A local Form keeps these clicks out of the shared form that the other tests read.
    Form fresh;
    // Radios are auto-exclusive among siblings that share a parent, so clicking borderCenter turns
    // off backgroundCenter on the Keypress page only.
    fresh.ui.borderCenter->click();
    QVERIFY(fresh.ui.borderCenter->isChecked());
    QVERIFY(!fresh.ui.backgroundCenter->isChecked());
    // The checked radios on the other pages stay on, showing that each page forms its own group.
    QVERIFY(fresh.ui.backgroundRight->isChecked());
    QVERIFY(fresh.ui.backgroundHi->isChecked());
    QVERIFY(fresh.ui.backgroundHi_2->isChecked());
    QVERIFY(fresh.ui.rainbowBackground->isChecked());
}

void TestForm3Tabs::paintTargetsFormOneGroup()
{
    // A separate Form again, so the clicks below cannot affect radiosStayOnTheirPage or the shared
    // form.
    Form fresh;
    // The legend's sample radio belongs to the page's one exclusive group.
    fresh.ui.rainbowEnglish_3->click();
    QVERIFY(fresh.ui.rainbowEnglish_3->isChecked());
    QVERIFY(!fresh.ui.rainbowBackground->isChecked());
    // Clicking a second radio on the Paint page turns off the first, so all six share one
    // exclusive group.
    fresh.ui.rainbowUppercase->click();
    QVERIFY(!fresh.ui.rainbowEnglish_3->isChecked());
    QVERIFY(fresh.ui.rainbowUppercase->isChecked());
    // The Keypress page, in this fresh form, is untouched by clicks on the Paint page.
    QVERIFY(fresh.ui.backgroundCenter->isChecked());
}

void TestForm3Tabs::previewKeys_data()
{
    QTest::addColumn<QString>("page");
    // labels and sheets are parallel: index 0 is the background, then the Latin, upper-case and
    // lower-case letters, in the same order as texts and aligns in previewKeys().
    QTest::addColumn<QStringList>("labels"); // background, Latin, upper case, lower case
    QTest::addColumn<QStringList>("sheets");
    // False for Keypress and Mouseover, whose background sheet sets no font, so their background
    // font size is not checked.
    QTest::addColumn<bool>("backgroundFontSized");

    QTest::newRow("Keys") << "tab1111" << QStringList{"demoLetter1Bg", "demoLetter1_2", "demoLetter3_2", "demoLetter2_2"}
        << QStringList{"background-color:  black;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
                       "background-color:  transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
                       "background-color: transparent;\ncolor: white;\nfont: 20pt \"Arial Unicode MS\";",
                       "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\n"} << true;
    QTest::newRow("Keypress") << "tab2111" << QStringList{"demoLetterCenterBG", "demoLetter1", "demoLetter2", "demoLetter3"}
        << QStringList{"background-color: black; \n ",
                       "background-color: transparent;\ncolor:   blue;\nfont: 20pt \"Calibri\";",
                       "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Arial Unicode MS\";",
                       "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Arial Unicode MS\";"} << false;
    QTest::newRow("Mouseover") << "tab3" << QStringList{"demoLetterRightBg", "demoLetter1_3", "demoLetter2_3", "demoLetter3_3"}
        << QStringList{"background-color: gold;\n ",
                       "background-color: transparent;\ncolor:  blue;\nfont: 20pt \"Calibri\";",
                       "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Arial Unicode MS\";",
                       "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Arial Unicode MS\";"} << false;
    QTest::newRow("Highlight") << "tab_4" << QStringList{"demoLetterHiBg", "demoLetterHiE", "demoLetterHiUpD", "demoLetterHiLowD"}
        << QStringList{"background-color:  gold;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
                       "background-color:  transparent;\ncolor: black;\nfont: 20pt \"Calibri\";\n",
                       "background-color: transparent;\ncolor:  black;\nfont: 20pt \"Arial Unicode MS\";",
                       "background-color: transparent;\ncolor: black;\n \nfont: 20pt \"Arial Unicode MS\";\n"} << true;
    QTest::newRow("Paint") << "tab_3111" << QStringList{"demoLetter4Bg", "demoLetter4English", "demoLetter4UpperCase", "demoLetter4LowerCase"}
        << QStringList{"background-color:  black;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
                       "background-color: transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
                       "background-color: transparent;\ncolor: white;\nfont: 20pt \"Arial Unicode MS\";",
                       "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\n"} << true;
}

void TestForm3Tabs::previewKeys()
{
    QFETCH(QString, page);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, sheets);
    QFETCH(bool, backgroundFontSized);
    // The background is empty. The spaces before "A" and after the two Cyrillic letters push each
    // glyph away from the corner its alignment puts it in.
    const QString texts[4] = {"", " A", "Ф ", "ф "};
    // Within one box the Latin letter sits top left, the capital top right and the small letter
    // bottom right, so all three can share one key without overlapping.
    const Qt::Alignment aligns[4] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop,
                                     Qt::AlignRight | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom};
    QWidget *p = widget(form->ui, page);
    // The stacking order is read once and used for every label on this page.
    const QStringList order = childNames(p);
    for (int i = 0; i < 4; ++i) {
        auto *l = qobject_cast<QLabel *>(widget(form->ui, labels[i]));
        QVERIFY2(l, qPrintable(labels[i]));
        QCOMPARE(l->parentWidget(), p);
        // All four labels fill the same 80 by 80 rectangle, one on top of another, forming one
        // key.
        QCOMPARE(l->geometry(), QRect(478, 60, 80, 80));
        QCOMPARE(l->styleSheet(), sheets[i]);
        QCOMPARE(l->text(), texts[i]);
        QCOMPARE(l->alignment(), aligns[i]);
        QVERIFY(l->hasMouseTracking());
        QCOMPARE(l->frameShape(), QFrame::Box);
        QCOMPARE(l->margin(), 0);
        QCOMPARE(l->indent(), -1);
        // The two Cyrillic labels (indexes 2 and 3) use the second font family, which their sheets
        // also name; the background and the Latin letter use the first.
        QCOMPARE(l->font().family(), QString(i >= 2 ? "Arial Unicode MS" : "Calibri"));
        // The background's size is checked only when its sheet sets a font; the letters are always
        // checked.
        if (i > 0 || backgroundFontSized) {
            QCOMPARE(l->font().pointSizeF(), 20.0);
            QVERIFY(!l->font().bold());
        }
        // The background lies under its letters.
        if (i > 0)
            QVERIFY(order.indexOf(labels[0]) < order.indexOf(labels[i]));
    }
}

void TestForm3Tabs::presetKeys_data()
{
    QTest::addColumn<int>("x");
    // The same role order as in previewKeys: background, Latin, upper case, lower case.
    QTest::addColumn<QStringList>("labels"); // background, Latin, upper case, lower case
    // Which of the four labels must be topmost. It is theme1 and theme3 (the lower-case role) for
    // presets 1 and 3, but theme2 (the upper-case role) for preset 2.
    QTest::addColumn<QString>("clickTarget");

    // The presets stand 322 pixels apart: 124, 446, 768.
    QTest::newRow("preset 1") << 124 << QStringList{"theme1Bg", "theme2_2", "theme3_5", "theme1"} << "theme1";
    QTest::newRow("preset 2") << 446 << QStringList{"theme2Bg", "theme2_3", "theme2", "theme3_6"} << "theme2";
    QTest::newRow("preset 3") << 768 << QStringList{"theme3Bg", "theme3_4", "theme3_8", "theme3"} << "theme3";
}

void TestForm3Tabs::presetKeys()
{
    QFETCH(int, x);
    QFETCH(QStringList, labels);
    QFETCH(QString, clickTarget);
    const QString texts[4] = {"", " A", "Ф ", "ф "};
    // Unlike the preview keys, a preset's background is centred vertically; the letter alignments
    // are the same.
    const Qt::Alignment aligns[4] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop,
                                     Qt::AlignRight | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom};
    // All three presets are on tab_2, so one stacking list serves every row.
    const QStringList order = childNames(form->ui.tab_2);
    // Starting at -1 means a label missing from the list, with index -1, can never be taken as the
    // top.
    int topmost = -1;
    QString top;
    for (int i = 0; i < 4; ++i) {
        auto *l = qobject_cast<QLabel *>(widget(form->ui, labels[i]));
        QVERIFY2(l, qPrintable(labels[i]));
        // Preset keys are 54 by 54, smaller than the 80 by 80 preview keys, and all four roles
        // share the rectangle.
        QCOMPARE(l->geometry(), QRect(x, 70, 54, 54));
        QCOMPARE(l->text(), texts[i]);
        QCOMPARE(l->alignment(), aligns[i]);
        const int at = order.indexOf(labels[i]);
        if (at > topmost) {
            topmost = at;
            top = labels[i];
        }
    }
    // The click target covers the key and lies above the other three.
    QCOMPARE(top, clickTarget);
    // Apart from the top label, only the background under the Latin letter is checked here.
    QVERIFY(order.indexOf(labels[0]) < order.indexOf(labels[1]));
}

void TestForm3Tabs::drillCells()
{
    // The three cells sit 38 pixels apart at a width of 35, leaving a three-pixel gap: 462, 500,
    // 538.
    const struct { QLabel *cell; int x; const char *text; } cells[] = {
        {form->ui.dem1, 462, "А"}, {form->ui.dem6, 500, "Б"}, {form->ui.dem2, 538, "В"}};
    for (const auto &c : cells) {
        QCOMPARE(c.cell->parentWidget(), form->ui.tab_5);
        QCOMPARE(c.cell->geometry(), QRect(c.x, 82, 35, 35));
        // The expected letters are written as UTF-8 in the source, so fromUtf8 is needed for the
        // comparison to match.
        QCOMPARE(c.cell->text(), QString::fromUtf8(c.text));
        // The first letter looks the same as a Latin A; this line makes sure the label holds the
        // Cyrillic letter and not the Latin one.
        QVERIFY(c.cell->text() != "A");
        QVERIFY(c.cell->acceptDrops());
        QVERIFY(c.cell->hasMouseTracking());
        QCOMPARE(c.cell->frameShape(), QFrame::Box);
        QCOMPARE(c.cell->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
        QCOMPARE(c.cell->margin(), 1);
        QCOMPARE(c.cell->font().family(), QString("Arial Unicode MS"));
        QCOMPARE(c.cell->font().pointSizeF(), 20.0);
    }
    // Only dem1's frame shadow is fixed by the test.
    QCOMPARE(form->ui.dem1->frameShadow(), QFrame::Plain);
    // The two sheets set the same properties and differ only in spacing and line breaks, and each
    // is compared verbatim.
    QCOMPARE(form->ui.dem1->styleSheet(),
             QString("background-color:  rgb(115, 115, 115);\ncolor: white;\nfont-size: 20pt; \nfont-family: 'Arial Unicode MS'; \nborder-radius:10px; \n\n\n\n\n\n\n"));
    QCOMPARE(form->ui.dem6->styleSheet(),
             QString("background-color:  rgb(115, 115, 115);\ncolor: white;\nfont-size: 20pt;\n font-family: 'Arial Unicode MS'; \nborder-radius:10px; "));
    // dem1 lies over the caption "Gradient 1" that it overlaps.
    const QStringList order = childNames(form->ui.tab_5);
    // label_122 is the "Gradient 1" caption that this cell overlaps on the ABC Bar page.
    QVERIFY(order.indexOf("dem1") > order.indexOf("label_122"));
}

void TestForm3Tabs::sheets_data()
{
    // Each row pairs one object name with its exact sheet, whitespace included.
    addShownColumns(RowNames::One, kSheet);

    QTest::newRow("label_55") << "label_55" << "background-color: rgb(255, 255, 255);\n\n ";
    QTest::newRow("label_43") << "label_43" << "background-color: rgb(255, 255, 255);";
    QTest::newRow("label_28 heading") << "label_28" << "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;";
    QTest::newRow("label_34 heading variant") << "label_34" << "font: 13pt \"Calibri\";font-weight: bold;color: rgb(0, 0, 0);";
    QTest::newRow("imgEnglish flag") << "imgEnglish" << " \nfont: 9pt \"MS Shell Dlg 2\";\n\ncolor: black;";
    QTest::newRow("swapGradient4") << "swapGradient4" << "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
    // An empty expected sheet means this picker must carry no style sheet of its own.
    QTest::newRow("colorPickerHiBg") << "colorPickerHiBg" << "";
    QTest::newRow("label_297") << "label_297" << "color: rgb(0, 0, 0);\nfont:  10pt \"MS Shell Dlg 2\";";
    QTest::newRow("mouse_12") << "mouse_12" << "color: rgb(0, 0, 0);\nbackground-color: rgb(0, 0, 0);\n \n\n\n";
    QTest::newRow("mouse_4") << "mouse_4" << "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\ncolor: black;\nbackground-color: transparent;\n";
    QTest::newRow("label_148") << "label_148" << " font: 13pt \"Copperplate Gothic Bold\";\n\n\nfont: 16pt \"SF Covington\";\n \nfont-weight: bold;\n";
    // label_39 is on the Mouseover page and label_148 on the Keypress page, yet their sheets must
    // be identical.
    QTest::newRow("label_39 like label_148") << "label_39" << " font: 13pt \"Copperplate Gothic Bold\";\n\n\nfont: 16pt \"SF Covington\";\n \nfont-weight: bold;\n";
    QTest::newRow("rainbowBorder") << "rainbowBorder" << "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;\n\n\n\n\ncolor: rgb(0, 0, 0);";
    QTest::newRow("label_284 bridge") << "label_284" << "\nborder: 1px solid black;\nborder-radius: none;\n ";
    QTest::newRow("label_290 note") << "label_290" << " \ncolor: rgb(0, 0, 255);\nfont: 12pt \"Calibri\";";
    QTest::newRow("radioLineKeys_5") << "radioLineKeys_5" << "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("keyboardTheme_3") << "keyboardTheme_3" << "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\n\n\n\n\n  ";
    QTest::newRow("paintTheme_3") << "paintTheme_3" << "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg 2\";\n\n\n\n  ";
    QTest::newRow("label_77") << "label_77" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n font-weight:  bold;";
    QTest::newRow("label_66") << "label_66" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n ";
    QTest::newRow("theme3Bg") << "theme3Bg" << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5\n                         stop : 0 blue, stop: .3  black);";
    // The other preset swatches.
    QTest::newRow("theme1Bg") << "theme1Bg" << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\n\nborder-width:10px;\nborder-style: solid;\n\n\nborder-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);";
    QTest::newRow("theme2Bg") << "theme2Bg" << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,\n                    stop: 0  gold, stop: .6  black);\n\nborder-width: 6px;\nborder-style: solid;\nborder-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);";
    QTest::newRow("theme3_7") << "theme3_7" << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, \n                          stop: 0 #00557f,  stop:  .3 #34004f );\n\n\ncolor: #00557f;";
    // The sheet of the preset's top label, the click target, has a transparent background, so the
    // labels beneath it show through.
    QTest::newRow("theme2") << "theme2" << " background-color: transparent;\ncolor: #ffff00;";
}

void TestForm3Tabs::sheets()
{
    compareShown(form->ui, RowNames::One, kSheet);
}

void TestForm3Tabs::tabTitles()
{
    // Titles by tab index, giving the same page-to-title pairs as the table in
    // tabTitlesFollowTheirPages.
    const char *titles[] = {"Keys", "Keypress", "Keys", "Page", "Alphabet Bar, Background for Keyboard and Main ",
                            "Page", "Rainbow", "Page", "Save and Themes", "Page"};
    // tabText is read by index here, so this test depends on pagesInOrder keeping the pages where
    // kPages puts them.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(form->ui.tabWidget->tabText(i), QString(titles[i]));
}

void TestForm3Tabs::tabTitlesFollowTheirPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // Moving one tab shifts every page between its old and its new place, so
    // a title set at a fixed index would land on another page.
    QTest::newRow("first page to the end") << 0 << 9;
    // From 9 to 0, tab_2 becomes index 0 and every other page moves up by one.
    QTest::newRow("last page to the front") << 9 << 0;
    // From 2 to 0, tab3 takes index 0 while tab1111 and tab2111 shift to 1 and 2.
    QTest::newRow("Mouseover page to the front") << 2 << 0;
}

void TestForm3Tabs::tabTitlesFollowTheirPages()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // Each page paired with the title it must carry wherever it ends up.
    const struct { const char *page; const char *title; } titles[] = {
        {"tab1111", "Keys"}, {"tab2111", "Keypress"}, {"tab3", "Keys"}, {"tab_4", "Page"},
        {"tab_5", "Alphabet Bar, Background for Keyboard and Main "}, {"tab", "Page"},
        {"tab_3111", "Rainbow"}, {"tab_6", "Page"}, {"tab_4111", "Save and Themes"}, {"tab_2", "Page"},
    };
    // A local Form, because the tabs are reordered and their titles cleared.
    Form fresh;
    QTabWidget *tabs = fresh.ui.tabWidget;
    // The page is captured before the move so that the line after the move can confirm it really
    // reached the target index.
    QWidget *moved = tabs->widget(from);
    // Moving a tab on the tab bar also moves its page inside the tab widget, which is what indexOf
    // confirms next.
    tabs->tabBar()->moveTab(from, to);
    QCOMPARE(tabs->indexOf(moved), to);
    // Blanking every title means a title can only come back through retranslateUi, so a title left
    // over from construction cannot make the check pass.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QString());

    // The titles come back right only if retranslateUi finds each tab by its page rather than by a
    // fixed index.
    fresh.ui.retranslateUi(&fresh.window);
    for (const auto &t : titles) {
        // The expected title is looked up through the page's current index, not through its place
        // in kPages.
        const int index = tabs->indexOf(widget(fresh.ui, t.page));
        // The message names the page that could not be found among the tabs.
        QVERIFY2(index >= 0, t.page);
        QCOMPARE(tabs->tabText(index), QString::fromUtf8(t.title));
    }
}

void TestForm3Tabs::texts_data()
{
    // With RowNames::Several, each row's first column lists several widgets that must all carry
    // the same text.
    addShownColumns(RowNames::Several, kText);

    QTest::newRow("Character") << QStringList{"label_28", "label_29", "label_34", "label_89", "label_121", "label_35"} << "Character";
    // Line breaks and the spaces around "to" are part of the expected text.
    QTest::newRow("Target to Affect") << QStringList{"label_143", "label_157", "label_159", "label_168", "label_183", "label_192"} << "Target\n    to \nAffect";
    QTest::newRow("Gradient Shape") << QStringList{"label_141", "label_154", "label_162", "label_169", "label_182", "label_189"} << "Gradient\nShape";
    QTest::newRow("swap D") << QStringList{"swapGradient1", "swapGradient5", "swapGradient8"} << "D";
    // Nine labels, one set from each page and one more set, all read "10".
    QTest::newRow("scale 10") << QStringList{"label_144", "label_153", "label_163", "label_174", "label_179", "label_187", "label_13", "label_42", "label_45"} << "10";
    QTest::newRow("Range") << QStringList{"label_17", "label_51", "label_70", "label_126", "label_71"} << "Range: 0-99";
    // An empty expected text means the widget must show no text at all.
    QTest::newRow("pickers and flags") << QStringList{"colorPickerE", "colorPickerF", "imgRussianAbc", "grad81", "demoLetter4Bg"} << "";
    // These labels are expected to show "TextLabel" as their text.
    QTest::newRow("backdrops") << QStringList{"label_55", "label_24", "label_65", "label_81", "label_59"} << "TextLabel";
    QTest::newRow("instructions backdrop") << QStringList{"label_63"} << "";
    QTest::newRow("glyphs") << QStringList{"label_115", "label_310", "label_190", "label_96"} << "8";
    QTest::newRow("bars") << QStringList{"mouse_7", "mouse_12"} << "=";
    QTest::newRow("mouse_16") << QStringList{"mouse_16"} << "";
    QTest::newRow("mouse_4") << QStringList{"mouse_4"} << "f";
    QTest::newRow("asterisks") << QStringList{"label_260", "label_297"} << "*";
    QTest::newRow("English radios") << QStringList{"rainbowEnglish", "rainbowEnglish_3"} << "English";
    QTest::newRow("label_196") << QStringList{"label_196"} << "Both targets\naffected when\nmousing over";
    QTest::newRow("paint note") << QStringList{"label_290", "label_289"} << "Color Picker box must be open to paint";
    QTest::newRow("step 6") << QStringList{"label_103"} << "6. Closing Color Picker will turn off\n     that feature";
    QTest::newRow("step 7") << QStringList{"label_105"} << "7. Select Background, then Gradient 1 or 2.\n    Do same with Border";
    QTest::newRow("Current Theme") << QStringList{"keyboardTheme_2", "paintTheme_2"} << "Current Theme";
    QTest::newRow("theme names") << QStringList{"keyboardTheme", "paintTheme"} << "";
    QTest::newRow("keyboardTheme_3") << QStringList{"keyboardTheme_3"} << "Not a Keyboard theme";
    QTest::newRow("openPaint") << QStringList{"openPaint"} << "Open Paint";
    // The whole string is compared as the label's plain text, line breaks included.
    QTest::newRow("label_85") << QStringList{"label_85"}
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\n\nborder-width:10px;\nborder-style: solid;\nborder-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\nborder-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);";
    QTest::newRow("Wallpaper Bakground") << QStringList{"label_107"} << "Wallpaper Bakground";
    QTest::newRow("gradient width 10") << QStringList{"label_125"} << "gradient width: 10";
    QTest::newRow("label_79") << QStringList{"label_79"} << "(#ffd700 = gold)";
    QTest::newRow("label_224") << QStringList{"label_224"} << "Russian: #00557f";
    // These swaps are not in the stacking list of any of the ten pages, but the name lookup still
    // has to find them in the form, each with the text "D".
    QTest::newRow("swaps outside") << QStringList{"swapGradient6", "swapGradient7", "swapGradient27"} << "D";
}

void TestForm3Tabs::texts()
{
    compareShown(form->ui, RowNames::Several, kText);
}

void TestForm3Tabs::toolTips_data()
{
    // pickerTip wraps a short phrase into the expected tool tip; the rows pass only the phrase.
    addShownColumns(RowNames::Several, kToolTip);

    QTest::newRow("English characters") << QStringList{"colorPickerE", "colorPickerKpE", "colorPickerMoE", "colorPickerHiE"} << pickerTip("English characters");
    QTest::newRow("Russian characters") << QStringList{"colorPickerD", "colorPickerKpD"} << pickerTip("Russian characters");
    QTest::newRow("Rusian color") << QStringList{"colorPickerMoD", "colorPickerHiD", "colorPickerF"} << pickerTip("Rusian color");
    QTest::newRow("background pickers") << QStringList{"colorPickerBg", "colorPickerFBg", "colorPickerRainbowBg"} << pickerTip("Background color and bottom gradient");
    QTest::newRow("second-colour pickers") << QStringList{"colorPickerGradBottom1", "colorPickerGradBottom5", "colorPickerGradBottom8"} << pickerTip("Top gradient color");
    // documentTip builds the expected rich-text tip from a style string and a body fragment, which
    // are passed exactly as given here.
    QTest::newRow("legend icons") << QStringList{"colorPickerD_2", "colorPickerD_7", "colorPickerD_16", "colorPickerD_5"}
        << documentTip(" font-family:'Calibri'; font-weight:400; font-style:normal;", "<span style=\" font-size:11pt;\">Quorvane characters</span>");
    // An empty expected tip means these widgets must have no tool tip.
    QTest::newRow("no tip") << QStringList{"imgEnglish", "grad10", "label_3", "theme1"} << "";
}

void TestForm3Tabs::toolTips()
{
    compareShown(form->ui, RowNames::Several, kToolTip);
}

// The class declares Q_OBJECT in a .cpp file, so the moc output is included on the line after this
// one to register its slots.
STROVIC_TEST_MAIN(TestForm3Tabs)
#include "tst_form3_tabs.moc"
