#pragma once
// What the main window, the start screen and the information windows go
// through, in order, as "name show", "name hide", "name close" and "name z"
// (raised or lowered). Watched from the application, so that a window made
// during a click (an information window on its first opening) is seen from
// its first step.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace wsteps {

class WindowSteps : public QObject
{
public:
    QStringList steps;

    WindowSteps() { qApp->installEventFilter(this); }
    ~WindowSteps() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        static const QStringList windows{"quorvane", "openingWindow", "instructions", "selfExplore",
                                         "exploreWorld", "aboutWindow"};
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || !windows.contains(widget->objectName()))
            return false;
        const char *what = nullptr;
        switch (event->type()) {
        case QEvent::Show: what = "show"; break;
        case QEvent::Hide: what = "hide"; break;
        case QEvent::Close: what = "close"; break;
        case QEvent::ZOrderChange: what = "z"; break;
        default: break;
        }
        if (what)
            steps << widget->objectName() + QLatin1Char(' ') + QLatin1String(what);
        return false;
    }
};

} // namespace wsteps
