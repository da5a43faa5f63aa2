#!/usr/bin/env bash
# Runs the Secret Service tests (SecretServiceSession.*) of TEST_BINARY
# inside a private session bus (dbus-run-session) with a gnome-keyring
# unlocked by a test password, its files in a scratch home, so that the
# desktop's own keyring is never reached.
#   KeyringSession.sh TEST_BINARY SCRATCH_DIR
# Exits 77 (skipped) with a message when dbus-run-session or
# gnome-keyring-daemon is not installed (scripts/deps installs both).
set -euo pipefail
binary="$1"
scratch="$2"
for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/deps installs dbus-daemon and gnome-keyring)"
    exit 77
  fi
done
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/runtime"
unset DBUS_SESSION_BUS_ADDRESS
# Inside the bus: the keyring starts unlocked with the test password read
# from standard input, the tests run, and the keyring daemon (found by the
# name it owns on this bus) is stopped before the bus goes.
# shellcheck disable=SC2016
exec dbus-run-session -- bash -c '
  set -euo pipefail
  printf "%s" "velmora-test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  status=0
  VELMORA_KEYRING_SESSION=1 "$1" --gtest_filter="SecretServiceSession.*" || status=$?
  pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        awk "/uint32/ { print \$2 }" || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  exit "$status"
' keyring-session "$binary" 2> >(grep -v "Failed to set fd limit" >&2)
