#!/usr/bin/env bash
# Takes the help pictures of the main screen (resources/images/mainScreen.png
# and the parts of it the help topics show) from the real main window:
# builds strovic-screens in the program's own build and runs it on a private
# X display at 96 dpi. tools/resgen/generate.sh runs it last, over the drawn
# stand-ins; run alone, it takes the help pictures again after a change to
# the window and leaves the rest of the bundle as it is.
#
# The run fails, writing nothing, if the build draws its symbol captions in
# any face but the program's own symbol fonts, and fails if a control has left
# its frame on the help map.
#
# Needs: cmake, a C++17 compiler, Qt 5, Xvfb, and the fonts the window falls
# back to (see tools/resgen/generate.sh).
# STROVIC_E2E_DISPLAY names the display its Xvfb takes, as for the
# end-to-end tests: ":N" display N, ":N-M" the first of N..M that no server
# holds; a held display, or a range with none free, stops the run at once
# and says so. Unset, the server picks a free display itself.
# Usage: tools/screens/take.sh [BUILD_DIR [MAP_PAGE.png]]
#   (default: /tmp/strovic-screens-build; MAP_PAGE.png receives the help
#   window's map page with the new map under its frames, for a look)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-/tmp/strovic-screens-build}"
work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for tool in cmake Xvfb; do
    command -v "$tool" >/dev/null || { echo "take.sh: $tool is missing" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target strovic-screens >/dev/null

. "$root/tools/xvfb.sh"
start_named_xvfb "$work" take.sh

env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb DISPLAY="$display" \
    "$build/tools/screens/strovic-screens" "$root/resources/images" ${2:+"$2"}
