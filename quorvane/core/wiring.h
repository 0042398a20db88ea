#pragma once
// The connections from the form's controls to the main window's slots, in
// the order they are made. Where one sender's signal has several rows, the
// slots run in row order.

#include <cstddef>

namespace strovic {

struct Wire {
    const char *sender; // object name of a widget of the main window's form
    const char *signal; // signature, e.g. "clicked()"
    const char *slot;   // signature of a slot of the main window
};

const Wire *wiringTable();
std::size_t wiringTableSize();

} // namespace strovic
