#!/usr/bin/env bash
# Memory of the programs with a full page: the editor's resident set a few
# seconds after it opened the page (under a virtual display), and the most
# ulvo-cli trace holds. Run after bench/run.sh has built build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
editor=${ULVO_EDITOR:-build-bench/ulvo}
for score in bench/scores/dense.ulv bench/scores/quarters.ulv bench/scores/brackets.ulv; do
  trace_kb=$(/usr/bin/time -f %M build-bench/ulvo-cli trace "$score" 2>&1 >/dev/null | tail -1)
  xvfb-run -a "$editor" "$score" >/dev/null 2>&1 &
  runner=$!
  sleep 10  # the splash shows for five seconds, then the page opens
  editor_kb=
  for pid in $(pgrep -P "$runner"); do
    if grep -q '^Name:[[:space:]]*ulvo$' "/proc/$pid/status" 2>/dev/null; then
      editor_kb=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status)
      kill "$pid"
    fi
  done
  wait "$runner" 2>/dev/null || true
  echo "$(basename "$score"): editor resident ${editor_kb:-?} kB, ulvo-cli trace at most ${trace_kb} kB"
done
