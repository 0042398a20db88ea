// strovic-screens: takes the help pictures of the main screen from the real
// main window. It builds the window on a 96 dpi X display (tools/screens/
// take.sh starts a private Xvfb for it), puts it into the state each
// picture shows (at rest, Strict chosen, a game in play, round keys), grabs
// it, and cuts each picture out of the grab at the size the help pages show
// it:
//
//   strovic-screens <images-dir> [<map-page.png>]
//
// The map of the main screen is the whole window, reduced so that every
// control lies under the frame the help map draws over it (checked on every
// run; a control outside its frame fails the run); every other picture is a
// part of the window, widened to the picture's proportions around the part
// it shows and scaled to its size. The optional second file receives the
// help window's map page with the new map under its frames, for a look.
//
// The pictures show the arrows and pictograms of the symbol captions, so a
// build whose window would draw those captions in any face but the
// program's own symbol fonts (and so show their letters) is refused before
// anything is written.
//
// Everything is fixed (no clock, no event loop, a private HOME, the
// generator's unseeded rand()), so a second run on the same machine writes
// the same files. The lettering is in whatever fonts the machine falls back
// to for the window's fonts. The window is taken as an X display shows it:
// the offscreen platform sets the lines of the rich-text labels further
// apart, and the last line of the right-hand instructions would drop out of
// its label.

#include "fonts.h"
#include "instructions.h"
#include "layout.h"
#include "quorvane.h"
#include "resources_init.h"
#include "sounds.h"
#include "symbol_faces.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// The states the pictures show.
enum class Scene { AtRest, Strict, GameInPlay, RoundKeys };
const Scene kScenes[] = {Scene::AtRest, Scene::Strict, Scene::GameInPlay, Scene::RoundKeys};

struct Shot {
    const char *file;
    int width, height;
    Scene scene;
    QRect part; // window coordinates; empty = the whole window
    // The square and the round key are shown side by side: they are taken
    // together, once the key shape slider gives the keys their round form.
    bool keyShapePair = false;
};

// Sizes are the sizes the help pages lay the pictures out at. The parts are
// the controls each help topic names, with a little of their surroundings.
const Shot kShots[] = {
    {"mainScreen.png", 767, 449, Scene::AtRest, QRect()},
    // "Starting the Game": the four steps, the game play box, the scoreboard
    {"start1.png", 135, 294, Scene::AtRest, QRect(0, 222, 140, 280)},
    {"start2.png", 214, 116, Scene::AtRest, QRect(412, 0, 212, 116)},
    {"start3.png", 237, 105, Scene::AtRest, QRect(634, 0, 232, 105)},
    {"strick.png", 237, 105, Scene::Strict, QRect(634, 0, 232, 105)},
    {"cantFindIt.png", 137, 114, Scene::GameInPlay, QRect(858, 0, 137, 112)},
    {"gamePlay.png", 259, 145, Scene::GameInPlay, QRect(462, 120, 248, 136)},
    {"scoreboard.png", 187, 210, Scene::GameInPlay, QRect(0, 2, 187, 210)},
    // "Buttons"
    {"currentGame.png", 154, 128, Scene::AtRest, QRect(190, 130, 152, 126)},
    {"animation.png", 110, 104, Scene::AtRest, QRect(336, 165, 98, 91)},
    {"options.png", 214, 260, Scene::AtRest, QRect(997, 0, 214, 260)},
    {"insRight.png", 164, 320, Scene::AtRest, QRect(1000, 372, 211, 323)},
    {"insLeft.png", 110, 140, Scene::AtRest, QRect(0, 512, 104, 140)},
    {"quit.png", 50, 34, Scene::AtRest, QRect(0, 660, 50, 34)},
    {"help.png", 118, 45, Scene::AtRest, QRect(1106, 654, 105, 41)},
    {"hideNonVitals.PNG", 76, 46, Scene::AtRest, QRect(988, 650, 76, 45)},
    // the key with "A" and its Russian letter, in both shapes
    {"squareKey.png", 58, 58, Scene::AtRest, QRect(268, 512, 58, 58), true},
    {"circleKey.png", 62, 64, Scene::RoundKeys, QRect(266, 509, 62, 64), true},
};

