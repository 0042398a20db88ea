// The ABC bar: for each of the 94 characters a black tile and, on it, the
// character cell, 28 x 28, in four rows of touching cells.

#include "form_kit.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

#include <algorithm>

namespace qvform {

namespace {

constexpr int kCell = 28;
constexpr int kBarX = 144;

// Rows of the bar: the first character of each run and the run's row.
struct AbcRun {
    int first;  // character number of column `column`
    int last;
    int column; // column of `first`
    int y;
    int margin; // row margin of cell and tile
};
const AbcRun kAbcRuns[] = {
    {34, 66, 0, 266, 2},  // upper-case letters
    {1, 33, 0, 294, 4},   // lower-case letters
    {79, 90, 0, 330, 2},  // the digit row shifted
    {93, 94, 13, 330, 2}, // "," and "/" (column 12 stays empty)
    {67, 78, 0, 358, 2},  // the digit row
    {91, 92, 13, 358, 2}, // "." and "\"
};

// Cells with a black sheet of their own (н ш э Н Ш Э № +).
const int kBlackCells[] = {15, 26, 31, 48, 59, 64, 81, 90};
// Cells and tiles with indent -3.
const int kIndentMinus3[] = {26, 59, 90};

template <std::size_t N>
bool listed(const int (&list)[N], int c)
{
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

QRect abcCellRect(int c)
{
    for (const AbcRun &run : kAbcRuns)
        if (c >= run.first && c <= run.last)
            return QRect(kBarX + kCell * (run.column + c - run.first), run.y, kCell, kCell);
    return QRect();
}

} // namespace

void buildAbcBar(Ui::quorvane &ui, QWidget *central)
{
    const Look common = Look().enable(true);
    for (int pass = 0; pass < 2; ++pass) {
        const bool tiles = pass == 0; // every tile lies under every cell
        for (const AbcRun &run : kAbcRuns) {
            for (int c = run.first; c <= run.last; ++c) {
                int margin = run.margin;
                if (c == 87 || c == 88)
                    margin = 4; // cell and tile
                if (c == 2 && !tiles)
                    margin = 3; // the cell only
                Look look = common.withFont(tiles ? FontSpec("Calibri") : FontSpec("arial unicode ms", 14).plainWeight())
                                .tracking()
                                .drops();
                if (tiles)
                    look = look.sheet(kSheetAbcTile);
                else if (listed(kBlackCells, c))
                    look = look.sheet(kSheetAbcBlackCell);
                look = look.shape(QFrame::Box)
                           .shadow(QFrame::Plain)
                           .lineW(1)
                           .midLineW(0)
                           .format(Qt::AutoText)
                           .align(Qt::AlignHCenter | Qt::AlignBottom)
                           .withMargin(margin);
                if (listed(kIndentMinus3, c))
                    look = look.withIndent(-3);
                const QString name = tiles ? QStringLiteral("r%1bg").arg(c) : QStringLiteral("r%1").arg(c);
                create<QLabel>(ui, central, name.toLatin1().constData(), abcCellRect(c), look);
            }
        }
    }
}

} // namespace qvform
