#!/usr/bin/env bash
# The real program on Xvfb at device pixel ratios 1, 2 (from Xft.dpi, as a desktop sets it) and 1.5 (from
# QT_SCALE_FACTOR): the window grows by the ratio, and at 2 the species picture is made of sharp 2 x 2
# blocks. The screenshots are kept in OUT for a look.
set -euo pipefail
bin=$1
root=$2
out=$3
cd "$root"
mkdir -p "$out"
app=
. "$root/scripts/virtual-display.sh"
. "$root/tests/e2e/windows.sh"
trap 'kill $app 2>/dev/null || true; stop_virtual_display' EXIT
start_virtual_display 1400x1000
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

shoot() { # ratio, then environment assignments for the program
    local ratio=$1 w shot
    shift
    env "$@" "$bin" 2>/dev/null &
    app=$!
    w=$(window_named Vimarel)
    [ -n "$w" ] || fail "no window at ratio $ratio"
    sleep 0.6
    # The first species, so that a picture from Images is shown.
    xdotool mousemove --window "$w" "$(awk "BEGIN{print int(60*$ratio)}")" "$(awk "BEGIN{print int(40*$ratio)}")" click 1
    sleep 0.6
    shot="$out/dense-$ratio.png"
    import -window "$w" "$shot"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    local want
    want=$(awk "BEGIN{print int(536*$ratio+0.5) \" \" int(370*$ratio+0.5)}")
    [ "$(identify -format '%w %h' "$shot")" = "$want" ] || fail "window at ratio $ratio is $(identify -format '%w x %h' "$shot")"
}

shoot 1 QT_SCALE_FACTOR=1
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
shoot 2
xprop -root -remove RESOURCE_MANAGER
shoot 1.5 QT_SCALE_FACTOR=1.5

# At 2 the picture box (408, 32, 121 x 121) is its 1 x picture with every pixel doubled.
convert "$out/dense-2.png" -crop 242x242+816+64 +repage "$out/box-2.png"
convert "$out/box-2.png" -sample 50% -sample 200% "$out/box-2-blocks.png"
diff=$(compare -metric AE "$out/box-2.png" "$out/box-2-blocks.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "the species picture at ratio 2 is not made of 2 x 2 blocks ($diff pixels differ)"
echo "e2e dense screens passed; screenshots in $out"
