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
    // run 2 to 28 pixels past their rooms at 96 dpi, and even in Carlito the
    // explore window's link "translate.example" is 8 pixels too long. So it
    // is "Strovic Shell", the program's own Carlito drawn 92 per cent as
    // wide: a humanist sans like Tahoma, as plain to read at 11 pixels, that
    // sets every text within its room. Decorative faces get a free face of
    // the same kind; the narrow copperplate Palace Script gets the program's
    // own narrowed Dancing Script.
    static const std::vector<FontStandIn> table = {
        {"MS Shell Dlg 2", "Strovic Shell"},
        // One tool tip names the family with a stray closing quote.
        {"MS Shell Dlg 2'", "Strovic Shell"},
        {"MS Shell Dlg", "Strovic Shell"},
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
        {"Palace Script MT", "Strovic Script"},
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

const std::vector<const char *> &bundledFontFiles()
{
    static const std::vector<const char *> files = {
        ":/fonts/StrovicShell.ttf",
        ":/fonts/StrovicShell-Bold.ttf",
        ":/fonts/StrovicShell-Italic.ttf",
        ":/fonts/StrovicShell-BoldItalic.ttf",
        ":/fonts/StrovicScript.otf",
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
    for (const char *file : bundledFontFiles())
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
