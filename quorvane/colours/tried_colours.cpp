// What the open colour dialogs try out, and Cancel.
//
// While a dialog is open, every colour the learner points at runs its live
// handler, which writes the colour into members and redraws what they
// colour at once. Cancel takes back what that pointing did, and nothing
// else: whatever happened meanwhile (a game, a preset, a theme opened,
// another dialog's colour) stays, as if the dialog had been opened and
// cancelled without a colour pointed at, whoever drew from the colour it
// tried.
//
// No list of who draws from which colour can be trusted to stay complete,
// so the window keeps, while a dialog is open, each item it changes in the
// *worlds* without the open dialogs' pointing (ghosts.h holds the rules):
//
// - An item is a member a look is drawn from (both theme files' texts,
//   numbers and flags, every colour region's colours and the shadow
//   groups' colours), or a widget's style sheet, drop shadow, slider or
//   spin box value, picture or visibility.
// - A look is written through its *drawing*: the code that makes it from
//   the members, handed to the write (restyle.h: `setSheet(w, [&] {...})`,
//   `drawText`, `setDropShadow`). While a dialog is tried, the watch runs
//   the drawing once more for each world, with the members put as that
//   world has them, so the item knows what it would be there. Whoever
//   writes a look thus says what it is made of, and nothing has to know
//   who draws from what.
// - A member that takes another's text as it is (a copy, a swap) takes its
//   worlds with it: the strings the members hold are known by their data.
//   A text of anything else (a literal, a file) is the same in every world.
// - The pointing itself: in a world without the dialog that points, what
//   its live handler writes was never written, so the item keeps what it
//   had there; its other items (a picture, a visibility) are seen by
//   comparing the window before and after the run.
// - Cancel of a dialog puts every item as its world without that dialog
//   holds it; OK lets its pointing stand in every world.
//
// The rainbow brush's dialogs keep what the learner painted with them:
// painting takes the brush as it is in every world (`paint`).

#include "tried_colours.h"

#include "colour_regions.h"
#include "families.h"
#include "quorvane.h"
#include "restyle.h"
#include "shadow_table.h"
#include "theme_lines.h"
#include "visibility.h"

#include <QAbstractSlider>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <set>

