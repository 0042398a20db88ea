#include "theme_file.h"

#include "letter_fonts.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>
#include <cmath>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace strovic::themes {
namespace {

const QLatin1String kEnglishMarker("1");

// The locale's text, or nothing when the bytes are not text in it.
bool decode(const QByteArray &bytes, QString *text)
{
    if (bytes.contains('\0'))
        return false;
    QTextCodec *codec = QTextCodec::codecForLocale();
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Lines end with LF or CR LF; a last line may lack its end.
QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// Where a line's text ends one piece: the ";" and ":" outside quotes and
// parentheses, or nothing when the text is not whole.
struct SheetMarks {
    bool whole = false;
    QVector<int> semicolons;
    QVector<int> colons;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// The line has no backslash (checked before): the engine reads its quotes
// and parentheses exactly as they are written. The text is whole
// when every quote and parenthesis closes within it and, outside quotes, it
// holds only what the program's own declarations hold: names, numbers,
// "#" colours, function calls, blanks and the marks between declarations.
// Anything else may make the engine drop the declarations after it or the
// whole sheet, or read a file ("url(").
SheetMarks sheetMarks(const QString &value)
{
    SheetMarks marks;
    QChar quote; // the quote of the string being read, if any
    int depth = 0;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        else if (c == QLatin1Char('(')) {
            if (i >= 3 && value.midRef(i - 3, 3).compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
                return marks;
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0)
                return marks;
        } else if (c == QLatin1Char(';')) {
            if (depth > 0)
                return marks;
            marks.semicolons.append(i);
        } else if (c == QLatin1Char(':')) {
            if (depth == 0)
                marks.colons.append(i);
        } else if (c == QLatin1Char(',')) {
            if (depth == 0)
                return marks;
        } else if (c == QLatin1Char('#')) {
            if (!isNameChar(next))
                return marks;
        } else if (!isNameChar(c) && c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('.')
                   && c != QLatin1Char('%')) {
            return marks;
        }
    }
    marks.whole = quote.isNull() && depth == 0;
    return marks;
}

bool isBlank(QStringRef text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t');
    });
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// The engine's numbers are of ASCII digits: it reads "١٢" or "１２" as a
// name, which no colour call or stop takes.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One term of a value as the engine reads it.
struct Term {
    enum Kind { String, Hash, Number, Name, Call };
    Kind kind = Name;
    QStringRef text; // the whole term
    QStringRef unit; // a number's unit ("px", "%"); empty when it has none
    QStringRef args; // what a call's parentheses hold
    QStringRef name; // a call's name
};

// Reads the term at `i` of `text` and moves `i` past it: a string, a "#"
// colour the engine knows, a number with its unit, a name, or a call with
// what its parentheses hold. False for a term of any other form, which the
// engine drops together with the declarations after it.
bool readTerm(QStringRef text, int &i, Term *term)
{
    const int size = text.size();
    const int start = i;
    const QChar c = text.at(i);
    const auto at = [&](int j) { return j < size ? text.at(j) : QChar(); };
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        i = text.indexOf(c, i + 1) + 1;
        term->kind = Term::String;
        term->text = text.mid(start, i - start);
        return i > 0;
    }
    if (c == QLatin1Char('#')) {
        ++i;
        while (isNameChar(at(i)))
            ++i;
        term->kind = Term::Hash;
        term->text = text.mid(start, i - start);
        return QColor(term->text.toString()).isValid();
    }
    int j = i + (c == QLatin1Char('-') ? 1 : 0);
    if (isAsciiDigit(at(j)) || (at(j) == QLatin1Char('.') && isAsciiDigit(at(j + 1)))) {
        while (isAsciiDigit(at(j)))
            ++j;
        if (at(j) == QLatin1Char('.')) {
            if (!isAsciiDigit(at(++j)))
                return false;
            while (isAsciiDigit(at(j)))
                ++j;
        }
        const int unit = j;
        if (at(j) == QLatin1Char('%'))
            ++j;
        else
            while (isNameStart(at(j)))
                ++j;
        i = j;
        term->kind = Term::Number;
        term->text = text.mid(start, i - start);
        term->unit = text.mid(unit, i - unit);
        return true;
    }
    j = i + (c == QLatin1Char('-') ? 1 : 0);
    if (!isNameStart(at(j)))
        return false;
    while (isNameChar(at(j)))
        ++j;
    i = j;
    term->kind = Term::Name;
    term->text = text.mid(start, i - start);
    if (at(i) != QLatin1Char('('))
        return true;
    // The call runs to its closing parenthesis; the engine keeps what it
    // holds as text (the colours and stops of a gradient).
    const int open = i;
    int depth = 0;
    for (; i < size; ++i) {
        const QChar d = text.at(i);
        if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
            i = text.indexOf(d, i + 1);
            if (i < 0)
                return false;
        } else if (d == QLatin1Char('('))
            ++depth;
        else if (d == QLatin1Char(')') && --depth == 0)
            break;
    }
    if (depth != 0)
        return false;
    ++i;
    term->kind = Term::Call;
    term->name = term->text;
    term->args = text.mid(open + 1, i - open - 2);
    term->text = text.mid(start, i - start);
    return true;
}

