// The character table `letters` and the widget lists by which every part of
// the window reaches a character's or a key's widgets.

#include "form_lookup.h"
#include "layout.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {

namespace layout = strovic::layout;

// Characters 1..94 by number; keys 1..47 by number.
constexpr int kCharacters = layout::characterCount;
constexpr int kCharacterKeys = layout::characterKeyCount;
constexpr int kKeys = layout::keyCount;
static_assert(kCharacters == quorvane::characterCount && kKeys == quorvane::keyCount,
              "the window's per-character and per-key arrays follow the layout");

// The three instructor pictures, shown by turns on piclabel1.
const char *const kInstructorPictures[] = {":/new/prefix1/chdown.png", ":/new/prefix1/chmiddle.png",
                                           ":/new/prefix1/chup.png"};

// `prefix`1..`count` + `suffix` appended to `list`.
void appendNumbered(QList<QLabel *> &list, const Ui::quorvane &ui, const char *prefix, int count,
                    const char *suffix = "")
{
    list.reserve(list.size() + count);
    for (int n = 1; n <= count; ++n)
        list.append(strovic::numberedWidget<QLabel>(ui, prefix, n, suffix));
}

// The special keys' labels named `prefix` + key name. They stand at 47..53
// of the Latin legends, the key backgrounds and the key images in the
// layout's list order (CapsLock, Spacebar, Enter, ShiftRight, ShiftLeft,
// BackSpace, Tab), which is not their key-number order used by the explosion
// labels and the covers. Code that walks one list by the index of another
// must not mix the two.
void appendSpecialKeys(QList<QLabel *> &list, const Ui::quorvane &ui, const char *prefix)
{
    for (int position = kCharacterKeys; position < kKeys; ++position)
        for (int key = kCharacterKeys + 1; key <= kKeys; ++key)
            if (layout::keyListPosition(key) == position)
                list.append(static_cast<QLabel *>(strovic::formWidget(
                    ui, (QByteArray(prefix) + layout::specialKeyName(key).toLatin1()).constData())));
}

} // namespace

// The table is read from the ABC bar, whose cells carry the 94 characters as
// their texts, so the form's texts must be set before this runs.
void quorvane::loadLetterArray()
{
    letters.reserve(kCharacters);
    for (int n = 1; n <= kCharacters; ++n)
        letters.append(strovic::numberedWidget<QLabel>(*ui, "r", n)->text());
    for (const char *path : kInstructorPictures)
        instructorPictures.append(QPixmap(QString::fromLatin1(path)));
    ui->piclabel1->setPixmap(instructorPictures.at(0));
}

// The characters are all different, so the first match is the only one.
int quorvane::targetCharIndex() const
{
    return letters.indexOf(ui->leMatch->text());
}

void quorvane::fillLabelList()
{
    appendNumbered(abcCells, *ui, "r", kCharacters);
    appendNumbered(abcCellBackgrounds, *ui, "r", kCharacters, "bg");
    // Each tile goes under the widgets of its parent, the cell above it first.
    for (QLabel *tile : qAsConst(abcCellBackgrounds))
        tile->lower();
    appendNumbered(russianLegends, *ui, "r", kCharacters, "_2");
    appendNumbered(englishLegends, *ui, "r", kCharacterKeys, "_3");
    appendSpecialKeys(englishLegends, *ui, "label");
    appendNumbered(pulseLabels, *ui, "pulsate", kKeys);
    for (QLabel *pulse : qAsConst(pulseLabels))
        pulse->hide();
}

void quorvane::fillBgList()
{
    appendNumbered(keyBackgrounds, *ui, "bg", kCharacterKeys);
    appendSpecialKeys(keyBackgrounds, *ui, "bg");
}

// The shields lie over every other widget of their key so that the pointer
// entering and leaving a key is seen on its shield, and the window watches
// them for it.
void quorvane::fillShieldList()
{
    appendNumbered(keyShields, *ui, "shield", kCharacterKeys);
    for (QLabel *shield : qAsConst(keyShields)) {
        shield->installEventFilter(this);
        shield->raise();
    }
}

void quorvane::fillImgArray()
{
    appendNumbered(keyImages, *ui, "img", kCharacterKeys);
    appendSpecialKeys(keyImages, *ui, "img");
}

// The black covers of display mode "None", in key-number order.
void quorvane::loadDisplayNoneArray()
{
    appendNumbered(phantomLabels, *ui, "displayNone", kKeys);
    for (QLabel *cover : qAsConst(phantomLabels))
        cover->hide();
}

void quorvane::isKeyPressedAll()
{
    isKeyPressed.fill(false);
}
