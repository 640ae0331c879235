#!/usr/bin/env bash
# Installs the build into a scratch prefix (its path holds a space, which the desktop
# entries must quote) and checks what the desktop menu and software centres read: the
# programs, a valid desktop entry and metainfo file per game, and its icon at every size.
#   desktop_files.sh BUILD_DIR
set -euo pipefail
build="$1"
games=(Lanwick Quintel Thirlby Topsuit Vexmoor Blackjack)
sizes=(16 22 24 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/menu prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The value of a key in a desktop entry's main group.
entry_value() {
    sed -n "s/^$2=//p" "$1" | head -n1
}

test -d "$prefix/share/vantrell-games" || fail "no share/vantrell-games folder"
for game in "${games[@]}"; do
    id="org.vantrell.${game,,}"
    program="$prefix/bin/$game"
    entry="$prefix/share/applications/$id.desktop"
    metainfo="$prefix/share/metainfo/$id.metainfo.xml"

    test -x "$program" || fail "$game: no program $program"
    test -f "$entry" || { fail "$game: no desktop entry $entry"; continue; }
    desktop-file-validate "$entry" || fail "$game: desktop-file-validate"
    [ "$(entry_value "$entry" Name)" = "$game" ] || fail "$game: Name"
    [ -n "$(entry_value "$entry" Comment)" ] || fail "$game: no Comment"
    [ "$(entry_value "$entry" Categories)" = "Game;CardGame;" ] || fail "$game: Categories"
    [ "$(entry_value "$entry" Icon)" = "$id" ] || fail "$game: Icon"
    [ "$(entry_value "$entry" TryExec)" = "$program" ] || fail "$game: TryExec"
    [ "$(entry_value "$entry" Exec)" = "\"$program\"" ] || fail "$game: Exec is not the quoted program"

    test -f "$metainfo" || { fail "$game: no metainfo file"; continue; }
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log"; fail "$game: appstreamcli validate"; }
    grep -q "<id>$id</id>" "$metainfo" || fail "$game: metainfo id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$game: metainfo does not launch its desktop entry"

    for size in "${sizes[@]}"; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
            fail "$game: icon $icon missing or of the wrong size"
    done
    # A drawn icon has many colours and transparent corners, not a flat square.
    icon48="$prefix/share/icons/hicolor/48x48/apps/$id.png"
    [ "$(identify -format '%k' "$icon48")" -gt 50 ] || fail "$game: the 48 px icon is nearly flat"
    [ "$(convert "$icon48" -format '%[fx:p{0,0}.a]' info:)" = "0" ] ||
        fail "$game: the 48 px icon's corner is not transparent"
    svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    grep -q '<svg' "$svg" 2>/dev/null && grep -q '<path' "$svg" ||
        fail "$game: no scalable icon drawn as paths"
done

[ "$failures" -eq 0 ] || exit 1
echo "Installed ${#games[@]} games with valid desktop entries, metainfo files and icons"
