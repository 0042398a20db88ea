/*
 * Drives the program under test from outside. A Session starts an Xvfb server, either on a display
 * it picks itself or on one from the range the display variable names, and launches the program
 * there with its own home and probe folder. It acts on the program through xdotool keys, clicks
 * and window searches. It reads what the program shows in two ways: the widget tree the probe
 * writes once a request file appears, and pixels read straight from the server's frame buffer
 * file. Every wait goes through waitUntil, which gives up only when what it sees stops changing,
 * the program ends, or an overall cap passes, and then reports the last tree, screen and output.
 */
#include "e2e.h"
#include "layout.h"
#include <QDebug>

#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <unistd.h>

namespace e2e {
namespace {
// Processor time that counts as the program working on (see kStallMs): far
// more than an idle program spends on its timers in a stall.
constexpr qint64 kWorkingCpuMs = 500;
} // namespace

// Returns the first widget under the main window whose path ends in "/name". The leading slash
// keeps "name" from matching a longer last part such as "xname". When no widget matches, a
// default-made WidgetInfo is returned.
WidgetInfo mainWindowWidget(const QList<WidgetInfo> &tree, const QString &name)
{
    const QString tail = QLatin1Char('/') + name;
    for (const WidgetInfo &w : tree)
        if (w.path.startsWith(kMainWindow + QLatin1Char('/')) && w.path.endsWith(tail))
            return w;
    return {};
}

Session::Session(int width, int height)
{
    // With the display variable unset or blank, Xvfb picks a free display itself. Otherwise the
    // variable names one display ":N" or a range ":N-M" to try in order.
    const QString named = qEnvironmentVariable(kDisplayVariable).trimmed();
    if (named.isEmpty()) {
        QString failure;
        // A failure is only kept as the report and warned of; the constructor throws nothing, so
        // callers learn of it from the session's state.
        if (!startXvfb(QString(), width, height, &failure)) {
            m_stallReport = failure;
            qWarning().noquote() << m_stallReport;
        }
        return;
    }
    static const QRegularExpression form(QStringLiteral("^:([0-9]+)(?:-([0-9]+))?$"));
    const QRegularExpressionMatch m = form.match(named);
    // The captures are read before the match is checked; a failed match gives empty captures, and
    // toInt turns those into 0. Nothing rests on those values, because the check below rejects the
    // match. For example, ":3" gives first = last = 3, and ":3-5" gives 3 to 5.
    const int first = m.captured(1).toInt();
    const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
    // A reversed range such as ":5-3" is refused like a malformed one.
    if (!m.hasMatch() || last < first) {
        m_stallReport = QStringLiteral("%1 is \"%2\"; it should be \":N\" or \":N-M\".")
                            .arg(QLatin1String(kDisplayVariable), named);
        qWarning().noquote() << m_stallReport;
        return;
    }
    QStringList failures;
    // Displays are tried in turn, and the first server that reports its display ends the
    // constructor. Only when every one fails are their reasons joined into the report.
    for (int number = first; number <= last; ++number) {
        QString failure;
        if (startXvfb(QLatin1Char(':') + QString::number(number), width, height, &failure))
            return;
        failures << failure;
    }
    m_stallReport = QStringLiteral("No display of %1=%2 could be had:\n%3")
                        .arg(QLatin1String(kDisplayVariable), named, failures.join(QLatin1Char('\n')));
    qWarning().noquote() << m_stallReport;
}

bool Session::startXvfb(const QString &display, int width, int height, QString *failure)
{
    // Each try makes a fresh process; a failed try resets m_xvfb and leaves m_display as it was.
    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd makes the server tell its display number once it is ready;
    // without a display given, it picks a free one.
    // 96 dpi, the common desktop resolution (Xvfb's own default is 100), so
    // that point sizes come out as a learner sees them. No key repeat (-r):
    // on a loaded machine xdotool may hold a key longer than the repeat
    // delay between its press and release, and the server would then type
    // the character twice ("tsst" for "tst").
    QStringList args;
    if (!display.isEmpty())
        args << display;
    // "-displayfd 1" writes the number to standard output, which SeparateChannels keeps apart from
    // standard error; standard error is read below only for the failure message. "-fbdir" gives
    // the file that screenshot() maps. "%1x%2x24" comes out as, for example, "1280x800x24".
    args << QStringLiteral("-displayfd") << QStringLiteral("1") << QStringLiteral("-noreset") << QStringLiteral("-r")
         << QStringLiteral("-dpi") << QStringLiteral("96") << QStringLiteral("-nolisten") << QStringLiteral("tcp")
         << QStringLiteral("-fbdir") << m_frameBufferDir.path() << QStringLiteral("-screen") << QStringLiteral("0")
         << QStringLiteral("%1x%2x24").arg(width).arg(height);
    m_xvfb->start(QStringLiteral("Xvfb"), args);
    const QString which = display.isEmpty() ? QStringLiteral("Xvfb") : QStringLiteral("Xvfb on %1").arg(display);
    // This waits only for the process to start; whether it got a display is read below.
    if (!m_xvfb->waitForStarted(kStallMs)) {
        *failure = which + QStringLiteral(" did not start: ") + m_xvfb->errorString();
        m_xvfb.reset();
        return false;
    }
    // On a loaded machine the server takes a while to compile its keymap
    // and open its display; it is given as long as it runs, up to kStallMs.
    // A display another server holds ends it at once.
    QElapsedTimer t;
    t.start();
    QByteArray out;
    // The loop reads in 200 ms slices and ends at the first newline, when the server exits, or
    // after kStallMs.
    while (t.elapsed() < kStallMs && !out.contains('\n') && m_xvfb->state() == QProcess::Running) {
        m_xvfb->waitForReadyRead(200);
        out += m_xvfb->readAllStandardOutput();
    }
    // Output of "42\n" gives m_display ":42". Digits with no newline yet are taken as an answer
    // not yet complete, and count as a failure.
    const QByteArray number = out.trimmed();
    if (!number.isEmpty() && out.contains('\n')) {
        m_display = QLatin1Char(':') + QString::fromLatin1(number);
        return true;
    }
    *failure = QStringLiteral("%1 gave no display after %2 s: %3")
                   .arg(which)
                   .arg(t.elapsed() / 1000)
                   .arg(QString::fromLocal8Bit(m_xvfb->readAllStandardError()).trimmed());
    // A server still running without a display is killed, so that the next display of the range
    // can be tried without it.
    if (m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->kill();
        m_xvfb->waitForFinished(3000);
    }
    m_xvfb.reset();
    return false;
}

// The program is killed before its server goes. The server first gets a terminate and 3 s to end,
// and only then a kill.
Session::~Session()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(3000);
    }
    if (m_xvfb && m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->terminate();
        if (!m_xvfb->waitForFinished(3000)) {
            m_xvfb->kill();
            m_xvfb->waitForFinished(3000);
        }
    }
}

