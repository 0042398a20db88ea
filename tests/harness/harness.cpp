/*
 * Shared runtime for the test programs. prepareApplication sets up an offscreen QApplication with
 * a HOME and runtime folder of its own, then installs hooks that turn QObject::connect warnings,
 * unknown scheduled slots and untraced tried colours into failures of the running test, and
 * records played sounds. The helpers find objects by name or window path, send key and mouse
 * events synchronously, run a test object with optional XML result files, pick a shard's share of
 * table rows, and wait or step until a condition holds. The report functions compare lines, lists
 * and maps, and group a fixture's differing entries by their change, writing the run's output next
 * to the fixture when asked. The file also replaces QWidget::setStyleSheet and
 * QWidget::setGraphicsEffect, so each write is checked against the colours a dialog is trying
 * before the toolkit's own function runs.
 */
#include "harness.h"

#include "colour_texts.h"
#include "fonts.h"
#include "program.h"
#include "program_style.h"
#include "quorvane.h"
#include "resources_init.h"
#include "restyle.h"
#include "scheduler.h"
#include "sounds.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include <dlfcn.h>

// Present in a build under the sanitizers: the file and line of an address.
extern "C" void __sanitizer_symbolize_pc(void *pc, const char *format, char *out, std::size_t size)
    __attribute__((weak));

namespace th {
namespace {
// The handler that was installed before trapHandler; every message is still passed on to it.
QtMessageHandler previousHandler = nullptr;
// A function-local static, so the list exists whenever the first message arrives, whatever the
// order of static initialisation.
QStringList &seenConnectWarnings()
{
    static QStringList list;
    return list;
}

// Every message reaches the previous handler first. Only a warning whose text mentions
// QObject::connect is recorded, and then fails the current test.
void trapHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool connectWarning = type == QtWarningMsg && message.contains(QLatin1String("QObject::connect"));
    if (previousHandler)
        previousHandler(type, context, message);
    if (connectWarning) {
        seenConnectWarnings().append(message);
        // Through qVerify, so that a test may expect it with QEXPECT_FAIL.
        QTest::qVerify(false, "no QObject::connect warning", qPrintable(message),
                       context.file ? context.file : __FILE__, context.line);
    }
}

// Owns the temporary HOME for the whole test process; QTemporaryDir removes the folder when it is
// destroyed, so it is kept here rather than in a local.
std::unique_ptr<QTemporaryDir> privateHome;
} // namespace

void trapConnects()
{
    // Called again from makeMainWindow, findObject and findByPath. When trapHandler is already
    // installed, the returned handler is trapHandler itself, so previousHandler is left alone and
    // never points back at trapHandler.
    QtMessageHandler current = qInstallMessageHandler(trapHandler);
    if (current != trapHandler)
        previousHandler = current;
}

namespace {

// The string literals of a C++ source, one a line: what the program writes
// of its own, without the words of its comments.
QString literalsOf(const QString &source)
{
    // A state machine over the source, one character at a time. For x = "a\"b"; // "c" it gives
    // a\"b and then a line end: the escape is kept as written, and the comment's "c" is skipped.
    QString literals;
    enum State {
        Code,
        LineComment,
        BlockComment,
        String,
        Char
    };
    State state = Code;
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // At the last character, next is a null QChar, which matches none of the characters tested
        // below.
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = LineComment;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = BlockComment;
                ++i;
            } else if (c == QLatin1Char('"')) {
                state = String;
            } else if (c == QLatin1Char('\'') && !(i > 0 && source[i - 1].isLetterOrNumber())) {
                // After a digit it is a separator (1'000), and opens nothing.
                state = Char;
            }
            break;
        case LineComment:
            if (c == QLatin1Char('\n'))
                state = Code;
            break;
        case BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                state = Code;
                ++i;
            }
            break;
        case String:
        case Char:
            // An escape takes two characters. In a string both are kept as written, the backslash
            // and the escaped character; in a character literal both are dropped.
            if (c == QLatin1Char('\\')) {
                if (state == String) {
                    literals += c;
                    literals += next;
                }
                ++i;
            } else if (c == (state == String ? QLatin1Char('"') : QLatin1Char('\''))) {
                // The closing quote adds a line end, so each literal stands on a line of its own.
                if (state == String)
                    literals += QLatin1Char('\n');
                state = Code;
            } else if (c == QLatin1Char('\n')) {
                state = Code;
            } else if (state == String) {
                literals += c;
            }
            break;
        }
    }
    return literals;
}

// The colour texts the program writes in fixed texts of its own: those in
// the string literals of its sources and in the forms of its windows.
const QSet<QString> &programColourTexts()
{
    // Built once, on the first call, by walking the listed folders under STROVIC_SOURCE_DIR and
    // their subfolders; a file that cannot be opened is skipped.
    static const QSet<QString> colours = [] {
        QSet<QString> found;
        for (const char *folder : {"quorvane", "forms", "windows", "app", "resources"}) {
            QDirIterator it(QStringLiteral(STROVIC_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(file.readAll());
                // A .ui form is searched whole, as all of its text is data; a C++ source only
                // through literalsOf, so colours named in comments do not count as the program's
                // own.
                for (const QString &colour :
                     strovic::colours::colourTextsIn(file.fileName().endsWith(QLatin1String(".ui")) ? text : literalsOf(text)))
                    found.insert(colour);
            }
        }
        return found;
    }();
    return colours;
}

} // namespace

