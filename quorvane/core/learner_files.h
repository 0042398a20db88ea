#pragma once
// Whether the program can use a file the learner adds. Every chooser of the
// learner's own files asks here, so that no chooser takes a file another
// would turn away: a file taken must show or play, never leave a choice
// switched on that shows nothing.

#include <QString>

namespace strovic {

enum class LearnerFile {
    Picture, // a wallpaper or key picture: any still or animated picture
    Gif,     // an explosion: a GIF picture
    Sound,   // a key or explosion sound: a WAV
};

// The file opens and holds what `kind` needs: for a picture (and a GIF, which
// must also be one by its content) the first frame decodes, as the movie
// that shows it will decode it; for a sound, plain PCM WAV data whose header
// and sample data are whole, as the sound output reads it.
bool isUsableLearnerFile(LearnerFile kind, const QString &path);

// The file dialog's name filter for `kind`.
QString learnerFileFilter(LearnerFile kind);

} // namespace strovic
