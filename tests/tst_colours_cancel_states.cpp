// Cancel of every colour dialog, from every look the window can start from:
// fresh, after each colour preset, after a shadow preset and after a theme
// load. Whatever the dialog was pointed at, Cancel (Escape, the Cancel
// button, or the options frame closing it) leaves every style sheet, every
// slider and spin box and every member a theme file stores as they were
// when the dialog opened. The rainbow brush's dialogs keep the learner's
// painting, and another dialog's colour settled meanwhile stays. (Rows of
// everything else a learner can do while a dialog is open are in
// tst_colours_cancel_pointing.)

#include "cancel_rows.h"
#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

enum class Start { Fresh, Preset1, Preset2, Preset3, ShadowPreset4, ThemeLoad };
enum class Way { Escape, CancelButton, OptionsFrame };

const char *const kStartNames[] = {"fresh", "colour preset 1", "colour preset 2", "colour preset 3",
                                   "shadow preset 4", "theme load"};
const char *const kWayNames[] = {"Escape", "Cancel button", "options frame"};

const QColor kSeeThroughCyan(0, 255, 255, 100);

using cr::differences;
using cr::joined;
using cr::kRed;
using cr::Look;
using cr::lookOf;
using cs::dialogOf;
using cs::openDialog;
using cs::pressOver;

void cancel(quorvane &w, int n, Way way)
{
    QColorDialog &d = dialogOf(w, n);
    switch (way) {
    case Way::Escape:
        QTest::keyClick(&d, Qt::Key_Escape);
        break;
    case Way::CancelButton: {
        auto *buttons = d.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *button = buttons->button(QDialogButtonBox::Cancel);
        QVERIFY(button);
        button->click();
        break;
    }
    case Way::OptionsFrame:
        w.hideFrame();
        break;
    }
    QVERIFY(!d.isVisible());
}

} // namespace

class TestColoursCancelStates : public QObject
{
    Q_OBJECT

    QTemporaryDir themes;
    cr::RowThemes saved;

    // The window a row starts from, its options frame closed once so that
    // closing it again changes nothing but the dialogs.
    std::unique_ptr<quorvane> windowAt(Start start)
    {
        auto w = th::makeMainWindow();
        switch (start) {
        case Start::Fresh:
            break;
        case Start::Preset1:
            pressOver(*w, "theme1");
            break;
        case Start::Preset2:
            pressOver(*w, "theme2");
            break;
        case Start::Preset3:
            pressOver(*w, "theme3");
            break;
        case Start::ShadowPreset4:
            w->shadowTh4();
            break;
        case Start::ThemeLoad: {
            tk::Chooser chooser;
            chooser.answer = saved.keyboard;
            w->ui->openKeyboard->click();
            chooser.answer = saved.paint;
            w->ui->openPaint->click();
            // The saved Latin colour and painted keys came back.
            [&] {
                QCOMPARE(w->englishTextStyle, QStringLiteral("color: rgba(30, 140, 90, 255 );;"));
                QVERIFY(w->rainbowBackgroundOn);
                QCOMPARE(w->rainbowKeyBgSheets[5], QStringLiteral("background-color: rgb(200, 0, 120);"));
            }();
            break;
        }
        }
        w->hideFrame();
        return w;
    }

private slots:
    void initTestCase()
    {
        cr::saveRowThemes(themes, saved);
    }

