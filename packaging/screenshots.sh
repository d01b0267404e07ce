#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo names, into docs/. Usage: screenshots.sh BUILD
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
replay=$1/brinco-replay

# The first 400 frames of a level's winning run.
level() {
  printf 'boot\nroom %s\n' "$1"
  awk '/^tick/ { frames += $2 == "" ? 1 : $2 } { print } frames > 400 { exit }' "tests/runs/$1.replay"
  echo "shot docs/$2"
}

printf 'boot\ntick 40\nshot docs/screenshot-menu.png\n' | "$replay" -
level D_1UP screenshot-frog.png | "$replay" - >/dev/null
level D_20000 screenshot-axolotl.png | "$replay" - >/dev/null
printf 'boot\nset tienda[0] 1\nroom M_TIENDA_001\ntick 20\nshot docs/screenshot-shop.png\n' |
  "$replay" -
