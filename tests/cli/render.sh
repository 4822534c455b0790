#!/usr/bin/env bash
# ulvo-cli render: many inputs in one run (each failure named, the others
# written, status 1), usage errors (one line, status 2), .svg and .ulv
# written without the Qt program, and outputs written whole or not at all.
source "$(dirname "$0")/lib.sh"

printf -- '-1 \r\n 3 \r\n 4 \r\n4S/8L8T\r\n' >"$work/a.ulv"
printf -- '-1 \r\n 2 \r\n 4 \r\n(8S8d8L)4T/\r\n' >"$work/b.txt"   # any other extension is read as .ulv
printf '8\r\n' >"$work/number.ulv"
printf '<score-partwise/>' >"$work/song.musicxml"
mkdir -p "$work/other" && cp "$work/a.ulv" "$work/other/a.ulv"

# One run, written by ulvo-cli itself (svg) and by the Qt program (pdf):
# the good inputs are written, every bad one is named on its own line.
for format in svg pdf; do
  mkdir -p "$work/out-$format"
  run render "$work/a.ulv" "$work/missing.ulv" "$work/b.txt" "$work/number.ulv" "$work/song.musicxml" \
    "$work/other/a.ulv" -o "$work/out-$format/" --format "$format"
  if [ "$status" -eq 1 ] && [ -s "$work/out-$format/a.$format" ] && [ -s "$work/out-$format/b.$format" ] \
    && [ "$(ls "$work/out-$format" | wc -l)" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 4 ] \
    && grep -q "missing.ulv" <<<"$err" && grep -q "number.ulv" <<<"$err" && grep -q "song.musicxml" <<<"$err" \
    && grep -q "other/a.ulv" <<<"$err"; then ok
  else fail "many inputs to $format: status $status, $(ls "$work/out-$format"), err '$err'"; fi
done
run render "$work/a.ulv" "$work/b.txt" -o "$work/out-svg" --format .SVG
if [ "$status" -eq 0 ] && [ -z "$err" ]; then ok; else fail "all inputs written: status $status, err '$err'"; fi

# --jobs: many inputs worked on side by side say and write what one job
# does, in input order: the notes a transposition cannot spell, each
# failure, every file byte for byte, the status.
mkdir -p "$work/jobs"
for k in 1 2 3 4 5 6; do printf -- '-1 \r\n 4 \r\n 4 \r\n4S/+4S4L/4T%s4d/\r\n' "$(printf '4L%.0s' $(seq 1 "$k"))" >"$work/jobs/s$k.ulv"; done
# Imports whose report says what they could not hold (a chord, a trill).
for k in 1 2; do
  printf '<score-partwise><part id="P1"><measure number="1"><attributes><divisions>1</divisions></attributes>%s</measure></part></score-partwise>' \
    "$(printf '<note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type>%s</note>%.0s' \
      '<notations><ornaments><trill-mark/></ornaments></notations>' $(seq 1 "$k"))<note><chord/><pitch><step>B</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>" \
    >"$work/jobs/x$k.musicxml"
done
jobs_inputs=("$work/jobs/s1.ulv" "$work/jobs/x1.musicxml" "$work/missing.ulv" "$work/jobs/s2.ulv" "$work/number.ulv"
  "$work/jobs/s3.ulv" "$work/jobs/s4.ulv" "$work/jobs/x2.musicxml" "$work/song.musicxml" "$work/jobs/s5.ulv" "$work/jobs/s6.ulv")
for format in svg ulv png; do
  jobs_ok=1
  for j in 1 3; do
    mkdir -p "$work/jobs/$format-$j"
    run render "${jobs_inputs[@]}" --transpose 1 --jobs "$j" -o "$work/jobs/$format-$j/" --format "$format"
    printf '%s\n' "$status" "$err" >"$work/jobs/said-$format-$j"
  done
  cmp -s "$work/jobs/said-$format-1" "$work/jobs/said-$format-3" || jobs_ok=0
  diff -r "$work/jobs/$format-1" "$work/jobs/$format-3" >/dev/null || jobs_ok=0
  [ "$(ls "$work/jobs/$format-3" | wc -l)" -eq 8 ] && [ "$status" -eq 1 ] && grep -q "s6.ulv: .*2\. ölçü" <<<"$err" \
    && grep -q "x2.musicxml: .*trill-mark" <<<"$err" || jobs_ok=0
  if [ "$jobs_ok" -eq 1 ]; then ok
  else fail "--jobs ($format): $(diff "$work/jobs/said-$format-1" "$work/jobs/said-$format-3" | head -5)"; fi
