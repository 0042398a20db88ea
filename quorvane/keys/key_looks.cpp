// The looks that several writers put on screen, each made and drawn in one
// place: a widget that shows one of them is listed here, and whoever writes
// the look (a region's restyle, a preset, the key shape, a theme opened, the
// game's switches) reaches it. Per-key writers (a key back at rest, the space
// bar) take the same text from keyLook().

#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QLabel>

using strovic::setSheet;

namespace {

// Key 26 (Z) is the key the "A key's map" panel shows; its painted look is
// read at key - 1.
constexpr std::size_t kKeyMapPaintEntry = 26 - 1;

template <class F>
void drawOnAdded(const QList<QPointer<QWidget>> &added, const F &draw)
{
    for (QWidget *widget : added)
        if (widget)
            setSheet(widget, draw);
}

// The Highlight button's grey letters: while a hint plays with a blank after
// the semicolon, and without a game with no semicolon at all. Two texts, each
// as the button has always been given it.
const char kGreyDuringHint[] = "color: #6e6e6e; ";
const char kGreyWithoutGame[] = "color: #6e6e6e";

} // namespace

QString quorvane::keyLook(KeyBorder border) const
{
    return keyRadiusPrefix + keyColours.bg.sheet
           + (border == KeyBorder::With ? keyColours.border.sheet.get() : QString());
}

QString quorvane::paintedKeyLook(std::size_t entry) const
{
    return keyRadiusPrefix + rainbowKeyBgSheets[entry] + rainbowKeyBorderSheets[entry];
}

QString quorvane::keyPreviewLook(KeyBorder border) const
{
    return previewRadiusPrefix + keyColours.bg.sheet
           + (border == KeyBorder::With ? keyColours.border.sheet.get() : QString());
}

void quorvane::drawKeyLook()
{
    const auto key = [&] { return keyLook(); };
    for (QLabel *background : qAsConst(keyBackgrounds))
        setSheet(background, key);
    drawOnAdded(addedToKeyLook, key);
}

void quorvane::drawKeyPreviewLook(KeyBorder border)
{
    const auto preview = [&] { return keyPreviewLook(border); };
    setSheet(ui->demoLetter1Bg, preview);
    drawOnAdded(addedToKeyPreviewLook, preview);
}

void quorvane::drawKeyMapLook(KeyMapLook look)
{
    const auto sample = [&]() -> QString {
        switch (look) {
        case KeyMapLook::Key:
            break;
        case KeyMapLook::KeyWithoutBorder:
            return keyLook(KeyBorder::Without);
        case KeyMapLook::Paint:
            return paintedKeyLook(kKeyMapPaintEntry);
        }
        return keyLook();
    };
    setSheet(ui->aKeysMap5, sample);
    drawOnAdded(addedToKeyMapLook, sample);
}

QString quorvane::highlightSwitchLook(HighlightSwitchLook look) const
{
    const QString key = keyRadiusPrefix + highlightColours.bg.sheet;
    switch (look) {
    case HighlightSwitchLook::Ready:
        break;
    case HighlightSwitchLook::GreyDuringHint:
        return key + QLatin1String(kGreyDuringHint);
    case HighlightSwitchLook::GreyWithoutGame:
        return key + QLatin1String(kGreyWithoutGame);
    }
    return key + highlightEnglishTextStyle;
}

void quorvane::drawHighlightSwitchLook(HighlightSwitchLook look, Polish polish)
{
    const auto button = [&] { return highlightSwitchLook(look); };
    const auto draw = [&](QWidget *widget) {
        if (polish == Polish::Again)
            strovic::restyle(widget, button);
        else
            setSheet(widget, button);
    };
    draw(ui->goldenHighlight);
    for (QWidget *widget : qAsConst(addedToHighlightSwitchLook))
        if (widget)
            draw(widget);
}
