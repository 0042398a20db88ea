#pragma once
// The region builders of the main window form. setupUi calls the builders in
// order, then the central raise list, then retranslateUi, which calls the
// text steps of each region.

class QString;
class QWidget;
namespace Ui { class quorvane; }

namespace qvform {

// The main window's style sheet, one rule per selector of each rule family.
QString windowStyleSheet();

// Form I: game area, hidden holders, keyboard, ABC bar, line bars.
void buildGameArea(Ui::quorvane &ui, QWidget *central);
void buildHolders(Ui::quorvane &ui, QWidget *central);
void buildKeyboard(Ui::quorvane &ui, QWidget *central);
void buildAbcBar(Ui::quorvane &ui, QWidget *central);
void buildLineBars(Ui::quorvane &ui, QWidget *central);

void retranslateKeyboard(Ui::quorvane &ui);
void retranslateAbcBar(Ui::quorvane &ui);
void retranslateGameArea(Ui::quorvane &ui);
void retranslateHolders(Ui::quorvane &ui);
void retranslateStringTable(Ui::quorvane &ui);

// The central widget's raise list: every child of `central` raised once.
void raiseCentralChildren(Ui::quorvane &ui, QWidget *central);

// Form II: options menu, font/audio/keyboard-effect panels, line highlight
// panel and tab shield, photos and wallpaper, loose option controls.
void buildFormII(Ui::quorvane &ui, QWidget *central);
void retranslateFormII(Ui::quorvane &ui);

// Form III: shadows, game play panels, colour tabs.
void buildFormIII(Ui::quorvane &ui, QWidget *central);
void retranslateFormIII(Ui::quorvane &ui);

} // namespace qvform
