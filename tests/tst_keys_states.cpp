// The looks of a character and its key beyond the press itself: the golden
// highlight and its removal, the re-highlight of a pressed key that carries
// the character to type, the restore with its finished, rainbow and key
// image rules, the spacebar's restore and the tutorial's look of a cell.

#include "keys_fixture.h"

#include <memory>

using namespace keys;

namespace {

// Targets across the groups of the layout: number, key, and the other
// character on that key.
void addTargets()
{
    // Each row names a target character, its 1-based number in the per-character lists, its
    // 1-based key number, and the number of the other character on the same key. The twin columns
    // mirror each other: row "а" is number 1 on key 6 with twin 34, and row "А" is number 34 on
    // key 6 with twin 1.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("twin");
    QTest::newRow("а") << "а" << 1 << 6 << 34;
    QTest::newRow("А") << "А" << 34 << 6 << 1;
    QTest::newRow("ё") << "ё" << 7 << 27 << 40;
    QTest::newRow("Ю") << "Ю" << 65 << 46 << 32;
    QTest::newRow("о") << "о" << 16 << 10 << 49;
    QTest::newRow("1") << "1" << 67 << 28 << 79;
    QTest::newRow("!") << "!" << 79 << 28 << 67;
    QTest::newRow(".") << "." << 91 << 47 << 93;
    QTest::newRow(",") << "," << 93 << 47 << 91;
    QTest::newRow("backslash") << "\\" << 92 << 42 << 94;
    QTest::newRow("/") << "/" << 94 << 42 << 92;
}

// Keys 6 and 10 are the only keys with a home-row mark label. Every other key gets nullptr, so
// callers can skip the mark check with a plain if.
QLabel *markOf(quorvane &w, int key)
{
    return key == 6 ? w.ui->underscore_left : key == 10 ? w.ui->underscore_right : nullptr;
}

} // namespace

// A single window is built in initTestCase and shared by every test. Qt runs init before each test
// function and each data row, so reset(*w) is how one row's settings are kept away from the next.
class TestKeysStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

    // Takes a snapshot of every style sheet in a fixed order: the five label lists, then the two
    // marks. Because abcCells comes first, entry number - 1 of the result is the cell of that
    // character, and demoLook relies on this. Comparing two snapshots catches a change to any
    // label, not only the ones a test looks at.
    QStringList allSheets() const
    {
        QStringList sheets;
        for (const QList<QLabel *> *list :
             {&w->abcCells, &w->abcCellBackgrounds, &w->russianLegends, &w->englishLegends, &w->keyBackgrounds})
            for (QLabel *label : *list)
                sheets << label->styleSheet();
        sheets << w->ui->underscore_left->styleSheet() << w->ui->underscore_right->styleSheet();
        return sheets;
    }
    Look highlightLook(int n) const
    {
        return {highlightCell(), highlightLetter(n), highlightLetter(n), highlightLegend(), highlightKey()};
    }

