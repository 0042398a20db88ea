// The legend display modes of the on-screen keyboard, the letter-number
// readout and the two folding instruction panels.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestCoreModes : public QObject
{
    Q_OBJECT

    static int countShown(const QList<QLabel *> &labels, int from, int to)
    {
        // Counts the labels in [from, to) whose own hidden flag is clear; isHidden is used, not
        // isVisible, because the main window is not shown here, which would make every label
        // invisible.
        int n = 0;
        for (int i = from; i < to; ++i)
            n += labels.at(i)->isHidden() ? 0 : 1;
        return n;
    }

private slots:
    // Each mode, and each mode after another: how many covers, Russian
    // legends and Latin legends show, and which tick.
    void displayModes_data()
    {
        // steps are slot names run in order; the three flags say whether a whole group shows, and
        // tick names the one check label that should be visible.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("covers");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<bool>("latin");
        QTest::addColumn<QString>("tick");
        // None shows the covers and leaves every legend shown beneath them.
        QTest::newRow("None") << QStringList{"displayNone"} << true << true << true << "checkNone";
        QTest::newRow("Russian") << QStringList{"displayQuorvane"} << false << true << false << "checkRussian";
        QTest::newRow("English") << QStringList{"displayEnglish"} << false << false << true << "checkEnglish";
        QTest::newRow("Both") << QStringList{"displayBoth"} << false << true << true << "checkBoth";
        // None leaves the legends as they were beneath the covers.
        QTest::newRow("English, None") << QStringList{"displayEnglish", "displayNone"} << true << false << true
                                       << "checkNone";
        // Russian then None: the Latin legends Russian hid stay hidden under the covers.
        QTest::newRow("Russian, None") << QStringList{"displayQuorvane", "displayNone"} << true << true << false
                                       << "checkNone";
        QTest::newRow("None, Russian") << QStringList{"displayNone", "displayQuorvane"} << false << true << false
                                       << "checkRussian";
        QTest::newRow("English, Both") << QStringList{"displayEnglish", "displayBoth"} << false << true << true
                                       << "checkBoth";
        // The last mode decides: English after Russian hides the Russian legends.
        QTest::newRow("Russian, English") << QStringList{"displayQuorvane", "displayEnglish"} << false << false
                                          << true << "checkEnglish";
    }

    void displayModes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, covers);
        QFETCH(bool, russian);
        QFETCH(bool, latin);
        QFETCH(QString, tick);
        auto w = th::makeMainWindow();
        for (const QString &slot : steps)
            QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(slot)));
        // Each group is all or nothing: 54 covers, 94 Russian legends and the first 47 Latin
        // legends are compared with their full count or zero.
        QCOMPARE(countShown(w->phantomLabels, 0, 54), covers ? 54 : 0);
        QCOMPARE(countShown(w->russianLegends, 0, 94), russian ? 94 : 0);
        QCOMPARE(countShown(w->englishLegends, 0, 47), latin ? 47 : 0);
        // The captions of the seven special keys stay in every mode.
        QCOMPARE(countShown(w->englishLegends, 47, 54), 7);
        // Each check label is visible exactly when its objectName matches tick, so only one mode
        // shows as ticked.
        for (QLabel *t : {w->ui->checkNone, w->ui->checkRussian, w->ui->checkEnglish, w->ui->checkBoth})
            QCOMPARE(!t->isHidden(), t->objectName() == tick);
        // The covers are the black key covers, not the explosion labels.
        QCOMPARE(countShown(w->pulseLabels, 0, 54), 0);
    }

    // The three modes with legends give every tile its resting look again,
    // and keep the next character's tile gold while the golden highlight is
    // on.
    void modesRestoreTheLooks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("golden");
        for (const char *mode : {"displayQuorvane", "displayEnglish", "displayBoth"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, highlight off").arg(QLatin1String(mode)))) << mode << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, highlight on").arg(QLatin1String(mode)))) << mode << true;
        }
    }

    void modesRestoreTheLooks()
    {
        QFETCH(QString, mode);
        QFETCH(bool, golden);
        auto w = th::makeMainWindow();
        // The check below stops the test if either letter is missing from letters, rather than
        // indexing with -1.
        const int next = w->letters.indexOf(QString::fromUtf8("ф"));
        const int other = w->letters.indexOf(QString::fromUtf8("Ж"));
        QVERIFY(next >= 0 && other >= 0);
        // The letter in leMatch makes its tile the next character's.
        w->ui->leMatch->setText(w->letters.at(next));
        w->goldenHighlightOn = golden;
        // Every tile is painted red first, so a tile the mode fails to restyle keeps red and fails
        // the comparisons.
        for (QLabel *tile : qAsConst(w->abcCellBackgrounds))
            tile->setStyleSheet(QStringLiteral("background-color: red;"));
        QVERIFY(QMetaObject::invokeMethod(w.get(), qPrintable(mode)));
        const QString resting = w->abcCellRadiusPrefix + w->keyColours.bg.sheet;
        QCOMPARE(w->abcCellBackgrounds.at(other)->styleSheet(), resting);
        // With the highlight off the next tile rests like any other; with it on it takes the
        // highlight background after the same radius prefix.
        QCOMPARE(w->abcCellBackgrounds.at(next)->styleSheet(),
                 golden ? w->abcCellRadiusPrefix + w->highlightColours.bg.sheet : resting);
    }

    void readoutFromIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // The readout shows the index plus one: 0 gives 1, 6 gives 7, 32 gives 33.
        QTest::newRow("а") << 0 << "Letter-number: 1";
        QTest::newRow("ё") << 6 << "Letter-number: 7";
        QTest::newRow("я") << 32 << "Letter-number: 33";
    }

    void readoutFromIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        auto w = th::makeMainWindow();
        // A stale text goes in first so the test sees numToString rewrite the label from
        // currentCharIndex.
        w->ui->letterOfAlphabet2->setText("stale");
        w->currentCharIndex = index;
        w->numToString();
        QCOMPARE(w->ui->letterOfAlphabet2->text(), text);
    }

    void readoutFromText()
    {
        auto w = th::makeMainWindow();
        // letterOAlphabet shows letterNumberText as it stands after the prefix;
        // letterOAlphabetNone then empties the label.
        w->letterNumberText = "17";
        w->letterOAlphabet();
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 17"));
        w->letterOAlphabetNone();
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QString());
    }

    // Through the buttons, so the wiring is part of what is tested.
    void instructionPanels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("right");
        QTest::newRow("left") << "buttonInstructionsLeft" << "labelInstructionsLeft" << false;
        QTest::newRow("right") << "buttonInstructionsRight" << "labelInstructionsRight" << true;
    }

    void instructionPanels()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        QFETCH(bool, right);
        auto w = th::makeMainWindow();
        // Both are found by object name under the central widget, so a renamed widget fails the
        // QVERIFY below.
        auto *b = th::find<QPushButton>(w->centralWidget(), button);
        auto *p = th::find<QLabel>(w->centralWidget(), panel);
        QVERIFY(b && p);
        // References to this panel's flag and the other's let one body serve both rows.
        bool &shown = right ? w->instructionsRightShown : w->instructionsLeftShown;
        const bool &other = right ? w->instructionsLeftShown : w->instructionsRightShown;

        // The panel starts shown: the first click hides it, sets the button to >>> and clears its
        // flag, while the other panel's flag stays set.
        b->click();
        QVERIFY(p->isHidden());
        QCOMPARE(b->text(), QStringLiteral(">>>"));
        QVERIFY(!shown);
        QVERIFY(other);

        // A second click shows it again, with the button reading <.
        b->click();
        QVERIFY(!p->isHidden());
        QCOMPARE(b->text(), QStringLiteral("<"));
        QVERIFY(shown);
    }
};

STROVIC_TEST_MAIN(TestCoreModes)
#include "tst_core_modes.moc"
