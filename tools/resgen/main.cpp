// resgen: draws every picture and every animation frame of the embedded
// bundle with QPainter, and synthesises its sounds (sounds.cpp). Pictures are written as PNG under <out>/images;
// animation frames go to <out>/frames/<name>/NN.png and one line per
// animation ("name delay_cs") to <out>/movies.txt, which generate.sh turns
// into GIFs with ImageMagick. Everything is drawn from fixed data and a
// fixed-seed generator, so two runs give byte-identical files.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include "sounds.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using PaintFn = std::function<void(QPainter &, const QSizeF &)>;
using FrameFn = std::function<void(QPainter &, const QSizeF &, double phase)>;

// ---------------------------------------------------------------- helpers

// Small deterministic generator (xorshift) so scattered flakes, drops and
// sparks land in the same place on every run.
struct Rng {
    // Generator state, advanced in place by each call to next(); two Rng objects built with the
    // same seed yield the same sequence, which is why the scenes below rebuild one from a fixed
    // seed on every frame.
    quint32 s;
    // A zero seed is replaced by a fixed nonzero constant, so every seed, zero included, gives a
    // usable stream.
    explicit Rng(quint32 seed) : s(seed ? seed : 0x9e3779b9u) {}
    // One xorshift step: three shift-and-xor mixes of the 32-bit state, whose new value is also
    // the result.
    quint32 next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Keeps the low 24 bits and divides by 2^24, giving a value in [0, 1) that never reaches 1;
    // for example, low bits 0x800000 give exactly 0.5.
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
};

// Body-text font at a whole pixel size (at least 1), so every drawing measures in image pixels
// rather than points and is unaffected by the screen's DPI.
QFont sans(double px, int weight = QFont::Normal)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, int(px)));
    f.setWeight(weight);
    // Full hinting snaps the outlines to the pixel grid, which keeps small labels on the mock
    // widgets sharp.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Heavy italic display face used only by titleOnBlack, through textPath, which sets its own sizes;
// the 20 px given here is only a starting value.
QFont display(double px)
{
    QFont f(QStringLiteral("URW Bookman"));
    f.setPixelSize(qMax(1, int(px)));
    f.setWeight(QFont::Black);
    f.setItalic(true);
    return f;
}

// Largest pixel size <= maxPx at which text fits into the box.
QFont fitFont(QFont f, const QString &text, const QSizeF &box, double maxPx)
{
    // Walks down from maxPx in half-pixel steps, but setPixelSize takes an int, so each whole size
    // is tried twice (12, 11.5→11, 11, 10.5→10, …) until the text fits or the size reaches 6.
    for (double px = maxPx; px > 6; px -= 0.5) {
        f.setPixelSize(int(px));
        QFontMetricsF fm(f);
        // Measured inside a very large box so the result is the text's natural extent, with
        // embedded newlines starting new lines; this is how "Hide\nNon-Vitals" is fitted as two
        // lines.
        QRectF r = fm.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
        if (r.width() <= box.width() && r.height() <= box.height())
            return f;
    }
    // Nothing above 6 px fitted: 6 px is used anyway, and the text may overflow the box.
    f.setPixelSize(6);
    return f;
}

// Draws a label at the largest size up to maxPx that fits r, aligned within r; the pen and font it
// sets are undone before it returns, so callers keep their own painter state.
void textIn(QPainter &p, const QRectF &r, const QString &text, const QColor &c, double maxPx,
            int weight = QFont::Normal, int align = Qt::AlignCenter)
{
    p.save();
    p.setPen(c);
    // The box used for fitting is 2 px narrower than r, leaving about a pixel of margin on each
    // side so glyphs do not touch a button's or key's border.
    p.setFont(fitFont(sans(maxPx, weight), text, r.size() - QSizeF(2, 0), maxPx));
    p.drawText(r, align, text);
    p.restore();
}

// Path of text centred in area, as large as fits.
QPainterPath textPath(const QString &text, const QRectF &area, const QFont &base)
{
    // Works on a copy of the font, so the caller's font keeps its size.
    QFont f = base;
    QPainterPath path;
    // Starts 10% above the area's height, because the ink of a line of text is shorter than its
    // pixel size, and shrinks by half pixels until the outline's bounding box fits both
    // dimensions.
    for (double px = area.height() * 1.1; px > 5; px -= 0.5) {
        f.setPixelSize(int(px));
        // The path is rebuilt at each size; if nothing fits above 5 px, the last, smallest attempt
        // is what gets centred.
        path = QPainterPath();
        path.addText(0, 0, f, text);
        const QRectF b = path.boundingRect();
        if (b.width() <= area.width() && b.height() <= area.height())
            break;
    }
    // addText puts the baseline at y = 0, so the glyphs start above the origin; moving the
    // bounding box's centre onto the area's centre centres the text both ways, whatever its
    // ascent.
    path.translate(area.center() - path.boundingRect().center());
    return path;
}

// Colours for wordArt: top and bottom of the vertical face gradient, outline pen and drop shadow;
// with rainbow set, top and bottom are ignored and a fixed horizontal spectrum is used.
struct WordStyle {
    QColor top, bottom, outline, shadow;
    bool rainbow = false;
};

// Caption lettering on a transparent ground: gradient face, thin outline and
// a soft drop shadow, so the word stays legible on any page colour.
void wordArt(QPainter &p, const QSizeF &s, const QString &text, const WordStyle &st, bool italic = false)
{
    // Paints straight onto the caller's painter without save/restore; each picture has a fresh
    // painter, so the state it leaves behind is never reused.
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = sans(20, QFont::Bold);
    f.setItalic(italic);
    // Padding is 8% of the height, at least 2 px, and the text area gives up a further 2 px on the
    // right and bottom so the shadow offset stays inside the image.
    const double pad = qMax(2.0, s.height() * 0.08);
    QPainterPath path = textPath(text, QRectF(pad, pad, s.width() - 2 * pad - 2, s.height() - 2 * pad - 2), f);
    // Shadow offset grows with height: a 37 px caption gives d = 37/22 ≈ 1.7 px; anything under 22
    // px gets the 1 px minimum.
    const double d = qMax(1.0, s.height() / 22.0);
    p.setPen(Qt::NoPen);
    // The shadow is filled first, with no outline, so the face drawn next covers all of it except
    // the offset sliver.
    p.setBrush(st.shadow);
    p.drawPath(path.translated(d, d));
    const QRectF b = path.boundingRect();
    // Both gradients run across the text's own bounding box, not the whole image, so the full
    // colour range lies on the letters whatever the padding.
    if (st.rainbow) {
        QLinearGradient g(b.topLeft(), b.topRight());
        const QColor cs[] = {QColor(230, 30, 40), QColor(245, 140, 0), QColor(220, 190, 0), QColor(40, 170, 60),
                             QColor(30, 110, 230), QColor(140, 50, 200)};
        // Six stops evenly spaced at 0, 0.2, …, 1, running red through violet from the left edge
        // of the text to its right.
        for (int i = 0; i < 6; ++i)
            g.setColorAt(i / 5.0, cs[i]);
        p.setBrush(g);
    } else {
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, st.top);
        g.setColorAt(1, st.bottom);
        p.setBrush(g);
    }
    // Outline width scales with height (height/45), with a 0.8 px floor so small captions still
    // get a visible rim.
    p.setPen(QPen(st.outline, qMax(0.8, s.height() / 45.0)));
    p.drawPath(path);
}

// Decorative lettering, light on black: silver face, dark-red rim and glow.
void titleOnBlack(QPainter &p, const QSizeF &s, const QString &text)
{
    // Fills the entire image black, so unlike the captions these titles are not transparent.
    p.fillRect(QRectF(QPointF(0, 0), s), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    // Lettering takes 94% of the width and 80% of the height, centred, leaving room on all sides
    // for the glow.
    const QRectF area(s.width() * 0.03, s.height() * 0.1, s.width() * 0.94, s.height() * 0.8);
    QPainterPath path = textPath(text, area, display(20));
    // Glow widths scale with the area's height; in the 216 px title the area is 172.8 px high.
    const double px = area.height();
    // Five strokes of widths r·px/100 + r for r = 10, 8, 6, 4, 2 (about 27, 22, 16, 11 and 5 px in
    // the 216 px title), widest first; each is only 26/255 opaque, so the layers add up to a glow
    // that darkens toward the letters.
    for (int r = 10; r > 0; r -= 2) {
        p.setPen(QPen(QColor(200, 40, 30, 26), r * px / 100.0 + r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    const QRectF pb = path.boundingRect();
    QLinearGradient g(pb.topLeft(), pb.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.45, QColor(235, 235, 245));
    g.setColorAt(0.55, QColor(180, 190, 215));
    g.setColorAt(1.0, QColor(240, 240, 250));
    // A thin dark rim (height/90, at least 1 px) is drawn together with the silver fill, on top of
    // the glow.
    p.setPen(QPen(QColor(60, 10, 10), qMax(1.0, px / 90.0)));
    p.setBrush(g);
    p.drawPath(path);
}

// ---- mock widgets for the help pictures and the map of the main window

const QColor kWindow(236, 236, 240);
// Lilac fill for the mock panels; helpStart1 and mapWindow use it for every tutorial row except
// the highlighted first.
const QColor kPanel(204, 188, 255);

// Mock push button: grey gradient when up, blue when down, with a label fitted up to px.
void button(QPainter &p, const QRectF &r, const QString &text, bool down = false, double px = 12)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? QColor(170, 200, 240) : QColor(252, 252, 252));
    g.setColorAt(1, down ? QColor(120, 160, 220) : QColor(214, 214, 220));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    // Inset by half a pixel so the 1 px pen falls on whole pixels instead of being blurred across
    // two.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
    // The label goes after restore, so textIn is given a painter without antialiasing left over
    // from the frame.
    textIn(p, r.adjusted(2, 1, -2, -1), text, Qt::black, px);
}

// Rounded mock group box; a non-empty title is fitted into a strip px + 4 high across its top.
void panel(QPainter &p, const QRectF &r, const QColor &fill, const QString &title = QString(), double px = 11)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
    // Title is inset 2 px from the sides and 1 px from the top, inside the panel's border.
    if (!title.isEmpty())
        textIn(p, QRectF(r.left() + 2, r.top() + 1, r.width() - 4, px + 4), title, Qt::black, px, QFont::Bold);
}

// Numbered blue disc for the help pages' step markers; the number is sized to 70% of the disc's
// height.
void stepCircle(QPainter &p, const QRectF &r, const QString &n)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(r);
    p.restore();
    // The number is drawn after restore so it sits on top of the disc.
    textIn(p, r, n, Qt::white, r.height() * 0.7, QFont::Bold);
}

// Key cap with an optional Latin letter top-left in blue and the Cyrillic letter bottom-right in
// bold red; round draws a circle instead of a rounded square.
void keyCap(QPainter &p, const QRectF &r, const QString &lat, const QString &cyr, bool round = false,
            const QColor &fill = QColor(250, 250, 250))
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The radial centre sits 20% of the size up and left of the middle, with radius equal to the
    // width, so the lightest point is toward the top-left like a lit dome.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width());
    g.setColorAt(0, fill.lighter(104));
    g.setColorAt(1, fill.darker(118));
    p.setBrush(g);
    // Border width scales with key width (width/30), at least 1 px; the shape is inset by 1 px so
    // the border stays inside r.
    p.setPen(QPen(QColor(40, 40, 50), qMax(1.0, r.width() / 30)));
    if (round)
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    else
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() * 0.12, r.width() * 0.12);
    p.restore();
    const double h = r.height();
    // An empty Latin label is skipped; keyCap is called with only a Cyrillic letter in several
    // mocks, and with neither for the space bar.
    if (!lat.isEmpty())
        textIn(p, QRectF(r.left() + h * 0.14, r.top() + h * 0.1, r.width() * 0.45, h * 0.4), lat, QColor(30, 60, 160),
               h * 0.34, QFont::Normal, Qt::AlignLeft | Qt::AlignTop);
    // Both letters are sized from the key's height, 34% for the Latin one and 40% for the Cyrillic
    // one, so the two stay in proportion on any key size.
    textIn(p, QRectF(r.left() + r.width() * 0.4, r.top() + h * 0.42, r.width() * 0.46, h * 0.46), cyr,
           QColor(170, 20, 20), h * 0.4, QFont::Bold, Qt::AlignRight | Qt::AlignBottom);
}

