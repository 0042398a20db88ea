// A learner who types faster than the entry field is cleared: the clear
// after an entry takes that entry only, a letter typed meanwhile stays to be
// judged by its own Space (Soft) or press (Strict), and an entry is judged
// once, however many keys that type nothing follow it. The game's delayed
// slots run on a virtual clock, so each script sets its pace to the
// millisecond.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One step of a script: "Space", "Shift" (the key alone, typing nothing),
// "+N" (N ms pass), "field=X" (the entry field shows X; "field=": empty),
// "counts=C/I" (C correct and I incorrect entries so far), or else a
// character, typed on its key (with Shift for a capital).
void runStep(quorvane *w, const QString &step)
{
    if (step == QLatin1String("Space")) {
        lk::pressSpace(w);
    } else if (step == QLatin1String("Shift")) {
        th::sendKey(w, Qt::Key_Shift, Qt::ShiftModifier);
    } else if (step.startsWith(QLatin1Char('+'))) {
        strovic::advanceVirtualClock(step.mid(1).toInt());
    } else if (step.startsWith(QLatin1String("field="))) {
        const QString expected = step.mid(int(qstrlen("field=")));
        TH_VERIFY2(w->ui->leUser->text() == expected,
                   QStringLiteral("the entry field shows \"%1\"").arg(w->ui->leUser->text()));
    } else if (step.startsWith(QLatin1String("counts="))) {
        const QString counts = QStringLiteral("%1/%2").arg(w->correctCount).arg(w->incorrectCount);
        TH_VERIFY2(counts == step.mid(int(qstrlen("counts="))), QStringLiteral("the counts are ") + counts);
    } else {
        lk::typeText(w, step);
    }
}

// The characters of a literal, one each.
QStringList characters(const char *utf8)
{
    QStringList list;
    for (const QChar c : QString::fromUtf8(utf8))
        list << QString(c);
    return list;
}

} // namespace

class TestLessonsFastTyping : public QObject
{
    Q_OBJECT

private slots:
    void init() { strovic::setVirtualClock(true); }
    void cleanup() { strovic::setVirtualClock(false); }

    // Forward passes; the targets run а б в г ... (Lowercase) and А Б В ...
    // (Uppercase). The clear comes 100 ms after an entry, 300 ms with the
    // Fire Ball chosen.
    void entriesAtSpeed_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("fireBall");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("incorrect");

