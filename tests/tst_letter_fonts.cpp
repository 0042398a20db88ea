// The three font boxes: the fragment each makes of the family it shows, the
// labels each restyles (and no other), the rainbow colours, the finished
// marks and the golden highlight put back, the match field, and nothing run
// while the window is built or when the shown entry is picked again.

#include "harness.h"
#include "layout.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QWindow>
#include <memory>

namespace {

namespace layout = strovic::layout;

enum Box { Lower, Upper, English };

const QString P = QStringLiteral("background-color: transparent;");
const QString P2 = QStringLiteral("background-color: transparent; ");

QFontComboBox *box(quorvane *w, Box which)
{
    const Ui::quorvane &f = *w->ui;
    return which == Lower ? f.fontComboBoxLowercase : which == Upper ? f.fontComboBoxUppercase : f.fontComboBoxEnglish;
}

strovic::WatchedText &fragment(quorvane *w, Box which)
{
    return which == Lower ? w->lowercaseFontFamily : which == Upper ? w->uppercaseFontFamily : w->englishFontFamily;
}

// Picks `family` in the box as the learner does, adding it to the box's
// list first when it is not an installed family.
void pick(quorvane *w, Box which, const QString &family)
{
    QFontComboBox *b = box(w, which);
    int index = b->findText(family);
    if (index < 0) {
        b->addItem(family);
        index = b->count() - 1;
    }
    b->setCurrentIndex(index);
}

// A family no label carries yet, different on every call, so every pick is
// a change of entry.
QString freshFamily()
{
    static int n = 0;
    return QStringLiteral("Strovic Face %1").arg(++n);
}

QMap<QString, QString> sheetsByName(quorvane *w)
{
    QMap<QString, QString> sheets;
    for (QWidget *widget : w->findChildren<QWidget *>())
        if (!widget->objectName().isEmpty())
            sheets.insert(widget->objectName(), widget->styleSheet());
    return sheets;
}

// Every fragment a restyle reads gets a value of its own, so that a piece
// taken from the wrong member shows.
void giveDistinctFragments(quorvane *w)
{
    w->lowercaseTextStyle = QStringLiteral("color: rgb(1, 0, 0);");
    w->uppercaseTextStyle = QStringLiteral("color: rgb(2, 0, 0);");
    w->englishTextStyle = QStringLiteral("color: rgb(3, 0, 0);");
    w->keyPressRussianTextStyle = QStringLiteral("color: rgb(4, 0, 0);");
    w->mouseoverRussianTextStyle = QStringLiteral(" color: rgb(5, 0, 0); ");
    w->highlightRussianTextStyle = QStringLiteral("color: rgb(6, 0, 0);");
    w->keyPressEnglishTextStyle = QStringLiteral("color: rgb(7, 0, 0);");
    w->mouseoverEnglishTextStyle = QStringLiteral(" color: rgb(8, 0, 0); ");
    w->highlightEnglishTextStyle = QStringLiteral("color: rgb(9, 0, 0);");
    w->previewRussianFont = QStringLiteral("font-size: 21pt; ");
    w->previewHighlightFont = QStringLiteral("font-size: 22pt; ");
    w->previewEnglishFont = QStringLiteral("font-size: 23pt; ");
    w->previewRadiusPrefix = QStringLiteral("border-radius: 11px;");
    w->keyColours.bg.sheet = QStringLiteral("background-color: rgb(0, 1, 0);");
    w->keyColours.border.sheet = QStringLiteral("border: 1px solid rgb(0, 2, 0);");
    w->keyPressColours.bg.sheet = QStringLiteral("background-color: rgb(0, 3, 0);");
    w->keyPressColours.border.sheet = QStringLiteral("border: 1px solid rgb(0, 4, 0);");
    w->mouseoverColours.bg.sheet = QStringLiteral("background-color: rgb(0, 5, 0);");
    w->mouseoverColours.border.sheet = QStringLiteral("border: 1px solid rgb(0, 6, 0);");
    w->drillLetterRadiusPrefix = QStringLiteral("border-radius: 12px;");
    w->finishedColours.bg.sheet = QStringLiteral("background-color: rgb(0, 7, 0);");
    w->finishedTextStyle = QStringLiteral(" color: rgb(0, 8, 0); ");
    for (int i = 0; i < quorvane::characterCount; ++i)
        w->rainbowLetterTextStyles[std::size_t(i)] = QStringLiteral("color: rgb(%1, 1, 1);").arg(i);
    for (int k = 0; k < quorvane::keyCount; ++k)
        w->rainbowEnglishTextStyles[std::size_t(k)] = QStringLiteral("color: rgb(%1, 2, 2);").arg(k);
    w->rainbowUnderscoreLeftTextStyle = QStringLiteral("color: rgb(0, 0, 10);");
    w->rainbowUnderscoreRightTextStyle = QStringLiteral("color: rgb(0, 0, 11);");
}

QString characterName(int index, const char *suffix = "")
{
    return QStringLiteral("r%1%2").arg(index + 1).arg(QLatin1String(suffix));
}

// The special-key captions in key-number order, BackSpace (48) to Spacebar.
const char *const kCaptions[] = {"labelBackSpace", "labelTab",        "labelCapsLock", "labelEnter",
                                 "labelShiftLeft", "labelShiftRight", "labelSpacebar"};

// What a pick in `which` writes, label by label, with the fragments above,
// the new fragment F, the letter set Everything and an empty match field.
QMap<QString, QString> expectedWrites(quorvane *w, Box which, const QString &F)
{
    QMap<QString, QString> sheets;
    const auto rainbowLetter = [w](std::size_t i) -> QString { return w->rainbowLetterTextStyles[i]; };
    if (which == English) {
        const auto &entry = w->rainbowEnglishTextStyles;
        if (w->rainbowEnglishOn) {
            for (int key = 1; key <= 47; ++key)
                sheets[QStringLiteral("r%1_3").arg(key)] = entry[std::size_t(key - 1)] + F;
            for (int c = 0; c < 7; ++c)
                sheets[QLatin1String(kCaptions[c])] = entry[std::size_t(47 + c)] + F;
            sheets["underscore_left"] = w->rainbowUnderscoreLeftTextStyle + F;
            sheets["underscore_right"] = w->rainbowUnderscoreRightTextStyle + F;
            sheets["aKeysMap4"] = P + entry[25] + F;
            sheets["demoLetter1_2"] = P2 + entry[0] + w->previewEnglishFont + F;
            sheets["demoLetter4English"] = P + entry[0] + w->previewEnglishFont + F;
        } else {
            for (int key = 1; key <= 47; ++key)
                sheets[QStringLiteral("r%1_3").arg(key)] = F + w->englishTextStyle;
            for (const char *caption : kCaptions)
                sheets[QLatin1String(caption)] = F + w->englishTextStyle;
            sheets["underscore_left"] = F + w->englishTextStyle;
            sheets["underscore_right"] = F + w->englishTextStyle;
            sheets["aKeysMap4"] = P + w->englishTextStyle + F;
            sheets["demoLetter1_2"] = P2 + w->englishTextStyle + w->previewEnglishFont + F;
            sheets["demoLetter4English"] = P + w->englishTextStyle + w->previewEnglishFont + F;
        }
        sheets["demoLetterCenterBG"] = w->previewRadiusPrefix + w->keyPressColours.bg.sheet + w->keyPressColours.border.sheet;
        sheets["demoLetter1"] = P2 + w->keyPressEnglishTextStyle + w->previewEnglishFont + F;
        sheets["demoLetter1Bg"] = w->previewRadiusPrefix + w->keyColours.bg.sheet + w->keyColours.border.sheet;
        sheets["demoLetterRightBg"] = w->previewRadiusPrefix + w->mouseoverColours.bg.sheet + w->mouseoverColours.border.sheet;
        sheets["demoLetter1_3"] = P + w->mouseoverEnglishTextStyle + w->previewEnglishFont + F;
        sheets["demoLetterHiE"] = P + w->highlightEnglishTextStyle + w->previewEnglishFont + F;
        sheets["theme2_2"] = P2 + F + "color: white;";
        sheets["theme2_3"] = P2 + F + "color: yellow;";
        sheets["theme3_4"] = P2 + F + "color: #65307f;";
        return sheets;
    }

    const bool rainbow = w->rainbowLowercaseOn || w->rainbowUppercaseOn;
    const QString &colour = which == Lower ? w->lowercaseTextStyle.get() : w->uppercaseTextStyle.get();
    for (int i = 0; i < quorvane::characterCount; ++i) {
        if (layout::isUnshifted(i) != (which == Lower))
            continue;
        const QString sheet = (rainbow ? rainbowLetter(std::size_t(i)) : colour) + F;
        sheets[characterName(i)] = sheet;
        sheets[characterName(i, "_2")] = sheet;
    }
    const QString small = rainbow ? rainbowLetter(21) : w->lowercaseTextStyle.get();   // ф
    const QString capital = rainbow ? rainbowLetter(54) : w->uppercaseTextStyle.get(); // Ф
    sheets["aKeysMap2"] = P + (rainbow ? rainbowLetter(65) : w->uppercaseTextStyle.get()) + F; // Я
    sheets["aKeysMap3"] = P + (rainbow ? rainbowLetter(32) : w->lowercaseTextStyle.get()) + F; // я
    sheets["demoLetter4UpperCase"] = P + capital + w->previewRussianFont + F;
    sheets["demoLetter4LowerCase"] = P + small + w->previewRussianFont + F;
    sheets["demoLetter3_2"] = P + capital + w->previewRussianFont + F;
    sheets["demoLetter2_2"] = P + small + w->previewRussianFont + F;
    for (const char *pressed : {"demoLetter2", "demoLetter3"})
        sheets[pressed] = P + w->keyPressRussianTextStyle + w->previewEnglishFont + F;
    for (const char *hovered : {"demoLetter2_3", "demoLetter3_3"})
        sheets[hovered] = P + w->mouseoverRussianTextStyle + w->previewEnglishFont + F;
    // Everything is chosen: the demo letters take the lower-case font, also
    // when the upper-case font changed.
    for (const char *demo : {"dem1", "dem6", "dem2"})
        sheets[demo] = w->drillLetterRadiusPrefix + w->finishedColours.bg.sheet + w->finishedTextStyle
            + w->previewHighlightFont + w->lowercaseFontFamily;
    for (const char *highlighted : {"demoLetterHiUpD", "demoLetterHiLowD"})
        sheets[highlighted] = P + w->highlightRussianTextStyle + w->previewHighlightFont + F;
    for (const char *preset : {"theme3_5", "theme1"})
        sheets[preset] = P + F + "color: white;";
    for (const char *preset : {"theme2", "theme3_6"})
        sheets[preset] = P + F + "color: yellow;";
    for (const char *preset : {"theme3_8", "theme3"})
        sheets[preset] = P + F + "color: #00557f;";
    return sheets;
}

} // namespace

