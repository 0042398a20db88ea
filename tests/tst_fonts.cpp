// The fonts the windows are drawn in: the Windows families the form names
// resolve to free faces of the same widths where they are missing, every
// symbol caption shows a symbol of the program's own symbol fonts, and no
// visible text of the start screen, the main window (each options panel open
// in turn) or the information windows needs more room than its widget has.

#include "harness.h"
#include "ink_kit.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "fonts.h"
#include "instructions.h"
#include "openingwindow.h"
#include "quorvane.h"
#include "selfexplore.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QtMath>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <map>

namespace {

// Rooms and texts are measured at 96 dpi, the common desktop resolution, at
// which the form was laid out and the end-to-end tests show the windows; the
// offscreen platform would measure at 100 dpi, a twenty-fifth larger than a
// learner sees. Set before the application object exists.
[[maybe_unused]] const bool kAt96Dpi = qputenv("QT_FONT_DPI", "96");

const QStringList kSymbolFamilies = {"Wingdings", "Wingdings 2", "Wingdings 3", "Webdings", "Symbol"};

bool installed(const QString &family)
{
    return QFontDatabase().families().contains(family.trimmed(), Qt::CaseInsensitive);
}

QString symbolFamilyOf(const QFont &font)
{
    const QString family = font.family().trimmed();
    for (const QString &s : kSymbolFamilies) {
        if (family.compare(s, Qt::CaseInsensitive) == 0)
            return s;
    }
    return {};
}

// A text the windows show in a symbol family: where, in which family, and
// which characters.
struct SymbolText {
    QString where;
    QString family;
    QString text;
};

bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void richDocument(QTextDocument &doc, const QWidget *w, const QString &html)
{
    doc.setDefaultFont(w->font());
    doc.setDocumentMargin(0);
    doc.setHtml(html);
}

QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

// Gives every widget below `root` its style sheet's font (hidden pages of a
// tab widget are not polished until shown).
void polish(QWidget *root)
{
    root->ensurePolished();
    for (QWidget *w : root->findChildren<QWidget *>())
        w->ensurePolished();
}

void symbolFragments(const QTextDocument &doc, const QString &where, QVector<SymbolText> &found)
{
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString family = symbolFamilyOf(it.fragment().charFormat().font());
            if (!family.isEmpty() && !it.fragment().text().trimmed().isEmpty())
                found.push_back({where, family, it.fragment().text().trimmed()});
        }
    }
}

QVector<SymbolText> symbolTexts(QWidget *root)
{
    QVector<SymbolText> found;
    polish(root);
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (auto *edit = qobject_cast<QTextEdit *>(w)) {
            symbolFragments(*edit->document(), w->objectName(), found);
            continue;
        }
        const QString text = captionOf(w);
        if (text.isEmpty())
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        if (label && isRich(label)) {
            QTextDocument doc;
            richDocument(doc, w, text);
            symbolFragments(doc, w->objectName(), found);
        } else {
            const QString family = symbolFamilyOf(w->font());
            if (!family.isEmpty())
                found.push_back({w->objectName(), family, text});
        }
    }
    return found;
}

// Where a widget shows on its window: its rectangle cut by every ancestor's.
QRect shownRect(const QWidget *w)
{
    QRect r(QPoint(0, 0), w->size());
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        r.translate(child->pos());
        r &= QRect(QPoint(0, 0), p->size());
        if (p->isWindow())
            break;
    }
    return r;
}

QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// How far the ink of plain text lines, laid into `room` by `alignment`,
// reaches out of a widget `size` big (a widget paints clipped to itself).
int inkOverrun(const QFont &font, const QStringList &lines, const QRectF &room, Qt::Alignment alignment,
               const QSize &size, QString *how)
{
    const QFontMetricsF fm(font);
    qreal worst = 0;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const qreal advance = fm.horizontalAdvance(line);
        qreal x = room.left();
        if (alignment & Qt::AlignRight)
            x = room.right() - advance;
        else if (alignment & Qt::AlignHCenter)
            x = room.left() + (room.width() - advance) / 2;
        const QRectF ink = fm.boundingRect(line);
        const qreal out = qMax(-(x + ink.left()), x + ink.right() - size.width());
        if (out > worst) {
            worst = out;
            *how = QStringLiteral("\"%1\" inked from %2 to %3 in 0..%4")
                       .arg(line).arg(x + ink.left()).arg(x + ink.right()).arg(size.width());
        }
    }
    return qCeil(worst);
}

