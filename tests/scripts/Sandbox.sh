#!/bin/bash
# lumo-sandbox, spoken to with nothing but openssl and docs/protocol.md: a credit survives a kill, and a signal stops it.
set -euo pipefail
program=$1/lumo-sandbox
folder=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill -KILL "$server"; rm -rf "$folder"' EXIT

fail() { echo "$1" >&2; exit 1; }
member() { sed -E "s/.*\"$1\":\"([^\"]*)\".*/\1/"; }
hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }
digest=$(md5sum </dev/null)
cipher() { openssl enc -aes-128-cbc -K "$(hex "${digest:0:16}")" -iv "$(hex "${digest:16:16}")" -base64 -A "$@"; }
setting() { member "$1" <"$folder/settings.json"; }

start() {
    exec 3< <(exec "$program" --data-dir "$folder")
    server=$!
    read -r -t 30 -u 3 _ || fail "the server did not start"
}

post() {
    local body address
    body=$(printf %s "$2" | cipher)
    address=$(setting serverUrl)
    printf '%s\r\n' "POST $1 HTTP/1.1" "Content-Length: ${#body}" "accesstoken: ${token:-none}" \
        "Authorization: Basic $(printf %s "$(setting appKey):$(setting appSecret)" | base64 -w0)" \
        "sign: $(printf %s "$2" | md5sum | cut -c1-32)" "" | cat - <(printf %s "$body") |
        { openssl s_client -quiet -verify_return_error -CAfile "$folder/certificate.pem" \
            -connect "${address#https://}" 2>/dev/null || true; } | tail -n1 | cipher -d
}

start
token=$(post /user/login '{"android_id":"phone"}' | member access_token)
post /zhanghu/jiaoyi '{"currency":"USD","total":1.25}' >/dev/null
"$program" --data-dir "$folder" 2>/dev/null && fail "a second server took the same folder"
kill -KILL "$server"
wait "$server" 2>/dev/null || true

start
balance=$(post /zhanghu/jiaoyi '{"currency":"USD","total":1}' | member total)
[ "$balance" = 2.25 ] || fail "the balance after a kill is $balance"
kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly"
server=