class TestLetterFonts : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

private slots:
    void initTestCase() { w = lk::makeWindow(); }
    void cleanupTestCase() { w.reset(); }
    void init()
    {
        w->rainbowLowercaseOn = false;
        w->rainbowUppercaseOn = false;
        w->rainbowEnglishOn = false;
        w->correctCount = 0;
        w->goldenHighlightOn = false;
        w->ui->leMatch->clear();
        w->ui->rbAll->setChecked(true);
        giveDistinctFragments(w.get());
    }

    // The window is built without running a font slot: the fragments keep
    // their start values whatever the boxes show (the Windows families fall
    // back here), and the labels only these slots style keep the form's
    // looks and texts.
    void nothingRunsWhileBuilding()
    {
        auto fresh = lk::makeWindow();
        QVERIFY(fresh->lowercaseFontFamily->isEmpty());
        QVERIFY(!fresh->ui->fontComboBoxLowercase->currentText().isEmpty());
        QCOMPARE(fresh->uppercaseFontFamily, QStringLiteral("font-family: Arial Unicode MS;"));
        QCOMPARE(fresh->englishFontFamily, QStringLiteral("font-family: Calibri;"));

        QMainWindow bare;
        Ui::quorvane form;
        form.setupUi(&bare);
        for (const char *name : {"theme1", "theme2", "theme3", "theme3_5", "theme3_6", "theme3_8", "theme2_2", "theme2_3",
                                 "theme3_4", "demoLetterHiUpD", "demoLetterHiLowD", "demoLetterHiE", "aKeysMap2",
                                 "aKeysMap3", "aKeysMap4", "demoLetter4English", "dem1", "dem6", "dem2"}) {
            const QWidget *built = th::find<QWidget>(fresh.get(), name);
            const QWidget *plain = th::find<QWidget>(&bare, name);
            QVERIFY(built && plain);
            QCOMPARE(built->styleSheet(), plain->styleSheet());
        }
        QCOMPARE(fresh->ui->dem1->text(), QStringLiteral("А"));
        QCOMPARE(fresh->ui->dem6->text(), QStringLiteral("Б"));
        QCOMPARE(fresh->ui->dem2->text(), QStringLiteral("В"));
    }

    // The fragment is made of the family the box shows; only the two names
    // written exactly so are quoted.
    void fragmentOfThePickedFamily_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *family;
            const char *fragment;
        } rows[] = {
            {"Old English Text MT", "font-family: 'Old English Text MT';"},
            {"Modern No. 20", "font-family: 'Modern No. 20';"},
            {"old english text mt", "font-family: old english text mt;"},
            // A name that is not plain words is quoted whatever its letter
            // case: unquoted, the style sheet could not be read at all.
            {"MODERN NO. 20", "font-family: 'MODERN NO. 20';"},
            {"Arial Unicode MS", "font-family: Arial Unicode MS;"},
        };
        const char *const boxes[] = {"lower-case", "upper-case", "English"};
        for (int which = Lower; which <= English; ++which)
            for (const auto &row : rows)
                QTest::addRow("%s, %s", boxes[which], row.family)
                    << which << QString::fromUtf8(row.family) << QString::fromUtf8(row.fragment);
    }
    void fragmentOfThePickedFamily()
    {
        QFETCH(int, which);
        QFETCH(QString, family);
        QFETCH(QString, expected);
        const auto b = Box(which);
        pick(w.get(), b, freshFamily());
        pick(w.get(), b, family);
        QCOMPARE(box(w.get(), b)->currentText(), family);
        QCOMPARE(fragment(w.get(), b), expected);
        // The first ABC bar cell or Latin legend of the box's case carries it last.
        const QString probe = b == Lower ? "r1" : b == Upper ? "r34" : "r1_3";
        const QString sheet = th::find<QLabel>(w.get(), probe)->styleSheet();
        QVERIFY2(sheet.contains(expected), qPrintable(sheet));
    }

    // The box shows a family made by more than one foundry with the foundry
    // after it, and may list names a style sheet cannot carry bare. The
    // sheet gets the family itself, quoted where it is not plain words, and
    // every restyled label still reads its whole sheet: the family drawn is
    // the one picked and the colour before or after the font still applies.
    void pickedFamilyReachesTheLabels_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("family");
        const struct {
            const char *shown;
            const char *fragment;
            const char *family;
        } rows[] = {
            {"URW Bookman [urw]", "font-family: URW Bookman;", "URW Bookman"},
            {"Nimbus Sans [urw]", "font-family: Nimbus Sans;", "Nimbus Sans"},
            {"Modern No. 20 [monotype]", "font-family: 'Modern No. 20';", "Modern No. 20"},
            {"Old English Text MT [monotype]", "font-family: 'Old English Text MT';", "Old English Text MT"},
            {"Latin Modern Roman 10", "font-family: Latin Modern Roman 10;", "Latin Modern Roman 10"},
            {"MODERN NO. 20", "font-family: 'MODERN NO. 20';", "MODERN NO. 20"},
            {"Ab}c;d{e", "font-family: 'Ab}c;d{e';", "Ab}c;d{e"},
            {"Sans; color: red", "font-family: 'Sans; color: red';", "Sans; color: red"},
            {"It's \"so\" \\ odd", "font-family: 'It\\'s \"so\" \\\\ odd';", "It's \"so\" \\ odd"},
            {"Ünïcode Face", "font-family: 'Ünïcode Face';", "Ünïcode Face"},
            {"Two\nLines [x]", "font-family: 'TwoLines';", "TwoLines"},
            // The engine decodes a backslash and hex digits before it reads
            // the string: a hex digit after a backslash is written whole.
            {"Bad\\Beef", "font-family: 'Bad\\\\\\000042eef';", "Bad\\Beef"},
            {"a\\\\b", "font-family: 'a\\\\\\\\\\000062';", "a\\\\b"},
            {"Sans\\", "font-family: 'Sans\\\\';", "Sans\\"},
            {"\\22 ; color: red", "font-family: '\\\\\\0000322 ; color: red';", "\\22 ; color: red"},
            {"Шрифт {Тест}", "font-family: 'Шрифт {Тест}';", "Шрифт {Тест}"},
        };
        const char *const boxes[] = {"lower-case", "upper-case", "English"};
        for (int which = Lower; which <= English; ++which)
            for (const auto &row : rows)
                QTest::addRow("%s, %s", boxes[which], row.shown)
                    << which << QString::fromUtf8(row.shown) << QString::fromUtf8(row.fragment)
                    << QString::fromUtf8(row.family);
    }
    void pickedFamilyReachesTheLabels()
    {
        QFETCH(int, which);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QFETCH(QString, family);
        const auto b = Box(which);
        // A cell of the case (colour, then font) and a preset sample (font,
        // then colour).
        struct Probe {
            QLabel *label;
            QColor colour;
        };
        const Probe probes[2] = {
            b == Lower   ? Probe{w->ui->r1, QColor(1, 0, 0)}
            : b == Upper ? Probe{w->ui->r34, QColor(2, 0, 0)}
                         : Probe{w->ui->r1_3, QColor(3, 0, 0)},
            b == English ? Probe{w->ui->theme2_3, QColor(Qt::yellow)} : Probe{w->ui->theme3_8, QColor(0x00, 0x55, 0x7f)},
        };
        w->ensurePolished();
        pick(w.get(), b, freshFamily());
        QStringList unreadable;
        {
            const th::SheetWarnings warnings;
            pick(w.get(), b, shown);
            for (const Probe &probe : probes)
                probe.label->ensurePolished();
            unreadable = warnings.seen();
        }
        QCOMPARE(unreadable, QStringList());
        QCOMPARE(box(w.get(), b)->currentText(), shown);
        QCOMPARE(fragment(w.get(), b), expected);
        for (const Probe &probe : probes) {
            QVERIFY2(probe.label->styleSheet().contains(expected), qPrintable(probe.label->styleSheet()));
            QCOMPARE(probe.label->font().family(), family);
            QCOMPARE(probe.label->palette().color(QPalette::WindowText), probe.colour);
        }
    }

    // A pick during a game leaves the keyboard to the game: the box lets go
    // of the focus, so Space no longer opens its list and the keys of the
    // target reach the main window and are judged.
    void pickLeavesTheKeysToTheGame_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("lower-case") << int(Lower);
        QTest::newRow("upper-case") << int(Upper);
        QTest::newRow("English") << int(English);
    }
    void pickLeavesTheKeysToTheGame()
    {
        QFETCH(int, which);
        auto game = lk::makeWindow();
        game->openQuorvane();
        QVERIFY(QTest::qWaitForWindowExposed(game.get()));
        lk::startGame(game.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        QCOMPARE(game->ui->leMatch->text(), QStringLiteral("а"));
        game->ui->options->click();
        game->ui->menuFonts->click();
        QFontComboBox *b = box(game.get(), Box(which));
        QVERIFY(b->isEnabled());
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));

        // The learner opens the list and picks the next entry with the keys.
        b->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        const int before = b->currentIndex();
        b->showPopup();
        TH_TRY_VERIFY(b->view()->isVisible());
        QTest::keyClick(b->view(), Qt::Key_Down);
        QTest::keyClick(b->view(), Qt::Key_Return);
        TH_TRY_VERIFY(!b->view()->isVisible());
        QCOMPARE(b->currentIndex(), before + 1);
        QVERIFY(!b->hasFocus());

        // а lies on the F key; Space enters it.
        QWindow *window = game->windowHandle();
        QTest::keyClick(window, Qt::Key_F);
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!b->view()->isVisible());
        QCOMPARE(b->currentIndex(), before + 1);
        QCOMPARE(game->correctCount, 1);
        QCOMPARE(game->ui->leMatch->text(), QStringLiteral("б"));
    }

    // Each box restyles exactly the labels of its case and its previews, each
    // with the text the look is made of: the resting colour of the case (or,
    // with rainbow paint on, the painted colour) and the new fragment last;
    // Latin legends take the font first on the plain route.
    void restylesItsLabelsAndNoOthers_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("rainbowLower");
        QTest::addColumn<bool>("rainbowUpper");
        QTest::addColumn<bool>("rainbowEnglish");
        QTest::newRow("lower-case") << int(Lower) << false << false << false;
        QTest::newRow("upper-case") << int(Upper) << false << false << false;
        QTest::newRow("English") << int(English) << false << false << false;
        // Rainbow paint of either Russian case sends both to painted colours.
        QTest::newRow("lower-case, upper-case rainbow") << int(Lower) << false << true << false;
        QTest::newRow("upper-case, lower-case rainbow") << int(Upper) << true << false << false;
        QTest::newRow("lower-case, English rainbow") << int(Lower) << false << false << true;
        QTest::newRow("English, English rainbow") << int(English) << false << false << true;
        QTest::newRow("English, both Russian rainbows") << int(English) << true << true << false;
    }
    void restylesItsLabelsAndNoOthers()
    {
        QFETCH(int, which);
        QFETCH(bool, rainbowLower);
        QFETCH(bool, rainbowUpper);
        QFETCH(bool, rainbowEnglish);
        const auto b = Box(which);
        w->rainbowLowercaseOn = rainbowLower;
        w->rainbowUppercaseOn = rainbowUpper;
        w->rainbowEnglishOn = rainbowEnglish;
        const QString family = freshFamily();
        const QString F = QStringLiteral("font-family: ") + family + ";";
        const QMap<QString, QString> before = sheetsByName(w.get());

        pick(w.get(), b, family);

        QCOMPARE(fragment(w.get(), b), F);
        const QMap<QString, QString> expected = expectedWrites(w.get(), b, F);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(th::find<QWidget>(w.get(), it.key())->styleSheet(), it.value());
        const QMap<QString, QString> after = sheetsByName(w.get());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                QVERIFY2(expected.contains(it.key()), qPrintable(it.key() + " was restyled: " + it.value()));
    }

    // Start-up colours, no rainbow, "Modern No. 20"
    // picked for the lower case.
    void workedExample()
    {
        auto fresh = lk::makeWindow();
        const QString before34 = fresh->ui->r34->styleSheet();
        const QString before79 = fresh->ui->r79->styleSheet();
        const QString beforeEnglish = fresh->ui->demoLetter4English->styleSheet();
        pick(fresh.get(), Lower, QStringLiteral("Modern No. 20"));
        const QString F = QStringLiteral("font-family: 'Modern No. 20';");
        for (QLabel *label : {fresh->ui->r1, fresh->ui->r1_2, fresh->ui->r67, fresh->ui->r91})
            QCOMPARE(label->styleSheet(), QStringLiteral("color: white;") + F);
        QCOMPARE(fresh->ui->r34->styleSheet(), before34);
        QCOMPARE(fresh->ui->r79->styleSheet(), before79);
        QCOMPARE(fresh->ui->demoLetter4English->styleSheet(), beforeEnglish);
        QCOMPARE(fresh->ui->demoLetter4UpperCase->styleSheet(),
                 P + "color: white;" + "font-size: 20pt; font-family: 'Arial Unicode MS'; " + F);
        QCOMPARE(fresh->ui->theme3_5->styleSheet(), P + F + "color: white;");
    }

    // Picking the entry a box already shows is no change: no slot runs.
    void samePickRunsNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("lower-case") << int(Lower);
        QTest::newRow("upper-case") << int(Upper);
        QTest::newRow("English") << int(English);
    }
    void samePickRunsNothing()
    {
        QFETCH(int, which);
        const auto b = Box(which);
        pick(w.get(), b, freshFamily());
        const QString sentinel = QStringLiteral("font-family: Sentinel;");
        fragment(w.get(), b) = sentinel;
        const QMap<QString, QString> before = sheetsByName(w.get());
        QFontComboBox *shown = box(w.get(), b);
        shown->setCurrentIndex(shown->currentIndex());
        shown->setCurrentText(shown->currentText());
        QCOMPARE(fragment(w.get(), b), sentinel);
        QCOMPARE(sheetsByName(w.get()), before);
    }

    // The Russian boxes restyle the match field by the case of the character
    // it shows, on every change and also outside a game; the English box
    // leaves it. No box touches the entry field.
    void matchFieldFollows_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("restyled");
        QTest::newRow("lower-case, а") << int(Lower) << "а" << true;
        QTest::newRow("lower-case, А") << int(Lower) << "А" << true;
        QTest::newRow("upper-case, Ж") << int(Upper) << "Ж" << true;
        QTest::newRow("English, а") << int(English) << "а" << false;
        QTest::newRow("lower-case, empty") << int(Lower) << "" << false;
    }
    void matchFieldFollows()
    {
        QFETCH(int, which);
        QFETCH(QString, shown);
        QFETCH(bool, restyled);
        const QString sentinel = QStringLiteral("color: green;");
        w->ui->leMatch->setText(shown);
        w->ui->leMatch->setStyleSheet(sentinel);
        w->ui->leUser->setStyleSheet(sentinel);
        pick(w.get(), Box(which), freshFamily());
        const QString matchLook = QStringLiteral("background-color: transparent;")
            + w->caseFontOf(w->letters.indexOf(shown)) + w->matchFieldTextStyle + " font-size: 24pt; border: none;";
        QCOMPARE(w->ui->leMatch->styleSheet(), restyled ? matchLook : sentinel);
        QCOMPARE(w->ui->leUser->styleSheet(), sentinel);
    }

    // Typed characters of the pass keep their finished look through a font
    // change in forward and reverse order; a random pass marks nothing, and
    // at the start of a pass nothing is finished.
    void finishedMarksComeBack_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<int>>("finished");
        QTest::addColumn<QList<int>>("resting");
        QTest::newRow("forward, two typed") << "Forward" << 2 << QList<int>{0, 1} << QList<int>{2, 3};
        QTest::newRow("forward, none typed") << "Forward" << 0 << QList<int>{} << QList<int>{0, 1};
        QTest::newRow("reverse, two typed") << "Reverse" << 2 << QList<int>{32, 31} << QList<int>{30, 0};
    }
    void finishedMarksComeBack()
    {
        QFETCH(QString, direction);
        QFETCH(int, entries);
        QFETCH(QList<int>, finished);
        QFETCH(QList<int>, resting);
        auto game = lk::makeWindow();
        lk::startGame(game.get(), direction, QStringLiteral("Various"), false);
        for (int i = 0; i < entries; ++i)
            lk::enter(game.get(), game->ui->leMatch->text());
        QCOMPARE(game->correctCount, entries);
        const QString family = freshFamily();
        const QString F = QStringLiteral("font-family: ") + family + ";";
        pick(game.get(), Lower, family);
        for (int index : finished) {
            QCOMPARE(game->abcCells.at(index)->styleSheet(), game->finishedTextStyle + F);
            QCOMPARE(game->abcCellBackgrounds.at(index)->styleSheet(),
                     game->abcCellRadiusPrefix + game->finishedColours.bg.sheet);
        }
        for (int index : resting)
            QCOMPARE(game->abcCells.at(index)->styleSheet(), game->lowercaseTextStyle + F);
    }

    void randomPassMarksNothing()
    {
        auto game = lk::makeWindow();
        lk::startGame(game.get(), QStringLiteral("Random"), QStringLiteral("Various"), false);
        const int typed = game->letters.indexOf(game->ui->leMatch->text());
        QVERIFY(typed >= 0 && typed <= 32);
        lk::enter(game.get(), game->ui->leMatch->text());
        QCOMPARE(game->correctCount, 1);
        const QString family = freshFamily();
        pick(game.get(), Lower, family);
        QCOMPARE(game->abcCells.at(typed)->styleSheet(), game->lowercaseTextStyle + "font-family: " + family + ";");
    }

    // With the golden highlight on, the character to type shows the
    // highlight look again after any font change, in the new font.
    void goldenHighlightComesBack_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("golden");
        QTest::newRow("lower-case, on") << int(Lower) << true;
        QTest::newRow("lower-case, off") << int(Lower) << false;
        QTest::newRow("English, on") << int(English) << true;
        QTest::newRow("English, off") << int(English) << false;
    }
    void goldenHighlightComesBack()
    {
        QFETCH(int, which);
        QFETCH(bool, golden);
        auto game = lk::makeWindow();
        lk::startGame(game.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        if (golden)
            game->ui->goldenHighlight->click();
        QCOMPARE(game->goldenHighlightOn, golden);
        const QString family = freshFamily();
        const QString F = QStringLiteral("font-family: ") + family + ";";
        pick(game.get(), Box(which), family);
        // а is the target, on key 6 (F).
        if (which == Lower) {
            const QString expected = (golden ? game->highlightRussianTextStyle : game->lowercaseTextStyle) + F;
            QCOMPARE(game->ui->r1->styleSheet(), expected);
            QCOMPARE(game->ui->r1_2->styleSheet(), expected);
        } else {
            QCOMPARE(game->ui->r6_3->styleSheet(),
                     golden ? game->highlightEnglishTextStyle + F : F + game->englishTextStyle);
            QCOMPARE(game->ui->r7_3->styleSheet(), F + game->englishTextStyle);
        }
    }
};

STROVIC_TEST_MAIN(TestLetterFonts)
#include "tst_letter_fonts.moc"
