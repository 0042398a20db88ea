#pragma once
// Data rows of form III (shadows panel, game play panels, colour pages) and
// the few routines that turn them into widgets. Every widget of these regions
// is one row: its class, object name, geometry and settings; a container's
// children follow it in its own table, and stacking is given by name lists.

#include "form_kit.h"

#include <QFrame>
#include <QRect>

#include <climits>
#include <cstddef>

namespace Ui { class quorvane; }
class QSlider;
class QSpinBox;

namespace qvform {
namespace f3 {

enum class K : unsigned char { Label, Frame, Radio, Check, Slider, Spin, Push };

// The class's own settings of a slider, applied after the common ones in the
// order minimum, maximum, single step, page step, value, slider position,
// orientation, inverted appearance, inverted controls, tick position, tick
// interval; only the settings that are named are applied.
struct SliderSpec {
    static constexpr int Unset = INT_MIN;
    int minimum = Unset;
    int maximum = Unset;
    int singleStep = Unset;
    int pageStep = Unset;
    int value = Unset;
    int position = Unset;
    int orientation = 0; // Qt::Orientation, 0: not set
    int invertedAppearance = -1;
    int invertedControls = -1;
    int tickPosition = -1; // QSlider::TickPosition
    int tickInterval = Unset;

    constexpr SliderSpec min(int v) const { SliderSpec s = *this; s.minimum = v; return s; }
    constexpr SliderSpec max(int v) const { SliderSpec s = *this; s.maximum = v; return s; }
    constexpr SliderSpec single(int v) const { SliderSpec s = *this; s.singleStep = v; return s; }
    constexpr SliderSpec page(int v) const { SliderSpec s = *this; s.pageStep = v; return s; }
    constexpr SliderSpec val(int v) const { SliderSpec s = *this; s.value = v; return s; }
    constexpr SliderSpec pos(int v) const { SliderSpec s = *this; s.position = v; return s; }
    constexpr SliderSpec orient(Qt::Orientation o) const { SliderSpec s = *this; s.orientation = o; return s; }
    constexpr SliderSpec invApp(bool on) const { SliderSpec s = *this; s.invertedAppearance = on; return s; }
    constexpr SliderSpec invCtl(bool on) const { SliderSpec s = *this; s.invertedControls = on; return s; }
    constexpr SliderSpec ticks(int p) const { SliderSpec s = *this; s.tickPosition = p; return s; }
    constexpr SliderSpec interval(int v) const { SliderSpec s = *this; s.tickInterval = v; return s; }
};

// The class's own settings of a spin box: read-only, minimum, maximum, value.
struct SpinSpec {
    int readOnly = -1;
    int minimum = SliderSpec::Unset;
    int maximum = SliderSpec::Unset;
    int value = SliderSpec::Unset;
};

struct Row {
    K kind;
    const char *name;
    QRect geometry;
    Look look;
    const SliderSpec *slider = nullptr;
    const SpinSpec *spin = nullptr;
    // A shadow group's corner frame: its four corner radios and four corner
    // pictures are built right after it, named with this suffix.
    const char *corners = nullptr;
};

// Creates the widget of one row under `parent`, binds it to its member and
// applies its settings. Buttons and sliders take no focus, spin boxes take it
// by click, unless the row says otherwise.
QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row);
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n);
template <std::size_t N>
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row (&rows)[N]) { buildRows(ui, parent, rows, N); }

// A corner frame's eight widgets: the radios of the four corners (bottom-right
// checked) and the four corner pictures between them.
void buildCorners(Ui::quorvane &ui, QWidget *frame, const char *suffix);

// Raises the named widgets in list order: their final stacking, bottom to top.
void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n);
template <std::size_t N>
void raiseInOrder(const Ui::quorvane &ui, const char *const (&names)[N]) { raiseInOrder(ui, names, N); }

// The regions of form III.
void buildShadowsPanel(Ui::quorvane &ui, QWidget *central);
void buildGamePlayPanels(Ui::quorvane &ui, QWidget *central);
void buildColourTabs(Ui::quorvane &ui, QWidget *central);

// The texts of the game play region's gradient block.
void retranslateGamePlayBlock(Ui::quorvane &ui);

} // namespace f3
} // namespace qvform
