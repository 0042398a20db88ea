// The rules of an item's history while colour dialogs are open, on their
// own: what a pointing notes, what an overwrite buries, what an OK settles,
// and what a Cancel plans, leaves and carries on. Items are small numbers
// here; a history is written "start | dialog:value ...", a start drawn by a
// look as "start@look", and "closed" for a history no longer worth keeping.

#include "harness.h"
#include "pointing_history.h"

#include <QRegularExpression>

namespace {

namespace colours = strovic::colours;
using History = colours::History<int>;

// Reads the file's history notation into a History and is the inverse of format below. For "4@31 |
// 3:5 -3:4" the start is 4, drawnBy is 31, and the steps are (3,5) then (-3,4), in that order.
History parse(const QString &text)
{
    History history;
    const QStringList halves = text.split(QLatin1Char('|'));
    // A start written with no '@' leaves value(1) empty, so drawnBy reads as 0, which format takes
    // as not drawn by any look.
    const QStringList start = halves.value(0).trimmed().split(QLatin1Char('@'));
    history.start = start.value(0).toInt();
    history.drawnBy = start.value(1).toInt();
    // An empty text, as in the row for an item new to the histories, has no second half. value(1)
    // is then empty and no steps are added, and the start is 0.
    for (const QString &step : halves.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(QLatin1Char(':'));
        // A leading minus on the dialog number stays as a negative dialog, which is how the rows
        // write a step that an OK settled.
        history.steps.emplace_back(parts.value(0).toInt(), parts.value(1).toInt());
    }
    return history;
}

// Writes a History back in the same notation so that rows compare as text. An open history with no
// steps still ends in " |", e.g. "7@31 |".
QString format(const History &history)
{
    // A history that isOpen rejects prints only "closed", so its start and steps are not compared.
    if (!history.isOpen())
        return QStringLiteral("closed");
    QString text = QString::number(history.start);
    if (history.drawnBy != 0)
        text += QLatin1Char('@') + QString::number(history.drawnBy);
    text += QStringLiteral(" |");
    for (const auto &[dialog, value] : history.steps)
        text += QStringLiteral(" %1:%2").arg(dialog).arg(value);
    return text;
}

// What each look draws the item, "look:value ..."; a look left out does not
// reach it.
std::map<int, int> drawings(const QString &text)
{
    // Parses the drawings column. An empty text yields an empty map, so the look being searched
    // for is absent and valueAfter receives a null pointer.
    std::map<int, int> drawn;
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        drawn.emplace(parts.value(0).toInt(), parts.value(1).toInt());
    }
    return drawn;
}

// Names a Back so it can be compared with the plan column as text. The value after the switch
// covers anything outside the three enumerators.
const char *backName(colours::Back back)
{
    switch (back) {
    case colours::Back::Keep:
        return "keep";
    case colours::Back::Start:
        return "start";
    case colours::Back::Redraw:
        return "redraw";
    }
    return "?";
}

// The looks of the whole window, as the Cancel code numbers them.
constexpr int kGame = 31;

} // namespace

