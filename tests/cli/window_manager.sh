#!/usr/bin/env bash
# The editor's windows under a real window manager (openbox on a virtual X
# screen), where the frame adds a title bar and borders: at 1280x1024,
# 1024x768 and at scale 2 on 1920x1080 the splash, the main window and the
# help window lie inside the screen's available area, the status line shows
# the reason of a refused key from the start, the offer of a left recovery
# copy is a bar over the page, and Esc closes the help. Screenshots are kept
# in $ULVO_SHOTS when it is set. Skipped (status 77) without Xvfb, openbox,
# xdotool or ImageMagick.
source "$(dirname "$0")/lib.sh"
for tool in Xvfb openbox xdotool xwininfo xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
shots="${ULVO_SHOTS:-$work/shots}"
mkdir -p "$shots"
pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

# Waits up to 20 s for a visible window whose name matches $1; prints its id.
find_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

# The window's outer rectangle (frame included) as "x y w h"; fails when the
# window is gone.
outer() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(client "$1")
  [ -n "$h" ] || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  if [[ "$extents" == *=* ]]; then read -r l r t b <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"; fi
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The client rectangle "x y w h".
client() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /^ +Width:/{w=$NF}
                           /^ +Height:/{h=$NF} END{print x, y, w, h}'
}

# Checks that window $1 ($2 names it) lies inside the work area; waits up to
# 3 s for the window manager and the program to settle.
check_inside() {
  local area ax ay aw ah x y w h
  for _ in $(seq 15); do
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed 's/.*= //; s/,//g')
    read -r ax ay aw ah _ <<<"$area"
    if ! read -r x y w h < <(outer "$1"); then
      fail "$label: $2 went before it could be measured"
      return
    fi
    if [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ]; then
      ok
      return
    fi
    sleep 0.2
  done
  fail "$label: $2 at ${w}x${h}+${x}+${y} is not inside the work area ${aw}x${ah}+${ax}+${ay}"
}

# How many pixels of the strip $2 px high at the bottom ("bottom") or just
# under the menu bar ("top") of window $1's client area match the fx test $3.
count_pixels() {
  local x y w h crop
  read -r x y w h < <(client "$1")
  if [ "$2" = bottom ]; then crop="${w}x30+${x}+$((y + h - 30))"; else crop="${w}x80+${x}+${y}"; fi
  import -window root -crop "$crop" "$work/strip.png" 2>/dev/null
  convert "$work/strip.png" -fx "$3" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# Each size: "screen scale".
for setup in "1280x1024 1" "1024x768 1" "1920x1080 2"; do
  read -r screen scale <<<"$setup"
  label="$screen at scale $scale"
  home="$work/home-$screen-$scale"
  mkdir -p "$home/data/ulvo/kurtarma" "$home/config" "$home/cache"
  # A copy left by a run that was killed, as the recovery keeper writes it.
  printf 'ulvo kurtarma 1\n0\n\n-1 \r\n 4 \r\n 4 \r\n4S4L4T\r\n' >"$home/data/ulvo/kurtarma/oturum-eski.ulv"

  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  # A loaded machine may take its time to start the window manager, and a
  # start can fail: up to three tries of 20 s each, what it said kept.
  for _ in 1 2 3; do
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 200); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break 2; sleep 0.1; done
    echo "$label: openbox gave no work area: $(tail -3 "$work/openbox.log")"
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
  done
  pids+=("$wm")

  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$cli" >"$work/app.out" 2>&1 &
  pids+=($!)

  if splash=$(find_window '^Ulvo 1\.0$'); then
    check_inside "$splash" "the splash"
    import -window root "$shots/$screen-$scale-splash.png"
    xdotool windowactivate --sync "$splash" key space 2>/dev/null
  else
    fail "$label: no splash window"
  fi
  if dialog=$(find_window 'donanim'); then
    import -window root "$shots/$screen-$scale-signatures.png"
    xdotool windowactivate --sync "$dialog" key Return 2>/dev/null
  else
    fail "$label: no signature dialog"
  fi
  if main=$(find_window 'isimsiz'); then
    check_inside "$main" "the main window"
    sleep 1
    # The left copy is offered in a pale yellow bar over the page.
    bar=$(count_pixels "$main" top '(r>0.97&&g>0.93&&g<0.98&&b>0.72&&b<0.8)')
    if [ "${bar:-0}" -gt 2000 ]; then ok; else fail "$label: no recovery bar over the page ($bar pixels)"; fi
    # A duration digit at the start is refused: the status line says why, in red.
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool type --delay 100 '8'
    sleep 1
    import -window root "$shots/$screen-$scale-main.png"
    red=$(count_pixels "$main" bottom '(r>0.45&&g<0.25&&b<0.25)')
    if [ "${red:-0}" -gt 20 ]; then ok; else fail "$label: the status line shows no reason ($red red pixels)"; fi
    # F1 opens the help inside the screen; Esc closes it.
    xdotool key F1
    if help=$(find_window 'Yardim'); then
      check_inside "$help" "the help window"
      import -window root "$shots/$screen-$scale-help.png"
      xdotool windowactivate --sync "$help" key Escape 2>/dev/null
      sleep 1
      if xdotool search --onlyvisible --name 'Yardim' >/dev/null 2>&1; then fail "$label: Esc left the help open"; else ok; fi
    else
      fail "$label: F1 opened no help"
    fi
  else
    fail "$label: no main window ($(cat "$work/app.out"))"
  fi
  stop_all
  unset DISPLAY
done

finish
