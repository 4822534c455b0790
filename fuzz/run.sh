#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) into build-fuzz and runs each for the given
# number of seconds (default 60), starting from its seed corpus:
#   fuzz/run.sh 600 [read_document_fuzz draw_score_fuzz editing_fuzz import_musicxml_fuzz ...]
# The inputs it finds go to build-fuzz/corpus-NAME, a failing input to
# build-fuzz/NAME_fuzz-crash-* (replay it: build-fuzz/NAME_fuzz FILE), the
# whole output to build-fuzz/NAME_fuzz.log. Exits non-zero when a target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_document_fuzz draw_score_fuzz editing_fuzz
  import_musicxml_fuzz import_mxl_fuzz import_mu2_fuzz)
ULVO_EXTRA_PACKAGES="clang libclang-rt-14-dev" ULVO_BUILD_DIR=build-fuzz \
  ULVO_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DULVO_FUZZ=ON -DULVO_BUILD_QT=OFF -DULVO_BUILD_BENCH=OFF" \
  scripts/setup.sh
failed=()
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  corpus="fuzz/corpus/$name"
  work="build-fuzz/corpus-$name"
  log="build-fuzz/$target.log"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  status=0
  max_len=4096
  case "$target" in import_*) max_len=16384 ;; esac  # a score file of a few measures
  build-fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len" -timeout=60 \
    -artifact_prefix=build-fuzz/"$target"- "$work" "$corpus" >"$log" 2>&1 || status=$?
  grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==ERROR|SUMMARY|Test unit written" "$log" || true
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "!! $target failed (exit $status); see $log"
  fi
done
[ ${#failed[@]} -eq 0 ]
