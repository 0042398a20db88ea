// The file dialogs as the learner meets them: each button's slot opens the
// toolkit's own dialog, modal over the main window, with its caption, name
// filter and mode; its labels and buttons read as in any dialog of the
// program's style, not in the white 20 px lettering the main window gives
// its own labels, which keep theirs. Its detail view shows a folder of the
// learner's files with each size and date whole. A timer looks at each
// dialog once it is up and cancels it.

#include "file_choice.h"
#include "harness.h"
#include "quorvane.h"
#include "ui_quorvane.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// How a label or a button of a dialog is lettered (its colour as when
// enabled and active, whichever it is now).
struct Lettering {
    QString name;
    QColor colour;
    QString family;
    int pixelSize = 0;
    int weight = 0;

    bool operator==(const Lettering &o) const
    {
        return name == o.name && colour == o.colour && family == o.family && pixelSize == o.pixelSize
               && weight == o.weight;
    }
};

} // namespace

namespace QTest {
template <>
char *toString(const Lettering &l)
{
    return qstrdup(QStringLiteral("%1: %2, %3 %4 px, weight %5")
                       .arg(l.name, l.colour.name(QColor::HexArgb), l.family)
                       .arg(l.pixelSize)
                       .arg(l.weight)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

QList<Lettering> letteringOf(const QWidget *dialog)
{
    QList<Lettering> all;
    auto add = [&all](const QWidget *w, QPalette::ColorRole role) {
        const QFontInfo info(w->font());
        all.append({QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName(),
                    w->palette().color(QPalette::Active, role), info.family(), info.pixelSize(), info.weight()});
    };
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        add(label, label->foregroundRole());
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        add(button, QPalette::ButtonText);
    return all;
}

// What is seen of a file dialog while it is up.
struct SeenDialog {
    bool seen = false;
    QWidget *parent = nullptr;
    bool modal = false;
    QString title;
    QStringList filters;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool toolkitsOwn = false;
    QString folder;
    QString proposedName;
    QList<Lettering> lettering;
};

SeenDialog look(QFileDialog *d)
{
    SeenDialog s;
    s.seen = true;
    s.parent = d->parentWidget();
    s.modal = d->isModal();
    s.title = d->windowTitle();
    s.filters = d->nameFilters();
    s.acceptMode = d->acceptMode();
    s.fileMode = d->fileMode();
    s.toolkitsOwn = d->testOption(QFileDialog::DontUseNativeDialog) || d->findChild<QLineEdit *>("fileNameEdit");
    s.folder = d->directory().absolutePath();
    if (auto *name = d->findChild<QLineEdit *>("fileNameEdit"))
        s.proposedName = name->text();
    s.lettering = letteringOf(d);
    return s;
}

// Runs `slot` of the window; `lookAt` is given the file dialog it opens once
// it is up, which is then cancelled. A timer looks for it from within the
// dialog's own event loop; whatever dialog is there after the deadline is
// cancelled too, so that a dialog that never shows cannot hold the test.
void openAndCancel(quorvane &w, const QByteArray &slot, const std::function<void(QFileDialog *)> &lookAt)
{
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        for (QFileDialog *d : w.findChildren<QFileDialog *>()) {
            if (d->isVisible() && !seen) {
                seen = true;
                lookAt(d);
                d->reject();
            } else if (waited.elapsed() > th::kTimerPatienceMs) {
                d->reject();
            }
        }
    });
    poll.start(10);
    if (!QMetaObject::invokeMethod(&w, slot.constData()))
        qWarning("no slot %s", slot.constData());
}

SeenDialog openAndCancel(quorvane &w, const QByteArray &slot)
{
    SeenDialog seen;
    openAndCancel(w, slot, [&seen](QFileDialog *d) { seen = look(d); });
    return seen;
}

// A folder of the learner's files: long names, sizes from none to a byte
// short of a GiB (sparse, so they cost no room), changed today and on other
// days of this year; each in the four kinds the dialogs filter for.
struct LearnerFolder {
    QTemporaryDir dir;
    bool ok = false;