namespace strovic::colours {
namespace {

using Q = quorvane;

constexpr std::size_t kNoPlace = std::size_t(-1);

#define STROVIC_TRIED_REGION(n) n,
constexpr int kTriedRegions[] = {STROVIC_EACH_COLOUR_REGION(STROVIC_TRIED_REGION)};
#undef STROVIC_TRIED_REGION

// The text members: both theme files' lines, then every region target's
// colours and fragments, the stops and widths, the colours of a press on
// the highlighted key and of the shadow groups; each once.
std::vector<QString *> textMembers(quorvane &w)
{
    std::vector<QString *> texts;
    std::set<const QString *> seen;
    const auto add = [&](QString &member) {
        if (seen.insert(&member).second)
            texts.push_back(&member);
    };
    for (const themes::Line &line : themes::keyboardLines())
        add(line.of(w));
    for (const themes::Line &line : themes::paintLines())
        add(line.of(w));
    for (int number : kTriedRegions) {
        const Region &r = region(number);
        for (const Field<QString> &member : {r.stop, r.borderWidth})
            if (member)
                add(member.of(w));
        for (const Target &t : r.targets)
            if (t.exists())
                for (QString GradientTarget::*field :
                     {&GradientTarget::colour, &GradientTarget::gradColour, &GradientTarget::radialColour,
                      &GradientTarget::radialGradColour, &GradientTarget::sheet})
                    add(t.colours.field(field).of(w));
    }
    add(w.goldKeyPressEnglishTextStyle);
    add(w.goldKeyPressRussianTextStyle);
    add(w.rainbowColours.bg.sheet);
    add(w.rainbowColours.border.sheet);
    for (int g = 0; g < shadows::groupCount; ++g)
        add((w.*shadows::controls(shadows::Group(g)).state).colour);
    return texts;
}

// The numbers behind the theme files' number texts, the region types and
// remembered stops; each once.
std::vector<int *> numberMembers(quorvane &w)
{
    std::vector<int *> numbers;
    std::set<const int *> seen;
    const auto add = [&](const Field<int> &member) {
        if (seen.insert(&member.of(w)).second)
            numbers.push_back(&member.of(w));
    };
    for (const themes::NumberText &n : themes::keyboardNumbers())
        add(n.number);
    for (const themes::NumberText &n : themes::paintTypes())
        add(n.number);
    for (const themes::NumberText &n : themes::paintStops())
        add(n.number);
    for (int number : kTriedRegions)
        for (const Target &t : region(number).targets) {
            if (t.keepsType)
                add(t.colours.field(&GradientTarget::type));
            if (t.remembersStop)
                add(t.colours.field(&GradientTarget::stopSlider));
        }
    return numbers;
}

// The rainbow modes behind the paint theme's flag texts.
std::vector<bool *> flagMembers(quorvane &w)
{
    std::vector<bool *> flags;
    for (const themes::FlagText &mode : themes::paintTargetFlags())
        flags.push_back(&mode.flag.of(w));
    return flags;
}

const void *dataOf(const QString &text)
{
    return const_cast<QString &>(text).data_ptr();
}

bool isStatic(const QString &text)
{
    return const_cast<QString &>(text).data_ptr()->ref.isStatic();
}

// The same text in a string of its own, which no one else holds: it can
// carry worlds of its own, and any write to its member shows.
QString ownCopy(const QString &text)
{
    QString copy;
    copy.reserve(qMax(1, text.size()));
    copy.append(text);
    return copy;
}

// The same worlds, by the same dialogs: a Cancel or an OK of one of them
// rewrites the worlds of every string that names it.
template <class T>
bool sameWorlds(const Ghosts<T> &a, const Ghosts<T> &b)
{
    if (a.tried != b.tried || a.worlds.size() != b.worlds.size())
        return false;
    for (const auto &[world, value] : a.worlds)
        if (!(b.in(world) == value))
            return false;
    return true;
}

// ---- The widgets' items ----------------------------------------------------

int valueOf(const QWidget *widget)
{
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return slider->value();
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    return 0;
}

void putValue(QWidget *widget, int value)
{
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget); slider && slider->value() != value) {
        // Quietly: its signal would draw the looks again from the members.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget); spin && spin->value() != value) {
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    }
}

QMovie *movieOf(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label ? label->movie() : nullptr;
}

void putShadow(QObject *owner, QWidget *widget, const ShadowLook &wanted)
{
    const ShadowLook now = shadowLookOf(widget);
    if (now == wanted || now.kind == ShadowLook::Other || wanted.kind == ShadowLook::Other)
        return;
    if (wanted.kind == ShadowLook::None) {
        widget->setGraphicsEffect(nullptr);
    } else if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        shadow->setColor(wanted.colour);
        shadow->setOffset(wanted.offset);
    } else {
        putDropShadow(widget, owner, wanted.offset, wanted.colour);
    }
}

} // namespace

ShadowLook shadowLookOf(const QWidget *widget)
{
    ShadowLook look;
    if (const auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        look.kind = ShadowLook::DropShadow;
        look.colour = shadow->color();
        look.offset = shadow->offset();
    } else if (widget->graphicsEffect()) {
        look.kind = ShadowLook::Other;
    }
    return look;
}

struct TriedColours::WidgetItems {
    QPointer<QWidget> widget;
    std::optional<Ghosts<QString>> sheet;
    std::optional<Ghosts<ShadowLook>> shadow;
    std::optional<Ghosts<int>> value;
    std::optional<Ghosts<QMovie *>> movie;
    std::optional<Ghosts<bool>> hidden;

