#pragma once
// Data rows of form II: the options menu, the fonts, audio and key effect
// panels, the line highlight panel and tab shield, the photos and wallpaper
// panels and the loose option controls. Every widget is one row (class, object
// name, geometry, settings); a container's children stand in a table of their
// own, built right after the container, and stacking is given by name lists.

#include "form_kit.h"
#include "styles_form2.h"

#include <QFrame>
#include <QRect>

#include <climits>
#include <cstddef>

namespace Ui { class quorvane; }

namespace qvform {
struct GradientBlock;
namespace f2 {

enum class K : unsigned char { Label, Frame, Radio, Check, Push, Slider, Spin, GroupBox, FontCombo };

// A slider's or spin box's own settings. Every slider of these panels is
// horizontal with its ticks above it; the toolkit's defaults (0..99, single
// step 1, page step 10, value 0, no tick interval) hold where nothing is named.
struct Range {
    static constexpr int Unset = INT_MIN;
    int minimum = Unset;
    int maximum = Unset;
    int singleStep = Unset;
    int pageStep = Unset;
    int value = Unset;
    int tickInterval = Unset;

    constexpr Range max(int v) const { Range r = *this; r.maximum = v; return r; }
    constexpr Range min(int v) const { Range r = *this; r.minimum = v; return r; }
    constexpr Range steps(int single, int page) const { Range r = *this; r.singleStep = single; r.pageStep = page; return r; }
    constexpr Range val(int v) const { Range r = *this; r.value = v; return r; }
    constexpr Range interval(int v) const { Range r = *this; r.tickInterval = v; return r; }
};

// A font chooser: not editable, 15 visible items, an index into the installed
// families and, for one of them, a family selected afterwards.
struct FontBox {
    int index;
    const char *family;
};

struct Row {
    K kind;
    const char *name;
    QRect geometry;
    Look look;
    Range range = {};
    const FontBox *fontBox = nullptr;
};

template <std::size_t N>
constexpr std::size_t count(const Row (&)[N]) { return N; }

// Recurring looks.
// A picture of the resource bundle stretched to the label.
inline constexpr Look kPictureLook = Look().scaled();
// Folder icon beside an upload button.
inline constexpr Look kFolderIconLook = Look().pix(":/new/prefix1/iconOpen.gif").scaled();
// Play icon; the pointer entering it plays a sample.
inline constexpr Look kSoundPreviewLook = Look().sheet(kSoundPreview).pix(":/new/prefix1/playLabel.png");
// Sunken line between groups; its shape (HLine, VLine) is given per row.
inline constexpr Look kSeparatorLook = Look().shadow(QFrame::Sunken);
// The amber glyph beside a menu button while its panel is open.
inline constexpr Look kPanelMarkerLook = Look().sheet(kPanelMarker).scaled();
// A colour picker; a press opens a colour dialog.
inline constexpr Look kColorPickerLook = Look().pix(":/new/prefix1/colorPicker.png").scaled();

// Creates the widget of one row under `parent`, binds it to its member and
// applies its settings. Buttons and sliders take no focus, spin boxes take it
// by click.
QWidget *buildRow(Ui::quorvane &ui, QWidget *parent, const Row &row);
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row *rows, std::size_t n);
template <std::size_t N>
void buildRows(Ui::quorvane &ui, QWidget *parent, const Row (&rows)[N]) { buildRows(ui, parent, rows, N); }

// Raises the named widgets in list order: their final stacking, bottom to top.
void raiseInOrder(const Ui::quorvane &ui, const char *const *names, std::size_t n);
template <std::size_t N>
void raiseInOrder(const Ui::quorvane &ui, const char *const (&names)[N]) { raiseInOrder(ui, names, N); }
// Raises the widgets of a table in table order.
void raiseRows(const Ui::quorvane &ui, const Row *rows, std::size_t n);
template <std::size_t N>
void raiseRows(const Ui::quorvane &ui, const Row (&rows)[N]) { raiseRows(ui, rows, N); }

// A table of rows and the container they are built in (nullptr: the central widget).
struct Section {
    const char *parent;
    const Row *rows;
    std::size_t count;
};

// The regions, in the order the form builds them.
void buildOptionsMenu(Ui::quorvane &ui, QWidget *central);
void buildFontsAudioEffects(Ui::quorvane &ui, QWidget *central);
void buildLineHighlight(Ui::quorvane &ui, QWidget *central);
void buildPhotosWallpaper(Ui::quorvane &ui, QWidget *central);
void buildLooseControls(Ui::quorvane &ui, QWidget *central);

// The wallpaper's gradient controls (the block shared with the game play colours).
extern const GradientBlock kWallpaperGradient;

void retranslateOptionsMenu(Ui::quorvane &ui);
void retranslateFontsLines(Ui::quorvane &ui);
void retranslatePicturesSounds(Ui::quorvane &ui);

} // namespace f2
} // namespace qvform