// The help map's hot spots and the controls of the main window each one
// explains. The map is the whole window reduced to the picture's size, so
// the centre of every control named here has to land inside its frame.
struct HotSpot {
    const char *frame;
    std::vector<const char *> controls;
};

const HotSpot kHotSpots[] = {
    {"labelCorrect45", {"labelCorrect"}},
    {"labelGames", {"circleOne", "pbReverseVowels_2", "pbRandomVowels_2", "pbForwardVowels_2"}},
    {"labelDifficulitySoft", {"soft"}},
    {"advancedKeyboardOptions", {"options"}},
    {"labelLettersDisplayed", {"rcNone", "rcRussian", "rcEnglish", "rcBoth"}},
    {"labelAnimation", {"animationOn", "animationOff"}},
    {"labelStop", {"stop"}},
    {"labelStart", {"start"}},
    {"labelGoldenHighlight", {"goldenHighlight"}},
    {"labelMatchThis", {"matchThis", "leMatch"}},
    {"labelCheb", {"piclabel1"}},
    {"labelArrowInsRight", {"buttonInstructionsRight", "labelInstructionsRight"}},
    {"labelArrowInsLeft", {"buttonInstructionsLeft", "labelInstructionsLeft"}},
    {"labelQuit", {"pbQuit"}},
    {"labelHelp", {"helpButton"}},
    {"labelCurrentGame", {"currentGame", "type", "direction", "typeOfGame"}},
    {"labelIncorrect45", {"labelIncorrect"}},
    {"labelDifficulityStrict", {"strict"}},
    {"labelYourEntry", {"yourEntry", "leUser"}},
    {"labelChebMessages", {"display2"}},
    {"labelTimeyTim", {"off", "on"}},
    {"labelGames_2", {"circleTwo", "start", "stop"}},
    {"labelGames_3", {"circleThree", "soft", "strict"}},
    {"keyShape", {"frameKeyShape"}},
    {"labelGames_4", {"circleFour", "goldenHighlight", "lineHighlight", "lineHighOptions"}},
    {"everything", {"rEverything", "pbReverseAll", "pbRandomAll", "pbForwardAll"}},
    {"numberLine", {"rNumberLinePlus", "pbReverseNumberLine", "pbRandomNumberLine", "pbForwardNumberLine"}},
    {"various", {"rLowercase", "pbReverseVarious", "pbRandomVarious", "pbForwardVarious"}},
    {"consonants", {"rUppercase", "pbReverseConsonants", "pbRandomConsonants", "pbForwardConsonants"}},
    {"reverse", {"pbReverseVowels_2"}},
    {"random", {"pbRandomVowels_2"}},
    {"forward", {"pbForwardVowels_2"}},
    {"catManDo", {"aKeysMap2"}},
    {"keyboard", {"bgTab", "bgBackSpace", "bgCapsLock", "bgEnter", "bgShiftLeft", "bgShiftRight"}},
    {"consonants_2", {"r34", "r66"}},
    {"various_2", {"r1", "r33"}},
    {"numberLine_2", {"r79", "r94", "r67", "r92"}},
    {"hideNonVitals", {"hideNonVitals"}},
    {"labelHinHin", {"lineHighlight"}},
    {"labelHinHin_2", {"lineHighOptions"}},
    {"labelLettersDisplayed_2", {"keyConstant", "keyFlash"}},
};

template <class T = QWidget>
T *child(QWidget *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        std::fprintf(stderr, "strovic-screens: %s has no %s\n", qPrintable(root->objectName()), name);
    return found;
}

// Lists every control that does not lie under its frame; true when all do.
bool hotSpotsFitTheMap(quorvane &w)
{
    QWidget *help = w.informationWindow(&quorvane::instructionsWin);
    QLabel *map = child<QLabel>(help, "map");
    if (!map)
        return false;
    const double sx = double(map->width()) / w.width();
    const double sy = double(map->height()) / w.height();
    bool fits = true;
    for (const HotSpot &spot : kHotSpots) {
        QWidget *frame = child(help, spot.frame);
        if (!frame)
            return false;
        for (const char *name : spot.controls) {
            QWidget *control = child(&w, name);
            if (!control)
                return false;
            const QPointF centre = QRectF(control->mapTo(&w, QPoint(0, 0)), control->size()).center();
            const QPointF onPage(map->x() + centre.x() * sx, map->y() + centre.y() * sy);
            if (!QRectF(frame->geometry()).contains(onPage)) {
                std::fprintf(stderr, "strovic-screens: %s lies outside the help map's frame %s\n", name, spot.frame);
                fits = false;
            }
        }
    }
    return fits;
}

