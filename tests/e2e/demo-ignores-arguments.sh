#!/usr/bin/env bash
# The demo program reads no command line: an option Qt would abort on must leave it running,
# showing its dialog, until it is stopped here.
set -uo pipefail
program=$1
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$program" -platform nosuchplatform -style nosuchstyle \
  >/dev/null 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "demo-ignores-arguments: the program ended with status $status instead of running on"
  exit 1
fi
