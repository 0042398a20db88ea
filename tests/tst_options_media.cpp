// The media of the options: the non-essential widgets, the key sound and the
// explosion sound, the four key picture roles with the built-in GIFs, the
// wallpaper, and the start guide. The learner's files come through the file
// chooser, which the tests answer with files of their own making.

#include "cut_files.h"
#include "file_choice.h"
#include "form_lookup.h"
#include "harness.h"
#include "options_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QDataStream>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char kImageFilter[] = "Images(*bmp *.gif *.jpg *.png)";
const char kAudioFilter[] = "Audio(*wav)";
const char kBlue[] = "border: 1px solid blue;";
const char kBlack[] = "border: 1px solid black;";

// Files of the learner's own, in a folder whose name has a blank, a
// parenthesis and a quote, as a home folder may.
struct LearnerFiles {
    QTemporaryDir root;
    QString folder;
    QString picture;  // 200 x 100 PNG
    QString tall;     // 20 x 30 PNG
    QString wave;     // a short silent PCM WAV
    QString textPng;  // a text file named .png
    QString textWav;  // a text file named .wav
    QString missing;  // a name with no file
    QString cutGif;   // a GIF cut short after its header: readable, no picture
    QString cutWave;  // a WAV cut short inside its sample data

    LearnerFiles()
    {
        folder = root.path() + QStringLiteral("/My \"Pictures\" (home)");
        QDir().mkpath(folder);
        picture = folder + QStringLiteral("/wide picture.png");
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        wide.save(picture);
        tall = folder + QStringLiteral("/tall.png");
        QImage narrow(20, 30, QImage::Format_RGB32);
        narrow.fill(Qt::green);
        narrow.save(tall);
        wave = folder + QStringLiteral("/my sound.wav");
        writeWave(wave);
        textPng = folder + QStringLiteral("/notes.png");
        textWav = folder + QStringLiteral("/notes.wav");
        for (const QString &text : {textPng, textWav}) {
            QFile f(text);
            f.open(QIODevice::WriteOnly);
            f.write("just some words\n");
        }
        missing = folder + QStringLiteral("/gone.png");
        cutGif = folder + QStringLiteral("/cut.gif");
        cut::writeGif(cutGif);
        cutWave = folder + QStringLiteral("/cut.wav");
        writeWave(cutWave);
        QFile::resize(cutWave, 60);
    }

    static void writeWave(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QDataStream out(&f);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 samples = 800;
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples * 2);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples * 2);
        for (quint32 i = 0; i < samples; ++i)
            out << qint16(0);
    }
};

// Answers every file dialog with `answer` and notes the filters asked for.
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

QWidget *named(quorvane &w, const char *name)
{
    return strovic::formWidget(*w.ui, name);
}

// Names of the form's widgets that are explicitly hidden now.
QSet<QString> hiddenWidgets(quorvane &w)
{
    QSet<QString> hidden;
    for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
        const Ui::quorvane::Entry &e = Ui::quorvane::entries()[i];
        if (e.load(*w.ui)->isHidden())
            hidden << QString::fromLatin1(e.name);
    }
    return hidden;
}

void enter(QWidget *watched)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(watched, &event);
}

// The learner's four ways of taking the non-essential widgets away and
// bringing them back: the Hide/Show button, the colour panel's X-ray radios,
// the Photos panel's X-ray button, and the colour panel closed while its
// X-ray vision is on.
const char *const kNonVitalsWays[] = {"Hide button", "colour X-ray", "photos X-ray", "colour panel closed"};

void hideNonVitalsBy(quorvane &w, const QString &way)
{
    Ui::quorvane &f = *w.ui;
    w.showFrame();
    if (way == QLatin1String("Hide button")) {
        f.hideNonVitals->click();
    } else if (way == QLatin1String("photos X-ray")) {
        f.menuPhotos->click();
        f.xRayVision->click();
    } else {
        f.menuColorMadness->click();
        f.xRayColorMadnessOff->click();
    }
}

void showNonVitalsBy(quorvane &w, const QString &way)
{
    Ui::quorvane &f = *w.ui;
    if (way == QLatin1String("Hide button"))
        f.hideNonVitals->click();
    else if (way == QLatin1String("photos X-ray"))
        f.xRayVision->click();
    else if (way == QLatin1String("colour X-ray"))
        f.xRayColorMadnessOn->click();
    else
        f.menuColorMadness->click();
}

} // namespace

