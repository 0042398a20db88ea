#pragma once

#include <QtPlugin>

class QString;

namespace strovic {

// What the sound module (sound/) offers the program. The module holds
// everything that needs Qt Multimedia, which with the sound libraries it
// pulls in costs the start-up a good share of its time and memory; the
// program loads it on its first sound, or on the event loop once the start
// screen is up (strovic::playSound, quorvane/core/sounds.h).
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Plays the WAV file at `path` on the player kept for that path, made on
    // its first play, and returns that player's number (1 for the first
    // player made, and so on). A file that is not plain PCM WAV, or a machine
    // without a sound output, plays nothing, but the path still gets its
    // player.
    virtual int play(const QString &path) = 0;
    // How many players exist (one per path played so far).
    virtual int playerCount() const = 0;
};

} // namespace strovic

#define StrovicSoundOutput_iid "org.strovic.SoundOutput/1"
Q_DECLARE_INTERFACE(strovic::SoundOutput, StrovicSoundOutput_iid)
