// The application's style as the program wraps it: every button box shares
// one icon per dialog button, drawn exactly as the style's own; a push button
// whose sheet makes its background see-through is drawn as an ordinary
// button, and so are the faces of spin boxes, sliders, check boxes and radio
// buttons under a see-through background; everything else about the style
// stays as it was, and wrapping twice wraps once.

#include "harness.h"
#include "program_style.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {

// A spin box, a slider with ticks, a check box or a radio button over a
// white label, as the wallpaper frame's controls lie over the colour panel;
// the sheet goes on the control itself or, as the wallpaper frame has it, on
// a frame holding it. Drawn by the given style, or by the application's.
QImage controlOnWhite(const QString &kind, const QString &sheet, const QString &sheetOn, QStyle *style = nullptr)
{
    QWidget ground;
    ground.resize(190, 50);
    QLabel wallpaper(&ground);
    wallpaper.setGeometry(0, 0, 190, 50);
    wallpaper.setStyleSheet(QStringLiteral("background-color: white;"));
    QFrame holder(&ground);
    holder.setGeometry(0, 0, 190, 50);
    std::unique_ptr<QWidget> control;
    if (kind == QLatin1String("spin box")) {
        auto *spin = new QSpinBox(&holder);
        spin->setRange(0, 1500);
        spin->setGeometry(10, 14, 55, 22);
        control.reset(spin);
    } else if (kind == QLatin1String("check box") || kind == QLatin1String("radio button")) {
        QAbstractButton *box = kind == QLatin1String("check box") ? static_cast<QAbstractButton *>(new QCheckBox(&holder))
                                                                  : new QRadioButton(&holder);
        box->setText(QStringLiteral("Border"));
        box->setGeometry(10, 14, 93, 17);
        control.reset(box);
    } else {
        auto *slider = new QSlider(Qt::Horizontal, &holder);
        slider->setRange(0, 10);
        slider->setValue(5);
        slider->setTickPosition(QSlider::TicksAbove);
        slider->setGeometry(10, 10, 141, 27);
        control.reset(slider);
    }
    // The highlight of a focused control would depend on what held the focus
    // before.
    control->setFocusPolicy(Qt::NoFocus);
    if (style)
        control->setStyle(style);
    if (sheetOn == QLatin1String("frame"))
        holder.setStyleSheet(sheet);
    else
        control->setStyleSheet(sheet);
    // Fusion draws a slider's ticks in the highlight colour when it has just
    // drawn the groove afresh, and in the outline colour when it takes the
    // groove from its cache of pictures: drawn twice, the second drawing is
    // the one it gives from then on.
    QPixmapCache::clear();
    ground.grab();
    return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the style draws of the control: the spin box within its rounded
// corners, which blend with its see-through field.
QImage controlFace(const QString &kind, const QImage &drawn)
{
    return kind == QLatin1String("spin box") ? drawn.copy(QRect(10, 14, 55, 22).adjusted(3, 3, -3, -3)) : drawn;
}

// A button over a white label, as the quit button lies over the main
// window's wallpaper; drawn by the given style, or by the application's.
QImage buttonOnWhite(const QString &sheet, QStyle *style = nullptr)
{
    QWidget ground;
    ground.resize(66, 50);
    QLabel wallpaper(&ground);
    wallpaper.setGeometry(0, 0, 66, 50);
    wallpaper.setStyleSheet(QStringLiteral("background-color: white;"));
    QPushButton button(&ground);
    button.setGeometry(10, 10, 46, 30);
    if (style)
        button.setStyle(style);
    button.setStyleSheet(sheet);
    return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage pictureOf(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestProgramStyle : public QObject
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
        strovic::installProgramStyle();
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
        strovic::installProgramStyle();
        QCOMPARE(QApplication::style(), wrapped);
    }

    void seeThroughButtons_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("transparent") << QStringLiteral("background-color: transparent;");
        QTest::newRow("no alpha") << QStringLiteral("background-color: rgba(200, 30, 30, 0);");
    }
    // A see-through background with the ordinary frame: the button looks as
    // one without a sheet, where the unwrapped style fills it with the
    // colour made opaque (black for "transparent").
    void seeThroughButtons()
    {
        QFETCH(QString, sheet);
        const QImage ordinary = buttonOnWhite(QString());
        QCOMPARE(buttonOnWhite(sheet), ordinary);
        const QImage unwrapped = buttonOnWhite(sheet, plain.get());
        QVERIFY(QColor(unwrapped.pixel(33, 25)) != QColor(ordinary.pixel(33, 25)));
        QCOMPARE(QColor(ordinary.pixel(2, 2)), QColor(Qt::white));
    }

    void paintedButtons_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("own colour") << QStringLiteral("background-color: rgb(0, 0, 255);");
        QTest::newRow("half see-through") << QStringLiteral("background-color: rgba(0, 0, 255, 128);");
        QTest::newRow("own border") << QStringLiteral("background-color: transparent; border: 1px solid red;");
        QTest::newRow("no background") << QStringLiteral("color: rgb(85, 0, 0);");
    }
    // A background or a border of the sheet's own is drawn as the unwrapped
    // style draws it.
    void paintedButtons()
    {
        QFETCH(QString, sheet);
        QCOMPARE(buttonOnWhite(sheet), buttonOnWhite(sheet, plain.get()));
    }

    void seeThroughControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("sheetOn");
        for (const char *kind : {"spin box", "slider", "check box", "radio button"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, transparent").arg(QLatin1String(kind))))
                << kind << QStringLiteral("background-color: transparent;") << "control";
            QTest::newRow(qPrintable(QStringLiteral("%1, no alpha").arg(QLatin1String(kind))))
                << kind << QStringLiteral("background-color: rgba(200, 30, 30, 0);") << "control";
            QTest::newRow(qPrintable(QStringLiteral("%1, frame transparent").arg(QLatin1String(kind))))
                << kind << QStringLiteral("background-color:   transparent;") << "frame";
        }
    }
    // A spin box's buttons, a slider's groove, handle and ticks and the box
    // or circle of a check box or radio button under a see-through
    // background look as without a sheet, where the unwrapped style draws the
    // spin box buttons and the slider handle as black blocks, and the ticks,
    // the box and the circle not at all.
    void seeThroughControls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sheet);
        QFETCH(QString, sheetOn);
        const QImage ordinary = controlFace(kind, controlOnWhite(kind, QString(), sheetOn));
        QCOMPARE(controlFace(kind, controlOnWhite(kind, sheet, sheetOn)), ordinary);
        QVERIFY(controlFace(kind, controlOnWhite(kind, sheet, sheetOn, plain.get())) != ordinary);
    }

    void paintedControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sheet");
        // A spin box with a border of its own is drawn by the sheet alone.
        QTest::newRow("spin box, own border") << "spin box"
                                              << QStringLiteral("background-color: transparent; border: 1px solid red;");
        for (const char *kind : {"spin box", "slider", "check box", "radio button"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, own colour").arg(QLatin1String(kind))))
                << kind << QStringLiteral("background-color: rgb(0, 0, 255);");
            QTest::newRow(qPrintable(QStringLiteral("%1, half see-through").arg(QLatin1String(kind))))
                << kind << QStringLiteral("background-color: rgba(0, 0, 255, 128);");
            QTest::newRow(qPrintable(QStringLiteral("%1, no background").arg(QLatin1String(kind))))
                << kind << QStringLiteral("color: rgb(85, 0, 0);");
        }
    }
    // A background or a border of the sheet's own is drawn as the unwrapped
    // style draws it.
    void paintedControls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sheet);
        QCOMPARE(controlOnWhite(kind, sheet, QStringLiteral("control")),
                 controlOnWhite(kind, sheet, QStringLiteral("control"), plain.get()));
    }

    // A slider looks the same whether the style's pictures of its groove are
    // in the cache or not; the unwrapped style gives its ticks the
    // highlight colour when it draws the groove afresh, and the outline
    // colour when it takes it from the cache.
    void sliderLooksTheSameDrawnAfresh_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("the application's style") << true;
        QTest::newRow("unwrapped") << false;
    }
    void sliderLooksTheSameDrawnAfresh()
    {
        QFETCH(bool, wrapped);
        QWidget ground;
        ground.resize(190, 50);
        auto *slider = new QSlider(Qt::Horizontal, &ground);
        slider->setRange(0, 10);
        slider->setValue(5);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setGeometry(10, 10, 141, 27);
        slider->setFocusPolicy(Qt::NoFocus);
        if (!wrapped)
            slider->setStyle(plain.get());
        QPixmapCache::clear();
        const QImage afresh = ground.grab().toImage();
        const QImage fromCache = ground.grab().toImage();
        QCOMPARE(afresh == fromCache, wrapped);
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

STROVIC_TEST_MAIN(TestProgramStyle)
#include "tst_program_style.moc"
