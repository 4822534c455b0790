#!/usr/bin/env bash
# The desktop program's command line answers --help and --version before it
# needs a display, and refuses what it cannot use with one line and status 2.
source "$(dirname "$0")/lib.sh"
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$cli" "$@" >"$work/out" 2>"$work/err"; status=$?; out=$(cat "$work/out"); err=$(cat "$work/err"); }

nodisplay --help
if [ "$status" -eq 0 ] && [[ "$out" == Kullanım:* ]] && [ -z "$err" ]; then ok; else fail "--help: $status '$err'"; fi
nodisplay lied.ulv --version
if [ "$status" -eq 0 ] && [ "$out" = "ulvo 1.0" ]; then ok; else fail "--version: $status '$out'"; fi
for args in "-bogus" "a.ulv b.ulv" "-platform"; do
  # shellcheck disable=SC2086
  nodisplay $args
  if [ "$status" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [ -z "$out" ]; then ok
  else fail "'$args': status $status, '$err'"; fi
done
# After "--" a name that looks like an option is a file: the program goes on
# to look for a display.
nodisplay -- --help
if [ "$status" -eq 1 ] && [[ "$err" == *"no display"* ]]; then ok; else fail "-- --help: $status '$err'"; fi

finish
