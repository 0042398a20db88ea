// The form frame: the window settings, the window style sheet, the registry
// and binding, the central raise list and the closing calls of setupUi.

#include "harness.h"
#include "form_kit.h"
#include "form_regions.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <memory>

// Builds the form once on a fresh main window and checks what setupUi does around the regions: the
// window's own properties, its style sheet text and how that cascades onto labels, focus policies,
// the member registry and bind, the stacking of the central widget's children, and a rendered
// picture. The registry is read through Ui::quorvane::entries(), entryCount() and entry(name), and
// each Entry's load(ui) yields the bound widget or null. Stacking comes from the order of
// centralWidget->children(), bottom first, read through z(). Slots share the one form in
// declaration order, so cascadedLooks and windowPicture polish, hide and show widgets only after
// the structural checks have run.
class TestFormFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Points into the widgets that setupUi parents under window.
    Ui::quorvane ui;

    // Stacking position among the central widget's children (0 = bottom).
    int z(const char *name) const
    {
        QWidget *w = th::find<QWidget>(ui.centralWidget, QString::fromLatin1(name));
        // indexOf gives -1 for a widget that is not a direct child or was not found, so an order
        // check against such a widget treats it as bottom-most. centralRaiseListEnds therefore
        // checks that each name is a direct child first.
        return ui.centralWidget->children().indexOf(w);
    }

