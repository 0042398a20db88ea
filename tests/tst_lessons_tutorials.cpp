// The selection (letter set and direction), the tutorial switch and
// shields, and the twelve tutorial buttons with their timed demonstrations.

#include "harness.h"
#include "lessons_kit.h"
#include "looks_fixture.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

using Step = QPair<QByteArray, int>;

QList<Step> recorded()
{
    QList<Step> out;
    const auto all = strovic::recordedSchedule();
    for (const auto &entry : all)
        out.append({entry.slot, entry.delayMs});
    return out;
}

const char *const kShields[] = {"shieldEverything", "shieldConsonants", "shieldVarious", "shieldNumberLine",
                                "shieldStart"};

int shieldsShown(quorvane *w)
{
    int n = 0;
    for (const char *name : kShields)
        n += th::find<QLabel>(w, name)->isHidden() ? 0 : 1;
    return n;
}

// Every style sheet a widget is given while it is watched, in order: a look
// it holds for a moment only is still seen when a busy machine looks late.
class SheetHistory : public QObject
{
public:
    explicit SheetHistory(QWidget *watched) : m_watched(watched)
    {
        // An unpolished widget takes a new sheet without a style change.
        watched->ensurePolished();
        watched->installEventFilter(this);
    }
    QStringList sheets;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_watched && event->type() == QEvent::StyleChange)
            sheets.append(m_watched->styleSheet());
        return false;
    }

private:
    QWidget *m_watched;
};

// The schedule an ordered tutorial must make over character numbers
// `numbers` with step `step`.
QList<Step> orderedSchedule(const QList<int> &numbers, int step)
{
    QList<Step> out;
    const int n = numbers.size();
    for (int i = 0; i < n; ++i)
        out.append({"label" + QByteArray::number(numbers[i]) + "Animate", (i + 1) * step});
    for (int i = 0; i < n; ++i)
        out.append({"changeColorBack" + QByteArray::number(numbers[i]), (n + i + 1) * step});
    out.append({"hideShields", (2 * n + 1) * step});
    return out;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int n = from; from <= to ? n <= to : n >= to; from <= to ? ++n : --n)
        out.append(n);
    return out;
}

} // namespace

