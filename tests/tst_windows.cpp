// The start screen and the four information windows: their frames, forms,
// the help map's hot spots, the links they hand to the desktop, and the
// navigation that wireSecondaryWindows sets up between them.

#include "harness.h"

#include "aboutwindow.h"
#include "exploreworld.h"
#include "instructions.h"
#include "openingwindow.h"
#include "secondary_windows.h"
#include "selfexplore.h"
#include "window_steps.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QWindow>
#include <memory>

namespace {

// Stands in for the main window: hidden, with the slot that "Start" reaches.
class Host : public QMainWindow
{
    Q_OBJECT
public:
    // The start screen that openQuorvane inspects. Windows sets it right after making the start
    // screen, and openQuorvane treats null as not visible.
    QWidget *startScreen = nullptr;
    // Counts calls to openQuorvane. navigation compares it with the expected number of main-window
    // openings, and startShowsMainWindowBeforeClosingStartScreen expects exactly 1.
    int openCalls = 0;
    // Whether the start screen was still showing at the moment the main window was opened. It is
    // true only if Start opens the main window before it closes the start screen.
    bool startScreenVisibleWhenOpened = false;

public slots:
    // Records the call and the start screen's visibility before show(), so the recorded state is
    // the one seen when the call arrives. After it the host is visible, which navigation checks
    // against mainWindowOpened.
    void openQuorvane()
    {
        ++openCalls;
        startScreenVisibleWhenOpened = startScreen && startScreen->isVisible();
        show();
    }
};

// The five windows made the way the main window makes them: children of a
// hidden main window, the start screen shown at once, each information window
// made the first time it is asked for, by its button on the start screen or
// by the test.
struct Windows {
    // The host owns every window: each window is made as its child, and frame checks
    // parentWidget() against it. When the unique_ptr deletes the host at the end of a test, Qt's
    // parent ownership deletes all five windows with it.
    std::unique_ptr<Host> host{new Host};
    openingWindow *opening = nullptr;

    Windows()
    {
        // Runs before any window is made or wired. navigation and connectionOrder later require
        // th::connectWarnings() to be empty after their clicks.
        th::trapConnects();
        opening = new openingWindow(host.get());
        host->startScreen = opening;
        opening->show();
        // Hands the wiring four lambdas instead of windows, so an information window is made only
        // when the wiring or a test first asks for it. Each lambda captures this, which is why
        // copying a Windows is deleted below.
        wireSecondaryWindows(
            host.get(), opening, [this] { return help(); }, [this] { return explore(); },
            [this] { return links(); }, [this] { return about(); });
    }
    // A copy would share the host pointer's owner with nothing, and its lambdas would still point
    // at the original object. Copying and assignment are therefore forbidden.
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    // Each accessor makes its window on the first call and returns the same pointer afterwards.
    // Calling help() twice never builds two help windows.
    instructions *help() { return made(m_help); }
    selfExplore *explore() { return made(m_explore); }
    exploreWorld *links() { return made(m_links); }
    aboutWindow *about() { return made(m_about); }

    // Makes only the window named.
    QMainWindow *byName(const QString &name)
    {
        // Compares exact object names. A name that matches none of the five returns nullptr, and
        // frame and styleSheets catch that with QVERIFY.
        if (name == QLatin1String("openingWindow"))
            return opening;
        if (name == QLatin1String("instructions"))
            return help();
        if (name == QLatin1String("selfExplore"))
            return explore();
        if (name == QLatin1String("exploreWorld"))
            return links();
        if (name == QLatin1String("aboutWindow"))
            return about();
        return nullptr;
    }
    // Calling all() makes every information window not yet made. textsGoThroughEachWindowsContext
    // relies on this to build all four forms while its translator is installed.
    QList<QMainWindow *> all() { return {opening, help(), explore(), links(), about()}; }
    // The windows shown, of those made.
    QStringList visible() const
    {
        QStringList names;
        // Reads the raw members instead of the accessors, so asking what is visible never creates
        // a window. The fixed order (start screen, help, self-explore, links, credits) is the
        // order the expected lists in navigation_data must follow.
        for (QMainWindow *w : std::initializer_list<QMainWindow *>{opening, m_help, m_explore, m_links, m_about})
            if (w && w->isVisible())
                names << w->objectName();
        return names;
    }

private:
    // Lazy construction shared by the four accessors. The window pointer is passed by reference so
    // the member is filled in place, and later calls return it without building again.
    template <class Window>
    Window *made(Window *&window)
    {
        if (!window)
            window = strovic::newInformationWindow<Window>(host.get(), opening);
        return window;
    }

    // Null until the matching accessor is first called. visible() skips null entries, so windows
    // never made count as not shown.
    instructions *m_help = nullptr;
    selfExplore *m_explore = nullptr;
    exploreWorld *m_links = nullptr;
    aboutWindow *m_about = nullptr;
};

// Records what the labels hand to the desktop's opener.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // URLs in the order the desktop opener received them. demonstrationVideosOpensOneAddress stops
    // clicking as soon as this is non-empty.
    QList<QUrl> opened;
public slots:
    // Its name must match the "open" member name passed to QDesktopServices::setUrlHandler, which
    // calls it by name with the URL.
    void open(const QUrl &url) { opened << url; }
};

QStringList linkTargets(const QString &html)
{
    QStringList targets;
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    auto it = href.globalMatch(html);
    while (it.hasNext())
        targets << it.next().captured(1);
    return targets;
}

// Like linkTargets, but only for `<img` tags whose first attribute is src, written exactly as
// `<img src="`. The results keep their order of appearance, which pagePictures compares against
// its table.
QStringList pictureSources(const QString &html)
{
    QStringList sources;
    static const QRegularExpression src(QStringLiteral("<img src=\"([^\"]*)\""));
    auto it = src.globalMatch(html);
    while (it.hasNext())
        sources << it.next().captured(1);
    return sources;
}

// Presses `button` at a point of the help window's Map page the way the
// pointer would: the topmost widget there gets the press (and passes it on
// to its parents when it does not take it), and only it counts as under the
// mouse among the page's children.
void pressOnMap(instructions *help, QPoint pagePoint, Qt::MouseButton button)
{
    // The Map page of the help window. Its direct children are the picture, the display, the
    // margin labels, the hot-spot frames and the radio button.
    QWidget *page = th::find<QWidget>(help, QStringLiteral("tab_5"));
    // Clears the flag on every child first, so a flag left over from an earlier press cannot make
    // a second widget count as under the mouse.
    for (QWidget *child : page->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_UnderMouse, false);
    // childAt returns the topmost visible child at the point. This is how overlapping frames
    // resolve: the one stacked higher receives the press.
    QWidget *target = page->childAt(pagePoint);
    // A point over no child goes to the page itself, as a real click on empty space would.
    if (!target)
        target = page;
    target->setAttribute(Qt::WA_UnderMouse, true);
    // The point is given in page coordinates and mapped into the target's own. For example, a
    // target at (400, 60) pressed at page point (413, 70) receives local point (13, 10).
    QTest::mousePress(target, button, Qt::NoModifier, target->mapFrom(page, pagePoint));
    QTest::mouseRelease(target, button, Qt::NoModifier, target->mapFrom(page, pagePoint));
    // Reset after the release so the flag never carries into the next press or test.
    target->setAttribute(Qt::WA_UnderMouse, false);
}

