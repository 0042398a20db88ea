// The colour swatches, the colour dialogs and the presets in the real
// program, with real pointer clicks, drags and key presses: a click on a
// swatch opens its colour dialog with its title at its place, and with that
// dialog open the window still takes the next click, which opens another;
// pointing in the dialog's colour field restyles the keys while the button
// is held, and Escape puts back exactly what was there, and only what that
// dialog's pointing did; the colour and shadow presets leave the keys,
// legends and swatches with their looks.

#include "../preset_looks.h"
#include "e2e.h"
#include "harness.h"

#include <QColor>
#include <QHash>
#include <QTest>

namespace {

// The titles of the colour dialogs on the screen, sorted.
QStringList shownDialogTitles(e2e::Session &s)
{
    QStringList titles;
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.className == QLatin1String("QColorDialog") && w.visible)
            titles << w.text;
    titles.sort();
    return titles;
}

QRect shownDialogGeometry(e2e::Session &s, const QString &title)
{
    for (const e2e::WidgetInfo &w : s.tree())
        if (w.className == QLatin1String("QColorDialog") && w.visible && w.text == title)
            return w.geometry;
    return QRect();
}

// The widget at `path` (from the dialog down, e.g.
// "QColorDialog/QColorPicker") inside the shown colour dialog titled
// `title`, from one reading of the tree. The thirty dialogs share their
// paths; the tree lists each window's widgets right after the window.
e2e::WidgetInfo dialogPart(const QList<e2e::WidgetInfo> &tree, const QString &title, const QString &path)
{
    bool inside = false;
    for (const e2e::WidgetInfo &w : tree) {
        if (!w.path.contains(QLatin1Char('/')))
            inside = w.className == QLatin1String("QColorDialog") && w.visible && w.text == title;
        else if (inside && w.path == path)
            return w;
    }
    return {};
}

// The colour the dialog shows in its own "HTML" field, e.g. "#b12ffd".
QString dialogColour(e2e::Session &s, const QString &title)
{
    return dialogPart(s.tree(), title, QStringLiteral("QColorDialog/QColorShower/QLineEdit")).text;
}

// The 54 key backgrounds: the character keys, then the special keys.
QStringList keyBackgroundNames()
{
    QStringList names;
    for (int n = 1; n <= 47; ++n)
        names << QStringLiteral("bg%1").arg(n);
    names << QStringLiteral("bgCapsLock") << QStringLiteral("bgSpacebar") << QStringLiteral("bgEnter")
          << QStringLiteral("bgShiftRight") << QStringLiteral("bgShiftLeft") << QStringLiteral("bgBackSpace")
          << QStringLiteral("bgTab");
    return names;
}

// The style sheets of the main window's widgets `names`, from one reading.
QStringList sheetsOf(e2e::Session &s, const QStringList &names)
{
    const QList<e2e::WidgetInfo> tree = s.tree();
    QStringList sheets;
    for (const QString &name : names)
        sheets << e2e::mainWindowWidget(tree, name).styleSheet;
    return sheets;
}

QStringList repeated(const QString &sheet, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << sheet;
    return list;
}

// A resting key's sheet while the key background is one colour, given in
// the rgba form the live handler writes.
QString oneColourKey(const QString &html)
{
    const QColor c(html);
    const QString rgba = QStringLiteral("rgba(%1, %2, %3, 255 ) ").arg(c.red()).arg(c.green()).arg(c.blue());
    return QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                          "stop: 0 %1, stop: .5  %1);")
        .arg(rgba);
}

// `area` of the screen once it has stopped changing: two reads in a row
// are the same.
QImage settledShot(e2e::Session &s, const QRect &area)
{
    QImage previous;
    QImage current;
    const bool settled = s.waitUntil(QStringLiteral("the screen to settle"), [&](QString &seen) {
        current = s.screenshot().copy(area);
        const bool same = !current.isNull() && current == previous;
        previous = current;
        seen = QString::number(qHashBits(current.constBits(), size_t(current.sizeInBytes())));
        return same;
    });
    return settled ? current : QImage();
}

