// The options menu's buttons, two further buttons and the shadow and
// key-shape sliders carry a Fusion style object each, owned by the widget
// (wrapped so that it draws a slider a part at a time); every other widget
// keeps the application's style.

#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <memory>

namespace {

const char *const kFusionWidgets[] = {
    "menuAudio", "menuFonts", "menuShadows", "menuStrovicKeyboard", "menuGamePlay", "menuColorMadness", "menuPhotos",
    "closeX", "goldenHighlight", "sliderKeyShape", "sliderTextShadowKeyboardBg", "sliderTextShadowKeyboardBg_2",
    "sliderTricks", "sliderTricks_2", "sliderTextShadowEng", "sliderTextShadowQrvKey", "sliderTextShadowQrvLowKey",
    "sliderTextShadowQrvAbc", "sliderTextShadowQrvLowAbc", "sliderTextShadowAbcBg", "sliderTextShadowLowAbcBg",
    "sliderTsGpText", "sliderTsGpBg", "sliderTsGpText_2", "sliderTsGpBg_2",
};

// The style a widget was given for itself: a style object among its own
// children, which the widget is flagged as using.
QStyle *ownStyle(QWidget *widget)
{
    const QList<QStyle *> own = widget->findChildren<QStyle *>(QString(), Qt::FindDirectChildrenOnly);
    if (own.size() != 1 || !widget->testAttribute(Qt::WA_SetStyle))
        return nullptr;
    return own.first();
}

} // namespace

class TestFusionStyle : public QObject
{
    Q_OBJECT

    std::unique_ptr<quorvane> w;

private slots:
    void initTestCase() { w = th::makeMainWindow(); }
    void cleanupTestCase() { w.reset(); }

    // 25 widgets, 25 distinct Fusion style objects, each in a wrapper of
    // its own, and no other style object anywhere in the window.
    void eachHasAFusionStyleOfItsOwn()
    {
        QSet<QStyle *> styles;
        for (const char *name : kFusionWidgets) {
            QWidget *widget = th::find<QWidget>(w.get(), name);
            auto *style = qobject_cast<QProxyStyle *>(ownStyle(widget));
            QVERIFY2(style, name);
            QCOMPARE(style->baseStyle()->metaObject()->className(), "QFusionStyle");
            QVERIFY2(style != QApplication::style(), name);
            styles.insert(style->baseStyle());
        }
        QCOMPARE(styles.size(), 25);
        QCOMPARE(w->findChildren<QStyle *>().size(), 2 * 25);
    }

    // Buttons and sliders outside the list keep the application's style.
    void othersKeepTheApplicationStyle_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"options", "start", "stop", "hint", "lineHighlight", "lineHighOptions", "slider1",
                                 "sliderBorderWidth1", "hoSlider6", "pbForwardAll", "soft"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void othersKeepTheApplicationStyle()
    {
        QFETCH(QString, name);
        QWidget *widget = th::find<QWidget>(w.get(), name);
        QVERIFY(!widget->testAttribute(Qt::WA_SetStyle));
        QVERIFY(widget->findChildren<QStyle *>().isEmpty());
    }

    // Opening and closing a panel, and restyling a button, leave the style.
    void stylesStayForTheRun()
    {
        QWidget *fonts = w->ui->menuFonts;
        QStyle *before = ownStyle(fonts);
        QStyle *golden = ownStyle(w->ui->goldenHighlight);
        w->ui->menuFonts->click();
        QVERIFY(w->fontsPanelOpen);
        w->ui->menuFonts->click();
        QVERIFY(!w->fontsPanelOpen);
        w->ui->goldenHighlight->setStyleSheet(QStringLiteral("background-color: red;"));
        QCOMPARE(ownStyle(fonts), before);
        QCOMPARE(ownStyle(w->ui->goldenHighlight), golden);
    }

    // The styles go with their widgets.
    void stylesGoWithTheirWidgets()
    {
        auto window = th::makeMainWindow();
        QList<QPointer<QStyle>> styles;
        for (QStyle *style : window->findChildren<QStyle *>())
            styles.append(style);
        QCOMPARE(styles.size(), 2 * 25);
        window.reset();
        for (const QPointer<QStyle> &style : styles)
            QVERIFY(style.isNull());
    }
};

STROVIC_TEST_MAIN(TestFusionStyle)
#include "tst_fusion_style.moc"
