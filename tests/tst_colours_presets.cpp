// The three colour presets, applied by a press on their preview labels:
// the members they write, the sliders they move (whose handlers run), a few
// of the labels they restyle, the whole state of the window after each from
// several starting states, and that switching presets builds up nothing.

#include "form_lookup.h"
#include "harness.h"
#include "preset_looks.h"
#include "quorvane.h"
#include "region_looks.h"
#include "themes_kit.h"
#include "ui_quorvane.h"
#include "window_look.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

#include <functional>

namespace {

QString sheetOf(quorvane &w, const char *name)
{
    QWidget *found = strovic::formWidget(*w.ui, name);
    if (!found)
        QTest::qFail(name, __FILE__, __LINE__);
    return found ? found->styleSheet() : QString();
}

void pressPreset(quorvane &w, const char *label)
{
    th::pressAt(&w, strovic::formWidget(*w.ui, label));
}

// ---- The whole state after a preset ----------------------------------------

QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

// Everything a colour preset may change, by what it is: the style sheet,
// value, check state and drop shadow of every widget of the form, every
// member a keyboard or a paint theme stores, the settings a theme load
// restores, and the markers the presets leave for the border radio.
QMap<QString, QString> stateOf(quorvane &w)
{
    QMap<QString, QString> state = ws::windowState(w);
    for (const tk::Named &n : tk::keyboardFormat())
        state.insert(QStringLiteral("member:") + QLatin1String(n.name), n.member(w));
    for (int line = 1; line <= 279; ++line)
        state.insert(QStringLiteral("paint:line%1").arg(line), tk::paintLine(w, line));
    const QList<int> settings = tk::loadedSettings(w);
    for (int i = 0; i < settings.size(); ++i)
        state.insert(QStringLiteral("setting:%1").arg(i), QString::number(settings[i]));
    state.insert("member:theme1BorderPending", w.theme1BorderPending);
    state.insert("member:theme2BorderPending", w.theme2BorderPending);
    state.insert("member:rainbowBorderSheet", w.rainbowColours.border.sheet);
    state.insert("member:wallpaperBgGradType", QString::number(w.wallpaperColours.bg.type));
    state.insert("member:gamePlayBgGradType", QString::number(w.gamePlayColours.bg.type));
    return state;
}

// What of `state` differs from a fresh window's, the values escaped. What a
// preset leaves as a fresh window has it is pinned by the starting states
// that are not fresh.
using Changes = QMap<QString, QString>;

Changes changedFrom(const QMap<QString, QString> &fresh, const QMap<QString, QString> &state)
{
    Changes changes;
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        if (fresh.value(it.key()) != it.value())
            changes.insert(it.key(), escaped(it.value()));
    return changes;
}

struct Action {
    const char *name;
    std::function<void(quorvane &)> run;
    bool record; // the state after it is compared
};

Action preset(const char *label)
{
    return {label, [label](quorvane &w) { pressPreset(w, label); }, true};
}

// The starting states: fresh, after a shadow preset, after another colour
// preset, with the keys' border target chosen (whose next click finishes a
// preset's border), and during a pass with finished marks, the golden
// highlight and the game fields' captions on.
const QList<QPair<const char *, QList<Action>>> &scenarios()
{
    static const QList<QPair<const char *, QList<Action>>> list{
        {"fresh 1", {preset("theme1")}},
        {"fresh 2", {preset("theme2")}},
        {"fresh 3", {preset("theme3")}},
        {"after shadow preset 2",
         {{"shadow preset 2", [](quorvane &w) { w.shadowTh2(); }, false}, preset("theme1"), preset("theme3"),
          preset("theme2")}},
        {"after shadow preset 4",
         {{"shadow preset 4", [](quorvane &w) { w.shadowTh4(); }, false}, preset("theme2"), preset("theme1"),
          preset("theme3")}},
        // The shadow presets' own outcomes, alone and one after another.
        {"shadow preset 1", {{"shadow preset 1", [](quorvane &w) { w.shadowTh1(); }, true}}},
        {"shadow preset 2", {{"shadow preset 2", [](quorvane &w) { w.shadowTh2(); }, true}}},
        {"shadow preset 3", {{"shadow preset 3", [](quorvane &w) { w.shadowTh3(); }, true}}},
        {"shadow preset 4", {{"shadow preset 4", [](quorvane &w) { w.shadowTh4(); }, true}}},
        {"shadow presets in turn",
         {{"shadow preset 3", [](quorvane &w) { w.shadowTh3(); }, true},
          {"shadow preset 1", [](quorvane &w) { w.shadowTh1(); }, true},
          {"shadow preset 4", [](quorvane &w) { w.shadowTh4(); }, true},
          {"shadow preset 2", [](quorvane &w) { w.shadowTh2(); }, true},
          {"shadow preset 3", [](quorvane &w) { w.shadowTh3(); }, true}}},
        {"border target",
         {{"border radio", [](quorvane &w) { w.ui->borderLeft->click(); }, true}, preset("theme1"),
          {"border radio", [](quorvane &w) { w.ui->borderLeft->click(); }, true}, preset("theme3"),
          preset("theme2"), {"border radio", [](quorvane &w) { w.ui->borderLeft->click(); }, true}}},
        {"during a pass",
         {{"marks, highlight, captions",
           [](quorvane &w) {
               w.ui->gamePlayCb->setChecked(true);
               w.ui->matchThisCm->setChecked(true);
               w.ui->rbAll->setChecked(true);
               w.ui->rbForward_2->setChecked(true);
               w.forwardIndex = 5;
               w.correctCount = 3;
               w.goldenHighlightOn = true;
           },
           false},
          preset("theme2"), preset("theme3"), preset("theme1")}},
        {"during a reverse pass",
         {{"reverse marks",
           [](quorvane &w) {
               w.ui->rbConsonants->setChecked(true);
               w.ui->rbReverse_2->setChecked(true);
               w.reverseIndex = 60;
               w.correctCount = 2;
           },
           false},
          preset("theme1"), preset("theme3")}},
    };
    return list;
}

// The changes after every recorded action of every scenario, by
// "scenario / step action".
QMap<QString, Changes> presetStates()
{
    QMap<QString, Changes> sections;
    for (const auto &scenario : scenarios()) {
        auto w = th::makeMainWindow();
        const QMap<QString, QString> fresh = stateOf(*w);
        int step = 0;
        for (const Action &action : scenario.second) {
            action.run(*w);
            ++step;
            if (action.record)
                sections.insert(QStringLiteral("%1 / %2 %3").arg(scenario.first).arg(step).arg(action.name),
                                changedFrom(fresh, stateOf(*w)));
        }
    }
    return sections;
}

// The fixture's form: "# section" opens a section; "= value" gives the
// (escaped) value that the names on the indented lines after it have. A
// name "kind:prefix{1-3,7}suffix" stands for kind:prefix1suffix ..
// kind:prefix3suffix and kind:prefix7suffix.
QMap<QString, Changes> parseStates(const QList<QByteArray> &lines)
{
    QMap<QString, Changes> sections;
    QString section;
    QString value;
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("# "))) {
            section = line.mid(2);
            sections.insert(section, {});
            continue;
        }
        if (line.startsWith(QLatin1String("= "))) {
            value = line.mid(2);
            continue;
        }
        for (const QString &name : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int open = name.indexOf(QLatin1Char('{'));
            if (open < 0) {
                sections[section].insert(name, value);
                continue;
            }
            const int close = name.indexOf(QLatin1Char('}'), open);
            const QString prefix = name.left(open);
            const QString suffix = name.mid(close + 1);
            for (const QString &range : name.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
                const QStringList ends = range.split(QLatin1Char('-'));
                for (int n = ends.first().toInt(); n <= ends.last().toInt(); ++n)
                    sections[section].insert(prefix + QString::number(n) + suffix, value);
            }
        }
    }
    return sections;
}

