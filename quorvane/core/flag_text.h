#pragma once
// The learner's on/off choices that the theme files carry (a picture chosen
// for the keys, the key press, the highlight, the mouse-over) are kept as
// the texts "1" and "0", the way the files write them.

#include <QString>

namespace strovic {

inline bool chosen(const QString &flag)
{
    return flag == QLatin1String("1");
}

} // namespace strovic
