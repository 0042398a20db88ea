// The burst of one key: in an ordered pass (the key's parts hidden, its
// image parked outside the window, the character's movie on the pulse label,
// the end step 900 ms later) and in a random pass (the image hidden, the
// key's movie, the key back whole at its end step); the end steps of the
// ordered explosions with the keys they put back and the waves they
// schedule; the move-backs and the clean-up of a highlight picture. The
// widgets are named here as the form names them, and the key of each
// character comes from the fixed key table.

#include "harness.h"
#include "keys_fixture.h"
#include "lessons_kit.h"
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

// The form's places of the key images: four rows, keys 62 px apart.
struct Row {
    int y;
    int firstX;
    std::vector<int> keys;
};
const std::vector<Row> kRows = {
    {394, 146, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
    {454, 238, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42}},
    {514, 270, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},
    {574, 300, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
};

QPoint home(int key)
{
    for (const Row &row : kRows)
        for (std::size_t i = 0; i < row.keys.size(); ++i)
            if (row.keys[i] == key)
                return QPoint(row.firstX + int(i) * 62, row.y);
    return QPoint(-1, -1);
}

const keys::KeyRow &keyRow(int key)
{
    return keys::kKeys[key - 1];
}

template <class T = QLabel>
T *widget(quorvane &w, const QString &name)
{
    return th::find<T>(&w, name);
}

QLabel *label(quorvane &w, const char *prefix, int number, const char *suffix = "")
{
    return widget(w, QString::fromLatin1(prefix) + QString::number(number) + QString::fromLatin1(suffix));
}

// The parts of a character key an explosion hides, without its image.
QList<QLabel *> keyParts(quorvane &w, int key)
{
    const keys::KeyRow &k = keyRow(key);
    return {label(w, "bg", key),       label(w, "r", key, "_3"), label(w, "shield", key),
            label(w, "r", k.unshifted, "_2"), label(w, "r", k.shifted, "_2")};
}

void showMatch(quorvane &w, int characterNumber)
{
    w.ui->leMatch->setText(w.letters.at(characterNumber - 1));
}

// Every character key exploded: parts hidden, image parked, as after a pass.
void explodeWholeKeyboard(quorvane &w)
{
    for (int key = 1; key <= 47; ++key) {
        for (QLabel *part : keyParts(w, key))
            part->hide();
        label(w, "img", key)->move(-home(key).x(), home(key).y());
    }
    w.ui->underscore_left->hide();
    w.ui->underscore_right->hide();
}

void choose(quorvane &w, const char *direction, const char *set)
{
    widget<QRadioButton>(w, QString::fromLatin1(direction))->setChecked(true);
    widget<QRadioButton>(w, QString::fromLatin1(set))->setChecked(true);
}

} // namespace