    bool empty() const { return !sheet && !shadow && !value && !movie && !hidden; }
};

// A widget's items as they were when a pointing began.
struct ItemsSeen {
    QPointer<QWidget> widget;
    QString sheet;
    ShadowLook shadow;
    int value = 0;
    QMovie *movie = nullptr;
    bool hidden = false;
};

// One kind of item of a widget: where its worlds are kept, how it is read,
// where a pointing's start keeps it, and how it is put.
template <class T>
struct ItemKind {
    std::optional<Ghosts<T>> TriedColours::WidgetItems::*slot;
    T (*read)(const QWidget *);
    T ItemsSeen::*seen;
    void (*put)(QObject *owner, QWidget *, const T &);
};

namespace {

QString sheetOf(const QWidget *widget)
{
    return widget->styleSheet();
}

bool hiddenOf(const QWidget *widget)
{
    return widget->isHidden();
}

using Items = TriedColours::WidgetItems;

// clang-format off
const ItemKind<QString> kSheets{&Items::sheet, sheetOf, &ItemsSeen::sheet,
                                [](QObject *, QWidget *wd, const QString &s) { putSheet(wd, s, false); }};
const ItemKind<ShadowLook> kShadows{&Items::shadow, shadowLookOf, &ItemsSeen::shadow, putShadow};
const ItemKind<int> kValues{&Items::value, valueOf, &ItemsSeen::value,
                            [](QObject *, QWidget *wd, const int &v) { putValue(wd, v); }};
const ItemKind<QMovie *> kMovies{&Items::movie, movieOf, &ItemsSeen::movie, [](QObject *, QWidget *wd, QMovie *const &m) {
                                     if (auto *label = qobject_cast<QLabel *>(wd); label && m)
                                         setMovieOn(label, m);
                                 }};
const ItemKind<bool> kHidden{&Items::hidden, hiddenOf, &ItemsSeen::hidden,
                             [](QObject *, QWidget *wd, const bool &h) { setShown(wd, !h); }};
// clang-format on

template <class F>
void forEachKind(F &&f)
{
    f(kSheets);
    f(kShadows);
    f(kValues);
    f(kMovies);
    f(kHidden);
}

// The item's worlds while they still hold: nothing else wrote it since.
template <class T>
const Ghosts<T> *validWorlds(const Items &items, const ItemKind<T> &kind)
{
    const auto &slot = items.*kind.slot;
    if (!slot || !items.widget || !(kind.read(items.widget) == slot->real))
        return nullptr;
    return &*slot;
}

} // namespace

struct TriedColours::Snapshot {
    std::vector<ItemsSeen> entries;
};

TriedColours::TriedColours(quorvane &w) : w(w), m_beforePointing(std::make_unique<Snapshot>()) {}

TriedColours::~TriedColours()
{
    drawingWatches.erase(std::remove(drawingWatches.begin(), drawingWatches.end(), this), drawingWatches.end());
}

Dialogs TriedColours::tried() const
{
    return (m_changed | dialogBit(m_pointing)) & m_open;
}

void TriedColours::open(int n)
{
    const Dialogs bit = dialogBit(n);
    if (m_open & bit)
        return;
    if (m_open == 0) {
        if (m_texts.empty()) {
            m_texts = textMembers(w);
            m_numbers = numberMembers(w);
            m_flags = flagMembers(w);
            for (std::size_t i = 0; i < m_texts.size(); ++i)
                m_textPlaces.insert(m_texts[i], i);
        }
        clear();
        m_seenTexts.reserve(m_texts.size());
        for (QString *member : m_texts)
            m_seenTexts.push_back(*member);
        for (int *member : m_numbers)
            m_seenNumbers.push_back(*member);
        for (bool *member : m_flags)
            m_seenFlags.push_back(*member);
        drawingWatches.push_back(this);
    }
    m_open |= bit;
}

