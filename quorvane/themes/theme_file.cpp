#include "theme_file.h"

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

// Whole declarations in the sheet's own terms: read as the style sheet
// reads it, the value ends outside any quote, parenthesis or comment. A
// quoted font family may hold anything but a brace, its quotes and
// backslashes escaped; outside quotes a backslash, "/*", "*/" or an
// unmatched parenthesis spoils the whole sheet the value is put in, and a
// comment marker also hides the declarations after it.
bool fitsSheet(const QString &value)
{
    QChar quote; // the quote of the string being read, if any
    int depth = 0;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                if (next.isNull())
                    return false;
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        else if (c == QLatin1Char('\\'))
            return false;
        else if ((c == QLatin1Char('/') && next == QLatin1Char('*'))
                 || (c == QLatin1Char('*') && next == QLatin1Char('/')))
            return false;
        else if (c == QLatin1Char(')') && --depth < 0)
            return false;
        else if (c == QLatin1Char('(')) {
            if (i >= 3 && value.midRef(i - 3, 3).compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
                return false;
            ++depth;
        }
    }
    return quote.isNull() && depth == 0;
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

bool isStorable(const QString &value, Use use)
{
    if (value.size() > kLongestLine)
        return false;
    const bool plain = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const ushort u = c.unicode();
        return (u < 0x20 && u != '\t') || u == 0x7f || u == '{' || u == '}';
    });
    return plain && (use != Use::Sheet || fitsSheet(value));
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
