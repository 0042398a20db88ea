// Speed of opening a theme file at the sizes a file may reach: the largest
// keyboard and paint themes that open, every line as long as a line of its
// kind may be, of short declarations, of colour calls or of gradients of
// many stops; and a keyboard theme with one line of 280 KB, which opens no
// more. Each round opens the fresh theme, then the measured one; the time
// is that of the open with the repaint after it. Reports the median and
// the slowest round and the peak memory of the process. `check` times the
// reading and line check alone, which the repaint of an open drowns. Run
// offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_themes

#include "file_choice.h"
#include "quorvane.h"
#include "resources_init.h"
#include "theme_file.h"
#include "theme_lines.h"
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

// What a line holds (the program's own forms, which are all that opens):
// a colour, a stop or a width, a number or word, or declarations of a
// background, a border or a text colour. The font lines are built apart.
enum class Kind { Colour, Stop, Width, Number, Background, Border, TextColour };

Kind keyboardKind(int number)
{
    if (number <= 32 || (number >= 83 && number <= 118))
        return Kind::Colour;
    if (number <= 41)
        return Kind::Stop;
    if (number <= 46 || number == 66 || number == 121)
        return Kind::Background;
    if (number <= 50)
        return Kind::Width;
    if (number <= 60 || number == 119 || number == 126)
        return Kind::TextColour;
    if (number <= 65 || number == 120)
        return Kind::Border;
    return Kind::Number;
}

Kind paintKind(int number)
{
    if (number <= 150 || (number >= 270 && number <= 275 && number != 273))
        return Kind::TextColour;
    if (number <= 204)
        return Kind::Background;
    if (number <= 258)
        return Kind::Border;
    if (number == 266 || number == 273)
        return Kind::Width;
    return Kind::Number;
}

// The property a sheet line of `kind` declares.
QByteArray propertyOf(Kind kind)
{
    return kind == Kind::Background ? "background-color: " : kind == Kind::Border ? "border-color: " : "color: ";
}

// `length` characters: `value` as often as it fits, then blanks.
QByteArray filled(const QByteArray &value, int length)
{
    const int count = std::max(1, length / value.size());
    const QByteArray line = value.repeated(count);
    return line + QByteArray(std::max(0, length - line.size()), ' ');
}

// A line of `kind` and `length` characters, in one of three forms: short
// declarations of a colour name, declarations of an rgba() colour, or one
// gradient of as many stops as fit (a text colour takes no gradient: its
// lines hold rgba() colours then). A colour line holds its one colour and
// blanks after it, a number line one long word; a stop and a width keep
// their short digits.
enum class Form { Names, Calls, Gradients };

QByteArray line(Kind kind, int length, Form form)
{
    const QByteArray rgba("rgba(10, 20, 30, 40)");
    switch (kind) {
    case Kind::Colour: {
        const QByteArray colour = form == Form::Names ? QByteArray("red") : rgba;
        return colour + QByteArray(length - colour.size(), ' ');
    }
    case Kind::Stop:
        return ".5";
    case Kind::Width:
        return "10";
    case Kind::Number:
        return QByteArray(length, 'n');
    default:
        break;
    }
    const QByteArray property = propertyOf(kind);
    if (form == Form::Names)
        return filled(property + "red;", length);
    if (form == Form::Calls || kind == Kind::TextColour)
        return filled(property + rgba + ';', length);
    QByteArray gradient = property + "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1";
    const QByteArray stop(", stop: 0.5 rgba(10, 20, 30, 40)");
    while (gradient.size() + stop.size() + 2 <= length)
        gradient += stop;
    gradient += ");";
    return gradient + QByteArray(length - gradient.size(), ' ');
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

QByteArray largestKeyboard(Form form)
{
    return theme("0", 126, [form](int number) {
        if (number == 124 || number == 125)
            return QByteArray(kLongestLine, 'F');
        if (number == 122 || number == 123)
            return fontLine(kLongestLine);
        return line(keyboardKind(number), kLongestLine, form);
    });
}

QByteArray largestPaint(Form form)
{
    const int length = std::min(kLongestLine, kLargestFile / 279 - 1);
    return theme("1", 279, [length, form](int number) {
        if (number == 278 || number == 279)
            return QByteArray(length, 'F');
        if (number == 276 || number == 277)
            return fontLine(length);
        return line(paintKind(number), length, form);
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
        QTest::newRow("largest keyboard theme, colour names") << false << largestKeyboard(Form::Names);
        QTest::newRow("largest keyboard theme, colour calls") << false << largestKeyboard(Form::Calls);
        QTest::newRow("largest keyboard theme, gradients") << false << largestKeyboard(Form::Gradients);
        QTest::newRow("largest paint theme, colour names") << true << largestPaint(Form::Names);
        QTest::newRow("largest paint theme, colour calls") << true << largestPaint(Form::Calls);
        QTest::newRow("largest paint theme, gradients") << true << largestPaint(Form::Gradients);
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

    // The file read and every line checked for its kind, as the open does
    // before any member changes.
    void check_data() { open_data(); }
    void check()
    {
        namespace th = strovic::themes;
        QFETCH(bool, paint);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("measured.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        const QVector<th::Use> uses = paint ? th::usesOf(th::paintLines()) : th::usesOf(th::keyboardLines());
        const QString marker = QLatin1String(paint ? "1" : "0");

        constexpr int kRounds = 21;
        QVector<qint64> runs;
        th::Verdict verdict = th::Verdict::NotThisKind;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            verdict = th::readTheme(path, marker, uses).verdict;
            runs.append(clock.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        qInfo("%d KB, %s: check median %.2f ms, slowest %.2f ms over %d rounds", int(bytes.size() / 1024),
              verdict == th::Verdict::Accepted ? "opened" : "refused", runs[runs.size() / 2] / 1e6,
              runs.last() / 1e6, kRounds);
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
