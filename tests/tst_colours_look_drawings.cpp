// A look that several writers put on screen is drawn by one function, which
// every writer calls: a widget added to that drawing is drawn with the
// look's own widget by a region's restyle, each colour preset, each shadow
// preset, the key shape, a theme opened, and a dialog's Cancel and OK. The
// added widget starts with a sheet no look has, so a writer that passes it
// by leaves that sheet, or the look it drew before, where its own widget
// shows the look it now has. A row with a dialog draws the look first (the
// key region's entry), since Cancel gives back what the widget held before
// the pointing.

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
using cs::drag;
using cs::ok;
using cs::open;
using cs::openKeyboardTheme;
using cs::openPaintTheme;
using cs::point;

// The looks with a drawing of their own, by the name a row gives.
enum class LookOf {
    Keys,
    KeyPreview,
    KeyMap
};

struct Drawn {
    QList<QPointer<QWidget>> quorvane::*added;
    // The widget of the look's own that the added one must match: key 2,
    // which no row highlights or marks; the colour panel's key preview; the
    // key of "A key's map".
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
        break;
    }
    return {&quorvane::addedToKeyMapLook, [](quorvane &w) -> QWidget * { return w.ui->aKeysMap5; }};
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
        struct Writer {
            const char *name;
            Script script;
            // The looks the writer draws, where not all: the paint theme
            // shows each key in its own paint, not in the key look, and the
            // Latin font reaches only the colour panel's previews.
            std::vector<LookOf> only = {};
        };
        const Writer writers[] = {
            {"the key region's restyle", Script{call("grad1Main")}},
            {"border colour preset 1", Script{call("theme1_Border_function")}},
            {"border colour preset 2", Script{call("theme2_Border_function")}},
            {"background colour preset 1", Script{call("theme1_Background_function")}},
            {"background colour preset 2", Script{call("theme2_Background_function")}},
            {"colour preset 3", Script{call("theme3_Background_function")}},
            {"shadow preset 1", Script{call("shadowTh1")}},
            {"shadow preset 3", Script{call("shadowTh3")}},
            {"round keys", Script{drag("sliderKeyShape", 1)}},
            {"round keys, then square again", Script{drag("sliderKeyShape", 1), drag("sliderKeyShape", 0)}},
            {"a keyboard theme opened", Script{openKeyboardTheme("preset 3")}},
            {"a paint theme opened", Script{openPaintTheme("learner")}, {LookOf::KeyPreview, LookOf::KeyMap}},
            {"the Latin font chosen", Script{cs::pickFont("fontComboBoxEnglish")}, {LookOf::KeyPreview}},
            {"the key background pointed at, then cancelled", Script{call("grad1Main"), open(3), point(3, kRed), cancelOf(3)}},
            {"the key background pointed at, then accepted", Script{call("grad1Main"), open(3), point(3, kRed), ok(3)}},
            {"colour preset 3 while the key background is tried, then cancelled",
             Script{call("grad1Main"), open(3), point(3, kRed), call("theme3_Background_function"), cancelOf(3)}},
            {"shadow preset 2 while the key background is tried, then accepted",
             Script{call("grad1Main"), open(3), point(3, kRed), call("shadowTh2"), ok(3)}},
            {"a keyboard theme opened while the key background is tried, then cancelled",
             Script{call("grad1Main"), open(3), point(3, kRed), openKeyboardTheme("preset 1"), cancelOf(3)}},
        };
        const std::pair<LookOf, const char *> looks[] = {
            {LookOf::Keys, "keys"}, {LookOf::KeyPreview, "key preview"}, {LookOf::KeyMap, "key map"}};
        for (const auto &[look, lookName] : looks)
            for (const Writer &writer : writers)
                if (writer.only.empty() || std::count(writer.only.begin(), writer.only.end(), look))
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
