#pragma once

#include <Qt>

#include <functional>

class QMainWindow;
class QWidget;
class openingWindow;

namespace strovic {

// A title bar with the title only: no system menu, no minimise, maximise or
// close button. The information windows are left through their own
// "Close Window" buttons.
constexpr Qt::WindowFlags informationWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

// The flag icon of the program, shared by the main window, the start screen
// and the help window.
extern const char *const windowIconPath;

// Moves the window so that the centre of its frame is the centre of the
// primary screen's available area (the screen less task bars and docks);
// a window larger than that area is placed at its top-left corner along the
// side where it does not fit.
void centerOnScreen(QWidget *window);

// Gives an information window its title bar and keeps it from ending the
// program when the window manager closes it while the main window is still
// hidden: only the start screen and the main window decide when the program
// ends.
void makeInformationWindow(QMainWindow *window);

// Makes an information window, a child of `mainWindow`, and connects its
// "Close Window" button: the help window's hides it; the other three also
// hand the screen back to `opening`, the start screen (hiding and showing it
// again brings it to the top). Defined for the four information windows.
template <class Window>
Window *newInformationWindow(QMainWindow *mainWindow, openingWindow *opening);

// Gives back an information window, made on the first call.
using InformationWindowMaker = std::function<QWidget *()>;

} // namespace strovic

// Connects the buttons of the start screen to the windows they show, hide,
// raise and lower, and "Start" to `mainWindow`'s openQuorvane() slot. Each
// information window is asked of its maker when its button is pressed: it is
// made then, the first time, rather than with the main window, since many
// learners never open it. The slots of one signal run in the order of
// connection, and the navigation depends on that order: "Start" must show the
// main window before the start screen closes, or closing the start screen
// would end the program.
void wireSecondaryWindows(QMainWindow *mainWindow, openingWindow *opening,
                          const strovic::InformationWindowMaker &help,
                          const strovic::InformationWindowMaker &explore,
                          const strovic::InformationWindowMaker &links,
                          const strovic::InformationWindowMaker &about);
