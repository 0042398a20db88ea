// A learner chooses "Fire Ball" in the options and plays a Lowercase pass
// with real key presses: each typed key bursts, its pulse label showing over
// the key, and stays empty with its picture moved out of the window; "Stop"
// brings every key back. And the learner's own explosion GIF through the
// real file dialog: typed into a folder with a blank and a parenthesis, it
// plays on the panel's thumbnail at either size; Escape and a text file
// named .gif keep it.

#include "e2e.h"
#include "harness.h"
#include "layout.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using e2e::keycodeOf;

namespace layout = strovic::layout;

// The thumbnail's picture as the screen shows it.
QImage thumbnail(e2e::Session &s)
{
    return s.screenshot().copy(named(s, QStringLiteral("tnCurrentImage")).geometry.adjusted(1, 1, -1, -1));
}

// Pixels of the picture that are not the label's white.
int drawnPixels(const QImage &picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qGray(picture.pixel(x, y)) < 235;
    return n;
}

// The rows of the picture where anything differs from the empty label.
int drawnRows(const QImage &picture, const QImage &empty)
{
    int rows = 0;
    for (int y = 0; y < picture.height() && y < empty.height(); ++y) {
        bool drawn = false;
        for (int x = 0; x < picture.width() && x < empty.width() && !drawn; ++x)
            drawn = picture.pixel(x, y) != empty.pixel(x, y);
        rows += drawn;
    }
    return rows;
}

} // namespace

