#!/usr/bin/env bash
# The real program on a real X server with a window manager: reach the description window, pick species
# 001, select a word of its second text by double click, copy it through the rich edit's own menu, and
# read the desktop's clipboard with another program.
. "$(dirname "$0")/program.sh"

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# The word the double click lands on: the first of species 001's second text.
word=$(awk -F'\t' '$1 == "001" { print $3 }' data/descriptions.tsv | grep -oE '^[A-Za-z]+')
[ -n "$word" ] || fail "species 001 has no second text starting with a word"

main=$(await Vimarel)
settle
# "Описания" on the species window: client 296..417 x 336..365.
xdotool mousemove --window "$main" 356 351 click 1
desc=$(await "Morvane Description")
settle
[ -z "$(clipboard)" ] || fail "the clipboard holds something before any copy"

# Row 0 of the list (8, 8), then a double click on the first word of RichEdit2 (144, 160).
xdotool mousemove --window "$desc" 40 15 click 1
settle
xdotool mousemove --window "$desc" 150 168 click --repeat 2 --delay 80 1
settle
# The right click opens the menu at the pointer; its one item lies just below and right of it.
xdotool mousemove --window "$desc" 300 200 click 3
settle
xdotool mousemove_relative 25 10 click 1
settle

got=$(clipboard)
[ "$got" = "$word" ] || fail "clipboard holds '$got', expected '$word'"
targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null || true)
if grep -qiE 'html|markdown|opendocument' <<<"$targets"; then
    fail "the copy offers more than plain text: $targets"
fi

# The Menu key and Shift+F10 open the same menu at the rich edit's top-left corner (144, 160), which
# still holds the word; a click there without a menu would only drop the selection.
for keys in Menu shift+F10; do
    printf 'reset' | xclip -selection clipboard
    settle
    xdotool key "$keys"
    settle
    xdotool mousemove --window "$desc" 169 170 click 1
    settle
    got=$(clipboard)
    [ "$got" = "$word" ] || fail "after $keys the clipboard holds '$got', expected '$word'"
    xdotool mousemove --window "$desc" 150 168 click --repeat 2 --delay 80 1
    settle
done

# A right click on the list opens no menu; a click where a menu item would be only picks a row.
printf 'left alone' | xclip -selection clipboard
settle
xdotool mousemove --window "$desc" 40 100 click 3
settle
xdotool mousemove_relative 25 10 click 1
settle
[ "$(clipboard)" = "left alone" ] || fail "a right click on the list did more than select: $(clipboard)"

close_and_expect_exit_zero "$desc"
echo "e2e clipboard passed"
