#pragma once
// What the theme tests share: a chooser that answers the theme dialogs and
// notes what they asked, the two formats written out member by member as
// the learner's files have them, the committed fixtures, the state a
// refused file must leave alone, and the steps the keyboard and the paint
// tests both take, written once for either format (Format, kKeyboard,
// kPaint).

#include "file_choice.h"
#include "harness.h"
#include "member_names.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <utility>
#include <vector>

namespace tk {

// Answers every dialog with `answer` (empty: cancelled) and keeps the
// requests.
struct Chooser {
    QString answer;
    QList<strovic::FileDialogRequest> requests;
    Chooser()
    {
        strovic::setFileRequestChooser([this](QWidget *, const strovic::FileDialogRequest &request) {
            requests << request;
            return answer;
        });
    }
    ~Chooser() { strovic::setFileRequestChooser({}); }
};

// A line of a theme file: its number and the field it holds, by the name in
// tests/member_names.h.
struct Named {
    int line;
    const char *name;
    // Reaches the field in a window.
    Ref<strovic::WatchedText> member;
    Named(int line, const char *name)
        : line(line), name(name), member(named::ref<strovic::WatchedText>(name))
    {
    }
};

// The keyboard theme, line by line.
inline const std::vector<Named> &keyboardFormat()
{
    static const std::vector<Named> format = {
    {1, "keyboardThemeMarker"},
    {2, "themeLanguageMarker"},
    {3, "keyBgGradColor"},
    {4, "keyBgColor"},
    {5, "keyPressBgGradColor"},
    {6, "keyPressBgColor"},
    {7, "mouseoverBgGradColor"},
    {8, "mouseoverBgColor"},
    {9, "highlightBgGradColor"},
    {10, "highlightBgColor"},
    {11, "finishedBgGradColor"},
    {12, "finishedBgColor"},
    {13, "lineHighHBgGradColor"},
    {14, "lineHighHBgColor"},
    {15, "wallpaperBgGradColor"},
    {16, "wallpaperBgColor"},
    {17, "rainbowBgGradColor"},
    {18, "rainbowBgColor"},
    {19, "gamePlayBgGradColor"},
    {20, "gamePlayBgColor"},
    {21, "keyBorderColor"},
    {22, "keyPressBorderColor"},
    {23, "mouseoverBorderColor"},
    {24, "highlightBorderColor"},
    {25, "rainbowBorderColor"},
    {26, "gamePlayBorderColor"},
    {27, "keyBorderGradColor"},
    {28, "keyPressBorderGradColor"},
    {29, "mouseoverBorderGradColor"},
    {30, "highlightBorderGradColor"},
    {31, "rainbowBorderGradColor"},
    {32, "gamePlayBorderGradColor"},
    {33, "keyGradStop"},
    {34, "keyPressGradStop"},
    {35, "mouseoverGradStop"},
    {36, "highlightGradStop"},
    {37, "finishedGradStop"},
    {38, "lineHighGradStop"},
    {39, "wallpaperGradStop"},
    {40, "rainbowGradStop"},
    {41, "gamePlayGradStop"},
    {42, "keyBgSheet"},
    {43, "keyPressBgSheet"},
    {44, "mouseoverBgSheet"},
    {45, "highlightBgSheet"},
    {46, "finishedBgSheet"},
    {47, "keyBorderWidth"},
    {48, "keyPressBorderWidth"},
    {49, "mouseoverBorderWidth"},
    {50, "rainbowBorderWidth"},
    {51, "englishTextStyle"},
    {52, "lowercaseTextStyle"},
    {53, "uppercaseTextStyle"},
    {54, "keyPressEnglishTextStyle"},
    {55, "keyPressRussianTextStyle"},
    {56, "mouseoverEnglishTextStyle"},
    {57, "mouseoverRussianTextStyle"},
    {58, "finishedTextStyle"},
    {59, "highlightRussianTextStyle"},
    {60, "highlightEnglishTextStyle"},
    {61, "keyBorderSheet"},
    {62, "keyPressBorderSheet"},
    {63, "mouseoverBorderSheet"},
    {64, "highlightBorderSheet"},
    {65, "wallpaperBorderSheet"},
    {66, "wallpaperBgSheet"},
    {67, "keyBorderGradTypeText"},
    {68, "keyPressBorderGradTypeText"},
    {69, "mouseoverBorderGradTypeText"},
    {70, "highlightBorderGradTypeText"},
    {71, "keyBgGradTypeText"},
    {72, "keyPressBgGradTypeText"},
    {73, "mouseoverBgGradTypeText"},
    {74, "highlightBgGradTypeText"},
    {75, "keyBgStopSliderText"},
    {76, "keyPressBgStopSliderText"},
    {77, "mouseoverBgStopSliderText"},
    {78, "highlightBgStopSliderText"},
    {79, "keyBorderStopSliderText"},
    {80, "keyPressBorderStopSliderText"},
    {81, "mouseoverBorderStopSliderText"},
    {82, "highlightBorderStopSliderText"},
    {83, "keyBgRadialColor"},
    {84, "keyBgRadialGradColor"},
    {85, "keyBorderRadialColor"},
    {86, "keyBorderRadialGradColor"},
    {87, "keyPressBgRadialColor"},
    {88, "keyPressBgRadialGradColor"},
    {89, "keyPressBorderRadialColor"},
    {90, "keyPressBorderRadialGradColor"},
    {91, "mouseoverBgRadialColor"},
    {92, "mouseoverBgRadialGradColor"},
    {93, "mouseoverBorderRadialColor"},
    {94, "mouseoverBorderRadialGradColor"},
    {95, "highlightBgRadialColor"},
    {96, "highlightBgRadialGradColor"},
    {97, "highlightBorderRadialColor"},
    {98, "highlightBorderRadialGradColor"},
    {99, "finishedBgRadialColor"},
    {100, "finishedBgRadialGradColor"},
    {101, "wallpaperBorderRadialColor"},
    {102, "wallpaperBorderRadialGradColor"},
    {103, "lineHighHBgRadialColor"},
    {104, "lineHighHBgRadialGradColor"},
    {105, "lineHighVBgRadialColor"},
    {106, "lineHighVBgRadialGradColor"},
    {107, "wallpaperBgRadialColor"},
    {108, "wallpaperBgRadialGradColor"},
    {109, "wallpaperSpareRadialColor"},
    {110, "wallpaperSpareRadialGradColor"},
    {111, "rainbowBgRadialColor"},
    {112, "rainbowBgRadialGradColor"},
    {113, "rainbowBorderRadialColor"},
    {114, "rainbowBorderRadialGradColor"},
    {115, "gamePlayBgRadialColor"},
    {116, "gamePlayBgRadialGradColor"},
    {117, "gamePlayBorderRadialColor"},
    {118, "gamePlayBorderRadialGradColor"},
    {119, "matchFieldTextStyle"},
    {120, "gamePlayBorderSheet"},
    {121, "gamePlayBgSheet"},
    {122, "englishFontFamily"},
    {123, "uppercaseFontFamily"},
    {124, "englishFontComboText"},
    {125, "uppercaseFontComboText"},
    {126, "entryFieldTextStyle"},
    };
    return format;
}

// The paint theme: the per-character and per-key runs, then these.
inline const std::vector<Named> &paintTail()
{
    static const std::vector<Named> tail = {
        {1, "paintThemeMarker"},
        {2, "themeLanguageMarker"},
        {259, "rainbowEnglishOnText"},
        {260, "rainbowUppercaseOnText"},
        {261, "rainbowLowercaseOnText"},
        {262, "rainbowBackgroundOnText"},
        {263, "rainbowBorderOnText"},
        {264, "rainbowBorderGradTypeText"},
        {265, "rainbowBgGradTypeText"},
        {266, "keyBorderWidth"},
        {267, "rainbowGradColorChosenText"},
        {268, "rainbowBgStopSliderText"},
        {269, "rainbowBorderStopSliderText"},
        {270, "englishTextStyle"},
        {271, "uppercaseTextStyle"},
        {272, "lowercaseTextStyle"},
        {273, "rainbowBorderWidth"},
        {274, "rainbowUnderscoreLeftTextStyle"},
        {275, "rainbowUnderscoreRightTextStyle"},
        {276, "englishFontFamily"},
        {277, "uppercaseFontFamily"},
        {278, "englishFontComboText"},
        {279, "uppercaseFontComboText"},
    };
    return tail;
}

// Paint line 1..279 of the window, by the runs: 3..96 characters 1..94,
// 97..150 Latin legends, 151..204 key backgrounds, 205..258 key borders of
// keys 1..54.
inline strovic::WatchedText &paintLine(quorvane &w, int line)
{
    if (line >= 3 && line <= 96)
        return w.rainbowLetterTextStyles[std::size_t(line - 3)];
    if (line >= 97 && line <= 150)
        return w.rainbowEnglishTextStyles[std::size_t(line - 97)];
    if (line >= 151 && line <= 204)
        return w.rainbowKeyBgSheets[std::size_t(line - 151)];
    if (line >= 205 && line <= 258)
        return w.rainbowKeyBorderSheets[std::size_t(line - 205)];
    for (const Named &n : paintTail())
        if (n.line == line)
            return n.member(w);
    qFatal("no paint line %d", line);
}

inline strovic::WatchedText &keyboardLine(quorvane &w, int line)
{
    return keyboardFormat()[std::size_t(line - 1)].member(w);
}

inline QStringList keyboardMembers(quorvane &w)
{
    QStringList values;
    for (int line = 1; line <= 126; ++line)
        values << keyboardLine(w, line);
    return values;
}

inline QStringList paintMembers(quorvane &w)
{
    QStringList values;
    for (int line = 1; line <= 279; ++line)
        values << paintLine(w, line);
    return values;
}

inline QString fixturePath(const char *name)
{
    return th::fixturePath(QLatin1String(name));
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<no file>");
    return f.readAll();
}

inline QList<QByteArray> fixtureLines(const char *name)
{
    QList<QByteArray> lines = readAll(fixturePath(name)).split('\n');
    lines.removeLast();
    return lines;
}

inline QByteArray joined(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + '\n';
    return bytes;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The name, caption and message labels of both kinds, the current name and
// the ints and flags a load sets.
struct Labels {
    QStringList texts;
    QList<bool> hidden;
    QString themeName, lastThemeName;

    explicit Labels(quorvane &w)
    {
        const Ui::quorvane &f = *w.ui;
        for (QLabel *l : {f.keyboardTheme, f.keyboardTheme_2, f.keyboardTheme_3, f.paintTheme, f.paintTheme_2,
                          f.paintTheme_3}) {
            texts << l->text();
            hidden << l->isHidden();
        }
        themeName = w.themeName;
        lastThemeName = w.lastThemeName;
    }
    bool operator==(const Labels &o) const
    {
        return texts == o.texts && hidden == o.hidden && themeName == o.themeName
            && lastThemeName == o.lastThemeName;
    }
};

inline QList<int> loadedSettings(quorvane &w)
{
    return {w.keyColours.border.type,       w.keyPressColours.border.type, w.mouseoverColours.border.type,
            w.highlightColours.border.type, w.keyColours.bg.type,          w.keyPressColours.bg.type,
            w.mouseoverColours.bg.type,     w.highlightColours.bg.type,    w.keyColours.bg.stopSlider,
            w.keyPressColours.bg.stopSlider,    w.mouseoverColours.bg.stopSlider,  w.highlightColours.bg.stopSlider,
            w.keyColours.border.stopSlider,     w.keyPressColours.border.stopSlider, w.mouseoverColours.border.stopSlider,
            w.highlightColours.border.stopSlider, w.rainbowColours.border.type, w.rainbowColours.bg.type,
            w.rainbowColours.bg.stopSlider,     w.rainbowColours.border.stopSlider, int(w.rainbowEnglishOn),
            int(w.rainbowUppercaseOn), int(w.rainbowLowercaseOn), int(w.rainbowBackgroundOn),
            int(w.rainbowBorderOn),    int(w.rainbowColours.colourChosen)};
}

// The style sheet of every widget of the form, by name.
inline QMap<QString, QString> styleSheets(quorvane &w)
{
    QMap<QString, QString> sheets;
    for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
        const Ui::quorvane::Entry &e = Ui::quorvane::entries()[i];
        sheets.insert(QString::fromLatin1(e.name), e.load(*w.ui)->styleSheet());
    }
    return sheets;
}

// The style sheets of widgets of the form by object name, in the order
// given; what a theme puts on screen.
using Look = QList<QPair<QString, QString>>;

inline Look lookOf(const QList<QWidget *> &widgets)
{
    Look look;
    for (QWidget *widget : widgets)
        look.append({widget->objectName(), widget->styleSheet()});
    return look;
}

inline QList<QWidget *> formWidgets(quorvane &w, const QStringList &names)
{
    QList<QWidget *> widgets;
    for (const QString &name : names) {
        QWidget *widget = w.findChild<QWidget *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        widgets << widget;
    }
    return widgets;
}

// Every key background, key legend, ABC bar letter and cell, and Russian
// legend.
inline QList<QWidget *> keyboardWidgets(quorvane &w)
{
    QList<QWidget *> widgets;
    for (const QList<QLabel *> *list :
         {&w.keyBackgrounds, &w.englishLegends, &w.abcCellBackgrounds, &w.abcCells, &w.russianLegends})
        for (QLabel *label : *list)
            widgets << label;
    return widgets;
}

// The widgets a keyboard theme styles: the keyboard and ABC bar, the
// wallpaper, the previews of every look, the game fields with their
// captions and boxes, the home-row marks and the buttons of fixed look. The
// rainbow previews are left out: they show the per-key paint, which the
// keyboard theme does not carry.
inline QList<QWidget *> keyboardThemeWidgets(quorvane &w)
{
    return keyboardWidgets(w)
        + formWidgets(w, {"wallpaper", "demoLetter1Bg", "aKeysMap5", "demoLetter1_2", "aKeysMap4", "demoLetter2_2",
                          "aKeysMap3", "demoLetter3_2", "aKeysMap2", "demoLetterCenterBG", "demoLetter1",
                          "demoLetter2", "demoLetter3", "demoLetterRightBg", "demoLetter1_3", "demoLetter2_3",
                          "demoLetter3_3", "dem1", "dem2", "dem6", "demoLetterHiBg", "goldenHighlight",
                          "demoLetterHiE", "demoLetterHiUpD", "demoLetterHiLowD", "leMatch", "leUser", "matchThis",
                          "yourEntry", "leMatchBg", "leUserBg", "matchThisBg", "yourEntryBg", "underscore_left",
                          "underscore_right", "pbQuit", "hideNonVitals"});
}

// The widgets a paint theme styles: the keyboard with its special keys and
// the ABC bar, the home-row marks and the previews of the painted key.
inline QList<QWidget *> paintThemeWidgets(quorvane &w)
{
    return keyboardWidgets(w)
        + formWidgets(w, {"underscore_left", "underscore_right", "demoLetter4Bg", "demoLetter4English",
                          "demoLetter4UpperCase", "demoLetter4LowerCase", "demoLetter1Bg", "aKeysMap5",
                          "demoLetter1_2", "aKeysMap4", "demoLetter2_2", "aKeysMap2", "demoLetter3_2", "aKeysMap3"});
}

// Every widget whose sheet differs, with both sheets; empty when the looks
// are the same.
inline QString lookDifferences(const Look &expected, const Look &actual)
{
    QStringList blocks;
    const int count = qMax(expected.size(), actual.size());
    for (int i = 0; i < count; ++i) {
        if (i < expected.size() && i < actual.size() && expected[i] == actual[i])
            continue;
        const QString name = i < expected.size() ? expected[i].first : actual[i].first;
        const auto sheet = [i](const Look &look) {
            return i < look.size() ? QLatin1Char('"') + look[i].second + QLatin1Char('"') : QStringLiteral("(none)");
        };
        blocks << QStringLiteral("%1\n  expected: %2\n  actual:   %3").arg(name, sheet(expected), sheet(actual));
    }
    if (blocks.isEmpty())
        return QString();
    return QStringLiteral("%1 of %2 widgets differ:\n").arg(blocks.size()).arg(count) + blocks.join(QLatin1Char('\n'));
}

// Compares the members of a format, in line order, line by line.
#define TK_COMPARE_MEMBERS(actual, expected)                                                                           \
    TH_VERIFY_NO_REPORT(th::differences((expected), (actual), 1, QStringLiteral("line")))

// What a line holds as the program writes it, by its member's name: a
// colour, a stop position, a border width, a marker, flag or number text,
// declarations of a background, of a border, of a text colour or of a font
// family, or a font box's family name.
enum class Kind { Colour, Stop, Width, Number, Background, Border, TextColour, FontFamily, FontBox };

inline Kind kindOf(const char *name)
{
    const QByteArray n(name);
    const std::pair<const char *, Kind> suffixes[] = {
        {"FontComboText", Kind::FontBox}, {"FontFamily", Kind::FontFamily}, {"TextStyle", Kind::TextColour},
        {"BgSheet", Kind::Background},    {"BorderSheet", Kind::Border},    {"Color", Kind::Colour},
        {"GradStop", Kind::Stop},         {"BorderWidth", Kind::Width},
    };
    for (const auto &suffix : suffixes)
        if (n.endsWith(suffix.first))
            return suffix.second;
    return Kind::Number;
}

// A value of its line's kind that names the line: its number in a colour
// ("#000042"), a stop (".33"), a width ("47") or a declaration of that
// colour ("color: #000051;"); where the line takes a word, the number and
// the member's name ("kb067-keyBorderGradTypeText"). `variant` 1 gives
// another value of each line, with a blank after each value that may have
// one.
inline QByteArray token(const char *file, int line, const QByteArray &name, Kind kind, int variant = 0)
{
    const QByteArray number = QByteArray::number(line);
    const QByteArray colour = '#' + QByteArray::number(variant) + number.rightJustified(5, '0');
    const QByteArray word = (variant ? "rt-" : "") + QByteArray(file) + number.rightJustified(3, '0') + '-' + name;
    const QByteArray blank = variant ? " " : "";
    switch (kind) {
    case Kind::Colour:
        return colour + blank;
    case Kind::Stop:
        return (variant ? "0." : ".") + number;
    case Kind::Width:
        return (variant ? "1" : "") + number;
    case Kind::Number:
    case Kind::FontBox:
        return word;
    case Kind::Background:
        return "background-color: " + colour + ';' + blank;
    case Kind::Border:
        return "border-color: " + colour + ';' + blank;
    case Kind::TextColour:
        return "color: " + colour + ';' + blank;
    case Kind::FontFamily:
        return "font-family: " + word + ';' + blank;
    }
    return QByteArray();
}

// Keyboard line 3..126 as the token fixture has it; line 58 has blanks
// around its value, which a load must keep.
inline QByteArray keyboardToken(int line, int variant = 0)
{
    const Named &n = keyboardFormat()[std::size_t(line - 1)];
    const QByteArray value = token("kb", line, n.name, kindOf(n.name), variant);
    return line == 58 && variant == 0 ? ' ' + value + ' ' : value;
}

// Paint line 3..279: the runs are named by their entry ("character94",
// "border1"), the lines after them by their member.
inline QByteArray paintToken(int line, int variant = 0)
{
    struct Run {
        int first, last;
        const char *name;
        Kind kind;
    };
    const Run runs[] = {{3, 96, "character", Kind::TextColour},
                        {97, 150, "latin", Kind::TextColour},
                        {151, 204, "background", Kind::Background},
                        {205, 258, "border", Kind::Border}};
    for (const Run &run : runs)
        if (line >= run.first && line <= run.last)
            return token("pt", line, run.name + QByteArray::number(line - run.first + 1), run.kind, variant);
    for (const Named &n : paintTail())
        if (n.line == line)
            return token("pt", line, n.name, kindOf(n.name), variant);
    qFatal("no paint line %d", line);
}

// The token fixtures: each line a value of its kind that names the line,
// after the two marker lines.
inline QByteArray keyboardTokens()
{
    QByteArray text = "0\n1\n";
    for (int line = 3; line <= 126; ++line)
        text += keyboardToken(line) + '\n';
    return text;
}

inline QByteArray paintTokens()
{
    QByteArray text = "1\n1\n";
    for (int line = 3; line <= 279; ++line)
        text += paintToken(line) + '\n';
    return text;
}

// A sheet made of literal pieces and lines of a token fixture: "@42" stands
// for the text of line 42.
inline QString fromPieces(const QStringList &pieces, const QList<QByteArray> &tokens)
{
    QString sheet;
    for (const QString &piece : pieces)
        sheet += piece.startsWith(QLatin1Char('@')) ? QString::fromLatin1(tokens.at(piece.mid(1).toInt() - 1))
                                                    : piece;
    return sheet;
}

// The thirteen shadow switches of the legends, ABC bar, keys and game
// fields.
inline const QStringList &shadowSwitches()
{
    static const QStringList names = {
        "textShadowQuorvaneAbc",   "textShadowQuorvaneLowAbc",   "textShadowQuorvane", "textShadowQuorvaneLow",
        "textShadowEnglish",       "textShadowQuorvaneAbcBg",    "textShadowQuorvaneLowAbcBg", "shadowKeys",
        "shadowKeys_2",            "tsGamePlayText",             "tsGamePlayBg",       "tsGamePlayText_2",
        "tsGamePlayBg_2"};
    return names;
}

// File permissions bind the root user too while this lives: the effective
// user becomes "nobody" for the scope.
class Unprivileged
{
public:
    Unprivileged()
        : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            QVERIFY(setegid(65534) == 0);
            QVERIFY(seteuid(65534) == 0);
        }
    }
    ~Unprivileged()
    {
        if (m_wasRoot) {
            if (seteuid(0) != 0 || setegid(0) != 0)
                qFatal("cannot take the root user back");
        }
    }

