// The options frame: the white shield, the menu strip and the close button
// slide in when the learner opens the options and slide back out when they
// are closed; arrows and two hint texts follow a second later. Closing also
// closes every option panel and the colour dialogs.

#include "form_lookup.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QByteArray>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRect>

#include <initializer_list>

namespace {

// One slide: `slot` starts it (a slot may start several), moving `widget`
// from `from` to `to` in `ms` milliseconds.
struct Slide {
    const char *slot;
    const char *widget;
    QRect from;
    QRect to;
    int ms;
};

// The slide-outs do not start where the slide-ins end: the shield slides out
// shorter, the texts from lower down, and the close button leaves taller.
// clang-format off
const Slide kSlides[] = {
    {"animateOptionsShieldIn",    "optionsShield",   {-4, -316, 1211, 337}, {-4, -75, 1211, 337},  1000},
    {"animateTableOfContentsIn",  "tableOfContents", {1215, 0, 142, 695},   {1070, 0, 142, 695},   500},
    {"animateTableOfContentsIn",  "closeX",          {1364, 629, 90, 66},   {890, 629, 90, 66},    700},
    {"animateOptionsArrow1In",    "optionsArrow1",   {890, -2, 70, 56},     {890, 4, 70, 56},      500},
    {"animateOptionsArrow2In",    "optionsArrow2",   {890, -2, 70, 56},     {890, 74, 70, 56},     600},
    {"animateOptionsArrow3In",    "optionsArrow3",   {890, -2, 70, 56},     {890, 144, 70, 56},    700},
    {"optionsText1In",            "optionsText1",    {1215, 214, 180, 23},  {890, 204, 180, 23},   500},
    {"optionsText2In",            "optionsText2",    {1215, 238, 180, 23},  {890, 228, 180, 23},   500},
    {"animateOptionsShieldOut",   "optionsShield",   {-4, -8, 1211, 258},   {-4, -266, 1211, 258}, 1000},
    {"animateTableOfContentsOut", "tableOfContents", {1070, 0, 142, 695},   {1215, 0, 142, 695},   500},
    {"animateTableOfContentsOut", "closeX",          {890, 629, 90, 66},    {1364, 629, 90, 99},   500},
    {"animateOptionsArrow1Out",   "optionsArrow1",   {890, 0, 70, 56},      {890, -72, 70, 56},    1000},
    {"animateOptionsArrow2Out",   "optionsArrow2",   {890, 74, 70, 56},     {890, -72, 70, 56},    600},
    {"animateOptionsArrow3Out",   "optionsArrow3",   {890, 144, 70, 56},    {890, -72, 70, 56},    700},
    {"optionsText1Out",           "optionsText1",    {890, 214, 180, 23},   {1215, 214, 180, 23},  500},
    {"optionsText2Out",           "optionsText2",    {890, 238, 104, 36},   {1215, 238, 104, 36},  500},
};
// clang-format on

// Every click makes new slides, so each one frees itself when it ends; it
// belongs to the widget it moves, so it also ends with it. A new slide does
// not stop one of the same widget that is still running.
void runSlides(const Ui::quorvane &ui, const char *slot)
{
    for (const Slide &slide : kSlides) {
        if (qstrcmp(slide.slot, slot) != 0)
            continue;
        QWidget *widget = strovic::formWidget(ui, slide.widget);
        auto *animation = new QPropertyAnimation(widget, QByteArrayLiteral("geometry"), widget);
        animation->setDuration(slide.ms);
        animation->setStartValue(slide.from);
        animation->setEndValue(slide.to);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

const char kReadoutOpen[] = "color: white;   font: 10pt 'MS Shell Dlg 2';";
const char kReadoutClosed[] = "color: #6e6e6e;   font: 10pt 'MS Shell Dlg 2';";

// Dialog 21 is left open when the frame closes.
constexpr int kDialogKeptOpen = 21;

} // namespace

void quorvane::showFrame()
{
    if (optionsMenuShown)
        return;
    optionsMenuShown = true;
    Ui::quorvane &f = *ui;
    f.optionsShield->raise();
    strovic::setShown(f.optionsShield, true);
    for (QWidget *w : std::initializer_list<QWidget *>{f.tableOfContents, f.optionsArrow1, f.optionsArrow2,
                                                       f.optionsArrow3, f.optionsText1, f.optionsText2})
        w->raise();
    animateOptionsShieldIn();
    animateTableOfContentsIn();
    strovic::scheduleSlot(1000, this, "masterAnimateIn");
    strovic::scheduleSlot(1000, this, "masterOptionsTextIn");
    strovic::setSheet(f.letterOfAlphabet2, QLatin1String(kReadoutOpen));
}

void quorvane::hideFrame()
{
    Ui::quorvane &f = *ui;
    colorMadnessPanelOpen = false;
    shadowsPanelOpen = false;
    photosPanelOpen = false;
    fontsPanelOpen = false;
    strovicKeyboardPanelOpen = false;
    audioPanelOpen = false;
    for (QPushButton *menu : {f.menuColorMadness, f.menuPhotos, f.menuFonts, f.menuStrovicKeyboard, f.menuShadows,
                              f.menuAudio})
        menu->setText(QStringLiteral("Open"));
    strovic::scheduleSlot(200, this, "animateOptionsShieldOut");
    strovic::scheduleSlot(200, this, "animateTableOfContentsOut");
    masterAnimateOut();
    masterOptionsTextOut();
    // The chosen explosion GIF reaches the key movies once the frame is out
    // of the way.
    if (explosionEffectOn)
        strovic::scheduleSlot(1400, this, "loadStrovicKeyboardGame");
    strovic::setSheet(f.letterOfAlphabet2, QLatin1String(kReadoutClosed));
    strovic::scheduleSlot(1600, this, "clearFocusEverywhere");
    hideColorMadness();
    hideFonts();
    hideShadows();
    hideStrovicKeyboard();
    hidePhotos();
    hideGamePlay();
    hideAudio();
    for (int number = 1; number <= colorDialogCount; ++number)
        if (number != kDialogKeptOpen)
            colorDialogs[number - 1].close();
    strovic::scheduleSlot(60, this, "tocFlagTrue");
}

// The frame counts as closed from here on, while its slides still run.
void quorvane::tocFlagTrue()
{
    optionsMenuShown = false;
}

void quorvane::masterAnimateIn()
{
    animateOptionsArrow1In();
    animateOptionsArrow2In();
    animateOptionsArrow3In();
}

void quorvane::masterAnimateOut()
{
    animateOptionsArrow1Out();
    animateOptionsArrow2Out();
    animateOptionsArrow3Out();
}

void quorvane::masterOptionsTextIn()
{
    strovic::scheduleSlot(50, this, "optionsText1In");
    strovic::scheduleSlot(200, this, "optionsText2In");
}

void quorvane::masterOptionsTextOut()
{
    strovic::scheduleSlot(50, this, "optionsText1Out");
    strovic::scheduleSlot(200, this, "optionsText2Out");
}

#define STROVIC_SLIDE_SLOT(name) \
    void quorvane::name() { runSlides(*ui, #name); }
STROVIC_SLIDE_SLOT(animateOptionsShieldIn)
STROVIC_SLIDE_SLOT(animateTableOfContentsIn)
STROVIC_SLIDE_SLOT(animateOptionsArrow1In)
STROVIC_SLIDE_SLOT(animateOptionsArrow2In)
STROVIC_SLIDE_SLOT(animateOptionsArrow3In)
STROVIC_SLIDE_SLOT(optionsText1In)
STROVIC_SLIDE_SLOT(optionsText2In)
STROVIC_SLIDE_SLOT(animateOptionsShieldOut)
STROVIC_SLIDE_SLOT(animateTableOfContentsOut)
STROVIC_SLIDE_SLOT(animateOptionsArrow1Out)
STROVIC_SLIDE_SLOT(animateOptionsArrow2Out)
STROVIC_SLIDE_SLOT(animateOptionsArrow3Out)
STROVIC_SLIDE_SLOT(optionsText1Out)
STROVIC_SLIDE_SLOT(optionsText2Out)
#undef STROVIC_SLIDE_SLOT
