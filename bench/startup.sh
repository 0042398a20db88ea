#!/bin/sh
# Whole-process start-up: from exec to the start screen being on screen, and
# the resident memory (VmRSS) at that moment, median of $RUNS (5) runs, under
# a private Xvfb at 96 dpi. Where Klavaro or KTouch is installed, they run in
# the same loop, interleaved with this program, for a ratio; they are only
# measured.
#
#   bench/startup.sh [PROGRAM]       (default: build/app/strovic-typing-russian)
#   BASELINE="command" RUNS=n CPUS=list bench/startup.sh
#
# Two moments are reported: "map", when the window is mapped, and "visible",
# when its first frame has been drawn into it (the first change of its
# pixels after the map). The ratio is taken on "visible". The CPU time the
# program had used by its first frame is reported too: on a busy machine it
# varies far less than the times on the clock. Set CPUS to pin
# the programs and the X server to other cores (default 6,7) so that other
# work on the machine disturbs the figures less. Not part of CI.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/app/strovic-typing-russian}
runs=${RUNS:-5}
cpus=${CPUS:-6,7}
title='Strovic-Typing: Russian'

[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
cc -O2 -o "$work/startup_watch" bench/startup_watch.c -lX11

mkfifo "$work/displayfd"
taskset -c "$cpus" Xvfb -displayfd 3 -nolisten tcp -noreset -dpi 96 -screen 0 1920x1080x24 \
    3>"$work/displayfd" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$work/displayfd"
export DISPLAY=":$number"
unset QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_XCB_GL_INTEGRATION WAYLAND_DISPLAY

# name|window title ("" = its first window)|command
set -- "strovic|$title|$program"
# BASELINE: another build (a command) to compare with, e.g. an older one.
[ -n "${BASELINE:-}" ] && set -- "$@" "baseline|$title|$BASELINE"
# GTK sets up GL at start on X11; klavaro_nogl is Klavaro with that off.
command -v klavaro >/dev/null 2>&1 && set -- "$@" "klavaro||klavaro" "klavaro_nogl||env GDK_GL=disable klavaro"
command -v ktouch >/dev/null 2>&1 && set -- "$@" "ktouch||ktouch"

one() { # name title command... ; prints "map_ms map_rss visible_ms visible_rss visible_cpu_ms"
    name=$1 win=$2
    shift 2
    mkdir -p "$work/home-$name"
    HOME="$work/home-$name" XDG_CONFIG_HOME="$work/home-$name/.config" \
        "$work/startup_watch" "$win" 30000 taskset -c "$cpus" "$@" 2>/dev/null |
        sed -n 's/^map_ms=\([^ ]*\) map_rss_kib=\([^ ]*\) paint_ms=\([^ ]*\) paint_rss_kib=\([^ ]*\) paint_cpu_ms=\([^ ]*\)$/\1 \2 \3 \4 \5/p'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

# One unmeasured run each: caches warm and first-run settings written.
for entry in "$@"; do
    IFS='|' read -r name win cmd <<EOF
$entry
EOF
    one "$name" "$win" $cmd >/dev/null || true
done

i=1
while [ "$i" -le "$runs" ]; do
    for entry in "$@"; do
        IFS='|' read -r name win cmd <<EOF
$entry
EOF
        result=$(one "$name" "$win" $cmd || true)
        echo "$name $result" >>"$work/results"
        echo "run $i $name: $result" >&2
    done
    i=$((i + 1))
done

echo "machine: $(nproc) cores, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1), pinned to CPUs $cpus"
printf '%-13s %12s %12s %12s %12s %12s\n' program map_ms map_MiB visible_ms visible_MiB visible_cpu_ms
for entry in "$@"; do
    name=${entry%%|*}
    col() { awk -v n="$name" -v c="$1" '$1 == n && NF == 6 { print $c }' "$work/results" | median; }
    mib() { col "$1" | awk '{ if ($1 == "-") print "-"; else printf "%.1f\n", $1 / 1024 }'; }
    printf '%-13s %12s %12s %12s %12s %12s\n' "$name" "$(col 2)" "$(mib 3)" "$(col 4)" "$(mib 5)" "$(col 6)"
    eval "visible_$name=$(col 4) rss_$name=$(col 5) cpu_$name=$(col 6)"
done
for peer in klavaro klavaro_nogl ktouch; do
    eval "pv=\${visible_$peer:-} pr=\${rss_$peer:-} pc=\${cpu_$peer:-}"
    [ -n "$pv" ] && [ "$pv" != - ] || continue
    awk -v a="$visible_strovic" -v b="$pv" -v r="$rss_strovic" -v s="$pr" -v c="$cpu_strovic" -v d="$pc" -v p="$peer" \
        'BEGIN { printf "strovic / %s: time %.2f, memory %.2f, CPU time %.2f\n", p, a / b, r / s, (d > 0 ? c / d : 0) }'
done
