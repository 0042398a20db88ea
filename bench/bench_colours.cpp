// Speed of the live colour of the keys: the learner points at one colour
// after another in "Key Background", and each colour rebuilds the key
// region and restyles its 54 key backgrounds and 94 ABC bar cells. Reports
// the median time of one colour change, with and without the repaint that
// follows it; the time of one colour or shadow preset, which restyles
// most of the window at once, with its repaint; and the time of opening a
// colour dialog and of cancelling it after one colour was pointed at, the
// window's handlers alone. `whileOpen` measures what the window's handlers
// cost while colours are being tried, with k = 0, 1, 8, 9, 20 and 30 dialogs
// open, each pointed once: a key press, colour and shadow presets, theme
// opens, the golden highlight, one more pointing, a Cancel, and the memory
// they hold; and, at k = 0 and 30, the swap of the keys' gradient colours.
// Its rows are named "<what>, k=<k>" so that a slow row runs alone:
//   QT_QPA_PLATFORM=offscreen ./bench_colours whileOpen:"key press, k=8"
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_colours

#include "file_choice.h"
#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// A preset, and another one applied before each of its rounds, so that every
// widget the preset touches really changes its look.
struct Preset {
    const char *name;
    void (quorvane::*apply)();
    void (quorvane::*before)();
};

const Preset kPresets[] = {
    {"colour preset Background 1", &quorvane::theme1_Background_function, &quorvane::theme3_Background_function},
    {"colour preset Border 2", &quorvane::theme2_Border_function, &quorvane::theme1_Background_function},
    {"shadow preset 1", &quorvane::shadowTh1, &quorvane::shadowTh4},
};

// ---- With k dialogs open and pointed -----------------------------------------

// Processor time of this thread, where the window's handlers run: on a
// shared machine the other work does not count in it as it does in the
// clock on the wall.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

template <class Action>
qint64 cpuOf(Action &&action)
{
    const qint64 start = threadCpuNs();
    action();
    return threadCpuNs() - start;
}

// The measured steps of `whileOpen` run inside this one function, and
// nothing else does, so that callgrind can count their instructions alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredStep*' ...
Q_NEVER_INLINE void measuredStep(const std::function<void()> &action)
{
    action();
}

qint64 measuredCpuOf(const std::function<void()> &action)
{
    return cpuOf([&] { measuredStep(action); });
}

// What the handlers queued (the repaint, deferred deletes, timers due) runs
// between two measured steps, outside their time.
void letEventsRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Bytes: the heap in use and the resident memory of the process.
struct Memory {
    qint64 heap = 0;
    qint64 resident = 0;
};

Memory memoryInUse()
{
    Memory memory;
    memory.heap = qint64(mallinfo2().uordblks);
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                memory.resident = line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return memory;
}

// The order the dialogs open in with k of them: a row with one opens "Key
// Background" alone; the others the first k of this list. The first nine
// are those a learner styling the keys, the finished keys and the wallpaper
// opens; every other one follows, so that each k holds the smaller ones.
const int kOpenOrder[] = {1, 2, 3, 14, 13, 22, 11, 20, 16, 4, 5, 6, 7, 8, 9,
                          10, 12, 15, 17, 18, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30};
static_assert(std::size(kOpenOrder) == quorvane::colorDialogCount, "every dialog once");

QVector<int> dialogsOpenWith(int k)
{
    if (k == 1)
        return {3};
    return QVector<int>(std::begin(kOpenOrder), std::begin(kOpenOrder) + k);
}

// A colour of the dialog's own, another one each round, so that every
// pointing changes what the dialog colours.
QColor pointedColour(int dialog, int round)
{
    return QColor::fromHsv((dialog * 47 + round * 23) % 360, 150 + (round % 4) * 30, 110 + dialog * 4);
}

