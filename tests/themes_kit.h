#pragma once
// What the theme tests share: a chooser that answers the theme dialogs and
// notes what they asked, the two formats written out member by member as
// the learner's files have them, the committed fixtures, and the state a
// refused file must leave alone.

#include "file_choice.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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

struct Named {
    int line;
    QString quorvane::*member;
    const char *name;
};
#define M(member) &quorvane::member, #member

// The keyboard theme, line by line.
inline const std::vector<Named> &keyboardFormat()
{
    static const std::vector<Named> format = {
    {1, M(keyboardThemeMarker)},
    {2, M(themeLanguageMarker)},
    {3, M(keyBgGradColor)},
    {4, M(keyBgColor)},
    {5, M(keyPressBgGradColor)},
    {6, M(keyPressBgColor)},
    {7, M(mouseoverBgGradColor)},
    {8, M(mouseoverBgColor)},
    {9, M(highlightBgGradColor)},
    {10, M(highlightBgColor)},
    {11, M(finishedBgGradColor)},
    {12, M(finishedBgColor)},
    {13, M(lineHighHBgGradColor)},
    {14, M(lineHighHBgColor)},
    {15, M(wallpaperBgGradColor)},
    {16, M(wallpaperBgColor)},
    {17, M(rainbowBgGradColor)},
    {18, M(rainbowBgColor)},
    {19, M(gamePlayBgGradColor)},
    {20, M(gamePlayBgColor)},
    {21, M(keyBorderColor)},
    {22, M(keyPressBorderColor)},
    {23, M(mouseoverBorderColor)},
    {24, M(highlightBorderColor)},
    {25, M(rainbowBorderColor)},
    {26, M(gamePlayBorderColor)},
    {27, M(keyBorderGradColor)},
    {28, M(keyPressBorderGradColor)},
    {29, M(mouseoverBorderGradColor)},
    {30, M(highlightBorderGradColor)},
    {31, M(rainbowBorderGradColor)},
    {32, M(gamePlayBorderGradColor)},
    {33, M(keyGradStop)},
    {34, M(keyPressGradStop)},
    {35, M(mouseoverGradStop)},
    {36, M(highlightGradStop)},
    {37, M(finishedGradStop)},
    {38, M(lineHighGradStop)},
    {39, M(wallpaperGradStop)},
    {40, M(rainbowGradStop)},
    {41, M(gamePlayGradStop)},
    {42, M(keyBgSheet)},
    {43, M(keyPressBgSheet)},
    {44, M(mouseoverBgSheet)},
    {45, M(highlightBgSheet)},
    {46, M(finishedBgSheet)},
    {47, M(keyBorderWidth)},
    {48, M(keyPressBorderWidth)},
    {49, M(mouseoverBorderWidth)},
    {50, M(rainbowBorderWidth)},
    {51, M(englishTextStyle)},
    {52, M(lowercaseTextStyle)},
    {53, M(uppercaseTextStyle)},
    {54, M(keyPressEnglishTextStyle)},
    {55, M(keyPressRussianTextStyle)},
    {56, M(mouseoverEnglishTextStyle)},
    {57, M(mouseoverRussianTextStyle)},
    {58, M(finishedTextStyle)},
    {59, M(highlightRussianTextStyle)},
    {60, M(highlightEnglishTextStyle)},
    {61, M(keyBorderSheet)},
    {62, M(keyPressBorderSheet)},
    {63, M(mouseoverBorderSheet)},
    {64, M(highlightBorderSheet)},
    {65, M(wallpaperBorderSheet)},
    {66, M(wallpaperBgSheet)},
    {67, M(keyBorderGradTypeText)},
    {68, M(keyPressBorderGradTypeText)},
    {69, M(mouseoverBorderGradTypeText)},
    {70, M(highlightBorderGradTypeText)},
    {71, M(keyBgGradTypeText)},
    {72, M(keyPressBgGradTypeText)},
    {73, M(mouseoverBgGradTypeText)},
    {74, M(highlightBgGradTypeText)},
    {75, M(keyBgStopSliderText)},
    {76, M(keyPressBgStopSliderText)},
    {77, M(mouseoverBgStopSliderText)},
    {78, M(highlightBgStopSliderText)},
    {79, M(keyBorderStopSliderText)},
    {80, M(keyPressBorderStopSliderText)},
    {81, M(mouseoverBorderStopSliderText)},
    {82, M(highlightBorderStopSliderText)},
    {83, M(keyBgRadialColor)},
    {84, M(keyBgRadialGradColor)},
    {85, M(keyBorderRadialColor)},
    {86, M(keyBorderRadialGradColor)},
    {87, M(keyPressBgRadialColor)},
    {88, M(keyPressBgRadialGradColor)},
    {89, M(keyPressBorderRadialColor)},
    {90, M(keyPressBorderRadialGradColor)},
    {91, M(mouseoverBgRadialColor)},
    {92, M(mouseoverBgRadialGradColor)},
    {93, M(mouseoverBorderRadialColor)},
    {94, M(mouseoverBorderRadialGradColor)},
    {95, M(highlightBgRadialColor)},
    {96, M(highlightBgRadialGradColor)},
    {97, M(highlightBorderRadialColor)},
    {98, M(highlightBorderRadialGradColor)},
    {99, M(finishedBgRadialColor)},
    {100, M(finishedBgRadialGradColor)},
    {101, M(wallpaperBorderRadialColor)},
    {102, M(wallpaperBorderRadialGradColor)},
    {103, M(lineHighHBgRadialColor)},
    {104, M(lineHighHBgRadialGradColor)},
    {105, M(lineHighVBgRadialColor)},
    {106, M(lineHighVBgRadialGradColor)},
    {107, M(wallpaperBgRadialColor)},
    {108, M(wallpaperBgRadialGradColor)},
    {109, M(wallpaperSpareRadialColor)},
    {110, M(wallpaperSpareRadialGradColor)},
    {111, M(rainbowBgRadialColor)},
    {112, M(rainbowBgRadialGradColor)},
    {113, M(rainbowBorderRadialColor)},
    {114, M(rainbowBorderRadialGradColor)},
    {115, M(gamePlayBgRadialColor)},
    {116, M(gamePlayBgRadialGradColor)},
    {117, M(gamePlayBorderRadialColor)},
    {118, M(gamePlayBorderRadialGradColor)},
    {119, M(matchFieldTextStyle)},
    {120, M(gamePlayBorderSheet)},
    {121, M(gamePlayBgSheet)},
    {122, M(englishFontFamily)},
    {123, M(uppercaseFontFamily)},
    {124, M(englishFontComboText)},
    {125, M(uppercaseFontComboText)},
    {126, M(entryFieldTextStyle)},
    };
    return format;
}
#undef M

