// The key pictures of the Photos panel in four roles: Keys (every key at
// rest), Keypress, Highlight and Mouseover. A role takes one of the eight
// built-in GIFs or a picture of the learner's own; one movie per role plays
// on its preview box and on every key that shows the role. Also the
// decorative thumbnail movies of the option panels.

#include "file_choice.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"
#include "unseen_rest.h"
#include "visibility.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QSize>

#include <initializer_list>

namespace {

const char kBlue[] = "border: 1px solid blue;";
const char kBlack[] = "border: 1px solid black;";
constexpr int kFittedWidth = 54;

enum ImageRole { Keys, Keypress, Highlight, Mouseover, RoleCount };

struct RoleSpec {
    KeyPictureRole quorvane::*state;
    QRadioButton *Ui::quorvane::*radio;
    QLabel *Ui::quorvane::*preview;
    QLabel *Ui::quorvane::*line;
    QLabel *Ui::quorvane::*fileLine;
};

// clang-format off
const RoleSpec kRoles[RoleCount] = {
    {&quorvane::keysImage, &Ui::quorvane::radioKeys, &Ui::quorvane::displayKeys,
     &Ui::quorvane::radioLineKeys, &Ui::quorvane::radioLineKeys_2},
    {&quorvane::keyPressImage, &Ui::quorvane::radioKeypress, &Ui::quorvane::displayKeypress,
     &Ui::quorvane::radioLineKeypress, &Ui::quorvane::radioLineKeypress_2},
    {&quorvane::highlightImage, &Ui::quorvane::radioHighlight, &Ui::quorvane::displayHighlight,
     &Ui::quorvane::radioLineHighlight, &Ui::quorvane::radioLineHighlight_2},
    {&quorvane::mouseoverImage, &Ui::quorvane::radioMouseover, &Ui::quorvane::displayMouseover,
     &Ui::quorvane::radioLineMouseover, &Ui::quorvane::radioLineMouseover_2},
};
// clang-format on

// The built-in GIFs; an invalid size plays the file at its own size and
// takes away a size an earlier choice left on the role's movie.
struct BuiltInGif {
    QRadioButton *Ui::quorvane::*radio;
    const char *path;
    QSize size;
};

const QSize kOwnSize(-1, -1);

// clang-format off
const BuiltInGif kGifs[] = {
    {&Ui::quorvane::radioSwirl,             ":/new/prefix1/swirl1.gif",                 {54, 54}},
    {&Ui::quorvane::radioKittyWalk,         ":/new/prefix1/kittyWalk.gif",              kOwnSize},
    {&Ui::quorvane::radioPulsingLight,      ":/new/prefix1/pulsingLightSmall.gif",      kOwnSize},
    {&Ui::quorvane::radioSnow,              ":/new/prefix1/snowSmall.gif",              kOwnSize},
    {&Ui::quorvane::radioRain,              ":/new/prefix1/rain.gif",                   kOwnSize},
    {&Ui::quorvane::radioSheep,             ":/new/prefix1/bouncingSheepSmall.gif",     {34, 54}},
    {&Ui::quorvane::radioMarbleTransparent, ":/new/prefix1/marbleTransparentSmall.gif", kOwnSize},
    {&Ui::quorvane::radioSnowFall,          ":/new/prefix1/snowfall.gif",               {54, 54}},
};
// clang-format on

// The built-in GIF checked in the GIF box, or null with "None" checked.
const BuiltInGif *checkedGif(const Ui::quorvane &f)
{
    for (const BuiltInGif &gif : kGifs)
        if ((f.*gif.radio)->isChecked())
            return &gif;
    return nullptr;
}

// The GIF radios and "None" exclude each other: unchecking the checked one
// alone is refused, so the check mark stays where it was.
void uncheckGifRadios(const Ui::quorvane &f)
{
    for (const BuiltInGif &gif : kGifs)
        (f.*gif.radio)->setChecked(false);
}

void showOnEveryKey(quorvane &w)
{
    for (QLabel *image : qAsConst(w.keyImages))
        strovic::setMovieOn(image, &w.keysImage.movie);
    for (QLabel *image : qAsConst(w.keyImages))
        strovic::setShown(image, true);
}

void showOnlyLine(const Ui::quorvane &f, int role, QLabel *Ui::quorvane::*RoleSpec::*which)
{
    for (int r = 0; r < RoleCount; ++r)
        strovic::setShown(f.*(kRoles[r].*which), r == role);
}

// The character where a pass of the checked set ends in the checked
// direction gets its resting look back once the highlight picture is gone.
void restoreEndOfSet(quorvane &w)
{
    const Ui::quorvane &f = *w.ui;
    if (w.gameRunning)
        return;
    const bool forward = f.rbForward_2->isChecked();
    const bool reverse = f.rbReverse_2->isChecked();
    if (forward && f.rbVarious->isChecked())
        w.changeColorBack33();
    if (forward && f.rbConsonants->isChecked())
        w.changeColorBack66();
    if (forward && (f.rbAll->isChecked() || f.rbNumberLine->isChecked()))
        w.changeColorBack94();
    if (reverse && (f.rbVarious->isChecked() || f.rbAll->isChecked()))
        w.changeColorBack1();
    if (reverse && f.rbConsonants->isChecked())
        w.changeColorBack34();
    if (reverse && f.rbNumberLine->isChecked())
        w.changeColorBack67();
}

} // namespace

