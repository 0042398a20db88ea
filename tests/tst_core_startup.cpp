// The main window as construction leaves it, before it is first shown: which
// widgets are hidden, enabled and checked, the starting texts and looks, the
// character table and widget lists, the stacking of overlapping widgets and
// the thirty colour dialogs; and the polishing that waits for the start
// screen's first paint.
//
// Some of the starting state is set by operations of other parts of the
// window (the lessons, the options menu, the line highlight), which the
// constructor runs; their rows say which.

#include "harness.h"
#include "openingwindow.h"
#include "quorvane.h"
#include "startup_paint.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QColorDialog>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {

// Substitutes each n from `from` to `to`, both included, into the pattern's %1 and skips the
// numbers listed in `except`. For example, numbered("v%1_2", 1, 15, {13}) gives fourteen names,
// v1_2 to v12_2 then v14_2 and v15_2. The result is empty when from is greater than to.
QStringList numbered(const QString &pattern, int from, int to, QList<int> except = {})
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        if (!except.contains(n))
            names << pattern.arg(n);
    return names;
}

// The seven special keys in the order they follow the 47 numbered keys, both in the key widget
// lists and in the stacking. With a prefix added, the names become the key legends ("label"),
// backgrounds ("bg") and images ("img"). For example, "bgCapsLock" is the first special
// background.
const QStringList kSpecialKeyOrder{"CapsLock", "Spacebar", "Enter", "ShiftRight", "ShiftLeft", "BackSpace", "Tab"};

// Prepends the prefix to every name and keeps their order, so prefixed("img", kSpecialKeyOrder)
// begins with "imgCapsLock" and ends with "imgTab".
QStringList prefixed(const QString &prefix, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << prefix + n;
    return out;
}

// Takes the list by value, so the caller's list is left as it was. The expected stacking runs are
// built in name order and reversed, so the last name built lies lowest.
QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// Counts every colour dialog among the application's top-level widgets, including those of windows
// made earlier. For that reason the tests compare the change from a count taken beforehand.
// qobject_cast gives null for any other window, which the lambda turns into false.
int colourDialogCount()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.cbegin(), windows.cend(),
                             [](QWidget *window) { return qobject_cast<QColorDialog *>(window); }));
}

// Counts the colour dialogs there are when a start screen is first shown.
class StartScreenShown : public QObject
{
public:
    // Stays -1 until a start screen is shown. After that the condition below is false, so only the
    // first Show is recorded.
    int colourDialogsThen = -1;

protected:
    // Installed on the whole application, so it sees events for every object. The cast keeps only
    // the start screen's Show. It returns false, so each event still reaches its target as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (colourDialogsThen < 0 && event->type() == QEvent::Show && qobject_cast<openingWindow *>(watched))
            colourDialogsThen = colourDialogCount();
        return false;
    }
};

// The main window's own widgets (those of its secondary windows left out),
// and how many of them are polished.
QList<QWidget *> ownWidgets(quorvane &w)
{
    // window() is the nearest top-level ancestor. The secondary windows are children of the main
    // window but are windows themselves, so their widgets report them and are left out.
    QList<QWidget *> own;
    for (QWidget *widget : w.findChildren<QWidget *>())
        if (widget->window() == &w)
            own << widget;
    return own;
}

// Qt sets WA_WState_Polished once a widget has been polished by its style. The count is taken over
// ownWidgets as it stands at the moment of the call, so widgets made later are counted by later
// calls.
int polishedCount(quorvane &w)
{
    const QList<QWidget *> own = ownWidgets(w);
    return int(std::count_if(own.cbegin(), own.cend(),
                             [](QWidget *widget) { return widget->testAttribute(Qt::WA_WState_Polished); }));
}

// Notes how many of the main window's widgets are polished when the start
// screen gets its first paint.
class FirstPaintCount : public QObject
{
public:
    // Keeps a reference, so the window must outlive the filter. Both live in the same test scope.
    explicit FirstPaintCount(quorvane &w) : m_window(w) {}
    // Stays -1 until the first Paint event. Only that first paint is recorded.
    int polishedThen = -1;

protected:
    // Installed only on the start screen, so the watched object needs no check. Any Paint event it
    // receives belongs to that screen.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && polishedThen < 0)
            polishedThen = polishedCount(m_window);
        return false;
    }

private:
    quorvane &m_window;
};

} // namespace

