# Shared by the ulvo-cli shell tests: sourced with the program as $1.
# ok/fail count the checks; run ARGS... sets status, out and err; the tests
# end with finish, which prints "N passed, N failed" and sets the exit status.
set -u
cli="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

ok() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }

run() {
  "$cli" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

has_line() { grep -qxF -- "$1" <<<"$out"; }

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
