// The rules by which one item keeps what it would hold in the worlds
// without the open colour dialogs' pointing, on their own: a write during a
// pointing and a write by anything else, Cancel, OK and painting. Items are
// small numbers here. Worlds are written "{3,14}=7" (the item holds 7 had
// neither dialog 3 nor dialog 14 been pointed at); "real" is what it holds.

#include "ghosts.h"
#include "harness.h"

#include <algorithm>

namespace {

namespace colours = strovic::colours;
using Ghosts = colours::Ghosts<int>;
using colours::dialogBit;

colours::Dialogs setOf(std::initializer_list<int> dialogs)
{
    colours::Dialogs set = 0;
    for (int n : dialogs)
        set |= dialogBit(n);
    return set;
}

QString setText(colours::Dialogs set)
{
    QStringList numbers;
    for (int n = 1; n <= 30; ++n)
        if (set & dialogBit(n))
            numbers << QString::number(n);
    return QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}');
}

// "real 5; {3}=1 {3,14}=2", worlds in order of their sets.
QString format(const Ghosts &g)
{
    QStringList worlds;
    std::vector<std::pair<colours::Dialogs, int>> sorted(g.worlds.begin(), g.worlds.end());
    std::sort(sorted.begin(), sorted.end());
    for (const auto &[world, value] : sorted)
        worlds << setText(world) + QLatin1Char('=') + QString::number(value);
    return QStringLiteral("real %1; %2").arg(g.real).arg(worlds.join(QLatin1Char(' ')));
}

// An item drawn as the sum of two members, each of which the tried
// dialogs may have changed: member `a` is 10 without dialog 3's pointing,
// member `b` 20 without dialog 14's.
int sumIn(colours::Dialogs world, int a, int b)
{
    return ((world & dialogBit(3)) ? 10 : a) + ((world & dialogBit(14)) ? 20 : b);
}

} // namespace

class TestColoursGhosts : public QObject
{
    Q_OBJECT

private slots:
    // A write by something other than a pointing happens in every world,
    // from the members as each world has them; a write by a pointing never
    // happened in the worlds without that pointing, where the item keeps
    // what it held before.
    void written_data()
    {
        QTest::addColumn<int>("pointing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("drawn by a game while 3 and 14 are tried") << 0 << "real 3; {3}=12 {14}=21 {3,14}=30";
        QTest::addRow("drawn by dialog 14's own pointing") << 14 << "real 3; {3}=12 {14}=99 {3,14}=98";
        QTest::addRow("drawn by dialog 3's own pointing") << 3 << "real 3; {3}=97 {14}=21 {3,14}=98";
    }

    void written()
    {
        QFETCH(int, pointing);
        QFETCH(QString, expected);
        // Before the write: 99 had 14 never been pointed at, 98 had
        // neither; 97 had 3 never been.
        Ghosts before;
        before.real = 50;
        before.tried = setOf({3, 14});
        before.worlds = {{setOf({14}), 99}, {setOf({3, 14}), 98}, {setOf({3}), 97}};
        const Ghosts g = colours::written(1 + 2, setOf({3, 14}), pointing, before,
                                          [](colours::Dialogs world) { return sumIn(world, 1, 2); });
        QCOMPARE(format(g), expected);
    }

    // Cancel of one dialog, then of the other: the item ends as it would be
    // had neither been pointed at, in either order; an OK in between keeps
    // that dialog's part.
    void takenBackInEitherOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("firstAccepted");
        QTest::addColumn<QString>("afterFirst");
        QTest::addColumn<int>("afterBoth");
        QTest::addRow("3 then 14 cancelled") << 3 << false << "real 12; {14}=30" << 30;
        QTest::addRow("14 then 3 cancelled") << 14 << false << "real 21; {3}=30" << 30;
        QTest::addRow("3 accepted, 14 cancelled") << 3 << true << "real 3; {14}=21" << 21;
        QTest::addRow("14 accepted, 3 cancelled") << 14 << true << "real 3; {3}=12" << 12;
    }

    void takenBackInEitherOrder()
    {
        QFETCH(int, first);
        QFETCH(bool, firstAccepted);
        QFETCH(QString, afterFirst);
        QFETCH(int, afterBoth);
        const Ghosts drawn = colours::written(3, setOf({3, 14}), 0, colours::plainGhosts(0),
                                              [](colours::Dialogs world) { return sumIn(world, 1, 2); });
        const Ghosts one = firstAccepted ? colours::settled(drawn, first) : colours::takenBack(drawn, first);
        QCOMPARE(format(one), afterFirst);
        const int second = first == 3 ? 14 : 3;
        const Ghosts both = colours::takenBack(one, second);
        QCOMPARE(both.real, afterBoth);
        QVERIFY(both.plain());
    }

    // A dialog that starts trying only after the item was written does not
    // reach it: its worlds are those of the dialogs tried then.
    void aLaterDialogDoesNotReachIt()
    {
        const Ghosts g = colours::written(11, setOf({3}), 0, colours::plainGhosts(0),
                                          [](colours::Dialogs world) { return (world & dialogBit(3)) ? 10 : 11; });
        QCOMPARE(g.in(setOf({20})), 11);
        QCOMPARE(g.in(setOf({3, 20})), 10);
        QCOMPARE(colours::takenBack(g, 20).real, 11);
        QCOMPARE(format(colours::takenBack(g, 20)), QStringLiteral("real 11; {3}=10"));
    }

    // Painting keeps the brush's dialogs' part whatever their Cancel; the
    // part of any other tried dialog still goes with that dialog.
    void paintKeepsTheBrushDialogs()
    {
        const Ghosts drawn = colours::written(3, setOf({23, 1}), 0, colours::plainGhosts(0), [](colours::Dialogs w) {
            return ((w & dialogBit(23)) ? 10 : 1) + ((w & dialogBit(1)) ? 20 : 2);
        });
        const Ghosts painted = colours::keeping(drawn, setOf({23, 24}));
        QCOMPARE(format(painted), QStringLiteral("real 3; {1}=21"));
        QCOMPARE(colours::takenBack(painted, 23).real, 3);
        QCOMPARE(colours::takenBack(painted, 1).real, 21);
    }

    // Every subset of the tried dialogs is a world, up to the limit; past
    // it, the worlds without one or two of them.
    void worldsAreWorkedOutForEverySubset_data()
    {
        QTest::addColumn<int>("tried");
        QTest::addColumn<int>("worlds");
        QTest::addRow("1 dialog") << 1 << 1;
        QTest::addRow("3 dialogs") << 3 << 7;
        QTest::addRow("8 dialogs") << 8 << 255;
        QTest::addRow("9 dialogs") << 9 << 9 + 36;
    }

    void worldsAreWorkedOutForEverySubset()
    {
        QFETCH(int, tried);
        QFETCH(int, worlds);
        colours::Dialogs set = 0;
        for (int n = 1; n <= tried; ++n)
            set |= dialogBit(2 * n);
        int count = 0;
        colours::forEachWorld(set, [&](colours::Dialogs world) {
            QVERIFY((world & ~set) == 0);
            ++count;
        });
        QCOMPARE(count, worlds);
    }
};

STROVIC_TEST_MAIN(TestColoursGhosts)
#include "tst_colours_ghosts.moc"