// Placeholder text: n grey strokes evenly spaced down r, each in the middle of its band.
void textLines(QPainter &p, const QRectF &r, int n, const QColor &c = QColor(120, 120, 130))
{
    p.save();
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    // Each line gets a band of r.height()/n and is drawn at its centre; n must be at least 1.
    const double step = r.height() / n;
    for (int i = 0; i < n; ++i) {
        const double y = r.top() + step * (i + 0.5);
        // Line lengths cycle so the block looks like prose: i = 0, 1, 2, 3, 4, 5 give 95%, 85%,
        // 60%, 85%, 95%, 60% of the width.
        const double w = r.width() * (i % 3 == 2 ? 0.6 : (i % 2 ? 0.85 : 0.95));
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + w, y));
    }
    p.restore();
}

// Block arrow centred in r and rotated by angleDeg; at 0 it points right, and since y grows
// downward, 90 points down and -90 up.
void arrowGlyph(QPainter &p, const QRectF &r, double angleDeg, const QColor &c, double len = 0.8)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    p.rotate(angleDeg);
    // Half-length of the arrow: len is a fraction of the shorter side, so 0.85 in a 26×30 box
    // gives L = 26·0.85/2 = 11.05.
    const double L = qMin(r.width(), r.height()) * len / 2;
    QPainterPath a;
    // Path starts at the tip (L, 0); the head spans x from 0.1L to L and ±0.75L wide, the shaft is
    // ±0.3L wide and runs back to -L.
    a.moveTo(L, 0);
    a.lineTo(L * 0.1, -L * 0.75);
    a.lineTo(L * 0.1, -L * 0.3);
    a.lineTo(-L, -L * 0.3);
    a.lineTo(-L, L * 0.3);
    a.lineTo(L * 0.1, L * 0.3);
    a.lineTo(L * 0.1, L * 0.75);
    a.closeSubpath();
    p.setBrush(c);
    p.setPen(QPen(c.darker(160), 1));
    p.drawPath(a);
    p.restore();
}

// Russian keyboard rows in UTF-8, paired character by character with the Latin rows below, so a
// key's two letters share an index; the pairs of rows have equal lengths (13, 12, 11, 10).
const char *kCyrRows[] = {"Ё1234567890-=", "ЙЦУКЕНГШЩЗХЪ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬБЮ."};
const char *kLatRows[] = {"`1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./"};

// Mock keyboard: four staggered letter rows plus a space bar inside a dark panel.
void keyboardMock(QPainter &p, const QRectF &r)
{
    panel(p, r, QColor(60, 70, 90));
    // Height is split into five key rows (four letter rows and the space bar) and width into 14
    // key widths, after a 4 px margin on each side.
    const double kh = (r.height() - 8) / 5.0;
    const double kw = (r.width() - 8) / 14.0;
    for (int row = 0; row < 4; ++row) {
        const QString cyr = QString::fromUtf8(kCyrRows[row]);
        const QString lat = QString::fromLatin1(kLatRows[row]);
        // Rows after the first are indented by (0.5 + 0.25·row) key widths: 0.75, 1.0 and 1.25
        // keys for rows 1, 2 and 3.
        const double x0 = r.left() + 4 + (row == 0 ? 0 : kw * (0.5 + 0.25 * row));
        for (int i = 0; i < cyr.size(); ++i)
            keyCap(p, QRectF(x0 + i * kw, r.top() + 4 + row * kh, kw, kh), lat.mid(i, 1), cyr.mid(i, 1));
    }
    // The space bar starts 3.5 keys in, is 7 keys wide and has no letters.
    keyCap(p, QRectF(r.left() + 4 + kw * 3.5, r.top() + 4 + 4 * kh, kw * 7, kh), QString(), QString());
}

// Row of letter cells; the first `found` cells are shaded grey as done and the rest are cream.
void abcBar(QPainter &p, const QRectF &r, const QString &letters, int found)
{
    const double w = r.width() / letters.size();
    for (int i = 0; i < letters.size(); ++i) {
        QRectF c(r.left() + i * w, r.top(), w, r.height());
        // i < found picks the grey fill, so found = 3 greys the first three letters, and 0 leaves
        // the whole row unshaded.
        p.fillRect(c, i < found ? QColor(170, 170, 170) : QColor(255, 250, 220));
        p.setPen(QColor(90, 90, 90));
        p.drawRect(c.adjusted(0, 0, -1, -1));
        textIn(p, c, letters.mid(i, 1), Qt::black, r.height() * 0.7, QFont::Bold);
    }
}

// A cartoon instructor: round head with glasses and a mortarboard. tilt is
// -1 (looking down), 0 (straight) or 1 (looking up).
void instructor(QPainter &p, const QRectF &r, int tilt)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One unit is 1/90 of the shorter side, so all coordinates below describe a figure about 90
    // units across, centred in r.
    const double u = qMin(r.width(), r.height()) / 90.0;
    p.translate(r.center());
    p.scale(u, u);
    // Vertical offset for the face features: -6 units when looking up (tilt 1), +6 when looking
    // down, since y grows downward.
    const double dy = -tilt * 6.0;
    // body
    p.setPen(QPen(QColor(30, 30, 60), 1.5));
    p.setBrush(QColor(40, 80, 160));
    p.drawRoundedRect(QRectF(-30, 22, 60, 30), 12, 12);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(-8, 22), QPointF(8, 22), QPointF(0, 34)}));
    // head: nods down or lifts up with the pose
    p.translate(0, 20);
    // The translate before this line and the one after it make the rotation turn the head about
    // (0, 20), the neck, so the head nods instead of swinging around the centre of the image.
    p.rotate(-tilt * 12.0);
    p.translate(0, -20);
    p.setBrush(QColor(250, 215, 180));
    p.drawEllipse(QRectF(-24, -26 + dy * 0.3, 48, 50));
    // cap
    p.save();
    // The cap has its own save/restore, so its extra tilt does not carry over to the eyes drawn
    // next.
    p.translate(0, -26 + dy * 0.3);
    p.rotate(-tilt * 8);
    p.setBrush(QColor(25, 25, 35));
    p.drawPolygon(QPolygonF({QPointF(-32, -4), QPointF(0, -16), QPointF(32, -4), QPointF(0, 8)}));
    p.drawRect(QRectF(-16, 0, 32, 8));
    p.setPen(QPen(QColor(230, 180, 20), 2));
    p.drawLine(QPointF(0, -4), QPointF(28, 6));
    p.drawLine(QPointF(28, 6), QPointF(28, 18));
    p.restore();
    // eyes with glasses, pupils follow the tilt
    for (int sx : {-1, 1}) {
        // Eyes at ±10 units, raised or lowered by half the tilt offset; the pupils move a further
        // 3 units up for tilt 1 and down for tilt -1.
        const QPointF c(sx * 10.0, 0 + dy * 0.5);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c, 8, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 20));
        p.drawEllipse(c + QPointF(0, tilt * -3.0), 2.8, 2.8);
    }
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(-2, dy * 0.5), QPointF(2, dy * 0.5));
    // mouth: a smile that widens when looking up
    QPainterPath m;
    // Endpoints move with the face and the control point adds 4·tilt + 2, so the curve's depth is
    // 10 units looking up, 6 straight and 2 looking down.
    m.moveTo(-9, 13 + dy * 0.4);
    m.quadTo(0, 17 + dy * 0.4 + tilt * 4 + 2, 9, 13 + dy * 0.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(m);
    p.restore();
}

// ----------------------------------------------------------- flags

void russianFlag(QPainter &p, const QSizeF &s, double phase)
{
    // Waving tricolour: each vertical strip is shifted by a travelling sine.
    p.setRenderHint(QPainter::Antialiasing);
    // Amplitude is 6% of the height, and the cloth is shrunk by that amount top and bottom so the
    // wave never leaves the image.
    const double w = s.width(), h = s.height();
    const double amp = h * 0.06;
    const QColor bands[] = {QColor(255, 255, 255), QColor(0, 57, 166), QColor(213, 43, 30)};
    const double top = amp + 1, fh = h - 2 * amp - 2;
    // Drawn as one-pixel columns, each shifted by its own offset, which bends the straight stripes
    // into a wave.
    for (double x = 0; x < w; x += 1) {
        // The wave travels by one full period as phase goes from 0 to 1, so the last frame runs
        // into the first; the factor 0.3 + 0.7·x/w keeps the left edge nearly still and gives the
        // free end full swing.
        const double off = qSin((x / w) * 2 * M_PI - phase * 2 * M_PI) * amp * (0.3 + 0.7 * x / w);
        // Brightness varies by ±12% with the cosine of the same wave, a quarter period from the
        // displacement, so slopes read as light and shadow.
        const double shade = 1.0 - 0.12 * qCos((x / w) * 2 * M_PI - phase * 2 * M_PI);
        for (int b = 0; b < 3; ++b) {
            QColor c = bands[b];
            c.setRgbF(qBound(0.0, c.redF() * shade, 1.0), qBound(0.0, c.greenF() * shade, 1.0),
                      qBound(0.0, c.blueF() * shade, 1.0));
            // Each strip is 1.2 px wide and 0.6 px taller than a third, overlapping its neighbours
            // so antialiased edges leave no gaps.
            p.fillRect(QRectF(x, top + off + b * fh / 3, 1.2, fh / 3 + 0.6), c);
        }
    }
}

void unionFlag(QPainter &p, const QSizeF &s, double phase)
{
    const double w = s.width(), h = s.height();
    // The flag is first drawn flat at twice the output size, then cut into columns; drawing it
    // large keeps the thin diagonals sharp after scaling down.
    QImage flat(int(w * 2), int(h * 2), QImage::Format_ARGB32);
    {
        QPainter q(&flat);
        q.setRenderHint(QPainter::Antialiasing);
        // All stripe widths are fractions of the doubled height H: white diagonals 0.2H, red
        // diagonals 0.067H, white cross H/3, red cross H/5.
        const double W = flat.width(), H = flat.height();
        const QColor blue(1, 33, 105), red(200, 16, 46);
        q.fillRect(flat.rect(), blue);
        q.setPen(QPen(Qt::white, H * 0.2));
        q.drawLine(QPointF(0, 0), QPointF(W, H));
        q.drawLine(QPointF(0, H), QPointF(W, 0));
        q.setPen(QPen(red, H * 0.067));
        q.drawLine(QPointF(0, 0), QPointF(W, H));
        q.drawLine(QPointF(0, H), QPointF(W, 0));
        q.fillRect(QRectF(W / 2 - H / 6, 0, H / 3, H), Qt::white);
        q.fillRect(QRectF(0, H / 3, W, H / 3), Qt::white);
        q.fillRect(QRectF(W / 2 - H / 10, 0, H / 5, H), red);
        q.fillRect(QRectF(0, H * 0.4, W, H / 5), red);
    }
    // Smooth filtering averages the two source columns that feed each output pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double amp = h * 0.07;
    const double fh = h - 2 * amp - 2;
    // The same travelling wave as the tricolour, at 7% amplitude: output column x takes source
    // columns 2x and 2x + 1, stretched to the shortened height and shifted by the wave.
    for (int x = 0; x < int(w); ++x) {
        const double off = qSin((x / w) * 2 * M_PI - phase * 2 * M_PI) * amp * (0.3 + 0.7 * x / w);
        p.drawImage(QRectF(x, amp + 1 + off, 1, fh), flat, QRectF(x * 2, 0, 2, flat.height()));
    }
}

// ----------------------------------------------------------- animations

