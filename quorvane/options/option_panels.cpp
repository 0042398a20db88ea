// The seven option panels of the options menu. A menu button toggles its
// panel and closes the six others, so at most one is open. The form keeps
// every panel outside the window; opening one moves its frames and loose
// controls (all children of the central widget) onto the white shield.

#include "form_lookup.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <initializer_list>
#include <vector>

namespace {

enum class Panel { ColorMadness, StrovicKeyboard, Fonts, Photos, Shadows, Audio, GamePlay };

// Where a widget of a panel goes when the panel opens.
struct Place {
    const char *widget;
    int x;
    int y;
    // The pulse sound button is never hidden: only moving it out of the
    // window takes it away.
    bool hiddenOnClose = true;
    // The wallpaper frame and its swap button belong to the sixth colour
    // page and show only while that page is current.
    bool wallpaperPageOnly = false;
};

struct Parking {
    const char *widget;
    int x;
    int y;
};

struct PanelSpec {
    const char *button;
    const char *marker;
    bool quorvane::*flag;
    // Frames first, then the loose controls, which so end above them.
    std::vector<Place> places;
    // Where closing moves them away again; the other panels stay where
    // opening put them, hidden.
    std::vector<Parking> parking;
    // The six others, in the order the open slot closes them.
    std::vector<Panel> othersClosed;
};

constexpr int kWallpaperPage = 5;

const std::vector<PanelSpec> &panels()
{
    using P = Panel;
    // clang-format off
    static const std::vector<PanelSpec> table = {
        {"menuColorMadness", "markerCm", &quorvane::colorMadnessPanelOpen,
         {{"tabWidget", 0, 0}, {"frameTabShield", 980, -2}, {"frameWallpaper", 383, 0, true, true},
          {"swapGradient7", 503, 145, true, true}},
         {},
         {P::Photos, P::Fonts, P::StrovicKeyboard, P::Shadows, P::GamePlay, P::Audio}},
        {"menuStrovicKeyboard", "markerStk", &quorvane::strovicKeyboardPanelOpen,
         {{"frameStrovicKeyboard", 0, 0}, {"openImageFinished", 192, 132}, {"clearStrovicKeyboardImage", 250, 132},
          {"openAudioPulse", 372, 106, false}},
         {{"openAudioPulse", 1500, 115}, {"frameStrovicKeyboard", 1500, 305}},
         {P::ColorMadness, P::Photos, P::Fonts, P::Shadows, P::GamePlay, P::Audio}},
        {"menuFonts", "markerFonts", &quorvane::fontsPanelOpen,
         {{"frameFonts", 0, 0}, {"fontComboBoxEnglish", 10, 100}, {"fontComboBoxUppercase", 308, 100},
          {"fontComboBoxLowercase", 606, 100}},
         {{"frameFonts", 0, 1500}, {"fontComboBoxEnglish", 10, 1500}, {"fontComboBoxUppercase", 308, 1500},
          {"fontComboBoxLowercase", 606, 1500}},
         {P::ColorMadness, P::Photos, P::Shadows, P::StrovicKeyboard, P::GamePlay, P::Audio}},
        {"menuPhotos", "markerPictures", &quorvane::photosPanelOpen,
         {{"framePhotos", 0, 0}, {"framePhotosMain", 756, 74},
          {"openImageKeys", 394, 97}, {"clearKeysImage", 482, 97},
          {"openImageKeypress", 394, 136}, {"clearKeypressImage", 482, 136},
          {"openImageHighlight", 394, 187}, {"clearHighlightImage", 482, 187},
          {"openImageMouseover", 394, 224}, {"clearMouseoverImage", 482, 224},
          {"openImageMain", 800, 106}, {"clearMainImage", 858, 106}, {"xRayVision", 983, 148}},
         {},
         {P::ColorMadness, P::Shadows, P::Fonts, P::StrovicKeyboard, P::GamePlay, P::Audio}},
        {"menuShadows", "markerShadows", &quorvane::shadowsPanelOpen,
         {{"frameShadows", 0, 0}},
         {},
         {P::ColorMadness, P::Photos, P::Fonts, P::StrovicKeyboard, P::GamePlay, P::Audio}},
        {"menuAudio", "markerAudio", &quorvane::audioPanelOpen,
         {{"frameAudio", 0, 0}, {"openAudio", 334, 122}},
         {{"openAudio", 1500, 300}, {"frameAudio", 1500, 405}},
         {P::ColorMadness, P::Photos, P::Fonts, P::Shadows, P::GamePlay, P::StrovicKeyboard}},
        {"menuGamePlay", "markerExtra", &quorvane::gamePlayPanelOpen,
         {{"frameGamePlayS", 0, 0}, {"frameGamePlayS_2", 731, 0}, {"frameGamePlayCM", 86, 352},
          {"swapGradient27", 572, 456}},
         {},
         {P::ColorMadness, P::Fonts, P::Photos, P::StrovicKeyboard, P::Shadows, P::Audio}},
    };
    // clang-format on
    return table;
}

const PanelSpec &specOf(Panel panel)
{
    return panels().at(static_cast<std::size_t>(panel));
}

QWidget *widgetOf(const quorvane &window, const char *name)
{
    return strovic::formWidget(*window.ui, name);
}

// The buttons of the Photos panel: every loose control after its two frames.
std::vector<QWidget *> photoButtons(const quorvane &window)
{
    std::vector<QWidget *> buttons;
    const std::vector<Place> &places = specOf(Panel::Photos).places;
    for (std::size_t i = 2; i < places.size(); ++i)
        buttons.push_back(widgetOf(window, places[i].widget));
    return buttons;
}

void closePanel(quorvane &window, Panel panel);

// Steps of a panel of its own before its widgets move into view.
void prepareOpening(quorvane &window, Panel panel)
{
    Ui::quorvane &f = *window.ui;
    switch (panel) {
    case Panel::ColorMadness:
        f.tableOfContents->raise();
        for (QWidget *w : std::initializer_list<QWidget *>{f.tabWidget, f.frameTabShield}) {
            strovic::setShown(w, true);
            w->raise();
        }
        break;
    case Panel::StrovicKeyboard:
        strovic::setShown(f.openImageFinished, true);
        strovic::setShown(f.clearStrovicKeyboardImage, true);
        f.openAudioPulse->raise();
        window.startFade();
        break;
    case Panel::Fonts:
        for (QFontComboBox *box : {f.fontComboBoxEnglish, f.fontComboBoxUppercase, f.fontComboBoxLowercase})
            box->setEnabled(true);
        break;
    case Panel::Photos:
        for (QWidget *button : photoButtons(window))
            strovic::setShown(button, true);
        break;
    case Panel::GamePlay:
        f.spinBox27->setEnabled(true);
        break;
    case Panel::Audio:
        // Opening Audio closes the keyboard panel next, which stops the
        // preview again.
        window.startFade();
        break;
    case Panel::Shadows:
        break;
    }
}

void openPanel(quorvane &window, Panel panel)
{
    const PanelSpec &spec = specOf(panel);
    prepareOpening(window, panel);
    for (const Place &place : spec.places)
        widgetOf(window, place.widget)->move(place.x, place.y);
    static_cast<QPushButton *>(widgetOf(window, spec.button))->setText(QStringLiteral("Close"));
    window.*spec.flag = true;
    const bool onWallpaperPage = window.ui->tabWidget->currentIndex() == kWallpaperPage;
    for (const Place &place : spec.places) {
        if (place.wallpaperPageOnly && !onWallpaperPage)
            continue;
        QWidget *w = widgetOf(window, place.widget);
        strovic::setShown(w, true);
        w->raise();
    }
    // The Game Play panel lies on the bare window, without the shield.
    if (panel == Panel::GamePlay)
        window.ui->optionsShield->hide();
    window.clearFocusEverywhere();
    strovic::setShown(widgetOf(window, spec.marker), true);
}

void togglePanel(quorvane &window, Panel panel)
{
    const PanelSpec &spec = specOf(panel);
    if (!(window.*spec.flag))
        openPanel(window, panel);
    else
        closePanel(window, panel);
    for (Panel other : spec.othersClosed)
        closePanel(window, other);
}

// Safe on a closed panel: every step leaves a closed panel as it is.
void closePanel(quorvane &window, Panel panel)
{
    Ui::quorvane &f = *window.ui;
    const PanelSpec &spec = specOf(panel);

    // X-ray vision of the colour panel ends with the panel.
    if (panel == Panel::ColorMadness && f.xRayColorMadnessOff->isChecked())
        window.xNonVitalsOn_function();

    // A control that keeps the keyboard focus while it is disabled or hidden
    // hands it on to the next control in the window, which then takes the
    // learner's keys; so the focus goes first.
    if (panel == Panel::GamePlay) {
        f.spinBox27->clearFocus();
        f.spinBox27->setEnabled(false);
    } else if (panel == Panel::Fonts) {
        for (QFontComboBox *box : {f.fontComboBoxEnglish, f.fontComboBoxUppercase, f.fontComboBoxLowercase}) {
            box->clearFocus();
            box->setEnabled(false);
        }
    }

    static_cast<QPushButton *>(widgetOf(window, spec.button))->setText(QStringLiteral("Open"));
    window.*spec.flag = false;
    for (const Place &place : spec.places) {
        if (!place.hiddenOnClose)
            continue;
        QWidget *w = widgetOf(window, place.widget);
        // The photo frame goes through its close operation.
        if (w == f.framePhotos)
            w->close();
        else
            strovic::setShown(w, false);
    }
    strovic::setShown(widgetOf(window, spec.marker), false);
    for (const Parking &park : spec.parking)
        widgetOf(window, park.widget)->move(park.x, park.y);

    switch (panel) {
    case Panel::ColorMadness:
        for (QWidget *w : std::initializer_list<QWidget *>{f.tabWidget, f.frameTabShield, f.frameWallpaper,
                                                           f.swapGradient7, f.bridge1, f.bridge2})
            strovic::setShown(w, false);
        f.bridgeTop->setChecked(false);
        f.bridgeBottom->setChecked(false);
        window.clearFocusEverywhere();
        break;
    case Panel::StrovicKeyboard:
        strovic::setShown(f.openImageFinished, false);
        strovic::setShown(f.clearStrovicKeyboardImage, false);
        window.stopFade();
        break;
    case Panel::GamePlay:
        strovic::setShown(f.optionsShield, true);
        break;
    case Panel::Fonts:
    case Panel::Photos:
    case Panel::Shadows:
    case Panel::Audio:
        break;
    }
}

} // namespace

