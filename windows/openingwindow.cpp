#include "openingwindow.h"

#include "secondary_windows.h"
#include "ui_openingwindow.h"

#include <QIcon>

openingWindow::openingWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::openingWindow)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    strovic::centerOnScreen(this);
    setWindowIcon(QIcon(QString::fromLatin1(strovic::windowIconPath)));
}

openingWindow::~openingWindow()
{
    delete ui;
}

void openingWindow::openDemo()
{
    // Nothing to do: the "Demonstration Videos" label opens its link itself.
}
