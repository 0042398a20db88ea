// OK, Cancel and closing of the thirty colour dialogs.
//
// While a dialog is open its live handler repaints the screen with every
// colour the learner points at. Cancel takes back what that pointing changed,
// and nothing else: whatever happened meanwhile (another dialog's colour, a
// preset, a slider, a game going on, a painting, a theme opened) stays.
//
// Which widgets and members a live handler reaches depends on the dialog, on
// its region's target radios, on the key shape and on whatever a preset or a
// theme left behind, so no list per dialog can be trusted to name them all.
// Each run of a live handler for the learner's pointing is watched instead:
// the look before and after it (every widget's style sheet, slider or spin
// box value and drop shadow, and the members the looks are built from). For
// every item a run changed, the item's history keeps what it held before the
// open dialogs' pointing first changed it and, per dialog, what that
// dialog's pointing last made it.
//
// Cancel then decides item by item:
// - an item that this pointing changed last, and nothing else since, goes
//   back to what it held before, to the letter, where no other open dialog
//   changed it; where one did too (a key's sheet carries the background of
//   one dialog and the gradient of another), the look of the dialog that
//   changed it last is worked out again with this dialog's members put
//   back;
// - an item that something else changed since, but that still shows what
//   this dialog's look gives with the members as they stand (a key that a
//   key shape change rebuilt in the trial colour, a finished mark of a
//   game), is worked out again the same way;
// - any other item keeps what it holds (a key painted meanwhile, a preset's
//   look).
//
// The rainbow brush's dialogs thus keep what the learner painted with them:
// painting is no pointing.

#include "colour_regions.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "shadow_table.h"
#include "theme_lines.h"
#include "ui_quorvane.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

using strovic::setSheet;
namespace colours = strovic::colours;
namespace shadows = strovic::shadows;
namespace themes = strovic::themes;

namespace {

using Q = quorvane;

// Whether OK and Cancel of a dialog take the keyboard focus away a second
// later.
struct DialogRow {
    int number;
    bool focusAfterAccept;
    bool focusAfterCancel;
};

// clang-format off
const DialogRow kDialogRows[Q::colorDialogCount] = {
    { 1, true,  true }, { 2, true,  true }, { 3, true,  true }, { 4, true,  true }, { 5, true,  true },
    { 6, true,  true }, { 7, true,  true }, { 8, true,  true }, { 9, true,  true }, {10, true,  true },
    {11, true,  true }, {12, true,  true }, {13, true,  true }, {14, false, false}, {15, false, false},
    {16, false, false}, {17, false, false}, {18, true,  false}, {19, false, false}, {20, true,  false},
    {21, false, false}, {22, false, false}, {23, false, true }, {24, false, false}, {25, true,  false},
    {26, false, false}, {27, false, false}, {28, false, false}, {29, false, false}, {30, false, false},
};
// clang-format on

const DialogRow &rowOf(int n)
{
    return kDialogRows[qBound(1, n, Q::colorDialogCount) - 1];
}

// ---- The members a look holds -------------------------------------------------

const int kRegionNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 27};

themes::Line textLine(strovic::Field<QString> member)
{
    themes::Line line;
    line.text = member;
    return line;
}

// Both theme files' lines, then the colours of every region target and of
// every shadow group, which the dialogs write and no theme holds.
const std::vector<themes::Line> &keptTexts()
{
    static const std::vector<themes::Line> texts = [] {
        std::vector<themes::Line> lines(themes::keyboardLines().begin(), themes::keyboardLines().end());
        lines.insert(lines.end(), themes::paintLines().begin(), themes::paintLines().end());
        for (int number : kRegionNumbers) {
            const colours::Region &r = colours::region(number);
            for (const strovic::Field<QString> &member : {r.stop, r.borderWidth})
                if (member)
                    lines.push_back(textLine(member));
            for (const colours::Target &t : r.targets)
                if (t.exists())
                    for (QString GradientTarget::*field :
                         {&GradientTarget::colour, &GradientTarget::gradColour, &GradientTarget::radialColour,
                          &GradientTarget::radialGradColour, &GradientTarget::sheet})
                        lines.push_back(textLine(t.colours.field(field)));
        }
        for (const strovic::Field<QString> &member :
             {strovic::Field<QString>(&Q::goldKeyPressEnglishTextStyle),
              strovic::Field<QString>(&Q::goldKeyPressRussianTextStyle),
              strovic::at(&Q::rainbowColours, &ColourRegion::bg, &GradientTarget::sheet),
              strovic::at(&Q::rainbowColours, &ColourRegion::border, &GradientTarget::sheet)})
            lines.push_back(textLine(member));
        for (int g = 0; g < shadows::groupCount; ++g)
            lines.push_back(textLine(strovic::at(shadows::controls(shadows::Group(g)).state, &ShadowGroupState::colour)));
        return lines;
    }();
    return texts;
}

