#pragma once

class QObject;

namespace strovic {

// Timer ids: 0 means "no timer". These keep that true: an id is zeroed when
// its timer is killed, and a running timer is killed before it is restarted,
// so a stale id can never stop somebody else's timer.
void restartTimer(QObject *owner, int &id, int intervalMs);
void stopTimer(QObject *owner, int &id);

} // namespace strovic
