#include "learner_files.h"

#include "sounds.h"

#include <QImage>
#include <QImageReader>

namespace strovic {
namespace {

// Read as QMovie reads the file: the format from the name, else the content.
// A file cut short after its header passes canRead() and then yields no
// picture, so the first frame itself is decoded.
bool firstFrameDecodes(const QString &path, const QByteArray &requiredFormat)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return false;
    if (!requiredFormat.isEmpty() && reader.format() != requiredFormat)
        return false;
    return !reader.read().isNull();
}

} // namespace

bool isUsableLearnerFile(LearnerFile kind, const QString &path)
{
    if (path.isEmpty())
        return false;
    switch (kind) {
    case LearnerFile::Picture:
        return firstFrameDecodes(path, QByteArray());
    case LearnerFile::Gif:
        return firstFrameDecodes(path, QByteArrayLiteral("gif"));
    case LearnerFile::Sound:
        return isPlayableWave(path);
    }
    return false;
}

QString learnerFileFilter(LearnerFile kind)
{
    switch (kind) {
    case LearnerFile::Picture:
        return QStringLiteral("Images(*bmp *.gif *.jpg *.png)");
    case LearnerFile::Gif:
        return QStringLiteral("Images(*.gif)");
    case LearnerFile::Sound:
        return QStringLiteral("Audio(*wav)");
    }
    return QString();
}

} // namespace strovic