// A look made from a colour being tried must be drawn from the member that
// holds it, or the dialog's Cancel cannot take it back. A colour the program
// writes of its own cannot tell: the colour panel may try any colour on
// screen.
void failOnUntracedTriedColours()
{
    // A colour text counts as the program's own when it appears in programColourTexts().
    strovic::ownColourText = [](const QString &colour) { return programColourTexts().contains(colour); };
    strovic::untracedTriedColour = [](const QWidget *widget, const QString &look, const QString &tried,
                                      strovic::WrittenAt at) {
        // Without a widget the failure names "a member"; WrittenAt supplies the file and line of
        // the write.
        const QString where = widget ? widget->objectName() : QStringLiteral("a member");
        QTest::qVerify(false, "a look made from the members is drawn from them where it is written",
                       qPrintable(QStringLiteral("%1:%2 gave %3 \"%4\", which shows the colour being tried "
                                                 "\"%5\" but was not drawn from the member that holds it")
                                      .arg(QLatin1String(at.file))
                                      .arg(at.line)
                                      .arg(where, look, tried)),
                       __FILE__, __LINE__);
    };
}

namespace {

// A look written past the window's writers (restyle.h), with a plain
// setStyleSheet or an effect set on the widget, while it shows a colour a
// dialog is trying: its Cancel cannot take it back. The writer is named by
// the file and line of the call.
QString placeOf(void *returnAddress)
{
    // A return address points just past the call instruction; one byte back lands inside the call,
    // so the line looked up is the call's own line.
    void *const call = static_cast<char *>(returnAddress) - 1;
    // A weak symbol: it is non-null only when the sanitizer runtime is linked in, and "%s:%l" asks
    // it for file and line.
    if (__sanitizer_symbolize_pc) {
        char place[1024] = {};
        __sanitizer_symbolize_pc(call, "%s:%l", place, sizeof place);
        return QString::fromLocal8Bit(place);
    }
    // Otherwise dladdr names the module holding the address, and addr2line is given the address as
    // an offset from the module's load base.
    Dl_info info{};
    if (!dladdr(call, &info) || !info.dli_fname)
        return QStringLiteral("an unknown place");
    const QString module = QString::fromLocal8Bit(info.dli_fname);
    QProcess lookUp;
    lookUp.start(QStringLiteral("addr2line"),
                 {QStringLiteral("-e"), module.isEmpty() ? QStringLiteral("/proc/self/exe") : module,
                  QStringLiteral("0x") + QString::number(quintptr(call) - quintptr(info.dli_fbase), 16)});
    // When addr2line does not finish within kEventPatienceMs, only the module's path is reported.
    if (!lookUp.waitForFinished(kEventPatienceMs))
        return module;
    QString place = QString::fromLocal8Bit(lookUp.readAllStandardOutput()).trimmed();
    // Drops a trailing " (discriminator N)", so the place reads as plain file:line.
    place.remove(QRegularExpression(QStringLiteral(" \\(discriminator \\d+\\)$")));
    return place;
}

} // namespace

// Being a pointer, it can be replaced by a test. The default fails the current test with the
// place, the widget's name, the look written and the tried colour it shows.
void (*lookWrittenPast)(const QWidget *widget, const QString &look, const QString &tried, const QString &place) =
    [](const QWidget *widget, const QString &look, const QString &tried, const QString &place) {
        QTest::qVerify(false, "a look made from the members is written through its drawing",
                       qPrintable(QStringLiteral("%1 wrote %2 past the window's writers: \"%3\", which shows the "
                                                 "colour being tried \"%4\"")
                                      .arg(place, widget->objectName(), look, tried)),
                       __FILE__, __LINE__);
    };

// Returns early while lookWritesUnderWay is above zero, and for a widget with no DrawingWatch.
// Otherwise the first tried colour that the sheet shows is reported once, and the loop stops.
void checkSheetWrite(const QWidget *widget, const QString &sheet, void *returnAddress)
{
    if (strovic::lookWritesUnderWay > 0)
        return;
    const strovic::DrawingWatch *watch = strovic::watchOf(widget);
    if (!watch)
        return;
    for (const QString &tried : watch->triedColours())
        if (strovic::colours::showsColourText(sheet, tried)) {
            lookWrittenPast(widget, sheet, tried, placeOf(returnAddress));
            return;
        }
}

