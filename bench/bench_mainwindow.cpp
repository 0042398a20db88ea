// Speed of the main window: construction, first show, one key press from the
// event to the repaint of what it changes. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_mainwindow -median 9

#include "fonts.h"
#include "program.h"
#include "quorvane.h"
#include "resources_init.h"

#include <QApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QElapsedTimer>
#include <algorithm>

class BenchMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        strovic::initResources();
        strovic::installFontStandIns();
    }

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

    // Where the time of a key press goes: the handlers alone, and the
    // handlers with the repaint of what they changed (the key, its legends
    // and the ABC bar cell), as the event loop does it.
    void keyPressParts_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("highlight");
        QTest::newRow("handlers only") << false << false << false;
        QTest::newRow("handlers and repaint") << true << false << false;
        QTest::newRow("flash, handlers and repaint") << true << true << false;
        QTest::newRow("golden highlight, handlers and repaint") << true << false << true;
    }
    void keyPressParts()
    {
        QFETCH(bool, paint);
        QFETCH(bool, flash);
        QFETCH(bool, highlight);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMetaObject::invokeMethod(&window, "allChangeColorBack");
        if (flash)
            window.findChild<QAbstractButton *>(QStringLiteral("keyFlash"))->setChecked(true);
        if (highlight) {
            window.findChild<QLineEdit *>(QStringLiteral("leMatch"))->setText(QStringLiteral("а"));
            window.goldenHighlightOn = true;
            QMetaObject::invokeMethod(&window, "goldHighOn");
        }
        QCoreApplication::processEvents();
        QVector<qint64> runs;
        for (int i = 0; i < 201; ++i) {
            QElapsedTimer clock;
            clock.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, 41, 0, 0, QStringLiteral("f"));
            QApplication::sendEvent(&window, &press);
            if (paint)
                QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
            // Back at rest for the next press (in Flash mode the restore the
            // press scheduled runs here too, once its time has come).
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, 41, 0, 0, QStringLiteral("f"));
            QApplication::sendEvent(&window, &release);
            QMetaObject::invokeMethod(&window, "changeColorBack1");
            QCoreApplication::processEvents();
        }
        std::sort(runs.begin(), runs.end());
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    strovic::setApplicationAttributes();
    QApplication app(argc, argv);
    BenchMainWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_mainwindow.moc"
