// Cancel takes back that dialog's pointing and nothing else: whatever a
// learner did while the dialog was open (another dialog's colour, a preset,
// a slider, a game, a theme opened, a swap of a gradient's colours), the
// window and both saved themes end as if the dialog had never been pointed
// at. Each row is a script of steps (cancel_steps.h) run twice in fresh
// windows, with and without the pointing; tst_colours_cancel_search prints
// what it finds as such rows. Rows with many dialogs pointed at once are
// in tst_colours_cancel_many.

#include "cancel_rows.h"
#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"

#include <QColor>
#include <QTemporaryDir>

namespace {

// The steps of a row; a script the search prints is written in them.
using cs::Script;
using cs::Step;
using cs::call;
using cs::cancelOf;
using cs::cancelOther;
using cs::click;
using cs::drag;
using cs::enterKey;
using cs::holdKey;
using cs::leaveKey;
using cs::later;
using cs::ok;
using cs::open;
using cs::openKeyboardTheme;
using cs::openPaintTheme;
using cs::pickFont;
using cs::point;
using cs::press;
using cs::saveTheme;
using cs::startGame;
using cs::trial;
using cs::typePass;
using cs::typeRight;
using cs::typeWrong;
using cs::wheelFont;
using cr::differences;
using cr::joined;
using cr::kRed;
using cr::Look;
using cr::openTheme;
using cs::openDialog;

const QColor kGreen(10, 200, 10);
const QColor kCyan(0, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kPlum(120, 20, 90, 180);

} // namespace

Q_DECLARE_METATYPE(cs::Script)

class TestColoursCancelPointing : public QObject
{
    Q_OBJECT

    QTemporaryDir themes;
    cr::RowThemes saved;

private slots:
    void initTestCase()
    {
        cs::makeThemes();
        cr::saveRowThemes(themes, saved);
    }

