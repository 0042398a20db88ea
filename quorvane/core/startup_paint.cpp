#include "startup_paint.h"

#include "openingwindow.h"
#include "quorvane.h"
#include "sounds.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWindow>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace strovic {
namespace {

// What waits for the start screen's first frame: the held-back polishing,
// then, on a later turn of the event loop, the sound module, so that the
// first key sound does not wait for it.
void afterStartScreen(QWidget *mainWindow)
{
    polishEverything(mainWindow);
    QTimer::singleShot(0, qApp, &preloadSoundOutput);
}

// Watches one window for its first paint, then hands what waits for it to
// the event loop, so it runs after the frame has gone out.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *watched, QWidget *mainWindow)
        : QObject(watched)
        , m_mainWindow(mainWindow)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const QPointer<QWidget> mainWindow = m_mainWindow;
            QMetaObject::invokeMethod(
                qApp, [mainWindow] { afterStartScreen(mainWindow); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_mainWindow;
};

} // namespace

void drawNow(QWidget &window)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QWindow *native = window.windowHandle();
        if (!native || native->isExposed() || waited.elapsed() >= 2000)
            break;
        QThread::msleep(1);
    }
}

void showPainted(QWidget &window)
{
    // The widget's own backing store draws only once the window system has
    // reported the window exposed, which takes a turn of the event loop on
    // X11. So the first frame is drawn into a picture before the window is
    // shown and handed over through a store of its own right after the map:
    // the X server keeps the order of a client's requests, so it lands on
    // the mapped window. The widget still paints itself as usual once
    // exposed, with the same pixels. Only X11 is trusted with it: elsewhere
    // a buffer handed over before the window is exposed may be kept past
    // the life of the store, and some platforms expose a window as it is
    // shown, drawing it at once anyway.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        window.show();
        return;
    }
    const QSize size = window.size();
    const qreal ratio = window.devicePixelRatioF();
    QImage frame(size * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    window.render(&frame);
    window.show();
    QWindow *native = window.windowHandle();
    if (!native || !window.isVisible() || native->isExposed() || window.size() != size
        || window.devicePixelRatioF() != ratio)
        return;
    QBackingStore store(native);
    const QRect area(QPoint(), window.size());
    store.resize(area.size());
    store.beginPaint(area);
    {
        QPainter painter(store.paintDevice());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, frame);
    }
    store.endPaint();
    store.flush(area, native);
}

void polishAfterStartScreen(quorvane &window)
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    QWidget *startScreen = window.openingWin;
    if (startScreen && startScreen->isVisible())
        startScreen->installEventFilter(new FirstPaintWatch(startScreen, &window));
    else
        afterStartScreen(&window);
}

// A widget that is polished already does not look at its children again, so
// children made after their parent was polished (the pages of the colour
// tabs) are asked one by one.
void polishEverything(QWidget *mainWindow)
{
    if (mainWindow) {
        mainWindow->ensurePolished();
        for (QWidget *w : mainWindow->findChildren<QWidget *>())
            w->ensurePolished();
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        w->ensurePolished();
}

} // namespace strovic
