#pragma once

// Shared helpers for the unit, widget and end-to-end tests.

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "watched.h"

class quorvane;

// The window's watched members (watched.h) compare, print and go into a
// test's data as the values they hold.
namespace QTest {
template <class T>
char *toString(const strovic::Watched<T> &member)
{
    return toString(member.get());
}
} // namespace QTest

template <class T>
QTestData &operator<<(QTestData &data, const strovic::Watched<T> &member)
{
    return data << member.get();
}

namespace th {

// A member's value, watched or not.
template <class T>
const T &plain(const T &value)
{
    return value;
}
template <class T>
const T &plain(const strovic::Watched<T> &member)
{
    return member.get();
}

// The deadline of a wait for the program's own timers (TH_TRY_VERIFY and
// TH_TRY_COMPARE below): far beyond what any of them takes even in a
// sanitizer build on two loaded cores. A wait that succeeds ends as soon as
// its condition holds.
inline constexpr int kTimerPatienceMs = 60000;

// A wait for something that comes by itself at a known pace gives up much
// sooner: a failing run then ends in seconds and says what it waited for.
// Events already on their way (the window system's answer to a show, a
// minimise or a restore; a posted event) take a few turns of the event
// loop: under 25 ms even in a sanitizer build on two busy cores, and this
// is two hundred times that.
inline constexpr int kEventPatienceMs = 5000;
// Something periodic (a movie's frames, a timer's ticks) may come this many
// of its periods late before a wait for it gives up.
inline constexpr int kLatePeriods = 20;
// The deadline of a wait for `count` periodic things `periodMs` apart: each
// may be kLatePeriods periods late, after kEventPatienceMs for the first to
// be on its way.
constexpr int periodicPatienceMs(int count, int periodMs)
{
    return kEventPatienceMs + count * periodMs * kLatePeriods;
}

// Prepares the process (offscreen platform, no platform theme, a private
// HOME, the resource bundle, the connect-warning trap) and makes the
// application object; then the test object runs. Use through STROVIC_TEST_MAIN.
std::unique_ptr<QApplication> prepareApplication(int &argc, char **argv);
int execTests(QObject &test, int argc, char **argv);

// A long table of one test function can run as several processes side by
// side, each taking every n-th row: CTest runs them as tests of their own
// (`strovic_shard_test`, tests/CMakeLists.txt), and tells each its share as
// STROVIC_TEST_SHARD=k/n. A data function adds row `index` (counted from 0
// over all its rows) only where this holds; without a share, every row.
// A share that is not k/n with 1 <= k <= n stops the program with a message.
bool rowInShard(int index);
// The same for the data function under way, row after row, counted by the
// calls: TH_SHARD_NEW_ROW and TH_SHARD_ADD_ROW below.
bool nextRowInShard();

// Any "QObject::connect" warning from now on fails the running test.
// Window-building helpers call it; Qt Test swaps in its own message handler
// when it starts logging, so the trap re-installs itself on top of it.
void trapConnects();
// A slot scheduled by a name that does not exist fails the running test
// (set up by prepareApplication; call again after replacing the handler).
void failOnUnknownSlots();

// Told of a look written into a window past its writers (restyle.h), with a
// plain setStyleSheet or an effect set directly, that shows `tried`, a
// colour a dialog is trying; `place` is the file and line of the call. The
// harness fails the test; a test of the check itself may put a recorder in
// its place.
extern void (*lookWrittenPast)(const QWidget *widget, const QString &look, const QString &tried,
                               const QString &place);
// Sounds are recorded, not played, in tests (there may be no sound server,
// and a sound still loading when the process ends can crash it). This puts
// that recorder back after a test replaced it; playedSounds() lists the
// paths it has been given.
void recordSounds();
QStringList &playedSounds();
// The connect warnings seen so far in this process.
QStringList connectWarnings();

// The main window as the program builds it (not shown).
std::unique_ptr<quorvane> makeMainWindow();

// Child of `root` with this object name and class; fails the test (and
// returns null) when there is none.
QObject *findObject(QObject *root, const QString &name, const QMetaObject &meta);
template <class T>
T *find(QObject *root, const QString &name)
{
    return static_cast<T *>(findObject(root, name, T::staticMetaObject));
}

// "window/child" where `window` is the object name of a top-level widget and
// `child` an object name below it: secondary windows reuse child names, so a
// bare name is not enough to tell them apart. A bare "window" is the window.
QWidget *findByPath(const QString &path);

// A key press and release built by hand (QTest::keyClicks cannot type
// Cyrillic text in Qt 5.15). `nativeScanCode` 0 means "none given".
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString &text = QString(), quint32 nativeScanCode = 0, bool release = true);
void sendKeyPress(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString &text = QString(), quint32 nativeScanCode = 0);
void sendKeyRelease(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString &text = QString(), quint32 nativeScanCode = 0);

// Labels act as buttons by testing underMouse() in their window's mouse
// press handler. This marks `underMouse` (and only it, among its siblings'
// tree) as under the mouse and sends a press of `button` to `receiver` at the
// centre of `underMouse`. The attribute is cleared again afterwards.
void pressAt(QWidget *receiver, QWidget *underMouse, Qt::MouseButton button = Qt::LeftButton);

