// The colour swatches in the real program, with real pointer clicks: a
// click on a swatch opens its colour dialog with its title, and with that
// dialog open the window still takes the next click, which opens another.

#include "e2e.h"
#include "harness.h"

#include <QTest>

namespace {

e2e::WidgetInfo named(e2e::Session &s, const QString &name)
{
    return e2e::mainWindowWidget(s.tree(), name);
}

bool clickNamed(e2e::Session &s, const QString &name)
{
    const e2e::WidgetInfo w = named(s, name);
    return w.visible && s.click(w.geometry);
}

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
        QVERIFY(clickNamed(s, QStringLiteral("options")));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1070, 0));
        QVERIFY(clickNamed(s, QStringLiteral("menuColorMadness")));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("menuColorMadness")).text, QStringLiteral("Close"));
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("colorPickerBg")).visible);

        QVERIFY(clickNamed(s, QStringLiteral("colorPickerBg")));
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
            const e2e::WidgetInfo swatch = named(s, other.first);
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