// The help window's map page with the new picture under its frames, for a
// look at how they line up.
QImage mapPage(quorvane &w, const QImage &mainScreen)
{
    QWidget *help = w.informationWindow(&quorvane::instructionsWin);
    child<QLabel>(help, "map")->setPixmap(QPixmap::fromImage(mainScreen));
    help->show();
    QCoreApplication::sendPostedEvents();
    return help->grab().toImage();
}

// The line highlight's bars cross the whole window and are only ever shown
// two at a time by the highlight; the window at rest shows none of them.
void hideLineBars(quorvane &w)
{
    static const QRegularExpression bar(QStringLiteral("^[vh]\\d+(_2)?$"));
    for (QLabel *label : w.findChildren<QLabel *>(bar))
        label->hide();
}

// A game of Forward + Everything (the defaults) under way: seven entries
// right, one wrong, the clock at 102 seconds, and the learner's entry for
// the character to match typed but not yet sent with Space. The keys are
// pressed as the keyboard reports them (the key that carries the character,
// by its US key code, Shift and scan code; Space), so that the window takes
// and shows each entry the way it does a learner's.
constexpr int kGameRight = 7;
constexpr int kGameWrong = 1;
void playSomeOfAGame(quorvane &w)
{
    namespace layout = strovic::layout;
    Ui::quorvane &f = *w.ui;
    f.start->click();
    hideLineBars(w);
    const auto press = [&w](int qtKey, Qt::KeyboardModifiers modifiers, int key, const QString &text) {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, layout::nativeScanCodeForKey(key), 0, 0, text);
        QApplication::sendEvent(&w, &event);
    };
    const auto type = [&](int index) {
        press(layout::usKeyCode(index), layout::isShifted(index) ? Qt::ShiftModifier : Qt::NoModifier,
              layout::keyNumberForCharacter(index), QString());
    };
    const auto send = [&] { press(Qt::Key_Space, Qt::NoModifier, layout::Spacebar, QStringLiteral(" ")); };
    for (int turn = 0; turn < kGameRight; ++turn) {
        const int target = w.forwardIndex;
        if (turn == 4) {
            type(target + 1);
            send();
        }
        type(target);
        send();
        w.restoreCharacter(target);
    }
    for (int second = 0; second < 102; ++second)
        w.gameClockTick();
    type(w.forwardIndex);
}

// The game as the pictures are meant to show it; else says what it shows.
bool gameCameOut(const quorvane &w)
{
    if (w.correctCount == kGameRight && w.incorrectCount == kGameWrong && w.gameRunning)
        return true;
    std::fprintf(stderr,
                 "strovic-screens: the game shows %d right and %d wrong entries%s, not %d and %d; "
                 "no pictures written\n",
                 w.correctCount, w.incorrectCount, w.gameRunning ? "" : " and has ended", kGameRight, kGameWrong);
    return false;
}

void enter(quorvane &w, Scene scene)
{
    switch (scene) {
    case Scene::AtRest:
        break;
    case Scene::Strict:
        w.changeDifficultyStrict();
        break;
    case Scene::GameInPlay:
        playSomeOfAGame(w);
        break;
    case Scene::RoundKeys:
        w.ui->sliderKeyShape->setValue(1);
        break;
    }
}

// `part` widened (never narrowed) to the proportions of `size` about its
// centre, then moved back inside `bounds` where it sticks out.
QRect fitted(const QRect &part, const QSize &size, const QRect &bounds)
{
    const double aspect = double(size.width()) / size.height();
    double w = part.width(), h = part.height();
    if (w / h < aspect)
        w = h * aspect;
    else
        h = w / aspect;
    QRectF r(0, 0, w, h);
    r.moveCenter(QRectF(part).center());
    if (r.right() > bounds.right() + 1)
        r.moveRight(bounds.right() + 1);
    if (r.bottom() > bounds.bottom() + 1)
        r.moveBottom(bounds.bottom() + 1);
    if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    return r.toAlignedRect() & bounds;
}

