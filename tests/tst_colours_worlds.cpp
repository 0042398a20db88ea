// The rules by which an item keeps what it would hold in every world
// without the open colour dialogs' pointing, on small numbers instead of the
// window's texts: a write during a pointing and a write by anything else, a
// look drawn from members that differ by some dialogs, Cancel and OK, in
// any order and with any number of dialogs open. A world is written as the
// set of dialogs whose pointing it leaves out: "{3,14}=7" is 7 had neither
// dialog 3 nor dialog 14 been pointed at.

#include "harness.h"
#include "virtual_time.h"
#include "watched.h"
#include "worlds.h"

#include <functional>
#include <set>
#include <vector>

namespace {

namespace colours = strovic::colours;
using colours::Dialogs;
using colours::dialogBit;
using Worlds = colours::Worlds<int>;
using Member = strovic::Watched<int>;

Dialogs setOf(std::initializer_list<int> dialogs)
{
    Dialogs set = 0;
    for (int n : dialogs)
        set |= dialogBit(n);
    return set;
}

QString setText(Dialogs set)
{
    QStringList numbers;
    for (int n = 1; n <= 30; ++n)
        if (set & dialogBit(n))
            numbers << QString::number(n);
    return QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}');
}

// "3; {3}=12 {14}=21 {3,14}=30": the item as it is, then every world of
// the dialogs it depends on in which it holds something else.
QString format(const Worlds &w)
{
    const Dialogs dialogs = w.dialogs();
    QStringList worlds;
    std::vector<Dialogs> sets;
    for (Dialogs set = dialogs;; set = (set - 1) & dialogs) {
        if (set)
            sets.push_back(set);
        if (set == 0)
            break;
    }
    std::sort(sets.begin(), sets.end(), [](Dialogs a, Dialogs b) {
        return __builtin_popcount(a) != __builtin_popcount(b) ? __builtin_popcount(a) < __builtin_popcount(b)
                                                              : a < b;
    });
    for (Dialogs set : sets)
        if (w.in(set) != w.real())
            worlds << setText(set) + QLatin1Char('=') + QString::number(w.in(set));
    return QString::number(w.real()) + QStringLiteral("; ") + worlds.join(QLatin1Char(' '));
}

// A member that holds `real` as it is and `without` in the worlds that
// leave dialog n out.
Member memberOf(int real, int n, int without)
{
    Member m;
    const Worlds w = Worlds::choice(n, Worlds(without), Worlds(real));
    m.put(w.real(), w.ref());
    return m;
}

Worlds worldsOf(const Member &m)
{
    return m.worlds() ? Worlds(m.worlds()) : Worlds(m.unwatched());
}

} // namespace

class TestColoursWorlds : public QObject
{
    Q_OBJECT

private slots:
    // A write by something other than a pointing happens in every world,
    // drawn from the members as each world has them; a write by a pointing
    // never happened in the worlds without that pointing, where the item
    // keeps what it held before.
    void written_data()
    {
        QTest::addColumn<int>("pointing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("drawn by a game while 3 and 14 are tried") << 0 << "3; {3}=12 {14}=21 {3,14}=30";
        QTest::addRow("drawn by dialog 14's own pointing") << 14 << "3; {3}=12 {14}=99 {3,14}=98";
        QTest::addRow("drawn by dialog 3's own pointing") << 3 << "3; {3}=97 {14}=21 {3,14}=98";
    }
    void written()
    {
        QFETCH(int, pointing);
        QFETCH(QString, expected);
        // The members: `a` is 10 without dialog 3's pointing, `b` 20
        // without dialog 14's.
        const Member a = memberOf(1, 3, 10);
        const Member b = memberOf(2, 14, 20);
        // Before the write: 99 had 14 never been pointed at, 98 had
        // neither; 97 had 3 never been.
        const Worlds before = Worlds::choice(
            3, Worlds::choice(14, Worlds(98), Worlds(97)), Worlds::choice(14, Worlds(99), Worlds(5)));
        const Worlds drawn = strovic::drawnInEveryWorld<int>([&] { return a + b; });
        const Worlds item = pointing ? Worlds::choice(pointing, before, drawn) : drawn;
        QCOMPARE(format(item), expected);
    }

    // Cancel makes the world without the dialog the item as it is; OK lets
    // the dialog's pointing stand in every world. Either way the dialog is
    // no longer tested.
    void cancelAndOk_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("expected");
        QTest::addRow("Cancel of 3") << true << 3 << "12; {14}=30";
        QTest::addRow("Cancel of 14") << true << 14 << "21; {3}=30";
        QTest::addRow("OK of 3") << false << 3 << "3; {14}=21";
        QTest::addRow("OK of 14") << false << 14 << "3; {3}=12";
        QTest::addRow("Cancel of a dialog it does not depend on") << true << 7 << "3; {3}=12 {14}=21 {3,14}=30";
    }
    void cancelAndOk()
    {
        QFETCH(bool, cancel);
        QFETCH(int, dialog);
        QFETCH(QString, expected);
        const Member a = memberOf(1, 3, 10);
        const Member b = memberOf(2, 14, 20);
        const Worlds item = strovic::drawnInEveryWorld<int>([&] { return a + b; });
        const Worlds after = cancel ? item.takenBack(dialog) : item.settled(dialog);
        QCOMPARE(format(after), expected);
        QVERIFY(!(after.dialogs() & dialogBit(dialog)));
    }