void fireball(QPainter &p, const QSizeF &s, double t, quint32 seed)
{
    // t in [0,1): a flash, an expanding fireball with sparks, then smoke.
    p.setRenderHint(QPainter::Antialiasing);
    // t runs from 0 up to, but not including, 1; for 12 frames the last one is drawn at t = 11/12.
    const QPointF c(s.width() / 2, s.height() / 2);
    const double R = qMin(s.width(), s.height()) / 2 - 1;
    // The fire reaches full size at t = 0.55 and then holds; the square root in rad makes it grow
    // fast at first: t = 0.1375 gives grow = 0.25 and a radius of 0.55R.
    const double grow = qMin(1.0, t / 0.55);
    // After the peak the fire cools to smoke and burns out from the middle.
    const double cool = t < 0.55 ? 0.0 : qMin(1.0, (t - 0.55) / 0.4);
    const double rad = R * (0.15 + 0.8 * qSqrt(grow));
    // Blends a flame colour toward the smoke grey by the current cool; alpha stays fully opaque.
    auto mixc = [cool](QColor fire) {
        const QColor smoke(110, 100, 95);
        return QColor(int(fire.red() + (smoke.red() - fire.red()) * cool),
                      int(fire.green() + (smoke.green() - fire.green()) * cool),
                      int(fire.blue() + (smoke.blue() - fire.blue()) * cool));
    };
    QRadialGradient g(c, rad);
    // The transparent core grows to 80% of the radius as the fire cools.
    const double hole = cool * 0.8;
    // Before cooling the centre is a white-hot point; after that, stops 0 and hole are clear,
    // which makes the middle burn out.
    if (hole > 0.01) {
        g.setColorAt(0.0, QColor(0, 0, 0, 0));
        g.setColorAt(hole, QColor(0, 0, 0, 0));
    } else {
        g.setColorAt(0.0, QColor(255, 255, 230));
    }
    // Each flame stop is kept just past the hole and past the one before it, so the positions
    // always increase; with hole = 0.4 they sit at 0.41, 0.6 and 0.85.
    g.setColorAt(qMax(hole + 0.01, 0.3), mixc(QColor(255, 230, 60)));
    g.setColorAt(qMax(hole + 0.02, 0.6), mixc(QColor(250, 120, 10)));
    g.setColorAt(qMax(hole + 0.03, 0.85), mixc(QColor(200, 40, 0)));
    // The outer edge fades to transparent, so the blob's jagged outline softens into the
    // background.
    g.setColorAt(1.0, QColor(90, 20, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Lumpy outline: a star of bulges that turns as it grows.
    QPainterPath blob;
    // 36 points around the circle; the sine of i·π/2 repeats every 4 points, which gives 9 bulges,
    // and i = 36 lands back on the starting angle to close the outline.
    const int lobes = 9;
    for (int i = 0; i <= lobes * 4; ++i) {
        const double a = i * 2 * M_PI / (lobes * 4) + t * 0.8;
        // The seed shifts the bulge pattern, so the two explosion sizes differ in shape; the whole
        // star turns by 0.8·t radians over the burst.
        const double rr = rad * (0.82 + 0.18 * qSin(i * M_PI / 2 + seed));
        const QPointF pt = c + QPointF(qCos(a) * rr, qSin(a) * rr);
        if (i == 0)
            blob.moveTo(pt);
        else
            blob.lineTo(pt);
    }
    p.drawPath(blob);
    // smoke ring late in the burst
    if (t > 0.5) {
        // The smoke ring appears halfway through, widening from 0.7R to 0.95R while its alpha
        // drops from 150 toward 0.
        const double k = (t - 0.5) / 0.5;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 80, 80, int(150 * (1 - k))), R * 0.18));
        p.drawEllipse(c, R * (0.7 + 0.25 * k), R * (0.7 + 0.25 * k));
    }
    // Reseeded with the same value every frame, so each of the 14 sparks keeps its angle and speed
    // and only its distance changes from frame to frame.
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        const double a = rng.unit() * 2 * M_PI;
        const double sp = 0.6 + 0.4 * rng.unit();
        // Sparks reach their full distance of R·(0.6…1.0) at t = 0.625 and stay there.
        const double d = R * sp * qMin(1.0, t * 1.6);
        // The test comes after the two random draws, but because t is the same for every spark,
        // the first spark already stops the loop once t passes 0.9, and no sparks are drawn from
        // then on.
        if (t > 0.9)
            break;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 80, int(255 * (1 - t))));
        p.drawEllipse(c + QPointF(qCos(a) * d, qSin(a) * d), R * 0.05 + 0.5, R * 0.05 + 0.5);
    }
}

void butterfly(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // The body bobs up and down by 6% of the height, once per loop.
    const QPointF c(w / 2, h / 2 + qSin(t * 2 * M_PI) * h * 0.06);
    // Wing width runs from 25% to 100%: |cos| gives two flaps per loop, fully open at t = 0 and
    // 0.5 and most folded at 0.25 and 0.75.
    const double flap = 0.25 + 0.75 * qAbs(qCos(t * 2 * M_PI)); // wing width factor
    p.translate(c);
    // One unit is 1/76 of the shorter side, centred on the body; the wing paths below are
    // described in that space.
    const double u = qMin(w, h) / 76.0;
    p.scale(u, u);
    for (int side : {-1, 1}) {
        p.save();
        // The same right-hand wing path is drawn twice, mirrored by side = -1 and narrowed by flap
        // along x only.
        p.scale(side * flap, 1);
        QPainterPath up;
        up.moveTo(0, -2);
        up.cubicTo(10, -34, 44, -36, 40, -10);
        up.cubicTo(38, 0, 14, 2, 0, 2);
        QPainterPath low;
        low.moveTo(0, 2);
        low.cubicTo(22, 4, 34, 30, 18, 32);
        low.cubicTo(8, 33, 2, 18, 0, 6);
        QLinearGradient g(0, -30, 40, 10);
        g.setColorAt(0, QColor(255, 150, 20));
        g.setColorAt(1, QColor(230, 60, 10));
        p.setBrush(g);
        p.setPen(QPen(QColor(40, 20, 10), 2));
        p.drawPath(up);
        p.setBrush(QColor(240, 110, 20));
        p.drawPath(low);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(30, -18), 4, 4);
        p.drawEllipse(QPointF(18, 22), 3, 3);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 15));
    p.drawEllipse(QPointF(0, 2), 3.5, 18);
    p.drawEllipse(QPointF(0, -17), 4, 4);
    p.setPen(QPen(QColor(40, 25, 15), 1.5));
    p.drawLine(QPointF(-1, -20), QPointF(-8, -32));
    p.drawLine(QPointF(1, -20), QPointF(8, -32));
}

// Bird drawn facing right in a local frame, lifted by hop pixels; faceLeft mirrors it, and wing
// from 0 to 1 raises the wing tip by up to 12 units.
void bird(QPainter &p, const QPointF &at, double scale, const QColor &c, double hop, double wing, bool faceLeft)
{
    p.save();
    // Hop is applied before scaling, so it is in image pixels, not bird units.
    p.translate(at + QPointF(0, -hop));
    p.scale(faceLeft ? -scale : scale, scale);
    p.setPen(QPen(c.darker(200), 1.2));
    p.setBrush(c);
    p.drawEllipse(QRectF(-12, -10, 24, 18)); // body
    p.drawEllipse(QRectF(6, -18, 12, 12));   // head
    p.setBrush(QColor(250, 180, 20));
    p.drawPolygon(QPolygonF({QPointF(17, -13), QPointF(23, -11), QPointF(17, -9)}));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(13, -13), 1.5, 1.5);
    p.setBrush(c.darker(130));
    p.drawPolygon(QPolygonF({QPointF(-4, -4), QPointF(8, -2), QPointF(-2, -4 - 12 * wing)}));
    p.drawPolygon(QPolygonF({QPointF(-12, -2), QPointF(-20, -8), QPointF(-18, 2)}));
    p.setPen(QPen(QColor(200, 120, 20), 1.5));
    // Legs grow slightly with hop, so they seem to stretch down toward the ground while the bird
    // is in the air.
    p.drawLine(QPointF(-3, 7), QPointF(-5, 13 + hop * 0.2));
    p.drawLine(QPointF(3, 7), QPointF(5, 13 + hop * 0.2));
    p.restore();
}

void birdsDance(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // One unit is 1/60 of the height; the grass strip is 6 units tall and the birds stand 16 units
    // above the bottom.
    const double u = h / 60.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 80));
    p.drawRect(QRectF(0, h - 6 * u, w, 6 * u));
    // a and b are a quarter period apart, so b is |cos| of the angle: when one bird is at the top
    // of its hop the other is on the ground.
    const double a = qAbs(qSin(t * 2 * M_PI));
    const double b = qAbs(qSin(t * 2 * M_PI + M_PI / 2));
    bird(p, QPointF(w * 0.25, h - 16 * u), u * 0.95, QColor(60, 130, 230), a * 14 * u, a, false);
    bird(p, QPointF(w * 0.75, h - 16 * u), u * 0.95, QColor(230, 70, 90), b * 14 * u, b, true);
    // music notes drifting up between them
    p.setPen(QColor(60, 60, 60));
    p.setFont(sans(12 * u, QFont::Bold));
    // The note rises from 55% to 20% of the height over the 8 frames and then starts again at the
    // bottom.
    const double ny = h * (0.55 - 0.4 * t);
    p.drawText(QPointF(w * 0.47, ny), QString::fromUtf8("\u266A"));
}

void angryFace(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // Sideways shake of ±2.5% of the width, twice per loop.
    const double shake = qSin(t * 4 * M_PI) * w * 0.025;
    const double r = h * 0.42;
    const QPointF c(w / 2 + shake, h / 2 + 1);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    // heat swings between 0 and 1 once per loop, shifting the centre toward orange-red and the rim
    // toward a deeper red.
    const double heat = 0.5 + 0.5 * qSin(t * 2 * M_PI);
    g.setColorAt(0, QColor(255, 200 - int(60 * heat), 60));
    g.setColorAt(1, QColor(220, 30 + int(30 * (1 - heat)), 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 10, 0), 1.5));
    p.drawEllipse(c, r, r);
    // brows
    p.setPen(QPen(Qt::black, r * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.65, -r * 0.45), c + QPointF(-r * 0.12, -r * 0.2));
    p.drawLine(c + QPointF(r * 0.65, -r * 0.45), c + QPointF(r * 0.12, -r * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.02), r * 0.17, r * 0.13);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.02), r * 0.17, r * 0.13);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-r * 0.32, 0), r * 0.08, r * 0.08);
    p.drawEllipse(c + QPointF(r * 0.32, 0), r * 0.08, r * 0.08);
    // frown
    QPainterPath m;
    m.moveTo(c + QPointF(-r * 0.4, r * 0.55));
    m.quadTo(c + QPointF(0, r * 0.2), c + QPointF(r * 0.4, r * 0.55));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, r * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(m);
    // steam puffs from both sides
    for (int side : {-1, 1}) {
        // The puffs on the two sides are half a loop apart; each grows and fades as k goes from 0
        // to 1, then restarts small next to the face.
        const double k = std::fmod(t + (side > 0 ? 0.5 : 0), 1.0);
        // Each puff drifts outward by up to 12% of the width and upward by up to 25% of the
        // height.
        const QPointF sp = c + QPointF(side * (r + 4 + k * w * 0.12), -r * 0.3 - k * h * 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 210, int(230 * (1 - k))));
        p.drawEllipse(sp, 3 + k * 6, 3 + k * 5);
    }
}

