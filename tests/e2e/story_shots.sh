#!/usr/bin/env bash
# Plays one group of constellations with the real program under its own Xvfb
# and saves a screenshot of every story page it reaches, to look at.
#   story_shots.sh PATH_OF_VELMORA OUT_DIR [GROUP [COUNT [WIDTHxHEIGHT [HOLD]]]]
# GROUP is the settings file's group code (default 0, all constellations),
# COUNT the number of story pages to keep (default 1), HOLD the seconds a page
# stays (default 8). A story page is the first screen that stays unchanged for
# longer than the two-second pause before it; the pages are saved as
# OUT_DIR/story-01.png, story-02.png, ... with the screen size in the name
# when it is not 1920x1080.
set -uo pipefail

binary=${1:?usage: story_shots.sh PATH_OF_VELMORA OUT_DIR [GROUP [COUNT [WxH [HOLD]]]]}
out=${2:?usage: story_shots.sh PATH_OF_VELMORA OUT_DIR [GROUP [COUNT [WxH [HOLD]]]]}
group=${3:-0}
count=${4:-1}
size=${5:-1920x1080}
hold=${6:-8}
for tool in Xvfb import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "story_shots: $tool is not installed" >&2; exit 1; }
done
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "story_shots: size must be WIDTHxHEIGHT" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-shots.XXXXXX")
xvfb_pid=""
show=""
cleanup() {
  [ -n "$show" ] && kill -KILL "$show" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
  display=$(head -n 1 "$work/display" 2>/dev/null)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "story_shots: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime" "$work/app"
export XDG_RUNTIME_DIR="$work/runtime"
cp "$binary" "$work/app/velmora"

# Fastest stars, the chosen hold, yellow stars of 12 pt, everything shown,
# heroes in their places, the stardust sky.
for line in 3 True "$hold" 49344 True 12 True True True True "$group" True StarDust; do
  printf '%s\r\n' "$line"
done >"$work/app/Velmora.vyk"

"$work/app/velmora" /s >"$work/run.log" 2>&1 &
show=$!

suffix=""
[ "$size" = "1920x1080" ] || suffix="-$size"
saved=0
last=""
same_since=$SECONDS
taken=0   # the unchanged screen was saved already
deadline=$((SECONDS + 60 + count * (20 + hold)))
while [ "$saved" -lt "$count" ] && [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$show" 2>/dev/null || { echo "story_shots: the show ended" >&2; tail -n 20 "$work/run.log" >&2; exit 1; }
  sleep 0.4
  import -window root "$work/now.png" 2>/dev/null || continue
  sum=$(convert "$work/now.png" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1)
  if [ "$sum" != "$last" ]; then
    last=$sum
    same_since=$SECONDS
    taken=0
  elif [ "$taken" -eq 0 ] && [ $((SECONDS - same_since)) -ge 3 ]; then
    saved=$((saved + 1))
    cp "$work/now.png" "$(printf '%s/story-%02d%s.png' "$out" "$saved" "$suffix")"
    echo "story page $saved saved"
    taken=1
  fi
done
[ "$saved" -eq "$count" ] || { echo "story_shots: only $saved of $count story pages seen" >&2; exit 1; }
