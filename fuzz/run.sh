#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given
# number of seconds (default 60) on its seed corpus:  fuzz/run.sh 600 [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_document_fuzz draw_score_fuzz editing_fuzz)
ULVO_EXTRA_PACKAGES="clang libclang-rt-14-dev" ULVO_BUILD_DIR=build-fuzz \
  ULVO_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DULVO_FUZZ=ON -DULVO_BUILD_QT=OFF -DULVO_BUILD_BENCH=OFF" \
  scripts/setup.sh
for target in "${targets[@]}"; do
  corpus="fuzz/corpus/${target%_fuzz}"
  work="build-fuzz/corpus-${target%_fuzz}"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  build-fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
    -artifact_prefix=build-fuzz/"$target"- "$work" "$corpus" 2>&1 | grep -E "stat::|Done|ERROR|SUMMARY|cov:.*DONE" || true
done
