#include "program_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>
#include <initializer_list>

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

// A style sheet that gives a control a background and leaves the drawing of
// its face to this style (a button without a border of the sheet's own, any
// spin box, slider, check box or radio button) hands the background on as
// the button colour and the window colour: the colours this style fills
// button faces, spin box buttons and slider handles with, and outlines them,
// the grooves, the ticks and the boxes and circles of check boxes and radio
// buttons in.
bool seeThroughFace(const QStyleOption *option)
{
    return option && option->palette.brush(QPalette::Button).style() == Qt::SolidPattern
           && option->palette.color(QPalette::Button).alpha() == 0;
}

// The same option with the ordinary button and window colours, which the
// control would have without the sheet; for a check box or a radio button
// also the ordinary base colour its box or circle is filled with.
template <class Option>
Option withOrdinaryFace(const QStyleOption *option, const QWidget *widget,
                        std::initializer_list<QPalette::ColorRole> roles = {QPalette::Button, QPalette::Window})
{
    Option plain;
    if (const auto *own = qstyleoption_cast<const Option *>(option))
        plain = *own;
    else
        static_cast<QStyleOption &>(plain) = *option;
    const QPalette ordinary = QApplication::palette(widget);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : roles)
            plain.palette.setBrush(group, role, ordinary.brush(group, role));
    return plain;
}

// Fusion draws a slider's tick marks in the outline colour of its groove,
// except right after it has drawn the groove's highlight afresh instead of
// taking it from the toolkit's picture cache: then they come out in the
// highlight colour (and so does the handle's picture, where it is made
// then). A slider's marks were blue or grey by what the cache held when it
// was painted, and changed colour at a repaint. Drawn one part at a time
// (the groove, the marks, the handle, in the style's own order), the marks
// and the handle always take the outline.
void drawSliderInParts(const QStyleOptionSlider &slider, const std::function<void(const QStyleOptionSlider &)> &draw)
{
    QStyleOptionSlider part(slider);
    for (const QStyle::SubControl sub : {QStyle::SC_SliderGroove, QStyle::SC_SliderTickmarks, QStyle::SC_SliderHandle}) {
        if (!(slider.subControls & sub))
            continue;
        part.subControls = sub;
        draw(part);
    }
}

// A style that draws as its base does, sliders a part at a time.
class SteadySliders : public QProxyStyle
{
public:
    explicit SteadySliders(QStyle *base) : QProxyStyle(base) { setObjectName(base->objectName()); }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_Slider || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        drawSliderInParts(*slider, [&](const QStyleOptionSlider &part) {
            QProxyStyle::drawComplexControl(control, &part, painter, widget);
        });
    }
};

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
        const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if ((element != PE_PanelButtonCommand && !indicator) || !seeThroughFace(option)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QStyleOptionButton plain =
            indicator ? withOrdinaryFace<QStyleOptionButton>(option, widget,
                                                             {QPalette::Button, QPalette::Window, QPalette::Base})
                      : withOrdinaryFace<QStyleOptionButton>(option, widget);
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_Slider) {
            if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
                const QStyleOptionSlider drawn =
                    seeThroughFace(option) ? withOrdinaryFace<QStyleOptionSlider>(option, widget) : *slider;
                drawSliderInParts(drawn, [&](const QStyleOptionSlider &part) {
                    QProxyStyle::drawComplexControl(control, &part, painter, widget);
                });
                return;
            }
        }
        if (!seeThroughFace(option)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        switch (control) {
        case CC_SpinBox: {
            const QStyleOptionSpinBox plain = withOrdinaryFace<QStyleOptionSpinBox>(option, widget);
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            return;
        }
        default:
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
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

QStyle *withSteadySliders(QStyle *base)
{
    return new SteadySliders(base);
}

} // namespace strovic
