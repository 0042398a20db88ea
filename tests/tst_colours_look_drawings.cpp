// A look that several writers put on screen is drawn by one function, which
// every writer calls: a widget added to that drawing is drawn with the
// look's own widget by a region's restyle, each colour preset, each shadow
// preset, the key shape, a theme opened, the game's switches, and a
// dialog's Cancel and OK. The added widget starts with a sheet no look has,
// so a writer that passes it by leaves that sheet, or the look it drew
// before, where its own widget shows the look it now has. A row with a
// dialog draws the look first (the region's entry), since Cancel gives back
// what the widget held before the pointing. Where the look a writer draws
// is the one an earlier step of its row drew, the row turns the keys round
// first, which reshapes the look without drawing the Highlight button, so
// that the writer's own drawing shows.

#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QColor>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

using cs::Script;
using cs::call;
using cs::cancelOf;
using cs::click;
using cs::drag;
using cs::ok;
using cs::open;
using cs::openKeyboardTheme;
using cs::openPaintTheme;
using cs::point;
using cs::startGame;

// The looks with a drawing of their own, by the name a row gives.
enum class LookOf {
    Keys,
    KeyPreview,
    KeyMap,
    HighlightSwitch
};

struct Drawn {
    QList<QPointer<QWidget>> quorvane::*added;
    // The widget of the look's own that the added one must match: key 2,
    // which no row highlights or marks; the colour panel's key preview; the
    // key of "A key's map"; the Highlight button.
    QWidget *(*own)(quorvane &);
};

Drawn drawnOf(LookOf look)
{
    switch (look) {
    case LookOf::Keys:
        return {&quorvane::addedToKeyLook, [](quorvane &w) -> QWidget * { return w.keyBackgrounds.at(1); }};
    case LookOf::KeyPreview:
        return {&quorvane::addedToKeyPreviewLook, [](quorvane &w) -> QWidget * { return w.ui->demoLetter1Bg; }};
    case LookOf::KeyMap:
        return {&quorvane::addedToKeyMapLook, [](quorvane &w) -> QWidget * { return w.ui->aKeysMap5; }};
    case LookOf::HighlightSwitch:
        break;
    }
    return {&quorvane::addedToHighlightSwitchLook, [](quorvane &w) -> QWidget * { return w.ui->goldenHighlight; }};
}

const char kNotDrawn[] = "background-color: rgb(1, 2, 3);";
const QColor kRed(255, 0, 0);

} // namespace

Q_DECLARE_METATYPE(cs::Script)
Q_DECLARE_METATYPE(LookOf)

