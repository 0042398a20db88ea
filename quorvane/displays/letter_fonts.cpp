// The three letter fonts of the Fonts panel: one for the unshifted Russian
// characters, one for the shifted ones, one for the Latin legends and the
// special-key captions. A pick in a font box becomes that case's font
// fragment, and every label showing a character of the case is restyled at
// once, with the preview letters of the option panels.
//
// Setting a style sheet replaces a label's whole look, so each slot ends by
// putting back what lies on top of the resting look: the finished marks of
// the pass and the golden highlight.

#include "letter_fonts.h"

#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"

#include <QFontComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

namespace layout = strovic::layout;
using strovic::kTransparent;
using strovic::kTransparentBlank;
using strovic::setSheet;

namespace {

// The letters the previews show, by character index (ф, Ф, я, Я) and by
// key number (A, Z).
constexpr std::size_t kSmallEf = 21;
constexpr std::size_t kCapitalEf = 54;
constexpr std::size_t kSmallYa = 32;
constexpr std::size_t kCapitalYa = 65;
constexpr std::size_t kKeyA = 0;
constexpr std::size_t kKeyZ = 25;

// The sample letters of the three colour presets on the Themes tab, each in
// its preset's text colour.
struct PresetLetter {
    QLabel *Ui::quorvane::*label;
    const char *colour;
};
const PresetLetter kRussianPresetLetters[] = {
    {&Ui::quorvane::theme3_5, "color: white;"},   {&Ui::quorvane::theme1, "color: white;"},
    {&Ui::quorvane::theme2, "color: yellow;"},    {&Ui::quorvane::theme3_6, "color: yellow;"},
    {&Ui::quorvane::theme3_8, "color: #00557f;"}, {&Ui::quorvane::theme3, "color: #00557f;"},
};
const PresetLetter kEnglishPresetLetters[] = {
    {&Ui::quorvane::theme2_2, "color: white;"},
    {&Ui::quorvane::theme2_3, "color: yellow;"},
    {&Ui::quorvane::theme3_4, "color: #65307f;"},
};

} // namespace

