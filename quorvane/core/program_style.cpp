#include "program_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace strovic {
namespace {

bool isDialogButtonIcon(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogCancelButton:
    case QStyle::SP_DialogHelpButton:
    case QStyle::SP_DialogOpenButton:
    case QStyle::SP_DialogSaveButton:
    case QStyle::SP_DialogCloseButton:
    case QStyle::SP_DialogApplyButton:
    case QStyle::SP_DialogResetButton:
    case QStyle::SP_DialogDiscardButton:
    case QStyle::SP_DialogYesButton:
    case QStyle::SP_DialogNoButton:
        return true;
    default:
        return false;
    }
}

// A style sheet that gives a button a background but no border hands the
// background on as the button colour (and the window colour, which this
// style outlines with).
bool seeThroughButton(const QStyleOption *option)
{
    return option && option->palette.brush(QPalette::Button).style() == Qt::SolidPattern
           && option->palette.color(QPalette::Button).alpha() == 0;
}

// Everything else goes to the wrapped style unchanged; it keeps the wrapped
// style's name, so that asking the application for its style by name still
// gives the same answer.
class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *base) : QProxyStyle(base)
    {
        setObjectName(base->objectName());
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelButtonCommand || !seeThroughButton(option)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette ordinary = QApplication::palette(widget);
        QStyleOptionButton plain;
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            plain = *button;
        else
            static_cast<QStyleOption &>(plain) = *option;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            plain.palette.setBrush(group, QPalette::Button, ordinary.brush(group, QPalette::Button));
            plain.palette.setBrush(group, QPalette::Window, ordinary.brush(group, QPalette::Window));
        }
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        // Without an option the icon depends only on the application's
        // layout direction (mirrored arrows), so that is part of the key.
        if (option || !isDialogButtonIcon(which))
            return QProxyStyle::standardIcon(which, option, widget);
        const int key = int(which) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
        auto known = m_icons.constFind(key);
        if (known == m_icons.constEnd())
            known = m_icons.insert(key, QProxyStyle::standardIcon(which, nullptr, widget));
        return *known;
    }

private:
    mutable QHash<int, QIcon> m_icons;
};

} // namespace

void installProgramStyle()
{
    QStyle *current = QApplication::style();
    if (!current || dynamic_cast<ProgramStyle *>(current))
        return;
    QStyle *again = QStyleFactory::create(current->objectName());
    if (!again)
        return;
    QApplication::setStyle(new ProgramStyle(again));
}

} // namespace strovic
