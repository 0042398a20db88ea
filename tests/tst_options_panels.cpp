// The seven option panels: a menu button opens its panel onto the window and
// closes the six others; a second press closes it; closing hides (and for
// three panels parks) what opening brought in. And the focus clean-up that
// the panels run, and the faces of the spin boxes, sliders, check boxes and
// radio buttons the panels bring into view.

#include "face_kit.h"
#include "harness.h"
#include "options_kit.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

struct Spot {
    const char *widget;
    QPoint at;
};

struct PanelRow {
    const char *name;
    const char *button;
    const char *marker;
    bool quorvane::*flag;
    QList<Spot> opened;
    QList<Spot> parked; // where closing moves them; empty: they stay
};

const QList<PanelRow> &panelRows()
{
    static const QList<PanelRow> rows = {
        {"Color Madness", "menuColorMadness", "markerCm", &quorvane::colorMadnessPanelOpen,
         {{"tabWidget", {0, 0}}, {"frameTabShield", {980, -2}}},
         {}},
        {"Strovic Keyboard", "menuStrovicKeyboard", "markerStk", &quorvane::strovicKeyboardPanelOpen,
         {{"frameStrovicKeyboard", {0, 0}}, {"openImageFinished", {192, 132}},
          {"clearStrovicKeyboardImage", {250, 132}}, {"openAudioPulse", {372, 106}}},
         {{"frameStrovicKeyboard", {1500, 305}}, {"openAudioPulse", {1500, 115}}}},
        {"Fonts", "menuFonts", "markerFonts", &quorvane::fontsPanelOpen,
         {{"frameFonts", {0, 0}}, {"fontComboBoxEnglish", {10, 100}}, {"fontComboBoxUppercase", {308, 100}},
          {"fontComboBoxLowercase", {606, 100}}},
         {{"frameFonts", {0, 1500}}, {"fontComboBoxEnglish", {10, 1500}}, {"fontComboBoxUppercase", {308, 1500}},
          {"fontComboBoxLowercase", {606, 1500}}}},
        {"Photos", "menuPhotos", "markerPictures", &quorvane::photosPanelOpen,
         {{"framePhotos", {0, 0}}, {"framePhotosMain", {756, 74}}, {"openImageKeys", {394, 97}},
          {"clearKeysImage", {482, 97}}, {"openImageKeypress", {394, 136}}, {"clearKeypressImage", {482, 136}},
          {"openImageHighlight", {394, 187}}, {"clearHighlightImage", {482, 187}},
          {"openImageMouseover", {394, 224}}, {"clearMouseoverImage", {482, 224}}, {"openImageMain", {800, 106}},
          {"clearMainImage", {858, 106}}, {"xRayVision", {983, 148}}},
         {}},
        {"Shadows", "menuShadows", "markerShadows", &quorvane::shadowsPanelOpen, {{"frameShadows", {0, 0}}}, {}},
        {"Audio", "menuAudio", "markerAudio", &quorvane::audioPanelOpen,
         {{"frameAudio", {0, 0}}, {"openAudio", {334, 122}}},
         {{"frameAudio", {1500, 405}}, {"openAudio", {1500, 300}}}},
        {"Game Play", "menuGamePlay", "markerExtra", &quorvane::gamePlayPanelOpen,
         {{"frameGamePlayS", {0, 0}}, {"frameGamePlayS_2", {731, 0}}, {"frameGamePlayCM", {86, 352}},
          {"swapGradient27", {572, 456}}},
         {}},
    };
    return rows;
}

QWidget *widget(quorvane *w, const char *name)
{
    return th::find<QWidget>(w->centralWidget(), QString::fromLatin1(name));
}

QPushButton *button(quorvane *w, const PanelRow &row)
{
    return th::find<QPushButton>(w->centralWidget(), QString::fromLatin1(row.button));
}

// The options frame open, no panel open.
std::unique_ptr<quorvane> openedMenu()
{
    ok::startRecording();
    auto w = th::makeMainWindow();
    ok::settle(w.get());
    w->ui->options->click();
    ok::settle(w.get());
    return w;
}

void addPanelRows()
{
    QTest::addColumn<int>("panel");
    for (int i = 0; i < panelRows().size(); ++i)
        QTest::newRow(panelRows().at(i).name) << i;
}

// Where the box of a check box or the circle of a radio button lies in the
// window.
QRect indicatorArea(QAbstractButton *box, const QPoint &at)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const bool check = qobject_cast<QCheckBox *>(box) != nullptr;
    return box->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, box)
        .translated(at);
}