// A marker put on the display before a press. If the display still reads it afterwards, no hot
// spot answered.
const QString kUntouched = QStringLiteral("(untouched)");

// Records every text the forms hand to the translation function, with its
// context; it translates nothing, so the source texts still show.
class RecordingTranslator : public QTranslator
{
public:
    // Each (context, source text) pair asked for, in call order. It is mutable because translate()
    // is const.
    mutable QList<QPair<QString, QString>> asked;
    // Reports itself as not empty, unlike a QTranslator with nothing loaded, so it takes part in
    // translation as a loaded one would.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        asked << qMakePair(QString::fromUtf8(context), QString::fromUtf8(sourceText));
        // A null string means no translation was found, so each form keeps its source text while
        // every request is still logged.
        return QString();
    }
};

// The paragraphs of a rich text as plain text, one entry per paragraph.
QStringList paragraphs(const QString &html)
{
    // Parses the HTML so that markup, entities and block structure become plain text.
    QTextDocument doc;
    doc.setHtml(html);
    // toPlainText joins blocks with '\n', so each paragraph becomes one entry. An empty paragraph
    // becomes "", as in the last entry expected for the links introduction.
    return doc.toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies rows for X, and X runs
// once per row, reading its columns with QFETCH.
class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void buttons_data();
    void buttons();
    void helpTabs();
    void pagesAreReadOnly_data();
    void pagesAreReadOnly();
    void buttonsPageScrollsAndKeepsItsPlace();
    void pagePictures_data();
    void pagePictures();
    void labelPictures_data();
    void labelPictures();
    void hotSpot_data();
    void hotSpot();
    void hotSpotIgnoresOtherButtons_data();
    void hotSpotIgnoresOtherButtons();
    void hotSpotAnswersDoubleClick();
    void hotSpotTextsKeepTypographicApostrophe();
    void hotSpotTextSurvivesHiding();
    void linksAreOurHttpsAddresses();
    void demonstrationVideosOpensOneAddress_data();
    void demonstrationVideosOpensOneAddress();
    void navigation_data();
    void navigation();
    void connectionOrder_data();
    void connectionOrder();
    void formTexts_data();
    void formTexts();
    void richTextParagraphs_data();
    void richTextParagraphs();
    void styleSheets_data();
    void styleSheets();
    void hotSpotFrames();
    void startScreenGeometry_data();
    void startScreenGeometry();
    void startScreenStacking();
    void textsGoThroughEachWindowsContext();
    void startShowsMainWindowBeforeClosingStartScreen();
    void informationWindowCloseKeepsProgram_data();
    void informationWindowCloseKeepsProgram();
    void centringKeepsTheCornerOnScreen_data();
    void centringKeepsTheCornerOnScreen();
    void windowsOpenOnScreen_data();
    void windowsOpenOnScreen();
};

void TestWindows::frame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("information");
    QTest::addColumn<bool>("ownIcon");

    // Only the start screen has a real title and is not an information window. Only the start
    // screen and the help window set their own icon.
    QTest::newRow("start screen") << "openingWindow" << QSize(700, 551) << "Strovic-Typing: Russian" << false << true;
    QTest::newRow("help") << "instructions" << QSize(950, 687) << "MainWindow" << true << true;
    QTest::newRow("self-explore") << "selfExplore" << QSize(702, 536) << "MainWindow" << true << false;
    QTest::newRow("links") << "exploreWorld" << QSize(639, 368) << "MainWindow" << true << false;
    QTest::newRow("credits") << "aboutWindow" << QSize(543, 331) << "MainWindow" << true << false;
}

void TestWindows::frame()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(bool, information);
    QFETCH(bool, ownIcon);

    // Each row builds a fresh set of windows, so no state carries between rows.
    Windows w;
    QMainWindow *win = w.byName(window);
    QVERIFY(win);
    QCOMPARE(win->parentWidget(), w.host.get());
    QVERIFY(win->isWindow());
    // Equal size, minimum and maximum mean the window is fixed at the size in the table and cannot
    // be resized.
    QCOMPARE(win->size(), size);
    QCOMPARE(win->minimumSize(), size);
    QCOMPARE(win->maximumSize(), size);
    QCOMPARE(win->windowTitle(), title);
    // Only the start screen is shown at construction. An information window made by byName stays
    // hidden until something shows it.
    QCOMPARE(win->isVisible(), window == QLatin1String("openingWindow"));
    QCOMPARE(win->centralWidget()->objectName(), QStringLiteral("centralwidget"));

    const Qt::WindowFlags flags = win->windowFlags();
    QCOMPARE(win->windowType(), Qt::Window);
    if (information) {
        // Information windows must carry exactly strovic::informationWindowFlags. The three checks
        // below spell out that close, system-menu and min/max hints are absent from it.
        QCOMPARE(flags, strovic::informationWindowFlags);
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    } else {
        // The start screen keeps the platform's normal decorations, since no customize hint is
        // set.
        QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint));
    }
    // Only the start screen may end the program when it closes.
    QCOMPARE(win->testAttribute(Qt::WA_QuitOnClose), !information);
    // Only the help window and the start screen set their own icon, per the ownIcon column.
    QCOMPARE(win->testAttribute(Qt::WA_SetWindowIcon), ownIcon);
    // Where it is placed when built: windowsOpenOnScreen.
}

void TestWindows::buttons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("Start") << "openingWindow" << "startLearnRussianTyping" << "Start" << true;
    QTest::newRow("Instructions") << "openingWindow" << "openInstructions" << "Instructions" << true;
    QTest::newRow("Self-Explore") << "openingWindow" << "owInstructionsForSE" << "Self-Explore the Keyboard" << true;
    QTest::newRow("About") << "openingWindow" << "owAboutButton" << "About" << true;
    QTest::newRow("Exit") << "openingWindow" << "owExitPushButton" << "Exit" << true;
    // Disabled and placed beyond the right edge of the start screen.
    QTest::newRow("Explore the World") << "openingWindow" << "owExploreTheWorld" << "Explore the World" << false;
    QTest::newRow("help close") << "instructions" << "mgExitButton" << "Close Window" << true;
    QTest::newRow("self-explore close") << "selfExplore" << "seExitbutton" << "Close Window" << true;
    QTest::newRow("links close") << "exploreWorld" << "etwExitButton" << "Close Window" << true;
    QTest::newRow("credits close") << "aboutWindow" << "awExitButton" << "Close Window" << true;
}

void TestWindows::buttons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(bool, reachable);

    Windows w;
    QMainWindow *win = w.byName(window);
    auto *b = th::find<QAbstractButton>(win, button);
    QVERIFY(b);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->isEnabled(), reachable);
    // A button is reachable only if its centre, mapped into window coordinates, lies inside the
    // window. For Explore the World the centre is at about (2140, 329), far right of the 700-pixel
    // width.
    QCOMPARE(win->rect().contains(b->mapTo(win, b->rect().center())), reachable);
}

