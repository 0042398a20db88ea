// The widgets below the window: the settings holders, the string table with
// its items and texts, the tip texts and the parked widgets.

#include "harness.h"
#include "ui_quorvane.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// The sixty-one object names whose position is checked; the list mixes direct children of the
// central widget with nested ones, such as the radio buttons inside groupBox and table inside
// wordList, and its length must stay equal to the count compared at the end of
// sixtyOneWidgetsBelowTheWindow.
const char *const kHolderNames[] = {
    "groupBox", "rbForward_2", "rbReverse_2", "rbRandom_2", "letCharBoth", "rbVowels", "rbConsonants", "rbAll",
    "rbVarious", "rbNumberLine", "frame", "label_2", "leftTop", "middleTop", "rightTop", "alignLeft", "alignCenter",
    "alignRight", "leftBottom", "middleBottom", "rightBottom", "gbPushButtons", "forAll", "forVow", "forCon", "forVar",
    "forNum", "revVow", "revCon", "revAll", "revVar", "revNum", "ranVow", "ranCon", "ranAll", "ranVar", "ranNum",
    "fvRo", "fvCo", "wordList", "table", "mes1", "mes2", "mes3", "mes4", "mes5", "mes6", "mes7", "mes8", "mes9",
    "pbReverseVowels", "pbRandomVowels", "pbForwardVowels", "rVowels", "shieldVowels", "cake2", "label_25",
    "mouse_13", "label_10", "demoSlider", "imgBack",
};

} // namespace

// Every slot reads one form built once in initTestCase; the slots that check or sort build a
// second form of their own, so the shared form stays as setupUi left it for the slots that run
// after them.
class TestFormHolders : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Generated form whose members are plain widget pointers; they become usable only after
    // setupUi has run in initTestCase, and the widgets themselves belong to window.
    Ui::quorvane ui;

    // Looks a widget up by object name under the central widget and casts it to T; the default
    // QWidget is enough where only geometry, style sheet or tool tip is read.
    template <class T = QWidget>
    T *w(const QString &name) { return th::find<T>(ui.centralWidget, name); }

