#pragma once
// The state of the on-screen keyboard's keys between presses.

struct KeyState
{
    // Milliseconds a pressed key keeps its keypress look.
    int keyFlashDuration = 300;
    // The golden highlight marks the key of the character to type.
    bool goldenHighlightOn = false;
};
