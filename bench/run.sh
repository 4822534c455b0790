#!/usr/bin/env bash
# Builds the benchmarks (RelWithDebInfo, into build-bench/) and runs them:
# five repetitions of each, medians and spread; then the memory figures, a
# hundred pages in one run of ulvo-cli render (bench/pages.sh) and the SVG
# page beside abcm2ps (bench/peers.sh). Arguments go to ulvo_bench, e.g.
# --benchmark_filter=PageOnScreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench --target ulvo_bench ulvo-cli ulvo -j"$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
QT_QPA_PLATFORM=offscreen build-bench/ulvo_bench "$@"
bench/memory.sh
bench/pages.sh
bench/peers.sh
