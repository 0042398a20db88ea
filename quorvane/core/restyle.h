#pragma once
// Restyling a label only when that changes something. Setting a style sheet
// re-polishes the widget even when the text is the same, and a key press
// restyles a handful of labels, so the comparison keeps presses cheap.

#include <QLabel>
#include <QMovie>
#include <QString>

namespace strovic {

// The sheet of a label that shows what lies beneath it.
inline const QString kTransparent = QStringLiteral("background-color: transparent;");

inline void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Gives `label` the movie unless it already shows it; the movie is neither
// started nor stopped.
inline void setMovieOn(QLabel *label, QMovie *movie)
{
    if (label->movie() != movie)
        label->setMovie(movie);
}

// A movie without a file has nothing to play: started, it would only report
// an error (the toolkit warns that no file name was given) and finish at
// once.
inline void startIfItHasAFile(QMovie &movie)
{
    if (!movie.fileName().isEmpty())
        movie.start();
}

} // namespace strovic
