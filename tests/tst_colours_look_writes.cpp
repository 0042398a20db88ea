// A look that shows a colour a dialog is trying must be drawn from the
// member that holds it, or the dialog's Cancel cannot take it back. The
// harness fails a test on such a look and names the file and line that
// wrote it: here its reports are recorded instead, to see that it names
// them, and that a look written as it should be is not reported.

#include "cancel_steps.h"
#include "form_kit.h"
#include "harness.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QGraphicsDropShadowEffect>
#include <QRegularExpression>

namespace {

struct Report {
    QString look;
    QString tried;
    QString place;
};

QList<Report> &reports()
{
    static QList<Report> list;
    return list;
}

// The place as the file's name and the line, as the reports give it.
QString here(int line)
{
    return QStringLiteral("tst_colours_look_writes.cpp:%1").arg(line);
}

} // namespace

class TestColoursLookWrites : public QObject
{
    Q_OBJECT

    decltype(th::lookWrittenPast) failPast = nullptr;
    decltype(strovic::untracedTriedColour) failUntraced = nullptr;
    std::unique_ptr<quorvane> w;

    // Dialog 3 pointed at `colour` with the keys at the centred radial
    // type, which takes it in the name form into the radial pair, or dialog
    // 26 with the odd keys' shadow on: the member that holds it.
    const strovic::WatchedText &pointAt(int dialog, const QColor &colour)
    {
        if (dialog == 3)
            w->ui->hoSlider1->setValue(4);
        else
            w->ui->shadowKeys->click();
        cs::openDialog(*w, dialog);
        cs::dialogOf(*w, dialog).setCurrentColor(colour);
        return dialog == 3 ? w->keyColours.bg.radialColour : w->oddKeyShadow.colour;
    }

private slots:
    void init()
    {
        failPast = th::lookWrittenPast;
        failUntraced = strovic::untracedTriedColour;
        th::lookWrittenPast = [](const QWidget *, const QString &look, const QString &tried, const QString &place) {
            reports() << Report{look, tried, place};
        };
        strovic::untracedTriedColour = [](const QWidget *, const QString &look, const QString &tried,
                                          strovic::WrittenAt at) {
            reports() << Report{look, tried, QStringLiteral("%1:%2").arg(QLatin1String(at.file)).arg(at.line)};
        };
        reports().clear();
        w = th::makeMainWindow();
        // The Latin colour tried in red.
        cs::openDialog(*w, 1);
        cs::dialogOf(*w, 1).setCurrentColor(QColor(255, 0, 0));
        QVERIFY(reports().isEmpty());
    }

    void cleanup()
    {
        w.reset();
        th::lookWrittenPast = failPast;
        strovic::untracedTriedColour = failUntraced;
    }

