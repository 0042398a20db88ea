// A seeded search for what a colour dialog's Cancel fails to take back.
// Each stream (cancel_search_streams.h) is what a learner does while colour
// dialogs are open: presets, themes, fonts, display modes, games typed,
// effects, highlights, key pictures, hover, sliders, swaps, shadow groups
// with their distances and corners, keys held down, time passing. Half the
// streams open one dialog, point it at colours between those steps and
// cancel it at the end; the others open many (one up to all thirty), point
// each between the steps and finish them in any order, each by OK or by
// Cancel, some opened again once finished. While a dialog's tried colour
// stands, the steps are more often ones that reach what it colours: its
// region's other dialog pointed at the same colour (a write of what a
// member holds already), the rainbow brush painting a key from it. A brush
// or game-play shadow dialog is at times pointed and accepted, opened
// again, pointed, used (a key painted, a game field's shadow moved),
// pointed back and cancelled in one run only: what it painted stays, and
// what its pointing back showed again must be all its Cancel finds. The
// stream runs in two fresh windows on the test's clock, with and without the
// pointing of the dialogs that end cancelled; the windows must then look the
// same, widget by widget, and save the same themes: at the end and, where
// the stream ends with keys held down, again once they are let go. The
// Cancel of a dialog never pointed at, or pointed back, must change nothing
// either.
//
// A failing stream is cut down to the shortest one that still fails the
// same check (whole dialog sessions first, then steps, a chunk at a time,
// both windows run anew each time; a one-dialog stream's opening and Cancel
// stay) and printed as a row of cancelTakesBackOnlyItsOwnPointing in
// tst_colours_cancel_pointing, with the differences. Every stream is told by
// its seed, which gives the same steps and the same windows on every run.
//
// STROVIC_CANCEL_SEARCH_SEED    the first seed (default: the fixed set's)
// STROVIC_CANCEL_SEARCH_STREAMS how many streams, one seed each (default:
//                               the fixed set CI runs)
// STROVIC_CANCEL_SEARCH_SHRINK  most seconds a failing stream's shrinking
//                               may take (default 60; 0: none)
// Shrinking is bounded by time, not by pairs of windows: a pair draws and
// compares the screens of two windows after every step, and takes from a
// second for a short stream on an idle machine to half a minute for a long
// one under the sanitizers on busy cores. A pair is started only while the
// time left holds the longest pair so far. With the fixed set, all the
// shrinking of a process takes at most kDefaultShrinkTotalSeconds, so that
// a run that fails many streams still ends with its messages well inside
// CI's limits (the test function's included): the streams that fail after
// that are printed whole. CTest runs the fixed set in shares side by side
// (STROVIC_TEST_SHARD, tests/CMakeLists.txt), each with a budget of its own.
// Every stream is a data row, so the run goes on after a failure; at the
// end a summary groups the failures: a one-dialog stream's by its dialog,
// the kinds of step of its shrunk stream and the widgets that differ; a
// stream of many by how many dialogs it cancelled after pointing, whether
// more than eight were pointed at once, its other steps and the kinds of
// what differs, with a line for each of the first seeds. For a long run by
// hand:
//   STROVIC_CANCEL_SEARCH_SEED=1000 STROVIC_CANCEL_SEARCH_STREAMS=500 \
//     build/tests/tst_colours_cancel_search -silent

#include "cancel_search_streams.h"
#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "screen_kit.h"
#include "ui_quorvane.h"
#include "virtual_time.h"

#include <QAbstractSlider>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

using cs::Script;
using cs::Step;
using search::Planned;
using search::Stream;

using vt::envNumber;

