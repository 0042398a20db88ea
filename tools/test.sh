#!/bin/sh
# Installs what is missing, builds, and runs every test once, each kind in
# the build where it tells most: the end-to-end tests drive the optimised
# program, as a learner runs it; the unit and widget tests, which drive the
# same window code in-process, run in an AddressSanitizer +
# UndefinedBehaviorSanitizer build, where any sanitizer report fails the
# test that caused it. The benchmarks are built (so that they keep
# compiling) but not run. `ctest --test-dir build` runs every test of the
# normal build.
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
cmake --build build -j"$jobs" --target strovic-typing-russian e2e_tests benchmarks

# The end-to-end tests spend most of their time waiting for the program and
# the X server, so the sanitizer build is made meanwhile, at a low priority
# so that it takes only the processor time they leave. Once they are done
# the build is stopped, and it goes on at normal priority where it stopped:
# left niced, it would get next to nothing on a machine busy with other
# work. (It runs in a process group of its own, so that stopping it stops
# the compilers too.)
cmake $(fresh build-sanitize) -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSTROVIC_SANITIZE=ON \
  -DSTROVIC_BENCHMARKS=OFF -DSTROVIC_E2E_TESTS=OFF >/dev/null
setsid nice -n 15 cmake --build build-sanitize -j"$jobs" --target unit_tests >build-sanitize/background.log 2>&1 &
background_build=$!
e2e_status=0
ctest --test-dir build --output-on-failure -j"$jobs" -L e2e || e2e_status=$?
kill -TERM -"$background_build" 2>/dev/null || true
wait "$background_build" 2>/dev/null || true
[ "$e2e_status" -eq 0 ] || exit "$e2e_status"
cmake --build build-sanitize -j"$jobs" --target unit_tests
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L unit
