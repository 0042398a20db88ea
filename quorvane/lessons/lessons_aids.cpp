// The aids of the match game (the golden highlight switch and the hint) and
// the message centre: letter tips and their clearing.

#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

const int kTipShownMs = 7000;
const int kHighlightMessageMs = 5000;
const int kHintEndMs = 2200;
const int kHintPressesMs[] = {400, 1000, 1600};
const int kDis3ShownMs = 2000;

// A tip belongs to a forward position: a letter's two cases share one, the
// two digit-row tips stand alone (-1: no second position).
struct LetterTip {
    int index;
    int otherIndex;
    QLabel *Ui::quorvane::*label;
};
// clang-format off
const LetterTip kLetterTips[] = {
    { 0, 33, &Ui::quorvane::mes1},
    { 6, 39, &Ui::quorvane::mes2},
    {11, 44, &Ui::quorvane::mes3},
    {16, 49, &Ui::quorvane::mes4},
    {18, 51, &Ui::quorvane::mes5},
    {27, 60, &Ui::quorvane::mes6},
    {32, 65, &Ui::quorvane::mes7},
    {80, -1, &Ui::quorvane::mes8},
    {90, -1, &Ui::quorvane::mes9},
};
// clang-format on

} // namespace

// The highlight button looks like a highlighted key whether the highlight is
// on or off. The hint and the highlight exclude each other.
void quorvane::setGoldHigh()
{
    Ui::quorvane &f = *ui;
    drawHighlightSwitchLook(HighlightSwitchLook::Ready, Polish::Again);
    if (!goldenHighlightOn) {
        f.hint->setEnabled(false);
        strovic::restyle(f.hint, QStringLiteral(" color: #6e6e6e; "));
        goldHighOn();
        goldenHighlightOn = true;
        f.letterOfAlphabet2->clear();
        strovic::scheduleSlot(kHighlightMessageMs, this, "clearGoodJob");
    } else {
        f.hint->setEnabled(true);
        strovic::restyle(f.hint, QStringLiteral(" color: blue; "));
        goldenHighlightOn = false;
        goldHighOff();
    }
}

// Presses the key of the character to type three times on screen. The other
// aids are greyed on every click, also when no hint follows; boolFlag2 gives
// them back.
void quorvane::hint2()
{
    Ui::quorvane &f = *ui;
    f.goldenHighlight->setEnabled(false);
    f.lineHighlight->setEnabled(false);
    drawHighlightSwitchLook(HighlightSwitchLook::GreyDuringHint, Polish::Again);
    const int index = targetCharIndex();
    if (index < 0 || !gameRunning || !hintReady)
        return;
    hintReady = false;
    const QByteArray press = QByteArrayLiteral("key") + QByteArray::number(index + 1);
    for (int delay : kHintPressesMs)
        strovic::scheduleSlot(delay, this, press.constData());
    strovic::scheduleSlot(kHintEndMs, this, "boolFlag2");
}

void quorvane::boolFlag2()
{
    Ui::quorvane &f = *ui;
    hintReady = true;
    f.goldenHighlight->setEnabled(true);
    f.lineHighlight->setEnabled(true);
    drawHighlightSwitchLook(HighlightSwitchLook::Ready, Polish::Again);
    f.hint->setChecked(false);
}

// The tip follows `forwardIndex` in every order, so Reverse and Random games
// (which leave it at 0) show the first tip after each correct entry. Fade
// Out with Random gets its warning instead.
void quorvane::showLetterTip()
{
    Ui::quorvane &f = *ui;
    for (const LetterTip &tip : kLetterTips) {
        if (forwardIndex == tip.index || forwardIndex == tip.otherIndex) {
            f.display2->clear();
            f.display2->setText((f.*tip.label)->text());
            strovic::scheduleSlot(kTipShownMs, this, "clearGoodJob");
        }
    }
    if (f.fadeOut->isChecked() && f.rbRandom_2->isChecked()) {
        f.display2->clear();
        f.display2->setText(QStringLiteral("Fade Out does not work with Random"));
        strovic::scheduleSlot(kTipShownMs, this, "clearGoodJob");
    }
}

// Empties the message centre some seconds after a text was put there,
// whatever the text is now: a question that ends a pass goes too when a
// tip's clear comes due after it.
void quorvane::clearGoodJob()
{
    ui->display2->clear();
}

void quorvane::clearDis2()
{
    ui->display2->clear();
}

void quorvane::clearTextEdit() {}

void quorvane::insMessages()
{
    Ui::quorvane &f = *ui;
    f.display2->clear();
    f.display3->show();
    const QTableWidgetItem *item = f.table->item(0, 1);
    f.display3->setText(item ? item->text() : QString());
    strovic::scheduleSlot(kDis3ShownMs, this, "clearDis3");
}

void quorvane::clearDis3()
{
    ui->display3->hide();
}
