#pragma once

// End-to-end driving of the real program: a private Xvfb display, real X key
// and pointer events through xdotool, screenshots, and the program's widget
// tree read through the probe built into the test copy of the program.

#include "harness.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace e2e {

// Waits wait for progress, not for a fixed time. A wait goes on while what it
// looks at keeps changing, and while the program is too busy to answer the
// probe but keeps working (uses processor time); it gives up only when the
// program has ended, after kStallMs without either, or after kWaitCapMs in
// all. Both are far beyond what anything in the program takes, even in a
// sanitizer build on two loaded cores; a deadline a caller passes is only
// ever a floor under them.
inline constexpr int kStallMs = 60000;
inline constexpr int kWaitCapMs = 150000;

// The environment variable by which a caller names the displays the
// sessions' X servers take, to keep them apart from other X servers on a
// shared machine: ":N" takes display N, ":N-M" the first of N..M that no
// server holds (so that tests run side by side each find one). Unset or
// empty, the server picks a free display itself. A named display that is
// held fails the session, saying so.
inline constexpr char kDisplayVariable[] = "STROVIC_E2E_DISPLAY";

struct WidgetInfo {
    QString path;      // "windowName/child/grandchild" by object names
    QString className;
    bool visible = false;
    QRect geometry;    // in screen coordinates
    QString text;      // label, button, line edit text, number shown or window title
    QString styleSheet; // the widget's own style sheet
    QString movie;     // a label's movie: "file state frame" (state 2: running)
};

// Object paths of the windows the shared steps below go through.
inline const QString kStartScreen = QStringLiteral("openingWindow");
inline const QString kStartButton = QStringLiteral("openingWindow/centralwidget/startLearnRussianTyping");
inline const QString kMainWindow = QStringLiteral("quorvane");
inline const QString kMainCentral = QStringLiteral("quorvane/centralWidget");
// The main window's X window among the program's, by its title.
inline const QString kMainWindowTitlePattern = QStringLiteral("^Strovic-Typing: Russian$");

// The main window's widget whose path ends in "/" + `name` (the first one in
// tree order), from one reading of the tree; an invisible empty one if none.
WidgetInfo mainWindowWidget(const QList<WidgetInfo> &tree, const QString &name);

// Polls `condition` (letting the test's own events run) until it holds or
// `deadlineMs` has passed; for conditions that are not about one program's
// widget tree (Session::waitUntil is, and reports a stall).
bool pollUntil(const std::function<bool()> &condition, int deadlineMs = kStallMs);

class Session
{
public:
    // Starts Xvfb (with -noreset, so the server survives its last client)
    // with a screen of this size, on a free display it picks itself, or on
    // one that STROVIC_E2E_DISPLAY names (see kDisplayVariable).
    explicit Session(int width = 1600, int height = 1000);
    ~Session();
    bool ok() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }

    // Starts the program (the probe build unless `program` names another)
    // with `args`; returns false when it cannot start.
    bool launch(const QStringList &args = {}, const QString &program = QString());
    bool running() const;
    // Waits for the program to end; returns its exit status, or -1 on a
    // crash or when it stalls (the program is then killed). Every
    // `timeoutMs` below is a floor under kStallMs, kept for older callers.
    int waitForExit(int timeoutMs = 10000);

    // X requests through xdotool; false when xdotool fails.
    bool xdotool(const QStringList &args, QString *output = nullptr);
    // Ids of visible X windows of the program whose name matches `pattern`
    // (a regular expression; empty: any name), as xdotool finds them.
    QStringList windows(const QString &pattern = QString());
    // Polls until a visible window matching `pattern` exists.
    bool waitForWindow(const QString &pattern, int timeoutMs = 10000);
    QRect windowGeometry(const QString &windowId);
    bool key(const QString &keys);          // e.g. "shift+2" or "41"
    bool click(int x, int y, int button = 1);
    bool click(const QRect &screenRect, int button = 1) { return click(screenRect.center().x(), screenRect.center().y(), button); }

    // The whole screen, or only `area` of it (in screen coordinates).
    QImage screenshot(const QRect &area = QRect());
    QImage windowShot(const QString &windowId);

    // The program's widget tree as the probe writes it; empty when the
    // program has ended or its probe does not answer.
    QList<WidgetInfo> tree(int timeoutMs = 5000);
    // The visible widget at this path, polling until it exists.
    bool waitForWidget(const QString &path, WidgetInfo *info = nullptr, bool mustBeVisible = true,
                       int timeoutMs = 10000);

    // The widget at this path in a fresh tree; an invisible empty one if
    // there is none.
    WidgetInfo widget(const QString &path);
    // Waits for the visible widget at this path and clicks its centre.
    bool clickWidget(const QString &path);
    // Object paths of the visible windows (the paths without a '/'),
    // sorted.
    QStringList visibleWindowPaths();

    // Polls until no splash screen is visible; false when the program has
    // ended or stalls with one up.
    bool waitForSplashToGo(int timeoutMs = 15000);
    // Launches the program and waits for the start screen with its "Start"
    // button and for the splash screen over it to go.
    bool launchToStartScreen(const QStringList &args = {});
    // Launches to the start screen and clicks "Start": true once the main
    // window shows alone, the pointer rests over it and it holds the X input
    // focus (there is no window manager to give it). `centralOrigin`, when
    // given, receives where the main window's central widget lies on the
    // screen.
    bool openMainWindow(QPoint *centralOrigin = nullptr);

    // Sets the display's keyboard layout (an XKB layout name such as "ru").
    bool setKeyboardLayout(const QString &layout);
    // Presses or releases a key given by its X keycode (e.g. "41").
    bool keyDown(const QString &keycode);
    bool keyUp(const QString &keycode);

    QString home() const { return m_home.path(); }
    // Everything the program has written to its output and error channels.
    QString log() const;

    // Polls `look` until it returns true, letting the test's own events run
    // in between. `look` describes what it saw in `seen`, which is how the
    // wait tells progress (see kStallMs). A wait that gives up is reported
    // as a warning and kept for stallReport().
    bool waitUntil(const QString &what, const std::function<bool(QString &seen)> &look, int stallMs = kStallMs);
    // What the last wait that gave up waited for and last saw, the windows
    // the program last showed and the end of its output; empty when every
    // wait so far succeeded. The last widget tree read goes to a file named
    // in it.
    QString stallReport() const { return m_stallReport; }

    // Polls until the screen `area` has shown `count` different pictures,
    // the one it shows now included: an animation plays there, and one
    // change alone (a first paint) is not taken for one. Gives up as
    // waitUntil does, keeping the first picture and the last screen.
    bool waitForPictures(const QString &what, const QRect &area, int count = 3);
    // Saves `image` beside the last widget tree of a stall, named after
    // `name` and this test process; says where, for a report.
    QString keep(const QString &name, const QImage &image) const;
    // Saves the last widget tree read, one widget a line, for a report.
    QString keepTree() const;

