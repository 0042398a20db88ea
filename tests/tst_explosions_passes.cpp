// Whole passes with the explosion chosen, typed on the keyboard, with the
// scheduled slots run on a virtual clock: every correct entry explodes its
// key, the end of an ordered pass brings the keys back through its wave or,
// after an Everything pass, through the finale; a random pass gives each key
// back by itself. Also the waves and the finale as recorded schedules
// against the keyboard's fixed orders, one pulse and one special-key
// explosion on their own, and the growth of the window over many
// explosions.

#include "harness.h"
#include "keys_fixture.h"
#include "lessons_kit.h"
#include "options_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPoint>
#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using th::Schedule;

const char kBoom[] = ":/new/prefix1/explosion1.wav";

Schedule pulses(const char *slot, std::initializer_list<std::pair<int, int>> stepsAndKeys, int step = 100)
{
    Schedule out;
    for (const auto &e : stepsAndKeys)
        out.emplace_back(e.first * step, slot + QByteArray::number(e.second));
    return out;
}

int pulseSounds()
{
    return int(th::playedSounds().count(QString::fromLatin1(kBoom)));
}

QLabel *label(quorvane &w, const char *prefix, int number, const char *suffix = "")
{
    return th::find<QLabel>(&w, QString::fromLatin1(prefix) + QString::number(number) + QString::fromLatin1(suffix));
}

// The form's places of the key images.
QPoint home(int key)
{
    static const struct {
        int y, firstX;
        std::vector<int> keys;
    } rows[] = {
        {394, 146, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {454, 238, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42}},
        {514, 270, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},
        {574, 300, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
    };
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.keys.size(); ++i)
            if (row.keys[i] == key)
                return QPoint(row.firstX + int(i) * 62, row.y);
    return QPoint(-1, -1);
}

// The whole keyboard in view with nothing playing over it.
void verifyKeyboardWhole(quorvane &w)
{
    for (const keys::KeyRow &k : keys::kKeys) {
        for (QLabel *part : {label(w, "bg", k.key), label(w, "r", k.key, "_3"), label(w, "shield", k.key),
                             label(w, "r", k.unshifted, "_2"), label(w, "r", k.shifted, "_2")})
            QVERIFY2(!part->isHidden(), qPrintable(part->objectName()));
        QCOMPARE(label(w, "img", k.key)->pos(), home(k.key));
    }
    for (const char *special : {"BackSpace", "Tab", "CapsLock", "Enter", "ShiftLeft", "ShiftRight", "Spacebar"})
        for (const char *prefix : {"bg", "label"}) {
            QLabel *part = th::find<QLabel>(&w, QString::fromLatin1(prefix) + QString::fromLatin1(special));
            QVERIFY2(!part->isHidden(), qPrintable(part->objectName()));
        }
    QVERIFY(!w.ui->underscore_left->isHidden());
    QVERIFY(!w.ui->underscore_right->isHidden());
    for (int key = 1; key <= 54; ++key)
        QVERIFY2(label(w, "pulsate", key)->isHidden(), qPrintable(QString::number(key)));
    for (const QMovie &movie : w.pulseMovieArray)
        QCOMPARE(movie.state(), QMovie::NotRunning);
}

const Schedule kFinale = {
    {3000, "explosionOther49"}, {3200, "explosionOther50"}, {3400, "explosionOther52"},
    {3600, "explosionOther54"}, {3800, "explosionOther53"}, {4000, "explosionOther51"},
    {4200, "explosionOther48"}, {7000, "whatAMess"},        {8000, "gameAllIn"},
};

} // namespace

Q_DECLARE_METATYPE(Schedule)

