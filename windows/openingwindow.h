#pragma once

#include <QMainWindow>

namespace Ui {
class openingWindow;
}

// The start screen: the first window after the splash screen. Its buttons
// start the typing window, open the information windows or end the program;
// the main window connects them (wireSecondaryWindows).
class openingWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit openingWindow(QWidget *parent = nullptr);
    ~openingWindow() override;

    Ui::openingWindow *ui;

public slots:
    void openDemo();
};
