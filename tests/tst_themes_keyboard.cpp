// The keyboard theme file: saving the 126 lines, opening them back into the
// same members, the number texts of the four key regions, and the files
// and dialogs that must change nothing.

#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

const tk::Format &kFormat = tk::kKeyboard;

// The numbers of the four key regions in line order 67..82: border types,
// background types, background stops, border stops.
QList<int> keyNumbers(quorvane &w)
{
    return tk::loadedSettings(w).mid(0, 16);
}

void setKeyNumbers(quorvane &w, const QList<int> &n)
{
    w.keyColours.border.type = n[0];
    w.keyPressColours.border.type = n[1];
    w.mouseoverColours.border.type = n[2];
    w.highlightColours.border.type = n[3];
    w.keyColours.bg.type = n[4];
    w.keyPressColours.bg.type = n[5];
    w.mouseoverColours.bg.type = n[6];
    w.highlightColours.bg.type = n[7];
    w.keyColours.bg.stopSlider = n[8];
    w.keyPressColours.bg.stopSlider = n[9];
    w.mouseoverColours.bg.stopSlider = n[10];
    w.highlightColours.bg.stopSlider = n[11];
    w.keyColours.border.stopSlider = n[12];
    w.keyPressColours.border.stopSlider = n[13];
    w.mouseoverColours.border.stopSlider = n[14];
    w.highlightColours.border.stopSlider = n[15];
}

// 0, the top of each range and values between.
const QList<int> kSomeNumbers = {0, 2, 5, 3, 4, 1, 0, 5, 10, 0, 1, 7, 9, 10, 3, 0};
const QList<QByteArray> kSomeNumberLines = {"0", "2", "5", "3", "4", "1", "0", "5",
                                            "10", "0", "1", "7", "9", "10", "3", "0"};
const QList<int> kFreshNumbers = {1, 1, 1, 1, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5, 5, 5};

bool isNumberLine(int line)
{
    return line >= 67 && line <= 82;
}

bool isFontBoxLine(int line)
{
    return line == 124 || line == 125;
}

// The colour regions whose sliders a load sets: type slider, stop slider,
// the radio that chooses the border, and the numbers of both targets.
struct RegionSliders {
    const char *name;
    QSlider *Ui::quorvane::*type;
    QSlider *Ui::quorvane::*stop;
    QRadioButton *Ui::quorvane::*borderRadio;
    Ref<strovic::WatchedNumber> bgType;
    Ref<strovic::WatchedNumber> borderType;
    Ref<strovic::WatchedNumber> bgStop;
    Ref<strovic::WatchedNumber> borderStop;
};
using F = Ui::quorvane;
using Q = quorvane;
const RegionSliders kRegionSliders[] = {
    {"keys", &F::hoSlider1, &F::slider1, &F::borderLeft, REF(keyColours.bg.type), REF(keyColours.border.type),
     REF(keyColours.bg.stopSlider), REF(keyColours.border.stopSlider)},
    {"key press", &F::hoSlider2, &F::slider2, &F::borderCenter, REF(keyPressColours.bg.type),
     REF(keyPressColours.border.type), REF(keyPressColours.bg.stopSlider), REF(keyPressColours.border.stopSlider)},
    {"mouse-over", &F::hoSlider3, &F::slider3, &F::borderRight, REF(mouseoverColours.bg.type),
     REF(mouseoverColours.border.type), REF(mouseoverColours.bg.stopSlider), REF(mouseoverColours.border.stopSlider)},
    {"highlight", &F::hoSlider4, &F::slider4, &F::borderHi, REF(highlightColours.bg.type), REF(highlightColours.border.type),
     REF(highlightColours.bg.stopSlider), REF(highlightColours.border.stopSlider)},
    {"wallpaper", &F::hoSlider7, &F::slider7, &F::borderWallpaper, REF(wallpaperColours.bg.type),
     REF(wallpaperColours.border.type), REF(wallpaperColours.bg.stopSlider), REF(wallpaperColours.border.stopSlider)},
    {"game play", &F::hoSlider27, &F::slider27, &F::borderGamePlay, REF(gamePlayColours.bg.type),
     REF(gamePlayColours.border.type), REF(gamePlayColours.bg.stopSlider), REF(gamePlayColours.border.stopSlider)},
};

// The per-key and per-character paint, which a keyboard theme leaves alone.
QStringList paintOf(const quorvane &w)
{
    QStringList paint;
    for (const auto *run : {&w.rainbowKeyBgSheets, &w.rainbowKeyBorderSheets, &w.rainbowEnglishTextStyles})
        for (const QString &entry : *run)
            paint << entry;
    for (const QString &entry : w.rainbowLetterTextStyles)
        paint << entry;
    return paint;
}

// A line of the keyboard theme in one form: the row's name, the line and
// its text in UTF-8.
struct LineForm {
    const char *name;
    int line;
    const char *text;
};

