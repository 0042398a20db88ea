// The options frame: closed after construction, opened and closed by its two
// buttons with their slides, no slide left behind, and no option control
// holding the keyboard focus when the window comes up, so that typing reaches
// the window.

#include "harness.h"
#include "options_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>

namespace {

const char kReadoutOpen[] = "color: white;   font: 10pt 'MS Shell Dlg 2';";
const char kReadoutClosed[] = "color: #6e6e6e;   font: 10pt 'MS Shell Dlg 2';";
const char *const kMenuButtons[] = {"menuColorMadness", "menuStrovicKeyboard", "menuFonts", "menuPhotos",
                                    "menuShadows",      "menuAudio",           "menuGamePlay"};
const char *const kFontBoxes[] = {"fontComboBoxEnglish", "fontComboBoxUppercase", "fontComboBoxLowercase"};

QWidget *formWidget(quorvane *w, const char *name)
{
    return th::find<QWidget>(w->centralWidget(), QString::fromLatin1(name));
}

// Opened and every slide ended.
std::unique_ptr<quorvane> openedMenu()
{
    ok::startRecording();
    auto w = th::makeMainWindow();
    ok::settle(w.get());
    w->showFrame();
    ok::settle(w.get());
    return w;
}

} // namespace

class TestOptionsMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { strovic::setScheduleRecording(false); }

    // Once its start-up slides have ended, the frame lies outside the window
    // and every panel is closed.
    void constructionLeavesMenuClosed()
    {
        ok::startRecording();
        auto w = th::makeMainWindow();
        ok::settle(w.get());
        QVERIFY(!w->optionsMenuShown);
        for (bool open : {w->colorMadnessPanelOpen, w->strovicKeyboardPanelOpen, w->fontsPanelOpen, w->photosPanelOpen,
                          w->shadowsPanelOpen, w->audioPanelOpen, w->gamePlayPanelOpen})
            QVERIFY(!open);
        for (const char *name : kMenuButtons)
            QCOMPARE(th::find<QPushButton>(w->centralWidget(), name)->text(), QStringLiteral("Open"));
        for (const char *name : {"markerCm", "markerStk", "markerFonts", "markerPictures", "markerShadows",
                                 "markerAudio", "markerExtra"})
            QVERIFY2(formWidget(w.get(), name)->isHidden(), name);
        for (const char *name : kFontBoxes) {
            QWidget *box = formWidget(w.get(), name);
            QVERIFY2(!box->isEnabled() && box->isHidden(), name);
            QCOMPARE(box->y(), 1500);
        }
        QVERIFY(!QRect(0, 0, 1211, 695).intersects(w->ui->tableOfContents->geometry()));
        QVERIFY(!QRect(0, 0, 1211, 695).intersects(w->ui->closeX->geometry()));
        QVERIFY(w->ui->optionsShield->geometry().bottom() < 0);
        QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(), QString::fromLatin1(kReadoutClosed));
        QCOMPARE(ok::slideCount(w.get()), 0);
    }

    void slidesEndAt_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QRect>("opened");
        QTest::addColumn<QRect>("closed");
        QTest::newRow("optionsShield") << "optionsShield" << QRect(-4, -75, 1211, 337) << QRect(-4, -266, 1211, 258);
        QTest::newRow("tableOfContents") << "tableOfContents" << QRect(1070, 0, 142, 695)
                                         << QRect(1215, 0, 142, 695);
        QTest::newRow("closeX") << "closeX" << QRect(890, 629, 90, 66) << QRect(1364, 629, 90, 99);
        QTest::newRow("optionsArrow1") << "optionsArrow1" << QRect(890, 4, 70, 56) << QRect(890, -72, 70, 56);
        QTest::newRow("optionsArrow2") << "optionsArrow2" << QRect(890, 74, 70, 56) << QRect(890, -72, 70, 56);
        QTest::newRow("optionsArrow3") << "optionsArrow3" << QRect(890, 144, 70, 56) << QRect(890, -72, 70, 56);
        QTest::newRow("optionsText1") << "optionsText1" << QRect(890, 204, 180, 23) << QRect(1215, 214, 180, 23);
        QTest::newRow("optionsText2") << "optionsText2" << QRect(890, 228, 180, 23) << QRect(1215, 238, 104, 36);
    }

    void slidesEndAt()
    {
        QFETCH(QString, widget);
        QFETCH(QRect, opened);
        QFETCH(QRect, closed);
        auto w = openedMenu();
        QWidget *x = th::find<QWidget>(w->centralWidget(), widget);
        QCOMPARE(x->geometry(), opened);
        w->hideFrame();
        ok::settle(w.get());
        QCOMPARE(x->geometry(), closed);
    }

    void openingRaisesAndRecolours()
    {
        auto w = openedMenu();
        QVERIFY(w->optionsMenuShown);
        QVERIFY(!w->ui->optionsShield->isHidden());
        QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(), QString::fromLatin1(kReadoutOpen));
        // Raised in this order, so they end on top in this order.
        const QObjectList siblings = w->centralWidget()->children();
        const QStringList raised{"optionsShield", "tableOfContents", "optionsArrow1", "optionsArrow2",
                                 "optionsArrow3", "optionsText1", "optionsText2"};
        int last = -1;
        for (const QString &name : raised) {
            const int at = siblings.indexOf(th::find<QWidget>(w->centralWidget(), name));
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        // Opening itself opens no panel.
        QVERIFY(!w->fontsPanelOpen && !w->colorMadnessPanelOpen && !w->gamePlayPanelOpen);
    }

    // What opening and closing schedule, with their delays.
    void schedules_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("open") << false << QStringList{"masterAnimateIn 1000", "masterOptionsTextIn 1000"};
        QTest::newRow("close") << true
                               << QStringList{"animateOptionsShieldOut 200", "animateTableOfContentsOut 200",
                                              "optionsText1Out 50",          "optionsText2Out 200",
                                              "clearFocusEverywhere 1600",   "tocFlagTrue 60"};
    }

    void schedules()
    {
        QFETCH(bool, closing);
        QFETCH(QStringList, expected);
        auto w = openedMenu();
        if (closing)
            w->hideFrame();
        else {
            w->hideFrame();
            ok::settle(w.get());
            w->showFrame();
        }
        QStringList got;
        for (const strovic::ScheduledSlot &s : strovic::recordedSchedule())
            got << QString::fromLatin1(s.slot) + QLatin1Char(' ') + QString::number(s.delayMs);
        QCOMPARE(got, expected);
    }

    // A press on "options" while the frame is open, or in the 60 ms after a
    // press on the close button, changes nothing.
    void openingIgnoredWhileShown()
    {
        auto w = openedMenu();
        QVERIFY(!w->ui->options->isHidden());
        w->ui->options->click();
        QVERIFY(strovic::recordedSchedule().isEmpty());
        QCOMPARE(ok::slideCount(w.get()), 0);

        w->ui->closeX->click();
        QVERIFY(w->optionsMenuShown);
        QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(), QString::fromLatin1(kReadoutClosed));
        const int slides = ok::slideCount(w.get());
        w->ui->options->click();
        QCOMPARE(ok::slideCount(w.get()), slides);
        QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(), QString::fromLatin1(kReadoutClosed));

        // Once the frame counts as closed, "options" opens it again.
        ok::settle(w.get());
        QVERIFY(!w->optionsMenuShown);
        w->ui->options->click();
        QVERIFY(w->optionsMenuShown);
        QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(), QString::fromLatin1(kReadoutOpen));
    }

    // Closing closes 29 of the 30 colour dialogs; number 21 stays.
    void closingClosesColourDialogs()
    {
        auto w = openedMenu();
        const QList<int> shown{1, 20, 21, 22, 30};
        for (int n : shown) {
            w->colorDialogs[n - 1].setOption(QColorDialog::DontUseNativeDialog);
            w->colorDialogs[n - 1].show();
        }
        w->hideFrame();
        for (int n : shown)
            QCOMPARE(w->colorDialogs[n - 1].isVisible(), n == 21);
        w->colorDialogs[20].hide();
    }

    // Each slide is freed when it ends: opening and closing over and over
    // leaves none behind.
    void slidesDoNotAccumulate()
    {
        auto w = openedMenu();
        QList<QPointer<QPropertyAnimation>> made;
        for (int round = 0; round < 5; ++round) {
            w->hideFrame();
            for (QPropertyAnimation *a : w->findChildren<QPropertyAnimation *>())
                made << a;
            ok::settle(w.get());
            QCOMPARE(ok::slideCount(w.get()), 0);
            w->showFrame();
            for (QPropertyAnimation *a : w->findChildren<QPropertyAnimation *>())
                made << a;
            ok::settle(w.get());
            QCOMPARE(ok::slideCount(w.get()), 0);
        }
        QVERIFY(made.size() >= 5 * 4);
        for (const QPointer<QPropertyAnimation> &a : made)
            QVERIFY(a.isNull());
    }

    // A slide that has not ended yet is freed with the window.
    void windowFreesRunningSlides()
    {
        ok::startRecording();
        auto w = th::makeMainWindow();
        w->showFrame();
        QPointer<QPropertyAnimation> running = w->findChildren<QPropertyAnimation *>().value(0);
        QVERIFY(running);
        QCOMPARE(running->state(), QAbstractAnimation::Running);
        w.reset();
        QVERIFY(running.isNull());
    }

    // Typing reaches the window once it is shown: no option control (above
    // all, no enabled font box) holds the keyboard focus. The key goes the
    // way the platform delivers it, to whatever has the focus.
    void typingReachesWindow_data()
    {
        QTest::addColumn<int>("fontsPanel");
        QTest::newRow("at start") << 0;
        QTest::newRow("after the menu closed with the fonts panel") << 1;
        QTest::newRow("after the fonts panel closed by its button") << 2;
    }

    void typingReachesWindow()
    {
        QFETCH(int, fontsPanel);
        ok::startRecording();
        auto w = th::makeMainWindow();
        w->openQuorvane();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (fontsPanel > 0) {
            w->showFrame();
            w->showFonts();
            w->ui->fontComboBoxEnglish->setFocus();
            QCOMPARE(QApplication::focusWidget(), w->ui->fontComboBoxEnglish);
            if (fontsPanel == 1)
                w->hideFrame();
            else
                w->ui->menuFonts->click();
        }
        // The window hands a key to its focus child, which may be set while
        // the application has no focus widget yet.
        QWidget *focus = w->focusWidget();
        if (QApplication::focusWidget())
            QCOMPARE(QApplication::focusWidget(), focus);
        for (QWidget *x = focus; x; x = x->parentWidget())
            QVERIFY2(!qobject_cast<QFontComboBox *>(x), qPrintable(x->objectName()));

        QLabel *cell = w->abcCells.at(0);
        const QString lit = w->keyPressRussianTextStyle + w->caseFontOf(0);
        QVERIFY(cell->styleSheet() != lit);
        // Key F with the X scan code of its position, to the focus holder.
        th::sendKey(focus ? focus : w.get(), Qt::Key_F, Qt::NoModifier, QString::fromUtf8("а"), 41, false);
        QCOMPARE(cell->styleSheet(), lit);
        th::sendKeyRelease(focus ? focus : w.get(), Qt::Key_F, Qt::NoModifier, QString::fromUtf8("а"), 41);

        // And through the window system, as a real key arrives.
        w->changeColorBack1();
        QVERIFY(cell->styleSheet() != lit);
        QTest::keyPress(w->windowHandle(), Qt::Key_F);
        QCOMPARE(cell->styleSheet(), lit);
        QTest::keyRelease(w->windowHandle(), Qt::Key_F);
    }
};

STROVIC_TEST_MAIN(TestOptionsMenu)
#include "tst_options_menu.moc"
