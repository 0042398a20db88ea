// The real program under its own X server: the splash screen with the title
// picture, the start screen's first frame on screen before the program
// turns to its events, the harness's own abilities (find a window, real
// pointer events, screenshots, the exit status), and arguments that change
// nothing.

#include "e2e.h"
#include "harness.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>

// Xlib last: its macros (None, Bool, Status...) would clash with the
// toolkit's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

namespace {
// Share of sampled pixels of `shot` that match `expected` (same size) within a
// small tolerance per channel, leaving out what `covered` hides (the start
// screen opens over the splash while it is still up). Only the lettering is
// sampled: the picture is mostly black, and so is a window not yet painted.
double matchRatio(const QImage &shot, const QImage &expected, const QRegion &covered = QRegion())
{
    if (shot.size() != expected.size())
        return 0.0;
    int same = 0;
    int total = 0;
    for (int y = 0; y < expected.height(); y += 7) {
        for (int x = 0; x < expected.width(); x += 7) {
            if (covered.contains(QPoint(x, y)))
                continue;
            const QColor a = shot.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            if (b.lightness() < 60)
                continue;
            ++total;
            if (qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24)
                ++same;
        }
    }
    return total > 100 ? double(same) / total : 0.0;
}

// The program's visible windows (every one on the session's display that
// has a class: Qt gives each of its windows one, the root window has none)
// by id, with where they lie, from one xdotool run. The splash is up for
// about a second, so each look at it must be quick: an xdotool run per
// window takes that long on a busy machine.
QHash<QString, QRect> shownWindows(e2e::Session &s)
{
    QString out;
    s.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("."),
               QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QStringLiteral("%@")},
              &out);
    QHash<QString, QRect> shown;
    QString id;
    QRect r;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (key == QLatin1String("WINDOW"))
            id = value;
        else if (key == QLatin1String("X"))
            r.moveLeft(value.toInt());
        else if (key == QLatin1String("Y"))
            r.moveTop(value.toInt());
        else if (key == QLatin1String("WIDTH"))
            r.setWidth(value.toInt());
        else if (key == QLatin1String("HEIGHT")) {
            r.setHeight(value.toInt());
            shown.insert(id, r);
        }
    }
    return shown;
}

// The parts of window `id` that the program's other windows cover, in the
// window's own coordinates.
QRegion coveredByOthers(const QHash<QString, QRect> &shown, const QString &id)
{
    const QRect own = shown.value(id);
    QRegion covered;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.key() != id)
            covered += it.value().translated(-own.topLeft());
    }
    return covered;
}

QString splashWindow(e2e::Session &s, const QSize &size)
{
    const QHash<QString, QRect> shown = shownWindows(s);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value().size() == size)
            return it.key();
    }
    return QString();
}

// Share of the title picture that window `id` shows now (0 when it is not
// shown).
double titleShown(e2e::Session &s, const QString &id, const QImage &title)
{
    const QHash<QString, QRect> shown = shownWindows(s);
    if (!shown.contains(id))
        return 0.0;
    const QImage shot = s.screenshot().copy(shown.value(id)).convertToFormat(QImage::Format_RGB32);
    return matchRatio(shot, title, coveredByOthers(shown, id));
}
// Watches the program's windows come up through an X connection of its own,
// and tells when the program turns to its events for the first time.
//
// The start screen is shown, and its first frame handed to the X server,
// while the main window is still being built; the program handles no event
// until that is done. So a ping (the window manager's _NET_WM_PING, which
// the toolkit answers as soon as it handles it) is kept waiting at the
// splash screen from the moment it shows: the splash has had its paint
// then, and the program leaves its events alone until the main window is
// built. The ping that is waiting when the start screen is mapped reached
// the program before the start screen's first expose, so the toolkit
// answers it before it serves that expose. The server keeps the order of
// what it does, and a connection receives events and replies in that
// order: a picture of the screen followed by a round trip that brings no
// answer was taken before the program had served any expose.
class StartupWatch
{
public:
    explicit StartupWatch(const QString &display)
        : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
    {
        if (!m_display)
            return;
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_ping = XInternAtom(m_display, "_NET_WM_PING", False);
        // The toolkit sends its answer to a ping to the root window for
        // those who select its structure.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask | StructureNotifyMask);
        XSync(m_display, False);
    }
    ~StartupWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    StartupWatch(const StartupWatch &) = delete;
    StartupWatch &operator=(const StartupWatch &) = delete;