// The streams CI runs: a run of seeds, about half of them of one dialog,
// and three seeds past it whose streams meet combinations a stream meets
// only about once in a hundred: a key held down under the golden highlight
// while a key press colour is tried, to the end (1079, 1162), and the
// target's picture hidden under the golden highlight, then shown by a
// pointing at the Russian colour (1143). Pinned to one core of a
// RelWithDebInfo build, each stream's screens compared, on a shared
// machine of eight processors with the others busy (load 5 to 20), the 48
// take 86 to 120 s of processor time when they all pass: three runs of the
// set before and after the partner, brush and pointed-back steps were
// added, side by side on two processors, gave 120 and 90, 101 and 86, 93
// and 110 s, as far apart as the processors are. The streams of many dialogs
// cost more the more of them are tried at once, each write drawn once for
// each world without some of their pointings. Shrinking a failure costs up
// to kDefaultShrinkSeconds more, kDefaultShrinkTotalSeconds in all.
constexpr std::uint64_t kFixedRunFirst = 1001;
constexpr int kFixedRunLength = 45;
constexpr std::uint64_t kFixedExtra[] = {1079, 1143, 1162};
constexpr qint64 kDefaultShrinkSeconds = 60;
constexpr qint64 kDefaultShrinkTotalSeconds = 90;

// The window works out every world for up to eight dialogs tried at once,
// and past that only the worlds without one or two of them: the summary
// tells the streams that went past it.
constexpr int kAllWorldsDialogs = 8;

// The seeds to run: those chosen by STROVIC_CANCEL_SEARCH_SEED and
// STROVIC_CANCEL_SEARCH_STREAMS, or else the fixed set.
std::vector<std::uint64_t> seedsToRun()
{
    std::vector<std::uint64_t> seeds;
    if (qEnvironmentVariableIsSet("STROVIC_CANCEL_SEARCH_SEED")
        || qEnvironmentVariableIsSet("STROVIC_CANCEL_SEARCH_STREAMS")) {
        const std::uint64_t first = envNumber("STROVIC_CANCEL_SEARCH_SEED", kFixedRunFirst);
        const int count = int(envNumber("STROVIC_CANCEL_SEARCH_STREAMS", kFixedRunLength));
        for (int i = 0; i < count; ++i)
            seeds.push_back(first + std::uint64_t(i));
        return seeds;
    }
    for (int i = 0; i < kFixedRunLength; ++i)
        seeds.push_back(kFixedRunFirst + std::uint64_t(i));
    seeds.insert(seeds.end(), std::begin(kFixedExtra), std::end(kFixedExtra));
    return seeds;
}

// ---- Two windows, with and without the pointing ----------------------------------

// What one run shows: at the end of the stream; once the keys still held
// down are let go (where any are); and, in the run without the pointing,
// once the dialogs whose Cancel it left out are cancelled. The window is on
// screen, its paint passes run after every step and frame as the event
// loop runs them: its screen at the end, how that differs from the window
// drawn anew, and, in the run with the pointing, from the other run's
// screen.
struct RunLooks {
    cs::Look atEnd;
    cs::Look released;
    cs::Look afterUnpointedCancel;
    QImage screen;
    QString stale;
    QString againstOther;
};

RunLooks runWindow(const Stream &stream, const std::vector<bool> &kept, bool withPointing,
                   const QImage &otherScreen = {})
{
    const Script script = search::scriptOf(stream, kept);
    const std::vector<int> held = search::heldAtEnd(stream, kept);
    cs::Clock clock(unsigned(stream.seed));
    auto w = th::makeMainWindow();
    clock.attach(*w);
    if (!sk::showForPixels(*w)) {
        QTest::qFail("the window never showed", __FILE__, __LINE__);
        return {};
    }
    vt::atEachFrame() = [&w] { sk::paintPending(*w); };
    const auto offScreen = qScopeGuard([] { vt::atEachFrame() = nullptr; });
    for (const Step &step : script) {
        if (withPointing || !step.pointingOnly)
            step.act(*w);
        if (QTest::currentTestFailed())
            return {};
        sk::paintPending(*w);
    }
    RunLooks looks;
    looks.atEnd = cs::lookOf(*w, true, true);
    looks.screen = sk::onScreen(*w);
    if (!otherScreen.isNull())
        looks.againstOther = sk::differences(*w, looks.screen, otherScreen);
    looks.stale = sk::staleness(*w);
    if (!held.empty()) {
        for (int index : held)
            cs::releaseKey(index).act(*w);
        looks.released = cs::lookOf(*w, true, true);
    }
    const std::vector<int> leftOpen = search::cancelledAfterPointing(stream, kept);
    if (!withPointing && !leftOpen.empty()) {
        for (int n : leftOpen)
            if (cs::dialogOf(*w, n).isVisible())
                cs::dialogOf(*w, n).reject();
        looks.afterUnpointedCancel = cs::lookOf(*w, true, true);
    }
    w.reset();
    return looks;
}

