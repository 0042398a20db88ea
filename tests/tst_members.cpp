// The main window's members right after construction: the values every
// subsystem relies on before the learner has touched anything.

#include "harness.h"
#include "member_names.h"
#include "quorvane.h"
#include "region_looks.h"
#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

namespace {
// The keys' background: their region's vertical gradient of black.
const QString blackGradient = regionLooks::background(1, 1, "black", "black", ".5");

// Counts the dialogs in colorDialogs that are on screen. The loop binds each one by const
// reference, since a QObject cannot be copied. initialValue expects 0, so building the window must
// not open any dialog.
int visibleColorDialogs(const quorvane &w)
{
    int n = 0;
    for (const QColorDialog &d : w.colorDialogs)
        n += d.isVisible() ? 1 : 0;
    return n;
}

// Counts the held dialogs that have a Qt parent. initialValue expects 0: each dialog lives by
// value inside the window, and a parent would also delete its children in its own destructor.
int parentedColorDialogs(const quorvane &w)
{
    int n = 0;
    for (const QColorDialog &d : w.colorDialogs)
        n += d.parent() ? 1 : 0;
    return n;
}

// Counts the pulseMovies entries that point at the pulseMovieArray slot of the same index. The
// loop stops at the shorter of the list and characterCount, so a list longer than the array is
// never read past its end. An expected 94 means each of the 94 pointers is bound to its own slot,
// in order.
int moviesPointingIntoArray(const quorvane &w)
{
    int n = 0;
    for (int i = 0; i < w.pulseMovies.size() && i < quorvane::characterCount; ++i)
        n += w.pulseMovies.at(i) == &w.pulseMovieArray[i] ? 1 : 0;
    return n;
}

// Counts the true flags in any range that std::begin and std::end accept, such as a plain C array
// or a std::array of bool.
template <class Array>
int countTrue(const Array &flags)
{
    // std::count returns a difference type, and initialValue compares QVariant types before
    // values. The cast to int therefore lets this result match a literal expected 0.
    return int(std::count(std::begin(flags), std::end(flags), true));
}
} // namespace

// Checks the main window's state right after construction. One window, made in initTestCase,
// serves every row, and the checks only read it. The closing test builds and destroys a window of
// its own.
class TestMembers : public QObject
{
    Q_OBJECT

private:
    // The shared window. QtTest runs initTestCase before any _data function, so each data function
    // can read it.
    std::unique_ptr<quorvane> w;

private slots:
    void initTestCase() { w = th::makeMainWindow(); }
    void cleanupTestCase() { w.reset(); }

    void initialValue_data();
    void initialValue();

    void regionSheetMatchesItsColours_data();
    void regionSheetMatchesItsColours();

    void regionColours_data();
    void regionColours();

    void regionShape_data();
    void regionShape();

    void shadowGroup_data();
    void shadowGroup();

    void restingLooksAfterConstruction();

    void caseSplit_data();
    void caseSplit();

    void destroyingClosesOpenColorDialog();
};

