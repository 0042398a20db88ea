# Sourced by the scripts that take pictures of the program or measure it
# (plain sh: the benchmarks source it too). Both functions start a private
# Xvfb at 96 dpi (the resolution the windows were drawn for) and wait until
# it names its display; they set `xvfb` to its process id, for the caller's
# clean-up, and `display` to ":N". $1 is a scratch folder, $2 the name to
# give in a failure, $3 the screen (default 1280x760x24) and $4 the
# processors to pin the server to (default: none pinned).
#
# start_xvfb: on a free display that the server picks itself.
# start_named_xvfb: on the displays STROVIC_E2E_DISPLAY names, as the
# end-to-end tests take them: ":N" display N, ":N-M" the first of N..M that
# no server holds. A held display, or a range with none free, fails at once
# and says so; unset or empty, the server picks one as with start_xvfb.
start_xvfb() {
  xvfb_try "$1" "${3:-1280x760x24}" "${4:-}" "" && return 0
  echo "$2: $xvfb_failure" >&2
  exit 1
}

start_named_xvfb() {
  xvfb_spec=$(printf '%s' "${STROVIC_E2E_DISPLAY:-}" | tr -d ' \t\n')
  if [ -z "$xvfb_spec" ]; then
    start_xvfb "$@"
    return 0
  fi
  xvfb_range=$(printf '%s\n' "$xvfb_spec" |
    sed -n 's/^:\([0-9][0-9]*\)$/\1 \1/p; t; s/^:\([0-9][0-9]*\)-\([0-9][0-9]*\)$/\1 \2/p')
  xvfb_first=""
  xvfb_last=""
  if [ -n "$xvfb_range" ]; then
    xvfb_first=$(expr "${xvfb_range% *}" + 0)
    xvfb_last=$(expr "${xvfb_range#* }" + 0)
  fi
  if [ -z "$xvfb_first" ] || [ "$xvfb_last" -lt "$xvfb_first" ]; then
    echo "$2: STROVIC_E2E_DISPLAY is \"$xvfb_spec\"; it should be \":N\" or \":N-M\"." >&2
    exit 1
  fi
  xvfb_failures=""
  for xvfb_number in $(seq "$xvfb_first" "$xvfb_last"); do
    xvfb_try "$1" "${3:-1280x760x24}" "${4:-}" ":$xvfb_number" && return 0
    xvfb_failures="$xvfb_failures
$xvfb_failure"
  done
  echo "$2: no display of STROVIC_E2E_DISPLAY=$xvfb_spec could be had:$xvfb_failures" >&2
  exit 1
}

# One server on display $4 (empty: one it picks): true once it has named
# its display; otherwise false with `xvfb` empty and `xvfb_failure` saying
# why. A display another server holds ends the server at once; a server
# that starts is given a minute to open its display on a loaded machine.
xvfb_try() {
  xvfb_pin=""
  [ -n "$3" ] && xvfb_pin="taskset -c $3"
  rm -f "$1/display"
  # shellcheck disable=SC2086 # $xvfb_pin and $4 are a command prefix and an optional word
  $xvfb_pin Xvfb $4 -displayfd 3 -nolisten tcp -noreset -dpi 96 -screen 0 "$2" 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do
    if [ -s "$1/display" ]; then
      display=":$(head -n1 "$1/display")"
      return 0
    fi
    xvfb_running "$xvfb" || break
    sleep 0.1
  done
  xvfb_failure="Xvfb${4:+ on $4} gave no display: $(xvfb_reason "$1/xvfb.log")"
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
  return 1
}

# Whether process $1 runs: neither gone nor ended and waiting to be reaped
# (sh reaps a background job only when it next waits).
xvfb_running() {
  xvfb_state=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null)
  [ -n "$xvfb_state" ] && [ "$xvfb_state" != Z ]
}

# The line of the server's log that says why it stopped (the one after
# "Fatal server error:"), else its last line, else that it still runs.
xvfb_reason() {
  xvfb_why=$(sed -n '/Fatal server error/{n;s/^(EE) *//;s/ *(EE) *$//;p;q;}' "$1" 2>/dev/null)
  [ -n "$xvfb_why" ] || xvfb_why=$(grep -v '^[[:space:]]*$' "$1" 2>/dev/null | tail -n1)
  [ -n "$xvfb_why" ] || xvfb_why="it said nothing in a minute"
  printf '%s' "$xvfb_why"
}