// How far the text of `w` runs out of the widget, in pixels (0 when it
// fits), and a description of the measure.
int overrun(QWidget *w, QString *how)
{
    const QString text = captionOf(w);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QRect room = label->contentsRect();
        const int m = label->margin();
        room.adjust(m, m, -m, -m);
        if (label->indent() > 0)
            room.setLeft(room.left() + label->indent());
        if (isRich(label)) {
            QTextDocument doc;
            richDocument(doc, w, text);
            if (label->wordWrap()) {
                doc.setTextWidth(room.width());
                *how = QStringLiteral("rich text height %1 in %2").arg(doc.size().height()).arg(w->height());
                return qMax(0, qCeil(doc.size().height()) - w->height());
            }
            *how = QStringLiteral("rich text width %1 in %2").arg(doc.idealWidth()).arg(w->width());
            return qMax(0, qCeil(doc.idealWidth()) - w->width());
        }
        const QFontMetricsF fm(label->font());
        if (label->wordWrap()) {
            const QRectF need = fm.boundingRect(QRectF(room), int(label->alignment()) | Qt::TextWordWrap, text);
            *how = QStringLiteral("height %1 in %2").arg(need.height()).arg(w->height());
            return qMax(0, qCeil(need.height()) - w->height());
        }
        return inkOverrun(label->font(), text.split(QLatin1Char('\n')), room, label->alignment(), w->size(), how);
    }
    auto *button = qobject_cast<QAbstractButton *>(w);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QRect room = button->rect();
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (qobject_cast<QRadioButton *>(w)) {
        room = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        alignment = Qt::AlignLeft;
    } else if (qobject_cast<QCheckBox *>(w)) {
        room = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        alignment = Qt::AlignLeft;
    }
    return inkOverrun(button->font(), plain(text).split(QLatin1Char('\n')), room, alignment, w->size(), how);
}

// Texts that run past their widget on purpose, with the reason.
const std::map<QString, const char *> kIntendedOverruns = {
    {"quorvane/circleFour_2", "five leading blanks push the caption out of its numbered circle onto the panel beside it"},
};