// Each row carries the actual value and the expected value as QVariants. initialValue checks that
// both the type and the value agree.
void TestMembers::initialValue_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    // The actual value goes through th::plain before it is wrapped. The expected value is passed
    // already wrapped, so its C++ type decides the QVariant type it must match.
    auto row = [](const char *name, const auto &actual, const QVariant &expected) {
        QTest::newRow(name) << QVariant::fromValue(th::plain(actual)) << expected;
    };
    // A const reference, so building rows cannot change the window that the later tests share.
    const quorvane &m = *w;
    // A field by the name it had before it moved into its region or shadow
    // group (tests/member_names.h).
    auto renamed = [this, &row](const char *name, const auto &expected) {
        // QVariant::fromValue takes the type from the literal: QString(...) stays a QString, false
        // stays a bool and 5 stays an int. Each must match the type that named::value returns, or
        // the row fails on type alone.
        row(name, named::value(*w, name), QVariant::fromValue(expected));
    };

    // Texts whose inner blanks matter.
    renamed("keyPressBorderSheet",
        QString("border-style:none; border-width:0px;  border-color: transparent;"));
    renamed("keyBorderSheet", QString(""));
    // The sheet is compared whole, so every doubled blank and every stop text must match character
    // for character.
    row("selectedTabSheet", m.selectedTabSheet,
        QString("border: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     "
                "fx:0.5,     fy:0.5,stop: 0 gold,      stop: 1 black);background-color: "
                "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold,      stop: 1  "
                "black);font: 10pt 'MS Shell Dlg 2';"));
    row("oddTabSheet", m.oddTabSheet,
        QString("border: none; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';"));
    row("evenTabSheet", m.evenTabSheet,
        QString("border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';"));
    row("oddTabHoverSheet", m.oddTabHoverSheet,
        QString("border: 3px solid purple; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell "
                "Dlg 2';"));
    row("evenTabHoverSheet", m.evenTabHoverSheet,
        QString("border: 3px solid purple; background-color: blue;  font: 10pt 'MS Shell Dlg 2';"));
    // The leading and trailing blanks are part of the expected value. A trimmed field would fail
    // here.
    row("mouseoverLegendFont", m.mouseoverLegendFont, QString(" font: 13.25pt 'arial unicode ms'; "));
    row("mouseoverCellFont", m.mouseoverCellFont, QString(" font: 13.5pt; "));
    row("mouseoverRussianTextStyle", m.mouseoverRussianTextStyle, QString(" color: blue; "));
    row("finishedTextStyle", m.finishedTextStyle, QString(" color: white; "));
    row("uppercaseTextStyle", m.uppercaseTextStyle, QString("color: white;"));
    row("goldKeyPressRussianTextStyle", m.goldKeyPressRussianTextStyle, QString("color: blue;"));
    row("previewHighlightFont", m.previewHighlightFont,
        QString("font-size: 20pt; font-family: 'Arial Unicode MS'; "));
    row("previewEnglishFont", m.previewEnglishFont, QString("font-size: 20pt; font-family: Calibri;"));
    row("uppercaseFontFamily", m.uppercaseFontFamily, QString("font-family: Arial Unicode MS;"));
    // The lower-case font family is empty, which is why restingLooksAfterConstruction expects no
    // font-family on lower-case characters.
    row("lowercaseFontFamily", m.lowercaseFontFamily, QString(""));
    row("gameBoxRadiusPrefix", m.gameBoxRadiusPrefix, QString("border-radius: 10px;"));
    renamed("gamePlayBorderSheet", QString("border: 1px solid #6e6e6e;"));
    row("wallpaperImageSheet", m.wallpaperImageSheet, QString("background-image: url();"));
    row("mouseoverEnglishTextStyle", m.mouseoverEnglishTextStyle, QString(" color: blue; "));
    row("keyPressEnglishTextStyle", m.keyPressEnglishTextStyle, QString("color: blue;"));
    row("goldKeyPressEnglishTextStyle", m.goldKeyPressEnglishTextStyle, QString("color: blue;"));
    row("highlightRussianTextStyle", m.highlightRussianTextStyle, QString("color: black;"));
    row("highlightEnglishTextStyle", m.highlightEnglishTextStyle, QString("color: black;"));
    row("matchFieldTextStyle", m.matchFieldTextStyle, QString("color: black;"));
    row("entryFieldTextStyle", m.entryFieldTextStyle, QString("color: black;"));
    row("lowercaseTextStyle", m.lowercaseTextStyle, QString("color: white;"));
    row("englishFontFamily", m.englishFontFamily, QString("font-family: Calibri;"));
    row("previewRussianFont", m.previewRussianFont, QString("font-size: 20pt; font-family: 'Arial Unicode MS'; "));
    row("keyRadiusPrefix", m.keyRadiusPrefix, QString("border-radius: 10px;"));
    row("abcCellRadiusPrefix", m.abcCellRadiusPrefix, QString("border-radius: 10px;"));
    row("previewRadiusPrefix", m.previewRadiusPrefix, QString("border-radius: 10px;"));
    row("drillLetterRadiusPrefix", m.drillLetterRadiusPrefix, QString("border-radius: 10px;"));

    // Gradient texts, spelt out once (in each region's own texts,
    // region_looks.h) so the builder itself is checked.
    renamed("keyBgSheet", blackGradient);
    // Each region has its own number as the first argument: 5 here, 6 for the column bars and 27
    // for the game play boxes.
    renamed("finishedBgSheet", regionLooks::background(5, 1, "rgb(115, 115, 115)", "rgb(115, 115, 115)", ".5"));
    renamed("lineHighVBgSheet", regionLooks::background(6, 1, "blue", "blue", ".5"));
    renamed("gamePlayBgSheet", regionLooks::background(27, 1, "white", "white", ".5"));
    renamed("highlightBgSheet", regionLooks::background(4, 1, "gold", "gold", ".5"));

    // Rainbow paint: first and last entry of each array.
    row("rainbowLetterTextStyles[0]", m.rainbowLetterTextStyles.front(), QString("color: white;"));
    // The row names give 93 and 53, but the values come from back(). Each row therefore checks
    // whatever the last entry is, whatever the array's length.
    row("rainbowLetterTextStyles[93]", m.rainbowLetterTextStyles.back(), QString("color: white;"));
    row("rainbowEnglishTextStyles[0]", m.rainbowEnglishTextStyles.front(), QString("color: white;"));
    row("rainbowEnglishTextStyles[53]", m.rainbowEnglishTextStyles.back(), QString("color: white;"));
    row("rainbowKeyBgSheets[0]", m.rainbowKeyBgSheets.front(), blackGradient);
    row("rainbowKeyBgSheets[53]", m.rainbowKeyBgSheets.back(), blackGradient);
    row("rainbowKeyBorderSheets[53]", m.rainbowKeyBorderSheets.back(), QString(""));
    row("rainbowUnderscoreRightTextStyle", m.rainbowUnderscoreRightTextStyle, QString("color: white;"));
    // The text "0" and the int 0 on the next rows are different QVariant types. Swapping them
    // would fail the type check even though they look alike.
    row("rainbowBorderOnText", m.rainbowBorderOnText, QString("0"));
    row("rainbowEnglishOnText", m.rainbowEnglishOnText, QString("0"));
    row("rainbowBorderWidthValue", m.rainbowBorderWidthValue, 0);
    row("rainbowGradColorChosenText", m.rainbowGradColorChosenText, QString(""));
    renamed("finishedGradColorChosen", false);
    renamed("finishedGradSwapped", false);
    row("lineHighGradColorChosen", m.lineHighGradColorChosen, false);
    row("lineHighGradSwapped", m.lineHighGradSwapped, false);

    // No timer runs yet: 0 is "no timer", so killing one later is harmless.
    row("blinkTimerId", m.blinkTimerId, 0);
    row("gameClockTimerId", m.gameClockTimerId, 0);
    row("fadeExampleTimerId", m.fadeExampleTimerId, 0);
    row("rotateTimerId", m.rotateTimerId, 0);
    row("pulsateTimerId", m.pulsateTimerId, 0);

    // Numbers of the game and the effects.
    row("reverseIndex", m.reverseIndex, 93);
    // 94 characters in the set. reverseIndex 93 above is the last of their indices, 0..93.
    row("letterSetSize", m.letterSetSize, 94);
    // The length of a random pass. The line-highlight tests cut it to 3 so that a pass ends
    // quickly.
    row("randomPassLength", m.randomPassLength, 200);
    row("keyFlashDuration", m.keyFlashDuration, 300);
    row("animationInterval", m.animationInterval, 50);
    row("randomAnimationInterval", m.randomAnimationInterval, 100);
    row("fadeInDuration", m.fadeInDuration, 1000);
    row("keysImage.fitHeight", m.keysImage.fitHeight, 54);
    renamed("rainbowBorderStopSlider", 5);
    renamed("gamePlayBorderGradType", 1);
    renamed("lowercaseCellBgShadowX", 4);
    renamed("lowercaseLegendShadowY", 2);
    renamed("lowercaseLegendShadowDistance", 4);
    renamed("evenKeyShadowDistance", 0);
    // A float literal. 0.0 would be a double and fail the userType comparison against a float
    // member.
    row("pulsatePhase", m.pulsatePhase, 0.0f);
    row("hintReady", m.hintReady, true);
    row("aKeysMapShown", m.aKeysMapShown, true);
    row("animationEnabled", m.animationEnabled, true);
    row("gameRunning", m.gameRunning, false);

    // Flags kept as text for the theme files.
    row("highlightImage.chosen", m.highlightImage.chosen, QString("0"));
    row("mouseoverImage.chosen", m.mouseoverImage.chosen, QString(""));
    row("theme2BorderPending", m.theme2BorderPending, QString("2"));
    row("keyboardThemeMarker", m.keyboardThemeMarker, QString("0"));
    row("paintThemeMarker", m.paintThemeMarker, QString("1"));
    // The container is copied into a QStringList so that its QVariant type matches the expected
    // list: ten tabs, the first marked "1" and the other nine "0".
    row("tabSelected", QStringList(m.tabSelected.begin(), m.tabSelected.end()),
        QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"});

    // Sounds.
    const QString silence(":/new/prefix1/silence.wav");
    row("silenceSound", m.silenceSound, silence);
    row("keySound", m.keySound, silence);
    row("pulseSound", m.pulseSound, silence);
    // Converted to QStringList for the same type match. Each list starts with the one silence
    // file.
    row("uploadedAudio", QStringList(m.uploadedAudio), QStringList{silence});
    row("uploadedAudioPulse", QStringList(m.uploadedAudioPulse), QStringList{silence});

    // Objects held by value and the pointers into them.
    row("pulseMovies count", m.pulseMovies.size(), 94);
    // 94 means that every movie pointer targets its own array slot.
    row("pulseMovies into pulseMovieArray", moviesPointingIntoArray(m), 94);
    row("pulseMovieArray[93] file", m.pulseMovieArray[93].fileName(), QString(""));
    // Neither visible nor parented: see the two counting helpers above.
    row("colorDialogs visible", visibleColorDialogs(m), 0);
    row("colorDialogs with parent", parentedColorDialogs(m), 0);
    row("colorDialogAccepted set", countTrue(m.colorDialogAccepted), 0);
    row("isKeyPressed set", countTrue(m.isKeyPressed), 0);
    row("characterExploding set", countTrue(m.characterExploding), 0);
    // The start screen, a child of the main window; the four information
    // windows are made when the learner first opens them.
    row("openingWin", QVariant(m.openingWin && m.openingWin->parentWidget() == &m), true);
    // Turns a pointer into a bool QVariant, so a null window compares equal to the expected false.
    const auto made = [](const QWidget *w) { return QVariant(w != nullptr); };
    row("selfExploreWin made", made(m.selfExploreWin), false);
    row("exploreWorldWin made", made(m.exploreWorldWin), false);
    row("aboutWin made", made(m.aboutWin), false);
    row("instructionsWin made", made(m.instructionsWin), false);
    // Minimum and maximum are the same size, so the window cannot be resized.
    row("window minimum size", m.minimumSize(), QSize(1211, 695));
    row("window maximum size", m.maximumSize(), QSize(1211, 695));
}

