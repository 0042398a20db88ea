#include "theme_file.h"

#include "letter_fonts.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>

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

// Where a sheet line's text ends one piece: the ";" and ":" outside quotes
// and parentheses, or nothing when the text is not whole.
struct SheetMarks {
    bool whole = false;
    QVector<int> semicolons;
    QVector<int> colons;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// A sheet line has no backslash (checked before): the engine reads its
// quotes and parentheses exactly as they are written. The text is whole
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

// Reads one term of a declaration's value at `i`, as the engine reads
// one: a string, a "#" colour the engine knows, a number with its unit, a
// name, or a function call with what its parentheses hold. The engine drops
// a term of any other form together with the declarations after it.
bool readTerm(QStringRef text, int &i)
{
    const int size = text.size();
    const QChar c = text.at(i);
    const auto at = [&](int j) { return j < size ? text.at(j) : QChar(); };
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        i = text.indexOf(c, i + 1) + 1;
        return i > 0;
    }
    if (c == QLatin1Char('#')) {
        const int start = i++;
        while (isNameChar(at(i)))
            ++i;
        return QColor(text.mid(start, i - start).toString()).isValid();
    }
    int j = i + (c == QLatin1Char('-') ? 1 : 0);
    if (at(j).isDigit() || (at(j) == QLatin1Char('.') && at(j + 1).isDigit())) {
        while (at(j).isDigit())
            ++j;
        if (at(j) == QLatin1Char('.')) {
            if (!at(++j).isDigit())
                return false;
            while (at(j).isDigit())
                ++j;
        }
        if (at(j) == QLatin1Char('%'))
            ++j;
        else
            while (isNameStart(at(j)))
                ++j;
        i = j;
        return true;
    }
    j = i + (c == QLatin1Char('-') ? 1 : 0);
    if (!isNameStart(at(j)))
        return false;
    while (isNameChar(at(j)))
        ++j;
    i = j;
    if (at(i) != QLatin1Char('('))
        return true;
    // The call runs to its closing parenthesis; the engine keeps what it
    // holds as text (the colours and stops of a gradient).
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
    ++i;
    return depth == 0;
}

// A declaration's value as the program writes them: terms with blanks
// between them (a comma outside a call is refused before). Empty too: an
// older file's line of a number of 0.
bool isValueText(QStringRef text)
{
    int i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
            ++i;
    };
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        if (!readTerm(text, i))
            return false;
    }
    return true;
}

// One declaration without its ";": a property the program writes, its
// colon, and a value the engine reads whole.
bool isDeclaration(QStringRef text, const QVector<int> &colons, int offset)
{
    const auto colon = std::find_if(colons.cbegin(), colons.cend(),
                                    [&](int at) { return at >= offset && at < offset + text.size(); });
    if (colon == colons.cend())
        return false;
    const QString property = text.left(*colon - offset).trimmed().toString();
    return sheetProperties().contains(property, Qt::CaseInsensitive)
        && isValueText(text.mid(*colon - offset + 1));
}

bool fitsSheet(const QString &value, Use use)
{
    if (value.contains(QLatin1Char('\\')) || value.contains(QLatin1Char('{')) || value.contains(QLatin1Char('}')))
        return false;
    const SheetMarks marks = sheetMarks(value);
    if (!marks.whole)
        return false;
    // A bare value: a colour, a number or a word.
    if (marks.semicolons.isEmpty() && marks.colons.isEmpty())
        return isValueText(value.midRef(0));
    if (use == Use::Value)
        return false;
    // Declarations, the last one ended too: what follows in the sheet starts
    // a declaration of its own.
    int start = 0;
    for (int end : marks.semicolons) {
        const QStringRef piece = value.midRef(start, end - start);
        if (!isBlank(piece) && !isDeclaration(piece, marks.colons, start))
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

const QStringList &sheetProperties()
{
    // What the colour regions' backgrounds and borders (gradientSheet, the
    // presets' fixed borders), the text colours and the font families
    // write; nothing else is ever saved into a line.
    static const QStringList properties = {
        QStringLiteral("background-color"), QStringLiteral("border"),       QStringLiteral("border-color"),
        QStringLiteral("border-style"),     QStringLiteral("border-width"), QStringLiteral("color"),
        QStringLiteral("font-family"),
    };
    return properties;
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
    return fitsSheet(value, use);
}

namespace {

// Every value storable for the use of its line.
bool allStorable(const QStringList &values, const QVector<Use> &uses)
{
    for (int i = 0; i < values.size(); ++i)
        if (!isStorable(values.at(i), uses.value(i, Use::Sheet)))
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
