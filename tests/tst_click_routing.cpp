// The option labels that act as buttons: a left press that reaches the main
// window runs the route of every label under the mouse, in the routes'
// order; any other button state does nothing. The routes follow the rows
// below.

#include "click_routing.h"
#include "form_lookup.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QVector>

#include <algorithm>

namespace {

QWidget *widget(quorvane &w, const QString &name)
{
    QWidget *found = strovic::formWidget(*w.ui, name.toLatin1().constData());
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("the form has no %1").arg(name)), __FILE__, __LINE__);
    return found;
}

// A press of `button` with `buttons` held while every widget named in
// `underMouse` (none, one or several) is under the mouse. th::pressAt sends
// one button alone over one widget; this covers the other cases.
void pressOver(quorvane &w, const QStringList &underMouse, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    QList<QWidget *> marked;
    for (const QString &name : underMouse)
        if (QWidget *each = widget(w, name))
            marked << each;
    for (QWidget *each : qAsConst(marked))
        each->setAttribute(Qt::WA_UnderMouse, true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w.mapToGlobal(QPoint(5, 5)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    for (QWidget *each : qAsConst(marked))
        each->setAttribute(Qt::WA_UnderMouse, false);
}

QStringList widgetChildNames(QWidget *parent)
{
    QStringList names;
    for (QObject *child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// Where the 37 line bars lie in the stacking order of the window: in
// "front" of the 54 key backgrounds, "behind" them, or "between".
QString barsPosition(quorvane &w)
{
    const QObjectList stack = w.ui->centralWidget->children();
    auto place = [&stack](QWidget *each) {
        const int at = stack.indexOf(each);
        if (at < 0)
            QTest::qFail(qPrintable(each->objectName() + QStringLiteral(" is not a child of the central widget")),
                         __FILE__, __LINE__);
        return at;
    };
    int lowestBar = stack.size(), highestBar = -1, lowestKey = stack.size(), highestKey = -1;
    for (QLabel *bar : w.verticalLineBars + w.horizontalLineBars) {
        lowestBar = std::min(lowestBar, place(bar));
        highestBar = std::max(highestBar, place(bar));
    }
    for (QLabel *key : qAsConst(w.keyBackgrounds)) {
        lowestKey = std::min(lowestKey, place(key));
        highestKey = std::max(highestKey, place(key));
    }
    if (lowestBar > highestKey)
        return QStringLiteral("front");
    if (highestBar < lowestKey)
        return QStringLiteral("behind");
    return QStringLiteral("between");
}

// The shown tick of the four display modes.
QString displayTick(quorvane &w)
{
    QStringList shown;
    for (QLabel *tick : {w.ui->checkNone, w.ui->checkRussian, w.ui->checkEnglish, w.ui->checkBoth})
        if (!tick->isHidden())
            shown << tick->objectName();
    return shown.join(QLatin1Char('+'));
}

// The parts of the window a label press can change here, in one line, so a
// comparison also shows what changed besides the expected effect.
QString summary(quorvane &w)
{
    return QStringLiteral("tick %1, tab page %2, bars %3")
        .arg(displayTick(w))
        .arg(w.ui->tabWidget->currentIndex())
        .arg(barsPosition(w));
}

// One route with its number: its labels, the slot its action
// starts with (none for the tab labels and the font boxes), and whether it
// matches when its widget is NOT under the mouse.
struct ExpectedRoute {
    int number;
    QList<QByteArray> labels;
    QByteArray slot;
    bool whenAway = false;
};

bool slotExists(const QByteArray &slot)
{
    return slot.isEmpty() || quorvane::staticMetaObject.indexOfSlot(slot + "()") >= 0;
}

QVector<ExpectedRoute> expectedRoutes()
{
    QVector<ExpectedRoute> rows;
    int next = 1;
    auto add = [&rows, &next](int number, const QList<QByteArray> &labels, const QByteArray &slot,
                              bool whenAway = false) {
        QCOMPARE(number, next); // the rows are written in number order, none skipped
        rows.append({number, labels, slot, whenAway});
        ++next;
    };

    add(1, {"linePosition1English"}, "lineHighlightLower");
    add(2, {"linePosition2Lowercase", "lhVertDisplay_2", "liHordisplay_3"}, "lineHighlightRaise");
    add(3, {"shadowTheme4"}, "shadowTh4");
    add(4, {"shadowTheme3"}, "shadowTh3");
    add(5, {"shadowTheme2"}, "shadowTh2");
    add(6, {"shadowTheme1"}, "shadowTh1");
    add(7, {"tnAngryE"}, "finishedAngryE");
    add(8, {"tnBirdsDancing"}, "finishedBirdsDancing");
    add(9, {"tnButterfly"}, "finishedButterfly");
    add(10, {"tnExplode"}, "finishedExplosion");
    add(11, {"openFolderAudio"}, "openAudio_Function");
    add(12, {"colorPicker30"}, "enableColor30");
    // The shadow corners: a group's four corners, each checking its radio
    // button and running the group's shadow slot.
    const QList<QPair<QByteArray, QByteArray>> shadowGroups{
        {"GpText_2", "tsGamePlayText_2_function"},
        {"GpBg_2", "tsGamePlayBg_2_function"},
        {"GpText", "tsGamePlayText_function"},
        {"GpBg", "tsGamePlayBg_function"},
        {"QrvLowAbc", "textShadowQuorvaneLowAbc_function"},
        {"QrvAbc", "textShadowQuorvaneAbc_function"},
        {"QrvKey", "textShadowQuorvane_function"},
        {"QrvLowKey", "textShadowQuorvaneLow_function"},
        {"Eng", "textShadowEnglish_function"},
        {"Abc", "textShadowQuorvaneAbcBg_function"},
        {"LowAbc", "textShadowQuorvaneLowAbcBg_function"},
        {"", "shadowKeys_function"},
        {"_2", "shadowKeys_2_function"},
    };
    for (const auto &group : shadowGroups)
        for (const char *corner : {"topLeft", "topRight", "bottomLeft", "bottomRight"})
            add(next, {corner + QByteArray("Lab") + group.first}, group.second);
    add(65, {"textShadowColorBox"}, "enableColor26");
    add(66, {"theme1"}, "theme1_Border_function");
    add(67, {"theme2"}, "theme2_Border_function");
    add(68, {"theme3"}, "theme3_Background_function");
    for (int tab = 1; tab <= 10; ++tab)
        add(68 + tab, {"labelTab" + QByteArray::number(tab)}, "");
    for (const char *align : {"leftTop", "middleTop", "rightTop", "alignLeft", "alignCenter", "alignRight",
                              "leftBottom", "middleBottom", "rightBottom"})
        add(next, {align + QByteArray("_2")}, "mainAlign");
    add(88, {"openFolderKeys"}, "openImageKeys_Function");
    add(89, {"openFolderKeypress"}, "openImageKeypress_Function");
    add(90, {"openFolderHighlight"}, "openImageHighlight_Function");
    add(91, {"openFolderMouseover"}, "openImageMouseover_Function");
    add(92, {"openFolderMain"}, "openImageMain_Function");
    add(93, {"displayKeys"}, "radioKeys_function");
    add(94, {"displayKeypress"}, "radioKeypress_function");
    add(95, {"displayHighlight"}, "radioHighlight_function");
    add(96, {"displayMouseover"}, "radioMouseover_function");
    add(97, {"colorPicker29"}, "enableColor29");
    add(98, {"colorPickerGradBottom8"}, "rainbowBackgroundGradient");
    add(99, {"colorPickerRainbowBg"}, "rainbowBackground");
    add(100, {"fontComboBoxUppercase"}, "", true);
    add(101, {"fontComboBoxUppercase"}, "");
    add(102, {"colorPickerGradBottom27"}, "enableColor28");
    add(103, {"colorPicker27"}, "enableColor27");
    // The gradient samples of a region: types 0..5, then its builder.
    auto samples = [&add, &next](const QByteArray &region, const QByteArray &builder) {
        for (int type = 0; type <= 5; ++type)
            add(next, {"grad" + region + QByteArray::number(type)}, builder);
    };
    samples("27", "grad27");
    samples("8", "grad8");
    samples("7", "grad7");
    samples("6", "grad6");
    add(128, {"colorPickerGradBottom7"}, "enableColor22");
    add(129, {"colorPickerGradBottom6"}, "enableColor21");
    samples("2", "grad2Main");
    samples("3", "grad3");
    samples("4", "grad4Main");
    samples("5", "grad5Main");
    samples("1", "grad1Main");
    const QList<QPair<QByteArray, int>> swatches{
        {"colorPickerGradBottom5", 20}, {"colorPickerGradBottom4", 19}, {"colorPickerGradBottom3", 18},
        {"colorPickerGradBottom2", 17}, {"colorPickerHiBg", 16},        {"colorPickerHiD", 15},
        {"colorPickerHiE", 25},         {"colorPickerGradBottom1", 14}, {"colorPickerWallpaper", 13},
        {"colorPickerKeyboard", 12},    {"colorPickerFBg", 11},         {"colorPickerF", 10},
        {"colorPickerMoBg", 9},         {"colorPickerMoD", 8},          {"colorPickerMoE", 7},
        {"colorPickerKpBg", 6},         {"colorPickerKpD", 5},          {"colorPickerKpE", 4},
        {"colorPickerBg", 3},           {"colorPickerD", 2},            {"colorPickerE", 1},
    };
    for (const auto &swatch : swatches)
        add(next, {swatch.first}, "enableColor" + QByteArray::number(swatch.second));
    add(181, {"fontComboBoxEnglish"}, "", true);
    add(182, {"fontComboBoxEnglish"}, "");
    const QList<QByteArray> thumbnails{"tnSwirl1", "tnKittyWalk", "tnPulsingLight",      "tnSnow",
                                       "tnRain",   "tnSheep",     "tnMarbleTransparent", "tnSnowFall"};
    for (int i = 0; i < thumbnails.size(); ++i)
        add(183 + i, {thumbnails[i]}, "movie" + QByteArray::number(i + 1));
    add(191, {"both", "rcBoth"}, "displayBoth");
    add(192, {"english", "rcEnglish"}, "displayEnglish");
    add(193, {"russian2", "rcRussian"}, "displayQuorvane");
    add(194, {"none", "rcNone"}, "displayNone");
    return rows;
}

QList<QByteArray> routeLabels(const strovic::ClickRoute &route)
{
    QList<QByteArray> labels;
    for (const char *name : route.labels)
        if (name)
            labels << name;
    return labels;
}

// Labels, slot and condition of a row, as the failure messages show them.
QString routeText(const QList<QByteArray> &labels, const QByteArray &slot, bool whenAway)
{
    QStringList names;
    for (const QByteArray &label : labels)
        names << QString::fromLatin1(label);
    return QStringLiteral("[%1] %2%3")
        .arg(names.join(QStringLiteral(", ")), QString::fromLatin1(slot),
             whenAway ? QStringLiteral(" (when away)") : QString());
}

QString routeText(const ExpectedRoute &row)
{
    return routeText(row.labels, row.slot, row.whenAway);
}

QString routeText(const strovic::ClickRoute &route)
{
    return routeText(routeLabels(route), route.slot.name ? QByteArray(route.slot.name) : QByteArray(),
                     route.action == strovic::ClickAction::FontBoxAway);
}

} // namespace

class TestClickRouting : public QObject
{
    Q_OBJECT

private slots:
    // A press on a display word or the box beside it shows that mode's tick
    // (the modes themselves are tested with the display modes). The window
    // starts in another mode, so the press is what changed it.
    void displayWords_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tick");
        QTest::newRow("both") << "both" << "checkBoth";
        QTest::newRow("rcBoth") << "rcBoth" << "checkBoth";
        QTest::newRow("english") << "english" << "checkEnglish";
        QTest::newRow("rcEnglish") << "rcEnglish" << "checkEnglish";
        QTest::newRow("russian2") << "russian2" << "checkRussian";
        QTest::newRow("rcRussian") << "rcRussian" << "checkRussian";
        QTest::newRow("none") << "none" << "checkNone";
        QTest::newRow("rcNone") << "rcNone" << "checkNone";
    }

    void displayWords()
    {
        QFETCH(QString, label);
        QFETCH(QString, tick);
        auto w = th::makeMainWindow();
        if (tick == QLatin1String("checkBoth"))
            w->displayNone();
        const QString before = summary(*w);
        QVERIFY(!before.contains(tick));
        th::pressAt(w.get(), widget(*w, label));
        QString expected = before;
        expected.replace(QRegularExpression(QStringLiteral("^tick \\w+")), QStringLiteral("tick ") + tick);
        QCOMPARE(summary(*w), expected);
        QCOMPARE(w->phantomLabels.first()->isHidden(), tick != QLatin1String("checkNone"));
    }

    // The line highlight previews put the guide bars behind the keys or in
    // front of them, from either place, and change nothing else.
    void linePreviews_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("bars");
        QTest::newRow("linePosition1English") << "linePosition1English" << "behind";
        QTest::newRow("linePosition2Lowercase") << "linePosition2Lowercase" << "front";
        QTest::newRow("lhVertDisplay_2") << "lhVertDisplay_2" << "front";
        QTest::newRow("liHordisplay_3") << "liHordisplay_3" << "front";
    }

    void linePreviews()
    {
        QFETCH(QString, label);
        QFETCH(QString, bars);
        auto w = th::makeMainWindow();
        if (bars == QLatin1String("behind"))
            w->lineHighlightRaise();
        const QString before = summary(*w);
        QVERIFY(!before.endsWith(bars));
        th::pressAt(w.get(), widget(*w, label));
        QString expected = before;
        expected.replace(QRegularExpression(QStringLiteral("\\w+$")), bars);
        QCOMPARE(summary(*w), expected);
    }

    // The colour panel's tab bar: the page, the wallpaper frame and its swap
    // button (shown and on top for the wallpaper page only, hidden for every
    // other page even when hidden already), the selected look and the
    // selection the hover effects read. Pressing the selected tab again
    // leaves the same result.
    void tabLabels_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("tab");
        for (int tab = 1; tab <= 10; ++tab)
            QTest::addRow("labelTab%d from labelTab%d", tab, tab == 6 ? 1 : 6) << (tab == 6 ? 1 : 6) << tab;
        QTest::newRow("labelTab1 from labelTab2") << 2 << 1;
        QTest::newRow("labelTab3 again") << 3 << 3;
        QTest::newRow("labelTab6 again") << 6 << 6;
    }

    void tabLabels()
    {
        QFETCH(int, from);
        QFETCH(int, tab);
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        auto label = [&f](int n) { return strovic::numberedWidget<QLabel>(f, "labelTab", n); };
        th::pressAt(w.get(), label(from));
        QCOMPARE(f.tabWidget->currentIndex(), from - 1);
        // Buried, so that only a raise brings them back on top.
        f.frameWallpaper->lower();
        f.swapGradient7->lower();

        th::pressAt(w.get(), label(tab));
        QCOMPARE(f.tabWidget->currentIndex(), tab - 1);
        QStringList selected;
        for (int n = 1; n <= 10; ++n) {
            const QString &sheet = n == tab ? w->selectedTabSheet : n % 2 ? w->oddTabSheet : w->evenTabSheet;
            QVERIFY2(label(n)->styleSheet() == sheet, qPrintable(label(n)->objectName()));
            selected << (n == tab ? QStringLiteral("1") : QStringLiteral("0"));
        }
        QCOMPARE(QStringList(w->tabSelected.begin(), w->tabSelected.end()), selected);
        QCOMPARE(f.frameWallpaper->isHidden(), tab != 6);
        QCOMPARE(f.swapGradient7->isHidden(), tab != 6);
        if (tab == 6) {
            QCOMPARE(f.frameWallpaper->parentWidget(), f.swapGradient7->parentWidget());
            const QStringList names = widgetChildNames(f.frameWallpaper->parentWidget());
            QCOMPARE(names.mid(names.size() - 2), (QStringList{"frameWallpaper", "swapGradient7"}));
        }
        QCOMPARE(summary(*w).section(QStringLiteral(", "), 0, 0), QStringLiteral("tick checkBoth"));
    }

    // Any left press that reaches the window takes the keyboard focus from a
    // font box that is not under the mouse, so typed keys go to the game
    // again; a press on a font box leaves it its focus and lets the wheel
    // focus it.
    void fontBoxes_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("underMouse");
        QTest::addColumn<bool>("keepsFocus");
        for (const char *box : {"fontComboBoxEnglish", "fontComboBoxUppercase"}) {
            const QString other = QLatin1String(box) == QLatin1String("fontComboBoxEnglish")
                                      ? QStringLiteral("fontComboBoxUppercase")
                                      : QStringLiteral("fontComboBoxEnglish");
            QTest::addRow("%s, press on no label", box) << box << QStringList() << false;
            QTest::addRow("%s, press on a tab label", box) << box << QStringList{"labelTab4"} << false;
            QTest::addRow("%s, press on a display word", box) << box << QStringList{"rcNone"} << false;
            QTest::addRow("%s, press on the other box", box) << box << QStringList{other} << false;
            QTest::addRow("%s, press on itself", box) << box << QStringList{box} << true;
        }
    }

    void fontBoxes()
    {
        QFETCH(QString, focused);
        QFETCH(QStringList, underMouse);
        QFETCH(bool, keepsFocus);
        auto w = th::makeMainWindow();
        auto *box = static_cast<QFontComboBox *>(widget(*w, focused));
        const QList<QWidget *> boxes{w->ui->fontComboBoxEnglish, w->ui->fontComboBoxUppercase};
        // The boxes take the focus only while the Fonts panel is open.
        w->showFonts();
        for (QWidget *each : boxes)
            each->setFocusPolicy(Qt::NoFocus);
        box->setFocus();
        QCOMPARE(w->focusWidget(), box);

        pressOver(*w, underMouse);
        QCOMPARE(w->focusWidget(), keepsFocus ? box : nullptr);
        for (QWidget *each : boxes)
            QCOMPARE(each->focusPolicy(), underMouse.contains(each->objectName()) ? Qt::WheelFocus : Qt::NoFocus);
    }

    // Only the left button alone acts: another button, or the left one
    // while another is held, changes nothing at all. The first row shows
    // that the same press with the left button alone changes every part.
    void onlyTheLeftButtonAlone_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("acts");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::MiddleButton) << false;
        QTest::newRow("left while right held") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << false;
        QTest::newRow("right while left held") << int(Qt::RightButton) << int(Qt::LeftButton | Qt::RightButton) << false;
        QTest::newRow("left while middle held") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::MiddleButton) << false;
    }

    void onlyTheLeftButtonAlone()
    {
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(bool, acts);
        auto w = th::makeMainWindow();
        Ui::quorvane &f = *w->ui;
        w->lineHighlightRaise();
        w->showFonts();
        for (QWidget *box : {static_cast<QWidget *>(f.fontComboBoxEnglish), static_cast<QWidget *>(f.fontComboBoxUppercase)})
            box->setFocusPolicy(Qt::NoFocus);
        f.fontComboBoxUppercase->setFocus();
        const QString before = summary(*w);
        QCOMPARE(before, QStringLiteral("tick checkBoth, tab page 0, bars front"));
        const auto selectedBefore = w->tabSelected;

        pressOver(*w, {"rcNone", "labelTab4", "linePosition1English", "fontComboBoxEnglish"}, Qt::MouseButton(button),
                  Qt::MouseButtons(buttons));
        if (acts) {
            QCOMPARE(summary(*w), QStringLiteral("tick checkNone, tab page 3, bars behind"));
            QCOMPARE(w->tabSelected[3], QStringLiteral("1"));
            QCOMPARE(w->focusWidget(), nullptr);
            QCOMPARE(f.fontComboBoxEnglish->focusPolicy(), Qt::WheelFocus);
        } else {
            QCOMPARE(summary(*w), before);
            QVERIFY(w->tabSelected == selectedBefore);
            QCOMPARE(w->focusWidget(), f.fontComboBoxUppercase);
            QCOMPARE(f.fontComboBoxEnglish->focusPolicy(), Qt::NoFocus);
        }
    }

    // A press over several labels runs every matching route, in the routes'
    // order rather than the order the labels are named in: of two display
    // words the later route wins, raising the bars comes after lowering them.
    void everyMatchingRouteRunsInOrder_data()
    {
        QTest::addColumn<QStringList>("underMouse");
        QTest::addColumn<QString>("after");
        QTest::newRow("both, none") << QStringList{"both", "none"} << "tick checkNone, tab page 0, bars behind";
        QTest::newRow("rcNone, rcBoth") << QStringList{"rcNone", "rcBoth"} << "tick checkNone, tab page 0, bars behind";
        QTest::newRow("english, russian2") << QStringList{"english", "russian2"}
                                           << "tick checkRussian, tab page 0, bars behind";
        QTest::newRow("raise, lower") << QStringList{"linePosition2Lowercase", "linePosition1English"}
                                      << "tick checkBoth, tab page 0, bars front";
        QTest::newRow("two tab labels") << QStringList{"labelTab9", "labelTab4"}
                                        << "tick checkBoth, tab page 8, bars behind";
        QTest::newRow("three families") << QStringList{"rcEnglish", "labelTab6", "lhVertDisplay_2"}
                                        << "tick checkEnglish, tab page 5, bars front";
    }

    void everyMatchingRouteRunsInOrder()
    {
        QFETCH(QStringList, underMouse);
        QFETCH(QString, after);
        auto w = th::makeMainWindow();
        QCOMPARE(summary(*w), QStringLiteral("tick checkBoth, tab page 0, bars behind"));
        pressOver(*w, underMouse);
        QCOMPARE(summary(*w), after);
        QCOMPARE(int(std::count(w->tabSelected.begin(), w->tabSelected.end(), QStringLiteral("1"))), 1);
    }

    // A left press where no label is, or on a label that routes nothing,
    // changes none of these parts.
    void pressOnNothingChangesNothing_data()
    {
        QTest::addColumn<QStringList>("underMouse");
        QTest::newRow("no label") << QStringList();
        QTest::newRow("a key legend") << QStringList{"r7_2"};
        QTest::newRow("the tick of a mode") << QStringList{"checkNone"};
    }

    void pressOnNothingChangesNothing()
    {
        QFETCH(QStringList, underMouse);
        auto w = th::makeMainWindow();
        const QString before = summary(*w);
        const auto selectedBefore = w->tabSelected;
        pressOver(*w, underMouse);
        QCOMPARE(summary(*w), before);
        QVERIFY(w->tabSelected == selectedBefore);
    }

    // The routes themselves: 194 of them over the 196 labels and the two
    // font boxes, every one a widget of the form.
    void expectedRoutesAreComplete()
    {
        const QVector<ExpectedRoute> routes = expectedRoutes();
        QCOMPARE(routes.size(), 194);
        QSet<QByteArray> names;
        for (const ExpectedRoute &row : routes)
            for (const QByteArray &label : row.labels)
                names << label;
        QCOMPARE(names.size(), 196 + 2);
        for (const QByteArray &name : qAsConst(names))
            QVERIFY2(Ui::quorvane::entry(name.constData()), name.constData());
    }

    // The window has the slot of every route.
    void everySlotExists()
    {
        QSet<QByteArray> routedSlots;
        for (const ExpectedRoute &row : expectedRoutes())
            routedSlots << row.slot;
        QStringList missing;
        for (const QByteArray &slot : qAsConst(routedSlots))
            if (!slotExists(slot))
                missing << QString::fromLatin1(slot);
        missing.sort();
        TH_VERIFY2(missing.isEmpty(), "the window lacks these: " + missing.join(' '));
    }

    // The table holds, in number order, every route above.
    void routeTableFollowsTheList()
    {
        QVector<ExpectedRoute> expected;
        for (const ExpectedRoute &row : expectedRoutes())
            expected.append(row);
        const std::size_t size = strovic::clickRouteCount();
        for (int i = 0; i < expected.size(); ++i) {
            const ExpectedRoute &want = expected[i];
            QVERIFY2(std::size_t(i) < size,
                     qPrintable(QStringLiteral("route %1 %2 is missing").arg(want.number).arg(routeText(want))));
            const strovic::ClickRoute &got = strovic::clickRoutes()[i];
            QVERIFY2(routeText(got) == routeText(want),
                     qPrintable(QStringLiteral("route %1: expected %2, the table has %3")
                                    .arg(want.number)
                                    .arg(routeText(want), routeText(got))));
        }
        QCOMPARE(size, std::size_t(expected.size()));
    }
};

STROVIC_TEST_MAIN(TestClickRouting)
#include "tst_click_routing.moc"
