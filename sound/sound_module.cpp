#include "sound_output.h"
#include "wave.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The sounds are short PCM WAV files played on the default output device.
// They are read and decoded here, on the GUI thread, rather than through
// QSound: its sample loader runs on a thread of its own through the network
// stack, and with no sound server the loads never finish and the program
// could crash or hang on its way out.

namespace strovic {
namespace {

// A machine without a sound output is told about once; the program goes on
// without sound.
void sayNoSoundOutput()
{
    static bool said = false;
    if (said)
        return;
    said = true;
    qWarning("Strovic-Typing: no sound output device found; playing no sounds");
}

QAudioFormat audioFormat(const Wave &wave)
{
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.sampleRate);
    format.setSampleSize(wave.sampleBits);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(wave.sampleBits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    return format;
}

// Belongs to the application object, with its output and buffer, so that
// all of it goes with the application.
class Player : public QObject
{
public:
    Player(const QString &path, int number)
        : QObject(QCoreApplication::instance())
        , m_number(number)
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull()) {
            sayNoSoundOutput();
            return;
        }
        Wave wave;
        if (!readWave(path, &wave))
            return;
        const QAudioFormat format = audioFormat(wave);
        if (!device.isFormatSupported(format))
            return;
        m_samples = wave.samples;
        m_buffer = new QBuffer(&m_samples, this);
        m_output = new QAudioOutput(device, format, this);
    }
    ~Player() override
    {
        // The output reads the buffer, which reads the samples: stop and
        // delete them before the samples go.
        delete m_output;
        delete m_buffer;
    }
    int number() const { return m_number; }
    void play()
    {
        if (!m_output)
            return;
        m_output->stop();
        m_buffer->close();
        m_buffer->open(QIODevice::ReadOnly);
        m_output->start(m_buffer);
    }

private:
    int m_number = 0;
    QByteArray m_samples;
    QBuffer *m_buffer = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace

class SoundModule : public QObject, public SoundOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID StrovicSoundOutput_iid)
    Q_INTERFACES(strovic::SoundOutput)

public:
    int play(const QString &path) override
    {
        // One player per path, kept for the whole run.
        QPointer<Player> &player = m_players[path];
        if (!player)
            player = new Player(path, ++m_made);
        player->play();
        return player->number();
    }

    int playerCount() const override { return m_players.size(); }

private:
    QHash<QString, QPointer<Player>> m_players;
    int m_made = 0;
};

} // namespace strovic

#include "sound_module.moc"