done

# Bad command lines: status 2, one line on stderr, nothing written.
bad_cases=(
  "--text 4S -o $work/page"                              # no extension
  "$work/a.ulv $work/b.txt -o $work/page.svg"            # several inputs need a folder
  "$work/a.ulv -o $work/out-svg/"                        # a folder needs --format
  "$work/a.ulv -o $work/out-svg/ --format bmp"
  "$work/a.ulv -o $work/page.svg --format pdf"
  "--text 4S -o $work/out-svg/ --format svg"
  "--text 4S --screen -o $work/page.ulv"
  "--text 4S --page 0 -o $work/page.svg"
  "--text 4S --layout wide -o $work/page.svg"
  "--text 4S --jobs 0 -o $work/page.svg"
)
for args in "${bad_cases[@]}"; do
  # shellcheck disable=SC2086
  run render $args
  if [ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ -z "$out" ] && [ ! -e "$work/page.svg" ]; then ok
  else fail "'render $args': status $status, stderr '$err'"; fi
done

# --layout: the run's layout over the file's own "Dizim"; a .ulv written with
# it keeps the choice.
long_text=$(printf '4S4L4T4d/%.0s' $(seq 1 24))
run render --text "$long_text" --layout measure -o "$work/measured.ulv"
measured_ok=$([ "$status" -eq 0 ] && grep -q $'^Dizim=olcu\r$' "$work/measured.ulv" && echo yes)
run render "$work/measured.ulv" -o "$work/measured.svg"
run render "$work/measured.ulv" --layout slots -o "$work/as-slots.svg"
run render --text "$long_text" -o "$work/plain.ulv"
run render "$work/plain.ulv" -o "$work/slots.svg"
if [ "$measured_ok" = yes ] && [ "$status" -eq 0 ] && cmp -s "$work/as-slots.svg" "$work/slots.svg" \
  && ! cmp -s "$work/measured.svg" "$work/slots.svg"; then ok
else fail "--layout: status $status, err '$err'"; fi

# A score has one page: --page 1 writes it, --page 2 fails for that input.
run render --text 4S --page 1 -o "$work/page1.svg"
if [ "$status" -eq 0 ] && [ -s "$work/page1.svg" ]; then ok; else fail "--page 1: $status '$err'"; fi
run render --text 4S --page 2 -o "$work/page2.svg"
if [ "$status" -eq 1 ] && [ ! -e "$work/page2.svg" ]; then ok; else fail "--page 2: $status '$err'"; fi

# .svg and .ulv need no Qt: ulvo-cli alone, without ulvo-cli-render beside
# it, writes them (and says it cannot run the Qt program for a PDF).
mkdir -p "$work/alone" && cp "$cli" "$work/alone/ulvo-cli"
"$work/alone/ulvo-cli" render "$work/a.ulv" -o "$work/alone/page.svg" 2>"$work/err"
svg_status=$?
"$work/alone/ulvo-cli" render --text "(8S8d)4L/" --time 3/8 --key "#f" -o "$work/alone/typed.ulv" 2>>"$work/err"
ulv_status=$?
"$work/alone/ulvo-cli" render "$work/a.ulv" -o "$work/alone/page.pdf" 2>"$work/err.pdf"
if [ "$svg_status" -eq 0 ] && [ "$ulv_status" -eq 0 ] && grep -q '<svg' "$work/alone/page.svg" \
  && grep -q "ulvo-cli-render" "$work/err.pdf"; then ok
else fail "without the Qt program: svg $svg_status, ulv $ulv_status, '$(cat "$work/err" "$work/err.pdf")'"; fi
# The .ulv written is the score: it traces as the text it was made from.
run trace "$work/alone/typed.ulv"
typed="$out"
run trace --text "(8S8d)4L/" --time 3/8 --key "#f"
if [ -n "$typed" ] && [ "$typed" = "$out" ]; then ok; else fail ".ulv output traces differently"; fi

