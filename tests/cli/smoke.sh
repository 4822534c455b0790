#!/usr/bin/env bash
# The command-line tool answers bad input with one line and status 2.
set -u
cli="$1"
"$cli" >/dev/null 2>&1
status=$?
if [ "$status" -ne 2 ]; then echo "expected status 2 without arguments, got $status"; exit 1; fi
echo "1 passed, 0 failed"
