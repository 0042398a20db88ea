// The key shape slider: round keys at position 1, square keys with rounded
// corners at position 0. Every key, ABC bar tile, caption, picture, preview,
// preset swatch and game box takes the rectangle and the look of its shape;
// going round and back to square gives the form's layout again, except the
// left Shift 2 px further left, the right Shift 1 px narrower and the key's
// map sample 52 px square; a slider that does not change changes nothing.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>
#include <memory>

namespace {

// Fragments with a colour of their own each, so a look shows which of them
// it was built from.
const QString kKeyBg = QStringLiteral("background-color: rgb(1, 1, 1);");
const QString kKeyBorder = QStringLiteral("border: 1px solid rgb(2, 2, 2);");
const QString kKeyPressBg = QStringLiteral("background-color: rgb(3, 3, 3);");
const QString kKeyPressBorder = QStringLiteral("border: 1px solid rgb(4, 4, 4);");
const QString kMouseoverBg = QStringLiteral("background-color: rgb(5, 5, 5);");
const QString kMouseoverBorder = QStringLiteral("border: 1px solid rgb(6, 6, 6);");
const QString kRainbowBg = QStringLiteral("background-color: rgb(7, 7, 7);");
const QString kRainbowBorder = QStringLiteral("border: 1px solid rgb(8, 8, 8);");
const QString kHighlightBg = QStringLiteral("background-color: rgb(9, 9, 9);");
const QString kHighlightBorder = QStringLiteral("border: 1px solid rgb(10, 10, 10);");
const QString kGamePlayBg = QStringLiteral("background-color: rgb(11, 11, 11);");
const QString kGamePlayBorder = QStringLiteral("border: 1px solid rgb(12, 12, 12);");
const QString kFinishedBg = QStringLiteral("background-color: rgb(13, 13, 13);");
const QString kFinishedText = QStringLiteral(" color: rgb(14, 14, 14); ");
const QString kDrillFont = QStringLiteral("font-size: 21pt; ");
const QString kLowerFont = QStringLiteral("font-family: LowerFace;");

const QString kRoundKey = QStringLiteral("border-radius: 31px;");
const QString kSquare = QStringLiteral("border-radius: 10px;");
const QString kCover = QStringLiteral("background-color: black;");
// A look set by a test before the slider moves: still there afterwards
// means the key shape did not touch the widget.
const QString kSentinel = QStringLiteral("color: rgb(99, 99, 99);");
// In the table below: the widget keeps the look the form gave it.
const QString kFormLook = QStringLiteral("<the form's look>");

struct Shot {
    QRect geometry;
    QString sheet;
    QString text;
    bool operator==(const Shot &o) const { return geometry == o.geometry && sheet == o.sheet && text == o.text; }
};
using Snapshot = QHash<QWidget *, Shot>;

// Every widget of the window: where it is, its own look and, for a label,
// its text.
Snapshot snapshot(quorvane &w)
{
    Snapshot shots;
    for (QWidget *child : w.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(child);
        shots.insert(child, {child->geometry(), child->styleSheet(), label ? label->text() : QString()});
    }
    return shots;
}

QString nameOf(QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The widgets whose rectangle differs between two snapshots, by name, with
// the rectangle of `after`.
QMap<QString, QRect> movedBetween(const Snapshot &before, const Snapshot &after)
{
    QMap<QString, QRect> moved;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()).geometry != it.value().geometry)
            moved.insert(nameOf(it.key()), it.value().geometry);
    return moved;
}

QStringList differing(const Snapshot &a, const Snapshot &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!(b.value(it.key()) == it.value()))
            names << nameOf(it.key());
    names.sort();
    return names;
}

