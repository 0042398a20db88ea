// The sound output lives in a module of its own, loaded by the program on
// its first sound: Qt Multimedia is not in the process until then, the
// module is found from where the program runs, one player serves each path,
// and without the module the program goes on silently and says so once.

#include "harness.h"
#include "sound_output.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt5Multimedia.so");
}

const char silence[] = ":/new/prefix1/silence.wav";
const char bark[] = ":/new/prefix1/bark.wav";
const char chime[] = ":/new/prefix1/chime1.wav";

// Set in the copy of this test that runs without a module beside it.
const char noModuleMark[] = "STROVIC_TEST_NO_SOUND_MODULE";
} // namespace

class tst_sound_module : public QObject
{
    Q_OBJECT

private slots:
    // One function, since the order matters: nothing before the first
    // unrecorded sound may load Qt Multimedia.
    void multimediaComesOnlyWithTheFirstSound()
    {
        if (qEnvironmentVariableIsSet(noModuleMark))
            QSKIP("the module is not there in this run");
        QVERIFY2(!multimediaMapped(), "Qt Multimedia is loaded before any sound");
        strovic::playSound(QString::fromLatin1(silence)); // recorded by the harness
        QVERIFY(th::playedSounds().contains(QString::fromLatin1(silence)));
        QCOMPARE(strovic::soundPlayerCount(), 0);
        QVERIFY2(!multimediaMapped(), "a recorded sound loaded Qt Multimedia");

        strovic::setSoundRecorder({});
        strovic::playSound(QString::fromLatin1(silence));
        th::recordSounds();
        QVERIFY2(multimediaMapped(), "the first sound did not load the sound module");
        QCOMPARE(strovic::soundPlayerCount(), 1);
    }

    void eachPathKeepsOnePlayer()
    {
        if (qEnvironmentVariableIsSet(noModuleMark))
            QSKIP("the module is not there in this run");
        strovic::SoundOutput *output = strovic::soundOutput();
        QVERIFY(output);
        const int before = output->playerCount();
        const int barkPlayer = output->play(QString::fromLatin1(bark));
        const int chimePlayer = output->play(QString::fromLatin1(chime));
        QVERIFY(barkPlayer != chimePlayer);
        QCOMPARE(output->play(QString::fromLatin1(bark)), barkPlayer);
        QCOMPARE(output->play(QString::fromLatin1(chime)), chimePlayer);
        QCOMPARE(output->play(QString::fromLatin1(bark)), barkPlayer);
        // A file that is no sound gets its player too, which plays nothing.
        const int picturePlayer = output->play(QStringLiteral(":/new/prefix1/butterfly1.gif"));
        QCOMPARE(output->play(QStringLiteral(":/new/prefix1/butterfly1.gif")), picturePlayer);
        QCOMPARE(output->playerCount(), before + 3);
        QCOMPARE(strovic::soundPlayerCount(), before + 3);
    }

    void theModuleIsFoundFromWhereTheProgramRuns_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("found");

        const QString installed = QStringLiteral("usr/" STROVIC_SOUND_MODULE_INSTALL_DIR "/strovic-sound.so");
        QTest::newRow("beside the program")
            << QStringList{QStringLiteral("bin/strovic-sound.so")} << QStringLiteral("bin")
            << QStringLiteral("bin/strovic-sound.so");
        QTest::newRow("beside the program wins over the build tree")
            << QStringList{QStringLiteral("app/strovic-sound.so"), QStringLiteral("tests/strovic-sound.so")}
            << QStringLiteral("tests") << QStringLiteral("tests/strovic-sound.so");
        QTest::newRow("a test or benchmark in the build tree")
            << QStringList{QStringLiteral("app/strovic-sound.so")} << QStringLiteral("bench")
            << QStringLiteral("app/strovic-sound.so");
        QTest::newRow("a tool one folder deeper in the build tree")
            << QStringList{QStringLiteral("app/strovic-sound.so")} << QStringLiteral("tools/screens")
            << QStringLiteral("app/strovic-sound.so");
        QTest::newRow("installed") << QStringList{installed} << QStringLiteral("usr/bin") << installed;
        QTest::newRow("a folder of that name is no module")
            << QStringList{QStringLiteral("app/strovic-sound.so/")} << QStringLiteral("tests") << QString();
        QTest::newRow("another name is no module")
            << QStringList{QStringLiteral("app/libstrovic-sound.so")} << QStringLiteral("tests") << QString();
        QTest::newRow("nowhere") << QStringList{} << QStringLiteral("tests") << QString();
    }

    void theModuleIsFoundFromWhereTheProgramRuns()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, programDir);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir dir(root.path());
        QVERIFY(dir.mkpath(programDir));
        for (const QString &file : files) {
            if (file.endsWith(QLatin1Char('/'))) {
                QVERIFY(dir.mkpath(file));
                continue;
            }
            QVERIFY(dir.mkpath(QFileInfo(file).path()));
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString expected = found.isEmpty() ? QString() : dir.filePath(found);
        QCOMPARE(strovic::findSoundModule(dir.filePath(programDir)), expected);
    }

    // Run by soundsGoSilentWithoutTheModule, in a copy of this test with no
    // module where it looks.
    void playsNothingWithoutTheModule()
    {
        if (!qEnvironmentVariableIsSet(noModuleMark))
            QSKIP("run by soundsGoSilentWithoutTheModule");
        strovic::setSoundRecorder({});
        strovic::preloadSoundOutput();
        strovic::playSound(QString::fromLatin1(silence));
        strovic::playSound(QString::fromLatin1(bark));
        th::recordSounds();
        QVERIFY(!strovic::soundOutput());
        QCOMPARE(strovic::soundPlayerCount(), 0);
        QVERIFY(!multimediaMapped());
    }

    void soundsGoSilentWithoutTheModule()
    {
        if (qEnvironmentVariableIsSet(noModuleMark))
            QSKIP("this is the run without the module");
        // A hard link, in a folder with no module in any place it is looked
        // for: the program's folder is the one it was started from.
        QTemporaryDir elsewhere(QStringLiteral(STROVIC_BINARY_DIR "/tst_sound_module-XXXXXX"));
        QVERIFY(elsewhere.isValid());
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("a/b")));
        const QString program = elsewhere.filePath(QStringLiteral("a/b/tst_sound_module"));
        const QString self = QCoreApplication::applicationFilePath();
        if (::link(QFile::encodeName(self).constData(), QFile::encodeName(program).constData()) != 0)
            QVERIFY(QFile::copy(self, program));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(noModuleMark), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, {QStringLiteral("playsNothingWithoutTheModule")});
        TH_VERIFY2(run.waitForFinished(th::kTimerPatienceMs * 5),
                   QStringLiteral("the copy without a module did not end within %1 s; its output so far: %2")
                       .arg(th::kTimerPatienceMs * 5 / 1000)
                       .arg(QString::fromLocal8Bit(run.readAll())));
        const QString output = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("Strovic-Typing: no sound module (strovic-sound.so) found; "
                                            "playing no sounds")),
                 1);
    }
};

STROVIC_TEST_MAIN(tst_sound_module)
#include "tst_sound_module.moc"
