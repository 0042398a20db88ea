// A seeded search for what a colour dialog's Cancel fails to take back.
// Each stream opens one of the thirty dialogs, does what a learner can do
// while it is open (presets, themes, fonts, display modes, games typed,
// effects, highlights, key pictures, hover, sliders, swaps, shadows, other
// dialogs, time passing) with the dialog pointed at colours between those
// steps, and ends with the dialog's Cancel. The stream runs in two fresh
// windows on the test's clock, with and without the pointing; the windows
// must then look the same, widget by widget, and save the same themes.
// An unpointed dialog's Cancel must change nothing either.
//
// A failing stream is cut down to the shortest one that still fails
// (steps removed a chunk at a time, both windows run anew each time; the
// dialog's opening and Cancel stay) and printed as a row of
// cancelTakesBackOnlyItsOwnPointing in tst_colours_cancel_pointing, with the
// differences. Every stream is told by its seed, which gives the same steps
// and the same windows on every run.
//
// STROVIC_CANCEL_SEARCH_SEED    the first seed (default 1)
// STROVIC_CANCEL_SEARCH_STREAMS how many streams, one seed each (default:
//                               the fixed set CI runs)
// STROVIC_CANCEL_SEARCH_SHRINK  most pairs of windows a failing stream's
//                               shrinking may run (default 40; 0: none)
// With the fixed set, all the shrinking of a run takes at most
// kDefaultShrinkTotal pairs of windows, so that a program that fails many
// streams still ends in CI's time: the streams that fail after that are
// printed whole.
// Every stream is a data row, so the run goes on after a failure; at the
// end a summary groups the failures by dialog, the kinds of step of their
// shrunk streams and the widgets that differ. For a long run by hand:
//   STROVIC_CANCEL_SEARCH_SEED=1000 STROVIC_CANCEL_SEARCH_STREAMS=500 \
//     build/tests/tst_colours_cancel_search -silent

#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "virtual_time.h"

#include <QAbstractSlider>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

using cs::Script;
using cs::Step;

using vt::envNumber;

// The streams CI runs. A stream is two windows, about 0.55 s of processor
// time in a RelWithDebInfo build: the 48 take about half a minute when they
// all pass, four times that under the sanitizers, where CI runs them beside
// the other tests within its time. Shrinking a failure costs up to
// kDefaultShrinkRuns pairs more, kDefaultShrinkTotal in all.
constexpr std::uint64_t kDefaultFirstSeed = 1;
constexpr int kDefaultStreams = 48;
constexpr int kDefaultShrinkRuns = 40;
constexpr int kDefaultShrinkTotal = 120;

// A step with what the shrinking must know of it: which dialog it opens,
// needs open or closes; `kept` steps (the dialog's opening and Cancel) are
// never removed.
struct Planned {
    Step step;
    int opens = 0;
    int needs = 0;
    int closes = 0;
    bool kept = false;
};

struct Stream {
    std::uint64_t seed = 0;
    int dialog = 0;
    std::vector<Planned> steps;
};

// ---- What the stream can do ------------------------------------------------------

const char *const kDirections[] = {"Forward", "Reverse", "Random"};
const char *const kLetterSets[] = {"Various", "Consonants", "NumberLine", "All"};
const char *const kEffects[] = {"effectNone", "fadeOut", "fadeOutIn", "finishedNone", "explosion", "butterfly",
                                "angryE", "birdsdancing"};
const char *const kDisplays[] = {"displayNone", "displayQuorvane", "displayEnglish", "displayBoth"};
const char *const kFontBoxes[] = {"fontComboBoxEnglish", "fontComboBoxUppercase", "fontComboBoxLowercase"};
const char *const kFamilies[] = {"Courier New", "Times New Roman", "Arial", "Calibri", "Strovic Face"};
const char *const kPictureRoles[] = {"radioKeys", "radioKeypress", "radioHighlight", "radioMouseover"};
const char *const kPictures[] = {"radioSwirl", "radioKittyWalk", "radioPulsingLight", "radioSnow", "radioRain",
                                 "radioSheep", "radioMarbleTransparent", "radioSnowFall", "radioNone"};
