#pragma once
// Key fades and keyboard waves.

struct EffectState
{
    // Milliseconds of a character key's fade-in.
    int fadeInDuration = 1000;
    // A fade of the current game has run; fadedDirection and fadedSet
    // (LessonState) hold that game.
    bool keyFadeStarted = false;
    // The timer that replays the options panel's preview fade; 0: none.
    int fadeExampleTimerId = 0;
};
