#pragma once
// The style texts of the game-play boxes' background and border for the six
// gradient types (0 solid, 1 vertical, 2 horizontal, 3 diagonal from
// (.8, .8), 4 centred radial, 5 repeating radial), as the pulsating
// gradient rebuilds them on every tick while it animates both targets. The
// texts, and which colour pair a type draws from, are those of the game
// boxes' row of the region table (colour_regions.cpp).

#include <QString>

namespace strovic::gamePlayGradient {

struct Colors {
    QString bg;             // at the stop position, and the solid colour
    QString bgGrad;         // at stop 0
    QString border;
    QString borderGrad;
    QString bgRadial;       // the radial pair, for the types that take it
    QString bgRadialGrad;
    QString borderRadial;
    QString borderRadialGrad;
};

// A solid border has two forms: its own, and none at all while the
// gradient animates both background and border. Types 1..5 are the same in
// both.
enum class BorderForm { Plain, Both };

// Empty for a type outside 0..5.
QString borderText(int type, BorderForm form, const Colors &colors, const QString &width, const QString &stop);
QString backgroundText(int type, const Colors &colors, const QString &stop);

} // namespace strovic::gamePlayGradient
