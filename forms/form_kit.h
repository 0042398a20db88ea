#pragma once
// Small building blocks shared by every region builder of the main window
// form. The form has no layouts: each widget is created with its parent, named,
// placed, and then given its settings in one fixed order (applyLook). The
// table rows the regions are written in, and their builder, are in form_rows.h.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace Ui { class quorvane; }

namespace qvform {

// ---------------------------------------------------------------- texts

// Every non-empty form text goes through the "quorvane" translation context.
QString tr(const char *source);
inline QString tr(const QByteArray &source) { return tr(source.constData()); }

// Rich text, short form: <html><head/><body><p>...</p></body></html>.
QByteArray richShort(const char *paragraphHtml);

// Rich text, document form. `bodyStyle` is what stands inside the body's
// style attribute, e.g.
//   " font-family:'MS Shell Dlg 2'; font-size:11pt; font-weight:400; font-style:normal;"
// Each paragraph is one line of its own.
enum class Spacing {
    None,   // margin-top:0px; margin-bottom:0px
    Spaced, // margin-top:12px; margin-bottom:12px
    Top     // margin-top:12px; margin-bottom:0px
};
struct RichPara {
    const char *html = "";            // inner html of the paragraph; ignored for empty paragraphs
    Spacing spacing = Spacing::None;
    const char *align = nullptr;      // "center", "right" or nullptr
    bool empty = false;               // an empty line: -qt-paragraph-type:empty; ... <br />
    const char *extraStyle = "";      // appended after text-indent:0px; (e.g. " font-size:9pt;")
};
QByteArray richParagraph(const RichPara &para);
QByteArray richDocument(const char *bodyStyle, std::initializer_list<RichPara> paragraphs);
// The same from paragraphs already made by richParagraph.
QByteArray richDocumentOf(const char *bodyStyle, const QList<QByteArray> &paragraphs);
// The body style for a family and size with weight 400 and normal style; size <= 0 leaves the size out.
QByteArray bodyStyle(const char *family, qreal pointSize);
// <span style=" font-family:'F'; font-size:Npt;">text</span>, either part optional.
QByteArray span(const char *text, const char *family = nullptr, qreal pointSize = 0);

// Sets the text of a label or button, or the title of a group box. Returns
// false (and changes nothing) for any other widget or none.
bool setWidgetText(QWidget *w, const QString &text);

// ---------------------------------------------------------------- fonts

// A font on which only the named attributes are set; everything else keeps
// the application's default. -1 means "not named".
struct FontSpec {
    const char *family = nullptr;
    qreal pointSize = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    int weight = -1;
    int strikeOut = -1;

    constexpr FontSpec() = default;
    constexpr FontSpec(const char *f, qreal pt = -1) : family(f), pointSize(pt) {}
    // bold off, italic off, weight 50: the usual key and letter font
    constexpr FontSpec plainWeight() const { FontSpec s = *this; s.bold = 0; s.italic = 0; s.weight = 50; return s; }
    constexpr FontSpec withBold(bool b) const { FontSpec s = *this; s.bold = b; return s; }
    constexpr FontSpec withItalic(bool b) const { FontSpec s = *this; s.italic = b; return s; }
    constexpr FontSpec withUnderline(bool b) const { FontSpec s = *this; s.underline = b; return s; }
    constexpr FontSpec withWeight(int w) const { FontSpec s = *this; s.weight = w; return s; }
    constexpr FontSpec withStrikeOut(bool b) const { FontSpec s = *this; s.strikeOut = b; return s; }
    constexpr bool isSet() const { return family || pointSize > 0 || bold >= 0 || italic >= 0 || underline >= 0 || weight >= 0 || strikeOut >= 0; }
};
QFont makeFont(const FontSpec &spec);

// ---------------------------------------------------------------- alignments

// Short names for the alignments of dense tables.
constexpr int AC = Qt::AlignCenter;
constexpr int AL = Qt::AlignLeft;
constexpr int AR = Qt::AlignRight;
constexpr int AT = Qt::AlignTop;
constexpr int AB = Qt::AlignBottom;
constexpr int AV = Qt::AlignVCenter;

// ---------------------------------------------------------------- settings

// The settings a widget may get, applied by applyLook in this order:
// enabled, size policy (not here), min/max size (not here), palette
// (not here), font, mouse tracking, focus policy, accept drops, auto-fill
// background, style sheet, frame shape, frame shadow, line width, mid-line
// width, text format, pixmap, scaled contents, alignment, word wrap, margin,
// indent, open external links, then checkable and checked for buttons.
// Every field has a "not given" value; a chain of constexpr setters builds a
// row of a data table: Look().sheet(kX).align(Qt::AlignCenter).tracking().
struct Look {
    static constexpr int Unset = -10000;

