// The thirty colour dialogs: set up once, hidden, and opened later one at a
// time by the colour options.

#include "quorvane.h"

#include <QByteArray>
#include <QColorDialog>
#include <QIcon>
#include <QMetaObject>
#include <QPoint>

namespace {

enum class Flag { None, English, Russian };

struct DialogSetUp {
    int number;            // 1..30; dialog N is colorDialogs[N - 1]
    const char *title;     // nullptr: none (the rainbow options title 23 and 24 when they open them)
    const char *color;     // nullptr: the dialog's own starting colour
    QPoint position;       // on the screen
    bool alpha;            // the alpha channel is shown
    Flag icon;
};

// In the order the dialogs are set up, which is also the order their
// connections are made in.
// clang-format off
const DialogSetUp kDialogs[] = {
    { 1, "English Key",                            nullptr,   {0, 0},       true,  Flag::English},
    { 2, "Russian Key",                            nullptr,   {1000, 0},    true,  Flag::Russian},
    { 3, "Key Background",                         "black",   {2, 2},       true,  Flag::None},
    {14, "Key Background Gradient",                "black",   {998, 2},     true,  Flag::None},
    { 4, "Key Press English",                      "blue",    {4, 4},       true,  Flag::English},
    { 5, "Key Press Russian",                      "blue",    {996, 4},     true,  Flag::Russian},
    { 6, "Key Press Background",                   "black",   {6, 6},       true,  Flag::None},
    {17, "Keypress Background Gradient",           "black",   {994, 6},     true,  Flag::None},
    { 7, "Mouseover English",                      "blue",    {8, 8},       true,  Flag::English},
    { 8, "Mouseover Russian",                      "blue",    {992, 8},     true,  Flag::Russian},
    { 9, "Mouseover Background",                   "gold",    {10, 10},     true,  Flag::None},
    {18, "Mouseover Background Gradient",          nullptr,   {990, 10},    true,  Flag::None},
    {25, "English Highlight",                      "black",   {12, 12},     true,  Flag::None},
    {15, "Russian Highlight",                      "black",   {988, 12},    true,  Flag::None},
    {16, "Highlight Background",                   "gold",    {14, 14},     true,  Flag::None},
    {19, "Highlight Background Gradient",          "gold",    {986, 14},    true,  Flag::None},
    {10, "Finished Keys",                          nullptr,   {982, 16},    true,  Flag::None},
    {11, "Finished Keys Background",               "#737373", {18, 18},     true,  Flag::None},
    {20, "ABC Bar Background Gradient",            nullptr,   {984, 18},    true,  Flag::None},
    {13, "Wallpaper Background",                   nullptr,   {20, 20},     true,  Flag::None},
    {22, "Wallpaper Background Gradient",          nullptr,   {982, 20},    true,  Flag::None},
    {23, nullptr,                                  "black",   {22, 24},     true,  Flag::None},
    {24, nullptr,                                  "black",   {980, 24},    true,  Flag::None},
    {30, "Game Play Shadow",                       "#484848", {24, 26},     false, Flag::None},
    {29, "Russian Game Play Key",                  nullptr,   {978, 28},    true,  Flag::Russian},
    {27, "Game Play Background",                   nullptr,   {26, 30},     true,  Flag::None},
    {28, "Game Play Background Gradient",          nullptr,   {976, 30},    true,  Flag::None},
    {26, "All Shadow Colors",                      "#484848", {28, 32},     false, Flag::None},
    {12, "ImgBack availiable color picker",        nullptr,   {339, 339},   false, Flag::None},
    {21, "imgBack availiable Background Gradient", nullptr,   {313, 213},   false, Flag::None},
};
// clang-format on

static_assert(sizeof kDialogs / sizeof kDialogs[0] == quorvane::colorDialogCount, "one row per dialog");

// The handlers of one dialog. The live handler runs on every colour the
// learner points at and again when Cancel puts the remembered colour back;
// the chosen-colour handler applies the colour once more on OK; on OK,
// `before` (a region's builder) runs ahead of the accept handler.
struct DialogHandlers {
    int number;
    const char *live;   // currentColorChanged(QColor)
    const char *chosen; // colorSelected(QColor); nullptr: none
    const char *before; // accepted(), ahead of the accept handler; nullptr: none
};

// The accept handlers are rejectedFlagNTrue and the cancel handlers
// colorNRejected, by the dialog's number; the names are old, the accept
// handler's included.
// clang-format off
const DialogHandlers kHandlers[] = {
    { 1, "akoKeysEng_2",         nullptr,        nullptr},
    { 2, "akoKeysQrv_2",         nullptr,        nullptr},
    { 3, "akoKeysBg_2",          nullptr,        nullptr},
    { 4, "newColor4",            nullptr,        nullptr},
    { 5, "newColor5",            nullptr,        nullptr},
    { 6, "newColor6",            nullptr,        nullptr},
    { 7, "newColor7",            nullptr,        nullptr},
    { 8, "newColor8",            nullptr,        nullptr},
    { 9, "newColor9",            nullptr,        nullptr},
    {10, "akoFinishedKeysColor", "newColor10",   nullptr},
    {11, "akoFinishedKeysBg",    "newColor11",   nullptr},
    {12, "newColor12",           nullptr,        nullptr},
    {13, "newColor13",           nullptr,        nullptr},
    {14, "akoKeysBg_3",          nullptr,        nullptr},
    {15, "akoKeysQrv_3",         "newColor15",   nullptr},
    {16, "akoKeysBg_8",          "newColor16",   nullptr},
    {17, "akoKeysBg_4",          "newColor17",   nullptr},
    {18, "akoKeysBg_5",          "newColor18",   nullptr},
    {19, "akoKeysBg_6",          nullptr,        nullptr},
    {20, "akoKeysBg_7",          "newColor20",   nullptr},
    {21, "akoKeysBg_9",          nullptr,        "grad6"},
    {22, "akoKeysBg_10",         nullptr,        "grad7"},
    {23, "akoKeysBg_11",         "newColor23",   nullptr},
    {24, "akoKeysBg_12",         nullptr,        "grad8"},
    {25, "akoKeysEng_25",        "newColor25",   nullptr},
    {26, "akoKeysEng_26",        "newColor26",   nullptr},
    {27, "newColor27",           "newColor27",   nullptr},
    {28, "ako27",                "ako27",        nullptr},
    {29, "ako29",                "newColor29",   nullptr},
    {30, "ako30",                "newColor30",   nullptr},
};
// clang-format on

static_assert(sizeof kHandlers / sizeof kHandlers[0] == quorvane::colorDialogCount, "one row per dialog");

const DialogHandlers &handlersOf(int number)
{
    for (const DialogHandlers &row : kHandlers)
        if (row.number == number)
            return row;
    return kHandlers[0];
}

} // namespace

