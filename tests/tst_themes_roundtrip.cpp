// A look saved as a keyboard and a paint theme opens to the look it was
// saved from: at start, and after each colour and shadow preset, both
// themes are saved and opened, in the same window and in a fresh one, and
// what the preset put on screen is compared with the window after the
// open, widget by widget: the picture of every widget whose style sheet
// the preset changed, every slider and spin box value, every check state
// and every drop shadow. The type sliders and border width controls show
// the types and widths the window draws.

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

// A keyboard theme as a fresh window saves it, but with a highlight border
// 4 px wide, made as the builder makes it from the file's colours and stop.
const QByteArray kWideHighlightBorder = "border-style:solid; border-width:4px; border-color: qlineargradient(x1: 0, "
                                        "y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);";

// What the controls show of each region, as it is drawn: the gradient type
// on the type sliders, in the order keys, key press, mouse-over,
// highlight, finished keys, wallpaper, game boxes; the border width on the
// width controls, in the order keys, key press, mouse-over, highlight,
// wallpaper, game boxes. A type slider shows the type of the target its
// radios choose, the background here.
struct Drawn {
    int types[7];
    int widths[6];
};

struct Preset {
    const char *name;
    bool wideHighlightTheme; // that keyboard theme opened first
    QStringList labels;      // pressed in turn to apply it
    Drawn drawn;
};

// clang-format off
const Preset kPresets[] = {
    // Vertical gradients of one colour everywhere; the game boxes' resting
    // border is 1 px wide.
    {"fresh start", false, {}, {{1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1}}},
    // The keys' vertical background, under a repeating radial border 10 px
    // wide. Each colour preset puts the game boxes' resting border back.
    {"colour preset 1", false, {"theme1"}, {{1, 1, 1, 1, 1, 1, 1}, {10, 0, 0, 0, 0, 1}}},
    {"colour preset 2", false, {"theme2"}, {{4, 1, 1, 1, 1, 1, 1}, {6, 0, 0, 0, 0, 1}}},
    {"colour preset 3", false, {"theme3"}, {{4, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1}}},
    // The keys and the game boxes take a plain yellow that no type of
    // theirs builds: their types stay. The highlight: a solid background
    // inside a diagonal border 4 px wide. The keys' and the game boxes'
    // borders are off.
    {"shadow preset 1", false, {"shadowTheme1"}, {{1, 1, 1, 0, 1, 1, 1}, {0, 0, 0, 4, 0, 0}}},
    // Radial keys, highlight and game boxes; vertical key press, mouse-over
    // and finished keys; a diagonal wallpaper.
    {"shadow preset 2", false, {"shadowTheme2"}, {{4, 1, 1, 4, 1, 3, 4}, {0, 0, 0, 0, 0, 0}}},
    // Plain black keys (their type stays), a solid highlight whose diagonal
    // border has no width, radial finished keys, game boxes with a vertical
    // border 1 px wide.
    {"shadow preset 3", false, {"shadowTheme3"}, {{1, 1, 1, 0, 4, 1, 1}, {0, 0, 0, 0, 0, 1}}},
    // Gradients of one colour, each in the type of its text: radial keys,
    // game boxes and highlight, a diagonal wallpaper, vertical key press,
    // mouse-over and finished keys.
    {"shadow preset 4", false, {"shadowTheme4"}, {{4, 1, 1, 4, 1, 3, 4}, {0, 0, 0, 0, 0, 0}}},
    // Shadow preset 3's black keys and white letters are a fresh window's
    // paint: after another look they are not. The keys keep colour preset
    // 2's radial type.
    {"colour preset 2, then shadow preset 3", false, {"theme2", "shadowTheme3"},
     {{4, 1, 1, 0, 4, 1, 1}, {0, 0, 0, 0, 0, 1}}},
    // Colour preset 3 leaves the highlight as the theme drew it, 4 px wide;
    // shadow preset 3 draws its border with no width.
    {"wide highlight theme, then colour preset 3", true, {"theme3"},
     {{4, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 4, 0, 1}}},
    {"wide highlight theme, then shadow preset 3", true, {"shadowTheme3"},
     {{1, 1, 1, 0, 4, 1, 1}, {0, 0, 0, 0, 0, 1}}},
};
// clang-format on

const char *const kTypeSliders[] = {"hoSlider1", "hoSlider2", "hoSlider3", "hoSlider4",
                                    "hoSlider5", "hoSlider7", "hoSlider27"};
const char *const kWidthControls[] = {"1", "2", "3", "4", "5", "27"}; // the wallpaper's carry the number 5

// The controls' values a window shows as `drawn` says: a width above 10
// leaves its slider at 10.
ws::State controlsOf(const Drawn &drawn)
{
    ws::State state;
    for (int i = 0; i < int(std::size(kTypeSliders)); ++i)
        state.insert(QStringLiteral("value:") + QLatin1String(kTypeSliders[i]), QString::number(drawn.types[i]));
    for (int i = 0; i < int(std::size(kWidthControls)); ++i) {
        state.insert(QStringLiteral("value:sliderBorderWidth") + QLatin1String(kWidthControls[i]),
                     QString::number(qMin(drawn.widths[i], 10)));
        state.insert(QStringLiteral("value:spinBox") + QLatin1String(kWidthControls[i]),
                     QString::number(drawn.widths[i]));
    }
    return state;
}

