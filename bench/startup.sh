#!/bin/sh
# Whole-process start-up: from exec to the start screen being on screen, and
# the resident memory (VmRSS) at that moment, median of $RUNS (7) runs, under
# a private Xvfb at 96 dpi. Where Klavaro or KTouch is installed, they run in
# the same loop, interleaved with this program, for a ratio; they are only
# measured.
#
#   bench/startup.sh [PROGRAM]       (default: build/app/strovic-typing-russian)
#   BASELINE="command" RUNS=n CPUS=list bench/startup.sh
#
# Two moments are reported: "map", when the window is mapped, and "visible",
# when its first frame has been drawn into it (the first change of its
# pixels after the map); "frame" is the time between the two, per run. The
# ratio is taken on "visible". The CPU time the program had used by its
# first frame is reported too: on a busy machine it varies far less than the
# times on the clock. For this program (and BASELINE) the bench then leaves
# the start screen a second, clicks its start button and reports the time
# from the click to the main window's first frame ("main_ms") and the memory
# then ("main_MiB"). Set CPUS to pin the programs and the X server to other
# cores (default 6,7) so that other work on the machine disturbs the figures
# less. Not part of CI.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/app/strovic-typing-russian}
runs=${RUNS:-7}
cpus=${CPUS:-6,7}
title='Strovic-Typing: Russian'

[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
work=$(mktemp -d)
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
cc -O2 -o "$work/startup_watch" bench/startup_watch.c -lX11 -lXext -l:libXtst.so.6
# The start screen's start button, in the start screen.
start_button=340,213

. tools/xvfb.sh
start_xvfb "$work" "bench/startup.sh" 1920x1080x24 "$cpus"
export DISPLAY="$display"
unset QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_XCB_GL_INTEGRATION WAYLAND_DISPLAY

# name|window title ("" = its first window)|command
set -- "strovic|$title|$program"
# BASELINE: another build (a command) to compare with, e.g. an older one.
[ -n "${BASELINE:-}" ] && set -- "$@" "baseline|$title|$BASELINE"
# GTK sets up GL at start on X11; klavaro_nogl is Klavaro with that off.
command -v klavaro >/dev/null 2>&1 && set -- "$@" "klavaro||klavaro" "klavaro_nogl||env GDK_GL=disable klavaro"
command -v ktouch >/dev/null 2>&1 && set -- "$@" "ktouch||ktouch"

one() { # name title command... ; prints "map_ms map_rss visible_ms visible_rss visible_cpu_ms main_ms main_rss"
    name=$1 win=$2
    shift 2
    mkdir -p "$work/home-$name"
    case $name in strovic | baseline) click="-start $start_button" ;; *) click= ;; esac
    HOME="$work/home-$name" XDG_CONFIG_HOME="$work/home-$name/.config" \
        "$work/startup_watch" $click "$win" 30000 taskset -c "$cpus" "$@" 2>/dev/null |
        sed -n 's/^map_ms=\([^ ]*\) map_rss_kib=\([^ ]*\) paint_ms=\([^ ]*\) paint_rss_kib=\([^ ]*\) paint_cpu_ms=\([^ ]*\)\(.*\)$/\1 \2 \3 \4 \5 \6/p' |
        sed 's/ idle_rss_kib=[^ ]* next_ms=\([^ ]*\) next_rss_kib=\([^ ]*\)$/ \1 \2/; s/ *$//'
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
printf '%-13s %8s %10s %9s %11s %14s %8s %9s\n' program map_ms visible_ms frame_ms visible_MiB visible_cpu_ms main_ms main_MiB
for entry in "$@"; do
    name=${entry%%|*}
    col() { awk -v n="$name" -v c="$1" '$1 == n && NF >= 6 && $c != "" { print $c }' "$work/results" | median; }
    mib() { col "$1" | awk '{ if ($1 == "-") print "-"; else printf "%.1f\n", $1 / 1024 }'; }
    # map to first frame, per run
    frame=$(awk -v n="$name" '$1 == n && NF >= 6 && $2 >= 0 && $4 >= 0 { printf "%.1f\n", $4 - $2 }' "$work/results" | median)
    printf '%-13s %8s %10s %9s %11s %14s %8s %9s\n' "$name" "$(col 2)" "$(col 4)" "$frame" "$(mib 5)" "$(col 6)" \
        "$(col 7)" "$(mib 8)"
    eval "visible_$name=$(col 4) rss_$name=$(col 5) cpu_$name=$(col 6)"
done
for peer in baseline klavaro klavaro_nogl ktouch; do
    eval "pv=\${visible_$peer:-} pr=\${rss_$peer:-} pc=\${cpu_$peer:-}"
    [ -n "$pv" ] && [ "$pv" != - ] || continue
    awk -v a="$visible_strovic" -v b="$pv" -v r="$rss_strovic" -v s="$pr" -v c="$cpu_strovic" -v d="$pc" -v p="$peer" \
        'BEGIN { printf "strovic / %s: time %.2f, memory %.2f, CPU time %.2f\n", p, a / b, r / s, (d > 0 ? c / d : 0) }'
done
