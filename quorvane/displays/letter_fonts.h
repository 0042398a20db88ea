#pragma once
// The font fragment that a label of one case carries as its last family
// declaration: "font-family: " + the family the font box shows + ";".

#include <QString>

class QComboBox;

namespace strovic {

// The family a font box entry names: "URW Bookman [urw]" is the family
// "URW Bookman" as one foundry makes it.
QString familyName(const QString &shown);

// The family goes in unquoted when its words are plain, else in single
// quotes with quotes and backslashes escaped so that the style engine reads
// back the same family; two names are always written in single quotes. An
// empty family (a box with no entry chosen) gives an empty fragment, which
// leaves the form's font.
QString fontFamilyFragment(const QString &shown);

// The family a fragment of the form fontFamilyFragment() writes names, its
// escapes undone; false for any other text. A theme file's font lines are
// checked with it: only the exact fragment of a family may carry escapes.
bool familyOfFragment(const QString &fragment, QString *family);

// A font box keeps the keyboard focus after a pick, and then every key of
// the game goes to it (Space opens its list again, letters jump through it):
// once the learner has picked, the focus leaves the box, so that keys reach
// the main window again.
void giveKeysBackAfterPick(QComboBox *box);

} // namespace strovic
