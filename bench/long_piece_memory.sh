#!/usr/bin/env bash
# Memory of the editor's window scrolled through a piece of 46 pages at
# 300 % on a screen of device pixel ratio 2 (a 3840 x 2160 virtual display at
# scale 2): the peak resident set of the process. Run after bench/run.sh has
# built build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${ULVO_BENCH:-build-bench/ulvo_bench}
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3840x2160x24" \
  "$bench" --benchmark_filter=LongPieceInTheWindow --benchmark_counters_tabular=true