// Installed as an event filter on a widget, counts the style changes it goes
// through (a style sheet set again to the same text must cause none).
class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// Records, while it lives, every complaint of the toolkit about a style
// sheet: one it could not read, a colour out of range or of the wrong
// count of numbers, a gradient stop outside 0..1; the messages still go on
// to the handler before it. Nothing in its lifetime may install another
// handler (th::find does).
class SheetWarnings
{
public:
    SheetWarnings()
    {
        messages().clear();
        previous = qInstallMessageHandler(record);
    }
    ~SheetWarnings() { qInstallMessageHandler(previous); }
    QStringList seen() const { return messages(); }

private:
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const char *const complaints[] = {"Could not parse stylesheet", "QCssParser::", "QColor::from",
                                                 "QGradient::setColorAt"};
        for (const char *complaint : complaints) {
            if (message.contains(QLatin1String(complaint))) {
                messages().append(message);
                break;
            }
        }
        if (previous)
            previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

// Every widget below `root` (root excluded) whose class is exactly `className`.
int countClass(QObject *root, const char *className);

// The slots the scheduler was asked to run while recording, as (delay in ms,
// slot name) in the order asked; only those whose names start with one of
// `prefixes`, or all of them with none given.
using Schedule = std::vector<std::pair<int, QByteArray>>;
Schedule recordedSchedule(std::initializer_list<const char *> prefixes = {});
// "slot@delay slot@delay ..." for a readable failure.
QByteArray describe(const Schedule &schedule);

// A value as the test log shows it.
template <class T>
QString shown(const T &value)
{
    const std::unique_ptr<char[]> text(QTest::toString(value));
    return text ? QString::fromUtf8(text.get()) : QStringLiteral("(no text)");
}

// ---- Comparisons that name every difference ----------------------------
// QVERIFY2 cuts its message at about a thousand characters and QCOMPARE of
// two lists names only the first index where they differ; the comparisons
// below fail through QFAIL, whose message is kept whole, and list every
// difference.

// Every line (numbered from 1) where the two texts differ, with both; a
// last line end that one has and the other lacks is named too. Empty when
// the texts are the same.
QString differences(const QByteArray &expected, const QByteArray &actual);
// Every entry where the two lists differ, with both; entries are numbered
// from `first` and called `noun` ("line 3" for a list of a file's lines).
QString differences(const QStringList &expected, const QStringList &actual, int first = 0,
                    const QString &noun = QStringLiteral("entry"));
// Every key whose value differs or that only one of the maps holds.
QString differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual);
// The two lists matched by their longest common subsequence: for each entry
// of `a`, the place of the entry of `b` it is matched with, or -1. A list
// with one entry added, taken away or moved keeps every other entry matched,
// so a message can name that one alone.
std::vector<int> matchedInOrder(const QStringList &a, const QStringList &b);

// ---- Committed fixtures ----------------------------------------------------
// A fixture recorded from the program can be recorded again: with
// STROVIC_RECORD_FIXTURES=1 in the environment, a test that compares an
// outcome with a fixture writes that outcome beside it, in the fixture's
// own form, as <fixture>.actual, and still fails where the two differ. A
// fixture that the outcome matches loses an .actual left from an earlier
// run, so the .actual files there are those of the fixtures that differ.

// tests/fixtures/<name> in the source tree.
QString fixturePath(const QString &name);
bool recordingFixtures();
// While recording, writes `actual`, fixture `name` as this run makes it,
// beside the fixture where `differs`, or removes an .actual left from an
// earlier run where not; says what it did, or how to have it done, for a
// failure's message.
QString recordFixture(const QString &name, const QByteArray &actual, bool differs);
// A fixture failure is told by value first: which values changed (the part
// of each value that differs, "#ffd700" became "#ffbf00"), in how many
// entries, then under each change the entries it touched, folded
// ("paint:line{97-150,270}"), with the whole of one of them where the change
// is a part of its value. A colour that a preset writes to a thousand
// entries is then one line, not a thousand.

// Compares `actual`, the whole text of fixture `name` as this run makes it,
// with the fixture, line by line (writing it to <fixture>.actual first when
// recording). Empty when they are the same; else every difference, by value.
QString fixtureDifferences(const QString &name, const QByteArray &actual);
// The same for a fixture that the test reads into entries: `expected` as the
// test read it from fixture `name`, `actual` as this run makes it, and
// `actualText` the same in the fixture's own form, for recording. An entry
// only one side holds has the value `absent` on the other. An entry's name
// "section / name" is listed under its section.
QString fixtureDifferences(const QString &name, const QMap<QString, QString> &expected,
                           const QMap<QString, QString> &actual, const QByteArray &actualText,
                           const QString &absent = QStringLiteral("(none)"));
// Names that differ only in their first number (one that does not start
// with 0) folded into one, "r{1-33,67}_2"; the rest as they are; all sorted.
// The recorded fixtures list their entries this way too.
QStringList folded(const QStringList &names);

