// The looks of a character and its key at rest: the resting, rainbow and
// finished looks, the restore after a press, hover or tutorial, the golden
// highlight of the character to type and its removal, and the tutorial's
// look of an ABC bar cell.
//
// A look is never saved and put back: every text is built from the members
// as they stand when it is applied, so a restore that runs later shows the
// state of that moment.

#include "flag_text.h"
#include "layout.h"
#include "quorvane.h"
#include "restyle.h"
#include "ui_quorvane.h"
#include "visibility.h"

#include <QLabel>
#include <QLineEdit>

namespace layout = strovic::layout;
using strovic::chosen;
using strovic::setMovieOn;
using strovic::setSheet;

namespace {

constexpr int kSpacebarStyleEntry = layout::Spacebar - 1;

} // namespace

// ---- looks ---------------------------------------------------------------

QString quorvane::caseFontOf(int index) const
{
    // Any index that is not an unshifted character, including one outside the character range,
    // gets the upper-case font.
    return layout::isUnshifted(index) ? lowercaseFontFamily : uppercaseFontFamily;
}

// The colour comes from the rainbow only when the rainbow flag of the character's own case is on.
// For example, an unshifted character with rainbowLowercaseOn gives rainbowLetterTextStyles[index]
// followed by lowercaseFontFamily, whatever rainbowUppercaseOn says.
QString quorvane::restingLetterStyle(int index) const
{
    const bool lower = layout::isUnshifted(index);
    const bool rainbow = lower ? rainbowLowercaseOn : rainbowUppercaseOn;
    const QString &colour = rainbow ? rainbowLetterTextStyles[std::size_t(index)]
                                    : (lower ? lowercaseTextStyle : uppercaseTextStyle);
    return colour + caseFontOf(index);
}

QString quorvane::restingCellBackground(int index) const
{
    const int key = layout::keyNumberForCharacter(index);
    // The rainbow background is read by key, not by character, so both characters of one key share
    // a cell colour. Callers pass an index whose key is not 0.
    return abcCellRadiusPrefix + (rainbowBackgroundOn ? rainbowKeyBgSheets[std::size_t(key - 1)] : keyColours.bg.sheet);
}

QString quorvane::finishedLetterStyle(int index) const
{
    // The finished colour is the same for every character, and only the font follows the case.
    return finishedTextStyle + caseFontOf(index);
}

QString quorvane::finishedCellBackground() const
{
    return abcCellRadiusPrefix + finishedColours.bg.sheet;
}

QString quorvane::restingLegendStyle(int key) const
{
    // The key number counts from 1, so its rainbow legend style is read at key - 1.
    return (rainbowEnglishOn ? rainbowEnglishTextStyles[std::size_t(key - 1)] : englishTextStyle)
        + englishFontFamily;
}

// Either rainbow flag brings the key's rainbow background and border together.
QString quorvane::restingKeyBackground(int key) const
{
    if (rainbowBackgroundOn || rainbowBorderOn)
        return paintedKeyLook(std::size_t(key - 1));
    return keyLook();
}

QLabel *quorvane::homeRowMark(int key) const
{
    // Only the F and J keys carry an underscore mark. Every other key gives null, and the callers
    // then leave the mark alone.
    if (key == layout::HomeKeyLeft)
        return ui->underscore_left;
    if (key == layout::HomeKeyRight)
        return ui->underscore_right;
    return nullptr;
}

QString quorvane::restingMarkStyle(int key) const
{
    if (!rainbowEnglishOn)
        return englishTextStyle + englishFontFamily;
    // This is reached only for the two home keys, so any key that is not the left one takes the
    // right underscore's style.
    return (key == layout::HomeKeyLeft ? rainbowUnderscoreLeftTextStyle : rainbowUnderscoreRightTextStyle) + englishFontFamily;
}

// ---- restore -------------------------------------------------------------