class TestColoursLookDrawings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cs::makeThemes(); }

    void everyWriterDrawsAWidgetAddedToTheLook_data()
    {
        QTest::addColumn<LookOf>("look");
        QTest::addColumn<Script>("script");
        // The looks each writer draws. The paint theme shows each key in its
        // own paint, not in the key look, and the Latin font reaches only the
        // colour panel's previews. The Highlight button is drawn by the
        // highlight region, the shadow presets, the themes and the game's
        // switches; the key region, the colour presets and the key shape
        // leave it as it is (its corners change at its next drawing).
        const std::vector<LookOf> keyLooks = {LookOf::Keys, LookOf::KeyPreview, LookOf::KeyMap};
        const std::vector<LookOf> keyLooksAndSwitch = {LookOf::Keys, LookOf::KeyPreview, LookOf::KeyMap,
                                                       LookOf::HighlightSwitch};
        const std::vector<LookOf> highlightSwitch = {LookOf::HighlightSwitch};
        struct Writer {
            const char *name;
            Script script;
            std::vector<LookOf> looks;
        };
        const Writer writers[] = {
            {"the key region's restyle", Script{call("grad1Main")}, keyLooks},
            {"border colour preset 1", Script{call("theme1_Border_function")}, keyLooks},
            {"border colour preset 2", Script{call("theme2_Border_function")}, keyLooks},
            {"background colour preset 1", Script{call("theme1_Background_function")}, keyLooks},
            {"background colour preset 2", Script{call("theme2_Background_function")}, keyLooks},
            {"colour preset 3", Script{call("theme3_Background_function")}, keyLooks},
            {"shadow preset 1", Script{call("shadowTh1")}, keyLooksAndSwitch},
            {"shadow preset 3", Script{call("shadowTh3")}, keyLooksAndSwitch},
            {"round keys", Script{drag("sliderKeyShape", 1)}, keyLooks},
            {"round keys, then square again", Script{drag("sliderKeyShape", 1), drag("sliderKeyShape", 0)}, keyLooks},
            {"a keyboard theme opened", Script{openKeyboardTheme("preset 3")}, keyLooksAndSwitch},
            {"a paint theme opened", Script{openPaintTheme("learner")}, {LookOf::KeyPreview, LookOf::KeyMap, LookOf::HighlightSwitch}},
            {"the Latin font chosen", Script{cs::pickFont("fontComboBoxEnglish")}, {LookOf::KeyPreview}},
            {"the key background pointed at, then cancelled", Script{call("grad1Main"), open(3), point(3, kRed), cancelOf(3)},
             keyLooks},
            {"the key background pointed at, then accepted", Script{call("grad1Main"), open(3), point(3, kRed), ok(3)},
             keyLooks},
            {"colour preset 3 while the key background is tried, then cancelled",
             Script{call("grad1Main"), open(3), point(3, kRed), call("theme3_Background_function"), cancelOf(3)}, keyLooks},
            {"shadow preset 2 while the key background is tried, then accepted",
             Script{call("grad1Main"), open(3), point(3, kRed), call("shadowTh2"), ok(3)}, keyLooksAndSwitch},
            {"a keyboard theme opened while the key background is tried, then cancelled",
             Script{call("grad1Main"), open(3), point(3, kRed), openKeyboardTheme("preset 1"), cancelOf(3)},
             keyLooksAndSwitch},
            {"the highlight region's restyle", Script{call("grad4Main")}, highlightSwitch},
            {"the highlight background pointed at, then cancelled",
             Script{call("grad4Main"), open(16), point(16, kRed), cancelOf(16)}, highlightSwitch},
            {"the highlight background pointed at, then accepted",
             Script{call("grad4Main"), open(16), point(16, kRed), ok(16)}, highlightSwitch},
            // The Latin highlight colour reaches the button only at OK.
            {"the highlight's Latin letters pointed at, then accepted",
             Script{call("grad4Main"), open(25), point(25, kRed), ok(25)}, highlightSwitch},
            {"a game started", Script{startGame()}, highlightSwitch},
            {"the Highlight pressed", Script{startGame(), drag("sliderKeyShape", 1), click("goldenHighlight")},
             highlightSwitch},
            // The hint ends on the test's clock before the look is compared.
            {"a hint to its end", Script{startGame(), drag("sliderKeyShape", 1), click("hint")}, highlightSwitch},
            {"a game stopped", Script{startGame(), click("stop")}, highlightSwitch},
            // With no game running the hint greys the button, and no end
            // follows.
            {"a hint asked for after the game stopped", Script{startGame(), click("stop"), click("hint")},
             highlightSwitch},
        };
        const std::pair<LookOf, const char *> looks[] = {{LookOf::Keys, "keys"},
                                                         {LookOf::KeyPreview, "key preview"},
                                                         {LookOf::KeyMap, "key map"},
                                                         {LookOf::HighlightSwitch, "Highlight button"}};
        for (const auto &[look, lookName] : looks)
            for (const Writer &writer : writers)
                if (std::count(writer.looks.begin(), writer.looks.end(), look))
                    QTest::addRow("%s: %s", lookName, writer.name) << look << writer.script;
    }

    void everyWriterDrawsAWidgetAddedToTheLook()
    {
        QFETCH(LookOf, look);
        QFETCH(Script, script);
        cs::Clock clock;
        auto w = th::makeMainWindow();
        clock.attach(*w);
        const Drawn drawn = drawnOf(look);
        // A label of the window, as a widget of the form would be.
        auto *added = new QLabel(w->ui->centralWidget);
        added->setObjectName(QStringLiteral("addedToTheLook"));
        added->setStyleSheet(QLatin1String(kNotDrawn));
        ((*w).*drawn.added).append(added);

        for (const cs::Step &step : script) {
            step.act(*w);
            if (QTest::currentTestFailed())
                return;
        }
        clock.advance(5000);

        const QString own = drawn.own(*w)->styleSheet();
        QVERIFY2(own != QLatin1String(kNotDrawn), "the look's own widget holds the added widget's first sheet");
        QCOMPARE(added->styleSheet(), own);
    }
};

QTEST_MAIN(TestColoursLookDrawings)
#include "tst_colours_look_drawings.moc"
