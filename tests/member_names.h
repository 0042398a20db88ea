#pragma once
// The window's fields by the names the theme files and the older code gave
// them, one table for every test that reaches a field by such a name: the
// theme formats (themes_kit.h), the colour dialog and commit cases, the
// initial values. "keyBgColor" is keyColours.bg.colour; a member that kept
// its name is named as it is ("englishTextStyle").
//
// The names of a region's fields follow one scheme, written once below: the
// region's prefix ("key", "keyPress", "mouseover", "highlight", "finished",
// "wallpaper", "rainbow", "gamePlay"), then "Bg" or "Border" for a target,
// then the field ("Color", "GradColor", "RadialColor", "RadialGradColor",
// "Sheet", "GradType", "StopSlider"); or the prefix and a field of the region
// itself ("GradStop", "BorderWidth", "GradColorChosen", "GradSwapped"). A
// shadow group's offsets and distance are its member's name and "X", "Y",
// "Distance".

#include "harness.h"
#include "window_refs.h"

#include <QVariant>

#include <QString>
#include <QtGlobal>

#include <cstring>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace named {

// The members a look is drawn from are watched (watched.h); the shadow
// groups' offsets and distances are plain numbers.
using AnyRef = std::variant<Ref<strovic::WatchedText>, Ref<strovic::WatchedNumber>, Ref<strovic::WatchedFlag>, Ref<int>>;

struct Entry {
    const char *name;
    AnyRef ref;
};

// The accessor REF(path) makes, under the type of the field it reaches.
template <class Accessor>
AnyRef anyRef(Accessor accessor)
{
    using T = std::remove_reference_t<decltype(accessor(std::declval<quorvane &>()))>;
    return AnyRef(std::in_place_type<Ref<T>>, accessor);
}

// clang-format off
#define NAMED(name, path) named::Entry{name, named::anyRef(REF(path))}
#define SAME(member) NAMED(#member, member)
// A target's colours and sheet, e.g. TARGET("keyBg", keyColours.bg).
#define TARGET(name, path)                                                                        \
    NAMED(name "Color", path.colour), NAMED(name "GradColor", path.gradColour),                  \
    NAMED(name "RadialColor", path.radialColour), NAMED(name "RadialGradColor", path.radialGradColour), \
    NAMED(name "Sheet", path.sheet)
// A target that keeps its type and stop position too.
#define TYPED(name, path) \
    TARGET(name, path), NAMED(name "GradType", path.type), NAMED(name "StopSlider", path.stopSlider)
#define REGION(name, path)                                                                        \
    NAMED(name "GradStop", path.stop), NAMED(name "GradColorChosen", path.colourChosen),          \
    NAMED(name "GradSwapped", path.swapped)
// A region with a background and a border.
#define BORDERED(name, path) \
    TYPED(name "Bg", path.bg), TYPED(name "Border", path.border), REGION(name, path), \
    NAMED(name "BorderWidth", path.borderWidth)
#define SHADOW(group) NAMED(#group "X", group.x), NAMED(#group "Y", group.y), NAMED(#group "Distance", group.distance)

