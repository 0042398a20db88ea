// The three demo letters on the "  ABC Bar" page of the colour tabs, the page
// where the colours of finished characters are chosen: the first three
// characters of the chosen letter set, drawn as finished characters with
// the font of their case.

#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The demo letters from left to right.
QLabel *const Ui::quorvane::*const kDemoLetters[] = {&Ui::quorvane::dem1, &Ui::quorvane::dem6,
                                                     &Ui::quorvane::dem2};

// The first character of each letter set, by character index: а (Lowercase
// and Everything), А (Uppercase), "1" (Number Line).
constexpr int kFirstLowercase = 0;
constexpr int kFirstUppercase = 33;
constexpr int kFirstNumberLine = 66;

} // namespace

// The texts come from the ABC bar cells as they stand. With no letter set
// checked the letters keep their texts.
void quorvane::set_dem_Text()
{
    const Ui::quorvane &f = *ui;
    const auto showFrom = [this, &f](int first) {
        int index = first;
        for (QLabel *const Ui::quorvane::*demo : kDemoLetters)
            (f.*demo)->setText(abcCells.at(index++)->text());
    };
    if (f.rbAll->isChecked() || f.rbVarious->isChecked())
        showFrom(kFirstLowercase);
    if (f.rbConsonants->isChecked())
        showFrom(kFirstUppercase);
    if (f.rbNumberLine->isChecked())
        showFrom(kFirstNumberLine);
}

// The font goes by the letter set, except while the match field shows one of
// а, б, в or А, Б, В: then by that character's case, whatever the set.
void quorvane::set_dem_StyleSheet()
{
    const Ui::quorvane &f = *ui;
    enum class Case { None, Lower, Upper } fontCase = Case::None;
    if (f.rbAll->isChecked() || f.rbVarious->isChecked())
        fontCase = Case::Lower;
    if (f.rbConsonants->isChecked())
        fontCase = Case::Upper;
    if (f.rbNumberLine->isChecked())
        fontCase = Case::Lower;
    const int shown = targetCharIndex();
    if (shown >= kFirstLowercase && shown < kFirstLowercase + 3)
        fontCase = Case::Lower;
    if (shown >= kFirstUppercase && shown < kFirstUppercase + 3)
        fontCase = Case::Upper;
    if (fontCase == Case::None)
        return;

    const auto sheet = [&] {
        return drillLetterRadiusPrefix + finishedColours.bg.sheet + finishedTextStyle + previewHighlightFont
            + (fontCase == Case::Upper ? uppercaseFontFamily : lowercaseFontFamily);
    };
    for (QLabel *demo : {f.dem1, f.dem2, f.dem6})
        strovic::setSheet(demo, sheet);
}
