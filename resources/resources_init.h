#pragma once

namespace strovic {
// The bundle is compiled into a static library, so its registration has to be
// pulled in explicitly by whoever links it (the program, tests, benchmarks).
void initResources();
}
