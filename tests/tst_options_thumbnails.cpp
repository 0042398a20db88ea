// The small moving pictures of the option panels play only where the learner
// can see them: a movie in a closed panel, on a colour page that is not the
// current one, in a window not shown yet or minimised rests, and goes on
// from the frame it stopped at when it shows again.

#include "harness.h"
#include "openingwindow.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// Every label that shows one of the panels' moving pictures, by panel.
const char *const kThumbnails[] = {
    // colours, on the first five pages and the seventh
    "imgEnglish", "imgRussian", "imgEnglish_2", "imgRussian_2", "imgEnglish_3", "imgRussian_3",
    "imgEnglishHighlight", "imgRussianHighlight", "imgRussianAbc", "imgEnglishRainbow", "imgRussianRainbow",
    // keyboard
    "tnAngryE", "tnBirdsDancing", "tnButterfly", "tnExplode",
    // fonts
    "imgEnglish_5", "imgRussian_4",
    // photos
    "tnKittyWalk", "tnSheep", "tnSnow", "tnPulsingLight", "tnSnowFall", "tnRain", "tnSwirl1",
    // game play
    "imgRussianGp",
};

// The frames of butterfly1.gif, the "Butterfly" thumbnail.
constexpr int kButterflyFrames = 8;

QMovie *movieOf(quorvane &w, const char *name)
{
    auto *label = th::find<QLabel>(&w, QString::fromLatin1(name));
    return label ? label->movie() : nullptr;
}

// The thumbnails whose movies are running, in the order of kThumbnails.
QStringList running(quorvane &w)
{
    QStringList names;
    for (const char *name : kThumbnails) {
        QMovie *movie = movieOf(w, name);
        if (movie && movie->state() == QMovie::Running)
            names << QString::fromLatin1(name);
    }
    return names;
}

// The longest time between two frames of `movie` as it plays: its file's
// longest frame delay at the movie's speed. A wait for frames is sized to
// it, so that a movie that stands still fails the wait in seconds.
int framePeriodMs(QMovie *movie)
{
    QImageReader reader(movie->fileName());
    int longest = 0;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (reader.read().isNull())
            break;
        longest = qMax(longest, reader.nextImageDelay());
    }
    return qMax(1, longest * 100 / qMax(1, movie->speed()));
}

QString describeMovie(QMovie *movie)
{
    static const char *const states[] = {"not running", "paused", "running"};
    return QStringLiteral("%1 at frame %2 of %3")
        .arg(QLatin1String(states[movie->state()]))
        .arg(movie->currentFrameNumber())
        .arg(movie->frameCount());
}

// Waits until `frames`, a spy on the frame changes of the movie of label
// `name`, has seen `count` frames, as long as that many frames at the
// movie's pace may take (th::periodicPatienceMs). Empty when they came.
QString framesCame(const char *name, QMovie *movie, const QSignalSpy &frames, int count)
{
    const int period = framePeriodMs(movie);
    return th::waitUntil(
        QStringLiteral("%1 of %2 (one every %3 ms)")
            .arg(count == 1 ? QStringLiteral("a frame") : QStringLiteral("%1 frames").arg(count), QLatin1String(name))
            .arg(period),
        th::periodicPatienceMs(count, period), [&frames, count] { return frames.count() >= count; },
        [&frames, movie] { return QStringLiteral("%1 frames; %2").arg(frames.count()).arg(describeMovie(movie)); });
}

// Waits as long as a window-system event takes to arrive until the
// running thumbnails are `expected` (in the order of kThumbnails).
QString runningBecomes(quorvane &w, const QString &what, const QStringList &expected)
{
    return th::waitUntil(
        what, th::kEventPatienceMs, [&w, &expected] { return running(w) == expected; },
        [&w] { return QStringLiteral("running: (%1)").arg(running(w).join(QLatin1String(", "))); });
}

// Presses a menu button of the options: it opens its panel, or closes it
// when it is open.
void press(quorvane &w, const char *menuButton)
{
    if (auto *button = th::find<QPushButton>(&w, QString::fromLatin1(menuButton)))
        button->click();
}

// The main window on screen, every panel closed; null if it never came up.
std::unique_ptr<quorvane> shownWindow()
{
    auto w = th::makeMainWindow();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

} // namespace

class TestOptionsThumbnails : public QObject
{
    Q_OBJECT

private slots:
    // Until Start, and after it with the options closed, not one of the
    // pictures is in view, so none plays.
    void noneRunsUnseen()
    {
        auto w = th::makeMainWindow();
        QVERIFY(w->openingWin->isVisible());
        QVERIFY(!w->isVisible());
        for (const char *name : kThumbnails) {
            QMovie *movie = movieOf(*w, name);
            QVERIFY2(movie && movie->isValid(), name);
        }
        QCoreApplication::processEvents();
        TH_COMPARE_EACH(running(*w), QStringList());

        w->openQuorvane();
        w->openingWin->close();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        TH_COMPARE_EACH(running(*w), QStringList());
    }

