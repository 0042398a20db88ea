#pragma once
// The colours the open colour dialogs are trying out, and what the window
// would be without them, for each dialog's Cancel (tried_colours.cpp tells
// how).

#include "restyle.h"
#include "tried_members.h"
#include "tried_widgets.h"
#include "worlds.h"

#include <QSet>

#include <map>
#include <memory>

class quorvane;

namespace strovic::colours {

class TriedColours final : public DrawingWatch
{
public:
    explicit TriedColours(quorvane &w);
    ~TriedColours();
    TriedColours(const TriedColours &) = delete;
    TriedColours &operator=(const TriedColours &) = delete;

    // Dialog n opens for the learner's pointing, or closes without its
    // pointing being taken back (OK, or hidden some other way): what its
    // pointing did stands.
    void open(int n);
    void settle(int n);
    // Cancel of dialog n: everything its pointing reached takes what it
    // would hold had the dialog never been pointed at. Whether anything
    // changed.
    bool takeBack(int n);
    bool isOpen(int n) const { return (m_open & dialogBit(n)) != 0; }
    bool anyOpen() const { return m_open != 0; }

    // Around one run of dialog n's live handler for a colour the learner
    // points at. A run inside another is part of it.
    void beginPointing(int n);
    void endPointing(int n);

    // DrawingWatch
    bool watches(const QWidget *widget) const override;
    void drawSheet(QWidget *widget, Drawing<QString> draw, bool force, WrittenAt at) override;
    void drawText(Watched<QString> &member, Drawing<QString> draw, WrittenAt at) override;
    void drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour,
                    WrittenAt at) override;
    // What was painted with the brush's own dialogs' colours stays when
    // they are cancelled.
    void paint(Watched<QString> &member, const Watched<QString> &brush) override;
    void putShown(QWidget *widget, bool shown) override;
    void putMovie(QLabel *label, QMovie *movie) override;
    QStringList triedColours() const override;

    // MemberWatch
    bool holds(const void *member) const override;
    void write(Watched<QString> &member, const QString &value, const Worlds<QString>::Ref *worlds) override;
    void forget(const void *member) override;

private:
    // What `draw` gives in every world, drawn once for each world the
    // members it reads differ in.
    template <class T>
    Worlds<T> drawn(const Drawing<T> &draw, const QWidget *widget, WrittenAt at);
    // A write of `worlds` to an item that holds `before`: during a
    // pointing, the write never happened in the worlds without it.
    template <class T, class Before>
    Worlds<T> written(const Before &before, const Worlds<T> &worlds) const;
    // The tests' check of a look that shows a colour being tried which it
    // did not draw from the member that holds it.
    void checkTraced(const QWidget *widget, const QString &look, const std::vector<QString> &reads,
                     WrittenAt at) const;
    void checkTraced(const QWidget *widget, const QColor &look, const std::vector<QString> &reads,
                     WrittenAt at) const;
    // For that check: the colour texts a write during a pointing puts into
    // a member that `without`, the member in the world without the
    // pointing, does not hold.
    void notePointed(const QString &written, const QString &without);
    void finishIfNoneOpen();

    quorvane &w;
    Dialogs m_open = 0;
    int m_pointing = 0;
    int m_pointingDepth = 0;
    bool m_drawing = false;
    TriedMembers m_members;
    TriedWidgets m_widgets;
    // The colour texts each open dialog's pointing wrote into members, kept
    // while the tests' check is on, until its Cancel or OK.
    std::map<int, QSet<QString>> m_pointed;
};

} // namespace strovic::colours
