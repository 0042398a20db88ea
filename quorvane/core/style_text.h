#pragma once
// Texts of the learner's or of the machine (a file path, a font family)
// put into a style sheet go in as quoted strings.

#include <QChar>
#include <QLatin1String>
#include <QString>

namespace strovic {

// `text` as a quoted style sheet string: a quote or backslash in it must not
// end the string and so the declaration; a line break is written as its
// escape.
inline QString quotedStyleString(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\a ");
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\f'))
            quoted += QLatin1String("\\d ");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace strovic
