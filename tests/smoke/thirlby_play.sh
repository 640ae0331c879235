#!/usr/bin/env bash
# Plays the opening of a Thirlby game the way a player does, under a private Xvfb:
# clicks the stock to deal, drags the first pile's card onto the discard pile with real
# pointer events (the drop either discards it or answers with a message box), takes a
# discarded card back by clicking the discard pile, then leaves through Game > Exit.
set -euo pipefail
program="$1"
source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/table_play.sh"
start_private_x "$program" 1920x1080
start_table Thirlby '1SD01H00\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)'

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

drag 2340 800 8650 2560
await_answer "$discards" "$work/discards-empty.png"
if [ -n "$box" ]; then
    echo "the drop was refused with a message box, as the rules say for this card"
    close_box
elif [ -z "$changed" ]; then
    echo "the drop neither discarded the card nor said why"
    exit 1
else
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

exit_through_menu
echo "Thirlby dealt, answered a dragged card and ended through its menu"