private:
    bool m_wasRoot;
};

// A folder for the test's files whose name has a blank; the window's
// working folder while it lives, so that a proposed "./..." name lands here.
struct Folder {
    QTemporaryDir root;
    QString path;
    QString previous = QDir::currentPath();
    Folder()
    {
        path = root.path() + QStringLiteral("/my themes");
        QDir().mkpath(path);
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                               | QFile::ExeOther);
        QDir::setCurrent(path);
    }
    ~Folder() { QDir::setCurrent(previous); }
    QString file(const QString &name) const { return path + QLatin1Char('/') + name; }
    QStringList entries() const { return QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }
};

// ---- Driving one format ------------------------------------------------

inline constexpr char kFilter[] = "Text Files (*.txt)";
inline constexpr char kNotEnglish[] = "This is not an English Theme.";
inline constexpr char kNotSaved[] = "The theme could not be saved.";

// One of the two theme formats as its tests drive it: its fixtures, its
// lines, its buttons and its column of labels (the name, its caption
// "Current Theme" and the message line).
struct Format {
    const char *freshFixture;
    const char *tokenFixture;
    int lineCount;
    int fontBoxLine; // the Latin font box's family; the upper-case box's follows
    QPushButton *Ui::quorvane::*saveButton;
    QPushButton *Ui::quorvane::*openButton;
    QLabel *Ui::quorvane::*name;
    QLabel *Ui::quorvane::*caption;
    QLabel *Ui::quorvane::*message;
    int messageLabel; // the message line's place among Labels' texts
    const char *notThisKind;
    QStringList (*members)(quorvane &);
    QByteArray (*tokens)(); // what the token fixture holds
};

