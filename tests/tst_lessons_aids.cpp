// The golden highlight switch, the hint, the letter tips and the message
// centre.

#include "harness.h"
#include "lessons_kit.h"
#include "looks_fixture.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Schedule = QList<QPair<QByteArray, int>>;

Schedule recorded()
{
    Schedule out;
    const auto all = strovic::recordedSchedule();
    for (const auto &entry : all)
        out.append({entry.slot, entry.delayMs});
    return out;
}

} // namespace

class TestLessonsAids : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    void goldenHighlightSwitch()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Consonants"), false);
        f.letterOfAlphabet2->setText(QStringLiteral("Letter-number: 3"));
        strovic::clearRecordedSchedule();

        f.goldenHighlight->click();
        QVERIFY(w->goldenHighlightOn);
        QVERIFY(!f.hint->isEnabled());
        QCOMPARE(f.hint->styleSheet(), QStringLiteral(" color: #6e6e6e; "));
        QCOMPARE(f.goldenHighlight->styleSheet(), looks::kHighlightButton);
        QCOMPARE(f.letterOfAlphabet2->text(), QString());
        QCOMPARE(recorded(), Schedule({{"clearGoodJob", 5000}}));
        // The target "А" and its key (F, key 6) wear the highlight.
        QCOMPARE(w->keyBackgrounds.at(5)->styleSheet(), looks::kHighlightKey);

        // The highlight follows the target.
        lk::enter(w.get(), QStringLiteral("А"));
        QCOMPARE(f.leMatch->text(), QStringLiteral("Б"));
        QCOMPARE(w->keyBackgrounds.at(5)->styleSheet(), looks::kRestingKey);

        strovic::clearRecordedSchedule();
        f.letterOfAlphabet2->setText(QStringLiteral("Letter-number: 2"));
        f.goldenHighlight->click();
        QVERIFY(!w->goldenHighlightOn);
        QVERIFY(f.hint->isEnabled());
        QCOMPARE(f.hint->styleSheet(), QStringLiteral(" color: blue; "));
        QCOMPARE(f.goldenHighlight->styleSheet(), looks::kHighlightButton);
        // Switching off clears neither the readout nor the message centre.
        QCOMPARE(f.letterOfAlphabet2->text(), QStringLiteral("Letter-number: 2"));
        QVERIFY(recorded().isEmpty());
    }

    // A hint presses the target's own key slot three times and ends at
    // 2200 ms; the slot is numbered like the character.
    void hint_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QByteArray>("press");
        QTest::newRow("а") << "Various" << QByteArray("key1");
        QTest::newRow("А") << "Consonants" << QByteArray("key34");
        QTest::newRow("1") << "NumberLine" << QByteArray("key67");
    }

    void hint()
    {
        QFETCH(QString, set);
        QFETCH(QByteArray, press);
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), set, false);
        strovic::clearRecordedSchedule();
        f.hint->click();
        QCOMPARE(recorded(), Schedule({{press, 400}, {press, 1000}, {press, 1600}, {"boolFlag2", 2200}}));
        QVERIFY(!w->hintReady);
        QVERIFY(!f.goldenHighlight->isEnabled());
        QVERIFY(!f.lineHighlight->isEnabled());
        QCOMPARE(f.goldenHighlight->styleSheet(), looks::kHighlightButtonDuringHint);

        // A second click while it plays schedules nothing more.
        strovic::clearRecordedSchedule();
        f.hint->click();
        QVERIFY(recorded().isEmpty());

        // The hint writes nothing into the entry and counts nothing.
        QCOMPARE(f.leUser->text(), QString());
        QCOMPARE(w->correctCount + w->incorrectCount, 0);

        w->boolFlag2();
        QVERIFY(w->hintReady);
        QVERIFY(f.goldenHighlight->isEnabled());
        QVERIFY(f.lineHighlight->isEnabled());
        QVERIFY(!f.hint->isChecked());
        QCOMPARE(f.goldenHighlight->styleSheet(), looks::kHighlightButton);
    }

    // Without a game the click greys the other aids and plays nothing.
    void hintWithoutGame()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.hint->setEnabled(true);
        f.hint->click();
        QVERIFY(recorded().isEmpty());
        QVERIFY(w->hintReady);
        QVERIFY(!f.goldenHighlight->isEnabled());
        QVERIFY(f.hint->isChecked());
    }

    // The tip follows the forward position; each tip is cleared 7000 ms
    // later.
    void letterTip_data()
    {
        QTest::addColumn<int>("forwardIndex");
        QTest::addColumn<QString>("label"); // empty: no tip
        QTest::newRow("а") << 0 << "mes1";
        QTest::newRow("А") << 33 << "mes1";
        QTest::newRow("ё") << 6 << "mes2";
        QTest::newRow("Ё") << 39 << "mes2";
        QTest::newRow("к") << 11 << "mes3";
        QTest::newRow("П") << 49 << "mes4";
        QTest::newRow("с") << 18 << "mes5";
        QTest::newRow("Ъ") << 60 << "mes6";
        QTest::newRow("я") << 32 << "mes7";
        QTest::newRow("Я") << 65 << "mes7";
        QTest::newRow("№") << 80 << "mes8";
        QTest::newRow("\"") << 79 << "";
        QTest::newRow(".") << 90 << "mes9";
        QTest::newRow("б") << 1 << "";
        QTest::newRow("/") << 93 << "";
    }

    void letterTip()
    {
        QFETCH(int, forwardIndex);
        QFETCH(QString, label);
        auto w = lk::makeWindow();
        w->ui->display2->setText(QStringLiteral("before"));
        w->forwardIndex = forwardIndex;
        w->showLetterTip();
        if (label.isEmpty()) {
            QCOMPARE(w->ui->display2->text(), QStringLiteral("before"));
            QVERIFY(recorded().isEmpty());
            return;
        }
        QCOMPARE(w->ui->display2->text(), th::find<QLabel>(w.get(), label)->text());
        QCOMPARE(recorded(), Schedule({{"clearGoodJob", 7000}}));
    }

    // The tips as a Forward Lowercase game brings them, and the first tip
    // after every correct entry of a Reverse game.
    void tipsDuringGames()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        QCOMPARE(f.display2->text(), f.mes1->text());
        for (const char *typed : {"а", "б", "в", "г", "д"})
            lk::enter(w.get(), QString::fromUtf8(typed));
        QCOMPARE(f.leMatch->text(), QStringLiteral("е"));
        f.display2->clear();
        lk::enter(w.get(), QStringLiteral("е"));
        QCOMPARE(f.display2->text(), f.mes2->text());
        f.display2->clear();
        lk::enter(w.get(), QStringLiteral("ж")); // wrong: no tip
        QCOMPARE(f.display2->text(), QString());

        lk::startGame(w.get(), QStringLiteral("Reverse"), QStringLiteral("Various"), false);
        f.display2->clear();
        lk::enter(w.get(), QStringLiteral("я"));
        QCOMPARE(f.display2->text(), f.mes1->text());
    }

    // Fade Out with Random: the start's two-line note, then the one-line
    // warning after each correct entry.
    void fadeOutWithRandom()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.fadeOut->setChecked(true);
        lk::startGame(w.get(), QStringLiteral("Random"), QStringLiteral("All"), false);
        QCOMPARE(f.display2->text(), QStringLiteral("Fade Out does not\nwork with Random."));
        QVERIFY(recorded().contains({"clearGoodJob", 7000}));
        lk::enter(w.get(), f.leMatch->text());
        QCOMPARE(f.display2->text(), QStringLiteral("Fade Out does not work with Random"));
        w->clearGoodJob();
        QCOMPARE(f.display2->text(), QString());
    }

    // A tip's timed clear empties the message centre whatever it holds by
    // then: the question that ends the pass goes with it.
    void tipClearEmptiesTheEndOfPassQuestion()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        lk::startGame(w.get(), QStringLiteral("Forward"), QStringLiteral("Various"), false);
        for (int i = 0; i < 33; ++i)
            lk::enter(w.get(), f.leMatch->text());
        QVERIFY(w->passCompleted);
        QVERIFY(recorded().contains({"clearGoodJob", 7000}));
        w->wouldYouLikeToPlayAgain();
        QCOMPARE(f.display2->text(), QStringLiteral("Would you like\nto play again?"));
        w->clearGoodJob();
        QCOMPARE(f.display2->text(), QString());
    }

    // Nothing calls these; they still do their small work when reached.
    void uncalledMessageSlots()
    {
        auto w = lk::makeWindow();
        Ui::quorvane &f = *w->ui;
        f.display2->setText(QStringLiteral("x"));
        w->insMessages();
        QCOMPARE(f.display2->text(), QString());
        QVERIFY(!f.display3->isHidden());
        QCOMPARE(recorded(), Schedule({{"clearDis3", 2000}}));
        w->clearDis3();
        QVERIFY(f.display3->isHidden());
        f.display2->setText(QStringLiteral("x"));
        w->clearDis2();
        QCOMPARE(f.display2->text(), QString());
    }
};

STROVIC_TEST_MAIN(TestLessonsAids)
#include "tst_lessons_aids.moc"