void checkEffectWrite(const QWidget *widget, const QGraphicsEffect *effect, void *returnAddress)
{
    // Only drop shadows are checked. A null or other effect fails the cast, and the function
    // returns before any lookup.
    const auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(effect);
    if (strovic::lookWritesUnderWay > 0 || !shadow)
        return;
    const strovic::DrawingWatch *watch = strovic::watchOf(widget);
    if (!watch)
        return;
    for (const QString &tried : watch->triedColours())
        if (strovic::colours::colourOfText(tried) == shadow->color()) {
            lookWrittenPast(widget, QStringLiteral("a drop shadow in ") + shadow->color().name(QColor::HexArgb), tried,
                            placeOf(returnAddress));
            return;
        }
}

void failOnUnknownSlots()
{
    // The scheduler hands over the slot's name, and the name becomes the failure's message.
    strovic::setUnknownSlotHandler([](const QByteArray &slot) {
        QTest::qVerify(false, "the scheduled slot exists", ("no slot named " + slot).constData(), __FILE__,
                       __LINE__);
    });
}

// Every sound path played in this process, appended in order by the recorder; nothing here clears
// it.
QStringList &playedSounds()
{
    static QStringList list;
    return list;
}

void recordSounds()
{
    strovic::setSoundRecorder([](const QString &path) { playedSounds().append(path); });
}

QStringList connectWarnings()
{
    // Returns a copy, so warnings that arrive later do not change a list the test already holds.
    return seenConnectWarnings();
}

// The order matters: the environment is set before the QApplication is made, as the platform
// plugin is chosen when it is constructed, and setApplicationAttributes also runs first. The
// failure hooks are installed only once the application and its resources exist.
std::unique_ptr<QApplication> prepareApplication(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a platform theme, the desktop's theme cannot change how the widgets look in a test.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Each test process gets a HOME of its own, so nothing a test saves or
    // reads leaks into another test or into the developer's home.
    privateHome = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(privateHome->path()));
    QDir(privateHome->path()).mkpath(QStringLiteral("runtime"));
    // Owner-only permissions, as Qt expects of XDG_RUNTIME_DIR; with others it prints a warning
    // about the folder.
    QFile::setPermissions(privateHome->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(privateHome->path() + QStringLiteral("/runtime")));
    strovic::setApplicationAttributes();
    auto app = std::make_unique<QApplication>(argc, argv);
    strovic::installProgramStyle();
    strovic::initResources();
    strovic::installFontStandIns();
    failOnUnknownSlots();
    failOnUntracedTriedColours();
    recordSounds();
    trapConnects();
    return app;
}

int execTests(QObject &test, int argc, char **argv)
{
    // STROVIC_TEST_TIMES names a folder where each test program also leaves
    // its results as Qt Test's XML, which holds the time of every test
    // function; tools/test-times.sh lists the longest of a run.
    const QString timesDir = qEnvironmentVariable("STROVIC_TEST_TIMES");
    // Without STROVIC_TEST_TIMES the test's own arguments are passed through unchanged.
    if (timesDir.isEmpty())
        return QTest::qExec(&test, argc, argv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(timesDir);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A shard "2/3" becomes "2of3", so tst_x writes tst_x-2of3.xml and the shards of one program
    // do not overwrite each other's file.
    const QString shard = qEnvironmentVariable("STROVIC_TEST_SHARD").replace(QLatin1Char('/'), QLatin1String("of"));
    // The second -o, "-,txt", keeps the usual text output on standard output, which a first -o
    // alone would replace.
    arguments << QStringLiteral("-o")
              << QStringLiteral("%1/%2%3.xml,xml")
                     .arg(timesDir, name, shard.isEmpty() ? QString() : QLatin1Char('-') + shard)
              << QStringLiteral("-o") << QStringLiteral("-,txt");
    return QTest::qExec(&test, arguments);
}

bool rowInShard(int index)
{
    // Parsed once per process. An empty STROVIC_TEST_SHARD means 1/1, which keeps every row; any
    // malformed text ends the process with qFatal.
    static const std::pair<int, int> share = [] {
        const QString text = qEnvironmentVariable("STROVIC_TEST_SHARD");
        if (text.isEmpty())
            return std::make_pair(1, 1);
        const QStringList parts = text.split(QLatin1Char('/'));
        bool kOk = false;
        bool nOk = false;
        const int k = parts.size() == 2 ? parts[0].toInt(&kOk) : 0;
        const int n = parts.size() == 2 ? parts[1].toInt(&nOk) : 0;
        if (!kOk || !nOk || n < 1 || k < 1 || k > n)
            qFatal("STROVIC_TEST_SHARD is \"%s\": it must be k/n, with 1 <= k <= n", qPrintable(text));
        return std::make_pair(k, n);
    }();
    // Shard k of n keeps each row whose index leaves remainder k - 1 when divided by n: shard 2/3
    // keeps rows 1, 4, 7 and so on.
    return index % share.second == share.first - 1;
}

bool nextRowInShard()
{
    // The counter restarts at 0 whenever the current test function changes, so each function's
    // rows are numbered from 0. It must be called once per row, in the order the rows are added.
    static QByteArray function;
    static int next = 0;
    const QByteArray current = QTest::currentTestFunction();
    if (current != function) {
        function = current;
        next = 0;
    }
    return rowInShard(next++);
}

std::unique_ptr<quorvane> makeMainWindow()
{
    // The trap is installed before the window is built, so a failing connect in its constructor
    // already fails the test.
    trapConnects();
    return std::make_unique<quorvane>();
}

QObject *findObject(QObject *root, const QString &name, const QMetaObject &meta)
{
    trapConnects();
    if (!root) {
        QTest::qFail("find: no root object", __FILE__, __LINE__);
        return nullptr;
    }
    // root itself is tested first, then its descendants with that object name. meta.cast also
    // accepts subclasses, and the first match found is returned; with none, the test fails and
    // nullptr comes back.
    if (root->objectName() == name && meta.cast(root))
        return root;
    const auto all = root->findChildren<QObject *>(name);
    for (QObject *o : all) {
        if (meta.cast(o))
            return o;
    }
    QTest::qFail(qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(meta.className()), name)), __FILE__,
                 __LINE__);
    return nullptr;
}

