#!/usr/bin/env bash
# Plays a new player's first battle in the real window, by mouse alone, and closes the game once
# the battle is won. The player reads only the screen: it finds the enemies by their health bars
# and the hero by its own, shoots where aim.awk expects the most hits, and taps where a tutorial
# note, a pick or a result waits for a tap.
#
#   tests/window/first_battle.sh [GAME [PICTURES]]
#
# GAME defaults to build/release/bin/vantor. Pictures of the battle go to PICTURES, or to a folder
# that is removed at the end. Without a display the script runs itself under xvfb-run. It needs
# xdotool and ImageMagick (Debian's xdotool and imagemagick), and xvfb and xauth where there is no
# display.
#
# The window runs in real time, and the first battle is long: twenty turns of about ten seconds,
# most of them the volley's flight, besides the tutorial's notes and the picks. Played at once and
# well it takes three and a half minutes, and this player, which must look before each shot,
# about four. CI therefore only opens the window (.ci/window).
set -euo pipefail

for tool in xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: apt-get install xdotool imagemagick" >&2
    exit 1
  fi
done

here=$(dirname "$(readlink -f "$0")")
game=$(readlink -f "${1:-build/release/bin/vantor}")
pictures=${2:-}
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$game" "$pictures"
fi

# The first battle takes about four minutes here; a lost one runs on to its last wave.
readonly kBattleSeconds=${VANTOR_FIRST_BATTLE_SECONDS:-420}
# A picture of the battle is kept every that many looks at it.
readonly kLooksPerPicture=10
# Long enough for a result screen to have come in.
readonly kSettleSeconds=4
# The game lays itself out on a 1080 x 1920 screen; the points below are on that screen.
readonly kLogicalWidth=1080 kLogicalHeight=1920
# The board, where the health bars stand, and the strip of sand that holds the hero's own bar.
readonly kBoardLeft=90 kBoardRight=990 kBoardTop=300 kBoardBottom=1500
readonly kHeroBarTop=1740 kHeroBarBottom=1795
# The hero's bar is centred on the hero; its green starts at the left end.
readonly kHeroBarHalf=82
# The first card of a pick is always open. Elsewhere a tap there does nothing.
readonly kIdleTapX=192 kIdleTapY=960

scratch=$(mktemp -d)
if [[ -z $pictures ]]; then pictures=$scratch/pictures; fi
mkdir -p "$pictures"
SDL_AUDIODRIVER=dummy timeout --kill-after=10 $((kBattleSeconds + 120)) \
  "$game" --data-dir "$scratch/data" 2>"$scratch/log" &
player=$!
trap 'kill "$player" 2>/dev/null || true; cat "$scratch/log" >&2; rm -rf "$scratch"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantor$')
eval "$(xdotool getwindowgeometry --shell "$window")"

# Window pixels from logical ones.
wx() { echo $(($1 * WIDTH / kLogicalWidth)); }
wy() { echo $(($1 * HEIGHT / kLogicalHeight)); }

snap() { import -window "$window" "$1"; }

# Prints "X Y W H" in logical pixels for each patch of `colour` in the logical rectangle. White
# is left out first, since numbers are written in it.
patches() {
  local image=$1 colour=$2 left=$3 top=$4 right=$5 bottom=$6
  local wleft wtop
  wleft=$(wx "$left") wtop=$(wy "$top")
  convert "$image" -crop "$(($(wx "$right") - wleft))x$(($(wy "$bottom") - wtop))+$wleft+$wtop" \
    +repage -fuzz 5% -fill black -opaque white -fuzz 12% -fill white -opaque "$colour" \
    -fuzz 0 -fill black +opaque white -define connected-components:verbose=true \
    -define connected-components:area-threshold=6 -connected-components 8 null: |
    awk -v left="$wleft" -v top="$wtop" -v sx="$((kLogicalWidth * 1000 / WIDTH))" \
      -v sy="$((kLogicalHeight * 1000 / HEIGHT))" '
      $NF == "srgb(255,255,255)" {
        split($2, box, /[x+]/)  # width, height, x, y, in window pixels
        print int((box[3] + left) * sx / 1000), int((box[4] + top) * sy / 1000),
          int(box[1] * sx / 1000), int(box[2] * sy / 1000)
      }'
}