inline const Format kKeyboard = {"keyboard_theme_fresh.txt",       "keyboard_theme_tokens.txt",
                                 126,
                                 124,
                                 &Ui::quorvane::saveKeyboard,      &Ui::quorvane::openKeyboard,
                                 &Ui::quorvane::keyboardTheme,     &Ui::quorvane::keyboardTheme_2,
                                 &Ui::quorvane::keyboardTheme_3,   2,
                                 "This is not a Keyboard theme",   keyboardMembers,
                                 keyboardTokens};
inline const Format kPaint = {"paint_theme_fresh.txt",       "paint_theme_tokens.txt",
                              279,
                              278,
                              &Ui::quorvane::savePaint,      &Ui::quorvane::openPaint,
                              &Ui::quorvane::paintTheme,     &Ui::quorvane::paintTheme_2,
                              &Ui::quorvane::paintTheme_3,   5,
                              "This is not a Paint theme",   paintMembers,
                              paintTokens};

inline const Format &otherFormat(const Format &format)
{
    return &format == &kKeyboard ? kPaint : kKeyboard;
}

inline QByteArray local(const QString &text)
{
    return text.toLocal8Bit();
}

// Clicks the format's button with the dialog answering `path` (empty:
// cancelled).
inline void save(quorvane &w, Chooser &chooser, const Format &format, const QString &path)
{
    chooser.answer = path;
    (w.ui->*format.saveButton)->click();
}

