#!/usr/bin/env bash
# What keeps a program from starting is told in one line that names it, with a failing exit status.
set -u
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch
failed=0

# refused WORDS COMMAND...
refused() {
  local words=$1 said status
  shift
  said=$(timeout 60 "$@" 2>&1 </dev/null)
  status=$?
  if ((status != 1)) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
    echo "$* ended with $status and said, in place of one line with \"$words\": $said"
    failed=1
  fi
}

echo '{"SDKConfigSetting": ' >"$scratch/cut.json"
echo '{"NoSuchAsset": {}}' >"$scratch/unknown.json"
echo '{"SDKConfigSetting": {"serverUrl": [1]}}' >"$scratch/mistyped.json"

refused "no display" "$bin/lumo"
for program in "$bin/lumo" "$bin/lumo-drive"; do
  refused "--nonsense" "$program" --nonsense
  refused "--platform" "$program" --platform toaster
  refused "--seed" "$program" --seed many
  refused "absent.pem" "$program" --ca-file "$scratch/absent.pem"
  refused "absent.json" "$program" --settings "$scratch/absent.json"
  refused "cut.json" "$program" --settings "$scratch/cut.json"
  refused "NoSuchAsset" "$program" --settings "$scratch/unknown.json"
  refused "serverUrl" "$program" --settings "$scratch/mistyped.json"
  refused "cut.json/data" "$program" --data-dir "$scratch/cut.json/data"
done

coproc first { "$bin/lumo-drive" --data-dir "$scratch/busy" 2>/dev/null; }
echo "wait 0" >&"${first[1]}"
read -r _ <&"${first[0]}"
refused "in use" "$bin/lumo-drive" --data-dir "$scratch/busy"
exec {first[1]}>&-
wait

mkdir "$scratch/bin"
cp "$bin/lumo-drive" "$scratch/bin/"
cp -rL "$bin/../content" "$scratch/"
echo '<node><image sprite="Kit/Coin"></node>' >"$scratch/content/templates/Scene/TorvaneSDK.xml"
refused "template Scene/TorvaneSDK" "$scratch/bin/lumo-drive"
exit $failed
