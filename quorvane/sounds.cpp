#include "sounds.h"

#include <QHash>
#include <QSound>

namespace strovic {
namespace {
std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> r;
    return r;
}
// One player per path for the whole run. They are never deleted: with no
// sound server a player's destructor can wait forever on the audio back end,
// which would hang the program on its way out.
QHash<QString, QSound *> &players()
{
    static auto *p = new QHash<QString, QSound *>;
    return *p;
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
    QSound *&player = players()[path];
    if (!player)
        player = new QSound(path);
    player->play();
}

int soundPlayerCount()
{
    return players().size();
}

void setSoundRecorder(std::function<void(const QString &)> r)
{
    recorder() = std::move(r);
}

} // namespace strovic
