#pragma once

#include <QWidget>

namespace strovic {

// Shows or hides `widget` only when that changes something. Showing a widget
// polishes it at once, even inside a window that is not on screen yet, and a
// widget that is polished before its look is set gets polished again when it
// is; a widget that is not hidden needs no show.
inline void setShown(QWidget *widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace strovic