// The type is compared first, so a value of the wrong type fails on its own line even where the
// two might compare equal after conversion.
void TestMembers::initialValue()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

// Each region's built background must be the gradient of its own colours
// in the region's own texts: the colour pages rebuild it from these parts,
// and a mismatch would show as a jump the first time the learner touches a
// slider. A region that draws the vertical type its own way starts in it.
void TestMembers::regionSheetMatchesItsColours_data()
{
    // Columns are in the order region, sheet, gradient colour, stop, base colour. The test
    // reorders them for the builder.
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("gradColor");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("baseColor");
    const quorvane &m = *w;
    QTest::newRow("keys") << 1 << m.keyColours.bg.sheet << m.keyColours.bg.gradColour << m.keyColours.stop << m.keyColours.bg.colour;
    QTest::newRow("keypress") << 2 << m.keyPressColours.bg.sheet << m.keyPressColours.bg.gradColour << m.keyPressColours.stop
                              << m.keyPressColours.bg.colour;
    QTest::newRow("mouseover") << 3 << m.mouseoverColours.bg.sheet << m.mouseoverColours.bg.gradColour
                               << m.mouseoverColours.stop << m.mouseoverColours.bg.colour;
    QTest::newRow("highlight") << 4 << m.highlightColours.bg.sheet << m.highlightColours.bg.gradColour
                               << m.highlightColours.stop << m.highlightColours.bg.colour;
    QTest::newRow("finished") << 5 << m.finishedColours.bg.sheet << m.finishedColours.bg.gradColour << m.finishedColours.stop
                              << m.finishedColours.bg.colour;
    // Both bar directions use region 6 and share the one lineHighGradStop, unlike the other
    // regions, which hold a stop of their own.
    QTest::newRow("line rows") << 6 << m.lineHighHBg.sheet << m.lineHighHBg.gradColour
                               << m.lineHighGradStop << m.lineHighHBg.colour;
    QTest::newRow("line columns") << 6 << m.lineHighVBg.sheet << m.lineHighVBg.gradColour
                                  << m.lineHighGradStop << m.lineHighVBg.colour;
    QTest::newRow("wallpaper") << 7 << m.wallpaperColours.bg.sheet << m.wallpaperColours.bg.gradColour
                               << m.wallpaperColours.stop << m.wallpaperColours.bg.colour;
    QTest::newRow("rainbow") << 8 << m.rainbowColours.bg.sheet << m.rainbowColours.bg.gradColour << m.rainbowColours.stop
                             << m.rainbowColours.bg.colour;
    // The game play region is numbered 27, not 9. The number is taken as written.
    QTest::newRow("game play") << 27 << m.gamePlayColours.bg.sheet << m.gamePlayColours.bg.gradColour
                               << m.gamePlayColours.stop << m.gamePlayColours.bg.colour;
}

