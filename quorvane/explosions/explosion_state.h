#pragma once
// Key explosions and the end-of-pass show: the chosen explosion, its movies
// and the pass's exploding characters.

#include <QList>
#include <QMovie>
#include <QString>

#include <array>

#include "window_constants.h"

struct ExplosionState
{
    // The explosion choice of the Strovic Keyboard panel.
    bool explosionEffectOn = false;
    // The GIF the explosions play, built-in or the learner's.
    QString explosionGifPath;
    QList<QString> explosionGifFiles;
    // The movies' speed in per cent; also the milliseconds after a correct entry
    // before the entry field is cleared.
    int explosionSpeed = 100;
    // The speed radio's choice: 100, 200 or 300 per cent.
    int movieSpeedChoice = 100;

    // The movies: one pulse movie per character, the panel's thumbnail and the
    // probe that measures the learner's GIF.
    QMovie pulseMovieArray[strovic::characterCount];
    QMovie explosionGifThumbMovie;
    QMovie explosionGifProbeMovie;
    // -1 (unset) until the learner's first GIF is measured; an unset size
    // scales no movie.
    int explosionGifThumbWidth = -1;
    int explosionGifThumbHeight = -1;
    int explosionGifPulseWidth = -1;
    int explosionGifPulseHeight = -1;

    // The pass's explosions and the show at its end.
    bool explosionDone = false;
    // By character index: its explosion is running.
    std::array<bool, strovic::characterCount> characterExploding{};
    // Milliseconds between the pulses of the end-of-pass waves.
    int endGamePulseStep = 100;
};
