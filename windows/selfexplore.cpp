/*
 * Builds the self-explore window from its form, fixes its size and centres it as an information
 * window.
 */
#include "selfexplore.h"

#include "secondary_windows.h"
#include "ui_selfexplore.h"

selfExplore::selfExplore(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::selfExplore)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    // Centring reads the frame's size, so it follows setupUi and setFixedSize.
    strovic::centerOnScreen(this);
    strovic::makeInformationWindow(this);
}

selfExplore::~selfExplore()
{
    delete ui;
}
