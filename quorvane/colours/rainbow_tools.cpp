// The rainbow targets: the five rainbow radios and the two slots behind the
// brush's gradient swatch. Each leaves its surface's radio the only checked
// one, turns that surface's rainbow mode on (no target turns another mode
// off, so painted surfaces add up) and readies its rainbow dialog. While a
// rainbow dialog is open the hover effects paint every key the pointer enters.

#include "quorvane.h"
#include "ui_quorvane.h"

#include <QRadioButton>
#include <QSlider>

namespace {

struct RainbowTarget {
    QRadioButton *Ui::quorvane::*radio;
    strovic::WatchedFlag quorvane::*mode;
    strovic::WatchedText quorvane::*modeText;
    const char *title; // dialog 23 only; dialog 24 is titled when it opens
    QPoint place;      // (-1, -1): the dialog stays where it is
};

RainbowTarget targetOf(quorvane::RainbowSurface surface)
{
    using S = quorvane::RainbowSurface;
    switch (surface) {
    case S::Border:
        return {&Ui::quorvane::rainbowBorder, &quorvane::rainbowBorderOn, &quorvane::rainbowBorderOnText,
                "Rainbow Border / Gradient 1", {-1, -1}};
    case S::Background:
        return {&Ui::quorvane::rainbowBackground, &quorvane::rainbowBackgroundOn,
                &quorvane::rainbowBackgroundOnText, "Rainbow Background / Gradient 1", {-1, -1}};
    case S::English:
        return {&Ui::quorvane::rainbowEnglish, &quorvane::rainbowEnglishOn, &quorvane::rainbowEnglishOnText,
                "Rainbow English", {22, 24}};
    case S::Lowercase:
        return {&Ui::quorvane::rainbowLowercase, &quorvane::rainbowLowercaseOn,
                &quorvane::rainbowLowercaseOnText, "Rainbow Lowercase", {978, 24}};
    case S::Uppercase:
        break;
    }
    return {&Ui::quorvane::rainbowUppercase, &quorvane::rainbowUppercaseOn, &quorvane::rainbowUppercaseOnText,
            "Rainbow Uppercase", {978, 24}};
}

} // namespace

void quorvane::chooseRainbowTarget(RainbowSurface surface, bool gradientDialog)
{
    Ui::quorvane &f = *ui;
    const RainbowTarget target = targetOf(surface);
    const int number = gradientDialog ? 24 : 23;
    QColorDialog &dialog = colorDialogs[number - 1];
    const bool border = surface == RainbowSurface::Border;
    const bool background = surface == RainbowSurface::Background;

    // The radios are siblings and so exclusive: checking one unchecks the
    // others. A border target is chosen before the brush sliders move, so
    // that the brush builder run by the move builds the border.
    if (border) {
        (f.*target.radio)->setChecked(true);
        f.hoSlider8->setValue(rainbowColours.border.type);
        f.slider8->setValue(rainbowColours.border.stopSlider);
    }
    dialog.raise();
    if (!gradientDialog)
        dialog.setWindowTitle(QString::fromLatin1(target.title));
    (f.*target.radio)->setChecked(true);
    this->*target.mode = true;
    this->*target.modeText = QStringLiteral("1");
    // The letter dialogs go back to their place on every click, even after
    // the learner has moved them.
    if (target.place.x() >= 0)
        dialog.move(target.place);
    // The table of dialogs has connected OK already; by name and unique, a
    // click adds nothing however often it comes.
    connect(&dialog, SIGNAL(accepted()), this, gradientDialog ? SLOT(rejectedFlag24True()) : SLOT(rejectedFlag23True()),
            Qt::UniqueConnection);
    if (gradientDialog)
        enableColor24();
    else
        enableColor23();
    // A background target moves the brush sliders only once its dialog is
    // ready: the builder they run reads the checked background radio.
    if (background) {
        f.hoSlider8->setValue(rainbowColours.bg.type);
        f.slider8->setValue(rainbowColours.bg.stopSlider);
    }
}

void quorvane::switchOnCheckedRainbowTargets(bool withBorder)
{
    using S = RainbowSurface;
    for (S surface : {S::Border, S::Background, S::English, S::Lowercase, S::Uppercase}) {
        const RainbowTarget target = targetOf(surface);
        if ((surface != S::Border || withBorder) && (ui->*target.radio)->isChecked()) {
            this->*target.mode = true;
            this->*target.modeText = QStringLiteral("1");
        }
    }
}