    // A look is drawn once for each world its members differ in, and for no
    // other: however many other dialogs are open and pointed at, a look
    // drawn from one tried colour costs two calls (the window as it is, and
    // without that dialog's pointing), from two colours four.
    void drawnOnlyForTheDialogsItReads_data()
    {
        QTest::addColumn<int>("others");
        for (int others : {0, 1, 8, 28})
            QTest::addRow("%d other dialogs pointed", others) << others;
    }
    void drawnOnlyForTheDialogsItReads()
    {
        QFETCH(int, others);
        const Member a = memberOf(1, 3, 10);
        const Member b = memberOf(2, 14, 20);
        // Members the drawing does not read, each tried in a dialog of its
        // own.
        std::vector<Member> elsewhere;
        for (int n = 1, added = 0; added < others; ++n)
            if (n != 3 && n != 14) {
                elsewhere.push_back(memberOf(100 + n, n, n));
                ++added;
            }
        int calls = 0;
        const Worlds one = strovic::drawnInEveryWorld<int>([&] { return a * 2; }, nullptr, &calls);
        QCOMPARE(calls, 2);
        QCOMPARE(one.dialogs(), setOf({3}));
        calls = 0;
        const Worlds two = strovic::drawnInEveryWorld<int>([&] { return a + b; }, nullptr, &calls);
        QCOMPARE(calls, 4);
        QCOMPARE(two.dialogs(), setOf({3, 14}));
    }

    // A look every pointing draws again, from members only one dialog
    // changes, keeps the worlds of that dialog alone: a test whose two
    // answers agree is left out, so the item stays small with all thirty
    // dialogs open.
    void redrawnByEveryPointingDependsOnWhatItReads()
    {
        const Member highlight = memberOf(5, 16, 6);
        Worlds item(6);
        for (int n = 1; n <= 30; ++n)
            item = Worlds::choice(n, item, strovic::drawnInEveryWorld<int>([&] { return highlight * 1; }));
        QCOMPARE(item.dialogs(), setOf({16}));
        QCOMPARE(format(item), QStringLiteral("5; {16}=6"));
    }

