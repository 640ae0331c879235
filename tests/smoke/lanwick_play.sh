#!/usr/bin/env bash
# Plays the opening of a Lanwick game the way a player does, under a private Xvfb:
# clicks the stock to deal the layout, drags the top waste card onto the top foundation
# row with real pointer events (the drop either plays the card or answers "Invalid
# Move!"), then leaves through Game > Exit.
set -euo pipefail
program="$1"
source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/table_play.sh"
start_private_x "$program" 1920x1080
start_table Lanwick '1SD01C0\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)'

row0=$(region 3360 60 4755 1515)
shot "$row0" "$work/row0-empty.png"
xdotool mousemove $(at 900 1102) click 1
sleep 1
shot "$row0" "$work/row0-dealt.png"
if same "$work/row0-empty.png" "$work/row0-dealt.png"; then
    echo "the click on the stock dealt no base card"
    exit 1
fi

drag 1215 2865 7000 900
await_answer "$row0" "$work/row0-dealt.png"
if [ -n "$box" ]; then
    echo "the drop was refused with a message box, as the rules say for this card"
    close_box
elif [ -z "$changed" ]; then
    echo "the drop neither played the card nor said why"
    exit 1
else
    echo "the dropped card was played on the top foundation row"
fi

exit_through_menu
echo "Lanwick dealt, took a dragged card and ended through its menu"