// One special key: caption, background, cover and picture in both shapes.
struct SpecialKeyFixture {
    const char *name; // as in labelCapsLock, bgCapsLock, imgCapsLock
    int key;          // as in displayNone50
    QRect round;
    QRect roundImage;
    QRect square;
    const char *roundCaption;
    const char *squareCaption;
};
const SpecialKeyFixture kSpecialKeys[] = {
    {"CapsLock", 50, {204, 510, 62, 62}, {208, 514, 52, 52}, {145, 514, 118, 54}, "Caps\nLock", "Caps Lock"},
    {"Tab", 49, {172, 450, 62, 62}, {176, 454, 52, 52}, {146, 454, 84, 54}, "Tab", "Tab"},
    {"ShiftLeft", 52, {234, 570, 62, 62}, {238, 574, 52, 52}, {144, 574, 148, 54}, "Shift", "Shift"},
    {"Spacebar", 54, {545, 632, 62, 62}, {550, 637, 52, 52}, {474, 634, 228, 54}, "Space", "Spacebar"},
    {"Enter", 51, {948, 510, 62, 62}, {952, 514, 52, 52}, {952, 514, 102, 54}, "Enter", "Enter"},
    {"BackSpace", 48, {948, 390, 62, 62}, {952, 394, 52, 52}, {952, 394, 102, 54}, "Back\nspace", "Backspace"},
    {"ShiftRight", 53, {916, 570, 62, 62}, {920, 574, 52, 52}, {920, 574, 133, 54}, "Shift", "Shift"},
};

} // namespace

class TestKeyShape : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

    QWidget *widget(const QString &name) { return th::find<QWidget>(w.get(), name); }
    QLabel *label(const QString &name) { return th::find<QLabel>(w.get(), name); }
    QSlider *slider() { return w->ui->sliderKeyShape; }

    void useMarkedFragments()
    {
        w->keyColours.bg.sheet = kKeyBg;
        w->keyColours.border.sheet = kKeyBorder;
        w->keyPressColours.bg.sheet = kKeyPressBg;
        w->keyPressColours.border.sheet = kKeyPressBorder;
        w->mouseoverColours.bg.sheet = kMouseoverBg;
        w->mouseoverColours.border.sheet = kMouseoverBorder;
        w->rainbowColours.bg.sheet = kRainbowBg;
        w->rainbowColours.border.sheet = kRainbowBorder;
        w->highlightColours.bg.sheet = kHighlightBg;
        w->highlightColours.border.sheet = kHighlightBorder;
        w->gamePlayColours.bg.sheet = kGamePlayBg;
        w->gamePlayColours.border.sheet = kGamePlayBorder;
        w->finishedColours.bg.sheet = kFinishedBg;
        w->finishedTextStyle = kFinishedText;
        w->previewHighlightFont = kDrillFont;
        w->lowercaseFontFamily = kLowerFont;
        w->ui->rbAll->setChecked(true);
    }

    void sendWheel(int angle)
    {
        const QPoint centre = slider()->rect().center();
        QWheelEvent wheel(QPointF(centre), QPointF(slider()->mapToGlobal(centre)), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider(), &wheel);
    }

