#include "lessons_gradient.h"

#include "gradient_styles.h"

namespace strovic::gamePlayGradient {

// Only the solid border of "Both" differs from the colour regions' texts.
QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop)
{
    if (type == 0 && form == BorderForm::Both)
        return colours::noBorderSheet();
    return colours::pairedGradientSheet(colours::Surface::Border, type, {colors.border, colors.borderGrad},
                                        {colors.borderRadial, colors.borderRadialGrad}, stop, width);
}

QString backgroundText(int type, const Colors &colors, const QString &stop)
{
    return colours::pairedGradientSheet(colours::Surface::Background, type, {colors.bg, colors.bgGrad},
                                        {colors.bgRadial, colors.bgRadialGrad}, stop);
}

} // namespace strovic::gamePlayGradient
