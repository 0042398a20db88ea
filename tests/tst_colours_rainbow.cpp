// The rainbow targets: a click on a rainbow radio (or a press on a rainbow
// swatch) leaves that radio the only checked one, turns its surface's
// rainbow mode on and readies the brush's dialog; while a rainbow dialog is
// open, the pointer entering key A paints the chosen surface of that key.

#include "form_lookup.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QColorDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace {

const QStringList kRadios{"rainbowBorder", "rainbowBackground", "rainbowEnglish", "rainbowLowercase",
                          "rainbowUppercase"};

QRadioButton *radio(quorvane &w, const QString &name)
{
    return static_cast<QRadioButton *>(strovic::formWidget(*w.ui, name.toLatin1().constData()));
}

QString sheetOf(quorvane &w, const char *name)
{
    QWidget *found = strovic::formWidget(*w.ui, name);
    if (!found)
        QTest::qFail(name, __FILE__, __LINE__);
    return found ? found->styleSheet() : QString();
}

// The five modes as "flag/text" in the order of kRadios.
QStringList modes(const quorvane &w)
{
    auto mode = [](bool on, const QString &text) { return QString(on ? "on/" : "off/") + text; };
    return {mode(w.rainbowBorderOn, w.rainbowBorderOnText), mode(w.rainbowBackgroundOn, w.rainbowBackgroundOnText),
            mode(w.rainbowEnglishOn, w.rainbowEnglishOnText), mode(w.rainbowLowercaseOn, w.rainbowLowercaseOnText),
            mode(w.rainbowUppercaseOn, w.rainbowUppercaseOnText)};
}

const QStringList kAllOff{"off/0", "off/0", "off/0", "off/0", "off/0"};

QStringList onlyMode(int index)
{
    QStringList all = kAllOff;
    all[index] = QStringLiteral("on/1");
    return all;
}

QStringList checkedRadios(quorvane &w)
{
    QStringList checked;
    for (const QString &name : kRadios)
        if (radio(w, name)->isChecked())
            checked << name;
    return checked;
}

void pressOver(quorvane &w, const char *label)
{
    th::pressAt(&w, strovic::formWidget(*w.ui, label));
}

// The number of connections of `signal` of `sender`; receivers() is
// protected, its pointer is not.
struct ReceiverCount : QObject {
    static int of(const QObject &sender, const char *signal)
    {
        return (sender.*(&ReceiverCount::receivers))(signal);
    }
};

void enterKeyA(quorvane &w)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(strovic::formWidget(*w.ui, "shield1"), &event);
}

} // namespace