// The terms of a value, with blanks between them; false when a piece of it
// is no term.
bool readTerms(QStringRef text, QVector<Term> *terms)
{
    terms->clear();
    int i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
            ++i;
    };
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        Term term;
        if (!readTerm(text, i, &term))
            return false;
        terms->append(term);
    }
    return true;
}

// The pieces of a call's arguments between the commas outside parentheses
// (a sheet line has no comma outside them, checked before).
QVector<QStringRef> argumentsOf(QStringRef args)
{
    QVector<QStringRef> pieces;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QChar c = args.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            pieces.append(args.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(args.mid(start));
    return pieces;
}

// The one term a piece holds, between blanks.
bool readOneTerm(QStringRef text, Term *term)
{
    QVector<Term> terms;
    if (!readTerms(text, &terms) || terms.size() != 1)
        return false;
    *term = terms.first();
    return true;
}

bool isPlainNumber(const Term &t)
{
    return t.kind == Term::Number && t.unit.isEmpty();
}

bool isOneOf(QStringRef word, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [word](const char *w) {
        return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    });
}

// Decimal text: digits, with a fraction after a point; the point may lead.
// Read in one pass, as a large theme's check meets many such numbers.
bool isDecimal(QStringRef text, bool whole)
{
    int digits = 0;
    int point = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c))
            ++digits;
        else if (c == QLatin1Char('.') && point < 0 && !whole)
            point = i;
        else
            return false;
    }
    return digits > 0 && point != text.size() - 1;
}

// The value of decimal text as the engine converts it. The whole numbers
// of a few digits that colour calls hold are summed up here: the locale's
// conversion would cost a large theme's check a fifth more.
double decimalValue(QStringRef text)
{
    if (text.size() > 9)
        return text.toDouble();
    int value = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            return text.toDouble();
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A gradient's stop position: decimal text from 0 to 1, as the program
// writes it ("0", ".5", "0.09", "1"). The engine reads any number there,
// but drops a stop outside 0..1 with a warning on every repaint.
bool isStopText(QStringRef text)
{
    if (!isDecimal(text, false))
        return false;
    // No digit but 0 before the point: below 1 without a conversion.
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            return true;
        if (c != QLatin1Char('0'))
            return decimalValue(text) <= 1.0;
    }
    return true;
}

