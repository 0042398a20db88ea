// The four theme buttons of the "Save and Themes" page. A save writes the
// members of its kind line by line; an open checks the chosen file whole,
// reads its lines into the same members and has its kind's load put them on
// screen. A cancelled dialog changes nothing; a file that
// is turned away, or a save that fails, changes only the message line under
// its column.

#include "file_choice.h"
#include "quorvane.h"
#include "theme_file.h"
#include "theme_lines.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QFontComboBox>
#include <QLabel>

namespace {

namespace th = strovic::themes;

const char kTextFiles[] = "Text Files (*.txt)";
const char kNotEnglish[] = "This is not an English Theme.";
const char kNotSaved[] = "The theme could not be saved.";

// The name, its caption "Current Theme" and the message line of one kind.
struct Column {
    QLabel *name;
    QLabel *caption;
    QLabel *message;
};

struct Kind {
    const char *saveCaption;
    const char *proposedName;
    const char *openCaption;
    const char *marker; // the first line of a theme of this kind
    const char *notThisKind;
};

const Kind kKeyboard = {"Save Keyboard", "./Keyboard Theme.txt", "Open Keyboard Theme", "0",
                        "This is not a Keyboard theme"};
const Kind kPaint = {"Save Paint", "./Paint Theme.txt", "Open Paint Theme", "1", "This is not a Paint theme"};

Column keyboardColumn(Ui::quorvane &f)
{
    return {f.keyboardTheme, f.keyboardTheme_2, f.keyboardTheme_3};
}

Column paintColumn(Ui::quorvane &f)
{
    return {f.paintTheme, f.paintTheme_2, f.paintTheme_3};
}

void showMessage(const Column &column, const char *message)
{
    column.message->setText(QString::fromLatin1(message));
    strovic::setShown(column.message, true);
}

QString chooseToSave(quorvane *w, const Kind &kind)
{
    strovic::FileDialogRequest request;
    request.purpose = strovic::FileDialogRequest::Purpose::Save;
    request.caption = QString::fromLatin1(kind.saveCaption);
    request.start = QString::fromLatin1(kind.proposedName);
    request.nameFilter = QString::fromLatin1(kTextFiles);
    return strovic::chooseFile(w, request);
}

QString chooseToOpen(quorvane *w, const Kind &kind)
{
    strovic::FileDialogRequest request;
    request.purpose = strovic::FileDialogRequest::Purpose::Open;
    request.caption = QString::fromLatin1(kind.openCaption);
    request.start = QStringLiteral(".");
    request.nameFilter = QString::fromLatin1(kTextFiles);
    return strovic::chooseFile(w, request);
}

// The font boxes' families go into the file as they are shown.
void refreshFontTexts(quorvane &w)
{
    w.englishFontComboText = w.ui->fontComboBoxEnglish->currentText();
    w.uppercaseFontComboText = w.ui->fontComboBoxUppercase->currentText();
}

// Refreshes the mirror texts by `refresh` and writes `lines`. When nothing
// was written the mirrors get back what they held and the message says so;
// the old file, if any, stays whole.
template <std::size_t N, class Refresh>
void save(quorvane &w, const Column &column, const QString &path, const std::array<th::Line, N> &lines,
          const QList<strovic::WatchedText quorvane::*> &mirrors, Refresh refresh)
{
    QStringList before;
    for (strovic::WatchedText quorvane::*mirror : mirrors)
        before << w.*mirror;
    refresh();
    if (!th::writeTheme(path, th::valuesOf(w, lines), th::usesOf(lines))) {
        for (int i = 0; i < mirrors.size(); ++i)
            w.*mirrors[i] = before[i];
        showMessage(column, kNotSaved);
        return;
    }
    if (column.message->text() == QLatin1String(kNotSaved))
        strovic::setShown(column.message, false);
}

// Checks the file whole before any member changes, then reads its lines
// into the members and names it in its column. False, with the message
// shown and everything else as it was, when the file is refused.
template <std::size_t N>
bool open(quorvane &w, const Kind &kind, const Column &column, const QString &path,
          const std::array<th::Line, N> &lines)
{
    const th::ReadResult read = th::readTheme(path, QString::fromLatin1(kind.marker), th::usesOf(lines));
    if (read.verdict != th::Verdict::Accepted) {
        showMessage(column, read.verdict == th::Verdict::NotEnglish ? kNotEnglish : kind.notThisKind);
        return false;
    }
    w.themeName = th::themeNameOf(path);
    w.lastThemeName = w.themeName;
    column.name->setText(w.themeName);
    strovic::setShown(column.message, false);
    th::store(w, lines, read.lines);
    return true;
}

// The opened kind becomes the current theme; the other kind's name goes.
void nameCurrent(const Column &current, const Column &other)
{
    strovic::setShown(current.name, true);
    strovic::setShown(current.caption, true);
    strovic::setShown(other.name, false);
    strovic::setShown(other.caption, false);
    strovic::setShown(other.message, false);
    other.name->clear();
}

} // namespace

void quorvane::saveKeyboard_Function()
{
    const QString path = chooseToSave(this, kKeyboard);
    if (path.isEmpty())
        return;
    save(*this, keyboardColumn(*ui), path, th::keyboardLines(), th::keyboardMirrors(), [this] {
        for (const th::NumberText &number : th::keyboardNumbers())
            th::writeText(*this, number);
        refreshFontTexts(*this);
    });
}

void quorvane::openKeyboard_Function()
{
    const QString path = chooseToOpen(this, kKeyboard);
    if (path.isEmpty() || !open(*this, kKeyboard, keyboardColumn(*ui), path, th::keyboardLines()))
        return;
    loadKeyboard();
    nameCurrent(keyboardColumn(*ui), paintColumn(*ui));
}

void quorvane::savePaint_Function()
{
    const QString path = chooseToSave(this, kPaint);
    if (path.isEmpty())
        return;
    save(*this, paintColumn(*ui), path, th::paintLines(), th::paintMirrors(), [this] {
        for (const th::FlagText &flag : th::paintTargetFlags())
            th::writeText(*this, flag);
        for (const th::NumberText &type : th::paintTypes())
            th::writeText(*this, type);
        th::writeText(*this, th::paintSecondColorChosen());
        for (const th::NumberText &stop : th::paintStops())
            th::writeText(*this, stop);
        refreshFontTexts(*this);
    });
}

void quorvane::openPaint_Function()
{
    const QString path = chooseToOpen(this, kPaint);
    if (path.isEmpty() || !open(*this, kPaint, paintColumn(*ui), path, th::paintLines()))
        return;
    nameCurrent(paintColumn(*ui), keyboardColumn(*ui));
    loadPaint1();
    loadPaint2();
    loadPaint3();
}
