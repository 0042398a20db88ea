#include "shared_icons.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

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

// Everything else goes to the wrapped style unchanged; it keeps the wrapped
// style's name, so that asking the application for its style by name still
// gives the same answer.
class SharedDialogIconStyle : public QProxyStyle
{
public:
    explicit SharedDialogIconStyle(QStyle *base) : QProxyStyle(base)
    {
        setObjectName(base->objectName());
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

void shareDialogButtonIcons()
{
    QStyle *current = QApplication::style();
    if (!current || dynamic_cast<SharedDialogIconStyle *>(current))
        return;
    QStyle *again = QStyleFactory::create(current->objectName());
    if (!again)
        return;
    QApplication::setStyle(new SharedDialogIconStyle(again));
}

} // namespace strovic