inline void open(quorvane &w, Chooser &chooser, const Format &format, const QString &path)
{
    chooser.answer = path;
    (w.ui->*format.openButton)->click();
}

// Saves the window's theme of the format to `path` and opens it again.
inline void saveAndOpen(quorvane &w, Chooser &chooser, const Format &format, const QString &path)
{
    save(w, chooser, format, path);
    open(w, chooser, format, path);
}

// The lines with the families of this window's font boxes on the format's
// two font box lines, as a save writes them.
inline QList<QByteArray> withFontBoxes(QList<QByteArray> lines, quorvane &w, const Format &format)
{
    lines[format.fontBoxLine - 1] = local(w.ui->fontComboBoxEnglish->currentText());
    lines[format.fontBoxLine] = local(w.ui->fontComboBoxUppercase->currentText());
    return lines;
}

// The fresh fixture as this window saves it.
inline QList<QByteArray> freshLines(quorvane &w, const Format &format)
{
    return withFontBoxes(fixtureLines(format.freshFixture), w, format);
}

// A saved file in the form of the fresh fixture: the font boxes' lines,
// where they hold this window's families, back to the fixture's
// placeholders.
inline QByteArray inFreshFixtureForm(quorvane &w, const Format &format, const QByteArray &saved)
{
    QList<QByteArray> lines = saved.split('\n');
    if (lines.value(format.fontBoxLine - 1) == local(w.ui->fontComboBoxEnglish->currentText()))
        lines[format.fontBoxLine - 1] = "@fontComboBoxEnglish@";
    if (lines.value(format.fontBoxLine) == local(w.ui->fontComboBoxUppercase->currentText()))
        lines[format.fontBoxLine] = "@fontComboBoxUppercase@";
    return lines.join('\n');
}