// One number of a colour call as the engine reads it: decimal digits, or a
// percentage of the place's top (359 for a hue, 255 for the rest); the
// engine rounds it to the nearest whole number and takes none above the
// top. An alpha that rounds to 0 or 1 is read as a fraction of 255 instead
// (".5" is 127, "1" opaque). The program writes whole numbers 0..255; no
// sign, since the program never writes one.
bool isColourNumber(const Term &t, int top, bool alpha)
{
    if (t.kind != Term::Number || !(t.unit.isEmpty() || t.unit == QLatin1String("%")))
        return false;
    const QStringRef digits = t.text.left(t.text.size() - t.unit.size());
    if (!isDecimal(digits, false))
        return false;
    double value = decimalValue(digits);
    if (!t.unit.isEmpty())
        value *= double(top) / 100.;
    const double rounded = std::floor(value + 0.5);
    if (alpha && rounded <= 1)
        return value * 255. < 256.;
    return rounded <= top;
}

// A colour the engine knows: a name, a "#" colour (read whole before), or
// a colour call of three numbers, four where its name ends in "a" (the
// engine reads another count too, but warns each time it reads the sheet).
bool isColour(const Term &t)
{
    if (t.kind == Term::Hash)
        return true;
    if (t.kind == Term::Name)
        return QColor::isValidColor(t.text.toString());
    if (t.kind != Term::Call)
        return false;
    static const QStringList calls = {"rgb", "rgba", "hsv", "hsva", "hsl", "hsla"};
    if (!calls.contains(t.name.toString()))
        return false;
    const bool withAlpha = t.name.endsWith(QLatin1Char('a'));
    const bool hue = !t.name.startsWith(QLatin1String("rgb"));
    const QVector<QStringRef> args = argumentsOf(t.args);
    if (args.size() != (withAlpha ? 4 : 3))
        return false;
    for (int place = 0; place < args.size(); ++place) {
        Term n;
        if (!readOneTerm(args[place], &n) || !isColourNumber(n, place == 0 && hue ? 359 : 255, place == 3))
            return false;
    }
    return true;
}

// A gradient: its name and "attribute: value" pairs, each stop a position
// and a colour, "spread" a word, every other attribute a number.
bool isGradient(const Term &t)
{
    static const QStringList calls = {"qlineargradient", "qradialgradient", "qconicalgradient"};
    if (t.kind != Term::Call || !calls.contains(t.name.toString()))
        return false;
    const QVector<QStringRef> items = argumentsOf(t.args);
    return std::all_of(items.cbegin(), items.cend(), [](QStringRef item) {
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return false;
        const QStringRef attribute = item.left(colon).trimmed();
        QVector<Term> terms;
        if (!readTerms(item.mid(colon + 1), &terms))
            return false;
        if (attribute.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0)
            return terms.size() == 2 && isPlainNumber(terms[0]) && isStopText(terms[0].text) && isColour(terms[1]);
        if (terms.size() != 1)
            return false;
        if (attribute.compare(QLatin1String("spread"), Qt::CaseInsensitive) == 0)
            return terms[0].kind == Term::Name && isOneOf(terms[0].text, {"pad", "reflect", "repeat"});
        return isPlainNumber(terms[0])
            && isOneOf(attribute, {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "radius", "angle"});
    });
}

bool isBrush(const Term &t)
{
    return isColour(t) || isGradient(t);
}

// A length as the engine reads one: a number, in pixels unless its unit
// says otherwise.
bool isLength(const Term &t)
{
    return t.kind == Term::Number && (t.unit.isEmpty() || isOneOf(t.unit, {"px", "em", "ex"}));
}

bool isBorderStyle(const Term &t)
{
    return t.kind == Term::Name
        && isOneOf(t.text, {"none", "solid", "dashed", "dotted", "double", "dot-dash", "dot-dot-dash", "groove",
                            "ridge", "inset", "outset"});
}

// One to four terms of one form, as the engine reads a border's four sides.
template <class Form>
bool oneToFour(const QVector<Term> &terms, Form form)
{
    return !terms.isEmpty() && terms.size() <= 4 && std::all_of(terms.cbegin(), terms.cend(), form);
}

