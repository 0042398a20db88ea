#pragma once
// The names of the per-key fade slots, which the dispatcher, the waves and
// the sweeps schedule: "fadeOut6", "fadeIn6", "fadeInShadow6" for a
// character key, the special keys' own spellings for keys 48..54
// ("fadeOutSpaceBar", "fadeInShadowBackspace"). Empty outside 1..54.

#include <QByteArray>

#include <vector>

class QWidget;
class quorvane;

namespace strovic::effects {

// Fades `widgets` from opacity `from` to `to` over `durationMs`: one new
// opacity effect per widget (replacing its previous one), each driven by an
// animation that deletes itself when it stops.
void fadeWidgets(quorvane &w, const std::vector<QWidget *> &widgets, int durationMs, int from, int to);

QByteArray fadeOutSlot(int key);
QByteArray fadeInSlot(int key);
QByteArray fadeInShadowSlot(int key);

} // namespace strovic::effects
