#!/bin/sh
# The soak's stream on the release build for a set time, by hand (not in
# CI): the resident memory of the process after the first minute and at the
# end, and the growth between the two.
#   tools/soak-memory.sh [seconds]        (default 600)
# STROVIC_SOAK_BUILD_DIR runs an existing build instead of building
# build-release; STROVIC_SOAK_SEED chooses the stream;
# STROVIC_SOAK_PIXMAP_CACHE_KB sets the toolkit's picture cache limit
# (10240 kB by default), to tell the cache filling from a leak.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
dir=${STROVIC_SOAK_BUILD_DIR:-build-release}
if [ -z "${STROVIC_SOAK_BUILD_DIR:-}" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target tst_soak
fi
export QT_QPA_PLATFORM=offscreen
unset QT_QPA_PLATFORMTHEME
# Qt Test ends a test function after five minutes unless told otherwise.
export QTEST_FUNCTION_TIMEOUT=$(( (seconds + 600) * 1000 ))
log=$dir/soak-memory.log
# The test reports after every batch of events: "soak: S s, N events,
# resident R kB". The toolkit's own warnings are many and are dropped.
STROVIC_SOAK_EVENTS=0 STROVIC_SOAK_SECONDS="$seconds" "$dir/tests/tst_soak" stream -maxwarnings 0 2>&1 \
  | grep --line-buffered -E 'soak:|FAIL|Totals' >"$log" || true
first=$(awk '{ for (i = 1; i < NF; i++) if ($i == "soak:" && $(i + 2) == "s," && $(i + 1) >= 60) { print; exit } }' "$log")
last=$(grep -E 'soak: [0-9]+ s,' "$log" | tail -n 1)
grep -E 'FAIL|Totals' "$log" || true
kb() { echo "$1" | sed -n 's/.*resident \([0-9]*\) kB.*/\1/p'; }
echo "after the first minute: ${first#*soak: }"
echo "at the end:             ${last#*soak: }"
if [ -n "$(kb "$first")" ] && [ -n "$(kb "$last")" ]; then
  echo "growth: $(( $(kb "$last") - $(kb "$first") )) kB"
fi
grep -q 'Totals: .* 0 failed' "$log"
