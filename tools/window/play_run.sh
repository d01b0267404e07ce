#!/usr/bin/env bash
# Plays a level of the first world in a real window, from its winning run, as a check that what
# the solver proves holds for the game as a person runs it: installs the build, starts it on a fresh
# save on a display of its own, goes through the menus to the level's card and hands over to
# play_run.py. The display, the game and the player run at real-time priority (so as root), since
# on a busy machine the game would show its frames late and take presses a frame early.
# Usage: play_run.sh BUILD_FOLDER LEVEL RUN [PICTURE.png]    (LEVEL from 1 to 4, or lesson for the
# first world's lesson; the picture is of the window as the run ends, taken by ImageMagick)
set -euo pipefail
build=$(realpath "$1") run=$(realpath "$3") picture=${4:+$(realpath "$4")} here=$(dirname "$(realpath "$0")")
readonly build level=$2 run picture here
readonly PATIENCE_SECONDS=60 DISPLAY_NUMBER=:93
# Where the buttons stand in their rooms of 1366 by 768.
readonly PLAY=(683 372) LEVEL_CARD=(683 390) NEXT_LEVEL=(1206 390) HOW_TO_PLAY=(778 646)

home=$(mktemp --directory)
# The game and the window manager go before the display that they are drawing on.
# shellcheck disable=SC2317  # called by the trap
stop_all() {
  local job
  for job in $(jobs -p | tac); do
    kill "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
  done
  rm -rf "$home"
}
trap stop_all EXIT
cmake --install "$build" --prefix "$home/installed" >/dev/null
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export DISPLAY=$DISPLAY_NUMBER XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export SDL_AUDIODRIVER=dummy BRINCO_NO_MESSAGE_BOXES=1
readonly progress=$XDG_DATA_HOME/brinco/XDDDDDDD

await() {
  local deadline=$((SECONDS + PATIENCE_SECONDS))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "never came true: $*" >&2; exit 1; }
    sleep 0.05
  done
}
saved() { grep --fixed-strings --quiet "\"$1\":$2" "$progress"; }
has_window() { window=$(xdotool search --onlyvisible --name '^Brinco$') && [[ $(xdotool getwindowfocus) == "$window" ]]; }
point() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(($1 * WIDTH / 1366)) $(($2 * HEIGHT / 768))
}

chrt --fifo 20 Xvfb "$DISPLAY_NUMBER" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
await xdpyinfo
openbox --startup "touch $home/managed" >/dev/null 2>&1 &
await test -e "$home/managed"
chrt --fifo 20 "$home/installed/games/brinco" &
await has_window
sleep 1
if [[ $level == lesson ]]; then
  point "${HOW_TO_PLAY[@]}"
else
  point "${PLAY[@]}" && xdotool click 1
  await saved room '"M_SELECT_LEVELS_00"'
  for ((i = 1; i < level; ++i)); do point "${NEXT_LEVEL[@]}" && xdotool click 1 && sleep 0.5; done
  point "${LEVEL_CARD[@]}"
fi
sleep 1
touch "$home/started"
chrt --fifo 30 python3 "$here/play_run.py" "$run" "$window"
sleep 2
[[ -z $picture ]] || import -window root "$picture"
# A lesson pays nothing, and nothing in it is saved before its banner stands.
if [[ $level == lesson ]]; then
  for ((i = 0; i < 100; ++i)); do
    [[ $progress -nt $home/started ]] && { echo "lesson won"; exit 0; }
    sleep 0.1
  done
  echo "lesson lost" >&2
  exit 1
fi
# The level's end is saved as the menus come back.
for ((i = 0; i < 100; ++i)); do
  saved "nlvl[$level]" 1 && { echo "level $level won"; exit 0; }
  sleep 0.1
done
echo "level $level lost" >&2
exit 1