void quorvane::showColorMadness() { togglePanel(*this, Panel::ColorMadness); }
void quorvane::showStrovicKeyboard() { togglePanel(*this, Panel::StrovicKeyboard); }
void quorvane::showFonts() { togglePanel(*this, Panel::Fonts); }
void quorvane::showPhotos() { togglePanel(*this, Panel::Photos); }
void quorvane::showShadows() { togglePanel(*this, Panel::Shadows); }
void quorvane::showAudio() { togglePanel(*this, Panel::Audio); }
void quorvane::showGamePlay() { togglePanel(*this, Panel::GamePlay); }

void quorvane::hideColorMadness() { closePanel(*this, Panel::ColorMadness); }
void quorvane::hideStrovicKeyboard() { closePanel(*this, Panel::StrovicKeyboard); }
void quorvane::hideFonts() { closePanel(*this, Panel::Fonts); }
void quorvane::hidePhotos() { closePanel(*this, Panel::Photos); }
void quorvane::hideShadows() { closePanel(*this, Panel::Shadows); }
void quorvane::hideAudio() { closePanel(*this, Panel::Audio); }
void quorvane::hideGamePlay() { closePanel(*this, Panel::GamePlay); }

void quorvane::clearFocusEverywhere()
{
    Ui::quorvane &f = *ui;
    for (QWidget *w : std::initializer_list<QWidget *>{f.fontComboBoxEnglish, f.fontComboBoxUppercase,
                                                       f.fontComboBoxLowercase, f.spinBox1, f.spinBox2, f.spinBox3,
                                                       f.spinBox4, f.spinBox5, f.spinBox8, f.spinBox27})
        w->clearFocus();
}
