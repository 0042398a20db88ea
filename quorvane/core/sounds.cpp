#include "sounds.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QtEndian>

// The sounds are short PCM WAV files played on the default output device.
// They are read and decoded here, on the GUI thread, rather than through
// QSound: its sample loader runs on a thread of its own through the network
// stack, and with no sound server the loads never finish and the program
// could crash or hang on its way out.

namespace strovic {
namespace {
std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> r;
    return r;
}

// A parsed WAV file: its format and its sample data.
struct Wave {
    QAudioFormat format;
    QByteArray samples;
};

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
            wave->format.setCodec(QStringLiteral("audio/pcm"));
            wave->format.setChannelCount(channels);
            wave->format.setSampleRate(int(rate));
            wave->format.setSampleSize(bits);
            wave->format.setByteOrder(QAudioFormat::LittleEndian);
            wave->format.setSampleType(bits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            wave->samples = bytes.mid(body, int(size));
            return true;
        }
        pos = body + int(size) + int(size & 1);
    }
    return false;
}

// Belongs to the application object, with its output and buffer, so that
// all of it goes with the application.
class Player : public QObject
{
public:
    explicit Player(const QString &path) : QObject(QCoreApplication::instance())
    {
        Wave wave;
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull() || !readWave(path, &wave) || !device.isFormatSupported(wave.format))
            return;
        m_samples = wave.samples;
        m_buffer = new QBuffer(&m_samples, this);
        m_output = new QAudioOutput(device, wave.format, this);
    }
    ~Player() override
    {
        // The output reads the buffer, which reads the samples: stop and
        // delete them before the samples go.
        delete m_output;
        delete m_buffer;
    }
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
    QByteArray m_samples;
    QBuffer *m_buffer = nullptr;
    QAudioOutput *m_output = nullptr;
};

QHash<QString, QPointer<Player>> &players()
{
    static QHash<QString, QPointer<Player>> p;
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
    // One player per path, kept for the whole run.
    QPointer<Player> &player = players()[path];
    if (!player)
        player = new Player(path);
    player->play();
}

bool isPlayableWave(const QString &path)
{
    Wave wave;
    return readWave(path, &wave);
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