void TestWindows::helpTabs()
{
    Windows w;
    auto *tabs = th::find<QTabWidget>(w.help(), QStringLiteral("tabWidget"));
    const QStringList titles{QStringLiteral("Map"), QStringLiteral("Starting the Game"), QStringLiteral("Buttons"),
                             QStringLiteral("Virtual Instructor"), QStringLiteral("After the Game")};
    const QStringList pages{QStringLiteral("tab_5"), QStringLiteral("tab"), QStringLiteral("tab_2"),
                            QStringLiteral("tab_4"), QStringLiteral("tab_6")};
    // Checks the page order alongside the titles: the Map tab is page tab_5, not tab.
    QCOMPARE(tabs->count(), titles.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), titles.at(i));
        QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->tabBar()->isMovable());

    // A dragged tab keeps its title and page, and the order survives hiding.
    tabs->tabBar()->moveTab(2, 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Buttons"));
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tab_2"));
    w.help()->show();
    w.help()->hide();
    w.help()->show();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Buttons"));

    const auto *display = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"));
    // The help window opens with an empty display; text appears only when a hot spot is pressed.
    QVERIFY(display->text().isEmpty());
    QVERIFY(!th::find<QRadioButton>(w.help(), QStringLiteral("radioButton"))->isChecked());
    QCOMPARE(th::find<QLabel>(w.help(), QStringLiteral("map"))->size(), QSize(767, 449));
}

void TestWindows::pagesAreReadOnly_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("Starting the Game") << "instructions" << "textEdit_2" << "Tutoiral / Game Play";
    QTest::newRow("Buttons") << "instructions" << "textEdit" << "Displays Displays";
    QTest::newRow("Virtual Instructor") << "instructions" << "textBrowser_4"
                                        << "The virtual instructor will become animated from time to time";
    QTest::newRow("After the Game") << "instructions" << "textEdit_5"
                                    << "Both of these will be turned off when the game ends.";
    QTest::newRow("self-explore") << "selfExplore" << "textEdit"
                                  << "Highlight and Lines are only when the game is in play.";
}

void TestWindows::pagesAreReadOnly()
{
    QFETCH(QString, window);
    QFETCH(QString, page);
    QFETCH(QString, quoted);

    Windows w;
    QMainWindow *win = w.byName(window);
    // Shown so that key events reach a widget that can take focus.
    win->show();
    auto *edit = th::find<QTextEdit>(win, page);
    QVERIFY(edit->isReadOnly());
    QVERIFY(edit->document()->toPlainText().contains(quoted));
    QCOMPARE(edit->styleSheet(), QStringLiteral("border-color: transparent;\nborder-style: solid;\nborder-width:1px;"));

    // The document's HTML is kept before typing. If any of the three keys inserted or deleted
    // text, the HTML would differ.
    const QString before = edit->toHtml();
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    // Types a printable character, then Delete and Backspace. This covers inserting and removing
    // both forward and backward from the start of the text.
    th::sendKey(edit, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    th::sendKey(edit, Qt::Key_Delete);
    th::sendKey(edit, Qt::Key_Backspace);
    QCOMPARE(edit->toHtml(), before);

    // The text can still be selected for copying.
    QVERIFY(edit->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

// The long page scrolls; hiding and showing the window keeps where it was.
void TestWindows::buttonsPageScrollsAndKeepsItsPlace()
{
    Windows w;
    auto *tabs = th::find<QTabWidget>(w.help(), QStringLiteral("tabWidget"));
    auto *page = th::find<QTextEdit>(w.help(), QStringLiteral("textEdit"));
    w.help()->show();
    // The Buttons page is selected through its tab page, the QTextEdit's parent, and not through a
    // tab index. It is still found after the tabs are moved.
    tabs->setCurrentWidget(page->parentWidget());
    // The scroll range is only known once the page is laid out in an exposed window. Before that
    // the maximum can still be 0.
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    QScrollBar *bar = page->verticalScrollBar();
    TH_TRY_VERIFY(bar->maximum() > 0);
    // Half the range, for example 400 when the maximum is 800. The value must come back unchanged
    // after the window is closed and reopened.
    const int middle = bar->maximum() / 2;
    bar->setValue(middle);

    // Closes and reopens through the real buttons, so the wiring and not a direct hide/show is
    // what must keep the tab and the scroll position.
    th::find<QAbstractButton>(w.help(), QStringLiteral("mgExitButton"))->click();
    th::find<QAbstractButton>(w.opening, QStringLiteral("openInstructions"))->click();
    QVERIFY(w.help()->isVisible());
    QCOMPARE(tabs->currentWidget(), page->parentWidget());
    QCOMPARE(bar->value(), middle);
}

void TestWindows::pagePictures_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("pictures");

    QTest::newRow("Starting the Game") << "textEdit_2"
        << QStringList{"start1.png", "start2.png", "start3.png", "cantFindIt.png", "gamePlay.png", "scoreboard.png"};
    QTest::newRow("Buttons") << "textEdit"
        << QStringList{"currentGame.png", "animation.png", "scoreboard.png", "start1.png", "start3.png",
                       "strick.png", "options.png", "squareKey.png", "circleKey.png", "insRight.png",
                       "insLeft.png", "quit.png", "help.png", "hideNonVitals.PNG", "cantFindIt.png"};
    QTest::newRow("Virtual Instructor") << "textBrowser_4" << QStringList{"chdown.png", "chmiddle.png", "chup.png"};
    // The After the Game page has no pictures at all, so pictureSources must return an empty list.
    QTest::newRow("After the Game") << "textEdit_5" << QStringList{};
}

void TestWindows::pagePictures()
{
    QFETCH(QString, page);
    QFETCH(QStringList, pictures);

    Windows w;
    const auto *edit = th::find<QTextEdit>(w.help(), page);
    QStringList expected;
    // Every picture lives under the ":/new/prefix1/" resource prefix. The table lists only the
    // file names, in the order they appear on the page.
    for (const QString &name : pictures)
        expected << QStringLiteral(":/new/prefix1/") + name;
    QCOMPARE(pictureSources(edit->toHtml()), expected);
    for (const QString &path : expected)
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in the bundle")));
}

void TestWindows::labelPictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("size");

    QTest::newRow("title lettering") << "openingWindow" << "label_4" << QSize(351, 69);
    QTest::newRow("word Russian") << "openingWindow" << "label_5" << QSize(207, 61);
    QTest::newRow("video-site logo") << "openingWindow" << "label_2" << QSize(41, 41);
    QTest::newRow("help map") << "instructions" << "map" << QSize(767, 449);
}

void TestWindows::labelPictures()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QSize, size);

    Windows w;
    const auto *l = th::find<QLabel>(w.byName(window), label);
    // A null pixmap means the label's picture resource was not found.
    QVERIFY2(!l->pixmap(Qt::ReturnByValue).isNull(), "the picture is missing from the bundle");
    // The picture is stretched to the label's size, so the size column is also the size the
    // picture is drawn at.
    QVERIFY(l->hasScaledContents());
    QCOMPARE(l->size(), size);
    // These labels show only their picture, with no text beside it.
    QVERIFY(l->text().isEmpty());
}

