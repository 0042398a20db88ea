#pragma once
// Helpers shared by the main window form tests: the built form, a container's
// children bottom to top and by class, a member by name, the text a widget
// shows, the document form of the rich tool tips, and the table tests of the
// sheets, texts and tool tips that widgets show.

#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include <map>

namespace formtest {

// A main window with the form set up on it.
struct Form {
    QMainWindow window;
    Ui::quorvane ui;
    Form() { ui.setupUi(&window); }
};

// Object names of the direct child widgets of `w`, bottom to top.
inline QStringList childNames(const QWidget *w)
{
    QStringList names;
    for (QObject *o : w->children())
        if (o->isWidgetType())
            names << o->objectName();
    return names;
}

// The direct child widgets of `w` counted by class, in class name order:
// "QCheckBox:3 QFrame:2" with the default formats.
inline QString classCounts(const QWidget *w, const QString &pairFormat = QStringLiteral("%1:%2"),
                           const QString &separator = QStringLiteral(" "))
{
    std::map<QString, int> counts;
    for (QObject *o : w->children())
        if (o->isWidgetType())
            ++counts[QString::fromLatin1(o->metaObject()->className())];
    QStringList parts;
    for (const auto &c : counts)
        parts << pairFormat.arg(c.first).arg(c.second);
    return parts.join(separator);
}

// Stacking position of `w` among its parent's children (0 = bottom).
inline int stackIndex(const QWidget *w)
{
    return w->parentWidget()->children().indexOf(const_cast<QWidget *>(w));
}

// The form member named `name`, or nullptr.
inline QWidget *widget(const Ui::quorvane &ui, const QString &name)
{
    const Ui::quorvane::Entry *e = Ui::quorvane::entry(name.toLatin1().constData());
    return e ? e->load(ui) : nullptr;
}

// A label's or button's text or a group box's title; `otherwise` for any
// other widget.
inline QString shownText(const QWidget *w, const QString &otherwise = QString())
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return otherwise;
}

// The plain text a piece of rich text shows.
inline QString plainText(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// A document-form tool tip of one paragraph; `body` is the body's style.
inline QString documentTip(const char *body, const QString &paragraph)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\"%1\">\n"
               "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
               "%2</p></body></html>")
        .arg(QString::fromLatin1(body), paragraph);
}

// A colour picker's tool tip: the words at 9 pt in a 20 px Calibri body.
inline QString pickerTip(const char *words)
{
    return documentTip(" font-family:'Calibri'; font-size:20px; font-weight:400; font-style:normal;",
                       QStringLiteral("<span style=\" font-size:9pt;\">%1</span>").arg(QString::fromUtf8(words)));
}

// ---- Tables of what widgets show ----------------------------------------
// A test of what widgets show or hold (a sheet, a text, a tool tip, the
// children by class or bottom to top) is a table: its `_data` slot calls
// `addShownColumns` and adds the rows, its test slot calls `compareShown` on
// the current row. A row names one widget (column "name") or several that all
// show the same (column "names"), then the value each of them shows.

enum class RowNames {
    One,
    Several
};

// What a table compares: its value column and how a widget shows the value.
template <class Value>
struct Shown {
    const char *column;
    Value (*of)(const QWidget *);
};

// Style sheets, whole and byte for byte.
inline constexpr Shown<QString> kSheet{"sheet", [](const QWidget *w) { return w->styleSheet(); }};
// A label's or button's text or a group box's title; "<no text>" for any
// other widget.
inline constexpr Shown<QString> kText{"text", [](const QWidget *w) { return shownText(w, QStringLiteral("<no text>")); }};
// Tool tips, in the form the widget holds them.
inline constexpr Shown<QString> kToolTip{"toolTip", [](const QWidget *w) { return w->toolTip(); }};
// A container's direct children counted by class: "QCheckBox:3 QFrame:2".
inline constexpr Shown<QString> kClassCounts{"counts", [](const QWidget *w) { return classCounts(w); }};
// A container's direct children by name, bottom to top.
inline constexpr Shown<QStringList> kStacking{"bottomToTop", childNames};

template <class Value>
void addShownColumns(RowNames rows, const Shown<Value> &shown)
{
    if (rows == RowNames::One)
        QTest::addColumn<QString>("name");
    else
        QTest::addColumn<QStringList>("names");
    QTest::addColumn<Value>(shown.column);
}

// The widgets the current row names.
inline QStringList rowNames(RowNames rows)
{
    if (rows == RowNames::One) {
        QFETCH(QString, name);
        return {name};
    }
    QFETCH(QStringList, names);
    return names;
}

// Every widget the current row names is a form member and shows the row's
// value. (QFETCH by a column name given at run time.)
template <class Value>
void compareShown(const Ui::quorvane &ui, RowNames rows, const Shown<Value> &shown)
{
    const Value expected = *static_cast<Value *>(QTest::qData(shown.column, qMetaTypeId<Value>()));
    for (const QString &name : rowNames(rows)) {
        const QWidget *w = widget(ui, name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(shown.of(w), expected);
    }
}

} // namespace formtest
