#include "scheduler.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QtDebug>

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
} // namespace

void scheduleSlot(int delayMs, QObject *receiver, const char *slot)
{
    if (!receiver || !slot)
        return;
    const QByteArray signature = QByteArray(slot) + "()";
    if (receiver->metaObject()->indexOfSlot(signature.constData()) < 0) {
        if (unknownHandler())
            unknownHandler()(QByteArray(slot));
        else
            qWarning("scheduleSlot: %s has no slot %s", receiver->metaObject()->className(), slot);
        return;
    }
    if (recording)
        recorded().append(ScheduledSlot{delayMs, receiver, QByteArray(slot)});
    // The member form "1name()" is what SLOT() produces; the timer is owned by
    // the toolkit and dropped if the receiver dies first.
    const QByteArray member = "1" + signature;
    QTimer::singleShot(delayMs, receiver, member.constData());
}

void setUnknownSlotHandler(std::function<void(const QByteArray &)> handler)
{
    unknownHandler() = std::move(handler);
}

void setScheduleRecording(bool on)
{
    recording = on;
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
