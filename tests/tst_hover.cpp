// The pointer over the window's widgets: which widgets the window watches,
// the mouseover look of a key (through its shield) and of a character
// (through its ABC bar cell) and its removal, rainbow painting of keys and
// characters while a rainbow colour dialog is open, the sound samples, the
// tab labels, the border-width spin boxes and the display-mode words. The
// pointer is played by Enter and Leave events sent to the watched widgets.

#include "form_lookup.h"
#include "keys_fixture.h"
#include "layout.h"
#include "region_looks.h"

#include <QSpinBox>
#include <QRegularExpression>
#include <QSet>

#include <memory>

using namespace keys;

namespace {

// Builds a bare event of the given type on the stack and delivers it with sendEvent. Delivery is
// synchronous, so every installed filter, the window's included, has run before the call returns,
// and a test can check the window's state on the very next line.
void send(QObject *target, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
}

// Plays the pointer arriving on or leaving a widget. Only the event type is sent, with no position
// or buttons, which is all the window's filter reads for these two types.
void enter(QObject *target) { send(target, QEvent::Enter); }
void leave(QObject *target) { send(target, QEvent::Leave); }

// The mouseover fragments, told apart from every other look.
namespace over {
// init() writes these into the window's mouseover text and colour fields. They match no other
// look, so a sheet holding one of them can only come from the mouseover path.
const QString russian = QStringLiteral("color: orange;");
const QString english = QStringLiteral("color: lime;");
const QString bg = QStringLiteral("background-color: yellow;");
const QString border = QStringLiteral("border: 4px solid pink;");
// These two are never written into the window. They are the font fragments that the character
// mouseover itself puts between the colour and the per-character font, in the cell and in the
// legend, as characterMouseover expects.
const QString cellFont = QStringLiteral(" font: 13.5pt; ");
const QString legendFont = QStringLiteral(" font: 13.25pt 'arial unicode ms'; ");
} // namespace over

// What the per-key and per-character paint entries hold before a paint, and
// the rainbow brush.
namespace paint {
// init() fills every paint entry with these olive values, so an entry or sheet that still holds
// one after an Enter was not painted.
const QString oldBg = QStringLiteral("background-color: olive;");
const QString oldBorder = QStringLiteral("border: 1px dotted olive;");
const QString oldText = QStringLiteral("color: olive;");
// The brush colours are distinct from one another and from the olive values, so each target's
// paint can be told apart inside a composed sheet.
const QString bg = QStringLiteral("background-color: rgb(1, 2, 3);");
const QString border = QStringLiteral("border: 2px solid rgb(4, 5, 6);");
const QString english = QStringLiteral("color: rgb(7, 8, 9);");
const QString lower = QStringLiteral("color: rgb(10, 11, 12);");
const QString upper = QStringLiteral("color: rgb(13, 14, 15);");
// Put in front of the text colour on the aKeysMap sample labels when a Z-key text target is
// painted, as the checks in painting() show.
const QString transparent = QStringLiteral("background-color: transparent;");
} // namespace paint

// The prefix that the readout label carries in front of the alphabet number. The readout is
// cleared to an empty text rather than to this prefix alone.
const QString kReadout = QStringLiteral("Letter-number: ");

// Pairs of a watched label's object name and the resource path that entering it is expected to
// play. soundPreviews_data turns each pair into one row.
const char *const kSoundPreviews[][2] = {
    {"playBark", ":/new/prefix1/bark.wav"},
    {"playBubble", ":/new/prefix1/bubble2.wav"},
    {"playChime1", ":/new/prefix1/chime1.wav"},
    {"playExplosion", ":/new/prefix1/explosion1.wav"},
    {"playMeow", ":/new/prefix1/meow.wav"},
    {"playPhoton", ":/new/prefix1/photon.wav"},
    {"playPhoton2", ":/new/prefix1/photon2.wav"},
    {"playQuack", ":/new/prefix1/quack1.wav"},
    {"playTypewriter", ":/new/prefix1/typewriter.wav"},
    {"playWhistle", ":/new/prefix1/whistle.wav"},
    {"playMinigun", ":/new/prefix1/machineGun2.wav"},
};

// The watched widgets without a reaction of their own (clicks on them go to
// the click routing) and the home-row marks.
const char *const kQuietWatched[] = {
    "underscore_left", "underscore_right", "displayKeys", "displayKeypress", "displayHighlight",
    "displayMouseover", "tnKittyWalk", "tnMarbleTransparent", "tnPulsingLight", "tnRain", "tnSheep", "tnSnow",
    "tnSnowFall", "tnSwirl1", "openFolderKeys", "openFolderKeypress", "openFolderHighlight",
    "openFolderMouseover", "openFolderMain", "leftTop_2", "middleTop_2", "rightTop_2", "alignLeft_2",
    "alignCenter_2", "alignRight_2", "leftBottom_2", "middleBottom_2", "rightBottom_2", "theme1", "theme2",
    "theme3", "lhVertDisplay_2", "liHordisplay_3", "linePosition1English", "linePosition2Lowercase",
};

// The 75 widgets watched besides the cells and the shields, in the order in
// which the window starts watching them.
const char *const kWatchedInOrder[] = {
    "rcNone", "rcRussian", "rcEnglish", "rcBoth", "labelCapsLock", "labelSpacebar", "labelEnter",
    "labelBackSpace", "labelTab", "underscore_left", "underscore_right", "labelShiftLeft", "labelShiftRight",
    "spinBox1", "spinBox2", "spinBox3", "spinBox4", "spinBox5", "spinBox27", "displayKeys", "displayKeypress",
    "displayHighlight", "displayMouseover", "tnKittyWalk", "tnMarbleTransparent", "tnPulsingLight", "tnRain",
    "tnSheep", "tnSnow", "tnSnowFall", "tnSwirl1", "openFolderKeys", "openFolderKeypress", "openFolderHighlight",
    "openFolderMouseover", "openFolderMain", "leftTop_2", "middleTop_2", "rightTop_2", "alignLeft_2",
    "alignCenter_2", "alignRight_2", "leftBottom_2", "middleBottom_2", "rightBottom_2", "labelTab1",
    "labelTab2", "labelTab3", "labelTab4", "labelTab5", "labelTab6", "labelTab7", "labelTab8", "labelTab9",
    "labelTab10", "theme1", "theme2", "theme3", "playBark", "playBubble", "playChime1", "playExplosion",
    "playMeow", "playPhoton", "playPhoton2", "playQuack", "playTypewriter", "playUploadedAudio", "playWhistle",
    "playMinigun", "playUploadedAudioPulse", "lhVertDisplay_2", "liHordisplay_3", "linePosition1English",
    "linePosition2Lowercase",
};

// The caption labels of the seven special keys. Entering and leaving them must change nothing
// outside paint mode.
const char *const kCaptions[] = {"labelBackSpace", "labelTab",        "labelCapsLock", "labelEnter",
                                 "labelShiftLeft", "labelShiftRight", "labelSpacebar"};

// Records every event the window's filter is handed, by watched object,
// before the window handles it.
class RecordingWindow : public quorvane
{
public:
    // Per watched object, how many QEvent::User events reached the window's filter. Only User
    // events count, so the events produced while the window is built and shown are left out.
    QHash<QObject *, int> seen;
    // The window installs itself as the filter, so this virtual override runs in its place for
    // every watched object. The tests send their User events only after construction has finished,
    // so the override is what runs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each test sends exactly one User event per widget. A count above one therefore means the
        // filter saw the same event more than once.
        if (event->type() == QEvent::User)
            ++seen[watched];
        // Passes the event on to the window's real filter and returns its answer unchanged, so
        // recording does not alter the window's behaviour.
        return quorvane::eventFilter(watched, event);
    }
};

// Counts the events of one type that reach it.
class Spy : public QObject
{
public:
    // Counts only the events of one type, so the other traffic that reaches the target in the
    // meantime is ignored.
    explicit Spy(QEvent::Type type) : m_type(type) {}
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // One matching event reaching this filter adds exactly one to count.
        if (event->type() == m_type)
            ++count;
        // Never consumes the event, so the filters installed before it and the widget itself still
        // receive it.
        return false;
    }

