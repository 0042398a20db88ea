#pragma once
// Learner's files cut short: they pass a look at their first bytes, yet hold
// nothing the program can show or play.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace cut {

// The first 20 bytes of a 2 x 2 GIF: the header, the screen, its two colours
// and the mark that starts the picture, which never comes. An image reader
// takes it for a GIF it can read; its first frame is null.
inline void writeGif(const QString &path)
{
    static const char bytes[20] = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, '\x80', 0, 0,
                                   0,   0,   0,   '\xff', '\xff', '\xff', ','};
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes, sizeof bytes);
}

} // namespace cut
