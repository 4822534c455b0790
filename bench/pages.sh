#!/usr/bin/env bash
# A hundred files of one full page each (the three scores of bench/scores in
# turn) written in one run of `ulvo-cli render DIR/*.ulv -o OUT/ --format EXT`
# to PDF, SVG and PNG (150 DPI): the kinds run in turn for ROUNDS rounds, and
# the median wall time of a run is given per page, with its CPU time.
#
#   bench/pages.sh [ROUNDS]      (default 5; ULVO_CLI=path, default build-bench/ulvo-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
cli=${ULVO_CLI:-build-bench/ulvo-cli}
if [ ! -x "$cli" ]; then
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-bench --target ulvo-cli -j"$(nproc)" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"
scores=(dense quarters brackets)
for n in $(seq -w 1 100); do cp "bench/scores/${scores[$((10#$n % 3))]}.ulv" "$work/in/page$n.ulv"; done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

formats=(pdf svg png)
for format in "${formats[@]}"; do : >"$work/$format.ms"; : >"$work/$format.cpu"; done
for _ in $(seq 1 "$rounds"); do
  for format in "${formats[@]}"; do
    rm -rf "$work/out" && mkdir "$work/out"
    start=$EPOCHREALTIME
    /usr/bin/time -f "%U %S" -o "$work/cpu" "$cli" render "$work"/in/*.ulv -o "$work/out/" --format "$format" --dpi 150
    end=$EPOCHREALTIME
    [ "$(ls "$work/out" | wc -l)" -eq 100 ]
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 / 100 }' >>"$work/$format.ms"
    awk '{ printf "%.3f\n", ($1 + $2) * 1000 / 100 }' "$work/cpu" >>"$work/$format.cpu"
  done
done
echo "100 one-page files in one run, $rounds rounds (median wall time per page, CPU time in brackets):"
for format in "${formats[@]}"; do
  echo "  $format: $(median <"$work/$format.ms") ms ($(median <"$work/$format.cpu"))"
done
echo "  (budgets: pdf 10 ms, svg 2 ms, png 40 ms)"
