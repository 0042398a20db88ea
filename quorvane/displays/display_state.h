#pragma once
// The letter fonts and the fields' looks: the fragments every restyle of a
// letter, legend or field puts together, and the line highlight's switches.

#include <QString>

#include "watched.h"

struct DisplayState
{
    // The font fragment of each case, as the Fonts panel chose it, and the
    // boxes' texts the paint theme saves.
    strovic::Watched<QString> uppercaseFontFamily = "font-family: Arial Unicode MS;";
    // Empty until the Fonts panel chooses one.
    strovic::Watched<QString> lowercaseFontFamily;
    strovic::Watched<QString> englishFontFamily = "font-family: Calibri;";
    strovic::Watched<QString> uppercaseFontComboText;
    strovic::Watched<QString> englishFontComboText;

    // The fonts of the pointer-over looks and of the colour panel's previews.
    strovic::Watched<QString> mouseoverCellFont = " font: 13.5pt; ";
    strovic::Watched<QString> mouseoverLegendFont = " font: 13.25pt 'arial unicode ms'; ";
    strovic::Watched<QString> previewRussianFont = "font-size: 20pt; font-family: 'Arial Unicode MS'; ";
    strovic::Watched<QString> previewHighlightFont = "font-size: 20pt; font-family: 'Arial Unicode MS'; ";
    strovic::Watched<QString> previewEnglishFont = "font-size: 20pt; font-family: Calibri;";

    // The text colours of the "Match This" and "Your Entry" fields.
    strovic::Watched<QString> matchFieldTextStyle = "color: black;";
    strovic::Watched<QString> entryFieldTextStyle = "color: black;";

    // The line highlight: on, and its options frame shown.
    bool lineHighlightOn = false;
    bool lineHighOptionsShown = false;
};
