#include "sounds.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSound>

namespace strovic {
namespace {
std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> r;
    return r;
}
// The players belong to the application object so that they go with it,
// never after it.
QHash<QString, QPointer<QSound>> &players()
{
    static QHash<QString, QPointer<QSound>> p;
    return p;
}
} // namespace

void playSound(const QString &path)
{
    if (path.isEmpty())
        return;
    if (recorder()) {
        recorder()(path);
        return;
    }
    auto &player = players()[path];
    if (!player)
        player = new QSound(path, QCoreApplication::instance());
    player->play();
}

void setSoundRecorder(std::function<void(const QString &)> r)
{
    recorder() = std::move(r);
}

} // namespace strovic
