// A learner plays a whole Lowercase game in the real program: real clicks
// on the tutorial button and on Start, the 33 letters typed as real X key
// presses by key position, each entered with Space, up to the end of the
// pass. The game is one program run; each letter is a row of its own, so
// that a slow machine gets a short test function per letter and a failure
// names the letter.

#include "e2e.h"
#include "harness.h"
#include "layout.h"

namespace {

using e2e::keycodeOf;

namespace layout = strovic::layout;

const QString kSpace = QString::number(layout::nativeScanCodeForKey(layout::Spacebar));

} // namespace

class TestLessonsE2E : public QObject
{
    Q_OBJECT

    // The game the rows play on, and how many letters have been entered in
    // it so far.
    std::unique_ptr<e2e::Session> m_game;
    int m_entered = 0;
    // A row failed: the game is gone and every later row fails at once.
    bool m_broken = false;

    // Starts the Lowercase Forward game through its tutorial.
    void startGame()
    {
        m_game = std::make_unique<e2e::Session>();
        m_entered = 0;
        e2e::Session &s = *m_game;
        QVERIFY(s.ok());
        TH_VERIFY2(s.launchToStartScreen(), s.stallReport());
        QVERIFY(s.clickWidget(e2e::kStartButton));
        TH_VERIFY2(s.waitForWidget(e2e::kMainWindow), s.stallReport());

        // The Lowercase Forward tutorial plays; its shields keep Start from
        // being clicked until it is over.
        TH_VERIFY2(clickWhenShown(s, QStringLiteral("pbForwardVarious")), s.stallReport());
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("type")), QStringLiteral("Lowercase"));
        QCOMPARE(textOf(s, QStringLiteral("direction")), QStringLiteral("Forward"));
        E2E_TRY_VERIFY(s, !e2e::mainWindowWidget(s.tree(), QStringLiteral("shieldStart")).visible);

        TH_VERIFY2(clickWhenShown(s, QStringLiteral("start")), s.stallReport());
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leMatch")), QStringLiteral("а"));
        // No window manager: the window takes the keyboard focus by request,
        // and the pointer stays over it after the click on Start.
        E2E_TRY_COMPARE(s, s.windows(e2e::kMainWindowTitlePattern).size(), 1);
        const QString window = s.windows(e2e::kMainWindowTitlePattern).first();
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
    }

    // Types the letter the game asks for and enters it with Space.
    void enter(int index)
    {
        e2e::Session &s = *m_game;
        const QString target = e2e::mainWindowWidget(s.tree(), QStringLiteral("leMatch")).text;
        QCOMPARE(target, layout::characterText(index));
        QVERIFY(s.key(keycodeOf(index)));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leUser")), target);
        QVERIFY(s.key(kSpace));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("labelCorrect")), QString::number(index + 1));
        // The entry field is cleared a moment after each entry but the
        // last, which stays.
        if (index < 32)
            E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leUser")), QString());
        m_entered = index + 1;
    }

    // The game with `entered` letters entered: the one the rows before left,
    // or, for a row run on its own, a new one played up to there.
    bool gameAt(int entered)
    {
        if (m_broken)
            return false;
        if (m_game && m_entered == entered)
            return true;
        startGame();
        for (int index = 0; index < entered && !QTest::currentTestFailed(); ++index)
            enter(index);
        return !QTest::currentTestFailed();
    }

private slots:
    void cleanup()
    {
        // A row that failed leaves the game in a state no later row expects.
        if (QTest::currentTestFailed()) {
            m_game.reset();
            m_broken = true;
        }
    }

    void eachLetterTypedAndEntered_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < 33; ++index)
            QTest::addRow("%d %s", index + 1, qPrintable(layout::characterText(index))) << index;
    }

    void eachLetterTypedAndEntered()
    {
        QFETCH(int, index);
        if (!gameAt(index)) {
            if (!QTest::currentTestFailed())
                QFAIL("the game did not reach this letter: an earlier row failed");
            return;
        }
        enter(index);
    }

    // The pass end: the last letter stays, and the learner is asked to play
    // again.
    void passEnd()
    {
        if (!gameAt(33)) {
            if (!QTest::currentTestFailed())
                QFAIL("the game did not reach its end: an earlier row failed");
            return;
        }
        e2e::Session &s = *m_game;
        QCOMPARE(textOf(s, QStringLiteral("leMatch")), QStringLiteral("я"));
        QCOMPARE(textOf(s, QStringLiteral("leUser")), QStringLiteral("я"));
        QCOMPARE(textOf(s, QStringLiteral("labelIncorrect")), QStringLiteral("0"));
        // Both fields and both counts turn italic.
        const QList<e2e::WidgetInfo> end = s.tree();
        for (const char *field : {"leMatch", "leUser"}) {
            const QString sheet = e2e::mainWindowWidget(end, QLatin1String(field)).styleSheet;
            QVERIFY2(sheet.contains(QLatin1String("font-style: italic;")), qPrintable(field + (": " + sheet)));
        }
        for (const char *count : {"labelCorrect", "labelIncorrect"})
            QCOMPARE(e2e::mainWindowWidget(end, QLatin1String(count)).styleSheet,
                     QStringLiteral("background-color: transparent; font-style:italic;"));
        // The question to play again shows for only a few seconds (the last
        // tip's pending clear empties the message centre again), too short
        // to be sure of catching it here on a loaded machine; the lesson unit
        // tests check it by the game's own clock.
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestLessonsE2E)
#include "tst_lessons_e2e.moc"
