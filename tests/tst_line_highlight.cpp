// The line highlight: which two bars each character lights, the switch, the
// bars following the target through a game, the options frame and the
// stacking of the bars behind or in front of the keys.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList kHorizontalOrder{"h1", "h2", "h3", "h4", "h1_2", "h2_2", "h3_2", "h4_2"};
const QStringList kVerticalOrder{"v1",   "v2",   "v3",   "v4",   "v5",    "v6",    "v7",    "v8",
                                 "v9",   "v10",  "v11",  "v12",  "v13",   "v14",   "v15",   "v1_2",
                                 "v2_2", "v3_2", "v4_2", "v5_2", "v6_2",  "v7_2",  "v8_2",  "v9_2",
                                 "v10_2", "v11_2", "v12_2", "v14_2", "v15_2"};

// The bars of the 33 lower-case letters а..я (index 0..32), row bar then
// column bar, as they cross on each letter's key.
const char *const kLetterBars[33][2] = {
    {"h3", "v6"},    {"h4", "v9_2"},  {"h3", "v5"},    {"h2", "v7_2"},  {"h3", "v11"},   {"h2", "v5_2"},
    {"h1", "v1"},    {"h3", "v12"},   {"h2", "v10_2"}, {"h4", "v6_2"},  {"h2", "v1_2"},  {"h2", "v4_2"},
    {"h3", "v10"},   {"h4", "v5_2"},  {"h2", "v6_2"},  {"h3", "v9"},    {"h3", "v7"},    {"h3", "v8"},
    {"h4", "v4_2"},  {"h4", "v7_2"},  {"h2", "v3_2"},  {"h3", "v3"},    {"h2", "v11_2"}, {"h2", "v2_2"},
    {"h4", "v3_2"},  {"h2", "v8_2"},  {"h2", "v9_2"},  {"h2", "v12_2"}, {"h3", "v4"},    {"h4", "v8_2"},
    {"h3", "v13"},   {"h4", "v10_2"}, {"h4", "v2_2"},
};

// Row bar and column bar of character index 0..93: the upper-case letters
// and the shifted digit row take the row's upper bar.
QStringList expectedBars(int index)
{
    if (index < 33)
        return {kLetterBars[index][0], kLetterBars[index][1]};
    if (index < 66)
        return {QString::fromLatin1(kLetterBars[index - 33][0]) + "_2", kLetterBars[index - 33][1]};
    if (index < 78)
        return {"h1", QStringLiteral("v%1").arg(index - 66 + 2)};
    if (index < 90)
        return {"h1_2", QStringLiteral("v%1").arg(index - 78 + 2)};
    switch (index) {
    case 90: return {"h4", "v11_2"};   // .
    case 91: return {"h2", "v15"};     // backslash
    case 92: return {"h4_2", "v11_2"}; // ,
    default: return {"h2_2", "v15"};   // /
    }
}

// The visible bars, row bars first, each group in list order.
QStringList shownBars(quorvane *w)
{
    QStringList shown;
    for (const QString &name : kHorizontalOrder + kVerticalOrder)
        if (!th::find<QLabel>(w, name)->isHidden())
            shown << name;
    return shown;
}

QStringList sortedBars(const QStringList &bars)
{
    QStringList horizontal, vertical;
    for (const QString &name : bars)
        (name.startsWith('h') ? horizontal : vertical) << name;
    QStringList out;
    for (const QString &name : kHorizontalOrder + kVerticalOrder)
        if (horizontal.contains(name) || vertical.contains(name))
            out << name;
    return out;
}

QStringList namesOf(const QList<QLabel *> &labels)
{
    QStringList names;
    for (QLabel *label : labels)
        names << label->objectName();
    return names;
}

