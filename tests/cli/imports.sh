#!/usr/bin/env bash
# ulvo-cli render with hostile imports among good inputs: each is refused
# alone with its name and reason, the others are written, status 1.
source "$(dirname "$0")/lib.sh"

printf -- '-1 \r\n 3 \r\n 4 \r\n4S/8L8T\r\n' >"$work/a.ulv"
cp "$work/a.ulv" "$work/z.ulv"
xml() { printf '<?xml version="1.0"?><score-partwise><part id="P1"><measure number="1">%s</measure></part></score-partwise>' "$1"; }
xml '<note><rest/><duration>2000000000</duration></note>' >"$work/untyped.musicxml"
printf 'Kod\tNota53\tPay\tPayda\n9\tLa4\t2147483647\t1\n' >"$work/pay.mu2"
printf 'Kod\tNota53\tPay\tPayda\n9\tLa4\t400000\t1\n' >"$work/slow.mu2"

mkdir -p "$work/o"
run render "$work/a.ulv" "$work/untyped.musicxml" "$work/pay.mu2" "$work/slow.mu2" "$work/z.ulv" -o "$work/o/" --format svg
if [ "$status" -eq 1 ] && [ -s "$work/o/a.svg" ] && [ -s "$work/o/z.svg" ] && [ "$(ls "$work/o" | wc -l)" -eq 2 ] \
  && [ "$(wc -l <"$work/err")" -eq 3 ] && grep -q "untyped.musicxml.*sığmıyor" <<<"$err" \
  && grep -q "pay.mu2.*sığmıyor" <<<"$err" && grep -q "slow.mu2.*sığmıyor" <<<"$err"; then ok
else fail "hostile imports in a batch: status $status, $(ls "$work/o"), err '$err'"; fi

finish
