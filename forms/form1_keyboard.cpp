// The on-screen keyboard: every key is a stack of plain labels sharing the
// key's rectangle (background, image, legends or caption, shield), plus a
// 96 x 96 pulse label about the key and a black cover.

#include "form_kit.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

namespace qvform {

namespace {

constexpr int kKeyHeight = 54;
constexpr int kKeyWidth = 54;
constexpr int kKeyPitch = 62; // 54-px keys with 8-px gaps
constexpr int kPulseSize = 96;

// Runs of 54-px keys, left to right, by key number.
struct KeyRun {
    int y;
    int x;
    int count;
    int keys[13];
};
const KeyRun kKeyRuns[] = {
    {394, 146, 13, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}}, // digit row
    {454, 238, 12, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41}},       // top row
    {514, 270, 11, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},              // home row
    {574, 300, 10, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},               // bottom row
};
// Key 42 ends the top row, 74 px wide.
const QRect kKey42(982, 454, 74, kKeyHeight);

// Character keys: the case pair (unshifted and shifted character number) and
// the pulse label's top-left corner.
struct CharacterKey {
    int key;
    int unshifted;
    int shifted;
    int pulseX;
    int pulseY;
};
const CharacterKey kCharacterKeys[] = {
    { 1, 22, 55, 250, 496}, // A ф Ф
    { 2, 10, 43, 528, 554}, // B и И
    { 3, 19, 52, 404, 554}, // C с С
    { 4,  3, 36, 372, 496}, // D в В
    { 5, 21, 54, 342, 434}, // E у У
    { 6,  1, 34, 432, 496}, // F а А
    { 7, 17, 50, 494, 496}, // G п П
    { 8, 18, 51, 556, 496}, // H р Р
    { 9, 26, 59, 652, 434}, // I ш Ш
    {10, 16, 49, 618, 496}, // J о О
    {11, 13, 46, 680, 496}, // K л Л
    {12,  5, 38, 742, 496}, // L д Д
    {13, 30, 63, 652, 554}, // M ь Ь
    {14, 20, 53, 590, 554}, // N т Т
    {15, 27, 60, 714, 434}, // O щ Щ
    {16,  9, 42, 776, 434}, // P з З
    {17, 11, 44, 218, 434}, // Q й Й
    {18, 12, 45, 404, 434}, // R к К
    {19, 29, 62, 308, 496}, // S ы Ы
    {20,  6, 39, 466, 434}, // T е Е
    {21,  4, 37, 588, 434}, // U г Г
    {22, 14, 47, 466, 554}, // V м М
    {23, 24, 57, 280, 434}, // W ц Ц
    {24, 25, 58, 342, 552}, // X ч Ч
    {25, 15, 48, 526, 434}, // Y н Н
    {26, 33, 66, 282, 554}, // Z я Я
    {27,  7, 40, 126, 373}, // backquote ё Ё
    {28, 67, 79, 184, 373}, // 1 1 !
    {29, 68, 80, 248, 373}, // 2 2 "
    {30, 69, 81, 312, 373}, // 3 3 №
    {31, 70, 82, 372, 373}, // 4 4 ;
    {32, 71, 83, 434, 373}, // 5 5 %
    {33, 72, 84, 498, 373}, // 6 6 :
    {34, 73, 85, 556, 373}, // 7 7 ?
    {35, 74, 86, 626, 373}, // 8 8 *
    {36, 75, 87, 682, 373}, // 9 9 (
    {37, 76, 88, 746, 373}, // 0 0 )
    {38, 77, 89, 808, 373}, // - - _
    {39, 78, 90, 868, 373}, // = = +
    {40, 23, 56, 836, 434}, // [ х Х
    {41, 28, 61, 898, 434}, // ] ъ Ъ
    {42, 92, 94, 972, 434}, // backslash: \\ and /
    {43,  8, 41, 804, 496}, // ; ж Ж
    {44, 31, 64, 866, 496}, // apostrophe э Э
    {45,  2, 35, 714, 554}, // comma б Б
    {46, 32, 65, 776, 554}, // full stop ю Ю
    {47, 91, 93, 836, 554}, // / . ,
};

// Special keys: caption, background and image carry the key's name.
struct SpecialKey {
    int key;
    const char *name;
    QRect rect;
    const char *captionSheet;
    const char *backgroundSheet;
    const char *imageSheet;
    int pulseX;
    int pulseY;
    bool acceptsDrops;
};
const SpecialKey kSpecialKeys[] = {
    {48, "BackSpace", {952, 394, 102, kKeyHeight}, nullptr, kSheetBgBackSpace, nullptr, 946, 373, false},
    {49, "Tab", {146, 454, 84, kKeyHeight}, kSheetCaptionTab, kSheetBgTab, kSheetCaptionTab, 140, 434, true},
    {50, "CapsLock", {145, 514, 118, kKeyHeight}, kSheetCaptionTab, kSheetBgTab, kSheetCaptionTab, 156, 496, true},
    {51, "Enter", {952, 514, 102, kKeyHeight}, kSheetCaptionEnter, kSheetBgEnter, kSheetCaptionEnter, 952, 496, false},
    {52, "ShiftLeft", {146, 574, 148, kKeyHeight}, kSheetCaptionShiftLeft, kSheetBgShift, nullptr, 168, 554, true},
    {53, "ShiftRight", {920, 574, 134, kKeyHeight}, kSheetCaptionShiftRight, kSheetBgShift, nullptr, 936, 554, false},
    {54, "Spacebar", {474, 634, 228, kKeyHeight}, kSheetCaptionSpacebar, kSheetBgEnter, kSheetCaptionSpacebar, 538, 608, false},
};

