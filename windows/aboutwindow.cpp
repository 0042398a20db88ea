/*
 * Builds the credits window from its form, locks it at the form's size, then passes it to
 * centerOnScreen and makeInformationWindow.
 */
#include "aboutwindow.h"

#include "secondary_windows.h"
#include "ui_aboutwindow.h"

aboutWindow::aboutWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::aboutWindow)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    strovic::centerOnScreen(this);
    strovic::makeInformationWindow(this);
}

aboutWindow::~aboutWindow()
{
    delete ui;
}
