#pragma once
// The letter fonts and the fields' looks: the fragments every restyle of a
// letter, legend or field puts together, and the line highlight's switches.

#include <QString>

struct DisplayState
{
    // The font fragment of each case, as the Fonts panel chose it, and the
    // boxes' texts the paint theme saves.
    QString uppercaseFontFamily = "font-family: Arial Unicode MS;";
    // Empty until the Fonts panel chooses one.
    QString lowercaseFontFamily;
    QString englishFontFamily = "font-family: Calibri;";
    QString uppercaseFontComboText;
    QString englishFontComboText;

    // The fonts of the pointer-over looks and of the colour panel's previews.
    QString mouseoverCellFont = " font: 13.5pt; ";
    QString mouseoverLegendFont = " font: 13.25pt 'arial unicode ms'; ";
    QString previewRussianFont = "font-size: 20pt; font-family: 'Arial Unicode MS'; ";
    QString previewHighlightFont = "font-size: 20pt; font-family: 'Arial Unicode MS'; ";
    QString previewEnglishFont = "font-size: 20pt; font-family: Calibri;";

    // The text colours of the "Match This" and "Your Entry" fields.
    QString matchFieldTextStyle = "color: black;";
    QString entryFieldTextStyle = "color: black;";

    // The line highlight: on, and its options frame shown.
    bool lineHighlightOn = false;
    bool lineHighOptionsShown = false;
};
