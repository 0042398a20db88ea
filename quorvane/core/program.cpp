#include "program.h"

#include "fonts.h"
#include "program_style.h"
#include "quorvane.h"
#include "resources_init.h"
#include "startup_paint.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include <csignal>

namespace strovic {
namespace {
bool anyWindowVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}
} // namespace

void setApplicationAttributes()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

int runProgram(int argc, char **argv, const std::function<void(QApplication &)> &beforeLoop)
{
    setApplicationAttributes();
    // Nothing here draws with OpenGL, yet the X11 platform would load the
    // whole GL stack for the first window, which costs time and memory. A
    // setting of the user's own wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    installProgramStyle();
    initResources();
    installFontStandIns();
    QPixmap splashPicture(QStringLiteral(":/new/prefix1/strovicTypingPelmor.png"));
    QSplashScreen splash(splashPicture);
    splash.show();
    drawNow(splash);
    int result = 0;
    {
        quorvane window;
        polishAfterStartScreen(window);
        // finish() waits for the main window to be exposed, and it never is
        // (the start screen shows instead), so it spins the event loop for
        // a while. An "Exit" pressed then closes the last window before the
        // loop runs and its quit would be lost: entering the loop with no
        // window left would hang the program, so only enter it while one
        // of ours is still on screen.
        splash.finish(&window);
        polishEverything(&window);
        if (beforeLoop)
            beforeLoop(app);
        if (anyWindowVisible())
            result = app.exec();
    }
    return result;
}

} // namespace strovic
