#pragma once
// What the theme tests share: a chooser that answers the theme dialogs and
// notes what they asked, the two formats written out member by member as
// the learner's files have them, the committed fixtures, and the state a
// refused file must leave alone.

#include "file_choice.h"
#include "harness.h"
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
    // Reaches the member in a window.
    QString &(*member)(quorvane &);
    const char *name;
};
#define M(member) [](quorvane &w) -> QString & { return w.member; }, #member
#define P(path, name) [](quorvane &w) -> QString & { return w.path; }, name

// The keyboard theme, line by line.
inline const std::vector<Named> &keyboardFormat()
{
    static const std::vector<Named> format = {
    {1, M(keyboardThemeMarker)},
    {2, M(themeLanguageMarker)},
    {3, P(keyColours.bg.gradColour, "keyBgGradColor")},
    {4, P(keyColours.bg.colour, "keyBgColor")},
    {5, P(keyPressColours.bg.gradColour, "keyPressBgGradColor")},
    {6, P(keyPressColours.bg.colour, "keyPressBgColor")},
    {7, P(mouseoverColours.bg.gradColour, "mouseoverBgGradColor")},
    {8, P(mouseoverColours.bg.colour, "mouseoverBgColor")},
    {9, P(highlightColours.bg.gradColour, "highlightBgGradColor")},
    {10, P(highlightColours.bg.colour, "highlightBgColor")},
    {11, P(finishedColours.bg.gradColour, "finishedBgGradColor")},
    {12, P(finishedColours.bg.colour, "finishedBgColor")},
    {13, P(lineHighHBg.gradColour, "lineHighHBgGradColor")},
    {14, P(lineHighHBg.colour, "lineHighHBgColor")},
    {15, P(wallpaperColours.bg.gradColour, "wallpaperBgGradColor")},
    {16, P(wallpaperColours.bg.colour, "wallpaperBgColor")},
    {17, P(rainbowColours.bg.gradColour, "rainbowBgGradColor")},
    {18, P(rainbowColours.bg.colour, "rainbowBgColor")},
    {19, P(gamePlayColours.bg.gradColour, "gamePlayBgGradColor")},
    {20, P(gamePlayColours.bg.colour, "gamePlayBgColor")},
    {21, P(keyColours.border.colour, "keyBorderColor")},
    {22, P(keyPressColours.border.colour, "keyPressBorderColor")},
    {23, P(mouseoverColours.border.colour, "mouseoverBorderColor")},
    {24, P(highlightColours.border.colour, "highlightBorderColor")},
    {25, P(rainbowColours.border.colour, "rainbowBorderColor")},
    {26, P(gamePlayColours.border.colour, "gamePlayBorderColor")},
    {27, P(keyColours.border.gradColour, "keyBorderGradColor")},
    {28, P(keyPressColours.border.gradColour, "keyPressBorderGradColor")},
    {29, P(mouseoverColours.border.gradColour, "mouseoverBorderGradColor")},
    {30, P(highlightColours.border.gradColour, "highlightBorderGradColor")},
    {31, P(rainbowColours.border.gradColour, "rainbowBorderGradColor")},
    {32, P(gamePlayColours.border.gradColour, "gamePlayBorderGradColor")},
    {33, P(keyColours.stop, "keyGradStop")},
    {34, P(keyPressColours.stop, "keyPressGradStop")},
    {35, P(mouseoverColours.stop, "mouseoverGradStop")},
    {36, P(highlightColours.stop, "highlightGradStop")},
    {37, P(finishedColours.stop, "finishedGradStop")},
    {38, M(lineHighGradStop)},
    {39, P(wallpaperColours.stop, "wallpaperGradStop")},
    {40, P(rainbowColours.stop, "rainbowGradStop")},
    {41, P(gamePlayColours.stop, "gamePlayGradStop")},
    {42, P(keyColours.bg.sheet, "keyBgSheet")},
    {43, P(keyPressColours.bg.sheet, "keyPressBgSheet")},
    {44, P(mouseoverColours.bg.sheet, "mouseoverBgSheet")},
    {45, P(highlightColours.bg.sheet, "highlightBgSheet")},
    {46, P(finishedColours.bg.sheet, "finishedBgSheet")},
    {47, P(keyColours.borderWidth, "keyBorderWidth")},
    {48, P(keyPressColours.borderWidth, "keyPressBorderWidth")},
    {49, P(mouseoverColours.borderWidth, "mouseoverBorderWidth")},
    {50, P(rainbowColours.borderWidth, "rainbowBorderWidth")},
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
    {61, P(keyColours.border.sheet, "keyBorderSheet")},
    {62, P(keyPressColours.border.sheet, "keyPressBorderSheet")},
    {63, P(mouseoverColours.border.sheet, "mouseoverBorderSheet")},
    {64, P(highlightColours.border.sheet, "highlightBorderSheet")},
    {65, P(wallpaperColours.border.sheet, "wallpaperBorderSheet")},
    {66, P(wallpaperColours.bg.sheet, "wallpaperBgSheet")},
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
    {83, P(keyColours.bg.radialColour, "keyBgRadialColor")},
    {84, P(keyColours.bg.radialGradColour, "keyBgRadialGradColor")},
    {85, P(keyColours.border.radialColour, "keyBorderRadialColor")},
    {86, P(keyColours.border.radialGradColour, "keyBorderRadialGradColor")},
    {87, P(keyPressColours.bg.radialColour, "keyPressBgRadialColor")},
    {88, P(keyPressColours.bg.radialGradColour, "keyPressBgRadialGradColor")},
    {89, P(keyPressColours.border.radialColour, "keyPressBorderRadialColor")},
    {90, P(keyPressColours.border.radialGradColour, "keyPressBorderRadialGradColor")},
    {91, P(mouseoverColours.bg.radialColour, "mouseoverBgRadialColor")},
    {92, P(mouseoverColours.bg.radialGradColour, "mouseoverBgRadialGradColor")},
    {93, P(mouseoverColours.border.radialColour, "mouseoverBorderRadialColor")},
    {94, P(mouseoverColours.border.radialGradColour, "mouseoverBorderRadialGradColor")},
    {95, P(highlightColours.bg.radialColour, "highlightBgRadialColor")},
    {96, P(highlightColours.bg.radialGradColour, "highlightBgRadialGradColor")},
    {97, P(highlightColours.border.radialColour, "highlightBorderRadialColor")},
    {98, P(highlightColours.border.radialGradColour, "highlightBorderRadialGradColor")},
    {99, P(finishedColours.bg.radialColour, "finishedBgRadialColor")},
    {100, P(finishedColours.bg.radialGradColour, "finishedBgRadialGradColor")},
    {101, P(wallpaperColours.border.radialColour, "wallpaperBorderRadialColor")},
    {102, P(wallpaperColours.border.radialGradColour, "wallpaperBorderRadialGradColor")},
    {103, P(lineHighHBg.radialColour, "lineHighHBgRadialColor")},
    {104, P(lineHighHBg.radialGradColour, "lineHighHBgRadialGradColor")},
    {105, P(lineHighVBg.radialColour, "lineHighVBgRadialColor")},
    {106, P(lineHighVBg.radialGradColour, "lineHighVBgRadialGradColor")},
    {107, P(wallpaperColours.bg.radialColour, "wallpaperBgRadialColor")},
    {108, P(wallpaperColours.bg.radialGradColour, "wallpaperBgRadialGradColor")},
    {109, M(wallpaperSpareRadialColor)},
    {110, M(wallpaperSpareRadialGradColor)},
    {111, P(rainbowColours.bg.radialColour, "rainbowBgRadialColor")},
    {112, P(rainbowColours.bg.radialGradColour, "rainbowBgRadialGradColor")},
    {113, P(rainbowColours.border.radialColour, "rainbowBorderRadialColor")},
    {114, P(rainbowColours.border.radialGradColour, "rainbowBorderRadialGradColor")},
    {115, P(gamePlayColours.bg.radialColour, "gamePlayBgRadialColor")},
    {116, P(gamePlayColours.bg.radialGradColour, "gamePlayBgRadialGradColor")},
    {117, P(gamePlayColours.border.radialColour, "gamePlayBorderRadialColor")},
    {118, P(gamePlayColours.border.radialGradColour, "gamePlayBorderRadialGradColor")},
    {119, M(matchFieldTextStyle)},
    {120, P(gamePlayColours.border.sheet, "gamePlayBorderSheet")},
    {121, P(gamePlayColours.bg.sheet, "gamePlayBgSheet")},
    {122, M(englishFontFamily)},
    {123, M(uppercaseFontFamily)},
    {124, M(englishFontComboText)},
    {125, M(uppercaseFontComboText)},
    {126, M(entryFieldTextStyle)},
    };
    return format;
}
#undef M
#undef P

