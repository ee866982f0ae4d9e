#!/usr/bin/env bash
# The bake tools give the same bytes every time, and name the source that they cannot use.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo 'tap C6 C6' >"$work/a noise.sound"
tools/bake-sound "$work/a noise.sound" "$work/first.wav"
tools/bake-sound "$work/a noise.sound" "$work/second.wav"
cmp "$work/first.wav" "$work/second.wav"

echo '<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" width="40" height="30" data-slice="1 2 3 4"></svg>' >"$work/a box.svg"
tools/bake-picture "$work/a box.svg" "$work/new folder/a box"
[[ $(<"$work/new folder/a box.meta") == "40 30 1 2 3 4" ]]
# As the build bakes it, with the edges spread.
for run in first second; do tools/bake-picture "$work/a box.svg" "$work/$run" "$1/lumo-spread-edges"; done
[[ $(<"$work/first.meta") == "40 30 1 2 3 4 spread" ]]
cmp "$work/first.png" "$work/second.png"
[[ ! -e $work/first.drawn.png ]]

refuses() {
  local tool=$1 source=$2 reason=$3
  echo "$source" >"$work/bad"
  if "tools/$tool" "$work/bad" "$work/out.wav" 2>"$work/said" || ! grep -q "bad.*$reason" "$work/said"; then
    echo "$tool did not refuse '$source' with '$reason'" >&2
    exit 1
  fi
}
refuses bake-sound 'bell H4' 'not a note'
refuses bake-sound 'tuba C4' 'instrument'
refuses bake-sound 'beat 1' 'no notes'
refuses bake-picture '<svg width="40"></svg>' 'height'
refuses bake-picture '<svg width="40" height="30" data-slice="30 0 30 0"></svg>' 'slice'
refuses bake-picture '<svg width="40" height="30"><g></svg>' 'cannot be drawn'
