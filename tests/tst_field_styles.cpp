// The looks of the "Match This" and "Your Entry" fields: the match field in
// the case font of the character it shows, the italic look of a pass's end,
// the entry field restyled by each key press of a running game and by the
// chosen order and letter set, and no sheet set again when nothing changes.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QLineEdit>
#include <QRadioButton>
#include <memory>

namespace {

// Fragments that tell the two fonts and the two colours apart in a sheet.
const QString kLower = QStringLiteral("font-family: LowerFace;");
const QString kUpper = QStringLiteral("font-family: UpperFace;");
const QString kMatchColour = QStringLiteral("color: rgb(1, 2, 3);");
const QString kEntryColour = QStringLiteral(" color: #a0b0c0;");
const QString kSentinel = QStringLiteral("color: green;");

QString plain(const QString &font, const QString &colour)
{
    return QStringLiteral("background-color: transparent;") + font + colour
        + QStringLiteral(" font-size: 24pt; border: none;");
}

QString italic(const QString &font, const QString &colour)
{
    return QStringLiteral("background-color: transparent; font-style: italic; ") + font + colour
        + QStringLiteral(" font-size: 24pt; border: none;");
}

// Checks exactly the named direction and letter set radios ("" for none).
void choose(quorvane *w, const QString &direction, const QString &set)
{
    const Ui::quorvane &f = *w->ui;
    const QList<QPair<QRadioButton *, QString>> radios{
        {f.rbForward_2, "Forward"}, {f.rbReverse_2, "Reverse"}, {f.rbRandom_2, "Random"},
        {f.rbAll, "Everything"},    {f.rbConsonants, "Uppercase"}, {f.rbVarious, "Lowercase"},
        {f.rbNumberLine, "Number Line"}};
    for (const auto &radio : radios) {
        const bool exclusive = radio.first->autoExclusive();
        radio.first->setAutoExclusive(false);
        radio.first->setChecked(radio.second == direction || radio.second == set);
        radio.first->setAutoExclusive(exclusive);
    }
}

} // namespace

class TestFieldStyles : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

    QLineEdit *match() const { return w->ui->leMatch; }
    QLineEdit *entry() const { return w->ui->leUser; }

