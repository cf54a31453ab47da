#!/usr/bin/env bash
# The real program on a real X server with a window manager: client size, navigation in place (also
# after the user moved the window), and closing through the window manager ending with code 0.
. "$(dirname "$0")/program.sh"

geom() { # id -> "x y w h" of the client area
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
frame() { # id -> "left right top bottom" of the window manager's frame, once it has framed the window
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ','
}
at() { # id x y: the client area lies at x, y
    local gx gy
    read -r gx gy _ _ <<<"$(geom "$1")"
    [ "$gx $gy" = "$2 $3" ]
}
centred() { # id: framed, and the frame centred on the 1280 x 1024 screen
    local l r t b gx gy gw gh
    read -r l r t b <<<"$(frame "$1")"
    [ -n "$b" ] || return 1
    read -r gx gy gw gh <<<"$(geom "$1")"
    [ "$gx" = $(((1280 - gw - l - r) / 2 + l)) ] && [ "$gy" = $(((1024 - gh - t - b) / 2 + t)) ]
}

main=$(await Vimarel)
until_state centred "$main" || fail "species window not centred: $(geom "$main"), frame $(frame "$main")"
read -r x y w h <<<"$(geom "$main")"
[ "$w" = 536 ] && [ "$h" = 370 ] || fail "client area is ${w}x${h}"

# "Атаки" on the species window: client 128..208 x 336..365.
xdotool mousemove --window "$main" 168 351 click 1
attack=$(await "Attack List")
until_state at "$attack" "$x" "$y" || fail "move list window at $(geom "$attack"), species window was at $x,$y"
[ -z "$(visible Vimarel)" ] || fail "species window still visible"

# The user moves the move list window; "Вимарел" brings the species window back there.
xdotool windowmove "$attack" 150 120
moved() { ! at "$attack" "$x" "$y"; }
until_state moved || fail "the window manager did not move the move list window"
read -r mx my _ _ <<<"$(geom "$attack")"
xdotool mousemove --window "$attack" 68 351 click 1
main=$(await Vimarel)
until_state at "$main" "$mx" "$my" || fail "species window at $(geom "$main"), move list window was at $mx,$my"
[ -z "$(visible "Attack List")" ] || fail "move list window still visible"

# Closing through the window manager ends the program with code 0.
close_and_expect_exit_zero "$main"
echo "e2e navigation passed"