// The numbers behind the theme files' number texts and the region types
// and remembered stops.
const std::vector<strovic::Field<int>> &keptNumbers()
{
    static const std::vector<strovic::Field<int>> numbers = [] {
        std::vector<strovic::Field<int>> kept;
        for (const themes::NumberText &n : themes::keyboardNumbers())
            kept.push_back(n.number);
        for (const themes::NumberText &n : themes::paintTypes())
            kept.push_back(n.number);
        for (const themes::NumberText &n : themes::paintStops())
            kept.push_back(n.number);
        for (int number : kRegionNumbers)
            for (const colours::Target &t : colours::region(number).targets)
            {
                if (t.keepsType)
                    kept.push_back(t.colours.field(&GradientTarget::type));
                if (t.remembersStop)
                    kept.push_back(t.colours.field(&GradientTarget::stopSlider));
            }
        return kept;
    }();
    return numbers;
}

// The flags behind the paint theme's flag texts: the rainbow modes. The
// mark that the brush's second colour was chosen is left out, as are the
// regions' marks: an opening sets them, and no Cancel takes them back.
const std::vector<strovic::Field<bool>> &keptFlags()
{
    static const std::vector<strovic::Field<bool>> flags = [] {
        std::vector<strovic::Field<bool>> kept;
        for (const themes::FlagText &mode : themes::paintTargetFlags())
            kept.push_back(mode.flag);
        return kept;
    }();
    return flags;
}

// ---- Looks ------------------------------------------------------------------

using colours::Look;
using colours::WidgetLook;

WidgetLook widgetLookOf(QWidget *widget)
{
    WidgetLook look;
    look.sheet = widget->styleSheet();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        look.value = slider->value();
    else if (const auto *spinBox = qobject_cast<const QSpinBox *>(widget))
        look.value = spinBox->value();
    look.effect = widget->graphicsEffect() != nullptr;
    if (const auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        look.shadow = shadow->color();
        look.shadowOffset = shadow->offset();
    }
    return look;
}

void captureWidgets(quorvane &w, Look &look)
{
    const QList<QWidget *> children = w.findChildren<QWidget *>();
    look.widgets.clear();
    look.widgetLooks.clear();
    look.widgets.reserve(std::size_t(children.size()) + 1);
    look.widgetLooks.reserve(std::size_t(children.size()) + 1);
    look.widgets.push_back(&w);
    look.widgetLooks.push_back(widgetLookOf(&w));
    for (QWidget *child : children) {
        look.widgets.push_back(child);
        look.widgetLooks.push_back(widgetLookOf(child));
    }
}

void captureMembers(quorvane &w, Look &look)
{
    look.texts.clear();
    look.texts.reserve(keptTexts().size());
    for (const themes::Line &line : keptTexts())
        look.texts.push_back(line.of(w));
    look.numbers.clear();
    for (const strovic::Field<int> &member : keptNumbers())
        look.numbers.push_back(member.of(w));
    look.flags.clear();
    for (const strovic::Field<bool> &member : keptFlags())
        look.flags.push_back(member.of(w));
}

void captureLook(quorvane &w, Look &look)
{
    captureWidgets(w, look);
    captureMembers(w, look);
}

