// Typing on the physical keyboard: every key selects its character by
// position, lights its ABC bar cell, legends and key, and gives them back
// their resting look after the flash time or, in the "Constant" mode, when
// the key is released. The modifier rule, keys that select nothing, the
// letter-number readout, the echo into the entry field, the key sound and
// the keypress image.

#include "keys_fixture.h"
#include "layout.h"

#include <QMetaMethod>
#include <memory>

using namespace keys;

namespace {

enum Route { UsScan, RuScan, UsCode };

struct Event {
    int qtKey;
    Qt::KeyboardModifiers mods;
    quint32 scan;
};

Event eventFor(const Typed &t, Route route)
{
    switch (route) {
    case UsScan:
        return {t.usCode, shiftIf(t.shift), t.xKeycode};
    case RuScan:
        return {t.ruCode, shiftIf(t.shift), t.xKeycode};
    case UsCode:
        break;
    }
    return {t.usCode, shiftIf(t.shift), 0};
}

void addTypingRows()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("twin");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<quint32>("scan");
    const struct {
        Route route;
        const char *name;
    } routes[] = {{UsScan, "us layout, scan code"}, {RuScan, "ru layout, scan code"}, {UsCode, "key code only"}};
    for (const Typed &t : allTyped())
        for (const auto &r : routes) {
            const Event e = eventFor(t, r.route);
            QTest::addRow("%d %s", t.number, r.name)
                << t.number << t.key << t.twin << e.qtKey << int(e.mods) << e.scan;
        }
}

} // namespace

class TestKeysInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;
    QStringList sounds;

    void press(int qtKey, int mods, quint32 scan)
    {
        th::sendKeyPress(w.get(), qtKey, Qt::KeyboardModifiers(mods), QString(), scan);
    }
    void release(int qtKey, int mods, quint32 scan)
    {
        th::sendKeyRelease(w.get(), qtKey, Qt::KeyboardModifiers(mods), QString(), scan);
    }
    QStringList allSheets() const
    {
        QStringList sheets;
        for (const QList<QLabel *> *list :
             {&w->abcCells, &w->abcCellBackgrounds, &w->russianLegends, &w->englishLegends, &w->keyBackgrounds})
            for (QLabel *label : *list)
                sheets << label->styleSheet();
        return sheets;
    }

