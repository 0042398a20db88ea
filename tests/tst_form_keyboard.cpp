// The on-screen keyboard as the form builds it: 413 labels, key rectangles,
// legends on the key of their case pair, the recipe's settings and their
// exceptions, and the form's own stacking of each key.

#include "harness.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Key number -> case pair (unshifted, shifted) of the Russian layout on the
// US key positions.
const std::map<int, std::pair<int, int>> kCasePairs = {
    {1, {22, 55}},  {2, {10, 43}},  {3, {19, 52}},  {4, {3, 36}},   {5, {21, 54}},  {6, {1, 34}},
    {7, {17, 50}},  {8, {18, 51}},  {9, {26, 59}},  {10, {16, 49}}, {11, {13, 46}}, {12, {5, 38}},
    {13, {30, 63}}, {14, {20, 53}}, {15, {27, 60}}, {16, {9, 42}},  {17, {11, 44}}, {18, {12, 45}},
    {19, {29, 62}}, {20, {6, 39}},  {21, {4, 37}},  {22, {14, 47}}, {23, {24, 57}}, {24, {25, 58}},
    {25, {15, 48}}, {26, {33, 66}}, {27, {7, 40}},  {28, {67, 79}}, {29, {68, 80}}, {30, {69, 81}},
    {31, {70, 82}}, {32, {71, 83}}, {33, {72, 84}}, {34, {73, 85}}, {35, {74, 86}}, {36, {75, 87}},
    {37, {76, 88}}, {38, {77, 89}}, {39, {78, 90}}, {40, {23, 56}}, {41, {28, 61}}, {42, {92, 94}},
    {43, {8, 41}},  {44, {31, 64}}, {45, {2, 35}},  {46, {32, 65}}, {47, {91, 93}},
};

// The seven wide keys; index i also names their cover displayNone(48 + i), so BackSpace owns
// displayNone48 and Spacebar displayNone54.
const char *const kSpecialNames[] = {"BackSpace", "Tab", "CapsLock", "Enter", "ShiftLeft", "ShiftRight", "Spacebar"};

// Builds every keyboard label name: 47 × 4 + 94 + 54 × 2 + 7 × 3 + 2 = 188 + 94 + 108 + 21 + 2 =
// 413.
QStringList keyboardNames()
{
    QStringList names;
    // Four layers for each of the 47 keys: background, image, Latin legend and shield.
    for (int k = 1; k <= 47; ++k)
        names << QStringLiteral("bg%1").arg(k) << QStringLiteral("img%1").arg(k) << QStringLiteral("r%1_3").arg(k)
              << QStringLiteral("shield%1").arg(k);
    // The 94 Cyrillic legends, numbered by character, not by key; kCasePairs maps them onto keys.
    for (int c = 1; c <= 94; ++c)
        names << QStringLiteral("r%1_2").arg(c);
    // 54 pulse and cover labels: 47 for the keys plus 7 for the wide keys.
    for (int k = 1; k <= 54; ++k)
        names << QStringLiteral("pulsate%1").arg(k) << QStringLiteral("displayNone%1").arg(k);
    // Caption, background and image for each wide key.
    for (const char *s : kSpecialNames)
        names << QStringLiteral("label%1").arg(QLatin1String(s)) << QStringLiteral("bg%1").arg(QLatin1String(s))
              << QStringLiteral("img%1").arg(QLatin1String(s));
    // The two home marks.
    names << QStringLiteral("underscore_left") << QStringLiteral("underscore_right");
    return names;
}

} // namespace

// Every slot reads one form built once; no slot shows the window, which fontsAlignmentsAndMargins
// relies on when it reads fonts before polish.
class TestFormKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    Ui::quorvane ui;

    // The lookup result is used directly by rect and z, so a name not found under the central
    // widget fails the calling test.
    QLabel *label(const QString &name) { return th::find<QLabel>(ui.centralWidget, name); }
    QRect rect(const QString &name) { return label(name)->geometry(); }
    // Index in the central widget's child list, which for sibling widgets follows stacking order:
    // a larger index is drawn above a smaller one.
    int z(const QString &name) { return ui.centralWidget->children().indexOf(label(name)); }

