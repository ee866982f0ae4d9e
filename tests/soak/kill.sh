#!/usr/bin/env bash
# Kills lumo at random moments of real play and checks what is left each time: tests/soak/kill.sh ROUNDS [BIN]
# Every tenth round is a new player's first. Several of these can run at once; SEED repeats the moves and moments.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
rounds=${1:?how many rounds?}
bin=${2-build/release/bin}
source tests/soak/play.sh
RANDOM=${SEED:=$$}
echo "Seed $SEED"

play_on() {
  until find_window; do sleep 0.1; done
  while :; do make_a_move; done
}

links=0 boards=0
for ((round = 0; round < rounds; ++round)); do
  ((round % 10)) || rm -rf "$data"
  links_before=$(pref LINK_COUNT)

  "$bin/lumo" --data-dir "$data" --settings "$scratch/online.json" 2>"$scratch/log" &
  game=$!
  moves=$RANDOM
  (trap - EXIT && RANDOM=$moves && play_on) 2>/dev/null &
  player=$!
  # One kill in four falls into the start, where the sandbox makes its files and the sign-in is out.
  milliseconds=$((RANDOM % 4 ? 2000 + RANDOM % 10000 : RANDOM % 700))
  sleep "$((milliseconds / 1000)).$(printf %03d $((milliseconds % 1000)))"
  links_seen=$(pref LINK_COUNT)
  kill -KILL $game $player
  wait $game 2>/dev/null
  status=$?
  wait $player 2>/dev/null
  xdotool mouseup 1

  ((status == 128 + 9)) || fail "round $round: the game ended by itself, with $status"
  (($(pref LINK_COUNT) >= links_seen && links_seen >= links_before)) || fail "round $round: the store went back"
  check_stores
  ((links += $(pref LINK_COUNT) - links_before))
  [[ $(pref GAME_INFO) == 0 ]] || ((++boards))
done

start_game --settings "$scratch/online.json"
stop_game
echo "$rounds kills after $links links; $boards of them left a saved board, and each came back."
((rounds < 10 || boards > 0)) || fail "no board was ever saved"
