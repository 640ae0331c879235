# Sourced by the smoke tests: a scratch folder holding a copy of the program, and a
# private Xvfb on a display number the server picks itself, both removed at exit.
#   start_private_x PROGRAM SCREEN   (SCREEN like 1280x1024)
# sets work (the scratch folder) and exports DISPLAY; a test that starts the program
# in the background keeps its process id in pid so that it is stopped too.
#   wait_for_window NAME_PATTERN
# sets window to the first window whose name matches, waiting up to 30 s; false when none
# appeared.

cleanup_private_x() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "${work:-}" ] && rm -rf "$work"
}

start_private_x() {
    work=$(mktemp -d)
    trap cleanup_private_x EXIT
    cp "$1" "$work/"
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 "$2x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    local number=""
    read -r -t 10 number <&"$display_fd" || true
    [ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

wait_for_window() {
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    return 1
}
