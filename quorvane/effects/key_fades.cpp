// One key of the on-screen keyboard fading out, fading back in, and taking
// its drop shadows again after a fade-in. A key's faded state lives only in
// its widgets: the opacity effect each layer carries and, on a character
// key, whether its shield is shown. Nothing here keeps a pointer to an
// effect or an animation: a widget owns the effect set on it until the next
// one replaces it, and an animation deletes itself when it stops (also when
// its effect was replaced under it).

#include "key_fades.h"

#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "shadow_table.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QCheckBox>
#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSlider>

#include <initializer_list>
#include <vector>

namespace layout = strovic::layout;

namespace {

const int kFadeOutMs = 1000;
const int kSpecialFadeInMs = 1000;
const int kCharacterShadowDelayMs = 1100;
const int kSpecialShadowDelayMs = 1000;

bool inRange(int key)
{
    return key >= 1 && key <= layout::keyCount;
}

// The layers of a key in the order a fade sets their effects: a character
// key's lower legend, upper legend, Latin legend, image, background and home
// row mark; a special key's caption, background and image.
std::vector<QWidget *> fadeLayers(const quorvane &w, int key)
{
    const int position = layout::keyListPosition(key);
    if (!layout::isCharacterKey(key))
        return {w.englishLegends.at(position), w.keyBackgrounds.at(position), w.keyImages.at(position)};
    std::vector<QWidget *> layers{w.russianLegends.at(layout::unshiftedIndexOnKey(key)),
                                  w.russianLegends.at(layout::shiftedIndexOnKey(key)),
                                  w.englishLegends.at(position), w.keyImages.at(position),
                                  w.keyBackgrounds.at(position)};
    if (QLabel *mark = w.homeRowMark(key))
        layers.push_back(mark);
    return layers;
}

// `color` is the group's colour member, read when the shadow is drawn.
void dropShadow(quorvane &w, QWidget *widget, int x, int y, bool on, const strovic::WatchedText &color)
{
    strovic::setDropShadow(widget, &w, QPointF(qreal(x), qreal(y)),
                           [&] { return QColor(on ? color.get() : QStringLiteral("transparent")); });
}

} // namespace

namespace strovic::effects {

// Every animation is started before its effect goes on the widget, so the
// widget takes an effect that already stands at the start value and nothing
// is drawn in between.
void fadeWidgets(quorvane &w, const std::vector<QWidget *> &layers, int durationMs, int from, int to)
{
    std::vector<strovic::OpacityEffect *> effects;
    effects.reserve(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        auto *effect = new strovic::OpacityEffect(&w);
        auto *animation = new QPropertyAnimation(effect, "opacity", &w);
        animation->setDuration(durationMs);
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->setEasingCurve(QEasingCurve::InCirc);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        effects.push_back(effect);
    }
    for (std::size_t i = 0; i < layers.size(); ++i)
        effects[i]->putOn(layers[i]);
}

QByteArray fadeOutSlot(int key)
{
    static const char *const special[] = {"fadeOutBackSpace", "fadeOutTab",        "fadeOutCapsLock",
                                          "fadeOutEnter",     "fadeOutShiftLeft",  "fadeOutShiftRight",
                                          "fadeOutSpaceBar"};
    if (layout::isCharacterKey(key))
        return "fadeOut" + QByteArray::number(key);
    return inRange(key) ? QByteArray(special[key - layout::BackSpace]) : QByteArray();
}

QByteArray fadeInSlot(int key)
{
    static const char *const special[] = {"fadeInBackSpace", "fadeInTab",        "fadeInCapsLock",
                                          "fadeInEnter",     "fadeInShiftLeft",  "fadeInShiftRight",
                                          "fadeInSpaceBar"};
    if (layout::isCharacterKey(key))
        return "fadeIn" + QByteArray::number(key);
    return inRange(key) ? QByteArray(special[key - layout::BackSpace]) : QByteArray();
}

QByteArray fadeInShadowSlot(int key)
{
    static const char *const special[] = {"fadeInShadowBackspace", "fadeInShadowTab",        "fadeInShadowCapsLock",
                                          "fadeInShadowEnter",     "fadeInShadowShiftLeft",  "fadeInShadowShiftRight",
                                          "fadeInShadowSpaceBar"};
    if (layout::isCharacterKey(key))
        return "fadeInShadow" + QByteArray::number(key);
    return inRange(key) ? QByteArray(special[key - layout::BackSpace]) : QByteArray();
}

} // namespace strovic::effects

// A fade-out takes 1000 ms whatever `fadeInDuration` says.
void quorvane::fadeOutKey(int key)
{
    if (!inRange(key))
        return;
    if (layout::isCharacterKey(key))
        keyShields.at(key - 1)->hide();
    strovic::effects::fadeWidgets(*this, fadeLayers(*this, key), kFadeOutMs, 1, 0);
}

