#!/usr/bin/env bash
# The golden traces: every case of tests/golden/cases.sh drawn again and
# compared with its stored trace, line for line; the first differing line is
# printed.
source "$(dirname "$0")/lib.sh"
cd "$(dirname "$0")/../.."
source tests/golden/cases.sh
while IFS='|' read -r name args; do
  # shellcheck disable=SC2086
  "$cli" $args >"$work/got" 2>"$work/err"
  gzip -dc "tests/golden/$name.trace.gz" >"$work/want"
  if cmp -s "$work/got" "$work/want"; then ok
  else
    first=$(cmp "$work/got" "$work/want" 2>&1 | grep -o 'line [0-9]*' | cut -d' ' -f2)
    fail "$name: first difference at line ${first:-?}"
    [ -n "$first" ] && { echo "  now:    $(sed -n "${first}p" "$work/got")"; echo "  stored: $(sed -n "${first}p" "$work/want")"; }
  fi
done < <(golden_cases)
finish
