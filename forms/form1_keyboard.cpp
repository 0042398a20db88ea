// The on-screen keyboard: every key is a stack of plain labels sharing the
// key's rectangle (background, image, legends or caption, shield), plus a
// 96 x 96 pulse label about the key and a black cover.

#include "form_kit.h"
#include "form_regions.h"
#include "layout.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

namespace qvform {

namespace {

namespace layout = strovic::layout;

constexpr int kKeyHeight = 54;
constexpr int kKeyWidth = 54;
constexpr int kKeyPitch = 62; // 54-px keys with 8-px gaps
constexpr int kPulseSize = 96;
// The backslash key, which ends the top row, is wider.
constexpr int kBackslashKeyWidth = 74;

// Where the character keys of a row stand: the row's top edge and the left
// edge of its first character key, which has `firstPlace` in the row (the
// lower rows begin with a special key). The keys follow at the key pitch in
// the order of their places.
struct RowGeometry {
    layout::Row row;
    int y;
    int firstX;
    int firstPlace;
};
const RowGeometry kRowGeometry[] = {
    {layout::Row::Number, 394, 146, 1}, // grave accent, digit row
    {layout::Row::Top, 454, 238, 2},    // after Tab
    {layout::Row::Home, 514, 270, 2},   // after Caps Lock
    {layout::Row::Bottom, 574, 300, 2}, // after the left Shift
};

// The top-left corners of the character keys' pulse labels, by key number
// (the case pair on the key in the comment).
struct PulseCorner {
    int x;
    int y;
};
const PulseCorner kCharacterPulses[] = {
    {250, 496}, //  1 A ф Ф
    {528, 554}, //  2 B и И
    {404, 554}, //  3 C с С
    {372, 496}, //  4 D в В
    {342, 434}, //  5 E у У
    {432, 496}, //  6 F а А
    {494, 496}, //  7 G п П
    {556, 496}, //  8 H р Р
    {652, 434}, //  9 I ш Ш
    {618, 496}, // 10 J о О
    {680, 496}, // 11 K л Л
    {742, 496}, // 12 L д Д
    {652, 554}, // 13 M ь Ь
    {590, 554}, // 14 N т Т
    {714, 434}, // 15 O щ Щ
    {776, 434}, // 16 P з З
    {218, 434}, // 17 Q й Й
    {404, 434}, // 18 R к К
    {308, 496}, // 19 S ы Ы
    {466, 434}, // 20 T е Е
    {588, 434}, // 21 U г Г
    {466, 554}, // 22 V м М
    {280, 434}, // 23 W ц Ц
    {342, 552}, // 24 X ч Ч
    {526, 434}, // 25 Y н Н
    {282, 554}, // 26 Z я Я
    {126, 373}, // 27 backquote ё Ё
    {184, 373}, // 28 1 1 !
    {248, 373}, // 29 2 2 "
    {312, 373}, // 30 3 3 №
    {372, 373}, // 31 4 4 ;
    {434, 373}, // 32 5 5 %
    {498, 373}, // 33 6 6 :
    {556, 373}, // 34 7 7 ?
    {626, 373}, // 35 8 8 *
    {682, 373}, // 36 9 9 (
    {746, 373}, // 37 0 0 )
    {808, 373}, // 38 - - _
    {868, 373}, // 39 = = +
    {836, 434}, // 40 [ х Х
    {898, 434}, // 41 ] ъ Ъ
    {972, 434}, // 42 backslash: \\ and /
    {804, 496}, // 43 ; ж Ж
    {866, 496}, // 44 apostrophe э Э
    {714, 554}, // 45 comma б Б
    {776, 554}, // 46 full stop ю Ю
    {836, 554}, // 47 / . ,
};
static_assert(sizeof(kCharacterPulses) / sizeof(kCharacterPulses[0]) == layout::characterKeyCount,
              "one pulse label per character key");

// Special keys: caption, background and image carry the key's name.
struct SpecialKeyLook {
    layout::SpecialKey key;
    QRect rect;
    const char *captionSheet;
    const char *backgroundSheet;
    const char *imageSheet;
    int pulseX;
    int pulseY;
    bool acceptsDrops;
};
const SpecialKeyLook kSpecialKeys[] = {
    {layout::BackSpace, {952, 394, 102, kKeyHeight}, nullptr, kSheetBgBackSpace, nullptr, 946, 373, false},
    {layout::Tab, {146, 454, 84, kKeyHeight}, kSheetCaptionTab, kSheetBgTab, kSheetCaptionTab, 140, 434, true},
    {layout::CapsLock, {145, 514, 118, kKeyHeight}, kSheetCaptionTab, kSheetBgTab, kSheetCaptionTab, 156, 496, true},
    {layout::Enter, {952, 514, 102, kKeyHeight}, kSheetCaptionEnter, kSheetBgEnter, kSheetCaptionEnter, 952, 496, false},
    {layout::ShiftLeft, {146, 574, 148, kKeyHeight}, kSheetCaptionShiftLeft, kSheetBgShift, nullptr, 168, 554, true},
    {layout::ShiftRight, {920, 574, 134, kKeyHeight}, kSheetCaptionShiftRight, kSheetBgShift, nullptr, 936, 554, false},
    {layout::Spacebar, {474, 634, 228, kKeyHeight}, kSheetCaptionSpacebar, kSheetBgEnter, kSheetCaptionSpacebar, 538, 608, false},
};

QRect characterKeyRect(int key)
{
    for (const RowGeometry &g : kRowGeometry)
        if (layout::keyRow(key) == g.row)
            return QRect(g.firstX + kKeyPitch * (layout::keyPlace(key) - g.firstPlace), g.y,
                         key == layout::KeyBackslash ? kBackslashKeyWidth : kKeyWidth, kKeyHeight);
    return QRect();
}

QString specialKeyName(const SpecialKeyLook &k)
{
    return layout::specialKeyName(k.key);
}

// Every keyboard label: Calibri, mouse tracking, a box frame, margin 0.
constexpr Look kKeyLabel = Look().withFont(FontSpec("Calibri")).tracking().shape(QFrame::Box).align(Qt::AlignCenter).withMargin(0);
constexpr Look kLatinLegend = Look()
                                  .withFont(FontSpec("Calibri"))
                                  .tracking()
                                  .drops()
                                  .shape(QFrame::Box)
                                  .align(Qt::AlignLeft | Qt::AlignTop)
                                  .withMargin(0);
constexpr FontSpec kLegendFont = FontSpec("arial unicode ms", 14).plainWeight();

// The letter and punctuation keys accept drops on their background, image
// and shield; the keys of the digit row do not.
bool keyAcceptsDrops(int key) { return layout::keyRow(key) != layout::Row::Number; }

QLabel *label(Ui::quorvane &ui, QWidget *central, const QString &name, const QRect &rect, const Look &look)
{
    return create<QLabel>(ui, central, name.toLatin1().constData(), rect, look);
}

// The Russian legend of character `index`: unshifted at the bottom right,
// shifted at the top right. The digit keys' legends carry a transparent
// sheet of their own; three legends deviate from the recipe.
void russianLegend(Ui::quorvane &ui, QWidget *central, int index, bool shifted, QRect rect)
{
    const int key = layout::keyNumberForCharacter(index);
    FontSpec font = kLegendFont;
    if (index == layout::characterIndexOf(u'Ф'))
        font.pointSize = 16;
    Look look = Look().withFont(font).tracking().drops();
    if (key >= layout::Key1 && key <= layout::KeyEquals)
        look = look.sheet(kSheetTransparent);
    look = look.shape(QFrame::Box)
               .align(Qt::AlignRight | (shifted ? Qt::AlignTop : Qt::AlignBottom))
               .withMargin(index == layout::characterIndexOf(u'щ') ? 1 : 0);
    if (index == layout::characterIndexOf(u'ы'))
        rect.translate(0, -2);
    label(ui, central, QStringLiteral("r%1_2").arg(index + 1), rect, look);
}

} // namespace

void buildKeyboard(Ui::quorvane &ui, QWidget *central)
{
    // Pulse labels first: at rest they lie below every key.
    for (int key = 1; key <= layout::characterKeyCount; ++key) {
        const PulseCorner &at = kCharacterPulses[key - 1];
        label(ui, central, QStringLiteral("pulsate%1").arg(key), QRect(at.x, at.y, kPulseSize, kPulseSize),
              kKeyLabel.sheet(key == layout::HomeKeyLeft ? kSheetPulsate6 : kSheetTransparent));
    }
    for (const SpecialKeyLook &k : kSpecialKeys)
        label(ui, central, QStringLiteral("pulsate%1").arg(int(k.key)), QRect(k.pulseX, k.pulseY, kPulseSize, kPulseSize),
              kKeyLabel.sheet(kSheetTransparent));

    // Character keys, bottom to top: background, image, legends, home-row
    // mark, shield.
    for (int key = 1; key <= layout::characterKeyCount; ++key) {
        const QRect rect = characterKeyRect(key);
        const Look face = keyAcceptsDrops(key) ? kKeyLabel.drops() : kKeyLabel;
        label(ui, central, QStringLiteral("bg%1").arg(key), rect, face);
        label(ui, central, QStringLiteral("img%1").arg(key), rect, face);
        label(ui, central, QStringLiteral("r%1_3").arg(key), rect, kLatinLegend);
        russianLegend(ui, central, layout::unshiftedIndexOnKey(key), false, rect);
        russianLegend(ui, central, layout::shiftedIndexOnKey(key), true, rect);
        if (key == layout::HomeKeyLeft || key == layout::HomeKeyRight)
            label(ui, central,
                  key == layout::HomeKeyLeft ? QStringLiteral("underscore_left") : QStringLiteral("underscore_right"), rect,
                  Look()
                      .withFont(FontSpec("Calibri"))
                      .tracking()
                      .sheet(kSheetHomeMark)
                      .shape(QFrame::Box)
                      .align(Qt::AlignHCenter | Qt::AlignBottom)
                      .withMargin(2));
        label(ui, central, QStringLiteral("shield%1").arg(key), rect, face.sheet(kSheetShield));
    }

    // Special keys: background, image, caption.
    for (const SpecialKeyLook &k : kSpecialKeys) {
        const Look face = k.acceptsDrops ? kKeyLabel.drops() : kKeyLabel;
        const QString name = specialKeyName(k);
        label(ui, central, QStringLiteral("bg") + name, k.rect, face.sheet(k.backgroundSheet));
        label(ui, central, QStringLiteral("img") + name, k.rect, face.sheet(k.imageSheet));
        label(ui, central, QStringLiteral("label") + name, k.rect, face.sheet(k.captionSheet));
    }

    // Covers, black, over the whole key (the central raise list puts them
    // above every key layer).
    for (int key = 1; key <= layout::characterKeyCount; ++key)
        label(ui, central, QStringLiteral("displayNone%1").arg(key), characterKeyRect(key), kKeyLabel.sheet(kSheetCover));
    for (const SpecialKeyLook &k : kSpecialKeys)
        label(ui, central, QStringLiteral("displayNone%1").arg(int(k.key)), k.rect, kKeyLabel.sheet(kSheetCover));
}

} // namespace qvform
