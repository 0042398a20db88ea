// Widgets parked below the window: the settings holders, the string table,
// the tip texts and a few labels nothing shows.

#include "form_rows.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLinearGradient>
#include <QPalette>
#include <QSlider>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <cstring>

namespace qvform {

namespace {

// Focus is turned off and nothing else is set. It is used by the alignment radios and all the
// tutorial markers; leftTop adds check(true) to it.
constexpr Look kRadio = Look().noFocus();
// Used by rbForward_2 and rbReverse_2 only. rbRandom_2 sets the same sheet and noFocus but no
// font, so it keeps the default font.
constexpr Look kDirectionRadio =
    Look().withFont(FontSpec("MS Shell Dlg 2", 9).plainWeight()).noFocus().sheet(kSheetDirectionRadio);
// Shared by all five radios in letCharBoth.
constexpr Look kLetterSetRadio = Look().noFocus().sheet(kSheetLetterSetRadio);

// Blue text on a grey-to-white vertical gradient, the same in every group.
void directionHolderBefore(QWidget *w)
{
    // Attached only to the groupBox row. Every role it sets is given the same brush in all three
    // colour groups, so the box looks the same whether the window is active, inactive or disabled.
    QPalette palette;
    const QBrush blue(QColor(0, 0, 255));
    // The gradient runs from (0, 0) to (0, 1). In the object-bounding mode set below, these are
    // fractions of the painted area, so the gradient always spans the full height, grey at the top
    // and white at the bottom, whatever the box's size.
    QLinearGradient gradient(0, 0, 0, 1);
    // With pad spread, anything outside the 0–1 range takes the nearest end colour instead of
    // repeating the gradient.
    gradient.setSpread(QGradient::PadSpread);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(224, 224, 224));
    gradient.setColorAt(1, QColor(255, 255, 255));
    // One gradient brush serves as Button, Base and Window, so backgrounds, buttons and input
    // areas all get the same fill.
    const QBrush fill(gradient);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, blue);
        palette.setBrush(group, QPalette::Button, fill);
        palette.setBrush(group, QPalette::Text, blue);
        palette.setBrush(group, QPalette::ButtonText, blue);
        palette.setBrush(group, QPalette::Base, fill);
        palette.setBrush(group, QPalette::Window, fill);
    }
    // Replaces the widget's palette with this one. Roles not set above fall back to the palette's
    // defaults.
    w->setPalette(palette);
}

// The demo switch: two positions, ticks under it.
constexpr Range kDemoSlider = Range().min(0).max(1).orient(Qt::Horizontal).ticks(QSlider::TicksBelow).interval(2);