// Where each widget of `look` stands in it.
QHash<const QWidget *, std::size_t> placesOf(const Look &look)
{
    QHash<const QWidget *, std::size_t> places;
    places.reserve(int(look.widgets.size()));
    for (std::size_t i = 0; i < look.widgets.size(); ++i)
        places.insert(look.widgets[i], i);
    return places;
}

// The look `other` gives the widget at `place` of `look`; none where the
// widget is not in `other`. The lists are the same unless a widget came or
// went between the two captures.
const WidgetLook *sameWidget(const Look &look, std::size_t place, const Look &other,
                             const QHash<const QWidget *, std::size_t> &otherPlaces)
{
    if (place < other.widgets.size() && other.widgets[place] == look.widgets[place])
        return &other.widgetLooks[place];
    const auto it = otherPlaces.constFind(look.widgets[place]);
    return it == otherPlaces.constEnd() ? nullptr : &other.widgetLooks[*it];
}

// The members as `look` holds them.
void putMembers(quorvane &w, const Look &look)
{
    const std::vector<themes::Line> &texts = keptTexts();
    for (std::size_t i = 0; i < texts.size() && i < look.texts.size(); ++i) {
        QString &member = texts[i].of(w);
        if (member != look.texts[i])
            member = look.texts[i];
    }
    for (std::size_t i = 0; i < keptNumbers().size() && i < look.numbers.size(); ++i)
        keptNumbers()[i].of(w) = look.numbers[i];
    for (std::size_t i = 0; i < keptFlags().size() && i < look.flags.size(); ++i)
        keptFlags()[i].of(w) = look.flags[i];
}

// The widgets as `look` shows them where `now` shows otherwise: sliders and
// spin boxes without their signals (which would rebuild the looks from the
// members once more), drop shadows, and the style sheets last.
void putWidgets(const Look &look, const Look &now)
{
    const QHash<const QWidget *, std::size_t> places = placesOf(now);
    std::vector<std::size_t> restyled;
    for (std::size_t i = 0; i < look.widgets.size(); ++i) {
        const WidgetLook *current = sameWidget(look, i, now, places);
        if (!current || *current == look.widgetLooks[i])
            continue;
        QWidget *widget = look.widgets[i];
        const WidgetLook &wanted = look.widgetLooks[i];
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            if (slider->value() != wanted.value) {
                const QSignalBlocker quiet(slider);
                slider->setValue(wanted.value);
            }
        } else if (auto *spinBox = qobject_cast<QSpinBox *>(widget)) {
            if (spinBox->value() != wanted.value) {
                const QSignalBlocker quiet(spinBox);
                spinBox->setValue(wanted.value);
            }
        }
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
            // A shadow that came with the pointing goes.
            if (!wanted.effect) {
                widget->setGraphicsEffect(nullptr);
            } else if (wanted.shadow.isValid()) {
                if (shadow->color() != wanted.shadow)
                    shadow->setColor(wanted.shadow);
                if (shadow->offset() != wanted.shadowOffset)
                    shadow->setOffset(wanted.shadowOffset);
            }
        }
        restyled.push_back(i);
    }
    for (std::size_t i : restyled)
        setSheet(look.widgets[i], look.widgetLooks[i].sheet);
}

// ---- What the pointing changed ---------------------------------------------

using colours::History;
using colours::PointingHistories;
using colours::WidgetHistory;

template <class T>
void dropStep(History<T> &history, int owner)
{
    auto &steps = history.steps;
    steps.erase(std::remove_if(steps.begin(), steps.end(), [owner](const auto &step) { return step.first == owner; }),
                steps.end());
}

// Dialog `n`'s pointing changed an item from `before` to `after`. Not
// `intact`: the item is new to the histories, or anything else changed it
// since the last change noted, which buried what the pointing did before;
// the history starts again from what that left.
template <class T>
void noteStep(History<T> &history, bool intact, int n, const T &before, const T &after)
{
    if (!intact) {
        history.start = before;
        history.steps.clear();
    }
    dropStep(history, n);
    history.steps.emplace_back(n, after);
}