void TestMembers::regionSheetMatchesItsColours()
{
    QFETCH(int, region);
    QFETCH(QString, sheet);
    QFETCH(QString, gradColor);
    QFETCH(QString, stop);
    QFETCH(QString, baseColor);
    // The builder takes region, 1, base colour, gradient colour, stop. That order differs from the
    // data columns, so a mix-up of arguments here would fail every row.
    QCOMPARE(sheet, regionLooks::background(region, 1, baseColor, gradColor, stop));
}

// The colours of every region, plain and radial: the sheet check above only
// proves a sheet agrees with its own colours, not that the colours are right.
void TestMembers::regionColours_data()
{
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");
    const quorvane &m = *w;
    // base, gradient, border, border gradient, stop text
    const QString gray("rgb(115, 115, 115)");
    // The keys start with all four colours black and the stop text ".5".
    QTest::newRow("keys") << QStringList{m.keyColours.bg.colour, m.keyColours.bg.gradColour, m.keyColours.border.colour, m.keyColours.border.gradColour,
                                         m.keyColours.stop}
                          << QStringList{"black", "black", "black", "black", ".5"};
    QTest::newRow("keypress") << QStringList{m.keyPressColours.bg.colour, m.keyPressColours.bg.gradColour, m.keyPressColours.border.colour,
                                             m.keyPressColours.border.gradColour, m.keyPressColours.stop}
                              << QStringList{"black", "black", "black", "black", ".5"};
    QTest::newRow("mouseover") << QStringList{m.mouseoverColours.bg.colour, m.mouseoverColours.bg.gradColour, m.mouseoverColours.border.colour,
                                              m.mouseoverColours.border.gradColour, m.mouseoverColours.stop}
                               << QStringList{"gold", "gold", "gold", "gold", ".5"};
    QTest::newRow("highlight") << QStringList{m.highlightColours.bg.colour, m.highlightColours.bg.gradColour, m.highlightColours.border.colour,
                                              m.highlightColours.border.gradColour, m.highlightColours.stop}
                               << QStringList{"gold", "gold", "gold", "gold", ".5"};
    // Only three values here: the finished region has no border colours.
    QTest::newRow("finished") << QStringList{m.finishedColours.bg.colour, m.finishedColours.bg.gradColour, m.finishedColours.stop}
                              << QStringList{gray, gray, ".5"};
    // The two bar directions have backgrounds but no border, so this row lists both backgrounds
    // and the shared stop.
    QTest::newRow("line bars") << QStringList{m.lineHighHBg.colour, m.lineHighHBg.gradColour, m.lineHighVBg.colour,
                                              m.lineHighVBg.gradColour, m.lineHighGradStop}
                               << QStringList{"blue", "blue", "blue", "blue", ".5"};
    QTest::newRow("wallpaper") << QStringList{m.wallpaperColours.bg.colour, m.wallpaperColours.bg.gradColour, m.wallpaperColours.border.colour,
                                              m.wallpaperColours.border.gradColour, m.wallpaperColours.stop}
                               << QStringList{"white", "white", "transparent", "transparent", ".5"};
    QTest::newRow("rainbow") << QStringList{m.rainbowColours.bg.colour, m.rainbowColours.bg.gradColour, m.rainbowColours.border.colour,
                                            m.rainbowColours.border.gradColour, m.rainbowColours.stop}
                             << QStringList{"black", "black", "black", "black", ".5"};
    QTest::newRow("game play") << QStringList{m.gamePlayColours.bg.colour, m.gamePlayColours.bg.gradColour, m.gamePlayColours.border.colour,
                                              m.gamePlayColours.border.gradColour, m.gamePlayColours.stop}
                               << QStringList{"white", "white", "black", "black", ".5"};

    // Radial gradients: background base and gradient, border base and gradient.
    QTest::newRow("keys radial") << QStringList{m.keyColours.bg.radialColour, m.keyColours.bg.radialGradColour, m.keyColours.border.radialColour,
                                                m.keyColours.border.radialGradColour}
                                 << QStringList{"black", "black", "black", "black"};
    QTest::newRow("keypress radial") << QStringList{m.keyPressColours.bg.radialColour, m.keyPressColours.bg.radialGradColour,
                                                    m.keyPressColours.border.radialColour, m.keyPressColours.border.radialGradColour}
                                     << QStringList{"black", "black", "black", "black"};
    QTest::newRow("mouseover radial") << QStringList{m.mouseoverColours.bg.radialColour, m.mouseoverColours.bg.radialGradColour,
                                                     m.mouseoverColours.border.radialColour, m.mouseoverColours.border.radialGradColour}
                                      << QStringList{"gold", "gold", "gold", "gold"};
    QTest::newRow("highlight radial") << QStringList{m.highlightColours.bg.radialColour, m.highlightColours.bg.radialGradColour,
                                                     m.highlightColours.border.radialColour, m.highlightColours.border.radialGradColour}
                                      << QStringList{"gold", "gold", "gold", "gold"};
    QTest::newRow("finished radial") << QStringList{m.finishedColours.bg.radialColour, m.finishedColours.bg.radialGradColour}
                                     << QStringList{gray, gray};
    // Unlike their plain colours, the bars' radial colours start transparent.
    QTest::newRow("line bars radial") << QStringList{m.lineHighHBg.radialColour, m.lineHighHBg.radialGradColour,
                                                     m.lineHighVBg.radialColour, m.lineHighVBg.radialGradColour}
                                      << QStringList{"transparent", "transparent", "transparent", "transparent"};
    // The wallpaper's radial border is gray where its plain border is transparent.
    QTest::newRow("wallpaper radial") << QStringList{m.wallpaperColours.bg.radialColour, m.wallpaperColours.bg.radialGradColour,
                                                     m.wallpaperColours.border.radialColour, m.wallpaperColours.border.radialGradColour,
                                                     m.wallpaperSpareRadialColor, m.wallpaperSpareRadialGradColor}
                                      << QStringList{"white", "white", gray, gray, "white", "white"};
    QTest::newRow("rainbow radial") << QStringList{m.rainbowColours.bg.radialColour, m.rainbowColours.bg.radialGradColour,
                                                   m.rainbowColours.border.radialColour, m.rainbowColours.border.radialGradColour}
                                    << QStringList{"black", "black", "black", "black"};
    // The game play's radial border is white where its plain border is black.
    QTest::newRow("game play radial") << QStringList{m.gamePlayColours.bg.radialColour, m.gamePlayColours.bg.radialGradColour,
                                                     m.gamePlayColours.border.radialColour, m.gamePlayColours.border.radialGradColour}
                                      << QStringList{"white", "white", "white", "white"};
}