    bool ok() const { return m_display; }
    // Set once the start screen is mapped with a ping waiting before it.
    bool startScreenMapped() const { return !m_startArea.isNull(); }
    QRect startScreenArea() const { return m_startArea; }
    // The ping that was waiting when the start screen was mapped has been
    // answered: the program has turned to its events.
    bool answered() const { return m_answered; }
    // Why this launch cannot tell (the start screen came up before a ping
    // was waiting); empty while it can.
    QString inconclusive() const { return m_inconclusive; }
    QString describe() const
    {
        if (!m_inconclusive.isEmpty())
            return m_inconclusive;
        if (m_splash == 0)
            return QStringLiteral("no splash screen yet");
        if (!startScreenMapped())
            return QStringLiteral("splash screen up, %1 pings answered, no start screen yet").arg(m_nextPing - 1);
        return m_answered ? QStringLiteral("start screen up, the program answers its events")
                          : QStringLiteral("start screen up, the program not at its events yet");
    }

    // Handles the events that have come in; after a round trip first when
    // `roundTrip`, so that every event the server sent before it is among
    // them.
    void handleEvents(bool roundTrip)
    {
        if (roundTrip)
            XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event);
        }
    }
    // Waits up to `ms` for an event to come in, then handles what has.
    void handleEventsWithin(int ms)
    {
        if (XPending(m_display) == 0) {
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, ms);
        }
        handleEvents(false);
    }

private:
    void handle(XEvent &event)
    {
        switch (event.type) {
        case CreateNotify:
            // The splash screen has the title picture's size.
            if (m_splash == 0 && event.xcreatewindow.width == 1185 && event.xcreatewindow.height == 216)
                m_splash = event.xcreatewindow.window;
            break;
        case MapNotify:
            if (event.xmap.window == m_splash && m_nextPing == 0)
                sendPing();
            else if (m_splash != 0 && event.xmap.window != m_splash && !startScreenMapped()
                     && isStartScreen(event.xmap.window))
                startScreenMappedAt(event.xmap.window, event.xmap.serial);
            break;
        case ClientMessage:
            if (event.xclient.message_type == m_protocols && Atom(event.xclient.data.l[0]) == m_ping
                && event.xclient.data.l[1] == m_waitingPing) {
                if (startScreenMapped())
                    m_answered = true;
                else
                    sendPing();
            }
            break;
        default:
            break;
        }
    }

    bool isStartScreen(Window window)
    {
        char *name = nullptr;
        const bool named = XFetchName(m_display, window, &name) && name;
        const bool start = named && QString::fromUtf8(name) == QLatin1String("Strovic-Typing: Russian");
        if (name)
            XFree(name);
        return start;
    }

    // A ping is waiting before the start screen's expose when the server
    // handled it before the map (the map's event carries the number of the
    // last request of this connection handled by then) and its answer has
    // not come yet.
    void startScreenMappedAt(Window window, unsigned long serial)
    {
        if (m_waitingPing < 0 || serial < m_waitingSerial) {
            m_inconclusive = QStringLiteral("the start screen was mapped before a ping was waiting for the program");
            return;
        }
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes)) {
            m_inconclusive = QStringLiteral("the start screen went before it could be looked at");
            return;
        }
        m_startArea = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }

    void sendPing()
    {
        XEvent ping{};
        ping.xclient.type = ClientMessage;
        ping.xclient.window = m_splash;
        ping.xclient.message_type = m_protocols;
        ping.xclient.format = 32;
        ping.xclient.data.l[0] = long(m_ping);
        ping.xclient.data.l[1] = m_nextPing;
        ping.xclient.data.l[2] = long(m_splash);
        m_waitingSerial = NextRequest(m_display);
        m_waitingPing = m_nextPing++;
        XSendEvent(m_display, m_splash, False, NoEventMask, &ping);
        XFlush(m_display);
    }

    Display *m_display = nullptr;
    Atom m_protocols = 0;
    Atom m_ping = 0;
    Window m_splash = 0;
    long m_nextPing = 0;
    long m_waitingPing = -1;
    unsigned long m_waitingSerial = 0;
    QRect m_startArea;
    bool m_answered = false;
    QString m_inconclusive;
};