class TestColoursPointingHistory : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the history before, whether the item already has one, the dialog pointed at,
    // what the item showed before and after the pointing, and the history expected.
    void noteStep_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an item new to the histories") << "" << false << 3 << 0 << 5 << "0 | 3:5";
        QTest::newRow("the same dialog tried again") << "0 | 3:5" << true << 3 << 5 << 6 << "0 | 3:6";
        QTest::newRow("another dialog on top") << "0 | 3:5" << true << 14 << 5 << 6 << "0 | 3:5 14:6";
        QTest::newRow("a dialog tried again comes on top")
            << "0 | 3:5 14:6" << true << 3 << 6 << 7 << "0 | 14:6 3:7";
        QTest::newRow("a settled step stays below") << "0 | -3:5" << true << 14 << 5 << 6 << "0 | -3:5 14:6";
        // The item showed 9 where its history ends at 5, so the old steps are dropped and 9
        // becomes the new start under the fresh step.
        QTest::newRow("found other than its history ends: starts again")
            << "0 | 3:5" << true << 3 << 9 << 6 << "9 | 3:6";
        QTest::newRow("a drawn start stays under the pointing") << "4@31 |" << true << 3 << 4 << 5 << "4@31 | 3:5";
        QTest::newRow("a drawn start not found: starts again, as it is")
            << "4@31 |" << true << 3 << 8 << 5 << "8 | 3:5";
    }

    void noteStep()
    {
        QFETCH(QString, history);
        QFETCH(bool, known);
        QFETCH(int, dialog);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, expected);
        History h = parse(history);
        // noteStep changes h in place, and only its text form is checked.
        colours::noteStep(h, known, dialog, before, after);
        QCOMPARE(format(h), expected);
    }

    void buryAndSettle_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("expected");
        // An event is written "bury <value> <look>" or "settle <dialog>". A look of 0 is one that
        // no look draws.
        QTest::newRow("overwritten with a look no look draws: nothing left to do")
            << "0 | 3:5 14:6" << "bury 7 0" << "closed";
        QTest::newRow("overwritten with what the game's looks draw: drawn")
            << "0 | 3:5 14:6" << "bury 7 31" << "7@31 |";
        QTest::newRow("OK settles the dialog's step") << "0 | 3:5 14:6" << "settle 3" << "0 | -3:5 14:6";
        QTest::newRow("an earlier opening's settled step gives way")
            << "0 | -3:4 14:6 3:5" << "settle 3" << "0 | 14:6 -3:5";
        QTest::newRow("settled steps alone are closed") << "0 | 3:5" << "settle 3" << "closed";
        QTest::newRow("a drawn start stays open when settled") << "4@31 | 3:5" << "settle 3" << "4@31 | -3:5";
    }

    void buryAndSettle()
    {
        QFETCH(QString, history);
        QFETCH(QString, event);
        QFETCH(QString, expected);
        History h = parse(history);
        const QStringList words = event.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("bury")) {
            const bool open = colours::bury(h, words[1].toInt(), words[2].toInt());
            // bury's return value says whether the history stays open, and it must agree with the
            // expected text.
            QCOMPARE(open, expected != QLatin1String("closed"));
        } else {
            colours::settle(h, words[1].toInt());
        }
        QCOMPARE(format(h), expected);
    }

    // Cancel of `dialog` on an item that shows `now`: its plan, what it
    // holds while the looks are drawn again, what it holds after, and the
    // history that goes on.
    void cancel_data()
    {
        // The plan column reads "keep", "start" or "redraw <look>". The drawn column gives what
        // each look would draw the item, and a look missing from it does not reach the item.
        QTest::addColumn<QString>("history");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("now");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("whileRedrawing");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("goesOn");
        QTest::newRow("its own step alone: the start")
            << "0 | 3:5" << 3 << 5 << "" << "start" << 0 << 0 << "closed";
        QTest::newRow("its own step on top of another's: that look drawn again")
            << "0 | 14:6 3:5" << 3 << 5 << "14:8" << "redraw 14" << 6 << 8 << "0 | 14:8";
        QTest::newRow("its own step under another's: that look drawn again")
            << "0 | 3:5 14:6" << 3 << 6 << "14:9" << "redraw 14" << 6 << 9 << "0 | 14:9";
        QTest::newRow("the look drawn again does not reach it: what that step left")
            << "0 | 14:6 3:5" << 3 << 5 << "" << "redraw 14" << 6 << 6 << "0 | 14:6";
        QTest::newRow("a settled step below: its look drawn again")
            << "0 | -3:5 23:6" << 23 << 6 << "3:7" << "redraw 3" << 5 << 7 << "closed";
        QTest::newRow("another dialog's step alone: its look drawn again")
            << "0 | 14:6" << 3 << 6 << "14:4" << "redraw 14" << 6 << 4 << "0 | 14:4";
        QTest::newRow("a drawn start under its step: that look drawn again")
            << "4@31 | 3:5" << 3 << 5 << "31:2" << "redraw 31" << 4 << 2 << "2@31 |";
        QTest::newRow("a drawn start the look no longer reaches: the start")
            << "4@31 | 3:5" << 3 << 5 << "" << "redraw 31" << 4 << 4 << "4@31 |";
        QTest::newRow("a drawn start the pointing never reached: drawn again")
            << "4@31 |" << 3 << 4 << "31:1" << "redraw 31" << 4 << 1 << "1@31 |";
        QTest::newRow("changed by something the history did not see: kept")
            << "0 | 3:5" << 3 << 7 << "3:1" << "keep" << 7 << 7 << "closed";
        QTest::newRow("another dialog's step, changed since: kept, its step stays")
            << "0 | 14:6 3:5" << 3 << 7 << "14:1" << "keep" << 7 << 7 << "0 | 14:6";
    }

    void cancel()
    {
        QFETCH(QString, history);
        QFETCH(int, dialog);
        QFETCH(int, now);
        QFETCH(QString, drawn);
        QFETCH(QString, plan);
        QFETCH(int, whileRedrawing);
        QFETCH(int, after);
        QFETCH(QString, goesOn);
        History h = parse(history);
        // The Cancel path runs in this order. planBack picks how to go back from what the item
        // shows now. valueWhileRedrawing gives what it holds during the redraw. valueAfter folds
        // in the redrawn look's value. carryOn trims the history and reports whether it stays
        // open.
        const colours::Plan p = colours::planBack(h, dialog, now);
        QString planned = QLatin1String(backName(p.back));
        // Only a Redraw plan names a look, so only then is its number appended.
        if (p.back == colours::Back::Redraw)
            planned += QStringLiteral(" %1").arg(p.look);
        QCOMPARE(planned, plan);
        QCOMPARE(colours::valueWhileRedrawing(p, h, now), whileRedrawing);
        const std::map<int, int> looks = drawings(drawn);
        const auto it = looks.find(p.look);
        // A null pointer tells valueAfter that p.look does not reach the item. In the row "the
        // look drawn again does not reach it", for example, the item ends at 6, the value dialog
        // 14's step left.
        const int value = colours::valueAfter(p, h, now, it == looks.end() ? nullptr : &it->second);
        QCOMPARE(value, after);
        const bool open = colours::carryOn(h, p, value);
        QCOMPARE(format(h), goesOn);
        QCOMPARE(open, goesOn != QLatin1String("closed"));
    }

    // Two dialogs over one item, as a window sees them: 3 tried, the
    // game's looks redraw the item from that colour, 3 tried again, 14
    // tried on top, 14 cancelled, then 3 cancelled.
    void aWholeHistory()
    {
        History h;
        colours::noteStep(h, false, 3, 0, 5);
        // The game's looks redraw the item to 6, so the history becomes "6@31 |": a start of 6
        // drawn by look 31, with no steps.
        QVERIFY(colours::bury(h, 6, kGame));
        // The item still shows 6, the drawn start, so the new step goes on top of it and the
        // history does not start again.
        colours::noteStep(h, true, 3, 6, 7);
        colours::noteStep(h, true, 14, 7, 8);
        QCOMPARE(format(h), QStringLiteral("6@31 | 3:7 14:8"));

        // Cancelling 14 with the item at 8 redraws look 3, the step beneath it. That look draws 7,
        // and the history drops back to "6@31 | 3:7".
        colours::Plan p = colours::planBack(h, 14, 8);
        QCOMPARE(p.look, 3);
        const int drawnBy3 = 7;
        int value = colours::valueAfter(p, h, 8, &drawnBy3);
        QVERIFY(colours::carryOn(h, p, value));
        QCOMPARE(format(h), QStringLiteral("6@31 | 3:7"));

        // value is 7 here, what the item shows after the first Cancel. With only its own step over
        // a drawn start, dialog 3's Cancel redraws the game's look.
        p = colours::planBack(h, 3, value);
        QCOMPARE(p.look, kGame);
        const int drawnByGame = 0;
        // The game's look now draws 0, so the drawn start becomes 0 and no steps remain.
        value = colours::valueAfter(p, h, 7, &drawnByGame);
        QCOMPARE(value, 0);
        QVERIFY(colours::carryOn(h, p, value));
        QCOMPARE(format(h), QStringLiteral("0@31 |"));
    }
};

STROVIC_TEST_MAIN(TestColoursPointingHistory)
#include "tst_colours_pointing_history.moc"
