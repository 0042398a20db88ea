#pragma once
// Compares the ink of a caption as a window painted it with the same caption
// drawn in a given font: the dark pixels of each, cut to their bounding box,
// laid over each other at the top left.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace ink {

// The dark pixels of `image` (black on white), cut to their bounding box; a
// null image when there are none.
inline QImage mask(const QImage &image, int darkBelow = 110)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < darkBelow)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return {};
    QImage out(box.size(), QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            out.setPixel(x, y, qGray(rgb.pixel(box.x() + x, box.y() + y)) < darkBelow ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return out;
}

// `text` drawn black on white in `font`, with room to spare, at `dpi`.
inline QImage drawn(const QFont &font, const QString &text, int dpi = 96)
{
    QImage image(400, 300, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    p.end();
    return image;
}

// Share (0..1) of the pixels of the two masks' joint box that differ.
inline double difference(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull())
        return 1.0;
    const int w = qMax(a.width(), b.width());
    const int h = qMax(a.height(), b.height());
    const auto dark = [](const QImage &m, int x, int y) {
        return x < m.width() && y < m.height() && qGray(m.pixel(x, y)) < 128;
    };
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += dark(a, x, y) != dark(b, x, y);
    return double(differ) / (w * h);
}

} // namespace ink
