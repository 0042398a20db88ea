/*
 * Builds the links window from its form, locks it at the form's size, then passes it to
 * centerOnScreen and makeInformationWindow.
 */
#include "exploreworld.h"

#include "secondary_windows.h"
#include "ui_exploreworld.h"

exploreWorld::exploreWorld(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::exploreWorld)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    strovic::centerOnScreen(this);
    strovic::makeInformationWindow(this);
}

exploreWorld::~exploreWorld()
{
    delete ui;
}
