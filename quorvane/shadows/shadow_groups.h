#pragma once
// The thirteen drop-shadow groups: nine on the Shadows panel, four on the two
// game-play shadow panels. A group is a switch, a colour swatch, a distance
// slider and four corner radios, with members of the main window that hold
// its colour, distance and offset. One routine, quorvane::applyShadowGroup,
// serves every group from its row of the table in shadow_table.h.

#include <QString>

#include <optional>

namespace strovic::shadows {

// In the order in which shadowThClear switches them off and re-applies them.
enum class Group {
    UppercaseCells,   // ABC bar letters typed with Shift
    LowercaseCells,   // ABC bar letters typed without Shift
    UppercaseLegends, // the shifted Russian character on each key
    LowercaseLegends, // the unshifted Russian character on each key
    EnglishLegends,   // the Latin legends and the special keys' captions
    UppercaseCellBgs, // ABC bar cell backgrounds, shifted characters
    LowercaseCellBgs, // ABC bar cell backgrounds, unshifted characters
    OddKeys,          // key backgrounds of the digit, home and space rows
    EvenKeys,         // key backgrounds of the top and bottom rows
    MatchField,       // "Match This": the field's text
    MatchBox,         // "Match This": the box behind the field
    EntryField,       // "Your Entry": the field's text
    EntryBox,         // "Your Entry": the box behind the field
};
inline constexpr int groupCount = 13;

// The corner towards which a group's shadows fall.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// One group's settings as a preset makes them, then the group re-applied
// once. What is not given stays as it is.
struct GroupStep {
    std::optional<bool> on;          // the switch
    std::optional<Corner> corner;    // checks that corner's radio
    std::optional<int> distance;     // distance slider position, 0..4
    std::optional<int> tricks;       // tricks slider position 0..2 (key background groups only)
    std::optional<QString> color;    // the group's colour member, a colour text
    std::optional<QString> swatch;   // the swatch's style sheet, set after the group is re-applied
};

} // namespace strovic::shadows
