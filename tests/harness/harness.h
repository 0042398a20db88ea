#pragma once

// Shared helpers for the unit, widget and end-to-end tests.

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class quorvane;

namespace th {

// The deadline of a wait for the program's own timers (QTRY_..._WITH_TIMEOUT):
// far beyond what any of them takes even in a sanitizer build on two loaded
// cores. A wait that succeeds ends as soon as its condition holds.
inline constexpr int kTimerPatienceMs = 60000;

// Prepares the process (offscreen platform, no platform theme, a private
// HOME, the resource bundle, the connect-warning trap) and makes the
// application object; then the test object runs. Use through STROVIC_TEST_MAIN.
std::unique_ptr<QApplication> prepareApplication(int &argc, char **argv);
int execTests(QObject &test, int argc, char **argv);

// Any "QObject::connect" warning from now on fails the running test.
// Window-building helpers call it; Qt Test swaps in its own message handler
// when it starts logging, so the trap re-installs itself on top of it.
void trapConnects();
// A slot scheduled by a name that does not exist fails the running test
// (set up by prepareApplication; call again after replacing the handler).
void failOnUnknownSlots();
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

// Every widget below `root` (root excluded) whose class is exactly `className`.
int countClass(QObject *root, const char *className);

// The slots the scheduler was asked to run while recording, as (delay in ms,
// slot name) in the order asked; only those whose names start with one of
// `prefixes`, or all of them with none given.
using Schedule = std::vector<std::pair<int, QByteArray>>;
Schedule recordedSchedule(std::initializer_list<const char *> prefixes = {});
// "slot@delay slot@delay ..." for a readable failure.
QByteArray describe(const Schedule &schedule);

} // namespace th

// Compares two schedules and shows both in full when they differ.
#define TH_COMPARE_SCHEDULE(actual, expected)                                                                          \
    do {                                                                                                               \
        const th::Schedule a_ = (actual);                                                                              \
        const th::Schedule e_ = (expected);                                                                            \
        QVERIFY2(a_ == e_, ("\n got:      " + th::describe(a_) + "\n expected: " + th::describe(e_)).constData());  \
    } while (0)

#define STROVIC_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        auto app = th::prepareApplication(argc, argv);                                             \
        TestClass test;                                                                            \
        return th::execTests(test, argc, argv);                                                    \
    }