// Whole lists are compared, so a failure shows every colour of the region at once.
void TestMembers::regionColours()
{
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

// Gradient types, stop-slider positions, border widths and border fragments
// of the seven regions that have them, and every region's two flags. The
// game boxes' resting border is 1 px wide; the other regions have none.
void TestMembers::regionShape_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("borderWidth");
    QTest::addColumn<QString>("expectedBorderWidth");
    QTest::addColumn<QString>("borderSheet");
    QTest::addColumn<QString>("expectedBorderSheet");
    QTest::addColumn<QList<bool>>("flags");
    const quorvane &m = *w;
    // numbers: background type, border type, background stop slider, border stop slider;
    // flags: gradient colour chosen, swapped.
    QTest::newRow("keys") << QList<int>{m.keyColours.bg.type, m.keyColours.border.type, m.keyColours.bg.stopSlider, m.keyColours.border.stopSlider}
                          << m.keyColours.borderWidth << QString("0") << m.keyColours.border.sheet << QString()
                          << QList<bool>{m.keyColours.colourChosen, m.keyColours.swapped};
    // The key-press border sheet must equal keyPressBorderSheet, which initialValue checks under
    // its old name.
    QTest::newRow("keypress") << QList<int>{m.keyPressColours.bg.type, m.keyPressColours.border.type, m.keyPressColours.bg.stopSlider,
                                            m.keyPressColours.border.stopSlider}
                              << m.keyPressColours.borderWidth << QString("0") << m.keyPressColours.border.sheet
                              << QString("border-style:none; border-width:0px;  border-color: transparent;")
                              << QList<bool>{m.keyPressColours.colourChosen, m.keyPressColours.swapped};
    QTest::newRow("mouseover") << QList<int>{m.mouseoverColours.bg.type, m.mouseoverColours.border.type,
                                             m.mouseoverColours.bg.stopSlider, m.mouseoverColours.border.stopSlider}
                               << m.mouseoverColours.borderWidth << QString("0") << m.mouseoverColours.border.sheet << QString()
                               << QList<bool>{m.mouseoverColours.colourChosen, m.mouseoverColours.swapped};
    QTest::newRow("highlight") << QList<int>{m.highlightColours.bg.type, m.highlightColours.border.type,
                                             m.highlightColours.bg.stopSlider, m.highlightColours.border.stopSlider}
                               << m.highlightColours.borderWidth << QString("0") << m.highlightColours.border.sheet << QString()
                               << QList<bool>{m.highlightColours.colourChosen, m.highlightColours.swapped};
    // The wallpaper has a border fragment like the others, even though its plain border colours
    // are transparent.
    QTest::newRow("wallpaper") << QList<int>{m.wallpaperColours.bg.type, m.wallpaperColours.border.type,
                                             m.wallpaperColours.bg.stopSlider, m.wallpaperColours.border.stopSlider}
                               << m.wallpaperColours.borderWidth << QString("0") << m.wallpaperColours.border.sheet << QString()
                               << QList<bool>{m.wallpaperColours.colourChosen, m.wallpaperColours.swapped};
    QTest::newRow("rainbow") << QList<int>{m.rainbowColours.bg.type, m.rainbowColours.border.type, m.rainbowColours.bg.stopSlider,
                                           m.rainbowColours.border.stopSlider}
                             << m.rainbowColours.borderWidth << QString("0") << m.rainbowColours.border.sheet << QString()
                             << QList<bool>{m.rainbowColours.colourChosen, m.rainbowColours.swapped};
    // The game boxes are the only region with a border width of "1". Their sheet equals
    // gamePlayBorderSheet from initialValue.
    QTest::newRow("game play") << QList<int>{m.gamePlayColours.bg.type, m.gamePlayColours.border.type,
                                             m.gamePlayColours.bg.stopSlider, m.gamePlayColours.border.stopSlider}
                               << m.gamePlayColours.borderWidth << QString("1") << m.gamePlayColours.border.sheet
                               << QString("border: 1px solid #6e6e6e;")
                               << QList<bool>{m.gamePlayColours.colourChosen, m.gamePlayColours.swapped};
}

