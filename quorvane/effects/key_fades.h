#pragma once
// The names of the per-key fade slots, which the dispatcher, the waves and
// the sweeps schedule: "fadeOut6", "fadeIn6", "fadeInShadow6" for a
// character key, the special keys' own spellings for keys 48..54
// ("fadeOutSpaceBar", "fadeInShadowBackspace"). Empty outside 1..54.

#include <QByteArray>

namespace strovic::effects {

QByteArray fadeOutSlot(int key);
QByteArray fadeInSlot(int key);
QByteArray fadeInShadowSlot(int key);

} // namespace strovic::effects
