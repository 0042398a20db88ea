#include "quorvane.h"

#include "ui_quorvane.h"

quorvane::quorvane(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::quorvane)
{
    ui->setupUi(this);
    setFixedSize(1211, 695);

    initRainbowPaint();
    initWallpaperImageSheet();

    construct();
}

quorvane::~quorvane()
{
    // The form object only holds pointers; the widgets themselves belong to
    // this window and go with the QMainWindow base after the members.
    delete ui;
    ui = nullptr;
}

// Every key starts painted with the resting look, so switching a rainbow
// option on before anything was painted changes nothing visible.
void quorvane::initRainbowPaint()
{
    for (int i = 0; i < characterCount; ++i)
        rainbowLetterTextStyles[i] = isLowercaseIndex(i) ? lowercaseTextStyle : uppercaseTextStyle;
    rainbowEnglishTextStyles.fill(englishTextStyle);
    rainbowKeyBgSheets.fill(rainbowBgSheet);
    rainbowKeyBorderSheets.fill(rainbowBorderSheet);
    rainbowUnderscoreLeftTextStyle = englishTextStyle;
    rainbowUnderscoreRightTextStyle = englishTextStyle;
}

void quorvane::initWallpaperImageSheet()
{
    wallpaperImageSheet = QStringLiteral("background-image: url(") + mainImagePath + QStringLiteral(");");
}
