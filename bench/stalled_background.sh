#!/usr/bin/env bash
# Measures, under its own Xvfb, how long the show takes from a key to the
# end of its process when its background pictures lie on a mount that has
# stopped answering (the stalling file system of the tests, a FUSE mount
# whose one picture answers no look from the start, as a network mount whose
# server has gone). The process counts as ended once it has been reaped,
# every thread of it gone.
#
#   bench/stalled_background.sh VELMORA VELMORA_SKY_GIF VELMORA_STALLING_FS [RUNS]
#
# (velmora_sky_gif and velmora_stalling_fs are built with the tests.) Prints
# each run's time in milliseconds and their median; a run whose process has
# not ended 10 s after the key prints "over 10000" (the mount is then let go,
# and the process ends after it).
set -uo pipefail
usage="usage: stalled_background.sh VELMORA VELMORA_SKY_GIF VELMORA_STALLING_FS [RUNS]"
binary=${1:?$usage}
sky_gif=${2:?$usage}
stalling_fs=${3:?$usage}
runs=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"
# shellcheck source=../tests/e2e/stalling_mount.sh
source "$here/../tests/e2e/stalling_mount.sh"
x_session_require stalled_background Xvfb xdotool pgrep mountpoint
x_session_start stalled_background stalled 1280x1024x24 "$binary"

now_ns() { date +%s%N; }
"$sky_gif" "$work/far.gif" 320 240 || exit 1

times=()
for ((run = 1; run <= runs; run++)); do
  stalling_mount_start "$stalling_fs" "$work/far.gif" || { echo "stalled_background: $why_not" >&2; exit 1; }
  far=$stalled_file
  printf '%s\r\n' 3 True 7 " 49344 " True 12 False True True True 1 True \
    "$far	$far	$far	$far	$far	$far" >"$work/app/Velmora.vyk"

  rm -f "$work/ended"
  # The subshell is the program's parent: it hears of the end once the
  # process has been reaped.
  ( "$app" /s >/dev/null 2>&1; now_ns >"$work/ended" ) &
  waiter=$!
  window=""
  for _ in $(seq 200); do
    pid=$(pgrep -f -x "$app /s" | head -n 1)
    [ -n "$pid" ] && window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "stalled_background: no window" >&2; exit 1; }
  xdotool windowfocus "$window" >/dev/null 2>&1
  sleep 1  # the first start has asked for the picture, and its look waits
  pressed=$(now_ns)
  xdotool key a
  while [ ! -s "$work/ended" ] && [ "$(now_ns)" -lt $((pressed + 10000000000)) ]; do
    sleep 0.005
  done
  if [ -s "$work/ended" ]; then
    ms=$((($(cat "$work/ended") - pressed) / 1000000))
    echo "run $run: $ms ms"
    times+=("$ms")
  else
    echo "run $run: over 10000 ms"
    times+=(10001)
  fi
  stalling_mount_stop
  wait "$waiter" 2>/dev/null
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  if (m > 10000) print "median: over 10000 ms"; else printf "median: %g ms\n", m
}'
