#pragma once

class QStyle;

namespace strovic {

// Wraps the application's style for what the unwrapped style does badly
// here; everything else it draws as before:
// - The icons of dialog buttons (OK, Cancel, ...) are each made once and
//   shared by every button box. The style makes a new icon for every button
//   otherwise, reading and decoding three pictures for each: the thirty
//   colour dialogs built at start-up would decode a hundred and eighty
//   pictures for two icons.
// - A push button whose style sheet makes its background see-through but
//   keeps the ordinary button frame is drawn as an ordinary button. Where the
//   form was drawn, the native frame covers such a background; this style
//   would fill the whole button black instead, and the dark red "X" of the
//   quit button would vanish into it.
// - A slider is drawn a part at a time (withSteadySliders below).
// - A spin box's buttons, a slider's groove, handle and ticks and the box of
//   a check box or the circle of a radio button under a see-through
//   background are drawn as without it. The wallpaper frame's sheet gives
//   every control in it such a background; this style would draw the spin
//   box buttons and the slider handle as black blocks, the groove black, and
//   the ticks, the box and the circle in see-through colours, not at all.
// Call it after the application object is made and before any widget is.
// A style that cannot be made again by its name is left as it is.
void installProgramStyle();

// `base` (which it takes) drawing sliders a part at a time: its groove,
// its tick marks, its handle. Fusion, drawing a slider whole, gives the marks
// the highlight colour when it has just drawn the groove's highlight afresh
// rather than from the picture cache, so that one slider's marks turned
// from grey to blue and back as the cache filled and emptied.
QStyle *withSteadySliders(QStyle *base);

} // namespace strovic
