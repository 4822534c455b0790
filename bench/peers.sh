#!/usr/bin/env bash
# The same melody, twelve lines of beamed eighths (53 bars of 4/4, a full
# page), written as an SVG page by abcm2ps and by `ulvo-cli render -o x.svg`,
# each as a whole process, the way users compare them: the two run in turn
# (interleaved, the order swapped every round), then the medians of wall time
# and their ratio. Installs Debian's abcm2ps when it is missing.
#
#   bench/peers.sh [ROUNDS]      (default 41; ULVO_CLI=path, default build-bench/ulvo-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-41}
cli=${ULVO_CLI:-build-bench/ulvo-cli}

if ! command -v abcm2ps >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends abcm2ps >/dev/null
fi
if [ ! -x "$cli" ]; then
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-bench --target ulvo-cli -j"$(nproc)" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Four bars, each G A B c d c B A or e d c B A B c d, over and over: in Ulvo
# the flagged notes of a bar beam together, in ABC the notes of a word.
ulvo_bars=("8S8L8T8d8r8d8T8L/" "8S8L8T8d8r8d8T8L/" "8m8r8d8T8L8T8d8r/" "8m8r8d8T8L8T8d8r/")
abc_bars=("GABc dcBA|" "GABc dcBA|" "edcB ABcd|" "edcB ABcd|")
text=""
for bar in $(seq 0 52); do text+=${ulvo_bars[$((bar % 4))]}; done
printf -- '-1 \r\n 4 \r\n 4 \r\n%s\r\n' "$text" >"$work/melody.ulv"
{
  printf 'X:1\nM:4/4\nL:1/8\nK:C\n'
  bar=0
  for line in $(seq 1 12); do  # five lines of five bars, seven of four
    count=4
    if [ "$line" -le 5 ]; then count=5; fi
    for _ in $(seq 1 "$count"); do printf '%s' "${abc_bars[$((bar % 4))]}"; bar=$((bar + 1)); done
    printf '\n'
  done
} >"$work/melody.abc"

abc() { abcm2ps -q -g -O "$work/abc.svg" "$work/melody.abc" >/dev/null 2>&1; }
ulvo() { "$cli" render "$work/melody.ulv" -o "$work/ulvo.svg" >/dev/null 2>&1; }

# Milliseconds one run of a command takes.
elapsed() {
  local start=$EPOCHREALTIME
  "$@"
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

abc && ulvo  # warm the caches once, and stop here if either fails
[ -s "$work/ulvo.svg" ] && ls "$work"/abc*.svg >/dev/null
: >"$work/abc.ms"
: >"$work/ulvo.ms"
for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) -eq 0 ]; then
    elapsed abc >>"$work/abc.ms"
    elapsed ulvo >>"$work/ulvo.ms"
  else
    elapsed ulvo >>"$work/ulvo.ms"
    elapsed abc >>"$work/abc.ms"
  fi
done
abc_ms=$(median <"$work/abc.ms")
ulvo_ms=$(median <"$work/ulvo.ms")
echo "one page of 12 lines of beamed eighths to SVG, $rounds interleaved rounds (median wall time):"
echo "  abcm2ps $(abcm2ps -V 2>&1 | head -1 | awk '{print $1}' | sed 's/abcm2ps-//'): $abc_ms ms"
echo "  ulvo-cli render: $ulvo_ms ms"
awk -v u="$ulvo_ms" -v a="$abc_ms" 'BEGIN { printf "  ratio ulvo-cli / abcm2ps: %.2f (budget: at most 0.5)\n", u / a }'
