// A learner chooses "Fade Out/In" in the options and plays a Lowercase pass
// with real key presses: on the screen each typed key vanishes and comes
// back, the last letter sets off the wave over the letter keys, and after it
// every key is in view again.

#include "e2e.h"
#include "harness.h"
#include "layout.h"

#include <QElapsedTimer>
#include <QImage>

namespace {

using e2e::keycodeOf;

namespace layout = strovic::layout;

// The mean grey level inside a key, away from its rounded edge.
double brightness(const QImage &screen, const QRect &key)
{
    const QRect inner = key.adjusted(8, 8, -8, -8).intersected(screen.rect());
    if (inner.isEmpty())
        return -1;
    double sum = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            sum += qGray(screen.pixel(x, y));
    return sum / (inner.width() * inner.height());
}

// A key counts as faded when it looks far from its resting self.
const double kFadedBy = 60;

// The brightness of each key last seen by pollScreen, for a report.
QList<double> lastLevels;

QString lastSeen(const char *what)
{
    QStringList levels;
    for (double level : qAsConst(lastLevels))
        levels << QString::number(level, 'f', 0);
    return QStringLiteral("%1; the keys' brightness last seen: %2").arg(QLatin1String(what), levels.join(QLatin1Char(' ')));
}

// Polls the screen until `done` holds for the brightness of the keys, or the
// deadline passes.
template <class Condition>
bool pollScreen(e2e::Session &s, const QList<QRect> &keys, int deadlineMs, Condition done)
{
    QElapsedTimer clock;
    clock.start();
    // Only the keys' part of the screen is read: a fade lasts about a
    // second, and on a busy machine every sample counts.
    QRect area;
    for (const QRect &key : keys)
        area |= key;
    while (clock.elapsed() < deadlineMs) {
        const QImage screen = s.screenshot(area);
        QList<double> levels;
        for (const QRect &key : keys)
            levels << brightness(screen, key.translated(-area.topLeft()));
        lastLevels = levels;
        if (!screen.isNull() && done(levels))
            return true;
        QTest::qWait(15);
    }
    return false;
}

} // namespace

class TestEffectsE2E : public QObject
{
    Q_OBJECT

private slots:
    void lowercasePassUnderFadeOutIn()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        TH_VERIFY2(s.openMainWindow(&origin), s.stallReport());

        // Options, the Strovic Keyboard panel, "Fade Out/In", and the menu
        // closed again.
        QVERIFY(clickWhenShown(s, QStringLiteral("options")));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(),
                                  origin + QPoint(1070, 0));
        QVERIFY(clickWhenShown(s, QStringLiteral("menuStrovicKeyboard")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("menuStrovicKeyboard")), QStringLiteral("Close"));
        const e2e::WidgetInfo radio = named(s, QStringLiteral("fadeOutIn"));
        QVERIFY(radio.visible);
        QVERIFY(s.click(radio.geometry.left() + 7, radio.geometry.center().y()));
        const e2e::WidgetInfo closeX = named(s, QStringLiteral("closeX"));
        QVERIFY(closeX.visible);
        QVERIFY(s.click(closeX.geometry.x() + 55, closeX.geometry.y() + 33));
        E2E_TRY_COMPARE(s, named(s, QStringLiteral("tableOfContents")).geometry.topLeft(),
                                  origin + QPoint(1215, 0));

        QVERIFY(clickWhenShown(s, QStringLiteral("pbForwardVarious")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("type")), QStringLiteral("Lowercase"));
        E2E_TRY_VERIFY(s, !named(s, QStringLiteral("shieldStart")).visible);
        QVERIFY(clickWhenShown(s, QStringLiteral("start")));
        E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leMatch")), QStringLiteral("а"));
        E2E_TRY_COMPARE(s, s.windows(e2e::kMainWindowTitlePattern).size(), 1);
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           s.windows(e2e::kMainWindowTitlePattern).first()}));

        // The 33 letter keys at rest.
        const QList<e2e::WidgetInfo> tree = s.tree();
        QList<QRect> keys;
        for (int index = 0; index < 33; ++index)
            keys << e2e::mainWindowWidget(tree, QStringLiteral("bg%1").arg(layout::keyNumberForCharacter(index)))
                        .geometry;
        QList<double> resting;
        QVERIFY(pollScreen(s, keys, e2e::kStallMs, [&resting](const QList<double> &levels) {
            resting = levels;
            return !levels.contains(-1);
        }));

        const QString space = QString::number(layout::nativeScanCodeForKey(layout::Spacebar));
        // A typed key is away for about two seconds, by the program's clock,
        // which runs on however busy the machine is; a starved program may
        // draw no frame in that time. So the first five typed keys each get
        // their chance to be seen faded, and one seen faded must come back.
        const int kWatchedKeys = 5;
        const int kFadeOverMs = 10000;
        bool seenFadeAndReturn = false;
        for (int index = 0; index < 33; ++index) {
            QCOMPARE(textOf(s, QStringLiteral("leMatch")), layout::characterText(index));
            QVERIFY(s.key(keycodeOf(index)));
            E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leUser")), layout::characterText(index));
            QVERIFY(s.key(space));
            if (index < kWatchedKeys && !seenFadeAndReturn) {
                const QList<QRect> typed = {keys.at(index)};
                const double rest = resting.at(index);
                if (pollScreen(s, typed, kFadeOverMs,
                               [rest](const QList<double> &l) { return qAbs(l.at(0) - rest) > kFadedBy; })) {
                    TH_VERIFY2(pollScreen(s, typed, e2e::kStallMs,
                                          [rest](const QList<double> &l) { return qAbs(l.at(0) - rest) < 10; }),
                               lastSeen("a typed key never came back"));
                    seenFadeAndReturn = true;
                }
            }
            if (index == kWatchedKeys - 1)
                TH_VERIFY2(seenFadeAndReturn, lastSeen("none of the first typed keys was seen to fade"));
            E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("labelCorrect")), QString::number(index + 1));
            if (index < 32)
                E2E_TRY_COMPARE(s, textOf(s, QStringLiteral("leUser")), QString());
        }

        // The pass end: the wave takes the letter keys away one after
        // another and brings every one of them back.
        TH_VERIFY2(pollScreen(s, keys, e2e::kStallMs,
                              [&resting](const QList<double> &l) {
                                  int faded = 0;
                                  for (int i = 0; i < l.size(); ++i)
                                      faded += qAbs(l.at(i) - resting.at(i)) > kFadedBy;
                                  return faded >= 3;
                              }),
                   lastSeen("no wave went over the letter keys"));
        TH_VERIFY2(pollScreen(s, keys, 30000,
                              [&resting](const QList<double> &l) {
                                  for (int i = 0; i < l.size(); ++i) {
                                      if (qAbs(l.at(i) - resting.at(i)) >= 10)
                                          return false;
                                  }
                                  return true;
                              }),
                   lastSeen("a letter key stayed out of view after the wave"));
        // The pass has ended: the match field shows its last letter in italics
        // (the question beside it is cleared again by a pending tip clear).
        E2E_TRY_VERIFY(s, named(s, QStringLiteral("leMatch")).styleSheet.contains(QStringLiteral("font-style: italic;")));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestEffectsE2E)
#include "tst_effects_e2e.moc"
