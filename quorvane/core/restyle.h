#pragma once
// Restyling a label only when that changes something. Setting a style sheet
// re-polishes the widget even when the text is the same, and a key press
// restyles a handful of labels, so the comparison keeps presses cheap.

#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QString>

#include <vector>

#include "sheet_texts.h"

namespace strovic {

// The sheet of a label that shows what lies beneath it, and the same with a
// blank after it.
inline const QString kTransparent = QLatin1String(kTransparentSheet);
inline const QString kTransparentBlank = QLatin1String(kTransparentSheetBlank);

// When each widget's style sheet was last written, the same text included,
// kept while a colour dialog is open: its Cancel must tell its own pointing
// from anything else that wrote a widget since, which a write of the same
// text does not show in the widget.
struct SheetWrites {
    int watchers = 0;  // windows with a colour dialog open; none: nothing is kept
    quint64 clock = 0; // counts the writes
    QHash<const QWidget *, quint64> last;
    // While set, every widget written is added to it as well: what one run
    // of a look wrote.
    std::vector<const QWidget *> *record = nullptr;

    void note(const QWidget *widget)
    {
        if (record)
            record->push_back(widget);
        if (watchers > 0)
            last.insert(widget, ++clock);
    }
    quint64 lastOf(const QWidget *widget) const { return last.value(widget, 0); }
};
inline SheetWrites sheetWrites;

inline void setSheet(QWidget *widget, const QString &sheet)
{
    sheetWrites.note(widget);
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Sets the sheet even when it is the same text, which polishes the widget
// again.
inline void restyle(QWidget *widget, const QString &sheet)
{
    sheetWrites.note(widget);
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