// Refuses to start anything when the session has no display. The environment sets the session's
// DISPLAY and forces the xcb platform. It drops any platform theme so the desktop's settings do
// not change the look. HOME and the working folder are the session's own, and STROVIC_PROBE_DIR is
// the folder where tree() writes its request and reads the answer. Merged channels let log() read
// one stream. An empty `program` means the build's probe program.
bool Session::launch(const QStringList &args, const QString &program)
{
    if (!ok())
        return false;
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("STROVIC_PROBE_DIR"), m_probeDir.path());
    m_program->setProcessEnvironment(env);
    m_program->setProcessChannelMode(QProcess::MergedChannels);
    m_program->setWorkingDirectory(m_home.path());
    m_program->start(program.isEmpty() ? QStringLiteral(STROVIC_PROBE_PROGRAM) : program, args);
    // True once the process has started; nothing here waits for a window.
    return m_program->waitForStarted(kStallMs);
}

bool Session::running() const
{
    return m_program && m_program->state() != QProcess::NotRunning;
}

// Returns -1 when nothing was launched, when the program did not end and had to be killed, or when
// it crashed; otherwise it returns its exit code. While the program runs, `seen` stays "running",
// so the wait ends after the stall time unless the program ends first.
int Session::waitForExit(int timeoutMs)
{
    if (!m_program)
        return -1;
    const bool ended = waitUntil(QStringLiteral("the program to end"),
                                 [this](QString &seen) {
                                     seen = describeProgram();
                                     return !running();
                                 },
                                 qMax(timeoutMs, kStallMs));
    if (!ended) {
        m_program->kill();
        m_program->waitForFinished(10000);
        return -1;
    }
    if (m_program->exitStatus() != QProcess::NormalExit)
        return -1;
    return m_program->exitCode();
}

QString Session::log() const
{
    // readAll empties the pipe, so the output is collected in m_output, and each call returns
    // everything read so far.
    if (m_program)
        m_output += m_program->readAll();
    return QString::fromLocal8Bit(m_output);
}

