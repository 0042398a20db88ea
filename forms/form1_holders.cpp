// Widgets parked below the window: the settings holders, the string table,
// the tip texts and a few labels nothing shows.

#include "form_kit.h"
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

constexpr int AC = Qt::AlignCenter;
constexpr int AL = Qt::AlignLeft;
constexpr int AB = Qt::AlignBottom;
constexpr int AV = Qt::AlignVCenter;

using K = Kind;
constexpr K Label = K::Label;
constexpr K PushButton = K::PushButton;
constexpr K Radio = K::Radio;
constexpr K Frame = K::Frame;
constexpr K GroupBox = K::GroupBox;
constexpr K Slider = K::Slider;

constexpr Look kRadio = Look().noFocus();
constexpr Look kDirectionRadio =
    Look().withFont(FontSpec("MS Shell Dlg 2", 9).plainWeight()).noFocus().sheet(kSheetDirectionRadio);
constexpr Look kLetterSetRadio = Look().noFocus().sheet(kSheetLetterSetRadio);

// Blue text on a grey-to-white vertical gradient, the same in every group.
void directionHolderBefore(QWidget *w)
{
    QPalette palette;
    const QBrush blue(QColor(0, 0, 255));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setSpread(QGradient::PadSpread);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(224, 224, 224));
    gradient.setColorAt(1, QColor(255, 255, 255));
    const QBrush fill(gradient);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, blue);
        palette.setBrush(group, QPalette::Button, fill);
        palette.setBrush(group, QPalette::Text, blue);
        palette.setBrush(group, QPalette::ButtonText, blue);
        palette.setBrush(group, QPalette::Base, fill);
        palette.setBrush(group, QPalette::Window, fill);
    }
    w->setPalette(palette);
}

void demoSliderAfter(QWidget *w)
{
    auto *slider = static_cast<QSlider *>(w);
    slider->setMinimum(0);
    slider->setMaximum(1);
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(2);
}