void TriedColours::clear()
{
    m_changed = 0;
    m_seenTexts.clear();
    m_seenNumbers.clear();
    m_seenFlags.clear();
    m_versions.clear();
    m_numberGhosts.clear();
    m_flagGhosts.clear();
    m_widgets.clear();
    m_worldTexts.clear();
    ++m_generation;
}

const Ghosts<QString> *TriedColours::versionOf(const QString &text) const
{
    if (isStatic(text))
        return nullptr;
    const auto it = m_versions.constFind(dataOf(text));
    return it == m_versions.constEnd() ? nullptr : &*it;
}

Ghosts<QString> TriedColours::textGhosts(const QString &text) const
{
    const Ghosts<QString> *version = versionOf(text);
    return version ? *version : plainGhosts(text);
}

void TriedColours::claimText(std::size_t place, const Ghosts<QString> &ghosts)
{
    QString &member = *m_texts[place];
    const Ghosts<QString> *version = versionOf(member);
    if (ghosts.plain()) {
        // A string that carries worlds would give them to this member.
        if (version && !version->plain())
            member = ownCopy(member);
    } else if (!version || !sameWorlds(*version, ghosts)) {
        // Another member may hold the same string in worlds of its own.
        member = ownCopy(member);
        Ghosts<QString> own = ghosts;
        own.real = member;
        m_versions.insert(dataOf(member), std::move(own));
        dropUnheldVersions();
    }
    m_seenTexts[place] = member;
    ++m_generation;
}

// A string that no member holds is kept a while for a member that takes it
// back (a swap through a local, say); a dialog left open while the game
// boxes pulsate would otherwise keep every string they were drawn in.
void TriedColours::dropUnheldVersions()
{
    constexpr int kSpare = 256;
    if (m_versions.size() < 2 * int(m_texts.size()) + kSpare)
        return;
    QSet<const void *> held;
    for (const QString *member : m_texts)
        held.insert(dataOf(*member));
    for (const QString &seen : m_seenTexts)
        held.insert(dataOf(seen));
    for (auto it = m_versions.begin(); it != m_versions.end();)
        it = held.contains(it.key()) ? std::next(it) : m_versions.erase(it);
}

void TriedColours::noteChange(bool changedByPointing)
{
    if (m_pointing && changedByPointing)
        m_changed |= dialogBit(m_pointing);
}

void TriedColours::scanMembers()
{
    if (m_open == 0)
        return;
    const Dialogs now = tried();
    const Dialogs pointed = dialogBit(m_pointing);
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const QString text = *m_texts[i];
        if (text.isSharedWith(m_seenTexts[i]))
            continue;
        const Ghosts<QString> before = textGhosts(m_seenTexts[i]);
        const Ghosts<QString> *source = versionOf(text);
        const Ghosts<QString> ghosts =
            written(text, now, m_pointing, before, [&](Dialogs world) { return source ? source->in(world) : text; });
        noteChange(!(ghosts.in(pointed) == text));
        claimText(i, ghosts);
    }
    const auto scanValues = [&](auto &members, auto &seen, auto &records) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto value = *members[i];
            if (value == seen[i])
                continue;
            const auto it = records.find(i);
            using T = std::decay_t<decltype(value)>;
            const Ghosts<T> before = it != records.end() ? it->second : plainGhosts(T(seen[i]));
            const Ghosts<T> ghosts = written(value, now, m_pointing, before, [&](Dialogs) { return value; });
            noteChange(!(ghosts.in(pointed) == value));
            if (ghosts.plain())
                records.erase(i);
            else
                records[i] = ghosts;
            seen[i] = value;
            ++m_generation;
        }
    };
    scanValues(m_numbers, m_seenNumbers, m_numberGhosts);
    scanValues(m_flags, m_seenFlags, m_flagGhosts);
}

