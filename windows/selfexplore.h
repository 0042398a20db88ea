#pragma once

#include <QMainWindow>

namespace Ui {
class selfExplore;
}

// The self-explore window: one read-only page on exploring the keyboard alone.
class selfExplore : public QMainWindow
{
    Q_OBJECT

public:
    explicit selfExplore(QWidget *parent = nullptr);
    ~selfExplore() override;

    Ui::selfExplore *ui;
};
