#!/usr/bin/env bash
# Counts, under its own Xvfb, the constellations the show plays to their
# story page in a fixed time while all six background slots name one GIF of
# 16384 x 4096 pixels, the largest picture the show takes:
#   replaced   the GIF is replaced by another copy every 0.1 to 0.2 s, as a
#              picture saved over and over;
#   unchanged  the GIF stays as it is: the show's normal pace with it.
#
#   bench/replaced_background.sh VELMORA VELMORA_SKY_GIF MODE [SECONDS] [SHOTS]
#
# Every half second a screenshot tells whether a story page is up (its myth
# text, printed light on the dark sky at the top left, lights some thousand
# pixels there); each story page that comes up counts once. With SHOTS, the screenshots at
# 30, 50, 70 and 90 s are kept there as MODE-30s.png and so on. The hold time
# is 3 s, the speed the default.
set -uo pipefail
usage="usage: replaced_background.sh VELMORA VELMORA_SKY_GIF replaced|unchanged [SECONDS] [SHOTS]"
binary=${1:?$usage}
sky_gif=${2:?$usage}
mode=${3:?$usage}
seconds=${4:-120}
shots=${5:-}
case $mode in replaced | unchanged) ;; *) echo "$usage" >&2; exit 2 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"
x_session_require replaced_background Xvfb xdotool import convert
x_session_start replaced_background "replaced-$mode" 1280x1024x24 "$binary"

"$sky_gif" "$work/sky-a.gif" 16384 4096 || exit 1
cp "$work/sky-a.gif" "$work/sky-b.gif"
cp "$work/sky-a.gif" "$work/sky.gif"
sky="$work/sky.gif"
printf '%s\r\n' 2 True 3 " 49344 " True 12 False True True True 0 True \
  "$sky	$sky	$sky	$sky	$sky	$sky" >"$work/app/Velmora.vyk"

replacer=""
if [ "$mode" = replaced ]; then
  (
    k=0
    while :; do
      k=$((1 - k))
      ln -f "$work/sky-$([ $k -eq 1 ] && echo b || echo a).gif" "$work/sky.next" && mv -f "$work/sky.next" "$sky"
      sleep "0.1$((RANDOM % 10))"
    done
  ) &
  replacer=$!
  started+=("$replacer")
fi

"$app" /s >/dev/null 2>&1 &
show=$!
started+=("$show")

pages=0
up=0
start=$(date +%s)
kept=" 30 50 70 90 "
while :; do
  elapsed=$(($(date +%s) - start))
  [ "$elapsed" -ge "$seconds" ] && break
  kill -0 "$show" 2>/dev/null || { echo "replaced_background: the show ended after $elapsed s" >&2; exit 1; }
  if import -window root "$work/screen.png" 2>/dev/null; then
    text=$(convert "$work/screen.png" -crop 220x150+110+45 -colorspace gray -threshold 50% \
      -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0)
    if [ "${text:-0}" -gt 800 ] && [ "$up" -eq 0 ]; then
      pages=$((pages + 1))
      up=1
    elif [ "${text:-0}" -lt 100 ]; then
      up=0
    fi
    if [ -n "$shots" ] && [[ $kept == *" $elapsed "* ]]; then
      cp "$work/screen.png" "$shots/$mode-${elapsed}s.png"
      kept=${kept/ $elapsed / }
    fi
  fi
  sleep 0.5
done
echo "$mode: $pages story pages in $seconds s"
