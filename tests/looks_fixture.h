#pragma once
// The looks the window gives its characters, keys, game fields and aids while
// every colour, font and radius is still the one it starts with, written out
// in full. Tests compare with these texts rather than with the window's own
// look builders, so a builder that goes wrong cannot agree with itself.

#include <QString>

namespace looks {

// The shifted half of the keyboard: А..Я, the shifted digit row, "," and "/".
// Characters typed without Shift take the lower-case font, which names no
// family at the start; these take the upper-case one.
const QString kShiftedCharacters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ!\"№;%:?*()_+,/");

// The same half by character index 0..93.
inline bool isShiftedIndex(int index)
{
    return (index >= 33 && index <= 65) || (index >= 78 && index <= 89) || index == 92 || index == 93;
}

// An ABC bar cell or Russian legend at rest.
const QString kRestingLetterLower = QStringLiteral("color: white;");
const QString kRestingLetterUpper = QStringLiteral("color: white;font-family: Arial Unicode MS;");
// The tile beneath an ABC bar cell at rest.
const QString kRestingCell = QStringLiteral(
    "border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");
// A key background at rest (no border at the start).
const QString kRestingKey = QStringLiteral(
    "border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");

// An ABC bar cell and its tile once the character is finished.
const QString kFinishedLetterLower = QStringLiteral(" color: white; ");
const QString kFinishedLetterUpper = QStringLiteral(" color: white; font-family: Arial Unicode MS;");
const QString kFinishedCell =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, "
                   "115, 115), stop: .5  rgb(115, 115, 115));");
// The reverse marking gives the cell its tile and its letter in one sheet.
const QString kFinishedCellAndLetterLower =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, "
                   "115, 115), stop: .5  rgb(115, 115, 115)); color: white; ");
const QString kFinishedCellAndLetterUpper =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, "
                   "115, 115), stop: .5  rgb(115, 115, 115)); color: white; font-family: Arial Unicode MS;");

// An ABC bar cell lit by a tutorial demonstration.
const QString kDemonstrationLetterUpper =
    QStringLiteral("background-color: black; color:blue;font-family: Arial Unicode MS;");

// The golden highlight on a key background (no border at the start).
const QString kHighlightKey = QStringLiteral(
    "border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);");
// The Highlight button: ready, greyed while a hint plays, and disabled while
// no game runs.
const QString kHighlightButton =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, "
                   "stop: .5  gold);color: black;");
const QString kHighlightButtonDuringHint =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, "
                   "stop: .5  gold);color: #6e6e6e; ");
const QString kHighlightButtonStopped =
    QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, "
                   "stop: .5  gold);color: #6e6e6e");

// The match and entry fields at the end of a pass, by the case of the last
// target.
const QString kItalicFieldLower =
    QStringLiteral("background-color: transparent; font-style: italic; color: black; font-size: 24pt; border: none;");
const QString kItalicFieldUpper = QStringLiteral("background-color: transparent; font-style: italic; font-family: "
                                                 "Arial Unicode MS;color: black; font-size: 24pt; border: none;");

inline QString restingLetter(int index)
{
    return isShiftedIndex(index) ? kRestingLetterUpper : kRestingLetterLower;
}
inline QString finishedLetter(int index)
{
    return isShiftedIndex(index) ? kFinishedLetterUpper : kFinishedLetterLower;
}
inline QString finishedCellAndLetter(int index)
{
    return isShiftedIndex(index) ? kFinishedCellAndLetterUpper : kFinishedCellAndLetterLower;
}
inline QString italicField(const QString &lastTarget)
{
    return kShiftedCharacters.contains(lastTarget) ? kItalicFieldUpper : kItalicFieldLower;
}

} // namespace looks
