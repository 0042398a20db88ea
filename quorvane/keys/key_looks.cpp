// The looks that several writers put on screen, each made and drawn in one
// place: a widget that shows one of them is listed here, and whoever writes
// the look (a region's restyle, a preset, the key shape, a theme opened)
// reaches it. Per-key writers (a key back at rest, the space bar) take the
// same text from keyLook().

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
