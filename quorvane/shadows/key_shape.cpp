// The key shape: square keys with 10-px rounded corners, as the form lays
// them out, or round keys. The two-position slider sliderKeyShape switches
// between them; one slot, makeCircle, does the whole change: the five
// radius prefixes that every later look starts with, the keys' size and
// place, the special keys' round or wide form and captions, the previews,
// the preset swatches and the game boxes, then the keys' current looks.
//
// The character keys' backgrounds and covers grow and shrink about their
// centres, so their rectangles are changed relative to where they stand.
// That is only right while round and square runs alternate; the slider
// gives a run only when its position changes, and a run for the shape the
// keys already have is refused, so they always do.

#include "layout.h"
#include "preset_swatches.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QSlider>

namespace {

namespace layout = strovic::layout;
using strovic::setSheet;

// The five radius prefixes of each shape.
struct RadiusPrefixes {
    const char *key;
    const char *abcCell;
    const char *preview;
    const char *drillLetter;
    const char *gameBox;
};
constexpr RadiusPrefixes kRoundRadii{"border-radius: 31px;", "border-radius: 14px;", "border-radius: 39px;",
                                     "border-radius: 17px;", "border-radius: 30px;"};
constexpr RadiusPrefixes kSquareRadii{"border-radius: 10px;", "border-radius: 10px;", "border-radius: 10px;",
                                      "border-radius: 10px;", "border-radius: 10px;"};
// The game boxes of square keys take a radius text of their own, with its
// blanks, instead of their prefix.
constexpr char kSquareGameBoxRadius[] = "border-radius:  10px; ";

constexpr char kCoverSheet[] = "background-color: black;";

// A round key is a 62-px circle about the centre of the 54-px square key.
constexpr int kRoundKeySide = 62;
constexpr int kSquareKeySide = 54;
constexpr int kRoundGrowth = (kRoundKeySide - kSquareKeySide) / 2;
// The wide backslash key: a circle like the others, its image and legends
// a plain square at its corner.
constexpr QSize kBackslashSquare{74, 54};
constexpr QSize kBackslashRoundFace{54, 54};
// The special keys' pictures on round keys.
constexpr QSize kRoundSpecialImage{52, 52};

// The special keys in either shape. A key the round shape places by name
// moves its background and cover (and its picture) to fixed places; the
// others keep the place the common grow-or-shrink gives their background
// and cover, and their picture stays where it is. The captions always go to
// the key's rectangle. Where a caption text is given, the shape sets it.
//
// The square shape puts the left Shift 2 px left of where the form has it
// and makes the right Shift 1 px narrower; the keyboard has always come back
// from round keys so, and that is kept.
struct SpecialKeyShape {
    layout::SpecialKey key;
    bool placedByName;
    QPoint round;      // caption, and the background and cover of a placed key, 62 x 62
    QPoint roundImage; // picture of a placed key, 52 x 52
    QRect square;      // background, caption, cover and picture
    const char *roundCaption;
    const char *squareCaption;
};
const SpecialKeyShape kSpecialKeyShapes[] = {
    {layout::CapsLock, true, {204, 510}, {208, 514}, {145, 514, 118, 54}, "Caps\nLock", "Caps Lock"},
    {layout::Tab, true, {172, 450}, {176, 454}, {146, 454, 84, 54}, nullptr, nullptr},
    {layout::ShiftLeft, true, {234, 570}, {238, 574}, {144, 574, 148, 54}, nullptr, nullptr},
    {layout::Spacebar, true, {545, 632}, {550, 637}, {474, 634, 228, 54}, "Space", "Spacebar"},
    {layout::Enter, false, {948, 510}, {}, {952, 514, 102, 54}, "Enter", nullptr},
    {layout::BackSpace, false, {948, 390}, {}, {952, 394, 102, 54}, "Back\nspace", "Backspace"},
    {layout::ShiftRight, false, {916, 570}, {}, {920, 574, 133, 54}, nullptr, nullptr},
};
static_assert(sizeof(kSpecialKeyShapes) / sizeof(kSpecialKeyShapes[0])
                  == layout::keyCount - layout::characterKeyCount,
              "one row per special key");

// The sample key of "A key's map" (its looks: keys/key_looks.cpp).
constexpr QRect kKeyMapSampleRound{1107, 400, 62, 62};
constexpr QRect kKeyMapSampleSquare{1111, 404, 52, 52};

// The colour preset swatches of the themes tab and the frame behind the
// third, with a look of their own in each shape: the swatch's round or
// square text (preset_swatches.h) after the shape's radius.
struct SwatchShape {
    QLabel *Ui::quorvane::*label;
    QRect round;
    const char *roundRadius;
    const char *roundSheet;
    QRect square;
    const char *squareSheet;
};
constexpr char kSquareSwatchRadius[] = "border-radius: 10px; ";
template <const auto &S>
SwatchShape swatchShape(QLabel *Ui::quorvane::*label, QRect round, const char *roundRadius, QRect square)
{
    using Texts = strovic::SwatchTexts<S>;
    return {label, round, roundRadius, Texts::round.chars, square, Texts::square.chars};
}
const SwatchShape kSwatchShapes[] = {
    swatchShape<strovic::kSwatchTheme1Bg>(&Ui::quorvane::theme1Bg, {120, 66, 62, 62}, "border-radius: 31px; ",
                                          {124, 70, 54, 54}),
    swatchShape<strovic::kSwatchTheme2Bg>(&Ui::quorvane::theme2Bg, {442, 66, 62, 62}, "border-radius: 31px; ",
                                          {446, 70, 54, 54}),
    swatchShape<strovic::kSwatchTheme3Bg>(&Ui::quorvane::theme3Bg, {762, 66, 62, 62}, "border-radius: 31px; ",
                                          {768, 70, 54, 54}),
    swatchShape<strovic::kSwatchTheme3_7>(&Ui::quorvane::theme3_7, {754, 58, 78, 78}, "border-radius: 39px; ",
                                          {760, 62, 70, 70}),
};

// The special key's caption, background, cover and picture.
struct SpecialKeyWidgets {
    QLabel *caption;
    QLabel *background;
    QLabel *cover;
    QLabel *image;
};
SpecialKeyWidgets specialKeyWidgets(const quorvane &w, int key)
{
    const int position = layout::keyListPosition(key);
    return {w.englishLegends.at(position), w.keyBackgrounds.at(position), w.phantomLabels.at(key - 1),
            w.keyImages.at(position)};
}

void setPrefixes(quorvane &w, const RadiusPrefixes &radii)
{
    w.keyRadiusPrefix = QString::fromLatin1(radii.key);
    w.abcCellRadiusPrefix = QString::fromLatin1(radii.abcCell);
    w.previewRadiusPrefix = QString::fromLatin1(radii.preview);
    w.drillLetterRadiusPrefix = QString::fromLatin1(radii.drillLetter);
    w.gameBoxRadiusPrefix = QString::fromLatin1(radii.gameBox);
}

// Every key background and cover restyled and grown into a circle about its
// centre, or shrunk back into a square; the shields of the character keys
// follow their backgrounds.
void reshapeKeyFamilies(quorvane &w, bool round)
{
    const int side = round ? kRoundKeySide : kSquareKeySide;
    const int shift = round ? -kRoundGrowth : kRoundGrowth;
    const auto cover = [&] { return w.keyRadiusPrefix + QString::fromLatin1(kCoverSheet); };
    const auto reshape = [side, shift](QLabel *label) {
        label->setGeometry(label->x() + shift, label->y() + shift, side, side);
    };
    w.drawKeyLook();
    for (int i = 0; i < quorvane::keyCount; ++i) {
        reshape(w.keyBackgrounds.at(i));
        setSheet(w.phantomLabels.at(i), cover);
        reshape(w.phantomLabels.at(i));
    }
    for (int i = 0; i < w.keyShields.size(); ++i)
        w.keyShields.at(i)->setGeometry(QRect(w.keyBackgrounds.at(i)->pos(), QSize(side, side)));
    const auto cell = [&] { return w.abcCellRadiusPrefix + w.keyColours.bg.sheet; };
    for (QLabel *tile : qAsConst(w.abcCellBackgrounds))
        setSheet(tile, cell);
}

void shapeSpecialKeysRound(quorvane &w)
{
    const QSize circle(kRoundKeySide, kRoundKeySide);
    for (const SpecialKeyShape &shape : kSpecialKeyShapes) {
        const SpecialKeyWidgets key = specialKeyWidgets(w, shape.key);
        key.caption->setGeometry(QRect(shape.round, circle));
        if (shape.placedByName) {
            key.background->move(shape.round);
            key.cover->move(shape.round);
            key.image->move(shape.roundImage);
        }
        if (shape.roundCaption)
            key.caption->setText(QString::fromUtf8(shape.roundCaption));
        key.image->resize(kRoundSpecialImage);
    }
}

void shapeSpecialKeysSquare(quorvane &w)
{
    for (const SpecialKeyShape &shape : kSpecialKeyShapes) {
        const SpecialKeyWidgets key = specialKeyWidgets(w, shape.key);
        key.caption->setGeometry(shape.square);
        key.image->setGeometry(shape.square);
        for (QLabel *label : {key.background, key.cover}) {
            label->resize(shape.square.size());
            if (shape.placedByName)
                label->move(shape.square.topLeft());
        }
        if (shape.squareCaption)
            key.caption->setText(QString::fromUtf8(shape.squareCaption));
    }
}

// The backslash key's picture and its three legends: the background, cover
// and shield are already a circle.
void shapeBackslashKeyRound(quorvane &w)
{
    const int key = layout::KeyBackslash;
    for (QLabel *label : {w.keyImages.at(key - 1), w.englishLegends.at(key - 1),
                          w.russianLegends.at(layout::unshiftedIndexOnKey(key)),
                          w.russianLegends.at(layout::shiftedIndexOnKey(key))})
        label->resize(kBackslashRoundFace);
}

void shapeBackslashKeySquare(quorvane &w)
{
    const int key = layout::KeyBackslash;
    for (QLabel *label : {w.keyBackgrounds.at(key - 1), w.englishLegends.at(key - 1),
                          w.russianLegends.at(layout::unshiftedIndexOnKey(key)),
                          w.russianLegends.at(layout::shiftedIndexOnKey(key)), w.phantomLabels.at(key - 1),
                          w.keyImages.at(key - 1), w.keyShields.at(key - 1)})
        label->resize(kBackslashSquare);
}

void shapeKeyMapSample(quorvane &w, bool round)
{
    // In the key look of the new shape: the prefixes are set by now.
    w.ui->aKeysMap5->setGeometry(round ? kKeyMapSampleRound : kKeyMapSampleSquare);
    w.drawKeyMapLook();
}

void shapeSwatches(quorvane &w, bool round)
{
    for (const SwatchShape &shape : kSwatchShapes) {
        QLabel *label = w.ui->*shape.label;
        const QRect rect = round ? shape.round : shape.square;
        label->move(rect.topLeft());
        label->resize(rect.size());
        setSheet(label, round ? QString::fromLatin1(shape.roundRadius) + QString::fromLatin1(shape.roundSheet)
                              : QString::fromLatin1(kSquareSwatchRadius) + QString::fromLatin1(shape.squareSheet));
    }
}

// The match and entry boxes, and the captions' boxes while the header is
// included in the game-play colours.
void shapeGameBoxes(quorvane &w, const QString &radius)
{
    Ui::quorvane &f = *w.ui;
    const strovic::WatchedText &bg = w.gamePlayColours.bg.sheet;
    const strovic::WatchedText &border = w.gamePlayColours.border.sheet;
    setSheet(f.leMatchBg, [&] { return radius + bg + border; });
    setSheet(f.leUserBg, [&] { return radius + bg + border; });
    if (!f.gamePlayCb->isChecked())
        return;
    if (f.matchThisCm->isChecked()) {
        setSheet(f.matchThisBg, [&] { return bg.get() + border; });
    } else if (f.yourEntryCm->isChecked()) {
        setSheet(f.yourEntryBg, [&] { return bg.get(); });
    } else {
        setSheet(f.matchThisBg, [&] { return bg.get(); });
        setSheet(f.yourEntryBg, [&] { return bg.get(); });
    }
}

} // namespace

