// Speed of the live colour of the keys: the learner points at one colour
// after another in "Key Background", and each colour rebuilds the key
// region and restyles its 54 key backgrounds and 94 ABC bar cells. Reports
// the median time of one colour change, with and without the repaint that
// follows it; the time of one colour or shadow preset, which restyles
// most of the window at once, with its repaint; and the time of opening a
// colour dialog and of cancelling it after one colour was pointed at, the
// window's handlers alone; and what the window's handlers cost while a
// colour is being tried out (a preset, a key press of a game, the key
// background's next colour), with one dialog pointed at and with two.
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_colours

#include "quorvane.h"
#include "resources_init.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// A preset, and another one applied before each of its rounds, so that every
// widget the preset touches really changes its look.
struct Preset {
    const char *name;
    void (quorvane::*apply)();
    void (quorvane::*before)();
};

const Preset kPresets[] = {
    {"colour preset Background 1", &quorvane::theme1_Background_function, &quorvane::theme3_Background_function},
    {"colour preset Border 2", &quorvane::theme2_Border_function, &quorvane::theme1_Background_function},
    {"shadow preset 1", &quorvane::shadowTh1, &quorvane::shadowTh4},
};

} // namespace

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
        QVERIFY(window.keyColours.bg.colour->startsWith(QLatin1String("rgba(")));
        dialog.hide();
        std::sort(runs.begin(), runs.end());
        qInfo("live key background colour: median %.3f ms, slowest %.3f ms over %d changes",
              runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kChanges);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void preset_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(kPresets)); ++row)
            QTest::newRow(kPresets[row].name) << row;
    }
    void preset()
    {
        QFETCH(int, row);
        const Preset &preset = kPresets[row];
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        constexpr int kRounds = 7;
        QVector<qint64> runs;
        for (int i = 0; i < kRounds; ++i) {
            (window.*preset.before)();
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            (window.*preset.apply)();
            QCoreApplication::processEvents();
            runs.append(clock.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        qInfo("%s with repaint: median %.2f ms, slowest %.2f ms over %d rounds",
              QTest::currentDataTag(), runs[runs.size() / 2] / 1e6, runs.last() / 1e6, kRounds);
        QTest::setBenchmarkResult(runs[runs.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    // While "Key Background" (and "English Key") are pointed at and open:
    // every look written is drawn once more for each world without them.
    void whileTried_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("dialogs");
        for (int dialogs : {0, 1, 2}) {
            QTest::addRow("colour preset Background 1, %d tried", dialogs) << 0 << dialogs;
            QTest::addRow("a key press of a game, %d tried", dialogs) << 1 << dialogs;
            QTest::addRow("the key background's next colour, %d tried", dialogs) << 2 << dialogs;
        }
    }
    void whileTried()
    {
        QFETCH(int, what);
        QFETCH(int, dialogs);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::quorvane &f = *window.ui;
        f.pbForwardAll->click();
        f.start->click();
        QColorDialog &keys = window.colorDialogs[2];
        QColorDialog &latin = window.colorDialogs[0];
        if (dialogs >= 1 || what == 2) {
            window.enableColor3();
            if (dialogs >= 1)
                keys.setCurrentColor(QColor(200, 30, 30));
        }
        if (dialogs >= 2) {
            window.enableColor1();
            latin.setCurrentColor(QColor(30, 200, 30));
        }
        QCoreApplication::processEvents();

        constexpr int kRounds = 15;
        QVector<qint64> runs;
        for (int i = 0; i < kRounds; ++i) {
            if (what == 0)
                window.theme3_Background_function();
            QElapsedTimer clock;
            clock.start();
            switch (what) {
            case 0:
                window.theme1_Background_function();
                break;
            case 1:
                window.pressCharacter(i % quorvane::characterCount);
                break;
            default:
                keys.setCurrentColor(QColor::fromHsv((i * 23) % 360, 200, 120));
                break;
            }
            runs.append(clock.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        std::sort(runs.begin(), runs.end());
        qInfo("%s: median %.3f ms, slowest %.3f ms over %d rounds, handlers only", QTest::currentDataTag(),
              runs[kRounds / 2] / 1e6, runs.last() / 1e6, kRounds);
        QTest::setBenchmarkResult(runs[kRounds / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void openAndCancel_data()
    {
        QTest::addColumn<int>("dialog");
        for (int n : {1, 3, 13, 26})
            QTest::addRow("dialog %d", n) << n;
    }
    void openAndCancel()
    {
        QFETCH(int, dialog);
        quorvane window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.theme2_Background_function();
        QCoreApplication::processEvents();
        QColorDialog &d = window.colorDialogs[dialog - 1];
        const QByteArray slot = "enableColor" + QByteArray::number(dialog);

        constexpr int kRounds = 60;
        QVector<qint64> opens;
        QVector<qint64> cancels;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            QMetaObject::invokeMethod(&window, slot.constData());
            opens.append(clock.nsecsElapsed());
            d.setCurrentColor(QColor::fromHsv((i * 7) % 360, 200, 100 + i % 100));
            QCoreApplication::processEvents();
            clock.restart();
            d.reject();
            cancels.append(clock.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        std::sort(opens.begin(), opens.end());
        std::sort(cancels.begin(), cancels.end());
        qInfo("%s: open median %.3f ms, cancel median %.3f ms (slowest %.3f / %.3f) over %d rounds",
              QTest::currentDataTag(), opens[kRounds / 2] / 1e6, cancels[kRounds / 2] / 1e6, opens.last() / 1e6,
              cancels.last() / 1e6, kRounds);
        QTest::setBenchmarkResult((opens[kRounds / 2] + cancels[kRounds / 2]) / 1e6, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    BenchColours bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_colours.moc"
