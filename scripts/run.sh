#!/usr/bin/env bash
# Sets everything up (packages, build) and starts the editor. Any arguments
# are passed on, e.g. a score to open: scripts/run.sh score.ulv
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/ulvo "$@"
