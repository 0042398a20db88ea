#!/bin/sh
# What the program costs while nobody touches it: the CPU time it uses and
# how often it wakes up in $SPAN (60) seconds on the start screen, and again
# in $SPAN seconds on the main window after a click on Start, under a
# private Xvfb at 96 dpi. Where Klavaro is installed it is measured in the
# same run the same way, $SPAN seconds on its first window, for comparison.
# Each program runs alone (one after the other), as shipped: no probe, no
# test hooks.
#
#   bench/idle.sh [PROGRAM]          (default: build/app/strovic-typing-russian)
#   SPAN=s SETTLE=s RUNS=n CPUS=list bench/idle.sh
#
# SPAN: seconds measured on each screen (60); SETTLE: seconds left after a
# window comes up before its span starts (3); RUNS: how many times the
# whole measurement is made, the figures being the medians (3, as in the
# README; RUNS=1 for a quick look); CPUS: the processors the programs and
# the X server are pinned to, a taskset list (6,7).
#
# CPU time is user + system time of all the program's threads, from
# /proc/PID/stat (in steps of the kernel's clock tick, 10 ms); wake-ups are
# the voluntary context switches of all its threads (each one a sleep that
# something ended), from /proc/PID/task/*/status. Each span starts $SETTLE
# (3) seconds after the window is up, so that the start-up's own work (the
# rest of the construction, the sound module) is not counted. The pointer is
# parked in the far corner, away from every window. The programs and the X
# server are pinned to CPUS (default 6,7). Builds nothing; not part of CI.
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/app/strovic-typing-russian}
span=${SPAN:-60}
settle=${SETTLE:-3}
runs=${RUNS:-3}
cpus=${CPUS:-6,7}
title='Strovic-Typing: Russian'
# The start screen's start button, in the start screen.
start_button='340 213'

[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
command -v xdotool >/dev/null 2>&1 || { echo "bench/idle.sh needs xdotool" >&2; exit 2; }
klavaro=$(command -v klavaro || true)
work=$(mktemp -d)
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

. tools/xvfb.sh
start_xvfb "$work" "bench/idle.sh" 1920x1080x24 "$cpus"
export DISPLAY="$display"
unset QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_XCB_GL_INTEGRATION WAYLAND_DISPLAY

park() { xdotool mousemove 1919 1079; }

# Writes to file $2 the CPU time of process $1 so far in clock ticks (all
# threads, ended ones included) on its first line, then "TID SWITCHES" for
# each thread alive now: its voluntary context switches.
sample() {
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" >"$2"
    for status in /proc/"$1"/task/*/status; do
        awk '/^Pid:/ { t = $2 } /^voluntary_ctxt_switches/ { print t, $2 }' "$status" 2>/dev/null || true
    done >>"$2"
}

# Measures process $1 for $span seconds; appends "NAME SCREEN cpu_s
# wakeups_per_s" to the results. A thread's wake-ups are counted from the
# first sample, or from its start if it started later; a thread that ended
# in between is left out, so the figure can only be too low, never negative.
measure() {
    sleep "$settle"
    sample "$1" "$work/before"
    sleep "$span"
    sample "$1" "$work/after"
    awk -v hz="$(getconf CLK_TCK)" -v s="$span" -v n="$2" -v w="$3" '
        FNR == 1 { cpu[FILENAME == ARGV[1]] = $1; next }
        FILENAME == ARGV[1] { was[$1] = $2; next }
        { woke += $2 - ($1 in was ? was[$1] : 0) }
        END { printf "%s %s %.2f %.1f\n", n, w, (cpu[0] - cpu[1]) / hz, woke / s }' \
        "$work/before" "$work/after" >>"$work/results"
    tail -1 "$work/results" >&2
}

# Waits up to 30 s for a visible window other than $2 named $1 (a regular
# expression; empty: any window of process $3); prints its id.
window() {
    tries=0
    while [ "$tries" -lt 300 ]; do
        if [ -n "$1" ]; then
            ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
        else
            ids=$(xdotool search --onlyvisible --pid "$3" 2>/dev/null || true)
        fi
        for id in $ids; do
            [ "$id" != "$2" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

run_strovic() {
    mkdir -p "$work/home-strovic"
    park
    HOME="$work/home-strovic" XDG_CONFIG_HOME="$work/home-strovic/.config" taskset -c "$cpus" "$program" \
        >/dev/null 2>&1 &
    pid=$!
    first=$(window "^$title\$" none "$pid") || { echo "no start screen" >&2; return 1; }
    measure "$pid" strovic start_screen
    # shellcheck disable=SC2086
    xdotool mousemove --window "$first" $start_button click 1
    window "^$title\$" "$first" "$pid" >/dev/null || { echo "no main window" >&2; return 1; }
    park
    measure "$pid" strovic main_window
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

run_klavaro() {
    mkdir -p "$work/home-klavaro"
    park
    HOME="$work/home-klavaro" XDG_CONFIG_HOME="$work/home-klavaro/.config" taskset -c "$cpus" klavaro \
        >/dev/null 2>&1 &
    pid=$!
    window "" none "$pid" >/dev/null || { echo "no Klavaro window" >&2; return 1; }
    park
    measure "$pid" klavaro main_window
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

run=1
while [ "$run" -le "$runs" ]; do
    run_strovic
    if [ -n "$klavaro" ]; then run_klavaro; fi
    run=$((run + 1))
done

# The machine's cores are those online, whatever this script itself was
# pinned to (nproc would count only the processors it may run on); the
# pinning is said apart.
if [ "$runs" -eq 1 ]; then of_runs="one run"; else of_runs="medians of $runs runs"; fi
echo "machine: $(getconf _NPROCESSORS_ONLN) cores, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1);" \
    "programs and X server pinned to CPUs $cpus," \
    "this script to CPUs $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/$$/status);" \
    "load $(cut -d' ' -f1-3 /proc/loadavg); $span s each, $of_runs"
printf '%-9s %-13s %7s %11s %11s\n' program screen cpu_s cpu_percent wakeups_s
for key in "strovic start_screen" "strovic main_window" "klavaro main_window"; do
    awk -v k="$key" '$1 " " $2 == k' "$work/results" >"$work/one"
    [ -s "$work/one" ] || continue
    cpu=$(awk '{ print $3 }' "$work/one" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    wake=$(awk '{ print $4 }' "$work/one" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    printf '%-9s %-13s %7s %11s %11s\n' ${key} "$cpu" "$(awk -v c="$cpu" -v s="$span" 'BEGIN { printf "%.2f", 100 * c / s }')" "$wake"
done
