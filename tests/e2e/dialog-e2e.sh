#!/usr/bin/env bash
# Starts the demo program in an X server of its own, types into it with real key events, takes a
# screenshot, and presses Enter: first while the formula is incomplete (the dialog must stay,
# the fault underlined in the edit), then after completing it (the program must end with 0).
# The captions are those of the demo's language (ZELMORA_LANGUAGE, as the demo reads it): the
# dialog's and, opened with F1, the help window's.
set -euo pipefail
program=$1
shot=$2
case "${ZELMORA_LANGUAGE:-ru}" in
ru) caption='Формула' help_caption='Zelmora — справка' ;;
en) caption='Formula' help_caption='Zelmora — help' ;;
*) echo "dialog-e2e: no captions for ZELMORA_LANGUAGE=$ZELMORA_LANGUAGE"; exit 1 ;;
esac

. "$(dirname "$0")/x-server.sh"
start_x_server dialog-e2e xdotool import convert identify

"$program" &
app=$!

# Waits are generous and polled, not slept: a program under the sanitizers on a machine busy
# with other tests starts, paints and ends seconds late.
window=$(timeout 40 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) || true
[ -n "$window" ] || { echo "dialog-e2e: no dialog \"$caption\" appeared"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.3

# F1 opens the help in the dialog's language; Esc closes it.
xdotool key F1
help=$(timeout 40 xdotool search --sync --onlyvisible --name "^$help_caption\$" | head -n 1) || true
[ -n "$help" ] || { echo "dialog-e2e: no help window \"$help_caption\" appeared"; exit 1; }
xdotool windowfocus --sync "$help"
xdotool key Escape
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "^$help_caption\$" >/dev/null || break
  sleep 0.1
done
! xdotool search --onlyvisible --name "^$help_caption\$" >/dev/null ||
  { echo "dialog-e2e: Esc did not close the help window"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.3

# "+" leaves the formula incomplete: OK is disabled and Enter must not close the dialog.
xdotool key --window "$window" End
xdotool type --delay 40 '+'
xdotool key Return
sleep 0.5
kill -0 "$app" 2>/dev/null || { echo "dialog-e2e: Enter closed the dialog with OK disabled"; exit 1; }

# The fault is underlined in red in the edit itself: the band of the edit (3 to 23 pixels below
# the top of the bottom panel, which is the window's last 56 rows) holds red pixels; the red
# frame round the formula lies above it.
# Looked for until it is painted, for 15 s at most. The shots are taken and read in the work
# folder and only then copied beside the test, so that two runs of one build (a repeated run
# beside a full one) never read each other's.
fault_shot="${shot%.png}-fault.png"
red=0
for _ in $(seq 30); do
  import -window "$window" "$work/fault.png"
  height=$(identify -format '%h' "$work/fault.png")
  red=$(convert "$work/fault.png" -crop "x20+0+$((height - 53))" +repage \
          -fx '(r > 0.6 && g < 0.45 && b < 0.45) ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:)
  [ "$red" -gt 0 ] && break
  sleep 0.5
done
cp "$work/fault.png" "$fault_shot"
[ "$red" -gt 0 ] || { echo "dialog-e2e: no red underline in the edit ($fault_shot)"; exit 1; }

xdotool type --delay 40 'cos(x)'
sleep 0.5
import -window root "$work/shot.png"
xdotool key Return

status=0
timeout 30 tail --pid="$app" -f /dev/null || { echo "dialog-e2e: the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "dialog-e2e: exit code $status"; exit 1; }
[ -s "$work/shot.png" ] || { echo "dialog-e2e: no screenshot"; exit 1; }
cp "$work/shot.png" "$shot"
echo "dialog-e2e: ok, screenshot in $shot"
