#pragma once

#include <QWidget>

#include "restyle.h"

namespace strovic {

// Shows or hides `widget` only when that changes something. Showing a widget
// polishes it at once, even inside a window that is not on screen yet, and a
// widget that is polished before its look is set gets polished again when it
// is; a widget that is not hidden needs no show.
inline void putShown(QWidget *widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

// The same, as a write the window's watch sees while a colour dialog is
// open: a show that changes nothing now may change something in a world
// without a pointing, where the widget was hidden.
inline void setShown(QWidget *widget, bool shown)
{
    if (DrawingWatch *watch = watchOf(widget))
        watch->putShown(widget, shown);
    else
        putShown(widget, shown);
}

} // namespace strovic