// Returns -1 when the program is not running, its stat file cannot be read, or the line is too
// short. Otherwise it returns user plus system processor time in milliseconds.
qint64 Session::programCpuMs() const
{
    if (!running())
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_program->processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name in brackets may hold blanks; utime and stime are the
    // 12th and 13th fields after it.
    const QByteArray line = stat.readAll();
    // The fields are cut after the last ')', so a ')' inside the command name cannot shift them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // Ticks are converted with the clock rate: 250 ticks at 100 per second give 2500 ms. qMax
    // keeps a failed or zero sysconf from dividing by zero.
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return ticks * 1000 / qMax(1L, sysconf(_SC_CLK_TCK));
}

QString Session::describeProgram() const
{
    if (!m_program)
        return QStringLiteral("not started");
    if (running())
        return QStringLiteral("running");
    return m_program->exitStatus() == QProcess::NormalExit
               ? QStringLiteral("ended with status %1").arg(m_program->exitCode())
               : QStringLiteral("crashed");
}

// Calls `look` until it returns true. Each call fills `seen`, and only a change of that text
// counts as progress. The wait gives up when the program ends, when `seen` has not changed for
// `stallMs`, or after kWaitCapMs, whichever comes first.
bool Session::waitUntil(const QString &what, const std::function<bool(QString &seen)> &look, int stallMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    QString seen;
    QString lastSeen;
    // The first look sets the text that later looks are compared with, even when it is empty.
    bool first = true;
    QString why;
    for (;;) {
        seen.clear();
        if (look(seen))
            return true;
        // Only a change counts here: looking makes the probe work, so the
        // program's processor time says nothing while it answers. A program
        // too busy to answer holds up tree() instead, which waits for it.
        if (first || seen != lastSeen) {
            lastSeen = seen;
            first = false;
            sinceProgress.restart();
        }
        // A program that has ended shows nothing more (`look` had its last
        // say above: it may be waiting for the end).
        if (m_program && !running()) {
            why = QStringLiteral("the program has ended");
            break;
        }
        if (sinceProgress.elapsed() >= stallMs) {
            why = QStringLiteral("no progress for %1 s").arg(stallMs / 1000);
            break;
        }
        if (total.elapsed() >= kWaitCapMs) {
            why = QStringLiteral("still waiting after %1 s").arg(kWaitCapMs / 1000);
            break;
        }
        // The test's own events run meanwhile: they include reading the
        // program's output, which would otherwise fill the pipe and block it.
        QTest::qWait(50);
    }

    // The report's windows are the visible top-level paths of the last tree read, which may be
    // older than the give-up when `look` read no tree.
    QStringList windows;
    for (const WidgetInfo &w : m_lastTree)
        if (w.visible && !w.path.contains(QLatin1Char('/')))
            windows << w.path;
    const QString treeNote = keepTree();
    const QString screenNote = keep(QStringLiteral("last-screen"), screenshot());
    QStringList output = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only the last 15 non-empty lines of output are kept.
    output = output.mid(qMax(0, output.size() - 15));
    m_stallReport = QStringLiteral("Waited %1 s for %2, and gave up: %3.\n"
                                   "  Last seen: %4\n"
                                   "  The program: %5; its visible windows when last looked at: %6\n"
                                   "  Its last widget tree: %7\n"
                                   "  The screen then: %8\n"
                                   "  The end of its output:\n    %9")
                        .arg(QString::number(total.elapsed() / 1000.0, 'f', 1), what, why,
                             seen.isEmpty() ? QStringLiteral("(nothing)") : seen, describeProgram(),
                             windows.isEmpty() ? QStringLiteral("(none)") : windows.join(QLatin1String(", ")),
                             treeNote, screenNote,
                             output.isEmpty() ? QStringLiteral("(nothing)") : output.join(QLatin1String("\n    ")));
    qWarning().noquote() << m_stallReport;
    return false;
}

