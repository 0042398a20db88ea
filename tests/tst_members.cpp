// The main window's members right after construction: the values every
// subsystem relies on before the learner has touched anything.

#include "harness.h"
#include "quorvane.h"
#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
const QString blackGradient = QStringLiteral(
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");

int visibleColorDialogs(const quorvane &w)
{
    int n = 0;
    for (const QColorDialog &d : w.colorDialogs)
        n += d.isVisible() ? 1 : 0;
    return n;
}

int parentedColorDialogs(const quorvane &w)
{
    int n = 0;
    for (const QColorDialog &d : w.colorDialogs)
        n += d.parent() ? 1 : 0;
    return n;
}

int moviesPointingIntoArray(const quorvane &w)
{
    int n = 0;
    for (int i = 0; i < w.pulseMovies.size() && i < quorvane::characterCount; ++i)
        n += w.pulseMovies.at(i) == &w.pulseMovieArray[i] ? 1 : 0;
    return n;
}

template <class Array>
int countTrue(const Array &flags)
{
    return int(std::count(std::begin(flags), std::end(flags), true));
}
} // namespace

class TestMembers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<quorvane> w;

private slots:
    void initTestCase() { w = th::makeMainWindow(); }
    void cleanupTestCase() { w.reset(); }

    void initialValue_data();
    void initialValue();

    void regionSheetMatchesItsColours_data();
    void regionSheetMatchesItsColours();

    void caseSplit_data();
    void caseSplit();

    void destroyingClosesOpenColorDialog();
};

void TestMembers::initialValue_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    auto row = [](const char *name, const QVariant &actual, const QVariant &expected) {
        QTest::newRow(name) << actual << expected;
    };
    const quorvane &m = *w;

    // Texts whose inner blanks matter.
    row("keyPressBorderSheet", m.keyPressBorderSheet,
        QString("border-style:none; border-width:0px;  border-color: transparent;"));
    row("keyBorderSheet", m.keyBorderSheet, QString(""));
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
    row("lowercaseFontFamily", m.lowercaseFontFamily, QString(""));
    row("gameBoxRadiusPrefix", m.gameBoxRadiusPrefix, QString("border-radius: 10px;"));
    row("gamePlayBorderSheet", m.gamePlayBorderSheet, QString("border: 1px solid #6e6e6e;"));
    row("wallpaperImageSheet", m.wallpaperImageSheet, QString("background-image: url();"));

    // Gradient texts, spelt out once so the builder itself is checked.
    row("keyBgSheet", m.keyBgSheet, blackGradient);
    row("finishedBgSheet", m.finishedBgSheet,
        QString("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, "
                "115, 115), stop: .5  rgb(115, 115, 115));"));
    row("highlightBgSheet", m.highlightBgSheet,
        QString("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: "
                ".5  gold);"));

    // Rainbow paint: first and last entry of each array.
    row("rainbowLetterTextStyles[0]", m.rainbowLetterTextStyles.front(), QString("color: white;"));
    row("rainbowLetterTextStyles[93]", m.rainbowLetterTextStyles.back(), QString("color: white;"));
    row("rainbowEnglishTextStyles[0]", m.rainbowEnglishTextStyles.front(), QString("color: white;"));
    row("rainbowEnglishTextStyles[53]", m.rainbowEnglishTextStyles.back(), QString("color: white;"));
    row("rainbowKeyBgSheets[0]", m.rainbowKeyBgSheets.front(), blackGradient);
    row("rainbowKeyBgSheets[53]", m.rainbowKeyBgSheets.back(), blackGradient);
    row("rainbowKeyBorderSheets[53]", m.rainbowKeyBorderSheets.back(), QString(""));
    row("rainbowUnderscoreRightTextStyle", m.rainbowUnderscoreRightTextStyle, QString("color: white;"));
    row("rainbowBorderOnText", m.rainbowBorderOnText, QString("0"));

    // No timer runs yet: 0 is "no timer", so killing one later is harmless.
    row("blinkTimerId", m.blinkTimerId, 0);
    row("gameClockTimerId", m.gameClockTimerId, 0);
    row("fadeExampleTimerId", m.fadeExampleTimerId, 0);
    row("rotateTimerId", m.rotateTimerId, 0);
    row("pulsateTimerId", m.pulsateTimerId, 0);

    // Numbers of the game and the effects.
    row("reverseIndex", m.reverseIndex, 93);
    row("letterSetSize", m.letterSetSize, 94);
    row("randomPassLength", m.randomPassLength, 200);
    row("keyFlashDuration", m.keyFlashDuration, 300);
    row("animationInterval", m.animationInterval, 50);
    row("randomAnimationInterval", m.randomAnimationInterval, 100);
    row("fadeInDuration", m.fadeInDuration, 1000);
    row("keysImageFitHeight", m.keysImageFitHeight, 54);
    row("rainbowBorderStopSlider", m.rainbowBorderStopSlider, 5);
    row("gamePlayBorderGradType", m.gamePlayBorderGradType, 1);
    row("lowercaseCellBgShadowX", m.lowercaseCellBgShadowX, 4);
    row("lowercaseLegendShadowY", m.lowercaseLegendShadowY, 2);
    row("lowercaseLegendShadowDistance", m.lowercaseLegendShadowDistance, 4);
    row("evenKeyShadowDistance", m.evenKeyShadowDistance, 0);
    row("pulsatePhase", m.pulsatePhase, 0.0f);
    row("hintReady", m.hintReady, true);
    row("aKeysMapShown", m.aKeysMapShown, true);
    row("animationEnabled", m.animationEnabled, true);
    row("gameRunning", m.gameRunning, false);

    // Flags kept as text for the theme files.
    row("highlightImageChosen", m.highlightImageChosen, QString("0"));
    row("mouseoverImageChosen", m.mouseoverImageChosen, QString(""));
    row("theme2BorderPending", m.theme2BorderPending, QString("2"));
    row("keyboardThemeMarker", m.keyboardThemeMarker, QString("0"));
    row("paintThemeMarker", m.paintThemeMarker, QString("1"));
    row("tabSelected", QStringList(m.tabSelected.begin(), m.tabSelected.end()),
        QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"});

    // Sounds.
    const QString silence(":/new/prefix1/silence.wav");
    row("silenceSound", m.silenceSound, silence);
    row("keySound", m.keySound, silence);
    row("pulseSound", m.pulseSound, silence);
    row("uploadedAudio", QStringList(m.uploadedAudio), QStringList{silence});
    row("uploadedAudioPulse", QStringList(m.uploadedAudioPulse), QStringList{silence});

    // Objects held by value and the pointers into them.
    row("pulseMovies count", m.pulseMovies.size(), 94);
    row("pulseMovies into pulseMovieArray", moviesPointingIntoArray(m), 94);
    row("pulseMovieArray[93] file", m.pulseMovieArray[93].fileName(), QString(""));
    row("colorDialogs visible", visibleColorDialogs(m), 0);
    row("colorDialogs with parent", parentedColorDialogs(m), 0);
    row("colorDialogAccepted set", countTrue(m.colorDialogAccepted), 0);
    row("isKeyPressed set", countTrue(m.isKeyPressed), 0);
    row("characterExploding set", countTrue(m.characterExploding), 0);
    // The five secondary windows: children of the main window, one each.
    const auto childOfWindow = [&m](const QWidget *w) { return QVariant(w && w->parentWidget() == &m); };
    row("openingWin", childOfWindow(m.openingWin), true);
    row("selfExploreWin", childOfWindow(m.selfExploreWin), true);
    row("exploreWorldWin", childOfWindow(m.exploreWorldWin), true);
    row("aboutWin", childOfWindow(m.aboutWin), true);
    row("instructionsWin", childOfWindow(m.instructionsWin), true);
    row("window minimum size", m.minimumSize(), QSize(1211, 695));
    row("window maximum size", m.maximumSize(), QSize(1211, 695));
}

