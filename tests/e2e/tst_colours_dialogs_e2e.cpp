// The colour swatches in the real program, with real pointer clicks: a
// click on a swatch opens its colour dialog with its title, and with that
// dialog open the window still takes the next click, which opens another.

#include "e2e.h"
#include "harness.h"

#include <QTest>

namespace {

// The titles of the colour dialogs on the screen, sorted.
QStringList shownDialogTitles(e2e::Session &s)
{
    QStringList titles;
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.className == QLatin1String("QColorDialog") && w.visible)
            titles << w.text;
    titles.sort();
    return titles;
}

QRect shownDialogGeometry(e2e::Session &s, const QString &title)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.className == QLatin1String("QColorDialog") && w.visible && w.text == title)
            return w.geometry;
    return QRect();
}

} // namespace

class TestColoursDialogsE2E : public QObject
{
    Q_OBJECT

private slots:
    void swatchesOpenTheirDialogs()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        QVERIFY2(s.openMainWindow(&origin), qPrintable(s.stallReport()));
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("options")));
        E2E_TRY_COMPARE(s, e2e::named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1070, 0));
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("menuColorMadness")));
        E2E_TRY_COMPARE(s, e2e::named(s, QStringLiteral("menuColorMadness")).text, QStringLiteral("Close"));
        E2E_TRY_VERIFY(s, e2e::named(s, QStringLiteral("colorPickerBg")).visible);

        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("colorPickerBg")));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{QStringLiteral("Key Background")});

        // Another swatch of the page that the open dialog does not cover.
        const QRect open = shownDialogGeometry(s, QStringLiteral("Key Background"));
        const QList<QPair<QString, QString>> others{
            {QStringLiteral("colorPickerGradBottom1"), QStringLiteral("Key Background Gradient")},
            {QStringLiteral("colorPickerE"), QStringLiteral("English Key")},
            {QStringLiteral("colorPickerD"), QStringLiteral("Russian Key")},
        };
        QString next;
        for (const auto &other : others) {
            const e2e::WidgetInfo swatch = e2e::named(s, other.first);
            if (swatch.visible && !swatch.geometry.intersects(open)) {
                QVERIFY(s.click(swatch.geometry));
                next = other.second;
                break;
            }
        }
        QVERIFY2(!next.isEmpty(), "every other swatch lies under the open dialog");
        QStringList both{QStringLiteral("Key Background"), next};
        both.sort();
        E2E_TRY_COMPARE(s, shownDialogTitles(s), both);
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestColoursDialogsE2E)
#include "tst_colours_dialogs_e2e.moc"
