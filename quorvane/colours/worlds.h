#pragma once
// What one item of the window holds in every *world*, a world being named by
// the set of open colour dialogs whose pointing it leaves out: {} is the
// window as it is, {3} the window had dialog 3 never been pointed at, {3, 14}
// had neither 3 nor 14 been. A dialog's Cancel makes the world without its
// pointing the window as it is; its OK drops the worlds without it.
//
// The worlds of an item are a decision on the dialogs, tested in the order
// of their numbers: "is dialog 3 left out? then ... else ...", down to the
// values. A dialog the item does not depend on is never tested, so an item
// drawn from two tried colours has at most four values, however many
// dialogs are open, and an item the dialogs do not reach is a single value,
// held as it is. Equal branches are one (a test whose two answers give the
// same is left out), so two decisions are equal exactly when the item holds
// the same in every world.
//
// This file holds the rules alone, on plain values, so that they can be
// tried on small cases without a window; tried_colours.cpp tells how the
// window keeps the worlds of its members and widgets.

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <utility>

namespace strovic::colours {

// A set of colour dialogs: bit n-1 for dialog n (1..30).
using Dialogs = quint32;

constexpr Dialogs dialogBit(int n)
{
    return n >= 1 && n <= 32 ? Dialogs(1) << (n - 1) : 0;
}

template <class T>
class Worlds
{
public:
    // A node tests `dialog` (a leaf, 0, holds `value`): `without` is the
    // item in the worlds that leave the dialog's pointing out, `with` in
    // those that keep it; `dialogs` are those it and its branches test.
    // Nodes are shared and never change.
    struct Node {
        int dialog = 0;
        Dialogs dialogs = 0;
        std::shared_ptr<const Node> without;
        std::shared_ptr<const Node> with;
        T value{};
    };
    using Ref = std::shared_ptr<const Node>;

    // The same `value` in every world.
    Worlds(const T &value = T()) : m_value(value) {}
    // The worlds a node made by these rules holds; none: `fallback` in
    // every world.
    explicit Worlds(const Ref &root, const T &fallback = T())
    {
        if (!root)
            m_value = fallback;
        else if (root->dialog == 0)
            m_value = root->value;
        else
            m_root = root;
    }

    // The item in the world that leaves out `leftOut`.
    const T &in(Dialogs leftOut) const
    {
        const Node *n = m_root.get();
        if (!n)
            return m_value;
        while (n->dialog)
            n = (leftOut & dialogBit(n->dialog)) ? n->without.get() : n->with.get();
        return n->value;
    }
    // The item as it is: every open dialog's pointing kept.
    const T &real() const { return in(0); }
    // The same in every world.
    bool plain() const { return !m_root; }
    // The dialogs whose pointing changes the item.
    Dialogs dialogs() const { return m_root ? m_root->dialogs : 0; }
    // Its decision; none where it is the same in every world.
    const Ref &ref() const { return m_root; }

    friend bool operator==(const Worlds &a, const Worlds &b)
    {
        if (a.plain() || b.plain())
            return a.plain() && b.plain() && a.m_value == b.m_value;
        return same(a.m_root.get(), b.m_root.get());
    }
    friend bool operator!=(const Worlds &a, const Worlds &b) { return !(a == b); }

    // `without` in the worlds that leave dialog n's pointing out, `with` in
    // the others.
    static Worlds choice(int n, const Worlds &without, const Worlds &with)
    {
        if (without == with)
            return with;
        Memo memo;
        return Worlds(choose(n, without.node(), with.node(), memo));
    }

    // Cancel of dialog n: the worlds without its pointing become the item.
    Worlds takenBack(int n) const { return plain() ? *this : Worlds(restricted(m_root, n, true)); }
    // OK of dialog n: its pointing stands in every world.
    Worlds settled(int n) const { return plain() ? *this : Worlds(restricted(m_root, n, false)); }
    // Every dialog of `kept` stands, whatever its Cancel.
    Worlds keeping(Dialogs kept) const
    {
        if (plain())
            return *this;
        Ref root = m_root;
        for (int n = 1; n <= 32; ++n)
            if (kept & dialogBit(n))
                root = restricted(root, n, false);
        return Worlds(root);
    }

private:
    using Memo = std::map<std::pair<const Node *, const Node *>, Ref>;

    static Ref leaf(const T &value)
    {
        auto n = std::make_shared<Node>();
        n->value = value;
        return n;
    }

    // The item as a node, a leaf where it is plain.
    Ref node() const { return m_root ? m_root : leaf(m_value); }

    static bool same(const Node *a, const Node *b)
    {
        if (a == b)
            return true;
        if (a->dialog != b->dialog || a->dialogs != b->dialogs)
            return false;
        if (a->dialog == 0)
            return a->value == b->value;
        return same(a->without.get(), b->without.get()) && same(a->with.get(), b->with.get());
    }

    static int top(const Ref &r) { return r->dialog == 0 ? INT_MAX : r->dialog; }

    // A test of dialog n, left out where both answers are the same.
    static Ref node(int n, Ref without, Ref with)
    {
        if (same(without.get(), with.get()))
            return without;
        auto node = std::make_shared<Node>();
        node->dialog = n;
        node->dialogs = dialogBit(n) | without->dialogs | with->dialogs;
        node->without = std::move(without);
        node->with = std::move(with);
        return node;
    }

    // `r` with dialog n answered: left out, or kept.
    static Ref restricted(const Ref &r, int n, bool leftOut)
    {
        if (!(r->dialogs & dialogBit(n)))
            return r;
        if (r->dialog == n)
            return leftOut ? r->without : r->with;
        std::map<const Node *, Ref> memo;
        return restrictedBelow(r, n, leftOut, memo);
    }
    // The same below the top, where a shared branch is answered once.
    static Ref restrictedBelow(const Ref &r, int n, bool leftOut, std::map<const Node *, Ref> &memo)
    {
        if (!(r->dialogs & dialogBit(n)))
            return r;
        if (r->dialog == n)
            return leftOut ? r->without : r->with;
        if (const auto it = memo.find(r.get()); it != memo.end())
            return it->second;
        Ref made = node(r->dialog, restrictedBelow(r->without, n, leftOut, memo),
                        restrictedBelow(r->with, n, leftOut, memo));
        memo.emplace(r.get(), made);
        return made;
    }

    // The item that is `without` where dialog n is left out and `with`
    // elsewhere, tested in dialog order: each dialog that comes before n in
    // either side is tested first.
    static Ref choose(int n, const Ref &without, const Ref &with, Memo &memo)
    {
        if (same(without.get(), with.get()))
            return without;
        const int first = std::min({n, top(without), top(with)});
        if (first == n)
            return node(n, restricted(without, n, true), restricted(with, n, false));
        const auto key = std::make_pair(without.get(), with.get());
        if (const auto it = memo.find(key); it != memo.end())
            return it->second;
        // `first` comes before n: it is the top of either side, whose
        // branches carry no test of it.
        const auto branch = [first](const Ref &r, bool leftOut) { return restricted(r, first, leftOut); };
        Ref made = node(first, choose(n, branch(without, true), branch(with, true), memo),
                        choose(n, branch(without, false), branch(with, false), memo));
        memo.emplace(key, made);
        return made;
    }

    Ref m_root;     // none: the item is `m_value` in every world
    T m_value{};
};

} // namespace strovic::colours