namespace strovic {

// The box lists a family that several foundries make as "Family [foundry]";
// only the family is a name a style sheet understands.
QString familyName(const QString &shown)
{
    static const QRegularExpression foundrySuffix(QStringLiteral("^(.*\\S) \\[[^\\[\\]]+\\]$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = foundrySuffix.match(shown);
    return match.hasMatch() ? match.captured(1) : shown;
}

namespace {

const QLatin1String kFamilyDeclaration("font-family: ");

bool isHexDigitChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// The style engine turns every backslash and one to six hex digits into the
// character they number before it reads strings, whatever stands before
// the backslash, and then takes a backslash and the next character as that
// character. So a quote is written "\'", a backslash "\\"; where the next
// character of the family is a hex digit, that digit is written as an
// escape of all six digits ("\000042" for "B"), which the engine decodes to
// the digit itself, so that the backslash before it keeps its meaning.
QString quotedFamily(const QString &family)
{
    QString quoted;
    quoted.reserve(family.size() + 2);
    bool afterBackslash = false;
    for (const QChar c : family) {
        if (c.category() == QChar::Other_Control)
            continue;
        if (afterBackslash && isHexDigitChar(c))
            quoted += QStringLiteral("\\%1").arg(c.unicode(), 6, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            quoted += QLatin1Char('\\') + c;
        else
            quoted += c;
        afterBackslash = c == QLatin1Char('\\');
    }
    return quoted;
}

} // namespace

// Two families are always written in single quotes, as the theme files
// carry them. Any other name goes in as it is when its words are plain
// (letters, digits, '-' and '_'), which the style sheet reads as the name;
// every other name is quoted, with its quotes and backslashes escaped and
// line breaks dropped, so that no name can end the declaration or the sheet
// early and take the colour before it down with it.
QString fontFamilyFragment(const QString &shown)
{
    const QString family = familyName(shown);
    if (family.isEmpty())
        return QString();
    if (family == QLatin1String("Old English Text MT") || family == QLatin1String("Modern No. 20"))
        return kFamilyDeclaration + QLatin1Char('\'') + family + QStringLiteral("';");
    static const QRegularExpression plainWords(
        QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_-]*|[0-9]+)(?: (?:[A-Za-z_][A-Za-z0-9_-]*|[0-9]+))*$"));
    if (plainWords.match(family).hasMatch())
        return kFamilyDeclaration + family + QLatin1Char(';');
    return kFamilyDeclaration + QLatin1Char('\'') + quotedFamily(family) + QStringLiteral("';");
}

bool familyOfFragment(const QString &fragment, QString *family)
{
    if (!fragment.startsWith(kFamilyDeclaration) || !fragment.endsWith(QLatin1Char(';')))
        return false;
    const QStringRef body = fragment.midRef(kFamilyDeclaration.size(),
                                            fragment.size() - kFamilyDeclaration.size() - 1);
    if (!body.startsWith(QLatin1Char('\''))) {
        *family = body.toString();
        return true;
    }
    QString read;
    int i = 1;
    for (; i < body.size() && body.at(i) != QLatin1Char('\''); ++i) {
        if (body.at(i) != QLatin1Char('\\')) {
            read += body.at(i);
            continue;
        }
        if (++i == body.size())
            return false;
        if (!isHexDigitChar(body.at(i))) {
            read += body.at(i);
            continue;
        }
        bool number = false;
        const uint code = body.mid(i, 6).toUInt(&number, 16);
        if (!number || i + 6 > body.size() || code > 0xffff)
            return false;
        read += QChar(ushort(code));
        i += 5;
    }
    // The closing quote is the last character.
    if (i != body.size() - 1)
        return false;
    *family = read;
    return true;
}

void giveKeysBackAfterPick(QComboBox *box)
{
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [box] { box->clearFocus(); });
}

} // namespace strovic

// The Latin letter of a preview key in `colour`, in the preview's size and
// the Latin family: every preview of a look's Latin letter but the key-press
// one, which opens with a blank (restyleKeyPressPreview).
QString quorvane::latinPreviewStyle(const QString &colour) const
{
    return kTransparent + colour + previewEnglishFont + englishFontFamily;
}

void quorvane::newFontLowercase()
{
    lowercaseFontFamily = strovic::fontFamilyFragment(ui->fontComboBoxLowercase->currentText());
    applyRussianFont(true);
}

void quorvane::newFontUppercase()
{
    uppercaseFontFamily = strovic::fontFamilyFragment(ui->fontComboBoxUppercase->currentText());
    applyRussianFont(false);
}

void quorvane::applyRussianFont(bool unshifted)
{
    Ui::quorvane &f = *ui;
    const strovic::WatchedText &font = unshifted ? lowercaseFontFamily : uppercaseFontFamily;
    const strovic::WatchedText &colour = unshifted ? lowercaseTextStyle : uppercaseTextStyle;
    // Rainbow paint of either case sends the letters of both cases to their
    // painted colours.
    const bool rainbow = rainbowLowercaseOn || rainbowUppercaseOn;

    for (int index = 0; index < characterCount; ++index) {
        if (layout::isUnshifted(index) != unshifted)
            continue;
        const auto sheet = [&] { return (rainbow ? rainbowLetterTextStyles[std::size_t(index)] : colour).get() + font; };
        setSheet(abcCells.at(index), sheet);
        setSheet(russianLegends.at(index), sheet);
    }

    // The previews of the resting look, the rainbow paint and the sample key
    // show both cases in the font just chosen.
    const strovic::WatchedText &smallColour = rainbow ? rainbowLetterTextStyles[kSmallEf] : lowercaseTextStyle;
    const strovic::WatchedText &capitalColour = rainbow ? rainbowLetterTextStyles[kCapitalEf] : uppercaseTextStyle;
    setSheet(f.aKeysMap2, [&] { return kTransparent + (rainbow ? rainbowLetterTextStyles[kCapitalYa] : uppercaseTextStyle) + font; });
    setSheet(f.aKeysMap3, [&] { return kTransparent + (rainbow ? rainbowLetterTextStyles[kSmallYa] : lowercaseTextStyle) + font; });
    setSheet(f.demoLetter4UpperCase, [&] { return kTransparent + capitalColour + previewRussianFont + font; });
    setSheet(f.demoLetter4LowerCase, [&] { return kTransparent + smallColour + previewRussianFont + font; });
    setSheet(f.demoLetter3_2, [&] { return kTransparent + capitalColour + previewRussianFont + font; });
    setSheet(f.demoLetter2_2, [&] { return kTransparent + smallColour + previewRussianFont + font; });

    bgColorLoops();

    const auto pressed = [&] { return kTransparent + keyPressRussianTextStyle + previewEnglishFont + font; };
    const auto hovered = [&] { return kTransparent + mouseoverRussianTextStyle + previewEnglishFont + font; };
    setSheet(f.demoLetter2, pressed);
    setSheet(f.demoLetter2_3, hovered);
    setSheet(f.demoLetter3, pressed);
    setSheet(f.demoLetter3_3, hovered);
    set_dem_StyleSheet();
    const auto highlighted = [&] { return kTransparent + highlightRussianTextStyle + previewHighlightFont + font; };
    setSheet(f.demoLetterHiUpD, highlighted);
    setSheet(f.demoLetterHiLowD, highlighted);
    set_Match_StyleSheet();
    for (const PresetLetter &preset : kRussianPresetLetters)
        setSheet(f.*preset.label, [&] { return kTransparent + font + QLatin1String(preset.colour); });
}

// The Latin legends, the special keys' captions, the home-row marks and the
// previews of key A and of the sample key Z in the Latin family. While the
// Latin paint is on they take their painted colours, as a restore writes
// them; otherwise the font comes before the colour (either order draws the
// same, and this is the text the font box has always written).
void quorvane::restyleLatinFontLabels()
{
    Ui::quorvane &f = *ui;
    const strovic::WatchedText &font = englishFontFamily;
    if (rainbowEnglishOn) {
        for (int key = 1; key <= keyCount; ++key)
            setSheet(englishLegends.at(layout::keyListPosition(key)), [&] { return restingLegendStyle(key); });
        setSheet(f.underscore_left, [&] { return restingMarkStyle(layout::HomeKeyLeft); });
        setSheet(f.underscore_right, [&] { return restingMarkStyle(layout::HomeKeyRight); });
        setSheet(f.aKeysMap4, [&] { return kTransparent + rainbowEnglishTextStyles[kKeyZ] + font; });
        setSheet(f.demoLetter1_2, [&] { return kTransparentBlank + rainbowEnglishTextStyles[kKeyA] + previewEnglishFont + font; });
        setSheet(f.demoLetter4English, [&] { return latinPreviewStyle(rainbowEnglishTextStyles[kKeyA]); });
    } else {
        const auto sheet = [&] { return font.get() + englishTextStyle; };
        for (QLabel *legend : qAsConst(englishLegends))
            setSheet(legend, sheet);
        setSheet(f.demoLetter4English, [&] { return latinPreviewStyle(englishTextStyle); });
        setSheet(f.demoLetter1_2, [&] { return kTransparentBlank + englishTextStyle + previewEnglishFont + font; });
        setSheet(f.aKeysMap4, [&] { return kTransparent + englishTextStyle + font; });
        setSheet(f.underscore_left, sheet);
        setSheet(f.underscore_right, sheet);
    }
}

void quorvane::newFontEnglish()
{
    Ui::quorvane &f = *ui;
    englishFontFamily = strovic::fontFamilyFragment(f.fontComboBoxEnglish->currentText());
    const strovic::WatchedText &font = englishFontFamily;
    restyleLatinFontLabels();

    bgColorLoops();

    setSheet(f.demoLetterCenterBG, [&] { return previewRadiusPrefix + keyPressColours.bg.sheet + keyPressColours.border.sheet; });
    setSheet(f.demoLetter1, [&] { return kTransparentBlank + keyPressEnglishTextStyle + previewEnglishFont + font; });
    drawKeyPreviewLook();
    setSheet(f.demoLetterRightBg, [&] { return previewRadiusPrefix + mouseoverColours.bg.sheet + mouseoverColours.border.sheet; });
    setSheet(f.demoLetter1_3, [&] { return latinPreviewStyle(mouseoverEnglishTextStyle); });
    setSheet(f.demoLetterHiE, [&] { return latinPreviewStyle(highlightEnglishTextStyle); });
    for (const PresetLetter &preset : kEnglishPresetLetters)
        setSheet(f.*preset.label, [&] { return kTransparentBlank + font + QLatin1String(preset.colour); });
}
