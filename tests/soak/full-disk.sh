#!/usr/bin/env bash
# Plays lumo while its disk fills up, stays full and gets room again: tests/soak/full-disk.sh [BIN]
# The disk is a small one in memory, mounted where only this script sees it.
set -uo pipefail
[[ ${LUMO_OWN_MOUNTS-} ]] || LUMO_OWN_MOUNTS=1 exec unshare --map-root-user --mount bash "$0" "$@"
cd "$(dirname "$(readlink -f "$0")")/../.."
bin=${1-build/release/bin}
source tests/soak/play.sh

disk=build/small-disk
mkdir -p "$disk" && mount -t tmpfs -o size=16m lumo "$disk" || fail "cannot mount a disk"
data=$disk/data

start() { start_game --settings "$scratch/online.json"; }
fill_disk() { cat /dev/zero >>"$disk/ballast" 2>/dev/null; }
make_room() { rm "$disk/ballast"; }
kill_game() { kill -KILL "$game" && wait "$game" 2>/dev/null; }

play_for() {
  local end=$((SECONDS + $1))
  while ((SECONDS < end)); do make_a_move; done
  kill -0 "$game" 2>/dev/null || fail "the game ended on a full disk"
}

# board_differs_from TEXT: plays a move first.
board_differs_from() {
  make_a_move
  [[ $(pref GAME_INFO) != "$1" ]]
}

start
eventually "a board was saved" board_differs_from 0

# Quitting tidies the sandbox's ledger away, and a kill leaves its log behind: the next start differs.
for ending in stop_game kill_game stop_game; do
  echo "Full disk, then $ending"
  fill_disk
  play_for 8
  grep -q 'Cannot save' "$scratch/log" || fail "nothing was said of the full disk"
  $ending
  fill_disk
  check_stores
  start
done

echo "Room again"
play_for 4
board=$(pref GAME_INFO)
make_room
eventually "saving went on" board_differs_from "$board"
stop_game
check_stores

echo "A first start on a full disk"
rm -rf "$data"
fill_disk
timeout 30 "$bin/lumo" --data-dir "$data" 2>"$scratch/log"
(($? == 1)) && grep -q 'No space' "$scratch/log" || fail "a first start without room was not refused"
make_room
start
eventually "a board was saved" board_differs_from 0
stop_game
check_stores
echo "It always started again with what it had saved."
