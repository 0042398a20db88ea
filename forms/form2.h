#pragma once
// Form II: the options menu, the fonts, audio and key effect panels, the line
// highlight panel and tab shield, the photos and wallpaper panels and the
// loose option controls. Every widget is one row of a table (form_rows.h); a
// container's children stand in a table of their own, built right after the
// container, and stacking is given by name lists.

#include "form_rows.h"
#include "styles_form2.h"

#include <QFrame>
#include <QSlider>

namespace Ui { class quorvane; }

namespace qvform {
struct GradientBlock;
namespace f2 {

// Every slider of these panels is horizontal with its ticks above it.
inline constexpr Range kPanelSlider = Range().orient(Qt::Horizontal).ticks(QSlider::TicksAbove);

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