template <class T>
void noteAll(std::map<std::size_t, History<T>> &histories, int n, const std::vector<T> &before,
             const std::vector<T> &after)
{
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] == after[i])
            continue;
        const auto [it, added] = histories.try_emplace(i);
        const bool intact = !added && !it->second.steps.empty() && it->second.last() == before[i];
        noteStep(it->second, intact, n, T(before[i]), T(after[i]));
    }
}

// The widgets whose sheet anything wrote since a dialog's pointing or
// Cancel last did are no longer in its hands.
void markOverwritten(std::map<const QWidget *, WidgetHistory> &histories)
{
    for (auto &[widget, history] : histories)
        if (strovic::sheetWrites.lastOf(widget) > history.writtenAt)
            history.overwritten = true;
}

// `writesBefore`: the write count when the pointing's run began; a widget
// written since by this run, with the same text, stays in the pointing's
// hands where the pointing changed it before.
void noteWidgets(std::map<const QWidget *, WidgetHistory> &histories, int n, const Look &before, const Look &after,
                 quint64 writesBefore)
{
    const QHash<const QWidget *, std::size_t> places = placesOf(after);
    for (std::size_t i = 0; i < before.widgets.size(); ++i) {
        const WidgetLook *now = sameWidget(before, i, after, places);
        if (!now)
            continue;
        QWidget *widget = before.widgets[i];
        const quint64 written = strovic::sheetWrites.lastOf(widget);
        auto it = histories.find(widget);
        const bool known = it != histories.end() && it->second.widget;
        if (*now == before.widgetLooks[i] && !(known && written > writesBefore))
            continue;
        if (it == histories.end())
            it = histories.try_emplace(widget).first;
        WidgetHistory &history = it->second;
        const bool intact = known && !history.overwritten && !history.steps.empty()
            && history.last() == before.widgetLooks[i];
        history.widget = widget;
        noteStep(history, intact, n, before.widgetLooks[i], *now);
        history.writtenAt = written;
        history.overwritten = false;
    }
}

// Dialog `n` was accepted: its pointing stands, no one's to take back, and
// stays as a step of its own (its number negated) for another dialog's
// Cancel to work out again what it showed.
template <class T>
void settle(History<T> &history, int n)
{
    auto &steps = history.steps;
    std::ptrdiff_t latest = -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].first == n)
            steps[i].first = -n;
        if (steps[i].first == -n)
            latest = std::ptrdiff_t(i);
    }
    // An earlier opening's step of the same dialog gives way to this one.
    std::vector<std::pair<int, T>> kept;
    kept.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].first != -n || std::ptrdiff_t(i) == latest)
            kept.push_back(std::move(steps[i]));
    steps = std::move(kept);
}

// A history left with nothing an open dialog can take back is dropped.
template <class Map>
void settleAll(Map &histories, int n)
{
    for (auto it = histories.begin(); it != histories.end();) {
        settle(it->second, n);
        const auto &steps = it->second.steps;
        const bool anyOpen = std::any_of(steps.begin(), steps.end(), [](const auto &step) { return step.first > 0; });
        it = anyOpen ? std::next(it) : histories.erase(it);
    }
}

void settleAll(PointingHistories &histories, int n)
{
    settleAll(histories.texts, n);
    settleAll(histories.numbers, n);
    settleAll(histories.flags, n);
    settleAll(histories.widgets, n);
}

template <class Map>
bool anyStepOf(const Map &histories, int n)
{
    for (const auto &[key, history] : histories)
        for (const auto &step : history.steps)
            if (step.first == n)
                return true;
    return false;
}

bool anyStepOf(const PointingHistories &histories, int n)
{
    return anyStepOf(histories.texts, n) || anyStepOf(histories.numbers, n) || anyStepOf(histories.flags, n)
        || anyStepOf(histories.widgets, n);
}

// ---- What Cancel leaves -------------------------------------------------------

// How Cancel of a dialog treats one item.
enum class Back {
    ByTrial, // the pointing is not the last to have changed it
    Start,   // the pointing changed it last, and no other dialog's pointing did
    Redone,  // the pointing changed it last, another dialog's pointing too
};

