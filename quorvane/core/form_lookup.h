#pragma once
// Reaching a widget of the main window's form by its object name, for the
// families that are numbered in their names (r1..r94, bg1..bg47) and for the
// tables that name their widgets.

#include "ui_quorvane.h"

#include <QByteArray>
#include <QWidget>

namespace strovic {

// The form's widget called `name`, or nullptr when the form has none.
inline QWidget *formWidget(const Ui::quorvane &ui, const char *name)
{
    const Ui::quorvane::Entry *entry = Ui::quorvane::entry(name);
    return entry ? entry->load(ui) : nullptr;
}

// `prefix` + number + `suffix`, e.g. ("r", 7, "_2") for r7_2.
template <class T>
T *numberedWidget(const Ui::quorvane &ui, const char *prefix, int number, const char *suffix = "")
{
    const QByteArray name = QByteArray(prefix) + QByteArray::number(number) + suffix;
    return static_cast<T *>(formWidget(ui, name.constData()));
}

} // namespace strovic