    void cancelPutsBackTheWholeLook_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("way");
        for (int start = 0; start < 6; ++start)
            for (int n = 1; n <= quorvane::colorDialogCount; ++n) {
                int way = (n + start) % 3;
                // Closing the options frame leaves dialog 21 open.
                if (n == 21 && way == int(Way::OptionsFrame))
                    way = int(Way::Escape);
                TH_SHARD_ADD_ROW("dialog %d, %s, %s", n, kStartNames[start], kWayNames[way]) << n << start << way;
            }
    }

    void cancelPutsBackTheWholeLook()
    {
        QFETCH(int, n);
        QFETCH(int, start);
        QFETCH(int, way);
        auto w = windowAt(Start(start));
        // A shadow group of each shadow dialog on, so that its colours show.
        if (n == 26)
            w->ui->shadowKeys_2->setChecked(true);
        if (n == 30)
            w->ui->tsGamePlayBg->setChecked(true);
        Look before = lookOf(*w);
        // Opening the brush's second colour marks it chosen, as the
        // gradient dialogs' openings do; Cancel keeps that mark.
        if (n == 24)
            before.settings.last() = 1;
        QColorDialog &d = dialogOf(*w, n);

        openDialog(*w, n);
        d.setCurrentColor(kRed);
        d.setCurrentColor(kSeeThroughCyan);
        // A second click on the swatch while the dialog is open, then more
        // pointing: Cancel still goes back to the first opening.
        openDialog(*w, n);
        d.setCurrentColor(kRed);
        QVERIFY(!differences(before, lookOf(*w)).isEmpty()); // the pointing showed
        cancel(*w, n, Way(way));

        const QStringList changed = differences(before, lookOf(*w));
        TH_VERIFY2(changed.isEmpty(), joined(changed));
        QVERIFY(!w->colorDialogAccepted[n - 1]);
        QVERIFY(!w->rainbowPickerOpen);
        QVERIFY(!w->rainbowGradPickerOpen);
    }

    // The rainbow brush's dialogs: Cancel, by the button or by the options
    // frame, ends painting, and the keys painted while the dialog was open
    // keep their paint, in the arrays and on screen; the modes stay on.
    // Everything else goes back.
    void cancelOfRainbowDialogKeepsThePainting_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("way");
        for (int n : {23, 24})
            for (int way : {int(Way::Escape), int(Way::OptionsFrame)})
                QTest::addRow("dialog %d, %s", n, kWayNames[way]) << n << way;
    }

    void cancelOfRainbowDialogKeepsThePainting()
    {
        QFETCH(int, n);
        QFETCH(int, way);
        auto w = windowAt(Start::Preset1);
        const QString plainKey = w->ui->bg1->styleSheet();
        const QString plainCell = w->ui->r22bg->styleSheet();
        const QString plainSpace = w->ui->bgSpacebar->styleSheet();
        const QString previewBefore = w->ui->demoLetter4Bg->styleSheet();

        // The background target, by its radio or its gradient swatch.
        if (n == 23)
            w->ui->rainbowBackground->click();
        else
            QVERIFY(QMetaObject::invokeMethod(w.get(), "rainbowBackgroundGradient"));
        QColorDialog &d = dialogOf(*w, n);
        QVERIFY(d.isVisible());
        QVERIFY(w->rainbowBackgroundOn);
        d.setCurrentColor(kRed);
        // The brush as the dialog's pointing left it, laid on key A.
        const QString brush = w->rainbowColours.bg.sheet;
        QVERIFY(!brush.isEmpty());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->ui->shield1, &enter);
        const QString paintedKey = w->ui->bg1->styleSheet();
        const QString paintedCell = w->ui->r22bg->styleSheet();
        QVERIFY(paintedKey != plainKey);
        QCOMPARE(w->rainbowKeyBgSheets[0], brush);
        d.setCurrentColor(kSeeThroughCyan);

        cancel(*w, n, Way(way));

        QVERIFY(!w->rainbowPickerOpen);
        QVERIFY(!w->rainbowGradPickerOpen);
        QVERIFY(w->rainbowBackgroundOn);
        QCOMPARE(w->rainbowBackgroundOnText, QStringLiteral("1"));
        QCOMPARE(w->rainbowKeyBgSheets[0], brush);
        QCOMPARE(w->ui->bg1->styleSheet(), paintedKey);
        QCOMPARE(w->ui->r22bg->styleSheet(), paintedCell);
        QVERIFY(paintedCell != plainCell);
        // A key never painted keeps its own look.
        QCOMPARE(w->ui->bgSpacebar->styleSheet(), plainSpace);
        QVERIFY(w->rainbowKeyBgSheets[1] != brush);
        // The brush's preview shows the look from before the opening.
        QCOMPARE(w->ui->demoLetter4Bg->styleSheet(), previewBefore);
        // A hover after Cancel paints nothing.
        QEvent enterB(QEvent::Enter);
        QCoreApplication::sendEvent(w->ui->shield2, &enterB);
        QVERIFY(w->rainbowKeyBgSheets[1] != brush);
    }

    // While one dialog is open, another is accepted, or the brush paints
    // and its dialog is cancelled: the first dialog's Cancel then goes back
    // to that look, not to the one from before. After painting, the painted
    // entries, the modes and the painted keys are what stays; the rest goes
    // back to the first dialog's opening.
    void cancelKeepsWhatAnotherDialogSettled_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("other");
        QTest::addRow("key press colour accepted under the key press background") << 6 << 4;
        QTest::addRow("wallpaper accepted under its gradient") << 22 << 13;
        QTest::addRow("finished keys' colour accepted under their background") << 11 << 10;
        QTest::addRow("painting cancelled under the Latin colour") << 1 << 23;
        QTest::addRow("painting cancelled under the key background") << 3 << 24;
    }

    void cancelKeepsWhatAnotherDialogSettled()
    {
        QFETCH(int, open);
        QFETCH(int, other);
        const bool painting = other == 23 || other == 24;
        auto w = windowAt(Start::Preset2);
        openDialog(*w, open);
        QColorDialog &d = dialogOf(*w, other);
        if (painting) {
            if (other == 23)
                w->ui->rainbowBackground->click();
            else
                QVERIFY(QMetaObject::invokeMethod(w.get(), "rainbowBackgroundGradient"));
            d.setCurrentColor(kRed);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->ui->shield1, &enter);
            d.reject();
        } else {
            openDialog(*w, other);
            d.setCurrentColor(kRed);
            d.accept();
        }
        const Look settled = lookOf(*w);
        const QStringList paintedKeys{QStringLiteral("bg1"), QStringLiteral("r22bg"), QStringLiteral("r55bg")};
        QStringList paintedSheets;
        for (const QString &name : paintedKeys)
            paintedSheets << th::find<QWidget>(w.get(), name)->styleSheet();

        dialogOf(*w, open).setCurrentColor(kSeeThroughCyan);
        dialogOf(*w, open).setCurrentColor(QColor(10, 200, 10));
        dialogOf(*w, open).reject();

        const Look after = lookOf(*w);
        if (!painting) {
            const QStringList changed = differences(settled, after);
            TH_VERIFY2(changed.isEmpty(), joined(changed));
            return;
        }
        QVERIFY(w->rainbowBackgroundOn);
        QVERIFY(w->rainbowKeyBgSheets[0] != w->rainbowKeyBgSheets[1]);
        QCOMPARE(after.paint, settled.paint);
        QCOMPARE(after.settings, settled.settings);
        for (int i = 0; i < paintedKeys.size(); ++i)
            QCOMPARE(th::find<QWidget>(w.get(), paintedKeys[i])->styleSheet(), paintedSheets[i]);
    }

    // Several dialogs open and pointed at, then all closed at once by the
    // options frame or the window's close: whatever the order in which
    // they opened and are closed, the look goes back to the one before the
    // first opening.
    void closingOpenDialogsGoesBackToTheFirstOpening_data()
    {
        QTest::addColumn<QList<int>>("openings");
        QTest::addColumn<bool>("windowClose");
        const QList<QList<int>> orders{{3, 14}, {14, 3}, {1, 2, 23}, {23, 2, 1}, {12, 6, 27}, {27, 12, 6}, {26, 29, 30}};
        for (const QList<int> &order : orders) {
            QStringList numbers;
            for (int n : order)
                numbers << QString::number(n);
            for (bool windowClose : {false, true})
                QTest::addRow("%s, %s", qPrintable(numbers.join(QLatin1String(" then "))),
                              windowClose ? "window closed" : "options frame closed")
                    << order << windowClose;
        }
    }

    void closingOpenDialogsGoesBackToTheFirstOpening()
    {
        QFETCH(QList<int>, openings);
        QFETCH(bool, windowClose);
        auto w = windowAt(Start::Preset3);
        w->ui->shadowKeys_2->setChecked(true);
        w->ui->tsGamePlayBg->setChecked(true);
        const Look before = lookOf(*w);
        int step = 0;
        for (int n : openings) {
            openDialog(*w, n);
            dialogOf(*w, n).setCurrentColor(QColor::fromHsv(40 * ++step, 255, 200));
        }
        // The first dialog pointed at again, over the others' colours.
        dialogOf(*w, openings.first()).setCurrentColor(kSeeThroughCyan);
        if (windowClose) {
            QCloseEvent close;
            QCoreApplication::sendEvent(w.get(), &close);
        } else {
            w->hideFrame();
        }
        for (int n : openings)
            QVERIFY(!dialogOf(*w, n).isVisible());
        const QStringList changed = differences(before, lookOf(*w));
        TH_VERIFY2(changed.isEmpty(), joined(changed));
    }
};

STROVIC_TEST_MAIN(TestColoursCancelStates)
#include "tst_colours_cancel_states.moc"