QWidget *findByPath(const QString &path)
{
    trapConnects();
    // The first section names the window, and the rest is passed to findChild as one object name;
    // a path with only a window name returns the window itself.
    const QString windowName = path.section(QLatin1Char('/'), 0, 0);
    const QString childName = path.section(QLatin1Char('/'), 1);
    QList<QWidget *> windows;
    // Secondary windows are children of the main window but are windows of
    // their own: look at every widget that is a window.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isWindow())
            windows.append(top);
    }
    // topLevelWidgets leaves out windows that have a parent, such as secondary windows under the
    // main window, so every widget is scanned for windows not yet listed.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->isWindow() && !windows.contains(w))
            windows.append(w);
    }
    // The first window of that name holding the child wins; a window of the same name without it
    // is passed over.
    for (QWidget *w : windows) {
        if (w->objectName() != windowName)
            continue;
        if (childName.isEmpty())
            return w;
        if (auto *child = w->findChild<QWidget *>(childName))
            return child;
    }
    QTest::qFail(qPrintable(QStringLiteral("no widget at path ") + path), __FILE__, __LINE__);
    return nullptr;
}

void sendKeyPress(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                  quint32 nativeScanCode)
{
    // Built with the native scan code only, the native virtual key and modifiers being zero;
    // sendEvent delivers it before returning.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, nativeScanCode, 0, 0, text);
    QApplication::sendEvent(target, &press);
}

void sendKeyRelease(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                    quint32 nativeScanCode)
{
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, nativeScanCode, 0, 0, text);
    QApplication::sendEvent(target, &release);
}

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text, quint32 nativeScanCode,
             bool release)
{
    sendKeyPress(target, key, modifiers, text, nativeScanCode);
    if (release)
        sendKeyRelease(target, key, modifiers, text, nativeScanCode);
}

void pressAt(QWidget *receiver, QWidget *underMouse, Qt::MouseButton button)
{
    // The flag is set only while the press is delivered, so a handler that checks underMouse()'s
    // state during the press sees it under the mouse.
    underMouse->setAttribute(Qt::WA_UnderMouse, true);
    const QPoint local = underMouse->rect().center();
    // The point is underMouse's centre, moved into the receiver's coordinates through their shared
    // window. For underMouse at (100,50), 20 by 10, and the receiver at (90,40): the centre (9,4)
    // becomes (109,54) in the window, and (19,14) in the receiver.
    const QPoint inReceiver = underMouse->mapTo(receiver->window(), local) - receiver->mapTo(receiver->window(), QPoint());
    QMouseEvent press(QEvent::MouseButtonPress, inReceiver, underMouse->mapToGlobal(local), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    underMouse->setAttribute(Qt::WA_UnderMouse, false);
}

int countClass(QObject *root, const char *className)
{
    int n = 0;
    // All descendants are searched, not just direct children; the class name must match exactly,
    // so subclasses are not counted.
    const auto all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (qstrcmp(o->metaObject()->className(), className) == 0)
            ++n;
    }
    return n;
}

Schedule recordedSchedule(std::initializer_list<const char *> prefixes)
{
    Schedule out;
    for (const strovic::ScheduledSlot &entry : strovic::recordedSchedule()) {
        // An empty prefix list keeps every entry; otherwise an entry is kept when its slot name
        // starts with any of the prefixes.
        const bool wanted = prefixes.size() == 0
            || std::any_of(prefixes.begin(), prefixes.end(),
                           [&entry](const char *prefix) { return entry.slot.startsWith(prefix); });
        if (wanted)
            out.emplace_back(entry.delayMs, entry.slot);
    }
    return out;
}

QByteArray describe(const Schedule &schedule)
{
    QByteArray text;
    for (const auto &entry : schedule)
        text += entry.second + "@" + QByteArray::number(entry.first) + " ";
    return text;
}

