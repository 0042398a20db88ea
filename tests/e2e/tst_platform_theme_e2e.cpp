// The real program under the desktop's GTK platform theme, as many Linux
// desktops start it: it comes up to its start screen and leaves the user's
// desktop settings as they were, both while it runs and after it ends. The
// settings store is a private one (GSettings' key-file store in a private
// configuration folder), so a write the program makes shows up there.

#include "e2e.h"
#include "harness.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>

namespace {

// Deadlines a sanitizer build on two busy cores keeps: they bound a stall,
// they do not time the start-up.
constexpr int kStartUpDeadlineMs = 180000;
constexpr int kExitDeadlineMs = 60000;

QString gtkThemePlugin()
{
    return QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
}

// Every file below `dir`, by its path relative to `dir`.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The files below `dir` that mention `text`.
QStringList filesMentioning(const QString &dir, const QByteArray &text)
{
    QStringList found;
    for (const QString &name : filesBelow(dir)) {
        QFile file(dir + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found << name;
    }
    return found;
}


} // namespace

class TestPlatformThemeE2E : public QObject
{
    Q_OBJECT

private slots:
    void gtkThemeLeavesTheDesktopSettingsAlone()
    {
        if (!QFile::exists(gtkThemePlugin()))
            QSKIP("the GTK platform theme plugin (Debian package qt5-gtk-platformtheme) is not installed");

        e2e::Session s;
        QVERIFY(s.ok());
        const QString home = s.home();
        const QString config = home + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/data")));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/cache")));
        const QString store = config + QStringLiteral("/glib-2.0/settings/keyfile");

        // The session starts the program without a platform theme; env puts
        // the theme and the private settings store back in for this run.
        const QStringList environment{
            QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"),
            QStringLiteral("GSETTINGS_BACKEND=keyfile"),
            QStringLiteral("XDG_CONFIG_HOME=") + config,
            QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data"),
            QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/cache"),
            QStringLiteral("NO_AT_BRIDGE=1"),
            QStringLiteral(STROVIC_PROBE_PROGRAM),
        };
        QVERIFY(s.launch(environment, QStringLiteral("env")));

        e2e::WidgetInfo start;
        QVERIFY2(s.waitForWidget(e2e::kStartButton, &start, true, kStartUpDeadlineMs),
                 qPrintable(QStringLiteral("no start screen; the program said: ") + s.log()));
        QVERIFY2(s.waitForSplashToGo(kStartUpDeadlineMs), qPrintable(s.log()));

        // The theme is really in use: its plugin and GTK are loaded.
        QStringList ids;
        QVERIFY(e2e::pollUntil([&] { return !(ids = s.windows(e2e::kMainWindowTitlePattern)).isEmpty(); },
                          kStartUpDeadlineMs));
        QString pid;
        QVERIFY(s.xdotool({QStringLiteral("getwindowpid"), ids.first()}, &pid));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid.trimmed()));
        QVERIFY2(maps.open(QIODevice::ReadOnly), qPrintable(maps.fileName()));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libqgtk3.so"));
        QVERIFY(mapped.contains("libgtk-3.so"));

        // Up and running: nothing written to the settings store.
        QVERIFY2(!QFile::exists(store), qPrintable(store));
        QCOMPARE(filesMentioning(home, "color-chooser"), QStringList());

        // Nor when the learner leaves.
        QVERIFY(s.clickWidget(QStringLiteral("openingWindow/centralwidget/owExitPushButton")));
        QCOMPARE(s.waitForExit(kExitDeadlineMs), 0);
        QVERIFY2(!QFile::exists(store), qPrintable(store));
        QCOMPARE(filesMentioning(home, "color-chooser"), QStringList());
        QCOMPARE(filesBelow(config), QStringList());
    }
};

STROVIC_TEST_MAIN(TestPlatformThemeE2E)
#include "tst_platform_theme_e2e.moc"
