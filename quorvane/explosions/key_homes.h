#pragma once
// Where the image labels of the 47 character keys belong. An explosion in an
// ordered pass parks a key's image outside the window, at the mirrored x;
// the move-backs and the end of a wave pulse bring it home again. Both
// places are fixed per key, never read from where the image stands, so a
// second explosion of the same key leaves the image where the first one put
// it.

#include "layout.h"

#include <QPoint>

#include <array>

namespace strovic::explosions {

// One row of the on-screen keyboard: its top edge, the left edge of its
// first key and its character keys from left to right, 62 px apart.
struct KeyRowPlaces {
    int y;
    int firstX;
    std::array<int, 13> keys; // 0 past the row's last key
};

constexpr int kKeyPitch = 62;

// clang-format off
inline constexpr KeyRowPlaces kKeyRows[] = {
    {394, 146, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
    {454, 238, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42}},
    {514, 270, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},
    {574, 300, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
};
// clang-format on

// The home of key 1..47's image, top-left corner in the central widget;
// (0, 0) for any other number.
constexpr QPoint homeOfKeyImage(int key)
{
    for (const KeyRowPlaces &row : kKeyRows)
        for (int place = 0; place < int(row.keys.size()); ++place)
            if (row.keys[std::size_t(place)] == key && key != 0)
                return QPoint(row.firstX + place * kKeyPitch, row.y);
    return QPoint();
}

// The same corner with x turned negative: wholly left of the window.
constexpr QPoint offScreenOfKeyImage(int key)
{
    const QPoint home = homeOfKeyImage(key);
    return QPoint(-home.x(), home.y());
}

constexpr bool everyCharacterKeyHasOneHome()
{
    for (int key = 1; key <= layout::characterKeyCount; ++key) {
        int found = 0;
        for (const KeyRowPlaces &row : kKeyRows)
            for (int k : row.keys)
                found += k == key ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
static_assert(everyCharacterKeyHasOneHome(), "each of the 47 character keys stands in exactly one row");
static_assert(homeOfKeyImage(6) == QPoint(456, 514) && homeOfKeyImage(35) == QPoint(642, 394)
                  && homeOfKeyImage(42) == QPoint(982, 454) && homeOfKeyImage(47) == QPoint(858, 574),
              "the rows place F, 8, backslash and full stop where the form puts their images");

// Keys in the order the letter-key move-back takes them: 1..27, then the
// six letter keys among the punctuation positions.
inline constexpr std::array<int, 33> kLetterKeysInMoveOrder = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 43, 44, 45, 46};

} // namespace strovic::explosions