void TestMembers::initialValue()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

// Each region's built background must be the gradient of its own colours:
// the colour pages rebuild it from these parts, and a mismatch would show
// as a jump the first time the learner touches a slider.
void TestMembers::regionSheetMatchesItsColours_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("gradColor");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("baseColor");
    const quorvane &m = *w;
    QTest::newRow("keys") << m.keyBgSheet << m.keyBgGradColor << m.keyGradStop << m.keyBgColor;
    QTest::newRow("keypress") << m.keyPressBgSheet << m.keyPressBgGradColor << m.keyPressGradStop
                              << m.keyPressBgColor;
    QTest::newRow("mouseover") << m.mouseoverBgSheet << m.mouseoverBgGradColor
                               << m.mouseoverGradStop << m.mouseoverBgColor;
    QTest::newRow("highlight") << m.highlightBgSheet << m.highlightBgGradColor
                               << m.highlightGradStop << m.highlightBgColor;
    QTest::newRow("finished") << m.finishedBgSheet << m.finishedBgGradColor << m.finishedGradStop
                              << m.finishedBgColor;
    QTest::newRow("line rows") << m.lineHighHBgSheet << m.lineHighHBgGradColor
                               << m.lineHighGradStop << m.lineHighHBgColor;
    QTest::newRow("line columns") << m.lineHighVBgSheet << m.lineHighVBgGradColor
                                  << m.lineHighGradStop << m.lineHighVBgColor;
    QTest::newRow("wallpaper") << m.wallpaperBgSheet << m.wallpaperBgGradColor
                               << m.wallpaperGradStop << m.wallpaperBgColor;
    QTest::newRow("rainbow") << m.rainbowBgSheet << m.rainbowBgGradColor << m.rainbowGradStop
                             << m.rainbowBgColor;
    QTest::newRow("game play") << m.gamePlayBgSheet << m.gamePlayBgGradColor
                               << m.gamePlayGradStop << m.gamePlayBgColor;
}

void TestMembers::regionSheetMatchesItsColours()
{
    QFETCH(QString, sheet);
    QFETCH(QString, gradColor);
    QFETCH(QString, stop);
    QFETCH(QString, baseColor);
    QCOMPARE(sheet, QString("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                            + gradColor + ", stop: " + stop + "  " + baseColor + ");"));
}

// The borders of the two case halves, where an off-by-one would put a
// character into the wrong font, shadow or rainbow group.
void TestMembers::caseSplit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("lower");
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
    QCOMPARE(quorvane::isLowercaseIndex(index), lower);
}

void TestMembers::destroyingClosesOpenColorDialog()
{
    auto window = th::makeMainWindow();
    QColorDialog &dialog = window->colorDialogs[4];
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(dialog.isVisible());
    QPointer<QColorDialog> watch(&dialog);

    window.reset();

    QVERIFY(watch.isNull());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!(qobject_cast<QColorDialog *>(top) && top->isVisible()), "a colour dialog outlived its window");
}

STROVIC_TEST_MAIN(TestMembers)
#include "tst_members.moc"