QRect characterKeyRect(int key)
{
    if (key == 42)
        return kKey42;
    for (const KeyRun &run : kKeyRuns)
        for (int i = 0; i < run.count; ++i)
            if (run.keys[i] == key)
                return QRect(run.x + kKeyPitch * i, run.y, kKeyWidth, kKeyHeight);
    return QRect();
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

// Keys 1..26 and 40..47 accept drops on their background, image and shield.
bool keyAcceptsDrops(int key) { return key <= 26 || key >= 40; }

QLabel *label(Ui::quorvane &ui, QWidget *central, const QString &name, const QRect &rect, const Look &look)
{
    return create<QLabel>(ui, central, name.toLatin1().constData(), rect, look);
}

// The Russian legend of character `c`: unshifted at the bottom right,
// shifted at the top right. The digit row's legends carry a transparent
// sheet of their own; three legends deviate from the recipe.
void russianLegend(Ui::quorvane &ui, QWidget *central, int c, bool shifted, QRect rect)
{
    FontSpec font = kLegendFont;
    if (c == 55)
        font.pointSize = 16;
    Look look = Look().withFont(font).tracking().drops();
    if (c >= 67 && c <= 90)
        look = look.sheet(kSheetTransparent);
    look = look.shape(QFrame::Box)
               .align(Qt::AlignRight | (shifted ? Qt::AlignTop : Qt::AlignBottom))
               .withMargin(c == 27 ? 1 : 0);
    if (c == 29)
        rect.translate(0, -2);
    label(ui, central, QStringLiteral("r%1_2").arg(c), rect, look);
}

} // namespace

void buildKeyboard(Ui::quorvane &ui, QWidget *central)
{
    // Pulse labels first: at rest they lie below every key.
    for (const CharacterKey &k : kCharacterKeys)
        label(ui, central, QStringLiteral("pulsate%1").arg(k.key), QRect(k.pulseX, k.pulseY, kPulseSize, kPulseSize),
              kKeyLabel.sheet(k.key == 6 ? kSheetPulsate6 : kSheetTransparent));
    for (const SpecialKey &k : kSpecialKeys)
        label(ui, central, QStringLiteral("pulsate%1").arg(k.key), QRect(k.pulseX, k.pulseY, kPulseSize, kPulseSize),
              kKeyLabel.sheet(kSheetTransparent));

    // Character keys, bottom to top: background, image, legends, home-row
    // mark, shield.
    for (const CharacterKey &k : kCharacterKeys) {
        const QRect rect = characterKeyRect(k.key);
        const Look face = keyAcceptsDrops(k.key) ? kKeyLabel.drops() : kKeyLabel;
        label(ui, central, QStringLiteral("bg%1").arg(k.key), rect, face);
        label(ui, central, QStringLiteral("img%1").arg(k.key), rect, face);
        label(ui, central, QStringLiteral("r%1_3").arg(k.key), rect, kLatinLegend);
        russianLegend(ui, central, k.unshifted, false, rect);
        russianLegend(ui, central, k.shifted, true, rect);
        if (k.key == 6 || k.key == 10)
            label(ui, central, k.key == 6 ? QStringLiteral("underscore_left") : QStringLiteral("underscore_right"), rect,
                  Look()
                      .withFont(FontSpec("Calibri"))
                      .tracking()
                      .sheet(kSheetHomeMark)
                      .shape(QFrame::Box)
                      .align(Qt::AlignHCenter | Qt::AlignBottom)
                      .withMargin(2));
        label(ui, central, QStringLiteral("shield%1").arg(k.key), rect, face.sheet(kSheetShield));
    }

    // Special keys: background, image, caption.
    for (const SpecialKey &k : kSpecialKeys) {
        const Look face = k.acceptsDrops ? kKeyLabel.drops() : kKeyLabel;
        label(ui, central, QStringLiteral("bg%1").arg(QLatin1String(k.name)), k.rect, face.sheet(k.backgroundSheet));
        label(ui, central, QStringLiteral("img%1").arg(QLatin1String(k.name)), k.rect, face.sheet(k.imageSheet));
        label(ui, central, QStringLiteral("label%1").arg(QLatin1String(k.name)), k.rect, face.sheet(k.captionSheet));
    }

    // Covers, black, over the whole key (the central raise list puts them
    // above every key layer).
    for (const CharacterKey &k : kCharacterKeys)
        label(ui, central, QStringLiteral("displayNone%1").arg(k.key), characterKeyRect(k.key), kKeyLabel.sheet(kSheetCover));
    for (const SpecialKey &k : kSpecialKeys)
        label(ui, central, QStringLiteral("displayNone%1").arg(k.key), k.rect, kKeyLabel.sheet(kSheetCover));
}

} // namespace qvform