// Counts the distinct pictures of `area`, including the one taken before waiting, so `count` 3
// needs two changes. Each new picture changes `seen` and so counts as progress. On a failure, a
// fresh tree is read, so that the report shows the widgets as they were after the wait, along with
// the first picture.
bool Session::waitForPictures(const QString &what, const QRect &area, int count)
{
    QList<QImage> pictures{screenshot(area)};
    const bool shown = waitUntil(what, [&](QString &seen) {
        const QImage now = screenshot(area);
        if (!pictures.contains(now))
            pictures << now;
        seen = QStringLiteral("%1 different pictures").arg(pictures.size());
        return pictures.size() >= count;
    });
    if (!shown) {
        tree();
        m_stallReport += QStringLiteral("\n  The first picture of the area: ")
                         + keep(QStringLiteral("first-picture"), pictures.first())
                         + QStringLiteral("\n  The widget tree after the wait: ") + keepTree();
    }
    return shown;
}

// Writes the last tree read into the working folder, one tab-separated line per widget: path,
// class, 1 or 0, "x,y,w,h", text with newlines written as \n, and movie. The file name holds the
// test's process id. Returns "none read" when no tree has been read yet or the file cannot be
// opened.
QString Session::keepTree() const
{
    if (!m_lastTree.isEmpty()) {
        QFile file(QStringLiteral("e2e-last-tree-%1.txt").arg(QCoreApplication::applicationPid()));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            for (const WidgetInfo &w : m_lastTree)
                file.write((QStringList{w.path, w.className, QString::number(w.visible ? 1 : 0),
                                        QStringLiteral("%1,%2,%3,%4")
                                            .arg(w.geometry.x())
                                            .arg(w.geometry.y())
                                            .arg(w.geometry.width())
                                            .arg(w.geometry.height()),
                                        QString(w.text).replace(QLatin1Char('\n'), QLatin1String("\\n")), w.movie}
                                .join(QLatin1Char('\t'))
                            + QLatin1Char('\n'))
                               .toUtf8());
            return QStringLiteral("written to %1").arg(QFileInfo(file).absoluteFilePath());
        }
    }
    return QStringLiteral("none read");
}

QString Session::keep(const QString &name, const QImage &image) const
{
    if (image.isNull())
        return QStringLiteral("none taken");
    // The process id in the name keeps test processes that run side by side from writing over each
    // other's pictures.
    const QFileInfo file(QStringLiteral("e2e-%1-%2.png").arg(name).arg(QCoreApplication::applicationPid()));
    return image.save(file.filePath()) ? QStringLiteral("written to %1").arg(file.absoluteFilePath())
                                       : QStringLiteral("not written (%1)").arg(file.absoluteFilePath());
}

// Runs a tool on the session's display. When the tool runs past the timeout, it is killed, the
// exit code is -1 and the result is empty. A crash also gives -1. Only standard output is
// returned.
QString Session::runCommand(const QString &program, const QStringList &args, int *exitCode, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A tool that timed out counts as failed, because runCommand then sets the code to -1.
bool Session::xdotool(const QStringList &args, QString *output)
{
    int code = 0;
    const QString out = runCommand(QStringLiteral("xdotool"), args, &code);
    if (output)
        *output = out;
    return code == 0;
}

// Returns nothing when no program was launched. An empty pattern matches every title.
QStringList Session::windows(const QString &pattern)
{
    if (!m_program)
        return {};
    QString out;
    // xdotool matches any one of its conditions unless told `--all`: without
    // it every window of the program would answer to any title.
    xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(m_program->processId()), QStringLiteral("--name"),
             pattern.isEmpty() ? QStringLiteral(".*") : pattern},
            &out);
    // Each id costs one more xdotool call to read its name below.
    QStringList ids = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A window without a name is none a test looks for.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [this](const QString &id) {
                                 QString name;
                                 xdotool({QStringLiteral("getwindowname"), id}, &name);
                                 return name.trimmed().isEmpty();
                             }),
              ids.end());
    return ids;
}

// `seen` lists the names of all the program's named windows, so a new window or a new title counts
// as progress.
bool Session::waitForWindow(const QString &pattern, int timeoutMs)
{
    return waitUntil(QStringLiteral("a window named like \"%1\"").arg(pattern),
                     [&](QString &seen) {
                         const QStringList all = windows();
                         QStringList names;
                         for (const QString &id : all) {
                             QString name;
                             xdotool({QStringLiteral("getwindowname"), id}, &name);
                             names << name.trimmed();
                         }
                         seen = QStringLiteral("windows named ") + describe(names);
                         return !windows(pattern).isEmpty();
                     },
                     qMax(timeoutMs, kStallMs));
}

QRect Session::windowGeometry(const QString &windowId)
{
    QString out;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}, &out))
        return {};
    // Lines missing from the output leave their part of the rectangle at zero. A failed call gives
    // a null rectangle, which windowShot turns into a null image.
    QRect r;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            r.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            r.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            r.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            r.setHeight(value.toInt());
    }
    return r;
}