// Share of the pixels of `shot` within a small distance of `expected` (same
// size) in every channel: the lettering's anti-aliasing may come out a
// little differently from one paint to another, a frame of other pixels
// does not.
double sameShare(const QImage &shot, const QImage &expected)
{
    if (shot.isNull() || shot.size() != expected.size())
        return 0.0;
    const QImage a = shot.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            same += qAbs(qRed(rowA[x]) - qRed(rowB[x])) <= 24 && qAbs(qGreen(rowA[x]) - qGreen(rowB[x])) <= 24
                    && qAbs(qBlue(rowA[x]) - qBlue(rowB[x])) <= 24;
    }
    return double(same) / (qint64(a.width()) * a.height());
}

// What one launch showed of the start screen before the program turned to
// its events: the last picture of its window taken before, and the
// window's picture once the program has painted it itself.
struct FirstFrame {
    QString inconclusive;  // why this launch cannot tell
    QString failure;       // what went wrong otherwise
    QImage beforeEvents;   // null when no picture was taken in time
    QImage ownPaint;
    int pictures = 0;      // taken before the answer
};

FirstFrame watchFirstFrame(e2e::Session &session)
{
    FirstFrame frame;
    StartupWatch watch(session.display());
    if (!watch.ok()) {
        frame.failure = QStringLiteral("no X connection to ") + session.display();
        return frame;
    }
    // The pointer rests outside where the start screen opens, so that the
    // program's own paint shows no button under it.
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    if (!session.launch()) {
        frame.failure = QStringLiteral("the program did not start");
        return frame;
    }
    // The events are taken as they come, and once the start screen is
    // mapped, pictures as fast as they come until the answer: each one
    // followed by a round trip that brings no answer was taken before the
    // program served any expose. (The program is busy meanwhile building
    // the main window; nothing here waits for it but the answer.)
    const bool turned = session.waitUntil(QStringLiteral("the program to turn to its events"), [&](QString &seen) {
        QElapsedTimer burst;
        burst.start();
        while (burst.elapsed() < 1000 && !watch.answered() && watch.inconclusive().isEmpty()) {
            if (!watch.startScreenMapped()) {
                watch.handleEventsWithin(10);
                continue;
            }
            const QImage shot = session.screenshot(watch.startScreenArea());
            watch.handleEvents(true);
            if (watch.answered())
                break;
            frame.beforeEvents = shot;
            ++frame.pictures;
        }
        seen = watch.describe() + QStringLiteral(", %1 pictures").arg(frame.pictures);
        return watch.answered() || !watch.inconclusive().isEmpty();
    });
    if (!turned) {
        frame.failure = session.stallReport();
        return frame;
    }
    if (!watch.inconclusive().isEmpty()) {
        frame.inconclusive = watch.inconclusive();
        return frame;
    }
    // The program's own paint of the same window, once it is up and at rest.
    if (!session.waitForWidget(e2e::kStartButton) || !session.waitForSplashToGo()) {
        frame.failure = session.stallReport();
        return frame;
    }
    frame.ownPaint = session.screenshot(watch.startScreenArea());
    return frame;
}

} // namespace