inline const std::vector<Entry> &table()
{
    static const std::vector<Entry> entries = {
        BORDERED("key", keyColours),
        BORDERED("keyPress", keyPressColours),
        BORDERED("mouseover", mouseoverColours),
        BORDERED("highlight", highlightColours),
        TARGET("finishedBg", finishedColours.bg), REGION("finished", finishedColours),
        TARGET("lineHighHBg", lineHighHBg), TARGET("lineHighVBg", lineHighVBg), SAME(lineHighGradStop),
        BORDERED("wallpaper", wallpaperColours), SAME(wallpaperSpareRadialColor), SAME(wallpaperSpareRadialGradColor),
        BORDERED("rainbow", rainbowColours),
        BORDERED("gamePlay", gamePlayColours),

        SAME(keyboardThemeMarker), SAME(paintThemeMarker), SAME(themeLanguageMarker),

        SAME(englishTextStyle), SAME(uppercaseTextStyle), SAME(lowercaseTextStyle),
        SAME(keyPressEnglishTextStyle), SAME(keyPressRussianTextStyle),
        SAME(goldKeyPressEnglishTextStyle), SAME(goldKeyPressRussianTextStyle),
        SAME(mouseoverEnglishTextStyle), SAME(mouseoverRussianTextStyle),
        SAME(highlightEnglishTextStyle), SAME(highlightRussianTextStyle),
        SAME(finishedTextStyle), SAME(matchFieldTextStyle), SAME(entryFieldTextStyle),
        SAME(englishFontFamily), SAME(uppercaseFontFamily), SAME(englishFontComboText), SAME(uppercaseFontComboText),

        SAME(keyBorderGradTypeText), SAME(keyPressBorderGradTypeText), SAME(mouseoverBorderGradTypeText),
        SAME(highlightBorderGradTypeText), SAME(keyBgGradTypeText), SAME(keyPressBgGradTypeText),
        SAME(mouseoverBgGradTypeText), SAME(highlightBgGradTypeText),
        SAME(keyBgStopSliderText), SAME(keyPressBgStopSliderText), SAME(mouseoverBgStopSliderText),
        SAME(highlightBgStopSliderText), SAME(keyBorderStopSliderText), SAME(keyPressBorderStopSliderText),
        SAME(mouseoverBorderStopSliderText), SAME(highlightBorderStopSliderText),

        SAME(rainbowEnglishOnText), SAME(rainbowUppercaseOnText), SAME(rainbowLowercaseOnText),
        SAME(rainbowBackgroundOnText), SAME(rainbowBorderOnText), SAME(rainbowBorderGradTypeText),
        SAME(rainbowBgGradTypeText), SAME(rainbowGradColorChosenText), SAME(rainbowBgStopSliderText),
        SAME(rainbowBorderStopSliderText), SAME(rainbowUnderscoreLeftTextStyle), SAME(rainbowUnderscoreRightTextStyle),

        SHADOW(uppercaseCellShadow), SHADOW(lowercaseCellShadow), SHADOW(uppercaseLegendShadow),
        SHADOW(lowercaseLegendShadow), SHADOW(englishLegendShadow), SHADOW(uppercaseCellBgShadow),
        SHADOW(lowercaseCellBgShadow), SHADOW(oddKeyShadow), SHADOW(evenKeyShadow), SHADOW(matchFieldShadow),
        SHADOW(matchBoxShadow), SHADOW(entryFieldShadow), SHADOW(entryBoxShadow),
    };
    static const bool eachNameOnce = [] {
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t j = i + 1; j < entries.size(); ++j)
                if (std::strcmp(entries[i].name, entries[j].name) == 0)
                    qFatal("tests/member_names.h names %s twice", entries[i].name);
        return true;
    }();
    Q_UNUSED(eachNameOnce)
    return entries;
}

#undef NAMED
#undef SAME
#undef TARGET
#undef TYPED
#undef REGION
#undef BORDERED
#undef SHADOW
// clang-format on

// The accessor of the field `name` of type T; nullptr where the table has
// no such name, or not of that type.
template <class T>
Ref<T> find(const char *name)
{
    for (const Entry &e : table())
        if (std::strcmp(e.name, name) == 0) {
            const Ref<T> *ref = std::get_if<Ref<T>>(&e.ref);
            return ref ? *ref : nullptr;
        }
    return nullptr;
}

// The same, for a name the table must have: anything else is a fault of the
// test, which stops here with the name.
template <class T>
Ref<T> ref(const char *name)
{
    const Ref<T> found = find<T>(name);
    if (!found)
        qFatal("no field named %s of that type in tests/member_names.h", name);
    return found;
}

template <class T>
T &field(quorvane &w, const char *name)
{
    return ref<T>(name)(w);
}

// The value of the field `name`, whatever its type; an invalid one where
// the table has no such name.
inline QVariant value(quorvane &w, const char *name)
{
    for (const Entry &e : table())
        if (std::strcmp(e.name, name) == 0)
            return std::visit([&w](auto ref) { return QVariant::fromValue(th::plain(ref(w))); }, e.ref);
    return QVariant();
}

// The text field `name` of `w`; nullptr where the table has none.
inline strovic::WatchedText *text(quorvane &w, const QString &name)
{
    const Ref<strovic::WatchedText> found = find<strovic::WatchedText>(name.toLatin1().constData());
    return found ? &found(w) : nullptr;
}

} // namespace named
