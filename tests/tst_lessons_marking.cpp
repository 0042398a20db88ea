// Marking the characters finished in forward and reverse order, and
// bringing the finished look back after a restyle.

#include "harness.h"
#include "lessons_kit.h"
#include "looks_fixture.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Selects a letter set by clicking nothing: the radio named `radio` is found in the window and
// checked directly, so the test's later calls read the set from the radio state alone.
void checkSet(quorvane &w, const QString &radio)
{
    th::find<QRadioButton>(&w, radio)->setChecked(true);
}

// Counts how many characters are flagged finished; the tests expect 0 when nothing is marked and 1
// when exactly one character is marked.
int countFlags(const quorvane &w)
{
    return int(std::count(w.isKeyPressed.begin(), w.isKeyPressed.end(), true));
}

} // namespace

// Each test builds a fresh window, sets the fields a marking or restyle method reads, calls that
// method directly and then inspects the flags and the cells' style sheets.
class TestLessonsMarking : public QObject
{
    Q_OBJECT

private slots:
    // The match field has moved on: the character before it is marked, in
    // the two-widget finished look with its case font.
    void forwardMark_data()
    {
        QTest::addColumn<QString>("shown");
        // The mark is the index of the character just before the one shown, so a first character
        // or an empty field has no predecessor and yields -1.
        QTest::addColumn<int>("marked"); // -1: none
        QTest::addColumn<QString>("letter");
        // Lower and upper rows differ only in the letter sheet, which follows the case of the
        // marked character, not of the shown one.
        const QString lower = looks::kFinishedLetterLower;
        const QString upper = looks::kFinishedLetterUpper;
        QTest::newRow("б marks а") << "б" << 0 << lower;
        QTest::newRow("А marks я") << "А" << 32 << lower;
        QTest::newRow("1 marks Я") << "1" << 65 << upper;
        QTest::newRow("! marks =") << "!" << 77 << lower;
        QTest::newRow(". marks +") << "." << 89 << upper;
        QTest::newRow("\\ marks .") << "\\" << 90 << lower;
        QTest::newRow("/ marks ,") << "/" << 92 << upper;
        QTest::newRow("а marks nothing") << "а" << -1 << "";
        QTest::newRow("empty marks nothing") << "" << -1 << "";
    }

    void forwardMark()
    {
        QFETCH(QString, shown);
        QFETCH(int, marked);
        QFETCH(QString, letter);
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(shown);
        // Kept so the no-mark rows can prove that at least the first cell was left untouched.
        const QString before = w->abcCells.at(0)->styleSheet();
        w->forwardIsKeyPressed();
        if (marked < 0) {
            QCOMPARE(countFlags(*w), 0);
            QCOMPARE(w->abcCells.at(0)->styleSheet(), before);
            return;
        }
        QCOMPARE(countFlags(*w), 1);
        QVERIFY(w->isKeyPressed[std::size_t(marked)]);
        // A forward mark restyles two widgets: the background tile gets the finished cell sheet
        // and the letter gets its case sheet.
        QCOMPARE(w->abcCellBackgrounds.at(marked)->styleSheet(), looks::kFinishedCell);
        QCOMPARE(w->abcCells.at(marked)->styleSheet(), letter);
    }

