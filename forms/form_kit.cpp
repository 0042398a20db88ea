/*
 * Helpers the form builders share: a translation wrapper, builders that put together Qt rich-text
 * HTML as byte arrays, a font made from a partial spec, and applyLook, which sets a widget's
 * chosen settings in a fixed order. Rich text is built bottom-up: richParagraph renders one
 * RichPara, and richDocumentOf wraps the rendered paragraphs in a document whose body style
 * usually comes from bodyStyle. bind and member go through the Ui::quorvane entry registry to
 * store and fetch the widget pointers the form holds.
 */
#include "form_kit.h"

#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPixmap>
#include <QtDebug>

#include <cstring>

namespace qvform {

// The disambiguation is null and n is -1, so no plural form is ever chosen.
QString tr(const char *source)
{
    return QCoreApplication::translate("quorvane", source, nullptr, -1);
}

// ---------------------------------------------------------------- rich text

QByteArray richShort(const char *paragraphHtml)
{
    QByteArray html("<html><head/><body><p>");
    html += paragraphHtml;
    html += "</p></body></html>";
    return html;
}

QByteArray richParagraph(const RichPara &para)
{
    // For align "center" and Spacing::Top this yields <p align="center" style=" margin-top:12px;
    // margin-bottom:0px; margin-left:0px; ...">html</p>.
    QByteArray p("<p");
    if (para.align)
        p += QByteArray(" align=\"") + para.align + '"';
    p += " style=\"";
    // The empty-type marker comes before the margins, and the paragraph body becomes <br />
    // instead of para.html.
    if (para.empty)
        p += "-qt-paragraph-type:empty;";
    switch (para.spacing) {
    case Spacing::None: p += " margin-top:0px; margin-bottom:0px;"; break;
    case Spacing::Spaced: p += " margin-top:12px; margin-bottom:12px;"; break;
    case Spacing::Top: p += " margin-top:12px; margin-bottom:0px;"; break;
    }
    p += " margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;";
    // Appended directly after "text-indent:0px;", so extraStyle needs its own leading space.
    p += para.extraStyle;
    p += "\">";
    p += para.empty ? "<br />" : para.html;
    p += "</p>";
    return p;
}

QByteArray richDocumentOf(const char *bodyStyleText, const QList<QByteArray> &paragraphs)
{
    QByteArray html(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\"");
    html += bodyStyleText;
    html += "\">";
    // Every paragraph is preceded by a newline, so even the first one starts on a line after the
    // body tag.
    for (const QByteArray &paragraph : paragraphs) {
        html += '\n';
        html += paragraph;
    }
    html += "</body></html>";
    return html;
}

QByteArray richDocument(const char *bodyStyleText, std::initializer_list<RichPara> paragraphs)
{
    QList<QByteArray> rendered;
    for (const RichPara &para : paragraphs)
        rendered << richParagraph(para);
    return richDocumentOf(bodyStyleText, rendered);
}

QByteArray bodyStyle(const char *family, qreal pointSize)
{
    QByteArray s(" font-family:'");
    s += family;
    s += "';";
    // QByteArray::number uses the shortest form, so 11 becomes "11pt" and 8.25 becomes "8.25pt".
    if (pointSize > 0)
        s += " font-size:" + QByteArray::number(pointSize) + "pt;";
    s += " font-weight:400; font-style:normal;";
    return s;
}

QByteArray span(const char *text, const char *family, qreal pointSize)
{
    QByteArray s("<span style=\"");
    // A null family and a size of zero or less are each left out, so span("x") gives <span
    // style="">x</span>.
    if (family)
        s += QByteArray(" font-family:'") + family + "';";
    if (pointSize > 0)
        s += " font-size:" + QByteArray::number(pointSize) + "pt;";
    s += "\">";
    s += text;
    s += "</span>";
    return s;
}

bool setWidgetText(QWidget *w, const QString &text)
{
    // Classes are tried in order: label, then button, then group box. A null widget fails every
    // cast and returns false.
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        box->setTitle(text);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- fonts

QFont makeFont(const FontSpec &wanted)
{
    // Starts from a default QFont, and only attributes at 0 or above are changed.
    QFont font;
    if (wanted.family)
        font.setFamily(QString::fromUtf8(wanted.family));
    if (wanted.pointSize > 0)
        font.setPointSizeF(wanted.pointSize);
    if (wanted.bold >= 0)
        font.setBold(wanted.bold);
    if (wanted.italic >= 0)
        font.setItalic(wanted.italic);
    if (wanted.underline >= 0)
        font.setUnderline(wanted.underline);
    // The weight is set after bold, so an explicit weight overrides the one setBold chose.
    // plainWeight relies on this.
    if (wanted.weight >= 0)
        font.setWeight(wanted.weight);
    if (wanted.strikeOut >= 0)
        font.setStrikeOut(wanted.strikeOut);
    return font;
}

// ---------------------------------------------------------------- settings

void setSheet(QWidget *w, const char *sheet)
{
    if (sheet && *sheet)
        w->setStyleSheet(QString::fromUtf8(sheet));
}

void applyLook(QWidget *w, const Look &l)
{
    if (l.enabled >= 0)
        w->setEnabled(l.enabled);
    if (l.font.isSet())
        w->setFont(makeFont(l.font));
    if (l.mouseTracking >= 0)
        w->setMouseTracking(l.mouseTracking);
    if (l.focusPolicy >= 0)
        w->setFocusPolicy(Qt::FocusPolicy(l.focusPolicy));
    if (l.acceptDrops >= 0)
        w->setAcceptDrops(l.acceptDrops);
    if (l.autoFill >= 0)
        w->setAutoFillBackground(l.autoFill);
    setSheet(w, l.styleSheet);

    // These class blocks are independent: a QLabel is also a QFrame, so it gets both the frame and
    // the label settings.
    if (auto *frame = qobject_cast<QFrame *>(w)) {
        if (l.frameShape >= 0)
            frame->setFrameShape(QFrame::Shape(l.frameShape));
        if (l.frameShadow >= 0)
            frame->setFrameShadow(QFrame::Shadow(l.frameShadow));
        if (l.lineWidth >= 0)
            frame->setLineWidth(l.lineWidth);
        if (l.midLineWidth >= 0)
            frame->setMidLineWidth(l.midLineWidth);
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (l.textFormat >= 0)
            label->setTextFormat(Qt::TextFormat(l.textFormat));
        if (l.pixmap)
            label->setPixmap(QPixmap(QString::fromUtf8(l.pixmap)));
        if (l.scaledContents >= 0)
            label->setScaledContents(l.scaledContents);
        // Zero means "not set", so a zero alignment can never be applied this way.
        if (l.alignment)
            label->setAlignment(Qt::Alignment(l.alignment));
        if (l.wordWrap >= 0)
            label->setWordWrap(l.wordWrap);
        // Margin and indent use Look::Unset rather than -1 because -1 is QLabel's own default
        // indent value.
        if (l.margin != Look::Unset)
            label->setMargin(l.margin);
        if (l.indent != Look::Unset)
            label->setIndent(l.indent);
        if (l.openExternalLinks >= 0)
            label->setOpenExternalLinks(l.openExternalLinks);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (l.alignment)
            edit->setAlignment(Qt::Alignment(l.alignment));
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (l.checkable >= 0)
            button->setCheckable(l.checkable);
        // Comes after checkable because Qt ignores setChecked on a button that is not checkable.
        if (l.checked >= 0)
            button->setChecked(l.checked);
    }
}

// ---------------------------------------------------------------- members

bool bind(Ui::quorvane &ui, const char *name, QWidget *w)
{
    const Ui::quorvane::Entry *e = Ui::quorvane::entry(name);
    if (!e) {
        qWarning("form: no member named %s", name);
        return false;
    }
    // An exact class-name match is required, so a subclass of the registered class is refused.
    if (std::strcmp(w->metaObject()->className(), e->className) != 0) {
        qWarning("form: %s is a %s, registered as %s", name, w->metaObject()->className(), e->className);
        return false;
    }
    // The entry's store function writes the pointer into the matching ui member.
    e->store(ui, w);
    return true;
}

QWidget *member(const Ui::quorvane &ui, const char *name)
{
    const Ui::quorvane::Entry *e = Ui::quorvane::entry(name);
    return e ? e->load(ui) : nullptr;
}

QWidget *member(const Ui::quorvane &ui, const QString &name)
{
    // Characters outside Latin-1 become '?', so such names never match an entry.
    return member(ui, name.toLatin1().constData());
}

} // namespace qvform