bool Session::key(const QString &keys)
{
    // Keys of a sequence go 30 ms apart.
    return xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

bool Session::click(int x, int y, int button)
{
    // The pointer moves first and rests 0.1 s before the click, so the widget under it sees it
    // arrive.
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("sleep"),
                    QStringLiteral("0.1"), QStringLiteral("click"), QString::number(button)});
}

// Xvfb keeps its screen in an XWD file (-fbdir), so a screenshot is a read
// of that file: instant, unlike a round trip through an X client, which
// matters for windows that are up only for a moment (the splash screen).
QImage Session::screenshot(const QRect &area)
{
    // Under -fbdir, the server keeps screen 0 in a file of this name.
    QFile file(m_frameBufferDir.path() + QStringLiteral("/Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Mapped rather than read, so that a small area costs only its own rows:
    // a test watching a short transition samples it often.
    const qint64 size = file.size();
    const uchar *data = size > 0 ? file.map(0, size) : nullptr;
    if (!data)
        return {};
    // field(i) is the i-th 32-bit big-endian word of the XWD header, or 0 when the file is too
    // short to hold it.
    const auto field = [data, size](int index) {
        return index * 4 + 4 <= size ? qFromBigEndian<quint32>(data + index * 4) : 0u;
    };
    // In the XWD header, word 0 is the header size, 4 and 5 the width and height, 7 the byte
    // order, 11 the bits per pixel, 12 the bytes per line and 19 the colour count.
    const quint32 headerSize = field(0);
    const int width = int(field(4));
    const int height = int(field(5));
    const quint32 byteOrder = field(7);
    const quint32 bitsPerPixel = field(11);
    const int bytesPerLine = int(field(12));
    const quint32 colours = field(19);
    // Pixels follow the header and its 12-byte colour entries: a header of 104 bytes with 256
    // colours puts them at 104 + 3072 = 3176.
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    // A 24-bit screen is stored as 32-bit pixels, least significant byte
    // first: exactly QImage's RGB32 on this machine.
    QImage out;
    // Only 32-bit, least-significant-byte-first pixels are read, and only when all rows lie inside
    // the file; anything else gives a null image.
    if (bitsPerPixel == 32 && byteOrder == 0 && width > 0 && height > 0
        && pixels + qint64(bytesPerLine) * height <= size) {
        // `screen` wraps the mapped memory, so it is copied before the unmap below; a null `area`
        // copies the whole screen.
        const QImage screen(data + pixels, width, height, bytesPerLine, QImage::Format_RGB32);
        out = area.isNull() ? screen.copy() : screen.copy(area);
    }
    file.unmap(const_cast<uchar *>(data));
    return out;
}

// A window whose geometry cannot be had gives a null image.
QImage Session::windowShot(const QString &windowId)
{
    const QRect area = windowGeometry(windowId);
    return area.isEmpty() ? QImage() : screenshot(area);
}

// Asks the probe for the widget tree: the old answer is removed, an empty request file is made,
// and tree.txt is awaited. Each kWorkingCpuMs of processor time the program spends counts as
// progress, so a busy program is waited for up to kWaitCapMs. The wait stops when the program ends
// or stalls. Whatever answer exists is then read; with no answer, the result is empty and
// m_lastTree stays as it was.
QList<WidgetInfo> Session::tree(int timeoutMs)
{
    const QString treeFile = m_probeDir.path() + QStringLiteral("/tree.txt");
    // Without the removal, an answer to an earlier request would pass for this one.
    QFile::remove(treeFile);
    {
        QFile request(m_probeDir.path() + QStringLiteral("/request"));
        if (!request.open(QIODevice::WriteOnly))
            return {};
    }
    // The probe answers on its next timer tick once the program's event loop
    // runs; a program still busy building a window answers later, but one
    // that keeps busy and never answers is given up after kWaitCapMs.
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 cpuAtProgress = programCpuMs();
    while (!QFile::exists(treeFile) && running()) {
        const qint64 cpu = programCpuMs();
        if (cpu >= 0 && cpuAtProgress >= 0 && cpu - cpuAtProgress >= kWorkingCpuMs) {
            sinceProgress.restart();
            cpuAtProgress = cpu;
        }
        if (sinceProgress.elapsed() >= qMax(timeoutMs, kStallMs) || total.elapsed() >= kWaitCapMs)
            break;
        QTest::qWait(10);
    }
    QFile file(treeFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<WidgetInfo> result;
    // "\n" and "\t" become a newline and a tab, and any other escaped character stands for itself,
    // so "\\\\" gives a single backslash; a backslash at the very end is kept.
    const auto unescape = [](QString s) {
        QString r;
        for (int i = 0; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                const QChar c = s[++i];
                r += c == QLatin1Char('n') ? QLatin1Char('\n') : c == QLatin1Char('t') ? QLatin1Char('\t') : c;
            } else {
                r += s[i];
            }
        }
        return r;
    };
    // Each line holds path, class, visibility as 1 or 0, "x,y,w,h", text, then optionally a style
    // sheet and a movie. Lines with fewer than five fields are skipped, and a geometry without
    // four parts leaves the rectangle default. The class is not unescaped.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const QStringList g = f[3].split(QLatin1Char(','));
        WidgetInfo info;
        info.path = unescape(f[0]);
        info.className = f[1];
        info.visible = f[2] == QLatin1String("1");
        if (g.size() == 4)
            info.geometry = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        info.text = unescape(f[4]);
        if (f.size() > 5)
            info.styleSheet = unescape(f[5]);
        if (f.size() > 6)
            info.movie = unescape(f[6]);
        result.append(info);
    }
    // The last tree is kept for the reports that waitUntil and waitForPictures write.
    m_lastTree = result;
    return result;
}

// `seen` tells apart no answer, no such widget and the widget hidden, and adds the visible
// windows, so any of these changing counts as progress. A hidden match is returned only when
// `mustBeVisible` is false.
bool Session::waitForWidget(const QString &path, WidgetInfo *info, bool mustBeVisible, int timeoutMs)
{
    return waitUntil((mustBeVisible ? QStringLiteral("a visible widget at ") : QStringLiteral("a widget at ")) + path,
                     [&](QString &seen) {
                         const QList<WidgetInfo> widgets = tree();
                         seen = widgets.isEmpty() ? QStringLiteral("no answer from the probe")
                                                  : QStringLiteral("no such widget");
                         for (const WidgetInfo &w : widgets) {
                             if (w.path != path)
                                 continue;
                             if (w.visible || !mustBeVisible) {
                                 if (info)
                                     *info = w;
                                 return true;
                             }
                             seen = QStringLiteral("the widget, hidden");
                         }
                         QStringList windows;
                         for (const WidgetInfo &w : widgets)
                             if (w.visible && !w.path.contains(QLatin1Char('/')))
                                 windows << w.path;
                         seen += QStringLiteral("; visible windows ") + describe(windows);
                         return false;
                     },
                     qMax(timeoutMs, kStallMs));
}

// Reads one tree; a default-made WidgetInfo when no widget has the path.
WidgetInfo Session::widget(const QString &path)
{
    for (const WidgetInfo &w : tree())
        if (w.path == path)
            return w;
    return {};
}

// Clicks at the geometry that the wait read, not at a position read later.
bool Session::clickWidget(const QString &path)
{
    WidgetInfo info;
    return waitForWidget(path, &info) && click(info.geometry);
}

QStringList Session::visibleWindowPaths()
{
    QStringList paths;
    for (const WidgetInfo &w : tree())
        if (w.visible && !w.path.contains(QLatin1Char('/')))
            paths << w.path;
    // Sorted, so that two calls can be compared whatever order the probe writes widgets in.
    paths.sort();
    return paths;
}

// An empty tree is never taken for the splash screen being gone, since a probe that has not
// answered shows no splash either.
bool Session::waitForSplashToGo(int timeoutMs)
{
    return waitUntil(QStringLiteral("the splash screen to go"),
                     [&](QString &seen) {
                         const QList<WidgetInfo> widgets = tree();
                         const bool splash = std::any_of(widgets.cbegin(), widgets.cend(), [](const WidgetInfo &w) {
                             return w.visible && w.className == QLatin1String("QSplashScreen");
                         });
                         seen = widgets.isEmpty() ? QStringLiteral("no answer from the probe")
                                : splash          ? QStringLiteral("the splash screen up")
                                                  : QString();
                         return !widgets.isEmpty() && !splash;
                     },
                     qMax(timeoutMs, kStallMs));
}

bool Session::launchToStartScreen(const QStringList &args)
{
    // The splash screen lies over the middle of the start screen until it
    // goes; a click meant for the start screen would close it instead.
    return launch(args) && waitForWidget(kStartScreen) && waitForWidget(kStartButton) && waitForSplashToGo();
}

// Starts the program, presses Start, and waits in turn for the main window, its central widget,
// the start screen to hide, and exactly one X window with the main window's title. The count of
// one makes `ids.first()` that window. `centralOrigin` is the central widget's top-left as it was
// when the widget appeared.
bool Session::openMainWindow(QPoint *centralOrigin)
{
    if (!launchToStartScreen() || !clickWidget(kStartButton))
        return false;
    WidgetInfo central;
    if (!waitForWidget(kMainWindow) || !waitForWidget(kMainCentral, &central))
        return false;
    if (centralOrigin)
        *centralOrigin = central.geometry.topLeft();
    if (!waitUntil(QStringLiteral("the start screen to go"), [this](QString &seen) {
            const WidgetInfo start = widget(kStartScreen);
            seen = start.visible ? QStringLiteral("the start screen up") : QString();
            return !start.visible;
        }))
        return false;
    QStringList ids;
    if (!waitUntil(QStringLiteral("one X window with the main window's title"), [&](QString &seen) {
            ids = windows(kMainWindowTitlePattern);
            seen = QStringLiteral("%1 such windows").arg(ids.size());
            return ids.size() == 1;
        }))
        return false;
    // No window manager: the pointer rests over the window, which also holds
    // the input focus, so real key presses reach it.
    return xdotool({QStringLiteral("mousemove"), QString::number(central.geometry.center().x()),
                    QString::number(central.geometry.top() + 20)})
           && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ids.first()});
}

