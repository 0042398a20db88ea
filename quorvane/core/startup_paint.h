#pragma once

class QWidget;
class quorvane;

namespace strovic {

// Lets the window system show `window`, just shown, and draws it there and
// then (waiting at most two seconds), so that the splash screen shows its
// picture while the main window is being built rather than after. Input
// waits meanwhile.
void drawNow(QWidget &window);

// Shows `window` with its first frame on the screen there and then, without
// turning the event loop: nothing queued (input, timers, posted events)
// runs, so a constructor can show a window, have its first frame go out,
// and carry on.
void showPainted(QWidget &window);

// Every widget asks to be polished (its style and style sheet applied) as
// soon as it is made, so the main window's hidden widgets and the colour
// dialogs would all be polished before the event loop could paint the start
// screen and answer its buttons. A widget is polished anyway when it is
// shown, so those requests can wait: this drops them and polishes every
// widget right after the event loop has painted the start screen. The
// sound module is loaded then too, one turn of the event loop later.
void polishAfterStartScreen(quorvane &window);

// Polishes every widget not polished yet: the main window with its children
// first, then the other windows. Does nothing once all are polished.
void polishEverything(QWidget *mainWindow);

} // namespace strovic
