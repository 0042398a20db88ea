#include "lessons_gradient.h"

#include "gradient_styles.h"

namespace strovic::gamePlayGradient {
namespace {

const int kRadialType = 4;

} // namespace

// The texts are the colour regions' own; only the solid border of "Both"
// differs.
QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop)
{
    if (type == 0 && form == BorderForm::Both)
        return colours::noBorderSheet();
    const bool radial = type == kRadialType;
    return colours::gradientSheet(colours::Surface::Border, type, radial ? colors.borderRadial : colors.border,
                                  radial ? colors.borderRadialGrad : colors.borderGrad, stop, width);
}

QString backgroundText(int type, const Colors &colors, const QString &stop)
{
    const bool radial = type == kRadialType;
    return colours::gradientSheet(colours::Surface::Background, type, radial ? colors.bgRadial : colors.bg,
                                  radial ? colors.bgRadialGrad : colors.bgGrad, stop);
}

} // namespace strovic::gamePlayGradient