namespace {

// A value in a report: quoted, with what cannot be seen (a carriage return,
// a tab, other control characters) written out.
QString quoted(const QString &value)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        // "a", a tab, "b" and byte 0x01 come out as "a\tb\x01" in quotes; a line end becomes \x0a.
        if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

const QString kMissing = QStringLiteral("(none)");

// "N of M <units> differ:" and one block per difference.
QString report(const QStringList &blocks, int compared, const QString &units, const QString &extra = QString())
{
    // With no differing blocks, the result is empty unless there is an extra note, which then
    // follows "The <units> are the same.".
    if (blocks.isEmpty())
        return extra.isEmpty() ? QString() : QStringLiteral("The %1 are the same. ").arg(units) + extra;
    QString text = QStringLiteral("%1 of %2 %3 differ:").arg(blocks.size()).arg(compared).arg(units);
    for (const QString &block : blocks)
        text += QLatin1Char('\n') + block;
    if (!extra.isEmpty())
        text += QLatin1Char('\n') + extra;
    return text;
}

QString difference(const QString &where, const QString &expected, const QString &actual)
{
    return QStringLiteral("%1\n  expected: %2\n  actual:   %3").arg(where, expected, actual);
}

// The lines of a text, without their ends; an empty text has none.
QList<QByteArray> linesOf(const QByteArray &text)
{
    if (text.isEmpty())
        return {};
    // A single trailing line end is dropped before splitting: "a\nb\n" gives two lines, and
    // "a\n\n" gives "a" and an empty line.
    return (text.endsWith('\n') ? text.chopped(1) : text).split('\n');
}

} // namespace

QString differences(const QByteArray &expected, const QByteArray &actual)
{
    // Lines are compared position by position, without realigning them: one inserted line makes
    // every later line differ.
    if (expected == actual)
        return QString();
    const QList<QByteArray> e = linesOf(expected);
    const QList<QByteArray> a = linesOf(actual);
    QStringList blocks;
    const int count = qMax(e.size(), a.size());
    for (int i = 0; i < count; ++i) {
        if (i < e.size() && i < a.size() && e[i] == a[i])
            continue;
        blocks << difference(QStringLiteral("line %1").arg(i + 1),
                             i < e.size() ? quoted(QString::fromUtf8(e[i])) : kMissing,
                             i < a.size() ? quoted(QString::fromUtf8(a[i])) : kMissing);
    }
    QString ends;
    // The note about line ends is added only when both texts are non-empty and exactly one of them
    // ends with a line end.
    if (!expected.isEmpty() && !actual.isEmpty() && expected.endsWith('\n') != actual.endsWith('\n'))
        ends = expected.endsWith('\n') ? QStringLiteral("The expected last line ends with a line end, the actual one does not.")
                                       : QStringLiteral("The actual last line ends with a line end, the expected one does not.");
    return report(blocks, count, QStringLiteral("lines"), ends);
}

