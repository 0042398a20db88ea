// The real program under its own X server: the splash screen with the title
// picture, the harness's own abilities (find a window, real pointer events,
// screenshots, the exit status), and arguments that change nothing.

#include "e2e.h"
#include "harness.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>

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
