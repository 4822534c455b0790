#!/usr/bin/env bash
# ulvo-cli render and trace: traces of small scores, the pages they write,
# and bad input answered with one line on stderr and status 2 (render's runs
# of many inputs and its failures: render.sh).
source "$(dirname "$0")/lib.sh"

# A trace: the note head and bar line of "4S/", then the state after the walk.
run trace --text "4S/"
if [ "$status" -eq 0 ] && has_line "circle 1500 1860 60 2 0 0" && has_line "line 1740 1500 1740 1980 1 0" \
  && [ "$(tail -n 2 <<<"$out")" = $'caret 1200 2400\nduration 4' ] && [ -z "$err" ]; then ok
else fail "trace 4S/: status $status, err '$err'"; fi

# The cursor places the caret; a key signature moves the first slot.
run trace --text "4S4L" --cursor 2
if has_line "caret 1440 2400"; then ok; else fail "trace --cursor 2"; fi
run trace --text "" --key "#f"
if has_line "caret 1440 2400"; then ok; else fail "trace --key #f"; fi
run trace --text "" --time 3/8
if has_line 'text 1140 1500 11 " 3"' && has_line 'text 1140 1740 11 " 8"'; then ok; else fail "trace --time 3/8"; fi

# UTF-8 on the command line reaches the bracket text whole.
run trace --text '[ş"4S]'
if has_line 'text 1320 1200 9 "ş"'; then ok; else fail "bracket text in UTF-8"; fi

# On the printer: printer widths and no red screen marks.
run trace --printer --text "(4S)"
if [ "$status" -eq 0 ] && has_line "circle 1500 1860 60 8 0 0" && ! grep -q ' 250' <<<"$out"; then ok
else fail "trace --printer"; fi
run trace --text "(4S)"
if grep -q ' 250' <<<"$out"; then ok; else fail "screen trace shows the red group marks"; fi

# The slope option reaches the beam pass.
run trace --text "8S8d"
fitted="$out"
run trace --fixed-slope --text "8S8d"
if [ "$fitted" != "$out" ]; then ok; else fail "--fixed-slope changes nothing"; fi

# check: one line per bar that does not add up, 1 when any, 2 for a file
# that cannot be read, 0 for good bars; a meter mark changes what a bar holds.
printf -- '-1 \r\n 4 \r\n 4 \r\n4S4S4S4S/4S4S4S4S4S/[\xa79/8"]8S8S8S8S8S8S8S8S8S/8S!\r\nUlvo-Ek 1\r\nUsul=Sofyan\r\n' >"$work/bars.ulv"
printf -- '-1 \r\n 4 \r\n 4 \r\n4S/4S4S4S4S/4S\r\n' >"$work/good.ulv"
run check "$work/good.ulv" "$work/bars.ulv"
if [ "$status" -eq 1 ] && [ "$out" = "$work/bars.ulv: ölçü 2: 5/4 var, 4/4 olmalı" ]; then ok
else fail "check: status $status, out '$out'"; fi
run check "$work/good.ulv"
if [ "$status" -eq 0 ] && [ -z "$out" ]; then ok; else fail "check of good bars: status $status"; fi
run check "$work/good.ulv" "$work/none.ulv"
if [ "$status" -eq 2 ] && grep -q "none.ulv" <<<"$err"; then ok; else fail "check of a missing file: status $status"; fi

# render --usul: the usul's strokes on the drum channel (0x99), none without it.
run render "$work/bars.ulv" --usul -o "$work/usul.mid"
with=$(od -An -tx1 -v "$work/usul.mid" | tr -d ' \n' | grep -o '99' | wc -l)
run render "$work/bars.ulv" -o "$work/plain.mid"
if [ "$status" -eq 0 ] && ! cmp -s "$work/usul.mid" "$work/plain.mid" && [ "$with" -gt 0 ]; then ok
else fail "render --usul"; fi
rm -f "$work/usul.mid" "$work/plain.mid"

# Files: the full form brings its signatures, the short form takes the
# command line's and says so in one line.
printf -- '-1 \r\n 3 \r\n 4 \r\n4S/\r\n' >"$work/full.ulv"
run trace "$work/full.ulv"
if [ "$status" -eq 0 ] && has_line 'text 1140 1500 11 " 3"' && has_line "circle 1500 1860 60 2 0 0"; then ok
else fail "full-form file: status $status, err '$err'"; fi
printf '4S\r\n' >"$work/short.ulv"
run trace --time 2/4 "$work/short.ulv"
if [ "$status" -eq 0 ] && has_line 'text 1140 1500 11 " 2"' && [ "$(wc -l <"$work/err")" -eq 1 ]; then ok
else fail "short-form file: status $status, err '$err'"; fi

# Pages by extension, checked by their first bytes.
magic() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }
for screen in "" "--screen"; do
  run render $screen --text "4S/8L8T" -o "$work/page.pdf"
  if [ "$status" -eq 0 ] && [ "$(magic "$work/page.pdf" 5)" = "255044462d" ]; then ok; else fail "render $screen pdf: $err"; fi
  run render $screen --text "4S/8L8T" -o "$work/page.svg"
  if [ "$status" -eq 0 ] && grep -q '<svg' "$work/page.svg"; then ok; else fail "render $screen svg: $err"; fi
  run render $screen --text "4S/8L8T" --dpi 60 -o "$work/page.PNG"
  if [ "$status" -eq 0 ] && [ "$(magic "$work/page.PNG" 8)" = "89504e470d0a1a0a" ]; then ok
  else fail "render $screen png: $err"; fi
  rm -f "$work"/page.*
done

# Bad input: status 2, one line on stderr, nothing on stdout, no file.
printf '8\r\n' >"$work/number.ulv"
bad_cases=(
  "render"
  "bogus"
  "trace"
  "trace --text 4S --nonsense"
  "trace --text 4S $work/full.ulv"
  "trace $work/missing.ulv"
  "trace $work/number.ulv"
  "trace --text 4S --cursor 3"
  "trace --text 4S --cursor -1"
  "trace --text 4S --time 4"
  "trace --text 4S --time 100/4"
  "trace --text 4S --key f#"
  "trace --text 4S --key #f,"
  "trace --text 4S --key #f,#f,#f,#f,#f,#f,#f,#f"
  "trace --text 4S --time"
  "render --text 4S"
  "render --text 4S -o $work/page.bmp"
  "render --text 4S -o $work/page.png --dpi 0"
)
for args in "${bad_cases[@]}"; do
  # shellcheck disable=SC2086
  run $args
  if [ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ -z "$out" ]; then ok
  else fail "'$args': status $status, stderr '$err'"; fi
done
if [ -z "$(ls "$work" | grep -v -e '\.ulv$' -e '^out$' -e '^err$')" ]; then ok; else fail "bad input wrote a file"; fi

finish
