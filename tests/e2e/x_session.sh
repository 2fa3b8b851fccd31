# shellcheck shell=bash
# Sourced by run_e2e.sh and story_shots.sh: a private X session for a copy of
# the program, so a run never meets another's display, settings file or
# running-copy lock.
#
#   x_session_require NAME TOOL...
#       Ends the script (status 1) when one of the tools is not installed.
#   x_session_start NAME TAG SCREEN BINARY
#       Makes the folder $work (velmora-TAG.XXXXXX under $TMPDIR), starts Xvfb
#       with one screen of SCREEN (WIDTHxHEIGHTxDEPTH) on a display number
#       Xvfb picks itself, exports DISPLAY, QT_QPA_PLATFORM=xcb and a private
#       XDG_RUNTIME_DIR, and copies BINARY to $app in a folder of its own.
#       Ends the script (status 1) when Xvfb does not come up.
#   started+=("$pid")
#       Every program process the script starts; they are killed at exit.
#   x_session_stop PID
#       Sends PID a TERM and, if it still runs 5 s later, a KILL.
#
# At exit the started processes are killed, Xvfb is stopped and $work is
# removed; an interrupt ends the script with status 2. NAME opens the
# messages on stderr.

work=""
app=""
xvfb_pid=""
started=()

x_session_require() {
  local name=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool is not installed" >&2; exit 1; }
  done
}

x_session_stop() {  # x_session_stop PID: asks it to end, and ends it after 5 s
  kill -TERM "$1" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
}

x_session_cleanup() {
  local pid
  for pid in "${started[@]}"; do
    kill -KILL "$pid" 2>/dev/null
  done
  [ -n "$xvfb_pid" ] && x_session_stop "$xvfb_pid"
  [ -n "$work" ] && rm -rf "$work"
}

x_session_start() {
  local name=$1 tag=$2 screen=$3 binary=$4 display=""
  work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$tag.XXXXXX") || exit 1
  trap x_session_cleanup EXIT
  trap 'exit 2' INT TERM

  # Xvfb writes the display number it chose to descriptor 3 once it listens.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display=$(head -n 1 "$work/display" 2>/dev/null)
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "$name: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$work/runtime" "$work/app"
  export XDG_RUNTIME_DIR="$work/runtime"
  cp "$binary" "$work/app/velmora"
  # shellcheck disable=SC2034  # the sourcing script runs the program as $app
  app="$work/app/velmora"
}
