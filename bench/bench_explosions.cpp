// Speed of typing with the "Fire Ball" explosion: a whole forward Everything
// pass typed with synthetic key events, each entry bursting its key, the
// last one followed by the finale (the special keys, the message and the
// sweep of 54 pulses). Reports the median time of one key event with its
// repaint, the frames the pulse movies decode per second while the sweep
// plays, and the processor time the process spends from the last key to the
// end of the sweep. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_explosions

#include "layout.h"
#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <ctime>

namespace {

namespace layout = strovic::layout;

void sendCharacter(quorvane &w, int index)
{
    const Qt::KeyboardModifiers mods = layout::isShifted(index) ? Qt::ShiftModifier : Qt::NoModifier;
    const quint32 scanCode = layout::nativeScanCodeForKey(layout::keyNumberForCharacter(index));
    QKeyEvent press(QEvent::KeyPress, layout::usKeyCode(index), mods, scanCode, 0, 0, QString());
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, layout::usKeyCode(index), mods, scanCode, 0, 0, QString());
    QApplication::sendEvent(&w, &release);
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

class BenchExplosions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    void everythingPassWithFinale()
    {
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::quorvane &f = *window.ui;
        f.animationOff->click();
        f.pbForwardAll->click();
        f.strict->click();
        f.explosion->click();
        window.loadStrovicKeyboardGame();
        f.start->click();
        QCoreApplication::processEvents();

        // Every frame any pulse movie shows is counted.
        int frames = 0;
        for (QMovie &movie : window.pulseMovieArray)
            QObject::connect(&movie, &QMovie::frameChanged, &window, [&frames] { ++frames; });

        QVector<qint64> runs;
        for (int i = 0; i < quorvane::characterCount; ++i) {
            const int index = window.letters.indexOf(f.leMatch->text());
            QVERIFY(index >= 0);
            QElapsedTimer clock;
            clock.start();
            sendCharacter(window, index);
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        QCOMPARE(f.labelCorrect->text(), QStringLiteral("94"));

        // The sweep starts 10 s after the last key (the finale's 8 s and its
        // own 2 s) and its pulses end by 12.2 s.
        const double cpuStart = processCpuMs();
        QElapsedTimer show;
        show.start();
        int sweepFrames = 0;
        qint64 sweepMs = 0;
        while (show.elapsed() < 12500) {
            const int before = frames;
            QElapsedTimer tick;
            tick.start();
            QTest::qWait(20);
            if (show.elapsed() >= 10000 && show.elapsed() <= 12200) {
                sweepFrames += frames - before;
                sweepMs += tick.elapsed();
            }
        }
        const double cpuMs = processCpuMs() - cpuStart;
        std::sort(runs.begin(), runs.end());
        qInfo("key event with its explosion: median %.3f ms, slowest %.3f ms", runs[runs.size() / 2] / 1e6,
              runs.last() / 1e6);
        qInfo("sweep of 54 pulses: %.0f frames decoded per second; processor time from the last key to the end "
              "of the sweep %.0f ms over %lld ms",
              sweepMs ? sweepFrames * 1000.0 / sweepMs : 0.0, cpuMs, show.elapsed());
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BenchExplosions bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_explosions.moc"