    // The count names the character counted back from the end of the set;
    // only the cell is restyled, with background and text in one sheet.
    void reverseMark_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("count");
        // The marked index is the set's last index minus count plus one. For example, Everything
        // ends at 93, so count 16 gives 93-16+1=78, and count 95 runs past index 0 and marks
        // nothing.
        QTest::addColumn<int>("marked"); // -1: none
        QTest::addColumn<QString>("cell");
        const QString lower = looks::kFinishedCellAndLetterLower;
        const QString upper = looks::kFinishedCellAndLetterUpper;
        QTest::newRow("Everything 1") << "rbAll" << 1 << 93 << upper;
        QTest::newRow("Everything 3") << "rbAll" << 3 << 91 << lower;
        QTest::newRow("Everything 16") << "rbAll" << 16 << 78 << upper;
        QTest::newRow("Everything 29") << "rbAll" << 29 << 65 << upper;
        QTest::newRow("Everything 94") << "rbAll" << 94 << 0 << lower;
        QTest::newRow("Everything 95") << "rbAll" << 95 << -1 << "";
        QTest::newRow("Number Line 1") << "rbNumberLine" << 1 << 93 << upper;
        QTest::newRow("Number Line 28") << "rbNumberLine" << 28 << 66 << lower;
        QTest::newRow("Number Line 29") << "rbNumberLine" << 29 << -1 << "";
        // Lowercase spans 0..32, so count 33 reaches 0. Uppercase spans 33..65, so count 33
        // reaches 33. Number Line spans 66..93.
        QTest::newRow("Lowercase 1") << "rbVarious" << 1 << 32 << lower;
        QTest::newRow("Lowercase 33") << "rbVarious" << 33 << 0 << lower;
        QTest::newRow("Lowercase 34") << "rbVarious" << 34 << -1 << "";
        QTest::newRow("Uppercase 33") << "rbConsonants" << 33 << 33 << upper;
        QTest::newRow("Uppercase 34") << "rbConsonants" << 34 << -1 << "";
        QTest::newRow("count 0") << "rbAll" << 0 << -1 << "";
    }

    void reverseMark()
    {
        QFETCH(QString, radio);
        QFETCH(int, count);
        QFETCH(int, marked);
        QFETCH(QString, cell);
        auto w = lk::makeWindow();
        checkSet(*w, radio);
        w->correctCount = count;
        // Every background sheet is snapshotted first, so the loop below can show that a reverse
        // mark never touches any tile.
        QVector<QString> backgrounds;
        for (QLabel *tile : qAsConst(w->abcCellBackgrounds))
            backgrounds.append(tile->styleSheet());
        w->reverseIsKeyPressed();
        QCOMPARE(countFlags(*w), marked < 0 ? 0 : 1);
        for (int i = 0; i < quorvane::characterCount; ++i)
            QCOMPARE(w->abcCellBackgrounds.at(i)->styleSheet(), backgrounds.at(i));
        if (marked >= 0) {
            QVERIFY(w->isKeyPressed[std::size_t(marked)]);
            // The reverse mark puts background and text into the single letter sheet.
            QCOMPARE(w->abcCells.at(marked)->styleSheet(), cell);
        }
    }

    // Re-applying in forward order styles the set's characters before the
    // forward target; Number Line after its pass also takes the target.
    void forwardRestyle_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("forwardIndex");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("from");
        // Uppercase at 33 gives 33..32, an empty range, because its first character is the target.
        // Only Number Line, once the game has ended, also styles the target itself. Uppercase
        // ended at 65 still stops at 64.
        QTest::addColumn<int>("to"); // inclusive; to < from: none
        QTest::newRow("Lowercase at 5") << "rbVarious" << 5 << true << 0 << 4;
        QTest::newRow("Everything at 40") << "rbAll" << 40 << true << 0 << 39;
        QTest::newRow("Uppercase at 33") << "rbConsonants" << 33 << true << 33 << 32;
        QTest::newRow("Uppercase ended at 65") << "rbConsonants" << 65 << false << 33 << 64;
        QTest::newRow("Number Line running at 93") << "rbNumberLine" << 93 << true << 66 << 92;
        QTest::newRow("Number Line ended at 93") << "rbNumberLine" << 93 << false << 66 << 93;
    }

    void forwardRestyle()
    {
        QFETCH(QString, radio);
        QFETCH(int, forwardIndex);
        QFETCH(bool, running);
        QFETCH(int, from);
        QFETCH(int, to);
        auto w = lk::makeWindow();
        checkSet(*w, radio);
        w->forwardIndex = forwardIndex;
        w->gameRunning = running;
        w->forwardIsKeyPressed_CSS();
        // All characters are checked, so cells outside the range must still carry the resting
        // look, chosen per index for its case.
        for (int i = 0; i < quorvane::characterCount; ++i) {
            const bool styled = i >= from && i <= to;
            QCOMPARE(w->abcCellBackgrounds.at(i)->styleSheet(), styled ? looks::kFinishedCell : looks::kRestingCell);
            QCOMPARE(w->abcCells.at(i)->styleSheet(),
                     styled ? looks::finishedLetter(i) : looks::restingLetter(i));
        }
        // Neither the flags nor the match field are read or written.
        QCOMPARE(countFlags(*w), 0);
    }

    // Re-applying in reverse order restores all 94: finished ones to the
    // finished look, the others to rest.
    void reverseRestyle()
    {
        auto w = lk::makeWindow();
        // Two finished flags at the end of the set; index 91 stays unflagged, which is the
        // contrast checked below.
        w->isKeyPressed[93] = true;
        w->isKeyPressed[92] = true;
        // A stray sheet on an unflagged cell shows that the reverse restyle overwrites every cell,
        // not only finished ones.
        w->abcCells.at(10)->setStyleSheet(QStringLiteral("color: green;"));
        w->reverseIsKeyPressed_CSS();
        QCOMPARE(w->abcCellBackgrounds.at(93)->styleSheet(), looks::kFinishedCell);
        QCOMPARE(w->abcCells.at(93)->styleSheet(), looks::kFinishedLetterUpper);
        QCOMPARE(w->abcCells.at(92)->styleSheet(), looks::kFinishedLetterUpper);
        QCOMPARE(w->abcCells.at(91)->styleSheet(), looks::kRestingLetterLower);
        QCOMPARE(w->abcCells.at(10)->styleSheet(), looks::kRestingLetterLower);
        QCOMPARE(w->abcCellBackgrounds.at(10)->styleSheet(), looks::kRestingCell);
        // Index 40 lies in the upper-case range, so its resting sheet is the upper variant.
        QCOMPARE(w->abcCells.at(40)->styleSheet(), looks::kRestingLetterUpper);
    }
};

STROVIC_TEST_MAIN(TestLessonsMarking)
#include "tst_lessons_marking.moc"
