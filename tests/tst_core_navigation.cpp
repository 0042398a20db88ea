// The secondary windows the main window creates, the way from the start
// screen to the main window and back, and the wiring of the form's controls.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"
#include "wiring.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"
#include "ui_openingwindow.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {

QList<QMainWindow *> informationWindows(quorvane &w)
{
    return {w.instructionsWin, w.selfExploreWin, w.exploreWorldWin, w.aboutWin};
}

bool centredOnScreen(const QWidget &window)
{
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint centre = window.frameGeometry().center();
    return (centre - screen).manhattanLength() <= 1;
}

} // namespace

class TestCoreNavigation : public QObject
{
    Q_OBJECT

private slots:
    void secondaryWindowsAfterConstruction()
    {
        auto w = th::makeMainWindow();
        QVERIFY(w->openingWin);
        QCOMPARE(w->openingWin->parent(), w.get());
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(!w->isVisible());
        for (QMainWindow *info : informationWindows(*w)) {
            QVERIFY(info);
            QCOMPARE(info->parent(), w.get());
            QVERIFY(!info->isVisible());
            // A title bar without a close button.
            const Qt::WindowFlags flags = info->windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        }
        QVERIFY(!w->openingWin->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!w->openingWin->windowIcon().isNull());
        QVERIFY(!w->instructionsWin->windowIcon().isNull());
    }

    // "Start" shows the main window before it closes the start screen, so the
    // program never finds itself without a window.
    void startShowsTheMainWindowCentred()
    {
        auto w = th::makeMainWindow();
        for (QMainWindow *info : informationWindows(*w))
            info->show();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
        for (QMainWindow *info : informationWindows(*w))
            QVERIFY2(!info->isVisible(), qPrintable(info->objectName()));
        QVERIFY(centredOnScreen(*w));
        QCOMPARE(lastClosed.count(), 0);
    }

    void helpBringsTheStartScreenBack()
    {
        auto w = th::makeMainWindow();
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(!w->openingWin->isVisible());
        w->ui->helpButton->click();
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(w->isVisible());

        // Start again: centred anew, start screen gone.
        w->move(w->pos() + QPoint(37, 41));
        QVERIFY(!centredOnScreen(*w));
        w->openingWin->ui->startLearnRussianTyping->click();
        QVERIFY(centredOnScreen(*w));
        QVERIFY(w->isVisible());
        QVERIFY(!w->openingWin->isVisible());
    }

    void quitClosesTheMainWindow()
    {
        auto w = th::makeMainWindow();
        w->openQuorvane();
        QVERIFY(w->isVisible());
        w->ui->pbQuit->click();
        QVERIFY(!w->isVisible());
    }

    // Every row names a control of the form, one of its signals and a slot of
    // the main window, and is connected to that slot; a row that could not be connected
    // would have failed the construction through the connect-warning trap.
    void wiringRows_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < strovic::wiringTableSize(); ++i) {
            const strovic::Wire &wire = strovic::wiringTable()[i];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(wire.sender, wire.signal, wire.slot)))
                << int(i);
        }
    }

    void wiringRows()
    {
        QFETCH(int, row);
        const strovic::Wire &wire = strovic::wiringTable()[row];
        auto w = th::makeMainWindow();
        QObject *sender = th::find<QWidget>(w->centralWidget(), wire.sender);
        QVERIFY(sender);
        const int signal = sender->metaObject()->indexOfSignal(wire.signal);
        QVERIFY2(signal >= 0, wire.signal);
        QVERIFY2(quorvane::staticMetaObject.indexOfSlot(wire.slot) >= 0, wire.slot);
        // Disconnecting succeeds only where this very connection was made.
        const QByteArray signalCode = QByteArray::number(QSIGNAL_CODE) + wire.signal;
        const QByteArray slotCode = QByteArray::number(QSLOT_CODE) + wire.slot;
        QVERIFY(QObject::disconnect(sender, signalCode.constData(), w.get(), slotCode.constData()));
        QVERIFY(th::connectWarnings().isEmpty());
    }
};

STROVIC_TEST_MAIN(TestCoreNavigation)
#include "tst_core_navigation.moc"
