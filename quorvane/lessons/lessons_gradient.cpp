#include "lessons_gradient.h"

#include "colour_regions.h"

namespace strovic::gamePlayGradient {

namespace {

// The game boxes' row of the region table: its texts, and for each of its
// targets the pair a type takes.
const colours::Region &gameBoxes()
{
    return colours::region(27);
}

const colours::Target &gameBoxTarget(colours::Surface surface)
{
    const colours::Region &r = gameBoxes();
    return r.targets[0].surface == surface ? r.targets[0] : r.targets[1];
}

} // namespace

// Only the solid border of "Both" differs from the region's own texts.
QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop)
{
    if (type == 0 && form == BorderForm::Both)
        return colours::noBorderSheet();
    return colours::pairedGradientSheet(gameBoxes().texts, colours::Surface::Border, type,
                                        {colors.border, colors.borderGrad},
                                        {colors.borderRadial, colors.borderRadialGrad}, stop, width,
                                        gameBoxTarget(colours::Surface::Border).radialTypes);
}

QString backgroundText(int type, const Colors &colors, const QString &stop)
{
    return colours::pairedGradientSheet(gameBoxes().texts, colours::Surface::Background, type,
                                        {colors.bg, colors.bgGrad}, {colors.bgRadial, colors.bgRadialGrad}, stop,
                                        QString(), gameBoxTarget(colours::Surface::Background).radialTypes);
}

} // namespace strovic::gamePlayGradient
