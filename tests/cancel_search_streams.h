#pragma once
// The streams of tst_colours_cancel_search, made from a seed: what a learner
// does while colour dialogs are open, written in the steps of the Cancel
// tables (cancel_steps.h), with what the shrinking of a failing stream must
// know of each step to keep the stream one a learner could play.
//
// A stream is of one of two shapes:
// - one dialog: it is opened, pointed at colours between the other steps
//   and cancelled at the end; other dialogs come and go meanwhile, each
//   pointed at in both runs and accepted or cancelled;
// - many dialogs (one up to all thirty): each is opened, pointed at between
//   the other steps and finished in an order of the seed's, by OK or by
//   Cancel, and some are opened again once finished. The pointing of a
//   dialog that ends cancelled is left out of the run without the pointing
//   (`trial`, `cancelOf`); that of one that ends with OK is in both
//   (`point`, `ok`).
// A stream may end with keys still held down: the windows are compared while
// they are held and again once they are let go.
//
// Some steps draw from a second generator of the seed's (`more`), so that
// adding them shifted none of the other steps' draws: a dialog pointed, in
// both runs, at the colour a tried dialog shows (a write of what a member
// holds already); the rainbow brush painting from a member a tried dialog
// colours; a brush or game-play shadow dialog pointed, used, pointed back
// and cancelled in one run only.

#include "cancel_steps.h"
#include "quorvane.h"
#include "virtual_time.h"

#include <QByteArray>
#include <QColor>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace search {

using cs::Script;
using cs::Step;

// A step with what the shrinking must know of it. A `session` is one
// opening of a dialog: its opening, pointings and end, which the shrinking
// removes together or keeps together. `kept` steps (a one-dialog stream's
// opening and Cancel) are never removed.
struct Planned {
    Step step;
    int opens = 0;
    int needs = 0;
    int closes = 0;
    int session = 0;
    // A key index held down or let go (-1: none).
    int holds = -1;
    int releases = -1;
    // A colour pointed at in a dialog (in both runs or in one).
    bool pointing = false;
    // A key entered by the pointer: it paints while a brush dialog is open.
    bool paints = false;
    bool kept = false;
};

struct Stream {
    std::uint64_t seed = 0;
    // The one dialog a one-dialog stream cancels; 0 in a stream of many.
    int dialog = 0;
    // The dialogs the stream opens.
    int dialogs = 0;
    std::vector<Planned> steps;
};

// ---- What the stream can do ------------------------------------------------------

const char *const kDirections[] = {"Forward", "Reverse", "Random"};
const char *const kLetterSets[] = {"Various", "Consonants", "NumberLine", "All"};
// The character a game asks for first, by letter set, forward and reverse;
// each right entry moves it on by one.
const int kFirstForward[] = {0, 33, 66, 0};
const int kFirstReverse[] = {32, 65, 93, 93};
const char *const kEffects[] = {"effectNone", "fadeOut", "fadeOutIn", "finishedNone", "explosion", "butterfly",
                                "angryE", "birdsdancing"};
const char *const kDisplays[] = {"displayNone", "displayQuorvane", "displayEnglish", "displayBoth"};
const char *const kFontBoxes[] = {"fontComboBoxEnglish", "fontComboBoxUppercase", "fontComboBoxLowercase"};
const char *const kFamilies[] = {"Courier New", "Times New Roman", "Arial", "Calibri", "Strovic Face"};
const char *const kPictureRoles[] = {"radioKeys", "radioKeypress", "radioHighlight", "radioMouseover"};
const char *const kPictures[] = {"radioSwirl", "radioKittyWalk", "radioPulsingLight", "radioSnow", "radioRain",
                                 "radioSheep", "radioMarbleTransparent", "radioSnowFall", "radioNone"};
const char *const kKeyLights[] = {"keyConstant", "keyFlash"};

