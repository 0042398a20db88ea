#pragma once
// The one way the program asks the learner for a file: the toolkit's own
// modal file dialog with the main window as parent, lettered as any dialog
// of the program's style rather than as the window's own labels. The
// options ask for a file of the learner's own with no caption, no starting
// folder and one name filter; the theme files open and save through a
// captioned dialog. Tests put a chooser of their own in its place.

#include "learner_files.h"

#include <QString>

#include <functional>

class QWidget;

namespace strovic {

// What a dialog is asked for. `AnyName` takes one name whether the file
// exists or not; `Open` an existing file; `Save` a name to write, asking
// before an existing file is replaced. `start` is the starting folder or,
// for a save, the proposed name.
struct FileDialogRequest {
    enum class Purpose { AnyName, Open, Save };
    Purpose purpose = Purpose::AnyName;
    QString caption;
    QString start;
    QString nameFilter;
};

// The file the learner chose, or the empty text when the dialog was
// cancelled.
QString chooseFile(QWidget *parent, const FileDialogRequest &request);
// An `AnyName` request with only a name filter.
QString chooseFile(QWidget *parent, const QString &nameFilter);
// The learner's own file of `kind`, asked for with that kind's name filter;
// the empty text when the dialog was cancelled or the program cannot use the
// file chosen, so that the caller changes nothing.
QString chooseLearnerFile(QWidget *parent, LearnerFile kind);

// While set, `chooser` answers in place of the dialog; an empty function
// brings the dialog back. The short form answers every request by its name
// filter alone.
using FileRequestChooser = std::function<QString(QWidget *parent, const FileDialogRequest &request)>;
void setFileRequestChooser(FileRequestChooser chooser);
using FileChooser = std::function<QString(QWidget *parent, const QString &nameFilter)>;
void setFileChooser(FileChooser chooser);

} // namespace strovic
