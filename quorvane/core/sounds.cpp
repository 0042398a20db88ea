#include "sounds.h"

#include "sound_output.h"
#include "wave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

// The sound output itself is the sound module (sound/sound_module.cpp): only
// it links Qt Multimedia, which is loaded with it on the first sound rather
// than before main.

namespace strovic {
namespace {
Q_LOGGING_CATEGORY(soundLog, "strovic.sound", QtInfoMsg)

const char moduleFileName[] = "strovic-sound.so";

std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> r;
    return r;
}

struct ModuleState {
    bool tried = false;
    QPluginLoader *loader = nullptr;
    SoundOutput *output = nullptr;
};

ModuleState &soundModule()
{
    static ModuleState m;
    return m;
}
} // namespace

QString findSoundModule(const QString &programDir)
{
    const QString places[] = {
        // Installed next to the program, or the program in the build tree.
        QStringLiteral("."),
        // A test or a benchmark in the build tree: build/tests, build/bench,
        // and one level further down (build/tools/screens).
        QStringLiteral("../app"),
        QStringLiteral("../../app"),
        // Installed: from the program's folder to the module's.
        QStringLiteral(STROVIC_SOUND_MODULE_FROM_BINDIR),
    };
    for (const QString &place : places) {
        const QString path = QDir::cleanPath(programDir + QLatin1Char('/') + place + QLatin1Char('/')
                                             + QLatin1String(moduleFileName));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

SoundOutput *soundOutput()
{
    ModuleState &m = soundModule();
    if (m.tried)
        return m.output;
    m.tried = true;
    const QString path = findSoundModule(QCoreApplication::applicationDirPath());
    if (path.isEmpty()) {
        qWarning("Strovic-Typing: no sound module (%s) found; playing no sounds", moduleFileName);
        return nullptr;
    }
    // Never unloaded: the players it makes belong to the application object
    // and go with it.
    m.loader = new QPluginLoader(path);
    m.output = qobject_cast<SoundOutput *>(m.loader->instance());
    if (!m.output)
        qWarning("Strovic-Typing: the sound module did not load (%s); playing no sounds",
                 qPrintable(m.loader->errorString()));
    else
        qCDebug(soundLog) << "sound module loaded from" << path;
    return m.output;
}

void preloadSoundOutput()
{
    soundOutput();
}

void playSound(const QString &path)
{
    if (path.isEmpty())
        return;
    if (recorder()) {
        recorder()(path);
        return;
    }
    if (SoundOutput *output = soundOutput()) {
        const int player = output->play(path);
        qCDebug(soundLog) << "played" << path << "on player" << player;
    }
}

bool isPlayableWave(const QString &path)
{
    Wave wave;
    return readWave(path, &wave);
}

int soundPlayerCount()
{
    // Asking does not load the module: before it is loaded there are none.
    const ModuleState &m = soundModule();
    return m.output ? m.output->playerCount() : 0;
}

void setSoundRecorder(std::function<void(const QString &)> r)
{
    recorder() = std::move(r);
}

} // namespace strovic