        QTest::newRow("Soft: the next letter, typed before the clear, is judged by its Space")
            << "Various" << false << false
            << QStringList{"а", "Space", "+50", "б", "+60", "field=б", "Space", "+40", "в", "+70", "field=в", "Space"}
            << 3 << 0;
        QTest::newRow("Soft, Fire Ball: the next letter, typed before the 300 ms clear")
            << "Various" << false << true
            << QStringList{"а", "Space", "+200", "б", "+150", "field=б", "Space", "+250", "в", "+60", "field=в", "Space"}
            << 3 << 0;
        // A learner typing slowly sees the entry for the whole delay, then
        // an empty field; so does one typing fast, after the last entry.
        QTest::newRow("Soft: each clear empties the field at its delay, slow or fast")
            << "Various" << false << false
            << QStringList{"а", "Space", "+99", "field=а", "+1", "field=", "б", "Space", "+50", "в", "+60", "field=в",
                           "Space", "+99", "field=в", "+1", "field="}
            << 3 << 0;
        QTest::newRow("Soft: a second Space judges nothing again")
            << "Various" << false << false
            << QStringList{"а", "Space", "Space", "counts=1/0", "+50", "Space", "counts=1/0", "+50", "field="}
            << 1 << 0;
        QTest::newRow("Soft: a wrong entry at speed counts wrong once")
            << "Various" << false << false
            << QStringList{"б", "Space", "Space", "counts=0/1", "+50", "а", "+60", "field=а", "Space", "+100", "field="}
            << 1 << 1;
        QTest::newRow("Strict: Shift before each capital judges nothing again")
            << "Consonants" << true << false
            << QStringList{"Shift", "А", "Shift", "counts=1/0", "Б", "+50", "Shift", "В", "+99", "field=В", "+1", "field="}
            << 3 << 0;
        QTest::newRow("Strict, Fire Ball: Shift 150 ms after a capital judges nothing again")
            << "Consonants" << true << true
            << QStringList{"Shift", "А", "+150", "Shift", "counts=1/0", "Б", "+150", "Shift", "В", "+299", "field=В", "+1",
                           "field="}
            << 3 << 0;
        QTest::newRow("Strict: a wrong letter at speed counts wrong once")
            << "Various" << true << false << QStringList{"б", "+50", "Shift", "counts=0/1", "а", "+60", "Shift", "б"} << 2 << 1;
    }

    void entriesAtSpeed()
    {
        QFETCH(QString, set);
        QFETCH(bool, strict);
        QFETCH(bool, fireBall);
        QFETCH(QStringList, script);
        QFETCH(int, correct);
        QFETCH(int, incorrect);

        auto w = lk::makeWindow();
        if (fireBall)
            w->ui->explosion->click();
        lk::startGame(w.get(), QStringLiteral("Forward"), set, strict);
        QVERIFY(w->gameRunning);
        for (int i = 0; i < script.size() && !QTest::currentTestFailed(); ++i) {
            runStep(w.get(), script.at(i));
            if (QTest::currentTestFailed())
                qWarning("at step %d, \"%s\", of the script", i + 1, qPrintable(script.at(i)));
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w->correctCount, correct);
        QCOMPARE(w->incorrectCount, incorrect);
        QCOMPARE(w->ui->labelCorrect->text(), QString::number(correct));
        QCOMPARE(w->ui->labelIncorrect->text(), QString::number(incorrect));
    }

    // A whole forward pass typed at a steady pace faster than the clear: all
    // right, and the entry that ends the pass stays in its field, although
    // the clear of the entry before it is still to come.
    void wholePassAtSpeed_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("fireBall");
        QTest::addColumn<int>("paceMs"); // between two key presses

        const QStringList lowercase = characters("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        const QStringList uppercase = characters("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        QTest::newRow("Soft Lowercase, 90 ms") << "Various" << lowercase << false << false << 90;
        QTest::newRow("Soft Lowercase, 90 ms, Fire Ball") << "Various" << lowercase << false << true << 90;
        QTest::newRow("Soft Lowercase, 150 ms, Fire Ball") << "Various" << lowercase << false << true << 150;
        QTest::newRow("Strict Uppercase, Shift first, 90 ms, Fire Ball")
            << "Consonants" << uppercase << true << true << 90;
    }

    void wholePassAtSpeed()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, letters);
        QFETCH(bool, strict);
        QFETCH(bool, fireBall);
        QFETCH(int, paceMs);
        QCOMPARE(letters.size(), 33);

        auto w = lk::makeWindow();
        if (fireBall)
            w->ui->explosion->click();
        lk::startGame(w.get(), QStringLiteral("Forward"), set, strict);
        for (const QString &letter : letters) {
            if (strict) {
                th::sendKey(w.get(), Qt::Key_Shift, Qt::ShiftModifier);
                strovic::advanceVirtualClock(paceMs);
                lk::typeText(w.get(), letter);
            } else {
                lk::typeText(w.get(), letter);
                strovic::advanceVirtualClock(paceMs);
                lk::pressSpace(w.get());
            }
            strovic::advanceVirtualClock(paceMs);
        }
        strovic::advanceVirtualClock(1000);
        QCOMPARE(w->correctCount, 33);
        QCOMPARE(w->incorrectCount, 0);
        QVERIFY(w->passCompleted);
        QCOMPARE(w->ui->leUser->text(), letters.last());
    }
};

STROVIC_TEST_MAIN(TestLessonsFastTyping)
#include "tst_lessons_fast_typing.moc"
