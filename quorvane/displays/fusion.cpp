// The options menu's buttons, the golden highlight button and the shadow
// and key-shape sliders are drawn in the Fusion style; every other widget of
// the window keeps the application's style.

#include "program_style.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Each widget gets a style object of its own. A widget does not own the
// style it is given, so the style is made the widget's child and goes with
// it. Where the toolkit has no Fusion style the widget keeps the
// application's. Its sliders are drawn a part at a time, as the
// application's style draws them.
void giveFusionStyle(QWidget *widget)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QStyle *style = strovic::withSteadySliders(fusion);
        style->setParent(widget);
        widget->setStyle(style);
    }
}

} // namespace

void quorvane::makeFusion()
{
    const Ui::quorvane &f = *ui;
    for (QPushButton *button : {f.menuAudio, f.menuFonts, f.menuShadows, f.menuStrovicKeyboard, f.menuGamePlay,
                                f.menuColorMadness, f.menuPhotos, f.closeX, f.goldenHighlight})
        giveFusionStyle(button);
    for (QSlider *slider :
         {f.sliderKeyShape, f.sliderTextShadowKeyboardBg, f.sliderTextShadowKeyboardBg_2, f.sliderTricks,
          f.sliderTricks_2, f.sliderTextShadowEng, f.sliderTextShadowQrvKey, f.sliderTextShadowQrvLowKey,
          f.sliderTextShadowQrvAbc, f.sliderTextShadowQrvLowAbc, f.sliderTextShadowAbcBg, f.sliderTextShadowLowAbcBg,
          f.sliderTsGpText, f.sliderTsGpBg, f.sliderTsGpText_2, f.sliderTsGpBg_2})
        giveFusionStyle(slider);
}