// Which check fails: the windows at the end of the stream, the windows once
// the keys held down are let go, or the unpointed dialogs' Cancel. A shrunk
// stream must fail the same one.
enum Check { kNone, kAtEnd, kReleased, kUnpointedCancel };

struct Outcome {
    // Without the pointing, with its dialogs still open, against with it,
    // after their Cancel.
    QList<cs::Difference> atEnd;
    // The same once the keys held down are let go in both.
    QList<cs::Difference> released;
    // The run without the pointing before against after the Cancel of the
    // dialogs it never pointed at.
    QList<cs::Difference> unpointedCancel;
    bool stepFailed = false;

    Check failed() const
    {
        return !atEnd.isEmpty() ? kAtEnd : !released.isEmpty() ? kReleased : !unpointedCancel.isEmpty() ? kUnpointedCancel : kNone;
    }
    const QList<cs::Difference> &differences() const
    {
        return failed() == kAtEnd ? atEnd : failed() == kReleased ? released : unpointedCancel;
    }
};

Outcome run(const Stream &stream, const std::vector<bool> &kept)
{
    Outcome outcome;
    const RunLooks expected = runWindow(stream, kept, false);
    const RunLooks actual = runWindow(stream, kept, true, expected.screen);
    outcome.stepFailed = QTest::currentTestFailed();
    if (outcome.stepFailed)
        return outcome;
    outcome.atEnd = cs::differencesOf(expected.atEnd, actual.atEnd);
    // The screens: each against its window drawn anew, and the two against
    // each other.
    const QString drawnAnew = QStringLiteral("(the window drawn anew)");
    if (!expected.stale.isEmpty())
        outcome.atEnd << cs::Difference{QStringLiteral("stale screen"), {QStringLiteral("without the pointing")},
                                        drawnAnew, expected.stale};
    if (!actual.stale.isEmpty())
        outcome.atEnd << cs::Difference{QStringLiteral("stale screen"), {QStringLiteral("with the pointing")},
                                        drawnAnew, actual.stale};
    if (!actual.againstOther.isEmpty())
        outcome.atEnd << cs::Difference{QStringLiteral("screen"), {QStringLiteral("the window")},
                                        QStringLiteral("(the screen without the pointing)"), actual.againstOther};
    const bool held = !search::heldAtEnd(stream, kept).empty();
    if (held)
        outcome.released = cs::differencesOf(expected.released, actual.released);
    if (!search::cancelledAfterPointing(stream, kept).empty())
        outcome.unpointedCancel = cs::differencesOf(held ? expected.released : expected.atEnd,
                                                    expected.afterUnpointedCancel);
    return outcome;
}

struct Shrunk {
    std::vector<bool> kept;
    Outcome outcome;
    int runs = 0;
    // Whether the time ran out before nothing more could go.
    bool cutShort = false;
};

