// The ABC bar as the form builds it: 94 cells on 94 tiles in four rows, the
// recipe with its complete list of exceptions, and the 94 characters.

#include "harness.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <memory>

// Builds the form once on a bare main window and checks the 94 ABC-bar characters, each shown by a
// cell label "r<c>" lying over a tile label "r<c>bg" with the same rectangle. The private helpers
// turn a character number into those two names, so every slot works from numbers 1 to 94: 1–33
// lower case, 34–66 upper case, and 67–94 the digit and symbol rows. Slots run in declaration
// order on the one shared form. fonts() relies on no earlier slot having polished a cell, so a new
// slot that polishes must come after it.
class TestFormAbcBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Holds pointers into the widgets that setupUi creates as children of window. It is usable
    // only after initTestCase, and window owns those widgets.
    Ui::quorvane ui;

    QLabel *label(const QString &name) { return th::find<QLabel>(ui.centralWidget, name); }
    // Cell c is the label named "r" followed by c, so cell(40) looks up "r40" and tile(40) looks
    // up "r40bg". Both pass the central widget and the name to the lookup.
    QLabel *cell(int c) { return label(QStringLiteral("r%1").arg(c)); }
    QLabel *tile(int c) { return label(QStringLiteral("r%1bg").arg(c)); }

private slots:
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        // There is no cleanup slot, so the window and its widgets live until the test object is
        // destroyed and every slot sees the same form.
        ui.setupUi(window.get());
    }

    void oneHundredEightyEightLabels()
    {
        // Cells and tiles are counted together: 94 characters times two labels gives 188, so a
        // skipped or extra loop pass fails the final compare.
        int n = 0;
        for (int c = 1; c <= 94; ++c) {
            for (QLabel *l : {cell(c), tile(c)}) {
                QCOMPARE(l->metaObject()->className(), "QLabel");
                QCOMPARE(l->parentWidget(), ui.centralWidget);
                QVERIFY(l->isEnabled());
                QVERIFY(l->hasMouseTracking());
                QVERIFY(l->acceptDrops());
                QCOMPARE(l->frameShape(), QFrame::Box);
                QCOMPARE(l->frameShadow(), QFrame::Plain);
                QCOMPARE(l->lineWidth(), 1);
                QCOMPARE(l->midLineWidth(), 0);
                QCOMPARE(l->textFormat(), Qt::AutoText);
                QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
                ++n;
            }
            // A cell and its tile share one rectangle exactly, and every cell is 28 by 28, which
            // the spot positions below rely on.
            QCOMPARE(cell(c)->geometry(), tile(c)->geometry());
            QCOMPARE(cell(c)->size(), QSize(28, 28));
        }
        QCOMPARE(n, 188);
    }

    void spotRectangles_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<QPoint>("topLeft");
        // Columns step by the 28-pixel cell width from x 144: я in column 32 sits at 144 + 32 × 28
        // = 1040, and = in column 11 at 144 + 11 × 28 = 452. Rows sit at y 266, 294, 330 and 358,
        // so rows 2 and 3 are 8 pixels apart instead of touching.
        QTest::newRow("а, row 2 column 0") << 1 << QPoint(144, 294);
        QTest::newRow("ё") << 7 << QPoint(312, 294);
        QTest::newRow("я, row 2 column 32") << 33 << QPoint(1040, 294);
        QTest::newRow("А, row 1 column 0") << 34 << QPoint(144, 266);
        QTest::newRow("Я") << 66 << QPoint(1040, 266);
        QTest::newRow("1, row 4") << 67 << QPoint(144, 358);
        QTest::newRow("=") << 78 << QPoint(452, 358);
        QTest::newRow("!, row 3") << 79 << QPoint(144, 330);
        QTest::newRow("+") << 90 << QPoint(452, 330);
        // The full stop skips column 12 at x 480 and lands in column 13, at 480 + 28 = 508.
        QTest::newRow(". after the empty column") << 91 << QPoint(508, 358);
        QTest::newRow("\\") << 92 << QPoint(536, 358);
        QTest::newRow(",") << 93 << QPoint(508, 330);
        QTest::newRow("/") << 94 << QPoint(536, 330);
    }

    void spotRectangles()
    {
        QFETCH(int, character);
        QFETCH(QPoint, topLeft);
        QCOMPARE(cell(character)->geometry(), QRect(topLeft, QSize(28, 28)));
    }

    // Rows of touching cells, no overlap, an empty column 12 in the number
    // block, each column the case pair of one key (shifted above unshifted).
    void layoutInvariants()
    {
        QList<QRect> all;
        // All pairs of the 94 rectangles are checked, 94 × 93 / 2 = 4371 intersects calls, and no
        // two may overlap.
        for (int c = 1; c <= 94; ++c)
            all << cell(c)->geometry();
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j)
                QVERIFY(!all[i].intersects(all[j]));
        // The enclosing box is 33 columns × 28 = 924 wide and spans y 266 to 386, 120 high, which
        // covers all four rows including the 8-pixel gap.
        for (const QRect &r : all)
            QVERIFY(QRect(144, 266, 924, 120).contains(r));
        // Moving a lower-case cell up 28 pixels must give its upper-case partner: cell 1 at y 294
        // becomes cell 34 at y 266. The same pairing links digit cells 67–78 to 79–90, and links
        // 91 and 92 to 93 and 94.
        for (int c = 1; c <= 33; ++c)
            QCOMPARE(cell(c)->geometry().translated(0, -28), cell(c + 33)->geometry());
        for (int c = 67; c <= 78; ++c)
            QCOMPARE(cell(c)->geometry().translated(0, -28), cell(c + 12)->geometry());
        QCOMPARE(cell(91)->geometry().translated(0, -28), cell(93)->geometry());
        QCOMPARE(cell(92)->geometry().translated(0, -28), cell(94)->geometry());
        // The probe is x 490, inside the empty column 12 (x 480–507), at y 340 and 368 in rows 3
        // and 4. No cell may cover either point.
        for (int y : {330, 358})
            for (const QRect &r : all)
                QVERIFY(!r.contains(QPoint(490, y + 10)));
    }

    void marginsIndentsAndSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("indent");
        QTest::addColumn<QString>("sheet");
        // Tiles and cells spell black in two different ways, and the compare is on exact text, so
        // each row must carry the right spelling.
        const QString black = QStringLiteral("background-color: black;");
        const QString blackCell = QStringLiteral("background-color: rgb(0, 0, 0);");
        // Lower-case cells use margin 4, and upper-case and digit cells use margin 2; r2, r87 and
        // r88 depart from that. Indent -1 is the label default, while r26, r59, r90 and their
        // tiles use -3.
        QTest::newRow("lower-case cell") << "r1" << 4 << -1 << QString();
        QTest::newRow("r2 margin 3") << "r2" << 3 << -1 << QString();
        QTest::newRow("r2bg keeps 4") << "r2bg" << 4 << -1 << black;
        QTest::newRow("upper-case cell") << "r34" << 2 << -1 << QString();
        QTest::newRow("digit cell") << "r67" << 2 << -1 << QString();
        QTest::newRow("r87 margin 4") << "r87" << 4 << -1 << QString();
        QTest::newRow("r88 margin 4") << "r88" << 4 << -1 << QString();
        QTest::newRow("r87bg margin 4") << "r87bg" << 4 << -1 << black;
        QTest::newRow("r88bg margin 4") << "r88bg" << 4 << -1 << black;
        // These eight rows are the black cells. exactlyEightBlackCells counts cells with a
        // non-empty sheet and expects the same eight.
        QTest::newRow("r15 black") << "r15" << 4 << -1 << blackCell;
        QTest::newRow("r26 black, indent -3") << "r26" << 4 << -3 << blackCell;
        QTest::newRow("r31 black") << "r31" << 4 << -1 << blackCell;
        QTest::newRow("r48 black") << "r48" << 2 << -1 << blackCell;
        QTest::newRow("r59 black, indent -3") << "r59" << 2 << -3 << blackCell;
        QTest::newRow("r64 black") << "r64" << 2 << -1 << blackCell;
        QTest::newRow("r81 black") << "r81" << 2 << -1 << blackCell;
        QTest::newRow("r90 black, indent -3") << "r90" << 2 << -3 << blackCell;
        QTest::newRow("r26bg indent -3") << "r26bg" << 4 << -3 << black;
        QTest::newRow("r59bg indent -3") << "r59bg" << 2 << -3 << black;
        QTest::newRow("r90bg indent -3") << "r90bg" << 2 << -3 << black;
        QTest::newRow("r66 no sheet") << "r66" << 2 << -1 << QString();
        QTest::newRow("r94bg") << "r94bg" << 2 << -1 << black;
    }

    void marginsIndentsAndSheets()
    {
        QFETCH(QString, name);
        QFETCH(int, margin);
        QFETCH(int, indent);
        QFETCH(QString, sheet);
        QCOMPARE(label(name)->margin(), margin);
        QCOMPARE(label(name)->indent(), indent);
        QCOMPARE(label(name)->styleSheet(), sheet);
    }

    void exactlyEightBlackCells()
    {
        int black = 0;
        for (int c = 1; c <= 94; ++c)
            black += cell(c)->styleSheet().isEmpty() ? 0 : 1;
        QCOMPARE(black, 8);
    }

    // Fonts as set by the form (the family asked for, before polish).
    void fonts()
    {
        for (int c = 1; c <= 94; ++c) {
            // The cell must still be unpolished, otherwise the window style sheet could replace
            // the font the form set, and the compares below would test the cascade instead. Weight
            // 50 is the normal weight on the Qt 5 scale.
            QVERIFY(!cell(c)->testAttribute(Qt::WA_WState_Polished));
            const QFont f = cell(c)->font();
            QCOMPARE(f.family(), QStringLiteral("arial unicode ms"));
            QCOMPARE(f.pointSizeF(), 14.0);
            QCOMPARE(f.weight(), 50);
            QVERIFY(!f.bold() && !f.italic());
            QCOMPARE(tile(c)->font().family(), QStringLiteral("Calibri"));
            // The tile names a family but no size, so SizeResolved stays clear and its size is
            // inherited.
            QVERIFY(!(tile(c)->font().resolve() & QFont::SizeResolved));
        }
    }

    // Each cell above its own tile; all tiles under all cells.
    void stacking()
    {
        const QObjectList children = ui.centralWidget->children();
        // children() lists the central widget's children from bottom to top. The starting values
        // -1 and size() are beaten by the first real tile and cell index.
        int highestTile = -1;
        int lowestCell = children.size();
        for (int c = 1; c <= 94; ++c) {
            highestTile = std::max(highestTile, int(children.indexOf(tile(c))));
            lowestCell = std::min(lowestCell, int(children.indexOf(cell(c))));
        }
        // Comparing the highest tile with the lowest cell proves that all 94 tiles lie below all
        // 94 cells, which is stronger than checking each pair.
        QVERIFY(highestTile < lowestCell);
    }

    void characters_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("text");
        QTest::newRow("r1") << 1 << QStringLiteral("а");
        QTest::newRow("r7") << 7 << QStringLiteral("ё");
        QTest::newRow("r33") << 33 << QStringLiteral("я");
        QTest::newRow("r34") << 34 << QStringLiteral("А");
        QTest::newRow("r40") << 40 << QStringLiteral("Ё");
        QTest::newRow("r66") << 66 << QStringLiteral("Я");
        QTest::newRow("r67") << 67 << QStringLiteral("1");
        QTest::newRow("r76") << 76 << QStringLiteral("0");
        QTest::newRow("r79") << 79 << QStringLiteral("!");
        QTest::newRow("r80") << 80 << QStringLiteral("\"");
        QTest::newRow("r81") << 81 << QStringLiteral("№");
        QTest::newRow("r86") << 86 << QStringLiteral("*");
        QTest::newRow("r91") << 91 << QStringLiteral(".");
        QTest::newRow("r92") << 92 << QStringLiteral("\\");
        QTest::newRow("r94") << 94 << QStringLiteral("/");
    }

    void characters()
    {
        QFETCH(int, character);
        QFETCH(QString, text);
        QCOMPARE(cell(character)->text(), text);
    }

    // The 94 texts in character order are the character table.
    void characterTable()
    {
        QString all;
        QSet<QString> distinct;
        for (int c = 1; c <= 94; ++c) {
            // Each cell holds exactly one character and all 94 are distinct. The joined string
            // therefore has 94 characters, and a duplicated or swapped character changes it.
            QCOMPARE(cell(c)->text().size(), 1);
            distinct.insert(cell(c)->text());
            all += cell(c)->text();
            QVERIFY(tile(c)->text().isEmpty());
        }
        QCOMPARE(distinct.size(), 94);
        // The order follows the numbering: lower case, upper case, digits 67–78, their shifted row
        // 79–90, then 91–94 alternating between the two lower rows.
        QCOMPARE(all, QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                     "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                     "1234567890-=!\"№;%:?*()_+.\\,/"));
    }
};

STROVIC_TEST_MAIN(TestFormAbcBar)
#include "tst_form_abc_bar.moc"
