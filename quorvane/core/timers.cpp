/*
 * Wraps QObject's own startTimer and killTimer so the caller's id field always tracks the live
 * timer.
 */
#include "timers.h"

#include <QObject>

namespace strovic {

void restartTimer(QObject *owner, int &id, int intervalMs)
{
    stopTimer(owner, id);
    id = owner->startTimer(intervalMs);
}

void stopTimer(QObject *owner, int &id)
{
    if (id != 0) {
        owner->killTimer(id);
        id = 0;
    }
}

} // namespace strovic
