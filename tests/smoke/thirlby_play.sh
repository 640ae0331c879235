#!/usr/bin/env bash
# Plays the opening of a Thirlby game the way a player does, under a private Xvfb:
# clicks the stock to deal, drags the first pile's card onto the discard pile with real
# pointer events (the drop either discards it or answers with a message box), takes a
# discarded card back by clicking the discard pile, then leaves through Game > Exit.
set -euo pipefail
program="$1"
source "$(dirname "$0")/private_x.sh"
start_private_x "$program" 1920x1080

# A first start asks for the players' names once a day; a stamp of today skips that.
today=$(date +%Y%m%d)
printf '[Thirlby]\r\n%s\r\nTester\r\nComputer\r\n1SD01H00\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\n' \
    "$today" >"$work/Thirlby.ini"

"$work/Thirlby" >"$work/out.txt" 2>&1 &
pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --name "Vantrell presents THIRLBY" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no Thirlby window"; cat "$work/out.txt"; exit 1; }
sleep 1

eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4}
    /Absolute upper-left Y/ {print "wy=" $4} /Width:/ {print "ww=" $2} /Height:/ {print "wh=" $2}')"
# The table fills the window below the menu bar at one scale; twips to screen pixels.
scale=$(echo "$ww / 632" | bc -l)
menu=$(echo "$wh - 434 * $scale" | bc -l)
at() { printf '%.0f %.0f' "$(echo "$wx + $1 / 15 * $scale" | bc -l)" \
    "$(echo "$wy + $menu + $2 / 15 * $scale" | bc -l)"; }
# A region of the table in twips (left top width height) as a crop geometry.
region() { printf '%.0fx%.0f+%.0f+%.0f' "$(echo "$3/15*$scale" | bc -l)" "$(echo "$4/15*$scale" | bc -l)" \
    "$(echo "$wx + $1/15*$scale" | bc -l)" "$(echo "$wy + $menu + $2/15*$scale" | bc -l)"; }
shot() { import -window root -crop "$1" "$2"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
box() { xdotool search --onlyvisible --name "^Thirlby$" 2>/dev/null | head -n1 || true; }

pile0=$(region 1800 60 1080 1500)
discards=$(region 8100 1800 1110 1530)
shot "$pile0" "$work/pile0-empty.png"
shot "$discards" "$work/discards-empty.png"
xdotool mousemove $(at 960 1110) click 1
sleep 1
shot "$pile0" "$work/pile0-dealt.png"
if same "$work/pile0-empty.png" "$work/pile0-dealt.png"; then
    echo "the click on the stock dealt no card"
    exit 1
fi

read -r fx fy <<<"$(at 2340 800)"
read -r tx ty <<<"$(at 8650 2560)"
xdotool mousemove "$fx" "$fy" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((fx + (tx - fx) * step / 8)) $((fy + (ty - fy) * step / 8))
    sleep 0.05
done
xdotool mouseup 1
sleep 1
answer=$(box)
if [ -n "$answer" ]; then
    echo "the drop was refused with a message box, as the rules say for this card"
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$answer" 20 20 key Return
    sleep 0.5
    [ -z "$(box)" ] || { echo "the message box did not close with Enter"; exit 1; }
else
    shot "$discards" "$work/discards-played.png"
    if same "$work/discards-empty.png" "$work/discards-played.png"; then
        echo "the drop neither discarded the card nor said why"
        exit 1
    fi
    # A click on the discard pile takes the card back (the first of a pair or a King).
    xdotool mousemove $(at 8650 2560) click 1
    sleep 1
    shot "$discards" "$work/discards-undone.png"
    shot "$pile0" "$work/pile0-undone.png"
    if ! same "$work/discards-empty.png" "$work/discards-undone.png" ||
        ! same "$work/pile0-dealt.png" "$work/pile0-undone.png"; then
        echo "the click on the discard pile did not take the card back"
        exit 1
    fi
    echo "the dropped card was discarded and taken back"
fi

# Game > Exit with the pointer.
xdotool mousemove $((wx + 20)) $((wy + ${menu%.*} / 2)) click 1
sleep 0.5
xdotool key x
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "Thirlby did not end through Game > Exit"
    exit 1
fi
wait "$pid"
pid=""
echo "Thirlby dealt, answered a dragged card and ended through its menu"
