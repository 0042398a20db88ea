// OK, Cancel and closing of the thirty colour dialogs.
//
// While a dialog is open its live slot repaints the screen with every colour
// the learner points at. Cancel must give back exactly the look the dialog
// found when it opened. Which widgets and members a live slot reaches
// depends on the dialog, on its region's target radios, on the key shape
// and on whatever a preset or a theme left behind, so no list per dialog
// can be trusted to name them all. The first opening of a dialog therefore
// keeps the whole look: every style sheet of the window, every slider and
// spin box, every drop shadow's colour and offset, and the members the looks
// are built from (everything a theme file stores, and the region colours
// and shadow colours the dialogs write). Cancel puts all of it back, last,
// so that nothing a live slot does on the way can outlast it.
//
// The rainbow brush's dialogs are the exception: what the learner painted
// while one was open is kept by Cancel as by OK.

#include "colour_regions.h"
#include "layout.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

using strovic::setSheet;
namespace colours = strovic::colours;
namespace layout = strovic::layout;
namespace shadows = strovic::shadows;
namespace themes = strovic::themes;

namespace {

using Q = quorvane;
using Snapshot = quorvane::ColourDialogSnapshot;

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

// The two dialogs of the rainbow brush: while one is open, the pointer
// paints the keys it enters.
bool paintsKeys(int n)
{
    return n == 23 || n == 24;
}

// ---- The members a snapshot keeps ------------------------------------------

const int kRegionNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 27};

themes::Line textLine(strovic::Field<QString> member)
{
    themes::Line line;
    line.text = member;
    return line;
}

// A text member, or one entry of a painted array, and whether it belongs
// to the learner's rainbow painting.
struct KeptText {
    themes::Line line;
    bool painting;
};

bool isPaintingLine(const themes::Line &line)
{
    if (line.perCharacter || line.perKey)
        return true;
    if (line.text == &Q::rainbowUnderscoreLeftTextStyle || line.text == &Q::rainbowUnderscoreRightTextStyle)
        return true;
    for (const themes::FlagText &mode : themes::paintTargetFlags())
        if (line.text == mode.text)
            return true;
    return false;
}

// Both theme files' lines, then the colours of every region target and of
// every shadow group, which the dialogs write and no theme holds.
const std::vector<KeptText> &keptTexts()
{
    static const std::vector<KeptText> texts = [] {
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
        std::vector<KeptText> kept;
        kept.reserve(lines.size());
        for (const themes::Line &line : lines)
            kept.push_back({line, isPaintingLine(line)});
        return kept;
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

// ---- The widgets that show the painting ------------------------------------

// The sample key of the key colour previews shows я and Я.
const int kSampleLower = layout::characterIndexOf(u'я');
const int kSampleUpper = layout::characterIndexOf(u'Я');

// The widgets that show one entry of a painted array.
void addPaintedWidgets(const quorvane &w, const themes::Line &line, QSet<QWidget *> &out)
{
    const Ui::quorvane &f = *w.ui;
    const int sampleKey = layout::keyNumberForCharacter(kSampleLower);
    if (line.perCharacter) {
        const int index = line.entry;
        out << w.russianLegends.at(index) << w.abcCells.at(index);
        if (index == kSampleLower)
            out << f.aKeysMap3;
        if (index == kSampleUpper)
            out << f.aKeysMap2;
        return;
    }
    if (line.perKey) {
        const int key = line.entry + 1;
        const int position = layout::keyListPosition(key);
        if (line.perKey == &Q::rainbowEnglishTextStyles) {
            if (position >= 0)
                out << w.englishLegends.at(position);
            if (key == sampleKey)
                out << f.aKeysMap4;
            return;
        }
        if (position >= 0)
            out << w.keyBackgrounds.at(position);
        if (key == sampleKey)
            out << f.aKeysMap5;
        const int lower = layout::unshiftedIndexOnKey(key);
        const int upper = layout::shiftedIndexOnKey(key);
        if (line.perKey == &Q::rainbowKeyBgSheets && lower >= 0 && upper >= 0)
            out << w.abcCellBackgrounds.at(lower) << w.abcCellBackgrounds.at(upper);
        return;
    }
    if (line.text == &Q::rainbowUnderscoreLeftTextStyle)
        out << f.underscore_left;
    if (line.text == &Q::rainbowUnderscoreRightTextStyle)
        out << f.underscore_right;
}

// What a snapshot keeps of one widget.
Snapshot::WidgetState stateOf(QWidget *widget)
{
    Snapshot::WidgetState state;
    state.widget = widget;
    state.sheet = widget->styleSheet();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        state.value = slider->value();
    else if (const auto *spinBox = qobject_cast<const QSpinBox *>(widget))
        state.value = spinBox->value();
    state.effect = widget->graphicsEffect() != nullptr;
    if (const auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
        state.shadow = shadow->color();
        state.shadowOffset = shadow->offset();
    }
    return state;
}

bool sameLook(const Snapshot::WidgetState &a, const Snapshot::WidgetState &b)
{
    return a.sheet == b.sheet && a.value == b.value && a.effect == b.effect && a.shadow == b.shadow
        && a.shadowOffset == b.shadowOffset;
}

} // namespace

// The look now, into `snap`.
void quorvane::captureLook(ColourDialogSnapshot &snap)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    snap.widgets.clear();
    snap.widgets.reserve(std::size_t(widgets.size()) + 1);
    snap.widgets.push_back(stateOf(this));
    for (QWidget *widget : widgets)
        snap.widgets.push_back(stateOf(widget));
    snap.texts.clear();
    snap.texts.reserve(keptTexts().size());
    for (const KeptText &kept : keptTexts())
        snap.texts.push_back(kept.line.of(*this));
    snap.numbers.clear();
    for (const strovic::Field<int> &member : keptNumbers())
        snap.numbers.push_back(member.of(*this));
    snap.flags.clear();
    for (const strovic::Field<bool> &member : keptFlags())
        snap.flags.push_back(member.of(*this));
}

