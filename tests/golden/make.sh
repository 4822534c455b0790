#!/usr/bin/env bash
# Writes the golden traces again from the given ulvo-cli (default
# build/ulvo-cli). Only for a change that means to move the drawing: the
# traces guard every drawing call, coordinate and order.
set -euo pipefail
cd "$(dirname "$0")/../.."
cli=$(realpath "${1:-build/ulvo-cli}")
source tests/golden/cases.sh
golden_cases | while IFS='|' read -r name args; do
  # shellcheck disable=SC2086
  "$cli" $args | gzip -9n >"tests/golden/$name.trace.gz"
done