class TestOptionsMedia : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        th::playedSounds().clear();
        th::recordSounds();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    // ---- Non-essential widgets ----------------------------------------

    // Each set hides its widgets and brings all of them back; the five
    // click-blocking shields of the letter sets (members of every set) stay
    // hidden after a showing. The counts are the sets' sizes less those
    // shields, the caption of Strict, the difficulty not chosen, and the
    // ticks of None, Russian and English, the display modes not in force,
    // which are hidden already.
    void nonVitalSets_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("newlyHidden");
        QTest::addColumn<QStringList>("members");
        const QStringList base{"scoreboard", "options",  "checkBoth", "display3", "demo1",      "arrow6",     "gamePlayBg",
                               "piclabel1",  "aKeysMap", "lcd",       "on",       "instructor", "displaySoft"};
        QTest::newRow("base") << "base" << 124 - 9 << base;
        QTest::newRow("colour") << "colour" << 132 - 9
                                << base + QStringList{"tabWidget", "frameTabShield", "optionsShield", "optionsText2"};
        QTest::newRow("image") << "image" << 130 - 9
                               << base + QStringList{"optionsShield", "optionsArrow1", "optionsText1"};
    }

    void nonVitalSets()
    {
        QFETCH(QString, set);
        QFETCH(int, newlyHidden);
        QFETCH(QStringList, members);
        auto w = th::makeMainWindow();
        auto show = [&] {
            if (set == QLatin1String("base"))
                w->xNonVitalsOn_function();
            else if (set == QLatin1String("colour"))
                w->xNonVitalsOn2_function();
            else
                w->xNonVitalsOnPhotos_function();
        };
        auto hide = [&] {
            if (set == QLatin1String("base"))
                w->xNonVitalsOff_function();
            else if (set == QLatin1String("colour"))
                w->xNonVitalsOff2_function();
            else
                w->xNonVitalsOffPhotos_function();
        };
        show();
        const QSet<QString> shown = hiddenWidgets(*w);
        for (const char *shield : {"shieldConsonants", "shieldVarious", "shieldNumberLine", "shieldEverything",
                                   "shieldStart"})
            QVERIFY2(shown.contains(QLatin1String(shield)), shield);
        QVERIFY(!w->demoStopped);

        hide();
        const QSet<QString> gone = hiddenWidgets(*w) - shown;
        QCOMPARE(gone.size(), newlyHidden);
        for (const QString &member : members)
            QVERIFY2(gone.contains(member), qPrintable(member));
        for (const char *kept : {"leMatch", "leUser", "pbQuit", "hideNonVitals", "wallpaper", "r1", "bg6"})
            QVERIFY2(!gone.contains(QLatin1String(kept)), kept);
        QVERIFY(w->demoStopped);

        show();
        QCOMPARE(hiddenWidgets(*w), shown);
    }

    // The button alternates "Show" and "Hide"; the options button goes and
    // comes with the base set.
    void hideNonVitalsButtonToggles()
    {
        auto w = th::makeMainWindow();
        QCOMPARE(w->ui->hideNonVitals->text(), QStringLiteral("Hide"));
        w->ui->hideNonVitals->click();
        QCOMPARE(w->ui->hideNonVitals->text(), QStringLiteral("Show"));
        QVERIFY(w->nonVitalsHidden);
        QVERIFY(w->ui->options->isHidden());
        w->ui->hideNonVitals->click();
        QCOMPARE(w->ui->hideNonVitals->text(), QStringLiteral("Hide"));
        QVERIFY(!w->nonVitalsHidden);
        QVERIFY(!w->ui->options->isHidden());
        QVERIFY(w->ui->shieldStart->isHidden());
    }

    // Closing the colour panel with X-ray vision on brings the base set back;
    // the radio "On" stays checked.
    void closingColourPanelEndsXRay()
    {
        auto w = th::makeMainWindow();
        w->showFrame();
        w->ui->menuColorMadness->click();
        w->ui->xRayColorMadnessOff->click();
        QVERIFY(w->ui->scoreboard->isHidden());
        QVERIFY(w->ui->optionsShield->isHidden());
        w->ui->menuColorMadness->click();
        QVERIFY(!w->ui->scoreboard->isHidden());
        QVERIFY(w->ui->xRayColorMadnessOff->isChecked());
        // The shield comes back through the Game Play panel's closing.
        QVERIFY(!w->ui->optionsShield->isHidden());
        QVERIFY(w->ui->optionsArrow1->isHidden());
    }

    // The two difficulty captions lie on one spot. Whichever way the
    // non-essential widgets go and come back, only the chosen difficulty's
    // caption comes back with them; while they are away neither shows.
    void difficultyCaptionComesBackAlone_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("way");
        for (const char *difficulty : {"soft", "strict"})
            for (const char *way : kNonVitalsWays)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(difficulty), QLatin1String(way))))
                    << QString::fromLatin1(difficulty) << QString::fromLatin1(way);
    }
    void difficultyCaptionComesBackAlone()
    {
        QFETCH(QString, difficulty);
        QFETCH(QString, way);
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        (difficulty == QLatin1String("soft") ? f.soft : f.strict)->click();
        QLabel *const chosen = difficulty == QLatin1String("soft") ? f.displaySoft : f.displayStrict;
        QLabel *const other = difficulty == QLatin1String("soft") ? f.displayStrict : f.displaySoft;
        QVERIFY(!chosen->isHidden());
        QVERIFY(other->isHidden());

        hideNonVitalsBy(*w, way);
        QVERIFY(chosen->isHidden());
        QVERIFY(other->isHidden());

        showNonVitalsBy(*w, way);
        QVERIFY(!f.scoreboard->isHidden());
        QVERIFY(!f.soft->isHidden());
        QVERIFY(!f.strict->isHidden());
        QVERIFY(!chosen->isHidden());
        QVERIFY(other->isHidden());
    }

    // The four ticks lie over one row of words, one tick for the mode in
    // force. Whichever way the non-essential widgets go and come back, only
    // that mode's tick comes back; and the "A key's map" legend and the two
    // instruction panels come back only where the learner had not folded
    // them away, each shown while its button reads "<" and away while it
    // reads ">>>". While the widgets are away, none of them shows.
    void modeTickAndFoldsComeBackAsTheyWere_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("folded");
        QTest::addColumn<QString>("tick");
        // The texts of aKeysMap, buttonInstructionsLeft, buttonInstructionsRight.
        QTest::addColumn<QStringList>("buttons");
        struct Case {
            const char *mode;
            QStringList folded;
            const char *tick;
            QStringList buttons;
        };
        const Case cases[] = {
            {"displayNone", {}, "checkNone", {"<", "<", "<"}},
            {"displayQuorvane", {"aKeysMap"}, "checkRussian", {">>>", "<", "<"}},
            {"displayEnglish", {"buttonInstructionsLeft"}, "checkEnglish", {"<", ">>>", "<"}},
            {"displayBoth", {"aKeysMap", "buttonInstructionsRight"}, "checkBoth", {">>>", "<", ">>>"}},
        };
        for (const char *way : kNonVitalsWays)
            for (const Case &c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(c.mode))))
                    << QString::fromLatin1(way) << QString::fromLatin1(c.mode) << c.folded
                    << QString::fromLatin1(c.tick) << c.buttons;
    }

    void modeTickAndFoldsComeBackAsTheyWere()
    {
        QFETCH(QString, way);
        QFETCH(QString, mode);
        QFETCH(QStringList, folded);
        QFETCH(QString, tick);
        QFETCH(QStringList, buttons);
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        const QList<QLabel *> ticks{f.checkNone, f.checkRussian, f.checkEnglish, f.checkBoth};
        const QList<QPushButton *> foldButtons{f.aKeysMap, f.buttonInstructionsLeft, f.buttonInstructionsRight};
        const QList<QList<QLabel *>> panels{
            {f.aKeysMapNormal, f.aKeysMapShift, f.aKeysMapText, f.aKeysMap2, f.aKeysMap3, f.aKeysMap4, f.aKeysMap5},
            {f.labelInstructionsLeft},
            {f.labelInstructionsRight}};
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(mode)));
        for (const QString &name : folded) {
            auto *const button = th::find<QPushButton>(w->centralWidget(), name);
            QVERIFY(button);
            button->click();
        }

        hideNonVitalsBy(*w, way);
        for (QLabel *each : ticks + panels.at(0) + panels.at(1) + panels.at(2))
            QVERIFY2(!each->isVisibleTo(w.get()), qPrintable(each->objectName() + " shows with the others away"));

        showNonVitalsBy(*w, way);
        QStringList shownTicks;
        for (QLabel *each : ticks)
            if (each->isVisibleTo(w.get()))
                shownTicks << each->objectName();
        QCOMPARE(shownTicks.join(QLatin1Char(' ')), tick);
        QStringList texts;
        for (QPushButton *button : foldButtons)
            texts << button->text();
        QCOMPARE(texts, buttons);
        QStringList misplaced;
        for (int i = 0; i < panels.size(); ++i) {
            QPushButton *const button = foldButtons.at(i);
            if (!button->isVisibleTo(w.get()))
                misplaced << button->objectName() + QStringLiteral(" hidden");
            const bool out = buttons.at(i) == QLatin1String("<");
            for (QLabel *each : panels.at(i))
                if (each->isVisibleTo(w.get()) != out)
                    misplaced << QStringLiteral("%1 %2 while %3 reads \"%4\"")
                                     .arg(each->objectName(), out ? "folded away" : "shown", button->objectName(),
                                          buttons.at(i));
        }
        TH_VERIFY2(misplaced.isEmpty(), misplaced.join(QStringLiteral("; ")));
    }

    void aKeysMapToggles()
    {
        auto w = th::makeMainWindow();
        QCOMPARE(w->ui->aKeysMap->text(), QStringLiteral("<"));
        w->ui->aKeysMap->click();
        QCOMPARE(w->ui->aKeysMap->text(), QStringLiteral(">>>"));
        for (QLabel *l : {w->ui->aKeysMapNormal, w->ui->aKeysMapShift, w->ui->aKeysMapText, w->ui->aKeysMap2,
                          w->ui->aKeysMap3, w->ui->aKeysMap4, w->ui->aKeysMap5})
            QVERIFY2(l->isHidden(), qPrintable(l->objectName()));
        w->ui->aKeysMap->click();
        QCOMPARE(w->ui->aKeysMap->text(), QStringLiteral("<"));
        QVERIFY(!w->ui->aKeysMap5->isHidden());
    }

    void bridgesFollowTheirBoxes()
    {
        auto w = th::makeMainWindow();
        w->ui->bridgeTop->click();
        QVERIFY(!w->ui->bridge1->isHidden());
        QVERIFY(w->ui->bridge2->isHidden());
        const QObjectList stack = w->ui->centralWidget->children();
        QCOMPARE(stack.last(), w->ui->bridge1);
        w->ui->bridgeBottom->click();
        QVERIFY(!w->ui->bridge2->isHidden());
        w->ui->bridgeTop->click();
        QVERIFY(w->ui->bridge1->isHidden());
    }

    // ---- Sounds --------------------------------------------------------

    // The radio chosen decides what a key press plays ("None": nothing).
    void keySoundChoice_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("played");
        QTest::newRow("Typewriter") << "audioTypewriter" << ":/new/prefix1/typewriter.wav";
        QTest::newRow("Explosion") << "audioExplosion" << ":/new/prefix1/explosion1.wav";
        QTest::newRow("Quack") << "audioQuack" << ":/new/prefix1/quack1.wav";
        QTest::newRow("Dog Bark") << "audioBark" << ":/new/prefix1/bark.wav";
        QTest::newRow("Happy Cat") << "audioMeow" << ":/new/prefix1/meow.wav";
        QTest::newRow("Photon") << "audioPhoton" << ":/new/prefix1/photon.wav";
        QTest::newRow("Photon II") << "audioPhoton2" << ":/new/prefix1/photon2.wav";
        QTest::newRow("Whistle") << "audioWhistle" << ":/new/prefix1/whistle.wav";
        QTest::newRow("Chime") << "audioChime1" << ":/new/prefix1/chime1.wav";
        QTest::newRow("Bubble") << "audioBubble" << ":/new/prefix1/bubble2.wav";
        QTest::newRow("Minigun") << "audioMinigun" << ":/new/prefix1/machineGun2.wav";
        QTest::newRow("None") << "audioNone" << "";
    }

    void keySoundChoice()
    {
        QFETCH(QString, radio);
        QFETCH(QString, played);
        auto w = th::makeMainWindow();
        // Start: the silent sound.
        w->key1();
        QCOMPARE(th::playedSounds(), QStringList{":/new/prefix1/silence.wav"});
        w->ui->audioTypewriter->click(); // away from the start, so "None" changes something too
        static_cast<QRadioButton *>(named(*w, radio.toLatin1().constData()))->click();
        th::playedSounds().clear();
        w->key1();
        QCOMPARE(th::playedSounds(), played.isEmpty() ? QStringList() : QStringList{played});
    }

    // The learner's WAV: it becomes the key sound and "Uploaded" is enabled
    // and checked; after "Chime", "Uploaded" brings it back without a dialog.
    void ownKeySound()
    {
        LearnerFiles files;
        Chooser chooser;
        auto w = th::makeMainWindow();
        QVERIFY(!w->ui->useUploadedAudio->isEnabled());
        chooser.answer = files.wave;
        w->ui->openAudio->click();
        QCOMPARE(chooser.filters, QStringList{kAudioFilter});
        QCOMPARE(w->keySound, files.wave);
        QVERIFY(w->ui->useUploadedAudio->isEnabled());
        QVERIFY(w->ui->useUploadedAudio->isChecked());
        w->ui->audioChime1->click();
        w->ui->useUploadedAudio->click();
        th::playedSounds().clear();
        w->key1();
        enter(w->ui->playUploadedAudio);
        QCOMPARE(th::playedSounds(), (QStringList{files.wave, files.wave}));
    }

    // A cancelled dialog, a missing file, a text file named .wav and a WAV
    // cut short change nothing: no sound, no list, "Uploaded" still
    // disabled.
    void ownKeySoundRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("cancelled") << 0;
        QTest::newRow("missing") << 1;
        QTest::newRow("text named .wav") << 2;
        QTest::newRow("cut short") << 3;
    }

    void ownKeySoundRefused()
    {
        QFETCH(int, which);
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = QStringList{QString(), files.folder + "/gone.wav", files.textWav, files.cutWave}.at(which);
        auto w = th::makeMainWindow();
        w->ui->audioBark->click();
        w->ui->openAudio->click();
        w->ui->openAudioPulse->click();
        QCOMPARE(w->keySound, QStringLiteral(":/new/prefix1/bark.wav"));
        QCOMPARE(w->pulseSound, QStringLiteral(":/new/prefix1/silence.wav"));
        QCOMPARE(w->uploadedAudio, QList<QString>{":/new/prefix1/silence.wav"});
        QCOMPARE(w->uploadedAudioPulse, QList<QString>{":/new/prefix1/silence.wav"});
        QVERIFY(!w->ui->useUploadedAudio->isEnabled());
        QVERIFY(!w->ui->applyAudioToPulse->isEnabled());
        QVERIFY(w->ui->audioBark->isChecked());
    }

    // The explosion sound: the learner's file while "Apply audio" is ticked,
    // otherwise the sound of the explosion chosen.
    void explosionSound_data()
    {
        QTest::addColumn<QString>("gif");
        QTest::addColumn<QString>("unticked");
        QTest::newRow("Fire Ball") << "explosion" << ":/new/prefix1/explosion1.wav";
        QTest::newRow("Angry Emoticon") << "angryE" << ":/new/prefix1/machineGun2.wav";
        QTest::newRow("Butterfly") << "butterfly" << ":/new/prefix1/silence.wav";
        QTest::newRow("Birds Dancing") << "birdsdancing" << ":/new/prefix1/silence.wav";
        QTest::newRow("None") << "finishedNone" << ":/new/prefix1/silence.wav";
    }

    void explosionSound()
    {
        QFETCH(QString, gif);
        QFETCH(QString, unticked);
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = files.wave;
        auto w = th::makeMainWindow();
        w->ui->openAudioPulse->click();
        QCOMPARE(chooser.filters, QStringList{kAudioFilter});
        QCOMPARE(w->pulseSound, files.wave);
        QVERIFY(w->ui->applyAudioToPulse->isChecked());
        static_cast<QRadioButton *>(named(*w, gif.toLatin1().constData()))->setChecked(true);
        w->ui->applyAudioToPulse->click();
        QCOMPARE(w->pulseSound, unticked);
        w->ui->applyAudioToPulse->click();
        QCOMPARE(w->pulseSound, files.wave);
        th::playedSounds().clear();
        enter(w->ui->playUploadedAudioPulse);
        QCOMPARE(th::playedSounds(), QStringList{files.wave});
    }

    // ---- Key picture roles and built-in GIFs -------------------------

    // A GIF goes to the checked role only: Keys puts it on all 54 keys.
    void builtInGifGoesToCheckedRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("gif");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Swirl on Keys") << 0 << 1 << ":/new/prefix1/swirl1.gif" << QSize(54, 54);
        QTest::newRow("Cat Walk on Keypress") << 1 << 2 << ":/new/prefix1/kittyWalk.gif" << QSize(-1, -1);
        QTest::newRow("Sheep on Highlight") << 2 << 6 << ":/new/prefix1/bouncingSheepSmall.gif" << QSize(34, 54);
        QTest::newRow("Snowfall on Mouseover") << 3 << 8 << ":/new/prefix1/snowfall.gif" << QSize(54, 54);
        QTest::newRow("Pulsing on Keys") << 0 << 3 << ":/new/prefix1/pulsingLightSmall.gif" << QSize(-1, -1);
        QTest::newRow("Marble on Keypress") << 1 << 7 << ":/new/prefix1/marbleTransparentSmall.gif" << QSize(-1, -1);
        QTest::newRow("Snow on Highlight") << 2 << 4 << ":/new/prefix1/snowSmall.gif" << QSize(-1, -1);
        QTest::newRow("Rain on Mouseover") << 3 << 5 << ":/new/prefix1/rain.gif" << QSize(-1, -1);
    }

    void builtInGifGoesToCheckedRole()
    {
        QFETCH(int, role);
        QFETCH(int, gif);
        QFETCH(QString, path);
        QFETCH(QSize, size);
        auto w = th::makeMainWindow();
        const char *radios[] = {"radioKeys", "radioKeypress", "radioHighlight", "radioMouseover"};
        const char *previews[] = {"displayKeys", "displayKeypress", "displayHighlight", "displayMouseover"};
        const char *lines[] = {"radioLineKeys", "radioLineKeypress", "radioLineHighlight", "radioLineMouseover"};
        QString *flags[] = {&w->keysImage.chosen, &w->keyPressImage.chosen, &w->highlightImage.chosen,
                            &w->mouseoverImage.chosen};
        QString *paths[] = {&w->keysImage.path, &w->keyPressImage.path, &w->highlightImage.path,
                            &w->mouseoverImage.path};
        QMovie *movies[] = {&w->keysImage.movie, &w->keyPressImage.movie, &w->highlightImage.movie,
                            &w->mouseoverImage.movie};
        static_cast<QRadioButton *>(named(*w, radios[role]))->setChecked(true);
        // The role radios take the check mark from each other only.
        for (int r = 0; r < 4; ++r)
            QCOMPARE(static_cast<QRadioButton *>(named(*w, radios[r]))->isChecked(), r == role);
        QVERIFY(w->ui->radioNone->isChecked());
        QVERIFY(w->ui->setToFit->isChecked());
        QVERIFY(w->ui->normalGif->isChecked());
        // Through the thumbnail, as the learner clicks it.
        const char *thumbnails[] = {"tnSwirl1", "tnKittyWalk", "tnPulsingLight", "tnSnow",
                                    "tnRain",   "tnSheep",     "tnMarbleTransparent", "tnSnowFall"};
        th::pressAt(w.get(), named(*w, thumbnails[gif - 1]));
        const char *gifRadios[] = {"radioSwirl", "radioKittyWalk", "radioPulsingLight", "radioSnow",
                                   "radioRain",  "radioSheep",     "radioMarbleTransparent", "radioSnowFall"};
        QVERIFY(static_cast<QRadioButton *>(named(*w, gifRadios[gif - 1]))->isChecked());
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(*flags[r], QString(r == role ? "1" : (r == 1 || r == 2) ? "0" : ""));
            QCOMPARE(*paths[r], r == role ? path : QString());
            QCOMPARE(static_cast<QLabel *>(named(*w, previews[r]))->movie(), r == role ? movies[r] : nullptr);
            QCOMPARE(named(*w, lines[r])->isHidden(), r != role);
        }
        QCOMPARE(movies[role]->fileName(), path);
        QCOMPARE(movies[role]->scaledSize(), size);
        QCOMPARE(movies[role]->state(), QMovie::Running);
        int keysShowing = 0;
        for (QLabel *image : qAsConst(w->keyImages))
            keysShowing += !image->isHidden() && image->movie() == &w->keysImage.movie;
        QCOMPARE(keysShowing, role == 0 ? 54 : 0);

        // "None" clears the checked role only.
        w->ui->radioNone->click();
        QCOMPARE(*flags[role], QStringLiteral("0"));
        QVERIFY(paths[role]->isEmpty());
        QCOMPARE(movies[role]->state(), QMovie::NotRunning);
    }

    // With "None" checked among the GIFs a chosen role has no file, and
    // neither choosing it nor a size radio starts its movie: a movie started
    // without a file reports an error and finishes at once.
    void roleWithoutAGifStartsNoMovie_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("Keys") << 0;
        QTest::newRow("Keypress") << 1;
        QTest::newRow("Highlight") << 2;
        QTest::newRow("Mouseover") << 3;
    }

    void roleWithoutAGifStartsNoMovie()
    {
        QFETCH(int, role);
        auto w = th::makeMainWindow();
        const char *radios[] = {"radioKeys", "radioKeypress", "radioHighlight", "radioMouseover"};
        QMovie *movies[] = {&w->keysImage.movie, &w->keyPressImage.movie, &w->highlightImage.movie,
                            &w->mouseoverImage.movie};
        QVERIFY(w->ui->radioNone->isChecked());
        QSignalSpy ends(movies[role], &QMovie::finished);
        static_cast<QRadioButton *>(named(*w, radios[role]))->click();
        w->ui->normalGif->click();
        w->ui->setToFit->click();
        QVERIFY(static_cast<QRadioButton *>(named(*w, radios[role]))->isChecked());
        QVERIFY(movies[role]->fileName().isEmpty());
        QCOMPARE(movies[role]->state(), QMovie::NotRunning);
        QCOMPARE(ends.count(), 0);
    }

    // The learner's picture is fitted to the width of a key; its role's file
    // marker turns blue and the role's preview box with it.
    void ownPictureForRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("Keys, 200 x 100") << 0 << true << QSize(54, 27);
        QTest::newRow("Keypress, 20 x 30") << 1 << false << QSize(54, 81);
        QTest::newRow("Highlight, 200 x 100") << 2 << true << QSize(54, 27);
        QTest::newRow("Mouseover, 200 x 100") << 3 << true << QSize(54, 27);
    }

    void ownPictureForRole()
    {
        QFETCH(int, role);
        QFETCH(bool, wide);
        QFETCH(QSize, fitted);
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = wide ? files.picture : files.tall;
        auto w = th::makeMainWindow();
        const char *folders[] = {"openFolderKeys", "openFolderKeypress", "openFolderHighlight",
                                 "openFolderMouseover"};
        const char *fileLines[] = {"radioLineKeys_2", "radioLineKeypress_2", "radioLineHighlight_2",
                                   "radioLineMouseover_2"};
        const char *previews[] = {"displayKeys", "displayKeypress", "displayHighlight", "displayMouseover"};
        QString *flags[] = {&w->keysImage.chosen, &w->keyPressImage.chosen, &w->highlightImage.chosen,
                            &w->mouseoverImage.chosen};
        QMovie *movies[] = {&w->keysImage.movie, &w->keyPressImage.movie, &w->highlightImage.movie,
                            &w->mouseoverImage.movie};
        w->ui->radioRain->setChecked(true);
        th::pressAt(w.get(), named(*w, folders[role]));
        QCOMPARE(chooser.filters, QStringList{kImageFilter});
        QCOMPARE(*flags[role], QStringLiteral("1"));
        QCOMPARE(movies[role]->fileName(), chooser.answer);
        QCOMPARE(movies[role]->scaledSize(), fitted);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(named(*w, fileLines[r])->isHidden(), r != role);
            QCOMPARE(named(*w, previews[r])->styleSheet(), QString::fromLatin1(r == role ? kBlue : kBlack));
        }
        QCOMPARE(w->ui->radioLineKeys_2->isHidden(), role != 0);
        QVERIFY(w->ui->radioLineKeys->isHidden());
        QCOMPARE(named(*w, fileLines[role])->styleSheet(), QString::fromLatin1(kBlue));
        // Keys checks "None" in the GIF box; the others leave it.
        QCOMPARE(w->ui->radioNone->isChecked(), role == 0);
        QCOMPARE(w->ui->radioRain->isChecked(), role != 0);
    }

    // Escape, a missing file, a text file named .png and a GIF cut short
    // (readable as a GIF, but without a picture) leave every role, marker,
    // the GIF box and the wallpaper as they were.
    void ownPictureRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("cancelled") << 0;
        QTest::newRow("missing") << 1;
        QTest::newRow("text named .png") << 2;
        QTest::newRow("GIF cut short") << 3;
    }

    void ownPictureRefused()
    {
        QFETCH(int, which);
        LearnerFiles files;
        Chooser chooser;
        auto w = th::makeMainWindow();
        w->movie1(); // Swirl on the Keys role
        const QString keysPath = w->keysImage.path;
        const QSet<QString> hiddenBefore = hiddenWidgets(*w);
        const QString keysPreview = w->ui->displayKeys->styleSheet();
        chooser.answer = QStringList{QString(), files.missing, files.textPng, files.cutGif}.at(which);
        for (auto open : {&quorvane::openImageKeys_Function, &quorvane::openImageKeypress_Function,
                          &quorvane::openImageHighlight_Function, &quorvane::openImageMouseover_Function,
                          &quorvane::openImageMain_Function})
            ((*w).*open)();
        QCOMPARE(chooser.filters.size(), 5);
        QCOMPARE(w->keysImage.chosen, QStringLiteral("1"));
        QCOMPARE(w->keysImage.path, keysPath);
        QCOMPARE(w->keyPressImage.chosen, QStringLiteral("0"));
        QCOMPARE(w->highlightImage.chosen, QStringLiteral("0"));
        QVERIFY(w->mouseoverImage.chosen.isEmpty());
        QVERIFY(w->keyPressImage.path.isEmpty());
        QCOMPARE(w->keyPressImage.fitWidth, 54);
        QCOMPARE(w->keyPressImage.fitHeight, 54);
        QCOMPARE(hiddenWidgets(*w), hiddenBefore);
        QCOMPARE(w->ui->displayKeys->styleSheet(), keysPreview);
        QVERIFY(w->ui->radioSwirl->isChecked());
        QVERIFY(w->mainImagePath.isEmpty());
        QCOMPARE(w->wallpaperImageSheet, QStringLiteral("background-image: url();"));
        QVERIFY(!w->ui->wallpaper->movie());
    }

    // A "Clear" button takes its own role's picture away: the preview box
    // empties, the movie stops, the flag reads "0", and "Clear Keys" takes
    // the picture off every key. The other roles keep theirs.
    void clearButtonEmptiesItsRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("Clear Keys") << 0;
        QTest::newRow("Clear Keypress") << 1;
        QTest::newRow("Clear Highlight") << 2;
        QTest::newRow("Clear Mouseover") << 3;
    }

    void clearButtonEmptiesItsRole()
    {
        QFETCH(int, role);
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = files.picture;
        auto w = th::makeMainWindow();
        const char *clears[] = {"clearKeysImage", "clearKeypressImage", "clearHighlightImage",
                                "clearMouseoverImage"};
        const char *previews[] = {"displayKeys", "displayKeypress", "displayHighlight", "displayMouseover"};
        QString *flags[] = {&w->keysImage.chosen, &w->keyPressImage.chosen, &w->highlightImage.chosen,
                            &w->mouseoverImage.chosen};
        QString *paths[] = {&w->keysImage.path, &w->keyPressImage.path, &w->highlightImage.path,
                            &w->mouseoverImage.path};
        QMovie *movies[] = {&w->keysImage.movie, &w->keyPressImage.movie, &w->highlightImage.movie,
                            &w->mouseoverImage.movie};
        for (auto open : {&quorvane::openImageKeys_Function, &quorvane::openImageKeypress_Function,
                          &quorvane::openImageHighlight_Function, &quorvane::openImageMouseover_Function})
            ((*w).*open)();
        for (int r = 0; r < 4; ++r)
            QCOMPARE(*flags[r], QStringLiteral("1"));

        static_cast<QPushButton *>(named(*w, clears[role]))->click();
        for (int r = 0; r < 4; ++r) {
            const QByteArray row = QByteArray(clears[role]) + " / " + previews[r];
            QVERIFY2(*flags[r] == QLatin1String(r == role ? "0" : "1"), row.constData());
            QVERIFY2(*paths[r] == (r == role ? QString() : files.picture), row.constData());
            QVERIFY2(static_cast<QLabel *>(named(*w, previews[r]))->movie() == (r == role ? nullptr : movies[r]),
                     row.constData());
        }
        QCOMPARE(movies[role]->state(), QMovie::NotRunning);
        int keysShowing = 0;
        for (QLabel *image : qAsConst(w->keyImages))
            keysShowing += !image->isHidden() && image->movie() == &w->keysImage.movie;
        QCOMPARE(keysShowing, role == 0 ? 0 : 54);
    }

    // "Shrink to Fit" gives a chosen role its fitted size, "Normal Size" the
    // picture's own; roles without a picture are left alone.
    void sizesOfChosenRoles()
    {
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = files.picture;
        auto w = th::makeMainWindow();
        w->openImageKeypress_Function();
        w->ui->normalSize->click();
        QCOMPARE(w->keyPressImage.movie.scaledSize(), QSize(-1, -1));
        QCOMPARE(w->keysImage.movie.scaledSize(), QSize());
        w->ui->setToFit->click();
        QCOMPARE(w->keyPressImage.movie.scaledSize(), QSize(54, 27));
    }

    // "Fill Size" stretches the eight wide keys' pictures, not the others.
    void fillSizeStretchesWideKeys()
    {
        auto w = th::makeMainWindow();
        w->ui->expandGif->click();
        int stretched = 0;
        for (QLabel *image : qAsConst(w->keyImages))
            stretched += image->hasScaledContents();
        QCOMPARE(stretched, 8);
        QVERIFY(w->ui->imgSpacebar->hasScaledContents());
        QVERIFY(w->ui->img42->hasScaledContents());
        w->ui->normalGif->click();
        for (QLabel *image : qAsConst(w->keyImages))
            QVERIFY(!image->hasScaledContents());
    }

    // Every thumbnail of the panels has its movie from the start (it plays
    // while its panel is open: tst_options_thumbnails); Marble keeps its
    // still picture.
    void thumbnailMovies()
    {
        auto w = th::makeMainWindow();
        for (const char *name : {"tnAngryE", "tnBirdsDancing", "imgRussianGp", "tnButterfly", "tnExplode",
                                 "imgRussianAbc", "imgEnglish_5", "tnSwirl1", "tnSnowFall", "imgRussian_4"}) {
            QMovie *movie = static_cast<QLabel *>(named(*w, name))->movie();
            QVERIFY2(movie && movie->isValid(), name);
        }
        QCOMPARE(w->ui->tnButterfly->movie()->speed(), 200);
        QCOMPARE(w->ui->tnExplode->movie()->speed(), 300);
        QVERIFY(!w->ui->tnMarbleTransparent->movie());
    }

    // ---- Wallpaper -----------------------------------------------------

    // The picture's path is quoted in the tiled background, so a blank, a
    // parenthesis and a quote in its folder stay inside the url.
    void wallpaperPictureQuoted()
    {
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = files.picture;
        auto w = th::makeMainWindow();
        th::pressAt(w.get(), w->ui->openFolderMain);
        QCOMPARE(chooser.filters, QStringList{kImageFilter});
        QCOMPARE(w->mainImagePath, files.picture);
        QString escaped = files.picture;
        escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
        QCOMPARE(w->wallpaperImageSheet, QStringLiteral("background-image: url(\"") + escaped + "\");");
        QCOMPARE(w->ui->wallpaper->movie(), &w->mainImageMovie);
        QCOMPARE(w->mainImageMovie.state(), QMovie::Running);
        QCOMPARE(w->ui->radioLineMain->styleSheet(), QString::fromLatin1(kBlue));

        w->ui->repeatYes->click();
        QCOMPARE(w->ui->wallpaper->styleSheet(),
                 w->wallpaperColours.bg.sheet + w->wallpaperColours.border.sheet + w->wallpaperImageSheet);
        // Qt reads the quoted url back as the path itself.
        const QImage shot = w->ui->wallpaper->grab(QRect(300, 300, 10, 10)).toImage();
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::red));
    }

    // Clear takes the picture, its tiles and its stretch away.
    void wallpaperClear()
    {
        LearnerFiles files;
        Chooser chooser;
        chooser.answer = files.picture;
        auto w = th::makeMainWindow();
        w->openImageMain_Function();
        w->ui->repeatYes->click();
        w->ui->stretchYes->click();
        QVERIFY(w->ui->wallpaper->hasScaledContents());
        w->ui->clearMainImage->click();
        QVERIFY(w->ui->repeatNo->isChecked());
        QVERIFY(w->ui->stretchNo->isChecked());
        QVERIFY(!w->ui->wallpaper->hasScaledContents());
        QVERIFY(!w->ui->wallpaper->movie());
        QVERIFY(w->mainImagePath.isEmpty());
        QCOMPARE(w->ui->radioLineMain->styleSheet(), QString::fromLatin1(kBlack));
        QCOMPARE(w->ui->wallpaper->styleSheet(),
                 w->wallpaperColours.bg.sheet + w->wallpaperColours.border.sheet + "background-repeat: no-repeat;");
        // "Repeat" after Clear tiles nothing.
        w->ui->repeatYes->click();
        QCOMPARE(w->ui->wallpaper->styleSheet(),
                 w->wallpaperColours.bg.sheet + w->wallpaperColours.border.sheet + "background-image: url();");
    }

    // An alignment picture checks its radio; the picture moves only while
    // "No repeat" is checked.
    void wallpaperAlignment_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("alignment");
        QTest::newRow("Top-Left") << "leftTop_2" << "leftTop" << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("Top-Center") << "middleTop_2" << "middleTop" << int(Qt::AlignHCenter | Qt::AlignTop);
        QTest::newRow("Top-Right") << "rightTop_2" << "rightTop" << int(Qt::AlignRight | Qt::AlignTop);
        QTest::newRow("Middle-Left") << "alignLeft_2" << "alignLeft" << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("Middle-Center") << "alignCenter_2" << "alignCenter" << int(Qt::AlignCenter);
        QTest::newRow("Middle-Right") << "alignRight_2" << "alignRight" << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::newRow("Bottom-Left") << "leftBottom_2" << "leftBottom" << int(Qt::AlignLeft | Qt::AlignBottom);
        QTest::newRow("Bottom-Center") << "middleBottom_2" << "middleBottom"
                                       << int(Qt::AlignHCenter | Qt::AlignBottom);
        QTest::newRow("Bottom-Right") << "rightBottom_2" << "rightBottom" << int(Qt::AlignRight | Qt::AlignBottom);
    }

    void wallpaperAlignment()
    {
        QFETCH(QString, label);
        QFETCH(QString, radio);
        QFETCH(int, alignment);
        auto w = th::makeMainWindow();
        w->ui->repeatYes->click();
        // Somewhere else first, so every row changes something.
        w->ui->alignCenter->setChecked(true);
        const Qt::Alignment before = w->ui->wallpaper->alignment();
        th::pressAt(w.get(), named(*w, label.toLatin1().constData()));
        QVERIFY(static_cast<QRadioButton *>(named(*w, radio.toLatin1().constData()))->isChecked());
        QCOMPARE(w->ui->wallpaper->alignment(), before);
        w->ui->repeatNo->click();
        QCOMPARE(int(w->ui->wallpaper->alignment()), alignment);
    }

    // X-ray vision of the Photos panel: the key picture controls and the
    // non-essential widgets go and come back; the wallpaper controls stay.
    void xRayVisionOfPhotos()
    {
        auto w = th::makeMainWindow();
        w->showFrame();
        w->ui->menuPhotos->click();
        w->ui->xRayVision->click();
        for (QWidget *gone : std::initializer_list<QWidget *>{w->ui->framePhotos, w->ui->openImageKeys,
                                                              w->ui->clearMouseoverImage, w->ui->optionsShield,
                                                              w->ui->optionsText2, w->ui->scoreboard})
            QVERIFY2(gone->isHidden(), qPrintable(gone->objectName()));
        for (QWidget *kept : std::initializer_list<QWidget *>{w->ui->framePhotosMain, w->ui->openImageMain,
                                                              w->ui->clearMainImage, w->ui->xRayVision})
            QVERIFY2(!kept->isHidden(), qPrintable(kept->objectName()));
        QCOMPARE(w->ui->xRayVision->text(), QStringLiteral("X-Ray Vision"));
        w->ui->xRayVision->click();
        for (QWidget *back : std::initializer_list<QWidget *>{w->ui->framePhotos, w->ui->openImageKeys,
                                                              w->ui->optionsShield, w->ui->scoreboard})
            QVERIFY2(!back->isHidden(), qPrintable(back->objectName()));
    }

    // ---- Start guide ---------------------------------------------------

    // One cycle: the four steps 3.5 s apart, the arrows, and the next cycle
    // 50 ms after the last step.
    void startGuideCycle()
    {
        auto w = th::makeMainWindow();
        ok::startRecording();
        w->openQuorvane();
        QList<QPair<int, QByteArray>> scheduled;
        for (const strovic::ScheduledSlot &s : strovic::recordedSchedule())
            if (s.receiver == w.get())
                scheduled << qMakePair(s.delayMs, s.slot);
        QCOMPARE(scheduled, (QList<QPair<int, QByteArray>>{
                                {3500, "demo1"}, {7000, "demo2"}, {10500, "demo3"}, {14000, "demo4"},
                                {17500, "arrowShow"}}));
        QCOMPARE(w->ui->arrow6->pos(), QPoint(938, 42));

        QCOMPARE(ok::settle(w.get(), 3501), QList<QByteArray>{"demo1"});
        QCOMPARE(w->ui->demo1->styleSheet(),
                 QStringLiteral("background-color: lightsteelblue; border: 1px solid black;"));
        QVERIFY(!w->ui->arrow1->isHidden());
        QVERIFY(w->ui->arrow6->isHidden());
    }

    void startGuideRunsItsSteps()
    {
        auto w = th::makeMainWindow();
        ok::startRecording();
        w->openQuorvane();
        QCOMPARE(ok::settle(w.get(), 17551),
                 (QList<QByteArray>{"demo1", "demo2", "demo3", "demo4", "arrowShow", "demo"}));
        for (QLabel *box : {w->ui->demo1, w->ui->demo2, w->ui->demo3, w->ui->demo4})
            QCOMPARE(box->styleSheet(), QStringLiteral("background-color: transparent;"));
        QVERIFY(!w->ui->arrow6->isHidden());
        QVERIFY(w->ui->arrow1->isHidden());
    }

    // Start again after Help while a cycle runs adds no second guide.
    void secondStartAddsNoGuide()
    {
        auto w = th::makeMainWindow();
        ok::startRecording();
        w->openQuorvane();
        const int first = strovic::recordedSchedule().size();
        QCOMPARE(first, 5);
        w->ui->helpButton->click();
        w->openQuorvane();
        int demoSteps = 0;
        for (const strovic::ScheduledSlot &s : strovic::recordedSchedule())
            demoSteps += s.slot == "demo1";
        QCOMPARE(demoSteps, 1);
    }

    // A game stops the guide for good: its boxes and arrows go at once and
    // no cycle follows the running one.
    void gameStopsTheGuide()
    {
        auto w = th::makeMainWindow();
        ok::startRecording();
        w->openQuorvane();
        w->matchGameEnable();
        QVERIFY(w->demoStopped);
        for (QLabel *label : {w->ui->demo1, w->ui->demo4, w->ui->arrow1, w->ui->arrow6})
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        QCOMPARE(w->ui->arrow1->pos(), QPoint(8, -400));
        QCOMPARE(w->ui->arrow6->pos(), QPoint(938, -400));
        // The running cycle ends; its last step finds the guide stopped.
        const QList<QByteArray> rest = ok::settle(w.get(), 40000);
        QCOMPARE(rest.count("demo1"), 1);
        QCOMPARE(rest.count("arrowShow"), 1);
        QCOMPARE(rest.count("demo"), 1);
        for (QLabel *label : {w->ui->demo1, w->ui->demo2, w->ui->arrow1, w->ui->arrow6})
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        QVERIFY(!w->demoCycleRunning);
        // A later Start brings no guide back.
        w->openQuorvane();
        QCOMPARE(ok::settle(w.get(), 40000).count("demo1"), 0);
    }

    // Hiding the non-essential widgets stops it the same way.
    void hidingStopsTheGuide()
    {
        auto w = th::makeMainWindow();
        ok::startRecording();
        w->openQuorvane();
        w->ui->hideNonVitals->click();
        w->ui->hideNonVitals->click();
        // Shown again, but the guide does not come back.
        const QList<QByteArray> ran = ok::settle(w.get(), 40000);
        QCOMPARE(ran.count("demo1"), 1);
        QCOMPARE(w->ui->arrow6->pos().y(), -400);
    }

    // ---- The instructor picture's turn ---------------------------------

    void rotationTimerRestarts()
    {
        auto w = th::makeMainWindow();
        w->startRotate();
        const int first = w->rotateTimerId;
        QVERIFY(first != 0);
        w->startRotate();
        QVERIFY(w->rotateTimerId != 0);
        w->stopRotate();
        QCOMPARE(w->rotateTimerId, 0);
        QCOMPARE(w->rotateTicks, 0);
    }
};

STROVIC_TEST_MAIN(TestOptionsMedia)
#include "tst_options_media.moc"
