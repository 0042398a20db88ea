#pragma once
// The font fragment that a label of one case carries as its last family
// declaration: "font-family: " + the family as the font box shows it + ";".

#include <QString>

namespace strovic {

// The family goes in unquoted and unchanged, blanks and all, except two
// names that are written in single quotes. An empty family (a box with no
// entry chosen) gives an empty fragment, which leaves the form's font.
QString fontFamilyFragment(const QString &family);

} // namespace strovic
