#!/bin/sh
# Builds and runs the benchmarks on this machine: main window construction,
# first show and one key press, a key event under a fade and under an
# explosion, one live colour change, opening the largest theme files.
# Arguments go to bench_mainwindow.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target bench_mainwindow bench_fades bench_explosions bench_colours bench_themes
export QT_QPA_PLATFORM=offscreen
build/bench/bench_mainwindow -median 9 "$@"
build/bench/bench_fades
build/bench/bench_explosions
build/bench/bench_colours
build/bench/bench_themes
