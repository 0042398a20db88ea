/*
 * Binds the generated form's widget members to a name registry and builds and labels the main
 * window. Each registry row, expanded from quorvane_registry.def, holds a member name, its class
 * name, a lambda that stores a built widget into the member and one that reads it back. entry
 * finds rows by name, and unboundMembers lists members still null. setupUi builds every region
 * into the central widget, then retranslates, connects slots by name and asserts that no member
 * was left null.
 */
#include "ui_quorvane.h"

#include "form_kit.h"
#include "form_regions.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Ui {

// ---------------------------------------------------------------- registry

static const quorvane::Entry kEntries[] = {
#define QV_WIDGET(Class, name)                                                                     \
    {#name, #Class, [](quorvane &ui, QWidget *w) { ui.name = static_cast<Class *>(w); },            \
     [](const quorvane &ui) -> QWidget * { return ui.name; }},
#include "quorvane_registry.def"
#undef QV_WIDGET
};

const quorvane::Entry *quorvane::entries() { return kEntries; }
int quorvane::entryCount() { return int(sizeof kEntries / sizeof kEntries[0]); }

// On first call, builds a vector of row pointers sorted with strcmp and keeps it as a
// function-local static. Each later call does a lower_bound search on that vector and confirms an
// exact match. Unknown names give nullptr. If two rows shared a name, the first one in sorted
// order would be returned.
const quorvane::Entry *quorvane::entry(const char *name)
{
    // Registry rows sorted by name, built once.
    static const std::vector<const Entry *> sorted = [] {
        std::vector<const Entry *> v;
        v.reserve(entryCount());
        for (int i = 0; i < entryCount(); ++i)
            v.push_back(&kEntries[i]);
        std::sort(v.begin(), v.end(), [](const Entry *a, const Entry *b) { return std::strcmp(a->name, b->name) < 0; });
        return v;
    }();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const Entry *e, const char *n) { return std::strcmp(e->name, n) < 0; });
    if (it != sorted.end() && std::strcmp((*it)->name, name) == 0)
        return *it;
    return nullptr;
}

// Reads each member through its row's load lambda and names those still null, in registry order.
// An empty list means every member was built.
QStringList quorvane::unboundMembers() const
{
    QStringList names;
    for (int i = 0; i < entryCount(); ++i)
        if (!kEntries[i].load(*this))
            names << QString::fromLatin1(kEntries[i].name);
    return names;
}

// Counts registry rows per class name. The std::map keeps the class names sorted.
std::map<QString, int> quorvane::registeredClassCounts()
{
    std::map<QString, int> counts;
    for (int i = 0; i < entryCount(); ++i)
        ++counts[QString::fromLatin1(kEntries[i].className)];
    return counts;
}

// ---------------------------------------------------------------- setupUi

void quorvane::setupUi(QMainWindow *window)
{
    // An object name the window already has is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("quorvane"));
    window->setEnabled(true);
    window->resize(1211, 695);
    window->setAutoFillBackground(true);
    window->setStyleSheet(qvform::windowStyleSheet());

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));

    qvform::buildGameArea(*this, centralWidget);
    qvform::buildHolders(*this, centralWidget);
    qvform::buildKeyboard(*this, centralWidget);
    qvform::buildAbcBar(*this, centralWidget);
    qvform::buildLineBars(*this, centralWidget);
    qvform::buildFormII(*this, centralWidget);
    qvform::buildFormIII(*this, centralWidget);

    window->setCentralWidget(centralWidget);
    qvform::raiseCentralChildren(*this, centralWidget);

    // Runs only after every region is built, because it writes into the members the builders just
    // set.
    retranslateUi(window);

    if (QTabWidget *tabs = qobject_cast<QTabWidget *>(qvform::member(*this, "tabWidget")))
        tabs->setCurrentIndex(0);

    // Needs every child to exist with its object name, since slots are matched by
    // on_<objectName>_<signal> names.
    QMetaObject::connectSlotsByName(window);

    // Every registered member must have been built by one of the regions.
    Q_ASSERT_X(unboundMembers().isEmpty(), "Ui::quorvane::setupUi",
               qPrintable(QStringLiteral("members left null: ") + unboundMembers().join(QLatin1Char(' '))));
}

void quorvane::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(qvform::tr("Strovic-Typing: Russian"));
    qvform::retranslateAbcBar(*this);
    qvform::retranslateKeyboard(*this);
    qvform::retranslateGameArea(*this);
    qvform::retranslateHolders(*this);
    qvform::retranslateStringTable(*this);
    qvform::retranslateFormII(*this);
    qvform::retranslateFormIII(*this);
}

} // namespace Ui
