/*
 * Reads a whole WAV file into memory, checks its RIFF/WAVE header, then walks its chunks in order:
 * a "fmt " chunk of at least 16 bytes fills the format or fails the read, and the first "data"
 * chunk after it ends the walk with its bytes.
 */
#include "wave.h"

#include <QFile>
#include <QtEndian>

namespace strovic {

bool readWave(const QString &path, Wave *wave)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    int pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const int body = pos + 8;
        // A stated size running past the file's end fails the whole read; the unsigned compare
        // catches huge sizes too.
        if (size > quint32(bytes.size() - body))
            return false;
        if (id == "fmt " && size >= 16) {
            const char *f = bytes.constData() + body;
            const quint16 codec = qFromLittleEndian<quint16>(f);
            const quint16 channels = qFromLittleEndian<quint16>(f + 2);
            const quint32 rate = qFromLittleEndian<quint32>(f + 4);
            const quint16 bits = qFromLittleEndian<quint16>(f + 14);
            if (codec != 1 || channels == 0 || rate == 0 || (bits != 8 && bits != 16 && bits != 32))
                return false; // only plain PCM
            wave->channels = channels;
            wave->sampleRate = int(rate);
            wave->sampleBits = bits;
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            wave->samples = bytes.mid(body, int(size));
            return true;
        }
        // Odd chunks carry one pad byte: a 7-byte chunk at 12 puts the next at 20+7+1 = 28.
        pos = body + int(size) + int(size & 1);
    }
    return false;
}

} // namespace strovic
