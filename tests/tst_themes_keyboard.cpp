// The keyboard theme file: saving the 126 lines, opening them back into the
// same members, the number texts of the four key regions, and the files
// and dialogs that must change nothing.

#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QFontComboBox>
#include <QPushButton>

namespace {

const char kFilter[] = "Text Files (*.txt)";
const char kNotKeyboard[] = "This is not a Keyboard theme";
const char kNotEnglish[] = "This is not an English Theme.";
const char kNotSaved[] = "The theme could not be saved.";

QByteArray local(const QString &text)
{
    return text.toLocal8Bit();
}

// The fixture as this window saves it: its font boxes' families in their
// two lines.
QList<QByteArray> freshLines(quorvane &w)
{
    QList<QByteArray> lines = tk::fixtureLines("keyboard_theme_fresh.txt");
    lines[123] = local(w.ui->fontComboBoxEnglish->currentText());
    lines[124] = local(w.ui->fontComboBoxUppercase->currentText());
    return lines;
}

void save(quorvane &w, tk::Chooser &chooser, const QString &path)
{
    chooser.answer = path;
    w.ui->saveKeyboard->click();
}

void open(quorvane &w, tk::Chooser &chooser, const QString &path)
{
    chooser.answer = path;
    w.ui->openKeyboard->click();
}

// The numbers of the four key regions in line order 67..82: border types,
// background types, background stops, border stops.
QList<int> keyNumbers(quorvane &w)
{
    return tk::loadedSettings(w).mid(0, 16);
}

void setKeyNumbers(quorvane &w, const QList<int> &n)
{
    w.keyBorderGradType = n[0];
    w.keyPressBorderGradType = n[1];
    w.mouseoverBorderGradType = n[2];
    w.highlightBorderGradType = n[3];
    w.keyBgGradType = n[4];
    w.keyPressBgGradType = n[5];
    w.mouseoverBgGradType = n[6];
    w.highlightBgGradType = n[7];
    w.keyBgStopSlider = n[8];
    w.keyPressBgStopSlider = n[9];
    w.mouseoverBgStopSlider = n[10];
    w.highlightBgStopSlider = n[11];
    w.keyBorderStopSlider = n[12];
    w.keyPressBorderStopSlider = n[13];
    w.mouseoverBorderStopSlider = n[14];
    w.highlightBorderStopSlider = n[15];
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

} // namespace

class TestThemesKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void saveAsksForANameAndWritesTheFreshLines()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        const QMap<QString, QString> sheets = tk::styleSheets(*w);
        const tk::Labels labels(*w);
        tk::Chooser chooser;
        save(*w, chooser, folder.file("Keyboard Theme.txt"));

