// Line highlight bars, separator lines and screen lines as the form builds
// them, and where the bars cross the keys they mark.

#include "harness.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <memory>

// Checks the highlight bars, separator lines and screen lines that the generated form puts on its
// central widget. initTestCase builds one window, and every later test reads that single instance
// through w and z. w finds a named widget under centralWidget as the requested type. z gives a
// widget's index among centralWidget's children, where later siblings are drawn above earlier
// ones. The tests cover counts and shared properties, exact geometry and style sheets, separator
// orientation, where bar pairs cross the key legends, and stacking order.
class TestFormLines : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Holds pointers to the form's widgets, filled once by setupUi and shared by every test in
    // this class.
    Ui::quorvane ui;

    // Defaults to QLabel because most checked widgets are labels; pass QWidget or QFrame for
    // widgets of other classes.
    template <class T = QLabel>
    T *w(const QString &name) { return th::find<T>(ui.centralWidget, name); }
    // indexOf works only on direct children of centralWidget; any other widget gets -1.
    int z(const QString &name) { return ui.centralWidget->children().indexOf(w<QWidget>(name)); }

private slots:
    void initTestCase()
    {
        // The unique_ptr keeps the window alive across all test functions; setupUi must run before
        // any test touches ui.
        window = std::make_unique<QMainWindow>();
        ui.setupUi(window.get());
    }

    void fortyFiveWidgets()
    {
        QStringList bars;
        // Vertical bars come in pairs vN and vN_2, except that v13 has no partner: 15 + 14 = 29
        // names.
        for (int n = 1; n <= 15; ++n) {
            bars << QStringLiteral("v%1").arg(n);
            if (n != 13)
                bars << QStringLiteral("v%1_2").arg(n);
        }
        // Four horizontal pairs add 8 names, so 29 + 8 = 37.
        for (int n = 1; n <= 4; ++n)
            bars << QStringLiteral("h%1").arg(n) << QStringLiteral("h%1_2").arg(n);
        QCOMPARE(bars.size(), 37);
        for (const QString &name : bars) {
            QLabel *bar = w(name);
            // An exact class-name comparison also rejects subclasses of QLabel.
            QCOMPARE(bar->metaObject()->className(), "QLabel");
            QCOMPARE(bar->parentWidget(), ui.centralWidget);
            QVERIFY(bar->text().isEmpty());
            QVERIFY(!bar->hasMouseTracking());
            QCOMPARE(bar->frameShape(), QFrame::NoFrame);
            const QRect r = bar->geometry();
            // Vertical bars are 5 px wide and span the full 695 px height from y 0; horizontal
            // bars are 5 px high and span the full 1211 px width from x 0.
            QVERIFY(name.startsWith(QLatin1Char('v')) ? (r.y() == 0 && r.size() == QSize(5, 695))
                                                      : (r.x() == 0 && r.size() == QSize(1211, 5)));
        }
        // findChild searches recursively, so this confirms that no v13_2 exists anywhere under
        // centralWidget.
        QVERIFY(!ui.centralWidget->findChild<QWidget *>(QStringLiteral("v13_2")));
        const QStringList lines{QStringLiteral("vl1_8"), QStringLiteral("vl1_9"), QStringLiteral("vl1_10"),
                                QStringLiteral("vl1_11"), QStringLiteral("vl1_13"), QStringLiteral("vl1_14")};
        for (const QString &name : lines) {
            auto *line = w<QFrame>(name);
            QCOMPARE(line->metaObject()->className(), "QFrame");
            QCOMPARE(line->frameShadow(), QFrame::Sunken);
            QCOMPARE(line->lineWidth(), 1);
            QCOMPARE(line->midLineWidth(), 0);
            QVERIFY(line->styleSheet().isEmpty());
        }
        // lineScreen1 is a label despite its name; lineScreen2 is checked only by its geometry and
        // style sheet.
        QCOMPARE(w(QStringLiteral("lineScreen1"))->metaObject()->className(), "QLabel");
        // 37 bars, 6 separators and 2 screen lines make 45.
        QCOMPARE(bars.size() + lines.size() + 2, 45);
    }

    void geometryAndSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("sheet");
        const QString blue = QStringLiteral("background-color: rgb(0, 0, 255);");
        QTest::newRow("v1") << "v1" << QRect(186, 0, 5, 695) << blue;
        QTest::newRow("v5 44 px in") << "v5" << QRect(438, 0, 5, 695) << blue;
        QTest::newRow("v14 marks nothing") << "v14" << QRect(992, 0, 5, 695) << blue;
        QTest::newRow("v15 on key 42") << "v15" << QRect(1040, 0, 5, 695) << blue;
        QTest::newRow("v1_2") << "v1_2" << QRect(278, 0, 5, 695) << blue;
        QTest::newRow("v12_2") << "v12_2" << QRect(960, 0, 5, 695) << blue;
        QTest::newRow("v15_2") << "v15_2" << QRect(1132, 0, 5, 695) << blue;
        // The gradient sheets are compared character for character, including their odd spacing
        // and line breaks, so any reformatting in the form fails these rows.
        QTest::newRow("h1_2") << "h1_2" << QRect(0, 404, 1211, 5)
                              << "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0,   "
                                 "x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);";
        QTest::newRow("h2") << "h2" << QRect(0, 494, 1211, 5)
                            << "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: .8, y1: .8,   x2: "
                               "0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);";
        QTest::newRow("h3") << "h3" << QRect(0, 556, 1211, 5)
                            << "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
                               "y2: 1,\nstop: 0 gold,      stop: 1 black);";
        QTest::newRow("h4_2") << "h4_2" << QRect(0, 584, 1211, 5)
                              << "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    "
                                 "cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    "
                                 "black          );";
        // lineScreen1 covers x 914–927 and y 90–91, and lineScreen2 covers x 916–917 and y 86–101,
        // so the two overlap in a 2×2 square at (916, 90).
        QTest::newRow("lineScreen1") << "lineScreen1" << QRect(914, 90, 14, 2) << blue;
        QTest::newRow("lineScreen2") << "lineScreen2" << QRect(916, 86, 2, 16) << blue;
        // Separators carry no style sheet, so an empty QString is expected.
        QTest::newRow("vl1_8") << "vl1_8" << QRect(408, 3, 21, 95) << QString();
        QTest::newRow("vl1_13") << "vl1_13" << QRect(1098, 28, 14, 81) << QString();
        QTest::newRow("vl1_14") << "vl1_14" << QRect(1016, 196, 168, 20) << QString();
    }

    void geometryAndSheets()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, sheet);
        // QWidget is used because the rows mix labels and frames.
        QCOMPARE(w<QWidget>(name)->geometry(), geometry);
        QCOMPARE(w<QWidget>(name)->styleSheet(), sheet);
    }

    void separatorShapes()
    {
        for (const char *name : {"vl1_8", "vl1_9", "vl1_10", "vl1_13"})
            QCOMPARE(w<QFrame>(QString::fromLatin1(name))->frameShape(), QFrame::VLine);
        // Despite the vl prefix, these two separators are horizontal, which matches vl1_14's
        // 168×20 geometry.
        for (const char *name : {"vl1_11", "vl1_14"})
            QCOMPARE(w<QFrame>(QString::fromLatin1(name))->frameShape(), QFrame::HLine);
    }

    // The two bars of a character cross on the right half of its key at the
    // height of its legend.
    void barsCrossOnTheLegend_data()
    {
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("legend");
        // Row names are the characters; each row names the vertical bar, the horizontal bar and
        // the legend label of that character's key.
        QTest::newRow("а") << "v6" << "h3" << "r1_2";
        QTest::newRow("А") << "v6" << "h3_2" << "r34_2";
        QTest::newRow("Ё") << "v1" << "h1_2" << "r40_2";
        QTest::newRow("1") << "v2" << "h1" << "r67_2";
        QTest::newRow("!") << "v2" << "h1_2" << "r79_2";
        QTest::newRow(".") << "v11_2" << "h4" << "r91_2";
        QTest::newRow(",") << "v11_2" << "h4_2" << "r93_2";
        QTest::newRow("\\") << "v15" << "h2" << "r92_2";
        QTest::newRow("/") << "v15" << "h2_2" << "r94_2";
    }

    void barsCrossOnTheLegend()
    {
        QFETCH(QString, vertical);
        QFETCH(QString, horizontal);
        QFETCH(QString, legend);
        const QRect key = w(legend)->geometry();
        // v1 (x 186–190) and h1_2 (y 404–408) intersect in QRect(186, 404, 5, 5).
        const QRect cross = w(vertical)->geometry().intersected(w(horizontal)->geometry());
        // If the bars do not overlap, the intersection is empty and this comparison fails before
        // the containment checks.
        QCOMPARE(cross.size(), QSize(5, 5));
        QVERIFY(key.contains(cross));
        // For a key 40 px wide at x 100, right() is 139 and center().x() is 119, so the cross must
        // start at 119 or further right.
        QVERIFY(cross.left() >= key.center().x());
    }

    // The bars lie above the keyboard and the ABC bar, in the form's order.
    void barsOnTop()
    {
        // The expected order is displayNone54 < v8 < v6, h3_2 < v15 < v11_2, v14_2 < v5_2, r1 < h1
        // and vl1_8 < v8.
        QVERIFY(z(QStringLiteral("v8")) > z(QStringLiteral("displayNone54")));
        QVERIFY(z(QStringLiteral("v8")) < z(QStringLiteral("v6")));
        QVERIFY(z(QStringLiteral("h3_2")) < z(QStringLiteral("v15")));
        QVERIFY(z(QStringLiteral("v15")) < z(QStringLiteral("v11_2")));
        QVERIFY(z(QStringLiteral("v14_2")) < z(QStringLiteral("v5_2")));
        QVERIFY(z(QStringLiteral("h1")) > z(QStringLiteral("r1")));
        QVERIFY(z(QStringLiteral("vl1_8")) < z(QStringLiteral("v8")));
    }
};

STROVIC_TEST_MAIN(TestFormLines)
#include "tst_form_lines.moc"