void kitty(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    const double u = h / 46.0;
    // The body bobs 1.5 units at most, twice per loop, and hipY follows it so the legs stay
    // attached to the body.
    const double bob = qAbs(qSin(t * 2 * M_PI)) * 1.5 * u;
    const double x = w * 0.5;
    const double groundY = h - 3 * u;
    const QColor fur(240, 150, 50), dark(150, 80, 20);
    p.setPen(QPen(dark, 1.2 * u, Qt::SolidLine, Qt::RoundCap));
    // legs: two pairs swinging in opposite phase
    const double sw = qSin(t * 2 * M_PI) * 6 * u;
    const double hipY = groundY - 14 * u - bob;
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 1 are the front pair around +16 units, legs 2 and 3 the rear pair around -14;
        // within each pair the legs sit 3 units either side of that point.
        const double hx = x + (i < 2 ? 16 : -14) * u + (i % 2 ? 3 : -3) * u;
        // Legs 0 and 3 take +sw and legs 1 and 2 take -sw, so diagonal legs move together, as in a
        // walk.
        const double s2 = (i % 2 == (i < 2 ? 0 : 1)) ? sw : -sw;
        // Odd-numbered legs are drawn darker as the far pair; all legs go in before the body so it
        // covers their tops.
        p.setPen(QPen(i % 2 ? fur.darker(115) : fur, 4 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(hx, hipY), QPointF(hx + s2, groundY));
    }
    // tail swaying
    QPainterPath tail;
    // The tail's tip sways with half the leg swing.
    tail.moveTo(x - 22 * u, hipY - 4 * u);
    tail.cubicTo(x - 34 * u, hipY - 8 * u, x - 36 * u, hipY - 22 * u + sw * 0.5, x - 30 * u, hipY - 26 * u);
    p.setPen(QPen(fur, 3.5 * u, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    // body and head
    p.setPen(QPen(dark, 1 * u));
    // Body and head share the fill; the ears go before the head ellipse so the head covers their
    // bases.
    p.setBrush(fur);
    p.drawEllipse(QRectF(x - 24 * u, hipY - 11 * u, 46 * u, 18 * u));
    // Head centre sits 25 units forward and 12 above the hips, at the front end of the body
    // ellipse.
    const QPointF hc(x + 25 * u, hipY - 12 * u);
    p.drawPolygon(QPolygonF({hc + QPointF(-8 * u, -4 * u), hc + QPointF(-6 * u, -14 * u), hc + QPointF(0, -6 * u)}));
    p.drawPolygon(QPolygonF({hc + QPointF(8 * u, -4 * u), hc + QPointF(6 * u, -14 * u), hc + QPointF(0, -6 * u)}));
    p.drawEllipse(hc, 10 * u, 9 * u);
    p.setBrush(QColor(40, 120, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(hc + QPointF(-4 * u, -1 * u), 1.8 * u, 2.2 * u);
    p.drawEllipse(hc + QPointF(4 * u, -1 * u), 1.8 * u, 2.2 * u);
    p.setBrush(QColor(230, 100, 120));
    p.drawEllipse(hc + QPointF(0, 3 * u), 1.5 * u, 1.2 * u);
    p.setPen(QPen(dark, 0.6 * u));
    for (int sd : {-1, 1}) {
        p.drawLine(hc + QPointF(sd * 3 * u, 4 * u), hc + QPointF(sd * 12 * u, 2 * u));
        p.drawLine(hc + QPointF(sd * 3 * u, 5 * u), hc + QPointF(sd * 12 * u, 7 * u));
    }
    // stripes
    p.setPen(QPen(dark, 1.5 * u));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(x - 8 * u + i * 8 * u, hipY - 10 * u), QPointF(x - 10 * u + i * 8 * u, hipY - 4 * u));
}

void sheep(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // One unit is 1/34 of the width, so the 34 px wide sheep is drawn at one unit per pixel.
    const double u = w / 34.0;
    // The jump height is what is left of the image above the sheep's 26 units: for 34×54 that is
    // |sin|·28 px, peaking at t = 0.25 and 0.75.
    const double hop = qAbs(qSin(t * M_PI * 2)) * (h - 26 * u);
    // Squashed to 85% height only near t = 0, on the ground; with 8 frames only the first frame (t
    // = 0) falls in that range.
    const double squash = t < 0.08 || t > 0.92 ? 0.85 : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The ground shadow narrows as the sheep rises: 11 units wide on the ground, shrinking in
    // proportion to hop/h.
    p.drawEllipse(QPointF(w / 2, h - 2 * u), 11 * u * (1 - hop / h), 2 * u);
    // The origin moves to the sheep's feet, so the squash below presses the body toward the ground
    // rather than toward the middle of the image.
    p.translate(w / 2, h - 4 * u - hop);
    p.scale(1, squash);
    p.setPen(QPen(QColor(40, 40, 40), 1.5 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6 * u, -6 * u), QPointF(-7 * u, 0));
    p.drawLine(QPointF(6 * u, -6 * u), QPointF(7 * u, 0));
    p.setPen(QPen(QColor(170, 170, 170), 0.8 * u));
    p.setBrush(QColor(250, 250, 245));
    const QPointF puffs[] = {{-8, -12}, {0, -15}, {8, -12}, {-5, -8}, {5, -8}, {0, -11}};
    for (const QPointF &q : puffs)
        p.drawEllipse(QPointF(q.x() * u, q.y() * u), 6 * u, 5.5 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 45, 45));
    p.drawEllipse(QPointF(11 * u, -17 * u), 4.2 * u, 5 * u);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.5 * u, -18 * u), 1.2 * u, 1.2 * u);
}

void snowScene(QPainter &p, const QSizeF &s, double t, int flakes, quint32 seed, bool heavy)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(20, 40, 90));
    sky.setColorAt(1, QColor(70, 100, 160));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // Same seed every frame, and each flake always takes six draws in the same order, so flake i
    // has the same position, size and speed in every frame.
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // Flakes are drawn over a freshly filled sky, so no frame depends on what the one before it
    // drew.
    for (int i = 0; i < flakes; ++i) {
        const double x0 = rng.unit() * w;
        const double y0 = rng.unit() * h;
        const double size = (heavy ? 1.2 : 0.8) + rng.unit() * (heavy ? 2.2 : 1.6);
        const int laps = 1 + int(rng.next() % 2); // whole laps keep the loop seamless
        // A flake falls laps whole heights per loop and wraps at the bottom, so at t = 1 it would
        // be back where it was at t = 0 and the GIF loops seamlessly.
        const double y = std::fmod(y0 + t * h * laps, h);
        // A ±2 px sideways drift with its own random phase, also whole periods per loop.
        const double x = x0 + qSin((t * laps + rng.unit()) * 2 * M_PI) * 2.0;
        // Opacity is a random 200 to 254.
        p.setBrush(QColor(255, 255, 255, 200 + int(rng.next() % 55)));
        p.drawEllipse(QPointF(x, y), size, size);
    }
    // Only the heavy scene adds a snowdrift along the bottom, drawn over the flakes.
    if (heavy) {
        p.setBrush(QColor(245, 248, 255));
        QPainterPath drift;
        drift.moveTo(0, h);
        drift.lineTo(0, h * 0.9);
        drift.cubicTo(w * 0.3, h * 0.84, w * 0.6, h * 0.95, w, h * 0.88);
        drift.lineTo(w, h);
        p.drawPath(drift);
    }
}

void rainScene(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(60, 70, 85));
    sky.setColorAt(1, QColor(110, 120, 135));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 155, 165));
    // Four grey cloud ellipses along the top edge.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(w * (0.15 + i * 0.25), 4), w * 0.18, 8);
    // Fixed seed, so each drop keeps its start position and length across the frames.
    Rng rng(77);
    p.setPen(QPen(QColor(190, 210, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 40; ++i) {
        const double x0 = rng.unit() * (w + 10);
        const double y0 = rng.unit() * h;
        const double len = 5 + rng.unit() * 4;
        // Drops move down twice the image height per loop; the value wraps over h + len and len is
        // subtracted, so a drop leaving the bottom reappears fully above the top.
        const double y = std::fmod(y0 + t * h * 2, h + len) - len;
        // Drops drift 6 px to the left from top to bottom, giving the rain a slant.
        const double x = x0 - (y / h) * 6;
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y + len));
    }
    // splashes on the ground
    p.setPen(QPen(QColor(190, 210, 255, 180), 1));
    for (int i = 0; i < 5; ++i) {
        // Each of the five splashes grows and restarts twice per loop; the 0.37 step keeps them
        // out of step with each other.
        const double k = std::fmod(t * 2 + i * 0.37, 1.0);
        const double x = w * (0.1 + 0.2 * i);
        p.drawArc(QRectF(x - 2 - k * 4, h - 4 - k * 2, 4 + k * 8, 4 + k * 3), 0, 180 * 16);
    }
}

void swirl(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    const QPointF c(w / 2, h / 2);
    const double R = qMin(w, h) / 2;
    p.setPen(Qt::NoPen);
    QRadialGradient bg(c, R);
    bg.setColorAt(0, QColor(255, 255, 255));
    bg.setColorAt(1, QColor(180, 220, 255));
    p.setBrush(bg);
    p.drawEllipse(c, R - 0.5, R - 0.5);
    const int arms = 4;
    const QColor cols[] = {QColor(230, 40, 120), QColor(40, 120, 230), QColor(250, 180, 0), QColor(40, 170, 90)};
    for (int a = 0; a < arms; ++a) {
        QPainterPath arm;
        // Each of the four arms starts a quarter turn apart, and the whole pattern turns once per
        // loop.
        const double base = a * 2 * M_PI / arms + t * 2 * M_PI;
        arm.moveTo(c);
        for (double r = 0; r <= R * 0.95; r += R / 40) {
            // The leading edge twists 3.2 radians from the centre to 95% of the radius, in 40
            // steps.
            const double ang = base + r / R * 3.2;
            arm.lineTo(c + QPointF(qCos(ang) * r, qSin(ang) * r));
        }
        for (double r = R * 0.95; r >= 0; r -= R / 40) {
            // The trailing edge comes back with an extra 0.9·(r/R) radians, so each arm is a
            // closed wedge that widens toward the rim.
            const double ang = base + r / R * 3.2 + 0.9 * (r / R);
            arm.lineTo(c + QPointF(qCos(ang) * r, qSin(ang) * r));
        }
        p.setBrush(cols[a]);
        p.drawPath(arm);
    }
}

void pulsingLight(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s.width() / 2, s.height() / 2);
    const double R = qMin(s.width(), s.height()) / 2;
    // k runs 0 → 1 → 0 once per loop and drives the glow radius (55% to 100% of R), the alpha of
    // the middle stop and the length of the rays.
    const double k = 0.5 + 0.5 * qSin(t * 2 * M_PI);
    QRadialGradient g(c, R * (0.55 + 0.45 * k));
    g.setColorAt(0, QColor(255, 255, 240, 255));
    g.setColorAt(0.25, QColor(255, 240, 120, 255));
    g.setColorAt(0.6, QColor(255, 170, 30, int(120 + 100 * k)));
    g.setColorAt(1, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, R, R);
    p.setPen(QPen(QColor(255, 230, 120, int(80 + 120 * k)), 1.2));
    // Eight rays at 45° steps, each from 0.3R out to between 0.6R and 0.95R.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * R * 0.3, c + QPointF(qCos(a), qSin(a)) * R * (0.6 + 0.35 * k));
    }
}

void marble(QPainter &p, const QSizeF &s, double t)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s.width() / 2, s.height() / 2);
    // Radius is 2 px under half the shorter side, leaving room for the 1 px border.
    const double R = qMin(s.width(), s.height()) / 2 - 2;
    QPainterPath ball;
    ball.addEllipse(c, R, R);
    // Everything drawn until the clip is switched off stays inside the ball.
    p.setClipPath(ball);
    QRadialGradient g(c - QPointF(R * 0.3, R * 0.35), R * 1.3);
    g.setColorAt(0, QColor(170, 230, 255, 235));
    g.setColorAt(1, QColor(20, 80, 170, 235));
    p.fillPath(ball, g);
    // the swirl inside turns with the marble
    p.setPen(QPen(QColor(255, 90, 40, 220), R * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        QPainterPath sw;
        // The bands move 4R per loop, exactly the wrap width used below, so the last frame runs
        // into the first.
        const double shift = t * 2 * R * 2;
        for (int i = 0; i <= 30; ++i) {
            const double yy = -R + i * (2 * R / 30);
            // Horizontal position wraps within [-2R, 2R): a band leaving the right side comes back
            // on the left. The two bands are 2R apart, the added 4R keeps the remainder within 0
            // to 4R, and the sine adds a wiggle along y.
            const double xx = std::fmod(shift + k * 2 * R + R * 4, 4 * R) - 2 * R + qSin(yy / R * 2.5) * R * 0.3;
            // Squeezing x by sqrt(1 - (y/R)²) bends the bands toward the poles as if drawn on a
            // sphere.
            const double squeeze = qSqrt(qMax(0.0, 1 - (yy / R) * (yy / R)));
            const QPointF pt = c + QPointF(xx * squeeze, yy);
            if (i == 0)
                sw.moveTo(pt);
            else
                sw.lineTo(pt);
        }
        p.drawPath(sw);
    }
    // Clipping is turned off so the highlight and border drawn next are not cut by the ball's
    // edge.
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c - QPointF(R * 0.38, R * 0.42), R * 0.22, R * 0.15);
    p.setPen(QPen(QColor(10, 40, 100, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, R, R);
}

// --------------------------------------------------------------- icons

void folderIcon(QPainter &p, const QSizeF &s)
{
    // Drawn on a 25-unit grid scaled to the image width: the darker back with its tab first, then
    // the lighter front flap over it.
    p.setRenderHint(QPainter::Antialiasing);
    const double u = s.width() / 25.0;
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPolygon(QPolygonF({QPointF(2 * u, 6 * u), QPointF(9 * u, 6 * u), QPointF(11 * u, 8 * u),
                             QPointF(21 * u, 8 * u), QPointF(21 * u, 21 * u), QPointF(2 * u, 21 * u)}));
    p.setBrush(QColor(255, 225, 120));
    p.drawPolygon(QPolygonF({QPointF(5 * u, 12 * u), QPointF(24 * u, 12 * u), QPointF(21 * u, 21 * u),
                             QPointF(2 * u, 21 * u)}));
}

void floppyIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The same 25-unit grid: body, metal shutter with its slot, and label with two ruled lines.
    const double u = s.width() / 25.0;
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(50, 90, 180));
    p.drawRoundedRect(QRectF(3 * u, 3 * u, 19 * u, 19 * u), 2 * u, 2 * u);
    p.setBrush(QColor(220, 225, 235));
    p.drawRect(QRectF(7 * u, 3 * u, 11 * u, 7 * u));
    p.setBrush(QColor(50, 90, 180));
    p.drawRect(QRectF(14 * u, 4 * u, 2.5 * u, 5 * u));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6 * u, 13 * u, 13 * u, 8 * u));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawLine(QPointF(8 * u, 16 * u), QPointF(17 * u, 16 * u));
    p.drawLine(QPointF(8 * u, 18.5 * u), QPointF(17 * u, 18.5 * u));
}

void paletteIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s.width() / 2, s.height() / 2);
    const double R = qMin(s.width(), s.height()) / 2 - 1;
    // Conical gradient from 90°, with seven stops ending on red again so the hue wheel has no
    // seam.
    QConicalGradient g(c, 90);
    const QColor cs[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    for (int i = 0; i < 7; ++i)
        g.setColorAt(i / 6.0, cs[i]);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(g);
    p.drawEllipse(c, R, R);
    // A white centre fading out toward 80% of the radius lightens the middle of the wheel, like a
    // colour wheel's saturation.
    QRadialGradient w(c, R * 0.8);
    w.setColorAt(0, QColor(255, 255, 255, 255));
    w.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(w);
    p.drawEllipse(c, R * 0.8, R * 0.8);
    // a dropper across the wheel
    p.save();
    p.translate(c);
    // The dropper is drawn in a frame rotated -45°, lying diagonally across the wheel.
    p.rotate(-45);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-R * 0.12, -R * 0.95, R * 0.24, R * 0.55), 2, 2);
    p.setBrush(QColor(230, 240, 250));
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawRect(QRectF(-R * 0.08, -R * 0.4, R * 0.16, R * 0.9));
    p.drawLine(QPointF(0, R * 0.5), QPointF(0, R * 0.75));
    p.restore();
}

void colourDialogMini(QPainter &p, const QSizeF &s)
{
    const double w = s.width(), h = s.height();
    p.fillRect(QRectF(0, 0, w, h), QColor(240, 240, 240));
    p.fillRect(QRectF(0, 0, w, 5), QColor(60, 100, 180));
    // Coordinates are fixed pixels laid out for the 55×31 image: a 4×6 grid of swatches whose hue
    // steps 60° per column and 15° per row, wrapped at 360.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            p.fillRect(QRectF(2 + c * 3.5, 7 + r * 3.5, 3, 3), QColor::fromHsv((c * 60 + r * 15) % 360, 200, 230));
    // Hue spectrum across the big field, overlaid below with a clear-to-grey vertical fade, like a
    // colour dialog's hue and saturation square.
    QLinearGradient g(24, 0, w - 6, 0);
    for (int i = 0; i <= 6; ++i)
        g.setColorAt(i / 6.0, QColor::fromHsv(i * 59, 255, 255));
    p.fillRect(QRectF(24, 7, w - 30, h - 16), g);
    // The fade runs over the field's own height: clear at the top, opaque mid-grey at the bottom.
    QLinearGradient v(0, 7, 0, h - 9);
    v.setColorAt(0, QColor(255, 255, 255, 0));
    v.setColorAt(1, QColor(128, 128, 128, 255));
    p.fillRect(QRectF(24, 7, w - 30, h - 16), v);
    p.fillRect(QRectF(w - 5, 7, 3, h - 16), QColor(90, 90, 90));
    p.fillRect(QRectF(w - 22, h - 7, 9, 5), QColor(210, 210, 215));
    p.fillRect(QRectF(w - 12, h - 7, 9, 5), QColor(210, 210, 215));
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
}

void playGlyph(QPainter &p, const QSizeF &s, const QColor &bg, const QColor &fg, bool rounded)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    p.setPen(QPen(bg.darker(140), 1));
    p.setBrush(bg);
    if (rounded)
        p.drawRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
    else
        p.drawEllipse(r);
    const QPointF c = r.center();
    // The triangle is sized from the width (k = 22% of it) and points right; its tip reaches
    // further right than its base reaches left (1.1k against 0.8k), so it looks centred.
    const double k = r.width() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPolygon(QPolygonF({c + QPointF(-k * 0.8, -k), c + QPointF(k * 1.1, 0), c + QPointF(-k * 0.8, k)}));
}

// Eighth note scaled to the image: oval head at the bottom left, stem on the right and a flag
// sloping down from the top.
void noteGlyph(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 120));
    p.drawEllipse(QPointF(w * 0.35, h * 0.8), w * 0.33, h * 0.14);
    p.drawRect(QRectF(w * 0.58, h * 0.05, w * 0.14, h * 0.75));
    p.drawPolygon(QPolygonF({QPointF(w * 0.6, h * 0.05), QPointF(w, h * 0.3), QPointF(w, h * 0.45), QPointF(w * 0.6, h * 0.25)}));
}

void mouseIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // The mouse body fills the right half; the cable curves out to the left edge.
    QRectF body(w * 0.45, 1, w * 0.5, h - 2);
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(body, body.width() * 0.45, body.height() * 0.35);
    p.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + h * 0.38));
    p.drawLine(QPointF(body.left() + 1, body.top() + h * 0.38), QPointF(body.right() - 1, body.top() + h * 0.38));
    p.setBrush(QColor(220, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(body.left() + 2, body.top() + 2, body.width() / 2 - 2.5, h * 0.36 - 2), 2, 2);
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(body.center().x(), body.top());
    // The cable's first control point lies above the image (y = -2), so the curve leaves the body
    // going up before it turns down to the left.
    cord.cubicTo(w * 0.5, -2, w * 0.2, h * 0.6, 0, h * 0.45);
    p.drawPath(cord);
}

void glassesIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    p.setPen(QPen(QColor(20, 20, 20), 2.5));
    p.setBrush(QColor(40, 40, 50, 200));
    p.drawRoundedRect(QRectF(w * 0.06, h * 0.3, w * 0.36, h * 0.55), 5, 5);
    p.drawRoundedRect(QRectF(w * 0.58, h * 0.3, w * 0.36, h * 0.55), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.42, h * 0.3, w * 0.16, h * 0.3), 0, 180 * 16);
    p.drawLine(QPointF(w * 0.06, h * 0.4), QPointF(0, h * 0.25));
    p.drawLine(QPointF(w * 0.94, h * 0.4), QPointF(w, h * 0.25));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.drawLine(QPointF(w * 0.12, h * 0.45), QPointF(w * 0.2, h * 0.38));
    p.drawLine(QPointF(w * 0.64, h * 0.45), QPointF(w * 0.72, h * 0.38));
}

void duckIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 41×31 grid and scaled separately along each axis, so it fits any image size
    // exactly.
    const double u = s.width() / 41.0, v = s.height() / 31.0;
    p.scale(u, v);
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 215, 40));
    p.drawEllipse(QRectF(4, 13, 28, 16));
    p.drawEllipse(QRectF(20, 3, 14, 13));
    p.setBrush(QColor(240, 130, 20));
    p.drawPolygon(QPolygonF({QPointF(33, 8), QPointF(40, 10), QPointF(33, 12)}));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(28, 8), 1.4, 1.4);
    p.setBrush(QColor(235, 185, 20));
    p.drawEllipse(QRectF(10, 16, 13, 7));
}