# What aim.awk reads: the enemies' health bars, and the hero's. The number on a bar splits its
# colour in two; the red eyes of some enemies are smaller than any bar.
marks() {
  patches "$1" '#FF6459' $kBoardLeft $kBoardTop $kBoardRight $kBoardBottom |
    awk '$4 >= 12 && $4 <= 28 && $3 >= 8 { print "bar", $1, $2 }'
  patches "$1" '#6FDC4A' $kBoardLeft $kHeroBarTop $kBoardRight $kHeroBarBottom |
    awk -v half=$kHeroBarHalf '$4 >= 15 && $4 <= 35 && $3 >= 20 && (!n++ || $1 < x) { x = $1 }
      END { if (n) print "hero", x + half }'
}

# Whether a patch about that logical point is the purple of the result screens.
is_purple() {
  local r g b
  read -r r g b < <(convert "$1" -crop "16x16+$(wx "$2")+$(wy "$3")" +repage -scale 1x1 \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
  ((r > 30 && r < 65 && g > 25 && g < 55 && b > 70 && b < 105))
}

# A result covers the whole screen; a pick leaves the sand and the top corner uncovered.
is_result() { is_purple "$1" 40 1700 && is_purple "$1" 1010 260; }

# Presses, drags to the finger's place so that the game sees a drag, holds while the arrow
# turns, and lets go. Points are logical.
drag() {
  xdotool mousemove --window "$window" "$(wx "$1")" "$(wy "$2")" mousedown 1
  sleep 0.05
  xdotool mousemove --window "$window" "$(wx $((($1 + $3) / 2)))" "$(wy $((($2 + $4) / 2)))"
  sleep 0.05
  xdotool mousemove --window "$window" "$(wx "$3")" "$(wy "$4")"
  sleep 0.3
  xdotool mouseup 1
}

tap() { xdotool mousemove --window "$window" "$(wx "$1")" "$(wy "$2")" click 1; }

picture() { cp "$scratch/now.png" "$pictures/$1.png"; }

start=$SECONDS
looks=0 shots=0 ended=0
while ((SECONDS - start < kBattleSeconds)); do
  looks=$((looks + 1))
  snap "$scratch/now.png"
  if ((looks % kLooksPerPicture == 1)); then picture "$(printf 'battle-%03d' "$looks")"; fi
  if is_result "$scratch/now.png"; then
    ended=1
    break
  fi
  if read -r x1 y1 x2 y2 < <(marks "$scratch/now.png" | awk -f "$here/aim.awk"); then
    drag "$x1" "$y1" "$x2" "$y2"
    shots=$((shots + 1))
  fi
  # A note or a pick that waits for a tap takes this one; in play it does nothing.
  tap $kIdleTapX $kIdleTapY
done
battle=$((SECONDS - start))
echo "The battle took $battle s: $looks looks at the screen, $shots drags."
((ended)) || { echo "No result screen came within $kBattleSeconds s." >&2; exit 1; }

# The account's level comes first, then the battle's result.
sleep "$kSettleSeconds"
snap "$scratch/now.png" && picture result-1
tap $kIdleTapX $kIdleTapY
sleep "$kSettleSeconds"
snap "$scratch/now.png" && picture result-2

kill -TERM "$player"
wait "$player" || { echo "The game did not close cleanly." >&2; exit 1; }
if grep -qi '^\W*error' "$scratch/log"; then
  echo "The game logged an error." >&2
  exit 1
fi
# Only a win opens the second zone; the save says whether it did.
unlocked=$(grep -ao '"zst":{"zu":[0-9]*' "$scratch/data/saves.db" | grep -o '[0-9]*$' |
  sort -n | tail -1)
if ((${unlocked:-0} < 2)); then
  echo "The battle was lost." >&2
  exit 1
fi
echo "The first battle was won in the real window, and the game closed cleanly."
