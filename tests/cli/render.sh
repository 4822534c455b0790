#!/usr/bin/env bash
# ulvo-cli render: many inputs in one run (each failure named, the others
# written, status 1), usage errors (one line, status 2), .svg and .ulv
# written without the Qt program, and outputs written whole or not at all.
source "$(dirname "$0")/lib.sh"

printf -- '-1 \r\n 3 \r\n 4 \r\n4S/8L8T\r\n' >"$work/a.ulv"
printf -- '-1 \r\n 2 \r\n 4 \r\n(8S8d8L)4T/\r\n' >"$work/b.txt"   # any other extension is read as .ulv
printf '8\r\n' >"$work/number.ulv"
printf '<score-partwise/>' >"$work/song.musicxml"
mkdir -p "$work/other" && cp "$work/a.ulv" "$work/other/a.ulv"

# One run, written by ulvo-cli itself (svg) and by the Qt program (pdf):
# the good inputs are written, every bad one is named on its own line.
for format in svg pdf; do
  mkdir -p "$work/out-$format"
  run render "$work/a.ulv" "$work/missing.ulv" "$work/b.txt" "$work/number.ulv" "$work/song.musicxml" \
    "$work/other/a.ulv" -o "$work/out-$format/" --format "$format"
  if [ "$status" -eq 1 ] && [ -s "$work/out-$format/a.$format" ] && [ -s "$work/out-$format/b.$format" ] \
    && [ "$(ls "$work/out-$format" | wc -l)" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 4 ] \
    && grep -q "missing.ulv" <<<"$err" && grep -q "number.ulv" <<<"$err" && grep -q "song.musicxml" <<<"$err" \
    && grep -q "other/a.ulv" <<<"$err"; then ok
  else fail "many inputs to $format: status $status, $(ls "$work/out-$format"), err '$err'"; fi
done
run render "$work/a.ulv" "$work/b.txt" -o "$work/out-svg" --format .SVG
if [ "$status" -eq 0 ] && [ -z "$err" ]; then ok; else fail "all inputs written: status $status, err '$err'"; fi

# Bad command lines: status 2, one line on stderr, nothing written.
bad_cases=(
  "--text 4S -o $work/page"                              # no extension
  "$work/a.ulv $work/b.txt -o $work/page.svg"            # several inputs need a folder
  "$work/a.ulv -o $work/out-svg/"                        # a folder needs --format
  "$work/a.ulv -o $work/out-svg/ --format bmp"
  "$work/a.ulv -o $work/page.svg --format pdf"
  "--text 4S -o $work/out-svg/ --format svg"
  "--text 4S --screen -o $work/page.ulv"
  "--text 4S --page 0 -o $work/page.svg"
)
for args in "${bad_cases[@]}"; do
  # shellcheck disable=SC2086
  run render $args
  if [ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ -z "$out" ] && [ ! -e "$work/page.svg" ]; then ok
  else fail "'render $args': status $status, stderr '$err'"; fi
done

# A score has one page: --page 1 writes it, --page 2 fails for that input.
run render --text 4S --page 1 -o "$work/page1.svg"
if [ "$status" -eq 0 ] && [ -s "$work/page1.svg" ]; then ok; else fail "--page 1: $status '$err'"; fi
run render --text 4S --page 2 -o "$work/page2.svg"
if [ "$status" -eq 1 ] && [ ! -e "$work/page2.svg" ]; then ok; else fail "--page 2: $status '$err'"; fi

# .svg and .ulv need no Qt: ulvo-cli alone, without ulvo-cli-render beside
# it, writes them (and says it cannot run the Qt program for a PDF).
mkdir -p "$work/alone" && cp "$cli" "$work/alone/ulvo-cli"
"$work/alone/ulvo-cli" render "$work/a.ulv" -o "$work/alone/page.svg" 2>"$work/err"
svg_status=$?
"$work/alone/ulvo-cli" render --text "(8S8d)4L/" --time 3/8 --key "#f" -o "$work/alone/typed.ulv" 2>>"$work/err"
ulv_status=$?
"$work/alone/ulvo-cli" render "$work/a.ulv" -o "$work/alone/page.pdf" 2>"$work/err.pdf"
if [ "$svg_status" -eq 0 ] && [ "$ulv_status" -eq 0 ] && grep -q '<svg' "$work/alone/page.svg" \
  && grep -q "ulvo-cli-render" "$work/err.pdf"; then ok
