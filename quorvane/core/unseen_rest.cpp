#include "unseen_rest.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QObject>

namespace {

// Watches the label's show and hide events. The toolkit sends them to every
// widget that comes into or leaves view, also when an ancestor is shown or
// hidden, a tab page changes or the window is minimised or restored, so the
// label alone needs watching.
class UnseenMovieRest final : public QObject
{
public:
    UnseenMovieRest(QLabel *label, QMovie *movie) : QObject(movie), movie_(movie)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && movie_->state() != QMovie::Running)
            movie_->start(); // from a pause this goes on where it stopped
        else if (event->type() == QEvent::Hide && movie_->state() == QMovie::Running)
            movie_->setPaused(true);
        return false;
    }

private:
    QMovie *movie_ = nullptr;
};

} // namespace

namespace strovic {

void showMovie(QLabel *label, QMovie *movie)
{
    label->setMovie(movie);
    label->update();
}

void playWhileSeen(QLabel *label, QMovie *movie)
{
    showMovie(label, movie);
    // Owned by the movie, so it goes with it.
    new UnseenMovieRest(label, movie);
    if (label->isVisible())
        movie->start();
}

} // namespace strovic
