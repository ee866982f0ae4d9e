#!/usr/bin/env bash
# lumo in a real window on a small display and without a sound device: it takes the pointer and quits cleanly.
set -u
bin=$1
source tests/support/window.sh

play_tutorial() {
  drag 316 588 433 588
  stored '"PLAY_GUIDE": 1'
}

# With no server to reach, no reward window opens over the tutorial.
echo '{"SDKConfigSetting": {"serverUrl": "https://127.0.0.1:1"}}' >"$scratch/offline.json"
start_game --settings "$scratch/offline.json"
((HEIGHT <= 768)) || fail "the window is $HEIGHT pixels high"
eventually "the tutorial was played" play_tutorial
stop_game
stored '"GamePlayTime"' || fail "the game got no quit notice"
[[ $(grep -ci 'no sound' "$scratch/log") == 1 ]] || fail "the missing sound device was not told once"
stored '"HAS_SIGN_DAYS"' && fail "it signed in without a server"

# Left to itself it signs in at the server inside the process, over HTTPS; only then are the signed days stored.
start_game
eventually "the sign-in" stored '"HAS_SIGN_DAYS"'
stop_game
