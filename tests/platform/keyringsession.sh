#!/bin/sh
# Runs a command in a D-Bus session of its own with an unlocked keyring (gnome-keyring), HOME and
# the XDG folders in a fresh folder that goes with the run, so no one's own keyring is touched.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/brindle-keyring-XXXXXX") || exit 1
mkdir -m 700 "$home/run" || exit 1
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/run" BRINDLE_KEYRING_SESSION=1
# qtkeychain chooses its back end by the desktop: no desktop here, so the Secret Service.
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION
dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 1
exec "$@"' sh "$@"
status=$?
rm -rf "$home"
exit $status
