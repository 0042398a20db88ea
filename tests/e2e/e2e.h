#pragma once

// End-to-end driving of the real program: a private Xvfb display, real X key
// and pointer events through xdotool, screenshots, and the program's widget
// tree read through the probe built into the test copy of the program.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace e2e {

struct WidgetInfo {
    QString path;      // "windowName/child/grandchild" by object names
    QString className;
    bool visible = false;
    QRect geometry;    // in screen coordinates
    QString text;      // label, button, line edit text or window title
    QString styleSheet; // the widget's own style sheet
};

class Session
{
public:
    // Starts Xvfb on a free display (with -noreset, so the server survives
    // its last client) with a screen of this size.
    explicit Session(int width = 1600, int height = 1000);
    ~Session();
    bool ok() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }

    // Starts the program (the probe build unless `program` names another)
    // with `args`; returns false when it cannot start.
    bool launch(const QStringList &args = {}, const QString &program = QString());
    bool running() const;
    // Waits for the program to end; returns its exit status, or -1 on a
    // crash or time-out (the program is then killed).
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

    QImage screenshot();
    QImage windowShot(const QString &windowId);

    // The program's widget tree as the probe writes it.
    QList<WidgetInfo> tree(int timeoutMs = 5000);
    // The visible widget at this path, polling until it exists.
    bool waitForWidget(const QString &path, WidgetInfo *info = nullptr, bool mustBeVisible = true,
                       int timeoutMs = 10000);

    QString home() const { return m_home.path(); }
    QString log() const;

private:
    QString runCommand(const QString &program, const QStringList &args, int *exitCode = nullptr, int timeoutMs = 10000);

    QTemporaryDir m_home;
    QTemporaryDir m_probeDir;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_program;
    QString m_display;
};

} // namespace e2e
