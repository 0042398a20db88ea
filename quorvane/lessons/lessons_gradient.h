#pragma once
// The style texts of the game-play boxes' background and border for the six
// gradient types (0 solid, 1 vertical, 2 horizontal, 3 diagonal from
// (.8, .8), 4 centred radial, 5 repeating radial). The pulsating gradient
// rebuilds them on every tick; the game-play colour options build the same
// texts.

#include <QString>

namespace strovic::gamePlayGradient {

struct Colors {
    QString bg;             // at the stop position, and the solid colour
    QString bgGrad;         // at stop 0
    QString border;
    QString borderGrad;
    QString bgRadial;       // the four colours of type 4 only
    QString bgRadialGrad;
    QString borderRadial;
    QString borderRadialGrad;
};

// A solid border has two forms: its own, and none at all while the
// gradient animates both background and border. Types 1..5 are the same in
// both.
enum class BorderForm { Plain, Both };

inline bool isType(int type)
{
    return type >= 0 && type <= 5;
}

// Empty for a type outside 0..5.
QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop);
QString backgroundText(int type, const Colors &colors, const QString &stop);

} // namespace strovic::gamePlayGradient
