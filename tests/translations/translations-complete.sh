#!/usr/bin/env bash
# Fails, naming each text, when a translation source is not complete: a text of the dialog with
# no finished translation, or a translation of a text the dialog no longer has. lupdate rewrites
# the file it reads, so it reads a copy of each translations/zelmora_<code>.ts.
# Usage: translations-complete.sh LUPDATE SCRATCH_DIR
set -euo pipefail
lupdate=$1
scratch=$2
root="$(dirname "$0")/../.."

rm -rf "$scratch"
mkdir -p "$scratch"
status=0
for ts in "$root"/translations/zelmora_*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  LUPDATE=$lupdate "$root/scripts/update-translations" "$copy"
  # One message a record: its source and, when not finished, the state lupdate gave it.
  problems=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET

for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        state = message.find("translation").get("type")
        if state is not None:
            print("%s: %s: %s" % (state, context.findtext("name"), message.findtext("source")))
PY
)
  if [ -n "$problems" ]; then
    echo "$(basename "$ts") is not complete (run scripts/update-translations and translate):"
    echo "$problems"
    status=1
  fi
done
exit $status
