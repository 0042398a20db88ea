#pragma once
// What a learner sees of the window, widget by widget: the style sheet,
// value, check state and drop shadow of every widget of the form, keyed
// "sheet:name", "value:name", "checked:name" and "effect:name".

#include "quorvane.h"
#include "ui_quorvane.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QGraphicsDropShadowEffect>
#include <QDebug>
#include <QMap>
#include <QStringList>

namespace ws {

using State = QMap<QString, QString>;

inline State windowState(quorvane &w)
{
    State state;
    for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
        const Ui::quorvane::Entry &e = Ui::quorvane::entries()[i];
        const QString name = QString::fromLatin1(e.name);
        QWidget *widget = e.load(*w.ui);
        state.insert("sheet:" + name, widget->styleSheet());
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
            state.insert("value:" + name, QString::number(slider->value()));
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            state.insert("value:" + name, spin->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            state.insert("checked:" + name, QString::number(int(button->isChecked())));
        QString effect = QStringLiteral("none");
        if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect()))
            effect = QStringLiteral("shadow %1 %2 %3 %4")
                         .arg(shadow->xOffset())
                         .arg(shadow->yOffset())
                         .arg(shadow->blurRadius())
                         .arg(shadow->color().name(QColor::HexArgb));
        else if (widget->graphicsEffect())
            effect = QString::fromLatin1(widget->graphicsEffect()->metaObject()->className());
        state.insert("effect:" + name, effect);
    }
    return state;
}

// Every entry where `actual` differs from `expected`, one line each, with
// both values; empty when they are the same.
inline QStringList differences(const State &expected, const State &actual)
{
    QStringList lines;
    for (auto e = expected.cbegin(); e != expected.cend(); ++e)
        if (!actual.contains(e.key()))
            lines << e.key() + ": expected \"" + e.value() + "\", missing";
        else if (actual.value(e.key()) != e.value())
            lines << e.key() + ": expected \"" + e.value() + "\"\n    found \"" + actual.value(e.key()) + "\"";
    for (auto a = actual.cbegin(); a != actual.cend(); ++a)
        if (!expected.contains(a.key()))
            lines << a.key() + ": not expected, found \"" + a.value() + "\"";
    return lines;
}

// Every line whole, however many, in one message: a failure shows every
// difference, where a test message would be cut short and a message a line
// would run into the test's limit of messages.
inline void printAll(const QStringList &lines)
{
    if (!lines.isEmpty())
        qInfo().noquote() << "\n" + lines.join(QLatin1Char('\n'));
}

} // namespace ws