template <class T>
T TriedColours::drawIn(Dialogs world, const Drawing<T> &draw)
{
    auto &[generation, texts] = m_worldTexts[world];
    if (generation != m_generation) {
        texts.clear();
        for (std::size_t i = 0; i < m_texts.size(); ++i)
            if (const Ghosts<QString> *version = versionOf(*m_texts[i])) {
                const QString &there = version->in(world);
                if (!there.isSharedWith(*m_texts[i]))
                    texts.emplace_back(i, there);
            }
        generation = m_generation;
    }
    std::vector<std::pair<std::size_t, QString>> kept;
    kept.reserve(texts.size());
    for (const auto &[i, there] : texts) {
        kept.emplace_back(i, *m_texts[i]);
        *m_texts[i] = there;
    }
    std::vector<std::pair<int *, int>> keptNumbers;
    for (const auto &[i, ghosts] : m_numberGhosts) {
        keptNumbers.emplace_back(m_numbers[i], *m_numbers[i]);
        *m_numbers[i] = ghosts.in(world);
    }
    std::vector<std::pair<bool *, bool>> keptFlags;
    for (const auto &[i, ghosts] : m_flagGhosts) {
        keptFlags.emplace_back(m_flags[i], *m_flags[i]);
        *m_flags[i] = ghosts.in(world);
    }
    m_drawing = true;
    T drawn = draw();
    m_drawing = false;
    // Each member gets back the very string it held, so that no write shows.
    for (const auto &[i, text] : kept)
        *m_texts[i] = text;
    for (const auto &[member, value] : keptNumbers)
        *member = value;
    for (const auto &[member, value] : keptFlags)
        *member = value;
    return drawn;
}

bool TriedColours::watches(const QWidget *widget) const
{
    return m_open != 0 && (widget == &w || w.isAncestorOf(widget));
}

bool TriedColours::watches(const QString &member) const
{
    return m_open != 0 && m_textPlaces.contains(&member);
}

TriedColours::WidgetItems &TriedColours::itemsOf(QWidget *widget)
{
    WidgetItems &items = m_widgets[widget];
    items.widget = widget;
    return items;
}

void TriedColours::drawSheet(QWidget *widget, Drawing<QString> draw, bool force)
{
    // A drawing only reads: one that writes would write in every world.
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    scanMembers();
    const QString real = draw();
    const Dialogs now = tried();
    if (now == 0) {
        putSheet(widget, real, force);
        if (const auto it = m_widgets.find(widget); it != m_widgets.end())
            it->second.sheet.reset();
        return;
    }
    WidgetItems &items = itemsOf(widget);
    const Ghosts<QString> *valid = validWorlds(items, kSheets);
    const Ghosts<QString> before = valid ? *valid : plainGhosts(widget->styleSheet());
    Ghosts<QString> ghosts = written(real, now, m_pointing, before, [&](Dialogs world) { return drawIn(world, draw); });
    putSheet(widget, real, force);
    if (m_pointing)
        m_sheetsDrawnInPointing.insert(widget);
    noteChange(!(ghosts.in(dialogBit(m_pointing)) == real));
    if (ghosts.plain())
        items.sheet.reset();
    else
        items.sheet = std::move(ghosts);
}

void TriedColours::putFixedSheet(QWidget *widget, const QString &sheet, bool force)
{
    drawSheet(widget, Drawing<QString>([&sheet] { return sheet; }), force);
    if (!fixedSheetHoldsTriedColour)
        return;
    // Only a text in the form the dialogs write their colours in tells:
    // a colour's name or a preset's text turns up in fixed sheets by chance.
    for (const QString *member : m_texts) {
        const Ghosts<QString> *version = versionOf(*member);
        if (version && !version->plain() && member->contains(QLatin1String("rgba(")) && sheet.contains(*member)) {
            fixedSheetHoldsTriedColour(widget, sheet, *member);
            return;
        }
    }
}

