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

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <utility>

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

namespace {

// An information window's "Close Window" button, and whether it hands the
// screen back to the start screen.
struct ExitButton {
    QAbstractButton *button;
    bool handsBack;
};

// The help window opens beside the start screen and leaves it where it is.
ExitButton exitButtonOf(instructions *help)
{
    return {help->ui->mgExitButton, false};
}

ExitButton exitButtonOf(selfExplore *explore)
{
    return {explore->ui->seExitbutton, true};
}

ExitButton exitButtonOf(exploreWorld *links)
{
    return {links->ui->etwExitButton, true};
}

ExitButton exitButtonOf(aboutWindow *about)
{
    return {about->ui->awExitButton, true};
}

} // namespace

template <class Window>
Window *newInformationWindow(QMainWindow *mainWindow, openingWindow *opening)
{
    auto *window = new Window(mainWindow);
    const ExitButton exit = exitButtonOf(window);
    // In this order: the window goes first, then the start screen comes back
    // on top.
    QObject::connect(exit.button, &QAbstractButton::clicked, window, &QWidget::hide);
    if (exit.handsBack) {
        QObject::connect(exit.button, &QAbstractButton::clicked, opening, &QWidget::hide);
        QObject::connect(exit.button, &QAbstractButton::clicked, opening, &QWidget::show);
    }
    return window;
}

template instructions *newInformationWindow<instructions>(QMainWindow *, openingWindow *);
template selfExplore *newInformationWindow<selfExplore>(QMainWindow *, openingWindow *);
template exploreWorld *newInformationWindow<exploreWorld>(QMainWindow *, openingWindow *);
template aboutWindow *newInformationWindow<aboutWindow>(QMainWindow *, openingWindow *);

} // namespace strovic

void wireSecondaryWindows(QMainWindow *mainWindow, openingWindow *opening,
                          const strovic::InformationWindowMaker &help,
                          const strovic::InformationWindowMaker &explore,
                          const strovic::InformationWindowMaker &links,
                          const strovic::InformationWindowMaker &about)
{
    const Ui::openingWindow &ui = *opening->ui;

    // Order matters: see the header.
    QObject::connect(ui.startLearnRussianTyping, SIGNAL(clicked()), mainWindow, SLOT(openQuorvane()));
    QObject::connect(ui.startLearnRussianTyping, SIGNAL(clicked()), opening, SLOT(close()));
    QObject::connect(ui.owExitPushButton, SIGNAL(clicked()), opening, SLOT(close()));

    const std::pair<QAbstractButton *, const strovic::InformationWindowMaker &> opens[] = {
        {ui.openInstructions, help},
        {ui.owInstructionsForSE, explore},
        {ui.owExploreTheWorld, links},
        {ui.owAboutButton, about},
    };
    for (const auto &open : opens) {
        // The window is shown, then the start screen lowered beneath it and
        // the window raised.
        QObject::connect(open.first, &QAbstractButton::clicked, opening,
                         [opening, window = open.second] {
                             QWidget *shown = window();
                             shown->show();
                             opening->lower();
                             shown->raise();
                         });
    }
}