private slots:
    void init() { w = th::makeMainWindow(); }
    void cleanup() { w.reset(); }

    void startsSquare()
    {
        QCOMPARE(slider()->sliderPosition(), 0);
        QCOMPARE(w->keyRadiusPrefix, kSquare);
        QCOMPARE(label("bg1")->geometry(), QRect(270, 514, 54, 54));
    }

    // Representative widgets of every family in both shapes: rectangle and
    // own look after going round, then after going back to square. A null
    // rectangle is not looked at; kFormLook means the form's look is kept.
    void shapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("roundRect");
        QTest::addColumn<QString>("roundSheet");
        QTest::addColumn<QString>("roundText");
        QTest::addColumn<QRect>("squareRect");
        QTest::addColumn<QString>("squareSheet");
        QTest::addColumn<QString>("squareText");
        const auto row = [](const QString &name, QRect roundRect, const QString &roundSheet, QRect squareRect,
                            const QString &squareSheet, const QString &roundText = QString(),
                            const QString &squareText = QString()) {
            QTest::newRow(qPrintable(name)) << name << roundRect << roundSheet << roundText << squareRect
                                            << squareSheet << squareText;
        };
        const QString keyRound = kRoundKey + kKeyBg + kKeyBorder;
        const QString keySquare = kSquare + kKeyBg + kKeyBorder;

        // A letter key (A) grows about its centre; picture and legends stay.
        row("bg1", {266, 510, 62, 62}, keyRound, {270, 514, 54, 54}, keySquare);
        row("displayNone1", {266, 510, 62, 62}, kRoundKey + kCover, {270, 514, 54, 54}, kSquare + kCover);
        row("shield1", {266, 510, 62, 62}, kFormLook, {270, 514, 54, 54}, kFormLook);
        row("img1", {270, 514, 54, 54}, kFormLook, {270, 514, 54, 54}, kFormLook);
        row("r1_3", {270, 514, 54, 54}, QString(), {270, 514, 54, 54}, QString());
        row("r22_2", {270, 514, 54, 54}, QString(), {270, 514, 54, 54}, QString());
        // A digit key.
        row("bg28", {204, 390, 62, 62}, keyRound, {208, 394, 54, 54}, keySquare);
        // The wide key: a circle, its picture and legends a square at its corner.
        row("bg42", {978, 450, 62, 62}, keyRound, {982, 454, 74, 54}, keySquare);
        row("displayNone42", {978, 450, 62, 62}, kRoundKey + kCover, {982, 454, 74, 54}, kSquare + kCover);
        row("shield42", {978, 450, 62, 62}, kFormLook, {982, 454, 74, 54}, kFormLook);
        for (const char *name : {"img42", "r42_3", "r92_2", "r94_2"})
            row(name, {982, 454, 54, 54}, QString(), {982, 454, 74, 54}, QString());
        // The special keys.
        for (const SpecialKeyFixture &k : kSpecialKeys) {
            const QString name = QString::fromLatin1(k.name);
            row("bg" + name, k.round, keyRound, k.square, keySquare);
            row("label" + name, k.round, kFormLook, k.square, kFormLook, QString::fromUtf8(k.roundCaption),
                QString::fromUtf8(k.squareCaption));
            row(QStringLiteral("displayNone%1").arg(k.key), k.round, kRoundKey + kCover, k.square, kSquare + kCover);
            row("img" + name, k.roundImage, kFormLook, k.square, kFormLook);
        }
        // ABC bar tiles, lower and upper case.
        row("r1bg", {144, 294, 28, 28}, "border-radius: 14px;" + kKeyBg, {144, 294, 28, 28}, kSquare + kKeyBg);
        row("r34bg", {144, 266, 28, 28}, "border-radius: 14px;" + kKeyBg, {144, 266, 28, 28}, kSquare + kKeyBg);
        // The key's map sample.
        row("aKeysMap5", {1107, 400, 62, 62}, keyRound, {1111, 404, 52, 52}, keySquare);
        // The colour-panel previews and drill letters.
        const QString previewRound = QStringLiteral("border-radius: 39px;");
        const QRect preview(478, 60, 80, 80);
        row("demoLetter1Bg", preview, previewRound + kKeyBg + kKeyBorder, preview, kSquare + kKeyBg + kKeyBorder);
        row("demoLetterCenterBG", preview, previewRound + kKeyPressBg + kKeyPressBorder, preview,
            kSquare + kKeyPressBg + kKeyPressBorder);
        row("demoLetterRightBg", preview, previewRound + kMouseoverBg + kMouseoverBorder, preview,
            kSquare + kMouseoverBg + kMouseoverBorder);
        row("demoLetter4Bg", preview, previewRound + kRainbowBg + kRainbowBorder, preview,
            kSquare + kRainbowBg + kRainbowBorder);
        row("demoLetterHiBg", preview, previewRound + kHighlightBg + kHighlightBorder, preview,
            kSquare + kHighlightBg + kHighlightBorder);
        for (const char *name : {"dem1", "dem2", "dem6"})
            row(name, QRect(), "border-radius: 17px;" + kFinishedBg + kFinishedText + kDrillFont + kLowerFont, QRect(),
                kSquare + kFinishedBg + kFinishedText + kDrillFont + kLowerFont);
        // The colour preset swatches and the frame behind the third.
        row("theme1Bg", {120, 66, 62, 62},
            "border-radius: 31px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold, stop: 1 black);border-width:10px;  border-style: solid;border-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);",
            {124, 70, 54, 54},
            "border-radius: 10px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold, stop: 1 black);border-width:10px;  border-style: solid;border-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);");
        row("theme2Bg", {442, 66, 62, 62},
            "border-radius: 31px; background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,stop: 0  gold, stop: .6  black);border-width: 6px; border-style: solid;border-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5, fx:0.5,     fy:0.5,  stop: 0 gold,      stop: 1 black);",
            {446, 70, 54, 54},
            "border-radius: 10px; background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,stop: 0  gold, stop: .6  black);border-width: 6px; border-style: solid;border-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  stop: 0 gold,      stop: 1 black);");
        row("theme3Bg", {762, 66, 62, 62},
            "border-radius: 31px; background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5 stop : 0 blue, stop: .3  black);",
            {768, 70, 54, 54},
            "border-radius: 10px; background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5 stop : 0 blue, stop: .3  black);");
        row("theme3_7", {754, 58, 78, 78},
            "border-radius: 39px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #00557f,  stop:  .3 #34004f );  color: #00557f;",
            {760, 62, 70, 70},
            "border-radius: 10px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #00557f,  stop:  .3 #34004f );  color: #00557f;");
        // The game boxes keep their size; the square radius is a text of its
        // own, blanks included.
        row("leMatchBg", {496, 174, 61, 61}, "border-radius: 30px;" + kGamePlayBg + kGamePlayBorder, {496, 174, 61, 61},
            "border-radius:  10px; " + kGamePlayBg + kGamePlayBorder);
        row("leUserBg", {620, 174, 61, 61}, "border-radius: 30px;" + kGamePlayBg + kGamePlayBorder, {620, 174, 61, 61},
            "border-radius:  10px; " + kGamePlayBg + kGamePlayBorder);
    }
    void shapes()
    {
        QFETCH(QString, name);
        QFETCH(QRect, roundRect);
        QFETCH(QString, roundSheet);
        QFETCH(QString, roundText);
        QFETCH(QRect, squareRect);
        QFETCH(QString, squareSheet);
        QFETCH(QString, squareText);
        useMarkedFragments();
        QWidget *target = widget(name);
        QVERIFY(target);
        const QString formSheet = target->styleSheet();
        const auto check = [&](const QRect &rect, const QString &sheet, const QString &text) {
            if (!rect.isNull())
                QCOMPARE(target->geometry(), rect);
            if (sheet == kFormLook)
                QCOMPARE(target->styleSheet(), formSheet);
            else if (!sheet.isNull())
                QCOMPARE(target->styleSheet(), sheet);
            if (!text.isNull())
                QCOMPARE(qobject_cast<QLabel *>(target)->text(), text);
        };

        slider()->setValue(1);
        check(roundRect, roundSheet, roundText);
        if (QTest::currentTestFailed())
            return;
        slider()->setValue(0);
        check(squareRect, squareSheet, squareText);
    }

    // Round and back to square: every widget of the window has its form
    // rectangle again, but for the left Shift, the right Shift and the key's
    // map sample.
    void roundAndBackKeepsTheFormLayout()
    {
        const Snapshot form = snapshot(*w);
        slider()->setValue(1);
        slider()->setValue(0);
        const QMap<QString, QRect> moved = movedBetween(form, snapshot(*w));

        const QRect shiftLeft(144, 574, 148, 54);
        const QRect shiftRight(920, 574, 133, 54);
        const QMap<QString, QRect> drift{
            {"bgShiftLeft", shiftLeft},      {"labelShiftLeft", shiftLeft},   {"displayNone52", shiftLeft},
            {"imgShiftLeft", shiftLeft},     {"bgShiftRight", shiftRight},    {"labelShiftRight", shiftRight},
            {"displayNone53", shiftRight},   {"imgShiftRight", shiftRight},   {"aKeysMap5", {1111, 404, 52, 52}},
        };
        QCOMPARE(moved, drift);
        // Where the form had them.
        QCOMPARE(form.value(label("bgShiftLeft")).geometry, QRect(146, 574, 148, 54));
        QCOMPARE(form.value(label("bgShiftRight")).geometry, QRect(920, 574, 134, 54));
        QCOMPARE(form.value(label("aKeysMap5")).geometry, QRect(1111, 404, 54, 54));
    }

    // Going round moves exactly the keys' families, the key's map sample and
    // the swatches; nothing else in the window.
    void roundMovesOnlyTheKeyLikeWidgets()
    {
        const Snapshot form = snapshot(*w);
        slider()->setValue(1);
        const QStringList moved = movedBetween(form, snapshot(*w)).keys();
        QStringList expected;
        for (int key = 1; key <= 54; ++key)
            expected << QStringLiteral("displayNone%1").arg(key);
        for (int key = 1; key <= 47; ++key)
            expected << QStringLiteral("bg%1").arg(key) << QStringLiteral("shield%1").arg(key);
        for (const SpecialKeyFixture &k : kSpecialKeys)
            for (const char *family : {"bg", "label", "img"})
                expected << family + QString::fromLatin1(k.name);
        expected << "img42" << "r42_3" << "r92_2" << "r94_2" << "aKeysMap5" << "theme1Bg" << "theme2Bg"
                 << "theme3Bg" << "theme3_7";
        expected.sort();
        QCOMPARE(moved, expected);
    }

    // Ten more rounds and squares end where the first of each ended: every
    // rectangle, look and caption of the window.
    void togglingTenTimesEndsAsOneToggle()
    {
        slider()->setValue(1);
        const Snapshot round = snapshot(*w);
        slider()->setValue(0);
        const Snapshot square = snapshot(*w);
        for (int i = 0; i < 10; ++i) {
            slider()->setValue(1);
            QCOMPARE(differing(round, snapshot(*w)), QStringList());
            slider()->setValue(0);
            QCOMPARE(differing(square, snapshot(*w)), QStringList());
        }
        QCOMPARE(label("bg1")->geometry(), QRect(270, 514, 54, 54));
        QCOMPARE(label("bgShiftLeft")->geometry(), QRect(144, 574, 148, 54));
    }

    // The slider moved by keys and by the wheel, as a learner can; each
    // change gives its shape at once.
    void movedByKeyboardAndWheel_data()
    {
        QTest::addColumn<int>("upKey");
        QTest::addColumn<int>("downKey");
        QTest::newRow("arrows") << int(Qt::Key_Up) << int(Qt::Key_Down);
        QTest::newRow("page keys") << int(Qt::Key_PageUp) << int(Qt::Key_PageDown);
        QTest::newRow("end and home") << int(Qt::Key_End) << int(Qt::Key_Home);
        QTest::newRow("wheel") << 0 << 0;
    }
    void movedByKeyboardAndWheel()
    {
        QFETCH(int, upKey);
        QFETCH(int, downKey);
        const auto move = [&](bool up) {
            if (upKey == 0)
                sendWheel(up ? 120 : -120);
            else
                QTest::keyClick(slider(), Qt::Key(up ? upKey : downKey));
        };
        move(true);
        QCOMPARE(slider()->sliderPosition(), 1);
        QCOMPARE(label("bg1")->geometry(), QRect(266, 510, 62, 62));
        QCOMPARE(label("labelCapsLock")->text(), QStringLiteral("Caps\nLock"));
        QCOMPARE(w->keyRadiusPrefix, kRoundKey);
        move(false);
        QCOMPARE(slider()->sliderPosition(), 0);
        QCOMPARE(label("bg1")->geometry(), QRect(270, 514, 54, 54));
        QCOMPARE(label("labelCapsLock")->text(), QStringLiteral("Caps Lock"));
        QCOMPARE(w->keyRadiusPrefix, kSquare);
    }

    // A key, a wheel turn or a set position that leaves the slider where it
    // is changes nothing: no key moves and no look is rebuilt.
    void noChangeOfTheSliderChangesNothing_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("square") << 0;
        QTest::newRow("round") << 1;
    }
    void noChangeOfTheSliderChangesNothing()
    {
        QFETCH(int, position);
        slider()->setValue(position);
        for (const char *name : {"bg1", "displayNone1", "r1bg", "demoLetter1Bg", "leMatchBg", "theme1Bg"})
            widget(name)->setStyleSheet(kSentinel);
        const Snapshot before = snapshot(*w);
        const bool atTop = position == 1;

        slider()->setValue(position);
        slider()->setSliderPosition(position);
        QTest::keyClick(slider(), atTop ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(slider(), atTop ? Qt::Key_PageUp : Qt::Key_PageDown);
        QTest::keyClick(slider(), atTop ? Qt::Key_End : Qt::Key_Home);
        sendWheel(atTop ? 120 : -120);
        QCOMPARE(slider()->sliderPosition(), position);
        QCOMPARE(differing(before, snapshot(*w)), QStringList());

        // Nor does a run of the slot for the shape the keys already have:
        // the keys would otherwise grow or shrink a second time.
        w->makeCircle(position);
        QCOMPARE(differing(before, snapshot(*w)), QStringList());
    }

    // The rainbow modes stay on the special keys and the key's map sample;
    // the character keys come back in their rainbow look too.
    void rainbowPaintStays_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("radius");
        QTest::newRow("round") << 1 << kRoundKey;
        QTest::newRow("square") << 0 << kSquare;
    }
    void rainbowPaintStays()
    {
        QFETCH(int, position);
        QFETCH(QString, radius);
        for (int i = 0; i < 54; ++i) {
            w->rainbowEnglishTextStyles[std::size_t(i)] = QStringLiteral("color: rgb(%1, 0, 1);").arg(i + 1);
            w->rainbowKeyBgSheets[std::size_t(i)] = QStringLiteral("background-color: rgb(%1, 0, 2);").arg(i + 1);
            w->rainbowKeyBorderSheets[std::size_t(i)] = QStringLiteral("border: 1px solid rgb(%1, 0, 3);").arg(i + 1);
        }
        w->rainbowEnglishOn = true;
        w->rainbowBackgroundOn = true;
        slider()->setValue(1);
        if (position == 0)
            slider()->setValue(0);

        const QString font = QStringLiteral("font-family: Calibri;");
        const struct {
            const char *name;
            int key;
        } specials[] = {{"BackSpace", 48}, {"Tab", 49},        {"CapsLock", 50}, {"Enter", 51},
                        {"ShiftLeft", 52}, {"ShiftRight", 53}, {"Spacebar", 54}};
        for (const auto &k : specials) {
            const QString name = QString::fromLatin1(k.name);
            QCOMPARE(label("label" + name)->styleSheet(), QStringLiteral("color: rgb(%1, 0, 1);").arg(k.key) + font);
            QCOMPARE(label("bg" + name)->styleSheet(),
                     radius
                         + QStringLiteral("background-color: rgb(%1, 0, 2);border: 1px solid rgb(%1, 0, 3);").arg(k.key));
        }
        QCOMPARE(label("aKeysMap5")->styleSheet(),
                 radius + QStringLiteral("background-color: rgb(26, 0, 2);border: 1px solid rgb(26, 0, 3);"));
        QCOMPARE(label("bg1")->styleSheet(),
                 radius + QStringLiteral("background-color: rgb(1, 0, 2);border: 1px solid rgb(1, 0, 3);"));
        QCOMPARE(label("r1_3")->styleSheet(), QStringLiteral("color: rgb(1, 0, 1);") + font);
    }

    // With the golden highlight on, the key to press next is highlighted in
    // the new shape.
    void goldenHighlightStays_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("keyRadius");
        QTest::addColumn<QString>("cellRadius");
        QTest::newRow("round") << 1 << kRoundKey << QStringLiteral("border-radius: 14px;");
        QTest::newRow("square") << 0 << kSquare << kSquare;
    }
    void goldenHighlightStays()
    {
        QFETCH(int, position);
        QFETCH(QString, keyRadius);
        QFETCH(QString, cellRadius);
        useMarkedFragments();
        w->ui->leMatch->setText(QStringLiteral("ф")); // on key A
        w->goldenHighlightOn = true;
        slider()->setValue(1);
        if (position == 0)
            slider()->setValue(0);
        QCOMPARE(label("bg1")->styleSheet(), keyRadius + kHighlightBg + kHighlightBorder);
        QCOMPARE(label("r22bg")->styleSheet(), cellRadius + kHighlightBg);
        QCOMPARE(label("bg19")->styleSheet(), keyRadius + kKeyBg + kKeyBorder);
    }

    // The caption boxes follow the game-play colours only while the header
    // is included, by the chosen target.
    void captionBoxes_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("matchThis");
        QTest::addColumn<QString>("yourEntry");
        QTest::newRow("header left out") << false << "matchThisCm" << kSentinel << kSentinel;
        QTest::newRow("Match This") << true << "matchThisCm" << kGamePlayBg + kGamePlayBorder << kSentinel;
        QTest::newRow("Your Entry") << true << "yourEntryCm" << kSentinel << kGamePlayBg;
        QTest::newRow("Both") << true << "yourEntryCm_2" << kGamePlayBg << kGamePlayBg;
    }
    void captionBoxes()
    {
        QFETCH(bool, header);
        QFETCH(QString, target);
        QFETCH(QString, matchThis);
        QFETCH(QString, yourEntry);
        useMarkedFragments();
        w->ui->gamePlayCb->setChecked(header);
        th::find<QRadioButton>(w.get(), target)->setChecked(true);
        for (int position : {1, 0}) {
            w->ui->matchThisBg->setStyleSheet(kSentinel);
            w->ui->yourEntryBg->setStyleSheet(kSentinel);
            slider()->setValue(position);
            QCOMPARE(w->ui->matchThisBg->styleSheet(), matchThis);
            QCOMPARE(w->ui->yourEntryBg->styleSheet(), yourEntry);
        }
    }

    // The match field is restyled on the way to round keys only.
    void matchFieldRestyledWhenGoingRound()
    {
        w->ui->leMatch->setText(QStringLiteral("Ф"));
        w->ui->leMatch->setStyleSheet(kSentinel);
        slider()->setValue(1);
        QCOMPARE(w->ui->leMatch->styleSheet(),
                 QStringLiteral("background-color: transparent;font-family: Arial Unicode MS;color: black; font-size: 24pt; "
                                "border: none;"));
        w->ui->leMatch->setStyleSheet(kSentinel);
        slider()->setValue(0);
        QCOMPARE(w->ui->leMatch->styleSheet(), kSentinel);
    }

    void radiusPrefixes_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("prefixes");
        QTest::newRow("round") << 1
                               << QStringList{"border-radius: 31px;", "border-radius: 14px;", "border-radius: 39px;",
                                              "border-radius: 17px;", "border-radius: 30px;"};
        QTest::newRow("square") << 0 << QStringList{kSquare, kSquare, kSquare, kSquare, kSquare};
    }
    void radiusPrefixes()
    {
        QFETCH(int, position);
        QFETCH(QStringList, prefixes);
        slider()->setValue(1);
        slider()->setValue(position);
        QCOMPARE((QStringList{w->keyRadiusPrefix, w->abcCellRadiusPrefix, w->previewRadiusPrefix,
                              w->drillLetterRadiusPrefix, w->gameBoxRadiusPrefix}),
                 prefixes);
    }
};

STROVIC_TEST_MAIN(TestKeyShape)
#include "tst_key_shape.moc"
