// Each option panel moved into view the way its menu button brings it in,
// then grabbed to /tmp/form2_<panel>.png for a look by eye. The checks here
// are that the panel covers the window where it should and paints there.

#include "harness.h"
#include "ui_quorvane.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

// Pairs a widget's object name with the point it is moved to; that point is in its parent's
// coordinates, because panel() hands it straight to QWidget::move.
struct Move {
    const char *name;
    QPoint to;
};

// Distinct colours inside `r` of `image`: a painted panel shows many.
int distinctColours(const QImage &image, const QRect &r)
{
    // Reads every second pixel across and down, so a 100x100 rect costs about 2,500 reads instead
    // of 10,000. The set drops repeats, so a flat fill returns 1. The caller clips the rect to the
    // image first, so every x and y read here lies inside it.
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

} // namespace

// Registers QVector<QPoint> as a meta type so the places column can be declared and fetched like
// QString or QStringList.
Q_DECLARE_METATYPE(QVector<QPoint>)

class TestForm2Screens : public QObject
{
    Q_OBJECT

private slots:
    // The widgets and places columns are parallel lists: entry i of one goes with entry i of the
    // other. The first entry of each row must be the panel itself, because panel() only checks
    // widgets.first().
    void panel_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("widgets");
        QTest::addColumn<QVector<QPoint>>("places");
        // Splits the Move list into the two parallel columns in one pass, so the names and the
        // points cannot fall out of step.
        auto row = [](const char *panel, std::initializer_list<Move> moves) {
            QStringList names;
            QVector<QPoint> places;
            for (const Move &m : moves) {
                names << QString::fromLatin1(m.name);
                places << m.to;
            }
            QTest::newRow(panel) << QString::fromLatin1(panel) << names << places;
        };
        // optionsShield goes to (-4, -75), partly above and left of the window's corner; only the
        // part left after clipping is checked.
        row("menu", {{"optionsShield", {-4, -75}}, {"tableOfContents", {1070, 0}}, {"closeX", {890, 629}}});
        row("fonts", {{"frameFonts", {0, 0}}, {"fontComboBoxEnglish", {10, 100}},
                      {"fontComboBoxUppercase", {308, 100}}, {"fontComboBoxLowercase", {606, 100}}});
        row("audio", {{"frameAudio", {0, 0}}, {"openAudio", {334, 122}}});
        row("keyEffects", {{"frameStrovicKeyboard", {0, 0}}, {"openImageFinished", {192, 132}},
                           {"clearStrovicKeyboardImage", {250, 132}}, {"openAudioPulse", {372, 106}}});
        row("lineHighlight", {{"frameLinehighlight", {0, 0}}, {"swapGradient6", {466, 118}}});
        // A single-entry row: the frame is the whole panel and is placed at x 980, so with a
        // 1211-wide window only its left part can be in view.
        row("tabShield", {{"frameTabShield", {980, -2}}});
        row("photos", {{"framePhotos", {0, 0}}, {"framePhotosMain", {756, 74}},
                       {"openImageKeys", {394, 97}}, {"clearKeysImage", {482, 97}},
                       {"openImageKeypress", {394, 136}}, {"clearKeypressImage", {482, 136}},
                       {"openImageHighlight", {394, 187}}, {"clearHighlightImage", {482, 187}},
                       {"openImageMouseover", {394, 224}}, {"clearMouseoverImage", {482, 224}},
                       {"openImageMain", {800, 106}}, {"clearMainImage", {858, 106}},
                       {"xRayVision", {983, 148}}});
        row("wallpaper", {{"frameWallpaper", {383, 0}}, {"swapGradient7", {503, 145}}});
    }
    void panel()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, widgets);
        QFETCH(QVector<QPoint>, places);

        // Each row builds its own window, so the moves made for one panel never carry over to the
        // next row.
        QMainWindow window;
        Ui::quorvane ui;
        ui.setupUi(&window);
        // The size here must match the size checked after the grab and the clip rect, so all three
        // use 1211x695.
        window.setFixedSize(1211, 695);
        for (int i = 0; i < widgets.size(); ++i) {
            QWidget *w = th::find<QWidget>(&window, widgets.at(i));
            w->move(places.at(i));
            w->show();
            // raise() lifts each widget above its siblings in list order, so buttons listed after
            // the frame end up painted on top of it.
            w->raise();
        }
        window.show();
        // Waits until the window is on screen, so that grab() captures painted widgets rather than
        // an unexposed surface.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), QSize(1211, 695));
        // One file per row, named after the panel; a run overwrites the file from the previous
        // run.
        const QString file = QStringLiteral("/tmp/form2_%1.png").arg(panel);
        QVERIFY(shot.save(file));

        QWidget *frame = th::find<QWidget>(&window, widgets.first());
        // Clips the frame to the window. For optionsShield at (-4, -75), the 4 columns left of x 0
        // and the 75 rows above y 0 fall away; if nothing is left, the panel is wholly out of view
        // and the next check fails.
        const QRect inView = frame->geometry().intersected(QRect(0, 0, 1211, 695));
        QVERIFY(!inView.isEmpty());
        // More than two colours, so a flat fill or a fill with one border colour fails. The saved
        // file name is printed with the failure so the image can be opened.
        QVERIFY2(distinctColours(shot, inView) > 2, qPrintable(file));
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its moc output is included at the very end,
// after the class.
STROVIC_TEST_MAIN(TestForm2Screens)
#include "tst_form2_screens.moc"