private slots:
    void initTestCase()
    {
        w = lk::makeWindow();
    }
    void cleanupTestCase() { w.reset(); }
    void init()
    {
        w->gameRunning = false;
        w->lowercaseFontFamily = kLower;
        w->uppercaseFontFamily = kUpper;
        w->matchFieldTextStyle = kMatchColour;
        w->entryFieldTextStyle = kEntryColour;
        match()->clear();
        entry()->clear();
        match()->setStyleSheet(kSentinel);
        entry()->setStyleSheet(kSentinel);
    }

    // The case font goes by the key's shift state: the four punctuation
    // characters split like the rest of their keys.
    void matchFieldByCharacter_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("font");
        const struct {
            const char *text;
            bool upper;
        } rows[] = {{"а", false}, {"ё", false}, {"я", false}, {"А", true}, {"Ё", true}, {"Я", true},
                    {"1", false}, {"0", false}, {"=", false}, {"!", true}, {"№", true}, {"+", true},
                    {".", false}, {"\\", false}, {",", true}, {"/", true}};
        for (const auto &row : rows)
            QTest::newRow(row.text) << QString::fromUtf8(row.text) << (row.upper ? kUpper : kLower);
    }
    void matchFieldByCharacter()
    {
        QFETCH(QString, shown);
        QFETCH(QString, font);
        match()->setText(shown);
        entry()->setText(QStringLiteral("а"));
        w->set_Match_StyleSheet();
        QCOMPARE(match()->styleSheet(), plain(font, kMatchColour));
        QCOMPARE(entry()->styleSheet(), kSentinel);

        w->set_Match_StyleSheet_italic();
        QCOMPARE(match()->styleSheet(), italic(font, kMatchColour));
        // The entry field takes the target's font, not that of what it shows.
        QCOMPARE(entry()->styleSheet(), italic(font, kEntryColour));
    }

    // With the start fragments: no font family for an unshifted character,
    // and nothing put between the pieces.
    void startFragments_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("а") << QStringLiteral("а")
                           << QStringLiteral("background-color: transparent;color: black; font-size: 24pt; border: none;");
        QTest::newRow("А") << QStringLiteral("А")
                           << QStringLiteral("background-color: transparent;font-family: Arial Unicode MS;color: black; "
                                             "font-size: 24pt; border: none;");
    }
    void startFragments()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        auto fresh = lk::makeWindow();
        fresh->ui->leMatch->setText(shown);
        fresh->set_Match_StyleSheet();
        QCOMPARE(fresh->ui->leMatch->styleSheet(), expected);
    }

    // Neither match slot touches a field when the match field shows none of
    // the 94 characters.
    void unknownTargetChangesNothing_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString();
        QTest::newRow("Latin letter") << QStringLiteral("f");
        QTest::newRow("two characters") << QStringLiteral("аа");
    }
    void unknownTargetChangesNothing()
    {
        QFETCH(QString, shown);
        match()->setText(shown);
        entry()->setText(QStringLiteral("а"));
        w->set_Match_StyleSheet();
        w->set_Match_StyleSheet_italic();
        QCOMPARE(match()->styleSheet(), kSentinel);
        QCOMPARE(entry()->styleSheet(), kSentinel);
    }

    // The key-press forms style only the entry field, and only in a game.
    void keyPressForms_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper, game") << true << true << plain(kUpper, kEntryColour);
        QTest::newRow("lower, game") << false << true << plain(kLower, kEntryColour);
        QTest::newRow("upper, no game") << true << false << kSentinel;
        QTest::newRow("lower, no game") << false << false << kSentinel;
    }
    void keyPressForms()
    {
        QFETCH(bool, upper);
        QFETCH(bool, running);
        QFETCH(QString, expected);
        w->gameRunning = running;
        match()->setText(QStringLiteral("Ж"));
        if (upper)
            w->set_User_StyleSheet_Uppercase();
        else
            w->set_User_StyleSheet_Lowercase();
        QCOMPARE(entry()->styleSheet(), expected);
        QCOMPARE(match()->styleSheet(), kSentinel);
    }

    // The entry field by order and letter set. In random order over a mixed
    // set it keeps the case of the character it shows, or of the target
    // while it is empty.
    void entryByOrderAndSet_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        const QString lower = plain(kLower, kEntryColour);
        const QString upper = plain(kUpper, kEntryColour);
        const QString none;
        QTest::newRow("Forward Everything") << "Forward" << "Everything" << "а" << "а" << upper;
        QTest::newRow("Forward Uppercase") << "Forward" << "Uppercase" << none << none << upper;
        QTest::newRow("Forward Lowercase") << "Forward" << "Lowercase" << "Я" << none << lower;
        QTest::newRow("Forward Number Line") << "Forward" << "Number Line" << none << none << upper;
        QTest::newRow("Reverse Everything") << "Reverse" << "Everything" << "Я" << "Я" << lower;
        QTest::newRow("Reverse Uppercase") << "Reverse" << "Uppercase" << none << none << upper;
        QTest::newRow("Reverse Lowercase") << "Reverse" << "Lowercase" << none << none << lower;
        QTest::newRow("Reverse Number Line") << "Reverse" << "Number Line" << none << none << lower;
        QTest::newRow("Random Uppercase") << "Random" << "Uppercase" << "а" << none << upper;
        QTest::newRow("Random Lowercase") << "Random" << "Lowercase" << "Я" << none << lower;
        QTest::newRow("Random Everything, shows Б") << "Random" << "Everything" << "Б" << "а" << upper;
        QTest::newRow("Random Everything, shows б") << "Random" << "Everything" << "б" << "А" << lower;
        QTest::newRow("Random Everything, target Ж") << "Random" << "Everything" << none << "Ж" << upper;
        QTest::newRow("Random Number Line, shows !") << "Random" << "Number Line" << "!" << "1" << upper;
        QTest::newRow("Random Number Line, target ,") << "Random" << "Number Line" << none << "," << upper;
        QTest::newRow("Random Number Line, both empty") << "Random" << "Number Line" << none << none << lower;
        QTest::newRow("no direction") << "" << "Everything" << "Б" << "Б" << kSentinel;
        QTest::newRow("no letter set") << "Forward" << "" << "Б" << "Б" << kSentinel;
    }
    void entryByOrderAndSet()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QString, shown);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        choose(w.get(), direction, set);
        entry()->setText(shown);
        match()->setText(target);
        w->set_User_StyleSheet();
        QCOMPARE(entry()->styleSheet(), expected);
        QCOMPARE(match()->styleSheet(), kSentinel);
    }

    // A colour fragment is used as it stands, right after the font.
    void colourFragmentUnchanged()
    {
        w->entryFieldTextStyle = QStringLiteral(" color: rgba(10, 20, 30, 255 ) ;");
        choose(w.get(), "Reverse", "Uppercase");
        w->set_User_StyleSheet();
        QCOMPARE(entry()->styleSheet(),
                 QStringLiteral("background-color: transparent;font-family: UpperFace; color: rgba(10, 20, 30, 255 ) ; "
                                "font-size: 24pt; border: none;"));
    }

    // Physical key presses in a running game restyle the entry field by the
    // case of the typed character before echoing it; outside a game the
    // field keeps its look.
    void keyPressesRestyleEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("upper");
        QTest::newRow("а") << QStringLiteral("а") << false;
        QTest::newRow("Я") << QStringLiteral("Я") << true;
        QTest::newRow("5") << QStringLiteral("5") << false;
        QTest::newRow("№") << QStringLiteral("№") << true;
        QTest::newRow(".") << QStringLiteral(".") << false;
        QTest::newRow(",") << QStringLiteral(",") << true;
    }
    void keyPressesRestyleEntry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, upper);
        auto game = lk::makeWindow();
        game->lowercaseFontFamily = kLower;
        game->uppercaseFontFamily = kUpper;
        game->entryFieldTextStyle = kEntryColour;
        QLineEdit *field = game->ui->leUser;

        field->setStyleSheet(kSentinel);
        lk::typeText(game.get(), typed);
        QCOMPARE(field->styleSheet(), kSentinel);

        lk::startGame(game.get(), "Random", "All", false);
        QVERIFY(game->gameRunning);
        lk::typeText(game.get(), typed);
        QCOMPARE(field->text(), typed);
        QCOMPARE(field->styleSheet(), plain(upper ? kUpper : kLower, kEntryColour));
        game->ui->stop->click();
        strovic::clearRecordedSchedule();
    }

    // Shift on the letter keys counts only alone; Shift with Control types
    // the lower-case letter, and the field follows the character typed.
    void shiftedAndUnshiftedPressesAlternate()
    {
        auto game = lk::makeWindow();
        game->lowercaseFontFamily = kLower;
        game->uppercaseFontFamily = kUpper;
        lk::startGame(game.get(), "Random", "All", false);
        QLineEdit *field = game->ui->leUser;
        th::sendKey(game.get(), Qt::Key_F, Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("А"));
        QCOMPARE(field->styleSheet(), plain(kUpper, game->entryFieldTextStyle));
        th::sendKey(game.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("а"));
        QCOMPARE(field->styleSheet(), plain(kLower, game->entryFieldTextStyle));
        game->ui->stop->click();
        strovic::clearRecordedSchedule();
    }

    // A second key press in the same case, and any slot run twice, sets no
    // sheet again: the field is not re-polished.
    void unchangedSheetIsNotSetAgain_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("match") << "set_Match_StyleSheet";
        QTest::newRow("italic") << "set_Match_StyleSheet_italic";
        QTest::newRow("upper") << "set_User_StyleSheet_Uppercase";
        QTest::newRow("lower") << "set_User_StyleSheet_Lowercase";
        QTest::newRow("by order and set") << "set_User_StyleSheet";
    }
    void unchangedSheetIsNotSetAgain()
    {
        QFETCH(QString, slot);
        w->gameRunning = true;
        choose(w.get(), "Forward", "Lowercase");
        match()->setText(QStringLiteral("Щ"));
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(slot)));
        const QString first[] = {match()->styleSheet(), entry()->styleSheet()};
        th::StyleChangeCounter counter;
        for (QLineEdit *field : {match(), entry()}) {
            field->ensurePolished();
            field->installEventFilter(&counter);
        }
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(slot)));
        QCOMPARE(counter.count, 0);
        QCOMPARE(match()->styleSheet(), first[0]);
        QCOMPARE(entry()->styleSheet(), first[1]);
        for (QLineEdit *field : {match(), entry()})
            field->removeEventFilter(&counter);
    }

    void repeatedKeyPressesSetNoSheet()
    {
        auto game = lk::makeWindow();
        lk::startGame(game.get(), "Random", "All", false);
        QLineEdit *field = game->ui->leUser;
        lk::typeText(game.get(), QStringLiteral("ж"));
        th::StyleChangeCounter counter;
        field->ensurePolished();
        field->installEventFilter(&counter);
        lk::typeText(game.get(), QStringLiteral("ж"));
        lk::typeText(game.get(), QStringLiteral("д"));
        QCOMPARE(counter.count, 0);
        lk::typeText(game.get(), QStringLiteral("Д"));
        QCOMPARE(counter.count, 1);
        field->removeEventFilter(&counter);
        game->ui->stop->click();
        strovic::clearRecordedSchedule();
    }
};

STROVIC_TEST_MAIN(TestFieldStyles)
#include "tst_field_styles.moc"
