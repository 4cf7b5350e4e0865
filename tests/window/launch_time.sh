#!/usr/bin/env bash
# Starts the game on a fresh save and says how long it took for its window to be seen and for its
# first frame to be shown in it; fails if that frame took longer than half a second.
#
#   tests/window/launch_time.sh [GAME [TRIES]]
#
# GAME defaults to build/release/bin/vantor; the slowest of TRIES starts (default 5) counts.
# Without a display the script runs itself under xvfb-run. It needs xdotool and x11-apps (xwd),
# and xvfb and xauth where there is no display.
set -euo pipefail

for tool in xdotool xwd; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: apt-get install xdotool x11-apps" >&2
    exit 1
  fi
done

game=$(readlink -f "${1:-build/release/bin/vantor}")
tries=${2:-5}
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$game" "$tries"
fi

readonly kLongestMilliseconds=500
readonly kPatienceSeconds=20

now() { date +%s%N; }

# Until the game has drawn, its window is black: the end of its picture is all zeros.
shows_a_frame() {
  local lit
  lit=$(xwd -silent -id "$1" 2>/dev/null | tail -c 400000 | tr -d '\000' | wc -c)
  ((lit > 1000))
}

slowest=0
for ((try = 1; try <= tries; ++try)); do
  scratch=$(mktemp -d)
  start=$(now)
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$scratch/data" 2>"$scratch/log" &
  game_pid=$!
  # Asked again and again: waiting with --sync looks only twice a second.
  window=
  until window=$(xdotool search --onlyvisible --name '^Vantor$' 2>/dev/null | head -1) &&
    [[ -n $window ]]; do
    if (($(now) - start > kPatienceSeconds * 1000000000)); then
      echo "no window was seen within $kPatienceSeconds s" >&2
      exit 1
    fi
  done
  seen=$(now)
  until shows_a_frame "$window"; do
    if (($(now) - start > kPatienceSeconds * 1000000000)); then
      echo "no frame was shown within $kPatienceSeconds s" >&2
      exit 1
    fi
  done
  shown=$(now)
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  rm -rf "$scratch"
  seen_ms=$(((seen - start) / 1000000))
  shown_ms=$(((shown - start) / 1000000))
  echo "start $try: window seen after $seen_ms ms, first frame shown by $shown_ms ms"
  ((shown_ms > slowest)) && slowest=$shown_ms
done

echo "The slowest first frame was shown by $slowest ms (at most $kLongestMilliseconds)."
((slowest <= kLongestMilliseconds))