void TestWindows::hotSpot_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("title");

    // A row keeps each hot spot's point next to its title. A null title means the press must leave
    // the display unchanged.
    struct Row {
        const char *name;
        int x, y;
        const char *title;
    };
    // A point of each hot spot that no other hot spot covers, on the Map page.
    const Row rows[] = {
        {"hideNonVitals", 741, 453, "<b>Hide Non-Vitals </b>"},
        {"catManDo", 817, 293, "<b>A Key's Map </b>"},
        {"labelGames uncovered", 209, 21, "<b>First step in starting the tutorials.</b>"},
        {"labelGames_2 uncovered", 417, 58, "<b>Second step in starting the tutorials.</b>"},
        {"labelGames_3 uncovered", 559, 58, "<b> Third step (optional)</b>"},
        {"labelGames_4 uncovered", 637, 21, "<b>Fourth step (optional)</b>"},
        {"keyboard", 470, 345, "<b>Keyboard</b>"},
        {"advancedKeyboardOptions", 754, 63, "<b>Advanced Options</b>"},
        {"consonants", 131, 228, "<b>Uppercase</b>"},
        {"consonants_2", 473, 197, "<b>Uppercase</b>"},
        {"various", 131, 274, "<b>Lowercase</b>"},
        {"various_2", 473, 217, "<b>Lowercase</b>"},
        {"numberLine", 131, 318, "<b>Number Line Plus+</b>"},
        {"numberLine_2", 321, 248, "<b>Number Line Plus+</b>"},
        {"everything", 131, 184, "<b>Everything !!</b>"},
        {"keyShape", 822, 62, "<b>Key Shape</b>"},
        {"reverse", 231, 72, "<b>Reverse</b>"},
        {"random, inside the first step", 273, 72, "<b>Random</b>"},
        {"forward", 315, 72, "<b>Forward</b>"},
        {"labelAnimation", 334, 154, "<b>Animation On/Off</b>"},
        {"labelCurrentGame", 254, 142, "<b>Current Game</b>"},
        {"labelTimeyTim", 146, 78, "<b>Timer </b>"},
        {"labelCorrect45", 120, 122, "<b>Correct </b>"},
        {"labelIncorrect45", 176, 122, "<b>Incorrect </b>"},
        {"labelLettersDisplayed", 790, 122, "<b> Letters Displayed </b>"},
        {"labelLettersDisplayed_2", 790, 169, "<b> Keypress Color Timer </b>"},
        {"labelDifficulityStrict", 591, 45, "<b>Strict Difficulty </b>"},
        {"labelDifficulitySoft", 591, 27, "<b>Soft Difficulty </b>"},
        {"labelArrowInsLeft", 125, 389, "<b>Keyboard Arrow (left) </b>"},
        {"labelArrowInsRight", 819, 389, "<b>Mouse Arrow (right)</b>"},
        {"labelQuit", 106, 455, "<b>Quit  </b>"},
        {"labelHelp", 826, 453, "<b>Help  </b>"},
        {"labelMatchThis", 423, 144, "<b>Match This </b>"},
        {"labelYourEntry", 501, 144, "<b>Your Entry </b>"},
        {"labelHinHin", 656, 79, "<b>Lines</b>"},
        {"labelHinHin_2", 699, 79, "<b>Options </b>"},
        {"labelStart", 390, 76, "<b>Start  </b>"},
        {"labelStop", 438, 76, "<b>Stop  </b>"},
        {"labelCheb", 674, 131, "<b>Virtural Instructor  </b>"},
        {"labelChebMessages", 580, 135, "<b>Messages</b>"},
        {"labelGoldenHighlight", 680, 62, "<b>Highlight</b>"},
        // Overlaps: the frame stacked higher takes the press.
        {"labelStart under labelStop", 413, 70, "<b>Stop  </b>"},
        {"labelHinHin_2 under labelGoldenHighlight", 700, 70, "<b>Highlight</b>"},
        {"various_2 under consonants", 175, 215, "<b>Uppercase</b>"},
        // No frame at the point: the display keeps its text.
        {"screenshot outside every frame", 100, 30, nullptr},
        {"left margin label", 20, 200, nullptr},
        {"right margin label", 900, 200, nullptr},
        {"display label", 400, 530, nullptr},
        // The radio button takes its own press; the keyboard frame under it is not hit.
        {"radio button over the keyboard frame", 190, 285, nullptr},
    };
    // A null title becomes an empty QString, which hotSpot reads as "expect the display
    // untouched".
    for (const Row &r : rows)
        QTest::newRow(r.name) << QPoint(r.x, r.y) << (r.title ? QString::fromUtf8(r.title) : QString());
}

void TestWindows::hotSpot()
{
    QFETCH(QPoint, point);
    QFETCH(QString, title);

    Windows w;
    w.help()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    auto *display = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"));
    // The marker goes on the display just before the press. Without it, an empty display could not
    // tell "nothing answered" from "answered with empty text".
    display->setText(kUntouched);

    pressOnMap(w.help(), point, Qt::LeftButton);
    if (title.isEmpty()) {
        QCOMPARE(display->text(), kUntouched);
    } else {
        // A hot spot writes its bold title, then "<br>", then its details. Only the prefix is
        // compared so that the details can change freely.
        QVERIFY2(display->text().startsWith(title + QStringLiteral("<br>")), qPrintable(display->text()));
        // AutoText lets the label treat the "<b>" and "<br>" markup as rich text.
        QCOMPARE(display->textFormat(), Qt::AutoText);
    }
}

void TestWindows::hotSpotIgnoresOtherButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestWindows::hotSpotIgnoresOtherButtons()
{
    QFETCH(int, button);

    Windows w;
    w.help()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    auto *display = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"));
    display->setText(kUntouched);
    // Presses three different hot spots, including Random inside the first step's frame, with the
    // non-left button. None of them may change the marker.
    for (const QPoint &p : {QPoint(741, 453), QPoint(273, 72), QPoint(470, 345)})
        pressOnMap(w.help(), p, Qt::MouseButton(button));
    QCOMPARE(display->text(), kUntouched);

    // The receiving window still answers a left press afterwards.
    pressOnMap(w.help(), QPoint(741, 453), Qt::LeftButton);
    QVERIFY(display->text().startsWith(QStringLiteral("<b>Hide Non-Vitals </b>")));
}

// The second press of a double click arrives as a double-click event, which
// the window hands to its press handler: the hot spot answers it too.
void TestWindows::hotSpotAnswersDoubleClick()
{
    Windows w;
    w.help()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    auto *display = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"));
    auto *spot = th::find<QLabel>(w.help(), QStringLiteral("labelQuit"));
    display->setText(kUntouched);
    // No press comes before the double-click here, so the text can only come from the window
    // handling the double-click event itself.
    spot->setAttribute(Qt::WA_UnderMouse, true);
    const QPoint centre = spot->rect().center();
    // The event carries local and global positions of the label's centre, and the left button as
    // both the button and the held buttons.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, centre, spot->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(spot, &dbl);
    spot->setAttribute(Qt::WA_UnderMouse, false);
    QVERIFY2(display->text().startsWith(QStringLiteral("<b>Quit  </b><br>")), qPrintable(display->text()));
}