QStringList childNames(QWidget *parent)
{
    QStringList names;
    for (QObject *child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

QList<QPair<QByteArray, int>> recorded()
{
    QList<QPair<QByteArray, int>> out;
    const auto all = strovic::recordedSchedule();
    for (const auto &entry : all)
        out.append({entry.slot, entry.delayMs});
    return out;
}

QString targetText(quorvane *w)
{
    return w->ui->leMatch->text();
}

QStringList barsOfText(quorvane *w, const QString &text)
{
    const int index = w->letters.indexOf(text);
    return index < 0 ? QStringList() : sortedBars(expectedBars(index));
}

} // namespace

class TestLineHighlight : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> barsWindow;

private slots:
    void cleanupTestCase() { barsWindow.reset(); }

    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    // The colour options restyle the bars through the lists, in this order.
    void listsAfterConstruction()
    {
        auto w = lk::makeWindow();
        QCOMPARE(namesOf(w->horizontalLineBars), kHorizontalOrder);
        QCOMPARE(namesOf(w->verticalLineBars), kVerticalOrder);
        for (QLabel *bar : qAsConst(w->horizontalLineBars))
            QCOMPARE(bar->styleSheet(), w->lineHighHBg.sheet);
        for (QLabel *bar : qAsConst(w->verticalLineBars))
            QCOMPARE(bar->styleSheet(), w->lineHighVBg.sheet);
        QCOMPARE(w->lineHighVBg.sheet,
                 QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 blue, "
                                "stop: .5  blue);"));
        QCOMPARE(shownBars(w.get()), QStringList());
        QVERIFY(!w->lineHighlightOn);
        QVERIFY(!w->lineHighOptionsShown);
        QVERIFY(!w->ui->lineHighlight->isEnabled());
    }

    // Every character lights exactly its row bar and its column bar; a
    // second switch takes both away again.
    void barsOfEachCharacter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("bars");
        for (int i = 0; i < quorvane::characterCount; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(i + 1))) << i << sortedBars(expectedBars(i));
    }
    void barsOfEachCharacter()
    {
        QFETCH(int, index);
        QFETCH(QStringList, bars);
        // One window serves every character: each row switches the
        // highlight on and off again.
        if (!barsWindow)
            barsWindow = lk::makeWindow();
        quorvane *w = barsWindow.get();
        QVERIFY(!w->lineHighlightOn);
        w->ui->leMatch->setText(w->letters.at(index));

        w->setLineHigh();
        QVERIFY(w->lineHighlightOn);
        QCOMPARE(shownBars(w), bars);

        w->setLineHigh();
        QVERIFY(!w->lineHighlightOn);
        QCOMPARE(shownBars(w), QStringList());
    }

    // The edge cases of the bar table by the characters themselves.
    void namedCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("bars");
        QTest::newRow("а on F, lower half") << QStringLiteral("а") << QStringList{"h3", "v6"};
        QTest::newRow("А on F, upper half") << QStringLiteral("А") << QStringList{"h3_2", "v6"};
        QTest::newRow("ё on the grave key") << QStringLiteral("ё") << QStringList{"h1", "v1"};
        QTest::newRow("Ё") << QStringLiteral("Ё") << QStringList{"h1_2", "v1"};
        QTest::newRow("backslash on the wide key") << QStringLiteral("\\") << QStringList{"h2", "v15"};
        QTest::newRow("slash") << QStringLiteral("/") << QStringList{"h2_2", "v15"};
        QTest::newRow("full stop") << QStringLiteral(".") << QStringList{"h4", "v11_2"};
        QTest::newRow("comma") << QStringLiteral(",") << QStringList{"h4_2", "v11_2"};
        QTest::newRow("equals") << QStringLiteral("=") << QStringList{"h1", "v13"};
        QTest::newRow("э shares the column of =") << QStringLiteral("э") << QStringList{"h3", "v13"};
        QTest::newRow("1") << QStringLiteral("1") << QStringList{"h1", "v2"};
        QTest::newRow("я on Z") << QStringLiteral("я") << QStringList{"h4", "v2_2"};
        QTest::newRow("Ъ on the right bracket") << QStringLiteral("Ъ") << QStringList{"h2_2", "v12_2"};
    }
    void namedCharacters()
    {
        QFETCH(QString, character);
        QFETCH(QStringList, bars);
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(character);
        w->lineHighOn();
        QCOMPARE(shownBars(w.get()), bars);
    }

    // The three spare bars belong to the lists but no character shows them;
    // every other bar is some character's.
    void spareBarsNeverShown()
    {
        auto w = lk::makeWindow();
        for (const QString &text : qAsConst(w->letters)) {
            w->ui->leMatch->setText(text);
            w->lineHighOn();
        }
        QStringList all = kHorizontalOrder + kVerticalOrder;
        all.removeAll("v14");
        all.removeAll("v14_2");
        all.removeAll("v15_2");
        QCOMPARE(shownBars(w.get()), all);
    }

    // Switching on with nothing (or no character) in the match field shows
    // nothing but still counts as on and clears the message later.
    void switchWithoutCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("not a character") << QStringLiteral("x");
        QTest::newRow("two characters") << QStringLiteral("аб");
    }
    void switchWithoutCharacter()
    {
        QFETCH(QString, text);
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(text);
        w->setLineHigh();
        QVERIFY(w->lineHighlightOn);
        QCOMPARE(shownBars(w.get()), QStringList());
        QCOMPARE(recorded(), (QList<QPair<QByteArray, int>>{{"clearGoodJob", 5000}}));
        strovic::clearRecordedSchedule();
        w->setLineHigh();
        QVERIFY(!w->lineHighlightOn);
        QCOMPARE(recorded(), (QList<QPair<QByteArray, int>>{}));
    }

    // Hiding takes only the pair of the character now in the match field:
    // bars of another character stay, a shared column goes.
    void offHidesOnlyTheCurrentPair()
    {
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(QStringLiteral("а"));
        w->lineHighOn();
        w->ui->leMatch->setText(QStringLiteral("б"));
        w->lineHighOff();
        QCOMPARE(shownBars(w.get()), (QStringList{"h3", "v6"}));

        w->ui->leMatch->setText(QStringLiteral("="));
        w->lineHighOn();
        w->ui->leMatch->setText(QStringLiteral("э"));
        w->lineHighOff();
        QCOMPARE(shownBars(w.get()), (QStringList{"h1", "v6"}));
    }

    // The switch is the "Lines" button, usable only while a game runs; it
    // shows the target's bars, and a second click hides them.
    void linesButtonDuringGame()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("All"), false);
        QVERIFY(f.lineHighlight->isEnabled());
        QCOMPARE(targetText(w.get()), QStringLiteral("а"));
        QCOMPARE(shownBars(w.get()), QStringList());

        strovic::clearRecordedSchedule();
        f.lineHighlight->click();
        QVERIFY(w->lineHighlightOn);
        QCOMPARE(shownBars(w.get()), (QStringList{"h3", "v6"}));
        QVERIFY(recorded().contains(qMakePair(QByteArray("clearGoodJob"), 5000)));

        f.lineHighlight->click();
        QVERIFY(!w->lineHighlightOn);
        QCOMPARE(shownBars(w.get()), QStringList());
    }

    // A correct entry moves the lines to the next target; a wrong one leaves
    // them; with the aid off a correct entry shows nothing.
    void nextTargetMovesTheBars_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("strict");
        QTest::newRow("forward, soft") << "Forward" << "All" << false;
        QTest::newRow("forward, strict") << "Forward" << "All" << true;
        QTest::newRow("forward, various") << "Forward" << "Various" << true;
        QTest::newRow("reverse") << "Reverse" << "All" << false;
        QTest::newRow("reverse, number line") << "Reverse" << "NumberLine" << true;
        QTest::newRow("random") << "Random" << "All" << false;
        QTest::newRow("random, number line") << "Random" << "NumberLine" << true;
    }
    void nextTargetMovesTheBars()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(bool, strict);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), direction, set, strict);
        f.lineHighlight->click();
        QVERIFY(w->lineHighlightOn);

        for (int entry = 0; entry < 3; ++entry) {
            const QString target = targetText(w.get());
            QCOMPARE(shownBars(w.get()), barsOfText(w.get(), target));

            // A wrong entry: a character other than the target.
            const QString wrong = target == w->letters.at(0) ? w->letters.at(1) : w->letters.at(0);
            lk::enter(w.get(), wrong);
            QCOMPARE(targetText(w.get()), target);
            QCOMPARE(shownBars(w.get()), barsOfText(w.get(), target));

            lk::enter(w.get(), target);
            if (direction != QLatin1String("Random"))
                QVERIFY(targetText(w.get()) != target);
            QCOMPARE(shownBars(w.get()), barsOfText(w.get(), targetText(w.get())));
        }

        f.lineHighlight->click();
        QCOMPARE(shownBars(w.get()), QStringList());
        lk::enter(w.get(), targetText(w.get()));
        QCOMPARE(shownBars(w.get()), QStringList());
    }

    // Stop, a new start and the end of a pass switch the aid off and take
    // the lines away.
    void gameStopAndStartSwitchOff_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stop") << "stop";
        QTest::newRow("start again") << "start";
    }
    void gameStopAndStartSwitchOff()
    {
        QFETCH(QString, how);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("All"), false);
        lk::enter(w.get(), QStringLiteral("а"));
        f.lineHighlight->click();
        QCOMPARE(shownBars(w.get()), (QStringList{"h4", "v9_2"}));

        (how == QLatin1String("stop") ? f.stop : f.start)->click();
        QVERIFY(!w->lineHighlightOn);
        QCOMPARE(shownBars(w.get()), QStringList());
        QCOMPARE(f.lineHighlight->isEnabled(), how != QLatin1String("stop"));
    }

    void endOfPassSwitchesOff_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::newRow("forward") << "Forward";
        QTest::newRow("reverse") << "Reverse";
        QTest::newRow("random") << "Random";
    }
    void endOfPassSwitchesOff()
    {
        QFETCH(QString, direction);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        // A short random pass; the number line is the shortest ordered set.
        w->randomPassLength = 3;
        lk::startGame(w.get(), direction, QStringLiteral("NumberLine"), true);
        f.lineHighlight->click();
        const int length = direction == QLatin1String("Random") ? w->randomPassLength : w->letterSetSize;
        for (int entry = 0; entry < length && w->gameRunning; ++entry) {
            if (entry == length - 1)
                QCOMPARE(shownBars(w.get()), barsOfText(w.get(), targetText(w.get())));
            lk::enter(w.get(), targetText(w.get()));
        }
        QVERIFY(!w->gameRunning);
        QVERIFY(!w->lineHighlightOn);
        QVERIFY(!f.lineHighlight->isEnabled());
        QCOMPARE(shownBars(w.get()), QStringList());
    }

    // "Options" opens the frame over the top-left corner with its swap
    // button on top, and parks both outside the window again.
    void optionsFrameToggle()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        for (int round = 0; round < 2; ++round) {
            f.lineHighOptions->click();
            QVERIFY(w->lineHighOptionsShown);
            QVERIFY(!f.frameLinehighlight->isHidden());
            QCOMPARE(f.frameLinehighlight->pos(), QPoint(0, 0));
            QCOMPARE(f.swapGradient6->pos(), QPoint(466, 118));
            QVERIFY(f.frameLinehighlight->geometry().contains(f.swapGradient6->geometry()));
            QCOMPARE(childNames(f.centralWidget).mid(childNames(f.centralWidget).size() - 2),
                     (QStringList{"frameLinehighlight", "swapGradient6"}));

            f.lineHighOptions->click();
            QVERIFY(!w->lineHighOptionsShown);
            QVERIFY(f.frameLinehighlight->isHidden());
            QCOMPARE(f.frameLinehighlight->pos(), QPoint(1500, 0));
            QCOMPARE(f.swapGradient6->pos(), QPoint(1464, 103));
        }
    }

    // Raised, the bars are the top of the window, the column bars over the
    // row bars; lowered, they lie just above the backdrop, the row bars over
    // the column bars. Neither changes which bars show.
    void stacking()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        QWidget *central = f.centralWidget;
        const QStringList bars = kHorizontalOrder + kVerticalOrder;
        QStringList lowered{"wallpaper"};
        for (auto it = bars.crbegin(); it != bars.crend(); ++it)
            lowered << *it;

        QCOMPARE(childNames(central).mid(0, lowered.size()), lowered);
        f.leMatch->setText(QStringLiteral("ж"));
        w->lineHighOn();

        w->lineHighlightRaise();
        QStringList names = childNames(central);
        QCOMPARE(names.mid(names.size() - bars.size()), bars);
        QCOMPARE(names.first(), QStringLiteral("wallpaper"));
        QCOMPARE(shownBars(w.get()), (QStringList{"h3", "v12"}));

        w->lineHighlightLower();
        QCOMPARE(childNames(central).mid(0, lowered.size()), lowered);
        QCOMPARE(shownBars(w.get()), (QStringList{"h3", "v12"}));
    }

    // A bar style is not set again on every move of the target: the colour
    // options own the style sheets, the moves only show and hide.
    void movingKeepsStyles()
    {
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(QStringLiteral("а"));
        w->lineHighOn();
        const QString marked = QStringLiteral("background-color: red;");
        for (QLabel *bar : qAsConst(w->horizontalLineBars) + qAsConst(w->verticalLineBars))
            bar->setStyleSheet(marked);
        w->lineHighOff();
        w->ui->leMatch->setText(QStringLiteral("б"));
        w->lineHighOn();
        for (QLabel *bar : qAsConst(w->horizontalLineBars) + qAsConst(w->verticalLineBars))
            QCOMPARE(bar->styleSheet(), marked);
    }
};

STROVIC_TEST_MAIN(TestLineHighlight)
#include "tst_line_highlight.moc"
