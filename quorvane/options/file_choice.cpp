#include "file_choice.h"

#include "style_text.h"

#include <QApplication>
#include <QColor>
#include <QFileDialog>
#include <QFont>
#include <QPalette>
#include <QStringList>

namespace strovic {
namespace {

FileRequestChooser &replacement()
{
    static FileRequestChooser chooser;
    return chooser;
}

// A font as style sheet declarations.
QString fontDeclarations(const QFont &font)
{
    const QString size = font.pointSizeF() > 0 ? QString::number(font.pointSizeF()) + QLatin1String("pt")
                                               : QString::number(font.pixelSize()) + QLatin1String("px");
    return QLatin1String("font-family: ") + quotedStyleString(font.family()) + QLatin1String("; font-size: ")
           + size + QLatin1Char(';');
}

QString colourDeclaration(const QColor &colour)
{
    return QStringLiteral("color: rgba(%1, %2, %3, %4);")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// A dialog's parent passes its style sheet on to it, and the main window's
// sheet letters every QLabel white, 20 px, in Calibri, and every QPushButton
// in 9 pt: the dialog's labels would stand white on its light grey. The
// dialog's own sheet is nearer to them than the window's, so its rules win;
// they give both kinds the font and colour they have in a dialog without a
// parent. The dialog still has the window as its parent, so it stays modal
// over the window and opens over it.
QString ordinaryLookSheet()
{
    const QFont labelFont = QApplication::font("QLabel");
    const QColor labelText = QApplication::palette("QLabel").color(QPalette::WindowText);
    const QFont buttonFont = QApplication::font("QPushButton");
    return QLatin1String("QLabel { ") + colourDeclaration(labelText) + QLatin1Char(' ')
           + fontDeclarations(labelFont)
           + QLatin1String(" background-color: transparent; border: none; border-radius: 0px; }\n")
           + QLatin1String("QPushButton { ") + fontDeclarations(buttonFont) + QLatin1String(" }\n");
}

// The toolkit's own dialog, set up as the toolkit's getOpenFileName and
// getSaveFileName set theirs up for an `Open` and a `Save`; an `AnyName`
// keeps the dialog's own file mode: one name, whether the file exists or
// not (a name that does not open is turned away by the caller).
void setUpFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setStyleSheet(ordinaryLookSheet());
    switch (request.purpose) {
    case FileDialogRequest::Purpose::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogRequest::Purpose::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileDialogRequest::Purpose::AnyName:
        break;
    }
}

} // namespace

QString chooseFile(QWidget *parent, const FileDialogRequest &request)
{
    if (replacement())
        return replacement()(parent, request);
    // The start is the starting folder, or a file name proposed in the
    // starting folder.
    QFileDialog dialog(parent, request.caption, request.start, request.nameFilter);
    setUpFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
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
