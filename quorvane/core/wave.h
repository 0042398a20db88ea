#pragma once

#include <QByteArray>
#include <QString>

namespace strovic {

// A plain PCM WAV file: its format and its sample data.
struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int sampleBits = 0; // 8 (unsigned), 16 or 32 (signed), little-endian
    QByteArray samples;
};

// Reads `path` (a file or a resource) into `wave`. False for a file that does
// not open or is not plain PCM with 8, 16 or 32 bits a sample. Needs only
// QtCore: the seam checks files with it, and the sound module plays them.
bool readWave(const QString &path, Wave *wave);

} // namespace strovic
