// Speed of the live colour of the keys: the learner points at one colour
// after another in "Key Background", and each colour rebuilds the key
// region and restyles its 54 key backgrounds and 94 ABC bar cells. Reports
// the median time of one colour change, with and without the repaint that
// follows it; and the time of one colour or shadow preset, which restyles
// most of the window at once, with its repaint. Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_colours

#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

class BenchColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { strovic::initResources(); }

    void keyBackgroundLive_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::newRow("handler and repaint") << true;
        QTest::newRow("handler only") << false;
    }
    void keyBackgroundLive()
    {
        QFETCH(bool, paint);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.enableColor3();
        QColorDialog &dialog = window.colorDialogs[2];
        QCoreApplication::processEvents();

        constexpr int kChanges = 200;
        QVector<qint64> runs;
        for (int i = 0; i < kChanges; ++i) {
            // A new colour every time, so every key really restyles.
            const QColor colour = QColor::fromHsv((i * 7) % 360, 200, 100 + i % 100);
            QElapsedTimer clock;
            clock.start();
            dialog.setCurrentColor(colour);
            if (paint)
                QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
            if (!paint)
                QCoreApplication::processEvents();
        }
        QVERIFY(window.keyBgColor.startsWith(QLatin1String("rgba(")));
        dialog.hide();
        std::sort(runs.begin(), runs.end());
        qInfo("live key background colour: median %.3f ms, slowest %.3f ms over %d changes",
              runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kChanges);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void preset_data()
    {
        QTest::addColumn<int>("preset");
        QTest::newRow("colour preset Background 1") << 0;
        QTest::newRow("colour preset Border 2") << 2;
        QTest::newRow("shadow preset 1") << 3;
    }
    void preset()
    {
        QFETCH(int, preset);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        // Each round goes from another preset to this one, so that every
        // widget the preset touches really changes its look.
        const auto apply = [&window](int which) {
            switch (which) {
            case 0: window.theme1_Background_function(); break;
            case 1: window.theme3_Background_function(); break;
            case 2: window.theme2_Border_function(); break;
            case 3: window.shadowTh1(); break;
            case 4: window.shadowTh4(); break;
            }
        };
        const int other = preset < 3 ? (preset + 1) % 3 : (preset == 3 ? 4 : 3);
        constexpr int kRounds = 7;
        QVector<qint64> runs;
        for (int i = 0; i < kRounds; ++i) {
            apply(other);
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            apply(preset);
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        qInfo("%s with repaint: median %.2f ms, slowest %.2f ms over %d rounds",
              QTest::currentDataTag(), runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kRounds);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    BenchColours bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_colours.moc"
