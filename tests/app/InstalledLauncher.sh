#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed launcher
# headless with fresh XDG folders, from a folder outside the source tree.
#   InstalledLauncher.sh CMAKE BUILD_DIR WORK
set -euo pipefail
cmake=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
prefix="$work/prefix"
fail() { echo "installed launcher: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "the install failed"; }
for f in bin/velmora libexec/velmora/client libexec/velmora/devserver share/velmora/sample-resources/settings.json \
         share/velmora/sample-resources/devserver/scenario.json share/applications/velmora.desktop; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done
[ -x "$prefix/bin/velmora" ] || fail "the launcher is not executable"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "the ${size}x${size} icon is $(identify -format '%w x %h' "$icon")"
done
find "$prefix/share/velmora" "$prefix/libexec" -name '*.key' | grep -q . && fail "a signing key is installed"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/deps installs desktop-file-utils)"
desktop-file-validate "$prefix/share/applications/velmora.desktop" || fail "desktop-file-validate refuses the entry"

# The installed tree as installed: nothing in it may change at run time.
listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
listing >"$work/before.txt"

log="$work/client.log"
shot="$work/login.png"
(
  cd "$work/elsewhere"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
    "$prefix/bin/velmora" --seconds 3 --log "$log" --set app.logLevel=debug --screenshot "$shot"
) >"$work/launcher.log" 2>&1 || { cat "$work/launcher.log"; tail -n 20 "$log" 2>/dev/null; fail "the launcher failed"; }

grep -q "settings: $prefix/share/velmora/sample-resources/settings.json" "$log" ||
  fail "the client did not read the installed resources: $(grep 'settings:' "$log" || true)"
grep -q 'stage: headless' "$log" || fail "the client did not run headless"
grep -q 'LoginMediator on screen' "$log" || { tail -n 20 "$log"; fail "the login screen never showed"; }
if grep -E '\[(warning|error)\] update:|\[error\]' "$log"; then fail "the client warned on its way to the login screen"; fi
[ -s "$work/state/velmora/standin/update-keys/signing.key" ] || fail "the player's update key is not in the state folder"
[ -d "$work/data/velmora" ] || fail "the client's storage is not in the data folder"
read -r w h colours < <(identify -format '%w %h %k\n' "$shot")
[ "$w x $h" = "1136 x 640" ] || fail "the login frame is $w x $h"
[ "$colours" -gt 64 ] || fail "the login frame has $colours colours: nothing drawn"

listing >"$work/after.txt"
diff -u "$work/before.txt" "$work/after.txt" || fail "the run changed the installed tree"
echo "installed launcher: the login screen after a fresh start, nothing written under the prefix"
