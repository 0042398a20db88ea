#pragma once
// A colour as the colour dialogs write it into the members: the rgba form
// "rgba(r, g, b, a )" of the fragments, or a name "#rrggbb" (the radial pair,
// the shadow groups), or "#aarrggbb". The tests' check knows a colour being
// tried by these texts: each is one whole colour, where a word like "black"
// or a part of a fragment turns up in other members and literals by chance.

#include <QColor>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace strovic::colours {

// Each colour text in `text`, in order, as it is written there.
inline QStringList colourTextsIn(const QString &text)
{
    // A name is six or eight hex digits after '#', and no more.
    static const QRegularExpression colour(
        QStringLiteral("rgba\\([^)]*\\)|#(?:[0-9a-fA-F]{8}|[0-9a-fA-F]{6})(?![0-9a-zA-Z_])"));
    QStringList colours;
    if (!text.contains(QLatin1String("rgba(")) && !text.contains(QLatin1Char('#')))
        return colours;
    for (auto it = colour.globalMatch(text); it.hasNext();)
        colours << it.next().captured();
    return colours;
}

// Whether `text` holds the colour text `colour` whole: "#ffd700" is not in
// "#ffd70080", which names another colour.
inline bool showsColourText(const QString &text, const QString &colour)
{
    if (!colour.startsWith(QLatin1Char('#')))
        return text.contains(colour);
    for (int at = text.indexOf(colour); at >= 0; at = text.indexOf(colour, at + 1)) {
        const int end = at + colour.size();
        if (end == text.size() || !(text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')))
            return true;
    }
    return false;
}

// The colour a colour text (or any name QColor knows) names; invalid for
// anything else.
inline QColor colourOfText(const QString &text)
{
    static const QRegularExpression rgba(QStringLiteral("^rgba\\((\\d+), (\\d+), (\\d+), (\\d+) ?\\)$"));
    const QRegularExpressionMatch m = rgba.match(text);
    if (m.hasMatch())
        return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return QColor(text);
}

} // namespace strovic::colours