private:
    // Starts Xvfb on `display` (":N"; empty: a free one it picks) and waits
    // for it to name its display. False, with the server ended, when it
    // could not; `failure` says why.
    bool startXvfb(const QString &display, int width, int height, QString *failure);
    QString runCommand(const QString &program, const QStringList &args, int *exitCode = nullptr, int timeoutMs = 30000);
    // Processor time the program has used so far, in milliseconds (-1 when
    // it cannot be read).
    qint64 programCpuMs() const;
    QString describeProgram() const;

    QTemporaryDir m_home;
    QTemporaryDir m_probeDir;
    QTemporaryDir m_frameBufferDir;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_program;
    QString m_display;
    mutable QByteArray m_output;
    QList<WidgetInfo> m_lastTree;
    QString m_stallReport;
};

// How the polling macros below show a value in a report.
inline QString describe(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}
inline QString describe(const QStringList &list)
{
    QStringList quoted;
    for (const QString &s : list)
        quoted << describe(s);
    return QLatin1Char('(') + quoted.join(QLatin1String(", ")) + QLatin1Char(')');
}
inline QString describe(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString describe(int n)
{
    return QString::number(n);
}
template <class T>
QString describe(const T &value)
{
    const std::unique_ptr<char[]> text(QTest::toString(value));
    return text ? QString::fromUtf8(text.get()) : QStringLiteral("(no text)");
}

} // namespace e2e

// QTRY_COMPARE and QTRY_VERIFY for the end-to-end tests: they poll for as
// long as Session::waitUntil does, and a failure says what was awaited, what
// was last seen and what the program last showed.
#define E2E_TRY_COMPARE(session, actual, expected)                                                             \
    do {                                                                                                       \
        const auto e2eExpected_ = (expected);                                                                  \
        const bool e2eMet_ = (session).waitUntil(                                                              \
            QStringLiteral(#actual " to be ") + e2e::describe(e2eExpected_), [&](QString &e2eSeen_) {          \
                const auto e2eActual_ = (actual);                                                              \
                e2eSeen_ = e2e::describe(e2eActual_);                                                          \
                return bool(e2eActual_ == e2eExpected_);                                                       \
            });                                                                                                \
        TH_VERIFY2(e2eMet_, (session).stallReport());                                                          \
    } while (false)

#define E2E_TRY_VERIFY(session, condition)                                                                     \
    do {                                                                                                       \
        const bool e2eMet_ = (session).waitUntil(QStringLiteral(#condition), [&](QString &e2eSeen_) {          \
            const bool e2eHolds_ = bool(condition);                                                            \
            e2eSeen_ = e2e::describe(e2eHolds_);                                                               \
            return e2eHolds_;                                                                                  \
        });                                                                                                    \
        TH_VERIFY2(e2eMet_, (session).stallReport());                                                          \
    } while (false)

namespace e2e {

// The main window's widget `name`, from a fresh reading of the tree.
WidgetInfo named(Session &s, const QString &name);
// Clicks "options" once it shows and waits until the options strip rests
// at its place along the right edge of the main window whose central
// widget's top-left corner is `origin` on the screen.
bool openOptions(Session &s, const QPoint &origin);
QString textOf(Session &s, const QString &name);

// Waits until the main window's widget `name` shows, then clicks near its
// top: a guide line of the line highlight may cross the middle of a button.
bool clickWhenShown(Session &s, const QString &name);

// The X keycode of the physical key that carries character `index`.
QString keycodeOf(int index);

// The title of the program's file dialogs.
inline const QString kFileDialogTitle = QStringLiteral("^Open$");

// The file dialog's file name field, from one reading of the tree.
WidgetInfo fileNameField(Session &s);

// There is no window manager: the window the keys are meant for is given
// the input focus by hand.
bool focusWindow(Session &s, const QString &titlePattern);

// Clicks `opener`, waits for the file dialog titled by `titlePattern`,
// then types `typed` over whatever name the field proposes and presses
// Return, or presses Escape when `typed` is empty; true once the dialog has
// gone and the main window has the focus again.
bool chooseInDialog(Session &s, const QString &opener, const QString &typed,
                    const QString &titlePattern = kFileDialogTitle);

} // namespace e2e
