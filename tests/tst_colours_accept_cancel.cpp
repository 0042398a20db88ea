// OK, Cancel and closing of the colour dialogs, and the texts the colour
// commits write. Cancel must leave every style sheet of the window exactly as
// it was when the dialog opened: after the learner pointed at colours, after
// the dialog was opened a second time, after its target radio changed and
// for a gradient that did not come from the dialog. The dialogs are driven
// as a learner would drive them: opened, colours pointed at with
// setCurrentColor, then accepted or rejected.

#include "cancel_rows.h"
#include "cancel_steps.h"
#include "harness.h"
#include "member_names.h"
#include "quorvane.h"
#include "region_looks.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Every named widget's style sheet.
QMap<QString, QString> allSheets(QWidget *window)
{
    QMap<QString, QString> sheets;
    sheets.insert(QStringLiteral("<window>"), window->styleSheet());
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            sheets.insert(w->objectName(), w->styleSheet());
    return sheets;
}

// The sheets that differ, for a readable failure.
QStringList differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            out << it.key() + QStringLiteral(": \"") + it.value() + QStringLiteral("\" -> \"") + after.value(it.key())
                       + QStringLiteral("\"");
    return out;
}

QColorDialog &dialog(quorvane *w, int n) { return w->colorDialogs[n - 1]; }

// The dialog's opening slot, as its swatch runs it.
void openDialog(quorvane *w, int n)
{
    QVERIFY(QMetaObject::invokeMethod(w, QByteArray("enableColor" + QByteArray::number(n)).constData()));
    QVERIFY(dialog(w, n).isVisible());
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kSeeThroughBlue(0, 0, 255, 128);

// The swatch a learner clicks to open each dialog, by its number; the
// brush's two dialogs open from its tools instead (openingOf).
// clang-format off
const char *const kSwatches[] = {
    "colorPickerE",           "colorPickerD",           "colorPickerBg",          "colorPickerKpE",
    "colorPickerKpD",         "colorPickerKpBg",        "colorPickerMoE",         "colorPickerMoD",
    "colorPickerMoBg",        "colorPickerF",           "colorPickerFBg",         "colorPickerKeyboard",
    "colorPickerWallpaper",   "colorPickerGradBottom1", "colorPickerHiD",         "colorPickerHiBg",
    "colorPickerGradBottom2", "colorPickerGradBottom3", "colorPickerGradBottom4", "colorPickerGradBottom5",
    "colorPickerGradBottom6", "colorPickerGradBottom7", nullptr,                  nullptr,
    "colorPickerHiE",         "textShadowColorBox",     "colorPicker27",          "colorPickerGradBottom27",
    "colorPicker29",          "colorPicker30",
};
// clang-format on
static_assert(sizeof kSwatches / sizeof kSwatches[0] == quorvane::colorDialogCount, "one swatch per dialog");

// Dialog n opened as a learner opens it; `second`: opened again while it
// is open, for dialog 23 by another brush tool. Dialog 24 opens by the
// slot its gradient swatch runs for the background target.
cs::Step openingOf(int n, bool second = false)
{
    if (n == 23)
        return cs::click(second ? "rainbowLowercase" : "rainbowEnglish");
    if (n == 24)
        return cs::call("rainbowBackgroundGradient");
    return cs::press(kSwatches[n - 1]);
}

} // namespace

Q_DECLARE_METATYPE(cs::Script)
Q_DECLARE_METATYPE(cs::Step)

