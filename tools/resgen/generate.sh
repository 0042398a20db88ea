#!/usr/bin/env bash
# Regenerates the embedded bundle under resources/: PNG pictures and GIF
# frames are drawn by resgen (Qt/QPainter), GIFs are assembled by ImageMagick,
# WAV sounds are synthesised by resgen. Last, the help pictures of the main
# screen are taken from the real main window by strovic-screens
# (tools/screens), over resgen's drawn stand-ins. Fixed data and seeds
# throughout, so a second run reproduces the committed files byte for byte.
#
# Needs: cmake, a C++17 compiler, Qt 5 (qtbase5-dev, qtmultimedia5-dev),
# imagemagick, Xvfb (the help pictures are taken on a private 96 dpi X
# display), and the fonts the pictures are drawn in and the window falls
# back to (fonts-dejavu-core, fonts-urw-base35, fonts-crosextra-carlito):
# with another font the lettering would come out differently.
# Usage: tools/resgen/generate.sh [BUILD_DIR [SCREENS_BUILD_DIR]]
#   (defaults: /tmp/resgen-build, and /tmp/strovic-screens-build for the
#   program's own build that strovic-screens is built in)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
res="$root/resources"
build="${1:-/tmp/resgen-build}"
screens_build="${2:-/tmp/strovic-screens-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in cmake convert; do
    command -v "$tool" >/dev/null || { echo "generate.sh: $tool is missing" >&2; exit 1; }
done
for font in "DejaVu Sans" "URW Bookman" "Carlito"; do
    fc-list : family | grep -qx "$font" || { echo "generate.sh: font '$font' is missing" >&2; exit 1; }
done

# --- pictures and animation frames
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/resgen" "$work" 2>/dev/null

rm -rf "$res/images" "$res/sounds"
mkdir -p "$res/images" "$res/sounds"
cp "$work"/images/* "$res/images/"

# --- GIFs: frames in order, whole-frame disposal (transparent grounds must
# not smear), looping forever, a small palette to keep the bundle small.
while read -r name delay; do
    frames=("$work/frames/$name"/*.png)
    if [ "${#frames[@]}" -eq 1 ]; then
        convert "${frames[0]}" -strip +dither -colors 64 "$res/images/$name"
    else
        convert -delay "$delay" -dispose Background -loop 0 "${frames[@]}" \
            -strip +dither -colors 64 "$res/images/$name"
    fi
done < "$work/movies.txt"

# --- sounds: written by resgen as 8-bit mono PCM at 22.05 kHz
cp "$work"/sounds/*.wav "$res/sounds/"

# --- the help pictures of the main screen, from the real main window (the
# program's library is built with the pictures just made, which its window
# shows), by tools/screens/take.sh; the run fails if the build does not show
# the symbol faces or a control has left its frame on the help map.
"$root/tools/screens/take.sh" "$screens_build"

# --- the resource list, sorted, each file under its own name; the fonts
# (made by tools/fontgen, not here) under a prefix of their own, sorted by
# family before style
{
    echo '<RCC>'
    echo '    <qresource prefix="/new/prefix1">'
    (cd "$res" && LC_ALL=C ls images/* sounds/* | LC_ALL=C sort -t/ -k2) | while read -r f; do
        echo "        <file alias=\"${f#*/}\">$f</file>"
    done
    echo '    </qresource>'
    echo '    <qresource prefix="/fonts">'
    (cd "$res" && LC_ALL=C ls fonts/*.ttf fonts/*.otf | LC_ALL=C sort -t. -k1,1) | while read -r f; do
        echo "        <file alias=\"${f#*/}\">$f</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > "$res/resources.qrc"

echo "generate.sh: $(ls "$res/images" | grep -ci '\.png$') PNG, $(ls "$res/images" | grep -ci '\.gif$') GIF, $(ls "$res/sounds" | grep -ci '\.wav$') WAV"
