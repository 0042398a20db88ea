#include "file_choice.h"

#include <QFileDialog>
#include <QStringList>

namespace strovic {
namespace {

FileChooser &replacement()
{
    static FileChooser chooser;
    return chooser;
}

} // namespace

QString chooseFile(QWidget *parent, const QString &nameFilter)
{
    if (replacement())
        return replacement()(parent, nameFilter);
    // The dialog's own file mode: one name, whether the file exists or not;
    // a name that does not open is turned away by the caller.
    QFileDialog dialog(parent);
    dialog.setNameFilter(nameFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.value(0);
}

void setFileChooser(FileChooser chooser)
{
    replacement() = std::move(chooser);
}

} // namespace strovic