    // Against every world, worked out the long way: a seeded stream of
    // pointings, looks drawn, copies, plain writes, Cancels and OKs of up to
    // all thirty dialogs, on a few members. After each step every member
    // must hold, in every world of the open dialogs (all of them where there
    // are at most ten, else a sample), what a replay of the stream without
    // the pointings of that world's dialogs and of the cancelled ones gives.
    void exactInEveryWorld_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("dialogs");
        for (quint64 seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed))
                << seed << (seed % 4 == 0 ? 30 : seed % 4 == 1 ? 10 : seed % 4 == 2 ? 6 : 12);
    }
    void exactInEveryWorld()
    {
        QFETCH(quint64, seed);
        QFETCH(int, dialogs);
        vt::Random random(seed);
        constexpr int kMembers = 5;
        constexpr int kSteps = 60;

        // A step of the stream: member `target` takes `kind` of `a` and
        // `b`, during dialog `pointing`'s pointing (0: none) in the
        // `session`th time that dialog is open; or a dialog is finished.
        enum Kind { Sum, Choose, Copy, Literal, Cancel, Ok };
        struct Step {
            Kind kind;
            int target;
            int a;
            int b;
            int literal;
            int pointing;
            int dialog;
            int session;
        };
        std::vector<int> sessionOf(31, 0);
        std::set<std::pair<int, int>> cancelledSessions;
        std::vector<Step> stream;
        const auto apply = [](const Step &s, auto &&value, auto &&assign) {
            switch (s.kind) {
            case Sum:
                assign(s.target, (value(s.a) + 3 * value(s.b)) % 11);
                break;
            case Choose:
                // Which member it reads depends on another.
                assign(s.target, value(s.a) % 2 ? value(s.b) : value(s.a) + 1);
                break;
            case Copy:
                assign(s.target, value(s.a));
                break;
            case Literal:
                assign(s.target, s.literal);
                break;
            default:
                break;
            }
        };

        // What the members hold in the world that leaves out the open
        // dialogs `leftOut` (and every cancelled pointing), replayed from the
        // start.
        const auto replay = [&](Dialogs leftOut) {
            std::vector<int> m(kMembers, 0);
            for (const Step &s : stream) {
                if (s.kind == Cancel)
                    continue;
                if (s.pointing
                    && (cancelledSessions.count({s.pointing, s.session})
                        || ((leftOut & dialogBit(s.pointing)) && s.session == sessionOf[std::size_t(s.pointing)])))
                    continue;
                apply(s, [&](int i) { return m[std::size_t(i)]; }, [&](int i, int v) { m[std::size_t(i)] = v; });
            }
            return m;
        };

        std::vector<Member> members(kMembers);
        Dialogs open = 0;
        for (int step = 0; step < kSteps; ++step) {
            Step s{Kind(random.below(4)), random.below(kMembers), random.below(kMembers), random.below(kMembers),
                   random.below(9), 0, 0, 0};
            const int n = 1 + random.below(dialogs);
            if (random.chance(15) && open) {
                // Finish an open dialog.
                int d = 0;
                while (!(open & dialogBit(d)))
                    d = 1 + random.below(dialogs);
                s.kind = random.chance(50) ? Cancel : Ok;
                s.dialog = d;
                open &= ~dialogBit(d);
                if (s.kind == Cancel)
                    cancelledSessions.insert({d, sessionOf[std::size_t(d)]});
                for (Member &m : members) {
                    const Worlds w = s.kind == Cancel ? worldsOf(m).takenBack(d) : worldsOf(m).settled(d);
                    m.put(w.real(), w.plain() ? Worlds::Ref() : w.ref());
                }
            } else {
                if (random.chance(60)) {
                    // A dialog finished before opens anew.
                    if (!(open & dialogBit(n)))
                        ++sessionOf[std::size_t(n)];
                    s.pointing = n;
                    s.session = sessionOf[std::size_t(n)];
                    open |= dialogBit(n);
                }
                // The program's side: a look drawn from the members, a copy
                // carrying its worlds, or a value the same in every world.
                Worlds made(0);
                if (s.kind == Copy)
                    made = worldsOf(members[std::size_t(s.a)]);
                else
                    made = strovic::drawnInEveryWorld<int>([&] {
                        int v = 0;
                        apply(s, [&](int i) { return int(members[std::size_t(i)]); }, [&](int, int x) { v = x; });
                        return v;
                    });
                Member &target = members[std::size_t(s.target)];
                const Worlds w = s.pointing ? Worlds::choice(s.pointing, worldsOf(target), made) : made;
                target.put(w.real(), w.plain() ? Worlds::Ref() : w.ref());
            }
            stream.push_back(s);

            std::vector<Dialogs> worlds{0};
            if (__builtin_popcount(open) <= 10) {
                for (Dialogs set = open; set; set = (set - 1) & open)
                    worlds.push_back(set);
            } else {
                for (int d = 1; d <= 30; ++d)
                    if (open & dialogBit(d))
                        worlds.push_back(dialogBit(d));
                for (int i = 0; i < 200; ++i)
                    worlds.push_back(Dialogs(random.next()) & open);
            }
            for (Dialogs world : worlds) {
                const std::vector<int> expected = replay(world);
                for (int i = 0; i < kMembers; ++i) {
                    const Worlds w = worldsOf(members[std::size_t(i)]);
                    TH_VERIFY2(w.in(world) == expected[std::size_t(i)] && !(w.dialogs() & ~open),
                               QStringLiteral("seed %1, step %2: member %3 in world %4 holds %5, the replay %6 "
                                              "(depends on %7, open %8)")
                                   .arg(seed)
                                   .arg(step)
                                   .arg(i)
                                   .arg(setText(world))
                                   .arg(w.in(world))
                                   .arg(expected[std::size_t(i)])
                                   .arg(setText(w.dialogs()), setText(open)));
                }
            }
        }
    }
};

STROVIC_TEST_MAIN(TestColoursWorlds)
#include "tst_colours_worlds.moc"