std::vector<int> matchedInOrder(const QStringList &a, const QStringList &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    // common[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<int> matched(std::size_t(n), -1);
    // Walks both lists from the front along one longest common subsequence. For a = [x, y, z] and
    // b = [y, z, w]: x is skipped since common[1][0] = 2 beats common[0][1] = 1, and the result is
    // [-1, 0, 1]; -1 marks an item of a without a partner in b.
    for (int i = 0, j = 0; i < n && j < m;) {
        if (a[i] == b[j]) {
            matched[std::size_t(i)] = j;
            ++i;
            ++j;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return matched;
}

QString differences(const QStringList &expected, const QStringList &actual, int first, const QString &noun)
{
    QStringList blocks;
    const int count = qMax(expected.size(), actual.size());
    for (int i = 0; i < count; ++i) {
        if (i < expected.size() && i < actual.size() && expected[i] == actual[i])
            continue;
        // Items are numbered from `first`; noun is singular, and the count names it in the plural,
        // "entry" becoming "entries" and any other noun taking an "s".
        blocks << difference(noun + QLatin1Char(' ') + QString::number(first + i),
                             i < expected.size() ? quoted(expected[i]) : kMissing,
                             i < actual.size() ? quoted(actual[i]) : kMissing);
    }
    return report(blocks, count, noun == QLatin1String("entry") ? QStringLiteral("entries") : noun + QLatin1Char('s'));
}

QString differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    // The keys of both maps are compared in sorted order; a key that only one side has shows
    // kMissing on the other.
    QStringList keys = expected.keys() + actual.keys();
    keys.removeDuplicates();
    keys.sort();
    QStringList blocks;
    for (const QString &key : keys) {
        const bool inExpected = expected.contains(key);
        const bool inActual = actual.contains(key);
        if (inExpected && inActual && expected.value(key) == actual.value(key))
            continue;
        blocks << difference(key, inExpected ? quoted(expected.value(key)) : kMissing,
                             inActual ? quoted(actual.value(key)) : kMissing);
    }
    return report(blocks, keys.size(), QStringLiteral("keys"));
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(STROVIC_SOURCE_DIR "/tests/fixtures/") + name;
}

bool recordingFixtures()
{
    // Only the exact value "1" turns recording on.
    return qEnvironmentVariable("STROVIC_RECORD_FIXTURES") == QLatin1String("1");
}

QString recordFixture(const QString &name, const QByteArray &actual, bool differs)
{
    const QString actualPath = fixturePath(name) + QStringLiteral(".actual");
    // Without recording, a differing run only gets a hint how to record it. With recording, a
    // matching run removes any .actual file left from before, and a differing one writes its
    // output there.
    if (!recordingFixtures()) {
        return differs ? QStringLiteral("Run again with STROVIC_RECORD_FIXTURES=1 to have what this run makes written "
                                        "to %1.")
                             .arg(actualPath)
                       : QString();
    }
    if (!differs) {
        QFile::remove(actualPath);
        return QString();
    }
    QSaveFile out(actualPath);
    // QSaveFile writes to a temporary file and replaces the target only on commit, which runs only
    // when the whole text was written.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(actual) == actual.size() && out.commit();
    return written ? QStringLiteral("What this run makes is written to %1: compare the two files, and copy it over "
                                    "the fixture once every difference is meant.")
                         .arg(actualPath)
                   : QStringLiteral("What this run makes could not be written to %1.").arg(actualPath);
}

namespace {

// One entry of a fixture that differs from this run.
struct Differing {
    // Where the entry is: "line N", or a map key, whose last " / " splits off the section byValue
    // groups by.
    QString where;
    QString expected, actual; // whole values, quoted, or the absent text
    QString change;           // the part that differs: "\"a\" became \"b\""
    // True when the part that differs is the whole of both values; byValue then shows no separate
    // example for its change.
    bool whole;               // the change is the whole of both values
};

// A value cut into what a reader takes for one piece: a run of letters,
// digits and "#._-" (a colour, a number, a name), or any other character.
QStringList piecesOf(const QString &value)
{
    QStringList pieces;
    // "color: #ff0000;" is cut into "color", ":", " ", "#ff0000" and ";".
    const auto word = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-');
    };
    for (int i = 0; i < value.size();) {
        int j = i + 1;
        if (word(value[i]))
            while (j < value.size() && word(value[j]))
                ++j;
        pieces << value.mid(i, j - i);
        i = j;
    }
    return pieces;
}

// The pieces of `expected` and `actual` between what they share at both
// ends; where one side is empty there (a piece added or taken away), with
// the piece before it, so that the change says where it is.
Differing differing(const QString &where, const QString &expected, const QString &actual)
{
    const QStringList e = piecesOf(expected);
    const QStringList a = piecesOf(actual);
    int front = 0;
    // For "a b c" against "a x c", front and back each cover two shared pieces, leaving "b"
    // against "x": the change is "b" became "x", with whole false.
    while (front < e.size() && front < a.size() && e[front] == a[front])
        ++front;
    int back = 0;
    while (back < e.size() - front && back < a.size() - front && e[e.size() - 1 - back] == a[a.size() - 1 - back])
        ++back;
    // When one side is left empty, one shared piece is taken back in, preferably from the front,
    // so that an added or removed piece shows next to its neighbour rather than as an empty quote.
    if (front == e.size() - back || front == a.size() - back) {
        if (front > 0)
            --front;
        else if (back > 0)
            --back;
    }
    const QString from = QStringList(e.mid(front, e.size() - back - front)).join(QString());
    const QString to = QStringList(a.mid(front, a.size() - back - front)).join(QString());
    return {where, quoted(expected), quoted(actual), quoted(from) + QStringLiteral(" became ") + quoted(to),
            from == expected && to == actual};
}

Differing differingEntry(const QString &where, const QString *expected, const QString *actual, const QString &absent)
{
    if (expected && actual)
        return differing(where, *expected, *actual);
    // Present on one side only: the whole value is the change.
    const QString from = expected ? quoted(*expected) : absent;
    const QString to = actual ? quoted(*actual) : absent;
    // The absent side shows `absent` unquoted, while the present side is quoted.
    return {where, from, to, from + QStringLiteral(" became ") + to, true};
}


// `names` after `head`, wrapped at about a hundred characters, the lines
// after the first indented under the first name.
QString wrapped(const QString &head, const QStringList &names)
{
    QString text;
    QString line = head;
    bool first = true;
    for (const QString &name : names) {
        // A line is broken only when another name would take it past 100 characters. A single name
        // longer than that stays whole on its own line, and each following line is indented by the
        // width of head.
        if (!first && line.size() + 1 + name.size() > 100) {
            text += line + QLatin1Char('\n');
            line = QString(head.size(), QLatin1Char(' '));
            first = true;
        }
        line += (first ? QString() : QStringLiteral(" ")) + name;
        first = false;
    }
    return text + line;
}

// The report: how many of `compared` `units` differ, each change with its
// count (most entries first), then each change's entries by section.
QString byValue(const QVector<Differing> &entries, int compared, const QString &units)
{
    // Entries are grouped by their change text. stable_sort orders the groups by size, largest
    // first, and groups of equal size keep the key order of the QMap.
    QMap<QString, QVector<const Differing *>> byChange;
    for (const Differing &d : entries)
        byChange[d.change] << &d;
    QStringList changes = byChange.keys();
    std::stable_sort(changes.begin(), changes.end(), [&byChange](const QString &a, const QString &b) {
        return byChange[a].size() > byChange[b].size();
    });
    QString text = QStringLiteral("%1 of %2 %3 differ, by %4 change%5 of value:")
                       .arg(entries.size())
                       .arg(compared)
                       .arg(units)
                       .arg(changes.size())
                       .arg(changes.size() == 1 ? QString() : QStringLiteral("s"));
    // The width of the largest count, so the counts below line up on the right. changes.first()
    // needs at least one entry, and both callers return before this point when there are none.
    const int width = QString::number(byChange[changes.first()].size()).size();
    for (const QString &change : changes)
        text += QStringLiteral("\n  %1 %2: %3").arg(byChange[change].size(), width).arg(units, change);
    text += QStringLiteral("\nThe %1, by change:").arg(units);
    for (const QString &change : changes) {
        const QVector<const Differing *> &group = byChange[change];
        text += QLatin1Char('\n') + change + QLatin1Char(':');
        // Where the change is a part of a value, one whole value shows it
        // in its place.
        const auto part = std::find_if(group.cbegin(), group.cend(), [](const Differing *d) { return !d->whole; });
        if (part != group.cend())
            text += QStringLiteral("\n  for one, %1:\n    expected: %2\n    actual:   %3")
                        .arg((*part)->where, (*part)->expected, (*part)->actual);
        QMap<QString, QStringList> bySection;
        for (const Differing *d : group) {
            const int cut = d->where.lastIndexOf(QLatin1String(" / "));
            // "Panel / button3" goes into section "Panel" as "button3"; a place without " / " goes
            // under an empty section. Each section's names are folded into numbered runs.
            bySection[cut < 0 ? QString() : d->where.left(cut)] << (cut < 0 ? d->where : d->where.mid(cut + 3));
        }
        for (auto section = bySection.cbegin(); section != bySection.cend(); ++section)
            text += QLatin1Char('\n')
                + wrapped(section.key().isEmpty() ? QStringLiteral("  ") : QStringLiteral("  %1: ").arg(section.key()),
                          folded(section.value()));
    }
    return text;
}

QString fixtureReport(const QString &name, const QString &note, const QString &differing)
{
    return QStringLiteral("The fixture %1 and this run differ. %2\n%3").arg(fixturePath(name), note, differing);
}

} // namespace

