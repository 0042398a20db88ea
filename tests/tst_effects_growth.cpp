// Key fades create their objects per use: a widget keeps only its newest
// effect and every animation deletes itself when it stops. Two thousand
// correct entries under Fade Out/In, with the pass-end waves, leave the
// window with as many children and live animations as one pass did.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

namespace {

int liveAnimations(const quorvane &w)
{
    return w.findChildren<QAbstractAnimation *>().size();
}

int runningAnimations(const quorvane &w)
{
    int n = 0;
    for (QAbstractAnimation *a : w.findChildren<QAbstractAnimation *>())
        n += a->state() == QAbstractAnimation::Running;
    return n;
}

// Plays one forward Everything pass, entry by entry, letting due timers and
// animation steps run between entries as a learner's pauses would.
void playPass(quorvane &w)
{
    w.ui->start->click();
    for (int i = 0; i < quorvane::characterCount; ++i) {
        lk::typeText(&w, w.ui->leMatch->text());
        QCoreApplication::processEvents();
    }
}

// Waits until the pass-end wave, its shadows and the box's unticking are
// over: no animation runs and nothing is left to delete. Empty once they
// are; else how many still run when the wait gives up.
QString settle(quorvane &w)
{
    QElapsedTimer clock;
    clock.start();
    // The last fade-in of the column wave starts 4300 ms after the last
    // entry and its shadows follow 1100 ms later.
    while (clock.elapsed() < 6000 || runningAnimations(w) > 0) {
        if (clock.elapsed() > 2 * th::kTimerPatienceMs)
            return QStringLiteral("Waited %1 s for the animations to end; %2 still run.")
                .arg(clock.elapsed() / 1000)
                .arg(runningAnimations(w));
        QTest::qWait(50);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QString();
}

} // namespace

class TestEffectsGrowth : public QObject
{
    Q_OBJECT

private slots:
    void twoThousandEntriesUnderFadeOutIn()
    {
        auto w = lk::makeWindow();
        w->ui->fadeOutIn->click();
        lk::startGame(w.get(), "Forward", "All", true);
        w->ui->stop->click();

        playPass(*w);
        QCOMPARE(w->ui->labelCorrect->text(), QString("94"));
        TH_VERIFY_NO_REPORT(settle(*w));
        const int children = w->findChildren<QObject *>().size();
        const int animations = liveAnimations(*w);

        int entries = quorvane::characterCount;
        int peak = 0;
        while (entries < 2000) {
            playPass(*w);
            entries += quorvane::characterCount;
            peak = qMax(peak, liveAnimations(*w));
            QCOMPARE(w->ui->labelCorrect->text(), QString("94"));
        }
        TH_VERIFY_NO_REPORT(settle(*w));
        QCOMPARE(w->findChildren<QObject *>().size(), children);
        QCOMPARE(liveAnimations(*w), animations);
        qInfo("peak of live animations between passes: %d", peak);
    }
};

STROVIC_TEST_MAIN(TestEffectsGrowth)
#include "tst_effects_growth.moc"
