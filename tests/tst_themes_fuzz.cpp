// Thousands of damaged theme files opened one after another in one window:
// each is either taken whole, every line in its member, or turned away with
// every member as it was. Nothing crashes or hangs on the way.

#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QPushButton>
#include <QRandomGenerator>

namespace {

// One damage of the kinds a file suffers: cut short, lines swapped,
// dropped or doubled, bytes overwritten or put in.
QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    QList<QByteArray> lines = bytes.split('\n');
    auto anyLine = [&] { return int(random.bounded(lines.size())); };
    switch (random.bounded(7)) {
    case 0:
        return bytes.left(int(random.bounded(bytes.size() + 1)));
    case 1:
        std::swap(lines[anyLine()], lines[anyLine()]);
        break;
    case 2:
        lines.removeAt(anyLine());
        break;
    case 3:
        lines.insert(anyLine(), lines[anyLine()]);
        break;
    case 4:
        for (int i = int(random.bounded(1, 8)); i > 0; --i)
            bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
        return bytes;
    case 5:
        for (int i = int(random.bounded(1, 8)); i > 0; --i)
            bytes.insert(int(random.bounded(bytes.size() + 1)), char(random.bounded(256)));
        return bytes;
    default:
        lines[anyLine()] = QByteArray(" {;}:\t\r0123").mid(int(random.bounded(10)), int(random.bounded(1, 4)));
        break;
    }
    return lines.join('\n');
}

// The lines the file holds as the format reads them.
QStringList readBack(const QByteArray &bytes, int count)
{
    QStringList lines = QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines.mid(0, count);
}

struct Kind {
    const char *fixture;
    QPushButton *Ui::quorvane::*openButton;
    QLabel *Ui::quorvane::*message;
    QStringList (*members)(quorvane &);
    int lineCount;
    int firstFontBoxLine; // this line and the next hold family names
};

void openDamaged(const Kind &kind, quint32 seed)
{
    tk::Folder folder;
    auto w = th::makeMainWindow();
    tk::Chooser chooser;
    chooser.answer = folder.file("fuzz.txt");
    const QByteArray good = tk::readAll(tk::fixturePath(kind.fixture));
    QRandomGenerator random(seed);
    int taken = 0;
    for (int round = 0; round < 1500; ++round) {
        const QByteArray bytes = damaged(good, random);
        tk::writeFile(chooser.answer, bytes);
        const QStringList before = kind.members(*w);
        (w->ui->*kind.openButton)->click();
        const QStringList after = kind.members(*w);
        if ((w->ui->*kind.message)->isHidden()) {
            ++taken;
            QCOMPARE(after, readBack(bytes, kind.lineCount));
            // No style line ends its block; a family name may hold anything.
            for (int line = 1; line <= after.size(); ++line) {
                const QString &value = after.at(line - 1);
                const bool fontBox = line == kind.firstFontBoxLine || line == kind.firstFontBoxLine + 1;
                QVERIFY2(fontBox || (!value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}'))),
                         qPrintable(value));
            }
        } else {
            QCOMPARE(after, before);
        }
    }
    // Both outcomes were met many times.
    QVERIFY2(taken > 100 && taken < 1400, qPrintable(QString::number(taken)));
}

} // namespace

class TestThemesFuzz : public QObject
{
    Q_OBJECT

private slots:
    void damagedKeyboardThemes()
    {
        openDamaged({"keyboard_theme_tokens.txt", &Ui::quorvane::openKeyboard, &Ui::quorvane::keyboardTheme_3,
                     tk::keyboardMembers, 126, 124},
                    20261214);
    }
    void damagedPaintThemes()
    {
        openDamaged({"paint_theme_tokens.txt", &Ui::quorvane::openPaint, &Ui::quorvane::paintTheme_3,
                     tk::paintMembers, 279, 278},
                    1214);
    }
};

STROVIC_TEST_MAIN(TestThemesFuzz)
#include "tst_themes_fuzz.moc"
