#!/usr/bin/env bash
# End-to-end test of the real program in a real X window: starts its own Xvfb,
# runs a copy of the program in a folder of its own (so the settings file and
# the running-copy lock are its own) and drives it with xdotool.
#   run_e2e.sh PATH_OF_VELMORA PATH_OF_VELMORA_SKY_GIF [PATH_OF_VELMORA_STALLING_FS]
# (the second program writes a GIF of the largest size the show takes, the
# third serves a picture from a mount that stops answering; without it that
# part is skipped).
set -uo pipefail

usage="usage: run_e2e.sh PATH_OF_VELMORA PATH_OF_VELMORA_SKY_GIF [PATH_OF_VELMORA_STALLING_FS]"
binary=${1:?$usage}
sky_gif=${2:?$usage}
stalling_fs=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=stalling_mount.sh
source "$here/stalling_mount.sh"
x_session_require e2e Xvfb xdotool

failures=0
passes=0

pass() { echo "ok - $1"; passes=$((passes + 1)); }
fail() {
  echo "FAIL - $1"
  failures=$((failures + 1))
  local log
  for log in "$work"/run-*.log; do
    [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
  done
}

# --- The X server, its runtime folder and the program's own folder ($app).
x_session_start e2e e2e 1280x1024x24 "$binary"

# --- Helpers. Every wait polls with a bound.
runs=0
start_program() {  # start_program ARGS... -> sets $pid
  runs=$((runs + 1))
  "$app" "$@" >"$work/run-$runs.log" 2>&1 &
  pid=$!
  started+=("$pid")
}

running() {  # running PID: alive and not yet a zombie
  local state
  [ -r "/proc/$1/stat" ] || return 1
  read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null || return 1
  [ "$state" != "Z" ]
}

wait_exit() {  # wait_exit PID SECONDS -> sets $status; fails on timeout
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    if ! running "$1"; then
      wait "$1"
      status=$?
      return 0
    fi
    sleep 0.1
  done
  status=""
  return 1
}

find_window() {  # find_window SECONDS SEARCH-ARGS... -> sets $window
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  window=""
  return 1
}

key_ends_with_zero() {  # key_ends_with_zero WINDOW PID KEY NAME [SECONDS]
  local seconds=${5:-10}
  xdotool windowfocus "$1" >/dev/null 2>&1
  sleep 0.3
  xdotool key "$3"
  if wait_exit "$2" "$seconds"; then
    if [ "$status" -eq 0 ]; then pass "$4"; else fail "$4: exit status $status"; fi
  else
    fail "$4: still running $seconds s after the key"
    kill -KILL "$2" 2>/dev/null
  fi
}

ends_at_once_without_window() {  # NAME ARGS...
  local name=$1
  shift
  start_program "$@"
  if wait_exit "$pid" 5; then
    if [ "$status" -eq 0 ]; then pass "$name"; else fail "$name: exit status $status"; fi
  else
    fail "$name: still running after 5 s"
    kill -KILL "$pid" 2>/dev/null
  fi
}

# --- The show.
start_program /s
show=$pid
if find_window 20 --pid "$show"; then
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: *//p')
  position=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: *\([0-9-]*,[0-9-]*\).*/\1/p')
  if [ "$geometry" = "1280x1024" ] && [ "$position" = "0,0" ]; then
    pass "/s opens a window over the whole screen"
  else
    fail "/s window is $geometry at $position, not 1280x1024 at 0,0"
  fi

  # The show draws on the black screen within a few seconds: the stardust
  # and the ring of star markers.
  if command -v import >/dev/null 2>&1 && command -v convert >/dev/null 2>&1; then
    lit=0
    for _ in $(seq 20); do
      sleep 0.5
      if import -window root "$work/screen.png" 2>/dev/null; then
        max=$(convert "$work/screen.png" -format '%[max]' info: 2>/dev/null || echo 0)
        if [ "${max%.*}" -gt 0 ] 2>/dev/null; then lit=1; break; fi
      fi
    done
    if [ "$lit" -eq 1 ]; then pass "/s draws on the screen"; else fail "/s left the screen black"; fi
  fi

  ends_at_once_without_window "a second /s while the show runs ends at once" /s
  ends_at_once_without_window "/a while the show runs ends without the message" /a

  if running "$show"; then pass "the show goes on after the other copies"; else fail "the show ended early"; fi

  key_ends_with_zero "$window" "$show" a "a key press ends the show with status 0"
else
  fail "/s opened no visible window within 20 s"
  kill -KILL "$show" 2>/dev/null
fi

# --- Modes that open no window.
ends_at_once_without_window "/p 1234 ends at once" /p 1234
ends_at_once_without_window "an empty command line ends at once"
ends_at_once_without_window "a tab before /s is no switch" "	/s"
ends_at_once_without_window "-s is no switch" -s

# --- The password switch: a message box titled "Velmora".
start_program " /a"
if find_window 15 --name '^Velmora$'; then
  pass "/a shows a message box titled Velmora"
  key_ends_with_zero "$window" "$pid" Return "Return closes the message and the program ends with 0"
else
  fail "/a showed no window titled Velmora within 15 s"
fi

# --- The settings dialog: OK on its initial choices writes the settings file
# beside the program and ends it. OK stands at (6720, 360) twips in the frame
# at (0, 60), 2115 x 495 twips: its middle is (518, 44) in the window's pixels.
start_program /c:1234
dialog=$pid
if find_window 20 --pid "$dialog"; then
  pass "/c opens the settings dialog"
  # The open dialog is a running copy: a show started now ends at once,
  # silently, and the dialog stays.
  ends_at_once_without_window "/s while the settings dialog is open ends at once" /s
  if running "$dialog"; then pass "the dialog stays open"; else fail "the dialog ended"; fi
  xdotool mousemove --window "$window" 518 44 click 1
  if wait_exit "$dialog" 10; then
    if [ "$status" -eq 0 ]; then pass "OK ends the dialog with status 0"; else fail "OK ended the dialog with status $status"; fi
    cp "$work/app/Velmora.vyk" "$work/dialog.vyk" 2>/dev/null
    if cmp -s "$work/app/Velmora.vyk" "$here/../data/shell/dialog_initial.vyk"; then
      pass "OK writes the thirteen lines of the initial choices"
    else
      fail "the settings file written by OK is not the expected one"
    fi
  else
    fail "OK did not end the dialog within 10 s"
  fi
else
  fail "/c opened no visible window within 20 s"
fi
kill -KILL "$dialog" 2>/dev/null


# --- Pixel measures of a screenshot (ImageMagick).
count_colour() {  # count_colour PNG COLOUR -> pixels within 6 % of the colour
  convert "$1" -fuzz 6% +transparent "$2" -alpha extract -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}
count_lit() {  # count_lit PNG GEOMETRY -> pixels brighter than a quarter in the area
  convert "$1" -crop "$2" -colorspace gray -threshold 25% -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}
box_mean() {  # box_mean PNG GEOMETRY -> mean brightness 0..1 of the area
  convert "$1" -crop "$2" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null || echo 0
}
settings_file() {  # settings_file LINE1 ... LINE13 -> Velmora.vyk beside the program
  local line
  : >"$work/app/Velmora.vyk"
  for line in "$@"; do printf '%s\r\n' "$line" >>"$work/app/Velmora.vyk"; done
}

if command -v import >/dev/null 2>&1 && command -v convert >/dev/null 2>&1; then
  # --- The whole show of one constellation: with the group of all
  # constellations Aries plays first. Once its story page is up, the screen
  # holds stardust, the blue-cored cyan figure lines and the printed myth.
  settings_file 3 True 7 " 49344 " True 12 False True True True 0 True StarDust
  start_program /s
  show=$pid
  if find_window 20 --pid "$show"; then
    story=0
    for _ in $(seq 60); do
      sleep 0.5
      import -window root "$work/story.png" 2>/dev/null || continue
      core=$(count_colour "$work/story.png" 'rgb(0,128,255)')
      rim=$(count_colour "$work/story.png" 'rgb(0,255,255)')
      stars=$(count_colour "$work/story.png" 'rgb(255,255,255)')
      text=$(count_lit "$work/story.png" 190x220+110+30)
      if [ "$core" -gt 100 ] && [ "$rim" -gt 100 ] && [ "$stars" -gt 300 ] && [ "$text" -gt 2000 ]; then
        story=1
        break
      fi
    done
    if [ "$story" -eq 1 ]; then
      pass "the story page shows stardust, figure lines and text"
    else
      fail "no story page seen (blue $core, cyan $rim, white $stars, text $text)"
    fi
    key_ends_with_zero "$window" "$show" space "a key press on the story page ends the show with 0"
  else
    fail "/s with the group of all constellations opened no window"
    kill -KILL "$show" 2>/dev/null
  fi

  # --- The show reads what the dialog wrote: the dialog's initial choices
  # turn the group picture of the ring off. Without a settings file the ring
  # turns over the large group picture; with the written file over the dark
  # sky alone. Both runs draw the same stardust.
  ring_mean() {  # ring_mean -> the brightest look inside the ring over its first 3 s
    local mean=0 m
    start_program /s
    if find_window 20 --pid "$pid"; then
      for _ in $(seq 6); do
        sleep 0.5
        import -window root "$work/ring.png" 2>/dev/null || continue
        m=$(box_mean "$work/ring.png" 100x60+440+600)
        mean=$(awk -v a="$mean" -v b="$m" 'BEGIN { print (b > a ? b : a) }')
      done
    fi
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "$mean"
  }
  if [ -f "$work/dialog.vyk" ]; then
    rm -f "$work/app/Velmora.vyk"
    with_picture=$(ring_mean)
    cp "$work/dialog.vyk" "$work/app/Velmora.vyk"
    without_picture=$(ring_mean)
    if awk -v a="$with_picture" -v b="$without_picture" 'BEGIN { exit !(a > 0.04 && b < a / 3) }'; then
      pass "the show reads the file the dialog wrote (no group picture)"
    else
      fail "the ring looked the same with and without the dialog's file ($with_picture, $without_picture)"
    fi
  else
    fail "no settings file from the dialog to show"
  fi
fi

# --- A marker size far beyond the dialog's list: line 6 at 32767 points,
# an em of some 43700 pixels. The show's memory stays bounded by the screen
# (it is watched, and the show is stopped before it could take the
# machine's), and a key still ends it at once.
settings_file 3 True 7 " 49344 " True 32767 False True True True 1 True StarDust
start_program /s
show=$pid
if find_window 20 --pid "$show"; then
  peak=0
  for _ in $(seq 50); do  # 5 s: the ring and the flight of the huge markers
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$show/status" 2>/dev/null)
    [ "${rss:-0}" -gt "$peak" ] && peak=$rss
    [ "$peak" -gt 400000 ] && break
    sleep 0.1
  done
  if [ "$peak" -le 400000 ]; then
    pass "markers of 32767 points keep the show within $((peak / 1024)) MB"
    key_ends_with_zero "$window" "$show" a "a key press ends the show of huge markers at once" 2
  else
    fail "markers of 32767 points took $((peak / 1024)) MB and more"
    kill -KILL "$show" 2>/dev/null
  fi
else
  fail "/s with markers of 32767 points opened no window"
  kill -KILL "$show" 2>/dev/null
fi
rm -f "$work/app/Velmora.vyk"

# --- A key while the largest background picture, a GIF of 16384 x 4096
# pixels, is decoded aside (for a second or more; the window stays black and
# answers keys meanwhile). The window goes at once and the running-copy lock
# with it, so a show started as soon as the window has gone runs; the process
# ends without waiting for the decode (the time is measured here, and bounded
# only loosely: bench/large_pictures.cpp measures it).
now_ms() { echo $(($(date +%s%N) / 1000000)); }
if "$sky_gif" "$work/sky.gif" 16384 4096; then
  settings_file 3 True 7 " 49344 " True 12 False True True True 1 True "$work/sky.gif"
  start_program /s
  show=$pid
  if find_window 20 --pid "$show"; then
    xdotool windowfocus "$window" >/dev/null 2>&1
    # The decode fills a frame of 256 MB row by row: press the key once it is
    # well under way (the show takes some 50 MB without it).
    decoding=0
    for _ in $(seq 400); do  # 20 s
      rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$show/status" 2>/dev/null)
      if [ "${rss:-0}" -gt 120000 ]; then decoding=1; break; fi
      sleep 0.05
    done
    if [ "$decoding" -eq 1 ]; then
      pressed=$(now_ms)
      xdotool key a
      gone=0
      for _ in $(seq 200); do  # 10 s
        xdotool search --onlyvisible --pid "$show" >/dev/null 2>&1 || { gone=1; break; }
        sleep 0.05
      done
      if [ "$gone" -eq 1 ]; then
        # The next show, started as soon as the window has gone.
        start_program /s
        next=$pid
        opened=0
        for _ in $(seq 200); do  # 20 s
          if xdotool search --onlyvisible --pid "$next" >/dev/null 2>&1; then opened=1; break; fi
          running "$next" || break
          sleep 0.1
        done
        if [ "$opened" -eq 1 ]; then
          pass "a show started as the window of the last one goes runs"
        else
          fail "a show started as the window of the last one went did not run"
        fi
        kill -KILL "$next" 2>/dev/null
        wait "$next" 2>/dev/null
      else
        fail "the window stayed 10 s after a key during the decode"
      fi
      ended=""
      for _ in $(seq 500); do  # 10 s
        if ! running "$show"; then ended=$(now_ms); break; fi
        sleep 0.02
      done
      if [ -n "$ended" ]; then
        wait "$show"
        status=$?
        took=$((ended - pressed))
        if [ "$status" -ne 0 ]; then
          fail "a key during the decode ended the show with status $status"
        elif [ "$took" -gt 3000 ]; then
          fail "a key during the decode ended the show only after $took ms"
        else
          pass "a key during the decode ends the show with 0 ($took ms)"
        fi
      else
        fail "the show ran on 10 s after a key during the decode"
        kill -KILL "$show" 2>/dev/null
      fi
    else
      fail "no decode of the 16384 x 4096 GIF seen within 20 s"
      kill -KILL "$show" 2>/dev/null
    fi
  else
    fail "/s with a 16384 x 4096 GIF background opened no window"
    kill -KILL "$show" 2>/dev/null
  fi
  rm -f "$work/app/Velmora.vyk" "$work/sky.gif"
else
  fail "the 16384 x 4096 GIF could not be written"
fi

# --- A key while the background's mount has stopped answering, as a network
# mount whose server has gone: the six slots name one picture on a FUSE file
# system that answers no look at it (its attributes, opening, reading it)
# from the start. The show looks at the file aside, so the key is answered,
# and the program ends with 0 though that look still waits
# (bench/stalled_background.sh measures the time).
if [ -z "$stalling_fs" ]; then
  echo "skip - a key on a stalled background mount: the stalling file system was not built (no libfuse3-dev)"
elif ! "$sky_gif" "$work/far.gif" 320 240; then
  fail "the picture for the stalled mount could not be written"
elif ! stalling_mount_start "$stalling_fs" "$work/far.gif"; then
  echo "skip - a key on a stalled background mount: $why_not"
else
  far=$stalled_file
  settings_file 3 True 7 " 49344 " True 12 False True True True 1 True "$far	$far	$far	$far	$far	$far"
  start_program /s
  show=$pid
  if find_window 20 --pid "$show"; then
    sleep 1  # the first start has asked for the picture, and its look waits
    key_ends_with_zero "$window" "$show" a "a key ends the show while its background's mount has stopped answering" 5
  else
    fail "/s with a background on a stalled mount opened no window"
    kill -KILL "$show" 2>/dev/null
  fi
  rm -f "$work/app/Velmora.vyk"
  stalling_mount_stop
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
