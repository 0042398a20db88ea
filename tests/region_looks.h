#pragma once
// The texts the colour regions draw their six gradient types in (0 solid,
// 1 vertical, 2 horizontal, 3 diagonal from (.8, .8), 4 centred radial,
// 5 repeating radial), for a background and a border, written out in full;
// and the types a region draws its own way. The region builders, a fresh
// window's backgrounds, the game boxes' pulse and their look after a colour
// preset are held to these texts, so a look that one of them draws
// otherwise fails where it is drawn.
//
// In a text {C} stands for the colour at the stop (alone for type 0), {G}
// for the colour at stop 0, {S} for the stop and {W} for the border width.

#include <QList>
#include <QString>

namespace regionLooks {

// clang-format off
const char *const kBackground[6] = {
    "background-color: {C}; ",
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 {G}, stop: {S}  {C});",
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 {G}, stop: {S}  {C});",
    "background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 {G}, stop: {S}  {C});",
    "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 {G}, stop: {S}  {C});",
    "background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 {G}, stop: {S}  {C});",
};
const char *const kBorder[6] = {
    "border-style:solid; border-width: {W}px; border-color: {C};",
    "border-style:solid; border-width:{W}px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 {G}, stop: {S}  {C});",
    "border-style:solid; border-width:{W}px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 {G}, stop: {S}  {C});",
    "border-style:solid; border-width:{W}px; border-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 {G}, stop: {S}  {C});",
    "border-style:solid; border-width:{W}px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 {G}, stop: {S}  {C});",
    "border-style:solid; border-width:{W}px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 {G}, stop: {S}  {C});",
};
// clang-format on

// A type that a region (1..8, 27) draws in texts of its own, as a cell of
// its row in the region table says: one row here.
struct OwnType {
    int region;
    int type;
    const char *background;
    const char *border;
};

inline const QList<OwnType> &ownTypes()
{
    // None yet: every region draws the texts above.
    static const QList<OwnType> rows{};
    return rows;
}

inline QString filled(const char *text, const QString &colour, const QString &gradColour, const QString &stop,
                      const QString &width = QString())
{
    return QString::fromLatin1(text)
        .replace(QLatin1String("{C}"), colour)
        .replace(QLatin1String("{G}"), gradColour)
        .replace(QLatin1String("{S}"), stop)
        .replace(QLatin1String("{W}"), width);
}

// The text of `type` that region `region` draws a background in, filled in;
// empty for a type outside 0..5.
inline QString background(int region, int type, const QString &colour, const QString &gradColour,
                          const QString &stop)
{
    if (type < 0 || type > 5)
        return QString();
    const char *text = kBackground[type];
    for (const OwnType &own : ownTypes())
        if (own.region == region && own.type == type && own.background)
            text = own.background;
    return filled(text, colour, gradColour, stop);
}

// The same for a border `width` px wide.
inline QString border(int region, int type, const QString &colour, const QString &gradColour, const QString &stop,
                      const QString &width)
{
    if (type < 0 || type > 5)
        return QString();
    const char *text = kBorder[type];
    for (const OwnType &own : ownTypes())
        if (own.region == region && own.type == type && own.border)
            text = own.border;
    return filled(text, colour, gradColour, stop, width);
}

} // namespace regionLooks
