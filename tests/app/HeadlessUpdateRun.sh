#!/usr/bin/env bash
# Headless runs on virtual time against the real stand-in on loopback: each of
# three runs from an empty storage folder must install the whole sample update
# (every published archive, the published version file) within two seconds of
# loop time, and warn about nothing on the way.
#   HeadlessUpdateRun.sh CLIENT DEVSERVER RESOURCES PUBLISHED_DIR NEWEST_SOURCE_DIR WORK
set -euo pipefail
client=$1 devserver=$2 resources=$3 published=$4 newest=$5 work=$6
rm -rf "$work"
mkdir -p "$work"

server_log="$work/devserver.log"
"$devserver" --resources "$resources" >"$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q '^devserver ready' "$server_log" && break
  kill -0 "$server" 2>/dev/null || { echo "the stand-in did not start"; cat "$server_log"; exit 1; }
  sleep 0.1
done
read -r game list http < <(sed -n 's/^devserver ready game=\([0-9]*\) list=\([0-9]*\) http=\([0-9]*\)$/\1 \2 \3/p' "$server_log")
[ -n "${http:-}" ] || { echo "the stand-in never said it was ready"; cat "$server_log"; exit 1; }

fail=0
for run in 1 2 3; do
  storage="$work/storage-$run"
  log="$work/client-$run.log"
  if ! "$client" --headless --seconds 2 --resources "$resources" --storage "$storage" \
      --set server.gamePort="$game" --set server.serverListPort="$list" \
      --set web.updateBaseUrl="http://127.0.0.1:$http/version/velmora/v272/" \
      --set web.logBaseUrl="http://127.0.0.1:$http" --set web.accountApiBaseUrl="http://127.0.0.1:$http" \
      >"$log" 2>&1; then
    echo "run $run: the client failed"; cat "$log"; fail=1; continue
  fi
  installed="$(find "$storage" -path '*/resource/update.dat' 2>/dev/null | head -n 1 || true)"
  if [ -z "$installed" ] || ! cmp -s "$installed" "$published/update.dat"; then
    echo "run $run: the published version file was not installed"; fail=1
  fi
  root="$(dirname "${installed:-$storage/none/resource/update.dat}")/.."
  while IFS= read -r -d '' file; do
    rel="${file#"$newest"/}"
    cmp -s "$file" "$root/$rel" || { echo "run $run: $rel of the newest update is not installed"; fail=1; }
  done < <(find "$newest" -type f -print0)
  if grep -E '^\[warning\] update:|^\[error\]' "$log"; then
    echo "run $run: the update warned"; fail=1
  fi
done
# A long run (ten minutes of virtual time) on an installed storage folder
# checks the published version once, at its start, and fetches no archive.
fetches() { grep -c "update file $1 " "$server_log" || true; }
before_dat=$(fetches update.dat) before_sig=$(fetches update.dat.sig) before_zip=$(grep -c 'update file resource' "$server_log" || true)
if ! "$client" --headless --seconds 600 --resources "$resources" --storage "$work/storage-1" \
    --set server.gamePort="$game" --set server.serverListPort="$list" \
    --set web.updateBaseUrl="http://127.0.0.1:$http/version/velmora/v272/" \
    --set web.logBaseUrl="http://127.0.0.1:$http" --set web.accountApiBaseUrl="http://127.0.0.1:$http" \
    >"$work/client-long.log" 2>&1; then
  echo "the long run failed"; cat "$work/client-long.log"; fail=1
fi
dat=$(($(fetches update.dat) - before_dat)) sig=$(($(fetches update.dat.sig) - before_sig))
zip=$(($(grep -c 'update file resource' "$server_log" || true) - before_zip))
if [ "$dat" -ne 1 ] || [ "$sig" -ne 1 ] || [ "$zip" -ne 0 ]; then
  echo "the long run fetched update.dat $dat times, its signature $sig times and $zip archive files"; fail=1
fi
[ "$fail" -eq 0 ] && echo "three headless runs installed the whole sample update; a long run checked it once"
exit "$fail"
