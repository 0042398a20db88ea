// What the theme files promise beyond their format: a save that fails
// half-way keeps the old file whole and says so, and every theme the
// program saves, whatever the colours, opens again; values that look odd
// but leave their sheet whole are taken.

#include "colour_regions.h"
#include "harness.h"
#include "letter_fonts.h"
#include "program.h"
#include "quorvane.h"
#include "themes_kit.h"
#include "ui_quorvane.h"
#include "window_refs.h"

#include <QDeadlineTimer>
#include <QFontComboBox>
#include <QPushButton>
#include <QAbstractButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <QThread>

#include <atomic>
#include <iterator>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// While set, the disk fails every request to put a file's bytes on it.
std::atomic<bool> syncFails{false};
} // namespace

// Stands in for the C library's fsync() in this test program, so that a
// test can have the disk fail it as a failing disk does; otherwise it
// hands the call on.
extern "C" int fsync(int fd)
{
    if (syncFails.load()) {
        errno = EIO;
        return -1;
    }
    using Sync = int (*)(int);
    static const Sync next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    return next ? next(fd) : 0;
}

namespace {

const char kNotSaved[] = "The theme could not be saved.";

struct Kind {
    const char *name;
    QPushButton *Ui::quorvane::*saveButton;
    QPushButton *Ui::quorvane::*openButton;
    QLabel *Ui::quorvane::*message;
    QStringList (*members)(quorvane &);
};

const Kind kKeyboard = {"keyboard", &Ui::quorvane::saveKeyboard, &Ui::quorvane::openKeyboard,
                        &Ui::quorvane::keyboardTheme_3, tk::keyboardMembers};
const Kind kPaint = {"paint", &Ui::quorvane::savePaint, &Ui::quorvane::openPaint, &Ui::quorvane::paintTheme_3,
                     tk::paintMembers};

void click(quorvane &w, tk::Chooser &chooser, QPushButton *Ui::quorvane::*button, const QString &path)
{
    chooser.answer = path;
    (w.ui->*button)->click();
}

// Saves `saver`'s theme of `kind` in `folder`: the file's path. A save that
// shows a message fails the test.
QString saveInto(quorvane &saver, tk::Chooser &chooser, const tk::Folder &folder, const Kind &kind)
{
    const QString path = folder.file(QStringLiteral("%1.txt").arg(QLatin1String(kind.name)));
    click(saver, chooser, kind.saveButton, path);
    [&] { QVERIFY2((saver.ui->*kind.message)->isHidden(), kind.name); }();
    return path;
}

// Runs `save` in a child process in which no file grows beyond `bytes`.
// The child starts from the signal dispositions a new process has and
// makes the program's own start-up settings, as the program does. The
// result: empty when the child lived and `save` returned true, else what
// went wrong.
template <class Save>
QString inChildUnderFileSizeLimit(rlim_t bytes, Save save)
{
    const pid_t child = fork();
    if (child < 0)
        return QStringLiteral("no child process");
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        strovic::setApplicationAttributes();
        rlimit limit{};
        const bool limited = getrlimit(RLIMIT_FSIZE, &limit) == 0
            && (limit.rlim_cur = bytes, setrlimit(RLIMIT_FSIZE, &limit) == 0);
        _exit(!limited ? 2 : save() ? 0 : 1);
    }
    int status = 0;
    pid_t ended = 0;
    const QDeadlineTimer deadline(60000);
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(5);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return QStringLiteral("the child did not end within a minute");
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was ended by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    if (WEXITSTATUS(status) == 2)
        return QStringLiteral("the child could not set the limit");
    return WEXITSTATUS(status) == 0 ? QString() : QStringLiteral("the save in the child did not say it failed");
}

// The size of the small disk a save finds full.
constexpr int kDiskKilobytes = 256;

// A small disk of its own at `path`, gone with the object.
class SmallDisk
{
public:
    SmallDisk(const QString &path, int kilobytes)
        : m_path(path.toLocal8Bit())
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted && ::umount(m_path.constData()) != 0)
            qWarning("cannot unmount %s", m_path.constData());
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// Writes to a file of its own until the disk of `kilobytes` has no room
// left; a disk that takes twice that fails the test.
void fill(const QString &path, int kilobytes)
{
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'f');
    const qint64 most = 2 * 1024 * qint64(kilobytes);
    while (filler.write(block) == block.size()) {
        if (filler.size() > most)
            QFAIL(qPrintable(QStringLiteral("the disk of %1 KiB took %2 bytes and had room for more")
                                 .arg(kilobytes)
                                 .arg(filler.size())));
    }
}