const Row kHolders[] = {
    // Direction of the match game and the tutorials.
    {"groupBox", GroupBox, nullptr, {10, 778, 208, 107},
     Look().enable(true).tracking().noFocus().sheet(kSheetGroupBox), directionHolderBefore},
    {"rbForward_2", Radio, "groupBox", {17, 22, 121, 21}, kDirectionRadio},
    {"rbReverse_2", Radio, "groupBox", {18, 46, 101, 21}, kDirectionRadio},
    {"rbRandom_2", Radio, "groupBox", {14, 68, 191, 21}, Look().noFocus().sheet(kSheetDirectionRadio)},

    // Letter set.
    {"letCharBoth", GroupBox, nullptr, {838, 808, 167, 161}, Look()},
    {"rbVowels", Radio, "letCharBoth", {24, 18, 82, 17}, kLetterSetRadio},
    {"rbConsonants", Radio, "letCharBoth", {24, 38, 107, 17}, kLetterSetRadio},
    {"rbAll", Radio, "letCharBoth", {28, 60, 51, 17}, kLetterSetRadio},
    {"rbVarious", Radio, "letCharBoth", {28, 90, 89, 17}, kLetterSetRadio},
    {"rbNumberLine", Radio, "letCharBoth", {26, 120, 117, 17}, kLetterSetRadio},

    // Wallpaper picture alignment.
    {"frame", Frame, nullptr, {32, 1026, 277, 107},
     Look().sheet(kSheetAlignmentFrame).shape(QFrame::StyledPanel).shadow(QFrame::Raised)},
    {"label_2", Label, "frame", {8, -2, 69, 21}, Look().sheet(kSheetAlignmentCaption)},
    {"leftTop", Radio, "frame", {7, 20, 65, 17}, kRadio.check(true)},
    {"middleTop", Radio, "frame", {92, 18, 82, 17}, kRadio},
    {"rightTop", Radio, "frame", {184, 16, 82, 17}, kRadio},
    {"alignLeft", Radio, "frame", {7, 47, 47, 17}, kRadio},
    {"alignCenter", Radio, "frame", {92, 47, 57, 17}, kRadio},
    {"alignRight", Radio, "frame", {184, 47, 47, 17}, kRadio},
    {"leftBottom", Radio, "frame", {7, 72, 79, 17}, kRadio},
    {"middleBottom", Radio, "frame", {92, 72, 87, 17}, kRadio},
    {"rightBottom", Radio, "frame", {184, 72, 89, 17}, kRadio},

    // Tutorial markers.
    {"gbPushButtons", GroupBox, nullptr, {722, 902, 115, 377}, Look()},
    {"forAll", Radio, "gbPushButtons", {8, 16, 82, 17}, kRadio},
    {"forVow", Radio, "gbPushButtons", {-4, 58, 82, 17}, kRadio},
    {"forCon", Radio, "gbPushButtons", {-2, 72, 82, 17}, kRadio},
    {"forVar", Radio, "gbPushButtons", {2, 106, 82, 17}, kRadio},
    {"forNum", Radio, "gbPushButtons", {2, 122, 82, 17}, kRadio},
    {"revVow", Radio, "gbPushButtons", {-2, 152, 82, 17}, kRadio},
    {"revCon", Radio, "gbPushButtons", {0, 170, 82, 17}, kRadio},
    {"revAll", Radio, "gbPushButtons", {2, 186, 82, 17}, kRadio},
    {"revVar", Radio, "gbPushButtons", {8, 204, 82, 17}, kRadio},
    {"revNum", Radio, "gbPushButtons", {6, 218, 82, 17}, kRadio},
    {"ranVow", Radio, "gbPushButtons", {4, 246, 82, 17}, kRadio},
    {"ranCon", Radio, "gbPushButtons", {6, 262, 82, 17}, kRadio},
    {"ranAll", Radio, "gbPushButtons", {8, 280, 82, 17}, kRadio},
    {"ranVar", Radio, "gbPushButtons", {10, 296, 82, 17}, kRadio},
    {"ranNum", Radio, "gbPushButtons", {6, 310, 82, 17}, kRadio},
    {"fvRo", Radio, "gbPushButtons", {6, 330, 82, 17}, kRadio},
    {"fvCo", Radio, "gbPushButtons", {8, 346, 97, 17}, kRadio},

    // The string table's group box; the table itself is built below.
    {"wordList", GroupBox, nullptr, {358, 874, 357, 300}, Look().sheet(kSheetWordList)},

    // Letter tips.
    {"mes1", Label, nullptr, {576, 770, 134, 55}, Look().sheet(kSheetMes1)},
    {"mes2", Label, nullptr, {254, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes3", Label, nullptr, {414, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes4", Label, nullptr, {558, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes5", Label, nullptr, {644, 750, 136, 86}, Look().sheet(kSheetTipBox)},
    {"mes6", Label, nullptr, {814, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes7", Label, nullptr, {976, 750, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes8", Label, nullptr, {150, 770, 134, 86}, Look().sheet(kSheetTipBox)},
    {"mes9", Label, nullptr, {448, 770, 134, 86}, Look().sheet(kSheetTipBox)},

    // Parked widgets that nothing reads or shows.
    {"pbReverseVowels", PushButton, nullptr, {674, 842, 30, 25}, Look().noFocus()},
    {"pbRandomVowels", PushButton, nullptr, {704, 842, 50, 25}, Look().noFocus()},
    {"pbForwardVowels", PushButton, nullptr, {754, 842, 30, 25}, Look().noFocus()},
    {"rVowels", Label, nullptr, {678, 900, 57, 18}, Look().sheet(kSheetRVowels)},
    {"shieldVowels", Label, nullptr, {672, 900, 122, 42}, Look().sheet(kSheetShieldVowels).shape(QFrame::NoFrame)},
    {"cake2", Label, nullptr, {800, 800, 75, 49},
     Look().sheet(kSheetCake2).pix(":/new/prefix1/jalebiYum.png").scaled(false).align(AL | AB)},
    {"label_25", Label, nullptr, {72, 894, 141, 35}, Look().sheet(kSheetLabel25).pix(":/new/prefix1/keyboard.png").scaled(true)},
    {"mouse_13", Label, nullptr, {122, 959, 75, 49},
     Look().withFont(FontSpec("Wingdings", 50).plainWeight()).tracking().sheet(kSheetMouse13).scaled(true).align(AL | AV)},
    {"label_10", Label, nullptr, {1000, 806, 397, 117}, Look().sheet(kSheetLabel10)},
    {"demoSlider", Slider, nullptr, {948, 762, 139, 19},
     Look().withFont(FontSpec(nullptr, 12)).tracking().noFocus(), nullptr, demoSliderAfter},
    {"imgBack", Label, nullptr, {1200, 980, 928, 298},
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
    if (row > 98)
        return false;
    return column == 0 || (row != 65 && row != 66);
}

void buildStringTable(Ui::quorvane &ui)
{
    QTableWidget *table = make<QTableWidget>(ui.wordList, "table", QRect(22, 32, 327, 221));
    bind(ui, "table", table);
    table->setFocusPolicy(Qt::NoFocus);
    if (table->columnCount() < 2)
        table->setColumnCount(2);
    if (table->rowCount() < 100)
        table->setRowCount(100);
    for (int row = 0; row < 100; ++row)
        for (int column = 0; column < 2; ++column)
            if (stringTableHasItem(row, column))
                table->setItem(row, column, new QTableWidgetItem());

    QFont italicOff;
    italicOff.setItalic(false);
    table->item(0, 1)->setFont(italicOff);
    table->item(1, 1)->setFont(italicOff);
    const Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;
    table->item(13, 0)->setTextAlignment(rightCentred);
    QBrush noFill(QColor(0, 0, 0));
    noFill.setStyle(Qt::NoBrush);
    table->item(13, 0)->setBackground(noFill);
    table->item(13, 1)->setTextAlignment(rightCentred);
    QFont size9;
    size9.setPointSize(9);
    table->item(26, 1)->setFont(size9);
    table->item(44, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->item(44, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    table->setDragEnabled(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setRowCount(100);
    table->setColumnCount(2);
}

} // namespace

void buildHolders(Ui::quorvane &ui, QWidget *central)
{
    // Children follow their container; the table goes into wordList before
    // the tips are built.
    for (const Row &row : kHolders) {
        buildRow(ui, central, row);
        if (std::strcmp(row.name, "wordList") == 0)
            buildStringTable(ui);
    }
}

} // namespace qvform
