// The thirteen shadow groups on the real widgets: the switch, the four
// corners, the distance at both ends of the slider and the colour reach
// exactly the group's widgets; the corner pictures stand for their radios;
// the key background groups' trick offsets; "Include Header"; the tab
// labels' fixed shadow; switching every group off.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QSlider>

#include <vector>

namespace {

// Each group written out by hand: its controls, its members,
// the distance at slider positions 0, 2 (the start) and 4, and its widgets
// in their order.
struct Fixture {
    // slot doubles as the data-row name that groupRows hands to QTest::newRow. box and slider are
    // the object names of the group's checkbox and distance slider, which the tests look up with
    // th::find.
    const char *slot;
    const char *box;
    const char *slider;
    // The same suffix also names the corner pictures, as corner + "Lab" + suffix (for example
    // "topLeftLab_2"). The odd key background group has an empty suffix, so its radios are plain
    // "topLeft" and the rest.
    const char *suffix; // corner radios topLeft + suffix ...
    // The expected offsets are these distances times the corner's signs. For example, slider 4
    // with bottom left gives (-6, 6) for a group whose farthest is 6. The text and background-cell
    // groups use 1, 3, 5 instead of 2, 4, 6.
    int nearest;        // slider at 0
    int middle;         // slider at 2
    int farthest;       // slider at 4
    // The tests read x, y, distance and colour through w.*state. colour() and clearKeepsSettings
    // also write colour directly, so the next tick of the box paints in that colour.
    ShadowGroupState quorvane::*state; // its colour, offset and distance
    // switchOn needs none of these to carry an effect on a fresh window, and no widget outside
    // them to change. cornerPictures watches the first one's effect object.
    QStringList widgets;
    // This is empty for every group outside the game-play panel. switchOn expects a non-empty
    // caption to get a transparent shadow at the group's offset, because "Include Header" starts
    // unticked.
    QString caption; // game-play groups: the caption or caption box
};

// The range is inclusive at both ends: range("r", 1, 3, "_3") gives r1_3, r2_3, r3_3. When first >
// last the list is empty.
QStringList range(const char *prefix, int first, int last, const char *suffix = "")
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
    return names;
}

