#pragma once

#include <Qt>

class QMainWindow;
class QWidget;
class openingWindow;
class instructions;
class selfExplore;
class exploreWorld;
class aboutWindow;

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

} // namespace strovic

// Connects the buttons of the start screen and of the four information
// windows to the windows they show, hide, raise and lower, and "Start" to
// `mainWindow`'s openQuorvane() slot. The slots of one signal run in the order
// of connection, and the navigation depends on that order: "Start" must show
// the main window before the start screen closes, or closing the start screen
// would end the program.
void wireSecondaryWindows(QMainWindow *mainWindow, openingWindow *opening, instructions *help,
                          selfExplore *explore, exploreWorld *links, aboutWindow *about);
