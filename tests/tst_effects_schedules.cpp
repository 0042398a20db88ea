// What the key fades schedule, read from the recorded schedule: the Fade Out
// sweeps at the characters where a pass needs its keys again, the Fade
// Out/In waves at the pass end, the column waves over the whole keyboard,
// the one-by-one sweeps and the fade-back of a stopped game. The expected
// tables are written out from the keyboard's fixed orders and delays.

#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>
#include <vector>

namespace {

using th::Schedule;

// The fade slots of the recorded schedule, in the order they were scheduled;
// the match game's own clean-ups are left out.
Schedule fadeSchedule()
{
    // The expected tables below contain shadow3dpart2 and shadow3dOnFalse_function entries, so the
    // "shadow3d" string has to keep those slots in the result next to the fade slots.
    return th::recordedSchedule({"fade", "shadow3d"});
}

// `slot` + key, one key every 50 ms from `firstMs`.
Schedule every50(const char *slot, std::initializer_list<int> keys, int firstMs)
{
    // For example, every50("fadeIn", {28, 29}, 500) gives {500, "fadeIn28"}, {550, "fadeIn29"}. An
    // empty key list gives an empty schedule.
    Schedule out;
    int delay = firstMs;
    for (int key : keys) {
        out.emplace_back(delay, QByteArray(slot) + QByteArray::number(key));
        delay += 50;
    }
    return out;
}

// `a` is taken by value and `b` is appended after it. In `Schedule{...} + wave(...)`, the fixed
// entries therefore come first, followed by the wave in its own order.
Schedule operator+(Schedule a, const Schedule &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 33 letter keys, in the order that the forward letter sweep and the forward wave visit them. A
// 33-key sweep starting at 450 ms ends at 450 + 32 × 50 = 2050 ms.
const std::initializer_list<int> kLetterOrder = {27, 17, 1,  26, 23, 19, 24, 5,  4,  3,  18, 6,  22, 20, 7,  2, 25,
                                                 8,  14, 21, 10, 13, 9,  11, 45, 15, 12, 46, 16, 43, 40, 44, 41};
// Exactly kLetterOrder read backwards, so key 41 is first and key 27 is last.
const std::initializer_list<int> kLetterOrderReversed = {41, 44, 40, 43, 16, 46, 12, 15, 45, 11, 9,  13, 10, 21, 14, 8, 25,
                                                         2,  7,  20, 22, 6,  18, 3,  4,  5,  24, 19, 23, 26, 1,  17, 27};

// allFadeIn: key 27 at 500 ms to key 39 at 2850 ms, nothing at 2000 ms.
const Schedule kAllFadeIn = {
    {500, "fadeIn27"},  {550, "fadeIn28"},  {600, "fadeIn17"},  {650, "fadeIn1"},   {700, "fadeIn26"},
    {750, "fadeIn29"},  {800, "fadeIn23"},  {850, "fadeIn19"},  {900, "fadeIn24"},  {950, "fadeIn5"},
    {1000, "fadeIn4"},  {1050, "fadeIn30"}, {1100, "fadeIn3"},  {1150, "fadeIn18"}, {1200, "fadeIn6"},
    {1250, "fadeIn31"}, {1300, "fadeIn22"}, {1350, "fadeIn20"}, {1400, "fadeIn7"},  {1450, "fadeIn32"},
    {1500, "fadeIn2"},  {1550, "fadeIn25"}, {1600, "fadeIn8"},  {1650, "fadeIn33"}, {1700, "fadeIn14"},
    {1750, "fadeIn21"}, {1800, "fadeIn10"}, {1850, "fadeIn34"}, {1900, "fadeIn13"}, {1950, "fadeIn9"},
    {2050, "fadeIn11"}, {2100, "fadeIn35"}, {2150, "fadeIn45"}, {2200, "fadeIn15"}, {2250, "fadeIn12"},
    {2300, "fadeIn36"}, {2350, "fadeIn46"}, {2400, "fadeIn16"}, {2450, "fadeIn43"}, {2500, "fadeIn37"},
    {2550, "fadeIn47"}, {2600, "fadeIn40"}, {2650, "fadeIn44"}, {2700, "fadeIn38"}, {2750, "fadeIn41"},
    {2800, "fadeIn42"}, {2850, "fadeIn39"},
};

// allFadeInReverse: key 39 at 450 ms to key 27 at 2900 ms; keys 23 and 29
// both at 2600 ms.
const Schedule kAllFadeInReverse = {
    {450, "fadeIn39"},  {500, "fadeIn42"},  {550, "fadeIn41"},  {600, "fadeIn38"},  {650, "fadeIn44"},
    {700, "fadeIn40"},  {750, "fadeIn47"},  {800, "fadeIn37"},  {850, "fadeIn43"},  {900, "fadeIn16"},
    {950, "fadeIn46"},  {1000, "fadeIn36"}, {1050, "fadeIn12"}, {1100, "fadeIn15"}, {1150, "fadeIn45"},
    {1200, "fadeIn35"}, {1300, "fadeIn11"}, {1350, "fadeIn9"},  {1400, "fadeIn13"}, {1450, "fadeIn34"},
    {1500, "fadeIn10"}, {1550, "fadeIn21"}, {1600, "fadeIn14"}, {1650, "fadeIn33"}, {1700, "fadeIn8"},
    {1750, "fadeIn25"}, {1800, "fadeIn2"},  {1850, "fadeIn32"}, {1900, "fadeIn7"},  {1950, "fadeIn20"},
    {2000, "fadeIn22"}, {2050, "fadeIn31"}, {2100, "fadeIn6"},  {2150, "fadeIn18"}, {2200, "fadeIn3"},
    {2250, "fadeIn30"}, {2300, "fadeIn4"},  {2350, "fadeIn5"},  {2500, "fadeIn24"}, {2550, "fadeIn19"},
    {2600, "fadeIn23"}, {2600, "fadeIn29"}, {2700, "fadeIn26"}, {2750, "fadeIn1"},  {2800, "fadeIn17"},
    {2850, "fadeIn28"}, {2900, "fadeIn27"},
};

// The 14 columns of the keyboard, each from the top row down.
const std::vector<std::vector<QByteArray>> kColumns = {
    {"27", "Tab", "CapsLock", "ShiftLeft"},
    {"28", "17", "1", "26"},
    {"29", "23", "19", "24"},
    {"30", "5", "4", "3", "SpaceBar"},
    {"31", "18", "6", "22"},
    {"32", "20", "7", "2"},
    {"33", "25", "8", "14"},
    {"34", "21", "10", "13"},
    {"35", "9", "11", "45"},
    {"36", "15", "12", "46"},
    {"37", "16", "43", "47"},
    {"38", "40", "44", "ShiftRight"},
    {"39", "41", "Enter"},
    {"BackSpace", "42"},
};

// Builds the whole-keyboard wave. First every fade-out is listed, then every fade-in. Column i
// gets base + 100 × i, and all keys of one column share that delay, top row first. For example,
// with rightToLeft false the column 30, 5, 4, 3, SpaceBar fades out at 2300 ms and back in at 3300
// ms. With rightToLeft true the BackSpace/42 column comes first, at 2000 ms.
Schedule columnWave(bool rightToLeft)
{
    Schedule out;
    for (const char *slot : {"fadeOut", "fadeIn"}) {
        // Fade-outs start at 2000 ms and fade-ins at 3000 ms, so each column comes back exactly
        // 1000 ms after it went out.
        const int base = QByteArray(slot) == "fadeOut" ? 2000 : 3000;
        for (int i = 0; i < 14; ++i) {
            // 13 - i walks the 14 columns from the last one to the first when rightToLeft is set.
            const auto &column = kColumns[std::size_t(rightToLeft ? 13 - i : i)];
            for (const QByteArray &key : column)
                out.emplace_back(base + 100 * i, slot + key);
        }
    }
    return out;
}

// A wave: every fade-out (2450 ms on, 50 ms apart), then every fade-in
// (1000 ms after its fade-out).
Schedule wave(std::initializer_list<int> keys)
{
    // For the 33 letter keys, the fade-outs run from 2450 to 4050 ms and the fade-ins from 3450 to
    // 5050 ms.
    return every50("fadeOut", keys, 2450) + every50("fadeIn", keys, 3450);
}

// choose() compares the requested fade against these two texts. Any other text, such as "None",
// clicks effectNone.
const char *const kFadeOut = "Fade Out";
const char *const kFadeOutIn = "Fade Out/In";

// Puts the window into a fade mode by clicking the matching fade button. It then checks the
// direction and set radio buttons whose object names equal `direction` and `set`. Callers
// therefore pass object names such as "rbForward_2", not display words.
void choose(quorvane &w, const QString &fade, const QString &direction, const QString &set)
{
    // w.ui is dereferenced so the widgets can be reached through one reference.
    Ui::quorvane &f = *w.ui;
    (fade == QLatin1String(kFadeOut) ? f.fadeOut : fade == QLatin1String(kFadeOutIn) ? f.fadeOutIn : f.effectNone)
        ->click();
    // Each button is set to whether its name matches, so the wanted one ends up checked whatever
    // the window started with.
    for (QRadioButton *r : {f.rbForward_2, f.rbReverse_2, f.rbRandom_2})
        r->setChecked(r->objectName() == direction);
    for (QRadioButton *r : {f.rbVarious, f.rbConsonants, f.rbNumberLine, f.rbAll})
        r->setChecked(r->objectName() == set);
}

} // namespace

// Needed so that QTest::addColumn<Schedule> and QFETCH can carry Schedule values between the _data
// and test functions.
Q_DECLARE_METATYPE(Schedule)

class TestEffectsSchedules : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Recording is switched on and emptied before each test run, so entries from an earlier
        // test cannot leak into the comparison.
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
    }
    // Switched off again after every run, so recording stays confined to these tests.
    void cleanup() { strovic::setScheduleRecording(false); }

    // One call of the dispatcher with the match field showing `character`.
    void dispatch_data()
    {
        // Each row sets the fade, the direction and set object names, the text placed in leMatch,
        // the shadow3dOn state and the fade schedule that one startGraphicsEffects call must
        // record.
        QTest::addColumn<QString>("fade");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("boxTicked");
        QTest::addColumn<Schedule>("expected");

        // Built from the same constants that choose() compares against, so the rows and the button
        // lookup cannot drift apart.
        const QString out = kFadeOut, outIn = kFadeOutIn;
        const QString fwd = "rbForward_2", rev = "rbReverse_2", rnd = "rbRandom_2";
        const QString lower = "rbVarious", upper = "rbConsonants", numbers = "rbNumberLine", all = "rbAll";

        // Fade Out: the sweeps.
        QTest::newRow("out lowercase forward я: letter sweep")
            << out << fwd << lower << "я" << true << every50("fadeIn", kLetterOrder, 450);
        // The reverse sweep also starts at 450 ms, with key 41 first.
        QTest::newRow("out lowercase reverse а: reverse letter sweep")
            << out << rev << lower << "а" << true << every50("fadeIn", kLetterOrderReversed, 450);
        QTest::newRow("out uppercase forward Я: letter sweep")
            << out << fwd << upper << "Я" << true << every50("fadeIn", kLetterOrder, 450);
        QTest::newRow("out uppercase reverse А: reverse letter sweep")
            << out << rev << upper << "А" << true << every50("fadeIn", kLetterOrderReversed, 450);
        QTest::newRow("out everything forward я: letter sweep mid-pass")
            << out << fwd << all << "я" << true << every50("fadeIn", kLetterOrder, 450);
        // The same settings as the "out everything forward я" row differ only by Я, yet expect
        // nothing. Under the everything set, only я sets off the forward letter sweep.
        QTest::newRow("out everything forward Я: nothing") << out << fwd << all << "Я" << true << Schedule{};
        QTest::newRow("out everything reverse А: reverse letter sweep")
            << out << rev << all << "А" << true << every50("fadeIn", kLetterOrderReversed, 450);
        // The digit sweeps start at 500 ms, not 450 ms. Twelve keys run from 500 to 1050 ms.
        QTest::newRow("out number line forward =: digit sweep")
            << out << fwd << numbers << "=" << true
            << every50("fadeIn", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, 500);
        QTest::newRow("out number line reverse !: reverse digit sweep")
            << out << rev << numbers << "!" << true
            << every50("fadeIn", {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28}, 500);
        // Forward backslash and reverse comma expect the same fixed pair: key 47 at 1100 ms, then
        // key 42 at 1150 ms.
        QTest::newRow("out number line forward backslash: punctuation pair")
            << out << fwd << numbers << "\\" << true << Schedule{{1100, "fadeIn47"}, {1150, "fadeIn42"}};
        QTest::newRow("out number line reverse comma: punctuation pair")
            << out << rev << numbers << "," << true << Schedule{{1100, "fadeIn47"}, {1150, "fadeIn42"}};
        // With 14 keys from 500 ms, keys 47 and 42 land on 1100 and 1150 ms, the same times as the
        // punctuation pair.
        QTest::newRow("out number line forward slash: number-line sweep")
            << out << fwd << numbers << "/" << true
            << every50("fadeIn", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 47, 42}, 500);
        // Here 47 and 42 lead, so key 47 fades in at 500 ms and key 28 last at 1150 ms.
        QTest::newRow("out number line reverse 1: reverse number-line sweep")
            << out << rev << numbers << "1" << true
            << every50("fadeIn", {47, 42, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28}, 500);
        QTest::newRow("out everything reverse 1: nothing") << out << rev << all << "1" << true << Schedule{};
        // The whole-keyboard sweeps reuse the tables that sweepsByThemselves checks against the
        // direct calls.
        QTest::newRow("out everything forward slash: allFadeIn") << out << fwd << all << "/" << true << kAllFadeIn;
        QTest::newRow("out everything reverse а: allFadeInReverse")
            << out << rev << all << "а" << true << kAllFadeInReverse;
        // Random order schedules nothing, even for the character that sweeps under forward order.
        QTest::newRow("out random: nothing") << out << rnd << all << "я" << true << Schedule{};
        // A character that does not open or close a pass schedules nothing.
        QTest::newRow("out mid-pass character: nothing") << out << fwd << lower << "б" << true << Schedule{};

        // Fade Out/In: the typed key back after 1100 ms, and the pass-end waves.
        QTest::newRow("in/out lowercase forward я: letter wave")
            << outIn << fwd << lower << "я" << false
            << Schedule{{1100, "fadeIn26"}, {2300, "shadow3dpart2"}} + wave(kLetterOrder);
        // The typed key comes back at 1100 ms and the shadow step at 2300 ms, before the wave's
        // first fade-out at 2450 ms.
        QTest::newRow("in/out lowercase reverse а: reverse letter wave")
            << outIn << rev << lower << "а" << false
            << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}} + wave(kLetterOrderReversed);
        QTest::newRow("in/out uppercase forward Я: letter wave")
            << outIn << fwd << upper << "Я" << false
            << Schedule{{1100, "fadeIn26"}, {2300, "shadow3dpart2"}} + wave(kLetterOrder);
        QTest::newRow("in/out uppercase reverse А: reverse letter wave")
            << outIn << rev << upper << "А" << false
            << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}} + wave(kLetterOrderReversed);
        // The typed key is 42, the same key that the forward number-line wave brings back last.
        QTest::newRow("in/out number line forward slash: number wave")
            << outIn << fwd << numbers << "/" << false
            << Schedule{{1100, "fadeIn42"}, {2300, "shadow3dpart2"}}
                   + wave({28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 47, 42});
        // This wave starts with 42 then 47, while the Fade Out reverse number-line sweep starts
        // with 47 then 42.
        QTest::newRow("in/out number line reverse 1: reverse number wave")
            << outIn << rev << numbers << "1" << false
            << Schedule{{1100, "fadeIn28"}, {2300, "shadow3dpart2"}}
                   + wave({42, 47, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28});
        // Under the everything set the pass end uses the column wave instead of a key-list wave,
        // with the same typed key and shadow entries in front.
        QTest::newRow("in/out everything forward slash: fadeAll")
            << outIn << fwd << all << "/" << false
            << Schedule{{1100, "fadeIn42"}, {2300, "shadow3dpart2"}} + columnWave(false);
        QTest::newRow("in/out everything reverse а: fadeAllReverse")
            << outIn << rev << all << "а" << false
            << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}} + columnWave(true);
        // It matches the first in/out row except that the box is ticked, and the only difference
        // expected is the missing shadow3dpart2 entry.
        QTest::newRow("in/out box already ticked: no shadow step")
            << outIn << fwd << lower << "я" << true << Schedule{{1100, "fadeIn26"}} + wave(kLetterOrder);
        // Under the everything set, я is not a pass end for Fade Out/In, so only its own key
        // returns.
        QTest::newRow("in/out everything forward я: only its key")
            << outIn << fwd << all << "я" << false << Schedule{{1100, "fadeIn26"}};
        QTest::newRow("in/out random я: only its key")
            << outIn << rnd << lower << "я" << false << Schedule{{1100, "fadeIn26"}};
        // "!" under reverse number line returns key 28 but starts no wave.
        QTest::newRow("in/out exclamation mark: key 28 only")
            << outIn << rev << numbers << "!" << false << Schedule{{1100, "fadeIn28"}};
        // With effectNone clicked nothing is scheduled, yet dispatch still requires the two flag
        // checks below to hold for this row.
        QTest::newRow("none chosen") << QString("None") << fwd << lower << "я" << false << Schedule{};
    }
    void dispatch()
    {
        QFETCH(QString, fade);
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QString, character);
        QFETCH(bool, boxTicked);
        QFETCH(Schedule, expected);

        // makeWindow returns an owning pointer, so the window is destroyed when the row ends.
        auto w = lk::makeWindow();
        choose(*w, fade, direction, set);
        w->ui->shadow3dOn->setChecked(boxTicked);
        w->ui->leMatch->setText(character);
        // Set beforehand so that the check at the end can show startGraphicsEffects clears it.
        w->explosionEffectOn = true;
        // Cleared after all the setup, so that only what startGraphicsEffects schedules is
        // compared.
        strovic::clearRecordedSchedule();
        w->startGraphicsEffects();

        TH_COMPARE_SCHEDULE(fadeSchedule(), expected);
        // Every row expects the key fade to count as started, including the None and
        // empty-schedule rows.
        QCOMPARE(w->keyFadeStarted, true);
        QCOMPARE(w->explosionEffectOn, false);
    }

    // Random order under Fade Out fades no key, yet counts as a key fade
    // having started.
    void fadeOutInRandomFadesNothing()
    {
        auto w = lk::makeWindow();
        // Chooses Fade Out with random order, the same settings as the "out random" dispatch row,
        // but checks widgets instead of the schedule.
        choose(*w, kFadeOut, "rbRandom_2", "rbAll");
        w->ui->leMatch->setText("а");
        w->startGraphicsEffects();
        // Key 6 is the key that "а" brings back in the Fade Out/In rows. Its bg6 widget having no
        // graphics effect and its shield6 widget still shown means it was left untouched.
        QVERIFY(w->ui->bg6->graphicsEffect() == nullptr);
        QVERIFY(!w->ui->shield6->isHidden());
        QVERIFY(w->keyFadeStarted);
    }

    void emptyMatchFieldFadesNothing()
    {
        auto w = lk::makeWindow();
        choose(*w, kFadeOutIn, "rbForward_2", "rbAll");
        // Only the empty text separates this from the pass-end rows, and it leaves the schedule
        // empty while both flags still change.
        w->ui->leMatch->clear();
        w->explosionEffectOn = true;
        w->startGraphicsEffects();
        QCOMPARE(fadeSchedule().size(), std::size_t(0));
        QVERIFY(w->keyFadeStarted);
        QVERIFY(!w->explosionEffectOn);
    }

    void sweepsByThemselves()
    {
        // Calls each sweep directly and compares it against the same table that dispatch expects.
        // This ties the tables to the sweep methods and not only to the dispatcher.
        auto w = lk::makeWindow();
        w->allFadeIn();
        TH_COMPARE_SCHEDULE(fadeSchedule(), kAllFadeIn);
        // Recording accumulates across calls, so it is emptied before each next sweep.
        strovic::clearRecordedSchedule();
        w->allFadeInReverse();
        TH_COMPARE_SCHEDULE(fadeSchedule(), kAllFadeInReverse);
        strovic::clearRecordedSchedule();
        w->fadeAll();
        TH_COMPARE_SCHEDULE(fadeSchedule(), columnWave(false));
        strovic::clearRecordedSchedule();
        w->fadeAllReverse();
        TH_COMPARE_SCHEDULE(fadeSchedule(), columnWave(true));
    }

    void testLettersWave()
    {
        auto w = lk::makeWindow();
        w->testLetters();
        // Thirteen groups, 100 ms apart from 2000 ms. This resembles the column wave but covers
        // letter keys only, with key 42 sharing the last step with 41. For example, key 17 fades
        // out at 2100 ms and back in at 3100 ms.
        const std::vector<std::pair<int, std::vector<int>>> steps = {
            {2000, {27}},       {2100, {17, 1, 26}},  {2200, {23, 19, 24}}, {2300, {5, 4, 3}},   {2400, {18, 6, 22}},
            {2500, {20, 7, 2}}, {2600, {25, 8, 14}},  {2700, {21, 10, 13}}, {2800, {9, 11, 45}}, {2900, {15, 12, 46}},
            {3000, {16, 43}},   {3100, {40, 44}},     {3200, {41, 42}},
        };
        Schedule expected;
        // All fade-outs are listed before any fade-in, and each fade-in comes 1000 ms after its
        // fade-out.
        for (const char *slot : {"fadeOut", "fadeIn"})
            for (const auto &step : steps)
                for (int key : step.second)
                    expected.emplace_back(step.first + (QByteArray(slot) == "fadeIn" ? 1000 : 0),
                                          slot + QByteArray::number(key));
        TH_COMPARE_SCHEDULE(fadeSchedule(), expected);
    }

    // A whole pass played with real key events under Fade Out/In: the last
    // entry fades its key, brings it back and sets off the pass-end show.
    void passEndUnderFadeOutIn_data()
    {
        // `length` is the number of entries in a full pass: 33 for the letter sets, 28 for the
        // number line and 94 for everything. Direction and set are given as the words that
        // lk::startGame takes, not as object names.
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("length");
        QTest::addColumn<Schedule>("expected");
        QTest::newRow("lowercase forward")
            << "Forward" << "Various" << 33 << Schedule{{1100, "fadeIn26"}, {2300, "shadow3dpart2"}} + wave(kLetterOrder);
        QTest::newRow("lowercase reverse") << "Reverse" << "Various" << 33
                                           << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}}
                                                  + wave(kLetterOrderReversed);
        QTest::newRow("uppercase forward")
            << "Forward" << "Consonants" << 33
            << Schedule{{1100, "fadeIn26"}, {2300, "shadow3dpart2"}} + wave(kLetterOrder);
        QTest::newRow("uppercase reverse") << "Reverse" << "Consonants" << 33
                                           << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}}
                                                  + wave(kLetterOrderReversed);
        QTest::newRow("number line forward")
            << "Forward" << "NumberLine" << 28
            << Schedule{{1100, "fadeIn42"}, {2300, "shadow3dpart2"}}
                   + wave({28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 47, 42});
        QTest::newRow("number line reverse")
            << "Reverse" << "NumberLine" << 28
            << Schedule{{1100, "fadeIn28"}, {2300, "shadow3dpart2"}}
                   + wave({42, 47, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28});
        QTest::newRow("everything forward") << "Forward" << "All" << 94
                                            << Schedule{{1100, "fadeIn42"}, {2300, "shadow3dpart2"}} + columnWave(false);
        QTest::newRow("everything reverse") << "Reverse" << "All" << 94
                                            << Schedule{{1100, "fadeIn6"}, {2300, "shadow3dpart2"}} + columnWave(true);
    }
    void passEndUnderFadeOutIn()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(int, length);
        QFETCH(Schedule, expected);

        auto w = lk::makeWindow();
        // Fade Out/In is chosen and the box unticked, so the pass end is expected to include the
        // shadow3dpart2 step.
        w->ui->fadeOutIn->click();
        w->ui->shadow3dOn->setChecked(false);
        lk::startGame(w.get(), direction, set, true);
        // Each round types whatever leMatch shows, so every entry is correct and the pass runs to
        // its end.
        for (int i = 0; i < length; ++i) {
            // Emptied before the last entry only, so the comparison sees just the pass-end
            // schedule and not the earlier entries.
            if (i == length - 1)
                strovic::clearRecordedSchedule();
            lk::typeText(w.get(), w->ui->leMatch->text());
        }
        // The correct count has to equal the pass length, showing that every typed entry was
        // accepted.
        QCOMPARE(w->ui->labelCorrect->text(), QString::number(length));
        QVERIFY(!w->gameRunning);
        TH_COMPARE_SCHEDULE(fadeSchedule(), expected);

        // The next start finds the pass complete and brings nothing back.
        strovic::clearRecordedSchedule();
        // Starting again after a completed pass schedules nothing and leaves the key-fade flag
        // clear.
        w->ui->start->click();
        TH_COMPARE_SCHEDULE(fadeSchedule(), Schedule{});
        QVERIFY(!w->keyFadeStarted);
    }

    // A game stopped before its pass is complete brings back the keys of its
    // finished characters.
    void stoppedGame_data()
    {
        // `entries` correct characters are typed before Stop is clicked. `expected` is what the
        // stop alone schedules.
        QTest::addColumn<QString>("fade");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("boxTicked");
        QTest::addColumn<Schedule>("expected");

        // Each key returns at its slot in the forward letter sweep from 450 ms. Key 4 is eighth in
        // kLetterOrder, so 450 + 8 × 50 = 850 ms. Key 12 is at index 26, giving 1750 ms.
        QTest::newRow("lowercase forward after а б в г д")
            << QString(kFadeOut) << "Forward" << "Various" << 5 << true
            << Schedule{{850, "fadeIn4"}, {1000, "fadeIn6"}, {1400, "fadeIn21"}, {1650, "fadeIn45"}, {1750, "fadeIn12"}};
        // These use the reverse letter sweep's slots. Key 44 at index 1 gives 500 ms, key 46 at
        // index 5 gives 700 ms and key 26 at index 29 gives 1900 ms.
        QTest::newRow("uppercase reverse after Я Ю Э")
            << QString(kFadeOut) << "Reverse" << "Consonants" << 3 << true
            << Schedule{{500, "fadeIn44"}, {700, "fadeIn46"}, {1900, "fadeIn26"}};
        // These times are kAllFadeIn's slots for the 33 letter keys, with the number-row and
        // punctuation keys left out. For example, key 17 comes at 600 ms, as in kAllFadeIn.
        QTest::newRow("everything forward after 40 characters")
            << QString(kFadeOut) << "Forward" << "All" << 40 << true
            << Schedule{{500, "fadeIn27"},  {600, "fadeIn17"},  {650, "fadeIn1"},   {700, "fadeIn26"},
                        {800, "fadeIn23"},  {850, "fadeIn19"},  {900, "fadeIn24"},  {950, "fadeIn5"},
                        {1000, "fadeIn4"},  {1100, "fadeIn3"},  {1150, "fadeIn18"}, {1200, "fadeIn6"},
                        {1300, "fadeIn22"}, {1350, "fadeIn20"}, {1400, "fadeIn7"},  {1500, "fadeIn2"},
                        {1550, "fadeIn25"}, {1600, "fadeIn8"},  {1700, "fadeIn14"}, {1750, "fadeIn21"},
                        {1800, "fadeIn10"}, {1900, "fadeIn13"}, {1950, "fadeIn9"},  {2050, "fadeIn11"},
                        {2150, "fadeIn45"}, {2200, "fadeIn15"}, {2250, "fadeIn12"}, {2350, "fadeIn46"},
                        {2400, "fadeIn16"}, {2450, "fadeIn43"}, {2600, "fadeIn40"}, {2650, "fadeIn44"},
                        {2750, "fadeIn41"}};
        // Key 42 returns at 500 ms, its slot in kAllFadeInReverse.
        QTest::newRow("everything reverse after /")
            << QString(kFadeOut) << "Reverse" << "All" << 1 << true << Schedule{{500, "fadeIn42"}};
        // From its 39th key on the fade-back runs 100 ms ahead of
        // allFadeInReverse; the number line alone reaches keys 29 and 28.
        QTest::newRow("everything reverse after the number line")
            << QString(kFadeOut) << "Reverse" << "All" << 28 << true
            << Schedule{{450, "fadeIn39"},  {500, "fadeIn42"},  {600, "fadeIn38"},  {750, "fadeIn47"},
                        {800, "fadeIn37"},  {1000, "fadeIn36"}, {1200, "fadeIn35"}, {1450, "fadeIn34"},
                        {1650, "fadeIn33"}, {1850, "fadeIn32"}, {2050, "fadeIn31"}, {2250, "fadeIn30"},
                        {2500, "fadeIn29"}, {2750, "fadeIn28"}};
        // The slots come from the forward digit sweep, which starts at 500 ms.
        QTest::newRow("number line forward after 1 .. \"")
            << QString(kFadeOut) << "Forward" << "NumberLine" << 14 << true
            << Schedule{{500, "fadeIn28"}, {550, "fadeIn29"}};
        // Key 42 at 550 ms is its slot in the reverse number-line sweep, after key 47 at 500 ms.
        QTest::newRow("number line reverse after /")
            << QString(kFadeOut) << "Reverse" << "NumberLine" << 1 << true << Schedule{{550, "fadeIn42"}};
        // The comma and backslash entries add nothing to the single key brought back after "/".
        QTest::newRow("number line reverse after / , \\")
            << QString(kFadeOut) << "Reverse" << "NumberLine" << 3 << true << Schedule{{550, "fadeIn42"}};
        // Under Fade Out/In the stop uses the same slots as the reverse letter sweep, so key 46
        // comes at 700 ms and key 26 at 1900 ms.
        QTest::newRow("fade out/in lowercase reverse after я ю")
            << QString(kFadeOutIn) << "Reverse" << "Various" << 2 << true
            << Schedule{{700, "fadeIn46"}, {1900, "fadeIn26"}};
        // Random order brings no keys back, but stopping still ticks the box and schedules its
        // untick at 7500 ms.
        QTest::newRow("random with the box unticked: the box alone")
            << QString(kFadeOutIn) << "Random" << "Various" << 3 << false
            << Schedule{{7500, "shadow3dOnFalse_function"}};
    }
    void stoppedGame()
    {
        QFETCH(QString, fade);
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(int, entries);
        QFETCH(bool, boxTicked);
        QFETCH(Schedule, expected);

        auto w = lk::makeWindow();
        (fade == QLatin1String(kFadeOut) ? w->ui->fadeOut : w->ui->fadeOutIn)->click();
        w->ui->shadow3dOn->setChecked(boxTicked);
        lk::startGame(w.get(), direction, set, true);
        // Each round types the shown character, so every entry counts as correct and the game
        // stays short of the pass end.
        for (int i = 0; i < entries; ++i)
            lk::typeText(w.get(), w->ui->leMatch->text());
        QCOMPARE(w->ui->labelCorrect->text(), QString::number(entries));
        // The flag must be set while the game runs, so that the stop has something to bring back.
        QVERIFY(w->keyFadeStarted);

        // Emptied right before Stop, so only the fade-back is compared.
        strovic::clearRecordedSchedule();
        w->ui->stop->click();
        TH_COMPARE_SCHEDULE(fadeSchedule(), expected);
        // Every row, ticked or unticked at the start, ends with the box ticked after the stop.
        QVERIFY(w->ui->shadow3dOn->isChecked());
        QVERIFY(!w->keyFadeStarted);

        // Nothing is brought back twice: the stop has cleared the flag.
        strovic::clearRecordedSchedule();
        // A second Stop finds the flag clear and schedules nothing.
        w->ui->stop->click();
        TH_COMPARE_SCHEDULE(fadeSchedule(), Schedule{});
    }

    // The box that the fade-back ticked is unticked 7500 ms later.
    void shadowBoxTickedForAWhile()
    {
        auto w = lk::makeWindow();
        w->ui->shadow3dOn->setChecked(false);
        // Calling the slot directly ticks the box at once and records its untick 7500 ms later.
        w->shadow3dpart2();
        QVERIFY(w->ui->shadow3dOn->isChecked());
        TH_COMPARE_SCHEDULE(fadeSchedule(), (Schedule{{7500, "shadow3dOnFalse_function"}}));
        // Running the untick slot directly shows that it clears the box the earlier call ticked.
        w->shadow3dOnFalse_function();
        QVERIFY(!w->ui->shadow3dOn->isChecked());
    }
};

STROVIC_TEST_MAIN(TestEffectsSchedules)
#include "tst_effects_schedules.moc"
