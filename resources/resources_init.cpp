/*
 * Registers the compiled-in resource bundle, once however often initResources is called.
 */
#include "resources_init.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace, hence this global helper.
static void initBundle() { Q_INIT_RESOURCE(resources); }

namespace strovic {
void initResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        initBundle();
    }
}
}