const char *const kShadowGroups[] = {"shadowKeys", "shadowKeys_2", "textShadowEnglish", "textShadowQuorvane",
                                     "textShadowQuorvaneLow", "textShadowQuorvaneAbc", "textShadowQuorvaneLowAbc",
                                     "textShadowQuorvaneAbcBg", "textShadowQuorvaneLowAbcBg", "tsGamePlayText",
                                     "tsGamePlayBg", "tsGamePlayText_2", "tsGamePlayBg_2"};
const char *const kGamePlayShadows[] = {"tsGamePlayText", "tsGamePlayBg", "tsGamePlayText_2", "tsGamePlayBg_2"};
const char *const kTargetRadios[] = {"backgroundLeft", "borderLeft", "backgroundCenter", "borderCenter",
                                     "backgroundRight", "borderRight", "backgroundHi", "borderHi",
                                     "backgroundWallpaper", "borderWallpaper", "backgroundGamePlay",
                                     "borderGamePlay"};
const char *const kBrushTargets[] = {"rainbowBackground", "rainbowBorder", "rainbowEnglish", "rainbowLowercase",
                                     "rainbowUppercase"};
const char *const kPanels[] = {"menuColorMadness", "menuFonts", "menuShadows", "menuGamePlay", "menuPhotos",
                               "menuStrovicKeyboard"};
const char *const kSwitches[] = {"goldenHighlight", "lineHighlight", "pulsateOnGamePlay", "pulsateOffGamePlay",
                                 "gamePlayCb", "matchThisCb", "yourEntryCb"};
const char *const kLinePositions[] = {"linePosition1English", "linePosition2Lowercase"};
const char *const kThemes[] = {"fresh", "learner", "red latin", "preset 1", "preset 3", "preset 2 shadow 2"};
const int kRegions[] = {1, 2, 3, 4, 5, 6, 7, 8, 27};
const int kBorderWidths[] = {1, 2, 3, 4, 5, 8, 27};

// The region whose swap button, type slider and stop slider belong to a
// dialog's colours; 0 for the text and shadow colours.
int regionOf(int dialog)
{
    switch (dialog) {
    case 3: case 14: return 1;
    case 6: case 17: return 2;
    case 9: case 18: return 3;
    case 16: case 19: return 4;
    case 11: case 20: return 5;
    case 12: case 21: return 6;
    case 13: case 22: return 7;
    case 23: case 24: return 8;
    case 27: case 28: return 27;
    default: return 0;
    }
}

// Colours the window shows already: a fresh window's and the presets'.
const QColor kOnScreen[] = {QColor(0, 0, 0),     QColor(255, 255, 255), QColor(255, 215, 0),  QColor(115, 115, 115),
                            QColor(0, 0, 255),   QColor(72, 72, 72),    QColor(110, 110, 110), QColor(255, 0, 0),
                            QColor(0, 255, 255), QColor(30, 140, 90)};

QByteArray numbered(const char *stem, int n)
{
    return QByteArray(stem) + QByteArray::number(n);
}

// ---- The stream from its seed ----------------------------------------------------

class Generator
{
public:
    Generator(std::uint64_t seed, const std::map<QByteArray, std::pair<int, int>> &ranges)
        : random(seed), ranges(ranges)
    {
        stream.seed = seed;
    }