struct Plan {
    Back back = Back::ByTrial;
    int by = 0; // Redone: the dialog whose look works the item out again
};

// Takes dialog `n`'s change out of the item's history.
template <class T>
Plan planBack(History<T> &history, int n, const T &now, bool intact = true)
{
    auto &steps = history.steps;
    const auto own = std::find_if(steps.begin(), steps.end(), [n](const auto &step) { return step.first == n; });
    if (own == steps.end())
        return {};
    const bool untouched = intact && now == history.last();
    steps.erase(own);
    if (!untouched)
        return {};
    if (steps.empty())
        return {Back::Start, 0};
    return {Back::Redone, std::abs(steps.back().first)};
}

// What the item holds while the dialogs' looks are worked out again.
template <class T>
const T &valueWhileRedoing(const Plan &plan, const History<T> &history, const T &now)
{
    switch (plan.back) {
    case Back::Start:
        return history.start;
    case Back::Redone:
        return history.last();
    case Back::ByTrial:
        break;
    }
    return now;
}

// What the item holds after Cancel, from its value before Cancel (`now`),
// what dialog n's look gives it with the members as they stood (`trial`)
// and what each dialog's look gives it with n's members put back (`redone`,
// by dialog). An item that shows dialog n's trial colour as its look gives
// it is worked out again; anything else that changed it since stays.
template <class T, class RedoneBy>
T valueAfter(const Plan &plan, const History<T> *history, const T &now, const T &trial, int n,
             const RedoneBy &redone)
{
    switch (plan.back) {
    case Back::Start:
        return history->start;
    case Back::Redone:
        return redone(plan.by);
    case Back::ByTrial:
        break;
    }
    return now == trial ? redone(n) : now;
}

// The other dialogs' changes left in the history go on from what the item
// holds after Cancel: Cancel counts as none of their "anything else".
template <class T>
void carryOn(History<T> &history, const Plan &plan, const T &now, const T &after)
{
    if (!history.steps.empty() && (plan.back == Back::Redone || history.last() == now))
        history.steps.back().second = after;
}

// The members of one kind (texts, numbers or flags); `list` reaches each
// member of the window.
template <class T, class List>
struct MemberKind {
    std::map<std::size_t, History<T>> &histories;
    const List &list;
    std::vector<T> Look::*values;
    std::map<std::size_t, Plan> plans;

    void plan(quorvane &w, int n, const Look &now)
    {
        const std::vector<T> &nowValues = now.*values;
        for (auto &[i, history] : histories) {
            if (i >= nowValues.size())
                continue;
            const Plan p = planBack(history, n, T(nowValues[i]));
            if (p.back != Back::ByTrial)
                list[i].of(w) = valueWhileRedoing(p, history, T(nowValues[i]));
            plans.emplace(i, p);
        }
    }

    void owners(std::set<int> &by) const
    {
        for (const auto &[i, p] : plans)
            if (p.back == Back::Redone)
                by.insert(p.by);
    }

    void decide(Look &after, const Look &now, const Look &trial, int n, const std::map<int, Look> &redone)
    {
        const std::vector<T> &nowValues = now.*values;
        std::vector<T> &out = after.*values;
        out.resize(nowValues.size());
        for (std::size_t i = 0; i < nowValues.size(); ++i) {
            const auto it = histories.find(i);
            const auto p = plans.find(i);
            const Plan plan = p == plans.end() ? Plan() : p->second;
            out[i] = valueAfter(plan, it == histories.end() ? nullptr : &it->second, T(nowValues[i]),
                                T((trial.*values).at(i)), n,
                                [&](int by) { return T((redone.at(by).*values).at(i)); });
            if (it != histories.end())
                carryOn(it->second, plan, T(nowValues[i]), T(out[i]));
        }
        for (auto it = histories.begin(); it != histories.end();)
            it = it->second.steps.empty() ? histories.erase(it) : std::next(it);
    }
};

template <class T, class List>
MemberKind<T, List> memberKind(std::map<std::size_t, History<T>> &histories, const List &list,
                               std::vector<T> Look::*values)
{
    return {histories, list, values, {}};
}

