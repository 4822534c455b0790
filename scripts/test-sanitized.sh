#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++) into build-asan and runs it. Any memory fault, leak or undefined
# behaviour ends the test it happens in with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --packages-only
build_dir="${ULVO_ASAN_BUILD_DIR:-build-asan}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DULVO_SANITIZE=ON -DULVO_WERROR=ON -DULVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The window-manager test drives Qt's xcb platform on a virtual screen: it
# checks window geometry (the normal run covers it), and under the strict
# string checks libxkbcommon-x11 reads past a buffer libxcb hands it when the
# connection opens, which is not this program's memory.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E '^app_window_manager$'