// The thirteen shadow groups: the box that turns one on, its distance
// slider and the ending of its corner radios' names (topLeft..bottomRight).
// The last four are the game-play groups, whose colour dialog 30 picks.
struct ShadowControls {
    const char *box;
    const char *slider;
    const char *corner;
};
const ShadowControls kShadowControls[] = {
    {"textShadowQuorvaneAbc", "sliderTextShadowQrvAbc", "QrvAbc"},
    {"textShadowQuorvaneLowAbc", "sliderTextShadowQrvLowAbc", "QrvLowAbc"},
    {"textShadowQuorvane", "sliderTextShadowQrvKey", "QrvKey"},
    {"textShadowQuorvaneLow", "sliderTextShadowQrvLowKey", "QrvLowKey"},
    {"textShadowEnglish", "sliderTextShadowEng", "Eng"},
    {"textShadowQuorvaneAbcBg", "sliderTextShadowAbcBg", "Abc"},
    {"textShadowQuorvaneLowAbcBg", "sliderTextShadowLowAbcBg", "LowAbc"},
    {"shadowKeys", "sliderTextShadowKeyboardBg", ""},
    {"shadowKeys_2", "sliderTextShadowKeyboardBg_2", "_2"},
    {"tsGamePlayText", "sliderTsGpText", "GpText"},
    {"tsGamePlayBg", "sliderTsGpBg", "GpBg"},
    {"tsGamePlayText_2", "sliderTsGpText_2", "GpText_2"},
    {"tsGamePlayBg_2", "sliderTsGpBg_2", "GpBg_2"},
};
constexpr int kShadowGroupCount = int(sizeof kShadowControls / sizeof kShadowControls[0]);
constexpr int kFirstGamePlayShadow = 9;
const char *const kCorners[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
// The key background groups' trick keys.
const char *const kTrickSliders[] = {"sliderTricks", "sliderTricks_2"};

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

// The rainbow brush's dialogs: opened through the brush tools, and what the
// brush paints stays whichever of them is cancelled.
constexpr int kBrush = 23;
constexpr int kBrushGradient = 24;

// The other dialog of a region's pair of colours: a base colour's gradient
// colour, or the base of a gradient; 0 for the others. A base colour goes
// into its gradient colour too until that dialog is first opened, so the
// two write the same member.
inline int partnerOf(int dialog)
{
    static const int pairs[][2] = {{3, 14},  {6, 17},  {9, 18},  {16, 19}, {11, 20},
                                   {12, 21}, {13, 22}, {23, 24}, {27, 28}};
    for (const auto &pair : pairs) {
        if (pair[0] == dialog)
            return pair[1];
        if (pair[1] == dialog)
            return pair[0];
    }
    return 0;
}

// The brush targets that paint from a member a dialog colours: the Latin
// legends from the Latin colour, the Russian characters from the Russian
// colour, the key backgrounds from the keys' colours (which the brush takes
// up whenever they are pointed at); none for the other dialogs.
inline std::vector<const char *> brushTargetsFrom(int dialog)
{
    switch (dialog) {
    case 1: return {"rainbowEnglish"};
    case 2: return {"rainbowUppercase", "rainbowLowercase"};
    case 3: case 14: return {"rainbowBackground"};
    default: return {};
    }
}

// The region whose swap button, type slider and stop slider belong to a
// dialog's colours; 0 for the text and shadow colours.
inline int regionOf(int dialog)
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

inline QByteArray numbered(const char *stem, int n)
{
    return QByteArray(stem) + QByteArray::number(n);
}

// ---- The stream from its seed ----------------------------------------------------

// The share of seeds that make one-dialog streams; the others open many.
constexpr int kOneDialogPercent = 50;
// The chance, at each step of a one-dialog stream's middle, of its region's
// other dialog opened and pointed at its tried colour, and of the brush
// painting a key from what it colours; in a stream of many, that a pointing
// in both runs takes the colour a tried dialog shows.
constexpr int kPartnerPercent = 12;
constexpr int kPaintTriedPercent = 12;
constexpr int kSameColourPercent = 30;
// The chance, at each step of a one-dialog stream's middle, of a brush or
// game-play shadow dialog pointed, pointed back and cancelled in one run
// only.
constexpr int kPointedBackPercent = 10;

class Generator
{
public:
    Generator(std::uint64_t seed, const std::map<QByteArray, std::pair<int, int>> &ranges)
        : random(seed), more(seed ^ 0x5DEECE66Dull), ranges(ranges)
    {
        stream.seed = seed;
    }

    Stream make()
    {
        if (random.chance(kOneDialogPercent))
            oneDialog();
        else
            manyDialogs();
        return stream;
    }

private:
    // How a session ends: by OK, by a Cancel left out of the run without
    // the pointing (its pointing too), by a Cancel in both runs (a
    // one-dialog stream's other dialogs, pointed at in both runs), or by a
    // Cancel left out of the run without the pointing after pointings in
    // both runs, the last back at the colour the dialog opened with (a
    // brush or game-play shadow dialog's, used in between).
    enum class Ending { Ok, Cancel, CancelInBoth, CancelPointedBack };
    struct Session {
        int id = 0;
        Ending ending = Ending::Ok;
        bool pointed = false;
        QColor last;
    };

    vt::Random random;
    vt::Random more;
    const std::map<QByteArray, std::pair<int, int>> &ranges;
    Stream stream;
    bool many = false;
    // The dialogs open in the run with the pointing.
    std::map<int, Session> open;
    // Dialogs cancelled by a Cancel that the run without the pointing leaves
    // out: there they are open still.
    std::set<int> leftOpen;
    int sessions = 0;
    QList<QColor> accepted;
    bool gameOn = false;
    bool goldenOn = false;
    // The shadow groups the stream turned on (the shadow presets aside).
    std::set<int> shadowsOn;
    bool fontsPanel = false;
    // The character the game asks for, where the stream can tell (-1: it
    // cannot), and which way a right entry moves it.
    int target = -1;
    int targetMove = 1;
    bool strictGame = false;
    std::vector<int> held;
    int saves = 0;
    // Themes saved while no dialog that ends cancelled had been pointed at
    // since it opened. One saved while such a pointing stands holds the
    // tried colour, as the learner saw it, and the run without the pointing
    // would open another file: no Cancel can make the two windows the same,
    // so the stream never opens one.
    std::vector<int> cleanSaves;

    void add(const Planned &planned) { stream.steps.push_back(planned); }
    void add(const Step &step) { add(Planned{step}); }

    // The mouse onto a key drawn from `from` (the brush paints it, where one
    // is readied), and off it again more often than not.
    void hoverOverKey(vt::Random &from)
    {
        const QByteArray shield = numbered("shield", from.between(1, 47));
        Planned enter{cs::enterKey(shield)};
        enter.paints = true;
        add(enter);
        if (from.chance(60))
            add(cs::leaveKey(shield));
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

    // ---- Dialogs -------------------------------------------------------------

    bool triedNow(int n) const
    {
        const auto it = open.find(n);
        return it != open.end() && it->second.ending == Ending::Cancel && it->second.pointed;
    }

    bool anyTriedNow() const
    {
        for (const auto &[n, session] : open)
            if (session.ending == Ending::Cancel && session.pointed)
                return true;
        return false;
    }

    // A key the pointer enters paints with the brush while a brush dialog is
    // open, and keeps what it painted whichever dialog is cancelled: so no
    // key is entered while a brush dialog's tried colour stands, nor while
    // one is open in the run without the pointing alone.
    bool mayPaint() const
    {
        for (int b : {kBrush, kBrushGradient})
            if (triedNow(b) || leftOpen.count(b))
                return false;
        return true;
    }

    // The shadow groups a dialog's colour reaches: 30 the game-play groups'.
    void shadowTargetOn(int n)
    {
        if ((n == 26 || n == 30) && random.chance(85))
            clickShadowBox(n == 30 ? random.between(kFirstGamePlayShadow, kShadowGroupCount - 1)
                                   : random.below(kShadowGroupCount));
    }

    void clickShadowBox(int group)
    {
        add(cs::click(kShadowControls[group].box));
        if (!shadowsOn.erase(group))
            shadowsOn.insert(group);
    }

    void openSession(int n, Ending ending, bool kept = false, const char *brushTarget = nullptr)
    {
        Session session;
        session.id = ++sessions;
        session.ending = ending;
        Planned opening;
        if (n == kBrush)
            opening.step = cs::click(brushTarget ? brushTarget : random.pick(kBrushTargets));
        else if (n == kBrushGradient)
            opening.step = cs::call("rainbowBackgroundGradient");
        else
            opening.step = cs::open(n);
        opening.opens = n;
        opening.session = session.id;
        opening.kept = kept;
        add(opening);
        open[n] = session;
        leftOpen.erase(n);
    }

    // A colour a tried dialog shows now, its region's other dialog's
    // first; invalid where none is tried.
    QColor triedColourFor(int n)
    {
        const int partner = partnerOf(n);
        if (partner && triedNow(partner) && open.at(partner).last.isValid())
            return open.at(partner).last;
        std::vector<QColor> shown;
        for (const auto &[m, session] : open)
            if (m != n && triedNow(m) && session.last.isValid())
                shown.push_back(session.last);
        return shown.empty() ? QColor() : shown[std::size_t(more.below(int(shown.size())))];
    }

    void pointAt(int n)
    {
        QColor c = colour();
        // A pointing in both runs, at times at a colour a member holds
        // already where a tried dialog wrote it.
        if (many && open.at(n).ending == Ending::Ok && more.chance(kSameColourPercent)) {
            const QColor tried = triedColourFor(n);
            if (tried.isValid())
                c = tried;
        }
        pointAt(n, c);
    }

    void pointAt(int n, const QColor &c)
    {
        Session &session = open.at(n);
        Planned pointing{cs::point(n, c, session.ending == Ending::Cancel)};
        pointing.needs = n;
        pointing.session = session.id;
        pointing.pointing = true;
        add(pointing);
        session.pointed = true;
        session.last = c;
    }

    void finish(int n, bool kept = false)
    {
        const Session session = open.at(n);
        open.erase(n);
        Planned end;
        end.needs = end.closes = n;
        end.session = session.id;
        end.kept = kept;
        if (session.ending == Ending::Ok) {
            end.step = cs::ok(n);
            if (session.last.isValid())
                accepted << session.last;
        } else if ((session.ending == Ending::Cancel && session.pointed) || session.ending == Ending::CancelPointedBack) {
            end.step = cs::cancelOf(n);
            leftOpen.insert(n);
        } else {
            end.step = cs::cancelOther(n);
        }
        add(end);
    }

    // ---- One dialog ----------------------------------------------------------

    void oneDialog()
    {
        const int n = stream.dialog = 1 + random.below(quorvane::colorDialogCount);
        stream.dialogs = 1;
        // A short prelude: the dialog's target on, and sometimes something
        // already under way.
        shadowTargetOn(n);
        prelude();
        finishOtherDialogs();
        openSession(n, Ending::Cancel, true);
        pointAt(n);
        for (int i = random.between(3, 12); i > 0; --i) {
            if (random.chance(35))
                pointAt(n);
            // A step about the dialog's colours is mostly pointed at again:
            // the pointing then meets what the step changed.
            if (action(n && random.chance(50) ? n : 0) && random.chance(50))
                pointAt(n);
            if (random.chance(20))
                finishOtherDialogs();
            if (more.chance(kPartnerPercent))
                partnerAtTriedColour(n);
            if (more.chance(kPaintTriedPercent))
                paintFromTried(n);
            if (more.chance(kPointedBackPercent))
                pointedBackThenCancelled(n);
        }
        // What Cancel must take back is mostly what was done last.
        if (random.chance(60))
            action(n);
        if (random.chance(50))
            pointAt(n);
        if (random.chance(25))
            holdKey();
        finishOtherDialogs();
        finish(n, true);
    }

    // The region's other dialog opened, pointed in both runs at the colour
    // the tried dialog shows and accepted: a base colour tried has gone
    // into the gradient colour too, which the pointing writes again as it
    // is, and after OK holds in every world.
    void partnerAtTriedColour(int n)
    {
        const int m = partnerOf(n);
        if (!m || open.count(m) || !triedNow(n) || !open.at(n).last.isValid())
            return;
        openSession(m, Ending::Ok, false, "rainbowBackground");
        pointAt(m, open.at(n).last);
        finish(m);
    }

    // The brush readied on a target that paints from what the tried dialog
    // colours, the dialog pointed at once more and a key entered: the key
    // keeps its paint whatever the brush's dialogs do, but the tried colour
    // in it goes with the tried dialog's Cancel.
    void paintFromTried(int n)
    {
        const std::vector<const char *> targets = brushTargetsFrom(n);
        if (targets.empty() || !mayPaint())
            return;
        const char *target = targets[std::size_t(more.below(int(targets.size())))];
        if (!open.count(kBrush)) {
            openSession(kBrush, more.chance(60) ? Ending::Ok : Ending::CancelInBoth, false, target);
        } else {
            Planned click{cs::click(target)};
            click.needs = kBrush;
            click.session = open.at(kBrush).id;
            add(click);
        }
        pointAt(n, QColor(more.below(256), more.below(256), more.below(256), more.between(1, 255)));
        hoverOverKey(more);
    }

    // A dialog pointed and accepted, opened again, pointed at another
    // colour, something done that takes up the colour (the brush painting
    // a key, a game-play shadow moved), pointed back at the first colour
    // and cancelled in the run with the pointing alone. Its pointing back
    // writes every member as it was in the run where it is open still, and
    // shows it again; what the step in between did stays in both (a key
    // keeps its paint whatever the brush's dialogs do). The first session
    // and the pointing back are kept whole by the shrinking, which would
    // otherwise leave a Cancel with more to take back than the other run
    // shows.
    void pointedBackThenCancelled(int n)
    {
        const int choices[] = {kBrush, kBrushGradient, 30};
        const int b = more.pick(choices);
        if (n == kBrush || n == kBrushGradient || n == b || open.count(kBrush) || open.count(kBrushGradient)
            || open.count(b) || !mayPaint())
            return;
        const auto keep = [this] { stream.steps.back().kept = true; };
        const char *target = "rainbowBackground";
        std::vector<int> gamePlayOn;
        if (b == 30) {
            for (int g : shadowsOn)
                if (g >= kFirstGamePlayShadow)
                    gamePlayOn.push_back(g);
            if (gamePlayOn.empty()) {
                const int group = more.between(kFirstGamePlayShadow, kShadowGroupCount - 1);
                clickShadowBox(group);
                gamePlayOn.push_back(group);
            }
        }
        const QColor first(more.below(256), more.below(256), more.below(256));
        openSession(b, Ending::Ok, true, target);
        pointAt(b, first);
        keep();
        finish(b, true);
        // The brush's gradient shows in a linear type.
        if (b == kBrushGradient)
            add(cs::drag("hoSlider8", more.between(1, 3)));
        openSession(b, Ending::CancelPointedBack, false, target);
        pointAt(b, QColor(more.below(256), more.below(256), more.below(256), more.between(1, 255)));
        if (b == 30) {
            const ShadowControls &c = kShadowControls[gamePlayOn[std::size_t(more.below(int(gamePlayOn.size())))]];
            if (more.chance(50)) {
                const auto range = ranges.at(c.slider);
                add(cs::drag(c.slider, more.between(range.first, range.second)));
            } else {
                add(cs::click(QByteArray(more.pick(kCorners)) + c.corner));
            }
        } else {
            const QByteArray shield = numbered("shield", more.between(1, 47));
            Planned enter{cs::enterKey(shield)};
            enter.paints = true;
            add(enter);
            add(cs::leaveKey(shield));
        }
        pointAt(b, first);
        keep();
        finish(b);
    }

    // The other dialogs still open, each accepted or cancelled.
    void finishOtherDialogs()
    {
        std::vector<int> others;
        for (const auto &[m, session] : open)
            if (m != stream.dialog)
                others.push_back(m);
        for (int m : others)
            finish(m);
    }

    void otherDialog()
    {
        const int m = 1 + random.below(quorvane::colorDialogCount);
        if (m == stream.dialog || open.count(m))
            return;
        openSession(m, random.chance(60) ? Ending::Ok : Ending::CancelInBoth);
        for (int i = random.below(3); i > 0; --i) {
            pointAt(m);
            if (random.chance(40) && m != kBrush && m != kBrushGradient) {
                open.at(m).ending = Ending::Ok;
                finish(m);
                return;
            }
        }
    }

    // ---- Many dialogs --------------------------------------------------------

    int dialogCount()
    {
        const int roll = random.below(100);
        if (roll < 30)
            return random.between(1, 4);
        if (roll < 75)
            return random.between(5, 8);
        return random.between(9, quorvane::colorDialogCount);
    }

    // Each dialog's sessions are a row of events (open, pointings, end); the
    // events of all dialogs and the other steps are shuffled together, and
    // each dialog's events then take its places in the shuffled order in
    // their own order. Most dialogs are thus open at once for a while; in a
    // stream of waves, the dialogs of one wave end before the next opens.
    void manyDialogs()
    {
        many = true;
        std::vector<int> all;
        for (int n = 1; n <= quorvane::colorDialogCount; ++n)
            all.push_back(n);
        for (int i = int(all.size()) - 1; i > 0; --i)
            std::swap(all[std::size_t(i)], all[std::size_t(random.below(i + 1))]);
        const int count = stream.dialogs = dialogCount();
        std::vector<int> chosen(all.begin(), all.begin() + count);

        struct Event {
            enum Kind { Open, Point, End } kind;
            Ending ending;
        };
        std::map<int, std::vector<Event>> rows;
        for (int n : chosen) {
            std::vector<Event> &row = rows[n];
            for (int s = random.chance(15) ? 2 : 1; s > 0; --s) {
                const Ending ending = random.chance(55) ? Ending::Cancel : Ending::Ok;
                row.push_back({Event::Open, ending});
                for (int p = random.chance(10) ? 0 : random.between(1, 3); p > 0; --p)
                    row.push_back({Event::Point, ending});
                row.push_back({Event::End, ending});
            }
        }
        const int waves = random.chance(70) ? 1 : random.between(2, 3);
        std::vector<int> order; // a dialog's number, 0 for another step, -1 for a key held
        for (int wave = 0; wave < waves; ++wave) {
            std::vector<int> part;
            for (std::size_t i = std::size_t(wave); i < chosen.size(); i += std::size_t(waves))
                part.insert(part.end(), rows[chosen[i]].size(), chosen[i]);
            part.insert(part.end(), std::size_t(random.between(1, 4)), 0);
            // A key held down from somewhere in the last wave to the end.
            if (wave == waves - 1 && random.chance(25))
                part.push_back(-1);
            for (int i = int(part.size()) - 1; i > 0; --i)
                std::swap(part[std::size_t(i)], part[std::size_t(random.below(i + 1))]);
            order.insert(order.end(), part.begin(), part.end());
        }

        for (int n : chosen)
            shadowTargetOn(n);
        prelude();
        std::map<int, std::size_t> next;
        for (int n : order) {
            if (n <= 0) {
                if (n == 0)
                    action();
                else
                    holdKey();
                continue;
            }
            const Event event = rows[n][next[n]++];
            switch (event.kind) {
            case Event::Open:
                openSession(n, event.ending);
                break;
            case Event::Point: {
                // Something done around a pointing of a dialog that ends
                // cancelled, mostly something that reaches what it colours.
                const int roll = event.ending == Ending::Cancel ? random.below(100) : 100;
                if (roll < 25 && open.at(n).pointed)
                    action(n);
                pointAt(n);
                if (roll >= 25 && roll < 60)
                    action(n);
                break;
            }
            case Event::End:
                if (event.ending == Ending::Cancel && open.at(n).pointed && random.chance(50))
                    action(n);
                finish(n);
                break;
            }
        }
    }

    // ---- The other steps -----------------------------------------------------

    // What the learner does besides the dialogs. A kind named twice ("More")
    // is drawn twice as often.
    enum Kind {
        ColourPreset, ShadowPreset, OpenTheme, SaveTheme, Font, Display, StartGame, Type, MoreTyping, StopOrStart,
        Effect, Switch, Pictures, Hover, Slider, TypeOrTarget, Swap, MoreSwaps, OtherDialog, MoreOtherDialogs,
        ShadowBox, Later, Panel, BrushTarget, ShadowControl, MoreShadowControls, KeyLight, HoldOrRelease, kKinds
    };

    // The kinds of step that reach what a dialog's colours colour: while its
    // tried colour stands, a stream takes one of them more often.
    static std::vector<Kind> relatedTo(int dialog)
    {
        switch (dialog) {
        case 2:
            return {Font, Display, Switch, Pictures, Pictures};
        case 1: case 7: case 8: case 15: case 25:
            return {Font, Display, Type, Switch};
        case 3: case 14:
            return {Slider, TypeOrTarget, Swap, ColourPreset, Pictures, Pictures};
        case 13: case 22:
            return {Slider, TypeOrTarget, Swap, ColourPreset};
        case 4: case 5: case 6: case 17:
            return {HoldOrRelease, HoldOrRelease, HoldOrRelease, Type, KeyLight};
        case 9: case 18:
            return {Hover, Slider, Swap};
        case 16: case 19:
            return {Switch, Type, Pictures, Pictures, HoldOrRelease};
        case 10: case 11: case 20:
            return {Type, StopOrStart, Effect};
        case 12: case 21:
            return {Switch, Slider, Swap};
        case 23: case 24:
            return {BrushTarget, Swap, Slider};
        case 26: case 30:
            return {ShadowControl, ShadowControl, ShadowControl, ShadowBox, Switch};
        case 27: case 28: case 29:
            return {StartGame, Switch, Type};
        default:
            return {};
        }
    }

    // A dialog whose tried colour stands, if any: one drawn at random.
    int triedDialog()
    {
        std::vector<int> tried;
        for (const auto &[n, session] : open)
            if (session.ending == Ending::Cancel && session.pointed)
                tried.push_back(n);
        return tried.empty() ? 0 : tried[std::size_t(random.below(int(tried.size())))];
    }

    // One step besides the dialogs; about the colours of the tried dialog
    // `about`, where given, more often than not.
    // Says whether the step was about that dialog's colours.
    bool action(int about = 0)
    {
        const int n = about ? about : triedDialog();
        if (n && random.chance(about ? 70 : 35)) {
            const std::vector<Kind> related = relatedTo(n);
            if (!related.empty() && tryAction(related[std::size_t(random.below(int(related.size())))], n))
                return true;
        }
        // A draw that has no step here draws again. Some kinds always have
        // one (a colour preset), so a stream that draws a thousand times in
        // vain has lost them.
        constexpr int kMostDraws = 1000;
        for (int draws = 0; draws < kMostDraws; ++draws)
            if (tryAction(Kind(random.below(kKinds)), 0))
                return false;
        qFatal("Cancel search, seed %llu: no step found in %d draws", static_cast<unsigned long long>(stream.seed),
               kMostDraws);
    }

    void startGame(const char *direction, int set, bool strict)
    {
        add(cs::startGame(direction, kLetterSets[set], strict));
        gameOn = true;
        goldenOn = false;
        strictGame = strict;
        const QByteArray way(direction);
        target = way == "Forward" ? kFirstForward[set] : way == "Reverse" ? kFirstReverse[set] : -1;
        targetMove = way == "Reverse" ? -1 : 1;
    }

    void startAnyGame() { startGame(random.pick(kDirections), random.below(4), random.chance(40)); }

    void startKnownGame() { startGame(random.chance(60) ? "Forward" : "Reverse", random.below(4), random.chance(30)); }

    // The golden highlight's button works while a game is on.
    void clickGolden()
    {
        add(cs::click("goldenHighlight"));
        if (gameOn)
            goldenOn = !goldenOn;
    }

    // A picture for one role of the key pictures.
    void picture(const char *role, const char *picture)
    {
        add(cs::click(role));
        add(cs::click(picture));
    }

    // A picture for the highlighted key and, mostly, none for the keys: the
    // target's picture is hidden until the highlight is drawn again.
    void hiddenTargetPicture()
    {
        picture("radioHighlight", kPictures[random.below(8)]);
        picture("radioKeys", random.chance(70) ? "radioNone" : random.pick(kPictures));
    }

    // Sometimes something already under way; sometimes a game with the
    // golden highlight on and the key pictures chosen, the target's picture
    // hidden, where a pointing that restyles the keys shows it.
    void prelude()
    {
        for (int i = random.below(3); i > 0; --i)
            action();
        if (random.chance(40)) {
            if (random.chance(90))
                startKnownGame();
            clickGolden();
            if (random.chance(60)) {
                hiddenTargetPicture();
            } else {
                picture(random.pick(kPictureRoles), random.pick(kPictures));
            }
            if (random.chance(30))
                add(cs::click(random.pick(kKeyLights)));
        }
    }

    // A key held down: the character the game asks for (or its other case),
    // where the stream can tell, so that the golden highlight takes part;
    // sometimes in a game started for it, with the highlight on.
    void holdKey()
    {
        if (held.size() >= 2)
            return;
        if (target < 0 && random.chance(50))
            startKnownGame();
        if (gameOn && !goldenOn && random.chance(70))
            clickGolden();
        int index = random.below(quorvane::characterCount);
        if (target >= 0 && target < quorvane::characterCount && random.chance(80)) {
            index = target;
            if (target < 66 && random.chance(25))
                index = target < 33 ? target + 33 : target - 33;
        }
        if (std::find(held.begin(), held.end(), index) != held.end())
            return;
        Planned hold{cs::holdKey(index)};
        hold.holds = index;
        add(hold);
        held.push_back(index);
        // Under the strict rule the press is an entry, judged at once.
        if (strictGame)
            target = -1;
    }

    void releaseKey()
    {
        const std::size_t which = std::size_t(random.below(int(held.size())));
        Planned release{cs::releaseKey(held[which])};
        release.releases = held[which];
        add(release);
        held.erase(held.begin() + long(which));
    }

    // A distance, a corner or the trick keys of a shadow group; mostly of
    // the game-play groups while dialog 30 is open.
    void shadowControl()
    {
        int group = random.below(kShadowGroupCount);
        if (open.count(30) && random.chance(70)) {
            std::vector<int> gamePlayOn;
            for (int g : shadowsOn)
                if (g >= kFirstGamePlayShadow)
                    gamePlayOn.push_back(g);
            group = gamePlayOn.empty() ? random.between(kFirstGamePlayShadow, kShadowGroupCount - 1)
                                       : gamePlayOn[std::size_t(random.below(int(gamePlayOn.size())))];
        }
        const ShadowControls &c = kShadowControls[group];
        const int roll = random.below(100);
        if (roll < 40) {
            add(cs::drag(c.slider, inRange(c.slider)));
        } else if (roll < 80) {
            add(cs::click(QByteArray(random.pick(kCorners)) + c.corner));
        } else if (roll < 90) {
            const char *tricks = random.pick(kTrickSliders);
            add(cs::drag(tricks, inRange(tricks)));
        } else {
            clickShadowBox(group);
        }
    }

    // One step of the kind, about the colours of dialog `about` where given;
    // false where the kind has no step now.
    bool tryAction(Kind kind, int about)
    {
        const int n = stream.dialog;
        int region = regionOf(about ? about : n);
        if (!about && many && !open.empty()) {
            auto it = open.begin();
            std::advance(it, random.below(int(open.size())));
            region = regionOf(it->first);
        }
        switch (kind) {
        case ColourPreset:
            add(cs::press(numbered("theme", random.between(1, 3))));
            return true;
        case ShadowPreset:
            add(cs::call(numbered("shadowTh", random.between(1, 4))));
            return true;
        case OpenTheme: {
            // One made beforehand, or one the stream saved while no tried
            // colour stood.
            QByteArray name = random.pick(kThemes);
            if (!cleanSaves.empty() && random.chance(40))
                name = numbered("stream", cleanSaves[std::size_t(random.below(int(cleanSaves.size())))]);
            add(random.chance(50) ? cs::openKeyboardTheme(name) : cs::openPaintTheme(name));
            return true;
        }
        case SaveTheme:
            add(cs::saveTheme(numbered("stream", ++saves), random.chance(50)));
            if (!anyTriedNow())
                cleanSaves.push_back(saves);
            return true;
        case Font: {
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
            return true;
        }
        case Display:
            add(cs::call(random.pick(kDisplays)));
            return true;
        case StartGame:
            startAnyGame();
            return true;
        case Type:
        case MoreTyping:
            if (!gameOn)
                startAnyGame();
            if (random.chance(70)) {
                const int count = random.between(1, 4);
                add(cs::typeRight(count));
                if (target >= 0)
                    target += targetMove * count;
            } else {
                add(cs::typeWrong(random.between(1, 2)));
                target = -1;
            }
            return true;
        case StopOrStart:
            if (gameOn && random.chance(30)) {
                add(cs::typePass());
                gameOn = false;
            } else {
                add(cs::click(random.chance(75) ? "stop" : "start"));
                gameOn = !gameOn;
            }
            goldenOn = false;
            target = -1;
            return true;
        case Effect:
            add(cs::click(random.pick(kEffects)));
            return true;
        case Switch: {
            if (about == 30) {
                add(cs::click(random.chance(50) ? "matchThisCb" : "yourEntryCb"));
                return true;
            }
            if (random.chance(30)) {
                add(cs::press(random.pick(kLinePositions)));
                return true;
            }
            const char *button = random.pick(kSwitches);
            if (QByteArray(button) == "goldenHighlight")
                clickGolden();
            else
                add(cs::click(button));
            return true;
        }
        case Pictures:
            // About a dialog's colours: under the golden highlight, where the
            // highlight's picture comes and goes with its restyles.
            if (about && !goldenOn && random.chance(50)) {
                if (!gameOn)
                    startKnownGame();
                clickGolden();
            }
            if (goldenOn && random.chance(about ? 60 : 40))
                hiddenTargetPicture();
            else if (random.chance(60))
                picture(random.pick(kPictureRoles), random.pick(kPictures));
            else
                add(cs::click(random.chance(40) ? random.pick(kPictureRoles) : random.pick(kPictures)));
            return true;
        case Hover: {
            if (!mayPaint())
                return false;
            hoverOverKey(random);
            return true;
        }
        case Slider: {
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
            return true;
        }
        case TypeOrTarget:
            if (random.chance(60)) {
                const QByteArray slider =
                    numbered("hoSlider", region && random.chance(50) ? region : random.pick(kRegions));
                add(cs::drag(slider, inRange(slider)));
            } else {
                add(cs::click(random.pick(kTargetRadios)));
            }
            return true;
        case Swap:
        case MoreSwaps:
            add(cs::click(numbered("swapGradient", region && random.chance(60) ? region : random.pick(kRegions))));
            return true;
        case OtherDialog:
        case MoreOtherDialogs:
            // A stream of many dialogs opens its dialogs by its own plan.
            if (many)
                return false;
            otherDialog();
            return true;
        case ShadowBox:
            clickShadowBox(about == 30 ? random.between(kFirstGamePlayShadow, kShadowGroupCount - 1)
                                       : random.below(kShadowGroupCount));
            return true;
        case Later:
            add(cs::later(random.between(1, 40) * 100));
            return true;
        case Panel: {
            const QByteArray panel = random.pick(kPanels);
            add(cs::click(panel));
            fontsPanel = panel == "menuFonts" && !fontsPanel;
            if (random.chance(40))
                add(cs::press(numbered("labelTab", random.between(1, 10))));
            return true;
        }
        case BrushTarget: {
            // Each readies the brush's dialog, which a stream of many
            // dialogs opens only by its plan.
            if (!open.count(kBrush)) {
                if (many || n == kBrush)
                    return false;
                openSession(kBrush, random.chance(60) ? Ending::Ok : Ending::CancelInBoth);
                return true;
            }
            Planned click{cs::click(random.pick(kBrushTargets))};
            click.needs = kBrush;
            click.session = open.at(kBrush).id;
            add(click);
            return true;
        }
        case ShadowControl:
        case MoreShadowControls:
            shadowControl();
            return true;
        case KeyLight:
            add(cs::click(random.pick(kKeyLights)));
            return true;
        case HoldOrRelease:
        case kKinds:
            // A key press colour tried: a key held down shows it.
            if (!held.empty() && (held.size() >= 2 || (regionOf(about) != 2 && about != 4 && about != 5))
                && random.chance(50))
                releaseKey();
            else
                holdKey();
            return true;
        }
        return false;
    }
};

// ---- A stream cut down ----------------------------------------------------------

// A kept stream's steps, in order.
inline Script scriptOf(const Stream &stream, const std::vector<bool> &kept)
{
    Script script;
    for (std::size_t i = 0; i < stream.steps.size(); ++i)
        if (kept[i])
            script.push_back(stream.steps[i].step);
    return script;
}

// Whether the kept steps are still a stream a learner could play, in both
// runs: every step that needs a dialog open finds it open, a dialog opens
// only while closed and every opened dialog is finished; no key is entered
// where the brush would paint with a tried colour, or would paint in one
// run alone.
inline bool valid(const Stream &stream, const std::vector<bool> &kept)
{
    std::set<int> withPointing, withoutPointing, tried;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        if (!kept[i])
            continue;
        const Planned &p = stream.steps[i];
        if (p.paints)
            for (int b : {kBrush, kBrushGradient})
                if (tried.count(b) || withPointing.count(b) != withoutPointing.count(b))
                    return false;
        if (p.needs && !withPointing.count(p.needs))
            return false;
        if (p.opens) {
            if (withPointing.count(p.opens))
                return false;
            withPointing.insert(p.opens);
            withoutPointing.insert(p.opens);
        }
        if (p.closes) {
            withPointing.erase(p.closes);
            tried.erase(p.closes);
            if (!p.step.pointingOnly)
                withoutPointing.erase(p.closes);
        } else if (p.needs && p.step.pointingOnly) {
            tried.insert(p.needs);
        }
    }
    return withPointing.empty();
}

// The keys the kept steps leave held down, in the order they were pressed.
inline std::vector<int> heldAtEnd(const Stream &stream, const std::vector<bool> &kept)
{
    std::vector<int> held;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        if (!kept[i])
            continue;
        const Planned &p = stream.steps[i];
        if (p.holds >= 0 && std::find(held.begin(), held.end(), p.holds) == held.end())
            held.push_back(p.holds);
        if (p.releases >= 0)
            held.erase(std::remove(held.begin(), held.end(), p.releases), held.end());
    }
    return held;
}

// The dialogs whose Cancel the run without the pointing leaves out, in the
// order of their Cancel (each once).
inline std::vector<int> cancelledAfterPointing(const Stream &stream, const std::vector<bool> &kept)
{
    std::vector<int> dialogs;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        const Planned &p = stream.steps[i];
        if (kept[i] && p.closes && p.step.pointingOnly
            && std::find(dialogs.begin(), dialogs.end(), p.closes) == dialogs.end())
            dialogs.push_back(p.closes);
    }
    return dialogs;
}

// The most dialogs open at once that had been pointed at since they opened.
inline int mostPointedAtOnce(const Stream &stream, const std::vector<bool> &kept)
{
    std::set<int> pointed;
    std::size_t most = 0;
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
        if (!kept[i])
            continue;
        const Planned &p = stream.steps[i];
        if (p.closes)
            pointed.erase(p.closes);
        else if (p.pointing)
            pointed.insert(p.needs);
        most = std::max(most, pointed.size());
    }
    return int(most);
}

} // namespace search