// Cuts the stream down by units: a whole session of a dialog (its opening,
// pointings and end), or one step of no session, or one pointing. Chunks of
// units go, the chunk halved down to single units, keeping every removal
// after which the stream is still valid and still fails the same check;
// then once more over single units, until nothing more goes or the time
// `budgetMs` has no room for another pair of windows, as long as the longest
// so far (at first `firstPairMs`, what the whole stream's pair took). Whole
// sessions go first, so that a stream of many dialogs loses the dialogs it
// does not need before its steps.
Shrunk shrink(const Stream &stream, const Outcome &first, qint64 firstPairMs, qint64 budgetMs)
{
    Shrunk best{std::vector<bool>(stream.steps.size(), true), first, 0};
    const Check wanted = first.failed();
    QElapsedTimer clock;
    clock.start();
    qint64 longestPairMs = firstPairMs;
    const auto timeLeft = [&] {
        if (best.cutShort)
            return false;
        best.cutShort = clock.elapsed() + longestPairMs >= budgetMs;
        return !best.cutShort;
    };

    using Unit = std::vector<std::size_t>;
    std::vector<Unit> sessions, singles;
    std::map<int, std::size_t> sessionAt;
    std::set<int> keptSessions;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        const Planned &p = stream.steps[i];
        if (p.session) {
            const auto [at, fresh] = sessionAt.emplace(p.session, sessions.size());
            if (fresh)
                sessions.emplace_back();
            sessions[at->second].push_back(i);
            if (p.kept)
                keptSessions.insert(p.session);
        }
        if (!p.kept && (!p.session || (!p.opens && !p.closes)))
            singles.push_back({i});
    }
    std::vector<Unit> wholeSessions;
    for (const auto &[session, at] : sessionAt)
        if (!keptSessions.count(session))
            wholeSessions.push_back(sessions[at]);
    std::sort(wholeSessions.begin(), wholeSessions.end());

    const auto tryWithout = [&](const std::vector<const Unit *> &chunk) {
        std::vector<bool> kept = best.kept;
        for (const Unit *unit : chunk)
            for (std::size_t i : *unit)
                kept[i] = false;
        if (!search::valid(stream, kept) || !timeLeft())
            return false;
        ++best.runs;
        const qint64 startedMs = clock.elapsed();
        const Outcome outcome = run(stream, kept);
        longestPairMs = std::max(longestPairMs, clock.elapsed() - startedMs);
        if (outcome.stepFailed || outcome.failed() != wanted)
            return false;
        best.kept = kept;
        best.outcome = outcome;
        return true;
    };
    const auto reduce = [&](const std::vector<Unit> &units) {
        const auto removable = [&] {
            std::vector<const Unit *> left;
            for (const Unit &unit : units)
                if (std::any_of(unit.begin(), unit.end(), [&](std::size_t i) { return bool(best.kept[i]); }))
                    left.push_back(&unit);
            return left;
        };
        std::size_t chunk = std::max<std::size_t>(1, removable().size() / 2);
        for (;;) {
            bool removed = false;
            std::vector<const Unit *> at = removable();
            for (std::size_t start = 0; start < at.size() && !best.cutShort;) {
                const std::vector<const Unit *> part(at.begin() + long(start),
                                                     at.begin() + long(std::min(at.size(), start + chunk)));
                if (tryWithout(part)) {
                    removed = true;
                    at = removable();
                } else {
                    start += chunk;
                }
            }
            if (best.cutShort || (chunk == 1 && !removed))
                break;
            if (chunk > 1)
                chunk /= 2;
        }
    };
    reduce(wholeSessions);
    std::vector<Unit> all = wholeSessions;
    all.insert(all.end(), singles.begin(), singles.end());
    std::sort(all.begin(), all.end());
    reduce(all);
    return best;
}

// A step's kind, for the summary: its text without colours and counts.
QString kindOf(const QString &text)
{
    static const QRegularExpression colour(QStringLiteral(", QColor\\([^)]*\\)"));
    static const QRegularExpression count(QStringLiteral("^(typeRight|typeWrong|later|holdKey|releaseKey)\\(\\d+\\)$"));
    static const QRegularExpression value(QStringLiteral("^drag\\((\"[^\"]*\"), -?\\d+\\)$"));
    QString kind = text;
    kind.remove(colour);
    kind.replace(count, QStringLiteral("\\1"));
    kind.replace(value, QStringLiteral("drag(\\1)"));
    return kind;
}