// This is built once, on the first call. The order matters: tricks takes entries 3 and 4 as the
// odd and even key background groups, and clearKeepsSettings takes entry 0 as the English legend
// group.
const std::vector<Fixture> &fixtures()
{
    static const std::vector<Fixture> all{
        {"textShadowEnglish_function", "textShadowEnglish", "sliderTextShadowEng", "Eng", 2, 4, 6,
         &quorvane::englishLegendShadow,
         range("r", 1, 26, "_3") + QStringList{"aKeysMap4"} + range("r", 27, 47, "_3")
             + QStringList{"labelCapsLock", "labelSpacebar", "labelEnter", "labelBackSpace", "labelTab",
                           "labelShiftRight", "labelShiftLeft"},
         {}},
        {"textShadowQuorvane_function", "textShadowQuorvane", "sliderTextShadowQrvKey", "QrvKey", 2, 4, 6,
         &quorvane::uppercaseLegendShadow,
         range("r", 34, 66, "_2") + QStringList{"aKeysMap2"} + range("r", 79, 90, "_2") + range("r", 93, 94, "_2"),
         {}},
        {"textShadowQuorvaneLow_function", "textShadowQuorvaneLow", "sliderTextShadowQrvLowKey", "QrvLowKey", 2, 4,
         6, &quorvane::lowercaseLegendShadow,
         range("r", 1, 33, "_2") + QStringList{"aKeysMap3"} + range("r", 67, 78, "_2") + range("r", 91, 92, "_2"),
         {}},
        {"shadowKeys_function", "shadowKeys", "sliderTextShadowKeyboardBg", "", 2, 4, 6,
         &quorvane::oddKeyShadow,
         {"bg27", "bg28", "bg29", "bg30", "bg31", "bg32", "bg33", "bg34", "bg35", "bg36", "bg37", "bg38", "bg39",
          "bgBackSpace", "bgCapsLock", "bg1", "bg19", "bg4", "bg6", "bg7", "bg8", "bg10", "bg11", "bg12", "bg43",
          "bg44", "bgEnter", "bgSpacebar"},
         {}},
        {"shadowKeys_2_function", "shadowKeys_2", "sliderTextShadowKeyboardBg_2", "_2", 2, 4, 6,
         &quorvane::evenKeyShadow,
         {"bgTab", "bg17", "bg23", "bg5", "bg18", "bg20", "bg25", "bg21", "bg9", "bg15", "bg16", "bg40", "bg41",
          "bg42", "bgShiftLeft", "bg26", "bg24", "bg3", "bg22", "bg2", "bg14", "bg13", "bg45", "bg46", "bg47",
          "bgShiftRight", "aKeysMap5"},
         {}},
        {"tsGamePlayText_function", "tsGamePlayText", "sliderTsGpText", "GpText", 1, 3, 5,
         &quorvane::matchFieldShadow, {"leMatch"}, "matchThis"},
        {"tsGamePlayBg_function", "tsGamePlayBg", "sliderTsGpBg", "GpBg", 2, 4, 6, &quorvane::matchBoxShadow, {"leMatchBg"},
         "matchThisBg"},
        {"tsGamePlayText_2_function", "tsGamePlayText_2", "sliderTsGpText_2", "GpText_2", 1, 3, 5,
         &quorvane::entryFieldShadow, {"leUser"}, "yourEntry"},
        {"tsGamePlayBg_2_function", "tsGamePlayBg_2", "sliderTsGpBg_2", "GpBg_2", 2, 4, 6,
         &quorvane::entryBoxShadow, {"leUserBg"}, "yourEntryBg"},
        {"textShadowQuorvaneLowAbc_function", "textShadowQuorvaneLowAbc", "sliderTextShadowQrvLowAbc", "QrvLowAbc", 2,
         4, 6, &quorvane::lowercaseCellShadow, range("r", 1, 33) + range("r", 67, 78) + range("r", 91, 92), {}},
        {"textShadowQuorvaneAbc_function", "textShadowQuorvaneAbc", "sliderTextShadowQrvAbc", "QrvAbc", 2, 4, 6,
         &quorvane::uppercaseCellShadow, range("r", 34, 66) + range("r", 79, 90) + range("r", 93, 94), {}},
        {"textShadowQuorvaneAbcBg_function", "textShadowQuorvaneAbcBg", "sliderTextShadowAbcBg", "Abc", 1, 3, 5,
         &quorvane::uppercaseCellBgShadow,
         range("r", 34, 66, "bg") + range("r", 79, 90, "bg") + range("r", 93, 94, "bg"), {}},
        {"textShadowQuorvaneLowAbcBg_function", "textShadowQuorvaneLowAbcBg", "sliderTextShadowLowAbcBg", "LowAbc", 1,
         3, 5, &quorvane::lowercaseCellBgShadow,
         range("r", 1, 33, "bg") + range("r", 67, 78, "bg") + range("r", 91, 92, "bg"), {}},
    };
    return all;
}

// This looks a widget up by object name under the window. shadowOf and the tests dereference the
// result, so every name they pass must exist in the window.
QWidget *widget(quorvane &w, const QString &name)
{
    return th::find<QWidget>(&w, name);
}

// qobject_cast gives null when the widget has no effect or has one of another kind. allShadowed
// reports that null as "has no drop shadow".
QGraphicsDropShadowEffect *shadowOf(quorvane &w, const QString &name)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(widget(w, name)->graphicsEffect());
}