void quorvane::setUpColorDialogs()
{
    const QIcon english(QStringLiteral(":/new/prefix1/english.gif"));
    const QIcon russian(QStringLiteral(":/new/prefix1/russianFlag.gif"));
    for (const DialogSetUp &row : kDialogs) {
        QColorDialog &dialog = colorDialogs[row.number - 1];
        // The toolkit's own dialog everywhere: a native one would neither
        // report live colour changes nor stay where it is put.
        QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
        if (row.alpha)
            options |= QColorDialog::ShowAlphaChannel;
        dialog.setOptions(options);
        if (row.color)
            dialog.setCurrentColor(QColor(QLatin1String(row.color)));
        dialog.move(row.position);
        if (row.title)
            dialog.setWindowTitle(QString::fromLatin1(row.title));
        if (row.icon != Flag::None)
            dialog.setWindowIcon(row.icon == Flag::English ? english : russian);
    }
    // Only now, with every start colour set, so that no handler runs while
    // the window is built.
    connectColorDialogs();
}

// In the order the dialogs are set up; per dialog the live handler, the
// chosen-colour handler, the accept handlers and the cancel handler. Slots
// go by name, so a name in the table that the window lacks is reported by
// connect as a missing slot.
void quorvane::connectColorDialogs()
{
    auto connectTo = [this](QColorDialog &dialog, const char *signal, const QByteArray &slot, const char *argument) {
        const QByteArray signature = slot + "(" + argument + ")";
        QObject::connect(&dialog, signal, this, QByteArray("1" + signature).constData(), Qt::UniqueConnection);
    };
    for (const DialogSetUp &setUp : kDialogs) {
        const DialogHandlers &row = handlersOf(setUp.number);
        QColorDialog &dialog = colorDialogs[row.number - 1];
        const QByteArray number = QByteArray::number(row.number);
        // The learner's pointing is watched around the live handler, for
        // Cancel; the signal calls its slots in the order they were
        // connected.
        const int n = row.number;
        QObject::connect(&dialog, &QColorDialog::currentColorChanged, this, [this, n] { beginPointing(n); });
        connectTo(dialog, SIGNAL(currentColorChanged(QColor)), row.live, "QColor");
        QObject::connect(&dialog, &QColorDialog::currentColorChanged, this, [this, n] { endPointing(n); });
        if (row.chosen)
            connectTo(dialog, SIGNAL(colorSelected(QColor)), row.chosen, "QColor");
        if (row.before)
            connectTo(dialog, SIGNAL(accepted()), row.before, "");
        connectTo(dialog, SIGNAL(accepted()), "rejectedFlag" + number + "True", "");
        connectTo(dialog, SIGNAL(rejected()), "color" + number + "Rejected", "");
    }
}