class TestLessonsTutorials : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    void startUpSelection()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        QVERIFY(f.rbAll->isChecked());
        QVERIFY(f.rbForward_2->isChecked());
        QCOMPARE(w->letterSetSize, 94);
        QCOMPARE(f.type->text(), QStringLiteral("Everything !!"));
        QCOMPARE(f.direction->text(), QStringLiteral("Forward"));
        QCOMPARE(f.typeOfGame->text(), QStringLiteral("а - /"));
        QVERIFY(w->animationEnabled);
        QCOMPARE(f.animationOn->styleSheet(), QStringLiteral("color:  blue;"));
        QCOMPARE(f.animationOff->styleSheet(), QStringLiteral("color: black;"));
        QCOMPARE(shieldsShown(w.get()), 0);
        QVERIFY(f.soft->isChecked());
        QVERIFY(f.displayStrict->isHidden());
    }

    // Each button's selection, with the animation off: nothing scheduled,
    // no shield shown.
    void selection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("directionRadio");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("setRadio");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tutorialRadio");
        QTest::newRow("pbForwardConsonants") << "pbForwardConsonants" << "Forward" << "rbForward_2" << "Uppercase" << "rbConsonants" << 33 << "А - Я" << "forCon";
        QTest::newRow("pbForwardVarious") << "pbForwardVarious" << "Forward" << "rbForward_2" << "Lowercase" << "rbVarious" << 33 << "а - я" << "forVar";
        QTest::newRow("pbForwardNumberLine") << "pbForwardNumberLine" << "Forward" << "rbForward_2" << "Number Line" << "rbNumberLine" << 28 << "1 - /" << "forNum";
        QTest::newRow("pbForwardAll") << "pbForwardAll" << "Forward" << "rbForward_2" << "Everything !!" << "rbAll" << 94 << "а - /" << "forAll";
        QTest::newRow("pbReverseConsonants") << "pbReverseConsonants" << "Reverse" << "rbReverse_2" << "Uppercase" << "rbConsonants" << 33 << "Я - А" << "revCon";
        QTest::newRow("pbReverseVarious") << "pbReverseVarious" << "Reverse" << "rbReverse_2" << "Lowercase" << "rbVarious" << 33 << "я - а" << "revVar";
        QTest::newRow("pbReverseNumberLine") << "pbReverseNumberLine" << "Reverse" << "rbReverse_2" << "Number Line" << "rbNumberLine" << 28 << "/ - 1" << "revNum";
        QTest::newRow("pbReverseAll") << "pbReverseAll" << "Reverse" << "rbReverse_2" << "Everything !!" << "rbAll" << 94 << "/ - а" << "revAll";
        QTest::newRow("pbRandomConsonants") << "pbRandomConsonants" << "Random" << "rbRandom_2" << "Uppercase" << "rbConsonants" << 33 << "Ж Ы Н" << "ranCon";
        QTest::newRow("pbRandomVarious") << "pbRandomVarious" << "Random" << "rbRandom_2" << "Lowercase" << "rbVarious" << 33 << "х я й" << "ranVar";
        QTest::newRow("pbRandomNumberLine") << "pbRandomNumberLine" << "Random" << "rbRandom_2" << "Number Line" << "rbNumberLine" << 28 << "№ 9 !" << "ranNum";
        QTest::newRow("pbRandomAll") << "pbRandomAll" << "Random" << "rbRandom_2" << "Everything !!" << "rbAll" << 94 << "э Я )" << "ranAll";
    }

    void selection()
    {
        QFETCH(QString, button);
        QFETCH(QString, direction);
        QFETCH(QString, directionRadio);
        QFETCH(QString, type);
        QFETCH(QString, setRadio);
        QFETCH(int, size);
        QFETCH(QString, caption);
        QFETCH(QString, tutorialRadio);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        // Start from a different selection so that every part must change.
        f.animationOff->click();
        f.pbRandomNumberLine->click();
        f.pbForwardVarious->click();
        QVERIFY(!w->animationEnabled);
        strovic::clearRecordedSchedule();

        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(f.direction->text(), direction);
        QCOMPARE(f.type->text(), type);
        QCOMPARE(w->letterSetSize, size);
        QCOMPARE(f.typeOfGame->text(), caption);
        for (const char *radio : {"rbForward_2", "rbReverse_2", "rbRandom_2"})
            QCOMPARE(th::find<QRadioButton>(w.get(), radio)->isChecked(), directionRadio == radio);
        for (const char *radio : {"rbVarious", "rbConsonants", "rbNumberLine", "rbAll"})
            QCOMPARE(th::find<QRadioButton>(w.get(), radio)->isChecked(), setRadio == radio);
        QVERIFY(th::find<QRadioButton>(w.get(), tutorialRadio)->isChecked());
        QCOMPARE(shieldsShown(w.get()), 0);
        QVERIFY(recorded().isEmpty());

        // A second click leaves the same selection.
        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(f.type->text(), type);
        QCOMPARE(w->letterSetSize, size);
    }

    // The ordered tutorials light the set one step apart, then give the
    // cells back in the same order, then lower the shields.
    void ordered_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("pbForwardConsonants") << "pbForwardConsonants" << range(34, 66);
        QTest::newRow("pbForwardVarious") << "pbForwardVarious" << range(1, 33);
        QTest::newRow("pbForwardNumberLine") << "pbForwardNumberLine" << range(67, 94);
        QTest::newRow("pbForwardAll") << "pbForwardAll" << range(1, 94);
        QTest::newRow("pbReverseConsonants") << "pbReverseConsonants" << range(66, 34);
        QTest::newRow("pbReverseVarious") << "pbReverseVarious" << range(33, 1);
        QTest::newRow("pbReverseNumberLine") << "pbReverseNumberLine" << range(94, 67);
        QTest::newRow("pbReverseAll") << "pbReverseAll" << range(94, 1);
    }

    void ordered()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, numbers);
        auto w = lk::makeWindow();
        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(shieldsShown(w.get()), 5);
        QCOMPARE(recorded(), orderedSchedule(numbers, 50));
    }

    // The random tutorials' fixed sequences and their timing with step 100.
    void random_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("steps");
        QTest::addColumn<Step>("firstLit");
        QTest::addColumn<Step>("lastLit");
        QTest::addColumn<Step>("lastRestore");
        QTest::addColumn<int>("shieldsDown");
        QTest::newRow("pbRandomAll") << "pbRandomAll" << 84 << Step{"label70Animate", 100}
                                     << Step{"label41Animate", 8400} << Step{"changeColorBack41", 8500} << 8500;
        QTest::newRow("pbRandomConsonants") << "pbRandomConsonants" << 34 << Step{"label38Animate", 100}
                                            << Step{"label40Animate", 3400} << Step{"changeColorBack40", 3500} << 3500;
        QTest::newRow("pbRandomVarious") << "pbRandomVarious" << 30 << Step{"label20Animate", 200}
                                         << Step{"label26Animate", 3100} << Step{"changeColorBack26", 3200} << 3200;
        QTest::newRow("pbRandomNumberLine") << "pbRandomNumberLine" << 29 << Step{"label87Animate", 100}
                                            << Step{"label86Animate", 3000} << Step{"changeColorBack86", 3100} << 3200;
    }

    void random()
    {
        QFETCH(QString, button);
        QFETCH(int, steps);
        QFETCH(Step, firstLit);
        QFETCH(Step, lastLit);
        QFETCH(Step, lastRestore);
        QFETCH(int, shieldsDown);
        auto w = lk::makeWindow();
        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(shieldsShown(w.get()), 5);
        const QList<Step> got = recorded();
        QCOMPARE(got.size(), 2 * steps + 1);
        QCOMPARE(got.first(), firstLit);
        QCOMPARE(got.at(got.size() - 3), lastLit);
        QCOMPARE(got.at(got.size() - 2), lastRestore);
        QCOMPARE(got.last(), Step("hideShields", shieldsDown));
        // Each step restores its own character one step after lighting it.
        for (int k = 0; k < steps; ++k) {
            const QByteArray number = got.at(2 * k).first.mid(5).chopped(7);
            QCOMPARE(got.at(2 * k + 1), Step("changeColorBack" + number, got.at(2 * k).second + 100));
        }
    }

    // Every step of the four fixed sequences, in order: cell N lit at its
    // step, given back one step later, the shields lowered last.
    void randomSequences_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("sequence");
        QTest::addColumn<QList<int>>("litSteps");
        QTest::addColumn<int>("shieldsStep");
        QTest::newRow("pbRandomAll")
            << "pbRandomAll"
            << QList<int>{70, 23, 51, 29, 38, 55, 53, 25, 6,  14, 54, 71, 42, 1,  3,  5,  17, 30, 74, 22, 86,
                          58, 67, 85, 47, 59, 77, 80, 48, 72, 65, 44, 31, 46, 2,  34, 10, 60, 7,  4,  94, 35,
                          28, 9,  37, 12, 11, 26, 78, 73, 81, 57, 13, 27, 76, 18, 45, 63, 69, 66, 24, 50, 68,
                          43, 49, 64, 84, 33, 56, 15, 82, 79, 83, 32, 36, 52, 40, 39, 19, 20, 61, 16, 62, 41}
            << range(1, 84) << 85;
        QTest::newRow("pbRandomConsonants")
            << "pbRandomConsonants"
            << QList<int>{38, 34, 39, 60, 35, 62, 42, 66, 37, 47, 55, 50, 58, 44, 53, 64, 45,
                          63, 65, 41, 46, 64, 51, 52, 61, 48, 49, 54, 56, 57, 43, 59, 36, 40}
            << range(1, 34) << 35;
        // One step later than the others: nothing is lit during the first.
        QTest::newRow("pbRandomVarious")
            << "pbRandomVarious"
            << QList<int>{20, 11, 28, 12, 27, 13, 1, 16, 33, 23, 5,  29, 32, 10, 18,
                          26, 31, 19, 22, 2,  14, 17, 3, 9,  25, 24, 30, 15, 8,  26}
            << range(2, 31) << 32;
        // One step with no lit cell before the last character.
        QTest::newRow("pbRandomNumberLine")
            << "pbRandomNumberLine"
            << QList<int>{87, 92, 83, 80, 94, 79, 85, 91, 90, 69, 84, 82, 77, 89, 72,
                          81, 70, 88, 74, 73, 67, 90, 71, 75, 68, 93, 78, 76, 86}
            << (range(1, 28) << 30) << 32;
    }

    void randomSequences()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, sequence);
        QFETCH(QList<int>, litSteps);
        QFETCH(int, shieldsStep);
        QCOMPARE(litSteps.size(), sequence.size());
        QList<Step> expected;
        for (int k = 0; k < sequence.size(); ++k) {
            const QByteArray number = QByteArray::number(sequence[k]);
            expected.append({"label" + number + "Animate", litSteps[k] * 100});
            expected.append({"changeColorBack" + number, (litSteps[k] + 1) * 100});
        }
        expected.append({"hideShields", shieldsStep * 100});

        auto w = lk::makeWindow();
        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(recorded(), expected);
        // A second click after the shields are down plays the same again.
        w->hideShields();
        strovic::clearRecordedSchedule();
        th::find<QPushButton>(w.get(), button)->click();
        QCOMPARE(recorded(), expected);
    }

    // The demonstration restyles the cell and then gives it back its look.
    void demonstrationRuns()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        QLabel *cell = w->abcCells.at(93);
        QCOMPARE(cell->styleSheet(), looks::kRestingLetterUpper);
        // The cell stays lit for about a second; a machine held up that long
        // fires the light and its restore in one go, with no look between
        // them, so what the cell went through is recorded instead.
        SheetHistory history(cell);
        f.pbReverseNumberLine->click();
        TH_TRY_COMPARE(shieldsShown(w.get()), 0);
        QVERIFY2(history.sheets.contains(looks::kDemonstrationLetterUpper),
                 qPrintable(history.sheets.join(QStringLiteral(" | "))));
        QCOMPARE(cell->styleSheet(), looks::kRestingLetterUpper);
    }

    // While the shields are up, the tutorial buttons, Start and Stop lie
    // under them.
    void shieldsCoverButtons()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The options shield slides up out of the window after start-up and
        // passes over Start on its way; on a slow machine it is still there.
        TH_TRY_VERIFY(f.optionsShield->geometry().bottom() < 0);
        w->showShields();
        const QList<QPair<QWidget *, QLabel *>> covered = {
            {f.pbReverseAll, f.shieldEverything},        {f.pbRandomAll, f.shieldEverything},
            {f.pbForwardAll, f.shieldEverything},        {f.pbReverseConsonants, f.shieldConsonants},
            {f.pbForwardConsonants, f.shieldConsonants}, {f.pbRandomVarious, f.shieldVarious},
            {f.pbForwardNumberLine, f.shieldNumberLine}, {f.start, f.shieldStart},
            {f.stop, f.shieldStart}};
        for (const auto &pair : covered) {
            QWidget *parent = pair.first->parentWidget();
            const QPoint centre = pair.first->geometry().center();
            QWidget *top = parent->childAt(centre);
            QVERIFY2(top == pair.second, qPrintable(pair.first->objectName() + " under " + (top ? top->objectName() : QString("nothing"))));
        }
        w->hideShields();
        QCOMPARE(shieldsShown(w.get()), 0);
        QWidget *onStart = f.centralWidget->childAt(f.start->geometry().center());
        QVERIFY2(onStart == f.start, qPrintable("start under " + (onStart ? onStart->objectName() : QString("nothing"))));
    }

    // During a game the switch is off: the buttons change the selection
    // only.
    void duringGame()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.start->click();
        QVERIFY(!w->animationEnabled);
        QCOMPARE(f.animationOff->styleSheet(), QStringLiteral("color: #6e6e6e;"));
        strovic::clearRecordedSchedule();
        f.pbReverseVarious->click();
        QCOMPARE(f.type->text(), QStringLiteral("Lowercase"));
        QVERIFY(recorded().isEmpty());
        QCOMPARE(shieldsShown(w.get()), 0);
    }

    void switchButtons()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.animationOff->click();
        QVERIFY(!w->animationEnabled);
        QCOMPARE(f.animationOn->styleSheet(), QStringLiteral("color: black;"));
        QCOMPARE(f.animationOff->styleSheet(), QStringLiteral("color: blue;"));
        f.animationOn->click();
        QVERIFY(w->animationEnabled);
        QCOMPARE(f.animationOn->styleSheet(), QStringLiteral("color:  blue;"));
        QCOMPARE(f.animationOff->styleSheet(), QStringLiteral("color: black;"));
    }

    // Nothing calls it; each run slows the ordered tutorials by 1 ms a step
    // and, when ready, presses the lower-case letters in order.
    void startAnimation_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QByteArray>("firstKey");
        QTest::addColumn<QByteArray>("lastKey");
        QTest::newRow("0") << 0 << QByteArray("key1") << QByteArray("key33");
        QTest::newRow("1") << 1 << QByteArray("key33") << QByteArray("key1");
    }

    void startAnimation()
    {
        QFETCH(int, slider);
        QFETCH(QByteArray, firstKey);
        QFETCH(QByteArray, lastKey);
        auto w = lk::makeWindow();
        w->ui->demoSlider->setValue(slider);
        w->startAnimation();
        QCOMPARE(w->animationInterval, 51);
        QVERIFY(!w->startAnimationReady);
        const QList<Step> got = recorded();
        QCOMPARE(got.size(), 34);
        QCOMPARE(got.first(), Step(firstKey, 51));
        QCOMPARE(got.at(32), Step(lastKey, 33 * 51));
        QCOMPARE(got.last(), Step("boolFlag", 34 * 51));

        strovic::clearRecordedSchedule();
        w->startAnimation();
        QCOMPARE(w->animationInterval, 52);
        QVERIFY(recorded().isEmpty());
        w->boolFlag();
        QVERIFY(w->startAnimationReady);
    }
};

STROVIC_TEST_MAIN(TestLessonsTutorials)
#include "tst_lessons_tutorials.moc"
