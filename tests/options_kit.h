#pragma once
// Driving the options menu without waiting: the slots the menu schedules are
// run on a virtual clock in the order their delays give, and the slides are
// carried to their ends at once.

#include "quorvane.h"
#include "scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPropertyAnimation>
#include <QTest>

#include <algorithm>
#include <vector>

namespace ok {

// Every slide under `root` jumps to its end; the finished ones free
// themselves.
inline void finishSlides(QObject *root)
{
    for (QPropertyAnimation *a : root->findChildren<QPropertyAnimation *>())
        if (a->state() != QAbstractAnimation::Stopped)
            a->setCurrentTime(a->totalDuration());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Slides still present under `root`, running or not.
inline int slideCount(QObject *root)
{
    return root->findChildren<QPropertyAnimation *>().size();
}

// Far more slots than any chain of the menu runs; a chain that never runs
// dry (a slot that schedules itself again at once) fails the test instead
// of being run for ever.
constexpr int kMaxSettledSlots = 100000;

// Runs what has been scheduled for `window` (recording must be on), and what
// those slots schedule in turn, by due time, as long as it is due before
// `untilMs` from now; then carries every slide to its end. Returns the names
// run, in order.
inline QList<QByteArray> settle(quorvane *window, int untilMs = 1 << 30)
{
    struct Due {
        int at;
        int order;
        QByteArray slot;
    };
    std::vector<Due> queue;
    int now = 0;
    int order = 0;
    QList<QByteArray> ran;
    auto collect = [&] {
        for (const strovic::ScheduledSlot &s : strovic::recordedSchedule())
            if (s.receiver == window)
                queue.push_back({now + s.delayMs, order++, s.slot});
        strovic::clearRecordedSchedule();
    };
    collect();
    while (!queue.empty()) {
        auto next = std::min_element(queue.begin(), queue.end(), [](const Due &a, const Due &b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next->at >= untilMs)
            break;
        if (ran.size() >= kMaxSettledSlots) {
            QTest::qFail(qPrintable(QStringLiteral("The scheduled slots never ran dry: %1 run by %2 ms, the last "
                                                   "ones %3; %4 still due, the next %5 at %6 ms")
                                        .arg(ran.size())
                                        .arg(now)
                                        .arg(QString::fromLatin1(ran.mid(ran.size() - 5).join(' ')))
                                        .arg(queue.size())
                                        .arg(QString::fromLatin1(next->slot))
                                        .arg(next->at)),
                         __FILE__, __LINE__);
            break;
        }
        const Due due = *next;
        queue.erase(next);
        now = due.at;
        ran << due.slot;
        QMetaObject::invokeMethod(window, due.slot.constData(), Qt::DirectConnection);
        collect();
    }
    finishSlides(window);
    return ran;
}

// Recording on from here, nothing recorded yet.
inline void startRecording()
{
    strovic::setScheduleRecording(true);
    strovic::clearRecordedSchedule();
}

} // namespace ok
