#!/usr/bin/env bash
# ulvo-cli type: keys typed into a new or opened score, the calls and beeps of
# every key, the state they leave, saving, and bad input.
source "$(dirname "$0")/lib.sh"
# The lines after "key K" up to the next key line (or the final state).
after_key() { awk -v k="key $1" '$0 == k {on = 1; next} /^key |^close$|^text "/ {on = 0} on' <<<"$out"; }
state() { tail -n 5 <<<"$out"; }

# A new document: notes take the current value, a digit changes it.
run type -- S 8 L
if [ "$status" -eq 0 ] && [ -z "$err" ] && [ "$(head -n 1 <<<"$out")" = clear ] \
  && [ "$(state)" = $'text "8S8L"\ncursor 4\nduration 8\nmodified 1\ncaret 1680 2400' ]; then ok
else fail "new document: status $status, err '$err', state '$(state)'"; fi

# An arrow draws only the caret: erased at the old place, drawn at the new.
run type --text "4S4L" --cursor 4 -- Left
if [ "$(after_key Left)" = $'line 1860 1080 1860 2400 1 250 notxor\nline 1620 1080 1620 2400 1 250 notxor' ] \
  && has_line "cursor 2" && has_line "modified 0"; then ok
else fail "Left: '$(after_key Left)'"; fi

# A refused key beeps and draws nothing; a blank is a blank slot.
run type --text "4S/" --cursor 3 -- . " "
if [ "$(after_key .)" = beep ] && has_line 'text "4S/@"'; then ok; else fail "refused dot, blank"; fi

# Several characters in one key; UTF-8 in a bracket text; undo and redo.
run type -- "[" "şx" '"' Undo Redo
if has_line 'text "[şx\""' && has_line "cursor 3"; then ok; else fail "bracket text: $(state)"; fi
run type -- S L Undo Undo Redo
if has_line 'text "4S"' && has_line "cursor 2"; then ok; else fail "undo/redo: $(state)"; fi

# --quiet writes only the state the keys leave, the same as without it.
run type --text "4S" --cursor 2 -- L 8 T Backspace Left
loud=$(state)
run type --quiet --text "4S" --cursor 2 -- L 8 T Backspace Left
if [ "$status" -eq 0 ] && [ "$out" = "$loud" ]; then ok; else fail "--quiet: '$out'"; fi
run type --quiet -- S Escape L
if [ "$out" = $'close\ntext "4S"\ncursor 2\nduration 4\nmodified 1\ncaret 1440 2400' ]; then ok
else fail "--quiet with Escape: '$out'"; fi

# The signatures of a new document come from the options.
run type --key "#f" --time 3/4 -- S
if has_line 'text 1380 1500 11 " 3"' && has_line "caret 1680 2400"; then ok; else fail "new document signatures"; fi

# Escape asks to close and ends the run; later keys are not typed.
run type --text "4S" --cursor 2 -- Escape L
if [ "$(after_key Escape)" = "" ] && has_line close && has_line 'text "4S"' && ! has_line "key L"; then ok
else fail "Escape"; fi

# A file is opened, typed into and saved; the saved file reads back.
printf -- '-1 \r\n 3 \r\n 4 \r\n4S/\r\n' >"$work/in.ulv"
run type "$work/in.ulv" --cursor 3 --save "$work/out.ulv" -- L
if [ "$status" -eq 0 ] && [ "$(od -An -c "$work/out.ulv" | tr -s ' ')" = "$(printf -- '-1 \r\n 3 \r\n 4 \r\n4S/4L\r\n' | od -An -c | tr -s ' ')" ]; then ok
else fail "open, type, save: status $status, err '$err'"; fi
run type "$work/out.ulv" -- Right Right Right
if has_line "cursor 5" && has_line 'text 1140 1500 11 " 3"'; then ok; else fail "saved file reads back"; fi

# A failed save says why and ends with status 1.
run type --text "4S" --save "$work/no/such/folder/x.ulv" -- L
if [ "$status" -eq 1 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ]; then ok
else fail "failed save: status $status, err '$err'"; fi

# The piece's values: written after the score text in their order, Windows-1254;
# an opened file keeps its own, and an option that changes one marks the score
# modified.
run type --title "Aldanma Dünyanın" --makam Uşşak --tempo 120 --no-page-limit --lyrics "Al-dan-ma" \
  --lyrics3 "üç" --composer "Hacı Arif Bey" --save "$work/piece.ulv" -- S
if [ "$status" -eq 0 ] && [ "$(od -An -c "$work/piece.ulv" | tr -s ' ')" = "$(printf -- '-1 \r\n 4 \r\n 4 \r\n4S\r\nUlvo-Ek 1\r\nBaslik=Aldanma D\374nyan\375n\r\nBesteci=Hac\375 Arif Bey\r\nMakam=U\376\376ak\r\nTempo=120\r\nSayfa=serbest\r\nGufte=Al-dan-ma\r\nGufte3=\374\347\r\n' | od -An -c | tr -s ' ')" ]; then ok
else fail "piece values saved: status $status, err '$err'"; fi
run type "$work/piece.ulv" --cursor 2 --save "$work/same.ulv" -- Left
if has_line "modified 0" && cmp -s "$work/piece.ulv" "$work/same.ulv"; then ok; else fail "opened values kept"; fi
run type "$work/piece.ulv" --usul Aksak --tempo 80 --save "$work/more.ulv" -- Left
if has_line "modified 1" && grep -q $'^Usul=Aksak\r$' "$work/more.ulv" && ! grep -q Tempo "$work/more.ulv" \
  && [ "$(grep -c = "$work/more.ulv")" -eq 7 ]; then ok
else fail "an option changes one value: $(cat "$work/more.ulv")"; fi
printf -- '-1 \r\n 4 \r\n 4 \r\n4S\r\nUlvo-Ek 1\r\nTempo=500\r\n' >"$work/bad-block.ulv"
run type "$work/bad-block.ulv" -- S
if [ "$status" -eq 2 ] && grep -q "6. satır" <<<"$err"; then ok; else fail "wrong block: status $status, err '$err'"; fi
for args in "--tempo 19" "--tempo x" "--title ♪" "--no-page-limit=1" "--form a --form b"; do
  # shellcheck disable=SC2086
  run type $args -- S
  if [ "$status" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ]; then ok
  else fail "bad piece option '$args': status $status, err '$err'"; fi
done

# Bad input: one line on stderr, status 2.
for args in "--text 4S4L --cursor 1 -- Left" "--text 4S --cursor 9 -- Left" "--bogus -- S" \
  "--text 4S $work/in.ulv -- S" "$work/missing.ulv -- S"; do
  # shellcheck disable=SC2086
  run type $args
  if [ "$status" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ]; then ok
  else fail "bad input '$args': status $status, err '$err'"; fi
done
run type --text 4S -- ""
if [ "$status" -eq 2 ] && [ -n "$err" ]; then ok; else fail "empty key: status $status"; fi

finish
