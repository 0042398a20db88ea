// The explosion choices of the Strovic Keyboard panel: four built-in GIFs or
// the learner's own, their speed and size, "Clear" and "None", and the 94
// pulse movies that play the chosen GIF over the keys. The movies are
// members made once with the window; every choice only gives them a new
// file, size or speed.

#include "file_choice.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QSize>

namespace {

const char kBlankGif[] = ":/new/prefix1/blank.gif";
constexpr int kThumbnailWidth = 54;
constexpr int kPulseWidth = 96;

// The invalid size: a movie plays at the file's own size.
const QSize kNaturalSize(-1, -1);

struct BuiltInExplosion {
    QRadioButton *Ui::quorvane::*radio;
    const char *gif;
    QSize size;
    const char *sound;
    int speed; // percent for the movies, ms before the entry field is cleared
};

// clang-format off
const BuiltInExplosion kBuiltIns[] = {
    {&Ui::quorvane::butterfly,    ":/new/prefix1/butterfly1.gif",    {96, 76}, ":/new/prefix1/silence.wav",     100},
    {&Ui::quorvane::angryE,       ":/new/prefix1/angryEmotion2.gif", {96, 60}, ":/new/prefix1/machineGun2.wav", 100},
    {&Ui::quorvane::birdsdancing, ":/new/prefix1/birdsdance2.gif",   {96, 60}, ":/new/prefix1/silence.wav",     100},
    // The Fire Ball GIF is 96 x 96; it is drawn a little flatter.
    {&Ui::quorvane::explosion,    ":/new/prefix1/explodeAll2.gif",   {96, 90}, ":/new/prefix1/explosion1.wav",  300},
};
// clang-format on
constexpr int kFireBall = 3;

// A measured size, or the natural size while nothing has been measured (or
// the measure found no picture): an unset size never shrinks a movie to
// nothing.
QSize measuredOrNatural(int width, int height)
{
    return width > 0 && height > 0 ? QSize(width, height) : kNaturalSize;
}

// One effect per game: an explosion choice sets the key fade to none.
void setFadeToNone(Ui::quorvane &f)
{
    f.effectNone->setChecked(true);
    f.fadeOut->setChecked(false);
    f.fadeOutIn->setChecked(false);
}

} // namespace

void quorvane::loadMovieArray()
{
    pulseMovies.clear();
    pulseMovies.reserve(characterCount);
    for (QMovie &movie : pulseMovieArray)
        pulseMovies.append(&movie);
}

// The file reaches the movies only when the options frame closes
// (loadStrovicKeyboardGame); "Fire Ball" loads the first movie at once.
void quorvane::chooseBuiltInExplosion(int choice)
{
    if (choice < 0 || choice > kFireBall)
        return;
    Ui::quorvane &f = *ui;
    const BuiltInExplosion &gif = kBuiltIns[choice];
    explosionGifPath = QString::fromLatin1(gif.gif);
    for (QMovie *movie : qAsConst(pulseMovies)) {
        movie->stop();
        movie->setScaledSize(gif.size);
    }
    pulseSound = f.applyAudioToPulse->isChecked() ? uploadedAudioPulse.value(0) : QString::fromLatin1(gif.sound);
    explosionEffectOn = true;
    explosionSpeed = gif.speed;
    if (choice == kFireBall) {
        QMovie &first = pulseMovieArray[0];
        first.stop();
        first.setFileName(explosionGifPath);
        first.setSpeed(explosionSpeed);
        first.start();
    }
    setFadeToNone(f);
}

// A cancelled dialog, or a file that is not a GIF showing a picture, keeps
// the previous choice: anything else would switch on an explosion that shows
// nothing. Nothing is switched on and the thumbnail stays.
void quorvane::openImageFinished_Function()
{
    Ui::quorvane &f = *ui;
    const QString path = strovic::chooseLearnerFile(this, strovic::LearnerFile::Gif);
    if (path.isEmpty())
        return;
    explosionGifFiles = {path};
    explosionGifPath = path;

    // The first frame scaled to the thumbnail's width, its shape kept.
    explosionGifProbeMovie.stop();
    explosionGifProbeMovie.setFileName(explosionGifPath);
    explosionGifProbeMovie.start();
    const QImage thumb =
        explosionGifProbeMovie.currentImage().scaledToWidth(kThumbnailWidth, Qt::FastTransformation);
    explosionGifThumbWidth = thumb.width();
    explosionGifThumbHeight = thumb.height();
    // Measured: the probe plays again only while "Normal Size" shows it.
    explosionGifProbeMovie.stop();

    explosionGifThumbMovie.stop();
    explosionGifThumbMovie.setFileName(explosionGifPath);
    explosionGifThumbMovie.setScaledSize(measuredOrNatural(explosionGifThumbWidth, explosionGifThumbHeight));
    strovic::showMovie(f.tnCurrentImage, &explosionGifThumbMovie);
    explosionGifThumbMovie.start();

    f.useUploaded->setEnabled(true);
    f.useUploaded->setChecked(true);
    finishedUploaded();
}