private slots:
    void initTestCase()
    {
        // The recorder is replaced by a lambda that ignores its argument.
        w = th::makeMainWindow();
        strovic::setSoundRecorder([](const QString &) {});
    }
    void cleanupTestCase()
    {
        th::recordSounds();
        // The window is released only after the call above, so the window still exists while that
        // call runs.
        w.reset();
    }
    void init() { reset(*w); }

    // ---- golden highlight --------------------------------------------------

    void highlightPaintsTheTarget_data() { addTargets(); }
    void highlightPaintsTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, twin);
        // goldHighOn reads its target from the leMatch text.
        w->ui->leMatch->setText(target);
        // The slot is called by name. QVERIFY fails the row when invoke returns false.
        QVERIFY(invoke(*w, "goldHighOn"));
        QCOMPARE(lookOf(*w, number, key), highlightLook(number));
        // The other character of the key and the home-row mark keep theirs.
        QCOMPARE(w->russianLegends.at(twin - 1)->styleSheet(), restingLetter(twin));
        QCOMPARE(w->abcCells.at(twin - 1)->styleSheet(), restingLetter(twin));
        // Only rows on key 6 ("а", "А") or key 10 ("о") have a mark to check.
        if (QLabel *mark = markOf(*w, key))
            QCOMPARE(mark->styleSheet(), restingLegend());
        // No image is chosen for the highlight: the key image stays hidden.
        QVERIFY(w->keyImages.at(key - 1)->isHidden());

        // Twice is the same as once; off brings the resting look back.
        const QStringList once = allSheets();
        QVERIFY(invoke(*w, "goldHighOn"));
        TH_COMPARE_EACH(allSheets(), once);
        QVERIFY(invoke(*w, "goldHighOff"));
        // goldHighOff must return all five parts of the target to their resting look.
        QCOMPARE(lookOf(*w, number, key), restingLook(number));
    }

    // None of these texts gives a single target. The strings are empty, two characters long, or
    // the Latin "a", which is a different character from the Cyrillic "а" in addTargets.
    void highlightWithoutTarget_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("two characters") << "аб";
        QTest::newRow("Latin a") << "a";
    }
    void highlightWithoutTarget()
    {
        QFETCH(QString, text);
        w->ui->leMatch->setText(text);
        // The whole layout is the reference, so neither goldHighOn nor goldHighOff may change any
        // sheet.
        const QStringList before = allSheets();
        QVERIFY(invoke(*w, "goldHighOn"));
        TH_COMPARE_EACH(allSheets(), before);
        QVERIFY(invoke(*w, "goldHighOff"));
        TH_COMPARE_EACH(allSheets(), before);
    }

    // The highlight image shows only while one is chosen; the removal shows
    // the keys' own image or hides the label.
    void highlightImage_data()
    {
        // Each row sets the chosen values of the highlight and keys images, then gives the
        // expected visibility of the key image after on and after off.
        QTest::addColumn<QString>("highlightChosen");
        QTest::addColumn<QString>("keysChosen");
        QTest::addColumn<bool>("shownOn");
        QTest::addColumn<bool>("shownOff");
        QTest::newRow("highlight image, no keys image") << "1" << "0" << true << false;
        QTest::newRow("highlight image, keys image") << "1" << "1" << true << true;
        QTest::newRow("no highlight image, keys image") << "0" << "1" << false << true;
        QTest::newRow("none") << "0" << "" << false << false;
    }
    void highlightImage()
    {
        QFETCH(QString, highlightChosen);
        QFETCH(QString, keysChosen);
        QFETCH(bool, shownOn);
        QFETCH(bool, shownOff);
        w->highlightImage.chosen = highlightChosen;
        w->keysImage.chosen = keysChosen;
        // "в" is the target; keyImages[3] is the label of key 4.
        w->ui->leMatch->setText(QStringLiteral("в"));
        QLabel *image = w->keyImages.at(3);
        QVERIFY(invoke(*w, "goldHighOn"));
        QCOMPARE(!image->isHidden(), shownOn);
        // While the label is shown it must play highlightImage.movie; in the rows where it stays
        // hidden, no movie may be set.
        QCOMPARE(image->movie(), shownOn ? &w->highlightImage.movie : nullptr);
        QVERIFY(invoke(*w, "goldHighOff"));
        QCOMPARE(!image->isHidden(), shownOff);
        // The movie is checked only when the label ends up shown; a hidden label may keep any
        // movie.
        if (shownOff)
            QCOMPARE(image->movie(), &w->keysImage.movie);
    }

    // The removal gives a finished target its resting cell, and repaints the
    // home-row mark of keys 6 and 10.
    void removalIgnoresFinishedAndRestylesTheMark()
    {
        // isKeyPressed[48] marks character 49 ("О", on key 10) as finished before it is
        // highlighted.
        w->isKeyPressed[48] = true;
        w->ui->leMatch->setText(QStringLiteral("О"));
        QVERIFY(invoke(*w, "goldHighOn"));
        // The mark is first dirtied with red, so the resting value checked below can only come
        // from goldHighOff repainting it.
        w->ui->underscore_right->setStyleSheet(QStringLiteral("color: red;"));
        QVERIFY(invoke(*w, "goldHighOff"));
        // The target is finished, yet it gets the full resting look, with no finished cell.
        // Compare restoreFinished, where the restore does keep the finished cell.
        QCOMPARE(lookOf(*w, 49, 10), restingLook(49));
        QCOMPARE(w->ui->underscore_right->styleSheet(), restingLegend());
        // The left mark is checked as well, although key 6 was not the target's key.
        QCOMPARE(w->ui->underscore_left->styleSheet(), restingLegend());
    }

    // ---- re-highlight after a press ----------------------------------------

    // Target "н" on key Y. What the press of each character leaves, with the
    // golden highlight on.
    void pressWithHighlight_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("cellBg");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("key");
        // The expected sheets are built as a colour fragment followed by a font fragment.
        const QString goldLegend = frag::goldEnglish + frag::englishFont;
        const QString goldKey = frag::keyRadius + frag::highlightBg;
        const QString lowerGold = frag::goldRussian + frag::lowerFont;
        const QString upperGold = frag::goldRussian + frag::upperFont;
        // Kept as an int because the mods column is declared as int.
        const int shift = Qt::ShiftModifier;
        // Y without shift types number 15, which is the target "н". Its cell gets the highlight
        // background and the lower-case gold letter.
        QTest::newRow("target typed") << "н" << int(Qt::Key_Y) << 0 << 15 << highlightCell() << lowerGold
                                      << lowerGold << goldLegend << goldKey;
        // Shift+Y types number 48, the twin. Its cell shows the press look, but the legends and
        // the key turn gold because the key also carries the target.
        QTest::newRow("twin of the target typed")
            << "н" << int(Qt::Key_Y) << shift << 48 << pressCell() << pressLetter(48) << upperGold << goldLegend
            << goldKey;
        // U types number 4 on a different key, so every part shows the plain press look.
        QTest::newRow("target on another key") << "н" << int(Qt::Key_U) << 0 << 4 << pressCell() << pressLetter(4)
                                               << pressLetter(4) << pressLegend() << pressKey();
        // An upper-case target typed with shift gets the highlight cell and the upper-case gold
        // letter.
        QTest::newRow("upper-case target typed")
            << "Н" << int(Qt::Key_Y) << shift << 48 << highlightCell() << upperGold << upperGold << goldLegend
            << goldKey;
        // 0x21 is Qt::Key_Exclam, so with shift this types "!" (number 79), the twin of target "1"
        // on key 28. The cell shows the press look while the legends and the key go gold.
        QTest::newRow("digit target, shifted typed")
            << "1" << 0x21 << shift << 79 << pressCell() << pressLetter(79) << upperGold << goldLegend << goldKey;
    }
    void pressWithHighlight()
    {
        QFETCH(QString, target);
        QFETCH(int, qtKey);
        QFETCH(int, mods);
        QFETCH(int, pressed);
        QFETCH(QString, cellBg);
        QFETCH(QString, cell);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QFETCH(QString, key);
        w->ui->leMatch->setText(target);
        // The flag is set as well as calling goldHighOn; the press path reads this flag.
        w->goldenHighlightOn = true;
        QVERIFY(invoke(*w, "goldHighOn"));
        // A 0-based index into letters, used to look at the target's own legend after the press.
        const int targetIndex = w->letters.indexOf(target);
        const QString targetLegend = w->russianLegends.at(targetIndex)->styleSheet();
        th::sendKeyPress(w.get(), qtKey, Qt::KeyboardModifiers(mods));
        // Finds the key that carries the pressed number in allTyped. The result is 0 if no entry
        // matches.
        const int pressedKey = [&] {
            for (const Typed &t : allTyped())
                if (t.number == pressed)
                    return t.key;
            return 0;
        }();
        QCOMPARE(lookOf(*w, pressed, pressedKey), (Look{cellBg, cell, russian, english, key}));
        // Checked only when a different character was pressed, for example row U (index 14 against
        // number 4). In that case the press must leave the target's legend as it was.
        if (targetIndex != pressed - 1)
            QCOMPARE(w->russianLegends.at(targetIndex)->styleSheet(), targetLegend);
    }

    void pressWithHighlightOff()
    {
        // goldenHighlightOn stays false here, so typing the target "н" (number 15, key 25) gives
        // the ordinary pressed look.
        w->ui->leMatch->setText(QStringLiteral("н"));
        th::sendKeyPress(w.get(), Qt::Key_Y, Qt::NoModifier);
        QCOMPARE(lookOf(*w, 15, 25), pressedLook(15));
    }

    // "Keypress overrides highlight" decides which movie stays on the pressed
    // target's key; the label is neither shown nor hidden.
    void reHighlightImage_data()
    {
        QTest::addColumn<QString>("keyPressChosen");
        QTest::addColumn<bool>("overrides");
        QTest::addColumn<QString>("movie");
        QTest::newRow("keypress image, not overriding") << "1" << false << "highlight";
        QTest::newRow("keypress image, overriding") << "1" << true << "keypress";
        QTest::newRow("no keypress image, not overriding") << "0" << false << "highlight";
        QTest::newRow("no keypress image, overriding") << "0" << true << "before";
    }
    void reHighlightImage()
    {
        QFETCH(QString, keyPressChosen);
        QFETCH(bool, overrides);
        QFETCH(QString, movie);
        QMovie before;
        // keyImages[24] is key 25, the key of "н". A local movie is set on it first, so the test
        // can tell whether the slot replaced the movie or left it.
        QLabel *image = w->keyImages.at(24);
        image->setMovie(&before);
        w->keyPressImage.chosen = keyPressChosen;
        // checkBox is the override setting that the rows switch on and off.
        w->ui->checkBox->setChecked(overrides);
        w->ui->leMatch->setText(QStringLiteral("н"));
        w->goldenHighlightOn = true;
        // key15 is called directly for character 15, "н", with no key event involved.
        QVERIFY(invoke(*w, "key15"));
        // Without the override, the highlight movie stays even when no keypress image is chosen.
        // With the override, the keypress movie is used if one is chosen; otherwise the label
        // keeps "before".
        QMovie *expected = movie == "highlight" ? &w->highlightImage.movie
                           : movie == "keypress"  ? &w->keyPressImage.movie
                                                  : &before;
        QCOMPARE(image->movie(), expected);
        // QLabel does not own its movie, and "before" is destroyed when the function returns, so
        // the label is cleared to avoid a dangling pointer in later tests.
        image->setMovie(nullptr);
    }

    // The cell joins the re-highlight only when the index last typed is the
    // target's; an index past the last character is no match. The "*" cell
    // compares its own text.
    void reHighlightCell_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<bool>("cellHighlighted");
        // Index 14 is the 0-based index of "н" (number 15), so the cell joins the re-highlight.
        QTest::newRow("index of the target") << "н" << 15 << 14 << true;
        QTest::newRow("index of another character") << "н" << 15 << 3 << false;
        // 94 is one past the last index, because numbers run from 1 to 94.
        QTest::newRow("index past the end") << "н" << 15 << 94 << false;
        QTest::newRow("index far past the end") << "н" << 15 << 1000 << false;
        QTest::newRow("negative index") << "н" << 15 << -1 << false;
        // The "*" cell (number 86) is highlighted whatever index is stored.
        QTest::newRow("* with another index") << "*" << 86 << 3 << true;
        QTest::newRow("* past the end") << "*" << 86 << 200 << true;
        // 73 is the index of "8" (number 74), yet the cell is not highlighted because the target
        // is "*".
        QTest::newRow("8 under * target") << "*" << 74 << 73 << false;
    }
    void reHighlightCell()
    {
        QFETCH(QString, target);
        QFETCH(int, number);
        QFETCH(int, storedIndex);
        QFETCH(bool, cellHighlighted);
        w->ui->leMatch->setText(target);
        w->goldenHighlightOn = true;
        // The stored index is written directly. The press slot must leave it unchanged, which is
        // checked at the end.
        w->currentCharIndex = storedIndex;
        // slotName builds the slot name from "key" and the number, for example "key15".
        QVERIFY(invoke(*w, slotName("key", number)));
        QCOMPARE(w->abcCellBackgrounds.at(number - 1)->styleSheet(), cellHighlighted ? highlightCell() : pressCell());
        QCOMPARE(w->currentCharIndex, storedIndex);
    }

    // ---- restore -------------------------------------------------------------

    // The restore puts the highlight back on top: on the target itself, or
    // on the shared key when the target is the other character.
    void restoreWithHighlight()
    {
        // "О" (49) and "о" (16) share key 10. Pressing and then restoring 16 gives it a resting
        // cell and letter, but a gold legend and key.
        w->ui->leMatch->setText(QStringLiteral("О"));
        w->goldenHighlightOn = true;
        QVERIFY(invoke(*w, "key16"));
        QVERIFY(invoke(*w, "changeColorBack16"));
        QCOMPARE(lookOf(*w, 16, 10), (Look{restingCell(), restingLetter(16), restingLetter(16), highlightLegend(),
                                          highlightKey()}));
        // The target 49 gets its full highlight back, and the mark stays at rest.
        QCOMPARE(lookOf(*w, 49, 10), highlightLook(49));
        QCOMPARE(w->ui->underscore_right->styleSheet(), restingLegend());

        // Every character restored at once still ends with the highlight.
        w->ui->leMatch->setText(QStringLiteral("ж"));
        QVERIFY(invoke(*w, "goldHighOn"));
        QVERIFY(invoke(*w, "allChangeColorBack"));
        QCOMPARE(lookOf(*w, 8, 43), highlightLook(8));
        QCOMPARE(lookOf(*w, 49, 10), restingLook(49));
    }

    void restoreFinished()
    {
        // isKeyPressed[20] marks character 21 as finished. Its restore keeps the finished cell and
        // letter, while the legend and key rest.
        w->isKeyPressed[20] = true;
        QVERIFY(invoke(*w, "key21"));
        QVERIFY(invoke(*w, "changeColorBack21"));
        QCOMPARE(lookOf(*w, 21, 5),
                 (Look{finishedCell(), finishedLetter(21), restingLetter(21), restingLegend(), restingKey()}));
        // Once the flag is cleared, the same restore gives the full resting look.
        w->isKeyPressed[20] = false;
        QVERIFY(invoke(*w, "changeColorBack21"));
        QCOMPARE(lookOf(*w, 21, 5), restingLook(21));
    }

    // The key image after a restore, by the image roles and the explosion.
    void restoreKeyImage_data()
    {
        // Each row gives the chosen values of three image roles, whether the character is
        // exploding, the label's visibility before, and the expected visibility and keys-movie
        // result after.
        QTest::addColumn<QString>("keyPress");
        QTest::addColumn<QString>("mouseover");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("exploding");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("keysMovie");
        // With a keypress image and a keys image chosen, the label shows the keys movie. When only
        // the keypress or the mouseover role is set, the label is hidden.
        QTest::newRow("keypress and keys images") << "1" << "0" << "1" << false << true << true << true;
        QTest::newRow("keypress image only") << "1" << "0" << "0" << false << true << false << false;
        QTest::newRow("mouseover image only") << "0" << "1" << "" << false << true << false << false;
        // When no role is set, the label keeps the visibility it had before.
        QTest::newRow("no role, shown") << "0" << "0" << "0" << false << true << true << false;
        QTest::newRow("no role, hidden") << "0" << "0" << "0" << false << false << false << false;
        // While the character is exploding the label is hidden, even though the keys movie is
        // still set on it.
        QTest::newRow("keys image, exploding") << "0" << "0" << "1" << true << true << false << true;
        QTest::newRow("no role, exploding") << "0" << "0" << "0" << true << true << false << false;
    }
    void restoreKeyImage()
    {
        QFETCH(QString, keyPress);
        QFETCH(QString, mouseover);
        QFETCH(QString, keys);
        QFETCH(bool, exploding);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shown);
        QFETCH(bool, keysMovie);
        // keyImages[0] is key 1. characterExploding[21] and changeColorBack22 both refer to
        // character 22.
        QLabel *image = w->keyImages.at(0);
        image->setVisible(shownBefore);
        w->keyPressImage.chosen = keyPress;
        w->mouseoverImage.chosen = mouseover;
        w->keysImage.chosen = keys;
        w->characterExploding[21] = exploding;
        QVERIFY(invoke(*w, "changeColorBack22"));
        QCOMPARE(!image->isHidden(), shown);
        QCOMPARE(image->movie() == &w->keysImage.movie, keysMovie);
    }

    // Rainbow paint: the flags pick the per-character and per-key entries.
    void restoreRainbow_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("cellBg");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mark");
        // Each sample colour is distinct, so every expected sheet shows which entry it came from.
        const QString rbBg = "background-color: teal;", rbBorder = "border: 1px solid teal;";
        const QString rbEnglish = "color: lime;", rbMark = "color: olive;", rbLetter = "color: pink;";
        // The border and background flags both paint the key with its background and border
        // entries; only the background flag also colours the cell.
        QTest::newRow("border only") << "border" << 1 << restingCell() << restingLetter(1) << restingLegend()
                                     << frag::keyRadius + rbBg + rbBorder << restingLegend();
        QTest::newRow("background only") << "background" << 1 << frag::cellRadius + rbBg << restingLetter(1)
                                         << restingLegend() << frag::keyRadius + rbBg + rbBorder << restingLegend();
        // "english" colours the English legend with lime and the left mark with olive; the mark
        // keeps its resting look in the other rows.
        QTest::newRow("english") << "english" << 34 << restingCell() << restingLetter(34)
                                 << rbEnglish + frag::englishFont << restingKey() << rbMark + frag::englishFont;
        // The lower-case flag paints character 1 but not 34, the upper member of key 6, while
        // "upper" paints 34.
        QTest::newRow("lower case, lower member") << "lower" << 1 << restingCell() << rbLetter + frag::lowerFont
                                                  << restingLegend() << restingKey() << restingLegend();
        QTest::newRow("lower case, upper member") << "lower" << 34 << restingCell() << restingLetter(34)
                                                  << restingLegend() << restingKey() << restingLegend();
        QTest::newRow("upper case, upper member") << "upper" << 34 << restingCell() << rbLetter + frag::upperFont
                                                  << restingLegend() << restingKey() << restingLegend();
    }
    void restoreRainbow()
    {
        QFETCH(QString, flags);
        QFETCH(int, number);
        QFETCH(QString, cellBg);
        QFETCH(QString, cell);
        QFETCH(QString, english);
        QFETCH(QString, key);
        QFETCH(QString, mark);
        // Entry 5 belongs to key 6, the key of both character 1 and character 34.
        w->rainbowKeyBgSheets[5] = "background-color: teal;";
        w->rainbowKeyBorderSheets[5] = "border: 1px solid teal;";
        w->rainbowEnglishTextStyles[5] = "color: lime;";
        w->rainbowUnderscoreLeftTextStyle = "color: olive;";
        w->rainbowLetterTextStyles[std::size_t(number - 1)] = "color: pink;";
        // Exactly one flag is on in each row.
        w->rainbowBorderOn = flags == "border";
        w->rainbowBackgroundOn = flags == "background";
        w->rainbowEnglishOn = flags == "english";
        w->rainbowLowercaseOn = flags == "lower";
        w->rainbowUppercaseOn = flags == "upper";
        QVERIFY(invoke(*w, slotName("changeColorBack", number)));
        // The expected cell value is given twice because the cell and the Russian legend must both
        // match it.
        QCOMPARE(lookOf(*w, number, 6), (Look{cellBg, cell, cell, english, key}));
        QCOMPARE(w->ui->underscore_left->styleSheet(), mark);
        // A finished character's cell ignores the rainbow.
        w->isKeyPressed[std::size_t(number - 1)] = true;
        QVERIFY(invoke(*w, slotName("changeColorBack", number)));
        QCOMPARE(w->abcCellBackgrounds.at(number - 1)->styleSheet(), finishedCell());
        QCOMPARE(w->abcCells.at(number - 1)->styleSheet(), finishedLetter(number));
        // Key 6's background and border entries are set back to the rainbowColours sheets.
        w->rainbowKeyBgSheets[5] = w->rainbowColours.bg.sheet;
        w->rainbowKeyBorderSheets[5] = w->rainbowColours.border.sheet;
    }

    void restoreSpacebar_data()
    {
        // Each row names the rainbow flag that is on and the expected caption and background
        // sheets of the spacebar.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("background");
        QTest::newRow("plain") << "" << restingLegend() << restingKey();
        QTest::newRow("rainbow english") << "english" << "color: lime;" + frag::englishFont << restingKey();
        QTest::newRow("rainbow border") << "border" << restingLegend()
                                        << frag::keyRadius + "background-color: teal;border: 1px solid teal;";
    }
    void restoreSpacebar()
    {
        QFETCH(QString, flag);
        QFETCH(QString, caption);
        QFETCH(QString, background);
        // Entry 53 is the spacebar's; BackSpace's entry 47 must not be read.
        w->rainbowEnglishTextStyles[53] = "color: lime;";
        w->rainbowKeyBgSheets[53] = "background-color: teal;";
        w->rainbowKeyBorderSheets[53] = "border: 1px solid teal;";
        // The red value would appear in the caption if entry 47 were used in place of 53, and the
        // caption would no longer match.
        w->rainbowEnglishTextStyles[47] = "color: red;";
        w->rainbowEnglishOn = flag == "english";
        w->rainbowBorderOn = flag == "border";
        // Both sheets are read back after the restore.
        QVERIFY(invoke(*w, "changeColorBackSpace"));
        QCOMPARE(w->ui->labelSpacebar->styleSheet(), caption);
        QCOMPARE(w->ui->bgSpacebar->styleSheet(), background);
    }

    // ---- tutorial ------------------------------------------------------------

    void demoLook_data()
    {
        // The rows cover both letter cases and the digit and symbol groups.
        QTest::addColumn<int>("number");
        QTest::newRow("а") << 1;
        QTest::newRow("В") << 36;
        QTest::newRow("1") << 67;
        QTest::newRow("!") << 79;
        QTest::newRow("backslash") << 92;
        QTest::newRow("/") << 94;
    }
    void demoLook()
    {
        QFETCH(int, number);
        const QStringList before = allSheets();
        QVERIFY(invoke(*w, slotName("label", number, "Animate")));
        QCOMPARE(w->abcCells.at(number - 1)->styleSheet(), "background-color: black; color:blue;" + fontOf(number));
        // Nothing else changes.
        QStringList after = allSheets();
        // The cell's slot is copied over from the earlier snapshot (abcCells is listed first), so
        // the comparison covers every other label.
        after[number - 1] = before[number - 1];
        QCOMPARE(after, before);
        // The restore must return every sheet to the snapshot taken before the demo.
        QVERIFY(invoke(*w, slotName("changeColorBack", number)));
        TH_COMPARE_EACH(allSheets(), before);
    }

    // With no lower-case font chosen the demo look is the colour text alone.
    void demoLookWithoutLowerCaseFont()
    {
        // With the family cleared, the expected demo sheet has no font part, unlike the fontOf
        // suffix in demoLook.
        w->lowercaseFontFamily = QString();
        QVERIFY(invoke(*w, "label1Animate"));
        QCOMPARE(w->abcCells.at(0)->styleSheet(), QStringLiteral("background-color: black; color:blue;"));
    }
};

STROVIC_TEST_MAIN(TestKeysStates)
#include "tst_keys_states.moc"
