#pragma once

#include <QString>
#include <functional>

namespace strovic {

// Every sound of the program is played here. An empty path plays nothing;
// each path gets one player, reused for every later play of that path. A
// file that is not a plain PCM WAV, or a machine without a sound output,
// plays nothing.
void playSound(const QString &path);

// The file opens and holds plain PCM WAV data (what playSound can play on
// a machine with a sound output).
bool isPlayableWave(const QString &path);

// How many players exist (one per path played so far).
int soundPlayerCount();

// Tests replace the output: while a recorder is set, plays are handed to it
// instead of the sound device.
void setSoundRecorder(std::function<void(const QString &)> recorder);

} // namespace strovic