// The "border" shorthand: a width, a style and a brush, each at most once
// and in this order, as the engine reads it.
bool isBorderValue(const QVector<Term> &terms)
{
    int i = 0;
    if (i < terms.size() && isLength(terms[i]))
        ++i;
    if (i < terms.size() && isBorderStyle(terms[i]))
        ++i;
    if (i < terms.size() && isBrush(terms[i]))
        ++i;
    return i > 0 && i == terms.size();
}

// A family: one string, or names and numbers.
bool isFamilyValue(const QVector<Term> &terms)
{
    if (terms.size() == 1 && terms[0].kind == Term::String)
        return true;
    return !terms.isEmpty() && std::all_of(terms.cbegin(), terms.cend(), [](const Term &t) {
        return t.kind == Term::Name || t.kind == Term::Number;
    });
}

// A value the engine reads for `property` (one of propertiesOf()).
bool isValueOf(QStringRef property, QStringRef value)
{
    QVector<Term> terms;
    if (!readTerms(value, &terms))
        return false;
    const auto is = [&](const char *name) { return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("background-color"))
        return terms.size() == 1 && isBrush(terms[0]);
    if (is("color"))
        return terms.size() == 1 && isColour(terms[0]);
    if (is("border-color"))
        return (terms.size() == 1 && isGradient(terms[0])) || oneToFour(terms, isColour);
    if (is("border-style"))
        return oneToFour(terms, isBorderStyle);
    if (is("border-width"))
        return oneToFour(terms, isLength);
    if (is("border"))
        return isBorderValue(terms);
    if (is("font-family"))
        return isFamilyValue(terms);
    return false;
}

// One declaration without its ";": a property the program writes on this
// kind of line, its colon, and a value the engine reads for it.
bool isDeclaration(QStringRef text, const QVector<int> &colons, int offset, Use use)
{
    const auto colon = std::find_if(colons.cbegin(), colons.cend(),
                                    [&](int at) { return at >= offset && at < offset + text.size(); });
    if (colon == colons.cend())
        return false;
    const QStringRef property = text.left(*colon - offset).trimmed();
    return propertiesOf(use).contains(property.toString(), Qt::CaseInsensitive)
        && isValueOf(property, text.mid(*colon - offset + 1));
}

// A value line: one value of its kind.
bool isValueLine(const QString &value, Use use)
{
    Term term;
    switch (use) {
    case Use::Colour:
        return readOneTerm(value.midRef(0), &term) && isColour(term);
    case Use::Stop:
        return isStopText(value.midRef(0));
    case Use::Width:
        return isDecimal(value.startsWith(QLatin1Char('-')) ? value.midRef(1) : value.midRef(0), true);
    case Use::Number:
        return isBlank(value.midRef(0))
            || (readOneTerm(value.midRef(0), &term) && (term.kind == Term::Number || term.kind == Term::Name));
    default:
        return false;
    }
}

bool isValueUse(Use use)
{
    return use == Use::Colour || use == Use::Stop || use == Use::Width || use == Use::Number;
}

// The value as a line of `use`: read whole by the engine, and of its kind.
bool fitsItsKind(const QString &value, Use use)
{
    if (value.contains(QLatin1Char('\\')) || value.contains(QLatin1Char('{')) || value.contains(QLatin1Char('}')))
        return false;
    const SheetMarks marks = sheetMarks(value);
    if (!marks.whole)
        return false;
    if (isValueUse(use))
        return isValueLine(value, use);
    // Declarations, the last one ended too: what follows in the sheet starts
    // a declaration of its own. A blank line declares nothing.
    int start = 0;
    for (int end : marks.semicolons) {
        const QStringRef piece = value.midRef(start, end - start);
        if (!isBlank(piece) && !isDeclaration(piece, marks.colons, start, use))
            return false;
        start = end + 1;
    }
    return isBlank(value.midRef(start));
}

