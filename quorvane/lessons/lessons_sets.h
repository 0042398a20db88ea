#pragma once
// The four letter sets of the match game and the tutorials. The chosen set
// lives only in the checked state of its hidden radio button; everything the
// game needs to know about a set (its size, its first and last character)
// is read from this table.

#include "ui_quorvane.h"

#include <QRadioButton>

namespace strovic::lessons {

struct LetterSet {
    QRadioButton *Ui::quorvane::*radio;
    const char *name; // the Current Game display's text
    int size;         // the length of an ordered pass
    int first;        // character index of the first character
    int last;         // character index of the last character

    bool contains(int index) const { return index >= first && index <= last; }
};

enum SetId { Uppercase, Lowercase, NumberLine, Everything };

// clang-format off
inline const LetterSet kLetterSets[] = {
    {&Ui::quorvane::rbConsonants, "Uppercase",     33, 33, 65},
    {&Ui::quorvane::rbVarious,    "Lowercase",     33,  0, 32},
    {&Ui::quorvane::rbNumberLine, "Number Line",   28, 66, 93},
    {&Ui::quorvane::rbAll,        "Everything !!", 94,  0, 93},
};
// clang-format on

// The set whose radio button is checked; null when none is (the radio
// buttons exclude each other, so there is at most one).
inline const LetterSet *checkedLetterSet(const Ui::quorvane &ui)
{
    for (const LetterSet &set : kLetterSets) {
        if ((ui.*set.radio)->isChecked())
            return &set;
    }
    return nullptr;
}

} // namespace strovic::lessons
