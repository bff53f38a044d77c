#!/usr/bin/env bash
# Starts the demo program in an X server of its own with a session bus and the accessibility
# bus of its own, turns accessibility on as a screen reader does, and runs accessibility-e2e.py
# against it. Exit status 77 (a skip) only when the accessibility bus cannot start here, which
# is said loudly; a missing tool is a failure, since scripts/install-deps brings them all.
set -euo pipefail
program=$1
trees=$2
here=$(dirname "$0")

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "accessibility-e2e: at-spi-bus-launcher is missing (at-spi2-core)"; exit 1; }
for tool in Xvfb xdotool dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "accessibility-e2e: $tool is missing (scripts/install-deps)"; exit 1; }
done
# The system's Python, which python3-pyatspi is installed for.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "accessibility-e2e: $python cannot import pyatspi (python3-pyatspi)"; exit 1; }

rm -f "$trees-failure.txt"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

skip() {
  echo "accessibility-e2e: SKIPPED, NOT RUN: $1" >&2
  echo "accessibility-e2e: SKIPPED, NOT RUN: $1"
  cat "$work"/*.log 2>/dev/null || true
  exit 77
}

wait_nonempty() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# A runtime folder of our own: the accessibility bus puts its socket there (else in
# ~/.cache/at-spi, where two runs at once would meet on one bus).
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A session bus of our own: the test never talks to the user's desktop.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_nonempty "$work/bus" || skip "the session bus (dbus-daemon) did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_nonempty "$work/display" || { echo "accessibility-e2e: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

"$launcher" --launch-immediately 2>"$work/launcher.log" &
pids+=($!)
bus_ready=""
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
       >/dev/null 2>&1; then
    bus_ready=yes
    break
  fi
  sleep 0.1
done
[ -n "$bus_ready" ] || skip "the accessibility bus (at-spi-bus-launcher) did not answer"
# What a screen reader sets when it starts; the toolkit then opens its accessibility bridge.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null

"$program" 2>"$work/program.log" &
pids+=($!)

timeout 200 "$python" "$here/accessibility-e2e.py" "$trees" ||
  { status=$?; cat "$work/program.log"; exit "$status"; }
