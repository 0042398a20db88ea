#include "quorvane.h"

#include "tried_colours.h"
#include "ui_quorvane.h"

quorvane::quorvane(QWidget *parent)
    : QMainWindow(parent)
{
    ui = new Ui::quorvane;
    ui->setupUi(this);
    setFixedSize(1211, 695);

    initWallpaperImageSheet();

    construct();
}

quorvane::~quorvane()
{
    // The form object only holds pointers; the widgets themselves belong to
    // this window and go with the QMainWindow base after the state bases.
    delete ui;
    ui = nullptr;
}

void quorvane::initWallpaperImageSheet()
{
    wallpaperImageSheet = QStringLiteral("background-image: url(") + mainImagePath + QStringLiteral(");");
}