void TestMembers::regionShape()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, borderWidth);
    QFETCH(QString, expectedBorderWidth);
    QFETCH(QString, borderSheet);
    QFETCH(QString, expectedBorderSheet);
    QFETCH(QList<bool>, flags);
    // Every region shares the same numbers: types 1 and 1, stop sliders 5 and 5. This agrees with
    // rainbowBorderStopSlider 5 and gamePlayBorderGradType 1 in initialValue.
    QCOMPARE(numbers, (QList<int>{1, 1, 5, 5}));
    QCOMPARE(borderWidth, expectedBorderWidth);
    QCOMPARE(borderSheet, expectedBorderSheet);
    // Neither flag is set on any region, so the colour pages start from unswapped defaults.
    QCOMPARE(flags, (QList<bool>{false, false}));
}

// The thirteen drop-shadow groups: colour, x and y offsets, distance. The
// groups differ in small ways (2 or 4) that are easy to copy wrongly.
void TestMembers::shadowGroup_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QList<int>>("actual");
    QTest::addColumn<QList<int>>("expected");
    const quorvane &m = *w;
    // The lists are taken by value so that braced lists built by the callers can be passed
    // straight in.
    auto row = [](const char *name, const QString &color, QList<int> actual, QList<int> expected) {
        QTest::newRow(name) << color << actual << expected;
    };
    // x, y and distance of one group.
    auto group = [&row](const char *name, const ShadowGroupState &g, QList<int> expected) {
        // Packs each group as x, y and distance, in that order. The expected lists below follow
        // the same order.
        row(name, g.colour, {g.x, g.y, g.distance}, expected);
    };
    group("Latin legends", m.englishLegendShadow, {4, 4, 4});
    group("upper-case legends", m.uppercaseLegendShadow, {4, 4, 4});
    // The lower-case legends differ from the upper-case legends only in x and y, which are 2
    // instead of 4. This agrees with lowercaseLegendShadowY in initialValue.
    group("lower-case legends", m.lowercaseLegendShadow, {2, 2, 4});
    group("upper-case ABC letters", m.uppercaseCellShadow, {2, 2, 2});
    group("lower-case ABC letters", m.lowercaseCellShadow, {2, 2, 2});
    group("upper-case ABC cells", m.uppercaseCellBgShadow, {2, 2, 2});
    group("lower-case ABC cells", m.lowercaseCellBgShadow, {4, 4, 2});
    group("odd keys", m.oddKeyShadow, {4, 4, 4});
    // Distance 0 for the even keys, against 4 for the odd keys. This agrees with
    // evenKeyShadowDistance 0.
    group("even keys", m.evenKeyShadow, {4, 4, 0});
    group("match field text", m.matchFieldShadow, {4, 4, 4});
    group("match field box", m.matchBoxShadow, {4, 4, 4});
    group("entry field text", m.entryFieldShadow, {4, 4, 4});
    group("entry field box", m.entryBoxShadow, {4, 4, 4});
    // The four trick offsets of both key groups, eight values, all 4. The row carries the odd-key
    // colour only; the group rows above already cover both colours.
    row("tricks of every other key", m.oddKeyShadow.colour,
        {m.oddKeyShadow.trick1X, m.oddKeyShadow.trick1Y, m.oddKeyShadow.trick2X, m.oddKeyShadow.trick2Y,
         m.evenKeyShadow.trick1X, m.evenKeyShadow.trick1Y, m.evenKeyShadow.trick2X, m.evenKeyShadow.trick2Y},
        {4, 4, 4, 4, 4, 4, 4, 4});
}

