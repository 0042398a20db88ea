#pragma once
// Reading and writing a theme file: plain text in the system locale's
// encoding, one value per line, every line ended. A file is taken only
// whole: one that is not a theme of the kind asked for, or that would
// spoil the screen, is refused before any member changes.

#include <QString>
#include <QStringList>

namespace strovic::themes {

// Larger than any theme a learner can save by far.
inline constexpr qint64 kLargestThemeBytes = 1 << 20;

enum class Verdict {
    Accepted,
    NotThisKind, // wrong kind marker, or no theme at all
    NotEnglish,  // wrong language marker
};

struct ReadResult {
    Verdict verdict = Verdict::NotThisKind;
    QStringList lines; // exactly the expected count when accepted
};

// Reads the file at `path` as a theme of `lineCount` lines whose first line
// is `kindMarker` and second "1". Lines after the last are ignored.
// Refused: a file that does not open or is no file, is larger than
// kLargestThemeBytes, is not text in the locale's encoding, has fewer
// lines, a wrong marker, or a value that is not storable.
ReadResult readTheme(const QString &path, int lineCount, const QString &kindMarker);

// A value that can be a line and go into a style sheet: no line break or
// other control character (a tab is allowed), and no brace, which would end
// the declaration block it is put in.
bool isStorable(const QString &value);

// Writes the values as lines, replacing the file at `path` only once all of
// it is written: on failure the old file stays whole. False when nothing
// was written, a value not storable included.
bool writeTheme(const QString &path, const QStringList &values);

// The name a theme goes by: the file name after the last "/" with its last
// four characters (the ".txt") cut.
QString themeNameOf(const QString &path);

} // namespace strovic::themes
