#pragma once
// The steps of the Cancel tests (tst_colours_cancel_pointing, whose table rows
// are scripts of them, and tst_colours_cancel_search, which makes such
// scripts from a seed): each step is something a learner does, written as
// it is in a table row, so that a script the search finds can be pasted as
// a row. A script runs twice in fresh windows on the test's own clock, with
// and without the steps marked `pointingOnly` (the pointing of the dialog
// that is cancelled, and its Cancel), and the two windows are compared as
// a learner sees them: every widget's sheet, text, value, check state,
// drop shadow and key picture movie (and font, where asked), and both theme
// files as a save writes them.

#include "form_lookup.h"
#include "harness.h"
#include "lessons_kit.h"
#include "quorvane.h"
#include "scheduler.h"
#include "themes_kit.h"
#include "ui_quorvane.h"
#include "virtual_time.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMovie>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVector>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <vector>

namespace cs {

// ---- The test's clock -------------------------------------------------------

// One run of a script: the program's scheduled slots wait on the virtual
// clock, the window's periodic timers and the toolkit's animations move
// only when a step lets time pass, and the random order's draws start from
// `seed`; the themes a script saves go to a folder of the run's own. Make
// it before the window, attach the window, and drop the window first.
class Clock
{
public:
    explicit Clock(unsigned seed = 1)
    {
        std::srand(seed);
        strovic::setVirtualClock(true);
        m_driver = std::make_unique<vt::SteppedAnimationDriver>();
        m_driver->install();
        m_driver->keepRunning();
        current() = this;
    }
    ~Clock()
    {
        current() = nullptr;
        m_gate.reset();
        m_driver->uninstall();
        strovic::setVirtualClock(false);
    }
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

    void attach(quorvane &w) { m_gate = std::make_unique<vt::TimerGate>(&w); }

    // `ms` pass (vt::advance): the scheduled chains run, the window's timers
    // tick and the animations move. Nothing else of the event loop runs.
    void advance(int ms) { vt::advance(m_now, ms, m_gate.get(), *m_driver); }

    QString folder() const { return m_folder.path(); }