// The drop shadows follow once the fade is over, and only when the box is
// ticked as the fade-in starts: it is read now, not when the shadows come.
void quorvane::fadeInKey(int key)
{
    if (!inRange(key))
        return;
    const bool characterKey = layout::isCharacterKey(key);
    strovic::effects::fadeWidgets(*this, fadeLayers(*this, key), characterKey ? fadeInDuration : kSpecialFadeInMs, 0,
                                  1);
    if (characterKey)
        strovic::setShown(keyShields.at(key - 1), true);
    if (ui->shadow3dOn->isChecked())
        strovic::scheduleSlot(characterKey ? kCharacterShadowDelayMs : kSpecialShadowDelayMs, this,
                              strovic::effects::fadeInShadowSlot(key).constData());
}

// The shadows a key had from the shadow options, rebuilt from the settings
// as they stand now. The key image and the home-row mark keep the fade-in's
// opacity effect. A special key's caption takes the lower-case legend
// settings and its background the plain group offset (only BackSpace is in
// the odd group here).
void quorvane::shadowKeyAfterFadeIn(int key)
{
    if (!inRange(key))
        return;
    const Ui::quorvane &f = *ui;
    const int position = layout::keyListPosition(key);
    QLabel *background = keyBackgrounds.at(position);

    if (!layout::isCharacterKey(key)) {
        const bool odd = key == layout::BackSpace;
        dropShadow(*this, englishLegends.at(position), lowercaseLegendShadow.x, lowercaseLegendShadow.y,
                   f.textShadowQuorvaneLow->isChecked(), lowercaseLegendShadow.colour);
        if (odd)
            dropShadow(*this, background, oddKeyShadow.x, oddKeyShadow.y, f.shadowKeys->isChecked(),
                       oddKeyShadow.colour);
        else
            dropShadow(*this, background, evenKeyShadow.x, evenKeyShadow.y, f.shadowKeys_2->isChecked(),
                       evenKeyShadow.colour);
        return;
    }


    const bool odd = strovic::shadows::isOddRowKey(key);
    const bool trick = strovic::shadows::isTrickKey(key);
    const int tricks = trick ? (odd ? f.sliderTricks : f.sliderTricks_2)->sliderPosition() : 0;
    int x = odd ? oddKeyShadow.x : evenKeyShadow.x;
    int y = odd ? oddKeyShadow.y : evenKeyShadow.y;
    if (tricks == 1) {
        x = odd ? oddKeyShadow.trick1X : evenKeyShadow.trick1X;
        y = odd ? oddKeyShadow.trick1Y : evenKeyShadow.trick1Y;
    } else if (tricks == 2) {
        x = odd ? oddKeyShadow.trick2X : evenKeyShadow.trick2X;
        y = odd ? oddKeyShadow.trick2Y : evenKeyShadow.trick2Y;
    }
    dropShadow(*this, russianLegends.at(layout::unshiftedIndexOnKey(key)), lowercaseLegendShadow.x,
               lowercaseLegendShadow.y, f.textShadowQuorvaneLow->isChecked(), lowercaseLegendShadow.colour);
    dropShadow(*this, russianLegends.at(layout::shiftedIndexOnKey(key)), uppercaseLegendShadow.x,
               uppercaseLegendShadow.y, f.textShadowQuorvane->isChecked(), uppercaseLegendShadow.colour);
    dropShadow(*this, englishLegends.at(position), englishLegendShadow.x, englishLegendShadow.y,
               f.textShadowEnglish->isChecked(), englishLegendShadow.colour);
    if (odd)
        dropShadow(*this, background, x, y, f.shadowKeys->isChecked(), oddKeyShadow.colour);
    else
        dropShadow(*this, background, x, y, f.shadowKeys_2->isChecked(), evenKeyShadow.colour);
}

void quorvane::fadeInShadowAll()
{
    for (int key = 1; key <= 33; ++key)
        shadowKeyAfterFadeIn(key);
}

// Takes every effect off the character keys' backgrounds, Latin legends,
// shields, Russian legends and home-row marks. The key images and the
// special keys keep theirs, and no visibility changes.
void quorvane::clearGraphicsEffects()
{
    for (int i = 0; i < layout::characterKeyCount; ++i) {
        keyBackgrounds.at(i)->setGraphicsEffect(nullptr);
        englishLegends.at(i)->setGraphicsEffect(nullptr);
        keyShields.at(i)->setGraphicsEffect(nullptr);
    }
    for (QLabel *legend : qAsConst(russianLegends))
        legend->setGraphicsEffect(nullptr);
    ui->underscore_right->setGraphicsEffect(nullptr);
    ui->underscore_left->setGraphicsEffect(nullptr);
}

// Prepares an opacity fade of key 6's pulse label that nothing starts. The
// two idle animations belong to the effect, so they go when the label's
// effect is next replaced instead of piling up under the window.
void quorvane::animationFadeOutIn()
{
    auto *effect = new strovic::OpacityEffect(this);
    effect->setOpacity(1.0);
    auto *out = new QPropertyAnimation(effect, "opacity", effect);
    out->setDuration(2000);
    out->setStartValue(1);
    out->setEndValue(0);
    out->setEasingCurve(QEasingCurve::InCirc);
    auto *in = new QPropertyAnimation(effect, "opacity", effect);
    in->setDuration(2000);
    in->setStartValue(0);
    in->setEndValue(1);
    effect->putOn(ui->pulsate6);
}
