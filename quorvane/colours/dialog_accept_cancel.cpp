// OK, Cancel and closing of the thirty colour dialogs.
//
// While a dialog is open its live handler repaints the screen with every
// colour the learner points at. Cancel takes back what that pointing changed,
// and nothing else: whatever happened meanwhile (another dialog's colour, a
// preset, a slider, a game going on, a painting, a theme opened) stays, as
// if the dialog had been opened and cancelled without a colour pointed at.
//
// Which widgets and members a live handler reaches depends on the dialog, on
// its region's target radios, on the key shape and on whatever a preset or a
// theme left behind, so no list per dialog can be trusted to name them all.
// Each run is watched instead. The words used here and in
// pointing_history.h, which holds the rules on their own:
//
// - pointing: one run of an open dialog's live handler for a colour the
//   learner points at (beginPointing .. endPointing). Its colour is a
//   *tried* colour until OK or Cancel.
// - item: one widget's look (style sheet, slider or spin box value, drop
//   shadow) or one member a look is built from (the texts, numbers and
//   flags both theme files store, and the colours of the regions and
//   shadow groups).
// - look: a routine that draws widgets from the members: each dialog's look
//   (showDialogColour, the live handler's second half), the looks of every
//   key and character by the state of the game (workOutLooks), the brush's
//   preview key as a theme shows it, the Latin labels as the font box
//   writes them.
// - history: per item, its start (what it held before the open dialogs'
//   pointing changed it) and one step per dialog (what that dialog's
//   pointing last made it). A step of an accepted dialog is *settled*.
// - overwrite: anything other than a pointing or a Cancel that wrote an item
//   (a widget's sheet written, the same text included, as the sheet clock
//   `strovic::sheetWrites` tells; a text member given another string).
// - the check: before each pointing and at Cancel, every overwrite since the
//   last check is looked at while the members still hold the colours tried
//   so far. Each look that may have drawn it is drawn from the members as
//   they stand, one by one (the *trial*); where one of them gives the item
//   what it shows, the item is *drawn* by that look: its history starts
//   again from a drawn start, which Cancel draws again instead of putting
//   back. Any other overwrite buries the history: the item keeps it.
// - intact: an item still shows what its history ends in.
// - redraw: at Cancel, a look drawn again from the members as Cancel leaves
//   them, with the cancelled dialog's members put back.
// - carry on: the histories of the dialogs still open go on from what Cancel
//   left, which is no overwrite to them.
//
// Cancel (takeBackPointing, CancelPhases) runs in phases:
// 1. the check, for whatever was written since the last one;
// 2. the plan, item by item (planBack): an item whose only step was this
//    dialog's goes back to its start, to the letter; one with another
//    dialog's step on top of what is left is redrawn by that dialog's look;
//    one with a drawn start and no step left is redrawn by the look that
//    drew it; any other stays;
// 3. the redraw of the members, each look on its own, and their decision;
// 4. the redraw of the widgets from the members as Cancel leaves them, and
//    their decision (a look that no longer reaches an item leaves it what
//    its history holds);
// 5. the carry on;
// 6. the members and widgets put as decided.
//
// The rainbow brush's dialogs thus keep what the learner painted with them:
// painting is no pointing, and no look works a key's paint out again, so the
// paint stays whatever Cancel redraws.

#include "colour_regions.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "shadow_table.h"
#include "theme_lines.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMovie>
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
// every shadow group, which the dialogs write and no theme holds; each
// member once (both theme files hold some, and the targets' colours are
// lines too), which a window's member addresses tell.
const std::vector<themes::Line> &keptTexts(quorvane &w)
{
    static const std::vector<themes::Line> texts = [&w] {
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
        std::vector<themes::Line> once;
        std::set<const QString *> seen;
        for (const themes::Line &line : lines)
            if (seen.insert(&line.of(w)).second)
                once.push_back(line);
        return once;
    }();
    return texts;
}

