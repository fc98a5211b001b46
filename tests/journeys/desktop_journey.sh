#!/usr/bin/env bash
# The real program in a real window, driven as a person would with the mouse and keyboard: first
# launch, consent, place and snap two parts, style one, draw a line, save, quit, start again,
# reopen the build and export a screenshot; last, its display ends under it. It checks the files
# and the pixels on the way. It finds each control in the map the program writes of them, and waits
# for what it needs rather than for a time.
# Usage: desktop_journey.sh <kastrell program>. KEEP_JOURNEY=1 keeps its folder of screenshots.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d /tmp/kastrell-journey-XXXXXX)
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
pictures=$work/pictures
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$pictures"
echo "XDG_PICTURES_DIR=\"$pictures\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
builds=$XDG_DATA_HOME/kastrell/weaponBuilds
export KASTRELL_CONTROL_MAP=$work/controls.txt
map=$KASTRELL_CONTROL_MAP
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
  [[ -f $map ]] && { echo "The controls shown:"; cat "$map"; } >&2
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

# Polls `condition` (a command) every twentieth of a second, for ten seconds at most.
await() {
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" && return
    sleep 0.05
  done
  fail "$what"
}

frames() { head -1 "$map" 2>/dev/null | cut -d' ' -f2; }
# Until no frame has been shown for three tenths of a second: animations and glides are over.
settle() {
  local last=-1 quiet=0 now
  for _ in $(seq 200); do
    now=$(frames)
    if [[ $now == "$last" ]]; then
      ((++quiet >= 6)) && return
    else
      quiet=0
      last=$now
    fi
    sleep 0.05
  done
  fail "the screen does not come to rest"
}

# The map's line of the first control whose path of names ends in $1, such as "Buttons/OK".
control() {
  awk -F'\t' -v want="/$1" \
    'NR > 1 && substr("/" $1, length($1) + 2 - length(want)) == want { print; exit }' \
    "$map" 2>/dev/null
}
shown() { [[ -n $(control "$1") ]]; }
gone() { ! shown "$1"; }
# The centre of that control, once it is shown and the screen is at rest.
centre() {
  await "no control $1" shown "$1"
  settle
  local line
  line=$(control "$1")
  read -r x y w h <<<"${line##*$'\t'}"
  echo $((x + w / 2)) $((y + h / 2))
}

launch() {
  rm -f "$map"
  "$program" >>"$work/program.log" 2>&1 &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Kastrell$' | head -1)
}

# Points on the canvas are where the camera shows the parts; controls are found by name.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() {
  local at x y
  at=$(centre "$1")
  read -r x y <<<"$at"
  click_at "$x" "$y"
}
double_press() {
  local at x y
  at=$(centre "$1")
  read -r x y <<<"$at"
  xdotool mousemove --window "$window" "$x" "$y" click --repeat 2 --delay 80 1
}
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.2
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.03
  done
  sleep 0.1
  xdotool mouseup 1
}
shot() {
  settle
  import -window "$window" "$work/$1.png"
}
# The canvas between the panels, so that two shots of the same build can be compared.
canvas() { convert "$work/$1.png" -crop 880x560+200+140 +repage "$work/$1-canvas.png"; }
differing_pixels() { compare -metric AE "$work/$1-canvas.png" "$work/$2-canvas.png" null: 2>&1 || true; }
# The mean of one channel (r, g or b) within a rectangle, from 0 to 255.
mean() { convert "$work/$1.png" -crop "$2" -format "%[fx:int(255*mean.$3)]" info:; }
ended() { ! kill -0 "$app" 2>/dev/null; }

start_display
launch

# First launch: New Build asks for consent, and OK opens the editor.
press "Choices/New Build"
shot consent
press "AlertModal(Clone)/Buttons/OK"
await "the editor did not open" shown "ToolRail/Add Part"
shot editor
[[ $(mean editor 700x400+300+200 g) -gt 240 ]] || fail "the new build's canvas is not empty"

# Two parts from the picker, each searched for by name; both land on the same spot.
only_entry() { [[ $(grep -c '/Entries/Content/' "$map") == 1 ]] && shown "Entries/Content/$1"; }
place() {
  press "ToolRail/Add Part"
  press "PartPicker(Clone)/Body/Columns/List/Search Row/Search"
  xdotool type --delay 40 "$1"
  await "the search did not find $1" only_entry "$2"
  double_press "Entries/Content/$2"
  await "the picker did not close" gone "PartPicker(Clone)/Top Bar/Close"
}
place "Upper Receiver" upper_receiver
place "Lower Receiver" lower_receiver
settle
click_at 1000 620

