#include "e2e.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace e2e {

WidgetInfo mainWindowWidget(const QList<WidgetInfo> &tree, const QString &name)
{
    const QString tail = QLatin1Char('/') + name;
    for (const WidgetInfo &w : tree)
        if (w.path.startsWith(kMainWindow + QLatin1Char('/')) && w.path.endsWith(tail))
            return w;
    return {};
}

Session::Session(int width, int height)
{
    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd lets the server pick a free display and tell us its number.
    m_xvfb->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-fbdir"), m_frameBufferDir.path(),
                   QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(width).arg(height)});
    if (!m_xvfb->waitForStarted(5000))
        return;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 10000 && !out.contains('\n')) {
        m_xvfb->waitForReadyRead(200);
        out += m_xvfb->readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    if (!number.isEmpty())
        m_display = QLatin1Char(':') + QString::fromLatin1(number);
}

Session::~Session()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(3000);
    }
    if (m_xvfb && m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->terminate();
        if (!m_xvfb->waitForFinished(3000)) {
            m_xvfb->kill();
            m_xvfb->waitForFinished(3000);
        }
    }
}

bool Session::launch(const QStringList &args, const QString &program)
{
    if (!ok())
        return false;
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("STROVIC_PROBE_DIR"), m_probeDir.path());
    m_program->setProcessEnvironment(env);
    m_program->setProcessChannelMode(QProcess::MergedChannels);
    m_program->setWorkingDirectory(m_home.path());
    m_program->start(program.isEmpty() ? QStringLiteral(STROVIC_PROBE_PROGRAM) : program, args);
    return m_program->waitForStarted(5000);
}

bool Session::running() const
{
    return m_program && m_program->state() != QProcess::NotRunning;
}

int Session::waitForExit(int timeoutMs)
{
    if (!m_program)
        return -1;
    if (m_program->state() != QProcess::NotRunning && !m_program->waitForFinished(timeoutMs)) {
        m_program->kill();
        m_program->waitForFinished(3000);
        return -1;
    }
    if (m_program->exitStatus() != QProcess::NormalExit)
        return -1;
    return m_program->exitCode();
}

QString Session::log() const
{
    return m_program ? QString::fromLocal8Bit(m_program->readAll()) : QString();
}

QString Session::runCommand(const QString &program, const QStringList &args, int *exitCode, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool Session::xdotool(const QStringList &args, QString *output)
{
    int code = 0;
    const QString out = runCommand(QStringLiteral("xdotool"), args, &code);
    if (output)
        *output = out;
    return code == 0;
}

QStringList Session::windows(const QString &pattern)
{
    if (!m_program)
        return {};
    QString out;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(m_program->processId()), QStringLiteral("--name"),
             pattern.isEmpty() ? QStringLiteral(".*") : pattern},
            &out);
    QStringList ids = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The search also answers with the root window, which has no name.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [this](const QString &id) {
                                 QString name;
                                 xdotool({QStringLiteral("getwindowname"), id}, &name);
                                 return name.trimmed().isEmpty();
                             }),
              ids.end());
    return ids;
}

bool Session::waitForWindow(const QString &pattern, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (!windows(pattern).isEmpty())
            return true;
        QThread::msleep(20);
    }
    return false;
}

QRect Session::windowGeometry(const QString &windowId)
{
    QString out;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}, &out))
        return {};
    QRect r;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            r.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            r.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            r.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            r.setHeight(value.toInt());
    }
    return r;
}

bool Session::key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

bool Session::click(int x, int y, int button)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("sleep"),
                    QStringLiteral("0.1"), QStringLiteral("click"), QString::number(button)});
}

// Xvfb keeps its screen in an XWD file (-fbdir), so a screenshot is a read
// of that file: instant, unlike a round trip through an X client, which
// matters for windows that are up only for a moment (the splash screen).
QImage Session::screenshot()
{
    QFile file(m_frameBufferDir.path() + QStringLiteral("/Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto field = [&data](int index) {
        return index * 4 + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + index * 4) : 0u;
    };
    const quint32 headerSize = field(0);
    const int width = int(field(4));
    const int height = int(field(5));
    const quint32 byteOrder = field(7);
    const quint32 bitsPerPixel = field(11);
    const int bytesPerLine = int(field(12));
    const quint32 colours = field(19);
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    // A 24-bit screen is stored as 32-bit pixels, least significant byte
    // first: exactly QImage's RGB32 on this machine.
    if (bitsPerPixel != 32 || byteOrder != 0 || width <= 0 || height <= 0
        || pixels + qint64(bytesPerLine) * height > data.size())
        return {};
    return QImage(reinterpret_cast<const uchar *>(data.constData() + pixels), width, height, bytesPerLine,
                  QImage::Format_RGB32)
        .copy();
}

