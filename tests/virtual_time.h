#pragma once
// A stream of learner's events on a clock of the test's own: a seeded
// generator that gives the same numbers with every compiler and library,
// the toolkit's animations stepped by the test, and the window's periodic
// timers ticked by the test instead of the wall clock, all moved together a
// frame at a time by `advance`. A seed then replays the same stream however
// busy the machine is.

#include "scheduler.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>
#include <QVariantAnimation>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace vt {

// A number a seeded run takes from the environment (a seed, a count), or
// `fallback` where it is unset or no number.
inline std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// splitmix64: a small generator whose stream is the same everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    // lowest .. highest
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[below(int(N))];
    }

private:
    std::uint64_t m_state;
};

// Drives the toolkit's animations: they move only when the test lets time
// pass, by the time it lets pass, never by the wall clock.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_now - m_startedAt; }
    // The toolkit reads the wall clock where its animation time starts
    // again, after a time without animations: two runs of one stream that
    // took different times would then move their animations apart. An
    // animation of no one's that never ends keeps the time running from
    // the start, on this driver's steps alone.
    void keepRunning()
    {
        m_keepRunning.setStartValue(0);
        m_keepRunning.setEndValue(1);
        m_keepRunning.setDuration(1000);
        m_keepRunning.setLoopCount(-1);
        m_keepRunning.start();
        // Its first tick takes up whatever the wall clock put in, before any
        // animation of the run is there to move by it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        step(0);
    }
    void step(int ms)
    {
        m_now += ms;
        if (isRunning())
            advance();
    }

protected:
    void start() override
    {
        m_startedAt = m_now;
        QAnimationDriver::start();
    }

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
    QVariantAnimation m_keepRunning;
};

// The window's periodic timers (the blink, the game clock, the fade preview,
// the rotation, the pulsating gradient) tick on the test's clock: the
// toolkit's own timer events to the window are held back, and each running
// timer of the window gets its event every time its interval has passed on
// the test's clock.
class TimerGate : public QObject
{
public:
    explicit TimerGate(QObject *window) : m_window(window) { window->installEventFilter(this); }

    // Ticks every timer of the window due by `now`, earliest first (by id
    // among equal times). A timer first seen here is due one interval on.
    // A frame holds a few ticks of each of a handful of timers; a timer that
    // starts a new one of itself at every tick would never let the frame
    // end, and fails the test instead.
    void tick(qint64 now)
    {
        constexpr int kMaxTicksPerFrame = 10000;
        for (int delivered = 0;; ++delivered) {
            const QList<QAbstractEventDispatcher::TimerInfo> running =
                QAbstractEventDispatcher::instance()->registeredTimers(m_window);
            std::map<int, qint64> due;
            for (const QAbstractEventDispatcher::TimerInfo &timer : running) {
                const auto known = m_due.find(timer.timerId);
                due[timer.timerId] = known != m_due.end() ? known->second : m_seenAt + qMax(1, timer.interval);
            }
            m_due.swap(due);
            int next = 0;
            qint64 nextDue = now + 1;
            for (const auto &entry : m_due) {
                if (entry.second < nextDue) {
                    next = entry.first;
                    nextDue = entry.second;
                }
            }
            if (next == 0)
                break;
            if (delivered == kMaxTicksPerFrame) {
                QTest::qFail(qPrintable(QStringLiteral("%1 timer ticks in one frame up to %2 ms: %3 timers still due, "
                                                       "the next (id %4) at %5 ms")
                                            .arg(delivered)
                                            .arg(now)
                                            .arg(m_due.size())
                                            .arg(next)
                                            .arg(nextDue)),
                             __FILE__, __LINE__);
                break;
            }
            for (const QAbstractEventDispatcher::TimerInfo &timer : running) {
                if (timer.timerId == next)
                    m_due[next] = nextDue + qMax(1, timer.interval);
            }
            m_seenAt = nextDue;
            QTimerEvent event(next);
            m_delivering = true;
            QCoreApplication::sendEvent(m_window, &event);
            m_delivering = false;
        }
        m_seenAt = now;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == m_window && event->type() == QEvent::Timer && !m_delivering;
    }

private:
    QObject *m_window;
    // Timer id -> when it next ticks.
    std::map<int, qint64> m_due;
    qint64 m_seenAt = 0;
    bool m_delivering = false;
};

// What a test runs at the end of every frame, where it wants more of the
// event loop than the frames deliver (the paint passes of a window it holds
// the screen of); none by default.
inline std::function<void()> &atEachFrame()
{
    static std::function<void()> hook;
    return hook;
}

// `ms` of the test's time pass, a frame at a time: the program's scheduled
// chains run (its virtual clock), the window's timers tick (where `timers`
// is given), the animations move, and the calls they queued are delivered.
// Nothing else of the event loop runs, so nothing but the test moves the
// window; `now` is the test's time, which the timers are ticked by.
inline void advance(qint64 &now, int ms, TimerGate *timers, SteppedAnimationDriver &animations)
{
    constexpr int kFrameMs = 16;
    while (ms > 0) {
        const int step = qMin(ms, kFrameMs);
        ms -= step;
        now += step;
        strovic::advanceVirtualClock(step);
        if (timers)
            timers->tick(now);
        animations.step(step);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (const auto &hook = atEachFrame())
            hook();
    }
}

} // namespace vt
