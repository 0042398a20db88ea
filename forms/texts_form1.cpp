// Texts of form I: the window title is set by retranslateUi itself; here the
// ABC bar, the keyboard legends and captions, the game area, the holders
// below the window and the string table.
//
// Every non-empty text goes through tr() (context "quorvane"); an empty text
// is set as the empty string without a translation call.

#include "form_kit.h"
#include "form_regions.h"
#include "ui_quorvane.h"

#include <QTableWidget>
#include <QTableWidgetItem>

namespace qvform {

namespace {

// Pairs a widget's object name with its untranslated source text; both point at string literals in
// the initializer lists, so they stay valid for the whole call.
struct Text {
    const char *name;
    const char *text;
};

// Looks the widget up by object name and does nothing when member finds none, so a name missing
// from the form is skipped without notice. An empty source sets an empty QString without a
// translation lookup; anything else goes through tr first.
void setText(const Ui::quorvane &ui, const char *name, const QByteArray &source)
{
    if (QWidget *w = member(ui, name))
        setWidgetText(w, source.isEmpty() ? QString() : tr(source));
}

// Applies the pairs in list order, so a name listed twice would end with its later text.
void setTexts(const Ui::quorvane &ui, std::initializer_list<Text> texts)
{
    for (const Text &t : texts)
        setText(ui, t.name, t.text);
}

// Clears each named widget's text directly, with the same effect as setText with an empty source
// but taking bare names.
void setEmpty(const Ui::quorvane &ui, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (QWidget *w = member(ui, name))
            setWidgetText(w, QString());
}

// Lets callers clear one widget whose name is built at run time; constData points into name, which
// lives until this call returns.
void setEmpty(const Ui::quorvane &ui, const QByteArray &name) { setEmpty(ui, {name.constData()}); }

// Builds a widget name from a prefix, a decimal number and an optional suffix; for example,
// numbered("r", 12, "_2") gives r12_2. Callers pass .constData() of the returned temporary
// straight into a call. The temporary lives to the end of that full expression, so the pointer
// stays valid while it is used.
QByteArray numbered(const char *prefix, int n, const char *suffix = "")
{
    return prefix + QByteArray::number(n) + suffix;
}

// Uses the same lookup and empty-source rule as setText but writes the tool tip, so an empty
// source clears it.
void setToolTip(const Ui::quorvane &ui, const char *name, const QByteArray &source)
{
    if (QWidget *w = member(ui, name))
        w->setToolTip(source.isEmpty() ? QString() : tr(source));
}

// Returns the body style of the shell dialog family at the given point size, the usual first
// argument to docTip below.
QByteArray msShell(qreal size) { return bodyStyle("MS Shell Dlg 2", size); }

// A document-form tool tip whose paragraphs (split at \n) all share one
// spacing and, when `spanFamily` or `spanSize` is given, one span.
QByteArray docTip(const QByteArray &body, const char *text, Spacing spacing = Spacing::None,
                  const char *spanFamily = nullptr, qreal spanSize = 0)
{
    QList<QByteArray> paragraphs;
    // Each line of text becomes one paragraph: "Starts game" and "Disables animation", joined by a
    // line break, give two paragraphs; a text without a line break gives one, and a trailing blank
    // stays part of its line.
    for (const QByteArray &line : QByteArray(text).split('\n')) {
        // The span is added only when a family or a positive size is given; with neither, the line
        // goes into the paragraph as it is and takes the body style alone.
        const QByteArray inner = (spanFamily || spanSize > 0) ? span(line.constData(), spanFamily, spanSize) : line;
        RichPara para;
        // para.html borrows the bytes of inner, so richParagraph must run inside this iteration,
        // before inner is destroyed.
        para.html = inner.constData();
        para.spacing = spacing;
        paragraphs << richParagraph(para);
    }
    // The paragraphs are wrapped under the body style in the order their lines appeared.
    return richDocumentOf(body.constData(), paragraphs);
}

// ---------------------------------------------------------------- character data

// The 94 characters by character number (index N - 1).
const char *const kCharacters[94] = {
    "а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
    "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я",
    "А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
    "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=",
    "!", "\"", "№", ";", "%", ":", "?", "*", "(", ")", "_", "+",
    ".", "\\", ",", "/",
};

// What the US layout prints on keys 1..47.
const char *const kLatinKeys[47] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "[", "]", "\\", ";",
    "'", ",", ".", "/",
};

} // namespace

// ---------------------------------------------------------------- ABC bar

