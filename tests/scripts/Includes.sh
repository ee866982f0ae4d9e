#!/usr/bin/env bash
# Includes point down the house, and the system's libraries stay behind the platform.
set -u
failed=0

# refuse FOLDER PATTERN REASON
refuse() {
  [[ -d src/$1 ]] || return 0
  if grep -rnE "^#include [\"<]($2)" "src/$1"; then
    echo "^ src/$1 $3"
    failed=1
  fi
}

floors=(platform frame core game rewardgames cashout sandbox app)
for ((i = 0; i < ${#floors[@]} - 1; ++i)); do
  above=$(IFS='|' && echo "${floors[*]:i+1}")
  refuse "${floors[i]}" "($above)/" "includes a floor above it"
done
refuse sandbox '(frame|core|game|rewardgames|cashout)/' "may include only platform/"
refuse . '\.\./' "includes by a relative path"

for floor in frame core game rewardgames cashout app; do
  refuse "$floor" 'SDL|curl/|openssl/|sqlite3|re2/|pugixml|httplib|nlohmann/|zlib' "includes a library that belongs behind the platform"
done
exit $failed
