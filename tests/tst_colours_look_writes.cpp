// A look that shows a colour a dialog is trying must be drawn from the
// member that holds it, or the dialog's Cancel cannot take it back. The
// harness fails a test on such a look and names the file and line that
// wrote it: here its reports are recorded instead, to see that it names
// them, and that a look written as it should be is not reported.

#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QGraphicsDropShadowEffect>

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