// The same form written: sections in order; in each the values in order,
// each followed by its names in order, wrapped at 109 characters, the names
// that differ only in their first number folded into one, "r{1-33,67}_2".
QByteArray formatStates(const QMap<QString, Changes> &sections)
{
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        out += "# " + section.key().toUtf8() + '\n';
        QMap<QString, QStringList> namesByValue;
        for (auto e = section.value().cbegin(); e != section.value().cend(); ++e)
            namesByValue[e.value()] << e.key();
        for (auto value = namesByValue.cbegin(); value != namesByValue.cend(); ++value) {
            out += "= " + value.key().toUtf8() + '\n';
            const QStringList names = th::folded(value.value());
            QString line;
            for (const QString &name : qAsConst(names)) {
                if (!line.isEmpty() && line.size() + 1 + name.size() > 109) {
                    out += line.toUtf8() + '\n';
                    line.clear();
                }
                line += (line.isEmpty() ? QStringLiteral("  ") : QStringLiteral(" ")) + name;
            }
            out += line.toUtf8() + '\n';
        }
    }
    return out;
}

} // namespace

class TestColoursPresets : public QObject
{
    Q_OBJECT

private slots:
    // The preset's look (preset_looks.h), and the types, widths, stop,
    // sliders and markers it leaves.
    void presetWritesItsLook_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QList<int>>("types");       // keyColours.bg.type, keyColours.border.type
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QList<int>>("sliders"); // slider1, hoSlider1, sliderBorderWidth1
        QTest::addColumn<QStringList>("pending");
        QTest::newRow("preset 1") << 1 << QList<int>{1, 5} << "10" << "1" << QList<int>{10, 1, 10}
                                  << QStringList{"0", "2"};
        QTest::newRow("preset 2") << 2 << QList<int>{4, 4} << "6" << ".6" << QList<int>{6, 4, 6}
                                  << QStringList{"2", "0"};
        QTest::newRow("preset 3") << 3 << QList<int>{4, 4} << "0" << ".3" << QList<int>{3, 4, 0}
                                  << QStringList{"2", "2"};
    }

    void presetWritesItsLook()
    {
        QFETCH(int, preset);
        QFETCH(QList<int>, types);
        QFETCH(QString, width);
        QFETCH(QString, stop);
        QFETCH(QList<int>, sliders);
        QFETCH(QStringList, pending);
        const presetLooks::Look &look = presetLooks::colourPreset(preset);
        const QString label = QString::fromLatin1(look.label);
        const QStringList &keyColours = look.keyColours;
        const QString &english = look.english;
        const QString &russian = look.russian;
        const QString &bg = look.keyBackground;
        const QString &border = look.keyBorder;
        auto w = th::makeMainWindow();
        // Painted surfaces before the preset: every mode goes off.
        w->rainbowBorderOn = w->rainbowBackgroundOn = w->rainbowEnglishOn = true;
        w->rainbowLowercaseOn = w->rainbowUppercaseOn = true;
        w->rainbowKeyBorderSheets.fill(QStringLiteral("border: 3px dotted red;"));
        pressPreset(*w, label.toLatin1().constData());

        QCOMPARE((QStringList{w->keyColours.bg.colour, w->keyColours.bg.gradColour, w->keyColours.bg.radialColour, w->keyColours.bg.radialGradColour,
                              w->keyColours.border.colour, w->keyColours.border.gradColour, w->keyColours.border.radialColour,
                              w->keyColours.border.radialGradColour}),
                 keyColours);
        QCOMPARE((QList<int>{w->keyColours.bg.type, w->keyColours.border.type}), types);
        QCOMPARE(w->keyColours.borderWidth, width);
        QCOMPARE(w->keyColours.stop, stop);
        QCOMPARE(w->englishTextStyle, english);
        QCOMPARE(w->uppercaseTextStyle, russian);
        QCOMPARE(w->lowercaseTextStyle, russian);
        QCOMPARE(w->matchFieldTextStyle, QStringLiteral("color: black;"));
        QCOMPARE(w->entryFieldTextStyle, QStringLiteral("color: black;"));
        QCOMPARE(w->gamePlayColours.bg.colour, QStringLiteral("transparent"));
        QCOMPARE(w->gamePlayColours.bg.gradColour, QStringLiteral("transparent"));
        QCOMPARE(w->gamePlayColours.bg.sheet, regionLooks::background(27, 1, "transparent", "transparent", ".5"));
        QCOMPARE(w->gamePlayColours.border.sheet, QStringLiteral("border: 1px solid #6e6e6e;"));
        QCOMPARE((QList<int>{w->ui->slider1->value(), w->ui->hoSlider1->value(), w->ui->sliderBorderWidth1->value()}),
                 sliders);
        QCOMPARE(w->ui->spinBox1->value(), sliders[2]);
        QCOMPARE(w->keyColours.bg.sheet, bg);
        QCOMPARE(w->keyColours.border.sheet, border);
        QCOMPARE((QStringList{w->theme1BorderPending, w->theme2BorderPending}), pending);
        QVERIFY(!w->rainbowBorderOn && !w->rainbowBackgroundOn && !w->rainbowEnglishOn);
        QVERIFY(!w->rainbowLowercaseOn && !w->rainbowUppercaseOn);
        // The painted borders give way to the preset's.
        QCOMPARE(w->rainbowColours.border.sheet, border);
        QCOMPARE(w->rainbowKeyBorderSheets[53], border);
        QCOMPARE(w->rainbowEnglishTextStyles[0], english);
        QCOMPARE(w->rainbowLetterTextStyles[21], russian);

        // Key A, its Latin legend, its characters and the previews.
        const QString key = "border-radius: 10px;" + bg + border;
        QCOMPARE(sheetOf(*w, "bg1"), key);
        QCOMPARE(sheetOf(*w, "aKeysMap5"), key);
        QCOMPARE(sheetOf(*w, "demoLetter1Bg"), key);
        QCOMPARE(sheetOf(*w, "r1_3"), "background-color: transparent;" + english + "font-family: Calibri;");
        QCOMPARE(sheetOf(*w, "r22bg"), "border-radius: 10px;" + bg + (label == "theme3" ? border : QString()));
        QCOMPARE(sheetOf(*w, "r22_2"), russian + "font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "r22"), russian + "font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "underscore_left"), english + "font-family: Calibri;");
        QCOMPARE(sheetOf(*w, "demoLetter4LowerCase"),
                 "background-color: transparent;" + russian +
                     "font-size: 20pt; font-family: 'Arial Unicode MS'; font-family: Arial Unicode MS;");
        QCOMPARE(sheetOf(*w, "aKeysMap2"), "background-color: transparent;" + russian + "font-family: Arial Unicode MS;");
    }

    // Preset 3 also gives the wallpaper a gradient of its own.
    void thirdPresetPaintsTheWallpaper()
    {
        auto w = th::makeMainWindow();
        const QString sheet = presetLooks::colourPreset(3).wallpaper;
        pressPreset(*w, "theme1");
        QVERIFY(sheetOf(*w, "wallpaper") != sheet);
        pressPreset(*w, "theme3");
        QCOMPARE(w->wallpaperColours.bg.sheet, sheet);
        QCOMPARE(w->wallpaperColours.bg.type, 1);
        QCOMPARE(w->ui->hoSlider7->value(), 1);
        QCOMPARE(sheetOf(*w, "wallpaper"), sheet);
    }

    // After a preset the type slider stands at the type the region is
    // drawn in, so moving the region's stop slider keeps that type: the
    // keys' vertical background of colour preset 1 (under its repeating
    // radial border), the vertical key press and finished keys of shadow
    // preset 2, the diagonal wallpaper of shadow preset 4.
    void stopSliderKeepsTheTypeDrawn_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stopSlider");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("colour preset 1, keys")
            << "theme1" << "slider1" << "keyBgSheet"
            << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffd700, stop: .3  black);";
        QTest::newRow("shadow preset 2, key press")
            << "shadowTheme2" << "slider2" << "keyPressBgSheet"
            << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #aa0000, stop: .3  black);";
        QTest::newRow("shadow preset 2, finished keys")
            << "shadowTheme2" << "slider5" << "finishedBgSheet"
            << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .3  #aa0000);";
        QTest::newRow("shadow preset 4, wallpaper")
            << "shadowTheme4" << "slider7" << "wallpaperBgSheet"
            << "background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 #00d3d3, stop: .3  #00d3d3);";
    }
    void stopSliderKeepsTheTypeDrawn()
    {
        QFETCH(QString, label);
        QFETCH(QString, stopSlider);
        QFETCH(QString, member);
        QFETCH(QString, sheet);
        auto w = th::makeMainWindow();
        pressPreset(*w, label.toLatin1().constData());
        auto *slider = qobject_cast<QSlider *>(strovic::formWidget(*w->ui, stopSlider.toLatin1().constData()));
        QVERIFY(slider);
        slider->setSliderPosition(3);
        QCOMPARE(named::field<strovic::WatchedText>(*w, member.toLatin1().constData()), sheet);
    }

    // With the keys' border target chosen, the background half's stop
    // reaches the border through the stop slider's handler; the next click
    // on the border radio puts the border half's stop and type back.
    void borderTargetTakesTheBackgroundStopUntilBorderIsClicked()
    {
        auto w = th::makeMainWindow();
        w->ui->borderLeft->click();
        pressPreset(*w, "theme1");
        QCOMPARE(w->theme1BorderPending, QStringLiteral("0"));
        QCOMPARE(w->ui->slider1->value(), 10);
        w->ui->borderLeft->click();
        QCOMPARE(w->theme1BorderPending, QStringLiteral("1"));
        QCOMPARE(w->ui->slider1->value(), 8);
        QCOMPARE(w->keyColours.stop, QStringLiteral(".8"));
        QCOMPARE(w->keyColours.border.type, 5);
        QCOMPARE(w->ui->hoSlider1->value(), 5);
    }

    // Every style sheet, value, check state and shadow of the form and every
    // theme member after each preset, from several starting states, against
    // tests/fixtures/colour_preset_states.txt: a preset that changes any
    // byte of its outcome fails here, with every entry that differs. The
    // fixture is literal data recorded from the program; after an intended
    // change, STROVIC_RECORD_FIXTURES=1 writes the outcome beside it to
    // diff, check entry by entry and copy over it.
    void presetOutcomeIsPinned()
    {
        const QMap<QString, Changes> expected = parseStates(tk::fixtureLines("colour_preset_states.txt"));
        const QMap<QString, Changes> actual = presetStates();
        // Every entry as "section / name"; one a section lacks is as a fresh
        // window has it. Each section is an entry too, so that one only one
        // side has is named even when it holds nothing.
        const auto entries = [](const QMap<QString, Changes> &sections) {
            QMap<QString, QString> all;
            for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
                all.insert(section.key() + QStringLiteral(" / (section)"), QStringLiteral("recorded"));
                for (auto e = section.value().cbegin(); e != section.value().cend(); ++e)
                    all.insert(section.key() + QStringLiteral(" / ") + e.key(), e.value());
            }
            return all;
        };
        TH_VERIFY_NO_REPORT(th::fixtureDifferences(QStringLiteral("colour_preset_states.txt"), entries(expected),
                                                   entries(actual), formatStates(actual),
                                                   QStringLiteral("<as fresh>")));
    }

    // Switching presets a thousand times leaves as many objects under the
    // main window as there were: the shadows a preset clears are replaced,
    // not added.
    void switchingPresetsBuildsNothingUp()
    {
        auto w = th::makeMainWindow();
        const char *presets[] = {"theme1", "theme2", "theme3"};
        pressPreset(*w, "theme3");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int before = w->findChildren<QObject *>().size();
        for (int i = 0; i < 1000; ++i)
            pressPreset(*w, presets[i % 3]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->findChildren<QObject *>().size(), before);
    }
};

STROVIC_TEST_MAIN(TestColoursPresets)
#include "tst_colours_presets.moc"