// Qt Test runs initTestCase first and the slots in declaration order. The data-driven checks all
// read the one window made there. The two tests about start-up order make and discard their own
// window, because they must watch its construction from the start.
class TestCoreStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

    // Only the main window's own widgets: the secondary windows are its
    // children too and reuse some names.
    QWidget *widget(const QString &name) { return th::find<QWidget>(w->centralWidget(), name); }

    // Gives the widget's index among all of its parent's children, non-widget objects included, or
    // -1 when no widget has that name. Qt keeps children in stacking order: a raised widget moves
    // to the end of the list and a lowered one to the start. The index therefore rises from bottom
    // to top.
    int stackIndex(const QString &name)
    {
        QWidget *child = widget(name);
        return child ? child->parentWidget()->children().indexOf(child) : -1;
    }

    // Keeps only widget children, in stacking order from bottom to top. Its indices can differ
    // from stackIndex, which also counts non-widget children.
    QStringList childNames(QWidget *parent)
    {
        QStringList names;
        for (QObject *o : parent->children())
            if (o->isWidgetType())
                names << o->objectName();
        return names;
    }

    // Where the central widget's children differ from the stacking a run of
    // them should have: the run is `expected`, at the bottom of `children`
    // or at their top. The two are matched by their longest common
    // subsequence, so that a widget added, one taken away and one moved are
    // each named, rather than the first widget the change pushed along.
    enum class Run {
        // The run starts at the lowest child.
        Bottom,
        // The run ends at the topmost child.
        Top
    };
    // Through `matched`, each child either points to the index of the name it was paired with in
    // `expected`, or is negative. The method reports three things: unlisted children inside the
    // run, listed names found elsewhere, and listed names absent. Example with Top: children a, b,
    // shieldStart, newTop, c and expected b, shieldStart, c. The match starts at child 1, so
    // newTop at index 3 is reported at place 2.
    static QString stackingMessage(const QStringList &children, const QStringList &expected, Run run)
    {
        const int n = int(children.size());
        const int m = int(expected.size());
        const std::vector<int> matched = th::matchedInOrder(children, expected);
        std::vector<int> placeOf(std::size_t(m), -1); // where each listed name was matched
        // Starting at n and -1 means that with no match at all, a Top run spans n to n-1 and a
        // Bottom run spans 0 to -1. Neither run then reports an added child.
        int firstMatch = n;
        int lastMatch = -1;
        std::vector<bool> childMatched(std::size_t(n), false);
        for (int i = 0; i < n; ++i) {
            if (matched[std::size_t(i)] < 0)
                continue;
            placeOf[std::size_t(matched[std::size_t(i)])] = i;
            childMatched[std::size_t(i)] = true;
            firstMatch = std::min(firstMatch, i);
            // The loop goes upward, so the last assignment leaves the highest matched child.
            lastMatch = i;
        }
        // The children the run spans: from the bottom to its last listed
        // widget, or from its first to the top.
        const int from = run == Run::Bottom ? 0 : firstMatch;
        const int to = run == Run::Bottom ? lastMatch : n - 1;
        const auto quoted = [](const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); };
        // "above" names the child just below it and "under" names the one just above, matching
        // bottom-to-top order. At either end of the list the text reads "nothing".
        const auto neighbours = [&](int i) {
            return QStringLiteral("above %1, under %2")
                .arg(i > 0 ? quoted(children[i - 1]) : QStringLiteral("nothing"),
                     i + 1 < n ? quoted(children[i + 1]) : QStringLiteral("nothing"));
        };
        QStringList added;
        QStringList moved;
        QStringList missing;
        // An unmatched child whose name is listed is not counted here. The loop over `expected`
        // reports it as moved instead. Places are counted from the run's first child.
        for (int i = from; i <= to; ++i)
            if (!childMatched[std::size_t(i)] && !expected.contains(children[i]))
                added << QStringLiteral("%1 at place %2 (%3)").arg(quoted(children[i])).arg(i - from).arg(neighbours(i));
        // Every listed name left unmatched is reported. It is "not among the children" when no
        // child has the name; otherwise it is reported as moved, at the place of the first child
        // with that name.
        for (int j = 0; j < m; ++j) {
            if (placeOf[std::size_t(j)] >= 0)
                continue;
            const QString listedAt = QStringLiteral("listed between %1 and %2")
                                         .arg(j > 0 ? quoted(expected[j - 1]) : QStringLiteral("the start"),
                                              j + 1 < m ? quoted(expected[j + 1]) : QStringLiteral("the end"));
            const int at = int(children.indexOf(expected[j]));
            if (at < 0)
                missing << quoted(expected[j]) + QLatin1Char(' ') + listedAt;
            else
                moved << QStringLiteral("%1 at place %2 (%3), %4").arg(quoted(expected[j])).arg(at - from).arg(neighbours(at), listedAt);
        }
        // The parts always come in the same order: added, then moved, then missing. The expected
        // messages in the data rows depend on that order.
        QStringList parts;
        if (!added.isEmpty())
            parts << QStringLiteral("not in the list: ") + added.join(QStringLiteral("; "));
        if (!moved.isEmpty())
            parts << QStringLiteral("out of place: ") + moved.join(QStringLiteral("; "));
        if (!missing.isEmpty())
            parts << QStringLiteral("not among the children: ") + missing.join(QStringLiteral("; "));
        // This happens when every listed name is matched and no unlisted child lies within the
        // run.
        if (parts.isEmpty())
            parts << QStringLiteral("the same names in the same order");
        return QStringLiteral("the stacking differs from the list of %1 names: %2. A widget added to the form goes at "
                              "its place in the registry and in this list (CONTRIBUTING, \"A widget drawn from the "
                              "colours\").")
            .arg(m)
            .arg(parts.join(QStringLiteral(". ")));
    }