QString numbers(const std::vector<int> &list)
{
    QStringList texts;
    for (int n : list)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

// What a stream is about, for its row's name: its one dialog, or the
// dialogs it cancels after pointing among those it opens.
QString aboutText(const Stream &stream, const std::vector<bool> &kept)
{
    if (stream.dialog)
        return QStringLiteral("dialog %1").arg(stream.dialog);
    const std::vector<int> cancelled = search::cancelledAfterPointing(stream, kept);
    return QStringLiteral("%1 dialogs, %2 cancelled after pointing")
        .arg(stream.dialogs)
        .arg(cancelled.empty()       ? QStringLiteral("none")
             : cancelled.size() == 1 ? QStringLiteral("dialog %1").arg(cancelled.front())
                                     : QStringLiteral("dialogs ") + numbers(cancelled));
}

// The kept stream as a row of cancelTakesBackOnlyItsOwnPointing; where the
// windows differ only once the keys are let go, with the keys let go.
QString rowText(const Stream &stream, const std::vector<bool> &kept, Check check)
{
    QStringList steps;
    for (const Step &step : search::scriptOf(stream, kept))
        steps << step.text;
    if (check == kReleased)
        for (int index : search::heldAtEnd(stream, kept))
            steps << cs::releaseKey(index).text;
    return QStringLiteral("QTest::addRow(\"seed %1, %2\")\n    << Script{%3};")
        .arg(stream.seed)
        .arg(aboutText(stream, kept))
        .arg(steps.join(QStringLiteral(",\n              ")));
}

// A failure for the summary: the group it falls in (the dialog or the shape
// of the dialogs, the kinds of the other steps of the shrunk stream, what
// differs) and what tells it from the others of its group.
struct Failure {
    std::uint64_t seed;
    QString group;
    QString detail;
};

Failure failureOf(const Stream &stream, const Shrunk &shrunk)
{
    const Check check = shrunk.outcome.failed();
    QStringList kinds;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        const Planned &p = stream.steps[i];
        const bool ofDialogs = stream.dialog ? p.step.pointingOnly || (p.opens == stream.dialog && p.kept)
                                             : p.pointing || p.opens || p.closes;
        if (shrunk.kept[i] && !ofDialogs)
            kinds << kindOf(p.step.text);
    }
    kinds.removeDuplicates();
    QStringList touched, touchedKinds;
    for (const cs::Difference &d : shrunk.outcome.differences()) {
        touched << d.kind + QStringLiteral(" of ") + cs::whereText(d);
        touchedKinds << d.kind;
    }
    touched.removeDuplicates();
    touchedKinds.removeDuplicates();
    const QString which = check == kReleased ? QStringLiteral(" (once the keys are let go)")
                          : check == kUnpointedCancel ? QStringLiteral(" (an unpointed Cancel)")
                                                      : QString();
    const QString steps = kinds.isEmpty() ? QStringLiteral("nothing else") : kinds.join(QStringLiteral(", "));
    const QString where = touched.mid(0, 4).join(QStringLiteral("; ")).left(300);
    if (stream.dialog)
        return {stream.seed, QStringLiteral("dialog %1%2; %3\n      %4").arg(stream.dialog).arg(which, steps, where),
                QString()};
    const int cancelled = int(search::cancelledAfterPointing(stream, shrunk.kept).size());
    const int atOnce = search::mostPointedAtOnce(stream, shrunk.kept);
    return {stream.seed,
            QStringLiteral("many dialogs%1: %2 cancelled after pointing, %3 pointed at once at most; %4\n      %5")
                .arg(which)
                .arg(cancelled)
                .arg(atOnce > kAllWorldsDialogs ? QStringLiteral("more than eight")
                                                                   : QStringLiteral("up to eight"))
                .arg(steps, touchedKinds.join(QStringLiteral(", "))),
            QStringLiteral("%1 (%2 at once): %3").arg(aboutText(stream, shrunk.kept)).arg(atOnce).arg(where)};
}

} // namespace

