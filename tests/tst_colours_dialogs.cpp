// The colour dialogs opened from their swatches, and their live colours:
// what a dialog shows while the learner points at a colour goes at once
// into the region, text or shadow colour it stands for.

#include "harness.h"
#include "member_names.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

namespace {

using Text = QString quorvane::*;

// The colour the tests point at, and its two texts.
const QColor kColour(12, 34, 56, 200);
// The text form the handlers write for kColour: all four channels, a space before the closing
// parenthesis and a trailing space; rows below compare whole strings, so a change in the handlers'
// spacing must be made here too.
const QString kRgba = QStringLiteral("rgba(12, 34, 56, 200 ) ");
// The #rrggbb name of kColour, with its alpha of 200 dropped: 12, 34 and 56 are 0c, 22 and 38 in
// hex; the radial, shadow and swatch members take this form.
const QString kName = QStringLiteral("#0c2238");

QColorDialog &dialogOf(quorvane &w, int number)
{
    // Dialog numbers here count from 1, as the enableColorN slots, the titles and the newColorN
    // slots do, while colorDialogs and savedColors count from 0, so dialog 3 is colorDialogs[2];
    // callers pass numbers from 1 to quorvane::colorDialogCount.
    return w.colorDialogs[number - 1];
}

// Presses `label` as a learner's click does: it is under the mouse and the
// press reaches the main window.
void pressLabel(quorvane &w, const char *label)
{
    // On a failed QVERIFY, Qt Test records the failure and returns from this helper only, so the
    // press is skipped and the calling test goes on to its own checks, which then fail.
    QWidget *swatch = th::find<QWidget>(&w, QString::fromLatin1(label));
    QVERIFY(swatch);
    th::pressAt(&w, swatch);
}

// hide() rather than reject() or accept(), so no Cancel or OK handling runs and the colours a test
// has just checked stay as they are.
void closeDialogs(quorvane &w)
{
    for (QColorDialog &dialog : w.colorDialogs)
        dialog.hide();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds rows to the test of
// the same name; every test builds its own main window with th::makeMainWindow, so no colour, flag
// or open dialog carries from one test to the next.
class TestColoursDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A click on a swatch opens its dialog where it stands, with its title,
    // without blocking the window, and remembers the colour it shows.
    void swatchOpensItsDialog_data()
    {
        // Column names must match the QFETCH names in swatchOpensItsDialog, and each row's values
        // are streamed in this column order.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("position");
        // clang-format off
        const struct { const char *label; int dialog; const char *title; QPoint position; } rows[] = {
            {"colorPickerE",            1,  "English Key",                            {0, 0}},
            {"colorPickerD",            2,  "Russian Key",                            {1000, 0}},
            {"colorPickerBg",           3,  "Key Background",                         {2, 2}},
            {"colorPickerKpE",          4,  "Key Press English",                      {4, 4}},
            {"colorPickerKpD",          5,  "Key Press Russian",                      {996, 4}},
            {"colorPickerKpBg",         6,  "Key Press Background",                   {6, 6}},
            {"colorPickerMoE",          7,  "Mouseover English",                      {8, 8}},
            {"colorPickerMoD",          8,  "Mouseover Russian",                      {992, 8}},
            {"colorPickerMoBg",         9,  "Mouseover Background",                   {10, 10}},
            {"colorPickerF",            10, "Finished Keys",                          {982, 16}},
            {"colorPickerFBg",          11, "Finished Keys Background",               {18, 18}},
            {"colorPickerKeyboard",     12, "ImgBack availiable color picker",        {339, 339}},
            {"colorPickerWallpaper",    13, "Wallpaper Background",                   {20, 20}},
            {"colorPickerGradBottom1",  14, "Key Background Gradient",                {998, 2}},
            {"colorPickerHiD",          15, "Russian Highlight",                      {988, 12}},
            {"colorPickerHiBg",         16, "Highlight Background",                   {14, 14}},
            {"colorPickerGradBottom2",  17, "Keypress Background Gradient",           {994, 6}},
            {"colorPickerGradBottom3",  18, "Mouseover Background Gradient",          {990, 10}},
            {"colorPickerGradBottom4",  19, "Highlight Background Gradient",          {986, 14}},
            {"colorPickerGradBottom5",  20, "ABC Bar Background Gradient",            {984, 18}},
            {"colorPickerGradBottom6",  21, "imgBack availiable Background Gradient", {313, 213}},
            {"colorPickerGradBottom7",  22, "Wallpaper Background Gradient",          {982, 20}},
            {"colorPickerHiE",          25, "English Highlight",                      {12, 12}},
            {"textShadowColorBox",      26, "All Shadow Colors",                      {28, 32}},
            {"colorPicker27",           27, "Game Play Background",                   {26, 30}},
            {"colorPickerGradBottom27", 28, "Game Play Background Gradient",          {976, 30}},
            {"colorPicker29",           29, "Russian Game Play Key",                  {978, 28}},
            {"colorPicker30",           30, "Game Play Shadow",                       {24, 26}},
        };
        // clang-format on
        for (const auto &row : rows)
            QTest::newRow(row.label) << row.label << row.dialog << row.title << row.position;
    }
    // Row colorPickerBg, for example, must show colorDialogs[2] at (2, 2) titled "Key Background"
    // and copy its current colour into savedColors[2].
    void swatchOpensItsDialog()
    {
        QFETCH(QString, label);
        QFETCH(int, dialog);
        QFETCH(QString, title);
        QFETCH(QPoint, position);
        // Showing the window and waiting for it to be exposed gives it a native window, which the
        // windowHandle() checks below need.
        auto w = th::makeMainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A reference, so the checks below see the window's own dialog and not a copy.
        QColorDialog &d = dialogOf(*w, dialog);
        // A colour shown before the opening, which Cancel will put back.
        d.setCurrentColor(QColor(1, 2, 3));
        const QColor shown = d.currentColor();

        // The row label goes back to Latin-1 because pressLabel takes a C string; the labels are
        // plain ASCII object names.
        pressLabel(*w, label.toLatin1().constData());

        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), title);
        // The positions in the table are exact, so opening the dialog must also move it to its own
        // place.
        QCOMPARE(d.pos(), position);
        // savedColors counts from 0, hence dialog - 1: the colour the dialog showed before opening
        // is what Cancel will restore.
        QCOMPARE(w->savedColors[dialog - 1], shown);
        // The option must be set, so the Qt-drawn dialog is used, whose title, position and colour
        // signals the tests read.
        QVERIFY(d.testOption(QColorDialog::DontUseNativeDialog));
        // The window still takes the pointer: no dialog blocks it.
        QVERIFY(!w->windowHandle()->isModal());
        // A dialog that is not application modal leaves input to the main window while it is open.
        QVERIFY(d.windowModality() != Qt::ApplicationModal);
        // With no transient parent the dialog is a separate top-level window, not one tied to the
        // main window.
        QVERIFY(d.windowHandle() && !d.windowHandle()->transientParent());
        // Hidden, so the next row starts with no dialog showing.
        closeDialogs(*w);
    }

    // With one dialog open, a real press on another swatch, through the
    // window system, still opens the other one.
    void windowTakesClicksWhileADialogIsOpen()
    {
        auto w = th::makeMainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // enableColor3 is called as a slot, opening dialog 3 without a click, so it is open before
        // the real click below.
        w->enableColor3();
        QVERIFY(dialogOf(*w, 3).isVisible());
        QWidget *swatch = th::find<QWidget>(w.get(), QStringLiteral("colorPickerE"));
        // The window decides which swatch a press opens by the one under the mouse, so the
        // attribute is set by hand around the click and cleared straight after it.
        swatch->setAttribute(Qt::WA_UnderMouse, true);
        // The click goes to the QWindow, so it passes through the window system's event path
        // rather than straight to a widget.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 5));
        swatch->setAttribute(Qt::WA_UnderMouse, false);
        TH_TRY_VERIFY(dialogOf(*w, 1).isVisible());
        // Dialog 3 staying visible while dialog 1 opens shows the open dialog neither blocked the
        // click nor was closed by it.
        QVERIFY(dialogOf(*w, 3).isVisible());
        closeDialogs(*w);
    }

    // A click on the swatch of a dialog that is open keeps the colour of
    // its opening, not the one only tried out since; the gradient dialog's
    // opening alone stops the base dialog copying into the gradient colour.
    void reopeningAndGradientFlags()
    {
        auto w = th::makeMainWindow();
        // The colour dialog 3 shows before any opening; the check at the second opening compares
        // against it.
        const QColor opening = dialogOf(*w, 3).currentColor();
        w->enableColor3();
        // Trace: the first enableColor3 saves the opening colour; kColour is then only tried out;
        // the second enableColor3, with the dialog still open, must leave savedColors[2] at the
        // opening colour and not change it to kColour.
        dialogOf(*w, 3).setCurrentColor(kColour);
        w->enableColor3();
        QCOMPARE(w->savedColors[2], opening);
        // Guards the check above: were the start colour already kColour, the comparison would pass
        // without proving anything.
        QVERIFY(opening != kColour);

        // colourChosen starts unset, so the base dialog writes both its colour and its gradient
        // colour, as row 3 of regionLiveColour shows.
        QVERIFY(!w->keyColours.colourChosen);
        w->enableColor14();
        QVERIFY(w->keyColours.colourChosen);
        // Cancelling the gradient dialog does not clear the flag: the opening alone set it.
        dialogOf(*w, 14).reject();
        QVERIFY(w->keyColours.colourChosen);
        const QString gradient = w->keyColours.bg.gradColour;
        // With the flag set, dialog 3 writes only the base colour, opaque here: QColor(200, 100,
        // 50) has alpha 255, giving "rgba(200, 100, 50, 255 ) ", while gradColour keeps the value
        // read just before.
        dialogOf(*w, 3).setCurrentColor(QColor(200, 100, 50));
        QCOMPARE(w->keyColours.bg.colour, QStringLiteral("rgba(200, 100, 50, 255 ) "));
        QCOMPARE(w->keyColours.bg.gradColour, gradient);

        // Each row pairs a gradient dialog number with an accessor for the flag it must set; the
        // lambdas capture nothing, so they convert to plain function pointers, and they return
        // references so the live window's flag is read.
        const struct { int dialog; strovic::WatchedFlag &(*flag)(quorvane &); } flags[] = {
            {17, [](quorvane &m) -> strovic::WatchedFlag & { return m.keyPressColours.colourChosen; }},
            {18, [](quorvane &m) -> strovic::WatchedFlag & { return m.mouseoverColours.colourChosen; }},
            {19, [](quorvane &m) -> strovic::WatchedFlag & { return m.highlightColours.colourChosen; }},
            {20, [](quorvane &m) -> strovic::WatchedFlag & { return m.finishedColours.colourChosen; }},
            {21, [](quorvane &m) -> strovic::WatchedFlag & { return m.lineHighGradColorChosen; }},
            {22, [](quorvane &m) -> strovic::WatchedFlag & { return m.wallpaperColours.colourChosen; }},
            {28, [](quorvane &m) -> strovic::WatchedFlag & { return m.gamePlayColours.colourChosen; }},
        };
        for (const auto &row : flags) {
            QVERIFY(!row.flag(*w));
            // Builds the slot name from the number, e.g. "enableColor17"; a name the window lacks
            // makes invokeMethod return false and the flag check then fails.
            QMetaObject::invokeMethod(w.get(), QByteArray("enableColor" + QByteArray::number(row.dialog)).constData());
            // The message carries the dialog number, naming the failing row.
            QVERIFY2(row.flag(*w), QByteArray::number(row.dialog).constData());
        }
        closeDialogs(*w);
    }

    // The rainbow dialogs: 23 remembers its colour for Cancel as the others
    // do (left at a cancelled colour, an OK without pointing would paint
    // with it); 24 takes the title of the brush's target, or keeps its own
    // with neither target checked.
    void rainbowDialogs()
    {
        auto w = th::makeMainWindow();
        // A copy of the whole array, so the comparison below shows that only one slot changed.
        auto saved = w->savedColors;
        w->enableColor23();
        QVERIFY(dialogOf(*w, 23).isVisible());
        QVERIFY(w->rainbowPickerOpen);
        // Opening dialog 23 must store only its own slot, index 22, with the black the dialog
        // shows at start.
        saved[22] = QColor(0, 0, 0);
        QCOMPARE(w->savedColors, saved);

        Ui::quorvane &f = *w->ui;
        // With the border target checked, dialog 24 opens under the border title and saves its
        // shown colour in savedColors[23].
        f.rainbowBorder->setChecked(true);
        w->enableColor24();
        QCOMPARE(dialogOf(*w, 24).windowTitle(), QStringLiteral("Rainbow Border Gradient 2"));
        QVERIFY(w->rainbowColours.colourChosen);
        QVERIFY(w->rainbowGradPickerOpen);
        QCOMPARE(w->savedColors[23], dialogOf(*w, 24).currentColor());
        // English is not one of dialog 24's two targets, so the title set by the previous opening
        // stays.
        f.rainbowEnglish->setChecked(true);
        w->enableColor24();
        QCOMPARE(dialogOf(*w, 24).windowTitle(), QStringLiteral("Rainbow Border Gradient 2"));
        // With the background target checked, the title follows it.
        f.rainbowBackground->setChecked(true);
        w->enableColor24();
        QCOMPARE(dialogOf(*w, 24).windowTitle(), QStringLiteral("Rainbow Background Gradient 2"));
        closeDialogs(*w);
    }

    // Pointing at a colour in a region's dialog: the colour members of the
    // region's chosen target and the sheets built from them, at the start
    // settings (gradient type 1, stop ".5", background targets, the line
    // bars' "Both").
    void regionLiveColour_data()
    {
        // members and expected are parallel lists: members[i] must read expected[i] after the
        // dialog shows kColour.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("expected");

        // The key background sheet at gradient type 1: a vertical linear gradient whose stop 0 is
        // the gradient colour and stop .5 the base colour; dialog 3 writes both while colourChosen
        // is unset, so both stops show kColour.
        const QString keyBg = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) , "
            "stop: .5  rgba(12, 34, 56, 200 ) );");
        QTest::newRow("3 Key Background")
            << 3 << QStringList{"keyBgColor", "keyBgGradColor", "keyBgRadialColor", "keyBgSheet"}
            << QStringList{kRgba, kRgba, "black", keyBg};
        // The gradient dialog writes only the gradient members: the base stays black, the radial
        // gradient takes the name form and the border gradient is left alone.
        QTest::newRow("14 Key Background Gradient")
            << 14 << QStringList{"keyBgColor", "keyBgGradColor", "keyBgRadialGradColor", "keyBorderGradColor"}
            << QStringList{"black", kRgba, kName, "black"};
        QTest::newRow("11 Finished Keys Background")
            << 11
            << QStringList{"finishedBgColor", "finishedBgGradColor", "finishedBgRadialColor", "finishedBgRadialGradColor",
                           "finishedBgSheet"}
            << QStringList{kRgba, kRgba, kName, kName,
                           "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) "
                           ", stop: .5  rgba(12, 34, 56, 200 ) );"};
        // The highlight dialog leaves the radial gradient and border colours at their gold start
        // value.
        QTest::newRow("16 Highlight Background")
            << 16
            << QStringList{"highlightBgColor", "highlightBgGradColor", "highlightBgRadialColor",
                           "highlightBgRadialGradColor", "highlightBorderColor"}
            << QStringList{kRgba, kRgba, kName, "gold", "gold"};
        // Trace of the sheet: stop 0 takes the new gradient colour, kRgba, while stop .5 keeps the
        // key-press base colour, black, which this dialog does not write.
        QTest::newRow("17 Keypress Background Gradient")
            << 17 << QStringList{"keyPressBgGradColor", "keyPressBgRadialGradColor", "keyPressBgColor", "keyPressBgSheet"}
            << QStringList{kRgba, kName, "black",
                           "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) "
                           ", stop: .5  black);"};
        QTest::newRow("18 Mouseover Background Gradient")
            << 18 << QStringList{"mouseoverBgGradColor", "mouseoverBgColor"} << QStringList{kRgba, "gold"};
        QTest::newRow("19 Highlight Background Gradient")
            << 19 << QStringList{"highlightBgGradColor", "highlightBgColor"} << QStringList{kRgba, "gold"};
        // The finished base colour keeps its start grey, rgb(115, 115, 115).
        QTest::newRow("20 ABC Bar Background Gradient")
            << 20 << QStringList{"finishedBgGradColor", "finishedBgRadialGradColor", "finishedBgColor"}
            << QStringList{kRgba, kName, "rgb(115, 115, 115)"};
        // Dialog 21 shows no alpha channel, so the colour it reports is opaque.
        QTest::newRow("21 line bars, Both")
            << 21
            << QStringList{"lineHighVBgGradColor", "lineHighVBgRadialGradColor", "lineHighHBgGradColor", "lineHighVBgSheet"}
            << QStringList{"rgba(12, 34, 56, 255 ) ", kName, "blue",
                           "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 255 ) "
                           ", stop: .5  blue);"};
        // The wallpaper gradient dialog leaves the border gradient transparent and the base white.
        QTest::newRow("22 Wallpaper Background Gradient")
            << 22 << QStringList{"wallpaperBgGradColor", "wallpaperBorderGradColor", "wallpaperBgColor"}
            << QStringList{kRgba, "transparent", "white"};
        // The rainbow brush dialog writes base, gradient and both radial colours, but not the
        // border colour.
        QTest::newRow("23 rainbow brush")
            << 23
            << QStringList{"rainbowBgColor", "rainbowBgGradColor", "rainbowBgRadialColor", "rainbowBgRadialGradColor",
                           "rainbowBorderColor"}
            << QStringList{kRgba, kRgba, kName, kName, "black"};
        QTest::newRow("24 rainbow brush gradient")
            << 24 << QStringList{"rainbowBgGradColor", "rainbowBgRadialGradColor", "rainbowBgColor"}
            << QStringList{kRgba, kName, "black"};
        QTest::newRow("28 Game Play Background Gradient")
            << 28 << QStringList{"gamePlayBgGradColor", "gamePlayBgRadialGradColor", "gamePlayBorderGradColor"}
            << QStringList{kRgba, kName, "black"};
    }
    // The window is never shown: setCurrentColor emits currentColorChanged, which alone runs the
    // dialog's live handler.
    void regionLiveColour()
    {
        QFETCH(int, dialog);
        QFETCH(QStringList, members);
        QFETCH(QStringList, expected);
        auto w = th::makeMainWindow();
        dialogOf(*w, dialog).setCurrentColor(kColour);
        // A name that matches no member reads as "<unknown member>", so the QCOMPARE fails with
        // the bad name in view and nothing is dereferenced.
        for (int i = 0; i < members.size(); ++i)
            QCOMPARE(memberText(*w, members[i]), expected[i]);
    }

    // The key dialogs repaint every key and ABC bar cell; the key-press and
    // highlight dialogs their previews.
    void regionLiveWidgets_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("sheet");
        const QString keyBg = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) , "
            "stop: .5  rgba(12, 34, 56, 200 ) );");
        // Each key and ABC bar cell sheet is "border-radius: 10px;" followed by the region sheet
        // that dialog 3 builds.
        QTest::newRow("3 key A") << 3 << "bg1" << (QStringLiteral("border-radius: 10px;") + keyBg);
        QTest::newRow("3 Spacebar") << 3 << "bgSpacebar" << (QStringLiteral("border-radius: 10px;") + keyBg);
        QTest::newRow("3 ABC bar cell") << 3 << "r1bg" << (QStringLiteral("border-radius: 10px;") + keyBg);
        // Same order as before: stop 0 takes the new gradient colour, and stop .5 keeps the key
        // base colour, black.
        QTest::newRow("14 key A") << 14 << "bg1"
                                  << QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, "
                                                    "x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) , stop: .5  black);");
        // The key-press preview appends a no-border part after the region sheet.
        QTest::newRow("17 key press preview")
            << 17 << "demoLetterCenterBG"
            << QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                              "rgba(12, 34, 56, 200 ) , stop: .5  black);border-style:none; border-width:0px;  "
                              "border-color: transparent;");
        // The highlight switch ends with its text colour, black.
        QTest::newRow("16 highlight switch")
            << 16 << "goldenHighlight"
            << QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                              "rgba(12, 34, 56, 200 ) , stop: .5  rgba(12, 34, 56, 200 ) );color: black;");
        // The wallpaper sheet has no border-radius part and keeps its white base at stop .5.
        QTest::newRow("22 wallpaper")
            << 22 << "wallpaper"
            << QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(12, 34, 56, 200 ) "
                              ", stop: .5  white);");
    }
    void regionLiveWidgets()
    {
        QFETCH(int, dialog);
        QFETCH(QString, widget);
        QFETCH(QString, sheet);
        auto w = th::makeMainWindow();
        dialogOf(*w, dialog).setCurrentColor(kColour);
        // The whole sheet string is compared, so the order and spacing of its parts are part of
        // what the handlers must keep.
        QCOMPARE(th::find<QWidget>(w.get(), widget)->styleSheet(), sheet);
    }

    // At the centred radial type the key dialog writes the name form only;
    // with the border radio checked it writes the border, never the
    // background.
    void keyBackgroundFormsAndTargets()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // At slider value 4, the centred radial type, only the radial members take the name form;
        // the linear members stay black.
        f.hoSlider1->setValue(4);
        dialogOf(*w, 3).setCurrentColor(kColour);
        QCOMPARE(w->keyColours.bg.radialColour, kName);
        QCOMPARE(w->keyColours.bg.radialGradColour, kName);
        QCOMPARE(w->keyColours.bg.colour, QStringLiteral("black"));
        QCOMPARE(w->keyColours.bg.gradColour, QStringLiteral("black"));

        // Back at type 1, with the border radio checked, the opaque QColor(1, 2, 3) goes as
        // "rgba(1, 2, 3, 255 ) " into both border members, while the background keeps black.
        f.hoSlider1->setValue(1);
        f.borderLeft->setChecked(true);
        dialogOf(*w, 3).setCurrentColor(QColor(1, 2, 3));
        QCOMPARE(w->keyColours.border.colour, QStringLiteral("rgba(1, 2, 3, 255 ) "));
        QCOMPARE(w->keyColours.border.gradColour, QStringLiteral("rgba(1, 2, 3, 255 ) "));
        QCOMPARE(w->keyColours.bg.colour, QStringLiteral("black"));
    }

    // The text colours: the legend dialogs close their rgba text with
    // " );", so their fragments end in two semicolons.
    void textLiveColour_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("sheet");
        // The widget sheet is the transparent background, then the dialog's text fragment ending
        // ");;", then the font family.
        QTest::newRow("1 Latin legend A")
            << 1 << "r1_3" << "background-color: transparent;color: rgba(12, 34, 56, 200 );;font-family: Calibri;";
        QTest::newRow("1 home-row mark") << 1 << "underscore_left" << "color: rgba(12, 34, 56, 200 );;font-family: Calibri;";
        // The preview puts its font size and quoted family between the fragment and the plain
        // family part.
        QTest::newRow("1 preview")
            << 1 << "demoLetter1_2"
            << "background-color: transparent;color: rgba(12, 34, 56, 200 );;font-size: 20pt; font-family: "
               "Calibri;font-family: Calibri;";
        QTest::newRow("2 Russian legend") << 2 << "r1_2" << "color: rgba(12, 34, 56, 200 );;font-family: Arial Unicode MS;";
        QTest::newRow("2 ABC bar letter, upper case")
            << 2 << "r40" << "color: rgba(12, 34, 56, 200 );;font-family: Arial Unicode MS;";
        QTest::newRow("2 lower-case preview")
            << 2 << "demoLetter3_2"
            << "background-color: transparent;color: rgba(12, 34, 56, 200 );;font-size: 20pt; font-family: 'Arial "
               "Unicode MS'; font-family: Arial Unicode MS;";
        // Dialogs 15 and 25 write " ) ;" with a single semicolon, unlike the legend dialogs 1 and
        // 2.
        QTest::newRow("15 highlight lower case")
            << 15 << "demoLetterHiLowD"
            << "background-color: transparent;color: rgba(12, 34, 56, 200 ) ;font-size: 20pt; font-family: 'Arial "
               "Unicode MS'; font-family: Arial Unicode MS;";
        QTest::newRow("25 highlight Latin")
            << 25 << "demoLetterHiE"
            << "background-color: transparent;color: rgba(12, 34, 56, 200 ) ;font-size: 20pt; font-family: "
               "Calibri;font-family: Calibri;";
    }
    void textLiveColour()
    {
        QFETCH(int, dialog);
        QFETCH(QString, widget);
        QFETCH(QString, sheet);
        auto w = th::makeMainWindow();
        dialogOf(*w, dialog).setCurrentColor(kColour);
        QCOMPARE(th::find<QWidget>(w.get(), widget)->styleSheet(), sheet);
    }

    // The stored fragments, from which the sheets above are built: dialog 2 writes both upper and
    // lower case, and dialog 10 adds a leading and a trailing space.
    void textFragments()
    {
        auto w = th::makeMainWindow();
        dialogOf(*w, 1).setCurrentColor(kColour);
        QCOMPARE(w->englishTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 );;"));
        dialogOf(*w, 2).setCurrentColor(kColour);
        QCOMPARE(w->uppercaseTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 );;"));
        QCOMPARE(w->lowercaseTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 );;"));
        dialogOf(*w, 10).setCurrentColor(kColour);
        QCOMPARE(w->finishedTextStyle, QStringLiteral(" color: rgba(12, 34, 56, 200 ) ; "));
        dialogOf(*w, 15).setCurrentColor(kColour);
        QCOMPARE(w->highlightRussianTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 ) ;"));
        dialogOf(*w, 25).setCurrentColor(kColour);
        QCOMPARE(w->highlightEnglishTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 ) ;"));
    }

    // "Both" at start colours both fields; with "Your Entry" and the
    // headers on, the entry caption takes the match field's colour.
    void gamePlayTextColour()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // At the start target, "Both", one colour goes into both the match and the entry field
        // styles.
        dialogOf(*w, 29).setCurrentColor(kColour);
        QCOMPARE(w->matchFieldTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 ) ;"));
        QCOMPARE(w->entryFieldTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 ) ;"));

        // A second, fresh window, so the colours written into the first window do not colour this
        // check.
        auto fresh = th::makeMainWindow();
        Ui::quorvane &g = *fresh->ui;
        g.yourEntryCm->setChecked(true);
        g.gamePlayCb->setChecked(true);
        // With "Your Entry" checked, only the entry field takes the colour; the match field keeps
        // black, and with the headers on, the caption yourEntry shows that black.
        dialogOf(*fresh, 29).setCurrentColor(kColour);
        QCOMPARE(fresh->entryFieldTextStyle, QStringLiteral("color: rgba(12, 34, 56, 200 ) ;"));
        QCOMPARE(fresh->matchFieldTextStyle, QStringLiteral("color: black;"));
        QCOMPARE(g.yourEntry->styleSheet(),
                 QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';color: black;"));
        Q_UNUSED(f);
    }

    // The game-play shadow colour changes only the groups that are on, and
    // puts their shadows on again in it.
    void gamePlayShadowColour()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        // Of the four game-play shadow groups, only the entry box group stays on.
        for (QCheckBox *box : {f.tsGamePlayText, f.tsGamePlayBg, f.tsGamePlayText_2})
            box->setChecked(false);
        f.tsGamePlayBg_2->setChecked(true);
        dialogOf(*w, 30).setCurrentColor(kColour);
        // The group that is on takes the name form and its swatch is repainted with it; the groups
        // that are off keep their start colour, #484848.
        QCOMPARE(w->entryBoxShadow.colour, kName);
        QCOMPARE(f.tsDisplayGpBg_2->styleSheet(), QStringLiteral("background-color: #0c2238;"));
        for (const ShadowGroupState *other : {&w->matchFieldShadow, &w->matchBoxShadow, &w->entryFieldShadow})
            QCOMPARE(other->colour, QStringLiteral("#484848"));
        // The effect on leUserBg is set again in the new colour; QColor parses the name form, so
        // its alpha is 255.
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(f.leUserBg->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->color(), QColor(kName));
        // The text swatch of a group that is off is not repainted.
        QVERIFY(!f.tsDisplayGpText->styleSheet().contains(kName));
    }

    // "All Shadow Colors" recolours the swatches of the groups that are on,
    // without alpha, and leaves the shadows on screen as they are.
    void allShadowColours()
    {
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        const QList<QCheckBox *> boxes = {f.textShadowEnglish, f.textShadowQuorvane, f.textShadowQuorvaneLow,
                                          f.textShadowQuorvaneAbc, f.textShadowQuorvaneLowAbc, f.shadowKeys,
                                          f.shadowKeys_2, f.textShadowQuorvaneAbcBg, f.textShadowQuorvaneLowAbcBg};
        // Of the nine groups, only the English text shadow stays on.
        for (QCheckBox *box : boxes)
            box->setChecked(box == f.textShadowEnglish);
        dialogOf(*w, 26).setCurrentColor(kColour);
        // Only that group and its swatch take the name form; the other groups keep #484848, and no
        // shadow effect is checked, since this dialog leaves them as they are.
        QCOMPARE(w->englishLegendShadow.colour, kName);
        QCOMPARE(f.textShadowEnglishDisplay->styleSheet(), QStringLiteral("background-color: #0c2238;"));
        QCOMPARE(w->uppercaseLegendShadow.colour, QStringLiteral("#484848"));
        QCOMPARE(w->oddKeyShadow.colour, QStringLiteral("#484848"));
    }

    // Every dialog's live handler is connected; accepting dialog 28 runs
    // its handler again with the chosen colour.
    void liveHandlersConnected()
    {
        auto w = th::makeMainWindow();
        // The dialog is opened first, so accepting it takes the path of a real OK.
        w->enableColor28();
        dialogOf(*w, 28).setCurrentColor(kColour);
        // Overwriting the member after the live change shows that the value at the check below
        // comes from accept() running the handler again.
        w->gamePlayColours.bg.gradColour = QStringLiteral("white");
        dialogOf(*w, 28).accept();
        QCOMPARE(w->gamePlayColours.bg.gradColour, kRgba);

        // Dialogs with a region, text or shadow handler; the rest count as connected only when the
        // window has a newColorN slot of its own.
        const QList<int> regionAndText{1, 2, 3, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30};
        for (int n = 1; n <= quorvane::colorDialogCount; ++n) {
            // The key-press, mouse-over, line, wallpaper and game-play base
            // colours have handlers of their own, connected when present.
            const QByteArray own = "newColor" + QByteArray::number(n) + "(QColor)";
            // indexOfSlot takes the normalised signature, e.g. "newColor5(QColor)", and returns -1
            // when no such slot exists.
            const bool expected =
                regionAndText.contains(n) || quorvane::staticMetaObject.indexOfSlot(own.constData()) >= 0;
            // Disconnecting tells whether anything of the window was connected.
            QCOMPARE(QObject::disconnect(&dialogOf(*w, n), SIGNAL(currentColorChanged(QColor)), w.get(), nullptr),
                     expected);
        }
    }

private:
    // named::text maps a member name to its text, or null when the name is unknown; the warning
    // names it in the test log.
    static QString memberText(quorvane &w, const QString &member)
    {
        const strovic::WatchedText *text = named::text(w, member);
        if (!text) {
            qWarning("no member %s", qPrintable(member));
            return QStringLiteral("<unknown member>");
        }
        return *text;
    }
};

STROVIC_TEST_MAIN(TestColoursDialogs)
#include "tst_colours_dialogs.moc"