// The colour regions and slots that take a chosen colour.
const int kColourSlots[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                            17, 18, 19, 20, 23, 25, 26, 27, 29, 30};
const int kRegions[] = {1, 2, 3, 4, 7, 8, 27};

// Gradient types and stops at random, then a colour at random from every
// colour dialog, and the paint filled from what the brush now holds.
void chooseRandomColours(quorvane &w, quint32 seed)
{
    QRandomGenerator random(seed);
    for (Ref<strovic::WatchedNumber> type :
         std::initializer_list<Ref<strovic::WatchedNumber>>{REF(keyColours.bg.type), REF(keyColours.border.type), REF(keyPressColours.bg.type),
          REF(keyPressColours.border.type), REF(mouseoverColours.bg.type), REF(mouseoverColours.border.type),
          REF(highlightColours.bg.type), REF(highlightColours.border.type), REF(wallpaperColours.bg.type),
          REF(wallpaperColours.border.type), REF(rainbowColours.bg.type), REF(rainbowColours.border.type),
          REF(gamePlayColours.bg.type), REF(gamePlayColours.border.type)})
        type(w) = int(random.bounded(6));
    for (Ref<strovic::WatchedNumber> stop :
         std::initializer_list<Ref<strovic::WatchedNumber>>{REF(keyColours.bg.stopSlider), REF(keyColours.border.stopSlider), REF(keyPressColours.bg.stopSlider),
          REF(keyPressColours.border.stopSlider), REF(mouseoverColours.bg.stopSlider),
          REF(mouseoverColours.border.stopSlider), REF(highlightColours.bg.stopSlider),
          REF(highlightColours.border.stopSlider), REF(wallpaperColours.bg.stopSlider),
          REF(wallpaperColours.border.stopSlider), REF(rainbowColours.bg.stopSlider), REF(rainbowColours.border.stopSlider),
          REF(gamePlayColours.bg.stopSlider), REF(gamePlayColours.border.stopSlider)})
        stop(w) = int(random.bounded(11));
    for (int n : kColourSlots) {
        const QColor colour(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)),
                            int(random.bounded(256)));
        QVERIFY(QMetaObject::invokeMethod(&w, QByteArray("newColor" + QByteArray::number(n)).constData(),
                                          Q_ARG(QColor, colour)));
    }
    for (int region : kRegions)
        w.buildRegionSheets(region);
    w.fillRainbowBg();
    w.fillRainbowBorder();
    w.fillRainbowE();
    w.fillRainbowUp();
    w.fillRainbowLow();
}

