#include "secondary_windows.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include "ui_aboutwindow.h"
#include "ui_exploreworld.h"
#include "ui_instructions.h"
#include "ui_openingwindow.h"
#include "ui_selfexplore.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace strovic {

const char *const windowIconPath = ":/new/prefix1/russianFlag.gif";

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the desktop (a small screen, a large scale
    // factor) keeps its top-left corner, title bar and first controls on
    // it; what does not fit runs off the right and bottom edges.
    window->move(qMax(frame.left(), available.left()), qMax(frame.top(), available.top()));
}

void makeInformationWindow(QMainWindow *window)
{
    window->setWindowFlags(informationWindowFlags);
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace strovic

void wireSecondaryWindows(QMainWindow *mainWindow, openingWindow *opening, instructions *help,
                          selfExplore *explore, exploreWorld *links, aboutWindow *about)
{
    QAbstractButton *const instructionsButton = opening->ui->openInstructions;
    QAbstractButton *const exploreButton = opening->ui->owInstructionsForSE;
    QAbstractButton *const linksButton = opening->ui->owExploreTheWorld;
    QAbstractButton *const aboutButton = opening->ui->owAboutButton;
    QAbstractButton *const startButton = opening->ui->startLearnRussianTyping;

    struct Connection {
        QAbstractButton *button;
        QObject *receiver;
        const char *slot;
    };
    // Order matters: see the header.
    const Connection connections[] = {
        {instructionsButton, help, SLOT(show())},
        {help->ui->mgExitButton, help, SLOT(hide())},
        {startButton, mainWindow, SLOT(openQuorvane())},
        {startButton, opening, SLOT(close())},
        {opening->ui->owExitPushButton, opening, SLOT(close())},

        // The other three information windows hand the screen back to the
        // start screen: hiding and showing it again brings it to the top.
        {exploreButton, explore, SLOT(show())},
        {explore->ui->seExitbutton, explore, SLOT(hide())},
        {explore->ui->seExitbutton, opening, SLOT(hide())},
        {explore->ui->seExitbutton, opening, SLOT(show())},

        {linksButton, links, SLOT(show())},
        {links->ui->etwExitButton, links, SLOT(hide())},
        {links->ui->etwExitButton, opening, SLOT(hide())},
        {links->ui->etwExitButton, opening, SLOT(show())},

        {aboutButton, about, SLOT(show())},
        {about->ui->awExitButton, about, SLOT(hide())},
        {about->ui->awExitButton, opening, SLOT(hide())},
        {about->ui->awExitButton, opening, SLOT(show())},

        {instructionsButton, opening, SLOT(lower())},
        {exploreButton, opening, SLOT(lower())},
        {linksButton, opening, SLOT(lower())},
        {aboutButton, opening, SLOT(lower())},

        {instructionsButton, help, SLOT(raise())},
        {exploreButton, explore, SLOT(raise())},
        {linksButton, links, SLOT(raise())},
        {aboutButton, about, SLOT(raise())},
    };
    for (const Connection &c : connections)
        QObject::connect(c.button, SIGNAL(clicked()), c.receiver, c.slot);
}