// The share of `image`'s pixels that have exactly the colour `html`.
double shareOf(const QImage &image, const QString &html)
{
    const QRgb wanted = QColor(html).rgb();
    qint64 same = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            same += image.pixel(x, y) == wanted;
    return image.isNull() ? 0.0 : double(same) / (qint64(image.width()) * image.height());
}

bool pointer(e2e::Session &s, const QStringList &steps)
{
    return s.xdotool(steps);
}

QStringList pressAt(const QPoint &p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("mousedown"),
            QStringLiteral("1")};
}

// Opens the main window, the options menu and the colour panel; true once
// the panel's first page with its swatches shows.
bool openColourPanel(e2e::Session &s)
{
    QPoint origin;
    if (!s.openMainWindow(&origin) || !e2e::clickWhenShown(s, QStringLiteral("options")))
        return false;
    const QPoint menuIn = origin + QPoint(1070, 0);
    if (!s.waitUntil(QStringLiteral("the options menu to slide in"), [&](QString &seen) {
            const QPoint at = e2e::named(s, QStringLiteral("tableOfContents")).geometry.topLeft();
            seen = e2e::describe(at);
            return at == menuIn;
        }))
        return false;
    return e2e::clickWhenShown(s, QStringLiteral("menuColorMadness"))
        && s.waitUntil(QStringLiteral("the colour panel to open"), [&](QString &seen) {
               seen = e2e::textOf(s, QStringLiteral("menuColorMadness"));
               return seen == QLatin1String("Close") && e2e::named(s, QStringLiteral("colorPickerBg")).visible;
           });
}

// Presses Escape in the shown dialog titled `title`.
bool escapeFrom(e2e::Session &s, const QString &title)
{
    return e2e::focusWindow(s, QLatin1Char('^') + title + QLatin1Char('$')) && s.key(QStringLiteral("Escape"));
}

// Clicks at the top of the brightness strip of the dialog titled `title`
// (a dialog that starts at black shows black for every hue), then presses
// in its colour field, and returns the colour the dialog shows after each.
QString pointAtColour(e2e::Session &s, const QString &title, const QPointF &inField)
{
    const QList<e2e::WidgetInfo> tree = s.tree();
    const QRect field = dialogPart(tree, title, QStringLiteral("QColorDialog/QColorPicker")).geometry;
    const QRect brightness = dialogPart(tree, title, QStringLiteral("QColorDialog/QColorLuminancePicker")).geometry;
    if (field.isEmpty() || brightness.isEmpty())
        return QString();
    QString shown = dialogColour(s, title);
    if (!pointer(s, pressAt({brightness.center().x(), brightness.top() + 6}) << QStringLiteral("mouseup")
                        << QStringLiteral("1")))
        return QString();
    const QPoint at = field.topLeft() + QPoint(int(field.width() * inField.x()), int(field.height() * inField.y()));
    QString previous = shown;
    if (!s.waitUntil(QStringLiteral("the dialog to take the brightness"), [&](QString &seen) {
            seen = dialogColour(s, title);
            return seen != previous;
        }))
        return QString();
    previous = dialogColour(s, title);
    if (!pointer(s, pressAt(at) << QStringLiteral("mouseup") << QStringLiteral("1")))
        return QString();
    if (!s.waitUntil(QStringLiteral("the dialog to take the colour under the pointer"), [&](QString &seen) {
            seen = shown = dialogColour(s, title);
            return seen != previous;
        }))
        return QString();
    return shown;
}

// The button of the shown dialog titled `title` that reads `text`.
QRect dialogButton(e2e::Session &s, const QString &title, const QString &text)
{
    bool inside = false;
    for (const e2e::WidgetInfo &w : s.tree()) {
        if (!w.path.contains(QLatin1Char('/')))
            inside = w.className == QLatin1String("QColorDialog") && w.visible && w.text == title;
        else if (inside && w.path == QLatin1String("QColorDialog/QDialogButtonBox/QPushButton") && w.text == text)
            return w.geometry;
    }
    return QRect();
}

