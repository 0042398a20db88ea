// A learner gives the wallpaper a gradient and keeps the look as a keyboard
// theme through the real save dialog of the real program, typing a name
// with a blank in it, then changes the colours with a colour preset and
// opens the theme again through the real open dialog: the window looks as it
// did at the save.

#include "e2e.h"
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <unistd.h>

namespace {

using e2e::clickWhenShown;
using e2e::named;

QImage mainWindowShot(e2e::Session &s)
{
    const QStringList ids = s.windows(e2e::kMainWindowTitlePattern);
    return ids.isEmpty() ? QImage() : s.windowShot(ids.last()).convertToFormat(QImage::Format_RGB32);
}

// A shot once the window has done painting: two in a row the same.
QImage settledShot(e2e::Session &s)
{
    QImage last = mainWindowShot(s);
    QImage shot;
    e2e::pollUntil([&] {
        shot = mainWindowShot(s);
        const bool same = !shot.isNull() && shot == last;
        last = shot;
        return same;
    });
    return shot;
}

// Where two shots of one size differ.
QRect differences(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.rect().united(b.rect());
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                where |= QRect(x, y, 1, 1);
    return where;
}

bool showPage(e2e::Session &s, int tab, const QString &shown)
{
    return clickWhenShown(s, QStringLiteral("labelTab%1").arg(tab))
        && e2e::pollUntil([&] { return named(s, shown).visible; });
}

// The colour panel open at page `tab`, or closed (0).
bool colourPanel(e2e::Session &s, int tab, const QString &shown = QString())
{
    const bool open = named(s, QStringLiteral("menuColorMadness")).text == QLatin1String("Close");
    if (open != (tab != 0)) {
        if (!clickWhenShown(s, QStringLiteral("menuColorMadness")))
            return false;
        const QString wanted = tab ? QStringLiteral("Close") : QString();
        if (!e2e::pollUntil([&] {
                const bool nowOpen = named(s, QStringLiteral("menuColorMadness")).text == QLatin1String("Close");
                return nowOpen == (tab != 0) && named(s, QStringLiteral("labelTab1")).visible == (tab != 0);
            }))
            return false;
    }
    return tab == 0 || showPage(s, tab, shown);
}

QPoint mainWindowOrigin(e2e::Session &s)
{
    const QStringList ids = s.windows(e2e::kMainWindowTitlePattern);
    return ids.isEmpty() ? QPoint() : s.windowGeometry(ids.last()).topLeft();
}

} // namespace

class TestThemesE2E : public QObject
{
    Q_OBJECT

private slots:
    void keyboardThemeSavedAndOpenedAgain()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        const QString folder = s.home() + QStringLiteral("/my themes");
        QVERIFY(QDir().mkpath(folder));
        const QString theme = folder + QStringLiteral("/Look One.txt");

        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());
        TH_VERIFY2(e2e::openOptions(s, origin), s.stallReport());
        // The learner's look: a horizontal gradient on the wallpaper.
        const QImage first = settledShot(s);
        QVERIFY(colourPanel(s, 6, QStringLiteral("grad72")));
        QVERIFY(clickWhenShown(s, QStringLiteral("grad72")));
        const QRect wallpaper = named(s, QStringLiteral("wallpaper")).geometry.translated(-mainWindowOrigin(s));
        QVERIFY(e2e::pollUntil([&] { return differences(first, mainWindowShot(s)).intersects(wallpaper); }));

        QVERIFY(colourPanel(s, 9, QStringLiteral("saveKeyboard")));
        QVERIFY2(e2e::chooseInDialog(s, QStringLiteral("saveKeyboard"), theme, QStringLiteral("^Save Keyboard$")),
                 qPrintable(s.log()));
        QVERIFY(e2e::pollUntil([&] { return QFile(theme).size() > 0; }));
        // The window as the learner sees it without the colour panel, which
        // names the current theme once one is opened.
        QVERIFY(colourPanel(s, 0));
        const QImage atSave = settledShot(s);
        QVERIFY(!atSave.isNull());

        // Another look: the third colour preset on the "Themes" page, for the
        // keys and the wallpaper.
        QVERIFY(colourPanel(s, 10, QStringLiteral("theme3")));
        QVERIFY(clickWhenShown(s, QStringLiteral("theme3")));
        const QRect keyA = named(s, QStringLiteral("bg1")).geometry.translated(-mainWindowOrigin(s));
        QVERIFY(e2e::pollUntil([&] { return differences(atSave, mainWindowShot(s)).intersects(keyA); }));

        QVERIFY(colourPanel(s, 9, QStringLiteral("openKeyboard")));
        QVERIFY2(e2e::chooseInDialog(s, QStringLiteral("openKeyboard"), theme,
                                     QStringLiteral("^Open Keyboard Theme$")),
                 qPrintable(s.log()));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("keyboardTheme")).text, QStringLiteral("Look One"));
        QVERIFY(colourPanel(s, 0));
        QRect left;
        const bool same = e2e::pollUntil([&] {
            left = differences(atSave, mainWindowShot(s));
            return left.isEmpty();
        });
        if (!same) {
            // The shots stay for a look at what differs.
            const QString kept = QDir::temp().filePath(QStringLiteral("strovic-themes-e2e-%1").arg(getpid()));
            QDir().mkpath(kept);
            atSave.save(kept + QStringLiteral("/at the save.png"));
            mainWindowShot(s).save(kept + QStringLiteral("/opened again.png"));
            QFAIL(qPrintable(QStringLiteral("differs in %1,%2 %3x%4; shots in %5")
                                 .arg(left.x())
                                 .arg(left.y())
                                 .arg(left.width())
                                 .arg(left.height())
                                 .arg(kept)));
        }
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestThemesE2E)
#include "tst_themes_e2e.moc"
