#include "quorvane.h"

#include <QCoreApplication>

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
    // Every widget asks to be polished when it is made, by an event posted
    // for the event loop. Widgets taken down before the loop ran (a window
    // made and dropped without running it) each look through every request
    // still waiting to take out their own: with the form's two thousand
    // widgets that took as long as making them. The window is going, so
    // its requests go first, all at once.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    // The form object only holds pointers; the widgets themselves belong to
    // this window and go with the QMainWindow base after the state bases.
    delete ui;
    ui = nullptr;
}

void quorvane::initWallpaperImageSheet()
{
    wallpaperImageSheet = QStringLiteral("background-image: url(") + mainImagePath + QStringLiteral(");");
}
