#!/usr/bin/env bash
# Sets everything up (packages, build) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
ULVO_CMAKE_ARGS="-DULVO_WERROR=ON ${ULVO_CMAKE_ARGS:-}" scripts/setup.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
