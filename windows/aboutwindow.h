#pragma once

#include <QMainWindow>

namespace Ui {
class aboutWindow;
}

// The credits window: what the program is, its mission and a contact link.
class aboutWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit aboutWindow(QWidget *parent = nullptr);
    ~aboutWindow() override;

    Ui::aboutWindow *ui;
};
