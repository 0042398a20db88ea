// The per-key rainbow arrays: filled with the plain values at start, and
// each fill slot setting its whole array to one plain value.

#include "harness.h"
#include "quorvane.h"
#include "scheduler.h"

namespace {

// The 47 shifted characters by index: upper-case letters, the shifted digit
// row, "," and "/".
bool shifted(int index)
{
    // The ranges hold 33 indices (33..65), twelve (78..89) and two (92, 93): 47 in all, the count
    // lettersByCase checks; every other index is taken as unshifted.
    return (index >= 33 && index <= 65) || (index >= 78 && index <= 89) || index == 92 || index == 93;
}

} // namespace

class TestColoursRainbowArrays : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test: scheduling is recorded, and the record is emptied so each test
        // starts from none.
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }

    void startValues()
    {
        auto w = th::makeMainWindow();
        // Every entry of all four arrays is checked: text styles start white, key backgrounds as a
        // black-to-black gradient, borders as an empty string.
        for (const QString &entry : w->rainbowLetterTextStyles)
            QCOMPARE(entry, QStringLiteral("color: white;"));
        for (const QString &entry : w->rainbowEnglishTextStyles)
            QCOMPARE(entry, QStringLiteral("color: white;"));
        for (const QString &entry : w->rainbowKeyBgSheets)
            QCOMPARE(entry, QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                           "black, stop: .5  black);"));
        for (const QString &entry : w->rainbowKeyBorderSheets)
            QCOMPARE(entry, QString());
        QCOMPARE(w->rainbowUnderscoreLeftTextStyle, QStringLiteral("color: white;"));
        QCOMPARE(w->rainbowUnderscoreRightTextStyle, QStringLiteral("color: white;"));
    }

    // Upper and lower case together cover every character once.
    void lettersByCase()
    {
        auto w = th::makeMainWindow();
        w->uppercaseTextStyle = "color: red;";
        w->lowercaseTextStyle = "color: green;";
        // Every entry is marked first, so any entry fillRainbowUp leaves alone still holds the
        // mark afterwards.
        w->rainbowLetterTextStyles.fill("painted");
        w->fillRainbowUp();
        int upper = 0;
        for (int i = 0; i < quorvane::characterCount; ++i) {
            if (shifted(i)) {
                QCOMPARE(w->rainbowLetterTextStyles[std::size_t(i)], QStringLiteral("color: red;"));
                ++upper;
            } else {
                QCOMPARE(w->rainbowLetterTextStyles[std::size_t(i)], QStringLiteral("painted"));
            }
        }
        // Only the 47 shifted entries took the upper-case style; the rest kept the mark.
        QCOMPARE(upper, 47);
        // The lower-case fill must write the unshifted entries without touching the shifted ones;
        // both are sampled at the edges of the ranges.
        w->fillRainbowLow();
        for (int i : {0, 66, 90})
            QCOMPARE(w->rainbowLetterTextStyles[std::size_t(i)], QStringLiteral("color: green;"));
        for (int i : {33, 78, 93})
            QCOMPARE(w->rainbowLetterTextStyles[std::size_t(i)], QStringLiteral("color: red;"));
        // No mark survives, so the two fills between them cover every index.
        for (const QString &entry : w->rainbowLetterTextStyles)
            QVERIFY(entry != QLatin1String("painted"));
    }

    void englishAndHomeRowMarks()
    {
        auto w = th::makeMainWindow();
        // One entry is marked so the loop below shows fillRainbowE overwrites the whole array; it
        // also sets both underscore styles.
        w->rainbowEnglishTextStyles[47] = "painted";
        w->englishTextStyle = "color: blue;";
        w->fillRainbowE();
        for (const QString &entry : w->rainbowEnglishTextStyles)
            QCOMPARE(entry, QStringLiteral("color: blue;"));
        QCOMPARE(w->rainbowUnderscoreLeftTextStyle, QStringLiteral("color: blue;"));
        QCOMPARE(w->rainbowUnderscoreRightTextStyle, QStringLiteral("color: blue;"));
    }

    // The fills restyle nothing: the caller does.
    void backgroundsAndBorders()
    {
        auto w = th::makeMainWindow();
        // The key widget's sheet is read before the fills and compared after: the fills change
        // only the arrays.
        const QString keyBefore = w->keyBackgrounds.at(3)->styleSheet();
        w->rainbowColours.bg.sheet = "background-color: red; ";
        w->rainbowColours.border.sheet = "border: 2px solid blue;";
        // Marks at different indices in the two arrays show that each fill replaces its whole
        // array.
        w->rainbowKeyBgSheets[3] = "painted";
        w->rainbowKeyBorderSheets[53] = "painted";
        w->fillRainbowBg();
        w->fillRainbowBorder();
        for (const QString &entry : w->rainbowKeyBgSheets)
            QCOMPARE(entry, QStringLiteral("background-color: red; "));
        for (const QString &entry : w->rainbowKeyBorderSheets)
            QCOMPARE(entry, QStringLiteral("border: 2px solid blue;"));
        QCOMPARE(w->keyBackgrounds.at(3)->styleSheet(), keyBefore);
    }
};

STROVIC_TEST_MAIN(TestColoursRainbowArrays)
#include "tst_colours_rainbow_arrays.moc"