// Every widget of the window that carries an effect, with that effect.
QHash<QString, QGraphicsEffect *> carriers(quorvane &w)
{
    // insert replaces an existing key. So of several widgets sharing an object name, empty names
    // included, only the last one found is kept.
    QHash<QString, QGraphicsEffect *> found;
    for (QWidget *each : w.findChildren<QWidget *>())
        if (each->graphicsEffect())
            found.insert(each->objectName(), each->graphicsEffect());
    return found;
}

// The group's widgets all carry a drop shadow at this offset, in this
// colour, with the toolkit's blur of 1 px.
bool allShadowed(quorvane &w, const QStringList &names, QPointF offset, const QColor &color, QString *why)
{
    // This stops at the first widget that fails and writes the reason into *why, so callers must
    // pass a non-null why. The check is exact, with no tolerance.
    for (const QString &name : names) {
        QGraphicsDropShadowEffect *shadow = shadowOf(w, name);
        if (!shadow) {
            *why = name + " has no drop shadow";
            return false;
        }
        // QColor comparison includes alpha, so kNone matches only a fully transparent colour. That
        // is how a switched-off group shows: its effect object stays in place with a transparent
        // colour.
        if (shadow->offset() != offset || shadow->color() != color || shadow->blurRadius() != 1.0) {
            *why = QStringLiteral("%1: offset (%2, %3), colour %4 alpha %5, blur %6")
                       .arg(name)
                       .arg(shadow->offset().x())
                       .arg(shadow->offset().y())
                       .arg(shadow->color().name())
                       .arg(shadow->color().alpha())
                       .arg(shadow->blurRadius());
            return false;
        }
    }
    return true;
}

// The do/while(false) makes the macro a single statement, so it can stand under an unbraced if, as
// in switchOn. QVERIFY2 returns from the calling function on failure, so later checks in that
// function are skipped.
#define VERIFY_SHADOWED(w, names, offset, color)                                                                   \
    do {                                                                                                           \
        QString why;                                                                                               \
        QVERIFY2(allShadowed(w, names, offset, color, &why), qPrintable(why));                                    \
    } while (false)

// kGrey is the colour each group starts with. kNone is what a group's widgets carry once it is
// switched off.
const QColor kGrey(QStringLiteral("#484848"));
const QColor kNone(Qt::transparent);

} // namespace

// Each test builds its own main window. The five group_* tests share one data set, one row per
// fixture, and dispatch through runGroupTest to a private member that takes the window and the
// fixture.
class TestShadowsGroups : public QObject
{
    Q_OBJECT

private slots:
    // Ticking the box shadows exactly the group's widgets (and, for a
    // game-play group without "Include Header", clears its caption) in
    // #484848 at the start distance towards the bottom right.
    void group_switchOn() { runGroupTest(&TestShadowsGroups::switchOn); }
    // Each group_*_data calls groupRows, so every group test runs once for each of the thirteen
    // fixtures.
    void group_switchOn_data() { groupRows(); }
    void group_corners() { runGroupTest(&TestShadowsGroups::corners); }
    void group_corners_data() { groupRows(); }
    void group_distance() { runGroupTest(&TestShadowsGroups::distance); }
    void group_distance_data() { groupRows(); }
    void group_colour() { runGroupTest(&TestShadowsGroups::colour); }
    void group_colour_data() { groupRows(); }
    void group_cornerPictures() { runGroupTest(&TestShadowsGroups::cornerPictures); }
    void group_cornerPictures_data() { groupRows(); }

