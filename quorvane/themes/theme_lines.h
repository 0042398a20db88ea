#pragma once
// The two theme files as ordered line tables. Line n of a file is the whole
// text of one member of the main window; the save writes the members in
// table order and the open reads the lines back in the same order, both
// through these tables, so the two can never disagree on a line. A few
// settings live as numbers or flags; each travels through a text member of
// its own, which the save fills from the setting and the open turns back.

#include "quorvane.h"
#include "theme_file.h"
#include "window_field.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace strovic::themes {

// One line, by its number in the file: a text field (a member, or a field
// of a colour region), or one entry of a per-character or per-key array, and what the open does with its text.
// The tables are checked when they are compiled to number their lines
// 1, 2, 3.. in order, each field once.
struct Line {
    int number = 0;
    Field<WatchedText> text;
    std::array<WatchedText, quorvane::characterCount> quorvane::*perCharacter = nullptr;
    std::array<WatchedText, quorvane::keyCount> quorvane::*perKey = nullptr;
    int entry = 0;
    Use use = Use::Number;

    WatchedText &of(quorvane &w) const;
};

inline constexpr int kKeyboardLineCount = 126;
inline constexpr int kPaintLineCount = 279;
using KeyboardLines = std::array<Line, kKeyboardLineCount>;
using PaintLines = std::array<Line, kPaintLineCount>;
const KeyboardLines &keyboardLines();
const PaintLines &paintLines();

// What the open does with each line, in order.
template <std::size_t N>
QVector<Use> usesOf(const std::array<Line, N> &lines)
{
    QVector<Use> uses;
    uses.reserve(int(N));
    for (const Line &line : lines)
        uses.append(line.use);
    return uses;
}

// The texts of the lines in order, and the lines stored back.
template <std::size_t N>
QStringList valuesOf(quorvane &w, const std::array<Line, N> &lines)
{
    QStringList values;
    values.reserve(int(N));
    for (const Line &line : lines)
        values.append(line.of(w));
    return values;
}
template <std::size_t N>
void store(quorvane &w, const std::array<Line, N> &lines, const QStringList &values)
{
    for (std::size_t i = 0; i < N; ++i)
        lines[i].of(w) = values.value(int(i));
}

// A number 0..`highest` and its text: the decimal digits, "0" included.
// Any other text leaves the number as it is (files of older saves hold an
// empty line for a 0).
struct NumberText {
    Field<WatchedNumber> number;
    WatchedText quorvane::*text;
    int highest;
};
// A flag and its text, "1" or "0". Reading, a flag that `setUnlessZero` is
// set by every text but "0"; any other flag only by "1".
struct FlagText {
    Field<WatchedFlag> flag;
    WatchedText quorvane::*text;
    bool setUnlessZero;
};

// Keyboard theme: the gradient types of the four key regions' borders, then
// of their backgrounds, then the stop positions of their backgrounds, then
// of their borders.
using KeyboardNumbers = std::array<NumberText, 16>;
const KeyboardNumbers &keyboardNumbers();
// Paint theme: the five rainbow targets, the rainbow brush's border and
// background types, whether its second colour was chosen, and its
// background and border stops; in this order both ways.
const std::array<FlagText, 5> &paintTargetFlags();
const std::array<NumberText, 2> &paintTypes();
const FlagText &paintSecondColorChosen();
const std::array<NumberText, 2> &paintStops();

void writeText(quorvane &w, const NumberText &n);
void readText(quorvane &w, const NumberText &n);
void writeText(quorvane &w, const FlagText &f);
void readText(quorvane &w, const FlagText &f);

// Every text member the saves refresh before writing, for putting them back
// when nothing was written.
QList<WatchedText quorvane::*> keyboardMirrors();
QList<WatchedText quorvane::*> paintMirrors();

} // namespace strovic::themes