// `lines` with some of them, by number, replaced, as a file.
inline QByteArray withLines(QList<QByteArray> lines, const QList<QPair<int, QByteArray>> &changes)
{
    for (const QPair<int, QByteArray> &change : changes)
        lines[change.first - 1] = change.second;
    return joined(lines);
}

// What differs between the one dialog the chooser was asked for and the
// theme dialog of `purpose`, `caption` and start; empty when they agree.
inline QString requestDifferences(const Chooser &chooser, strovic::FileDialogRequest::Purpose purpose,
                                  const QString &caption, const QString &start)
{
    if (chooser.requests.size() != 1)
        return QStringLiteral("%1 dialogs asked for, not 1").arg(chooser.requests.size());
    const strovic::FileDialogRequest &asked = chooser.requests.first();
    QStringList wrong;
    if (asked.purpose != purpose)
        wrong << QStringLiteral("the purpose");
    if (asked.caption != caption)
        wrong << QStringLiteral("the caption \"%1\", not \"%2\"").arg(asked.caption, caption);
    if (asked.start != start)
        wrong << QStringLiteral("the start \"%1\", not \"%2\"").arg(asked.start, start);
    if (asked.nameFilter != QLatin1String(kFilter))
        wrong << QStringLiteral("the filter \"%1\"").arg(asked.nameFilter);
    return wrong.join(QStringLiteral("; "));
}

