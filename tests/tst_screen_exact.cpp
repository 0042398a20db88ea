// The screen shows what the window holds. Each row is a script of what a
// learner does on a window that is on screen, its paint passes run as the
// event loop runs them (after every step and every frame of time passing);
// after each step the screen is held, pixel for pixel, against the window
// drawn anew. A drawing that lags what its widgets hold (a key background
// drawn over its caption by a repaint of its neighbours, a shadow's edge
// drawn over itself) fails the row and names the widgets under the pixels.
// After each step no widget may hide what lies beneath it either: the
// window's drop shadows and fades are exact only while none does
// (core/exact_effects.h), and the row names the one that does.
// A last test runs the same rounds twice, with and without colours pointed
// at in thirty open dialogs that are all cancelled, and holds the two
// screens against each other.

#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "screen_kit.h"
#include "ui_quorvane.h"
#include "virtual_time.h"

#include <QColor>

#include <functional>
#include <memory>

using cs::Script;
using cs::Step;

namespace {

// A picture of the screen after a run, what was stale on the way (and the
// widgets that hid what lay beneath them), and how it differs from the
// picture it was held against.
struct Shown {
    QImage screen;
    QStringList stale;
    QString against;
};

// Runs `script` on a fresh window on screen. `checkEachStep`: the screen
// is held against the window drawn anew after every step (which leaves it
// right for the next), else only at the end. `withPointing`: the steps
// marked as the cancelled pointing run too.
// `against`: a picture the screen at the end is held against.
Shown runOnScreen(const Script &script, bool checkEachStep, bool withPointing = true, const QImage &against = {})
{
    Shown shown;
    cs::Clock clock;
    auto w = th::makeMainWindow();
    clock.attach(*w);
    if (!sk::showForPixels(*w)) {
        shown.stale << QStringLiteral("the window never showed");
        return shown;
    }
    vt::atEachFrame() = [&w] { sk::paintPending(*w); };
    const auto check = [&](const QString &after) {
        const QString stale = sk::staleness(*w);
        if (!stale.isEmpty())
            shown.stale << QStringLiteral("after %1:\n    %2").arg(after, stale);
        const QString hiding = sk::hidingWidgets(*w);
        if (!hiding.isEmpty())
            shown.stale << QStringLiteral("after %1:\n    %2").arg(after, hiding);
    };
    for (const Step &step : script) {
        if (!withPointing && step.pointingOnly)
            continue;
        step.act(*w);
        if (QTest::currentTestFailed())
            break;
        sk::paintPending(*w);
        if (checkEachStep)
            check(step.text);
    }
    if (!checkEachStep)
        check(QStringLiteral("the script"));
    shown.screen = sk::onScreen(*w);
    if (!against.isNull())
        shown.against = sk::differences(*w, shown.screen, against);
    vt::atEachFrame() = nullptr;
    w.reset();
    return shown;
}

// Into an options panel, and the options closed again, with time for the
// strip and panels to slide.
Script optionsPanel(const char *menu)
{
    return {cs::click("options"), cs::later(1500), cs::click(menu), cs::later(1500)};
}

Script closedOptions()
{
    return {cs::click("closeX"), cs::later(1500)};
}

Script operator+(Script a, const Script &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Q_DECLARE_METATYPE(cs::Script)

class TestScreenExact : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cs::makeThemes(); }

