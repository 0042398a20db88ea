// The explosion choices of the Strovic Keyboard panel: the four built-in
// GIFs with their size, speed and sound, the learner's own GIF with its
// measured sizes, the speed and size radios, "Clear", "None" and the load
// of the chosen GIF when the options frame closes. The learner's GIF is a
// copy of one of the bundle's GIFs in a folder of its own; the expected
// files, sizes and sounds are written out.

#include "cut_files.h"
#include "file_choice.h"
#include "harness.h"
#include "options_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>

#include <functional>

namespace {

const char kSilence[] = ":/new/prefix1/silence.wav";
const char kFireBall[] = ":/new/prefix1/explodeAll2.gif";
const char kButterfly[] = ":/new/prefix1/butterfly1.gif";

// The learner's files: a 96 x 60 GIF (the bundle's dancing birds) in a
// folder with a blank and a parenthesis, a text file named .gif, a name
// without a file, a GIF cut short after its header, and a whole PNG picture
// named .png and named .gif.
struct LearnerGifs {
    QTemporaryDir root;
    QString gif;
    QString textGif;
    QString missing;
    QString cutGif;
    QString png;
    QString pngNamedGif;

    LearnerGifs()
    {
        const QString folder = root.path() + QStringLiteral("/My GIFs (party)");
        QDir().mkpath(folder);
        gif = folder + QStringLiteral("/dancing birds.gif");
        QFile::copy(QStringLiteral(":/new/prefix1/birdsdance2.gif"), gif);
        QFile::setPermissions(gif, QFile::ReadOwner | QFile::WriteOwner);
        textGif = folder + QStringLiteral("/notes.gif");
        QFile text(textGif);
        text.open(QIODevice::WriteOnly);
        text.write("GIF? no, just some words\n");
        missing = folder + QStringLiteral("/gone.gif");
        cutGif = folder + QStringLiteral("/cut.gif");
        cut::writeGif(cutGif);
        png = folder + QStringLiteral("/photo.png");
        pngNamedGif = folder + QStringLiteral("/photo.gif");
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(png, "PNG");
        picture.save(pngNamedGif, "PNG");
    }
};

struct Chooser {
    QString answer;
    QStringList filters;
    Chooser()
    {
        strovic::setFileChooser([this](QWidget *, const QString &filter) {
            filters << filter;
            return answer;
        });
    }
    ~Chooser() { strovic::setFileChooser({}); }
};

bool everyMovie(quorvane &w, const std::function<bool(QMovie &)> &test)
{
    for (QMovie &movie : w.pulseMovieArray)
        if (!test(movie))
            return false;
    return true;
}

bool allScaledTo(quorvane &w, const QSize &size)
{
    return everyMovie(w, [&size](QMovie &m) { return m.scaledSize() == size; });
}

bool allPlay(quorvane &w, const QString &file)
{
    return everyMovie(w, [&file](QMovie &m) { return m.fileName() == file; });
}

bool allAtSpeed(quorvane &w, int speed)
{
    return everyMovie(w, [speed](QMovie &m) { return m.speed() == speed; });
}

bool noneRunning(quorvane &w)
{
    return everyMovie(w, [](QMovie &m) { return m.state() == QMovie::NotRunning; });
}

QList<QByteArray> recordedSlots()
{
    QList<QByteArray> names;
    for (const strovic::ScheduledSlot &s : strovic::recordedSchedule())
        names << s.slot + "@" + QByteArray::number(s.delayMs);
    return names;
}

QRadioButton *radio(quorvane &w, const QString &name)
{
    return th::find<QRadioButton>(&w, name);
}

} // namespace

