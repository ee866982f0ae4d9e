# For scripts that play `lumo` in a real window. Source it with the folder of the programs in $bin.
# It starts a display of its own, and ends it and the game with the script.
scratch=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null; kill $display_server; wait 2>/dev/null; rm -rf "$scratch"' EXIT

exec 3< <(exec Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset 2>/dev/null)
display_server=$!
read -r -t 60 -u 3 display_number
export DISPLAY=:$display_number XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent
# The system's OpenGL driver keeps a few blocks to the end. Leaks of our own are found by the tests without a window.
export ASAN_OPTIONS=detect_leaks=0
data=$scratch/data

fail() {
  echo "$1" >&2
  tail -n 20 "$scratch/log" >&2
  exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds, for up to two minutes.
eventually() {
  local what=$1 end=$((SECONDS + 120))
  shift
  until "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
    ((SECONDS < end)) || fail "waited in vain for $what"
    sleep 0.1
  done
}

find_window() {
  window=$(xdotool search --onlyvisible --name '^Lumo$') && eval "$(xdotool getwindowgeometry --shell "$window")"
}

start_game() {
  "$bin/lumo" --data-dir "$data" "$@" 2>"$scratch/log" &
  game=$!
  eventually "its window" find_window
}

stop_game() {
  kill -TERM "$game"
  wait "$game" || fail "the game did not quit cleanly"
  game=
}

# drag X Y X Y ...: in design pixels.
drag() {
  local steps=(mousemove --window "$window" $(($1 * WIDTH / 750)) $(($2 * HEIGHT / 1334)) mousedown 1)
  while shift 2 && (($#)); do
    steps+=(sleep 0.03 mousemove --window "$window" $(($1 * WIDTH / 750)) $(($2 * HEIGHT / 1334)))
  done
  xdotool "${steps[@]}" sleep 0.03 mouseup 1
}

stored() {
  grep -qs "$1" "$data/prefs.json"
}
