#pragma once

#include <QColorDialog>

#include <memory>

// The main window's colour dialogs. Each one is a whole tree of widgets with
// its own pictures, so the thirty of them are made together on first use
// rather than with the window: the window is built up to its start screen
// first, and the dialogs are made at the step that sets them up. Indexed and
// walked like the plain array it stands for, in the same order; they go with
// the set, last first.
template <int Count>
class ColourDialogSet
{
public:
    QColorDialog &operator[](int i) { return all()[i]; }
    const QColorDialog &operator[](int i) const { return all()[i]; }

    QColorDialog *begin() { return all(); }
    QColorDialog *end() { return all() + Count; }
    const QColorDialog *begin() const { return all(); }
    const QColorDialog *end() const { return all() + Count; }

private:
    QColorDialog *all() const
    {
        if (!m_dialogs)
            m_dialogs.reset(new QColorDialog[Count]);
        return m_dialogs.get();
    }

    mutable std::unique_ptr<QColorDialog[]> m_dialogs;
};
