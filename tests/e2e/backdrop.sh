#!/usr/bin/env bash
# The real program on a real X server: the species window's client area shows the star field tiled from
# its top-left corner wherever no control covers it.
. "$(dirname "$0")/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; kill $app 2>/dev/null || true; stop_virtual_display' EXIT

main=$(await Vimarel)
settle
# The client area as the screen shows it, beside the star field tiled over the same size.
import -window "$main" "$work/shot.png"
[ "$(identify -format '%wx%h' "$work/shot.png")" = 536x370 ] || fail "client area is not 536x370"
convert -size 536x370 "tile:$root/assets/starfield.bmp" "$work/stars.png"
# Pixels that differ from the tiled field are the controls'. At least a fifth of the area must match it
# exactly, where a plain background matches nowhere; the tiling's exact placement is tested in-process.
differ=$(compare -metric AE "$work/shot.png" "$work/stars.png" null: 2>&1 || true)
[[ "$differ" =~ ^[0-9]+$ ]] || fail "compare said: $differ"
[ "$differ" -le $((536 * 370 * 4 / 5)) ] || fail "$differ of $((536 * 370)) pixels differ from the star field"

close_and_expect_exit_zero "$main"
echo "e2e backdrop passed: $((536 * 370 - differ)) pixels show the star field"
