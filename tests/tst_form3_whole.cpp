// The whole main window form once all its regions are built: every member is
// set, names are unique, and the widgets by class add up to the form's totals.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QSet>
#include <QTabBar>
#include <QTest>

#include <memory>

using formtest::Form;

namespace {

// Widgets the toolkit makes inside a spin box, a tab widget or a table carry
// names of its own ("qt_spinbox_lineedit", a tab bar's "ScrollLeftButton") or
// none; they are not form widgets.
bool isToolkitPart(const QWidget *w)
{
    const QString name = w->objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar *>(w->parentWidget());
}

} // namespace

class TestForm3Whole : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form> form;

private slots:
    void initTestCase() { form = std::make_unique<Form>(); }
    void cleanupTestCase() { form.reset(); }

    void everyMemberIsBuilt();
    void membersCarryTheirNames();
    void namesAreUnique();
    void classCounts_data();
    void classCounts();
};

void TestForm3Whole::everyMemberIsBuilt()
{
    QCOMPARE(Ui::quorvane::entryCount(), 1939);
    QCOMPARE(form->ui.unboundMembers(), QStringList());
}

void TestForm3Whole::membersCarryTheirNames()
{
    const Ui::quorvane::Entry *entries = Ui::quorvane::entries();
    for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
        QWidget *w = entries[i].load(form->ui);
        const QString name = QString::fromLatin1(entries[i].name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->objectName(), name);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(entries[i].className));
        // Every form widget lives in the window, under the central widget.
        QVERIFY2(w == form->ui.centralWidget || form->ui.centralWidget->isAncestorOf(w), qPrintable(name));
    }
}

void TestForm3Whole::namesAreUnique()
{
    // Over the whole widget tree: each form name occurs once, and every named
    // widget that is not a part of a toolkit widget is a form member.
    QSet<QString> seen;
    int named = 0;
    for (QWidget *w : form->window.findChildren<QWidget *>()) {
        if (isToolkitPart(w))
            continue;
        const QString name = w->objectName();
        QVERIFY2(!seen.contains(name), qPrintable("twice: " + name));
        seen.insert(name);
        const Ui::quorvane::Entry *e = Ui::quorvane::entry(name.toLatin1().constData());
        QVERIFY2(e, qPrintable("not a member: " + name));
        QCOMPARE(e->load(form->ui), w);
        ++named;
    }
    QCOMPARE(named, 1939);
}

void TestForm3Whole::classCounts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");

    QTest::newRow("QLabel") << "QLabel" << 1506;
    QTest::newRow("QRadioButton") << "QRadioButton" << 167;
    QTest::newRow("QFrame") << "QFrame" << 98;
    QTest::newRow("QPushButton") << "QPushButton" << 72;
    QTest::newRow("QSlider") << "QSlider" << 42;
    QTest::newRow("QCheckBox") << "QCheckBox" << 23;
    QTest::newRow("QWidget") << "QWidget" << 11;
    QTest::newRow("QSpinBox") << "QSpinBox" << 7;
    QTest::newRow("QGroupBox") << "QGroupBox" << 5;
    QTest::newRow("QFontComboBox") << "QFontComboBox" << 3;
    QTest::newRow("QLineEdit") << "QLineEdit" << 2;
    QTest::newRow("QLCDNumber") << "QLCDNumber" << 1;
    QTest::newRow("QTableWidget") << "QTableWidget" << 1;
    QTest::newRow("QTabWidget") << "QTabWidget" << 1;
}

void TestForm3Whole::classCounts()
{
    QFETCH(QString, className);
    QFETCH(int, count);
    // Counted on the built widgets, not on the registry.
    int built = 0;
    const Ui::quorvane::Entry *entries = Ui::quorvane::entries();
    for (int i = 0; i < Ui::quorvane::entryCount(); ++i)
        if (QWidget *w = entries[i].load(form->ui))
            built += QString::fromLatin1(w->metaObject()->className()) == className;
    QCOMPARE(built, count);
}

STROVIC_TEST_MAIN(TestForm3Whole)
#include "tst_form3_whole.moc"