// The place of a member among the kept texts; -1: none.
std::ptrdiff_t placeOf(quorvane &w, const QString &member)
{
    const std::vector<themes::Line> &texts = keptTexts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (&texts[i].of(w) == &member)
            return std::ptrdiff_t(i);
    return -1;
}

// `to` takes `from`'s text at an OK: what open dialogs' pointing did to
// `from` comes along, so that their Cancel takes it back from `to` too.
void copyPointed(quorvane &w, QString &to, const QString &from)
{
    to = from;
    const std::ptrdiff_t source = placeOf(w, from);
    const std::ptrdiff_t target = placeOf(w, to);
    if (source < 0 || target < 0)
        return;
    auto &texts = w.pointingHistories.texts;
    const auto it = texts.find(std::size_t(source));
    if (it != texts.end() && it->second.last() == from)
        texts[std::size_t(target)] = it->second;
}

} // namespace

void colours::SheetWriteWatch::start()
{
    if (!m_on)
        ++strovic::sheetWrites.watchers;
    m_on = true;
}

void colours::SheetWriteWatch::stop()
{
    if (m_on && --strovic::sheetWrites.watchers == 0)
        strovic::sheetWrites.last.clear();
    m_on = false;
}

void quorvane::saveDialogState(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    // Dialog 23 gives back no colour of its own: it remembers none.
    if (n != 23)
        savedColors[n - 1] = colorDialogs[n - 1].currentColor();
    // What an earlier opening's pointing left that neither OK nor Cancel
    // settled (a dialog hidden some other way) stands.
    settleAll(pointingHistories, n);
    pointingNoted[n - 1] = true;
    sheetWriteWatch.start();
}

// The dialog is closed: what its pointing left is settled or taken back.
void quorvane::endNoting(int n)
{
    pointingNoted[n - 1] = false;
    if (std::none_of(pointingNoted.begin(), pointingNoted.end(), [](bool noted) { return noted; })) {
        pointingHistories = PointingHistories();
        sheetWriteWatch.stop();
    }
}

// Around every run of an open dialog's live handler for the learner's
// pointing; a dialog not opened by the learner, or a run inside another,
// is not watched.
void quorvane::beginPointing(int n)
{
    if (pointedDialog != 0 || !pointingNoted[n - 1])
        return;
    pointedDialog = n;
    markOverwritten(pointingHistories.widgets);
    writesBeforePointing = strovic::sheetWrites.clock;
    captureLook(*this, lookBeforePointing);
}

void quorvane::endPointing(int n)
{
    if (pointedDialog != n)
        return;
    pointedDialog = 0;
    Look after;
    captureLook(*this, after);
    PointingHistories &histories = pointingHistories;
    noteAll(histories.texts, n, lookBeforePointing.texts, after.texts);
    noteAll(histories.numbers, n, lookBeforePointing.numbers, after.numbers);
    noteAll(histories.flags, n, lookBeforePointing.flags, after.flags);
    noteWidgets(histories.widgets, n, lookBeforePointing, after, writesBeforePointing);
    lookBeforePointing = Look();
}

// Every key's and character's look by the state of the game, and the
// brush's previews, worked out from the members as they stand: whatever was
// built from a dialog's members meanwhile (a finished mark, a key put back
// after a press, the brush shown on round keys) is built again with them.
void quorvane::workOutLooks()
{
    allChangeColorBack();
    bgColorLoops();
    restyleRainbowPreviews();
}