void TestWindows::hotSpotTextsKeepTypographicApostrophe()
{
    Windows w;
    w.help()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    const auto *display = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"));
    // U+2019, the right single quotation mark, used as a typographic apostrophe.
    const QChar apostrophe(0x2019);
    // Presses Advanced Options, Start and Stop in turn. Each text must keep the curly apostrophe,
    // and none may contain the Unicode replacement character that badly decoded text would show.
    pressOnMap(w.help(), QPoint(754, 63), Qt::LeftButton);
    QVERIFY(display->text().contains(QStringLiteral("keyboard") + apostrophe + QStringLiteral("s colors")));
    pressOnMap(w.help(), QPoint(390, 76), Qt::LeftButton);
    QVERIFY(display->text().contains(QStringLiteral("Bar") + apostrophe + QStringLiteral("s Animation")));
    pressOnMap(w.help(), QPoint(438, 76), Qt::LeftButton);
    QVERIFY(display->text().contains(QStringLiteral("Bar") + apostrophe + QStringLiteral("s Animation")));
    QVERIFY(!display->text().contains(QChar(QChar::ReplacementCharacter)));
}

void TestWindows::hotSpotTextSurvivesHiding()
{
    Windows w;
    auto *open = th::find<QAbstractButton>(w.opening, QStringLiteral("openInstructions"));
    // Opened through the start screen's button, so the position and text compared later come from
    // the path a learner takes.
    open->click();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    pressOnMap(w.help(), QPoint(817, 293), Qt::LeftButton);
    const QString shown = th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"))->text();
    QVERIFY(shown.startsWith(QStringLiteral("<b>A Key's Map </b>")));
    // The window's position before closing. Reopening it must neither re-centre nor move it.
    const QPoint position = w.help()->pos();

    th::find<QAbstractButton>(w.help(), QStringLiteral("mgExitButton"))->click();
    QVERIFY(!w.help()->isVisible());
    open->click();
    QVERIFY(w.help()->isVisible());
    // Closing with Close Window hides the window without rebuilding it, so the display keeps the
    // last hot spot's text.
    QCOMPARE(th::find<QLabel>(w.help(), QStringLiteral("mgDisplay"))->text(), shown);
    QCOMPARE(w.help()->pos(), position);
}

void TestWindows::linksAreOurHttpsAddresses()
{
    Windows w;
    int links = 0;
    // all() makes every window, so each label of all five is checked.
    for (QMainWindow *win : w.all()) {
        for (QLabel *label : win->findChildren<QLabel *>()) {
            const QStringList targets = linkTargets(label->text());
            // Any label carrying a link must open it itself through the desktop, not leave it to a
            // handler.
            if (!targets.isEmpty())
                QVERIFY2(label->openExternalLinks(), qPrintable(label->objectName()));
            for (const QString &target : targets) {
                const QUrl url(target);
                QCOMPARE(url.scheme(), QStringLiteral("https"));
                // The host must end in ".example", which rules out any address outside that
                // domain.
                QVERIFY2(url.host().endsWith(QLatin1String(".example")), qPrintable(target));
                ++links;
            }
            // Tool tips may name a site but must never contain a link.
            QVERIFY(linkTargets(label->toolTip()).isEmpty());
            // Only the outside links of the links window name their site in a tool tip.
            const bool outsideLink = win == w.links() && !targets.isEmpty();
            // A label has a tool tip exactly when it is a link in the links window. A linked label
            // elsewhere, or an unlinked label in the links window, must have none.
            QVERIFY2(label->toolTip().isEmpty() != outsideLink, qPrintable(label->objectName()));
        }
    }
    // "Demonstration Videos", the credits' web site and the eight outside links.
    QCOMPARE(links, 10);
}

void TestWindows::demonstrationVideosOpensOneAddress_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("opened");

    // The logo sits beside the Demonstration Videos link but carries none, so clicking it opens
    // nothing.
    QTest::newRow("Demonstration Videos") << "openingWindow" << "label" << 1;
    QTest::newRow("video-site logo") << "openingWindow" << "label_2" << 0;
    QTest::newRow("credits web site") << "aboutWindow" << "label_4" << 1;
    QTest::newRow("contact line") << "aboutWindow" << "label_3" << 0;
}

void TestWindows::demonstrationVideosOpensOneAddress()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, opened);

    Windows w;
    QMainWindow *win = w.byName(window);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    UrlRecorder recorder;
    // Sends both https and http links to the recorder instead of the desktop. The slot name "open"
    // must match UrlRecorder's slot.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");

    // Click across the label until something is opened (the link's place
    // depends on the fonts at hand).
    auto *l = th::find<QLabel>(win, label);
    // Clicks every third pixel, row by row, starting 2 pixels in, and stops at the first opened
    // URL. A label with no link gets a full scan and must open nothing.
    for (int y = 2; y < l->height() && recorder.opened.isEmpty(); y += 3)
        for (int x = 2; x < l->width() && recorder.opened.isEmpty(); x += 3)
            QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));

    // Handlers are removed before any comparison, because a failing QCOMPARE returns early and
    // would leave the handlers pointing at a recorder about to be destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(recorder.opened.size(), opened);
    if (opened)
        QCOMPARE(recorder.opened.first().toString(), linkTargets(l->text()).value(0));
}

void TestWindows::navigation_data()
{
    // Each click is written "window/button". The window is looked up by name, and is made first if
    // it does not exist yet.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<int>("mainWindowOpened");

    const QString so = QStringLiteral("openingWindow");
    QTest::newRow("launch") << QStringList{} << QStringList{so} << 0;
    QTest::newRow("Instructions") << QStringList{"openingWindow/openInstructions"}
                                  << QStringList{so, "instructions"} << 0;
    QTest::newRow("Self-Explore") << QStringList{"openingWindow/owInstructionsForSE"}
                                  << QStringList{so, "selfExplore"} << 0;
    QTest::newRow("About") << QStringList{"openingWindow/owAboutButton"} << QStringList{so, "aboutWindow"} << 0;
    QTest::newRow("Explore the World is disabled") << QStringList{"openingWindow/owExploreTheWorld"}
                                                   << QStringList{so} << 0;
    // Start hides the start screen and opens the main window once. After Exit nothing is visible
    // and the main window was never opened.
    QTest::newRow("Start") << QStringList{"openingWindow/startLearnRussianTyping"} << QStringList{} << 1;
    QTest::newRow("Exit") << QStringList{"openingWindow/owExitPushButton"} << QStringList{} << 0;
    QTest::newRow("help Close Window leaves the start screen")
        << QStringList{"openingWindow/openInstructions", "instructions/mgExitButton"} << QStringList{so} << 0;
    QTest::newRow("self-explore Close Window")
        << QStringList{"openingWindow/owInstructionsForSE", "selfExplore/seExitbutton"} << QStringList{so} << 0;
    QTest::newRow("credits Close Window")
        << QStringList{"openingWindow/owAboutButton", "aboutWindow/awExitButton"} << QStringList{so} << 0;
    // The links window is made by the lookup and never shown. Its Close Window still leaves the
    // start screen showing.
    QTest::newRow("links Close Window") << QStringList{"exploreWorld/etwExitButton"} << QStringList{so} << 0;
    // Exit closes the start screen while the credits stay open. Closing the credits then brings
    // the start screen back.
    QTest::newRow("Close Window brings back a closed start screen")
        << QStringList{"openingWindow/owAboutButton", "openingWindow/owExitPushButton", "aboutWindow/awExitButton"}
        << QStringList{so} << 0;
    QTest::newRow("help stays open beside the others")
        << QStringList{"openingWindow/openInstructions", "openingWindow/owAboutButton"}
        << QStringList{so, "instructions", "aboutWindow"} << 0;
}

