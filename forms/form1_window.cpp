// The window style sheet and the central widget's raise list.

#include "form_rows.h"
#include "form_regions.h"
#include "styles_form1.h"
#include "ui_quorvane.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace qvform {

namespace {

QStringList numbered(const char *pattern, int from, int to, std::initializer_list<int> except = {})
{
    QStringList selectors;
    for (int n = from; n <= to; ++n)
        if (std::find(except.begin(), except.end(), n) == except.end())
            selectors << QString::fromLatin1(pattern).arg(n);
    return selectors;
}

QStringList named(const char *className, std::initializer_list<const char *> names)
{
    QStringList selectors;
    for (const char *n : names)
        selectors << QString::fromLatin1(className) + QLatin1Char('#') + QLatin1String(n);
    return selectors;
}

// One rule per selector, every member of a family with the same declarations.
void addFamily(QString &sheet, const QStringList &selectors, const char *declarations)
{
    const QString body = QString::fromUtf8(declarations);
    for (const QString &selector : selectors)
        sheet += selector + QLatin1Char('{') + body + QLatin1String("}\n");
}

} // namespace

QString windowStyleSheet()
{
    QString s;
    addFamily(s, named("QFrame", {"frameFonts", "frameStrovicKeyboard", "tableOfContents", "frameShadows",
                                  "frameFinishedImages", "frameFade", "framePhotos", "frameGamePlayS",
                                  "frameGamePlayS_2", "frameGamePlayCM", "frameKeyShape", "frame_29", "frame_30",
                                  "frame_32", "frame_33", "frame_34", "frame_35", "frame_10", "frameAudio",
                                  "frameLinehighlight"})
                     + named("QTabWidget", {"tabWidget"}),
              kWinPanelFrame);
    addFamily(s, {QStringLiteral("QLabel")}, kWinLabel);
    addFamily(s, named("QLabel", {"wallpaper"}), kWinWallpaper);
    addFamily(s, named("QLabel", {"rEverything", "rUppercase", "rLowercase", "rNumberLinePlus", "rVowels"}),
              kWinRowCaption);
    addFamily(s, named("QPushButton", {"pbForwardVowels", "pbForwardConsonants", "pbForwardVarious",
                                       "pbForwardNumberLine", "pbForwardAll", "pbReverseVowels",
                                       "pbReverseConsonants", "pbReverseVarious", "pbReverseNumberLine",
                                       "pbReverseAll", "pbForwardVowels_2", "pbReverseVowels_2"}),
              kWinArrowButton);
    addFamily(s, named("QPushButton", {"pbRandomVowels", "pbRandomConsonants", "pbRandomVarious",
                                       "pbRandomNumberLine", "pbRandomAll", "pbRandomVowels_2"}),
              kWinRandomButton);
    addFamily(s, {QStringLiteral("QPushButton")}, kWinPushButton);
    addFamily(s, named("QLineEdit", {"leMatch", "leUser"}), kWinLineEdit);
    addFamily(s, named("QLabel", {"labelCorrect", "labelIncorrect"}), kWinCount);
    addFamily(s, numbered("QLabel#bg%1", 1, 47), kWinKeyBackground);
    addFamily(s, named("QLabel", {"rcRussian", "rc11", "rcEnglish"}), kWinSampleKey);
    addFamily(s, named("QLabel", {"rcBoth"}), kWinSampleBoth);
    addFamily(s, numbered("QLabel#r%1", 1, 94), kWinAbcCell);
    addFamily(s, numbered("QLabel#r%1_2", 1, 33, {22}), kWinLegend14);
    addFamily(s, named("QLabel", {"r22_2"}) + numbered("QLabel#r%1_2", 34, 94, {55}), kWinLegend135);
    addFamily(s, named("QLabel", {"r55_2"}), kWinLegend16);
    addFamily(s, numbered("QLabel#r%1_3", 1, 47), kWinLatinLegend);
    addFamily(s, numbered("QLabel#f%1", 1, 19), kWinGreyCaption);
    return s;
}



// The central widget's children, bottom to top: the backdrop, the decorative
// and shield labels that must lie under everything they share a place with,
// the ABC bar tiles, then everything else in the order it was created (each
// region creates its widgets in its own stacking order), then the key
// covers, the bands, and the line bars with the few controls that stay above
// the bars.
void raiseCentralChildren(Ui::quorvane &ui, QWidget *central)
{
    QStringList bottom{QStringLiteral("wallpaper")};
    for (const char *name : {"frameShadows", "pulsate7", "pulsate1", "pulsate47", "pulsate46", "pulsate6",
                             "gamePlayBg", "shieldEverything", "shieldConsonants", "pbRandomConsonants",
                             "pbReverseNumberLine", "pbRandomNumberLine", "pbForwardNumberLine",
                             "shieldNumberLine", "aKeysMap5", "aKeysMap2", "aKeysMap3", "labelOptions", "rc11",
                             "rcBoth", "demo4", "demo3", "shieldStart", "demo2", "demo1", "labelScoreboard"})
        bottom << QString::fromLatin1(name);
    for (int n = 1; n <= 94; ++n)
        bottom << QStringLiteral("r%1bg").arg(n);

    // The tab shield lies over the colour tab widget's own tab bar.
    QStringList top{QStringLiteral("frameTabShield")};
    for (int n = 1; n <= 54; ++n)
        top << QStringLiteral("displayNone%1").arg(n);
    for (const char *name :
         {"bridge2", "bridge1", "pulsate50",
          // the line bars, above every widget they cross
          "v8", "v6", "h4_2", "h2_2", "v11", "v1", "v14", "v13", "v7", "h4", "v10", "v2", "h3", "v3", "v12", "h1", "v4",
          "v9", "h1_2", "v5", "h2", "h3_2", "v15", "frameLinehighlight", "swapGradient6", "v11_2", "v3_2", "v15_2",
          "v7_2", "v9_2", "v10_2", "v6_2", "v4_2", "v2_2", "v8_2", "v1_2", "v12_2", "v14_2", "v5_2",
          // the controls that stay above the bars they cross
          "lineHighlight", "lineScreen2", "lineScreen1", "lineHighOptions", "lettersDisplayed_10",
          "lettersDisplayed_11", "lettersDisplayed_12", "lettersDisplayed_13", "vl1_14", "frame_37"})
        top << QString::fromLatin1(name);

    // The middle: every other child, in creation order. Snapshot the list
    // first, since raising reorders it.
    QSet<QString> placed;
    for (const QString &name : bottom + top)
        placed.insert(name);
    QList<QWidget *> middle;
    for (QObject *child : central->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !placed.contains(w->objectName()))
            middle << w;
    }
    raiseInOrder(ui, bottom);
    for (QWidget *w : middle)
        w->raise();
    raiseInOrder(ui, top);
}

} // namespace qvform