void quorvane::makeCircle(int)
{
    const bool round = ui->sliderKeyShape->sliderPosition() == 1;
    if (round == (keyRadiusPrefix == QLatin1String(kRoundRadii.key)))
        return;

    setPrefixes(*this, round ? kRoundRadii : kSquareRadii);
    reshapeKeyFamilies(*this, round);
    if (round) {
        set_Match_StyleSheet();
        shapeSpecialKeysRound(*this);
        shapeBackslashKeyRound(*this);
    } else {
        shapeSpecialKeysSquare(*this);
        shapeBackslashKeySquare(*this);
    }
    shapeKeyMapSample(*this, round);
    shapeSwatches(*this, round);
    shapeGameBoxes(*this, round ? gameBoxRadiusPrefix : QString::fromLatin1(kSquareGameBoxRadius));

    // The previews and the keys in their current looks, in the new shape.
    Ui::quorvane &f = *ui;
    drawKeyPreviewLook();
    setSheet(f.demoLetterCenterBG, [&] { return previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });
    setSheet(f.demoLetterRightBg, [&] { return previewRadiusPrefix + mouseoverColours.bg.sheet + mouseoverColours.border.sheet; });
    set_dem_StyleSheet();
    setSheet(f.demoLetter4Bg, [&] { return previewRadiusPrefix + rainbowColours.bg.sheet + rainbowColours.border.sheet; });
    setSheet(f.demoLetterHiBg, [&] { return previewRadiusPrefix + highlightColours.bg.sheet + highlightColours.border.sheet; });
    allChangeColorBack();
    if (rainbowEnglishOn)
        for (const SpecialKeyShape &shape : kSpecialKeyShapes)
            setSheet(specialKeyWidgets(*this, shape.key).caption,
                     [&] { return rainbowEnglishTextStyles[std::size_t(shape.key - 1)] + englishFontFamily; });
    if (rainbowBackgroundOn || rainbowBorderOn) {
        for (const SpecialKeyShape &shape : kSpecialKeyShapes) {
            const std::size_t entry = std::size_t(shape.key - 1);
            setSheet(specialKeyWidgets(*this, shape.key).background, [&] { return paintedKeyLook(entry); });
        }
        drawKeyMapLook(KeyMapLook::Paint);
    }
    if (goldenHighlightOn)
        goldHighOn();
}
