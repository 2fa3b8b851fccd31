#!/bin/bash
# Measures the running show under its own Xvfb at 1920 x 1080: resident memory
# (VmRSS, VmHWM) of the program and CPU of the program and of the X server
# together per wall-clock second, with a per-second timeline of that CPU so
# that the quiet seconds (pause and hold) show.
#
#   bench/measure_show.sh PROGRAM [SECONDS] [DISPLAY_NUMBER]
#
# PROGRAM is either the velmora executable (copied into a temporary folder
# with a settings file: all constellations from the first, speed 3, hold 3 s;
# SPEED and HOLD in the environment choose others, e.g. the defaults 2 and 7)
# or any other X program given as "cmd:<command line>" (for instance
# "cmd:/usr/libexec/xscreensaver/galaxy -root"), run the same way for a
# comparison.
set -u
program=${1:?program}
seconds=${2:-60}
display=${3:-76}

tick=$(getconf CLK_TCK)
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [[ -n ${app_pid:-} ]] && kill "$app_pid" 2>/dev/null
    [[ -n ${x_pid:-} ]] && kill "$x_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null; }

Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$display ]] && break
    sleep 0.1
done

export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
if [[ $program == cmd:* ]]; then
    ${program#cmd:} >/dev/null 2>&1 &
else
    cp "$program" "$work/velmora"
    printf '%s\r\n' "${SPEED:-3}" True "${HOLD:-3}" 49344 True 12 False True True True 0 True StarDust > "$work/Velmora.vyk"
    (cd "$work" && exec ./velmora /s) >/dev/null 2>&1 &
fi
app_pid=$!

x0=$(cpu_ticks "$x_pid")
a0=$(cpu_ticks "$app_pid")
px=$x0
pa=$a0
timeline=""
anon_max=0
for ((s = 1; s <= seconds; ++s)); do
    sleep 1
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "program ended after $s s" >&2
        exit 1
    fi
    cx=$(cpu_ticks "$x_pid")
    ca=$(cpu_ticks "$app_pid")
    timeline+="$(( (cx - px) + (ca - pa) )) "
    px=$cx
    pa=$ca
    rss=$(status_kb "$app_pid" VmRSS)
    hwm=$(status_kb "$app_pid" VmHWM)
    # The program's own memory (heap, stacks) apart from the pages of files
    # it maps (libraries, fonts, its embedded pictures) and the image it
    # shares with the X server.
    anon=$(status_kb "$app_pid" RssAnon)
    (( ${anon:-0} > anon_max )) && anon_max=$anon
    file=$(status_kb "$app_pid" RssFile)
    shmem=$(status_kb "$app_pid" RssShmem)
done
x1=$(cpu_ticks "$x_pid")
a1=$(cpu_ticks "$app_pid")

echo "seconds          $seconds"
echo "VmRSS_kB         $rss"
echo "VmHWM_kB         $hwm"
echo "RssAnon_max_kB   $anon_max"
echo "RssFile_kB       $file"
echo "RssShmem_kB      $shmem"
awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v t="$tick" -v s="$seconds" 'BEGIN {
    printf "cpu_program      %.3f s/s\n", a / t / s
    printf "cpu_xserver      %.3f s/s\n", x / t / s
    printf "cpu_total        %.3f s/s\n", (a + x) / t / s
}'
echo "timeline_ticks   $timeline(program + X server, 1/$tick s per wall second)"
