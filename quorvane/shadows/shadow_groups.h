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

// Each group's slot by the name its controls and the shadow colour pickers
// reach, and its group: the class body of quorvane makes one wrapper of each.
#define STROVIC_EACH_SHADOW_GROUP_SLOT(X) \
    X(textShadowQuorvaneAbc_function, UppercaseCells) X(textShadowQuorvaneLowAbc_function, LowercaseCells) \
    X(textShadowQuorvane_function, UppercaseLegends) X(textShadowQuorvaneLow_function, LowercaseLegends) \
    X(textShadowEnglish_function, EnglishLegends) X(textShadowQuorvaneAbcBg_function, UppercaseCellBgs) \
    X(textShadowQuorvaneLowAbcBg_function, LowercaseCellBgs) X(shadowKeys_function, OddKeys) \
    X(shadowKeys_2_function, EvenKeys) X(tsGamePlayText_function, MatchField) X(tsGamePlayBg_function, MatchBox) \
    X(tsGamePlayText_2_function, EntryField) X(tsGamePlayBg_2_function, EntryBox)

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