    Stream make()
    {
        const int n = stream.dialog = 1 + random.below(quorvane::colorDialogCount);
        // A short prelude: the dialog's target on, and sometimes something
        // already under way.
        if ((n == 26 || n == 30) && random.chance(85))
            add(cs::click(n == 26 ? random.pick(kShadowGroups) : random.pick(kGamePlayShadows)));
        for (int i = random.below(3); i > 0; --i)
            action();
        finishOtherDialogs();
        if (n == 23) {
            add(cs::click(random.pick(kBrushTargets)), n, 0, 0, true);
        } else if (n == 24) {
            add(cs::call("rainbowBackgroundGradient"), n, 0, 0, true);
        } else {
            add(cs::open(n), n, 0, 0, true);
        }
        savedBeforeTrying = saves;
        add(cs::trial(n, colour()), 0, n);
        for (int i = random.between(3, 12); i > 0; --i) {
            if (random.chance(35))
                add(cs::trial(n, colour()), 0, n);
            action();
            if (random.chance(20))
                finishOtherDialogs();
        }
        if (random.chance(50))
            add(cs::trial(n, colour()), 0, n);
        finishOtherDialogs();
        add(cs::cancelOf(n), 0, n, n, true);
        return stream;
    }

private:
    vt::Random random;
    const std::map<QByteArray, std::pair<int, int>> &ranges;
    Stream stream;
    std::map<int, QColor> others; // other dialogs open, with their last colour
    QList<QColor> accepted;
    bool gameOn = false;
    bool fontsPanel = false;
    int saves = 0;
    // Themes saved before the dialog is first pointed at. One saved later
    // holds the tried colour, as the learner saw it, and the run without
    // the pointing would open another file: no Cancel can make the two
    // windows the same, so the stream never opens one.
    int savedBeforeTrying = 0;

    void add(const Step &step, int opens = 0, int needs = 0, int closes = 0, bool kept = false)
    {
        stream.steps.push_back({step, opens, needs, closes, kept});
    }

    QColor colour()
    {
        switch (random.below(4)) {
        case 0:
            if (!accepted.isEmpty())
                return accepted[random.below(accepted.size())];
            Q_FALLTHROUGH();
        case 1:
            return random.pick(kOnScreen);
        case 2:
            return QColor(random.below(256), random.below(256), random.below(256));
        default:
            return QColor(random.below(256), random.below(256), random.below(256), random.below(255));
        }
    }

    int inRange(const QByteArray &slider)
    {
        const auto range = ranges.at(slider);
        return random.between(range.first, range.second);
    }

    // The other dialogs still open, each accepted or cancelled.
    void finishOtherDialogs()
    {
        for (const auto &[m, last] : others) {
            if (random.chance(60)) {
                add(cs::ok(m), 0, m, m);
                if (last.isValid())
                    accepted << last;
            } else {
                add(cs::cancelOther(m), 0, m, m);
            }
        }
        others.clear();
    }

    void otherDialog()
    {
        const int n = stream.dialog;
        int m = 1 + random.below(quorvane::colorDialogCount);
        if (m == n || others.count(m))
            return;
        add(cs::open(m), m);
        QColor last;
        for (int i = random.below(3); i > 0; --i) {
            last = colour();
            add(cs::point(m, last), 0, m);
            if (random.chance(40) && m != 23 && m != 24) {
                add(cs::ok(m), 0, m, m);
                accepted << last;
                return;
            }
        }
        others[m] = last;
    }