void TriedColours::drawText(QString &member, Drawing<QString> draw)
{
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    if (m_open == 0) {
        member = draw();
        return;
    }
    scanMembers();
    const QString real = draw();
    const std::size_t place = m_textPlaces.value(&member, kNoPlace);
    const Dialogs now = tried();
    if (place == kNoPlace) {
        member = real;
        return;
    }
    const Ghosts<QString> before = textGhosts(member);
    const Ghosts<QString> ghosts =
        now == 0 ? plainGhosts(real)
                 : written(real, now, m_pointing, before, [&](Dialogs world) { return drawIn(world, draw); });
    member = real;
    noteChange(!(ghosts.in(dialogBit(m_pointing)) == real));
    claimText(place, ghosts);
}

void TriedColours::drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour)
{
    Q_ASSERT(!m_drawing);
    if (m_drawing)
        return;
    scanMembers();
    const ShadowLook real{ShadowLook::DropShadow, colour(), offset};
    const Dialogs now = tried();
    WidgetItems &items = itemsOf(widget);
    const Ghosts<ShadowLook> *valid = validWorlds(items, kShadows);
    const Ghosts<ShadowLook> before = valid ? *valid : plainGhosts(shadowLookOf(widget));
    Ghosts<ShadowLook> ghosts =
        now == 0 ? plainGhosts(real) : written(real, now, m_pointing, before, [&](Dialogs world) {
            return ShadowLook{ShadowLook::DropShadow, drawIn(world, colour), offset};
        });
    putDropShadow(widget, owner, offset, real.colour);
    if (m_pointing)
        m_shadowsDrawnInPointing.insert(widget);
    noteChange(!(ghosts.in(dialogBit(m_pointing)) == real));
    if (ghosts.plain())
        items.shadow.reset();
    else
        items.shadow = std::move(ghosts);
}

void TriedColours::paint(QString &member, const QString &brush)
{
    if (m_open == 0) {
        member = brush;
        return;
    }
    scanMembers();
    member = brush;
    const std::size_t place = m_textPlaces.value(&member, kNoPlace);
    if (place != kNoPlace)
        claimText(place, keeping(textGhosts(brush), dialogBit(23) | dialogBit(24)));
}

void TriedColours::takeSnapshot(Snapshot &shot) const
{
    shot.entries.clear();
    const QList<QWidget *> children = w.findChildren<QWidget *>();
    shot.entries.reserve(std::size_t(children.size()) + 1);
    const auto add = [&shot](QWidget *widget) {
        shot.entries.push_back(
            {widget, widget->styleSheet(), shadowLookOf(widget), valueOf(widget), movieOf(widget), widget->isHidden()});
    };
    add(&w);
    for (QWidget *child : children)
        add(child);
}

void TriedColours::beginPointing(int n)
{
    if (m_pointingDepth++ > 0 || !isOpen(n))
        return;
    // Whatever was written before the run is not the pointing's.
    scanMembers();
    takeSnapshot(*m_beforePointing);
    m_pointing = n;
}

void TriedColours::endPointing(int n)
{
    if (m_pointingDepth > 0)
        --m_pointingDepth;
    if (m_pointingDepth > 0 || m_pointing != n)
        return;
    scanMembers();
    // What the run changed that no drawing wrote.
    const Dialogs now = tried();
    const Dialogs pointed = dialogBit(n);
    for (const ItemsSeen &entry : m_beforePointing->entries) {
        QWidget *widget = entry.widget;
        if (!widget)
            continue;
        forEachKind([&](const auto &kind) {
            using T = std::decay_t<decltype(kind.read(widget))>;
            const T current = kind.read(widget);
            const T &was = entry.*kind.seen;
            if (current == was)
                return;
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, ItemKind<QString>>) {
                if (m_sheetsDrawnInPointing.contains(widget))
                    return;
            } else if constexpr (std::is_same_v<Kind, ItemKind<ShadowLook>>) {
                if (m_shadowsDrawnInPointing.contains(widget))
                    return;
            }
            WidgetItems &items = itemsOf(widget);
            auto &slot = items.*kind.slot;
            // What an earlier run left of it still holds if the item showed
            // it when this run began.
            const Ghosts<T> before = slot && slot->real == was ? *slot : plainGhosts(was);
            Ghosts<T> ghosts = written(current, now, n, before, [&](Dialogs) { return current; });
            noteChange(!(ghosts.in(pointed) == current));
            if (ghosts.plain())
                slot.reset();
            else
                slot = std::move(ghosts);
        });
    }
    m_beforePointing->entries.clear();
    m_sheetsDrawnInPointing.clear();
    m_shadowsDrawnInPointing.clear();
    m_pointing = 0;
}

