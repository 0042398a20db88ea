#pragma once

#include <QString>
#include <functional>

namespace strovic {

class SoundOutput;

// Every sound of the program is played here. An empty path plays nothing;
// each path gets one player, reused for every later play of that path. A
// file that is not a plain PCM WAV, or a machine without a sound output,
// plays nothing.
//
// The players live in the sound module (sound/), which the first sound
// loads. With the debug messages of "strovic.sound" on
// (QT_LOGGING_RULES=strovic.sound.debug=true) every play is reported with
// its path and the number of the player that plays it.
void playSound(const QString &path);

// The file opens and holds plain PCM WAV data (what playSound can play on
// a machine with a sound output).
bool isPlayableWave(const QString &path);

// How many players exist (one per path played so far).
int soundPlayerCount();

// Tests replace the output: while a recorder is set, plays are handed to it
// instead of the sound device, and the sound module is not loaded for them.
void setSoundRecorder(std::function<void(const QString &)> recorder);

// The sound module, loaded on the first call: null when none is found or it
// does not load, which is said once on stderr; the program then plays no
// sounds. It is looked for next to the program, in the build tree (from a
// test or benchmark folder) and where it is installed, in that order.
SoundOutput *soundOutput();

// Loads the sound module ahead of the first sound, so that the first key
// pressed does not wait for it. Run on the event loop once the start screen
// has been drawn.
void preloadSoundOutput();

// The first of the places where the module is looked for, for a program in
// `programDir`, that holds the module; empty when none does.
QString findSoundModule(const QString &programDir);

} // namespace strovic
