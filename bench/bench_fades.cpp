// Speed of typing under "Fade Out/In": a whole forward Everything pass typed
// with synthetic key events, each entry fading its key out and scheduling
// it back, the last one setting off the column wave over the keyboard.
// Reports the median time of one key event with its repaint, and the peak
// number of animations alive at once from the first key to the end of the
// wave. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_fades

#include "layout.h"
#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

namespace layout = strovic::layout;

int liveAnimations(const quorvane &w)
{
    return w.findChildren<QAbstractAnimation *>().size();
}

void sendCharacter(quorvane &w, int index)
{
    const Qt::KeyboardModifiers mods = layout::isShifted(index) ? Qt::ShiftModifier : Qt::NoModifier;
    const quint32 scanCode = layout::nativeScanCodeForKey(layout::keyNumberForCharacter(index));
    QKeyEvent press(QEvent::KeyPress, layout::usKeyCode(index), mods, scanCode, 0, 0, QString());
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, layout::usKeyCode(index), mods, scanCode, 0, 0, QString());
    QApplication::sendEvent(&w, &release);
}

} // namespace

class BenchFades : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    // The same pass without a key effect, for comparison.
    void everythingPassUnderFadeOutIn_data()
    {
        QTest::addColumn<bool>("fade");
        QTest::addColumn<bool>("paint");
        QTest::newRow("Fade Out/In, handlers and repaint") << true << true;
        QTest::newRow("Fade Out/In, handlers only") << true << false;
        QTest::newRow("no key effect, handlers and repaint") << false << true;
    }
    void everythingPassUnderFadeOutIn()
    {
        QFETCH(bool, fade);
        QFETCH(bool, paint);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::quorvane &f = *window.ui;
        f.animationOff->click();
        f.pbForwardAll->click();
        f.strict->click();
        (fade ? f.fadeOutIn : f.effectNone)->click();
        f.start->click();
        QCoreApplication::processEvents();

        QVector<qint64> runs;
        int peak = 0;
        for (int i = 0; i < quorvane::characterCount; ++i) {
            const int index = window.letters.indexOf(f.leMatch->text());
            QVERIFY(index >= 0);
            QElapsedTimer clock;
            clock.start();
            sendCharacter(window, index);
            if (paint)
                QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
            if (!paint)
                QCoreApplication::processEvents();
            peak = std::max(peak, liveAnimations(window));
        }
        QCOMPARE(f.labelCorrect->text(), QStringLiteral("94"));

        // The column wave and its shadows end about 5.4 s after the last key.
        QElapsedTimer wave;
        wave.start();
        while (wave.elapsed() < 6000) {
            QTest::qWait(20);
            peak = std::max(peak, liveAnimations(window));
        }
        std::sort(runs.begin(), runs.end());
        qInfo("key event with its fade: median %.3f ms, slowest %.3f ms; peak live animations %d",
              runs[runs.size() / 2] / 1e6, runs.last() / 1e6, peak);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BenchFades bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_fades.moc"
