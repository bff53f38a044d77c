# Sourced by the scripts that drive the demo in a real X server.
#
# start_x_server <script name> <tool>...: checks that Xvfb and the tools are installed, makes
# the folder $work, starts an X server of its own (Xvfb chooses a free display and writes its
# number once it accepts clients) and exports DISPLAY and a runtime folder of its own (not the
# /tmp/runtime-root every run without one shares). At exit the program in $app and the server
# are stopped and $work removed.
start_x_server() {
  local name=$1
  shift
  for tool in Xvfb "$@"; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is missing (scripts/install-deps)"; exit 1; }
  done
  work=$(mktemp -d)
  app=""
  xvfb=""
  trap stop_x_server EXIT
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "$name: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

stop_x_server() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