// Exactly the declaration the font box's slot writes for some family.
bool isFamilyDeclaration(const QString &value)
{
    QString family;
    return strovic::familyOfFragment(value, &family) && strovic::fontFamilyFragment(family) == value;
}

// Asks the system to put the file's bytes on the disk: a disk that has no
// room for them may say so only here.
bool syncToDisk(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

const QStringList &propertiesOf(Use use)
{
    // What the program writes on each kind of line: the region builders'
    // backgrounds (gradientSheet) and borders (gradientSheet, the border
    // that is not drawn, the presets' "border: none;" and the game boxes'
    // resting border), the text colours, and the font families.
    static const QStringList background = {QStringLiteral("background-color")};
    static const QStringList border = {QStringLiteral("border"), QStringLiteral("border-color"),
                                       QStringLiteral("border-style"), QStringLiteral("border-width")};
    static const QStringList textColour = {QStringLiteral("color")};
    static const QStringList fontFamily = {QStringLiteral("font-family")};
    static const QStringList none;
    switch (use) {
    case Use::Background:
        return background;
    case Use::Border:
        return border;
    case Use::TextColour:
        return textColour;
    case Use::FontFamily:
        return fontFamily;
    default:
        return none;
    }
}

bool isStorable(const QString &value, Use use)
{
    if (value.size() > kLongestLine)
        return false;
    const bool plain = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const ushort u = c.unicode();
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
    if (!plain)
        return false;
    if (use == Use::FontBox)
        return true;
    if (use == Use::FontFamily && isFamilyDeclaration(value))
        return true;
    return fitsItsKind(value, use);
}

namespace {

// Every value storable for the use of its line.
bool allStorable(const QStringList &values, const QVector<Use> &uses)
{
    for (int i = 0; i < values.size(); ++i)
        if (!isStorable(values.at(i), uses.value(i, Use::Number)))
            return false;
    return true;
}

} // namespace

ReadResult readTheme(const QString &path, const QString &kindMarker, const QVector<Use> &uses)
{
    const int lineCount = uses.size();
    ReadResult result;
    if (!QFileInfo(path).isFile())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.read(kLargestThemeBytes + 1);
    if (bytes.size() > kLargestThemeBytes || file.error() != QFileDevice::NoError)
        return result;
    file.close();
    QString text;
    if (!decode(bytes, &text))
        return result;
    QStringList lines = text.isEmpty() ? QStringList() : splitLines(text);
    // The language message wins when both markers are wrong.
    if (lines.value(1) != kEnglishMarker) {
        result.verdict = Verdict::NotEnglish;
        return result;
    }
    if (lines.value(0) != kindMarker || lines.size() < lineCount)
        return result;
    lines.erase(lines.begin() + lineCount, lines.end());
    if (!allStorable(lines, uses))
        return result;
    result.verdict = Verdict::Accepted;
    result.lines = lines;
    return result;
}

bool writeTheme(const QString &path, const QStringList &values, const QVector<Use> &uses)
{
    if (values.size() != uses.size() || !allStorable(values, uses))
        return false;
    QString text;
    for (const QString &value : values)
        text += value + QLatin1Char('\n');
    // No byte-order mark: the first line is the marker itself.
    QTextCodec *codec = QTextCodec::codecForLocale();
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars != 0)
        return false;
    // Text mode: the platform's line end. The new text goes to a file of its
    // own, never over the old one, even where the folder takes no new file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The bytes leave the device's buffer only at the flush, and commit()
    // says yes when that flush fails (no room, a file-size limit): so every
    // step is checked here, and the text is on the disk, before the new
    // file takes the old one's name. The destructor removes a cancelled
    // file.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && syncToDisk(file)
        && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString themeNameOf(const QString &path)
{
    QString name = path.section(QLatin1Char('/'), -1, -1);
    name.chop(4);
    return name;
}

} // namespace strovic::themes
