#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace strovic {

const std::vector<FontStandIn> &fontStandIns()
{
    // Liberation Sans, Serif and Mono have the advance widths of Arial, Times
    // New Roman and Courier New, and Carlito those of Calibri, so every text
    // takes the room it was laid out for. "MS Shell Dlg 2" is Tahoma on
    // Windows, which Windows hints to whole pixels at the small sizes the
    // form uses and so sets its words tighter than any free face of Tahoma's
    // or Arial's widths: in Liberation Sans seventeen of the form's texts
    // run 2 to 28 pixels past their rooms at 96 dpi. Carlito, a humanist
    // sans like Tahoma and as plain to read at 11 pixels, sets all but a few
    // of them within their rooms. Decorative faces get a free face of the
    // same kind.
    static const std::vector<FontStandIn> table = {
        {"MS Shell Dlg 2", "Carlito"},
        // One tool tip names the family with a stray closing quote.
        {"MS Shell Dlg 2'", "Carlito"},
        {"MS Shell Dlg", "Carlito"},
        {"Arial", "Liberation Sans"},
        {"Arial Unicode MS", "Liberation Sans"},
        {"Calibri", "Carlito"},
        {"Times New Roman", "Liberation Serif"},
        // The start guide's captions name a Chinese brush face; its Latin
        // letters are a plain serif.
        {"KaiTi", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Chaparral Pro Light", "Caladea"},
        {"Perpetua Titling MT", "Caladea"},
        {"Modern No. 20", "Liberation Serif"},
        {"Copperplate Gothic Bold", "Liberation Sans"},
        {"Covington", "Liberation Sans"},
        {"SF Covington", "Liberation Sans"},
        {"Old English Text MT", "Blankenburg_UNZ1A"},
        {"Poor Richard", "Liberation Serif"},
        {"Agency FB", "DejaVu Sans Condensed"},
        {"Chiller", "DejaVu Sans Condensed"},
        {"Rage Italic", "Dancing Script"},
        {"Palace Script MT", "Dancing Script"},
        {"Monotype Corsiva", "Dancing Script"},
        {"Wingdings", "Strovic Wingdings"},
        {"Wingdings 2", "Strovic Wingdings 2"},
        {"Wingdings 3", "Strovic Wingdings 3"},
        {"Webdings", "Strovic Webdings"},
        // The random button names it with a trailing blank.
        {"Webdings ", "Strovic Webdings"},
        {"Symbol", "Strovic Symbol"},
    };
    return table;
}

const std::vector<const char *> &symbolFontFiles()
{
    static const std::vector<const char *> files = {
        ":/fonts/StrovicWingdings.ttf",
        ":/fonts/StrovicWingdings2.ttf",
        ":/fonts/StrovicWingdings3.ttf",
        ":/fonts/StrovicWebdings.ttf",
        ":/fonts/StrovicSymbol.ttf",
    };
    return files;
}

void installFontStandIns()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char *file : symbolFontFiles())
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    // The families the machine really has: QFontDatabase::hasFamily() would
    // answer through the system's aliases (Calibri -> Carlito) and so call a
    // missing family present.
    const QStringList installed = QFontDatabase().families();
    for (const FontStandIn &entry : fontStandIns()) {
        const QString family = QString::fromLatin1(entry.family);
        if (!installed.contains(family.trimmed(), Qt::CaseInsensitive))
            QFont::insertSubstitution(family, QString::fromLatin1(entry.standIn));
    }
    // Texts the form gives no font of their own were laid out in the
    // Windows default, "MS Shell Dlg 2" at 8.25 pt (11 pixels at 96 dpi),
    // not in the desktop's larger default.
    QFont standard(QStringLiteral("MS Shell Dlg 2"));
    standard.setPointSizeF(8.25);
    QGuiApplication::setFont(standard);
}

} // namespace strovic