class TestColoursRainbow : public QObject
{
    Q_OBJECT

private slots:
    // Clicking a radio runs its target: its radio alone stays checked, its
    // mode comes on with the text "1", dialog 23 gets its title and the
    // letter targets put it at their place.
    void clickedRadioChoosesItsTarget_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("place"); // (-1, -1): left where it was
        QTest::newRow("border") << 0 << "Rainbow Border / Gradient 1" << QPoint(-1, -1);
        QTest::newRow("background") << 1 << "Rainbow Background / Gradient 1" << QPoint(-1, -1);
        QTest::newRow("english") << 2 << "Rainbow English" << QPoint(22, 24);
        QTest::newRow("lowercase") << 3 << "Rainbow Lowercase" << QPoint(978, 24);
        QTest::newRow("uppercase") << 4 << "Rainbow Uppercase" << QPoint(978, 24);
    }

    void clickedRadioChoosesItsTarget()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QPoint, place);
        auto w = th::makeMainWindow();
        QColorDialog &dialog = w->colorDialogs[22];
        dialog.move(300, 400);
        const QString untitled24 = w->colorDialogs[23].windowTitle();
        QCOMPARE(modes(*w), kAllOff);
        radio(*w, kRadios[which])->click();
        QCOMPARE(checkedRadios(*w), QStringList{kRadios[which]});
        QCOMPARE(modes(*w), onlyMode(which));
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.pos(), place.x() < 0 ? QPoint(300, 400) : place);
        QVERIFY(dialog.isVisible());
        QVERIFY(w->rainbowPickerOpen);
        QCOMPARE(w->colorDialogs[23].windowTitle(), untitled24);
        QVERIFY(!w->colorDialogs[23].isVisible());
    }

    // No target turns another mode off.
    void modesAddUp()
    {
        auto w = th::makeMainWindow();
        radio(*w, "rainbowBackground")->click();
        radio(*w, "rainbowEnglish")->click();
        radio(*w, "rainbowBorder")->click();
        QCOMPARE(modes(*w), (QStringList{"on/1", "on/1", "on/1", "off/0", "off/0"}));
        QCOMPARE(checkedRadios(*w), QStringList{"rainbowBorder"});
    }

    // The border and background targets put the brush's remembered type and
    // stop of that surface on its sliders; the letter targets leave them.
    void brushSlidersFollowTheSurface_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stop");
        QTest::newRow("border") << "rainbowBorder_function" << 3 << 7;
        QTest::newRow("border, gradient dialog") << "rainbowBorderGradient_function" << 3 << 7;
        QTest::newRow("background") << "rainbowBackground" << 2 << 9;
        QTest::newRow("background, gradient dialog") << "rainbowBackgroundGradient" << 2 << 9;
        QTest::newRow("english") << "rainbowEnglish" << 1 << 5;
        QTest::newRow("lowercase") << "rainbowLowercase" << 1 << 5;
        QTest::newRow("uppercase") << "rainbowUppercase" << 1 << 5;
    }

    void brushSlidersFollowTheSurface()
    {
        QFETCH(QString, slot);
        QFETCH(int, type);
        QFETCH(int, stop);
        auto w = th::makeMainWindow();
        w->rainbowColours.border.type = 3;
        w->rainbowColours.border.stopSlider = 7;
        w->rainbowColours.bg.type = 2;
        w->rainbowColours.bg.stopSlider = 9;
        QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData()));
        QCOMPARE(w->ui->hoSlider8->value(), type);
        QCOMPARE(w->ui->slider8->value(), stop);
    }

    // The slots of the gradient swatch choose the same surfaces, leave
    // dialog 23 alone and open dialog 24, titled after the surface.
    void gradientTargets()
    {
        auto w = th::makeMainWindow();
        const QString untitled23 = w->colorDialogs[22].windowTitle();
        w->rainbowBorderGradient_function();
        QCOMPARE(checkedRadios(*w), QStringList{"rainbowBorder"});
        QCOMPARE(modes(*w), onlyMode(0));
        QVERIFY(w->colorDialogs[23].isVisible());
        QCOMPARE(w->colorDialogs[23].windowTitle(), QStringLiteral("Rainbow Border Gradient 2"));
        w->rainbowBackgroundGradient();
        QCOMPARE(checkedRadios(*w), QStringList{"rainbowBackground"});
        QCOMPARE(modes(*w), (QStringList{"on/1", "on/1", "off/0", "off/0", "off/0"}));
        QCOMPARE(w->colorDialogs[23].windowTitle(), QStringLiteral("Rainbow Background Gradient 2"));
        QCOMPARE(w->colorDialogs[22].windowTitle(), untitled23);
        QVERIFY(!w->colorDialogs[22].isVisible());
    }

    // However often the learner clicks a rainbow target, the rainbow
    // dialogs' accept signals keep the connections one click left.
    void repeatedClicksAddNoConnections()
    {
        auto w = th::makeMainWindow();
        const char *accepted = SIGNAL(accepted());
        w->rainbowEnglish();
        w->rainbowBackgroundGradient();
        const int once23 = ReceiverCount::of(w->colorDialogs[22], accepted);
        const int once24 = ReceiverCount::of(w->colorDialogs[23], accepted);
        for (int i = 0; i < 100; ++i) {
            radio(*w, kRadios[i % kRadios.size()])->click();
            w->rainbowBackgroundGradient();
            w->rainbowBorderGradient_function();
        }
        QCOMPARE(ReceiverCount::of(w->colorDialogs[22], accepted), once23);
        QCOMPARE(ReceiverCount::of(w->colorDialogs[23], accepted), once24);
    }

    // A press on the brush swatches runs the target of the checked
    // background or border radio; with a letter target it does nothing.
    void swatchesFollowTheCheckedRadio_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("title23");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("colour, background") << "rainbowBackground" << "colorPickerRainbowBg"
                                            << "Rainbow Background / Gradient 1" << onlyMode(1);
        QTest::newRow("colour, border") << "rainbowBorder" << "colorPickerRainbowBg"
                                        << "Rainbow Border / Gradient 1" << onlyMode(0);
        QTest::newRow("gradient, background") << "rainbowBackground" << "colorPickerGradBottom8" << "" << onlyMode(1);
        QTest::newRow("gradient, border") << "rainbowBorder" << "colorPickerGradBottom8" << "" << onlyMode(0);
        for (const char *letters : {"rainbowEnglish", "rainbowLowercase", "rainbowUppercase"}) {
            QTest::addRow("colour, %s", letters) << letters << "colorPickerRainbowBg" << "" << kAllOff;
            QTest::addRow("gradient, %s", letters) << letters << "colorPickerGradBottom8" << "" << kAllOff;
        }
    }

    void swatchesFollowTheCheckedRadio()
    {
        QFETCH(QString, checked);
        QFETCH(QString, swatch);
        QFETCH(QString, title23);
        QFETCH(QStringList, after);
        auto w = th::makeMainWindow();
        if (title23.isEmpty())
            title23 = w->colorDialogs[22].windowTitle(); // left as it was
        radio(*w, checked)->setChecked(true);
        pressOver(*w, swatch.toLatin1().constData());
        QCOMPARE(modes(*w), after);
        QCOMPARE(checkedRadios(*w), QStringList{checked});
        QCOMPARE(w->colorDialogs[22].windowTitle(), title23);
    }

    // Entering key A while a rainbow dialog is open paints the surface of
    // the target chosen by its radio: the key's entry of the per-key array
    // and the labels that show it.
    void hoverPaintsTheChosenSurface_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("sheet");
        const QString plainBg = QStringLiteral(
            "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");
        QTest::newRow("background")
            << "rainbowBackground" << "background" << "background-color: red;"
            << QStringList{"bg1", "r22bg", "r55bg"} << "border-radius: 10px;background-color: red;";
        QTest::newRow("border") << "rainbowBorder" << "border" << "border: 2px solid green;" << QStringList{"bg1"}
                                << "border-radius: 10px;" + plainBg + "border: 2px solid green;";
        QTest::newRow("english") << "rainbowEnglish" << "english" << "color: red;" << QStringList{"r1_3"}
                                 << "color: red;font-family: Calibri;";
        QTest::newRow("lowercase") << "rainbowLowercase" << "lowercase" << "color: navy;"
                                   << QStringList{"r22_2", "r22"} << "color: navy;";
        QTest::newRow("uppercase") << "rainbowUppercase" << "uppercase" << "color: teal;"
                                   << QStringList{"r55_2", "r55"} << "color: teal;font-family: Arial Unicode MS;";
    }

    void hoverPaintsTheChosenSurface()
    {
        QFETCH(QString, target);
        QFETCH(QString, array);
        QFETCH(QString, entry);
        QFETCH(QStringList, labels);
        QFETCH(QString, sheet);
        auto w = th::makeMainWindow();
        radio(*w, target)->click();
        // The brush as the dialog's live handler leaves it.
        w->rainbowColours.bg.sheet = QStringLiteral("background-color: red;");
        w->rainbowColours.border.sheet = QStringLiteral("border: 2px solid green;");
        w->englishTextStyle = QStringLiteral("color: red;");
        w->lowercaseTextStyle = QStringLiteral("color: navy;");
        w->uppercaseTextStyle = QStringLiteral("color: teal;");
        w->rainbowPickerOpen = true;
        enterKeyA(*w);
        const QString painted = array == "background" ? w->rainbowKeyBgSheets[0]
                                : array == "border"   ? w->rainbowKeyBorderSheets[0]
                                : array == "english"  ? w->rainbowEnglishTextStyles[0]
                                : array == "lowercase" ? w->rainbowLetterTextStyles[21]
                                                       : w->rainbowLetterTextStyles[54];
        QCOMPARE(painted, entry);
        for (const QString &label : labels)
            QCOMPARE(sheetOf(*w, label.toLatin1().constData()), sheet);
    }
};

STROVIC_TEST_MAIN(TestColoursRainbow)
#include "tst_colours_rainbow.moc"