else fail "without the Qt program: svg $svg_status, ulv $ulv_status, '$(cat "$work/err" "$work/err.pdf")'"; fi
# The .ulv written is the score: it traces as the text it was made from.
run trace "$work/alone/typed.ulv"
typed="$out"
run trace --text "(8S8d)4L/" --time 3/8 --key "#f"
if [ -n "$typed" ] && [ "$typed" = "$out" ]; then ok; else fail ".ulv output traces differently"; fi

# A score of several pages (the page limit off): one PDF holds them all,
# pictures are STEM-N files, --page N writes that page alone; the music goes
# to MIDI and WAV, and MusicXML comes back as the same score.
pages_text=$(for k in $(seq 1 110); do printf '4S4L4T4d/'; done)
"$cli" type --no-page-limit --text "$pages_text" --save "$work/pages.ulv" --quiet -- >/dev/null
run render "$work/pages.ulv" -o "$work/pages.pdf"
if [ "$status" -eq 0 ] && [ "$(pdfinfo "$work/pages.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" = 2 ]; then ok
else fail "a PDF of two pages: status $status, $err"; fi
run render "$work/pages.ulv" -o "$work/pages.svg"
if [ "$status" -eq 0 ] && [ -s "$work/pages-1.svg" ] && [ -s "$work/pages-2.svg" ] && [ ! -e "$work/pages.svg" ]; then ok
else fail "SVG pages: status $status, $(ls "$work")"; fi
run render "$work/pages.ulv" --page 2 -o "$work/second.png"
run2=$status
run render "$work/pages.ulv" --page 3 -o "$work/third.png"
if [ "$run2" -eq 0 ] && [ -s "$work/second.png" ] && [ "$status" -ne 0 ] && [ ! -e "$work/third.png" ]; then ok
else fail "--page: $run2 then $status"; fi
run render "$work/pages.ulv" -o "$work/pages.mid"
run2=$status
run render "$work/pages.ulv" -o "$work/pages.wav"
if [ "$run2" -eq 0 ] && [ "$(head -c 4 "$work/pages.mid")" = MThd ] && [ "$status" -eq 0 ] \
  && [ "$(head -c 4 "$work/pages.wav")" = RIFF ]; then ok
else fail "MIDI and WAV: $run2, $status, $err"; fi
run render "$work/pages.ulv" -o "$work/pages.musicxml"
run render "$work/pages.musicxml" -o "$work/back.ulv"
if [ "$status" -eq 0 ] && [ "$(tail -n +6 "$work/back.ulv" | head -1)" = "$(tail -n +6 "$work/pages.ulv" | head -1)" ]; then ok
else fail "MusicXML there and back: status $status, $err"; fi

# A write that fails keeps the old file and makes the status non-zero: a
# target in a folder without room. A small tmpfs is filled up (skipped where
# mounting is refused).
full_disk() {
  local dir="$work/full" format="$1"
  mkdir -p "$dir"
  mount -t tmpfs -o size=64k tmpfs "$dir" 2>/dev/null || return 77
  printf 'the old page' >"$dir/page.$format"
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
  "$cli" render "$work/a.ulv" -o "$dir/page.$format" 2>"$work/err.full"
  local status=$?
  local kept
  kept=$(cat "$dir/page.$format")
  local files
  files=$(ls -A "$dir" | wc -l)
  umount "$dir"
  [ "$status" -eq 1 ] && [ "$kept" = "the old page" ] && [ "$files" -eq 2 ] && grep -q "page.$format" "$work/err.full"
}
export -f full_disk
export cli work
for format in svg pdf; do
  if [ "$(id -u)" -eq 0 ]; then namespace=(unshare -m); else namespace=(unshare -rm); fi
  "${namespace[@]}" bash -c "full_disk $format" 2>/dev/null
  result=$?
  if [ "$result" -eq 0 ]; then ok
  elif [ "$result" -eq 77 ] || ! "${namespace[@]}" true 2>/dev/null; then echo "SKIP: full disk ($format): cannot mount a tmpfs here"
  else fail "full disk ($format): status $result, '$(cat "$work/err.full" 2>/dev/null)'"; fi
done

finish