    // A sheet written with the toolkit's own setStyleSheet.
    void plainSheet()
    {
        const QString tried = w->englishTextStyle;
        QVERIFY(tried.contains(QLatin1String("rgba(255, 0, 0, 255 )")));
        w->ui->aKeysMap4->setStyleSheet(tried + w->englishFontFamily); const int line = __LINE__;
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports()[0].place.endsWith(here(line)), qPrintable(reports()[0].place));
        QCOMPARE(reports()[0].tried, QStringLiteral("rgba(255, 0, 0, 255 )"));
    }

    // A drop shadow set straight on a widget, in a shadow colour being
    // tried.
    void plainShadow()
    {
        w->ui->shadowKeys->click();
        cs::openDialog(*w, 26);
        cs::dialogOf(*w, 26).setCurrentColor(QColor(10, 200, 30));
        QVERIFY(reports().isEmpty());
        auto *shadow = new QGraphicsDropShadowEffect(w.get());
        shadow->setColor(QColor(w->oddKeyShadow.colour));
        w->ui->aKeysMap5->setGraphicsEffect(shadow); const int line = __LINE__;
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports()[0].place.endsWith(here(line)), qPrintable(reports()[0].place));
        QCOMPARE(reports()[0].tried, QStringLiteral("#0ac81e"));
    }

    // A drawing that reads a copy of the member made before it, not the
    // member.
    void drawingOfACopy()
    {
        const QString legend = w->englishTextStyle.get() + w->englishFontFamily;
        strovic::setSheet(w->ui->aKeysMap4, [&] { return legend; }); const int line = __LINE__;
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports()[0].place.endsWith(here(line)), qPrintable(reports()[0].place));
        QCOMPARE(reports()[0].tried, QStringLiteral("rgba(255, 0, 0, 255 )"));
    }

    // A colour tried in its name form, "#rrggbb": the keys' radial pair at
    // the centred radial type, or a shadow group's colour. A look that shows
    // it is named as one that shows the rgba form is, written plainly or
    // drawn from a copy; and so is a copy kept after the dialog was pointed
    // at another colour, which no member holds any more.
    void triedNamesAreChecked_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("pointedAgain");
        QTest::newRow("keys' radial colour, plain sheet") << 3 << true << false;
        QTest::newRow("keys' radial colour, drawing of a copy") << 3 << false << false;
        QTest::newRow("keys' radial colour, plain sheet, pointed again") << 3 << true << true;
        QTest::newRow("shadow colour, plain sheet") << 26 << true << false;
        QTest::newRow("shadow colour, drawing of a copy") << 26 << false << false;
        QTest::newRow("shadow colour, drawing of a copy, pointed again") << 26 << false << true;
    }

    void triedNamesAreChecked()
    {
        QFETCH(int, dialog);
        QFETCH(bool, plain);
        QFETCH(bool, pointedAgain);
        const strovic::WatchedText &member = pointAt(dialog, QColor(10, 200, 30));
        QCOMPARE(member.get(), QStringLiteral("#0ac81e"));
        QVERIFY(reports().isEmpty());
        const QString copy = member;
        if (pointedAgain) {
            cs::dialogOf(*w, dialog).setCurrentColor(QColor(1, 2, 3));
            QCOMPARE(member.get(), QStringLiteral("#010203"));
            QVERIFY(reports().isEmpty());
        }
        auto *label = new QLabel(w.get());
        int line = 0;
        if (plain) {
            line = __LINE__ + 1;
            label->setStyleSheet(QStringLiteral("color: ") + copy + QStringLiteral(";"));
        } else {
            line = __LINE__ + 1;
            strovic::setSheet(label, [&] { return QStringLiteral("color: ") + copy + QStringLiteral(";"); });
        }
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports()[0].place.endsWith(here(line)), qPrintable(reports()[0].place));
        QCOMPARE(reports()[0].look, QStringLiteral("color: #0ac81e;"));
        QCOMPARE(reports()[0].tried, QStringLiteral("#0ac81e"));
    }

    // What the member held before the pointing, a longer name that begins
    // with the one tried (another colour), and a colour the program shows of
    // its own, which the learner may try too, do not tell a colour being
    // tried.
    void untriedTextsAreNotReported_data()
    {
        QTest::addColumn<QColor>("tried");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("the colour held before") << QColor(10, 200, 30) << "color: black;";
        QTest::newRow("an eight-digit name") << QColor(10, 200, 30) << "color: #0ac81e80;";
        QTest::newRow("the program's own grey") << QColor(110, 110, 110) << "color: #6e6e6e;";
    }

    void untriedTextsAreNotReported()
    {
        QFETCH(QColor, tried);
        QFETCH(QString, sheet);
        pointAt(3, tried);
        auto *label = new QLabel(w.get());
        label->setStyleSheet(sheet);
        strovic::setSheet(label, [&] { return sheet + QStringLiteral(" "); });
        QVERIFY2(reports().isEmpty(), qPrintable(reports().value(0).place));
    }

    // A write made inside the library is named by its file and line too:
    // the library keeps its line tables in every build the tests run in.
    void writeInTheLibraryIsNamed()
    {
        const QByteArray sheet = (w->englishTextStyle + w->englishFontFamily).toUtf8();
        qvform::setSheet(w->ui->aKeysMap4, sheet.constData());
        QCOMPARE(reports().size(), 1);
        static const QRegularExpression place(QStringLiteral("form_kit\\.cpp:[1-9][0-9]*$"));
        QVERIFY2(place.match(reports()[0].place).hasMatch(), qPrintable(reports()[0].place));
    }

    // Written through their drawings, the same looks are not reported, and
    // the shadow's colour too.
    void drawnLooksAreNotReported()
    {
        strovic::setSheet(w->ui->aKeysMap4, [&] { return w->englishTextStyle + w->englishFontFamily; });
        w->ui->shadowKeys->click();
        cs::openDialog(*w, 26);
        cs::dialogOf(*w, 26).setCurrentColor(QColor(10, 200, 30));
        strovic::setDropShadow(w->ui->aKeysMap5, w.get(), QPointF(2, 2), [&] { return QColor(w->oddKeyShadow.colour); });
        QVERIFY2(reports().isEmpty(), qPrintable(reports().value(0).place));
    }
};

STROVIC_TEST_MAIN(TestColoursLookWrites)
#include "tst_colours_look_writes.moc"