private:
    // The one event type this filter counts.
    QEvent::Type m_type;
};

// The widgets among those watched that go through a style change, in the
// order they go through it. A widget takes a new sheet without a style change
// until it is polished, so watching polishes it.
class StyleChangeOrder : public QObject
{
public:
    // Takes the widgets to watch up front. Only changes that arrive after construction are
    // recorded.
    explicit StyleChangeOrder(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched) {
            widget->ensurePolished();
            // The filter goes on after polishing, so any event produced by the polish itself is
            // not recorded and names holds only the later changes.
            widget->installEventFilter(this);
        }
    }
    // The object names in the order their StyleChange events arrived. A widget that changes twice
    // appears twice, so a test comparing against a two-name list also proves that each widget
    // changed only once.
    QStringList names;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Records StyleChange events only, and never consumes them.
        if (event->type() == QEvent::StyleChange)
            names << object->objectName();
        return false;
    }
};

// The window's state that a hover may touch.
struct Snapshot {
    // Each named widget's sheet, keyed by object name. Widgets that share a name collapse into one
    // entry, since insert overwrites.
    QHash<QString, QString> sheets;
    // The names of the named widgets for which isHidden() was true when the snapshot was taken.
    QSet<QString> hidden;
    // The text of the readout label, letterOfAlphabet2.
    QString readout;
    // The window's letterNumberText. It can stay unchanged while the readout label is cleared.
    QString letterNumber;
    int current = 0;
    // Only the number of sounds recorded, so a second play of the same path still shows as a
    // difference.
    int sounds = 0;
    QWidget *focus = nullptr;
    // Every paint entry flattened in one fixed order, so a change in any entry shows up as the
    // single difference "paint arrays".
    QStringList arrays;

    // Names whose sheet or visibility differ, and the other fields.
    QStringList differences(const Snapshot &o) const
    {
        // One string per differing item: a sheet difference under the widget's name, a visibility
        // difference as "name visibility", and a fixed word for each other field.
        QStringList diff;
        // Runs over this snapshot's names only. A name that exists only in o is not reported, and
        // value() yields an empty string for a name missing from o.
        for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
            if (o.sheets.value(it.key()) != it.value())
                diff << it.key();
        // The symmetric difference of the two hidden sets. For example, img6 hidden in only one of
        // the snapshots adds "img6 visibility".
        for (const QString &name : (hidden - o.hidden) + (o.hidden - hidden))
            diff << name + " visibility";
        if (readout != o.readout)
            diff << "readout";
        if (letterNumber != o.letterNumber)
            diff << "letterNumberText";
        if (current != o.current)
            diff << "currentCharIndex";
        if (sounds != o.sounds)
            diff << "sounds";
        if (focus != o.focus)
            diff << "focus";
        if (arrays != o.arrays)
            diff << "paint arrays";
        // Sorted so that tests can compare against an expected list sorted the same way, whatever
        // order the checks above ran in.
        diff.sort();
        return diff;
    }
};

// Takes the character number from a name such as "r34_2" (giving 34) and asks isLower about it. A
// name without a leading r and digits gives an empty capture, which toInt turns into 0.
bool isLowerName(const QString &name)
{
    // Anchored at the start, so only the digits directly after the leading r are taken, and a "_2"
    // suffix is ignored.
    static const QRegularExpression number(QStringLiteral("^r(\\d+)"));
    return isLower(number.match(name).captured(1).toInt());
}

} // namespace

// One window is shared by every test function. init() puts it back into a known state before each
// one, and a test that changes fields init() does not reset has to restore them itself.
class TestHover : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

    // Looks the widget up by object name on the window's form through formWidget, turning the name
    // into Latin-1 for the lookup.
    QWidget *widget(const QString &name) { return strovic::formWidget(*w->ui, name.toLatin1().constData()); }
    // Dereferences the lookup result directly, so the name must belong to a widget on the form.
    QString sheet(const QString &name) { return widget(name)->styleSheet(); }

    // Captures everything a hover may touch, so that a test can diff the state before and after
    // against an exact list of expected names.
    Snapshot snapshot()
    {
        Snapshot s;
        for (QWidget *child : w->centralWidget()->findChildren<QWidget *>()) {
            // Unnamed widgets are skipped because the name is the key that differences() reports.
            if (child->objectName().isEmpty())
                continue;
            s.sheets.insert(child->objectName(), child->styleSheet());
            if (child->isHidden())
                s.hidden.insert(child->objectName());
        }
        s.readout = w->ui->letterOfAlphabet2->text();
        s.letterNumber = w->letterNumberText;
        s.current = w->currentCharIndex;
        s.sounds = th::playedSounds().size();
        s.focus = w->focusWidget();
        // The three per-key arrays come first, then the per-character array, then the two home-row
        // mark styles. before and after are always built in this same order, so they line up.
        for (const auto *array : {&w->rainbowKeyBgSheets, &w->rainbowKeyBorderSheets, &w->rainbowEnglishTextStyles})
            for (const QString &entry : *array)
                s.arrays << entry;
        for (const QString &entry : w->rainbowLetterTextStyles)
            s.arrays << entry;
        s.arrays << w->rainbowUnderscoreLeftTextStyle << w->rainbowUnderscoreRightTextStyle;
        return s;
    }

    // Chooses which part of a key or character a rainbow paint reaches: radio names the target,
    // and both sets the rainbowBoth box.
    void setPaintTarget(const QString &radio, bool both)
    {
        // A radio checked in code unchecks its auto-exclusive siblings.
        w->ui->rainbowEnglish_3->setChecked(true);
        // An empty radio leaves rainbowEnglish_3 as the only checked radio. The "no target" rows
        // show that this radio makes nothing get painted.
        if (!radio.isEmpty())
            th::find<QRadioButton>(w->centralWidget(), radio)->setChecked(true);
        // Set after the radios and set explicitly either way, so a previous row's true value does
        // not carry over.
        w->ui->rainbowBoth->setChecked(both);
    }

    // Only flips the two flags that the window reads to decide on paint mode. No dialog is created
    // or shown.
    void openRainbowDialogs(bool picker, bool gradPicker)
    {
        w->rainbowPickerOpen = picker;
        w->rainbowGradPickerOpen = gradPicker;
    }

