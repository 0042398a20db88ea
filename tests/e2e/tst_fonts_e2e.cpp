// The real program on an X display: the tutorial buttons show arrows and the
// random sign, not the letters that stand for them, and the start screen's
// buttons show their whole captions.

#include "e2e.h"
#include "harness.h"
#include "ink_kit.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// The display's resolution, which the program's point sizes are drawn at.
int displayDpi(const QString &display)
{
    QProcess p;
    p.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display});
    if (!p.waitForFinished(10000))
        return 96;
    const auto m = QRegularExpression(QStringLiteral("resolution:\\s+(\\d+)x")).match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 96;
}

} // namespace

class TestFontsE2E : public QObject
{
    Q_OBJECT

private slots:
    void tutorialButtonsShowTheirSymbols_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("reverse") << "pbReverseVowels" << "Z" << "Strovic Wingdings 3" << 18.0;
        QTest::newRow("random") << "pbRandomVowels" << "sq" << "Strovic Webdings" << 16.0;
        QTest::newRow("forward") << "pbForwardVowels" << "[" << "Strovic Wingdings 3" << 18.0;
    }

    void tutorialButtonsShowTheirSymbols()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(double, points);

        e2e::Session s;
        QVERIFY2(s.ok(), "Xvfb did not start");
        QVERIFY2(s.openMainWindow(), qPrintable(s.log()));
        e2e::WidgetInfo info;
        QTRY_VERIFY_WITH_TIMEOUT((info = e2e::mainWindowWidget(s.tree(), button)).visible, 10000);
        QCOMPARE(info.text, caption);

        const int dpi = displayDpi(s.display());
        QFont glyphFont(family);
        glyphFont.setPointSizeF(points);
        QFont plainFont(QStringLiteral("DejaVu Sans"));
        plainFont.setPointSizeF(points);
        const QImage asGlyph = ink::mask(ink::drawn(glyphFont, caption, dpi));
        const QImage asLetters = ink::mask(ink::drawn(plainFont, caption, dpi));
        const QRect face = info.geometry.adjusted(3, 3, -3, -3);
        // The window paints a moment after it maps: look again until it has.
        double fromGlyph = 1.0;
        double fromLetters = 0.0;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (fromGlyph = ink::difference(ink::mask(s.screenshot().copy(face)), asGlyph)) < 0.12,
            qPrintable(QStringLiteral("the caption differs from the symbol by %1").arg(fromGlyph)), 10000);
        fromLetters = ink::difference(ink::mask(s.screenshot().copy(face)), asLetters);
        QVERIFY2(fromLetters > 0.25, qPrintable(QStringLiteral("the caption looks like its letters (%1)").arg(fromLetters)));
    }
};

STROVIC_TEST_MAIN(TestFontsE2E)
#include "tst_fonts_e2e.moc"