void quorvane::clearRole(int role)
{
    const RoleSpec &r = kRoles[role];
    KeyPictureRole &state = this->*r.state;
    (ui->*r.preview)->clear();
    state.path.clear();
    state.movie.stop();
    if (role == Highlight) {
        goldHighOff();
        highlightImage.chosen = QStringLiteral("0");
        if (goldenHighlightOn)
            goldHighOn();
        restoreEndOfSet(*this);
        return;
    }
    state.chosen = QStringLiteral("0");
    if (role == Keys)
        for (QLabel *image : qAsConst(keyImages))
            strovic::setShown(image, false);
}

// Selecting a role gives it the checked built-in GIF anew; a picture of the
// learner's own that it held is dropped.
void quorvane::selectRole(int role)
{
    Ui::quorvane &f = *ui;
    const RoleSpec &r = kRoles[role];
    KeyPictureRole &state = this->*r.state;
    (f.*r.radio)->setChecked(true);
    showOnlyLine(f, role, &RoleSpec::line);
    for (int other = 0; other < RoleCount; ++other)
        strovic::restyle((f.*(kRoles[other].line)), QLatin1String(other == role ? kBlue : kBlack));
    for (int other = 0; other < RoleCount; ++other)
        strovic::restyle((f.*(kRoles[other].preview)), QLatin1String(other == role ? kBlue : kBlack));
    clearRole(role);
    state.chosen = QStringLiteral("1");
    const BuiltInGif *gif = checkedGif(f);
    if (gif)
        state.path = QString::fromLatin1(gif->path);
    QMovie &movie = state.movie;
    movie.setScaledSize(gif ? gif->size : kOwnSize);
    movie.setFileName(state.path);
    strovic::showMovie((f.*r.preview), &movie);
    if (role == Keys)
        showOnEveryKey(*this);
    // With no GIF checked the role has no file yet.
    strovic::startIfItHasAFile(movie);
    if (role == Mouseover && f.radioNone->isChecked())
        clearRole(Mouseover);
}

// A cancelled dialog, or a file that shows no picture, leaves the role, its
// markers and the GIF box as they were.
void quorvane::openRoleImage(int role)
{
    Ui::quorvane &f = *ui;
    const RoleSpec &r = kRoles[role];
    KeyPictureRole &state = this->*r.state;
    const QString path = strovic::chooseLearnerFile(this, strovic::LearnerFile::Picture);
    if (path.isEmpty())
        return;

    showOnlyLine(f, role, &RoleSpec::fileLine);
    for (int other = 0; other < RoleCount; ++other)
        strovic::setShown(f.*(kRoles[other].line), false);
    strovic::restyle((f.*r.fileLine), QLatin1String(kBlue));
    for (int other = 0; other < RoleCount; ++other)
        strovic::restyle((f.*(kRoles[other].preview)), QLatin1String(other == role ? kBlue : kBlack));

    state.chosen = QStringLiteral("1");
    QMovie &movie = state.movie;
    QMovie &probe = state.probeMovie;
    (f.*r.preview)->clear();
    movie.stop();
    probe.stop();
    probe.setFileName(QString());
    state.path = path;

    // The first frame, scaled to the width of a key with its shape kept.
    probe.setFileName(path);
    probe.start();
    const QImage fitted = probe.currentImage().scaledToWidth(kFittedWidth, Qt::FastTransformation);
    state.fitWidth = fitted.width();
    state.fitHeight = fitted.height();
    // Measured: an animated file need not go on decoding where no one sees it.
    probe.stop();

    movie.setFileName(path);
    movie.setScaledSize(QSize(state.fitWidth, state.fitHeight));
    strovic::showMovie((f.*r.preview), &movie);
    if (role == Keys)
        showOnEveryKey(*this);
    movie.start();
    if (role == Highlight && goldenHighlightOn)
        goldHighOn();

    uncheckGifRadios(f);
    if (role == Keys)
        f.radioNone->setChecked(true);
}

