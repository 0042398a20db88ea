#pragma once

namespace strovic {

// Wraps the application's style so that the icons of dialog buttons (OK,
// Cancel, ...) are each made once and shared by every button box. The
// style makes a new icon for every button otherwise, reading and decoding
// three pictures for each: the thirty colour dialogs built at start-up
// would decode a hundred and eighty pictures for two icons. Call it after
// the application object is made and before any widget is. A style that
// cannot be made again by its name is left as it is.
void shareDialogButtonIcons();

} // namespace strovic