class TestColoursCancelSearch : public QObject
{
    Q_OBJECT

    std::map<QByteArray, std::pair<int, int>> ranges;
    qint64 shrinkMs = kDefaultShrinkSeconds * 1000;
    // What shrinking may still take in this program; no bound when the
    // streams are chosen by hand.
    qint64 shrinkLeftMs = kDefaultShrinkTotalSeconds * 1000;
    int streamsRun = 0;
    int manyRun = 0;
    QList<Failure> failures;

    Stream streamOf(std::uint64_t seed) { return search::Generator(seed, sliderRanges()).make(); }

    // The sliders' ranges, read from a window the first time a stream is
    // made: `-datatags` lists the streams without running initTestCase.
    const std::map<QByteArray, std::pair<int, int>> &sliderRanges()
    {
        if (ranges.empty()) {
            auto w = th::makeMainWindow();
            for (QAbstractSlider *s : w->findChildren<QAbstractSlider *>())
                if (!s->objectName().isEmpty())
                    ranges[s->objectName().toLatin1()] = {s->minimum(), s->maximum()};
        }
        return ranges;
    }

private slots:
    void initTestCase()
    {
        cs::makeThemes();
        shrinkMs = qint64(envNumber("STROVIC_CANCEL_SEARCH_SHRINK", kDefaultShrinkSeconds)) * 1000;
        if (qEnvironmentVariableIsSet("STROVIC_CANCEL_SEARCH_STREAMS"))
            shrinkLeftMs = std::numeric_limits<qint64>::max();
    }

    // The same seed gives the same steps, and the same steps the same
    // windows.
    void aSeedReplays()
    {
        const std::uint64_t seed = seedsToRun().front();
        const Stream a = streamOf(seed);
        const Stream b = streamOf(seed);
        QStringList first, second;
        for (const Planned &p : a.steps)
            first << p.step.text;
        for (const Planned &p : b.steps)
            second << p.step.text;
        TH_COMPARE_EACH(second, first);
        const std::vector<bool> all(a.steps.size(), true);
        const RunLooks once = runWindow(a, all, true);
        const RunLooks again = runWindow(a, all, true);
        QList<cs::Difference> changed = cs::differencesOf(once.atEnd, again.atEnd);
        changed << cs::differencesOf(once.released, again.released);
        TH_VERIFY2(changed.isEmpty(), QStringLiteral("seed %1 ran twice:\n").arg(seed) + cs::describe(changed));
    }