// What a learner does on the colour panel and beside it, at random: the
// colour and shadow presets, a colour from a dialog or a dialog's live
// pointing, a type, stop or border width on its control, a target radio, a
// brush target or its "Both" box, and the paint filled from the brush.
void playAtRandom(quorvane &w, quint32 seed)
{
    static const char *const presets[] = {"theme1_Border_function", "theme1_Background_function",
                                          "theme2_Border_function", "theme2_Background_function",
                                          "theme3_Background_function", "shadowTh1", "shadowTh2", "shadowTh3",
                                          "shadowTh4"};
    static const char *const pointing[] = {
        "akoKeysBg_2", "akoFinishedKeysBg", "akoKeysBg_8", "akoKeysBg_11", "akoKeysBg_3", "akoKeysBg_4",
        "akoKeysBg_5", "akoKeysBg_6",       "akoKeysBg_7", "akoKeysBg_9",  "akoKeysBg_10", "akoKeysBg_12",
        "ako27",       "akoKeysEng_2",      "akoKeysQrv_2", "akoFinishedKeysColor", "akoKeysQrv_3",
        "akoKeysEng_25", "ako29"};
    static const int allRegions[] = {1, 2, 3, 4, 5, 6, 7, 8, 27};
    static const int widthControls[] = {1, 2, 3, 4, 5, 8, 27};
    static const char *const brushTargets[] = {"rainbowBackground", "rainbowBorder", "rainbowEnglish",
                                               "rainbowUppercase", "rainbowLowercase", "rainbowBoth"};
    QRandomGenerator random(seed);
    Ui::quorvane &f = *w.ui;
    const auto any = [&random](const auto &list) { return list[random.bounded(int(std::size(list)))]; };
    const auto anyColour = [&random] {
        return QColor(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)),
                      int(random.bounded(256)));
    };
    for (int step = 0; step < 60; ++step) {
        const strovic::colours::Region &region = strovic::colours::region(any(allRegions));
        switch (random.bounded(9)) {
        case 0:
            QVERIFY(QMetaObject::invokeMethod(&w, any(presets)));
            break;
        case 1:
            QVERIFY(QMetaObject::invokeMethod(
                &w, QByteArray("newColor" + QByteArray::number(any(kColourSlots))).constData(),
                Q_ARG(QColor, anyColour())));
            break;
        case 2:
            QVERIFY(QMetaObject::invokeMethod(&w, any(pointing), Q_ARG(QColor, anyColour())));
            break;
        case 3:
            (f.*region.typeSlider)->setValue(int(random.bounded(6)));
            break;
        case 4:
            (f.*region.stopSlider)->setValue(int(random.bounded(11)));
            break;
        case 5: {
            const strovic::colours::BorderWidthControls &c = strovic::colours::borderWidthControls(any(widthControls));
            if (random.bounded(2))
                (f.*c.slider)->setValue(int(random.bounded(11)));
            else
                (f.*c.spinBox)->setValue(int(random.bounded(c.largest + 1)));
            break;
        }
        case 6:
            if (const strovic::colours::FormRadio radio = region.targets[std::size_t(random.bounded(2))].radio)
                (f.*radio)->click();
            break;
        case 7:
            w.findChild<QAbstractButton *>(QLatin1String(any(brushTargets)))->click();
            break;
        default:
            w.fillRainbowBg();
            w.fillRainbowBorder();
            w.fillRainbowE();
            w.fillRainbowUp();
            w.fillRainbowLow();
            break;
        }
    }
}

} // namespace

class TestThemesSafety : public QObject
{
    Q_OBJECT

private slots:
    // A save that runs out of room, into a file-size limit or into a disk
    // that cannot keep the bytes keeps the old file to the byte, leaves no
    // other file and says so. Under the file-size limit the program lives
    // on: the limit's signal, whose default ends the process, is left to
    // the program's own start-up, which the test does not stand in for.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::addColumn<QString>("failure");
        for (bool paint : {false, true}) {
            for (const char *failure : {"a file-size limit", "no room on the disk", "a failed sync to the disk"})
                QTest::addRow("%s, %s", paint ? "paint" : "keyboard", failure) << paint << QString(failure);
        }
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(bool, paint);
        QFETCH(QString, failure);
        const Kind &kind = paint ? kPaint : kKeyboard;
        const bool noRoom = failure == QLatin1String("no room on the disk");
        const bool sizeLimit = failure == QLatin1String("a file-size limit");
        tk::Folder folder;
        QString dir = folder.path;
        std::unique_ptr<SmallDisk> disk;
        if (noRoom) {
            dir = folder.file(QStringLiteral("disk"));
            disk = std::make_unique<SmallDisk>(dir, kDiskKilobytes);
            if (!disk->mounted())
                QSKIP("no small disk: mounting a tmpfs needs the root user and a system that allows it");
        }
        const QString path = dir + QStringLiteral("/Mine.txt");
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        click(*w, chooser, kind.saveButton, path);
        const QByteArray old = tk::readAll(path);
        QVERIFY(old.size() > 1000);
        QVERIFY((w->ui->*kind.message)->isHidden());

        // A save that succeeded would change the file.
        chooseRandomColours(*w, 7);
        QLabel *message = w->ui->*kind.message;
        const auto saidSo = [message] {
            return !message->isHidden() && message->text() == QLatin1String(kNotSaved);
        };
        if (sizeLimit) {
            const QString failed = inChildUnderFileSizeLimit(rlim_t(old.size() / 2), [&] {
                click(*w, chooser, kind.saveButton, path);
                return saidSo();
            });
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        } else {
            if (noRoom) {
                fill(dir + QStringLiteral("/filler"), kDiskKilobytes);
                if (QTest::currentTestFailed())
                    return;
                click(*w, chooser, kind.saveButton, path);
            } else {
                syncFails = true;
                click(*w, chooser, kind.saveButton, path);
                syncFails = false;
            }
            QVERIFY(saidSo());
        }

