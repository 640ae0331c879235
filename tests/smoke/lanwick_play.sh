#!/usr/bin/env bash
# Plays the opening of a Lanwick game the way a player does, under a private Xvfb:
# clicks the stock to deal the layout, drags the top waste card onto the top foundation
# row with real pointer events (the drop either plays the card or answers "Invalid
# Move!"), then leaves through Game > Exit.
set -euo pipefail
program="$1"
source "$(dirname "$0")/private_x.sh"
start_private_x "$program" 1920x1080

# A first start asks for the players' names once a day; a stamp of today skips that.
today=$(date +%Y%m%d)
printf '[Lanwick]\r\n%s\r\nTester\r\nComputer\r\n1SD01C0\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\n' \
    "$today" >"$work/Lanwick.ini"

"$work/Lanwick" >"$work/out.txt" 2>&1 &
pid=$!
wait_for_window "Vantrell presents LANWICK" || { echo "no Lanwick window"; cat "$work/out.txt"; exit 1; }
sleep 1

eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4}
    /Absolute upper-left Y/ {print "wy=" $4} /Width:/ {print "ww=" $2} /Height:/ {print "wh=" $2}')"
# The table fills the window below the menu bar at one scale; twips to screen pixels.
scale=$(echo "$ww / 632" | bc -l)
menu=$(echo "$wh - 434 * $scale" | bc -l)
at() { printf '%.0f %.0f' "$(echo "$wx + $1 / 15 * $scale" | bc -l)" \
    "$(echo "$wy + $menu + $2 / 15 * $scale" | bc -l)"; }
shot() { import -window root -crop "$1" "$2"; }

row0=$(printf '%.0fx%.0f+%.0f+%.0f' "$(echo "4755/15*$scale" | bc -l)" "$(echo "1515/15*$scale" | bc -l)" \
    "$(echo "$wx + 3360/15*$scale" | bc -l)" "$(echo "$wy + $menu + 60/15*$scale" | bc -l)")

shot "$row0" "$work/row0-empty.png"
xdotool mousemove $(at 900 1102) click 1
sleep 1
shot "$row0" "$work/row0-dealt.png"
if [ "$(compare -metric AE "$work/row0-empty.png" "$work/row0-dealt.png" null: 2>&1 || true)" = "0" ]; then
    echo "the click on the stock dealt no base card"
    exit 1
fi

read -r fx fy <<<"$(at 1215 2865)"
read -r tx ty <<<"$(at 7000 900)"
xdotool mousemove "$fx" "$fy" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((fx + (tx - fx) * step / 8)) $((fy + (ty - fy) * step / 8))
    sleep 0.05
done
xdotool mouseup 1
# A loaded machine may take a while to answer the drop: wait for a message box or a
# changed foundation row.
box=""
played=""
for _ in $(seq 20); do
    sleep 0.5
    box=$(xdotool search --onlyvisible --name "^Lanwick$" 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && break
    shot "$row0" "$work/row0-played.png"
    if [ "$(compare -metric AE "$work/row0-dealt.png" "$work/row0-played.png" null: 2>&1 || true)" != "0" ]; then
        played=yes
        break
    fi
done
if [ -n "$box" ]; then
    echo "the drop was refused with a message box, as the rules say for this card"
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$box" 20 20 key Return
    sleep 0.5
    if xdotool search --onlyvisible --name "^Lanwick$" >/dev/null 2>&1; then
        echo "the message box did not close with Enter"
        exit 1
    fi
elif [ -z "$played" ]; then
    echo "the drop neither played the card nor said why"
    exit 1
else
    echo "the dropped card was played on the top foundation row"
fi

# Game > Exit with the pointer.
read -r gx gy <<<"$(printf '%d %d' $((wx + 20)) $((wy + ${menu%.*} / 2)))"
xdotool mousemove "$gx" "$gy" click 1
sleep 0.5
[ -n "${SMOKE_SHOTS:-}" ] && import -window root "$SMOKE_SHOTS/lanwick-menu.png"
xdotool key x
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "Lanwick did not end through Game > Exit"
    exit 1
fi
wait "$pid"
pid=""
echo "Lanwick dealt, took a dragged card and ended through its menu"