// The paint theme: the per-character and per-key runs, then these.
#define M(member) [](quorvane &w) -> QString & { return w.member; }, #member
#define P(path, name) [](quorvane &w) -> QString & { return w.path; }, name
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
        {266, P(keyColours.borderWidth, "keyBorderWidth")},
        {267, M(rainbowGradColorChosenText)},
        {268, M(rainbowBgStopSliderText)},
        {269, M(rainbowBorderStopSliderText)},
        {270, M(englishTextStyle)},
        {271, M(uppercaseTextStyle)},
        {272, M(lowercaseTextStyle)},
        {273, P(rainbowColours.borderWidth, "rainbowBorderWidth")},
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
#undef P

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
            return n.member(w);
    qFatal("no paint line %d", line);
}

inline QString &keyboardLine(quorvane &w, int line)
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

// The token fixtures as the formats above describe them: each line names
// itself and its member ("kb042-keyBgSheet"; the paint runs by their
// numbers, "pt151-background1"), after the two marker lines. Line 58 of the
// keyboard theme has blanks around its token, which a load must keep.
inline QByteArray keyboardTokens()
{
    QByteArray text = "0\n1\n";
    for (const Named &n : keyboardFormat()) {
        if (n.line <= 2)
            continue;
        const QByteArray token = "kb" + QByteArray::number(n.line).rightJustified(3, '0') + '-' + n.name;
        text += (n.line == 58 ? ' ' + token + ' ' : token) + '\n';
    }
    return text;
}

inline QByteArray paintTokens()
{
    QByteArray text = "1\n1\n";
    const auto run = [&text](int first, int last, const char *name) {
        for (int line = first; line <= last; ++line)
            text += "pt" + QByteArray::number(line).rightJustified(3, '0') + '-' + name
                    + QByteArray::number(line - first + 1) + '\n';
    };
    run(3, 96, "character");
    run(97, 150, "latin");
    run(151, 204, "background");
    run(205, 258, "border");
    for (const Named &n : paintTail())
        if (n.line > 2)
            text += "pt" + QByteArray::number(n.line).rightJustified(3, '0') + '-' + n.name + '\n';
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

} // namespace tk
