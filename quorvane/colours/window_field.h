#pragma once
// A field of the main window reached by its path: a plain member
// (`&quorvane::englishTextStyle`), a colour region's own field
// (`keyColours.stop`), a field of one of its targets (`keyColours.bg.sheet`)
// of a target held on its own (`lineHighHBg.colour`) or of a shadow group
// (`oddKeyShadow.colour`). The theme line
// tables, the region table and the preset steps name fields this way; two
// paths are equal when they name the same field, which the tables check
// when they are compiled.

#include "quorvane.h"

namespace strovic {

template <class T>
struct Field {
    T quorvane::*member = nullptr;
    ColourRegion quorvane::*region = nullptr;
    T ColourRegion::*regionField = nullptr;
    GradientTarget ColourRegion::*target = nullptr;
    GradientTarget quorvane::*ownTarget = nullptr;
    T GradientTarget::*targetField = nullptr;
    ShadowGroupState quorvane::*shadow = nullptr;
    T ShadowGroupState::*shadowField = nullptr;

    constexpr Field() = default;
    constexpr Field(std::nullptr_t) {}
    template <class Owner>
    constexpr Field(T Owner::*m) : member(m)
    {
    }
    template <class Owner>
    constexpr Field(ColourRegion Owner::*r, T ColourRegion::*f) : region(r), regionField(f)
    {
    }
    template <class Owner>
    constexpr Field(ColourRegion Owner::*r, GradientTarget ColourRegion::*t, T GradientTarget::*f)
        : region(r), target(t), targetField(f)
    {
    }
    template <class Owner>
    constexpr Field(GradientTarget Owner::*t, T GradientTarget::*f) : ownTarget(t), targetField(f)
    {
    }
    template <class Owner>
    constexpr Field(ShadowGroupState Owner::*g, T ShadowGroupState::*f) : shadow(g), shadowField(f)
    {
    }

    constexpr explicit operator bool() const { return member || region || ownTarget || shadow; }

    T &of(quorvane &w) const
    {
        if (member)
            return w.*member;
        if (ownTarget)
            return (w.*ownTarget).*targetField;
        if (shadow)
            return (w.*shadow).*shadowField;
        ColourRegion &r = w.*region;
        return target ? (r.*target).*targetField : r.*regionField;
    }
    const T &of(const quorvane &w) const { return of(const_cast<quorvane &>(w)); }

    // On the path of a GradientTarget: the path of its field `f`.
    template <class U>
    constexpr Field<U> field(U GradientTarget::*f) const
    {
        if (member)
            return Field<U>(member, f);
        return Field<U>(region, regionField, f);
    }

    constexpr bool operator==(const Field &o) const
    {
        return member == o.member && region == o.region && regionField == o.regionField && target == o.target
               && ownTarget == o.ownTarget && targetField == o.targetField && shadow == o.shadow
               && shadowField == o.shadowField;
    }
    constexpr bool operator!=(const Field &o) const { return !(*this == o); }
};

// The field of a path, its type deduced: at(&Q::keyColours, &ColourRegion::bg,
// &GradientTarget::sheet).
template <class Owner, class T>
constexpr Field<T> at(T Owner::*member)
{
    return Field<T>(member);
}
template <class Owner, class T>
constexpr Field<T> at(ColourRegion Owner::*region, T ColourRegion::*field)
{
    return Field<T>(region, field);
}
template <class Owner, class T>
constexpr Field<T> at(ColourRegion Owner::*region, GradientTarget ColourRegion::*target, T GradientTarget::*field)
{
    return Field<T>(region, target, field);
}
template <class Owner, class T>
constexpr Field<T> at(GradientTarget Owner::*target, T GradientTarget::*field)
{
    return Field<T>(target, field);
}
template <class Owner, class T>
constexpr Field<T> at(ShadowGroupState Owner::*group, T ShadowGroupState::*field)
{
    return Field<T>(group, field);
}

} // namespace strovic
