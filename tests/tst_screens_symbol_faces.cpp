// The check that keeps strovic-screens from taking the help pictures from a
// build whose window would show its symbol captions as letters ("Z" for a
// left arrow): it passes the main window as the program builds it, and names
// the symbol captions once the program's own symbol fonts are gone, or when
// a caption asks for a character its symbol font does not have.

#include "harness.h"

#include "fonts.h"
#include "quorvane.h"
#include "symbol_faces.h"

#include <QFontDatabase>
#include <QLabel>

using strovic::screens::checkSymbolFaces;

namespace {

QString faultFor(const QStringList &faults, const QString &widget)
{
    for (const QString &fault : faults)
        if (fault.startsWith(widget + QLatin1String(" (")))
            return fault;
    return QString();
}

} // namespace

class TestScreensSymbolFaces : public QObject
{
    Q_OBJECT

private slots:
    void passesTheMainWindow()
    {
        const auto w = th::makeMainWindow();
        const auto check = checkSymbolFaces(w.get());
        TH_VERIFY2(check.faults.isEmpty(), check.faults.join(QLatin1Char('\n')));
        QVERIFY(check.captions > 0);
    }

    void checksEachCaption_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fault");
        QTest::newRow("left arrow") << "Wingdings 3" << "Z" << "";
        QTest::newRow("random, family with a trailing blank") << "Webdings " << "sq" << "";
        QTest::newRow("a letter the symbol font lacks")
            << "Wingdings 3" << QString::fromUtf8("Ж")
            << QString::fromUtf8("caption (\"Ж\" in \"Wingdings 3\"): \"Strovic Wingdings 3\" has no symbol for 'Ж'");
        QTest::newRow("no symbol caption at all") << "Liberation Sans" << "Z"
                                                  << "fixture shows no caption in a symbol family";
    }

    void checksEachCaption()
    {
        QFETCH(QString, family);
        QFETCH(QString, caption);
        QFETCH(QString, fault);
        QWidget fixture;
        fixture.setObjectName(QStringLiteral("fixture"));
        auto *label = new QLabel(caption, &fixture);
        label->setObjectName(QStringLiteral("caption"));
        label->setFont(QFont(family, 18));
        const QStringList expected = fault.isEmpty() ? QStringList() : QStringList{fault};
        QCOMPARE(checkSymbolFaces(&fixture).faults, expected);
    }

    // The program's own fonts are taken out of the application. The toolkit
    // keeps the faces it resolved without them even once they are added
    // back, so this runs last.
    void refusesTheMainWindowWithoutTheSymbolFonts()
    {
        QFontDatabase::removeAllApplicationFonts();
        const auto w = th::makeMainWindow();
        const auto check = checkSymbolFaces(w.get());
        for (const char *file : strovic::bundledFontFiles())
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));

        // Captions of the help pictures, one or more of each symbol family.
        const struct {
            const char *widget;
            const char *font;
        } kNamed[] = {
            {"pbReverseVowels_2", "\"Strovic Wingdings 3\""},
            {"pbRandomVowels_2", "\"Strovic Webdings\""},
            {"pbForwardVowels_2", "\"Strovic Wingdings 3\""},
            {"pbReverseAll", "\"Strovic Wingdings 3\""},
            {"lettersDisplayed_10", "\"Strovic Wingdings\""},
            {"lettersDisplayed_11", "\"Strovic Wingdings\""},
            {"markerFonts", "\"Strovic Wingdings 2\""},
        };
        for (const auto &named : kNamed) {
            const QString fault = faultFor(check.faults, QLatin1String(named.widget));
            QVERIFY2(!fault.isEmpty(), named.widget);
            QVERIFY2(fault.contains(QLatin1String(named.font)), qPrintable(fault));
        }
    }
};

STROVIC_TEST_MAIN(TestScreensSymbolFaces)
#include "tst_screens_symbol_faces.moc"