// As a learner opens it: the brush's two dialogs through the rainbow tools,
// the others through their swatches' slots.
void openAsLearner(quorvane &window, int dialog)
{
    if (dialog == 23)
        window.ui->rainbowEnglish->click();
    else if (dialog == 24)
        window.rainbowBackgroundGradient();
    else
        QMetaObject::invokeMethod(&window, QByteArray("enableColor" + QByteArray::number(dialog)).constData());
}

int visibleDialogs(quorvane &window)
{
    return int(std::count_if(window.colorDialogs.begin(), window.colorDialogs.end(),
                             [](const QColorDialog &dialog) { return dialog.isVisible(); }));
}

enum class Op {
    KeyPress,
    KeyEvent,
    ColourPreset,
    ShadowPreset,
    KeyboardTheme,
    PaintTheme,
    GoldenHighlight,
    Pointing,
    Cancel,
    Swap,
    Memory,
    MemoryUnpointed
};

// One operation of `whileOpen`. `rounds` at most: a row stops after three
// once its measured steps took a minute. An operation that goes to and fro
// (the two themes, the highlight on and off) is measured both ways, an even
// number of rounds. A swap row may start from colour preset Background 1,
// applied before the dialogs open, and may take the repaint into its time;
// it runs at k = 0 and 30 alone.
struct OpenRow {
    Op op;
    const char *name;
    int rounds;
    bool needsOpenDialog;
    bool afterPreset = false;
    bool repainted = false;
};

const OpenRow kOpenRows[] = {
    {Op::KeyPress, "key press", 31, false},
    {Op::KeyEvent, "key event", 31, false},
    {Op::ColourPreset, "colour preset Background 1", 7, false},
    {Op::ShadowPreset, "shadow preset 1", 7, false},
    {Op::KeyboardTheme, "keyboard theme opened", 10, false},
    {Op::PaintTheme, "paint theme opened", 10, false},
    {Op::GoldenHighlight, "golden highlight switched", 10, false},
    {Op::Pointing, "one more pointing", 7, true},
    {Op::Cancel, "Cancel of one", 7, true},
    // The keys' swap button. At start-up the keys' two background colours
    // are one, so that with none open the swap exchanges nothing (at k = 30
    // the pointings make them two); after the preset they differ at every k.
    {Op::Swap, "key colours swapped", 20, false},
    {Op::Swap, "key colours swapped after colour preset Background 1", 20, false, true},
    {Op::Swap, "key colours swapped after colour preset Background 1, repainted", 20, false, true, true},
    {Op::Memory, "memory", 1, false},
    // The share of the growth that the shown dialogs take themselves.
    {Op::MemoryUnpointed, "memory, not pointed", 1, true},
};

constexpr int kOpenCounts[] = {0, 1, 8, 9, 20, 30};
constexpr int kFewestRounds = 3;
constexpr qint64 kRowBudgetNs = 60'000'000'000;

bool isMemory(Op op)
{
    return op == Op::Memory || op == Op::MemoryUnpointed;
}

bool goesToAndFro(Op op)
{
    return op == Op::KeyboardTheme || op == Op::PaintTheme || op == Op::GoldenHighlight || op == Op::Swap;
}

bool runsAt(const OpenRow &row, int k)
{
    if (row.op == Op::Swap)
        return k == 0 || k == quorvane::colorDialogCount;
    return k > 0 || !row.needsOpenDialog;
}

double medianMs(QVector<qint64> runs)
{
    if (runs.isEmpty())
        return 0;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2] / 1e6;
}

} // namespace

class BenchColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    void keyBackgroundLive_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::newRow("handler and repaint") << true;
        QTest::newRow("handler only") << false;
    }
    void keyBackgroundLive()
    {
        QFETCH(bool, paint);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.enableColor3();
        QColorDialog &dialog = window.colorDialogs[2];
        QCoreApplication::processEvents();

        constexpr int kChanges = 200;
        QVector<qint64> runs;
        for (int i = 0; i < kChanges; ++i) {
            // A new colour every time, so every key really restyles.
            const QColor colour = QColor::fromHsv((i * 7) % 360, 200, 100 + i % 100);
            QElapsedTimer clock;
            clock.start();
            dialog.setCurrentColor(colour);
            if (paint)
                QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
            if (!paint)
                QCoreApplication::processEvents();
        }
        QVERIFY(window.keyColours.bg.colour->startsWith(QLatin1String("rgba(")));
        dialog.hide();
        std::sort(runs.begin(), runs.end());
        qInfo("live key background colour: median %.3f ms, slowest %.3f ms over %d changes",
              runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kChanges);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void preset_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(kPresets)); ++row)
            QTest::newRow(kPresets[row].name) << row;
    }
    void preset()
    {
        QFETCH(int, row);
        const Preset &preset = kPresets[row];
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        constexpr int kRounds = 7;
        QVector<qint64> runs;
        for (int i = 0; i < kRounds; ++i) {
            (window.*preset.before)();
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            (window.*preset.apply)();
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        qInfo("%s with repaint: median %.2f ms, slowest %.2f ms over %d rounds",
              QTest::currentDataTag(), runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kRounds);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void openAndCancel_data()
    {
        QTest::addColumn<int>("dialog");
        for (int n : {1, 3, 13, 26})
            QTest::addRow("dialog %d", n) << n;
    }
    void openAndCancel()
    {
        QFETCH(int, dialog);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.theme2_Background_function();
        QCoreApplication::processEvents();
        QColorDialog &d = window.colorDialogs[dialog - 1];
        const QByteArray slot = "enableColor" + QByteArray::number(dialog);

        constexpr int kRounds = 60;
        QVector<qint64> opens;
        QVector<qint64> cancels;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            QMetaObject::invokeMethod(&window, slot.constData());
            opens.append(clock.nsecsElapsed());
            d.setCurrentColor(QColor::fromHsv((i * 7) % 360, 200, 100 + i % 100));
            QCoreApplication::processEvents();
            clock.restart();
            d.reject();
            cancels.append(clock.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        std::sort(opens.begin(), opens.end());
        std::sort(cancels.begin(), cancels.end());
        qInfo("%s: open median %.3f ms, cancel median %.3f ms (slowest %.3f / %.3f) over %d rounds",
              QTest::currentDataTag(), opens[kRounds / 2] / 1e6, cancels[kRounds / 2] / 1e6, opens.last() / 1e6,
              cancels.last() / 1e6, kRounds);
        QTest::setBenchmarkResult((opens[kRounds / 2] + cancels[kRounds / 2]) / 1e6, QTest::WalltimeMilliseconds);
    }

    // A game started, then k dialogs opened, each pointed once at a colour of
    // its own; then one operation, round after round, timed as processor
    // time of the window's handlers alone, the event loop (and so the
    // repaint) run between rounds. "memory" runs one round of every
    // operation at k = 0 and again with the k dialogs, and gives the growth;
    // "memory, not pointed" the same with the dialogs opened alone. The
    // resident memory rarely shrinks, so its growth says something only for
    // a memory row run alone in its process.
    // The rows report through their lines alone: a benchmark result would
    // have QTest run each row twice, a warm-up first, and a row with thirty
    // dialogs takes minutes. A row longer than QTest's watchdog (five
    // minutes) needs QTEST_FUNCTION_TIMEOUT, in milliseconds.
    void whileOpen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("k");
        for (int k : kOpenCounts) {
            for (int row = 0; row < int(std::size(kOpenRows)); ++row) {
                if (runsAt(kOpenRows[row], k))
                    QTest::addRow("%s, k=%d", kOpenRows[row].name, k) << row << k;
            }
        }
    }
    void whileOpen()
    {
        QFETCH(int, row);
        QFETCH(int, k);
        const OpenRow &what = kOpenRows[row];
        const char *tag = QTest::currentDataTag();
        if (m_themes.isEmpty())
            saveThemes();
        QVERIFY(!m_themes.isEmpty());

        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::quorvane &f = *window.ui;
        QString answer;
        strovic::setFileRequestChooser([&answer](QWidget *, const strovic::FileDialogRequest &) { return answer; });
        struct ChooserBack {
            ~ChooserBack() { strovic::setFileRequestChooser({}); }
        } chooserBack;
        f.pbForwardAll->click();
        f.start->click();
        letEventsRun();
        QVERIFY(window.gameRunning);
        QVERIFY(f.goldenHighlight->isEnabled());

        if (what.afterPreset) {
            window.theme1_Background_function();
            letEventsRun();
        }
        int swapsWrong = 0;
        int swapsThatExchanged = 0;

        // What readies round `i`, untimed; where it takes seconds, a row
        // cut short shows how far it got.
        const auto ready = [&](int i, auto &&action) {
            const qint64 took = cpuOf(action);
            letEventsRun();
            if (took >= 1'000'000'000)
                qInfo("%s: round %d readied (untimed) in %.2f s", tag, i + 1, took / 1e9);
        };
        // The measured step of round `i` of `op`, and what readies it: the
        // preset it changes from, the Cancelled dialog opened and pointed
        // again so that k stays.
        const auto step = [&](Op op, int i) -> qint64 {
            switch (op) {
            case Op::KeyPress:
                return measuredCpuOf([&] { window.pressCharacter(i % quorvane::characterCount); });
            case Op::KeyEvent: {
                const int letter = i % 26;
                const QString text(QChar(u'a' + letter));
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A + letter, Qt::NoModifier, text);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + letter, Qt::NoModifier, text);
                const qint64 took = measuredCpuOf([&] { QCoreApplication::sendEvent(&window, &press); });
                QCoreApplication::sendEvent(&window, &release);
                return took;
            }
            case Op::ColourPreset:
                ready(i, [&] { window.theme3_Background_function(); });
                return measuredCpuOf([&] { window.theme1_Background_function(); });
            case Op::ShadowPreset:
                ready(i, [&] { window.shadowTh4(); });
                return measuredCpuOf([&] { window.shadowTh1(); });
            case Op::KeyboardTheme:
            case Op::PaintTheme: {
                const bool keyboard = op == Op::KeyboardTheme;
                answer = m_themes[(keyboard ? 0 : 2) + i % 2];
                QPushButton *open = keyboard ? f.openKeyboard : f.openPaint;
                return measuredCpuOf([&] { open->click(); });
            }
            case Op::GoldenHighlight:
                return measuredCpuOf([&] { f.goldenHighlight->click(); });
            case Op::Pointing:
                return measuredCpuOf([&] { window.colorDialogs[2].setCurrentColor(pointedColour(3, i + 1)); });
            case Op::Cancel: {
                QColorDialog &dialog = window.colorDialogs[2];
                const qint64 took = measuredCpuOf([&] { dialog.reject(); });
                letEventsRun();
                ready(i, [&] {
                    openAsLearner(window, 3);
                    dialog.setCurrentColor(pointedColour(3, 1000 + i));
                });
                return took;
            }
            case Op::Swap: {
                // The button swaps the background's pair while its radio is
                // checked and the border's otherwise.
                GradientTarget &pair = f.backgroundLeft->isChecked() ? window.keyColours.bg : window.keyColours.border;
                const QString colour = pair.colour;
                const QString gradColour = pair.gradColour;
                const qint64 took = measuredCpuOf([&] {
                    f.swapGradient1->click();
                    if (what.repainted)
                        letEventsRun();
                });
                swapsWrong += QString(pair.colour) != gradColour || QString(pair.gradColour) != colour;
                swapsThatExchanged += colour != gradColour;
                return took;
            }
            case Op::Memory:
            case Op::MemoryUnpointed:
                break;
            }
            return 0;
        };
        // One of each operation that k allows; the highlight goes on and off.
        const auto roundOfEach = [&](int withDialogs) {
            for (const OpenRow &other : kOpenRows) {
                // The memory rows keep the round their figures were taken
                // with, which has no swap.
                if (isMemory(other.op) || other.op == Op::Swap || (other.needsOpenDialog && withDialogs == 0))
                    continue;
                step(other.op, 0);
                letEventsRun();
                if (goesToAndFro(other.op)) {
                    step(other.op, 1);
                    letEventsRun();
                }
            }
        };

        Memory atNone;
        if (isMemory(what.op)) {
            roundOfEach(0);
            atNone = memoryInUse();
        }

        const QVector<int> dialogs = dialogsOpenWith(k);
        const bool pointed = what.op != Op::MemoryUnpointed;
        qint64 pointings = 0;
        qint64 last = 0;
        qint64 slowest = 0;
        int slowestDialog = 0;
        for (int opened = 1; opened <= dialogs.size(); ++opened) {
            const int n = dialogs[opened - 1];
            openAsLearner(window, n);
            QVERIFY2(window.colorDialogs[n - 1].isVisible(), qPrintable(QStringLiteral("dialog %1 did not open").arg(n)));
            const qint64 took = !pointed ? 0 : cpuOf([&] {
                window.colorDialogs[n - 1].setCurrentColor(pointedColour(n, 0));
            });
            letEventsRun();
            pointings += took;
            last = took;
            if (took >= slowest) {
                slowest = took;
                slowestDialog = n;
            }
            // A set-up that takes minutes shows how far it got.
            if (took >= 1'000'000'000)
                qInfo("%s: set-up: pointing dialog %d, the %d. open, took %.2f s", tag, n, opened, took / 1e9);
        }
        QCOMPARE(visibleDialogs(window), k);
        for (int n : dialogs)
            QVERIFY2(window.isPointingNoted(n), qPrintable(QStringLiteral("dialog %1 not noted").arg(n)));
        if (k > 0 && pointed)
            qInfo("%s: set-up: %d dialogs opened and pointed, pointings %.1f ms in all, the last %.1f ms, the "
                  "slowest %.1f ms (dialog %d)",
                  tag, k, pointings / 1e6, last / 1e6, slowest / 1e6, slowestDialog);

        if (isMemory(what.op)) {
            // A round that takes hours still leaves this figure.
            const Memory opened = memoryInUse();
            qInfo("%s: after opening%s, before the round: heap in use %+.1f MiB, resident %+.1f MiB", tag,
                  pointed ? " and pointing" : "", (opened.heap - atNone.heap) / 1048576.0,
                  (opened.resident - atNone.resident) / 1048576.0);
            // Without pointing, the round points at nothing either.
            roundOfEach(pointed ? k : 0);
            QCOMPARE(visibleDialogs(window), k);
            const Memory atK = memoryInUse();
            qInfo("%s: heap in use %+.1f MiB (%.1f MiB at k=0, %.1f at k=%d), resident %+.1f MiB (%.1f, %.1f), "
                  "each after one round of every operation",
                  tag, (atK.heap - atNone.heap) / 1048576.0, atNone.heap / 1048576.0, atK.heap / 1048576.0, k,
                  (atK.resident - atNone.resident) / 1048576.0, atNone.resident / 1048576.0,
                  atK.resident / 1048576.0);
            return;
        }

        QVector<qint64> runs;
        qint64 spent = 0;
        for (int i = 0; i < what.rounds && (i < kFewestRounds || spent < kRowBudgetNs); ++i) {
            const qint64 took = step(what.op, i);
            runs.append(took);
            spent += took;
            if (took >= 1'000'000'000)
                qInfo("%s: round %d took %.2f s", tag, i + 1, took / 1e9);
            letEventsRun();
        }
        QCOMPARE(visibleDialogs(window), k);
        if (what.op == Op::KeyPress || what.op == Op::KeyEvent)
            QVERIFY(window.gameRunning);
        if (what.op == Op::KeyboardTheme)
            QVERIFY(f.keyboardTheme_3->isHidden());
        if (what.op == Op::PaintTheme)
            QVERIFY(f.paintTheme_3->isHidden());
        QCOMPARE(swapsWrong, 0);

        QString ways;
        if (goesToAndFro(what.op)) {
            QVector<qint64> there;
            QVector<qint64> back;
            for (int i = 0; i < runs.size(); ++i)
                (i % 2 ? back : there).append(runs[i]);
            QLatin1String thereName("theme A");
            QLatin1String backName("theme B");
            if (what.op == Op::GoldenHighlight) {
                thereName = QLatin1String("on");
                backName = QLatin1String("off");
            } else if (what.op == Op::Swap) {
                thereName = QLatin1String("swapped");
                backName = QLatin1String("back");
            }
            ways = QStringLiteral(" (%1 %2 ms, %3 %4 ms)")
                       .arg(thereName)
                       .arg(medianMs(there), 0, 'f', 3)
                       .arg(backName)
                       .arg(medianMs(back), 0, 'f', 3);
        }
        const char *colours = "";
        if (what.op == Op::Swap && swapsThatExchanged == 0)
            colours = "; the two colours were one in every round";
        else if (what.op == Op::Swap && swapsThatExchanged == runs.size())
            colours = "; the two colours differed in every round";
        else if (what.op == Op::Swap)
            colours = "; the two colours differed in some rounds";
        qInfo("%s: median %.3f ms%s, first %.3f ms, slowest %.3f ms over %d rounds; processor time of the "
              "handlers, %s%s",
              tag, medianMs(runs), qPrintable(ways), runs.first() / 1e6,
              *std::max_element(runs.begin(), runs.end()) / 1e6, int(runs.size()),
              what.repainted ? "with the repaint" : "no repaint", colours);
    }

private:
    // Two keyboard and two paint themes of different looks, for the opens
    // of `whileOpen`: A with colour preset 1, shadow preset 2 and a red Latin
    // colour; B with colour preset 3 and shadow preset 4.
    void saveThemes()
    {
        QVERIFY(m_themeFolder.isValid());
        const QStringList files = {m_themeFolder.filePath(QStringLiteral("A keyboard.txt")),
                                   m_themeFolder.filePath(QStringLiteral("B keyboard.txt")),
                                   m_themeFolder.filePath(QStringLiteral("A paint.txt")),
                                   m_themeFolder.filePath(QStringLiteral("B paint.txt"))};
        QString answer;
        strovic::setFileRequestChooser([&answer](QWidget *, const strovic::FileDialogRequest &) { return answer; });
        for (int look = 0; look < 2; ++look) {
            quorvane window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (look == 0) {
                window.theme1_Border_function();
                window.theme1_Background_function();
                window.shadowTh2();
                window.enableColor1();
                window.colorDialogs[0].setCurrentColor(QColor(255, 0, 0));
                window.colorDialogs[0].accept();
            } else {
                window.theme3_Background_function();
                window.shadowTh4();
            }
            letEventsRun();
            answer = files[look];
            window.ui->saveKeyboard->click();
            answer = files[2 + look];
            window.ui->savePaint->click();
            letEventsRun();
        }
        strovic::setFileRequestChooser({});
        QByteArray bytes[4];
        for (int i = 0; i < 4; ++i) {
            QFile file(files[i]);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(files[i]));
            bytes[i] = file.readAll();
        }
        QVERIFY2(bytes[0] != bytes[1], "the two keyboard themes look alike");
        QVERIFY2(bytes[2] != bytes[3], "the two paint themes look alike");
        m_themes = files;
    }

    QTemporaryDir m_themeFolder;
    QStringList m_themes; // A and B keyboard, A and B paint
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    BenchColours bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_colours.moc"