void TestMembers::shadowGroup()
{
    QFETCH(QString, color);
    QFETCH(QList<int>, actual);
    QFETCH(QList<int>, expected);
    // All thirteen groups and the tricks row expect the same colour.
    QCOMPARE(color, QStringLiteral("#484848"));
    QCOMPARE(actual, expected);
}

// The fragments put together: every key at rest is black with the radius in
// front and no border, every character white; the lower-case half names no
// font of its own, so the form's font shows there.
void TestMembers::restingLooksAfterConstruction()
{
    // Keys are numbered from 1 to keyCount. Each resting background is the radius fragment
    // followed by the black gradient, with no border fragment between them.
    for (int key = 1; key <= quorvane::keyCount; ++key)
        QCOMPARE(w->restingKeyBackground(key), QStringLiteral("border-radius: 10px;") + blackGradient);
    for (int index = 0; index < quorvane::characterCount; ++index) {
        // Upper-case characters add the family that uppercaseFontFamily holds. Lower-case
        // characters add nothing, because lowercaseFontFamily is empty.
        const QString expected = quorvane::isLowercaseIndex(index)
                                     ? QStringLiteral("color: white;")
                                     : QStringLiteral("color: white;font-family: Arial Unicode MS;");
        QCOMPARE(w->restingLetterStyle(index), expected);
    }
}

