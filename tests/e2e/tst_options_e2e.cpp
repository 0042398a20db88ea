// The options menu of the real program with real pointer clicks and keys:
// "options" slides the menu strip in, a menu button brings its panel onto
// the window, the close button takes everything away again, and typing
// lights the keys before, while and after, because no option control keeps
// the keyboard focus. The wallpaper page's controls show their faces on the
// screen.

#include "../face_kit.h"
#include "e2e.h"
#include "harness.h"

#include <QPair>
#include <QTest>

namespace {

const QString kKeyF = QStringLiteral("41");
// "а" lit on its Russian legend: the keypress colour, lower case.
const QString kLitLegend = QStringLiteral("color: blue;");

// Holds F down until "а" lights up on its key, then lets go; true when it lit.
bool typingLights(e2e::Session &s)
{
    if (!s.keyDown(kKeyF))
        return false;
    const bool lit = s.waitUntil(QStringLiteral("\"а\" lit on its key"), [&s](QString &seen) {
        seen = named(s, QStringLiteral("r1_2")).styleSheet;
        return seen == kLitLegend;
    });
    s.keyUp(kKeyF);
    return lit;
}

bool clickNamed(e2e::Session &s, const QString &name)
{
    const e2e::WidgetInfo w = named(s, name);
    return w.visible && s.click(w.geometry);
}

} // namespace

class TestOptionsE2E : public QObject
{
    Q_OBJECT

private slots:
    void menuOpensPanelAndCloses()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        TH_VERIFY2(typingLights(s), "typing lit nothing before the menu opened. " + s.stallReport());

        // The strip and the close button slide in.
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("closeX")).geometry.topLeft(), origin + QPoint(890, 629));

        // The Fonts panel comes in with its three font boxes.
        QVERIFY(clickNamed(s, QStringLiteral("menuFonts")));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("menuFonts")).text, QStringLiteral("Close"));
        const e2e::WidgetInfo frame = named(s, QStringLiteral("frameFonts"));
        QVERIFY(frame.visible);
        QCOMPARE(frame.geometry.topLeft(), origin);
        for (const auto &box : {qMakePair(QStringLiteral("fontComboBoxEnglish"), QPoint(10, 100)),
                                qMakePair(QStringLiteral("fontComboBoxUppercase"), QPoint(308, 100)),
                                qMakePair(QStringLiteral("fontComboBoxLowercase"), QPoint(606, 100))}) {
            const e2e::WidgetInfo w = named(s, box.first);
            QVERIFY2(w.visible, qPrintable(box.first));
            QCOMPARE(w.geometry.topLeft(), origin + box.second);
        }
        TH_VERIFY2(typingLights(s), "typing lit nothing while the fonts panel was open. " + s.stallReport());

        // Closing takes the panel and the strip away. The press lands beside
        // the column bars of the line highlight that cross the button.
        const e2e::WidgetInfo closeX = named(s, QStringLiteral("closeX"));
        QVERIFY(closeX.visible);
        QVERIFY(s.click(closeX.geometry.x() + 55, closeX.geometry.y() + 33));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1215, 0));
        QVERIFY(!named(s, QStringLiteral("frameFonts")).visible);
        QVERIFY(!named(s, QStringLiteral("fontComboBoxEnglish")).visible);
        QCOMPARE(named(s, QStringLiteral("menuFonts")).text, QStringLiteral("Open"));
        TH_VERIFY2(typingLights(s), "typing lit nothing after the menu closed. " + s.stallReport());
        QVERIFY(s.running());
    }

    // The wallpaper frame gives every control in it a see-through
    // background. On the screen its spin box and sliders show no black block
    // where their buttons and handles are, and its unchecked radio buttons
    // show their circles, at the left of the button.
    void wallpaperPageShowsFaces()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("menuColorMadness")));
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("labelTab6")));
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("spinBox5")).visible);

        const QStringList blocks{"spinBox5", "sliderBorderWidth5", "slider7", "hoSlider7"};
        const QStringList circles{"borderWallpaper", "xRayColorMadnessOff"};
        const bool drawn = s.waitUntil(QStringLiteral("the wallpaper page's controls with their faces"),
                                       [&](QString &seen) {
            const QImage screen = s.screenshot().convertToFormat(QImage::Format_RGB32);
            seen.clear();
            for (const QString &name : blocks) {
                const e2e::WidgetInfo w = named(s, name);
                if (!w.visible || face::hasBlackBlock(screen.copy(w.geometry)))
                    seen += name + QStringLiteral(" black; ");
            }
            for (const QString &name : circles) {
                const e2e::WidgetInfo w = named(s, name);
                if (!w.visible || !face::outlined(screen, QRect(w.geometry.topLeft(), QSize(16, w.geometry.height()))))
                    seen += name + QStringLiteral(" without its circle; ");
            }
            return seen.isEmpty();
        });
        TH_VERIFY2(drawn, s.stallReport());
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestOptionsE2E)
#include "tst_options_e2e.moc"
