#pragma once
// What the tables of Cancel rows share (tst_colours_cancel_states, Cancel
// from every look the window starts from; tst_colours_cancel_pointing,
// Cancel after what a learner did while the dialog was open, and
// tst_colours_cancel_many, with many dialogs open; the dialogs opened again
// after Cancel in tst_colours_accept_cancel): the look they compare, with
// both theme files' members, a script run with or without its pointing,
// and the themes of their own they open.

#include "cancel_steps.h"
#include "harness.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"

#include <QColor>
#include <QColorDialog>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace cr {

inline const QColor kRed(255, 0, 0);

// Everything Cancel must give back: the window as a learner sees it,
// widget by widget (sheets, texts, values, check states, drop shadows, key
// picture movies), and the texts and numbers of both theme files; with
// saves, both files as a save writes them. (Fonts would need every widget
// polished, which would double these tables' time; the Cancel search
// compares them.)
struct Look {
    cs::Look outside;
    QStringList keyboard;
    QStringList paint;
    QList<int> settings;
};

inline Look lookOf(quorvane &w, bool withSaves = false)
{
    Look look;
    look.outside = cs::lookOf(w, withSaves);
    look.keyboard = tk::keyboardMembers(w);
    look.paint = tk::paintMembers(w);
    look.settings = tk::loadedSettings(w);
    return look;
}

// What differs, for a readable failure: each change once, with the widgets
// or theme lines it touched and both values.
inline QStringList differences(const Look &before, const Look &after)
{
    const auto withMembers = [](const Look &look) {
        cs::Look all = look.outside;
        for (int i = 0; i < look.keyboard.size(); ++i)
            all.entries.append({QStringLiteral("keyboard theme member"), QStringLiteral("line %1").arg(i + 1),
                                look.keyboard[i]});
        for (int i = 0; i < look.paint.size(); ++i)
            all.entries.append(
                {QStringLiteral("paint theme member"), QStringLiteral("line %1").arg(i + 1), look.paint[i]});
        QStringList settings;
        for (int value : look.settings)
            settings << QString::number(value);
        all.entries.append({QStringLiteral("theme numbers and modes"), QStringLiteral("all"),
                            settings.join(QLatin1Char(' '))});
        return all;
    };
    const QList<cs::Difference> changed = cs::differencesOf(withMembers(before), withMembers(after));
    return changed.isEmpty() ? QStringList() : cs::describe(changed).split(QLatin1Char('\n'));
}

inline QString joined(const QStringList &lines)
{
    return lines.mid(0, 90).join(QLatin1Char('\n'));
}

// The themes of a window with a preset, accepted colours and painted keys
// (what a learner's saved theme holds), and a keyboard theme whose Latin
// colour is the red the rows try.
struct RowThemes {
    QString keyboard;
    QString paint;
    QString redKeyboard;
};

// Saved into `folder`, from a test's initTestCase: a failure there stops the
// test before its rows.
inline void saveRowThemes(const QTemporaryDir &folder, RowThemes &saved)
{
    QVERIFY(folder.isValid());
    saved.keyboard = folder.filePath(QStringLiteral("keyboard.txt"));
    saved.paint = folder.filePath(QStringLiteral("paint.txt"));
    auto w = th::makeMainWindow();
    cs::pressOver(*w, "theme2");
    for (int n : {1, 2, 10}) {
        cs::openDialog(*w, n);
        cs::dialogOf(*w, n).setCurrentColor(QColor(30, 140, 90));
        cs::dialogOf(*w, n).accept();
    }
    w->rainbowColours.bg.sheet = QStringLiteral("background-color: rgb(200, 0, 120);");
    w->rainbowKeyBgSheets.fill(w->rainbowColours.bg.sheet);
    w->rainbowBackgroundOn = true;
    tk::Chooser chooser;
    chooser.answer = saved.keyboard;
    w->ui->saveKeyboard->click();
    chooser.answer = saved.paint;
    w->ui->savePaint->click();
    QVERIFY(QFile::exists(saved.keyboard));
    QVERIFY(QFile::exists(saved.paint));

    saved.redKeyboard = folder.filePath(QStringLiteral("keyboard-red.txt"));
    auto red = th::makeMainWindow();
    cs::openDialog(*red, 1);
    cs::dialogOf(*red, 1).setCurrentColor(kRed);
    cs::dialogOf(*red, 1).accept();
    QCOMPARE(red->englishTextStyle, QStringLiteral("color: rgba(255, 0, 0, 255 );;"));
    chooser.answer = saved.redKeyboard;
    red->ui->saveKeyboard->click();
    QVERIFY(QFile::exists(saved.redKeyboard));
}

// The window a script leaves, run in a fresh window on the test's clock,
// with or without its pointing (every `pointingOnly` step); with both
// saves.
inline Look lookAfter(const cs::Script &script, bool withPointing)
{
    cs::Clock clock;
    auto w = th::makeMainWindow();
    clock.attach(*w);
    for (const cs::Step &step : script)
        if (withPointing || !step.pointingOnly)
            step.act(*w);
    const Look look = lookOf(*w, true);
    w.reset();
    return look;
}

// One of the rows' own keyboard themes, opened.
inline cs::Step openTheme(const QString *keyboard)
{
    return {[keyboard](quorvane &w) {
        tk::Chooser chooser;
        chooser.answer = *keyboard;
        w.ui->openKeyboard->click();
    }};
}

} // namespace cr
