/*
 * Runs a named slot that takes no argument once after a delay. It first checks that the receiver
 * has the slot; an unknown name goes to the test handler, or to a warning, and nothing is
 * scheduled. If recording is on, the request is kept. The request then waits either on a real
 * single-shot timer or in the virtual clock's sorted queue, which only advanceVirtualClock
 * empties.
 */
#include "scheduler.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <vector>

namespace strovic {
namespace {
std::function<void(const QByteArray &)> &unknownHandler()
{
    static std::function<void(const QByteArray &)> handler;
    return handler;
}
bool recording = false;
QList<ScheduledSlot> &recorded()
{
    static QList<ScheduledSlot> list;
    return list;
}

// order grows by one for each entry queued, so entries due at the same time run in the order they
// were asked for.
struct VirtualSlot {
    qint64 dueMs;
    quint64 order;
    QPointer<QObject> receiver;
    QByteArray slot;
};
struct VirtualClock {
    bool on = false;
    qint64 nowMs = 0;
    quint64 nextOrder = 0;
    // Kept sorted by (dueMs, order).
    std::vector<VirtualSlot> queue;
};
VirtualClock &virtualClock()
{
    static VirtualClock clock;
    return clock;
}

void startRealTimer(int delayMs, QObject *receiver, const QByteArray &slot)
{
    // The member form "1name()" is what SLOT() produces; the timer is owned by
    // the toolkit and dropped if the receiver dies first.
    const QByteArray member = "1" + slot + "()";
    QTimer::singleShot(delayMs, receiver, member.constData());
}
} // namespace

void scheduleSlot(int delayMs, QObject *receiver, const char *slot)
{
    if (!receiver || !slot)
        return;
    // Only the no-argument form is looked up, e.g. "fadeIn6" becomes "fadeIn6()", so a slot that
    // takes arguments counts as unknown.
    const QByteArray signature = QByteArray(slot) + "()";
    if (receiver->metaObject()->indexOfSlot(signature.constData()) < 0) {
        if (unknownHandler())
            unknownHandler()(QByteArray(slot));
        else
            qWarning("scheduleSlot: %s has no slot %s", receiver->metaObject()->className(), slot);
        return;
    }
    // Recording comes before the clock check, so schedules are recorded whether the clock is
    // virtual or real.
    if (recording)
        recorded().append(ScheduledSlot{delayMs, receiver, QByteArray(slot)});
    VirtualClock &clock = virtualClock();
    if (clock.on) {
        // A negative delay counts as zero: with nowMs 100 and delay -5, the entry is due at 100.
        VirtualSlot entry{clock.nowMs + qMax(0, delayMs), clock.nextOrder++, receiver, QByteArray(slot)};
        const auto at = std::upper_bound(clock.queue.begin(), clock.queue.end(), entry,
                                         [](const VirtualSlot &a, const VirtualSlot &b) {
                                             return a.dueMs < b.dueMs || (a.dueMs == b.dueMs && a.order < b.order);
                                         });
        clock.queue.insert(at, std::move(entry));
        return;
    }
    startRealTimer(delayMs, receiver, QByteArray(slot));
}

void setUnknownSlotHandler(std::function<void(const QByteArray &)> handler)
{
    unknownHandler() = std::move(handler);
}

void setScheduleRecording(bool on)
{
    recording = on;
}

void setVirtualClock(bool on)
{
    VirtualClock &clock = virtualClock();
    if (clock.on == on)
        return;
    clock.on = on;
    if (on)
        return;
    // The swap empties the queue first. A slot due at 350 with nowMs 200 gets a 150 ms timer, and
    // entries whose receiver has died are dropped.
    std::vector<VirtualSlot> left;
    left.swap(clock.queue);
    for (const VirtualSlot &entry : left) {
        if (entry.receiver)
            startRealTimer(int(entry.dueMs - clock.nowMs), entry.receiver, entry.slot);
    }
}

void advanceVirtualClock(int ms)
{
    VirtualClock &clock = virtualClock();
    const qint64 until = clock.nowMs + qMax(0, ms);
    // A slot run here may queue more; the queue is read afresh each time.
    while (!clock.queue.empty() && clock.queue.front().dueMs <= until) {
        // The entry is taken out before its slot runs, because a slot that schedules more inserts
        // into the vector. nowMs moves to the entry's due time, so a slot run at 50 with delay 30
        // is due at 80 and runs in this same call if until is 80 or more.
        VirtualSlot entry = std::move(clock.queue.front());
        clock.queue.erase(clock.queue.begin());
        clock.nowMs = entry.dueMs;
        if (entry.receiver)
            QMetaObject::invokeMethod(entry.receiver, entry.slot.constData(), Qt::DirectConnection);
    }
    // The clock reaches until even when the queue empties sooner.
    clock.nowMs = until;
}

int virtualClockPending()
{
    return int(virtualClock().queue.size());
}

QList<ScheduledSlot> recordedSchedule()
{
    return recorded();
}

void clearRecordedSchedule()
{
    recorded().clear();
}

} // namespace strovic
