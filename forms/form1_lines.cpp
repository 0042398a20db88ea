// Line highlight bars (full height and full width), the separator lines of
// the top strip and right column, and the two strokes of the screen lines.

#include "form_rows.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>

namespace qvform {

namespace {

constexpr Look kColumnBar = Look().sheet(kSheetBlueBar);
constexpr Look kVLine = Look().shape(QFrame::VLine).shadow(QFrame::Sunken).lineW(1).midLineW(0);
constexpr Look kHLine = Look().shape(QFrame::HLine).shadow(QFrame::Sunken).lineW(1).midLineW(0);

const Row kLines[] = {
    // Column bars, first series: the digit row and the home row.
    {Kind::Label, "v1", {186, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v2", {246, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v3", {310, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v4", {372, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v5", {438, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v6", {496, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v7", {558, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v8", {620, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v9", {682, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v10", {744, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v11", {806, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v12", {868, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v13", {930, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v14", {992, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v15", {1040, 0, 5, 695}, kColumnBar},
    // Second series: the top row and the bottom row (no bar 13).
    {Kind::Label, "v1_2", {278, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v2_2", {338, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v3_2", {402, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v4_2", {464, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v5_2", {528, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v6_2", {588, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v7_2", {650, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v8_2", {712, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v9_2", {774, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v10_2", {836, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v11_2", {898, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v12_2", {960, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v14_2", {1084, 0, 5, 695}, kColumnBar},
    {Kind::Label, "v15_2", {1132, 0, 5, 695}, kColumnBar},
    // Row bars: `_2` through the upper legends, without suffix through the lower.
    {Kind::Label, "h1_2", {0, 404, 1211, 5}, Look().sheet(kSheetRowBar1)},
    {Kind::Label, "h1", {0, 434, 1211, 5}, Look().sheet(kSheetRowBar1)},
    {Kind::Label, "h2_2", {0, 463, 1211, 5}, Look().sheet(kSheetRowBar2)},
    {Kind::Label, "h2", {0, 494, 1211, 5}, Look().sheet(kSheetRowBar2)},
    {Kind::Label, "h3_2", {0, 524, 1211, 5}, Look().sheet(kSheetRowBar3)},
    {Kind::Label, "h3", {0, 556, 1211, 5}, Look().sheet(kSheetRowBar3)},
    {Kind::Label, "h4_2", {0, 584, 1211, 5}, Look().sheet(kSheetRowBar4)},
    {Kind::Label, "h4", {0, 614, 1211, 5}, Look().sheet(kSheetRowBar4)},
    // Separator lines.
    {Kind::Frame, "vl1_8", {408, 3, 21, 95}, kVLine},
    {Kind::Frame, "vl1_9", {612, 3, 21, 95}, kVLine},
    {Kind::Frame, "vl1_10", {844, 3, 21, 95}, kVLine},
    {Kind::Frame, "vl1_13", {1098, 28, 14, 81}, kVLine},
    {Kind::Frame, "vl1_11", {1016, 112, 168, 20}, kHLine},
    {Kind::Frame, "vl1_14", {1016, 196, 168, 20}, kHLine},
    // The screen lines beside "Lines".
    {Kind::Label, "lineScreen1", {914, 90, 14, 2}, Look().sheet(kSheetBlueBar)},
    {Kind::Label, "lineScreen2", {916, 86, 2, 16}, Look().sheet(kSheetBlueBar)},
};

} // namespace

void buildLineBars(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kLines);
}

} // namespace qvform