# Both land on the same spot, which is not where they join: the lower receiver joins 0.11 units
# right of the upper one and 2.22 below. Dropped a few pixels from there, it snaps; the saved
# file tells where it ended up.
settle
drag 770 420 770 580
settle
drag 770 580 775 470
settle
click_at 1000 620
shot snapped

# The desert style on the lower receiver.
click_at 780 475
press "Property Buttons/Style"
press "Camo Tab/Entries/Content/desert"
press "StylePicker(Clone)/Body/Columns/Side/Apply"
await "the style picker did not close" gone "StylePicker(Clone)/Top Bar/Close"
settle
click_at 1000 620
shot styled
red=$(mean styled 120x60+690+430 r)
blue=$(mean styled 120x60+690+430 b)
((red > blue + 15)) || fail "the style did not colour the part (red $red, blue $blue)"

# A free-hand line.
press "Drawing Toolbar/Draw"
settle
drag 300 560 560 640
press "Drawing Toolbar/Draw"
settle
click_at 1000 620
shot drawn
[[ $(mean drawn 6x6+427+597 g) -lt 90 ]] || fail "the line is not on the canvas"
canvas drawn

# Saved under a name.
press "HeaderRight/Save"
press "Save Dialog(Clone)/Body/Build Name"
xdotool type --delay 40 "Desert One"
press "Save Dialog(Clone)/Body/Buttons/Save"
preview=$XDG_DATA_HOME/kastrell/Desert\ One.png
saved() { [[ -s "$builds/Desert One.vrx" && -s $preview ]]; }
await "no build file or no preview picture" saved
for piece in upper_receiver lower_receiver desert; do
  grep -q "$piece" "$builds/Desert One.vrx" || fail "the build file lacks $piece"
done
position=$(grep -o '"lower_receiver"[^]]*' "$builds/Desert One.vrx" | grep -o '"position":\[[^,]*,[^,]*')
[[ $position =~ \[0\.1093[0-9]*,-2\.2187[0-9]*$ ]] ||
  fail "the lower receiver did not snap onto the upper one: $position"
# The picture is written whole, through a file beside it; its signature shows it is a PNG.
await "the preview picture is not a PNG" \
  test "$(head -c 8 "$preview" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a

# Home asks first; then Quit ends the program.
await "the save dialog did not close" gone "Save Dialog(Clone)/Body/Buttons/Save"
press "Navigation/Home"
press "AlertModal(Clone)/Buttons/OK"
press "Canvas/Quit"
await "Quit did not end the program" ended
wait "$app" || fail "the program ended with an error"
app=

# Started again, the build opens from the saved-builds screen as it was saved.
launch
press "Choices/Load Build"
shot saved-builds
press "Build Row(Clone)/Load"
await "the build did not open" shown "ToolRail/Add Part"
settle
click_at 1000 620
shot reopened
canvas reopened
[[ $(differing_pixels drawn reopened) -lt 200 ]] || fail "the reopened build looks different"

# The camera button explains itself, clears the screen for framing, and its shutter (left of the
# cancel button) exports the canvas into the pictures folder.
press "HeaderRight/Screenshot"
press "NotificationModal(Clone)/Buttons/OK"
press "Shutter/Take Screenshot"
exported_picture() {
  exported=$(find "$pictures" -name '*.png' | head -1)
  [[ -n $exported ]]
}
await "no screenshot was exported" exported_picture
shot exported
[[ $(identify -format %w "$exported") -ge 640 ]] || fail "the screenshot is too small"

# When its display goes away, the program ends at once rather than wait for it, and says why.
stop "$server"
server=
await "the program outlived its display" ended
wait "$app" && fail "the program ended without an error when its display went away"
app=
grep -q "connection to the display was lost" "$work/program.log" ||
  fail "the program did not end by its own account of the lost display"

if grep -E "^error:|Sanitizer|runtime error" "$work/program.log"; then
  fail "the program logged an error"
fi
echo "The journey passed"
