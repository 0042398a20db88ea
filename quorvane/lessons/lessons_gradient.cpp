#include "lessons_gradient.h"

namespace strovic::gamePlayGradient {
namespace {

// By type 1..5 at 0..4. The texts differ from type to type in their blanks,
// and the theme files store them as they are.
// clang-format off
const char *const kShapes[] = {
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ",
    "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 ",
    "qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 ",
    "qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 ",
    "qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 ",
};
// clang-format on
const int kRadialType = 4;

QString stops(const QString &gradColor, const QString &stop, const QString &color)
{
    return gradColor + QStringLiteral(", stop: ") + stop + QStringLiteral("  ") + color + QStringLiteral(");");
}

} // namespace

QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop)
{
    if (!isType(type))
        return QString();
    if (type == 0) {
        if (form == BorderForm::Both)
            return QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");
        return QStringLiteral("border-style:solid; border-width: ") + width + QStringLiteral("px; border-color: ")
            + colors.border + QStringLiteral(";");
    }
    const bool radial = type == kRadialType;
    return QStringLiteral("border-style:solid; border-width:") + width + QStringLiteral("px; border-color: ")
        + QLatin1String(kShapes[type - 1])
        + stops(radial ? colors.borderRadialGrad : colors.borderGrad, stop,
                radial ? colors.borderRadial : colors.border);
}

QString backgroundText(int type, const Colors &colors, const QString &stop)
{
    if (!isType(type))
        return QString();
    if (type == 0)
        return QStringLiteral("background-color: ") + colors.bg + QStringLiteral("; ");
    const bool radial = type == kRadialType;
    return QStringLiteral("background-color: ") + QLatin1String(kShapes[type - 1])
        + stops(radial ? colors.bgRadialGrad : colors.bgGrad, stop, radial ? colors.bgRadial : colors.bg);
}

} // namespace strovic::gamePlayGradient
