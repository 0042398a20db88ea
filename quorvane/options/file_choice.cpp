#include "file_choice.h"

#include <QFileDialog>
#include <QStringList>

namespace strovic {
namespace {

FileRequestChooser &replacement()
{
    static FileRequestChooser chooser;
    return chooser;
}

} // namespace

QString chooseFile(QWidget *parent, const FileDialogRequest &request)
{
    if (replacement())
        return replacement()(parent, request);
    switch (request.purpose) {
    case FileDialogRequest::Purpose::Open:
        return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.nameFilter);
    case FileDialogRequest::Purpose::Save:
        return QFileDialog::getSaveFileName(parent, request.caption, request.start, request.nameFilter);
    case FileDialogRequest::Purpose::AnyName:
        break;
    }
    // The dialog's own file mode: one name, whether the file exists or not;
    // a name that does not open is turned away by the caller.
    QFileDialog dialog(parent, request.caption, request.start);
    dialog.setNameFilter(request.nameFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.value(0);
}

QString chooseFile(QWidget *parent, const QString &nameFilter)
{
    FileDialogRequest request;
    request.nameFilter = nameFilter;
    return chooseFile(parent, request);
}

QString chooseLearnerFile(QWidget *parent, LearnerFile kind)
{
    const QString path = chooseFile(parent, learnerFileFilter(kind));
    return isUsableLearnerFile(kind, path) ? path : QString();
}

void setFileRequestChooser(FileRequestChooser chooser)
{
    replacement() = std::move(chooser);
}

void setFileChooser(FileChooser chooser)
{
    if (!chooser) {
        replacement() = nullptr;
        return;
    }
    replacement() = [chooser = std::move(chooser)](QWidget *parent, const FileDialogRequest &request) {
        return chooser(parent, request.nameFilter);
    };
}

} // namespace strovic
