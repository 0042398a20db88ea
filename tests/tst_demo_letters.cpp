// The three demo letters of the "  ABC Bar" page: the first characters of
// the letter set a tutorial button or Start has chosen, drawn in the finished
// look with the font of the set's case, or of the case of а, б, в / А, Б, В
// while the match field shows one of them.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

const QString kLower = QStringLiteral("font-family: LowerFace;");
const QString kUpper = QStringLiteral("font-family: UpperFace;");
const QString kSentinel = QStringLiteral("color: green;");

// A demonstration letter with the fragments that init() sets: radius,
// finished background and text, drill size, then the font of its case.
QString demoStyle(const QString &font)
{
    return QStringLiteral("border-radius: 17px;background-color: rgb(1, 2, 3); color: rgb(4, 5, 6); font-size: 21pt; ")
        + font;
}

QStringList demoTexts(const quorvane &w)
{
    return {w.ui->dem1->text(), w.ui->dem6->text(), w.ui->dem2->text()};
}

QList<QLabel *> demoLetters(const quorvane &w)
{
    return {w.ui->dem1, w.ui->dem6, w.ui->dem2};
}

const QStringList kSmall{QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")};
const QStringList kCapital{QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В")};
const QStringList kDigits{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

} // namespace

class TestDemoLetters : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

private slots:
    void initTestCase()
    {
        w = lk::makeWindow();
        // The tutorials then only choose; nothing is scheduled.
        w->ui->animationOff->click();
    }
    void cleanupTestCase() { w.reset(); }
    void init()
    {
        w->lowercaseFontFamily = kLower;
        w->uppercaseFontFamily = kUpper;
        w->drillLetterRadiusPrefix = QStringLiteral("border-radius: 17px;");
        w->finishedColours.bg.sheet = QStringLiteral("background-color: rgb(1, 2, 3);");
        w->finishedTextStyle = QStringLiteral(" color: rgb(4, 5, 6); ");
        w->previewHighlightFont = QStringLiteral("font-size: 21pt; ");
        w->ui->leMatch->clear();
        for (QLabel *demo : demoLetters(*w)) {
            demo->setText(QStringLiteral("x"));
            demo->setStyleSheet(kSentinel);
        }
    }

    // A tutorial button chooses the set first, then shows its first three
    // characters; the font follows the set, unless the match field shows
    // one of а, б, в, А, Б, В.
    void tutorialButton_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("upper");
        QTest::newRow("Uppercase") << "Forward" << "Consonants" << "" << kCapital << true;
        QTest::newRow("Lowercase") << "Reverse" << "Various" << "" << kSmall << false;
        QTest::newRow("Everything") << "Random" << "All" << "" << kSmall << false;
        QTest::newRow("Number Line") << "Forward" << "NumberLine" << "" << kDigits << false;
        QTest::newRow("Uppercase, match а") << "Reverse" << "Consonants" << "а" << kCapital << false;
        QTest::newRow("Uppercase, match в") << "Random" << "Consonants" << "в" << kCapital << false;
        QTest::newRow("Lowercase, match В") << "Forward" << "Various" << "В" << kSmall << true;
        QTest::newRow("Number Line, match Б") << "Random" << "NumberLine" << "Б" << kDigits << true;
        QTest::newRow("Everything, match А") << "Reverse" << "All" << "А" << kSmall << true;
        QTest::newRow("Uppercase, match Г") << "Forward" << "Consonants" << "Г" << kCapital << true;
        QTest::newRow("Lowercase, match г") << "Random" << "Various" << "г" << kSmall << false;
        QTest::newRow("Number Line, match Г") << "Reverse" << "NumberLine" << "Г" << kDigits << false;
    }
    void tutorialButton()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QString, shown);
        QFETCH(QStringList, texts);
        QFETCH(bool, upper);
        w->ui->leMatch->setText(shown);
        lk::tutorialButton(w.get(), direction, set)->click();
        QCOMPARE(demoTexts(*w), texts);
        for (QLabel *demo : demoLetters(*w))
            QCOMPARE(demo->styleSheet(), demoStyle(upper ? kUpper : kLower));
    }

    // Start puts the set's characters in but leaves the look of the last
    // restyle.
    void startSetsTextsOnly_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Uppercase") << "Consonants" << kCapital;
        QTest::newRow("Lowercase") << "Various" << kSmall;
        QTest::newRow("Number Line") << "NumberLine" << kDigits;
        QTest::newRow("Everything") << "All" << kSmall;
    }
    void startSetsTextsOnly()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, texts);
        auto game = lk::makeWindow();
        game->ui->animationOff->click();
        lk::tutorialButton(game.get(), QStringLiteral("Reverse"), set)->click();
        for (QLabel *demo : demoLetters(*game)) {
            demo->setText(QStringLiteral("x"));
            demo->setStyleSheet(kSentinel);
        }
        game->ui->start->click();
        QVERIFY(game->gameRunning);
        QCOMPARE(demoTexts(*game), texts);
        for (QLabel *demo : demoLetters(*game))
            QCOMPARE(demo->styleSheet(), kSentinel);
    }

    // Before any tutorial, a change of the upper-case font restyles the
    // form's "А", "Б", "В" in the lower-case look of the start values
    // (Everything is chosen), whose empty fragment leaves the preview font.
    void fontChangeBeforeAnyTutorial()
    {
        auto fresh = lk::makeWindow();
        QFontComboBox *upper = fresh->ui->fontComboBoxUppercase;
        upper->addItem(QStringLiteral("Strovic Demo Face"));
        upper->setCurrentIndex(upper->count() - 1);
        QCOMPARE(fresh->uppercaseFontFamily, QStringLiteral("font-family: Strovic Demo Face;"));
        QCOMPARE(demoTexts(*fresh), kCapital);
        const QString startLook = QStringLiteral(
            "border-radius: 10px;"
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, 115, 115), stop: .5  "
            "rgb(115, 115, 115)); color: white; font-size: 20pt; font-family: 'Arial Unicode MS'; ");
        for (QLabel *demo : demoLetters(*fresh))
            QCOMPARE(demo->styleSheet(), startLook);
    }

    // With no letter set checked the texts stay, and the look changes only
    // while the match field shows one of the six sample letters.
    void noLetterSetChecked_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expectedFont");
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("Ж") << "Ж" << QString();
        QTest::newRow("б") << "б" << kLower;
        QTest::newRow("Б") << "Б" << kUpper;
    }
    void noLetterSetChecked()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expectedFont);
        const Ui::quorvane &f = *w->ui;
        for (QRadioButton *radio : {f.rbAll, f.rbVarious, f.rbConsonants, f.rbNumberLine}) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        w->ui->leMatch->setText(shown);
        w->set_dem_Text();
        w->set_dem_StyleSheet();
        QCOMPARE(demoTexts(*w), (QStringList{"x", "x", "x"}));
        for (QLabel *demo : demoLetters(*w))
            QCOMPARE(demo->styleSheet(), expectedFont.isNull() ? kSentinel : demoStyle(expectedFont));
        f.rbAll->setChecked(true);
    }
};

STROVIC_TEST_MAIN(TestDemoLetters)
#include "tst_demo_letters.moc"