void TestWindows::navigation()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, visible);
    QFETCH(int, mainWindowOpened);

    Windows w;
    // Clicks run in table order. A later click may depend on a window an earlier one opened.
    for (const QString &path : clicks) {
        const QStringList parts = path.split(QLatin1Char('/'));
        auto *button = th::find<QAbstractButton>(w.byName(parts.at(0)), parts.at(1));
        QVERIFY(button);
        button->click();
    }
    // The comparison is order-sensitive and follows visible()'s fixed window order, not the order
    // of the clicks.
    QCOMPARE(w.visible(), visible);
    QCOMPARE(w.host->openCalls, mainWindowOpened);
    // The hidden host becomes visible only through openQuorvane, so its visibility must match
    // whether Start was clicked.
    QCOMPARE(w.host->isVisible(), mainWindowOpened > 0);
    // Wiring mistakes must not slip by as runtime warnings; all recorded connect warnings are
    // printed if any appear.
    QVERIFY2(th::connectWarnings().isEmpty(), qPrintable(th::connectWarnings().join(QLatin1Char('\n'))));
}

// Each button's connections run in the order they were made; the table is
// what the learner's click does, step by step.
void TestWindows::connectionOrder_data()
{
    QTest::addColumn<QString>("openFirst");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("Instructions") << "" << "openingWindow/openInstructions"
                                  << QStringList{"instructions show", "openingWindow z", "instructions z"};
    QTest::newRow("Self-Explore") << "" << "openingWindow/owInstructionsForSE"
                                  << QStringList{"selfExplore show", "openingWindow z", "selfExplore z"};
    QTest::newRow("Explore the World") << "" << "openingWindow/owExploreTheWorld"
                                       << QStringList{"exploreWorld show", "openingWindow z", "exploreWorld z"};
    QTest::newRow("About") << "" << "openingWindow/owAboutButton"
                           << QStringList{"aboutWindow show", "openingWindow z", "aboutWindow z"};
    QTest::newRow("Start") << "" << "openingWindow/startLearnRussianTyping"
                           << QStringList{"quorvane show", "openingWindow close", "openingWindow hide"};
    QTest::newRow("Exit") << "" << "openingWindow/owExitPushButton"
                          << QStringList{"openingWindow close", "openingWindow hide"};
    // The help window's own button leaves the start screen alone.
    QTest::newRow("help Close Window") << "instructions" << "instructions/mgExitButton"
                                       << QStringList{"instructions hide"};
    // The other three Close Window buttons hide their window, then hide and show the start screen
    // again.
    QTest::newRow("self-explore Close Window")
        << "selfExplore" << "selfExplore/seExitbutton"
        << QStringList{"selfExplore hide", "openingWindow hide", "openingWindow show"};
    QTest::newRow("links Close Window")
        << "exploreWorld" << "exploreWorld/etwExitButton"
        << QStringList{"exploreWorld hide", "openingWindow hide", "openingWindow show"};
    QTest::newRow("credits Close Window")
        << "aboutWindow" << "aboutWindow/awExitButton"
        << QStringList{"aboutWindow hide", "openingWindow hide", "openingWindow show"};
}

void TestWindows::connectionOrder()
{
    QFETCH(QString, openFirst);
    QFETCH(QString, button);
    QFETCH(QStringList, events);

    Windows w;
    // The name lets the host's show appear in the log as "quorvane show", as the Start row
    // expects.
    w.host->setObjectName(QStringLiteral("quorvane"));
    if (!openFirst.isEmpty())
        w.byName(openFirst)->show();
    wsteps::WindowSteps log;

    const QStringList parts = button.split(QLatin1Char('/'));
    auto *b = th::find<QAbstractButton>(w.byName(parts.at(0)), parts.at(1));
    // "Explore the World" is out of the learner's reach, but wired all the same.
    b->setEnabled(true);
    b->click();
    QCOMPARE(log.steps, events);
    QVERIFY2(th::connectWarnings().isEmpty(), qPrintable(th::connectWarnings().join(QLatin1Char('\n'))));
}

// Plain texts whose blanks and line breaks are part of them.
void TestWindows::formTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

    // The blanks and blank lines are laid out as part of these texts; any trimming would change
    // the comparison.
    QTest::newRow("help left margin") << "instructions/label" << "Click\n\n  Black\n\n    Frame";
    QTest::newRow("help right margin") << "instructions/label_2" << "   Details\n\n  Given  \n\nBelow";
    QTest::newRow("help radio button") << "instructions/radioButton" << "RadioButton";
    QTest::newRow("credits contact line") << "aboutWindow/label_3" << "Contact information at ";
    QTest::newRow("links heading Color") << "exploreWorld/label_10" << "Color";
    QTest::newRow("links heading Learn Russian") << "exploreWorld/label_7" << "Learn Russian";
    QTest::newRow("links heading Translator") << "exploreWorld/label_6" << "Translator";
    QTest::newRow("links heading Other") << "exploreWorld/label_8" << "Other";
    QTest::newRow("links backdrop") << "exploreWorld/label_4" << "";
    QTest::newRow("start screen backdrop") << "openingWindow/label_3" << "";
}

void TestWindows::formTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, text);

    Windows w;
    const QStringList parts = path.split(QLatin1Char('/'));
    QWidget *widget = th::find<QWidget>(w.byName(parts.at(0)), parts.at(1));
    // Each path names either a label or a button, whose text is compared the same way.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(widget)->text(), text);
}

// Rich texts read paragraph by paragraph, trailing blanks and typographic
// quotation marks included.
void TestWindows::richTextParagraphs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("toolTip");
    QTest::addColumn<QStringList>("lines");

    // Mission statement of the credits window. It checks paragraph breaks, trailing blanks and the
    // U+201C/U+201D quotation marks around the quote.
    QTest::newRow("credits mission statement")
        << "aboutWindow/label_6" << false
        << QStringList{"Strovic-Typing: Russian is an educational software program in a series of ",
                       "programs teaching the keyboard in different languages.   ", "", "Mission Statement",
                       QString::fromUtf8("\u201cYou spent a long time learning how to read, write, and speak "
                                         "another language, "),
                       QString::fromUtf8("now learn how to type it.\u201d ")};
    QTest::newRow("links introduction")
        << "exploreWorld/label" << false
        << QStringList{"These are links to the Internet to learn more about color matching, Russian, language ",
                       "translators, how to change your computers language on text editors.", ""};
    QTest::newRow("links pronunciation") << "exploreWorld/promptx_4" << false
                                         << QStringList{"Russian Letter Pronunciation (use chrome)"};
    QTest::newRow("links stickers") << "exploreWorld/label_9" << false << QStringList{"Keyboard stickers"};
    QTest::newRow("start screen videos") << "openingWindow/label" << false << QStringList{"Demonstration Videos"};
}

