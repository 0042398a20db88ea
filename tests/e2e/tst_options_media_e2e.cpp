// The learner's own pictures through the real file dialog of the real
// program: a name typed into the dialog (in a folder whose name has a blank
// and a parenthesis) and Return put it on the keys, in the preview boxes and
// on the wallpaper; Escape, a name with no file and a text file named .png
// change nothing. Screenshots show what the learner sees.

#include "e2e.h"
#include "harness.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {


// Share of the pixels of `area` (screen coordinates) in a colour close to
// `colour`.
double shareOf(const QImage &shot, const QRect &area, QColor colour)
{
    int near = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(shot.pixel(x, y));
            ++all;
            near += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                        + qAbs(c.blue() - colour.blue())
                    < 60;
        }
    return all ? double(near) / all : 0.0;
}

// The middle band of a label, where a 54 x 27 picture centred in it lies.
QRect middleBand(const QRect &label)
{
    return QRect(label.left() + 2, label.center().y() - 8, label.width() - 4, 16);
}

// Share of the pixels of `area` (screen coordinates) dark enough to be
// letters on the dialog's light grey.
double darkShare(const QImage &shot, const QRect &area)
{
    int dark = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(shot.pixel(x, y));
            ++all;
            dark += c.red() + c.green() + c.blue() < 3 * 100;
        }
    return all ? double(dark) / all : 0.0;
}

void savePicture(const QString &path, QColor colour, const char *format = "PNG")
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, format));
}

} // namespace

class TestOptionsMediaE2E : public QObject
{
    Q_OBJECT

private slots:
    void learnersPicturesThroughTheDialog()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        // The learner's folder, with a blank and a parenthesis in its name.
        const QString folder = s.home() + QStringLiteral("/my pictures (home)");
        QVERIFY(QDir().mkpath(folder));
        const QString keys = folder + QStringLiteral("/red keys.png");
        const QString highlight = folder + QStringLiteral("/blue.png");
        const QString mouseover = folder + QStringLiteral("/yellow.png");
        const QString wallpaper = folder + QStringLiteral("/magenta wall.png");
        // An animated GIF of the learner's own for the Keypress role.
        const QString keypress = folder + QStringLiteral("/rain (copy).gif");
        const QString notAPicture = folder + QStringLiteral("/notes.png");
        savePicture(keys, Qt::red);
        savePicture(highlight, Qt::blue);
        savePicture(mouseover, Qt::yellow);
        savePicture(wallpaper, Qt::magenta);
        QVERIFY(QFile::copy(QStringLiteral(":/new/prefix1/rain.gif"), keypress));
        {
            QFile text(notAPicture);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture\n");
        }

