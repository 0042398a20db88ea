// Cancel of every colour dialog, from every look the window can start from:
// fresh, after each colour preset, after a shadow preset and after a theme
// load. Whatever the dialog was pointed at, Cancel (Escape, the Cancel
// button, or the options frame closing it) leaves every style sheet, every
// slider and spin box and every member a theme file stores as they were
// when the dialog opened. The rainbow brush's dialogs keep the learner's
// painting. Cancel takes back that dialog's pointing and nothing else: what
// happened meanwhile (another dialog's colour, a preset, a slider, a game,
// a theme opened) stays as if the dialog had never been pointed at.

#include "cancel_steps.h"
#include "form_lookup.h"
#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace {

enum class Start { Fresh, Preset1, Preset2, Preset3, ShadowPreset4, ThemeLoad };
enum class Way { Escape, CancelButton, OptionsFrame };

const char *const kStartNames[] = {"fresh", "colour preset 1", "colour preset 2", "colour preset 3",
                                   "shadow preset 4", "theme load"};
const char *const kWayNames[] = {"Escape", "Cancel button", "options frame"};

const QColor kRed(255, 0, 0);
const QColor kSeeThroughCyan(0, 255, 255, 100);

// Everything Cancel must give back: the window as a learner sees it,
// widget by widget (sheets, texts, values, check states, drop shadows, key
// picture movies), and the texts and numbers of both theme files; with
// saves, both files as a save writes them. (Fonts would need every widget
// polished, which would double this table's time; the Cancel search
// compares them.)
struct Look {
    cs::Look outside;
    QStringList keyboard;
    QStringList paint;
    QList<int> settings;
};

Look lookOf(quorvane &w, bool withSaves = false)
{
    Look look;
    look.outside = cs::lookOf(w, withSaves);
    look.keyboard = tk::keyboardMembers(w);
    look.paint = tk::paintMembers(w);
    look.settings = tk::loadedSettings(w);
    return look;
}

// What differs, for a readable failure: each change once, with the widgets
// or theme lines it touched and both values.
QStringList differences(const Look &before, const Look &after)
{
    const auto withMembers = [](const Look &look) {
        cs::Look all = look.outside;
        for (int i = 0; i < look.keyboard.size(); ++i)
            all.entries.append({QStringLiteral("keyboard theme member"), QStringLiteral("line %1").arg(i + 1),
                                look.keyboard[i]});
        for (int i = 0; i < look.paint.size(); ++i)
            all.entries.append(
                {QStringLiteral("paint theme member"), QStringLiteral("line %1").arg(i + 1), look.paint[i]});
        QStringList settings;
        for (int value : look.settings)
            settings << QString::number(value);
        all.entries.append({QStringLiteral("theme numbers and modes"), QStringLiteral("all"),
                            settings.join(QLatin1Char(' '))});
        return all;
    };
    const QList<cs::Difference> changed = cs::differencesOf(withMembers(before), withMembers(after));
    return changed.isEmpty() ? QStringList() : cs::describe(changed).split(QLatin1Char('\n'));
}

// The look, and both theme files as the window saves them now.
Look lookWithSavesOf(quorvane &w)
{
    return lookOf(w, true);
}

QString joined(const QStringList &lines)
{
    return lines.mid(0, 90).join(QLatin1Char('\n'));
}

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

// The steps of a row (cancel_steps.h); a script the search prints is
// written in them.
using cs::Script;
using cs::Step;
using cs::call;
using cs::cancelOf;
using cs::cancelOther;
using cs::click;
using cs::drag;
using cs::enterKey;
using cs::leaveKey;
using cs::later;
using cs::ok;
using cs::open;
using cs::openKeyboardTheme;
using cs::openPaintTheme;
using cs::pickFont;
using cs::point;
using cs::press;
using cs::saveTheme;
using cs::startGame;
using cs::trial;
using cs::typePass;
using cs::typeRight;
using cs::typeWrong;
using cs::wheelFont;

