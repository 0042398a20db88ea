#pragma once

#include <QMainWindow>

namespace Ui {
class exploreWorld;
}

// The links window: four rows of links to outside web sites.
class exploreWorld : public QMainWindow
{
    Q_OBJECT

public:
    explicit exploreWorld(QWidget *parent = nullptr);
    ~exploreWorld() override;

    Ui::exploreWorld *ui;
};
