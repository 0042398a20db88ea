#pragma once

#include <QMainWindow>

namespace Ui {
class instructions;
}

// The help window: a clickable map of the main window and four pages of help.
// A left press on one of the map's framed hot spots explains that part of the
// main window in the display label under the map.
class instructions : public QMainWindow
{
    Q_OBJECT

public:
    explicit instructions(QWidget *parent = nullptr);
    ~instructions() override;

    Ui::instructions *ui;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