void retranslateAbcBar(Ui::quorvane &ui)
{
    // Sets r1 to r94 from kCharacters, one label per character number. For example, c = 34 gives
    // r34 the capital А, the first entry after the 33 small letters.
    for (int c = 1; c <= 94; ++c)
        setText(ui, numbered("r", c).constData(), kCharacters[c - 1]);
    // Clears r66bg, the one bar widget here that is given no character.
    setEmpty(ui, {"r66bg"});
}

// ---------------------------------------------------------------- keyboard, selector, key map

void retranslateKeyboard(Ui::quorvane &ui)
{
    // Russian legends: the character and a blank; 8, 80 and 92 take two.
    for (int c = 1; c <= 94; ++c) {
        // Legends go to r1_2 to r94_2: c = 8 sets ж plus two blanks, and c = 9 sets з plus one.
        // Characters 80 and 92 are the double quote and the backslash.
        QByteArray legend(kCharacters[c - 1]);
        legend += (c == 8 || c == 80 || c == 92) ? "  " : " ";
        setText(ui, numbered("r", c, "_2").constData(), legend);
    }
    // Latin legends: a blank and the key's character; the apostrophe takes two.
    for (int k = 1; k <= 47; ++k) {
        // Legends go to r1_3 to r47_3 with the blank first: k = 1 gives a blank then A, and k = 44
        // gives two blanks then the apostrophe.
        QByteArray legend(k == 44 ? "  " : " ");
        legend += kLatinKeys[k - 1];
        setText(ui, numbered("r", k, "_3").constData(), legend);
    }
    // Sets the captions of the wide keys; the blank padding in the underscore and bridge texts is
    // part of the source text that tr receives.
    setTexts(ui, {
                     {"labelBackSpace", "Backspace"},
                     {"labelTab", "Tab"},
                     {"labelCapsLock", "Caps Lock"},
                     {"labelEnter", "Enter"},
                     {"labelShiftLeft", "Shift"},
                     {"labelShiftRight", "Shift"},
                     {"labelSpacebar", "Spacebar"},
                     {"underscore_left", " _"},
                     {"underscore_right", "_ "},
                     {"bridge1", "    Bridge"},
                     {"bridge2", "    Bridge"},
                 });

    // Key backgrounds and images, four shields, the line bars and imgBack
    // are set empty; the other keyboard labels get no setting at all.
    static const char *const specials[] = {"BackSpace", "Tab", "CapsLock", "Enter", "ShiftLeft", "ShiftRight", "Spacebar"};
    // Clears bg1 to bg47 and img1 to img47, 94 widgets in all, through the single-name overload of
    // setEmpty.
    for (int k = 1; k <= 47; ++k) {
        setEmpty(ui, numbered("bg", k));
        setEmpty(ui, numbered("img", k));
    }
    // The seven wide keys' backgrounds and images are named by prefix plus key name, for example
    // bgBackSpace and imgBackSpace.
    for (const char *name : specials) {
        setEmpty(ui, QByteArray("bg") + name);
        setEmpty(ui, QByteArray("img") + name);
    }
    setEmpty(ui, {"shield1", "shield10", "shield11", "shield14"});
    // Clears v1 to v15 and the _2 twins of all but v13, 15 + 14 = 29 widgets.
    for (int n = 1; n <= 15; ++n) {
        setEmpty(ui, numbered("v", n));
        if (n != 13)
            setEmpty(ui, numbered("v", n, "_2"));
    }
    // Clears h1 to h4 and h1_2 to h4_2, eight widgets.
    for (int n = 1; n <= 4; ++n) {
        setEmpty(ui, numbered("h", n));
        setEmpty(ui, numbered("h", n, "_2"));
    }
    setEmpty(ui, {"imgBack"});

    // Legend display mode selector.
    setTexts(ui, {
                     {"checkNone", "√"},
                     {"checkRussian", "√"},
                     {"checkEnglish", "√"},
                     {"checkBoth", "√"},
                     {"rcRussian", "Я "},
                     {"rcEnglish", " Z"},
                     {"rcBoth", " Z"},
                     {"rc11", "Я "},
                     {"none", "None"},
                     {"russian2", "Russian"},
                     {"english", "English"},
                     {"both", "Both"},
                 });
    // rcNone gets no caption, unlike its three sibling radio captions, and is identified only by
    // the tool tip set next.
    setEmpty(ui, {"rcNone"});
    // Each selector tip is a single 9pt span with no family of its own.
    setToolTip(ui, "rcNone", richShort(span("Hides English and Russian characters", nullptr, 9)));
    setToolTip(ui, "rcRussian", richShort(span("Displays Russian characters", nullptr, 9)));
    setToolTip(ui, "rcEnglish", richShort(span("Displays English characters", nullptr, 9)));
    setToolTip(ui, "rcBoth", richShort(span("Displays English and Russian characters", nullptr, 9)));

    // The key's map.
    setTexts(ui, {
                     {"aKeysMap", "<"},
                     {"aKeysMap2", "Я "},
                     {"aKeysMap3", "я "},
                     {"aKeysMap4", " Z"},
                     {"aKeysMapShift", "Shift"},
                     {"aKeysMapNormal", "Normal"},
                     {"aKeysMapText", "A key's map"},
                 });
    setEmpty(ui, {"aKeysMap5"});
    // The tip is rich text, so the quotes around the key map's name are written as &quot;
    // entities.
    setToolTip(ui, "aKeysMap", richShort("Hides &quot;A key's map&quot;"));
}

