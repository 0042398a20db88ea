# Sourced by the scripts that take pictures of the program or measure it:
# starts a private Xvfb at 96 dpi (the resolution the windows were drawn
# for) and waits until it names its display. Sets `xvfb` to its process id,
# for the caller's clean-up, and `display` to ":N". $1 is a scratch folder,
# $2 the name to give in a failure, $3 the screen (default 1280x760x24) and
# $4 the processors to pin the server to (default: none pinned).
start_xvfb() {
  pin=""
  [ -n "${4:-}" ] && pin="taskset -c $4"
  $pin Xvfb -displayfd 3 -nolisten tcp -noreset -dpi 96 -screen 0 "${3:-1280x760x24}" 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "$2: Xvfb gave no display" >&2; exit 1; }
  display=":$(head -n1 "$1/display")"
}
