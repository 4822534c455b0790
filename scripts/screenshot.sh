#!/usr/bin/env bash
# Starts the desktop program on a virtual screen (1280 x 1024, with a window
# manager when openbox is there), types a short melody into it, saves a
# screenshot of the screen, then one zoomed in with a selection (picture-zoom.png)
# and one after a refused key with its reason in the status line
# (picture-refused.png), saves the score as a file and opens that file again
# from the command line for a last screenshot.
#   scripts/screenshot.sh [program] [picture.png]
# Defaults: the newest ulvo in build*/ of the repository, /tmp/ulvo-screen.png;
# the score goes to picture.ulv and the last picture to picture-reopened.png.
# QT_SCALE_FACTOR=2 in the environment shows the program at scale 2.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [[ -z $program ]]; then
  program=$(ls -t "$root"/build*/ulvo 2>/dev/null | head -n 1 || true)
fi
out=${2:-/tmp/ulvo-screen.png}
[[ -x $program ]] || { echo "screenshot: no ulvo program found (build the target ulvo first)" >&2; exit 1; }

need=()
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
command -v openbox >/dev/null || need+=(openbox)
if ((${#need[@]})); then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi

# The part that runs inside the virtual screen.
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -euo pipefail
program=$1 out=$2
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  sleep 0.5
fi
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Waits for a window with this exact title and puts the keyboard on it.
focus() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 || true)
    [[ -n $id ]] && break
    sleep 0.1
  done
  [[ -n $id ]] || { echo "screenshot: no window \"$1\"" >&2; exit 1; }
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  echo "$id"
}

focus "Ulvo 1.0" >/dev/null          # the splash: a key ends it
xdotool key space
focus "Ölcü ve donanim" >/dev/null   # 4/4 and one flat in the key signature
xdotool key Tab Tab BackSpace BackSpace
xdotool type --delay 60 "BT"
xdotool key Return
main=$(focus "Ulvo 7 - isimsiz -")
xdotool mousemove --window "$main" 200 300
# A slurred run of eighths with a sharp, a bar, a flat, a dotted half and an ending bracket.
xdotool type --delay 80 '(#F8SL)TL/B4T2d./[1."4rm8fs]!'
sleep 0.5
import -window root "$out"

# Zoomed in twice, the last three tokens selected: a light band behind them.
xdotool key ctrl+plus ctrl+plus
sleep 0.3
xdotool key shift+Left shift+Left shift+Left
sleep 0.5
import -window root "${out%.png}-zoom.png"

# Back to the actual size; a digit after a bar line is refused and the
# status line says why.
xdotool key ctrl+0 ctrl+End
xdotool type --delay 80 '8'
sleep 0.5
import -window root "${out%.png}-refused.png"

# Save under a name (typed in the dialog exactly), end, and open it again.
score=${out%.png}.ulv
rm -f "$score"
xdotool key ctrl+i
focus "isimlendirip Sakla" >/dev/null
xdotool type --delay 20 "$score"
xdotool key Return
sleep 0.5
[[ -s $score ]] || { echo "screenshot: the score was not saved" >&2; exit 1; }
kill $pid; wait $pid 2>/dev/null || true

"$program" "$score" &
pid=$!
focus "Ulvo 1.0" >/dev/null
xdotool key space
focus "Ulvo 7 - $(basename "$score")" >/dev/null
sleep 0.5
import -window root "${out%.png}-reopened.png"
INNER

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$inner" "$program" "$out"
echo "screenshot: $out ${out%.png}-zoom.png ${out%.png}-refused.png ${out%.png}-reopened.png"
