#!/bin/bash
# Takes the README's screenshots from the real program on a private Xvfb at
# 96 dpi, driven with real pointer clicks and key presses through xdotool:
# the start screen, a game in progress, a game with an explosion effect, the
# options panels open, and the keyboard after each colour preset and each
# shadow preset.
#
#   tools/screenshots.sh [output-dir]     (default: docs/screenshots)
#
# It runs the program's probe build (the program plus the widget-tree probe
# the end-to-end tests use) to find where each button is, so the clicks
# follow the form wherever it puts them. BUILD names the build directory
# (default: build); it is configured and built when needed.
# STROVIC_E2E_DISPLAY names the display its Xvfb takes, as for the
# end-to-end tests: ":N" display N, ":N-M" the first of N..M that no server
# holds; a held display, or a range with none free, stops the run at once
# and says so. Unset, the server picks a free display itself.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
build=${BUILD:-build}

tools/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"${JOBS:-3}" --target strovic-probe
program="$build/tests/strovic-probe"
mkdir -p "$out"

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/probe"

. tools/xvfb.sh
start_named_xvfb "$work" screenshots
export DISPLAY="$display"

env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb HOME="$work/home" STROVIC_PROBE_DIR="$work/probe" \
  "$program" >"$work/program.log" 2>&1 &
app=$!

die() {
  echo "screenshots: $*" >&2
  tail -n 20 "$work/program.log" >&2 || true
  exit 1
}

# The program's widget tree, one widget a line: path, class, visible,
# "x,y,w,h" on the screen, text, style sheet (tab-separated).
tree() {
  rm -f "$work/probe/tree.txt"
  : >"$work/probe/request"
  for _ in $(seq 1200); do
    [ -f "$work/probe/tree.txt" ] && { cat "$work/probe/tree.txt"; return 0; }
    kill -0 "$app" 2>/dev/null || die "the program ended"
    sleep 0.1
  done
  die "the probe did not answer"
}

# "x y w h" of the first visible widget whose path is $1 or ends in "/$1".
where() {
  tree | awk -F'\t' -v name="$1" '
    ($1 == name || substr($1, length($1) - length(name)) == "/" name) && $3 == 1 {
      split($4, g, ","); print g[1], g[2], g[3], g[4]; exit }'
}

# Polls until the widget shows (two minutes at most, for a loaded machine).
wait_for() {
  for _ in $(seq 240); do
    [ -n "$(where "$1")" ] && return 0
    sleep 0.5
  done
  die "$1 did not show"
}

wait_gone() {
  for _ in $(seq 240); do
    [ -z "$(where "$1")" ] && return 0
    sleep 0.5
  done
  die "$1 did not go"
}