    void action()
    {
        const int n = stream.dialog;
        const int region = regionOf(n);
        switch (random.below(24)) {
        case 0:
            add(cs::press(numbered("theme", random.between(1, 3))));
            break;
        case 1:
            add(cs::call(numbered("shadowTh", random.between(1, 4))));
            break;
        case 2: {
            // A theme opened: one made beforehand, or one the stream saved
            // before the dialog was pointed at.
            QByteArray name = random.pick(kThemes);
            if (savedBeforeTrying > 0 && random.chance(40))
                name = numbered("stream", random.between(1, savedBeforeTrying));
            add(random.chance(50) ? cs::openKeyboardTheme(name) : cs::openPaintTheme(name));
            break;
        }
        case 3:
            add(cs::saveTheme(numbered("stream", ++saves), random.chance(50)));
            break;
        case 4: {
            const char *box = random.pick(kFontBoxes);
            if (random.chance(60)) {
                if (!fontsPanel) {
                    add(cs::click("menuFonts"));
                    fontsPanel = true;
                }
                add(cs::wheelFont(box, random.chance(70)));
            } else {
                add(cs::pickFont(box, random.pick(kFamilies)));
            }
            break;
        }
        case 5:
            add(cs::call(random.pick(kDisplays)));
            break;
        case 6:
            add(cs::startGame(random.pick(kDirections), random.pick(kLetterSets), random.chance(40)));
            gameOn = true;
            break;
        case 7:
        case 8:
            if (!gameOn) {
                add(cs::startGame(random.pick(kDirections), random.pick(kLetterSets), random.chance(40)));
                gameOn = true;
            }
            add(random.chance(70) ? cs::typeRight(random.between(1, 4)) : cs::typeWrong(random.between(1, 2)));
            break;
        case 9:
            if (gameOn && random.chance(30)) {
                add(cs::typePass());
                gameOn = false;
            } else {
                add(cs::click(random.chance(75) ? "stop" : "start"));
                gameOn = !gameOn;
            }
            break;
        case 10:
            add(cs::click(random.pick(kEffects)));
            break;
        case 11:
            if (random.chance(70))
                add(cs::click(random.pick(kSwitches)));
            else
                add(cs::press(random.pick(kLinePositions)));
            break;
        case 12:
            add(cs::click(random.chance(40) ? random.pick(kPictureRoles) : random.pick(kPictures)));
            break;
        case 13: {
            // The brush's dialogs keep what the brush painted with the tried
            // colour: no hover paints while one of them is tried.
            if (n == 23 || n == 24)
                break;
            const QByteArray shield = numbered("shield", random.between(1, 47));
            add(cs::enterKey(shield));
            if (random.chance(60))
                add(cs::leaveKey(shield));
            break;
        }
        case 14: {
            QByteArray slider;
            switch (random.below(3)) {
            case 0:
                slider = numbered("slider", region && random.chance(50) ? region : random.pick(kRegions));
                break;
            case 1:
                slider = numbered("sliderBorderWidth", random.pick(kBorderWidths));
                break;
            default:
                slider = "sliderKeyShape";
                break;
            }
            add(cs::drag(slider, inRange(slider)));
            break;
        }
        case 15: {
            if (random.chance(60)) {
                const QByteArray slider =
                    numbered("hoSlider", region && random.chance(50) ? region : random.pick(kRegions));
                add(cs::drag(slider, inRange(slider)));
            } else {
                add(cs::click(random.pick(kTargetRadios)));
            }
            break;
        }
        case 16:
        case 17:
            add(cs::click(numbered("swapGradient", region && random.chance(60) ? region : random.pick(kRegions))));
            break;
        case 18:
        case 19:
            otherDialog();
            break;
        case 20:
            add(cs::click(random.pick(kShadowGroups)));
            break;
        case 21:
            add(cs::later(random.between(1, 40) * 100));
            break;
        case 22: {
            const QByteArray panel = random.pick(kPanels);
            add(cs::click(panel));
            fontsPanel = panel == "menuFonts" && !fontsPanel;
            if (random.chance(40))
                add(cs::press(numbered("labelTab", random.between(1, 10))));
            break;
        }
        default:
            // The brush's targets: each readies the brush's dialog.
            add(cs::click(random.pick(kBrushTargets)), n == 23 ? 0 : 23);
            if (n != 23 && !others.count(23))
                others[23] = QColor();
            break;
        }
    }
};

// A kept stream's steps, in order.
Script scriptOf(const Stream &stream, const std::vector<bool> &kept)
{
    Script script;
    for (std::size_t i = 0; i < stream.steps.size(); ++i)
        if (kept[i])
            script.push_back(stream.steps[i].step);
    return script;
}

// Every step that needs a dialog open finds it open.
bool valid(const Stream &stream, const std::vector<bool> &kept)
{
    std::set<int> open;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        if (!kept[i])
            continue;
        const Planned &p = stream.steps[i];
        if (p.needs && !open.count(p.needs))
            return false;
        if (p.opens)
            open.insert(p.opens);
        if (p.closes)
            open.erase(p.closes);
    }
    return true;
}

// ---- Two windows, with and without the pointing ----------------------------------