    static Clock *&current()
    {
        static Clock *clock = nullptr;
        return clock;
    }

private:
    std::unique_ptr<vt::SteppedAnimationDriver> m_driver;
    std::unique_ptr<vt::TimerGate> m_gate;
    QTemporaryDir m_folder;
    qint64 m_now = 0;
};

// ---- Theme files --------------------------------------------------------------

// The themes the scripts open, by name: those made once by makeThemes() and
// those a script saved in its own run. Each name is a keyboard and a paint
// theme.
inline QTemporaryDir &themeShelf()
{
    static QTemporaryDir shelf;
    return shelf;
}

inline QString themeFile(const QString &name, bool keyboard)
{
    const QString file = name + (keyboard ? QStringLiteral(" keyboard.txt") : QStringLiteral(" paint.txt"));
    if (Clock *clock = Clock::current(); clock && QFile::exists(clock->folder() + QLatin1Char('/') + file))
        return clock->folder() + QLatin1Char('/') + file;
    return themeShelf().filePath(file);
}

inline QColorDialog &dialogOf(quorvane &w, int n)
{
    return w.colorDialogs[n - 1];
}

inline void openDialog(quorvane &w, int n)
{
    QVERIFY(QMetaObject::invokeMethod(&w, QByteArray("enableColor" + QByteArray::number(n)).constData()));
    QVERIFY(dialogOf(w, n).isVisible());
}

inline void pressOver(quorvane &w, const char *label)
{
    th::pressAt(&w, strovic::formWidget(*w.ui, label));
}

inline void saveThemes(quorvane &w, const QString &name)
{
    tk::Chooser chooser;
    chooser.answer = themeShelf().filePath(name + QStringLiteral(" keyboard.txt"));
    w.ui->saveKeyboard->click();
    QVERIFY2(QFile::exists(chooser.answer), qPrintable(chooser.answer));
    chooser.answer = themeShelf().filePath(name + QStringLiteral(" paint.txt"));
    w.ui->savePaint->click();
    QVERIFY2(QFile::exists(chooser.answer), qPrintable(chooser.answer));
}

inline void hover(quorvane &w, const QString &shield, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(th::find<QWidget>(&w, shield), &event);
}

// The themes of windows a learner styled, saved once for every script:
//   "fresh"              a fresh window's
//   "learner"            colour preset 2, the Latin, Russian and finished
//                        colours accepted in green, keys A to Y painted
//   "red latin"          the Latin colour accepted in red
//   "preset 1", "preset 3"   that colour preset
//   "preset 2 shadow 2"  colour preset 2, then shadow preset 2
inline void makeThemes()
{
    QVERIFY(themeShelf().isValid());
    const auto made = [](const QString &name, const std::function<void(quorvane &)> &styling) {
        auto w = th::makeMainWindow();
        styling(*w);
        saveThemes(*w, name);
    };
    made(QStringLiteral("fresh"), [](quorvane &) {});
    made(QStringLiteral("learner"), [](quorvane &w) {
        pressOver(w, "theme2");
        for (int n : {1, 2, 10}) {
            openDialog(w, n);
            dialogOf(w, n).setCurrentColor(QColor(30, 140, 90));
            dialogOf(w, n).accept();
        }
        w.ui->rainbowBackground->click();
        dialogOf(w, 23).setCurrentColor(QColor(200, 0, 120));
        for (int key = 1; key <= 6; ++key)
            hover(w, QStringLiteral("shield%1").arg(key), QEvent::Enter);
        dialogOf(w, 23).accept();
    });
    made(QStringLiteral("red latin"), [](quorvane &w) {
        openDialog(w, 1);
        dialogOf(w, 1).setCurrentColor(QColor(255, 0, 0));
        dialogOf(w, 1).accept();
    });
    made(QStringLiteral("preset 1"), [](quorvane &w) { pressOver(w, "theme1"); });
    made(QStringLiteral("preset 3"), [](quorvane &w) { pressOver(w, "theme3"); });
    made(QStringLiteral("preset 2 shadow 2"), [](quorvane &w) {
        pressOver(w, "theme2");
        w.shadowTh2();
    });
}

// ---- Steps --------------------------------------------------------------------

// One thing the learner does. A step marked `pointingOnly` belongs to the
// pointing of the dialog a row cancels (its colours and its Cancel): the
// row's window without those steps is what Cancel must leave. `text` is
// the step as a table row writes it.
struct Step {
    std::function<void(quorvane &)> act;
    bool pointingOnly = false;
    QString text;
};
using Script = std::vector<Step>;

inline QString quoted(const QByteArray &name)
{
    return QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"');
}

inline QString colourText(const QColor &c)
{
    return c.alpha() == 255 ? QStringLiteral("QColor(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue())
                            : QStringLiteral("QColor(%1, %2, %3, %4)")
                                  .arg(c.red())
                                  .arg(c.green())
                                  .arg(c.blue())
                                  .arg(c.alpha());
}

inline QString scriptText(const Script &script, const QString &separator = QStringLiteral(", "))
{
    QStringList steps;
    for (const Step &step : script)
        steps << step.text;
    return QStringLiteral("Script{") + steps.join(separator) + QLatin1Char('}');
}

inline Step open(int n)
{
    return {[n](quorvane &w) { openDialog(w, n); }, false, QStringLiteral("open(%1)").arg(n)};
}

inline Step point(int n, const QColor &colour, bool pointingOnly = false)
{
    return {[n, colour](quorvane &w) { dialogOf(w, n).setCurrentColor(colour); }, pointingOnly,
            QStringLiteral("%1(%2, %3)").arg(pointingOnly ? "trial" : "point").arg(n).arg(colourText(colour))};
}

// Pointing of the cancelled dialog, and its Cancel.
inline Step trial(int n, const QColor &colour)
{
    return point(n, colour, true);
}

inline Step cancelOf(int n)
{
    return {[n](quorvane &w) { dialogOf(w, n).reject(); }, true, QStringLiteral("cancelOf(%1)").arg(n)};
}

// Cancel of another dialog than the one the row is about: in both runs.
inline Step cancelOther(int n)
{
    return {[n](quorvane &w) { dialogOf(w, n).reject(); }, false, QStringLiteral("cancelOther(%1)").arg(n)};
}

inline Step ok(int n)
{
    return {[n](quorvane &w) { dialogOf(w, n).accept(); }, false, QStringLiteral("ok(%1)").arg(n)};
}

// A real press on a label that acts as a button (a colour preset's
// picture, a tab label, a gradient sample).
inline Step press(const QByteArray &label)
{
    return {[label](quorvane &w) { pressOver(w, label.constData()); }, false,
            QStringLiteral("press(%1)").arg(quoted(label))};
}

inline Step click(const QByteArray &button)
{
    return {[button](quorvane &w) { th::find<QAbstractButton>(&w, QLatin1String(button))->click(); }, false,
            QStringLiteral("click(%1)").arg(quoted(button))};
}

// A slider dragged by the learner to `value` and let go.
inline Step drag(const QByteArray &slider, int value)
{
    return {[slider, value](quorvane &w) {
                auto *s = th::find<QAbstractSlider>(&w, QLatin1String(slider));
                s->setSliderDown(true);
                s->setSliderPosition(value);
                s->setSliderDown(false);
            },
            false, QStringLiteral("drag(%1, %2)").arg(quoted(slider)).arg(value)};
}

inline Step call(const QByteArray &slot)
{
    return {[slot](quorvane &w) { QVERIFY(QMetaObject::invokeMethod(&w, slot.constData())); }, false,
            QStringLiteral("call(%1)").arg(quoted(slot))};
}

// Time passes: the scheduled chains, the periodic timers and the
// animations of `ms` run.
inline Step later(int ms)
{
    return {[ms](quorvane &) {
                if (Clock *clock = Clock::current())
                    clock->advance(ms);
                else
                    strovic::advanceVirtualClock(ms);
            },
            false, QStringLiteral("later(%1)").arg(ms)};
}

// A game of the order ("Forward", "Reverse", "Random") and letter set
// ("Various", "Consonants", "NumberLine", "All") under the soft or strict
// rule, chosen by its tutorial button and started.
inline Step startGame(const QByteArray &direction = "Forward", const QByteArray &set = "Various", bool strict = false)
{
    QString text = QStringLiteral("startGame(%1").arg(quoted(direction));
    if (set != "Various" || strict)
        text += QStringLiteral(", %1").arg(quoted(set));
    if (strict)
        text += QStringLiteral(", true");
    return {[direction, set, strict](quorvane &w) {
                lk::startGame(&w, QString::fromLatin1(direction), QString::fromLatin1(set), strict);
            },
            false, text + QLatin1Char(')')};
}

// The character the game asks for typed, `count` times (with Space under
// the soft rule); while none is asked for, nothing.
inline Step typeRight(int count)
{
    return {[count](quorvane &w) {
                for (int i = 0; i < count && w.letters.contains(w.ui->leMatch->text()); ++i)
                    lk::enter(&w, w.ui->leMatch->text());
            },
            false, QStringLiteral("typeRight(%1)").arg(count)};
}

// Another character than the one asked for, `count` times.
inline Step typeWrong(int count)
{
    return {[count](quorvane &w) {
                for (int i = 0; i < count; ++i) {
                    const int target = w.letters.indexOf(w.ui->leMatch->text());
                    lk::typeIndex(&w, (target + 1) % quorvane::characterCount);
                    if (w.ui->soft->isChecked())
                        lk::pressSpace(&w);
                }
            },
            false, QStringLiteral("typeWrong(%1)").arg(count)};
}

// The key of character `index` (0..93) pressed and held down: under the
// "Constant" key light the key keeps its pressed look until releaseKey.
inline Step holdKey(int index)
{
    return {[index](quorvane &w) { lk::typeIndex(&w, index, true, false); }, false,
            QStringLiteral("holdKey(%1)").arg(index)};
}

inline Step releaseKey(int index)
{
    return {[index](quorvane &w) { lk::typeIndex(&w, index, false, true); }, false,
            QStringLiteral("releaseKey(%1)").arg(index)};
}

// The rest of the pass typed right, to its end.
inline Step typePass()
{
    return {[](quorvane &w) { lk::playToEnd(&w); }, false, QStringLiteral("typePass()")};
}

inline Step openKeyboardTheme(const QByteArray &name)
{
    return {[name](quorvane &w) {
                tk::Chooser chooser;
                chooser.answer = themeFile(QString::fromLatin1(name), true);
                w.ui->openKeyboard->click();
            },
            false, QStringLiteral("openKeyboardTheme(%1)").arg(quoted(name))};
}

inline Step openPaintTheme(const QByteArray &name)
{
    return {[name](quorvane &w) {
                tk::Chooser chooser;
                chooser.answer = themeFile(QString::fromLatin1(name), false);
                w.ui->openPaint->click();
            },
            false, QStringLiteral("openPaintTheme(%1)").arg(quoted(name))};
}

// A theme saved under `name` in the run's own folder, for the script to
// open later.
inline Step saveTheme(const QByteArray &name, bool keyboard)
{
    return {[name, keyboard](quorvane &w) {
                Clock *clock = Clock::current();
                QVERIFY2(clock, "a script saves themes only on the test's clock");
                tk::Chooser chooser;
                chooser.answer = clock->folder() + QLatin1Char('/') + QString::fromLatin1(name)
                                 + (keyboard ? QStringLiteral(" keyboard.txt") : QStringLiteral(" paint.txt"));
                (keyboard ? w.ui->saveKeyboard : w.ui->savePaint)->click();
            },
            false, QStringLiteral("saveTheme(%1, %2)").arg(quoted(name), keyboard ? "true" : "false")};
}

inline Step enterKey(const QByteArray &shield)
{
    return {[shield](quorvane &w) { hover(w, QString::fromLatin1(shield), QEvent::Enter); }, false,
            QStringLiteral("enterKey(%1)").arg(quoted(shield))};
}

inline Step leaveKey(const QByteArray &shield)
{
    return {[shield](quorvane &w) { hover(w, QString::fromLatin1(shield), QEvent::Leave); }, false,
            QStringLiteral("leaveKey(%1)").arg(quoted(shield))};
}

// A family picked in a font box; one the box does not list is added to it
// first, so that the pick is a change on every machine.
inline Step pickFont(const QByteArray &box, const QByteArray &family = "Strovic Face")
{
    QString text = QStringLiteral("pickFont(%1").arg(quoted(box));
    if (family != "Strovic Face")
        text += QStringLiteral(", %1").arg(quoted(family));
    return {[box, family](quorvane &w) {
                auto *b = th::find<QComboBox>(&w, QLatin1String(box));
                int index = b->findText(QString::fromLatin1(family));
                if (index < 0) {
                    b->addItem(QString::fromLatin1(family));
                    index = b->count() - 1;
                }
                b->setCurrentIndex(index);
            },
            false, text + QLatin1Char(')')};
}

// One step of the mouse wheel over a font box (down: the next family); a
// box the Fonts panel has not enabled takes none.
inline Step wheelFont(const QByteArray &box, bool down = true)
{
    return {[box, down](quorvane &w) {
                auto *b = th::find<QComboBox>(&w, QLatin1String(box));
                const QPoint at = b->rect().center();
                QWheelEvent wheel(at, b->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(b, &wheel);
            },
            false, QStringLiteral("wheelFont(%1%2)").arg(quoted(box), down ? "" : ", false")};
}

// ---- What a learner sees ------------------------------------------------------

// One thing seen of a widget: its kind ("sheet", "text", ...), the
// widget's name (an unnamed widget by its place among the window's widgets
// and its class) and the value.
struct Entry {
    QString kind;
    QString name;
    QString value;
};

// The window widget by widget, in the order of the window's widgets, and
// both theme files as a save writes them.
struct Look {
    QVector<Entry> entries;
    QByteArray savedKeyboard;
    QByteArray savedPaint;
};

inline QString effectText(const QGraphicsEffect *effect)
{
    if (!effect)
        return QStringLiteral("none");
    if (auto *shadow = qobject_cast<const QGraphicsDropShadowEffect *>(effect))
        return QStringLiteral("shadow %1 offset %2,%3 blur %4%5")
            .arg(shadow->color().name(QColor::HexArgb))
            .arg(shadow->xOffset())
            .arg(shadow->yOffset())
            .arg(shadow->blurRadius())
            .arg(shadow->isEnabled() ? "" : " (off)");
    if (auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(effect))
        return QStringLiteral("opacity %1%2").arg(fade->opacity()).arg(fade->isEnabled() ? "" : " (off)");
    return QString::fromLatin1(effect->metaObject()->className());
}

// `withFonts`: the font each widget draws in too. That needs every widget
// polished (a hidden widget's font follows its sheet only once polished),
// which costs a third more for a look at the end of a run, and more where
// the run goes on, as every restyle of a polished widget is worked out at
// once.
inline Look lookOf(quorvane &w, bool withSaves = true, bool withFonts = false)
{
    static const QString kinds[] = {QStringLiteral("sheet"),   QStringLiteral("font"),  QStringLiteral("hidden"),
                                    QStringLiteral("effect"),  QStringLiteral("text"),  QStringLiteral("movie"),
                                    QStringLiteral("checked"), QStringLiteral("value")};
    Look look;
    QVector<Entry> &e = look.entries;
    e.append({kinds[0], QStringLiteral("<window>"), w.styleSheet()});
    const QList<QWidget *> widgets = w.findChildren<QWidget *>();
    e.reserve(widgets.size() * 6);
    QSet<QString> names;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *x = widgets[i];
        QString name = x->objectName();
        if (name.isEmpty() || names.contains(name))
            name = QStringLiteral("#%1 %2").arg(i).arg(QLatin1String(x->metaObject()->className()));
        names.insert(name);
        const auto put = [&](const char *kind, const QString &value) {
            for (const QString &k : kinds)
                if (k == QLatin1String(kind)) {
                    e.append({k, name, value});
                    return;
                }
        };
        put("sheet", x->styleSheet());
        if (withFonts) {
            x->ensurePolished();
            put("font", x->font().toString());
        }
        put("hidden", x->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
        put("effect", effectText(x->graphicsEffect()));
        if (auto *label = qobject_cast<QLabel *>(x)) {
            put("text", label->text());
            if (label->movie())
                put("movie", label->movie()->fileName());
        } else if (auto *edit = qobject_cast<QLineEdit *>(x)) {
            put("text", edit->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(x)) {
            put("text", button->text());
            if (button->isCheckable())
                put("checked", button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear"));
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(x)) {
            put("value", QString::number(slider->value()));
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(x)) {
            put("value", spin->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(x)) {
            put("value", QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentText()));
        } else if (auto *text = qobject_cast<QTextEdit *>(x)) {
            put("text", text->toPlainText());
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(x)) {
            put("text", plain->toPlainText());
        }
    }
    if (withSaves) {
        QTemporaryDir dir;
        tk::Chooser chooser;
        chooser.answer = dir.filePath(QStringLiteral("keyboard.txt"));
        w.ui->saveKeyboard->click();
        look.savedKeyboard = tk::readAll(chooser.answer);
        chooser.answer = dir.filePath(QStringLiteral("paint.txt"));
        w.ui->savePaint->click();
        look.savedPaint = tk::readAll(chooser.answer);
    }
    return look;
}

// Where two looks differ: each change once, with the widgets it touched
// (folded, "r{1-33}bg"), the value without the pointing and with it; then
// the saved theme lines. Empty when they are the same.
struct Difference {
    QString kind;          // "sheet", "text", ... or "saved keyboard theme"
    QStringList where;     // widget names or line numbers
    QString expected;
    QString actual;
};

inline QList<Difference> differencesOf(const Look &expected, const Look &actual)
{
    QList<Difference> out;
    const auto add = [&out](const QString &kind, const QString &where, const QString &was, const QString &is) {
        for (Difference &d : out)
            if (d.kind == kind && d.expected == was && d.actual == is) {
                d.where << where;
                return;
            }
        out << Difference{kind, {where}, was, is};
    };
    const QVector<Entry> &a = expected.entries;
    const QVector<Entry> &b = actual.entries;
    bool sameWidgets = a.size() == b.size();
    for (int i = 0; sameWidgets && i < a.size(); ++i)
        sameWidgets = a[i].kind == b[i].kind && a[i].name == b[i].name;
    if (sameWidgets) {
        for (int i = 0; i < a.size(); ++i)
            if (a[i].value != b[i].value)
                add(a[i].kind, a[i].name, a[i].value, b[i].value);
    } else {
        // Widgets came or went: matched by kind and name.
        QMap<QPair<QString, QString>, QString> was, is;
        for (const Entry &x : a)
            was.insert({x.kind, x.name}, x.value);
        for (const Entry &x : b)
            is.insert({x.kind, x.name}, x.value);
        QList<QPair<QString, QString>> keys = was.keys();
        for (const auto &key : is.keys())
            if (!was.contains(key))
                keys << key;
        const QString none = QStringLiteral("(no such widget)");
        for (const auto &key : keys)
            if (was.value(key, none) != is.value(key, none))
                add(key.first, key.second, was.value(key, none), is.value(key, none));
    }
    const auto saved = [&add](const char *file, const QByteArray &was, const QByteArray &is) {
        const QList<QByteArray> a = was.split('\n');
        const QList<QByteArray> b = is.split('\n');
        for (int i = 0; i < qMax(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                add(QStringLiteral("saved %1 theme").arg(QLatin1String(file)), QStringLiteral("line %1").arg(i + 1),
                    QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)));
    };
    saved("keyboard", expected.savedKeyboard, actual.savedKeyboard);
    saved("paint", expected.savedPaint, actual.savedPaint);
    return out;
}

// What a line of a saved theme holds, as the theme formats name it.
inline QString lineName(bool keyboard, int line)
{
    if (keyboard)
        return line >= 1 && line <= int(tk::keyboardFormat().size())
                   ? QLatin1String(tk::keyboardFormat()[std::size_t(line - 1)].name)
                   : QString();
    const struct {
        int first, last;
        const char *run;
    } runs[] = {{3, 96, "character"}, {97, 150, "Latin legend"}, {151, 204, "key background"},
                {205, 258, "key border"}};
    for (const auto &run : runs)
        if (line >= run.first && line <= run.last)
            return QStringLiteral("%1 %2").arg(QLatin1String(run.run)).arg(line - run.first + 1);
    for (const tk::Named &n : tk::paintTail())
        if (n.line == line)
            return QLatin1String(n.name);
    return QString();
}

// The widgets or lines of a difference, folded; saved lines by number and
// what they hold.
inline QString whereText(const Difference &d)
{
    if (!d.kind.startsWith(QLatin1String("saved")))
        return th::folded(d.where).join(QStringLiteral(", "));
    const bool keyboard = d.kind.contains(QLatin1String("keyboard"));
    if (d.where.size() > 3) {
        const int first = d.where.first().mid(5).toInt();
        return th::folded(d.where).join(QStringLiteral(", "))
               + QStringLiteral(" (%1 ...)").arg(lineName(keyboard, first));
    }
    QStringList lines;
    for (const QString &where : d.where) {
        const int line = where.mid(5).toInt();
        const QString name = lineName(keyboard, line);
        lines << (name.isEmpty() ? QString::number(line) : QStringLiteral("%1 (%2)").arg(line).arg(name));
    }
    return QStringLiteral("line ") + lines.join(QStringLiteral(", "));
}

inline QString describe(const QList<Difference> &differences, int atMost = 30)
{
    QStringList lines;
    for (int i = 0; i < differences.size() && i < atMost; ++i) {
        const Difference &d = differences[i];
        const int count = d.where.size();
        lines << QStringLiteral("%1 of %2%3:").arg(d.kind, whereText(d), count > 1 ? QStringLiteral(" (%1)").arg(count)
                                                                                      : QString());
        lines << QStringLiteral("    without the pointing: \"%1\"").arg(d.expected);
        lines << QStringLiteral("    with the pointing:    \"%1\"").arg(d.actual);
    }
    if (differences.size() > atMost)
        lines << QStringLiteral("... and %1 more changes").arg(differences.size() - atMost);
    return lines.join(QLatin1Char('\n'));
}

} // namespace cs