    void screenShowsWhatTheWindowHolds_data()
    {
        QTest::addColumn<Script>("script");
        using namespace cs;
        const Script game{startGame(), typeRight(3), typeWrong(1), later(400), typeRight(2), later(400)};

        TH_SHARD_NEW_ROW("shadow preset 3, options closed, Stop, Start")
            << optionsPanel("menuShadows") + Script{press("shadowTheme3"), later(100)} + closedOptions()
                   + Script{click("stop"), later(100), click("start"), later(400)};
        TH_SHARD_NEW_ROW("each shadow preset, then a game")
            << optionsPanel("menuShadows")
                   + Script{press("shadowTheme1"), press("shadowTheme2"), press("shadowTheme3"), press("shadowTheme4")}
                   + closedOptions() + game;
        TH_SHARD_NEW_ROW("the game play panel's sliders, then colour preset 3")
            << optionsPanel("menuGamePlay") + Script{press("theme3"), startGame("Forward", "All")};
        TH_SHARD_NEW_ROW("colour presets in turn, with shadow presets between")
            << Script{press("theme1"), call("shadowTh3"), press("theme2"), call("shadowTh1"), press("theme3"),
                      call("shadowTh2"), press("theme1"), call("shadowTh4"), click("stop"), click("start")};
        TH_SHARD_NEW_ROW("games started and stopped")
            << Script{startGame("Forward"), typeRight(4), click("stop"), startGame("Reverse", "Consonants"),
                      typeRight(3), typeWrong(1), click("stop"), click("start"), startGame("Random", "All", true),
                      typeRight(2), later(1000), click("stop")};
        TH_SHARD_NEW_ROW("a whole pass with its end show")
            << Script{call("shadowTh3"), startGame("Forward", "NumberLine"), typePass(), later(4000)};
        TH_SHARD_NEW_ROW("explosions")
            << Script{click("explosion"), startGame(), typeRight(3), later(300), typeRight(2), later(1500),
                      click("stop"), later(500)};
        TH_SHARD_NEW_ROW("fades out and in, under shadow preset 1")
            << Script{call("shadowTh1"), click("fadeOutIn"), startGame(), typeRight(3), later(700), typeRight(2),
                      later(3000), click("fadeOut"), typeRight(2), later(2000), click("stop")};
        TH_SHARD_NEW_ROW("key pictures under the golden highlight")
            << Script{click("radioKeys"), click("radioSwirl"), click("radioHighlight"), click("radioSnow"),
                      startGame(), click("goldenHighlight"), typeRight(2), later(400), call("shadowTh2"),
                      press("theme3"), typeRight(1), click("radioKeys"), click("radioNone"), later(400)};
        TH_SHARD_NEW_ROW("the golden highlight's picture back on a key whose picture plays")
            << Script{startGame("Forward", "Consonants"), click("goldenHighlight"), click("radioHighlight"),
                      click("radioPulsingLight"), click("radioKeys"), click("radioSnowFall"), click("swapGradient5")};
        TH_SHARD_NEW_ROW("round keys faded in, a key held through Stop, a new game")
            << Script{startGame("Forward", "Consonants", true), click("fadeOutIn"), typeRight(4), typeRight(3),
                      click("stop"), call("displayQuorvane"), drag("sliderKeyShape", 1), holdKey(64),
                      startGame("Forward")};
        TH_SHARD_NEW_ROW("keys held down and let go")
            << Script{call("shadowTh4"), startGame(), holdKey(0), holdKey(5), later(200), releaseKey(0),
                      releaseKey(5), later(400)};
        Script everyPanel = optionsPanel("menuColorMadness");
        for (int page = 2; page <= 10; ++page)
            everyPanel.push_back(press(QByteArray("labelTab") + QByteArray::number(page)));
        for (const char *menu : {"menuStrovicKeyboard", "menuFonts", "menuShadows", "menuGamePlay", "menuAudio",
                                 "menuPhotos"})
            everyPanel.insert(everyPanel.end(), {click(menu), later(1500)});
        TH_SHARD_NEW_ROW("every options panel, every page of the colours")
            << everyPanel + closedOptions() + Script{press("theme1"), startGame(), typeRight(2)};
        TH_SHARD_NEW_ROW("a theme opened over a styled window")
            << Script{press("theme2"), call("shadowTh3"), openKeyboardTheme("learner"), openPaintTheme("learner"),
                      startGame(), typeRight(2), later(400)};
    }

    void screenShowsWhatTheWindowHolds()
    {
        QFETCH(Script, script);
        const Shown shown = runOnScreen(script, true);
        TH_VERIFY2(shown.stale.isEmpty(), shown.stale.join(QLatin1Char('\n')));
    }

    // Thirty dialogs open and each pointed; rounds of presets, pointings, a
    // dialog cancelled and opened again, Stop, Start and typing; then every
    // dialog cancelled. The screen is the one the same rounds leave without
    // the pointings.
    void cancelledPointingsLeaveTheSameScreen()
    {
        using namespace cs;
        const auto tried = [](int n, int shade) {
            return trial(n, QColor((n * 37 + shade) % 256, (n * 91 + 2 * shade) % 256, (n * 53 + 3 * shade) % 256));
        };
        Script script;
        for (int n = 1; n <= 30; ++n)
            script.push_back(open(n));
        for (int n = 1; n <= 30; ++n)
            script.push_back(tried(n, 0));
        for (int round = 0; round < 3; ++round) {
            script.push_back(press(QByteArray("theme") + QByteArray::number(round % 3 + 1)));
            script.push_back(call(QByteArray("shadowTh") + QByteArray::number(round % 4 + 1)));
            for (int k = 0; k < 3; ++k)
                script.push_back(tried((round * 7 + k * 11) % 30 + 1, round + k + 1));
            const int again = (round * 13) % 30 + 1;
            script.push_back(cancelOf(again));
            script.push_back({[again](quorvane &w) { openDialog(w, again); }, true,
                              QStringLiteral("open(%1)").arg(again)});
            script.push_back(tried(again, 40 + round));
            script.insert(script.end(), {click("stop"), click("start"), startGame(), typeRight(6), later(400)});
        }
        for (int n = 1; n <= 30; ++n)
            script.push_back(cancelOf(n));

        const Shown without = runOnScreen(script, false, false);
        const Shown with = runOnScreen(script, false, true, without.screen);
        TH_VERIFY2(with.against.isEmpty(), QStringLiteral("with the pointings against without:\n    ") + with.against);
        TH_VERIFY2(without.stale.isEmpty(), QStringLiteral("without the pointings: ") + without.stale.join('\n'));
        TH_VERIFY2(with.stale.isEmpty(), QStringLiteral("with the pointings: ") + with.stale.join('\n'));
    }
};

STROVIC_TEST_MAIN(TestScreenExact)
#include "tst_screen_exact.moc"