// Each top-level row here has a y of 750 or more, below the 695-pixel-high wallpaper of the game
// area, so these widgets exist without being visible. Rows wrapped in in(…) give offsets inside
// their container and must follow that container's row.
const Row kHolders[] = {
    // Direction of the match game and the tutorials.
    {Kind::GroupBox, "groupBox", {10, 778, 208, 107},
     Look().enable(true).tracking().noFocus().sheet(kSheetGroupBox), {}, directionHolderBefore},
    in("groupBox", {Kind::Radio, "rbForward_2", {17, 22, 121, 21}, kDirectionRadio}),
    in("groupBox", {Kind::Radio, "rbReverse_2", {18, 46, 101, 21}, kDirectionRadio}),
    in("groupBox", {Kind::Radio, "rbRandom_2", {14, 68, 191, 21}, Look().noFocus().sheet(kSheetDirectionRadio)}),

    // Letter set.
    {Kind::GroupBox, "letCharBoth", {838, 808, 167, 161}, Look()},
    in("letCharBoth", {Kind::Radio, "rbVowels", {24, 18, 82, 17}, kLetterSetRadio}),
    in("letCharBoth", {Kind::Radio, "rbConsonants", {24, 38, 107, 17}, kLetterSetRadio}),
    in("letCharBoth", {Kind::Radio, "rbAll", {28, 60, 51, 17}, kLetterSetRadio}),
    in("letCharBoth", {Kind::Radio, "rbVarious", {28, 90, 89, 17}, kLetterSetRadio}),
    in("letCharBoth", {Kind::Radio, "rbNumberLine", {26, 120, 117, 17}, kLetterSetRadio}),

    // Wallpaper picture alignment.
    {Kind::Frame, "frame", {32, 1026, 277, 107},
     Look().sheet(kSheetAlignmentFrame).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    in("frame", {Kind::Label, "label_2", {8, -2, 69, 21}, Look().sheet(kSheetAlignmentCaption)}),
    in("frame", {Kind::Radio, "leftTop", {7, 20, 65, 17}, kRadio.check(true)}),
    in("frame", {Kind::Radio, "middleTop", {92, 18, 82, 17}, kRadio}),
    in("frame", {Kind::Radio, "rightTop", {184, 16, 82, 17}, kRadio}),
    in("frame", {Kind::Radio, "alignLeft", {7, 47, 47, 17}, kRadio}),
    in("frame", {Kind::Radio, "alignCenter", {92, 47, 57, 17}, kRadio}),
    in("frame", {Kind::Radio, "alignRight", {184, 47, 47, 17}, kRadio}),
    in("frame", {Kind::Radio, "leftBottom", {7, 72, 79, 17}, kRadio}),
    in("frame", {Kind::Radio, "middleBottom", {92, 72, 87, 17}, kRadio}),
    in("frame", {Kind::Radio, "rightBottom", {184, 72, 89, 17}, kRadio}),

    // Tutorial markers.
    {Kind::GroupBox, "gbPushButtons", {722, 902, 115, 377}, Look()},
    in("gbPushButtons", {Kind::Radio, "forAll", {8, 16, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "forVow", {-4, 58, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "forCon", {-2, 72, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "forVar", {2, 106, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "forNum", {2, 122, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "revVow", {-2, 152, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "revCon", {0, 170, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "revAll", {2, 186, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "revVar", {8, 204, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "revNum", {6, 218, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "ranVow", {4, 246, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "ranCon", {6, 262, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "ranAll", {8, 280, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "ranVar", {10, 296, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "ranNum", {6, 310, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "fvRo", {6, 330, 82, 17}, kRadio}),
    in("gbPushButtons", {Kind::Radio, "fvCo", {8, 346, 97, 17}, kRadio}),

    // The string table's group box; the table itself is built below.
    {Kind::GroupBox, "wordList", {358, 874, 357, 300}, Look().sheet(kSheetWordList)},

    // Letter tips.
    {Kind::Label, "mes1", {576, 770, 134, 55}, Look().sheet(kSheetMes1)},
    {Kind::Label, "mes2", {254, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes3", {414, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes4", {558, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes5", {644, 750, 136, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes6", {814, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes7", {976, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes8", {150, 770, 134, 86}, Look().sheet(kSheetTipBox)},
    {Kind::Label, "mes9", {448, 770, 134, 86}, Look().sheet(kSheetTipBox)},

    // Parked widgets that nothing reads or shows.
    {Kind::PushButton, "pbReverseVowels", {674, 842, 30, 25}, Look().noFocus()},
    {Kind::PushButton, "pbRandomVowels", {704, 842, 50, 25}, Look().noFocus()},
    {Kind::PushButton, "pbForwardVowels", {754, 842, 30, 25}, Look().noFocus()},
    {Kind::Label, "rVowels", {678, 900, 57, 18}, Look().sheet(kSheetRVowels)},
    {Kind::Label, "shieldVowels", {672, 900, 122, 42}, Look().sheet(kSheetShieldVowels).shape(QFrame::NoFrame)},
    {Kind::Label, "cake2", {800, 800, 75, 49},
     Look().sheet(kSheetCake2).pix(":/new/prefix1/jalebiYum.png").scaled(false).align(AL | AB)},
    {Kind::Label, "label_25", {72, 894, 141, 35}, Look().sheet(kSheetLabel25).pix(":/new/prefix1/keyboard.png").scaled(true)},
    {Kind::Label, "mouse_13", {122, 959, 75, 49},
     Look().withFont(FontSpec("Wingdings", 50).plainWeight()).tracking().sheet(kSheetMouse13).scaled(true).align(AL | AV)},
    {Kind::Label, "label_10", {1000, 806, 397, 117}, Look().sheet(kSheetLabel10)},
    {Kind::Slider, "demoSlider", {948, 762, 139, 19},
     Look().withFont(FontSpec(nullptr, 12)).tracking().noFocus(), kDemoSlider},
    {Kind::Label, "imgBack", {1200, 980, 928, 298},
     Look()
         .disabled()
         .withFont(FontSpec("Calibri"))
         .tracking()
         .drops()
         .autoFillBg(false)
         .sheet(kSheetImgBack)
         .shape(QFrame::Box)
         .scaled(true)
         .align(AC)
         .wrap(true)},
};

// Rows 0..98 have an item in column 0, column 1 lacks rows 65 and 66; row 99
// has none.
bool stringTableHasItem(int row, int column)
{
    // Rows 99 and above get no item. buildStringTable only asks for rows 0 to 99, so row 99 is the
    // only empty row.
    if (row > 98)
        return false;
    // Column 0 always has an item. Any other column lacks only rows 65 and 66. For example, (65,
    // 0) returns true, (65, 1) returns false, and (99, 0) returns false. That gives 99 + 97 = 196
    // items.
    return column == 0 || (row != 65 && row != 66);
}

// Needs ui.wordList to exist already, because the table is made as its child. buildHolders
// therefore calls this right after the wordList row is built.
void buildStringTable(Ui::quorvane &ui)
{
    // The rectangle is relative to the wordList group box, not to central.
    QTableWidget *table = make<QTableWidget>(ui.wordList, "table", QRect(22, 32, 327, 221));
    bind(ui, "table", table);
    table->setFocusPolicy(Qt::NoFocus);
    // The table is only grown, never shrunk, before items are placed: the 2 columns and 100 rows
    // must exist for setItem to put items into them.
    if (table->columnCount() < 2)
        table->setColumnCount(2);
    if (table->rowCount() < 100)
        table->setRowCount(100);
    // Each of the 200 cells is checked, and a fresh empty item is placed only where
    // stringTableHasItem allows.
    for (int row = 0; row < 100; ++row)
        for (int column = 0; column < 2; ++column)
            if (stringTableHasItem(row, column))
                table->setItem(row, column, new QTableWidgetItem());

    // A default font with only italic turned off explicitly, applied to the second column of the
    // first two rows.
    QFont italicOff;
    italicOff.setItalic(false);
    // item() returns null for a cell without an item. Rows 0, 1, 13, 26 and 44 have items in both
    // columns under stringTableHasItem. Changing that rule to leave one of these cells empty would
    // make these calls dereference null.
    table->item(0, 1)->setFont(italicOff);
    table->item(1, 1)->setFont(italicOff);
    const Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;
    table->item(13, 0)->setTextAlignment(rightCentred);
    // The black colour has no visible effect because the style is NoBrush. Item (13, 0) gets a
    // background brush that paints nothing.
    QBrush noFill(QColor(0, 0, 0));
    noFill.setStyle(Qt::NoBrush);
    table->item(13, 0)->setBackground(noFill);
    table->item(13, 1)->setTextAlignment(rightCentred);
    // A default font with only the point size set to 9, used for item (26, 1).
    QFont size9;
    size9.setPointSize(9);
    table->item(26, 1)->setFont(size9);
    table->item(44, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->item(44, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Items can be dragged out and dropped in. Contiguous selection limits the selection to one
    // unbroken range of cells.
    table->setDragEnabled(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The counts already match, so the items placed above are kept. Setting smaller counts here
    // would delete the rows or columns past the new size, along with their items.
    table->setRowCount(100);
    table->setColumnCount(2);
}

} // namespace

// Builds every row of kHolders in array order as children of central or of their container.
void buildHolders(Ui::quorvane &ui, QWidget *central)
{
    // Children follow their container; the table goes into wordList before
    // the tips are built.
    for (const Row &row : kHolders) {
        // Each row is built in turn, so a container is always made before the in(…) rows that
        // follow it.
        buildRow(ui, central, row);
        // Exact match on the row's name, which only one row has, so the table is built exactly
        // once. Renaming that row would leave the table unbuilt.
        if (std::strcmp(row.name, "wordList") == 0)
            buildStringTable(ui);
    }
}

} // namespace qvform