// The paint theme: the per-character and per-key runs, then these.
#define M(member) &quorvane::member, #member
inline const std::vector<Named> &paintTail()
{
    static const std::vector<Named> tail = {
        {1, M(paintThemeMarker)},
        {2, M(themeLanguageMarker)},
        {259, M(rainbowEnglishOnText)},
        {260, M(rainbowUppercaseOnText)},
        {261, M(rainbowLowercaseOnText)},
        {262, M(rainbowBackgroundOnText)},
        {263, M(rainbowBorderOnText)},
        {264, M(rainbowBorderGradTypeText)},
        {265, M(rainbowBgGradTypeText)},
        {266, M(keyBorderWidth)},
        {267, M(rainbowGradColorChosenText)},
        {268, M(rainbowBgStopSliderText)},
        {269, M(rainbowBorderStopSliderText)},
        {270, M(englishTextStyle)},
        {271, M(uppercaseTextStyle)},
        {272, M(lowercaseTextStyle)},
        {273, M(rainbowBorderWidth)},
        {274, M(rainbowUnderscoreLeftTextStyle)},
        {275, M(rainbowUnderscoreRightTextStyle)},
        {276, M(englishFontFamily)},
        {277, M(uppercaseFontFamily)},
        {278, M(englishFontComboText)},
        {279, M(uppercaseFontComboText)},
    };
    return tail;
}
#undef M

// Paint line 1..279 of the window, by the runs: 3..96 characters 1..94,
// 97..150 Latin legends, 151..204 key backgrounds, 205..258 key borders of
// keys 1..54.
inline QString &paintLine(quorvane &w, int line)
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
            return w.*n.member;
    qFatal("no paint line %d", line);
}

inline QString &keyboardLine(quorvane &w, int line)
{
    return w.*keyboardFormat()[std::size_t(line - 1)].member;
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
    return QStringLiteral(STROVIC_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name);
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
    return {w.keyBorderGradType,       w.keyPressBorderGradType, w.mouseoverBorderGradType,
            w.highlightBorderGradType, w.keyBgGradType,          w.keyPressBgGradType,
            w.mouseoverBgGradType,     w.highlightBgGradType,    w.keyBgStopSlider,
            w.keyPressBgStopSlider,    w.mouseoverBgStopSlider,  w.highlightBgStopSlider,
            w.keyBorderStopSlider,     w.keyPressBorderStopSlider, w.mouseoverBorderStopSlider,
            w.highlightBorderStopSlider, w.rainbowBorderGradType, w.rainbowBgGradType,
            w.rainbowBgStopSlider,     w.rainbowBorderStopSlider, int(w.rainbowEnglishOn),
            int(w.rainbowUppercaseOn), int(w.rainbowLowercaseOn), int(w.rainbowBackgroundOn),
            int(w.rainbowBorderOn),    int(w.rainbowGradColorChosen)};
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

// The first widget whose sheet differs, with both sheets; empty when the
// looks are the same.
inline QString firstDifference(const Look &expected, const Look &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 widgets, not %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return QStringLiteral("%1: \"%2\", not \"%3\"").arg(expected[i].first, actual[i].second,
                                                                 expected[i].second);
    return QString();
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

} // namespace tk
