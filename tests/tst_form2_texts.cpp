// Texts and tool tips of the options menu and its panels as the form sets
// them: exact blanks, line breaks, repeated captions and the rich tool tips.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <memory>

// One window, built once, serves every slot. The slots only read texts, tool tips and pixmaps, so
// no slot leaves a change behind that a later slot would see.
class TestForm2Texts : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Holds pointers to widgets owned by window, so ui is valid only after initTestCase and only
    // while window exists.
    Ui::quorvane ui;

    QString textOf(const QString &name)
    {
        // Looks the widget up by object name under the window. The marker string is passed as the
        // fallback; no row in any table expects that string, so whenever shownText returns it, the
        // comparison fails.
        return formtest::shownText(th::find<QWidget>(window.get(), name), QStringLiteral("<no text property>"));
    }

private slots:
    // Runs once before any test slot, so every data row reads the same freshly set-up form.
    void initTestCase()
    {
        window = std::make_unique<QMainWindow>();
        ui.setupUi(window.get());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Names are plain ASCII and are read as Latin-1. Texts are read as UTF-8 because some of
        // them hold Cyrillic letters such as Ф and ф.
        const struct { const char *name; const char *text; } rows[] = {
            // blanks at the edges
            {"labelTab1", "  Keys"}, {"labelTab2", "  Keypress"}, {"labelTab3", "  Mouseover"},
            {"labelTab4", "  Highlight"}, {"labelTab5", "  ABC Bar"}, {"labelTab6", "  Wallpaper"},
            {"labelTab7", "  Paint"}, {"labelTab8", "  Instructions"}, {"labelTab9", "  Save / Open"},
            {"labelTab10", "  Themes"},
            {"radioSwirl", "Swirl "}, {"grad60", " Off"}, {"grad70", " Off"}, {"openImageFinished", "Add "},
            {"openAudioPulse", "Add"}, {"openAudio", "Add"}, {"openImageMain", "Add"},
            {"tnFadeExample", " A    Ф "}, {"tnFadeExample_2", "ф "},
            {"linePosition1English", " A"}, {"linePosition2English", " A"},
            {"linePosition1Lowercase", "ф "}, {"linePosition2Uppercase", "Ф "},
            // line breaks and inner blanks
            {"closeX", "Close\nAdvanced\nOptions"},
            {"label_367", "Target\n    to \nAffect"}, {"label_318", "Target\n    to \nAffect"},
            {"label_362", "Gradient\nShape"}, {"label_315", "Gradient\nShape"},
            {"label_363", "Gradient\nWidth"}, {"label_305", "Gradient\nWidth"}, {"label_314", "Border\nWidth"},
            {"label_228", "Warning!\nUnchecking this could\nlead to madness."},
            // the options menu
            {"label_5", "Change colors"}, {"label_12", "Key located effects"}, {"label_217", "Change the fonts"},
            {"frameStrovicKeyboard_17", "Add images"}, {"label_219", "Text / box shadows"},
            {"label_299", "Keypress sounds"}, {"label_250", "Game Play box"},
            {"mustStopGameToAccess", "Must stop game to access"},
            {"optionsText1", "Make a selection"}, {"optionsText2", "Open one will close one"},
            // the names of X-ray states are the other way round from the object names
            {"xRayColorMadnessOn", "Off"}, {"xRayColorMadnessOff", "On"},
            // symbol-font captions: the characters, not the pictures
            {"label_377", "8"}, {"label_106", "8"}, {"middleBottom_4", "`"}, {"label_198", "g"}, {"mouse_5", "f"},
            // scales
            {"label_373", "0"}, {"label_366", "5"}, {"label_364", "10"},
            {"label_301", "0"}, {"label_319", "5"}, {"label_312", "10"},
            {"label_302", "0"}, {"label_313", "5"}, {"label_304", "10"}, {"label_306", "Range: 0-1500"},
            // panels
            {"label_300", "Change font families of the keyboard and ABC bar"}, {"uniFonts", "English"},
            {"label_338", "Russian Uppercase"}, {"label_340", "Russian Lowercase"},
            {"label_221", "After a Key has been located effects."}, {"label_237", "One effect per game."},
            {"label_236", "Fade Out does not work with Random"}, {"label_267", "Add sounds to keypress"},
            {"label_9", "II"}, {"label_131", "Help set Wallpaper with"}, {"label_181", "X-Ray Vision !"},
            {"backgroundWallpaper", "Background"}, {"borderWallpaper", "Border"},
            {"label_339", "Line Position"}, {"label_303", "Swap Gradients"}, {"label_368", "Swap Gradients"},
            {"pushButton_3", "Rotate"}, {"xRayVision", "X-Ray Vision"},
            // texts that are left empty on pictures, swatches and lines
            {"label_15", ""}, {"grad61", ""}, {"grad75", ""}, {"tabShield", ""}, {"radioKeys", ""},
            {"groupBox_7", ""}, {"playBark", ""}, {"cursorImage", ""}, {"labQuack", ""}, {"radioLineMain", ""},
        };
        // Each row is tagged with its object name, so a failing row names the widget directly.
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.text);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The comparison is exact: "  Keys" with its two leading blanks fails against "Keys", and
        // "Close\nAdvanced\nOptions" fails if the breaks become blanks.
        QCOMPARE(textOf(name), text);
    }

    // One caption on several widgets; each widget carries its own copy.
    void repeatedCaptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Tagged by the caption, so a failure shows which caption drifted; the names list says
        // which widgets must carry it.
        QTest::newRow("None") << "None" << QStringList{"radioNone", "finishedNone", "effectNone", "audioNone"};
        QTest::newRow("Normal Size") << "Normal Size" << QStringList{"normalSize", "normalGif", "normalSizeStK"};
        QTest::newRow("Shrink to Fit") << "Shrink to Fit" << QStringList{"setToFit", "setToFitStK"};
        QTest::newRow("Photon") << "Photon" << QStringList{"audioPhoton", "audioPhoton2"};
        QTest::newRow("Keys") << "Keys" << QStringList{"frameStrovicKeyboard_7", "openImageKeys"};
        QTest::newRow("Keypress") << "Keypress" << QStringList{"frameStrovicKeyboard_11", "openImageKeypress"};
        QTest::newRow("Highlight") << "Highlight" << QStringList{"frameStrovicKeyboard_12", "openImageHighlight"};
        QTest::newRow("Mouseover") << "Mouseover" << QStringList{"frameStrovicKeyboard_13", "openImageMouseover"};
        QTest::newRow("Clear") << "Clear" << QStringList{"clearMainImage", "clearStrovicKeyboardImage"};
        QTest::newRow("gif note") << "Note: Not every gif works" << QStringList{"label_230", "label_229"};
        QTest::newRow("wav note") << "WAV format only" << QStringList{"label_272", "label_268"};
        QTest::newRow("transparent") << "transparent" << QStringList{"frameStrovicKeyboard_14", "frameStrovicKeyboard_15"};
        // Each of the seven menu buttons carries its own "Show"; the markers in the next row
        // likewise carry their own "C".
        QTest::newRow("Show") << "Show"
                              << QStringList{"menuColorMadness", "menuStrovicKeyboard", "menuFonts", "menuPhotos",
                                             "menuShadows", "menuAudio", "menuGamePlay"};
        QTest::newRow("C") << "C"
                           << QStringList{"markerCm", "markerStk", "markerFonts", "markerPictures", "markerShadows",
                                          "markerAudio", "markerExtra"};
        QTest::newRow("Gradient 1") << "Gradient 1" << QStringList{"label_370", "label_309"};
        QTest::newRow("Gradient 2") << "Gradient 2" << QStringList{"label_372", "label_316"};
    }
    void repeatedCaptions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // QCOMPARE returns from the slot on the first mismatch, so when one name fails, the names
        // after it in the same row are not checked in that run.
        for (const QString &name : names)
            QCOMPARE(textOf(name), text);
    }

    // The list holds 24 names, among them suffixed ones such as f15_2 and f12_2 to f12_5. Each
    // must read exactly "Fonts", and the loop stops at the first one that does not.
    void collageWords()
    {
        // 24 copies of one word, each in its own face
        const char *names[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
                               "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f15_2", "f12_2", "f12_3",
                               "f12_4", "f12_5"};
        for (const char *n : names)
            QCOMPARE(textOf(QString::fromLatin1(n)), QStringLiteral("Fonts"));
    }

    // Rich tool tips: the form and the words they show.
    void toolTips_data()
    {
        // name is the widget, start is the prefix the tip must begin with, fragments are
        // substrings it must hold anywhere, and visible is what formtest::plainText must make of
        // it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QString>("visible");
        // The rich-text header shared by most tips, cut off just inside the body's style
        // attribute, so that each row can pin its own body style through fragments.
        const QString doc = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                                           "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                                           "p, li { white-space: pre-wrap; }\n</style></head><body style=\"");
        // The body style sets one look, and a span inside overrides it for the words themselves;
        // both are pinned as fragments.
        QTest::newRow("closeX") << "closeX" << doc
                                << QStringList{" font-family:'Chaparral Pro Light'; font-size:14pt; font-weight:24; font-style:italic;",
                                               "<span style=\" font-family:'MS Shell Dlg 2'; font-size:9pt; font-weight:400; font-style:normal;\">Closes Advanced options menu</span>"}
                                << "Closes Advanced options menu";
        // This tip holds nothing but an empty paragraph: the empty paragraph type and a <br />.
        // Its plain text is therefore "".
        QTest::newRow("menuPhotos") << "menuPhotos" << doc
                                    << QStringList{" font-family:'MS Shell Dlg 2'; font-size:9pt; font-weight:400; font-style:normal;",
                                                   "-qt-paragraph-type:empty;", "<br />"}
                                    << "";
        QTest::newRow("colorPickerKeyboard") << "colorPickerKeyboard" << doc
                                             << QStringList{" font-family:'Calibri'; font-weight:400; font-style:normal;"}
                                             << "Keyboard behind keys: color";
        QTest::newRow("colorPickerGradBottom6") << "colorPickerGradBottom6" << doc
                                                << QStringList{"<span style=\" font-size:11pt;\">Gradient bottom color</span>"}
                                                << "Gradient bottom color";
        QTest::newRow("colorPickerD_10") << "colorPickerD_10" << doc
                                         << QStringList{"<span style=\" font-size:11pt;\">Quorvane characters</span>"}
                                         << "Quorvane characters";
        QTest::newRow("colorPickerWallpaper") << "colorPickerWallpaper" << doc
                                              << QStringList{" font-family:'Calibri'; font-size:20px; font-weight:400; font-style:normal;",
                                                             "<span style=\" font-size:9pt;\">Background color and bottom gradient</span>"}
                                              << "Background color and bottom gradient";
        QTest::newRow("colorPickerGradBottom7") << "colorPickerGradBottom7" << doc
                                                << QStringList{"<span style=\" font-size:9pt;\">Top gradient color</span>"}
                                                << "Top gradient color";
        // The fragment ending in "</p>\n<p" pins that the two parts are separate paragraphs. The
        // expected plain text puts a line break between them and straight quotes where the markup
        // has &quot;.
        QTest::newRow("radioKittyWalk") << "radioKittyWalk" << doc
                                        << QStringList{" font-family:'MS Shell Dlg 2'; font-size:8.25pt;",
                                                       "<span style=\" font-size:9pt;\">Centipede cat </span></p>\n<p",
                                                       "<span style=\" font-size:9pt;\">or &quot;Centicat&quot;</span>"}
                                        << "Centipede cat \nor \"Centicat\"";
        // Same visible text as radioKittyWalk, but only the body style and the first words are
        // pinned, not the paragraph markup.
        QTest::newRow("tnKittyWalk") << "tnKittyWalk" << doc
                                     << QStringList{" font-family:'Calibri'; font-weight:400;", "Centipede cat "}
                                     << "Centipede cat \nor \"Centicat\"";
        // Only the close of the single paragraph is pinned; the plain-text twin on radioSheep is
        // checked in plainToolTip.
        QTest::newRow("tnSheep") << "tnSheep" << doc << QStringList{"text-indent:0px;\">Sheep !!!</p>"} << "Sheep !!!";
        // These tips use the short <html><head/> form, so their start differs from doc.
        const struct { const char *name; const char *text; } aligned[] = {
            {"leftTop_2", "Top-Left"}, {"middleTop_2", "Top-Center"}, {"rightTop_2", "Top-Right"},
            {"alignLeft_2", "Middle-Left"}, {"alignCenter_2", "Middle-Center"}, {"alignRight_2", "Middle-Right"},
            {"leftBottom_2", "Bottom-Left"}, {"middleBottom_2", "Bottom-Center"}, {"rightBottom_2", "Bottom-Right"},
        };
        // The single fragment is the whole expected tip. For "Top-Left", %1 turns into
        // "...font-size:8pt;\">Top-Left</span></p></body></html>".
        for (const auto &a : aligned)
            QTest::newRow(a.name) << QString::fromLatin1(a.name) << "<html><head/><body><p>"
                                  << QStringList{QStringLiteral("<html><head/><body><p><span style=\" font-size:8pt;\">%1</span></p></body></html>")
                                                     .arg(QLatin1String(a.text))}
                                  << QString::fromLatin1(a.text);
    }
    void toolTips()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QStringList, fragments);
        QFETCH(QString, visible);
        // On a failed prefix check the whole tip is printed; on a failed fragment check only that
        // fragment is printed.
        const QString tip = th::find<QWidget>(window.get(), name)->toolTip();
        QVERIFY2(tip.startsWith(start), qPrintable(tip));
        // Both tip forms in the table, the long document and the short <html><head/> one, close
        // with this tag.
        QVERIFY(tip.endsWith(QStringLiteral("</body></html>")));
        for (const QString &f : fragments)
            QVERIFY2(tip.contains(f), qPrintable(f));
        QCOMPARE(formtest::plainText(tip), visible);
    }

    void plainToolTip()
    {
        // Compared whole, with no markup: the tip is the bare words, unlike the rich tip on
        // tnSheep.
        QCOMPARE(th::find<QWidget>(window.get(), "radioSheep")->toolTip(), QStringLiteral("Sheep !!!"));
    }

    // Only the widgets named by the tool tip table carry a tip.
    void noToolTip_data()
    {
        // Each row is one widget; its name serves both as the row tag and as the lookup key.
        QTest::addColumn<QString>("name");
        for (const char *n : {"menuColorMadness", "menuStrovicKeyboard", "menuFonts", "menuShadows", "menuAudio",
                              "menuGamePlay", "markerCm", "markerExtra", "labelTab1", "optionsText1", "grad60",
                              "radioSwirl", "openImageKeys", "tnSnow", "playBark"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void noToolTip()
    {
        QFETCH(QString, name);
        // isEmpty() is true for both a null and an empty string, so it makes no difference which
        // of the two the form leaves.
        QVERIFY(th::find<QWidget>(window.get(), name)->toolTip().isEmpty());
    }

    // Setting the empty text on a picture label keeps its picture.
    void emptyTextKeepsPicture()
    {
        // Each label must hold a pixmap while its text stays empty; a form that sets text on one
        // of these labels and thereby drops its picture fails the pixmap check.
        for (const char *n : {"label_15", "colorMadness_17", "colorPickerD_10", "label_378", "label_379",
                              "imgEnglish_5", "colorPickerWallpaper", "label_266", "tnSheep"}) {
            auto *label = th::find<QLabel>(window.get(), QString::fromLatin1(n));
            // The ReturnByValue overload hands back a copy; a null pixmap means the label shows no
            // picture. The object name is the failure message.
            QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), n);
            QVERIFY(label->text().isEmpty());
        }
    }
};

// As in the other files, the moc output for this .cpp's Q_OBJECT class is included last.
STROVIC_TEST_MAIN(TestForm2Texts)
#include "tst_form2_texts.moc"