class TestStartupE2E : public QObject
{
    Q_OBJECT
private slots:
    void splashShowsTheTitlePicture_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("arbitrary arguments") << QStringList{QStringLiteral("--style"), QStringLiteral("nonsense"),
                                                            QStringLiteral("-x"), QStringLiteral("файл.txt")};
    }

    void splashShowsTheTitlePicture()
    {
        QFETCH(QStringList, args);
        // What the splash shows: the title picture over the window's black.
        const QImage picture(QStringLiteral(":/new/prefix1/strovicTypingPelmor.png"));
        QImage title(picture.size(), QImage::Format_RGB32);
        title.fill(Qt::black);
        QPainter(&title).drawImage(0, 0, picture);
        QCOMPARE(title.size(), QSize(1185, 216));

        e2e::Session session;
        QVERIFY2(session.ok(), "Xvfb did not start");
        QVERIFY(session.launch(args));
        QString id;
        E2E_TRY_VERIFY(session, !(id = splashWindow(session, title.size())).isEmpty());
        // The window maps before its first paint lands: look again until it does.
        E2E_TRY_VERIFY(session, titleShown(session, id, title) > 0.9);
        // Centred on the screen, as a splash screen is.
        E2E_TRY_VERIFY(session, qAbs(session.windowGeometry(id).center().x() - 800) <= 2);
    }

    // The start screen shows its first frame as soon as it is mapped,
    // while the program still builds the main window: its window holds the
    // program's own picture of it before the program turns to its events
    // (and serves the window's first expose), not black, not what lay
    // under it.
    void startScreensFirstFrameComesBeforeItsEvents()
    {
        // A launch where the machine kept the watcher from looking in time
        // tells nothing; one where it looked and saw another picture fails.
        constexpr int kLaunches = 3;
        QStringList tries;
        for (int launch = 0; launch < kLaunches; ++launch) {
            e2e::Session session;
            QVERIFY2(session.ok(), "Xvfb did not start");
            const FirstFrame frame = watchFirstFrame(session);
            if (!frame.failure.isEmpty())
                QFAIL(qPrintable(frame.failure));
            if (!frame.inconclusive.isEmpty()) {
                tries << frame.inconclusive;
                continue;
            }
            if (frame.beforeEvents.isNull()) {
                tries << QStringLiteral("no picture was taken between the start screen's map and the program's "
                                        "turn to its events");
                continue;
            }
            const double same = sameShare(frame.beforeEvents, frame.ownPaint);
            if (same >= 0.98)
                return;
            tries << QStringLiteral("%1 of the pixels of the last of %2 pictures before the program turned to its "
                                    "events are as its own paint shows them (%3, own paint %4)")
                         .arg(same, 0, 'f', 3)
                         .arg(frame.pictures)
                         .arg(session.keep(QStringLiteral("first-frame-before-events"), frame.beforeEvents),
                              session.keep(QStringLiteral("first-frame-own-paint"), frame.ownPaint));
        }
        QFAIL(qPrintable(QStringLiteral("In %1 launches the start screen never showed its first frame before the "
                                        "program turned to its events:\n  ")
                             .arg(kLaunches)
                         + tries.join(QStringLiteral("\n  "))));
    }

    void aClickOnTheSplashClosesIt()
    {
        e2e::Session session;
        QVERIFY(session.ok());
        QVERIFY(session.launch());
        QString id;
        E2E_TRY_VERIFY(session, !(id = splashWindow(session, QSize(1185, 216))).isEmpty());
        const QRect g = session.windowGeometry(id);
        // The start screen appears centred over the middle of the splash, so
        // the click goes to the splash's left end, which nothing covers.
        QVERIFY(session.click(g.left() + 40, g.center().y()));
        E2E_TRY_VERIFY(session, !session.windows().contains(id));
    }

    void exitStatusIsReported()
    {
        e2e::Session session;
        QVERIFY(session.ok());
        QVERIFY(session.launch({QStringLiteral("-c"), QStringLiteral("exit 3")}, QStringLiteral("/bin/sh")));
        QCOMPARE(session.waitForExit(), 3);
    }
};

STROVIC_TEST_MAIN(TestStartupE2E)
#include "tst_startup_e2e.moc"