    // The trick keys take a mirrored offset at tricks positions 1 and 2;
    // the other keys, and every key at position 0, the corner's offset.
    void tricks_data()
    {
        // Position 1 negates x. Position 2 negates y for the top corners but both axes for the
        // bottom ones: bottom right (4, 4) becomes (-4, -4). The 4 is the key groups' start
        // distance.
        QTest::addColumn<QString>("corner");
        QTest::addColumn<int>("tricks");
        QTest::addColumn<QPointF>("plain");
        QTest::addColumn<QPointF>("trick");
        QTest::newRow("top right, normal") << "topRight" << 0 << QPointF(4, -4) << QPointF(4, -4);
        QTest::newRow("top right, face each other") << "topRight" << 1 << QPointF(4, -4) << QPointF(-4, -4);
        QTest::newRow("top right, up and down") << "topRight" << 2 << QPointF(4, -4) << QPointF(4, 4);
        QTest::newRow("top left, normal") << "topLeft" << 0 << QPointF(-4, -4) << QPointF(-4, -4);
        QTest::newRow("top left, face each other") << "topLeft" << 1 << QPointF(-4, -4) << QPointF(4, -4);
        QTest::newRow("top left, up and down") << "topLeft" << 2 << QPointF(-4, -4) << QPointF(-4, 4);
        QTest::newRow("bottom right, normal") << "bottomRight" << 0 << QPointF(4, 4) << QPointF(4, 4);
        QTest::newRow("bottom right, face each other") << "bottomRight" << 1 << QPointF(4, 4) << QPointF(-4, 4);
        QTest::newRow("bottom right, up and down") << "bottomRight" << 2 << QPointF(4, 4) << QPointF(-4, -4);
        QTest::newRow("bottom left, normal") << "bottomLeft" << 0 << QPointF(-4, 4) << QPointF(-4, 4);
        QTest::newRow("bottom left, face each other") << "bottomLeft" << 1 << QPointF(-4, 4) << QPointF(4, 4);
        QTest::newRow("bottom left, up and down") << "bottomLeft" << 2 << QPointF(-4, 4) << QPointF(4, -4);
    }
    // Both key background groups are set up in the same window, each with its own checkbox, tricks
    // slider and corner radio picked by suffix.
    void tricks()
    {
        QFETCH(QString, corner);
        QFETCH(int, tricks);
        QFETCH(QPointF, plain);
        QFETCH(QPointF, trick);
        const QStringList oddTricks{"bg27", "bg29", "bg31", "bg33", "bg35", "bg37", "bg39", "bgCapsLock",
                                    "bg19", "bg6",  "bg8",  "bg11", "bg43", "bgEnter", "bgSpacebar"};
        const QStringList evenTricks{"bgTab", "bg23", "bg18", "bg25", "bg9",  "bg16", "bg41",
                                     "bgShiftLeft", "bg24", "bg22", "bg14", "bg45", "bg47"};
        auto w = th::makeMainWindow();
        // Entry 3 is the odd keys group (empty suffix) and entry 4 is the even keys group ("_2").
        for (const QString suffix : {"", "_2"}) {
            const Fixture &group = fixtures()[suffix.isEmpty() ? 3 : 4];
            const QStringList &trickKeys = suffix.isEmpty() ? oddTricks : evenTricks;
            th::find<QCheckBox>(w.get(), group.box)->click();
            th::find<QSlider>(w.get(), "sliderTricks" + suffix)->setValue(tricks);
            th::find<QRadioButton>(w.get(), corner + suffix)->click();
            // QVERIFY on removeOne asserts that every trick key belongs to the group. What is left
            // are the keys that must keep the plain corner offset.
            QStringList others = group.widgets;
            for (const QString &key : trickKeys)
                QVERIFY(others.removeOne(key));
            VERIFY_SHADOWED(*w, trickKeys, trick, kGrey);
            VERIFY_SHADOWED(*w, others, plain, kGrey);
            // The group state keeps the plain corner offset even while trick keys carry a mirrored
            // one.
            QCOMPARE(QPointF((w.get()->*group.state).x, (w.get()->*group.state).y), plain);
        }
        // The pair of the current position is kept where the key fade-in
        // reads it.
        if (tricks == 1) {
            QCOMPARE(QPointF(w->oddKeyShadow.trick1X, w->oddKeyShadow.trick1Y), trick);
            QCOMPARE(QPointF(w->evenKeyShadow.trick1X, w->evenKeyShadow.trick1Y), trick);
        } else if (tricks == 2) {
            QCOMPARE(QPointF(w->oddKeyShadow.trick2X, w->oddKeyShadow.trick2Y), trick);
            QCOMPARE(QPointF(w->evenKeyShadow.trick2X, w->evenKeyShadow.trick2Y), trick);
        }
    }

