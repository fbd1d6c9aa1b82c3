#!/usr/bin/env bash
# Takes a picture of the editor as a person first sees it: build/penmoor
# starts on a virtual X screen of 1280 x 800 with a fresh home (so it is a
# first start), and once its main window is up and has stopped changing,
# the screen is saved as a PNG.
#
#   scripts/screenshot.sh [OUTPUT.png]     (default build/screenshot.png)
#
# Builds nothing: build first (scripts/build.sh build, or run-editor.sh).
# PENMOOR_BUILD names another build folder than build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PENMOOR_BUILD:-$root/build}
out=${1:-$build/screenshot.png}
editor=$build/penmoor
mkdir -p "$(dirname "$out")"
# Seconds to wait for the screen, the window and a settled picture.
start_timeout=${SCREENSHOT_TIMEOUT:-30}
# A picture counts as settled when it is unchanged over this many polls.
settled_polls=3
poll=0.3

fail() {
  echo "screenshot: $*" >&2
  exit 1
}
[ -x "$editor" ] || fail "$editor is missing: build it first (scripts/build.sh build)"
for tool in Xvfb xwininfo xwdtopnm pnmtopng; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

work=$(mktemp -d)
xvfb_pid=
editor_pid=
stop() {  # pid: asks it to end, then makes it
  local pid=$1 tries=0
  kill "$pid" 2>/dev/null || return 0
  while kill -0 "$pid" 2>/dev/null && [ $tries -lt 20 ]; do sleep 0.1; tries=$((tries + 1)); done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  [ -z "$editor_pid" ] || stop "$editor_pid"
  [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# Polls until the command succeeds; fails after start_timeout seconds.
wait_until() {
  local what=$1 deadline=$((SECONDS + start_timeout))
  shift
  until "$@"; do
    [ -z "$editor_pid" ] || kill -0 "$editor_pid" 2>/dev/null ||
      fail "the editor ended before $what; its output: $(cat "$work/editor.log")"
    [ $SECONDS -lt $deadline ] || fail "no $what after ${start_timeout}s"
    sleep "$poll"
  done
}

# Xvfb picks a free display and writes its number to descriptor 3; with
# -fbdir its screen is a file in XWD form, which is the capture.
Xvfb -displayfd 3 -screen 0 1280x800x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until "X display" test -s "$work/display"
display=:$(head -n 1 "$work/display")
screen=$work/Xvfb_screen0

home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  "$editor" >"$work/editor.log" 2>&1 &
editor_pid=$!

# The splash window and message boxes share the title: the main window
# is the one that is mapped and at least this big.
main_window_shown() {
  local id
  for id in $(DISPLAY=$display xwininfo -root -tree 2>/dev/null | awk '/^ +0x[0-9a-f]+ "Penmoor/ { print $1 }'); do
    DISPLAY=$display xwininfo -id "$id" 2>/dev/null | awk '
      /Map State: IsViewable/ { shown = 1 }
      /^ +Width:/ { wide = $2 >= 640 }
      /^ +Height:/ { high = $2 >= 400 }
      END { exit !(shown && wide && high) }' && return 0
  done
  return 1
}
# Without it the screen is still saved, to show what stood in the way.
if ! (wait_until "main window titled Penmoor" main_window_shown); then
  xwdtopnm "$screen" 2>/dev/null | pnmtopng >"$out"
  fail "the screen as it was is in $out"
fi

# The window has painted once the screen stops changing; a screen that
# never settles (a blinking caret) is taken as it is at the end.
settle_deadline=$((SECONDS + start_timeout))
same=0
cp "$screen" "$work/previous"
while [ $same -lt $settled_polls ]; do
  if [ $SECONDS -ge $settle_deadline ]; then
    echo "screenshot: the screen was still changing after ${start_timeout}s; taking it as it is" >&2
    break
  fi
  sleep "$poll"
  cp "$screen" "$work/current"
  if cmp -s "$work/current" "$work/previous"; then same=$((same + 1)); else same=0; fi
  mv "$work/current" "$work/previous"
done

xwdtopnm "$work/previous" 2>/dev/null | pnmtopng >"$out"
echo "screenshot: $out"
