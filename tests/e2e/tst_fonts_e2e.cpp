// The symbol captions of the real program on a 96 dpi X display: each
// tutorial button, as the screen shows it, draws the arrow or the random sign
// of the program's own symbol font where the machine lacks the Windows symbol
// font the form names, not the letters its caption is written in.

#include "../ink_kit.h"
#include "e2e.h"
#include "harness.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>

class TestFontsE2E : public QObject
{
    Q_OBJECT

private slots:
    void tutorialButtonsDrawTheirSymbols()
    {
        struct Case {
            const char *button;
            const char *caption;
            const char *family;
            qreal points;
        };
        // The tutorial buttons of the game box, which the main window shows
        // as it opens, with their captions and fonts as the form gives them.
        const Case cases[] = {
            {"pbReverseVowels_2", "Z", "Wingdings 3", 18.0},
            {"pbRandomVowels_2", "sq", "Webdings", 16.0},
            {"pbForwardVowels_2", "[", "Wingdings 3", 18.0},
        };

        e2e::Session s;
        TH_VERIFY2(s.openMainWindow(), s.stallReport());
        for (const Case &c : cases) {
            const QString button = QString::fromLatin1(c.button);
            const QString caption = QString::fromLatin1(c.caption);
            const QString family = QString::fromLatin1(c.family);
            if (QFontDatabase().families().contains(family, Qt::CaseInsensitive))
                continue; // the machine's real symbol font wins
            e2e::WidgetInfo info;
            E2E_TRY_VERIFY(s, (info = e2e::mainWindowWidget(s.tree(), button)).visible);
            QCOMPARE(info.text, caption);

            // The caption as the substitute symbol font and as the plain
            // text face draw it, at the button's size and the display's 96 dpi.
            QFont glyphFont(QStringLiteral("Strovic ") + family);
            glyphFont.setPointSizeF(c.points);
            QFont plainFont(QStringLiteral("DejaVu Sans"));
            plainFont.setPointSizeF(c.points);
            const QImage glyph = ink::mask(ink::drawn(glyphFont, caption, 96));
            const QImage letters = ink::mask(ink::drawn(plainFont, caption, 96));
            QVERIFY(!glyph.isNull());
            QVERIFY2(ink::difference(glyph, letters) > 0.25, c.button);

            // The button on the screen, inside its frame, once it is drawn.
            double fromGlyph = 1.0;
            double fromLetters = 0.0;
            E2E_TRY_VERIFY(s, [&] {
                const QImage onScreen = ink::mask(s.screenshot().copy(info.geometry.adjusted(3, 3, -3, -3)));
                fromGlyph = ink::difference(onScreen, glyph);
                fromLetters = ink::difference(onScreen, letters);
                return fromGlyph < 0.2;
            }());
            // Edges of small shapes may fall either side of the ink
            // threshold; the letters differ in shape.
            QVERIFY2(fromLetters > 0.25,
                     qPrintable(button + QStringLiteral(" differs from the letters by %1").arg(fromLetters)));
            QVERIFY2(fromGlyph * 2 < fromLetters,
                     qPrintable(button + QStringLiteral(" differs from the glyph by %1, from the letters by %2")
                                             .arg(fromGlyph)
                                             .arg(fromLetters)));
        }
    }
};

STROVIC_TEST_MAIN(TestFontsE2E)
#include "tst_fonts_e2e.moc"