click() {
  wait_for "$1"
  read -r x y w h < <(where "$1")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# The style sheet of the first visible widget found as where() finds it.
sheet() {
  tree | awk -F'\t' -v name="$1" '
    ($1 == name || substr($1, length($1) - length(name)) == "/" name) && $3 == 1 { print $6; exit }'
}

# Waits until the visible widget $1 reads $2.
wait_text() {
  for _ in $(seq 240); do
    tree | awk -F'\t' -v name="$1" -v text="$2" '
      ($1 == name || substr($1, length($1) - length(name)) == "/" name) && $3 == 1 && $5 == text { found = 1 }
      END { exit !found }' && return 0
    sleep 0.5
  done
  die "$1 does not read $2"
}

# Clicks $1, then waits until it has restyled the widget $2.
click_restyling() {
  local before
  before=$(sheet "$2")
  click "$1"
  for _ in $(seq 240); do
    [ "$(sheet "$2")" != "$before" ] && return 0
    sleep 0.5
  done
  die "$1 did not restyle $2"
}

# Waits until the screen stops changing (an animation or a slide has
# finished: two grabs a second apart are the same), then saves the window
# given by its path as $2.
shot() {
  wait_for "$1"
  read -r x y w h < <(where "$1")
  local previous="" current
  for _ in $(seq 120); do
    current=$(import -window root -crop "${w}x${h}+${x}+${y}" +repage rgb:- | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 1
  done
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/$2"
  echo "screenshots: $out/$2"
}

# Waits until the options menu has slid to $1 pixels right of the window's
# left edge: 1070 open, 1215 closed.
menu_at() {
  local wx menu
  for _ in $(seq 240); do
    read -r wx _ < <(where quorvane)
    read -r menu _ < <(where tableOfContents)
    [ -n "$wx" ] && [ -n "$menu" ] && [ $((menu - wx)) -eq "$1" ] && return 0
    sleep 0.5
  done
  die "the options menu did not reach $1"
}

# The start screen, once the splash screen over it has gone.
wait_for openingWindow/centralwidget/startLearnRussianTyping
for _ in $(seq 240); do
  tree | awk -F'\t' '$2 == "QSplashScreen" && $3 == 1 { found = 1 } END { exit !found }' || break
  sleep 0.5
done
shot openingWindow start-screen.png

# "Start" opens the main window; with no window manager, the pointer and the
# input focus are put on it by hand so that key presses reach it.
click openingWindow/centralwidget/startLearnRussianTyping
wait_for quorvane/centralWidget
wait_gone openingWindow
read -r x y w h < <(where quorvane/centralWidget)
xdotool mousemove $((x + w / 2)) $((y + h / 2))
window=$(xdotool search --onlyvisible --name '^Strovic-Typing: Russian$' | head -n1)
xdotool windowfocus --sync "$window"
shot quorvane main-window.png

# A game in progress: "Start", then five letters entered with the spacebar,
# one right and four wrong. The game clock ticks every second, so the screen
# never settles: the window is taken the moment the clock turns to
# $game_clock, and again from a new start (which sets the clock to 0) when
# the clock had turned on before the picture was done.
game_clock=10
# The text of the first visible widget found as where() finds it; for the
# clock, the number it shows.
text_of() {
  tree | awk -F'\t' -v name="$1" '
    ($1 == name || substr($1, length($1) - length(name)) == "/" name) && $3 == 1 { print $5; exit }'
}
# How many entries the scoreboard has counted, right and wrong.
entries() {
  echo $(($(text_of labelCorrect) + $(text_of labelIncorrect) + 0))
}
game_shot() {
  local entered=0 now before="" seen=0
  click start
  wait_text labelCorrect ""
  wait_text labelIncorrect ""
  for key in f j a d k; do
    xdotool key "$key" space
    entered=$((entered + 1))
    for _ in $(seq 240); do
      [ "$(entries)" -ge "$entered" ] && break
      sleep 0.25
    done
    [ "$(entries)" -ge "$entered" ] || die "the entry of $key was not counted"
  done
  read -r x y w h < <(where quorvane)
  # The clock read $game_clock twice after it read one less: it has turned
  # and the window has drawn the new number.
  for _ in $(seq 1200); do
    now=$(text_of lcd)
    [ -n "$now" ] || die "the game clock is not shown"
    [ "$now" -gt "$game_clock" ] && return 1
    if [ "$now" -eq "$game_clock" ]; then
      [ "$before" = $((game_clock - 1)) ] || [ "$seen" -gt 0 ] || return 1
      seen=$((seen + 1))
      [ "$seen" -eq 2 ] && break
    fi
    before=$now
  done
  [ "$seen" -eq 2 ] || die "the game clock did not reach $game_clock"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/game.png"
  [ "$(text_of lcd)" = "$game_clock" ] || return 1
  mv "$work/game.png" "$out/game-in-progress.png"
  echo "screenshots: $out/game-in-progress.png"
}
taken=""
for _ in 1 2 3; do
  game_shot && { taken=1; break; }
  echo "screenshots: the game clock passed $game_clock before the picture was done; a new start" >&2
  click stop
done
[ -n "$taken" ] || die "the game clock passed $game_clock before each of three pictures was done"
click stop

# A game with the Fire Ball explosion: chosen in the Strovic Keyboard panel,
# which loads into the keys when the options frame closes; then a few
# letters of the Lowercase set, and the window taken while the last key's
# pulse still burns over it (it burns for less than a second, so this
# picture does not wait for the screen to settle).
click options
menu_at 1070
click menuStrovicKeyboard
wait_text menuStrovicKeyboard Close
read -r x y w h < <(where explosion)
xdotool mousemove $((x + 7)) $((y + h / 2)) click 1
read -r x y w h < <(where closeX)
xdotool mousemove $((x + 55)) $((y + 33)) click 1
menu_at 1215
click pbForwardVarious
wait_text type Lowercase
wait_gone shieldStart
click start
wait_text leMatch а
read -r x y w h < <(where quorvane/centralWidget)
xdotool mousemove $((x + w / 2)) $((y + 40))
for key in f comma d u l; do
  xdotool key "$key" space
  sleep 0.3
done
# The last letter's key: its pulse label (hidden until the key bursts) lies
# over it. The window is taken once that area has turned to fire (more red
# than blue), which no key look is.
read -r px py pw ph < <(tree | awk -F'\t' '$1 ~ /\/pulsate20$/ { split($4, g, ","); print g[1], g[2], g[3], g[4]; exit }')
read -r x y w h < <(where quorvane)
xdotool key t space
for _ in $(seq 100); do
  fire=$(import -window root -crop "${pw}x${ph}+${px}+${py}" +repage -format '%[fx:mean.r-mean.b > 0.08]' info:)
  [ "$fire" = 1 ] && break
  sleep 0.05
done
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/game-with-explosion.png"
[ "$fire" = 1 ] || echo "screenshots: no fire seen over the key" >&2
echo "screenshots: $out/game-with-explosion.png"
click stop

# The options: the menu, then a few of its panels in turn.
click options
shot quorvane options-menu.png
for panel in menuFonts menuColorMadness menuGamePlay; do
  click "$panel"
  shot quorvane "options-${panel#menu}.png"
done

# The colour presets, from the colour panel's "Themes" page: one click on
# each preset's key, then the whole window. The game play panels lie over
# the menu and go first.
click menuGamePlay
wait_text menuGamePlay Open
click menuColorMadness
click labelTab10
for preset in 1 2 3; do
  click_restyling "theme$preset" bg1
  shot quorvane "colour-preset-$preset.png"
done

# The shadow presets, from the Shadows panel.
click menuShadows
for preset in 1 2 3 4; do
  click_restyling "shadowTheme$preset" bg1
  shot quorvane "shadow-preset-$preset.png"
done