void jalebi(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    p.setPen(QPen(QColor(180, 180, 190), 1));
    p.setBrush(QColor(250, 250, 252));
    p.drawEllipse(QRectF(2, h * 0.45, w - 4, h * 0.5));
    const QPointF centres[] = {{w * 0.35, h * 0.52}, {w * 0.65, h * 0.5}};
    for (const QPointF &c : centres) {
        QPainterPath spiral;
        // 81 points 0.25 radians apart, about 3.2 turns, with the radius growing steadily,
        // flattened to 80% vertically.
        for (int i = 0; i <= 80; ++i) {
            const double a = i * 0.25;
            // Growth and line widths are scaled by h/49, the height of the image this was laid out
            // for, so the same drawing fits other heights.
            const double r = 1 + i * 0.16 * (h / 49.0);
            const QPointF pt = c + QPointF(qCos(a) * r, qSin(a) * r * 0.8);
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        // A wide dark stroke with a narrower light one on top gives the coil a crust and a lighter
        // centre.
        p.setPen(QPen(QColor(200, 90, 0), 4 * h / 49.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(spiral);
        p.setPen(QPen(QColor(255, 170, 40), 2 * h / 49.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(spiral);
    }
}

void bridgeIcon(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    p.fillRect(QRectF(0, h * 0.75, w, h * 0.25), QColor(80, 150, 220));
    QPainterPath deck;
    deck.moveTo(0, h * 0.45);
    deck.quadTo(w / 2, h * 0.05, w, h * 0.45);
    deck.lineTo(w, h * 0.58);
    deck.quadTo(w / 2, h * 0.2, 0, h * 0.58);
    deck.closeSubpath();
    p.setPen(QPen(QColor(90, 50, 20), 1));
    p.setBrush(QColor(170, 100, 50));
    p.drawPath(deck);
    p.setPen(QPen(QColor(110, 60, 25), 2));
    for (int i = 1; i < 6; ++i) {
        const double x = w * i / 6;
        // Posts run from just under the arch, following its sine-shaped curve, down into the
        // water.
        const double y = h * 0.45 - qSin(M_PI * i / 6) * h * 0.2 + h * 0.1;
        p.drawLine(QPointF(x, y), QPointF(x, h * 0.78));
    }
}

void fingerPress(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    keyCap(p, QRectF(w * 0.25, h * 0.5, w * 0.5, h * 0.48), QStringLiteral("A"), QString::fromUtf8("Ф"), false,
           QColor(170, 210, 255));
    p.setPen(QPen(QColor(170, 110, 80), 1.2));
    p.setBrush(QColor(250, 205, 170));
    QPainterPath f;
    f.moveTo(w * 0.42, h * 0.62);
    f.lineTo(w * 0.42, h * 0.12);
    f.quadTo(w * 0.5, h * 0.02, w * 0.58, h * 0.12);
    f.lineTo(w * 0.58, h * 0.62);
    f.quadTo(w * 0.5, h * 0.7, w * 0.42, h * 0.62);
    // The fingertip outline is drawn 10% of the height higher than its coordinates say, so it
    // rests on the key's top.
    p.drawPath(f.translated(0, -h * 0.1));
    p.setBrush(QColor(255, 235, 225));
    p.drawRoundedRect(QRectF(w * 0.45, h * 0.38, w * 0.1, h * 0.1), 2, 2);
    p.setPen(QPen(QColor(255, 140, 0), 1.5));
    for (int sd : {-1, 1}) {
        p.drawLine(QPointF(w * 0.5 + sd * w * 0.14, h * 0.46), QPointF(w * 0.5 + sd * w * 0.22, h * 0.38));
        p.drawLine(QPointF(w * 0.5 + sd * w * 0.16, h * 0.55), QPointF(w * 0.5 + sd * w * 0.25, h * 0.52));
    }
}

void crossLines(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.width(), h = s.height();
    // A square key of 64% of the height at the right edge; the red cross below runs through its
    // centre across the whole image.
    const QRectF key(w - h * 0.72, h * 0.18, h * 0.64, h * 0.64);
    keyCap(p, key, QStringLiteral("F"), QString::fromUtf8("А"));
    p.setPen(QPen(QColor(230, 30, 30), 2));
    p.drawLine(QPointF(0, key.center().y()), QPointF(w, key.center().y()));
    p.drawLine(QPointF(key.center().x(), 0), QPointF(key.center().x(), h));
    // The label fits the top-left quarter formed by the cross, left of the key and above the
    // horizontal line.
    textIn(p, QRectF(0, 0, key.left() - 1, key.center().y() - 1), QStringLiteral("Lines"), QColor(20, 20, 20), h * 0.5,
           QFont::Bold);
}

// Shadow corner picker: a box whose shadow falls toward one corner.
void cornerShadow(QPainter &p, const QSizeF &s, int dx, int dy)
{
    const double w = s.width(), h = s.height();
    // The box moves 3 px right (or down) when its shadow points left (or up), so the shadow stays
    // inside the image: in 19×19, dx = -1 puts the box at x = 6 and its shadow at x = 3.
    const QRectF box(4 + (dx < 0 ? 3 : 0) - 1, 4 + (dy < 0 ? 3 : 0) - 1, w - 10, h - 10);
    // The shadow is filled first and the box covers all of it but the 3 px rim toward (dx, dy).
    p.fillRect(box.translated(dx * 3, dy * 3), QColor(60, 60, 60, 200));
    p.fillRect(box, QColor(255, 230, 120));
    p.setPen(QColor(100, 80, 20));
    p.drawRect(box.adjusted(0, 0, -1, -1));
}

// ------------------------------------------------ help pictures and the map

void helpStart1(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    const char *rows[] = {"Everything !!", "Upper Case", "Lower Case", "Number Line"};
    // Four rows share the height left under a 26 px header: 294 px gives (294 - 26)/4 = 67 px a
    // row.
    const double rh = (s.height() - 26) / 4.0;
    textIn(p, QRectF(0, 2, s.width(), 20), QStringLiteral("Reverse  Random  Forward"), Qt::black, 11, QFont::Bold);
    for (int i = 0; i < 4; ++i) {
        const QRectF r(4, 24 + i * rh, s.width() - 8, rh - 4);
        panel(p, r, i == 0 ? QColor(255, 240, 170) : kPanel);
        textIn(p, QRectF(r.left(), r.top() + 1, r.width(), r.height() * 0.42), QString::fromLatin1(rows[i]), Qt::black,
               11, QFont::Bold);
        // Three buttons fill each row after 4 px of margin at each end and 4 px between them.
        const double bw = (r.width() - 16) / 3;
        const QRectF br(r.left() + 4, r.top() + r.height() * 0.48, bw, r.height() * 0.45);
        button(p, br, QString::fromUtf8("\u25C0"));
        button(p, br.translated(bw + 4, 0), QString::fromUtf8("\u21C4"));
        // Only the first row's forward button is drawn pressed, matching the pressed forward
        // button and the highlighted first row in the window map.
        button(p, br.translated(2 * (bw + 4), 0), QString::fromUtf8("\u25B6"), i == 0);
    }
}

void helpStart2(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    stepCircle(p, QRectF(10, 8, 40, 40), QStringLiteral("2"));
    textIn(p, QRectF(56, 8, s.width() - 62, 40), QStringLiteral("Start Game"), QColor(30, 60, 150), 20, QFont::Bold);
    button(p, QRectF(14, 60, 88, 44), QStringLiteral("Start"), false, 16);
    button(p, QRectF(112, 60, 88, 44), QStringLiteral("Stop"), false, 16);
}

void helpDifficulty(QPainter &p, const QSizeF &s, bool strict)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    stepCircle(p, QRectF(8, 6, 36, 36), QStringLiteral("3"));
    textIn(p, QRectF(50, 6, s.width() - 56, 36), QStringLiteral("Difficulty"), QColor(30, 60, 150), 20, QFont::Bold);
    // Exactly one of the two buttons is drawn pressed: Soft when strict is false, Strict when
    // true.
    button(p, QRectF(14, 52, 100, 40), QStringLiteral("Soft"), !strict, 16);
    button(p, QRectF(124, 52, 100, 40), QStringLiteral("Strict"), strict, 16);
}

void helpCantFind(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    stepCircle(p, QRectF(6, 6, 30, 30), QStringLiteral("4"));
    textIn(p, QRectF(40, 6, s.width() - 44, 30), QStringLiteral("Can't find it?"), QColor(30, 60, 150), 14, QFont::Bold);
    // A yellow band behind the Highlight button, which is drawn pressed.
    p.fillRect(QRectF(10, 44, s.width() - 20, 28), QColor(255, 200, 0));
    button(p, QRectF(14, 46, s.width() - 28, 24), QStringLiteral("Highlight"), true, 13);
    button(p, QRectF(10, 80, 56, 24), QStringLiteral("Lines"), false, 12);
    button(p, QRectF(72, 80, 56, 24), QStringLiteral("Options"), false, 12);
}

void entryBox(QPainter &p, const QRectF &r, const QString &title, const QString &letter, const QColor &head)
{
    panel(p, r, Qt::white);
    // The coloured header covers the panel's top 22 px inside its border, and the title is fitted
    // into it.
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 22), head);
    textIn(p, QRectF(r.left(), r.top() + 1, r.width(), 22), title, Qt::white, 13, QFont::Bold);
    // The letter fills the body under the header, sized to 55% of the box height; an empty letter
    // leaves the body blank.
    textIn(p, r.adjusted(0, 24, 0, 0), letter, Qt::black, r.height() * 0.55, QFont::Bold);
}

void helpGamePlay(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    textIn(p, QRectF(0, 2, s.width(), 22), QStringLiteral("Game Play"), Qt::black, 15, QFont::Bold);
    entryBox(p, QRectF(14, 28, 110, 108), QStringLiteral("Match This"), QString::fromUtf8("Ж"), QColor(40, 90, 200));
    entryBox(p, QRectF(136, 28, 110, 108), QStringLiteral("Your Entry"), QString::fromUtf8("Ж"), QColor(30, 150, 70));
}

void counterBox(QPainter &p, const QRectF &r, const QString &title, const QString &value, const QColor &c)
{
    panel(p, r, Qt::white);
    textIn(p, QRectF(r.left(), r.top() + 2, r.width(), 18), title, Qt::black, 12, QFont::Bold);
    textIn(p, r.adjusted(0, 20, 0, -2), value, c, 30, QFont::Bold);
}

void helpScoreboard(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    panel(p, QRectF(4, 4, s.width() - 8, s.height() - 8), QColor(220, 235, 255), QStringLiteral("Scoreboard"), 15);
    // Black digital clock face inside the scoreboard with a green time.
    panel(p, QRectF(16, 28, s.width() - 32, 56), Qt::black);
    textIn(p, QRectF(16, 28, s.width() - 32, 56), QStringLiteral("01:42"), QColor(60, 255, 90), 34, QFont::Bold);
    button(p, QRectF(30, 90, 56, 20), QStringLiteral("Off"), false, 11);
    button(p, QRectF(100, 90, 56, 20), QStringLiteral("On"), true, 11);
    counterBox(p, QRectF(14, 118, 76, 80), QStringLiteral("Correct"), QStringLiteral("27"), QColor(20, 140, 40));
    counterBox(p, QRectF(96, 118, 76, 80), QStringLiteral("Incorrect"), QStringLiteral("3"), QColor(200, 30, 30));
}

void helpCurrentGame(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    panel(p, QRectF(3, 3, s.width() - 6, s.height() - 6), QColor(255, 248, 220), QStringLiteral("Current Game"), 13);
    textIn(p, QRectF(8, 24, s.width() - 16, 26), QString::fromUtf8("Forward \u25B6"), QColor(30, 60, 150), 16, QFont::Bold);
    textIn(p, QRectF(8, 52, s.width() - 16, 22), QStringLiteral("Everything !!"), Qt::black, 14);
    // Four key caps share the width after 12 px margins; each is kw - 2 px square so neighbours
    // have a gap.
    const double kw = (s.width() - 24) / 4;
    const char *ks[] = {"А", "Б", "…", "Я"};
    for (int i = 0; i < 4; ++i)
        keyCap(p, QRectF(12 + i * kw, 80, kw - 2, kw - 2), QString(), QString::fromUtf8(ks[i]));
}

void helpAnimation(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    panel(p, QRectF(3, 3, s.width() - 6, s.height() - 6), QColor(230, 255, 230), QStringLiteral("Animation"), 13);
    button(p, QRectF(14, 30, s.width() - 28, 28), QStringLiteral("On"), true, 14);
    button(p, QRectF(14, 64, s.width() - 28, 28), QStringLiteral("Off"), false, 14);
}

void radioRow(QPainter &p, const QPointF &at, const QString &text, bool on, double px = 12)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(6, 0), 5, 5);
    // The dot inside the circle shows the selected option.
    if (on) {
        p.setBrush(QColor(30, 90, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at + QPointF(6, 0), 2.6, 2.6);
    }
    p.restore();
    // The label sits 15 px right of the given point, vertically centred on it, in a box 200 px
    // wide.
    textIn(p, QRectF(at.x() + 15, at.y() - px * 0.8, 200, px * 1.6), text, Qt::black, px, QFont::Normal,
           Qt::AlignLeft | Qt::AlignVCenter);
}

void helpOptions(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    panel(p, QRectF(3, 3, s.width() - 6, s.height() - 6), QColor(240, 240, 255), QStringLiteral("Keyboard Options"), 14);
    button(p, QRectF(14, 26, s.width() - 28, 26), QStringLiteral("Advanced Keyboard Options"), false, 12);
    textIn(p, QRectF(10, 58, s.width() - 20, 16), QStringLiteral("Letters Displayed"), Qt::black, 12, QFont::Bold,
           Qt::AlignLeft | Qt::AlignVCenter);
    const char *opts[] = {"English and Russian", "English", "Russian", "None"};
    // Four options, 18 px apart, with the first selected.
    for (int i = 0; i < 4; ++i)
        radioRow(p, QPointF(14, 84 + i * 18), QString::fromLatin1(opts[i]), i == 0);
    textIn(p, QRectF(10, 156, s.width() - 20, 16), QStringLiteral("Key's Shape"), Qt::black, 12, QFont::Bold,
           Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.drawLine(QPointF(30, 184), QPointF(s.width() - 30, 184));
    p.setBrush(QColor(60, 110, 210));
    p.drawEllipse(QPointF(40, 184), 6, 6);
    textIn(p, QRectF(10, 200, s.width() - 20, 16), QStringLiteral("Keypress Color Timer"), Qt::black, 12, QFont::Bold,
           Qt::AlignLeft | Qt::AlignVCenter);
    radioRow(p, QPointF(14, 230), QStringLiteral("Constant"), true);
    radioRow(p, QPointF(110, 230), QStringLiteral("Flash"), false);
}

void helpKeyShape(QPainter &p, const QSizeF &s, bool round)
{
    keyCap(p, QRectF(QPointF(2, 2), s - QSizeF(4, 4)), QStringLiteral("F"), QString::fromUtf8("А"), round,
           QColor(190, 220, 255));
}

void helpInsRight(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    button(p, QRectF(s.width() - 40, 6, 32, 26), QString::fromUtf8("\u25B6"), false, 14);
    panel(p, QRectF(6, 38, s.width() - 12, 140), QColor(255, 255, 230), QStringLiteral("Mouseover"), 13);
    textLines(p, QRectF(14, 62, s.width() - 28, 108), 8);
    button(p, QRectF(14, 186, s.width() - 28, 26), QStringLiteral("Hide Non-Vitals"), false, 12);
    panel(p, QRectF(6, 220, s.width() - 12, 94), Qt::white, QStringLiteral("Key's Map"), 13);
    keyCap(p, QRectF(s.width() / 2 - 32, 240, 64, 64), QStringLiteral("Q"), QString::fromUtf8("Й"), false,
           QColor(255, 220, 150));
    textIn(p, QRectF(s.width() / 2 + 34, 240, 40, 20), QStringLiteral("Shift"), QColor(150, 30, 30), 11, QFont::Bold);
}

void helpInsLeft(QPainter &p, const QSizeF &s)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    button(p, QRectF(6, 6, 32, 24), QString::fromUtf8("\u25C0"), false, 14);
    panel(p, QRectF(4, 36, s.width() - 8, s.height() - 40), QColor(255, 255, 230), QStringLiteral("Keyboard"), 12);
    textLines(p, QRectF(12, 58, s.width() - 24, s.height() - 70), 6);
}

void helpButton(QPainter &p, const QSizeF &s, const QString &text)
{
    p.fillRect(QRectF(QPointF(), s), kWindow);
    // The label is sized from the image height (42% of it); textIn shrinks it further where it
    // does not fit, which also fits the two-line Hide/Non-Vitals label.
    button(p, QRectF(2, 2, s.width() - 4, s.height() - 4), text, false, s.height() * 0.42);
}

// The map of the main window: every control framed on the map lies at its
// frame's position, so a click on a frame lands on the control it explains.
void mapWindow(QPainter &p, const QSizeF &s)
{
    // The map fills its background itself, so it is opaque, unlike the captions.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(), s), QColor(245, 245, 250));
    // Positions below are written in main-window coordinates; the offset moves them left 90 and up
    // 18 so the window's part starting there lands at the picture's origin.
    const QPointF o(-90, -18);
    // Every rectangle passes through this helper to get the offset; radioRow takes a point, so its
    // calls add o by hand.
    auto R = [&](double x, double y, double w, double h) { return QRectF(x, y, w, h).translated(o); };
    // scoreboard and timer
    panel(p, R(92, 18, 112, 136), QColor(220, 235, 255), QStringLiteral("Scoreboard"), 10);
    p.fillRect(R(102, 40, 90, 24), Qt::black);
    textIn(p, R(102, 40, 90, 24), QStringLiteral("00:00"), QColor(60, 255, 90), 18, QFont::Bold);
    button(p, R(102, 68, 44, 19), QStringLiteral("Off"), false, 9);
    button(p, R(148, 68, 44, 19), QStringLiteral("On"), true, 9);
    counterBox(p, R(94, 94, 52, 56), QStringLiteral("Correct"), QStringLiteral("0"), QColor(20, 140, 40));
    counterBox(p, R(150, 94, 52, 56), QStringLiteral("Incorrect"), QStringLiteral("0"), QColor(200, 30, 30));
    // tutorial rows at the left
    const char *rows[] = {"Everything !!", "Upper Case", "Lower Case", "Number Line"};
    // Top edges, in window coordinates, of the four tutorial rows.
    const double ry[] = {164, 208, 254, 298};
    for (int i = 0; i < 4; ++i) {
        panel(p, R(88, ry[i] + 1, 87, 39), i == 0 ? QColor(255, 240, 170) : kPanel);
        textIn(p, R(88, ry[i] + 2, 87, 14), QString::fromLatin1(rows[i]), Qt::black, 9, QFont::Bold);
        button(p, R(92, ry[i] + 18, 24, 18), QString::fromUtf8("\u25C0"), false, 9);
        button(p, R(119, ry[i] + 18, 24, 18), QString::fromUtf8("\u21C4"), false, 9);
        button(p, R(146, ry[i] + 18, 24, 18), QString::fromUtf8("\u25B6"), i == 0, 9);
    }
    // the four steps
    struct Step { double x, w; const char *n, *t; };
    // x position and width of each step's panel along the top, with its number and title.
    const Step steps[] = {{206, 135, "1", "Select Game"}, {354, 127, "2", "Start Game"},
                          {492, 135, "3", "Difficulty"}, {634, 85, "4", "Find It"}};
    for (const Step &st : steps) {
        panel(p, R(st.x, 18, st.w, 81), QColor(235, 240, 255));
        stepCircle(p, R(st.x + 4, 21, 18, 18), QString::fromLatin1(st.n));
        textIn(p, R(st.x + 24, 20, st.w - 28, 18), QString::fromLatin1(st.t), QColor(30, 60, 150), 11, QFont::Bold,
               Qt::AlignLeft | Qt::AlignVCenter);
    }
    button(p, R(212, 56, 38, 33), QString::fromUtf8("\u25C0"), false, 12);
    button(p, R(254, 56, 38, 33), QString::fromUtf8("\u21C4"), false, 12);
    button(p, R(296, 56, 38, 33), QString::fromUtf8("\u25B6"), true, 12);
    button(p, R(368, 62, 45, 29), QStringLiteral("Start"), false, 11);
    button(p, R(414, 62, 49, 29), QStringLiteral("Stop"), false, 11);
    button(p, R(568, 40, 47, 16), QStringLiteral("Soft"), true, 9);
    button(p, R(568, 58, 47, 16), QStringLiteral("Strict"), false, 9);
    button(p, R(652, 54, 56, 17), QStringLiteral("Highlight"), false, 9);
    button(p, R(636, 70, 40, 18), QStringLiteral("Lines"), false, 9);
    button(p, R(682, 70, 34, 18), QStringLiteral("Opt"), false, 9);
    // keyboard options at the right
    button(p, R(724, 42, 61, 43), QStringLiteral("Options"), false, 10);
    panel(p, R(791, 34, 63, 57), Qt::white, QStringLiteral("Shape"), 9);
    keyCap(p, R(796, 52, 24, 24), QString(), QString::fromUtf8("А"));
    keyCap(p, R(824, 52, 24, 24), QString(), QString::fromUtf8("А"), true);
    panel(p, R(720, 92, 140, 61), Qt::white, QStringLiteral("Letters Displayed"), 9);
    const char *ld[] = {"Both", "English", "Russian", "None"};
    // Four options in two columns of 66 px and two rows of 16 px, with the first selected.
    for (int i = 0; i < 4; ++i)
        radioRow(p, QPointF(724 + (i % 2) * 66, 122 + (i / 2) * 16) + o, QString::fromLatin1(ld[i]), i == 0, 9);
    panel(p, R(720, 152, 140, 36), Qt::white, QStringLiteral("Keypress Color Timer"), 9);
    radioRow(p, QPointF(724, 177) + o, QStringLiteral("Constant"), true, 9);
    radioRow(p, QPointF(800, 177) + o, QStringLiteral("Flash"), false, 9);
    // current game, animation, the two entry boxes and the instructor
    panel(p, R(206, 100, 97, 86), QColor(255, 248, 220), QStringLiteral("Current Game"), 9);
    textIn(p, R(208, 118, 93, 16), QString::fromUtf8("Forward \u25B6"), QColor(30, 60, 150), 10, QFont::Bold);
    textIn(p, R(208, 136, 93, 16), QStringLiteral("Everything !!"), Qt::black, 9);
    textIn(p, R(208, 156, 93, 24), QString::fromUtf8("А – Я"), Qt::black, 14, QFont::Bold);
    panel(p, R(302, 124, 65, 61), QColor(230, 255, 230), QStringLiteral("Animation"), 9);
    button(p, R(308, 142, 53, 18), QStringLiteral("On"), true, 9);
    button(p, R(308, 162, 53, 18), QStringLiteral("Off"), false, 9);
    entryBox(p, R(392, 110, 63, 69), QStringLiteral("Match"), QString::fromUtf8("А"), QColor(40, 90, 200));
    entryBox(p, R(470, 110, 63, 69), QStringLiteral("Entry"), QString(), QColor(30, 150, 70));
    panel(p, R(540, 106, 81, 59), QColor(255, 255, 235));
    textLines(p, R(546, 116, 69, 40), 4);
    instructor(p, R(626, 96, 97, 71), 0);
    // the ABC bar: upper case, lower case, number line
    const QString upper = QString::fromUtf8("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // The letters are given in UTF-8; the lower-case row is derived with toLower, so both rows
    // hold the same letters, and only the first three upper-case cells are shaded as found.
    abcBar(p, R(176, 188, 594, 18), upper, 3);
    abcBar(p, R(176, 208, 594, 18), upper.toLower(), 0);
    abcBar(p, R(178, 230, 287, 18), QStringLiteral("1234567890-="), 0);
    abcBar(p, R(178, 249, 287, 18), QStringLiteral("!\"#;%:?*()_+"), 0);
    // instruction panels, key map, keyboard and the bottom buttons
    panel(p, R(88, 344, 75, 91), QColor(255, 255, 230));
    button(p, R(92, 348, 22, 16), QString::fromUtf8("\u25C0"), false, 9);
    textLines(p, R(94, 370, 62, 58), 5);
    panel(p, R(784, 344, 71, 91), QColor(255, 255, 230));
    button(p, R(828, 348, 22, 16), QString::fromUtf8("\u25B6"), false, 9);
    textLines(p, R(790, 370, 58, 58), 5);
    panel(p, R(784, 260, 67, 67), Qt::white);
    keyCap(p, R(794, 270, 47, 47), QStringLiteral("F"), QString::fromUtf8("А"), false, QColor(255, 220, 150));
    // The keyboard is given its rectangle in window coordinates like the other controls.
    keyboardMock(p, R(178, 266, 585, 159));
    button(p, R(90, 444, 32, 22), QStringLiteral("Quit"), false, 10);
    button(p, R(720, 442, 42, 23), QStringLiteral("Hide"), false, 9);
    button(p, R(798, 442, 56, 23), QStringLiteral("Help"), false, 11);
    p.setPen(QColor(120, 120, 130));
    p.setBrush(Qt::NoBrush);
    // A thin frame around the whole map, drawn last so nothing covers it.
    p.drawRect(QRectF(0, 0, s.width() - 1, s.height() - 1));
}

// ------------------------------------------------------------ the tables

struct Picture {
    // A still image: output file name, pixel size and the function that draws it at that size.
    const char *file;
    int w, h;
    PaintFn paint;
};

// An animation: the directory its frames go in (the GIF name), pixel size, frame count, delay, and
// a function taking the phase in [0, 1).
struct Movie {
    const char *file;
    int w, h;
    int frames;
    // Written to movies.txt unchanged; 10 means 0.1 s per frame, and single-frame entries use 0.
    int delayCs; // hundredths of a second per frame
    FrameFn paint;
};

// Caption style with a navy outline and a shadow of black at 90/255 alpha unless given otherwise;
// rainbow starts off.
WordStyle ws(QColor top, QColor bottom, QColor outline = QColor(20, 20, 40), QColor shadow = QColor(0, 0, 0, 90))
{
    return WordStyle{top, bottom, outline, shadow, false};
}

// Turns a UTF-8 caption and a style into a picture painter.
PaintFn word(const char *text, WordStyle st, bool italic = false)
{
    const QString t = QString::fromUtf8(text);
    // The text, style and italic flag are captured by value, so the painter stays usable after
    // word() returns.
    return [t, st, italic](QPainter &p, const QSizeF &s) { wordArt(p, s, t, st, italic); };
}

// Arrow picture painter: the arrow fills 85% of the shorter side, blue unless a colour is given.
PaintFn arrow(double angle, QColor c = QColor(40, 110, 220))
{
    return [angle, c](QPainter &p, const QSizeF &s) { arrowGlyph(p, QRectF(QPointF(), s), angle, c, 0.85); };
}

// Shadow-corner painter: dx and dy pick the corner, -1 or 1 each.
PaintFn corner(int dx, int dy)
{
    return [dx, dy](QPainter &p, const QSizeF &s) { cornerShadow(p, s, dx, dy); };
}

// Every still picture, with the output name, the size in pixels and how it is painted; main draws
// them in this order.
std::vector<Picture> pictures()
{
    const WordStyle blue = ws(QColor(120, 190, 255), QColor(20, 70, 190));
    const WordStyle red = ws(QColor(255, 140, 120), QColor(190, 20, 20));
    const WordStyle green = ws(QColor(140, 230, 120), QColor(20, 130, 40));
    const WordStyle gold = ws(QColor(255, 235, 120), QColor(220, 140, 0), QColor(110, 60, 0));
    const WordStyle violet = ws(QColor(210, 160, 255), QColor(100, 30, 170));
    const WordStyle teal = ws(QColor(120, 240, 230), QColor(0, 120, 130));
    const WordStyle grey = ws(QColor(110, 110, 120), QColor(20, 20, 30), QColor(0, 0, 0), QColor(0, 0, 0, 140));
    // The rainbow style's top and bottom are never used, because rainbow = true makes wordArt draw
    // the spectrum instead.
    WordStyle rainbow = ws(Qt::white, Qt::white);
    rainbow.rainbow = true;

    // The vector is rebuilt at every call; main calls this function once.
    return {
        {"strovicTypingPelmor.png", 1185, 216,
         [](QPainter &p, const QSizeF &s) { titleOnBlack(p, s, QStringLiteral("Strovic-Typing")); }},
        {"russianNosferatu.png", 552, 176,
         [](QPainter &p, const QSizeF &s) { titleOnBlack(p, s, QStringLiteral("Russian")); }},
        {"videoLogo.png", 41, 41,
         [](QPainter &p, const QSizeF &s) { playGlyph(p, s, QColor(70, 80, 95), Qt::white, true); }},
        // option menu entries and panel titles
        {"transparent_text_effectCov.png", 333, 59, word("Color Madness", rainbow)},
        {"strovic1.png", 381, 65, word("Strovic Keyboard", red, true)},
        {"fonts3.png", 163, 51, word("Fonts", violet, true)},
        {"pictures.png", 260, 67, word("Pictures", green)},
        {"Shadows2.png", 328, 72, word("Shadows", grey)},
        {"soundEffects1.png", 278, 50, word("Sound Effects", blue)},
        {"extra1.png", 124, 36, word("Extra", teal)},
        {"gamePlay3.png", 152, 37, word("Game Play", blue)},
        // Color Madness pages
        {"key.png", 63, 37, word("Key", blue)},
        {"keyPress.png", 131, 37, word("Key Press", red)},
        {"mouseOver.png", 147, 32, word("Mouseover", green)},
        {"highlight.png", 160, 36, word("Highlight", gold)},
        {"AlphabetBarFinished.png", 292, 36, word("ABC Bar & Finished Keys", violet)},
        {"wallpaper.png", 151, 37, word("Wallpaper", teal)},
        {"paint.png", 112, 37, word("Paint", rainbow)},
        {"Instructions.png", 173, 30, word("Instructions", blue)},
        {"installedThemes.png", 200, 34, word("Installed Themes", violet)},
        {"clickKeyToSet.png", 134, 29, word("Click a key to set", grey)},
        {"keyboard.png", 141, 35, word("Keyboard", blue)},
        {"open.png", 86, 42, word("Open", green)},
        {"save.png", 90, 33, word("Save", blue)},
        {"Lines.png", 70, 30, [](QPainter &p, const QSizeF &s) { crossLines(p, s); }},
        // small pictures and icons
        {"colorPicker.png", 45, 45, [](QPainter &p, const QSizeF &s) { paletteIcon(p, s); }},
        {"cp.png", 55, 31, [](QPainter &p, const QSizeF &s) { colourDialogMini(p, s); }},
        {"saveFile.png", 25, 25, [](QPainter &p, const QSizeF &s) { floppyIcon(p, s); }},
        {"playLabel.png", 22, 22,
         [](QPainter &p, const QSizeF &s) { playGlyph(p, s, QColor(110, 110, 110), Qt::white, false); }},
        {"smallNote.png", 8, 15, [](QPainter &p, const QSizeF &s) { noteGlyph(p, s); }},
        {"mouse2.png", 35, 21, [](QPainter &p, const QSizeF &s) { mouseIcon(p, s); }},
        {"glasses.png", 50, 27, [](QPainter &p, const QSizeF &s) { glassesIcon(p, s); }},
        {"duck.png", 41, 31, [](QPainter &p, const QSizeF &s) { duckIcon(p, s); }},
        {"jalebiYum.png", 75, 49, [](QPainter &p, const QSizeF &s) { jalebi(p, s); }},
        {"bridge2.png", 73, 44, [](QPainter &p, const QSizeF &s) { bridgeIcon(p, s); }},
        {"push.png", 80, 53, [](QPainter &p, const QSizeF &s) { fingerPress(p, s); }},
        {"arrow2.png", 55, 63, arrow(110, QColor(230, 120, 20))},
        // the wallpaper alignment grid, each arrow pointing where it aligns
        {"topleft1.png", 27, 29, arrow(-135)},
        {"arrowUp.png", 26, 30, arrow(-90)},
        {"topright1.png", 29, 24, arrow(-45)},
        {"left.PNG", 26, 25, arrow(180)},
        {"veryCenter.PNG", 28, 28,
         [](QPainter &p, const QSizeF &s) {
             // Target mark for the centre cell of the alignment grid: a ring at 36% of the size
             // and a filled dot at 14%.
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(QColor(40, 110, 220), 2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), s.width() * 0.36, s.height() * 0.36);
             p.setBrush(QColor(40, 110, 220));
             p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), s.width() * 0.14, s.height() * 0.14);
         }},
        {"right.PNG", 28, 23, arrow(0)},
        {"downleft1.png", 26, 30, arrow(135)},
        {"arrowDown.png", 25, 30, arrow(90)},
        // shown at the bottom-right place of the grid, so it points there
        {"bottomLeft1.png", 27, 25, arrow(45)},
        // shadow corner pickers
        {"topLeftPix.png", 19, 19, corner(-1, -1)},
        {"topRightPix.png", 19, 19, corner(1, -1)},
        {"bottomLeftPix.png", 19, 19, corner(-1, 1)},
        {"bottomRightPix.png", 19, 19, corner(1, 1)},
        // the virtual instructor's poses
        {"chdown.png", 144, 90, [](QPainter &p, const QSizeF &s) { instructor(p, QRectF(QPointF(), s), -1); }},
        {"chmiddle.png", 144, 90, [](QPainter &p, const QSizeF &s) { instructor(p, QRectF(QPointF(), s), 0); }},
        {"chup.png", 144, 90, [](QPainter &p, const QSizeF &s) { instructor(p, QRectF(QPointF(), s), 1); }},
        // help pages
        {"mainScreen.png", 767, 449, [](QPainter &p, const QSizeF &s) { mapWindow(p, s); }},
        {"start1.png", 135, 294, [](QPainter &p, const QSizeF &s) { helpStart1(p, s); }},
        {"start2.png", 214, 116, [](QPainter &p, const QSizeF &s) { helpStart2(p, s); }},
        {"start3.png", 237, 105, [](QPainter &p, const QSizeF &s) { helpDifficulty(p, s, false); }},
        {"strick.png", 237, 105, [](QPainter &p, const QSizeF &s) { helpDifficulty(p, s, true); }},
        {"cantFindIt.png", 137, 114, [](QPainter &p, const QSizeF &s) { helpCantFind(p, s); }},
        {"gamePlay.png", 259, 145, [](QPainter &p, const QSizeF &s) { helpGamePlay(p, s); }},
        {"scoreboard.png", 187, 210, [](QPainter &p, const QSizeF &s) { helpScoreboard(p, s); }},
        {"currentGame.png", 154, 128, [](QPainter &p, const QSizeF &s) { helpCurrentGame(p, s); }},
        {"animation.png", 110, 104, [](QPainter &p, const QSizeF &s) { helpAnimation(p, s); }},
        {"options.png", 214, 260, [](QPainter &p, const QSizeF &s) { helpOptions(p, s); }},
        {"squareKey.png", 58, 58, [](QPainter &p, const QSizeF &s) { helpKeyShape(p, s, false); }},
        {"circleKey.png", 62, 64, [](QPainter &p, const QSizeF &s) { helpKeyShape(p, s, true); }},
        {"insRight.png", 164, 320, [](QPainter &p, const QSizeF &s) { helpInsRight(p, s); }},
        {"insLeft.png", 110, 140, [](QPainter &p, const QSizeF &s) { helpInsLeft(p, s); }},
        {"quit.png", 50, 34, [](QPainter &p, const QSizeF &s) { helpButton(p, s, QStringLiteral("Quit")); }},
        {"help.png", 118, 45, [](QPainter &p, const QSizeF &s) { helpButton(p, s, QStringLiteral("Help")); }},
        {"hideNonVitals.PNG", 76, 46,
         [](QPainter &p, const QSizeF &s) { helpButton(p, s, QStringLiteral("Hide\nNon-Vitals")); }},
    };
}

