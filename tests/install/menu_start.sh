#!/usr/bin/env bash
# Installs the build into a read-only prefix and starts every game the way the desktop
# menu does, from the Exec line of its desktop entry, under a private Xvfb, with no
# runtime folder and no sound server. Each window must carry the game's icon and the
# window class its entry names; each program must print nothing, keep its files in the
# per-user folder, find the launcher's files that all games share, and write nothing
# into the prefix.
#   menu_start.sh BUILD_DIR XWINDOW_TOOL
set -euo pipefail
build="$1"
tool="$2"
games=(Lanwick Quintel Thirlby Topsuit Vexmoor Blackjack)
source "$(dirname "$0")/../smoke/private_x.sh"
start_private_x "$tool" 1280x1024
trap 'chmod -R u+w "$work" 2>/dev/null; cleanup_private_x' EXIT

prefix="$work/menu prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
chmod -R a-w "$prefix"
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/prefix-before.txt"

# The player's home, with the launcher in a folder above both the prefix and the
# per-user folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_DATA_HOME"
: >"$work/Lobbrix.EXE"
unset XDG_RUNTIME_DIR
export PULSE_SERVER=unix:/nonexistent

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The sizes of the icons in a window's _NET_WM_ICON, and how many pixels of the
# largest are not transparent.
window_icons() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' |
        awk '{ v[NR] = $1 } END {
            i = 1; opaque = 0
            while (i + 1 <= NR) {
                w = v[i]; h = v[i + 1]; printf "%dx%d ", w, h
                opaque = 0
                for (p = i + 2; p < i + 2 + w * h; ++p) if (int(v[p] / 16777216) > 0) ++opaque
                i += 2 + w * h
            }
            printf "opaque=%d\n", opaque
        }'
}

for game in "${games[@]}"; do
    entry="$prefix/share/applications/org.vantrell.${game,,}.desktop"
    exec_value=$(sed -n 's/^Exec=//p' "$entry")
    # Once its string escapes are undone, an Exec value is quoted as the shell's double
    # quotes are, so the shell splits it into the same arguments the desktop does.
    eval "command=(${exec_value//\\\\/\\})"
    "${command[@]}" >"$work/out-$game.txt" 2>"$work/err-$game.txt" &
    pid=$!
    if ! wait_for_window "^Vantrell presents"; then
        fail "$game: no window from its menu entry"
        kill "$pid" 2>/dev/null || true
        wait "$pid" || true
        continue
    fi
    sleep 0.5
    icons=$(window_icons "$window")
    for size in 16x16 32x32 48x48 256x256; do
        [[ " $icons" == *" $size "* ]] || fail "$game: window icon has no $size image ($icons)"
    done
    [ "${icons##*opaque=}" -gt 10000 ] || fail "$game: the window icon is empty ($icons)"
    wm_class=$(xprop -id "$window" WM_CLASS | sed 's/^[^"]*//')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ "$wm_class" == *"\"$startup_class\"" ]] ||
        fail "$game: window class $wm_class is not the entry's $startup_class"
    if [ -n "${VANTRELL_SCREENSHOT_DIR:-}" ]; then
        import -window root "$VANTRELL_SCREENSHOT_DIR/menu-start-$game.png"
    fi

    "$tool" close "Vantrell presents" >/dev/null || true
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$game: ended with $status"
    if [ -s "$work/err-$game.txt" ] || [ -s "$work/out-$game.txt" ]; then
        fail "$game printed on a normal start and exit:"
        cat "$work/out-$game.txt" "$work/err-$game.txt"
    fi
    test -s "$XDG_DATA_HOME/Vantrell/$game.ini" || fail "$game: no $game.ini in the per-user folder"
    grep -q "^\[$game\]" "$work/VantrellGames2.INI" 2>/dev/null ||
        fail "$game: not registered in the launcher's games file"
done

find "$prefix" -printf '%p %s %T@\n' | sort >"$work/prefix-after.txt"
diff "$work/prefix-before.txt" "$work/prefix-after.txt" || fail "the games changed the prefix"
grep -q "^\[Current Players\]" "$work/VantrellPlayers.INI" 2>/dev/null ||
    fail "no current players in the launcher's players file"

[ "$failures" -eq 0 ] || exit 1
echo "Every game started from its menu entry with its icon, quietly, into the per-user folder"