class TestColoursAcceptCancel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }

    // Cases: 0 live pointing, 1 reopened and pointed twice, 2 target radio
    // changed while open, 3 a gradient from elsewhere (a preset's own
    // gradient colour) under the dialog.
    void cancelPutsBackTheLook_data()
    {
        QTest::addColumn<int>("dialogNumber");
        QTest::addColumn<QByteArray>("otherRadio");
        QTest::addColumn<int>("kind");
        const struct {
            int n;
            const char *otherRadio;
        } dialogs[] = {
            {6, "borderCenter"},
            {9, "borderRight"},
            {12, "lhHorizontalRadio"},
            {13, "borderWallpaper"},
            {27, "borderGamePlay"},
            {4, ""},
            {7, ""},
        };
        const char *kinds[] = {"pointing", "reopened", "target changed", "foreign gradient"};
        for (const auto &d : dialogs)
            for (int kind = 0; kind < 4; ++kind)
                QTest::addRow("dialog %d %s", d.n, kinds[kind])
                    << d.n << QByteArray(d.otherRadio) << kind;
    }

    void cancelPutsBackTheLook()
    {
        QFETCH(int, dialogNumber);
        QFETCH(QByteArray, otherRadio);
        QFETCH(int, kind);
        auto w = th::makeMainWindow();
        if (kind == 3) {
            // A preset left gradients whose colours no dialog shows.
            w->keyPressColours.bg.gradColour = w->mouseoverColours.bg.gradColour = w->wallpaperColours.bg.gradColour = w->gamePlayColours.bg.gradColour =
                w->lineHighVBg.gradColour = QStringLiteral("rgba(9, 99, 199, 255 ) ");
            w->keyPressColours.border.gradColour = w->gamePlayColours.border.gradColour = QStringLiteral("rgba(200, 10, 10, 255 ) ");
            for (int region : {2, 3, 6, 7, 27})
                w->rebuildRegion(region);
        }
        const QMap<QString, QString> before = allSheets(w.get());
        const QString gradBefore = w->keyPressColours.bg.gradColour + w->gamePlayColours.bg.gradColour + w->wallpaperColours.bg.gradColour;
        QColorDialog &d = dialog(w.get(), dialogNumber);

        openDialog(w.get(), dialogNumber);
        d.setCurrentColor(kRed);
        d.setCurrentColor(kSeeThroughBlue);
        if (kind == 1) {
            d.reject();
            openDialog(w.get(), dialogNumber);
            d.setCurrentColor(kGreen);
        }
        if (kind == 2 && !otherRadio.isEmpty()) {
            th::find<QRadioButton>(w.get(), QString::fromLatin1(otherRadio))->setChecked(true);
            d.setCurrentColor(kGreen);
        }
        QVERIFY(!differences(before, allSheets(w.get())).isEmpty()); // the pointing showed
        d.reject();

        QVERIFY(!d.isVisible());
        const QStringList changed = differences(before, allSheets(w.get()));
        TH_VERIFY2(changed.isEmpty(), changed.join(QLatin1Char('\n')));
        QCOMPARE(w->keyPressColours.bg.gradColour + w->gamePlayColours.bg.gradColour + w->wallpaperColours.bg.gradColour, gradBefore);
        QVERIFY(!w->colorDialogAccepted[dialogNumber - 1]);
    }

    // A dialog opened, pointed at, cancelled and opened again shows the
    // colour it showed before the pointing, and OK then commits nothing of
    // the cancelled colour: the window ends as the same steps leave it
    // without the pointing. So too when the dialog was opened a second time
    // while open and pointed at again before its Cancel.
    void reopenedDialogShowsItsColourFromBefore_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<cs::Script>("before");
        QTest::addColumn<cs::Step>("opening");
        QTest::addColumn<cs::Step>("again");
        QTest::addColumn<bool>("twice");
        // Opened twice: one dialog of each way a second opening goes (a
        // colour's swatch, a gradient's swatch, which marks the gradient
        // chosen, a shadow's swatch, and the brush's tools).
        const QList<int> openedTwice{1, 14, 23, 24, 26};
        for (int n = 1; n <= quorvane::colorDialogCount; ++n)
            for (bool twice : {false, true}) {
                if (twice && !openedTwice.contains(n))
                    continue;
                // A shadow group on, so that the shadow dialogs' colours show.
                cs::Script before;
                if (n == 26)
                    before.push_back(cs::click("shadowKeys_2"));
                if (n == 30)
                    before.push_back(cs::click("tsGamePlayBg"));
                QTest::addRow("dialog %d%s", n, twice ? ", opened twice before its Cancel" : "")
                    << n << before << openingOf(n) << openingOf(n, true) << twice;
            }
    }

    void reopenedDialogShowsItsColourFromBefore()
    {
        QFETCH(int, n);
        QFETCH(cs::Script, before);
        QFETCH(cs::Step, opening);
        QFETCH(cs::Step, again);
        QFETCH(bool, twice);
        // The colour the dialog shows, read where the learner would see it:
        // at its first opening, and once it is opened again after Cancel.
        QColor first;
        QColor reopened;
        const auto seen = [n](QColor &into) {
            return cs::Step{[n, &into](quorvane &w) {
                                QVERIFY2(cs::dialogOf(w, n).isVisible(), "the learner's way opened no dialog");
                                into = cs::dialogOf(w, n).currentColor();
                            },
                            true, QStringLiteral("seen")};
        };
        cs::Script script = before;
        for (const cs::Step &step : {opening, seen(first), cs::trial(n, kRed)})
            script.push_back(step);
        if (twice) {
            script.push_back(again);
            script.push_back(cs::trial(n, kSeeThroughBlue));
        }
        for (const cs::Step &step : {cs::cancelOf(n), opening, seen(reopened), cs::ok(n)})
            script.push_back(step);

        const cr::Look expected = cr::lookAfter(script, false);
        const cr::Look actual = cr::lookAfter(script, true);
        QVERIFY(first.isValid());
        QStringList wrong = cr::differences(expected, actual);
        if (reopened != first)
            wrong.prepend(QStringLiteral("opened again, the dialog shows %1, not %2 as before the pointing")
                              .arg(reopened.name(QColor::HexArgb), first.name(QColor::HexArgb)));
        TH_VERIFY2(wrong.isEmpty(), cr::joined(wrong));
    }

    // The keys' two dialogs after a preset: Cancel gives every key, the
    // special keys included, and every ABC bar cell the preset's gradient
    // back, not the last colour pointed at nor the dialog's own colour.
    void cancelOfKeyDialogPutsBackEveryKey_data()
    {
        QTest::addColumn<int>("dialogNumber");
        QTest::addColumn<bool>("targetChanged");
        for (int n : {3, 14}) {
            QTest::addRow("dialog %d pointing", n) << n << false;
            QTest::addRow("dialog %d target changed", n) << n << true;
        }
    }

    void cancelOfKeyDialogPutsBackEveryKey()
    {
        QFETCH(int, dialogNumber);
        QFETCH(bool, targetChanged);
        auto w = th::makeMainWindow();
        const QString freshKey = w->ui->bgSpacebar->styleSheet();
        w->theme2_Border_function();
        w->theme2_Background_function();
        // The preset's own key, whatever its colours (tst_colours_presets
        // pins them): what Cancel has to give back.
        const QString presetKey = w->ui->bgSpacebar->styleSheet();
        QVERIFY(presetKey != freshKey);
        QCOMPARE(w->ui->bg1->styleSheet(), presetKey);
        const QMap<QString, QString> before = allSheets(w.get());
        QColorDialog &d = dialog(w.get(), dialogNumber);

        openDialog(w.get(), dialogNumber);
        d.setCurrentColor(kRed);
        if (targetChanged) {
            w->ui->borderLeft->setChecked(true);
            d.setCurrentColor(kSeeThroughBlue);
        }
        QVERIFY(w->ui->bgSpacebar->styleSheet() != presetKey); // the pointing showed
        d.reject();

        // The key backgrounds and the cell backgrounds; the legends take the
        // characters' resting looks on every Cancel of these dialogs.
        const QRegularExpression backgrounds(QStringLiteral("^(bg.*|r\\d+bg)$"));
        QStringList changed;
        for (const QString &line : differences(before, allSheets(w.get())))
            if (backgrounds.match(line.section(QLatin1Char(':'), 0, 0)).hasMatch())
                changed << line;
        TH_VERIFY2(changed.isEmpty(), changed.join(QLatin1Char('\n')));
        QCOMPARE(w->ui->bgSpacebar->styleSheet(), presetKey);
    }

    // A gradient dialog's Cancel before any OK makes no region flat: the
    // gradient that was on screen stays, with the colours it had.
    void cancelOfGradientDialogKeepsTheGradient()
    {
        auto w = th::makeMainWindow();
        w->keyPressColours.bg.colour = QStringLiteral("rgba(0, 0, 0, 255 ) ");
        w->keyPressColours.bg.gradColour = QStringLiteral("rgba(9, 99, 199, 255 ) ");
        w->grad2();
        const QMap<QString, QString> before = allSheets(w.get());
        QColorDialog &d = dialog(w.get(), 17);
        openDialog(w.get(), 17);
        // The gradient dialog's live handler repaints with its colour at
        // stop 0.
        d.setCurrentColor(kGreen);
        QVERIFY(w->keyPressColours.bg.gradColour != QStringLiteral("rgba(9, 99, 199, 255 ) "));
        d.reject();
        QCOMPARE(w->keyPressColours.bg.gradColour, QStringLiteral("rgba(9, 99, 199, 255 ) "));
        QCOMPARE(w->keyPressColours.bg.sheet,
                 QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(9, 99, 199, "
                                "255 ) , stop: .5  rgba(0, 0, 0, 255 ) );"));
        const QStringList changed = differences(before, allSheets(w.get()));
        TH_VERIFY2(changed.isEmpty(), changed.join(QLatin1Char('\n')));
    }

    // OK keeps the colour pointed at and marks the dialog once accepted;
    // OK on dialog 27 runs its slot a second time with the same texts.
    void acceptKeepsTheColour()
    {
        auto w = th::makeMainWindow();
        QVERIFY(QObject::connect(&dialog(w.get(), 27), SIGNAL(colorSelected(QColor)), w.get(),
                                 SLOT(newColor27(QColor))));
        openDialog(w.get(), 27);
        dialog(w.get(), 27).setCurrentColor(kRed);
        dialog(w.get(), 27).accept();
        QVERIFY(w->colorDialogAccepted[26]);
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("rgba(255, 0, 0, 255 ) "));
        QCOMPARE(w->gamePlayColours.bg.gradColour, QStringLiteral("rgba(255, 0, 0, 255 ) "));
        QCOMPARE(w->gamePlayColours.bg.radialColour, QStringLiteral("#ff0000"));
        QCOMPARE(w->gamePlayColours.bg.radialGradColour, QStringLiteral("#ff0000"));
        QCOMPARE(w->ui->leMatchBg->styleSheet(),
                 "border-radius: 10px;"
                     + regionLooks::background(27, 1, "rgba(255, 0, 0, 255 ) ", "rgba(255, 0, 0, 255 ) ", ".5")
                     + "border: 1px solid #6e6e6e;");
    }

    // The accept and cancel handlers that take the focus away schedule it a
    // second later; the others schedule nothing.
    void focusResetAfterOkAndCancel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("scheduled");
        for (int n : {1, 4, 13, 18, 20, 25})
            QTest::addRow("OK %d", n) << n << true << true;
        for (int n : {14, 17, 21, 26, 30})
            QTest::addRow("OK %d", n) << n << true << false;
        for (int n : {1, 4, 12, 13, 23})
            QTest::addRow("Cancel %d", n) << n << false << true;
        for (int n : {14, 18, 20, 25, 30})
            QTest::addRow("Cancel %d", n) << n << false << false;
    }

    void focusResetAfterOkAndCancel()
    {
        QFETCH(int, n);
        QFETCH(bool, accept);
        QFETCH(bool, scheduled);
        auto w = th::makeMainWindow();
        strovic::clearRecordedSchedule();
        if (accept)
            w->acceptColourDialog(n);
        else
            w->cancelColourDialog(n);
        bool found = false;
        for (const strovic::ScheduledSlot &entry : strovic::recordedSchedule())
            found = found || (entry.delayMs == 1000 && entry.slot == "clearFocusEverywhere" && entry.receiver == w.get());
        QCOMPARE(found, scheduled);
    }

    // OK of the rainbow dialogs: 23 turns on the modes of every checked
    // rainbow radio, 24 all but the border.
    void rainbowOk()
    {
        auto w = th::makeMainWindow();
        w->ui->rainbowBorder->setChecked(true);
        w->rainbowPickerOpen = w->rainbowGradPickerOpen = true;
        w->rejectedFlag24True();
        QVERIFY(!w->rainbowBorderOn);
        QVERIFY(!w->rainbowGradPickerOpen);
        w->rejectedFlag23True();
        w->rejectedFlag23True();
        QVERIFY(w->rainbowBorderOn);
        QCOMPARE(w->rainbowBorderOnText, QStringLiteral("1"));
        QVERIFY(!w->rainbowPickerOpen);
        w->rejectedFlag3True();
        QVERIFY(!w->rainbowBorderOn);
        QCOMPARE(w->rainbowBorderOnText, QStringLiteral("0"));
    }

    // The texts each commit slot writes, literally.
    void commitTexts_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::addRow("1") << QByteArray("newColor1") << kRed << "englishTextStyle"
                           << "color: rgba(255, 0, 0, 255 );;";
        QTest::addRow("2 upper") << QByteArray("newColor2") << kRed << "uppercaseTextStyle"
                                 << "color: rgba(255, 0, 0, 255 );;";
        QTest::addRow("2 lower") << QByteArray("newColor2") << kRed << "lowercaseTextStyle"
                                 << "color: rgba(255, 0, 0, 255 );;";
        QTest::addRow("4") << QByteArray("newColor4") << kSeeThroughBlue << "keyPressEnglishTextStyle"
                           << "color: rgba(0, 0, 255, 128 );;";
        QTest::addRow("4 gold copy") << QByteArray("newColor4") << kSeeThroughBlue << "goldKeyPressEnglishTextStyle"
                                     << "color: rgba(0, 0, 255, 128 );;";
        QTest::addRow("5 gold copy") << QByteArray("newColor5") << kGreen << "goldKeyPressRussianTextStyle"
                                     << "color: rgba(0, 128, 0, 255 );;";
        QTest::addRow("7") << QByteArray("newColor7") << kGreen << "mouseoverEnglishTextStyle"
                           << "color: rgba(0, 128, 0, 255 ) ;";
        QTest::addRow("8") << QByteArray("newColor8") << kGreen << "mouseoverRussianTextStyle"
                           << "color: rgba(0, 128, 0, 255 ) ;";
        QTest::addRow("10") << QByteArray("newColor10") << kSeeThroughBlue << "finishedTextStyle"
                            << " color: rgba(0, 0, 255, 128 ) ; ";
        QTest::addRow("15") << QByteArray("newColor15") << kRed << "highlightRussianTextStyle"
                            << " color: rgba(255, 0, 0, 255 ) ; ";
        QTest::addRow("25") << QByteArray("newColor25") << kRed << "highlightEnglishTextStyle"
                            << "color: rgba(255, 0, 0, 255 ) ;";
        QTest::addRow("29 both") << QByteArray("newColor29") << kRed << "entryFieldTextStyle"
                                 << " color: rgba(255, 0, 0, 255 ) ;";
        QTest::addRow("11 base") << QByteArray("newColor11") << kRed << "finishedBgColor"
                                 << "rgba(255, 0, 0, 255 ) ";
        QTest::addRow("11 radial gradient") << QByteArray("newColor11") << kRed << "finishedBgRadialGradColor"
                                            << "#ff0000";
        QTest::addRow("9 radial gradient untouched") << QByteArray("newColor9") << kRed << "mouseoverBgGradColor"
                                                     << "rgba(255, 0, 0, 255 ) ";
        QTest::addRow("12 both: vertical") << QByteArray("newColor12") << kGreen << "lineHighVBgColor"
                                           << "rgba(0, 128, 0, 255 ) ";
        QTest::addRow("12 both: not horizontal") << QByteArray("newColor12") << kGreen << "lineHighHBgColor"
                                                 << "blue";
        QTest::addRow("16 no gradient") << QByteArray("newColor16") << kRed << "highlightBgGradColor" << "gold";
        QTest::addRow("23 background") << QByteArray("newColor23") << kRed << "rainbowBgColor"
                                       << "rgba(255, 0, 0, 255 ) ";
    }

    void commitTexts()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QColor, color);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        auto w = th::makeMainWindow();
        QVERIFY(QMetaObject::invokeMethod(w.get(), slot.constData(), Q_ARG(QColor, color)));
        const strovic::WatchedText *text = named::text(*w, member);
        QVERIFY2(text, qPrintable(member));
        QCOMPARE(*text, expected);
    }

    // The preview letters take the texts with their own leading parts.
    void previewsOfTheTextColours()
    {
        auto w = th::makeMainWindow();
        w->newColor4(kSeeThroughBlue);
        QCOMPARE(w->ui->demoLetter1->styleSheet(),
                 QStringLiteral("background-color: transparent; color: rgba(0, 0, 255, 128 );;font-size: 20pt; "
                                "font-family: Calibri;font-family: Calibri;"));
        w->newColor8(kGreen);
        QCOMPARE(w->ui->demoLetter3_3->styleSheet(),
                 QStringLiteral("background-color: transparent;color: rgba(0, 128, 0, 255 ) ;font-size: 20pt; "
                                "font-family: 'Arial Unicode MS'; font-family: Arial Unicode MS;"));
        w->ui->matchThisCm->setChecked(true);
        w->ui->gamePlayCb->setChecked(true);
        w->newColor29(kRed);
        QCOMPARE(w->ui->matchThis->styleSheet(),
                 QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2'; color: rgba(255, 0, 0, 255 ) ;"));
        QCOMPARE(w->entryFieldTextStyle, QStringLiteral("color: black;"));
    }

    // Once the gradient dialog was opened, the base colour alone changes.
    void gameBoxGradientChosen()
    {
        auto w = th::makeMainWindow();
        w->gamePlayColours.colourChosen = true;
        w->newColor27(kRed);
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("rgba(255, 0, 0, 255 ) "));
        QCOMPARE(w->gamePlayColours.bg.radialColour, QStringLiteral("#ff0000"));
        QCOMPARE(w->gamePlayColours.bg.gradColour, QStringLiteral("white"));
        QCOMPARE(w->gamePlayColours.bg.radialGradColour, QStringLiteral("white"));
    }

    // Only checked groups take a shadow colour, with their swatch.
    void shadowColours()
    {
        auto w = th::makeMainWindow();
        w->newColor26(QColor(0x10, 0x20, 0x30));
        QCOMPARE(w->evenKeyShadow.colour, QStringLiteral("#484848"));
        w->ui->shadowKeys_2->setChecked(true);
        w->newColor26(QColor(0x10, 0x20, 0x30, 100));
        QCOMPARE(w->evenKeyShadow.colour, QStringLiteral("#102030"));
        QCOMPARE(w->ui->textShadowEnglishBgDisplay_2->styleSheet(), QStringLiteral("background-color: #102030;"));
        QCOMPARE(w->oddKeyShadow.colour, QStringLiteral("#484848"));
        w->ui->tsGamePlayBg->setChecked(true);
        w->newColor30(QColor(0xab, 0xcd, 0xef));
        QCOMPARE(w->matchBoxShadow.colour, QStringLiteral("#abcdef"));
        QCOMPARE(w->ui->tsDisplayGpBg->styleSheet(), QStringLiteral("background-color: #abcdef;"));
        QCOMPARE(w->matchFieldShadow.colour, QStringLiteral("#484848"));
    }

    void otherKeysTakeTheLatinColour()
    {
        auto w = th::makeMainWindow();
        w->englishTextStyle = QStringLiteral("color: red;");
        w->otherKeys();
        for (QWidget *label : {static_cast<QWidget *>(w->ui->labelTab), static_cast<QWidget *>(w->ui->underscore_right),
                               static_cast<QWidget *>(w->ui->labelShiftRight)})
            QCOMPARE(label->styleSheet(), QStringLiteral("color: red;"));
    }

    // Closing the window closes every dialog; an open one is cancelled,
    // and colours accepted before, also in a dialog of the same region that
    // was accepted while this one stayed open, are kept.
    void closingTheWindowKeepsAcceptedColours()
    {
        auto w = th::makeMainWindow();
        openDialog(w.get(), 27);
        dialog(w.get(), 27).setCurrentColor(kRed);
        dialog(w.get(), 27).accept();
        openDialog(w.get(), 27);
        w->gamePlayColours.colourChosen = true;
        openDialog(w.get(), 28);
        dialog(w.get(), 28).setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog(w.get(), 28).accept();
        const QMap<QString, QString> accepted = allSheets(w.get());
        openDialog(w.get(), 6);
        dialog(w.get(), 6).setCurrentColor(kGreen);
        dialog(w.get(), 27).setCurrentColor(kGreen);

        QCloseEvent close;
        QCoreApplication::sendEvent(w.get(), &close);
        QVERIFY(close.isAccepted());
        for (const QColorDialog &d : w->colorDialogs)
            QVERIFY(!d.isVisible());
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("rgba(255, 0, 0, 255 ) "));
        QCOMPARE(w->gamePlayColours.bg.gradColour, QStringLiteral("rgba(17, 34, 51, 255 ) "));
        const QStringList changed = differences(accepted, allSheets(w.get()));
        TH_VERIFY2(changed.isEmpty(), changed.join(QLatin1Char('\n')));
    }

    // Closing the options frame closes the dialogs the same way.
    void closingTheOptionsFrameKeepsAcceptedColours()
    {
        auto w = th::makeMainWindow();
        openDialog(w.get(), 27);
        dialog(w.get(), 27).setCurrentColor(kRed);
        dialog(w.get(), 27).accept();
        const QString box = w->ui->leMatchBg->styleSheet();
        openDialog(w.get(), 27);
        w->ui->borderGamePlay->setChecked(true);
        dialog(w.get(), 27).setCurrentColor(kGreen);
        w->hideFrame();
        QVERIFY(!dialog(w.get(), 27).isVisible());
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("rgba(255, 0, 0, 255 ) "));
        QCOMPARE(w->gamePlayColours.border.colour, QStringLiteral("black"));
        QCOMPARE(w->ui->leMatchBg->styleSheet(), box);
    }

    // A Cancel that reaches a dialog never opened has no colour to give
    // back and changes nothing on screen.
    void cancelOfAnUnopenedDialogChangesNothing()
    {
        auto w = th::makeMainWindow();
        const QMap<QString, QString> before = allSheets(w.get());
        w->color27Rejected();
        const QStringList changed = differences(before, allSheets(w.get()));
        TH_VERIFY2(changed.isEmpty(), changed.join(QLatin1Char('\n')));
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("white"));
    }

    // The key background pointed while the brush paints backgrounds shows
    // in the brush's preview, not in the sample key of the "A key's map"
    // panel, and its OK does not restyle that sample: the sample keeps the
    // form's look, whether the brush's dialog was pointed and cancelled or
    // not.
    void okOfTheKeyBackgroundUnderTheBrushLeavesTheSampleKey_data()
    {
        QTest::addColumn<bool>("brushPointed");
        QTest::newRow("brush not pointed") << false;
        QTest::newRow("brush pointed and cancelled") << true;
    }

    void okOfTheKeyBackgroundUnderTheBrushLeavesTheSampleKey()
    {
        QFETCH(bool, brushPointed);
        auto w = th::makeMainWindow();
        const QString formLook = QStringLiteral("background-color:  black;\n\n ");
        QCOMPARE(w->ui->aKeysMap5->styleSheet(), formLook);
        openDialog(w.get(), 3);
        w->ui->rainbowBackground->click();
        QVERIFY(dialog(w.get(), 23).isVisible());
        dialog(w.get(), 3).setCurrentColor(kGreen);
        if (brushPointed)
            dialog(w.get(), 23).setCurrentColor(kRed);
        dialog(w.get(), 3).accept();
        dialog(w.get(), 23).reject();
        QCOMPARE(w->ui->aKeysMap5->styleSheet(), formLook);
    }

    // allRise shows nothing and leaves hidden dialogs hidden.
    void allRiseShowsNothing()
    {
        auto w = th::makeMainWindow();
        w->allRise();
        for (const QColorDialog &d : w->colorDialogs)
            QVERIFY(!d.isVisible());
    }
};

STROVIC_TEST_MAIN(TestColoursAcceptCancel)
#include "tst_colours_accept_cancel.moc"