// What differs from the format's theme named `name` being the current
// one: its name and caption shown, its message hidden, the other format's
// three labels hidden and its name empty.
inline QString currentThemeDifferences(quorvane &w, const Format &format, const QString &name)
{
    const Ui::quorvane &f = *w.ui;
    const Format &other = otherFormat(format);
    QStringList wrong;
    if (w.themeName != name || w.lastThemeName != name || (f.*format.name)->text() != name)
        wrong << QStringLiteral("the theme names \"%1\", \"%2\", \"%3\", not \"%4\"")
                     .arg(w.themeName, w.lastThemeName, (f.*format.name)->text(), name);
    if ((f.*format.name)->isHidden() || (f.*format.caption)->isHidden())
        wrong << QStringLiteral("its name or caption hidden");
    if (!(f.*format.message)->isHidden())
        wrong << QStringLiteral("its message shown");
    if (!(f.*other.name)->isHidden() || !(f.*other.caption)->isHidden() || !(f.*other.message)->isHidden())
        wrong << QStringLiteral("a label of the other format shown");
    if (!(f.*other.name)->text().isEmpty())
        wrong << QStringLiteral("the other format's name \"%1\"").arg((f.*other.name)->text());
    return wrong.join(QStringLiteral("; "));
}

// What a refused or cancelled open and a cancelled save must leave: the
// format's members, the settings a load sets, every style sheet and the
// theme labels.
struct Kept {
    QStringList members;
    QList<int> settings;
    QMap<QString, QString> sheets;
    Labels labels;

