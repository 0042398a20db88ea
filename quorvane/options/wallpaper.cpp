// The wallpaper picture: the learner's own still or animated picture on the
// label under the whole window, shown once at one of nine places or tiled,
// at its own size or stretched; and X-ray vision of the Photos panel.

#include "file_choice.h"
#include "quorvane.h"
#include "restyle.h"
#include "style_text.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace {

struct Alignment {
    QRadioButton *Ui::quorvane::*radio;
    Qt::Alignment alignment;
};

const Alignment kAlignments[] = {
    {&Ui::quorvane::leftTop, Qt::AlignLeft | Qt::AlignTop},
    {&Ui::quorvane::middleTop, Qt::AlignHCenter | Qt::AlignTop},
    {&Ui::quorvane::rightTop, Qt::AlignRight | Qt::AlignTop},
    {&Ui::quorvane::alignLeft, Qt::AlignLeft | Qt::AlignVCenter},
    {&Ui::quorvane::alignCenter, Qt::AlignCenter},
    {&Ui::quorvane::alignRight, Qt::AlignRight | Qt::AlignVCenter},
    {&Ui::quorvane::leftBottom, Qt::AlignLeft | Qt::AlignBottom},
    {&Ui::quorvane::middleBottom, Qt::AlignHCenter | Qt::AlignBottom},
    {&Ui::quorvane::rightBottom, Qt::AlignRight | Qt::AlignBottom},
};

QString emptyImageSheet()
{
    return QStringLiteral("background-image: url();");
}

} // namespace

// A cancelled dialog, or a file that shows no picture, leaves the wallpaper
// as it was. The tiled copy follows at the next "Repeat".
void quorvane::openImageMain_Function()
{
    const QString path = strovic::chooseLearnerFile(this, strovic::LearnerFile::Picture);
    if (path.isEmpty())
        return;
    mainImageMovie.stop();
    mainImagePath = path;
    wallpaperImageSheet =
        QStringLiteral("background-image: url(") + strovic::quotedStyleString(mainImagePath) + QStringLiteral(");");
    mainImageMovie.setFileName(mainImagePath);
    strovic::showMovie(ui->wallpaper, &mainImageMovie);
    strovic::restyle(ui->radioLineMain, QStringLiteral("border: 1px solid blue;"));
    mainImageMovie.start();
}

// The picture goes with everything it brought: the tiles and the stretch.
void quorvane::clearMainImage_function()
{
    Ui::quorvane &f = *ui;
    wallpaperImageSheet = emptyImageSheet();
    f.repeatNo->setChecked(true);
    mainRepeat();
    f.stretchNo->setChecked(true);
    mainStretchToFit();
    mainImagePath.clear();
    mainImageMovie.stop();
    f.wallpaper->clear();
    strovic::restyle(f.radioLineMain, QStringLiteral("border: 1px solid black;"));
}

void quorvane::mainRepeat()
{
    Ui::quorvane &f = *ui;
    if (f.repeatYes->isChecked()) {
        strovic::restyle(f.wallpaper, [&] { return wallpaperColours.bg.sheet + wallpaperColours.border.sheet + wallpaperImageSheet; });
        mainAlign();
    }
    if (f.repeatNo->isChecked()) {
        strovic::restyle(f.wallpaper, [&] { return wallpaperColours.bg.sheet + wallpaperColours.border.sheet
                                   + QStringLiteral("background-repeat: no-repeat;"); });
        mainAlign();
    }
}

void quorvane::mainStretchToFit()
{
    if (ui->stretchYes->isChecked())
        ui->wallpaper->setScaledContents(true);
    if (ui->stretchNo->isChecked())
        ui->wallpaper->setScaledContents(false);
}

// The place of the picture shown once; a tiled picture has none.
void quorvane::mainAlign()
{
    if (!ui->repeatNo->isChecked())
        return;
    for (const Alignment &a : kAlignments)
        if ((ui->*a.radio)->isChecked())
            ui->wallpaper->setAlignment(a.alignment);
}

// The wallpaper controls stay, so the learner can switch back.
void quorvane::xRayVisionPhotos()
{
    Ui::quorvane &f = *ui;
    const bool clear = f.xRayVision->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{
             f.framePhotos, f.openImageKeys, f.clearKeysImage, f.openImageKeypress, f.clearKeypressImage,
             f.openImageHighlight, f.clearHighlightImage, f.openImageMouseover, f.clearMouseoverImage,
             f.optionsShield, f.optionsArrow1, f.optionsArrow2, f.optionsArrow3, f.optionsText1, f.optionsText2})
        strovic::setShown(w, !clear);
    if (clear)
        xNonVitalsOffPhotos_function();
    else
        xNonVitalsOnPhotos_function();
}