bool TriedColours::takeBack(int n)
{
    const Dialogs bit = dialogBit(n);
    if (!(m_open & bit))
        return false;
    scanMembers();
    const bool changed = (m_changed & bit) != 0;
    // The members first, then the widgets, which show them.
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const Ghosts<QString> *version = versionOf(*m_texts[i]);
        if (!version || !(version->tried & bit))
            continue;
        const Ghosts<QString> back = takenBack(*version, n);
        *m_texts[i] = back.real;
        claimText(i, back);
    }
    const auto takeValuesBack = [&](auto &members, auto &seen, auto &records) {
        for (auto it = records.begin(); it != records.end();) {
            const auto back = takenBack(it->second, n);
            *members[it->first] = back.real;
            seen[it->first] = back.real;
            if (back.plain()) {
                it = records.erase(it);
            } else {
                it->second = back;
                ++it;
            }
        }
    };
    takeValuesBack(m_numbers, m_seenNumbers, m_numberGhosts);
    takeValuesBack(m_flags, m_seenFlags, m_flagGhosts);
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        WidgetItems &items = it->second;
        forEachKind([&](const auto &kind) {
            auto &slot = items.*kind.slot;
            if (!slot)
                return;
            if (!validWorlds(items, kind)) {
                slot.reset();
                return;
            }
            auto back = takenBack(*slot, n);
            kind.put(&w, items.widget, back.real);
            if (back.plain())
                slot.reset();
            else
                slot = std::move(back);
        });
        it = items.empty() ? m_widgets.erase(it) : std::next(it);
    }
    // Strings no member holds any more keep only the worlds without n.
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        if (it->tried & bit) {
            *it = settled(*it, n);
            if (it->plain()) {
                it = m_versions.erase(it);
                continue;
            }
        }
        ++it;
    }
    m_open &= ~bit;
    m_changed &= ~bit;
    ++m_generation;
    finishIfNoneOpen();
    return changed;
}

void TriedColours::settle(int n)
{
    const Dialogs bit = dialogBit(n);
    if (!(m_open & bit))
        return;
    scanMembers();
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        *it = settled(*it, n);
        it = it->plain() ? m_versions.erase(it) : std::next(it);
    }
    const auto settleEach = [n](auto &records) {
        for (auto it = records.begin(); it != records.end();) {
            it->second = settled(it->second, n);
            it = it->second.plain() ? records.erase(it) : std::next(it);
        }
    };
    settleEach(m_numberGhosts);
    settleEach(m_flagGhosts);
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        WidgetItems &items = it->second;
        forEachKind([&](const auto &kind) {
            auto &slot = items.*kind.slot;
            if (slot) {
                slot = settled(*slot, n);
                if (slot->plain())
                    slot.reset();
            }
        });
        it = items.empty() ? m_widgets.erase(it) : std::next(it);
    }
    m_open &= ~bit;
    m_changed &= ~bit;
    ++m_generation;
    finishIfNoneOpen();
}

// With no dialog open, every world is the window as it is.
void TriedColours::finishIfNoneOpen()
{
    if (m_open != 0)
        return;
    clear();
    drawingWatches.erase(std::remove(drawingWatches.begin(), drawingWatches.end(), this), drawingWatches.end());
}

} // namespace strovic::colours
