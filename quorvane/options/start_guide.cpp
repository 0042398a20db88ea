// The start guide: the four numbered steps of the top bar light up one after
// the other, with arrows over the game buttons and the options button, in a
// cycle of 17,550 ms. It stops for good with the first game or the first
// hiding of the non-essential widgets.

#include "quorvane.h"
#include "restyle.h"
#include "scheduler.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QLabel>

#include <initializer_list>

namespace {

const char kLit[] = "background-color: lightsteelblue; border: 1px solid black;";

QLabel *stepBox(const Ui::quorvane &f, int step)
{
    switch (step) {
    case 1:
        return f.demo1;
    case 2:
        return f.demo2;
    case 3:
        return f.demo3;
    default:
        return f.demo4;
    }
}

} // namespace

void quorvane::demo()
{
    Ui::quorvane &f = *ui;
    if (demoStopped) {
        demoCycleRunning = false;
        hideDemo();
        return;
    }
    demoCycleRunning = true;
    f.arrow1->move(8, 178);
    f.arrow2->move(52, 178);
    f.arrow3->move(96, 178);
    f.arrow6->move(938, 42);
    strovic::scheduleSlot(3500, this, "demo1");
    strovic::scheduleSlot(7000, this, "demo2");
    strovic::scheduleSlot(10500, this, "demo3");
    strovic::scheduleSlot(14000, this, "demo4");
    strovic::scheduleSlot(17500, this, "arrowShow");
}

// Step n lights its box and puts out the one before it (step 1 the last).
void quorvane::demoStep(int step)
{
    Ui::quorvane &f = *ui;
    strovic::restyle(stepBox(f, step), QLatin1String(kLit));
    strovic::restyle(stepBox(f, step == 1 ? 4 : step - 1), strovic::kTransparent);
    if (step == 1) {
        for (QLabel *arrow : {f.arrow1, f.arrow2, f.arrow3})
            strovic::setShown(arrow, true);
        strovic::setShown(f.arrow6, false);
    } else if (step == 2) {
        for (QLabel *arrow : {f.arrow1, f.arrow2, f.arrow3})
            strovic::setShown(arrow, false);
    }
}

void quorvane::arrowShow()
{
    strovic::restyle(ui->demo4, strovic::kTransparent);
    strovic::setShown(ui->arrow6, true);
    strovic::scheduleSlot(50, this, "demo");
}

// The arrows also leave the window, so the steps of a cycle that is still
// running cannot bring them into view again.
void quorvane::hideDemo()
{
    Ui::quorvane &f = *ui;
    for (QLabel *label : {f.arrow1, f.arrow2, f.arrow3, f.arrow6, f.demo1, f.demo2, f.demo3, f.demo4})
        strovic::setShown(label, false);
    f.arrow1->move(8, -400);
    f.arrow2->move(52, -400);
    f.arrow3->move(96, -400);
    f.arrow6->move(938, -400);
}
