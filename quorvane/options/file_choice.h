#pragma once
// The one way the options ask the learner for a file of their own: a modal
// file dialog with the main window as parent, no caption, no starting folder
// and one name filter. Tests put a chooser of their own in its place.

#include <QString>

#include <functional>

class QWidget;

namespace strovic {

// The first file the learner chose, or the empty text when the dialog was
// cancelled.
QString chooseFile(QWidget *parent, const QString &nameFilter);

// While set, `chooser` answers in place of the dialog; an empty function
// brings the dialog back.
using FileChooser = std::function<QString(QWidget *parent, const QString &nameFilter)>;
void setFileChooser(FileChooser chooser);

} // namespace strovic
