#pragma once
// The main window's form: 1,939 widgets, each a public member named exactly
// like its object name. The members come from the registry files, one
// QV_WIDGET(Class, name) line per widget.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>

class QMainWindow;
class QWidget;
class QLabel;
class QRadioButton;
class QFrame;
class QPushButton;
class QSlider;
class QCheckBox;
class QSpinBox;
class QGroupBox;
class QFontComboBox;
class QLineEdit;
class QLCDNumber;
class QTableWidget;
class QTabWidget;

namespace Ui {

class quorvane
{
public:
#define QV_WIDGET(Class, name) Class *name = nullptr;
#include "quorvane_registry.def"
#undef QV_WIDGET

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    // One registry row: the member's name and class, and how to reach it.
    struct Entry {
        const char *name;
        const char *className;
        void (*store)(quorvane &ui, QWidget *w);
        QWidget *(*load)(const quorvane &ui);
    };
    static const Entry *entries();
    static int entryCount();
    // The registry row of `name`, or nullptr.
    static const Entry *entry(const char *name);

    // Names of the members that are still null.
    QStringList unboundMembers() const;
    // Registered members per class name (e.g. "QLabel" -> 1506).
    static std::map<QString, int> registeredClassCounts();
};

} // namespace Ui
