// A long seeded stream of what a learner does, on the real main window:
// games of every letter set, order and rule typed with the physical keys
// (US and Russian layout codes, right and wrong), every key effect and
// explosion choice, presses on the option labels, the form's buttons and
// sliders, the panels, the colour dialogs opened, pointed and closed, the
// shadow and colour presets, the key shape and theme files saved and opened
// again. The program's scheduled slots run on a virtual clock, so hours of
// its chains take no waiting; its periodic timers and the toolkit's
// animations keep the same clock, so a seed replays the same stream however
// busy the machine is.
//
// After every batch the window must be back within a fixed number of
// children and animations; at the end, after a last game, every key and ABC
// bar cell is shown in its resting, finished or golden look.
//
// STROVIC_SOAK_SEED and STROVIC_SOAK_EVENTS choose the stream (default:
// seed 20261214, 10000 events); STROVIC_SOAK_SECONDS, when set, makes the
// stream run on until that much time has passed (tools/soak-memory.sh). A
// run longer than five minutes also needs QTEST_FUNCTION_TIMEOUT (in ms),
// or Qt Test ends it. A failure names the seed and the event to replay with.

#include "harness.h"
#include "keys_fixture.h"
#include "looks_fixture.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "virtual_time.h"
#include "wiring.h"
#include "click_routing.h"
#include "file_choice.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QPixmapCache>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

// ---- What a crash leaves behind: the seed and the event it happened at ----

volatile std::uint32_t crashSeed = 0;
volatile std::int64_t crashEvent = -1;

void writeNumber(std::uint64_t n)
{
    char digits[24];
    int i = sizeof digits;
    do {
        digits[--i] = char('0' + n % 10);
        n /= 10;
    } while (n && i > 0);
    ssize_t ignored = write(STDERR_FILENO, digits + i, sizeof digits - i);
    (void)ignored;
}

