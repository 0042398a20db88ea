// The thirteen shadow groups as data: controls, members, distance constant
// and the widgets each one shadows.

#include "shadow_table.h"

#include "form_lookup.h"
#include "layout.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QByteArray>

#include <initializer_list>

namespace strovic::shadows {
namespace {

namespace layout = strovic::layout;
using F = Ui::quorvane;
using Q = quorvane;

// Rows in the order of Group.
// clang-format off
const GroupControls kGroups[groupCount] = {
    {"textShadowQuorvaneAbc_function", &F::textShadowQuorvaneAbc, &F::textShadowQuorvaneAbcDisplay,
     &F::sliderTextShadowQrvAbc,
     {&F::topLeftQrvAbc, &F::topRightQrvAbc, &F::bottomLeftQrvAbc, &F::bottomRightQrvAbc},
     {&F::topLeftLabQrvAbc, &F::topRightLabQrvAbc, &F::bottomLeftLabQrvAbc, &F::bottomRightLabQrvAbc},
     2, &Q::uppercaseCellShadow, nullptr, nullptr, nullptr},
    {"textShadowQuorvaneLowAbc_function", &F::textShadowQuorvaneLowAbc, &F::textShadowQuorvaneLowAbcDisplay,
     &F::sliderTextShadowQrvLowAbc,
     {&F::topLeftQrvLowAbc, &F::topRightQrvLowAbc, &F::bottomLeftQrvLowAbc, &F::bottomRightQrvLowAbc},
     {&F::topLeftLabQrvLowAbc, &F::topRightLabQrvLowAbc, &F::bottomLeftLabQrvLowAbc, &F::bottomRightLabQrvLowAbc},
     2, &Q::lowercaseCellShadow, nullptr, nullptr, nullptr},
    {"textShadowQuorvane_function", &F::textShadowQuorvane, &F::textShadowQuorvaneDisplay,
     &F::sliderTextShadowQrvKey,
     {&F::topLeftQrvKey, &F::topRightQrvKey, &F::bottomLeftQrvKey, &F::bottomRightQrvKey},
     {&F::topLeftLabQrvKey, &F::topRightLabQrvKey, &F::bottomLeftLabQrvKey, &F::bottomRightLabQrvKey},
     2, &Q::uppercaseLegendShadow, nullptr, nullptr, nullptr},
    {"textShadowQuorvaneLow_function", &F::textShadowQuorvaneLow, &F::textShadowQuorvaneLowDisplay,
     &F::sliderTextShadowQrvLowKey,
     {&F::topLeftQrvLowKey, &F::topRightQrvLowKey, &F::bottomLeftQrvLowKey, &F::bottomRightQrvLowKey},
     {&F::topLeftLabQrvLowKey, &F::topRightLabQrvLowKey, &F::bottomLeftLabQrvLowKey, &F::bottomRightLabQrvLowKey},
     2, &Q::lowercaseLegendShadow, nullptr, nullptr, nullptr},
    {"textShadowEnglish_function", &F::textShadowEnglish, &F::textShadowEnglishDisplay,
     &F::sliderTextShadowEng,
     {&F::topLeftEng, &F::topRightEng, &F::bottomLeftEng, &F::bottomRightEng},
     {&F::topLeftLabEng, &F::topRightLabEng, &F::bottomLeftLabEng, &F::bottomRightLabEng},
     2, &Q::englishLegendShadow, nullptr, nullptr, nullptr},
    {"textShadowQuorvaneAbcBg_function", &F::textShadowQuorvaneAbcBg, &F::textShadowQuorvaneAbcBgDisplay,
     &F::sliderTextShadowAbcBg,
     {&F::topLeftAbc, &F::topRightAbc, &F::bottomLeftAbc, &F::bottomRightAbc},
     {&F::topLeftLabAbc, &F::topRightLabAbc, &F::bottomLeftLabAbc, &F::bottomRightLabAbc},
     1, &Q::uppercaseCellBgShadow, nullptr, nullptr, nullptr},
    {"textShadowQuorvaneLowAbcBg_function", &F::textShadowQuorvaneLowAbcBg, &F::textShadowQuorvaneLowAbcBgDisplay,
     &F::sliderTextShadowLowAbcBg,
     {&F::topLeftLowAbc, &F::topRightLowAbc, &F::bottomLeftLowAbc, &F::bottomRightLowAbc},
     {&F::topLeftLabLowAbc, &F::topRightLabLowAbc, &F::bottomLeftLabLowAbc, &F::bottomRightLabLowAbc},
     1, &Q::lowercaseCellBgShadow, nullptr, nullptr, nullptr},
    {"shadowKeys_function", &F::shadowKeys, &F::textShadowEnglishBgDisplay,
     &F::sliderTextShadowKeyboardBg,
     {&F::topLeft, &F::topRight, &F::bottomLeft, &F::bottomRight},
     {&F::topLeftLab, &F::topRightLab, &F::bottomLeftLab, &F::bottomRightLab},
     2, &Q::oddKeyShadow, nullptr, nullptr,
     &F::sliderTricks},
    {"shadowKeys_2_function", &F::shadowKeys_2, &F::textShadowEnglishBgDisplay_2,
     &F::sliderTextShadowKeyboardBg_2,
     {&F::topLeft_2, &F::topRight_2, &F::bottomLeft_2, &F::bottomRight_2},
     {&F::topLeftLab_2, &F::topRightLab_2, &F::bottomLeftLab_2, &F::bottomRightLab_2},
     2, &Q::evenKeyShadow, nullptr, nullptr,
     &F::sliderTricks_2},
    {"tsGamePlayText_function", &F::tsGamePlayText, &F::tsDisplayGpText, &F::sliderTsGpText,
     {&F::topLeftGpText, &F::topRightGpText, &F::bottomLeftGpText, &F::bottomRightGpText},
     {&F::topLeftLabGpText, &F::topRightLabGpText, &F::bottomLeftLabGpText, &F::bottomRightLabGpText},
     1, &Q::matchFieldShadow,
     &F::matchThisCb, &F::matchThis, nullptr},
    {"tsGamePlayBg_function", &F::tsGamePlayBg, &F::tsDisplayGpBg, &F::sliderTsGpBg,
     {&F::topLeftGpBg, &F::topRightGpBg, &F::bottomLeftGpBg, &F::bottomRightGpBg},
     {&F::topLeftLabGpBg, &F::topRightLabGpBg, &F::bottomLeftLabGpBg, &F::bottomRightLabGpBg},
     2, &Q::matchBoxShadow,
     &F::matchThisCb, &F::matchThisBg, nullptr},
    {"tsGamePlayText_2_function", &F::tsGamePlayText_2, &F::tsDisplayGpText_2, &F::sliderTsGpText_2,
     {&F::topLeftGpText_2, &F::topRightGpText_2, &F::bottomLeftGpText_2, &F::bottomRightGpText_2},
     {&F::topLeftLabGpText_2, &F::topRightLabGpText_2, &F::bottomLeftLabGpText_2, &F::bottomRightLabGpText_2},
     1, &Q::entryFieldShadow,
     &F::yourEntryCb, &F::yourEntry, nullptr},
    {"tsGamePlayBg_2_function", &F::tsGamePlayBg_2, &F::tsDisplayGpBg_2, &F::sliderTsGpBg_2,
     {&F::topLeftGpBg_2, &F::topRightGpBg_2, &F::bottomLeftGpBg_2, &F::bottomRightGpBg_2},
     {&F::topLeftLabGpBg_2, &F::topRightLabGpBg_2, &F::bottomLeftLabGpBg_2, &F::bottomRightLabGpBg_2},
     2, &Q::entryBoxShadow,
     &F::yourEntryCb, &F::yourEntryBg, nullptr},
};
// clang-format on

// A run of numbered widgets (prefix + first..last + suffix), or one widget
// named by `prefix` alone when `first` is 0.
struct Span {
    // Name stem passed to numberedWidget, or the whole widget name passed to formWidget when first
    // is 0.
    const char *prefix;
    // Inclusive bounds of the run; when first is 0, last is not read.
    int first;
    int last;
    // Appended after the number; an empty suffix gives the bare numbered names.
    const char *suffix;
};

// Expands the spans in list order into one flat list, so the order of the initializer list is the
// order in which the group's shadows are made. Every target comes out with trick false; only
// keyTargets sets the flag.
std::vector<Target> spans(const F &form, std::initializer_list<Span> list)
{
    std::vector<Target> found;
    for (const Span &span : list) {
        // A zero first marks a single named widget, which also lets a sample key sit between two
        // numbered runs.
        if (span.first == 0) {
            found.push_back({formWidget(form, span.prefix), false});
            continue;
        }
        // Inclusive loop: {"r", 34, 66, "_2"} adds 33 widgets, and a span whose last is below
        // first adds none.
        for (int n = span.first; n <= span.last; ++n)
            found.push_back({numberedWidget<QWidget>(form, span.prefix, n, span.suffix), false});
    }
    return found;
}

// Each legend group takes the legend of the "A key's map" sample key after
// the letters, so the sample shows the current look.
std::vector<Target> legendTargets(const F &form, Group group)
{
    // Counted through the spans: English gives 26 + 1 + 21 + 7 captions = 55 targets, and each
    // Russian case gives 33 + 1 + 12 + 2 = 48.
    switch (group) {
    case Group::EnglishLegends:
        return spans(form, {{"r", 1, 26, "_3"}, {"aKeysMap4", 0, 0, ""}, {"r", 27, 47, "_3"},
                            {"labelCapsLock", 0, 0, ""}, {"labelSpacebar", 0, 0, ""}, {"labelEnter", 0, 0, ""},
                            {"labelBackSpace", 0, 0, ""}, {"labelTab", 0, 0, ""}, {"labelShiftRight", 0, 0, ""},
                            {"labelShiftLeft", 0, 0, ""}});
    case Group::UppercaseLegends:
        // The shifted numbers 34..66, 79..90 and 93..94 are the same ones cellTargets takes for
        // the upper case, so the legends and the ABC bar cells of one case cover the same
        // characters.
        return spans(form, {{"r", 34, 66, "_2"}, {"aKeysMap2", 0, 0, ""}, {"r", 79, 90, "_2"}, {"r", 93, 94, "_2"}});
    case Group::LowercaseLegends:
        // The unshifted numbers 1..33, 67..78 and 91..92 complement the shifted ones above.
        return spans(form, {{"r", 1, 33, "_2"}, {"aKeysMap3", 0, 0, ""}, {"r", 67, 78, "_2"}, {"r", 91, 92, "_2"}});
    // Groups without legends get an empty list; targets() only sends the three legend groups here.
    default:
        return {};
    }
}

// The ABC bar: the 47 characters of one case, letters or cell backgrounds.
std::vector<Target> cellTargets(const F &form, bool upper, const char *suffix)
{
    // 33 + 12 + 2 = 47 widgets per case. An empty suffix selects the letters and "bg" selects the
    // cell backgrounds of the same numbers.
    if (upper)
        return spans(form, {{"r", 34, 66, suffix}, {"r", 79, 90, suffix}, {"r", 93, 94, suffix}});
    return spans(form, {{"r", 1, 33, suffix}, {"r", 67, 78, suffix}, {"r", 91, 92, suffix}});
}

// Builds a key's background name: a character key uses its number (key 12 gives "bg12"), and any
// other key appends layout::specialKeyName converted to Latin-1 after "bg".
QWidget *keyBackground(const F &form, int key)
{
    const QByteArray name = layout::isCharacterKey(key) ? "bg" + QByteArray::number(key)
                                                        : "bg" + layout::specialKeyName(key).toLatin1();
    return formWidget(form, name.constData());
}

// The key backgrounds row by row from the left; the even group ends with the
// sample key of "A key's map", which is never a trick key.
std::vector<Target> keyTargets(const F &form, bool odd)
{
    using Row = layout::Row;
    // Static, so the row lists are built once and shared by every call.
    static const std::vector<Row> oddRows{Row::Number, Row::Home, Row::Space};
    static const std::vector<Row> evenRows{Row::Top, Row::Bottom};
    std::vector<Target> found;
    for (Row row : odd ? oddRows : evenRows) {
        // Walks places 1, 2, 3 and so on along the row, stopping at the first place no key holds.
        // The places of a row must therefore run without gaps from 1, or the keys after a gap are
        // left out.
        for (int place = 1;; ++place) {
            int key = 0;
            // Linear search over keys 1..keyCount; the !key test ends it at the first key with
            // this row and place.
            for (int k = 1; k <= layout::keyCount && !key; ++k)
                if (layout::keyRow(k) == row && layout::keyPlace(k) == place)
                    key = k;
            if (!key)
                break;
            // The trick flag comes from the key's place, so in the rows walked here places 1, 3, 5
            // and so on get the mirrored offsets.
            found.push_back({keyBackground(form, key), isTrickKey(key)});
        }
    }
    // Only the even group gets the "A key's map" sample, and it is appended last with trick false.
    if (!odd)
        found.push_back({form.aKeysMap5, false});
    return found;
}

} // namespace

// Looks a group up by position, so the rows of kGroups must stay in the exact order of the Group
// enum; a reordered row would pair a group with another group's controls and state member.
const GroupControls &controls(Group group)
{
    return kGroups[static_cast<int>(group)];
}

bool isOddRowKey(int key)
{
    // Digit, home and space rows answer true; top and bottom rows answer false, matching the rows
    // keyTargets walks for each group.
    const layout::Row row = layout::keyRow(key);
    return row == layout::Row::Number || row == layout::Row::Home || row == layout::Row::Space;
}

bool isTrickKey(int key)
{
    // Odd places are trick keys: place 1 gives 1 % 2 == 1, which is true, while place 4 gives 0,
    // which is false.
    return layout::keyPlace(key) % 2 == 1;
}

// Sends each group to the builder for its kind of widget; each result is a new vector built from
// the form's current widgets.
std::vector<Target> targets(const F &form, Group group)
{
    switch (group) {
    case Group::EnglishLegends:
    case Group::UppercaseLegends:
    case Group::LowercaseLegends:
        return legendTargets(form, group);
    case Group::UppercaseCells:
        return cellTargets(form, true, "");
    case Group::LowercaseCells:
        return cellTargets(form, false, "");
    case Group::UppercaseCellBgs:
        return cellTargets(form, true, "bg");
    case Group::LowercaseCellBgs:
        return cellTargets(form, false, "bg");
    case Group::OddKeys:
        return keyTargets(form, true);
    case Group::EvenKeys:
        return keyTargets(form, false);
    case Group::MatchField:
        // A game-play group shadows only its field or its box here; the caption named in its
        // controls is left to the "Include Header" rule.
        return {{form.leMatch, false}};
    case Group::MatchBox:
        return {{form.leMatchBg, false}};
    case Group::EntryField:
        return {{form.leUser, false}};
    case Group::EntryBox:
        return {{form.leUserBg, false}};
    }
    // Reached only for a Group value that none of the cases above lists; the caller then gets an
    // empty list and installs no shadows.
    return {};
}

} // namespace strovic::shadows