    // Cancel takes back what its dialog's pointing changed and nothing
    // else: the window ends as it would without that pointing, whatever
    // else was done while the dialog was open.
    void cancelTakesBackOnlyItsOwnPointing_data()
    {
        QTest::addColumn<Script>("script");
        // Two dialogs pointed, the first cancelled, the second accepted:
        // the second keeps its colour, whoever pointed last.
        const QList<QPair<int, int>> pairs{{13, 2}, {27, 14}, {19, 3}, {14, 1}, {3, 14}, {14, 3},
                                           {10, 11}, {11, 10}, {26, 30}, {1, 2}, {6, 17}, {29, 27}};
        for (const auto &[a, b] : pairs) {
            TH_SHARD_ADD_ROW("%d cancelled, then %d accepted", a, b)
                << Script{open(a), trial(a, kRed), open(b), point(b, kGreen), cancelOf(a), ok(b)};
            TH_SHARD_ADD_ROW("%d pointed before and after %d, then cancelled; %d accepted", a, b, b)
                << Script{open(a), open(b), trial(a, kRed), point(b, kGreen), trial(a, kPlum), cancelOf(a), ok(b)};
            TH_SHARD_ADD_ROW("%d accepted, then %d cancelled", a, b)
                << Script{open(a), point(a, kGreen), open(b), trial(b, kRed), ok(a), cancelOf(b)};
            TH_SHARD_ADD_ROW("%d pointed between two colours of %d, then cancelled; %d accepted", b, a, a)
                << Script{open(a), point(a, kGreen), open(b), trial(b, kRed), point(a, kPlum), cancelOf(b), ok(a)};
        }
        TH_SHARD_ADD_ROW("colour preset 3 clicked after pointing at the key background")
            << Script{open(3), trial(3, kRed), press("theme3"), cancelOf(3)};
        TH_SHARD_ADD_ROW("pointing at the key background after colour preset 3")
            << Script{open(3), press("theme3"), trial(3, kRed), cancelOf(3)};
        TH_SHARD_ADD_ROW("shadow preset 2 while the Latin colour is open")
            << Script{open(1), trial(1, kRed), call("shadowTh2"), cancelOf(1)};
        TH_SHARD_ADD_ROW("border width dragged to 6 while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), drag("sliderBorderWidth1", 6), cancelOf(13)};
        TH_SHARD_ADD_ROW("border width dragged to 6 while the key background is open")
            << Script{open(3), trial(3, kRed), drag("sliderBorderWidth1", 6), cancelOf(3)};
        TH_SHARD_ADD_ROW("strict chosen while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), click("strict"), cancelOf(13)};
        TH_SHARD_ADD_ROW("round keys while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), drag("sliderKeyShape", 1), cancelOf(13)};
        TH_SHARD_ADD_ROW("round keys while the key background is open")
            << Script{open(3), trial(3, kRed), drag("sliderKeyShape", 1), cancelOf(3)};
        TH_SHARD_ADD_ROW("Latin shadows on while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), click("textShadowEnglish"), cancelOf(13)};
        TH_SHARD_ADD_ROW("Latin shadows on while the shadow colour is open")
            << Script{open(26), trial(26, kRed), click("textShadowEnglish"), cancelOf(26)};
        TH_SHARD_ADD_ROW("keyboard theme opened while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), openTheme(&saved.keyboard), cancelOf(13)};
        TH_SHARD_ADD_ROW("keyboard theme opened while the key background is open")
            << Script{open(3), trial(3, kRed), openTheme(&saved.keyboard), cancelOf(3)};
        TH_SHARD_ADD_ROW("three letters typed while the wallpaper colour is open")
            << Script{startGame(), open(13), trial(13, kRed), typeRight(3), cancelOf(13)};
        TH_SHARD_ADD_ROW("three letters typed while the Russian colour is open")
            << Script{startGame(), typeRight(2), open(2), trial(2, kRed), typeRight(3), cancelOf(2)};
        TH_SHARD_ADD_ROW("three letters typed while the finished colour is open")
            << Script{startGame(), open(10), trial(10, kRed), typeRight(3), cancelOf(10)};
        TH_SHARD_ADD_ROW("colour tab switched while the key background is open")
            << Script{open(3), trial(3, kRed), press("labelTab2"), cancelOf(3)};
        TH_SHARD_ADD_ROW("start guide going on while the wallpaper colour is open")
            << Script{call("demo"), later(3600), open(13), trial(13, kRed), later(3500), cancelOf(13)};
        TH_SHARD_ADD_ROW("the brush target clicked twice while its dialog is open")
            << Script{press("theme2"), click("rainbowBackground"), trial(23, kRed), click("rainbowBackground"),
                      trial(23, kPlum), cancelOf(23)};
        TH_SHARD_ADD_ROW("the letter brush target while the Latin colour is open")
            << Script{open(1), point(1, kGreen), click("rainbowEnglish"), trial(23, kRed), cancelOf(23), ok(1)};
        // Closing the options frame cancels the open dialog and does its
        // own part as with no dialog open.
        TH_SHARD_ADD_ROW("options frame closed with the wallpaper colour open")
            << Script{call("showFrame"), {[](quorvane &w) { openDialog(w, 13); }, true}, trial(13, kRed),
                      call("hideFrame")};
        // A key painted with a brush that its entry holds already.
        TH_SHARD_ADD_ROW("a key painted after colour preset 1")
            << Script{press("theme1"), click("rainbowBackground"), enterKey("shield8"), cancelOf(23)};

        // Something redraws what the dialog's tried colour reaches between
        // two tries of it: Cancel takes the redrawn widgets back too.
        const auto twoTries = [](int n, Script between, Script before = {}) {
            Script script = std::move(before);
            script.push_back(open(n));
            script.push_back(trial(n, kRed));
            script.insert(script.end(), between.begin(), between.end());
            script.push_back(trial(n, kCyan));
            script.push_back(cancelOf(n));
            return script;
        };
        TH_SHARD_ADD_ROW("Russian colour tried around the Latin display")
            << twoTries(2, {call("displayEnglish")});
        TH_SHARD_ADD_ROW("Russian colour tried around three letters typed")
            << twoTries(2, {typeRight(3)}, {startGame()});
        TH_SHARD_ADD_ROW("Russian colour tried around an upper-case font")
            << twoTries(2, {pickFont("fontComboBoxUppercase")});
        TH_SHARD_ADD_ROW("Latin colour tried around display None then Both")
            << twoTries(1, {call("displayNone"), call("displayBoth")});
        TH_SHARD_ADD_ROW("Russian colour tried around a game started and three letters typed")
            << twoTries(2, {startGame(), typeRight(3)});
        TH_SHARD_ADD_ROW("Russian colour tried around three letters of a reverse game")
            << twoTries(2, {typeRight(3)}, {startGame("Reverse")});
        TH_SHARD_ADD_ROW("key background tried around a fade and two letters")
            << twoTries(3, {click("fadeOut"), typeRight(2), later(3000)}, {startGame()});
        TH_SHARD_ADD_ROW("key background tried around a fade and two letters of a reverse game")
            << twoTries(3, {click("fadeOut"), typeRight(2), later(3000)}, {startGame("Reverse")});
        TH_SHARD_ADD_ROW("key gradient tried around an explosion and two letters")
            << twoTries(14, {click("explosion"), typeRight(2), later(3000)}, {startGame()});
        TH_SHARD_ADD_ROW("key gradient tried around an explosion and two letters of a reverse game")
            << twoTries(14, {click("explosion"), typeRight(2), later(3000)}, {startGame("Reverse")});
        TH_SHARD_ADD_ROW("key background tried around a fade chosen, a game started and two letters")
            << twoTries(3, {click("fadeOut"), startGame(), typeRight(2), later(3000)});
        TH_SHARD_ADD_ROW("key gradient tried around an explosion chosen, a game started and two letters")
            << twoTries(14, {click("explosion"), startGame(), typeRight(2), later(3000)});
        TH_SHARD_ADD_ROW("key background tried around a key hovered and left")
            << twoTries(3, {enterKey("shield12"), leaveKey("shield12")});
        for (int n : {10, 11, 20, 16, 29}) {
            TH_SHARD_ADD_ROW("dialog %d tried around three letters typed", n) << twoTries(n, {typeRight(3)}, {startGame()});
            TH_SHARD_ADD_ROW("dialog %d tried around a game started and three letters typed", n)
                << twoTries(n, {startGame(), typeRight(3)});
        }
        TH_SHARD_ADD_ROW("Latin colour tried, then a Latin font")
            << Script{open(1), trial(1, kRed), pickFont("fontComboBoxEnglish"), cancelOf(1)};
        TH_SHARD_ADD_ROW("Latin colour tried, then a keyboard theme")
            << Script{open(1), trial(1, kRed), openTheme(&saved.keyboard), cancelOf(1)};
        TH_SHARD_ADD_ROW("Latin colour tried, then a keyboard theme holding that colour")
            << Script{open(1), trial(1, kRed), openTheme(&saved.redKeyboard), cancelOf(1)};
        for (int other : {16, 15, 19})
            TH_SHARD_ADD_ROW("Latin highlight tried, %d accepted, then cancelled", other)
                << Script{open(25), open(other), trial(25, kBlue), ok(other), cancelOf(25)};
        for (int keys : {3, 14})
            TH_SHARD_ADD_ROW("dialog %d pointed in a game, Russian colour tried and cancelled, %d accepted", keys, keys)
                << Script{startGame(), typeRight(2), open(keys), point(keys, kGreen), open(2), trial(2, kRed),
                          cancelOf(2), ok(keys)};
        TH_SHARD_ADD_ROW("key background accepted while the brush is open, brush cancelled")
            << Script{open(3), click("rainbowBackground"), point(3, kGreen), trial(23, kRed), ok(3), cancelOf(23)};
        // Another dialog's pointing writes what this dialog's pointing had
        // written already: the item is that dialog's from then on.
        TH_SHARD_ADD_ROW("key background tried, the key gradient pointed at the same colour and accepted")
            << Script{open(3), trial(3, kRed), open(14), point(14, kRed), ok(14), cancelOf(3)};
        // A preset between two tries: Cancel gives back what the preset set,
        // to the members a saved theme writes.
        TH_SHARD_ADD_ROW("key background tried around colour preset 2") << twoTries(3, {press("theme2")});
        TH_SHARD_ADD_ROW("Latin colour tried around colour preset 3") << twoTries(1, {press("theme3")});
        TH_SHARD_ADD_ROW("key gradient tried around colour preset 1") << twoTries(14, {press("theme1")});
        TH_SHARD_ADD_ROW("shadow colour tried around shadow preset 2")
            << twoTries(26, {call("shadowTh2")}, {click("shadowKeys_2")});
        TH_SHARD_ADD_ROW("key background tried around shadow preset 4") << twoTries(3, {call("shadowTh4")});

        // The same with a single try: the dialog pointed at once, then the
        // action, then Cancel.
        const auto oneTry = [](int n, Script after, Script before = {}) {
            Script script = std::move(before);
            script.push_back(open(n));
            script.push_back(trial(n, kRed));
            script.insert(script.end(), after.begin(), after.end());
            script.push_back(cancelOf(n));
            return script;
        };
        // A colour preset clicked, or a paint theme opened, while the game
        // boxes' colours are tried: the boxes take the preset's look.
        for (int n : {27, 28}) {
            const char *name = n == 27 ? "game play background" : "game play gradient";
            for (const char *preset : {"theme1", "theme2", "theme3"}) {
                TH_SHARD_ADD_ROW("%s tried around colour preset %c", name, preset[5]) << twoTries(n, {press(preset)});
                TH_SHARD_ADD_ROW("%s tried once, then colour preset %c", name, preset[5]) << oneTry(n, {press(preset)});
            }
            TH_SHARD_ADD_ROW("%s tried around a paint theme", name) << twoTries(n, {openPaintTheme("preset 1")});
            TH_SHARD_ADD_ROW("%s tried once, then a paint theme", name) << oneTry(n, {openPaintTheme("preset 1")});
        }
        TH_SHARD_ADD_ROW("Russian colour tried around a wheel step of the lower-case font")
            << twoTries(2, {wheelFont("fontComboBoxLowercase")}, {click("menuFonts")});
        TH_SHARD_ADD_ROW("Russian colour tried once, then a wheel step of the lower-case font")
            << oneTry(2, {wheelFont("fontComboBoxLowercase")}, {click("menuFonts")});
        for (int n : {16, 19}) {
            TH_SHARD_ADD_ROW("highlight dialog %d tried around Stop", n) << twoTries(n, {click("stop")}, {startGame()});
            TH_SHARD_ADD_ROW("highlight dialog %d tried once, then Stop", n) << oneTry(n, {click("stop")}, {startGame()});
            TH_SHARD_ADD_ROW("highlight dialog %d tried around Start and Stop", n)
                << twoTries(n, {click("start"), click("stop")}, {startGame()});
        }
        // The game-play shadows on: the game fields wear the tried shadow
        // colour while it is tried, and no longer once it is cancelled.
        const Script gamePlayShadows{click("tsGamePlayText"), click("tsGamePlayBg"), click("tsGamePlayText_2")};
        Script gamePlayShadowsInAGame = gamePlayShadows;
        gamePlayShadowsInAGame.push_back(startGame());
        TH_SHARD_ADD_ROW("game play shadow tried around a game started") << twoTries(30, {startGame()}, gamePlayShadows);
        TH_SHARD_ADD_ROW("game play shadow tried once, then a game started")
            << oneTry(30, {startGame()}, gamePlayShadows);
        TH_SHARD_ADD_ROW("game play shadow tried around two letters typed")
            << twoTries(30, {typeRight(2)}, gamePlayShadowsInAGame);
        TH_SHARD_ADD_ROW("game play shadow tried around Start and Stop")
            << twoTries(30, {click("start"), click("stop")}, gamePlayShadows);
        // A highlight colour tried in a game with both highlights on, while
        // the key background is pointed at and accepted.
        for (int n : {15, 25}) {
            const Script highlights{startGame(), typeRight(2), click("goldenHighlight"), click("lineHighlight")};
            TH_SHARD_ADD_ROW("highlight dialog %d tried around the key background accepted, in a game", n)
                << twoTries(n, {open(3), point(3, kGreen), ok(3)}, highlights);
            TH_SHARD_ADD_ROW("highlight dialog %d tried once, the key background accepted, in a game", n)
                << oneTry(n, {open(3), point(3, kGreen), ok(3)}, highlights);
        }
        TH_SHARD_ADD_ROW("Russian game play colour tried around a paint theme")
            << twoTries(29, {openPaintTheme("preset 2 shadow 2")});
        TH_SHARD_ADD_ROW("Russian game play colour tried once, then a paint theme")
            << oneTry(29, {openPaintTheme("preset 2 shadow 2")});
        // A swap of the region's two colours while one of them is tried.
        const QList<QPair<int, int>> swaps{{14, 1}, {19, 4}, {20, 5}, {21, 6}, {22, 7}, {28, 27},
                                           {9, 3},  {13, 7}, {16, 4}, {17, 2}, {18, 3}};
        for (const auto &[n, region] : swaps) {
            const QByteArray swap = "swapGradient" + QByteArray::number(region);
            TH_SHARD_ADD_ROW("dialog %d tried around %s", n, swap.constData()) << twoTries(n, {click(swap)});
            TH_SHARD_ADD_ROW("dialog %d tried once, then %s", n, swap.constData()) << oneTry(n, {click(swap)});
        }
        // The same where the tried colour shows only in the radial type.
        for (const auto &[n, region] : swaps) {
            if (n != 9 && n != 13 && n != 16 && n != 17 && n != 18)
                continue;
            const QByteArray swap = "swapGradient" + QByteArray::number(region);
            TH_SHARD_ADD_ROW("dialog %d tried around %s, then the radial type", n, swap.constData())
                << twoTries(n, {click(swap), drag("hoSlider" + QByteArray::number(region), 4)});
        }
        // The finished colours tried around letters of a reverse game (the
        // forward rows are above).
        for (int n : {11, 20, 10}) {
            TH_SHARD_ADD_ROW("dialog %d tried around two letters of a reverse game", n)
                << twoTries(n, {typeRight(2)}, {startGame("Reverse")});
            TH_SHARD_ADD_ROW("dialog %d tried once, then two letters of a reverse game", n)
                << oneTry(n, {typeRight(2)}, {startGame("Reverse")});
            TH_SHARD_ADD_ROW("dialog %d tried around two letters of an upper-case reverse game", n)
                << twoTries(n, {typeRight(2)}, {startGame("Reverse", "Consonants")});
        }
        // The key pictures chosen in a game with the golden highlight on.
        for (int n : {3, 2, 16, 19})
            TH_SHARD_ADD_ROW("dialog %d tried around the key pictures chosen, in a game", n)
                << twoTries(n,
                            {click("radioHighlight"), click("radioKittyWalk"), click("radioKeys"), click("radioSnow")},
                            {startGame(), click("goldenHighlight")});

        // The brush's letter dialog opened again after its Cancel and accepted
        // without a colour pointed at: it commits the colour it had before.
        TH_SHARD_ADD_ROW("Rainbow English tried and cancelled, opened again and accepted")
            << Script{click("rainbowEnglish"), trial(23, kRed), cancelOf(23), click("rainbowEnglish"), ok(23)};
        // What a tried colour reaches through a write that is easily made
        // as a finished value: a game field's shadow moved, a key's picture
        // shown, the look of a press on the highlighted key, and the worlds
        // of two cancelled dialogs kept past a third dialog's OK.
        TH_SHARD_ADD_ROW("game play shadow tried, then its distance dragged")
            << Script{click("tsGamePlayText"), open(30), trial(30, kRed), drag("sliderTsGpText", 3), cancelOf(30)};
        TH_SHARD_ADD_ROW("game play shadow tried, then its corner chosen")
            << Script{click("tsGamePlayText"), open(30), trial(30, kRed), click("bottomLeftGpText"), cancelOf(30)};
        // The highlighted key's picture is hidden once the keys' picture is
        // cleared; the golden highlight the pointing redraws shows it.
        TH_SHARD_ADD_ROW("key background tried with the highlighted key's picture hidden")
            << Script{startGame(),
                      typeRight(2),
                      click("goldenHighlight"),
                      click("radioHighlight"),
                      click("radioKittyWalk"),
                      click("radioKeys"),
                      click("radioNone"),
                      open(3),
                      trial(3, kRed),
                      cancelOf(3)};
        // The pointing shows the highlighted key's picture; the preset shows
        // it too, a show that changes nothing where it is shown already but
        // shows it in the world without the pointing, so Cancel must leave
        // it shown (found by the search, seed 1017).
        TH_SHARD_ADD_ROW("key background tried, then a preset shows the highlighted key's picture")
            << Script{open(3),
                      startGame("Random", "NumberLine"),
                      click("goldenHighlight"),
                      click("radioHighlight"),
                      click("radioKeys"),
                      click("radioNone"),
                      trial(3, QColor(106, 38, 188, 146)),
                      press("theme3"),
                      cancelOf(3)};
        // Character 0 is the first asked for in a forward game; under the
        // "Constant" key light its key keeps the golden press look while it
        // is held, and the row ends with it held.
        TH_SHARD_ADD_ROW("key press Latin colour tried, then the asked-for key held")
            << oneTry(4, {holdKey(0)}, {click("keyConstant"), startGame(), click("goldenHighlight")});
        TH_SHARD_ADD_ROW("key background and gradient tried, the Latin colour accepted, both cancelled")
            << Script{open(3), open(14), open(1), trial(3, kRed), trial(14, kGreen), ok(1), cancelOf(14), cancelOf(3)};

        // Found by tst_colours_cancel_search on the way, each as it shrank.
        // The dialog tried at a colour, then at the one it started from: the
        // widgets its second try drew are as they were, in every world.
        TH_SHARD_ADD_ROW("highlight gradient tried, then at its own colour again, after shadow preset 2")
            << Script{open(19), call("shadowTh2"), trial(19, QColor(164, 232, 135, 128)),
                      trial(19, QColor(255, 215, 0)), cancelOf(19)};
        TH_SHARD_ADD_ROW("game play shadow tried, then at its own colour again")
            << Script{click("tsGamePlayText_2"), open(30), trial(30, QColor(243, 165, 238, 237)),
                      trial(30, QColor(72, 72, 72)), cancelOf(30)};
        TH_SHARD_ADD_ROW("brush tried around shadow presets 1 and 3, the brush's gradient swapped")
            << Script{click("swapGradient8"), click("rainbowBackground"), trial(23, QColor(123, 252, 137)),
                      call("shadowTh1"), trial(23, QColor(0, 0, 0)), call("shadowTh3"),
                      trial(23, QColor(113, 196, 249, 89)), cancelOf(23)};
        TH_SHARD_ADD_ROW("brush tried around shadow preset 3 after a keyboard theme")
            << Script{click("rainbowBackground"), openKeyboardTheme("red latin"), trial(23, QColor(87, 193, 142, 92)),
                      call("shadowTh3"), trial(23, QColor(0, 0, 255)), cancelOf(23)};
        TH_SHARD_ADD_ROW("brush gradient tried around shadow preset 3 after colour preset 1 and shadow preset 2")
            << Script{call("rainbowBackgroundGradient"), press("theme1"), call("shadowTh2"),
                      trial(24, QColor(115, 115, 115)), call("shadowTh3"), trial(24, QColor(0, 255, 255)),
                      cancelOf(24)};
        // The fades of a pass's end, a colour tried while they run: both
        // runs must move them by the test's clock alone.
        TH_SHARD_ADD_ROW("key press Russian colour tried around a pass ended with fades")
            << Script{click("menuFonts"),
                      wheelFont("fontComboBoxUppercase"),
                      open(5),
                      trial(5, QColor(255, 215, 0)),
                      click("swapGradient8"),
                      trial(5, QColor(155, 207, 254, 99)),
                      call("displayEnglish"),
                      startGame("Forward", "All"),
                      typeWrong(1),
                      trial(5, QColor(255, 215, 0)),
                      typeRight(2),
                      click("fadeOutIn"),
                      trial(5, QColor(160, 134, 107, 99)),
                      typePass(),
                      trial(5, QColor(255, 255, 255)),
                      later(800),
                      openPaintTheme("preset 3"),
                      enterKey("shield32"),
                      call("shadowTh1"),
                      trial(5, QColor(255, 255, 255)),
                      open(1),
                      point(1, QColor(0, 255, 255)),
                      point(1, QColor(237, 241, 62, 131)),
                      ok(1),
                      cancelOf(5)};
        // A fixed sheet that happens to read as a member the brush tried:
        // the harness must not take it for a look drawn from the tried
        // colour.
        TH_SHARD_ADD_ROW("brush on the upper case tried around games, another dialog and the golden highlight")
            << Script{click("rainbowUppercase"),
                      trial(23, QColor(30, 140, 90)),
                      trial(23, QColor(30, 140, 90)),
                      click("swapGradient8"),
                      open(24),
                      point(24, QColor(30, 140, 90)),
                      point(24, QColor(0, 0, 0)),
                      trial(23, QColor(255, 255, 255)),
                      click("fadeOut"),
                      open(13),
                      point(13, QColor(59, 37, 221, 209)),
                      trial(23, QColor(255, 215, 0)),
                      startGame("Forward", "Consonants", true),
                      typeRight(3),
                      startGame("Random", "Various", true),
                      click("goldenHighlight"),
                      cancelOther(13),
                      cancelOther(24),
                      cancelOf(23)};
    }

    void cancelTakesBackOnlyItsOwnPointing()
    {
        QFETCH(Script, script);
        const Look expected = cr::lookAfter(script, false);
        const Look actual = cr::lookAfter(script, true);
        const QStringList changed = differences(expected, actual);
        TH_VERIFY2(changed.isEmpty(), joined(changed));
    }
};

STROVIC_TEST_MAIN(TestColoursCancelPointing)
#include "tst_colours_cancel_pointing.moc"