QStringList overruns(QWidget *window)
{
    QStringList faults;
    polish(window);
    // Lays the central widget out over the window, as showing it would.
    if (window->layout())
        window->layout()->activate();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QPushButton *>(w) && !qobject_cast<QRadioButton *>(w)
            && !qobject_cast<QCheckBox *>(w))
            continue;
        const QString text = captionOf(w);
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window) || shownRect(w).isEmpty())
            continue;
        const QString path = window->objectName() + QLatin1Char('/') + w->objectName();
        if (kIntendedOverruns.count(path))
            continue;
        QString how;
        const int by = overrun(w, &how);
        if (by > 1) {
            QTextDocument doc;
            doc.setHtml(text);
            const QString shown = Qt::mightBeRichText(text) ? doc.toPlainText() : text;
            faults << QStringLiteral("%1/%2 \"%3\": %4 (%5)")
                          .arg(window->objectName(), w->objectName(), shown.left(40), how, QFontInfo(w->font()).family());
        }
    }
    return faults;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void namedFamiliesResolveToFreeFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");

        QTest::newRow("MS Shell Dlg 2") << "MS Shell Dlg 2" << "Strovic Shell";
        QTest::newRow("MS Shell Dlg") << "MS Shell Dlg" << "Strovic Shell";
        QTest::newRow("Calibri") << "Calibri" << "Carlito";
        QTest::newRow("Arial Unicode MS") << "Arial Unicode MS" << "Liberation Sans";
        QTest::newRow("arial unicode ms") << "arial unicode ms" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("KaiTi") << "KaiTi" << "Liberation Serif";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Chaparral Pro Light") << "Chaparral Pro Light" << "Caladea";
        QTest::newRow("Perpetua Titling MT") << "Perpetua Titling MT" << "Caladea";
        QTest::newRow("Palace Script MT") << "Palace Script MT" << "Strovic Script";
        QTest::newRow("Monotype Corsiva") << "Monotype Corsiva" << "Dancing Script";
        QTest::newRow("Old English Text MT") << "Old English Text MT" << "Blankenburg_UNZ1A";
        QTest::newRow("Copperplate Gothic Bold") << "Copperplate Gothic Bold" << "Liberation Sans";
        QTest::newRow("Wingdings") << "Wingdings" << "Strovic Wingdings";
        QTest::newRow("Wingdings 2") << "Wingdings 2" << "Strovic Wingdings 2";
        QTest::newRow("Wingdings 3") << "Wingdings 3" << "Strovic Wingdings 3";
        QTest::newRow("Webdings") << "Webdings" << "Strovic Webdings";
        QTest::newRow("Webdings with a blank") << "Webdings " << "Strovic Webdings";
        QTest::newRow("Symbol") << "Symbol" << "Strovic Symbol";
    }

    void namedFamiliesResolveToFreeFaces()
    {
        QFETCH(QString, family);
        QFETCH(QString, resolved);
        if (installed(family))
            QSKIP("this machine has the real family, which wins");

        QCOMPARE(QFontInfo(QFont(family, 12)).family(), resolved);
        // As a style sheet names it, the way the form gives its fonts.
        QLabel label;
        label.setStyleSheet(QStringLiteral("font: 14pt \"%1\";").arg(family));
        label.ensurePolished();
        QCOMPARE(QFontInfo(label.font()).family(), resolved);
        // In a rich text span, the way the tool tips and help pages do.
        QTextDocument doc;
        doc.setHtml(QStringLiteral("<span style=\" font-family:'%1';\">x</span>").arg(family));
        const QTextFragment fragment = doc.begin().begin().fragment();
        QCOMPARE(QFontInfo(fragment.charFormat().font()).family(), resolved);
    }

    void dialogFamilyDrawsItsOwnStyles_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("style");

        QTest::newRow("plain") << false << false << "Regular";
        QTest::newRow("bold") << true << false << "Bold";
        QTest::newRow("italic") << false << true << "Italic";
        QTest::newRow("bold italic") << true << true << "Bold Italic";
    }

    void dialogFamilyDrawsItsOwnStyles()
    {
        // The form sets "MS Shell Dlg 2" bold and italic too: each comes from
        // its own face, not slanted or thickened from the plain one.
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, style);
        if (installed(QStringLiteral("MS Shell Dlg 2")))
            QSKIP("this machine has the real family, which wins");

        QFont font(QStringLiteral("MS Shell Dlg 2"), 11);
        font.setBold(bold);
        font.setItalic(italic);
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName().toLower(), QStringLiteral("strovic shell"));
        QCOMPARE(raw.styleName(), style);
    }

    void realFamilyWins()
    {
        // A family the machine has is never replaced: "DejaVu Sans" has no
        // stand-in, and no stand-in was put in for a family that is there.
        for (const strovic::FontStandIn &entry : strovic::fontStandIns()) {
            if (installed(QString::fromLatin1(entry.family)))
                QVERIFY2(QFont::substitutes(QString::fromLatin1(entry.family)).isEmpty(), entry.family);
        }
        QCOMPARE(QFontInfo(QFont(QStringLiteral("DejaVu Sans"), 12)).family(), QStringLiteral("DejaVu Sans"));
    }

    void everySymbolCaptionIsInItsStandIn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "quorvane";
        QTest::newRow("start screen") << "openingWindow";
        QTest::newRow("instructions") << "instructions";
        QTest::newRow("self-explore") << "selfExplore";
        QTest::newRow("explore the world") << "exploreWorld";
        QTest::newRow("about") << "aboutWindow";
    }

    void everySymbolCaptionIsInItsStandIn()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> w = makeWindow(window);
        const QVector<SymbolText> texts = symbolTexts(w.get());
        if (window == QLatin1String("quorvane") || window == QLatin1String("instructions"))
            QVERIFY(!texts.isEmpty());
        for (const SymbolText &t : texts) {
            if (installed(t.family))
                continue;
            const QFont font(t.family, 20);
            const QRawFont raw = QRawFont::fromFont(font);
            QCOMPARE(raw.familyName().toLower(), (QStringLiteral("Strovic ") + t.family).toLower());
            for (const QChar c : t.text) {
                QVERIFY2(c.isSpace() || raw.supportsCharacter(c),
                         qPrintable(QStringLiteral("%1 \"%2\" in %3: no glyph for '%4'").arg(t.where, t.text, t.family, c)));
            }
        }
    }

    void symbolCaptionsOfTheMainWindow()
    {
        // The symbol captions a learner meets first, as the form writes them.
        const QVector<QPair<QString, QString>> expected = {
            {"pbReverseVowels", "Z"}, {"pbForwardVowels", "["}, {"pbRandomVowels", "sq"},
            {"pbReverseVowels_2", "Z"}, {"pbForwardVowels_2", "["}, {"pbRandomVowels_2", "sq"},
            {"lettersDisplayed_10", "H"}, {"lettersDisplayed_11", "6"}, {"markerCm", "C"},
            {"arrow6", "_"}, {"mouse_13", "7"}, {"label_377", "8"}, {"swapGradient1", "D"},
            {"middleBottom_4", "`"}, {"mouse_4", "f"}, {"label_198", "g"},
        };
        auto window = th::makeMainWindow();
        const QVector<SymbolText> texts = symbolTexts(window.get());
        for (const auto &e : expected) {
            const auto it = std::find_if(texts.begin(), texts.end(), [&](const SymbolText &t) { return t.where == e.first; });
            QVERIFY2(it != texts.end(), qPrintable(e.first + QStringLiteral(" is not in a symbol family")));
            QCOMPARE(it->text, e.second);
        }
    }

    void tutorialButtonShowsItsSymbol_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("reverse") << "pbReverseVowels";
        QTest::newRow("random") << "pbRandomVowels";
        QTest::newRow("forward") << "pbForwardVowels";
    }

    void tutorialButtonShowsItsSymbol()
    {
        QFETCH(QString, button);
        auto window = th::makeMainWindow();
        auto *b = th::find<QPushButton>(window.get(), button);
        QVERIFY(b);
        polish(window.get());
        const QString family = symbolFamilyOf(b->font());
        QVERIFY(!family.isEmpty());
        if (installed(family))
            QSKIP("this machine has the real symbol font");

        // The button as it paints itself, inside its frame.
        const QImage shot = b->grab(QRect(QPoint(0, 0), b->size()).adjusted(3, 3, -3, -3)).toImage();
        const QImage caption = ink::mask(shot);
        QFont glyphFont(QStringLiteral("Strovic ") + family);
        glyphFont.setPointSizeF(b->font().pointSizeF());
        QFont plainFont(QStringLiteral("DejaVu Sans"));
        plainFont.setPointSizeF(b->font().pointSizeF());
        const double fromGlyph = ink::difference(caption, ink::mask(ink::drawn(glyphFont, b->text())));
        const double fromLetters = ink::difference(caption, ink::mask(ink::drawn(plainFont, b->text())));
        // Edges of small shapes may fall either side of the ink threshold;
        // the letters differ in shape.
        QVERIFY2(fromLetters > 0.25, qPrintable(QStringLiteral("differs from the letters by %1").arg(fromLetters)));
        QVERIFY2(fromGlyph < 0.2 && fromGlyph * 2 < fromLetters,
                 qPrintable(QStringLiteral("differs from the glyph by %1, from the letters by %2").arg(fromGlyph).arg(fromLetters)));
    }

    void noVisibleTextOverruns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panel");
        QTest::newRow("start screen") << "openingWindow" << "";
        QTest::newRow("instructions") << "instructions" << "";
        QTest::newRow("self-explore") << "selfExplore" << "";
        QTest::newRow("explore the world") << "exploreWorld" << "";
        QTest::newRow("about") << "aboutWindow" << "";
        QTest::newRow("main window") << "quorvane" << "";
        for (const char *panel : {"showColorMadness", "showFonts", "showAudio", "showStrovicKeyboard", "showShadows",
                                  "showPhotos", "showGamePlay"})
            QTest::newRow(panel) << "quorvane" << panel;
    }

    void noVisibleTextOverruns()
    {
        QFETCH(QString, window);
        QFETCH(QString, panel);
        std::unique_ptr<QWidget> w = makeWindow(window);
        if (!panel.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(w.get(), "showFrame"));
            QVERIFY(QMetaObject::invokeMethod(w.get(), panel.toLatin1().constData()));
            // Let the menu slide in: it takes 1.3 s, and longer on a loaded
            // machine, until no animation of the window runs.
            QTest::qWait(1300);
            const auto sliding = [&w] {
                const auto animations = w->findChildren<QAbstractAnimation *>();
                return std::any_of(animations.begin(), animations.end(),
                                   [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
            };
            TH_TRY_VERIFY(!sliding());
        }
        const QStringList faults = overruns(w.get());
        TH_VERIFY2(faults.isEmpty(), faults.join(QLatin1Char('\n')));
    }

    void measureCatchesTextsCutOffInTheWiderFallback()
    {
        // Without the stand-ins the texts fall back to the desktop's wider
        // face, and the measure above must see the start screen's
        // "Demonstration Video" button cut off.
        const QFont standard = QGuiApplication::font();
        std::vector<std::pair<QString, QStringList>> removed;
        for (const strovic::FontStandIn &entry : strovic::fontStandIns()) {
            const QString family = QString::fromLatin1(entry.family);
            removed.emplace_back(family, QFont::substitutes(family));
            QFont::removeSubstitutions(family);
        }
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        std::unique_ptr<QWidget> w = makeWindow(QStringLiteral("openingWindow"));
        const QStringList faults = overruns(w.get());
        for (const auto &r : removed)
            QFont::insertSubstitutions(r.first, r.second);
        QGuiApplication::setFont(standard);
        QCOMPARE(faults.filter(QStringLiteral("openingWindow/label \"Demonstration Videos\"")).size(), 1);
    }

private:
    std::unique_ptr<QWidget> makeWindow(const QString &name)
    {
        if (name == QLatin1String("quorvane"))
            return th::makeMainWindow();
        th::trapConnects();
        if (name == QLatin1String("openingWindow"))
            return std::make_unique<openingWindow>();
        if (name == QLatin1String("instructions"))
            return std::make_unique<instructions>();
        if (name == QLatin1String("selfExplore"))
            return std::make_unique<selfExplore>();
        if (name == QLatin1String("exploreWorld"))
            return std::make_unique<exploreWorld>();
        return std::make_unique<aboutWindow>();
    }
};

STROVIC_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
