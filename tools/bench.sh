#!/bin/sh
# Builds and runs the benchmarks (not part of CI): main window construction,
# first show, one key press.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target bench_mainwindow
QT_QPA_PLATFORM=offscreen build/bench/bench_mainwindow -median 9 "$@"