// Runs setxkbmap on the session's display; true only when it exits with 0.
bool Session::setKeyboardLayout(const QString &layout)
{
    int code = -1;
    runCommand(QStringLiteral("setxkbmap"), {layout}, &code);
    return code == 0;
}

// A keycode string such as keycodeOf gives; kept down until keyUp, so a key can be held across
// other steps.
bool Session::keyDown(const QString &keycode)
{
    return xdotool({QStringLiteral("keydown"), keycode});
}

bool Session::keyUp(const QString &keycode)
{
    return xdotool({QStringLiteral("keyup"), keycode});
}

// Checks at once and then every 100 ms, with the test's events running between checks. It returns
// false once `deadlineMs` has passed, and unlike waitUntil it writes no report.
bool pollUntil(const std::function<bool()> &condition, int deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= deadlineMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}


// Each call reads a fresh tree from the probe.
WidgetInfo named(Session &s, const QString &name)
{
    return mainWindowWidget(s.tree(), name);
}

QString textOf(Session &s, const QString &name)
{
    return named(s, name).text;
}

// Waits until the widget is visible with a non-empty geometry, then clicks 4 px below its top at
// its centre: a geometry of (100, 50, 40, 20) is clicked at (120, 54).
bool clickWhenShown(Session &s, const QString &name)
{
    WidgetInfo w;
    const bool shown = s.waitUntil(name + QStringLiteral(" to show"), [&](QString &seen) {
        w = named(s, name);
        seen = w.visible ? QStringLiteral("visible") : QStringLiteral("hidden");
        return w.visible && !w.geometry.isEmpty();
    });
    return shown && s.click(w.geometry.center().x(), w.geometry.top() + 4);
}

