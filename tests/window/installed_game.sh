#!/usr/bin/env bash
# Installs the game and plays it with a real mouse and keyboard, on a screen of 1600 by 900. It sees
# what the game does through its window and its save file, and waits for that rather than for time.
# Usage: installed_game.sh CMAKE BUILD_FOLDER
set -euo pipefail

readonly PATIENCE_SECONDS=60
# Where the buttons stand in their rooms of 1366 by 768.
readonly SETTINGS=(968 646) LANGUAGE=(291 636) FULL_SCREEN=(432 408)
readonly PLAY=(683 372) LEVEL_CARD=(683 390) EXIT=(66 60)

home=$(mktemp --directory)
trap 'jobs -p | xargs --no-run-if-empty kill; wait; rm -rf "$home"' EXIT
"$1" --install "$2" --prefix "$home/installed" >/dev/null
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy
readonly brinco=$home/installed/bin/brinco progress=$XDG_DATA_HOME/brinco/XDDDDDDD

fail() {
  echo "$*" >&2
  exit 1
}

await() {
  local deadline=$((SECONDS + PATIENCE_SECONDS))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "never came true: $*"
    sleep 0.05
  done
}

saved() { grep --fixed-strings --quiet "\"$1\":$2" "$progress"; }
# Every menu room saves as it starts.
in_room() { saved room "\"$1\""; }

has_width() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH == $1))
}

click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(($1 * WIDTH / 1366)) $(($2 * HEIGHT / 768)) click 1
}

has_window() {
  window=$(xdotool search --onlyvisible --name '^Brinco$') &&
    [[ $(xdotool getwindowfocus) == "$window" ]]
}

start_game() {
  "$brinco" &
  game=$!
  await has_window
}

has_ended() { ! kill -0 "$game"; }

await_orderly_end() {
  await has_ended
  wait "$game" || fail "the game ended with status $?"
}

# Left alone, the ball meets the first hazard. If it had no time to, it gets twice as long.
die_in_level_1() {
  local seconds
  for ((seconds = 4; seconds < PATIENCE_SECONDS; seconds *= 2)); do
    click "${PLAY[@]}"
    await in_room M_SELECT_LEVELS_00
    click "${LEVEL_CARD[@]}"
    sleep "$seconds"
    xdotool key Escape
    await in_room MENU_00
    saved 'muertes[0]' 0 || return 0
  done
  fail "the ball never died"
}

if message=$(env -u DISPLAY "$brinco" 2>&1); then fail "it ran without a display"; fi
[[ $message == *"no display"* ]] || fail "without a display it said: $message"
rm -rf "$XDG_DATA_HOME"

openbox --startup "touch $home/managed" >/dev/null 2>&1 &
await test -e "$home/managed"

start_game
await has_width 1280
click "${SETTINGS[@]}"
await in_room M_SETTINGS_01
click "${LANGUAGE[@]}"
click "${FULL_SCREEN[@]}"
await has_width 1600
click "${FULL_SCREEN[@]}"
await has_width 1280
xdotool key Escape
await in_room MENU_00
die_in_level_1
click "${EXIT[@]}"
await_orderly_end

# The language has lasted, and a change that no menu room has saved yet outlasts SIGTERM.
start_game
click "${SETTINGS[@]}"
await in_room M_SETTINGS_01
saved 'idioma[1]' 1 || fail "the language was not kept"
click "${FULL_SCREEN[@]}"
await has_width 1600
kill -TERM "$game"
await_orderly_end

start_game
await has_width 1600