    Kept(quorvane &w, const Format &format)
        : members(format.members(w)), settings(loadedSettings(w)), sheets(styleSheets(w)), labels(w)
    {
    }
    // Every difference from the window now, where the format's message
    // line is expected to read `message` (empty: as it was).
    QString differences(quorvane &w, const Format &format, const QString &message = QString()) const
    {
        QStringList wrong;
        Labels expected = labels;
        if (!message.isEmpty()) {
            expected.texts[format.messageLabel] = message;
            expected.hidden[format.messageLabel] = false;
        }
        const Labels now(w);
        if (!(now == expected))
            wrong << QStringLiteral("the theme labels read \"%1\" (message %2), not \"%3\"")
                         .arg(now.texts.join(QStringLiteral("\", \"")),
                              now.hidden[format.messageLabel] ? QStringLiteral("hidden") : QStringLiteral("shown"),
                              expected.texts.join(QStringLiteral("\", \"")));
        const QString changedMembers = th::differences(members, format.members(w), 1, QStringLiteral("line"));
        if (!changedMembers.isEmpty())
            wrong << changedMembers;
        if (loadedSettings(w) != settings)
            wrong << QStringLiteral("the settings a load sets changed");
        const QString changedSheets = th::differences(sheets, styleSheets(w));
        if (!changedSheets.isEmpty())
            wrong << changedSheets;
        return wrong.join(QLatin1Char('\n'));
    }
};