void writeText(const char *text)
{
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Only what is safe in a signal handler: write(2) and re-raising.
extern "C" void reportCrash(int signal)
{
    writeText("\nsoak: crashed at event ");
    writeNumber(std::uint64_t(crashEvent < 0 ? 0 : crashEvent));
    writeText(" of seed ");
    writeNumber(crashSeed);
    writeText("; replay with STROVIC_SOAK_SEED=");
    writeNumber(crashSeed);
    writeText(" STROVIC_SOAK_EVENTS=");
    writeNumber(std::uint64_t(crashEvent < 0 ? 0 : crashEvent) + 1);
    writeText("\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---- The stream's settings --------------------------------------------------

using vt::envNumber;

constexpr std::uint32_t kDefaultSeed = 20261214;
constexpr int kDefaultEvents = 10000;
// Events between two checks of the window's growth.
constexpr int kBatch = 500;
// Events between two full rounds of the event loop.
constexpr int kRepaintEvery = 50;

// ---- Tables of what the learner does -------------------------------------------

const char *const kDirections[] = {"Forward", "Reverse", "Random"};
const char *const kLetterSets[] = {"Various", "Consonants", "NumberLine", "All"};
const char *const kEffects[] = {"effectNone", "fadeOut", "fadeOutIn"};
const char *const kExplosions[] = {"finishedNone", "explosion", "butterfly", "angryE", "birdsdancing"};
const char *const kPanels[] = {"options", "closeX", "menuColorMadness", "menuPhotos", "menuShadows",
                               "menuGamePlay", "menuFonts", "menuStrovicKeyboard", "menuAudio", "aKeysMap",
                               "lineHighOptions"};
const char *const kShadowPresets[] = {"shadowTh1", "shadowTh2", "shadowTh3", "shadowTh4"};
const char *const kColourPresets[] = {"theme1_Border_function", "theme2_Border_function",
                                      "theme1_Background_function", "theme2_Background_function",
                                      "theme3_Background_function"};
// Buttons of the form the stream never presses: one ends the program, the
// other opens a window of its own. (The font boxes are not pressed either:
// the stream keeps the letter fonts the window starts with, in which the
// last game's looks are compared.)
const char *const kNeverPressed[] = {"pbQuit", "helpButton"};

bool isNeverPressed(const QByteArray &name)
{
    for (const char *never : kNeverPressed) {
        if (name == never)
            return true;
    }
    return false;
}

// The process's resident memory.
long long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int liveAnimations(const QObject &w)
{
    return w.findChildren<QAbstractAnimation *>().size();
}

// How far the window may grow past the children it had when first shown,
// and how many animations may be left alive: what one pass, an opened panel
// and the effects of every key hold at once. A leak of one object per key,
// press or dialog passes these within a batch or two.
constexpr int kChildSlack = 400;
constexpr int kAnimationBound = 120;

// The spacebar's X keycode.
constexpr quint32 kSpaceXKeycode = 65;

// Key backgrounds 0..46 are the character keys; 47..53 the special keys.
constexpr int kCharacterKeys = 47;

using vt::Random;
using vt::SteppedAnimationDriver;
using vt::TimerGate;

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;
    Ui::quorvane *f = nullptr;
    std::unique_ptr<Random> random;
    std::uint32_t seed = kDefaultSeed;
    qint64 eventIndex = -1;
    QTemporaryDir files;
    QString themeAnswer;
    // The controls the stream presses or moves, from the wiring table.
    QList<QAbstractButton *> buttons;
    QList<QAbstractSlider *> sliders;
    QList<QSpinBox *> spinBoxes;
    int baseChildren = 0;
    // A run for a set time reports its resident memory after every batch.
    bool timed = false;
    QElapsedTimer timedClock;
    int firstKeyShape = 0;
    SteppedAnimationDriver *animationDriver = nullptr;
    std::unique_ptr<TimerGate> timers;
    qint64 now = 0;

    // ---- Time ------------------------------------------------------------------

    // Lets `ms` of the soak's time pass, a frame at a time (vt::advance): the
    // scheduled chains run, the window's timers tick (unless `ticking` is
    // off) and the animations move, and the toolkit delivers the calls they
    // queued. The rest of what is posted (repaints above all: a repaint of
    // the whole window costs more than most events) waits for the next full
    // round of the event loop.
    void advance(int ms, bool ticking = true)
    {
        vt::advance(now, ms, ticking ? timers.get() : nullptr, *animationDriver);
    }

    // Brings every finite animation to its end at once, as if its time had
    // passed: an animation that deletes itself when stopped does so now.
    void finishAnimations()
    {
        for (int round = 0; round < 10; ++round) {
            bool any = false;
            for (QAbstractAnimation *a : w->findChildren<QAbstractAnimation *>()) {
                if (a->state() == QAbstractAnimation::Running && a->totalDuration() >= 0) {
                    a->setCurrentTime(a->totalDuration());
                    any = true;
                }
            }
            if (!any)
                return;
            QCoreApplication::processEvents();
        }
    }

    // Everything the program has asked to run later runs: several minutes of
    // virtual time, the animations brought to their ends and the objects
    // deleted later deleted. The periodic timers stand still meanwhile (they
    // would never let the chains' queue run dry while a game is on).
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            advance(30000, false);
            QCoreApplication::processEvents();
            finishAnimations();
            if (strovic::virtualClockPending() == 0)
                break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // ---- Events ----------------------------------------------------------------

    void typeCharacter(int index, bool russianLayout)
    {
        for (const keys::KeyRow &k : keys::kKeys) {
            if (k.unshifted != index + 1 && k.shifted != index + 1)
                continue;
            const bool shift = k.shifted == index + 1;
            const int code = russianLayout ? (shift ? k.ruShiftedCode : k.ruCode) : (shift ? k.usShiftedCode : k.usCode);
            th::sendKey(w.get(), code, keys::shiftIf(shift), QString(), k.xKeycode);
            return;
        }
    }

    // The character the game asks for, or any while none is asked for.
    void typeTarget()
    {
        const int index = w->letters.indexOf(f->leMatch->text());
        typeCharacter(index >= 0 ? index : random->below(quorvane::characterCount), random->chance(30));
        if (f->soft->isChecked() && random->chance(90))
            pressSpace();
    }

    void typeAny() { typeCharacter(random->below(quorvane::characterCount), random->chance(50)); }

    void pressSpace() { th::sendKey(w.get(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), kSpaceXKeycode); }

    void startGame()
    {
        (random->chance(80) ? f->animationOff : f->animationOn)->click();
        th::find<QPushButton>(w.get(), QStringLiteral("pb") + QLatin1String(random->pick(kDirections))
                                           + QLatin1String(random->pick(kLetterSets)))
            ->click();
        (random->chance(50) ? f->strict : f->soft)->click();
        f->start->click();
    }

    void clickNamed(const char *name) { th::find<QAbstractButton>(w.get(), QLatin1String(name))->click(); }

    void pressLabel()
    {
        const strovic::ClickRoute &route = strovic::clickRoutes()[random->below(int(strovic::clickRouteCount()))];
        int labels = 0;
        while (labels < 3 && route.labels[labels])
            ++labels;
        auto *label = th::find<QWidget>(w.get(), QLatin1String(route.labels[random->below(labels)]));
        if (label)
            th::pressAt(w.get(), label, random->chance(90) ? Qt::LeftButton : Qt::RightButton);
    }

    void pressButton() { buttons.at(random->below(buttons.size()))->click(); }

    void moveSlider()
    {
        if (random->chance(75)) {
            QAbstractSlider *s = sliders.at(random->below(sliders.size()));
            s->setValue(s->minimum() + random->below(s->maximum() - s->minimum() + 1));
        } else {
            QSpinBox *s = spinBoxes.at(random->below(spinBoxes.size()));
            s->setValue(s->minimum() + random->below(qMin(s->maximum() - s->minimum(), 50) + 1));
        }
    }

    void colourDialog()
    {
        const int number = 1 + random->below(quorvane::colorDialogCount);
        QVERIFY(QMetaObject::invokeMethod(w.get(), QByteArray("enableColor" + QByteArray::number(number))));
        QColorDialog &dialog = w->colorDialogs[number - 1];
        const int points = random->below(4);
        for (int i = 0; i < points; ++i) {
            dialog.setCurrentColor(QColor(random->below(256), random->below(256), random->below(256),
                                          random->chance(80) ? 255 : random->below(256)));
            advance(random->below(200));
        }
        switch (random->below(3)) {
        case 0:
            dialog.accept();
            break;
        case 1:
            dialog.reject();
            break;
        default:
            dialog.close();
            break;
        }
    }

    void invokeNamed(const char *slot) { QVERIFY(QMetaObject::invokeMethod(w.get(), slot)); }

    void toggleKeyShape()
    {
        QSlider *shape = f->sliderKeyShape;
        shape->setValue(shape->value() == shape->minimum() ? shape->maximum() : shape->minimum());
    }

    void themeRoundTrip()
    {
        const bool keyboard = random->chance(50);
        themeAnswer = files.filePath(keyboard ? QStringLiteral("keyboard theme.txt") : QStringLiteral("paint theme.txt"));
        (keyboard ? f->saveKeyboard : f->savePaint)->click();
        advance(random->below(100));
        (keyboard ? f->openKeyboard : f->openPaint)->click();
        themeAnswer.clear();
    }

    struct Kind {
        int weight;
        const char *name;
        std::function<void(TestSoak &)> run;
    };

    std::vector<Kind> kinds()
    {
        return {
            {40, "type the target", [](TestSoak &t) { t.typeTarget(); }},
            {8, "type any key", [](TestSoak &t) { t.typeAny(); }},
            {3, "press space", [](TestSoak &t) { t.pressSpace(); }},
            {3, "start a game", [](TestSoak &t) { t.startGame(); }},
            {1, "stop the game", [](TestSoak &t) { t.f->stop->click(); }},
            {2, "choose a key effect", [](TestSoak &t) { t.clickNamed(t.random->pick(kEffects)); }},
            {2, "choose an explosion", [](TestSoak &t) { t.clickNamed(t.random->pick(kExplosions)); }},
            {10, "press an option label", [](TestSoak &t) { t.pressLabel(); }},
            {4, "open or close a panel", [](TestSoak &t) { t.clickNamed(t.random->pick(kPanels)); }},
            {5, "press a button", [](TestSoak &t) { t.pressButton(); }},
            {5, "move a slider", [](TestSoak &t) { t.moveSlider(); }},
            {4, "use a colour dialog", [](TestSoak &t) { t.colourDialog(); }},
            {2, "shadow preset", [](TestSoak &t) { t.invokeNamed(t.random->pick(kShadowPresets)); }},
            {2, "colour preset", [](TestSoak &t) { t.invokeNamed(t.random->pick(kColourPresets)); }},
            {2, "toggle the key shape", [](TestSoak &t) { t.toggleKeyShape(); }},
            {1, "save and open a theme", [](TestSoak &t) { t.themeRoundTrip(); }},
        };
    }

    void fail(const char *what)
    {
        QFAIL(qPrintable(QStringLiteral("%1 at event %2 of seed %3; replay with STROVIC_SOAK_SEED=%3 "
                                        "STROVIC_SOAK_EVENTS=%4")
                             .arg(QLatin1String(what))
                             .arg(eventIndex)
                             .arg(seed)
                             .arg(eventIndex + 1)));
    }

    // The window's children, without the graphics effects its widgets wear:
    // a widget holds one effect at most and deletes the one it had when it
    // takes another, so those are bounded by the widgets themselves. An
    // effect that no widget wears is counted.
    int countedChildren()
    {
        int worn = 0;
        for (QWidget *x : w->findChildren<QWidget *>()) {
            QObject *owner = x->graphicsEffect() ? x->graphicsEffect()->parent() : nullptr;
            while (owner && owner != w.get())
                owner = owner->parent();
            worn += owner != nullptr;
        }
        return w->findChildren<QObject *>().size() - worn;
    }

    // The window's growth after a batch; false (with the test failed) when it
    // is past its bound.
    bool checkGrowth()
    {
        settle();
        const int children = countedChildren();
        const int animations = liveAnimations(*w);
        if (children > baseChildren + kChildSlack) {
            qWarning("children: %d, first shown with %d; the most numerous kinds:", children, baseChildren);
            QMap<QByteArray, int> byClass;
            for (QObject *o : w->findChildren<QObject *>())
                ++byClass[o->metaObject()->className()];
            QList<QPair<int, QByteArray>> ranked;
            for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
                ranked.append({it.value(), it.key()});
            std::sort(ranked.begin(), ranked.end(), std::greater<>());
            for (int i = 0; i < qMin(8, ranked.size()); ++i)
                qWarning("  %d %s", ranked[i].first, ranked[i].second.constData());
            fail("the window keeps more children than its bound");
            return false;
        }
        if (timed)
            qInfo("soak: %lld s, %lld events, resident %lld kB", timedClock.elapsed() / 1000, eventIndex + 1,
                  residentKb());
        if (animations > kAnimationBound) {
            qWarning("animations alive: %d", animations);
            fail("more animations alive than their bound");
            return false;
        }
        return true;
    }

    // The start settings back, then a whole game typed right; every key and
    // ABC bar cell is then shown, unfaded, in the look of a finished or
    // untyped character, or golden.
    void lastGame()
    {
        f->stop->click();
        settle();
        f->sliderKeyShape->setValue(firstKeyShape);
        themeAnswer = files.filePath(QStringLiteral("first keyboard.txt"));
        f->openKeyboard->click();
        themeAnswer = files.filePath(QStringLiteral("first paint.txt"));
        f->openPaint->click();
        themeAnswer.clear();
        f->animationOff->click();
        f->pbForwardAll->click();
        f->strict->click();
        f->start->click();
        for (int i = 0; i < quorvane::characterCount; ++i) {
            const int index = w->letters.indexOf(f->leMatch->text());
            QVERIFY2(index >= 0, qPrintable(f->leMatch->text()));
            typeCharacter(index, i % 2);
            advance(300);
        }
        settle();
        QCoreApplication::processEvents();

        const auto shown = [](QWidget *widget) {
            const auto *fade = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
            return widget->isVisible() && (!fade || !fade->isEnabled() || qFuzzyCompare(fade->opacity(), 1.0));
        };
        for (int i = 0; i < quorvane::characterCount; ++i) {
            QVERIFY2(shown(w->abcCells.at(i)) && shown(w->abcCellBackgrounds.at(i)),
                     qPrintable(QStringLiteral("ABC bar cell %1 is hidden or faded").arg(i)));
            const QString cell = w->abcCells.at(i)->styleSheet();
            QVERIFY2(cell == looks::finishedLetter(i) || cell == looks::finishedCellAndLetter(i),
                     qPrintable(QStringLiteral("ABC bar cell %1 of a finished game: %2").arg(i).arg(cell)));
        }
        // The special keys keep the looks the presets gave them; a game
        // restyles only the character keys.
        for (int k = 0; k < quorvane::keyCount; ++k) {
            QVERIFY2(shown(w->keyBackgrounds.at(k)), qPrintable(QStringLiteral("key %1 is hidden or faded").arg(k)));
            const QString key = w->keyBackgrounds.at(k)->styleSheet();
            QVERIFY2(k >= kCharacterKeys || key == looks::kRestingKey || key == looks::kHighlightKey,
                     qPrintable(QStringLiteral("key %1 after a finished game: %2").arg(k).arg(key)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(files.isValid());
        seed = std::uint32_t(envNumber("STROVIC_SOAK_SEED", kDefaultSeed));
        crashSeed = seed;
        std::signal(SIGSEGV, reportCrash);
        std::signal(SIGABRT, reportCrash);
        std::signal(SIGBUS, reportCrash);
        std::signal(SIGFPE, reportCrash);
        strovic::setFileRequestChooser([this](QWidget *, const strovic::FileDialogRequest &request) {
            // The theme dialogs get the stream's file; every other file
            // dialog is cancelled.
            return request.purpose == strovic::FileDialogRequest::Purpose::AnyName ? QString() : themeAnswer;
        });
    }

    void cleanupTestCase()
    {
        strovic::setFileRequestChooser({});
        strovic::setVirtualClock(false);
        timers.reset();
        w.reset();
        if (animationDriver)
            animationDriver->uninstall();
    }

    void stream()
    {
        const qint64 events = qint64(envNumber("STROVIC_SOAK_EVENTS", kDefaultEvents));
        const qint64 seconds = qint64(envNumber("STROVIC_SOAK_SECONDS", 0));
        random = std::make_unique<Random>(seed);
        // The random order's draws follow the seed too.
        std::srand(seed);
        qInfo("soak: seed %u, %lld events%s", seed, events, seconds ? " or more, for a set time" : "");
        // The toolkit keeps the pictures it draws from style sheets in a
        // cache of up to 10 MB, which fills over the first minutes of a long
        // run; a limit set here tells that filling from a leak.
        if (qEnvironmentVariableIsSet("STROVIC_SOAK_PIXMAP_CACHE_KB"))
            QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("STROVIC_SOAK_PIXMAP_CACHE_KB"));

        w = th::makeMainWindow();
        f = w->ui;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        strovic::setVirtualClock(true);
        timers = std::make_unique<TimerGate>(w.get());
        animationDriver = new SteppedAnimationDriver;
        animationDriver->setParent(this);
        animationDriver->install();

        for (std::size_t i = 0; i < strovic::wiringTableSize(); ++i) {
            const strovic::Wire &wire = strovic::wiringTable()[i];
            QWidget *sender = w->findChild<QWidget *>(QLatin1String(wire.sender));
            if (auto *button = qobject_cast<QAbstractButton *>(sender)) {
                if (!isNeverPressed(wire.sender) && !buttons.contains(button))
                    buttons << button;
            } else if (auto *slider = qobject_cast<QAbstractSlider *>(sender)) {
                if (!sliders.contains(slider))
                    sliders << slider;
            } else if (auto *spin = qobject_cast<QSpinBox *>(sender)) {
                if (!spinBoxes.contains(spin))
                    spinBoxes << spin;
            }
        }
        QVERIFY(!buttons.isEmpty() && !sliders.isEmpty() && !spinBoxes.isEmpty());

        settle();
        baseChildren = countedChildren();
        // The settings the window starts with, to come back to before the
        // last game.
        themeAnswer = files.filePath(QStringLiteral("first keyboard.txt"));
        f->saveKeyboard->click();
        themeAnswer = files.filePath(QStringLiteral("first paint.txt"));
        f->savePaint->click();
        firstKeyShape = f->sliderKeyShape->value();

        const std::vector<Kind> all = kinds();
        int totalWeight = 0;
        for (const Kind &k : all)
            totalWeight += k.weight;

        QElapsedTimer clock;
        clock.start();
        timed = seconds > 0;
        timedClock.start();
        for (eventIndex = 0; eventIndex < events || clock.elapsed() < seconds * 1000; ++eventIndex) {
            crashEvent = eventIndex;
            int roll = random->below(totalWeight);
            const Kind *kind = &all.front();
            for (const Kind &k : all) {
                if (roll < k.weight) {
                    kind = &k;
                    break;
                }
                roll -= k.weight;
            }
            kind->run(*this);
            advance(random->below(400));
            // The window repaints, and the movies turn their frames, every
            // few events.
            if (eventIndex % kRepaintEvery == 0)
                QCoreApplication::processEvents();
            if (QTest::currentTestFailed()) {
                fail(kind->name);
                return;
            }
            if ((eventIndex + 1) % kBatch == 0 && !checkGrowth())
                return;
        }
        QVERIFY(checkGrowth());
        lastGame();
        qInfo("soak: %lld events in %lld ms; %d children (first shown with %d), %d animations alive", eventIndex,
              clock.elapsed(), countedChildren(), baseChildren, liveAnimations(*w));
    }
};

STROVIC_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
