#!/usr/bin/env bash
# Takes the game's window through what a desktop does to it. Its close button saves and quits
# cleanly, and the next start loads that save. Hidden, as when minimised, the game pauses and draws
# nothing; shown again, it draws on. A saves folder that cannot be written leaves it to play, and
# its log says so once.
#
#   tests/window/lifecycle.sh [GAME]
#
# GAME defaults to build/release/bin/vantor; vantor-playtest beside it reads the save. Without a
# display the script runs itself under xvfb-run. It needs xdotool and a C++ compiler with the X
# library's headers (Debian's xdotool, g++ and libx11-dev, which libsdl2-dev brings), and xvfb and
# xauth where there is no display. It takes about half a minute.
set -euo pipefail

if ! command -v xdotool >/dev/null; then
  echo "xdotool is missing: apt-get install xdotool" >&2
  exit 1
fi

here=$(dirname "$(readlink -f "$0")")
game=$(readlink -f "${1:-build/release/bin/vantor}")
playtest=$(dirname "$game")/vantor-playtest
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$game"
fi

# Long enough for any start, or for any wait, on a busy machine.
readonly kPatienceSeconds=60
# A hidden game may wake a few times a second to read its events, and no more.
readonly kHiddenTicksAtMost=20 kHiddenSeconds=2
# The first battle's first note, a cream panel across the middle of the screen, comes once the
# first wave has begun.
readonly kNoteX=0.5 kNoteY=0.49 kNoteRed=255 kNoteGreen=244 kNoteBlue=220 kColourLeeway=8

scratch=$(mktemp -d)
game_pid=
log=
finish() {
  if [[ -n $game_pid ]]; then kill -9 "$game_pid" 2>/dev/null || true; fi
  if [[ -n $log && -s $log ]]; then cat "$log" >&2; fi
  rm -rf "$scratch"
}
trap finish EXIT
c++ -std=c++20 -O1 -o "$scratch/window_tool" "$here/window_tool.cpp" -lX11
tool=$scratch/window_tool

fail() {
  echo "$1" >&2
  exit 1
}

# Starts the game on that saves folder, and sets `window` once it shows a lit frame.
start() {
  log=$scratch/log.$2
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$1" 2>"$log" &
  game_pid=$!
  window=$(timeout "$kPatienceSeconds" xdotool search --sync --onlyvisible --pid "$game_pid" \
    --name '^Vantor$' | head -1)
  [[ -n $window ]] || fail "no window was seen"
  wait_for "a lit frame" lit
}

# Reads the window: pixels lit, their hash, and the colour where the note stands.
look() { "$tool" look "$window" "$kNoteX" "$kNoteY" 2>/dev/null; }
lit() { local seen; seen=$(look) && ((${seen%% *} > 0)); }
shows_note() {
  local count hash red green blue
  read -r count hash red green blue < <(look) || return 1
  near "$red" "$kNoteRed" && near "$green" "$kNoteGreen" && near "$blue" "$kNoteBlue"
}
near() { (($1 - $2 <= kColourLeeway && $2 - $1 <= kColourLeeway)); }

wait_for() {
  local until=$((SECONDS + kPatienceSeconds))
  until "${@:2}"; do
    ((SECONDS < until)) || fail "no $1 was seen within $kPatienceSeconds s"
    sleep 0.2
  done
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Closes the window as its close button would; the game must end by itself, and cleanly.
close() {
  "$tool" close "$window"
  local until=$((SECONDS + kPatienceSeconds))
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < until)) || fail "the game did not quit when its window was closed"
    sleep 0.2
  done
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  ((status == 0)) || fail "the game ended with status $status"
}

errors() { grep -ci '^\W*error' "$log" || true; }

# The wave reached in the save of that folder, as the next start reads it.
wave_reached() {
  printf 'loaded\ndump\n' | "$playtest" --data-dir "$1" - | awk -F'[:,]' '/"WaveReached"/ && !n++ { print $2 + 0 }'
}

# Nothing else saves between the first wave's start and the close.
data=$scratch/data
start "$data" first
wait_for "first battle" shows_note
close
(($(errors) == 0)) || fail "the game logged an error"
reached=$(wave_reached "$data")
((reached >= 1)) || fail "the save made at the close holds no wave, but $reached"
echo "Closed, the game saved and quit; its save holds wave $reached."

start "$data" second
xdotool windowunmap "$window"
# What was under way when it was hidden may take a slow machine a while to finish.
quiet_for_a_moment() {
  local start
  start=$(cpu_ticks)
  sleep 0.5
  (($(cpu_ticks) - start <= kHiddenTicksAtMost / 4))
}
wait_for "quiet moment once hidden" quiet_for_a_moment
before=$(cpu_ticks)
sleep "$kHiddenSeconds"
hidden_ticks=$(($(cpu_ticks) - before))
((hidden_ticks <= kHiddenTicksAtMost)) ||
  fail "hidden, the game used $hidden_ticks ticks of the processor in $kHiddenSeconds s"
xdotool windowmap "$window"
wait_for "frame after being shown again" lit
first=$(look)
draws_on() { [[ $(look) != "$first" ]]; }
wait_for "new frame after being shown again" draws_on
close
(($(errors) == 0)) || fail "the game logged an error on its next start"
echo "The next start loaded that save. Hidden, it used $hidden_ticks ticks in $kHiddenSeconds s;"
echo "shown again, it drew on."

touch "$scratch/file"
start "$scratch/file/data" unwritable
sleep 2
lit || fail "the game stopped drawing"
close
grep -q 'Cannot save in' "$log" || fail "the log does not say that nothing can be saved"
(($(errors) == 1)) || fail "the log has $(errors) errors, not the one"
echo "With a folder that cannot be written, it played, said so once, and closed cleanly."
log=
