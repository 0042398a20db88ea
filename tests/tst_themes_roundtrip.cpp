// A look saved as a keyboard and a paint theme opens to the look it was
// saved from: after each colour and shadow preset both themes are saved
// and opened, in the same window and in a fresh one, and what the preset
// put on screen is compared with the window after the open, widget by
// widget: the picture of every widget whose style sheet the preset
// changed, every slider and spin box value, every check state and every
// drop shadow.

#include "form_lookup.h"
#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"
#include "window_look.h"

#include <QAbstractButton>
#include <QImage>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

#include <functional>

namespace {

struct Preset {
    const char *name;
    QStringList labels; // pressed in turn to apply it
};

const Preset kPresets[] = {
    {"colour preset 1", {"theme1"}},
    {"colour preset 2", {"theme2"}},
    {"colour preset 3", {"theme3"}},
    {"shadow preset 1", {"shadowTheme1"}},
    {"shadow preset 2", {"shadowTheme2"}},
    {"shadow preset 3", {"shadowTheme3"}},
    {"shadow preset 4", {"shadowTheme4"}},
    // Shadow preset 3's black keys and white letters are a fresh window's
    // paint: after another look they are not.
    {"colour preset 2, then shadow preset 3", {"theme2", "shadowTheme3"}},
};

// What no theme carries: the settings of the Shadows panel (its distance
// and tricks sliders and colour swatches). The shadows themselves are off
// after any open and are compared.
const QRegularExpression kShadowPanel(QStringLiteral("^(sheet|value):(textShadow\\w*Display\\w*|tsDisplayGp\\w*"
                                                     "|sliderTextShadow\\w*|sliderTsGp\\w*|sliderTricks\\w*)$"));

// What the open shows otherwise than the preset left it, and why: the
// preset left a control showing another number than the fragment it
// applied, or a preview in the look before; opened, each control shows
// the number its region's fragments were built with, each preview the
// saved look. The same in the same and in a fresh window.
struct ShownOtherwise {
    const char *preset;
    const char *control;
    const char *afterPreset;
    const char *afterOpen;
};
const ShownOtherwise kShownOtherwise[] = {
    // The type slider stays on the border's repeating radial type (5) over
    // the keys' vertical background, which the background radio chooses.
    {"colour preset 1", "value:hoSlider1", "5", "1"},
    // The highlight's border is 4 px wide; the preset writes the width
    // without moving its controls.
    {"shadow preset 1", "value:sliderBorderWidth4", "0", "4"},
    {"shadow preset 1", "value:spinBox4", "0", "4"},
    // The finished keys' slider stands at the radial type over a vertical
    // gradient.
    {"shadow preset 2", "value:hoSlider5", "4", "1"},
    // The type sliders stand at the solid type over gradients of one
    // colour: vertical (finished keys), diagonal (wallpaper) and radial
    // (game boxes).
    {"shadow preset 4", "value:hoSlider5", "0", "1"},
    {"shadow preset 4", "value:hoSlider7", "0", "3"},
    {"shadow preset 4", "value:hoSlider27", "0", "4"},
    // Shadow preset 3 restyles the key of "A key's map" before it takes the
    // key border off: the preview keeps the border of the look before.
    {"colour preset 2, then shadow preset 3", "sheet:aKeysMap5",
     "border-radius: 10px;background-color: black;border-style:solid; border-width:6px; border-color: "
     "qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #ffd700, stop: .8  black);",
     "border-radius: 10px;background-color: black;border: none;"},
};

// With "Include Header" off no theme styles the game fields' captions and
// their backgrounds; a fresh window keeps its own.
const QStringList kCaptions = {"sheet:matchThis", "sheet:yourEntry", "sheet:matchThisBg", "sheet:yourEntryBg"};

QWidget *formWidget(quorvane &w, const QString &name)
{
    return strovic::formWidget(*w.ui, name.toLatin1().constData());
}

// A shadow of no colour shows nothing, as no shadow does.
QString shown(const QString &key, const QString &value)
{
    if (key.startsWith(QLatin1String("effect:")) && value.endsWith(QLatin1String(" #00000000")))
        return QStringLiteral("none");
    return value;
}

} // namespace

class TestThemesRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void savedLookComesBack_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("freshWindow");
        for (int p = 0; p < int(std::size(kPresets)); ++p) {
            QTest::addRow("%s, same window", kPresets[p].name) << p << false;
            QTest::addRow("%s, fresh window", kPresets[p].name) << p << true;
        }
    }
    void savedLookComesBack()
    {
        QFETCH(int, preset);
        QFETCH(bool, freshWindow);
        tk::Folder folder;
        tk::Chooser chooser;
        auto w = th::makeMainWindow();
        ws::State before;
        for (const QString &label : kPresets[preset].labels) {
            before = ws::windowState(*w);
            th::pressAt(w.get(), formWidget(*w, label));
        }
        // An open puts every shadow off; the themes carry none.
        w->shadowThClear();
        ws::State expected = ws::windowState(*w);
        // The pictures of what the last preset restyled, taken now; what an
        // earlier look left and the last preset did not restyle, an open
        // shows as the members have it.
        QMap<QString, QImage> pictures;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (it.key().startsWith(QLatin1String("sheet:")) && before.value(it.key()) != it.value())
                pictures.insert(it.key(), formWidget(*w, it.key().mid(6))->grab().toImage());
        for (const ShownOtherwise &other : kShownOtherwise)
            if (QLatin1String(other.preset) == QLatin1String(kPresets[preset].name)) {
                QCOMPARE(expected.value(other.control), QString::fromLatin1(other.afterPreset));
                expected[other.control] = QString::fromLatin1(other.afterOpen);
            }

        const QString keyboard = folder.file("Keyboard.txt");
        const QString paint = folder.file("Paint.txt");
        chooser.answer = keyboard;
        w->ui->saveKeyboard->click();
        chooser.answer = paint;
        w->ui->savePaint->click();

        std::unique_ptr<quorvane> other;
        quorvane *opened = w.get();
        if (freshWindow) {
            // A fresh program whose switches (the target radios, "Include
            // Header") stand as the learner left them.
            other = th::makeMainWindow();
            opened = other.get();
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                if (it.key().startsWith(QLatin1String("checked:")))
                    qobject_cast<QAbstractButton *>(formWidget(*opened, it.key().mid(8)))
                        ->setChecked(it.value() == QLatin1String("1"));
        }
        chooser.answer = keyboard;
        opened->ui->openKeyboard->click();
        chooser.answer = paint;
        opened->ui->openPaint->click();

        const ws::State actual = ws::windowState(*opened);
        QStringList wrong;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString &key = it.key();
            if (kShadowPanel.match(key).hasMatch() || shown(key, actual.value(key)) == shown(key, it.value()))
                continue;
            if (freshWindow && kCaptions.contains(key) && expected.value("checked:gamePlayCb") == QLatin1String("0"))
                continue;
            // A sheet written otherwise passes when it draws the same.
            if (pictures.contains(key) && formWidget(*opened, key.mid(6))->grab().toImage() == pictures.value(key))
                continue;
            if (key.startsWith(QLatin1String("sheet:")) && !pictures.contains(key))
                continue; // a sheet the last preset left as it was
            wrong << key + ": expected \"" + it.value() + "\"\n    after the open \"" + actual.value(key) + "\"";
        }
        ws::printAll(wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + " differences, each printed above"));
    }

    // Opened in a fresh window, every colour control shows the number its
    // region applies: the border widths the files carry, and the types and
    // widths the keyboard theme carries only inside its fragments. Nothing
    // is rebuilt: the fragments on screen are the file's, the per-key
    // paint stays as it was.
    void controlsShowWhatIsApplied()
    {
        tk::Folder folder;
        tk::Chooser chooser;
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        chooser.answer = folder.file("Fresh.txt");
        f.saveKeyboard->click();
        QList<QByteArray> lines = tk::readAll(folder.file("Fresh.txt")).split('\n');
        const auto set = [&lines](int line, const char *text) { lines[line - 1] = text; };
        // Border widths of the keys, key press, mouse-over and brush.
        set(47, "15"), set(48, "7"), set(49, "0"), set(50, "3");
        // A diagonal wallpaper.
        set(15, "#102030"), set(16, "#405060"), set(39, ".4");
        set(66, "background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 #102030, stop: .4  #405060);");
        set(65, "border: none;");
        // Game boxes: a horizontal border 12 px wide, and a background the
        // builder did not make.
        set(26, "#aabbcc"), set(32, "#ddeeff"), set(41, ".7");
        set(120, "border-style:solid; border-width:12px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
                 "stop: 0 #ddeeff, stop: .7  #aabbcc);");
        set(121, "background-color: #123456;");
        // Radial finished keys, from their radial pair.
        set(99, "#111111"), set(100, "#222222"), set(37, ".2");
        set(46, "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #222222, "
                "stop: .2  #111111);");
        // A solid highlight border 6 px wide; its type stays the file's 3.
        set(24, "#abcdef"), set(70, "3");
        set(64, "border-style:solid; border-width: 6px; border-color: #abcdef;");
        tk::writeFile(folder.file("Mine.txt"), lines.join('\n'));

        auto fresh = th::makeMainWindow();
        Ui::quorvane &g = *fresh->ui;
        g.backgroundWallpaper->setChecked(true);
        g.borderGamePlay->setChecked(true);
        const int gameBackgroundType = fresh->gamePlayColours.bg.type;
        const auto paint = fresh->rainbowKeyBgSheets;
        chooser.answer = folder.file("Mine.txt");
        g.openKeyboard->click();

        struct Width {
            QSlider *slider;
            QSpinBox *spinBox;
            int onSlider, inSpinBox;
        };
        const Width widths[] = {
            {g.sliderBorderWidth1, g.spinBox1, 10, 15}, {g.sliderBorderWidth2, g.spinBox2, 7, 7},
            {g.sliderBorderWidth3, g.spinBox3, 0, 0},   {g.sliderBorderWidth4, g.spinBox4, 6, 6},
            {g.sliderBorderWidth8, g.spinBox8, 3, 3},   {g.sliderBorderWidth27, g.spinBox27, 10, 12},
        };
        for (const Width &width : widths) {
            QVERIFY2(width.slider->value() == width.onSlider, qPrintable(width.slider->objectName()));
            QVERIFY2(width.spinBox->value() == width.inSpinBox, qPrintable(width.spinBox->objectName()));
        }
        QCOMPARE(fresh->highlightColours.borderWidth, QStringLiteral("6"));
        QCOMPARE(fresh->gamePlayColours.borderWidth, QStringLiteral("12"));
        QCOMPARE(fresh->highlightColours.border.type, 3);
        QCOMPARE(g.hoSlider5->value(), 4);
        QCOMPARE(fresh->wallpaperColours.bg.type, 3);
        QCOMPARE(g.hoSlider7->value(), 3);
        QCOMPARE(fresh->gamePlayColours.border.type, 2);
        QCOMPARE(g.hoSlider27->value(), 2);
        QCOMPARE(fresh->gamePlayColours.bg.type, gameBackgroundType);
        QCOMPARE(g.wallpaper->styleSheet(), QString::fromLatin1(lines[65] + lines[64]));
        QCOMPARE(fresh->gamePlayColours.border.sheet, QString::fromLatin1(lines[119]));
        QCOMPARE(fresh->finishedColours.bg.sheet, QString::fromLatin1(lines[45]));
        QVERIFY(fresh->rainbowKeyBgSheets == paint);

        // The paint theme carries the keys' border width too.
        auto third = th::makeMainWindow();
        chooser.answer = folder.file("Paint.txt");
        third->ui->savePaint->click();
        QList<QByteArray> paintLines = tk::readAll(folder.file("Paint.txt")).split('\n');
        paintLines[265] = "15";
        tk::writeFile(folder.file("Paint.txt"), paintLines.join('\n'));
        third->ui->openPaint->click();
        QCOMPARE(third->ui->sliderBorderWidth1->value(), 10);
        QCOMPARE(third->ui->spinBox1->value(), 15);
    }
};

STROVIC_TEST_MAIN(TestThemesRoundTrip)
#include "tst_themes_roundtrip.moc"
