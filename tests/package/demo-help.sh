#!/usr/bin/env bash
# The installed demo's help lookup: the program (unpacked from its package, its help file in
# ../share/zelmora beside its folder and none beside it) in an X server of its own; F1 must open
# the help window, titled from the help file, not the message that no help file was found.
set -euo pipefail
program=$1

. "$(dirname "$0")/../e2e/x-server.sh"
start_x_server demo-help xdotool

"$program" &
app=$!
window=$(timeout 40 xdotool search --sync --onlyvisible --name '^Формула$' | head -n 1)
[ -n "$window" ] || { echo "demo-help: the dialog did not appear"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key --window "$window" F1
help=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelmora — справка$' | head -n 1) || true
if [ -z "$help" ]; then
  echo "demo-help: F1 opened no help window; the windows shown:"
  for id in $(xdotool search --onlyvisible --name '.*'); do xdotool getwindowname "$id"; done
  exit 1
fi
echo "demo-help: the help window opened"