QImage picture(const QImage &grab, const Shot &shot)
{
    const QSize size(shot.width, shot.height);
    const QRect part = shot.part.isEmpty() ? grab.rect() : fitted(shot.part, size, grab.rect());
    QImage cut = grab.copy(part);
    if (cut.size() != size)
        cut = cut.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cut.convertToFormat(QImage::Format_RGB32);
}

// With no event loop, a slide the window starts would stay at its first
// step: the options arrows, sent off the top as the window is built, would
// sit over "Can't find it?". Each is put where it ends, as the learner sees
// it a moment later.
void endSlides(quorvane &w)
{
    for (QPropertyAnimation *slide : w.findChildren<QPropertyAnimation *>())
        if (slide->state() == QAbstractAnimation::Running && slide->totalDuration() > 0)
            slide->setCurrentTime(slide->totalDuration());
}

// The window as the learner's "Start" opens it, in the given state.
void prepare(quorvane &window, Scene scene)
{
    window.openQuorvane();
    hideLineBars(window);
    enter(window, scene);
    endSlides(window);
    QCoreApplication::sendPostedEvents();
}

bool showsSymbolFaces(quorvane &window)
{
    const strovic::screens::SymbolFaceCheck check = strovic::screens::checkSymbolFaces(&window);
    for (const QString &fault : check.faults)
        std::fprintf(stderr, "strovic-screens: %s\n", qPrintable(fault));
    if (check.faults.isEmpty())
        return true;
    std::fprintf(stderr, "strovic-screens: this build does not draw its symbol captions in the program's own "
                         "symbol fonts; no pictures written\n");
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: strovic-screens <images-dir> [<map-page.png>]\n");
        return 2;
    }
    // Nothing the window might read or save may come from the user's home.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qunsetenv("QT_QPA_PLATFORMTHEME");

    QApplication app(argc, argv);
    // The form is laid out to the pixel for 96 dpi.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qRound(dpi) != 96) {
        std::fprintf(stderr, "strovic-screens: needs an X display at 96 dpi (QT_QPA_PLATFORM=xcb), not %s at %g dpi\n",
                     qPrintable(QGuiApplication::platformName()), dpi);
        return 1;
    }
    strovic::initResources();
    strovic::installFontStandIns();
    strovic::setSoundRecorder([](const QString &) {});
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "strovic-screens: no directory %s\n", argv[1]);
        return 1;
    }

    std::map<Scene, QImage> grabs;
    for (Scene scene : kScenes) {
        quorvane window;
        prepare(window, scene);
        if (!showsSymbolFaces(window))
            return 1;
        if (scene == Scene::GameInPlay && !gameCameOut(window))
            return 1;
        grabs[scene] = window.grab().toImage();
        if (scene != Scene::AtRest)
            continue;
        if (!hotSpotsFitTheMap(window))
            return 1;
        if (argc == 3) {
            const QImage map = picture(grabs[scene], kShots[0]);
            if (!mapPage(window, map).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
                std::fprintf(stderr, "strovic-screens: cannot write %s\n", argv[2]);
                return 1;
            }
        }
    }
    // Until the slider changes the keys' form, the round key would be a
    // square one: both key pictures keep their drawn stand-ins then.
    bool roundKeys = false;
    for (const Shot &shot : kShots)
        if (shot.scene == Scene::RoundKeys)
            roundKeys = roundKeys || grabs[Scene::RoundKeys].copy(shot.part) != grabs[Scene::AtRest].copy(shot.part);
    if (!roundKeys)
        std::printf("strovic-screens: the keys have no round form yet; the key shape pictures stay as they are\n");

    int written = 0;
    for (const Shot &shot : kShots) {
        if (shot.keyShapePair && !roundKeys)
            continue;
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (!picture(grabs[shot.scene], shot).save(path, "PNG")) {
            std::fprintf(stderr, "strovic-screens: cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("strovic-screens: %d pictures\n", written);
    return 0;
}
