#!/usr/bin/env bash
# The real program in a real window, driven as a person would with the mouse and keyboard: first
# launch, consent, place and snap two parts, style one, draw a line, save, quit, start again,
# reopen the build and export a screenshot. It checks the files and the pixels on the way.
# Usage: desktop_journey.sh <kastrell program>. KEEP_JOURNEY=1 keeps its folder of screenshots.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d /tmp/kastrell-journey-XXXXXX)
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
pictures=$work/pictures
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$pictures"
echo "XDG_PICTURES_DIR=\"$pictures\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
builds=$XDG_DATA_HOME/kastrell/weaponBuilds
# Under the sanitizers, what the system's libraries keep until exit is no fault of ours; the
# fixtures' tests check our own leaks.
export ASAN_OPTIONS=detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
server=
app=

stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}

cleanup() {
  [[ -n $app ]] && stop "$app"
  [[ -n $server ]] && stop "$server"
  [[ -n $app ]] && wait "$app" 2>/dev/null || true
  [[ -n $server ]] && wait "$server" 2>/dev/null || true
  if [[ ${KEEP_JOURNEY:-} == 1 ]]; then echo "Screenshots are in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  [[ -n ${window:-} ]] && import -window "$window" "$work/failure.png" 2>/dev/null || true
  exit 1
}

start_display() {
  for number in $(seq 120 199); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    # Four fifths of this screen is the 1440 x 810 window that the clicks below are placed for.
    Xvfb ":$number" -screen 0 1800x1013x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do
      [[ -e /tmp/.X11-unix/X$number ]] && { export DISPLAY=:$number; return; }
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill "$server" 2>/dev/null || true
    server=
  done
  fail "no free display"
}

launch() {
  "$program" >>"$work/program.log" 2>&1 &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Kastrell$' | head -1)
  sleep 1.5
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-0.6}"; }
double_click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 80 1; sleep 1; }
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.6
}
shot() { import -window "$window" "$work/$1.png"; }
# The canvas between the panels, so that two shots of the same build can be compared.
canvas() { convert "$work/$1.png" -crop 880x560+200+140 +repage "$work/$1-canvas.png"; }
differing_pixels() { compare -metric AE "$work/$1-canvas.png" "$work/$2-canvas.png" null: 2>&1 || true; }
# The mean of one channel (r, g or b) within a rectangle, from 0 to 255.
mean() { convert "$work/$1.png" -crop "$2" -format "%[fx:int(255*mean.$3)]" info:; }

start_display
launch

# First launch: New Build asks for consent, and OK opens the editor.
click 591 697 1
shot consent
click 796 491 3
shot editor
[[ $(mean editor 700x400+300+200 g) -gt 240 ]] || fail "the new build's canvas is not empty"

# Two parts from the picker, each searched for by name; both land on the same spot.
place() {
  click 53 106 1.2
  click 500 223 0.3
  xdotool type --delay 40 "$1"
  sleep 0.8
  double_click 233 300
}
place "Upper Receiver"
place "Lower Receiver"
click 1000 620

# Both land on the same spot, which is not where they join: the lower receiver joins 0.11 units
# right of the upper one and 2.22 below. Dropped a few pixels from there, it snaps; the saved
# file tells where it ended up.
drag 770 420 770 580
drag 770 580 775 470
click 1000 620
shot snapped

# The desert style on the lower receiver.
click 780 475 0.5
click 448 760 1.2
click 589 320 0.4
click 1013 647 1
click 1000 620
shot styled
red=$(mean styled 120x60+690+430 r)
blue=$(mean styled 120x60+690+430 b)
((red > blue + 15)) || fail "the style did not colour the part (red $red, blue $blue)"

# A free-hand line.
click 160 98 0.5
drag 300 560 560 640
click 160 98 0.5
click 1000 620
shot drawn
[[ $(mean drawn 6x6+427+597 g) -lt 90 ]] || fail "the line is not on the canvas"
canvas drawn

# Saved under a name.
click 1370 28 1
xdotool type --delay 40 "Desert One"
click 840 469 4
[[ -s "$builds/Desert One.vrx" ]] || fail "no build file"
for piece in upper_receiver lower_receiver desert; do
  grep -q "$piece" "$builds/Desert One.vrx" || fail "the build file lacks $piece"
done
position=$(grep -o '"lower_receiver"[^]]*' "$builds/Desert One.vrx" | grep -o '"position":\[[^,]*,[^,]*')
[[ $position =~ \[0\.1093[0-9]*,-2\.2187[0-9]*$ ]] ||
  fail "the lower receiver did not snap onto the upper one: $position"
[[ $(head -c 8 "$XDG_DATA_HOME/kastrell/Desert One.png" | od -An -tx1 | tr -d ' \n') == \
  89504e470d0a1a0a ]] || fail "no preview picture"

# Home asks first; then Quit ends the program.
click 36 28 1
click 794 454 2
click 1381 35 0
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Quit did not end the program"
wait "$app" || fail "the program ended with an error"
app=

# Started again, the build opens from the saved-builds screen as it was saved.
launch
click 845 697 1.5
shot saved-builds
click 464 168 3
click 1000 620
shot reopened
canvas reopened
[[ $(differing_pixels drawn reopened) -lt 200 ]] || fail "the reopened build looks different"

# The camera button explains itself, clears the screen for framing, and its shutter (left of the
# cancel button) exports the canvas into the pictures folder.
click 1240 28 1
click 720 473 0.8
click 692 762 1
shot exported
for _ in $(seq 50); do
  exported=$(find "$pictures" -name '*.png' | head -1)
  [[ -n $exported ]] && break
  sleep 0.1
done
[[ -n $exported ]] || fail "no screenshot was exported"
[[ $(identify -format %w "$exported") -ge 640 ]] || fail "the screenshot is too small"

if grep -E "^error:|Sanitizer|runtime error" "$work/program.log"; then
  fail "the program logged an error"
fi
echo "The journey passed"
