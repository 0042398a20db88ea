#!/bin/sh
# Installs what is missing, builds the program and starts it on the desktop.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target strovic-typing-russian
exec build/app/strovic-typing-russian "$@"