void quorvane::takeBackPointing(int n)
{
    PointingHistories &histories = pointingHistories;
    if (!anyStepOf(histories, n))
        return;
    markOverwritten(histories.widgets);
    Look now;
    captureLook(*this, now);
    // What every item shows with dialog n's look worked out from the members
    // as they stand: an item that shows that is in step with the trial
    // colour.
    Look trial;
    showDialogColour(n);
    captureMembers(*this, trial);
    putMembers(*this, now);
    workOutLooks();
    captureWidgets(*this, trial);

    // The members as they stood, those the pointing changed last put back.
    putMembers(*this, now);
    auto texts = memberKind(histories.texts, keptTexts(), &Look::texts);
    auto numbers = memberKind(histories.numbers, keptNumbers(), &Look::numbers);
    auto flags = memberKind(histories.flags, keptFlags(), &Look::flags);
    texts.plan(*this, n, now);
    numbers.plan(*this, n, now);
    flags.plan(*this, n, now);
    const QHash<const QWidget *, std::size_t> nowPlaces = placesOf(now);
    std::map<const QWidget *, Plan> widgetPlans;
    for (auto &[widget, history] : histories.widgets) {
        const auto place = nowPlaces.constFind(widget);
        if (history.widget && place != nowPlaces.constEnd())
            widgetPlans.emplace(widget, planBack(history, n, now.widgetLooks[*place], !history.overwritten));
    }
    Look putBack;
    captureMembers(*this, putBack);

    // Each dialog's look worked out again from there: dialog n's, and that
    // of every dialog whose change of an item is now the last. First the
    // members, which some looks build from others ...
    std::set<int> by{n};
    texts.owners(by);
    numbers.owners(by);
    flags.owners(by);
    for (const auto &[widget, plan] : widgetPlans)
        if (plan.back == Back::Redone)
            by.insert(plan.by);
    std::map<int, Look> redone;
    for (int m : by) {
        putMembers(*this, putBack);
        showDialogColour(m);
        captureMembers(*this, redone[m]);
    }
    Look after;
    texts.decide(after, now, trial, n, redone);
    numbers.decide(after, now, trial, n, redone);
    flags.decide(after, now, trial, n, redone);

    // ... then the widgets, from the members as Cancel leaves them. A look
    // builds its widgets from the same members it built its own from, so
    // the look worked out last need not be worked out again.
    const int shownLast = *by.rbegin();
    for (auto m = by.rbegin(); m != by.rend(); ++m) {
        if (*m != shownLast) {
            putMembers(*this, after);
            showDialogColour(*m);
        }
        putMembers(*this, after);
        workOutLooks();
        captureWidgets(*this, redone[*m]);
    }
    const Look &current = redone.at(*by.begin());
    after.widgets = now.widgets;
    after.widgetLooks.resize(now.widgets.size());
    const QHash<const QWidget *, std::size_t> trialPlaces = placesOf(trial);
    std::map<int, QHash<const QWidget *, std::size_t>> redonePlaces;
    for (const auto &[m, look] : redone)
        redonePlaces.emplace(m, placesOf(look));
    for (std::size_t i = 0; i < now.widgets.size(); ++i) {
        const WidgetLook &before = now.widgetLooks[i];
        const WidgetLook *inTrial = sameWidget(now, i, trial, trialPlaces);
        const auto planned = widgetPlans.find(now.widgets[i]);
        const Plan plan = planned == widgetPlans.end() ? Plan() : planned->second;
        const auto history = histories.widgets.find(now.widgets[i]);
        const WidgetHistory *kept = history == histories.widgets.end() ? nullptr : &history->second;
        bool gone = !inTrial;
        const auto redoneBy = [&](int m) {
            const WidgetLook *look = sameWidget(now, i, redone.at(m), redonePlaces.at(m));
            gone = gone || !look;
            return look ? *look : before;
        };
        const WidgetLook value = valueAfter(plan, kept, before, inTrial ? *inTrial : before, n, redoneBy);
        after.widgetLooks[i] = gone ? before : value;
        if (kept)
            carryOn(history->second, plan, before, after.widgetLooks[i]);
    }
    putMembers(*this, after);
    putWidgets(after, current);

    // The other dialogs' histories go on from what this Cancel wrote.
    for (auto it = histories.widgets.begin(); it != histories.widgets.end();) {
        WidgetHistory &history = it->second;
        if (history.steps.empty() || !history.widget) {
            it = histories.widgets.erase(it);
            continue;
        }
        if (!history.overwritten)
            history.writtenAt = strovic::sheetWrites.lastOf(it->first);
        ++it;
    }
}

