// The paint theme file: saving the 279 lines of the rainbow paint and its
// settings, opening them back into the same members, the flag and number
// texts of the rainbow settings, and the files and dialogs that must change
// nothing.

#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// Every slot passes this format to the kit helpers, so the dialog titles, the refusal message and
// the line layout all come from tk::kPaint.
const tk::Format &kFormat = tk::kPaint;

// The rainbow settings a paint theme carries, in the order of their lines
// 259..269: the five targets, border and background type, chosen second
// colour, background and border stop.
struct Rainbow {
    bool english, uppercase, lowercase, background, border;
    int borderType, bgType;
    bool chosen;
    int bgStop, borderStop;

    // Reads the ten members by position, so the brace order must match the field order: the border
    // type comes before the background type, and the background stop before the border stop.
    static Rainbow of(const quorvane &w)
    {
        return {w.rainbowEnglishOn,      w.rainbowUppercaseOn, w.rainbowLowercaseOn, w.rainbowBackgroundOn,
                w.rainbowBorderOn,       w.rainbowColours.border.type, w.rainbowColours.bg.type, w.rainbowColours.colourChosen,
                w.rainbowColours.bg.stopSlider,   w.rainbowColours.border.stopSlider};
    }
    // Touches only these ten members and leaves the text members such as rainbowEnglishOnText
    // alone, which is why the refusal and cancel slots set those texts separately.
    void setOn(quorvane &w) const
    {
        w.rainbowEnglishOn = english;
        w.rainbowUppercaseOn = uppercase;
        w.rainbowLowercaseOn = lowercase;
        w.rainbowBackgroundOn = background;
        w.rainbowBorderOn = border;
        w.rainbowColours.border.type = borderType;
        w.rainbowColours.bg.type = bgType;
        w.rainbowColours.colourChosen = chosen;
        w.rainbowColours.bg.stopSlider = bgStop;
        w.rainbowColours.border.stopSlider = borderStop;
    }
    // Compares all ten fields; the slots use it through QVERIFY, so a mismatch reports only that
    // the whole Rainbow differs, not which field.
    bool operator==(const Rainbow &o) const
    {
        return english == o.english && uppercase == o.uppercase && lowercase == o.lowercase
            && background == o.background && border == o.border && borderType == o.borderType
            && bgType == o.bgType && chosen == o.chosen && bgStop == o.bgStop && borderStop == o.borderStop;
    }
};

const Rainbow kFresh = {false, false, false, false, false, 1, 1, false, 5, 5};
// Its border type 0 and background type 4 differ from each other, and its stops 10 and 0 sit at
// both ends of what opens back, so a swapped or dropped field shows in Rainbow::of after an open.
const Rainbow kSome = {true, false, true, true, false, 0, 4, true, 10, 0};
// Lines 259..265 and 267..269 of kSome.
const QList<QByteArray> kSomeLines = {"1", "0", "1", "1", "0", "0", "4"};
const QList<QByteArray> kSomeLaterLines = {"1", "10", "0"};

bool isSettingLine(int line)
{
    return (line >= 259 && line <= 265) || (line >= 267 && line <= 269) || line == 278 || line == 279;
}

QByteArray settingLine(const quorvane &w, int line)
{
    if (line <= 265)
        return kSomeLines[line - 259];
    if (line <= 269)
        return kSomeLaterLines[line - 267];
    // The font box text goes through tk::local, the same conversion the refusal rows use to build
    // file bytes.
    return tk::local(line == 278 ? w.ui->fontComboBoxEnglish->currentText()
                                 : w.ui->fontComboBoxUppercase->currentText());
}