// Every animation; main draws frames times at phases 0, 1/frames, …, (frames-1)/frames, and each
// scene closes its loop at phase 1.
std::vector<Movie> movies()
{
    // The same scene can appear at two sizes (swirl1 and swirl1Small); the scenes scale everything
    // from the size they are given.
    return {
        {"russianFlag.gif", 68, 50, 8, 10, [](QPainter &p, const QSizeF &s, double t) { russianFlag(p, s, t); }},
        {"english.gif", 35, 25, 8, 10, [](QPainter &p, const QSizeF &s, double t) { unionFlag(p, s, t); }},
        {"explodeAll2.gif", 96, 96, 12, 6, [](QPainter &p, const QSizeF &s, double t) { fireball(p, s, t, 11); }},
        {"explodeAll.gif", 25, 25, 8, 8, [](QPainter &p, const QSizeF &s, double t) { fireball(p, s, t, 5); }},
        {"butterfly1.gif", 96, 76, 8, 8, [](QPainter &p, const QSizeF &s, double t) { butterfly(p, s, t); }},
        {"angryEmotion2.gif", 96, 60, 8, 8, [](QPainter &p, const QSizeF &s, double t) { angryFace(p, s, t); }},
        {"birdsdance2.gif", 96, 60, 8, 10, [](QPainter &p, const QSizeF &s, double t) { birdsDance(p, s, t); }},
        {"kittyWalk.gif", 100, 46, 8, 10, [](QPainter &p, const QSizeF &s, double t) { kitty(p, s, t); }},
        {"bouncingSheepSmall.gif", 34, 54, 8, 8, [](QPainter &p, const QSizeF &s, double t) { sheep(p, s, t); }},
        {"snowSmall.gif", 84, 54, 10, 12,
         [](QPainter &p, const QSizeF &s, double t) { snowScene(p, s, t, 26, 101, false); }},
        {"snow.gif", 25, 25, 8, 12, [](QPainter &p, const QSizeF &s, double t) { snowScene(p, s, t, 10, 202, false); }},
        {"snowfall.gif", 100, 120, 10, 10,
         [](QPainter &p, const QSizeF &s, double t) { snowScene(p, s, t, 70, 303, true); }},
        {"rain.gif", 80, 60, 8, 6, [](QPainter &p, const QSizeF &s, double t) { rainScene(p, s, t); }},
        {"swirl1.gif", 100, 100, 8, 8, [](QPainter &p, const QSizeF &s, double t) { swirl(p, s, t); }},
        {"swirl1Small.gif", 25, 25, 8, 8, [](QPainter &p, const QSizeF &s, double t) { swirl(p, s, t); }},
        {"pulsingLightSmall.gif", 54, 54, 10, 8, [](QPainter &p, const QSizeF &s, double t) { pulsingLight(p, s, t); }},
        {"marbleTransparentSmall.gif", 54, 54, 10, 10, [](QPainter &p, const QSizeF &s, double t) { marble(p, s, t); }},
        // single-frame GIFs
        {"iconOpen.gif", 25, 25, 1, 0, [](QPainter &p, const QSizeF &s, double) { folderIcon(p, s); }},
        {"blank.gif", 1, 1, 1, 0, [](QPainter &, const QSizeF &, double) {}},
    };
}

