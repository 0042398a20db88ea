#pragma once
// Looks for what a control's face shows on a picture of the window: a block
// of black where the style filled a see-through background black, or the
// outline of a box or circle that a see-through outline would leave out.

#include <QColor>
#include <QImage>
#include <QRect>

namespace face {

// A square of `side` pixels in which every pixel is black or nearly so.
inline bool hasBlackBlock(const QImage &image, int side = 6)
{
    const auto dark = [&image](int x, int y) { return QColor(image.pixel(x, y)).lightness() < 40; };
    for (int top = 0; top + side <= image.height(); ++top)
        for (int left = 0; left + side <= image.width(); ++left) {
            bool all = true;
            for (int y = top; all && y < top + side; ++y)
                for (int x = left; all && x < left + side; ++x)
                    all = dark(x, y);
            if (all)
                return true;
        }
    return false;
}

// Some pixel of `area` is darker than the white of the panels.
inline bool outlined(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 215)
                return true;
    return false;
}

} // namespace face
