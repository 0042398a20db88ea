// Line highlight bars (full height and full width), the separator lines of
// the top strip and right column, and the two strokes of the screen lines.

#include "form_kit.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>

namespace qvform {

namespace {

using K = Kind;
constexpr K Label = K::Label;
constexpr K Frame = K::Frame;

constexpr Look kColumnBar = Look().sheet(kSheetBlueBar);
constexpr Look kVLine = Look().shape(QFrame::VLine).shadow(QFrame::Sunken).lineW(1).midLineW(0);
constexpr Look kHLine = Look().shape(QFrame::HLine).shadow(QFrame::Sunken).lineW(1).midLineW(0);

const Row kLines[] = {
    // Column bars, first series: the digit row and the home row.
    {"v1", Label, nullptr, {186, 0, 5, 695}, kColumnBar},
    {"v2", Label, nullptr, {246, 0, 5, 695}, kColumnBar},
    {"v3", Label, nullptr, {310, 0, 5, 695}, kColumnBar},
    {"v4", Label, nullptr, {372, 0, 5, 695}, kColumnBar},
    {"v5", Label, nullptr, {438, 0, 5, 695}, kColumnBar},
    {"v6", Label, nullptr, {496, 0, 5, 695}, kColumnBar},
    {"v7", Label, nullptr, {558, 0, 5, 695}, kColumnBar},
    {"v8", Label, nullptr, {620, 0, 5, 695}, kColumnBar},
    {"v9", Label, nullptr, {682, 0, 5, 695}, kColumnBar},
    {"v10", Label, nullptr, {744, 0, 5, 695}, kColumnBar},
    {"v11", Label, nullptr, {806, 0, 5, 695}, kColumnBar},
    {"v12", Label, nullptr, {868, 0, 5, 695}, kColumnBar},
    {"v13", Label, nullptr, {930, 0, 5, 695}, kColumnBar},
    {"v14", Label, nullptr, {992, 0, 5, 695}, kColumnBar},
    {"v15", Label, nullptr, {1040, 0, 5, 695}, kColumnBar},
    // Second series: the top row and the bottom row (no bar 13).
    {"v1_2", Label, nullptr, {278, 0, 5, 695}, kColumnBar},
    {"v2_2", Label, nullptr, {338, 0, 5, 695}, kColumnBar},
    {"v3_2", Label, nullptr, {402, 0, 5, 695}, kColumnBar},
    {"v4_2", Label, nullptr, {464, 0, 5, 695}, kColumnBar},
    {"v5_2", Label, nullptr, {528, 0, 5, 695}, kColumnBar},
    {"v6_2", Label, nullptr, {588, 0, 5, 695}, kColumnBar},
    {"v7_2", Label, nullptr, {650, 0, 5, 695}, kColumnBar},
    {"v8_2", Label, nullptr, {712, 0, 5, 695}, kColumnBar},
    {"v9_2", Label, nullptr, {774, 0, 5, 695}, kColumnBar},
    {"v10_2", Label, nullptr, {836, 0, 5, 695}, kColumnBar},
    {"v11_2", Label, nullptr, {898, 0, 5, 695}, kColumnBar},
    {"v12_2", Label, nullptr, {960, 0, 5, 695}, kColumnBar},
    {"v14_2", Label, nullptr, {1084, 0, 5, 695}, kColumnBar},
    {"v15_2", Label, nullptr, {1132, 0, 5, 695}, kColumnBar},
    // Row bars: `_2` through the upper legends, without suffix through the lower.
    {"h1_2", Label, nullptr, {0, 404, 1211, 5}, Look().sheet(kSheetRowBar1)},
    {"h1", Label, nullptr, {0, 434, 1211, 5}, Look().sheet(kSheetRowBar1)},
    {"h2_2", Label, nullptr, {0, 463, 1211, 5}, Look().sheet(kSheetRowBar2)},
    {"h2", Label, nullptr, {0, 494, 1211, 5}, Look().sheet(kSheetRowBar2)},
    {"h3_2", Label, nullptr, {0, 524, 1211, 5}, Look().sheet(kSheetRowBar3)},
    {"h3", Label, nullptr, {0, 556, 1211, 5}, Look().sheet(kSheetRowBar3)},
    {"h4_2", Label, nullptr, {0, 584, 1211, 5}, Look().sheet(kSheetRowBar4)},
    {"h4", Label, nullptr, {0, 614, 1211, 5}, Look().sheet(kSheetRowBar4)},
    // Separator lines.
    {"vl1_8", Frame, nullptr, {408, 3, 21, 95}, kVLine},
    {"vl1_9", Frame, nullptr, {612, 3, 21, 95}, kVLine},
    {"vl1_10", Frame, nullptr, {844, 3, 21, 95}, kVLine},
    {"vl1_13", Frame, nullptr, {1098, 28, 14, 81}, kVLine},
    {"vl1_11", Frame, nullptr, {1016, 112, 168, 20}, kHLine},
    {"vl1_14", Frame, nullptr, {1016, 196, 168, 20}, kHLine},
    // The screen lines beside "Lines".
    {"lineScreen1", Label, nullptr, {914, 90, 14, 2}, Look().sheet(kSheetBlueBar)},
    {"lineScreen2", Label, nullptr, {916, 86, 2, 16}, Look().sheet(kSheetBlueBar)},
};

} // namespace

void buildLineBars(Ui::quorvane &ui, QWidget *central)
{
    buildRows(ui, central, kLines);
}

} // namespace qvform
