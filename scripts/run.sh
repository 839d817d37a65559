#!/usr/bin/env bash
# Starts the application; without a display it starts a virtual X display first.
set -euo pipefail
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # The first display number that nobody holds.
  n=99
  while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
  echo "No display found: starting Kovara mini on a virtual X display (Xvfb :${n})."
  echo "Take a screenshot with: import -display :${n} -window root screenshot.png"
  Xvfb ":${n}" -screen 0 1280x900x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${n}" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":${n}"
fi
status=0
"$bin" "$@" || status=$?
exit $status