    // Only the pair of the current tricks position is computed; the other
    // keeps its last value until the slider stands on it again.
    void trickPairsKeepTheirLastValue()
    {
        // These values are checked without ticking the box, so the pairs are computed whether or
        // not the group is on. The start corner is bottom right at distance 4, so position 1 gives
        // trick1 = (-4, 4).
        auto w = th::makeMainWindow();
        // The unsuffixed tricks slider drives the odd keys group, which is why only oddKeyShadow
        // is read here.
        QSlider *tricks = w->ui->sliderTricks;
        tricks->setValue(1);
        QCOMPARE(QPoint(w->oddKeyShadow.trick1X, w->oddKeyShadow.trick1Y), QPoint(-4, 4));
        QCOMPARE(QPoint(w->oddKeyShadow.trick2X, w->oddKeyShadow.trick2Y), QPoint(4, 4));
        tricks->setValue(2);
        QCOMPARE(QPoint(w->oddKeyShadow.trick2X, w->oddKeyShadow.trick2Y), QPoint(-4, -4));
        // At top left with position 2 current, only trick2 is recomputed, to (-4, 4). trick1 still
        // holds the (-4, 4) it got under bottom right, and it changes only when the slider returns
        // to 1, giving (4, -4).
        w->ui->topLeft->click();
        QCOMPARE(QPoint(w->oddKeyShadow.trick2X, w->oddKeyShadow.trick2Y), QPoint(-4, 4));
        QCOMPARE(QPoint(w->oddKeyShadow.trick1X, w->oddKeyShadow.trick1Y), QPoint(-4, 4));
        tricks->setValue(1);
        QCOMPARE(QPoint(w->oddKeyShadow.trick1X, w->oddKeyShadow.trick1Y), QPoint(4, -4));
        // A key brought back by a fade takes the pair of its group's
        // position from these members.
        w->ui->shadowKeys->click();
        // bg27 is an odd trick key, so at position 1 under top left it takes trick1 (4, -4) rather
        // than the plain (-4, -4).
        w->fadeInShadow27();
        QCOMPARE(shadowOf(*w, "bg27")->offset(), QPointF(4, -4));
        QCOMPARE(shadowOf(*w, "bg27")->color(), kGrey);
    }

    // The caption follows "Include Header", told on the Match This box
    // group: the box's shadow and the header's, by the two switches.
    void includeHeader_data()
    {
        // The rows read as follows. A ticked box shades the field grey and an unticked box leaves
        // it transparent. The caption is grey only when both switches are on and transparent when
        // just one is. When both are off it is left alone, which the invalid QColor marks.
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QColor>("field");
        QTest::addColumn<QColor>("caption"); // invalid: the caption keeps what it had
        QTest::newRow("both on") << true << true << kGrey << kGrey;
        QTest::newRow("box on, header off") << true << false << kGrey << kNone;
        QTest::newRow("box off, header on") << false << true << kNone << kNone;
        QTest::newRow("both off") << false << false << kNone << QColor();
    }
    void includeHeader()
    {
        QFETCH(bool, on);
        QFETCH(bool, header);
        QFETCH(QColor, field);
        QFETCH(QColor, caption);
        // Each round uses a fresh window. false checks the Match This pair and true the Your Entry
        // pair, through the same controls and names picked by entry.
        for (const bool entry : {false, true}) {
            auto w = th::makeMainWindow();
            Ui::quorvane &f = *w->ui;
            QCheckBox *box = entry ? f.tsGamePlayBg_2 : f.tsGamePlayBg;
            QCheckBox *headerBox = entry ? f.yourEntryCb : f.matchThisCb;
            const QString fieldName = entry ? "leUserBg" : "leMatchBg";
            const QString captionName = entry ? "yourEntryBg" : "matchThisBg";
            // Whatever the caption carried before stays when nothing is to
            // be installed on it.
            auto *earlier = new QGraphicsDropShadowEffect;
            widget(*w, captionName)->setGraphicsEffect(earlier);
            box->setChecked(on);
            headerBox->setChecked(header);
            (entry ? f.topLeftGpBg_2 : f.topLeftGpBg)->click();
            VERIFY_SHADOWED(*w, QStringList{fieldName}, QPointF(-4, -4), field);
            if (caption.isValid()) {
                VERIFY_SHADOWED(*w, QStringList{captionName}, QPointF(-4, -4), caption);
            } else {
                QCOMPARE(widget(*w, captionName)->graphicsEffect(), earlier);
            }
        }
    }

