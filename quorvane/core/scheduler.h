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

} // namespace strovic
