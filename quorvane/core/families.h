#pragma once
// The number lists of the numbered slot families, each written once. A list
// takes a macro X and applies it to every number in turn; the class body of
// quorvane uses them to generate the one-line wrappers (moc expands them, so
// the wrappers are real slots that timers and tables reach by name).

// Character keys 1..47: the keys that carry a character.
#define STROVIC_EACH_CHARACTER_KEY(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) \
    X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) \
    X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) \
    X(45) X(46) X(47)

// Special keys 48..54: Backspace, Tab, Caps Lock, Enter, both Shifts, Space.
#define STROVIC_EACH_SPECIAL_KEY(X) X(48) X(49) X(50) X(51) X(52) X(53) X(54)

// Characters 1..94 (character index + 1).
#define STROVIC_EACH_CHARACTER(X) \
    STROVIC_EACH_CHARACTER_KEY(X) \
    X(48) X(49) X(50) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) \
    X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72) \
    X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80) X(81) X(82) X(83) X(84) \
    X(85) X(86) X(87) X(88) X(89) X(90) X(91) X(92) X(93) X(94)

// Colour dialogs 1..30.
#define STROVIC_EACH_COLOUR_DIALOG(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) \
    X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30)

// The colour dialogs that commit their colour through a slot newColorN: all
// but 21, 22, 24 and 28.
#define STROVIC_EACH_COMMITTED_COLOUR_DIALOG(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) \
    X(16) X(17) X(18) X(19) X(20) X(23) X(25) X(26) X(27) X(29) X(30)

// Colour regions by the number in their controls' names, and the regions
// with a border-width control.
#define STROVIC_EACH_COLOUR_REGION(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(27)
#define STROVIC_EACH_BORDER_WIDTH(X) X(1) X(2) X(3) X(4) X(5) X(8) X(27)

// The live handlers of the region colours by their old names, which do not
// say the region, with the routine that serves them and their dialog's
// number: X(name, routine, dialog).
#define STROVIC_EACH_LIVE_REGION_COLOUR(X) \
    X(akoKeysBg_2, liveBaseColour, 3) X(akoFinishedKeysBg, liveBaseColour, 11) X(akoKeysBg_8, liveBaseColour, 16) \
    X(akoKeysBg_11, liveBaseColour, 23) X(akoKeysBg_3, liveGradientColour, 14) \
    X(akoKeysBg_4, liveGradientColour, 17) X(akoKeysBg_5, liveGradientColour, 18) \
    X(akoKeysBg_6, liveGradientColour, 19) X(akoKeysBg_7, liveGradientColour, 20) \
    X(akoKeysBg_9, liveGradientColour, 21) X(akoKeysBg_10, liveGradientColour, 22) \
    X(akoKeysBg_12, liveGradientColour, 24) X(ako27, liveGradientColour, 28)