    // "Include Header" re-applies the groups of its panel that are on, and
    // only those.
    void includeHeaderReappliesCheckedGroups()
    {
        // Only the text group is on, so ticking the header shades leMatch and matchThis at (3, 3),
        // the text group's start distance towards the bottom right. The unticked background pair
        // stays bare.
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        f.tsGamePlayText->setChecked(true);
        f.matchThisCb->click();
        VERIFY_SHADOWED(*w, (QStringList{"leMatch", "matchThis"}), QPointF(3, 3), kGrey);
        QVERIFY(!f.leMatchBg->graphicsEffect());
        QVERIFY(!f.matchThisBg->graphicsEffect());
        // With neither Your Entry group on, ticking its header installs nothing.
        f.yourEntryCb->click();
        QVERIFY(!f.leUser->graphicsEffect());
        QVERIFY(!f.yourEntry->graphicsEffect());
        f.tsGamePlayBg_2->setChecked(true);
        f.yourEntryCb->click(); // unticks it: the caption box's shadow is cleared
        VERIFY_SHADOWED(*w, QStringList{"leUserBg"}, QPointF(4, 4), kGrey);
        VERIFY_SHADOWED(*w, QStringList{"yourEntryBg"}, QPointF(4, 4), kNone);
    }

    // The ten tab labels of the colour panel carry their own shadow from
    // the start, 4 px right and down in the effect's own colour, and keep
    // it when a tab is chosen.
    void tabLabels()
    {
        // Index 2 of tabSelected belongs to the third tab. The same effect pointer afterwards
        // shows that choosing the tab does not replace the label's shadow.
        auto w = th::makeMainWindow();
        for (int tab = 1; tab <= 10; ++tab) {
            QGraphicsDropShadowEffect *shadow = shadowOf(*w, "labelTab" + QString::number(tab));
            QVERIFY(shadow);
            QCOMPARE(shadow->offset(), QPointF(4, 4));
            QCOMPARE(shadow->color(), QColor(63, 63, 63, 180));
            QCOMPARE(shadow->blurRadius(), 1.0);
        }
        QGraphicsEffect *third = w->ui->labelTab3->graphicsEffect();
        th::pressAt(w.get(), w->ui->labelTab3);
        QCOMPARE(w->tabSelected[2], QStringLiteral("1"));
        QCOMPARE(w->ui->labelTab3->graphicsEffect(), third);
    }

