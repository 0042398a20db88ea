#pragma once

#include <functional>

class QApplication;

namespace strovic {

// The program's whole life: application object, splash screen, main window,
// event loop. `beforeLoop` lets a test build attach its probe; the shipped
// program passes nothing.
int runProgram(int argc, char **argv, const std::function<void(QApplication &)> &beforeLoop = {});

} // namespace strovic
