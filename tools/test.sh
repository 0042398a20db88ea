#!/bin/sh
# Installs what is missing, builds, and runs every test twice: in the normal
# build and in an AddressSanitizer + UndefinedBehaviorSanitizer build, where
# any sanitizer report fails the test that caused it.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
jobs="$(nproc)"
unset QT_QPA_PLATFORMTHEME || true

# Ninja starts the next job the moment one ends and spends no time of its own
# on walking the dependencies, unlike recursive make. A build directory that
# exists keeps the generator it was made with (CMake refuses to switch).
# A build from scratch compiles the library in batches of sources; a build
# directory that exists keeps its own choice, so that day-to-day rebuilds of
# one source stay short.
fresh() {
  if [ ! -f "$1/CMakeCache.txt" ]; then
    if command -v ninja >/dev/null 2>&1; then
      echo "-G Ninja"
    fi
    echo "-DSTROVIC_UNITY_BUILD=ON"
  fi
}

cmake $(fresh build) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The sanitizer pass is there for the tests: it leaves out the benchmarks,
# which the normal pass has built.
cmake $(fresh build-sanitize) -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSTROVIC_SANITIZE=ON -DSTROVIC_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