        TH_COMPARE_EACH(tk::readAll(path), old);
        const QStringList expectedFiles = noRoom ? QStringList{"Mine.txt", "filler"} : QStringList{"Mine.txt"};
        QCOMPARE(QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
                 expectedFiles);

        // With room again the same save goes through and opens.
        if (noRoom)
            QVERIFY(QFile::remove(dir + QStringLiteral("/filler")));
        click(*w, chooser, kind.saveButton, path);
        QVERIFY((w->ui->*kind.message)->isHidden());
        QVERIFY(tk::readAll(path) != old);
        const QStringList saved = kind.members(*w);
        auto opener = th::makeMainWindow();
        click(*opener, chooser, kind.openButton, path);
        QVERIFY((opener->ui->*kind.message)->isHidden());
        QCOMPARE(kind.members(*opener), saved);
    }

    // Whatever the learner chose, the theme saved opens again, every line
    // in its member, in a window of its own; saved again from there it is
    // the same file.
    void everySavedThemeOpens_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("family");
        QTest::newRow("fresh") << QByteArray() << 0u << QString();
        for (const char *slot :
             {"theme1_Border_function", "theme1_Background_function", "theme2_Border_function",
              "theme2_Background_function", "theme3_Background_function", "shadowTh1", "shadowTh2", "shadowTh3",
              "shadowTh4"})
            QTest::newRow(slot) << QByteArray(slot) << 0u << QString();
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("random colours %u", seed) << QByteArray() << seed << QString();
        // Every kind of line in every form the program writes it: presets
        // after presets, dialogs and their pointing on either target, the
        // controls at their ends, the paint from the brush.
        for (quint32 seed = 101; seed <= 112; ++seed)
            QTest::addRow("random play %u", seed) << QByteArray("play") << seed << QString();
        // The game boxes' gradient pulsating on both targets: stops such as
        // "0.09".
        for (quint32 type = 0; type <= 5; ++type)
            QTest::addRow("pulsating boxes of type %u", type) << QByteArray("pulse") << type << QString();
        // Family names the font fragment has to quote and escape.
        QTest::newRow("a family with quotes and a backslash")
            << QByteArray() << 0u << QStringLiteral("O'Brien \"Sans\" \\ Bold");
        QTest::newRow("a family with comment marks and parentheses")
            << QByteArray() << 0u << QStringLiteral("Sans /* (Condensed) */ url(x)");
        QTest::newRow("a family of 2000 characters") << QByteArray() << 0u << QString(2000, QLatin1Char('\''));
    }
    void everySavedThemeOpens()
    {
        QFETCH(QByteArray, slot);
        QFETCH(quint32, seed);
        QFETCH(QString, family);
        tk::Folder folder;
        tk::Chooser chooser;
        auto saver = th::makeMainWindow();
        if (slot == "play") {
            playAtRandom(*saver, seed);
        } else if (slot == "pulse") {
            saver->ui->hoSlider27->setValue(int(seed));
            saver->ui->animateGradientBothGamePlay->setChecked(true);
            for (int tick = 0; tick < 13; ++tick)
                saver->pulsateTick();
        } else {
            if (!slot.isEmpty())
                QVERIFY(QMetaObject::invokeMethod(saver.get(), slot.constData()));
            if (seed != 0)
                chooseRandomColours(*saver, seed);
        }
        if (QTest::currentTestFailed())
            return;
        if (!family.isEmpty()) {
            saver->englishFontFamily = strovic::fontFamilyFragment(family);
            saver->uppercaseFontFamily = strovic::fontFamilyFragment(family + QStringLiteral(" Up"));
        }
        for (const Kind *kind : {&kKeyboard, &kPaint}) {
            const QString path = saveInto(*saver, chooser, folder, *kind);
            if (QTest::currentTestFailed())
                return;
            const QStringList saved = kind->members(*saver);

            auto opener = th::makeMainWindow();
            click(*opener, chooser, kind->openButton, path);
            QVERIFY2((opener->ui->*kind->message)->isHidden(),
                     qPrintable((opener->ui->*kind->message)->text()));
            QCOMPARE(opener->themeName, QString::fromLatin1(kind->name));
            QCOMPARE(kind->members(*opener), saved);
            click(*opener, chooser, kind->saveButton, folder.file(QStringLiteral("again.txt")));
            TH_COMPARE_EACH(tk::readAll(folder.file(QStringLiteral("again.txt"))), tk::readAll(path));
        }
    }

    // A family the font boxes offer, whatever its name holds, is saved with
    // either theme and opened in another window, whose boxes list it or
    // not: every line comes back as it was, every sheet is read whole and
    // the legends are drawn in the family picked.
    void pickedFamiliesComeBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("listed");
        const char *const families[] = {
            "Bad\\Beef", "a\\\\b 0", "O'Brien \"Sans\"", "Ab}c;d{e", "Шрифт Тест", "\\22 ; color: red", "Sans\\",
        };
        for (const char *family : families)
            for (bool listed : {true, false})
                QTest::addRow("%s, %s", family, listed ? "listed" : "not listed")
                    << QString::fromUtf8(family) << listed;
    }
    void pickedFamiliesComeBack()
    {
        QFETCH(QString, family);
        QFETCH(bool, listed);
        const QString upper = family + QStringLiteral(" Ж");
        const auto offer = [](QFontComboBox *box, const QString &name, bool pick) {
            if (box->findText(name) < 0)
                box->addItem(name);
            if (pick)
                box->setCurrentIndex(box->findText(name));
        };
        tk::Folder folder;
        tk::Chooser chooser;
        auto saver = th::makeMainWindow();
        offer(saver->ui->fontComboBoxEnglish, family, true);
        offer(saver->ui->fontComboBoxUppercase, upper, true);
        for (const Kind *kind : {&kKeyboard, &kPaint}) {
            const QString path = saveInto(*saver, chooser, folder, *kind);
            if (QTest::currentTestFailed())
                return;
            const QStringList saved = kind->members(*saver);

            auto opener = th::makeMainWindow();
            if (listed) {
                offer(opener->ui->fontComboBoxEnglish, family, false);
                offer(opener->ui->fontComboBoxUppercase, upper, false);
            }
            QStringList unreadable;
            {
                const th::SheetWarnings warnings;
                click(*opener, chooser, kind->openButton, path);
                for (QWidget *widget : tk::formWidgets(*opener, {"underscore_left", "r1_2", "r34_2"}))
                    widget->ensurePolished();
                unreadable = warnings.seen();
            }
            QCOMPARE(unreadable, QStringList());
            QVERIFY2((opener->ui->*kind->message)->isHidden(), qPrintable((opener->ui->*kind->message)->text()));
            QCOMPARE(kind->members(*opener), saved);
            QCOMPARE(opener->ui->underscore_left->font().family(), family);
            QCOMPARE(opener->ui->r1_2->font().family(), upper);
            QCOMPARE(opener->ui->r34_2->font().family(), upper);
            // A box that lists the family shows it, and the file saved
            // again is the same; one that does not keeps its own entry.
            if (listed) {
                click(*opener, chooser, kind->saveButton, folder.file(QStringLiteral("again.txt")));
                QCOMPARE(tk::readAll(folder.file(QStringLiteral("again.txt"))), tk::readAll(path));
            }
        }
    }

    // Odd values that leave their sheet whole open like any other: quotes
    // closed with anything inside them, escapes in a font line as the font
    // box's slot writes them, nested parentheses, a line of the longest
    // length taken, and font box lines, which no sheet takes as they stand.
    void wholeValuesOpen_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("an escaped quote in quotes") << 122 << QByteArray("font-family: 'O\\'Brien';");
        QTest::newRow("a double quote in single quotes") << 123 << QByteArray("font-family: 'a \"b';");
        QTest::newRow("an escaped backslash in quotes") << 122 << QByteArray("font-family: 'a\\\\';");
        QTest::newRow("an escaped backslash before a hex digit")
            << 123 << QByteArray("font-family: 'a\\\\\\000062';");
        QTest::newRow("comment marks and a url in quotes")
            << 123 << QByteArray("font-family: '/* url(x) */ ( ) \\\\';");
        QTest::newRow("nested parentheses")
            << 42
            << QByteArray("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(1, 2, 3, "
                          "4), stop: 1 rgb(5, 6, 7));");
        QTest::newRow("a line of 4096 characters") << 51 << QByteArray("color: red;" + QByteArray(4096 - 11, ' '));
        QTest::newRow("a font box line with a lone quote") << 124 << QByteArray("O'Brien (Sans");
        QTest::newRow("a font box line with a backslash") << 125 << QByteArray("Sans \\ Mono /*");
        QTest::newRow("a font box line with braces") << 124 << QByteArray("Sans {Serif}");
        // The program's own forms of each kind of line, and forms the engine
        // reads as well.
        QTest::newRow("a border of width, style and colour") << 61 << QByteArray("border: 3px solid red;");
        QTest::newRow("a border not drawn") << 64 << QByteArray("border: none;");
        QTest::newRow("a border in parts")
            << 62 << QByteArray("border-style:none; border-width:0px;  border-color: transparent;");
        QTest::newRow("a border of four colours")
            << 63 << QByteArray("border-style: solid dashed; border-width: 1px 2 3em 0; border-color: red #fff "
                                "rgb(1, 2, 3) transparent;");
        QTest::newRow("a repeating radial border")
            << 65
            << QByteArray("border-style:solid; border-width:10px; border-color: qradialgradient(spread:repeat, "
                          "cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 #ffd700, stop: .8 black);");
        QTest::newRow("a family of one name") << 123 << QByteArray("font-family: Z003;");
        QTest::newRow("a family of words") << 122 << QByteArray("font-family: Arial Unicode MS;");
        QTest::newRow("a colour doubly ended") << 52 << QByteArray("color: rgba(1, 2, 3, 4 );;");
        QTest::newRow("a colour with blanks around") << 58 << QByteArray(" color: rgba(1, 2, 3, 4 ) ; ");
        QTest::newRow("a colour in percents") << 54 << QByteArray("color: hsla(120, 50%, 50%, 255);");
        QTest::newRow("an empty text colour line") << 119 << QByteArray("");
        QTest::newRow("a colour line with a blank after it") << 4 << QByteArray("rgba(1, 2, 3, 4 ) ");
        QTest::newRow("a colour line of a name") << 13 << QByteArray("transparent");
        QTest::newRow("a stop of the pulse") << 41 << QByteArray("0.09");
        // The numbers at the ends of the ranges the program writes them in,
        // and at the ends of what the style engine reads as meant: stops
        // from 0 to 1 (the slider's "0" and "1", the pulse's top), colour
        // numbers 0..255, a hue to 359, percentages to 100.1 (the engine
        // rounds), an alpha as a fraction of 1.
        QTest::newRow("a stop of 0") << 33 << QByteArray("0");
        QTest::newRow("a stop of 1") << 34 << QByteArray("1");
        QTest::newRow("a stop of the pulse at its top") << 41 << QByteArray("0.909999");
        QTest::newRow("gradient stops at both ends")
            << 42
            << QByteArray("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(0, 0, 0, 0 ) , "
                          "stop: 1  rgba(255, 255, 255, 255 ) );");
        QTest::newRow("colour numbers at their top") << 51 << QByteArray("color: rgba(255, 255, 255, 255 );;");
        QTest::newRow("colour numbers at their bottom") << 4 << QByteArray("rgba(0, 0, 0, 0 ) ");
        QTest::newRow("a hue at its top") << 5 << QByteArray("hsv(359, 255, 255)");
        QTest::newRow("percentages the engine rounds to their tops")
            << 6 << QByteArray("hsla(100.1%, 100%, 100%, 100.1%)");
        QTest::newRow("a red the engine rounds to 255") << 7 << QByteArray("rgb(255.4, 0, 0)");
        QTest::newRow("an alpha as a fraction") << 8 << QByteArray("rgba(0, 0, 0, .5)");
        QTest::newRow("a negative border width") << 47 << QByteArray("-3");
        QTest::newRow("a number line of a word") << 67 << QByteArray("one");
        QTest::newRow("an older file's empty number line") << 75 << QByteArray("");
    }
    void wholeValuesOpen()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        tk::Folder folder;
        QList<QByteArray> lines = tk::fixtureLines("keyboard_theme_tokens.txt");
        lines[line - 1] = text;
        tk::writeFile(folder.file("odd.txt"), tk::joined(lines));
        auto w = th::makeMainWindow();
        tk::Chooser chooser;
        click(*w, chooser, kKeyboard.openButton, folder.file("odd.txt"));
        QVERIFY2(w->ui->keyboardTheme_3->isHidden(), qPrintable(w->ui->keyboardTheme_3->text()));
        QCOMPARE(w->themeName, QStringLiteral("odd"));
        if (line != 124 && line != 125)
            QCOMPARE(tk::keyboardLine(*w, line), QString::fromLatin1(text));
    }
};

STROVIC_TEST_MAIN(TestThemesSafety)
#include "tst_themes_safety.moc"
