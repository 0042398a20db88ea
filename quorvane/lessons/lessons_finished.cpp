// Marking the characters finished in the current pass, and bringing the
// finished look back after the pieces it is made of have been restyled.

#include "lessons_sets.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using strovic::lessons::LetterSet;

} // namespace

// Forward order: the match field has already moved on, so the character
// before the one it shows is the one just typed. On the last entry of a pass
// the field stays, and the character before the last is marked once more.
void quorvane::forwardIsKeyPressed()
{
    const int shown = targetCharIndex();
    if (shown < 1)
        return;
    const int typed = shown - 1;
    isKeyPressed[std::size_t(typed)] = true;
    strovic::setSheet(abcCellBackgrounds.at(typed), [&] { return finishedCellBackground(); });
    strovic::setSheet(abcCells.at(typed), [&] { return finishedLetterStyle(typed); });
}

// Reverse order: the count names the character, counted back from the end
// of the checked set. Only the cell is restyled, its background is left.
void quorvane::reverseIsKeyPressed()
{
    const LetterSet *set = strovic::lessons::checkedLetterSet(*ui);
    if (!set || correctCount < 1 || correctCount > set->size)
        return;
    const int typed = set->last + 1 - correctCount;
    isKeyPressed[std::size_t(typed)] = true;
    strovic::setSheet(abcCells.at(typed), [&] { return abcCellRadiusPrefix + finishedColours.bg.sheet + finishedLetterStyle(typed); });
}

// Every character of the checked set before the forward target. A Number
// Line pass that has ended also takes its last character, "/", which no
// forward mark reaches.
void quorvane::forwardIsKeyPressed_CSS()
{
    const Ui::quorvane &f = *ui;
    const LetterSet *set = strovic::lessons::checkedLetterSet(f);
    if (!set)
        return;
    // The two letter sets of one case keep that case's font throughout.
    const auto fontOf = [this, &f](int index) -> QString {
        if (f.rbConsonants->isChecked())
            return uppercaseFontFamily;
        if (f.rbVarious->isChecked())
            return lowercaseFontFamily;
        return caseFontOf(index);
    };
    const auto restyle = [&](int last) {
        for (int i = set->first; i <= last; ++i) {
            strovic::setSheet(abcCellBackgrounds.at(i), [&] { return finishedCellBackground(); });
            strovic::setSheet(abcCells.at(i), [&] { return finishedTextStyle + fontOf(i); });
        }
    };
    restyle(forwardIndex - 1);
    if (f.rbNumberLine->isChecked() && !gameRunning)
        restyle(forwardIndex);
}

void quorvane::reverseIsKeyPressed_CSS()
{
    allChangeColorBack();
}

// A restyle of the keys and cells paints over the finished marks; this puts
// back those of the direction in play. A random pass, or a pass with nothing
// typed yet, has none.
void quorvane::reapplyFinishedMarks()
{
    if (correctCount == 0)
        return;
    if (ui->rbForward_2->isChecked())
        forwardIsKeyPressed_CSS();
    if (ui->rbReverse_2->isChecked())
        reverseIsKeyPressed_CSS();
}
