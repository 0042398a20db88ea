// Speed of the main window: construction, first show, one key press from the
// event to the repaint of what it changes. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_mainwindow -median 9

#include "quorvane.h"
#include "resources_init.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>
#include <QElapsedTimer>
#include <algorithm>

class BenchMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    void construction()
    {
        QBENCHMARK {
            quorvane window;
        }
    }

    // Only the show and its first paint are timed, so construction is done
    // outside the clock; the reported figure is the median of the runs.
    void firstShow()
    {
        QVector<qint64> runs;
        for (int i = 0; i < 9; ++i) {
            quorvane window;
            QElapsedTimer clock;
            clock.start();
            window.show();
            window.repaint();
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void keyPress()
    {
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBENCHMARK {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, 41, 0, 0, QStringLiteral("f"));
            QApplication::sendEvent(&window, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, 41, 0, 0, QStringLiteral("f"));
            QApplication::sendEvent(&window, &release);
            window.repaint();
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BenchMainWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_mainwindow.moc"