void TestWindows::richTextParagraphs()
{
    QFETCH(QString, path);
    QFETCH(bool, toolTip);
    QFETCH(QStringList, lines);

    Windows w;
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto *label = th::find<QLabel>(w.byName(parts.at(0)), parts.at(1));
    // Compares paragraph by paragraph after HTML parsing, so markup differences that do not change
    // the text do not matter.
    QCOMPARE(paragraphs(toolTip ? label->toolTip() : label->text()), lines);
}

// Style sheets where a blank, a line break or a missing blank is part of the text.
void TestWindows::styleSheets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sheet");

    // Used by both start-screen title labels, with its leading line break.
    const QString titleSheet = QStringLiteral("\nfont: 14pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);");
    // The start screen window itself has an empty style sheet.
    QTest::newRow("start screen window") << "openingWindow" << "";
    QTest::newRow("start screen title") << "openingWindow/label_4" << titleSheet;
    QTest::newRow("start screen Russian") << "openingWindow/label_5" << titleSheet;
    QTest::newRow("start screen backdrop") << "openingWindow/label_3" << "background-color: rgb(255, 255, 255);";
    QTest::newRow("start screen About") << "openingWindow/owAboutButton" << "font: 10pt \"MS Shell Dlg 2\";";
    QTest::newRow("start screen Start") << "openingWindow/startLearnRussianTyping" << "font: 14pt \"MS Shell Dlg 2\";";
    QTest::newRow("start screen logo") << "openingWindow/label_2" << "font: 12pt \"MS Shell Dlg 2\";";
    QTest::newRow("help tabs") << "instructions/tabWidget"
                               << "font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);\n\n\n\n\n ";
    QTest::newRow("help display") << "instructions/mgDisplay"
                                  << "border-color: rgb(0, 0, 0);\nborder-width: 2px;\nborder-style: solid;\n\nfont: "
                                     "12pt \"MS Shell Dlg 2\";";
    QTest::newRow("help left margin") << "instructions/label" << "font-weight: bold;";
    QTest::newRow("help right margin") << "instructions/label_2"
                                       << "\nfont: 12pt \"MS Shell Dlg 2\";\n\nfont-weight: bold;";
    QTest::newRow("help radio button") << "instructions/radioButton" << "";
    QTest::newRow("help Close Window") << "instructions/mgExitButton" << "font: 10pt \"MS Shell Dlg 2\";";
    // The credits button's sheet has no blank after "font:", unlike the other Close Window
    // buttons.
    QTest::newRow("credits Close Window, no blank") << "aboutWindow/awExitButton" << "font:10pt \"MS Shell Dlg 2\";";
    QTest::newRow("credits contact line") << "aboutWindow/label_3"
                                          << "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";";
    QTest::newRow("credits text") << "aboutWindow/label_6" << "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
    QTest::newRow("links heading") << "exploreWorld/label_7" << "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";";
    QTest::newRow("links link") << "exploreWorld/label_11" << "font: 11pt \"MS Shell Dlg 2\";";
    QTest::newRow("links introduction") << "exploreWorld/label"
                                        << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
    QTest::newRow("self-explore page") << "selfExplore/textEdit"
                                       << "border-color: transparent;\nborder-style: solid;\nborder-width:1px;";
}

void TestWindows::styleSheets()
{
    QFETCH(QString, path);
    QFETCH(QString, sheet);

    Windows w;
    const QStringList parts = path.split(QLatin1Char('/'));
    // A path with no "/" names a whole window, and its own style sheet is compared.
    QWidget *widget = parts.size() == 1 ? w.byName(path) : th::find<QWidget>(w.byName(parts.at(0)), parts.at(1));
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), sheet);
}

// The 41 frames of the Map page: textless labels with one of three frame
// sheets that render alike, nothing else set on them.
void TestWindows::hotSpotFrames()
{
    // The plain frame sheet. Some frames have it followed by extra line breaks, which the table
    // below tells apart.
    const QString a = QStringLiteral("border-color: black;\nborder-width: 2px;\nborder-style: solid;");
    const QStringList withOneBreak{"everything", "numberLine", "various", "consonants",
                                   "consonants_2", "various_2", "numberLine_2"};
    Windows w;
    QWidget *page = th::find<QWidget>(w.help(), QStringLiteral("tab_5"));
    QStringList frames;
    // Only the page's direct children are visited, so labels nested inside other widgets are not
    // counted.
    for (QLabel *label : page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = label->objectName();
        // The picture, the display and the two margin labels are not frames and are skipped.
        if (name == QLatin1String("map") || name == QLatin1String("mgDisplay") || name == QLatin1String("label")
            || name == QLatin1String("label_2"))
            continue;
        frames << name;
        // Three cases: labelCurrentGame adds "\n\n ", the seven names in withOneBreak add one
        // "\n", and every other frame has the plain sheet.
        const QString expected = name == QLatin1String("labelCurrentGame") ? a + QStringLiteral("\n\n ")
                                 : withOneBreak.contains(name)            ? a + QStringLiteral("\n")
                                                                          : a;
        QCOMPARE(label->styleSheet(), expected);
        QVERIFY2(label->text().isEmpty(), qPrintable(name));
        QVERIFY2(label->toolTip().isEmpty(), qPrintable(name));
        // Frames do not track the mouse, so they react to presses only and not to hovering.
        QVERIFY2(!label->hasMouseTracking(), qPrintable(name));
    }
    // Exactly 41 frames. An added or removed frame on the Map page fails here.
    QCOMPARE(frames.size(), 41);
}

void TestWindows::startScreenGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("About") << "owAboutButton" << QRect(134, 474, 91, 41);
    QTest::newRow("Self-Explore") << "owInstructionsForSE" << QRect(80, 382, 521, 51);
    QTest::newRow("Exit") << "owExitPushButton" << QRect(472, 474, 91, 41);
    QTest::newRow("Start") << "startLearnRussianTyping" << QRect(80, 188, 521, 51);
    QTest::newRow("Instructions") << "openInstructions" << QRect(80, 286, 521, 51);
    // x 1880 places this button beyond the 700-pixel width of the start screen, out of view.
    QTest::newRow("Explore the World") << "owExploreTheWorld" << QRect(1880, 304, 521, 51);
    // The backdrop starts slightly outside the central widget and reaches past it on every side.
    QTest::newRow("backdrop") << "label_3" << QRect(2, -4, 785, 603);
    QTest::newRow("title") << "label_4" << QRect(44, 10, 351, 69);
    QTest::newRow("Russian") << "label_5" << QRect(368, 70, 207, 61);
    QTest::newRow("video-site logo") << "label_2" << QRect(246, 474, 41, 41);
    QTest::newRow("Demonstration Videos") << "label" << QRect(290, 474, 169, 41);
}

void TestWindows::startScreenGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    Windows w;
    // Geometry is relative to each widget's parent, so these are positions within the start
    // screen's form.
    QCOMPARE(th::find<QWidget>(w.opening, name)->geometry(), geometry);
}

