// The periodic timers of the main window, all served here: the instructor
// picture's blink, the game clock, the rotation of the instructor picture
// and the pulsating gradient of the game-play boxes.

#include "gradient_styles.h"
#include "lessons_gradient.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "timers.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QTimerEvent>
#include <QTransform>

namespace {

const int kBlinkEvery = 20;
// The picture changes of one blink, by delay after the tick in ms on top of
// the tick count itself (so the blinks drift later as a game goes on).
struct PictureChange {
    const char *slot;
    int extraMs;
};
const PictureChange kBlink[] = {
    {"cheb0", 0}, {"cheb1", 200}, {"cheb2", 250}, {"cheb1", 2000}, {"cheb2", 4000}, {"cheb0", 6000},
};

const qreal kRotateDegrees = 45.0;
const int kRotateTurns = 5;

const double kPulsateStep = 0.01;
const double kPulsateTop = 0.9;
const double kPulsateBottom = 0.1;

} // namespace

// Every timer whose id matches runs; an id of 0 names no timer and matches
// no event.
void quorvane::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == blinkTimerId)
        blinkTick();
    if (id == gameClockTimerId)
        gameClockTick();
    if (id == fadeExampleTimerId)
        fadeOutExample();
    if (id == rotateTimerId)
        rotateTick();
    if (id == pulsateTimerId)
        pulsateTick();
}

void quorvane::blinkTick()
{
    ++blinkTicks;
    if (blinkTicks % kBlinkEvery != 0)
        return;
    for (const PictureChange &change : kBlink)
        strovic::scheduleSlot(blinkTicks + change.extraMs, this, change.slot);
}

// From the 1000th second on the three digits keep showing 999.
void quorvane::gameClockTick()
{
    ++gameClockSeconds;
    ui->lcd->display(gameClockSeconds);
}

// Each turn rotates what the label shows now, so the turns add up and the
// picture grows by its bounding box; the label clips it. After the fifth
// turn the rotation stops itself.
void quorvane::rotateTick()
{
    const QPixmap shown = ui->piclabel1->pixmap(Qt::ReturnByValue);
    ++rotateTicks;
    ui->piclabel1->setPixmap(shown.transformed(QTransform().rotate(kRotateDegrees), Qt::FastTransformation));
    if (rotateTicks == kRotateTurns)
        stopRotate();
}

// The stop position swings between about 0.09 and 0.91 in steps of 0.01. The
// phase is single precision on purpose: its rounding decides the texts.
void quorvane::pulsateTick()
{
    Ui::quorvane &f = *ui;
    gamePlayColours.stop = QString::number(double(pulsatePhase), 'g', 6);
    if (!pulsateFalling) {
        pulsatePhase = float(double(pulsatePhase) + kPulsateStep);
        if (double(pulsatePhase) >= kPulsateTop)
            pulsateFalling = true;
    } else {
        pulsatePhase = float(double(pulsatePhase) - kPulsateStep);
        if (double(pulsatePhase) <= kPulsateBottom)
            pulsateFalling = false;
    }

    // The targets whose radios are checked take the type slider's type at the
    // new stop, as any build of the region does.
    buildRegionSheets(27);
    // "Animate both" makes both targets pulsate, each in its own type.
    if (f.animateGradientBothGamePlay->isChecked()) {
        namespace gradient = strovic::gamePlayGradient;
        using strovic::colours::isGradientType;
        GradientTarget &border = gamePlayColours.border;
        GradientTarget &bg = gamePlayColours.bg;
        const auto colors = [&] {
            return gradient::Colors{bg.colour,           bg.gradColour,       border.colour,
                                    border.gradColour,   bg.radialColour,     bg.radialGradColour,
                                    border.radialColour, border.radialGradColour};
        };
        if (isGradientType(border.type))
            strovic::drawText(border.sheet, [&] {
                return gradient::borderText(border.type, gradient::BorderForm::Both, colors(),
                                            gamePlayColours.borderWidth, gamePlayColours.stop);
            });
        if (isGradientType(bg.type))
            strovic::drawText(bg.sheet, [&] { return gradient::backgroundText(bg.type, colors(), gamePlayColours.stop); });
    }

    // No corner radius in front: the boxes lose a radius the colour options
    // gave them while the gradient pulsates.
    const auto sheet = [&] { return gamePlayColours.bg.sheet + gamePlayColours.border.sheet; };
    if (f.matchThisCm->isChecked()) {
        strovic::restyle(f.leMatchBg, sheet);
    } else if (f.yourEntryCm->isChecked()) {
        strovic::restyle(f.leUserBg, sheet);
    } else {
        strovic::restyle(f.leUserBg, sheet);
        strovic::restyle(f.leMatchBg, sheet);
    }
}

// The instructor looks up only while a game's match field is enabled.
void quorvane::cheb0()
{
    ui->piclabel1->setPixmap(instructorPictures.value(0));
}

void quorvane::cheb1()
{
    ui->piclabel1->setPixmap(instructorPictures.value(ui->leMatch->isEnabled() ? 1 : 0));
}

void quorvane::cheb2()
{
    ui->piclabel1->setPixmap(instructorPictures.value(ui->leMatch->isEnabled() ? 2 : 0));
}