bool openOptions(Session &s, const QPoint &origin)
{
    if (!clickWhenShown(s, QStringLiteral("options")))
        return false;
    // The strip rests with its top-left 1070 px right of the central origin: an origin of (0, 30)
    // gives (1070, 30). Each position seen on the way counts as progress, so a strip still moving
    // does not stall the wait.
    const QPoint resting = origin + QPoint(1070, 0);
    return s.waitUntil(QStringLiteral("the options strip at its place"), [&](QString &seen) {
        const QPoint at = named(s, QStringLiteral("tableOfContents")).geometry.topLeft();
        seen = describe(at);
        return at == resting;
    });
}

QString keycodeOf(int index)
{
    namespace layout = strovic::layout;
    // A character index becomes a key number, then a native scan code, written as text for keyDown
    // and keyUp.
    return QString::number(layout::nativeScanCodeForKey(layout::keyNumberForCharacter(index)));
}

namespace {

// The file dialog's name field, found in a top-level path that starts with "QFileDialog".
WidgetInfo fileNameFieldIn(const QList<WidgetInfo> &tree)
{
    for (const WidgetInfo &w : tree)
        if (w.path.startsWith(QStringLiteral("QFileDialog")) && w.path.endsWith(QStringLiteral("/fileNameEdit")))
            return w;
    return {};
}

// The completion list of the name field: a list view that is a window of
// its own.
bool completionListUp(const QList<WidgetInfo> &tree)
{
    // A path without a slash is a window of its own.
    return std::any_of(tree.cbegin(), tree.cend(), [](const WidgetInfo &w) {
        return w.visible && !w.path.contains(QLatin1Char('/')) && w.className == QLatin1String("QListView");
    });
}

} // namespace

