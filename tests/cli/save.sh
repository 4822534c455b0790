#!/usr/bin/env bash
# Saving with `ulvo-cli type --save` keeps what the file is when the saver is
# not its owner, may not write its folder or hits a file size limit: owner,
# group, mode and inode stay, a read-only score is refused, and a failed save
# leaves the old content. The saver runs as user 65534 through setpriv, on a
# copy of the program in a folder of its own that this user can reach
# (wherever the repository lies); the cases need root to set the files up and
# are skipped without it.
source "$(dirname "$0")/lib.sh"
old=$'-1 \r\n 4 \r\n 4 \r\n4S4L\r\n'
new=$'-1 \r\n 4 \r\n 4 \r\n4S4L4T\r\n'
mkdir -p "$work/in" && printf '%s' "$old" >"$work/in/old.ulv" && printf '%s' "$new" >"$work/in/new.ulv"
# Saves the score of in/old.ulv with one more note to $1, as: USER GROUP.
save_as() {
  local target="$1" user="$2" group="$3"
  setpriv --reuid="$user" --regid="$group" --clear-groups env XDG_CACHE_HOME="$work/cache" \
    "$saver" type --quiet "$work/in/old.ulv" --cursor 4 --save "$target" -- T >"$work/out" 2>"$work/err"
  status=$?
  err=$(cat "$work/err")
}
facts() { stat -c '%u %g %a %i %h' "$1"; }
content_is() { cmp -s "$1" "$work/in/$2.ulv"; }

if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "SKIP: needs root and setpriv"
  finish
  exit
fi
# The program as the unprivileged user can run it: the build folder may lie
# where that user cannot enter (root's home folder).
saver="$work/program/ulvo-cli"
mkdir -p "$work/program" && cp "$cli" "$saver" && chmod 755 "$work" "$work/program" "$saver"
if ! setpriv --reuid=65534 --regid=65534 --clear-groups "$saver" --help >/dev/null 2>&1; then
  echo "SKIP: user 65534 cannot run a copy of ulvo-cli in $work (its folders or mount forbid it)"
  finish
  exit
fi
chmod 755 "$work/in"
chmod 644 "$work/in/old.ulv"
mkdir -m 700 "$work/cache" && chown 65534:65534 "$work/cache"

# A member of the score's group saves another member's score: written in
# place, owner, group, mode and inode as they were; nothing left beside it.
mkdir -m 2775 "$work/shared" && chown 0:4242 "$work/shared"
printf '%s' "$old" >"$work/shared/s.ulv" && chown 4243:4242 "$work/shared/s.ulv" && chmod 664 "$work/shared/s.ulv"
before=$(facts "$work/shared/s.ulv")
save_as "$work/shared/s.ulv" 65534 4242
if [ "$status" -eq 0 ] && [ "$(facts "$work/shared/s.ulv")" = "$before" ] && content_is "$work/shared/s.ulv" new \
  && [ "$(ls -A "$work/shared")" = s.ulv ] && [ -z "$(ls -A "$work/cache/ulvo" 2>/dev/null)" ]; then ok
else fail "shared group: status $status, '$err', $(facts "$work/shared/s.ulv") was $before"; fi

# A writable score in a folder the saver may not write: written in place.
mkdir -m 755 "$work/locked"
printf '%s' "$old" >"$work/locked/l.ulv" && chown 65534:65534 "$work/locked/l.ulv"
before=$(facts "$work/locked/l.ulv")
save_as "$work/locked/l.ulv" 65534 65534
if [ "$status" -eq 0 ] && [ "$(facts "$work/locked/l.ulv")" = "$before" ] && content_is "$work/locked/l.ulv" new
then ok; else fail "read-only folder: status $status, '$err'"; fi
# ... and where the old content has nowhere to go, the save is refused.
printf '%s' "$old" >"$work/locked/l.ulv"
mkdir -p "$work/cache/ulvo" && chown 65534 "$work/cache/ulvo" && chmod 500 "$work/cache/ulvo"
save_as "$work/locked/l.ulv" 65534 65534
chmod 700 "$work/cache/ulvo"
if [ "$status" -eq 1 ] && content_is "$work/locked/l.ulv" old && [ "$(ls -A "$work/locked")" = l.ulv ] \
  && [ -n "$err" ]; then ok
else fail "read-only folder, no room for the old content: status $status, '$err'"; fi

# Hard links stay joined.
mkdir -m 777 "$work/open"
printf '%s' "$old" >"$work/open/a.ulv" && chown 65534:65534 "$work/open/a.ulv" && ln "$work/open/a.ulv" "$work/open/b.ulv"
save_as "$work/open/a.ulv" 65534 65534
if [ "$status" -eq 0 ] && content_is "$work/open/b.ulv" new && [ "$(stat -c %h "$work/open/a.ulv")" = 2 ]; then ok
else fail "hard link: status $status, '$err'"; fi

# A score without a write bit for the saver is refused with what a write
# would say, for the owner and for root alike.
printf '%s' "$old" >"$work/open/ro.ulv" && chown 65534:65534 "$work/open/ro.ulv" && chmod 444 "$work/open/ro.ulv"
for user in 65534 0; do
  save_as "$work/open/ro.ulv" "$user" "$user"
  if [ "$status" -eq 1 ] && [[ "$err" == *"Permission denied"* ]] && content_is "$work/open/ro.ulv" old; then ok
  else fail "read-only score as $user: status $status, '$err'"; fi
done

# Past a file size limit the save fails with a message, not a signal, and the
# old content stays.
long=$'-1 \r\n 4 \r\n 4 \r\n[x'"$(head -c 3000 /dev/zero | tr '\0' x)"$'"4S\r\n'
printf '%s' "$long" >"$work/in/long.ulv"
printf '%s' "$old" >"$work/open/limit.ulv"
(ulimit -f 1; "$cli" type --quiet "$work/in/long.ulv" --save "$work/open/limit.ulv" -- >/dev/null 2>"$work/err")
status=$?
if [ "$status" -eq 1 ] && grep -q "File too large" "$work/err" && content_is "$work/open/limit.ulv" old; then ok
else fail "file size limit: status $status, '$(cat "$work/err")'"; fi

finish