        QPoint origin;
        QVERIFY2(s.openMainWindow(&origin), qPrintable(s.log()));
        QVERIFY(named(s, QStringLiteral("options")).visible);
        QVERIFY(s.click(named(s, QStringLiteral("options")).geometry));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1070, 0));
        QVERIFY(s.click(named(s, QStringLiteral("menuPhotos")).geometry));
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("framePhotos")).visible);

        // Keys: the picture goes on every key at once.
        QVERIFY2(chooseInDialog(s, QStringLiteral("openImageKeys"), keys), qPrintable(s.log()));
        const QRect img1 = named(s, QStringLiteral("img1")).geometry;
        E2E_TRY_VERIFY(s, shareOf(s.screenshot(), middleBand(img1), Qt::red) > 0.5);
        QVERIFY(shareOf(s.screenshot(), middleBand(named(s, QStringLiteral("img20")).geometry), Qt::red) > 0.5);
        QCOMPARE(named(s, QStringLiteral("radioLineKeys_2")).styleSheet, QStringLiteral("border: 1px solid blue;"));

        // The three other roles show their picture in their preview box.
        const struct {
            const char *opener, *preview;
            QString file;
            QColor colour;
        } roles[] = {
            {"openImageHighlight", "displayHighlight", highlight, Qt::blue},
            {"openImageMouseover", "displayMouseover", mouseover, Qt::yellow},
        };
        for (const auto &role : roles) {
            QVERIFY2(chooseInDialog(s, QLatin1String(role.opener), role.file), role.opener);
            const QRect box = named(s, QLatin1String(role.preview)).geometry;
            E2E_TRY_VERIFY(s, shareOf(s.screenshot(), middleBand(box), role.colour) > 0.5);
            QCOMPARE(named(s, QLatin1String(role.preview)).styleSheet, QStringLiteral("border: 1px solid blue;"));
        }
        // The GIF plays in the Keypress preview box: its frames change.
        QVERIFY2(chooseInDialog(s, QStringLiteral("openImageKeypress"), keypress), "keypress");
        QCOMPARE(named(s, QStringLiteral("displayKeypress")).styleSheet, QStringLiteral("border: 1px solid blue;"));
        const e2e::WidgetInfo keypressPreview = named(s, QStringLiteral("displayKeypress"));
        // The box plays the learner's file: its movie runs (state 2).
        QVERIFY2(keypressPreview.visible && keypressPreview.movie.startsWith(keypress + QStringLiteral(" 2 ")),
                 qPrintable(keypressPreview.movie));
        const QRect keypressBox = keypressPreview.geometry;
        TH_VERIFY2(s.waitForPictures(QStringLiteral("the GIF to play in the Keypress preview box"), keypressBox),
                 s.stallReport());

        // The wallpaper, tiled over the window with "Repeat".
        const QString mainWindowId = s.windows(e2e::kMainWindowTitlePattern).value(0);
        const double magentaBefore = shareOf(s.windowShot(mainWindowId), s.windowShot(mainWindowId).rect(),
                                             Qt::magenta);
        QVERIFY2(chooseInDialog(s, QStringLiteral("openImageMain"), wallpaper), "wallpaper");
        QCOMPARE(named(s, QStringLiteral("radioLineMain")).styleSheet, QStringLiteral("border: 1px solid blue;"));
        QVERIFY(s.click(named(s, QStringLiteral("repeatYes")).geometry));
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("wallpaper"))
                              .styleSheet.endsWith(QStringLiteral("background-image: url(\"") + wallpaper
                                                   + QStringLiteral("\");")));
        E2E_TRY_VERIFY(s, shareOf(s.windowShot(mainWindowId), s.windowShot(mainWindowId).rect(), Qt::magenta)
                              > magentaBefore + 0.02);
        s.screenshot().save(s.home() + QStringLiteral("/pictures chosen.png"));

        // Escape, a name with no file and a text file named .png change
        // nothing: the keys keep their picture, the markers their colours.
        const QStringList markers{"radioLineKeys_2", "radioLineKeypress_2", "radioLineHighlight_2",
                                  "radioLineMouseover_2", "radioLineMain", "displayKeys", "displayKeypress",
                                  "displayHighlight", "displayMouseover"};
        auto markerLook = [&] {
            QStringList look;
            const QList<e2e::WidgetInfo> tree = s.tree();
            for (const QString &m : markers) {
                const e2e::WidgetInfo w = e2e::mainWindowWidget(tree, m);
                look << m + QLatin1Char(' ') + QString::number(w.visible) + QLatin1Char(' ') + w.styleSheet;
            }
            return look;
        };
        const QStringList lookBefore = markerLook();
        const QString wallpaperSheet = named(s, QStringLiteral("wallpaper")).styleSheet;
        for (const QString &typed : {QString(), folder + QStringLiteral("/no such picture.png"), notAPicture}) {
            for (const char *opener : {"openImageKeys", "openImageMain"}) {
                QVERIFY2(chooseInDialog(s, QLatin1String(opener), typed), qPrintable(opener + typed));
                QCOMPARE(markerLook(), lookBefore);
                QVERIFY(shareOf(s.screenshot(), middleBand(img1), Qt::red) > 0.5);
            }
        }
        QVERIFY(s.click(named(s, QStringLiteral("repeatYes")).geometry));
        QCOMPARE(named(s, QStringLiteral("wallpaper")).styleSheet, wallpaperSheet);
        QVERIFY(s.running());
    }

    // "Look in:", "File name:" and "Files of type:" stand in dark letters on
    // the dialog's light grey: in the main window's white lettering they
    // would be next to unreadable.
    void dialogLabelsAreReadable()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        // The options strip slides in: a click while it moves lands beside
        // the button it was meant for.
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        QVERIFY(s.click(named(s, QStringLiteral("menuPhotos")).geometry));
        // The button is clicked where it has come to rest.
        QRect button;
        TH_VERIFY2(s.waitUntil(QStringLiteral("the main picture's \"Open\" at rest"),
                               [&](QString &seen) {
                                   const e2e::WidgetInfo now = named(s, QStringLiteral("openImageMain"));
                                   const bool resting = now.visible && now.geometry == button;
                                   button = now.visible ? now.geometry : QRect();
                                   seen = now.visible ? e2e::describe(now.geometry) : QStringLiteral("hidden");
                                   return resting;
                               }),
                   s.stallReport());
        // Only the dialog answers to its title, before and while it is up.
        QCOMPARE(s.windows(e2e::kFileDialogTitle).size(), 0);
        QVERIFY(s.click(button));
        QVERIFY(s.waitForWindow(e2e::kFileDialogTitle, e2e::kStallMs));
        QCOMPARE(s.windows(e2e::kFileDialogTitle).size(), 1);
        E2E_TRY_VERIFY(s, e2e::fileNameField(s).visible);

        const QList<e2e::WidgetInfo> tree = s.tree();
        const QImage shot = s.screenshot();
        shot.save(s.home() + QStringLiteral("/file dialog.png"));
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            const auto found = std::find_if(tree.cbegin(), tree.cend(), [name](const e2e::WidgetInfo &w) {
                return w.path.startsWith(QLatin1String("QFileDialog/"))
                       && w.path.endsWith(QLatin1Char('/') + QLatin1String(name));
            });
            QVERIFY2(found != tree.cend() && found->visible, name);
            const QRect area = found->geometry.intersected(shot.rect());
            const QByteArray what = QByteArray(name) + " " + QByteArray::number(darkShare(shot, area));
            QVERIFY2(darkShare(shot, area) > 0.03, what.constData());
        }
        // The pointer over the name field sends the key there.
        QVERIFY(e2e::focusWindow(s, e2e::kFileDialogTitle));
        QVERIFY(s.click(e2e::fileNameField(s).geometry));
        QVERIFY(s.key(QStringLiteral("Escape")));
        E2E_TRY_VERIFY(s, !e2e::fileNameField(s).visible);
        E2E_TRY_VERIFY(s, s.windows(e2e::kFileDialogTitle).isEmpty());
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestOptionsMediaE2E)
#include "tst_options_media_e2e.moc"
