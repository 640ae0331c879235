#!/usr/bin/env bash
# On a machine without a sound device a program ends at once when its window closes: no
# goodbye sound holds it. Starts the program under its own Xvfb with no sound server to
# reach, asks its window to close and times the end of the process: within 500 ms of its
# window leaving the screen, and within 1000 ms of the close request (the goodbye sound
# alone lasts 1100 ms).
set -euo pipefail
tool="$1"
program="$2"
name=$(basename "$program")
source "$(dirname "$0")/private_x.sh"
start_private_x "$program" 1280x1024

# No sound server answers here, whatever this machine runs. The sanitizers' leak scan at
# exit takes most of a second in itself; the other smoke tests keep it.
export PULSE_SERVER="unix:$work/no-sound-server"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$output"; }

# A busy machine can stall any one run; a held sound would show in every run.
for attempt in 1 2 3; do
    output=$("$tool" run 30000 "$work/$name") || { echo "$output"; exit 1; }
    echo "$output"
    lingered=$(field unmapped_to_exit_ms)
    asked=$(field asked_to_exit_ms)
    [ -n "$lingered" ] && [ -n "$asked" ] || { echo "no exit times reported"; exit 1; }
    if [ "$(bc <<<"$lingered <= 500 && $asked <= 1000")" = 1 ]; then
        echo "$name ended $lingered ms after its window closed"
        exit 0
    fi
    echo "try $attempt: $name ended $lingered ms after its window closed," \
        "$asked ms after it was asked to"
done
exit 1
