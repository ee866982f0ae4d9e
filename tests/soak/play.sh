# For the soak scripts: random play of `lumo` in a real window, and the check of what it leaves in its data folder.
# Source it with the folder of the programs in $bin.
source tests/support/window.sh
export SDL_AUDIODRIVER=dummy
queues=(UserEventFile.txt UserKeyEventFile.txt UserInfoFile.txt)

# A stray tap on a link must not open a browser.
mkdir "$scratch/path"
ln -s /bin/true "$scratch/path/xdg-open"
PATH=$scratch/path:$PATH

# Without the greetings, more of the play is on the board.
echo '{"SDKConfigSetting": {"appReview": false, "novice": false, "threeDay": false}}' >"$scratch/online.json"
jq '.SDKConfigSetting.serverUrl = "https://127.0.0.1:1"' "$scratch/online.json" >"$scratch/offline.json"

# pref KEY [FOLDER]: the stored value; 0 when there is none.
pref() {
  jq -r --arg key "$1" '.[$key] // 0' "${2-$data}/prefs.json" 2>/dev/null || echo 0
}

tap() {
  drag "$1" "$2"
}

# Links two dots that are equal on the saved board; on a board that has not been saved yet, any two.
link_dots() {
  local pairs
  mapfile -t pairs < <(pref GAME_INFO | jq -r '
    (if . == 0 then [range(5) as $x | range(5) | {$x, y: .}] else flatten end) as $cells
    | $cells[] as $a | $cells[] | select(.pow == $a.pow and ((.x - $a.x | fabs) + (.y - $a.y | fabs)) == 1)
    | [$a, .] | map(141 + 117 * .y, 845 - 117 * .x) | join(" ")')
  ((${#pairs[@]})) || return 0
  drag ${pairs[RANDOM % ${#pairs[@]}]}
}

# Closes the calendar and continues the saved game, where those two are up.
pass_greetings() {
  tap 648 270
  tap 375 823
}

# One move of a player who does not look: mostly links, else a setting or whatever button lies low in the middle.
make_a_move() {
  case $((RANDOM % 12)) in
    0) tap 690 70 && sleep 0.4 && tap 560 $((539 + RANDOM % 2 * 130)) && tap 660 380 ;;
    1) tap 375 $((950 + RANDOM % 200)) ;;
    2 | 3 | 4) pass_greetings && { stored '"PLAY_GUIDE": 1' || drag 316 588 433 588; } ;;
    *) link_dots && sleep 0.$((RANDOM % 10)) ;;
  esac
}

# queued_ids FOLDER: of the records in all queues. For an address with a port the key comes from the empty text.
queued_ids() {
  local digest queue
  digest=$(printf '' | md5sum | od -An -tx1 -N32 | tr -d ' \n')
  for queue in "${queues[@]}"; do
    [[ ! -e $1/$queue ]] || openssl enc -d -aes-128-cbc -a -A -K "${digest:0:32}" -iv "${digest:32}" <"$1/$queue" |
      jq -r '.[].id' || echo "unreadable $queue"
  done | sort
}

# Starts the app on a copy of the data folder, without a network so that nothing leaves the queues.
# It must show the saved board, keep the settings and the queued records, and set no store aside.
check_stores() {
  [[ -d $data ]] || return 0
  local copy=$scratch/copy answers key saved shown
  rm -rf "$copy" && cp -r "$data" "$copy"
  date +%s000 >"$copy/driver-clock"
  answers=$(printf '%s\n' 'wait 40' 'tap m_continueBtn' 'wait 4' 'tree Board/dots' |
    "$bin/lumo-drive" --data-dir "$copy" --settings "$scratch/offline.json" 2>>"$scratch/log") ||
    fail "the app did not start on what was left"

  saved=$(pref GAME_INFO | jq -c 'arrays | flatten | map(.pow | exp2 | tostring)')
  shown=$(jq -c '.nodes // empty | map(select(.text)) | sort_by(-.rect[1], .rect[0]) | map(.text)' <<<"$answers")
  [[ -z $saved || $shown == "$saved" ]] || fail "the saved board is $saved, but it shows $shown"
  for key in KRP_AUDIO_MUTE KRP_VIBRATE_MUTE LINK_COUNT; do
    [[ $(pref $key) == "$(pref $key "$copy")" ]] || fail "$key was lost"
  done
  [[ -z $(comm -23 <(queued_ids "$data") <(queued_ids "$copy")) ]] || fail "queued records were lost"
  ! find "$data" "$copy" -name '*.unreadable*' -o -name '*.damaged*' | grep . || fail "a store was set aside"
}
