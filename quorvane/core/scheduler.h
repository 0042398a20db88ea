#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <functional>

class QObject;

namespace strovic {

// Effects, waves, tutorials and clean-ups are chained by running a slot of the
// main window once after a delay. Everything goes through here so that tests
// can see what was scheduled and so that a misspelt slot name is caught.
struct ScheduledSlot {
    int delayMs = 0;
    QPointer<QObject> receiver;
    QByteArray slot;
};

// Runs `slot` (a name without parentheses, e.g. "fadeIn6") of `receiver`
// once after `delayMs`. The receiver must have a slot of that name taking no
// argument; otherwise the unknown-slot handler is told and nothing is run.
void scheduleSlot(int delayMs, QObject *receiver, const char *slot);

// Test hooks. The handler is called with the slot name for an unknown slot
// (default: a warning). Recording keeps every schedule; the slots still run.
void setUnknownSlotHandler(std::function<void(const QByteArray &)> handler);
void setScheduleRecording(bool on);
QList<ScheduledSlot> recordedSchedule();
void clearRecordedSchedule();

// Test hook: a virtual clock. While it is on, scheduled slots wait in a queue
// of their own instead of on the toolkit's timers, and only
// advanceVirtualClock runs them: every slot whose time has come, earliest
// first (in the order asked among equal times), including those that come due
// from slots run meanwhile. A long run of the program's chains thus takes no
// waiting. Turning the clock off hands what is still queued to real timers
// with the time it had left.
void setVirtualClock(bool on);
void advanceVirtualClock(int ms);
// Slots queued on the virtual clock and not yet run.
int virtualClockPending();

} // namespace strovic