class TestExplosionsKeys : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        strovic::setScheduleRecording(true);
        strovic::clearRecordedSchedule();
        th::playedSounds().clear();
    }
    void cleanup() { strovic::setScheduleRecording(false); }

    // The form puts every key image at its home, the place the move-backs
    // return it to.
    void keyImagesStartAtHome()
    {
        auto w = th::makeMainWindow();
        for (int key = 1; key <= 47; ++key)
            QCOMPARE(label(*w, "img", key)->pos(), home(key));
    }

    void orderedExplosion_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("parked");
        QTest::addColumn<QString>("mark");

        QTest::newRow("а on F") << 1 << 6 << QPoint(-456, 514) << "underscore_left";
        QTest::newRow("А on F") << 34 << 6 << QPoint(-456, 514) << "underscore_left";
        QTest::newRow("о on J") << 16 << 10 << QPoint(-642, 514) << "underscore_right";
        QTest::newRow("О on J") << 49 << 10 << QPoint(-642, 514) << "underscore_right";
        QTest::newRow("з on P, no mark") << 9 << 16 << QPoint(-796, 454) << "";
        QTest::newRow("8 on 8") << 74 << 35 << QPoint(-642, 394) << "";
        QTest::newRow("* on 8") << 86 << 35 << QPoint(-642, 394) << "";
        QTest::newRow("backslash") << 92 << 42 << QPoint(-982, 454) << "";
        QTest::newRow("slash") << 94 << 42 << QPoint(-982, 454) << "";
        QTest::newRow("full stop") << 91 << 47 << QPoint(-858, 574) << "";
        QTest::newRow("comma") << 93 << 47 << QPoint(-858, 574) << "";
        QTest::newRow("я on Z") << 33 << 26 << QPoint(-300, 574) << "";
    }

    // The parts go, the image leaves the window, the character's own movie
    // plays over the key with the sound, and the end step follows 900 ms
    // later.
    void orderedExplosion()
    {
        QFETCH(int, character);
        QFETCH(int, key);
        QFETCH(QPoint, parked);
        QFETCH(QString, mark);
        auto w = lk::makeWindow();
        w->pulseSound = QStringLiteral(":/new/prefix1/explosion1.wav");
        for (QMovie &movie : w->pulseMovieArray)
            movie.setFileName(QStringLiteral(":/new/prefix1/explodeAll2.gif"));
        label(*w, "img", key)->show();
        showMatch(*w, character);
        w->explosionDone = false;

        w->gameOn();

        for (QLabel *part : keyParts(*w, key))
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        for (const char *m : {"underscore_left", "underscore_right"})
            QCOMPARE(widget(*w, QString::fromLatin1(m))->isHidden(), mark == QLatin1String(m));
        QLabel *image = label(*w, "img", key);
        QCOMPARE(image->pos(), parked);
        QVERIFY2(!image->isHidden(), "moved, not hidden");
        QLabel *pulse = label(*w, "pulsate", key);
        QVERIFY(!pulse->isHidden());
        QCOMPARE(pulse->movie(), &w->pulseMovieArray[character - 1]);
        QCOMPARE(w->pulseMovieArray[character - 1].state(), QMovie::Running);
        QCOMPARE(th::playedSounds(), QStringList{":/new/prefix1/explosion1.wav"});
        TH_COMPARE_SCHEDULE(th::recordedSchedule(), (Schedule{{900, "explosionHidePulse" + QByteArray::number(character)}}));
        QCOMPARE(w->ui->leMatch->text(), w->letters.at(character - 1));
    }

    // Nothing to explode: a text that is none of the 94, or an explosion of
    // this entry already over.
    void orderedExplosionRefused_data()
    {
        QTest::addColumn<QString>("match");
        QTest::addColumn<bool>("done");
        QTest::newRow("empty field") << QString() << false;
        QTest::newRow("not a character") << QStringLiteral("Q") << false;
        QTest::newRow("already done") << QStringLiteral("а") << true;
    }
    void orderedExplosionRefused()
    {
        QFETCH(QString, match);
        QFETCH(bool, done);
        auto w = lk::makeWindow();
        w->ui->leMatch->setText(match);
        w->explosionDone = done;
        w->gameOn();
        QVERIFY(!w->ui->bg6->isHidden());
        QVERIFY(!w->ui->underscore_left->isHidden());
        QCOMPARE(w->ui->img6->pos(), QPoint(456, 514));
        QVERIFY(w->ui->pulsate6->isHidden());
        QVERIFY(th::playedSounds().isEmpty());
        QVERIFY(th::recordedSchedule().empty());
    }

    // The twin on the same key later in an Everything pass: the image stays
    // where the first explosion parked it, the pulse shows the twin's movie.
    void secondExplosionOfAKey()
    {
        auto w = lk::makeWindow();
        showMatch(*w, 1);
        w->explosionDone = false;
        w->gameOn();
        w->explosionHidePulse1();
        showMatch(*w, 34);
        w->explosionDone = false;
        w->gameOn();
        QCOMPARE(w->ui->img6->pos(), QPoint(-456, 514));
        QCOMPARE(w->ui->pulsate6->movie(), &w->pulseMovieArray[33]);
        QVERIFY(!w->ui->pulsate6->isHidden());
    }

    // The end step takes the pulse off and marks the explosion done; the
    // key stays empty.
    void endOfAnExplosion()
    {
        auto w = lk::makeWindow();
        choose(*w, "rbForward_2", "rbVarious");
        showMatch(*w, 2);
        w->explosionDone = false;
        w->gameOn();
        strovic::clearRecordedSchedule();
        w->explosionHidePulse2();
        QVERIFY(w->ui->pulsate45->isHidden());
        QVERIFY(w->explosionDone);
        QCOMPARE(w->pulseMovieArray[1].state(), QMovie::NotRunning);
        for (QLabel *part : keyParts(*w, 45))
            QVERIFY(part->isHidden());
        QCOMPARE(w->ui->img45->pos(), QPoint(-734, 574));
        QVERIFY(th::recordedSchedule().empty());
    }

    // The characters that close a pass schedule its wave 2000 ms later; the
    // others, or the same characters in another pass, schedule nothing.
    void passEndWaves_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QByteArray>("wave");

        QTest::newRow("reverse lowercase а") << 1 << "rbReverse_2" << "rbVarious" << QByteArray("endGame1_66");
        QTest::newRow("forward lowercase я") << 33 << "rbForward_2" << "rbVarious" << QByteArray("endGame1_66");
        QTest::newRow("reverse uppercase А") << 34 << "rbReverse_2" << "rbConsonants" << QByteArray("endGame1_66");
        QTest::newRow("forward uppercase Я") << 66 << "rbForward_2" << "rbConsonants" << QByteArray("endGame1_66");
        QTest::newRow("reverse number line 1") << 67 << "rbReverse_2" << "rbNumberLine" << QByteArray("endGame94_67");
        QTest::newRow("forward number line slash")
            << 94 << "rbForward_2" << "rbNumberLine" << QByteArray("endGame67_94");
        QTest::newRow("forward lowercase а") << 1 << "rbForward_2" << "rbVarious" << QByteArray();
        QTest::newRow("reverse everything а: the finale instead") << 1 << "rbReverse_2" << "rbAll" << QByteArray();
        QTest::newRow("forward everything slash: the finale instead")
            << 94 << "rbForward_2" << "rbAll" << QByteArray();
        QTest::newRow("reverse lowercase я") << 33 << "rbReverse_2" << "rbVarious" << QByteArray();
        QTest::newRow("random я") << 33 << "rbRandom_2" << "rbVarious" << QByteArray();
        QTest::newRow("mid-pass б") << 2 << "rbForward_2" << "rbVarious" << QByteArray();
    }
    void passEndWaves()
    {
        QFETCH(int, character);
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QByteArray, wave);
        auto w = lk::makeWindow();
        choose(*w, direction.toLatin1().constData(), set.toLatin1().constData());
        QVERIFY(QMetaObject::invokeMethod(w.get(), ("explosionHidePulse" + QByteArray::number(character)).constData(),
                                          Qt::DirectConnection));
        const Schedule waves = [] {
            Schedule out;
            for (const auto &e : th::recordedSchedule())
                if (e.second.startsWith("endGame"))
                    out.push_back(e);
            return out;
        }();
        TH_COMPARE_SCHEDULE(waves, (wave.isEmpty() ? Schedule{} : Schedule{{2000, wave}}));
    }

    // The characters that close a group of keys inside a longer pass put
    // those keys back for the characters still to come on them.
    void groupPutBacks_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QList<int>>("keysBack");       // background, Latin legend, shield
        QTest::addColumn<QList<int>>("imagesHome");
        QTest::addColumn<QList<int>>("legendsShown");   // character numbers

        auto range = [](int first, int last) {
            QList<int> out;
            for (int n = first; n <= last; ++n)
                out << n;
            return out;
        };
        const QList<int> letterKeys{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 43, 44, 45, 46};
        QTest::newRow("forward everything я: every character key")
            << 33 << "rbForward_2" << "rbAll" << range(1, 47) << letterKeys << range(1, 66);
        QTest::newRow("forward uppercase я: also")
            << 33 << "rbForward_2" << "rbConsonants" << range(1, 47) << letterKeys << range(1, 66);
        QTest::newRow("reverse everything А: the letter keys")
            << 34 << "rbReverse_2" << "rbAll" << letterKeys << letterKeys << range(1, 66);
        QTest::newRow("forward number line =: the digit row")
            << 78 << "rbForward_2" << "rbNumberLine" << range(28, 39) << range(28, 39) << range(67, 94);
        QTest::newRow("reverse everything !: the digit row")
            << 79 << "rbReverse_2" << "rbAll" << range(28, 39) << range(28, 39) << range(67, 90);
        QTest::newRow("forward number line backslash: the punctuation keys")
            << 92 << "rbForward_2" << "rbNumberLine" << QList<int>{42, 47} << QList<int>{42, 47} << range(91, 94);
        QTest::newRow("reverse everything comma: the punctuation keys")
            << 93 << "rbReverse_2" << "rbAll" << QList<int>{42, 47} << QList<int>{42, 47} << range(91, 94);
        QTest::newRow("reverse number line =: nothing")
            << 78 << "rbReverse_2" << "rbNumberLine" << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("reverse lowercase я: nothing")
            << 33 << "rbReverse_2" << "rbVarious" << QList<int>{} << QList<int>{} << QList<int>{};
    }
    void groupPutBacks()
    {
        QFETCH(int, character);
        QFETCH(QString, direction);
        QFETCH(QString, set);
        QFETCH(QList<int>, keysBack);
        QFETCH(QList<int>, imagesHome);
        QFETCH(QList<int>, legendsShown);
        auto w = lk::makeWindow();
        choose(*w, direction.toLatin1().constData(), set.toLatin1().constData());
        explodeWholeKeyboard(*w);

        QVERIFY(QMetaObject::invokeMethod(w.get(), ("explosionHidePulse" + QByteArray::number(character)).constData(),
                                          Qt::DirectConnection));

        for (int key = 1; key <= 47; ++key) {
            const bool back = keysBack.contains(key);
            for (QLabel *part : {label(*w, "bg", key), label(*w, "r", key, "_3"), label(*w, "shield", key)})
                QVERIFY2(part->isHidden() != back, qPrintable(part->objectName()));
            const QPoint at = imagesHome.contains(key) ? home(key) : QPoint(-home(key).x(), home(key).y());
            QCOMPARE(label(*w, "img", key)->pos(), at);
        }
        for (int n = 1; n <= 94; ++n)
            QVERIFY2(label(*w, "r", n, "_2")->isHidden() != legendsShown.contains(n), qPrintable(QString::number(n)));
        // The home-row marks wait for their keys' wave or the finale.
        QVERIFY(w->ui->underscore_left->isHidden());
        QVERIFY(w->ui->underscore_right->isHidden());
    }

    // The move-backs only move: a hidden image stays hidden.
    void moveBacks()
    {
        auto w = lk::makeWindow();
        explodeWholeKeyboard(*w);
        w->ui->img28->hide();
        w->move_numberline_back();
        for (int key = 1; key <= 47; ++key) {
            const bool digitRow = key >= 28 && key <= 39;
            QCOMPARE(label(*w, "img", key)->pos(), digitRow ? home(key) : QPoint(-home(key).x(), home(key).y()));
        }
        QVERIFY(w->ui->img28->isHidden());
        w->move_42_47_back();
        QCOMPARE(w->ui->img42->pos(), QPoint(982, 454));
        QCOMPARE(w->ui->img47->pos(), QPoint(858, 574));
        w->move_1_33_back();
        for (int key = 1; key <= 47; ++key)
            QCOMPARE(label(*w, "img", key)->pos(), home(key));
    }

    // A stopped game with the explosion chosen brings every parked image
    // home; a completed pass leaves them to its show.
    void stopBringsImagesHome_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::newRow("stopped") << false;
        QTest::newRow("completed pass") << true;
    }
    void stopBringsImagesHome()
    {
        QFETCH(bool, completed);
        auto w = lk::makeWindow();
        w->ui->butterfly->click();
        explodeWholeKeyboard(*w);
        w->gameRunning = !completed;
        w->passCompleted = completed;
        w->matchGameDisable();
        for (int key = 1; key <= 47; ++key)
            QCOMPARE(label(*w, "img", key)->pos(), completed ? QPoint(-home(key).x(), home(key).y()) : home(key));
        QCOMPARE(w->ui->bg6->isHidden(), completed);
    }

    void randomExplosion_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("mark");
        QTest::newRow("а") << 1 << 6 << "underscore_left";
        QTest::newRow("А") << 34 << 6 << "underscore_left";
        QTest::newRow("О") << 49 << 10 << "underscore_right";
        QTest::newRow("з") << 9 << 16 << "";
        QTest::newRow("full stop") << 91 << 47 << "";
        QTest::newRow("slash") << 94 << 42 << "";
        QTest::newRow("*") << 86 << 35 << "";
    }

    // Random order: the image is hidden, the key's movie plays, only the
    // typed character is flagged; 900 ms later the key is whole and both of
    // its characters' flags are clear.
    void randomExplosion()
    {
        QFETCH(int, character);
        QFETCH(int, key);
        QFETCH(QString, mark);
        auto w = lk::makeWindow();
        w->pulseSound = QStringLiteral(":/new/prefix1/machineGun2.wav");
        QLabel *image = label(*w, "img", key);
        image->show();
        showMatch(*w, character);
        w->explosionDone = false;

        w->gameOnRandom();

        const keys::KeyRow &k = keyRow(key);
        QVERIFY(image->isHidden());
        QCOMPARE(image->pos(), home(key));
        for (QLabel *part : keyParts(*w, key))
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        if (!mark.isEmpty())
            QVERIFY(widget(*w, mark)->isHidden());
        for (int i = 0; i < 94; ++i)
            QCOMPARE(w->characterExploding[std::size_t(i)], i == character - 1);
        QLabel *pulse = label(*w, "pulsate", key);
        QVERIFY(!pulse->isHidden());
        QCOMPARE(pulse->movie(), &w->pulseMovieArray[key - 1]);
        QCOMPARE(th::playedSounds(), QStringList{":/new/prefix1/machineGun2.wav"});
        TH_COMPARE_SCHEDULE(th::recordedSchedule(), (Schedule{{900, "hidePulseShowKey_Ran_" + QByteArray::number(key)}}));

        // The restore of the typed character keeps the image hidden meanwhile.
        w->keysImage.chosen = QStringLiteral("1");
        QVERIFY(QMetaObject::invokeMethod(w.get(), ("changeColorBack" + QByteArray::number(character)).constData(),
                                          Qt::DirectConnection));
        QVERIFY(image->isHidden());
        w->keysImage.chosen = QString();

        w->characterExploding[std::size_t(k.unshifted - 1)] = true;
        w->characterExploding[std::size_t(k.shifted - 1)] = true;
        QVERIFY(QMetaObject::invokeMethod(w.get(), ("hidePulseShowKey_Ran_" + QByteArray::number(key)).constData(),
                                          Qt::DirectConnection));
        QVERIFY(!image->isHidden());
        for (QLabel *part : keyParts(*w, key))
            QVERIFY2(!part->isHidden(), qPrintable(part->objectName()));
        if (!mark.isEmpty())
            QVERIFY(!widget(*w, mark)->isHidden());
        QVERIFY(pulse->isHidden());
        QCOMPARE(w->pulseMovieArray[key - 1].state(), QMovie::NotRunning);
        QVERIFY(std::none_of(w->characterExploding.begin(), w->characterExploding.end(), [](bool b) { return b; }));
    }

    void randomExplosionRefused()
    {
        auto w = lk::makeWindow();
        showMatch(*w, 1);
        w->explosionDone = true;
        w->gameOnRandom();
        QVERIFY(!w->ui->bg6->isHidden());
        QVERIFY(!w->characterExploding[0]);
        QVERIFY(th::recordedSchedule().empty());
        QVERIFY(th::playedSounds().isEmpty());
    }

    // The highlight picture leaves the four pass-end keys only while no key
    // picture is chosen and the golden highlight is off.
    void highlightPictureAtPassEnd_data()
    {
        QTest::addColumn<bool>("goldOn");
        QTest::addColumn<QString>("keysChosen");
        QTest::addColumn<QString>("highlightChosen");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("highlight picture, no key picture") << false << "" << "1" << true;
        QTest::newRow("key picture cleared") << false << "0" << "1" << true;
        QTest::newRow("key picture chosen") << false << "1" << "1" << false;
        QTest::newRow("no highlight picture") << false << "" << "0" << false;
        QTest::newRow("golden highlight on") << true << "" << "1" << false;
    }
    void highlightPictureAtPassEnd()
    {
        QFETCH(bool, goldOn);
        QFETCH(QString, keysChosen);
        QFETCH(QString, highlightChosen);
        QFETCH(bool, hidden);
        auto w = lk::makeWindow();
        const QList<QLabel *> images{w->ui->img26, w->ui->img47, w->ui->img6, w->ui->img28};
        for (QLabel *image : images)
            image->show();
        w->ui->img1->show();
        w->goldenHighlightOn = goldOn;
        w->keysImage.chosen = keysChosen;
        w->highlightImage.chosen = highlightChosen;
        w->killGoldHighForGoodAtEnd();
        for (QLabel *image : images)
            QCOMPARE(image->isHidden(), hidden);
        QVERIFY(!w->ui->img1->isHidden());
    }
};

STROVIC_TEST_MAIN(TestExplosionsKeys)
#include "tst_explosions_keys.moc"