// ---- Bounded waits and repetition -----------------------------------------
// Polls, letting events and timers run, until `done` holds or `patienceMs`
// has passed (see kEventPatienceMs and periodicPatienceMs for the bound of
// what it waits for). Empty when `done` held; else what was awaited, for how
// long, and what `seen` says of the last state.
QString waitUntil(const QString &what, int patienceMs, const std::function<bool()> &done,
                  const std::function<QString()> &seen);

// Takes `step` until `done` holds, at most `maxSteps` times, and stops as
// soon as the running test has failed: a step whose own check failed (a
// character no key of the table types, say) changes nothing, and would
// otherwise be taken for ever. Empty when `done` held; else what was awaited,
// after how many steps, and what `seen` says of the last state.
QString stepUntil(const QString &what, int maxSteps, const std::function<bool()> &done,
                  const std::function<void()> &step, const std::function<QString()> &seen);

} // namespace th

// Polls, letting events and timers run, until `condition` holds, for at most
// kTimerPatienceMs; a wait that gives up says what it waited for. (The
// toolkit's QTRY_ macros wait twice as long again after their deadline,
// only to say whether more time would have helped.)
#define TH_TRY_VERIFY(condition)                                                                                       \
    do {                                                                                                               \
        QElapsedTimer thClock_;                                                                                        \
        thClock_.start();                                                                                              \
        while (!(condition) && thClock_.elapsed() < th::kTimerPatienceMs)                                             \
            QTest::qWait(20);                                                                                          \
        if (!(condition))                                                                                              \
            QFAIL(qPrintable(QStringLiteral("Waited %1 s for %2, which does not hold.")                                \
                                 .arg(thClock_.elapsed() / 1000)                                                       \
                                 .arg(QString::fromUtf8(#condition))));                                                \
    } while (0)

// Polls as TH_TRY_VERIFY does until `actual` equals `expected`; a wait that
// gives up says what it waited for and what it last saw.
#define TH_TRY_COMPARE(actual, expected)                                                                               \
    do {                                                                                                               \
        const auto thExpected_ = (expected);                                                                           \
        QElapsedTimer thClock_;                                                                                        \
        thClock_.start();                                                                                              \
        while (!((actual) == thExpected_) && thClock_.elapsed() < th::kTimerPatienceMs)                               \
            QTest::qWait(20);                                                                                          \
        const auto thActual_ = (actual);                                                                               \
        if (!(thActual_ == thExpected_))                                                                               \
            QFAIL(qPrintable(QStringLiteral("Waited %1 s for %2 to be %3; it is %4.")                                  \
                                 .arg(thClock_.elapsed() / 1000)                                                       \
                                 .arg(QString::fromUtf8(#actual), th::shown(thExpected_), th::shown(thActual_))));     \
    } while (0)

// Fails the running test with `report` unless it is empty.
#define TH_VERIFY_NO_REPORT(report)                                                                                    \
    do {                                                                                                               \
        const QString thReport_ = (report);                                                                            \
        if (!thReport_.isEmpty())                                                                                      \
            QFAIL(qPrintable(thReport_));                                                                              \
    } while (0)

// QVERIFY2 with the whole message: QVERIFY2 cuts it at about a thousand
// characters, where a list of differences or a stall report goes on.
#define TH_VERIFY2(condition, message)                                                                                 \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            QFAIL(qPrintable(message));                                                                                \
    } while (0)

// Compares two texts line by line, two lists entry by entry or two maps key
// by key, and names every difference.
#define TH_COMPARE_EACH(actual, expected) TH_VERIFY_NO_REPORT(th::differences((expected), (actual)))

// Compares an outcome with a committed fixture line by line (see
// recordingFixtures).
#define TH_COMPARE_FIXTURE(actual, fixtureName) TH_VERIFY_NO_REPORT(th::fixtureDifferences((fixtureName), (actual)))

// Compares two schedules and shows both in full when they differ.
#define TH_COMPARE_SCHEDULE(actual, expected)                                                                          \
    do {                                                                                                               \
        const th::Schedule a_ = (actual);                                                                              \
        const th::Schedule e_ = (expected);                                                                            \
        if (a_ != e_)                                                                                                  \
            QFAIL(("\n got:      " + th::describe(a_) + "\n expected: " + th::describe(e_)).constData());              \
    } while (0)

// QTest::newRow and QTest::addRow for a table run in shares: a row of
// another share is not added, and the values streamed after it go nowhere.
//   TH_SHARD_NEW_ROW("a row") << 1 << 2;
#define TH_SHARD_NEW_ROW(name)                                                                     \
    if (!th::nextRowInShard()) {                                                                   \
    } else                                                                                         \
        QTest::newRow(name)
#define TH_SHARD_ADD_ROW(...)                                                                      \
    if (!th::nextRowInShard()) {                                                                   \
    } else                                                                                         \
        QTest::addRow(__VA_ARGS__)

#define STROVIC_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        auto app = th::prepareApplication(argc, argv);                                             \
        TestClass test;                                                                            \
        return th::execTests(test, argc, argv);                                                    \
    }
