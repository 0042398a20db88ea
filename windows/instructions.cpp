/*
 * Explains the parts of the main window: labels laid over ui->map act as hot spots, and pressing
 * one puts its explanation in mgDisplay. A table built once pairs each hot spot, named as a label
 * member of the generated form class, with its rich-text explanation. The constructor builds the
 * form, locks its size, sets the icon and restacks the labels so that the smaller hot spots lie on
 * top. The press handler then walks the table, finds the entry whose label is under the pointer
 * and shows that entry's text.
 */
#include "instructions.h"

#include "secondary_windows.h"
#include "ui_instructions.h"

#include <QIcon>
#include <QMouseEvent>

namespace {

// One explanation per part of the main window. An entry serves one hot spot
// or a pair: a letter-set caption at the left of the map and that set's rows
// of the alphabet bar. Texts are UTF-8 (some hold a typographic apostrophe).
struct HotSpot {
    // A member pointer rather than a QLabel*, because the table exists before any window does;
    // ui->*spot picks the label out of whichever instance's Ui object asks.
    QLabel *Ui::instructions::*spot;
    // The second hot spot sharing the text, or nullptr when the entry has only one; three entries
    // set it: consonants, various and numberLine, each with its _2 partner.
    QLabel *Ui::instructions::*alsoSpot;
    // Rich-text markup such as <b>, <br> and &nbsp; is passed to the pane unchanged.
    const char *text;
};

// Every label named here must exist in the form class or the member pointer will not compile, so
// removing a label from the form means removing its entry too.
const HotSpot hotSpots[] = {
    {&Ui::instructions::hideNonVitals, nullptr,
     "<b>Hide Non-Vitals </b><br>Hides and Shows the non-vital parts of the screen for easier playing."},
    {&Ui::instructions::catManDo, nullptr,
     "<b>A Key's Map </b><br>Displays how to access a characer on the keyboard;<br>which other, if any, key is required."},
    {&Ui::instructions::labelGames, nullptr,
     "<b>First step in starting the tutorials.</b><br>Select a tutorial from below, left with the arrows pointing below them.<br>Default is Forward + Everything !!<br>"},
    {&Ui::instructions::labelGames_2, nullptr,
     "<b>Second step in starting the tutorials.</b><br>Start and stop buttons"},
    {&Ui::instructions::labelGames_3, nullptr,
     "<b> Third step (optional)</b><br>Select a difficulty setting. Default is soft."},
    {&Ui::instructions::labelGames_4, nullptr,
     "<b>Fourth step (optional)</b><br>If character cannot be located, use either method to locate the character."},
    {&Ui::instructions::keyboard, nullptr,
     "<b>Keyboard</b><br>Keyboard reflects what the user strikes on their own computer.<br>Mousing over a key will cause all the characters attached to that key<br>to light up in red on both the Russian Alphabet Bar and the keyboard.<br>Colors can be changed using the Advanced Options.<br>"},
    {&Ui::instructions::advancedKeyboardOptions, nullptr,
     "<b>Advanced Options</b><br>Opens a new display with options on changing the keyboard’s colors, fonts how to include images,<br>keypress audio, and a few games."},
    {&Ui::instructions::consonants, &Ui::instructions::consonants_2,
     "<b>Uppercase</b><br>Uppercase letters.<Br>Requires either of the Shift keys<br>"},
    {&Ui::instructions::various, &Ui::instructions::various_2,
     "<b>Lowercase</b><br>Lowercase letters."},
    {&Ui::instructions::numberLine, &Ui::instructions::numberLine_2,
     "<b>Number Line Plus+</b><br>First is normal, then those requiring the Shift key.<br>Then are the four special charcters located on the keyboard below."},
    {&Ui::instructions::everything, nullptr,
     "<b>Everything !!</b><br>Lowercase, Uppercase, then Numer Line.<br>"},
    {&Ui::instructions::keyShape, nullptr,
     "<b>Key Shape</b><br>Changes the shape of the Keys from square to circle."},
    {&Ui::instructions::reverse, nullptr,
     "<b>Reverse</b><br>Runs the tutorials in reverse order.<br>Click the buttons under the tutorial / games below to the left. "},
    {&Ui::instructions::random, nullptr,
     "<b>Random</b><br>Runs the tutorials in a random order. Stops at 200 correct entries.<br>Click the buttons under the tutorial / games below to the left."},
    {&Ui::instructions::forward, nullptr,
     "<b>Forward</b><br>Runs the tutorials in forward order.<br>Click the buttons under the tutorial / games below to the left."},
    {&Ui::instructions::labelAnimation, nullptr,
     "<b>Animation On/Off</b><br>Turns on or off the animated Russian Alphabet Bar while selecting which tutorial / game to play."},
    {&Ui::instructions::labelCurrentGame, nullptr,
     "<b>Current Game</b><br>Displays the current game selection. Direction is on top, and under this is the type of keys <br>to be played. Below this is the range of the keys in a graphical representation. "},
    {&Ui::instructions::labelTimeyTim, nullptr,
     "<b>Timer </b><br>When the <b>Start</b> button is pressed with the mouse, the timer will begin. This can be turned off<br>at any time if it is found to be distracting."},
    {&Ui::instructions::labelCorrect45, nullptr,
     "<b>Correct </b><br>Displays the number of correct entries."},
    {&Ui::instructions::labelIncorrect45, nullptr,
     "<b>Incorrect </b><br>Displays the number of incorrect entries."},
    {&Ui::instructions::labelLettersDisplayed, nullptr,
     "<b> Letters Displayed </b><br>To make the games easier (or more difficult), the letters on the on-screen keyboard <br>can be changed to display: &nbsp;  &nbsp;     1. English and Russian  &nbsp;  &nbsp;  &nbsp;  2. English <br> &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp;3. Russian  &nbsp;  &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp;4. None "},
    {&Ui::instructions::labelLettersDisplayed_2, nullptr,
     "<b> Keypress Color Timer </b><br>Determines how long the pressed key will change colors."},
    {&Ui::instructions::labelDifficulityStrict, nullptr,
     "<b>Strict Difficulty </b><br>Upon pressing <b>any</b> key, that entry is made into the game. So the player needs to be careful which <br>key is pressed. There is no changing the mind."},
    {&Ui::instructions::labelDifficulitySoft, nullptr,
     "<b>Soft Difficulty </b><br>Make a selection with the computer's keyboard, and then press the <b>Space Bar</b> with thumb(s)<br>to enter the selection for judging. Before the <b>Space Bar</b> is pressed, if the incorrect key<br>is pressed, the player can change their selection at any time."},
    {&Ui::instructions::labelArrowInsLeft, nullptr,
     "<b>Keyboard Arrow (left) </b><br>Instructions describing a key press. <br>Click arrow above to hide or show them."},
    {&Ui::instructions::labelArrowInsRight, nullptr,
     "<b>Mouse Arrow (right)</b><br>Instructions describing a mouseover<br>Click arrow above to hide or show them."},
    {&Ui::instructions::labelQuit, nullptr,
     "<b>Quit  </b><br>Terminates the game. Closes all windows. "},
    {&Ui::instructions::labelHelp, nullptr,
     "<b>Help  </b><br>Will display the main menu again in a separate window."},
    {&Ui::instructions::labelMatchThis, nullptr,
     "<b>Match This </b><br>The letter or character displayed from the computer to be matched from the player's <br>computer keyboard."},
    {&Ui::instructions::labelYourEntry, nullptr,
     "<b>Your Entry </b><br>The letter or character entered by the user using their computer's<br>keyboard. This will only be activated once the <b>Start</b> button has been pressed."},
    {&Ui::instructions::labelHinHin, nullptr,
     "<b>Lines</b><br>Displays a horizontal and vertical line intersecting at the letter to be found.<Br>These lines can be above or below the keyboard. <br>Both lines can have their color changed."},
    {&Ui::instructions::labelHinHin_2, nullptr,
     "<b>Options </b><br>Opens the options for Lines.<br>Color Madness and a line position selection are available."},
    {&Ui::instructions::labelStart, nullptr,
     "<b>Start  </b><br>Starts the game and clear any previous scores. <br>Deactivates the Russian Alphabet Bar’s Animation On/ Off buttons. "},
    {&Ui::instructions::labelStop, nullptr,
     "<b>Stop  </b><br>Stops the game and timer.<br>Reactivates the Russian Alphabet Bar’s Animation On/ Off buttons. "},
    {&Ui::instructions::labelCheb, nullptr,
     "<b>Virtural Instructor  </b><br>Gives various messages throughout the tutorial / game."},
    {&Ui::instructions::labelChebMessages, nullptr,
     "<b>Messages</b><br>Message center from the Virtural Instructor."},
    {&Ui::instructions::labelGoldenHighlight, nullptr,
     "<b>Highlight</b><br>Highlights the current letter's background to be matched with the color gold on the <br>on-screen keyboard. Can be changed under Advanced Options -> Color Madness.<br>This can be used for beginners, as it is easier to find the golden colored key on the player's<br>computer keyboard."},
};

} // namespace

