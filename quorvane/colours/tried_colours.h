#pragma once
// The colours the open colour dialogs are trying out, and what the window
// would be without them, for each dialog's Cancel (tried_colours.cpp tells
// how).

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ghosts.h"
#include "restyle.h"

class QMovie;
class QWidget;
class quorvane;

namespace strovic::colours {

// A widget's graphics effect as far as a colour reaches it.
struct ShadowLook {
    enum Kind { None, DropShadow, Other };
    Kind kind = None;
    QColor colour;
    QPointF offset;

    friend bool operator==(const ShadowLook &a, const ShadowLook &b)
    {
        return a.kind == b.kind && (a.kind != DropShadow || (a.colour == b.colour && a.offset == b.offset));
    }
};

ShadowLook shadowLookOf(const QWidget *widget);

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
    bool watches(const QString &member) const override;
    void drawSheet(QWidget *widget, Drawing<QString> draw, bool force) override;
    void putFixedSheet(QWidget *widget, const QString &sheet, bool force) override;
    void drawText(QString &member, Drawing<QString> draw) override;
    void drawShadow(QWidget *widget, QObject *owner, const QPointF &offset, Drawing<QColor> colour) override;
    // What was painted with the brush's own dialogs' colours stays when
    // they are cancelled.
    void paint(QString &member, const QString &brush) override;

    struct WidgetItems;

private:
    struct Snapshot;

    // The dialogs whose pointing the worlds leave out.
    Dialogs tried() const;
    // Members written since the last look at them: by the pointing under
    // way, or by anything else.
    void scanMembers();
    // `member` (a text member by its place) holds the string its worlds are
    // `ghosts` of.
    void claimText(std::size_t place, const Ghosts<QString> &ghosts);
    const Ghosts<QString> *versionOf(const QString &text) const;
    Ghosts<QString> textGhosts(const QString &text) const;
    // `draw` in the world that leaves out `world`: the members put as they
    // are there while it runs.
    template <class T>
    T drawIn(Dialogs world, const Drawing<T> &draw);
    void noteChange(bool changedByPointing);
    WidgetItems &itemsOf(QWidget *widget);
    void takeSnapshot(Snapshot &shot) const;
    void clear();
    void finishIfNoneOpen();
    // Strings no member holds any more go, now and then.
    void dropUnheldVersions();

    quorvane &w;
    Dialogs m_open = 0;
    Dialogs m_changed = 0; // open dialogs whose pointing changed something
    int m_pointing = 0;
    int m_pointingDepth = 0;
    bool m_drawing = false;

    // The members, by place.
    std::vector<QString *> m_texts;
    std::vector<int *> m_numbers;
    std::vector<bool *> m_flags;
    QHash<const QString *, std::size_t> m_textPlaces;
    // What each member held at the last look.
    std::vector<QString> m_seenTexts;
    std::vector<int> m_seenNumbers;
    std::vector<bool> m_seenFlags;
    // The worlds of every string a text member has held, by its data; a
    // member that takes a string takes its worlds.
    QHash<const void *, Ghosts<QString>> m_versions;
    std::map<std::size_t, Ghosts<int>> m_numberGhosts;
    std::map<std::size_t, Ghosts<bool>> m_flagGhosts;
    // The widgets' items that the worlds reach.
    std::map<const QWidget *, WidgetItems> m_widgets;
    std::unique_ptr<Snapshot> m_beforePointing;
    // Members as each world has them, kept until anything changes.
    quint64 m_generation = 0;
    std::map<Dialogs, std::pair<quint64, std::vector<std::pair<std::size_t, QString>>>> m_worldTexts;
};

} // namespace strovic::colours