    // Clearing switches every group off and keeps its settings: ticking a
    // box again brings its shadow back as it was.
    void clearKeepsSettings()
    {
        // Every group is first moved to slider 4, top left and #123456. After shadowThClear all of
        // these settings must survive with the boxes unticked.
        auto w = th::makeMainWindow();
        for (const Fixture &group : fixtures()) {
            th::find<QCheckBox>(w.get(), group.box)->click();
            th::find<QSlider>(w.get(), group.slider)->setValue(4);
            th::find<QRadioButton>(w.get(), QStringLiteral("topLeft") + group.suffix)->click();
            (w.get()->*group.state).colour = QStringLiteral("#123456");
        }
        w->shadowThClear();
        for (const Fixture &group : fixtures()) {
            QVERIFY(!th::find<QCheckBox>(w.get(), group.box)->isChecked());
            QCOMPARE(th::find<QSlider>(w.get(), group.slider)->value(), 4);
            QVERIFY(th::find<QRadioButton>(w.get(), QStringLiteral("topLeft") + group.suffix)->isChecked());
            QCOMPARE((w.get()->*group.state).colour, QStringLiteral("#123456"));
            // Slider 4 is the far end, so the English group (farthest 6) expects (-6, -6) in
            // transparent. Re-ticking it must bring back #123456 at the same offset.
            const QPointF offset(-group.farthest, -group.farthest);
            VERIFY_SHADOWED(*w, group.widgets, offset, kNone);
        }
        QCheckBox *english = w->ui->textShadowEnglish;
        english->click();
        VERIFY_SHADOWED(*w, fixtures()[0].widgets, QPointF(-6, -6), QColor("#123456"));
    }

