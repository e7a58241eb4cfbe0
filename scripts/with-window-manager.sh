#!/usr/bin/env bash
# Runs a command on a display of its own with a window manager, as a clerk's
# desktop has them: a virtual X server on a free display, openbox on it, the
# program on the xcb platform. Both are stopped afterwards, whatever the
# command did; its exit code is this script's.
#   scripts/with-window-manager.sh <command> [arguments...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi

workdir=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it
# takes connections; the window manager is up once it names its check window
# on the root. A server that goes again before the window manager could
# open it (seen now and then with several displays starting at once) is
# started anew, a few times at most.
start_display() {
  rm -f "$workdir/display"
  mkfifo "$workdir/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
  server=$!
  if ! read -r -t 30 number <"$workdir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  manager=$!
  for _ in $(seq 1 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      return 0
    fi
    if ! kill -0 "$manager" 2>/dev/null; then
      echo "openbox did not start:" >&2
      cat "$workdir/openbox.log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "openbox did not take the display" >&2
  return 1
}

started=""
for _ in 1 2 3; do
  if start_display; then
    started=yes
    break
  fi
  { [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null; } || true
  { [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; } || true
  manager=""
  server=""
done
[ -n "$started" ] || exit 1

export QT_QPA_PLATFORM=xcb
# The time ctest gives the whole test, less what the display took to start.
if [ -n "${RAZAZU_TEST_TIMEOUT:-}" ]; then
  export RAZAZU_TEST_TIMEOUT=$((RAZAZU_TEST_TIMEOUT - SECONDS))
fi
status=0
"$@" || status=$?
exit "$status"
