#!/usr/bin/env bash
# Installs the game and plays it with a real mouse and keyboard, on a screen of the size given. It
# sees what the game does through its windows and its save file, and waits for that rather than for
# time. Usage: installed_game.sh CMAKE BUILD_FOLDER WIDTHxHEIGHT
set -euo pipefail

readonly SCREEN_WIDTH=${3%x*} SCREEN_HEIGHT=${3#*x}

readonly PATIENCE_SECONDS=60
# Where the buttons stand in their rooms of 1366 by 768.
readonly SETTINGS=(968 646) LANGUAGE=(291 636) FULL_SCREEN=(432 408)
readonly PLAY=(683 372) LEVEL_CARD=(683 390) EXIT=(66 60) INFO=(165 80) VIDEOS=(1030 576)

home=$(mktemp --directory)
# A game runs in a process group of its own, with the box that SDL forks to show a message. One that
# hangs would not answer SIGTERM, which SDL only queues for the loop.
stop_all() {
  local job
  for job in $(jobs -p); do
    kill -KILL -- "-$job" 2>/dev/null || kill -KILL "$job" 2>/dev/null || true
  done
  # Without the shell's word on each job that it killed.
  wait 2>/dev/null
  rm -rf "$home"
}
trap stop_all EXIT
"$1" --install "$2" --prefix "$home/installed" >/dev/null
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy
readonly brinco=$home/installed/games/brinco progress=$XDG_DATA_HOME/brinco/XDDDDDDD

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

is_full_screen() { has_width "$SCREEN_WIDTH"; }

# All of the window, frame and all, is on the screen: at 1280 by 720, or else at the largest size of
# 16 by 9 that fits.
is_fitted() {
  local left right top bottom x y width height steps
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , | cut -d= -f2)
  eval "$(xwininfo -id "$window" | awk -F: '
    /Absolute upper-left X/ { print "x=" $2 + 0 } /Absolute upper-left Y/ { print "y=" $2 + 0 }
    /Width/ { print "width=" $2 + 0 } /Height/ { print "height=" $2 + 0 }')"
  ((x - left >= 0 && y - top >= 0)) || return 1
  ((x + width + right <= SCREEN_WIDTH && y + height + bottom <= SCREEN_HEIGHT)) || return 1
  steps=$(((SCREEN_WIDTH - left - right) / 16))
  steps=$((steps < (SCREEN_HEIGHT - top - bottom) / 9 ? steps : (SCREEN_HEIGHT - top - bottom) / 9))
  steps=$((steps < 80 ? steps : 80))
  ((width == 16 * steps && height == 9 * steps))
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
  launch "$brinco"
  await has_window
}

has_ended() { ! kill -0 "$game"; }

# A message box of that title is shown. xdotool cannot read the names that SDL gives its boxes.
has_box() {
  box=$(LC_ALL=C.UTF-8 xwininfo -root -tree | grep --fixed-strings "\"$1\": (" | awk '{ print $1 }')
  [[ -n $box ]]
}

close_box() { xdotool key --window "$box" Return; }

# As a game of its own process group.
launch() {
  setsid "$@" &
  game=$!
}

# Runs a game that has to end by itself at once, and sets `status` to how it ended.
run_briefly() {
  status=0
  timeout --kill-after=5 "$PATIENCE_SECONDS" "$@" || status=$?
  ((status != 124 && status != 137)) || fail "it never ended: $*"
}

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

run_briefly env -u DISPLAY "$brinco" 2>"$home/said"
((status == 1)) || fail "without a display it ended with status $status"
grep --quiet 'no display' "$home/said" || fail "without a display it said: $(cat "$home/said")"
rm -rf "$XDG_DATA_HOME"

openbox --startup "touch $home/managed" >/dev/null 2>&1 &
await test -e "$home/managed"

start_game
await is_fitted
click "${SETTINGS[@]}"
await in_room M_SETTINGS_01
click "${LANGUAGE[@]}"
click "${FULL_SCREEN[@]}"
await is_full_screen
click "${FULL_SCREEN[@]}"
await is_fitted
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
await is_full_screen
kill -TERM "$game"
await_orderly_end

start_game
await is_full_screen
# Opened in full screen, it still fits the screen when it leaves it.
click "${SETTINGS[@]}"
await in_room M_SETTINGS_01
click "${FULL_SCREEN[@]}"
await is_fitted
click "${FULL_SCREEN[@]}"
await is_full_screen
kill -TERM "$game"
await_orderly_end

# A page that cannot be opened is said to be so in a box, in the language of the game.
launch env PATH=/nowhere "$brinco" 2>/dev/null
await has_window
click "${INFO[@]}"
await in_room M_INFO
click "${VIDEOS[@]}"
await has_box 'No se puede abrir la página'
close_box
await has_window
click "${EXIT[@]}"
await in_room MENU_00
click "${EXIT[@]}"
await_orderly_end

# A damaged save is set aside, a box says so, and the game goes on once it is closed.
echo damaged >"$progress"
launch "$brinco" 2>/dev/null
await has_box 'A save was damaged'
[[ -e $progress.damaged-1 ]] || fail "the damaged save was not kept"
close_box
await has_window
click "${EXIT[@]}"
await_orderly_end

# A last save that fails, when the folder of saves has stopped being one, is told in a box of its own
# once the window has gone, not on standard error alone.
rm "$progress"
launch "$brinco" 2>/dev/null
await in_room MENU_00
await has_window
mv "$XDG_DATA_HOME/brinco" "$home/saves"
touch "$XDG_DATA_HOME/brinco"
kill -TERM "$game"
await has_box 'Brinco could not save'
if xdotool search --onlyvisible --name '^Brinco$' >/dev/null; then fail "the window stayed up"; fi
close_box
await_orderly_end
rm "$XDG_DATA_HOME/brinco"
mv "$home/saves" "$XDG_DATA_HOME/brinco"

# A missing room ends the game, once a box has said why.
rooms=$home/installed/share/brinco/rooms
mv "$rooms/MENU_00.toml" "$home"
launch "$brinco" 2>"$home/said"
await has_box 'Brinco has to close'
close_box
await has_ended
if wait "$game"; then fail "it played without a room"; fi
grep --quiet 'MENU_00.toml' "$home/said" || fail "it said: $(cat "$home/said")"
# Where boxes are turned off, it ends at once.
run_briefly env BRINCO_NO_MESSAGE_BOXES=1 "$brinco" 2>/dev/null
((status == 1)) || fail "without a room or boxes it ended with status $status"
mv "$home/MENU_00.toml" "$rooms"