// A keyboard theme of this test's own, opened.
Step openTheme(const QString *keyboard)
{
    return {[keyboard](quorvane &w) {
        tk::Chooser chooser;
        chooser.answer = *keyboard;
        w.ui->openKeyboard->click();
    }};
}

const QColor kGreen(10, 200, 10);
const QColor kCyan(0, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kPlum(120, 20, 90, 180);

} // namespace

Q_DECLARE_METATYPE(cs::Script)

class TestColoursCancelStates : public QObject
{
    Q_OBJECT

    QTemporaryDir themes;
    QString keyboardTheme;
    QString paintTheme;
    // A keyboard theme whose Latin colour is the red the rows try.
    QString redKeyboardTheme;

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
            chooser.answer = keyboardTheme;
            w->ui->openKeyboard->click();
            chooser.answer = paintTheme;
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
    // The themes of a window with a preset, accepted colours and painted
    // keys: what a learner's saved theme holds.
    void initTestCase()
    {
        cs::makeThemes();
        QVERIFY(themes.isValid());
        keyboardTheme = themes.filePath(QStringLiteral("keyboard.txt"));
        paintTheme = themes.filePath(QStringLiteral("paint.txt"));
        auto w = th::makeMainWindow();
        pressOver(*w, "theme2");
        for (int n : {1, 2, 10}) {
            openDialog(*w, n);
            dialogOf(*w, n).setCurrentColor(QColor(30, 140, 90));
            dialogOf(*w, n).accept();
        }
        w->rainbowColours.bg.sheet = QStringLiteral("background-color: rgb(200, 0, 120);");
        w->rainbowKeyBgSheets.fill(w->rainbowColours.bg.sheet);
        w->rainbowBackgroundOn = true;
        tk::Chooser chooser;
        chooser.answer = keyboardTheme;
        w->ui->saveKeyboard->click();
        chooser.answer = paintTheme;
        w->ui->savePaint->click();
        QVERIFY(QFile::exists(keyboardTheme));
        QVERIFY(QFile::exists(paintTheme));

        redKeyboardTheme = themes.filePath(QStringLiteral("keyboard-red.txt"));
        auto red = th::makeMainWindow();
        openDialog(*red, 1);
        dialogOf(*red, 1).setCurrentColor(kRed);
        dialogOf(*red, 1).accept();
        QCOMPARE(red->englishTextStyle, QStringLiteral("color: rgba(255, 0, 0, 255 );;"));
        chooser.answer = redKeyboardTheme;
        red->ui->saveKeyboard->click();
        QVERIFY(QFile::exists(redKeyboardTheme));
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
                QTest::addRow("dialog %d, %s, %s", n, kStartNames[start], kWayNames[way]) << n << start << way;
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

    // Cancel takes back what its dialog's pointing changed and nothing
    // else: the window ends as it would without that pointing, whatever
    // else was done while the dialog was open.
    void cancelTakesBackOnlyItsOwnPointing_data()
    {
        QTest::addColumn<Script>("script");
        // Two dialogs pointed, the first cancelled, the second accepted:
        // the second keeps its colour, whoever pointed last.
        const QList<QPair<int, int>> pairs{{13, 2}, {27, 14}, {19, 3}, {14, 1}, {3, 14}, {14, 3},
                                           {10, 11}, {11, 10}, {26, 30}, {1, 2}, {6, 17}, {29, 27}};
        for (const auto &[a, b] : pairs) {
            QTest::addRow("%d cancelled, then %d accepted", a, b)
                << Script{open(a), trial(a, kRed), open(b), point(b, kGreen), cancelOf(a), ok(b)};
            QTest::addRow("%d pointed before and after %d, then cancelled; %d accepted", a, b, b)
                << Script{open(a), open(b), trial(a, kRed), point(b, kGreen), trial(a, kPlum), cancelOf(a), ok(b)};
            QTest::addRow("%d accepted, then %d cancelled", a, b)
                << Script{open(a), point(a, kGreen), open(b), trial(b, kRed), ok(a), cancelOf(b)};
            QTest::addRow("%d pointed between two colours of %d, then cancelled; %d accepted", b, a, a)
                << Script{open(a), point(a, kGreen), open(b), trial(b, kRed), point(a, kPlum), cancelOf(b), ok(a)};
        }
        QTest::addRow("colour preset 3 clicked after pointing at the key background")
            << Script{open(3), trial(3, kRed), press("theme3"), cancelOf(3)};
        QTest::addRow("pointing at the key background after colour preset 3")
            << Script{open(3), press("theme3"), trial(3, kRed), cancelOf(3)};
        QTest::addRow("shadow preset 2 while the Latin colour is open")
            << Script{open(1), trial(1, kRed), call("shadowTh2"), cancelOf(1)};
        QTest::addRow("border width dragged to 6 while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), drag("sliderBorderWidth1", 6), cancelOf(13)};
        QTest::addRow("border width dragged to 6 while the key background is open")
            << Script{open(3), trial(3, kRed), drag("sliderBorderWidth1", 6), cancelOf(3)};
        QTest::addRow("strict chosen while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), click("strict"), cancelOf(13)};
        QTest::addRow("round keys while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), drag("sliderKeyShape", 1), cancelOf(13)};
        QTest::addRow("round keys while the key background is open")
            << Script{open(3), trial(3, kRed), drag("sliderKeyShape", 1), cancelOf(3)};
        QTest::addRow("Latin shadows on while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), click("textShadowEnglish"), cancelOf(13)};
        QTest::addRow("Latin shadows on while the shadow colour is open")
            << Script{open(26), trial(26, kRed), click("textShadowEnglish"), cancelOf(26)};
        QTest::addRow("keyboard theme opened while the wallpaper colour is open")
            << Script{open(13), trial(13, kRed), openTheme(&keyboardTheme), cancelOf(13)};
        QTest::addRow("keyboard theme opened while the key background is open")
            << Script{open(3), trial(3, kRed), openTheme(&keyboardTheme), cancelOf(3)};
        QTest::addRow("three letters typed while the wallpaper colour is open")
            << Script{startGame(), open(13), trial(13, kRed), typeRight(3), cancelOf(13)};
        QTest::addRow("three letters typed while the Russian colour is open")
            << Script{startGame(), typeRight(2), open(2), trial(2, kRed), typeRight(3), cancelOf(2)};
        QTest::addRow("three letters typed while the finished colour is open")
            << Script{startGame(), open(10), trial(10, kRed), typeRight(3), cancelOf(10)};
        QTest::addRow("colour tab switched while the key background is open")
            << Script{open(3), trial(3, kRed), press("labelTab2"), cancelOf(3)};
        QTest::addRow("start guide going on while the wallpaper colour is open")
            << Script{call("demo"), later(3600), open(13), trial(13, kRed), later(3500), cancelOf(13)};
        QTest::addRow("the brush target clicked twice while its dialog is open")
            << Script{press("theme2"), click("rainbowBackground"), trial(23, kRed), click("rainbowBackground"),
                      trial(23, kPlum), cancelOf(23)};
        QTest::addRow("the letter brush target while the Latin colour is open")
            << Script{open(1), point(1, kGreen), click("rainbowEnglish"), trial(23, kRed), cancelOf(23), ok(1)};
        // Closing the options frame cancels the open dialog and does its
        // own part as with no dialog open.
        QTest::addRow("options frame closed with the wallpaper colour open")
            << Script{call("showFrame"), {[](quorvane &w) { openDialog(w, 13); }, true}, trial(13, kRed),
                      call("hideFrame")};
        // A key painted with a brush that its entry holds already.
        QTest::addRow("a key painted after colour preset 1")
            << Script{press("theme1"), click("rainbowBackground"), enterKey("shield8"), cancelOf(23)};

        // Something redraws what the dialog's tried colour reaches between
        // two tries of it: Cancel takes the redrawn widgets back too.
        const auto twoTries = [](int n, Script between, Script before = {}) {
            Script script = std::move(before);
            script.push_back(open(n));
            script.push_back(trial(n, kRed));
            script.insert(script.end(), between.begin(), between.end());
            script.push_back(trial(n, kCyan));
            script.push_back(cancelOf(n));
            return script;
        };
        QTest::addRow("Russian colour tried around the Latin display")
            << twoTries(2, {call("displayEnglish")});
        QTest::addRow("Russian colour tried around three letters typed")
            << twoTries(2, {typeRight(3)}, {startGame()});
        QTest::addRow("Russian colour tried around an upper-case font")
            << twoTries(2, {pickFont("fontComboBoxUppercase")});
        QTest::addRow("Latin colour tried around display None then Both")
            << twoTries(1, {call("displayNone"), call("displayBoth")});
        QTest::addRow("Russian colour tried around a game started and three letters typed")
            << twoTries(2, {startGame(), typeRight(3)});
        QTest::addRow("Russian colour tried around three letters of a reverse game")
            << twoTries(2, {typeRight(3)}, {startGame("Reverse")});
        QTest::addRow("key background tried around a fade and two letters")
            << twoTries(3, {click("fadeOut"), typeRight(2), later(3000)}, {startGame()});
        QTest::addRow("key background tried around a fade and two letters of a reverse game")
            << twoTries(3, {click("fadeOut"), typeRight(2), later(3000)}, {startGame("Reverse")});
        QTest::addRow("key gradient tried around an explosion and two letters")
            << twoTries(14, {click("explosion"), typeRight(2), later(3000)}, {startGame()});
        QTest::addRow("key gradient tried around an explosion and two letters of a reverse game")
            << twoTries(14, {click("explosion"), typeRight(2), later(3000)}, {startGame("Reverse")});
        QTest::addRow("key background tried around a fade chosen, a game started and two letters")
            << twoTries(3, {click("fadeOut"), startGame(), typeRight(2), later(3000)});
        QTest::addRow("key gradient tried around an explosion chosen, a game started and two letters")
            << twoTries(14, {click("explosion"), startGame(), typeRight(2), later(3000)});
        QTest::addRow("key background tried around a key hovered and left")
            << twoTries(3, {enterKey("shield12"), leaveKey("shield12")});
        for (int n : {10, 11, 20, 16, 29}) {
            QTest::addRow("dialog %d tried around three letters typed", n) << twoTries(n, {typeRight(3)}, {startGame()});
            QTest::addRow("dialog %d tried around a game started and three letters typed", n)
                << twoTries(n, {startGame(), typeRight(3)});
        }
        QTest::addRow("Latin colour tried, then a Latin font")
            << Script{open(1), trial(1, kRed), pickFont("fontComboBoxEnglish"), cancelOf(1)};
        QTest::addRow("Latin colour tried, then a keyboard theme")
            << Script{open(1), trial(1, kRed), openTheme(&keyboardTheme), cancelOf(1)};
        QTest::addRow("Latin colour tried, then a keyboard theme holding that colour")
            << Script{open(1), trial(1, kRed), openTheme(&redKeyboardTheme), cancelOf(1)};
        for (int other : {16, 15, 19})
            QTest::addRow("Latin highlight tried, %d accepted, then cancelled", other)
                << Script{open(25), open(other), trial(25, kBlue), ok(other), cancelOf(25)};
        for (int keys : {3, 14})
            QTest::addRow("dialog %d pointed in a game, Russian colour tried and cancelled, %d accepted", keys, keys)
                << Script{startGame(), typeRight(2), open(keys), point(keys, kGreen), open(2), trial(2, kRed),
                          cancelOf(2), ok(keys)};
        QTest::addRow("key background accepted while the brush is open, brush cancelled")
            << Script{open(3), click("rainbowBackground"), point(3, kGreen), trial(23, kRed), ok(3), cancelOf(23)};
        // Another dialog's pointing writes what this dialog's pointing had
        // written already: the item is that dialog's from then on.
        QTest::addRow("key background tried, the key gradient pointed at the same colour and accepted")
            << Script{open(3), trial(3, kRed), open(14), point(14, kRed), ok(14), cancelOf(3)};
        // A preset between two tries: Cancel gives back what the preset set,
        // to the members a saved theme writes.
        QTest::addRow("key background tried around colour preset 2") << twoTries(3, {press("theme2")});
        QTest::addRow("Latin colour tried around colour preset 3") << twoTries(1, {press("theme3")});
        QTest::addRow("key gradient tried around colour preset 1") << twoTries(14, {press("theme1")});
        QTest::addRow("shadow colour tried around shadow preset 2")
            << twoTries(26, {call("shadowTh2")}, {click("shadowKeys_2")});
        QTest::addRow("key background tried around shadow preset 4") << twoTries(3, {call("shadowTh4")});

        // The same with a single try: the dialog pointed at once, then the
        // action, then Cancel.
        const auto oneTry = [](int n, Script after, Script before = {}) {
            Script script = std::move(before);
            script.push_back(open(n));
            script.push_back(trial(n, kRed));
            script.insert(script.end(), after.begin(), after.end());
            script.push_back(cancelOf(n));
            return script;
        };
        // A colour preset clicked, or a paint theme opened, while the game
        // boxes' colours are tried: the boxes take the preset's look.
        for (int n : {27, 28}) {
            const char *name = n == 27 ? "game play background" : "game play gradient";
            for (const char *preset : {"theme1", "theme2", "theme3"}) {
                QTest::addRow("%s tried around colour preset %c", name, preset[5]) << twoTries(n, {press(preset)});
                QTest::addRow("%s tried once, then colour preset %c", name, preset[5]) << oneTry(n, {press(preset)});
            }
            QTest::addRow("%s tried around a paint theme", name) << twoTries(n, {openPaintTheme("preset 1")});
            QTest::addRow("%s tried once, then a paint theme", name) << oneTry(n, {openPaintTheme("preset 1")});
        }
        QTest::addRow("Russian colour tried around a wheel step of the lower-case font")
            << twoTries(2, {wheelFont("fontComboBoxLowercase")}, {click("menuFonts")});
        QTest::addRow("Russian colour tried once, then a wheel step of the lower-case font")
            << oneTry(2, {wheelFont("fontComboBoxLowercase")}, {click("menuFonts")});
        for (int n : {16, 19}) {
            QTest::addRow("highlight dialog %d tried around Stop", n) << twoTries(n, {click("stop")}, {startGame()});
            QTest::addRow("highlight dialog %d tried once, then Stop", n) << oneTry(n, {click("stop")}, {startGame()});
            QTest::addRow("highlight dialog %d tried around Start and Stop", n)
                << twoTries(n, {click("start"), click("stop")}, {startGame()});
        }
        // The game-play shadows on: the game fields wear the tried shadow
        // colour while it is tried, and no longer once it is cancelled.
        const Script gamePlayShadows{click("tsGamePlayText"), click("tsGamePlayBg"), click("tsGamePlayText_2")};
        Script gamePlayShadowsInAGame = gamePlayShadows;
        gamePlayShadowsInAGame.push_back(startGame());
        QTest::addRow("game play shadow tried around a game started") << twoTries(30, {startGame()}, gamePlayShadows);
        QTest::addRow("game play shadow tried once, then a game started")
            << oneTry(30, {startGame()}, gamePlayShadows);
        QTest::addRow("game play shadow tried around two letters typed")
            << twoTries(30, {typeRight(2)}, gamePlayShadowsInAGame);
        QTest::addRow("game play shadow tried around Start and Stop")
            << twoTries(30, {click("start"), click("stop")}, gamePlayShadows);
        // A highlight colour tried in a game with both highlights on, while
        // the key background is pointed at and accepted.
        for (int n : {15, 25}) {
            const Script highlights{startGame(), typeRight(2), click("goldenHighlight"), click("lineHighlight")};
            QTest::addRow("highlight dialog %d tried around the key background accepted, in a game", n)
                << twoTries(n, {open(3), point(3, kGreen), ok(3)}, highlights);
            QTest::addRow("highlight dialog %d tried once, the key background accepted, in a game", n)
                << oneTry(n, {open(3), point(3, kGreen), ok(3)}, highlights);
        }
        QTest::addRow("Russian game play colour tried around a paint theme")
            << twoTries(29, {openPaintTheme("preset 2 shadow 2")});
        QTest::addRow("Russian game play colour tried once, then a paint theme")
            << oneTry(29, {openPaintTheme("preset 2 shadow 2")});
        // A swap of the region's two colours while one of them is tried.
        const QList<QPair<int, int>> swaps{{14, 1}, {19, 4}, {20, 5}, {21, 6}, {22, 7}, {28, 27},
                                           {9, 3},  {13, 7}, {16, 4}, {17, 2}, {18, 3}};
        for (const auto &[n, region] : swaps) {
            const QByteArray swap = "swapGradient" + QByteArray::number(region);
            QTest::addRow("dialog %d tried around %s", n, swap.constData()) << twoTries(n, {click(swap)});
            QTest::addRow("dialog %d tried once, then %s", n, swap.constData()) << oneTry(n, {click(swap)});
        }
        // The same where the tried colour shows only in the radial type.
        for (const auto &[n, region] : swaps) {
            if (n != 9 && n != 13 && n != 16 && n != 17 && n != 18)
                continue;
            const QByteArray swap = "swapGradient" + QByteArray::number(region);
            QTest::addRow("dialog %d tried around %s, then the radial type", n, swap.constData())
                << twoTries(n, {click(swap), drag("hoSlider" + QByteArray::number(region), 4)});
        }
        // The finished colours tried around letters of a reverse game (the
        // forward rows are above).
        for (int n : {11, 20, 10}) {
            QTest::addRow("dialog %d tried around two letters of a reverse game", n)
                << twoTries(n, {typeRight(2)}, {startGame("Reverse")});
            QTest::addRow("dialog %d tried once, then two letters of a reverse game", n)
                << oneTry(n, {typeRight(2)}, {startGame("Reverse")});
            QTest::addRow("dialog %d tried around two letters of an upper-case reverse game", n)
                << twoTries(n, {typeRight(2)}, {startGame("Reverse", "Consonants")});
        }
        // The key pictures chosen in a game with the golden highlight on.
        for (int n : {3, 2, 16, 19})
            QTest::addRow("dialog %d tried around the key pictures chosen, in a game", n)
                << twoTries(n,
                            {click("radioHighlight"), click("radioKittyWalk"), click("radioKeys"), click("radioSnow")},
                            {startGame(), click("goldenHighlight")});

        // Found by tst_colours_cancel_search on the way, each as it shrank.
        // The dialog tried at a colour, then at the one it started from: the
        // widgets its second try drew are as they were, in every world.
        QTest::addRow("highlight gradient tried, then at its own colour again, after shadow preset 2")
            << Script{open(19), call("shadowTh2"), trial(19, QColor(164, 232, 135, 128)),
                      trial(19, QColor(255, 215, 0)), cancelOf(19)};
        QTest::addRow("game play shadow tried, then at its own colour again")
            << Script{click("tsGamePlayText_2"), open(30), trial(30, QColor(243, 165, 238, 237)),
                      trial(30, QColor(72, 72, 72)), cancelOf(30)};
        QTest::addRow("brush tried around shadow presets 1 and 3, the brush's gradient swapped")
            << Script{click("swapGradient8"), click("rainbowBackground"), trial(23, QColor(123, 252, 137)),
                      call("shadowTh1"), trial(23, QColor(0, 0, 0)), call("shadowTh3"),
                      trial(23, QColor(113, 196, 249, 89)), cancelOf(23)};
        QTest::addRow("brush tried around shadow preset 3 after a keyboard theme")
            << Script{click("rainbowBackground"), openKeyboardTheme("red latin"), trial(23, QColor(87, 193, 142, 92)),
                      call("shadowTh3"), trial(23, QColor(0, 0, 255)), cancelOf(23)};
        QTest::addRow("brush gradient tried around shadow preset 3 after colour preset 1 and shadow preset 2")
            << Script{call("rainbowBackgroundGradient"), press("theme1"), call("shadowTh2"),
                      trial(24, QColor(115, 115, 115)), call("shadowTh3"), trial(24, QColor(0, 255, 255)),
                      cancelOf(24)};
        // The fades of a pass's end, a colour tried while they run: both
        // runs must move them by the test's clock alone.
        QTest::addRow("key press Russian colour tried around a pass ended with fades")
            << Script{click("menuFonts"),
                      wheelFont("fontComboBoxUppercase"),
                      open(5),
                      trial(5, QColor(255, 215, 0)),
                      click("swapGradient8"),
                      trial(5, QColor(155, 207, 254, 99)),
                      call("displayEnglish"),
                      startGame("Forward", "All"),
                      typeWrong(1),
                      trial(5, QColor(255, 215, 0)),
                      typeRight(2),
                      click("fadeOutIn"),
                      trial(5, QColor(160, 134, 107, 99)),
                      typePass(),
                      trial(5, QColor(255, 255, 255)),
                      later(800),
                      openPaintTheme("preset 3"),
                      enterKey("shield32"),
                      call("shadowTh1"),
                      trial(5, QColor(255, 255, 255)),
                      open(1),
                      point(1, QColor(0, 255, 255)),
                      point(1, QColor(237, 241, 62, 131)),
                      ok(1),
                      cancelOf(5)};
        // A fixed sheet that happens to read as a member the brush tried:
        // the harness must not take it for a look drawn from the tried
        // colour.
        QTest::addRow("brush on the upper case tried around games, another dialog and the golden highlight")
            << Script{click("rainbowUppercase"),
                      trial(23, QColor(30, 140, 90)),
                      trial(23, QColor(30, 140, 90)),
                      click("swapGradient8"),
                      open(24),
                      point(24, QColor(30, 140, 90)),
                      point(24, QColor(0, 0, 0)),
                      trial(23, QColor(255, 255, 255)),
                      click("fadeOut"),
                      open(13),
                      point(13, QColor(59, 37, 221, 209)),
                      trial(23, QColor(255, 215, 0)),
                      startGame("Forward", "Consonants", true),
                      typeRight(3),
                      startGame("Random", "Various", true),
                      click("goldenHighlight"),
                      cancelOther(13),
                      cancelOther(24),
                      cancelOf(23)};
    }

    void cancelTakesBackOnlyItsOwnPointing()
    {
        QFETCH(Script, script);
        const auto lookAfter = [&](bool withPointing) {
            cs::Clock clock;
            auto w = th::makeMainWindow();
            clock.attach(*w);
            for (const Step &step : script)
                if (withPointing || !step.pointingOnly)
                    step.act(*w);
            const Look look = lookWithSavesOf(*w);
            w.reset();
            return look;
        };
        const Look expected = lookAfter(false);
        const Look actual = lookAfter(true);
        const QStringList changed = differences(expected, actual);
        TH_VERIFY2(changed.isEmpty(), joined(changed));
    }
};

STROVIC_TEST_MAIN(TestColoursCancelStates)
#include "tst_colours_cancel_states.moc"
