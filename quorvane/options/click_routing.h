#pragma once
// The plain labels of the option panels that act as buttons. A label leaves a
// press unhandled, so the press travels up to the main window, whose
// mousePressEvent asks each route of this table, in order, whether one of its
// labels is under the mouse, and runs every route that matches.

#include <QString>

#include <array>
#include <cstddef>

class quorvane;

namespace strovic {

enum class ClickAction {
    CallSlot,       // runs `slot`
    CheckThenSlot,  // checks the radio button `radio`, then runs `slot`
    SelectColorTab, // tab label `tab` (1..10) of the colour panel becomes the selected one
    FontBoxAway,    // matches when the font box is NOT under the mouse: the box loses the focus
    FontBoxUnder,   // the font box may take the focus by the wheel as well
    GradientSample, // the sample of type `gradientType` of colour region `region`; `slot` is the region's entry
    ColourPreset,   // runs `slot` then `then`, then sets the preset's pending marker `marker` to "0"
    RainbowSwatch,  // runs `slot` while the rainbow background radio is checked, then `then` while the border one is
};

// A slot of the main window with its name, so that the table reads like the
// wiring table and the tests can compare it with the list of routes.
struct ClickSlot {
    const char *name;
    void (quorvane::*run)();
};

struct ClickRoute {
    // Object names in the main window's form; any one under the mouse
    // matches. Unused entries are null.
    std::array<const char *, 3> labels;
    ClickAction action;
    ClickSlot slot; // CallSlot and CheckThenSlot
    int tab;        // SelectColorTab only
    const char *radio = nullptr; // CheckThenSlot only
    int region = 0;              // GradientSample only: 1..8, 27
    int gradientType = 0;        // GradientSample only: 0..5
    ClickSlot then{nullptr, nullptr};        // ColourPreset and RainbowSwatch only
    QString quorvane::*marker = nullptr;     // ColourPreset only
};

const ClickRoute *clickRoutes();
std::size_t clickRouteCount();

} // namespace strovic
