#!/bin/sh
# Installs what is missing, builds, and runs every test twice: in the normal
# build and in an AddressSanitizer + UndefinedBehaviorSanitizer build, where
# any sanitizer report fails the test that caused it.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
jobs="$(nproc)"
unset QT_QPA_PLATFORMTHEME || true

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSTROVIC_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
