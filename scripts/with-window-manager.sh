#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb, 96 dpi) under the openbox window manager,
# where frames, focus and placement behave as on a desktop.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill $wm 2>/dev/null || true
  exit $status' _ "$@"