private slots:
    // QtTest runs this once, before any other slot, so every test below sees the same freshly
    // built form.
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        // setupUi needs the window to exist first, because it parents every widget it creates to
        // that window.
        ui.setupUi(window.get());
    }

    // 61 widgets, all below the visible window.
    void sixtyOneWidgetsBelowTheWindow()
    {
        int n = 0;
        for (const char *name : kHolderNames) {
            QWidget *widget = w(QString::fromLatin1(name));
            // mapTo adds up the offsets of every parent between the widget and the central widget,
            // so nested widgets are measured from the same origin: rbForward_2 at y 22 inside
            // groupBox at y 778 lands at 800.
            const QPoint inCentral = widget->mapTo(ui.centralWidget, QPoint(0, 0));
            // The widget's name is the failure message, so a failing row names the widget that
            // moved up.
            QVERIFY2(inCentral.y() >= 695, name);
            ++n;
        }
        // n counts the array entries, so a name added to or dropped from kHolderNames needs this
        // 61 changed too.
        QCOMPARE(n, 61);
        // The table sits inside wordList, so the loop measured it through wordList's offset.
        QCOMPARE(ui.table->parentWidget(), static_cast<QWidget *>(ui.wordList));
    }

    void checkedStatesAndExclusiveSets()
    {
        // leftTop is the one radio button here that starts checked; the loop then checks that
        // seven others start unchecked.
        QVERIFY(w<QRadioButton>(QStringLiteral("leftTop"))->isChecked());
        for (const char *name : {"rbForward_2", "rbReverse_2", "rbRandom_2", "rbAll", "rbConsonants", "forAll", "middleTop"})
            QVERIFY(!w<QRadioButton>(QString::fromLatin1(name))->isChecked());

        // On a form of its own, so the shared one keeps its starting state.
        QMainWindow other;
        Ui::quorvane o;
        // Second form with its own window; everything changed below is destroyed when the slot
        // returns.
        o.setupUi(&other);
        o.rbForward_2->setChecked(true);
        o.rbAll->setChecked(true);
        o.rbConsonants->setChecked(true);
        // rbAll and rbConsonants are auto-exclusive siblings, so checking rbConsonants has cleared
        // rbAll.
        QVERIFY(!o.rbAll->isChecked());
        // No other button of that set was checked along the way.
        QVERIFY(!o.rbVarious->isChecked() && !o.rbNumberLine->isChecked() && !o.rbVowels->isChecked());
        QVERIFY(o.rbForward_2->isChecked()); // another parent, untouched
        // rightBottom shares leftTop's parent, so checking it clears the check leftTop started
        // with.
        o.rightBottom->setChecked(true);
        QVERIFY(!o.leftTop->isChecked());
    }

    void settings()
    {
        auto *box = w<QGroupBox>(QStringLiteral("groupBox"));
        // geometry() is relative to the parent, so these numbers are the box's position in the
        // central widget.
        QCOMPARE(box->geometry(), QRect(10, 778, 208, 107));
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QVERIFY(box->hasMouseTracking());
        // Exact comparison: the leading blank and both newlines must match character for
        // character.
        QCOMPARE(box->styleSheet(), QStringLiteral(" \ncolor: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";"));
        // The palette colour, read separately from the style sheet, is the same blue the sheet
        // names.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 255));
        // gradient() is null for a brush that is not a gradient, which is why fill is verified
        // before it is used.
        const QGradient *fill = box->palette().brush(QPalette::Inactive, QPalette::Window).gradient();
        QVERIFY(fill);
        // ObjectBoundingMode makes the gradient stretch with the box's own size rather than use
        // fixed pixel coordinates.
        QCOMPARE(fill->coordinateMode(), QGradient::ObjectBoundingMode);
        // Only the first and last stops are pinned; any stops between them go unchecked.
        QCOMPARE(fill->stops().first().second, QColor(224, 224, 224));
        QCOMPARE(fill->stops().last().second, QColor(Qt::white));

        auto *forward = w<QRadioButton>(QStringLiteral("rbForward_2"));
        // Relative to groupBox, its parent, not to the central widget.
        QCOMPARE(forward->geometry(), QRect(17, 22, 121, 21));
        QCOMPARE(forward->font().family(), QStringLiteral("MS Shell Dlg 2"));
        // Compared with each other, so a change to both sheets alike still passes.
        QCOMPARE(w<QRadioButton>(QStringLiteral("rbRandom_2"))->styleSheet(), forward->styleSheet());
        QCOMPARE(w(QStringLiteral("fvCo"))->geometry(), QRect(8, 346, 97, 17));
        // A negative x places forVow 4 px left of its parent's edge; geometry keeps such values as
        // they are.
        QCOMPARE(w(QStringLiteral("forVow"))->geometry(), QRect(-4, 58, 82, 17));
        QCOMPARE(w(QStringLiteral("label_2"))->geometry(), QRect(8, -2, 69, 21));
        QCOMPARE(w(QStringLiteral("mes5"))->geometry(), QRect(644, 750, 136, 86));
        QCOMPARE(w(QStringLiteral("mes1"))->styleSheet(), QStringLiteral("\nfont: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"));
        // Only the end of mes9's sheet is checked; anything before the background colour may
        // change.
        QVERIFY(w(QStringLiteral("mes9"))->styleSheet().endsWith(QStringLiteral("background-color: rgb(255, 255, 255);")));
        QCOMPARE(w(QStringLiteral("frame"))->styleSheet(), QStringLiteral("background-color: rgb(248, 255, 196);"));

        auto *slider = w<QSlider>(QStringLiteral("demoSlider"));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // Only the maximum is pinned here, not the minimum.
        QCOMPARE(slider->maximum(), 1);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->tickInterval(), 2);
        QCOMPARE(slider->focusPolicy(), Qt::NoFocus);

        auto *imgBack = w<QLabel>(QStringLiteral("imgBack"));
        // The label is disabled and still accepts drops; both flags are checked separately.
        QVERIFY(!imgBack->isEnabled());
        QVERIFY(imgBack->acceptDrops());
        QVERIFY(imgBack->hasScaledContents());
        QVERIFY(imgBack->wordWrap());
        QCOMPARE(imgBack->frameShape(), QFrame::Box);
        QCOMPARE(imgBack->alignment(), Qt::AlignCenter);
        auto *mouse = w<QLabel>(QStringLiteral("mouse_13"));
        // The whole flag set is compared, so an added horizontal or vertical flag fails.
        QCOMPARE(mouse->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(mouse->font().pointSize(), 50);
        QCOMPARE(w<QLabel>(QStringLiteral("shieldVowels"))->frameShape(), QFrame::NoFrame);
        QCOMPARE(w<QLabel>(QStringLiteral("cake2"))->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    }

    void stringTableShape()
    {
        // Reached through the ui pointer rather than by name, unlike the widgets above.
        QTableWidget *table = ui.table;
        QCOMPARE(table->rowCount(), 100);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        QVERIFY(table->dragEnabled());
        QCOMPARE(table->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ContiguousSelection);
        QVERIFY(!table->isSortingEnabled());
        int items = 0;
        // Counts the cells that hold an item across all 100 × 2 = 200 cells.
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 2; ++c)
                items += table->item(r, c) ? 1 : 0;
        // 200 cells minus 196 items leaves four empty cells, exactly the four checked for null
        // below.
        QCOMPARE(items, 196);
        QCOMPARE(table->item(65, 1), nullptr);
        QCOMPARE(table->item(66, 1), nullptr);
        QCOMPARE(table->item(99, 0), nullptr);
        QCOMPARE(table->item(99, 1), nullptr);
        // Row 85 has an item whose text is empty, which differs from having no item at all.
        QVERIFY(table->item(85, 0)->text().isEmpty());
        // No header items are set, so the headers show their default labels.
        QCOMPARE(table->horizontalHeaderItem(0), nullptr);
        QCOMPARE(table->verticalHeaderItem(0), nullptr);
        // textAlignment() returns an int, hence the cast of the flag set.
        QCOMPARE(table->item(13, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        // NoBrush means the item has no background of its own.
        QCOMPARE(table->item(13, 0)->background().style(), Qt::NoBrush);
        QCOMPARE(table->item(13, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(table->item(44, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(table->item(26, 1)->font().pointSize(), 9);
        QVERIFY(!table->item(0, 1)->font().italic());
    }

    // Each row gives a cell and its exact text; the row name is what the test output shows on
    // failure.
    void stringTableCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("(0,1)") << 0 << 1 << QStringLiteral("forward vowels");
        QTest::newRow("(1,0)") << 1 << 0 << QStringLiteral("А - Я");
        QTest::newRow("(2,0)") << 2 << 0 << QStringLiteral("а - я");
        QTest::newRow("(3,0)") << 3 << 0 << QStringLiteral("1 - /");
        QTest::newRow("(4,0) read by the constructor") << 4 << 0 << QStringLiteral("а - /");
        QTest::newRow("(6,0)") << 6 << 0 << QStringLiteral("Я - А");
        QTest::newRow("(7,0)") << 7 << 0 << QStringLiteral("я - а");
        QTest::newRow("(8,0)") << 8 << 0 << QStringLiteral("/ - 1");
        QTest::newRow("(9,0)") << 9 << 0 << QStringLiteral("/ - а");
        QTest::newRow("(11,0)") << 11 << 0 << QStringLiteral("Ж Ы Н");
        QTest::newRow("(12,0)") << 12 << 0 << QStringLiteral("х я й");
        QTest::newRow("(13,0)") << 13 << 0 << QStringLiteral("№ 9 !");
        QTest::newRow("(14,0)") << 14 << 0 << QStringLiteral("э Я )");
        QTest::newRow("(14,1)") << 14 << 1 << QStringLiteral("all");
        QTest::newRow("(30,0) <br> is text") << 30 << 0 << QStringLiteral("Select<br>Game");
        QTest::newRow("(40,1) blank and line break") << 40 << 1 << QStringLiteral("Английский \n");
        QTest::newRow("(44,0) trailing blank") << 44 << 0 << QStringLiteral("Blue ");
        // The doubled backslashes leave a backslash followed by n in the cell, not a line break.
        QTest::newRow("(50,0) backslash n") << 50 << 0
                                            << QStringLiteral("  Soft dificulity:\\n     Use your computer's\\n     spacebar for entry.");
        // The C++ literal ends in one backslash, so the cell is caret, blank, hyphen, blank,
        // backslash.
        QTest::newRow("(58,0)") << 58 << 0 << QStringLiteral("^ - \\");
        QTest::newRow("(64,0)") << 64 << 0 << QStringLiteral("\"Ü€");
        QTest::newRow("(66,0) Latin A") << 66 << 0 << QStringLiteral("A - Э");
        QTest::newRow("(67,0) Cyrillic А") << 67 << 0 << QStringLiteral("А| - Э|");
        QTest::newRow("(69,1)") << 69 << 1 << QStringLiteral("\"Исправлять\" От");
        QTest::newRow("(79,0) two blanks") << 79 << 0 << QStringLiteral("Selection  is entered when spacebar is pressed.");
        QTest::newRow("(81,1)") << 81 << 1 << QStringLiteral("“The last letter in both alphabets ends on the \nsame key.”\n");
        QTest::newRow("(82,1)") << 82 << 1
                                << QStringLiteral("<br>To get the closing » on a word processer, strike \n« again without any white "
                                                  "spaces,  after  typing the word to be quoted.\n  &nbsp;   «Как это»");
        QTest::newRow("(83,0)") << 83 << 0 << QStringLiteral("Prior");
        // Compared with a null QString; QString equality treats null and empty alike, so an empty
        // cell text passes.
        QTest::newRow("(15,0) empty") << 15 << 0 << QString();
        QTest::newRow("(81,0) empty") << 81 << 0 << QString();
        QTest::newRow("(98,1) empty") << 98 << 1 << QString();
    }

    void stringTableCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        // Every row must name a cell that holds an item; the cells without one are checked in
        // stringTableShape.
        QCOMPARE(ui.table->item(row, column)->text(), text);
    }

    // The thirteen range captions: first, blank, hyphen, blank, last
    // (forward and reverse), three characters (random); Cyrillic letters.
    void rangeCaptionsHaveTheirForm()
    {
        // Each \S matches exactly one non-blank character: "А - Я" matches, while "АБ - Я" or
        // "А-Я" would not.
        const QRegularExpression pass(QStringLiteral("^\\S - \\S$"));
        const QRegularExpression random(QStringLiteral("^\\S \\S \\S$"));
        for (int row : {1, 2, 3, 4, 6, 7, 8, 9})
            QVERIFY(pass.match(ui.table->item(row, 0)->text()).hasMatch());
        for (int row : {11, 12, 13, 14})
            QVERIFY(random.match(ui.table->item(row, 0)->text()).hasMatch());
        // Rows 3, 4, 8, 9, 13 and 14 skip the script check because they also hold digits or
        // punctuation, such as "1 - /" in row 3.
        for (int row : {1, 2, 6, 7, 11, 12})
            for (const QChar ch : ui.table->item(row, 0)->text())
                QVERIFY(ch.isSpace() || ch == QLatin1Char('-') || ch.script() == QChar::Script_Cyrillic);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Single backslashes here, so each \n is a real line break in the label text.
        QTest::newRow("mes1 in double quotes") << "mes1" << QStringLiteral("\"The A and Ф  (f) \nhave switched\nplaces.\"");
        QTest::newRow("mes2 typographic quotes")
            << "mes2" << QStringLiteral("The two dots are\ncalled a ‘diacritic’ in\nCyrillic, while others\ncall it an ‘umlaut’");
        QTest::newRow("mes3 trailing blank") << "mes3"
                                             << QStringLiteral("This letter in one of\nthe many with the\nsame pronunciation in\nboth languages ");
        QTest::newRow("mes4 five lines")
            << "mes4" << QStringLiteral("The п, and the ones\nadjoining it, are also\nnext to each other on\nthe keyboard, but in\ndifferent order");
        QTest::newRow("mes5") << "mes5" << QStringLiteral("Same key position on\nboth languages, as well\nas the same numbering\nposition:  S meet C");
        QTest::newRow("mes6 one line") << "mes6" << QStringLiteral("One of the three 'b's");
        QTest::newRow("mes7") << "mes7" << QStringLiteral("The last letter, in both\nlanguages, ends on\nthe same key");
        QTest::newRow("mes8") << "mes8" << QStringLiteral("Tap this key twice to\nget the opening and\nclosing: «  »");
        QTest::newRow("mes9") << "mes9" << QStringLiteral("The . and , are on top\nof eacher, while other\nkeyboards have them\nnext to each other");
        QTest::newRow("rbForward_2") << "rbForward_2" << QStringLiteral("Forward ");
        QTest::newRow("rbRandom_2") << "rbRandom_2" << QStringLiteral("Random  Stops at 99 Correct");
        QTest::newRow("rbVowels") << "rbVowels" << QStringLiteral("Vowles");
        QTest::newRow("fvCo") << "fvCo" << QStringLiteral("fin vol column");
        QTest::newRow("middleBottom") << "middleBottom" << QStringLiteral("Middle Bottom");
        QTest::newRow("groupBox title") << "groupBox" << QStringLiteral("Match Game");
        QTest::newRow("gbPushButtons title") << "gbPushButtons" << QStringLiteral("GroupBox");
        QTest::newRow("wordList title") << "wordList" << QStringLiteral("Word List");
        QTest::newRow("mouse_13") << "mouse_13" << QStringLiteral("7");
        QTest::newRow("pbRandomVowels") << "pbRandomVowels" << QStringLiteral("sq");
        // A null QString: the label's text must be empty.
        QTest::newRow("cake2 empty") << "cake2" << QString();
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // Looked up as a plain QWidget, then cast below to find which text property to read.
        QWidget *widget = w(name);
        // Tried in order: label text, then group box title, otherwise button text; every row must
        // name one of these three kinds.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            QCOMPARE(box->title(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(widget)->text(), text);
    }

    void creditLineBeginsWithABlank()
    {
        const QString credit = w<QLabel>(QStringLiteral("label_10"))->text();
        // Together with the next check this asks for exactly one leading blank: " x" passes, "  x"
        // fails.
        QVERIFY(credit.startsWith(QLatin1Char(' ')));
        QVERIFY(!credit.startsWith(QStringLiteral("  ")));
    }

    void vowelTipsKeepTheirOddBodyFont()
    {
        const QString tip = w(QStringLiteral("pbReverseVowels"))->toolTip();
        // Substring test on the rich text; the expected text keeps the second single quote right
        // after the family name, so the exact markup must stay as it is.
        QVERIFY(tip.contains(QStringLiteral("font-family:'MS Shell Dlg 2'';")));
        // Checks the size and the span text together, so changing either fails the row.
        QVERIFY(w(QStringLiteral("pbRandomVowels"))->toolTip().contains(QStringLiteral("font-size:8pt;\">Stops at 200 correct entries.</span>")));
    }

    // retranslateUi keeps the table's sorting state, whatever it was.
    void sortingBracketRestoresState()
    {
        QMainWindow other;
        Ui::quorvane o;
        // Own form, so turning sorting on cannot affect the shared table read by stringTableShape.
        o.setupUi(&other);
        // Starts with sorting off, as the shared form does.
        QVERIFY(!o.table->isSortingEnabled());
        o.table->setSortingEnabled(true);
        // Retranslating with sorting on must leave it on; the next call checks the off state the
        // same way.
        o.retranslateUi(&other);
        QVERIFY(o.table->isSortingEnabled());
        o.table->setSortingEnabled(false);
        o.retranslateUi(&other);
        QVERIFY(!o.table->isSortingEnabled());
    }
};

STROVIC_TEST_MAIN(TestFormHolders)
#include "tst_form_holders.moc"