// Numbers as the program never writes them: the program writes stops from
// 0 to 1 and colour numbers in ASCII digits, whole, 0..255, three to a call
// or four to one whose name ends in "a". Each of these the style engine
// drops (white keys, black legends), reads otherwise than it looks, or
// warns about on every repaint; each is refused by the open and the save
// alike. The forms after them are refused by the same checks and pinned
// here, so that a change of those checks cannot take them silently.
// clang-format off
const LineForm kRefusedNumbers[] = {
    // The keys' stop: a gradient loses its second colour and the engine
    // warns at every repaint once the dialogs' OK builds the keys from it.
    {"the keys' stop far beyond 1", 33, "99999999"},
    {"the keys' stop of 2", 33, "2"},
    {"the keys' stop just beyond 1", 33, "1.001"},
    {"a gradient stop far beyond 1", 42,
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: 99999  black);"},
    {"a gradient stop below 0", 42,
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: -0.5 black, stop: .5  black);"},
    {"a gradient stop in Arabic-Indic digits", 42,
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: \u0660 black, stop: .5  black);"},
    // Colour numbers in other digits, or beyond what the engine takes.
    {"Arabic-Indic digits in a background colour", 42, "background-color: rgb(\u0661\u0662, 0, 0);"},
    {"fullwidth digits in a background colour", 42, "background-color: rgb(\uff11\uff12\uff13, 0, 0);"},
    {"a background colour number of 20 digits", 42, "background-color: rgb(99999999999999999999, 0, 0);"},
    {"Arabic-Indic digits in a text colour", 51, "color: rgb(\u0661\u0662, 0, 0);"},
    {"fullwidth digits in a text colour", 51, "color: rgb(\uff11\uff12\uff13, 0, 0);"},
    {"a text colour number of 20 digits", 51, "color: rgb(99999999999999999999, 0, 0);"},
    {"a gradient colour beyond the range", 42,
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(256, 0, 0), stop: .5  black);"},
    // Just past the engine's range at each place of a call.
    {"a red of 256", 4, "rgb(256, 0, 0)"},
    {"a red that rounds to 256", 4, "rgb(255.5, 0, 0)"},
    {"a red of 100.2 percent", 4, "rgb(100.2%, 0, 0)"},
    {"a hue of 360", 4, "hsv(360, 0, 0)"},
    {"a hue of 100.2 percent", 4, "hsl(100.2%, 0, 0)"},
    {"an alpha of 256", 4, "rgba(0, 0, 0, 256)"},
    {"an alpha fraction just beyond 1", 4, "rgba(0, 0, 0, 1.004)"},
    {"an alpha of 0.4 percent", 4, "rgba(0, 0, 0, 0.4%)"},
    {"a signed colour number", 4, "rgb(-0, 0, 0)"},
    {"an alpha the call does not name", 4, "rgb(1, 2, 3, 4)"},
    {"a call that names an alpha it lacks", 4, "rgba(1, 2, 3)"},
    // Refused before; pinned.
    {"a colour number with a unit", 4, "rgb(1px, 2, 3)"},
    {"five colour numbers", 4, "rgb(1, 2, 3, 4, 5)"},
    {"a border with no value", 61, "border:;"},
    {"a text colour of two colours", 51, "color: red blue;"},
    {"a stop ended by a point", 33, "5."},
    {"a border width with a fraction", 47, "3.5"},
    {"a gradient stop that is a name", 42,
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: x red);"},
    {"a border colour and a gradient", 62,
     "border-color: red qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);"},
};
// clang-format on

} // namespace

class TestThemesKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void saveAsksForANameAndWritesTheFreshLines()
    {
        TH_VERIFY_NO_REPORT(tk::freshSaveDifferences(kFormat, QStringLiteral("Save Keyboard"),
                                                     QStringLiteral("./Keyboard Theme.txt")));
    }

    // Every text line holds its member; the numbers of the key regions are
    // written as their digits, 0 included.
    void saveWritesEachMemberOnItsLine()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        for (const tk::Named &n : tk::keyboardFormat())
            if (n.line > 2)
                n.member(*w) = QString::fromLatin1(tk::keyboardToken(n.line));
        setKeyNumbers(*w, kSomeNumbers);
        tk::Chooser chooser;
        tk::save(*w, chooser, kFormat, folder.file("known.txt"));

        QList<QByteArray> expected = tk::fixtureLines("keyboard_theme_tokens.txt");
        QCOMPARE(expected[57], QByteArray(" color: #000058; "));
        for (int i = 0; i < 16; ++i)
            expected[66 + i] = kSomeNumberLines[i];
        TH_COMPARE_EACH(tk::readAll(folder.file("known.txt")), tk::joined(tk::withFontBoxes(expected, *w, kFormat)));
    }

    // A file with a token of its own on every line: each line lands in its
    // member, and a save puts each member back on its line.
    void openPutsEachLineInItsMember()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        TH_VERIFY_NO_REPORT(tk::openTokensDifferences(*w, chooser, kFormat, QStringLiteral("Open Keyboard Theme")));
        const QList<QByteArray> tokens = tk::fixtureLines("keyboard_theme_tokens.txt");
        // No token is a number: the numbers stay.
        QCOMPARE(keyNumbers(*w), kFreshNumbers);
        // The keyboard theme is the current one.
        TH_VERIFY_NO_REPORT(tk::currentThemeDifferences(*w, kFormat, QStringLiteral("keyboard_theme_tokens")));

        tk::save(*w, chooser, kFormat, folder.file("again.txt"));
        QList<QByteArray> expected = tokens;
        for (int i = 0; i < 16; ++i)
            expected[66 + i] = QByteArray::number(kFreshNumbers[i]);
        TH_COMPARE_EACH(tk::readAll(folder.file("again.txt")), tk::joined(tk::withFontBoxes(expected, *w, kFormat)));
    }

    // Save, then open in a window of its own: every member of the format is
    // as it was saved.
    void roundTripRestoresEveryMember()
    {
        tk::Folder folder;
        tk::Chooser chooser;
        auto saver = th::makeMainWindow();
        for (const tk::Named &n : tk::keyboardFormat())
            if (n.line > 2 && !isNumberLine(n.line) && !isFontBoxLine(n.line))
                n.member(*saver) = QString::fromLatin1(tk::keyboardToken(n.line, 1));
        setKeyNumbers(*saver, kSomeNumbers);
        tk::save(*saver, chooser, kFormat, folder.file("Round Trip.txt"));

        auto opener = th::makeMainWindow();
        tk::open(*opener, chooser, kFormat, folder.file("Round Trip.txt"));
        QStringList expected;
        for (const tk::Named &n : tk::keyboardFormat()) {
            if (n.line == 1)
                expected << QStringLiteral("0");
            else if (n.line == 2)
                expected << QStringLiteral("1");
            else if (isNumberLine(n.line))
                expected << QString::fromLatin1(kSomeNumberLines[n.line - 67]);
            else if (n.line == 124)
                expected << saver->ui->fontComboBoxEnglish->currentText();
            else if (n.line == 125)
                expected << saver->ui->fontComboBoxUppercase->currentText();
            else
                expected << QString::fromLatin1(tk::keyboardToken(n.line, 1));
        }
        TK_COMPARE_MEMBERS(tk::keyboardMembers(*opener), expected);
        QCOMPARE(keyNumbers(*opener), kSomeNumbers);
        QCOMPARE(opener->keyColours.bg.colour, QStringLiteral("#100004 "));
        QCOMPARE(opener->keyColours.stop, QStringLiteral("0.33"));
        QCOMPARE(opener->keyColours.borderWidth, QStringLiteral("147"));
        QCOMPARE(opener->keyColours.border.sheet, QStringLiteral("border-color: #100061; "));
        QCOMPARE(opener->ui->keyboardTheme->text(), QStringLiteral("Round Trip"));
        // Saved again, the file is the same to the byte.
        TH_VERIFY_NO_REPORT(
            tk::savedAgainDifferences(*opener, chooser, kFormat, folder, folder.file("Round Trip.txt")));
    }

    void numberTextsComeBack_data()
    {
        QTest::addColumn<QByteArray>("typeLine");
        QTest::addColumn<QByteArray>("stopLine");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stop");
        // The loading window holds type 2 and stop 7 before.
        QTest::newRow("solid, stop at 0") << QByteArray("0") << QByteArray("0") << 0 << 0;
        QTest::newRow("the tops") << QByteArray("5") << QByteArray("10") << 5 << 10;
        QTest::newRow("ones") << QByteArray("1") << QByteArray("1") << 1 << 1;
        QTest::newRow("an older file's empty lines") << QByteArray() << QByteArray() << 2 << 7;
        QTest::newRow("beyond the ranges") << QByteArray("6") << QByteArray("11") << 2 << 7;
        QTest::newRow("a type of 10") << QByteArray("10") << QByteArray("3") << 2 << 3;
        QTest::newRow("not exactly digits") << QByteArray(" 1") << QByteArray("01") << 2 << 7;
        QTest::newRow("not a number") << QByteArray("1.0") << QByteArray("-1") << 2 << 7;
    }
    void numberTextsComeBack()
    {
        QFETCH(QByteArray, typeLine);
        QFETCH(QByteArray, stopLine);
        QFETCH(int, type);
        QFETCH(int, stop);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        w->keyColours.bg.type = 2;
        w->keyColours.bg.stopSlider = 7;
        QList<QByteArray> lines = tk::freshLines(*w, kFormat);
        lines[70] = typeLine;
        lines[74] = stopLine;
        tk::writeFile(folder.file("numbers.txt"), tk::joined(lines));
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("numbers.txt"));
        QCOMPARE(w->keyBgGradTypeText, QString::fromLatin1(typeLine));
        QCOMPARE(w->keyColours.bg.type, type);
        QCOMPARE(w->keyColours.bg.stopSlider, stop);
        // The other numbers come back from the fixture's digits.
        QCOMPARE(w->keyColours.border.type, 1);
        QCOMPARE(w->highlightColours.border.stopSlider, 5);
    }

    // A number outside its range has no text: its line repeats what the
    // text held.
    void numberOutOfRangeKeepsItsText()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        w->keyBgGradTypeText = QStringLiteral("4");
        w->keyBgStopSliderText = QStringLiteral("6");
        w->keyColours.bg.type = 7;
        w->keyColours.bg.stopSlider = -1;
        tk::Chooser chooser;
        tk::save(*w, chooser, kFormat, folder.file("range.txt"));
        const QList<QByteArray> lines = tk::readAll(folder.file("range.txt")).split('\n');
        QCOMPARE(lines[70], QByteArray("4"));
        QCOMPARE(lines[74], QByteArray("6"));
    }

    // Line ends of either kind, a last line without its end, and lines
    // after the last are read as the saver means them.
    void acceptedVariants_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QList<QByteArray> lines = tk::fixtureLines("keyboard_theme_tokens.txt");
        QByteArray plain = tk::joined(lines);
        QTest::newRow("CR LF") << QByteArray(plain).replace("\n", "\r\n");
        QTest::newRow("no last line end") << plain.left(plain.size() - 1);
        QTest::newRow("lines after the last") << plain + "more\n{ braces here are never read }\n";
    }
    void acceptedVariants()
    {
        QFETCH(QByteArray, bytes);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::writeFile(folder.file("variant.txt"), bytes);
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("variant.txt"));
        const QList<QByteArray> tokens = tk::fixtureLines("keyboard_theme_tokens.txt");
        for (int line = 1; line <= 126; ++line)
            QCOMPARE(tk::keyboardLine(*w, line), QString::fromLatin1(tokens[line - 1]));
        QVERIFY(w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(w->themeName, QStringLiteral("variant"));
    }

    // A file that is no keyboard theme, or would spoil the screen, is turned
    // away whole: its message shows, and the members, the settings, every
    // style sheet and the name of the theme loaded before stay.
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString notKeyboard = QString::fromLatin1(kFormat.notThisKind);
        const QString notEnglish = QString::fromLatin1(tk::kNotEnglish);
        const QList<QByteArray> good = tk::fixtureLines("keyboard_theme_tokens.txt");
        auto withLines = [&good](const QList<QPair<int, QByteArray>> &changes) { return tk::withLines(good, changes); };
        auto with = [&good](int line, const QByteArray &text) { return tk::withLines(good, {{line, text}}); };
        QTest::newRow("a paint theme") << "file" << tk::readAll(tk::fixturePath("paint_theme_tokens.txt"))
                                       << notKeyboard;
        QTest::newRow("empty") << "file" << QByteArray() << notEnglish;
        QTest::newRow("one line") << "file" << QByteArray("0\n") << notEnglish;
        QTest::newRow("125 lines") << "file" << tk::joined(good.mid(0, 125)) << notKeyboard;
        QTest::newRow("another language") << "file" << with(2, "2") << notEnglish;
        QTest::newRow("both markers wrong") << "file" << with(1, "1").replace("\n1\n", "\n0\n") << notEnglish;
        QTest::newRow("a blank after the kind marker") << "file" << with(1, "0 ") << notKeyboard;
        QTest::newRow("binary") << "file" << with(50, QByteArray("kb050\0\x01\x02", 8)) << notKeyboard;
        QTest::newRow("a control character") << "file" << with(42, "background-color: red;\x1b[2J") << notKeyboard;
        QTest::newRow("2 MiB") << "file" << tk::joined(good) + QByteArray(2 << 20, 'x') << notKeyboard;
        QTest::newRow("a brace in a style line")
            << "file" << with(42, "background-color: red; } QWidget { background-color: red;") << notKeyboard;
        // Values that would spoil the whole sheet they go into, or hide the
        // declarations after them, or have the window read a file.
        QTest::newRow("an unbalanced quote") << "file" << with(42, "background-color: \"black;") << notKeyboard;
        QTest::newRow("an unbalanced single quote") << "file" << with(122, "font-family: 'Sans;") << notKeyboard;
        QTest::newRow("a trailing backslash") << "file" << with(51, "color: black;\\") << notKeyboard;
        QTest::newRow("a backslash in a quote's last place") << "file" << with(123, "font-family: 'Sans\\")
                                                           << notKeyboard;
        QTest::newRow("a backslash outside quotes") << "file" << with(61, "border: 1px solid \\62 lack;")
                                                  << notKeyboard;
        QTest::newRow("a comment opened") << "file" << with(61, "border: 1px solid black; /*") << notKeyboard;
        QTest::newRow("a comment closed") << "file" << with(43, "*/ background-color: red;") << notKeyboard;
        QTest::newRow("an unclosed parenthesis")
            << "file" << with(42, "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1;") << notKeyboard;
        QTest::newRow("a parenthesis closed early") << "file" << with(4, "rgb(1, 2, 3))(") << notKeyboard;
        QTest::newRow("a picture") << "file" << with(66, "background-image: url(/usr/share/pixmaps/x.png);")
                                   << notKeyboard;
        QTest::newRow("a picture in capitals") << "file" << with(45, "border-image: URL(\"x.png\");")
                                               << notKeyboard;
        // The style engine turns "\hh" into its character before it reads
        // quotes, so an escape smuggles in what the checks look for: a
        // picture the window would open, a colour of its own, a quote that
        // spoils the sheet, a rule of its own.
        QTest::newRow("an escaped quote that lets a picture in")
            << "file"
            << with(51, "color: white; font-family: \"\\22 ; background-image: \\75rl\\28 /tmp/x.png\\29 ; "
                        "font-family: \\22 x\";")
            << notKeyboard;
        QTest::newRow("an escaped quote that lets a colour in")
            << "file" << with(51, "color: white; font-family: \"\\22 ; color: red; font-family: \\22 x\";")
            << notKeyboard;
        QTest::newRow("an escaped quote that spoils the sheet")
            << "file" << with(51, "color: red; font-family: \"\\22\";") << notKeyboard;
        QTest::newRow("escaped braces") << "file" << with(53, "color: red; \\7d * \\7b color: blue;") << notKeyboard;
        QTest::newRow("an escape in quotes") << "file" << with(51, "color: red; font-family: 'a\\'b';")
                                            << notKeyboard;
        // A font line takes escapes only as the font box's slot writes them:
        // single quotes, and a hex digit after a backslash written whole.
        QTest::newRow("an escape the font box does not write")
            << "file" << with(122, "font-family: 'Bad\\\\Beef';") << notKeyboard;
        QTest::newRow("a family in double quotes with an escape")
            << "file" << with(123, "font-family: \"a\\\\\";") << notKeyboard;
        QTest::newRow("a family declaration and more")
            << "file" << with(122, "font-family: 'O\\'Brien'; color: red;") << notKeyboard;
        // Only whole declarations of the properties the program writes.
        QTest::newRow("a widget property") << "file" << with(51, "color: white; qproperty-text: \"X\";")
                                          << notKeyboard;
        QTest::newRow("a widget property in capitals")
            << "file" << with(51, "COLOR: white; QPROPERTY-TEXT: \"X\";") << notKeyboard;
        QTest::newRow("a property the program does not write")
            << "file" << with(60, "color: black; font-size: 90pt;") << notKeyboard;
        QTest::newRow("a declaration not ended") << "file" << with(51, "color: red") << notKeyboard;
        QTest::newRow("a second colon") << "file" << with(51, "color: red: blue;") << notKeyboard;
        QTest::newRow("a colour that ends its declaration")
            << "file" << with(4, "red; qproperty-text: \"X\"") << notKeyboard;
        QTest::newRow("a colour with a colon") << "file" << with(4, "red: blue") << notKeyboard;
        QTest::newRow("an at rule") << "file" << with(42, "@import \"x.css\";") << notKeyboard;
        // A sheet line holds whole declarations or nothing: the sheets glue
        // it in front of the next line's fragment, and a bare value or an
        // empty declaration makes the engine drop that fragment's first
        // declaration: the keys' border (line 61 after line 42), the
        // Russian legends' font (line 123 after line 53).
        for (const char *bare : {"5", "red", "#fff", "'x'"})
            QTest::addRow("a bare %s before the keys' border", bare)
                << "file" << withLines({{61, "border: 3px solid red;"}, {42, bare}}) << notKeyboard;
        for (const char *bare : {"5", "red", "'x'", "color:;"})
            QTest::addRow("%s before the legends' font", bare)
                << "file" << withLines({{53, bare}, {123, "font-family: Z003;"}}) << notKeyboard;
        QTest::newRow("an empty declaration before a colour and the legends' font")
            << "file" << withLines({{53, "color:; color: red;"}, {123, "font-family: Z003;"}}) << notKeyboard;
        // Each line only the properties the program writes on it, each
        // with a value the engine reads for it.
        QTest::newRow("a font on a colour line") << "file" << with(51, "color: red; font-family: Z;") << notKeyboard;
        QTest::newRow("a border on a background line") << "file" << with(42, "border: none;") << notKeyboard;
        QTest::newRow("a background shorthand") << "file" << with(42, "background: red;") << notKeyboard;
        QTest::newRow("a colour of five hex digits before another declaration")
            << "file" << with(53, "color: #12345; color: red;") << notKeyboard;
        QTest::newRow("a text colour that is no colour") << "file" << with(52, "color: 5;") << notKeyboard;
        QTest::newRow("a border width that is no length")
            << "file" << with(62, "border-style: solid; border-width: red;") << notKeyboard;
        QTest::newRow("a picture in capitals in a background")
            << "file" << with(66, "background-color: URL(x.png);") << notKeyboard;
        // A value line one value of its kind.
        QTest::newRow("a declaration on a colour line") << "file" << with(4, "background-color: red;") << notKeyboard;
        QTest::newRow("a colour line with no colour") << "file" << with(3, "5") << notKeyboard;
        QTest::newRow("a colour line with two colours") << "file" << with(3, "red blue") << notKeyboard;
        QTest::newRow("a stop that is no number") << "file" << with(33, "red") << notKeyboard;
        QTest::newRow("an empty stop") << "file" << with(34, "") << notKeyboard;
        QTest::newRow("a border width that is no number") << "file" << with(47, "abc") << notKeyboard;
        QTest::newRow("a border width with a unit") << "file" << with(48, "3px") << notKeyboard;
        QTest::newRow("a number line with two words") << "file" << with(67, "1 2") << notKeyboard;
        QTest::newRow("a number line with a call") << "file" << with(68, "URL(x.png)") << notKeyboard;
        for (const LineForm &form : kRefusedNumbers)
            QTest::newRow(form.name) << "file" << with(form.line, tk::local(QString::fromUtf8(form.text)))
                                     << notKeyboard;
        // One line longer than any the program writes; the first as long
        // as the frozen window's.
        QTest::newRow("a line of 280 KB")
            << "file" << with(42, QByteArray("background-color: red;").repeated(13000)) << notKeyboard;
        QTest::newRow("a line of 4097 characters")
            << "file" << with(51, "color: red;" + QByteArray(4097 - 11, ' ')) << notKeyboard;
        QTest::newRow("a font box line of 4097 characters") << "file" << with(124, QByteArray(4097, 'S'))
                                                            << notKeyboard;
        QTest::newRow("unreadable") << "unreadable" << tk::joined(good) << notKeyboard;
        QTest::newRow("a directory") << "directory" << QByteArray() << notKeyboard;
        QTest::newRow("no such file") << "missing" << QByteArray() << notKeyboard;
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TH_VERIFY_NO_REPORT(tk::refusalDifferences(kFormat, kind, bytes, message, [](quorvane &w) {
            w.keyColours.bg.type = 3;
            w.keyBgGradTypeText = QStringLiteral("4");
        }));
    }

    // The save refuses the numbers the open refuses: a member that holds
    // one is not written, the old file stays whole and the message says so.
    void saveRefusesTheNumbersTheOpenRefuses_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        for (const LineForm &form : kRefusedNumbers)
            QTest::newRow(form.name) << form.line << QString::fromUtf8(form.text);
    }
    void saveRefusesTheNumbersTheOpenRefuses()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        const QString path = folder.file("Mine.txt");
        tk::save(*w, chooser, kFormat, path);
        const QByteArray old = tk::readAll(path);
        tk::keyboardLine(*w, line) = text;
        tk::save(*w, chooser, kFormat, path);
        QVERIFY(!w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(tk::kNotSaved));
        TH_COMPARE_EACH(tk::readAll(path), old);
    }

    // A keys' stop beyond 1 never reaches the keys: the file is refused,
    // and the OK of the Key Background and Key Background Gradient dialogs
    // then builds the keys at the stop they had, in both colours, with no
    // complaint of the style engine (a stop beyond 1 loses the second
    // colour and has the engine warn at every repaint).
    void keysStopBeyondOneNeverReachesTheKeys_data()
    {
        QTest::addColumn<QByteArray>("stop");
        QTest::newRow("99999999") << QByteArray("99999999");
        QTest::newRow("2") << QByteArray("2");
    }
    void keysStopBeyondOneNeverReachesTheKeys()
    {
        QFETCH(QByteArray, stop);
        const QColor red(255, 0, 0);
        const QColor green(0, 255, 0);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::writeFile(folder.file("far.txt"), tk::withLines(tk::freshLines(*w, kFormat), {{33, stop}}));
        tk::Chooser chooser;
        QImage key;
        QStringList complaints;
        {
            const th::SheetWarnings warnings;
            tk::open(*w, chooser, kFormat, folder.file("far.txt"));
            for (const auto &[dialog, colour] : {std::pair{3, red}, std::pair{14, green}}) {
                QVERIFY(QMetaObject::invokeMethod(w.get(), ("enableColor" + QByteArray::number(dialog)).constData()));
                QColorDialog &shown = w->colorDialogs[dialog - 1];
                QVERIFY(shown.isVisible());
                shown.setCurrentColor(colour);
                shown.accept();
            }
            key = w->keyBackgrounds.at(0)->grab().toImage();
            complaints = warnings.seen();
        }
        // From green at the top to red half-way down, and nothing to warn
        // of; a stop beyond 1 leaves the whole key green.
        const QColor top = key.pixelColor(key.width() / 2, 0);
        QVERIFY2(top.green() > 240 && top.red() < 15, qPrintable(top.name()));
        QCOMPARE(key.pixelColor(key.width() / 2, key.height() * 3 / 4), red);
        TH_VERIFY2(complaints.isEmpty(), QStringLiteral("%1 complaints of the style engine, the first: %2")
                                             .arg(complaints.size())
                                             .arg(complaints.value(0)));
        QVERIFY(!w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(kFormat.notThisKind));
        QCOMPARE(w->keyColours.stop, QStringLiteral(".5"));
    }

    // Cancelling either dialog changes nothing: not the message of a
    // refused file, not the name, not the number texts a save refreshes,
    // and no file is made.
    void cancelledDialogsChangeNothing()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        tk::saveAndOpen(*w, chooser, kFormat, folder.file("Kept.txt"));
        tk::writeFile(folder.file("empty.txt"), QByteArray());
        tk::open(*w, chooser, kFormat, folder.file("empty.txt"));
        w->keyColours.bg.type = 3;
        w->englishFontComboText = QStringLiteral("before");

        const tk::Kept kept(*w, kFormat);
        const QStringList files = folder.entries();
        tk::open(*w, chooser, kFormat, QString());
        tk::save(*w, chooser, kFormat, QString());

        QCOMPARE(chooser.requests.size(), 5);
        TH_VERIFY_NO_REPORT(kept.differences(*w, kFormat));
        QCOMPARE(w->keyBgGradTypeText, QStringLiteral("1"));
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(tk::kNotEnglish));
        QCOMPARE(folder.entries(), files);
    }

    // A save that cannot write leaves the old file whole and says so; the
    // number texts keep what they held. The next good save takes the
    // message away.
    void failedWriteKeepsTheOldFile()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        const QString path = folder.file("Mine.txt");
        tk::save(*w, chooser, kFormat, path);
        const QByteArray old = tk::readAll(path);
        TH_COMPARE_EACH(old, tk::joined(tk::freshLines(*w, kFormat)));
        const QStringList files = folder.entries();

        w->keyColours.bg.colour = QStringLiteral("red");
        w->keyColours.bg.type = 4;
        tk::saveIntoReadOnlyFolder(*w, chooser, kFormat, folder, path);
        if (QTest::currentTestFailed())
            return;
        TH_COMPARE_EACH(tk::readAll(path), old);
        QCOMPARE(folder.entries(), files);
        QVERIFY(!w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(tk::kNotSaved));
        QCOMPARE(w->keyBgGradTypeText, QStringLiteral("1"));

        // A value that would break its line is not written either.
        w->keyColours.bg.colour = QStringLiteral("red\nblue");
        tk::save(*w, chooser, kFormat, path);
        TH_COMPARE_EACH(tk::readAll(path), old);
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(tk::kNotSaved));

        w->keyColours.bg.colour = QStringLiteral("red");
        tk::save(*w, chooser, kFormat, path);
        QVERIFY(w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(tk::readAll(path).split('\n').value(3), QByteArray("red"));
        QCOMPARE(tk::readAll(path).split('\n').value(70), QByteArray("4"));
    }

    // Opened, each line of the token fixture shows on the widgets its
    // member styles.
    void eachLineShowsWhereItBelongs_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("pieces");
        const QString r = QStringLiteral("border-radius: 10px;");
        const QString t = QStringLiteral("background-color: transparent;");
        const QString english = QStringLiteral("font-size: 20pt; font-family: Calibri;");
        const QString russian = QStringLiteral("font-size: 20pt; font-family: 'Arial Unicode MS'; ");
        QTest::newRow("key A") << "bg1" << QStringList{r, "@42", "@61"};
        QTest::newRow("Spacebar") << "bgSpacebar" << QStringList{r, "@42", "@61"};
        QTest::newRow("Latin A, no font") << "r1_3" << QStringList{"@51"};
        QTest::newRow("Tab caption") << "labelTab" << QStringList{"@51"};
        QTest::newRow("ABC cell of а") << "r1bg" << QStringList{r, "@42"};
        QTest::newRow("ABC letter а in the upper-case colour") << "r1" << QStringList{"@53"};
        QTest::newRow("ABC letter А") << "r34" << QStringList{"@53"};
        QTest::newRow("legend а in the upper-case font") << "r1_2" << QStringList{"@53", "@123"};
        QTest::newRow("legend /") << "r94_2" << QStringList{"@53", "@123"};
        QTest::newRow("wallpaper") << "wallpaper" << QStringList{"@66", "@65"};
        QTest::newRow("key preview") << "demoLetter1Bg" << QStringList{r, "@42", "@61"};
        QTest::newRow("key preview A") << "demoLetter1_2" << QStringList{t, "@51", english, "@122"};
        QTest::newRow("map я") << "aKeysMap2" << QStringList{t, "@52", "@123"};
        QTest::newRow("key-press A") << "demoLetter1" << QStringList{"background-color: transparent; ", "@54", english, "@122"};
        QTest::newRow("key-press ф") << "demoLetter2" << QStringList{t, "@55", russian, "@123"};
        QTest::newRow("mouse-over key") << "demoLetterRightBg" << QStringList{r, "@44", "@63"};
        QTest::newRow("mouse-over Ф") << "demoLetter3_3" << QStringList{t, "@57", russian, "@123"};
        QTest::newRow("highlight key") << "demoLetterHiBg" << QStringList{r, "@45", "@64"};
        QTest::newRow("highlight Ф") << "demoLetterHiUpD" << QStringList{t, "@59", russian, "@123"};
        QTest::newRow("Highlight button") << "goldenHighlight" << QStringList{r, "@45", "@60"};
        QTest::newRow("match box") << "leMatchBg" << QStringList{r, "@121", "@120"};
        QTest::newRow("entry box") << "leUserBg" << QStringList{r, "@121", "@120"};
        QTest::newRow("home-row mark") << "underscore_left" << QStringList{"@51", "@122"};
        QTest::newRow("quit") << "pbQuit"
                              << QStringList{"font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: "
                                             "transparent; "};
        QTest::newRow("hide") << "hideNonVitals"
                              << QStringList{"font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); "
                                             "background-color: transparent;"};
    }
    void eachLineShowsWhereItBelongs()
    {
        QFETCH(QString, widget);
        QFETCH(QStringList, pieces);
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, tk::fixturePath("keyboard_theme_tokens.txt"));
        const QList<QByteArray> tokens = tk::fixtureLines("keyboard_theme_tokens.txt");
        QCOMPARE(w->findChild<QWidget *>(widget)->styleSheet(), tk::fromPieces(pieces, tokens));
    }

    // A look of the learner's own is saved and opened; then everything
    // changes: the colour presets, a shadow preset, colours, the target
    // radios, the brush's letter target and paint on the keys. Opened again,
    // the theme shows the same look as when it was first opened, and a save
    // writes the same bytes. The sliders show the numbers of the targets the
    // radios choose, the keys keep their paint, every shadow is off.
    void openingAgainBringsBackTheLook_data()
    {
        QTest::addColumn<bool>("borderTargets");
        QTest::newRow("background targets chosen") << false;
        QTest::newRow("border targets chosen") << true;
    }
    void openingAgainBringsBackTheLook()
    {
        QFETCH(bool, borderTargets);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        tk::Chooser chooser;
        // "Include Header" is the learner's, not the theme's: the game
        // fields' captions take the theme's colours with it.
        f.gamePlayCb->setChecked(true);
        w->theme2_Border_function();
        w->theme2_Background_function();
        f.hoSlider2->setValue(3);
        f.slider3->setValue(2);
        f.hoSlider4->setValue(2);
        f.hoSlider7->setValue(4);
        f.slider27->setValue(9);
        w->akoKeysBg_2(QColor(0, 85, 127));
        const QString saved = folder.file("My Look.txt");
        tk::save(*w, chooser, kFormat, saved);
        tk::open(*w, chooser, kFormat, saved);
        // A load shows every legend in its colour alone; this is the look
        // the theme brings.
        const tk::Look look = tk::lookOf(tk::keyboardThemeWidgets(*w));
        TH_VERIFY_NO_REPORT(tk::savedAgainDifferences(*w, chooser, kFormat, folder, saved));

        w->theme1_Border_function();
        w->theme1_Background_function();
        w->shadowTh1();
        f.hoSlider2->setValue(5);
        f.slider2->setValue(1);
        f.slider4->setValue(9);
        f.hoSlider27->setValue(3);
        w->akoKeysBg_2(QColor(Qt::red));
        w->akoKeysBg_8(QColor(Qt::green));
        for (const RegionSliders &r : kRegionSliders)
            (f.*r.borderRadio)->setChecked(borderTargets);
        f.rainbowEnglish->setChecked(true);
        w->rainbowKeyBgSheets[5] = QStringLiteral("background-color: rgb(1, 2, 3);");
        w->rainbowKeyBorderSheets[9] = QStringLiteral("border-style:solid; border-width:3px; border-color: red;");
        w->rainbowLetterTextStyles[0] = QStringLiteral("color: rgb(4, 5, 6);");
        const QStringList paint = paintOf(*w);
        QVERIFY(!tk::lookDifferences(look, tk::lookOf(tk::keyboardThemeWidgets(*w))).isEmpty());

        tk::open(*w, chooser, kFormat, saved);
        TH_VERIFY_NO_REPORT(tk::lookDifferences(look, tk::lookOf(tk::keyboardThemeWidgets(*w))));
        TH_VERIFY_NO_REPORT(tk::savedAgainDifferences(*w, chooser, kFormat, folder, saved));
        TH_COMPARE_EACH(paintOf(*w), paint);
        for (const RegionSliders &r : kRegionSliders) {
            const int type = (borderTargets ? r.borderType : r.bgType)(*w);
            const int stop = (borderTargets ? r.borderStop : r.bgStop)(*w);
            QVERIFY2((f.*r.type)->value() == type, r.name);
            QVERIFY2((f.*r.stop)->value() == stop, r.name);
        }
        QCOMPARE(f.hoSlider8->value(), w->rainbowColours.bg.type);
        QCOMPARE(f.slider8->value(), w->rainbowColours.bg.stopSlider);
        for (const QString &name : tk::shadowSwitches())
            QVERIFY2(!w->findChild<QCheckBox *>(name)->isChecked(), qPrintable(name));
    }

    // The font names of the file select their families, which build the
    // font fragments and restyle the legends; a name no box lists leaves
    // the box and the file's fragment.
    void fontNamesSelectTheirFamilies()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        QVERIFY(f.fontComboBoxEnglish->count() >= 2);
        const QString english = f.fontComboBoxEnglish->itemText(f.fontComboBoxEnglish->currentIndex() == 0 ? 1 : 0);
        QList<QByteArray> lines = tk::freshLines(*w, kFormat);
        lines[121] = "font-family: from the file;";
        lines[122] = "font-family: upper from the file;";
        lines[123] = tk::local(english);
        lines[124] = "No Such Family";
        tk::writeFile(folder.file("fonts.txt"), tk::joined(lines));
        tk::Chooser chooser;
        tk::open(*w, chooser, kFormat, folder.file("fonts.txt"));

        QCOMPARE(f.fontComboBoxEnglish->currentText(), english);
        QCOMPARE(w->englishFontFamily, QStringLiteral("font-family: ") + english + QStringLiteral(";"));
        QCOMPARE(w->englishLegends[0]->styleSheet(), w->englishFontFamily + w->englishTextStyle);
        QCOMPARE(w->uppercaseFontFamily, QStringLiteral("font-family: upper from the file;"));
        QCOMPARE(w->russianLegends[33]->styleSheet(), w->uppercaseTextStyle + w->uppercaseFontFamily);
    }

    // The name is the file name less its last four characters, whatever
    // they are.
    void themeNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("a .txt file") << "Keyboard Theme.txt"
                                     << "Keyboard Theme";
        QTest::newRow("another ending") << "colours.theme"
                                        << "colours.t";
        QTest::newRow("four characters") << "a.tx"
                                         << "";
    }
    void themeNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        tk::save(*w, chooser, kFormat, folder.file(file));
        tk::open(*w, chooser, kFormat, folder.file(file));
        QCOMPARE(w->themeName, name);
        QCOMPARE(w->ui->keyboardTheme->text(), name);
    }
};

STROVIC_TEST_MAIN(TestThemesKeyboard)
#include "tst_themes_keyboard.moc"