private slots:
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        ui.setupUi(window.get());
    }

    void windowSettings()
    {
        QCOMPARE(window->objectName(), QStringLiteral("quorvane"));
        // 1211 × 695 is also the image size checked in windowPicture.
        QCOMPARE(window->size(), QSize(1211, 695));
        QVERIFY(window->isEnabled());
        QVERIFY(window->autoFillBackground());
        QCOMPARE(window->windowTitle(), QStringLiteral("Strovic-Typing: Russian"));
        QCOMPARE(window->centralWidget(), ui.centralWidget);
        QCOMPARE(ui.centralWidget->objectName(), QStringLiteral("centralWidget"));
        QCOMPARE(ui.centralWidget->metaObject()->className(), "QWidget");
    }

    void namedWindowKeepsItsName()
    {
        // A second, separate form on a stack window: setupUi must leave a preset object name alone
        // instead of replacing it with "quorvane" as in windowSettings.
        QMainWindow other;
        other.setObjectName(QStringLiteral("already"));
        Ui::quorvane otherUi;
        otherUi.setupUi(&other);
        QCOMPARE(other.objectName(), QStringLiteral("already"));
    }

    // Selector, declarations as stored, and the number of rules of the family.
    void windowStyleSheetRules_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<QString>("familyPattern");
        QTest::addColumn<int>("familySize");
        QTest::newRow("panel frame") << "QFrame#frameLinehighlight" << "border-radius:  15px;  border:1px solid black;"
                                     << "^QFrame#\\w+\\{border-radius:  15px;" << 20;
        QTest::newRow("tab widget") << "QTabWidget#tabWidget" << "border-radius:  15px;  border:1px solid black;"
                                    << "^QTabWidget#tabWidget\\{" << 1;
        QTest::newRow("labels") << "QLabel"
                                << "\nfont-size: 20px;\nbackground-color: transparent;\ncolor: white;\nborder-width:  "
                                   "1px;\nborder-color: black; \nborder-radius: 10px; \nfont-family: Calibri;\n"
                                << "^QLabel\\{" << 1;
        QTest::newRow("wallpaper") << "QLabel#wallpaper" << "     border:none;   border-radius: 0px; "
                                   << "^QLabel#wallpaper\\{" << 1;
        QTest::newRow("row caption") << "QLabel#rVowels" << "color: blue;\nfont: 10.5pt \"MS Shell Dlg 2\";\nfont-weight: bold;"
                                     << "^QLabel#r(Everything|Uppercase|Lowercase|NumberLinePlus|Vowels)\\{" << 5;
        QTest::newRow("arrow buttons") << "QPushButton#pbReverseVowels_2" << "  font: 18pt \"Wingdings 3\";      "
                                       << "^QPushButton#pb(Forward|Reverse)\\w+\\{" << 12;
        QTest::newRow("random buttons") << "QPushButton#pbRandomAll" << "  font: 16pt \"Webdings \";      "
                                        << "^QPushButton#pbRandom\\w+\\{" << 6;
        QTest::newRow("push buttons") << "QPushButton" << " text-align: center; font: 9pt \"MS Shell Dlg 2\"; "
                                      << "^QPushButton\\{" << 1;
        QTest::newRow("fields") << "QLineEdit#leUser" << " border: 2px solid grey; background-color: white; color: black;"
                                << "^QLineEdit#le(Match|User)\\{" << 2;
        QTest::newRow("counts") << "QLabel#labelCorrect" << " border: 2px solid grey; background-color: white; color: black; "
                                << "^QLabel#label(Correct|Incorrect)\\{" << 2;
        QTest::newRow("key backgrounds") << "QLabel#bg47" << " background-color:  black; " << "^QLabel#bg\\d+\\{" << 47;
        QTest::newRow("samples") << "QLabel#rc11"
                                 << " background-color: black;                font: 10pt \"arial unicode ms\"; "
                                 << "^QLabel#rc(Russian|11|English)\\{" << 3;
        QTest::newRow("sample both") << "QLabel#rcBoth" << "font: 10pt \"arial unicode ms\";" << "^QLabel#rcBoth\\{" << 1;
        QTest::newRow("cells") << "QLabel#r94"
                               << " background-color: transparent;   color: rgb(255, 255, 255);    font: 13.5pt \"arial "
                                  "unicode ms\"; "
                               << "^QLabel#r\\d+\\{" << 94;
        // The _2 legends split by font size, 32 at 14 pt, 61 at 13.5 pt and one at 16 pt, for 94
        // in all. The size is part of each pattern, so each row counts only its own group.
        QTest::newRow("lower legends") << "QLabel#r33_2"
                                       << " background-color: transparent;     font: 14pt \"arial unicode ms\";    "
                                       << "^QLabel#r\\d+_2\\{ background-color: transparent;     font: 14pt" << 32;
        QTest::newRow("r22_2 at 13.5") << "QLabel#r22_2"
                                       << " background-color: transparent;     font: 13.5pt \"arial unicode ms\";    "
                                       << "^QLabel#r\\d+_2\\{ background-color: transparent;     font: 13.5pt" << 61;
        QTest::newRow("r55_2 at 16") << "QLabel#r55_2"
                                     << " background-color: transparent;     font: 16pt \"arial unicode ms\";    "
                                     << "^QLabel#r\\d+_2\\{ background-color: transparent;     font: 16pt" << 1;
        QTest::newRow("latin legends") << "QLabel#r47_3" << "background-color: transparent;" << "^QLabel#r\\d+_3\\{" << 47;
        QTest::newRow("grey captions") << "QLabel#f19" << " color:#6e6e6e;" << "^QLabel#f\\d+\\{" << 19;
    }

    void windowStyleSheetRules()
    {
        QFETCH(QString, selector);
        QFETCH(QString, declarations);
        QFETCH(QString, familyPattern);
        QFETCH(int, familySize);
        const QString sheet = window->styleSheet();
        // Each rule must occur verbatim as selector{declarations}, including its irregular spaces
        // and newlines, because the check is a plain substring search.
        QVERIFY(sheet.contains(selector + QLatin1Char('{') + declarations + QLatin1Char('}')));
        // MultilineOption makes ^ match after each newline, so only rules that begin a line are
        // counted. For example ^QLabel#r\d+\{ counts r1{ to r94{, 94 in all, but not r1_2{,
        // because { must follow the digits directly.
        const QRegularExpression family(familyPattern, QRegularExpression::MultilineOption);
        int n = 0;
        for (auto it = family.globalMatch(sheet); it.hasNext(); it.next())
            ++n;
        QCOMPARE(n, familySize);
    }

    void windowStyleSheetOrder()
    {
        const QString sheet = window->styleSheet();
        // Family order: panel frames, labels, ..., the 47 key backgrounds
        // before the ABC cells, the legends after the cells, the grey
        // captions last.
        const QStringList order{QStringLiteral("QFrame#frameFonts{"),    QStringLiteral("QTabWidget#tabWidget{"),
                                QStringLiteral("QLabel{"),               QStringLiteral("QLabel#wallpaper{"),
                                QStringLiteral("QLabel#rEverything{"),   QStringLiteral("QPushButton#pbForwardVowels{"),
                                QStringLiteral("QPushButton#pbRandomVowels{"), QStringLiteral("QPushButton{"),
                                QStringLiteral("QLineEdit#leMatch{"),    QStringLiteral("QLabel#labelCorrect{"),
                                QStringLiteral("QLabel#bg1{"),           QStringLiteral("QLabel#rcRussian{"),
                                QStringLiteral("QLabel#rcBoth{"),        QStringLiteral("QLabel#r1{"),
                                QStringLiteral("QLabel#r1_2{"),          QStringLiteral("QLabel#r22_2{"),
                                QStringLiteral("QLabel#r34_2{"),         QStringLiteral("QLabel#r55_2{"),
                                QStringLiteral("QLabel#r1_3{"),          QStringLiteral("QLabel#f1{"),
                                QStringLiteral("QLabel#f19{")};
        int last = -1;
        for (const QString &rule : order) {
            // indexOf returns -1 for a missing rule, which can never exceed the previous position,
            // so a missing family fails the same way as one out of order. Each probe ends in {, so
            // QLabel#f1{ does not match QLabel#f19{ and QLabel#r1{ does not match QLabel#r1_2{.
            const int at = sheet.indexOf(rule);
            QVERIFY2(at > last, qPrintable(rule));
            last = at;
        }
        // The panel family names exactly these frames, in this order.
        QVERIFY(sheet.startsWith(QStringLiteral("QFrame#frameFonts{")));
        // r22_2 and r55_2 must appear only in their own size groups, never also with the 14-pt or
        // 13.5-pt declarations.
        QVERIFY(!sheet.contains(QStringLiteral("QLabel#r22_2{ background-color: transparent;     font: 14pt")));
        QVERIFY(!sheet.contains(QStringLiteral("QLabel#r55_2{ background-color: transparent;     font: 13.5pt")));
    }

    void labelDefaultsComeFromTheWindowSheet()
    {
        // A label with no sheet of its own takes white 20-px text.
        QLabel *r = th::find<QLabel>(ui.centralWidget, QStringLiteral("r1_3"));
        QVERIFY(r->styleSheet().isEmpty());
        // ensurePolished applies the window sheet now; before it, the palette and font would still
        // be the form's own.
        r->ensurePolished();
        QCOMPARE(r->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The general QLabel rule gives font-size in pixels, so the pixel size is compared and not
        // the point size.
        QCOMPARE(r->font().pixelSize(), 20);
    }

    // What a label shows once the window sheet and its own sheet meet: the
    // own sheet wins only for what it names. Point size 0 stands for the
    // 20-px size of the general label rule.
    void cascadedLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        const QColor white(Qt::white), black(Qt::black), blue(Qt::blue);
        // own sheet: a font and a transparent background; colour from QLabel#labelCorrect
        QTest::newRow("labelCorrect") << "labelCorrect" << black << 14.0 << false;
        QTest::newRow("labelIncorrect") << "labelIncorrect" << black << 14.0 << false;
        // own black colour over the bold blue caption rule
        QTest::newRow("rEverything") << "rEverything" << black << 10.5 << true;
        QTest::newRow("rNumberLinePlus") << "rNumberLinePlus" << black << 10.5 << true;
        // own blue, bold and 11 pt over the caption rule's 10.5 pt
        QTest::newRow("rVowels") << "rVowels" << blue << 11.0 << true;
        // Cells end up at 13.5 pt from the QLabel#r\d+ rule, even though the form set 14 pt on
        // them. Tiles match no numbered rule, so they keep the general 20-px size.
        QTest::newRow("ABC cell") << "r40" << white << 13.5 << false;
        QTest::newRow("ABC tile") << "r40bg" << white << 0.0 << false;
        QTest::newRow("lower legend") << "r1_2" << white << 14.0 << false;
        QTest::newRow("r22_2 with the upper legends") << "r22_2" << white << 13.5 << false;
        QTest::newRow("upper legend") << "r34_2" << white << 13.5 << false;
        QTest::newRow("r55_2 larger") << "r55_2" << white << 16.0 << false;
        QTest::newRow("Latin legend") << "r44_3" << white << 0.0 << false;
        QTest::newRow("key caption") << "labelTab" << white << 0.0 << false;
        QTest::newRow("sample key") << "rcBoth" << white << 10.0 << false;
    }

    void cascadedLooks()
    {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        QLabel *label = th::find<QLabel>(ui.centralWidget, name);
        label->ensurePolished();
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        // A pointSize of 0 in the data selects the pixel-size branch, because pointSizeF() returns
        // -1 for a font sized in pixels.
        if (pointSize > 0)
            QCOMPARE(label->font().pointSizeF(), pointSize);
        else
            QCOMPARE(label->font().pixelSize(), 20);
        QCOMPARE(label->font().bold(), bold);
    }

    // No control but the spin boxes (by click) and the font boxes takes the
    // keyboard focus, so key presses reach the window's key handler.
    void focusPoliciesByClass()
    {
        // The default is read from a new font box, so the expectation follows the toolkit default
        // instead of a fixed value.
        const Qt::FocusPolicy fontBoxDefault = QFontComboBox().focusPolicy();
        QStringList wrong;
        for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
            QWidget *w = Ui::quorvane::entries()[i].load(ui);
            if (!w)
                continue;
            Qt::FocusPolicy expected;
            // QAbstractButton covers push, radio and check buttons, and QAbstractSlider covers the
            // sliders. Labels, frames, plain widgets and the LCD number match no branch and are
            // skipped.
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QLineEdit *>(w)
                || qobject_cast<QTableWidget *>(w) || qobject_cast<QTabWidget *>(w) || qobject_cast<QGroupBox *>(w))
                expected = Qt::NoFocus;
            else if (qobject_cast<QAbstractSpinBox *>(w))
                expected = Qt::ClickFocus;
            else if (qobject_cast<QFontComboBox *>(w))
                expected = fontBoxDefault;
            else
                continue;
            // Every mismatch is collected instead of stopping at the first, so one failing run
            // names all offending widgets.
            if (w->focusPolicy() != expected)
                wrong << w->objectName();
        }
        TH_VERIFY2(wrong.isEmpty(), wrong.join(QLatin1Char(' ')));
    }

    void registryNamesAreUnique()
    {
        QSet<QByteArray> names;
        for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
            const QByteArray name(Ui::quorvane::entries()[i].name);
            QVERIFY2(!names.contains(name), name.constData());
            names.insert(name);
            // entry(name) must return this very array element, so lookup by name and by index
            // agree.
            QCOMPARE(Ui::quorvane::entry(name.constData()), &Ui::quorvane::entries()[i]);
        }
        // The count is at most 1939 rather than exactly 1939, so this passes while only some
        // regions are registered; wholeForm demands the full count.
        QVERIFY(Ui::quorvane::entryCount() <= 1939);
        // An unknown name yields null.
        QCOMPARE(Ui::quorvane::entry("noSuchWidget"), nullptr);
    }

    // Every member that is built is the widget of its own name and class.
    void boundMembersMatchTheirWidgets()
    {
        int bound = 0;
        for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
            const Ui::quorvane::Entry &e = Ui::quorvane::entries()[i];
            QWidget *w = e.load(ui);
            // Members still null after setupUi are unbound and are skipped here, while wholeForm
            // fails on any of them.
            if (!w)
                continue;
            ++bound;
            QCOMPARE(w->objectName(), QString::fromLatin1(e.name));
            QCOMPARE(w->metaObject()->className(), e.className);
            QVERIFY(w == ui.centralWidget || ui.centralWidget->isAncestorOf(w));
        }
        // Form I alone: the central widget and 842 widgets under it.
        QVERIFY(bound >= 843);
        // r7 is one of the ABC cells and must be bound in any case.
        QVERIFY(!ui.unboundMembers().contains(QStringLiteral("r7")));
    }

    void bindRejectsWrongNameAndClass()
    {
        // A fresh, unbound ui, so binding here cannot disturb the shared form.
        Ui::quorvane other;
        QLabel label;
        // ignoreMessage expects this exact warning text, so the test checks bind's message as well
        // as its result.
        QTest::ignoreMessage(QtWarningMsg, "form: no member named nothingLikeIt");
        QVERIFY(!qvform::bind(other, "nothingLikeIt", &label));
        QTest::ignoreMessage(QtWarningMsg, "form: leMatch is a QLabel, registered as QLineEdit");
        QVERIFY(!qvform::bind(other, "leMatch", &label));
        // A rejected bind leaves the member null.
        QCOMPARE(other.leMatch, nullptr);
        QVERIFY(qvform::bind(other, "r7", &label));
        // label lives on this function's stack, so other.r7 points to it only until the function
        // returns.
        QCOMPARE(other.r7, &label);
    }

    // All 1,939 members bound, so many of each class.
    void wholeForm()
    {
        QCOMPARE(Ui::quorvane::entryCount(), 1939);
        // QVERIFY2 returns on failure, so the loop below, which uses load's result without a null
        // check, runs only when every member is bound.
        QVERIFY2(ui.unboundMembers().isEmpty(), qPrintable(ui.unboundMembers().join(QLatin1Char(' '))));
        const std::map<QString, int> expected{
            {QStringLiteral("QLabel"), 1506},      {QStringLiteral("QRadioButton"), 167}, {QStringLiteral("QFrame"), 98},
            {QStringLiteral("QPushButton"), 72},   {QStringLiteral("QSlider"), 42},       {QStringLiteral("QCheckBox"), 23},
            {QStringLiteral("QWidget"), 11},       {QStringLiteral("QSpinBox"), 7},       {QStringLiteral("QGroupBox"), 5},
            {QStringLiteral("QFontComboBox"), 3},  {QStringLiteral("QLineEdit"), 2},      {QStringLiteral("QLCDNumber"), 1},
            {QStringLiteral("QTableWidget"), 1},   {QStringLiteral("QTabWidget"), 1}};
        // The registry's counts and the built widgets' own classes must both equal this table,
        // whose counts add up to 1939.
        QCOMPARE(Ui::quorvane::registeredClassCounts(), expected);
        // The widgets themselves, by their own class.
        std::map<QString, int> built;
        for (int i = 0; i < Ui::quorvane::entryCount(); ++i)
            ++built[QString::fromLatin1(Ui::quorvane::entries()[i].load(ui)->metaObject()->className())];
        QCOMPARE(built, expected);
        // The central widget has 848 direct children, and the remaining members are nested further
        // down.
        QCOMPARE(ui.centralWidget->children().size(), 848);
        auto *tabs = th::find<QTabWidget>(ui.centralWidget, QStringLiteral("tabWidget"));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Bottom and top of the central raise list.
    void centralRaiseListEnds()
    {
        // wallpaper is at index 0, the bottom of the stack.
        QCOMPARE(ui.centralWidget->children().first()->objectName(), QStringLiteral("wallpaper"));
        const char *const bottom[] = {"wallpaper", "frameShadows", "pulsate7", "pulsate1", "pulsate47", "pulsate46",
                                      "pulsate6", "gamePlayBg", "shieldEverything", "shieldConsonants",
                                      "pbRandomConsonants", "pbReverseNumberLine", "pbRandomNumberLine",
                                      "pbForwardNumberLine", "shieldNumberLine", "aKeysMap5", "aKeysMap2", "aKeysMap3",
                                      "labelOptions", "rc11", "rcBoth", "demo4", "demo3", "shieldStart", "demo2",
                                      "demo1", "labelScoreboard", "r1bg"};
        int previous = -1;
        for (const char *name : bottom) {
            // FindDirectChildrenOnly confirms that each name is a direct child, so z() gives it a
            // real index rather than -1.
            QVERIFY2(ui.centralWidget->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly),
                     name);
            // z must strictly increase in array order, so these widgets appear in exactly this
            // sequence, though others may sit between them.
            QVERIFY2(z(name) > previous, name);
            previous = z(name);
        }
        // r94bg, the last tile, lies below r1, the first cell, and below the first key background
        // bg1.
        QVERIFY(z("r94bg") < z("r1"));
        QVERIFY(z("r94bg") < z("bg1"));
        // Covers above every key layer, then the bands, then the bars, then
        // the few controls that stay above the bars.
        QVERIFY(z("displayNone1") > z("shield47"));
        QVERIFY(z("displayNone1") > z("labelSpacebar"));
        QVERIFY(z("displayNone1") > z("r94"));
        QVERIFY(z("displayNone54") < z("bridge2"));
        QVERIFY(z("bridge2") < z("bridge1"));
        QVERIFY(z("bridge1") < z("pulsate50"));
        QVERIFY(z("pulsate50") < z("v8"));
        QVERIFY(z("v15") < z("v11_2"));
        QVERIFY(z("v5_2") < z("lineHighlight"));
        QVERIFY(z("lineHighlight") < z("lineScreen2"));
        QVERIFY(z("lineScreen1") < z("lineHighOptions"));
        QVERIFY(z("lettersDisplayed_13") < z("vl1_14"));
        QVERIFY(z("tabWidget") < z("frameTabShield"));
        // frame_37 is the last child, the top of the stack.
        QCOMPARE(ui.centralWidget->children().last()->objectName(), QStringLiteral("frame_37"));
    }

    // A picture of the visible window in its starting state (covers, pulse
    // labels, line bars and bands hidden, as the main window hides them):
    // white backdrop, black key faces with white legends, black ABC tiles.
    void windowPicture()
    {
        for (QObject *child : ui.centralWidget->children()) {
            const QString name = child->objectName();
            // Static, so the pattern is compiled once. It matches whole names such as
            // displayNone1, pulsate7, v8, v11_2 and bridge1, not longer names that start with
            // them.
            static const QRegularExpression hidden(QStringLiteral("^(displayNone\\d+|pulsate\\d+|[vh]\\d+(_2)?|bridge[12])$"));
            if (hidden.match(name).hasMatch())
                qobject_cast<QWidget *>(child)->hide();
        }
        // The picture is taken while the matched layers are hidden. Afterwards every direct child
        // widget is shown again, not only the ones hidden here.
        const QImage image = window->grab().toImage();
        for (QObject *child : ui.centralWidget->children())
            if (auto *w = qobject_cast<QWidget *>(child))
                w->show();
        QCOMPARE(image.size(), QSize(1211, 695));
        // Setting STROVIC_FORM_SHOT to a file path saves the picture there for inspection; when it
        // is unset or empty, nothing is written.
        if (!qEnvironmentVariableIsEmpty("STROVIC_FORM_SHOT"))
            image.save(qEnvironmentVariable("STROVIC_FORM_SHOT"));
        // y 390 lies just below the ABC bar, whose last row ends at y 386.
        QCOMPARE(image.pixelColor(490, 390), QColor(Qt::white));  // between the ABC bar and the keyboard
        QCOMPARE(image.pixelColor(484, 540), QColor(Qt::black));  // middle of key 6 (F)
        QCOMPARE(image.pixelColor(490, 650), QColor(Qt::black));  // the space bar, left of its caption
        // x 494 falls in the empty column 12 (x 480–507), and y 372 falls in row 4 (y 358–385).
        QCOMPARE(image.pixelColor(494, 372), QColor(Qt::white));  // column 12 of the number block stays empty
        // The point is 4 pixels in from r1bg's top-left corner at (144, 294).
        QCOMPARE(image.pixelColor(148, 298), QColor(Qt::black));  // tile of а, left edge inside its border
    }
};

STROVIC_TEST_MAIN(TestFormFrame)
#include "tst_form_frame.moc"
