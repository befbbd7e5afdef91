#!/bin/sh
# keyringsession.sh unlocked|locked <command...>
# Runs the command in a D-Bus session of its own with a keyring (gnome-keyring): unlocked, or
# locked with no one to unlock it. HOME and the XDG folders are a fresh folder that goes with the
# run, so no one's own keyring is touched. The command finds the kind in BRINDLE_KEYRING_SESSION.
set -u
case ${1:-} in
unlocked) start='printf pw | gnome-keyring-daemon --unlock --components=secrets' ;;
locked) start='gnome-keyring-daemon --start --components=secrets' ;;
*) echo "usage: $0 unlocked|locked <command...>" >&2; exit 2 ;;
esac
export BRINDLE_KEYRING_SESSION="$1"
shift
home=$(mktemp -d "${TMPDIR:-/tmp}/brindle-keyring-XXXXXX") || exit 1
mkdir -m 700 "$home/run" || exit 1
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/run"
# qtkeychain chooses its back end by the desktop: no desktop here, so the Secret Service; and no
# display, so the keyring's unlock prompt cannot show.
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION
unset DISPLAY WAYLAND_DISPLAY
# The daemon goes on setting up after it returns: the command starts (within ten seconds) once
# the daemon owns the Secret Service's name on the bus and, unlocked, has made its login keyring;
# a command that came first would have the bus start a second, locked daemon.
ready='dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"'
[ "$BRINDLE_KEYRING_SESSION" = unlocked ] && ready="$ready"' && [ -s "$XDG_DATA_HOME/keyrings/login.keyring" ]'
dbus-run-session -- sh -c "$start"' >/dev/null || exit 1
n=0; until '"$ready"' || [ $n -ge 100 ]; do sleep 0.1; n=$((n+1)); done
exec "$@"' sh "$@"
status=$?
rm -rf "$home"
exit $status