// Brings every panel, each colour page and the line highlight panel into
// view in turn, from the options frame with no panel open, and asks `look`
// about the window in each; the first complaint ends the walk and comes back
// with the state's name.
QString walkPanels(quorvane *w, const std::function<QString(const QImage &)> &look)
{
    const auto ask = [&](const QString &state) {
        const QString complaint = look(w->grab().toImage().convertToFormat(QImage::Format_RGB32));
        return complaint.isEmpty() ? complaint : complaint + QStringLiteral(" in ") + state;
    };
    QString complaint = ask(QStringLiteral("the options frame"));
    for (const PanelRow &row : panelRows()) {
        if (!complaint.isEmpty())
            return complaint;
        button(w, row)->click();
        if (qstrcmp(row.button, "menuColorMadness") == 0) {
            for (int tab = 1; tab <= quorvane::colorTabCount && complaint.isEmpty(); ++tab) {
                th::pressAt(w, widget(w, qPrintable(QStringLiteral("labelTab%1").arg(tab))));
                if (w->ui->tabWidget->currentIndex() != tab - 1)
                    return QStringLiteral("no colour page %1").arg(tab);
                complaint = ask(QStringLiteral("colour page %1").arg(tab));
            }
        } else {
            complaint = ask(QString::fromLatin1(row.name));
        }
        button(w, row)->click();
    }
    if (!complaint.isEmpty())
        return complaint;
    w->lineHighOptions_function();
    return ask(QStringLiteral("the line highlight panel"));
}

// The widgets of this class inside the window's area, with where they lie.
QList<QPair<QWidget *, QRect>> inView(quorvane *w, const QString &kind)
{
    QList<QPair<QWidget *, QRect>> found;
    for (QWidget *control : w->centralWidget()->findChildren<QWidget *>()) {
        if (control->metaObject()->className() != kind || !control->isVisibleTo(w))
            continue;
        const QRect area(control->mapTo(w, QPoint(0, 0)), control->size());
        if (w->rect().contains(area))
            found << qMakePair(control, area);
    }
    return found;
}

// Everything a closed panel shows: caption, flag, marker and its widgets.
void verifyClosed(quorvane *w, const PanelRow &row, const char *context)
{
    const QByteArray where = QByteArray(row.name) + " (" + context + ")";
    QVERIFY2(!(w->*row.flag), where.constData());
    QCOMPARE(button(w, row)->text(), QStringLiteral("Open"));
    QVERIFY2(widget(w, row.marker)->isHidden(), where.constData());
    for (const Spot &s : row.opened) {
        // Only moving it out of the window takes the pulse sound button away.
        if (qstrcmp(s.widget, "openAudioPulse") != 0)
            QVERIFY2(widget(w, s.widget)->isHidden(), (where + " " + s.widget).constData());
    }
}

} // namespace