// What no theme carries: the settings of the Shadows panel (its distance
// and tricks sliders and colour swatches). The shadows themselves are off
// after any open and are compared.
const QRegularExpression kShadowPanel(QStringLiteral("^(sheet|value):(textShadow\\w*Display\\w*|tsDisplayGp\\w*"
                                                     "|sliderTextShadow\\w*|sliderTsGp\\w*|sliderTricks\\w*)$"));

// What the open shows otherwise than the preset left it, and why. The same
// in the same and in a fresh window.
struct ShownOtherwise {
    const char *preset;
    const char *control;
    const char *afterPreset;
    const char *afterOpen;
};
const ShownOtherwise kShownOtherwise[] = {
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
        const Preset &row = kPresets[preset];
        tk::Folder folder;
        tk::Chooser chooser;
        auto w = th::makeMainWindow();
        if (row.wideHighlightTheme) {
            QList<QByteArray> lines = tk::fixtureLines("keyboard_theme_fresh.txt");
            lines[64 - 1] = kWideHighlightBorder;
            tk::writeFile(folder.file("Wide.txt"), tk::joined(lines));
            chooser.answer = folder.file("Wide.txt");
            w->ui->openKeyboard->click();
        }
        ws::State before = ws::windowState(*w);
        for (const QString &label : row.labels) {
            before = ws::windowState(*w);
            th::pressAt(w.get(), formWidget(*w, label));
        }
        // An open puts every shadow off; the themes carry none.
        w->shadowThClear();
        ws::State expected = ws::windowState(*w);
        // The type sliders and width controls show what is drawn.
        const ws::State drawn = controlsOf(row.drawn);
        ws::State shownOnControls;
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            shownOnControls.insert(it.key(), expected.value(it.key()));
        // The pictures of what the last preset restyled, taken now; what an
        // earlier look left and the last preset did not restyle, an open
        // shows as the members have it.
        QMap<QString, QImage> pictures;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (it.key().startsWith(QLatin1String("sheet:")) && before.value(it.key()) != it.value())
                pictures.insert(it.key(), formWidget(*w, it.key().mid(6))->grab().toImage());
        for (const ShownOtherwise &other : kShownOtherwise)
            if (QLatin1String(other.preset) == QLatin1String(row.name)) {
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

        // The window after the open, where it shows the same as the window
        // after the preset taken as that window's entry.
        const ws::State actual = ws::windowState(*opened);
        ws::State afterOpen;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString &key = it.key();
            const bool same =
                kShadowPanel.match(key).hasMatch() || shown(key, actual.value(key)) == shown(key, it.value())
                || (freshWindow && kCaptions.contains(key) && expected.value("checked:gamePlayCb") == QLatin1String("0"))
                // A sheet written otherwise passes when it draws the same.
                || (pictures.contains(key) && formWidget(*opened, key.mid(6))->grab().toImage() == pictures.value(key))
                // A sheet the last preset left as it was.
                || (key.startsWith(QLatin1String("sheet:")) && !pictures.contains(key));
            afterOpen.insert(key, same ? it.value() : actual.value(key));
        }
        const QString controls = th::differences(drawn, shownOnControls);
        const QString window = th::differences(expected, afterOpen);
        TH_VERIFY_NO_REPORT((controls.isEmpty() ? QString() : "The controls against what is drawn: " + controls + '\n')
                            + (window.isEmpty() ? QString() : "The window after the open against the window after the "
                                                              "preset: " + window));
    }

    // The borders the program writes as fixed texts have widths of their
    // own, which an open shows whatever width the window had before: the
    // game boxes' resting border is 1 px wide, a border taken off none.
    void fixedBordersShowTheirWidths_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("border");
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<int>("width");
        QTest::newRow("game boxes at rest") << 120 << QByteArray("border: 1px solid #6e6e6e;") << "spinBox27" << 1;
        QTest::newRow("game boxes' border off") << 120 << QByteArray("border: none;") << "spinBox27" << 0;
        QTest::newRow("highlight's border off") << 64 << QByteArray("border: none;") << "spinBox4" << 0;
    }
    void fixedBordersShowTheirWidths()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, border);
        QFETCH(QString, spinBox);
        QFETCH(int, width);
        tk::Folder folder;
        tk::Chooser chooser;
        QList<QByteArray> lines = tk::fixtureLines("keyboard_theme_fresh.txt");
        lines[line - 1] = border;
        tk::writeFile(folder.file("Mine.txt"), tk::joined(lines));
        auto w = th::makeMainWindow();
        auto *spin = qobject_cast<QSpinBox *>(formWidget(*w, spinBox));
        QVERIFY(spin);
        spin->setValue(5);
        chooser.answer = folder.file("Mine.txt");
        w->ui->openKeyboard->click();
        QCOMPARE(spin->value(), width);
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
