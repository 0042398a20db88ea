// The application's style wrapped so that every button box shares one icon
// per dialog button: the icons look exactly as the style's own, everything
// else about the style stays as it was, and wrapping twice wraps once.

#include "harness.h"
#include "shared_icons.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {

QImage pictureOf(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestSharedIcons : public QObject
{
    Q_OBJECT

    QString styleNameBefore;
    QPalette paletteBefore;
    std::unique_ptr<QStyle> plain;

private slots:
    void initTestCase()
    {
        styleNameBefore = QApplication::style()->objectName();
        paletteBefore = QApplication::palette();
        plain.reset(QStyleFactory::create(styleNameBefore));
        QVERIFY(plain);
        strovic::shareDialogButtonIcons();
    }

    // The wrapper answers to the same name and leaves the palette alone.
    void styleKeepsItsNameAndPalette()
    {
        QCOMPARE(QApplication::style()->objectName(), styleNameBefore);
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette(), paletteBefore);
    }

    void wrappingTwiceWrapsOnce()
    {
        QStyle *wrapped = QApplication::style();
        strovic::shareDialogButtonIcons();
        QCOMPARE(QApplication::style(), wrapped);
    }

    void icons_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("shared");
        QTest::newRow("OK") << int(QStyle::SP_DialogOkButton) << true;
        QTest::newRow("Cancel") << int(QStyle::SP_DialogCancelButton) << true;
        QTest::newRow("Apply") << int(QStyle::SP_DialogApplyButton) << true;
        QTest::newRow("Close") << int(QStyle::SP_DialogCloseButton) << true;
        QTest::newRow("No") << int(QStyle::SP_DialogNoButton) << true;
        QTest::newRow("left arrow") << int(QStyle::SP_ArrowLeft) << false;
        QTest::newRow("folder") << int(QStyle::SP_DirIcon) << false;
    }
    // Dialog button icons are made once and handed out again; every icon,
    // shared or not, draws the same pictures as the unwrapped style's.
    void icons()
    {
        QFETCH(int, which);
        QFETCH(bool, shared);
        const auto pixmap = QStyle::StandardPixmap(which);
        const QIcon first = QApplication::style()->standardIcon(pixmap);
        const QIcon second = QApplication::style()->standardIcon(pixmap);
        QVERIFY(!first.isNull());
        QCOMPARE(first.cacheKey() == second.cacheKey(), shared);
        const QIcon own = plain->standardIcon(pixmap);
        for (int size : {16, 32, 128})
            QCOMPARE(pictureOf(first, size), pictureOf(own, size));
    }

    // Two colour dialogs' button boxes carry the very same OK and Cancel
    // icons, drawn as the unwrapped style draws them (no icons at all where
    // the platform shows none on dialog buttons).
    void colourDialogsShareTheirButtonIcons()
    {
        QColorDialog one;
        QColorDialog two;
        for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            const QIcon a = one.findChild<QDialogButtonBox *>()->button(button)->icon();
            const QIcon b = two.findChild<QDialogButtonBox *>()->button(button)->icon();
            QCOMPARE(a.isNull(), !plain->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));
            if (!a.isNull()) {
                QCOMPARE(a.cacheKey(), b.cacheKey());
                const auto pixmap = button == QDialogButtonBox::Ok ? QStyle::SP_DialogOkButton
                                                                   : QStyle::SP_DialogCancelButton;
                QCOMPARE(pictureOf(a, 16), pictureOf(plain->standardIcon(pixmap), 16));
            }
        }
    }
};

STROVIC_TEST_MAIN(TestSharedIcons)
#include "tst_shared_icons.moc"
