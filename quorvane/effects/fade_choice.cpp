// The key fade choice of the Strovic Keyboard panel and its preview: a model
// key that fades out and back in every five seconds while the panel is open.

#include "key_fades.h"
#include "quorvane.h"
#include "scheduler.h"
#include "timers.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace {

const int kPreviewEveryMs = 5000;
const int kPreviewFadeOutMs = 1000;
const int kPreviewBackMs = 1100;

void fadePreview(quorvane &w, int durationMs, int from, int to)
{
    strovic::effects::fadeWidgets(w, {w.ui->tnFadeExample, w.ui->tnFadeExample_2}, durationMs, from, to);
}

// One effect per game: a key fade switches the key explosion off.
void switchExplosionOff(quorvane &w)
{
    w.clearMovies();
}

void chooseFade(quorvane &w, QRadioButton *chosen)
{
    for (QRadioButton *radio : {w.ui->fadeOut, w.ui->fadeOutIn, w.ui->effectNone})
        radio->setChecked(radio == chosen);
}

} // namespace

void quorvane::clearFade()
{
    chooseFade(*this, ui->effectNone);
}

void quorvane::fadeOut_function()
{
    chooseFade(*this, ui->fadeOut);
    switchExplosionOff(*this);
}

void quorvane::fadeInOut_function()
{
    chooseFade(*this, ui->fadeOutIn);
    switchExplosionOff(*this);
}

// Opening the Audio panel while the keyboard panel is open starts the
// preview a second time; the one timer helper kills the first timer, so no
// tick is left that nothing serves.
void quorvane::startFade()
{
    strovic::restartTimer(this, fadeExampleTimerId, kPreviewEveryMs);
}

void quorvane::stopFade()
{
    strovic::stopTimer(this, fadeExampleTimerId);
}

void quorvane::fadeOutExample()
{
    fadePreview(*this, kPreviewFadeOutMs, 1, 0);
    strovic::scheduleSlot(kPreviewBackMs, this, "fadeInExample");
}

void quorvane::fadeInExample()
{
    fadePreview(*this, fadeInDuration, 0, 1);
}

// Builds the model key's four shadows from the shadow settings and puts
// them on nothing; they are let go at once rather than kept under the
// window, which would grow with every call.
void quorvane::fadeInShadowExample()
{
    const Ui::quorvane &f = *ui;
    const auto shadow = [](int x, int y, bool on, const QString &color) {
        auto effect = std::make_unique<QGraphicsDropShadowEffect>();
        effect->setOffset(qreal(x), qreal(y));
        effect->setColor(QColor(on ? color : QStringLiteral("transparent")));
        return effect;
    };
    shadow(uppercaseLegendShadow.x, uppercaseLegendShadow.y, f.textShadowQuorvane->isChecked(),
           uppercaseLegendShadow.colour);
    shadow(lowercaseLegendShadow.x, lowercaseLegendShadow.y, f.textShadowQuorvaneLow->isChecked(),
           lowercaseLegendShadow.colour);
    shadow(englishLegendShadow.x, englishLegendShadow.y, f.textShadowEnglish->isChecked(), englishLegendShadow.colour);
    shadow(oddKeyShadow.x, oddKeyShadow.y, f.shadowKeys->isChecked(), oddKeyShadow.colour);
}