        QCOMPARE(chooser.requests.size(), 1);
        const strovic::FileDialogRequest &asked = chooser.requests.first();
        QVERIFY(asked.purpose == strovic::FileDialogRequest::Purpose::Save);
        QCOMPARE(asked.caption, QStringLiteral("Save Keyboard"));
        QCOMPARE(asked.start, QStringLiteral("./Keyboard Theme.txt"));
        QCOMPARE(asked.nameFilter, QString::fromLatin1(kFilter));
        QCOMPARE(tk::readAll(folder.file("Keyboard Theme.txt")), tk::joined(freshLines(*w)));
        // Nothing on screen changes.
        QVERIFY(tk::styleSheets(*w) == sheets);
        QVERIFY(tk::Labels(*w) == labels);
    }

    // Every text line holds its member; the numbers of the key regions are
    // written as their digits, 0 included.
    void saveWritesEachMemberOnItsLine()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        for (const tk::Named &n : tk::keyboardFormat())
            if (n.line > 2)
                w.get()->*n.member = QStringLiteral("v%1").arg(n.line);
        w->finishedTextStyle = QStringLiteral(" v58 ");
        setKeyNumbers(*w, kSomeNumbers);
        tk::Chooser chooser;
        save(*w, chooser, folder.file("known.txt"));

        QList<QByteArray> expected{"0", "1"};
        for (int line = 3; line <= 126; ++line)
            expected << "v" + QByteArray::number(line);
        expected[57] = " v58 ";
        for (int i = 0; i < 16; ++i)
            expected[66 + i] = kSomeNumberLines[i];
        expected[123] = local(w->ui->fontComboBoxEnglish->currentText());
        expected[124] = local(w->ui->fontComboBoxUppercase->currentText());
        QCOMPARE(tk::readAll(folder.file("known.txt")), tk::joined(expected));
    }

    // A file with a token of its own on every line: each line lands in its
    // member, and a save puts each member back on its line.
    void openPutsEachLineInItsMember()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        w->ui->paintTheme->setText(QStringLiteral("Earlier Paint"));
        w->ui->paintTheme->show();
        w->ui->paintTheme_2->show();
        w->ui->paintTheme_3->show();
        tk::Chooser chooser;
        const QList<QByteArray> tokens = tk::fixtureLines("keyboard_theme_tokens.txt");
        open(*w, chooser, tk::fixturePath("keyboard_theme_tokens.txt"));

        QCOMPARE(chooser.requests.size(), 1);
        const strovic::FileDialogRequest &asked = chooser.requests.first();
        QVERIFY(asked.purpose == strovic::FileDialogRequest::Purpose::Open);
        QCOMPARE(asked.caption, QStringLiteral("Open Keyboard Theme"));
        QCOMPARE(asked.start, QStringLiteral("."));
        QCOMPARE(asked.nameFilter, QString::fromLatin1(kFilter));
        for (const tk::Named &n : tk::keyboardFormat()) {
            const QString value = w.get()->*n.member;
            QCOMPARE(value, QString::fromLatin1(tokens[n.line - 1]));
            if (n.line > 2)
                QVERIFY2(value.trimmed().endsWith(QLatin1Char('-') + QLatin1String(n.name)), n.name);
        }
        // No token is a number: the numbers stay.
        QCOMPARE(keyNumbers(*w), kFreshNumbers);
        // The keyboard theme is the current one.
        const Ui::quorvane &f = *w->ui;
        QCOMPARE(w->themeName, QStringLiteral("keyboard_theme_tokens"));
        QCOMPARE(w->lastThemeName, QStringLiteral("keyboard_theme_tokens"));
        QCOMPARE(f.keyboardTheme->text(), QStringLiteral("keyboard_theme_tokens"));
        QVERIFY(!f.keyboardTheme->isHidden());
        QVERIFY(!f.keyboardTheme_2->isHidden());
        QVERIFY(f.keyboardTheme_3->isHidden());
        QVERIFY(f.paintTheme->isHidden() && f.paintTheme_2->isHidden() && f.paintTheme_3->isHidden());
        QCOMPARE(f.paintTheme->text(), QString());

        save(*w, chooser, folder.file("again.txt"));
        QList<QByteArray> expected = tokens;
        for (int i = 0; i < 16; ++i)
            expected[66 + i] = QByteArray::number(kFreshNumbers[i]);
        expected[123] = local(f.fontComboBoxEnglish->currentText());
        expected[124] = local(f.fontComboBoxUppercase->currentText());
        QCOMPARE(tk::readAll(folder.file("again.txt")), tk::joined(expected));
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
                saver.get()->*n.member = QStringLiteral("rt %1 ").arg(QLatin1String(n.name));
        setKeyNumbers(*saver, kSomeNumbers);
        save(*saver, chooser, folder.file("Round Trip.txt"));

        auto opener = th::makeMainWindow();
        open(*opener, chooser, folder.file("Round Trip.txt"));
        for (const tk::Named &n : tk::keyboardFormat()) {
            QString expected;
            if (n.line == 1)
                expected = QStringLiteral("0");
            else if (n.line == 2)
                expected = QStringLiteral("1");
            else if (isNumberLine(n.line))
                expected = QString::fromLatin1(kSomeNumberLines[n.line - 67]);
            else if (n.line == 124)
                expected = saver->ui->fontComboBoxEnglish->currentText();
            else if (n.line == 125)
                expected = saver->ui->fontComboBoxUppercase->currentText();
            else
                expected = QStringLiteral("rt %1 ").arg(QLatin1String(n.name));
            QCOMPARE(opener.get()->*n.member, expected);
        }
        QCOMPARE(keyNumbers(*opener), kSomeNumbers);
        QCOMPARE(opener->ui->keyboardTheme->text(), QStringLiteral("Round Trip"));
        // Saved again, the file is the same to the byte.
        save(*opener, chooser, folder.file("Again.txt"));
        QCOMPARE(tk::readAll(folder.file("Again.txt")), tk::readAll(folder.file("Round Trip.txt")));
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
        w->keyBgGradType = 2;
        w->keyBgStopSlider = 7;
        QList<QByteArray> lines = freshLines(*w);
        lines[70] = typeLine;
        lines[74] = stopLine;
        tk::writeFile(folder.file("numbers.txt"), tk::joined(lines));
        tk::Chooser chooser;
        open(*w, chooser, folder.file("numbers.txt"));
        QCOMPARE(w->keyBgGradTypeText, QString::fromLatin1(typeLine));
        QCOMPARE(w->keyBgGradType, type);
        QCOMPARE(w->keyBgStopSlider, stop);
        // The other numbers come back from the fixture's digits.
        QCOMPARE(w->keyBorderGradType, 1);
        QCOMPARE(w->highlightBorderStopSlider, 5);
    }

    // A number outside its range has no text: its line repeats what the
    // text held.
    void numberOutOfRangeKeepsItsText()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        w->keyBgGradTypeText = QStringLiteral("4");
        w->keyBgStopSliderText = QStringLiteral("6");
        w->keyBgGradType = 7;
        w->keyBgStopSlider = -1;
        tk::Chooser chooser;
        save(*w, chooser, folder.file("range.txt"));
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
        open(*w, chooser, folder.file("variant.txt"));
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
        const QString notKeyboard = QString::fromLatin1(kNotKeyboard);
        const QString notEnglish = QString::fromLatin1(kNotEnglish);
        const QList<QByteArray> good = tk::fixtureLines("keyboard_theme_tokens.txt");
        auto with = [&good](int line, const QByteArray &text) {
            QList<QByteArray> lines = good;
            lines[line - 1] = text;
            return tk::joined(lines);
        };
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
        QTest::newRow("a brace in a font name") << "file" << with(124, "Sans {") << notKeyboard;
        QTest::newRow("unreadable") << "unreadable" << tk::joined(good) << notKeyboard;
        QTest::newRow("a directory") << "directory" << QByteArray() << notKeyboard;
        QTest::newRow("no such file") << "missing" << QByteArray() << notKeyboard;
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        save(*w, chooser, folder.file("Good One.txt"));
        open(*w, chooser, folder.file("Good One.txt"));
        QVERIFY(w->ui->keyboardTheme_3->isHidden());
        w->keyBgGradType = 3;
        w->keyBgGradTypeText = QStringLiteral("4");

        const QStringList members = tk::keyboardMembers(*w);
        const QList<int> settings = tk::loadedSettings(*w);
        const QMap<QString, QString> sheets = tk::styleSheets(*w);
        const tk::Labels labels(*w);
        const QString bad = folder.file("bad.txt");
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(bad));
        } else if (kind != QLatin1String("missing")) {
            tk::writeFile(bad, bytes);
        }
        if (kind == QLatin1String("unreadable")) {
            QVERIFY(QFile::setPermissions(bad, {}));
            tk::Unprivileged nobody;
            open(*w, chooser, bad);
        } else {
            open(*w, chooser, bad);
        }

        const Ui::quorvane &f = *w->ui;
        QVERIFY(!f.keyboardTheme_3->isHidden());
        QCOMPARE(f.keyboardTheme_3->text(), message);
        QCOMPARE(tk::keyboardMembers(*w), members);
        QCOMPARE(tk::loadedSettings(*w), settings);
        QVERIFY(tk::styleSheets(*w) == sheets);
        tk::Labels expected = labels;
        expected.texts[2] = message;
        expected.hidden[2] = false;
        QVERIFY(tk::Labels(*w) == expected);
        QCOMPARE(f.keyboardTheme->text(), QStringLiteral("Good One"));
    }

    // Cancelling either dialog changes nothing: not the message of a
    // refused file, not the name, not the number texts a save refreshes,
    // and no file is made.
    void cancelledDialogsChangeNothing()
    {
        tk::Folder folder;
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        save(*w, chooser, folder.file("Kept.txt"));
        open(*w, chooser, folder.file("Kept.txt"));
        tk::writeFile(folder.file("empty.txt"), QByteArray());
        open(*w, chooser, folder.file("empty.txt"));
        w->keyBgGradType = 3;
        w->englishFontComboText = QStringLiteral("before");

        const QStringList members = tk::keyboardMembers(*w);
        const QList<int> settings = tk::loadedSettings(*w);
        const QMap<QString, QString> sheets = tk::styleSheets(*w);
        const tk::Labels labels(*w);
        const QStringList files = folder.entries();
        open(*w, chooser, QString());
        save(*w, chooser, QString());

        QCOMPARE(chooser.requests.size(), 5);
        QCOMPARE(tk::keyboardMembers(*w), members);
        QCOMPARE(w->keyBgGradTypeText, QStringLiteral("1"));
        QCOMPARE(tk::loadedSettings(*w), settings);
        QVERIFY(tk::styleSheets(*w) == sheets);
        QVERIFY(tk::Labels(*w) == labels);
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(kNotEnglish));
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
        save(*w, chooser, path);
        const QByteArray old = tk::readAll(path);
        QCOMPARE(old, tk::joined(freshLines(*w)));
        const QStringList files = folder.entries();

        w->keyBgColor = QStringLiteral("red");
        w->keyBgGradType = 4;
        QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        {
            tk::Unprivileged nobody;
            save(*w, chooser, path);
        }
        QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(tk::readAll(path), old);
        QCOMPARE(folder.entries(), files);
        QVERIFY(!w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(kNotSaved));
        QCOMPARE(w->keyBgGradTypeText, QStringLiteral("1"));

        // A value that would break its line is not written either.
        w->keyBgColor = QStringLiteral("red\nblue");
        save(*w, chooser, path);
        QCOMPARE(tk::readAll(path), old);
        QCOMPARE(w->ui->keyboardTheme_3->text(), QString::fromLatin1(kNotSaved));

        w->keyBgColor = QStringLiteral("red");
        save(*w, chooser, path);
        QVERIFY(w->ui->keyboardTheme_3->isHidden());
        QCOMPARE(tk::readAll(path).split('\n').value(3), QByteArray("red"));
        QCOMPARE(tk::readAll(path).split('\n').value(70), QByteArray("4"));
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
        save(*w, chooser, folder.file(file));
        open(*w, chooser, folder.file(file));
        QCOMPARE(w->themeName, name);
        QCOMPARE(w->ui->keyboardTheme->text(), name);
    }
};

STROVIC_TEST_MAIN(TestThemesKeyboard)
#include "tst_themes_keyboard.moc"