void quorvane::restoreCharacter(int index)
{
    const int key = layout::keyNumberForCharacter(index);
    // A key number of 0 means the index names no character, and nothing is touched.
    if (key == 0)
        return;
    const std::size_t i = std::size_t(index);
    QLabel *image = keyImages.at(key - 1);

    // A finished character keeps its finished cell look on a restore. Its legend and key go back
    // to rest either way.
    if (isKeyPressed[i]) {
        setSheet(abcCellBackgrounds.at(index), [&] { return finishedCellBackground(); });
        setSheet(abcCells.at(index), [&] { return finishedLetterStyle(index); });
    } else {
        setSheet(abcCellBackgrounds.at(index), [&] { return restingCellBackground(index); });
        setSheet(abcCells.at(index), [&] { return restingLetterStyle(index); });
    }
    setSheet(russianLegends.at(index), [&] { return restingLetterStyle(index); });
    setSheet(englishLegends.at(key - 1), [&] { return restingLegendStyle(key); });
    if (QLabel *mark = homeRowMark(key))
        setSheet(mark, [&] { return restingMarkStyle(key); });
    setSheet(keyBackgrounds.at(key - 1), [&] { return restingKeyBackground(key); });

    // The image steps run in this order. The keypress or hover image is hidden, then the keys
    // image is put back if one is chosen, and an exploding character hides the label last, so the
    // explosion wins over the keys image.
    if (chosen(keyPressImage.chosen) || chosen(mouseoverImage.chosen))
        strovic::setShown(image, false);
    if (chosen(keysImage.chosen)) {
        setMovieOn(image, &keysImage.movie);
        strovic::setShown(image, true);
    }
    if (characterExploding[i])
        strovic::setShown(image, false);

    // The target is redrawn after every restore, so restoring the target character itself puts the
    // highlight straight back.
    if (goldenHighlightOn)
        goldHighOn();
}

void quorvane::allChangeColorBack()
{
    // With the highlight on, each restore also redraws the target, so the target is drawn once per
    // character and ends highlighted.
    for (int index = 0; index < characterCount; ++index)
        restoreCharacter(index);
}

void quorvane::changeColorBackSpace()
{
    // The space bar has no character and so no ABC cell. Only its label and background are reset.
    const std::size_t entry = kSpacebarStyleEntry;
    setSheet(ui->labelSpacebar,
             [&] { return (rainbowEnglishOn ? rainbowEnglishTextStyles[entry] : englishTextStyle) + englishFontFamily; });
    setSheet(ui->bgSpacebar, [&] { return restingKeyBackground(layout::Spacebar); });
}

// ---- golden highlight ----------------------------------------------------

void quorvane::goldHighOn()
{
    const int index = targetCharIndex();
    const int key = layout::keyNumberForCharacter(index);
    // There may be no target (a negative index), or the index may run past the last character. In
    // both cases nothing is drawn.
    if (index < 0 || key == 0)
        return;
    const QString font = caseFontOf(index);
    QLabel *image = keyImages.at(key - 1);

    setSheet(russianLegends.at(index), [&] { return highlightRussianTextStyle + font; });
    setSheet(englishLegends.at(key - 1), [&] { return highlightEnglishTextStyle + englishFontFamily; });
    // Without a chosen highlight image, the key's image label is left as it was.
    if (chosen(highlightImage.chosen)) {
        strovic::setShown(image, true);
        setMovieOn(image, &highlightImage.movie);
    }
    setSheet(keyBackgrounds.at(key - 1), [&] { return keyRadiusPrefix + highlightColours.bg.sheet + highlightColours.border.sheet; });
    setSheet(abcCellBackgrounds.at(index), [&] { return abcCellRadiusPrefix + highlightColours.bg.sheet; });
    setSheet(abcCells.at(index), [&] { return highlightRussianTextStyle + font; });
}

// The old target goes back to rest, finished or not: its finished look comes
// back with the next restore of the character.
void quorvane::goldHighOff()
{
    // The target is read here, so this must run while the old target is still the current one,
    // before it changes.
    const int index = targetCharIndex();
    const int key = layout::keyNumberForCharacter(index);
    if (index < 0 || key == 0)
        return;
    QLabel *image = keyImages.at(key - 1);

    setSheet(russianLegends.at(index), [&] { return restingLetterStyle(index); });
    setSheet(englishLegends.at(key - 1), [&] { return restingLegendStyle(key); });
    if (QLabel *mark = homeRowMark(key))
        setSheet(mark, [&] { return restingMarkStyle(key); });
    setSheet(keyBackgrounds.at(key - 1), [&] { return restingKeyBackground(key); });
    // Any highlight image is replaced by the keys image, or hidden when no keys image is chosen.
    if (chosen(keysImage.chosen)) {
        strovic::setShown(image, true);
        setMovieOn(image, &keysImage.movie);
    } else {
        strovic::setShown(image, false);
    }
    setSheet(abcCellBackgrounds.at(index), [&] { return restingCellBackground(index); });
    setSheet(abcCells.at(index), [&] { return restingLetterStyle(index); });
}

// ---- tutorial ------------------------------------------------------------

void quorvane::showDemoLook(int index)
{
    // An index outside the character range is ignored, and nothing is drawn for it.
    if (index < 0 || index >= characterCount)
        return;
    setSheet(abcCells.at(index), [&] { return QStringLiteral("background-color: black; color:blue;") + caseFontOf(index); });
}