WidgetInfo fileNameField(Session &s)
{
    return fileNameFieldIn(s.tree());
}

// Focuses the last window whose title matches, and warns when none does.
bool focusWindow(Session &s, const QString &titlePattern)
{
    const QStringList ids = s.windows(titlePattern);
    if (ids.isEmpty())
        qWarning() << "no window" << titlePattern;
    return !ids.isEmpty() && s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ids.last()});
}

// Clicks `opener`, focuses the dialog, and clicks its name field. An empty `typed` presses Escape;
// any other text replaces the proposed name and is confirmed with Return. Succeeds only once the
// name field is gone and the main window has the focus again.
bool chooseInDialog(Session &s, const QString &opener, const QString &typed, const QString &titlePattern)
{
    const WidgetInfo button = named(s, opener);
    if (!button.visible || !s.click(button.geometry)) {
        qWarning() << "no button" << opener;
        return false;
    }
    if (!s.waitForWindow(titlePattern, kStallMs) || !focusWindow(s, titlePattern)) {
        qWarning() << "no dialog; windows:" << s.windows();
        for (const QString &id : s.windows()) {
            QString name;
            s.xdotool({QStringLiteral("getwindowname"), id}, &name);
            qWarning() << id << name;
        }
        return false;
    }
    if (!pollUntil([&] { return fileNameField(s).visible; })) {
        qWarning() << "no name field";
        return false;
    }
    // A window that has gone may still be found by its title for a moment:
    // the pointer over the field sends the keys there as well.
    if (!s.click(fileNameField(s).geometry))
        return false;
    // A completion list up over the field takes a Return for itself and
    // only closes; the dialog stays with the name and takes the next one. So
    // Return goes again only once the list has been seen up and then gone
    // with the dialog still there, never after some fixed time: a Return
    // that comes after the dialog has gone reaches the main window instead.
    bool listSeen = false;
    int returnsLeft = 0;
    if (typed.isEmpty()) {
        s.key(QStringLiteral("Escape"));
    } else {
        // A save dialog proposes a name: the typed one replaces it.
        s.key(QStringLiteral("ctrl+a"));
        // Characters are typed 20 ms apart.
        if (!s.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), typed}))
            return false;
        // Return is pressed only once the field holds exactly the typed text.
        if (!pollUntil([&] { return fileNameField(s).text == typed; })) {
            qWarning() << "typed" << fileNameField(s).text;
            return false;
        }
        // Up to two more Returns may follow. For example, with the list up after typing, the first
        // Return only closes it; the next look sees the list down after `listSeen` and sends the
        // second Return.
        listSeen = completionListUp(s.tree());
        returnsLeft = 2;
        s.key(QStringLiteral("Return"));
    }
    const bool gone = s.waitUntil(QStringLiteral("the file dialog to go"), [&](QString &seen) {
        const QList<WidgetInfo> tree = s.tree();
        const WidgetInfo field = fileNameFieldIn(tree);
        const bool listUp = completionListUp(tree);
        seen = tree.isEmpty() ? QStringLiteral("no answer from the probe")
                              : QStringLiteral("the name field %1 with %2, the completion list %3")
                                    .arg(field.visible ? QStringLiteral("up") : QStringLiteral("gone"),
                                         describe(field.text), listUp ? QStringLiteral("up") : QStringLiteral("down"));
        // An empty tree is no answer: the dialog is not taken as gone.
        if (tree.isEmpty())
            return false;
        if (!field.visible)
            return true;
        if (listUp) {
            listSeen = true;
        } else if (listSeen && returnsLeft > 0) {
            listSeen = false;
            --returnsLeft;
            s.key(QStringLiteral("Return"));
        }
        return false;
    });
    // The focus goes back to the main window so that the keys of later steps reach it.
    return gone && focusWindow(s, kMainWindowTitlePattern);
}

} // namespace e2e