struct Outcome {
    // Without the pointing, with the dialog still open, against with it,
    // after Cancel.
    QList<cs::Difference> pointing;
    // The unpointed dialog's Cancel: before against after.
    QList<cs::Difference> unpointedCancel;
    bool stepFailed = false;
    bool failed() const { return !pointing.isEmpty() || !unpointedCancel.isEmpty(); }
};

cs::Look runWindow(const Stream &stream, const Script &script, bool withPointing, cs::Look *afterUnpointedCancel)
{
    cs::Clock clock(unsigned(stream.seed));
    auto w = th::makeMainWindow();
    clock.attach(*w);
    for (const Step &step : script) {
        if (withPointing || !step.pointingOnly)
            step.act(*w);
        if (QTest::currentTestFailed())
            return {};
    }
    cs::Look look = cs::lookOf(*w, true, true);
    if (afterUnpointedCancel) {
        cs::dialogOf(*w, stream.dialog).reject();
        *afterUnpointedCancel = cs::lookOf(*w, true, true);
    }
    w.reset();
    return look;
}

Outcome run(const Stream &stream, const std::vector<bool> &kept)
{
    const Script script = scriptOf(stream, kept);
    Outcome outcome;
    cs::Look cancelled;
    const cs::Look expected = runWindow(stream, script, false, &cancelled);
    const cs::Look actual = runWindow(stream, script, true, nullptr);
    outcome.stepFailed = QTest::currentTestFailed();
    if (outcome.stepFailed)
        return outcome;
    outcome.pointing = cs::differencesOf(expected, actual);
    outcome.unpointedCancel = cs::differencesOf(expected, cancelled);
    return outcome;
}

// Which of the two checks failed: a shrunk stream must fail the same one.
int failureClass(const Outcome &outcome)
{
    return !outcome.pointing.isEmpty() ? 1 : !outcome.unpointedCancel.isEmpty() ? 2 : 0;
}

struct Shrunk {
    std::vector<bool> kept;
    Outcome outcome;
    int runs = 0;
};

// Removes chunks of steps, halving the chunk down to single steps, keeping
// every removal after which the stream is still valid and still fails the
// same check; then once more over single steps, until nothing more goes
// or `budget` pairs of windows have run.
Shrunk shrink(const Stream &stream, const Outcome &first, int budget)
{
    Shrunk best{std::vector<bool>(stream.steps.size(), true), first, 0};
    const int wanted = failureClass(first);
    const auto removable = [&] {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < stream.steps.size(); ++i)
            if (best.kept[i] && !stream.steps[i].kept)
                at.push_back(i);
        return at;
    };
    const auto tryWithout = [&](const std::vector<std::size_t> &chunk) {
        std::vector<bool> kept = best.kept;
        for (std::size_t i : chunk)
            kept[i] = false;
        if (!valid(stream, kept) || best.runs >= budget)
            return false;
        ++best.runs;
        const Outcome outcome = run(stream, kept);
        if (outcome.stepFailed || failureClass(outcome) != wanted)
            return false;
        best.kept = kept;
        best.outcome = outcome;
        return true;
    };
    std::size_t chunk = std::max<std::size_t>(1, removable().size() / 2);
    for (;;) {
        bool removed = false;
        std::vector<std::size_t> at = removable();
        for (std::size_t start = 0; start < at.size() && best.runs < budget;) {
            const std::vector<std::size_t> part(at.begin() + long(start),
                                                at.begin() + long(std::min(at.size(), start + chunk)));
            if (tryWithout(part)) {
                removed = true;
                at = removable();
            } else {
                start += chunk;
            }
        }
        if (best.runs >= budget || (chunk == 1 && !removed))
            break;
        if (chunk > 1)
            chunk /= 2;
    }
    return best;
}

// A step's kind, for the summary: its text without colours and counts.
QString kindOf(const QString &text)
{
    static const QRegularExpression colour(QStringLiteral(", QColor\\([^)]*\\)"));
    static const QRegularExpression count(QStringLiteral("^(typeRight|typeWrong|later)\\(\\d+\\)$"));
    static const QRegularExpression value(QStringLiteral("^drag\\((\"[^\"]*\"), -?\\d+\\)$"));
    QString kind = text;
    kind.remove(colour);
    kind.replace(count, QStringLiteral("\\1"));
    kind.replace(value, QStringLiteral("drag(\\1)"));
    return kind;
}

