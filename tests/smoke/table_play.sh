# Sourced by the smoke tests that play a patience table by pointer, after private_x.sh.
#   start_table GAME INI_ENTRIES   starts the copied program GAME with a game INI file of
#       today's stamp (so no names dialog) and the other entries given, waits for its
#       window and measures it: wx, wy, ww, wh, the table's scale and the menu's height.
#   at X Y              the screen point of a table point in twips
#   region L T W H      a table region in twips as a crop geometry
#   shot REGION FILE    takes a picture of the region
#   same FILE FILE      whether two pictures are the same
#   message_box         the id of the game's message box on the screen, or nothing
#   drag X Y X2 Y2      drags with the pointer from one table point to another (twips)
#   await_answer REGION BEFORE_FILE
#                       waits up to 10 s for the game's answer to a move: sets box to its
#                       message box, or changed=yes when the region no longer looks as in
#                       BEFORE_FILE (a loaded machine may take a while)
#   close_box           closes the message box with Enter, or fails the test
#   exit_through_menu   leaves through Game > Exit and waits for the program to end

start_table() {
    game=$1
    printf '[%s]\r\n%s\r\nTester\r\nComputer\r\n%b\r\n' "$game" "$(date +%Y%m%d)" "$2" \
        >"$work/$game.ini"
    "$work/$game" >"$work/out.txt" 2>&1 &
    pid=$!
    wait_for_window "Vantrell presents ${game^^}" || {
        echo "no $game window"
        cat "$work/out.txt"
        exit 1
    }
    sleep 1
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4}
        /Absolute upper-left Y/ {print "wy=" $4} /Width:/ {print "ww=" $2} /Height:/ {print "wh=" $2}')"
    # The table fills the window below the menu bar at one scale.
    scale=$(echo "$ww / 632" | bc -l)
    menu=$(echo "$wh - 434 * $scale" | bc -l)
}

at() {
    printf '%.0f %.0f' "$(echo "$wx + $1 / 15 * $scale" | bc -l)" \
        "$(echo "$wy + $menu + $2 / 15 * $scale" | bc -l)"
}

region() {
    printf '%.0fx%.0f+%.0f+%.0f' "$(echo "$3/15*$scale" | bc -l)" "$(echo "$4/15*$scale" | bc -l)" \
        "$(echo "$wx + $1/15*$scale" | bc -l)" "$(echo "$wy + $menu + $2/15*$scale" | bc -l)"
}

shot() { import -window root -crop "$1" "$2"; }

same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }

message_box() { xdotool search --onlyvisible --name "^$game\$" 2>/dev/null | head -n1 || true; }

drag() {
    read -r fx fy <<<"$(at "$1" "$2")"
    read -r tx ty <<<"$(at "$3" "$4")"
    xdotool mousemove "$fx" "$fy" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((fx + (tx - fx) * step / 8)) $((fy + (ty - fy) * step / 8))
        sleep 0.05
    done
    xdotool mouseup 1
}

await_answer() {
    box=""
    changed=""
    for _ in $(seq 20); do
        sleep 0.5
        box=$(message_box)
        [ -n "$box" ] && return 0
        shot "$1" "$work/answer.png"
        if ! same "$2" "$work/answer.png"; then
            changed=yes
            return 0
        fi
    done
}

close_box() {
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$box" 20 20 key Return
    sleep 0.5
    [ -z "$(message_box)" ] || { echo "the message box did not close with Enter"; exit 1; }
}

exit_through_menu() {
    xdotool mousemove $((wx + 20)) $((wy + ${menu%.*} / 2)) click 1
    sleep 0.5
    if [ -n "${SMOKE_SHOTS:-}" ]; then
        import -window root "$SMOKE_SHOTS/${game,,}-menu.png"
    fi
    xdotool key x
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$game did not end through Game > Exit"
        exit 1
    fi
    wait "$pid"
    pid=""
}