// ---------------------------------------------------------------- game area

void retranslateGameArea(Ui::quorvane &ui)
{
    // 1. Step markers and the start-up demo.
    setTexts(ui, {
                     {"circleOne", "1"},
                     {"Games", "Select\nGame"},
                     {"Games_2", "from\nbelow"},
                     {"Games_3", " on the\nleft"},
                     {"circleTwo", "2"},
                     {"startGame", "Start\nGame"},
                     {"circleThree", "3"},
                     {"startGame_2", "Difficulty"},
                     {"circleFour", "4"},
                     {"startGame_3", "Can't\nfind\nit?"},
                     {"arrow6", "_"},
                 });
    // Clears the demo labels and three of the arrows; arrow6 above keeps its underscore.
    setEmpty(ui, {"demo1", "demo2", "demo3", "demo4", "arrow1", "arrow2", "arrow3"});

    // 2. Order legend.
    const QByteArray wingdings = bodyStyle("Wingdings 3", 18);
    // Body style shared by the random-order tips below, as wingdings is shared by the reverse and
    // forward ones.
    const QByteArray webdings = bodyStyle("Webdings ", 16);
    setTexts(ui, {
                     {"reverse", "Reverse"},
                     {"reverse_2", "Random"},
                     {"forward", "Forward"},
                     {"pbReverseVowels_2", "Z"},
                     {"pbRandomVowels_2", "sq"},
                     {"pbForwardVowels_2", "["},
                 });
    // The three order captions share an 11pt body with a 9pt span and no paragraph spacing.
    setToolTip(ui, "reverse", docTip(msShell(11), "Reverse order", Spacing::None, nullptr, 9));
    setToolTip(ui, "reverse_2", docTip(msShell(11), "Random order", Spacing::None, nullptr, 9));
    setToolTip(ui, "forward", docTip(msShell(11), "Forward order", Spacing::None, nullptr, 9));
    setToolTip(ui, "pbReverseVowels_2", docTip(wingdings, "Reverse Order", Spacing::None, "MS Shell Dlg 2", 9));
    // Gives two paragraphs, each in the 9pt shell-family span, both with the spaced setting.
    setToolTip(ui, "pbRandomVowels_2",
               docTip(webdings, "Random order\nStops at 200 correct entries", Spacing::Spaced, "MS Shell Dlg 2", 9));
    setToolTip(ui, "pbForwardVowels_2", docTip(wingdings, "Forward order", Spacing::Spaced, "MS Shell Dlg 2", 9));

    // 3. Game buttons, difficulty and highlight aids.
    setTexts(ui, {
                     {"start", "Start"},
                     {"stop", "Stop"},
                     {"soft", "Soft"},
                     {"strict", "Strict"},
                     {"displaySoft", "  Soft difficulty:\n     Use your computer's\n     spacebar for entry."},
                     {"displayStrict", "  Strict difficulty:\n     Entry made afer any \n     key is pressed. Be careful."},
                     {"goldenHighlight", "Highlight"},
                     {"lineHighlight", "Lines"},
                     {"lineHighOptions", "Options"},
                     {"options", "Show\nAdvanced\nOptions"},
                     {"labelKeyboardOptions", "Keyboard Options"},
                     {"keyShape", "Key Shape"},
                 });
    // The start and stop tips differ in body size, 16 against 9, while the text itself stays 9pt
    // through the span.
    setToolTip(ui, "start", docTip(msShell(16), "Starts game\nDisables animation", Spacing::None, nullptr, 9));
    setToolTip(ui, "stop", docTip(msShell(9), "Stops game\nEnables animation", Spacing::None, nullptr, 9));
    // Uses no span and the default spacing, so the three sentences take the 9pt body style alone.
    setToolTip(ui, "soft",
               docTip(msShell(9), "Changes difficulty to Soft.\nEntry is made after space bar is pressed.\nBest for beginners."));
    setToolTip(ui, "strict",
               docTip(msShell(9), "Strict difficulty.\nEntry is made after any key is pressed.\nBest for more advanced users."));
    setToolTip(ui, "goldenHighlight", richShort("Highlights letter to be matched"));
    setToolTip(ui, "lineHighlight", richShort("Highlights letter to be matched"));
    setToolTip(ui, "options",
               docTip(msShell(9), "Modifies display with colors, audio, pictures, shadow boxes, and games "));
    setEmpty(ui, {"shieldStart", "lineScreen1", "lineScreen2", "labelOptions"});

    // 4. Scoreboard and game clock.
    setTexts(ui, {
                     {"scoreboard", "Scoreboard"},
                     {"correct", "Correct"},
                     {"incorrect", "Incorrect"},
                     {"labelCorrect", "0"},
                     {"labelIncorrect", "0"},
                     {"off", "Off"},
                     {"on", "On"},
                 });
    setEmpty(ui, {"labelScoreboard"});

    // 5. Current game display and animation setting.
    setTexts(ui, {
                     {"currentGame", "Current Game"},
                     {"type", "Number Line"},
                     {"direction", "Direction"},
                     {"typeOfGame", "A - Я"},
                     {"circleFour_2", "     Animation"},
                     {"startGame_4", "ation"},
                     {"animationOn", "On"},
                     {"animationOff", "Off"},
                 });
    // Single-paragraph tips with the 9pt body and no span.
    setToolTip(ui, "animationOn", docTip(msShell(9), "Enables animation"));
    setToolTip(ui, "animationOff", docTip(msShell(9), "Disables animation"));

    // 6. Match fields.
    setTexts(ui, {
                     {"GamePlayLabel", "Game Play"},
                     {"matchThis", "Match This"},
                     {"yourEntry", "Your Entry"},
                 });
    setEmpty(ui, {"gamePlayBg", "matchThisBg", "yourEntryBg", "leMatchBg", "leUserBg"});
    // An empty source clears the tool tips of both match fields.
    setToolTip(ui, "leMatch", QByteArray());
    setToolTip(ui, "leUser", QByteArray());

    // 7. Virtual instructor.
    setEmpty(ui, {"piclabel1", "display2", "instructor", "letterOfAlphabet2"});
    // piclabel1's text was emptied on the line before; only its tip carries words.
    setToolTip(ui, "piclabel1", richShort(span("Virtual instructor", "MS Shell Dlg 2", 9)));
    {
        // The family value holds a comma-separated fallback list and is passed to span as one
        // string.
        const QByteArray family = "MS Shell Dlg 2,sans-serif";
        // The greeting's span is written by hand with its own inline style and placed in front of
        // the English span; the result is the first of three centred, spaced paragraphs.
        const QByteArray first = "<span style=\" font-family:'arial,sans-serif'; font-weight:8;\">Привет.</span>"
                                 + span(" Hello. ", family.constData());
        const QByteArray second = span("I am your ", family.constData());
        const QByteArray third = span("instructor.", family.constData());
        // display3 gets a rich document as its text, and because that text is not empty, setText
        // passes the whole markup through tr.
        setText(ui, "display3",
                richDocument(msShell(10).constData(), {
                                                          {first.constData(), Spacing::Spaced, "center"},
                                                          {second.constData(), Spacing::Spaced, "center"},
                                                          {third.constData(), Spacing::Spaced, "center"},
                                                      }));
    }

    // 8. Letters-displayed heading and key-press colour timer.
    setTexts(ui, {
                     {"lettersDisplayed", " Letters Displayed"},
                     {"lettersDisplayed_13", "Keypress"},
                     {"lettersDisplayed_12", "Color Timer"},
                     {"lettersDisplayed_10", "H"},
                     {"lettersDisplayed_11", "6"},
                     {"keyConstant", "Constant"},
                     {"keyFlash", "Flash"},
                 });

    // 9. Tutorial column.
    setTexts(ui, {
                     {"rEverything", "Everything !!"},
                     {"rUppercase", "Uppercase"},
                     {"rLowercase", "Lowercase"},
                     {"rNumberLinePlus", "Number Line Plus+"},
                     {"pbReverseAll", "Z"},
                     {"pbRandomAll", "sq"},
                     {"pbForwardAll", "["},
                     {"pbReverseConsonants", "Z"},
                     {"pbRandomConsonants", "sq"},
                     {"pbForwardConsonants", "["},
                     {"pbReverseVarious", "Z"},
                     {"pbRandomVarious", "sq"},
                     {"pbForwardVarious", "["},
                     {"pbReverseNumberLine", "Z"},
                     {"pbRandomNumberLine", "sq"},
                     {"pbForwardNumberLine", "["},
                 });
    setEmpty(ui, {"shieldEverything", "shieldConsonants", "shieldVarious", "shieldNumberLine"});
    setToolTip(ui, "shieldNumberLine", richShort(span("Numberline plus special characters", "MS Shell Dlg 2", 9)));
    const char *const shell = "MS Shell Dlg 2";
    // One random-order text shared by three buttons, trailing blank included.
    const char *const randomTip = "Random order\nStops when there are 200 correct entries ";
    // The reverse tip of this row lists the three sets in reverse and keeps its paragraphs
    // unspaced, while the forward tip below uses spaced ones.
    setToolTip(ui, "pbReverseAll",
               docTip(wingdings, "Number Line Plus+,  Uppercase, then Lowercase\nReverse direction", Spacing::None, shell, 9));
    setToolTip(ui, "pbRandomAll", docTip(webdings, randomTip, Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbForwardAll",
               docTip(wingdings, "Lowercase, Uppercase, then Number Line Plus+\nForward direction", Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbReverseConsonants", docTip(wingdings, "Reverse order", Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbRandomConsonants", docTip(webdings, randomTip, Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbForwardConsonants", docTip(wingdings, "Forward order", Spacing::None, shell, 9));
    setToolTip(ui, "pbReverseVarious", docTip(wingdings, "Reverse order", Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbRandomVarious", docTip(webdings, randomTip, Spacing::Spaced, shell, 9));
    setToolTip(ui, "pbForwardVarious", docTip(wingdings, "Forward order", Spacing::None, shell, 9));
    setToolTip(ui, "pbReverseNumberLine",
               docTip(wingdings, "Number line plus special characters\nreverse order", Spacing::Spaced, shell, 9));
    {
        // The first paragraph plain, the others spaced.
        const QByteArray p1 = span("Number line plus special characters", shell, 9);
        const QByteArray p2 = span("Random order", shell, 9);
        const QByteArray p3 = span("Stops when there are 200 correct entries ", shell, 9);
        // Built with richDocument rather than docTip because its paragraphs do not share one
        // spacing, and docTip gives every paragraph the same one.
        setToolTip(ui, "pbRandomNumberLine",
                   richDocument(webdings.constData(), {
                                                          {p1.constData(), Spacing::None},
                                                          {p2.constData(), Spacing::Spaced},
                                                          {p3.constData(), Spacing::Spaced},
                                                      }));
    }
    setToolTip(ui, "pbForwardNumberLine",
               docTip(wingdings, "Number line plus special characters\nForward order", Spacing::None, shell, 9));

    // 10. Instruction panels.
    setTexts(ui, {
                     {"buttonInstructionsLeft", "<"},
                     {"buttonInstructionsRight", "<"},
                 });
    setToolTip(ui, "buttonInstructionsLeft", richShort("Hides instructions"));
    setToolTip(ui, "buttonInstructionsRight", richShort("Hides insturctions"));
    {
        // Wraps one word in a 9pt span of the lambda's family. The blanks between words stay
        // outside the spans and so take the 8pt body style.
        auto kaiTi = [](const char *word) { return span(word, "KaiTi", 9); };
        const QByteArray p1 = kaiTi("Keyboard") + " " + kaiTi("entry") + " ";
        const QByteArray p2 = kaiTi("lights") + " " + kaiTi("up") + " ";
        // &amp; shows as an ampersand in rich text; the blank before it gets a 12pt span of its
        // own.
        const QByteArray p3 = kaiTi("keyboard") + span(" ", "KaiTi", 12) + kaiTi("&amp;") + " ";
        const QByteArray p4 = kaiTi("Alphabet") + " " + kaiTi("Bar.") + " ";
        // Four centred paragraphs, each with top spacing, under an 8pt body.
        setText(ui, "labelInstructionsLeft",
                richDocument(msShell(8).constData(), {
                                                         {p1.constData(), Spacing::Top, "center"},
                                                         {p2.constData(), Spacing::Top, "center"},
                                                         {p3.constData(), Spacing::Top, "center"},
                                                         {p4.constData(), Spacing::Top, "center"},
                                                     }));
    }
    {
        // Unlike the left panel, these spans name only a family, so their size comes from the 9pt
        // body; the fifth paragraph's leading blank sits outside its span.
        const QByteArray p1 = span("Mouse over ", "KaiTi");
        const QByteArray p2 = span("Russian ", "KaiTi");
        const QByteArray p3 = span("Alphabet Bar ", "KaiTi");
        const QByteArray p4 = span("or keyboard to", "KaiTi");
        const QByteArray p5 = " " + span("find its match", "KaiTi");
        setText(ui, "labelInstructionsRight",
                richDocument(msShell(9).constData(), {
                                                         {p1.constData(), Spacing::Top, "center"},
                                                         {p2.constData(), Spacing::Top, "center"},
                                                         {p3.constData(), Spacing::Top, "center"},
                                                         {p4.constData(), Spacing::Top, "center"},
                                                         {p5.constData(), Spacing::Top, "center"},
                                                     }));
    }

    // 11. Bottom corners.
    setTexts(ui, {
                     {"pbQuit", "X"},
                     {"helpButton", "Help"},
                     {"hideNonVitals", "Hide"},
                     {"label_84", "Non-Vitals"},
                 });
    // The three corner tips use bodies of 16, 12 and 10pt, but in each case their text is the 9pt
    // span.
    setToolTip(ui, "pbQuit", docTip(msShell(16), "Closes all windows, ends game", Spacing::None, nullptr, 9));
    setToolTip(ui, "helpButton", docTip(msShell(12), "Opens main window", Spacing::Spaced, nullptr, 9));
    setToolTip(ui, "hideNonVitals",
               docTip(msShell(10), "Hides parts of display not vital to game play", Spacing::None, nullptr, 9));

    // 12. Window-wide labels.
    setEmpty(ui, {"wallpaper", "optionsShield"});
}

// ---------------------------------------------------------------- hidden holders

void retranslateHolders(Ui::quorvane &ui)
{
    // Letter tips, copied into the message centre by the lessons.
    setTexts(ui, {
                     {"mes1", "\"The A and Ф  (f) \nhave switched\nplaces.\""},
                     {"mes2", "The two dots are\ncalled a ‘diacritic’ in\nCyrillic, while others\ncall it an ‘umlaut’"},
                     {"mes3", "This letter in one of\nthe many with the\nsame pronunciation in\nboth languages "},
                     {"mes4", "The п, and the ones\nadjoining it, are also\nnext to each other on\nthe keyboard, but in\ndifferent order"},
                     {"mes5", "Same key position on\nboth languages, as well\nas the same numbering\nposition:  S meet C"},
                     {"mes6", "One of the three 'b's"},
                     {"mes7", "The last letter, in both\nlanguages, ends on\nthe same key"},
                     {"mes8", "Tap this key twice to\nget the opening and\nclosing: «  »"},
                     {"mes9", "The . and , are on top\nof eacher, while other\nkeyboards have them\nnext to each other"},
                 });

    // Direction, letter set, tutorial markers, picture alignment.
    setTexts(ui, {
                     {"groupBox", "Match Game"},
                     {"rbForward_2", "Forward "},
                     {"rbReverse_2", "Reverse"},
                     {"rbRandom_2", "Random  Stops at 99 Correct"},
                     {"letCharBoth", "GroupBox"},
                     {"rbVowels", "Vowles"},
                     {"rbConsonants", "Consonants"},
                     {"rbAll", "All"},
                     {"rbVarious", "Various"},
                     {"rbNumberLine", "Number Line"},
                     {"gbPushButtons", "GroupBox"},
                     {"forAll", "for all"},
                     {"forVar", "for var"},
                     {"forNum", "for num"},
                     {"forCon", "for con"},
                     {"forVow", "for vow"},
                     {"revAll", "rev all"},
                     {"revVar", "rev var"},
                     {"revNum", "rev num"},
                     {"revCon", "rev con"},
                     {"revVow", "rev vow"},
                     {"ranAll", "ran all"},
                     {"ranVar", "ran var"},
                     {"ranNum", "ran num"},
                     {"ranCon", "ran con"},
                     {"ranVow", "ran vow"},
                     {"fvRo", "fin vow row"},
                     {"fvCo", "fin vol column"},
                     {"label_2", "Alignment"},
                     {"leftTop", "Left Top"},
                     {"middleTop", "Middle Top"},
                     {"rightTop", "Right Top"},
                     {"alignLeft", "Left"},
                     {"alignCenter", "Center"},
                     {"alignRight", "Right"},
                     {"leftBottom", "Left Bottom"},
                     {"middleBottom", "Middle Bottom"},
                     {"rightBottom", "Right Bottom"},
                 });

    // The fifth tutorial row, connected to nothing.
    setTexts(ui, {
                     {"rVowels", "Vowels"},
                     {"pbReverseVowels", "Z"},
                     {"pbRandomVowels", "sq"},
                     {"pbForwardVowels", "["},
                 });
    // Clears shieldVowels in the same way as the four shields of the tutorial column.
    setEmpty(ui, {"shieldVowels"});
    const QByteArray oddShell = bodyStyle("MS Shell Dlg 2'", 9); // the family is stored with a doubled closing quote
    // Both tips below that use oddShell have a span naming the family without the extra quote; the
    // random one uses an 8pt span, the reverse one 9pt.
    setToolTip(ui, "pbReverseVowels", docTip(oddShell, "Reverse order", Spacing::Spaced, "MS Shell Dlg 2", 9));
    setToolTip(ui, "pbRandomVowels",
               docTip(oddShell, "Random order.\nStops at 200 correct entries.", Spacing::Spaced, "MS Shell Dlg 2", 8));
    setToolTip(ui, "pbForwardVowels",
               docTip(bodyStyle("Wingdings 3", 18), "Forward order", Spacing::Spaced, "MS Shell Dlg 2", 9));

    // Others.
    setTexts(ui, {
                     {"label_10", " Designed by the Strovic-Typing team"},
                     {"mouse_13", "7"},
                 });
    setEmpty(ui, {"cake2", "label_25"});
}

// ---------------------------------------------------------------- string table

namespace {

// One table cell to fill: row and column index into the QTableWidget, and text is the untranslated
// source.
struct Cell {
    int row;
    int column;
    const char *text;
};

// Rows 0..14 hold the range captions of the tutorials and a short code;
// the rest is data nothing reads. Cells in another script or naming another
// edition are left empty.
const Cell kStringTable[] = {
    {0, 1, "forward vowels"},
    {1, 0, "А - Я"}, {1, 1, "for con"},
    {2, 0, "а - я"}, {2, 1, "for var"},
    {3, 0, "1 - /"}, {3, 1, "for nl"},
    {4, 0, "а - /"}, {4, 1, "for all"},
    {5, 1, "rev vow"},
    {6, 0, "Я - А"}, {6, 1, "rev con"},
    {7, 0, "я - а"}, {7, 1, "rev var"},
    {8, 0, "/ - 1"}, {8, 1, "nl"},
    {9, 0, "/ - а"}, {9, 1, "all"},
    {10, 1, "ran vow"},
    {11, 0, "Ж Ы Н"}, {11, 1, "con"},
    {12, 0, "х я й"}, {12, 1, "var"},
    {13, 0, "№ 9 !"}, {13, 1, "num li"},
    {14, 0, "э Я )"}, {14, 1, "all"},
    {16, 0, "Help"}, {16, 1, "Помощь"},
    {17, 0, "Hint"}, {17, 1, "Подсказка"},
    {18, 0, "Enter"}, {18, 1, "Ввод"},
    {19, 0, "Shift"}, {19, 1, "Шифт"},
    {20, 0, "Space"}, {20, 1, "Пробел"},
    {21, 0, "Caps Lock"}, {21, 1, "Капс Лок"},
    {22, 0, "Forward"}, {22, 1, "Вперёд"},
    {23, 0, "Reverse"}, {23, 1, "Назад"},
    {24, 0, "Random"}, {24, 1, "Случайно"},
    {25, 0, "Find the vowel: Hard-Soft Pairs"}, {25, 1, "Найдите гласную: пары твёрдых и мягких"},
    {26, 0, "Find the vowel: All Hards then Softs"}, {26, 1, "Найдите гласную: сначала твёрдые, потом мягкие"},
    {27, 0, "Start"}, {27, 1, "Старт"},
    {28, 0, "Stop"}, {28, 1, "Стоп"},
    {30, 0, "Select<br>Game"}, {30, 1, "Выберите<br> Игру"},
    {31, 0, "Explore the World"}, {31, 1, "Исследуйте мир"},
    {32, 1, "Русский <br>Бар Алфавита"},
    {33, 0, "Turn Off"}, {33, 1, "Выключить"},
    {34, 0, "Turn On"}, {34, 1, "Включить"},
    {35, 0, "Game Difficulty"}, {35, 1, "Сложность игры"},
    {36, 0, "Soft"}, {36, 1, "Мягкая"},
    {37, 0, "Strict"}, {37, 1, "Строгая"},
    {38, 0, "Letters Displayed"}, {38, 1, "Показанные буквы"},
    {39, 0, "Both"}, {39, 1, "Оба"},
    {40, 0, "English"}, {40, 1, "Английский \n"},
    {41, 1, "Русский "},
    {42, 0, "White"}, {42, 1, "Белый"},
    {43, 0, "Current Game"}, {43, 1, "Текущая игра"},
    {44, 0, "Blue "}, {44, 1, "Синий "},
    {45, 0, "Find the Vowel"}, {45, 1, "Найдите гласную"},
    {46, 0, "Find the Vowel - Row"}, {46, 1, "Найдите гласную - ряд"},
    {47, 0, "Find the Vowel - Column"}, {47, 1, "Найдите гласную - столбец"},
    {48, 0, "Start <br>Game"}, {48, 1, "Начать <br> Игру"},
    {49, 0, "Keyboard Options"}, {49, 1, "Настройки клавиатуры"},
    {50, 0, "  Soft dificulity:\\n     Use your computer's\\n     spacebar for entry."},
    {50, 1, "Выберите письмо с компьютером, клавиатура.<br>Нажать пробел после принятия отбора."},
    {51, 0, "  Strict dificulity:\\n     Entry made afer any \\n     key is pressed. Carefull."},
    {51, 1, "Выберите письмо с компьютером, клавиатуры.<br>Выбор вступил автоматически."},
    {52, 0, "Correct"}, {52, 1, "Правильно"},
    {53, 0, "None"}, {53, 1, "Нет"},
    {54, 0, "Both"}, {54, 1, "Оба"},
    {55, 0, "Characters"}, {55, 1, "Символы"},
    {56, 0, "Letters"}, {56, 1, "Буквы"},
    {58, 0, "^ - \\"},
    {59, 0, "A - \\"},
    {60, 0, "Z - A"},
    {61, 0, "\\ - ^"},
    {62, 0, "\\ - A"},
    {63, 0, "QXR"},
    {64, 0, "\"Ü€"},
    {65, 0, "°DÖN"},
    {66, 0, "A - Э"},
    {67, 0, "А| - Э|"},
    {68, 0, "\"Correct\""}, {68, 1, "\"Исправлять\""},
    {69, 0, "\"Correct\" On"}, {69, 1, "\"Исправлять\" От"},
    {70, 0, "\"Correct\" Off"}, {70, 1, "\"Исправлять\" На"},
    {71, 0, "Class Over."}, {71, 1, "Урок окончен."},
    {72, 0, "Another lesson?"}, {72, 1, "Ещё урок?"},
    {73, 0, "You entered letter number"}, {73, 1, "Вы ввели букву номер"},
    {74, 0, "Animation"}, {74, 1, "Анимация"},
    {75, 0, "Letters"},
    {76, 0, "Starts game. <br>Resets all scores.<br>Disables animation radio buttons."},
    {76, 1, "Игра запусков.\n<br>Стереть табло.\n<br>Анимации кнопка аудиосистемы  отключение.\n"},
    {77, 0, "Stops game.<br>Stops timer.<br>Enables animation radio buttons."},
    {77, 1, "Остановиться Игру.\n<br>Остановиться Таймер.\n<br>Включать анимация кнопка аудиосистемы\n"},
    {79, 0, "Selection  is entered when spacebar is pressed."}, {79, 1, "Выбор вводится при нажатии пробела."},
    {80, 0, "Selection is entered after key is pressed."}, {80, 1, "Выбор вводится после нажатия клавиши."},
    {81, 1, "“The last letter in both alphabets ends on the \nsame key.”\n"},
    {82, 1, "<br>To get the closing » on a word processer, strike \n« again without any white spaces,  after  typing "
            "the word to be quoted.\n  &nbsp;   «Как это»"},
    {83, 0, "Prior"}, {83, 1, "Предыдущий"},
    {84, 1, "Золотой Выделите"},
};

} // namespace

// Sets the word-list caption, then writes each listed cell of ui.table; when the table pointer is
// null, only the caption is set.
void retranslateStringTable(Ui::quorvane &ui)
{
    setText(ui, "wordList", "Word List");
    QTableWidget *table = ui.table;
    if (!table)
        return;
    // Sorting off while the cells are set, so no row moves under us.
    const bool sorting = table->isSortingEnabled();
    // Sorting is restored to its previous state afterwards, so a table that was not sorting stays
    // unsorted; switching sorting back on re-sorts the table by its current sort column.
    table->setSortingEnabled(false);
    // item() returns null where a cell has no item, and such cells are skipped rather than
    // created, so only cells the form already filled are changed. Rows 15, 29, 57 and 78 have no
    // entries and keep their text, as does every cell not listed.
    for (const Cell &cell : kStringTable)
        if (QTableWidgetItem *item = table->item(cell.row, cell.column))
            item->setText(tr(cell.text));
    table->setSortingEnabled(sorting);
}

} // namespace qvform