QString rowText(const Stream &stream, const Script &script)
{
    QStringList steps;
    for (const Step &step : script)
        steps << step.text;
    return QStringLiteral("QTest::addRow(\"seed %1, dialog %2\")\n    << Script{%3};")
        .arg(stream.seed)
        .arg(stream.dialog)
        .arg(steps.join(QStringLiteral(",\n              ")));
}

struct Failure {
    std::uint64_t seed;
    int dialog;
    QString group;
};

} // namespace

class TestColoursCancelSearch : public QObject
{
    Q_OBJECT

    std::map<QByteArray, std::pair<int, int>> ranges;
    int shrinkRuns = kDefaultShrinkRuns;
    // What shrinking may still run in this program; no bound when the
    // streams are chosen by hand.
    int shrinkLeft = kDefaultShrinkTotal;
    int streamsRun = 0;
    QList<Failure> failures;

    Stream streamOf(std::uint64_t seed) { return Generator(seed, ranges).make(); }

private slots:
    void initTestCase()
    {
        cs::makeThemes();
        auto w = th::makeMainWindow();
        for (QAbstractSlider *s : w->findChildren<QAbstractSlider *>())
            if (!s->objectName().isEmpty())
                ranges[s->objectName().toLatin1()] = {s->minimum(), s->maximum()};
        shrinkRuns = int(envNumber("STROVIC_CANCEL_SEARCH_SHRINK", kDefaultShrinkRuns));
        if (qEnvironmentVariableIsSet("STROVIC_CANCEL_SEARCH_STREAMS"))
            shrinkLeft = std::numeric_limits<int>::max();
    }

    // The same seed gives the same steps, and the same steps the same
    // windows.
    void aSeedReplays()
    {
        const std::uint64_t seed = envNumber("STROVIC_CANCEL_SEARCH_SEED", kDefaultFirstSeed);
        const Stream a = streamOf(seed);
        const Stream b = streamOf(seed);
        QStringList first, second;
        for (const Planned &p : a.steps)
            first << p.step.text;
        for (const Planned &p : b.steps)
            second << p.step.text;
        TH_COMPARE_EACH(second, first);
        const std::vector<bool> all(a.steps.size(), true);
        const Script script = scriptOf(a, all);
        const cs::Look once = runWindow(a, script, true, nullptr);
        const cs::Look again = runWindow(a, script, true, nullptr);
        const QList<cs::Difference> changed = cs::differencesOf(once, again);
        TH_VERIFY2(changed.isEmpty(), QStringLiteral("seed %1 ran twice:\n").arg(seed) + cs::describe(changed));
    }

    void cancelTakesBackOnlyItsPointing_data()
    {
        QTest::addColumn<quint64>("seed");
        const std::uint64_t first = envNumber("STROVIC_CANCEL_SEARCH_SEED", kDefaultFirstSeed);
        const int count = int(envNumber("STROVIC_CANCEL_SEARCH_STREAMS", kDefaultStreams));
        for (int i = 0; i < count; ++i) {
            const std::uint64_t seed = first + std::uint64_t(i);
            const Stream stream = streamOf(seed);
            QTest::addRow("seed %llu, dialog %d, %d steps", static_cast<unsigned long long>(seed), stream.dialog,
                          int(stream.steps.size()))
                << quint64(seed);
        }
    }

