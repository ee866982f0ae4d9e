#!/usr/bin/env bash
# Times the release build of a copy of the tree, without the compiler cache: from nothing, and after editing one view.
set -euo pipefail
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r CMakeLists.txt CMakePresets.json cmake content src tests tools "$copy"
cd "$copy"
export CCACHE_DISABLE=1

# measure WHAT BUDGET COMMAND...
measure() {
  local what=$1 budget=$2 verdict=ok elapsed user system TIMEFORMAT='%1R %0U %0S'
  shift 2
  { time "$@" >log 2>&1; } 2>times || { tail -n 30 log >&2 && exit 1; }
  read -r elapsed user system <times
  ((${elapsed//[.,]/} <= budget * 10)) || verdict=MISSED
  printf '  %-58s%9s s      at most %-6s%s\n' "$what, by the clock" "$elapsed" "$budget" "$verdict"
  printf '  %-58s%9s s\n' "  processor time" $((user + system))
}

# The budgets are for 8 cores: a larger machine lends the build only 8 of its own.
cores=$(nproc)
pin=()
if ((cores > 8)); then
  pin=(taskset -c 0-7)
  cores=8
fi

build() {
  "${pin[@]}" cmake --build --preset release -j "$cores"
}

configure_and_build() {
  cmake --preset release && build
}

echo "$cores cores of $(nproc), load $(cut -d ' ' -f 1 /proc/loadavg)."
printf '\nBuilding\n'
measure "from nothing" 300 configure_and_build
view=$(find src -name '*View.cpp' -printf '%s %p\n' | sort -n | tail -n 1 | cut -d ' ' -f 2)
echo '// Edited.' >>"$view"
measure "after editing ${view##*/}, the largest" 15 build
