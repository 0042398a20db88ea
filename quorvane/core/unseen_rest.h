#pragma once

class QLabel;
class QMovie;

namespace strovic {

// Shows `movie` on `label` and plays it only while the label is on screen: a
// movie decodes a frame on every tick whether or not anybody can see it, and
// a few dozen of them, left running in closed panels, kept the idle program
// at several percent of a core. The movie starts the first time the label
// shows, pauses whenever it leaves the screen (hidden itself, a frame or tab
// page above it hidden, its window not shown yet or minimised) and goes on
// from the frame it stopped at when it shows again. The movie is this
// helper's alone to start and pause from then on.
void playWhileSeen(QLabel *label, QMovie *movie);

// Gives `label` the movie and redraws it at once. The toolkit leaves a
// label whose new movie is already running as it was drawn until the movie
// shows its next frame, which may be a long way off, or never come if the
// movie is paused: a key kept the old picture over its new look that way.
void showMovie(QLabel *label, QMovie *movie);

} // namespace strovic