// Unlike a built-in choice, the learner's GIF goes into the movies at once;
// the speed stays as the last built-in choice or speed radio left it.
void quorvane::finishedUploaded()
{
    Ui::quorvane &f = *ui;
    if (explosionGifFiles.isEmpty())
        explosionGifFiles.append(QString::fromLatin1(kBlankGif));
    for (QMovie *movie : qAsConst(pulseMovies))
        movie->stop();
    pulseSound = f.applyAudioToPulse->isChecked() ? uploadedAudioPulse.value(0) : silenceSound;

    // The pulse size follows the thumbnail's picture, scaled to a pulse
    // label's width.
    const QImage frame = explosionGifThumbMovie.currentImage();
    if (!frame.isNull()) {
        const QImage pulse = frame.scaledToWidth(kPulseWidth, Qt::FastTransformation);
        explosionGifPulseWidth = pulse.width();
        explosionGifPulseHeight = pulse.height();
    }
    explosionGifPath = explosionGifFiles.at(0);
    const QSize size = measuredOrNatural(explosionGifPulseWidth, explosionGifPulseHeight);
    for (QMovie *movie : qAsConst(pulseMovies)) {
        movie->stop();
        movie->setFileName(explosionGifPath);
        movie->setScaledSize(size);
    }
    explosionEffectOn = true;
    setFadeToNone(f);
}

// The thumbnail plays at the chosen speed at once, once it has a GIF; the
// pulse movies keep the speed only until the next load gives them the speed
// of the explosion choice.
void quorvane::setMovieSpeed()
{
    const Ui::quorvane &f = *ui;
    if (f.speed1->isChecked())
        movieSpeedChoice = 100;
    else if (f.speed2->isChecked())
        movieSpeedChoice = 200;
    else if (f.speed3->isChecked())
        movieSpeedChoice = 300;
    for (QMovie *movie : qAsConst(pulseMovies)) {
        movie->stop();
        movie->setSpeed(movieSpeedChoice);
    }
    explosionGifThumbMovie.stop();
    explosionGifThumbMovie.setSpeed(movieSpeedChoice);
    strovic::startIfItHasAFile(explosionGifThumbMovie);
}

// "Normal Size" shows the GIF unscaled through the probe movie; "Shrink to
// Fit" shows the thumbnail movie at the measured size (either plays once
// the learner has given a GIF). Either way the current GIF goes into the
// pulse movies at once.
void quorvane::sizeExplosionMovies(bool fitted)
{
    Ui::quorvane &f = *ui;
    QMovie &shown = fitted ? explosionGifThumbMovie : explosionGifProbeMovie;
    shown.stop();
    explosionGifThumbMovie.setScaledSize(fitted ? measuredOrNatural(explosionGifThumbWidth, explosionGifThumbHeight)
                                                : kNaturalSize);
    strovic::showMovie(f.tnCurrentImage, &shown);
    strovic::startIfItHasAFile(shown);
    const QSize pulseSize = fitted ? measuredOrNatural(explosionGifPulseWidth, explosionGifPulseHeight) : kNaturalSize;
    for (QMovie *movie : qAsConst(pulseMovies)) {
        movie->stop();
        movie->setFileName(explosionGifPath);
        movie->setScaledSize(pulseSize);
    }
}

// Without its GIF the learner's explosion would leave the keys empty, so
// clearing it switches the explosion off and "Use Uploaded" waits for the
// next GIF.
void quorvane::clearStrovicKeyboardImage_function()
{
    Ui::quorvane &f = *ui;
    explosionGifPath.clear();
    f.tnCurrentImage->clear();
    explosionGifFiles.clear();
    explosionGifProbeMovie.stop();
    explosionGifThumbMovie.stop();
    clearMovies();
    f.useUploaded->setEnabled(false);
}

// Run 1400 ms after the options frame closes while an explosion is chosen.
void quorvane::loadStrovicKeyboardGame()
{
    for (QMovie *movie : qAsConst(pulseMovies)) {
        movie->stop();
        movie->setFileName(explosionGifPath);
        movie->setSpeed(explosionSpeed);
    }
}

// The file, size and speed of the movies, the sound and the clear delay stay
// for the next choice.
void quorvane::clearMovies()
{
    Ui::quorvane &f = *ui;
    explosionEffectOn = false;
    explosionOff();
    f.finishedNone->setChecked(true);
    for (QRadioButton *radio : {f.explosion, f.butterfly, f.useUploaded})
        radio->setChecked(false);
}

// Every key's legends, shield and image back in view, no pulse showing. The
// key backgrounds and the images' places are left to the game's own stop.
void quorvane::explosionOff()
{
    for (int k = 0; k < keyCount; ++k) {
        strovic::setShown(pulseLabels.at(k), false);
        strovic::setShown(englishLegends.at(k), true);
        strovic::setShown(keyImages.at(k), true);
    }
    for (QLabel *legend : qAsConst(russianLegends))
        strovic::setShown(legend, true);
    for (QLabel *shield : qAsConst(keyShields))
        strovic::setShown(shield, true);
    for (QMovie *movie : qAsConst(pulseMovies))
        movie->stop();
}

void quorvane::stopAllMovies()
{
    for (QMovie *movie : qAsConst(pulseMovies))
        movie->stop();
}