// GIF has one transparent colour and no partial alpha: decide each pixel here
// (half-covered pixels stay, the rest go) so fades and soft edges behave the
// same whichever quantiser assembles the GIF.
void hardenAlpha(QImage &img)
{
    // Converted to straight (non-premultiplied) ARGB so the channels read below are the pixel's
    // real colour.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Alpha 128 or more becomes fully opaque with the same colour and anything less
            // becomes fully clear black; for example, alpha 127 drops out and 128 stays, so every
            // clear pixel has the same value.
            line[x] = qAlpha(c) >= 128 ? qRgba(qRed(c), qGreen(c), qBlue(c), 255) : qRgba(0, 0, 0, 0);
        }
    }
}

// Writes PNG whatever the file's extension, so names ending in .PNG, or a frame's 00.png, come out
// the same; on failure it prints the path and returns false.
bool save(const QImage &img, const QString &path)
{
    // The format is named explicitly rather than guessed from the suffix.
    if (img.save(path, "PNG"))
        return true;
    // Paths go to stderr in the local 8-bit encoding; main turns the false result into exit code
    // 1.
    std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

// Exit codes: 2 when no output directory is given, 1 when any file cannot be written, 0 when
// everything was written.
int main(int argc, char **argv)
{
    // A QGuiApplication is set up before any drawing, because QFont and text rendering need one.
    QGuiApplication app(argc, argv);
    // The application is built first, so Qt's own command-line options have already been removed
    // from argv when the directory argument is read.
    if (argc < 2) {
        std::fprintf(stderr, "usage: resgen OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates any missing parent directories, and succeeds when they already exist.
    QDir().mkpath(out + "/images");
    QDir().mkpath(out + "/sounds");
    // Sounds are written first; if they fail, the program stops before drawing any picture.
    if (!writeSounds(out + "/sounds"))
        return 1;

    for (const Picture &pic : pictures()) {
        // A new QImage holds undefined data, so it is filled transparent before painting, and
        // anything a painter leaves undrawn stays clear.
        QImage img(pic.w, pic.h, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            // The painter lives in its own block and is destroyed before the image is saved, so
            // all drawing is finished when the file is written.
            pic.paint(p, QSizeF(pic.w, pic.h));
        }
        if (!save(img, out + "/images/" + QString::fromLatin1(pic.file)))
            return 1;
    }

    // Truncated and rewritten at every run, with one line per animation in table order.
    QFile list(out + "/movies.txt");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    QTextStream ls(&list);
    for (const Movie &mv : movies()) {
        const QString dir = out + "/frames/" + QString::fromLatin1(mv.file);
        // The directory is cleared first, so frames left by a run with more frames cannot end up
        // in the GIF.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        for (int f = 0; f < mv.frames; ++f) {
            QImage img(mv.w, mv.h, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            {
                QPainter p(&img);
                // Phase f/frames stays below 1, so the last frame is one step before the start and
                // not a copy of it: 8 frames give 0, 0.125, …, 0.875.
                mv.paint(p, QSizeF(mv.w, mv.h), double(f) / mv.frames);
            }
            // Frames have their alpha hardened; the still pictures keep soft alpha, since PNG
            // stores it.
            hardenAlpha(img);
            // Two-digit names (00.png … 11.png) keep the frames sorted by name in order up to 100
            // frames.
            if (!save(img, dir + QString::asprintf("/%02d.png", f)))
                return 1;
        }
        // Written only after every frame of this movie was saved, so a movie listed in movies.txt
        // has all its frames.
        ls << mv.file << ' ' << mv.delayCs << '\n';
    }
    // Reached only when the sounds, every picture and every frame have been written.
    return 0;
}