void quorvane::saveDialogState(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    // Dialog 23 gives back no colour of its own: it remembers none.
    if (n != 23)
        savedColors[n - 1] = colorDialogs[n - 1].currentColor();
    static quint64 openings = 0;
    Snapshot &snap = colourDialogSnapshots[n - 1];
    captureLook(snap);
    snap.opening = ++openings;
    snap.taken = true;
}

// Everything back as the snapshot holds it: the members, then the sliders
// and spin boxes without their signals (which would rebuild the looks from
// the restored members once more), the drop shadows, and the style sheets
// last. A painting dialog keeps what the learner painted, and the sheets of
// the widgets that show it.
void quorvane::restoreDialogState(int n)
{
    const Snapshot &snap = colourDialogSnapshots[n - 1];
    const bool keepPainting = paintsKeys(n);
    QSet<QWidget *> painted;
    const std::vector<KeptText> &texts = keptTexts();
    for (std::size_t i = 0; i < texts.size() && i < snap.texts.size(); ++i) {
        QString &member = texts[i].line.of(*this);
        if (keepPainting && texts[i].painting) {
            if (member != snap.texts[i])
                addPaintedWidgets(*this, texts[i].line, painted);
            continue;
        }
        member = snap.texts[i];
    }
    const std::vector<strovic::Field<int>> &numbers = keptNumbers();
    for (std::size_t i = 0; i < numbers.size() && i < snap.numbers.size(); ++i)
        numbers[i].of(*this) = snap.numbers[i];
    const std::vector<strovic::Field<bool>> &modes = keptFlags();
    for (std::size_t i = 0; !keepPainting && i < modes.size() && i < snap.flags.size(); ++i)
        modes[i].of(*this) = snap.flags[i];

    for (const Snapshot::WidgetState &state : snap.widgets) {
        QWidget *widget = state.widget.data();
        if (!widget)
            continue;
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            if (slider->value() != state.value) {
                const QSignalBlocker quiet(slider);
                slider->setValue(state.value);
            }
        } else if (auto *spinBox = qobject_cast<QSpinBox *>(widget)) {
            if (spinBox->value() != state.value) {
                const QSignalBlocker quiet(spinBox);
                spinBox->setValue(state.value);
            }
        }
        // A shadow the dialog's colour gave a widget that had none goes.
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect())) {
            if (!state.effect) {
                widget->setGraphicsEffect(nullptr);
            } else if (state.shadow.isValid()) {
                if (shadow->color() != state.shadow)
                    shadow->setColor(state.shadow);
                if (shadow->offset() != state.shadowOffset)
                    shadow->setOffset(state.shadowOffset);
            }
        }
    }
    for (const Snapshot::WidgetState &state : snap.widgets)
        if (QWidget *widget = state.widget.data())
            if (!painted.contains(widget))
                setSheet(widget, state.sheet);
}

