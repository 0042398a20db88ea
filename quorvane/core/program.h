#pragma once

#include <functional>

class QApplication;

namespace strovic {

// Settings that must be in force before the application object is made.
// A write that meets a file-size limit fails with an error instead of
// ending the program, so that a theme save under such a limit is refused
// like any other failed write and the learner's session goes on (the
// signal's default would end the process on the spot). Every dialog is the
// toolkit's own from birth: a colour dialog built while
// a desktop platform theme (GTK) offers a native one first builds that
// native dialog, which is slow (thirty of them at start-up) and writes the
// desktop's colour-chooser setting into the user's settings, even when the
// dialog is told to be the toolkit's own right afterwards.
void setApplicationAttributes();

// The program's whole life: application object, splash screen, main window,
// event loop. `beforeLoop` lets a test build attach its probe; the shipped
// program passes nothing.
int runProgram(int argc, char **argv, const std::function<void(QApplication &)> &beforeLoop = {});

} // namespace strovic
