#!/usr/bin/env bash
# Imports the whole makam corpus (SymbTr: folders mu2/, MusicXML/, txt/) in
# both formats, one `ulvo-cli render` run each, and prints per format: pieces
# imported, pieces with their title, sung pieces with their lyrics, verses
# kept, bar-check findings, time per piece, notes at their exact koma beside
# the ceiling a perfect import of that format could reach, the same without
# the pieces whose table holds another version of the piece than its event
# file (the rule is printed with it), the ten pieces furthest from their
# table and the pieces with the most report lines. Not part of the test suite: the corpus stays outside the
# repository.
#
#   tools/corpus-check.sh SYMBTR_DIR [WORK_DIR]
#
# WORK_DIR keeps the imports and the messages (default: a temporary folder,
# removed at the end); ULVO_CLI names the program (default: build/ulvo-cli).
set -euo pipefail
corpus=${1:?usage: tools/corpus-check.sh SYMBTR_DIR [WORK_DIR]}
cli=${ULVO_CLI:-$(dirname "$0")/../build/ulvo-cli}
# The koma comparison (cmake --build build --target corpus_komas).
komas=${CORPUS_KOMAS:-$(dirname "$cli")/corpus_komas}
if [ -n "${2:-}" ]; then
  work=$2
  rm -rf "$work/mu2" "$work/musicxml"
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# Sung pieces, and how many verses each sings: a lyric column of the event
# file with a small letter in it (a-z: the bytes of a capital Ğ or İ are
# partly those of small letters), section names a few files write in small
# letters ("2. Hane", "ye", "Karar", the "ve" of "1. HANE ve MÜLÂZİME")
# aside.
for f in "$corpus"/mu2/*.mu2; do
  awk -F'\t' -v stem="$(basename "$f" .mu2)" '
    function sung(text) {
      gsub(/(^|[ -])(ve|i)( |$)/, " ", text)  # "1. HANE ve MÜLÂZİME", "HÂNE-i SÂNİ"
      gsub(/^ +| +$/, "", text)
      return text ~ /[a-z]/ && text !~ /^([0-9]+\. ?Hane(ye)?|ye|Karar)$/
    }
    NR > 1 && $1 + 0 < 50 && $3 != "" {
      if (sung($8)) one = 1
      if (sung($9)) two = 1
    }
    END { if (one + two > 0) print stem, one + two }' "$f"
done > "$work/sung"

check() {  # FORMAT GLOB KIND
  local format=$1 out="$work/$1"
  mkdir -p "$out"
  local inputs=("$corpus"/$2)
  local start end
  start=$(date +%s.%N)
  "$cli" render "${inputs[@]}" -o "$out/" --format ulv 2> "$work/$format.err" || true
  end=$(date +%s.%N)
  local pieces=${#inputs[@]}
  local imported titled
  imported=$(find "$out" -name '*.ulv' | wc -l)
  titled=$(grep -l -a '^Baslik=' "$out"/*.ulv 2>/dev/null | wc -l)
  local sung=0 withLyrics=0 verses=0 kept=0
  while read -r stem count; do
    sung=$((sung + 1))
    verses=$((verses + count))
    local ulv="$out/$stem.ulv"
    [ -f "$ulv" ] || continue
    local lines
    lines=$(grep -c -a '^Gufte[0-9]*=' "$ulv" || true)
    [ "$lines" -gt 0 ] && withLyrics=$((withLyrics + 1))
    kept=$((kept + (lines < count ? lines : count)))
  done < "$work/sung"
  local findings=0
  if [ "$imported" -gt 0 ]; then
    findings=$("$cli" check "$out"/*.ulv 2>/dev/null | wc -l || true)
  fi
  echo "== $format"
  echo "pieces imported:        $imported of $pieces"
  echo "pieces with their title: $titled of $pieces"
  echo "sung pieces with lyrics: $withLyrics of $sung"
  echo "verses kept:            $kept of $verses"
  echo "bar-check findings:     $findings"
  awk -v s="$start" -v e="$end" -v n="$pieces" 'BEGIN { printf "time per piece:         %.2f ms\n", (e - s) * 1000 / n }'
  if [ -x "$komas" ]; then "$komas" "$corpus" "$3" | sed 's/^/  /;1,3s/^  //;4i worst pieces by koma:'; fi
  echo "pieces with the most report lines (or refused):"
  { grep -o '^ulvo-cli: [^:]*\.\(mu2\|xml\)' "$work/$format.err" || true; } | sort | uniq -c | sort -rn |
    { head -10; cat > /dev/null; } | while read -r n _ name; do echo "  $n  $(basename "$name")"; done
}

# FORMATS (mu2, musicxml or both, the default) to check one format alone.
formats=${FORMATS:-mu2 musicxml}
case " $formats " in *" mu2 "*) check mu2 'mu2/*.mu2' mu2 ;; esac
case " $formats " in *" musicxml "*) check musicxml 'MusicXML/*.xml' xml ;; esac