class TestExplosionsE2E : public QObject
{
    Q_OBJECT

private slots:
    void typedKeysExplode()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());

        // Options, the Strovic Keyboard panel, "Fire Ball", and the menu
        // closed again, which loads the GIF into the key movies.
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        QVERIFY(clickWhenShown(s, QStringLiteral("menuStrovicKeyboard")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("menuStrovicKeyboard")), QStringLiteral("Close"));
        const e2e::WidgetInfo radio = named(s, QStringLiteral("explosion"));
        QVERIFY(radio.visible);
        QVERIFY(s.click(radio.geometry.left() + 7, radio.geometry.center().y()));
        const e2e::WidgetInfo closeX = named(s, QStringLiteral("closeX"));
        QVERIFY(closeX.visible);
        QVERIFY(s.click(closeX.geometry.x() + 55, closeX.geometry.y() + 33));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1215, 0));

        QVERIFY(clickWhenShown(s, QStringLiteral("pbForwardVarious")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("type")), QStringLiteral("Lowercase"));
        E2E_TRY_VERIFY(s, !named(s, QStringLiteral("shieldStart")).visible);
        QVERIFY(clickWhenShown(s, QStringLiteral("start")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leMatch")), QStringLiteral("а"));
        E2E_TRY_COMPARE(s, s.windows(e2e::kMainWindowTitlePattern).size(), 1);
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           s.windows(e2e::kMainWindowTitlePattern).first()}));

        // Letters until one key's pulse has been seen over it: each pulse
        // shows for 900 ms, which a slow reading of the screen may miss.
        const QString space = QString::number(layout::nativeScanCodeForKey(layout::Spacebar));
        bool pulseSeen = false;
        int typed = 0;
        for (int index = 0; index < 32 && !pulseSeen; ++index) {
            const int key = layout::keyNumberForCharacter(index);
            const QString bg = QStringLiteral("bg%1").arg(key);
            const QString pulse = QStringLiteral("pulsate%1").arg(key);
            const QRect keyRect = named(s, bg).geometry;
            QVERIFY(!keyRect.isEmpty());
            QCOMPARE(textOf(s, QStringLiteral("leMatch")), layout::characterText(index));
            QVERIFY(s.key(keycodeOf(index)));
            E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leUser")), layout::characterText(index));
            QVERIFY(s.key(space));
            ++typed;
            // The burst: the key's background goes, and while the pulse
            // shows it lies over the key.
            QVERIFY(s.waitUntil(QStringLiteral("key %1 to burst").arg(key), [&](QString &seen) {
                const QList<e2e::WidgetInfo> tree = s.tree();
                const e2e::WidgetInfo p = e2e::mainWindowWidget(tree, pulse);
                const bool keyGone = !e2e::mainWindowWidget(tree, bg).visible;
                if (keyGone && p.visible && p.geometry.contains(keyRect.center()))
                    pulseSeen = true;
                seen = QStringLiteral("key gone %1, pulse %2").arg(keyGone).arg(p.visible);
                return keyGone && (pulseSeen || !p.visible);
            }));
            // The key stays empty after its pulse, its picture outside the
            // window.
            QVERIFY(s.waitUntil(QStringLiteral("pulse %1 to end").arg(key), [&](QString &seen) {
                const QList<e2e::WidgetInfo> tree = s.tree();
                const bool pulseShown = e2e::mainWindowWidget(tree, pulse).visible;
                seen = QStringLiteral("pulse %1").arg(pulseShown);
                return !pulseShown;
            }));
            const QList<e2e::WidgetInfo> tree = s.tree();
            QVERIFY(!e2e::mainWindowWidget(tree, bg).visible);
            QVERIFY(!e2e::mainWindowWidget(tree, QStringLiteral("r%1_3").arg(key)).visible);
            QVERIFY(!e2e::mainWindowWidget(tree, QStringLiteral("r%1_2").arg(index + 1)).visible);
            QVERIFY(e2e::mainWindowWidget(tree, QStringLiteral("img%1").arg(key)).geometry.right() < origin.x());
            E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("labelCorrect")), QString::number(index + 1));
        }
        QVERIFY2(pulseSeen, "no pulse label was seen over its key");

        // Stop: every typed key is back, its picture home.
        QVERIFY(clickWhenShown(s, QStringLiteral("stop")));
        for (int index = 0; index < typed; ++index) {
            const int key = layout::keyNumberForCharacter(index);
            E2E_TRY_VERIFY(s, named(s, QStringLiteral("bg%1").arg(key)).visible);
            const e2e::WidgetInfo image = named(s, QStringLiteral("img%1").arg(key));
            QVERIFY(image.geometry.left() > origin.x());
        }
        QVERIFY(s.running());
    }

    void learnersGifThroughTheDialog()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        const QString folder = s.home() + QStringLiteral("/my gifs (party)");
        QVERIFY(QDir().mkpath(folder));
        const QString gif = folder + QStringLiteral("/dancing birds.gif");
        QVERIFY(QFile::copy(QStringLiteral(":/new/prefix1/birdsdance2.gif"), gif));
        const QString notAGif = folder + QStringLiteral("/notes.gif");
        {
            QFile text(notAGif);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture\n");
        }
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        QVERIFY(clickWhenShown(s, QStringLiteral("menuStrovicKeyboard")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("menuStrovicKeyboard")), QStringLiteral("Close"));
        // The empty label: its frame is all that is drawn.
        const QImage emptyLabel = thumbnail(s);
        const int empty = drawnPixels(emptyLabel);

        // Escape and a text file named .gif leave the thumbnail empty.
        for (const QString &typed : {QString(), notAGif}) {
            QVERIFY2(chooseInDialog(s, QStringLiteral("openImageFinished"), typed), qPrintable(typed));
            QCOMPARE(drawnPixels(thumbnail(s)), empty);
        }

        // The GIF plays on the thumbnail, shrunk to its 54 px width: the
        // birds and their ground fill 27 of its 34 rows (48 of 60 at its own
        // size).
        QVERIFY2(chooseInDialog(s, QStringLiteral("openImageFinished"), gif), qPrintable(s.log()));
        E2E_TRY_VERIFY(s, drawnPixels(thumbnail(s)) > empty + 200);
        const QImage first = thumbnail(s);
        E2E_TRY_VERIFY(s, thumbnail(s) != first);
        QVERIFY(drawnRows(thumbnail(s), emptyLabel) < 32);

        // "Normal Size": the GIF at its own size, cut by the label's inner
        // 52 rows.
        const e2e::WidgetInfo normal = named(s, QStringLiteral("normalSizeStK"));
        QVERIFY(s.click(normal.geometry.left() + 7, normal.geometry.center().y()));
        E2E_TRY_VERIFY(s, drawnRows(thumbnail(s), emptyLabel) > 38);
        const e2e::WidgetInfo fit = named(s, QStringLiteral("setToFitStK"));
        QVERIFY(s.click(fit.geometry.left() + 7, fit.geometry.center().y()));
        E2E_TRY_VERIFY(s, drawnRows(thumbnail(s), emptyLabel) < 32);

        // Escape and the text file now keep the learner's GIF playing.
        for (const QString &typed : {QString(), notAGif}) {
            QVERIFY2(chooseInDialog(s, QStringLiteral("openImageFinished"), typed), qPrintable(typed));
            E2E_TRY_VERIFY(s, drawnPixels(thumbnail(s)) > empty + 200);
        }
        s.screenshot().save(s.home() + QStringLiteral("/explosion gif chosen.png"));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestExplosionsE2E)
#include "tst_explosions_e2e.moc"