QImage Session::windowShot(const QString &windowId)
{
    const QRect area = windowGeometry(windowId);
    return area.isEmpty() ? QImage() : screenshot().copy(area);
}

QList<WidgetInfo> Session::tree(int timeoutMs)
{
    const QString treeFile = m_probeDir.path() + QStringLiteral("/tree.txt");
    QFile::remove(treeFile);
    {
        QFile request(m_probeDir.path() + QStringLiteral("/request"));
        if (!request.open(QIODevice::WriteOnly))
            return {};
    }
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(treeFile) && t.elapsed() < timeoutMs && running())
        QThread::msleep(20);
    QFile file(treeFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<WidgetInfo> result;
    const auto unescape = [](QString s) {
        QString r;
        for (int i = 0; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                const QChar c = s[++i];
                r += c == QLatin1Char('n') ? QLatin1Char('\n') : c == QLatin1Char('t') ? QLatin1Char('\t') : c;
            } else {
                r += s[i];
            }
        }
        return r;
    };
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const QStringList g = f[3].split(QLatin1Char(','));
        WidgetInfo info;
        info.path = unescape(f[0]);
        info.className = f[1];
        info.visible = f[2] == QLatin1String("1");
        if (g.size() == 4)
            info.geometry = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        info.text = unescape(f[4]);
        if (f.size() > 5)
            info.styleSheet = unescape(f[5]);
        result.append(info);
    }
    return result;
}

bool Session::waitForWidget(const QString &path, WidgetInfo *info, bool mustBeVisible, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs && running()) {
        for (const WidgetInfo &w : tree()) {
            if (w.path == path && (w.visible || !mustBeVisible)) {
                if (info)
                    *info = w;
                return true;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

WidgetInfo Session::widget(const QString &path)
{
    for (const WidgetInfo &w : tree())
        if (w.path == path)
            return w;
    return {};
}

bool Session::clickWidget(const QString &path)
{
    WidgetInfo info;
    return waitForWidget(path, &info) && click(info.geometry);
}

QStringList Session::visibleWindowPaths()
{
    QStringList paths;
    for (const WidgetInfo &w : tree())
        if (w.visible && !w.path.contains(QLatin1Char('/')))
            paths << w.path;
    paths.sort();
    return paths;
}

bool Session::waitForSplashToGo(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (running()) {
        const QList<WidgetInfo> widgets = tree();
        const bool splash = std::any_of(widgets.cbegin(), widgets.cend(), [](const WidgetInfo &w) {
            return w.visible && w.className == QLatin1String("QSplashScreen");
        });
        if (!splash)
            return true;
        if (t.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return false;
}

bool Session::launchToStartScreen(const QStringList &args)
{
    // The splash screen lies over the middle of the start screen until it
    // goes; a click meant for the start screen would close it instead.
    return launch(args) && waitForWidget(kStartScreen, nullptr, true, 15000)
           && waitForWidget(kStartButton, nullptr, true, 15000) && waitForSplashToGo();
}

bool Session::openMainWindow(QPoint *centralOrigin)
{
    if (!launchToStartScreen() || !clickWidget(kStartButton))
        return false;
    WidgetInfo central;
    if (!waitForWidget(kMainWindow) || !waitForWidget(kMainCentral, &central))
        return false;
    if (centralOrigin)
        *centralOrigin = central.geometry.topLeft();
    QElapsedTimer t;
    t.start();
    while (widget(kStartScreen).visible) {
        if (t.elapsed() >= 5000 || !running())
            return false;
        QTest::qWait(50);
    }
    const QStringList ids = windows(kMainWindowTitlePattern);
    if (ids.size() != 1)
        return false;
    // No window manager: the pointer rests over the window, which also holds
    // the input focus, so real key presses reach it.
    return xdotool({QStringLiteral("mousemove"), QString::number(central.geometry.center().x()),
                    QString::number(central.geometry.top() + 20)})
           && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ids.first()});
}

bool Session::setKeyboardLayout(const QString &layout)
{
    int code = -1;
    runCommand(QStringLiteral("setxkbmap"), {layout}, &code);
    return code == 0;
}

bool Session::keyDown(const QString &keycode)
{
    return xdotool({QStringLiteral("keydown"), keycode});
}

bool Session::keyUp(const QString &keycode)
{
    return xdotool({QStringLiteral("keyup"), keycode});
}

} // namespace e2e