    // The panel can be disabled and enabled as a whole; its controls keep
    // their states.
    void panelOffAndOn()
    {
        // The English box is ticked before the panel is turned off, so the test can show that the
        // checked state outlives the disable and enable.
        auto w = th::makeMainWindow();
        w->ui->textShadowEnglish->setChecked(true);
        w->turnOffShadow();
        QVERIFY(!w->ui->frameShadows->isEnabled());
        QVERIFY(!w->ui->textShadowEnglish->isEnabled());
        w->turnOnShadow();
        QVERIFY(w->ui->textShadowEnglish->isEnabled());
        QVERIFY(w->ui->textShadowEnglish->isChecked());
    }

private:
    // The "row" column is an index into fixtures(). runGroupTest fetches it to pick the fixture.
    static void groupRows()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < fixtures().size(); ++i)
            QTest::newRow(fixtures()[i].slot) << int(i);
    }

    using GroupTest = void (TestShadowsGroups::*)(quorvane &, const Fixture &);

    // QFETCH needs the "row" column, so this may only run from a test whose data function called
    // groupRows.
    void runGroupTest(GroupTest test)
    {
        QFETCH(int, row);
        auto w = th::makeMainWindow();
        (this->*test)(*w, fixtures()[std::size_t(row)]);
    }

    // On a fresh window the group's widgets and caption must carry no effect. Afterwards each must
    // have gained one, which after.remove confirms. Every other widget must keep the exact effect
    // object it had.
    void switchOn(quorvane &w, const Fixture &group)
    {
        QStringList all = group.widgets;
        if (!group.caption.isEmpty())
            all << group.caption;
        for (const QString &name : all)
            QVERIFY2(!widget(w, name)->graphicsEffect(), qPrintable(name));
        const QHash<QString, QGraphicsEffect *> before = carriers(w);

        th::find<QCheckBox>(&w, group.box)->click();
        // The start corner is bottom right, so both components are positive and equal to the start
        // distance.
        const QPointF offset(group.middle, group.middle);
        VERIFY_SHADOWED(w, group.widgets, offset, kGrey);
        if (!group.caption.isEmpty())
            VERIFY_SHADOWED(w, QStringList{group.caption}, offset, kNone);
        QCOMPARE((w.*group.state).distance, group.middle);

        // No other widget's effect changed.
        QHash<QString, QGraphicsEffect *> after = carriers(w);
        for (const QString &name : all)
            QVERIFY(after.remove(name));
        QCOMPARE(after, before);
    }

    // Each corner gives sign times the start distance. For a text group with d = 3, top right is
    // (3, -3). The state's x and y must match the widgets.
    void corners(quorvane &w, const Fixture &group)
    {
        th::find<QCheckBox>(&w, group.box)->click();
        const int d = group.middle;
        const struct {
            const char *corner;
            int x, y;
        } cases[] = {{"topLeft", -1, -1}, {"topRight", 1, -1}, {"bottomLeft", -1, 1}, {"bottomRight", 1, 1}};
        for (const auto &each : cases) {
            th::find<QRadioButton>(&w, QString::fromLatin1(each.corner) + group.suffix)->click();
            VERIFY_SHADOWED(w, group.widgets, QPointF(each.x * d, each.y * d), kGrey);
            QCOMPARE(QPoint((w.*group.state).x, (w.*group.state).y), QPoint(each.x * d, each.y * d));
        }
    }

    // Bottom left makes x negative and y positive. For a key group, slider 0 gives (-2, 2) and
    // slider 4 gives (-6, 6); the state's distance and x, y follow the slider.
    void distance(quorvane &w, const Fixture &group)
    {
        th::find<QCheckBox>(&w, group.box)->click();
        th::find<QRadioButton>(&w, QStringLiteral("bottomLeft") + group.suffix)->click();
        QSlider *slider = th::find<QSlider>(&w, group.slider);
        slider->setValue(0);
        VERIFY_SHADOWED(w, group.widgets, QPointF(-group.nearest, group.nearest), kGrey);
        QCOMPARE((w.*group.state).distance, group.nearest);
        slider->setValue(4);
        VERIFY_SHADOWED(w, group.widgets, QPointF(-group.farthest, group.farthest), kGrey);
        QCOMPARE((w.*group.state).distance, group.farthest);
        QCOMPARE(QPoint((w.*group.state).x, (w.*group.state).y), QPoint(-group.farthest, group.farthest));
    }

    // The colour is written into the state before the first tick. Unticking leaves a transparent
    // shadow but keeps "#00ff00" in the state, so ticking again restores green.
    void colour(quorvane &w, const Fixture &group)
    {
        QCheckBox *box = th::find<QCheckBox>(&w, group.box);
        (w.*group.state).colour = QStringLiteral("#00ff00");
        box->click();
        const QPointF offset(group.middle, group.middle);
        VERIFY_SHADOWED(w, group.widgets, offset, QColor(0, 255, 0));
        box->click();
        VERIFY_SHADOWED(w, group.widgets, offset, kNone);
        QCOMPARE((w.*group.state).colour, QStringLiteral("#00ff00"));
        box->click();
        VERIFY_SHADOWED(w, group.widgets, offset, QColor(0, 255, 0));
    }

    // A left press on a corner picture checks its radio and re-applies the
    // group; a press with another button held does nothing.
    void cornerPictures(quorvane &w, const Fixture &group)
    {
        // Each picture press must check its radio and re-apply the group at that corner's offset,
        // at the start distance d.
        th::find<QCheckBox>(&w, group.box)->click();
        const int d = group.middle;
        const struct {
            const char *corner;
            int x, y;
        } cases[] = {{"topLeft", -1, -1}, {"topRight", 1, -1}, {"bottomLeft", -1, 1}, {"bottomRight", 1, 1}};
        for (const auto &each : cases) {
            const QString corner = QString::fromLatin1(each.corner);
            th::pressAt(&w, widget(w, corner + "Lab" + group.suffix));
            QVERIFY(th::find<QRadioButton>(&w, corner + group.suffix)->isChecked());
            VERIFY_SHADOWED(w, group.widgets, QPointF(each.x * d, each.y * d), kGrey);
        }
        // The loop ends on bottom right. A right-button press on the top-left picture must leave
        // that radio checked and the first widget's effect object unchanged.
        QGraphicsEffect *before = widget(w, group.widgets.first())->graphicsEffect();
        th::pressAt(&w, widget(w, "topLeftLab" + QString::fromLatin1(group.suffix)), Qt::RightButton);
        QVERIFY(th::find<QRadioButton>(&w, QStringLiteral("bottomRight") + group.suffix)->isChecked());
        QCOMPARE(widget(w, group.widgets.first())->graphicsEffect(), before);
    }
};

STROVIC_TEST_MAIN(TestShadowsGroups)
#include "tst_shadows_groups.moc"
