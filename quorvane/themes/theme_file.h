#pragma once
// Reading and writing a theme file: plain text in the system locale's
// encoding, one value per line, every line ended. A file is taken only
// whole: one that is not a theme of the kind asked for, or that would
// spoil the screen, is refused before any member changes.

#include <QString>
#include <QStringList>
#include <QVector>

namespace strovic::themes {

// Larger than any theme a learner can save by far.
inline constexpr qint64 kLargestThemeBytes = 1 << 20;

// Longer than any line the program writes, so that a file cannot make the
// window parse one huge sheet on hundreds of widgets. Every line but four
// has a fixed form (a colour, a number, a border with a two-stop gradient)
// of under 200 characters. The four font lines hold a family as the font
// box shows it, or a "font-family" declaration of it: in quotes, where the
// family is not plain words, with each quote and backslash escaped (a
// backslash followed by a hex digit takes seven characters more). Windows
// keeps family names under 32 characters and the names in use elsewhere
// run to a few dozen; 4096 still takes a family of 2000 characters escaped
// throughout. A save refuses a longer line, so that whatever it writes
// opens again.
inline constexpr int kLongestLine = 4096;

// What a line holds, as the program writes it. The first four are values
// the program puts into declarations of its own (or reads as a number);
// the next four are declarations that go into style sheets as they stand,
// where each line is glued in front of the next fragment, so a line must
// end whole: empty, or whole declarations.
enum class Use {
    Colour,     // one colour the style engine knows: a name, "#" and hex
                // digits, rgb(), rgba(), hsv(), hsva(), hsl() or hsla()
    Stop,       // a gradient's stop position as decimal text from 0 to 1
                // (".5", "0.09")
    Width,      // a border width in pixels as whole decimal text, which
                // a minus may lead
    Number,     // a marker, flag or number text, which no sheet takes: one
                // number or word, or nothing (older files' 0); the reader
                // takes only the digits it knows and leaves the rest
    Background, // declarations of "background-color"
    Border,     // declarations of "border", "border-style", "border-width",
                // "border-color"
    TextColour, // declarations of "color"
    FontFamily, // a "font-family" declaration, or a family's declaration
                // as the font box's slot writes it
    FontBox,    // a font box selects it; the box's slot builds the sheet
};

enum class Verdict {
    Accepted,
    NotThisKind, // wrong kind marker, or no theme at all
    NotEnglish,  // wrong language marker
};

struct ReadResult {
    Verdict verdict = Verdict::NotThisKind;
    QStringList lines; // exactly the expected count when accepted
};

// Reads the file at `path` as a theme of one line per entry of `uses` whose
// first line is `kindMarker` and second "1". Lines after the last are
// ignored. Refused: a file that does not open or is no file, is larger than
// kLargestThemeBytes, is not text in the locale's encoding, has fewer
// lines, a wrong marker, or a value that is not storable for its use.
ReadResult readTheme(const QString &path, const QString &kindMarker, const QVector<Use> &uses);

// A value that can be a line: no line break or other control character (a
// tab is allowed) and no longer than kLongestLine. A font box line may hold
// any family name besides. Every other line must be read by the style
// engine just as it is written and stay inside its own declarations:
// - no backslash, so that no escape can turn into a quote, a brace or a
//   "url(" once the engine has decoded it (the engine decodes "\hh" before
//   it reads quotes), and no brace;
// - every quote and parenthesis closed; outside quotes only letters,
//   digits, blanks and "-_.%#(),:;" ("#" before a name, "," only inside
//   parentheses), and no "url(": no comment, no "@" rule, nothing that
//   spoils the declarations after it;
// - made of terms the engine reads whole: strings, "#" colours it knows,
//   numbers of ASCII digits with their units, names and calls; a term of
//   any other form makes it drop the declarations after it;
// - every number where the engine takes it: a colour call's numbers
//   unsigned, as many as its name says, each within the range the engine
//   takes for its place; a stop position from 0 to 1. The engine drops
//   a colour out of range, and a stop out of range with a warning at
//   every repaint;
// - a value line (Colour, Stop, Width, Number): one value of its kind and
//   nothing else, so that what the program builds from it is read whole;
// - a sheet line: blank, or whole declarations, each ended by ";", of the
//   properties the program writes on a line of its kind
//   (propertiesOf(), in any letter case), each with a value the engine
//   reads for that property: a colour or a gradient, a length, a border
//   style, a family. No bare value and no empty declaration: the sheets
//   glue the line in front of the next fragment, whose first declaration
//   the engine would then drop.
// A font-family line may instead hold a family's declaration exactly as
// fontFamilyFragment() writes it, escapes and all.
bool isStorable(const QString &value, Use use);

// The properties the program writes on a sheet line of `use` (none on a
// value line): the colour regions' backgrounds and borders (gradientSheet,
// the presets' fixed borders), the text colours and the font families.
const QStringList &propertiesOf(Use use);

// Writes the values as lines, replacing the file at `path` only once all of
// it is written and on the disk: on any failure (no room, a file-size
// limit, an I/O error) the old file stays whole and no other file is left.
// False when nothing was written, a value not storable for its use
// included.
bool writeTheme(const QString &path, const QStringList &values, const QVector<Use> &uses);

// The name a theme goes by: the file name after the last "/" with its last
// four characters (the ".txt") cut.
QString themeNameOf(const QString &path);

} // namespace strovic::themes
