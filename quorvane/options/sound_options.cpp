// The key sound of the Audio panel and the explosion sound of the Strovic
// Keyboard panel. The sounds live in memory only: every run starts silent.

#include "file_choice.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

struct KeySoundChoice {
    QRadioButton *Ui::quorvane::*radio;
    const char *path; // nullptr: the learner's own file
};

// In the order the radios are tested; "None" is the empty path.
// clang-format off
const KeySoundChoice kKeySounds[] = {
    {&Ui::quorvane::audioTypewriter,  ":/new/prefix1/typewriter.wav"},
    {&Ui::quorvane::audioExplosion,   ":/new/prefix1/explosion1.wav"},
    {&Ui::quorvane::audioQuack,       ":/new/prefix1/quack1.wav"},
    {&Ui::quorvane::audioBark,        ":/new/prefix1/bark.wav"},
    {&Ui::quorvane::audioMeow,        ":/new/prefix1/meow.wav"},
    {&Ui::quorvane::audioPhoton,      ":/new/prefix1/photon.wav"},
    {&Ui::quorvane::audioPhoton2,     ":/new/prefix1/photon2.wav"},
    {&Ui::quorvane::audioWhistle,     ":/new/prefix1/whistle.wav"},
    {&Ui::quorvane::audioChime1,      ":/new/prefix1/chime1.wav"},
    {&Ui::quorvane::audioBubble,      ":/new/prefix1/bubble2.wav"},
    {&Ui::quorvane::audioMinigun,     ":/new/prefix1/machineGun2.wav"},
    {&Ui::quorvane::useUploadedAudio, nullptr},
    {&Ui::quorvane::audioNone,        ""},
};
// clang-format on

// The learner's WAV file, or the empty text when the dialog was cancelled or
// the file is no WAV that can be played: then nothing changes.
QString chooseWave(quorvane *window)
{
    return strovic::chooseLearnerFile(window, strovic::LearnerFile::Sound);
}

} // namespace

void quorvane::audio()
{
    for (const KeySoundChoice &choice : kKeySounds)
        if ((ui->*choice.radio)->isChecked())
            keySound = choice.path ? QString::fromLatin1(choice.path) : uploadedAudio.value(0);
}

// A later click on "Uploaded" brings the file back without a dialog.
void quorvane::openAudio_Function()
{
    const QString path = chooseWave(this);
    if (path.isEmpty())
        return;
    uploadedAudio = {path};
    keySound = path;
    ui->useUploadedAudio->setEnabled(true);
    ui->useUploadedAudio->setChecked(true);
}

void quorvane::openAudioPulse_Function()
{
    const QString path = chooseWave(this);
    if (path.isEmpty())
        return;
    uploadedAudioPulse = {path};
    pulseSound = path;
    ui->applyAudioToPulse->setEnabled(true);
    ui->applyAudioToPulse->setChecked(true);
}

// Unticked, the explosion takes the sound of its GIF again.
void quorvane::applyAudioToPulse_function()
{
    Ui::quorvane &f = *ui;
    if (f.applyAudioToPulse->isChecked()) {
        pulseSound = uploadedAudioPulse.value(0);
        return;
    }
    if (f.explosion->isChecked())
        pulseSound = QStringLiteral(":/new/prefix1/explosion1.wav");
    else if (f.angryE->isChecked())
        pulseSound = QStringLiteral(":/new/prefix1/machineGun2.wav");
    else if (f.butterfly->isChecked() || f.birdsdancing->isChecked() || f.useUploaded->isChecked()
             || f.finishedNone->isChecked())
        pulseSound = silenceSound;
}