private slots:
    void initTestCase()
    {
        w = th::makeMainWindow();
        strovic::setScheduleRecording(true);
        strovic::setSoundRecorder([this](const QString &path) { sounds << path; });
    }
    void cleanupTestCase()
    {
        th::recordSounds();
        strovic::setScheduleRecording(false);
        w.reset();
    }
    void init()
    {
        reset(*w);
        sounds.clear();
    }

    // Flash: the press lights the character and schedules its own restore
    // 300 ms later; the release changes nothing; the restore brings the rest.
    void everyCharacterFlashes_data() { addTypingRows(); }
    void everyCharacterFlashes()
    {
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, twin);
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        w->ui->keyFlash->setChecked(true);

        press(qtKey, mods, scan);
        QCOMPARE(w->currentCharIndex, number - 1);
        QCOMPARE(lookOf(*w, number, key), pressedLook(number));
        release(qtKey, mods, scan);
        QCOMPARE(lookOf(*w, number, key), pressedLook(number));
        // The other character's own cell and legend are not touched.
        QCOMPARE(w->abcCells.at(twin - 1)->styleSheet(), restingLetter(twin));
        QCOMPARE(w->russianLegends.at(twin - 1)->styleSheet(), restingLetter(twin));

        const QList<strovic::ScheduledSlot> scheduled = strovic::recordedSchedule();
        QCOMPARE(scheduled.size(), 1);
        QCOMPARE(scheduled.at(0).delayMs, 300);
        QCOMPARE(scheduled.at(0).receiver.data(), static_cast<QObject *>(w.get()));
        QCOMPARE(scheduled.at(0).slot, slotName("changeColorBack", number));
        QVERIFY(invoke(*w, scheduled.at(0).slot));
        QCOMPARE(lookOf(*w, number, key), restingLook(number));
    }

    // Constant: nothing is scheduled, and the release restores both
    // characters of the key, whichever was lit.
    void everyCharacterConstant_data() { addTypingRows(); }
    void everyCharacterConstant()
    {
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, twin);
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        QVERIFY(invoke(*w, slotName("key", twin)));
        QCOMPARE(lookOf(*w, twin, key), pressedLook(twin));

        press(qtKey, mods, scan);
        QCOMPARE(lookOf(*w, number, key), pressedLook(number));
        QVERIFY(strovic::recordedSchedule().isEmpty());
        release(qtKey, mods, scan);
        QCOMPARE(lookOf(*w, number, key), restingLook(number));
        QCOMPARE(lookOf(*w, twin, key), restingLook(twin));
    }

    // A finished character keeps its finished cell under the press and gets
    // it back at the restore; its key takes the keypress and resting looks.
    void finishedCharacter_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::newRow("а") << 1 << 6 << int(Qt::Key_F) << int(Qt::NoModifier);
        QTest::newRow("Я") << 66 << 26 << int(Qt::Key_Z) << int(Qt::ShiftModifier);
        QTest::newRow("?") << 85 << 34 << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier);
    }
    void finishedCharacter()
    {
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        w->isKeyPressed[std::size_t(number - 1)] = true;
        press(qtKey, mods, 0);
        QCOMPARE(lookOf(*w, number, key),
                 (Look{finishedCell(), pressLetter(number), pressLetter(number), pressLegend(), pressKey()}));
        release(qtKey, mods, 0);
        QCOMPARE(lookOf(*w, number, key),
                 (Look{finishedCell(), finishedLetter(number), restingLetter(number), restingLegend(), restingKey()}));
    }

    // Letters take Shift only when it is the only modifier; the other keys
    // by their shifted code, or by Shift where the scan code is given.
    void modifierRule_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<QString>("character");
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        for (quint32 scan : {quint32(0), quint32(41)}) {
            const QByteArray by = scan ? " by scan code" : " by key code";
            QTest::newRow(("F" + by).constData()) << int(Qt::Key_F) << 0 << scan << QStringLiteral("а");
            QTest::newRow(("Shift+F" + by).constData()) << int(Qt::Key_F) << shift << scan << QStringLiteral("А");
            QTest::newRow(("Ctrl+Shift+F" + by).constData())
                << int(Qt::Key_F) << (ctrl | shift) << scan << QStringLiteral("а");
            QTest::newRow(("Alt+Shift+F" + by).constData())
                << int(Qt::Key_F) << (alt | shift) << scan << QStringLiteral("а");
            QTest::newRow(("Ctrl+F" + by).constData()) << int(Qt::Key_F) << ctrl << scan << QStringLiteral("а");
        }
        QTest::newRow("Shift+2 by key code") << 0x40 << shift << quint32(0) << QStringLiteral("\"");
        QTest::newRow("Shift+2 by scan code") << 0x40 << shift << quint32(11) << QStringLiteral("\"");
        QTest::newRow("Ctrl+Shift+2 by scan code") << 0x40 << (ctrl | shift) << quint32(11) << QStringLiteral("\"");
        QTest::newRow("Ctrl+Shift+2 by key code") << 0x40 << (ctrl | shift) << quint32(0) << QStringLiteral("\"");
        // With a Russian system layout Shift+2 reports the quotation mark's
        // own code, which the US layout has on the apostrophe key ("Э").
        QTest::newRow("ru Shift+2 by scan code") << 0x22 << shift << quint32(11) << QStringLiteral("\"");
        QTest::newRow("ru F by scan code") << 0x410 << 0 << quint32(41) << QStringLiteral("а");
        QTest::newRow("ru Shift+F by scan code") << 0x410 << shift << quint32(41) << QStringLiteral("А");
        QTest::newRow("ru slash key by scan code") << 0x2E << 0 << quint32(61) << QStringLiteral(".");
        QTest::newRow("ru Shift+slash key by scan code") << 0x2C << shift << quint32(61) << QStringLiteral(",");
        QTest::newRow("grave") << 0x60 << 0 << quint32(0) << QStringLiteral("ё");
        QTest::newRow("asciitilde") << 0x7E << shift << quint32(0) << QStringLiteral("Ё");
        QTest::newRow("slash") << 0x2F << 0 << quint32(0) << QStringLiteral(".");
        QTest::newRow("question") << 0x3F << shift << quint32(0) << QStringLiteral(",");
        QTest::newRow("dollar") << 0x24 << shift << quint32(0) << QStringLiteral(";");
    }
    void modifierRule()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        QFETCH(QString, character);
        const int index = w->letters.indexOf(character);
        QVERIFY(index >= 0);
        w->currentCharIndex = index == 10 ? 11 : 10;
        press(qtKey, mods, scan);
        QCOMPARE(w->currentCharIndex, index);
        QCOMPARE(w->abcCells.at(index)->styleSheet(), pressLetter(index + 1));
    }

    // The keypad and the extra ISO key type the character of their key code
    // with either system layout: it lights like a press of its own key, is
    // echoed during a game, and its key goes back to rest on release.
    void keysOffTheKeyboard_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        for (const OffKeyRow &k : kOffKeys) {
            const int mods = int(modifiersOf(k));
            QTest::addRow("%s, us layout", k.name)
                << k.usCode << mods << k.xKeycode << QString::fromUtf8(k.usText) << k.usNumber << k.usKey;
            QTest::addRow("%s, ru layout", k.name)
                << k.ruCode << mods << k.xKeycode << QString::fromUtf8(k.ruText) << k.ruNumber << k.ruKey;
            QTest::addRow("%s, key code only", k.name)
                << k.usCode << mods << quint32(0) << QString::fromUtf8(k.usText) << k.usNumber << k.usKey;
        }
    }
    void keysOffTheKeyboard()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(int, key);
        QCOMPARE(w->letters.at(number - 1), text);
        w->gameRunning = true;
        w->currentCharIndex = number == 1 ? 1 : 0;

        press(qtKey, mods, scan);
        QCOMPARE(w->currentCharIndex, number - 1);
        QCOMPARE(w->ui->leUser->text(), text);
        QCOMPARE(lookOf(*w, number, key), pressedLook(number));
        QCOMPARE(sounds, QStringList{w->keySound});
        release(qtKey, mods, scan);
        QCOMPARE(lookOf(*w, number, key), restingLook(number));
    }

    // No character: no light, no sound, no readout, no echo, no index.
    void selectsNothing_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<quint32>("scan");
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << quint32(0);
        QTest::newRow("Space by scan code") << int(Qt::Key_Space) << 0 << quint32(65);
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << quint32(50);
        QTest::newRow("Control") << int(Qt::Key_Control) << int(Qt::ControlModifier) << quint32(37);
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << quint32(23);
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << quint32(36);
        QTest::newRow("BackSpace") << int(Qt::Key_Backspace) << 0 << quint32(22);
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0 << quint32(66);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << quint32(9);
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << quint32(113);
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << quint32(67);
        // The keypad with Num Lock off reports editing keys.
        QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << int(Qt::KeypadModifier) << quint32(84);
        QTest::newRow("keypad 1, Num Lock off") << int(Qt::Key_End) << int(Qt::KeypadModifier) << quint32(87);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << quint32(104);
        QTest::newRow("lower-case code") << 0x66 << 0 << quint32(0);
        QTest::newRow("Cyrillic code") << 0x410 << 0 << quint32(0);
        QTest::newRow("Cyrillic small code") << 0x430 << 0 << quint32(0);
        QTest::newRow("DEL") << 0x7F << 0 << quint32(0);
    }
    void selectsNothing()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        w->gameRunning = true;
        w->ui->leUser->setText(QStringLiteral("ж"));
        w->ui->letterOfAlphabet2->setText(QStringLiteral("Letter-number: 8"));
        w->currentCharIndex = 7;
        w->ui->keyFlash->setChecked(true);
        const QStringList before = allSheets();
        press(qtKey, mods, scan);
        release(qtKey, mods, scan);
        TH_COMPARE_EACH(allSheets(), before);
        QCOMPARE(w->currentCharIndex, 7);
        QCOMPARE(w->ui->leUser->text(), QStringLiteral("ж"));
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 8"));
        QVERIFY(sounds.isEmpty());
        // No key restore is scheduled (Space may still judge the entry).
        for (const strovic::ScheduledSlot &scheduled : strovic::recordedSchedule())
            QVERIFY2(!scheduled.slot.startsWith("changeColorBack"), scheduled.slot.constData());
    }

    // A lower-case letter shows the index stored before its slot ran, an
    // upper-case letter its own place; the other characters leave it.
    void readout_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("а") << int(Qt::Key_F) << 0 << "Letter-number: 1";
        QTest::newRow("А") << int(Qt::Key_F) << shift << "Letter-number: 1";
        QTest::newRow("ё") << 0x60 << 0 << "Letter-number: 7";
        QTest::newRow("Ё") << 0x7E << shift << "Letter-number: 7";
        QTest::newRow("ж") << 0x3B << 0 << "Letter-number: 8";
        QTest::newRow("я") << int(Qt::Key_Z) << 0 << "Letter-number: 33";
        QTest::newRow("Я") << int(Qt::Key_Z) << shift << "Letter-number: 33";
        QTest::newRow("1") << 0x31 << 0 << "unchanged";
        QTest::newRow("+") << 0x2B << shift << "unchanged";
        QTest::newRow("/") << 0x7C << shift << "unchanged";
    }
    void readout()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(QString, text);
        w->ui->letterOfAlphabet2->setText(QStringLiteral("unchanged"));
        press(qtKey, mods, 0);
        QCOMPARE(w->ui->letterOfAlphabet2->text(), text);
    }

    // The hint presses a character by its slot name without storing its
    // index: a lower-case letter then shows the index left from before.
    void readoutOfASlotPress()
    {
        w->currentCharIndex = 4;
        QVERIFY(invoke(*w, "key1"));
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 5"));
        QVERIFY(invoke(*w, "key35"));
        QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 2"));
        QCOMPARE(w->currentCharIndex, 4);
    }

    // While a game runs the entry field holds the last character typed.
    void echoIntoTheEntryField()
    {
        press(Qt::Key_F, Qt::NoModifier, 41);
        QCOMPARE(w->ui->leUser->text(), QString());
        w->gameRunning = true;
        press(Qt::Key_F, Qt::NoModifier, 41);
        press(Qt::Key_F, Qt::ShiftModifier, 41);
        QCOMPARE(w->ui->leUser->text(), QStringLiteral("А"));
        press(0x40, Qt::ShiftModifier, 11);
        QCOMPARE(w->ui->leUser->text(), QStringLiteral("\""));
    }

    // The character the key gives in this Shift state goes back first, its
    // partner second (on 9, 0, minus and equals the partner first). Seen on
    // the shared key image when only one of the two is exploding: the later
    // restore decides whether it shows.
    void releaseOrder_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<quint32>("scan");
        QTest::addColumn<int>("exploding");
        QTest::addColumn<bool>("imageShown");
        const int shift = Qt::ShiftModifier;
        for (quint32 scan : {quint32(0), quint32(41)}) {
            const QByteArray by = scan ? " by scan code" : " by key code";
            QTest::newRow(("F, а exploding" + by).constData()) << int(Qt::Key_F) << 0 << scan << 1 << true;
            QTest::newRow(("F, А exploding" + by).constData()) << int(Qt::Key_F) << 0 << scan << 34 << false;
            QTest::newRow(("Shift+F, а exploding" + by).constData()) << int(Qt::Key_F) << shift << scan << 1 << false;
            QTest::newRow(("Shift+F, А exploding" + by).constData())
                << int(Qt::Key_F) << shift << scan << 34 << true;
        }
        for (quint32 scan : {quint32(0), quint32(18)}) {
            const QByteArray by = scan ? " by scan code" : " by key code";
            QTest::newRow(("9, 9 exploding" + by).constData()) << 0x39 << 0 << scan << 75 << false;
            QTest::newRow(("9, ( exploding" + by).constData()) << 0x39 << 0 << scan << 87 << true;
            QTest::newRow(("Shift+9, ( exploding" + by).constData()) << 0x28 << shift << scan << 87 << false;
        }
        QTest::newRow("1, 1 exploding") << 0x31 << 0 << quint32(0) << 67 << true;
        QTest::newRow("minus, - exploding") << 0x2D << 0 << quint32(0) << 77 << false;
        QTest::newRow("Shift+equals, = exploding") << 0x2B << shift << quint32(0) << 78 << true;
        QTest::newRow("Shift+slash, . exploding") << 0x3F << shift << quint32(0) << 91 << false;
    }
    void releaseOrder()
    {
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(quint32, scan);
        QFETCH(int, exploding);
        QFETCH(bool, imageShown);
        const int key = strovic::layout::keyNumberForCharacter(exploding - 1);
        w->keysImage.chosen = QStringLiteral("1");
        w->characterExploding[std::size_t(exploding - 1)] = true;
        release(qtKey, mods, scan);
        QCOMPARE(!w->keyImages.at(key - 1)->isHidden(), imageShown);
        QCOMPARE(w->keyImages.at(key - 1)->movie(), &w->keysImage.movie);
    }

    // In Flash mode a release restores nothing.
    void releaseInFlashMode()
    {
        QVERIFY(invoke(*w, "key1"));
        w->ui->keyFlash->setChecked(true);
        release(Qt::Key_F, Qt::NoModifier, 41);
        QCOMPARE(lookOf(*w, 1, 6), pressedLook(1));
    }

    // Exactly one sound per press: silence where the key's explosion or fade
    // brings its own sound, else the key sound.
    void keySound_data()
    {
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("explosion");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("effectNone");
        QTest::addColumn<bool>("silent");
        QTest::newRow("start values") << false << false << false << false << true << false;
        QTest::newRow("target, explosion, strict") << true << true << true << false << true << true;
        QTest::newRow("target, explosion, soft") << true << true << false << false << true << false;
        QTest::newRow("target, strict, no explosion") << true << false << true << false << true << false;
        QTest::newRow("explosion, strict, other target") << false << true << true << false << true << false;
        QTest::newRow("finished, explosion") << false << true << false << true << true << true;
        QTest::newRow("finished, fade chosen") << false << false << false << true << false << true;
        QTest::newRow("finished, no effect") << false << false << false << true << true << false;
        QTest::newRow("fade chosen, not finished") << false << false << false << false << false << false;
    }
    void keySound()
    {
        QFETCH(bool, matches);
        QFETCH(bool, explosion);
        QFETCH(bool, strict);
        QFETCH(bool, finished);
        QFETCH(bool, effectNone);
        QFETCH(bool, silent);
        w->ui->leMatch->setText(matches ? QStringLiteral("л") : QStringLiteral("д"));
        w->explosionEffectOn = explosion;
        w->ui->strict->setChecked(strict);
        w->isKeyPressed[12] = finished;
        (effectNone ? w->ui->effectNone : w->ui->fadeOut)->setChecked(true);
        press(Qt::Key_K, Qt::NoModifier, 45);
        QCOMPARE(sounds, QStringList{silent ? w->silenceSound : w->keySound});
    }

    // The keypress image shows on the pressed key only while one is chosen.
    void keypressImage_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("shown");
        QTest::newRow("chosen") << "1" << true;
        QTest::newRow("cleared") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other text") << "yes" << false;
    }
    void keypressImage()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, shown);
        w->keyPressImage.chosen = chosen;
        press(Qt::Key_J, Qt::ShiftModifier, 44);
        QLabel *image = w->keyImages.at(9);
        QCOMPARE(!image->isHidden(), shown);
        QCOMPARE(image->movie(), shown ? &w->keyPressImage.movie : nullptr);
    }

    // A look already on a label is not set again: repeated presses cause no
    // style change on the labels they do not change.
    void unchangedSheetsAreNotSetAgain()
    {
        press(Qt::Key_F, Qt::NoModifier, 41);
        th::StyleChangeCounter counter;
        const QList<QLabel *> labels{w->abcCells.at(0), w->abcCellBackgrounds.at(0), w->russianLegends.at(0),
                                     w->englishLegends.at(5), w->keyBackgrounds.at(5)};
        // Only a polished label reports its style changes.
        for (QLabel *label : labels) {
            label->ensurePolished();
            label->installEventFilter(&counter);
        }
        press(Qt::Key_F, Qt::NoModifier, 41);
        press(Qt::Key_F, Qt::NoModifier, 41);
        QCOMPARE(counter.count, 0);
        release(Qt::Key_F, Qt::NoModifier, 41);
        QVERIFY(counter.count > 0);
        for (QLabel *label : labels)
            label->removeEventFilter(&counter);
    }

    // The four families are slots reachable by name, for all 94 numbers.
    void slotFamilies()
    {
        const QMetaObject *meta = w->metaObject();
        QStringList names{"changeColorBackSpace", "allChangeColorBack", "goldHighOn", "goldHighOff", "keySpace"};
        for (int n = 1; n <= 94; ++n)
            names << QStringLiteral("key%1").arg(n) << QStringLiteral("keyGoldHigh%1").arg(n)
                  << QStringLiteral("changeColorBack%1").arg(n) << QStringLiteral("label%1Animate").arg(n);
        for (const QString &name : qAsConst(names)) {
            const int at = meta->indexOfSlot(QMetaObject::normalizedSignature(qPrintable(name + "()")).constData());
            QVERIFY2(at >= 0, qPrintable(name));
            QCOMPARE(meta->method(at).access(), QMetaMethod::Public);
        }
        QVERIFY(meta->indexOfSlot("key0()") < 0);
        QVERIFY(meta->indexOfSlot("key95()") < 0);
    }

    // Every numbered slot serves its own character.
    void keySlotsServeTheirCharacter()
    {
        for (const Typed &t : allTyped()) {
            QVERIFY(invoke(*w, slotName("key", t.number)));
            QCOMPARE(lookOf(*w, t.number, t.key), pressedLook(t.number));
            QVERIFY(invoke(*w, slotName("changeColorBack", t.number)));
            QCOMPARE(lookOf(*w, t.number, t.key), restingLook(t.number));
        }
    }
};

STROVIC_TEST_MAIN(TestKeysInput)
#include "tst_keys_input.moc"