private slots:
    // Builds the one window shared by every test function in this class.
    void initTestCase()
    {
        w = th::makeMainWindow();
        // Stops the run at once if the window could not be built, since every later test
        // dereferences it.
        QVERIFY(w);
    }

    // Runs before every test function and data row. painting() also calls it itself before each of
    // its two passes.
    void init()
    {
        reset(*w);
        // Puts the recognisable mouseover fragments into the window, so that the expected sheets
        // can be written out from over::.
        w->mouseoverRussianTextStyle = over::russian;
        w->mouseoverEnglishTextStyle = over::english;
        w->mouseoverColours.bg.sheet = over::bg;
        w->mouseoverColours.border.sheet = over::border;
        // Paint mode is off unless a test opens a dialog itself.
        w->rainbowPickerOpen = w->rainbowGradPickerOpen = false;
        // Every paint entry starts olive, so the expected arrays in paintingWritesTheStyleArrays
        // can be built by filling with the olive values and overwriting a single entry.
        w->rainbowKeyBgSheets.fill(paint::oldBg);
        w->rainbowKeyBorderSheets.fill(paint::oldBorder);
        w->rainbowEnglishTextStyles.fill(paint::oldText);
        w->rainbowLetterTextStyles.fill(paint::oldText);
        w->rainbowUnderscoreLeftTextStyle = w->rainbowUnderscoreRightTextStyle = paint::oldText;
        w->rainbowColours.bg.sheet = paint::bg;
        w->rainbowColours.border.sheet = paint::border;
        // The default target is the background alone, with both unchecked.
        setPaintTarget(QStringLiteral("rainbowBackground"), false);
        // The home-row marks are given their resting look, so a hover that leaves them alone shows
        // no difference.
        for (QLabel *mark : {w->ui->underscore_left, w->ui->underscore_right})
            mark->setStyleSheet(restingLegend());
        // The special keys, which no character restore reaches.
        for (int position = 47; position < quorvane::keyCount; ++position) {
            w->englishLegends.at(position)->setStyleSheet(restingLegend());
            w->keyBackgrounds.at(position)->setStyleSheet(restingKey());
        }
        // The Z-key samples are emptied, so any paint that reaches them shows up as a sheet
        // difference.
        for (const char *sample : {"aKeysMap2", "aKeysMap3", "aKeysMap4", "aKeysMap5"})
            widget(QString::fromLatin1(sample))->setStyleSheet(QString());
        // Tab 1 is the selected tab and the other nine are unselected.
        w->tabSelected = {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        // The recorded sounds are cleared, so each test sees only the sounds its own hovers play.
        th::playedSounds().clear();
    }

    // ---- which widgets are watched ----------------------------------------

    // Exactly the 94 cells, the 47 shields and the 75 widgets above, each
    // once; nothing else of the window or its secondary windows.
    void watchesExactlyItsWidgets()
    {
        th::trapConnects();
        // A second window built here, so that its own filter override can count deliveries; the
        // shared window is not used.
        RecordingWindow window;
        QSet<QObject *> expected;
        for (QLabel *cell : qAsConst(window.abcCells))
            expected.insert(cell);
        for (QLabel *shield : qAsConst(window.keyShields))
            expected.insert(shield);
        for (const char *name : kWatchedInOrder)
            expected.insert(strovic::formWidget(*window.ui, name));
        // 94 cells plus 47 shields give 141.
        QCOMPARE(window.abcCells.size() + window.keyShields.size(), 141);
        // 141 plus the 75 names give 216. A name listed twice, or two names that resolve to the
        // same widget, would make the set smaller.
        QCOMPARE(expected.size(), 216);
        // A name missing from the form would put a null pointer into the set instead of a widget.
        QVERIFY(!expected.contains(nullptr));

        // Sends exactly one User event to each widget child of the window, watched or not. An
        // unwatched widget must then be absent from seen, and a watched one must have a count of
        // exactly 1.
        for (QWidget *child : window.findChildren<QWidget *>())
            send(child, QEvent::User);
        QStringList unexpected, missing, twice;
        for (auto it = window.seen.cbegin(); it != window.seen.cend(); ++it) {
            if (!expected.contains(it.key()))
                unexpected << it.key()->objectName();
            if (it.value() != 1)
                twice << it.key()->objectName();
        }
        // Checks the other direction: every expected widget must have been filtered at least once.
        for (QObject *watched : qAsConst(expected))
            if (!window.seen.contains(watched))
                missing << watched->objectName();
        TH_VERIFY2(unexpected.isEmpty(), "watched: " + unexpected.join(' '));
        TH_VERIFY2(missing.isEmpty(), "not watched: " + missing.join(' '));
        TH_VERIFY2(twice.isEmpty(), "filtered more than once: " + twice.join(' '));
    }

    // The words under the display-mode boxes answer through their boxes;
    // the seventh border-width spin box and the game buttons are not watched.
    void unwatchedNeighbours()
    {
        th::trapConnects();
        RecordingWindow window;
        // Each of these must get no filter call at all. They sit next to watched widgets or share
        // their naming pattern.
        for (const char *name : {"none", "russian2", "english", "both", "spinBox8", "start", "stop", "r1bg", "r1_2",
                                 "r6_3", "bg6", "img6", "playChime1_2"}) {
            QWidget *target = strovic::formWidget(*window.ui, name);
            QVERIFY2(target, name);
            send(target, QEvent::User);
            // Being absent from seen means the window's filter was never called for this widget.
            QVERIFY2(!window.seen.contains(target), name);
        }
    }

    // ---- the filter never consumes ----------------------------------------

    void eventsGoOnToTheWidget_data()
    {
        // 8 widgets, 3 event types and 2 paint states give 48 rows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("painting");
        for (const char *name : {"r1", "shield6", "labelSpacebar", "playBark", "labelTab3", "spinBox3", "rcEnglish",
                                 "theme1"})
            for (QEvent::Type type : {QEvent::Enter, QEvent::Leave, QEvent::MouseButtonPress})
                for (bool painting : {false, true})
                    QTest::addRow("%s %d%s", name, int(type), painting ? " painting" : "")
                        << QString::fromLatin1(name) << int(type) << painting;
    }

    // The window's filter runs first (it is installed last here) and the
    // event still reaches a filter installed before it, and the widget.
    void eventsGoOnToTheWidget()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, painting);
        // Only the plain picker is opened, so the painting rows run in paint mode.
        openRainbowDialogs(painting, false);
        QWidget *target = widget(name);
        Spy spy{QEvent::Type(type)};
        // Removed and put back after the spy, because the filter installed last runs first. The
        // window therefore sees the event before the spy does.
        target->removeEventFilter(w.get());
        target->installEventFilter(&spy);
        target->installEventFilter(w.get());
        // A press needs a position, so the centre of the target is used, both local and mapped to
        // global.
        const QPointF centre = QRectF(target->rect()).center();
        std::unique_ptr<QEvent> event;
        if (type == QEvent::MouseButtonPress)
            event = std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, centre,
                                                  target->mapToGlobal(centre.toPoint()),
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        else
            event = std::make_unique<QEvent>(QEvent::Type(type));
        // The direct call shows that the filter's answer is false, meaning it does not consume the
        // event. The spy is not involved in this call.
        QVERIFY(!w->eventFilter(target, event.get()));
        // Sent for real through both filters. The spy's single count can only come from this
        // delivery.
        QCoreApplication::sendEvent(target, event.get());
        // The spy lives on the stack, so it is removed before it goes away. The window stays
        // installed as the target's filter.
        target->removeEventFilter(&spy);
        // Exactly one, so the event passed the window's filter and reached the spy once.
        QCOMPARE(spy.count, 1);
    }

    // Events other than Enter and Leave change nothing, on every watched
    // widget, with and without a rainbow dialog open.
    void otherEventTypesChangeNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("painting");
        // 10 event types and 2 paint states give 20 rows. The hover pair, HoverEnter and
        // HoverLeave, is in the list as well, and must act no differently from any other type.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove,
                                  QEvent::Wheel, QEvent::Paint, QEvent::KeyPress, QEvent::HoverEnter,
                                  QEvent::HoverLeave, QEvent::FocusIn, QEvent::Show})
            for (bool painting : {false, true})
                QTest::addRow("%d%s", int(type), painting ? " painting" : "") << int(type) << painting;
    }

    void otherEventTypesChangeNothing()
    {
        QFETCH(int, type);
        QFETCH(bool, painting);
        // Both dialogs are open, or both closed.
        openRainbowDialogs(painting, painting);
        w->ui->rainbowBoth->setChecked(true);
        // English and both are chosen as the target, so a paint reaching any part of a key or
        // character would show.
        setPaintTarget(QStringLiteral("rainbowEnglish"), true);
        w->englishTextStyle = paint::english;
        // All 216 watched widgets: cells, shields, then the named ones.
        QList<QObject *> watched;
        for (QLabel *cell : qAsConst(w->abcCells))
            watched << cell;
        for (QLabel *shield : qAsConst(w->keyShields))
            watched << shield;
        for (const char *name : kWatchedInOrder)
            watched << widget(QString::fromLatin1(name));
        const Snapshot before = snapshot();
        for (QObject *target : qAsConst(watched)) {
            // The filter is called directly rather than through sendEvent, so the widgets' own
            // handlers never run and any difference could only come from the filter.
            QEvent event{QEvent::Type(type)};
            QVERIFY(!w->eventFilter(target, &event));
        }
        // No difference of any kind, paint arrays included.
        QCOMPARE(snapshot().differences(before), QStringList());
    }

    // ---- the mouseover look of a key -------------------------------------

    void keyMouseover_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        // One row per key from the fixture's table, with the key number and its unshifted and
        // shifted character numbers.
        for (const KeyRow &k : kKeys)
            QTest::addRow("key %d %s", k.key, k.name) << k.key << k.unshifted << k.shifted;
    }

    void keyMouseover()
    {
        QFETCH(int, key);
        QFETCH(int, lower);
        QFETCH(int, upper);
        // Sentinel values that no hover over a key writes, so the checks below can show which of
        // them changed.
        w->currentCharIndex = 5;
        w->letterNumberText = QStringLiteral("99");
        w->ui->letterOfAlphabet2->setText(kReadout + "99");
        // Keys are numbered from 1, and keyImages and keyShields are indexed by key number - 1.
        QLabel *image = w->keyImages.at(key - 1);
        // Shown first, so that the hover's hiding of it is visible.
        image->show();
        // Key 6 carries the left home-row mark and key 10 the right one; other keys have no mark.
        QLabel *mark = key == 6 ? w->ui->underscore_left : key == 10 ? w->ui->underscore_right : nullptr;
        const Snapshot before = snapshot();

        enter(w->keyShields.at(key - 1));

        QStringList expected;
        // Both characters of the key get their cell background, cell text and legend changed. For
        // key 1 these are r22 and r55.
        for (int n : {lower, upper}) {
            const QString r = QStringLiteral("r%1").arg(n);
            // The cell background keeps its radius and takes the mouseover background, without the
            // border.
            QCOMPARE(sheet(r + "bg"), frag::cellRadius + over::bg);
            QCOMPARE(sheet(r), over::russian + fontOf(n));
            QCOMPARE(sheet(r + "_2"), over::russian + fontOf(n));
            expected << r << r + "bg" << r + "_2";
        }
        // The English legend of the key, r<key>_3, takes the English mouseover colour.
        QCOMPARE(sheet(QStringLiteral("r%1_3").arg(key)), over::english + frag::englishFont);
        // The key background takes both the mouseover background and the mouseover border.
        QCOMPARE(sheet(QStringLiteral("bg%1").arg(key)), frag::keyRadius + over::bg + over::border);
        QVERIFY(image->isHidden());
        expected << QStringLiteral("r%1_3").arg(key) << QStringLiteral("bg%1").arg(key)
                 << QStringLiteral("img%1 visibility").arg(key);
        if (mark) {
            QCOMPARE(mark->styleSheet(), over::english + frag::englishFont);
            expected << mark->objectName();
        }
        // A letter key shows the place of its letter in the alphabet; the
        // other keys clear the readout and keep the number.
        if (lower <= 33) {
            // For key 1 the unshifted character is 22, so the readout becomes "Letter-number: 22"
            // and letterNumberText becomes "22".
            QCOMPARE(w->ui->letterOfAlphabet2->text(), kReadout + QString::number(lower));
            QCOMPARE(w->letterNumberText, QString::number(lower));
            expected << "letterNumberText";
        } else {
            QCOMPARE(w->ui->letterOfAlphabet2->text(), QString());
            QCOMPARE(w->letterNumberText, QStringLiteral("99"));
        }
        // The readout label counts as changed on every key: it either gets a new number or is
        // cleared from the sentinel "99".
        expected << "readout";
        expected.sort();
        // The whole list must match, so any sheet, visibility or field not named above must stay
        // unchanged.
        QCOMPARE(snapshot().differences(before), expected);

        // Leaving gives both characters their resting look back; the
        // readout and the current character stay.
        const QString readout = w->ui->letterOfAlphabet2->text();
        leave(w->keyShields.at(key - 1));
        // Compared with the fixture's resting look for each character on this key.
        QCOMPARE(lookOf(*w, lower, key), restingLook(lower));
        QCOMPARE(lookOf(*w, upper, key), restingLook(upper));
        if (mark)
            QCOMPARE(mark->styleSheet(), restingLegend());
        QCOMPARE(w->ui->letterOfAlphabet2->text(), readout);
        // Entering and leaving a key never moves the current character; characterMouseover shows
        // that entering a cell does.
        QCOMPARE(w->currentCharIndex, 5);
        // No sound is played by hovering over a key.
        QVERIFY(th::playedSounds().isEmpty());
    }

    // Leaving a key gives its two characters back one after the other: the
    // shifted one first on every key but T, which gives the unshifted one
    // back first. A character's restore starts with its ABC bar cell
    // background, so the order shows in the order in which the two cell
    // backgrounds change.
    void leaveRestoresInKeyOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const KeyRow &k : kKeys) {
            // Key 20 is T, the one key that gives its unshifted character back first.
            const bool lowerFirst = k.key == 20;
            const int first = lowerFirst ? k.unshifted : k.shifted;
            const int second = lowerFirst ? k.shifted : k.unshifted;
            // The two expected names are the cell backgrounds, r<n>bg, in restore order.
            QTest::addRow("key %d %s", k.key, k.name)
                << k.key << QStringLiteral("r%1bg").arg(first) << QStringLiteral("r%1bg").arg(second);
        }
    }

    void leaveRestoresInKeyOrder()
    {
        QFETCH(int, key);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QLabel *shield = w->keyShields.at(key - 1);
        // Entered first so that both cell backgrounds hold mouseover sheets, and the leave has
        // something to change.
        enter(shield);
        // Built after the Enter, so only the changes made by the leave are recorded.
        StyleChangeOrder order({widget(first), widget(second)});
        leave(shield);
        // Exactly these two names in this order, so each cell background changed once during the
        // leave.
        QCOMPARE(order.names, (QStringList{first, second}));
        QCOMPARE(sheet(first), restingCell());
        QCOMPARE(sheet(second), restingCell());
    }

    // The look with the window's own starting fragments.
    void keyMouseoverWithStartingLook()
    {
        // A fresh window on which init() has not run, so its own starting fragments are in force.
        auto fresh = th::makeMainWindow();
        enter(fresh->keyShields.at(0));
        // The expected background fragment, built with the regionLooks helper.
        const QString gold = regionLooks::background(3, 1, "gold", "gold", ".5");
        // Key 1's unshifted character is 22, so the readout shows 22.
        QCOMPARE(fresh->ui->letterOfAlphabet2->text(), kReadout + "22");
        // The shifted character's cell and legend keep a font-family tail, while the unshifted
        // one's have none, as the next lines show.
        QCOMPARE(fresh->ui->r55->styleSheet(), QStringLiteral(" color: blue; font-family: Arial Unicode MS;"));
        QCOMPARE(fresh->ui->r55_2->styleSheet(), QStringLiteral(" color: blue; font-family: Arial Unicode MS;"));
        QCOMPARE(fresh->ui->r22->styleSheet(), QStringLiteral(" color: blue; "));
        QCOMPARE(fresh->ui->r22_2->styleSheet(), QStringLiteral(" color: blue; "));
        QCOMPARE(fresh->ui->r1_3->styleSheet(), QStringLiteral(" color: blue; font-family: Calibri;"));
        QCOMPARE(fresh->ui->r22bg->styleSheet(), "border-radius: 10px;" + gold);
        QCOMPARE(fresh->ui->r55bg->styleSheet(), "border-radius: 10px;" + gold);
        QCOMPARE(fresh->ui->bg1->styleSheet(), "border-radius: 10px;" + gold);
        QVERIFY(fresh->ui->img1->isHidden());

        // Entering a cell rather than a shield: the readout follows the cell, and the key it sits
        // on, key 6, takes the key look.
        enter(fresh->ui->r1);
        QCOMPARE(fresh->ui->letterOfAlphabet2->text(), kReadout + "1");
        // The cell font fragment is added only for a cell hover; compare the key hover above,
        // where r22 has no font.
        QCOMPARE(fresh->ui->r1->styleSheet(), QStringLiteral(" color: blue;  font: 13.5pt; "));
        QCOMPARE(fresh->ui->r1_2->styleSheet(), QStringLiteral(" color: blue;  font: 13.25pt 'arial unicode ms'; "));
        QCOMPARE(fresh->ui->r6_3->styleSheet(), QStringLiteral(" color: blue; font-family: Calibri;"));
        QCOMPARE(fresh->ui->bg6->styleSheet(), "border-radius: 10px;" + gold);
        // Character 34 shows both the cell font fragment and its own font-family tail.
        enter(fresh->ui->r34);
        QCOMPARE(fresh->ui->r34->styleSheet(),
                 QStringLiteral(" color: blue;  font: 13.5pt; font-family: Arial Unicode MS;"));
    }

    // ---- the mouseover look of a character ---------------------------------

    void characterMouseover_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("twin");
        // One row per typed character from the fixture, with its number, its key and its twin (the
        // other character on the same key).
        for (const Typed &t : allTyped())
            QTest::addRow("r%d", t.number) << t.number << t.key << t.twin;
    }

    void characterMouseover()
    {
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, twin);
        // A sentinel readout that a non-letter must leave in letterNumberText.
        w->letterNumberText = QStringLiteral("99");
        w->ui->letterOfAlphabet2->setText(kReadout + "99");
        QLabel *image = w->keyImages.at(key - 1);
        image->show();
        const QString r = QStringLiteral("r%1").arg(number);
        // The twin's full look is taken before the Enter, to show later that only the entered
        // character was touched.
        const Look twinBefore = lookOf(*w, twin, key);
        const Snapshot before = snapshot();

        // Cells are indexed by character number - 1.
        enter(w->abcCells.at(number - 1));

        QCOMPARE(sheet(r + "bg"), frag::cellRadius + over::bg);
        // Unlike a key hover, the cell and the legend each get their own font fragment between the
        // colour and the character's font.
        QCOMPARE(sheet(r), over::russian + over::cellFont + fontOf(number));
        QCOMPARE(sheet(r + "_2"), over::russian + over::legendFont + fontOf(number));
        QCOMPARE(sheet(QStringLiteral("r%1_3").arg(key)), over::english + frag::englishFont);
        QCOMPARE(sheet(QStringLiteral("bg%1").arg(key)), frag::keyRadius + over::bg + over::border);
        QVERIFY(image->isHidden());
        // The current character becomes the entered one, with a zero-based index.
        QCOMPARE(w->currentCharIndex, number - 1);
        // Only the entered character: its twin and the home-row marks stay.
        QCOMPARE(lookOf(*w, twin, key).cell, twinBefore.cell);
        QCOMPARE(lookOf(*w, twin, key).cellBg, twinBefore.cellBg);
        QCOMPARE(lookOf(*w, twin, key).russian, twinBefore.russian);
        QStringList expected{r, r + "bg", r + "_2", QStringLiteral("r%1_3").arg(key), QStringLiteral("bg%1").arg(key),
                             QStringLiteral("img%1 visibility").arg(key), "readout"};
        // The character's place in the alphabet. A value of 0 or less means it is not a letter:
        // character 67 gives an empty readout, as characterReadout shows.
        const int letter = strovic::layout::alphabetNumber(number - 1);
        if (letter > 0) {
            QCOMPARE(w->ui->letterOfAlphabet2->text(), kReadout + QString::number(letter));
            expected << "letterNumberText";
        } else {
            QCOMPARE(w->ui->letterOfAlphabet2->text(), QString());
            QCOMPARE(w->letterNumberText, QStringLiteral("99"));
        }
        // For character 1 the new index is 0, which is also what the snapshot taken after init()
        // held, so no difference is reported.
        if (number != 1)
            expected << "currentCharIndex";
        expected.sort();
        QCOMPARE(snapshot().differences(before), expected);

        const QString readout = w->ui->letterOfAlphabet2->text();
        leave(w->abcCells.at(number - 1));
        // Leaving restores the entered character only. The twin must come back exactly as it was
        // before the Enter, not merely in its resting look.
        QCOMPARE(lookOf(*w, number, key), restingLook(number));
        QCOMPARE(lookOf(*w, twin, key), twinBefore);
        QCOMPARE(w->ui->letterOfAlphabet2->text(), readout);
        // The index set by the Enter stays after the Leave.
        QCOMPARE(w->currentCharIndex, number - 1);
    }

    // The readout counts both cases of a letter alike.
    void characterReadout_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("readout");
        // Cases count alike: 1 and 34 both give 1, since the uppercase letters start at 34. 46
        // gives 46 - 33 = 13.
        QTest::newRow("а") << 1 << "1";
        QTest::newRow("А") << 34 << "1";
        QTest::newRow("Л") << 46 << "13";
        QTest::newRow("я") << 33 << "33";
        QTest::newRow("Я") << 66 << "33";
        QTest::newRow("ё") << 7 << "7";
        // Characters 67 and 94 are not letters, so the readout is cleared.
        QTest::newRow("1") << 67 << "";
        QTest::newRow("/") << 94 << "";
    }

    void characterReadout()
    {
        QFETCH(int, number);
        QFETCH(QString, readout);
        enter(w->abcCells.at(number - 1));
        // An empty expected value means the label text itself is empty, without the prefix.
        QCOMPARE(w->ui->letterOfAlphabet2->text(), readout.isEmpty() ? QString() : kReadout + readout);
    }

    // The key image under the pointer shows the Mouseover picture only while
    // one is chosen, and the restore hides it again.
    void mouseoverImage_data()
    {
        QTest::addColumn<QString>("watched");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("shown");
        for (const char *watched : {"shield6", "r1", "r34", "shield47", "r94"}) {
            // shield47 is key 47, and r94 sits on key 42. The other three watched widgets,
            // shield6, r1 and r34, all belong to key 6.
            const int key = QByteArray(watched) == "shield47" ? 47 : QByteArray(watched) == "r94" ? 42 : 6;
            // The chosen flag takes three values: "1" shows the picture, while "0" and the value
            // of a never-made choice do not.
            QTest::addRow("%s chosen", watched) << QString::fromLatin1(watched) << key << "1" << true;
            QTest::addRow("%s cleared", watched) << QString::fromLatin1(watched) << key << "0" << false;
            QTest::addRow("%s never chosen", watched) << QString::fromLatin1(watched) << key << "" << false;
        }
    }

    void mouseoverImage()
    {
        QFETCH(QString, watched);
        QFETCH(int, key);
        QFETCH(QString, flag);
        QFETCH(bool, shown);
        w->mouseoverImage.chosen = flag;
        QLabel *image = w->keyImages.at(key - 1);
        // The image starts in the state opposite to the expected one, so the check below shows
        // that the Enter either showed it or hid it.
        image->setVisible(!shown);
        enter(widget(watched));
        QCOMPARE(!image->isHidden(), shown);
        // A shown image plays the window's mouseoverImage movie itself, so the pointer is
        // compared.
        if (shown)
            QCOMPARE(image->movie(), &w->mouseoverImage.movie);
        leave(widget(watched));
        // The restore always hides the image, whatever the flag was.
        QVERIFY(image->isHidden());
    }

    // Leaving a key gives finished characters their finished look and the
    // character to type its golden highlight.
    void leaveRestoresFinishedAndHighlight_data()
    {
        QTest::addColumn<QString>("watched");
        QTest::newRow("shield") << "shield6";
        QTest::newRow("cell") << "r1";
    }

    void leaveRestoresFinishedAndHighlight()
    {
        QFETCH(QString, watched);
        // Marks character 1 as finished. isKeyPressed is indexed by character number - 1.
        w->isKeyPressed[0] = true;
        enter(widget(watched));
        QCOMPARE(sheet("r1bg"), frag::cellRadius + over::bg);
        leave(widget(watched));
        // After a leave a finished character gets the finished look, not the resting one.
        QCOMPARE(sheet("r1bg"), finishedCell());
        QCOMPARE(sheet("r1"), finishedLetter(1));

        w->isKeyPressed[0] = false;
        w->goldenHighlightOn = true;
        // With the golden highlight on and "а" as the text to match, character 1, on key 6, is the
        // one to type.
        w->ui->leMatch->setText(QStringLiteral("а"));
        enter(widget(watched));
        QCOMPARE(sheet("bg6"), frag::keyRadius + over::bg + over::border);
        leave(widget(watched));
        // Key 6's background, character 1 and key 6's legend all take the highlight look, instead
        // of the resting one, after the leave.
        QCOMPARE(sheet("bg6"), highlightKey());
        QCOMPARE(sheet("r1"), highlightLetter(1));
        QCOMPARE(sheet("r6_3"), highlightLegend());
    }

    // The special keys have no mouseover look.
    void captionsShowNoMouseover()
    {
        // The snapshot also covers the readout and the sounds, so the captions must not touch
        // either of them.
        const Snapshot before = snapshot();
        for (const char *caption : kCaptions) {
            enter(widget(QString::fromLatin1(caption)));
            leave(widget(QString::fromLatin1(caption)));
        }
        QCOMPARE(snapshot().differences(before), QStringList());
    }

    // ---- rainbow painting ------------------------------------------------

    void painting_data()
    {
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("both");
        QTest::addColumn<QStringList>("changed");
        // Sorts each expected list, so it can be compared directly with the sorted output of
        // differences().
        auto row = [](const char *name, const char *watched, const char *radio, bool both, QStringList changed) {
            changed.sort();
            QTest::newRow(name) << QString::fromLatin1(watched) << QString::fromLatin1(radio) << both << changed;
        };
        // Through a key.
        row("A background", "shield1", "rainbowBackground", false, {"bg1", "r22bg", "r55bg"});
        // A border paint reaches only the key background, since cells have no painted border.
        row("A border", "shield1", "rainbowBorder", false, {"bg1"});
        // With both checked, the background and border paints come on top of the chosen English
        // target.
        row("A both english", "shield1", "rainbowEnglish", true, {"bg1", "r22bg", "r55bg", "r1_3"});
        row("A both uppercase", "shield1", "rainbowUppercase", true, {"bg1", "r22bg", "r55bg", "r55_2", "r55"});
        row("A lowercase", "shield1", "rainbowLowercase", false, {"r22_2", "r22"});
        row("A uppercase", "shield1", "rainbowUppercase", false, {"r55_2", "r55"});
        row("A english", "shield1", "rainbowEnglish", false, {"r1_3"});
        // No target radio checked, so nothing is painted.
        row("A no target", "shield1", "", false, {});
        // The home-row keys also paint their mark when the English text is painted.
        row("F english", "shield6", "rainbowEnglish", false, {"r6_3", "underscore_left"});
        row("J english", "shield10", "rainbowEnglish", false, {"r10_3", "underscore_right"});
        // Z is key 26, with characters 33 and 66. Each of its paints also reaches one aKeysMap
        // sample: 5 for background and border, 4 for English, 3 for lowercase, 2 for uppercase.
        row("Z background", "shield26", "rainbowBackground", false, {"bg26", "r33bg", "r66bg", "aKeysMap5"});
        row("Z border", "shield26", "rainbowBorder", false, {"bg26", "aKeysMap5"});
        row("Z english", "shield26", "rainbowEnglish", false, {"r26_3", "aKeysMap4"});
        row("Z lowercase", "shield26", "rainbowLowercase", false, {"r33_2", "r33", "aKeysMap3"});
        row("Z uppercase", "shield26", "rainbowUppercase", false, {"r66_2", "r66", "aKeysMap2"});
        // Key 28 carries characters 67 and 79 and has no sample label.
        row("1 lowercase", "shield28", "rainbowLowercase", false, {"r67_2", "r67"});
        row("1 uppercase", "shield28", "rainbowUppercase", false, {"r79_2", "r79"});
        row("slash both", "shield47", "rainbowBorder", true, {"bg47", "r91bg", "r93bg"});
        // On a special key, English paints the caption label itself, background and border paint
        // its bg<Name> widget, and the two letter cases paint nothing.
        row("Spacebar english", "labelSpacebar", "rainbowEnglish", false, {"labelSpacebar"});
        row("Spacebar background", "labelSpacebar", "rainbowBackground", false, {"bgSpacebar"});
        row("Spacebar lowercase", "labelSpacebar", "rainbowLowercase", false, {});
        row("Spacebar uppercase", "labelSpacebar", "rainbowUppercase", false, {});
        row("CapsLock border", "labelCapsLock", "rainbowBorder", false, {"bgCapsLock"});
        row("BackSpace both", "labelBackSpace", "rainbowEnglish", true, {"bgBackSpace", "labelBackSpace"});
        row("Tab background", "labelTab", "rainbowBackground", false, {"bgTab"});
        // Through a cell.
        row("а background", "r1", "rainbowBackground", false, {"bg6", "r1bg", "r34bg"});
        row("А background", "r34", "rainbowBackground", false, {"bg6", "r1bg", "r34bg"});
        row("а border", "r1", "rainbowBorder", false, {"bg6"});
        row("а both lowercase", "r1", "rainbowLowercase", true, {"bg6", "r1bg", "r34bg", "r1_2", "r1"});
        row("а lowercase", "r1", "rainbowLowercase", false, {"r1_2", "r1"});
        // Through a cell, a case target paints only when it matches the entered character's case.
        row("А lowercase", "r34", "rainbowLowercase", false, {});
        row("А uppercase", "r34", "rainbowUppercase", false, {"r34_2", "r34"});
        // The English target painted through a cell changes nothing in these rows, except through
        // r61, which paints key 41's legend.
        row("а english", "r1", "rainbowEnglish", false, {});
        row("Ъ english", "r61", "rainbowEnglish", false, {"r41_3"});
        row("ъ english", "r28", "rainbowEnglish", false, {});
        row("я background", "r33", "rainbowBackground", false, {"bg26", "r33bg", "r66bg", "aKeysMap5"});
        row("Я border", "r66", "rainbowBorder", false, {"bg26", "aKeysMap5"});
        row("я lowercase", "r33", "rainbowLowercase", false, {"r33_2", "r33", "aKeysMap3"});
        row("Я uppercase", "r66", "rainbowUppercase", false, {"r66_2", "r66", "aKeysMap2"});
        row("1 cell lowercase", "r67", "rainbowLowercase", false, {"r67_2", "r67"});
        row("! cell uppercase", "r79", "rainbowUppercase", false, {"r79_2", "r79"});
        row(", background", "r93", "rainbowBackground", false, {"bg47", "r91bg", "r93bg"});
        // Character 92 sits on key 42 with character 94.
        row("backslash background", "r92", "rainbowBackground", false, {"bg42", "r92bg", "r94bg"});
        row("а no target", "r1", "", false, {});
    }

    void painting()
    {
        QFETCH(QString, watched);
        QFETCH(QString, radio);
        QFETCH(bool, both);
        QFETCH(QStringList, changed);
        // Runs twice: once with only the plain picker open and once with only the gradient picker
        // open. init() resets the window before each pass.
        for (const auto &dialogs : {std::make_pair(true, false), std::make_pair(false, true)}) {
            init();
            setPaintTarget(radio, both);
            w->englishTextStyle = paint::english;
            w->lowercaseTextStyle = paint::lower;
            w->uppercaseTextStyle = paint::upper;
            openRainbowDialogs(dialogs.first, dialogs.second);
            Snapshot before = snapshot();
            enter(widget(watched));
            Snapshot after = snapshot();
            QStringList diff = after.differences(before);
            // The paint entries are checked in paintingWritesTheStyleArrays, so here only sheets
            // and visibility are compared.
            diff.removeAll(QStringLiteral("paint arrays"));
            QCOMPARE(diff, changed);

            // A key sheet is composed from the key's background and border entries. The part not
            // painted keeps the olive value from init(): "A border" expects keyRadius + oldBg +
            // the border brush.
            const bool bgPainted = both || radio == "rainbowBackground";
            const bool borderPainted = both || radio == "rainbowBorder";
            const QString keySheet = frag::keyRadius + (bgPainted ? paint::bg : paint::oldBg)
                + (borderPainted ? paint::border : paint::oldBorder);
            for (const QString &name : changed) {
                const QString value = sheet(name);
                // Checked before the "bg" suffix, so names such as bgSpacebar go here, while r22bg
                // falls to the cell branch below.
                if (name.startsWith("bg") || name == "aKeysMap5")
                    QCOMPARE(value, keySheet);
                else if (name.endsWith("bg"))
                    QCOMPARE(value, frag::cellRadius + paint::bg);
                else if (name.endsWith("_3") || name.startsWith("label") || name.startsWith("underscore"))
                    QCOMPARE(value, paint::english + frag::englishFont);
                else if (name == "aKeysMap4")
                    QCOMPARE(value, paint::transparent + paint::english + frag::englishFont);
                else if (name == "aKeysMap3")
                    QCOMPARE(value, paint::transparent + paint::lower + frag::lowerFont);
                else if (name == "aKeysMap2")
                    QCOMPARE(value, paint::transparent + paint::upper + frag::upperFont);
                else
                    QCOMPARE(value, (isLowerName(name) ? paint::lower : paint::upper) + fontOf(
                                        name.mid(1).section('_', 0, 0).toInt()));
            }

            // Painting again changes nothing more; leaving does nothing.
            enter(widget(watched));
            // A second Enter on the same widget changes nothing more, and the Leave restores
            // nothing, so painted sheets stay.
            QCOMPARE(snapshot().differences(after), QStringList());
            leave(widget(watched));
            QCOMPARE(snapshot().differences(after), QStringList());
        }
    }

    // The entries written for the painted key, by key number - 1 (the
    // special keys in key-number order) and by character index.
    void paintingWritesTheStyleArrays_data()
    {
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("entry");
        // The per-key entries are indexed by key number - 1, so key A writes entry 0.
        QTest::newRow("A background") << "shield1" << "rainbowBackground" << 0;
        QTest::newRow("A border") << "shield1" << "rainbowBorder" << 0;
        QTest::newRow("A english") << "shield1" << "rainbowEnglish" << 0;
        // The character entries are indexed by character number - 1: A's lowercase is character
        // 22, giving 21, and its uppercase is character 55, giving 54.
        QTest::newRow("A lowercase") << "shield1" << "rainbowLowercase" << 21;
        QTest::newRow("A uppercase") << "shield1" << "rainbowUppercase" << 54;
        // The special keys follow the 47 letter keys, in this order: BackSpace 47, Tab 48,
        // CapsLock 49, Enter 50, ShiftLeft 51, ShiftRight 52, Spacebar 53.
        QTest::newRow("BackSpace background") << "labelBackSpace" << "rainbowBackground" << 47;
        QTest::newRow("Tab border") << "labelTab" << "rainbowBorder" << 48;
        QTest::newRow("CapsLock english") << "labelCapsLock" << "rainbowEnglish" << 49;
        QTest::newRow("Enter background") << "labelEnter" << "rainbowBackground" << 50;
        QTest::newRow("ShiftLeft english") << "labelShiftLeft" << "rainbowEnglish" << 51;
        QTest::newRow("ShiftRight english") << "labelShiftRight" << "rainbowEnglish" << 52;
        QTest::newRow("Spacebar english") << "labelSpacebar" << "rainbowEnglish" << 53;
        // Through a cell the key entry is still used: character 1 sits on key 6, giving entry 5.
        // r61 paints key 41's legend, giving entry 40.
        QTest::newRow("а cell background") << "r1" << "rainbowBackground" << 5;
        QTest::newRow("а cell lowercase") << "r1" << "rainbowLowercase" << 0;
        QTest::newRow("Ъ cell english") << "r61" << "rainbowEnglish" << 40;
        QTest::newRow("/ cell uppercase") << "r94" << "rainbowUppercase" << 93;
    }

    void paintingWritesTheStyleArrays()
    {
        QFETCH(QString, watched);
        QFETCH(QString, radio);
        QFETCH(int, entry);
        setPaintTarget(radio, false);
        w->englishTextStyle = paint::english;
        w->lowercaseTextStyle = paint::lower;
        w->uppercaseTextStyle = paint::upper;
        // Paint mode comes from the plain picker. The target is a single radio, without both.
        openRainbowDialogs(true, false);
        const Snapshot before = snapshot();
        enter(widget(watched));

        // The expected arrays start all olive and get exactly one painted entry, so comparing
        // whole arrays also proves that nothing else was written.
        std::array<strovic::WatchedText, quorvane::keyCount> bg, border, english;
        bg.fill(paint::oldBg);
        border.fill(paint::oldBorder);
        english.fill(paint::oldText);
        std::array<strovic::WatchedText, quorvane::characterCount> letters;
        letters.fill(paint::oldText);
        const std::size_t e = std::size_t(entry);
        if (radio == "rainbowBackground")
            bg[e] = paint::bg;
        else if (radio == "rainbowBorder")
            border[e] = paint::border;
        else if (radio == "rainbowEnglish")
            english[e] = paint::english;
        else
            letters[e] = radio == "rainbowLowercase" ? paint::lower : paint::upper;
        // Whole arrays are compared, so a stray write to any other entry fails here.
        QVERIFY(w->rainbowKeyBgSheets == bg);
        QVERIFY(w->rainbowKeyBorderSheets == border);
        QVERIFY(w->rainbowEnglishTextStyles == english);
        QVERIFY(w->rainbowLetterTextStyles == letters);
        // Painting leaves the current character and the readout alone.
        QCOMPARE(w->currentCharIndex, before.current);
        QCOMPARE(w->ui->letterOfAlphabet2->text(), before.readout);
    }

    void paintingTheHomeRowMarks()
    {
        setPaintTarget(QStringLiteral("rainbowEnglish"), false);
        w->englishTextStyle = paint::english;
        openRainbowDialogs(true, false);
        // keyShields.at(5) is key 6, which carries the left mark. Only the left mark's style is
        // written, and the right one keeps its olive value.
        enter(w->keyShields.at(5));
        QCOMPARE(w->rainbowUnderscoreLeftTextStyle, paint::english);
        QCOMPARE(w->rainbowUnderscoreRightTextStyle, paint::oldText);
        // Key 10, at index 9, writes the right mark's style.
        enter(w->keyShields.at(9));
        QCOMPARE(w->rainbowUnderscoreRightTextStyle, paint::english);
    }

    // Paint mode lasts while either dialog is open; then the mouseover look
    // is back.
    void paintModeFollowsTheDialogs()
    {
        setPaintTarget(QStringLiteral("rainbowBackground"), false);
        // Both dialogs are open; closing either one alone must keep paint mode.
        openRainbowDialogs(true, true);
        enter(w->keyShields.at(0));
        QCOMPARE(sheet("bg1"), frag::keyRadius + paint::bg + paint::oldBorder);
        w->rainbowPickerOpen = false;
        enter(w->keyShields.at(1));
        QCOMPARE(sheet("bg2"), frag::keyRadius + paint::bg + paint::oldBorder);
        // Painting writes no readout, so the readout stays empty.
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QString());
        leave(w->keyShields.at(1));
        // In paint mode, a leave does not restore a painted key.
        QCOMPARE(sheet("bg2"), frag::keyRadius + paint::bg + paint::oldBorder);

        w->rainbowGradPickerOpen = false;
        enter(w->keyShields.at(2));
        // With both dialogs closed the mouseover look is back, and it writes no paint entry: entry
        // 2 stays olive.
        QCOMPARE(sheet("bg3"), frag::keyRadius + over::bg + over::border);
        QCOMPARE(w->rainbowKeyBgSheets[2], paint::oldBg);
        leave(w->keyShields.at(2));
        // Leaving restores the resting look, not the painted sheet that bg3 had no part in.
        QCOMPARE(sheet("bg3"), restingKey());
        // Outside paint mode the captions paint nothing.
        enter(w->ui->labelSpacebar);
        // Entry 53 is the Spacebar's, and it stays olive.
        QCOMPARE(w->rainbowKeyBgSheets[53], paint::oldBg);
    }

    // ---- sound samples ---------------------------------------------------

    void soundPreviews_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("path");
        for (const auto &preview : kSoundPreviews)
            QTest::newRow(preview[0]) << QString::fromLatin1(preview[0]) << QString::fromLatin1(preview[1]);
        // The uploaded-audio labels play whatever file the window holds, which is the silence path
        // here. init() does not reset these lists.
        QTest::newRow("playUploadedAudio") << "playUploadedAudio" << quorvane::silencePath;
        QTest::newRow("playUploadedAudioPulse") << "playUploadedAudioPulse" << quorvane::silencePath;
    }

    // Each entry plays the sound once; leaving plays nothing.
    void soundPreviews()
    {
        QFETCH(QString, label);
        QFETCH(QString, path);
        enter(widget(label));
        // Exactly one play on Enter. Leave adds nothing, and a second Enter adds the same path
        // again.
        QCOMPARE(th::playedSounds(), QStringList{path});
        leave(widget(label));
        QCOMPARE(th::playedSounds(), QStringList{path});
        enter(widget(label));
        QCOMPARE(th::playedSounds(), QStringList({path, path}));
    }

    void uploadedPreviewsPlayTheFirstChosenFile()
    {
        // Only the first file of each list is played.
        w->uploadedAudio = QStringList{"/tmp/first.wav", "/tmp/second.wav"};
        w->uploadedAudioPulse = QStringList{"/tmp/boom.wav"};
        enter(w->ui->playUploadedAudio);
        enter(w->ui->playUploadedAudioPulse);
        QCOMPARE(th::playedSounds(), QStringList({"/tmp/first.wav", "/tmp/boom.wav"}));
        // The lists go back to the silence path because the window is shared and init() does not
        // reset them. soundPreviews expects that path.
        w->uploadedAudio = QStringList{QString(quorvane::silencePath)};
        w->uploadedAudioPulse = QStringList{QString(quorvane::silencePath)};
    }

    // ---- tab labels ------------------------------------------------------

    void tabHover_data()
    {
        QTest::addColumn<int>("tab");
        // One row per tab label, labelTab1 to labelTab10.
        for (int tab = 1; tab <= 10; ++tab)
            QTest::addRow("labelTab%d", tab) << tab;
    }

    void tabHover()
    {
        QFETCH(int, tab);
        QLabel *label = static_cast<QLabel *>(widget(QStringLiteral("labelTab%1").arg(tab)));
        // Odd and even tabs have different hover and rest sheets.
        const bool odd = tab % 2 == 1;
        // Some other tab is the selected one, so this tab hovers normally.
        const int other = tab == 1 ? 2 : 1;
        w->tabSelected.fill(QStringLiteral("0"));
        w->tabSelected[std::size_t(other - 1)] = QStringLiteral("1");
        // A foreign sheet, so that both the Enter and the Leave must visibly replace it.
        label->setStyleSheet(QStringLiteral("color: red;"));

        enter(label);
        QCOMPARE(label->styleSheet(), odd ? w->oddTabHoverSheet : w->evenTabHoverSheet);
        leave(label);
        QCOMPARE(label->styleSheet(), odd ? w->oddTabSheet : w->evenTabSheet);

        // The selected tab keeps its look.
        w->tabSelected.fill(QStringLiteral("0"));
        w->tabSelected[std::size_t(tab - 1)] = QStringLiteral("1");
        label->setStyleSheet(w->selectedTabSheet);
        enter(label);
        QCOMPARE(label->styleSheet(), w->selectedTabSheet);
        leave(label);
        QCOMPARE(label->styleSheet(), w->selectedTabSheet);
        QCOMPARE(w->tabSelected[std::size_t(tab - 1)], QStringLiteral("1"));
    }

    void tabHoverSheetsAsStarted()
    {
        // The lengths of the hover sheets as the window starts, checked before their text is used
        // below.
        QCOMPARE(w->oddTabHoverSheet.size(), 89);
        QCOMPARE(w->evenTabHoverSheet.size(), 79);
        // Tab 4 is selected and tab 5 is odd, so it takes the odd hover sheet, shown here with its
        // red background.
        w->tabSelected = {"0", "0", "0", "1", "0", "0", "0", "0", "0", "0"};
        enter(w->ui->labelTab5);
        QCOMPARE(w->ui->labelTab5->styleSheet(),
                 QStringLiteral("border: 3px solid purple; background-color: rgb(170, 0, 0);  "
                                "font: 10pt 'MS Shell Dlg 2';"));
        // Once another tab is chosen the former one lights up again.
        w->tabSelected = {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        enter(w->ui->labelTab4);
        QCOMPARE(w->ui->labelTab4->styleSheet(),
                 QStringLiteral("border: 3px solid purple; background-color: blue;  font: 10pt 'MS Shell Dlg 2';"));
        leave(w->ui->labelTab4);
        QCOMPARE(w->ui->labelTab4->styleSheet(),
                 QStringLiteral("border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';"));
    }

    // ---- border-width spin boxes -----------------------------------------

    void spinBoxFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hadFocus");
        // Each spin box runs twice: once without focus and once already focused before the Enter.
        for (const char *name : {"spinBox1", "spinBox2", "spinBox3", "spinBox4", "spinBox5", "spinBox27"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s focused before", name) << QString::fromLatin1(name) << true;
        }
    }

    void spinBoxFocus()
    {
        QFETCH(QString, name);
        QFETCH(bool, hadFocus);
        QSpinBox *spin = th::find<QSpinBox>(w->centralWidget(), name);
        // The spin box and every ancestor are enabled, since a disabled widget cannot take focus.
        for (QWidget *p = spin; p; p = p->parentWidget())
            p->setEnabled(true);
        // Focus moves (with its events) only in the active window.
        if (!w->isVisible()) {
            w->show();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        }
        // Focus starts on the window, so in the unfocused rows the Enter is what moves it.
        w->setFocus();
        if (hadFocus)
            spin->setFocus(Qt::OtherFocusReason);
        QCOMPARE(w->focusWidget() == spin, hadFocus);

        // The spin box hands its focus on to its line edit.
        struct Reason : QObject {
            QWidget *spin = nullptr;
            Qt::FocusReason reason = Qt::NoFocusReason;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                QWidget *widget = qobject_cast<QWidget *>(object);
                if (event->type() == QEvent::FocusIn && (widget == spin || spin->isAncestorOf(widget)))
                    reason = static_cast<QFocusEvent *>(event)->reason();
                return false;
            }
        } focusIn;
        focusIn.spin = spin;
        // Installed on the application, because the focus event goes to the spin box's child line
        // edit rather than to the spin box, and only an application filter sees both.
        qApp->installEventFilter(&focusIn);
        // Entering gives focus to the spin box.
        enter(spin);
        qApp->removeEventFilter(&focusIn);
        QCOMPARE(w->focusWidget(), spin);
        // When the spin box already had focus, no new FocusIn need arrive, so the reason is
        // checked only when focus actually moved.
        if (!hadFocus)
            QCOMPARE(focusIn.reason, Qt::MouseFocusReason);
        // Leaving takes the focus away again, so neither the spin box nor any widget the window
        // reports as focused is the spin box.
        leave(spin);
        QVERIFY(!spin->hasFocus());
        QVERIFY(w->focusWidget() != spin);
    }

    // ---- display-mode words ----------------------------------------------

    void displayModeWords_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("overSheet");
        QTest::addColumn<QString>("awaySheet");
        // The expected sheets differ in their spaces from row to row and are compared exactly.
        QTest::newRow("None") << "rcNone" << "none" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                              << " color:black;  font: 9pt 'MS Shell Dlg 2' ; ";
        QTest::newRow("Russian") << "rcRussian" << "russian2" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                                 << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
        QTest::newRow("English") << "rcEnglish" << "english" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                                 << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
        QTest::newRow("Both") << "rcBoth" << "both" << " color:blue;  font: 9pt 'MS Shell Dlg 2' ; "
                              << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
    }

    void displayModeWords()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(QString, overSheet);
        QFETCH(QString, awaySheet);
        // The box's own sheet is saved to show that the hover changes only the word below it.
        const QString boxSheet = sheet(box);
        enter(widget(box));
        QCOMPARE(sheet(word), overSheet);
        QCOMPARE(sheet(box), boxSheet);
        leave(widget(box));
        QCOMPARE(sheet(word), awaySheet);
        // The word itself is not watched.
        widget(word)->setStyleSheet(QString());
        enter(widget(word));
        QCOMPARE(sheet(word), QString());
    }

    // ---- watched widgets without a reaction --------------------------------

    void quietWidgetsDoNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("painting");
        // 35 quiet widgets and 2 paint states give 70 rows.
        for (const char *name : kQuietWatched)
            for (bool painting : {false, true})
                QTest::addRow("%s%s", name, painting ? " painting" : "") << QString::fromLatin1(name) << painting;
    }

    void quietWidgetsDoNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, painting);
        // English with both is chosen, so in paint mode anything these widgets painted would show
        // up.
        setPaintTarget(QStringLiteral("rainbowEnglish"), true);
        w->englishTextStyle = paint::english;
        openRainbowDialogs(painting, false);
        const Snapshot before = snapshot();
        enter(widget(name));
        leave(widget(name));
        // Entering and then leaving must leave every sheet, visibility, field, sound count, focus
        // and paint entry as it was.
        QCOMPARE(snapshot().differences(before), QStringList());
    }
};

STROVIC_TEST_MAIN(TestHover)
#include "tst_hover.moc"