QString fixtureDifferences(const QString &name, const QByteArray &actual)
{
    QFile file(fixturePath(name));
    // A missing fixture is reported as differing, so that a recording run writes the .actual file
    // for it.
    if (!file.open(QIODevice::ReadOnly))
        return fixtureReport(name, recordFixture(name, actual, true), QStringLiteral("There is no such file."));
    const QByteArray expected = file.readAll();
    // recordFixture runs before the early return, so a matching run still removes an .actual file
    // left from an earlier run.
    const QString note = recordFixture(name, actual, expected != actual);
    if (expected == actual)
        return QString();
    const QList<QByteArray> e = linesOf(expected);
    const QList<QByteArray> a = linesOf(actual);
    QVector<Differing> entries;
    const int count = qMax(e.size(), a.size());
    for (int i = 0; i < count; ++i) {
        if (i < e.size() && i < a.size() && e[i] == a[i])
            continue;
        const QString expectedLine = i < e.size() ? QString::fromUtf8(e[i]) : QString();
        const QString actualLine = i < a.size() ? QString::fromUtf8(a[i]) : QString();
        entries << differingEntry(QStringLiteral("line %1").arg(i + 1), i < e.size() ? &expectedLine : nullptr,
                                  i < a.size() ? &actualLine : nullptr, kMissing);
    }
    // entries can be empty while the texts differ, when the only difference is a final line end;
    // the note added below then says which side has it.
    QString text = entries.isEmpty() ? QStringLiteral("The lines are the same.") : byValue(entries, count, QStringLiteral("lines"));
    if (expected.endsWith('\n') != actual.endsWith('\n'))
        text += expected.endsWith('\n')
            ? QStringLiteral("\nThe expected last line ends with a line end, the actual one does not.")
            : QStringLiteral("\nThe actual last line ends with a line end, the expected one does not.");
    return fixtureReport(name, note, text);
}