// The order in which the open dialogs are stacked: the one raised last ends
// on top. Dialogs 12 and 21 stay where they are.
void quorvane::allRise()
{
    static const int kOrder[] = {1, 2, 3, 14, 4, 5, 6, 17, 7, 8, 9, 18, 25, 15, 16, 19, 10, 11, 20, 13, 22, 23, 24, 30, 29, 27, 28, 26};
    for (int n : kOrder)
        colorDialogs[n - 1].raise();
}

void quorvane::acceptColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    Ui::quorvane &f = *ui;
    colorDialogAccepted[n - 1] = true;
    allRise();
    const auto restyleHighlightButton = [&] {
        setSheet(f.goldenHighlight, keyRadiusPrefix + highlightColours.bg.sheet + highlightEnglishTextStyle);
        if (goldenHighlightOn)
            goldHighOn();
    };
    switch (n) {
    case 1:
        rainbowEnglishOn = false;
        rainbowEnglishOnText = QStringLiteral("0");
        break;
    case 2:
        rainbowUppercaseOn = false;
        rainbowLowercaseOn = false;
        rainbowUppercaseOnText = QStringLiteral("0");
        rainbowLowercaseOnText = QStringLiteral("0");
        break;
    case 3:
        rainbowBackgroundOn = false;
        rainbowBorderOn = false;
        rainbowBackgroundOnText = QStringLiteral("0");
        rainbowBorderOnText = QStringLiteral("0");
        // The brush starts from the key colours, the radial pair for the
        // radial type.
        if (f.hoSlider1->sliderPosition() == 4) {
            copyPointed(*this, rainbowColours.bg.colour, keyColours.bg.radialColour);
            copyPointed(*this, rainbowColours.bg.gradColour, keyColours.bg.radialGradColour);
        } else {
            copyPointed(*this, rainbowColours.bg.colour, keyColours.bg.colour);
            copyPointed(*this, rainbowColours.bg.gradColour, keyColours.bg.gradColour);
        }
        copyPointed(*this, rainbowColours.stop, keyColours.stop);
        copyPointed(*this, rainbowColours.bg.sheet, keyColours.bg.sheet);
        break;
    case 6:
        if (colorDialogs[5].currentColor() == QColor(QStringLiteral("white"))) {
            grad2();
            restyleKeyPressPreview();
        }
        break;
    case 15:
    case 16:
    case 19:
    case 25:
        restyleHighlightButton();
        break;
    case 23:
        rainbowPickerOpen = false;
        switchOnCheckedRainbowTargets(true);
        colorDialogs[22].close();
        break;
    case 24:
        // The border brush keeps its mode here: only dialog 23 turns it on.
        rainbowGradPickerOpen = false;
        switchOnCheckedRainbowTargets(false);
        break;
    default:
        break;
    }
    // The pointing stands.
    if (pointingNoted[n - 1]) {
        settleAll(pointingHistories, n);
        endNoting(n);
    }
    const DialogRow &row = rowOf(n);
    if (row.focusAfterAccept)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}


void quorvane::cancelColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    allRise();
    // Cancel of the brush's dialogs ends painting; what was painted stays.
    if (n == 23)
        rainbowPickerOpen = false;
    if (n == 24)
        rainbowGradPickerOpen = false;
    // The dialog shows its colour from the opening again, quietly: its live
    // handler would repaint with that colour alone, into whichever target
    // radio is checked now. A dialog that was never opened has no colour to
    // give back.
    if (savedColors[n - 1].isValid() && n != 23) {
        const QSignalBlocker quiet(&colorDialogs[n - 1]);
        colorDialogs[n - 1].setCurrentColor(savedColors[n - 1]);
    }
    if (pointingNoted[n - 1]) {
        takeBackPointing(n);
        endNoting(n);
    }
    if (rowOf(n).focusAfterCancel)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

void quorvane::closeOther()
{
    for (QColorDialog &dialog : colorDialogs)
        dialog.close();
}

// An open dialog is rejected by its close, so its Cancel takes back its
// pointing; every colour accepted before stays.
void quorvane::closeEvent(QCloseEvent *event)
{
    closeOther();
    event->accept();
}
