#include "theme_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>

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

} // namespace

bool isStorable(const QString &value)
{
    return std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const ushort u = c.unicode();
        return (u < 0x20 && u != '\t') || u == 0x7f || u == '{' || u == '}';
    });
}

ReadResult readTheme(const QString &path, int lineCount, const QString &kindMarker)
{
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
    if (!std::all_of(lines.cbegin(), lines.cend(), isStorable))
        return result;
    result.verdict = Verdict::Accepted;
    result.lines = lines;
    return result;
}

bool writeTheme(const QString &path, const QStringList &values)
{
    if (!std::all_of(values.cbegin(), values.cend(), isStorable))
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
    // Text mode: the platform's line end.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size()) {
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
