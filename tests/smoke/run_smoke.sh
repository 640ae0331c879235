#!/usr/bin/env bash
# Starts a game program under its own Xvfb in a scratch copy of its folder, waits for
# its main window, asks it to close as a window manager would, and checks that it
# ended cleanly and wrote its INI file.
set -euo pipefail
tool="$1"
program="$2"
name=$(basename "$program")
work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp "$program" "$work/"

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Sanitizer builds start slower; the start-up goal is measured by scripts/measure-startup.
"$tool" run 30000 "$work/$name"
test -s "$work/$name.ini" || { echo "$name wrote no INI file"; exit 1; }
echo "$name started, showed its window and ended"
