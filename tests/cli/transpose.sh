#!/usr/bin/env bash
# ulvo-cli render --transpose N: the written notes and the key moved by N
# komas before the output is written; what the eight accidentals cannot
# spell is named with its measure, and the score is still written.
source "$(dirname "$0")/lib.sh"

tune='4S8L8T4d4r/(4m4f)+4f-4r/4d8T8L2S!'
run render --text "$tune" --key '-T,#f' --time 4/4 -o "$work/rast.ulv"
[ "$status" -eq 0 ] || fail "writing the score: $status '$err'"

# A whole tone up: Rast on La, the key rebuilt (Do and Sol sharp).
run render "$work/rast.ulv" --transpose 9 -o "$work/up.ulv"
if [ "$status" -eq 0 ] && [ -z "$err" ] && grep -q '^4L8T8d4r4m/(\*4f4s)+4s-4m/4r8d8T2L!' "$work/up.ulv"; then ok
else fail "up 9: status $status, err '$err', $(cat "$work/up.ulv")"; fi

# And back: the same file, byte for byte.
run render "$work/up.ulv" --transpose -9 -o "$work/back.ulv"
if [ "$status" -eq 0 ] && cmp -s "$work/rast.ulv" "$work/back.ulv"; then ok
else fail "there and back: status $status, err '$err'"; fi

# Two komas above Sol: no glyph spells it; the nearest is written and named.
run render --text '4S/+4S4L' --transpose 1 -o "$work/near.ulv"
if [ "$status" -eq 0 ] && [ -s "$work/near.ulv" ] && grep -q '2\. ölçü' <<<"$err" && [ "$(wc -l <"$work/err")" -eq 1 ]; then ok
else fail "unspellable: status $status, err '$err'"; fi

# Out of range: a usage error.
run render --text 4S --transpose 200 -o "$work/x.ulv"
if [ "$status" -eq 2 ] && [ ! -e "$work/x.ulv" ]; then ok; else fail "--transpose 200: $status '$err'"; fi

finish