QString rgbaOf(const QString &html)
{
    const QColor c(html);
    return QStringLiteral("rgba(%1, %2, %3, 255 ) ").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The main window on screen, at `origin`, with the options' shadow panel
// open; empty when it is, else what stalled.
QString openShadowsPanel(e2e::Session &s, QPoint *origin)
{
    if (!s.openMainWindow(origin) || !e2e::openOptions(s, *origin))
        return s.stallReport();
    if (!e2e::clickWhenShown(s, QStringLiteral("menuShadows")))
        return QStringLiteral("the Shadows menu could not be clicked\n") + s.stallReport();
    return {};
}

const QString kKeyBackground = QStringLiteral("Key Background");
const QString kKeyGradient = QStringLiteral("Key Background Gradient");

} // namespace

class TestColoursDialogsE2E : public QObject
{
    Q_OBJECT

private slots:
    void swatchesOpenTheirDialogs()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(openColourPanel(s), s.stallReport());

        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("colorPickerBg")));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{kKeyBackground});

        // Another swatch of the page that the open dialog does not cover.
        const QRect open = shownDialogGeometry(s, kKeyBackground);
        const QList<QPair<QString, QString>> others{
            {QStringLiteral("colorPickerGradBottom1"), QStringLiteral("Key Background Gradient")},
            {QStringLiteral("colorPickerE"), QStringLiteral("English Key")},
            {QStringLiteral("colorPickerD"), QStringLiteral("Russian Key")},
        };
        QString next;
        for (const auto &other : others) {
            const e2e::WidgetInfo swatch = e2e::named(s, other.first);
            if (swatch.visible && !swatch.geometry.intersects(open)) {
                QVERIFY(s.click(swatch.geometry));
                next = other.second;
                break;
            }
        }
        QVERIFY2(!next.isEmpty(), "every other swatch lies under the open dialog");
        QStringList both{kKeyBackground, next};
        both.sort();
        E2E_TRY_COMPARE(s, shownDialogTitles(s), both);
        QVERIFY(s.running());
    }

    // Each swatch of the keys' page opens its own dialog, titled, at its own
    // place on the screen (there is no window manager to move it); Escape
    // closes it again.
    void dialogOpensWithItsTitleAtItsPlace()
    {
        struct Case {
            const char *swatch;
            const char *title;
            QPoint at;
        };
        const Case cases[] = {
            {"colorPickerBg", "Key Background", {2, 2}},
            {"colorPickerE", "English Key", {0, 0}},
            {"colorPickerD", "Russian Key", {1000, 0}},
            {"colorPickerGradBottom1", "Key Background Gradient", {998, 2}},
        };
        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(openColourPanel(s), s.stallReport());
        for (const Case &c : cases) {
            const QString title = QString::fromUtf8(c.title);
            QVERIFY(e2e::clickWhenShown(s, QString::fromLatin1(c.swatch)));
            E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{title});
            QCOMPARE(shownDialogGeometry(s, title).topLeft(), c.at);
            QVERIFY(escapeFrom(s, title));
            E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList());
        }
        QVERIFY(s.running());
    }

    // Pressing and dragging in "Key Background"'s colour field restyles all
    // 54 keys with the colour under the pointer while the button is still
    // held; Escape gives the keys their sheets back, and the screen shows
    // them as before.
    void pointingInTheColourFieldRestylesKeysLiveAndEscapeRestores()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(openColourPanel(s), s.stallReport());
        const QStringList keys = keyBackgroundNames();
        const QStringList before = sheetsOf(s, keys);
        const QString resting = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, "
                                               "x2: 0, y2: 1, stop: 0 black, stop: .5  black);");
        // The special keys keep the form's own looks until the keys are
        // restyled.
        QCOMPARE(before.mid(0, 47), repeated(resting, 47));
        const QRect keyA = e2e::named(s, QStringLiteral("bg1")).geometry;
        const QRect spacebar = e2e::named(s, QStringLiteral("bgSpacebar")).geometry;
        QVERIFY(!keyA.isEmpty() && !spacebar.isEmpty());
        const QImage keyBefore = settledShot(s, keyA);
        const QImage spacebarBefore = settledShot(s, spacebar);
        TH_VERIFY2(!keyBefore.isNull() && !spacebarBefore.isNull(), s.stallReport());

        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("colorPickerBg")));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{kKeyBackground});
        const QList<e2e::WidgetInfo> tree = s.tree();
        const QRect field = dialogPart(tree, kKeyBackground, QStringLiteral("QColorDialog/QColorPicker")).geometry;
        const QRect brightness =
            dialogPart(tree, kKeyBackground, QStringLiteral("QColorDialog/QColorLuminancePicker")).geometry;
        QVERIFY2(!field.isEmpty() && !brightness.isEmpty(), "no colour field in the dialog");
        QCOMPARE(dialogColour(s, kKeyBackground), QStringLiteral("#000000"));

        // The dialog starts at black, where every hue is black: the
        // brightness strip is pressed near its top first.
        QVERIFY(pointer(s, pressAt({brightness.center().x(), brightness.top() + 6})
                               << QStringLiteral("mouseup") << QStringLiteral("1")));
        E2E_TRY_VERIFY(s, dialogColour(s, kKeyBackground) != QLatin1String("#000000"));

        // Down in the field, then moved with the button held: the keys
        // follow each colour the dialog shows, before the button is let go.
        const QList<QPoint> points{field.topLeft() + QPoint(field.width() / 4, field.height() / 4),
                                   field.topLeft() + QPoint(field.width() * 3 / 4, field.height() * 2 / 3)};
        QString shown = dialogColour(s, kKeyBackground);
        for (int i = 0; i < points.size(); ++i) {
            const QStringList move{QStringLiteral("mousemove"), QString::number(points[i].x()),
                                   QString::number(points[i].y())};
            QVERIFY(pointer(s, i == 0 ? pressAt(points[i]) : move));
            const QString previous = shown;
            E2E_TRY_VERIFY(s, (shown = dialogColour(s, kKeyBackground)) != previous);
            const QStringList live = repeated(oneColourKey(shown), keys.size());
            E2E_TRY_COMPARE(s, sheetsOf(s, keys), live);
            const QImage keyLive = settledShot(s, keyA);
            QVERIFY2(shareOf(keyLive, shown) > 0.5,
                     qPrintable(QStringLiteral("key A shows little of %1").arg(shown)));
        }
        QVERIFY(pointer(s, {QStringLiteral("mouseup"), QStringLiteral("1")}));

        // The pointer leaves the dialog for a corner of the screen away from
        // the window, so that nothing under it lights up.
        QVERIFY(escapeFrom(s, kKeyBackground));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList());
        QVERIFY(pointer(s, {QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")}));
        // The character keys' sheets come back byte for byte; the special
        // keys, which start with the form's own sheets, come back to the
        // look on the screen.
        E2E_TRY_COMPARE(s, sheetsOf(s, keys.mid(0, 47)), before.mid(0, 47));
        const QImage keyAfter = settledShot(s, keyA);
        TH_VERIFY2(!keyAfter.isNull(), s.stallReport());
        QVERIFY2(keyAfter == keyBefore, "key A looks different after Escape");
        QVERIFY2(settledShot(s, spacebar) == spacebarBefore, "the spacebar looks different after Escape");
        QVERIFY(s.running());
    }

    // Two dialogs of the keys open at once, both pointed at: Cancel of the
    // first takes back its own colour and leaves the second's on the keys,
    // which OK of the second then keeps.
    void cancelOfOneDialogLeavesTheOthersColour()
    {
        e2e::Session s;
        QVERIFY(s.ok());
        QVERIFY2(openColourPanel(s), qPrintable(s.stallReport()));
        const QStringList keys = keyBackgroundNames().mid(0, 47);

        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("colorPickerBg")));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{kKeyBackground});
        const QString background = pointAtColour(s, kKeyBackground, {0.25, 0.25});
        QVERIFY2(!background.isEmpty(), qPrintable(s.stallReport()));
        E2E_TRY_COMPARE(s, sheetsOf(s, keys), repeated(oneColourKey(background), keys.size()));

        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("colorPickerGradBottom1")));
        QStringList both{kKeyBackground, kKeyGradient};
        both.sort();
        E2E_TRY_COMPARE(s, shownDialogTitles(s), both);
        const QString gradient = pointAtColour(s, kKeyGradient, {0.75, 0.6});
        QVERIFY2(!gradient.isEmpty(), qPrintable(s.stallReport()));
        QVERIFY(gradient != background);
        // Each key's sheet carries both dialogs' colours.
        const QString bothColours = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, "
                                                   "y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: .5  %2);")
                                        .arg(rgbaOf(gradient), rgbaOf(background));
        E2E_TRY_COMPARE(s, sheetsOf(s, keys), repeated(bothColours, keys.size()));

        const QRect cancel = dialogButton(s, kKeyBackground, QStringLiteral("Cancel"));
        QVERIFY2(!cancel.isEmpty(), "no Cancel button in the key background dialog");
        QVERIFY(s.click(cancel));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList{kKeyGradient});
        const QString gradientKept = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, "
                                                    "y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: .5  black);")
                                         .arg(rgbaOf(gradient));
        E2E_TRY_COMPARE(s, sheetsOf(s, keys), repeated(gradientKept, keys.size()));

        const QRect ok = dialogButton(s, kKeyGradient, QStringLiteral("OK"));
        QVERIFY2(!ok.isEmpty(), "no OK button in the gradient dialog");
        QVERIFY(s.click(ok));
        E2E_TRY_COMPARE(s, shownDialogTitles(s), QStringList());
        QVERIFY(pointer(s, {QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")}));
        E2E_TRY_COMPARE(s, sheetsOf(s, keys), repeated(gradientKept, keys.size()));
        QVERIFY(s.running());
    }

    // The three colour presets of the "Themes" page, one click each: the
    // keys, their legends and the wallpaper take the preset's look, and the
    // window is photographed.
    void colourPresetsTakeTheirLook()
    {
        const QString radius = QStringLiteral("border-radius: 10px;");
        const QStringList names{"bg1", "bgSpacebar", "r1_3", "r22", "r22bg", "wallpaper"};
        struct Case {
            QString label;
            QString picture;
            QStringList sheets; // in the order of `names`
        };
        const QString plainWallpaper = QStringLiteral("background-color: white; border:none; border-radius: 0px;");
        // The keys, legends and wallpaper in the preset's look
        // (preset_looks.h); the ABC bar cells take the keys' border with
        // preset 3 alone.
        const auto presetCase = [&](int preset) {
            const presetLooks::Look &look = presetLooks::colourPreset(preset);
            const QString key = radius + look.keyBackground + look.keyBorder;
            const QString cell = radius + look.keyBackground + (preset == 3 ? look.keyBorder : QString());
            return Case{QString::fromLatin1(look.label),
                        QStringLiteral("colour-preset-%1.png").arg(preset),
                        {key, key, "background-color: transparent;" + look.english + "font-family: Calibri;",
                         look.russian + "font-family: Arial Unicode MS;", cell,
                         look.wallpaper.isEmpty() ? plainWallpaper : look.wallpaper}};
        };
        const Case cases[] = {presetCase(1), presetCase(2), presetCase(3)};

        e2e::Session s;
        QVERIFY(s.ok());
        TH_VERIFY2(openColourPanel(s), s.stallReport());
        QCOMPARE(e2e::named(s, QStringLiteral("wallpaper")).styleSheet, plainWallpaper);
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("labelTab10")));
        E2E_TRY_VERIFY(s, e2e::named(s, QStringLiteral("theme1")).visible);
        const QRect window = s.widget(e2e::kMainCentral).geometry;
        const QRect keyA = e2e::named(s, QStringLiteral("bg1")).geometry;
        QImage keyShown = settledShot(s, keyA);
        for (const Case &c : cases) {
            QVERIFY(e2e::clickWhenShown(s, c.label));
            E2E_TRY_COMPARE(s, sheetsOf(s, names), c.sheets);
            const QImage key = settledShot(s, keyA);
            QVERIFY2(!key.isNull() && key != keyShown, qPrintable(c.label + " left key A as it looked"));
            keyShown = key;
            const QImage shot = settledShot(s, window);
            TH_VERIFY2(!shot.isNull(), s.stallReport());
            QVERIFY(shot.save(s.home() + QLatin1Char('/') + c.picture));
        }
        QVERIFY(s.running());
    }

    // The four shadow presets of the Shadows panel, one click each: keys,
    // legends and the keys' and legends' shadow swatches take the preset's
    // look; where the keys are one colour, the screen shows it.
    void shadowPresetsTakeTheirLook()
    {
        const QStringList names{"bg1",
                                "bgSpacebar",
                                "r1_3",
                                "r22",
                                "textShadowEnglishBgDisplay",
                                "textShadowEnglishBgDisplay_2",
                                "textShadowEnglishDisplay"};
        struct Case {
            QString label;
            QString picture;
            QString keyColour; // empty where the key is a gradient
            QStringList sheets; // in the order of `names`
        };
        const QString radius = QStringLiteral("border-radius: 10px;");
        const QString radial2 = QStringLiteral("background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
                                               "fx:0.5, fy:0.5, stop : 0 #aa0000, stop: 1  black);");
        const QString radial4 = QStringLiteral("background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
                                               "fx:0.5, fy:0.5, stop : 0 #00d3d3, stop: 0  #00d3d3);");
        const QString none = QStringLiteral("border: none;");
        const Case cases[] = {
            {"shadowTheme1", "shadow-preset-1.png", "#ffff00",
             {radius + "background-color: #ffff00;" + none, radius + "background-color: #ffff00;" + none,
              "background-color: transparent;color: #aa0000;font-family: Calibri;",
              "color: #aa0000;font-family: Arial Unicode MS;", "background-color: #aa0000;",
              "background-color: #aa0000;", "background-color: #484848;"}},
            {"shadowTheme2", "shadow-preset-2.png", "",
             {radius + radial2 + none, radius + radial2 + none,
              "background-color: transparent;color: black;font-family: Calibri;",
              "color: black;font-family: Arial Unicode MS;", "background-color: #aa0000;",
              "background-color: #aa0000;", "background-color: #aa0000;"}},
            {"shadowTheme3", "shadow-preset-3.png", "#000000",
             {radius + "background-color: black;" + none, radius + "background-color: black;" + none,
              "background-color: transparent;color: white;font-family: Calibri;",
              "color: white;font-family: Arial Unicode MS;", "background-color: white;", "background-color: black;",
              "background-color: #484848;"}},
            {"shadowTheme4", "shadow-preset-4.png", "#00d3d3",
             {radius + radial4 + none, radius + radial4 + none,
              "background-color: transparent;color: #00d3d3;font-family: Calibri;",
              "color: #00d3d3;font-family: Arial Unicode MS;", "background-color: #e60000;",
              "background-color: #e60000;", "background-color: #e60000;"}},
        };

        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        const QString stalled = openShadowsPanel(s, &origin);
        TH_VERIFY2(stalled.isEmpty(), stalled);
        E2E_TRY_COMPARE(s, e2e::textOf(s, QStringLiteral("menuShadows")), QStringLiteral("Close"));
        E2E_TRY_VERIFY(s, e2e::named(s, QStringLiteral("shadowTheme4")).visible);
        const QRect window = s.widget(e2e::kMainCentral).geometry;
        const QRect keyA = e2e::named(s, QStringLiteral("bg1")).geometry;
        for (const Case &c : cases) {
            QVERIFY(e2e::clickWhenShown(s, c.label));
            E2E_TRY_COMPARE(s, sheetsOf(s, names), c.sheets);
            if (!c.keyColour.isEmpty()) {
                const QImage key = settledShot(s, keyA);
                QVERIFY2(shareOf(key, c.keyColour) > 0.5,
                         qPrintable(QStringLiteral("%1: key A shows little of %2").arg(c.label, c.keyColour)));
            }
            const QImage shot = settledShot(s, window);
            TH_VERIFY2(!shot.isNull(), s.stallReport());
            QVERIFY(shot.save(s.home() + QLatin1Char('/') + c.picture));
        }
        QVERIFY(s.running());
    }

    // Shadow preset 3 gives the keys black backgrounds under drop shadows
    // and the legends white captions; a game started restyles every legend
    // at once, and the repaint of its neighbours reaches the Enter key's
    // shadow. The key's caption stays on the screen, also once the window
    // has been taken off the screen and put back (which shows what the
    // window last drew, nothing drawn anew).
    void enterKeyKeepsItsCaptionThroughStopAndStart()
    {
        const QString captionSheet = QStringLiteral("background-color: transparent;color: white;font-family: Calibri;");
        // The caption "Enter" in white on the black key: how many of the
        // key's pixels are near white.
        const auto whitePixels = [](const QImage &key) {
            int white = 0;
            for (int y = 0; y < key.height(); ++y)
                for (int x = 0; x < key.width(); ++x) {
                    const QColor c = key.pixelColor(x, y);
                    white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
                }
            return white;
        };
        e2e::Session s;
        QVERIFY(s.ok());
        QPoint origin;
        const QString stalled = openShadowsPanel(s, &origin);
        TH_VERIFY2(stalled.isEmpty(), stalled);
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("shadowTheme3")));
        E2E_TRY_COMPARE(s, e2e::named(s, QStringLiteral("labelEnter")).styleSheet, captionSheet);
        // The close button hangs past the window's right edge: clicked on
        // its left part, which the screen shows.
        const e2e::WidgetInfo closeX = e2e::named(s, QStringLiteral("closeX"));
        QVERIFY(closeX.visible);
        QVERIFY(s.click(closeX.geometry.x() + 20, closeX.geometry.y() + 33));
        E2E_TRY_COMPARE(s, e2e::named(s, QStringLiteral("tableOfContents")).geometry.topLeft(), origin + QPoint(1215, 0));
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("stop")));
        const QRect enter = e2e::named(s, QStringLiteral("labelEnter")).geometry;
        const int afterStop = whitePixels(settledShot(s, enter));
        QVERIFY2(afterStop > 20, qPrintable(QStringLiteral("after Stop the Enter key shows %1 white pixels").arg(afterStop)));
        QVERIFY(e2e::clickWhenShown(s, QStringLiteral("start")));
        // A game started gives the hint button its blue caption.
        E2E_TRY_COMPARE(s, e2e::named(s, QStringLiteral("hint")).styleSheet, QStringLiteral(" color: blue;  "));
        const QImage started = settledShot(s, enter);
        QVERIFY2(whitePixels(started) == afterStop,
                 qPrintable(QStringLiteral("after Start the Enter key shows %1 white pixels, %2 after Stop; kept in %3")
                                .arg(whitePixels(started))
                                .arg(afterStop)
                                .arg(s.keep(QStringLiteral("enter-after-start"), started))));

        const QStringList windows = s.windows(e2e::kMainWindowTitlePattern);
        QCOMPARE(windows.size(), 1);
        QVERIFY(s.xdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), windows.first()}));
        QVERIFY(s.xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), windows.first()}));
        const QImage mappedAgain = settledShot(s, enter);
        QVERIFY2(whitePixels(mappedAgain) == afterStop,
                 qPrintable(QStringLiteral("mapped again, the Enter key shows %1 white pixels; kept in %2")
                                .arg(whitePixels(mappedAgain))
                                .arg(s.keep(QStringLiteral("enter-mapped-again"), mappedAgain))));
        QVERIFY(s.running());
    }
};

STROVIC_TEST_MAIN(TestColoursDialogsE2E)
#include "tst_colours_dialogs_e2e.moc"
