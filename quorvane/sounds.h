#pragma once

#include <QString>
#include <functional>

namespace strovic {

// Every sound of the program is played here. An empty path plays nothing;
// each path gets one player, reused for every later play of that path.
void playSound(const QString &path);

// How many players exist (one per path played so far).
int soundPlayerCount();

// Tests replace the output: while a recorder is set, plays are handed to it
// instead of the sound device.
void setSoundRecorder(std::function<void(const QString &)> recorder);

} // namespace strovic
