// Speed of opening a theme file at the sizes a file may reach: the largest
// keyboard and paint themes that open, every line as long as a line may be,
// of short declarations, of calls nested deep or of gradients of many
// stops; and a keyboard theme with one line of 280 KB, which opens no
// more. Each round opens the fresh theme, then the measured one; the time
// is that of the open with the repaint after it. Reports the median and
// the slowest round and the peak memory of the process. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_themes

#include "file_choice.h"
#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>

namespace {

// Each line below comes in two forms: declarations for a line that goes
// into sheets as it stands, or a bare value for a line of a colour, a stop
// or a number, which takes no declaration.

// A line of `length` characters of short declarations, or of colour names.
QByteArray declarations(int length, bool bare)
{
    const QByteArray declaration(bare ? "red " : "color: red;");
    const int count = length / declaration.size();
    return declaration.repeated(count) + QByteArray(length - count * declaration.size(), ' ');
}

// A line of `length` characters of one colour nested in calls as deep as
// the line allows.
QByteArray nested(int length, bool bare)
{
    const QByteArray head(bare ? "" : "color: ");
    const QByteArray tail(bare ? "" : ";");
    const int depth = (length - head.size() - 3 - tail.size()) / 3;
    const QByteArray line = head + QByteArray("f(").repeated(depth) + "red" + QByteArray(depth, ')') + tail;
    return line + QByteArray(length - line.size(), ' ');
}

// A line of `length` characters: a gradient background of as many stops
// as fit.
QByteArray gradient(int length, bool bare)
{
    QByteArray line(bare ? "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1"
                         : "background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1");
    const QByteArray stop(", stop: 0.5 rgba(10, 20, 30, 40)");
    while (line.size() + stop.size() + 2 <= length)
        line += stop;
    line += bare ? ")" : ");";
    return line + QByteArray(length - line.size(), ' ');
}

// A theme of `count` lines, the markers first, every other line as
// `line(number)` gives it.
template <class Line>
QByteArray theme(const char *kind, int count, Line line)
{
    QByteArray bytes = QByteArray(kind) + "\n1\n";
    for (int number = 3; number <= count; ++number)
        bytes += line(number) + '\n';
    return bytes;
}

// The longest line that opens, or as long as the 1 MiB of the whole file
// allows.
constexpr int kLongestLine = 4096;
constexpr int kLargestFile = 1 << 20;

QByteArray fontLine(int length)
{
    return "font-family: '" + QByteArray(length - 16, 'F') + "';";
}

// The lines of a colour, a stop or a number.
bool isKeyboardValueLine(int number)
{
    return number <= 41 || (number >= 47 && number <= 50) || (number >= 67 && number <= 118);
}

bool isPaintValueLine(int number)
{
    return (number >= 259 && number <= 269) || number == 273;
}

QByteArray largestKeyboard(QByteArray (*sheetLine)(int, bool))
{
    return theme("0", 126, [sheetLine](int number) {
        if (number == 124 || number == 125)
            return QByteArray(kLongestLine, 'F');
        if (number == 122 || number == 123)
            return fontLine(kLongestLine);
        return sheetLine(kLongestLine, isKeyboardValueLine(number));
    });
}

QByteArray largestPaint(QByteArray (*sheetLine)(int, bool))
{
    const int length = std::min(kLongestLine, kLargestFile / 279 - 1);
    return theme("1", 279, [length, sheetLine](int number) {
        if (number == 278 || number == 279)
            return QByteArray(length, 'F');
        if (number == 276 || number == 277)
            return fontLine(length);
        return sheetLine(length, isPaintValueLine(number));
    });
}

QByteArray keyboardWithOneLongLine()
{
    QFile fresh(QStringLiteral(STROVIC_SOURCE_DIR "/tests/fixtures/keyboard_theme_fresh.txt"));
    if (!fresh.open(QIODevice::ReadOnly))
        qFatal("no fixture");
    QList<QByteArray> lines = fresh.readAll().split('\n');
    lines[41] = QByteArray("background-color: red;").repeated(13000);
    return lines.join('\n');
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class BenchThemes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    void open_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("largest keyboard theme, declarations") << false << largestKeyboard(declarations);
        QTest::newRow("largest keyboard theme, nested calls") << false << largestKeyboard(nested);
        QTest::newRow("largest keyboard theme, gradients") << false << largestKeyboard(gradient);
        QTest::newRow("largest paint theme, declarations") << true << largestPaint(declarations);
        QTest::newRow("largest paint theme, nested calls") << true << largestPaint(nested);
        QTest::newRow("largest paint theme, gradients") << true << largestPaint(gradient);
        QTest::newRow("keyboard theme with a line of 280 KB") << false << keyboardWithOneLongLine();
    }
    void open()
    {
        QFETCH(bool, paint);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
        const QString measured = dir.filePath(QStringLiteral("measured.txt"));
        QFile file(measured);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString answer;
        strovic::setFileRequestChooser([&answer](QWidget *, const strovic::FileDialogRequest &) { return answer; });
        QPushButton *save = paint ? window.ui->savePaint : window.ui->saveKeyboard;
        QPushButton *open = paint ? window.ui->openPaint : window.ui->openKeyboard;
        QLabel *message = paint ? window.ui->paintTheme_3 : window.ui->keyboardTheme_3;
        answer = fresh;
        save->click();
        QCoreApplication::processEvents();

        constexpr int kRounds = 5;
        QVector<qint64> runs;
        for (int i = 0; i < kRounds; ++i) {
            answer = fresh;
            open->click();
            QCoreApplication::processEvents();
            answer = measured;
            QElapsedTimer clock;
            clock.start();
            open->click();
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        strovic::setFileRequestChooser({});
        std::sort(runs.begin(), runs.end());
        qInfo("%d KB, %s: median %.1f ms, slowest %.1f ms over %d rounds; peak memory so far %ld MB",
              int(bytes.size() / 1024), message->isHidden() ? "opened" : "refused",
              runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kRounds, peakKilobytes() / 1024);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    BenchThemes bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_themes.moc"