// A painted keyboard: every key, legend and character in a colour of its
// own, the brush's settings and width, and the text colours.
void paintKeyboard(quorvane &w)
{
    // Each key's index goes into one colour channel, so keys 0..keyCount-1 all get different
    // background, border and English text sheets, and a restore that mixed up keys would change
    // the look.
    for (int k = 0; k < quorvane::keyCount; ++k) {
        w.rainbowKeyBgSheets[std::size_t(k)] = QStringLiteral("background-color: rgb(%1, 40, 80);").arg(k);
        w.rainbowKeyBorderSheets[std::size_t(k)] =
            QStringLiteral("border-style:solid; border-width:2px; border-color: rgb(90, %1, 10);").arg(k);
        w.rainbowEnglishTextStyles[std::size_t(k)] = QStringLiteral("color: rgb(10, 20, %1);").arg(k);
    }
    // Letters vary the same way, with the index in two channels.
    for (int c = 0; c < quorvane::characterCount; ++c)
        w.rainbowLetterTextStyles[std::size_t(c)] = QStringLiteral("color: rgb(%1, %1, 200);").arg(c);
    w.rainbowUnderscoreLeftTextStyle = QStringLiteral("color: rgb(1, 2, 3);");
    w.rainbowUnderscoreRightTextStyle = QStringLiteral("color: rgb(4, 5, 6);");
    w.englishTextStyle = QStringLiteral("color: rgb(250, 240, 230);");
    w.uppercaseTextStyle = QStringLiteral("color: rgb(220, 210, 200);");
    w.lowercaseTextStyle = QStringLiteral("color: rgb(190, 180, 170);");
    // This brush width and the settings below let openingAgainBringsBackThePaint check the brush
    // controls: width 4 on sliderBorderWidth8 and spinBox8, background stop 7 on slider8, and
    // border type 3 or background type 2 on hoSlider8.
    w.rainbowColours.borderWidth = QStringLiteral("4");
    Rainbow{true, false, false, true, false, 3, 2, true, 7, 4}.setOn(w);
}

} // namespace

// Each slot makes its own window, folder and tk::Chooser, so no slot sees another's files or
// settings.
class TestThemesPaint : public QObject
{
    Q_OBJECT

private slots:
    // The kit saves an untouched window and checks it against the fresh lines, with "Save Paint"
    // as the dialog title and "./Paint Theme.txt" as the suggested path.
    void saveAsksForANameAndWritesTheFreshLines()
    {
        TH_VERIFY_NO_REPORT(tk::freshSaveDifferences(kFormat, QStringLiteral("Save Paint"),
                                                     QStringLiteral("./Paint Theme.txt")));
    }

    void saveWritesEachMemberOnItsLine()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        for (int line = 3; line <= 279; ++line)
            tk::paintLine(*w, line) = QString::fromLatin1(tk::paintToken(line));
        kSome.setOn(*w);
        tk::Chooser chooser;
        tk::save(*w, chooser, kFormat, folder.file("known.txt"));