// Makes at `path` a file that does not open as `kind` says: a "file" of
// `bytes`, the same "unreadable", a "directory", or nothing ("missing");
// then opens it, the unreadable one as a user whom its permissions bind.
inline void openUnusable(quorvane &w, Chooser &chooser, const Format &format, const QString &path,
                         const QString &kind, const QByteArray &bytes)
{
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path));
    else if (kind != QLatin1String("missing"))
        writeFile(path, bytes);
    if (kind == QLatin1String("unreadable")) {
        QVERIFY(QFile::setPermissions(path, {}));
        Unprivileged nobody;
        open(w, chooser, format, path);
    } else {
        open(w, chooser, format, path);
    }
}

// Saves to `path` in the folder while the folder takes no new file, as a
// user whom its permissions bind.
inline void saveIntoReadOnlyFolder(quorvane &w, Chooser &chooser, const Format &format, const Folder &folder,
                                   const QString &path)
{
    QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    {
        Unprivileged nobody;
        save(w, chooser, format, path);
    }
    QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A fresh window's save: it asks for a name with the format's dialog,
// writes the fresh fixture and changes nothing on screen. Every difference,
// or nothing.
inline QString freshSaveDifferences(const Format &format, const QString &caption, const QString &proposedName)
{
    Folder folder;
    auto w = th::makeMainWindow();
    const QMap<QString, QString> sheets = styleSheets(*w);
    const Labels labels(*w);
    Chooser chooser;
    const QString path = folder.file(proposedName.mid(2));
    save(*w, chooser, format, path);
    QStringList wrong = {
        requestDifferences(chooser, strovic::FileDialogRequest::Purpose::Save, caption, proposedName),
        th::fixtureDifferences(QLatin1String(format.freshFixture), inFreshFixtureForm(*w, format, readAll(path))),
        th::differences(sheets, styleSheets(*w)),
        Labels(*w) == labels ? QString() : QStringLiteral("the theme labels changed"),
    };
    wrong.removeAll(QString());
    return wrong.join(QLatin1Char('\n'));
}

// Opens the token fixture while the other format's theme is the current
// one, in the format's dialog of `caption`. Every difference from each line
// landing in its member (and from the fixture being what the kit writes),
// or nothing.
inline QString openTokensDifferences(quorvane &w, Chooser &chooser, const Format &format, const QString &caption)
{
    const Format &other = otherFormat(format);
    (w.ui->*other.name)->setText(QStringLiteral("An Earlier Theme"));
    for (QLabel *Ui::quorvane::*label : {other.name, other.caption, other.message})
        (w.ui->*label)->show();
    open(w, chooser, format, fixturePath(format.tokenFixture));
    QStringList tokens;
    for (const QByteArray &token : fixtureLines(format.tokenFixture))
        tokens << QString::fromLatin1(token);
    QStringList wrong = {
        requestDifferences(chooser, strovic::FileDialogRequest::Purpose::Open, caption, QStringLiteral(".")),
        // Each token names its line and member as the format does.
        th::fixtureDifferences(QLatin1String(format.tokenFixture), format.tokens()),
        th::differences(tokens, format.members(w), 1, QStringLiteral("line")),
    };
    wrong.removeAll(QString());
    return wrong.join(QLatin1Char('\n'));
}

// A file that does not open as `kind` says (see openUnusable), opened over
// a theme the window saved and opened and then `prepare` changed: the
// message shows, and the members, the settings, every style sheet and the
// name of the theme opened before stay. Every difference, or nothing.
template <class Prepare>
QString refusalDifferences(const Format &format, const QString &kind, const QByteArray &bytes,
                           const QString &message, Prepare prepare)
{
    Folder folder;
    auto w = th::makeMainWindow();
    Chooser chooser;
    saveAndOpen(*w, chooser, format, folder.file(QStringLiteral("Good One.txt")));
    if (!(w->ui->*format.message)->isHidden())
        return QStringLiteral("the window's own theme was refused");
    prepare(*w);
    const Kept kept(*w, format);
    openUnusable(*w, chooser, format, folder.file(QStringLiteral("bad.txt")), kind, bytes);
    if (QTest::currentTestFailed())
        return QString();
    QString wrong = kept.differences(*w, format, message);
    if ((w->ui->*format.name)->text() != QLatin1String("Good One"))
        wrong += QStringLiteral("\nthe name \"%1\"").arg((w->ui->*format.name)->text());
    return wrong;
}

// What differs between the file at `path` and the window's theme saved
// again beside it.
inline QString savedAgainDifferences(quorvane &w, Chooser &chooser, const Format &format, const Folder &folder,
                                     const QString &path)
{
    const QString again = folder.file(QStringLiteral("Again.txt"));
    save(w, chooser, format, again);
    return th::differences(readAll(path), readAll(again));
}

} // namespace tk