// Bottom first: the white backdrop under everything, the title over the
// word Russian where they touch, the link on top.
void TestWindows::startScreenStacking()
{
    Windows w;
    QStringList stack;
    // Qt keeps sibling widgets in children() in stacking order, from bottom to top. Non-widget
    // children are skipped.
    for (const QObject *child : w.opening->centralWidget()->children())
        if (child->isWidgetType())
            stack << child->objectName();
    QCOMPARE(stack, (QStringList{"label_3", "label_5", "label_4", "owAboutButton", "owInstructionsForSE",
                                 "owExitPushButton", "startLearnRussianTyping", "openInstructions",
                                 "owExploreTheWorld", "label_2", "label"}));
}

void TestWindows::textsGoThroughEachWindowsContext()
{
    RecordingTranslator translator;
    // Installed before any window is made, so every form's retranslation passes through it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    {
        // The inner block deletes the windows before the translator is removed, so no window
        // outlives the translator it was built with.
        Windows w;
        w.all();
    }
    QCoreApplication::removeTranslator(&translator);

    // A sample from each of the five forms, each text under the context of its own window's class
    // name.
    const QList<QPair<QString, QString>> expected{
        {"openingWindow", "Strovic-Typing: Russian"}, {"openingWindow", "Start"},
        {"openingWindow", "Explore the World"},       {"instructions", "MainWindow"},
        {"instructions", "Close Window"},             {"instructions", "Map"},
        {"instructions", "After the Game"},           {"instructions", "RadioButton"},
        {"selfExplore", "MainWindow"},                {"selfExplore", "Close Window"},
        {"exploreWorld", "Close Window"},             {"exploreWorld", "Learn Russian"},
        {"aboutWindow", "Close Window"},              {"aboutWindow", "Contact information at "},
    };
    for (const auto &text : expected)
        QVERIFY2(translator.asked.contains(text), qPrintable(text.first + QStringLiteral(": ") + text.second));
    for (const auto &text : qAsConst(translator.asked)) {
        // Contexts starting with Q belong to Qt's own classes. Only the forms' texts are held to
        // the rules below.
        if (text.first.startsWith(QLatin1Char('Q')))
            continue; // the toolkit's own questions, such as the layout direction
        // Empty texts are set without the translation function.
        QVERIFY2(!text.second.isEmpty(), qPrintable(text.first));
        // Every text a form asks to translate must use one of the five window contexts, never
        // another window's.
        QVERIFY2(QStringList({"openingWindow", "instructions", "selfExplore", "exploreWorld", "aboutWindow"})
                     .contains(text.first),
                 qPrintable(text.first));
    }
}

void TestWindows::startShowsMainWindowBeforeClosingStartScreen()
{
    Windows w;
    w.opening->findChild<QAbstractButton *>(QStringLiteral("startLearnRussianTyping"))->click();
    QCOMPARE(w.host->openCalls, 1);
    // The start screen was still visible when openQuorvane ran, which proves the main window opens
    // before the start screen closes.
    QVERIFY(w.host->startScreenVisibleWhenOpened);
    QVERIFY(!w.opening->isVisible());
}

void TestWindows::informationWindowCloseKeepsProgram_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byWindowManager");
    QTest::addColumn<bool>("ends");

    // Ten rows: each of the five windows, closed once by close() and once by a close event sent as
    // the window manager would send it.
    for (bool wm : {false, true}) {
        const char *how = wm ? " by the window manager" : " by close()";
        for (const char *name : {"instructions", "selfExplore", "exploreWorld", "aboutWindow"})
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QString::fromLatin1(how))) << name << wm << false;
        QTest::newRow(qPrintable(QStringLiteral("start screen") + QString::fromLatin1(how)))
            << "openingWindow" << wm << true;
    }
}

void TestWindows::informationWindowCloseKeepsProgram()
{
    QFETCH(QString, window);
    QFETCH(bool, byWindowManager);
    QFETCH(bool, ends);

    Windows w;
    QMainWindow *win = w.byName(window);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    // Counts the application's lastWindowClosed signal. It should fire only when the start screen
    // is closed.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // The program ends through the event loop, so the close has to happen
    // inside a running one; the loop is left either way afterwards.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            if (byWindowManager) {
                QCloseEvent close;
                // Sends the close event to the native window handle, not to the widget, as a close
                // request from the window manager would arrive.
                QCoreApplication::sendEvent(win->windowHandle(), &close);
            } else {
                win->close();
            }
            // Queued, so the loop quits only after the events caused by the close have been
            // handled.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Runs the loop that the queued lambda needs, and returns once quit is processed.
    QCoreApplication::exec();
    // Nothing left over from this loop may end the next one early.
    QCoreApplication::sendPostedEvents();

    QVERIFY(!win->isVisible());
    QCOMPARE(lastClosed.count(), ends ? 1 : 0);
    // Closing an information window leaves the start screen showing; closing the start screen
    // hides it.
    QCOMPARE(w.opening->isVisible(), window != QLatin1String("openingWindow"));
}


// On the 800 x 600 test screen: a window that fits is centred; one wider or
// taller than the screen keeps its left or top edge on the screen's.
void TestWindows::centringKeepsTheCornerOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("fits") << QSize(400, 300) << QPoint(200, 150);
    QTest::newRow("screen-sized") << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("too wide") << QSize(1000, 500) << QPoint(0, 50);
    QTest::newRow("too tall") << QSize(600, 700) << QPoint(100, 0);
    QTest::newRow("too large, the main window") << QSize(1211, 695) << QPoint(0, 0);
}

void TestWindows::centringKeepsTheCornerOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    // Guards the premise of the table. On any other screen size the expected places would not
    // hold.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    QWidget window;
    window.setFixedSize(size);
    // Moved off-screen first, so an unchanged position could never pass by accident.
    window.move(-300, -200);
    // For example, 400 x 300 gives ((800 - 400) / 2, (600 - 300) / 2) = (200, 150). 1000 x 500
    // would give x = -100, clamped to 0, with y = 50.
    strovic::centerOnScreen(&window);
    QCOMPARE(window.pos(), place);
}

// The windows centre themselves as they are built, before any frame is
// known: the help window is wider and taller than the test screen and keeps
// its title bar on it.
void TestWindows::windowsOpenOnScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("place");
    // The places follow from each window's size on the 800 x 600 screen. Start screen 700 x 551
    // gives (50, 24) with integer halving. Links 639 x 368 gives (80, 116). Credits 543 x 331
    // gives (128, 134). Help at 950 x 687 is larger in both directions and gets (0, 0).
    QTest::newRow("start screen") << "openingWindow" << QPoint(50, 24);
    QTest::newRow("help") << "instructions" << QPoint(0, 0);
    QTest::newRow("self-explore") << "selfExplore" << QPoint(49, 32);
    QTest::newRow("links") << "exploreWorld" << QPoint(80, 116);
    QTest::newRow("credits") << "aboutWindow" << QPoint(128, 134);
}

void TestWindows::windowsOpenOnScreen()
{
    QFETCH(QString, window);
    QFETCH(QPoint, place);
    Windows w;
    // The frame's corner: the start screen is shown at once, and its frame
    // then surrounds the place it was given.
    QCOMPARE(w.byName(window)->pos(), place);
}

// Host, UrlRecorder and TestWindows use Q_OBJECT inside this .cpp file, so the moc output is
// included at its end.
STROVIC_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