instructions::instructions(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::instructions)
{
    // setupUi must come first: it creates the labels that the restacking below and the table's
    // member pointers refer to, and gives the window its form size.
    ui->setupUi(this);
    // Locks the window at the size setupUi just gave it, so the user cannot resize it.
    setFixedSize(width(), height());
    strovic::centerOnScreen(this);
    strovic::makeInformationWindow(this);
    // Of the three windows, only this one sets its icon in its constructor, from the path held in
    // strovic::windowIconPath.
    setWindowIcon(QIcon(QString::fromLatin1(strovic::windowIconPath)));

    // The buttons framed inside a step frame, and the frames that touch in
    // thin strips, must lie above their neighbours so that the pointer is
    // over the smaller hot spot.
    ui->map->lower();
    // Each raise() moves that label to the top of its siblings, so the list order is also their
    // final stacking order: numberLine_2, raised last, ends above all the others, and unlisted
    // labels stay below every listed one.
    QLabel *const raised[] = {
        ui->labelStart, ui->labelStop, ui->labelHinHin, ui->labelGoldenHighlight,
        ui->reverse, ui->random, ui->forward, ui->labelDifficulitySoft,
        ui->labelDifficulityStrict, ui->catManDo, ui->various, ui->various_2,
        ui->consonants, ui->consonants_2, ui->numberLine, ui->numberLine_2,
    };
    // The stacking matters because underMouse(), which the press handler asks, follows the widget
    // the pointer entered, and that is the topmost one at that point; a covered hot spot would
    // never report the pointer.
    for (QLabel *label : raised)
        label->raise();
}

instructions::~instructions()
{
    // ui was allocated in the constructor and belongs to this window; the widgets it points to are
    // children of the window and go with it, so only the holder is deleted here.
    delete ui;
}

// Presses on the hot spots come here: the labels carry no text and take no
// presses. Hot spots are siblings, so at most one of them is under the mouse;
// every entry is still asked, and a later match would win.
void instructions::mousePressEvent(QMouseEvent *event)
{
    // Presses with other buttons return at once and leave the pane's text as it was.
    if (event->button() != Qt::LeftButton)
        return;
    // When no hot spot is under the pointer, as on a gap between them, no entry matches and
    // mgDisplay keeps its last text.
    for (const HotSpot &entry : hotSpots) {
        // For a pair, a press over either the letter-set caption or its alphabet-bar rows counts;
        // the null check stops single entries from using an empty member pointer.
        const bool hit = (ui->*entry.spot)->underMouse()
                         || (entry.alsoSpot && (ui->*entry.alsoSpot)->underMouse());
        // Decoding with fromUtf8 keeps the ’ in texts such as Advanced Options as one character,
        // where fromLatin1 would turn its three bytes into three characters.
        if (hit)
            ui->mgDisplay->setText(QString::fromUtf8(entry.text));
    }
}