class TestExplosionsPasses : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ok::startRecording();
        th::playedSounds().clear();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    void orderedPass_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("wave");

        QTest::newRow("forward lowercase") << "Forward" << "Various" << 33 << QByteArray("endGame1_66");
        QTest::newRow("reverse lowercase") << "Reverse" << "Various" << 33 << QByteArray("endGame1_66");
        QTest::newRow("forward uppercase") << "Forward" << "Consonants" << 33 << QByteArray("endGame1_66");
        QTest::newRow("reverse uppercase") << "Reverse" << "Consonants" << 33 << QByteArray("endGame1_66");
        QTest::newRow("forward number line") << "Forward" << "NumberLine" << 28 << QByteArray("endGame67_94");
        QTest::newRow("reverse number line") << "Reverse" << "NumberLine" << 28 << QByteArray("endGame94_67");
        QTest::newRow("forward everything") << "Forward" << "All" << 94 << QByteArray();
        QTest::newRow("reverse everything") << "Reverse" << "All" << 94 << QByteArray();
    }

    // Each entry explodes its key; the last character of a reverse pass
    // explodes twice. The pass's wave follows 2000 ms after the end step of
    // its last character, or, for Everything, the finale from the last
    // entry; once all of it has run the keyboard stands whole.
    void orderedPass()
    {
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(int, length);
        QFETCH(QByteArray, wave);
        const bool reverse = direction == QLatin1String("Reverse");
        auto w = lk::makeWindow();
        w->ui->explosion->click();
        w->loadStrovicKeyboardGame();
        lk::startGame(w.get(), direction, set, true);
        strovic::clearRecordedSchedule();

        Schedule ends;
        int typed = 0;
        while (w->gameRunning && typed < length) {
            const int index = w->letters.indexOf(w->ui->leMatch->text());
            lk::enter(w.get(), w->ui->leMatch->text());
            ++typed;
            ends.emplace_back(900, "explosionHidePulse" + QByteArray::number(index + 1));
            if (!w->gameRunning && reverse)
                ends.emplace_back(900, "explosionHidePulse" + QByteArray::number(index + 1));
        }
        QCOMPARE(typed, length);
        QVERIFY(!w->gameRunning);
        QCOMPARE(pulseSounds(), reverse ? length + 1 : length);
        TH_COMPARE_SCHEDULE(th::recordedSchedule({"explosionHidePulse"}), ends);
        TH_COMPARE_SCHEDULE(th::recordedSchedule({"explosionOther", "whatAMess", "gameAllIn"}), set == "All" ? kFinale : Schedule{});

        const QList<QByteArray> ran = ok::settle(w.get());
        // The end step of a reverse pass's last character runs twice, and
        // each schedules the wave: two waves pulse the same keys together.
        const int waves = wave.isEmpty() ? 0 : reverse ? 2 : 1;
        QCOMPARE(int(ran.count("endGame1_66") + ran.count("endGame67_94") + ran.count("endGame94_67")), waves);
        QCOMPARE(int(ran.count(wave)), waves);
        QCOMPARE(ran.contains("whatAMess"), set == "All");
        verifyKeyboardWhole(*w);
    }

    // Mid-pass, the keys already typed are empty and their images parked
    // outside the window; the key of the next character is whole.
    void keysEmptyDuringAPass()
    {
        auto w = lk::makeWindow();
        w->ui->butterfly->click();
        lk::startGame(w.get(), "Forward", "Various", true);
        for (const char *c : {"а", "б", "в"})
            lk::enter(w.get(), QString::fromUtf8(c));
        ok::settle(w.get());
        for (int key : {6, 45, 4}) {
            QVERIFY(label(*w, "bg", key)->isHidden());
            QVERIFY(label(*w, "shield", key)->isHidden());
            QCOMPARE(label(*w, "img", key)->pos(), QPoint(-home(key).x(), home(key).y()));
            QVERIFY(label(*w, "pulsate", key)->isHidden());
        }
        QVERIFY(!w->ui->bg21->isHidden());
        QCOMPARE(w->ui->img21->pos(), home(21));
        QVERIFY(w->explosionDone);

        // Stop: everything back in view, the images home.
        w->ui->stop->click();
        for (int key : {6, 45, 4}) {
            QVERIFY(!label(*w, "bg", key)->isHidden());
            QCOMPARE(label(*w, "img", key)->pos(), home(key));
        }
    }

    // A random pass: each correct entry explodes its key and gives it back
    // 900 ms later; the pass ends without a wave or a finale.
    void randomPass()
    {
        auto w = lk::makeWindow();
        w->ui->explosion->click();
        lk::startGame(w.get(), "Random", "All", true);
        strovic::clearRecordedSchedule();
        Schedule ends;
        int typed = 0;
        while (w->gameRunning && typed < 200) {
            const int index = w->letters.indexOf(w->ui->leMatch->text());
            int key = 0;
            for (const keys::KeyRow &k : keys::kKeys)
                if (k.unshifted == index + 1 || k.shifted == index + 1)
                    key = k.key;
            lk::enter(w.get(), w->ui->leMatch->text());
            ++typed;
            ends.emplace_back(900, "hidePulseShowKey_Ran_" + QByteArray::number(key));
            QVERIFY(w->characterExploding[std::size_t(index)]);
            if (typed == 1) {
                QVERIFY(label(*w, "img", key)->isHidden());
                QVERIFY(!label(*w, "pulsate", key)->isHidden());
            }
        }
        QCOMPARE(typed, 200);
        QVERIFY(w->passCompleted);
        QCOMPARE(pulseSounds(), 200);
        TH_COMPARE_SCHEDULE(th::recordedSchedule({"hidePulseShowKey_Ran_"}), ends);
        TH_COMPARE_SCHEDULE(th::recordedSchedule({"explosionHidePulse", "endGame", "explosionOther", "whatAMess", "gameAllIn"}),
                         Schedule{});
        ok::settle(w.get());
        QVERIFY(std::none_of(w->characterExploding.begin(), w->characterExploding.end(), [](bool b) { return b; }));
        for (const keys::KeyRow &k : keys::kKeys) {
            QVERIFY(!label(*w, "bg", k.key)->isHidden());
            QVERIFY(label(*w, "pulsate", k.key)->isHidden());
        }
    }

    // The three waves: pulses n steps of 100 ms apart, then all movies
    // stopped.
    void waves_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<Schedule>("expected");
        Schedule letters = pulses("playPulse", {{1, 6},   {2, 45},  {3, 4},   {4, 21},  {5, 12},  {6, 20},  {7, 27},
                                                {8, 43},  {9, 16},  {10, 2},  {11, 17}, {12, 18}, {13, 11}, {14, 22},
                                                {15, 25}, {16, 10}, {17, 7},  {18, 8},  {19, 3},  {20, 14}, {21, 5},
                                                {22, 1},  {23, 40}, {24, 23}, {25, 24}, {26, 9},  {27, 15}, {28, 41},
                                                {29, 19}, {30, 13}, {31, 44}, {32, 46}, {33, 26}});
        letters.emplace_back(5000, "stopAllMovies");
        Schedule forward = pulses("playPulse", {{1, 28}, {2, 29}, {3, 30}, {4, 31}, {5, 32}, {6, 33}, {7, 34},
                                                {8, 35}, {9, 36}, {10, 37}, {11, 38}, {12, 39}, {14, 47}, {16, 42}});
        forward.emplace_back(3000, "stopAllMovies");
        Schedule backward = pulses("playPulse", {{1, 42}, {2, 47}, {3, 39}, {4, 38}, {5, 37}, {6, 36}, {7, 35},
                                                 {8, 34}, {9, 33}, {10, 32}, {11, 31}, {12, 30}, {13, 29}, {14, 28}});
        backward.emplace_back(2500, "stopAllMovies");
        QTest::newRow("endGame1_66") << QByteArray("endGame1_66") << letters;
        QTest::newRow("endGame67_94") << QByteArray("endGame67_94") << forward;
        QTest::newRow("endGame94_67") << QByteArray("endGame94_67") << backward;

        Schedule sweep;
        const std::vector<std::pair<int, std::vector<int>>> columns = {
            {2000, {27, 49, 50, 52}}, {2100, {28, 17, 1, 26}},  {2200, {29, 23, 19, 24}},
            {2300, {30, 5, 4, 3, 54}}, {2400, {31, 18, 6, 22}}, {2500, {32, 20, 7, 2}},
            {2600, {33, 25, 8, 14}},  {2700, {34, 21, 10, 13}}, {2800, {35, 9, 11, 45}},
            {2900, {36, 15, 12, 46}}, {3000, {37, 16, 43, 47}}, {3100, {38, 40, 44, 53}},
            {3200, {39, 41, 51}},     {3300, {48, 42}},
        };
        for (const auto &column : columns)
            for (int key : column.second)
                sweep.emplace_back(column.first, "playPulse" + QByteArray::number(key));
        sweep.emplace_back(4000, "stopAllMovies");
        QTest::newRow("gameAllIn") << QByteArray("gameAllIn") << sweep;
    }
    void waves()
    {
        QFETCH(QByteArray, wave);
        QFETCH(Schedule, expected);
        auto w = lk::makeWindow();
        QVERIFY(QMetaObject::invokeMethod(w.get(), wave.constData(), Qt::DirectConnection));
        TH_COMPARE_SCHEDULE(th::recordedSchedule(), expected);
        QVERIFY(th::playedSounds().isEmpty());
    }

    // One pulse of a character key: the key's movie over it, no sound, and
    // 900 ms later the key whole with its image home, its visibility as it
    // was.
    void pulseOfACharacterKey()
    {
        auto w = lk::makeWindow();
        for (QWidget *part : std::initializer_list<QWidget *>{w->ui->bg6, w->ui->r6_3, w->ui->shield6, w->ui->r1_2,
                                                              w->ui->r34_2, w->ui->underscore_left})
            part->hide();
        w->ui->img6->move(-456, 514);
        w->ui->img6->hide();
        w->playPulse6();
        QVERIFY(!w->ui->pulsate6->isHidden());
        QCOMPARE(w->ui->pulsate6->movie(), &w->pulseMovieArray[5]);
        TH_COMPARE_SCHEDULE(th::recordedSchedule(), (Schedule{{900, "hidePulseShowKey6"}}));
        QVERIFY(th::playedSounds().isEmpty());
        w->hidePulseShowKey6();
        QVERIFY(w->ui->pulsate6->isHidden());
        for (QWidget *part : std::initializer_list<QWidget *>{w->ui->bg6, w->ui->r6_3, w->ui->shield6, w->ui->r1_2,
                                                              w->ui->r34_2, w->ui->underscore_left})
            QVERIFY2(!part->isHidden(), qPrintable(part->objectName()));
        QCOMPARE(w->ui->img6->pos(), QPoint(456, 514));
        QVERIFY(w->ui->img6->isHidden());
        QCOMPARE(w->pulseMovieArray[5].state(), QMovie::NotRunning);
    }

    // A special key of the finale explodes with the sound and stays away
    // until its pulse in the sweep brings it back with its image.
    void specialKeyOfTheFinale()
    {
        auto w = lk::makeWindow();
        w->pulseSound = QString::fromLatin1(kBoom);
        w->ui->imgTab->show();
        w->explosionOther49();
        QVERIFY(w->ui->bgTab->isHidden());
        QVERIFY(w->ui->labelTab->isHidden());
        QVERIFY(w->ui->imgTab->isHidden());
        QVERIFY(!w->ui->pulsate49->isHidden());
        QCOMPARE(w->ui->pulsate49->movie(), &w->pulseMovieArray[48]);
        QCOMPARE(pulseSounds(), 1);
        TH_COMPARE_SCHEDULE(th::recordedSchedule(), (Schedule{{900, "explosionHidePulseOther49"}}));
        w->explosionHidePulseOther49();
        QVERIFY(w->ui->pulsate49->isHidden());
        QVERIFY(w->ui->bgTab->isHidden());
        QCOMPARE(w->pulseMovieArray[48].state(), QMovie::NotRunning);
        w->playPulse49();
        w->hidePulseShowKey49();
        QVERIFY(!w->ui->bgTab->isHidden());
        QVERIFY(!w->ui->labelTab->isHidden());
        QVERIFY(!w->ui->imgTab->isHidden());
        QVERIFY(w->ui->pulsate49->isHidden());
    }

    // The message of the finale replaces whatever the message centre shows.
    void whatAMess()
    {
        auto w = lk::makeWindow();
        w->ui->display2->setText(QStringLiteral("Would you like\nto play again?"));
        w->whatAMess();
        QCOMPARE(w->ui->display2->text(), QStringLiteral("\n\"What a Mess.\n\nWait for it.\""));
    }

    // The explosions reuse the window's movies and labels: a thousand of
    // them leave as many objects and movies as there were.
    void thousandExplosionsGrowNothing()
    {
        auto w = lk::makeWindow();
        w->ui->explosion->click();
        w->loadStrovicKeyboardGame();
        ok::settle(w.get());
        const int objects = w->findChildren<QObject *>().size();
        const int movies = w->findChildren<QMovie *>().size();
        for (int i = 0; i < 1000; ++i) {
            const int index = (i * 37) % 94;
            w->ui->leMatch->setText(w->letters.at(index));
            w->explosionDone = false;
            if (i % 2)
                w->gameOn();
            else
                w->gameOnRandom();
        }
        ok::settle(w.get());
        QCOMPARE(w->findChildren<QObject *>().size(), objects);
        QCOMPARE(w->findChildren<QMovie *>().size(), movies);
        QCOMPARE(w->pulseMovies.size(), 94);
    }
};

STROVIC_TEST_MAIN(TestExplosionsPasses)
#include "tst_explosions_passes.moc"
