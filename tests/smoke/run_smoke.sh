#!/usr/bin/env bash
# Starts a game program under its own Xvfb in a scratch copy of its folder, waits for
# its main window, asks it to close as a window manager would, and checks that it
# ended cleanly and wrote its INI file.
set -euo pipefail
tool="$1"
program="$2"
name=$(basename "$program")
source "$(dirname "$0")/private_x.sh"
start_private_x "$program" 1280x1024

# Sanitizer builds start slower; the start-up goal is measured by scripts/measure-startup.
"$tool" run 30000 "$work/$name"
test -s "$work/$name.ini" || { echo "$name wrote no INI file"; exit 1; }
echo "$name started, showed its window and ended"
