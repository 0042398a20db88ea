#pragma once
// The main window's own parts: its form, the windows it opens and the widget
// lists the construction fills once. Everything else the window holds lives in
// its subsystem's state type.

#include <QList>
#include <QMovie>

#include "window_constants.h"

class QLabel;
class openingWindow;
class instructions;
class selfExplore;
class exploreWorld;
class aboutWindow;

namespace Ui {
class quorvane;
}

// The legend display modes of the keyboard, in the order of their ticks.
enum class LegendMode { None, Russian, English, Both };

struct CoreState
{
    // The form, built by the constructor.
    Ui::quorvane *ui = nullptr;
    // Children of this window, created by the construction sequence.
    openingWindow *openingWin = nullptr;
    selfExplore *selfExploreWin = nullptr;
    exploreWorld *exploreWorldWin = nullptr;
    aboutWindow *aboutWin = nullptr;
    instructions *instructionsWin = nullptr;

    // The character table and the widget lists, filled once while the window
    // is built: by character index 0..93 (letters, abcCells, abcCellBackgrounds,
    // russianLegends, pulseMovies), by key 1..54 at 0..53 (englishLegends,
    // keyBackgrounds, keyImages, pulseLabels, phantomLabels), by key 1..47
    // (keyShields), and the line bars.
    QList<QString> letters;
    QList<QLabel *> abcCells;
    QList<QLabel *> abcCellBackgrounds;
    QList<QLabel *> russianLegends;
    QList<QLabel *> englishLegends;
    QList<QLabel *> keyShields;
    QList<QLabel *> keyBackgrounds;
    QList<QLabel *> keyImages;
    QList<QLabel *> pulseLabels;
    QList<QLabel *> phantomLabels;
    QList<QMovie *> pulseMovies;
    QList<QLabel *> verticalLineBars;
    QList<QLabel *> horizontalLineBars;

    // The display mode in force, the one whose tick stands over "Letters
    // Displayed": once the non-essential widgets have taken the ticks away,
    // no widget tells it any more. The window starts in Both.
    LegendMode legendMode = LegendMode::Both;

    // The two folding instruction panels.
    bool instructionsRightShown = true;
    bool instructionsLeftShown = true;
};
