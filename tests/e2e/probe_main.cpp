// The program as shipped, plus a probe for the end-to-end tests: when the
// file "request" appears in $STROVIC_PROBE_DIR it writes every widget of the
// program (path, class, visibility, screen geometry, text, style sheet) to
// "tree.txt", one tab-separated line per widget, with the movie a label
// plays. The text of a number display is the number it shows.

#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {
QString escaped(QString s)
{
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

QString textOf(QWidget *w)
{
    if (w->isWindow())
        return w->windowTitle();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *n = qobject_cast<QLCDNumber *>(w))
        return QString::number(n->intValue());
    return QString();
}

// The movie a label plays: its file, state (0 not running, 1 paused, 2
// running) and frame; empty for other widgets.
QString movieOf(QWidget *w)
{
    auto *l = qobject_cast<QLabel *>(w);
    QMovie *movie = l ? l->movie() : nullptr;
    if (!movie)
        return QString();
    return QStringLiteral("%1 %2 %3").arg(movie->fileName()).arg(int(movie->state())).arg(movie->currentFrameNumber());
}

void dump(QTextStream &out, QWidget *w, const QString &prefix)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
    const QRect g(w->mapToGlobal(QPoint(0, 0)), w->size());
    out << escaped(path) << '\t' << w->metaObject()->className() << '\t' << (w->isVisible() ? 1 : 0) << '\t' << g.x()
        << ',' << g.y() << ',' << g.width() << ',' << g.height() << '\t' << escaped(textOf(w)) << '\t'
        << escaped(w->styleSheet()) << '\t' << escaped(movieOf(w)) << '\n';
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        if (!cw)
            continue;
        // A child that is a window of its own starts a path of its own.
        dump(out, cw, cw->isWindow() ? QString() : path);
    }
}

void installProbe(QApplication &app)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("STROVIC_PROBE_DIR"));
    if (dir.isEmpty())
        return;
    auto *timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, &app, [dir] {
        if (!QFile::exists(dir + QStringLiteral("/request")))
            return;
        QFile::remove(dir + QStringLiteral("/request"));
        QSaveFile file(dir + QStringLiteral("/tree.txt"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        QTextStream out(&file);
        out.setCodec("UTF-8");
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->parentWidget())
                dump(out, top, QString());
        }
        out.flush();
        file.commit();
    });
    timer->start(50);
}
} // namespace

int main(int argc, char *argv[])
{
    return strovic::runProgram(argc, argv, installProbe);
}
