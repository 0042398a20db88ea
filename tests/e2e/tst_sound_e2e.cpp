// Sound in the real program: the sound module comes in by itself once the
// start screen is up, before any key is pressed, and a typed key plays its
// sound through it, each sound file always on the same one player. The
// program reports its plays on its error channel when asked to
// (QT_LOGGING_RULES=strovic.sound.debug=true); there is no sound device.

#include "e2e.h"
#include "harness.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {
struct Plays {
    int count = 0;
    QHash<QString, QSet<int>> playersOfPath;
};

// The plays the program has reported so far: path and player number.
Plays playsIn(const QString &log)
{
    static const QRegularExpression play(QStringLiteral("played \"([^\"]+)\" on player (\\d+)"));
    Plays plays;
    auto it = play.globalMatch(log);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        plays.playersOfPath[m.captured(1)].insert(m.captured(2).toInt());
        ++plays.count;
    }
    return plays;
}

int moduleLoads(const QString &log)
{
    return log.count(QRegularExpression(QStringLiteral("sound module loaded from \"[^\"]*/app/strovic-sound.so\"")));
}
} // namespace

class TestSoundE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_LOGGING_RULES", "strovic.sound.debug=true"); }

    void theModuleComesOnceTheStartScreenIsUp()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        E2E_TRY_COMPARE(s, moduleLoads(s.log()), 1);
        QCOMPARE(playsIn(s.log()).count, 0);
        QVERIFY(!s.log().contains(QLatin1String("no sound module")));
    }

    void typedKeysPlayEachSoundOnItsOnePlayer()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(s.openMainWindow(), s.stallReport());
        const QStringList keycodes{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("41"),
                                   QStringLiteral("43")};
        for (const QString &keycode : keycodes) {
            const int before = playsIn(s.log()).count;
            QVERIFY(s.keyDown(keycode));
            QVERIFY(s.keyUp(keycode));
            E2E_TRY_VERIFY(s, playsIn(s.log()).count > before);
        }
        const Plays plays = playsIn(s.log());
        // The key sound the window starts with.
        QVERIFY2(plays.playersOfPath.contains(QStringLiteral(":/new/prefix1/silence.wav")), qPrintable(s.log()));
        QSet<int> allPlayers;
        for (auto it = plays.playersOfPath.cbegin(); it != plays.playersOfPath.cend(); ++it) {
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(" played on several players")));
            QVERIFY2(!allPlayers.intersects(it.value()), "two paths shared a player");
            allPlayers.unite(it.value());
        }
        QCOMPARE(moduleLoads(s.log()), 1);
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestSoundE2E)
#include "tst_sound_e2e.moc"