// Natural size or fitted size for every chosen role; a running movie is not
// rewound.
void quorvane::resizeRoles(bool fitted)
{
    Ui::quorvane &f = *ui;
    for (int role = 0; role < RoleCount; ++role) {
        const RoleSpec &r = kRoles[role];
        KeyPictureRole &state = this->*r.state;
        if (state.chosen != QLatin1String("1"))
            continue;
        QMovie &movie = state.movie;
        movie.setScaledSize(fitted ? QSize(state.fitWidth, state.fitHeight) : kOwnSize);
        strovic::showMovie((f.*r.preview), &movie);
        if (role == Keys)
            showOnEveryKey(*this);
        if (movie.state() != QMovie::Running)
            strovic::startIfItHasAFile(movie);
    }
}

// The GIF goes to the role whose radio is checked, replacing what it held.
void quorvane::applyBuiltInGif(int index)
{
    Ui::quorvane &f = *ui;
    const BuiltInGif &gif = kGifs[index];
    for (int role = 0; role < RoleCount; ++role) {
        const RoleSpec &r = kRoles[role];
        KeyPictureRole &state = this->*r.state;
        if (!(f.*r.radio)->isChecked())
            continue;
        clearRole(role);
        state.path = QString::fromLatin1(gif.path);
        state.chosen = QStringLiteral("1");
        QMovie &movie = state.movie;
        movie.setFileName(state.path);
        movie.setScaledSize(gif.size);
        strovic::showMovie((f.*r.preview), &movie);
        movie.start();
        if (role == Keys)
            showOnEveryKey(*this);
        showOnlyLine(f, role, &RoleSpec::line);
        if (role == Highlight && goldenHighlightOn)
            goldHighOn();
    }
    (f.*gif.radio)->setChecked(true);
}

void quorvane::movieNone_function()
{
    uncheckGifRadios(*ui);
    for (int role = 0; role < RoleCount; ++role)
        if ((ui->*(kRoles[role].radio))->isChecked())
            clearRole(role);
}

// Only the eight wide keys stretch; the square ones stay as they are.
void quorvane::fillWideKeys(bool filled)
{
    Ui::quorvane &f = *ui;
    for (QLabel *wide : {f.imgCapsLock, f.imgSpacebar, f.imgEnter, f.imgShiftRight, f.imgShiftLeft, f.imgBackSpace,
                         f.imgTab, f.img42})
        wide->setScaledContents(filled);
}

// The small moving pictures of the option panels: thumbnails of the GIF and
// explosion choices and the flags beside the Russian and English controls.
// Each label has a movie of its own for the whole run, which plays while its
// panel (and for the colour panel, its page) is open and rests otherwise.
void quorvane::loadGifs()
{
    struct Thumbnail {
        const char *file;
        QLabel *Ui::quorvane::*label;
        int speed; // percent; 0 keeps the file's own speed
    };
    using U = Ui::quorvane;
    // clang-format off
    static const Thumbnail kThumbnails[] = {
        {"angryEmotion2.gif",         &U::tnAngryE,            0},
        {"birdsdance2.gif",           &U::tnBirdsDancing,      0},
        {"russianFlag.gif",           &U::imgRussianGp,        0},
        {"butterfly1.gif",            &U::tnButterfly,         200},
        {"explodeAll2.gif",           &U::tnExplode,           300},
        {"russianFlag.gif",           &U::imgRussianAbc,       0},
        {"russianFlag.gif",           &U::imgRussianRainbow,   0},
        {"english.gif",               &U::imgEnglishRainbow,   0},
        {"russianFlag.gif",           &U::imgRussianHighlight, 0},
        {"english.gif",               &U::imgEnglishHighlight, 0},
        {"english.gif",               &U::imgEnglish_5,        0},
        {"swirl1.gif",                &U::tnSwirl1,            0},
        {"kittyWalk.gif",             &U::tnKittyWalk,         0},
        {"pulsingLightSmall.gif",     &U::tnPulsingLight,      0},
        {"snowSmall.gif",             &U::tnSnow,              0},
        {"rain.gif",                  &U::tnRain,              0},
        {"bouncingSheepSmall.gif",    &U::tnSheep,             0},
        {"english.gif",               &U::imgEnglish,          0},
        {"russianFlag.gif",           &U::imgRussian,          0},
        {"english.gif",               &U::imgEnglish_2,        0},
        {"russianFlag.gif",           &U::imgRussian_2,        0},
        {"snowfall.gif",              &U::tnSnowFall,          0},
        {"english.gif",               &U::imgEnglish_3,        0},
        {"russianFlag.gif",           &U::imgRussian_3,        0},
        {"russianFlag.gif",           &U::imgRussian_4,        0},
    };
    // clang-format on
    for (const Thumbnail &t : kThumbnails) {
        // Owned by the label, which lives as long as the window.
        QLabel *label = ui->*t.label;
        auto *movie = new QMovie(QStringLiteral(":/new/prefix1/") + QLatin1String(t.file), QByteArray(), label);
        if (t.speed)
            movie->setSpeed(t.speed);
        strovic::playWhileSeen(label, movie);
    }
}