private slots:
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        ui.setupUi(window.get());
    }

    // Runs through the 413 names and checks the settings every keyboard label shares.
    void fourHundredThirteenLabels()
    {
        const QStringList names = keyboardNames();
        // First the count, then the set size: a repeated name would leave the set smaller than
        // 413.
        QCOMPARE(names.size(), 413);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 413);
        for (const QString &name : names) {
            QLabel *l = label(name);
            QVERIFY(l);
            // Exact class name, so a subclass of QLabel would fail.
            QCOMPARE(l->metaObject()->className(), "QLabel");
            // Each label must sit directly on the central widget, not in a container, since rect()
            // and z() assume one common parent.
            QCOMPARE(l->parentWidget(), ui.centralWidget);
            QCOMPARE(l->frameShape(), QFrame::Box);
            QVERIFY2(l->hasMouseTracking(), qPrintable(name));
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
            QVERIFY(!l->isHidden());
            // No pixmap is set by the form; the shared label settings end here.
            QVERIFY(l->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(!l->hasScaledContents());
        }
    }

    // Spot rectangles, one row per exception and per shape of key.
    void spotRectangles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("key 27, first of the digit row") << "bg27" << QRect(146, 394, 54, 54);
        QTest::newRow("key 39, last of the digit row") << "img39" << QRect(890, 394, 54, 54);
        QTest::newRow("key 17, first of the top row") << "shield17" << QRect(238, 454, 54, 54);
        QTest::newRow("key 41") << "r41_3" << QRect(920, 454, 54, 54);
        // Key 42 is the one 47-key background wider than 54 px; its cover below shares the width.
        QTest::newRow("key 42 is 74 wide") << "bg42" << QRect(982, 454, 74, 54);
        QTest::newRow("key 42 cover") << "displayNone42" << QRect(982, 454, 74, 54);
        QTest::newRow("key 1, first of the home row") << "bg1" << QRect(270, 514, 54, 54);
        QTest::newRow("key 44") << "shield44" << QRect(890, 514, 54, 54);
        QTest::newRow("key 26, first of the bottom row") << "img26" << QRect(300, 574, 54, 54);
        QTest::newRow("key 47") << "bg47" << QRect(858, 574, 54, 54);
        // Key 19 is at y 514 (see r62_2 below), so r29_2 at 512 is the one legend raised 2 px
        // above its key.
        QTest::newRow("r29_2 two px up") << "r29_2" << QRect(332, 512, 54, 54);
        QTest::newRow("r62_2 on key 19") << "r62_2" << QRect(332, 514, 54, 54);
        // r92_2 is a legend of key 42 and takes that key's 74 px width.
        QTest::newRow("r92_2 on key 42") << "r92_2" << QRect(982, 454, 74, 54);
        QTest::newRow("BackSpace") << "bgBackSpace" << QRect(952, 394, 102, 54);
        QTest::newRow("Tab") << "labelTab" << QRect(146, 454, 84, 54);
        QTest::newRow("CapsLock at 145") << "imgCapsLock" << QRect(145, 514, 118, 54);
        QTest::newRow("Enter") << "labelEnter" << QRect(952, 514, 102, 54);
        QTest::newRow("ShiftLeft") << "bgShiftLeft" << QRect(146, 574, 148, 54);
        QTest::newRow("ShiftRight") << "imgShiftRight" << QRect(920, 574, 134, 54);
        QTest::newRow("Spacebar") << "labelSpacebar" << QRect(474, 634, 228, 54);
        QTest::newRow("Spacebar cover") << "displayNone54" << QRect(474, 634, 228, 54);
        // displayNone48 is the cover at index 0 of kSpecialNames, BackSpace.
        QTest::newRow("BackSpace cover") << "displayNone48" << QRect(952, 394, 102, 54);
        QTest::newRow("home mark left") << "underscore_left" << QRect(456, 514, 54, 54);
        QTest::newRow("home mark right") << "underscore_right" << QRect(642, 514, 54, 54);
        // Pulse labels are 96 × 96 and reach past their key on every side, unlike the other
        // layers.
        QTest::newRow("pulse 1") << "pulsate1" << QRect(250, 496, 96, 96);
        QTest::newRow("pulse 24, two px higher") << "pulsate24" << QRect(342, 552, 96, 96);
        QTest::newRow("pulse 27") << "pulsate27" << QRect(126, 373, 96, 96);
        QTest::newRow("pulse 42") << "pulsate42" << QRect(972, 434, 96, 96);
        QTest::newRow("pulse 48") << "pulsate48" << QRect(946, 373, 96, 96);
        QTest::newRow("pulse 50") << "pulsate50" << QRect(156, 496, 96, 96);
        QTest::newRow("pulse 54 below the window") << "pulsate54" << QRect(538, 608, 96, 96);
    }

    void spotRectangles()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        // geometry() of the named label, compared as a whole rectangle.
        QCOMPARE(rect(name), expected);
    }

    void everyLayerSharesItsKeyRectangle()
    {
        // For each key its background rectangle is the reference the other four layers must equal.
        for (int k = 1; k <= 47; ++k) {
            const QRect key = rect(QStringLiteral("bg%1").arg(k));
            for (const QString &layer : {QStringLiteral("img%1"), QStringLiteral("r%1_3"), QStringLiteral("shield%1"),
                                         QStringLiteral("displayNone%1")})
                QCOMPARE(rect(layer.arg(k)), key);
        }
        for (int i = 0; i < 7; ++i) {
            const QString s = QLatin1String(kSpecialNames[i]);
            const QRect key = rect(QStringLiteral("bg") + s);
            QCOMPARE(rect(QStringLiteral("img") + s), key);
            QCOMPARE(rect(QStringLiteral("label") + s), key);
            // Covers of the wide keys are numbered 48 + i in kSpecialNames order.
            QCOMPARE(rect(QStringLiteral("displayNone%1").arg(48 + i)), key);
        }
    }

    void legendsStandOnTheKeyOfTheirCasePair()
    {
        QSet<int> seen;
        // kCasePairs iterates in ascending key order; each key yields its two legend numbers.
        for (const auto &kv : kCasePairs) {
            const QRect key = rect(QStringLiteral("bg%1").arg(kv.first));
            for (int c : {kv.second.first, kv.second.second}) {
                seen.insert(c);
                const QRect legend = rect(QStringLiteral("r%1_2").arg(c));
                // Legend 29 alone is compared with its key moved 2 px up, matching the r29_2 row
                // of spotRectangles.
                QCOMPARE(legend, c == 29 ? key.translated(0, -2) : key);
            }
            // Only the vertical bit is tested with &: the unshifted legend sits at the bottom, the
            // shifted one at the top.
            QVERIFY(label(QStringLiteral("r%1_2").arg(kv.second.first))->alignment() & Qt::AlignBottom);
            QVERIFY(label(QStringLiteral("r%1_2").arg(kv.second.second))->alignment() & Qt::AlignTop);
        }
        // 47 pairs give 94 legends; a number repeated or missing in kCasePairs would make this
        // smaller.
        QCOMPARE(seen.size(), 94);
    }

    void keysNeverOverlapAndStandEightApart()
    {
        QList<QRect> keys;
        for (int k = 1; k <= 47; ++k)
            keys << rect(QStringLiteral("bg%1").arg(k));
        for (const char *s : kSpecialNames)
            keys << rect(QStringLiteral("bg%1").arg(QLatin1String(s)));
        // Every pair of the 54 key backgrounds is tested: 54 × 53 / 2 = 1431 pairs.
        for (int i = 0; i < keys.size(); ++i)
            for (int j = i + 1; j < keys.size(); ++j)
                QVERIFY(!keys[i].intersects(keys[j]));
        // Left neighbours in a row: the gap is 8 px, except after the wide
        // CapsLock (7) and ShiftLeft (6).
        std::map<int, QList<QRect>> rows;
        // Keys are grouped by their top y, so a key moved by even 1 px forms its own row and the
        // row count below fails.
        for (const QRect &r : keys)
            rows[r.y()] << r;
        int gaps = 0;
        for (auto &row : rows) {
            // Sorted by x so that entry i − 1 is the left neighbour of entry i.
            std::sort(row.second.begin(), row.second.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
            for (int i = 1; i < row.second.size(); ++i) {
                const QRect &left = row.second[i - 1];
                // For key 39 at x 890, width 54, and BackSpace at 952: 952 − (890 + 54) = 8.
                const int gap = row.second[i].x() - (left.x() + left.width());
                // The wide left keys are told apart by their exact rectangles: CapsLock ends at
                // 145 + 118 = 263 and key 1 starts at 270, gap 7; ShiftLeft ends at 146 + 148 =
                // 294 and key 26 starts at 300, gap 6.
                const int expected = left == QRect(145, 514, 118, 54) ? 7 : left == QRect(146, 574, 148, 54) ? 6 : 8;
                QCOMPARE(gap, expected);
                ++gaps;
            }
        }
        // 53 keys spread over four rows leave 53 − 4 = 49 gaps; the Spacebar stands alone and adds
        // none.
        QCOMPARE(gaps, 13 + 13 + 12 + 11); // digit, top, home and bottom rows
        // The fifth row is the Spacebar's at y 634.
        QCOMPARE(rows.size(), size_t(5));
    }

    void fontsAlignmentsAndMargins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        // Read as double so that fractional sizes would compare exactly.
        QTest::addColumn<double>("pointSize"); // 0: the default size
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        // Shorthand for the centred alignment most rows expect.
        const int ac = Qt::AlignCenter;
        QTest::newRow("background") << "bg6" << "Calibri" << 0.0 << ac << 0;
        QTest::newRow("image") << "img42" << "Calibri" << 0.0 << ac << 0;
        QTest::newRow("shield") << "shield1" << "Calibri" << 0.0 << ac << 0;
        QTest::newRow("latin legend") << "r44_3" << "Calibri" << 0.0 << int(Qt::AlignLeft | Qt::AlignTop) << 0;
        QTest::newRow("lower legend") << "r1_2" << "arial unicode ms" << 14.0 << int(Qt::AlignRight | Qt::AlignBottom) << 0;
        QTest::newRow("r27_2 margin 1") << "r27_2" << "arial unicode ms" << 14.0 << int(Qt::AlignRight | Qt::AlignBottom) << 1;
        QTest::newRow("upper legend") << "r94_2" << "arial unicode ms" << 14.0 << int(Qt::AlignRight | Qt::AlignTop) << 0;
        QTest::newRow("r55_2 at 16 pt") << "r55_2" << "arial unicode ms" << 16.0 << int(Qt::AlignRight | Qt::AlignTop) << 0;
        QTest::newRow("home mark") << "underscore_right" << "Calibri" << 0.0 << int(Qt::AlignHCenter | Qt::AlignBottom) << 2;
        QTest::newRow("pulse") << "pulsate6" << "Calibri" << 0.0 << ac << 0;
        QTest::newRow("cover") << "displayNone50" << "Calibri" << 0.0 << ac << 0;
        QTest::newRow("caption") << "labelCapsLock" << "Calibri" << 0.0 << ac << 0;
    }

    // The fonts set on the labels (style sheets may name others; those are
    // tested as text).
    void fontsAlignmentsAndMargins()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, pointSize);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QLabel *l = label(name);
        // Cast to int so the whole flag set is compared exactly.
        QCOMPARE(int(l->alignment()), alignment);
        QCOMPARE(l->margin(), margin);
        // −1 is QLabel's default, which leaves the indent to Qt.
        QCOMPARE(l->indent(), -1);
        // The font the form set (the family asked for, not the one the
        // system renders with); the window style sheet overrides it on
        // polish, so read it before anything is shown.
        QVERIFY(!l->testAttribute(Qt::WA_WState_Polished));
        // Only the family the form asked for is compared, so the test does not depend on the fonts
        // installed.
        const QFont f = l->font();
        QCOMPARE(f.family(), family);
        if (pointSize > 0) {
            QCOMPARE(f.pointSizeF(), pointSize);
            // 50 is the normal weight on Qt 5's weight scale.
            QCOMPARE(f.weight(), 50);
            QVERIFY(!f.bold());
            QVERIFY(!f.italic());
        } else {
            // With the size bit clear in the resolve mask the form set no size, so the label keeps
            // the size it inherits.
            QVERIFY(!(f.resolve() & QFont::SizeResolved));
        }
    }

    void ownStyleSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        // Compared exactly, so blanks count: this sheet has two blanks after the colon, the next
        // one a single blank.
        QTest::newRow("shield S1") << "shield47" << "background-color:  transparent;";
        QTest::newRow("pulse S2") << "pulsate54" << "background-color: transparent;";
        QTest::newRow("digit legend S2") << "r67_2" << "background-color: transparent;";
        QTest::newRow("shifted digit legend S2") << "r90_2" << "background-color: transparent;";
        // An empty string means the form set no sheet on that label.
        QTest::newRow("letter legend none") << "r66_2" << "";
        QTest::newRow("r91_2 none") << "r91_2" << "";
        QTest::newRow("home mark S3") << "underscore_left" << "background-color:  transparent;\n \ncolor: rgb(255, 255, 255);";
        QTest::newRow("pulsate6 S4") << "pulsate6" << "background-color: transparent;\n \n\nborder-radius: 20px;";
        QTest::newRow("cover S5") << "displayNone1" << "background-color: rgb(0, 0, 0);";
        QTest::newRow("bgBackSpace S6") << "bgBackSpace" << "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n";
        QTest::newRow("bgTab S7") << "bgTab" << "color: rgb(255, 255, 255);\nbackground-color: rgb(0, 0, 0);";
        QTest::newRow("bgCapsLock S7") << "bgCapsLock" << "color: rgb(255, 255, 255);\nbackground-color: rgb(0, 0, 0);";
        QTest::newRow("bgEnter S8") << "bgEnter" << "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);";
        QTest::newRow("bgSpacebar S8") << "bgSpacebar" << "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);";
        QTest::newRow("bgShiftLeft S9") << "bgShiftLeft" << "background-color: rgb(0, 0, 0);\n";
        QTest::newRow("bgShiftRight S9") << "bgShiftRight" << "background-color: rgb(0, 0, 0);\n";
        QTest::newRow("labelTab S10") << "labelTab" << "color: rgb(255, 255, 255);\n ";
        QTest::newRow("imgCapsLock S10") << "imgCapsLock" << "color: rgb(255, 255, 255);\n ";
        QTest::newRow("labelEnter S11") << "labelEnter" << "\ncolor: rgb(255, 255, 255);";
        QTest::newRow("imgEnter S11") << "imgEnter" << "\ncolor: rgb(255, 255, 255);";
        QTest::newRow("labelSpacebar S12") << "labelSpacebar" << " \ncolor: rgb(255, 255, 255);";
        QTest::newRow("imgSpacebar S12") << "imgSpacebar" << " \ncolor: rgb(255, 255, 255);";
        QTest::newRow("labelShiftLeft S13") << "labelShiftLeft" << "color: rgb(255, 255, 255);\nbackground-color: transparent;\n ";
        QTest::newRow("labelShiftRight S14") << "labelShiftRight"
                                             << "\nbackground-color:   transparent;\ncolor: rgb(255, 255, 255);\n ";
        QTest::newRow("labelBackSpace none") << "labelBackSpace" << "";
        QTest::newRow("imgBackSpace none") << "imgBackSpace" << "";
        QTest::newRow("imgShiftLeft none") << "imgShiftLeft" << "";
        QTest::newRow("imgShiftRight none") << "imgShiftRight" << "";
        QTest::newRow("key background none") << "bg6" << "";
        QTest::newRow("key image none") << "img6" << "";
        QTest::newRow("latin legend none") << "r6_3" << "";
    }

    void ownStyleSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        // Exact comparison of the label's own sheet; sheets inherited from parents are not part of
        // it.
        QCOMPARE(label(name)->styleSheet(), sheet);
    }

    void acceptDrops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("drops");
        QTest::newRow("legend r1_2") << "r1_2" << true;
        QTest::newRow("legend r90_2") << "r90_2" << true;
        QTest::newRow("latin legend r33_3") << "r33_3" << true;
        QTest::newRow("bg26") << "bg26" << true;
        QTest::newRow("img1") << "img1" << true;
        QTest::newRow("shield40") << "shield40" << true;
        QTest::newRow("shield47") << "shield47" << true;
        QTest::newRow("bg27") << "bg27" << false;
        QTest::newRow("img39") << "img39" << false;
        QTest::newRow("shield33") << "shield33" << false;
        QTest::newRow("labelTab") << "labelTab" << true;
        QTest::newRow("bgCapsLock") << "bgCapsLock" << true;
        QTest::newRow("imgShiftLeft") << "imgShiftLeft" << true;
        QTest::newRow("bgShiftRight") << "bgShiftRight" << false;
        QTest::newRow("labelEnter") << "labelEnter" << false;
        QTest::newRow("imgSpacebar") << "imgSpacebar" << false;
        QTest::newRow("labelBackSpace") << "labelBackSpace" << false;
        QTest::newRow("pulse") << "pulsate6" << false;
        QTest::newRow("cover") << "displayNone6" << false;
        QTest::newRow("home mark") << "underscore_left" << false;
    }

    void acceptDrops()
    {
        QFETCH(QString, name);
        QFETCH(bool, drops);
        // Rows cover both values so that a blanket change of acceptDrops fails some row.
        QCOMPARE(label(name)->acceptDrops(), drops);
    }

    // The form's own order within a key: background < image < legends <
    // shield < cover (the constructor later puts the shield on top).
    void stackingWithinEachKey()
    {
        // Only the 47 keys listed in kCasePairs; the wide keys follow below.
        for (const auto &kv : kCasePairs) {
            const int k = kv.first;
            const int bg = z(QStringLiteral("bg%1").arg(k));
            const int img = z(QStringLiteral("img%1").arg(k));
            const int shield = z(QStringLiteral("shield%1").arg(k));
            const int cover = z(QStringLiteral("displayNone%1").arg(k));
            QVERIFY(bg < img);
            // The Latin legend and both Cyrillic legends of the key must all lie above the image
            // and below the shield.
            for (const QString &legend : {QStringLiteral("r%1_3").arg(k), QStringLiteral("r%1_2").arg(kv.second.first),
                                          QStringLiteral("r%1_2").arg(kv.second.second)}) {
                QVERIFY(img < z(legend));
                QVERIFY(z(legend) < shield);
            }
            QVERIFY(shield < cover);
        }
        for (int i = 0; i < 7; ++i) {
            const QString s = QLatin1String(kSpecialNames[i]);
            QVERIFY(z(QStringLiteral("bg") + s) < z(QStringLiteral("img") + s));
            QVERIFY(z(QStringLiteral("img") + s) < z(QStringLiteral("label") + s));
            // Each wide key's caption must lie under its cover, numbered 48 + i.
            QVERIFY(z(QStringLiteral("label") + s) < z(QStringLiteral("displayNone%1").arg(48 + i)));
        }
        // The home mark is only compared with the cover of key 6.
        QVERIFY(z(QStringLiteral("underscore_left")) < z(QStringLiteral("displayNone6")));
    }

    void legendTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Expected texts keep their trailing blanks, which the legend rules below also count.
        QTest::newRow("r1_2") << "r1_2" << QStringLiteral("а ");
        QTest::newRow("r7_2") << "r7_2" << QStringLiteral("ё ");
        QTest::newRow("r8_2 two blanks") << "r8_2" << QStringLiteral("ж  ");
        QTest::newRow("r80_2 two blanks") << "r80_2" << QStringLiteral("\"  ");
        QTest::newRow("r81_2") << "r81_2" << QStringLiteral("№ ");
        QTest::newRow("r92_2 two blanks") << "r92_2" << QStringLiteral("\\  ");
        QTest::newRow("r94_2") << "r94_2" << QStringLiteral("/ ");
        QTest::newRow("r1_3") << "r1_3" << QStringLiteral(" A");
        QTest::newRow("r27_3") << "r27_3" << QStringLiteral(" `");
        QTest::newRow("r42_3") << "r42_3" << QStringLiteral(" \\");
        QTest::newRow("r44_3 two leading blanks") << "r44_3" << QStringLiteral("  '");
        QTest::newRow("r47_3") << "r47_3" << QStringLiteral(" /");
        QTest::newRow("labelBackSpace") << "labelBackSpace" << QStringLiteral("Backspace");
        QTest::newRow("labelCapsLock") << "labelCapsLock" << QStringLiteral("Caps Lock");
        QTest::newRow("labelShiftRight") << "labelShiftRight" << QStringLiteral("Shift");
        QTest::newRow("labelSpacebar") << "labelSpacebar" << QStringLiteral("Spacebar");
        QTest::newRow("underscore_left") << "underscore_left" << QStringLiteral(" _");
        QTest::newRow("underscore_right") << "underscore_right" << QStringLiteral("_ ");
        QTest::newRow("bg1 empty") << "bg1" << QString();
        QTest::newRow("shield2 empty") << "shield2" << QString();
        QTest::newRow("cover empty") << "displayNone3" << QString();
    }

    void legendTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(label(name)->text(), text);
    }

    void legendBlankRules()
    {
        // Each Cyrillic legend is one non-blank character followed by one blank, or by two for
        // legends 8, 80 and 92.
        for (int c = 1; c <= 94; ++c) {
            const QString t = label(QStringLiteral("r%1_2").arg(c))->text();
            const bool two = c == 8 || c == 80 || c == 92;
            QCOMPARE(t.size(), two ? 3 : 2);
            QVERIFY(t.endsWith(two ? QStringLiteral("  ") : QStringLiteral(" ")));
            // A non-blank first character, together with the length and the ending, leaves exactly
            // one visible character per legend.
            QVERIFY(!t.at(0).isSpace());
        }
        for (int k = 1; k <= 47; ++k) {
            const QString t = label(QStringLiteral("r%1_3").arg(k))->text();
            // Latin legends are two characters long, three for key 44, and never end in a blank;
            // what precedes the last character is left to legendTexts.
            QCOMPARE(t.size(), k == 44 ? 3 : 2);
            QVERIFY(!t.back().isSpace());
        }
    }
};

STROVIC_TEST_MAIN(TestFormKeyboard)
#include "tst_form_keyboard.moc"