    LearnerFolder()
    {
        const int year = QDate::currentDate().year();
        const struct {
            const char *name;
            qint64 bytes;
            QDateTime changed; // invalid: now
        } files[] = {
            {"empty", 0, {}},
            {"a short tune", 300, {}},
            {"just under a KiB", 1023, {}},
            {"the learner's own recording of the alphabet", 35000, QDateTime(QDate(year, 5, 28), QTime(22, 58, 58))},
            {"just under a MiB", 1048575, QDateTime(QDate(year, 9, 30), QTime(10, 8, 8))},
            {"a much longer piece, recorded in the evening", 3500000, QDateTime(QDate(year, 12, 31), QTime(23, 59, 59))},
            {"just under a GiB", 1073741823, QDateTime(QDate(year, 2, 18), QTime(8, 48, 38))},
        };
        ok = dir.isValid();
        for (const char *suffix : {".wav", ".gif", ".png", ".txt"}) {
            for (const auto &f : files) {
                QFile file(dir.filePath(QLatin1String(f.name) + QLatin1String(suffix)));
                ok = ok && file.open(QIODevice::WriteOnly) && file.resize(f.bytes);
                if (ok && f.changed.isValid())
                    ok = file.setFileTime(f.changed, QFileDevice::FileModificationTime);
            }
        }
    }
};

// What of the Size and Date Modified cells of the detail view does not show
// whole as the dialog starts, once it lists the `listed` files of `folder`;
// empty when everything does.
QStringList cutCells(QFileDialog *d, const QString &folder, int listed)
{
    if (d->viewMode() != QFileDialog::Detail)
        return {QStringLiteral("the dialog starts in the list view")};
    auto *view = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view || !view->model())
        return {QStringLiteral("no detail view")};
    d->setDirectory(folder);
    const QAbstractItemModel *model = view->model();
    auto loaded = [&] {
        const QModelIndex root = view->rootIndex();
        if (model->rowCount(root) != listed)
            return false;
        for (int row = 0; row < listed; ++row) {
            for (int column : {1, 3}) {
                if (model->index(row, column, root).data().toString().isEmpty())
                    return false;
            }
        }
        return true;
    };
    if (!QTest::qWaitFor(loaded, th::kTimerPatienceMs))
        return {QStringLiteral("the folder did not load: %1 of %2 files listed")
                    .arg(model->rowCount(view->rootIndex()))
                    .arg(listed)};

    // The style draws a cell's text inside these margins and cuts it with
    // an ellipsis where it does not fit.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics metrics(view->font());
    const int viewWidth = view->viewport()->width();
    QStringList cut;
    for (int row = 0; row < listed; ++row) {
        for (int column : {1, 3}) {
            const QModelIndex cell = model->index(row, column, view->rootIndex());
            const QString text = cell.data().toString();
            const QRect rect = view->visualRect(cell);
            const QString drawn = metrics.elidedText(text, view->textElideMode(), rect.width() - 2 * margin);
            if (drawn != text || rect.left() < 0 || rect.right() >= viewWidth)
                cut << QStringLiteral("\"%1\" drawn as \"%2\" in x %3..%4 of a view %5 wide")
                           .arg(text, drawn)
                           .arg(rect.left())
                           .arg(rect.right())
                           .arg(viewWidth);
        }
    }
    return cut;
}

// The lettering of the same dialog with no parent: no style sheet reaches it.
QList<Lettering> ordinaryLettering(QFileDialog::AcceptMode mode)
{
    QFileDialog plain;
    plain.setAcceptMode(mode);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain))
        qWarning("the plain dialog did not come up");
    return letteringOf(&plain);
}

} // namespace

class TestOptionsFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { strovic::setFileRequestChooser({}); }

    void dialogsAreReadable_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QString>("proposedName");
        // How many files of a LearnerFolder the dialog's filter lists.
        QTest::addColumn<int>("listed");
        const int any = QFileDialog::AnyFile;
        const int existing = QFileDialog::ExistingFile;
        const QString pictures = QStringLiteral("Images(*bmp *.gif *.jpg *.png)");
        const QString sounds = QStringLiteral("Audio(*wav)");
        const QString texts = QStringLiteral("Text Files (*.txt)");
        // clang-format off
        QTest::newRow("key sound")        << QByteArray("openAudio_Function")          << "Open" << sounds << false << any << "" << 7;
        QTest::newRow("explosion sound")  << QByteArray("openAudioPulse_Function")     << "Open" << sounds << false << any << "" << 7;
        QTest::newRow("explosion GIF")    << QByteArray("openImageFinished_Function")  << "Open" << "Images(*.gif)" << false << any << "" << 7;
        QTest::newRow("Keys picture")     << QByteArray("openImageKeys_Function")      << "Open" << pictures << false << any << "" << 14;
        QTest::newRow("Keypress picture") << QByteArray("openImageKeypress_Function")  << "Open" << pictures << false << any << "" << 14;
        QTest::newRow("Highlight picture")<< QByteArray("openImageHighlight_Function") << "Open" << pictures << false << any << "" << 14;
        QTest::newRow("Mouseover picture")<< QByteArray("openImageMouseover_Function") << "Open" << pictures << false << any << "" << 14;
        QTest::newRow("wallpaper")        << QByteArray("openImageMain_Function")      << "Open" << pictures << false << any << "" << 14;
        QTest::newRow("save keyboard")    << QByteArray("saveKeyboard_Function")  << "Save Keyboard"       << texts << true  << any      << "Keyboard Theme.txt" << 7;
        QTest::newRow("open keyboard")    << QByteArray("openKeyboard_Function")  << "Open Keyboard Theme" << texts << false << existing << "" << 7;
        QTest::newRow("save paint")       << QByteArray("savePaint_Function")     << "Save Paint"          << texts << true  << any      << "Paint Theme.txt" << 7;
        QTest::newRow("open paint")       << QByteArray("openPaint_Function")     << "Open Paint Theme"    << texts << false << existing << "" << 7;
        // clang-format on
    }

    void dialogsAreReadable()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(bool, save);
        QFETCH(int, fileMode);
        QFETCH(QString, proposedName);
        auto w = th::makeMainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString windowSheet = w->styleSheet();

        const SeenDialog seen = openAndCancel(*w, slot);
        QVERIFY2(seen.seen, "no file dialog showed");
        QCOMPARE(seen.parent, w.get());
        QVERIFY(seen.modal);
        QVERIFY(seen.toolkitsOwn);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.filters, QStringList{filter});
        QCOMPARE(seen.acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(int(seen.fileMode), fileMode);
        QCOMPARE(seen.proposedName, proposedName);
        if (!proposedName.isEmpty())
            QCOMPARE(seen.folder, QDir::currentPath());

        // "Look in:", "File name:" and "Files of type:" among them.
        QStringList labels;
        for (const Lettering &l : seen.lettering)
            if (l.name.startsWith(QLatin1String("QLabel#")))
                labels << l.name;
        for (const char *name : {"QLabel#lookInLabel", "QLabel#fileNameLabel", "QLabel#fileTypeLabel"})
            QVERIFY2(labels.contains(QLatin1String(name)), name);
        for (const Lettering &l : seen.lettering) {
            const QByteArray what = l.name.toLatin1();
            QVERIFY2(l.colour != QColor(Qt::white), what.constData());
            QVERIFY2(l.pixelSize != 20, what.constData());
        }
        QCOMPARE(seen.lettering, ordinaryLettering(seen.acceptMode));

        // The window's own labels keep their white 20 px lettering.
        QCOMPARE(w->styleSheet(), windowSheet);
        QCOMPARE(w->ui->labelOptions->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(QFontInfo(w->ui->labelOptions->font()).pixelSize(), 20);
    }

    void sizesAndDatesShowWhole_data() { dialogsAreReadable_data(); }

    void sizesAndDatesShowWhole()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, listed);
        LearnerFolder folder;
        QVERIFY(folder.ok);
        auto w = th::makeMainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        bool seen = false;
        QStringList cut;
        openAndCancel(*w, slot, [&](QFileDialog *d) {
            seen = true;
            cut = cutCells(d, folder.dir.path(), listed);
        });
        QVERIFY(seen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

STROVIC_TEST_MAIN(TestOptionsFileDialogs)
#include "tst_options_file_dialogs.moc"
