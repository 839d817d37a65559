#!/usr/bin/env bash
# Starts the application; without a display it starts a virtual X display first.
set -euo pipefail
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Kovara mini on a virtual X display (Xvfb :99)."
  echo "Take a screenshot with: DISPLAY=:99 xwd -root -silent | convert xwd:- screenshot.png"
  Xvfb :99 -screen 0 1280x900x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  sleep 1
  export DISPLAY=:99
fi
exec_status=0
"$bin" "$@" || exec_status=$?
exit $exec_status
