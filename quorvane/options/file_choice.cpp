#include "file_choice.h"

#include "style_text.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTime>
#include <QTreeView>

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

// The size texts of the detail view at their widest: each unit's largest
// value, bytes to GiB, as the file model writes it in the system's locale.
QStringList widestSizeTexts()
{
    const QLocale locale = QLocale::system();
    QStringList texts;
    qint64 unit = 1;
    for (int power = 0; power <= 3; ++power, unit *= 1024)
        texts << locale.formattedDataSize(1024 * unit - 1);
    return texts;
}

// The date texts of the detail view this year: the model writes a file's
// last change in the system's short format, whose month names and hours
// differ in width.
QStringList widestDateTexts()
{
    const QLocale locale = QLocale::system();
    const int year = QDate::currentDate().year();
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (const QTime &time : {QTime(10, 58, 58), QTime(22, 58, 58)})
            texts << locale.toString(QDateTime(QDate(year, month, 28), time), QLocale::ShortFormat);
    }
    return texts;
}

// The width a cell of `view` needs to show `text` whole: the text in the
// view's font and the margins the style puts around it.
int cellWidth(const QTreeView &view, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// The detail view's columns keep the widths the toolkit gives them from its
// own sample texts and none of them stretches, so a size such as "34.18 KiB"
// and a date such as "14 Dec 2026 21:49:47" read cut, however wide the
// dialog. The Size and Date Modified columns are widened to their widest
// text and header; a width the learner has made wider (the toolkit keeps it
// from one dialog to the next) stays.
void widenSizeAndDateColumns(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    dialog.ensurePolished();
    QHeaderView *header = view->header();
    const struct {
        int column;
        QStringList texts;
    } columns[] = {{1, widestSizeTexts()}, {3, widestDateTexts()}};
    for (const auto &c : columns) {
        int width = qMax(header->sectionSize(c.column), header->sectionSizeHint(c.column));
        for (const QString &text : c.texts)
            width = qMax(width, cellWidth(*view, text));
        header->resizeSection(c.column, width);
    }
}

// The toolkit's own dialog, set up as the toolkit's getOpenFileName and
// getSaveFileName set theirs up for an `Open` and a `Save`; an `AnyName`
// keeps the dialog's own file mode: one name, whether the file exists or
// not (a name that does not open is turned away by the caller).
void setUpFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setStyleSheet(ordinaryLookSheet());
    widenSizeAndDateColumns(dialog);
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