class TestExplosionsChoice : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ok::startRecording();
        th::playedSounds().clear();
    }
    void cleanup()
    {
        strovic::setScheduleRecording(false);
        strovic::setFileChooser({});
    }

    // At start the effect is off, the movies are without a file and
    // stopped, the sizes measured from the learner's GIF are unset.
    void startsOff()
    {
        auto w = th::makeMainWindow();
        QVERIFY(!w->explosionEffectOn);
        QVERIFY(w->ui->finishedNone->isChecked());
        QVERIFY(!w->ui->useUploaded->isEnabled());
        QVERIFY(allPlay(*w, QString()));
        QVERIFY(noneRunning(*w));
        QCOMPARE(w->pulseMovies.size(), 94);
        for (int i = 0; i < 94; ++i)
            QCOMPARE(w->pulseMovies.at(i), &w->pulseMovieArray[i]);
        for (int size : {w->explosionGifThumbWidth, w->explosionGifThumbHeight, w->explosionGifPulseWidth,
                         w->explosionGifPulseHeight})
            QVERIFY(size < 0);
        // No load of a GIF is scheduled by the construction's closing of
        // the options frame.
        for (const QByteArray &slot : recordedSlots())
            QVERIFY2(!slot.startsWith("loadStrovicKeyboardGame"), slot.constData());
    }

    void builtInChoice_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("gif");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("speed");

        QTest::newRow("Butterfly") << "butterfly" << kButterfly << QSize(96, 76) << kSilence << 100;
        QTest::newRow("Angry Emoticon") << "angryE" << ":/new/prefix1/angryEmotion2.gif" << QSize(96, 60)
                                        << ":/new/prefix1/machineGun2.wav" << 100;
        QTest::newRow("Birds Dancing") << "birdsdancing" << ":/new/prefix1/birdsdance2.gif" << QSize(96, 60)
                                       << kSilence << 100;
        QTest::newRow("Fire Ball") << "explosion" << kFireBall << QSize(96, 90) << ":/new/prefix1/explosion1.wav"
                                   << 300;
    }

    // A built-in choice sizes the movies at once; the file and the speed
    // reach them 1400 ms after the options frame closes.
    void builtInChoice()
    {
        QFETCH(QString, radio);
        QFETCH(QString, gif);
        QFETCH(QSize, size);
        QFETCH(QString, sound);
        QFETCH(int, speed);
        auto w = th::makeMainWindow();
        w->ui->fadeOut->click();
        QVERIFY(w->ui->fadeOut->isChecked());

        ::radio(*w, radio)->click();

        QVERIFY(w->explosionEffectOn);
        QCOMPARE(w->explosionGifPath, gif);
        QVERIFY(allScaledTo(*w, size));
        QCOMPARE(w->pulseSound, sound);
        QCOMPARE(w->explosionSpeed, speed);
        QVERIFY(w->ui->effectNone->isChecked());
        QVERIFY(!w->ui->fadeOut->isChecked());
        QVERIFY(!w->ui->fadeOutIn->isChecked());
        // Only the Fire Ball loads its first movie ahead of the others.
        const bool fireBall = radio == QLatin1String("explosion");
        QCOMPARE(w->pulseMovieArray[0].fileName(), fireBall ? gif : QString());
        QCOMPARE(w->pulseMovieArray[0].state(), fireBall ? QMovie::Running : QMovie::NotRunning);
        QCOMPARE(w->pulseMovieArray[1].fileName(), QString());

        strovic::clearRecordedSchedule();
        w->hideFrame();
        QVERIFY(recordedSlots().contains("loadStrovicKeyboardGame@1400"));
        w->loadStrovicKeyboardGame();
        QVERIFY(allPlay(*w, gif));
        QVERIFY(allAtSpeed(*w, speed));
        QVERIFY(allScaledTo(*w, size));
        QVERIFY(noneRunning(*w));
    }

    // With "Apply audio" ticked every choice takes the learner's sound.
    void learnerSoundOverridesTheChoice()
    {
        auto w = th::makeMainWindow();
        w->uploadedAudioPulse = {QStringLiteral("/home/learner/boom.wav")};
        w->ui->applyAudioToPulse->setEnabled(true);
        w->ui->applyAudioToPulse->setChecked(true);
        w->ui->angryE->click();
        QCOMPARE(w->pulseSound, QStringLiteral("/home/learner/boom.wav"));
    }

    // The thumbnails choose their explosion without moving the radios.
    void thumbnailsChoose_data()
    {
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QString>("gif");
        QTest::addColumn<int>("speed");
        QTest::newRow("Fire Ball") << "tnExplode" << kFireBall << 300;
        QTest::newRow("Butterfly") << "tnButterfly" << kButterfly << 100;
        QTest::newRow("Angry Emoticon") << "tnAngryE" << ":/new/prefix1/angryEmotion2.gif" << 100;
        QTest::newRow("Birds Dancing") << "tnBirdsDancing" << ":/new/prefix1/birdsdance2.gif" << 100;
    }
    void thumbnailsChoose()
    {
        QFETCH(QString, thumbnail);
        QFETCH(QString, gif);
        QFETCH(int, speed);
        auto w = th::makeMainWindow();
        w->explosionSpeed = 50;
        th::pressAt(w.get(), th::find<QLabel>(w.get(), thumbnail));
        QVERIFY(w->explosionEffectOn);
        QCOMPARE(w->explosionGifPath, gif);
        QCOMPARE(w->explosionSpeed, speed);
        QVERIFY(w->ui->finishedNone->isChecked());
    }

    // "None" switches the effect off and puts the keyboard in view; the
    // clear delay, the sound and the GIF stay for the next choice.
    void noneSwitchesOff()
    {
        auto w = th::makeMainWindow();
        w->ui->explosion->click();
        w->pulseLabels.at(5)->show();
        w->ui->r6_3->hide();
        w->ui->shield6->hide();
        w->ui->r1_2->hide();
        w->ui->img6->hide();
        w->ui->finishedNone->click();
        QVERIFY(!w->explosionEffectOn);
        QVERIFY(w->ui->finishedNone->isChecked());
        QVERIFY(!w->ui->explosion->isChecked());
        QVERIFY(w->pulseLabels.at(5)->isHidden());
        for (QWidget *back : {w->ui->r6_3, w->ui->shield6, w->ui->r1_2, w->ui->img6})
            QVERIFY2(!back->isHidden(), qPrintable(back->objectName()));
        QVERIFY(noneRunning(*w));
        QCOMPARE(w->explosionSpeed, 300);
        QCOMPARE(w->pulseSound, QStringLiteral(":/new/prefix1/explosion1.wav"));
        QCOMPARE(w->explosionGifPath, QString::fromLatin1(kFireBall));
        strovic::clearRecordedSchedule();
        w->hideFrame();
        QVERIFY(!recordedSlots().contains("loadStrovicKeyboardGame@1400"));
    }

    // One effect per game: a key fade switches the explosion off.
    void fadeSwitchesTheExplosionOff_data()
    {
        QTest::addColumn<QString>("fade");
        QTest::newRow("Fade Out") << "fadeOut";
        QTest::newRow("Fade Out/In") << "fadeOutIn";
    }
    void fadeSwitchesTheExplosionOff()
    {
        QFETCH(QString, fade);
        auto w = th::makeMainWindow();
        w->ui->butterfly->click();
        radio(*w, fade)->click();
        QVERIFY(!w->explosionEffectOn);
        QVERIFY(w->ui->finishedNone->isChecked());
        QVERIFY(radio(*w, fade)->isChecked());
    }

    // The speed radios: the movies and the thumbnail at once; the next load
    // gives the movies the speed of the explosion choice again.
    void speedRadios_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("speed");
        QTest::newRow("Normal Speed") << "speed1" << 100;
        QTest::newRow("Medium Speed") << "speed2" << 200;
        QTest::newRow("Fast Speed") << "speed3" << 300;
    }
    void speedRadios()
    {
        QFETCH(QString, radio);
        QFETCH(int, speed);
        auto w = th::makeMainWindow();
        w->ui->butterfly->click();
        ::radio(*w, radio)->click();
        QCOMPARE(w->movieSpeedChoice, speed);
        QVERIFY(allAtSpeed(*w, speed));
        QCOMPARE(w->explosionGifThumbMovie.speed(), speed);
        w->loadStrovicKeyboardGame();
        QVERIFY(allAtSpeed(*w, 100));
        QCOMPARE(w->explosionGifThumbMovie.speed(), speed);
    }

    // Until the learner gives a GIF the thumbnail and full-size movies have
    // no file, and the speed and size radios start neither: a movie started
    // without a file reports an error and finishes at once. With a GIF the
    // thumbnail plays at the chosen speed.
    void radiosStartNoMovieWithoutAFile_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("speed");
        QTest::newRow("Normal Speed") << "speed1" << 100;
        QTest::newRow("Medium Speed") << "speed2" << 200;
        QTest::newRow("Fast Speed") << "speed3" << 300;
        QTest::newRow("Shrink to Fit") << "setToFitStK" << 100;
        QTest::newRow("Normal Size") << "normalSizeStK" << 100;
    }
    void radiosStartNoMovieWithoutAFile()
    {
        QFETCH(QString, radio);
        QFETCH(int, speed);
        auto w = th::makeMainWindow();
        w->ui->butterfly->click();
        QSignalSpy thumbEnds(&w->explosionGifThumbMovie, &QMovie::finished);
        QSignalSpy probeEnds(&w->explosionGifProbeMovie, &QMovie::finished);
        ::radio(*w, radio)->click();
        QCOMPARE(w->explosionGifThumbMovie.state(), QMovie::NotRunning);
        QCOMPARE(w->explosionGifProbeMovie.state(), QMovie::NotRunning);
        QCOMPARE(thumbEnds.count(), 0);
        QCOMPARE(probeEnds.count(), 0);

        LearnerGifs files;
        Chooser chooser;
        chooser.answer = files.gif;
        w->ui->openImageFinished->click();
        w->ui->setToFitStK->click();
        ::radio(*w, radio)->click();
        QMovie &shown = radio == QLatin1String("normalSizeStK") ? w->explosionGifProbeMovie : w->explosionGifThumbMovie;
        QCOMPARE(w->ui->tnCurrentImage->movie(), &shown);
        QCOMPARE(shown.state(), QMovie::Running);
        QCOMPARE(w->explosionGifThumbMovie.speed(), speed);
        QCOMPARE(thumbEnds.count(), 0);
        QCOMPARE(probeEnds.count(), 0);
    }

    // Before any GIF of the learner's was measured, neither size radio
    // scales a movie: they play at their own size, not at none.
    void unsetSizesScaleNothing_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::newRow("Shrink to Fit") << "setToFitStK";
        QTest::newRow("Normal Size") << "normalSizeStK";
    }
    void unsetSizesScaleNothing()
    {
        QFETCH(QString, radio);
        auto w = th::makeMainWindow();
        w->ui->explosion->click();
        ::radio(*w, radio)->click();
        QVERIFY(allScaledTo(*w, QSize(-1, -1)));
        QVERIFY(allPlay(*w, QString::fromLatin1(kFireBall)));
        QCOMPARE(w->explosionGifThumbMovie.scaledSize(), QSize(-1, -1));
    }

    // The learner's GIF: measured to the thumbnail's 54 px width (96 x 60
    // gives 54 x 33.75, drawn 54 x 34) and from the thumbnail to the pulse
    // label's 96 px (54 x 34 gives 96 x 60.4, drawn 96 x 60), loaded into the movies at once, silent unless
    // "Apply audio" is ticked.
    void learnersGif()
    {
        LearnerGifs files;
        Chooser chooser;
        chooser.answer = files.gif;
        auto w = th::makeMainWindow();
        w->ui->explosion->click();
        w->ui->openImageFinished->click();

        QCOMPARE(chooser.filters, QStringList{"Images(*.gif)"});
        QCOMPARE(w->explosionGifFiles, QList<QString>{files.gif});
        QCOMPARE(w->explosionGifPath, files.gif);
        QCOMPARE(QSize(w->explosionGifThumbWidth, w->explosionGifThumbHeight), QSize(54, 34));
        QCOMPARE(QSize(w->explosionGifPulseWidth, w->explosionGifPulseHeight), QSize(96, 60));
        QCOMPARE(w->ui->tnCurrentImage->movie(), &w->explosionGifThumbMovie);
        QCOMPARE(w->explosionGifThumbMovie.scaledSize(), QSize(54, 34));
        QCOMPARE(w->explosionGifThumbMovie.state(), QMovie::Running);
        QVERIFY(w->ui->useUploaded->isEnabled());
        QVERIFY(w->ui->useUploaded->isChecked());
        QVERIFY(w->explosionEffectOn);
        QVERIFY(allPlay(*w, files.gif));
        QVERIFY(allScaledTo(*w, QSize(96, 60)));
        QCOMPARE(w->pulseSound, QString::fromLatin1(kSilence));
        // The clear delay of the last built-in choice stays.
        QCOMPARE(w->explosionSpeed, 300);

        // "Normal Size": the GIF unscaled on the thumbnail and in the movies.
        w->ui->normalSizeStK->click();
        QCOMPARE(w->ui->tnCurrentImage->movie(), &w->explosionGifProbeMovie);
        QCOMPARE(w->explosionGifProbeMovie.state(), QMovie::Running);
        QVERIFY(allScaledTo(*w, QSize(-1, -1)));
        QVERIFY(allPlay(*w, files.gif));
        // "Shrink to Fit": the measured sizes again.
        w->ui->setToFitStK->click();
        QCOMPARE(w->ui->tnCurrentImage->movie(), &w->explosionGifThumbMovie);
        QCOMPARE(w->explosionGifThumbMovie.scaledSize(), QSize(54, 34));
        QVERIFY(allScaledTo(*w, QSize(96, 60)));
    }

    // A cancelled dialog, a file that is no GIF, a name without a file, a
    // GIF cut short or a picture of another kind (a PNG, named .png or .gif)
    // keeps the previous choice: nothing is switched on or replaced.
    void refusedGifKeepsTheChoice_data()
    {
        // 0 cancel, 1 text named .gif, 2 missing file, 3 cut short, 4 a PNG, 5 a PNG named .gif
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("butterflyFirst");
        for (bool butterfly : {false, true}) {
            const char *before = butterfly ? "after Butterfly" : "with nothing chosen";
            QTest::newRow(qPrintable(QStringLiteral("cancel, %1").arg(before))) << 0 << butterfly;
            QTest::newRow(qPrintable(QStringLiteral("text named .gif, %1").arg(before))) << 1 << butterfly;
            QTest::newRow(qPrintable(QStringLiteral("missing file, %1").arg(before))) << 2 << butterfly;
            QTest::newRow(qPrintable(QStringLiteral("GIF cut short, %1").arg(before))) << 3 << butterfly;
            QTest::newRow(qPrintable(QStringLiteral("a PNG, %1").arg(before))) << 4 << butterfly;
            QTest::newRow(qPrintable(QStringLiteral("a PNG named .gif, %1").arg(before))) << 5 << butterfly;
        }
    }
    void refusedGifKeepsTheChoice()
    {
        QFETCH(int, answer);
        QFETCH(bool, butterflyFirst);
        LearnerGifs files;
        Chooser chooser;
        chooser.answer =
            QStringList{QString(), files.textGif, files.missing, files.cutGif, files.png, files.pngNamedGif}.at(answer);
        // The PNGs are whole pictures: a picture chooser would take them.
        if (answer >= 4)
            QVERIFY(!QImage(chooser.answer).isNull());
        auto w = th::makeMainWindow();
        if (butterflyFirst)
            w->ui->butterfly->click();

        w->ui->openImageFinished->click();

        QCOMPARE(chooser.filters.size(), 1);
        QCOMPARE(w->explosionEffectOn, butterflyFirst);
        QCOMPARE(w->ui->butterfly->isChecked(), butterflyFirst);
        QCOMPARE(w->ui->finishedNone->isChecked(), !butterflyFirst);
        QVERIFY(!w->ui->useUploaded->isEnabled());
        QVERIFY(!w->ui->useUploaded->isChecked());
        QCOMPARE(w->explosionGifPath, butterflyFirst ? QString::fromLatin1(kButterfly) : QString());
        QVERIFY(w->explosionGifFiles.isEmpty());
        QVERIFY(!w->ui->tnCurrentImage->movie());
        QVERIFY(allPlay(*w, QString()));
        QVERIFY(w->explosionGifThumbWidth < 0);
    }

    // A refused file after a good one keeps the good one.
    void refusedGifKeepsTheLearnersGif()
    {
        LearnerGifs files;
        Chooser chooser;
        chooser.answer = files.gif;
        auto w = th::makeMainWindow();
        w->ui->openImageFinished->click();
        chooser.answer = files.textGif;
        w->ui->openImageFinished->click();
        QCOMPARE(w->explosionGifPath, files.gif);
        QVERIFY(allPlay(*w, files.gif));
        QCOMPARE(w->ui->tnCurrentImage->movie(), &w->explosionGifThumbMovie);
        QVERIFY(w->ui->useUploaded->isChecked());
        QVERIFY(w->explosionEffectOn);
    }

    // "Clear" takes the learner's GIF away; an explosion without its GIF
    // would leave the keys empty, so the effect goes off and "Use Uploaded"
    // waits for the next GIF.
    void clearSwitchesTheExplosionOff()
    {
        LearnerGifs files;
        Chooser chooser;
        chooser.answer = files.gif;
        auto w = th::makeMainWindow();
        w->ui->openImageFinished->click();
        QVERIFY(w->explosionEffectOn);

        w->ui->clearStrovicKeyboardImage->click();

        QVERIFY(!w->explosionEffectOn);
        QVERIFY(w->ui->finishedNone->isChecked());
        QVERIFY(!w->ui->useUploaded->isChecked());
        QVERIFY(!w->ui->useUploaded->isEnabled());
        QVERIFY(w->explosionGifPath.isEmpty());
        QVERIFY(w->explosionGifFiles.isEmpty());
        QVERIFY(!w->ui->tnCurrentImage->movie());
        QCOMPARE(w->explosionGifThumbMovie.state(), QMovie::NotRunning);
        strovic::clearRecordedSchedule();
        w->hideFrame();
        QVERIFY(!recordedSlots().contains("loadStrovicKeyboardGame@1400"));

        // A built-in choice afterwards works as ever.
        w->ui->birdsdancing->click();
        w->loadStrovicKeyboardGame();
        QVERIFY(allPlay(*w, QStringLiteral(":/new/prefix1/birdsdance2.gif")));
    }
};

STROVIC_TEST_MAIN(TestExplosionsChoice)
#include "tst_explosions_choice.moc"
