#!/usr/bin/env bash
# Test of scripts/fuzz-executions: every fuzzing process's executions are counted once, with one
# process and with jobs whose logs the controlling process copies into its own.
set -euo pipefail
count=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The final stats of one libFuzzer process, as -print_final_stats=1 writes them.
stats() {
  printf 'Done %s runs in 5 second(s)\nstat::number_of_executed_units: %s\nstat::average_exec_per_sec:     %s\n' \
    "$1" "$1" "$1"
}

expect() {
  local name=$1 want=$2 got
  got=$("$count" "$work/$name")
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: $got executions, expected $want"
    failed=1
  fi
}

mkdir "$work/one"
{ echo "INFO: Seed: 1"; stats 1200; } >"$work/one/run.log"
expect one 1200

mkdir "$work/jobs"
stats 50681 >"$work/jobs/fuzz-0.log"
stats 53221 >"$work/jobs/fuzz-1.log"
{
  echo "================== Job 0 exited with exit code 0 ============"
  cat "$work/jobs/fuzz-0.log"
  echo "================== Job 1 exited with exit code 0 ============"
  cat "$work/jobs/fuzz-1.log"
} >"$work/jobs/run.log"
expect jobs 103902

mkdir "$work/none"
echo "the fuzzer stopped before its stats" >"$work/none/run.log"
expect none 0
exit "$failed"