    // Opening a panel (on a colour page) plays its pictures and no others;
    // closing it rests them again, paused where they were.
    void openPanelPlaysItsOwn_data()
    {
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("expected");
        const QByteArray colours = "menuColorMadness";
        QTest::newRow("colours, keys page") << colours << 0 << QStringList{"imgEnglish", "imgRussian"};
        QTest::newRow("colours, key press page") << colours << 1 << QStringList{"imgEnglish_2", "imgRussian_2"};
        QTest::newRow("colours, finished page") << colours << 2 << QStringList{"imgEnglish_3", "imgRussian_3"};
        QTest::newRow("colours, highlight page")
            << colours << 3 << QStringList{"imgEnglishHighlight", "imgRussianHighlight"};
        QTest::newRow("colours, alphabet page") << colours << 4 << QStringList{"imgRussianAbc"};
        QTest::newRow("colours, wallpaper page") << colours << 5 << QStringList{};
        QTest::newRow("colours, rainbow page")
            << colours << 6 << QStringList{"imgEnglishRainbow", "imgRussianRainbow"};
        QTest::newRow("keyboard") << QByteArray("menuStrovicKeyboard") << -1
                                  << QStringList{"tnAngryE", "tnBirdsDancing", "tnButterfly", "tnExplode"};
        QTest::newRow("fonts") << QByteArray("menuFonts") << -1 << QStringList{"imgEnglish_5", "imgRussian_4"};
        QTest::newRow("photos") << QByteArray("menuPhotos") << -1
                                << QStringList{"tnSheep", "tnSnow", "tnPulsingLight", "tnSnowFall", "tnRain",
                                               "tnSwirl1", "tnKittyWalk"};
        QTest::newRow("shadows") << QByteArray("menuShadows") << -1 << QStringList{};
        QTest::newRow("audio") << QByteArray("menuAudio") << -1 << QStringList{};
        QTest::newRow("game play") << QByteArray("menuGamePlay") << -1 << QStringList{"imgRussianGp"};
    }

    void openPanelPlaysItsOwn()
    {
        QFETCH(QByteArray, menu);
        QFETCH(int, page);
        QFETCH(QStringList, expected);
        auto w = shownWindow();
        QVERIFY(w);
        TH_COMPARE_EACH(running(*w), QStringList());

        press(*w, menu.constData());
        if (page >= 0)
            w->ui->tabWidget->setCurrentIndex(page);
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QStringList playing = running(*w);
        playing.sort();
        TH_COMPARE_EACH(playing, sortedExpected);

        press(*w, menu.constData());
        TH_COMPARE_EACH(running(*w), QStringList());
        for (const QString &name : qAsConst(expected))
            QCOMPARE(movieOf(*w, name.toLatin1().constData())->state(), QMovie::Paused);
    }

    // A picture in view keeps playing; out of view it holds its frame while
    // the others play on, and back in view it goes on with the next frame,
    // not from the start.
    void restHoldsTheFrame()
    {
        auto w = shownWindow();
        QVERIFY(w);
        press(*w, "menuStrovicKeyboard");
        QMovie *butterfly = movieOf(*w, "tnButterfly");
        QVERIFY(butterfly);
        QSignalSpy butterflyFrames(butterfly, &QMovie::frameChanged);
        TH_VERIFY_NO_REPORT(framesCame("tnButterfly", butterfly, butterflyFrames, 3));

        press(*w, "menuStrovicKeyboard");
        const int held = butterfly->currentFrameNumber();
        butterflyFrames.clear();
        press(*w, "menuPhotos");
        QMovie *kitty = movieOf(*w, "tnKittyWalk");
        QVERIFY(kitty);
        QSignalSpy kittyFrames(kitty, &QMovie::frameChanged);
        TH_VERIFY_NO_REPORT(framesCame("tnKittyWalk", kitty, kittyFrames, 5));
        QCOMPARE(butterflyFrames.count(), 0);
        QCOMPARE(butterfly->currentFrameNumber(), held);

        press(*w, "menuStrovicKeyboard");
        TH_VERIFY_NO_REPORT(framesCame("tnButterfly", butterfly, butterflyFrames, 1));
        QCOMPARE(butterflyFrames.first().first().toInt(), (held + 1) % kButterflyFrames);
    }

    // A minimised window shows nothing: its open panel's pictures rest until
    // it is restored.
    void minimisedWindowRests()
    {
        auto w = shownWindow();
        QVERIFY(w);
        press(*w, "menuFonts");
        const QStringList fonts{"imgEnglish_5", "imgRussian_4"};
        TH_COMPARE_EACH(running(*w), fonts);

        w->showMinimized();
        TH_VERIFY_NO_REPORT(runningBecomes(*w, QStringLiteral("the pictures of the minimised window to rest"), {}));
        w->showNormal();
        TH_VERIFY_NO_REPORT(runningBecomes(*w, QStringLiteral("the pictures of the restored window to play"), fonts));
    }
};

STROVIC_TEST_MAIN(TestOptionsThumbnails)
#include "tst_options_thumbnails.moc"