# A score of several pages (the page limit off): one PDF holds them all,
# pictures are STEM-N files, --page N writes that page alone; the music goes
# to MIDI and WAV, and MusicXML comes back as the same score.
pages_text=$(for k in $(seq 1 110); do printf '4S4L4T4d/'; done)
"$cli" type --no-page-limit --text "$pages_text" --save "$work/pages.ulv" --quiet -- >/dev/null
run render "$work/pages.ulv" -o "$work/pages.pdf"
if [ "$status" -eq 0 ] && [ "$(pdfinfo "$work/pages.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" = 2 ]; then ok
else fail "a PDF of two pages: status $status, $err"; fi
# The PDF's document information: the title and the composer as its author
# (an incremental update Qt's writer leaves readable), on one page and on two.
"$cli" type --title "Gül Şarkısı" --composer "Ulvo Kâtibi" --text "4S4L/" --save "$work/titled.ulv" --quiet -- >/dev/null
"$cli" type --no-page-limit --title "Gül Şarkısı" --composer "Ulvo Kâtibi" --text "$pages_text" \
  --save "$work/titled-pages.ulv" --quiet -- >/dev/null
for name in titled titled-pages; do
  run render "$work/$name.ulv" -o "$work/$name.pdf"
  info=$(pdfinfo "$work/$name.pdf" 2>&1)
  if [ "$status" -eq 0 ] && grep -q "^Title: *Gül Şarkısı$" <<<"$info" && grep -q "^Author: *Ulvo Kâtibi$" <<<"$info" \
    && ! grep -qi "error" <<<"$info"; then ok
  else fail "PDF information of $name: status $status, $info"; fi
done
run render "$work/pages.ulv" -o "$work/pages.svg"
if [ "$status" -eq 0 ] && [ -s "$work/pages-1.svg" ] && [ -s "$work/pages-2.svg" ] && [ ! -e "$work/pages.svg" ]; then ok
else fail "SVG pages: status $status, $(ls "$work")"; fi
run render "$work/pages.ulv" --page 2 -o "$work/second.png"
run2=$status
run render "$work/pages.ulv" --page 3 -o "$work/third.png"
if [ "$run2" -eq 0 ] && [ -s "$work/second.png" ] && [ "$status" -ne 0 ] && [ ! -e "$work/third.png" ]; then ok
else fail "--page: $run2 then $status"; fi
run render "$work/pages.ulv" -o "$work/pages.mid"
run2=$status
run render "$work/pages.ulv" -o "$work/pages.wav"
if [ "$run2" -eq 0 ] && [ "$(head -c 4 "$work/pages.mid")" = MThd ] && [ "$status" -eq 0 ] \
  && [ "$(head -c 4 "$work/pages.wav")" = RIFF ]; then ok
else fail "MIDI and WAV: $run2, $status, $err"; fi
run render "$work/pages.ulv" -o "$work/pages.musicxml"
run render "$work/pages.musicxml" -o "$work/back.ulv"
if [ "$status" -eq 0 ] && [ "$(tail -n +6 "$work/back.ulv" | head -1)" = "$(tail -n +6 "$work/pages.ulv" | head -1)" ]; then ok
else fail "MusicXML there and back: status $status, $err"; fi

# No output is the same file as an input or as another output of the run
# (after links, pages included): that input fails alone, named, and nothing
# of it is written; the others go on.
mkdir -p "$work/same/x" "$work/same/o"
cp "$work/a.ulv" "$work/same/a.ulv" && cp "$work/b.txt" "$work/same/x/a.txt" && cp "$work/a.ulv" "$work/same/c.ulv"
ln -s a.ulv "$work/same/link.ulv"
cp "$work/pages.ulv" "$work/same/p.ulv" && cp "$work/a.ulv" "$work/same/p-1.ulv"   # p.ulv has two pages
run render "$work/pages.ulv" --page 2 -o "$work/same/page2.svg"
"$cli" render "$work/a.ulv" -o "$work/same/t.musicxml" && ln "$work/same/c.ulv" "$work/same/hard.ulv"
same_cases=(
  # arguments (in $work/same)                   | failing inputs | written
  "x/a.txt a.ulv c.ulv -o ./ --format ulv       | x/a.txt a.ulv c.ulv | "
  "t.musicxml c.ulv -o ./ --format musicxml     | t.musicxml     | c.musicxml"
  "a.ulv -o link.ulv                            | a.ulv          | "
  "c.ulv -o hard.ulv                            | c.ulv          | "
  "c.ulv x/a.txt -o o/ --format svg             |                | o/c.svg o/a.svg"
  "p.ulv p-1.ulv -o o/ --format svg             | p-1.ulv        | o/p-1.svg o/p-2.svg"
  "p-1.ulv p.ulv -o o/ --format png             | p.ulv          | o/p-1.png"
  "p.ulv -o page.svg --page 2                   |                | page.svg"
)
for case in "${same_cases[@]}"; do
  IFS='|' read -r args failing written <<<"$case"
  rm -rf "$work/same/o" && mkdir "$work/same/o" && rm -f "$work/same/page.svg"
  before=$(cd "$work/same" && md5sum a.ulv c.ulv x/a.txt p.ulv p-1.ulv t.musicxml)
  # shellcheck disable=SC2086
  (cd "$work/same" && "$cli" render $args >"$work/out" 2>"$work/err")
  status=$?
  want=$([ -n "${failing// /}" ] && echo 1 || echo 0)
  good=1
  [ "$status" -eq "$want" ] || good=0
  [ "$(cd "$work/same" && md5sum a.ulv c.ulv x/a.txt p.ulv p-1.ulv t.musicxml)" = "$before" ] || good=0
  [ -L "$work/same/link.ulv" ] || good=0
  for input in $failing; do grep -q "^ulvo-cli: $input: " "$work/err" || good=0; done
  [ "$(wc -l <"$work/err")" -eq "$(wc -w <<<"$failing")" ] || good=0
  for file in $written; do [ -s "$work/same/$file" ] || good=0; done
  [ "$(ls "$work/same/o" | wc -l)" -eq "$(tr ' ' '\n' <<<"$written" | grep -c '^o/')" ] || good=0
  if [ "$good" -eq 1 ]; then ok; else fail "same file: 'render $args': status $status, $(cat "$work/err"), o: $(ls "$work/same/o")"; fi
done
# The page written for p-1.ulv's name is p.ulv's first page, not p-1.ulv.
(cd "$work/same" && "$cli" render p.ulv p-1.ulv -o o/ --format svg 2>/dev/null)
cmp -s "$work/same/o/p-2.svg" "$work/same/page2.svg" && ! grep -q "p-1.ulv" "$work/same/o/p-1.svg" && ok \
  || fail "pages of p.ulv not kept whole"

# Names are the bytes the system gave, for every kind: two names that differ
# only in bytes that are not UTF-8 write two files.
for format in pdf png svg ulv; do
  mkdir -p "$work/bytes-$format/o"
  cp "$work/a.ulv" "$work/bytes-$format/x"$'\xff'".ulv" && cp "$work/b.txt" "$work/bytes-$format/x"$'\xfe'".ulv"
  run render "$work/bytes-$format/x"$'\xff'".ulv" "$work/bytes-$format/x"$'\xfe'".ulv" -o "$work/bytes-$format/o/" \
    --format "$format"
  if [ "$status" -eq 0 ] && [ -s "$work/bytes-$format/o/x"$'\xff'".$format" ] \
    && [ -s "$work/bytes-$format/o/x"$'\xfe'".$format" ]; then ok
  else fail "names as bytes ($format): status $status, $err, $(ls "$work/bytes-$format/o" | od -c | head -3 | tr -d '\0')"; fi
done

# Every kind of output keeps what its target is: a link stays a link, hard
# links stay joined, mode, owner and group stay, a FIFO is refused as it is;
# and a temporary name planted as a link leads nowhere.
for format in svg pdf png mid wav musicxml mxl ulv; do
  dir="$work/keep-$format"
  mkdir -p "$dir" && cd "$dir" || exit 1
  printf 'old' >real.$format && ln -s real.$format link.$format
  printf 'old' >hard.$format && ln hard.$format twin.$format && chmod 640 hard.$format
  mkfifo fifo.$format
  printf 'victim' >victim.txt
  next=$(cat /proc/sys/kernel/ns_last_pid 2>/dev/null || echo 0)
  for k in $(seq 1 300); do ln -s victim.txt "link.$format.~$((next + k))"; done
  owner=$(stat -c %u:%g hard.$format)
  if [ "$(id -u)" -eq 0 ]; then chown 4243:4242 hard.$format && owner=4243:4242; fi
  "$cli" render "$work/a.ulv" -o link.$format 2>"$work/err" && s1=0 || s1=$?
  "$cli" render "$work/a.ulv" -o hard.$format 2>>"$work/err" && s2=0 || s2=$?
  "$cli" render "$work/a.ulv" -o fifo.$format 2>>"$work/err" </dev/null && s3=0 || s3=$?
  cd - >/dev/null || exit 1
  if [ "$s1" -eq 0 ] && [ -L "$dir/link.$format" ] && [ "$(stat -c %s "$dir/real.$format")" -gt 3 ] \
    && [ "$s2" -eq 0 ] && [ "$(stat -c '%h %a %u:%g' "$dir/hard.$format")" = "2 640 $owner" ] \
    && cmp -s "$dir/hard.$format" "$dir/twin.$format" && [ "$(stat -c %s "$dir/twin.$format")" -gt 3 ] \
    && [ "$s3" -eq 1 ] && [ -p "$dir/fifo.$format" ] && [ "$(cat "$dir/victim.txt")" = victim ] \
    && [ "$(ls -A "$dir" | grep -vc '\.~')" -eq 6 ]; then ok
  else fail "kept as it is ($format): $s1 $s2 $s3, $(stat -c '%h %a %u:%g' "$dir/hard.$format"), $(ls -A "$dir" | grep -v '\.~'), $(cat "$work/err")"; fi
done

# WAV: longer than six hours is refused with a message before anything is
# written; the headless tool draws whatever platform the environment names.
"$cli" type --tempo 20 --time 1/64 --text "$(for k in $(seq 1 120); do printf '1S/'; done)" \
  --save "$work/long.ulv" --quiet -- >/dev/null
run render "$work/long.ulv" -o "$work/long.wav"
if [ "$status" -eq 1 ] && grep -q "saat" <<<"$err" && [ ! -e "$work/long.wav" ]; then ok
else fail "six hours of audio: status $status, '$err'"; fi
QT_QPA_PLATFORM=xcb DISPLAY= run render "$work/a.ulv" -o "$work/xcb.pdf"
if [ "$status" -eq 0 ] && [ -s "$work/xcb.pdf" ]; then ok; else fail "QT_QPA_PLATFORM=xcb: status $status, '$err'"; fi

# File names go to the terminal with their control characters escaped.
run render "$work/a"$'\e]0;x\a'".ulv" -o "$work/esc.svg"
if [ "$status" -eq 1 ] && grep -qF 'a\x1b]0;x\x07.ulv' <<<"$err" && ! grep -q $'\e' "$work/err"; then ok
else fail "control characters in a name: $(od -c "$work/err" | head -3)"; fi

# A write that fails keeps the old file and makes the status non-zero: a
# target in a folder without room. A small tmpfs is filled up (skipped where
# mounting is refused).
full_disk() {
  local dir="$work/full" format="$1"
  mkdir -p "$dir"
  mount -t tmpfs -o size=64k tmpfs "$dir" 2>/dev/null || return 77
  printf 'the old page' >"$dir/page.$format"
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
  "$cli" render "$work/a.ulv" -o "$dir/page.$format" 2>"$work/err.full"
  local status=$?
  local kept
  kept=$(cat "$dir/page.$format")
  local files
  files=$(ls -A "$dir" | wc -l)
  umount "$dir"
  [ "$status" -eq 1 ] && [ "$kept" = "the old page" ] && [ "$files" -eq 2 ] && grep -q "page.$format" "$work/err.full"
}
export -f full_disk
export cli work
for format in svg pdf; do
  if [ "$(id -u)" -eq 0 ]; then namespace=(unshare -m); else namespace=(unshare -rm); fi
  "${namespace[@]}" bash -c "full_disk $format" 2>/dev/null
  result=$?
  if [ "$result" -eq 0 ]; then ok
  elif [ "$result" -eq 77 ] || ! "${namespace[@]}" true 2>/dev/null; then echo "SKIP: full disk ($format): cannot mount a tmpfs here"
  else fail "full disk ($format): status $result, '$(cat "$work/err.full" 2>/dev/null)'"; fi
done

finish