// What the window shows now, where it differs from `from`, becomes what
// the snapshots `open` go back to. With `painting`, the painted entries and
// the modes are handed on whole, changed or not.
void quorvane::carryIntoSnapshots(const ColourDialogSnapshot &from, const std::vector<ColourDialogSnapshot *> &open,
                                  bool painting)
{
    if (open.empty())
        return;
    const std::vector<KeptText> &texts = keptTexts();
    for (std::size_t i = 0; i < texts.size() && i < from.texts.size(); ++i) {
        const QString &now = texts[i].line.of(*this);
        if (now != from.texts[i] || (painting && texts[i].painting))
            for (Snapshot *to : open)
                if (i < to->texts.size())
                    to->texts[i] = now;
    }
    for (std::size_t i = 0; i < keptNumbers().size() && i < from.numbers.size(); ++i) {
        const int now = keptNumbers()[i].of(*this);
        if (now != from.numbers[i])
            for (Snapshot *to : open)
                if (i < to->numbers.size())
                    to->numbers[i] = now;
    }
    for (std::size_t i = 0; i < keptFlags().size() && i < from.flags.size(); ++i) {
        const bool now = keptFlags()[i].of(*this);
        if (now != from.flags[i] || painting)
            for (Snapshot *to : open)
                if (i < to->flags.size())
                    to->flags[i] = now;
    }
    for (std::size_t i = 0; i < from.widgets.size(); ++i) {
        const Snapshot::WidgetState &was = from.widgets[i];
        QWidget *widget = was.widget.data();
        if (!widget)
            continue;
        const Snapshot::WidgetState now = stateOf(widget);
        if (sameLook(now, was))
            continue;
        for (Snapshot *to : open) {
            // The snapshots list the same widgets in the same order unless
            // a widget came or went between their openings.
            Snapshot::WidgetState *same = i < to->widgets.size() && to->widgets[i].widget == widget ? &to->widgets[i]
                                                                                                     : nullptr;
            for (std::size_t j = 0; !same && j < to->widgets.size(); ++j)
                if (to->widgets[j].widget == widget)
                    same = &to->widgets[j];
            if (same)
                *same = now;
        }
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
            rainbowColours.bg.colour = keyColours.bg.radialColour;
            rainbowColours.bg.gradColour = keyColours.bg.radialGradColour;
        } else {
            rainbowColours.bg.colour = keyColours.bg.colour;
            rainbowColours.bg.gradColour = keyColours.bg.gradColour;
        }
        rainbowColours.stop = keyColours.stop;
        rainbowColours.bg.sheet = keyColours.bg.sheet;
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
    // The accepted look is now what the other open dialogs go back to.
    if (colourDialogSnapshots[n - 1].taken)
        carryIntoSnapshots(colourDialogSnapshots[n - 1], openSnapshotsBut(n), paintsKeys(n));
    // Dropped whole: it would keep every old sheet alive.
    colourDialogSnapshots[n - 1] = Snapshot();
    const DialogRow &row = rowOf(n);
    if (row.focusAfterAccept)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

std::vector<quorvane::ColourDialogSnapshot *> quorvane::openSnapshotsBut(int n)
{
    std::vector<Snapshot *> open;
    for (int other = 1; other <= colorDialogCount; ++other)
        if (other != n && colourDialogSnapshots[other - 1].taken)
            open.push_back(&colourDialogSnapshots[other - 1]);
    return open;
}

void quorvane::cancelColourDialog(int n)
{
    if (n < 1 || n > colorDialogCount)
        return;
    allRise();
    // Cancel of the brush's dialogs ends painting.
    if (n == 23)
        rainbowPickerOpen = false;
    if (n == 24)
        rainbowGradPickerOpen = false;
    // The dialog shows its colour from the opening again. Its live slot
    // would repaint with that colour alone, into whichever target radio is
    // checked now; the snapshot puts back the whole look instead. A dialog
    // that was never opened has no colour to give back.
    if (savedColors[n - 1].isValid() && n != 23) {
        const QSignalBlocker quiet(&colorDialogs[n - 1]);
        colorDialogs[n - 1].setCurrentColor(savedColors[n - 1]);
    }
    Snapshot &snap = colourDialogSnapshots[n - 1];
    if (snap.taken) {
        // The dialogs opened after this one took this one's trial colours
        // into their snapshots; what this Cancel takes back must not come
        // back with theirs, whichever is closed first.
        std::vector<Snapshot *> later;
        for (Snapshot *other : openSnapshotsBut(n))
            if (other->opening > snap.opening)
                later.push_back(other);
        Snapshot trial;
        if (!later.empty())
            captureLook(trial);
        restoreDialogState(n);
        carryIntoSnapshots(trial, later, false);
        // What the learner painted stays, and no other open dialog's
        // Cancel takes it back either. The click that chose the target
        // turned its mode on before the brush's dialog took its snapshot,
        // so the painting is handed on whole.
        if (paintsKeys(n))
            carryIntoSnapshots(snap, openSnapshotsBut(n), true);
        snap = Snapshot();
    }
    if (rowOf(n).focusAfterCancel)
        strovic::scheduleSlot(1000, this, "clearFocusEverywhere");
}

void quorvane::closeOther()
{
    for (QColorDialog &dialog : colorDialogs)
        dialog.close();
}

// An open dialog is rejected by its close, so its Cancel gives back the
// look it found; every colour accepted before stays.
void quorvane::closeEvent(QCloseEvent *event)
{
    closeOther();
    event->accept();
}
