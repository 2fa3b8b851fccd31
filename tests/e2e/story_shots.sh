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
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
x_session_require story_shots Xvfb import
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "story_shots: size must be WIDTHxHEIGHT" >&2; exit 1; }
mkdir -p "$out"

x_session_start story_shots shots "${size}x24" "$binary"

# Fastest stars, the chosen hold, yellow stars of 12 pt, everything shown,
# heroes in their places, the stardust sky.
for line in 3 True "$hold" 49344 True 12 True True True True "$group" True StarDust; do
  printf '%s\r\n' "$line"
done >"$work/app/Velmora.vyk"

"$app" /s >"$work/run.log" 2>&1 &
show=$!
started+=("$show")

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
