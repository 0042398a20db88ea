#pragma once
// Form III: the shadows panel, the game play panels and the colour pages.
// Every widget of these regions is one row of a table (form_rows.h); a
// container's children follow it in its own table, and stacking is given by
// name lists.

#include "form_rows.h"

namespace Ui { class quorvane; }
class QWidget;

namespace qvform {
namespace f3 {

// The regions of form III.
void buildShadowsPanel(Ui::quorvane &ui, QWidget *central);
void buildGamePlayPanels(Ui::quorvane &ui, QWidget *central);
void buildColourTabs(Ui::quorvane &ui, QWidget *central);

// The texts of the game play region's gradient block.
void retranslateGamePlayBlock(Ui::quorvane &ui);

} // namespace f3
} // namespace qvform