        // The expected file is the token fixture with the twelve setting lines replaced; the list
        // is zero-based, so line n sits at index n - 1.
        QList<QByteArray> expected = tk::fixtureLines("paint_theme_tokens.txt");
        for (int line = 3; line <= 279; ++line)
            if (isSettingLine(line))
                expected[line - 1] = settingLine(*w, line);
        TH_COMPARE_EACH(tk::readAll(folder.file("known.txt")), tk::joined(expected));
        // The runs by their first and last lines.
        QCOMPARE(w->rainbowLetterTextStyles[0], QStringLiteral("color: #000003;"));
        QCOMPARE(w->rainbowEnglishTextStyles[52], QStringLiteral("color: #000149;"));
        QCOMPARE(w->rainbowKeyBgSheets[0], QStringLiteral("background-color: #000151;"));
        QCOMPARE(w->rainbowKeyBorderSheets[53], QStringLiteral("border-color: #000258;"));
    }

    void openPutsEachLineInItsMember()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        // The kit opens the token fixture through the "Open Paint Theme" dialog, and the checks
        // below read the members it filled.
        TH_VERIFY_NO_REPORT(tk::openTokensDifferences(*w, chooser, kFormat, QStringLiteral("Open Paint Theme")));
        const QList<QByteArray> tokens = tk::fixtureLines("paint_theme_tokens.txt");
        // Tokens by run and by name: a word names its member.
        QCOMPARE(w->rainbowLetterTextStyles[93], QStringLiteral("color: #000096;"));
        QCOMPARE(w->rainbowEnglishTextStyles[0], QStringLiteral("color: #000097;"));
        QCOMPARE(w->rainbowKeyBgSheets[53], QStringLiteral("background-color: #000204;"));
        QCOMPARE(w->rainbowKeyBorderSheets[0], QStringLiteral("border-color: #000205;"));
        QCOMPARE(w->keyColours.borderWidth, QStringLiteral("266"));
        QCOMPARE(w->englishTextStyle, QStringLiteral("color: #000270;"));
        QCOMPARE(w->rainbowColours.borderWidth, QStringLiteral("273"));
        QCOMPARE(w->rainbowUnderscoreRightTextStyle, QStringLiteral("color: #000275;"));
        // Number and font lines get word tokens; each such member must contain "-" followed by its
        // own name, so a token that lands in a neighbouring member fails under that name.
        for (const tk::Named &n : tk::paintTail()) {
            const tk::Kind kind = tk::kindOf(n.name);
            if (n.line > 2 && (kind == tk::Kind::Number || kind == tk::Kind::FontFamily || kind == tk::Kind::FontBox))
                QVERIFY2(n.member(*w)->contains(QLatin1Char('-') + QLatin1String(n.name)), n.name);
        }
        // No token is "1" or "0" or a number: targets off, the second colour
        // chosen, types and stops as they were.
        QVERIFY(Rainbow::of(*w) == (Rainbow{false, false, false, false, false, 1, 1, true, 5, 5}));

        // The paint theme is the current one.
        TH_VERIFY_NO_REPORT(tk::currentThemeDifferences(*w, kFormat, QStringLiteral("paint_theme_tokens")));

        tk::save(*w, chooser, kFormat, folder.file("again.txt"));
        QList<QByteArray> expected = tokens;
        const QList<QByteArray> settings = {"0", "0", "0", "0", "0", "1", "1"};
        for (int i = 0; i < 7; ++i)
            expected[258 + i] = settings[i];
        expected[266] = "1";
        expected[267] = "5";
        expected[268] = "5";
        // The font lines are compared as the window's font boxes now show them.
        TH_COMPARE_EACH(tk::readAll(folder.file("again.txt")), tk::joined(tk::withFontBoxes(expected, *w, kFormat)));
    }

    void roundTripRestoresEveryMember()
    {
        tk::Folder folder;
        tk::Chooser chooser;
        auto saver = th::makeMainWindow();
        // The saver gets the second token set, paintToken(line, 1), so nothing can match the first
        // set, and kSome supplies the ten rainbow settings.
        for (int line = 3; line <= 279; ++line)
            if (!isSettingLine(line))
                tk::paintLine(*saver, line) = QString::fromLatin1(tk::paintToken(line, 1));
        kSome.setOn(*saver);
        tk::save(*saver, chooser, kFormat, folder.file("Round Trip.txt"));

        auto opener = th::makeMainWindow();
        tk::open(*opener, chooser, kFormat, folder.file("Round Trip.txt"));
        QStringList expected{QStringLiteral("1"), QStringLiteral("1")};
        for (int line = 3; line <= 279; ++line)
            expected << (isSettingLine(line) ? QString::fromLocal8Bit(settingLine(*saver, line))
                                             : QString::fromLatin1(tk::paintToken(line, 1)));
        TK_COMPARE_MEMBERS(tk::paintMembers(*opener), expected);
        // Unlike the open of the token fixture, real setting texts restore every field of kSome.
        QVERIFY(Rainbow::of(*opener) == kSome);
        // Saved again, the file is the same to the byte.
        TH_VERIFY_NO_REPORT(
            tk::savedAgainDifferences(*opener, chooser, kFormat, folder, folder.file("Round Trip.txt")));
    }

    void settingTextsComeBack_data()
    {
        QTest::addColumn<QByteArray>("flagLine");
        QTest::addColumn<QByteArray>("chosenLine");
        QTest::addColumn<QByteArray>("numberLine");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("number");
        // Before: target set, colour not chosen, type and stops 2.
        QTest::newRow("1, 0, 0") << QByteArray("1") << QByteArray("0") << QByteArray("0") << true << false << 0;
        QTest::newRow("0, 1, 5") << QByteArray("0") << QByteArray("1") << QByteArray("5") << false << true << 5;
        // Empty texts turn the target off and leave the colour chosen, while both numbers keep
        // their earlier 2.
        QTest::newRow("an older file's empty lines")
            << QByteArray() << QByteArray() << QByteArray() << false << true << 2;
        // A flag is on only for exactly "1", and the colour is unchosen only for exactly "0":
        // "true" turns the target off, "false" leaves the colour chosen, and "one" keeps 2.
        QTest::newRow("words") << QByteArray("true") << QByteArray("false") << QByteArray("one") << false << true
                               << 2;
        // Blanks around a digit are not trimmed, so " 1", "0 " and "3 " read like any other text
        // that is not recognised.
        QTest::newRow("blanks") << QByteArray(" 1") << QByteArray("0 ") << QByteArray("3 ") << false << true << 2;
        // 11 is refused for both the type and the stop, so both keep 2.
        QTest::newRow("beyond the ranges") << QByteArray("1") << QByteArray("0") << QByteArray("11") << true
                                           << false << 2;
    }
    void settingTextsComeBack()
    {
        QFETCH(QByteArray, flagLine);
        QFETCH(QByteArray, chosenLine);
        QFETCH(QByteArray, numberLine);
        QFETCH(bool, flag);
        QFETCH(bool, chosen);
        QFETCH(int, number);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        w->rainbowEnglishOn = true;
        w->rainbowColours.colourChosen = false;
        w->rainbowColours.bg.type = 2;
        w->rainbowColours.bg.stopSlider = 2;
        QList<QByteArray> lines = tk::freshLines(*w, kFormat);
        lines[258] = flagLine;   // English target
        lines[266] = chosenLine; // second colour chosen
        lines[264] = numberLine; // background type
        lines[267] = numberLine; // background stop
        tk::writeFile(folder.file("settings.txt"), tk::joined(lines));
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("settings.txt"));
        QCOMPARE(w->rainbowEnglishOn, flag);
        QCOMPARE(w->rainbowColours.colourChosen, chosen);
        QCOMPARE(w->rainbowColours.bg.type, number);
        QCOMPARE(w->rainbowColours.bg.stopSlider, number);
        // The border type and stop lines are not edited, so they open as the fresh lines give
        // them: 1 and 5.
        QCOMPARE(w->rainbowColours.border.type, 1);
        QCOMPARE(w->rainbowColours.border.stopSlider, 5);
    }

    void stopOfTenComesBack()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        QList<QByteArray> lines = tk::freshLines(*w, kFormat);
        lines[267] = "10";
        lines[263] = "10";
        tk::writeFile(folder.file("ten.txt"), tk::joined(lines));
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("ten.txt"));
        QCOMPARE(w->rainbowColours.bg.stopSlider, 10);
        QCOMPARE(w->rainbowColours.border.type, 1);
    }

    // Opened, each line of the token fixture shows on the widgets its entry
    // paints: a key's cells in the ABC bar take its background, the Russian
    // legends and letters the upper-case font, the special keys their own
    // entries.
    void eachLineShowsWhereItBelongs_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("pieces");
        const QString r = QStringLiteral("border-radius: 10px;");
        const QString t = QStringLiteral("background-color: transparent;");
        const QString english = QStringLiteral("font-size: 20pt; font-family: Calibri;");
        const QString russian = QStringLiteral("font-size: 20pt; font-family: 'Arial Unicode MS'; ");
        QTest::newRow("key F") << "bg6" << QStringList{r, "@156", "@210"};
        QTest::newRow("key /") << "bg47" << QStringList{r, "@197", "@251"};
        QTest::newRow("Backspace") << "bgBackSpace" << QStringList{r, "@198", "@252"};
        QTest::newRow("Backspace caption") << "labelBackSpace" << QStringList{"@144", "@276"};
        QTest::newRow("Spacebar") << "bgSpacebar" << QStringList{r, "@204", "@258"};
        QTest::newRow("Spacebar caption") << "labelSpacebar" << QStringList{"@150", "@276"};
        QTest::newRow("legend а") << "r1_2" << QStringList{"@3", "@277"};
        QTest::newRow("legend /") << "r94_2" << QStringList{"@96", "@277"};
        QTest::newRow("ABC letter а") << "r1" << QStringList{"@3", "@277"};
        QTest::newRow("Latin A") << "r1_3" << QStringList{"@97", "@276"};
        QTest::newRow("Latin of the slash key") << "r47_3" << QStringList{"@143", "@276"};
        // The lower and upper case of one letter share a cell line: ф and Ф both take 151, ё and Ё
        // 177, "." and "," 197, "\" and "/" 192, "1" and "!" 178.
        QTest::newRow("cell of ф") << "r22bg" << QStringList{r, "@151"};
        QTest::newRow("cell of Ф") << "r55bg" << QStringList{r, "@151"};
        QTest::newRow("cell of ё") << "r7bg" << QStringList{r, "@177"};
        QTest::newRow("cell of Ё") << "r40bg" << QStringList{r, "@177"};
        QTest::newRow("cell of .") << "r91bg" << QStringList{r, "@197"};
        QTest::newRow("cell of ,") << "r93bg" << QStringList{r, "@197"};
        QTest::newRow("cell of \\") << "r92bg" << QStringList{r, "@192"};
        QTest::newRow("cell of /") << "r94bg" << QStringList{r, "@192"};
        QTest::newRow("cell of 1") << "r67bg" << QStringList{r, "@178"};
        QTest::newRow("cell of !") << "r79bg" << QStringList{r, "@178"};
        QTest::newRow("left home-row mark") << "underscore_left" << QStringList{"@274", "@276"};
        QTest::newRow("right home-row mark") << "underscore_right" << QStringList{"@275", "@276"};
        QTest::newRow("rainbow key") << "demoLetter4Bg" << QStringList{r, "@151", "@205"};
        QTest::newRow("rainbow A") << "demoLetter4English" << QStringList{t, "@97", english, "@276"};
        QTest::newRow("rainbow Ф") << "demoLetter4UpperCase" << QStringList{t, "@57", russian, "@277"};
        QTest::newRow("rainbow ф") << "demoLetter4LowerCase" << QStringList{t, "@24", russian, "@277"};
        QTest::newRow("key preview") << "demoLetter1Bg" << QStringList{r, "@151", "@205"};
        QTest::newRow("map key Z") << "aKeysMap5" << QStringList{r, "@176", "@230"};
        QTest::newRow("key preview A") << "demoLetter1_2" << QStringList{t, "@97", english, "@276"};
        QTest::newRow("map Z") << "aKeysMap4" << QStringList{t, "@122", "@276"};
        QTest::newRow("key preview ф") << "demoLetter2_2" << QStringList{t, "@24", russian, "@277"};
        QTest::newRow("map Я") << "aKeysMap2" << QStringList{t, "@68", "@277"};
        QTest::newRow("key preview Ф") << "demoLetter3_2" << QStringList{t, "@57", russian, "@277"};
        QTest::newRow("map я") << "aKeysMap3" << QStringList{t, "@35", "@277"};
    }
    void eachLineShowsWhereItBelongs()
    {
        QFETCH(QString, widget);
        QFETCH(QStringList, pieces);
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, tk::fixturePath("paint_theme_tokens.txt"));
        const QList<QByteArray> tokens = tk::fixtureLines("paint_theme_tokens.txt");
        // Each widget's whole sheet must equal the pieces joined with the fixture's lines, so an
        // extra or a missing declaration fails.
        QCOMPARE(w->findChild<QWidget *>(widget)->styleSheet(), tk::fromPieces(pieces, tokens));
        // Key 1's paint is the key look from now on.
        QCOMPARE(w->keyColours.bg.sheet, QString::fromLatin1(tokens[150]));
        QCOMPARE(w->keyColours.border.sheet, QString::fromLatin1(tokens[204]));
    }

    // A painted keyboard is saved and opened; then everything changes: the
    // colour presets, a shadow preset, the brush's target and controls.
    // Opened again, the paint shows as when it was first opened, a save
    // writes the same bytes, the brush's settings are the file's and its
    // controls show them; every shadow is off.
    void openingAgainBringsBackThePaint_data()
    {
        QTest::addColumn<QString>("brushTarget");
        // One row per brush target radio, so hoSlider8 is checked against both the border type and
        // the background type.
        QTest::newRow("background") << "rainbowBackground";
        QTest::newRow("border") << "rainbowBorder";
        QTest::newRow("Latin letters") << "rainbowEnglish";
        QTest::newRow("upper-case letters") << "rainbowUppercase";
        QTest::newRow("lower-case letters") << "rainbowLowercase";
    }
    void openingAgainBringsBackThePaint()
    {
        QFETCH(QString, brushTarget);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        tk::Chooser chooser;
        paintKeyboard(*w);
        const QString saved = folder.file("My Paint.txt");
        tk::save(*w, chooser, kFormat, saved);
        tk::open(*w, chooser, kFormat, saved);
        // The look and the settings after the first open are the reference, and
        // savedAgainDifferences confirms that a second save reproduces the file.
        const tk::Look look = tk::lookOf(tk::paintThemeWidgets(*w));
        const Rainbow rainbow = Rainbow::of(*w);
        TH_VERIFY_NO_REPORT(tk::savedAgainDifferences(*w, chooser, kFormat, folder, saved));

        // The presets, a shadow preset, the target radio and the brush controls all change, and
        // the check below requires the look to differ, so the second open has something to
        // restore.
        w->theme1_Border_function();
        w->theme1_Background_function();
        w->shadowTh2();
        w->findChild<QRadioButton *>(brushTarget)->setChecked(true);
        f.sliderBorderWidth8->setValue(8);
        f.hoSlider8->setValue(5);
        f.slider8->setValue(1);
        QVERIFY(!tk::lookDifferences(look, tk::lookOf(tk::paintThemeWidgets(*w))).isEmpty());

        tk::open(*w, chooser, kFormat, saved);
        TH_VERIFY_NO_REPORT(tk::lookDifferences(look, tk::lookOf(tk::paintThemeWidgets(*w))));
        TH_VERIFY_NO_REPORT(tk::savedAgainDifferences(*w, chooser, kFormat, folder, saved));
        QVERIFY(Rainbow::of(*w) == rainbow);
        // paintKeyboard set border type 3 and background type 2, so the border radio shows 3 and
        // every other target shows 2; in every row slider8 shows the background stop 7 and both
        // width controls show the brush width 4.
        QCOMPARE(f.hoSlider8->value(), brushTarget == QLatin1String("rainbowBorder") ? 3 : 2);
        QCOMPARE(f.slider8->value(), 7);
        QCOMPARE(f.sliderBorderWidth8->value(), 4);
        QCOMPARE(f.spinBox8->value(), 4);
        // Shadow preset 2 was applied before the second open, yet every shadow switch must be off
        // after it.
        for (const QString &name : tk::shadowSwitches())
            QVERIFY2(!w->findChild<QCheckBox *>(name)->isChecked(), qPrintable(name));
    }

    // The brush's width goes on its slider (0..10) and spin box (0..99),
    // each bounding it; the width stays as the file gives it.
    void brushWidthOnItsControls_data()
    {
        QTest::addColumn<QByteArray>("widthLine");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("spinBox");
        // With a start of 0, width 7 shows both controls moving; 15 exceeds only the slider's 10,
        // 150 exceeds both bounds, and -3 from a start of 5 clamps both controls to 0.
        QTest::newRow("7") << QByteArray("7") << 0 << 7 << 7;
        QTest::newRow("15, past the slider") << QByteArray("15") << 0 << 10 << 15;
        QTest::newRow("150, past the spin box") << QByteArray("150") << 0 << 10 << 99;
        QTest::newRow("-3") << QByteArray("-3") << 5 << 0 << 0;
    }
    void brushWidthOnItsControls()
    {
        QFETCH(QByteArray, widthLine);
        QFETCH(int, before);
        QFETCH(int, slider);
        QFETCH(int, spinBox);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // Setting the spin box must move the slider to the same value, so both controls start from
        // a known state.
        f.spinBox8->setValue(before);
        QCOMPARE(f.sliderBorderWidth8->value(), before);
        QList<QByteArray> lines = tk::freshLines(*w, kFormat);
        lines[272] = widthLine;
        tk::writeFile(folder.file("width.txt"), tk::joined(lines));
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("width.txt"));
        QCOMPARE(f.sliderBorderWidth8->value(), slider);
        QCOMPARE(f.spinBox8->value(), spinBox);
        // The member keeps the file's text even when the controls clamp it: with "150" it stays
        // "150", while rainbowBorderWidthValue follows the spin box at 99.
        QCOMPARE(w->rainbowColours.borderWidth, QString::fromLatin1(widthLine));
        QCOMPARE(w->rainbowBorderWidthValue, spinBox);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString notPaint = QString::fromLatin1(kFormat.notThisKind);
        const QString notEnglish = QString::fromLatin1(tk::kNotEnglish);
        const QList<QByteArray> good = tk::fixtureLines("paint_theme_tokens.txt");
        // Both helpers return good with the given lines replaced by line number, so every other
        // line stays valid and each row fails on its one change alone.
        auto withLines = [&good](const QList<QPair<int, QByteArray>> &changes) { return tk::withLines(good, changes); };
        auto with = [&good](int line, const QByteArray &text) { return tk::withLines(good, {{line, text}}); };
        QTest::newRow("a keyboard theme") << "file" << tk::readAll(tk::fixturePath("keyboard_theme_tokens.txt"))
                                          << notPaint;
        QTest::newRow("empty") << "file" << QByteArray() << notEnglish;
        QTest::newRow("one line") << "file" << QByteArray("1\n") << notEnglish;
        // 278 lines is one short of the 279 a paint theme has.
        QTest::newRow("278 lines") << "file" << tk::joined(good.mid(0, 278)) << notPaint;
        QTest::newRow("another language") << "file" << with(2, "0") << notEnglish;
        QTest::newRow("binary") << "file" << with(100, QByteArray("\0\0\0\xff", 4)) << notPaint;
        // 2 << 20 is 2,097,152 newlines appended to an otherwise valid file.
        QTest::newRow("2 MiB") << "file" << tk::joined(good) + QByteArray(2 << 20, '\n') << notPaint;
        QTest::newRow("a brace in a key background")
            << "file" << with(160, "background-color: red;} * { background-color: red;") << notPaint;
        QTest::newRow("a brace in a letter colour") << "file" << with(3, "color: red; }") << notPaint;
        // Values that would spoil the whole sheet they go into, or hide the
        // declarations after them, or have the window read a file.
        QTest::newRow("an unbalanced quote in a key background")
            << "file" << with(151, "background-color: \"black;") << notPaint;
        QTest::newRow("a trailing backslash in a legend colour") << "file" << with(97, "color: red;\\") << notPaint;
        QTest::newRow("a comment in a key border") << "file" << with(205, "border-width: 2px; /* x") << notPaint;
        QTest::newRow("an unclosed parenthesis in a letter colour")
            << "file" << with(50, "color: rgb(1, 2, 3;") << notPaint;
        QTest::newRow("a picture in a key background")
            << "file" << with(160, "background-image: url(/usr/share/pixmaps/x.png);") << notPaint;
        QTest::newRow("an unbalanced quote in a font line") << "file" << with(277, "font-family: 'Sans;")
                                                           << notPaint;
        // Escapes the style engine decodes before it reads the sheet, and
        // declarations the program never writes.
        QTest::newRow("escaped braces in a letter colour")
            << "file" << with(3, "\\7d * \\7b color: blue;") << notPaint;
        QTest::newRow("escaped braces behind an escaped quote in a letter colour")
            << "file"
            << with(3, "color: white; font-family: \"\\22 ; \\7d * \\7b color: blue; font-family: \\22 x\";")
            << notPaint;
        QTest::newRow("an escaped quote in a legend colour")
            << "file" << with(97, "color: white; font-family: \"\\22 ; color: red; font-family: \\22 x\";")
            << notPaint;
        QTest::newRow("a widget property in a legend colour")
            << "file" << with(270, "color: white; qproperty-text: \"X\";") << notPaint;
        QTest::newRow("a picture property in a key background")
            << "file" << with(151, "background: red; border-image: none;") << notPaint;
        QTest::newRow("an escape the font box does not write")
            << "file" << with(276, "font-family: 'Bad\\\\Beef';") << notPaint;
        // A sheet line holds whole declarations or nothing: glued in front
        // of the next fragment, a bare value makes the engine drop key 1's
        // border (line 205 after line 151) or а's font (line 277 after
        // line 3).
        QTest::newRow("a bare number before key 1's border")
            << "file" << withLines({{151, "5"}, {205, "border: 3px solid red;"}}) << notPaint;
        QTest::newRow("a bare number before the font of а")
            << "file" << withLines({{3, "5"}, {277, "font-family: Z003;"}}) << notPaint;
        QTest::newRow("an empty declaration in a key border") << "file" << with(206, "border-color:;") << notPaint;
        // A value line one value of its kind: the brush's width goes into
        // the borders it builds.
        QTest::newRow("a brush width that is no number") << "file" << with(273, "abc") << notPaint;
        QTest::newRow("a flag line with a declaration") << "file" << with(259, "color: red;") << notPaint;
        // Numbers as the program never writes them, through the same check
        // as the keyboard theme's (whose table has every form): other
        // digits, colour numbers beyond the engine's range, a stop beyond 1.
        QTest::newRow("Arabic-Indic digits in a letter colour")
            << "file" << with(3, tk::local(QString::fromUtf8("color: rgb(\u0661\u0662, 0, 0);"))) << notPaint;
        QTest::newRow("a legend colour number of 20 digits")
            << "file" << with(97, "color: rgb(99999999999999999999, 0, 0);") << notPaint;
        QTest::newRow("a stop beyond 1 in a key background")
            << "file"
            << with(151,
                    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: 2  black);")
            << notPaint;
        QTest::newRow("an alpha beyond the range in a key border")
            << "file" << with(205, "border-color: rgba(0, 0, 0, 256);") << notPaint;
        // 26,000 repeats of the 11-byte declaration make 286,000 bytes on one letter line.
        QTest::newRow("a line of 280 KB")
            << "file" << with(3, QByteArray("color: red;").repeated(26000)) << notPaint;
        // 11 characters of declaration plus 4,086 spaces make exactly 4,097.
        QTest::newRow("a line of 4097 characters")
            << "file" << with(270, "color: red;" + QByteArray(4097 - 11, ' ')) << notPaint;
        // These two rows use the kind column rather than the bytes: the same good file made
        // unreadable, and a directory at the path.
        QTest::newRow("unreadable") << "unreadable" << tk::joined(good) << notPaint;
        QTest::newRow("a directory") << "directory" << QByteArray() << notPaint;
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The prepared window has kSome's settings but an English target text of "0", so a refused
        // open that reapplied either the settings or their texts would show up in the report.
        TH_VERIFY_NO_REPORT(tk::refusalDifferences(kFormat, kind, bytes, message, [](quorvane &w) {
            kSome.setOn(w);
            w.rainbowEnglishOnText = QStringLiteral("0");
        }));
    }

    // A cancelled open applies nothing: the settings keep values their
    // texts disagree with.
    void cancelledDialogsChangeNothing()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        // A first save and open give the window a current theme; then the settings and texts are
        // made to disagree, so a cancelled open that applied the texts would change the settings.
        tk::saveAndOpen(*w, chooser, kFormat, folder.file("Kept.txt"));
        kSome.setOn(*w);
        w->rainbowEnglishOnText = QStringLiteral("0");
        w->rainbowBgGradTypeText = QStringLiteral("2");

        const tk::Kept kept(*w, kFormat);
        const QStringList files = folder.entries();
        // An empty path cancels both dialogs; neither the open nor the save may change the window
        // or add a file.
        tk::open(*w, chooser, kFormat, QString());
        tk::save(*w, chooser, kFormat, QString());

        TH_VERIFY_NO_REPORT(kept.differences(*w, kFormat));
        QVERIFY(Rainbow::of(*w) == kSome);
        QCOMPARE(folder.entries(), files);
    }

    void failedWriteKeepsTheOldFile()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        const QString path = folder.file("Mine.txt");
        // This fresh save is the old file, and the failed write must leave it unchanged to the
        // byte.
        tk::save(*w, chooser, kFormat, path);
        const QByteArray old = tk::readAll(path);
        const QStringList files = folder.entries();

        kSome.setOn(*w);
        tk::saveIntoReadOnlyFolder(*w, chooser, kFormat, folder, path);
        // If the kit helper already failed, the checks below would only add more failures.
        if (QTest::currentTestFailed())
            return;
        TH_COMPARE_EACH(tk::readAll(path), old);
        QCOMPARE(folder.entries(), files);
        QCOMPARE(w->ui->paintTheme_3->text(), QString::fromLatin1(tk::kNotSaved));
        QVERIFY(!w->ui->paintTheme_3->isHidden());
        // The texts stay the old file's "0" and "5" although kSome turned the English target on
        // and set the background stop to 10: a failed save updates no text.
        QCOMPARE(w->rainbowEnglishOnText, QStringLiteral("0"));
        QCOMPARE(w->rainbowBgStopSliderText, QStringLiteral("5"));

        // A sheet that ends in a line break is not written either, and the file stays the old one.
        w->rainbowKeyBgSheets[10] = QStringLiteral("background-color: red;\r\n");
        tk::save(*w, chooser, kFormat, path);
        TH_COMPARE_EACH(tk::readAll(path), old);

        w->rainbowKeyBgSheets[10] = QStringLiteral("background-color: red;");
        tk::save(*w, chooser, kFormat, path);
        QVERIFY(w->ui->paintTheme_3->isHidden());
        const QList<QByteArray> lines = tk::readAll(path).split('\n');
        QCOMPARE(lines.value(160), QByteArray("background-color: red;"));
        QCOMPARE(lines.value(258), QByteArray("1"));
    }
};

STROVIC_TEST_MAIN(TestThemesPaint)
#include "tst_themes_paint.moc"