// The numbers behind the theme files' number texts and the region types
// and remembered stops, each once.
const std::vector<strovic::Field<int>> &keptNumbers(quorvane &w)
{
    static const std::vector<strovic::Field<int>> numbers = [&w] {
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
        std::vector<strovic::Field<int>> once;
        std::set<const int *> seen;
        for (const strovic::Field<int> &member : kept)
            if (seen.insert(&member.of(w)).second)
                once.push_back(member);
        return once;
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

// ---- Snapshots of the window ---------------------------------------------------

using colours::History;
using colours::Snapshot;
using colours::PointingHistories;
using colours::WidgetHistory;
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

void captureWidgets(quorvane &w, Snapshot &shot)
{
    const QList<QWidget *> children = w.findChildren<QWidget *>();
    shot.widgets.clear();
    shot.widgetLooks.clear();
    shot.widgets.reserve(std::size_t(children.size()) + 1);
    shot.widgetLooks.reserve(std::size_t(children.size()) + 1);
    shot.widgets.push_back(&w);
    shot.widgetLooks.push_back(widgetLookOf(&w));
    for (QWidget *child : children) {
        shot.widgets.push_back(child);
        shot.widgetLooks.push_back(widgetLookOf(child));
    }
}

void captureMembers(quorvane &w, Snapshot &shot)
{
    shot.texts.clear();
    shot.texts.reserve(keptTexts(w).size());
    for (const themes::Line &line : keptTexts(w))
        shot.texts.push_back(line.of(w));
    shot.numbers.clear();
    for (const strovic::Field<int> &member : keptNumbers(w))
        shot.numbers.push_back(member.of(w));
    shot.flags.clear();
    for (const strovic::Field<bool> &member : keptFlags())
        shot.flags.push_back(member.of(w));
}

void captureSnapshot(quorvane &w, Snapshot &shot)
{
    captureWidgets(w, shot);
    captureMembers(w, shot);
}

// Where each widget of `shot` stands in it.
QHash<const QWidget *, std::size_t> placesOf(const Snapshot &shot)
{
    QHash<const QWidget *, std::size_t> places;
    places.reserve(int(shot.widgets.size()));
    for (std::size_t i = 0; i < shot.widgets.size(); ++i)
        places.insert(shot.widgets[i], i);
    return places;
}

// The look `other` gives the widget at `place` of `shot`; none where the
// widget is not in `other`. The lists are the same unless a widget came or
// went between the two captures.
const WidgetLook *sameWidget(const Snapshot &shot, std::size_t place, const Snapshot &other,
                             const QHash<const QWidget *, std::size_t> &otherPlaces)
{
    if (place < other.widgets.size() && other.widgets[place] == shot.widgets[place])
        return &other.widgetLooks[place];
    const auto it = otherPlaces.constFind(shot.widgets[place]);
    return it == otherPlaces.constEnd() ? nullptr : &other.widgetLooks[*it];
}

// The members as `shot` holds them.
void putMembers(quorvane &w, const Snapshot &shot)
{
    const std::vector<themes::Line> &texts = keptTexts(w);
    // A text is given the very string the shot holds, so that the check
    // finds no overwrite in it.
    for (std::size_t i = 0; i < texts.size() && i < shot.texts.size(); ++i) {
        QString &member = texts[i].of(w);
        if (!member.isSharedWith(shot.texts[i]))
            member = shot.texts[i];
    }
    for (std::size_t i = 0; i < keptNumbers(w).size() && i < shot.numbers.size(); ++i)
        keptNumbers(w)[i].of(w) = shot.numbers[i];
    for (std::size_t i = 0; i < keptFlags().size() && i < shot.flags.size(); ++i)
        keptFlags()[i].of(w) = shot.flags[i];
}

// The widgets as `shot` shows them where `now` shows otherwise: sliders and
// spin boxes without their signals (which would rebuild the looks from the
// members once more), drop shadows, and the style sheets last.
void putWidgets(const Snapshot &shot, const Snapshot &now)
{
    const QHash<const QWidget *, std::size_t> places = placesOf(now);
    std::vector<std::size_t> restyled;
    for (std::size_t i = 0; i < shot.widgets.size(); ++i) {
        const WidgetLook *current = sameWidget(shot, i, now, places);
        if (!current || *current == shot.widgetLooks[i])
            continue;
        QWidget *widget = shot.widgets[i];
        const WidgetLook &wanted = shot.widgetLooks[i];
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
        setSheet(shot.widgets[i], shot.widgetLooks[i].sheet);
}

// ---- The members by kind ------------------------------------------------------

// The members of one kind (texts, numbers or flags): their histories, the
// window's members by place and their values in a snapshot.
template <class T, class List>
struct MemberKind {
    std::map<std::size_t, History<T>> &histories;
    const List &list;
    std::vector<T> Snapshot::*values;
};

template <class T, class List>
MemberKind<T, List> memberKind(std::map<std::size_t, History<T>> &histories, const List &list,
                               std::vector<T> Snapshot::*values)
{
    return {histories, list, values};
}

// Calls `f` with each kind of member.
template <class F>
void forEachKind(quorvane &w, PointingHistories &histories, F &&f)
{
    f(memberKind(histories.texts, keptTexts(w), &Snapshot::texts));
    f(memberKind(histories.numbers, keptNumbers(w), &Snapshot::numbers));
    f(memberKind(histories.flags, keptFlags(), &Snapshot::flags));
}

// Whether a member still holds the value `was` was taken from: a text
// written since holds another string even where it reads the same; a number
// or a flag is known by its value alone.
bool sameWrite(const QString &now, const QString &was)
{
    return now.isSharedWith(was);
}

template <class T>
bool sameWrite(const T &now, const T &was)
{
    return now == was;
}

// ---- Noting the pointing ------------------------------------------------------

// Every member and widget that dialog `n`'s pointing changed from `before`
// to `after`, or wrote again as it was (from then on it is this dialog's
// look that shows it, another dialog's colour it held before included);
// `writtenFrom`: the sheet clock when the pointing began. Returns whether it
// wrote any.
bool notePointing(quorvane &w, PointingHistories &histories, int n, const Snapshot &before, const Snapshot &after,
                  quint64 writtenFrom)
{
    bool changed = false;
    forEachKind(w, histories, [&](auto kind) {
        const auto &was = before.*kind.values;
        const auto &is = after.*kind.values;
        using T = typename std::decay_t<decltype(was)>::value_type;
        for (std::size_t i = 0; i < was.size() && i < is.size(); ++i) {
            if (sameWrite(T(is[i]), T(was[i])))
                continue;
            const auto [it, added] = kind.histories.try_emplace(i);
            colours::noteStep(it->second, !added, n, T(was[i]), T(is[i]));
            changed = true;
        }
    });
    const QHash<const QWidget *, std::size_t> places = placesOf(after);
    for (std::size_t i = 0; i < before.widgets.size(); ++i) {
        const WidgetLook *now = sameWidget(before, i, after, places);
        QWidget *widget = before.widgets[i];
        if (!now || (*now == before.widgetLooks[i] && strovic::sheetWrites.lastOf(widget) <= writtenFrom))
            continue;
        const auto [it, added] = histories.widgets.try_emplace(widget);
        const bool known = !added && it->second.widget;
        it->second.widget = widget;
        colours::noteStep(it->second, known, n, before.widgetLooks[i], *now);
        changed = true;
    }
    return changed;
}

// A history left with nothing to take back or draw again is dropped.
template <class Map>
void dropClosed(Map &histories)
{
    for (auto it = histories.begin(); it != histories.end();)
        it = it->second.isOpen() ? std::next(it) : histories.erase(it);
}

void settleAll(PointingHistories &histories, int n)
{
    const auto settleEach = [n](auto &map) {
        for (auto &[key, history] : map)
            colours::settle(history, n);
        dropClosed(map);
    };
    settleEach(histories.texts);
    settleEach(histories.numbers);
    settleEach(histories.flags);
    settleEach(histories.widgets);
}

// ---- Looks drawn from the members ---------------------------------------------

// The looks of the whole window that Cancel can draw again, numbered after
// the thirty dialogs' looks.
enum : int {
    kGameLooks = 31,      // every key and character by the state of the game (workOutLooks)
    kPaintedPreview = 32, // the brush's preview key as an opened theme shows it: key 1's paint
    kLatinFont = 33       // the Latin labels as the Latin font box writes them
};

void drawLook(quorvane &w, int look)
{
    if (look == kGameLooks)
        w.workOutLooks();
    else if (look == kPaintedPreview)
        w.restylePaintedPreview();
    else if (look == kLatinFont)
        w.restyleLatinFontLabels();
    else
        w.showDialogColour(look);
}

// The key pictures that the game's looks show or hide on the way (a key at
// rest shows the keys' picture, the key to type the highlight's): drawing
// looks for the check or for Cancel leaves them as they were.
class KeyPicturesKept
{
public:
    explicit KeyPicturesKept(const quorvane &w)
    {
        for (QLabel *label : w.keyImages)
            m_kept.push_back({label, label->isHidden(), label->movie()});
    }
    ~KeyPicturesKept()
    {
        for (const Kept &k : m_kept) {
            if (k.movie)
                strovic::setMovieOn(k.label, k.movie);
            strovic::setShown(k.label, !k.hidden);
        }
    }
    KeyPicturesKept(const KeyPicturesKept &) = delete;
    KeyPicturesKept &operator=(const KeyPicturesKept &) = delete;

private:
    struct Kept {
        QLabel *label;
        bool hidden;
        QMovie *movie;
    };
    std::vector<Kept> m_kept;
};

// What one look drew: the window after it, and which widgets it wrote or
// changed (by their place in `window`).
struct Drawing {
    Snapshot window;
    std::vector<bool> reached;
    QHash<const QWidget *, std::size_t> places;

    // The look it gave the widget at `place` of `now`; none where it did
    // not reach it.
    const WidgetLook *of(const Snapshot &now, std::size_t place) const
    {
        const WidgetLook *look = sameWidget(now, place, window, places);
        return look && reached[std::size_t(look - window.widgetLooks.data())] ? look : nullptr;
    }
};

// Draws `look` from the members as they stand, after `previous` (the
// window as it was just before).
Drawing drawAlone(quorvane &w, int look, const Snapshot &previous)
{
    Drawing drawing;
    std::vector<const QWidget *> written;
    strovic::sheetWrites.record = &written;
    drawLook(w, look);
    strovic::sheetWrites.record = nullptr;
    captureSnapshot(w, drawing.window);
    drawing.places = placesOf(drawing.window);
    drawing.reached.assign(drawing.window.widgets.size(), false);
    const QHash<const QWidget *, std::size_t> previousPlaces = placesOf(previous);
    for (std::size_t i = 0; i < drawing.window.widgets.size(); ++i) {
        const WidgetLook *before = sameWidget(drawing.window, i, previous, previousPlaces);
        drawing.reached[i] = !before || *before != drawing.window.widgetLooks[i];
    }
    for (const QWidget *widget : written) {
        const auto it = drawing.places.constFind(widget);
        if (it != drawing.places.constEnd())
            drawing.reached[*it] = true;
    }
    return drawing;
}

// The dialogs whose tried colours the members may hold: the open ones whose
// pointing changed something, and `n`.
std::vector<int> triedDialogs(const quorvane &w, int n)
{
    std::vector<int> tried;
    for (int m = 1; m <= Q::colorDialogCount; ++m)
        if (m == n || (w.pointingNoted[m - 1] && w.pointingChanged[m - 1]))
            tried.push_back(m);
    return tried;
}

// ---- The check ----------------------------------------------------------------

// What anything other than the open dialogs' pointing and their Cancels
// wrote since the last check: widgets by their place in `now`, members by
// their place in their list.
struct Overwrites {
    std::vector<std::size_t> widgets;
    std::vector<std::size_t> texts, numbers, flags;

    bool empty() const { return widgets.empty() && texts.empty() && numbers.empty() && flags.empty(); }
};

template <class T>
std::vector<std::size_t> memberOverwrites(const std::map<std::size_t, History<T>> &histories,
                                          const std::vector<T> &now, const std::vector<T> &atCheck)
{
    std::set<std::size_t> found;
    for (std::size_t i = 0; i < now.size() && i < atCheck.size(); ++i)
        if (!sameWrite(T(now[i]), T(atCheck[i])))
            found.insert(i);
    // A member whose history no longer ends in what it holds, however that
    // came about.
    for (const auto &[i, history] : histories)
        if (i < now.size() && !(history.last() == T(now[i])))
            found.insert(i);
    return {found.begin(), found.end()};
}

Overwrites findOverwrites(const quorvane &w, const Snapshot &now)
{
    Overwrites found;
    const PointingHistories &histories = w.pointingHistories;
    for (std::size_t i = 0; i < now.widgets.size(); ++i) {
        const QWidget *widget = now.widgets[i];
        bool written = strovic::sheetWrites.lastOf(widget) > w.checkedUpTo;
        if (!written) {
            const auto it = histories.widgets.find(widget);
            written = it != histories.widgets.end() && it->second.last() != now.widgetLooks[i];
        }
        if (written)
            found.widgets.push_back(i);
    }
    found.texts = memberOverwrites(histories.texts, now.texts, w.membersAtCheck.texts);
    found.numbers = memberOverwrites(histories.numbers, now.numbers, w.membersAtCheck.numbers);
    found.flags = memberOverwrites(histories.flags, now.flags, w.membersAtCheck.flags);
    return found;
}

// The check. The trial: each look that may have drawn the overwrites (the
// painted preview, the Latin font's labels, the tried dialogs' looks, the
// game's looks) is drawn on
// its own from the members as they stand (`now`). Every overwritten item's
// history is then buried under what it shows, drawn by the first of those
// looks that gives it that. Leaves the window as it was.
void checkOverwrites(quorvane &w, const Overwrites &found, const std::vector<int> &tried, const Snapshot &now)
{
    std::vector<int> looks{kPaintedPreview, kLatinFont};
    looks.insert(looks.end(), tried.begin(), tried.end());
    looks.push_back(kGameLooks);
    std::vector<std::pair<int, Drawing>> drawings;
    {
        const KeyPicturesKept pictures(w);
        const Snapshot *previous = &now;
        for (int look : looks) {
            putMembers(w, now);
            drawings.emplace_back(look, drawAlone(w, look, *previous));
            previous = &drawings.back().second.window;
        }
        putMembers(w, now);
        putWidgets(now, *previous);
    }

    PointingHistories &histories = w.pointingHistories;
    for (std::size_t i : found.widgets) {
        int drawnBy = 0;
        for (const auto &[look, drawing] : drawings) {
            const WidgetLook *drawn = drawing.of(now, i);
            if (drawn && *drawn == now.widgetLooks[i]) {
                drawnBy = look;
                break;
            }
        }
        QWidget *widget = now.widgets[i];
        auto it = histories.widgets.find(widget);
        if (it == histories.widgets.end()) {
            if (drawnBy == 0)
                continue;
            it = histories.widgets.try_emplace(widget).first;
            it->second.widget = widget;
        }
        if (!colours::bury(it->second, now.widgetLooks[i], drawnBy))
            histories.widgets.erase(it);
    }
    // A member is drawn by a look that wrote it again with what it holds (a
    // region's sheet built again from its colours).
    const auto buryMembers = [&](auto kind, const std::vector<std::size_t> &places) {
        const auto &values = now.*kind.values;
        using T = typename std::decay_t<decltype(values)>::value_type;
        for (std::size_t i : places) {
            const T value = values[i];
            int drawnBy = 0;
            for (const auto &[look, drawing] : drawings) {
                const T drawn = (drawing.window.*kind.values).at(i);
                if (drawn == value && !sameWrite(drawn, value)) {
                    drawnBy = look;
                    break;
                }
            }
            auto it = kind.histories.find(i);
            if (it == kind.histories.end()) {
                if (drawnBy == 0)
                    continue;
                it = kind.histories.try_emplace(i).first;
            }
            if (!colours::bury(it->second, value, drawnBy))
                kind.histories.erase(it);
        }
    };
    buryMembers(memberKind(histories.texts, keptTexts(w), &Snapshot::texts), found.texts);
    buryMembers(memberKind(histories.numbers, keptNumbers(w), &Snapshot::numbers), found.numbers);
    buryMembers(memberKind(histories.flags, keptFlags(), &Snapshot::flags), found.flags);
}

// What has been written so far is in the histories' hands: the next check
// looks only at what is written after this.
void endCheck(quorvane &w, const Snapshot &members)
{
    w.checkedUpTo = strovic::sheetWrites.clock;
    w.membersAtCheck.texts = members.texts;
    w.membersAtCheck.numbers = members.numbers;
    w.membersAtCheck.flags = members.flags;
}

// ---- Cancel, phase by phase ---------------------------------------------------

using colours::Back;
using colours::Plan;

// The looks of the whole window draw widgets only; a dialog's look may
// build members too (a region's sheets from its colours).
bool drawsWidgetsOnly(int look)
{
    return look > Q::colorDialogCount;
}

// Cancel of dialog `n`: what its pointing changed goes back, phase by phase.
class CancelPhases
{
public:
    CancelPhases(quorvane &w, int n) : w(w), n(n), histories(w.pointingHistories) { captureSnapshot(w, now); }

    // The check, for whatever was written since the last one.
    void check()
    {
        const Overwrites found = findOverwrites(w, now);
        if (!found.empty())
            checkOverwrites(w, found, triedDialogs(w, n), now);
    }

    // The plan of every item with a history, which takes n's step out of
    // it; each member is set to what it holds while the looks are drawn
    // again.
    void plan()
    {
        forEachKind(w, histories, [&](auto kind) {
            const auto &values = now.*kind.values;
            using T = typename std::decay_t<decltype(values)>::value_type;
            auto &plans = memberPlans.of(kind.values);
            for (auto &[i, history] : kind.histories) {
                if (i >= values.size())
                    continue;
                const T value = values[i];
                const Plan p = colours::planBack(history, n, value);
                kind.list[i].of(w) = colours::valueWhileRedrawing(p, history, value);
                plans.emplace(i, p);
            }
        });
        const QHash<const QWidget *, std::size_t> places = placesOf(now);
        for (auto &[widget, history] : histories.widgets) {
            const auto place = places.constFind(widget);
            if (history.widget && place != places.constEnd())
                widgetPlans.emplace(*place, colours::planBack(history, n, now.widgetLooks[*place]));
        }
        for (const auto *plans : {&memberPlans.texts, &memberPlans.numbers, &memberPlans.flags})
            for (const auto &[i, p] : *plans)
                if (p.back == Back::Redraw)
                    looks.insert(p.look);
        for (const auto &[i, p] : widgetPlans)
            if (p.back == Back::Redraw)
                looks.insert(p.look);
    }

    // The redraw of the members: each look on its own, from the members as
    // they hold while redrawing. Then their decision.
    void redrawMembers()
    {
        Snapshot redrawing;
        captureMembers(w, redrawing);
        std::map<int, Snapshot> drawn;
        for (int look : looks) {
            if (drawsWidgetsOnly(look)) {
                drawn[look] = redrawing;
                continue;
            }
            putMembers(w, redrawing);
            drawLook(w, look);
            captureMembers(w, drawn[look]);
        }
        forEachKind(w, histories, [&](auto kind) {
            const auto &values = now.*kind.values;
            using T = typename std::decay_t<decltype(values)>::value_type;
            auto &out = after.*kind.values;
            out = values;
            for (const auto &[i, p] : memberPlans.of(kind.values)) {
                T byLook{};
                if (p.back == Back::Redraw)
                    byLook = (drawn.at(p.look).*kind.values).at(i);
                out[i] = colours::valueAfter(p, kind.histories.at(i), T(values[i]),
                                             p.back == Back::Redraw ? &byLook : nullptr);
            }
        });
    }

    // The redraw of the widgets: each look on its own, from the members as
    // Cancel leaves them. Then their decision.
    void redrawWidgets()
    {
        for (int look : looks) {
            putMembers(w, after);
            Drawing &drawing = drawings[look] = drawAlone(w, look, *current);
            current = &drawing.window;
        }
        after.widgets = now.widgets;
        after.widgetLooks = now.widgetLooks;
        for (const auto &[i, p] : widgetPlans) {
            const WidgetLook *drawn = p.back == Back::Redraw ? drawings.at(p.look).of(now, i) : nullptr;
            const WidgetHistory &history = histories.widgets.at(now.widgets[i]);
            after.widgetLooks[i] = colours::valueAfter(p, history, now.widgetLooks[i], drawn);
        }
    }

    // The carry on: the histories of the dialogs still open go on from what
    // Cancel leaves.
    void carryOn()
    {
        forEachKind(w, histories, [&](auto kind) {
            const auto &values = after.*kind.values;
            using T = typename std::decay_t<decltype(values)>::value_type;
            for (const auto &[i, p] : memberPlans.of(kind.values))
                if (!colours::carryOn(kind.histories.at(i), p, T(values[i])))
                    kind.histories.erase(i);
        });
        for (const auto &[i, p] : widgetPlans)
            if (!colours::carryOn(histories.widgets.at(now.widgets[i]), p, after.widgetLooks[i]))
                histories.widgets.erase(now.widgets[i]);
        for (auto it = histories.widgets.begin(); it != histories.widgets.end();)
            it = it->second.widget ? std::next(it) : histories.widgets.erase(it);
    }

    // The members and widgets as decided.
    void putOnScreen()
    {
        putMembers(w, after);
        putWidgets(after, *current);
        endCheck(w, after);
    }

private:
    struct MemberPlans {
        std::map<std::size_t, Plan> texts, numbers, flags;

        std::map<std::size_t, Plan> &of(std::vector<QString> Snapshot::*) { return texts; }
        std::map<std::size_t, Plan> &of(std::vector<int> Snapshot::*) { return numbers; }
        std::map<std::size_t, Plan> &of(std::vector<bool> Snapshot::*) { return flags; }
    };

    quorvane &w;
    const int n;
    PointingHistories &histories;
    Snapshot now; // the window before Cancel
    MemberPlans memberPlans;
    std::map<std::size_t, Plan> widgetPlans; // by the widget's place in `now`
    std::set<int> looks;                     // the looks the plans redraw
    const KeyPicturesKept pictures{w};
    Snapshot after;                  // what Cancel leaves
    std::map<int, Drawing> drawings; // the widgets as each look redrew them
    const Snapshot *current = &now;  // the widgets as the last redraw left them
};

// The place of a member among the kept texts; -1: none.
std::ptrdiff_t placeOf(quorvane &w, const QString &member)
{
    const std::vector<themes::Line> &texts = keptTexts(w);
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
    if (it == texts.end() || !(it->second.last() == from))
        return;
    texts[std::size_t(target)] = it->second;
    // The copy is the pointing's, carried over, and no overwrite.
    if (std::size_t(target) < w.membersAtCheck.texts.size())
        w.membersAtCheck.texts[std::size_t(target)] = to;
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
    if (std::none_of(pointingNoted.begin(), pointingNoted.end(), [](bool noted) { return noted; })) {
        sheetWriteWatch.start();
        checkedUpTo = strovic::sheetWrites.clock;
        membersAtCheck = Snapshot();
    }
    pointingNoted[n - 1] = true;
    pointingChanged[n - 1] = false;
}

// The dialog is closed: what its pointing left is settled or taken back.
void quorvane::endNoting(int n)
{
    pointingNoted[n - 1] = false;
    pointingChanged[n - 1] = false;
    if (std::none_of(pointingNoted.begin(), pointingNoted.end(), [](bool noted) { return noted; })) {
        pointingHistories = PointingHistories();
        membersAtCheck = Snapshot();
        sheetWriteWatch.stop();
    }
}

// Around every run of an open dialog's live handler for the learner's
// pointing; a dialog not opened by the learner, or a run inside another,
// is not watched. Before the run, the check, while the members still hold
// the colours tried so far; none is needed while nothing has been tried.
void quorvane::beginPointing(int n)
{
    if (pointedDialog != 0 || !pointingNoted[n - 1])
        return;
    pointedDialog = n;
    captureSnapshot(*this, beforePointing);
    const std::vector<int> tried = triedDialogs(*this, 0);
    if (tried.empty()) {
        endCheck(*this, beforePointing);
        return;
    }
    const Overwrites found = findOverwrites(*this, beforePointing);
    if (!found.empty())
        checkOverwrites(*this, found, tried, beforePointing);
    endCheck(*this, beforePointing);
}

void quorvane::endPointing(int n)
{
    if (pointedDialog != n)
        return;
    pointedDialog = 0;
    Snapshot after;
    captureSnapshot(*this, after);
    if (notePointing(*this, pointingHistories, n, beforePointing, after, checkedUpTo))
        pointingChanged[n - 1] = true;
    endCheck(*this, after);
    beforePointing = Snapshot();
}

// Every key's and character's look by the state of the game, the special
// keys' captions at rest, the brush's previews and the highlight switch,
// drawn from the members as they stand: whatever was built from them
// meanwhile (a finished mark, a key put back after a press, the brush shown
// on round keys, the switch restyled by an OK) is built again the same way.
void quorvane::workOutLooks()
{
    allChangeColorBack();
    for (int key = strovic::layout::characterKeyCount + 1; key <= keyCount; ++key)
        setSheet(englishLegends.at(strovic::layout::keyListPosition(key)), restingLegendStyle(key));
    bgColorLoops();
    restyleRainbowPreviews();
    setSheet(ui->goldenHighlight, highlightSwitchSheet());
}

// Cancel of dialog n, in its phases (the header comment tells what each
// does).
void quorvane::takeBackPointing(int n)
{
    if (!pointingChanged[n - 1])
        return;
    CancelPhases cancel(*this, n);
    cancel.check();
    cancel.plan();
    cancel.redrawMembers();
    cancel.redrawWidgets();
    cancel.carryOn();
    cancel.putOnScreen();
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
        setSheet(f.goldenHighlight, highlightSwitchSheet());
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