private slots:
    // Qt Test runs this before any test. A null window fails it, and the data-driven checks below
    // all dereference the shared window.
    void initTestCase()
    {
        w = th::makeMainWindow();
        QVERIFY(w);
    }

    void cleanupTestCase() { w.reset(); }

    // Equal minimum and maximum sizes fix the window at 1211 by 695. It is not visible yet because
    // it has only been built, not shown.
    void windowAfterConstruction()
    {
        QVERIFY(!w->isVisible());
        QCOMPARE(w->minimumSize(), QSize(1211, 695));
        QCOMPARE(w->maximumSize(), QSize(1211, 695));
        QCOMPARE(w->windowTitle(), QStringLiteral("Strovic-Typing: Russian"));
        QVERIFY(!w->windowIcon().isNull());
    }

    // The colour dialogs serve only the main window's options: they are
    // made after the start screen is up, not before it, and all thirty are
    // there once the window is built.
    void colourDialogsAreMadeAfterTheStartScreenShows()
    {
        // Taken after the shared window exists, so its dialogs are already in this count.
        const int before = colourDialogCount();
        StartScreenShown watch;
        // Installed on the application because the start screen does not exist until construction
        // makes it.
        qApp->installEventFilter(&watch);
        auto window = th::makeMainWindow();
        // Removed before the filter goes out of scope, since the new window lives on until the end
        // of the test.
        qApp->removeEventFilter(&watch);
        // An unchanged count at the first Show means none of the new window's dialogs existed yet.
        QCOMPARE(watch.colourDialogsThen, before);
        // Once construction returns, the new window has added exactly its class's number of
        // dialogs.
        QCOMPARE(colourDialogCount(), before + quorvane::colorDialogCount);
    }

    // Every widget asks to be polished as it is made; the main window's
    // widgets, all hidden behind the start screen, are polished only once
    // the start screen has had its first paint.
    void polishingWaitsForTheStartScreensFirstPaint()
    {
        auto window = th::makeMainWindow();
        QVERIFY(window->openingWin && window->openingWin->isVisible());
        const int before = polishedCount(*window);
        const int all = ownWidgets(*window).size();
        // Integer division: with 1000 own widgets, fewer than 100 may be polished straight after
        // construction.
        QVERIFY2(before < all / 10, qPrintable(QStringLiteral("%1 of %2 polished by construction").arg(before).arg(all)));

        strovic::polishAfterStartScreen(*window);
        // Installed after the program's own watch, this one sees the paint
        // first, before anything the paint lets run.
        FirstPaintCount watch(*window);
        window->openingWin->installEventFilter(&watch);
        // Setting up the wait polishes nothing by itself.
        QCOMPARE(polishedCount(*window), before);
        TH_TRY_VERIFY(watch.polishedThen >= 0);
        // The same count at the first paint shows polishing had not begun before the start screen
        // was drawn.
        QCOMPARE(watch.polishedThen, before);
        // Then the window and every widget it has then are polished, those
        // of a colour tab whose page was polished before they were made too.
        TH_TRY_VERIFY(window->testAttribute(Qt::WA_WState_Polished));
        // Recounting ownWidgets takes in widgets made since the first count, so those must be
        // polished too.
        QCOMPARE(polishedCount(*window), int(ownWidgets(*window).size()));
    }

    // Each row name joins the widget name and the expected state, such as "pulsate3 hidden". That
    // keeps the 54 and 94 rows of a kind apart.
    void visibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        auto rows = [](const QStringList &names, bool shown) {
            for (const QString &n : names)
                QTest::newRow(qPrintable(n + (shown ? " shown" : " hidden"))) << n << shown;
        };
        // Key covers and explosion labels wait for their moment.
        rows(numbered("displayNone%1", 1, 54), false);
        rows(numbered("pulsate%1", 1, 54), false);
        // Line highlight bars (hidden by fillLinehighlightH and fillLinehighlightV).
        rows(numbered("h%1", 1, 4) + numbered("h%1_2", 1, 4), false);
        // The exception 13 drops v13_2, so the second set of vertical bars has fourteen names.
        rows(numbered("v%1", 1, 15) + numbered("v%1_2", 1, 15, {13}), false);
        // Click shields of the tutorial area (hideShields).
        rows({"shieldConsonants", "shieldVarious", "shieldNumberLine", "shieldEverything", "shieldStart"}, false);
        // Panels and holders.
        rows({"framePhotos", "framePhotosMain", "frameWallpaper", "frameLinehighlight", "wordList", "groupBox",
              "gbPushButtons", "letCharBoth", "swapGradient7", "rbAll", "rbConsonants", "arrow1", "arrow2", "arrow3",
              "arrow6", "bridge1", "bridge2", "radioLineKeypress", "radioLineHighlight", "radioLineMouseover",
              "keyboardTheme", "keyboardTheme_2", "keyboardTheme_3", "paintTheme", "paintTheme_2", "paintTheme_3"},
             false);
        // The options frame's panels and markers (hideFrame).
        rows({"frameFonts", "frameAudio", "frameStrovicKeyboard", "frameShadows", "frameGamePlayS", "frameGamePlayS_2",
              "frameGamePlayCM", "tabWidget", "frameTabShield", "markerCm", "markerFonts", "markerAudio", "markerStk",
              "markerShadows", "markerPictures", "markerExtra"},
             false);
        // Display mode "Both".
        rows({"checkNone", "checkRussian", "checkEnglish"}, false);
        rows({"checkBoth"}, true);
        // The 94 Russian legends, the 47 numbered English legends and the seven special-key
        // legends, named "label" plus the key.
        rows(numbered("r%1_2", 1, 94) + numbered("r%1_3", 1, 47) + prefixed("label", kSpecialKeyOrder), true);
        rows(numbered("shield%1", 1, 47), true);
        rows({"display3", "radioLineKeys", "labelInstructionsLeft", "labelInstructionsRight", "letterOfAlphabet2"},
             true);
    }

    // isHidden reads the widget's own hidden flag. isVisible would report false for every widget
    // while the main window is unshown.
    void visibility()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QWidget *x = widget(name);
        QVERIFY(x);
        QCOMPARE(!x->isHidden(), shown);
    }

    // soft and strict appear both as checked and as enabled. The property in the row name keeps
    // those rows apart.
    void controlStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("expected");
        auto rows = [](const QStringList &names, const QByteArray &property, bool expected) {
            for (const QString &n : names)
                QTest::newRow(qPrintable(n + " " + property + (expected ? "" : " not"))) << n << property << expected;
        };
        rows({"soft", "keyConstant", "rbForward_2", "rbAll", "normalGif", "setToFit", "stretchNo", "repeatNo",
              "radioNone", "backgroundLeft", "backgroundCenter", "backgroundRight", "rainbowBackground",
              "backgroundWallpaper", "backgroundHi"},
             "checked", true);
        rows({"strict", "rbReverse_2", "rbRandom_2"}, "checked", false);
        rows({"leMatch", "leUser", "hint", "goldenHighlight", "lineHighlight"}, "enabled", false);
        rows({"start", "stop", "soft", "strict", "helpButton", "buttonInstructionsLeft", "buttonInstructionsRight"},
             "enabled", true);
    }

    // The property is read by name through Qt's property system, so buttons, radio buttons and
    // line edits are checked by the same code.
    void controlStates()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(bool, expected);
        QWidget *x = widget(name);
        QVERIFY(x);
        QCOMPARE(x->property(property.constData()).toBool(), expected);
    }

    // The empty QString row also passes for an empty text: QString compares contents, and a null
    // string equals an empty one.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The letter set and direction as gameisAll and makeForward name them.
        QTest::newRow("type") << "type" << "Everything !!";
        QTest::newRow("direction") << "direction" << "Forward";
        QTest::newRow("typeOfGame") << "typeOfGame" << QString::fromUtf8("а - /");
        QTest::newRow("buttonInstructionsLeft") << "buttonInstructionsLeft" << "<";
        QTest::newRow("buttonInstructionsRight") << "buttonInstructionsRight" << "<";
        QTest::newRow("letterOfAlphabet2") << "letterOfAlphabet2" << QString();
    }

    // Reading the "text" property handles labels, buttons and line edits alike.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *x = widget(name);
        QVERIFY(x);
        QCOMPARE(x->property("text").toString(), text);
    }

    // The range caption is copied from the string table, not written twice.
    void rangeCaptionComesFromTheStringTable()
    {
        // The caption must equal the text of the table cell at row 4, column 0, so changing either
        // one alone fails this.
        QCOMPARE(w->ui->typeOfGame->text(), w->ui->table->item(4, 0)->text());
    }

    // Sheets are compared as exact strings, so every space, doubled space and trailing "; " in
    // these rows matters.
    void styleSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        auto row = [](const char *name, const QString &sheet) {
            QTest::newRow(name) << QString::fromLatin1(name) << sheet;
        };
        const QString counts = "background-color: transparent; font-style:normal;";
        row("labelCorrect", counts);
        row("labelIncorrect", counts);
        for (const char *d : {"demo1", "demo2", "demo3", "demo4"})
            row(d, "background-color: transparent; border: 0px solid transparent;");
        row("goldenHighlight", "border-radius: 10px;background-color: gold;color: black;");
        row("radioLineKeys", "border: 1px solid blue;");
        row("displayKeys", "border: 1px solid blue;");
        row("wallpaper", "background-color: white; border:none; border-radius: 0px;");
        row("closeX",
            "color: rgb(85, 0, 0); font: 25 italic 14pt 'Chaparral Pro Light';background-color: rgb(204, 188, 255);");
        row("demoLetter1", "background-color: transparent; font-size: 20pt; font-family: Calibri;");
        for (const char *d : {"demoLetter2", "demoLetter3"})
            row(d, "background-color: transparent; color: blue;font-size: 20pt; font-family: 'Arial Unicode MS'; ");
        row("demoLetterCenterBG",
            "border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, "
            "stop: .5  black);border-style:none; border-width:0px;  border-color: transparent;");
        // The chosen difficulty and tutorial switch show in blue
        // (changeDifficultySoft, animationOn_function).
        row("soft", "color: blue;");
        row("strict", "color: black;");
        row("animationOn", "color:  blue;");
        row("animationOff", "color: black;");
    }

    // styleSheet() is the widget's own sheet, not one it inherits from a parent.
    void styleSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QWidget *x = widget(name);
        QVERIFY(x);
        QCOMPARE(x->styleSheet(), sheet);
    }

    void countsAreCentred()
    {
        // alignment() returns a flags type, so the expected value is wrapped in Qt::Alignment for
        // QCOMPARE to compare like types.
        QCOMPARE(w->ui->labelCorrect->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(w->ui->labelIncorrect->alignment(), Qt::Alignment(Qt::AlignCenter));
    }

    // The small letters fill indices 0 to 32 and the capitals 33 to 65, with ё at 6 and Ё at 39,
    // both right after е/Е. The digits begin at 66.
    void characterTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("character");
        QTest::newRow("first") << 0 << QString::fromUtf8("а");
        QTest::newRow("small yo") << 6 << QString::fromUtf8("ё");
        QTest::newRow("small ya") << 32 << QString::fromUtf8("я");
        QTest::newRow("capital A") << 33 << QString::fromUtf8("А");
        QTest::newRow("capital yo") << 39 << QString::fromUtf8("Ё");
        QTest::newRow("digit one") << 66 << "1";
        QTest::newRow("equals") << 77 << "=";
        QTest::newRow("exclamation") << 78 << "!";
        QTest::newRow("double quote") << 79 << "\"";
        QTest::newRow("numero") << 80 << QString::fromUtf8("№");
        QTest::newRow("full stop") << 90 << ".";
        QTest::newRow("backslash") << 91 << "\\";
        QTest::newRow("last") << 93 << "/";
    }

    void characterTable()
    {
        QFETCH(int, index);
        QFETCH(QString, character);
        // Checked in every row, so the index of up to 93 is in range before at() is called.
        QCOMPARE(w->letters.size(), 94);
        QCOMPARE(w->letters.at(index), character);
    }

    void charactersAreDistinct()
    {
        const QStringList all(w->letters);
        // Since the table has 94 entries, a set of 94 means no character appears twice.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 94);
    }

    // Rows are named like "abcCells[0]". The numbered widgets are one-based, so index k-1 holds
    // the name with number k.
    void widgetLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        auto row = [](const char *list, int index, const QString &name) {
            QTest::newRow(qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(list)).arg(index)))
                << QString::fromLatin1(list) << index << name;
        };
        row("abcCells", 0, "r1");
        row("abcCells", 93, "r94");
        row("abcCellBackgrounds", 6, "r7bg");
        row("abcCellBackgrounds", 93, "r94bg");
        row("russianLegends", 0, "r1_2");
        row("russianLegends", 93, "r94_2");
        row("englishLegends", 0, "r1_3");
        row("englishLegends", 46, "r47_3");
        row("keyShields", 0, "shield1");
        row("keyShields", 46, "shield47");
        row("keyBackgrounds", 0, "bg1");
        row("keyImages", 46, "img47");
        // The special keys: two orders.
        for (int i = 0; i < 7; ++i) {
            row("englishLegends", 47 + i, "label" + kSpecialKeyOrder.at(i));
            row("keyBackgrounds", 47 + i, "bg" + kSpecialKeyOrder.at(i));
            row("keyImages", 47 + i, "img" + kSpecialKeyOrder.at(i));
            row("pulseLabels", 47 + i, QStringLiteral("pulsate%1").arg(48 + i));
            row("phantomLabels", 47 + i, QStringLiteral("displayNone%1").arg(48 + i));
        }
        row("pulseLabels", 0, "pulsate1");
        row("phantomLabels", 0, "displayNone1");
    }

    void widgetLists()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, name);
        // Copies of the window's lists, keyed by the names used in the data rows.
        const QMap<QString, QList<QLabel *>> lists{
            {"abcCells", w->abcCells},           {"abcCellBackgrounds", w->abcCellBackgrounds},
            {"russianLegends", w->russianLegends}, {"englishLegends", w->englishLegends},
            {"keyShields", w->keyShields},       {"keyBackgrounds", w->keyBackgrounds},
            {"keyImages", w->keyImages},         {"pulseLabels", w->pulseLabels},
            {"phantomLabels", w->phantomLabels}};
        // value() gives an empty list for an unknown name, so the size check below fails instead
        // of reading out of range.
        const QList<QLabel *> labels = lists.value(list);
        QVERIFY(index < labels.size());
        QVERIFY(labels.at(index));
        QCOMPARE(labels.at(index)->objectName(), name);
    }

    void widgetListLengths()
    {
        // 94 is the size of the character table. The key lists hold 54 entries: 47 numbered keys
        // plus the seven special keys. The shields stop at 47, since the special keys have none.
        QCOMPARE(w->abcCells.size(), 94);
        QCOMPARE(w->abcCellBackgrounds.size(), 94);
        QCOMPARE(w->russianLegends.size(), 94);
        QCOMPARE(w->englishLegends.size(), 54);
        QCOMPARE(w->keyShields.size(), 47);
        QCOMPARE(w->keyBackgrounds.size(), 54);
        QCOMPARE(w->keyImages.size(), 54);
        QCOMPARE(w->pulseLabels.size(), 54);
        QCOMPARE(w->phantomLabels.size(), 54);
        QVERIFY(!w->abcCells.contains(nullptr));
        QVERIFY(!w->keyBackgrounds.contains(nullptr));
        QVERIFY(!w->keyImages.contains(nullptr));
        QVERIFY(!w->englishLegends.contains(nullptr));
    }

    void instructorPictures()
    {
        // The first label shows the first picture, and the first and third pictures must differ.
        QCOMPARE(w->instructorPictures.size(), 3);
        for (const QPixmap &p : qAsConst(w->instructorPictures))
            QCOMPARE(p.size(), QSize(144, 90));
        QVERIFY(!w->ui->piclabel1->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w->ui->piclabel1->pixmap(Qt::ReturnByValue).toImage(), w->instructorPictures.at(0).toImage());
        QVERIFY(w->instructorPictures.at(0).toImage() != w->instructorPictures.at(2).toImage());
    }

    void finishedFlagsCleared()
    {
        // Every flag is set to true first, so the test can see the call clear them. The shared
        // window is left with every flag false.
        w->isKeyPressed.fill(true);
        w->isKeyPressedAll();
        QVERIFY(std::none_of(w->isKeyPressed.begin(), w->isKeyPressed.end(), [](bool b) { return b; }));
    }

    // Bottom of the central widget, lowest first.
    void stackingBottom()
    {
        // The line highlight bars lie right above the wallpaper
        // (lineHighlightLower).
        QStringList expected{"wallpaper"};
        // Reversed, this run puts v15_2 right above the wallpaper and h1 at its top: 37 bars in
        // all (4 + 4 + 15 + 14).
        expected += reversed(numbered("h%1", 1, 4) + numbered("h%1_2", 1, 4) + numbered("v%1", 1, 15)
                             + numbered("v%1_2", 1, 15, {13}));
        // demo4 is the lowest of the four demos.
        expected += QStringList{"demo4", "demo3", "demo2", "demo1"};
        // 54 backgrounds. bgTab is lowest and bg1 highest.
        expected += reversed(numbered("bg%1", 1, 47) + prefixed("bg", kSpecialKeyOrder));
        expected += reversed(numbered("img%1", 1, 47) + prefixed("img", kSpecialKeyOrder));
        expected += QStringList{"piclabel1", "circleTwo", "circleThree", "circleOne", "circleFour",
                                "labelScoreboard", "labelOptions"};
        // The 94 cell backgrounds end the bottom run, with r1bg highest.
        expected += reversed(numbered("r%1bg", 1, 94));
        const QStringList children = childNames(w->ui->centralWidget);
        // Taking only as many children as names are listed means widgets stacked above the run are
        // free. A shorter child list also makes the comparison fail.
        const QStringList actual = children.mid(0, expected.size());
        TH_VERIFY2(actual == expected, stackingMessage(children, expected, Run::Bottom));
    }

    void stackingTop()
    {
        const QStringList names = childNames(w->ui->centralWidget);
        const QStringList top{"buttonInstructionsRight", "buttonInstructionsLeft", "display3", "letterOfAlphabet2",
                              "shieldConsonants", "shieldVarious", "shieldNumberLine", "shieldStart"};
        // The last eight children, so shieldStart must be the topmost widget of the central
        // widget.
        const QStringList actual = names.mid(names.size() - top.size());
        TH_VERIFY2(actual == top, stackingMessage(names, top, Run::Top));
    }

    // The stacking tests' message names what changed: a widget added, one
    // taken away, one moved, not the first widget a change pushed along.
    void stackingMessageNamesWhatChanged_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("top");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(". A widget added to the form goes at its place in the registry and in "
                                            "this list (CONTRIBUTING, \"A widget drawn from the colours\").");
        // The run shared by three of the rows. "other" lies above it, outside the run, and is
        // never reported.
        const QStringList bottom{"wallpaper", "h4", "h3", "demo1"};
        QTest::newRow("added at the bottom")
            << QStringList{"wallpaper", "h4", "newLook", "h3", "demo1", "other"} << bottom << false
            << QStringLiteral("the stacking differs from the list of 4 names: not in the list: \"newLook\" at place 2 "
                              "(above \"h4\", under \"h3\")")
                   + tail;
        QTest::newRow("added at the top, the run's first name pushed out of it")
            << QStringList{"a", "b", "shieldStart", "newTop", "c"} << QStringList{"b", "shieldStart", "c"} << true
            << QStringLiteral("the stacking differs from the list of 3 names: not in the list: \"newTop\" at place 2 "
                              "(above \"shieldStart\", under \"c\")")
                   + tail;
        QTest::newRow("taken away") << QStringList{"wallpaper", "h3", "demo1", "other"} << bottom << false
                                    << QStringLiteral("the stacking differs from the list of 4 names: not among the "
                                                      "children: \"h4\" listed between \"wallpaper\" and \"h3\"")
                                           + tail;
        // Wallpaper, h3 and demo1 are matched in order, so the run ends at demo1 (index 2). h4,
        // which sits at index 3, is reported as out of place at place 3.
        QTest::newRow("moved") << QStringList{"wallpaper", "h3", "demo1", "h4", "other"} << bottom << false
                               << QStringLiteral("the stacking differs from the list of 4 names: out of place: \"h4\" "
                                                 "at place 3 (above \"demo1\", under \"other\"), listed between "
                                                 "\"wallpaper\" and \"h3\"")
                                      + tail;
    }

    void stackingMessageNamesWhatChanged()
    {
        QFETCH(QStringList, children);
        QFETCH(QStringList, expected);
        QFETCH(bool, top);
        QFETCH(QString, message);
        QCOMPARE(stackingMessage(children, expected, top ? Run::Top : Run::Bottom), message);
    }

    // Bottom to top, every key: background, image, legends, cover, shield.
    void stackingOfEachKey_data()
    {
        QTest::addColumn<int>("key");
        for (int k = 1; k <= 47; ++k)
            QTest::newRow(qPrintable(QStringLiteral("key %1").arg(k))) << k;
    }

    // The comparisons use only relative indices, so non-widget children counted by stackIndex
    // cannot change the result. A missing name gives -1 and breaks the chain.
    void stackingOfEachKey()
    {
        QFETCH(int, key);
        const int background = stackIndex(QStringLiteral("bg%1").arg(key));
        const int image = stackIndex(QStringLiteral("img%1").arg(key));
        const int latin = stackIndex(QStringLiteral("r%1_3").arg(key));
        const int cover = stackIndex(QStringLiteral("displayNone%1").arg(key));
        const int shield = stackIndex(QStringLiteral("shield%1").arg(key));
        // Bottom to top; a name not found is at -1.
        const QString order = QStringLiteral("key %1, bottom to top: bg at %2, img at %3, r_3 at %4, displayNone at %5, "
                                             "shield at %6")
                                  .arg(key)
                                  .arg(background)
                                  .arg(image)
                                  .arg(latin)
                                  .arg(cover)
                                  .arg(shield);
        TH_VERIFY2(background >= 0 && background < image && image < latin && latin < cover && cover < shield, order);
    }

    void stackingInsidePanels()
    {
        // The first four children are the panel's bottom four, and the last child is its topmost.
        const QStringList lines = childNames(w->ui->frameLinehighlight);
        QCOMPARE(lines.mid(0, 4), (QStringList{"liHordisplay_2", "lhVertDisplay_3", "linePosition2BG", "linePosition1BG"}));
        QCOMPARE(lines.last(), QStringLiteral("lhVertDisplay_2"));
        QCOMPARE(childNames(w->ui->frame_21).first(), QStringLiteral("shadow1_2"));
        QCOMPARE(childNames(w->ui->frame_22).first(), QStringLiteral("shadow1_3"));
        QCOMPARE(childNames(w->ui->framePhotosMain).first(), QStringLiteral("radioLineMain"));
    }

    // Dialog numbers are one-based. An empty colour or title means the default of a freshly made
    // QColorDialog.
    void colorDialogs_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("color"); // empty: the dialog's own
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QString>("icon"); // empty: none of its own
        const QString en = ":/new/prefix1/english.gif";
        const QString ru = ":/new/prefix1/russianFlag.gif";
        auto row = [](int n, const QString &title, const QString &color, QPoint pos, bool alpha, const QString &icon) {
            QTest::newRow(qPrintable(QStringLiteral("dialog %1").arg(n))) << n << title << color << pos << alpha << icon;
        };
        row(1, "English Key", "", {0, 0}, true, en);
        row(2, "Russian Key", "", {1000, 0}, true, ru);
        row(3, "Key Background", "black", {2, 2}, true, "");
        row(4, "Key Press English", "blue", {4, 4}, true, en);
        row(5, "Key Press Russian", "blue", {996, 4}, true, ru);
        row(6, "Key Press Background", "black", {6, 6}, true, "");
        row(7, "Mouseover English", "blue", {8, 8}, true, en);
        row(8, "Mouseover Russian", "blue", {992, 8}, true, ru);
        row(9, "Mouseover Background", "gold", {10, 10}, true, "");
        row(10, "Finished Keys", "", {982, 16}, true, "");
        row(11, "Finished Keys Background", "#737373", {18, 18}, true, "");
        row(12, "ImgBack availiable color picker", "", {339, 339}, false, "");
        row(13, "Wallpaper Background", "", {20, 20}, true, "");
        row(14, "Key Background Gradient", "black", {998, 2}, true, "");
        row(15, "Russian Highlight", "black", {988, 12}, true, "");
        row(16, "Highlight Background", "gold", {14, 14}, true, "");
        row(17, "Keypress Background Gradient", "black", {994, 6}, true, "");
        row(18, "Mouseover Background Gradient", "", {990, 10}, true, "");
        row(19, "Highlight Background Gradient", "gold", {986, 14}, true, "");
        row(20, "ABC Bar Background Gradient", "", {984, 18}, true, "");
        row(21, "imgBack availiable Background Gradient", "", {313, 213}, false, "");
        row(22, "Wallpaper Background Gradient", "", {982, 20}, true, "");
        row(23, "", "black", {22, 24}, true, "");
        row(24, "", "black", {980, 24}, true, "");
        row(25, "English Highlight", "black", {12, 12}, true, "");
        row(26, "All Shadow Colors", "#484848", {28, 32}, false, "");
        row(27, "Game Play Background", "", {26, 30}, true, "");
        row(28, "Game Play Background Gradient", "", {976, 30}, true, "");
        row(29, "Russian Game Play Key", "", {978, 28}, true, ru);
        row(30, "Game Play Shadow", "#484848", {24, 26}, false, "");
    }

    void colorDialogs()
    {
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, color);
        QFETCH(QPoint, position);
        QFETCH(bool, alpha);
        QFETCH(QString, icon);
        // Taken by reference, so the checks read the window's own dialog.
        QColorDialog &d = w->colorDialogs[number - 1];
        QVERIFY(!d.isVisible());
        QVERIFY(!d.parent());
        QVERIFY(d.testOption(QColorDialog::DontUseNativeDialog));
        QCOMPARE(d.testOption(QColorDialog::ShowAlphaChannel), alpha);
        QVERIFY(!d.testOption(QColorDialog::NoButtons));
        // A new, unshown QColorDialog supplies the default title and colour to compare against.
        QCOMPARE(d.windowTitle(), title.isEmpty() ? QColorDialog().windowTitle() : title);
        QCOMPARE(d.currentColor(), color.isEmpty() ? QColorDialog().currentColor() : QColor(color));
        QCOMPARE(d.pos(), position);
        if (icon.isEmpty()) {
            QVERIFY(d.windowIcon().isNull());
        } else {
            QVERIFY(!d.windowIcon().isNull());
            // QIcon has no equality, so each icon is rendered at 16 pixels and compared as an
            // image.
            QCOMPARE(d.windowIcon().pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());
        }
    }
};

STROVIC_TEST_MAIN(TestCoreStartup)
#include "tst_core_startup.moc"
