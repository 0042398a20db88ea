#include "symbol_faces.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QRawFont>
#include <QTextDocument>
#include <QWidget>

namespace strovic::screens {
namespace {

// The symbol families the form names, and the program's font drawing each.
struct SymbolFamily {
    const char *named;
    const char *drawnBy;
};

const SymbolFamily kSymbolFamilies[] = {
    {"Wingdings", "Strovic Wingdings"},
    {"Wingdings 2", "Strovic Wingdings 2"},
    {"Wingdings 3", "Strovic Wingdings 3"},
    // The random buttons name "Webdings " with a trailing blank.
    {"Webdings", "Strovic Webdings"},
    {"Symbol", "Strovic Symbol"},
};

const char *drawingFamily(const QString &named)
{
    const QString family = named.trimmed();
    for (const SymbolFamily &entry : kSymbolFamilies)
        if (family.compare(QLatin1String(entry.named), Qt::CaseInsensitive) == 0)
            return entry.drawnBy;
    return nullptr;
}

// The caption a label or button shows as plain text; empty for anything
// else. A rich-text caption sets its own fonts in its markup, not through
// the widget's font.
QString plainCaption(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return rich ? QString() : label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

} // namespace

SymbolFaceCheck checkSymbolFaces(QWidget *window)
{
    SymbolFaceCheck check;
    // A style sheet's font reaches the widget when it is polished.
    window->ensurePolished();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        widget->ensurePolished();
        const QFont font = widget->font();
        const char *expected = drawingFamily(font.family());
        const QString caption = plainCaption(widget).simplified().remove(QLatin1Char(' '));
        if (!expected || caption.isEmpty())
            continue;
        ++check.captions;
        const QString drawnIn = QFontInfo(font).family();
        const QString where = QStringLiteral("%1 (\"%2\" in \"%3\")")
                                  .arg(widget->objectName(), plainCaption(widget), font.family());
        if (drawnIn != QLatin1String(expected)) {
            check.faults << QStringLiteral("%1 is drawn in \"%2\", not in \"%3\"").arg(where, drawnIn, QLatin1String(expected));
            continue;
        }
        // The face itself, not the faces the toolkit would fall back to for
        // a character it lacks (which QFontMetrics::inFont() counts in).
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar c : caption)
            if (!face.supportsCharacter(c)) {
                check.faults << QStringLiteral("%1: \"%2\" has no symbol for '%3'").arg(where, drawnIn, QString(c));
                break;
            }
    }
    if (check.captions == 0)
        check.faults << QStringLiteral("%1 shows no caption in a symbol family").arg(window->objectName());
    return check;
}

} // namespace strovic::screens
