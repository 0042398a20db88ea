// The sound samples of the Audio panel and of the explosion sound: the
// pointer entering a sample's play picture plays that sound once (the
// window's hover handling calls these). A preview never stops an earlier one.

#include "quorvane.h"
#include "sounds.h"

namespace {

void play(const char *path)
{
    strovic::playSound(QString::fromLatin1(path));
}

} // namespace

void quorvane::audioPlayBark() { play(":/new/prefix1/bark.wav"); }
void quorvane::audioPlayBubble() { play(":/new/prefix1/bubble2.wav"); }
void quorvane::audioPlayChime1() { play(":/new/prefix1/chime1.wav"); }
void quorvane::audioPlayExplosion() { play(":/new/prefix1/explosion1.wav"); }
void quorvane::audioPlayMeow() { play(":/new/prefix1/meow.wav"); }
void quorvane::audioPlayMinigun() { play(":/new/prefix1/machineGun2.wav"); }
void quorvane::audioPlayPhoton() { play(":/new/prefix1/photon.wav"); }
void quorvane::audioPlayPhoton2() { play(":/new/prefix1/photon2.wav"); }
void quorvane::audioPlayQuack() { play(":/new/prefix1/quack1.wav"); }
void quorvane::audioPlayTypewriter() { play(":/new/prefix1/typewriter.wav"); }
void quorvane::audioPlayWhistle() { play(":/new/prefix1/whistle.wav"); }

// The learner's own sounds: the first file of the last choice, or the silent
// sound while none is chosen (the lists are never empty).
void quorvane::audioUploadedAudio()
{
    strovic::playSound(uploadedAudio.value(0));
}

void quorvane::audioUploadedAudioPulse()
{
    strovic::playSound(uploadedAudioPulse.value(0));
}
