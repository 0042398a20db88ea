// The construction sequence after the form is built: the character table and
// widget lists, the starting state of the form's controls, the secondary
// windows with the start screen shown, the colour dialogs, the stacking of
// overlapping widgets, and the wiring.

#include "letter_fonts.h"
#include "quorvane.h"
#include "restyle.h"
#include "secondary_windows.h"
#include "startup_paint.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <initializer_list>

namespace {

using Widgets = std::initializer_list<QWidget *>;

void hideAll(Widgets widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}

void raiseAll(Widgets widgets)
{
    for (QWidget *w : widgets)
        w->raise();
}

// Each goes to the bottom of its siblings in turn, so the last one ends
// lowest.
void lowerAll(Widgets widgets)
{
    for (QWidget *w : widgets)
        w->lower();
}

void checkAll(std::initializer_list<QAbstractButton *> buttons)
{
    for (QAbstractButton *b : buttons)
        b->setChecked(true);
}

// The font box shows a font of the family with the default size and weight.
QFont familyFont(const char *family)
{
    return QFont(QString::fromLatin1(family));
}

const char kBlueBorder[] = "border: 1px solid blue;";

} // namespace

void quorvane::construct()
{
    Ui::quorvane &f = *ui;

    f.rbForward_2->setChecked(true);
    loadLetterArray();
    fillLabelList();
    // The window answers the pointer over these widgets (the key shields
    // join them in fillShieldList). The display-mode words are not watched:
    // their boxes restyle them.
    for (QLabel *cell : qAsConst(abcCells))
        cell->installEventFilter(this);
    lowerAll({f.labelOptions, f.labelScoreboard});
    for (QWidget *watched : Widgets{
             f.rcNone, f.rcRussian, f.rcEnglish, f.rcBoth, f.labelCapsLock, f.labelSpacebar, f.labelEnter,
             f.labelBackSpace, f.labelTab, f.underscore_left, f.underscore_right, f.labelShiftLeft,
             f.labelShiftRight, f.spinBox1, f.spinBox2, f.spinBox3, f.spinBox4, f.spinBox5, f.spinBox27,
             f.displayKeys, f.displayKeypress, f.displayHighlight, f.displayMouseover, f.tnKittyWalk,
             f.tnMarbleTransparent, f.tnPulsingLight, f.tnRain, f.tnSheep, f.tnSnow, f.tnSnowFall, f.tnSwirl1,
             f.openFolderKeys, f.openFolderKeypress, f.openFolderHighlight, f.openFolderMouseover,
             f.openFolderMain, f.leftTop_2, f.middleTop_2, f.rightTop_2, f.alignLeft_2, f.alignCenter_2,
             f.alignRight_2, f.leftBottom_2, f.middleBottom_2, f.rightBottom_2, f.labelTab1, f.labelTab2,
             f.labelTab3, f.labelTab4, f.labelTab5, f.labelTab6, f.labelTab7, f.labelTab8, f.labelTab9,
             f.labelTab10, f.theme1, f.theme2, f.theme3, f.playBark, f.playBubble, f.playChime1,
             f.playExplosion, f.playMeow, f.playPhoton, f.playPhoton2, f.playQuack, f.playTypewriter,
             f.playUploadedAudio, f.playWhistle, f.playMinigun, f.playUploadedAudioPulse, f.lhVertDisplay_2,
             f.liHordisplay_3, f.linePosition1English, f.linePosition2Lowercase})
        watched->installEventFilter(this);
    fillBgList();
    fillShieldList();

    // Game controls.
    f.soft->setChecked(true);
    f.strict->setChecked(false);
    changeDifficultySoft();
    f.hint->setEnabled(false);
    for (QLabel *count : {f.labelCorrect, f.labelIncorrect}) {
        count->setAlignment(Qt::AlignCenter);
        count->setStyleSheet(QStringLiteral("background-color: transparent; font-style:normal;"));
    }

    createSecondaryWindows();

    strovic::setShown(f.display3, true);
    raiseAll({f.buttonInstructionsRight, f.buttonInstructionsLeft});
    f.wordList->hide();

    // The letter set and its range caption.
    f.rbAll->setChecked(true);
    gameisAll();
    f.typeOfGame->setText(f.table->item(4, 0)->text());
    makeForward();

    // The hidden holders keep the letter set and the direction.
    hideAll({f.rbAll, f.rbConsonants, f.groupBox, f.gbPushButtons, f.letCharBoth});
    animationOn_function();
    f.goldenHighlight->setEnabled(false);
    f.lineHighlight->setEnabled(false);
    isKeyPressedAll();
    f.display3->raise();
    hideShields();

    f.letterOfAlphabet2->raise();
    lowerAll({f.circleFour, f.circleOne, f.circleThree, f.circleTwo, f.piclabel1});
    raiseAll({f.shieldConsonants, f.shieldVarious, f.shieldNumberLine, f.shieldStart});

    // Every key background ends below its key image.
    fillImgArray();
    for (QLabel *image : qAsConst(keyImages))
        image->lower();
    for (QLabel *background : qAsConst(keyBackgrounds))
        background->lower();

    // The small moving pictures of the option panels, each to play while its
    // panel is open.
    loadGifs();
    // The options menu starts closed: every panel parked and hidden, the font
    // boxes disabled, so that none of them takes the learner's keys.
    hideFrame();

    lowerAll({f.demo1, f.demo2, f.demo3, f.demo4});
    hideAll({f.arrow1, f.arrow2, f.arrow3, f.arrow6, f.framePhotos});
    makeFusion();
    for (QLabel *demo : {f.demo1, f.demo2, f.demo3, f.demo4})
        demo->setStyleSheet(QStringLiteral("background-color: transparent; border: 0px solid transparent;"));

    const QIcon flag(QString::fromLatin1(strovic::windowIconPath));
    setWindowIcon(flag);
    openingWin->setWindowIcon(flag);

    f.fontComboBoxLowercase->setCurrentText(QStringLiteral("Calibri"));
    f.fontComboBoxEnglish->setCurrentFont(familyFont("Calibri"));
    f.fontComboBoxUppercase->setCurrentFont(familyFont("Arial Unicode MS"));

    // The highlight button keeps the flat gold of the first highlight look.
    f.goldenHighlight->setStyleSheet(keyRadiusPrefix + QStringLiteral("background-color: gold;")
                                     + highlightEnglishTextStyle);
    // Previews of the colour panel.
    f.demoLetterCenterBG->setStyleSheet(previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet);
    f.demoLetter1->setStyleSheet(strovic::kTransparentBlank + previewEnglishFont);
    for (QLabel *preview : {f.demoLetter2, f.demoLetter3})
        preview->setStyleSheet(QStringLiteral("background-color: transparent; color: blue;") + previewRussianFont);

    // Colour regions: gradient shape 1, no border.
    for (QSlider *shape : {f.hoSlider1, f.hoSlider2, f.hoSlider3, f.hoSlider4, f.hoSlider5, f.hoSlider6,
                           f.hoSlider7, f.hoSlider8, f.hoSlider27})
        shape->setSliderPosition(1);
    f.backgroundCenter->setChecked(true);
    checkAll({f.backgroundLeft, f.backgroundCenter, f.backgroundRight, f.rainbowBackground});
    for (QSlider *width : {f.sliderBorderWidth1, f.sliderBorderWidth2, f.sliderBorderWidth3, f.sliderBorderWidth4,
                           f.sliderBorderWidth5, f.sliderBorderWidth8})
        width->setSliderPosition(0);
    for (QSpinBox *width : {f.spinBox1, f.spinBox2, f.spinBox3, f.spinBox4, f.spinBox5, f.spinBox8})
        width->setValue(0);
    // The game boxes start in their resting border, 1 px wide.
    f.sliderBorderWidth27->setSliderPosition(gamePlayColours.borderWidth->toInt());
    f.spinBox27->setValue(gamePlayColours.borderWidth->toInt());

    setUpColorDialogs();

    loadDisplayNoneArray();
    displayBoth();

    // Pictures: the Keys role is chosen.
    // The four role radios exclude only each other. Left to themselves they
    // would also take the check mark from the radios of the frames nested in
    // theirs (the GIF box, the size choices).
    auto *roleRadios = new QButtonGroup(this);
    for (QRadioButton *role : {f.radioKeys, f.radioKeypress, f.radioHighlight, f.radioMouseover})
        roleRadios->addButton(role);
    strovic::setShown(f.radioLineKeys, true);
    hideAll({f.radioLineKeypress, f.radioLineHighlight, f.radioLineMouseover});
    f.radioLineKeys->setStyleSheet(QLatin1String(kBlueBorder));
    f.displayKeys->setStyleSheet(QLatin1String(kBlueBorder));
    checkAll({f.normalGif, f.setToFit, f.stretchNo, f.repeatNo});
    f.radioLineMain->lower();
    f.framePhotosMain->hide();
    f.radioNone->setChecked(true);
    hideAll({f.bridge1, f.bridge2});
    checkAll({f.backgroundWallpaper, f.backgroundHi});
    loadMovieArray();
    hideAll({f.frameWallpaper, f.swapGradient7});

    lowerAll({f.shadow1_3, f.shadow1_2});
    // Every key's rainbow paint starts as the plain look.
    fillRainbowBg();
    fillRainbowE();
    fillRainbowLow();
    fillRainbowUp();
    fillRainbowBorder();
    colorMadnessTabsShadow();
    stopAllMovies();
    f.closeX->setStyleSheet(QStringLiteral(
        "color: rgb(85, 0, 0); font: 25 italic 14pt 'Chaparral Pro Light';background-color: rgb(204, 188, 255);"));
    randomFlags();
    lineHighlightLower();
    f.frameLinehighlight->hide();
    // The bar styles are already the plain blue of a fresh start.
    fillLinehighlightH();
    fillLinehighlightV();

    hideAll({f.keyboardTheme, f.keyboardTheme_2, f.keyboardTheme_3, f.paintTheme, f.paintTheme_2, f.paintTheme_3});
    lowerAll({f.linePosition1BG, f.linePosition2BG, f.lhVertDisplay_3, f.liHordisplay_2});
    f.lhVertDisplay_2->raise();

    // The backdrop lies under every other widget of the window.
    f.wallpaper->setStyleSheet(QStringLiteral("background-color: white; border:none; border-radius: 0px;"));
    f.wallpaper->lower();

    connectWiring();
    for (QFontComboBox *box : {f.fontComboBoxEnglish, f.fontComboBoxUppercase, f.fontComboBoxLowercase})
        strovic::giveKeysBackAfterPick(box);
}

// The start screen shows at once; the four information windows wait for its
// buttons, and are made the first time one is pressed: the help window alone,
// with its rich pages and pictures, would be a quarter of this window's
// making, and many learners never open it. Each comes with a title bar that
// has no close button.
void quorvane::createSecondaryWindows()
{
    openingWin = new openingWindow(this);
    strovic::showPainted(*openingWin);
    wireSecondaryWindows(
        this, openingWin, [this] { return informationWindow(&quorvane::instructionsWin); },
        [this] { return informationWindow(&quorvane::selfExploreWin); },
        [this] { return informationWindow(&quorvane::exploreWorldWin); },
        [this] { return informationWindow(&quorvane::aboutWin); });
}

template <class Window>
Window *quorvane::informationWindow(Window *CoreState::*window)
{
    Window *&made = this->*window;
    if (!made)
        made = strovic::newInformationWindow<Window>(this, openingWin);
    return made;
}

template instructions *quorvane::informationWindow(instructions *CoreState::*);
template selfExplore *quorvane::informationWindow(selfExplore *CoreState::*);
template exploreWorld *quorvane::informationWindow(exploreWorld *CoreState::*);
template aboutWindow *quorvane::informationWindow(aboutWindow *CoreState::*);