    int enabled = -1;
    FontSpec font;
    int mouseTracking = -1;
    int focusPolicy = -1;             // Qt::FocusPolicy
    int acceptDrops = -1;
    int autoFill = -1;
    const char *styleSheet = nullptr; // nullptr or "" : not set (an empty sheet is the default)
    int frameShape = -1;              // QFrame::Shape
    int frameShadow = -1;             // QFrame::Shadow
    int lineWidth = -1;
    int midLineWidth = -1;
    int textFormat = -1;              // Qt::TextFormat
    const char *pixmap = nullptr;     // resource path
    int scaledContents = -1;
    int alignment = 0;                // 0: not set
    int wordWrap = -1;
    int margin = Unset;
    int indent = Unset;
    int openExternalLinks = -1;
    int checkable = -1;
    int checked = -1;

    constexpr Look() = default;
    constexpr Look disabled() const { Look l = *this; l.enabled = 0; return l; }
    constexpr Look enable(bool e) const { Look l = *this; l.enabled = e; return l; }
    constexpr Look withFont(const FontSpec &f) const { Look l = *this; l.font = f; return l; }
    constexpr Look tracking(bool on = true) const { Look l = *this; l.mouseTracking = on; return l; }
    constexpr Look focus(Qt::FocusPolicy p) const { Look l = *this; l.focusPolicy = p; return l; }
    constexpr Look noFocus() const { return focus(Qt::NoFocus); }
    constexpr Look drops(bool on = true) const { Look l = *this; l.acceptDrops = on; return l; }
    constexpr Look autoFillBg(bool on = true) const { Look l = *this; l.autoFill = on; return l; }
    constexpr Look sheet(const char *s) const { Look l = *this; l.styleSheet = s; return l; }
    constexpr Look shape(int s) const { Look l = *this; l.frameShape = s; return l; }
    constexpr Look shadow(int s) const { Look l = *this; l.frameShadow = s; return l; }
    constexpr Look lineW(int w) const { Look l = *this; l.lineWidth = w; return l; }
    constexpr Look midLineW(int w) const { Look l = *this; l.midLineWidth = w; return l; }
    constexpr Look format(Qt::TextFormat f) const { Look l = *this; l.textFormat = f; return l; }
    constexpr Look pix(const char *path) const { Look l = *this; l.pixmap = path; return l; }
    constexpr Look scaled(bool on = true) const { Look l = *this; l.scaledContents = on; return l; }
    constexpr Look align(int a) const { Look l = *this; l.alignment = a; return l; }
    constexpr Look wrap(bool on = true) const { Look l = *this; l.wordWrap = on; return l; }
    constexpr Look withMargin(int m) const { Look l = *this; l.margin = m; return l; }
    constexpr Look withIndent(int i) const { Look l = *this; l.indent = i; return l; }
    constexpr Look externalLinks(bool on) const { Look l = *this; l.openExternalLinks = on; return l; }
    constexpr Look checkableOn(bool on = true) const { Look l = *this; l.checkable = on; return l; }
    constexpr Look check(bool on) const { Look l = *this; l.checked = on; return l; }
};

// Applies the settings of `look` to `w` in the order above; settings
// that do not fit the widget's class are ignored (alignment reaches labels
// and line edits, frame settings frames, checkable/checked buttons).
void applyLook(QWidget *w, const Look &look);

// Sets a style sheet unless it is null or empty.
void setSheet(QWidget *w, const char *sheet);

// ---------------------------------------------------------------- widgets

// Creates a widget with its parent, object name and geometry.
template <class W>
W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// Stores `w` in the form member named `name`. Returns false (and warns) when
// the name is not registered or the widget's class differs from the
// registered one.
bool bind(Ui::quorvane &ui, const char *name, QWidget *w);

// make + bind + applyLook: the common path for a table row.
template <class W>
W *create(Ui::quorvane &ui, QWidget *parent, const char *name, const QRect &geometry, const Look &look = Look())
{
    W *w = make<W>(parent, name, geometry);
    bind(ui, name, w);
    applyLook(w, look);
    return w;
}

// The form member named `name` (nullptr if there is no such member or its
// widget has not been made).
QWidget *member(const Ui::quorvane &ui, const char *name);
QWidget *member(const Ui::quorvane &ui, const QString &name);

} // namespace qvform
