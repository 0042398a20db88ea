#!/bin/sh
# Lists the longest test functions of a run, from the XML results that the
# test programs leave in a folder when STROVIC_TEST_TIMES names it:
#
#   STROVIC_TEST_TIMES=/tmp/times tools/test.sh
#   tools/test-times.sh /tmp/times [how many, default 25]
#
# Each line: the function's time in seconds (all its data rows), the test
# program (and its shard) and the function.
set -eu
dir="${1:?usage: tools/test-times.sh FOLDER [COUNT]}"
count="${2:-25}"
for file in "$dir"/*.xml; do
  [ -e "$file" ] || continue
  program="$(basename "$file" .xml)"
  awk -v program="$program" '
    /<TestFunction name="/ {
      name = $0
      sub(/.*<TestFunction name="/, "", name)
      sub(/".*/, "", name)
    }
    /<Duration msecs="/ && name != "" {
      ms = $0
      sub(/.*<Duration msecs="/, "", ms)
      sub(/".*/, "", ms)
      printf "%9.1f  %s  %s\n", ms / 1000, program, name
      name = ""
    }' "$file"
done | sort -rn | head -n "$count"
