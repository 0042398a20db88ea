// The colour panel's own tab bar in the real program, with real pointer
// clicks: the tab labels are plain labels, so a click reaches the main
// window, which turns the page, shows the wallpaper frame for the wallpaper
// page only and gives the clicked label the selected look.

#include "e2e.h"
#include "harness.h"

#include <QTest>

namespace {

const QString kSelected = QStringLiteral(
    "border: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,stop: 0 gold,"
    "      stop: 1 black);background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold,      stop: 1  "
    "black);font: 10pt 'MS Shell Dlg 2';");
const QString kOdd = QStringLiteral("border: none; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';");
const QString kEven = QStringLiteral("border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';");

// The pages of the colour panel in tab order.
const QStringList kPages{"tab1111", "tab2111", "tab3", "tab_4", "tab_5", "tab", "tab_3111", "tab_6", "tab_4111", "tab_2"};

bool clickNamed(e2e::Session &s, const QString &name)
{
    const e2e::WidgetInfo w = named(s, name);
    return w.visible && s.click(w.geometry);
}

// What the panel shows: the visible page, whether the wallpaper frame and its
// swap button show, and the look of each tab label ("selected", "odd",
// "even" or "other").
QString panelShown(e2e::Session &s)
{
    const QList<e2e::WidgetInfo> tree = s.tree();
    QStringList pages;
    for (const QString &page : kPages)
        if (e2e::mainWindowWidget(tree, QStringLiteral("tabWidget/qt_tabwidget_stackedwidget/") + page).visible)
            pages << page;
    QStringList looks;
    for (int n = 1; n <= 10; ++n) {
        const QString sheet = e2e::mainWindowWidget(tree, QStringLiteral("labelTab%1").arg(n)).styleSheet;
        looks << (sheet == kSelected ? QStringLiteral("selected")
                  : sheet == kOdd    ? QStringLiteral("odd")
                  : sheet == kEven   ? QStringLiteral("even")
                                     : QStringLiteral("other"));
    }
    return QStringLiteral("page %1; wallpaper frame %2, swap %3; tabs %4")
        .arg(pages.join(QLatin1Char('+')))
        .arg(e2e::mainWindowWidget(tree, QStringLiteral("frameWallpaper")).visible)
        .arg(e2e::mainWindowWidget(tree, QStringLiteral("swapGradient7")).visible)
        .arg(looks.join(QLatin1Char(' ')));
}

QString expectedShown(int tab)
{
    QStringList looks;
    for (int n = 1; n <= 10; ++n)
        looks << (n == tab ? QStringLiteral("selected") : n % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
    return QStringLiteral("page %1; wallpaper frame %2, swap %2; tabs %3")
        .arg(kPages.at(tab - 1))
        .arg(tab == 6)
        .arg(looks.join(QLatin1Char(' ')));
}

} // namespace

class TestClickRoutingE2E : public QObject
{
    Q_OBJECT

private slots:
    // Opened through the options menu, then tab after tab, the wallpaper tab
    // first so that the next click has to hide its frame again.
    void colourPanelTabs()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        QVERIFY(clickNamed(s, QStringLiteral("menuColorMadness")));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("menuColorMadness")).text, QStringLiteral("Close"));
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("labelTab6")).visible);

        for (int tab : {6, 3, 10, 6, 1}) {
            QVERIFY(clickNamed(s, QStringLiteral("labelTab%1").arg(tab)));
            E2E_TRY_COMPARE(s, panelShown(s), expectedShown(tab));
        }
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestClickRoutingE2E)
#include "tst_click_routing_e2e.moc"
