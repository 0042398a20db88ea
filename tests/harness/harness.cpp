#include "harness.h"

#include "fonts.h"
#include "program.h"
#include "program_style.h"
#include "quorvane.h"
#include "resources_init.h"
#include "scheduler.h"
#include "sounds.h"

#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>

namespace th {
namespace {
QtMessageHandler previousHandler = nullptr;
QStringList &seenConnectWarnings()
{
    static QStringList list;
    return list;
}

void trapHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool connectWarning = type == QtWarningMsg && message.contains(QLatin1String("QObject::connect"));
    if (previousHandler)
        previousHandler(type, context, message);
    if (connectWarning) {
        seenConnectWarnings().append(message);
        // Through qVerify, so that a test may expect it with QEXPECT_FAIL.
        QTest::qVerify(false, "no QObject::connect warning", qPrintable(message),
                       context.file ? context.file : __FILE__, context.line);
    }
}

std::unique_ptr<QTemporaryDir> privateHome;
} // namespace

void trapConnects()
{
    QtMessageHandler current = qInstallMessageHandler(trapHandler);
    if (current != trapHandler)
        previousHandler = current;
}

void failOnUnknownSlots()
{
    strovic::setUnknownSlotHandler([](const QByteArray &slot) {
        QTest::qVerify(false, "the scheduled slot exists", ("no slot named " + slot).constData(), __FILE__,
                       __LINE__);
    });
}

QStringList &playedSounds()
{
    static QStringList list;
    return list;
}

void recordSounds()
{
    strovic::setSoundRecorder([](const QString &path) { playedSounds().append(path); });
}

QStringList connectWarnings()
{
    return seenConnectWarnings();
}

std::unique_ptr<QApplication> prepareApplication(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Each test process gets a HOME of its own, so nothing a test saves or
    // reads leaks into another test or into the developer's home.
    privateHome = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(privateHome->path()));
    QDir(privateHome->path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(privateHome->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(privateHome->path() + QStringLiteral("/runtime")));
    strovic::setApplicationAttributes();
    auto app = std::make_unique<QApplication>(argc, argv);
    strovic::installProgramStyle();
    strovic::initResources();
    strovic::installFontStandIns();
    failOnUnknownSlots();
    recordSounds();
    trapConnects();
    return app;
}

int execTests(QObject &test, int argc, char **argv)
{
    return QTest::qExec(&test, argc, argv);
}

std::unique_ptr<quorvane> makeMainWindow()
{
    trapConnects();
    return std::make_unique<quorvane>();
}

QObject *findObject(QObject *root, const QString &name, const QMetaObject &meta)
{
    trapConnects();
    if (!root) {
        QTest::qFail("find: no root object", __FILE__, __LINE__);
        return nullptr;
    }
    if (root->objectName() == name && meta.cast(root))
        return root;
    const auto all = root->findChildren<QObject *>(name);
    for (QObject *o : all) {
        if (meta.cast(o))
            return o;
    }
    QTest::qFail(qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(meta.className()), name)), __FILE__,
                 __LINE__);
    return nullptr;
}

QWidget *findByPath(const QString &path)
{
    trapConnects();
    const QString windowName = path.section(QLatin1Char('/'), 0, 0);
    const QString childName = path.section(QLatin1Char('/'), 1);
    QList<QWidget *> windows;
    // Secondary windows are children of the main window but are windows of
    // their own: look at every widget that is a window.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isWindow())
            windows.append(top);
    }
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->isWindow() && !windows.contains(w))
            windows.append(w);
    }
    for (QWidget *w : windows) {
        if (w->objectName() != windowName)
            continue;
        if (childName.isEmpty())
            return w;
        if (auto *child = w->findChild<QWidget *>(childName))
            return child;
    }
    QTest::qFail(qPrintable(QStringLiteral("no widget at path ") + path), __FILE__, __LINE__);
    return nullptr;
}

void sendKeyPress(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                  quint32 nativeScanCode)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, nativeScanCode, 0, 0, text);
    QApplication::sendEvent(target, &press);
}

void sendKeyRelease(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                    quint32 nativeScanCode)
{
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, nativeScanCode, 0, 0, text);
    QApplication::sendEvent(target, &release);
}

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text, quint32 nativeScanCode,
             bool release)
{
    sendKeyPress(target, key, modifiers, text, nativeScanCode);
    if (release)
        sendKeyRelease(target, key, modifiers, text, nativeScanCode);
}

void pressAt(QWidget *receiver, QWidget *underMouse, Qt::MouseButton button)
{
    underMouse->setAttribute(Qt::WA_UnderMouse, true);
    const QPoint local = underMouse->rect().center();
    const QPoint inReceiver = underMouse->mapTo(receiver->window(), local) - receiver->mapTo(receiver->window(), QPoint());
    QMouseEvent press(QEvent::MouseButtonPress, inReceiver, underMouse->mapToGlobal(local), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    underMouse->setAttribute(Qt::WA_UnderMouse, false);
}

int countClass(QObject *root, const char *className)
{
    int n = 0;
    const auto all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (qstrcmp(o->metaObject()->className(), className) == 0)
            ++n;
    }
    return n;
}

Schedule recordedSchedule(std::initializer_list<const char *> prefixes)
{
    Schedule out;
    for (const strovic::ScheduledSlot &entry : strovic::recordedSchedule()) {
        const bool wanted = prefixes.size() == 0
            || std::any_of(prefixes.begin(), prefixes.end(),
                           [&entry](const char *prefix) { return entry.slot.startsWith(prefix); });
        if (wanted)
            out.emplace_back(entry.delayMs, entry.slot);
    }
    return out;
}

QByteArray describe(const Schedule &schedule)
{
    QByteArray text;
    for (const auto &entry : schedule)
        text += entry.second + "@" + QByteArray::number(entry.first) + " ";
    return text;
}

} // namespace th
