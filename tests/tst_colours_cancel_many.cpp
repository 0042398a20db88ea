// Cancel with many colour dialogs open at once: each Cancel takes back its
// own dialog's pointing, however many dialogs were pointed at, in whatever
// order they are cancelled or accepted, and whatever the learner did
// between the pointings. The rows are scripts of steps (cancel_steps.h)
// run as those of tst_colours_cancel_pointing are: twice in fresh windows,
// with and without every cancelled dialog's pointing and Cancel.

#include "cancel_rows.h"
#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"

#include <QColor>
#include <QList>
#include <QPair>

namespace {

using cs::cancelOf;
using cs::click;
using cs::ok;
using cs::open;
using cs::point;
using cs::press;
using cs::Script;
using cs::startGame;
using cs::Step;
using cs::trial;
using cs::typeRight;

// A dialog and the colour it is pointed at.
using Pointing = QPair<int, QColor>;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kBrown(0x80, 0x40, 0x20);
const QColor kSea(0x20, 0x80, 0x40);
const QColor kIndigo(0x40, 0x20, 0x80);
const QColor kPink(255, 150, 200);
const QColor kOlive(128, 128, 0);
const QColor kTeal(0, 128, 128);

// Every dialog opened, then each pointed at its colour (a `trial` where it
// ends cancelled, a `point` where it ends accepted).
Script pointedAtOnce(const QList<Pointing> &pointings, const QList<int> &accepted = {})
{
    Script script;
    for (const Pointing &p : pointings)
        script.push_back(open(p.first));
    for (const Pointing &p : pointings)
        script.push_back(point(p.first, p.second, !accepted.contains(p.first)));
    return script;
}

// Closed in `order`: OK for the `accepted` ones, Cancel for the rest.
void closedIn(Script &script, const QList<int> &order, const QList<int> &accepted = {})
{
    for (int n : order)
        script.push_back(accepted.contains(n) ? ok(n) : cancelOf(n));
}

QString numbers(const QList<int> &list)
{
    QStringList out;
    for (int n : list)
        out << QString::number(n);
    return out.join(QLatin1String(", "));
}

} // namespace

Q_DECLARE_METATYPE(cs::Script)

class TestColoursCancelMany : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cs::makeThemes(); }

    void cancelTakesBackEachOwnPointing_data()
    {
        QTest::addColumn<Script>("script");
        // clang-format off
        const QList<Pointing> nine{{ 1, kRed},     { 2, kGreen}, { 3, kBlue}, {14, kYellow}, {13, kCyan},
                                   {22, kMagenta}, {11, kBrown}, {20, kSea},  {16, kIndigo}};
        // clang-format on
        const QList<int> nineOpened{1, 2, 3, 14, 13, 22, 11, 20, 16};
        // Nine dialogs, each pointed once and all cancelled.
        for (const QList<int> &order : {QList<int>{16, 1, 2, 3, 14, 13, 22, 11, 20},
                                        QList<int>{1, 2, 16, 3, 14, 13, 22, 11, 20}}) {
            Script script = pointedAtOnce(nine);
            closedIn(script, order);
            QTest::addRow("nine dialogs pointed, cancelled %s", qPrintable(numbers(order))) << script;
        }
        {
            Script script = pointedAtOnce(QList<Pointing>{nine.last()} + nine.mid(0, 8));
            closedIn(script, {16, 1, 2, 3, 14, 13, 22, 11, 20});
            QTest::addRow("nine dialogs, 16 pointed first, cancelled in the order they opened") << script;
        }
        {
            // clang-format off
            const QList<Pointing> pressAndHover{{4, kRed},     {5, kGreen}, { 6, kBlue}, {17, kYellow}, {7, kCyan},
                                                {8, kMagenta}, {9, kBrown}, {18, kSea},  {10, kIndigo}};
            // clang-format on
            Script script = pointedAtOnce(pressAndHover);
            closedIn(script, {4, 5, 10, 6, 17, 7, 8, 9, 18});
            QTest::addRow("nine key press, hover and finished dialogs, cancelled 4, 5, 10, then the rest") << script;
        }

        // Each dialog pointed twice, with the keys' gradient swapped, colour
        // preset 2 and three letters of a game between the two pointings.
        const QList<Pointing> twelve = nine + QList<Pointing>{{4, kPink}, {10, kOlive}, {19, kTeal}};
        const auto twice = [](const QList<Pointing> &pointings, const QList<int> &order,
                              const QList<int> &accepted = {}) {
            Script script = pointedAtOnce(pointings, accepted);
            for (const Step &step : {click("swapGradient1"), press("theme2"), startGame(), typeRight(3)})
                script.push_back(step);
            for (const Pointing &p : pointings)
                script.push_back(point(p.first, p.second.darker(150), !accepted.contains(p.first)));
            closedIn(script, order, accepted);
            return script;
        };
        for (const QList<int> &order : {nineOpened, QList<int>{11, 3, 20, 1, 16, 14, 2, 22, 13}})
            QTest::addRow("nine dialogs pointed twice around a swap, a preset and a game, cancelled %s",
                          qPrintable(numbers(order)))
                << twice(nine, order);
        for (const QList<int> &order : {QList<int>{1, 2, 3, 14, 13, 22, 11, 20, 16, 4, 10, 19},
                                        QList<int>{19, 10, 4, 16, 20, 11, 22, 13, 14, 3, 2, 1}})
            QTest::addRow("twelve dialogs pointed twice around a swap, a preset and a game, cancelled %s",
                          qPrintable(numbers(order)))
                << twice(twelve, order);
        QTest::addRow("twelve dialogs pointed twice around a swap, a preset and a game, 3 and 13 accepted")
            << twice(twelve, {1, 3, 2, 14, 13, 22, 11, 20, 16, 4, 10, 19}, {3, 13});

        // Beside the rows above: eight dialogs all cancelled, and nine of
        // which one is cancelled and the rest accepted.
        {
            Script script = pointedAtOnce(nine.mid(0, 8));
            closedIn(script, {1, 2, 3, 14, 13, 22, 11, 20});
            QTest::addRow("eight dialogs pointed, all cancelled") << script;
        }
        {
            const QList<int> allBut16{1, 2, 3, 14, 13, 22, 11, 20};
            Script script = pointedAtOnce(nine, allBut16);
            closedIn(script, {1, 2, 3, 16, 14, 13, 22, 11, 20}, allBut16);
            QTest::addRow("nine dialogs pointed, 16 cancelled, the rest accepted") << script;
        }
    }

    void cancelTakesBackEachOwnPointing()
    {
        QFETCH(Script, script);
        const cr::Look expected = cr::lookAfter(script, false);
        const cr::Look actual = cr::lookAfter(script, true);
        const QStringList changed = cr::differences(expected, actual);
        TH_VERIFY2(changed.isEmpty(), cr::joined(changed));
    }
};

STROVIC_TEST_MAIN(TestColoursCancelMany)
#include "tst_colours_cancel_many.moc"