    void cancelTakesBackOnlyItsPointing_data()
    {
        QTest::addColumn<quint64>("seed");
        const std::vector<std::uint64_t> seeds = seedsToRun();
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            if (!th::rowInShard(int(i)))
                continue;
            const std::uint64_t seed = seeds[i];
            const Stream stream = streamOf(seed);
            const std::vector<bool> all(stream.steps.size(), true);
            QTest::addRow("seed %llu, %s, %d steps", static_cast<unsigned long long>(seed),
                          qPrintable(aboutText(stream, all)), int(stream.steps.size()))
                << quint64(seed);
        }
    }

    void cancelTakesBackOnlyItsPointing()
    {
        QFETCH(quint64, seed);
        const Stream stream = streamOf(seed);
        ++streamsRun;
        if (!stream.dialog)
            ++manyRun;
        const std::vector<bool> all(stream.steps.size(), true);
        QElapsedTimer pairClock;
        pairClock.start();
        const Outcome outcome = run(stream, all);
        const qint64 pairMs = pairClock.elapsed();
        if (outcome.stepFailed) {
            // A check of the program's own failed on the way (its message is
            // above); the whole stream, to replay it.
            failures << Failure{seed, QStringLiteral("%1: a check failed during the stream").arg(aboutText(stream, all)),
                                QString()};
            QTextStream(stdout) << QStringLiteral("Seed %1 (%2): a check failed during the stream; it was\n%3\n")
                                       .arg(seed)
                                       .arg(aboutText(stream, all), rowText(stream, all, kNone));
            return;
        }
        const Check check = outcome.failed();
        if (check == kNone)
            return;

        QElapsedTimer clock;
        clock.start();
        const qint64 budgetMs = std::max<qint64>(0, std::min(shrinkMs, shrinkLeftMs));
        const Shrunk shrunk = shrink(stream, outcome, pairMs, budgetMs);
        shrinkLeftMs -= clock.elapsed();
        failures << failureOf(stream, shrunk);

        const int shrunkSteps = int(std::count(shrunk.kept.begin(), shrunk.kept.end(), true));
        QString message =
            QStringLiteral("Seed %1 (%2): %3.\n"
                           "Shrunk from %4 steps to %5 (%6 pairs of windows, %7 s%8); replay with "
                           "STROVIC_CANCEL_SEARCH_SEED=%1 STROVIC_CANCEL_SEARCH_STREAMS=1.\n"
                           "As a row of cancelTakesBackOnlyItsOwnPointing:\n%9\n")
                .arg(seed)
                .arg(aboutText(stream, all))
                .arg(check == kAtEnd ? QStringLiteral("the window after Cancel differs from the one never pointed at")
                     : check == kReleased
                         ? QStringLiteral("once the keys held down are let go, the window after Cancel differs from "
                                          "the one never pointed at")
                         : QStringLiteral("Cancel of the dialogs never pointed at changed the window"))
                .arg(stream.steps.size())
                .arg(shrunkSteps)
                .arg(shrunk.runs)
                .arg(clock.elapsed() / 1000)
                .arg(shrinkMs == 0              ? QStringLiteral(", shrinking switched off")
                     : budgetMs == 0                ? QStringLiteral(", the run's time for shrinking used up")
                     : shrunk.cutShort ? QStringLiteral(", stopped when its time ran out")
                                       : QString())
                .arg(rowText(stream, shrunk.kept, check));
        message += QStringLiteral("Differences (%1):\n")
                       .arg(check == kUnpointedCancel ? "before the unpointed Cancel, after it"
                                                      : "without the pointing, with the pointing");
        message += cs::describe(shrunk.outcome.differences());
        QFAIL(qPrintable(message));
    }

    void cleanupTestCase()
    {
        // Written straight out: the toolkit's messages may have used up the
        // test log's allowance of messages by now.
        QTextStream out(stdout);
        const QString streams =
            QStringLiteral("%1 streams (%2 of one dialog, %3 of many)").arg(streamsRun).arg(streamsRun - manyRun).arg(manyRun);
        if (failures.isEmpty()) {
            out << QStringLiteral("cancel search: %1, none failed\n").arg(streams);
            return;
        }
        std::map<QString, QList<const Failure *>> groups;
        for (const Failure &f : failures)
            groups[f.group] << &f;
        QStringList lines{QStringLiteral("cancel search: %1, %2 failed, %3 kinds of failure "
                                         "(dialogs; steps of the shrunk stream; what differs: seeds)")
                              .arg(streams)
                              .arg(failures.size())
                              .arg(groups.size())};
        for (const auto &[group, members] : groups) {
            QStringList seeds;
            for (const Failure *f : members)
                seeds << QString::number(f->seed);
            lines << QStringLiteral("  %1: seeds %2").arg(group, seeds.join(QStringLiteral(", ")));
            for (int i = 0; i < members.size() && i < 5; ++i)
                if (!members[i]->detail.isEmpty())
                    lines << QStringLiteral("    seed %1, %2").arg(members[i]->seed).arg(members[i]->detail);
        }
        out << lines.join(QLatin1Char('\n')) << '\n';
    }
};

STROVIC_TEST_MAIN(TestColoursCancelSearch)
#include "tst_colours_cancel_search.moc"