class TestOptionsPanels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { strovic::setScheduleRecording(false); }

    void openingBringsPanelIn_data() { addPanelRows(); }

    void openingBringsPanelIn()
    {
        QFETCH(int, panel);
        const PanelRow &row = panelRows().at(panel);
        auto w = openedMenu();
        button(w.get(), row)->click();

        QVERIFY(w.get()->*row.flag);
        QCOMPARE(button(w.get(), row)->text(), QStringLiteral("Close"));
        QVERIFY(!widget(w.get(), row.marker)->isHidden());
        const QObjectList siblings = w->centralWidget()->children();
        int last = -1;
        for (const Spot &s : row.opened) {
            QWidget *x = widget(w.get(), s.widget);
            QCOMPARE(x->pos(), s.at);
            QVERIFY2(!x->isHidden(), s.widget);
            // Raised in this order.
            const int at = siblings.indexOf(x);
            QVERIFY2(at > last, s.widget);
            last = at;
        }
        // The six others stay closed.
        for (const PanelRow &other : panelRows())
            if (&other != &row)
                verifyClosed(w.get(), other, "another opened");

        QCOMPARE(w->ui->fontComboBoxEnglish->isEnabled(), row.flag == &quorvane::fontsPanelOpen);
        QCOMPARE(w->ui->fontComboBoxLowercase->isEnabled(), row.flag == &quorvane::fontsPanelOpen);
        QCOMPARE(w->ui->spinBox27->isEnabled(), row.flag == &quorvane::gamePlayPanelOpen);
        // The Game Play panel lies on the bare window.
        QCOMPARE(w->ui->optionsShield->isHidden(), row.flag == &quorvane::gamePlayPanelOpen);
    }

    // A second press closes the panel again.
    void secondPressCloses_data() { addPanelRows(); }

    void secondPressCloses()
    {
        QFETCH(int, panel);
        const PanelRow &row = panelRows().at(panel);
        auto w = openedMenu();
        button(w.get(), row)->click();
        button(w.get(), row)->click();
        for (const PanelRow &any : panelRows())
            verifyClosed(w.get(), any, "second press");
        // Parked out of the window, or left hidden where opening put them.
        for (const Spot &s : row.parked.isEmpty() ? row.opened : row.parked)
            QCOMPARE(widget(w.get(), s.widget)->pos(), s.at);
        QVERIFY(!w->ui->fontComboBoxEnglish->isEnabled());
        QVERIFY(!w->ui->spinBox27->isEnabled());
        QVERIFY(!w->ui->optionsShield->isHidden());
    }

    // One press on another panel's button closes the open one and opens the
    // other.
    void pressingAnotherSwitches_data() { addPanelRows(); }

    void pressingAnotherSwitches()
    {
        QFETCH(int, panel);
        const PanelRow &first = panelRows().at(panel);
        const PanelRow &second = panelRows().at((panel + 1) % panelRows().size());
        auto w = openedMenu();
        button(w.get(), first)->click();
        button(w.get(), second)->click();
        verifyClosed(w.get(), first, "switched away");
        QVERIFY(w.get()->*second.flag);
        QCOMPARE(button(w.get(), second)->text(), QStringLiteral("Close"));
        QVERIFY(!widget(w.get(), second.marker)->isHidden());
    }

    // Closing the frame closes whichever panel is open.
    void closingFrameClosesPanel_data() { addPanelRows(); }

    void closingFrameClosesPanel()
    {
        QFETCH(int, panel);
        const PanelRow &row = panelRows().at(panel);
        auto w = openedMenu();
        button(w.get(), row)->click();
        w->ui->closeX->click();
        for (const PanelRow &any : panelRows())
            verifyClosed(w.get(), any, "frame closed");
        for (const Spot &s : row.parked)
            QCOMPARE(widget(w.get(), s.widget)->pos(), s.at);
        QVERIFY(!w->ui->fontComboBoxEnglish->isEnabled());
    }

    // The wallpaper frame belongs to the sixth colour page: it comes in with
    // the Color Madness panel only while that page is current.
    void wallpaperFrameFollowsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first page") << 0 << false;
        QTest::newRow("sixth page") << 5 << true;
        QTest::newRow("seventh page") << 6 << false;
    }

    void wallpaperFrameFollowsPage()
    {
        QFETCH(int, page);
        QFETCH(bool, shown);
        auto w = openedMenu();
        w->ui->tabWidget->setCurrentIndex(page);
        w->ui->menuColorMadness->click();
        QCOMPARE(w->ui->frameWallpaper->pos(), QPoint(383, 0));
        QCOMPARE(w->ui->swapGradient7->pos(), QPoint(503, 145));
        QCOMPARE(!w->ui->frameWallpaper->isHidden(), shown);
        QCOMPARE(!w->ui->swapGradient7->isHidden(), shown);
        w->ui->menuColorMadness->click();
        QVERIFY(w->ui->frameWallpaper->isHidden());
        QVERIFY(w->ui->swapGradient7->isHidden());
    }

    // Every spin box and every slider a learner can bring into view, each
    // seen in the window with its panel (and colour page) open: none shows a
    // black block where its buttons or its handle should be. The wallpaper
    // page's frame gives its controls a see-through background, which once
    // drew the spin box buttons and the slider handles black. The tutorial's
    // slider never comes into view.
    void panelControlsKeepTheirFaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("spin boxes") << "QSpinBox"
                                    << QStringList{"spinBox1", "spinBox2", "spinBox27", "spinBox3",
                                                   "spinBox4", "spinBox5", "spinBox8"};
        QTest::newRow("sliders") << "QSlider" << QStringList();
    }
    void panelControlsKeepTheirFaces()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        auto w = openedMenu();
        QSet<QString> seen;
        const QString complaint = walkPanels(w.get(), [&](const QImage &window) {
            for (const auto &control : inView(w.get(), kind)) {
                seen.insert(control.first->objectName());
                if (face::hasBlackBlock(window.copy(control.second)))
                    return control.first->objectName();
            }
            return QString();
        });
        QCOMPARE(complaint, QString());
        if (expected.isEmpty()) {
            for (QSlider *slider : w->centralWidget()->findChildren<QSlider *>())
                if (slider->objectName() != QLatin1String("demoSlider"))
                    expected << slider->objectName();
            QCOMPARE(expected.size(), 41);
        }
        QStringList names = seen.values();
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Every check box and radio button a learner can bring into view shows
    // its box or circle, also under the see-through backgrounds of the
    // wallpaper and game play frames and the shadow check boxes' own, where
    // the box or circle once drew in see-through colours and vanished. All
    // 23 check boxes come into view; of the 167 radio buttons, 125 come into
    // view uncovered.
    void panelIndicatorsShow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("some");
        QTest::newRow("check boxes") << "QCheckBox" << 23
                                     << QStringList{"animateGradientBothGamePlay", "textShadowEnglish",
                                                    "textShadowQuorvaneLowAbcBg", "tsGamePlayBg_2", "rainbowBoth"};
        QTest::newRow("radio buttons") << "QRadioButton" << 125
                                       << QStringList{"backgroundWallpaper", "borderWallpaper", "xRayColorMadnessOn",
                                                      "xRayColorMadnessOff", "pulsateOnGamePlay", "yourEntryCm_2",
                                                      "borderLeft", "matchThisCm"};
    }
    void panelIndicatorsShow()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(QStringList, some);
        auto w = openedMenu();
        QSet<QString> seen;
        const QString complaint = walkPanels(w.get(), [&](const QImage &window) {
            for (const auto &control : inView(w.get(), kind)) {
                const QRect area =
                    indicatorArea(static_cast<QAbstractButton *>(control.first), control.second.topLeft());
                // A shield or a picture may lie over it.
                if (w->childAt(area.center()) != control.first)
                    continue;
                seen.insert(control.first->objectName());
                if (!face::outlined(window, area))
                    return control.first->objectName();
            }
            return QString();
        });
        QCOMPARE(complaint, QString());
        for (const QString &name : some)
            QVERIFY2(seen.contains(name), qPrintable(name));
        QCOMPARE(seen.size(), count);
    }

    // Closing the Color Madness panel takes the bridges off the keyboard.
    void closingColorMadnessDropsBridges()
    {
        auto w = openedMenu();
        w->ui->menuColorMadness->click();
        w->ui->bridgeTop->setChecked(true);
        w->ui->bridgeBottom->setChecked(true);
        w->ui->bridge1->show();
        w->ui->bridge2->show();
        w->ui->menuShadows->click();
        QVERIFY(w->ui->bridge1->isHidden());
        QVERIFY(w->ui->bridge2->isHidden());
        QVERIFY(!w->ui->bridgeTop->isChecked());
        QVERIFY(!w->ui->bridgeBottom->isChecked());
    }

    // Closing the Game Play panel puts the shield back, also while the frame
    // itself is closed.
    void closingGamePlayRestoresShield()
    {
        auto w = openedMenu();
        w->ui->menuGamePlay->click();
        QVERIFY(w->ui->optionsShield->isHidden());
        w->hideGamePlay();
        QVERIFY(!w->ui->optionsShield->isHidden());
        w->hideGamePlay();
        QVERIFY(!w->ui->optionsShield->isHidden());
        QVERIFY(!w->gamePlayPanelOpen);
    }

    // The clean-up takes the focus from the font boxes and the border-width
    // spin boxes, and from nothing else.
    void clearFocusEverywhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cleared");
        for (const char *n : {"fontComboBoxEnglish", "fontComboBoxUppercase", "fontComboBoxLowercase", "spinBox1",
                              "spinBox2", "spinBox3", "spinBox4", "spinBox5", "spinBox8", "spinBox27"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char *n : {"start", "sliderBorderWidth1", "hoSlider27", "menuFonts"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }

    void clearFocusEverywhere()
    {
        QFETCH(QString, name);
        QFETCH(bool, cleared);
        auto w = th::makeMainWindow();
        QWidget *x = th::find<QWidget>(w->centralWidget(), name);
        // As an open panel has them: shown and enabled.
        x->setEnabled(true);
        x->show();
        x->setFocus();
        QWidget *holder = w->focusWidget();
        QVERIFY(holder == x || x->isAncestorOf(holder));
        w->clearFocusEverywhere();
        if (cleared)
            QVERIFY(!w->focusWidget());
        else
            QCOMPARE(w->focusWidget(), holder);
    }
};

STROVIC_TEST_MAIN(TestOptionsPanels)
#include "tst_options_panels.moc"
