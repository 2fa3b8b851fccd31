# shellcheck shell=bash
# Sourced by run_e2e.sh and bench/stalled_background.sh, after x_session.sh:
# a picture on a mount that stops answering (velmora_stalling_fs, a FUSE file
# system), as a network mount whose server has gone.
#
#   stalling_mount_start STALLING_FS SOURCE
#       Mounts the file system on $work/mount, serving the file SOURCE under
#       its own name, and sets $stalled_file to the served file. It answers
#       no look at that file until stalling_mount_stop. Returns non-zero,
#       with the reason in $why_not, when the mount did not come up.
#   stalling_mount_stop
#       Lets every waiting look go on, ends the file system and takes the
#       mount away. Safe to call at any time, and called at exit.

fs_pid=""
stalled_file=""
why_not=""

stalling_mount_stop() {
  [ -n "$work" ] || return 0
  rm -f "$work/stalled"
  if [ -n "$fs_pid" ]; then
    x_session_stop "$fs_pid"
    wait "$fs_pid" 2>/dev/null
    fs_pid=""
  fi
  if [ -d "$work/mount" ]; then umount -l "$work/mount" 2>/dev/null; fi
  return 0
}

stalling_mount_start() {
  local stalling_fs=$1 source=$2
  why_not=""
  if [ ! -w /dev/fuse ]; then
    why_not="this machine has no usable /dev/fuse"
    return 1
  fi
  trap 'stalling_mount_stop; x_session_cleanup' EXIT
  mkdir -p "$work/mount"
  : >"$work/stalled"
  "$stalling_fs" "$work/mount" "$source" "$work/stalled" >"$work/stalling_fs.log" 2>&1 &
  fs_pid=$!
  for _ in $(seq 100); do
    mountpoint -q "$work/mount" && break
    kill -0 "$fs_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! mountpoint -q "$work/mount"; then
    why_not="this machine cannot mount FUSE: $(tr '\n' ' ' <"$work/stalling_fs.log")"
    stalling_mount_stop
    return 1
  fi
  stalled_file="$work/mount/${source##*/}"
}