QString fixtureDifferences(const QString &name, const QMap<QString, QString> &expected,
                           const QMap<QString, QString> &actual, const QByteArray &actualText, const QString &absent)
{
    QStringList keys = expected.keys() + actual.keys();
    keys.removeDuplicates();
    keys.sort();
    QVector<Differing> entries;
    for (const QString &key : qAsConst(keys)) {
        const auto e = expected.constFind(key);
        const auto a = actual.constFind(key);
        if (e != expected.cend() && a != actual.cend() && *e == *a)
            continue;
        entries << differingEntry(key, e != expected.cend() ? &*e : nullptr, a != actual.cend() ? &*a : nullptr,
                                  absent);
    }
    // actualText is what a recording run writes; the maps are compared here only to decide whether
    // it differs and what the report lists.
    const QString note = recordFixture(name, actualText, !entries.isEmpty());
    if (entries.isEmpty())
        return QString();
    return fixtureReport(name, note, byValue(entries, keys.size(), QStringLiteral("entries")));
}

QString waitUntil(const QString &what, int patienceMs, const std::function<bool()> &done,
                  const std::function<QString()> &seen)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 10 ms; qWait keeps processing events meanwhile, so the condition can change
    // between checks.
    while (!done()) {
        if (clock.elapsed() >= patienceMs) {
            // Checked once more after the patience runs out, so a condition that became true
            // during the last wait is not reported as a timeout.
            if (done())
                break;
            // The message gives the time waited in seconds with one decimal, then `what` and what
            // seen() returns.
            return QStringLiteral("Waited %1 s for %2, and gave up. Last seen: %3")
                .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                .arg(what, seen());
        }
        QTest::qWait(10);
    }
    return QString();
}

QString stepUntil(const QString &what, int maxSteps, const std::function<bool()> &done,
                  const std::function<void()> &step, const std::function<QString()> &seen)
{
    // Counts steps rather than time. If the test has already failed, waiting stops early, with a
    // message saying so.
    for (int steps = 0; steps < maxSteps; ++steps) {
        if (done())
            return QString();
        if (QTest::currentTestFailed())
            return QStringLiteral("Stopped waiting for %1 after %2 steps: the test failed meanwhile. Last seen: %3")
                .arg(what)
                .arg(steps)
                .arg(seen());
        step();
    }
    // The condition is checked once more after the last step, so a step that completed it still
    // counts.
    if (done())
        return QString();
    return QStringLiteral("Waited for %1 through %2 steps, and gave up. Last seen: %3").arg(what).arg(maxSteps).arg(seen());
}

QStringList folded(const QStringList &names)
{
    // The first run of digits that starts with 1 to 9: in "key05" the number is 5, with "key0" as
    // the prefix.
    static const QRegularExpression firstNumber(QStringLiteral("[1-9][0-9]*"));
    QStringList out;
    QMap<QPair<QString, QString>, QList<int>> numbered;
    for (const QString &name : names) {
        const QRegularExpressionMatch m = firstNumber.match(name);
        if (m.hasMatch())
            numbered[{name.left(m.capturedStart()), name.mid(m.capturedEnd())}] << m.captured().toInt();
        else
            out << name;
    }
    for (auto run = numbered.begin(); run != numbered.end(); ++run) {
        QList<int> &numbers = run.value();
        std::sort(numbers.begin(), numbers.end());
        if (numbers.size() == 1) {
            out << run.key().first + QString::number(numbers.first()) + run.key().second;
            continue;
        }
        QStringList ranges;
        // Consecutive numbers become ranges: key1, key2, key3, key5 and shift give "key{1-3,5}"
        // and "shift".
        for (int i = 0; i < numbers.size();) {
            int j = i;
            while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
                ++j;
            ranges << (i == j ? QString::number(numbers[i])
                              : QString::number(numbers[i]) + QLatin1Char('-') + QString::number(numbers[j]));
            i = j + 1;
        }
        out << run.key().first + QLatin1Char('{') + ranges.join(QLatin1Char(',')) + QLatin1Char('}')
                + run.key().second;
    }
    // Runs and plain names are sorted together, so the order of the input does not matter.
    out.sort();
    return out;
}

} // namespace th

// The toolkit's own writers of a widget's look, wrapped for the check above:
// a test program's definitions come before the toolkit's library, so the
// window's code calls these, which call the toolkit's.
void QWidget::setStyleSheet(const QString &styleSheet)
{
    using Real = void (*)(QWidget *, const QString &);
    // Resolved once with RTLD_NEXT, which finds the next definition after this one in lookup
    // order, the toolkit's own; the check runs before the real write.
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN7QWidget13setStyleSheetERK7QString"));
    // __builtin_return_address(0) is the point in the caller's code this call returns to, and
    // placeOf turns it into the caller's file and line.
    th::checkSheetWrite(this, styleSheet, __builtin_return_address(0));
    real(this, styleSheet);
}

void QWidget::setGraphicsEffect(QGraphicsEffect *effect)
{
    using Real = void (*)(QWidget *, QGraphicsEffect *);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN7QWidget17setGraphicsEffectEP15QGraphicsEffect"));
    // The same check as for style sheets, for effects: the effect is examined before the toolkit's
    // own setGraphicsEffect takes it.
    th::checkEffectWrite(this, effect, __builtin_return_address(0));
    real(this, effect);
}
