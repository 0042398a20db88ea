#pragma once
// Everything the main window holds, one state type per subsystem, each
// declared in its subsystem's folder:
//
//   core/core_state.h               the form, the child windows, the widget lists
//   keys/key_state.h                the keys between presses
//   lessons/lesson_state.h          the pass in play, its clock, the tutorials
//   displays/display_state.h        letter fonts, field looks, line highlight
//   effects/effect_state.h          key fades
//   explosions/explosion_state.h    the explosion choice, its movies
//   options/options_state.h         the menu, the panels, pictures and sounds
//   colours/colour_state.h          the colour regions, text colours, tabs
//   colours/rainbow_state.h         the rainbow paint per character and key
//   colours/colour_dialog_state.h   the thirty colour dialogs
//   shadows/shadow_state.h          the shadow groups, the key shape
//   themes/theme_state.h            theme markers and text mirrors
//
// quorvane derives from WindowState, so each member keeps its plain name
// (quorvane::englishTextStyle, quorvane::keyColours) for the code, the
// theme tables and the tests.

#include "colour_dialog_state.h"
#include "colour_state.h"
#include "core_state.h"
#include "display_state.h"
#include "effect_state.h"
#include "explosion_state.h"
#include "key_state.h"
#include "lesson_state.h"
#include "options_state.h"
#include "rainbow_state.h"
#include "shadow_state.h"
#include "theme_state.h"

struct WindowState : CoreState,
                     KeyState,
                     LessonState,
                     DisplayState,
                     EffectState,
                     ExplosionState,
                     OptionsState,
                     ColourState,
                     RainbowState,
                     ColourDialogState,
                     ShadowState,
                     ThemeState {
};