    void cancelTakesBackOnlyItsPointing()
    {
        QFETCH(quint64, seed);
        const Stream stream = streamOf(seed);
        ++streamsRun;
        const std::vector<bool> all(stream.steps.size(), true);
        const Outcome outcome = run(stream, all);
        if (outcome.stepFailed) {
            // A check of the program's own failed on the way (its message is
            // above); the whole stream, to replay it.
            failures << Failure{seed, stream.dialog, QStringLiteral("dialog %1: a check failed during the stream")
                                                         .arg(stream.dialog)};
            QTextStream(stdout) << QStringLiteral("Seed %1 (dialog %2): a check failed during the stream; it was\n%3\n")
                                       .arg(seed)
                                       .arg(stream.dialog)
                                       .arg(rowText(stream, scriptOf(stream, all)));
            return;
        }
        if (!outcome.failed())
            return;

        QElapsedTimer clock;
        clock.start();
        const Shrunk shrunk = shrink(stream, outcome, std::min(shrinkRuns, shrinkLeft));
        shrinkLeft -= shrunk.runs;
        const Script script = scriptOf(stream, shrunk.kept);
        QStringList kinds;
        for (const Step &step : script)
            if (!step.pointingOnly && !step.text.startsWith(QStringLiteral("open(%1)").arg(stream.dialog)))
                kinds << kindOf(step.text);
        kinds.removeDuplicates();
        const bool ofPointing = !shrunk.outcome.pointing.isEmpty();
        const QList<cs::Difference> &differences = ofPointing ? shrunk.outcome.pointing
                                                              : shrunk.outcome.unpointedCancel;
        QStringList touched;
        for (const cs::Difference &d : differences)
            touched << d.kind + QStringLiteral(" of ") + cs::whereText(d);
        touched.removeDuplicates();
        failures << Failure{seed, stream.dialog,
                            QStringLiteral("dialog %1%2; %3\n      %4")
                                .arg(stream.dialog)
                                .arg(ofPointing ? "" : " (an unpointed Cancel)")
                                .arg(kinds.isEmpty() ? QStringLiteral("nothing else") : kinds.join(QStringLiteral(", ")))
                                .arg(touched.mid(0, 4).join(QStringLiteral("; ")).left(300))};

        QString message =
            QStringLiteral("Seed %1 (dialog %2): %3.\n"
                           "Shrunk from %4 steps to %5 (%6 pairs of windows, %7 s); replay with "
                           "STROVIC_CANCEL_SEARCH_SEED=%1 STROVIC_CANCEL_SEARCH_STREAMS=1.\n"
                           "As a row of cancelTakesBackOnlyItsOwnPointing:\n%8\n")
                .arg(seed)
                .arg(stream.dialog)
                .arg(ofPointing ? QStringLiteral("the window after Cancel differs from the one never pointed at")
                                : QStringLiteral("Cancel of the dialog never pointed at changed the window"))
                .arg(stream.steps.size())
                .arg(script.size())
                .arg(shrunk.runs)
                .arg(clock.elapsed() / 1000)
                .arg(rowText(stream, script));
        message += QStringLiteral("Differences (%1):\n").arg(ofPointing ? "without the pointing, with the pointing"
                                                                          : "before the unpointed Cancel, after it");
        message += cs::describe(differences);
        QFAIL(qPrintable(message));
    }

    void cleanupTestCase()
    {
        // Written straight out: the toolkit's messages may have used up the
        // test log's allowance of messages by now.
        QTextStream out(stdout);
        if (failures.isEmpty()) {
            out << QStringLiteral("cancel search: %1 streams, none failed\n").arg(streamsRun);
            return;
        }
        std::map<QString, QList<std::uint64_t>> groups;
        for (const Failure &f : failures)
            groups[f.group] << f.seed;
        QStringList lines{QStringLiteral("cancel search: %1 streams, %2 failed, %3 kinds of failure "
                                         "(dialog; steps of the shrunk stream; what differs: seeds)")
                              .arg(streamsRun)
                              .arg(failures.size())
                              .arg(groups.size())};
        for (const auto &[group, seeds] : groups) {
            QStringList numbers;
            for (std::uint64_t s : seeds)
                numbers << QString::number(s);
            lines << QStringLiteral("  %1: seeds %2").arg(group, numbers.join(QStringLiteral(", ")));
        }
        out << lines.join(QLatin1Char('\n')) << '\n';
    }
};

STROVIC_TEST_MAIN(TestColoursCancelSearch)
#include "tst_colours_cancel_search.moc"
