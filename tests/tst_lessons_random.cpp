// Random order draws with the C library generator, never seeded, so a
// fresh run of the program always draws the same targets. The generator's
// state belongs to the process: the first test runs before anything else
// has drawn; the table then puts the generator back to its unseeded state
// (seed 1) before each row.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QLineEdit>

#include <cstdlib>

class TestLessonsRandom : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first test of this file.
    void freshProcessFirstTarget()
    {
        auto w = lk::makeWindow();
        lk::startGame(w.get(), QStringLiteral("Random"), QStringLiteral("Consonants"), false);
        QCOMPARE(w->ui->leMatch->text(), QStringLiteral("Б"));
        QCOMPARE(w->randomIndex, 34);
        QCOMPARE(w->forwardIndex, 0);
        QCOMPARE(w->reverseIndex, 93);
    }

    // The first target of a Random start and the next three after correct
    // entries, by letter set.
    void drawnTargets_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("Uppercase") << "Consonants" << QStringList{"Б", "Ъ", "Ь", "Р"};
        QTest::newRow("Lowercase") << "Various" << QStringList{"э", "н", "б", "г"};
        QTest::newRow("Number Line") << "NumberLine" << QStringList{";", "!", ":", "="};
        QTest::newRow("Everything") << "All" << QStringList{";", "Б", "н", "Ъ"};
    }

    void drawnTargets()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, targets);
        std::srand(1);
        auto w = lk::makeWindow();
        lk::startGame(w.get(), QStringLiteral("Random"), set, true);
        for (const QString &target : qAsConst(targets)) {
            QCOMPARE(w->ui->leMatch->text(), target);
            QCOMPARE(w->letters.at(w->randomIndex), target);
            lk::enter(w.get(), target);
        }
        QCOMPARE(w->correctCount, targets.size());
    }

    // A Random start leaves the ordered indices as the reset set them, and a
    // second start draws on from where the generator stands.
    void restartDrawsOn()
    {
        std::srand(1);
        auto w = lk::makeWindow();
        lk::startGame(w.get(), QStringLiteral("Random"), QStringLiteral("Various"), false);
        QCOMPARE(w->ui->leMatch->text(), QStringLiteral("э"));
        w->ui->start->click();
        const int second = w->randomIndex;
        QVERIFY(second >= 0 && second <= 32);
        QCOMPARE(w->ui->leMatch->text(), w->letters.at(second));
        QCOMPARE(w->forwardIndex, 0);
    }
};

STROVIC_TEST_MAIN(TestLessonsRandom)
#include "tst_lessons_random.moc"
