#!/usr/bin/env bash
# Hosts on environments where no dialog can show: each host must go on (exit status 0) with the
# answer "no dialog" and one line on standard error saying why, never be ended by the toolkit.
#
# Usage: no-dialog-test.sh C_HOST CPP_HOST CORE_HOST DEMO
set -uo pipefail
c_host=$1 cpp_host=$2 core_host=$3 demo=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# run NAME WANT ENV... -- PROGRAM: PROGRAM on exactly ENV; WANT is what it prints (-5 is
# ZELMORA_ERROR_NO_DIALOG, 0 is EditFormula's false, "" the demo's nothing).
run() {
  local name=$1 want=$2
  shift 2
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  local status=0
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
      ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} \
      "${env[@]}" timeout 60 "$@" >"$work/out" 2>"$work/err" || status=$?
  local got lines
  got=$(cat "$work/out")
  lines=$(grep -c . "$work/err")
  if [ "$status" -ne 0 ] || [ "$got" != "$want" ] || [ "$lines" -ne 1 ] ||
     ! grep -q '^zelmora: cannot open the dialog: ' "$work/err"; then
    echo "FAIL $name: exit $status, printed '$got' (want '$want'), standard error:"
    cat "$work/err"
    failed=1
  fi
}

# The environments: an X display without a server, a platform that does not exist, a Wayland
# display without a compositor (in a Wayland session, and with the platform named), none.
environments=(
  "DISPLAY=:87"
  "QT_QPA_PLATFORM=nosuchplatform"
  "WAYLAND_DISPLAY=nosuch-87"
  "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nosuch-87"
  "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=nosuch-87 DISPLAY=:87"
  ""
)
for environment in "${environments[@]}"; do
  read -r -a vars <<<"$environment"
  run "C host, $environment" -5 "${vars[@]}" -- "$c_host"
  run "C++ host, $environment" 0 "${vars[@]}" -- "$cpp_host"
  run "demo, $environment" "" "${vars[@]}" -- "$demo"
done
# A host whose application is a QCoreApplication, on a platform that would start.
run "QCoreApplication host" -5 QT_QPA_PLATFORM=offscreen -- "$core_host"
exit "$failed"