// The borders of the two case halves, where an off-by-one would put a
// character into the wrong font, shadow or rainbow group.
void TestMembers::caseSplit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("lower");
    // The halves run 0..32 lower, 33..65 upper, 66..77 lower, 78..89 upper, then 90 and 91 lower
    // and 92 and 93 upper. For example, 65 is the last upper-case letter and 66 the first
    // unshifted key of the digit row.
    const struct { int index; bool lower; } cases[] = {
        {0, true},   {32, true},  {33, false}, {65, false}, {66, true},  {77, true},
        {78, false}, {89, false}, {90, true},  {91, true},  {92, false}, {93, false},
    };
    for (const auto &c : cases)
        QTest::addRow("index %d", c.index) << c.index << c.lower;
}

void TestMembers::caseSplit()
{
    QFETCH(int, index);
    QFETCH(bool, lower);
    // Each pair of cases brackets one border, so moving any border by one fails two rows.
    QCOMPARE(quorvane::isLowercaseIndex(index), lower);
}

// Checks that destroying the window takes down a dialog the learner left open.
void TestMembers::destroyingClosesOpenColorDialog()
{
    auto window = th::makeMainWindow();
    // A dialog held by value inside the window. Index 4 is simply one of them.
    QColorDialog &dialog = window->colorDialogs[4];
    // The non-native dialog is a Qt widget, so isVisible and topLevelWidgets reflect its real
    // state.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(dialog.isVisible());
    // QPointer becomes null once the dialog object is destroyed. It lets the test observe that
    // without touching freed memory.
    QPointer<QColorDialog> watch(&dialog);

    // Destroying the window also destroys every dialog it holds by value.
    window.reset();

    // A null pointer proves the dialog died with the window, not merely that it was hidden.
    QVERIFY(watch.isNull());
    // A second guard: no colour dialog at all may still be visible on screen at top level.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!(qobject_cast<QColorDialog *>(top) && top->isVisible()), "a colour dialog outlived its window");
}

STROVIC_TEST_MAIN(TestMembers)
#include "tst_members.moc"
