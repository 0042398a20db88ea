// Click routing of the option labels: colour swatches, gradient samples,
// shadow corners, previews, the colour panel's own tab bar and the words of
// the legend display modes are plain labels. Their presses reach the main
// window, which runs the routes of the labels under the mouse.
//
// The routes are evaluated one after the other and there is no else between
// them: every route that matches runs, in table order, and each one asks
// afresh whether its labels are under the mouse. A part of the program that
// brings the slot of a route brings its row, in its place in the order.

#include "click_routing.h"

#include "form_lookup.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace strovic {
namespace {

using Labels = std::array<const char *, 3>;

constexpr ClickRoute call(Labels labels, ClickSlot slot)
{
    return {labels, ClickAction::CallSlot, slot, 0, nullptr};
}

// A label that stands for a radio button: checking it by program sends no
// click, so the slot of the radio's click is run here.
constexpr ClickRoute checkThen(const char *label, const char *radio, ClickSlot slot)
{
    return {{label, nullptr, nullptr}, ClickAction::CheckThenSlot, slot, 0, radio};
}

constexpr ClickRoute colorTab(const char *label, int tab)
{
    return {{label, nullptr, nullptr}, ClickAction::SelectColorTab, {nullptr, nullptr}, tab, nullptr};
}

constexpr ClickRoute fontBox(const char *box, ClickAction action)
{
    return {{box, nullptr, nullptr}, action, {nullptr, nullptr}, 0, nullptr};
}

// A sample of a colour region's gradient type: the region's chosen target
// takes the type, the type slider moves to it and the region's entry runs.
constexpr ClickRoute sample(const char *label, int region, int type, ClickSlot entry)
{
    return {{label, nullptr, nullptr}, ClickAction::GradientSample, entry, 0, nullptr, region, type};
}

#define ROUTE_SLOT(name) ClickSlot{#name, &quorvane::name}
// A colour preset in its two halves; the click leaves the preset's marker for
// the next click on the keys' border radio.
#define COLOUR_PRESET(label, first, second, pendingMarker)                                           \
    ClickRoute{{label, nullptr, nullptr}, ClickAction::ColourPreset, ROUTE_SLOT(first), 0, nullptr, 0, 0, \
               ROUTE_SLOT(second), &quorvane::pendingMarker}
// A rainbow swatch opens the brush's dialog for the background or the border
// target, whichever radio is checked; with a letter target it does nothing.
#define RAINBOW_SWATCH(label, background, border)                                                     \
    ClickRoute{{label, nullptr, nullptr}, ClickAction::RainbowSwatch, ROUTE_SLOT(background), 0, nullptr, 0, 0, \
               ROUTE_SLOT(border)}
// A group's four corner pictures, top left to bottom right: the picture
// "topLeftLab" + suffix stands for the radio "topLeft" + suffix.
#define SHADOW_CORNERS(suffix, slot)                                                \
    checkThen("topLeftLab" #suffix, "topLeft" #suffix, ROUTE_SLOT(slot)),           \
    checkThen("topRightLab" #suffix, "topRight" #suffix, ROUTE_SLOT(slot)),         \
    checkThen("bottomLeftLab" #suffix, "bottomLeft" #suffix, ROUTE_SLOT(slot)),     \
    checkThen("bottomRightLab" #suffix, "bottomRight" #suffix, ROUTE_SLOT(slot))
// The six samples of region `r`, types 0..5 (grad10 .. grad15).
#define GRADIENT_SAMPLES(r, entry)                                                                        \
    sample("grad" #r "0", r, 0, ROUTE_SLOT(entry)), sample("grad" #r "1", r, 1, ROUTE_SLOT(entry)),       \
        sample("grad" #r "2", r, 2, ROUTE_SLOT(entry)), sample("grad" #r "3", r, 3, ROUTE_SLOT(entry)),   \
        sample("grad" #r "4", r, 4, ROUTE_SLOT(entry)), sample("grad" #r "5", r, 5, ROUTE_SLOT(entry))

// clang-format off
const ClickRoute kRoutes[] = {
    // The line highlight previews: the guide bars behind the keys, or in
    // front of them.
    call({"linePosition1English"},                                        ROUTE_SLOT(lineHighlightLower)),
    call({"linePosition2Lowercase", "lhVertDisplay_2", "liHordisplay_3"}, ROUTE_SLOT(lineHighlightRaise)),
    // The four shadow presets, side by side: one press runs at most one.
    call({"shadowTheme4"},                                                ROUTE_SLOT(shadowTh4)),
    call({"shadowTheme3"},                                                ROUTE_SLOT(shadowTh3)),
    call({"shadowTheme2"},                                                ROUTE_SLOT(shadowTh2)),
    call({"shadowTheme1"},                                                ROUTE_SLOT(shadowTh1)),
    // The thumbnails of the built-in explosions choose theirs; the radio
    // group keeps showing the earlier choice.
    call({"tnAngryE"},                                                    ROUTE_SLOT(finishedAngryE)),
    call({"tnBirdsDancing"},                                              ROUTE_SLOT(finishedBirdsDancing)),
    call({"tnButterfly"},                                                 ROUTE_SLOT(finishedButterfly)),
    call({"tnExplode"},                                                   ROUTE_SLOT(finishedExplosion)),
    // The folder picture beside "Add" of the key sound.
    call({"openFolderAudio"},                                             ROUTE_SLOT(openAudio_Function)),
    // The colour swatches: each opens its colour dialog.
    call({"colorPicker30"},                                               ROUTE_SLOT(enableColor30)),
    // The corner pictures of the shadow groups, each for its corner radio.
    SHADOW_CORNERS(GpText_2,  tsGamePlayText_2_function),
    SHADOW_CORNERS(GpBg_2,    tsGamePlayBg_2_function),
    SHADOW_CORNERS(GpText,    tsGamePlayText_function),
    SHADOW_CORNERS(GpBg,      tsGamePlayBg_function),
    SHADOW_CORNERS(QrvLowAbc, textShadowQuorvaneLowAbc_function),
    SHADOW_CORNERS(QrvAbc,    textShadowQuorvaneAbc_function),
    SHADOW_CORNERS(QrvKey,    textShadowQuorvane_function),
    SHADOW_CORNERS(QrvLowKey, textShadowQuorvaneLow_function),
    SHADOW_CORNERS(Eng,       textShadowEnglish_function),
    SHADOW_CORNERS(Abc,       textShadowQuorvaneAbcBg_function),
    SHADOW_CORNERS(LowAbc,    textShadowQuorvaneLowAbcBg_function),
    SHADOW_CORNERS(,          shadowKeys_function),
    SHADOW_CORNERS(_2,        shadowKeys_2_function),
    call({"textShadowColorBox"}, ROUTE_SLOT(enableColor26)),
    // The three colour presets.
    COLOUR_PRESET("theme1", theme1_Border_function, theme1_Background_function, theme1BorderPending),
    COLOUR_PRESET("theme2", theme2_Border_function, theme2_Background_function, theme2BorderPending),
    call({"theme3"}, ROUTE_SLOT(theme3_Background_function)),
    // The tab bar of the colour panel.
    colorTab("labelTab1", 1),
    colorTab("labelTab2", 2),
    colorTab("labelTab3", 3),
    colorTab("labelTab4", 4),
    colorTab("labelTab5", 5),
    colorTab("labelTab6", 6),
    colorTab("labelTab7", 7),
    colorTab("labelTab8", 8),
    colorTab("labelTab9", 9),
    colorTab("labelTab10", 10),
    // The nine pictures of the wallpaper's alignment, each for its hidden
    // radio button.
    checkThen("leftTop_2",      "leftTop",      ROUTE_SLOT(mainAlign)),
    checkThen("middleTop_2",    "middleTop",    ROUTE_SLOT(mainAlign)),
    checkThen("rightTop_2",     "rightTop",     ROUTE_SLOT(mainAlign)),
    checkThen("alignLeft_2",    "alignLeft",    ROUTE_SLOT(mainAlign)),
    checkThen("alignCenter_2",  "alignCenter",  ROUTE_SLOT(mainAlign)),
    checkThen("alignRight_2",   "alignRight",   ROUTE_SLOT(mainAlign)),
    checkThen("leftBottom_2",   "leftBottom",   ROUTE_SLOT(mainAlign)),
    checkThen("middleBottom_2", "middleBottom", ROUTE_SLOT(mainAlign)),
    checkThen("rightBottom_2",  "rightBottom",  ROUTE_SLOT(mainAlign)),
    // The folder pictures of the key picture roles and the wallpaper, then
    // the preview boxes that select a role.
    call({"openFolderKeys"},      ROUTE_SLOT(openImageKeys_Function)),
    call({"openFolderKeypress"},  ROUTE_SLOT(openImageKeypress_Function)),
    call({"openFolderHighlight"}, ROUTE_SLOT(openImageHighlight_Function)),
    call({"openFolderMouseover"}, ROUTE_SLOT(openImageMouseover_Function)),
    call({"openFolderMain"},      ROUTE_SLOT(openImageMain_Function)),
    call({"displayKeys"},         ROUTE_SLOT(radioKeys_function)),
    call({"displayKeypress"},     ROUTE_SLOT(radioKeypress_function)),
    call({"displayHighlight"},    ROUTE_SLOT(radioHighlight_function)),
    call({"displayMouseover"},    ROUTE_SLOT(radioMouseover_function)),
    call({"colorPicker29"},       ROUTE_SLOT(enableColor29)),
    // The rainbow brush's gradient colour, then its colour.
    RAINBOW_SWATCH("colorPickerGradBottom8", rainbowBackgroundGradient, rainbowBorderGradient_function),
    RAINBOW_SWATCH("colorPickerRainbowBg",   rainbowBackground,         rainbowBorder_function),
    // Any left press away from a font box takes the focus from it, so typed
    // keys go to the game again; a press on the box lets the wheel focus it.
    fontBox("fontComboBoxUppercase", ClickAction::FontBoxAway),
    fontBox("fontComboBoxUppercase", ClickAction::FontBoxUnder),
    call({"colorPickerGradBottom27"}, ROUTE_SLOT(enableColor28)),
    call({"colorPicker27"},           ROUTE_SLOT(enableColor27)),
    // The gradient samples of the colour regions.
    GRADIENT_SAMPLES(27, grad27),
    GRADIENT_SAMPLES(8, grad8),
    GRADIENT_SAMPLES(7, grad7),
    GRADIENT_SAMPLES(6, grad6),
    call({"colorPickerGradBottom7"}, ROUTE_SLOT(enableColor22)),
    call({"colorPickerGradBottom6"}, ROUTE_SLOT(enableColor21)),
    GRADIENT_SAMPLES(2, grad2Main),
    GRADIENT_SAMPLES(3, grad3),
    GRADIENT_SAMPLES(4, grad4Main),
    GRADIENT_SAMPLES(5, grad5Main),
    GRADIENT_SAMPLES(1, grad1Main),
    // The swatches of the colour panel's pages, gradient colours first.
    call({"colorPickerGradBottom5"}, ROUTE_SLOT(enableColor20)),
    call({"colorPickerGradBottom4"}, ROUTE_SLOT(enableColor19)),
    call({"colorPickerGradBottom3"}, ROUTE_SLOT(enableColor18)),
    call({"colorPickerGradBottom2"}, ROUTE_SLOT(enableColor17)),
    call({"colorPickerHiBg"},        ROUTE_SLOT(enableColor16)),
    call({"colorPickerHiD"},         ROUTE_SLOT(enableColor15)),
    call({"colorPickerHiE"},         ROUTE_SLOT(enableColor25)),
    call({"colorPickerGradBottom1"}, ROUTE_SLOT(enableColor14)),
    call({"colorPickerWallpaper"},   ROUTE_SLOT(enableColor13)),
    call({"colorPickerKeyboard"},    ROUTE_SLOT(enableColor12)),
    call({"colorPickerFBg"},         ROUTE_SLOT(enableColor11)),
    call({"colorPickerF"},           ROUTE_SLOT(enableColor10)),
    call({"colorPickerMoBg"},        ROUTE_SLOT(enableColor9)),
    call({"colorPickerMoD"},         ROUTE_SLOT(enableColor8)),
    call({"colorPickerMoE"},         ROUTE_SLOT(enableColor7)),
    call({"colorPickerKpBg"},        ROUTE_SLOT(enableColor6)),
    call({"colorPickerKpD"},         ROUTE_SLOT(enableColor5)),
    call({"colorPickerKpE"},         ROUTE_SLOT(enableColor4)),
    call({"colorPickerBg"},          ROUTE_SLOT(enableColor3)),
    call({"colorPickerD"},           ROUTE_SLOT(enableColor2)),
    call({"colorPickerE"},           ROUTE_SLOT(enableColor1)),
    fontBox("fontComboBoxEnglish",   ClickAction::FontBoxAway),
    fontBox("fontComboBoxEnglish",   ClickAction::FontBoxUnder),
    // The thumbnails of the built-in GIFs.
    call({"tnSwirl1"},            ROUTE_SLOT(movie1)),
    call({"tnKittyWalk"},         ROUTE_SLOT(movie2)),
    call({"tnPulsingLight"},      ROUTE_SLOT(movie3)),
    call({"tnSnow"},              ROUTE_SLOT(movie4)),
    call({"tnRain"},              ROUTE_SLOT(movie5)),
    call({"tnSheep"},             ROUTE_SLOT(movie6)),
    call({"tnMarbleTransparent"}, ROUTE_SLOT(movie7)),
    call({"tnSnowFall"},          ROUTE_SLOT(movie8)),
    // The legend display modes: the word and the box beside it.
    call({"both", "rcBoth"},         ROUTE_SLOT(displayBoth)),
    call({"english", "rcEnglish"},   ROUTE_SLOT(displayEnglish)),
    call({"russian2", "rcRussian"},  ROUTE_SLOT(displayQuorvane)),
    call({"none", "rcNone"},         ROUTE_SLOT(displayNone)),
};
// clang-format on

#undef SHADOW_CORNERS
#undef COLOUR_PRESET
#undef RAINBOW_SWATCH
#undef GRADIENT_SAMPLES
#undef ROUTE_SLOT

bool anyUnderMouse(const Ui::quorvane &ui, const ClickRoute &route)
{
    for (const char *name : route.labels) {
        if (!name)
            break;
        const QWidget *label = formWidget(ui, name);
        if (label && label->underMouse())
            return true;
    }
    return false;
}

bool matches(const Ui::quorvane &ui, const ClickRoute &route)
{
    const bool under = anyUnderMouse(ui, route);
    return route.action == ClickAction::FontBoxAway ? !under : under;
}

// The selected tab label gets the gold look, the others red (odd numbers) or
// blue (even numbers); the hover effects read `tabSelected` to leave the
// selected one alone. The wallpaper frame and its swap button stand beside
// the tab widget and belong to the wallpaper page only.
void selectColorTab(quorvane &w, int tab)
{
    Ui::quorvane &f = *w.ui;
    f.tabWidget->setCurrentIndex(tab - 1);
    const bool wallpaperPage = tab == 6;
    for (QWidget *beside : {static_cast<QWidget *>(f.frameWallpaper), static_cast<QWidget *>(f.swapGradient7)}) {
        setShown(beside, wallpaperPage);
        if (wallpaperPage)
            beside->raise();
    }
    setSheet(numberedWidget<QLabel>(f, "labelTab", tab), [&] { return w.selectedTabSheet; });
    for (int i = 0; i < quorvane::colorTabCount; ++i)
        w.tabSelected[i] = i == tab - 1 ? QStringLiteral("1") : QStringLiteral("0");
    for (int first : {1, 2}) {
        const QString &sheet = first == 1 ? w.oddTabSheet : w.evenTabSheet;
        for (int other = first; other <= quorvane::colorTabCount; other += 2)
            if (other != tab)
                setSheet(numberedWidget<QLabel>(f, "labelTab", other), [&] { return sheet; });
    }
}

void run(quorvane &w, const ClickRoute &route)
{
    switch (route.action) {
    case ClickAction::CallSlot:
        (w.*route.slot.run)();
        break;
    case ClickAction::CheckThenSlot:
        static_cast<QRadioButton *>(formWidget(*w.ui, route.radio))->setChecked(true);
        (w.*route.slot.run)();
        break;
    case ClickAction::SelectColorTab:
        selectColorTab(w, route.tab);
        break;
    case ClickAction::FontBoxAway:
        formWidget(*w.ui, route.labels[0])->clearFocus();
        break;
    case ClickAction::FontBoxUnder:
        formWidget(*w.ui, route.labels[0])->setFocusPolicy(Qt::WheelFocus);
        break;
    case ClickAction::GradientSample:
        w.chooseGradientSample(route.region, route.gradientType, route.slot.run);
        break;
    case ClickAction::ColourPreset:
        (w.*route.slot.run)();
        (w.*route.then.run)();
        w.*route.marker = QStringLiteral("0");
        break;
    case ClickAction::RainbowSwatch:
        // Two tests, each on its own, the second asked after the first ran.
        if (w.ui->rainbowBackground->isChecked())
            (w.*route.slot.run)();
        if (w.ui->rainbowBorder->isChecked())
            (w.*route.then.run)();
        break;
    }
}

} // namespace

const ClickRoute *clickRoutes()
{
    return kRoutes;
}

std::size_t clickRouteCount()
{
    return sizeof kRoutes / sizeof kRoutes[0];
}

} // namespace strovic

// Only a press of the left button alone counts; the position is not read, the
// labels under the mouse say what was meant. The press ends here: it is not
// passed on to the base class.
void quorvane::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    for (const strovic::ClickRoute &route : strovic::kRoutes)
        if (strovic::matches(*ui, route))
            strovic::run(*this, route);
}
